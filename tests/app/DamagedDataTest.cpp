// The program against damaged data, as a damaged disk or a temporary-file cleaner would leave it:
// defaults files that cannot be read or hold fields out of range, profile-table rows that are no
// section, a geometry record with a station that is not a number, a scratch folder that vanished.
#include "analysis/ScratchFiles.h"
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "buckling/ModelLtbCheck.h"
#include "checks/AnalysisRecordReader.h"
#include "checks/ResultLabels.h"
#include "files/DefaultsFile.h"
#include "files/FileIo.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/ProfileTables.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <unistd.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

constexpr const char* DefaultsReadFailure = "Error occurred trying to Use open Zarvel_Ec3_defaultdata  , please retry.";
constexpr const char* SectionRefusal =
    "The cross-section cannot be calculated: its dimensions or properties do not describe a section.";

// Writes a 32-bit little-endian real into a file at a byte offset.
void PatchFloat(const fs::path& file, std::size_t offset, float value)
{
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f) << file;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits), static_cast<char>(bits >> 8U), static_cast<char>(bits >> 16U),
                           static_cast<char>(bits >> 24U)};
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(bytes, 4);
    ASSERT_TRUE(f);
}

// A copy of the program folder (tables, grade file, shipped defaults) whose files a test may damage,
// and a user-defaults path beside it.
class DamagedDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zarvel-damaged-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        program = root / "program";
        fs::create_directories(program);
        for (const auto& entry : fs::directory_iterator(ZARVEL_BIN_DIR)) {
            if (entry.path().extension() == ".dat") fs::copy_file(entry.path(), program / entry.path().filename());
        }
        userDefaults = root / "config" / DefaultsFileName;
    }
    void TearDown() override { fs::remove_all(root); }

    // Cell (row, column) of a profile table file: rows of ColumnCount 32-bit reals, columns from 1.
    template <typename Table>
    void DamageCell(const char* file, int row, int column, float value)
    {
        PatchFloat(program / file, 4U * static_cast<std::size_t>(row * Table::ColumnCount + column - 1), value);
    }

    void Start()
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {program.string(), userDefaults.string()}, messages);
    }

    RecalculateOutcome Run()
    {
        RecalculateContext context{messages, nullptr, nullptr, nullptr};
        return Recalculate(*model, context);
    }

    fs::path root;
    fs::path program;
    fs::path userDefaults;
    std::unique_ptr<Model> model;
    RecordingMessageBox messages;
};

TEST_F(DamagedDataTest, ADefaultsFileThatCannotBeReadIsReportedAndTheShippedValuesApply)
{
    // A folder where the user's defaults file should be: the read fails, start-up goes on.
    fs::create_directories(userDefaults);
    Start();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, DefaultsReadFailure);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(model->designSettings.AnnexCode, "Euc");
    EXPECT_FLOAT_EQ(model->designSettings.EModulusInput, 210000.0F);

    // The shipped copy a folder too: both are reported, the built-in shipped values apply.
    messages.messages.clear();
    fs::remove(program / DefaultsFileName);
    fs::create_directories(program / DefaultsFileName);
    Start();
    ASSERT_EQ(messages.messages.size(), 2U);
    EXPECT_EQ(messages.messages[1].text, DefaultsReadFailure);
    EXPECT_FLOAT_EQ(model->designSettings.UserLoadFactorGUlsA, 1.35F);
    EXPECT_EQ(model->designSettings.Psi0Q1Index, 5);
}

