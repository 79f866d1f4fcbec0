// Attribute values, parameters, brackets, keywords and numbers of report-structure statements.
// Layer: setup/; pure text functions over the file's bytes, no I/O.
#include "setup/structure_attributes.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <vector>

#include "platform/base/latin1_case.h"

namespace setup {

namespace {

constexpr char kQuote = '\'';
constexpr std::size_t kMaxParameters = 10;

bool sameLetters(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (store::upperLatin1(static_cast<unsigned char>(text[at + i])) !=
        store::upperLatin1(static_cast<unsigned char>(word[i])))
      return false;
  }
  return true;
}

bool isWordCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_';
}

// Calls found(position) for each occurrence of word in text outside quotes, in order, until it
// answers true; returns that position, or npos. Quotes toggle: a doubled quote inside a text leaves
// and re-enters it at once, so it needs no case of its own.
template <class Found>
std::size_t findOutsideQuotes(std::string_view text, std::string_view word, Found found) {
  if (word.empty()) return std::string_view::npos;
  bool inQuotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == kQuote) {
      inQuotes = !inQuotes;
      continue;
    }
    if (!inQuotes && sameLetters(text, i, word) && found(i)) return i;
  }
  return std::string_view::npos;
}

// The position of the ")" that closes the "(" at open, or npos when the text ends first.
std::size_t matchingBracket(std::string_view text, std::size_t open) {
  int depth = 0;
  bool inQuotes = false;
  for (std::size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kQuote) inQuotes = !inQuotes;
    if (inQuotes) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// The first position at or after from of c outside quotes and inner brackets, or npos.
std::size_t findAtTopLevel(std::string_view text, std::size_t from, char c) {
  int depth = 0;
  bool inQuotes = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char here = text[i];
    if (here == kQuote) {
      inQuotes = !inQuotes;
      continue;
    }
    if (inQuotes) continue;
    if (here == c && depth == 0) return i;
    if (here == '(') ++depth;
    if (here == ')' && depth > 0) --depth;
  }
  return std::string_view::npos;
}

// A quoted text's characters, '' read as one quote, from the quote at text[0] to its closing quote;
// *end receives the position after the closing quote (text.size() when it is never closed).
std::string unquote(std::string_view text, std::size_t* end) {
  std::string out;
  std::size_t i = 1;
  while (i < text.size()) {
    if (text[i] == kQuote) {
      if (i + 1 < text.size() && text[i + 1] == kQuote) {
        out += kQuote;
        i += 2;
        continue;
      }
      *end = i + 1;
      return out;
    }
    out += text[i++];
  }
  *end = text.size();
  return out;
}

bool isDigitIn(char c, int base) {
  const int u = std::toupper(static_cast<unsigned char>(c));
  if (u >= '0' && u <= '9') return u - '0' < base;
  return base == 16 && u >= 'A' && u <= 'F';
}

int digitValue(char c) {
  const int u = std::toupper(static_cast<unsigned char>(c));
  return u <= '9' ? u - '0' : u - 'A' + 10;
}

// Digits in base, accumulated with saturation well past the 32-bit range.
bool readDigits(std::string_view digits, int base, long long& value) {
  if (digits.empty()) return false;
  constexpr long long kCeiling = 1LL << 40;
  value = 0;
  for (char c : digits) {
    if (!isDigitIn(c, base)) return false;
    if (value < kCeiling) value = value * base + digitValue(c);
  }
  return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

std::string GetAttributeValue(std::string_view text, std::string_view name) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  while (!name.empty() && name.back() == ' ')
    name.remove_suffix(1);
  const std::size_t at = findOutsideQuotes(text, name, [&](std::size_t i) {
    const std::size_t after = i + name.size();
    if (after == text.size()) return true;
    if (text[after] == ':') return false;
    return !(isWordCharacter(name.back()) && isWordCharacter(text[after]));
  });
  if (at == std::string_view::npos) return {};
  const std::size_t after = at + name.size();
  if (after < text.size() && text[after] == '(') {
    const std::size_t close = matchingBracket(text, after);
    return std::string(text.substr(after, close == std::string_view::npos ? close : close - after + 1));
  }
  const std::size_t comma = findAtTopLevel(text, after, ',');
  return std::string(text.substr(after, comma == std::string_view::npos ? comma : comma - after));
}

