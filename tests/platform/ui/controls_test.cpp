// Numbered controls: CREATE and DESTROY of each kind, properties read back as written, natural
// sizes, window units, menus and posted runtime events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "internal/window_host.h"
#include "internal/window_widgets.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Prop;
using ui::test::TestRuntime;

// Builds an empty window at the origin, sized in the unit under test: 5000 by 4000 thousandths,
// 120 by 100 millimetres, and 300 by 200 in any other unit, so each test's controls fit whatever
// unit it picks.
ui::WindowSpec canvasWindow(ui::Unit unit) {
  ui::WindowSpec spec;
  spec.caption = "Canvas";
  spec.unit = unit;
  spec.x = 0;
  spec.y = 0;
  spec.width = unit == ui::Unit::Thous ? 5000 : unit == ui::Unit::MM ? 120 : 300;
  spec.height = unit == ui::Unit::Thous ? 4000 : unit == ui::Unit::MM ? 100 : 200;
  return spec;
}

// Each kind is made, written and read back under its own number, from 101 upward, then every
// control is destroyed to check what destruction leaves behind.
TEST(Controls, CreateAndDestroyEachKindReadingPropertiesBack) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  // Nine kinds, so the loop numbers them 101 to 109 in this order; the destroy loop below walks
  // the same range.
  const ControlKind kinds[] = {ControlKind::SString, ControlKind::String, ControlKind::Image,
                               ControlKind::Region,  ControlKind::Line,   ControlKind::Box,
                               ControlKind::Check,   ControlKind::Group,  ControlKind::Text};
  int number = 100;
  for (ControlKind kind : kinds) {
    SCOPED_TRACE(int(kind));
    ++number;
    window.create(number, kind);
    ASSERT_TRUE(window.hasControl(number));
    // The type reads back as the kind's own number, so a kind mix-up shows here before any
    // property is written.
    EXPECT_EQ(window.property(number, Prop::Type), int(kind));
    window.setProperty(number, Prop::Xpos, 1000);
    window.setProperty(number, Prop::Ypos, 1007);
    window.setProperty(number, Prop::Width, 333);
    window.setProperty(number, Prop::Height, 41);
    window.setProperty(number, Prop::Text, "Xx");
    window.setProperty(number, Prop::FontName, "Arial");
    // Read back below exactly as written; the check is on the stored number, not on the font it
    // yields.
    window.setProperty(number, Prop::FontStyle, 0x1000 + 700);
    window.setProperty(number, Prop::Color, 0xFF0000);
    window.setProperty(number, Prop::Fill, -1);
    window.setProperty(number, Prop::Hide, 1);
    // Exactly what was written, whatever the pixels became.
    EXPECT_EQ(window.property(number, Prop::Xpos), 1000);
    EXPECT_EQ(window.property(number, Prop::Ypos), 1007);
    EXPECT_EQ(window.property(number, Prop::Width), 333);
    EXPECT_EQ(window.property(number, Prop::Height), 41);
    EXPECT_EQ(window.property(number, Prop::Text), "Xx");
    EXPECT_EQ(window.property(number, Prop::FontName), "Arial");
    EXPECT_EQ(window.property(number, Prop::FontStyle), 0x1000 + 700);
    EXPECT_EQ(window.property(number, Prop::Color), 0xFF0000);
    EXPECT_EQ(window.property(number, Prop::Fill), -1);
    EXPECT_EQ(window.property(number, Prop::Hide), 1);
    // Hide is not only stored: the widget itself must be invisible.
    EXPECT_FALSE(window.host()->controlWidget(number)->isVisible());
  }
  // A destroyed control leaves the window at once, takes no input and names no control; its widget
  // is deleted once the event loop has delivered what was posted to it.
  std::vector<QPointer<QWidget>> gone;
  // Each widget is watched through a QPointer, which Qt nulls when the object is deleted. Right
  // after destroy it must still exist, hidden and mapped to no control, because its deletion waits
  // for the event loop.
  for (int created = 101; created <= number; ++created) {
    QWidget* widget = window.host()->controlWidget(created);
    gone.emplace_back(widget);
    window.destroy(created);
    EXPECT_FALSE(window.hasControl(created));
    EXPECT_EQ(window.property(created, Prop::Text), "");
    EXPECT_EQ(window.host()->controlWidget(created), nullptr);
    ASSERT_FALSE(gone.back().isNull());
    EXPECT_TRUE(gone.back()->isHidden());
    EXPECT_LT(window.host()->controlAt(gone.back()), 1);
  }
  // Lets the event loop deliver what was posted to the destroyed widgets, after which every
  // watched pointer must be null.
  rt.runUntilIdle();
  EXPECT_TRUE(std::all_of(gone.begin(), gone.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }));
}

