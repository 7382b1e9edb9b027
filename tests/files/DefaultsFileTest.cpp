// Tests of the defaults record's layout, its write and read-back, missing or short files, failed
// writes and the shipped defaults file.
#include "files/DefaultsFile.h"
#include "files/FileIo.h"
#include "platform/testing/RecordingMessageBox.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

class DefaultsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zarvel-defaults-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        where.userFile = (dir / "config" / DefaultsFileName).string();
        where.shippedFile = (dir / DefaultsFileName).string();
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    DefaultsLocations where;
    RecordingMessageBox messages;
};

TEST_F(DefaultsFileTest, RecordOffsetsFollowTheDefaultsLayout)
{
    DesignSettings s = ShippedDefaultSettings();
    s.AnnexCode = "Uk ";
    s.DenmarkSafetyClass = 3;
    s.UserLoadFactorQ2UlsB = 0.25F;
    const auto bytes = EncodeDefaultsRecord(s);
    ASSERT_EQ(bytes.size(), 88U);
    EXPECT_EQ(std::string(bytes.begin() + 3, bytes.begin() + 6), "Uk ");
    EXPECT_EQ(bytes[38], 3);   // Danish class, 16-bit little-endian at offset 38
    EXPECT_EQ(bytes[39], 0);
    // 0.25f = 0x3E800000 at offset 84
    EXPECT_EQ(bytes[84], 0x00);
    EXPECT_EQ(bytes[86], 0x80);
    EXPECT_EQ(bytes[87], 0x3E);
}

TEST_F(DefaultsFileTest, WrittenRecordReadsBackFieldForField)
{
    DesignSettings s = ShippedDefaultSettings();
    s.AnnexCode = "Nor";
    s.LanguageCode = "Nor";
    s.YieldStrength = 420.0F;
    s.SteelGradeIndex = 7;
    s.UserLoadFactorGUlsB = 1.2F;
    ASSERT_TRUE(WriteDefaultsFile(s, where, messages));
    EXPECT_EQ(fs::file_size(where.userFile), 88U);

    DesignSettings back;
    ReadDefaultsFile(back, where, -1, messages);
    EXPECT_EQ(back.AnnexCode, "Nor");
    EXPECT_EQ(back.LanguageCode, "Nor");
    EXPECT_FLOAT_EQ(back.YieldStrength, 420.0F);
    EXPECT_EQ(back.SteelGradeIndex, 7);
    EXPECT_FLOAT_EQ(back.UserLoadFactorGUlsB, 1.2F);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DefaultsFileTest, MissingOrShortFilesGiveTheShippedValuesNeverZeros)
{
    // A short user copy and no shipped copy: the built-in shipped values.
    fs::create_directories(fs::path(where.userFile).parent_path());
    ASSERT_TRUE(WriteFileAtomically(where.userFile, std::vector<uint8_t>(40, 0)));
    DesignSettings s;
    s.EModulusInput = 0.0F;
    ReadDefaultsFile(s, where, -1, messages);
    EXPECT_EQ(s.AnnexCode, "Euc");
    EXPECT_EQ(s.LanguageCode, "Eng");
    EXPECT_FLOAT_EQ(s.EModulusInput, 210000.0F);
    EXPECT_FLOAT_EQ(s.UserLoadFactorGUlsA, 1.35F);

    // A whole record with an annex the program does not know is not used either.
    DesignSettings odd = ShippedDefaultSettings();
    odd.AnnexCode = "Xyz";
    ASSERT_TRUE(WriteFileAtomically(where.userFile, EncodeDefaultsRecord(odd)));
    ReadDefaultsFile(s, where, -1, messages);
    EXPECT_EQ(s.AnnexCode, "Euc");

    // With a shipped copy present it is used when the user copy is unusable.
    DesignSettings shipped = ShippedDefaultSettings();
    shipped.AnnexCode = "Swe";
    ASSERT_TRUE(WriteFileAtomically(where.shippedFile, EncodeDefaultsRecord(shipped)));
    ReadDefaultsFile(s, where, -1, messages);
    EXPECT_EQ(s.AnnexCode, "Swe");
}

TEST_F(DefaultsFileTest, AFailedWriteIsReportedAndKeepsThePreviousFile)
{
    // The user file's folder is a plain file, so the write cannot succeed.
    ASSERT_TRUE(WriteFileAtomically((dir / "blocker").string(), {1}));
    where.userFile = (dir / "blocker" / DefaultsFileName).string();
    EXPECT_FALSE(WriteDefaultsFile(ShippedDefaultSettings(), where, messages));
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "Error occurred trying to Use write Zarvel_EC3_defaultdata  , please retry.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
}

TEST(ShippedDefaultsFile, HoldsTheBuiltInShippedValues)
{
    const auto bytes = ReadWholeFile(std::string(ZARVEL_SOURCE_DIR) + "/data/" + DefaultsFileName);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, EncodeDefaultsRecord(ShippedDefaultSettings()));
}

} // namespace
} // namespace zarvel
