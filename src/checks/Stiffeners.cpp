// Changes the end-post and web-stiffener settings of a span and checks a typed stiffener spacing
// against the section depth and the span length.
#include "checks/Stiffeners.h"

#include "platform/MessageBox.h"
#include "text/InputMismatch.h"
#include "text/NumberFormat.h"
#include "text/NumberParsing.h"

namespace zarvel {

namespace {

bool IsNorwegian(const std::string& languageCode) { return languageCode == "Nor"; }

float SpanLengthMm(const Model& model, int span)
{
    return model.structureModel.SpanLength[static_cast<std::size_t>(span)] * 1000.0F;
}

} // namespace

StiffenerCaptions StiffenerWindowCaptions(const std::string& languageCode)
{
    if (IsNorwegian(languageCode)) {
        return {"Felt nr.", "Endestivere (EN 1993-1-5, ch.5.3)", "Myk endestiver", "Stiv endestiver",
                "Vertikale steg stivere ", "Kapasitet (EN 1993-1-5, ch 5.2-5.4)", "(Plastisk kapasitet)",
                "(Aktuelll kapasitet)"};
    }
    return {"Span no.", "End support (EN 1993-1-5, ch.5.3)", "Weak support stiffener", "Stiff support stiffener",
            "Vertical web stiffener", "Capacity (EN 1993-1-5, ch 5.2-5.4)", "(Plastic capacity)",
            "(Actual capacity)"};
}

std::string StiffenerWindowTitle(const std::string& languageCode, int span)
{
    return std::string(IsNorwegian(languageCode) ? "Ende og stegstivere, felt :    "
                                                 : "Support and Webstiffener, member :    ") +
           std::to_string(span);
}

void SetEndStiffener(Model& model, int span, int16_t type)
{
    if (!IsSpanIndex(span)) return;
    model.checkResults.EndStiffenerType[static_cast<std::size_t>(span)] = type != 0 ? 1 : 0;
}

void SetWebStiffeners(Model& model, int span, bool present)
{
    if (!IsSpanIndex(span)) return;
    const auto s = static_cast<std::size_t>(span);
    CheckResults& r = model.checkResults;
    r.HasWebStiffeners[s] = present ? 1 : 0;
    if (!present) r.WebStiffenerSpacing[s] = SpanLengthMm(model, span);
}

std::string WebStiffenerSpacingText(const Model& model, int span)
{
    if (!IsSpanIndex(span)) return "";
    return FormatNumber(model.checkResults.WebStiffenerSpacing[static_cast<std::size_t>(span)], "0.0",
                        model.appState.DecimalSeparator());
}

SpacingOutcome StoreWebStiffenerSpacing(Model& model, MessageBox& messages, int span, std::string text)
{
    SpacingOutcome outcome;
    outcome.boxText = text;
    const std::string& language = model.designSettings.LanguageCode;
    const std::optional<float> parsed = ParseNumber(text, model.appState.DecimalCommaLocale);
    if (!IsSpanIndex(span) || !parsed.has_value() || *parsed < 0.001F) {
        ShowInputMismatchMessage(messages, language);
        return outcome;
    }
    const float a = *parsed;
    const char separator = model.appState.DecimalSeparator();
    outcome.boxText = FormatNumber(a, "#0", separator);
    // The spacing is compared with the span length in metres, the unit the span length is held in:
    // in millimetres a 32-bit 8.03 m gives 8029.9995 mm, which would refuse the span's own 8030 mm.
    const auto s = static_cast<std::size_t>(span);
    const float aMetres = a / 1000.0F;
    const float length = model.structureModel.SpanLength[s];
    if (!(a >= model.currentSection.SectH && aMetres <= length)) {
        outcome.kind = SpacingOutcome::Kind::OutOfRange;
        messages.Show("", " h < a < l ", MessageIcon::None);
        return outcome;
    }
    model.checkResults.WebStiffenerSpacing[s] = a;
    // Stiffeners at the span length are no intermediate stiffeners.
    if (aMetres < length) outcome.txtawText = outcome.boxText;
    else model.checkResults.HasWebStiffeners[s] = 0;
    outcome.kind = SpacingOutcome::Kind::Accepted;
    return outcome;
}

} // namespace zarvel
