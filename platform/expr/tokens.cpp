// The scanner of expression texts. Layer: platform/expr; pure functions.
#include "platform/expr/tokens.h"

namespace expr::detail {

namespace {

// '_' counts as a letter, so a name may begin with it.
bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
int hexValue(char c) {
  // Called only on hex digits; c | 0x20 lowers 'A'..'F' to 'a'..'f'.
  return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Checking n > Largest before each step keeps n * 16 + 15 within INT64_MAX, since (INT64_MAX / 16)
// * 16 + 15 equals INT64_MAX. Decimals use the same check.
constexpr std::int64_t Largest = INT64_MAX / 16;

}  // namespace

std::string upperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool scan(std::string_view text, std::vector<Token>& tokens, std::string& error, std::size_t& errorAt) {
  tokens.clear();
  std::size_t i = 0;
  auto fail = [&](std::string message, std::size_t at) {
    error = std::move(message);
    errorAt = at;
    return false;
  };
  while (true) {
    // Only spaces and tabs separate tokens.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
      ++i;
    Token token;
    token.offset = i;
    // The End token's offset is the text's length. An empty text yields only End, which the parser
    // rejects.
    if (i >= text.size()) {
      tokens.push_back(token);
      return true;
    }
    const char c = text[i];
    auto twoChar = [&](char next) { return i + 1 < text.size() && text[i + 1] == next; };
    if (isDigit(c)) {
      // Decimal digits, or hexadecimal digits closed by 'h'.
      std::size_t end = i;
      // Hex digits are read first, and the trailing 'h' decides the base: "1Fh" is 31, while "1F"
      // fails with "a number holds a letter" at the F.
      while (end < text.size() && isHexDigit(text[end]))
        ++end;
      const bool hex = end < text.size() && (text[end] == 'h' || text[end] == 'H');
      std::int64_t n = 0;
      for (std::size_t k = i; k < end; ++k) {
        if (!hex && !isDigit(text[k])) return fail("a number holds a letter", k);
        if (n > Largest) return fail("the number is too large", i);
        n = n * (hex ? 16 : 10) + hexValue(text[k]);
      }
      // Steps past the 'h'.
      i = hex ? end + 1 : end;
      // A letter or ':' right after the number is an error, as in "12x".
      if (i < text.size() && (isLetter(text[i]) || text[i] == ':'))
        return fail("a number runs into a name", i);
      token.kind = TokenKind::Number;
      token.number = n;
    } else if (isLetter(c)) {
      std::size_t end = i;
      // ':' belongs to a name, so "COLOR:Red" is one token.
      while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]) || text[end] == ':'))
        ++end;
      token.text = std::string(text.substr(i, end - i));
      const std::string upper = upperName(token.text);
      token.kind = upper == "AND"   ? TokenKind::And
                   : upper == "OR"  ? TokenKind::Or
                   : upper == "NOT" ? TokenKind::Not
                                    : TokenKind::Name;
      i = end;
    } else if (c == '\'') {
      ++i;
      while (true) {
        // The error points at the opening quote.
        if (i >= text.size()) return fail("a text has no closing quote", token.offset);
        if (text[i] == '\'') {
          if (i + 1 < text.size() && text[i + 1] == '\'') {
            token.text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        token.text += text[i++];
      }
      token.kind = TokenKind::Text;
    } else if (c == '<' && twoChar('>')) {
      token.kind = TokenKind::NotEqual, i += 2;
    } else if (c == '~' && twoChar('=')) {
      token.kind = TokenKind::NotEqual, i += 2;
    } else if ((c == '<' && twoChar('=')) || (c == '=' && twoChar('<'))) {
      token.kind = TokenKind::LessEq, i += 2;
    } else if ((c == '>' && twoChar('=')) || (c == '=' && twoChar('>'))) {
      token.kind = TokenKind::GreaterEq, i += 2;
    } else {
      switch (c) {
        case '~':
          token.kind = TokenKind::Not;
          break;
        case '+':
          token.kind = TokenKind::Plus;
          break;
        case '-':
          token.kind = TokenKind::Minus;
          break;
        case '=':
          token.kind = TokenKind::Equal;
          break;
        case '<':
          token.kind = TokenKind::Less;
          break;
        case '>':
          token.kind = TokenKind::Greater;
          break;
        case '(':
          token.kind = TokenKind::Open;
          break;
        case ')':
          token.kind = TokenKind::Close;
          break;
        default:
          // Any other character, such as '*', fails at its offset.
          return fail(std::string("unexpected character '") + c + "'", i);
      }
      ++i;
    }
    tokens.push_back(std::move(token));
  }
}

}  // namespace expr::detail
