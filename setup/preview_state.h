// What the print preview shows: the current page, the thumbnail grid or the zoomed page, paging
// through the report, the page and zoom texts of the status bar, and where each thumbnail lies.
// Layer: setup/; plain arithmetic, no windows here (the preview window shows what this says).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace setup {

// The zoom modes; the numbers are also the items of the Zoom button's pop-up menu.
enum class PreviewZoom : int {
  NoZoom = 1,  // the thumbnail grid
  PageWidth = 2,
  Percent50 = 3,
  Percent75 = 4,
  Percent100 = 5,
  Percent200 = 6,
  Percent300 = 7,
};

// The status text of a zoom mode ("No Zoom", "Zoom (Page Width)", "Zoom (50%)", ...).
std::string_view zoomText(PreviewZoom zoom);
// The magnification of the zoomed page: the fixed factors, or for Page Width the window's width
// over the page's (both in window units).
double zoomFactor(PreviewZoom zoom, double windowWidth, double pageWidth);

// One thumbnail's place and size in window units.
struct PreviewCell {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PreviewCell&) const = default;
};

// The thumbnail grid in a window of the given client size: across by down cells, row by row from
// (1, 1), 3 units apart, 18 units kept free below, each cell as large as fits with the page's
// proportions (pageRatio = height / width). A window too small for the grid still gives cells of
// at least 1 by 1.
std::vector<PreviewCell> layoutThumbnails(int windowWidth, int windowHeight, int across, int down,
                                          double pageRatio);

// Paging through a report of at least one page.
class PreviewState {
 public:
  static constexpr int kMaxGrid = 10;  // at most 10 by 10 thumbnails

  explicit PreviewState(int totalPages);

  int total() const { return total_; }
  int current() const { return current_; }  // the first page shown, from 1
  int across() const { return across_; }
  int down() const { return down_; }
  PreviewZoom zoom() const { return zoom_; }
  bool isZoomed() const { return zoom_ != PreviewZoom::NoZoom; }
  // Thumbnails in the grid; 0 while a page is zoomed.
  int thumbnails() const { return isZoomed() ? 0 : across_ * down_; }
  // The last page shown.
  int lastShown() const;

  // Next and Previous: by a grid's worth of pages, or by one page while zoomed; never past
  // either end (Next keeps the grid's first page when the next grid would start past the end).
  void next();
  void previous();
  bool canGoBack() const { return current_ > 1; }
  bool canGoOn() const;

  // Shows from page (held within 1 to the total).
  void showPage(int page);
  // The grid's size, each side held within 1 to 10; the zoom stays as it is.
  void setGrid(int across, int down);
  void setZoom(PreviewZoom zoom) { zoom_ = zoom; }
  // A click on the k-th thumbnail (from 0): that page at page width.
  void openThumbnail(int k);

  // The page text of the status bar: "Page 3 of 7", "Pages 5-7 of 7".
  std::string pageText() const;

 private:
  int total_;
  int current_ = 1;
  int across_ = 1;
  int down_ = 1;
  PreviewZoom zoom_ = PreviewZoom::NoZoom;
};

}  // namespace setup
