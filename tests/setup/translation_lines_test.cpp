// The translation editor's lines: how each kind of line is split, coloured, edited, written back
// and printed; English texts by key; and the search that goes on after its last hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/translation_lines.h"

namespace {

using setup::TranslationLine;
using setup::TranslationLines;

TEST(TranslationLines, EachKindOfLineSplitsSavesAndPrints) {
  struct Case {
    const char* line;
    std::string key, text;
    int whole;     // LOC:Q4
    int keyColor;  // LOC:Q1NFG
    bool editable;
    std::string saved, printed;
  };
  const std::vector<Case> cases = {
      // Blanks before '=' stay in the key but are cut when saved; the text keeps its leading blank.
      {"Key = Text", "Key ", " Text", 0, 0, true, "Key= Text", "Key= Text"},
      {"Caption=Bestand  ", "Caption", "Bestand", 0, 0, true, "Caption=Bestand", "Caption=Bestand"},
      {"A=B=C", "A", "B=C", 0, 0, true, "A=B=C", "A=B=C"},
      {"Empty=", "Empty", "", 0, 0, true, "Empty=", "Empty="},
      // A comment holding '=' is split like any other line but cannot be edited.
      {"; note = x", "; note ", " x", 0, 0x80, false, "; note= x", "; note= x"},
      {"[ReportDesigner]", "[ReportDesigner]", "", 1, 0x80, false, "[ReportDesigner]", "[ReportDesigner]"},
      {"", "", "", 1, 0x80, false, "", ""},
      {"   ", "", "", 1, 0x80, false, "", ""},
      // A line beginning with '=' has an empty key: printed empty, saved unchanged.
      {"=orphan", "", "orphan", 0, 0, false, "=orphan", ""},
      {"  Indented=x", "  Indented", "x", 0, 0x80, false, "  Indented=x", "  Indented=x"},
      // A line without '=' is shown, never edited as key and text, written back whole.
      {"free text  ", "free text", "", 1, 0, false, "free text", "free text"},
  };
  for (const Case& c : cases) {
    const TranslationLine line = setup::splitTranslationLine(c.line, 7);
    SCOPED_TRACE(std::string("line '") + c.line + "'");
    EXPECT_EQ(line.LOC_QCOUNTER, 7);
    EXPECT_EQ(line.LOC_Q1, c.key);
    EXPECT_EQ(line.LOC_Q3, c.text);
    EXPECT_EQ(line.LOC_Q4, c.whole);
    EXPECT_EQ(line.LOC_Q1NFG, c.keyColor);
    EXPECT_EQ(line.LOC_Q1NBG, 0xFFFFBE);
    EXPECT_EQ(line.LOC_Q1SFG, 0xFFFFFF);
    EXPECT_EQ(line.LOC_Q1SBG, 0x800000);
    EXPECT_EQ(line.isEditable(), c.editable);
    EXPECT_EQ(line.savedLine(), c.saved);
    EXPECT_EQ(line.printedLine(), c.printed);
    EXPECT_EQ(line.printsBold(), c.whole == 1);
  }
}

TranslationLines linesOf(const std::vector<std::string>& file) {
  TranslationLines lines;
  for (const std::string& line : file)
    lines.push_back(setup::splitTranslationLine(line, std::int32_t(lines.size() + 1)));
  return lines;
}

TEST(TranslationLines, EnglishTextsGoToTheFirstLineOfEachKey) {
  TranslationLines lines = linesOf({"[ReportDesigner]", "Title = Titel", "Save=Speichern", "[Picture Editor]",
                                    "Title=Bildtitel", "Local=Lokal"});
  setup::addEnglishTexts(lines, {{"Title", "Title"},
                                 {"Save ", "Save"},             // trailing blanks do not count
                                 {"Missing", "Not there"},      // a key the file does not hold
                                 {"Title", "Picture title"}});  // a second section's: the same line again
  EXPECT_EQ(lines[1].LOC_Q2, "Picture title");
  EXPECT_EQ(lines[2].LOC_Q2, "Save");
  EXPECT_EQ(lines[4].LOC_Q2, "");  // the key's second line gets none
  EXPECT_EQ(lines[5].LOC_Q2, "");
  EXPECT_EQ(setup::splitReferenceLine("Save = Save  "),
            std::make_optional(std::make_pair(std::string("Save "), std::string(" Save"))));
  EXPECT_EQ(setup::splitReferenceLine("[ReportDesigner]"), std::nullopt);
}

TEST(TranslationLines, SearchGoesOnAfterItsLastHitAndStartsAgainForANewText) {
  TranslationLines lines = linesOf({"[Sec]", "One=abc", "Two=x", "Three=ABC def", "Four=y"});
  lines[4].LOC_Q2 = "an Abc in English";
  setup::TranslationSearch search;
  EXPECT_EQ(search.find(lines, "abc"), 1u);
  EXPECT_EQ(search.find(lines, "ABC  "), 3u);  // the same text in other letters goes on
  EXPECT_EQ(search.find(lines, "abc"), 4u);    // found in the English text
  EXPECT_EQ(search.find(lines, "abc"), std::nullopt);
  EXPECT_EQ(search.find(lines, "abc"), std::nullopt);  // stays where it was until the text changes
  EXPECT_EQ(search.find(lines, "two"), 2u);            // a new text starts at the first line
  EXPECT_EQ(search.find(lines, "   "), 0u);            // a blank text selects the first line
  EXPECT_EQ(search.find(lines, "sec"), 0u);
  EXPECT_EQ(search.find(lines, "nowhere"), std::nullopt);
}

}  // namespace
