// Text controls: painted without an editor until the control is clicked, given the focus or
// typed into, and then the same to see, to read and to type into as an editor made at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>

#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

// The Text control (2) is declared between entries 1 and 3, so the tab test finds it in the middle
// of the focus chain. Its own font name and colour differ from the window's, so the
// before-and-after picture compares those as well.
ui::WindowSpec notesWindow() {
  ui::WindowSpec spec;
  spec.caption = "Notes";
  spec.unit = ui::Unit::Thous;
  spec.x = 0;
  spec.y = 0;
  spec.width = 4000;
  spec.height = 2500;
  spec.fontName = "Liberation Sans";
  spec.fontSize = 9;
  spec.controls = {
      {"?Name", 1, ControlKind::Entry, 100, 100, 1500, 250, ""},
      {"?Notes",
       2,
       ControlKind::Text,
       100,
       500,
       1700,
       600,
       "A first line|that wraps where the control ends, in Courier New",
       {{Prop::FontName, "Courier New"}, {Prop::FontColor, 0x800000}}},
      {"?City", 3, ControlKind::Entry, 100, 1300, 1500, 250, ""},
  };
  return spec;
}

// Runs the window, recording every event but OpenWindow and GainFocus; consumes PreAlert when asked.
struct NotesProcedure {
  // Each entry is an event and its field, in the order taken. The test reads this vector directly
  // because rt.start is given std::ref(procedure), not a copy.
  std::vector<std::pair<int, int>> seen;
  bool consumePreAlert = false;
  // Each procedure holds its own copy of the spec, so a case can change the text control's text or
  // alerts before rt.start opens the window.
  ui::WindowSpec spec = notesWindow();
  void operator()() {
    ui::Window window(spec);
    window.open();
    while (window.accept()) {
      // Opening and focus events are skipped, so an empty list means the procedure got nothing
      // from the control's input.
      if (window.event() == Event::OpenWindow || window.event() == Event::GainFocus) continue;
      seen.push_back({window.event(), window.field()});
      // Consuming PreAlert keeps the alerted input from becoming an AlertKey, and the key goes on
      // to the editor (see AlertedInputIsTheProcedures).
      if (window.event() == Event::PreAlert && consumePreAlert) window.consume();
    }
  }
};

// Returns null while the control is only painted: the host's widget for it is then not a
// QPlainTextEdit, or there is none.
QPlainTextEdit* editorOf(ui::WindowHost* host, int control) {
  return qobject_cast<QPlainTextEdit*>(host->controlWidget(control));
}

TEST(TextControl, LooksTheSameBeforeAndAfterItsEditorIsMade) {
  TestRuntime rt;
  NotesProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::WindowHost* host = rt.window(thread)->host();
  ASSERT_EQ(editorOf(host, 2), nullptr);  // only painted so far
  host->client()->setFocus();             // no text cursor in the pictures
  QImage painted = host->client()->grab().toImage();
  // The declared width in thousandths reads back unchanged even though no editor exists to
  // measure.
  EXPECT_EQ(rt.window(thread)->property(2, Prop::Width), 1700);
  // Selecting the control gives it the focus, which makes the editor. runUntilIdle lets that
  // settle before the editor is looked for.
  rt.window(thread)->select(2);
  rt.runUntilIdle();
  ASSERT_NE(editorOf(host, 2), nullptr);
  // The new editor took the focus, so it is given back to the client before the second grab, as it
  // was for the first.
  host->client()->setFocus();
  rt.runUntilIdle();
  // Whole-image equality means any pixel that differs in font, colour, wrapping or position fails
  // the test.
  EXPECT_TRUE(painted == host->client()->grab().toImage());
  EXPECT_EQ(editorOf(host, 2)->toPlainText().toStdString(),
            rt.window(thread)->property(2, Prop::Text).text());
}

TEST(TextControl, NaturalSizeIsTheEditors) {
  TestRuntime rt;
  ui::Window window(notesWindow());
  window.open();
  // A control made at run time also starts without an editor. Its natural size must still match a
  // real QPlainTextEdit's sizeHint in the same font.
  window.create(101, ControlKind::Text);
  QPlainTextEdit editor;
  editor.setFont(window.host()->controlFont(101));
  EXPECT_EQ(window.host()->naturalPixels(101), editor.sizeHint());
}

