// Settings files of sections and key=value lines ("[Section]", "Key=Value"): one value read with a
// default, one value written in place. Layer: platform/files; plain POSIX file access, no Qt.
// Bytes are Latin-1 and passed through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace files {

// The value of key in section of the settings file, or defaultValue when the file cannot be read
// or holds no such key. Section and key names are compared without regard to letter case or the
// blanks around them; the value is the text after the first '=', without its surrounding blanks.
// Lines beginning with ';' are comments. The first matching line counts.
std::string readSetting(std::string_view fileName, std::string_view section, std::string_view key,
                        std::string_view defaultValue = {});

// Writes key=value into section of the settings file. Every other line, its line ending included,
// stays exactly as it was: the key's line is replaced where it stands, a missing key goes after the
// last non-blank line of the section, a missing section goes at the end, and a missing file is
// created. The file is written anew beside the old one and renamed into place with its permissions,
// so a failed write leaves it as it was. False when the file cannot be read or written.
bool writeSetting(std::string_view fileName, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace files
