// The real message box and pop-up menu: shown as Qt windows without a nested event loop, modal
// to the caller's thread only, answering the button or item the user picks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/platform/ui/shown_font_dialog.h"

namespace {

using ui::Button;
using ui::Event;
using ui::test::TestRuntime;

template <class T>
T* shown() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) return found;
  return nullptr;
}

ui::WindowSpec plain(const char* caption) {
  ui::WindowSpec spec;
  spec.caption = caption;
  return spec;
}

TEST(RealDialogs, MessageBoxAnswersTheClickedButtonWhileOtherThreadsWork) {
  TestRuntime rt;
  rt.showRealDialogs();
  int answer = 0;
  int asker = rt.start([&] {
    ui::Window window(plain("Asker"));
    window.open();
    while (window.accept())
      if (window.event() == Event::User)
        answer = ui::message("Layout not saved, save now??|Really?", "Not saved", ui::Icon::Question,
                             Button::Yes | Button::No | Button::Cancel, Button::Yes);
  });
  std::vector<int> otherEvents;
  int other = rt.start([&] {
    ui::Window window(plain("Other"));
    window.open();
    while (window.accept())
      otherEvents.push_back(window.event());
  });
  rt.post(Event::User, 0, asker);
  QMessageBox* box = shown<QMessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Layout not saved, save now??\nReally?");
  EXPECT_EQ(box->windowTitle(), "Not saved");
  EXPECT_EQ(box->icon(), QMessageBox::Question);
  EXPECT_EQ(box->buttons().size(), 3);
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
  EXPECT_FALSE(rt.window(asker)->host()->widget()->isEnabled());
  rt.post(Event::User + 1, 0, other);  // the other thread goes on meanwhile
  EXPECT_EQ(otherEvents.back(), Event::User + 1);
  box->button(QMessageBox::No)->click();
  rt.runUntilIdle();
  EXPECT_EQ(answer, Button::No);
  EXPECT_TRUE(rt.window(asker)->host()->widget()->isEnabled());
  EXPECT_EQ(shown<QMessageBox>(), nullptr);
}

// A message's text is shown as written: a design called "<b>R&D</b>" is not taken for markup
// (which would show "R&D" in bold), and its "&" is a plain character, not an access key.
TEST(RealDialogs, MessageTextIsShownAsWritten) {
  TestRuntime rt;
  rt.showRealDialogs();
  rt.start([] { ui::message("<b>R&D</b>|was not saved", "Design"); });
  QMessageBox* box = shown<QMessageBox>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(Qt::mightBeRichText(box->text()));  // what Qt would otherwise show as markup
  EXPECT_EQ(box->text(), "<b>R&D</b>\nwas not saved");
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  box->button(QMessageBox::Ok)->click();
  rt.runUntilIdle();
}

TEST(RealDialogs, PopupAnswersTheItemCountingRealItemsOnly) {
  TestRuntime rt;
  rt.showRealDialogs();
  int chosen = -1;
  rt.start([&] { chosen = ui::popup("&New|~&Change|-|&Select"); });
  QMenu* menu = shown<QMenu>();
  ASSERT_NE(menu, nullptr);
  QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_FALSE(actions[1]->isEnabled());
  EXPECT_TRUE(actions[2]->isSeparator());
  actions[3]->trigger();
  menu->hide();
  rt.runUntilIdle();
  EXPECT_EQ(chosen, 3);
}

TEST(RealDialogs, PopupClosedWithoutChoiceAnswersZero) {
  TestRuntime rt;
  rt.showRealDialogs();
  int chosen = -1;
  rt.start([&] { chosen = ui::popup("&New|&Change"); });
  QMenu* menu = shown<QMenu>();
  ASSERT_NE(menu, nullptr);
  menu->hide();
  rt.runUntilIdle();
  EXPECT_EQ(chosen, 0);
}

