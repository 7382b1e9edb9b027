// The beam sketch and the stability sketch drawn at the sizes that their pictures get in the laid-
// out main window, at 96 and at a logical 120 dpi: every text and both end supports lie inside the
// picture and clear of the controls placed on it.

#include "app/layout/MainLayout.h"
#include "graphics/BeamSketch.h"
#include "graphics/GraphicsFixtures.h"
#include "graphics/StabilitySketch.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zarvel {

using namespace zarvel::testing;

namespace {

struct PixelBox {
    double left, top, right, bottom;
    bool Intersects(const PixelBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Inside(double width, double height) const
    {
        constexpr double rounding = 1e-3;  // the sketches add up spans in single precision
        return left >= -rounding && top >= -rounding && right <= width + rounding && bottom <= height + rounding;
    }
    std::string Describe() const
    {
        std::ostringstream out;
        out << "(" << left << "," << top << ")-(" << right << "," << bottom << ")";
        return out.str();
    }
};

// The window's text-height rule as Liberation Sans (Arial's metric twin) measures under Qt: a
// 9 pt line 14 px at 96 dpi and 17 px at 120, an 8.25 pt line 13 and 17 px, a text box 18 and
// 21 px; in twips, px x 1440 / dpi.
struct ScreenAt {
    int dpi;
    double line9, line825, box;
};
constexpr ScreenAt Screens[] = {{96, 14, 13, 18}, {120, 17, 17, 21}};

ControlLayout WindowAt(const ScreenAt& screen)
{
    const auto rule = [screen](const ControlEntry& entry) {
        const double px = entry.kind == ControlKind::TextBox           ? screen.box
                          : MainDesignFont(entry.name).size < 9.0 ? screen.line825
                                                                    : screen.line9;
        return px * 1440.0 / screen.dpi;
    };
    // The starting window, 1024 x 720 px at 96 dpi, is 15360 x 10800 twips at any resolution.
    return LayoutMainWindow(15360.0, 10800.0, rule);
}

PixelBox ToPixels(const TwipsRect& r, double originLeft, double originTop, int dpi)
{
    return {static_cast<double>(TwipsToPixels(r.left - originLeft, dpi)),
            static_cast<double>(TwipsToPixels(r.top - originTop, dpi)),
            static_cast<double>(TwipsToPixels(r.Right() - originLeft, dpi)),
            static_cast<double>(TwipsToPixels(r.Bottom() - originTop, dpi))};
}

PixelBox TextBox(const Op& op)
{
    const PointF at = op.pixels.at(0);
    return {at.x, at.y, at.x + op.textPixels.x, at.y + op.textPixels.y};
}

PixelBox PointsBox(const Op& op)
{
    PixelBox box{op.pixels.at(0).x, op.pixels.at(0).y, op.pixels.at(0).x, op.pixels.at(0).y};
    for (const PointF& p : op.pixels) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

} // namespace

TEST(MainPictures, SpanAndSupportNumbersAreInsideTheBeamSketchAndClearOfItsBoxesAndButtons)
{
    for (const ScreenAt& screen : Screens) {
        const ControlLayout layout = WindowAt(screen);
        const TwipsRect picture = layout.At("Picfelt");
        const double width = TwipsToPixels(picture.width, screen.dpi);
        const double height = TwipsToPixels(picture.height, screen.dpi);
        // The controls on the picture: the span boxes (siblings in the span-length frame, over the
        // picture) and the two support buttons (children of the picture).
        std::vector<std::pair<std::string, PixelBox>> controls;
        for (int i = 0; i < 5; ++i) {
            const std::string name = ArrayName("Txtfelt", i);
            controls.emplace_back(name, ToPixels(layout.At(name), picture.left, picture.top, screen.dpi));
        }
        for (const char* name : {"Cmd_start", "Cmd_end"})
            controls.emplace_back(name, ToPixels(layout.At(name), 0, 0, screen.dpi));

        for (const std::vector<float>& spans : {std::vector<float>{5, 5}, std::vector<float>{5, 5, 3, 3, 3}}) {
            Model model = MakeBeam(spans);
            RecordingDrawingSurface surface(width, height, screen.dpi);
            DrawSpanSketch(surface, model, 10.0F, 90.0F);
            const auto texts = surface.Texts();
            // Span numbers, the total length and the support numbers.
            ASSERT_EQ(texts.size(), spans.size() + 1 + spans.size() + 1);
            for (const Op* text : texts) {
                const PixelBox box = TextBox(*text);
                const std::string where = std::to_string(screen.dpi) + " dpi, " + std::to_string(spans.size()) +
                                          " spans, text '" + text->text + "' at " + box.Describe();
                EXPECT_TRUE(box.Inside(width, height)) << where << " in " << width << " x " << height;
                for (std::size_t c = 0; c < controls.size(); ++c) {
                    // Only the boxes of the spans that the beam has are shown.
                    if (c < 5 && c >= spans.size()) continue;
                    EXPECT_FALSE(box.Intersects(controls[c].second))
                        << where << " lies under " << controls[c].first << " " << controls[c].second.Describe();
                }
            }
        }
    }
}

TEST(MainPictures, BothEndSupportsAndTheFlangeFactorsAreInsideTheStabilitySketch)
{
    for (const ScreenAt& screen : Screens) {
        const ControlLayout layout = WindowAt(screen);
        const TwipsRect picture = layout.At("Picbuck");
        const double width = TwipsToPixels(picture.width, screen.dpi);
        const double height = TwipsToPixels(picture.height, screen.dpi);
        // Nothing is placed on the stability sketch: its frame holds the picture alone.
        for (const ControlEntry& entry : layout.Entries())
            EXPECT_TRUE(entry.parent != "Picbuck" && (entry.parent != "Fra_beam_re_web" || entry.name == "Picbuck"))
                << entry.name;

        for (const char* ends : {"R", "I"}) {
            Model model = MakeBeam({6, 4, 5}, ends, ends);
            model.bucklingData.SkipLateralTorsionalBuckling = false;
            RecordingDrawingSurface surface(width, height, screen.dpi);
            DrawStabilitySketch(surface, model, 1.5F, 30.0F);
            const std::string where = std::to_string(screen.dpi) + " dpi, ends " + ends;
            int endSymbols = 0;
            for (const Op& op : surface.ops) {
                if (op.kind == Kind::Text) {
                    const PixelBox box = TextBox(op);
                    EXPECT_TRUE(box.Inside(width, height)) << where << ", text '" << op.text << "' at " << box.Describe();
                } else if (op.kind == Kind::Polygon || op.kind == Kind::Line) {
                    const PixelBox box = PointsBox(op);
                    // Lines of width 2 reach a pixel beside their points.
                    EXPECT_TRUE(box.Inside(width, height)) << where << ", drawing at " << box.Describe();
                    const bool atAnEnd = box.right < 0.05 * width || box.left > 0.95 * width;
                    if (atAnEnd && (op.kind == Kind::Polygon || op.color == ColorBlack)) ++endSymbols;
                }
            }
            EXPECT_GT(endSymbols, 1) << where << ": a symbol at each end";
            // The roller keeps its shape: 8 px wide and 7 px high, not a wedge of 8 % of the width.
            if (std::string(ends) == "R") {
                const PixelBox roller = PointsBox(*surface.OfKind(Kind::Polygon).front());
                EXPECT_NEAR(roller.right - roller.left, 8.0, 1e-6) << where;
                EXPECT_NEAR(roller.bottom - roller.top, 8.0 * std::sin(std::acos(-1.0) / 3), 1e-6) << where;
            }
        }
    }
}

} // namespace zarvel
