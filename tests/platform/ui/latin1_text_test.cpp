// The program's text is Windows-1252: every place where the window runtime hands it to Qt shows the
// accented letters and the code page's signs (euro, dashes) themselves, and what the user types comes
// back in the code page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Prop;
using ui::test::TestRuntime;

// "Größe été €—" as the program holds it, and as a person reads it.
const std::string latin1 =
    "Gr\xF6\xDF"
    "e \xE9t\xE9 \x80\x97";
// The same text as a person reads it, in UTF-8, which is how QString::fromStdString reads a
// std::string. Every check compares what Qt holds with this, so a pass means the runtime converted
// from the code page rather than handing the bytes over as they are.
const std::string utf8 = "Größe été €—";
const QString shown = QString::fromStdString(utf8);

// Finds the first visible top-level widget of type T, which is how the tests reach dialogs that a
// procedure thread has put up. It returns nullptr when none is shown, so each caller asserts
// before using the result.
template <class T>
T* topLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) return found;
  return nullptr;
}

// Every piece of the window that carries text gets the code-page string: the caption, the menu and
// its item, each control, and the entry's tip. The status zone is written after the window opens.
ui::WindowSpec accentedWindow() {
  ui::WindowSpec spec;
  spec.caption = latin1;
  spec.unit = ui::Unit::Thous;
  spec.x = spec.y = 0;
  spec.width = 5000;
  spec.height = 3000;
  spec.fontName = "Liberation Sans";
  spec.fontSize = 10;
  spec.statusZones = {2000, 0};
  spec.menus = {{"?FILES", 1, latin1, {{"?FILESNEW", 2, latin1}}}};
  spec.controls = {
      {"?Prompt", 10, ControlKind::Prompt, 100, 100, 0, 0, latin1},
      {"?Button", 11, ControlKind::Button, 100, 400, 1500, 300, latin1},
      {"?Check", 12, ControlKind::Check, 100, 800, 0, 0, latin1},
      {"?Entry", 13, ControlKind::Entry, 100, 1200, 1500, 250, latin1, {{Prop::Tip, latin1}}},
      {"?Notes", 14, ControlKind::Text, 2000, 100, 1500, 600, latin1},
      {"?String", 15, ControlKind::String, 2000, 1000, 1500, 250, latin1, {{Prop::Color, 0xFFFFFF}}},
  };
  return spec;
}

