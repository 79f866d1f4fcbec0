// A list's format string read into its columns: "80L(1)|M~Header~@s40@" per column. Internal
// header of platform/ui; plain data, no Qt here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class Justify { Left, Right, Center, Decimal };

// One column: "<width><justification>[(<indent>)][modifiers][~<header>~[<justification>(<indent>)]]
// [@<picture>@]". Modifiers: "|" a line at the column's right, "M" the user may resize it, "I" an
// icon before the text.
struct ListColumn {
  int width = 0;  // in the window's unit; 0 when the format gives none
  Justify justify = Justify::Left;
  int indent = 0;          // from the justified side, in the window's unit
  bool rightLine = false;  // "|"
  bool resizable = false;  // "M"
  bool icon = false;       // "I"
  std::string header;      // between "~"; empty: none
  Justify headerJustify = Justify::Left;
  int headerIndent = 0;
  std::string picture;  // "@s40"; empty: the value as it stands
  bool operator==(const ListColumn&) const = default;
};

// The columns of format, or nullopt when it does not read as columns (a missing "~" or "@" at
// its end, or a character no column may hold).
std::optional<std::vector<ListColumn>> parseListFormat(std::string_view format);

}  // namespace ui
