// Tests of the project record: byte offsets of the stored fields, the round trip of every section
// family through the file, and the refusal of files that are short, long or out of range.

#include "files/FileIo.h"
#include "files/ProjectCopy.h"
#include "files/ProjectFileCommands.h"
#include "files/ProjectRecord.h"
#include "ProjectFixture.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvel {
namespace {

using testing::MakeFullProject;
using testing::StartedModel;

// Encodes under the model's own project name and beam id, so two models give equal bytes only if
// those match too. A failed encoding is recorded as a test failure and yields an empty vector; the
// calling test runs on.
std::vector<uint8_t> Encode(const Model& m)
{
    const auto bytes = EncodeProjectRecord(StoreProjectInRecord(m, m.appState.ProjectName, m.appState.BeamId));
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

// Low byte first. The two bytes are joined as an int and then narrowed, so FF FF gives 0xFFFF and
// comes back as -1. The caller must keep at + 1 inside the vector.
int16_t I16At(const std::vector<uint8_t>& b, std::size_t at)
{
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}
// Shifting the bytes together, low byte first, keeps the result independent of the machine's byte
// order. 5.0F is 0x40A00000, so it lies in the file as 00 00 A0 40.
float RealAt(const std::vector<uint8_t>& b, std::size_t at)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return std::bit_cast<float>(u);
}
// Overwrites two bytes in place and leaves the length alone, so a field can be altered without
// moving its neighbours. -1 is written as FF FF.
void PutI16(std::vector<uint8_t>& b, std::size_t at, int16_t v)
{
    b[at] = static_cast<uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}
// The inverse of RealAt. It copies the bit pattern, so NaN and infinity can be planted as well as
// ordinary numbers.
void PutReal(std::vector<uint8_t>& b, std::size_t at, float v)
{
    const auto u = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

// Real arrays are stored with their element 0: SpanLength starts at 125, so element i lies at 125
// + 4i. Its eleven elements end at 169, where the first support code begins.
TEST(ProjectRecord, TwoSpanProjectOnRollersStoresItsFieldsAtTheirOffsets)
{
    auto m = StartedModel();
    LoadTables& loads = m->loadTables;
    // A started model brings loads of its own. Emptying all three groups makes the counts checked
    // below known, such as 0 for the uniform loads of G.
    loads.G = {};
    loads.Q1 = {};
    loads.Q2 = {};
    loads.G.PointCount = 1;
    loads.G.PointSpan[1] = 2;
    loads.G.PointLoad[1] = 12.5F;
    loads.Q2.PointCount = 1;
    loads.Q2.PointSpan[1] = 2;
    m->structureModel.SpanLength[2] = 6.0F;
    m->structureModel.SpanLength[3] = 9.0F; // beyond the two spans: not stored
    const auto b = Encode(*m);

    ASSERT_EQ(b.size(), ProjectRecordLength);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 9), "Project 1");
    EXPECT_EQ(b[59], ' ');                       // padded with blanks to 60
    EXPECT_EQ(std::string(b.begin() + 120, b.begin() + 123), "Eng");
    EXPECT_EQ(I16At(b, 123), 2);
    EXPECT_EQ(RealAt(b, 129), 5.0F);             // SpanLength element 1
    EXPECT_EQ(RealAt(b, 133), 6.0F);             // element 2
    EXPECT_EQ(RealAt(b, 137), 0.0F);             // element 3 is not a span of this beam
    // Each code takes three bytes, a two-byte length and one letter, which is why the second
    // starts at 172. The offsets checked after them hold only while both codes are one letter
    // long.
    for (std::size_t at : {169U, 172U}) {        // the support codes as variable texts 01 00 'R'
        EXPECT_EQ(b[at], 1);
        EXPECT_EQ(b[at + 1], 0);
        EXPECT_EQ(b[at + 2], 'R');
    }
    EXPECT_EQ(std::string(b.begin() + 549, b.begin() + 552), "Euc");
    EXPECT_EQ(std::string(b.begin() + 610, b.begin() + 614), "610a");
    EXPECT_EQ(RealAt(b, 1024), 2.0F);            // GPointSpan element 1, a real
    EXPECT_EQ(RealAt(b, 1068), 12.5F);           // GPointLoad element 1
    EXPECT_EQ(I16At(b, 1152), 1);                // GPointCount
    EXPECT_EQ(I16At(b, 2108), 2);                // Q2PointSpan element 1, an integer
    EXPECT_EQ(I16At(b, 796), 0);                 // GUniformCount
    EXPECT_EQ(I16At(b, 3090), 1);                // SectionType HEA
    EXPECT_EQ(I16At(b, 3092), m->sectionInputs.HeaIndex);
    // The slots between the HEA row and the section text at 3136 belong to other section inputs
    // and must stay zero for an HEA beam. Printing the offset names the slot that fails.
    for (std::size_t at = 3094; at < 3136; at += 2) EXPECT_EQ(I16At(b, at), 0) << at;
    for (std::size_t at = 3143; at < 3203; ++at) EXPECT_EQ(b[at], 0) << at;
    EXPECT_EQ(I16At(b, 3207), 1);                // RhsUpright: standing as listed
    for (std::size_t at = 4831; at < ProjectRecordLength; ++at) ASSERT_EQ(b[at], 0) << at;
}

