// The print preview window driven by a script: the page text and zoom text of its status bar, the
// thumbnails made and hidden, the commands of its menus, buttons, spins, keys and mouse, its two
// dialogs, and the response it leaves.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "setup/report_preview.h"
#include "tests/setup/preview_fixture.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

constexpr int kZoomedPage = 100;
constexpr int kFirstBox = 104;
constexpr int kFirstImage = 204;

class ReportPreviewTest : public ::testing::Test {
 protected:
  // Starts the preview of a report of pages pages; response is set when it returns.
  void open(int pages) {
    previewtest::spoolPages(spool_, pages);
    thread_ = rt_.start([this] {
      setup::ReportPreview(spool_);
      response_ = *Glo_Response;
    });
  }
  ui::Window& window() { return *rt_.window(thread_); }
  std::string zone(int index) { return window().property(0, Prop::StatusText, index).text(); }
  void choose(const char* use) { rt_.post(Event::Accepted, use, thread_); }
  bool isShown(int control) {
    return window().hasControl(control) && !window().property(control, Prop::Hide).number();
  }
  bool isDisabled(const char* use) { return window().property(use, Prop::Disable).number() != 0; }
  // A new grid, as the user sets it with the toolbar's spins.
  void changeGrid(int across, int down) {
    window().setProperty("?PAGESACROSS", Prop::Text, across);
    rt_.post(Event::NewSelection, "?PAGESACROSS", thread_);
    window().setProperty("?PAGESDOWN", Prop::Text, down);
    rt_.post(Event::NewSelection, "?PAGESDOWN", thread_);
  }

  ui::test::TestRuntime rt_;
  report::PageSpool spool_;
  int thread_ = 0;
  int response_ = 0;
};

TEST_F(ReportPreviewTest, OpensOnTheFirstPageAsOneThumbnail) {
  open(3);
  EXPECT_EQ(window().property(0, Prop::Text).text(), "Report Preview");
  EXPECT_EQ(zone(2), "Page 1 of 3");
  EXPECT_EQ(zone(3), "No Zoom");
  EXPECT_TRUE(isShown(kFirstBox));
  EXPECT_TRUE(isShown(kFirstImage));
  EXPECT_FALSE(window().hasControl(kFirstImage + 1));
  EXPECT_FALSE(window().hasControl(kZoomedPage));
  EXPECT_EQ(window().property("?ZOOMNOZOOM", Prop::Checked).number(), 1);
  EXPECT_EQ(window().property("?CURRENTPAGE", Prop::RangeHigh).number(), 3);
  EXPECT_EQ(window().property("?CURRENTPAGE", Prop::Msg).text(), "Enter a page number from 1 to 3");
  EXPECT_TRUE(isDisabled("?PREVIOUS"));
  EXPECT_FALSE(isDisabled("?NEXT"));
  // The thumbnail keeps the page's proportions on the screen (A4: 11693 / 8268).
  const auto shown = rt_.shownRect(thread_, kFirstImage);
  EXPECT_NEAR(double(shown.height) / shown.width, 11693.0 / 8268, 0.02);
}

TEST_F(ReportPreviewTest, OnePageReportHasNoPagingButPrintsAndExits) {
  open(1);
  for (const char* use : {"?CURRENTPAGE", "?PAGESACROSS", "?PAGESDOWN", "?VIEWMENU"})
    EXPECT_TRUE(isDisabled(use)) << use;
  choose("?PRINTBUTTON");
  EXPECT_EQ(rt_.window(thread_), nullptr);
  EXPECT_EQ(response_, frame::RequestCompleted);
}

TEST_F(ReportPreviewTest, ExitLeavesTheResponseCancelled) {
  open(2);
  choose("?EXIT");
  EXPECT_EQ(rt_.window(thread_), nullptr);
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_TRUE(rt_.dialogs().empty());  // the preview itself prints nothing
}

// Running down the menus shows each item's message in the status bar's first zone (blank for an
// item without one); closing them gives the zone back what it showed.
TEST_F(ReportPreviewTest, TheFileMenusItemsSayWhatTheyDoWhileHighlighted) {
  open(2);
  window().setProperty(0, Prop::StatusText, "Ready", 1);
  const struct {
    const char* item;
    const char* message;
  } steps[] = {{"?PRINT", "Print the report"},
               {"?EXIT", "Exit without printing the report"},
               {"?NEXT", ""},
               {"?PRINT", "Print the report"}};
  for (const auto& step : steps) {
    rt_.highlightMenuItem(thread_, window().control(step.item));
    EXPECT_EQ(rt_.shownText(thread_, 0, 1), step.message) << step.item;
  }
  rt_.closeMenus();
  EXPECT_EQ(rt_.shownText(thread_, 0, 1), "Ready");
  ASSERT_NE(rt_.window(thread_), nullptr) << "nothing was chosen";
  choose("?EXIT");
}

