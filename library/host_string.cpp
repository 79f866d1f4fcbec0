// Fixed-width host strings. Layer: library/; plain text handling.
#include "library/host_string.h"

#include <algorithm>
#include <cstring>

namespace library {

bool isBlankHostString(std::span<const char> text) {
  // An empty span counts as blank, since all_of holds over no bytes.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

std::string_view hostText(const char* text, std::size_t length) {
  if (!text) return {};
  // The search stops at length, so a buffer without a NUL is read whole; "ab\0c" with length 4
  // gives "ab".
  const void* nul = std::memchr(text, '\0', length);
  return {text, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : length};
}

}  // namespace library