// The real section inputs share numbered slots, slot n at 3143 + 4n, so slot 3 is at 3155 and slot
// 7 at 3171. The section type decides which slots are filled, hence one encoding per type.
TEST(ProjectRecord, SectionFieldsOfTheRepairedSlotsLieAtTheirOffsets)
{
    auto m = StartedModel();
    MakeFullProject(*m, 41);
    auto b = Encode(*m);
    EXPECT_EQ(I16At(b, 3132), 3);                // the general profile's class
    EXPECT_EQ(RealAt(b, 3155), 7100.0F);         // slot 3: shear area Ay
    EXPECT_EQ(std::string(b.begin() + 3136, b.begin() + 3143), "HE-X   ");

    MakeFullProject(*m, 27);
    b = Encode(*m);
    EXPECT_EQ(RealAt(b, 3171), 31.0F);           // slot 7: the box's c
    // The fixture sets the weld option to 1 for every section type, so this zero shows that type
    // 27 does not store it. Type 23 below does.
    EXPECT_EQ(RealAt(b, 3215), 0.0F);

    MakeFullProject(*m, 23);
    b = Encode(*m);
    EXPECT_EQ(RealAt(b, 3215), 1.0F);            // box weld option "No"

    // Typed C factors: C1, C2 at every span with manual factors, C3 only for the mono-symmetric I.
    EXPECT_EQ(RealAt(b, 2868 + 4), 1.13F);       // TopC1 element 1
    // The fixture types C3 as 0.53 whatever the section. The zero here is therefore the record
    // leaving it out for type 23, while type 22 below keeps it.
    EXPECT_EQ(RealAt(b, 2956 + 4), 0.0F);        // TopC3 element 1
    MakeFullProject(*m, 22);
    b = Encode(*m);
    EXPECT_EQ(RealAt(b, 2956 + 4), 0.53F);
}

TEST(ProjectRecord, NorwegianLettersAreStoredInTheSingleByteCodePage)
{
    auto m = StartedModel();
    const auto record = StoreProjectInRecord(*m, "Bru over Ærø", "Bjelke å");
    const auto b = EncodeProjectRecord(record).value();
    EXPECT_EQ(b[9], 0xC6);                       // Æ
    EXPECT_EQ(b[10], 'r');
    EXPECT_EQ(b[11], 0xF8);                      // ø
    // The beam text starts at 60 and å is its eighth character, at index 7. Each letter must take
    // one byte for this offset to hold.
    EXPECT_EQ(b[60 + 7], 0xE5);                  // å
    EXPECT_EQ(b[12], ' ');

    const std::string longText(70, 'x');
    const auto cut = EncodeProjectRecord(StoreProjectInRecord(*m, longText, "")).value();
    EXPECT_EQ(std::string(cut.begin(), cut.begin() + 60), std::string(60, 'x'));
    EXPECT_EQ(cut[60], ' ');                     // the beam text starts at 60, blank

    auto opened = StartedModel();
    LoadProjectFromRecord(*DecodeProjectRecord(b), *opened);
    // The length 14 counts UTF-8 bytes: twelve characters, two of which, Æ and ø, take two bytes
    // each. Only the start is compared because the stored name is padded with blanks.
    EXPECT_EQ(opened->appState.ProjectName.substr(0, 14), "Bru over Ærø");
}

