// Files and folders as the programs use them: whether a file is there, removing one, the current
// directory, a path split into its parts, and the files a name pattern lists.
// Layer: platform/files; plain POSIX, no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// True when path names a file (or a link to one); false for a folder or nothing. A relative path
// is taken from the current directory.
bool isFile(std::string_view path);

// Deletes the file; false when it was not there or could not be deleted.
bool removeFile(std::string_view path);

// The current directory as an absolute path; empty when the system cannot tell.
std::string currentDirectory();
// Makes path the current directory; false (and nothing changed) when it is blank or no folder.
bool setCurrentDirectory(std::string_view path);

// A path taken apart: drive (always empty on this system), folder with its closing '/', name, and
// extension with its leading '.'; the four joined give the path again.
struct PathParts {
  std::string drive;
  std::string folder;
  std::string name;
  std::string extension;
};
PathParts splitPath(std::string_view path);

// One file of a listing.
struct DirectoryEntry {
  std::string name;           // without folder
  long long size = 0;         // bytes
  std::int64_t modified = 0;  // seconds since 1970-01-01 UTC
};

// The files in the folder of pattern (the current directory when it names none) whose names match
// its last part: "*" any run of characters, "?" any one, letters compared without regard to case.
// Sorted by name; folders are not listed; an unreadable or missing folder lists nothing.
std::vector<DirectoryEntry> listFiles(std::string_view pattern);

}  // namespace files
