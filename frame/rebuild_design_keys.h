// RebuildDesignKeys: the setup program's window that rebuilds the keys of the eight design tables,
// for example after the collating sequence has changed. Layer: frame; a window procedure on the
// frame's logical thread.
#pragma once

#include <array>
#include <string_view>

#include "platform/store/table.h"

namespace frame {

// The tables the window rebuilds, in its order, with the label it shows while each is rebuilt.
struct DesignKeyTable {
  std::string_view label;    // "R_PFormats" ...
  store::Table& (*table)();  // the running thread's instance
};
const std::array<DesignKeyTable, 8>& DesignKeyTables();

// Runs the window until "&Close window" or its close box; Glo:Response is then 2. "Rebuild keys"
// (BuildDesignKeys) builds the table names, then rebuilds one table per tick of the window's timer
// with its label shown, so the user sees how far it has got; a table that cannot be opened letting
// others only read (missing, or held open for writing by another window or station) keeps its keys
// and is passed over without a message. The window holds no table open between rebuilds and may
// run any number of them.
void RebuildDesignKeys();

}  // namespace frame
