// A window whose client area draws its controls as items of one view (WindowSpec::itemView): each
// control looks as its widget does in a plain window, the topmost shown item under the mouse is
// the event's control, immediate items report the mouse and show their cursors and tips, items
// drag and take drops, an item moved or hidden leaves nothing behind on the screen, and check
// boxes and text controls are items only while disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "internal/item_view.h"
#include "internal/window_host.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Key;
using ui::Prop;
using ui::test::TestRuntime;

ui::WindowSpec canvasWindow(bool itemView) {
  ui::WindowSpec spec;
  spec.caption = itemView ? "Items" : "Widgets";
  spec.unit = ui::Unit::Thous;
  spec.x = 0;
  spec.y = 0;
  spec.width = 4000;
  spec.height = 3000;
  spec.fontName = "Liberation Sans";
  spec.fontSize = 9;
  spec.itemView = itemView;
  return spec;
}

// A control made at run time, placed, with further properties written in order.
struct Made {
  const char* what;
  ControlKind kind;
  long x, y, width, height;  // a width or height of 0 is left unwritten: the natural size
  std::vector<std::pair<Prop, ui::Value>> properties;
};

void make(ui::Window& window, int number, const Made& made) {
  window.create(number, made.kind);
  window.setProperty(number, Prop::Xpos, made.x);
  window.setProperty(number, Prop::Ypos, made.y);
  if (made.width) window.setProperty(number, Prop::Width, made.width);
  if (made.height) window.setProperty(number, Prop::Height, made.height);
  for (const auto& [prop, value] : made.properties)
    window.setProperty(number, prop, value);
}

// The events a window's procedure takes, with their controls.
struct Recorder {
  ui::WindowSpec spec;
  std::function<void(ui::Window&)> build;
  std::vector<std::pair<int, int>> seen;  // event, field
  bool consumePreAlert = false;
  std::string datum;  // set on Dragging

  void operator()() {
    ui::Window window(spec);
    window.open();
    if (build) build(window);
    while (window.accept()) {
      if (window.event() == Event::OpenWindow || window.event() == Event::GainFocus) continue;
      seen.push_back({window.event(), window.field()});
      if (window.event() == Event::PreAlert && consumePreAlert) window.consume();
      if (window.event() == Event::Dragging && !datum.empty()) window.setDropId(datum);
    }
  }
  std::vector<std::pair<int, int>> take() { return std::exchange(seen, {}); }
};

