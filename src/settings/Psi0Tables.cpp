// The rows of the six psi0 category tables and the layout of the psi0 window family.
#include "settings/Psi0Tables.h"

#include <algorithm>
#include <array>

namespace zarvel {

namespace {

using K = ControlKind;

// Design sizes, twips: category labels 300 high (F, with its longer text, 345), value labels 855
// by 300, OK 855 (Denmark's 735) by 495.
constexpr double RowHeight = 300;
constexpr double RowFHeight = 345;
// Design height of Denmark's two labels that name load category E, Lbl_h1 and Lbl_w1.
constexpr double TwoLineRowHeight = 420;
constexpr double ValueWidth = 855;
constexpr double OkHeight = 495;
// Measured from the bottom of the category label above, after any growth. Row A carries it too,
// but the layout ignores the gap of the first row.
constexpr double RowGap = 100;
constexpr double WideRowGap = 200;

// Categories A to G, the same in every table but for their psi0 and Norway's Norwegian texts.
struct Category {
    // Also the stem from which the value label's name is made.
    const char* label;
    const char* english;
    const char* norwegian;
    double height;
};
// The order counts: CategoryRows pairs entry i with psi0 value i. Letters outside ASCII are
// written as UTF-8 bytes in hex escapes; a hex digit directly after such an escape would be read
// as part of it, so check the next letter when changing a text.
constexpr Category Categories[] = {
    {"Lbl_a", "A : Domestic, residential areas", "A : Boliger", RowHeight},
    {"Lbl_b", "B : Office areas", "B : Kontorer", RowHeight},
    {"Lbl_c", "C : Congregation areas", "C : Forsamlingslokaler", RowHeight},
    {"Lbl_d", "D : Shopping areas", "D : Butikker", RowHeight},
    {"Lbl_e", "E : Storage areas", "E : Lager", RowHeight},
    {"Lbl_f", "F : Traffic areas, vechicle weight < 30kN", "F : Trafikk arealer, kj\xC3\xB8ret\xC3\xB8yvekt < 30kN",
     RowFHeight},
    {"Lbl_g", "G : Traffic areas, vechicle weight > 30kN", "G :  Trafikk arealer, kj\xC3\xB8ret\xC3\xB8yvekt > 30kN",
     RowHeight},
};

// "Lbl_a" gives "Lbl_a_psi0".
std::string ValueLabel(const char* label) { return std::string(label) + "_psi0"; }

// Rows A to G with their psi0 texts; Norwegian texts only where the table has them.
std::vector<Psi0Row> CategoryRows(const std::array<const char*, 7>& values, bool norwegian)
{
    std::vector<Psi0Row> rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Category& c = Categories[i];
        // The value label stays nullptr, so ValueLabelOf derives its name. A null Norwegian text
        // makes the row show English under every language code.
        rows.push_back({c.label, nullptr, {c.english, norwegian ? c.norwegian : nullptr}, values[i], c.height, RowGap});
    }
    return rows;
}

// Takes the first list by value and appends to that copy, which puts the roof and wind rows after
// G. The order of the result is the order from top to bottom in the window.
std::vector<Psi0Row> Rows(std::vector<Psi0Row> rows, const std::vector<Psi0Row>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// One value for each of A to G by position; only the fifth, storage areas, differs with 1.0.
constexpr std::array<const char*, 7> Psi0Seven{"psi0 = 0.7", "psi0 = 0.7", "psi0 = 0.7", "psi0 = 0.7",
                                               "psi0 = 1.0", "psi0 = 0.7", "psi0 = 0.7"};
constexpr std::array<const char*, 7> DenmarkCategoryValues{"psi0 = 0.5", "psi0 = 0.6", "psi0 = 0.6", "psi0 = 0.6",
                                                           "psi0 = 0.8", "psi0 = 0.6", "psi0 = 0.6"};
constexpr const char* SnowAbove1000 = "H, Roof : Snow , altitude H > 1000 m a.s.l";
constexpr const char* SnowUpTo1000 = "H, Roof : Snow, altitude H =< 1000 m a.s.l";
const TwoLanguageText EnglishCaption{"Imposed loads in buildings category,  psi0 values", nullptr};

// The tables of the recommended values, Finland and the United Kingdom share the layout of ten rows:
// window 0.4 x 0.54 of the main window, picture box 0.9 of the frame's height from 0.07 of it.
Psi0Table TenRows(const char* window, const char* code, const char* title, std::vector<Psi0Row> rows)
{
    // The initialisers go by position: OK width, window width and height, then picture box height
    // before its top. They are all doubles, so two swapped numbers would still compile and only
    // show as a wrong layout.
    return {window, code, {title, nullptr}, EnglishCaption, "Cmd_ok", 855, 0.4, 0.54, 0.9, 0.07, std::move(rows)};
}

// Builds the whole list once for Psi0Tables. Each annex code may occur only once, because the
// lookup stops at the first match.
std::vector<Psi0Table> MakeTables()
{
    std::vector<Psi0Table> tables;
    tables.push_back(TenRows("frm_Z_build_cat_ec", "Euc", "Recommended values of psi0 factors , Eurocode",
                             Rows(CategoryRows(Psi0Seven, false),
                                  {{"Lbl_h1", nullptr, {SnowAbove1000, nullptr}, "psi0 = 0.7", RowHeight, RowGap},
                                   {"Lbl_h2", nullptr, {SnowUpTo1000, nullptr}, "psi0 = 0.5", RowHeight, RowGap},
                                   {"Lbl_w", nullptr, {"Wind loads", nullptr}, "psi0 = 0.6", RowHeight, RowGap}})));
    // Norway is the one table with Norwegian texts, for its rows, title and frame caption alike.
    // With a single snow row it has nine rows, and its window is slightly lower than that of the
    // ten-row tables.
    tables.push_back({"frm_Z_build_cat_no",
                      "Nor",
                      {"Recommended values of psi0 factors, Norway", "Anbefalte verdier for psi0 faktorer, Norge"},
                      {"Imposed loads in buildings category,  psi0 values",
                       "Nyttelastkategorier for bygninger,  psi0 verdier"},
                      "Cmd_ok",
                      855,
                      0.4,
                      0.52,
                      0.9,
                      0.07,
                      Rows(CategoryRows(Psi0Seven, true),
                           {{"Lbl_h1", nullptr, {"H, Roof : Snow ", "H, Tak : Sn\xC3\xB8 "}, "psi0 = 0.7", RowHeight, RowGap},
                            {"Lbl_w", nullptr, {"Wind load", "Vind laster"}, "psi0 = 0.6", RowHeight, RowGap}})});
    // The same nine rows, psi0 values and fractions as Norway, but with one set of texts.
    tables.push_back({"frm_Z_build_cat_sw", "Swe", {"Recommended values of psi0 factors, Sweden", nullptr},
                      EnglishCaption, "Cmd_ok", 855, 0.4, 0.52, 0.9, 0.07,
                      Rows(CategoryRows(Psi0Seven, false),
                           {{"Lbl_h1", nullptr, {"H, Roof : Snow ", nullptr}, "psi0 = 0.7", RowHeight, RowGap},
                            {"Lbl_w", nullptr, {"Wind loads", nullptr}, "psi0 = 0.6", RowHeight, RowGap}})});
    // Denmark: twelve rows, three for snow and two for wind, in a window 0.5 x 0.7 of the main
    // window; 200 twips above the first snow row and above the last wind row.
    tables.push_back(
        {"frm_Z_build_cat_den", "Den", {"Recommended values of psi0 factors, Denmark ", nullptr}, EnglishCaption,
         "Comd_ok", 735, 0.5, 0.7, 0.92, 0.05,
         Rows(CategoryRows(DenmarkCategoryValues, false),
              {{"Lbl_h1", nullptr, {"H, Roof : Snow , for combination with loads category E", nullptr}, "psi0 = 0.6",
                TwoLineRowHeight, WideRowGap},
               {"Lbl_h2", nullptr, {"H, Roof : Snow , for combination with wind", nullptr}, "psi0 = 0.0", RowHeight,
                RowGap},
               {"Lbl_h3", nullptr, {"H, Roof : Snow, otherwise", nullptr}, "psi0 = 0.3", RowHeight, RowGap},
               {"Lbl_w1", nullptr, {"Wind loads: for combination with loads category E", nullptr}, "psi0 = 0.6",
                TwoLineRowHeight, RowGap},
               {"lbl_w2", "Lbl_w2_psi0", {"Wind loads: Otherwise", nullptr}, "psi0 = 0.3", RowHeight, WideRowGap}})});
    tables.push_back(TenRows(
        "frm_Z_build_cat_fin", "Fin", "Recommended values of psi0 factors, Finland",
        Rows(CategoryRows(Psi0Seven, false),
             {{"Lbl_h1", nullptr, {"H, Roof : Snow (see EN 1991-1-3)", nullptr}, "psi0 = 0.7", RowHeight, RowGap},
              {"Lbl_h2", nullptr, {"H, Roof : Ice loads", nullptr}, "psi0 = 0.7", RowHeight, RowGap},
              {"Lbl_w", nullptr, {"Wind loads", nullptr}, "psi0 = 0.6", RowHeight, RowGap}})));
    // Of the psi0 values only wind differs from the recommended table, 0.5 instead of 0.6.
    tables.push_back(TenRows("frm_Z_build_cat_uk", "Uk ", "Recommended values of psi0 factors, UK",
                             Rows(CategoryRows(Psi0Seven, false),
                                  {{"Lbl_h1", nullptr, {SnowAbove1000, nullptr}, "psi0 = 0.7", RowHeight, RowGap},
                                   {"Lbl_h2", nullptr, {SnowUpTo1000, nullptr}, "psi0 = 0.5", RowHeight, RowGap},
                                   {"Lbl_w", nullptr, {"Wind loads", nullptr}, "psi0 = 0.5", RowHeight, RowGap}})));
    return tables;
}

// An explicit name wins over the derived one. Denmark's last row needs this: its category label is
// "lbl_w2" with a small l, from which "lbl_w2_psi0" would be derived, while its value label is
// "Lbl_w2_psi0".
std::string ValueLabelOf(const Psi0Row& row)
{
    return row.valueLabel != nullptr ? row.valueLabel : ValueLabel(row.categoryLabel);
}

} // namespace

const std::vector<Psi0Table>& Psi0Tables()
{
    // Built on the first call and never changed afterwards, so references and pointers into it,
    // such as those from Psi0TableOf, stay valid until the program ends.
    static const std::vector<Psi0Table> tables = MakeTables();
    return tables;
}

const Psi0Table* Psi0TableOf(const std::string& annexCode)
{
    const auto& tables = Psi0Tables();
    const auto it = std::find_if(tables.begin(), tables.end(), [&](const Psi0Table& t) { return annexCode == t.annexCode; });
    return it == tables.end() ? nullptr : &*it;
}

// The value labels are left out because their texts do not depend on the language;
// LayoutPsi0Window sets them when it adds the controls.
std::vector<std::pair<std::string, std::string>> Psi0WindowTexts(const Psi0Table& table,
                                                                  const std::string& languageCode)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Psi0Row& row : table.rows) texts.emplace_back(row.categoryLabel, row.category.In(languageCode));
    texts.emplace_back(table.window, table.title.In(languageCode));
    texts.emplace_back("Fra_build_cat", table.frameCaption.In(languageCode));
    return texts;
}

