// A list control over rows the dialog holds in memory: the runtime's list shows one page of rows
// and reports the user's scrolling, and this keeps the page, the highlight and the thumb in step with
// it. Layer: designer/ (dialogs); drives the list only through ui::Window.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/list_rows.h"

namespace ui {
class Window;
}

namespace designer {

class QueueList {
 public:
  QueueList(ui::Window& window, int control) : window_(window), control_(control) {}

  int control() const { return control_; }
  // All the rows, in order; the highlight goes to none.
  void setRows(std::vector<ui::ListRow> rows);
  std::size_t rowCount() const { return rows_.size(); }
  // Highlights row (from 1; 0 none), bringing it into the page.
  void select(std::size_t row);
  // Shows the page from the first row, the highlight kept; for a list whose height changed.
  void scrollToTop();
  // The highlighted row, from 1; 0 none.
  std::size_t selected() const { return highlight_; }
  // Takes the list's current event: a click on a row, a step, page or jump of the highlight, or the
  // thumb let go. True when the highlight moved to another row, which the dialog then takes as a new
  // selection; any other event changes nothing.
  bool take(int event);

 private:
  // The rows that fit in the list, at least one.
  std::size_t pageSize() const;
  // Shows the page from top_, the highlight on it and the thumb.
  void show();

  ui::Window& window_;
  int control_;
  std::vector<ui::ListRow> rows_;
  std::size_t top_ = 0;        // the first row shown, from 0
  std::size_t highlight_ = 0;  // from 1; 0 none
};

}  // namespace designer
