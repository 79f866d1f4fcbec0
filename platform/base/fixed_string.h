// STRING(n) fields of the keyed-file store: n bytes padded on the right with blanks, no terminator.
// Layer: platform/base (used by the store, the design database and everything above); header-only,
// no I/O and no Qt here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace store {

// The text without trailing blanks (what CLIP gives), for fixed-width texts of any kind.
constexpr std::string_view clip(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// Writes text into a fixed-width target: cut at its width, padded on the right with blanks.
inline void assignPadded(std::span<char> target, std::string_view text) {
  const std::size_t n = std::min(target.size(), text.size());
  std::copy_n(text.data(), n, target.data());
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(n), target.end(), ' ');
}

// A fixed-width text field. Assigning a longer text cuts it, a shorter one pads it with blanks;
// the bytes are exactly what the record holds (Latin-1, no terminator).
template <std::size_t N>
class FixedString {
 public:
  FixedString() { bytes_.fill(' '); }
  FixedString(std::string_view text) { assign(text); }    // NOLINT: assignment from text is the point
  FixedString(const char* text) { assign(text); }         // NOLINT
  FixedString(const std::string& text) { assign(text); }  // NOLINT

  FixedString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  FixedString& operator=(const char* text) {
    assign(text);
    return *this;
  }
  FixedString& operator=(const std::string& text) {
    assign(text);
    return *this;
  }
  // From a field of another width: cut or padded like any text.
  template <std::size_t M>
  FixedString& operator=(const FixedString<M>& other) {
    assign(other.view());
    return *this;
  }
  FixedString(const FixedString&) = default;
  FixedString& operator=(const FixedString&) = default;

  void assign(std::string_view text) { assignPadded(bytes_, text); }
  void clear() { bytes_.fill(' '); }

  static constexpr std::size_t size() { return N; }
  const char* data() const { return bytes_.data(); }
  char* data() { return bytes_.data(); }

  // All N bytes, blanks included.
  std::string_view view() const { return {bytes_.data(), N}; }
  // The text without trailing blanks (what CLIP gives).
  std::string_view clipped() const { return clip(view()); }
  std::string str() const { return std::string(clipped()); }
  bool isBlank() const { return clipped().empty(); }

  // Comparison as the store's fields compare by value: trailing blanks never count.
  friend bool operator==(const FixedString& a, std::string_view b) { return a.clipped() == clip(b); }
  template <std::size_t M>
  friend bool operator==(const FixedString& a, const FixedString<M>& b) {
    return a.clipped() == b.clipped();
  }

 private:
  std::array<char, N> bytes_;
};

}  // namespace store
