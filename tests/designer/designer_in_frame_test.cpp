// The designer window as a person meets it, read from its widgets: inside the application frame the
// canvas scrolls over the whole paper (scroll bars and the wheel) while the window fits the frame,
// the page footer is reached and clicked, and a restored designer keeps its canvas and the keyboard;
// without a frame the window fits the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <string>
#include <utility>

#include "tests/designer/designer_window_fixture.h"

namespace designer::test {
namespace {

using ui::Prop;

inline constexpr std::size_t kPageFooter = 3;

class DesignerInFrameTest : public DesignerWindowFixture {
 protected:
  // Whether a rectangle of the designer's screenshot lies in what its canvas shows from top to
  // bottom, and its left part across.
  bool inView(const ui::test::TestRuntime::PixelRect& r) {
    const auto view = rt_.shownRect(designer_, 0);
    return r.width > 0 && r.y >= view.y && r.y + r.height <= view.y + view.height && r.x >= view.x &&
           r.x < view.x + view.width;
  }
  ui::test::TestRuntime::PixelRect shownBand(std::size_t place) {
    return rt_.shownRect(designer_, design().band(place)->CTRL->CTRLNO);
  }
};

TEST_F(DesignerInFrameTest, TheWholePageIsReachedByScrollingAndARestoredDesignerKeepsItsCanvas) {
  startFrame(600, 300);  // far from the screen's corner: places in the frame are not the screen's
  startDesigner();
  newDesign("Invoices");
  const auto frame = rt_.shownPlace(frame_);
  const auto window = rt_.shownPlace(designer_);
  EXPECT_LE(window.height, frame.height) << "the designer fits the frame";
  EXPECT_EQ(rt_.shownRect(designer_, design().PAPERCTRL->CTRLNO).height, 1123)
      << "the paper, 11700 thousandths";
  const Box footer = bandBox(kPageFooter);
  ASSERT_GT(footer.y, 10000);
  EXPECT_FALSE(inView(shownBand(kPageFooter))) << "the footer lies below what the frame shows";
  const Box header = bandBox(kPageHeader);
  dropField(0, header.x + 300, header.y + 40);  // Customer, dropped on the child in the frame
  EXPECT_EQ(controlsOf(kPageHeader).size(), 1u);

  rt_.turnWheel(designer_, 0, 2000, 2000, -40);
  EXPECT_TRUE(inView(shownBand(kPageFooter))) << "the wheel brought the footer into view";
  rt_.click(designer_, 0, footer.x + 3000, footer.y + 50);
  EXPECT_EQ(design().CURRENTBAND, static_cast<std::int32_t>(kPageFooter));
  EXPECT_EQ(design().IsBandSelected(), 1);

  // Restored, the window shows its canvas as far as the frame allows, not only its toolbar.
  designerWindow().setProperty(0, Prop::Maximize, 0);
  rt_.runUntilIdle();
  const auto view = rt_.shownRect(designer_, 0);
  EXPECT_GT(view.height, 300) << "the canvas shows";
  EXPECT_LE(rt_.shownPlace(designer_).height, frame.height);
  EXPECT_EQ(rt_.shownRect(designer_, design().PAPERCTRL->CTRLNO).height, 1123);

  rt_.answerMessage(ui::Button::No);
  menu(Item::Exit);
}

// Inside the frame the canvas keeps the keyboard when the frame is activated again: after a New,
// whose picker has gone before the window system gives the frame back its activation, and when a
// person turns to another program and back. The arrow keys then move the current control.
TEST_F(DesignerInFrameTest, TheCanvasKeepsTheKeyboardWhenTheFrameIsActivatedAgain) {
  startFrame();
  startDesigner();
  newDesign("Invoices");
  rt_.switchAwayAndBack(designer_);
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "after New";
  const Box header = bandBox(kPageHeader);
  dropField(0, header.x + 300, header.y + 40);  // Customer, current
  ASSERT_EQ(controlsOf(kPageHeader).size(), 1u);
  const ReportControlClass& customer = *controlsOf(kPageHeader)[0];
  const std::int32_t x = customer.CTRL->XPOS;
  rt_.switchAwayAndBack(designer_);
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "back from another program";
  rt_.pressKeyboardKey(ui::Key::Right);
  EXPECT_EQ(customer.CTRL->XPOS, x + 40) << "the arrow moved the current control by the step";
  rt_.answerMessage(ui::Button::No);
  menu(Item::Exit);
}

// New chosen with the toolbar's button: the keys reach the new design although the mouse last
// pressed on the toolbar, above the canvas. Tab goes from the paper to the detail area, then to
// the page header.
TEST_F(DesignerInFrameTest, AfterTheToolbarsNewButtonTheKeysReachTheDesign) {
  startFrame();
  startDesigner();
  rt_.click(designer_, Item::NewButton);
  ASSERT_EQ(title(), "Select report for new layout");
  pickRow("?BROWSE:1", "Invoices");
  rt_.post(ui::Event::Accepted, "?SELECT:2", designer_);
  ASSERT_EQ(int{design().SELECTEDCTRL}, SelectedPaper);
  rt_.pressKeyboardKey(ui::Key::Tab);
  EXPECT_EQ(int{design().SELECTEDCTRL}, SelectedDetailArea);
  rt_.pressKeyboardKey(ui::Key::Tab);
  EXPECT_EQ(int{design().SELECTEDCTRL}, SelectedBand);
  EXPECT_EQ(design().CURRENTBAND, static_cast<std::int32_t>(kPageHeader));
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "the keyboard stays on the canvas";
  menu(Item::Exit);
}

// A click on an arrow of the canvas's scroll bar scrolls and leaves the keyboard on the canvas: an
// arrow key then moves the current control and Tab goes on to the next item, where the scroll bar
// had kept the keyboard and handed Tab on to the Step box.
TEST_F(DesignerInFrameTest, AClickOnTheScrollBarLeavesTheKeyboardOnTheCanvas) {
  startFrame();
  startDesigner();
  newDesign("Invoices");
  const Box header = bandBox(kPageHeader);
  dropField(0, header.x + 300, header.y + 40);  // Customer, current
  ASSERT_EQ(controlsOf(kPageHeader).size(), 1u);
  const ReportControlClass& customer = *controlsOf(kPageHeader)[0];
  const std::int32_t x = customer.CTRL->XPOS;
  const int paperTop = rt_.shownRect(designer_, design().PAPERCTRL->CTRLNO).y;
  rt_.clickScrollBar(designer_, 0, ui::Event::ScrollDown);
  EXPECT_LT(rt_.shownRect(designer_, design().PAPERCTRL->CTRLNO).y, paperTop) << "the canvas scrolled";
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "after the click on the scroll bar";
  rt_.pressKeyboardKey(ui::Key::Right);
  EXPECT_EQ(customer.CTRL->XPOS, x + 40) << "the arrow moved the current control by the step";
  const auto selected = design().SELECTEDCTRL;
  rt_.pressKeyboardKey(ui::Key::Tab);
  EXPECT_NE(design().SELECTEDCTRL, selected) << "Tab went on to the next item";
  EXPECT_EQ(rt_.focusedControl(designer_), 0);
  EXPECT_EQ(designerWindow().property(Item::StepSize, Prop::Text).text(), "40");
  rt_.answerMessage(ui::Button::No);
  menu(Item::Exit);
}

// A designer maximized before its first design is sized for it all the same: restored, it shows
// the canvas, not only its toolbar.
TEST_F(DesignerInFrameTest, ADesignerMaximizedBeforeItsDesignIsRestoredToTheCanvas) {
  startFrame();
  startDesigner();
  designerWindow().setProperty(0, Prop::Maximize, 1);
  newDesign("Invoices");
  designerWindow().setProperty(0, Prop::Maximize, 0);
  rt_.runUntilIdle();
  EXPECT_GT(rt_.shownRect(designer_, 0).height, 300) << "the canvas shows";
  EXPECT_LE(rt_.shownPlace(designer_).height, rt_.shownPlace(frame_).height);
  menu(Item::Exit);
}

// Without a frame (a host's designer) the window fits the screen, its status line on it, and the
// canvas scrolls within it.
TEST_F(DesignerInFrameTest, WithoutAFrameTheDesignerFitsTheScreen) {
  startDesigner();
  newDesign("Invoices");
  designerWindow().setProperty(0, Prop::Maximize, 0);
  rt_.runUntilIdle();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const auto window = rt_.shownPlace(designer_);
  EXPECT_TRUE(screen.contains(QRect(window.x, window.y, window.width, window.height)))
      << window.x << "," << window.y << " " << window.width << "x" << window.height << " on "
      << screen.width() << "x" << screen.height();
  rt_.turnWheel(designer_, 0, 2000, 2000, -40);
  EXPECT_TRUE(inView(shownBand(kPageFooter)));
  menu(Item::Exit);
}

// Restored and maximized again by the user with the sub-window's buttons, the designer keeps the
// keyboard on its canvas: the sub-window, which hides itself meanwhile, had given it to the Step box.
TEST_F(DesignerInFrameTest, RestoredOrMaximizedByTheUserTheCanvasKeepsTheKeyboard) {
  startFrame();
  startDesigner();
  newDesign("Invoices");
  ASSERT_EQ(rt_.focusedControl(designer_), 0) << "after New";
  QMdiSubWindow* sub = nullptr;  // the designer's, the frame's one maximized child
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* maximized = qobject_cast<QMdiSubWindow*>(widget); maximized && maximized->isMaximized())
      sub = maximized;
  ASSERT_NE(sub, nullptr);
  sub->showNormal();
  rt_.runUntilIdle();
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "restored";
  sub->showMaximized();
  rt_.runUntilIdle();
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "maximized";
  menu(Item::Exit);
}

// The designer started again from the frame while a catalogue window is the frame's active child
// (maximized over the designer, or beside it) comes to the front as the active child with the
// keyboard on its canvas, and opens no second window: it had come forward only half, in front but
// inactive, the keys still going to the catalogue window behind it.
TEST_F(DesignerInFrameTest, StartedAgainTheDesignerBecomesTheActiveChild) {
  // The captions of the frame's active child and of the child in front.
  auto activeAndFront = [] {
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* area = qobject_cast<QMdiArea*>(widget); area && area->isVisible() && area->activeSubWindow())
        return std::pair(
            area->activeSubWindow()->windowTitle().toStdString(),
            area->subWindowList(QMdiArea::StackingOrder).constLast()->windowTitle().toStdString());
    return std::pair(std::string(), std::string());
  };
  const std::string designerCaption = "Report Designer (Invoices / Not saved)";
  for (const bool maximized : {true, false}) {
    SCOPED_TRACE(maximized ? "maximized" : "restored");
    startFrame();
    const int designer = startDesigner();
    newDesign("Invoices");
    if (!maximized) designerWindow().setProperty(0, Prop::Maximize, 0);
    const int catalogue = rt_.start([] {
      ui::WindowSpec spec;
      spec.caption = "Report types";
      spec.mdiChild = true;
      spec.controls = {{"?LIST", 1, ui::ControlKind::List, 4, 4, 100, 60}};
      ui::Window window(spec);
      window.open();
      window.select(1);
      while (window.accept()) {
      }
    });
    ASSERT_EQ(rt_.focusedControl(catalogue), 1);
    ASSERT_EQ(activeAndFront(), std::pair(std::string("Report types"), std::string("Report types")));

    startDesigner();  // the frame's Designer item again
    EXPECT_TRUE(returned_) << "no second designer";
    designer_ = designer;
    EXPECT_EQ(activeAndFront(), std::pair(designerCaption, designerCaption));
    EXPECT_EQ(rt_.focusedControl(designer_), 0) << "the canvas has the keyboard";
    if (maximized) {
      EXPECT_EQ(rt_.shownText(frame_, 0), "Frame - [" + designerCaption + "]");
    }
    rt_.post(ui::Event::CloseWindow, 0, catalogue);
    rt_.answerMessage(ui::Button::No);
    menu(Item::Exit);
    rt_.post(ui::Event::CloseWindow, 0, frame_);
  }
}

}  // namespace
}  // namespace designer::test
