// A list over a whole queue: the rows that fit shown from the first, and the user's keys, clicks,
// wheel and thumb moving the highlight through the queue with the page following it.
#include "platform/ui/queue_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "resources/choice_sample_window.h"

namespace {

using ui::Event;
using ui::Key;
using ui::test::TestRuntime;

constexpr int List = 1;  // the sample window's list

std::vector<ui::ListRow> numberedRows(int count) {
  std::vector<ui::ListRow> rows;
  for (int n = 1; n <= count; ++n)
    rows.push_back({{"Row " + std::to_string(n)}, {std::to_string(n)}});
  return rows;
}

// The sample window with a queue list of rows; every event goes to the list first.
struct QueueProcedure {
  int count;
  int page = 0;  // rows the list shows
  std::function<int()> choice;
  void operator()() {
    ui::Window window(resources::choiceSampleWindow());
    window.open();
    ui::QueueList list(window, List);
    list.setRows(numberedRows(count));
    page = int(window.property(List, ui::Prop::Items).number());
    choice = [&list] { return list.choice(); };
    while (window.accept())
      list.take();
    choice = nullptr;
  }
};

// The first cell of the first row shown and the highlighted row shown.
std::pair<std::string, int> shown(TestRuntime& rt, int thread) {
  const auto rows = rt.shownRows(thread, List);
  return {rows.empty() ? "" : rows.front().front(), rt.shownHighlight(thread, List)};
}

TEST(QueueList, TheUsersMovesGoThroughTheWholeQueue) {
  TestRuntime rt;
  QueueProcedure procedure{40};
  const int thread = rt.start(std::ref(procedure));
  const int page = procedure.page;
  ASSERT_GE(page, 3);
  ASSERT_LT(page, 40);
  EXPECT_EQ(rt.shownRows(thread, List).size(), std::size_t(page));
  EXPECT_EQ(shown(rt, thread), (std::pair<std::string, int>{"Row 1", 1}));

  struct Step {
    const char* what;
    std::function<void()> act;
    int choice;      // the queue's row highlighted afterwards
    int firstShown;  // the queue's row at the top of the page
  };
  const std::vector<Step> steps = {
      {"up at the top stays", [&] { rt.pressKey(thread, List, Key::Up); }, 1, 1},
      {"down", [&] { rt.pressKey(thread, List, Key::Down); }, 2, 1},
      {"page down", [&] { rt.pressKey(thread, List, Key::PageDown); }, 2 + page, 3},
      {"end", [&] { rt.pressKey(thread, List, Key::End); }, 40, 41 - page},
      {"down at the end stays", [&] { rt.pressKey(thread, List, Key::Down); }, 40, 41 - page},
      {"click on the page's second row", [&] { rt.clickRow(thread, List, 2); }, 42 - page, 41 - page},
      {"up past the page's top scrolls by one",
       [&] {
         rt.pressKey(thread, List, Key::Up);
         rt.pressKey(thread, List, Key::Up);
       },
       40 - page, 40 - page},
      {"thumb to the middle", [&] { rt.dragThumb(thread, List, 50); }, 20, 20},
      {"home", [&] { rt.pressKey(thread, List, Key::Home); }, 1, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(procedure.choice(), step.choice);
    EXPECT_EQ(shown(rt, thread), (std::pair<std::string, int>{"Row " + std::to_string(step.firstShown),
                                                              step.choice - step.firstShown + 1}));
  }
}

TEST(QueueList, AShortQueueHasNoBarAndAnEmptyOneNoHighlight) {
  TestRuntime rt;
  QueueProcedure procedure{2};
  const int thread = rt.start(std::ref(procedure));
  EXPECT_EQ(rt.shownRows(thread, List).size(), 2u);
  EXPECT_EQ(rt.window(thread)->property(List, ui::Prop::VScroll).number(), 0);
  rt.pressKey(thread, List, Key::PageDown);
  EXPECT_EQ(procedure.choice(), 2);

  QueueProcedure empty{0};
  const int other = rt.start(std::ref(empty));
  EXPECT_TRUE(rt.shownRows(other, List).empty());
  rt.pressKey(other, List, Key::Down);
  EXPECT_EQ(empty.choice(), 0);
  EXPECT_EQ(rt.shownHighlight(other, List), 0);
}

}  // namespace