// The parameter is the section type number handed to MakeFullProject.
class SectionRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(SectionRoundTrip, FullProjectReadsBackToTheSameModelAndTheSameBytes)
{
    auto saved = StartedModel();
    MakeFullProject(*saved, GetParam());
    const auto bytes = Encode(*saved);
    const auto record = DecodeProjectRecord(bytes);
    ASSERT_TRUE(record.has_value());
    auto opened = StartedModel();
    ASSERT_TRUE(IsUsableProjectRecord(*record, *opened));
    LoadProjectFromRecord(*record, *opened);

    // Encoding the opened model again covers every stored byte, but a field that storing drops
    // would be missing from both sides. The comparisons with the saved model below catch that
    // case.
    EXPECT_EQ(Encode(*opened), bytes);
    // Pointers to members run the same checks over all three groups, which matters because their
    // layouts differ: G stores point span numbers as reals, Q2 as integers.
    for (auto group : {&LoadTables::G, &LoadTables::Q1, &LoadTables::Q2}) {
        const LoadGroupTable& a = saved->loadTables.*group;
        const LoadGroupTable& o = opened->loadTables.*group;
        EXPECT_EQ(o.UniformSpan, a.UniformSpan);
        EXPECT_EQ(o.UniformLoad, a.UniformLoad);
        EXPECT_EQ(o.TrapezoidSpan, a.TrapezoidSpan);
        EXPECT_EQ(o.TrapezoidEnd, a.TrapezoidEnd);
        EXPECT_EQ(o.PointPos, a.PointPos);
        EXPECT_EQ(o.MomentLoad, a.MomentLoad);
        EXPECT_EQ(o.MomentCount, 6);
    }
    // The load windows show the lines as typed: span "0", values "0.00".
    EXPECT_EQ(opened->loadFormTexts.Q2.TrapezoidSpan[9].Text, "5");
    // The window texts count from 0 and the tables from 1, so index 9 is trapezoid 10. Its span is
    // (10 - 1) % 5 + 1 = 5 and its end load 3 x 2.25 = 6.75.
    EXPECT_EQ(opened->loadFormTexts.Q2.TrapezoidLoadEnd[9].Text, "6.75");
    EXPECT_EQ(opened->loadFormTexts.G.MomentLoad[0].Text, "-3.00");
    EXPECT_EQ(opened->structureModel.SpanLength, saved->structureModel.SpanLength);
    // The fixture sets only the two end codes. Loading must carry them to supports 1 and 6 of the
    // five-span beam, with rollers between.
    EXPECT_EQ(opened->structureModel.SupportCode[1], "I");
    EXPECT_EQ(opened->structureModel.SupportCode[3], "R");
    EXPECT_EQ(opened->structureModel.SupportCode[6], "F");
    EXPECT_EQ(opened->bucklingData.TopC1, saved->bucklingData.TopC1);
    EXPECT_EQ(opened->checkResults.WebStiffenerSpacing, saved->checkResults.WebStiffenerSpacing);
    EXPECT_EQ(opened->currentSection.SectionType, GetParam());
}

// Every section family the program offers.
INSTANTIATE_TEST_SUITE_P(EverySectionType, SectionRoundTrip,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 21, 22, 23, 24, 25, 27, 31, 41, 101,
                                           102, 103));

TEST(ProjectRecord, OpeningRestoresTheSectionInputsOfTheStoredTypeOnly)
{
    auto saved = StartedModel();
    MakeFullProject(*saved, 27);
    saved->sectionInputs.BoxUnsymC = 44.0F;
    saved->sectionInputs.TubeDiameter = 500.0F; // another family's input: not in the record
    auto opened = StartedModel();
    // Taken before loading, as the opened model must keep this value instead of receiving the 500
    // typed above.
    const float tube = opened->sectionInputs.TubeDiameter;
    LoadProjectFromRecord(*DecodeProjectRecord(Encode(*saved)), *opened);
    EXPECT_EQ(opened->sectionInputs.BoxUnsymC, 44.0F);
    EXPECT_EQ(opened->sectionInputs.TubeDiameter, tube);
    EXPECT_TRUE(opened->bucklingData.LtbNotApplicable); // a closed box

    // The same opened model is used again on purpose: the flag was just true for type 27 and must
    // be cleared by this load.
    MakeFullProject(*saved, 102);
    LoadProjectFromRecord(*DecodeProjectRecord(Encode(*saved)), *opened);
    EXPECT_FALSE(opened->bucklingData.LtbNotApplicable); // a joist is checked for buckling

    MakeFullProject(*saved, 41);
    LoadProjectFromRecord(*DecodeProjectRecord(Encode(*saved)), *opened);
    EXPECT_EQ(opened->bucklingData.LoadLevel, 2); // the general profile is loaded at its centre
    EXPECT_EQ(opened->sectionInputs.GeneralClass, 3);
    EXPECT_EQ(opened->sectionInputs.GeneralShearAreaY, 7100.0F);
}

