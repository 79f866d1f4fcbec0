// A list paged over in-memory entries: the highlight and the page after each scroll event, the
// thumb, a click and a drag, and lists shorter than a page or empty.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/events.h"
#include "setup/list_paging.h"

namespace {

using setup::ListPaging;
using ui::Event;

TEST(ListPaging, ScrollEventsMoveTheHighlightAndThePageFollows) {
  struct Case {
    const char* why;
    std::size_t start;  // the highlighted entry before, brought onto the first page that shows it
    int event;
    std::size_t highlighted, top;  // of 25 entries, 10 rows a page
  };
  const std::vector<Case> cases = {
      {"down within the page", 0, Event::ScrollDown, 1, 0},
      {"down past the page's last row moves the page by one", 9, Event::ScrollDown, 10, 1},
      {"up at the first entry stays", 0, Event::ScrollUp, 0, 0},
      {"page down moves highlight and page by a page", 3, Event::PageDown, 13, 10},
      {"page down near the end keeps a full page", 20, Event::PageDown, 24, 15},
      {"page up near the start stops at the first", 2, Event::PageUp, 0, 0},
      {"bottom", 0, Event::ScrollBottom, 24, 15},
      {"top", 17, Event::ScrollTop, 0, 0},
      {"other events change nothing", 4, Event::Accepted, 4, 0},
  };
  for (const Case& c : cases) {
    ListPaging paging;
    paging.reset(25);
    paging.setPageSize(10);
    paging.highlight(c.start);
    paging.scroll(c.event);
    EXPECT_EQ(paging.highlighted(), c.highlighted) << c.why;
    EXPECT_EQ(paging.top(), c.top) << c.why;
    EXPECT_EQ(paging.shownHighlight(), long(c.highlighted - c.top) + 1) << c.why;
  }
}

TEST(ListPaging, ClicksDragsAndTheThumb) {
  ListPaging paging;
  paging.reset(101);
  paging.setPageSize(10);
  paging.chooseRow(4);
  EXPECT_EQ(paging.highlighted(), 3u);
  paging.chooseRow(11);  // beyond the page: nothing
  EXPECT_EQ(paging.highlighted(), 3u);
  paging.dragTo(50);
  EXPECT_EQ(paging.highlighted(), 50u);
  EXPECT_EQ(paging.thumb(), 50);
  EXPECT_EQ(paging.shownHighlight(), 10);  // the page came down to it
  paging.dragTo(100);
  EXPECT_EQ(paging.highlighted(), 100u);
  EXPECT_EQ(paging.top(), 91u);
  EXPECT_EQ(paging.shownRows(), 10u);
  paging.setPageSize(20);  // a taller list shows more, the highlight still on it
  EXPECT_EQ(paging.top(), 81u);
}

TEST(ListPaging, ShortAndEmptyLists) {
  ListPaging paging;
  paging.reset(3);
  paging.setPageSize(10);
  paging.scroll(Event::PageDown);
  EXPECT_EQ(paging.highlighted(), 2u);
  EXPECT_EQ(paging.top(), 0u);
  EXPECT_EQ(paging.shownRows(), 3u);
  paging.reset(0);
  paging.scroll(Event::ScrollDown);
  paging.dragTo(70);
  EXPECT_EQ(paging.highlighted(), std::nullopt);
  EXPECT_EQ(paging.shownHighlight(), 0);
  EXPECT_EQ(paging.shownRows(), 0u);
  EXPECT_EQ(paging.thumb(), 0);
}

}  // namespace
