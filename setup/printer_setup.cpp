// The printer set-up and the program's printer. Layer: setup/.
#include "setup/printer_setup.h"

namespace setup {

ui::PrintChoice& ProgramPrintChoice() {
  static ui::PrintChoice choice;
  return choice;
}

void PrinterSetup() {
  ui::PrintChoice choice = ProgramPrintChoice();
  if (!ui::printDialog("Printer setup", choice, 0, ui::PrintDialogKind::Setup)) return;
  choice.fromPage = choice.toPage = 0;
  ProgramPrintChoice() = choice;
}

}  // namespace setup
