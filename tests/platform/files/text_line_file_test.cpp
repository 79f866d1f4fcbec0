// Text-line files: lines read as blank-padded records, lines written without trailing blanks, bytes
// passed through, and the open modes with their refusals.
#include "platform/files/text_line_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_files.h"

namespace {

using files::TextLineFile;
using testsupport::ScratchDir;

// Gathers each record() as a string until next() returns false.
std::vector<std::string> readAll(TextLineFile& file) {
  std::vector<std::string> records;
  while (file.next())
    records.emplace_back(file.record());
  return records;
}

// With width 6, every record is exactly 6 bytes: short lines are padded with blanks and long lines
// are cut. Line ends are dropped, whether LF or CR LF. For example, the four Latin-1 bytes come
// back unchanged with two blanks added.
TEST(TextLineFile, ReadsLinesAsPaddedRecords) {
  struct Case {
    const char* why;
    std::string bytes;
    std::vector<std::string> records;  // each exactly 6 bytes
  };
  const std::vector<Case> cases = {
      {"empty file has no lines", "", {}},
      {"short line padded", "ab\n", {"ab    "}},
      {"CR before LF dropped", "ab\r\ncd\r\n", {"ab    ", "cd    "}},
      {"last line without LF still read", "ab\ncd", {"ab    ", "cd    "}},
      {"empty lines are blank records", "\n\nx\n", {"      ", "      ", "x     "}},
      {"long line cut to the width", "abcdefghij\nx\n", {"abcdef", "x     "}},
      {"line of exactly the width with CR", "abcdef\r\n", {"abcdef"}},
      {"leading and trailing blanks kept", "  a  \n", {"  a   "}},
      {"Latin-1 bytes unchanged", "\xe6\xf8\xe5\x97\n", {"\xe6\xf8\xe5\x97  "}},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    testsupport::writeFile(dir.file("lines.txt"), c.bytes);
    TextLineFile file(6);
    file.setName(dir.file("lines.txt"));
    ASSERT_TRUE(file.open());
    EXPECT_EQ(readAll(file), c.records);
    // A zero error code after the last line shows the end of the file is not an error.
    EXPECT_EQ(file.errorCode(), 0);
  }
}

// Only the first 255 of the 200000 bytes are kept. The rest of that line, including its CR, is
// skipped, so "next" starts the second record, padded with 251 blanks to the width of 255.
TEST(TextLineFile, LineLongerThanTheReadBufferIsCutAndTheNextLineFollows) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("long.txt"), std::string(200000, 'a') + "\r\nnext\n");
  TextLineFile file(255);
  file.setName(dir.file("long.txt"));
  ASSERT_TRUE(file.open());
  EXPECT_EQ(readAll(file), (std::vector<std::string>{std::string(255, 'a'), "next" + std::string(251, ' ')}));
}

// Each appended line is cut to width 8, stripped of trailing blanks only, and ended with a lone
// LF. For example, "0123456789" is written as "01234567", and "Key=Text   " loses its three
// blanks.
TEST(TextLineFile, AppendWritesLinesWithoutTrailingBlanks) {
  ScratchDir dir;
  TextLineFile file(8);
  file.setName(dir.file("out.txt"));
  ASSERT_TRUE(file.create());
  EXPECT_TRUE(file.append("Key=Text   "));
  EXPECT_TRUE(file.append("   "));             // a blank line is an empty line
  EXPECT_TRUE(file.append("0123456789"));      // cut to the record width
  EXPECT_TRUE(file.append(" \xe6\xf8\xe5 "));  // leading blank and Latin-1 bytes kept
  file.close();
  EXPECT_EQ(testsupport::readFile(dir.file("out.txt")), "Key=Text\n\n01234567\n \xe6\xf8\xe5\n");
}

// This object is made without a width. A ReadWrite open of an existing file places appended lines
// after the old content. A later create() on the same name then empties the file to zero bytes.
TEST(TextLineFile, CreateEmptiesAnExistingFileAndReadWriteAppends) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("log.txt"), "old\n");
  TextLineFile file;
  file.setName(dir.file("log.txt"));
  ASSERT_TRUE(file.open(TextLineFile::OpenMode::ReadWrite));
  EXPECT_TRUE(file.append("added"));
  file.close();
  EXPECT_EQ(testsupport::readFile(dir.file("log.txt")), "old\nadded\n");
  ASSERT_TRUE(file.create());
  file.close();
  EXPECT_EQ(testsupport::readFile(dir.file("log.txt")), "");
}

