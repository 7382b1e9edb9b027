// The main window's print command: opens the print-options window over the main window.
#pragma once

namespace zarvel {

class FrmMain;
class MessageBox;
struct Model;

// Connects the Print menu item. While the results do not belong to the input the command is
// refused with a message; otherwise the print-options window opens modally and prints on the
// system printer.
void ConnectPrintCommand(FrmMain& form, Model& model, MessageBox& messages);

} // namespace zarvel
