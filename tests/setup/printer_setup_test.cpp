// The printer set-up: a confirmed choice becomes the program's printer, without a page range; a
// cancelled one changes nothing.
#include "setup/printer_setup.h"

#include <gtest/gtest.h>

#include "platform/ui/test_runtime.h"

namespace {

TEST(PrinterSetup, AConfirmedChoiceBecomesTheProgramsPrinter) {
  ui::test::TestRuntime rt;
  setup::ProgramPrintChoice() = {};
  rt.answerPrint(ui::PrintChoice{"Office laser", "", 2, 3, 5});
  rt.start(setup::PrinterSetup);
  ASSERT_EQ(rt.dialogs().size(), 1u);
  EXPECT_EQ(rt.dialogs()[0].caption, "Printer setup");
  EXPECT_EQ(setup::ProgramPrintChoice(), (ui::PrintChoice{"Office laser", "", 2, 0, 0}));

  rt.answerPrint(std::nullopt);
  rt.start(setup::PrinterSetup);
  EXPECT_EQ(setup::ProgramPrintChoice().printer, "Office laser");
  setup::ProgramPrintChoice() = {};
}

}  // namespace
