// The printer set-up: a confirmed choice becomes the program's printer, without a page range; a
// cancelled one changes nothing.
#include "setup/printer_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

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

// The set-up prints nothing: the real dialog's button that confirms it reads "OK", not "Print".
TEST(PrinterSetup, TheDialogsButtonSaysOk) {
  ui::test::TestRuntime rt;
  rt.showRealDialogs();
  setup::ProgramPrintChoice() = {};
  rt.start(setup::PrinterSetup);
  QDialog* dialog = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<QDialog*>(widget); shown && shown->isVisible()) dialog = shown;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Printer setup");
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text().toStdString(), "OK");
  dialog->reject();
  rt.runUntilIdle();
  EXPECT_EQ(setup::ProgramPrintChoice(), ui::PrintChoice{}) << "cancelled: nothing changes";
}

}  // namespace
