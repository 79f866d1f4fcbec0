// How the lines of a text file print: a marker line or a form feed ends the page, tabs advance to
// the next of every eighth column, and a line wider than the page goes on over as many printed
// lines as it needs, so nothing of it is cut off. Layer: setup/; plain text, no files or report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// The line after which the printed text starts a new page: a line that, with trailing blanks cut
// and in capitals, is "**ENDPAGE**". Blanks before it make it an ordinary line.
bool isEndPageMarker(std::string_view line);

// One thing a file's line prints as: a printed line, or the end of the page.
struct PrintedPiece {
  bool pageBreak = false;
  std::string text;  // a printed line, at most the page's columns wide; empty for a page break
  bool operator==(const PrintedPiece&) const = default;
};

// A text (Latin-1, without line ends) as printed lines of at most columns (at least 1) characters,
// its tabs turned into blanks up to the next eighth column; an empty text is one empty line.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t columns);

// What one line of the file (Latin-1, without its line end) prints as on a page columns wide
// (at least 1): nothing but a page break for a marker line; else its text in printed lines of at
// most columns characters, with a page break at each form feed. An empty line prints as one
// empty line.
std::vector<PrintedPiece> printedPieces(std::string_view line, std::size_t columns);

}  // namespace setup
