// The translation file reader: how each kind of line is read, how look-ups match, and what a file
// that cannot be opened or read leaves behind.
#include "frame/translation_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_files.h"

namespace {

using frame::IniQueue;
using frame::LoadTranslationFile;
using frame::TranslateText;
using testsupport::ScratchDir;

// The default handed to every look-up; a miss returns exactly this string, unpadded, so the cases
// compare it without clipping.
constexpr std::string_view kDefault = "<default>";

// Each case writes one whole file, loads it into a new list and makes one look-up, so every case
// stands alone.
TEST(TranslationFile, LinesAreReadByTheirFirstCharacter) {
  struct Case {
    const char* why;
    std::string file;
    std::string section;
    // The key as asked; trailing blanks on it never count, while leading blanks must match the
    // file's key.
    std::string key;
    std::optional<std::string> text;  // nullopt: the look-up gives the default
  };
  // 130 characters, past the 128 that take part in a comparison: asking with its first 128 plus an
  // 'x' still finds "v".
  const std::string longKey(130, 'k');
  // Each case is a file, a section and key to ask for, and the expected text. For example,
  // "[Picture Editor" with no ']' is read as section "Picture Edito", so only that clipped name
  // finds "v".
  const std::vector<Case> cases = {
      {"blanks around '=' belong to key and text", "[S]\nKey = Text  \n", "S", "Key", " Text"},
      {"leading blanks belong to the key", "[S]\n  Key=Text\n", "S", "Key", std::nullopt},
      {"... and match only with them", "[S]\n  Key=Text\n", "S", "  Key", "Text"},
      {"empty text is found, not the default", "[S]\nKey=\n", "S", "Key", ""},
      {"the first '=' splits", "[S]\nA=B=C\n", "S", "A", "B=C"},
      {"';' after blanks is no comment", "[S]\n  ;Key=Text\n", "S", "  ;Key", "Text"},
      {"';' first is a comment", "[S]\n;Key=Text\n", "S", ";Key", std::nullopt},
      {"header with trailing blanks", "[ReportDesigner]   \nK=v\n", "ReportDesigner", "K", "v"},
      {"header without ']' loses its last letter", "[Picture Editor\nK=v\n", "Picture Edito", "K", "v"},
      {"... so the full name does not match", "[Picture Editor\nK=v\n", "Picture Editor", "K", std::nullopt},
      {"'[]' is the blank section", "[S]\n[]\nK=v\n", "", "K", "v"},
      {"'[' is the blank section", "[S]\n[\nK=v\n", "", "K", "v"},
      {"'[X' is the blank section", "[S]\n[X\nK=v\n", "", "K", "v"},
      {"'[' first makes a header even with '='", "[Sec]=x\nK=v\n", "Sec]=", "K", "v"},
      {"... and no entry", "[Sec]=x\nK=v\n", "", "[Sec]", std::nullopt},
      {"'[' after a blank is no header", "[S]\n [T]=x\nK=v\n", "S", "K", "v"},
      {"line without '=' ignored", "[S]\nno equals here\nK=v\n", "S", "no equals here", std::nullopt},
      {"entries before the first header: blank section", "K=v\n[S]\nK=w\n", "", "K", "v"},
      {"... the header's own entry apart", "K=v\n[S]\nK=w\n", "S", "K", "w"},
      {"section letter case counts", "[reportdesigner]\nK=v\n", "ReportDesigner", "K", std::nullopt},
      {"key letter case counts", "[S]\nkey=v\n", "S", "Key", std::nullopt},
      {"same key, other section", "[A]\nK=1\n[B]\nK=2\n", "B", "K", "2"},
      {"a section may come back", "[S]\nK1=a\n[T]\nK2=b\n[S]\nK3=c\n", "S", "K3", "c"},
      {"trailing blanks of the asked key never count", "[S]\nKey=v\n", "S", "Key   ", "v"},
      {"keys agreeing in 128 characters are one key", "[S]\n" + longKey + "=v\n", "S",
       longKey.substr(0, 128) + "x", "v"},
      {"text cut to 128", "[S]\nK=" + std::string(200, 't') + "\n", "S", "K", std::string(128, 't')},
      {"CR LF lines read alike", "[S]\r\nK=v  \r\n", "S", "K", "v"},
  };
  // One scratch path serves every case and is overwritten each time.
  ScratchDir dir;
  const std::string path = dir.file("qosimes.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Overwriting rather than appending keeps an earlier case's lines out of this load.
    testsupport::writeFile(path, c.file);
    // A new list for each case, so an earlier case's entries cannot answer this look-up.
    IniQueue list;
    LoadTranslationFile(path, list);
    // The arguments go default, key, section, with the section last.
    const std::string text = TranslateText(list, kDefault, c.key, c.section);
    // Found and default results are checked apart: a found empty text comes back as 128 blanks,
    // which differs from kDefault but clips to "".
    if (!c.text) {
      EXPECT_EQ(text, kDefault);
    } else {
      EXPECT_EQ(text.size(), 128u) << "a found text comes at its full width";
      // Clipping drops trailing blanks only, so " Text" keeps the blank that stood after '='.
      EXPECT_EQ(store::clip(text), *c.text);
    }
  }
}

// ";z=1" comes before any header and so sorts first under the blank section. Inside B, a sorts
// before b whatever their order in the file. The comment, the empty line and "plain line" add
// nothing.
TEST(TranslationFile, LoadReturnsTheEntriesSortedBySectionAndKey) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("t.ini"), "; comment\nz=1\n[B]\nb=2\na=3\n\n[A]\nc=4\nplain line\n");
  IniQueue list;
  // The return value is the number of entries the load added.
  EXPECT_EQ(LoadTranslationFile(dir.file("t.ini"), list), 4);
  std::vector<std::string> order;
  for (const auto& entry : list)
    order.push_back(entry.LOC_IQSECTION.str() + ":" + entry.LOC_IQENTRY.str() + "=" +
                    entry.LOC_IQVALUE.str());
  EXPECT_EQ(order, (std::vector<std::string>{":z=1", "A:c=4", "B:a=3", "B:b=2"}));
}

