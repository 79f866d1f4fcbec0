// The programs' command line as the frame reads it: one text of at most 1024 characters, and the
// database names given in it as "1=" (main), "2=" (layout) and "3=" (update database).
// Layer: frame; text handling and the name variables only, no window or file here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// Longest command line read, in characters; what follows is not seen.
inline constexpr std::size_t kCommandLineLength = 1024;

// The program's arguments after its own name, joined by single blanks and cut to
// kCommandLineLength; empty before start-up. Set by RunProgram.
const std::string& CommandLine();
void SetCommandLine(int argc, const char* const* argv);

// The value of key ("1=") at the first place the two characters occur anywhere in commandLine (a
// key inside another argument counts): the up to 255 characters after it, cut before the first
// blank, so a path holding a blank cannot be named. Nothing when key does not occur.
std::optional<std::string> CommandLineValue(std::string_view commandLine, std::string_view key);

// Reads the database names from commandLine (leading blanks removed; a blank line changes nothing
// and answers false): "1=" sets Glo:RptDes1:Name and "2=" Glo:Layoutfile:Name, each left as it was when its
// key is missing; "3=" sets Glo:File:I_Files, which is set blank when "3=" is missing. True when
// the main and the layout name are now both not blank.
bool TakeDatabaseNames(std::string_view commandLine);

}  // namespace frame
