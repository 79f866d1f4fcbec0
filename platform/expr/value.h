// A value of the expression evaluator: a whole number or a text, converted as the operators need.
// Layer: platform/expr; plain data, no I/O and no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace expr {

// Texts are Latin-1 bytes as the records hold them; trailing blanks never count when texts are
// compared or tested for truth.
class Value {
 public:
  Value() = default;
  Value(std::int64_t number) : number_(number) {}                     // NOLINT: numbers convert freely
  Value(int number) : number_(number) {}                              // NOLINT
  Value(std::string text) : text_(std::move(text)), isText_(true) {}  // NOLINT
  Value(std::string_view text) : text_(text), isText_(true) {}        // NOLINT
  Value(const char* text) : text_(text), isText_(true) {}             // NOLINT

  bool isText() const { return isText_; }
  // A text counts as the number it begins with (blanks before it skipped, a sign allowed), 0 when
  // it begins with none.
  std::int64_t toNumber() const;
  // A number as its decimal digits.
  std::string toText() const;
  // True: a number other than 0, or a text that is not blank.
  bool isTrue() const;

  // -1, 0 or 1. Two numbers compare as numbers; two texts byte by byte with trailing blanks
  // ignored (letter case counts); a number and a text as numbers when the text holds nothing but
  // a number, otherwise as texts.
  static int compare(const Value& a, const Value& b);

  friend bool operator==(const Value& a, const Value& b) {
    return a.isText_ == b.isText_ && (a.isText_ ? a.text_ == b.text_ : a.number_ == b.number_);
  }

 private:
  std::int64_t number_ = 0;
  std::string text_;
  bool isText_ = false;
};

}  // namespace expr