TEST(Latin1Text, ShowsOnEveryWidgetAsTheAccentedLetters) {
  TestRuntime rt;
  ui::Window window(accentedWindow());
  window.open();
  // Writes zone 2, which the "status zone" case reads back as the second label of the status bar.
  window.setProperty(0, Prop::StatusText, latin1, 2);
  window.select(14);  // the text control's editor
  ui::WindowHost& host = *window.host();
  struct Case {
    const char* place;
    std::function<QString()> text;
  };
  // Each case reads the text Qt holds at one place. All of them must equal utf8.
  const std::vector<Case> cases = {
      {"caption", [&] { return host.widget()->windowTitle(); }},
      {"menu", [&] { return host.widget()->menuBar()->actions().front()->text(); }},
      {"menu item", [&] { return host.state(2)->action->text(); }},
      {"prompt", [&] { return static_cast<QLabel*>(host.controlWidget(10))->text(); }},
      {"button", [&] { return static_cast<QPushButton*>(host.controlWidget(11))->text(); }},
      {"check box", [&] { return static_cast<QCheckBox*>(host.controlWidget(12))->text(); }},
      {"entry", [&] { return static_cast<QLineEdit*>(host.controlWidget(13))->text(); }},
      {"tip", [&] { return host.controlWidget(13)->toolTip(); }},
      {"text control", [&] { return static_cast<QPlainTextEdit*>(host.controlWidget(14))->toPlainText(); }},
      {"status zone", [&] { return host.widget()->statusBar()->findChildren<QLabel*>()[1]->text(); }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text().toStdString(), utf8) << c.place;
}

TEST(Latin1Text, CanvasStringPaintsTheAccentedLetters) {
  TestRuntime rt;
  ui::Window window(accentedWindow());
  window.open();
  QWidget* canvas = window.host()->controlWidget(15);
  // Converted to RGB32, the same format as the expected image, so the two are compared pixel for
  // pixel.
  QImage painted = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The same text drawn straight with Qt, on the control's white background.
  QImage expected(painted.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  QPainter painter(&expected);
  painter.setFont(window.host()->controlFont(15));
  painter.setPen(Qt::black);
  // Drawn top-left on one line, black on white. The equality holds only if the control draws these
  // same glyphs with this font in this place, so one wrong letter anywhere fails it.
  painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
  painter.end();
  EXPECT_TRUE(painted == expected);
}

TEST(Latin1Text, TypedTextReadsBackAsLatin1) {
  TestRuntime rt;
  ui::Window window(accentedWindow());
  window.open();
  // Empties the entry so the typed letters make up its whole text.
  window.setProperty(13, Prop::Text, "");
  QLineEdit* entry = static_cast<QLineEdit*>(window.host()->controlWidget(13));
  entry->setFocus();
  // Each letter goes in as one key press with key code 0 and the letter as the event's text, which
  // the line edit inserts as it is.
  for (QChar letter : shown) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QCoreApplication::sendEvent(entry, &press);
  }
  EXPECT_EQ(window.property(13, Prop::Text).text(), latin1);
  // A letter the code page has no place for comes back as a question mark.
  QKeyEvent omega(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("Ω"));
  QCoreApplication::sendEvent(entry, &omega);
  // The question mark is appended after the accented text already typed.
  EXPECT_EQ(window.property(13, Prop::Text).text(), latin1 + "?");
}

TEST(Latin1Text, MessageBoxPopupAndFileDialogShowTheAccentedLetters) {
  TestRuntime rt;
  rt.showRealDialogs();
  // The "|" between the two copies comes out as a line break in the box's text, as the check below
  // shows.
  rt.start([&] { ui::message(latin1 + "|" + latin1, latin1, ui::Icon::Exclamation); });
  QMessageBox* box = topLevel<QMessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), utf8 + "\n" + utf8);
  EXPECT_EQ(box->windowTitle().toStdString(), utf8);
  // Pressing Ok lets ui::message return. Running until idle lets that thread finish before the
  // next one starts.
  box->button(QMessageBox::Ok)->click();
  rt.runUntilIdle();

  rt.start([&] { ui::popup("&" + latin1); });
  QMenu* menu = topLevel<QMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().front()->text().toStdString(), "&" + utf8);
  menu->hide();
  rt.runUntilIdle();

  // The file system's name of the chosen file, handed back as the program holds file names.
  QTemporaryDir dir;
  // The file is made under its UTF-8 name, the name the file system holds.
  QFile file(dir.filePath(shown + ".tps"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  std::string folder = dir.path().toStdString();  // plain letters only
  // The same name in the program's code page. The dialog must map it onto the file made above.
  std::string path = folder + "/" + latin1 + ".tps";
  bool chosen = false;
  rt.start([&] { chosen = ui::fileDialog(latin1, path, "Daten|*.tps"); });
  QFileDialog* dialog = topLevel<QFileDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle().toStdString(), utf8);
  // The starting choice; a wrong one would leave the dialog refusing to accept.
  ASSERT_EQ(dialog->selectedFiles().value(0).toStdString(), file.fileName().toStdString());
  dialog->selectFile(file.fileName());
  // QFileDialog's own accept is protected. Calling it through QDialog still reaches that override
  // by virtual dispatch.
  static_cast<QDialog*>(dialog)->accept();
  rt.runUntilIdle();
  EXPECT_TRUE(chosen);
  // The path comes back unchanged, so the chosen file is handed back in the code page again.
  EXPECT_EQ(path, folder + "/" + latin1 + ".tps");
}

}  // namespace