// The window's font is set here so that a control with no font of its own has a known name to
// report.
TEST(Controls, UnsetPropertiesAnswerDefaultsAndNaturalSize) {
  TestRuntime rt;
  ui::WindowSpec spec = canvasWindow(ui::Unit::Thous);
  spec.fontName = "MS Sans Serif";
  spec.fontSize = 8;
  ui::Window window(spec);
  window.open();
  window.create(101, ControlKind::String);
  window.setProperty(101, Prop::Text, "A longer text");
  // No width was written, so the width read is measured from the text.
  long natural = window.property(101, Prop::Width);
  EXPECT_GT(natural, 0);
  window.setProperty(101, Prop::Text, "A much, much longer text than before");
  EXPECT_GT(window.property(101, Prop::Width).number(), natural);
  window.setProperty(101, Prop::Width, 0);  // 0 asks for the natural width again
  long longer = window.property(101, Prop::Width).number();
  EXPECT_GT(longer, natural);
  window.setProperty(101, Prop::FontSize, 16);  // a bigger font measures wider
  EXPECT_GT(window.property(101, Prop::Width).number(), longer);
  // 16 points at 96 pixels per inch is 16 * 96 / 72 = 21.33, shown as 21 pixels.
  EXPECT_EQ(window.host()->controlWidget(101)->font().pixelSize(), 21);
  EXPECT_EQ(window.property(101, Prop::FontName), "MS Sans Serif");  // the window's
  // Unset properties answer defaults: -1 for the font colour, 0 for the position, and an empty
  // text for a number with no control.
  EXPECT_EQ(window.property(101, Prop::FontColor), -1);
  EXPECT_EQ(window.property(101, Prop::Xpos), 0);
  EXPECT_EQ(window.property(999, Prop::Text), "");  // no such control
  // The window's alert keys read back as one comma-separated text, the key added by alert (13)
  // before the one written as the property (46). A control's list holds only its own key.
  window.setProperty(0, Prop::Alrt, 46);
  window.alert(0, 13);
  window.alert(101, 9);
  EXPECT_EQ(window.property(0, Prop::Alrt), "13,46");
  EXPECT_EQ(window.property(101, Prop::Alrt), "9");
}

// The third argument of create puts a control in a group: 11 and 12 hide with group 10, while 13,
// made outside it, does not.
TEST(Controls, ControlsInAGroupShowAndHideWithIt) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  window.create(10, ControlKind::Group);
  window.create(11, ControlKind::String, 10);
  window.create(12, ControlKind::Box, 10);
  window.create(13, ControlKind::Box);
  auto shown = [&](int number) { return window.host()->controlWidget(number)->isVisible(); };
  window.setProperty(10, Prop::Hide, 1);
  EXPECT_FALSE(shown(11));
  EXPECT_FALSE(shown(12));
  EXPECT_TRUE(shown(13));
  window.setProperty(12, Prop::Hide, 1);  // hidden itself: stays hidden when the group shows
  window.setProperty(10, Prop::Hide, 0);
  EXPECT_TRUE(shown(11));
  EXPECT_FALSE(shown(12));
  // Made again outside the group, a control no longer follows it.
  window.create(11, ControlKind::String);
  window.setProperty(10, Prop::Hide, 1);
  EXPECT_TRUE(shown(11));
  // Nor do the controls of a destroyed group follow a control made later under its number.
  window.setProperty(10, Prop::Hide, 0);
  window.setProperty(12, Prop::Hide, 0);
  // After group 10 is destroyed and its number reused for a box, hiding that box must not reach
  // 12. A later write that places 12 again must not bring the old tie back either.
  window.destroy(10);
  window.create(10, ControlKind::Box);
  window.setProperty(10, Prop::Hide, 1);
  EXPECT_TRUE(shown(12));
  window.setProperty(12, Prop::Text, "");  // placed again: still shown
  EXPECT_TRUE(shown(12));
}

