// The section sketches: I sections, mono-symmetric I, channels, hollow sections and boxes, HSQ
// sections and the circular tube, each as filled plates with the letters of its dimensions.
#include "graphics/SectionSketch.h"

#include "graphics/SketchText.h"

#include <array>

namespace zarvel {
namespace {

// Turns a section type and its inputs into a sketch name, and paints the sketch of a name on a
// drawing surface. SectionSketchKey picks the name; DrawSectionSketch finds it in the Sketches
// table, which gives a Shape and a fill colour, paints the white ground and hands over to the
// drawing routine of that shape. The routines work in unit coordinates through a Frame, so the
// proportions are fixed per shape and don't follow the real dimensions. The names tie the two
// functions together: one returned by SectionSketchKey needs an entry in the table to be drawn.
enum class Shape { I, MonoI, MonoIWideBottom, Channel, Hollow, HollowTurned, Box, Hsq, Tube };

struct SketchEntry {
    const char* name;
    Shape shape;
    Color color;
};

constexpr Color Blue = Rgb(0, 0, 255);       // European rolled sections
constexpr Color Yellow = Rgb(255, 255, 0);   // welded and typed-in sections
constexpr Color Magenta = Rgb(255, 0, 255);  // British sections

// The array size must equal the number of entries. A size too large would still compile and leave
// entries with a null name, which the lookup would then compare with a string.
constexpr std::array<SketchEntry, 31> Sketches{{
    {"pic01", Shape::I, Blue},          {"pic02", Shape::I, Blue},          {"pic03", Shape::I, Blue},
    {"pic04", Shape::I, Blue},          {"pic05", Shape::Channel, Blue},    {"pic06", Shape::Hollow, Blue},
    {"pic07", Shape::Hollow, Blue},     {"pic07_90", Shape::HollowTurned, Blue},
    {"pic08", Shape::Hollow, Blue},     {"pic09", Shape::Hollow, Blue},     {"pic09_90", Shape::HollowTurned, Blue},
    {"pic15", Shape::I, Blue},          {"pic16", Shape::Channel, Blue},    {"pic21", Shape::I, Yellow},
    {"pic22", Shape::MonoI, Yellow},    {"pic22a", Shape::MonoIWideBottom, Yellow},
    {"pic23", Shape::Box, Yellow},      {"pic23a", Shape::Hollow, Yellow},  {"pic23b", Shape::HollowTurned, Yellow},
    {"pic23c", Shape::Box, Yellow},     {"pic24", Shape::Hsq, Yellow},      {"pic25", Shape::Hsq, Yellow},
    {"pic27", Shape::Box, Yellow},      {"pic31", Shape::Tube, Yellow},     {"pic41", Shape::I, Yellow},
    {"picub", Shape::I, Magenta},       {"picuc", Shape::I, Magenta},       {"picubp", Shape::I, Magenta},
    {"picj", Shape::I, Magenta},        {"picpfc", Shape::Channel, Magenta}, {"picch", Shape::Channel, Magenta},
}};

// Draws in a unit box: u(0..1) across, v(0..1) up, mapped into the caller's box.
struct Frame {
    DrawingSurface& s;
    double x, y, w, h;
    double X(double u) const { return x + u * w; }
    // The caller's y is the top edge of the box and the scale runs upwards, so v = 1 gives y and v
    // = 0 gives y - h. With y = 100 and h = 40, v = 0.5 gives 80.
    double Y(double v) const { return y - h + v * h; }
    // The fill is surface state, set before each box; the colour passed to Box is that of the
    // outline.
    void Plate(double u1, double v1, double u2, double v2, Color fill) const
    {
        s.SetFillSolid(true);
        s.SetFillColor(fill);
        s.Box(X(u1), Y(v1), X(u2), Y(v2), ColorBlack, false);
    }
    void Text(double u, double v, const std::string& t) const { WriteText(s, X(u), Y(v), t); }
    void Dimension(double u1, double v1, double u2, double v2) const { s.Line(X(u1), Y(v1), X(u2), Y(v2), ColorBlack); }
};

// The widths are fractions of the box, centred on u = 0.5. A topWidth of 0.7 puts the top flange
// from 0.15 to 0.85 and its tf at 0.87.
void DrawI(const Frame& f, Color c, double topWidth, double bottomWidth)
{
    f.Plate(0.5 - topWidth / 2, 0.78, 0.5 + topWidth / 2, 0.86, c);
    f.Plate(0.5 - bottomWidth / 2, 0.14, 0.5 + bottomWidth / 2, 0.22, c);
    // The web ends at the inner faces of the flanges, 0.22 and 0.78. Moving a flange means
    // changing these values and the ends of the h line too.
    f.Plate(0.47, 0.22, 0.53, 0.78, c);
    f.Dimension(0.5 - topWidth / 2, 0.94, 0.5 + topWidth / 2, 0.94);
    f.Text(0.47, 1.0, "b");
    f.Dimension(0.06, 0.14, 0.06, 0.86);
    f.Text(0.0, 0.55, "h");
    f.Text(0.56, 0.55, "tw");
    f.Text(0.5 + topWidth / 2 + 0.02, 0.88, "tf");
    f.Text(0.8, 0.52, "y");
    f.Text(0.47, 0.1, "z");
}

void DrawChannel(const Frame& f, Color c)
{
    f.Plate(0.25, 0.78, 0.7, 0.86, c);
    f.Plate(0.25, 0.14, 0.7, 0.22, c);
    f.Plate(0.25, 0.22, 0.32, 0.78, c);
    f.Dimension(0.25, 0.94, 0.7, 0.94);
    f.Text(0.45, 1.0, "b");
    f.Dimension(0.1, 0.14, 0.1, 0.86);
    f.Text(0.03, 0.55, "h");
    f.Text(0.35, 0.55, "tw");
    f.Text(0.72, 0.88, "tf");
}

// Takes half sizes measured from the centre: 0.22 and 0.34 give walls from 0.28 to 0.72 across and
// 0.16 to 0.84 up. With overhang, both flanges run 0.08 past the webs on either side.
void DrawHollow(const Frame& f, Color c, double halfWidth, double halfHeight, bool overhang)
{
    const double l = 0.5 - halfWidth, r = 0.5 + halfWidth, b = 0.5 - halfHeight, t = 0.5 + halfHeight;
    const double wall = 0.06;
    if (overhang) {
        f.Plate(l - 0.08, t - wall, r + 0.08, t, c);
        f.Plate(l - 0.08, b, r + 0.08, b + wall, c);
    } else {
        f.Plate(l, t - wall, r, t, c);
        f.Plate(l, b, r, b + wall, c);
    }
    f.Plate(l, b + wall, l + wall, t - wall, c);
    f.Plate(r - wall, b + wall, r, t - wall, c);
    f.Dimension(l, t + 0.06, r, t + 0.06);
    f.Text(0.47, t + 0.14, "b");
    f.Dimension(l - 0.14, b, l - 0.14, t);
    f.Text(l - 0.24, 0.55, "h");
    f.Text(r + 0.02, 0.55, "t");
    if (overhang) f.Text(r + 0.02, t + 0.08, "a");
}

void DrawHsq(const Frame& f, Color c)
{
    f.Plate(0.05, 0.14, 0.95, 0.24, c);   // bottom plate
    f.Plate(0.28, 0.76, 0.72, 0.84, c);   // top flange
    f.Plate(0.3, 0.24, 0.36, 0.76, c);    // webs
    f.Plate(0.64, 0.24, 0.7, 0.76, c);
    f.Text(0.47, 0.98, "b1");
    f.Text(0.47, 0.1, "b2");
    f.Text(0.74, 0.9, "tf1");
    f.Text(0.8, 0.32, "tf2");
    f.Text(0.38, 0.55, "tw");
}

void DrawTube(const Frame& f, Color c)
{
    // The radius follows the width alone, so the tube stays round in a box that isn't square. 0.38
    // matches the d line, which runs from 0.12 to 0.88.
    const double r = 0.38 * f.w;
    f.s.SetFillSolid(true);
    f.s.SetFillColor(c);
    f.s.Circle(f.X(0.5), f.Y(0.5), r, ColorBlack);
    // The ring is a white disc laid over the coloured one, so the larger circle has to be drawn
    // first.
    f.s.SetFillColor(ColorWhite);
    f.s.Circle(f.X(0.5), f.Y(0.5), r * 0.82, ColorBlack);
    f.Dimension(0.12, 0.5, 0.88, 0.5);
    f.Text(0.47, 0.6, "d");
    f.Text(0.86, 0.85, "t");
}

} // namespace

bool DrawSectionSketch(DrawingSurface& surface, const std::string& name, double x, double y, double width,
                       double height)
{
    const SketchEntry* entry = nullptr;
    for (const SketchEntry& e : Sketches) {
        if (name == e.name) entry = &e;
    }
    // The lookup ends before the first call on the surface, so an unknown name leaves its settings
    // untouched as well.
    if (entry == nullptr) return false;
    const Frame f{surface, x, y, width, height};
    surface.SetDrawWidth(1);
    surface.SetForeColor(ColorBlack);
    surface.SetFont(FontSpec{"Arial", 6.0});
    surface.SetFillSolid(true);
    surface.SetFillColor(ColorWhite);
    // The ground covers the whole box and must come before the shape, which it would otherwise
    // hide.
    surface.Box(x, y - height, x + width, y, ColorBlack, false);
    // A new Shape needs a case here; without one only the white ground would appear and the
    // function would still return true.
    switch (entry->shape) {
    case Shape::I: DrawI(f, entry->color, 0.6, 0.6); break;
    case Shape::MonoI: DrawI(f, entry->color, 0.7, 0.45); break;
    case Shape::MonoIWideBottom: DrawI(f, entry->color, 0.45, 0.7); break;
    case Shape::Channel: DrawChannel(f, entry->color); break;
    case Shape::Hollow: DrawHollow(f, entry->color, 0.22, 0.34, false); break;
    case Shape::HollowTurned: DrawHollow(f, entry->color, 0.34, 0.22, false); break;
    case Shape::Box: DrawHollow(f, entry->color, 0.28, 0.3, true); break;
    case Shape::Hsq: DrawHsq(f, entry->color); break;
    case Shape::Tube: DrawTube(f, entry->color); break;
    }
    // Only solid filling is switched off at the end. Fill colour, line width, text colour and font
    // stay as the sketch set them.
    surface.SetFillSolid(false);
    return true;
}

std::string SectionSketchKey(int type, const SectionInputs& in)
{
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 15: case 16: case 21: case 24: case 25: case 27:
    case 31: case 41: {
        // Numbers below 10 get a leading zero to match the table: type 5 gives "pic05", type 15
        // gives "pic15".
        const std::string number = std::to_string(type);
        return "pic" + (type < 10 ? "0" + number : number);
    }
    // Any value other than 1 selects the turned section.
    case 7: return in.RhsUpright == 1 ? "pic07" : "pic07_90";
    case 9: return in.RhsUpright == 1 ? "pic09" : "pic09_90";
    // Equal widths count as a wide top flange and give "pic22".
    case 22: return in.MonoIWidth1 >= in.MonoIWidth2 ? "pic22" : "pic22a";
    case 23:
        // The overhang is tested first, so height and width decide only when it is exactly zero.
        // Then a height of 300 with a width of 200 gives "pic23a", and the reverse gives "pic23b".
        if (in.BoxFlangeOverhang != 0.0F) return "pic23";
        if (in.BoxHeight > in.BoxWidth) return "pic23a";
        if (in.BoxHeight < in.BoxWidth) return "pic23b";
        return "pic23c";
    case 101:
        if (in.UkBeamSeries == 1) return "picub";
        if (in.UkBeamSeries == 2) return "picuc";
        if (in.UkBeamSeries == 3) return "picubp";
        return "";
    case 102: return "picj";
    case 103:
        if (in.UkChannelSeries == 1) return "picpfc";
        if (in.UkChannelSeries == 2) return "picch";
        return "";
    default: return "";
    }
}

} // namespace zarvel
