// The window through which designs are taken out of an exchange file into the design database:
// the user picks the file, highlights a report type and a design of that type in the file,
// optionally types a new name, and imports. The designer calls it from its menu, on its own
// thread. Layer: setup/; a window procedure over the window runtime and frame's browse lists.
#pragma once

namespace setup {

// ImportDesigns: no arguments. Asks for the exchange file first; leaves Glo:Response 1 when the
// window was left with Close, 2 when the file dialog was cancelled, the file is no exchange file
// or the window was closed otherwise.
void ImportDesigns();

}  // namespace setup
