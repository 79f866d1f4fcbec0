// An in-memory queue kept sorted ascending by its entries' key, each key at most once: the shape of
// the tag queues and the font-face list. Layer: frame; header-only, no I/O and no Qt here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace frame {

// Entry must be totally ordered by its key fields (operator<=> over exactly those fields).
template <class Entry>
class SortedQueue {
 public:
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Adds entry in key order; false (and nothing changes) when an equal entry is already there.
  bool add(const Entry& entry) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry);
    if (at != entries_.end() && *at == entry) return false;
    entries_.insert(at, entry);
    return true;
  }
  // Removes the entry equal to entry; false when there was none.
  bool remove(const Entry& entry) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry);
    if (at == entries_.end() || !(*at == entry)) return false;
    entries_.erase(at);
    return true;
  }
  // Exact match on all key fields.
  bool contains(const Entry& entry) const {
    return std::binary_search(entries_.begin(), entries_.end(), entry);
  }
  void free() { entries_.clear(); }

  std::size_t records() const { return entries_.size(); }
  bool isEmpty() const { return entries_.empty(); }
  // Entries by position from 0, ascending by key.
  const Entry& operator[](std::size_t index) const { return entries_[index]; }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;  // ascending by key, no two equal
};

}  // namespace frame
