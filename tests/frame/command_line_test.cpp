// The database names read from the command line: keys in any order and anywhere, values cut at a
// blank, the update name cleared when missing, and the arguments joined into one cut text.
#include "frame/command_line.h"

#include <gtest/gtest.h>

#include "frame/design_names.h"
#include "frame/global_data.h"

namespace {

// Tests how TakeDatabaseNames fills the global main, layout and update database names from one
// command-line text, how CommandLineValue cuts a single value, and how SetCommandLine joins the
// argument vector into the text CommandLine returns. Each table case calls InitGlobalData first,
// so one case's names never carry into the next. The test calls it again at its end, so later
// tests start clear. The case with only blanks preloads marker text, because only non-empty
// starting values can show that nothing was overwritten.
struct NamesCase {
  const char* why;
  const char* commandLine;
  const char* main;    // Glo:RptDes1:Name afterwards
  const char* layout;  // Glo:Layoutfile:Name afterwards
  const char* update;  // Glo:File:I_Files afterwards
  bool bothNamed;
};

TEST(CommandLine, TakesTheDatabaseNames) {
  const NamesCase cases[] = {
      {"both keys", "1=main.db 2=layout.db", "main.db", "layout.db", "", true},
      {"the order of the keys does not matter", "2=layout.db 1=main.db", "main.db", "layout.db", "", true},
      {"the update database", "1=m 2=l 3=update.db", "m", "l", "update.db", true},
      {"leading blanks", "    1=m 2=l", "m", "l", "", true},
      {"a path is cut at its first blank", "1=/my files/main.db 2=l", "/my", "l", "", true},
      {"a key inside another argument counts", "--x1=main.db 2=l", "main.db", "l", "", true},
      {"the first occurrence counts", "1=first 1=second 2=l", "first", "l", "", true},
      {"only 1=: the layout name stays as it was (blank)", "1=main.db", "main.db", "", "", false},
      {"a key with nothing after it names nothing", "1= 2=l", "", "l", "", false},
      {"a blank line changes nothing", "   ", "kept main", "kept layout", "kept update", false},
  };
  for (const NamesCase& c : cases) {
    frame::InitGlobalData();
    // A line that is empty or all blanks gets the three marker values, so that case can show
    // TakeDatabaseNames left every name untouched; every other case starts from the cleared
    // globals.
    if (std::string_view(c.commandLine).find_first_not_of(' ') == std::string_view::npos) {
      Glo_RptDes1_Name.assign("kept main");
      Glo_Layoutfile_Name.assign("kept layout");
      Glo_File_I_Files.assign("kept update");
    }
    EXPECT_EQ(frame::TakeDatabaseNames(c.commandLine), c.bothNamed) << c.why;
    EXPECT_EQ(Glo_RptDes1_Name.str(), c.main) << c.why;
    EXPECT_EQ(Glo_Layoutfile_Name.str(), c.layout) << c.why;
    EXPECT_EQ(Glo_File_I_Files.str(), c.update) << c.why;
  }
  frame::InitGlobalData();
}

TEST(CommandLine, AMissingKeyLeavesItsNameButClearsTheUpdateName) {
  frame::InitGlobalData();
  Glo_RptDes1_Name.assign("chosen before");
  Glo_File_I_Files.assign("update before");
  EXPECT_TRUE(frame::TakeDatabaseNames("2=layout.db"));
  EXPECT_EQ(Glo_RptDes1_Name.str(), "chosen before");
  EXPECT_TRUE(Glo_File_I_Files.isBlank());
  frame::InitGlobalData();
}

TEST(CommandLine, AValueIsAtMost255Characters) {
  const std::string longName(300, 'a');
  // 300 characters after the key come back as 255, the most one value holds; a line without the
  // asked-for key gives no value, so the second check expects false.
  EXPECT_EQ(frame::CommandLineValue("1=" + longName, "1=")->size(), 255u);
  EXPECT_FALSE(frame::CommandLineValue("2=layout", "1="));
}

TEST(CommandLine, TheArgumentsAreJoinedAndCutAt1024Characters) {
  const std::string longArgument(2000, 'x');
  // The expected prefix shows that argv[0] is left out and the remaining arguments are joined with
  // single blanks.
  const char* argv[] = {"tolmerin", "1=main.db", "2=layout.db", longArgument.c_str(), nullptr};
  frame::SetCommandLine(4, argv);
  // 9 + 1 + 11 + 1 + 2000 characters exceed the limit, so the joined text is cut to exactly
  // kCommandLineLength.
  EXPECT_EQ(frame::CommandLine().size(), frame::kCommandLineLength);
  EXPECT_EQ(frame::CommandLine().substr(0, 24), "1=main.db 2=layout.db xx");
  // With a count of 1 only the program name is given, so no argument remains and the text is
  // empty.
  frame::SetCommandLine(1, argv);
  EXPECT_EQ(frame::CommandLine(), "");
}

}  // namespace
