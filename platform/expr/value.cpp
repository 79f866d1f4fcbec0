// Conversions and comparison of evaluator values. Layer: platform/expr; pure functions.
#include "platform/expr/value.h"

#include <optional>

namespace expr {

namespace {

std::string_view clipped(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// The number a text begins with, and how many of its characters it took (0: none).
std::int64_t leadingNumber(std::string_view text, std::size_t& used) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::size_t digitsFrom = i;
  std::uint64_t magnitude = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (magnitude < (std::uint64_t{1} << 62))
      magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
    ++i;
  }
  used = i == digitsFrom ? 0 : i;
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

// The number a text holds when it holds nothing else (blanks around it allowed).
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::size_t used = 0;
  const std::int64_t n = leadingNumber(text, used);
  if (used == 0 || !clipped(text.substr(used)).empty()) return std::nullopt;
  return n;
}

int sign(std::int64_t a, std::int64_t b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

int compareTexts(std::string_view a, std::string_view b) {
  a = clipped(a);
  b = clipped(b);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // The shorter text counts as padded with blanks, and every character left is above a blank
  // once trailing blanks are gone, except control characters.
  if (a.size() == b.size()) return 0;
  const bool aLonger = a.size() > b.size();
  const auto rest = static_cast<unsigned char>(aLonger ? a[n] : b[n]);
  const int longerSide = rest < ' ' ? -1 : 1;
  return aLonger ? longerSide : -longerSide;
}

}  // namespace

std::int64_t Value::toNumber() const {
  if (!isText_) return number_;
  std::size_t used = 0;
  return leadingNumber(text_, used);
}

std::string Value::toText() const {
  return isText_ ? text_ : std::to_string(number_);
}

bool Value::isTrue() const {
  return isText_ ? !clipped(text_).empty() : number_ != 0;
}

int Value::compare(const Value& a, const Value& b) {
  if (!a.isText_ && !b.isText_) return sign(a.number_, b.number_);
  if (a.isText_ && b.isText_) return compareTexts(a.text_, b.text_);
  const Value& text = a.isText_ ? a : b;
  const Value& number = a.isText_ ? b : a;
  if (const auto n = wholeNumber(text.text_)) {
    const int s = sign(*n, number.number_);
    return a.isText_ ? s : -s;
  }
  return compareTexts(a.toText(), b.toText());
}

}  // namespace expr
