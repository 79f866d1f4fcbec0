// Fixed-width host strings (STRING(n) passed by reference): blank tests and reading them.
// Layer: library/; plain text handling, no I/O.
#pragma once

#include <span>
#include <string_view>

namespace library {

// True when every byte is a blank or a NUL (a C host's empty buffer).
bool isBlankHostString(std::span<const char> text);
// A host's text argument up to its first NUL, as a C host may pass a terminated buffer.
std::string_view hostText(const char* text, std::size_t length);

}  // namespace library
