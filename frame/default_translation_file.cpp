// The translation file written from the built-in text table. Layer: frame.
#include "frame/default_translation_file.h"

#include <set>
#include <utility>

#include "frame/designer_texts.h"

namespace frame {

namespace {

// The entry whose default the file holds for (section, key): the one whose variable is named like
// the key when two texts share it (TextsPaper, TextsDetailArea), else the first.
const DesignerTextEntry& entryWritten(const DesignerTextEntry& entry) {
  for (const DesignerTextEntry& other : kDesignerTextEntries)
    if (other.section == entry.section && other.key == entry.key && other.variable == other.key) return other;
  return entry;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string DefaultTranslationFile(std::string_view comment) {
  std::string file = ";" + std::string(comment) + "\n";
  std::set<std::string_view> sectionsWritten;
  std::set<std::pair<std::string_view, std::string_view>> keysWritten;
  for (const DesignerTextEntry& first : kDesignerTextEntries) {
    if (!sectionsWritten.insert(first.section).second) continue;
    file += "\n[" + std::string(first.section) + "]\n";
    for (const DesignerTextEntry& entry : kDesignerTextEntries) {
      if (entry.section != first.section || !keysWritten.insert({entry.section, entry.key}).second) continue;
      file += std::string(entry.key) + "=" +
              std::string(withoutTrailingBlanks(entryWritten(entry).defaultText)) + "\n";
    }
  }
  return file;
}

}  // namespace frame
