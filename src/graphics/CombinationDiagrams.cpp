// Draws the explanation figures of the two load-combination methods and lays out their windows.
#include "graphics/CombinationDiagrams.h"

#include "analysis/LoadCaseDrivers.h"
#include "graphics/SketchText.h"
#include "model/Limits.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <array>

namespace zarvel {
namespace {

// One text in both languages; Pick chooses between them.
struct TwoLanguages {
    const char* english;
    const char* norwegian;
};

// The code must match "Eng" or "Nor" exactly. Any other code gives a null pointer, which the
// callers test: labels and titles are then left out and captions become empty, while the figure
// itself is still drawn.
const char* Pick(const TwoLanguages& text, const std::string& languageCode)
{
    if (languageCode == "Eng") return text.english;
    if (languageCode == "Nor") return text.norwegian;
    return nullptr;
}

// The two title lines at (1, 95) in Arial 8, the second one text line below the first.
void PrintTitle(DrawingSurface& picture, const TwoLanguages& line1, const TwoLanguages& line2,
                const std::string& languageCode)
{
    // The font is set before TextHeight is called below, because the distance between the two
    // lines depends on it.
    picture.SetFont(FontSpec{"Arial", 8.0});
    const char* first = Pick(line1, languageCode);
    const char* second = Pick(line2, languageCode);
    if (first == nullptr || second == nullptr) return;
    WriteText(picture, 1, 95, first);
    // y grows upwards in this picture, so the second line is reached by subtracting a text height.
    WriteText(picture, 1, 95 - picture.TextHeight(first), second);
}

// A row label at (1, y) in Arial 7; the font stays for the span numbers.
void PrintLabel(DrawingSurface& picture, float y, const char* label)
{
    // The font is set even when there is no label, since DrawBeamWithSpanNumbers prints in
    // whatever font the last row left behind.
    picture.SetFont(FontSpec{"Arial", 7.0});
    if (label != nullptr) WriteText(picture, 1, y, label);
}

// DrawLoadBlocks takes its colour from the surface, so each row calls this before drawing its
// blocks.
void SetSolidFill(DrawingSurface& picture, Color color)
{
    picture.SetFillSolid(true);
    picture.SetFillColor(color);
}

// The beam axis at yBeam with a white circle of radius r at each span's middle, lifted by 1, and
// its number at (middle - 1.5, yBeam + textRise); then a support line at every span end from yTop
// down to yBeam - 2.
void DrawBeamWithSpanNumbers(DrawingSurface& picture, int spanCount, float x0, float w, float yBeam, float r,
                             float textRise, float yTop)
{
    // Only the colour changes here; the solid fill style comes from the SetSolidFill call of the
    // last load row.
    picture.SetFillColor(ColorWhite);
    for (int i = 1; i <= spanCount; ++i) {
        const float a = x0 + static_cast<float>(i - 1) * w;
        picture.Line(a, yBeam, a + w, yBeam, ColorBlack);
        // The filled circle is drawn before its number, which it would otherwise cover.
        picture.Circle(a + w / 2, yBeam + 1, r, ColorBlack);
        WriteText(picture, a + w / 2 - 1.5F, yBeam + textRise, FormatNumber(i, " 0 "));
    }
    // Starting at 0 gives spanCount + 1 lines, one at each end of the beam and one between
    // neighbouring spans.
    for (int j = 0; j <= spanCount; ++j) {
        const float x = x0 + static_cast<float>(j) * w;
        picture.Line(x, yTop, x, yBeam - 2, ColorBlack);
    }
}

constexpr TwoLanguages PermanentLabel{"Permanent load G", "Permanent last G"};
// Used by the pattern figure for two spans; the other figures take the label without the comma.
constexpr TwoLanguages PermanentLabelTwoSpans{"Permanent load, G", "Permanent last, G"};
constexpr TwoLanguages LeadingLabel{"Variable load Q1", "Variabel last Q1"};
constexpr TwoLanguages AccompanyingLabel{"Variable load Q2", "Variabel last Q2"};

} // namespace

void DrawLoadBlocks(DrawingSurface& picture, float x, float y, int count, float width, float height)
{
    // x is a local copy that moves one width per box, so the caller's position is unchanged.
    for (int i = 0; i < count; ++i) {
        picture.Box(x, y, x + width, y + height, ColorBlack, false);
        x += width;
    }
}

void DrawCombinationTotal(DrawingSurface& picture, int n, const std::string& languageCode)
{
    // The check also guards the spanWidth lookup below, whose entries 0 and 1 are only fillers.
    if (n < 2 || n > MaxSpans) return;
    PrintTitle(picture, {"The permanent load G is combined with the total variable load",
                         "Den permanente last G er kombinert med den totale variable last"},
               {"Q1 + Q2 into one load case, as descibed below :",
                "Q1 + Q2 til ett lasttilfelle, som beskrevet nedenfor :"},
               languageCode);

    constexpr float x0 = 27.0F;
    constexpr float h = 4.0F;
    // Width of one span by span count, chosen so that the row ends inside the picture: two spans
    // reach 27 + 2 * 35 = 97, four reach 27 + 4 * 18 = 99.
    constexpr std::array<float, MaxSpans + 1> spanWidth{0, 0, 35.0F, 23.3F, 18.0F, 14.0F};
    const float w = spanWidth[n];
    struct Row {
        float y;
        Color color;
        TwoLanguages label;
    };
    // Each y is the lower edge of a row's blocks. The label is placed at y + h, level with their
    // top.
    const std::array rows{Row{60, PermanentLoadColor, PermanentLabel}, Row{50, LeadingLoadColor, LeadingLabel},
                          Row{40, AccompanyingLoadColor, AccompanyingLabel}};
    for (const Row& row : rows) {
        PrintLabel(picture, row.y + h, Pick(row.label, languageCode));
        SetSolidFill(picture, row.color);
        DrawLoadBlocks(picture, x0, row.y, n, w, h);
    }
    picture.SetForeColor(ColorBlack);
    // This gives 30, ten units below the Q2 row, the same step as between the load rows. The
    // support lines start at 64, the top of the G blocks (60 + 4), and so pass through all three
    // rows.
    constexpr float yBeam = 60.0F - (10.0F - 4.0F) * 5.0F;
    DrawBeamWithSpanNumbers(picture, n, x0, w, yBeam, 1.8F, 4.3F, 64.0F);
}

std::vector<std::vector<SpanRun>> PatternRows(int spanCount)
{
    std::vector<std::vector<SpanRun>> rows;
    if (spanCount < 2 || spanCount > MaxSpans) return rows;
    // Q1 row k shows the spans of the analysis's load case k + 1; case 1 is G with Q2 alone.
    for (int c = 2; c <= PatternCaseCount(spanCount); ++c) {
        // Marking the spans first makes the order of the digits irrelevant and lets a repeated
        // digit count once.
        std::array<bool, MaxSpans + 2> loaded{};
        for (const char digit : PatternLoadedSpans(spanCount, c)) {
            const int span = digit - '0';
            // The index is checked before use, so a character that is not a valid span number is
            // ignored.
            if (IsSpanIndex(span)) loaded[span] = true;
        }
        std::vector<SpanRun> runs;
        for (int i = 1; i <= spanCount; ++i) {
            if (!loaded[i]) continue;
            // A loaded span extends the last run when it follows directly on it; otherwise it
            // opens a new run. Spans 1, 2 and 4 give the runs (1, 2) and (4, 1).
            if (!runs.empty() && runs.back().first + runs.back().count == i) {
                ++runs.back().count;
            } else {
                runs.push_back({i, 1});
            }
        }
        // The row is added even if it has no runs, so that row k keeps matching load case k + 1.
        rows.push_back(runs);
    }
    return rows;
}

void DrawCombinationPatterns(DrawingSurface& picture, int n, const std::string& languageCode)
{
    if (n < 2 || n > MaxSpans) return;
    PrintTitle(picture, {"The permanent load G is combined with different variable",
                         "Den permanente last G er kombinert med ulike variable"},
               {"loadcases based upon Q1 and variable load Q2 as described below:",
                "lasttilfelle basert p\xC3\xA5 Q1 og variabel last Q2 som beskrevet nedenfor:"},
               languageCode);

    constexpr float x0 = 28.0F;
    constexpr float y0 = 85.0F;
    constexpr float step = 5.0F;
    constexpr float h = 2.0F;
    // Span widths by span count; four spans end exactly at 28 + 4 * 18 = 100.
    constexpr std::array<float, MaxSpans + 1> spanWidth{0, 0, 38.0F, 25.3F, 18.0F, 15.2F};
    const float w = spanWidth[n];
    const std::vector<std::vector<SpanRun>> patterns = PatternRows(n);
    const int m = static_cast<int>(patterns.size());
    // A single run over the whole beam, used for the G and Q2 rows, which load every span.
    const std::vector<SpanRun> everySpan{{1, n}};

    // Draws row r, counted downwards from the G row at 85. Rows stand 5 apart and blocks are 2
    // high, leaving 3 units between them. G is row 0, the patterns are rows 1 to m, Q2 is row m +
    // 1 and the beam takes the place of row m + 2. With m = 3, Q2 lies at 65 and the beam at 60.
    const auto drawRow = [&](int r, const char* label, Color color, const std::vector<SpanRun>& runs) {
        const float y = y0 - step * static_cast<float>(r);
        PrintLabel(picture, y + h, label);
        SetSolidFill(picture, color);
        for (const SpanRun& run : runs) {
            // A run starting at span 3 skips two widths: with w = 18 it begins at 28 + 36 = 64.
            DrawLoadBlocks(picture, x0 + static_cast<float>(run.first - 1) * w, y, run.count, w, h);
        }
    };
    drawRow(0, Pick(n == 2 ? PermanentLabelTwoSpans : PermanentLabel, languageCode), PermanentLoadColor, everySpan);
    for (int k = 1; k <= m; ++k) {
        const char* base = Pick({"Variable load Q1 no.", "Variabel last Q1 nr."}, languageCode);
        // The numbered label is kept in a local string because drawRow receives only a pointer to
        // its characters. For an unknown language a null pointer is passed on, so the row has no
        // label rather than a bare number.
        const std::string label = base != nullptr ? base + std::to_string(k) : std::string();
        drawRow(k, base != nullptr ? label.c_str() : nullptr, LeadingLoadColor, patterns[k - 1]);
    }
    drawRow(m + 1, Pick(AccompanyingLabel, languageCode), AccompanyingLoadColor, everySpan);

    const float yBeam = y0 - step * static_cast<float>(m + 2);
    DrawBeamWithSpanNumbers(picture, n, x0, w, yBeam, 1.6F, 2.0F, y0 + h);
}

std::string CombinationTotalCaption(const std::string& languageCode)
{
    const char* text = Pick({"Permanent- + total variable load", "Permanent- + total variabel last"}, languageCode);
    // A std::string must not be built from a null pointer, so an unknown language is turned into
    // an empty caption here.
    return text != nullptr ? text : "";
}

std::string CombinationPatternCaption(int spanCount, const std::string& languageCode)
{
    // Indexed directly by span count; the two null entries only keep the index aligned.
    static constexpr std::array<TwoLanguages, MaxSpans + 1> captions{{
        {nullptr, nullptr},
        {nullptr, nullptr},
        {"Loadcombinations for a two span beam.", "Lastkombinasjoner for en bjelke med to felt."},
        {"Loadcombinations for a three span beam.", "Lastkombinasjoner for en bjelke med tre felt."},
        {"Loadcombinations for a four span beam.", "Lastkombinasjoner for en bjelke med fire felt."},
        {"Loadcombinations for a five span beam.", "Lastkombinasjoner for en bjelke med fem felt."},
    }};
    if (spanCount < 2 || spanCount > MaxSpans) return "";
    const char* text = Pick(captions[spanCount], languageCode);
    return text != nullptr ? text : "";
}

namespace {

// A window of width × height centred on the main window.
TwipsRect Centred(const TwipsRect& main, double width, double height)
{
    return {main.left + main.width / 2 - width / 2, main.top + main.height / 2 - height / 2, width, height};
}

} // namespace

CombinationWindowLayout LayoutCombinationTotalWindow(const TwipsRect& main)
{
    CombinationWindowLayout l;
    // The sizes build on each other, so the order matters: the window from the main window, the
    // frame from the window, the picture from the frame, and the button from the frame and
    // picture.
    l.window = Centred(main, 0.4 * main.width, 0.4 * main.height);
    l.frame = {0.02 * l.window.width, 0.03 * l.window.height, 0.95 * l.window.width, 0.84 * l.window.height};
    l.picture = {0.02 * l.frame.width, 0.05 * l.frame.height, 0.95 * l.frame.width, 0.8 * l.frame.height};
    l.ok = {l.frame.width / 2 + l.frame.left - CombinationOkWidth / 2, l.picture.top + l.picture.height + 50,
            CombinationOkWidth, CombinationOkHeight};
    return l;
}

PatternWindowShares PatternWindowSharesFor(int spanCount)
{
    static constexpr std::array<PatternWindowShares, 4> shares{{
        {0.45, 0.88, 0.02, 0.8, 0.05, 200},
        {0.55, 0.9, 0.02, 0.83, 0.04, 240},
        {0.75, 0.94, 0.02, 0.88, 0.04, 240},
        {0.89, 0.94, 0.02, 0.88, 0.04, 240},
    }};
    // Row 0 of the table belongs to two spans. A count below 2 takes the two-span row and one
    // above 5 the five-span row, so the index stays within 0 to 3.
    return shares[static_cast<std::size_t>(std::clamp(spanCount, 2, 5) - 2)];
}

// The width is the same 0.4 share that LayoutPatternWindow uses, so the later sizing changes only
// the height and the window stays centred sideways.
TwipsRect InitialPatternWindow(const TwipsRect& main) { return Centred(main, 0.4 * main.width, 0.85 * main.height); }

CombinationWindowLayout LayoutPatternWindow(const TwipsRect& main, double windowLeft, double windowTop,
                                            const PatternWindowShares& s, double minimumPictureHeight)
{
    CombinationWindowLayout l;
    // The picture's share of the window height, a share of a share: for two spans 0.8 * 0.88 =
    // 0.704.
    const double pictureShare = s.pictureHeight * s.frameHeight;
    // Dividing by that share turns the least picture height into a window height. A minimum of
    // 3520 needs a window of 5000, which wins over 0.45 * 10000 = 4500. A share of 0 skips the
    // division and leaves the normal height.
    const double height = std::max(s.windowHeight * main.height, pictureShare > 0 ? minimumPictureHeight / pictureShare : 0);
    l.window = {windowLeft, windowTop, 0.4 * main.width, height};
    l.frame = {0.02 * l.window.width, s.frameTop * l.window.height, 0.95 * l.window.width,
               s.frameHeight * l.window.height};
    l.picture = {0.02 * l.frame.width, s.pictureTop * l.frame.height, 0.96 * l.frame.width,
                 s.pictureHeight * l.frame.height};
    l.ok = {l.frame.width / 2 + l.frame.left - CombinationOkWidth / 2, l.picture.top + l.picture.height + s.buttonGap,
            CombinationOkWidth, CombinationOkHeight};
    return l;
}

// The larger demand wins. With both line heights at 100, the title needs 200 / 0.07, about 2857,
// and a label 100 / 0.05 = 2000, so the result is 2857. It suits the minimumPictureHeight of
// LayoutPatternWindow when the line heights are in twips.
double PatternPictureMinimumHeight(double titleLine, double labelLine)
{
    // The title starts at y = 95 and the G row's label and blocks reach y = 87 (row 85 + block 2):
    // its two lines in 7 of those 8 hundredths of the picture's height leave one clear above the
    // row. The rows stand 5 apart.
    return std::max(2.0 * titleLine / 0.07, labelLine / 0.05);
}

} // namespace zarvel
