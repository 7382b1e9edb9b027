// Application state shared by the windows: project names, file and title state, the locale's
// decimal separator and the flags that block or validate a calculation.
#pragma once

#include "model/Limits.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

inline constexpr const char* ProgramVersionText = "1.2.1";

// Application state shared by the main window and the other windows: project names, file and
// title state, and the input flags that block a calculation.
struct AppState {
    std::string ProjectName;        // fixed 60 characters, blank-padded
    std::string BeamId;             // fixed 60 characters, blank-padded
    std::string ProjectFileName;    // "New File" / "New file" until saved
    std::string ProjectFileFilter = "*.zec3";
    std::string ProjectFileExt = "zec3";
    std::string ProgramTitle;       // fixed 25 characters
    std::string TitleSuffix;
    std::string PreviousCaption;
    std::string AppPath;            // program folder
    std::string UserDefaultsFile;   // the user's own copy of the defaults file, written by Save
    std::string CurrentDirectory;   // folder remembered for the file dialogs
    std::string ProgramVersion = ProgramVersionText;
    uint32_t ThemeColor = 0x985500; // RGB(0, 85, 152) as 0x00BBGGRR
    bool LoadingInProgress = false;
    bool BeamUnstable = false;
    bool SpanLengthMissing = false;
    // True after a recalculation that completed; false when the last one stopped, so that old
    // results are never shown or printed as if they belonged to the current input.
    bool ResultsValid = false;
    int16_t LastCalculatedSpanCount = 0;
    bool CombinationKind1On = true;
    bool CombinationKind2On = false;
    bool CombinationKind3On = false;
    int16_t CurrentDetailSpan = 1;
    // Result grid rows of the first and last station row of each span's block (spans 1..5): written
    // by every filling of the grid for its spans, kept for the others, read when the grid scrolls.
    SpanArray<int16_t> GridSpanFirstRow{};
    SpanArray<int16_t> GridSpanLastRow{};
    // The printed report's kind: "" the code check, "max2" with the forces and deflections along
    // the beam. Kept between prints; only the print window writes it.
    std::string ReportMode;
    // Set once at start-up from the locale: 0 when the locale writes a decimal point.
    int16_t DecimalCommaLocale = 0;

    // The separator numbers are shown with.
    char DecimalSeparator() const { return DecimalCommaLocale != 0 ? ',' : '.'; }
};

} // namespace zarvel
