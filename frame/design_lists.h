// Browse lists over the design database that several windows show: a design list ranged on the
// report type highlighted beside it, and the by-name order such lists use.
// Layer: frame; parameters for frame's browse lists, no window of its own.
#pragma once

#include <string>

#include "frame/browse_list.h"

namespace frame {

// An order by key (whose last part is a name) with an approximate thumb and a letter locator on
// nameField.
BrowseOrder OrderByName(const store::Key& key, std::string nameField);

// The designs of the report type highlighted in the types list (designs: R_Design or E_Design, by
// byTypeAndName, ranged on R_T:TYPENUMBER and filtered by filter), their names shown, their type
// and number kept; prefix "BRW1", no buttons and no menu.
BrowseSetup DesignsOfTypeBrowse(store::Table& designs, const store::Key& byTypeAndName,
                                std::string filter = {});

}  // namespace frame
