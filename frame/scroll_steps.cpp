// Scroll steps on string keys: the alphabet, the prefix and the four-digit numbers of the lowest
// and highest key value, and the step texts between them. Layer: frame; pure computation.
#include "frame/scroll_steps.h"

#include <algorithm>

#include "platform/base/latin1_case.h"

namespace frame {

namespace {

// The punctuation characters taken with StepPunctuation, the blank last.
constexpr unsigned char Punctuation[] = {0x60, 0x21, 0x22, 0xA3, 0x24, 0x25, 0x5E, 0x26, 0x2A, 0x28,
                                         0x29, 0x27, 0x2D, 0x3D, 0x5F, 0x2B, 0x5D, 0x5B, 0x23, 0x3B,
                                         0x7E, 0x40, 0x3A, 0x2F, 0x2E, 0x2C, 0x3F, 0x5C, 0x7C, 0x20};

bool isPunctuation(unsigned char c) {
  return std::find(std::begin(Punctuation), std::end(Punctuation), c) != std::end(Punctuation);
}

// Letters of Latin-1: A-Z, a-z and the accented letters C0h-FFh but the multiplication and
// division signs.
bool isLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool isUpper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// The first `length` characters of a value; positions past its end are blanks.
std::string cutOrPad(std::string_view value, std::size_t length) {
  std::string out(value.substr(0, std::min(value.size(), length)));
  out.resize(length, ' ');
  return out;
}

std::string_view clipped(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// The four characters of text from index `from`; past its end they are blanks.
std::array<char, 4> fourFrom(const std::string& text, std::size_t from) {
  std::array<char, 4> four{' ', ' ', ' ', ' '};
  for (std::size_t k = 0; k < 4 && from + k < text.size(); ++k)
    four[k] = text[from + k];
  return four;
}

}  // namespace

void StepStrings::AddStepCharacter(char c) {
  if (alphabet_.size() < 255) alphabet_ += c;
}

std::int64_t StepStrings::digitOf(char c) const {
  // The position (from 1) in the alphabet held as a 255-character text padded with blanks, so a
  // blank outside the alphabet counts as S + 1 while the alphabet is shorter than 255.
  const std::size_t at = alphabet_.find(c);
  if (at != std::string::npos) return static_cast<std::int64_t>(at) + 1;
  if (c == ' ' && alphabet_.size() < 255) return static_cast<std::int64_t>(alphabet_.size()) + 1;
  return 0;
}

std::int64_t StepStrings::numberOf(const std::array<char, 4>& chars) const {
  const std::int64_t base = static_cast<std::int64_t>(alphabet_.size()) + 1;
  const std::size_t used = clipped(std::string_view(chars.data(), chars.size())).size();
  std::int64_t n = 0;
  for (std::size_t k = 0; k < 4; ++k)
    n = n * base + (k < used ? digitOf(chars[k]) : 0);
  return n;
}

void StepStrings::InitStepStrings(int length, int flags, int upperLettersOnly, std::string_view lowest,
                                  std::string_view highest) {
  if (upperLettersOnly != 0) flags = StepLetters;
  alphabet_.clear();
  for (int code = 1; code <= 255; ++code) {
    const auto c = static_cast<unsigned char>(code);
    bool take;
    if (c >= '0' && c <= '9')
      take = (flags & StepDigits) != 0;
    else if (isPunctuation(c))
      take = (flags & StepPunctuation) != 0;
    else
      take = (flags & StepLetters) != 0 && isLetter(c) && (isUpper(c) || (flags & StepLowerCase) != 0);
    if (take) AddStepCharacter(static_cast<char>(c));
  }

  const std::size_t n = static_cast<std::size_t>(std::clamp(length, 0, 255));
  const std::string low = cutOrPad(lowest, n);
  std::string high = cutOrPad(highest, n);
  // A highest value shorter than the key is extended with the alphabet's last character, so that
  // a table of one record still has steps that differ.
  if (clipped(high).size() < n) {
    high.resize(clipped(high).size());
    high.resize(n + 1, alphabet_.empty() ? ' ' : alphabet_.back());
  }

  std::size_t p = 0;
  while (p < n && low[p] == high[p])
    ++p;
  prefix_ = low.substr(0, p);

  low4_ = fourFrom(low, p);
  high4_ = fourFrom(high, p);
  if ((flags & StepLetters) != 0 && (flags & StepLowerCase) == 0) {
    for (char& c : low4_)
      c = static_cast<char>(store::upperLatin1(static_cast<unsigned char>(c)));
    for (char& c : high4_)
      c = static_cast<char>(store::upperLatin1(static_cast<unsigned char>(c)));
  }
  lowNum_ = numberOf(low4_);
  highNum_ = numberOf(high4_);
  step_ = (highNum_ - lowNum_) / 99;
  nextIndex_ = 0;
}

std::string StepStrings::NextStepString() {
  const std::int64_t i = nextIndex_++;
  std::array<char, 4> text{' ', ' ', ' ', ' '};
  if (i == 0) {
    text = low4_;
  } else if (i == 99) {
    text = high4_;
  } else {
    const std::int64_t base = static_cast<std::int64_t>(alphabet_.size()) + 1;
    std::int64_t n = lowNum_ + step_ * i;
    // Four digits from the lowest up, each put in front; digit 0 is the alphabet's first
    // character (a blank when there is no alphabet).
    for (int k = 3; k >= 0; --k) {
      const std::int64_t e = ((n % base) + base) % base;
      n = (n - e) / base;
      text[static_cast<std::size_t>(k)] =
          alphabet_.empty() ? ' ' : alphabet_[static_cast<std::size_t>(e == 0 ? 0 : e - 1)];
    }
  }
  return prefix_ + std::string(text.data(), text.size());
}

}  // namespace frame