// A disabled group or option disables what it holds, however deep, declared so or written later,
// and a control made in it later; enabled again, each control has its own state back.
TEST(Controls, ControlsInAGroupOrOptionAreDisabledWithItAndKeepTheirOwnState) {
  // In each declared row, the number after the empty property list names the holder: 2, 3 and 4
  // lie in group 1, and radios 5 and 6 lie in option 4. The group is declared disabled, so at
  // opening only 7, outside it, is enabled.
  TestRuntime rt;
  ui::WindowSpec spec = canvasWindow(ui::Unit::Dialog);
  // clang-format off
  spec.controls = {
      {"?GROUP",  1, ControlKind::Group,  4,  4, 180, 80, "Group", {{Prop::Disable, 1}}},
      {"?CHECK",  2, ControlKind::Check, 10, 14,  60, 10, "Check", {}, {}, 1},
      {"?ENTRY",  3, ControlKind::Entry, 10, 28,  60, 12, "", {{Prop::Disable, 1}}, {}, 1},
      {"?OPTION", 4, ControlKind::Option, 80, 14, 90, 40, "Option", {}, {}, 1},
      {"?RADIO1", 5, ControlKind::Radio, 86, 24, 60, 10, "One", {}, {}, 4},
      {"?RADIO2", 6, ControlKind::Radio, 86, 36, 60, 10, "Two", {}, {}, 4},
      {"?OUTER",  7, ControlKind::Check,  4, 90,  60, 10, "Outer"},
  };
  // clang-format on
  ui::Window window(spec);
  window.open();
  auto enabled = [&](std::vector<int> numbers) {
    std::vector<int> shown;
    for (int number : numbers)
      if (window.host()->controlWidget(number)->isEnabled()) shown.push_back(number);
    return shown;
  };
  const std::vector<int> all = {2, 3, 4, 5, 6, 7};
  EXPECT_EQ(enabled(all), (std::vector<int>{7}));
  EXPECT_EQ(window.property(2, Prop::Disable), 0);  // its own, as written
  window.setProperty(1, Prop::Disable, 0);
  // With the group enabled, each control shows its own state, so the entry declared disabled stays
  // off.
  EXPECT_EQ(enabled(all), (std::vector<int>{2, 4, 5, 6, 7}));  // the entry stays disabled itself
  // Disabling option 4 turns off the option and its radios, including 8, made in it after the
  // write. Inside the group only 2 stays enabled, since 3 is still off by its own write.
  window.setProperty(4, Prop::Disable, 1);
  window.create(8, ControlKind::Radio, 4);
  EXPECT_EQ(enabled({2, 3, 4, 5, 6, 7, 8}), (std::vector<int>{2, 7}));
  window.setProperty(4, Prop::Disable, 0);
  window.setProperty(3, Prop::Disable, 0);
  EXPECT_EQ(enabled({2, 3, 4, 5, 6, 7, 8}), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  // A destroyed group no longer disables its former controls.
  window.setProperty(1, Prop::Disable, 1);
  window.destroy(1);
  window.setProperty(2, Prop::Text, "Check");
  EXPECT_EQ(enabled({2}), (std::vector<int>{2}));
}

TEST(Controls, FontColourWrittenAndResetShowsOnTheWidget) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  window.create(101, ControlKind::Check);
  QColor standard = window.host()->controlWidget(101)->palette().color(QPalette::WindowText);
  // The colour is written as 0BBGGRRh, so 0x0000FF is pure red. Writing -1 restores the palette
  // colour the widget had when it was made.
  window.setProperty(101, Prop::FontColor, 0x0000FF);  // red, as 0BBGGRRh
  EXPECT_EQ(window.host()->controlWidget(101)->palette().color(QPalette::WindowText), QColor(Qt::red));
  window.setProperty(101, Prop::FontColor, -1);
  EXPECT_EQ(window.host()->controlWidget(101)->palette().color(QPalette::WindowText), standard);
}

