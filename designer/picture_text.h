// A display picture read by positions counted from 1, as the designer's picture rules count them:
// the picture without trailing blanks, every position past either end reading as a blank.
// Layer: designer/ (model helpers); pure text work on a view the caller keeps alive.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/base/fixed_string.h"
#include "platform/base/latin1_case.h"

namespace designer {

class PictureText {
 public:
  explicit PictureText(std::string_view text) : text_(store::clip(text)) {}
  std::int64_t length() const { return static_cast<std::int64_t>(text_.size()); }
  bool isBlank() const { return text_.empty(); }
  char at(std::int64_t pos) const { return pos >= 1 && pos <= length() ? text_[pos - 1] : ' '; }
  // Positions from..to, both included, within the picture; empty when the range holds none.
  std::string_view range(std::int64_t from, std::int64_t to) const {
    from = std::max<std::int64_t>(from, 1);
    to = std::min(to, length());
    return from > to ? std::string_view() : text_.substr(from - 1, to - from + 1);
  }
  // The type letter: position 2 in upper case.
  char typeLetter() const { return static_cast<char>(store::upperLatin1(static_cast<unsigned char>(at(2)))); }

 private:
  std::string_view text_;
};

}  // namespace designer