// A failed open leaves the object closed, and next() then replaces FileNotFound with FileNotOpen.
// Naming a folder gives AccessDenied. Appending to a file opened ReadOnly fails with AccessDenied,
// and the file's bytes stay as they were.
TEST(TextLineFile, FailuresReportTheirErrors) {
  ScratchDir dir;
  TextLineFile file;
  file.setName(dir.file("missing.txt"));
  EXPECT_FALSE(file.open());
  EXPECT_EQ(file.errorCode(), TextLineFile::FileNotFound);
  EXPECT_EQ(file.errorText(), "File Not Found");
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(file.next());
  EXPECT_EQ(file.errorCode(), TextLineFile::FileNotOpen);

  file.setName(dir.path().string());  // a folder is no text file
  EXPECT_FALSE(file.open());
  EXPECT_EQ(file.errorCode(), TextLineFile::AccessDenied);
  EXPECT_FALSE(file.isOpen());

  testsupport::writeFile(dir.file("in.txt"), "x\n");
  file.setName(dir.file("in.txt"));
  ASSERT_TRUE(file.open(TextLineFile::OpenMode::ReadOnly));
  EXPECT_FALSE(file.append("y"));  // a file opened for reading is never written
  EXPECT_EQ(file.errorCode(), TextLineFile::AccessDenied);
  file.close();
  EXPECT_EQ(testsupport::readFile(dir.file("in.txt")), "x\n");
}

// With width 4, "line" fills the record exactly, so no blanks are added. The write refusal is
// checked only when makeReadOnly reported that writes are actually refused.
TEST(TextLineFile, ReadOnlyFileOpensForReadingButNotForWriting) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("ro.txt"), "line\n");
  // Where even the immutable flag cannot stop this process, only the reading half can be shown.
  const bool writesRefused = testsupport::makeReadOnly(dir.file("ro.txt"));
  TextLineFile file(4);
  file.setName(dir.file("ro.txt"));
  ASSERT_TRUE(file.open(TextLineFile::OpenMode::ReadOnly));
  EXPECT_EQ(readAll(file), std::vector<std::string>{"line"});
  if (writesRefused) {
    EXPECT_FALSE(file.open(TextLineFile::OpenMode::ReadWrite));
    EXPECT_EQ(file.errorCode(), TextLineFile::AccessDenied);
  }
}

// Two objects open one file. Two readers may hold it at once. While a reader holds it, a ReadWrite
// open and create() both fail with AccessDenied, and the unchanged "x\n" shows create() did not
// empty the file first. Once a writer holds the file, even a reader is refused.
TEST(TextLineFile, WriterExcludesOthersAndReadersExcludeWriters) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("shared.txt"), "x\n");
  TextLineFile first, second;
  first.setName(dir.file("shared.txt"));
  second.setName(dir.file("shared.txt"));

  ASSERT_TRUE(first.open(TextLineFile::OpenMode::ReadOnly));
  EXPECT_TRUE(second.open(TextLineFile::OpenMode::ReadOnly));  // readers share
  second.close();
  EXPECT_FALSE(second.open(TextLineFile::OpenMode::ReadWrite));
  EXPECT_EQ(second.errorCode(), TextLineFile::AccessDenied);
  EXPECT_FALSE(second.create());  // refused before anything is emptied
  first.close();
  EXPECT_EQ(testsupport::readFile(dir.file("shared.txt")), "x\n");

  ASSERT_TRUE(first.open(TextLineFile::OpenMode::ReadWrite));
  EXPECT_FALSE(second.open(TextLineFile::OpenMode::ReadOnly));
  EXPECT_EQ(second.errorCode(), TextLineFile::AccessDenied);
}

}  // namespace

// The new content is written under a temporary name, and sync() flushes it before renameTo
// replaces "kept.ini". The object ends up closed and carries the new name, and the temporary name
// no longer exists.
TEST(TextLineFile, WrittenAnewAndRenamedOverTheOldFileInOneStep) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("kept.ini"), "old\n");
  TextLineFile file;
  file.setName(dir.file("kept.ini.new"));
  ASSERT_TRUE(file.create());
  EXPECT_TRUE(file.append("new"));
  EXPECT_TRUE(file.sync());
  EXPECT_TRUE(file.renameTo(dir.file("kept.ini")));
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(file.name(), dir.file("kept.ini"));
  EXPECT_EQ(testsupport::readFile(dir.file("kept.ini")), "new\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("kept.ini.new")));

  // A rename into a folder that is not there fails and leaves both names as they were.
  file.setName(dir.file("other.new"));
  ASSERT_TRUE(file.create());
  EXPECT_FALSE(file.renameTo(dir.file("missing/kept.ini")));
  // The missing target folder is reported as FileNotFound, and the object keeps its old name.
  EXPECT_EQ(file.errorCode(), TextLineFile::FileNotFound);
  EXPECT_EQ(file.name(), dir.file("other.new"));
  EXPECT_TRUE(std::filesystem::exists(dir.file("other.new")));
  EXPECT_FALSE(file.sync());  // closed by the rename
  EXPECT_EQ(file.errorCode(), TextLineFile::FileNotOpen);
}