// A disabled control shows its text in the style's disabled colour however it was made: declared
// disabled, disabled later, with an icon or a font colour of its own; enabled again, its own colour.
TEST(Controls, DisabledControlsLookDisabled) {
  // Each row disables its control differently: declared disabled (1), with an icon (2), with a red
  // font colour (3), disabled after opening (4), or through its boxed group (6 in 5).
  TestRuntime rt;
  ui::WindowSpec spec = canvasWindow(ui::Unit::Dialog);
  spec.controls = {
      {"?DECLARED", 1, ControlKind::Button, 4, 4, 86, 15, "Import file", {{Prop::Disable, 1}}},
      {"?ICON",
       2,
       ControlKind::Button,
       4,
       22,
       86,
       15,
       "Import all",
       {{Prop::Icon, ":/tolmerin/todisk.xpm"}, {Prop::Disable, 1}}},
      {"?RED",
       3,
       ControlKind::Button,
       4,
       40,
       86,
       15,
       "Red",
       {{Prop::FontColor, 0x0000FF}, {Prop::Disable, 1}}},
      {"?LATER", 4, ControlKind::Check, 4, 58, 86, 12, "Later"},
      {"?GROUP", 5, ControlKind::Group, 100, 4, 80, 40, "Group", {{Prop::Boxed, 1}, {Prop::Disable, 1}}},
      {"?INSIDE", 6, ControlKind::String, 106, 18, 60, 10, "Inside", {}, {}, 5},
  };
  ui::Window window(spec);
  window.open();
  window.setProperty(4, Prop::Disable, 1);
  // The darkest pixel of a control's text (inside its border, right of a button's icon): near
  // black enabled, a light grey disabled.
  auto darkestIn = [&](int control, QRect area) {
    // As the window shows it: a control the runtime paints has no background of its own.
    const QImage shot =
        window.host()->client()->grab(window.host()->controlWidget(control)->geometry()).toImage();
    // Starts at white (255) and keeps the least grey value found in the area, so a single dark
    // text pixel is enough to pull it down.
    int least = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        least = std::min(least, qGray(shot.pixel(x, y)));
    return least;
  };
  auto darkest = [&](int control) {
    const QSize size = window.host()->controlWidget(control)->size();
    // The area is inset 3 pixels from the left and top and 4 from the right and bottom. For the
    // icon button (2) it starts a third of the way across, so the icon's dark pixels are not
    // counted.
    const int left = control == 2 ? size.width() / 3 : 3;
    return darkestIn(control, QRect(QPoint(left, 3), QPoint(size.width() - 4, size.height() - 4)));
  };
  // Painted by the runtime, a group's caption (a tenth of an inch in from its top left, over its
  // frame) and a string look disabled too, the string here by the group it lies in.
  const QRect caption(12, 1, 20, 10);
  // Above 100 counts as the light grey of disabled text, and below 60 as the near-black of enabled
  // text; the gap between keeps anti-aliased edges from deciding either way.
  EXPECT_GT(darkestIn(5, caption), 100) << "the group's caption is drawn as if enabled";
  EXPECT_GT(darkest(6), 100) << "the string in the group is drawn as if enabled";
  window.setProperty(5, Prop::Disable, 0);
  EXPECT_LT(darkestIn(5, caption), 60);
  EXPECT_LT(darkest(6), 60);
  for (int control : {1, 2, 3, 4}) {
    const QWidget* widget = window.host()->controlWidget(control);
    EXPECT_FALSE(widget->isEnabled()) << control;
    // Even the red button's disabled text colour must equal the application palette's disabled
    // colour, so its own font colour does not override the disabled look.
    EXPECT_EQ(widget->palette().color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette(widget).color(QPalette::Disabled, QPalette::ButtonText))
        << control;
    EXPECT_GT(darkest(control), 100) << control << " is drawn as if enabled";
  }
  for (int control : {1, 2, 4}) {
    window.setProperty(control, Prop::Disable, 0);
    EXPECT_LT(darkest(control), 60) << control;
  }
  // Enabled again, the red button returns to its own colour rather than the style's standard one.
  window.setProperty(3, Prop::Disable, 0);
  EXPECT_EQ(window.host()->controlWidget(3)->palette().color(QPalette::ButtonText), QColor(Qt::red));
}

