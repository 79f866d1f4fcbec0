// The expression evaluator: a table of expressions with the values they give over a few bound
// names, a table of texts that must not compile, and names read afresh at each evaluation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/expr/expression.h"

namespace {

struct Names {
  std::int32_t typeNumber = 7;                              // a record's LONG field
  std::int32_t rangeValue = 7;                              // a browse's range value
  char name[8] = {'A', 'l', 'p', 'h', 'a', ' ', ' ', ' '};  // a STRING(8) field
  expr::Bindings bindings;
  Names() {
    bindings.bindNumber("R_B:TypeNumber", typeNumber);
    bindings.bindNumber("BRW9::Sort1:Reset:R_T:TypeNumber", rangeValue);
    bindings.bindText("R_T:TypeName", name, sizeof name);
    bindings.bindConstant("FONT:bold", 700);
    bindings.bindConstant("FONT:italic", 4096);
    bindings.bindConstant("COLOR:Red", 255);
  }
};

struct Case {
  const char* text;
  expr::Value expected;
};

TEST(Expression, GivesTheValueOfEachForm) {
  Names names;
  const Case cases[] = {
      {"12", 12},
      {"0FF0000h", 0xFF0000},  // hexadecimal closed by h
      {"-1", -1},
      {"'it''s'", "it's"},
      {"FONT:bold+FONT:italic", 4796},
      {"font:BOLD", 700},  // names ignore letter case
      {"R_B:TypeNumber = BRW9::Sort1:Reset:R_T:TypeNumber", 1},
      {"r_b:typenumber <> 7", 0},
      {"R_B:TypeNumber ~= 8", 1},
      {"R_B:TypeNumber < 8 AND R_B:TypeNumber >= 7", 1},
      {"R_B:TypeNumber =< 6 OR R_B:TypeNumber => 8", 0},
      {"NOT R_B:TypeNumber = 7", 0},
      {"~(R_B:TypeNumber > 7)", 1},
      {"1 OR 0 AND 0", 1},  // AND binds tighter than OR
      {"(1 OR 0) AND 0", 0},
      {"R_T:TypeName = 'Alpha'", 1},  // trailing blanks of the field do not count
      {"R_T:TypeName = 'alpha'", 0},  // text comparison keeps letter case
      {"R_T:TypeName > 'Al'", 1},
      {"R_T:TypeName", "Alpha   "},
      {"'12 ' = 12", 1},  // a text holding only a number compares as that number
      {"'12a' = 12", 0},  // otherwise as texts
      {"'9' < 10", 1},
      {"'5 apples' + 1", 6},  // + takes a text as the number it begins with
      {"'' AND 1", 0},        // a blank text is false
      {"COLOR:Red + -255", 0},
  };
  for (const Case& c : cases) {
    expr::CompileError error;
    const auto value = expr::evaluate(c.text, names.bindings, &error);
    ASSERT_TRUE(value) << c.text << ": " << error.message;
    EXPECT_EQ(*value, c.expected) << c.text << " gave " << value->toText();
  }
}

TEST(Expression, RefusesMalformedTexts) {
  Names names;
  const struct {
    const char* text;
    std::size_t offset;  // where the error is reported
  } cases[] = {
      {"", 0},
      {"   ", 3},
      {"R_B:TypeNumber =", 16},
      {"= 7", 0},
      {"(1 + 2", 6},
      {"1 + 2)", 5},
      {"'open", 0},
      {"UNKNOWN:Name = 1", 0},  // an unbound name does not compile
      {"12abc", 2},
      {"7 8", 2},
      {"1 = 1 = 1", 6},  // comparisons do not chain
      {"1 - 2", 2},      // a minus is only a sign
      {"R_B:TypeNumber # 1", 15},
      {"AND 1", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    expr::CompileError error;
    EXPECT_FALSE(expr::Expression::compile(c.text, names.bindings, &error)) << c.text;
    EXPECT_FALSE(error.message.empty()) << c.text;
    EXPECT_EQ(error.offset, c.offset) << c.text << ": " << error.message;
  }
}

TEST(Expression, ReadsBoundVariablesAtEachEvaluation) {
  Names names;
  const auto filter =
      expr::Expression::compile("R_B:TypeNumber = BRW9::Sort1:Reset:R_T:TypeNumber", names.bindings);
  ASSERT_TRUE(filter);
  EXPECT_TRUE(filter->isTrue());
  names.typeNumber = 8;
  EXPECT_FALSE(filter->isTrue());
  names.rangeValue = 8;
  EXPECT_TRUE(filter->isTrue());

  // Unbinding stops later compiles; an expression compiled before keeps what it took.
  names.bindings.unbind("r_b:TYPENUMBER");
  EXPECT_FALSE(expr::Expression::compile("R_B:TypeNumber = 1", names.bindings));
  EXPECT_TRUE(filter->isTrue());
}

}  // namespace