// The window's picture as the screen holds it now: what its repaints left there, not a fresh paint.
QImage onScreen(ui::Window& window) {
  QWidget* client = window.host()->client();
  const QPoint corner = client->mapTo(client->window(), QPoint(0, 0));
  return QGuiApplication::primaryScreen()
      ->grabWindow(client->window()->winId(), corner.x(), corner.y(), client->width(), client->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

TEST(ItemView, ControlsLookAsTheirWidgetsDo) {
  TestRuntime rt;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(40, 24, QImage::Format_RGB32);
  picture.fill(QColor(30, 90, 160));
  QPainter(&picture).fillRect(20, 0, 20, 24, QColor(200, 40, 40));
  const std::string file = folder.filePath("picture.png").toStdString();
  ASSERT_TRUE(picture.save(QString::fromStdString(file)));
  const std::vector<Made> controls = {
      {"string", ControlKind::String, 100, 100, 1200, 200, {{Prop::Text, "Left text"}, {Prop::Trn, 1}}},
      {"string centred, coloured, bold, on its colour",
       ControlKind::String,
       100,
       350,
       1600,
       300,
       {{Prop::Text, "Centred"},
        {Prop::Center, 1},
        {Prop::FontSize, 14},
        {Prop::FontStyle, 700},
        {Prop::FontColor, 0x800000},
        {Prop::Color, 0xC0FFFF}}},
      {"string at its natural size, disabled",
       ControlKind::SString,
       100,
       700,
       0,
       0,
       {{Prop::Text, "Disabled"}, {Prop::Disable, 1}}},
      {"image", ControlKind::Image, 100, 1000, 500, 300, {{Prop::Text, file}}},
      {"image that answers clicks, its window blocked",
       ControlKind::Image,
       700,
       1000,
       0,
       0,
       {{Prop::Text, file}}},
      {"box", ControlKind::Box, 1900, 100, 900, 400, {{Prop::Color, 0x0000FF}, {Prop::Fill, 0x00FFFF}}},
      {"rounded box", ControlKind::Box, 2900, 100, 900, 400, {{Prop::Color, 0}, {Prop::Round, 1}}},
      {"region", ControlKind::Region, 1900, 600, 100, 100, {{Prop::Color, 0}, {Prop::Fill, 0xFF}}},
      {"line up and to the left", ControlKind::Line, 3000, 1000, -800, -300, {{Prop::Color, 0x008000}}},
      {"group", ControlKind::Group, 1900, 1100, 1200, 600, {{Prop::Text, "Totals"}, {Prop::Boxed, 1}}},
      {"group on its colour, unboxed", ControlKind::Group, 3200, 1100, 600, 600, {{Prop::Color, 0xE0E0E0}}},
      {"check box, disabled, checked",
       ControlKind::Check,
       100,
       1500,
       0,
       0,
       {{Prop::Text, "Paid"}, {Prop::Checked, 1}, {Prop::Disable, 1}}},
      {"check box, disabled, in its colour",
       ControlKind::Check,
       100,
       1800,
       1200,
       250,
       {{Prop::Text, "Later"}, {Prop::FontColor, 0xFF}, {Prop::Disable, 1}}},
      {"text control, disabled", ControlKind::Text, 1900, 1900, 1500, 500, {{Prop::Disable, 1}}},
      {"text control with lines, disabled",
       ControlKind::Text,
       100,
       2200,
       1600,
       700,
       {{Prop::Text, "A first line\nand a second that runs on beyond the control's right edge"},
        {Prop::FontName, "Liberation Mono"},
        {Prop::Disable, 1}}},
  };
  ui::Window widgets(canvasWindow(false));
  ui::Window items(canvasWindow(true));
  for (ui::Window* window : {&widgets, &items}) {
    window->open();
    int number = 100;
    for (const Made& made : controls)
      make(*window, ++number, made);
    window->alert(105, Key::LeftButton);  // an image the user clicks
  }
  // A dialog blocks both windows: the image that answers clicks greys.
  items.host()->setBlocked(true);
  widgets.host()->setBlocked(true);
  rt.runUntilIdle();
  const QImage expected = widgets.host()->client()->grab().toImage();
  const QImage shown = items.host()->client()->grab().toImage();
  items.host()->setBlocked(false);
  widgets.host()->setBlocked(false);
  ASSERT_EQ(shown.size(), expected.size());
  int number = 100;
  for (const Made& made : controls) {
    SCOPED_TRACE(made.what);
    ++number;
    EXPECT_EQ(items.host()->controlWidget(number), nullptr) << "drawn by the view, without a widget";
    const QRect place = widgets.host()->controlWidget(number)->geometry();
    EXPECT_EQ(items.host()->state(number)->place, place);
    EXPECT_TRUE(shown.copy(place) == expected.copy(place));
  }
  EXPECT_TRUE(shown == expected) << "the whole client area";
}

// Clicks at points of the client area, as the window system gives them, and the control each
// reaches with a left click alerted on the window; the same with widgets, where Qt gives a press to
// the widget under it. Only a disabled check box differs: its widget swallows the press (Qt's
// buttons take the mouse even disabled), where as an item it passes it to the window, as every
// other disabled control does.
TEST(ItemView, TheTopmostShownItemUnderTheMouseIsTheEventsControl) {
  auto build = [](ui::Window& window) {
    window.alert(0, Key::LeftButton);
    make(window, 103, {"region, made first", ControlKind::Region, 1200, 400, 500, 500, {}});
    make(window, 101, {"box", ControlKind::Box, 100, 100, 2000, 1500, {}});
    make(window, 102, {"string over the box", ControlKind::String, 500, 500, 1000, 300, {{Prop::Text, "S"}}});
    make(window, 106, {"box beneath", ControlKind::Box, 2500, 100, 1000, 2000, {}});
    make(window, 104, {"hidden box", ControlKind::Box, 2600, 200, 500, 500, {{Prop::Hide, 1}}});
    make(window, 105, {"disabled check box", ControlKind::Check, 2600, 1000, 800, 250, {{Prop::Disable, 1}}});
    make(window, 107, {"disabled text", ControlKind::Text, 2600, 1400, 800, 250, {{Prop::Disable, 1}}});
  };
  constexpr int none = -1;
  struct Case {
    const char* what;
    int x, y;
    int withWidgets;  // the control the press reaches; none: no event
    int asItems;
  };
  const Case cases[] = {
      {"the box", 300, 300, 101, 101},
      {"the string, made later over the box", 700, 600, 102, 102},
      {"the region, above the controls made after it", 1300, 600, 103, 103},
      {"a hidden box takes nothing: the box beneath", 2700, 300, 106, 106},
      {"the last pixel of the box beneath, at its bottom right", 3490, 2095, 106, 106},
      {"the pixel right of that box", 3500, 1000, 0, 0},
      {"the pixel below that box", 3000, 2100, 0, 0},
      {"a disabled check box", 2700, 1100, none, 0},
      {"a disabled text control passes it to the window", 2700, 1500, 0, 0},
      {"nothing there", 3800, 2800, 0, 0},
  };
  for (bool itemView : {false, true}) {
    SCOPED_TRACE(itemView ? "items" : "widgets");
    TestRuntime rt;
    Recorder procedure{canvasWindow(itemView), build};
    const int thread = rt.start(std::ref(procedure));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      rt.clickAt(thread, c.x, c.y);
      const int expected = itemView ? c.asItems : c.withWidgets;
      const auto seen = procedure.take();
      if (expected == none) {
        EXPECT_TRUE(seen.empty());
      } else {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), std::make_pair(int(Event::AlertKey), expected));
      }
    }
  }
}

