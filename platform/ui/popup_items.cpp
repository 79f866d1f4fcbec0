// Parsing of pop-up menu item texts. Layer: platform/ui; no Qt here.
#include "platform/ui/popup_items.h"

namespace ui {

std::vector<PopupEntry> parsePopupItems(std::string_view items) {
  std::vector<PopupEntry> entries;
  if (items.empty()) return entries;
  int number = 0;
  std::size_t begin = 0;
  while (begin <= items.size()) {
    std::size_t end = items.find('|', begin);
    if (end == std::string_view::npos) end = items.size();
    std::string_view text = items.substr(begin, end - begin);
    PopupEntry entry;
    if (text == "-") {
      entry.separator = true;
    } else {
      // Markers may combine ("~+Grid"); each appears at most once before the text.
      for (bool more = true; more && text.size() > 1;) {
        if (text[0] == '~' && !entry.disabled) {
          entry.disabled = true;
        } else if ((text[0] == '-' || text[0] == '+') && !entry.checkable) {
          entry.checkable = true;
          entry.checked = text[0] == '+';
        } else {
          more = false;
          continue;
        }
        text.remove_prefix(1);
      }
      entry.text = std::string(text);
      entry.number = ++number;
    }
    entries.push_back(std::move(entry));
    begin = end + 1;
  }
  return entries;
}

}  // namespace ui
