// The section data blocks of every section family, printed through one column helper that keeps
// the column's running y and lays out each row: label, "=", value ending at the value edge, blank,
// unit. The values are those the last recalculation left in the current section.
#include "report/SectionDataBlocks.h"

#include <string>

namespace zarvel {
namespace {

// Offsets from the block's left edge: where the labels (and the heading) begin, where the equals
// sign stands, and the right edge of the values.
struct Anchors {
    float label;
    float equals;
    float edge;
};

enum class Mark { Bold, Underline };

// One column of a block. The first heading (or the first row, where a column has no heading) stands
// on y0; every later line one step below the previous one, except the first row under the first
// heading, which lies `firstGap` below it.
class Column {
public:
    Column(Report& report, float x0, float y0, float step, Anchors anchors, float firstGap)
        : report_(report), pen_(report.pen), x0_(x0), y_(y0), step_(step), firstGap_(firstGap), a_(anchors)
    {
    }

    // A heading in bold or underlined; an empty text prints nothing but keeps its line.
    void Heading(const char* text, Mark mark = Mark::Bold)
    {
        Advance(step_);
        afterHeading_ = !anyLine_;
        anyLine_ = true;
        if (text == nullptr || *text == '\0') return;
        if (mark == Mark::Bold) pen_.SetBold(true); else pen_.SetUnderline(true);
        pen_.PrintAt(x0_ + a_.label, y_, text);
        if (mark == Mark::Bold) pen_.SetBold(false); else pen_.SetUnderline(false);
    }
    // The line of a heading that this column does not print (the general profile's second column).
    void NoHeading() { Heading(nullptr); }

    // The y of the next row.
    float NextRow()
    {
        Advance(afterHeading_ ? firstGap_ : step_);
        afterHeading_ = false;
        anyLine_ = true;
        return y_;
    }
    // An empty line.
    void Blank() { NextRow(); }

    // label, equals text at its x, the value ending at the value edge, one blank and the unit.
    // equalsAt and edgeAt replace the column's anchors where a row departs from them.
    void Row(const char* label, const char* equals, const std::string& value, const char* unit,
             float equalsAt = -1.0F)
    {
        const float y = NextRow();
        pen_.PrintAt(x0_ + a_.label, y, label);
        pen_.PrintAt(x0_ + (equalsAt >= 0.0F ? equalsAt : a_.equals), y, equals);
        PrintValue(a_.edge, y, value, unit);
    }
    void Row(const char* label, const char* equals, double value, const char* pattern, const char* unit,
             float equalsAt = -1.0F)
    {
        Row(label, equals, report_.Number(value, pattern), unit, equalsAt);
    }

    // The value ending at x0 + edge on the line y, then one blank and the unit on the same line.
    void PrintValue(float edge, float y, const std::string& value, const char* unit)
    {
        pen_.PrintOn(x0_ + edge - pen_.TextWidth(value), y, value);
        pen_.PrintLine(std::string(" ") + unit);
    }

    float X(float offset) const { return x0_ + offset; }
    const Anchors& At() const { return a_; }
    ReportPen& Pen() { return pen_; }

private:
    void Advance(float by)
    {
        if (anyLine_) y_ -= by;
    }

