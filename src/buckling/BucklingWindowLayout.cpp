// Design rectangles of the buckling window and of the valid-moment-diagrams window, and their
// placing in proportion to the main window.
#include "buckling/BucklingWindowLayout.h"

#include <algorithm>
#include <array>

namespace zarvel {

namespace {

using K = ControlKind;

constexpr int SpanOptions = 5;
constexpr std::array<const char*, 2> Flanges{"bot", "top"};
// The k options of a flange, k = 2.0, 1.0, 0.7, 0.5 (the value alone: "k=" does not fit beside
// the option's circle in 700 twips).
constexpr std::array<const char*, 4> KCaptions{"2.0", "1.0", "0.7", "0.5"};
// The load-level options: on the top flange, at the shear centre, on the bottom flange, typed z.
constexpr std::array<const char*, 4> LoadLevelOptions{"load1_level", "loadl2", "loadl3", "loadl4"};
constexpr std::array<const char*, 4> LoadLevelCaptions{"+h/2", "0", "-h/2", "z"};

// The names of a flange's controls, which differ in case between the flanges.
struct FlangeNames {
    std::string frameK, pictureK, option, fifth, kLabel, kBox;
    std::string restraintFrame, list, noBuckling;
    std::string capFrame, capPicture, c1Label, c2Label, c3Label, mbLabel, c1, c2, c3, mb, noBucklingNote;
};

FlangeNames NamesOf(const std::string& f)
{
    const bool bottom = f == "bot";
    return {bottom ? "Fra_kz_bot" : "Fra_kz_top",
            "Pic_lat_tor_" + f,
            "latbuckl_" + f,
            "latbuckl5_" + f,
            "ck_" + f,
            "ik_" + f,
            bottom ? "Fra_lat_restr_bot" : "Fra_lat_restr_top",
            bottom ? "Cbo_bot" : "cbo_top",
            bottom ? "Cmd_bot_novipp" : "Cmd_top_novipp",
            bottom ? "Fra_bot_cap" : "Fra_top_cap",
            bottom ? "Pic_cap_bot" : "Pic_cap_top",
            bottom ? "lbl_c1_bot" : "Lbl_c1_top",
            bottom ? "Lbl_c2_bot" : "lbl_c2_top",
            bottom ? "Lbl_c3_bot" : "Lbl_c3_top",
            "Lbl_mrycd_" + f,
            "Txt_c1_" + f,
            "Txt_c2_" + f,
            "Txt_c3_" + f,
            "Txt_mrycd_" + f,
            bottom ? "Lbl_nobuck_bot" : "Lbl_nobuck_top"};
}

void AddKFrame(ControlLayout& layout, const FlangeNames& n)
{
    layout.Add(n.frameK, "Fra_lat_tor", K::Frame, {50, 170, 5200, 945});
    layout.Add(n.pictureK, n.frameK, K::Picture, {100, 190, 4940, 680});
    for (int i = 0; i < 4; ++i)
        layout.Add(ArrayName(n.option, i), n.pictureK, K::Option, {35.0 + 750 * i, 55, 700, 510}, KCaptions[static_cast<std::size_t>(i)]);
    layout.Add(n.fifth, n.pictureK, K::Button, {3035, 55, 540, 510}, "k");
    layout.Add(n.kLabel, n.pictureK, K::Label, {3625, 170, 375, 200}, "k =", false);
    layout.Add(n.kBox, n.pictureK, K::TextBox, {4050, 140, 700, 285}, {}, false);
}

void AddRestraintFrame(ControlLayout& layout, const FlangeNames& n)
{
    layout.Add(n.restraintFrame, "Fra_lat_restraint", K::Frame, {100, 190, 1900, 680});
    layout.Add(n.list, n.restraintFrame, K::ComboList, {190, 280, 700, 315});
    // The flange is held along its whole length: drawn as the sketch's row of restraint dots.
    layout.Add(n.noBuckling, n.restraintFrame, K::Button, {1040, 190, 450, 420}, "\u2022\u2022\u2022");
}

void AddCapacityFrame(ControlLayout& layout, const FlangeNames& n, double left)
{
    layout.Add(n.capFrame, "Fra_buck_cap", K::Frame, {left, 230, 1640, 1970});
    layout.Add(n.capPicture, n.capFrame, K::Picture, {30, 240, 1560, 1690});
    const struct {
        const std::string& label;
        const std::string& box;
        const char* caption;
        double top;
    } rows[] = {{n.c1Label, n.c1, "C1 =", 25}, {n.c2Label, n.c2, "C2 =", 410}, {n.c3Label, n.c3, "C3 =", 795},
                {n.mbLabel, n.mb, "Mdby=", 1280}};
    for (const auto& row : rows) {
        layout.Add(row.label, n.capPicture, K::Label, {60, row.top + 30, 560, 285}, row.caption);
        layout.Add(row.box, n.capPicture, K::TextBox, {650, row.top, 650, 285});
    }
    layout.Add(n.noBucklingNote, n.capPicture, K::Label, {60, 400, 1440, 1000}, {}, false);
}

} // namespace

ControlLayout BucklingDesignLayout()
{
    ControlLayout layout;

    layout.Add("Fra_lat_tor", "", K::Frame, {57, 47, 5460, 2700});
    for (const char* f : Flanges) AddKFrame(layout, NamesOf(f));
    layout.Add("label2", "Fra_lat_tor", K::Label, {270, 2210, 3800, 400});
    layout.Add("Cmd_picvipping", "Fra_lat_tor", K::Button, {4670, 2210, 450, 330}, "?");

    layout.Add("Fra_loadlevel", "", K::Frame, {57, 2800, 5460, 1400});
    layout.Add("Pic_loadlevel", "Fra_loadlevel", K::Picture, {55, 210, 5350, 1090});
    for (std::size_t i = 0; i < LoadLevelOptions.size(); ++i)
        layout.Add(LoadLevelOptions[i], "Pic_loadlevel", K::Option, {107.0 + 810 * static_cast<double>(i), 33, 700, 550},
            LoadLevelCaptions[i]);
    layout.Add("Lbl_loadlevel", "Pic_loadlevel", K::Label, {107, 633, 5000, 400});
    layout.Add("Lbl_zdist", "Pic_loadlevel", K::Label, {3440, 33, 1850, 400}, "z- distance from Cog (mm)");
    layout.Add("Txt_zdist", "Pic_loadlevel", K::TextBox, {3740, 593, 800, 300});

    layout.Add("Fra_lat_restraint", "", K::Frame, {57, 4300, 5460, 968});
    for (const char* f : Flanges) AddRestraintFrame(layout, NamesOf(f));
    layout.Add("Cmd_restraint", "Fra_lat_restraint", K::Button, {4230, 390, 450, 330}, "?");

    layout.Add("Fra_buck_cap", "", K::Frame, {57, 5365, 5460, 2321});
    AddCapacityFrame(layout, NamesOf("bot"), 107);
    AddCapacityFrame(layout, NamesOf("top"), 1795);
    layout.Add("Fra_cvalues", "Fra_buck_cap", K::Frame, {3510, 230, 1840, 1970});
    layout.Add("Cfactor", "Fra_cvalues", K::CheckBox, {80, 280, 1680, 500});
    layout.Add("Lbl_cfactors", "Fra_cvalues", K::Label, {80, 850, 1680, 700});
    layout.Add("Cmd_pic_cvalues", "Fra_cvalues", K::Button, {80, 1580, 450, 330}, "?");

    layout.Add("Fra_mom", "", K::Frame, {57, 7736, 5460, 750});
    layout.Add("Opt_mom_0", "Fra_mom", K::Option, {110, 225, 1910, 375});
    layout.Add("Opt_mom_1", "Fra_mom", K::Option, {2020, 225, 3360, 375});

    layout.Add("fra_spanbuck", "", K::Frame, {57, 8536, 2500, 750});
    for (int i = 0; i < SpanOptions; ++i)
        layout.Add(ArrayName("Optspanbuck", i), "fra_spanbuck", K::Option, {100.0 + 450 * i, 225, 370, 370}, std::to_string(i + 1));
    layout.Add("Cmdok", "", K::Button, {2957, 8686, 1200, 450}, "OK");

    // Help pictures, shown over the window by their buttons; a click hides them again.
    layout.Add("picvipping", "", K::Picture, {850, 47, 4200, 3300}, {}, false);
    layout.Add("piclateralrestraint", "", K::Picture, {230, 330, 5200, 2900}, {}, false);
    layout.Add("piccfactor", "", K::Picture, {5570, 2160, 4400, 6200}, {}, false);
    return layout;
}

namespace {

// A control of a frame that reaches up into its frame's caption comes down below it (a picture or
// frame keeps its bottom there), and every control ends inside its frame's right and bottom lines.
// Controls of a picture keep their places: a picture has no caption and no lines.
void FitInFrame(ControlLayout& L, const std::string& name)
{
    if (L.At(name).width <= 0) return;
    ClearCaption(L, name);
    KeepInsideFrame(L, name);
}

// A wrapped label or option that holds `lines` lines of its font.
void GrowToLines(ControlLayout& L, const std::string& name, int lines)
{
    TwipsRect& r = L[name];
    r.height = std::max(r.height, lines * L.LineHeight(name));
}

// The four k options, the typed-k button, its caption and box in a row of the flange's picture.
void PlaceKRow(ControlLayout& L, const FlangeNames& n, double firstLeft, double optionTop)
{
    TwipsRect& first = L[ArrayName(n.option, 0)];
    first = {firstLeft, optionTop, 700, 510};
    for (int i = 1; i < 4; ++i) {
        const TwipsRect previous = L.At(ArrayName(n.option, i - 1));
        L[ArrayName(n.option, i)] = {previous.Right() + 50, first.top, previous.width, 510};
    }
    const TwipsRect fourth = L.At(ArrayName(n.option, 3));
    TwipsRect& fifth = L[n.fifth];
    fifth = {fourth.Right() + 50, first.top, 540, 510};
    TwipsRect& label = L[n.kLabel];
    label.left = fifth.Right() + 50;
    label.width = 375;
    label.height = 200;
    TwipsRect& box = L[n.kBox];
    box.left = label.Right() + 50;
    box.width = 700;
    box.height = 285;
    L.GrowToTextHeight(n.kBox);
    L.GrowToTextHeight(n.kLabel);
    // Caption and box stand on the options' middle line.
    const double middle = first.top + first.height / 2;
    box.top = middle - box.height / 2;
    label.top = middle - label.height / 2;
}

// A label and its box in one row of a result picture, the box's Left and Width given.
void PlaceCapacityRow(ControlLayout& L, const std::string& label, const std::string& box, double top,
                      double boxWidth)
{
    TwipsRect& b = L[box];
    b.top = top;
    b.width = boxWidth;
    L.GrowToTextHeight(box);
    TwipsRect& l = L[label];
    L.GrowToTextHeight(label);
    l.top = b.top + (b.height - l.height) / 2;
}

double RowBottom(const ControlLayout& L, const std::string& label, const std::string& box)
{
    return std::max(L.At(label).Bottom(), L.At(box).Bottom());
}

} // namespace

WindowLayout LayoutBucklingWindow(double MW, double MH, ControlLayout::MinimumHeight textHeight)
{
    WindowLayout window{MW / 2.7, 0.88 * MH, BucklingDesignLayout()};
    ControlLayout& L = window.controls;
    L.SetMinimumTextHeight(std::move(textHeight));
    const double W = window.width;
    const double H = window.height;
    const FlangeNames bot = NamesOf("bot");
    const FlangeNames top = NamesOf("top");

    // Buckling length.
    TwipsRect& latTor = L["Fra_lat_tor"];
    latTor = {0.01 * W, 0.005 * H, 0.96 * W, 2700};
    // The flange frames lie inside the buckling-length frame: their Left and Top are the outer
    // frame's plus the gaps, taken in the outer frame's own coordinates.
    TwipsRect& kzBot = L[bot.frameK];
    kzBot = {latTor.left + 50, latTor.top + 170, 0.95 * latTor.width, 0.35 * latTor.height};
    FitInFrame(L, bot.frameK);
    TwipsRect& kzTop = L[top.frameK];
    kzTop = {kzBot.left, kzBot.Bottom() + 50, kzBot.width, kzBot.height};
    FitInFrame(L, top.frameK);
    for (const FlangeNames* n : {&bot, &top}) {
        const TwipsRect frame = L.At(n->frameK);
        L[n->pictureK] = {0.02 * frame.width, 0.2 * frame.height, 0.95 * frame.width, 0.72 * frame.height};
        FitInFrame(L, n->pictureK);
    }
    PlaceKRow(L, bot, 0.007 * L.At(bot.pictureK).width, 0.08 * L.At(bot.pictureK).height);
    PlaceKRow(L, top, L.At(ArrayName(bot.option, 0)).left, 0.08 * L.At(top.pictureK).height);
    TwipsRect& note = L["label2"];
    note = {0.05 * latTor.width, L.At(top.frameK).Bottom() + 50, note.width, 400};
    // Two lines of the note fit in the frame below the flange frames.
    GrowToLines(L, "label2", 2);
    FitInFrame(L, "label2");
    TwipsRect& kHelp = L["Cmd_picvipping"];
    kHelp.left = note.Right() + 600;
    kHelp.top = note.top;
    FitInFrame(L, "Cmd_picvipping");

    // Load level.
    TwipsRect& level = L["Fra_loadlevel"];
    level = {latTor.left, latTor.Bottom() + 50, latTor.width, 1400};
    TwipsRect& levelPicture = L["Pic_loadlevel"];
    levelPicture = {0.01 * level.width, 0.15 * level.height, 0.98 * level.width, 0.78 * level.height};
    FitInFrame(L, "Pic_loadlevel");
    TwipsRect& level1 = L["load1_level"];
    level1 = {0.02 * levelPicture.width, 0.03 * levelPicture.height, 700, 560};
    for (std::size_t i = 1; i < LoadLevelOptions.size(); ++i) {
        const TwipsRect previous = L.At(LoadLevelOptions[i - 1]);
        L[LoadLevelOptions[i]] = {previous.Right() + 110, level1.top, 700, 550};
    }
    const TwipsRect level4 = L.At("loadl4");
    TwipsRect& distanceCaption = L["Lbl_zdist"];
    distanceCaption = {level4.Right() + 200, level1.top, levelPicture.width - level4.Right() - 260, 400};
    GrowToLines(L, "Lbl_zdist", 2);
    TwipsRect& distance = L["Txt_zdist"];
    distance = {level4.Right() + 500, std::max(level1.Bottom(), distanceCaption.Bottom()), distance.width, 300};
    L.GrowToTextHeight("Txt_zdist");
    // The note stands on the distance box's row and ends before the box; it wraps into what is
    // left of the picture.
    TwipsRect& levelNote = L["Lbl_loadlevel"];
    levelNote.top = level4.Bottom() + 50;
    levelNote.width = distance.left - 100 - levelNote.left;
    levelNote.height = 400;
    GrowToLines(L, "Lbl_loadlevel", 2);
    levelNote.height = std::min(levelNote.height, levelPicture.height - levelNote.top);

    // Lateral restraints.
    TwipsRect& restraints = L["Fra_lat_restraint"];
    restraints = {level.left, level.Bottom() + 100, level.width, 968};
    TwipsRect& restrBot = L[bot.restraintFrame];
    restrBot = {L.At(top.frameK).left, 0.2 * restraints.height, 0.35 * restraints.width, 0.7 * restraints.height};
    FitInFrame(L, bot.restraintFrame);
    TwipsRect& restrTop = L[top.restraintFrame];
    restrTop = {restrBot.Right() + 100, restrBot.top, restrBot.width, restrBot.height};
    FitInFrame(L, top.restraintFrame);
    TwipsRect& listBot = L[bot.list];
    listBot.left = 0.1 * restrBot.width;
    listBot.top = restrBot.top + restrBot.height / 8;
    FitInFrame(L, bot.list);
    TwipsRect& holdBot = L[bot.noBuckling];
    holdBot = {listBot.Right() + 150, 0.6 * listBot.height, 450, 420};
    FitInFrame(L, bot.noBuckling);
    TwipsRect& listTop = L[top.list];
    listTop = {0.1 * restrTop.width, listBot.top, listBot.width, listTop.height};
    FitInFrame(L, top.list);
    L[top.noBuckling] = {listTop.Right() + 150, holdBot.top, 450, 420};
    FitInFrame(L, top.noBuckling);
    TwipsRect& restraintHelp = L["Cmd_restraint"];
    restraintHelp = {restrTop.Right() + 200, restrTop.top + 200, kHelp.width, kHelp.height};
    FitInFrame(L, "Cmd_restraint");

    // C factors and buckling resistance.
    TwipsRect& capacity = L["Fra_buck_cap"];
    capacity = {restraints.left, restraints.Bottom() + 100, restraints.width, 2321};
    TwipsRect& capBot = L[bot.capFrame];
    capBot = {restrBot.left, 0.1 * capacity.height, 0.3 * capacity.width, 0.85 * capacity.height};
    FitInFrame(L, bot.capFrame);
    TwipsRect& capTop = L[top.capFrame];
    capTop = {capBot.Right() + 50, capBot.top, capBot.width, capBot.height};
    FitInFrame(L, top.capFrame);
    for (const FlangeNames* n : {&bot, &top}) {
        const TwipsRect frame = L.At(n->capFrame);
        TwipsRect& picture = L[n->capPicture];
        picture = {0.02 * frame.width, 0.12 * frame.height, 0.95 * frame.width, 0.86 * frame.height};
        FitInFrame(L, n->capPicture);
        PlaceCapacityRow(L, n->c1Label, n->c1, 0.1 * picture.top, 650);
        const double boxWidth = L.At(bot.c1).width;
        PlaceCapacityRow(L, n->c2Label, n->c2, RowBottom(L, n->c1Label, n->c1) + 100, boxWidth);
        PlaceCapacityRow(L, n->c3Label, n->c3, RowBottom(L, n->c2Label, n->c2) + 100, boxWidth);
        PlaceCapacityRow(L, n->mbLabel, n->mb, RowBottom(L, n->c3Label, n->c3) + 200, boxWidth);
    }
    L[top.noBucklingNote].top = L.At(bot.noBucklingNote).top;
    TwipsRect& cValues = L["Fra_cvalues"];
    cValues = {capTop.Right() + 75, capTop.top, capTop.width + 200, capBot.height};
    FitInFrame(L, "Fra_cvalues");
    for (const char* name : {"Cfactor", "Lbl_cfactors", "Cmd_pic_cvalues"}) FitInFrame(L, name);

    // Moment option.
    TwipsRect& moment = L["Fra_mom"];
    moment = {capacity.left, capacity.Bottom() + 50, capacity.width, 750};
    TwipsRect& largest = L["Opt_mom_0"];
    largest = {0.02 * moment.width, 0.3 * moment.height, 0.35 * moment.width, 0.5 * moment.height};
    TwipsRect& compressing = L["Opt_mom_1"];
    compressing = {largest.Right(), largest.top, largest.width + 1450, largest.height};
    for (const char* name : {"Opt_mom_0", "Opt_mom_1"}) {
        // Their captions take two lines.
        GrowToLines(L, name, 2);
        TwipsRect& r = L[name];
        r.top = std::min(r.top, moment.height - FrameLineRoom - r.height);
        FitInFrame(L, name);
    }

    // Span choice and OK.
    TwipsRect& spanChoice = L["fra_spanbuck"];
    spanChoice = {moment.left, moment.Bottom() + 50, 2500, 750};
    for (int i = 0; i < SpanOptions; ++i) {
        TwipsRect& option = L[ArrayName("Optspanbuck", i)];
        option.top = 0.3 * spanChoice.height;
        // 440 wide, not 370: the indicator and the caption take 27 pixels at 96 dpi (405 twips);
        // the options stand 450 apart.
        option.width = 440;
        option.height = 370;
        FitInFrame(L, ArrayName("Optspanbuck", i));
    }
    TwipsRect& ok = L["Cmdok"];
    ok.left = spanChoice.Right() + 400;
    ok.top = spanChoice.top + 150;

    // The help pictures, hidden until asked for.
    L["piccfactor"].top = 0.8 * latTor.height;
    L["piccfactor"].left = 0.15 * W;
    L["piclateralrestraint"].top = 0.4 * H;
    L["piclateralrestraint"].left = 0.04 * W;
    L["picvipping"].left = 0.15 * W;
    for (const char* name : {"piccfactor", "piclateralrestraint", "picvipping", bot.noBucklingNote.c_str(),
                             top.noBucklingNote.c_str()})
        L.Entry(name).visible = false;
    return window;
}

FontSpec BucklingDesignFont(const std::string& control)
{
    FontSpec font;
    font.name = "Arial";
    font.size = 9;
    if (control.rfind("Opt_mom", 0) == 0) {
        font.name = "Arial Narrow";
        font.size = 8.25;
    } else if (control == "Lbl_cfactors") {
        font.size = 8.25;
    } else if (control == "Cmd_picvipping" || control == "Cmd_restraint" || control == "Cmd_pic_cvalues") {
        font.name = "MS Sans Serif";
        font.size = 8.25;
        font.bold = true;
    }
    return font;
}

std::vector<std::string> RestraintListItems()
{
    std::vector<std::string> items;
    for (int count = 0; count <= 6; ++count) items.push_back(std::to_string(count));
    return items;
}

WindowLayout LayoutValidDiagramsWindow(double MW, double MH, ControlLayout::MinimumHeight textHeight)
{
    WindowLayout window{MW / 2, 0.8 * MH, {}};
    ControlLayout& L = window.controls;
    L.SetMinimumTextHeight(std::move(textHeight));
    const double W = window.width;
    const double H = window.height;
    const TwipsRect frame{0.02 * W, 0.015 * H, 0.95 * W, 0.92 * H};
    L.Add({"Fra_mom_acc", "", K::Frame, frame, true, {}});
    // The picture's Left and Top are fractions of the window, taken inside the frame.
    const TwipsRect picture{0.02 * W, 0.02 * H, 0.96 * frame.width, 0.9 * frame.height};
    L.Add({"Pic_mom_acc", "Fra_mom_acc", K::Picture, picture, true, {}});
    FitInFrame(L, "Pic_mom_acc");
    constexpr double ButtonWidth = 1200;
    constexpr double ButtonHeight = 450;
    // OK centred under the picture, 200 twips below its bottom counted as the window counts its
    // own controls: it stands inside the frame's lines, so it belongs to the frame.
    const TwipsRect placed = L.At("Pic_mom_acc");
    L.Add({"Cmdok", "Fra_mom_acc", K::Button,
           {frame.width / 2 - ButtonWidth / 2, placed.Bottom() + 200 - frame.top, ButtonWidth, ButtonHeight},
           true, "OK"});
    return window;
}

FontSpec ValidDiagramsDesignFont(const std::string&)
{
    FontSpec font;
    font.name = "Arial";
    font.size = 9;
    return font;
}

} // namespace zarvel