TEST(ItemView, ImmediateItemsReportTheMouseAndShowTheirCursorsAndTips) {
  TestRuntime rt;
  Recorder procedure{
      canvasWindow(true), [](ui::Window& window) {
        make(window, 101, {"box", ControlKind::Box, 100, 100, 2000, 1500, {}});
        make(window, 102,
             {"immediate region",
              ControlKind::Region,
              500,
              500,
              300,
              300,
              {{Prop::Imm, 1}, {Prop::Cursor, long(ui::Cursor::SizeNWSE)}, {Prop::Tip, "Drag to size"}}});
      }};
  const int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  ui::widgets::ItemView& view = *window.host()->itemView();
  rt.moveMouse(thread, 0, 300, 300);  // over the box
  rt.moveMouse(thread, 0, 600, 600);  // onto the region
  rt.moveMouse(thread, 0, 610, 620);  // over it
  EXPECT_EQ(view.cursor().shape(), Qt::SizeFDiagCursor);
  QHelpEvent help(QEvent::ToolTip, QPoint(60, 60), view.mapToGlobal(QPoint(60, 60)));
  QCoreApplication::sendEvent(&view, &help);
  EXPECT_EQ(QToolTip::text().toStdString(), "Drag to size");
  QToolTip::hideText();
  rt.moveMouse(thread, 0, 300, 300);  // off it
  EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(
      procedure.take(),
      (std::vector<std::pair<int, int>>{
          {Event::MouseIn, 102}, {Event::MouseMove, 102}, {Event::MouseMove, 102}, {Event::MouseOut, 102}}));
  // With the button held down on it, the moves stay the region's wherever they go, as on a widget;
  // let go elsewhere, the mouse leaves it.
  rt.moveMouse(thread, 0, 600, 600);
  rt.mouseDown(thread, 102, 100, 100);
  rt.moveMouse(thread, 0, 1500, 1500);
  rt.mouseUp(thread, 0, 1500, 1500);
  EXPECT_EQ(procedure.take(), (std::vector<std::pair<int, int>>{{Event::MouseIn, 102},
                                                                {Event::MouseMove, 102},
                                                                {Event::MouseMove, 102},
                                                                {Event::MouseUp, 102},
                                                                {Event::MouseOut, 102}}));
  // A region shown under a mouse that stays where it is: the mouse comes into it.
  window.setProperty(102, Prop::Hide, 1);
  QCursor::setPos(
      view.mapToGlobal(QPoint(int(window.host()->pixelsX(600)), int(window.host()->pixelsY(600)))));
  rt.runUntilIdle();
  window.setProperty(102, Prop::Hide, 0);
  rt.runUntilIdle();
  EXPECT_EQ(procedure.take(), (std::vector<std::pair<int, int>>{{Event::MouseIn, 102}}));
}

