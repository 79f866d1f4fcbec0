// The list control: rows shown through the columns of its format, the highlight and the thumb
// where the program puts them, and the user's clicks, keys, wheel and scroll bar delivered as
// events without the list moving by itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "internal/list_control.h"
#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/choice_sample_window.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

// The field number of the sample window's list. List + 1 is a field that is not a list.
constexpr int List = 1;

// One event as the procedure took it. The defaulted == lets the cases compare whole records at
// once.
struct Seen {
  int event, field, keyCode;
  char keyChar;
  long selected;  // the list's Selected when the procedure took the event
  long thumb;     // and its VScrollPos
  bool operator==(const Seen&) const = default;
};

// Google Test finds this overload to print a Seen in failure messages. keyChar is printed as a
// number so that accented bytes and zero show plainly.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{" << s.event << ", " << s.field << ", " << s.keyCode << ", " << int(s.keyChar) << ", "
      << s.selected << ", " << s.thumb << "}";
}

// Two cells, a name and a number, one for each of the sample list's two columns.
ui::ListRow row(std::string name, std::string number) {
  return {{std::move(name)}, {std::move(number)}};
}

// The sample window with four rows, the second highlighted, the thumb at 50; records the list's
// events.
struct ListProcedure {
  std::vector<Seen> seen;
  void operator()() {
    ui::Window window(resources::choiceSampleWindow());
    window.open();
    // Rows are numbered from 1: Selected 2 highlights "Bravo", and 0 (set further down) shows no
    // highlight.
    window.setRows(List, {row("Alpha", "7"), row("Bravo", "12"), row("Charlie", "345"), row("Delta", "1")});
    window.setProperty(List, Prop::Selected, 2);
    window.setProperty(List, Prop::VScrollPos, 50);
    // Only the list's events are recorded. Selected and VScrollPos are read as each event arrives,
    // so a test sees whether the runtime moved them before the procedure ran.
    while (window.accept())
      if (window.field() == List)
        seen.push_back({window.event(), window.field(), window.keyCode(), window.keyChar(),
                        window.property(List, Prop::Selected).number(),
                        window.property(List, Prop::VScrollPos).number()});
  }
};

TEST(ListControl, ShowsItsRowsThroughTheColumnsPictures) {
  TestRuntime rt;
  ListProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  // Each number is right-aligned in a cell three characters wide: "7" shows as "  7", "12" as "
  // 12", and "345" fills the cell.
  EXPECT_EQ(rt.shownRows(thread, List),
            (std::vector<std::vector<std::string>>{
                {"Alpha", "  7"}, {"Bravo", " 12"}, {"Charlie", "345"}, {"Delta", "  1"}}));
  EXPECT_EQ(rt.shownHighlight(thread, List), 2);
  ui::Window& window = *rt.window(thread);
  window.setProperty(List, Prop::Selected, 4);
  EXPECT_EQ(rt.shownHighlight(thread, List), 4);
  window.setProperty(List, Prop::Selected, 0);
  EXPECT_EQ(rt.shownHighlight(thread, List), 0);
  // A shorter page shows only its rows.
  window.setRows(List, {row("Echo", "5")});
  EXPECT_EQ(rt.shownRows(thread, List), (std::vector<std::vector<std::string>>{{"Echo", "  5"}}));
}

TEST(ListControl, AColumnTheUserWidenedKeepsItsWidthAsTheRowsChange) {
  TestRuntime rt;
  ListProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  auto* list = static_cast<ui::widgets::ListWidget*>(window.host()->controlWidget(List));
  QHeaderView* header = list->findChild<QHeaderView*>();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->sectionSize(0), 150);                             // 100 dialog units
  EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Interactive);  // "M"
  header->resizeSection(0, 200);                                      // the user drags its edge
  window.setRows(List, {row("Echo", "5"), row("Foxtrot", "6")});
  window.setProperty(List, Prop::Selected, 1);
  // The user's width survives both the new rows and a new selection.
  EXPECT_EQ(header->sectionSize(0), 200);
  EXPECT_EQ(rt.shownRows(thread, List),
            (std::vector<std::vector<std::string>>{{"Echo", "  5"}, {"Foxtrot", "  6"}}));
  window.setProperty(List, Prop::Format, "80L~Name~@s20@40R@n3@");  // a new format: its own widths
  // Setting a format again resets the widths to the ones the format gives, not to the user's 200.
  EXPECT_EQ(header->sectionSize(0), 120);
}

