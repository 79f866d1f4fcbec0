// An ordered list of owned objects with a current entry, as the design model's queues are used:
// GET by place makes an entry current, ADD appends, DELETE removes. Layer: designer/ (model);
// holds plain objects only, never touches a window.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace designer {

template <class T>
class ObjectQueue {
 public:
  ObjectQueue() = default;
  ObjectQueue(const ObjectQueue&) = delete;
  ObjectQueue& operator=(const ObjectQueue&) = delete;

  // RECORDS(): the number of entries.
  std::size_t records() const { return entries_.size(); }
  bool isEmpty() const { return entries_.empty(); }

  // GET(queue, place), places counting from 1: makes that entry current and returns its object;
  // nullptr (current entry unchanged) when there is no such place.
  T* get(std::size_t place) {
    if (place < 1 || place > entries_.size()) return nullptr;
    current_ = place;
    return entries_[place - 1].get();
  }
  // The object at place without changing the current entry; nullptr when there is none.
  T* at(std::size_t place) const {
    return place >= 1 && place <= entries_.size() ? entries_[place - 1].get() : nullptr;
  }
  // POINTER(): the place of the current entry, 0 when there is none.
  std::size_t pointer() const { return current_; }
  // The current entry's object, nullptr when there is none.
  T* current() const { return at(current_); }
  void setPointer(std::size_t place) { current_ = place <= entries_.size() ? place : 0; }

  // ADD: appends an entry, which becomes current; the queue takes ownership.
  T* add(std::unique_ptr<T> object) {
    entries_.push_back(std::move(object));
    current_ = entries_.size();
    return entries_.back().get();
  }
  // DELETE: removes the entry at place and hands its object back (nullptr when there is none).
  std::unique_ptr<T> take(std::size_t place) {
    if (place < 1 || place > entries_.size()) return nullptr;
    std::unique_ptr<T> object = std::move(entries_[place - 1]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place - 1));
    if (current_ > entries_.size()) current_ = entries_.size();
    return object;
  }
  // FREE: removes every entry and frees its object.
  void clear() {
    entries_.clear();
    current_ = 0;
  }

  // The entries in order, for range-for loops.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::unique_ptr<T>> entries_;
  std::size_t current_ = 0;
};

}  // namespace designer
