// The translation file as its editor sees it: one entry per line with its key, its English
// reference text and its translated text, how each line is written back and printed, and the
// editor's search. Layer: setup/; plain text (Latin-1), no files or windows here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// Colours of the key cell, 0BBGGRRh.
inline constexpr std::int32_t kKeyColor = 0;                      // black
inline constexpr std::int32_t kMarkedKeyColor = 0x80;             // maroon: sections, comments, blank lines
inline constexpr std::int32_t kKeyBackground = 0xFFFFBE;          // pale
inline constexpr std::int32_t kSelectedKeyColor = 0xFFFFFF;       // white
inline constexpr std::int32_t kSelectedKeyBackground = 0x800000;  // navy

// One line of the translation file.
struct TranslationLine {
  std::int32_t LOC_QCOUNTER = 0;  // the line's number in the file, from 1
  // The key: the characters before the first '='; for a line without '=', the whole line with its
  // trailing blanks cut. Not cut to any width: a long line is written back whole.
  std::string LOC_Q1;
  std::int32_t LOC_Q1NFG = kKeyColor;  // key cell colours
  std::int32_t LOC_Q1NBG = kKeyBackground;
  std::int32_t LOC_Q1SFG = kSelectedKeyColor;
  std::int32_t LOC_Q1SBG = kSelectedKeyBackground;
  std::string LOC_Q2;       // the key's English text from the reference file; empty when there is none
  std::string LOC_Q3;       // the translated text: after the first '=' up to the last non-blank
  std::uint8_t LOC_Q4 = 0;  // 1: a line without '=', written back whole; 0: a key=text line

  // Whether its translated text may be edited: a key=text line whose key does not begin with '[',
  // ';' or a blank (an empty key counts as blank). A line without '=' has no text to edit: what was
  // typed there would never be written.
  bool isEditable() const;
  // The line as saving writes it: the key and the text each with trailing blanks cut, joined by
  // '='; a line without '=' as its key.
  std::string savedLine() const;
  // The line as printing shows it: a line without '=' as its key (shown in bold); a key=text line
  // as savedLine(), or empty when its key is blank.
  std::string printedLine() const;
  bool printsBold() const { return LOC_Q4 == 1; }
};

using TranslationLines = std::vector<TranslationLine>;

// A line of the file (without its line end) as the editor's entry numbered number.
TranslationLine splitTranslationLine(std::string_view line, std::int32_t number);

// An English reference line: the key before the first '=' and the text after it up to the last
// non-blank character; nullopt for a line without '='.
std::optional<std::pair<std::string, std::string>> splitReferenceLine(std::string_view line);

// Gives English texts to the lines: for each key and text of the reference file, in its order, the
// first line of the translation file whose key is the same (trailing blanks do not count; sections
// play no part) gets the text. Keys the translation file does not hold are skipped.
void addEnglishTexts(TranslationLines& lines,
                     const std::vector<std::pair<std::string, std::string>>& english);

// The editor's search: finds lines whose key, English text or translated text holds a text, in
// capitals, trailing blanks cut; the same text again goes on after the last line found.
class TranslationSearch {
 public:
  // The index (from 0) of the next line holding text; nullopt when none does (then the next search
  // for the same text starts where this one did). A blank text finds the first line.
  std::optional<std::size_t> find(const TranslationLines& lines, std::string_view text);

 private:
  std::size_t start_ = 0;  // the line the next search for the same text starts at, from 0
  std::string previous_;   // the last search's text, in capitals, trailing blanks cut
};

}  // namespace setup