TEST_F(DamagedDataTest, ADefaultsRecordWithAFieldOutOfRangeIsNotUsed)
{
    // Each record is whole (88 bytes, known annex and language) but breaks one rule; start-up then
    // uses the shipped values: "Euc", psi0 = 0.7, the user factors 1.35 / 1.05 ..., S355.
    struct Case {
        const char* what;
        void (*damage)(DesignSettings&);
    };
    const Case cases[] = {
        {"Swedish safety class 99", [](DesignSettings& d) { d.AnnexCode = "Swe"; d.SwedenSafetyClass = 99; }},
        {"Norwegian class 0", [](DesignSettings& d) { d.AnnexCode = "Nor"; d.NorwayReliabilityClass = 0; }},
        {"Finnish class 4", [](DesignSettings& d) { d.FinlandSafetyClass = 4; }},
        {"Danish class -1", [](DesignSettings& d) { d.DenmarkSafetyClass = -1; }},
        {"psi0 choice 99", [](DesignSettings& d) { d.Psi0Q1Index = 99; }},
        {"psi0 choice -1 of Q2", [](DesignSettings& d) { d.Psi0Q2Index = -1; }},
        {"user factor 0 under Use", [](DesignSettings& d) { d.AnnexCode = "Use"; d.UserLoadFactorGUlsA = 0.0F; }},
        {"user factor 0.01", [](DesignSettings& d) { d.UserLoadFactorQ2UlsB = 0.01F; }},
        {"user factor NaN", [](DesignSettings& d) { d.UserLoadFactorQ1SlsA = std::nanf(""); }},
        {"user gammaM0 0", [](DesignSettings& d) { d.GammaM0User = 0.0F; }},
        {"user gammaM1 1.6 (the window takes 1.0 to 1.5)", [](DesignSettings& d) { d.GammaM1User = 1.6F; }},
        {"user eta 0.9 (the window takes 1.0 to 1.2)", [](DesignSettings& d) { d.EtaUser = 0.9F; }},
        {"user eta infinite", [](DesignSettings& d) { d.EtaUser = std::numeric_limits<float>::infinity(); }},
        {"E 0", [](DesignSettings& d) { d.EModulusInput = 0.0F; }},
        {"fy 0", [](DesignSettings& d) { d.YieldStrength = 0.0F; }},
        {"grade beyond the grade table", [](DesignSettings& d) { d.SteelGradeIndex = 99; }},
        {"grade -1", [](DesignSettings& d) { d.SteelGradeIndex = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignSettings damaged = ShippedDefaultSettings();
        c.damage(damaged);
        ASSERT_TRUE(WriteFileAtomically(userDefaults.string(), EncodeDefaultsRecord(damaged)));
        messages.messages.clear();
        Start();
        const DesignSettings& d = model->designSettings;
        EXPECT_EQ(d.AnnexCode, "Euc");
        EXPECT_EQ(d.Psi0Q1Index, 5);
        EXPECT_EQ(d.Psi0Q2Index, 5);
        EXPECT_EQ(d.SwedenSafetyClass, 3);
        EXPECT_EQ(d.SteelGradeIndex, 2);
        EXPECT_FLOAT_EQ(d.UserLoadFactorGUlsA, 1.35F);
        EXPECT_FLOAT_EQ(d.EModulusInput, 210000.0F);
    }

    // A valid record of the same kind is used as it stands: Swedish class 2, the last grade of the
    // shipped table (the typed strength).
    DesignSettings sound = ShippedDefaultSettings();
    sound.AnnexCode = "Swe";
    sound.SwedenSafetyClass = 2;
    Start();
    sound.SteelGradeIndex = model->sectionTables.SteelGrades.SteelGradeLastIndex;
    ASSERT_TRUE(WriteFileAtomically(userDefaults.string(), EncodeDefaultsRecord(sound)));
    Start();
    EXPECT_EQ(model->designSettings.AnnexCode, "Swe");
    EXPECT_EQ(model->designSettings.SwedenSafetyClass, 2);
    EXPECT_EQ(model->designSettings.SteelGradeIndex, sound.SteelGradeIndex);
}

TEST_F(DamagedDataTest, TheShippedValuesOfARefusedRecordGiveTheUsagesOfTheShippedDefaults)
{
    // Swedish class 99 used to leave S_k and every Swedish ultimate factor at 0: moment usage 0.000.
    // The shipped values instead: HEA 200 in S355 over two 5 m spans, q = 1.35 x 2 + 1.5 x 0.7 x 4
    // = 6.9 kN/m, support moment qL^2/8 = 21.5625 kNm, Mc,Rd = 429.5e3 x 355 = 152.47 kNm: 0.141.
    DesignSettings damaged = ShippedDefaultSettings();
    damaged.AnnexCode = "Swe";
    damaged.SwedenSafetyClass = 99;
    ASSERT_TRUE(WriteFileAtomically(userDefaults.string(), EncodeDefaultsRecord(damaged)));
    Start();
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_NEAR(model->checkResults.SpanMaxMomentUsage[1], 21.5625 / 152.47, 0.0015);
}

TEST_F(DamagedDataTest, AHugeSizeNumberStillGivesTheDigitsOfTheCaption)
{
    // 2^63 = 9223372036854775808 is exact in single precision and one beyond the largest 64-bit
    // integer; the caption shows its digits (the HE size number is column 1 of row 5, HEA 200).
    DamageCell<HeProfileTable>(HeaFileName, 5, 1, 9223372036854775808.0F);
    DamageCell<HeProfileTable>(HebFileName, 5, 1, -9223372036854775808.0F);
    Start();
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_EQ(model->currentSection.BeamCaption, "HEA9223372036854775808");
    model->currentSection.SectionType = 2;
    model->sectionInputs.HebIndex = 5;
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_EQ(model->currentSection.BeamCaption, "HEB-9223372036854775808");
}

TEST_F(DamagedDataTest, ARowThatIsNoSectionIsRefusedAndThePreviousSectionStays)
{
    // INP row 11 with b = 1e30 (the moduli overflow: Mc,Rd came out as -4e27 kNm) and UNP row 10 with
    // A = 1e-30 mm2 (the shear area A - 2 b tf + ... is negative: Vc,Rd came out as -158 kN).
    DamageCell<InpProfileTable>(InpFileName, 11, 2, 1.0e30F);
    DamageCell<UnpProfileTable>(UnpFileName, 10, 9, 1.0e-30F);
    Start();
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    const CurrentSection hea = model->currentSection;
    ASSERT_EQ(hea.BeamCaption, "HEA200");

    for (const int16_t type : {int16_t{15}, int16_t{16}}) {
        SCOPED_TRACE(type);
        messages.messages.clear();
        model->currentSection.SectionType = type;
        EXPECT_EQ(Run(), RecalculateOutcome::SectionRefused);
        ASSERT_EQ(messages.messages.size(), 1U);
        EXPECT_EQ(messages.messages[0].text, SectionRefusal);
        const CurrentSection& s = model->currentSection;
        EXPECT_FALSE(s.SectionValid);
        EXPECT_FALSE(model->appState.ResultsValid);
        EXPECT_EQ(s.BeamCaption, "HEA200");
        EXPECT_FLOAT_EQ(s.SectMcRd, hea.SectMcRd);
        EXPECT_FLOAT_EQ(s.SectVcRd, hea.SectVcRd);
        EXPECT_FLOAT_EQ(model->designSettings.YieldStrength, 355.0F);
    }
}

TEST_F(DamagedDataTest, AStationThatIsNotANumberLeavesItsSpanUnchecked)
{
    Start();
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    // Station 3 of span 1 in "Geometri": position at 70 + 4 (span + 11 station).
    const fs::path geometry = fs::path(model->analysisResults.ScratchFolder) / GeometryFileName;
    PatchFloat(geometry, 70 + 4 * (1 + 11 * 3), std::nanf(""));
    const ModelLtbCheck ltb;
    ASSERT_TRUE(RunCodeCheck(*model, ltb, messages));
    EXPECT_FALSE(model->checkResults.SpanCheckComputable[1]);
    EXPECT_TRUE(model->checkResults.SpanCheckComputable[2]);
    const CodeCheckLabels labels = CodeCheckResultLabels(*model, ltb);
    EXPECT_TRUE(labels.spans[0].Lbl_mxl.notComputable);
    EXPECT_TRUE(labels.spans[0].Lbl_mom.notComputable);
    EXPECT_TRUE(labels.spans[0].Lbl_txl.notComputable);
    EXPECT_TRUE(labels.spans[0].Lbl_tau.notComputable);
    EXPECT_FALSE(labels.spans[1].Lbl_mxl.notComputable);
    EXPECT_TRUE(std::isfinite(labels.spans[1].Lbl_mxl.value));
}

TEST_F(DamagedDataTest, AScratchFolderRemovedWhileTheProgramRunsIsMadeAgain)
{
    Start();
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    const fs::path first = model->analysisResults.ScratchFolder;
    ASSERT_TRUE(fs::is_directory(first));
    fs::remove_all(first);  // a temporary-file cleaner

    messages.messages.clear();
    EXPECT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_TRUE(messages.messages.empty());
    const fs::path second = model->analysisResults.ScratchFolder;
    EXPECT_TRUE(fs::exists(second / ResultCaseFileName));
    EXPECT_EQ(second, fs::path(ProcessScratchFolder()));
    EXPECT_EQ(fs::status(second).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_NEAR(model->checkResults.SpanMaxMomentUsage[1], 21.5625 / 152.47, 0.0015);
}

} // namespace
} // namespace zarvel
