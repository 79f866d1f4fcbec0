// The table-name set-up for the exports. Layer: library/; calls frame only.
#include "library/library_names.h"

#include "frame/design_names.h"

// The exports hand the name variables to C hosts as 255 plain bytes.
static_assert(sizeof(store::NameVariable) == 255);

namespace library {

void SetTableNames() {
  SETRPTDESFILENAMES();
}

}  // namespace library
