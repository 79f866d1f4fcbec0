// Printing the translation file from its editor: the lines made into pages (the file's name on
// top, one line per entry, page number, time and date below), shown in the print preview and sent
// where the print dialog says when the preview answers Print.
// Layer: setup/; a procedure over the report engine and the preview.
#pragma once

#include <string_view>

#include "setup/translation_lines.h"

namespace setup {

// PrintTranslationFile: prints lines (in their order) under the heading fileName (Latin-1, trailing
// blanks cut). Nothing is printed when the preview is left without Print; a failure to make the
// pages is shown.
void PrintTranslationFile(const TranslationLines& lines, std::string_view fileName);

}  // namespace setup
