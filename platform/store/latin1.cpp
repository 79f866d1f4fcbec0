// Latin-1/UTF-8 conversion and the case-blind collation of the store's keys.
// Internal to platform/store; pure functions, must stay fast (called inside every index search).
#include "internal/latin1.h"

#include <array>

#include "platform/base/latin1_case.h"

namespace store::detail {

namespace {

// Upper case of each Latin-1 character, looked up rather than computed inside the collation.
constexpr std::array<unsigned char, 256> makeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = store::upperLatin1(static_cast<unsigned char>(c));
  return table;
}
constexpr std::array<unsigned char, 256> upper = makeUpperTable();

// Reads one character of UTF-8 text as a Latin-1 code (0x100 and above for others); advances i.
inline unsigned decode(const unsigned char* s, std::size_t size, std::size_t& i) {
  const unsigned char c = s[i++];
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0 && i < size) return ((c & 0x1F) << 6) | (s[i++] & 0x3F);
  unsigned extra = (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
  unsigned value = 0x100 + c;
  while (extra-- > 0 && i < size)
    value = (value << 6) | (s[i++] & 0x3F);
  return value < 0x100 ? 0x100 : value;
}

}  // namespace

void latin1ToUtf8(std::string_view latin1, std::string& out) {
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

int compareNoCase(const unsigned char* a, std::size_t aSize, const unsigned char* b, std::size_t bSize) {
  aSize = clippedLength(reinterpret_cast<const char*>(a), aSize);
  bSize = clippedLength(reinterpret_cast<const char*>(b), bSize);
  std::size_t i = 0, j = 0;
  while (i < aSize && j < bSize) {
    unsigned ca = a[i], cb = b[j];
    if ((ca | cb) < 0x80) {  // the common case: plain ASCII on both sides
      ++i;
      ++j;
    } else {
      ca = decode(a, aSize, i);
      cb = decode(b, bSize, j);
    }
    const unsigned ua = ca < 0x100 ? upper[ca] : ca;
    const unsigned ub = cb < 0x100 ? upper[cb] : cb;
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  if (i < aSize) return 1;
  if (j < bSize) return -1;
  return 0;
}

int compareLatin1NoCase(const char* a, std::size_t aSize, const char* b, std::size_t bSize) {
  aSize = clippedLength(a, aSize);
  bSize = clippedLength(b, bSize);
  const std::size_t n = aSize < bSize ? aSize : bSize;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned ua = upper[static_cast<unsigned char>(a[i])];
    const unsigned ub = upper[static_cast<unsigned char>(b[i])];
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  return aSize == bSize ? 0 : aSize < bSize ? -1 : 1;
}

}  // namespace store::detail
