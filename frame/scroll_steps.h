// Scroll steps on string keys: 100 key texts spread evenly between a table's lowest and highest
// key value, so that a list's scroll thumb can jump to a place in the key without counting records.
// Layer: frame; pure computation on texts, no tables and no windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Which characters the step texts are made of (InitStepStrings' flags).
enum StepAlphabet : int {
  StepLetters = 1,      // letters (upper case only, unless StepLowerCase)
  StepPunctuation = 2,  // 30 punctuation characters and the blank
  StepDigits = 4,       // "0" to "9"
  StepLowerCase = 8,    // lower-case letters as well
};

// One list's step state. The texts are Latin-1; key values shorter than the key count as padded
// with blanks, and nothing is read past the end of a value.
class StepStrings {
 public:
  // Prepares the steps: length is the key field's length (1..255), flags a StepAlphabet set
  // (upperLettersOnly != 0 replaces it by StepLetters), lowest and highest the key values of the
  // table's first and last record.
  void InitStepStrings(int length, int flags, int upperLettersOnly, std::string_view lowest,
                       std::string_view highest);
  // The next step text: the common prefix of the two values and four characters (at most 259
  // characters; the caller keeps the first `length`). The first call answers the lowest value's
  // four characters after the prefix, the 100th the highest's.
  std::string NextStepString();
  // Appends one character to the alphabet (at most 255).
  void AddStepCharacter(char c);

  const std::string& alphabet() const { return alphabet_; }

 private:
  std::int64_t digitOf(char c) const;
  std::int64_t numberOf(const std::array<char, 4>& chars) const;

  std::string alphabet_;  // ascending code order; S = its size, the base B = S + 1
  std::string prefix_;    // common prefix of the lowest and highest value (P characters)
  std::array<char, 4> low4_{' ', ' ', ' ', ' '};   // the lowest value's four characters after it
  std::array<char, 4> high4_{' ', ' ', ' ', ' '};  // the highest value's
  std::int64_t lowNum_ = 0;     // low4 and high4 as four-digit numbers in base B; 64 bits, so a
  std::int64_t highNum_ = 0;    // large alphabet cannot overflow (B^4 reaches 2^32)
  std::int64_t step_ = 0;       // (highNum - lowNum) / 99
  std::int64_t nextIndex_ = 0;  // 0 for the first step text
};

}  // namespace frame