TEST_F(ReportPreviewTest, ReportOfNoPagesOpensNoWindow) {
  spool_.finish();
  bool returned = false;
  rt_.start([&] {
    setup::ReportPreview(spool_);
    response_ = *Glo_Response;
    returned = true;
  });
  EXPECT_TRUE(returned);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

TEST_F(ReportPreviewTest, GridFromPageFiveOfSevenHidesTheFourthThumbnail) {
  open(7);
  changeGrid(2, 2);
  EXPECT_EQ(zone(2), "Pages 1-4 of 7");
  choose("?NEXT");
  EXPECT_EQ(zone(2), "Pages 5-7 of 7");
  EXPECT_TRUE(isShown(kFirstImage + 2));
  EXPECT_FALSE(isShown(kFirstImage + 3));
  EXPECT_FALSE(isShown(kFirstBox + 3));
  EXPECT_TRUE(isDisabled("?NEXT"));
  EXPECT_FALSE(isDisabled("?PREVIOUS"));
  rt_.pressKey(thread_, 0, Key::PageUp);
  EXPECT_EQ(zone(2), "Pages 1-4 of 7");
  EXPECT_TRUE(isShown(kFirstImage + 3));
  rt_.pressKey(thread_, 0, Key::PageDown);
  EXPECT_EQ(zone(2), "Pages 5-7 of 7");
}

TEST_F(ReportPreviewTest, ClickingAThumbnailOpensItsPageAtPageWidthAndAClickGoesBack) {
  open(7);
  changeGrid(2, 2);
  window().setProperty("?CURRENTPAGE", Prop::Text, 4);
  rt_.post(Event::Accepted, "?CURRENTPAGE", thread_);
  EXPECT_EQ(zone(2), "Pages 4-7 of 7");
  rt_.click(thread_, kFirstImage + 2);
  EXPECT_EQ(zone(2), "Page 6 of 7");
  EXPECT_EQ(zone(3), "Zoom (Page Width)");
  EXPECT_FALSE(window().hasControl(kFirstImage));  // the grid is gone while a page is zoomed
  ASSERT_TRUE(isShown(kZoomedPage));
  EXPECT_EQ(window().property(kZoomedPage, Prop::HScroll).number(), 0);
  EXPECT_EQ(window().property("?ZOOMPAGEWIDTH", Prop::Checked).number(), 1);
  // Zoomed, Next and Previous go one page at a time and stay usable.
  EXPECT_FALSE(isDisabled("?NEXT"));
  choose("?NEXT");
  EXPECT_EQ(zone(2), "Page 7 of 7");
  EXPECT_TRUE(isDisabled("?NEXT"));
  rt_.click(thread_, kZoomedPage);
  EXPECT_EQ(zone(3), "No Zoom");
  EXPECT_EQ(zone(2), "Page 7 of 7");  // the last page alone in the grid
  EXPECT_FALSE(window().hasControl(kZoomedPage));
}

TEST_F(ReportPreviewTest, ZoomLevelsPaintThePageAtTheirSize) {
  open(2);
  struct Level {
    const char* item;
    const char* text;
    double factor;
  };
  int natural = 0;  // the page's width in pixels at 100%
  for (const Level& level : {Level{"?ZOOM100", "Zoom (100%)", 1.0}, Level{"?ZOOM50", "Zoom (50%)", 0.5},
                             Level{"?ZOOM75", "Zoom (75%)", 0.75}, Level{"?ZOOM200", "Zoom (200%)", 2.0},
                             Level{"?ZOOM300", "Zoom (300%)", 3.0}}) {
    choose(level.item);
    EXPECT_EQ(zone(3), level.text);
    EXPECT_EQ(zone(2), "Page 1 of 2");
    EXPECT_EQ(window().property(level.item, Prop::Checked).number(), 1);
    EXPECT_EQ(window().property(kZoomedPage, Prop::HScroll).number(), 1);
    const int width = window().image(kZoomedPage).width();
    if (!natural) natural = width;
    EXPECT_NEAR(width, natural * level.factor, 2) << level.item;
  }
  EXPECT_NEAR(natural, 8268 * 96 / 1000, 2);  // A4 at 96 pixels per inch
  choose("?ZOOMNOZOOM");
  EXPECT_EQ(zone(3), "No Zoom");
  EXPECT_TRUE(isShown(kFirstImage));
}

TEST_F(ReportPreviewTest, ZoomButtonOffersThePopupWithTheCurrentModeChecked) {
  open(2);
  rt_.answerPopup(5);  // 100%: items count without the separator
  choose("?ZOOMBUTTON");
  ASSERT_EQ(rt_.popups().size(), 1u);
  EXPECT_EQ(rt_.popups()[0].items, "+No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%");
  EXPECT_EQ(zone(3), "Zoom (100%)");
  rt_.answerPopup(0);  // nothing chosen changes nothing
  choose("?ZOOMBUTTON");
  EXPECT_EQ(rt_.popups()[1].items, "-No Zoom|-|-Page Width|-50%|-75%|+100%|-200%|-300%");
  EXPECT_EQ(zone(3), "Zoom (100%)");
}

TEST_F(ReportPreviewTest, PageTypedOutsideTheReportTakesTheLastPage) {
  open(12);
  window().setProperty("?CURRENTPAGE", Prop::Text, 99);
  rt_.post(Event::Accepted, "?CURRENTPAGE", thread_);
  EXPECT_EQ(zone(2), "Page 12 of 12");
  EXPECT_EQ(window().property("?CURRENTPAGE", Prop::Text).number(), 12);
}

TEST_F(ReportPreviewTest, JumpDialogGoesToItsPageAndCancelLeavesThePage) {
  open(5);
  choose("?JUMP");
  ui::Window* jump = rt_.window(thread_);
  ASSERT_EQ(jump->property(0, Prop::Text).text(), "Jump to a Report Page");
  EXPECT_EQ(jump->property("?JUMPPAGE", Prop::Text).number(), 1);
  EXPECT_EQ(jump->property("?JUMPPAGE", Prop::RangeHigh).number(), 5);
  jump->setProperty("?JUMPPAGE", Prop::Text, 4);
  rt_.post(Event::Accepted, "?OKBUTTON", thread_);
  EXPECT_EQ(zone(2), "Page 4 of 5");

  choose("?JUMP");
  rt_.window(thread_)->setProperty("?JUMPPAGE", Prop::Text, 2);
  rt_.post(Event::Accepted, "?CANCELBUTTON", thread_);
  EXPECT_EQ(zone(2), "Page 4 of 5");
  choose("?JUMP");
  rt_.post(Event::CloseWindow, 0, thread_);  // the close box, as Cancel
  EXPECT_EQ(zone(2), "Page 4 of 5");
}

TEST_F(ReportPreviewTest, ChangeDisplayDialogSetsTheGrid) {
  open(9);
  choose("?CHANGEDISPLAY");
  ui::Window* display = rt_.window(thread_);
  ASSERT_EQ(display->property(0, Prop::Text).text(), "Change the Report Display");
  display->setProperty("?INPUT:PAGESACROSS", Prop::Text, 3);
  display->setProperty("?INPUT:PAGESDOWN", Prop::Text, 12);  // beyond the limit: 10
  rt_.post(Event::Accepted, "?OK", thread_);
  EXPECT_EQ(window().property("?PAGESACROSS", Prop::Text).number(), 3);
  EXPECT_EQ(window().property("?PAGESDOWN", Prop::Text).number(), 10);
  EXPECT_EQ(zone(2), "Pages 1-9 of 9");
  EXPECT_TRUE(window().hasControl(kFirstImage + 29));
  EXPECT_FALSE(isShown(kFirstImage + 9));
}

TEST_F(ReportPreviewTest, ResizingLaysTheGridOutAgain) {
  open(4);
  changeGrid(2, 1);
  // Side by side, A4 thumbnails are held by the window's width; a narrower window narrows them.
  const long before = window().property(kFirstImage + 1, Prop::Xpos).number();
  window().setProperty(0, Prop::Width, 350);
  rt_.post(Event::Sized, 0, thread_);
  EXPECT_LT(window().property(kFirstImage + 1, Prop::Xpos).number(), before);
}

}  // namespace
