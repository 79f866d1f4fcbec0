// Settings files: a value read with its default, and a value written where every other line of
// the file stays byte for byte as it was (the designer's settings file is also its translation file).
#include "platform/files/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_files.h"

namespace {

using files::readSetting;
using files::writeSetting;
using testsupport::readFile;
using testsupport::ScratchDir;
using testsupport::writeFile;

// A translation file as a translator leaves it: comments, blank lines, CRLF endings, accented
// Latin-1 text, a key that only resembles ours, and the window's section in the middle.
const std::string kTranslation =
    "; Danish texts\r\n"
    "[ReportDesigner]\r\n"
    "TextButtonOk=Godkend \xE6\xF8\xE5  \r\n"
    "\r\n"
    "[PropertiesBox]\r\n"
    "WindowCaption = Kontroller og felter\r\n"
    ";WindowXposition=999\r\n"
    "WindowXpositionOld=5\r\n"
    "WindowXposition=120\r\n"
    "\r\n"
    "[Picture Editor]\r\n"
    "Caption=Billede\r\n";

TEST(SettingsFile, ReadsAValueOrItsDefault) {
  ScratchDir dir;
  const std::string file = dir.file("qosimes.ini");
  writeFile(file, kTranslation);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"PropertiesBox", "WindowXposition", "120"},                 // not the comment, not the longer key
      {"propertiesbox", "WINDOWXPOSITION", "120"},                 // names compared without regard to case
      {"PropertiesBox", "WindowCaption", "Kontroller og felter"},  // blanks around '=' dropped
      {"ReportDesigner", "TextButtonOk", "Godkend \xE6\xF8\xE5"},  // Latin-1 bytes kept
      {"PropertiesBox", "WindowYposition", "1"},                   // missing key: the default
      {"Nowhere", "WindowXposition", "1"},                         // missing section
      {"Picture Editor", "WindowXposition", "1"},                  // a key of another section
  };
  for (const Case& c : cases)
    EXPECT_EQ(readSetting(file, c.section, c.key, "1"), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(readSetting(dir.file("missing.ini"), "PropertiesBox", "WindowXposition", "1"), "1");
}

TEST(SettingsFile, WritingAKeyKeepsEveryOtherLine) {
  ScratchDir dir;
  const std::string file = dir.file("qosimes.ini");
  writeFile(file, kTranslation);
  ASSERT_TRUE(writeSetting(file, "PropertiesBox", "WindowXposition", "300"));
  ASSERT_TRUE(writeSetting(file, "PropertiesBox", "WindowYposition", "45"));
  std::string expected = kTranslation;
  expected.replace(expected.find("WindowXposition=120"), 19, "WindowXposition=300");
  // The new key follows the section's last filled line, before its blank separator, ended as the
  // file's lines are.
  expected.insert(expected.find("\r\n[Picture Editor]"), "WindowYposition=45\r\n");
  EXPECT_EQ(readFile(file), expected);
  EXPECT_EQ(readSetting(file, "PropertiesBox", "WindowYposition"), "45");
}

TEST(SettingsFile, AddsAMissingSectionOrFile) {
  ScratchDir dir;
  const std::string file = dir.file("qosimes.ini");
  writeFile(file, "[ReportDesigner]\nTextButtonOk=OK");  // no line end after the last line
  ASSERT_TRUE(writeSetting(file, "PropertiesBox", "WindowXposition", "7"));
  EXPECT_EQ(readFile(file), "[ReportDesigner]\nTextButtonOk=OK\n[PropertiesBox]\nWindowXposition=7\n");

  const std::string fresh = dir.file("fresh.ini");
  ASSERT_TRUE(writeSetting(fresh, "PropertiesBox", "WindowYposition", "9"));
  EXPECT_EQ(readFile(fresh), "[PropertiesBox]\nWindowYposition=9\n");
}

TEST(SettingsFile, AFileThatMayNotBeWrittenIsLeftAsItWas) {
  ScratchDir dir;
  const std::string file = dir.file("qosimes.ini");
  writeFile(file, kTranslation);
  if (!testsupport::makeReadOnly(file)) GTEST_SKIP() << "the file system lets this process write anyway";
  EXPECT_FALSE(writeSetting(file, "PropertiesBox", "WindowXposition", "300"));
  EXPECT_EQ(readFile(file), kTranslation);
}

}  // namespace
