// The export window: the user tags designs of the design database and writes them, with all
// their content records, to a new exchange file or adds them to an existing one. The designer
// calls it from its menu, on its own thread. Layer: setup/; a window procedure over the window
// runtime and frame's browse lists.
#pragma once

namespace setup {

// ExportDesigns: no arguments. Leaves Glo:Response 1 when the window was left with Close, else 2;
// the designs tagged are untagged again on return.
void ExportDesigns();

}  // namespace setup
