// The items of the designer dialogs' drop lists: user-interface texts joined for the runtime, and the
// item a text variable holds. Layer: designer/ (dialogs); plain text work, no windows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/fixed_string.h"

namespace designer {

using DropItems = std::vector<std::string>;

// The items as a drop list takes them, "|" between them.
inline std::string JoinedItems(const DropItems& items) {
  std::string text;
  for (const std::string& item : items)
    text += (text.empty() ? "" : "|") + item;
  return text;
}

// The place (from 1) of the item that the variable holds: the item cut to the variable's width
// equals it. 0 when none does.
template <std::size_t N>
int ItemPlace(const DropItems& items, const store::FixedString<N>& variable) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (variable == store::FixedString<N>(items[i])) return static_cast<int>(i + 1);
  return 0;
}

// The item at place (from 1); empty for a place that holds none.
inline std::string ItemAt(const DropItems& items, long place) {
  return place >= 1 && place <= static_cast<long>(items.size()) ? items[place - 1] : std::string();
}

}  // namespace designer
