// A list control over rows held in memory, a page at a time. Layer: designer/ (dialogs); drives the
// list only through ui::Window.
#include "designer/queue_list.h"

#include <algorithm>

#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace designer {

using ui::Event;
using ui::Prop;

// Reads the page height from Prop::Items on each call, so a list whose height changed pages by its
// new height. A value below 1 counts as 1.
std::size_t QueueList::pageSize() const {
  return static_cast<std::size_t>(std::max(1L, window_.property(control_, Prop::Items).number()));
}

// Replacing the rows also resets the page and the highlight, because old row numbers may lie past
// the new end.
void QueueList::setRows(std::vector<ui::ListRow> rows) {
  rows_ = std::move(rows);
  top_ = 0;
  highlight_ = 0;
  show();
}

// A row past the end clears the highlight. Otherwise the page moves only as far as it must. With
// page 10 and top_ 0, selecting row 15 sets top_ to 5, so rows 6 to 15 show. Selecting row 3 while
// top_ is 5 sets top_ to 2.
void QueueList::select(std::size_t row) {
  highlight_ = row <= rows_.size() ? row : 0;
  if (highlight_ > 0) {
    const std::size_t page = pageSize();
    if (highlight_ - 1 < top_) top_ = highlight_ - 1;
    if (highlight_ > top_ + page) top_ = highlight_ - page;
  }
  show();
}

void QueueList::scrollToTop() {
  top_ = 0;
  show();
}

bool QueueList::take(int event) {
  const std::size_t before = highlight_;
  const std::size_t count = rows_.size();
  const std::size_t page = pageSize();
  // With no rows every event is refused, so at and the clamps below always have a row to work
  // with.
  if (count == 0) return false;
  // Steps count from row 1 when nothing is highlighted, so Page Down from none lands on row 1 +
  // page.
  const std::size_t at = highlight_ > 0 ? highlight_ : 1;
  switch (event) {
    case Event::NewSelection: {
      // A click: the row of the page that the runtime highlighted.
      const long pageRow = window_.property(control_, Prop::Selected).number();
      // Selected is the row within the page, counted from 1. A click past the last row only
      // redraws the page, which puts back the runtime's highlight.
      if (pageRow >= 1 && top_ + pageRow <= count) {
        select(top_ + static_cast<std::size_t>(pageRow));
      } else {
        show();
      }
      break;
    }
    case Event::ScrollUp:
      select(at > 1 ? at - 1 : 1);
      break;
    case Event::ScrollDown:
      // Scroll Down with no highlight selects row 1, not row 2.
      select(highlight_ == 0 ? 1 : std::min(count, at + 1));
      break;
    case Event::PageUp:
      select(at > page ? at - page : 1);
      break;
    case Event::PageDown:
      select(std::min(count, at + page));
      break;
    case Event::ScrollTop:
      select(1);
      break;
    case Event::ScrollBottom:
      select(count);
      break;
    case Event::ScrollDrag: {
      // The thumb let go: the page it points at, with the highlight kept within it.
      const std::size_t lastTop = count > page ? count - page : 0;
      const long position = std::clamp(window_.property(control_, Prop::VScrollPos).number(), 0L, 100L);
      // The thumb position is a percentage of the scroll range, rounded to the nearest row. With
      // 50 rows and page 10, lastTop is 40, and position 37 gives (40 * 37 + 50) / 100 = 15.
      top_ = (lastTop * static_cast<std::size_t>(position) + 50) / 100;
      // Here the highlight is pulled onto the new page, rather than the page onto the highlight,
      // so a drag can also count as a move.
      if (highlight_ > 0) highlight_ = std::clamp(highlight_, top_ + 1, std::min(count, top_ + page));
      show();
      break;
    }
    default:
      return false;
  }
  return highlight_ != before;
}

void QueueList::show() {
  const std::size_t count = rows_.size();
  const std::size_t page = pageSize();
  const std::size_t lastTop = count > page ? count - page : 0;
  // Clamping top_ keeps the last page full after rows shrink or the list grows.
  top_ = std::min(top_, lastTop);
  const std::size_t end = std::min(count, top_ + page);
  window_.setRows(control_, std::vector<ui::ListRow>(rows_.begin() + static_cast<std::ptrdiff_t>(top_),
                                                     rows_.begin() + static_cast<std::ptrdiff_t>(end)));
  const bool onPage = highlight_ > top_ && highlight_ <= end;
  // The runtime gets the highlight as a row of the page, or 0 when it is off the page.
  window_.setProperty(control_, Prop::Selected, onPage ? static_cast<int>(highlight_ - top_) : 0);
  window_.setProperty(control_, Prop::VScroll, lastTop > 0 ? 1 : 0);
  // This truncates where ScrollDrag rounds. top_ 15 of lastTop 40 shows 37, which ScrollDrag maps
  // back to 15.
  window_.setProperty(control_, Prop::VScrollPos, lastTop > 0 ? static_cast<int>(top_ * 100 / lastTop) : 0);
}

}  // namespace designer