// A write shows on the widget what it changed and leaves what earlier writes showed.
TEST(Controls, EachWriteShowsOnTheWidgetAndKeepsTheEarlierOnes) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  struct Case {
    const char* name;
    ControlKind kind;
    Prop prop;
    ui::Value value;
    std::function<bool(QWidget*)> shows;
  };
  const std::vector<Case> cases = {
      {"text", ControlKind::Button, Prop::Text, "Go on",
       [](QWidget* w) { return static_cast<QPushButton*>(w)->text() == "Go on"; }},
      {"check box text", ControlKind::Check, Prop::Text, "A longer caption",
       [](QWidget* w) { return static_cast<QCheckBox*>(w)->text() == "A longer caption"; }},
      {"text font", ControlKind::Text, Prop::FontSize, 20,
       [](QWidget* w) { return w->font().pixelSize() == 27; }},
      {"default", ControlKind::Button, Prop::Default, 1,
       [](QWidget* w) { return static_cast<QPushButton*>(w)->isDefault(); }},
      {"disabled", ControlKind::Entry, Prop::Disable, 1, [](QWidget* w) { return !w->isEnabled(); }},
      {"text colour", ControlKind::Prompt, Prop::FontColor, 0x0000FF,
       [](QWidget* w) { return w->palette().color(QPalette::WindowText) == QColor(Qt::red); }},
      {"tip", ControlKind::Check, Prop::Tip, "A hint", [](QWidget* w) { return w->toolTip() == "A hint"; }},
      {"cursor", ControlKind::Box, Prop::Cursor, int(ui::Cursor::Cross),
       [](QWidget* w) { return w->cursor().shape() == Qt::CrossCursor; }},
      {"mouse tracking", ControlKind::Region, Prop::Imm, 1, [](QWidget* w) { return w->hasMouseTracking(); }},
      {"font size", ControlKind::String, Prop::FontSize, 20,
       [](QWidget* w) { return w->font().pixelSize() == 27; }},
      {"checked", ControlKind::Check, Prop::Checked, 1,
       [](QWidget* w) { return static_cast<QCheckBox*>(w)->isChecked(); }},
      {"range", ControlKind::Spin, Prop::RangeHigh, 7,
       [](QWidget* w) { return static_cast<QSpinBox*>(w)->maximum() == 7; }},
      {"progress", ControlKind::Progress, Prop::Progress, 40,
       [](QWidget* w) { return static_cast<QProgressBar*>(w)->value() == 40; }},
      {"hidden", ControlKind::Button, Prop::Hide, 1, [](QWidget* w) { return !w->isVisible(); }},
  };
  // Each case gets a fresh control from 201 upward, so no earlier write can carry over.
  int number = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.create(++number, c.kind);
    QWidget* widget = window.host()->controlWidget(number);
    QRect before = widget->geometry();
    window.setProperty(number, c.prop, c.value);
    EXPECT_TRUE(c.shows(widget));
    // Later writes of other properties keep it.
    window.setProperty(number, c.prop == Prop::Tip ? Prop::Msg : Prop::Tip, "Other");
    window.setProperty(number, Prop::Color, 0x00FF00);
    EXPECT_TRUE(c.shows(widget));
    // A text control keeps its editor's size whatever its font.
    if ((c.prop == Prop::Text || c.prop == Prop::FontSize) && c.kind != ControlKind::Text) {
      EXPECT_NE(widget->geometry().size(), before.size());
    }
  }
}

// Set only while a test collects Qt messages; while it is null, keepQtWarning drops what it
// receives.
std::vector<std::string>* qtWarnings = nullptr;

// Installed as the Qt message handler, it keeps the text of every message type, not just warnings.
void keepQtWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (qtWarnings) qtWarnings->push_back(message.toStdString());
}

// A region is the hot area over what it covers: a control made after it still lies beneath it,
// so a press there reaches the region (a sizing handle over the control it sizes).
TEST(Controls, RegionsStayAboveControlsMadeLater) {
  // All five controls share one rectangle, so the topmost one is what a press in its middle
  // reaches.
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  auto make = [&](int number, ControlKind kind) {
    window.create(number, kind);
    window.setProperty(number, Prop::Xpos, 1000);
    window.setProperty(number, Prop::Ypos, 1000);
    window.setProperty(number, Prop::Width, 1000);
    window.setProperty(number, Prop::Height, 1000);
    window.setProperty(number, Prop::Text, "Covered");
  };
  make(101, ControlKind::Box);
  make(102, ControlKind::Region);
  make(103, ControlKind::String);  // made after the region, as a control inserted later
  make(104, ControlKind::Region);
  make(105, ControlKind::Box);
  std::vector<int> order;
  for (auto [place, number] : window.host()->model().stackingOrder())
    order.push_back(number);
  // Non-regions come first in the order they were made, then the regions in theirs: 101, 103, 105,
  // then 102, 104.
  EXPECT_EQ(order, (std::vector<int>{101, 103, 105, 102, 104}));

  QWidget* client = window.host()->client();
  const QPoint middle = window.host()->controlWidget(101)->geometry().center();
  // childAt answers the topmost widget: the last region, then, once regions are destroyed, the
  // earlier region, then the last non-region made (105).
  EXPECT_EQ(client->childAt(middle), window.host()->controlWidget(104));
  window.destroy(104);
  EXPECT_EQ(client->childAt(middle), window.host()->controlWidget(102));
  window.destroy(102);
  EXPECT_EQ(client->childAt(middle), window.host()->controlWidget(105));
}