TEST(ItemView, ItemsDragAndTakeDrops) {
  TestRuntime rt;
  Recorder source{
      canvasWindow(true), [](ui::Window& window) {
        make(window, 101, {"handle", ControlKind::Region, 500, 500, 300, 300, {{Prop::DragID, "Fields"}}});
      }};
  source.datum = "7";
  ui::WindowSpec target = canvasWindow(true);
  target.x = 5000;
  target.dropId = "Fields";
  Recorder targetProcedure{
      target, [](ui::Window& window) {
        make(window, 101, {"box", ControlKind::Box, 100, 100, 1000, 1000, {}});
        make(window, 102, {"list", ControlKind::Box, 2000, 100, 1000, 1000, {{Prop::DropID, "Fields"}}});
      }};
  const int from = rt.start(std::ref(source));
  const int to = rt.start(std::ref(targetProcedure));
  rt.drag(from, 101, to, 0, 500, 500);  // onto the box: the window takes it
  rt.drag(from, 101, to, 102, 10, 10);  // onto the box that takes the drag itself
  EXPECT_EQ(source.take(),
            (std::vector<std::pair<int, int>>{
                {Event::Dragging, 101}, {Event::Drag, 101}, {Event::Dragging, 101}, {Event::Drag, 101}}));
  EXPECT_EQ(targetProcedure.take(), (std::vector<std::pair<int, int>>{{Event::Drop, 0}, {Event::Drop, 102}}));
}

// What the screen shows after an item moves, is hidden, is destroyed or changes: its old place is
// painted again, with what lies there now.
TEST(ItemView, AnItemMovedHiddenOrGoneLeavesNothingBehind) {
  TestRuntime rt;
  ui::Window window(canvasWindow(true));
  window.open();
  make(window, 101, {"paper", ControlKind::Box, 0, 0, 4000, 3000, {{Prop::Fill, 0xFFFFFF}}});
  make(window, 102, {"red box", ControlKind::Box, 500, 500, 500, 500, {{Prop::Fill, 0x0000FF}}});
  make(window, 103, {"blue box", ControlKind::Box, 2000, 500, 500, 500, {{Prop::Fill, 0xFF0000}}});
  make(window, 104, {"green box", ControlKind::Box, 500, 2000, 500, 500, {{Prop::Fill, 0x00FF00}}});
  rt.runUntilIdle();
  auto colourAt = [&](const QImage& image, long x, long y) {
    return image.pixelColor(int(window.host()->pixelsX(x)), int(window.host()->pixelsY(y)));
  };
  const QImage before = onScreen(window);
  ASSERT_EQ(colourAt(before, 750, 750), QColor(Qt::red));
  ASSERT_EQ(colourAt(before, 2250, 750), QColor(Qt::blue));
  ASSERT_EQ(colourAt(before, 750, 2250), QColor(Qt::green));
  // Moved a step at a time, as a drag's outline goes; hidden; destroyed; given another colour.
  for (long x = 600; x <= 1500; x += 100)
    window.setProperty(102, Prop::Xpos, x);
  window.setProperty(102, Prop::Ypos, 1200);
  window.setProperty(103, Prop::Hide, 1);
  window.destroy(104);
  make(window, 105, {"box made again", ControlKind::Box, 3000, 2000, 500, 500, {{Prop::Fill, 0xFF}}});
  window.setProperty(105, Prop::Fill, 0x00FFFF);
  rt.runUntilIdle();
  const QImage after = onScreen(window);
  EXPECT_TRUE(after == window.host()->client()->grab().toImage().convertToFormat(QImage::Format_RGB32))
      << "the screen shows what a fresh paint shows";
  EXPECT_EQ(colourAt(after, 750, 750), QColor(Qt::white)) << "where the red box was";
  EXPECT_EQ(colourAt(after, 1750, 1450), QColor(Qt::red));
  EXPECT_EQ(colourAt(after, 2250, 750), QColor(Qt::white)) << "where the blue box was";
  EXPECT_EQ(colourAt(after, 750, 2250), QColor(Qt::white)) << "where the green box was";
  EXPECT_EQ(colourAt(after, 3250, 2250), QColor(Qt::yellow));
}

