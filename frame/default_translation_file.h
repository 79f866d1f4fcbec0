// The translation file as the built-in text table gives it: every section and key of DesignerTexts
// with its English default, the file a translator starts from and the English reference beside it.
// Layer: frame; text only, writes no file.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// The English reference file the translation editor shows beside the translation file.
inline constexpr std::string_view kEnglishReferenceFileName = "English.ini";

// The lines of a translation file holding every text of DesignerTexts at its English default:
// comment (a line starting with ';', no '=') first, then per section its "[section]" header and one
// "key=text" line per key, sections and keys in the table's order. A key that fills two texts is
// written once, with the default of the text named after it. A default's trailing blanks cannot be
// written (a text in the file ends at its last non-blank); the two defaults that have one lose
// nothing by it (a prompt, and a message the program follows with a blank of its own). Lines end in
// "\n".
std::string DefaultTranslationFile(std::string_view comment);

}  // namespace frame