TEST(Controls, ImageWithoutAFileIsEmptyAndQuiet) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  std::vector<std::string> warnings;
  qtWarnings = &warnings;
  // The previous handler is saved so it can be restored before the checks, even when a check
  // fails.
  QtMessageHandler previous = qInstallMessageHandler(keepQtWarning);
  window.create(101, ControlKind::Image);
  window.setProperty(101, Prop::Text, "");
  long width = window.property(101, Prop::Width).number();
  long height = window.property(101, Prop::Height).number();
  window.host()->client()->grab();  // paints it
  qInstallMessageHandler(previous);
  qtWarnings = nullptr;
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  // The streamed message is built only when the check fails, so front() is read only when some
  // warning was kept.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(Controls, ImageTakesTheSizeOfItsFileAsTheFileIsNow) {
  TestRuntime rt;
  QTemporaryDir dir;
  QString file = dir.filePath("logo.png");
  ui::Window window(canvasWindow(ui::Unit::Thous));
  window.open();
  window.create(101, ControlKind::Image);
  window.setProperty(101, Prop::Text, file.toStdString());
  // The image is measured from the file as it stands at each read, so the size is 0 by 0 until the
  // file exists.
  EXPECT_EQ(window.host()->naturalPixels(101), QSize(0, 0));  // not there yet
  QImage first(30, 20, QImage::Format_RGB32);
  first.fill(Qt::red);
  first.save(file);
  EXPECT_EQ(window.host()->naturalPixels(101), QSize(30, 20));
  QImage wider(64, 10, QImage::Format_RGB32);
  wider.fill(Qt::blue);
  wider.save(file);
  // The file is known changed by its time and length; a new version a user saves is later (here
  // both saves may fall in one millisecond, and both files may be as long).
  QFile rewritten(file);
  // setFileTime needs an open file. Moving the time on a second makes the second save differ from
  // the first even when the length and millisecond match.
  ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
  ASSERT_TRUE(
      rewritten.setFileTime(QFileInfo(file).lastModified().addSecs(1), QFileDevice::FileModificationTime));
  rewritten.close();
  EXPECT_EQ(window.host()->naturalPixels(101), QSize(64, 10));
}

// Each case gets its own runtime and window. The window's font is changed after opening (Serif,
// 20), so a blank control font must follow the window's present font, not the one it opened with.
TEST(Controls, BlankFontNameAndSizeAreTheWindowsFontAsItIsNow) {
  struct Case {
    const char* name;  // written on the control
    long size;
  };
  const Case cases[] = {{"", 0}, {"   ", 0}, {"", 12}, {"Liberation Mono", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.name + "' " + std::to_string(c.size));
    TestRuntime rt;
    ui::WindowSpec spec = canvasWindow(ui::Unit::Thous);
    spec.fontName = "Liberation Sans";
    spec.fontSize = 8;
    ui::Window window(spec);
    window.open();
    window.setProperty(0, Prop::FontName, "Liberation Serif");
    window.setProperty(0, Prop::FontSize, 20);
    window.create(101, ControlKind::Check);
    window.setProperty(101, Prop::FontName, c.name);
    window.setProperty(101, Prop::FontSize, c.size);
    QFont shown = window.host()->controlWidget(101)->font();
    // Only a name that does not begin with a space counts as given; an empty name or one of spaces
    // takes the window's family.
    std::string family = *c.name && *c.name != ' ' ? c.name : "Liberation Serif";
    EXPECT_EQ(QFontInfo(shown).family().toStdString(), family);
    // 12 points gives 12 * 96 / 72 = 16 pixels; a size of 0 takes the window's 20 points, 26.67,
    // shown as 27.
    EXPECT_EQ(shown.pixelSize(), c.size ? 16 : 27);  // points at 96 pixels per inch
    EXPECT_EQ(window.host()->controlFont(101), shown);
    // The stored name stays as written, spaces included, even when the shown font comes from the
    // window.
    EXPECT_EQ(window.property(101, Prop::FontName), c.name);  // read back as written
  }
}

