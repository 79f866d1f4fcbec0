// The item text of a pop-up menu ("&New|~&Change|-|+&Grid") parsed into entries. Layer:
// platform/ui; plain data, no Qt here, so the numbering is testable on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct PopupEntry {
  bool separator = false;  // "-" alone: a line, not counted
  std::string text;        // with "&" access-key marks
  bool disabled = false;   // leading "~"
  bool checkable = false;  // leading "-" (unchecked) or "+" (checked)
  bool checked = false;
  int number = 0;  // 1-based among real items; 0 for a separator
};

std::vector<PopupEntry> parsePopupItems(std::string_view items);

}  // namespace ui
