// The font-style and colour names of report-structure files, bound in the expression evaluator.
#include "setup/font_color_equates.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "setup/import_paper_sizes.h"

namespace {

using namespace setup;

// The map is written by hand and compared against the evaluator, so a wrong entry in the equate
// table shows up as a mismatch for that name; for example, Navy is 0x800000 because only its blue
// byte is 0x80.
TEST(FontColorEquates, EveryNameEvaluatesToItsValue) {
  // Written out independently of the table: styles are weights and flags, colours 0BBGGRRh.
  const std::map<std::string, std::int32_t> expected = {
      {"FONT:thin", 100},          {"FONT:regular", 400},      {"FONT:bold", 700},
      {"FONT:weight", 2047},       {"FONT:fixed", 2048},       {"FONT:italic", 0x1000},
      {"FONT:underline", 0x2000},  {"FONT:strikeout", 0x4000}, {"COLOR:Black", 0},
      {"COLOR:Maroon", 0x80},      {"COLOR:Green", 0x8000},    {"COLOR:Olive", 0x8080},
      {"COLOR:Navy", 0x800000},    {"COLOR:Purple", 0x800080}, {"COLOR:Teal", 0x808000},
      {"COLOR:Gray", 0x808080},    {"COLOR:Silver", 0xC0C0C0}, {"COLOR:Red", 0xFF},
      {"COLOR:Lime", 0xFF00},      {"COLOR:Yellow", 0xFFFF},   {"COLOR:Blue", 0xFF0000},
      {"COLOR:Fuschia", 0xFF00FF}, {"COLOR:Aqua", 0xFFFF00},   {"COLOR:White", 0xFFFFFF},
  };
  BindFontAndColorEquates();
  // The loop below only checks the names listed here, so this size check is what catches an extra
  // name in the table that the map lacks.
  EXPECT_EQ(FontAndColorEquates().size(), expected.size());
  for (const auto& [name, value] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EvaluateEquates(name), value);
  }
}

TEST(FontColorEquates, EveryPaperOfTheTableHasItsName) {
  BindFontAndColorEquates();
  // "paper:user" is given in lower case on purpose, so it also checks that names are matched
  // regardless of case.
  for (const auto& [name, number] : std::map<std::string, std::int32_t>{{"PAPER:LETTER", 1},
                                                                        {"PAPER:LEGAL", 5},
                                                                        {"PAPER:A3", 8},
                                                                        {"PAPER:A4", 9},
                                                                        {"PAPER:A5", 11},
                                                                        {"PAPER:ENV_DL", 27},
                                                                        {"paper:user", 256}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EvaluateEquates(name), number);
  }
  // One name for each paper of the import's table, and none for a paper it does not hold.
  ImportPaperQueue table;
  // The paper numbers are taken from the import's own table rather than written out, so adding a
  // paper there without an equate fails below.
  FillPaperSizes(table);
  std::set<std::int32_t> tableNumbers;
  for (const ImportPaperEntry& paper : table)
    tableNumbers.insert(paper.LOC_PQNR);
  std::set<std::int32_t> named;
  for (const EquateName& paper : PaperEquates()) {
    EXPECT_EQ(EvaluateEquates(paper.name), paper.value) << paper.name;
    named.insert(paper.value);
  }
  // Equal sets mean every table number has a name and every name has a table number; the size
  // check then rules out an equate that repeats a number.
  EXPECT_EQ(named, tableNumbers);
  EXPECT_EQ(PaperEquates().size(), table.size());
}

TEST(FontColorEquates, ExpressionsCaseAndErrors) {
  BindFontAndColorEquates();
  BindFontAndColorEquates();  // binding again changes nothing
  // Names combine with arithmetic: 700 + 4096 + 8192 gives 12988.
  EXPECT_EQ(EvaluateEquates("FONT:bold + FONT:italic + FONT:underline"), 700 + 0x1000 + 0x2000);
  EXPECT_EQ(EvaluateEquates("color:RED"), 0xFF);
  EXPECT_EQ(EvaluateEquates("(COLOR:Blue)"), 0xFF0000);
  // An unknown name and an expression with a dangling operator both yield no value instead of a
  // number.
  EXPECT_EQ(EvaluateEquates("COLOR:None"), std::nullopt);
  EXPECT_EQ(EvaluateEquates("COLOR:Red +"), std::nullopt);
  EXPECT_EQ(EvaluateEquates(""), std::nullopt);
}

}  // namespace