TEST(Controls, JustificationIsOneOfThree) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Dialog));
  window.open();
  window.create(101, ControlKind::String);
  // Writing Center after Right clears Right, so only the last justification written reads 1.
  window.setProperty(101, Prop::Right, 1);
  window.setProperty(101, Prop::Center, 1);
  EXPECT_EQ(window.property(101, Prop::Center), 1);
  EXPECT_EQ(window.property(101, Prop::Right), 0);
  EXPECT_EQ(window.property(101, Prop::Left), 0);
}

TEST(Controls, UnitsConvertOnlyWhenPainting) {
  struct Case {
    ui::Unit unit;
    int placed;
    int pixels;  // at 96 pixels per inch
  };
  // The Dialog case expects 40 units as 60 pixels, per the row's own comment.
  const Case cases[] = {
      {ui::Unit::Thous, 1000, 96},  // an inch
      {ui::Unit::MM, 254, 960},     // ten inches
      {ui::Unit::Dialog, 40, 60},   // ten characters of "MS Sans Serif" 8, 6 pixels each
  };
  for (const Case& c : cases) {
    TestRuntime rt;
    ui::Window window(canvasWindow(c.unit));
    window.open();
    window.create(101, ControlKind::Box);
    // The number is stored and read back as written; only the widget's geometry is converted.
    window.setProperty(101, Prop::Xpos, c.placed);
    window.setProperty(101, Prop::Width, c.placed);
    EXPECT_EQ(window.property(101, Prop::Xpos), c.placed);
    EXPECT_EQ(window.property(101, Prop::Width), c.placed);
    QRect shown = window.host()->controlWidget(101)->geometry();
    EXPECT_EQ(shown.x(), c.pixels);
    EXPECT_EQ(shown.width(), c.pixels);
  }
}

TEST(Controls, SwitchingTheWindowToThousandthsRepaintsInTheNewUnit) {
  TestRuntime rt;
  ui::Window window(canvasWindow(ui::Unit::Dialog));
  window.open();
  window.create(101, ControlKind::Box);
  // Stored as 1000 while the window is in Dialog units; switching the unit converts this same
  // number anew.
  window.setProperty(101, Prop::Xpos, 1000);
  // The unit flags exclude each other: setting Thous clears MM, and setting MM clears Thous. The
  // box is then painted at 1000 thousandths, an inch, which is 96 pixels.
  window.setProperty(0, Prop::Thous, 1);
  EXPECT_EQ(window.property(0, Prop::Thous), 1);
  EXPECT_EQ(window.property(0, Prop::MM), 0);
  EXPECT_EQ(window.host()->controlWidget(101)->x(), 96);
  window.setProperty(0, Prop::MM, 1);
  EXPECT_EQ(window.property(0, Prop::Thous), 0);
  EXPECT_EQ(window.property(101, Prop::Xpos), 1000);
}

TEST(Controls, DeclaredControlsAreAddressedByNumberAndUseLabel) {
  TestRuntime rt;
  ui::WindowSpec spec = canvasWindow(ui::Unit::Dialog);
  // A declared number of 0 takes the next number after the previous row, so the prompt is 3, the
  // entry 4 and the button 5. A label not found answers 0.
  spec.controls = {
      {"?Prompt", 3, ControlKind::Prompt, 4, 4, 0, 0, "&Name:"},
      {"?Name", 0, ControlKind::Entry, 40, 4, 80, 10, "Smith"},  // numbered 4, after the prompt
      {"?OK", 0, ControlKind::Button, 4, 30, 40, 14, "&OK", {{Prop::Default, 1}}},
  };
  ui::Window window(spec);
  window.open();
  EXPECT_EQ(window.control("?Prompt"), 3);
  EXPECT_EQ(window.control("?Name"), 4);
  EXPECT_EQ(window.control("?ok"), 5);  // labels compare without case, as the old platform did
  EXPECT_EQ(window.control("?Missing"), 0);
  EXPECT_EQ(window.property("?Name", Prop::Text), "Smith");
  EXPECT_EQ(window.property("?OK", Prop::Default), 1);
}

