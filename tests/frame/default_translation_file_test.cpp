// The translation file written from the built-in text table: read back, it gives every text its
// English default, and it holds each section and key once.
#include "frame/default_translation_file.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "frame/designer_texts.h"
#include "tests/support/scratch_files.h"

namespace {

using frame::kDesignerTextEntries;

std::string clipped(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

TEST(DefaultTranslationFile, ReadBackItGivesEveryTextItsEnglishDefault) {
  testsupport::ScratchDir dir;
  const std::string path = dir.file("qosimes.ini");
  testsupport::writeFile(path, frame::DefaultTranslationFile(" texts"));
  frame::DesignerTextTable table;
  table.load(path);
  const auto texts = table.texts();
  for (std::size_t i = 0; i < std::size(kDesignerTextEntries); ++i) {
    const frame::DesignerTextEntry& entry = kDesignerTextEntries[i];
    // The status line's "DetailArea" shares its key with the dialog's "Detail area": a file that
    // names the key gives both the same text, the dialog's.
    const std::string expected =
        entry.variable == "TextsDetailAreaStatusLine" ? "Detail area" : clipped(entry.defaultText);
    EXPECT_EQ(clipped(texts[i]), expected) << entry.variable;
  }
}

TEST(DefaultTranslationFile, HoldsACommentThenEachSectionAndKeyOnce) {
  const std::string file = frame::DefaultTranslationFile(" The Report Designer's texts");
  std::istringstream lines(file);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "; The Report Designer's texts");
  std::string section;
  std::set<std::string> sections;
  std::map<std::pair<std::string, std::string>, int> keys;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line.substr(1, line.size() - 2);
      EXPECT_TRUE(sections.insert(section).second) << "section twice: " << section;
      continue;
    }
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    ++keys[{section, line.substr(0, equals)}];
  }
  std::set<std::pair<std::string, std::string>> expected;
  for (const auto& entry : kDesignerTextEntries)
    expected.insert({std::string(entry.section), std::string(entry.key)});
  EXPECT_EQ(keys.size(), expected.size());  // 335 texts, two keys filling two each
  EXPECT_EQ(keys.size(), 333u);
  for (const auto& [key, count] : keys) {
    EXPECT_EQ(count, 1) << key.first << " / " << key.second;
    EXPECT_TRUE(expected.count(key)) << key.first << " / " << key.second;
  }
}

}  // namespace
