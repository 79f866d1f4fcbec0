// List format strings read into columns: the formats the windows declare, and what does not read.
#include "internal/list_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ui::Justify;
using ui::ListColumn;

// Every column built here has rightLine set, matching the '|' after each indent in the formats
// below; the caller sets any other flag on the copy it gets.
ListColumn column(int width, Justify justify, int indent, std::string header, std::string picture) {
  ListColumn c;
  c.width = width;
  c.justify = justify;
  c.indent = indent;
  c.rightLine = true;
  c.header = std::move(header);
  c.picture = std::move(picture);
  return c;
}

TEST(ListFormat, ReadsTheColumnsOfEachFormat) {
  ListColumn number = column(13, Justify::Right, 1, "No.", "@n2");
  number.headerJustify = Justify::Right;  // "R(0)" after the header
  ListColumn field = column(83, Justify::Left, 1, "Field", "@s32");
  // The letters between '|' and the header go with these flags: "MI" gives resizable and icon,
  // while the user column's "M" gives resizable alone.
  field.resizable = field.icon = true;
  // The "L(11)" after the header becomes headerIndent 11.
  field.headerIndent = 11;
  ListColumn user = column(256, Justify::Left, 1, "User Field Name", "@s32");
  user.resizable = true;
  struct Case {
    const char* format;
    std::vector<ListColumn> columns;
  };
  const Case cases[] = {
      {"80L(1)|~Format names~@s40@", {column(80, Justify::Left, 1, "Format names", "@s40")}},
      {"13R(1)|~No.~R(0)@n2@128L(1)|~Detail Name~@s32@",
       {number, column(128, Justify::Left, 1, "Detail Name", "@s32")}},
      {"83L(1)|MI~Field~L(11)@s32@256L(1)|M~User Field Name~@s32@", {field, user}},
      {"", {}},
  };
  // The empty format must read too, as an empty list rather than a failure.
  for (const Case& c : cases) {
    std::optional<std::vector<ListColumn>> read = ui::parseListFormat(c.format);
    // ASSERT ends the test before an empty optional is dereferenced below.
    ASSERT_TRUE(read) << c.format;
    EXPECT_EQ(*read, c.columns) << c.format;
  }
  // Without width, header or picture a column is only its justification.
  std::optional<std::vector<ListColumn>> bare = ui::parseListFormat("C");
  // Checking the size in the same assertion keeps front() from running on an empty list.
  ASSERT_TRUE(bare && bare->size() == 1);
  EXPECT_EQ(bare->front().justify, Justify::Center);
  EXPECT_EQ(bare->front().width, 0);
}

TEST(ListFormat, TextThatIsNotAFormatDoesNotRead) {
  // Each text breaks off or goes astray: a width with no justification, an unclosed indent, header
  // or picture, a character after a closed picture, or a bare word.
  for (const char* format : {"80", "80L(1", "80L~Open", "80L@s20", "80L(1)|~A~@s20@?", "Names"})
    EXPECT_FALSE(ui::parseListFormat(format)) << format;
}

}  // namespace