TEST(Controls, MenuItemsAreNumberedAndAccepted) {
  TestRuntime rt;
  std::vector<int> accepted;
  // The procedure runs on the runtime's thread and writes the menu states before its accept loop.
  // The test thread then reads them back through each item's action.
  int thread = rt.start([&] {
    ui::WindowSpec spec = canvasWindow(ui::Unit::Dialog);
    spec.menus = {
        {"?FILES", 1, "&File", {{"?FILESNEW", 2, "&New"}, {"", 3, ""}, {"?FILESEXIT", 4, "E&xit"}}}};
    ui::Window window(spec);
    window.open();
    window.setProperty("?FILESNEW", Prop::Disable, 1);
    window.setProperty("?FILESEXIT", Prop::Checked, 1);
    while (window.accept())
      if (window.event() == Event::Accepted) accepted.push_back(window.field());
  });
  ui::Window* window = rt.window(thread);
  EXPECT_EQ(window->property(2, Prop::Disable), 1);
  EXPECT_FALSE(window->host()->state(2)->action->isEnabled());
  EXPECT_TRUE(window->host()->state(4)->action->isChecked());
  window->setProperty(2, Prop::Disable, 0);  // enabled again at run time
  EXPECT_TRUE(window->host()->state(2)->action->isEnabled());
  // Triggering Exit's action must reach the accept loop as Accepted with field 4, once the event
  // loop has run.
  window->host()->state(4)->action->trigger();
  rt.runUntilIdle();
  EXPECT_EQ(accepted, std::vector<int>{4});
}

TEST(Controls, PostedMaximizeMaximisesAndStatusZonesTakeText) {
  TestRuntime rt;
  std::vector<int> events;
  int thread = rt.start([&] {
    ui::WindowSpec spec = canvasWindow(ui::Unit::Dialog);
    // Two zones; the StatusText write below names zone 2, and the check finds its text in the
    // second label.
    spec.statusZones = {60, 0};
    ui::Window window(spec);
    window.open();
    window.setProperty(0, Prop::StatusText, "Ready", 2);
    while (window.accept())
      events.push_back(window.event());
  });
  ui::Window* window = rt.window(thread);
  EXPECT_EQ(window->property(0, Prop::StatusText, 2), "Ready");
  QList<QLabel*> zones = window->host()->widget()->statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(zones.size(), 2);
  EXPECT_EQ(zones[1]->text(), "Ready");
  // The posted event must reach the procedure's accept loop and also leave the window maximised.
  rt.post(Event::Maximize, 0, thread);
  EXPECT_NE(std::find(events.begin(), events.end(), Event::Maximize), events.end());
  EXPECT_EQ(window->property(0, Prop::Maximize), 1);
}

TEST(Controls, ValuesStayReadableAfterCloseAndReopeningStartsFromTheStructure) {
  TestRuntime rt;
  ui::WindowSpec spec = canvasWindow(ui::Unit::Dialog);
  spec.controls = {{"?Name", 1, ControlKind::Entry, 4, 4, 60, 10, "declared"}};
  ui::Window window(spec);
  // Closing keeps the values last written. Opening again rebuilds from the spec: the declared text
  // returns and the control made at run time is gone.
  window.open();
  window.setProperty("?Name", Prop::Text, "typed");
  window.create(101, ControlKind::Box);
  window.close();
  EXPECT_EQ(window.property("?Name", Prop::Text), "typed");
  window.open();
  EXPECT_EQ(window.property("?Name", Prop::Text), "declared");
  EXPECT_FALSE(window.hasControl(101));
}

TEST(Controls, OldFaceNamesResolveToTheInstalledMetricCompatibleFaces) {
  TestRuntime rt;
  struct Case {
    const char* named;
    const char* installed;
  };
  const Case cases[] = {
      {"MS Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
  };
  // Each old name, given to QFont, must resolve through QFontInfo to the installed family listed;
  // no window is opened for this.
  for (const Case& c : cases)
    EXPECT_EQ(QFontInfo(QFont(c.named)).family(), c.installed) << c.named;
}

}  // namespace
