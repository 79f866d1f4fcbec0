// The library's key rebuild: the keys of the eight design tables rebuilt without a window, for a
// host that calls RDREBUILDKEYS. Layer: library/; runs frame's per-table rebuild, reports nothing.
#pragma once

namespace library {

// Builds the table names, then rebuilds the keys of R_BonTypes, R_Fields, R_FonT, R_Pformats,
// R_Types, R_Design, R_StdDes and R_Content in that order. A table that cannot be opened letting
// others only read (missing, held for writing by another thread or station, or held open by this
// thread, as RDREPORTSTART holds its three) is passed over without a message.
void RebuildKeys();

}  // namespace library
