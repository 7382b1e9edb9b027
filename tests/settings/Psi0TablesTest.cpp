// Tests of the psi0 category tables: every row against the designed tables in both languages, each
// value against the psi0 that the analysis takes when it is chosen in the settings window, and the
// layout of the family at the start-up main window and at others.
#include "settings/Psi0Tables.h"

#include "analysis/LoadFactors.h"
#include "model/Model.h"
#include "settings/SetupTexts.h"
#include "settings/SetupWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace zarvel {
namespace {

// ---- Texts ----

struct DesignedRow {
    // The control names of the category text and of its psi0 text. They are looked up exactly,
    // including case: Denmark's last row pairs "lbl_w2" with "Lbl_w2_psi0".
    const char* label;
    const char* valueLabel;
    const char* english;
    const char* norwegian;  // nullptr: English only
    // The whole text as displayed, prefix included, not just the number.
    const char* value;
};
struct DesignedTable {
    const char* window;
    // Three characters, compared exactly; the UK code ends with a blank.
    const char* code;
    const char* title;
    // Null where the window has no Norwegian version. The test takes this as the sign that the
    // whole window stays English, whatever the user's language is.
    const char* titleNorwegian;
    // In order from top to bottom, because the texts are compared by position.
    std::vector<DesignedRow> rows;
};

// The rows A to G below are shared by the Euc, Swe, Fin and Uk tables. Norway needs its own rows
// for the Norwegian texts and Denmark for its different values, so a change here leaves those two
// as they are.
const DesignedRow A7{"Lbl_a", "Lbl_a_psi0", "A : Domestic, residential areas", nullptr, "psi0 = 0.7"};
const DesignedRow B7{"Lbl_b", "Lbl_b_psi0", "B : Office areas", nullptr, "psi0 = 0.7"};
const DesignedRow C7{"Lbl_c", "Lbl_c_psi0", "C : Congregation areas", nullptr, "psi0 = 0.7"};
const DesignedRow D7{"Lbl_d", "Lbl_d_psi0", "D : Shopping areas", nullptr, "psi0 = 0.7"};
const DesignedRow E10{"Lbl_e", "Lbl_e_psi0", "E : Storage areas", nullptr, "psi0 = 1.0"};
const DesignedRow F7{"Lbl_f", "Lbl_f_psi0", "F : Traffic areas, vechicle weight < 30kN", nullptr, "psi0 = 0.7"};
const DesignedRow G7{"Lbl_g", "Lbl_g_psi0", "G : Traffic areas, vechicle weight > 30kN", nullptr, "psi0 = 0.7"};

// The expected content, written out independently of the tables under test. The tests find the
// matching table by its code, so the order of the windows here does not matter, while the order of
// the rows does.
const std::vector<DesignedTable> DesignedTables = {
    {"frm_Z_build_cat_ec", "Euc", "Recommended values of psi0 factors , Eurocode", nullptr,
     {A7, B7, C7, D7, E10, F7, G7,
      {"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , altitude H > 1000 m a.s.l", nullptr, "psi0 = 0.7"},
      {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow, altitude H =< 1000 m a.s.l", nullptr, "psi0 = 0.5"},
      {"Lbl_w", "Lbl_w_psi0", "Wind loads", nullptr, "psi0 = 0.6"}}},
    {"frm_Z_build_cat_no", "Nor", "Recommended values of psi0 factors, Norway", "Anbefalte verdier for psi0 faktorer, Norge",
     {{"Lbl_a", "Lbl_a_psi0", "A : Domestic, residential areas", "A : Boliger", "psi0 = 0.7"},
      {"Lbl_b", "Lbl_b_psi0", "B : Office areas", "B : Kontorer", "psi0 = 0.7"},
      {"Lbl_c", "Lbl_c_psi0", "C : Congregation areas", "C : Forsamlingslokaler", "psi0 = 0.7"},
      {"Lbl_d", "Lbl_d_psi0", "D : Shopping areas", "D : Butikker", "psi0 = 0.7"},
      {"Lbl_e", "Lbl_e_psi0", "E : Storage areas", "E : Lager", "psi0 = 1.0"},
      {"Lbl_f", "Lbl_f_psi0", "F : Traffic areas, vechicle weight < 30kN",
       "F : Trafikk arealer, kj\xC3\xB8ret\xC3\xB8yvekt < 30kN", "psi0 = 0.7"},
      {"Lbl_g", "Lbl_g_psi0", "G : Traffic areas, vechicle weight > 30kN",
       "G :  Trafikk arealer, kj\xC3\xB8ret\xC3\xB8yvekt > 30kN", "psi0 = 0.7"},
      {"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow ", "H, Tak : Sn\xC3\xB8 ", "psi0 = 0.7"},
      {"Lbl_w", "Lbl_w_psi0", "Wind load", "Vind laster", "psi0 = 0.6"}}},
    {"frm_Z_build_cat_sw", "Swe", "Recommended values of psi0 factors, Sweden", nullptr,
     {A7, B7, C7, D7, E10, F7, G7, {"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow ", nullptr, "psi0 = 0.7"},
      {"Lbl_w", "Lbl_w_psi0", "Wind loads", nullptr, "psi0 = 0.6"}}},
    {"frm_Z_build_cat_den", "Den", "Recommended values of psi0 factors, Denmark ", nullptr,
     {{"Lbl_a", "Lbl_a_psi0", "A : Domestic, residential areas", nullptr, "psi0 = 0.5"},
      {"Lbl_b", "Lbl_b_psi0", "B : Office areas", nullptr, "psi0 = 0.6"},
      {"Lbl_c", "Lbl_c_psi0", "C : Congregation areas", nullptr, "psi0 = 0.6"},
      {"Lbl_d", "Lbl_d_psi0", "D : Shopping areas", nullptr, "psi0 = 0.6"},
      {"Lbl_e", "Lbl_e_psi0", "E : Storage areas", nullptr, "psi0 = 0.8"},
      {"Lbl_f", "Lbl_f_psi0", "F : Traffic areas, vechicle weight < 30kN", nullptr, "psi0 = 0.6"},
      {"Lbl_g", "Lbl_g_psi0", "G : Traffic areas, vechicle weight > 30kN", nullptr, "psi0 = 0.6"},
      {"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , for combination with loads category E", nullptr, "psi0 = 0.6"},
      {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow , for combination with wind", nullptr, "psi0 = 0.0"},
      {"Lbl_h3", "Lbl_h3_psi0", "H, Roof : Snow, otherwise", nullptr, "psi0 = 0.3"},
      {"Lbl_w1", "Lbl_w1_psi0", "Wind loads: for combination with loads category E", nullptr, "psi0 = 0.6"},
      {"lbl_w2", "Lbl_w2_psi0", "Wind loads: Otherwise", nullptr, "psi0 = 0.3"}}},
    {"frm_Z_build_cat_fin", "Fin", "Recommended values of psi0 factors, Finland", nullptr,
     {A7, B7, C7, D7, E10, F7, G7, {"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow (see EN 1991-1-3)", nullptr, "psi0 = 0.7"},
      {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Ice loads", nullptr, "psi0 = 0.7"},
      {"Lbl_w", "Lbl_w_psi0", "Wind loads", nullptr, "psi0 = 0.6"}}},
    {"frm_Z_build_cat_uk", "Uk ", "Recommended values of psi0 factors, UK", nullptr,
     {A7, B7, C7, D7, E10, F7, G7,
      {"Lbl_h1", "Lbl_h1_psi0", "H, Roof : Snow , altitude H > 1000 m a.s.l", nullptr, "psi0 = 0.7"},
      {"Lbl_h2", "Lbl_h2_psi0", "H, Roof : Snow, altitude H =< 1000 m a.s.l", nullptr, "psi0 = 0.5"},
      {"Lbl_w", "Lbl_w_psi0", "Wind loads", nullptr, "psi0 = 0.5"}}},
};

// Indexes the laid out controls by name, so that a test can ask for one text without knowing its
// position. Were two controls to share a name, the later text would replace the earlier one.
std::map<std::string, std::string> LayoutTexts(const ControlLayout& layout)
{
    std::map<std::string, std::string> texts;
    for (const ControlEntry& entry : layout.Entries()) texts[entry.name] = entry.text;
    return texts;
}

TEST(Psi0Tables, EveryWindowShowsTheDesignedRowsTitleAndCaptionInItsLanguages)
{
    // Together with the lookup of each code below, equal counts mean that there is no table beyond
    // the designed ones.
    ASSERT_EQ(Psi0Tables().size(), DesignedTables.size());
    for (const DesignedTable& d : DesignedTables) {
        SCOPED_TRACE(d.window);
        const Psi0Table* table = Psi0TableOf(d.code);
        ASSERT_NE(table, nullptr);
        // The psi0 button finds its window by name, so that name has to agree with the one that
        // the table carries.
        EXPECT_EQ(SetupWindow::Psi0TableWindow(d.code), d.window);
        EXPECT_EQ(table->window, std::string(d.window));
        for (const char* language : {"Eng", "Nor"}) {
            // Norwegian is expected only if the user's language is Norwegian and the table has a
            // Norwegian title. Sweden's window with language "Nor" is thus expected in English.
            const bool norwegian = std::string(language) == "Nor" && d.titleNorwegian != nullptr;
            const auto texts = Psi0WindowTexts(*table, language);
            // The category texts from top to bottom, then the title and the frame caption.
            ASSERT_EQ(texts.size(), d.rows.size() + 2);
            for (std::size_t i = 0; i < d.rows.size(); ++i) {
                const DesignedRow& row = d.rows[i];
                EXPECT_EQ(texts[i].first, row.label);
                EXPECT_EQ(texts[i].second, norwegian ? row.norwegian : row.english) << language;
            }
            // The title is keyed by the window's own name. For the ten rows of "Euc" there are 12
            // texts: indexes 0 to 9 are categories, 10 is the title and 11 the frame caption.
            EXPECT_EQ(texts[d.rows.size()].first, d.window);
            EXPECT_EQ(texts[d.rows.size()].second, norwegian ? d.titleNorwegian : d.title);
            EXPECT_EQ(texts.back().first, "Fra_build_cat");
            EXPECT_EQ(texts.back().second, norwegian ? "Nyttelastkategorier for bygninger,  psi0 verdier"
                                                     : "Imposed loads in buildings category,  psi0 values");
            // The value texts and OK are the same in both languages.
            const auto shown = LayoutTexts(LayoutPsi0Window(*table, language, 15360, 10800).layout);
            // `at` throws for a control missing from the layout, so a dropped value label fails
            // the test instead of comparing with an empty text.
            for (const DesignedRow& row : d.rows) EXPECT_EQ(shown.at(row.valueLabel), row.value) << row.valueLabel;
            // Denmark's button has a control name of its own, which is why the layout test asks
            // the table for it.
            EXPECT_EQ(shown.at(std::string(d.code) == "Den" ? "Comd_ok" : "Cmd_ok"), "OK");
        }
    }
    // There is no table for the user's own settings, and the UK code without its trailing blank is
    // not recognised.
    EXPECT_EQ(Psi0TableOf("Use"), nullptr);
    EXPECT_EQ(Psi0TableOf("Uk"), nullptr);
}

// Each value is one of the settings window's psi0 entries, and choosing that entry for Q1 and Q2
// makes the analysis take that psi0 (and psi0 Q2 in the serviceability combination). Denmark's
// "psi0 = 0.0" (snow with wind) is no entry: the lists begin at 0.2.
TEST(Psi0Tables, EveryValueIsThePsi0ThatTheAnalysisTakesWhenItsEntryIsChosen)
{
    const std::vector<std::string> entries = Psi0Entries();
    // Counts the skipped rows. Without it, a change to the list of entries could make the loop
    // skip many values and still pass.
    int notChoosable = 0;
    for (const Psi0Table& table : Psi0Tables()) {
        for (const Psi0Row& row : table.rows) {
            SCOPED_TRACE(std::string(table.window) + " " + row.categoryLabel);
            // Cuts the 7 characters of "psi0 = " off, which turns "psi0 = 0.7" into "0.7". The
            // comparison with the entries is on text, so the number of decimals has to agree as
            // well.
            const std::string value = std::string(row.value).substr(std::string("psi0 = ").size());
            ASSERT_EQ(std::string(row.value).substr(0, 7), "psi0 = ");
            const auto entry = std::find(entries.begin(), entries.end(), value);
            if (entry == entries.end()) {
                // Joins code, label and value into one string, so that a failure names the row
                // which has no entry. "Den", "Lbl_h2" and "0.0" give the expected text.
                EXPECT_EQ(std::string(table.annexCode) + row.categoryLabel + value, "DenLbl_h20.0");
                ++notChoosable;
                continue;
            }
            // A new model for each row keeps factors of an earlier annex from hiding a value that
            // was not calculated.
            auto model = std::make_unique<Model>();
            DesignSettings& d = model->designSettings;
            d.AnnexCode = table.annexCode;
            // The model stores the position in the list, not the psi0 itself; the distance from
            // the first entry is that zero-based position.
            d.Psi0Q1Index = static_cast<int16_t>(entry - entries.begin());
            d.Psi0Q2Index = d.Psi0Q1Index;
            CalcLoadFactors(*model);
            // These fields are filled by the calculation from the indexes. A list of entries that
            // got out of step with the analysis would show up here as a wrong factor.
            EXPECT_FLOAT_EQ(d.Psi0Q1, std::stof(value));
            EXPECT_FLOAT_EQ(d.Psi0Q2, std::stof(value));
            EXPECT_FLOAT_EQ(d.LoadFactorQ2Sls, std::stof(value));
        }
    }
    EXPECT_EQ(notChoosable, 1);
}

// ---- Layout ----

// The start-up main window: 1024 x 720 px at 96 dpi, 15360 x 10800 twips.
constexpr double MainWidth = 15360;
// An inch is 1440 twips, so at 96 dpi a pixel is 15 twips: 1024 x 15 = 15360 and 720 x 15 = 10800.
constexpr double MainHeight = 10800;

// Gives the distance from the top of each row to the top of the next, so ten rows yield nine
// values. Rounding to whole twips lets the lists be compared exactly although the tops themselves
// are fractions of the window.
std::vector<double> RowSpacings(const Psi0WindowLayout& laid, const Psi0Table& table)
{
    std::vector<double> spacings;
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        spacings.push_back(std::round(laid.layout.At(table.rows[i].categoryLabel).top -
                                      laid.layout.At(table.rows[i - 1].categoryLabel).top));
    }
    return spacings;
}

TEST(Psi0WindowLayout, TheStartUpMainWindowGivesTheDesignedSizesAndRowSpacings)
{
    // The sixth value, 445, is the step from row F to row G; the others are 400. The nine-row list
    // is the same with the last step left out.
    const std::vector<double> ten = {400, 400, 400, 400, 400, 445, 400, 400, 400};
    const std::vector<double> nine = {400, 400, 400, 400, 400, 445, 400, 400};
    // Denmark's rows are spaced further apart where its longer snow and wind texts stand: 500 from
    // G to the first snow row, 520 to the next and 620 between the two wind rows.
    const std::vector<double> denmark = {400, 400, 400, 400, 400, 445, 500, 520, 400, 400, 620};
    // For each code the fractions of the main window's width and height, then the spacings. "Euc"
    // gives 0.4 x 15360 = 6144 by 0.54 x 10800 = 5832 twips.
    const std::map<std::string, std::pair<std::pair<double, double>, std::vector<double>>> expected = {
        {"Euc", {{0.4, 0.54}, ten}}, {"Nor", {{0.4, 0.52}, nine}}, {"Swe", {{0.4, 0.52}, nine}},
        {"Den", {{0.5, 0.7}, denmark}}, {"Fin", {{0.4, 0.54}, ten}}, {"Uk ", {{0.4, 0.54}, ten}}};
    for (const Psi0Table& table : Psi0Tables()) {
        SCOPED_TRACE(table.window);
        const Psi0WindowLayout laid = LayoutPsi0Window(table, "Eng", MainWidth, MainHeight);
        const auto& [fractions, spacings] = expected.at(table.annexCode);
        EXPECT_NEAR(laid.width, fractions.first * MainWidth, 1e-6);
        EXPECT_NEAR(laid.height, fractions.second * MainHeight, 1e-6);
        EXPECT_EQ(RowSpacings(laid, table), spacings);
        // The sizes are nested: the frame is a fraction of the window, the picture box one of the
        // frame. For "Euc" the frame is 0.78 x 5832 = 4549 high and the picture box 0.9 x 4549 =
        // 4094.
        const TwipsRect frame = laid.layout.At("Fra_build_cat");
        const TwipsRect picture = laid.layout.At("Pic_build_cat");
        EXPECT_NEAR(frame.width, 0.92 * laid.width, 1e-6);
        EXPECT_NEAR(frame.height, 0.78 * laid.height, 1e-6);
        const bool denmarkWindow = table.annexCode == std::string("Den");
        EXPECT_NEAR(picture.height, (denmarkWindow ? 0.92 : 0.9) * frame.height, 1e-6);
        EXPECT_NEAR(picture.top, (denmarkWindow ? 0.05 : 0.07) * frame.height, 1e-6);
        const TwipsRect first = laid.layout.At("Lbl_a");
        EXPECT_NEAR(first.top, 0.05 * frame.height, 1e-6);
        EXPECT_NEAR(first.width, 0.7 * picture.width, 1e-6);
        EXPECT_NEAR(laid.layout.At("Lbl_a_psi0").left, 0.7 * frame.width, 1e-6);
        const TwipsRect ok = laid.layout.At(table.okButton);
        EXPECT_NEAR(ok.top, frame.Bottom() + 100, 1e-6);
        EXPECT_NEAR(ok.left, 0.4 * frame.width, 1e-6);
        EXPECT_EQ(ok.width, denmarkWindow ? 735 : 855);
        // The last row's label box of the ten-row windows ends 78 twips (Denmark's twelfth 55)
        // below the picture box, the nine-row windows' 178 above it; its line of text (a 9 pt line
        // is about 207 twips) stays inside.
        const TwipsRect last = laid.layout.At(table.rows.back().categoryLabel);
        // Row tops count from the top of the picture box, so its height is the limit. For "Euc"
        // the last top is 227.4 + 3645 = 3872.4; with a label about 300 high it ends near 4172, 78
        // below the box's 4094. For nine rows the difference is negative.
        const double overhang = denmarkWindow ? 55 : table.rows.size() == 10 ? 78 : -178;
        EXPECT_NEAR(last.Bottom() - picture.height, overhang, 1.0);
        EXPECT_LT(last.top + 207, picture.height);
    }
}

TEST(Psi0WindowLayout, ALargerMainWindowGivesALargerWindowLowerFirstRowAndWiderColumnsAtTheSameSpacing)
{
    const Psi0Table& table = *Psi0TableOf("Euc");
    const Psi0WindowLayout small = LayoutPsi0Window(table, "Eng", MainWidth, MainHeight);
    // Both sides grow by a quarter. Sizes and positions taken as fractions grow too, for instance
    // the first row's top from about 227 to 284 twips, while the spacings are fixed lengths and
    // must stay equal.
    const Psi0WindowLayout large = LayoutPsi0Window(table, "Eng", 1.25 * MainWidth, 1.25 * MainHeight);
    EXPECT_GT(large.width, small.width);
    EXPECT_GT(large.height, small.height);
    EXPECT_GT(large.layout.At("Lbl_a").top, small.layout.At("Lbl_a").top);
    EXPECT_GT(large.layout.At("Lbl_a").width, small.layout.At("Lbl_a").width);
    EXPECT_GT(large.layout.At("Lbl_a_psi0").left, small.layout.At("Lbl_a_psi0").left);
    EXPECT_EQ(RowSpacings(large, table), RowSpacings(small, table));
}

// A category text that wraps onto more lines than its label holds grows the label and moves the
// rows below; where the last row would then end below the picture box, the box, the frame, OK and
// the window grow with it.
TEST(Psi0WindowLayout, AWrappedCategoryTextGrowsItsRowAndTheWindowHoldsTheLastRow)
{
    const Psi0Table& table = *Psi0TableOf("Den");
    // Stands in for the font: one line is 230 twips high for whatever control is asked.
    const auto line = [](const ControlEntry&) { return 230.0; };
    // Gives the height that a text needs at the width it has. Here just the first snow row needs
    // three lines; text and width are ignored so that the result does not depend on a real font.
    const auto wrapped = [](const ControlEntry& entry, const std::string&, double) {
        return entry.name == "Lbl_h1" ? 3 * 230.0 : 230.0;
    };
    // The baseline has the same line height but no wrapping, so the differences below come from
    // the wrapped row alone.
    const Psi0WindowLayout plain = LayoutPsi0Window(table, "Eng", MainWidth, MainHeight, line);
    const Psi0WindowLayout grown = LayoutPsi0Window(table, "Eng", MainWidth, MainHeight, line, wrapped);
    EXPECT_NEAR(grown.layout.At("Lbl_h1").height, 690, 1e-9);
    // The label is designed 420 high and becomes 690, so the next row moves down by 270.
    EXPECT_NEAR(grown.layout.At("Lbl_h2").top - plain.layout.At("Lbl_h2").top, 690 - 420, 1e-9);
    const TwipsRect last = grown.layout.At("lbl_w2");
    const TwipsRect picture = grown.layout.At("Pic_build_cat");
    // The last row's line of text has to end inside the picture box, which holds only if the box
    // has grown with the rows.
    EXPECT_LE(last.top + 230, picture.height);
    EXPECT_GT(grown.height, plain.height);
    EXPECT_NEAR(grown.layout.At("Comd_ok").top, grown.layout.At("Fra_build_cat").Bottom() + 100, 1e-9);
    EXPECT_LE(grown.layout.At("Comd_ok").Bottom(), grown.height);
}

} // namespace
} // namespace zarvel
