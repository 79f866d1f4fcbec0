// The translation file reader: reads the designer's settings-and-translation file into a sorted
// list of (section, key, text) entries and looks texts up in it. Layer: frame; reads the file
// through platform/files, never writes it, shows nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fixed_string.h"

namespace frame {

// The designer's settings file, which is also its translation file, in the current directory.
inline constexpr std::string_view kTranslationFileName = "qosimes.ini";

// One entry of the translation file. All three fields are blank-padded, so trailing blanks never
// count when entries are compared.
struct IniQueueEntry {
  store::FixedString<128> LOC_IQSECTION;  // the section the entry stood under; blank before the first
  store::FixedString<128> LOC_IQENTRY;    // the key: everything before the first '=', blanks included
  store::FixedString<128> LOC_IQVALUE;    // the text after the first '=' up to the last non-blank
};

// The entries of one translation file, sorted by section, then key, after a load. Owned by the caller.
using IniQueue = std::vector<IniQueueEntry>;

// Fills list from the text file fileName and returns the number of entries. Returns 0 and leaves the
// list as it was when the file cannot be opened. The file is opened for reading only, so a file the
// process may not write is still read. A read error ends the reading; what was read is kept.
std::int32_t LoadTranslationFile(std::string_view fileName, IniQueue& list);

// The text stored under (section, key), each cut to 128 characters and compared exactly (letter
// case and leading blanks count, trailing blanks do not): found, the entry's text at its full width
// of 128 characters; not found, defaultText unchanged. Of entries sharing section and key, the
// first in the file wins.
std::string TranslateText(const IniQueue& list, std::string_view defaultText, std::string_view key,
                          std::string_view section);

}  // namespace frame
