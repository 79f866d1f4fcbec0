// The translation file read and written for its editor: a file loaded, three texts changed and
// saved with every other line exactly as it was; the English reference texts; saves that fail
// (a read-only file, a folder that refuses new files, the file-size limit) leaving the file as it was;
// lines too long to keep whole refused, never cut.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/program_start.h"
#include "platform/files/text_line_file.h"
#include "setup/translation_editor_file.h"
#include "tests/platform/store/child_process.h"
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

// A line longer than the editor keeps whole is never cut: a file holding one is refused on loading,
// naming the line, and an edit that makes a line too long is refused on saving, leaving the file as
// it was. A line of exactly the width goes in and comes back whole.
TEST_F(TranslationEditorFileTest, ALineTooLongToKeepWholeIsRefusedNeverCut) {
  const std::string widest = "Wide=" + std::string(setup::kTranslationLineWidth - 5, 'w');
  TranslationLines lines;
  FileProblem problem;
  testsupport::writeFile(path_, "[Section]\n" + widest + "\nEnd=1\n");
  ASSERT_TRUE(setup::readTranslationLines(file_, lines, problem));
  ASSERT_TRUE(setup::writeTranslationLines(file_, lines, problem));
  EXPECT_EQ(testsupport::readFile(path_), "[Section]\n" + widest + "\nEnd=1\n");

  const std::string tooLong = "[Section]\n" + widest + "w\nEnd=1\n";
  testsupport::writeFile(path_, tooLong);
  EXPECT_FALSE(setup::readTranslationLines(file_, lines, problem));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(problem.longLine, 2);
  EXPECT_EQ(setup::problemMessage("Could not read the file:", "qosimes.ini", problem),
            "Could not read the file:qosimes.ini.  Line 2 is longer than 32767 characters and would be cut.");
  EXPECT_EQ(testsupport::readFile(path_), tooLong);

  testsupport::writeFile(path_, kFile);
  ASSERT_TRUE(setup::readTranslationLines(file_, lines, problem));
  lines[2].LOC_Q3 = std::string(setup::kTranslationLineWidth, 'x');  // as long as the edit field allows
  EXPECT_FALSE(setup::writeTranslationLines(file_, lines, problem));
  EXPECT_EQ(problem.longLine, 3);
  EXPECT_EQ(testsupport::readFile(path_), kFile);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
}

// A save that the file-size limit stops halfway (as a full disk would) in a running program: the
// save reports the failure, the old file stays whole with nothing left beside it, and the program
// goes on, where the limit's signal would end it with the user's edits.
struct LimitedSave {
  std::string path;
  int outcome = -1;  // 0: refused as it should be
};
LimitedSave limitedSave;

void SaveBeyondTheFileSizeLimit() {
  TextLineFile file(setup::kTranslationLineWidth);
  file.setName(limitedSave.path);
  TranslationLines lines;
  FileProblem problem;
  if (!setup::readTranslationLines(file, lines, problem)) {
    limitedSave.outcome = 1;
    return;
  }
  lines[9].LOC_Q3 = std::string(20000, 'n');  // the file outgrows the limit
  const rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool saved = setup::writeTranslationLines(file, lines, problem);
  limitedSave.outcome = !saved && problem.code == TextLineFile::FileSystemError ? 0 : 2;
}

TEST_F(TranslationEditorFileTest, ASaveStoppedByTheFileSizeLimitIsReportedAndTheProgramGoesOn) {
  limitedSave.path = path_;
  ChildProcess program([](ChildProcess&) {
    char name[] = "tolmerin";
    char* argv[] = {name, nullptr};
    const int status = frame::RunProgram(1, argv, ProgramKind::SetupProgram, SaveBeyondTheFileSizeLimit,
                                         [] { return true; });
    return status == 0 ? limitedSave.outcome : 10 + status;
  });
  EXPECT_EQ(program.join(), 0);  // -1: the program was ended by the signal
  EXPECT_EQ(testsupport::readFile(path_), kFile);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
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
