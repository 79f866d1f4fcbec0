// Sample texts of display pictures for field controls on the canvas.
// Layer: designer/ (object model helpers); pure text work on the picture: no windows, no store.
// Counts read from a picture saturate instead of overflowing, and the sample never grows past
// its 256-character width however large the picture's numbers are.
#include "designer/picture_sample_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "designer/picture_text.h"

namespace designer {
namespace {

constexpr std::size_t kSampleWidth = 256;
// Counts read from a picture stop growing here: far beyond any sample width, far below overflow.
constexpr std::int64_t kCountLimit = 1'000'000'000'000'000;
constexpr std::string_view kDigits = "1234567890";

std::int64_t appendDigit(std::int64_t value, int digit) {
  return value >= kCountLimit / 10 ? kCountLimit : value * 10 + digit;
}

using Picture = PictureText;

// Collects a sample up to its width and ignores what would go beyond it.
class Sample {
 public:
  void add(std::string_view text) { text_.append(text.substr(0, room())); }
  void add(char c, std::int64_t count) {
    text_.append(static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, room())), c);
  }
  std::size_t room() const { return kSampleWidth - text_.size(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// "@S<length>": that many "$". A length that is not a whole number gives no sample.
std::string stringSample(const Picture& picture) {
  const std::string_view digits = picture.range(3, picture.length());
  if (digits.find_first_not_of(kDigits) != std::string_view::npos) return {};
  std::int64_t count = 0;
  for (char d : digits)
    count = appendDigit(count, d - '0');
  Sample sample;
  sample.add('$', count);
  return sample.text();
}

// "@P<pattern>P" or "@P<pattern>PB" (also "@K"): the pattern itself.
std::string patternSample(const Picture& picture) {
  const bool blankWhenZero = std::toupper(static_cast<unsigned char>(picture.at(picture.length()))) == 'B';
  return std::string(picture.range(3, picture.length() - (blankWhenZero ? 2 : 1)));
}

// Separators the picture may name itself; any other becomes the type's own separator.
char separatorOf(char c, char otherwise) {
  if (c == '.' || c == '-' || c == '_') return c;
  if (c == '`') return ',';
  return otherwise;
}

// A layout with "|" where the separator goes.
std::string withSeparator(std::string_view layout, char separator) {
  std::string text(layout);
  std::replace(text.begin(), text.end(), '|', separator);
  return text;
}

// "@T[0]<format><separator>".
std::string timeSample(const Picture& picture) {
  static constexpr std::array<std::string_view, 6> kLayouts = {"hh|mm",    "hhmm",   "hh|mmXM",
                                                               "hh|mm|ss", "hhmmss", "hh|mm|ssXM"};
  std::int64_t pos = picture.at(3) == '0' ? 4 : 3;
  const char format = picture.at(pos);
  if (format < '1' || format > '6') return {};
  return withSeparator(kLayouts[format - '1'], separatorOf(picture.at(pos + 1), ':'));
}

// "@D[0]<format, one or two digits><separator>".
std::string dateSample(const Picture& picture) {
  static constexpr std::array<std::string_view, 16> kLayouts = {
      "mm|dd|yy", "mm|dd|yyyy", "mmm dd, yyyy", "mmmmmmmm dd, yyyy",
      "dd|mm|yy", "dd|mm|yyyy", "dd mmm yy",    "dd mmm yyyy",
      "yy|mm|dd", "yyyy|mm|dd", "yymmdd",       "yyyymmdd",
      "mm|yy",    "mm|yyyy",    "yy|mm",        "yyyy|mm"};
  std::int64_t pos = picture.at(3) == '0' ? 4 : 3;
  if (kDigits.find(picture.at(pos)) == std::string_view::npos) return {};
  int format = picture.at(pos) - '0';
  if (kDigits.find(picture.at(pos + 1)) != std::string_view::npos)
    format = format * 10 + (picture.at(++pos) - '0');
  if (format < 1 || format > 16) return {};
  return withSeparator(kLayouts[format - 1], separatorOf(picture.at(pos + 1), '/'));
}

// What one left-to-right scan of a numeric picture's format characters finds.
struct NumericFormat {
  std::string prefix;  // text between "~" before the size, at most 20 characters
  std::string suffix;  // text between "~" after the size starts, at most 20 characters
  bool leadingSign = false;
  bool trailingSign = false;
  char fill = ' ';              // '_', '0' or none
  std::int64_t size = 0;        // total width, saturating at kCountLimit
  std::int64_t decimals = 0;    // decimal places, saturating at kCountLimit
  char decimalCharacter = '.';  // '.', ',' or the grave accent
};

NumericFormat scanNumeric(std::string_view format) {
  enum { BeforeSize, InSize, AfterDecimal } state = BeforeSize;
  NumericFormat n;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '~') {
      // A "~" without its partner takes the rest of the picture.
      const std::size_t close = std::min(format.find('~', i + 1), format.size());
      (state == BeforeSize ? n.prefix : n.suffix) =
          std::string(format.substr(i + 1, close - i - 1).substr(0, 20));
      i = close;
    } else if (c == '-') {
      (state == BeforeSize ? n.leadingSign : n.trailingSign) = true;
    } else if (c == '_') {
      n.fill = '_';
    } else if (c == '0') {
      if (state == BeforeSize) n.fill = '0';
      if (state == InSize) n.size = appendDigit(n.size, 0);
      if (state == AfterDecimal) n.decimals = appendDigit(n.decimals, 0);
    } else if (c >= '1' && c <= '9') {
      if (state == AfterDecimal) {
        n.decimals = appendDigit(n.decimals, c - '0');
      } else {
        n.size = appendDigit(n.size, c - '0');
        state = InSize;
      }
    } else if (c == '.' || c == ',' || c == '`') {
      state = AfterDecimal;
      n.decimalCharacter = c;
    }
  }
  return n;
}

// "@N<format>": prefix, sign, integer part with grouping, decimals, sign, suffix.
std::string numericSample(const Picture& picture) {
  NumericFormat n = scanNumeric(picture.range(3, picture.length()));
  std::int64_t width = n.size - static_cast<std::int64_t>(n.prefix.size() + n.suffix.size());
  if (n.leadingSign) n.trailingSign = false;
  if (n.leadingSign || n.trailingSign) --width;
  if (n.decimals > 0) width -= n.decimals + 1;
  width = std::max<std::int64_t>(width, 1);

  const bool commaDecimal = n.decimalCharacter == ',' || n.decimalCharacter == '`';
  const bool grouped = n.fill != '_' && n.fill != '0';
  Sample sample;
  sample.add(n.prefix);
  if (n.leadingSign) sample.add("-");
  // Integer part, only as far as the sample has room: width - 1 "<" and a "#" (all "#" with
  // zero fill), a group separator at the positions width - 3, width - 7, ... above 1.
  const std::int64_t shown = std::min<std::int64_t>(width, sample.room());
  for (std::int64_t pos = 1; pos <= shown; ++pos) {
    const bool separator = grouped && pos > 1 && pos <= width - 3 && (width - 3 - pos) % 4 == 0;
    if (separator) {
      sample.add(commaDecimal ? '.' : ',', 1);
    } else {
      sample.add(n.fill == '0' || pos == width ? '#' : '<', 1);
    }
  }
  if (n.decimals > 0) {
    sample.add(commaDecimal ? ',' : '.', 1);
    sample.add('#', n.decimals);
  }
  if (n.trailingSign) sample.add("-");
  sample.add(n.suffix);
  return sample.text();
}

std::string sampleOf(const Picture& picture) {
  switch (picture.typeLetter()) {
    case 'S':
      return stringSample(picture);
    case 'P':
    case 'K':
      return patternSample(picture);
    case 'T':
      return timeSample(picture);
    case 'D':
      return dateSample(picture);
    case 'N':
      return numericSample(picture);
    default:
      return {};
  }
}

}  // namespace

store::FixedString<256> PictureSampleText(std::string_view picture, std::string_view userFieldName) {
  store::FixedString<256> sample(sampleOf(Picture(picture)));
  if (sample.isBlank()) sample.assign(userFieldName);
  return sample;
}

}  // namespace designer
