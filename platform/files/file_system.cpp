// Files and folders over POSIX calls. Layer: platform/files; no Qt here.
#include "platform/files/file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace files {

namespace {

// Matches the whole of name against pattern, letters compared without regard to case. When a
// character fails after a '*', the match goes back to just past that '*' and lets the star take
// one more name character. For example, "a*c" against "abbc": the star is first taken at n=1, then
// 'c' fails against both 'b's, the star grows to n=2 and n=3, and 'c' then meets 'c'.
bool matchesFrom(std::string_view pattern, std::string_view name) {
  // Iterative wildcard match with one backtracking point per '*'.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  // Casting to unsigned char keeps Latin-1 bytes above 127 out of tolower's undefined negative
  // range.
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  // Trailing stars match the empty rest, so "abc*" matches "abc".
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

}  // namespace

bool isFile(std::string_view path) {
  struct stat status {};
  // stat follows links, so a link to a regular file counts as a file; an empty path is refused
  // before any system call.
  return !path.empty() && ::stat(std::string(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool removeFile(std::string_view path) {
  // Only names isFile accepts are unlinked; for a link this removes the link itself, not its
  // target.
  return isFile(path) && ::unlink(std::string(path).c_str()) == 0;
}

std::string currentDirectory() {
  char buffer[PATH_MAX];
  // getcwd fails when the path does not fit PATH_MAX bytes; that case gives the empty string.
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

bool setCurrentDirectory(std::string_view path) {
  return !path.empty() && ::chdir(std::string(path).c_str()) == 0;
}

// For example, "/data/rep.old.csv" gives folder "/data/", name "rep.old", extension ".csv";
// ".profile" gives name ".profile" and no extension.
PathParts splitPath(std::string_view path) {
  PathParts parts;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  parts.folder = std::string(path.substr(0, nameStart));
  const std::string_view file = path.substr(nameStart);
  const std::size_t dot = file.find_last_of('.');
  // A leading dot starts a hidden file's name, not its extension.
  const std::size_t nameEnd = dot == std::string_view::npos || dot == 0 ? file.size() : dot;
  parts.name = std::string(file.substr(0, nameEnd));
  parts.extension = std::string(file.substr(nameEnd));
  return parts;
}

std::vector<DirectoryEntry> listFiles(std::string_view pattern) {
  const std::size_t slash = pattern.find_last_of('/');
  // The folder keeps its closing '/', so it can be put directly before each entry's name.
  std::string folder = slash == std::string_view::npos ? "." : std::string(pattern.substr(0, slash + 1));
  const std::string_view namePattern = slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
  std::vector<DirectoryEntry> found;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!matchesFrom(namePattern, name)) continue;
    struct stat status {};
    // A pattern without a folder stats the bare name, which is taken from the current directory.
    const std::string full = (slash == std::string_view::npos ? std::string() : folder) + std::string(name);
    // This skips "." and "..", any other folder, and entries that vanished between readdir and
    // stat.
    if (::stat(full.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    found.push_back({std::string(name), static_cast<long long>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtime)});
  }
  ::closedir(dir);
  // readdir gives no order. This sort compares bytes, so it is case-sensitive: "B" sorts before
  // "a".
  std::sort(found.begin(), found.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return found;
}

}  // namespace files
