// The explanation figures of the two load-combination methods (the total variable load as one
// case, and the pattern loading of Q1) with the captions and layouts of their windows.
#pragma once

#include "layout/ControlLayout.h"
#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace zarvel {

inline constexpr Color PermanentLoadColor = Rgb(0, 0, 255);
inline constexpr Color LeadingLoadColor = Rgb(0, 255, 0);
inline constexpr Color AccompanyingLoadColor = Rgb(192, 192, 192);

// `count` boxes side by side, the first with its lower-left corner at (x, y), each `width` wide and
// `height` high, outlined in black and filled with the surface's current fill. Nothing for count < 1.
void DrawLoadBlocks(DrawingSurface& picture, float x, float y, int count, float width, float height);

// Method 1 for 2 to 5 spans in a 0..100 picture: the title, the rows G, Q1 and Q2 over every
// span, the beam with its span numbers and the support lines. Nothing for another span count.
void DrawCombinationTotal(DrawingSurface& picture, int spanCount, const std::string& languageCode);

// Method 2 for 2 to 5 spans: the title, the G row, one row per Q1 pattern of the analysis with
// the spans it loads, the Q2 row, the beam with its span numbers and the support lines. The
// positions are fixed: for 2, 3 and 5 spans the figure runs past the picture's right (and for 5
// spans its bottom) edge. Nothing for another span count.
void DrawCombinationPatterns(DrawingSurface& picture, int spanCount, const std::string& languageCode);

// The Q1 rows of the pattern figure: for row k (1 .. number of patterns) the runs of adjacent
// loaded spans, each as (first span, number of spans), in ascending order.
struct SpanRun {
    int first = 0;
    int count = 0;
};
std::vector<std::vector<SpanRun>> PatternRows(int spanCount);

// Captions: the method-1 window, and the method-2 window by span count (empty for another count:
// the caption stays as it is).
std::string CombinationTotalCaption(const std::string& languageCode);
std::string CombinationPatternCaption(int spanCount, const std::string& languageCode);

// Window layouts in twips from the main window's outer rectangle: the window's outer rectangle on
// the screen, the frame in its client area, the picture in the frame and the OK button (855 by 375)
// in the frame (method 1) or on the window (method 2).
struct CombinationWindowLayout {
    TwipsRect window;
    TwipsRect frame;
    TwipsRect picture;
    TwipsRect ok;
};
inline constexpr double CombinationOkWidth = 855.0;
inline constexpr double CombinationOkHeight = 375.0;

CombinationWindowLayout LayoutCombinationTotalWindow(const TwipsRect& mainWindow);

// Shares of the method-2 window by span count (2 to 5; the five-span values for another count).
struct PatternWindowShares {
    double windowHeight;
    double frameHeight;
    double frameTop;
    double pictureHeight;
    double pictureTop;
    double buttonGap;  // twips
};
PatternWindowShares PatternWindowSharesFor(int spanCount);

// The method-2 window as it opens (0.4 W by 0.85 H, centred on the main window): its top-left
// corner, which it keeps when LayoutPatternWindow sizes it.
TwipsRect InitialPatternWindow(const TwipsRect& mainWindow);
// The window is `shares.windowHeight` of the main window high, or taller where the picture would
// otherwise be lower than `minimumPictureHeight`.
CombinationWindowLayout LayoutPatternWindow(const TwipsRect& mainWindow, double windowLeft, double windowTop,
                                            const PatternWindowShares& shares, double minimumPictureHeight = 0.0);

// The least picture height at which the texts of the method-2 figure stay apart: the two title
// lines (each `titleLine` high) end a hundredth above the G row, and a row's label (`labelLine` high)
// fits in one row step. In the units of the line heights.
double PatternPictureMinimumHeight(double titleLine, double labelLine);

} // namespace zarvel
