// Compares the loaded Qt libraries' version with the one the program was compiled against.
// Layer: frame; no windows.
#include "frame/runtime_version.h"

#include <QtGlobal>

#include <charconv>

namespace frame {
namespace {

// Reads a decimal number at the front of text and the dot after it; false when there is none.
bool takeNumber(std::string_view& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  return true;
}

}  // namespace

bool IsRuntimeVersionCompatible(std::string_view running, int builtMajor, int builtMinor) {
  int major = 0;
  int minor = 0;
  if (!takeNumber(running, major) || !takeNumber(running, minor)) return false;
  return major == builtMajor && minor >= builtMinor;
}

bool CheckRuntimeVersion() {
  return IsRuntimeVersionCompatible(qVersion(), QT_VERSION_MAJOR, QT_VERSION_MINOR);
}

}  // namespace frame
