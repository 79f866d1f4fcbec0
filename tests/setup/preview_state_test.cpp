// Paging through a previewed report without a window: Next and Previous by grids and by pages,
// the status texts, jumping outside the report, the zoom table and the thumbnail grid's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/preview_state.h"

namespace {

using setup::layoutThumbnails;
using setup::PreviewCell;
using setup::PreviewState;
using setup::PreviewZoom;

struct PagingCase {
  const char* why;
  int total, across, down, start;
  PreviewZoom zoom;
  int afterNext, afterPrevious;  // the current page after Next from start, after Previous from start
  bool canGoBack, canGoOn;       // at start
  std::string text;              // the page text at start
};

TEST(PreviewState, NextPreviousAndThePageTextFollowTheGrid) {
  const std::vector<PagingCase> cases = {
      {"a grid from page 5 of 7 shows the last three pages; Next has nowhere to go", 7, 2, 2, 5,
       PreviewZoom::NoZoom, 5, 1, true, false, "Pages 5-7 of 7"},
      {"from page 1 Previous stays on page 1", 7, 2, 2, 1, PreviewZoom::NoZoom, 5, 1, false, true,
       "Pages 1-4 of 7"},
      {"from page 3 Previous goes to page 1, not below", 7, 2, 2, 3, PreviewZoom::NoZoom, 7, 1, true, true,
       "Pages 3-6 of 7"},
      {"Next goes on while the next grid still starts within the report", 5, 2, 2, 1, PreviewZoom::NoZoom, 5,
       1, false, true, "Pages 1-4 of 5"},
      {"several thumbnails on the last page name that page alone", 5, 2, 2, 5, PreviewZoom::NoZoom, 5, 1,
       true, false, "Page 5 of 5"},
      {"one thumbnail pages one at a time", 3, 1, 1, 2, PreviewZoom::NoZoom, 3, 1, true, true, "Page 2 of 3"},
      {"zoomed, the pages go one at a time", 7, 2, 2, 5, PreviewZoom::Percent100, 6, 4, true, true,
       "Page 5 of 7"},
      {"zoomed on the last page Next stays", 7, 3, 3, 7, PreviewZoom::PageWidth, 7, 6, true, false,
       "Page 7 of 7"},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.why);
    auto at = [&] {
      PreviewState state(c.total);
      state.setGrid(c.across, c.down);
      state.setZoom(c.zoom);
      state.showPage(c.start);
      return state;
    };
    PreviewState state = at();
    EXPECT_EQ(state.canGoBack(), c.canGoBack);
    EXPECT_EQ(state.canGoOn(), c.canGoOn);
    EXPECT_EQ(state.pageText(), c.text);
    state.next();
    EXPECT_EQ(state.current(), c.afterNext);
    state = at();
    state.previous();
    EXPECT_EQ(state.current(), c.afterPrevious);
  }
}

TEST(PreviewState, PagesAndGridsOutsideTheirLimitsTakeTheLimit) {
  PreviewState state(12);
  state.showPage(99);
  EXPECT_EQ(state.current(), 12);
  state.showPage(-3);
  EXPECT_EQ(state.current(), 1);
  state.setGrid(11, 0);
  EXPECT_EQ(state.across(), 10);
  EXPECT_EQ(state.down(), 1);
  EXPECT_EQ(PreviewState(0).total(), 1);  // never a report of no pages to divide by
}

TEST(PreviewState, ClickingAThumbnailOpensItsPageAtPageWidth) {
  PreviewState state(7);
  state.setGrid(2, 2);
  state.showPage(4);  // pages 4 to 7
  state.openThumbnail(2);
  EXPECT_EQ(state.current(), 6);
  EXPECT_EQ(state.zoom(), PreviewZoom::PageWidth);
  EXPECT_EQ(state.thumbnails(), 0);
}

TEST(PreviewState, ZoomTableGivesFactorsAndTexts) {
  struct Row {
    PreviewZoom zoom;
    double factor;  // in a window 600 units wide over a page 400 wide
    const char* text;
  };
  for (const Row& row : std::vector<Row>{{PreviewZoom::NoZoom, 1.0, "No Zoom"},
                                         {PreviewZoom::PageWidth, 1.5, "Zoom (Page Width)"},
                                         {PreviewZoom::Percent50, 0.5, "Zoom (50%)"},
                                         {PreviewZoom::Percent75, 0.75, "Zoom (75%)"},
                                         {PreviewZoom::Percent100, 1.0, "Zoom (100%)"},
                                         {PreviewZoom::Percent200, 2.0, "Zoom (200%)"},
                                         {PreviewZoom::Percent300, 3.0, "Zoom (300%)"}}) {
    EXPECT_DOUBLE_EQ(setup::zoomFactor(row.zoom, 600, 400), row.factor) << row.text;
    EXPECT_EQ(setup::zoomText(row.zoom), row.text);
  }
}

TEST(PreviewState, ThumbnailsKeepThePagesProportionsThreeUnitsApart) {
  // 420 by 300: cells (420 - 5) / 2 = 207 wide, (300 - 18 - 5) / 2 = 138 high; a page 1.5 times as
  // high as wide is held by the height: 138 / 1.5 = 92 wide.
  EXPECT_EQ(
      layoutThumbnails(420, 300, 2, 2, 1.5),
      (std::vector<PreviewCell>{{1, 1, 92, 138}, {96, 1, 92, 138}, {1, 142, 92, 138}, {96, 142, 92, 138}}));
  // A landscape page (ratio 0.5) is held by the width: 207 wide, 103 high.
  EXPECT_EQ(layoutThumbnails(420, 300, 2, 1, 0.5),
            (std::vector<PreviewCell>{{1, 1, 207, 103}, {211, 1, 207, 103}}));
  // A window too small for ten by ten still gives cells to place.
  const std::vector<PreviewCell> tiny = layoutThumbnails(10, 10, 10, 10, 1.4);
  ASSERT_EQ(tiny.size(), 100u);
  EXPECT_GE(tiny.back().width, 1);
  EXPECT_GE(tiny.back().height, 1);
}

}  // namespace
