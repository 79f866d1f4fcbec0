// The user-interface text table: its entries as listed for translators, defaults without a file,
// translations with their cuts, and loading once per run.
#include "frame/designer_texts.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/translation_file.h"
#include "platform/ui/message.h"
#include "tests/support/scratch_files.h"

namespace {

using frame::DesignerTextTable;
using frame::kDesignerTextEntries;
using testsupport::ScratchDir;

// Tests the designer text table. The checks cover the static list kDesignerTextEntries, the blank
// state before loading, defaults when no file exists, and translations read by section and key and
// cut to each text's width. They also show that a table reads at most once. Stored texts are
// fixed-width fields, so expectations either pad defaults with padded or compare clipped values.
// loadedFrom writes the file into a scratch folder and loads a fresh table, so each test starts
// unloaded. The last test uses the process-wide table and the current directory.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A linear scan by variable name. The marker text makes a misspelt name fail its comparison
// instead of matching some real default.
std::string_view defaultOf(std::string_view variable) {
  for (const auto& entry : kDesignerTextEntries)
    if (entry.variable == variable) return entry.defaultText;
  return "<no such text>";
}

// A table loaded from a file holding the given text (no file when text is null).
std::unique_ptr<DesignerTextTable> loadedFrom(const ScratchDir& dir, const char* fileText) {
  const std::string path = dir.file("qosimes.ini");
  // With fileText null no file is written, so load meets a missing file.
  if (fileText) testsupport::writeFile(path, fileText);
  auto table = std::make_unique<DesignerTextTable>();
  table->load(path);
  return table;
}

TEST(DesignerTextEntries, SectionsAndWidthsAreAsListed) {
  std::map<std::string_view, int> perSection;
  std::map<std::size_t, int> perWidth;
  std::set<std::string_view> wide;
  for (const auto& entry : kDesignerTextEntries) {
    ++perSection[entry.section];
    ++perWidth[entry.width];
    // Collects the keys of every text wider than the usual 40, so the check below pins exactly
    // which ones they are.
    if (entry.width != 40) wide.insert(entry.key);
  }
  EXPECT_EQ(std::size(kDesignerTextEntries), 335u);
  EXPECT_EQ(perSection, (std::map<std::string_view, int>{{"ReportDesigner", 226},
                                                         {"Picture Editor", 85},
                                                         {"PropertiesBox", 15},
                                                         {"Update paper formats", 6},
                                                         {"Browse Paper formats", 3}}));
  // 318 + 1 + 16 entries add up to the 335 listed.
  EXPECT_EQ(perWidth, (std::map<std::size_t, int>{{40, 318}, {60, 1}, {255, 16}}));
  EXPECT_EQ(wide, (std::set<std::string_view>{
                      "MsgCanNotExport", "MsgNoDesignSelected", "MsgImpDesignExists", "MsgThisImportFailed",
                      "MsgImportFailure", "SODMsgNotExistText", "SODMsgErrorAddText", "SODMsgExistText",
                      "SODMsgDelDesignText", "MsgLayoutNotSaved", "MsgLayoutDelete", "MsgLayoutDeleteCaption",
                      "MsgCanNotPlaceControlOnForm", "MsgCanNotPlaceControlOnHeader",
                      "MsgCanNotPlaceControlOnDetail", "MsgCanNotPlaceControlOnFooter",
                      "CaptionUpdatingDatabase"}));
}

TEST(DesignerTextEntries, KeysAreUniqueButForTheTwoSharedOnesAndDefaultsFit) {
  std::map<std::pair<std::string_view, std::string_view>, int> uses;
  std::set<std::string_view> variables;
  for (const auto& entry : kDesignerTextEntries) {
    ++uses[{entry.section, entry.key}];
    EXPECT_TRUE(variables.insert(entry.variable).second) << entry.variable;
    // Every default must fit its text's width, and every variable name must appear only once.
    EXPECT_LE(entry.defaultText.size(), entry.width) << entry.key;
    EXPECT_FALSE(entry.key.empty());
  }
  for (const auto& [sectionKey, count] : uses) {
    // TextsPaper and TextsDetailArea are each listed twice under ReportDesigner, once for the
    // plain text and once for its status-line twin, so one file key fills two texts.
    const bool shared = sectionKey.first == "ReportDesigner" &&
                        (sectionKey.second == "TextsPaper" || sectionKey.second == "TextsDetailArea");
    EXPECT_EQ(count, shared ? 2 : 1) << sectionKey.second;
  }
}

TEST(DesignerTexts, BlankUntilLoaded) {
  auto table = std::make_unique<DesignerTextTable>();
  // A fresh table has not read anything yet, and every text is all blanks.
  EXPECT_EQ(table->loaded, 0);
  for (std::string_view text : table->texts())
    EXPECT_EQ(text.find_first_not_of(' '), std::string_view::npos);
}

TEST(DesignerTexts, WithoutAFileEveryTextIsItsDefault) {
  ScratchDir dir;
  const auto table = loadedFrom(dir, nullptr);
  EXPECT_EQ(table->loaded, 1);
  const auto texts = table->texts();
  ASSERT_EQ(texts.size(), std::size(kDesignerTextEntries));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto& entry = kDesignerTextEntries[i];
    // Stored texts are padded with blanks to their full width, so the expectation pads the default
    // the same way.
    EXPECT_EQ(texts[i], padded(std::string(entry.defaultText), entry.width)) << entry.variable;
  }
  EXPECT_EQ(table->TextButtonOk.clipped(), "OK");
  EXPECT_EQ(table->TipButtonOk.clipped(), "Accept");
  EXPECT_EQ(table->TextsPaper.clipped(), "Paper");
  EXPECT_EQ(table->TextsPaperStatusLine.clipped(), "Paper");
  EXPECT_EQ(table->TextsDetailArea.clipped(), "Detail area");
  // Without a file the status-line twin keeps its own default, spelled without the blank, even
  // though it shares the dialog text's key.
  EXPECT_EQ(table->TextsDetailAreaStatusLine.clipped(), "DetailArea");
  EXPECT_EQ(table->CaptionUpdatingDatabase.clipped(), "Updating new reports - please wait...");
  EXPECT_EQ(table->PictureDate4.clipped(), "mmmmmmmmm dd, yyyy");
  EXPECT_EQ(table->PictureTimeExample6.clipped(), "11:30:45AM");
  // Defaults ending in a blank keep it in the list a translator reads.
  EXPECT_EQ(defaultOf("MsgCanNotExport"), "Can not export the design, error: ");
  EXPECT_EQ(defaultOf("TextsTranspInfo"), "-1 for transparent colour ");
}