    Report& report_;
    ReportPen& pen_;
    float x0_;
    float y_;
    float step_;
    float firstGap_;
    Anchors a_;
    bool anyLine_ = false;
    bool afterHeading_ = false;
};

std::string ClassText(int16_t sectionClass) { return std::to_string(sectionClass); }

// "Section class:" with the class right-aligned at the value edge, 2 mm further right in
// Norwegian; nothing (but the line) in any other language. The I sections and the general profile.
void ClassRowShiftedInNorwegian(Column& c, const Report& r, int16_t sectionClass)
{
    const float y = c.NextRow();
    if (!r.English() && !r.Norwegian()) return;
    c.Pen().PrintAt(c.X(c.At().label), y, r.Text("Section class:", "Tverrsnitts klasse:"));
    const std::string number = ClassText(sectionClass);
    const float edge = c.At().edge + (r.Norwegian() ? 2.0F : 0.0F);
    c.Pen().PrintAt(c.X(edge) - c.Pen().TextWidth(number), y, number);
}

// The class label and the class right-aligned at the value edge, without equals sign or unit.
void ClassRow(Column& c, const char* label, int16_t sectionClass)
{
    const float y = c.NextRow();
    if (*label != '\0') c.Pen().PrintAt(c.X(c.At().label), y, label);
    const std::string number = ClassText(sectionClass);
    c.Pen().PrintAt(c.X(c.At().edge) - c.Pen().TextWidth(number), y, number);
}

// Column 3 of the plate sections with unequal flanges (HSQ, unequal-flange box, mono-symmetric I):
// class, effective modulus (class 4 only) and moment resistance with the top and then the bottom
// flange in compression, then the shear resistance.
struct FlangeCaseTexts {
    const char* topHeading;
    const char* bottomHeading;
    const char* effectiveTop;     // the effective modulus to the top fibre
    const char* effectiveBottom;  // to the bottom fibre
};

void FlangeCaseColumn(Column& c, const CurrentSection& s, const FlangeCaseTexts& texts)
{
    struct Case {
        const char* heading;
        int16_t sectionClass;
        float weffTop, weffBottom, mcRd;
    };
    const Case cases[] = {
        {texts.topHeading, s.SectClassTopCompressed, s.SectWeffYtTopCompressed, s.SectWeffYbTopCompressed,
         s.SectMcRdTopCompressed},
        {texts.bottomHeading, s.SectClassBottomCompressed, s.SectWeffYtBottomCompressed,
         s.SectWeffYbBottomCompressed, s.SectMcRdBottomCompressed},
    };
    for (const Case& k : cases) {
        c.Heading(k.heading, Mark::Underline);
        ClassRow(c, "Cross Section Class:", k.sectionClass);
        if (k.sectionClass > 3) {
            // The smaller of the two moduli; equal moduli print the bottom-fibre one.
            const bool top = k.weffTop < k.weffBottom;
            c.Row(top ? texts.effectiveTop : texts.effectiveBottom, " = ", top ? k.weffTop : k.weffBottom,
                  "0.000E+0", "mm3", c.At().equals + 1.0F);
        }
        c.Row("My,Rd", " = ", k.mcRd, "0.0", "kNm");
    }
    c.Heading("Shear capacity:", Mark::Underline);
    c.Row("Vc,z,Rd", " = ", s.SectVRd, "0.0", "kN");
}

constexpr Anchors Col1{0, 8, 20};

// The torsion constant (printed "Ix"), the second moments and the warping constant.
void SecondMomentRows(Column& c, const CurrentSection& s)
{
    c.Row("Ix", "=", s.SectIt, "0.000E+0", "mm4");
    c.Row("Iy", "=", s.SectIy, "0.000E+0", "mm4");
    c.Row("Iz", "=", s.SectIz, "0.000E+0", "mm4");
    c.Row("Iw", "=", s.SectIw, "0.000E+0", "mm6");
}

// Column 3 of the I sections and the general profile: class, moment and shear resistance.
void CapacityColumn(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;
    Column c3(r, x0, y0, step, {85, 97, 110}, step);
    c3.Heading(r.Text("Capacity:", "Kapasiteter:"));
    ClassRowShiftedInNorwegian(c3, r, s.SectClass);
    c3.Row("My,Rd", " = ", s.SectMcRd, "0.0", "kNm");
    c3.Row("Vc,z,Rd", " = ", s.SectVRd, "0.0", "kN");
}

} // namespace

void PrintSectionDataI(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;
    const int16_t type = s.SectionType;

    Column c1(r, x0, y0, step, Col1, step + 1);
    c1.Heading(r.Text("Dimensions and weight:", "Dimensjoner og vekt:"));
    c1.Row("h", "=", s.SectH, "#0", "mm");
    c1.Row("b", "=", s.SectB, "#0", "mm");
    c1.Row("tw", "=", s.SectTw, "#0.0", "mm");
    c1.Row("tf", "=", s.SectTf, "#0.0", "mm");
    if ((type >= 1 && type <= 4) || type == 15) c1.Row("r", "=", s.SectR, "#0", "mm");
    c1.Row("g", "=", s.SectMass, "#0.0", "kg/m");

    Column c2(r, x0, y0, step, {40, 50, 67}, step + 1);
    c2.Heading(r.Text("Section property:", "Tverrsnittsdata:"));
    c2.Row("A", "=", s.SectArea, "#0", "  mm2");  // three blanks between value and unit
    SecondMomentRows(c2, s);
    c2.Row("Wel,y", "=", s.SectWelY, "0.000E+0", "mm3");
    c2.Row("Weff,y", "=", s.SectWeffY, "0.000E+0", "mm3");
    c2.Row("Wpl,y", "=", s.SectWplY, "0.000E+0", "mm3");

    CapacityColumn(r, x0, y0, step);
}

void PrintSectionDataHollow(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;
    const bool box = s.SectionType == 23;
    const float weld = r.model.sectionInputs.BoxFlangeOverhang;

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Dimensions and weight:", "Dimensjoner og vekt:"));
    c1.Row("h", "=", s.SectH, "#0", "mm");
    c1.Row("b", "=", s.SectB, "#0", "mm");
    if (box) {
        c1.Row("tw", " = ", s.SectTw, "#0.0", "mm");
        c1.Row("tf", " = ", s.SectTf, "#0.0", "mm");
        if (weld != 0.0F) c1.Row("a", " = ", weld, "#0.0", "mm");
    } else {
        c1.Row("t", " = ", s.SectTw, "#0.0", "mm");
        c1.Row("r", " = ", s.SectR, "#0.0", "mm");
    }
    c1.Row("g", " = ", s.SectMass, "#0.0", "kg/m");
    c1.Row("S", " = ", s.SectSurface, "#0.000", "m2/m");

    Column c2(r, x0, y0, step, {40, 50, 67}, step + 1);
    c2.Heading(r.Text("Section property:", "Tverrsnittsdata:"));
    c2.Row("A", "=", s.SectArea, "#0", "mm2");
    SecondMomentRows(c2, s);
    c2.Row("Wel,y", "=", s.SectWelY, "0.000E+0", "mm3");
    if (s.SectClass > 3) c2.Row("Weff,y", " = ", s.SectWeffY, "0.000E+0", "mm3");
    c2.Row("Wpl,y", " = ", s.SectWplY, "0.000E+0", "mm3");

    Column c3(r, x0, y0, step, {85, 97, 110}, step);
    c3.Heading(r.Text("Capacity:", "Kapasiteter:"));
    {
        // The class directly behind its label, then " My".
        const float y = c3.NextRow();
        ReportPen& pen = c3.Pen();
        pen.PrintOn(c3.X(85), y, r.Text("Section class:", "Tverrsnitts klasse:"));
        pen.PrintLine(ClassText(s.SectClass) + " My");
    }
    c3.Row("My,Rd", " = ", s.SectMcRd, "0.0", "kNm");
    c3.Row("Vc,z,Rd", "=", s.SectVRd, "0.0", "kN");
}

void PrintSectionDataChannel(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;
    const int16_t type = s.SectionType;
    const bool parallelFlanges = type == 5 || (type == 103 && r.model.sectionInputs.UkChannelSeries == 1);

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Dimensions and weight:", "Dimensjoner og vekt:"));
    c1.Row("h", "=", s.SectH, "#0", "mm");
    c1.Row("b", "=", s.SectB, "#0", "mm");
    c1.Row("tw", "=", s.SectTw, "#0.0", "mm");
    c1.Row("tf", "=", s.SectTf, "#0.0", "mm");
    if (parallelFlanges) {
        c1.Row("r", " = ", s.SectR, "#0.0", "mm");
    } else {
        c1.Row("r1", " = ", s.SectR, "#0.0", "mm");
        c1.Row("r2", " = ", s.SectToeRadius, "#0.0", "mm");
    }
    c1.Row("et", "=", s.SectChannelDist1, "#0.0", "mm");
    c1.Row("es", "=", s.SectChannelDist2, "#0.0", "mm");
    c1.Row("g", "=", s.SectMass, "#0.0", "kg/m");
    c1.Row("S", "=", s.SectSurface, "#0.000", "m2/m");

    Column c2(r, x0, y0, step, {40, 50, 70}, step + 1);
    c2.Heading(r.Text("Section property:", "Tverrsnittsdata:"));
    c2.Row("A", "=", s.SectArea, "#0", "mm2");
    SecondMomentRows(c2, s);
    c2.Row("Wel,y", "=", s.SectWelY, "0.000E+0", "mm3");
    // The effective modulus of a class 4 channel in place of the plastic one. A lower class never
    // shows it: the tabulated Wel,y and the Iy / (h / 2) of the effective-section formula differ in
    // the last digits, which would otherwise put an effective modulus in place of Wpl,y of a class 1
    // channel whose resistance uses Wpl,y.
    if (s.SectClass > 3 && s.SectWeffY < s.SectWelY) {
        c2.Row("Weff,y", " = ", s.SectWeffY, "0.000E+0", "mm3");
    } else {
        c2.Row("Wpl,y", " = ", s.SectWplY, "0.000E+0", "mm3");
    }

    Column c3(r, x0, y0, step, {85, 97, 110}, step);
    c3.Heading(r.Text("Capacity:", "Kapasiteter:"));
    {
        const float y = c3.NextRow();
        if (r.English() || r.Norwegian()) c3.Pen().PrintAt(c3.X(85), y, r.Text("Section class:", "Tverrsnitts klasse:"));
        c3.PrintValue(110, y, ClassText(s.SectClass), "My");
    }
    c3.Row("My,Rd", " = ", s.SectMcRd, "0.0", "kNm");
    c3.Row("Vc,z,Rd", "=", s.SectVRd, "0.0", "kN");
}

void PrintSectionDataHsq(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;
    const SectionInputs& in = r.model.sectionInputs;
    const bool symmetric = s.SectionType == 24;

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Dimensions:", "Dimensjoner:"));
    c1.Row("h", "=", static_cast<double>(s.SectH) - s.SectTf2, "#0", "mm");
    c1.Row("b1", " = ", symmetric ? in.HsqSymWidth1 : in.HsqUnsymWidth1, "#0", "mm");
    c1.Row("b2", " = ", symmetric ? in.HsqSymWidth2 : in.HsqUnsymWidth2, "#0", "mm");
    c1.Row("tw", "=", s.SectTw, "#0.0", "mm");
    c1.Row("tf1", "=", s.SectTf1, "#0.0", "mm");
    c1.Row("tf2", "=", s.SectTf2, "#0.0", "mm");
    c1.Row("ez-el", " = ", s.SectZc, "#0.0", "mm");
    c1.Row("ez-pl", " = ", s.SectZpl, "#0.0", "mm");

    // The flange load that the moment resistance took into account, under columns 2 and 3.
    if (in.FlangeLoadingIgnored == 0 && in.CheckedSpanUniformLoad != 0.0F && (r.English() || r.Norwegian())) {
        const double load = symmetric ? static_cast<double>(in.HsqFlangeLoadPercent) * in.CheckedSpanUniformLoad / 100.0
                                      : static_cast<double>(in.CheckedSpanUniformLoad);
        const std::string note = std::string(r.Text("Note: My,Rd takes into account flange loading of ",
                                                    "Nb: My,Rd tar hensyn til følgende flenslast  ")) +
                                 r.Number(load, "0.0") +
                                 r.Text(" kN/m flange (incl. loadf)", " kN/m flens (inkl. lastf)");
        r.pen.PrintAt(x0 + 40, y0 - 9.5F * step, note);
    }

    Column c2(r, x0, y0, step, {40, 50, 70}, step);
    c2.Heading(r.Text("Weight and Section property:", "Vekt og Tverrsnittsdata:"));
    c2.Row("g", "=", s.SectMass, "#0.0", "kg/m");
    c2.Row("S", "=", s.SectSurface, "#0.000", "m2/m");
    c2.Row("A", "=", s.SectArea, "#0", "mm2");
    c2.Row("Iy", "=", s.SectIy, "0.000E+0", "mm4");
    c2.Row("Wel,yt", "=", s.SectWelTop, "0.000E+0", "mm3");
    c2.Row("Wel,yb", "=", s.SectWelBottom, "0.000E+0", "mm3");
    c2.Row("Wpl,y", " = ", s.SectWplY, "0.000E+0", "mm3", 51);

    Column c3(r, x0, y0, step, {85, 99, 117}, step);
    FlangeCaseColumn(c3, s,
                     {r.Text("Top flange in compression:", "Topflens i trykk:"),
                      r.Text("Bottom flange in compression:", "Bunnflens i trykk:"), "Weff,yt", "Weff,yb"});
}

void PrintSectionDataP27(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Dimensions:", "Dimensjoner:"));
    c1.Row("h", " = ", s.SectH, "#0", "mm");
    c1.Row("b1", " = ", s.SectB1, "#0", "mm");
    c1.Row("b2", " = ", s.SectB2, "#0", "mm");
    c1.Row("c", " = ", s.SectFlangeC, "#0", "mm");
    c1.Row("tw", " = ", s.SectTw, "#0.0", "mm");
    c1.Row("tf1", " = ", s.SectTf1, "#0.0", "mm");
    c1.Row("tf2", " = ", s.SectTf2, "#0.0", "mm");
    c1.Row("ez-el", " = ", s.SectZc, "#0.0", "mm");
    c1.Row("ez-pl", " = ", s.SectZpl, "#0.0", "mm");

    Column c2(r, x0, y0, step, {40, 50, 70}, step);
    c2.Heading("Weight and Section property:", Mark::Underline);
    c2.Row("g", " = ", s.SectMass, "#0.0", "kg/m");
    c2.Row("S", " = ", s.SectSurface, "#0.000", "m2/m");
    c2.Row("A", " = ", s.SectArea, "#0", "mm2");
    c2.Row("Iy", " = ", s.SectIy, "0.000E+0", "mm4");
    c2.Row("Wel,yt", " = ", s.SectWelTop, "0.000E+0", "mm3");
    c2.Row("Wel,yb", " = ", s.SectWelBottom, "0.000E+0", "mm3");
    c2.Row("Wpl,y", " = ", s.SectWplY, "0.000E+0", "mm3");

    Column c3(r, x0, y0, step, {85, 99, 117}, step);
    FlangeCaseColumn(c3, s, {"Topflange in compression:", "Bottom flange in compression:", "Wyeffyt", "Wyeffyb"});
}

void PrintSectionDataGeneral(Report& r, float x0, float y0, float step)
{
    const SectionInputs& in = r.model.sectionInputs;

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Section property:", "Tverrsnittsdata:"));
    c1.Blank();
    c1.Row("Ax", "=", in.GeneralArea, "#0", "mm2");
    c1.Row("Az", "=", in.GeneralShearAreaZ, "#0", "mm2");
    c1.Row("Ay", "=", in.GeneralShearAreaY, "#0", "mm2");

    Column c2(r, x0, y0, step, {40, 50, 67}, step);
    c2.NoHeading();
    c2.Row("Iy", "=", in.GeneralIy, "0.000E+0", "mm4");
    c2.Row("Iz", "=", in.GeneralIz, "0.000E+0", "mm4");
    c2.Row("Ix", "=", in.GeneralIt, "0.000E+0", "mm4");
    c2.Row("Iw", "=", in.GeneralIw, "0.000E+0", "mm6");
    c2.Row("Wel,y", "=", in.GeneralWelY, "0.000E+0", "mm3");
    c2.Row("Wpl,y", "=", in.GeneralWplY, "0.000E+0", "mm3");

    CapacityColumn(r, x0, y0, step);
}

void PrintSectionDataAsymI(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;
    const SectionInputs& in = r.model.sectionInputs;

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Dimensions and weight:", "Dimensjoner og vekt:"));
    c1.Row("h", "=", s.SectH, "#0", "mm");
    c1.Row("b1", "=", in.MonoIWidth1, "#0", "mm");
    c1.Row("b2", "=", in.MonoIWidth2, "#0", "mm");
    c1.Row("tw", "=", s.SectTw, "#0.0", "mm");
    c1.Row("tf1", "=", s.SectTf1, "#0.0", "mm");
    c1.Row("tf2", "=", s.SectTf2, "#0.0", "mm");
    c1.Row("ez", "=", s.SectZc, "#0.0", "mm");
    c1.Row("ez-pl", "=", s.SectZpl, "#0.0", "mm");
    c1.Row("zs", "=", s.SectZs, "#0.0", "mm ");
    c1.Row("g", "=", s.SectMass, "#0.0", "kg/m");
    c1.Row("S", "=", s.SectSurface, "#0.000", "m2/m");

    Column c2(r, x0, y0, step, {36, 46, 66}, step);
    c2.Heading(r.Text("Section property:", "Tverrsnitts data:"));
    c2.Row("A", "=", s.SectArea, "#0", "mm2");
    SecondMomentRows(c2, s);
    c2.Row("Wel,yt", "=", s.SectWelTop, "0.000E+0", "mm3");
    c2.Row("Wel,yb", "=", s.SectWelBottom, "0.000E+0", "mm3");
    c2.Row("Wpl,y", " = ", s.SectWplY, "0.000E+0", "mm3", 47);

    Column c3(r, x0, y0, step, {81, 95, 113}, step);
    FlangeCaseColumn(c3, s, {"Topflange in compression:", "Bottom flange in compression:", "Wyeffyt", "Wyeffyb"});
}

void PrintSectionDataTube(Report& r, float x0, float y0, float step)
{
    const CurrentSection& s = r.model.currentSection;

    Column c1(r, x0, y0, step, Col1, step);
    c1.Heading(r.Text("Dimensions and weight:", "Dimensjoner og vekt:"));
    c1.Row("d", "=", s.SectWebC, "#0.0", "mm");
    c1.Row("t", "=", s.SectTw, "#0.0", "mm");
    c1.Row("g", "=", s.SectMass, "#0.0", "kg/m");
    c1.Row("S", "=", s.SectSurface, "#0.000", "m2/m");

    Column c2(r, x0, y0, step, {40, 50, 67}, step);
    c2.Heading(r.Text("Section property:", "Tverrsnittsdata:"));
    c2.Row("A", "=", s.SectArea, "#0", "mm2");
    c2.Row("Ix", "=", s.SectIt, "0.000E+0", "mm4");
    c2.Row("Iy", "=", s.SectIy, "0.000E+0", "mm4");
    c2.Row("Wel,y", "=", s.SectWelY, "0.000E+0", "mm3");
    c2.Row("Wply", "=", s.SectWplY, "0.000E+0", "mm3");

    Column c3(r, x0, y0, step, {85, 97, 110}, step);
    c3.Heading(r.Text("Capacity:", "Kapasiteter:"));
    ClassRow(c3, r.Text("Section class:", "Tverrsnitts klasse:"), s.SectClass);
    c3.Row("My,Rd", " = ", s.SectMcRd, "0.0", "kNm");
    c3.Row("Vc,z,Rd", " = ", s.SectVRd, "0.0", "kN");
}

void PrintSectionData(Report& r, float x0, float y0, float step)
{
    // Without a computed section the record holds no properties of the current inputs.
    if (!r.model.currentSection.SectionValid) return;
    switch (r.model.currentSection.SectionType) {
    case 1: case 2: case 3: case 4: case 15: case 21: case 101: case 102:
        PrintSectionDataI(r, x0, y0, step);
        break;
    case 6: case 7: case 8: case 9: case 23: PrintSectionDataHollow(r, x0, y0, step); break;
    case 5: case 16: case 103: PrintSectionDataChannel(r, x0, y0, step); break;
    case 24: case 25: PrintSectionDataHsq(r, x0, y0, step); break;
    case 27: PrintSectionDataP27(r, x0, y0, step); break;
    case 41: PrintSectionDataGeneral(r, x0, y0, step); break;
    case 22: PrintSectionDataAsymI(r, x0, y0, step); break;
    case 31: PrintSectionDataTube(r, x0, y0, step); break;
    default: break;
    }
}

} // namespace zarvel
