// Encoding and decoding of the project record. One walk over the fields in file order serves both
// directions, so the writer and the reader can never disagree about the layout.

#include "files/ProjectRecord.h"

#include "files/RecordCodec.h"

#include <cmath>
#include <type_traits>

namespace zarvel {

namespace {

// Writes the fields it is shown.
class FieldWriter {
public:
    // FieldWriter and FieldReader offer the same method names, so the walk templates compile
    // against either. A new kind of field needs a method in both, using the same number of bytes.
    FieldWriter() : w_(ProjectRecordLength) {}
    void I16(int16_t v) { w_.Int16(v); }
    void Real(float v) { w_.Real(v); }
    void Text(const std::string& s, std::size_t n) { w_.FixedText(s, n); }
    void VarText(const std::string& s)
    {
        // The flag stays set, so one oversized text fails the record in Finish whatever follows
        // it.
        if (s.size() > ProjectRecordLength) tooLong_ = true;
        w_.VarText(s);
    }
    void Reserved(std::size_t n) { w_.Zeros(n); }
    template <typename T, std::size_t N>
    void Array(const std::array<T, N>& a)
    {
        // No element count is written; the length comes from the array type alone, so changing N
        // in the record shifts every later field.
        for (const T& v : a) Element(v);
    }

    std::optional<std::vector<uint8_t>> Finish()
    {
        // This test must come before the padding: the sizes are unsigned, and a record that is too
        // long would make the subtraction below wrap to a huge count.
        if (tooLong_ || w_.Size() > ProjectRecordLength) return std::nullopt;
        // With one-character support codes and empty SpanLtbKind texts the fields take 5031 bytes,
        // so 28 zeros are added to reach 5059. Longer texts eat into those 28 bytes first.
        w_.Zeros(ProjectRecordLength - w_.Size());
        return w_.Bytes();
    }

private:
    // The overload is picked by element type, which lets one walk store span numbers as reals for
    // G and Q1 and as integers for Q2.
    void Element(int16_t v) { I16(v); }
    void Element(float v) { Real(v); }
    void Element(const std::string& s) { VarText(s); }

    RecordWriter w_;
    bool tooLong_ = false;
};

// Reads the fields it is shown; any field past the end of the data, a negative text count or a
// real that is not finite fails the whole record.
class FieldReader {
public:
    FieldReader(const uint8_t* data, std::size_t size) : r_(data, size) {}
    void I16(int16_t& v) { v = r_.Int16(); }
    void Real(float& v)
    {
        v = r_.Real();
        // The walk goes on after a bad value; the flag is only looked at in Ok, once all fields
        // have been shown.
        if (!std::isfinite(v)) notFinite_ = true;
    }
    void Text(std::string& s, std::size_t n) { s = r_.FixedText(n); }
    void VarText(std::string& s) { s = r_.VarText(); }
    // Reads the bytes and drops them, so their content is not checked and is not kept: a record
    // that is read and saved again has zeros there.
    void Reserved(std::size_t n) { r_.FixedText(n); }
    template <typename T, std::size_t N>
    void Array(std::array<T, N>& a)
    {
        for (T& v : a) Element(v);
    }

    // Meaningful only after the full walk. Until it returns true, the values in the record must
    // not be used.
    bool Ok() const { return !r_.Failed() && !notFinite_; }

private:
    void Element(int16_t& v) { I16(v); }
    void Element(float& v) { Real(v); }
    void Element(std::string& s) { VarText(s); }