TEST(ListControl, ItemsAreTheRowsThatFitItsHeight) {
  TestRuntime rt;
  ListProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  // Items is how many rows fit in the list's height. It depends on the font, so the test only
  // bounds it from below.
  const long items = window.property(List, Prop::Items).number();
  EXPECT_GE(items, 5);  // 100 dialog units of 13-pixel lines
  window.setProperty(List, Prop::Height, 200);
  // A taller list must hold at least twice as many rows. A height of 5 leaves room for none, and
  // Items is then 0.
  EXPECT_GE(window.property(List, Prop::Items).number(), 2 * items);
  window.setProperty(List, Prop::Height, 5);
  EXPECT_EQ(window.property(List, Prop::Items).number(), 0);
}

TEST(ListControl, UsersInputArrivesAsEventsAndTheListStaysWhereTheProgramPutIt) {
  struct Case {
    const char* what;
    std::function<void(TestRuntime&, int)> act;
    // An event of 0 means the procedure should hear nothing.
    Seen expected;  // Selected and thumb as the procedure sees them then
  };
  // Every case starts from Selected 2 and a thumb at 50. Only a click on a row changes Selected,
  // and only a thumb drag changes the thumb. Row 0 in clickRow means below the rows: a right click
  // there still gives NewSelection with Selected left at 2, and a left click gives nothing. A
  // typed letter comes as the upper-case key code with the lower-case character. An accented one
  // comes with key code 0 and only its character.
  const Case cases[] = {
      {"click on a row",
       [](TestRuntime& rt, int t) { rt.clickRow(t, List, 3); },
       {Event::NewSelection, List, Key::LeftButton, 0, 3, 50}},
      {"right click on a row",
       [](TestRuntime& rt, int t) { rt.clickRow(t, List, 1, Key::RightButton); },
       {Event::NewSelection, List, Key::RightButton, 0, 1, 50}},
      {"right click below the rows",
       [](TestRuntime& rt, int t) { rt.clickRow(t, List, 0, Key::RightButton); },
       {Event::NewSelection, List, Key::RightButton, 0, 2, 50}},
      {"left click below the rows",
       [](TestRuntime& rt, int t) { rt.clickRow(t, List, 0); },
       {0, 0, 0, 0, 2, 50}},
      {"down arrow",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::Down); },
       {Event::ScrollDown, List, 0, 0, 2, 50}},
      {"up arrow",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::Up); },
       {Event::ScrollUp, List, 0, 0, 2, 50}},
      {"page down",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::PageDown); },
       {Event::PageDown, List, 0, 0, 2, 50}},
      {"page up",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::PageUp); },
       {Event::PageUp, List, 0, 0, 2, 50}},
      {"ctrl page up",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::Ctrl | Key::PageUp); },
       {Event::ScrollTop, List, 0, 0, 2, 50}},
      {"ctrl page down",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::Ctrl | Key::PageDown); },
       {Event::ScrollBottom, List, 0, 0, 2, 50}},
      {"home",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::Home); },
       {Event::ScrollTop, List, 0, 0, 2, 50}},
      {"end",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::End); },
       {Event::ScrollBottom, List, 0, 0, 2, 50}},
      {"bar's down arrow",
       [](TestRuntime& rt, int t) { rt.clickScrollBar(t, List, Event::ScrollDown); },
       {Event::ScrollDown, List, 0, 0, 2, 50}},
      {"bar below the thumb",
       [](TestRuntime& rt, int t) { rt.clickScrollBar(t, List, Event::PageDown); },
       {Event::PageDown, List, 0, 0, 2, 50}},
      {"bar's top",
       [](TestRuntime& rt, int t) { rt.clickScrollBar(t, List, Event::ScrollTop); },
       {Event::ScrollTop, List, 0, 0, 2, 50}},
      {"thumb dragged",
       [](TestRuntime& rt, int t) { rt.dragThumb(t, List, 73); },
       {Event::ScrollDrag, List, 0, 0, 2, 73}},
      {"letter typed",
       [](TestRuntime& rt, int t) { rt.typeText(t, List, "b"); },
       {Event::AlertKey, List, 'B', 'b', 2, 50}},
      {"accented letter typed",
       [](TestRuntime& rt, int t) { rt.typeText(t, List, "\xE9"); },
       {Event::AlertKey, List, 0, '\xE9', 2, 50}},
      {"alerted key",
       [](TestRuntime& rt, int t) { rt.pressKey(t, List, Key::Insert); },
       {Event::AlertKey, List, Key::Insert, 0, 2, 50}},
  };
  // A fresh runtime and procedure for each case, so one case cannot leave the list moved for the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRuntime rt;
    ListProcedure procedure;
    int thread = rt.start(std::ref(procedure));
    // Drops anything recorded while starting, so only the action's events are left.
    procedure.seen.clear();
    c.act(rt, thread);
    if (c.expected.event == 0) {
      EXPECT_TRUE(procedure.seen.empty());  // nothing the procedure hears of
    } else if (c.expected.event == Event::AlertKey && c.expected.keyCode == Key::Insert) {
      ASSERT_EQ(procedure.seen.size(), 2u);  // an alerted key: PreAlert, then AlertKey
      EXPECT_EQ(procedure.seen[0].event, Event::PreAlert);
    } else {
      ASSERT_EQ(procedure.seen.size(), 1u);
    }
    if (!procedure.seen.empty()) {
      EXPECT_EQ(procedure.seen.back(), c.expected);
    }
    // The highlight is the program's: only a click moves it, as the user's choice.
    EXPECT_EQ(rt.shownHighlight(thread, List), c.expected.selected);
    auto* list = static_cast<ui::widgets::ListWidget*>(rt.window(thread)->host()->controlWidget(List));
    // The widget's thumb must stay where the program put it: 50, or 73 after the drag.
    EXPECT_EQ(list->scrollBar()->sliderPosition(), c.expected.thumb);
  }
}

