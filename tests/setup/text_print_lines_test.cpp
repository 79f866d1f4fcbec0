// A text file's lines as they print: marker lines and form feeds end the page, tabs and lines
// wider than the page.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "setup/text_print_lines.h"

namespace setup {
// Lets gtest print a piece in failure messages, either as "<page break>" or as its text in quotes,
// so a mismatch between two piece lists can be read.
void PrintTo(const PrintedPiece& piece, std::ostream* out) {
  *out << (piece.pageBreak ? std::string("<page break>") : '"' + piece.text + '"');
}
}  // namespace setup

namespace {

using setup::PrintedPiece;

// A page break has only the flag set and carries no text.
const PrintedPiece kBreak{true, {}};
PrintedPiece text(std::string line) {
  return {false, std::move(line)};
}

// Each line becomes pieces, either printed lines or page breaks, on a page 10 columns wide.
// "0123456789abcdefghijKL" splits after columns 10 and 20 into three pieces. " **ENDPAGE**" is 12
// columns wide, so its last two characters go onto a second printed line.
TEST(TextPrintLines, MarkersFormFeedsTabsAndLongLines) {
  struct Case {
    const char* why;
    std::string line;
    std::vector<PrintedPiece> pieces;  // on a page 10 columns wide
  };
  // In "a\tb" the tab fills columns 2 to 8 with seven blanks, so b lands in column 9.
  const std::vector<Case> cases = {
      {"an ordinary line", "Invoice", {text("Invoice")}},
      {"an empty line prints as an empty line", "", {text("")}},
      {"the marker ends the page and is not printed", "**ENDPAGE**", {kBreak}},
      {"in small letters and with trailing blanks it is still the marker", "**endpage**   ", {kBreak}},
      {"blanks before it make it an ordinary line", " **ENDPAGE**", {text(" **ENDPAGE"), text("**")}},
      {"a form feed alone ends the page", "\f", {kBreak}},
      {"text on both sides of a form feed prints on either page",
       "abc\fdef",
       {text("abc"), kBreak, text("def")}},
      {"a form feed at the start breaks before the text", "\fdef", {kBreak, text("def")}},
      {"a line wider than the page goes on over printed lines",
       "0123456789abcdefghijKL",
       {text("0123456789"), text("abcdefghij"), text("KL")}},
      {"a line exactly as wide as the page is one printed line", "0123456789", {text("0123456789")}},
      {"tabs advance to the next eighth column", "a\tb", {text("a       b")}},
      {"leading blanks are kept", "   x", {text("   x")}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(setup::printedPieces(c.line, 10), c.pieces) << c.why;
}

// Only the whole line is the marker; trailing blanks and letter case are allowed, as the cases
// above show.
TEST(TextPrintLines, MarkerNeedsTheWholeLine) {
  EXPECT_TRUE(setup::isEndPageMarker("**ENDPAGE**"));
  EXPECT_FALSE(setup::isEndPageMarker("**ENDPAGE** x"));
  EXPECT_FALSE(setup::isEndPageMarker("**ENDPAGE"));
  EXPECT_FALSE(setup::isEndPageMarker(""));
}

}  // namespace
