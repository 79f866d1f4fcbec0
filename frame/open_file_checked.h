// The shared open of the design and exchange tables, which turns every problem met while opening
// into a numbered warning and repairs it or ends the program, and the silent key rebuild of one
// table. Layer: frame; reaches the files only through platform/store.
#pragma once

#include <cstdint>

#include "platform/store/table.h"

// Opens table (this thread's instance) with mode. When it returns the table is open; otherwise the
// program has ended (in test mode ui::Halted is thrown). create 1: a table missing from its file is
// created empty (where the build may create it) and opened without a message.
void OpenFileChecked(store::Table& table, std::uint8_t create, int mode = store::ReadWriteDenyNone);

// Rebuilds all keys of table: opens it letting others only read, rebuilds, closes. Keys that stop
// the open because they must be rebuilt are rebuilt all the same. A table that cannot be opened so
// (missing, or held open for writing elsewhere) is skipped; nothing is reported.
void RebuildFileKeys(store::Table& table);
