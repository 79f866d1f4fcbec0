// The rows a list or drop list shows: a page of them at a time, each cell with its value, icon and
// colours. Layer: platform/ui; plain data, no Qt here.
#pragma once

#include <string>
#include <vector>

namespace ui {

// One cell of a row.
struct ListCell {
  std::string text;      // the value as the program holds it (Latin-1); the column's picture shows it
  int icon = 0;          // drawn before the text in a column with icons: a number of the list's
                         // IconList; 0 none
  long color = -1;       // text colour 0BBGGRRh; -1 the list's
  long background = -1;  // background colour 0BBGGRRh; -1 the list's
  bool operator==(const ListCell&) const = default;
};

// A row's cells, in column order; a row may hold fewer cells than the list has columns.
using ListRow = std::vector<ListCell>;

}  // namespace ui
