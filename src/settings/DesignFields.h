// The input fields of the settings window: the five design fields (yield strength, elastic modulus,
// eta, gammaM0, gammaM1) with their formats, ranges and messages, and the twelve user load factors.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <array>
#include <string>

namespace zarvel {

// One design field: the control, the variable it writes, its format and accepted range (both end
// points included, compared as 32-bit reals), and the message of a value outside it.
struct DesignFieldRule {
    const char* control;
    float DesignSettings::*variable;
    const char* format;
    float minimum;
    float maximum;             // no upper limit: the largest 32-bit real
    const char* messageEnglish;
    const char* messageNorwegian;
    const char* titleEnglish;  // "" for a box without a title of its own
    const char* titleNorwegian;
    MessageIcon icon;
};

// The rule of a design field by its control name ("ifyk", "Txt_emod", "Txt_n_shear",
// "Txt_sect_gamma0", "Txt_buck_gamma1"); nullptr for any other name.
const DesignFieldRule* FindDesignField(const std::string& control);

// What leaving a field did: whether the value was stored (a recalculation follows), and the text
// the field shows now.
struct FieldOutcome {
    bool accepted = false;
    std::string text;
};

// Leaving a design field with `text`: a text that is no number shows the input-mismatch message and
// stays as typed; a number is shown in the field's format and checked against its range. A value
// in range is stored; one outside it shows the field's message in the user's language, and the
// model keeps the value it had, so that no later recalculation or save uses a refused value.
FieldOutcome LeaveDesignField(Model& model, MessageBox& messages, const DesignFieldRule& rule,
                              const std::string& text);

// The twelve user load-factor boxes in grid order, set a then set b, each the ULS column (G, Q1, Q2)
// and then the SLS column, with the factor each one holds.
struct UserFactorBox {
    const char* control;
    float DesignSettings::*variable;
};
const std::array<UserFactorBox, 12>& UserFactorBoxes();
const UserFactorBox* FindUserFactorBox(const std::string& control);

// Leaving a user load-factor box: the text is read into the factor and shown as "0.00". A factor of
// 0.01 or less (as a 32-bit real) shows message 102 in the user's language and sets LoadInputError;
// the model keeps the factor it had. A factor above it is stored and clears LoadInputError. A text
// that is no number shows the input-mismatch message and sets LoadInputError.
FieldOutcome ValidateLoadFactorBox(Model& model, MessageBox& messages, const UserFactorBox& box,
                                   const std::string& text);

} // namespace zarvel
