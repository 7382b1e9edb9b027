// Builds the help and manual paths and the About window's title, version and design-basis texts.
#include "app/captions/HelpAndAbout.h"

#include "app/captions/Captions.h"

namespace zarvel {

// Joins the program folder with fixed file names and fills the About texts from the language,
// annex, title and version. Paths are only composed, not checked: an empty folder gives
// "/ZarvelEC3_help.html".
std::string HelpFilePath(const std::string& programFolder) { return programFolder + "/" + HelpFileName; }

std::string TheoryManualPath(const std::string& programFolder)
{
    return programFolder + "/Documentation/Zarvel EC3 Theory Manual.pdf";
}

AboutTexts MakeAboutTexts(const std::string& languageCode, const std::string& annexCode,
                          const std::string& programTitle, const std::string& programVersion)
{
    // The user's own factors belong to no national annex, so "+ NA" is left out of the basis line
    // in both languages.
    const bool userFactors = annexCode == "Use";
    AboutTexts texts;
    texts.titleLine = programTitle;
    texts.makerLine = MakerLine;
    if (IsEnglish(languageCode)) {
        texts.windowCaption = "About Zarvel EC3";
        texts.versionLine = "Version:  " + programVersion;
        texts.basisLine = userFactors ? "Beam program according to EC" : "Beam program according to EC3 + NA ";
    } else {
        // Reached for every language code other than "Eng", as IsEnglish decides.
        texts.windowCaption = "Om Zarvel EC3";
        texts.versionLine = "Versjon:  " + programVersion;
        texts.basisLine = userFactors ? "Bjelkeprogram ifølge EC3" : "Bjelkeprogram ifølge EC3 + NA ";
    }
    return texts;
}

} // namespace zarvel
