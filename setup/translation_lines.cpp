// The translation editor's lines: splitting, English texts, writing back, printing and searching.
// Layer: setup/; plain text, no files or windows here.
#include "setup/translation_lines.h"

#include <map>

#include "platform/base/fixed_string.h"
#include "platform/base/latin1_case.h"

namespace setup {

namespace {

// An empty text counts as marked too; the same test decides whether a key may be edited and
// whether a raw line gets the marked key colour.
bool beginsMarked(std::string_view text) {
  return text.empty() || text.front() == '[' || text.front() == ';' || text.front() == ' ';
}

}  // namespace

bool TranslationLine::isEditable() const {
  return LOC_Q4 == 0 && !beginsMarked(LOC_Q1);
}

// Both parts lose their trailing blanks here, so a key read as "Ok  " with text "Yes" is saved as
// "Ok=Yes".
std::string TranslationLine::savedLine() const {
  if (LOC_Q4 == 1) return std::string(store::clip(LOC_Q1));
  return std::string(store::clip(LOC_Q1)) + "=" + std::string(store::clip(LOC_Q3));
}

std::string TranslationLine::printedLine() const {
  if (LOC_Q4 == 1) return std::string(store::clip(LOC_Q1));
  // A key=text line whose key is blank once clipped prints as an empty line, even when it has a
  // text.
  if (store::clip(LOC_Q1).empty()) return {};
  return savedLine();
}

TranslationLine splitTranslationLine(std::string_view line, std::int32_t number) {
  TranslationLine entry;
  entry.LOC_QCOUNTER = number;
  // Only the first '=' splits, so "a=b=c" gives the key "a" and the text "b=c".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    entry.LOC_Q1 = store::clip(line);
    entry.LOC_Q4 = 1;
  } else {
    // The key keeps its blanks here; only savedLine and the key comparisons clip it.
    entry.LOC_Q1 = line.substr(0, equals);
    entry.LOC_Q3 = store::clip(line.substr(equals + 1));
  }
  // Sections, comments and lines that begin with a blank (blank lines among them) stand out.
  if (beginsMarked(line)) entry.LOC_Q1NFG = kMarkedKeyColor;
  return entry;
}

std::optional<std::pair<std::string, std::string>> splitReferenceLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::make_pair(std::string(line.substr(0, equals)),
                        std::string(store::clip(line.substr(equals + 1))));
}

void addEnglishTexts(TranslationLines& lines,
                     const std::vector<std::pair<std::string, std::string>>& english) {
  // emplace keeps the first line for each clipped key, so a key repeated later in the translation
  // file gets no English text. A key repeated in the reference file leaves its last text.
  std::map<std::string_view, TranslationLine*> firstWithKey;
  for (TranslationLine& line : lines)
    firstWithKey.emplace(store::clip(line.LOC_Q1), &line);
  for (const auto& [key, text] : english)
    if (auto found = firstWithKey.find(store::clip(key)); found != firstWithKey.end())
      found->second->LOC_Q2 = text;
}

std::optional<std::size_t> TranslationSearch::find(const TranslationLines& lines, std::string_view text) {
  const std::string wanted = store::upperLatin1(store::clip(text));
  // A blank text neither moves start_ nor replaces previous_, so the next real search goes on as
  // before.
  if (wanted.empty()) return lines.empty() ? std::nullopt : std::optional<std::size_t>(0);
  // With matches at 3 and 7, one text returns 3, then 7, then nullopt; start_ stays at 8, so it
  // keeps failing until the text changes.
  if (wanted != previous_) start_ = 0;
  previous_ = wanted;
  auto holds = [&](std::string_view field) {
    return store::upperLatin1(store::clip(field)).find(wanted) != std::string::npos;
  };
  for (std::size_t at = start_; at < lines.size(); ++at) {
    const TranslationLine& line = lines[at];
    if (holds(line.LOC_Q1) || holds(line.LOC_Q2) || holds(line.LOC_Q3)) {
      start_ = at + 1;
      return at;
    }
  }
  return std::nullopt;
}

}  // namespace setup
