// Paging through a previewed report, its status texts and the thumbnail grid's layout.
// Layer: setup/; no windows here.
#include "setup/preview_state.h"

#include <algorithm>

namespace setup {

std::string_view zoomText(PreviewZoom zoom) {
  switch (zoom) {
    case PreviewZoom::NoZoom:
      return "No Zoom";
    case PreviewZoom::PageWidth:
      return "Zoom (Page Width)";
    case PreviewZoom::Percent50:
      return "Zoom (50%)";
    case PreviewZoom::Percent75:
      return "Zoom (75%)";
    case PreviewZoom::Percent100:
      return "Zoom (100%)";
    case PreviewZoom::Percent200:
      return "Zoom (200%)";
    case PreviewZoom::Percent300:
      return "Zoom (300%)";
  }
  // Reached only for a value outside the enum; it gives an empty text.
  return "";
}

double zoomFactor(PreviewZoom zoom, double windowWidth, double pageWidth) {
  switch (zoom) {
    case PreviewZoom::PageWidth:
      // A page width of zero or less would divide by zero, so that case falls back to 1.
      return pageWidth > 0 ? windowWidth / pageWidth : 1.0;
    case PreviewZoom::Percent50:
      return 0.5;
    case PreviewZoom::Percent75:
      return 0.75;
    case PreviewZoom::Percent200:
      return 2.0;
    case PreviewZoom::Percent300:
      return 3.0;
    case PreviewZoom::NoZoom:
    case PreviewZoom::Percent100:
      break;
  }
  return 1.0;
}

std::vector<PreviewCell> layoutThumbnails(int windowWidth, int windowHeight, int across, int down,
                                          double pageRatio) {
  across = std::max(1, across);
  down = std::max(1, down);
  // Cells 3 units apart, the fraction dropped; 18 units stay free below the grid.
  int width = std::max(1, (windowWidth - (across * 3 - 1)) / across);
  int height = std::max(1, (windowHeight - 18 - (down * 3 - 1)) / down);
  // The cell keeps the page's proportions.
  if (pageRatio > double(height) / width)
    width = std::max(1, int(height / pageRatio));
  else
    height = std::max(1, int(width * pageRatio));
  std::vector<PreviewCell> cells;
  cells.reserve(std::size_t(across * down));
  for (int row = 0; row < down; ++row)
    for (int column = 0; column < across; ++column)
      cells.push_back({1 + column * (width + 3), 1 + row * (height + 3), width, height});
  return cells;
}

// A total of 0 or less counts as one page, so current_ = 1 always lies within range.
PreviewState::PreviewState(int totalPages) : total_(std::max(1, totalPages)) {}

int PreviewState::lastShown() const {
  // With the grid at page 5, a 2 by 2 grid and 7 pages, min(8, 7) gives 7.
  return isZoomed() ? current_ : std::min(current_ + thumbnails() - 1, total_);
}

void PreviewState::next() {
  if (isZoomed()) {
    if (current_ < total_) ++current_;
  } else if (current_ + thumbnails() <= total_) {
    current_ += thumbnails();
  }
}

void PreviewState::previous() {
  // Clamped at 1: going back by 4 from page 3 lands on page 1, not on −1.
  current_ = std::max(1, current_ - (isZoomed() ? 1 : thumbnails()));
}

bool PreviewState::canGoOn() const {
  // Uses the same test as next(), so it is true exactly when next() would move.
  return isZoomed() ? current_ < total_ : current_ + thumbnails() <= total_;
}

void PreviewState::showPage(int page) {
  current_ = std::clamp(page, 1, total_);
}

void PreviewState::setGrid(int across, int down) {
  across_ = std::clamp(across, 1, kMaxGrid);
  down_ = std::clamp(down, 1, kMaxGrid);
}

void PreviewState::openThumbnail(int k) {
  // With the grid at page 5, thumbnail 2 opens page 7; a k past the end is clamped to the last
  // page.
  showPage(current_ + k);
  zoom_ = PreviewZoom::PageWidth;
}

std::string PreviewState::pageText() const {
  const std::string of = " of " + std::to_string(total_);
  // "Page 7 of 7" when the grid starts on the last page, instead of "Pages 7-7".
  if (thumbnails() <= 1 || current_ == total_) return "Page " + std::to_string(current_) + of;
  return "Pages " + std::to_string(current_) + "-" + std::to_string(lastShown()) + of;
}

}  // namespace setup
