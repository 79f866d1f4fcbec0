// A list control showing a page of an in-memory list of entries: which entry is highlighted, which
// stands at the top of the page, and how the list's scroll events, clicks and thumb move them.
// Layer: setup/; plain arithmetic over the runtime's event numbers, no windows here.
#pragma once

#include <cstddef>
#include <optional>

namespace setup {

class ListPaging {
 public:
  // count entries, the first highlighted and at the top.
  void reset(std::size_t count);
  // The rows the list shows at once (at least 1); the page follows so the highlight stays on it.
  void setPageSize(long rows);

  std::size_t count() const { return count_; }
  std::size_t top() const { return top_; }  // the entry in the page's first row
  // The rows the page holds now (the page size, fewer at the end of the entries).
  std::size_t shownRows() const;
  // The highlighted entry (from 0); nothing when there are no entries.
  std::optional<std::size_t> highlighted() const;
  // The highlight's row on the page (from 1), as the list's Selected; 0 with no entries.
  long shownHighlight() const;
  // Where the highlight lies among the entries, as the list's thumb (0 to 100).
  long thumb() const;

  // A scroll event of the list (ScrollUp, ScrollDown, PageUp, PageDown, ScrollTop, ScrollBottom)
  // moves the highlight by a row, a page or to an end; the page follows it. Others change nothing.
  void scroll(int event);
  // The thumb dragged to position (0 to 100): the highlight goes to that share of the entries.
  void dragTo(long position);
  // The user chose the page's row (from 1).
  void chooseRow(long row);
  // Highlights entry index (from 0), bringing it onto the page.
  void highlight(std::size_t index);

 private:
  void follow();  // moves the page so that the highlight is on it

  std::size_t count_ = 0;
  std::size_t pageSize_ = 1;
  std::size_t top_ = 0;
  std::size_t highlighted_ = 0;
};

}  // namespace setup
