// The table-name set-up as the library's exports reach it. Layer: library/; a plain call into frame,
// kept in its own unit because the C export shares SETRPTDESFILENAMES's name.
#pragma once

namespace library {

// SETRPTDESFILENAMES.
void SetTableNames();

}  // namespace library
