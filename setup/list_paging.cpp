// Paging a list control over in-memory entries. Layer: setup/.
#include "setup/list_paging.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/events.h"

namespace setup {

// Starts over on count entries with the first one highlighted and on top; the page size is kept.
void ListPaging::reset(std::size_t count) {
  count_ = count;
  top_ = highlighted_ = 0;
}

void ListPaging::setPageSize(long rows) {
  // Rows below 1 count as 1, so pageSize_ is never 0; follow then re-places top_ for the new size.
  pageSize_ = std::size_t(std::max(1L, rows));
  follow();
}

std::size_t ListPaging::shownRows() const {
  // The inner min keeps the unsigned subtraction from wrapping; count 10, top 8, page 5 shows
  // min(5, 2) = 2 rows.
  return std::min(pageSize_, count_ - std::min(top_, count_));
}

std::optional<std::size_t> ListPaging::highlighted() const {
  if (count_ == 0) return std::nullopt;
  return highlighted_;
}

long ListPaging::shownHighlight() const {
  return count_ == 0 ? 0 : long(highlighted_ - top_) + 1;
}

long ListPaging::thumb() const {
  // The highlight as a percent of the last index: 5 entries, highlight 2 gives 100 * 2 / 4 = 50.
  return count_ <= 1 ? 0 : long(std::lround(100.0 * double(highlighted_) / double(count_ - 1)));
}

void ListPaging::scroll(int event) {
  if (count_ == 0) return;
  const std::size_t last = count_ - 1;
  switch (event) {
    case ui::Event::ScrollUp:
      // Taking away at most highlighted_ stops at 0 instead of wrapping.
      highlighted_ -= std::min<std::size_t>(highlighted_, 1);
      break;
    case ui::Event::ScrollDown:
      highlighted_ = std::min(last, highlighted_ + 1);
      break;
    case ui::Event::PageUp:
      highlighted_ -= std::min(highlighted_, pageSize_);
      top_ -= std::min(top_, pageSize_);
      break;
    case ui::Event::PageDown:
      highlighted_ = std::min(last, highlighted_ + pageSize_);
      // top_ stops where the last page is full: 12 entries, page 5, top_ at most 7.
      top_ = std::min(top_ + pageSize_, count_ - std::min(count_, pageSize_));
      break;
    case ui::Event::ScrollTop:
      highlighted_ = 0;
      break;
    case ui::Event::ScrollBottom:
      highlighted_ = last;
      break;
    default:
      return;
  }
  follow();
}

void ListPaging::dragTo(long position) {
  if (count_ == 0) return;
  // The inverse of thumb: position 50 over 5 entries gives round(0.5 * 4) = 2.
  highlighted_ =
      std::size_t(std::lround(double(std::clamp(position, 0L, 100L)) / 100.0 * double(count_ - 1)));
  follow();
}

void ListPaging::chooseRow(long row) {
  // row is 1-based within the shown page; rows outside it are ignored.
  if (row < 1 || std::size_t(row) > shownRows()) return;
  highlighted_ = top_ + std::size_t(row) - 1;
}

void ListPaging::highlight(std::size_t index) {
  if (count_ == 0) return;
  highlighted_ = std::min(index, count_ - 1);
  follow();
}

void ListPaging::follow() {
  if (count_ == 0) {
    top_ = highlighted_ = 0;
    return;
  }
  highlighted_ = std::min(highlighted_, count_ - 1);
  if (highlighted_ < top_) top_ = highlighted_;
  // Highlight 7 with top 0 and page 5 moves top to 3.
  if (highlighted_ >= top_ + pageSize_) top_ = highlighted_ + 1 - pageSize_;
  // A page is kept full while there are entries enough.
  top_ = std::min(top_, count_ - std::min(count_, pageSize_));
}

}  // namespace setup