TEST(ListControl, DoubleClickAlertedComesAfterTheRowsSelection) {
  TestRuntime rt;
  ListProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  procedure.seen.clear();
  rt.clickRow(thread, List, 4, Key::LeftDoubleClick);
  std::vector<int> events;
  for (const Seen& s : procedure.seen)
    events.push_back(s.event);
  // NewSelection comes first, so Selected already reads 4 when the procedure takes the AlertKey.
  EXPECT_EQ(events, (std::vector<int>{Event::NewSelection, Event::PreAlert, Event::AlertKey}));
  EXPECT_EQ(procedure.seen.back().keyCode, Key::LeftDoubleClick);
  EXPECT_EQ(procedure.seen.back().selected, 4);
}

TEST(ListControl, WheelScrollsByRowsAndTheProgramShowsOrHidesTheBar) {
  TestRuntime rt;
  ListProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  procedure.seen.clear();
  auto* list = static_cast<ui::widgets::ListWidget*>(rt.window(thread)->host()->controlWidget(List));
  QWidget* rows = list->rowsArea();
  // An angle delta of -240 is two notches of 120 each toward the user, which is why two ScrollDown
  // events are expected.
  QWheelEvent wheel(QPointF(5, 5), rows->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(rows, &wheel);
  rt.runUntilIdle();
  ASSERT_EQ(procedure.seen.size(), 2u);  // two notches down
  EXPECT_EQ(procedure.seen[0].event, Event::ScrollDown);
  EXPECT_EQ(procedure.seen[1].event, Event::ScrollDown);
  ui::Window& window = *rt.window(thread);
  EXPECT_TRUE(list->scrollBar()->isVisible());
  // VScroll 0 hides the bar and 1 shows it again. After that the thumb sits exactly at the
  // VScrollPos written.
  window.setProperty(List, Prop::VScroll, 0);
  EXPECT_FALSE(list->scrollBar()->isVisible());
  window.setProperty(List, Prop::VScroll, 1);
  window.setProperty(List, Prop::VScrollPos, 100);
  EXPECT_TRUE(list->scrollBar()->isVisible());
  EXPECT_EQ(list->scrollBar()->sliderPosition(), 100);
}

TEST(ListControl, CellsShowTheirIconsAndColours) {
  TestRuntime rt;
  QTemporaryDir folder;
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  const std::string icon = folder.filePath("on.png").toStdString();
  ASSERT_TRUE(red.save(QString::fromStdString(icon)));
  int thread = rt.start([&] {
    ui::Window window(resources::choiceSampleWindow());
    window.open();
    window.setProperty(List, Prop::Format, "100L(2)|MI~Name~@s20@60R(2)|~No.~@n3@");
    window.setProperty(List, Prop::IconList, "~" + icon, 1);  // "~": an icon kept with the program
    // Colours are given in blue, green, red byte order, so 0xFF0000 is blue and 0x00FFFF is
    // yellow.
    window.setRows(List, {{{"Alpha", 1}, {"7", 0, 0xFF0000, 0x00FFFF}}});  // blue on yellow
    // The empty loop keeps the window open, taking its events, until the runtime ends.
    while (window.accept()) {
    }
  });
  auto* list = static_cast<ui::widgets::ListWidget*>(rt.window(thread)->host()->controlWidget(List));
  const QImage shown = list->grab().toImage();
  // Row 1, the first row, since rows are numbered from 1.
  const QRect first = list->rowRect(1);
  // The icon before the name; the number's cell in its own background.
  EXPECT_EQ(shown.pixelColor(first.left() + 8, first.center().y()), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(first.right() - 4, first.top() + 1), QColor(Qt::yellow));
  // The icon list reads back exactly as written, "~" included.
  EXPECT_EQ(rt.window(thread)->property(List, Prop::IconList, 1).text(), "~" + icon);
}

}  // namespace

