// The translation file read and written for its editor. Layer: setup/.
#include "setup/translation_editor_file.h"

#include <algorithm>
#include <filesystem>

namespace setup {

namespace {

using files::TextLineFile;

}  // namespace

bool readTranslationLines(TextLineFile& file, TranslationLines& lines, FileProblem& problem) {
  lines.clear();
  if (!file.open(TextLineFile::OpenMode::ReadOnly)) {
    problem = problemOf(file);
    return false;
  }
  std::string line;
  std::int32_t number = 0;
  // A byte beyond the width tells a line too long to keep from one that just fits.
  while (file.nextLine(line, kTranslationLineWidth + 1)) {
    if (line.size() > kTranslationLineWidth) {
      problem = longLineProblem(number + 1, kTranslationLineWidth);
      problem.whileReading = true;
      lines.clear();
      file.close();
      return false;
    }
    lines.push_back(splitTranslationLine(line, ++number));
  }
  const bool complete = file.errorCode() == TextLineFile::NoError;
  if (!complete) {
    problem = problemOf(file);
    problem.whileReading = true;
    lines.clear();
  }
  file.close();
  return complete;
}

bool readReferenceTexts(TextLineFile& file, std::vector<std::pair<std::string, std::string>>& texts) {
  if (!file.open(TextLineFile::OpenMode::ReadOnly)) return false;
  std::string line;
  while (file.nextLine(line, kTranslationLineWidth))
    if (auto keyAndText = splitReferenceLine(line)) texts.push_back(std::move(*keyAndText));
  file.close();
  return true;
}

bool writeTranslationLines(TextLineFile& file, const TranslationLines& lines, FileProblem& problem) {
  const std::string target = file.name();
  const std::string written = target + ".new";
  auto fail = [&] {
    problem = problemOf(file);
    file.close();
    std::error_code ignored;
    if (file.name() == written) std::filesystem::remove(written, ignored);
    file.setName(target);
    return false;
  };
  // An existing file that this process may not write, or that another program holds, is refused
  // before anything is written.
  std::error_code statusError;
  const auto status = std::filesystem::status(target, statusError);
  const bool exists = std::filesystem::exists(status);
  if (exists) {
    if (!file.open(TextLineFile::OpenMode::ReadWrite)) return fail();
    file.close();
  }
  std::vector<const TranslationLine*> inFileOrder;
  inFileOrder.reserve(lines.size());
  for (const TranslationLine& line : lines)
    inFileOrder.push_back(&line);
  std::stable_sort(
      inFileOrder.begin(), inFileOrder.end(),
      [](const TranslationLine* a, const TranslationLine* b) { return a->LOC_QCOUNTER < b->LOC_QCOUNTER; });
  // A key and an edited text may together outgrow a line: refused before anything is written.
  for (const TranslationLine* line : inFileOrder) {
    if (line->savedLine().size() > kTranslationLineWidth) {
      problem = longLineProblem(line->LOC_QCOUNTER, kTranslationLineWidth);
      return false;
    }
  }
  file.setName(written);
  if (!file.create()) return fail();
  for (const TranslationLine* line : inFileOrder)
    if (!file.append(line->savedLine())) return fail();
  if (!file.sync()) return fail();
  if (exists) {
    std::error_code ignored;
    std::filesystem::permissions(written, status.permissions(), ignored);
  }
  if (!file.renameTo(target)) return fail();
  return true;
}

}  // namespace setup
