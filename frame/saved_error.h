// The saved error: the integrity rules keep a failed step's error here so that the next warning
// reports it even after a rollback. Layer: frame; plain shared globals, no I/O.
#pragma once

#include <cstdint>

#include "platform/base/fixed_string.h"

// Shared by all logical threads; consumed (cleared) by the next warning of any number.
extern std::int32_t Glo_SavedErrorCode;             // the store's error code, 0 when nothing is saved
extern store::FixedString<255> Glo_SavedError;      // its text
extern std::int32_t Glo_SavedFileErrorCode;         // for code 90: the file system's code
extern store::FixedString<255> Glo_SavedFileError;  // for code 90: the file system's text
