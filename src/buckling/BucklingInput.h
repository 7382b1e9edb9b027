// The input of the lateral-torsional buckling window as model operations: restraints, continuous
// restraint, buckling-length factor k, typed C factors, load level and distance, moment option;
// and what the window shows of the buckling results and settings of a span.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {

enum class LtbFlange { Bottom, Top };

// Restraint list of the flange: `count` equally spaced lateral restraints (0 to 6); the flange is
// no longer continuously restrained and its C factors are computed again.
void ChooseRestraintCount(Model& model, int span, LtbFlange flange, int count);
// No-buckling button: the flange is held along its length; no restraint points, computed C's.
void SetContinuouslyRestrained(Model& model, int span, LtbFlange flange);
// k options 0..3: k = 2.0, 1.0, 0.7, 0.5 (patterns 1 to 4).
void ChooseBucklingLengthOption(Model& model, int span, LtbFlange flange, int option);
// The typed-k button: pattern 5; the k in force stays until one is typed.
void ChooseTypedBucklingLength(Model& model, int span, LtbFlange flange);
// The cursor in a C box of the flange: its typed C factors are used from now on.
void SetCFactorsManual(Model& model, int span, LtbFlange flange);
// Load level 1 to 4 (top flange, shear centre, bottom flange, typed distance), for all spans.
void ChooseLoadLevel(Model& model, int16_t level);
// Moment option 0: largest absolute moment; 1: the moment that compresses the flange.
void ChooseMomentOption(Model& model, int option);

// The outcome of leaving a box: accepted or refused, and the text the box shows afterwards.
struct BoxOutcome {
    bool accepted = false;
    std::string text;
};

// Leaving a typed-k box: k from 0.5 to 2.0 (both included) is stored; outside it the message
// " 0.5 <= k  <= 2.0 ", a text that is no number "Input string mismatch "; a refused k leaves the
// model as it was. The box shows the value read as "#0.00".
BoxOutcome StoreTypedBucklingLength(Model& model, MessageBox& messages, int span, LtbFlange flange,
                                    const std::string& text);

// Leaving C box `box` (1 to 3) of a flange. `texts` are the flange's three C boxes; a box that
// shows no value of its own (disabled, "N/A") is passed as nullopt and is not read. C1 up to the
// box left are read, then the boxes after it (C2 after C1; C3 only for the welded I with unequal
// flanges, or when its own box is left). The box left must hold at least 0.001, else the input
// mismatch message in the user's language; any box that holds no number gives the mismatch
// message too. A refusal stores nothing. The box left shows its value as "#0.000".
BoxOutcome StoreTypedCFactors(Model& model, MessageBox& messages, int span, LtbFlange flange, int box,
                              const std::array<std::optional<std::string>, 3>& texts);

// Leaving the load-distance box: any number is stored (mm) and shown as "0"; a text that is no
// number gives "Input string mismatch " and changes nothing.
BoxOutcome StoreLoadLevelDistance(Model& model, MessageBox& messages, const std::string& text);

// ---- What the window shows ----

// One C, or resistance, box of the result table: its text, and whether the table disables it
// (it never enables a box: that is the window's rule).
struct LtbResultBox {
    std::string text;
    bool disabled = false;
};
struct LtbResultFlange {
    std::array<LtbResultBox, 3> c;  // C1, C2, C3
    LtbResultBox mbRd;              // kNm
};
struct LtbResultTable {
    LtbResultFlange bottom;
    LtbResultFlange top;
};

// The C factors and buckling resistances of the combination that governs each flange of the span
// ("0.000", resistance "0.0"): the governing segment's for a flange with restraint points, "N/A" for
// C2 of an unloaded span or a restrained flange and for C3 of every section but the welded I with
// unequal flanges. A flange that is never compressed shows "N/A" in its three C boxes.
LtbResultTable FillLtbResultTable(const Model& model, int span);

// The explanation texts and enabled C boxes of the span for the manual-C check box.
struct LtbExplanationTexts {
    std::string cFactorsNote;                    // Lbl_cfactors
    std::optional<std::string> restraintCaption; // Fra_lat_restraint, where the restraints decide it
    bool bottomNoteShown = false;                // Lbl_nobuck_bot, with its text
    bool topNoteShown = false;
    std::string bottomNote;
    std::string topNote;
    bool loadLevelDisabled = false;              // load-level options and the distance box
    bool cValuesButtonShown = true;              // Cmd_pic_cvalues
    bool bottomBoxesEnabled = false;             // the flange's three C boxes
    bool topBoxesEnabled = false;
    LtbResultTable results;
};

// Sets the span's manual-C state from the check box (and clears the bottom flange's manual flag
// where its boxes are disabled), and returns the texts, the C boxes' states and the result table.
LtbExplanationTexts FillLtbExplanationTexts(Model& model, int span, bool manualTicked);

// Captions of the window in the language ("Eng" English, any other Norwegian), by control name; the
// window's own caption is the entry "frmVipping" without the span number.
std::vector<std::pair<std::string, std::string>> BucklingWindowCaptions(const std::string& languageCode);
std::string BucklingWindowCaption(const std::string& languageCode, int span);

} // namespace zarvel