TEST(TranslationFile, OfTwoEqualEntriesTheFirstInTheFileWins) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("t.ini"), "[S]\nK=first\nK=second\n");
  IniQueue list;
  LoadTranslationFile(dir.file("t.ini"), list);
  EXPECT_EQ(store::clip(TranslateText(list, kDefault, "K", "S")), "first");
}

// Lines of blanks only are empty lines too, so none of the four lines makes an entry.
TEST(TranslationFile, OnlyCommentsAndEmptyLinesGiveNoEntries) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("t.ini"), "; one\n\n   \n;two=2\n");
  IniQueue list;
  EXPECT_EQ(LoadTranslationFile(dir.file("t.ini"), list), 0);
  // ";two=2" was a comment, not an entry, so its text is not found under the blank section.
  EXPECT_EQ(TranslateText(list, kDefault, ";two", ""), kDefault);
}

// A load that fails returns 0 and neither clears nor changes the entries the list already holds.
TEST(TranslationFile, FileThatCannotBeOpenedLeavesTheListAsItWas) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("t.ini"), "[S]\nK=v\n");
  IniQueue list;
  ASSERT_EQ(LoadTranslationFile(dir.file("t.ini"), list), 1);
  EXPECT_EQ(LoadTranslationFile(dir.file("missing.ini"), list), 0);
  ASSERT_EQ(list.size(), 1u);
  // A path naming a folder fails like a missing file.
  EXPECT_EQ(LoadTranslationFile(dir.path().string(), list), 0);  // a folder of that name
  ASSERT_EQ(list.size(), 1u);
  // The entry from the first load still answers after both failed loads.
  EXPECT_EQ(store::clip(TranslateText(list, kDefault, "K", "S")), "v");
}

// A translation file the process may not write (installed read-only, or another user's) is still read.
TEST(TranslationFile, ReadOnlyFileIsRead) {
  ScratchDir dir;
  testsupport::writeFile(dir.file("t.ini"), "[S]\nK=v\n");
  // makeReadOnly returns false when the process can still write the file, and then the test is
  // skipped rather than failed.
  if (!testsupport::makeReadOnly(dir.file("t.ini")))
    GTEST_SKIP() << "this process can still write the file (no permission or immutable flag stops it)";
  IniQueue list;
  EXPECT_EQ(LoadTranslationFile(dir.file("t.ini"), list), 1);
  EXPECT_EQ(store::clip(TranslateText(list, kDefault, "K", "S")), "v");
}

}  // namespace
