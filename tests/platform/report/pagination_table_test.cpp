// Pagination as a table: the detail bands a report prints, in order, in; each page's bands and
// where they start, out. The page is the fixture's: the flow runs from 1500 to 9500, eight
// numbered 1000-high rows to a page. A case missing from the table shows as a missing row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/report/report_job.h"
#include "report_test_support.h"

namespace {

using namespace report;

// One step of a case: that many numbered rows, or one band of its own with a text.
struct Step {
  int rows = 0;
  const char* label = nullptr;
  double height = 0;
  int withNext = 0;
  int withPrior = 0;
  bool pageBefore = false;
  bool pageAfter = false;
  double gap = -1;  // the band's Ypos: room above it in the flow
};

Step rows(int count) {
  return Step{.rows = count};
}

// "first@top ... last@top": rows first to last, one below the other from top.
std::string rowRun(int first, int last, double top) {
  std::string out;
  for (int row = first; row <= last; ++row, top += 1000)
    out += (out.empty() ? "" : " ") + std::to_string(row) + "@" + std::to_string(static_cast<int>(top));
  return out;
}

struct PaginationCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> pages;  // per page: "label@top" of each flow band, top to bottom
};

const std::vector<PaginationCase>& cases() {
  static const std::vector<PaginationCase> table = {
      {"a page holds eight rows, the ninth starts the next below the header",
       {rows(9)},
       {rowRun(1, 8, 1500), rowRun(9, 9, 1500)}},
      // Held for the row after it, the band is placed with that row, and the rows after that are
      // held no longer: they fill this page and the next ones as any rows do.
      {"rows, a band kept with the next, then twenty more rows",
       {rows(3), {.label = "Group", .height = 600, .withNext = 1}, rows(20)},
       {rowRun(1, 3, 1500) + " Group@4500 " + rowRun(4, 7, 5100), rowRun(8, 15, 1500), rowRun(16, 23, 1500)}},
      {"a band kept with the next goes to the next page when the pair does not fit",
       {rows(7), {.label = "Group", .height = 600, .withNext = 1}, rows(1)},
       {rowRun(1, 7, 1500), "Group@1500 8@2100"}},
      {"a band kept with the next two stays when all three fit",
       {rows(5), {.label = "Group", .height = 600, .withNext = 2}, rows(3)},
       {rowRun(1, 5, 1500) + " Group@6500 " + rowRun(6, 7, 7100), rowRun(8, 8, 1500)}},
      {"a band kept with the prior row takes it to the next page",
       {rows(7), {.label = "Total", .height = 1500, .withPrior = 1}},
       {rowRun(1, 6, 1500), "7@1500 Total@2500"}},
      {"page before breaks before its band, but never makes an empty first page",
       {{.label = "Title", .height = 500, .pageBefore = true},
        rows(2),
        {.label = "Section", .height = 500, .pageBefore = true},
        rows(1)},
       {"Title@1500 " + rowRun(1, 2, 2000), "Section@1500 3@2000"}},
      {"page after breaks after its band",
       {rows(1), {.label = "Last", .height = 500, .pageAfter = true}, rows(1)},
       {"1@1500 Last@2500", "2@1500"}},
      {"a band's room above it counts when it must fit, and it keeps that room on the new page",
       {rows(7), {.label = "Spaced", .height = 900, .gap = 101}},
       {rowRun(1, 7, 1500), "Spaced@1601"}},
  };
  return table;
}

class PaginationTable : public report_test::PagedReport {};

TEST_F(PaginationTable, BandsInPagesOut) {
  for (const PaginationCase& c : cases()) {
    SCOPED_TRACE(c.name);
    rowNumber = 0;
    // Each case's bands are its own; the other cases' are never printed.
    std::vector<int> flowControls{firstControl(detail)};
    std::vector<std::pair<const Step*, int>> bands;
    for (const Step& step : c.steps) {
      if (!step.label) continue;
      const int band = addDetail(step.height);
      Band& b = *r.band(band);
      b.withNext = step.withNext;
      b.withPrior = step.withPrior;
      b.pageBefore = step.pageBefore;
      b.pageAfter = step.pageAfter;
      b.at.y = step.gap;
      flowControls.push_back(addString(band, 0, QString::fromLatin1(step.label))->number);
      bands.emplace_back(&step, band);
    }
    ReportJob job(r);
    for (const Step& step : c.steps) {
      if (!step.label) {
        printRows(job, step.rows);
        continue;
      }
      for (const auto& [s, band] : bands)
        if (s == &step) job.print(band);
    }
    std::vector<std::string> pages;
    for (const Page& page : job.finish()) {
      std::string out;
      for (const DrawItem& item : page.items)
        if (std::find(flowControls.begin(), flowControls.end(), item.control) != flowControls.end())
          out += (out.empty() ? "" : " ") + item.text.trimmed().toStdString() + "@" +
                 std::to_string(static_cast<int>(item.rect.top()));
      pages.push_back(out);
    }
    EXPECT_EQ(pages, c.pages);
  }
}

}  // namespace
