// Latin-1 text of record fields <-> UTF-8 text in the database, and the case-blind key collation.
// Internal to platform/store; pure functions, no SQLite calls except the collation's signature.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace store::detail {

// The collation's name in SQL and its version; keys built with another version must be rebuilt.
inline constexpr const char* CollationName = "TOLMERIN_NOCASE";
inline constexpr const char* CollationVersion = "latin1-upper-1";

// Appends the UTF-8 form of Latin-1 text to out.
void latin1ToUtf8(std::string_view latin1, std::string& out);

// Compares two UTF-8 texts by their Latin-1 characters, upper-casing letters (a-z and the accented
// letters of Latin-1) the same way everywhere; trailing blanks and NULs never count.
int compareNoCase(const unsigned char* a, std::size_t aSize, const unsigned char* b, std::size_t bSize);

// The same order over Latin-1 bytes, as the record buffer holds them.
int compareLatin1NoCase(const char* a, std::size_t aSize, const char* b, std::size_t bSize);

// The length of text without trailing blanks and NULs.
inline std::size_t clippedLength(const char* text, std::size_t size) {
  while (size > 0 && (text[size - 1] == ' ' || text[size - 1] == '\0'))
    --size;
  return size;
}

}  // namespace store::detail
