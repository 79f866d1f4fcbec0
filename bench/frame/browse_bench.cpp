// A browse list over the fields table, by field name with a step thumb, 20 rows a page: opening it,
// and paging from the top to the end and back, over 10,000 and 1,000,000 records in one run. The
// time per page must not grow with the table: each page restarts the view at a row's position.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "frame/browse_list.h"
#include "frame/design_database.h"
#include "frame/procedure_request.h"
#include "platform/ui/events.h"
#include "tests/support/scratch_files.h"

namespace {

constexpr int kRowsShown = 20;

// The list's window reduced to what paging needs: a list of 20 rows whose choice follows the
// highlight, and the new selections the list posts.
class BenchHost : public frame::BrowseListHost {
 public:
  int itemCount() const override { return kRowsShown; }
  int choice() const override { return highlighted_; }
  void showPage(const std::deque<frame::BrowseRow>&, int row) override { highlighted_ = row; }
  void setScrollBar(bool) override {}
  void setThumb(int) override {}
  void postToList(int event) override { selectionPosted_ |= event == ui::Event::NewSelection; }
  void pressButton(frame::BrowseButton) override {}
  void enableChangeAndDelete(bool) override {}
  void focusList() override {}
  void closeWindow() override {}
  void redisplay() override {}
  bool isAcceptingAll() const override { return false; }
  void refreshBrowse() override {}
  void setWaitCursor(bool) override {}
  int popup(const std::string&) override { return 0; }

  // Delivers a posted new selection, as the window's loop would.
  void deliver(frame::BrowseList& list) {
    if (!selectionPosted_) return;
    selectionPosted_ = false;
    list.takeNewSelection(0);
  }

 private:
  int highlighted_ = 0;
  bool selectionPosted_ = false;
};

// A fields table of `records` records in its own database file, made once per size.
void useFieldsTable(int records) {
  static testsupport::ScratchDir dir;
  static std::map<int, bool> made;
  R_Fields->close();
  Glo_R_Fields_Name.assign(dir.file("main-" + std::to_string(records) + ".db") + "\\!AllFields");
  if (!made[records]) {
    R_Fields->create();
    R_Fields->open();
    R_Fields->stream();
    char name[32];
    for (int i = 1; i <= records; ++i) {
      R_Fields->clear();
      R_F->FIELDNUMBER = i;
      // Names spread over the alphabet, not in number order.
      std::snprintf(name, sizeof name, "%c%c_%07d", 'A' + (i * 7) % 26, 'A' + (i / 26) % 26, i);
      R_F->FIELDNAME = name;
      R_F->USERFIELDNAME = name;
      R_Fields->add();
    }
    R_Fields->flush();
    R_Fields->close();
    made[records] = true;
  }
  R_Fields->open();
}

frame::BrowseSetup fieldsList() {
  frame::BrowseSetup setup;
  setup.prefix = "BRW1";
  setup.table = &R_Fields.get();
  setup.label = "R_Fields";
  setup.fields = {
      {&R_Fields.get(), "FIELDNAME"}, {&R_Fields.get(), "USERFIELDNAME"}, {&R_Fields.get(), "FIELDNUMBER"}};
  setup.columns = {{0, {}}, {1, {}}};
  frame::BrowseOrder byName;
  byName.key = R_F_FIELDNAMEKEY;
  byName.thumb = frame::ThumbKind::Step;
  byName.thumbField = "FIELDNAME";
  byName.locator = frame::LocatorKind::Text;
  byName.locatorField = "FIELDNAME";
  setup.orders = {byName};
  return setup;
}

// A browse window's list as it opens: the first refresh loads the first page and the thumb's
// steps.
struct OpenList {
  frame::ProcedureRequest request;
  BenchHost host;
  frame::BrowseList list{fieldsList(), request, host};
  OpenList() {
    frame::RefreshBrowse(request, {&list});
    host.deliver(list);
  }
};

// The browse opened and loaded (the first refresh: the first page and the thumb's steps).
void BM_OpenBrowse(benchmark::State& state) {
  useFieldsTable(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    OpenList open;
    benchmark::DoNotOptimize(open.list.rows().size());
  }
  R_Fields->close();
}

// From the top page down to the last page, then up to the first again; the counter is the time of
// one page.
void BM_PageToEndAndBack(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  useFieldsTable(records);
  long pages = 0;
  for (auto _ : state) {
    OpenList open;
    frame::BrowseList& list = open.list;
    for (bool down : {true, false}) {
      const int event = down ? ui::Event::PageDown : ui::Event::PageUp;
      std::string before;
      while (true) {
        list.takeScroll(event);
        open.host.deliver(list);
        ++pages;
        const std::string first = list.rows().front().fields[0];
        if (first == before) break;  // the page no longer moves: that end is reached
        before = first;
      }
    }
  }
  state.counters["records"] = records;
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["per_page"] = benchmark::Counter(static_cast<double>(pages),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  R_Fields->close();
}

BENCHMARK(BM_OpenBrowse)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageToEndAndBack)->Arg(10'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
