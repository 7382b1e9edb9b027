// Reading of the uniform and trapezoidal load lines of a load group. The permanent group G checks
// its lines in its own order and marks some refusals on other boxes than the imposed groups Q1 and
// Q2; both orders are kept as the users know them.

#include "analysis/Combinations.h"
#include "loads/LoadLineReader.h"
#include "loads/LoadLineSearches.h"

#include <cmath>

namespace zarvel {

namespace {

// Rule numbers are the numbers of the messages they show.
constexpr std::array<int16_t, 4> UniformRulesG{116, 114, 112, 120};
constexpr std::array<int16_t, 4> UniformRulesQ{116, 120, 114, 112};
// 139 is the check that a trapezoidal load does not start left of the span (a < 0); it follows
// rule 138 and shows message 102.
constexpr std::array<int16_t, 10> TrapezoidRulesG{137, 144, 146, 138, 139, 140, 142, 148, 150, 152};
constexpr std::array<int16_t, 10> TrapezoidRulesQ{137, 150, 152, 144, 138, 139, 140, 146, 142, 148};
constexpr int16_t NegativeStartRule = 139;

// The group's ultimate factor in the combination the beam is checked for (expression 6.10a or
// 6.10b, the annex's or the user's factors), with which its uniform loads enter the span sums: the
// flange of a hat section carries the same design load as the one its bending resistance is
// checked under. (The 6.10a factors alone would drop the imposed loads of the Finnish and Danish
// annexes, whose 6.10a carries the permanent load only, and would underrate imposed loads under
// 6.10b everywhere.)
float UniformSumFactor(const LoadLineReader& reader)
{
    return static_cast<float>(FactorsOfGroup(reader.model, reader.group).ultimate);
}

bool IsMissingLoad(float q) { return std::fabs(q) < MissingLoadTolerance; }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

} // namespace

bool ReadUniformLines(LoadLineReader& reader)
{
    LoadGroupTable& table = reader.table;
    LoadGroupTexts& texts = reader.texts;
    const bool permanent = reader.IsPermanent();
    const float factor = UniformSumFactor(reader);

    table.UniformCount = 0;
    for (int span = 1; span <= reader.SpanCount(); ++span) {
        table.UniformSpan[At(span)] = 0;
        table.UniformLoad[At(span)] = 0.0F;
    }

    static constexpr std::array<LoadColumn, 1> valueColumns{LoadColumn::UniformLoad};
    const auto store = [&](std::size_t n, const RowNumbers& numbers) {
        table.UniformSpan[n] = numbers.span;
        table.UniformLoad[n] = numbers.values[0];
    };
    const auto checkRules = [&](int row, int n, const RowNumbers& numbers) {
        const int span = numbers.span;
        const float q = numbers.values[0];
        const auto r = static_cast<int16_t>(row);
        const LoadBoxRef spanBox{LoadColumn::UniformSpan, r};
        const LoadBoxRef loadBox{LoadColumn::UniformLoad, r};
        // G leaves the colours alone when a rule passes; Q1 and Q2 turn the checked box white.
        const auto passed = [&](LoadBoxRef box) { reader.Pass(permanent ? std::nullopt : std::optional(box)); };

        for (const int16_t rule : permanent ? UniformRulesG : UniformRulesQ) {
            switch (rule) {
            case 116: // span number beyond the beam
                if (numbers.fault == RowFault::SpanTooLarge || span > reader.SpanCount()) {
                    reader.Refuse(rule, row, n, {spanBox}, spanBox);
                    return false;
                }
                passed(spanBox);
                reader.MarkSpanLoaded(span);
                reader.tables.SpanUniformSum[At(span)] += q * factor;
                break;
            case 114: { // a second uniform line on one span
                reader.tables.RepeatedSpanFound = FindRepeatedSpans(table.UniformCount, table.UniformSpan);
                if (reader.tables.RepeatedSpanFound) {
                    const LoadBoxRef marked = permanent ? LoadBoxRef{LoadColumn::UniformSpan, static_cast<int16_t>(n - 1)}
                                                        : spanBox;
                    reader.Refuse(rule, row, n, {marked}, marked);
                    return false;
                }
                passed(spanBox);
                break;
            }
            case 112: // a gap above the line
                if (row >= 1 && texts.UniformSpan[At(row - 1)].Text.empty()) {
                    texts.UniformSpan[At(row)].Text.clear();
                    reader.Refuse(rule, row, n, {}, LoadBoxRef{LoadColumn::UniformSpan, static_cast<int16_t>(row - 1)});
                    return false;
                }
                reader.Pass();
                break;
            case 120: // span number without a load (span numbers below 1 never get here)
                if (IsMissingLoad(q)) {
                    reader.Refuse(rule, row, n, {loadBox}, loadBox);
                    return false;
                }
                passed(loadBox);
                break;
            default: break;
            }
        }
        return true;
    };
    return reader.ReadRows(UniformRows, LoadColumn::UniformSpan, valueColumns, false, table.UniformCount, store,
                           checkRules);
}

bool ReadTrapezoidLines(LoadLineReader& reader)
{
    LoadGroupTable& table = reader.table;
    const bool permanent = reader.IsPermanent();

    table.TrapezoidCount = 0;

    static constexpr std::array<LoadColumn, 4> valueColumns{LoadColumn::TrapezoidLoadStart, LoadColumn::TrapezoidLoadEnd,
                                                            LoadColumn::TrapezoidStart, LoadColumn::TrapezoidEnd};
    const auto store = [&](std::size_t n, const RowNumbers& numbers) {
        table.TrapezoidSpan[n] = numbers.span;
        table.TrapezoidLoadStart[n] = numbers.values[0];
        table.TrapezoidLoadEnd[n] = numbers.values[1];
        table.TrapezoidStart[n] = numbers.values[2];
        table.TrapezoidEnd[n] = numbers.values[3];
    };
    const auto checkRules = [&](int row, int n, const RowNumbers& numbers) {
        const int span = numbers.span;
        const float q1 = numbers.values[0];
        const float q2 = numbers.values[1];
        const float a = numbers.values[2];
        const float b = numbers.values[3];
        const auto r = static_cast<int16_t>(row);
        const LoadBoxRef spanBox{LoadColumn::TrapezoidSpan, r};
        const LoadBoxRef q1Box{LoadColumn::TrapezoidLoadStart, r};
        const LoadBoxRef aBox{LoadColumn::TrapezoidStart, r};
        const LoadBoxRef bBox{LoadColumn::TrapezoidEnd, r};
        // G marks the intensity and a boxes, Q1 and Q2 the span and b boxes.
        const LoadBoxRef loadRuleBox = permanent ? q1Box : spanBox;
        const LoadBoxRef orderRuleBox = permanent ? aBox : bBox;
        const auto refuse = [&](int16_t rule, LoadBoxRef box) {
            reader.Refuse(rule, row, n, {box}, box);
            return false;
        };
        float length = 0.0F; // known once the span number has been accepted

        for (const int16_t rule : permanent ? TrapezoidRulesG : TrapezoidRulesQ) {
            switch (rule) {
            case 137: // span number beyond the beam; G only moves the focus
                if (numbers.fault == RowFault::SpanTooLarge || span > reader.SpanCount()) {
                    if (permanent) {
                        reader.Refuse(rule, row, n, {}, spanBox);
                        return false;
                    }
                    return refuse(rule, spanBox);
                }
                reader.Pass(permanent ? std::nullopt : std::optional(spanBox));
                reader.MarkSpanLoaded(span);
                length = reader.SpanLength(span);
                break;
            case 150: // no load at either end
                if (IsMissingLoad(q1) && IsMissingLoad(q2)) {
                    return refuse(rule, loadRuleBox);
                }
                reader.Pass(loadRuleBox);
                break;
            case 152: // the load changes sign along its length
                if ((q1 > 0.0F && q2 < 0.0F) || (q1 < 0.0F && q2 > 0.0F)) {
                    return refuse(rule, loadRuleBox);
                }
                reader.Pass(loadRuleBox);
                break;
            case 144: // end at the left support
                if (b < MissingLoadTolerance) {
                    return refuse(rule, bBox);
                }
                reader.Pass(bBox);
                break;
            case 138: // start beyond the span
                if (a > length) {
                    return refuse(rule, aBox);
                }
                reader.Pass(aBox);
                break;
            case NegativeStartRule: // start left of the span: that load would act outside the beam
                if (a < 0.0F) {
                    reader.Refuse(MessageNumberNotPositive, row, n, {aBox}, aBox);
                    return false;
                }
                reader.Pass(aBox);
                break;
            case 140: // end before the start
                if (b < a) {
                    return refuse(rule, orderRuleBox);
                }
                reader.Pass(orderRuleBox);
                break;
            case 146: // end beyond the span
                if (b > length) {
                    return refuse(rule, bBox);
                }
                reader.Pass(bBox);
                break;
            case 142: // no loaded length
                if (permanent) {
                    if (b == a) {
                        return refuse(rule, aBox);
                    }
                } else if (static_cast<float>(b - a) < MissingLoadTolerance) {
                    reader.Refuse(rule, row, n, {bBox}, spanBox);
                    return false;
                }
                reader.Pass(aBox);
                break;
            case 148: { // overlap with an earlier load on the span
                if (n < 2) {
                    break;
                }
                int16_t found = 0;
                reader.tables.TrapezoidOverlapFound =
                    FindOverlappingLoads(table.TrapezoidCount, table.TrapezoidSpan, table.TrapezoidStart,
                                         table.TrapezoidEnd, found);
                if (reader.tables.TrapezoidOverlapFound) {
                    return refuse(rule, LoadBoxRef{LoadColumn::TrapezoidSpan, static_cast<int16_t>(found - 1)});
                }
                reader.Pass();
                break;
            }
            default: break;
            }
        }
        return true;
    };
    // Q1 and Q2 also turn the value boxes of an empty line white.
    return reader.ReadRows(TrapezoidRows, LoadColumn::TrapezoidSpan, valueColumns, !permanent, table.TrapezoidCount,
                           store, checkRules);
}

} // namespace zarvel
