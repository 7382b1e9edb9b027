// The English and Norwegian catalogues of numbered input-error messages, shown exactly as written.
#include "text/Messages.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace zarvel {

namespace {

// The texts are shown exactly as they stand, blanks and spelling included.
constexpr std::array englishCatalogue{
    NumberedMessage{102, "Loadfactors ", "Number is  <= 0 "},
    NumberedMessage{112, "Uniform loads", "Lines of loads have to filled in continuously"},
    NumberedMessage{114, "Uniform loads", "Only one load for each span"},
    NumberedMessage{116, "Uniform loads  ", "Span number > number of spans"},
    NumberedMessage{120, "Uniform loads", "Span number given without loads"},
    NumberedMessage{137, "Uniform varying loads ", "Span number > number of spans"},
    NumberedMessage{138, "Uniform varying loads ", "a > lenght span"},
    NumberedMessage{140, "Uniform varying loads  ", "a > b "},
    NumberedMessage{142, "Uniform varying loads ", "a = b"},
    NumberedMessage{144, "Uniform varying loads  ", "b = 0.0"},
    NumberedMessage{146, "Uniform varying loads  ", "b > lenght of span"},
    NumberedMessage{148, "Uniform varying loads  ", "Overlapping av uniform varying loads"},
    NumberedMessage{150, "Trapes laster  ", "Span number given without loads"},
    NumberedMessage{152, "Uniform varying loads  ", "One negative and one positive loadvalue"},
    NumberedMessage{163, "Point loads  ", "Span nr. > number of spans"},
    NumberedMessage{168, "Point loads  ", "c > lenght of span"},
    NumberedMessage{170, "Point loads ", "c = 0 or c = lenght of span, load on support"},
    NumberedMessage{172, "Point loads  ", "Span number given without loads"},
    NumberedMessage{174, "Point loads  ", "Point loads defined at same point on same span "},
    NumberedMessage{184, "Moment loads  ", "Span nr. > number of spans"},
    NumberedMessage{188, "Moment loads  ", "d > lenght of span"},
    NumberedMessage{190, "Moment loads  ", "Span number given without loads"},
    NumberedMessage{192, "Moment loads  ", "Moment loads defind on same the point on the same span"},
    NumberedMessage{194, "Moment loads  ", "Moment loads defind on same the suppport between two span"},
    NumberedMessage{196, "Moment loads  ", "Moment defined on a fixed support"},
    NumberedMessage{500, "Stiffness analysis", "Data  missing, no executing of stiffness analysis"},
};

// Holds the same numbers as the English array except 163 and 184, so a number added to one array
// has to be added to the other to be shown in both languages. The array size is deduced from the
// entries, so no count needs updating. Titles and texts are views of string literals, which live
// as long as the program.
constexpr std::array norwegianCatalogue{
    NumberedMessage{102, "Lasterfaktorer ", "Lastfaktor er 0 or negativ "},
    NumberedMessage{112, "Jevnt fordelte laster", "Lastlinjer må fylles inn fortløpende"},
    NumberedMessage{114, "Jevn fordelt laster", "Bare en jevnt fordelt last pr. felt"},
    NumberedMessage{116, "Jevnt fordelte laster  ", "Felt nr. > antall felt"},
    NumberedMessage{120, "Jevn fordelte laster", "Felt nr. angitt men ingen laster"},
    NumberedMessage{137, "Trapes laster  ", "Felt nr. > antall felt"},
    NumberedMessage{138, "Trapes laster ", "a > bjelkelengde"},
    NumberedMessage{140, "Trapes laster  ", "a > b "},
    NumberedMessage{142, "Trapes laster  ", "a = b"},
    NumberedMessage{144, "Trapes laster  ", "b = 0.0"},
    NumberedMessage{146, "Trapes laster  ", "b > feltlengde"},
    NumberedMessage{148, "Trapes laster  ", "Overlapping av trapeslaster"},
    NumberedMessage{150, "Trapes laster  ", "Felt nr angitt men ingen laster"},
    NumberedMessage{152, "Trapes laster  ", "En negativ og posetiv last verdi"},
    NumberedMessage{168, "Punkt laster  ", "c > feltlengde"},
    NumberedMessage{170, "Punkt laster  ", "c = 0 elle c = feltlengde, last på oppleggspunkt"},
    NumberedMessage{172, "Punkt laster  ", "Felt nr er angitt men ingen last"},
    NumberedMessage{174, "Punkt laster  ", "Punktlaster angitt på samme punkt i samme felt"},
    NumberedMessage{188, "Moment laster  ", "d > feltlengde"},
    NumberedMessage{190, "Moment laster  ", "Felt nr er angitt men ingen momentlast"},
    NumberedMessage{192, "Moment laster  ", "Moment last angitt i samme punkt på samme felt"},
    NumberedMessage{194, "Moment laster  ", "Momenter  angitt på samme support mellom to felt"},
    NumberedMessage{196, "Moment laster  ", "Moment angitt på support hvor bjelken er fast innspent"},
    NumberedMessage{500, "Stivhetsanalyse", "Der mangler data for å utføre beregningen,"},
};

// One search serves both catalogues: arrays of 26 and 24 entries are different types, and the span
// accepts either. An empty result is the normal answer for an unknown number, not an error.
std::optional<NumberedMessage> Find(std::span<const NumberedMessage> catalogue, int16_t number)
{
    // Scans from the front and stops at the first match, so the entries need no sorting, but a
    // repeated number would hide the later entry. For 168 in the Norwegian array it passes the
    // fourteen entries 102 to 152 and stops at the fifteenth.
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [number](const NumberedMessage& m) { return m.number == number; });
    // This test has to come before the dereference below, because the end iterator refers to no
    // entry. Number 163 ends here in the Norwegian array.
    if (entry == catalogue.end()) {
        return std::nullopt;
    }
    // Copies the number and the two views, not the characters; the copy stays usable after the
    // call because the views refer to literals.
    return *entry;
}

// Shared last step of both display functions; the language is already settled by the lookup that
// produced `message`.
void Show(MessageBox& box, const std::optional<NumberedMessage>& message)
{
    if (message) {
        // A string_view does not convert to std::string implicitly, so the copies are spelled out.
        // They take the full length of each view, which keeps the trailing blanks of the
        // catalogue.
        box.Show(std::string(message->title), std::string(message->text), MessageIcon::None);
    }
}

} // namespace

// Searches this catalogue alone, with no fallback to the other: 184 is found here, while the
// Norwegian lookup returns no value.
std::optional<NumberedMessage> FindMessageEnglish(int16_t number) { return Find(englishCatalogue, number); }

std::optional<NumberedMessage> FindMessageNorwegian(int16_t number) { return Find(norwegianCatalogue, number); }

// Returns nothing, so a caller that must know whether a box appears has to ask FindMessageEnglish
// first.
void ShowMessageEnglish(MessageBox& box, int16_t number) { Show(box, FindMessageEnglish(number)); }

// For 163 or 184 no box opens and the English text is not substituted.
void ShowMessageNorwegian(MessageBox& box, int16_t number) { Show(box, FindMessageNorwegian(number)); }

} // namespace zarvel
