// The translation file read and written for its editor: a file loaded, three texts changed and
// saved with every other line exactly as it was; the English reference texts; saves that fail
// (a read-only file, a folder that refuses new files) leaving the file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/text_line_file.h"
#include "setup/translation_editor_file.h"
#include "tests/setup/saved_lines.h"
#include "tests/support/scratch_files.h"

namespace {

using files::TextLineFile;
using setup::FileProblem;
using setup::TranslationLines;

// A translation file as found: sections, comments, blank lines, a line without '=', accented
// Latin-1 texts and a line far longer than 255 characters.
const std::string kFile = std::string("; Designer texts\n") + "[ReportDesigner]\n" +
                          "Title=Berichtsentwurf\n" + "Save=Speichern\n" + "\n" + "Open=\xD6" + "ffnen\n" +
                          "free text line\n" + "[PropertiesBox]\n" + "WindowXposition=120\n" +
                          "Long=" + std::string(400, 'L') + "\n" + "Quit=Beenden\n";

class TranslationEditorFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::writeFile(path_, kFile);
    file_.setName(path_);
  }

  testsupport::ScratchDir dir_;
  std::string path_ = dir_.file("qosimes.ini");
  TextLineFile file_{setup::kTranslationLineWidth};
};

TEST_F(TranslationEditorFileTest, ThreeTextsChangedAndSavedLeaveEveryOtherLineAsItWas) {
  TranslationLines lines;
  FileProblem problem;
  ASSERT_TRUE(setup::readTranslationLines(file_, lines, problem));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_FALSE(file_.isOpen());
  EXPECT_EQ(lines[9].LOC_Q3.size(), 400u);  // read whole
  lines[2].LOC_Q3 = "Entwurf";
  lines[5].LOC_Q3 =
      "\xD6"
      "ffnen...";
  lines[10].LOC_Q3 = "Ende";
  ASSERT_TRUE(setup::writeTranslationLines(file_, lines, problem)) << problem.text;
  EXPECT_EQ(file_.name(), path_);
  savedlines::expectOnlyChanged(kFile, testsupport::readFile(path_),
                                {{3, "Title=Entwurf"},
                                 {6,
                                  "Open=\xD6"
                                  "ffnen..."},
                                 {11, "Quit=Ende"}});
  EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
}

TEST_F(TranslationEditorFileTest, SavingWritesTheLinesInFileOrderAndKeepsThePermissions) {
  TranslationLines lines;
  FileProblem problem;
  ASSERT_TRUE(setup::readTranslationLines(file_, lines, problem));
  ::chmod(path_.c_str(), 0600);
  std::reverse(lines.begin(), lines.end());  // the list sorted otherwise while the English texts came in
  ASSERT_TRUE(setup::writeTranslationLines(file_, lines, problem));
  EXPECT_EQ(testsupport::readFile(path_), kFile);
  EXPECT_EQ(std::filesystem::status(path_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Saved under a new name (Save As), the file is made there.
  file_.setName(dir_.file("copy.ini"));
  ASSERT_TRUE(setup::writeTranslationLines(file_, lines, problem));
  EXPECT_EQ(testsupport::readFile(dir_.file("copy.ini")), kFile);
}

TEST_F(TranslationEditorFileTest, MissingFileLoadsNothing) {
  file_.setName(dir_.file("missing.ini"));
  TranslationLines lines = {setup::splitTranslationLine("Old=line", 1)};
  FileProblem problem;
  EXPECT_FALSE(setup::readTranslationLines(file_, lines, problem));
  EXPECT_EQ(problem.code, TextLineFile::FileNotFound);
  EXPECT_EQ(problem.text, "File Not Found");
  EXPECT_TRUE(lines.empty());
}

TEST_F(TranslationEditorFileTest, ReadOnlyFileLoadsButASaveIsRefusedAndLeavesIt) {
  if (!testsupport::makeReadOnly(path_)) GTEST_SKIP() << "this process can write any file";
  TranslationLines lines;
  FileProblem problem;
  ASSERT_TRUE(setup::readTranslationLines(file_, lines, problem));
  lines[2].LOC_Q3 = "Changed";
  EXPECT_FALSE(setup::writeTranslationLines(file_, lines, problem));
  EXPECT_EQ(problem.code, TextLineFile::AccessDenied);
  EXPECT_EQ(problem.text, "Access Denied");
  EXPECT_EQ(testsupport::readFile(path_), kFile);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
  EXPECT_EQ(file_.name(), path_);
  testsupport::ScratchDir::setImmutable(path_, false);
}

TEST_F(TranslationEditorFileTest, FolderRefusingNewFilesFailsTheSaveAndLeavesTheFile) {
  TranslationLines lines;
  FileProblem problem;
  ASSERT_TRUE(setup::readTranslationLines(file_, lines, problem));
  lines[2].LOC_Q3 = "Changed";
  if (!testsupport::makeFolderReadOnly(dir_.path().string()))
    GTEST_SKIP() << "this process can write anywhere";
  EXPECT_FALSE(setup::writeTranslationLines(file_, lines, problem));
  testsupport::makeFolderWritable(dir_.path().string());
  EXPECT_EQ(problem.code, TextLineFile::AccessDenied);
  EXPECT_EQ(testsupport::readFile(path_), kFile);
}

TEST_F(TranslationEditorFileTest, ReferenceTextsAreTheKeyTextLines) {
  testsupport::writeFile(dir_.file("English.ini"),
                         "[ReportDesigner]\nTitle=Report design\n; c\nSave = Save \n");
  file_.setName(dir_.file("English.ini"));
  std::vector<std::pair<std::string, std::string>> texts;
  ASSERT_TRUE(setup::readReferenceTexts(file_, texts));
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{{"Title", "Report design"},
                                                                     {"Save ", " Save"}}));
  file_.setName(dir_.file("missing.ini"));
  EXPECT_FALSE(setup::readReferenceTexts(file_, texts));
}

}  // namespace
