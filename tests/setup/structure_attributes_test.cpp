// The attribute routines of the report-structure reader: attribute values, parameters, brackets,
// keywords and numbers, including quoted texts that hold brackets, commas and quotes.
#include "setup/structure_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace setup;

// Each case pairs a text of attributes with the name looked up and the value expected. An empty
// value means two things: the attribute is missing, or it is written without brackets. The
// ",PAGEBEFORE" and ",RESET" cases show the second.
TEST(StructureAttributes, GetAttributeValue) {
  struct Case {
    const char* why;
    std::string text;
    std::string name;
    std::string value;
  };
  // Names are looked up with their leading comma, so "FORMAT(1),AT(5)" gives "(5)". A bare
  // statement word such as "STRING" is found at the start of the text. Brackets and commas inside
  // quotes never end or start a value.
  const std::vector<Case> cases = {
      {"bracketed value", ",AT(1,2,3,4),USE(?x)", ",AT", "(1,2,3,4)"},
      {"letter case ignored", ",at(1,2),use(?x)", ",USE", "(?x)"},
      {"not found", ",AT(1,2)", ",USE", ""},
      {"name without a comma before it is not the attribute", "FORMAT(1),AT(5)", ",AT", "(5)"},
      {"equate followed by a colon is skipped", ",FONT('Arial',8,,COLOR:Black),COLOR(COLOR:Red)", ",COLOR",
       "(COLOR:Red)"},
      {"longer word is not the attribute", ",ATX(1),AT(2)", ",AT", "(2)"},
      {"value without brackets runs to the next comma", ",PAGEBEFORE,ALONE", ",PAGEBEFORE", ""},
      {"value without brackets at the end", ",RESET", ",RESET", ""},
      {"inner brackets followed", ",STRING('Total (net)'),AT(1)", ",STRING", "('Total (net)')"},
      {"bracket in quotes is text", ",STRING(')'),AT(1)", ",STRING", "(')')"},
      {"attribute inside quotes is text", "STRING(',USE(?no)'),USE(?yes)", ",USE", "(?yes)"},
      {"unclosed bracket runs to the end", ",AT(1,2", ",AT", "(1,2"},
      {"trailing blanks of text and name ignored", ",TRN   ", ",TRN  ", ""},
      {"bare statement word finds the text parameter", "STRING(@n5),USE(STRING:x)", "STRING", "(@n5)"},
  };
  // The cases share one EXPECT_EQ, so SCOPED_TRACE adds the case's reason to any failure message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GetAttributeValue(c.text, c.name), c.value);
  }
}

// Parameters are numbered from 1. An empty result comes back for 0, for a number past the list and
// for any number above ten. So the eleven-item list gives "10" for 10 but "" for 11. Commas inside
// quotes or inner brackets do not split parameters.
TEST(StructureAttributes, GetParameter) {
  struct Case {
    const char* why;
    std::string list;
    int n;
    std::string parameter;
  };
  const std::vector<Case> cases = {
      {"first", "(1,2,3,4)", 1, "1"},
      {"last", "(1,2,3,4)", 4, "4"},
      {"empty parameter", "(,,7500,250)", 1, ""},
      {"beyond the list", "(1,2)", 3, ""},
      {"quoted loses its quotes", "('Arial',10)", 1, "Arial"},
      {"comma inside quotes", "('Arial, Bold',10)", 2, "10"},
      {"doubled quote", "('Don''t',1)", 1, "Don't"},
      {"blanks around a parameter", "( 'Arial' , 10 )", 2, "10"},
      {"inner brackets keep their commas", "(f(1,2),3)", 2, "3"},
      {"tenth kept", "(1,2,3,4,5,6,7,8,9,10,11)", 10, "10"},
      {"eleventh ignored", "(1,2,3,4,5,6,7,8,9,10,11)", 11, ""},
      {"no list", "", 1, ""},
      {"parameter 0", "(1)", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GetParameter(c.list, c.n), c.parameter);
  }
}

// Outer brackets come off together with the blanks around them, and then one outer pair of quotes.
// "((?x))" shows that doubled brackets both go. "('a' & 'b')" shows that only the first and last
// quotes are taken, and a doubled quote becomes one.
TEST(StructureAttributes, StripBrackets) {
  struct Case {
    std::string text;
    std::string stripped;
  };
  const std::vector<Case> cases = {
      {"(?String1)", "?String1"},
      {" (CUS:Name) ", "CUS:Name"},
      {"('Total')", "Total"},
      {"('Total (net)')", "Total (net)"},
      {"('Don''t')", "Don't"},
      {"('(x)')", "(x)"},
      {"('Page ')", "Page "},
      {"((?x))", "?x"},
      {"(')", ""},
      {"", ""},
      {"('a' & 'b')", "a' & 'b"},
      {"@n5", "@n5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripBrackets(c.text), c.stripped);
  }
}

// A keyword counts only when a comma comes before it and it is outside quotes. It must also be
// followed by a comma, a bracket or the end of the text. So ",PAGENO,SUM,PAGE" finds PAGE only at
// its last occurrence.
TEST(StructureAttributes, HasAttribute) {
  struct Case {
    const char* why;
    std::string text;
    std::string keyword;
    bool has;
  };
  const std::vector<Case> cases = {
      {"at the end", ",AT(1),THOUS", "THOUS", true},
      {"before a comma", ",TRN,FONT('A')", "TRN", true},
      {"before a bracket", ",PAGEBEFORE(1)", "PAGEBEFORE", true},
      {"letter case ignored", ",trn", "TRN", true},
      {"part of a longer word", ",PAGENO", "PAGE", false},
      {"a later occurrence counts", ",PAGENO,SUM,PAGE", "PAGE", true},
      {"no comma before", "(MM)", "MM", false},
      {"only in quotes", "STRING(',TRN'),AT(1)", "TRN", false},
      {"followed by a colon", ",COLOR:Red", "COLOR", false},
      {"trailing blanks of the text ignored", ",RESIZE   ", "RESIZE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(HasAttribute(c.text, c.keyword), c.has);
  }
}

// Decimals are cut toward zero. A trailing H, B or O reads the digits as hexadecimal, binary or
// octal: "101b" is 4+0+1 = 5 and "17o" is 8+7 = 15. Hexadecimal must start with a digit, so "FFH"
// gives 0. Any other text gives 0, and values past the int32 range are clamped to its limits.
TEST(StructureAttributes, StructureNumber) {
  struct Case {
    std::string text;
    std::int32_t number;
  };
  const std::vector<Case> cases = {
      {"7500", 7500},
      {" -250 ", -250},
      {"+12", 12},
      {"12.9", 12},
      {"-12.9", -12},
      {"", 0},
      {"abc", 0},
      {"12abc", 0},
      {"0FF0000H", 0xFF0000},
      {"0ffh", 255},
      {"FFH", 0},
      {"101b", 5},
      {"17o", 15},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"-", 0},
      {".5", 0},
      {"5.", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StructureNumber(c.text), c.number);
  }
}

}  // namespace