Psi0WindowLayout LayoutPsi0Window(const Psi0Table& table, const std::string& languageCode, double mainOuterWidth,
                                  double mainOuterHeight, const ControlLayout::MinimumHeight& textHeight,
                                  const WrappedTextHeight& wrappedHeight)
{
    // All controls are added before any rectangle is taken from the layout, because the references
    // to the frame, the picture box and the previous row stay in use while the rest is placed.
    ControlLayout L;
    DesignAdder add(L);
    add("Fra_build_cat", "", K::Frame, {}, table.frameCaption.In(languageCode));
    add("Pic_build_cat", "Fra_build_cat", K::Panel, {});
    for (const Psi0Row& row : table.rows) {
        add(row.categoryLabel, "Pic_build_cat", K::Label, {0, 0, 0, row.labelHeight}, row.category.In(languageCode));
        add(ValueLabelOf(row), "Pic_build_cat", K::Label, {0, 0, ValueWidth, RowHeight}, row.value);
    }
    add(table.okButton, "", K::Button, {0, 0, table.okWidth, OkHeight}, "OK");
    // Must come before the rows are placed, since the growth and minimum heights asked for there
    // follow this rule.
    L.SetMinimumTextHeight(textHeight);

    // 1. The window, 2. the frame, 3. the picture box: fractions of the main window and of each other.
    Psi0WindowLayout result;
    // For a ten-row table and a main window 20000 by 15000 twips the window becomes 8000 by 8100,
    // the frame 7360 by 6318 and the picture box 6624 by 5686.2.
    result.width = table.widthOfMain * mainOuterWidth;
    result.height = table.heightOfMain * mainOuterHeight;
    TwipsRect& frame = L["Fra_build_cat"];
    frame = {0.02 * result.width, 0.03 * result.height, 0.92 * result.width, 0.78 * result.height};
    TwipsRect& picture = L["Pic_build_cat"];
    picture = {0.05 * frame.width, table.pictureTopOfFrame * frame.height, 0.9 * frame.width,
               table.pictureHeightOfFrame * frame.height};

    // 4. and 5. The rows, each below the previous category label.
    const double categoryLeft = 0.02 * frame.width;
    // The label's width is a share of the picture box, while its left edge and the value column
    // are shares of the frame. All three are positions inside the picture box, so changing one
    // fraction can make the columns overlap.
    const double categoryWidth = 0.7 * picture.width;
    const double valueLeft = 0.7 * frame.width;
    double top = 0.05 * frame.height;
    // Lowest point that any text reaches, inside the picture box. It follows the texts and not the
    // label boxes, so a label whose empty lower part passes the edge does not enlarge the window.
    double textBottom = 0;
    const TwipsRect* previous = nullptr;
    for (const Psi0Row& row : table.rows) {
        // The previous label has already grown here, so a label with more lines pushes down all
        // rows below it. With a frame height of 6318 and no growth, row A starts at 315.9, B at
        // 715.9, F at 2315.9 and G at 2760.9, as F is 345 high.
        if (previous != nullptr) top = previous->Bottom() + row.gapAbove;
        TwipsRect& category = L[row.categoryLabel];
        // Sets the design height again, so the growth steps have to come after this assignment.
        category = {categoryLeft, top, categoryWidth, row.labelHeight};
        L.GrowToTextHeight(row.categoryLabel);
        double text = L.MinimumTextHeight(L.Entry(row.categoryLabel));
        // The function is optional and empty by default; calling an empty one would throw. Without
        // it, only the text-height rule can make a label grow.
        if (wrappedHeight) {
            text = std::max(text, wrappedHeight(L.Entry(row.categoryLabel), L.Entry(row.categoryLabel).text, categoryWidth));
            // Taking the larger height means a short text never shrinks the label below its design
            // height.
            category.height = std::max(category.height, text);
        }
        TwipsRect& value = L[ValueLabelOf(row)];
        value.left = valueLeft;
        // Aligned with the top of the category label, so the value stays beside the first line
        // when the category text wraps. Width and design height were set when the control was
        // added.
        value.top = top;
        L.GrowToTextHeight(ValueLabelOf(row));
        // A running maximum over all rows and both columns. Growth of a value label counts here
        // but does not move the next row, which follows the category label only.
        textBottom = std::max({textBottom, top + text, top + L.MinimumTextHeight(L.Entry(ValueLabelOf(row)))});
        previous = &category;
    }
    // Where a grown row's text would end below the picture box, the box and what holds it grow.
    if (textBottom > picture.height) {
        // The same amount goes to the picture box, the frame and the window, which keeps the
        // margins between them. If the texts end at 5800 in a box 5686.2 high, each grows by 113.8
        // plus FrameLineRoom.
        const double grow = textBottom - picture.height + FrameLineRoom;
        picture.height += grow;
        frame.height += grow;
        result.height += grow;
    }

    // 6. OK below the frame.
    TwipsRect& ok = L[table.okButton];
    // Placed after the growth step, so that OK follows the final bottom of the frame.
    ok.top = frame.Bottom() + 100;
    ok.left = 0.4 * frame.width;
    // Keeps 100 twips free below OK when the window's own fraction is too low. In the 8100 high
    // window without growth, the frame ends at 6561 and OK at 7156, so the height stays 8100.
    result.height = std::max(result.height, ok.Bottom() + 100);
    // Moved last, because the references used above point into this layout.
    result.layout = std::move(L);
    return result;
}

// The control name is ignored, as every control shares one font. Only name and size are set; the
// other properties keep the defaults of FontSpec.
FontSpec Psi0WindowFont(const std::string&)
{
    FontSpec font;
    font.name = "Arial";
    font.size = 9.0;
    return font;
}

} // namespace zarvel
