// The choice sample window: drop lists of fixed items and of rows whose value follows the choice,
// entries and spin boxes shown and read through their pictures, the tab and item a user chooses
// through the test runtime, the resize support's least size and placing, and a screenshot.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "internal/list_control.h"
#include "internal/window_host.h"
#include "platform/ui/resize_support.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/choice_sample_window.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

// The sample window's controls by number.
enum Control {
  List = 1,
  Sheet,
  First,
  Second,
  Width,
  Details,
  Orientation,
  Portrait,
  Landscape,
  Scale,
  Types,
  Name,
  OK
};

// The sample window; records every event but the window's own, and runs the resize support.
struct ChoiceProcedure {
  std::vector<std::pair<int, int>> seen;  // event, field
  std::function<void(ui::Window&)> prepare;
  void operator()() {
    ui::Window window(resources::choiceSampleWindow());
    window.open();
    ui::ResizeSupport resize(window);
    if (prepare) prepare(window);
    while (window.accept()) {
      if (window.event() == Event::Sized) resize.resized();
      if (window.field() != 0) seen.push_back({window.event(), window.field()});
    }
  }
};

TEST(ChoiceSample, DropListsChooseFromTheirItemsOrRows) {
  TestRuntime rt;
  ChoiceProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  EXPECT_EQ(rt.shownRows(thread, Scale),
            (std::vector<std::vector<std::string>>{{"1/1000 inch"}, {"Milimeter"}}));
  struct Write {
    Prop prop;
    ui::Value value;
    long selected;
    const char* text;
  };
  const Write writes[] = {
      {Prop::Text, "Milimeter", 2, "Milimeter"},
      {Prop::Text, "1/1000 inch    ", 1, "1/1000 inch    "},  // a padded value names its item
      {Prop::Text, "Inches", 0, "Inches"},                    // no such item: none chosen
      {Prop::Selected, 2, 2, "Milimeter"},
  };
  for (const Write& w : writes) {
    window.setProperty(Scale, w.prop, w.value);
    EXPECT_EQ(window.property(Scale, Prop::Selected), w.selected) << w.text;
    EXPECT_EQ(window.property(Scale, Prop::Text).text(), w.text);
    EXPECT_EQ(rt.shownHighlight(thread, Scale), w.selected) << w.text;
  }
  rt.chooseItem(thread, Scale, 1);
  EXPECT_EQ(procedure.seen,
            (std::vector<std::pair<int, int>>{{Event::NewSelection, Scale}, {Event::Accepted, Scale}}));
  EXPECT_EQ(window.property(Scale, Prop::Text).text(), "1/1000 inch");

  window.setRows(Types, {{{"Invoice"}, {"1"}}, {{"Order"}, {"2"}}});
  EXPECT_EQ(rt.shownRows(thread, Types), (std::vector<std::vector<std::string>>{{"Invoice"}, {"Order"}}));
  window.setProperty(Types, Prop::Selected, 2);
  EXPECT_EQ(window.property(Types, Prop::Text).text(), "Order");
}

TEST(ChoiceSample, EntriesAndSpinBoxesShowAndReadTheirValuesThroughTheirPictures) {
  TestRuntime rt;
  ChoiceProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  auto shown = [&](int control) {
    return static_cast<QLineEdit*>(window.host()->controlWidget(control))->text();
  };
  window.setProperty(Width, Prop::Text, 0);
  EXPECT_EQ(shown(Width).toStdString(), "");  // "@n_6b": blank when zero
  window.setProperty(Width, Prop::Text, 8500);
  EXPECT_EQ(shown(Width).toStdString(), "8500");
  window.setProperty(Width, Prop::Text, "");
  rt.typeText(thread, Width, "12 345");
  EXPECT_EQ(window.property(Width, Prop::Text).text(), "12345");
  rt.typeText(thread, Name, "A name longer than ten");
  EXPECT_EQ(window.property(Name, Prop::Text).text(), "A name lon");  // "@s10"

  procedure.seen.clear();
  rt.chooseTab(thread, Sheet, 2);
  EXPECT_EQ(procedure.seen, (std::vector<std::pair<int, int>>{{Event::NewSelection, Sheet}}));
  EXPECT_TRUE(window.host()->controlWidget(Details)->isVisible());
  auto* spin = static_cast<QSpinBox*>(window.host()->controlWidget(Details));
  window.setProperty(Details, Prop::Text, 7);
  EXPECT_EQ(spin->text().toStdString(), "7");
  procedure.seen.clear();
  rt.pressKey(thread, Details, Key::Up);
  EXPECT_EQ(window.property(Details, Prop::Text), 8);
  EXPECT_EQ(procedure.seen, (std::vector<std::pair<int, int>>{{Event::NewSelection, Details}}));
  window.setProperty(Details, Prop::Text, 99);
  rt.pressKey(thread, Details, Key::Up);
  EXPECT_EQ(window.property(Details, Prop::Text), 99);  // "range 0 to 99"
}