// Both classes are 1 in the saved model, but its annex is "Nor", so the opened model takes the
// Norwegian class and keeps its Swedish 2. Stiffener spacing 4 lies beyond the two spans and keeps
// its 777.
TEST(ProjectRecord, OnlyTheClassOfTheProjectsAnnexIsTakenAndSpansBeyondTheBeamKeepTheirValues)
{
    auto saved = StartedModel();
    saved->designSettings.AnnexCode = "Nor";
    saved->designSettings.NorwayReliabilityClass = 1;
    saved->designSettings.SwedenSafetyClass = 1;
    auto opened = StartedModel();
    opened->designSettings.SwedenSafetyClass = 2;
    opened->checkResults.WebStiffenerSpacing[4] = 777.0F;
    LoadProjectFromRecord(*DecodeProjectRecord(Encode(*saved)), *opened);
    EXPECT_EQ(opened->designSettings.NorwayReliabilityClass, 1);
    EXPECT_EQ(opened->designSettings.SwedenSafetyClass, 2);
    EXPECT_EQ(opened->checkResults.WebStiffenerSpacing[4], 777.0F);
}

// Two values are needed to pin the rule down: 2.5 must go down to 2, where rounding half up gives
// 3, and 3.5 must go up to 4. Both results are valid spans of the five-span beam.
TEST(ProjectRecord, StoredRealSpanNumbersRoundHalfToEven)
{
    auto saved = StartedModel();
    MakeFullProject(*saved, 1);
    auto b = Encode(*saved);
    PutReal(b, 708 + 4, 2.5F);   // GUniformSpan element 1
    PutReal(b, 708 + 8, 3.5F);   // element 2
    auto opened = StartedModel();
    const auto record = DecodeProjectRecord(b);
    ASSERT_TRUE(record && IsUsableProjectRecord(*record, *opened));
    LoadProjectFromRecord(*record, *opened);
    EXPECT_EQ(opened->loadTables.G.UniformSpan[1], 2);
    EXPECT_EQ(opened->loadTables.G.UniformSpan[2], 4);
}

TEST(ProjectRecord, ALongerSupportCodeShiftsEveryLaterField)
{
    auto m = StartedModel();
    ProjectRecord r = StoreProjectInRecord(*m, "P", "B");
    // Two letters make this field four bytes instead of three, so the annex moves from 549 to 550
    // and the section type from 3090 to 3091. Decoding must follow the stored length, not fixed
    // offsets.
    r.StartSupportCode = "RI";
    r.AnnexCode = "Den";
    r.SectionType = 4;
    const auto b = EncodeProjectRecord(r).value();
    EXPECT_EQ(b[169], 2);
    EXPECT_EQ(std::string(b.begin() + 550, b.begin() + 553), "Den"); // one byte later than 549
    EXPECT_EQ(I16At(b, 3091), 4);
    const auto back = DecodeProjectRecord(b);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->StartSupportCode, "RI");
    EXPECT_EQ(back->AnnexCode, "Den");
    EXPECT_EQ(back->SectionType, 4);
    EXPECT_FALSE(IsUsableProjectRecord(*back, *m)); // "RI" is no support code
}

// The shortest length accepted; the "one byte short" row below marks the other side of this limit.
TEST(ProjectRecord, AFileWithoutTheSpareTailIsRead)
{
    auto m = StartedModel();
    auto b = Encode(*m);
    b.resize(ProjectRecordDataLength);
    EXPECT_TRUE(DecodeProjectRecord(b).has_value());
}

// One damaged file per row; each must be refused before anything reaches the model.
struct Damage {
    // Also becomes the test's name, so it must stay unique after its blanks and signs have been
    // turned into underscores.
    const char* name;
    // Edits the encoded bytes in place and may change their number. A plain function pointer
    // suffices because the lambdas capture nothing.
    void (*apply)(std::vector<uint8_t>&);
};

