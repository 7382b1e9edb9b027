// Draws the web-panel and end-post pictures of the stiffener window.
#include "checks/StiffenerSketches.h"

#include <vector>

namespace zarvel {

namespace {

constexpr Color Steel = Rgb(70, 70, 70);
constexpr Color Stiffener = Rgb(0, 0, 250);
const FontSpec SmallFont{"Arial", 7.5};

// A girder from x1 to x2 between y = 20 and y = 80, flanges drawn thick.
void Girder(DrawingSurface& s, double x1, double x2)
{
    s.SetDrawWidth(3);
    s.Line(x1, 80, x2, 80, Steel);
    s.Line(x1, 20, x2, 20, Steel);
    s.SetDrawWidth(1);
}

void Support(DrawingSurface& s, double x)
{
    s.SetFillSolid(true);
    s.SetFillColor(Steel);
    s.SetForeColor(Steel);
    s.Polygon({{x, 20}, {x + 5, 6}, {x - 5, 6}});
}

void Post(DrawingSurface& s, double x, Color color)
{
    s.SetDrawWidth(2);
    s.Line(x, 20, x, 80, color);
    s.SetDrawWidth(1);
}

} // namespace

void DrawWebPanelSketch(DrawingSurface& s, bool stiffened)
{
    s.SetScale(0, 100, 100, 0);
    s.Clear();
    Girder(s, 4, 96);
    Post(s, 6, Steel);
    Support(s, 6);
    if (!stiffened) return;
    for (const double x : {34.0, 62.0, 90.0}) Post(s, x, Stiffener);
    // The spacing a between the first two stiffeners.
    s.Line(34, 50, 62, 50, Stiffener);
    s.SetFont(SmallFont);
    s.SetForeColor(Stiffener);
    const double w = s.TextWidth("a");
    s.SetCurrentPoint(48 - w / 2, 50 + s.TextHeight("a") + 2);
    s.Print("a");
    s.SetForeColor(ColorBlack);
}

void DrawEndPostSketch(DrawingSurface& s, const std::string& weakCaption, const std::string& stiffCaption)
{
    s.SetScale(0, 100, 100, 0);
    s.Clear();
    s.SetFont(SmallFont);
    const auto caption = [&](const std::string& text, double centre) {
        s.SetForeColor(ColorBlack);
        s.SetCurrentPoint(centre - s.TextWidth(text) / 2, 97);
        s.Print(text);
    };
    // Non-rigid end post: a single stiffener pair over the support.
    Girder(s, 6, 44);
    Post(s, 10, Stiffener);
    Support(s, 10);
    caption(weakCaption, 25);
    // Rigid end post: two stiffener pairs close together over the support.
    Girder(s, 56, 94);
    Post(s, 57, Stiffener);
    Post(s, 63, Stiffener);
    Support(s, 60);
    caption(stiffCaption, 75);
}

} // namespace zarvel
