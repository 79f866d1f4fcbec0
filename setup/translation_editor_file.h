// Reading and writing the translation file for its editor, through the editor's own text-line
// file: the lines read whole, the English reference texts, and saving by writing the whole file
// anew beside the old one and renaming it into place, so a failed save leaves the file as it was.
// Layer: setup/; reads and writes through platform/files, shows nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/text_line_file.h"
#include "setup/file_problem.h"
#include "setup/translation_lines.h"

namespace setup {

// The longest line the editor keeps whole, as long as the text of an entry field may be.
inline constexpr std::size_t kTranslationLineWidth = 32767;

// Reads every line of the file named file.name() (opened for reading only) into lines, numbered
// from 1. False when the file cannot be opened, a line cannot be read or a line is longer than
// kTranslationLineWidth (problem.longLine names it; it is never cut): problem says why and lines
// are left empty, so that nothing half read can be saved over the file. The file is closed.
bool readTranslationLines(files::TextLineFile& file, TranslationLines& lines, FileProblem& problem);

// The key and text of each key=text line of the reference file named file.name(), in its order.
// False when it cannot be opened (nothing is read then). The file is closed.
bool readReferenceTexts(files::TextLineFile& file, std::vector<std::pair<std::string, std::string>>& texts);

// Writes lines, in their file order (by LOC_QCOUNTER), to the file named file.name(): into a new file
// beside it, which then replaces it in one step with the old file's permissions. An existing file that
// may not be written (read only, or held by another program) is refused, and so is a line longer
// than kTranslationLineWidth (problem.longLine names it). False with problem when anything fails,
// also a write stopped by a full disk or the file-size limit: the file is then exactly as it was,
// and nothing is left beside it. file keeps its name and is left closed.
bool writeTranslationLines(files::TextLineFile& file, const TranslationLines& lines, FileProblem& problem);

}  // namespace setup