// An enabled check box or text control takes the keyboard and the mouse in a widget of its own: it
// is an item only while disabled, and is handed between the two as it is disabled and enabled.
TEST(ItemView, CheckBoxesAndTextControlsAreItemsOnlyWhileDisabled) {
  TestRuntime rt;
  Recorder procedure{
      canvasWindow(true), [](ui::Window& window) {
        make(window, 101,
             {"check box",
              ControlKind::Check,
              100,
              100,
              1000,
              250,
              {{Prop::Text, "Paid"}, {Prop::Disable, 1}}});
        make(window, 102, {"text", ControlKind::Text, 100, 500, 1500, 600, {{Prop::Disable, 1}}});
      }};
  const int thread = rt.start(std::ref(procedure));
  ui::Window& window = *rt.window(thread);
  ui::WindowHost& host = *window.host();
  EXPECT_EQ(host.controlWidget(101), nullptr);
  EXPECT_EQ(host.controlWidget(102), nullptr);
  EXPECT_FALSE(rt.shownEnabled(thread, 101));
  rt.click(thread, 101, 50, 50);
  EXPECT_EQ(window.property(101, Prop::Checked), 0) << "a disabled check box is not checked by a click";
  window.setProperty(101, Prop::Disable, 0);
  window.setProperty(102, Prop::Disable, 0);
  ASSERT_NE(host.controlWidget(101), nullptr);
  ASSERT_NE(host.controlWidget(102), nullptr);
  EXPECT_EQ(host.controlWidget(101)->geometry(), QRect(10, 10, 96, 24));
  EXPECT_TRUE(rt.shownEnabled(thread, 101));
  rt.click(thread, 101, 50, 50);
  EXPECT_EQ(window.property(101, Prop::Checked), 1);
  rt.typeText(thread, 102, "Typed");
  EXPECT_EQ(window.property(102, Prop::Text), "Typed");
  EXPECT_EQ(procedure.take(), (std::vector<std::pair<int, int>>{{Event::Accepted, 101}}));
  window.setProperty(101, Prop::Disable, 1);
  EXPECT_EQ(host.controlWidget(101), nullptr);
  EXPECT_EQ(host.state(101)->place, QRect(10, 10, 96, 24));
  EXPECT_EQ(rt.shownText(thread, 101), "Paid");
}

// A press on an item leaves the keyboard with the view: the keys alerted on the window reach it
// as the window's, and selecting an item selects the view.
TEST(ItemView, KeysStayOnTheView) {
  TestRuntime rt;
  Recorder procedure{canvasWindow(true), [](ui::Window& window) {
                       window.alert(0, Key::Tab);
                       make(window, 101, {"box", ControlKind::Box, 100, 100, 2000, 1500, {}});
                     }};
  const int thread = rt.start(std::ref(procedure));
  rt.window(thread)->select(101);
  rt.runUntilIdle();
  EXPECT_EQ(rt.focusedControl(thread), 0);
  rt.click(thread, 101, 50, 50);
  rt.pressKeyboardKey(Key::Tab);
  EXPECT_EQ(procedure.take(), (std::vector<std::pair<int, int>>{{Event::PreAlert, 0}, {Event::AlertKey, 0}}));
  EXPECT_EQ(rt.focusedControl(thread), 0);
}

}  // namespace
