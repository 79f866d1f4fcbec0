// Comma-separated files: quoted and unquoted fields, doubled quotes, widths, short and long lines,
// and the refusals of the open.
#include "platform/files/comma_separated_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_files.h"

namespace {

using files::CommaSeparatedFile;
using testsupport::ScratchDir;
using Fields = std::vector<std::string>;

// Gathers the fields of each record next() yields, in file order, until next() returns false.
std::vector<Fields> readAll(CommaSeparatedFile& file) {
  std::vector<Fields> records;
  while (file.next())
    records.push_back(file.fields());
  return records;
}

// Each case rewrites the same scratch file and reads it with a fresh reader. A field longer than
// its width is cut, e.g. "abcdefgh" keeps "abcde" and "xyz" keeps "x". SCOPED_TRACE labels any
// failure with the case's reason.
TEST(CommaSeparatedFile, SplitsLinesIntoFieldsCutToTheirWidths) {
  struct Case {
    const char* why;
    std::string bytes;
    std::vector<Fields> records;  // three fields of widths 5, 5 and 1
  };
  const std::vector<Case> cases = {
      {"quoted and unquoted fields", "\"ab\",cd,e\n", {{"ab", "cd", "e"}}},
      {"comma inside quotes belongs to the text", "\"a,b\",\"c\",\"d\"\n", {{"a,b", "c", "d"}}},
      {"doubled quote is one quote", "\"a\"\"b\",,\n", {{"a\"b", "", ""}}},
      {"blanks before a quote are skipped", "  \"ab\", cd ,x\n", {{"ab", " cd ", "x"}}},
      {"text after the closing quote is kept", "\"ab\"cd,,\n", {{"abcd", "", ""}}},
      {"quote never closed runs to the line end", "\"ab,cd\n\"x\"\n", {{"ab,cd", "", ""}, {"x", "", ""}}},
      {"fields cut to their widths", "\"abcdefgh\",123456789,xyz\n", {{"abcde", "12345", "x"}}},
      {"missing fields are empty", "\"ab\"\n", {{"ab", "", ""}}},
      {"fields beyond the record ignored", "a,b,c,d,e\n", {{"a", "b", "c"}}},
      {"empty line is a record of empty fields", "\n\"a\"\n", {{"", "", ""}, {"a", "", ""}}},
      {"CR before LF dropped, last line without LF read", "a,b\r\nc", {{"a", "b", ""}, {"c", "", ""}}},
      {"Latin-1 bytes unchanged", "\"\xe6\xf8\xe5\",\x97\n", {{"\xe6\xf8\xe5", "\x97", ""}}},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    testsupport::writeFile(dir.file("records.csv"), c.bytes);
    // The width list also fixes the field count: three widths give three fields per record.
    // Missing fields come back empty, and fields beyond the third are dropped.
    CommaSeparatedFile file({5, 5, 1});
    file.setName(dir.file("records.csv"));
    ASSERT_TRUE(file.open());
    EXPECT_EQ(readAll(file), c.records);
    // A zero error code after reading to the end shows that running out of lines is not reported
    // as an error.
    EXPECT_EQ(file.errorCode(), 0);
  }
}

// The field is cut to 64 bytes, but line() keeps the whole line as read, without its line end.
// Counted: a quote, 100000 x, a quote, a comma, then "next" with its quotes, which gives 100000 +
// 9 bytes.
TEST(CommaSeparatedFile, LongLineKeepsItsFieldsAndTheLineAsRead) {
  ScratchDir dir;
  const std::string longField(100000, 'x');
  testsupport::writeFile(dir.file("long.csv"), "\"" + longField + "\",\"next\"\n\"second\"\n");
  CommaSeparatedFile file({64, 64});
  file.setName(dir.file("long.csv"));
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.next());
  EXPECT_EQ(file.fields(), (Fields{std::string(64, 'x'), "next"}));
  EXPECT_EQ(file.line().size(), longField.size() + 9);
  ASSERT_TRUE(file.next());
  EXPECT_EQ(file.field(0), "second");
  EXPECT_EQ(file.line(), "\"second\"");
  EXPECT_FALSE(file.next());
  EXPECT_EQ(file.errorCode(), 0);
}

// A missing name reports FileNotFound, and a later next() gives no record. A folder's name is
// refused with AccessDenied.
TEST(CommaSeparatedFile, OpenRefusesMissingFilesAndFolders) {
  ScratchDir dir;
  CommaSeparatedFile missing({10});
  missing.setName(dir.file("none.csv"));
  EXPECT_FALSE(missing.open());
  EXPECT_EQ(missing.errorCode(), files::TextLineFile::FileNotFound);
  EXPECT_FALSE(missing.next());

  CommaSeparatedFile folder({10});
  folder.setName(dir.path().string());
  EXPECT_FALSE(folder.open());
  EXPECT_EQ(folder.errorCode(), files::TextLineFile::AccessDenied);
}

// After makeReadOnly, the default open() must still succeed and read the record.
TEST(CommaSeparatedFile, ReadsAFileItMayNotWrite) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("locked.csv"), "\"a\"\n");
  testsupport::makeReadOnly(dir.file("locked.csv"));
  CommaSeparatedFile file({1});
  file.setName(dir.file("locked.csv"));
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.next());
  EXPECT_EQ(file.field(0), "a");
}

}  // namespace