std::string GetParameter(std::string_view list, int n) {
  std::string_view inner = TrimBlanks(list);
  if (!inner.empty() && inner.front() == '(') inner.remove_prefix(1);
  if (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
  if (n < 1 || static_cast<std::size_t>(n) > kMaxParameters) return {};

  std::size_t start = 0;
  for (int index = 1; start <= inner.size(); ++index) {
    const std::size_t comma = findAtTopLevel(inner, start, ',');
    const std::size_t stop = comma == std::string_view::npos ? inner.size() : comma;
    if (index == n) {
      const std::string_view parameter = TrimBlanks(inner.substr(start, stop - start));
      if (parameter.empty() || parameter.front() != kQuote) return std::string(parameter);
      std::size_t end = 0;
      std::string text = unquote(parameter, &end);
      text += parameter.substr(end);
      return text;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return {};
}

std::string StripBrackets(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  if (!t.empty() && t.front() == '(' && matchingBracket(t, 0) == t.size() - 1)
    t = TrimBlanks(t.substr(1, t.size() - 2));
  if (!t.empty() && t.front() == kQuote) {
    std::size_t end = 0;
    std::string quoted = unquote(t, &end);
    if (end == t.size() && t.size() >= 2 && t.back() == kQuote) return quoted;
  }
  while (!t.empty() && (t.front() == '(' || t.front() == kQuote))
    t.remove_prefix(1);
  while (!t.empty() && (t.back() == ')' || t.back() == kQuote))
    t.remove_suffix(1);
  return std::string(t);
}

namespace {

// The longest text a constant is made into; nothing a report shows comes near it, and it bounds
// what a repeat count can make the reader build.
constexpr std::size_t kLongestConstant = 4096;

// Reads a whole number of digits at text[at...] up to the character end; false when there is none.
bool readCount(std::string_view text, std::size_t& at, char end, long long& value) {
  const std::size_t stop = text.find(end, at);
  if (stop == std::string_view::npos || !readDigits(text.substr(at, stop - at), 10, value)) return false;
  at = stop + 1;
  return true;
}

// Character codes "<n,n,...>" at text[at] (the "<"): their characters, or nothing when it is none.
bool readCodes(std::string_view text, std::size_t& at, std::string& out) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return false;
  std::string codes;
  std::size_t start = at + 1;
  while (start <= close) {
    const std::size_t comma = std::min(text.find(',', start), close);
    long long code = 0;
    if (!readDigits(TrimBlanks(text.substr(start, comma - start)), 10, code) || code > 255) return false;
    codes += static_cast<char>(code);
    start = comma + 1;
  }
  out += codes;
  at = close + 1;
  return true;
}

// The characters of one constant's inside (its quotes doubled, as written between them).
std::string constantCharacters(std::string_view inside) {
  std::string out;
  std::size_t i = 0;
  while (i < inside.size() && out.size() < kLongestConstant) {
    const char c = inside[i];
    const char next = i + 1 < inside.size() ? inside[i + 1] : '\0';
    if ((c == '<' || c == '{' || c == kQuote) && next == c) {
      out += c;
      i += 2;
      continue;
    }
    long long count = 0;
    std::size_t after = i + 1;
    if (c == '<' && readCodes(inside, i, out)) continue;
    if (c == '{' && !out.empty() && readCount(inside, after, '}', count)) {
      const char repeated = out.back();
      out.pop_back();
      out.append(static_cast<std::size_t>(std::min<long long>(count, kLongestConstant)), repeated);
      i = after;
      continue;
    }
    out += c;
    ++i;
  }
  if (out.size() > kLongestConstant) out.resize(kLongestConstant);
  return out;
}

// Constants joined by "&": their characters one after another; nothing when the text is not that.
std::optional<std::string> joinedConstants(std::string_view text) {
  std::string value;
  std::size_t i = 0;
  while (true) {
    if (i >= text.size() || text[i] != kQuote) return std::nullopt;
    std::size_t close = i + 1;
    while (close < text.size() &&
           !(text[close] == kQuote && (close + 1 >= text.size() || text[close + 1] != kQuote)))
      close += text[close] == kQuote ? 2 : 1;
    if (close >= text.size()) return std::nullopt;
    value += constantCharacters(text.substr(i + 1, close - i - 1));
    const std::string_view rest = TrimBlanks(text.substr(close + 1));
    if (rest.empty()) return value.substr(0, kLongestConstant);
    if (rest.front() != '&') return std::nullopt;
    const std::string_view next = TrimBlanks(rest.substr(1));
    i = text.size() - next.size();
  }
}

}  // namespace

std::string TextParameter(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  if (!t.empty() && t.front() == '(' && matchingBracket(t, 0) == t.size() - 1)
    t = TrimBlanks(t.substr(1, t.size() - 2));
  if (t.empty() || t.front() != kQuote) return std::string(t);
  if (std::optional<std::string> value = joinedConstants(t)) return *value;
  return StripBrackets(t);
}

bool HasAttribute(std::string_view text, std::string_view keyword) {
  text = TrimBlanks(text);
  keyword = TrimBlanks(keyword);
  const std::size_t at = findOutsideQuotes(text, keyword, [&](std::size_t i) {
    const std::size_t after = i + keyword.size();
    return i > 0 && text[i - 1] == ',' && (after == text.size() || text[after] == ',' || text[after] == '(');
  });
  return at != std::string_view::npos;
}

std::int32_t StructureNumber(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return 0;

  long long value = 0;
  const char suffix = static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
  const int base = suffix == 'H' ? 16 : suffix == 'B' ? 2 : (suffix == 'O' || suffix == 'Q') ? 8 : 10;
  if (base != 10) {
    // A notation with a base letter starts with a decimal digit, as the source language writes it.
    const std::string_view digits = t.substr(0, t.size() - 1);
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) ||
        !readDigits(digits, base, value))
      return 0;
  } else {
    const std::size_t point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
    if (whole.empty() || !readDigits(whole, 10, value)) return 0;
    long long ignored = 0;
    if (!fraction.empty() && !readDigits(fraction, 10, ignored)) return 0;
  }
  if (negative) value = -value;
  constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
  constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
}

}  // namespace setup
