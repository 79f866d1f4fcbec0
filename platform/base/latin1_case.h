// Upper case of Latin-1 text, by the same rule the store's case-blind keys compare with.
// Layer: platform/base; header-only pure functions, no I/O and no Qt.
#pragma once

#include <string>
#include <string_view>

namespace store {

// a-z, and the accented letters E0h-FEh except the division sign F7h. The sharp s and y with
// diaeresis have no upper case inside Latin-1 and stay as they are.
constexpr unsigned char upperLatin1(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)
             ? static_cast<unsigned char>(c - 0x20)
             : c;
}

inline std::string upperLatin1(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(upperLatin1(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace store