TEST(RealDialogs, ColourDialogAnswersInThePlatformsEncoding) {
  TestRuntime rt;
  rt.showRealDialogs();
  long color = 0x0000FF;  // red
  bool confirmed = false;
  rt.start([&] { confirmed = ui::colorDialog("Colour", color); });
  QColorDialog* dialog = shown<QColorDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->currentColor(), QColor(255, 0, 0));
  dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
  dialog->accept();
  rt.runUntilIdle();
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(color, 0x332211);  // blue in the third byte
}

TEST(RealDialogs, CancelledFileDialogKeepsThePath) {
  TestRuntime rt;
  rt.showRealDialogs();
  std::string path = "/tmp/start.tps";
  bool confirmed = true;
  rt.start([&] { confirmed = ui::fileDialog("Open", path, "Databases|*.tps|All files|*.*"); });
  QFileDialog* dialog = shown<QFileDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->nameFilters(), (QStringList{"Databases (*.tps)", "All files (*.*)"}));
  dialog->reject();
  rt.runUntilIdle();
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(path, "/tmp/start.tps");
}

// The font dialog opens on the face a font name prints with (a name of the old platform on the face
// that stands in for it) and on its style and size; OK hands back what the user changed and keeps
// the rest exactly as it was: the name, a style or size left unset.
TEST(RealDialogs, FontDialogShowsTheFacePrintedWithAndKeepsWhatWasNotChanged) {
  using Dialog = ui::test::ShownFontDialog;
  const struct {
    const char* why;
    ui::FontChoice start;
    const char* shown;  // face|style|size when the dialog opens (an unset size: not compared)
    Dialog::Part part;  // then the row of that list that reads `row` chosen; "": none
    const char* row;
    ui::FontChoice after;  // handed back on OK
  } cases[] = {
      // clang-format off
      {"Arial bold, untouched", {"Arial", 10, 0xFF, 700}, "Liberation Sans|Bold|10", Dialog::Face, "",
       {"Arial", 10, 0xFF, 700}},
      {"unset size and style", {"Arial", 0, 0, 0}, "Liberation Sans|Regular|", Dialog::Face, "",
       {"Arial", 0, 0, 0}},
      {"italic without a weight", {"Courier New", 9, 0, 0x1000}, "Liberation Mono|Italic|9", Dialog::Face, "",
       {"Courier New", 9, 0, 0x1000}},
      {"a listed face", {"Liberation Serif", 12, 0, 400}, "Liberation Serif|Regular|12", Dialog::Face, "",
       {"Liberation Serif", 12, 0, 400}},
      {"another face, by its name", {"Arial", 10, 0, 700}, "Liberation Sans|Bold|10", Dialog::Face,
       "Liberation Serif", {"Liberation Serif", 10, 0, 700}},
      {"another size", {"Arial", 10, 0, 700}, "Liberation Sans|Bold|10", Dialog::Size, "12",
       {"Arial", 12, 0, 700}},
      {"another style", {"Arial", 10, 0, 700}, "Liberation Sans|Bold|10", Dialog::Style, "Italic",
       {"Arial", 10, 0, 400 + 0x1000}},
      // clang-format on
  };
  TestRuntime rt;
  rt.showRealDialogs();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ui::FontChoice font = c.start;
    bool confirmed = false;
    rt.start([&] { confirmed = ui::fontDialog("Font", font); });
    const Dialog dialog;
    ASSERT_TRUE(dialog.isShown());
    const std::string shown =
        dialog.shown(Dialog::Face) + "|" + dialog.shown(Dialog::Style) + "|" + dialog.shown(Dialog::Size);
    EXPECT_EQ(shown.substr(0, std::string(c.shown).size()), c.shown);
    if (*c.row) {
      EXPECT_TRUE(dialog.choose(c.part, c.row));
    }
    dialog.clickOk();
    rt.runUntilIdle();
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(font, c.after);
  }
}

}  // namespace