TEST(TextControl, ClickOrKeyMakesTheEditorAndTheInputReachesIt) {
  struct Case {
    const char* what;
    bool click;
  };
  // Each case gets a fresh runtime. The key case relies on the first key alone to make the editor,
  // and the click case makes it first.
  for (const Case& c : {Case{"click", true}, Case{"key", false}}) {
    SCOPED_TRACE(c.what);
    TestRuntime rt;
    NotesProcedure procedure;
    // The text starts empty, so the final text is exactly what the two keys typed.
    procedure.spec.controls[1].text = "";
    int thread = rt.start(std::ref(procedure));
    if (c.click) rt.click(thread, 2, 50, 50);
    rt.pressKey(thread, 2, 'O');
    // Only the K carries Shift, so the editor receives lower-case o then upper-case K, giving
    // "oK".
    rt.pressKey(thread, 2, 'K' | Key::Shift);
    EXPECT_EQ(rt.window(thread)->property(2, Prop::Text), "oK");
    ASSERT_NE(editorOf(rt.window(thread)->host(), 2), nullptr);
    EXPECT_TRUE(procedure.seen.empty());  // nothing alerted: the editor's own input
  }
}

TEST(TextControl, AlertedInputIsTheProcedures) {
  for (bool consume : {false, true}) {
    SCOPED_TRACE(consume ? "consumed" : "not consumed");
    TestRuntime rt;
    NotesProcedure procedure{.consumePreAlert = consume};
    procedure.spec.controls[1].text = "";
    // Both 'A' and the left button are alerted, so both the click and the key reach the procedure.
    procedure.spec.controls[1].alerts = {'A', Key::LeftButton};
    int thread = rt.start(std::ref(procedure));
    rt.click(thread, 2, 50, 50);
    rt.pressKey(thread, 2, 'A');
    using Seen = std::vector<std::pair<int, int>>;
    if (consume) {
      // When consumed, each input yields just PreAlert and no AlertKey. The click still lands and
      // the key is typed.
      EXPECT_EQ(procedure.seen, (Seen{{Event::PreAlert, 2}, {Event::PreAlert, 2}}));
      EXPECT_EQ(rt.window(thread)->property(2, Prop::Text), "a");  // the key went on to the editor
    } else {
      // When not consumed, each input yields PreAlert followed by AlertKey, and the key never
      // reaches the editor, so the text stays empty.
      EXPECT_EQ(
          procedure.seen,
          (Seen{{Event::PreAlert, 2}, {Event::AlertKey, 2}, {Event::PreAlert, 2}, {Event::AlertKey, 2}}));
      EXPECT_EQ(rt.window(thread)->property(2, Prop::Text), "");
    }
  }
}

TEST(TextControl, TabReachesTheTextControlInItsPlaceInTheOrder) {
  TestRuntime rt;
  NotesProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window* window = rt.window(thread);
  // The focus starts in entry 1, so Tab has to move it to the text control declared next.
  window->select(1);
  rt.runUntilIdle();
  rt.pressKey(thread, 1, Key::Tab);
  QPlainTextEdit* editor = editorOf(window->host(), 2);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  std::vector<QWidget*> order;  // the controls in the focus chain from the first
  // The loop walks from control 1 along the chain, keeping only the three controls in the order
  // met, and stops once it has three.
  for (QWidget* at = window->host()->controlWidget(1); order.size() < 3; at = at->nextInFocusChain())
    if (at == window->host()->controlWidget(1) || at == editor || at == window->host()->controlWidget(3))
      order.push_back(at);
  EXPECT_EQ(order, (std::vector<QWidget*>{window->host()->controlWidget(1), editor,
                                          window->host()->controlWidget(3)}));
}

TEST(TextControl, PropertiesWrittenAfterTheEditorIsMadeReachIt) {
  TestRuntime rt;
  NotesProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window* window = rt.window(thread);
  window->select(2);
  rt.runUntilIdle();
  // Both writes come after the editor exists, so the text and the hiding must be passed on to the
  // editor, not just stored.
  window->setProperty(2, Prop::Text, "Replaced");
  window->setProperty(2, Prop::Hide, 1);
  QPlainTextEdit* editor = editorOf(window->host(), 2);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->toPlainText(), "Replaced");
  EXPECT_FALSE(editor->isVisible());
  window->destroy(2);
  // hasControl is false straight after destroy, before runUntilIdle runs anything queued.
  EXPECT_FALSE(window->hasControl(2));
  rt.runUntilIdle();
}

}  // namespace
