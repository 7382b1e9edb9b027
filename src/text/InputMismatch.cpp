// Shows the input-mismatch message in English or Norwegian.
#include "text/InputMismatch.h"

namespace zarvel {

void ShowInputMismatchMessage(MessageBox& messages, const std::string& languageCode)
{
    messages.Show("", languageCode == "Nor" ? "Ikke akseptabel karakter " : "Input string mismatch ",
                  MessageIcon::Exclamation);
}

} // namespace zarvel
