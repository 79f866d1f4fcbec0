// The command line's text and the database names read from it. Layer: frame.
#include "frame/command_line.h"

#include "frame/design_names.h"

namespace frame {

namespace {

// Longest value CommandLineValue takes after a key.
constexpr std::size_t kNameLength = 255;

std::string& commandLine() {
  // Function-local static: empty until SetCommandLine fills it.
  static std::string text;
  return text;
}

}  // namespace

const std::string& CommandLine() {
  return commandLine();
}

void SetCommandLine(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc && argv[i]; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  if (text.size() > kCommandLineLength) text.resize(kCommandLineLength);
  commandLine() = std::move(text);
}

// The value runs from just after the first occurrence of key to the next blank, and is at most 255
// characters. For example "1=a.tps 2=b" with key "2=" gives "b".
std::optional<std::string> CommandLineValue(std::string_view commandLine, std::string_view key) {
  const std::size_t at = commandLine.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view value = commandLine.substr(at + key.size(), kNameLength);
  if (const std::size_t blank = value.find(' '); blank != std::string_view::npos)
    value = value.substr(0, blank);
  return std::string(value);
}

// Returns false on a blank line. A missing 1= or 2= keeps the name already held, while a missing
// 3= empties Glo_File_I_Files. The result is true only when both the first and second names are
// non-blank.
bool TakeDatabaseNames(std::string_view commandLine) {
  while (!commandLine.empty() && commandLine.front() == ' ')
    commandLine.remove_prefix(1);
  if (commandLine.empty()) return false;
  if (auto main = CommandLineValue(commandLine, "1=")) Glo_RptDes1_Name.assign(*main);
  if (auto layout = CommandLineValue(commandLine, "2=")) Glo_Layoutfile_Name.assign(*layout);
  Glo_File_I_Files.assign(CommandLineValue(commandLine, "3=").value_or(""));
  return !Glo_RptDes1_Name.isBlank() && !Glo_Layoutfile_Name.isBlank();
}

}  // namespace frame
