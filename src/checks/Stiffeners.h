// The end-post and web-stiffener settings of each span as the stiffener window changes them, the
// checks on a typed stiffener spacing and the window's captions.
#pragma once

#include "model/Model.h"

#include <string>

namespace zarvel {

class MessageBox;

// Captions of the stiffener window in the user's language.
struct StiffenerCaptions {
    std::string spanFrame;       // fra_spanweb
    std::string endFrame;        // fra_supp_stiff
    std::string weak;            // oendstiff0
    std::string stiff;           // oendstiff1
    std::string webFrame;        // fra_web_stiff
    std::string capacityFrame;   // Fra_capasitet
    std::string plastic;         // beside lbl_vb_2
    std::string actual;          // beside Lbl_vpl_2
};
StiffenerCaptions StiffenerWindowCaptions(const std::string& languageCode);
// The window's caption for a span: "Support and Webstiffener, member :    2".
std::string StiffenerWindowTitle(const std::string& languageCode, int span);

// End post of span 1..5 (EN 1993-1-5 5.3): 0 non-rigid, 1 rigid.
void SetEndStiffener(Model& model, int span, int16_t type);
// Vertical web stiffeners of span 1..5 on or off; taking them off puts the spacing back to the
// span length.
void SetWebStiffeners(Model& model, int span, bool present);

// The spacing of span 1..5 as the window's box shows it ("0.0", mm).
std::string WebStiffenerSpacingText(const Model& model, int span);

// What became of a typed stiffener spacing.
struct SpacingOutcome {
    enum class Kind { Accepted, OutOfRange, Mismatch } kind = Kind::Mismatch;
    std::string boxText;    // what the box shows afterwards ("#0" when it held a number)
    std::string txtawText;  // the main window's spacing text of the span; empty: left as it is
    bool accepted() const { return kind == Kind::Accepted; }
};

// Reads the typed spacing a (mm) of span 1..5. Accepted when h <= a <= L (h the section depth,
// L the span length): a spacing equal to the span length means no intermediate stiffeners. A text
// that is no number, or a value below 0.001, gets the input-mismatch message; a number outside the
// range gets " h < a < l ". A refused entry changes nothing in the model.
SpacingOutcome StoreWebStiffenerSpacing(Model& model, MessageBox& messages, int span, std::string text);

} // namespace zarvel
