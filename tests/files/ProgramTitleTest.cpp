// Tests of the program title by language and annex.
#include "files/ProgramTitle.h"
#include "model/Model.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(ProgramTitle, FollowsTheAnnexInEnglishAndIsAlwaysNorgeInNorwegian)
{
    struct Case {
        const char* annex;
        const char* language;
        const char* caption;
    };
    // The last row pairs a Swedish annex with Norwegian, so its Norge title can only come from the
    // language. Its colon stands two characters earlier than in the other rows, so the blanks must
    // not be evened out.
    const Case cases[] = {
        {"Euc", "Eng", "Zarvel EC3                  : a.zec3"},
        {"Uk ", "Eng", "Zarvel EC3 + NA/UK          : a.zec3"},
        {"Use", "Eng", "ZARVEL EC3-User defined     : a.zec3"},
        {"Swe", "Nor", "Zarvel EC3 + NA/Norge     : a.zec3"},
    };
    for (const Case& c : cases) {
        Model m;
        m.designSettings.AnnexCode = c.annex;
        m.designSettings.LanguageCode = c.language;
        m.appState.ProjectFileName = "a.zec3";
        EXPECT_EQ(UpdateProgramTitle(m), c.caption) << c.annex;
        EXPECT_EQ(m.appState.ProgramTitle.size(), 25U);
    }
}

// With no title for the annex, the caption is still rebuilt from the suffix already there: "kept",
// three blanks, the colon and the file name.
TEST(ProgramTitle, AnUnknownAnnexKeepsTheTitle)
{
    Model m;
    m.appState.TitleSuffix = "kept";
    m.appState.ProjectFileName = "New File";
    m.designSettings.AnnexCode = "Xyz";
    EXPECT_EQ(UpdateProgramTitle(m), "kept   : New File");
}

} // namespace
} // namespace zarvel