TEST(DesignerTexts, TranslationsReplaceDefaultsUnderTheirOwnSectionOnly) {
  ScratchDir dir;
  // Keys before any section, under another section, or under a section name in different letter
  // case are ignored. So is a ReportDesigner line for a text that belongs to Picture Editor.
  const auto table = loadedFrom(dir,
                                "TextButtonCancel=Before any section\n"
                                "[PropertiesBox]\n"
                                "TextButtonOk=Wrong section\n"
                                "BoldButtonTooltip=Fed\n"
                                "[reportdesigner]\n"
                                "TipButtonOk=Wrong letter case\n"
                                "[ReportDesigner]\n"
                                "TextsPaper=Papir\n"
                                "TextButtonHelp=\n"
                                "PictureTypeDate=In the wrong section\n"
                                "[Picture Editor]\n"
                                "PictureDate dd/mm/yy=dd.mm.yy\n");
  EXPECT_EQ(table->BoldButtonTooltip.clipped(), "Fed");
  // TextButtonOk given under PropertiesBox does not count, because that text belongs to
  // ReportDesigner.
  EXPECT_EQ(table->TextButtonOk.clipped(), "OK");
  EXPECT_EQ(table->TipButtonOk.clipped(), "Accept");
  EXPECT_EQ(table->TextButtonCancel.clipped(), "Cancel");
  EXPECT_EQ(table->PictureTypeDate.clipped(), "Date");
  // The key "PictureDate dd/mm/yy" contains a blank and a slash and still matches, filling
  // PictureDate5.
  EXPECT_EQ(table->PictureDate5.clipped(), "dd.mm.yy");
  // A shared key fills both of its texts.
  EXPECT_EQ(table->TextsPaper.clipped(), "Papir");
  EXPECT_EQ(table->TextsPaperStatusLine.clipped(), "Papir");
  // An empty translation blanks the text; the default is not used.
  EXPECT_TRUE(table->TextButtonHelp.isBlank());
}

