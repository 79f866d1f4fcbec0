// A list control over a whole queue of rows held by the program (a list of files, of parse
// results): the list shows the rows that fit from a first row, and the user's clicks, keys, wheel
// and scroll bar move the highlight through the queue and the shown rows with it. For lists over a
// table, frame's BrowseList reads the pages instead. Layer: platform/ui; over Window's list rows.
#pragma once

#include <vector>

#include "platform/ui/list_rows.h"

namespace ui {

class Window;

class QueueList {
 public:
  // control: a list control of window; the list starts empty.
  QueueList(Window& window, int control);

  // The whole queue. The highlight stays on the same place in the queue (cut to its end); an
  // empty queue has none.
  void setRows(std::vector<ListRow> rows);
  const std::vector<ListRow>& rows() const { return rows_; }

  // The highlighted row of the queue (1-based; 0 when the queue is empty).
  int choice() const { return choice_; }
  // Highlights row (cut to 1..size) and scrolls it into view.
  void select(int row);

  // Takes the window's current event when it is one of the list's moves (NewSelection, ScrollUp
  // .. ScrollBottom, ScrollDrag) and moves the highlight; answers whether it took it.
  bool take();

 private:
  void show();

  Window& window_;
  int control_;
  std::vector<ListRow> rows_;
  int first_ = 0;   // index of the first row shown
  int choice_ = 0;  // 1-based; 0 none
};

}  // namespace ui
