// A text file's line turned into printed lines and page breaks. Layer: setup/.
#include "setup/text_print_lines.h"

#include <algorithm>

#include "platform/base/fixed_string.h"
#include "platform/base/latin1_case.h"

namespace setup {

namespace {

constexpr std::string_view kEndPageMarker = "**ENDPAGE**";
constexpr std::size_t kTabWidth = 8;

// The text with each tab turned into blanks up to the next multiple of eight columns.
std::string expandTabs(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\t')
      out.append(kTabWidth - out.size() % kTabWidth, ' ');
    else
      out += c;
  }
  return out;
}

}  // namespace

bool isEndPageMarker(std::string_view line) {
  line = store::clip(line);
  return line.size() == kEndPageMarker.size() && store::upperLatin1(line) == kEndPageMarker;
}

std::vector<std::string> wrappedLines(std::string_view text, std::size_t columns) {
  columns = std::max<std::size_t>(columns, 1);
  const std::string expanded = expandTabs(text);
  std::vector<std::string> lines;
  std::size_t at = 0;
  do {
    lines.push_back(expanded.substr(at, columns));
    at += columns;
  } while (at < expanded.size());
  return lines;
}

std::vector<PrintedPiece> printedPieces(std::string_view line, std::size_t columns) {
  if (isEndPageMarker(line)) return {{true, {}}};
  std::vector<PrintedPiece> pieces;
  // Each form feed ends the page; the text on either side of it prints on its own page.
  std::size_t start = 0;
  for (;;) {
    const std::size_t feed = line.find('\f', start);
    const std::string_view text = line.substr(start, feed == std::string_view::npos ? feed : feed - start);
    const bool alone = feed == std::string_view::npos && start == 0;  // a line without form feeds
    if (!text.empty() || alone)
      for (std::string& printed : wrappedLines(text, columns))
        pieces.push_back({false, std::move(printed)});
    if (feed == std::string_view::npos) break;
    pieces.push_back({true, {}});
    start = feed + 1;
  }
  return pieces;
}

}  // namespace setup