// The offsets fit the two-span project with one-letter support codes that the test encodes. Some
// rows depend on counts: the load on span 3 counts because the test sets one uniform G load, while
// the Q2 row writes its own count of 1 at 2216.
const Damage Damages[] = {
    {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
    {"one byte short", [](std::vector<uint8_t>& b) { b.resize(ProjectRecordDataLength - 1); }},
    {"one byte long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
    {"text count past the record", [](std::vector<uint8_t>& b) { PutI16(b, 169, 5000); }},
    {"span count 0", [](std::vector<uint8_t>& b) { PutI16(b, 123, 0); }},
    {"span count 6", [](std::vector<uint8_t>& b) { PutI16(b, 123, 6); }},
    {"NaN span length", [](std::vector<uint8_t>& b) { PutReal(b, 129, std::nanf("")); }},
    {"zero span length", [](std::vector<uint8_t>& b) { PutReal(b, 133, 0.0F); }},
    {"infinite load", [](std::vector<uint8_t>& b) { PutReal(b, 752 + 4, INFINITY); }},
    {"unknown language", [](std::vector<uint8_t>& b) { b[120] = 'X'; }},
    {"unknown annex", [](std::vector<uint8_t>& b) { b[549] = 'Q'; }},
    {"unknown support code", [](std::vector<uint8_t>& b) { b[171] = 'X'; }},
    {"unknown rule", [](std::vector<uint8_t>& b) { b[613] = 'c'; }},
    {"G uniform count 6", [](std::vector<uint8_t>& b) { PutI16(b, 796, 6); }},
    {"Q2 moment count -1", [](std::vector<uint8_t>& b) { PutI16(b, 2288, -1); }},
    {"load on span 3 of 2", [](std::vector<uint8_t>& b) { PutReal(b, 708 + 4, 3.0F); }},
    {"Q2 load on span 0", [](std::vector<uint8_t>& b) { PutI16(b, 2106 + 2, 0); PutI16(b, 2216, 1); }},
    {"unknown section type", [](std::vector<uint8_t>& b) { PutI16(b, 3090, 26); }},
    {"HEA row outside the table", [](std::vector<uint8_t>& b) { PutI16(b, 3092, 24); }},
    {"negative HEA row", [](std::vector<uint8_t>& b) { PutI16(b, 3092, -1); }},
    {"steel grade outside the list", [](std::vector<uint8_t>& b) { PutI16(b, 2418, 31); }},
    {"load level 5", [](std::vector<uint8_t>& b) { PutI16(b, 2396, 5); }},
};

class DamagedFile : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override
    {
        // A writable array, since mkdtemp replaces the six X characters in place. Each test gets
        // its own directory, which TearDown removes with its contents.
        char pattern[] = "/tmp/zarvel-project-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_P(DamagedFile, IsRefusedAndTheCurrentProjectStays)
{
    auto m = StartedModel();
    // Gives G one valid uniform load on span 1, so the undamaged file passes and a row that alters
    // that line's span or load hits a counted load.
    m->loadTables.G.UniformCount = 1;
    m->loadTables.G.UniformSpan[1] = 1;
    m->loadTables.Q2.PointSpan[1] = 1;
    auto bytes = Encode(*m);
    // The undamaged file is usable.
    ASSERT_TRUE(IsUsableProjectRecord(DecodeProjectRecord(bytes).value(), *m));
    GetParam().apply(bytes);
    const auto path = (dir / "damaged.zec3").string();
    ASSERT_TRUE(WriteFileAtomically(path, bytes));

    auto current = StartedModel();
    // A project unlike the damaged one, with five spans and section type 22, so that anything
    // taken over from the file would change its bytes.
    MakeFullProject(*current, 22);
    current->appState.ProjectFileName = "/old/project.zec3";
    const auto before = Encode(*current);
    EXPECT_EQ(ReadProjectFile(path, *current), ReadProjectOutcome::Incompatible);
    EXPECT_EQ(Encode(*current), before);
    // Checked separately, as Encode passes the project name and beam id to the record but not the
    // file name.
    EXPECT_EQ(current->appState.ProjectFileName, "/old/project.zec3");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile, ::testing::ValuesIn(Damages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "NaN span length" becomes "NaN_span_length". The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The directory is missing as well as the file. The outcome must be Missing, distinct from the
// Incompatible given for damaged files, and reading must leave nothing behind at the path.
TEST(ProjectRecord, AMissingFileIsReportedAsMissingAndNeverCreated)
{
    auto m = StartedModel();
    const std::string path = "/tmp/zarvel-no-such-dir/none.zec3";
    EXPECT_EQ(ReadProjectFile(path, *m), ReadProjectOutcome::Missing);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace zarvel