// The list and the sheet share the room gained by their widths (180 and 106 of 300 across, 300
// gained) and down by the height of both (100 of 160, 160 gained); the OK button keeps its size
// and moves with the lower right corner.
TEST(ChoiceSample, ResizeSupportKeepsTheOpeningSizeAsLeastAndStretchesTheListAndTheSheet) {
  TestRuntime rt;
  ChoiceProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  EXPECT_EQ(window.property(0, Prop::MinWidth), 300);
  EXPECT_EQ(window.property(0, Prop::MinHeight), 160);
  const long items = window.property(List, Prop::Items).number();
  rt.resizeWindow(thread, 600, 320);
  EXPECT_EQ(window.property(0, Prop::Width), 600);
  struct Place {
    int control;
    long x, y, width, height;
  };
  for (const Place& p :
       // The list gains 300 * 180 / 286 = 189 across; the sheet begins as far on and gains the
       // rest; down the list gains all 160, the sheet 160 * 56 / 100 = 90.
       {Place{List, 4, 4, 369, 260}, Place{Sheet, 379, 4, 217, 146}, Place{OK, 546, 300, 50, 14}}) {
    EXPECT_EQ(window.property(p.control, Prop::Xpos), p.x) << p.control;
    EXPECT_EQ(window.property(p.control, Prop::Ypos), p.y) << p.control;
    EXPECT_EQ(window.property(p.control, Prop::Width), p.width) << p.control;
    EXPECT_EQ(window.property(p.control, Prop::Height), p.height) << p.control;
  }
  EXPECT_GT(window.property(List, Prop::Items).number(), items);  // the taller list shows more rows
  // Back to the opening size: every control where it was.
  rt.resizeWindow(thread, 300, 160);
  EXPECT_EQ(window.property(List, Prop::Width), 180);
  EXPECT_EQ(window.property(OK, Prop::Xpos), 246);
}

TEST(ChoiceSample, ScreenshotShowsTheListAndTheChosenTab) {
  TestRuntime rt;
  ChoiceProcedure procedure;
  procedure.prepare = [](ui::Window& window) {
    window.setRows(List, {{{"Alpha", 0, -1, 0x00FFFF}, {"7"}}, {{"Bravo"}, {"12"}}});  // yellow name cell
    window.setProperty(Orientation, Prop::Selected, 1);
    window.setProperty(Scale, Prop::Text, "Milimeter");
  };
  int thread = rt.start(std::ref(procedure));
  ASSERT_TRUE(rt.screenshot(thread, "choice_sample.png"));
  EXPECT_FALSE(QImage("choice_sample.png").isNull());
  ui::WindowHost& host = *rt.window(thread)->host();
  QImage client = host.client()->grab().toImage();
  auto* list = static_cast<ui::widgets::ListWidget*>(host.controlWidget(List));
  const QRect first = list->rowRect(1).translated(list->pos());
  const QRect second = list->rowRect(2).translated(list->pos());
  // The first row's name cell is yellow to its end (100 dialog units, 150 pixels); the second's is not.
  EXPECT_EQ(client.pixelColor(first.left() + 140, first.top() + 1), QColor(Qt::yellow));
  EXPECT_NE(client.pixelColor(second.left() + 140, second.top() + 1), QColor(Qt::yellow));
  // The chosen radio button is on.
  EXPECT_TRUE(static_cast<QRadioButton*>(host.controlWidget(Portrait))->isChecked());
}

}  // namespace
