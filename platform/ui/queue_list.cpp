// A list over a whole queue: the page shown, the highlight moved by the list's events. Layer:
// platform/ui; reads and writes the list through Window only.
#include "platform/ui/queue_list.h"

#include <algorithm>

#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace ui {

QueueList::QueueList(Window& window, int control) : window_(window), control_(control) {
  show();
}

void QueueList::setRows(std::vector<ListRow> rows) {
  rows_ = std::move(rows);
  select(rows_.empty() ? 0 : std::max(choice_, 1));
}

void QueueList::select(int row) {
  const int size = static_cast<int>(rows_.size());
  choice_ = size == 0 ? 0 : std::clamp(row, 1, size);
  show();
}

bool QueueList::take() {
  if (window_.field() != control_) return false;
  const int size = static_cast<int>(rows_.size());
  const int page = std::max(1, static_cast<int>(window_.property(control_, Prop::Items).number()));
  switch (window_.event()) {
    case Event::NewSelection: {
      // The list highlighted the row clicked on its page.
      const int shown = static_cast<int>(window_.property(control_, Prop::Selected).number());
      select(shown > 0 ? first_ + shown : choice_);
      return true;
    }
    case Event::ScrollUp:
      select(choice_ - 1);
      return true;
    case Event::ScrollDown:
      select(choice_ + 1);
      return true;
    case Event::PageUp:
      select(choice_ - page);
      return true;
    case Event::PageDown:
      select(choice_ + page);
      return true;
    case Event::ScrollTop:
      select(1);
      return true;
    case Event::ScrollBottom:
      select(size);
      return true;
    case Event::ScrollDrag: {
      const long thumb = window_.property(control_, Prop::VScrollPos).number();
      select(size <= 1 ? 1 : 1 + static_cast<int>(thumb * (size - 1) / 100));
      return true;
    }
    default:
      return false;
  }
}

void QueueList::show() {
  const int size = static_cast<int>(rows_.size());
  const int page = std::max(1, static_cast<int>(window_.property(control_, Prop::Items).number()));
  // Keep the highlighted row in view, moving the page no further than needed.
  if (choice_ > 0) {
    if (choice_ - 1 < first_) first_ = choice_ - 1;
    if (choice_ > first_ + page) first_ = choice_ - page;
  }
  first_ = std::clamp(first_, 0, std::max(0, size - page));
  const int last = std::min(size, first_ + page);
  window_.setRows(control_, std::vector<ListRow>(rows_.begin() + first_, rows_.begin() + last));
  window_.setProperty(control_, Prop::Selected, choice_ > 0 ? choice_ - first_ : 0);
  window_.setProperty(control_, Prop::VScroll, size > page ? 1 : 0);
  window_.setProperty(control_, Prop::VScrollPos,
                      size > 1 && choice_ > 0 ? (choice_ - 1) * 100 / (size - 1) : 0);
}

}  // namespace ui