// cellPlace gives a cell's rectangle in the window's units. It is empty for a row beyond the page,
// a column beyond the format, or a field that is not a list.
TEST(ListControl, CellPlaceLiesOverTheCellForAnEditorTheProgramLaysThere) {
  TestRuntime rt;
  ListProcedure procedure;
  int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  // Arguments are list, row, column, both numbered from 1: row 2's two cells, then the name cell
  // of the row below.
  const auto name = window.cellPlace(List, 2, 1);
  const auto number = window.cellPlace(List, 2, 2);
  const auto below = window.cellPlace(List, 3, 1);
  ASSERT_TRUE(name && number && below);
  const long listX = window.property(List, Prop::Xpos).number(),
             listY = window.property(List, Prop::Ypos).number();
  // The tolerances allow for rounding when pixel positions are turned back into window units.
  EXPECT_NEAR(name->x, listX, 2);    // the first column starts at the list's left edge
  EXPECT_GT(name->y, listY);         // below the column headers
  EXPECT_NEAR(name->width, 100, 2);  // the format's width of the first column
  // The number column starts where the name column ends, and the next row starts where this one's
  // height ends.
  EXPECT_NEAR(number->x, name->x + name->width, 1);
  EXPECT_EQ(number->y, name->y);
  EXPECT_NEAR(below->y, name->y + name->height, 1);
  EXPECT_EQ(window.cellPlace(List, 5, 1), std::nullopt);      // four rows on the page
  EXPECT_EQ(window.cellPlace(List, 1, 3), std::nullopt);      // two columns
  EXPECT_EQ(window.cellPlace(List + 1, 1, 1), std::nullopt);  // not a list
}
