// Settings files: reading one value and writing one value in place, keeping every other line.
// Layer: platform/files; plain POSIX file access, no Qt.
#include "platform/files/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/base/latin1_case.h"

namespace files {

namespace {

// One line of the file: its text and the line ending that followed it ("\n", "\r\n", or "" for a
// last line without one).
struct Line {
  std::string text;
  std::string ending;
};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

bool sameName(std::string_view a, std::string_view b) {
  return store::upperLatin1(trimmed(a)) == store::upperLatin1(trimmed(b));
}

// The section a header line opens ("[Name]" -> "Name"), or nothing for any other line.
std::optional<std::string_view> sectionOf(const Line& line) {
  const std::string_view text = trimmed(line.text);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const std::string_view inside = text.substr(1);
  return trimmed(inside.substr(0, inside.find(']')));
}

// True when the line is an entry (not a comment) whose key is key.
bool isEntryFor(const Line& line, std::string_view key) {
  const std::string_view text = trimmed(line.text);
  const std::size_t equals = text.find('=');
  if (text.empty() || text.front() == ';' || equals == std::string_view::npos) return false;
  return sameName(text.substr(0, equals), key);
}

// The file's bytes; nothing when it cannot be read. A missing file reads as empty when
// missingIsEmpty is set.
std::optional<std::string> readBytes(const std::string& name, bool missingIsEmpty) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) {
    if (errno == ENOENT && missingIsEmpty) return std::string();
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

std::vector<Line> splitLines(const std::string& bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t newline = bytes.find('\n', start);
    if (newline == std::string::npos) {
      lines.push_back({bytes.substr(start), ""});
      break;
    }
    std::size_t end = newline;
    std::string ending = "\n";
    if (end > start && bytes[end - 1] == '\r') {
      --end;
      ending = "\r\n";
    }
    lines.push_back({bytes.substr(start, end - start), ending});
    start = newline + 1;
  }
  return lines;
}

// Writes bytes to a new file beside name, with the old file's permissions, and renames it into place.
bool replaceFile(const std::string& name, const std::string& bytes) {
  struct stat old {};
  const bool existed = ::stat(name.c_str(), &old) == 0;
  if (existed && ::access(name.c_str(), W_OK) != 0) return false;
  std::string temporary = name + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  mode_t mode = 0666;
  if (existed) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  bool written = ::fchmod(fd, mode) == 0;
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (written && left > 0) {
    const ssize_t wrote = ::write(fd, data, left);
    if (wrote < 0 && errno == EINTR) continue;
    written = wrote > 0;
    if (written) {
      data += wrote;
      left -= static_cast<std::size_t>(wrote);
    }
  }
  written = written && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), name.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace

std::string readSetting(std::string_view fileName, std::string_view section, std::string_view key,
                        std::string_view defaultValue) {
  const std::optional<std::string> bytes = readBytes(std::string(fileName), false);
  if (!bytes) return std::string(defaultValue);
  bool inSection = false;
  for (const Line& line : splitLines(*bytes)) {
    if (const auto opened = sectionOf(line)) {
      inSection = sameName(*opened, section);
    } else if (inSection && isEntryFor(line, key)) {
      const std::string_view text = line.text;
      return std::string(trimmed(text.substr(text.find('=') + 1)));
    }
  }
  return std::string(defaultValue);
}

bool writeSetting(std::string_view fileName, std::string_view section, std::string_view key,
                  std::string_view value) {
  const std::string name(fileName);
  const std::optional<std::string> bytes = readBytes(name, true);
  if (!bytes) return false;
  std::vector<Line> lines = splitLines(*bytes);
  // New lines end as the file's lines do.
  std::string ending = "\n";
  for (const Line& line : lines) {
    if (!line.ending.empty()) {
      ending = line.ending;
      break;
    }
  }
  const std::string entry = std::string(trimmed(key)) + "=" + std::string(value);

  std::optional<std::size_t> header;
  for (std::size_t i = 0; i < lines.size() && !header; ++i) {
    const auto opened = sectionOf(lines[i]);
    if (opened && sameName(*opened, section)) header = i;
  }
  if (!header) {
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = ending;
    lines.push_back({"[" + std::string(trimmed(section)) + "]", ending});
    lines.push_back({entry, ending});
  } else {
    std::size_t lastFilled = *header;
    bool replaced = false;
    for (std::size_t i = *header + 1; i < lines.size() && !sectionOf(lines[i]); ++i) {
      if (isEntryFor(lines[i], key)) {
        lines[i].text = entry;
        replaced = true;
        break;
      }
      if (!trimmed(lines[i].text).empty()) lastFilled = i;
    }
    if (!replaced) {
      if (lines[lastFilled].ending.empty()) lines[lastFilled].ending = ending;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastFilled + 1), Line{entry, ending});
    }
  }

  std::string result;
  for (const Line& line : lines)
    result += line.text + line.ending;
  if (result == *bytes) return true;
  return replaceFile(name, result);
}

}  // namespace files