    RecordReader r_;
    bool notFinite_ = false;
};

// Each count follows its arrays, and the arrays are stored in full whatever the count says. The
// uniform part takes 11 x 4 + 11 x 4 + 2 = 90 bytes in G and Q1, but 6 x 2 + 6 x 4 + 2 = 38 in Q2.
template <typename IO, typename Group>
void WalkGroup(IO& io, Group& g)
{
    io.Array(g.UniformSpan);
    io.Array(g.UniformLoad);
    io.I16(g.UniformCount);
    io.Array(g.TrapezoidSpan);
    io.Array(g.TrapezoidLoadStart);
    io.Array(g.TrapezoidLoadEnd);
    io.Array(g.TrapezoidStart);
    io.Array(g.TrapezoidEnd);
    io.I16(g.TrapezoidCount);
    io.Array(g.PointSpan);
    io.Array(g.PointLoad);
    io.Array(g.PointPos);
    io.I16(g.PointCount);
    io.Array(g.MomentSpan);
    io.Array(g.MomentLoad);
    io.Array(g.MomentPos);
    io.I16(g.MomentCount);
}

// The fields in file order (Rec is ProjectRecord or const ProjectRecord).
template <typename IO, typename Rec>
void WalkRecord(IO& io, Rec& r)
{
    // The order and widths of these calls are the file format. Moving, adding or resizing one
    // makes existing project files unreadable, or readable with wrong values.
    io.Text(r.ProjectName, 60);
    io.Text(r.BeamId, 60);
    io.Text(r.LanguageCode, 3);
    io.I16(r.SpanCount);
    io.Array(r.SpanLength);
    // Variable texts carry their own length, so fields after this point have no fixed offset and
    // can be reached only by walking from the start.
    io.VarText(r.StartSupportCode);
    io.VarText(r.EndSupportCode);
    io.Reserved(22);
    io.Reserved(352);
    io.Text(r.AnnexCode, 3);
    io.I16(r.SwedenSafetyClass);
    io.I16(r.NorwayReliabilityClass);
    io.I16(r.FinlandSafetyClass);
    io.I16(r.DenmarkSafetyClass);
    io.Real(r.UserLoadFactorGSlsA);
    io.Real(r.UserLoadFactorGSlsB);
    io.Real(r.UserLoadFactorGUlsA);
    io.Real(r.UserLoadFactorGUlsB);
    io.Real(r.UserLoadFactorQ1SlsA);
    io.Real(r.UserLoadFactorQ1SlsB);
    io.Real(r.UserLoadFactorQ1UlsA);
    io.Real(r.UserLoadFactorQ1UlsB);
    io.Real(r.UserLoadFactorQ2SlsA);
    io.Real(r.UserLoadFactorQ2SlsB);
    io.Real(r.UserLoadFactorQ2UlsA);
    io.Real(r.UserLoadFactorQ2UlsB);
    io.I16(r.LoadCombinationMode);
    io.Text(r.CombinationRule, 4);
    io.I16(r.Psi0Q1Index);
    io.I16(r.Psi0Q2Index);
    io.Reserved(4);
    io.I16(r.IncludeSelfWeight);
    io.Reserved(48);
    io.Real(r.LoadFactorGSls);
    io.Real(r.LoadFactorG610a);
    io.Real(r.LoadFactorG610b);
    io.Real(r.LoadFactorQ1Sls);
    io.Real(r.LoadFactorQ1610a);
    io.Real(r.LoadFactorQ1610b);
    io.Real(r.LoadFactorQ2Sls);
    io.Real(r.LoadFactorQ2610a);
    io.Real(r.LoadFactorQ2610b);
    WalkGroup(io, r.G);
    WalkGroup(io, r.Q1);
    WalkGroup(io, r.Q2);
    // Even when empty, these two texts take up their length counts in the file, so they have to
    // stay in the walk.
    io.VarText(r.ReservedText1);
    io.VarText(r.ReservedText2);
    io.Reserved(96);

    io.I16(r.ElasticDesign);
    io.I16(r.SkipLateralTorsionalBuckling);
    io.I16(r.LtbNotApplicable);
    io.I16(r.LoadLevel);
    io.Real(r.LoadLevelDistance);
    io.I16(r.IgnoreFlangeBuckling);
    io.I16(r.IgnoreWebBuckling);
    io.Real(r.EtaUser);
    io.Real(r.GammaM0User);
    io.Real(r.GammaM1User);
    io.I16(r.SteelGradeIndex);
    io.Real(r.YieldStrength);
    io.Real(r.EModulus);
    io.Array(r.TopContinuouslyRestrained);
    io.Array(r.BottomContinuouslyRestrained);
    // Eleven variable texts, one per array element including the unused ones; each character in
    // them takes a byte from the spare tail.
    io.Array(r.SpanLtbKind);
    io.Array(r.TopRestraintPattern);
    io.Array(r.BottomRestraintPattern);
    io.Array(r.TopBucklingLengthFactor);
    io.Array(r.BottomBucklingLengthFactor);
    io.Array(r.TopRestraintCount);
    io.Array(r.BottomRestraintCount);
    io.Array(r.SpanLtbState);
    io.Array(r.BottomCFactorsManual);
    io.Array(r.TopCFactorsManual);
    io.Array(r.BottomC1);
    io.Array(r.BottomC2);
    io.Array(r.BottomC3);
    io.Array(r.TopC1);
    io.Array(r.TopC2);
    io.Array(r.TopC3);
    io.I16(r.LtbMomentOption);
    io.Array(r.WebStiffenerSpacing);
    io.Array(r.HasWebStiffeners);
    io.Array(r.EndStiffenerType);

    io.I16(r.SectionType);
    // The 22 section fields are stored in exactly this list order, which is part of the format.
    // The pointers are const when writing and plain when reading, and the list needs them all to
    // have the same type.
    for (auto* index : {&r.HeaIndex, &r.HebIndex, &r.HemIndex, &r.IpeIndex, &r.UpeIndex, &r.ShsHotIndex,
                        &r.RhsHotIndex, &r.ShsColdIndex, &r.RhsColdIndex, &r.InpIndex, &r.UnpIndex,
                        &r.UkBeamSeries, &r.UbIndex, &r.UcIndex, &r.UbpIndex, &r.JoistSpare, &r.JoistIndex,
                        &r.UkChannelSeries, &r.PfcIndex, &r.ChIndex, &r.GeneralClass, &r.TubeHotFinished}) {
        io.I16(*index);
    }
    io.Text(r.GeneralIdent, 7);
    io.Array(r.DimensionSlot);
    io.Reserved(4);
    io.I16(r.RhsUpright);
    io.I16(r.FlangeLoadingIgnored);
    io.Real(r.HsqFlangeLoadPercent);
    io.Real(r.BoxWeldOption);
    // These stretches have no members in ProjectRecord but must keep their length: they count
    // towards the 5031 bytes of data that a readable record holds.
    io.Reserved(1612);
    io.Reserved(100);
    io.Reserved(100);
}

} // namespace

std::optional<std::vector<uint8_t>> EncodeProjectRecord(const ProjectRecord& record)
{
    FieldWriter writer;
    // The record is const here, so the walk is instantiated with const members and can only read
    // them.
    WalkRecord(writer, record);
    return writer.Finish();
}

std::optional<ProjectRecord> DecodeProjectRecord(const uint8_t* data, std::size_t size)
{
    if (data == nullptr || size > ProjectRecordLength) return std::nullopt;
    FieldReader reader(data, size);
    ProjectRecord record;
    WalkRecord(reader, record);
    // A failed walk may have filled part of the record, so the local is dropped whole and the
    // caller gets either a complete record or nothing. Whether the codes make sense is not tested
    // here; that is left to IsUsableProjectRecord.
    if (!reader.Ok()) return std::nullopt;
    return record;
}

} // namespace zarvel
