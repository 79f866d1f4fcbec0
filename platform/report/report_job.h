// Printing a report: PRINT of detail bands, page breaks, bands kept together, ENDPAGE, and each
// finished page handed to its output (or kept, for a job without one).
// Layer: platform/report; lays pages out only; painting is the outputs' (render_outputs.h).
#pragma once

#include <optional>
#include <vector>

#include "platform/report/band_layout.h"
#include "platform/report/display_list.h"
#include "platform/report/font_resolver.h"
#include "platform/report/page_output.h"
#include "platform/report/report.h"

namespace report {

// One run of a report. The form and the page header are laid out when a page starts, the page
// footer when it ends, each detail band when it is printed (with its variables' values at that time).
// A detail band in the flow starts its own Ypos below the end of the band before it.
// The report must outlive the job and not change its bands while the job runs.
//
// With an output, each page goes to it the moment it is finished and is not kept: memory holds the
// page being built (and the bands held back to stay with the next ones), however long the report.
// The output belongs to the caller, who finishes it after finish(); while the report runs,
// output.hasFailed() tells a caller it may stop printing. Without an output the job keeps every page.
class ReportJob {
 public:
  explicit ReportJob(const Report& report, PageOutput* output = nullptr);

  // PRINT(band): prints a detail band. Returns false (and prints nothing) for a band that is not a
  // detail band of the report.
  bool print(int band);
  // ENDPAGE: ends the current page (its footer is printed); the next band starts a new page.
  void endPage();
  // Ends the last page and hands over every page kept (none when the job has an output). The job
  // is then empty.
  std::vector<Page> finish();

  // Pages ended so far and kept (none when the job has an output).
  const std::vector<Page>& pages() const { return pages_; }

 private:
  struct OpenPage {
    int number = 0;
    std::vector<DrawItem> fixed;  // form, header and absolute detail items, in page coordinates
    std::vector<std::pair<double, Block>> placed;  // flow blocks and their page top
    std::vector<std::pair<std::size_t, QString>> fixedPageNumbers;
    double top = 0, bottom = 0;  // the flow's limits
    double cursor = 0;
  };

  void openPage();
  void closePage();
  bool hasDetail() const { return open_ && !open_->placed.empty(); }
  bool fits(double height) const;
  // The room a flow band takes: its gap above and its height.
  static double flowHeight(const Block& block);
  void flushPending();
  void placeGroup(std::vector<Block> group);
  void place(Block block);
  void breakPage(int withPrior);
  void put(Block block);
  // Lays a form, header, footer or absolute band out at a page position; returns its height.
  double placeFixed(const Band& band, double x, double y, double defaultWidth);
  static void append(const Block& block, double x, double y, std::vector<DrawItem>& into,
                     std::vector<std::pair<std::size_t, QString>>& pageNumbers);

  const Report& report_;
  TextMeasurer measurer_;
  BandLayout layout_;
  Area area_;
  std::optional<OpenPage> open_;
  std::vector<Block> pending_;  // bands waiting for the bands they must stay with
  int hold_ = 0;                // bands still to come before the pending ones may be placed
  int lastNumber_ = 0;
  PageOutput* output_;  // where finished pages go; nullptr: kept in pages_
  std::vector<Page> pages_;
};

}  // namespace report
