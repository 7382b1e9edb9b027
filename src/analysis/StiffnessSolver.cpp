// Assembles and factorises the banded beam stiffness once per recalculation, refusing a mechanism or
// an unusable stiffness, and solves it for each load vector.
#include "analysis/StiffnessSolver.h"

#include "analysis/Float32.h"
#include "analysis/Supports.h"

#include <algorithm>
#include <cmath>

namespace zarvel {
namespace {

// Position of K(g, j) in the band storage: row g holds columns g .. g + halfBandwidth - 1.
std::size_t BandIndex(int g, int j, int halfBandwidth)
{
    // Rows are packed end to end from index 1, so entry 0 stays unused. With halfBandwidth 4, K(2,
    // 3) is at 1 * 4 + 2 = 6. The caller must keep g <= j <= g + halfBandwidth - 1, or the index
    // falls in another row.
    return static_cast<std::size_t>((g - 1) * halfBandwidth + (j - g + 1));
}

bool IsPositiveFinite(double v)
{
    // NaN and infinity fail the first test, so neither can pass as a pivot, length or modulus.
    return std::isfinite(v) && v > 0.0;
}

// Message shown when the section or the spans give the beam no usable stiffness.
void ShowNoStiffnessMessage(MessageBox& messages)
{
    messages.Show("Stiffness analysis", "Data  missing, no executing of stiffness analysis", MessageIcon::Exclamation);
}

} // namespace

void CalcElementStiffness(int span, float length, const SpanArray<double>& inertia, double modulus,
                          ElementStiffness& k)
{
    const double i = static_cast<double>(ToFloat32(inertia[static_cast<std::size_t>(span)]));
    const double l = static_cast<double>(length);
    const double ei = modulus * i;
    // The length must be non-zero here; BuildAndFactorStiffness tests it before assembly. For EI =
    // 1 and l = 2 the terms are k[0] = k[1] = 1.5, k[2] = 2 and k[6] = 1.
    k[0] = 12.0 * ei / (l * l * l);
    k[1] = 6.0 * ei / (l * l);
    k[2] = 4.0 * ei / l;
    k[3] = -k[0];
    k[4] = k[1];
    k[5] = -k[1];
    k[6] = 2.0 * ei / l;
    k[7] = k[0];
    k[8] = -k[1];
    k[9] = k[2];
}

std::array<double, 4> MultiplyElementStiffness(const ElementStiffness& k, const std::array<double, 4>& d)
{
    // The lower triangle is read from the packed upper one by symmetry. An equal deflection of
    // both ends, d = (1, 0, 1, 0), cancels in every row and gives no end forces.
    return {
        k[0] * d[0] + k[1] * d[1] + k[3] * d[2] + k[4] * d[3],
        k[1] * d[0] + k[2] * d[1] + k[5] * d[2] + k[6] * d[3],
        k[3] * d[0] + k[5] * d[1] + k[7] * d[2] + k[8] * d[3],
        k[4] * d[0] + k[6] * d[1] + k[8] * d[2] + k[9] * d[3],
    };
}

void AssembleBandMatrix(Model& model)
{
    AnalysisResults& r = model.analysisResults;
    const StructureModel& structure = model.structureModel;
    const int spans = AnalysedSpanCount(structure);
    const int nodes = spans + 1;

    int widest = 0;
    for (int e = 1; e <= spans; ++e) {
        const auto s = static_cast<std::size_t>(e);
        widest = std::max(widest, std::abs(r.ElementStartNode[s] - r.ElementEndNode[s]));
    }
    // Each node has two equations, 2n - 1 for deflection and 2n for rotation. Spans joining
    // neighbouring nodes give widest = 1 and a half bandwidth of 4.
    const int mb = 2 * widest + 2;
    r.HalfBandwidth = static_cast<int16_t>(mb);
    r.EquationCount = static_cast<int16_t>(2 * nodes);
    r.BandMatrix.fill(0.0);

    constexpr int MaxBlockColumns = 8;
    const int blockColumns = std::min(mb + 2, MaxBlockColumns);
    const int restraints = std::clamp<int>(r.RestrainedDofCount, 0, MaxEquations);
    std::size_t p = 0;
    for (int n = 1; n <= nodes; ++n) {
        // The two rows of node n, indexed from 1, with column 1 standing for equation 2n - 1. The
        // second row therefore has its diagonal in column 2.
        double h[3][MaxBlockColumns + 1] = {};
        for (int e = 1; e <= spans; ++e) {
            const auto s = static_cast<std::size_t>(e);
            if (r.ElementStartNode[s] != n && r.ElementEndNode[s] != n) {
                continue;
            }
            ElementStiffness k{};
            CalcElementStiffness(e, structure.SpanLength[s], r.SpanInertia, r.AnalysisEModulus, k);
            if (r.ElementStartNode[s] == n) {
                // Column of the end node's deflection within the block: 3 when the end node is n +
                // 1, with its rotation in column 4.
                const int d = 2 * (r.ElementEndNode[s] - n) + 1;
                if (d < 1 || d + 1 > blockColumns) {
                    continue;
                }
                h[1][1] += k[0];
                h[1][2] += k[1];
                h[2][2] += k[2];
                h[1][d] += k[3];
                h[1][d + 1] += k[4];
                h[2][d] += k[5];
                h[2][d + 1] += k[6];
            } else {
                // At its end node a span adds only the diagonal block. The coupling to the start
                // node is already held in that node's rows, and the band stores nothing left of
                // the diagonal.
                h[1][1] += k[7];
                h[1][2] += k[8];
                h[2][2] += k[9];
            }
        }
        for (int q = 1; q <= restraints; ++q) {
            const auto qi = static_cast<std::size_t>(q);
            const int node = r.RestraintTable[1][qi];
            const int kind = r.RestraintTable[2][qi];
            if (kind < 1 || kind > 2) {
                continue;
            }
            if (node == n) {
                for (int c = 1; c <= blockColumns; ++c) {
                    h[kind][c] = 0.0;
                }
                // Clears the column above the diagonal too, to keep the matrix symmetric. For a
                // rotation this removes h[1][2], the coupling to the deflection of the same node.
                for (int f = 1; f <= kind; ++f) {
                    h[f][kind] = 0.0;
                }
                h[kind][kind] = 1.0;
            } else if (node > n) {
                // A later node's restrained equation crosses these rows as a column: for node n +
                // 1 and kind 1 that is column 3. Restraints of earlier nodes need no step, since
                // their columns lie left of the stored band.
                const int c = 2 * (node - n) + kind;
                if (c <= mb && c <= blockColumns) {
                    h[1][c] = 0.0;
                    h[2][c] = 0.0;
                }
            }
        }
        // The write order must match BandIndex: mb entries per equation, each row starting at its
        // diagonal. The second row is thus taken from columns 2 to mb + 1.
        for (int c = 1; c <= mb && p < BandStorageSize; ++c) {
            r.BandMatrix[++p] = h[1][c];
        }
        for (int c = 2; c <= mb + 1 && p < BandStorageSize; ++c) {
            r.BandMatrix[++p] = h[2][c];
        }
    }
}

bool ReduceBandMatrix(AnalysisResults& results, int16_t equationCount, int16_t halfBandwidth)
{
    const int n = equationCount;
    const int mb = halfBandwidth;
    if (n < 1 || mb < 1 || n * mb > BandStorageSize) {
        return false;
    }
    auto a = [&](int i, int j) -> double& { return results.BandMatrix[BandIndex(i, j, mb)]; };
    for (int i = 1; i <= n - 1; ++i) {
        const double pivot = a(i, i);
        if (!IsPositiveFinite(pivot)) {
            return false;
        }
        // Last column of row i inside both band and matrix. For n = 6 and mb = 4, row 2 ends at
        // column 5 and row 3 at column 6.
        const int last = (i + mb - n > 0) ? n : i + mb - 1;
        for (int j = i + 1; j <= last; ++j) {
            // By symmetry a(i, j) is also the entry to eliminate below the pivot, so the upper
            // band alone is enough.
            const double x = a(i, j) / pivot;
            if (x == 0.0) {
                continue;
            }
            for (int k = j; k <= last; ++k) {
                a(j, k) -= x * a(i, k);
            }
            // Stored only after the loop above, which still needs the unreduced a(i, j) when k =
            // j. The band ends up with the pivots on the diagonal and the multipliers beside them,
            // the form BackSubstitute expects.
            a(i, j) = x;
        }
    }
    // The loop stops at row n - 1, so the last pivot is tested here.
    return IsPositiveFinite(a(n, n));
}

void BackSubstitute(const AnalysisResults& results, int16_t equationCount, int16_t halfBandwidth,
                    std::array<double, BandStorageSize + 1>& b)
{
    const int n = equationCount;
    const int mb = halfBandwidth;
    if (n < 1 || mb < 1 || n * mb > BandStorageSize) {
        return;
    }
    auto a = [&](int i, int j) { return results.BandMatrix[BandIndex(i, j, mb)]; };
    // Forward pass with the multipliers read as a transposed, unit lower triangle: a(j, i) with j
    // < i. Rows above i - mb + 1 have no stored entry in column i.
    for (int i = 2; i <= n; ++i) {
        double s = 0.0;
        for (int j = std::max(1, i - mb + 1); j <= i - 1; ++j) {
            s += b[static_cast<std::size_t>(j)] * a(j, i);
        }
        b[static_cast<std::size_t>(i)] -= s;
    }
    for (int j = 1; j <= n; ++j) {
        b[static_cast<std::size_t>(j)] /= a(j, j); // pivots were tested positive by the reduction
    }
    // Runs upwards because each row needs the final values of the unknowns after it; b(n) is
    // already final after the division.
    for (int k = n - 1; k >= 1; --k) {
        double s = 0.0;
        for (int m = k + 1; m <= std::min(n, k + mb - 1); ++m) {
            s += b[static_cast<std::size_t>(m)] * a(k, m);
        }
        b[static_cast<std::size_t>(k)] -= s;
    }
}

bool BuildAndFactorStiffness(Model& model, MessageBox& messages)
{
    // Connectivity and restraints must both be current before the assembly, which takes the
    // bandwidth from the first and the unit rows from the second.
    BuildElementConnectivity(model);
    BuildRestraintTable(model);
    AnalysisResults& r = model.analysisResults;
    if (!HasEnoughRestraints(r)) {
        model.appState.BeamUnstable = true;
        ShowUnstableBeamWarning(model, messages);
        return false;
    }
    bool usable = IsPositiveFinite(r.AnalysisEModulus);
    for (int e = 1; e <= AnalysedSpanCount(model.structureModel); ++e) {
        const auto s = static_cast<std::size_t>(e);
        // Inertia is tested after narrowing, as CalcElementStiffness uses it: 1e-50 is positive as
        // a double but 0 in 32 bits.
        usable = usable && IsPositiveFinite(static_cast<double>(model.structureModel.SpanLength[s])) &&
                 IsPositiveFinite(static_cast<double>(ToFloat32(r.SpanInertia[s])));
    }
    if (!usable) {
        ShowNoStiffnessMessage(messages);
        return false;
    }
    AssembleBandMatrix(model);
    // From here the band holds the factors, not the stiffness. It must be assembled again before
    // another reduction.
    if (!ReduceBandMatrix(r, r.EquationCount, r.HalfBandwidth)) {
        model.appState.BeamUnstable = true;
        ShowUnstableBeamWarning(model, messages);
        return false;
    }
    return true;
}

void SolveDisplacements(Model& model)
{
    AnalysisResults& r = model.analysisResults;
    const int restraints = std::clamp<int>(r.RestrainedDofCount, 0, MaxEquations);
    for (int q = 1; q <= restraints; ++q) {
        const auto qi = static_cast<std::size_t>(q);
        // Node 3 with kind 1 is equation 5. The zero load together with the unit row makes the
        // displacement exactly 0. The restraint table must still be the one the band was assembled
        // with.
        const int equation = 2 * (r.RestraintTable[1][qi] - 1) + r.RestraintTable[2][qi];
        if (equation >= 1 && equation <= MaxEquations) {
            r.LoadVector[static_cast<std::size_t>(equation)] = 0.0;
        }
    }
    // The solution replaces the loads in LoadVector, so the vector must be filled again before the
    // next solve.
    BackSubstitute(r, r.EquationCount, r.HalfBandwidth, r.LoadVector);
    const int n = std::clamp<int>(r.EquationCount, 0, MaxEquations);
    for (int i = 1; i <= n; ++i) {
        r.NodeDisplacement[static_cast<std::size_t>(i)] = r.LoadVector[static_cast<std::size_t>(i)];
    }
}

void SetStiffnessInputs(Model& model, double eModulusNPerMm2, double sectionIyMm4)
{
    AnalysisResults& r = model.analysisResults;
    // 1 N/mm2 is 1000 kN/m2, so 210000 becomes 2.1e8. Likewise 2e7 mm4 becomes 2e-5 m4 below.
    r.AnalysisEModulus = eModulusNPerMm2 * 1000.0;
    const double inertia = sectionIyMm4 / 1.0e12;
    for (int e = 1; e <= MaxSpans; ++e) {
        // Spans beyond the analysed count keep their former inertia, so this has to run again
        // after spans are added.
        if (e <= AnalysedSpanCount(model.structureModel)) {
            r.SpanInertia[static_cast<std::size_t>(e)] = inertia;
        }
    }
}

} // namespace zarvel