TEST(DesignerTexts, TranslationsAreCutToTheirTextsWidth) {
  ScratchDir dir;
  const std::string fifty(50, 'f'), hundred(100, 'h'), twoHundred(200, 'm');
  const std::string file = "[ReportDesigner]\nTextButtonOk=" + fifty +
                           "\nCaptionUpdatingDatabase=" + hundred + "\nMsgLayoutDelete=" + twoHundred + "\n";
  const auto table = loadedFrom(dir, file.c_str());
  // TextButtonOk is 40 wide, so 50 characters keep the first 40; view() shows the whole stored
  // field.
  EXPECT_EQ(table->TextButtonOk.view(), fifty.substr(0, 40));
  // CaptionUpdatingDatabase is the only text 60 wide, so 100 characters keep 60.
  EXPECT_EQ(table->CaptionUpdatingDatabase.view(), hundred.substr(0, 60));
  // The file itself holds at most 128 characters of a text.
  EXPECT_EQ(table->MsgLayoutDelete.clipped(), twoHundred.substr(0, 128));
}

TEST(DesignerTexts, ASecondLoadChangesNothing) {
  ScratchDir dir;
  auto table = loadedFrom(dir, "[ReportDesigner]\nTextButtonOk=First\n");
  std::vector<bool> cursor;
  testsupport::writeFile(dir.file("qosimes.ini"), "[ReportDesigner]\nTextButtonOk=Second\n");
  // loaded is already set, so this load returns before reading: the changed file is not seen and
  // the cursor callback is never called.
  table->load(dir.file("qosimes.ini"), [&](bool waiting) { cursor.push_back(waiting); });
  EXPECT_EQ(table->TextButtonOk.clipped(), "First");
  EXPECT_TRUE(cursor.empty()) << "nothing is read, so no wait cursor";
}

TEST(DesignerTexts, WaitCursorSpansTheRead) {
  ScratchDir dir;
  std::vector<bool> cursor;
  DesignerTextTable table;
  table.load(dir.file("missing.ini"), [&](bool waiting) { cursor.push_back(waiting); });
  // The callback gets true before the read and false after it, even though the file does not
  // exist.
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
  EXPECT_EQ(table.loaded, 1) << "a missing file is not tried again";
}

TEST(DesignerTexts, ReadOnlyTranslationFileIsRead) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("qosimes.ini"), "[ReportDesigner]\nTextButtonOk=Fine\n");
  // makeReadOnly reports whether this process really lost write access; if it did not, the test
  // could prove nothing and is skipped.
  if (!testsupport::makeReadOnly(dir.file("qosimes.ini")))
    GTEST_SKIP() << "this process can still write the file (no permission or immutable flag stops it)";
  const auto table = loadedFrom(dir, nullptr);
  EXPECT_EQ(table->TextButtonOk.clipped(), "Fine");
}

// The process-wide table reads "qosimes.ini" in the current directory, once.
TEST(DesignerTexts, LoadDesignerTextsReadsTheCurrentDirectorysFileOnce) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("qosimes.ini"), "[ReportDesigner]\nTextButtonOk=Here\n");
  // The file is looked up in the current directory, which is process-wide, so it is saved here and
  // restored before the checks.
  const std::string previous = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  frame::LoadDesignerTexts();  // under the runtime's wait cursor, with no application running
  // The wait cursor set for the read is back to normal after the call.
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);
  testsupport::writeFile(dir.file("qosimes.ini"), "[ReportDesigner]\nTextButtonOk=Changed\n");
  // After the file changed, this second call reads nothing, so TextButtonOk keeps "Here".
  frame::LoadDesignerTexts();
  std::filesystem::current_path(previous);
  EXPECT_EQ(frame::DesignerTexts.TextButtonOk.clipped(), "Here");
  EXPECT_EQ(frame::DesignerTexts.TipButtonOk.clipped(), "Accept");
}

}  // namespace
