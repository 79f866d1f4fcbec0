// Reading a list's format string into columns. Layer: platform/ui; plain text work, no Qt here.
#include "internal/list_format.h"

#include <cctype>

namespace ui {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }
  char take() { return text_[at_++]; }
  bool takeIf(char c) {
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  bool isDigit() const { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }
  int number() {
    int value = 0;
    while (isDigit())
      value = std::min(value * 10 + (take() - '0'), 100000);
    return value;
  }
  // The text up to the next close, which is taken too; nullopt when there is none.
  std::optional<std::string> upTo(char close) {
    std::size_t end = text_.find(close, at_);
    if (end == std::string_view::npos) return std::nullopt;
    std::string inside(text_.substr(at_, end - at_));
    at_ = end + 1;
    return inside;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<Justify> justifyOf(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'L':
      return Justify::Left;
    case 'R':
      return Justify::Right;
    case 'C':
      return Justify::Center;
    case 'D':
      return Justify::Decimal;
    default:
      return std::nullopt;
  }
}

// A justification letter and its optional "(indent)"; false when the text there is not one.
bool readJustify(Reader& in, Justify& justify, int& indent) {
  std::optional<Justify> letter = justifyOf(in.peek());
  if (!letter) return false;
  in.take();
  justify = *letter;
  if (in.takeIf('(')) {
    indent = in.number();
    if (!in.takeIf(')')) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<ListColumn>> parseListFormat(std::string_view format) {
  std::vector<ListColumn> columns;
  Reader in(format);
  while (!in.atEnd()) {
    ListColumn column;
    column.width = in.number();
    if (!readJustify(in, column.justify, column.indent)) return std::nullopt;
    for (bool modifiers = true; modifiers && !in.atEnd();) {
      switch (std::toupper(static_cast<unsigned char>(in.peek()))) {
        case '|':
          column.rightLine = true;
          break;
        case 'M':
          column.resizable = true;
          break;
        case 'I':
          column.icon = true;
          break;
        default:
          modifiers = false;
          continue;
      }
      in.take();
    }
    if (in.takeIf('~')) {
      std::optional<std::string> header = in.upTo('~');
      if (!header) return std::nullopt;
      column.header = *header;
      if (justifyOf(in.peek()) && !readJustify(in, column.headerJustify, column.headerIndent))
        return std::nullopt;
    }
    if (in.takeIf('@')) {
      std::optional<std::string> picture = in.upTo('@');
      if (!picture) return std::nullopt;
      column.picture = "@" + *picture;
    }
    // The next column starts with its width or its justification; anything else is not a format.
    if (!in.atEnd() && !in.isDigit() && !justifyOf(in.peek())) return std::nullopt;
    columns.push_back(std::move(column));
  }
  return columns;
}

}  // namespace ui
