// Scratch folders and files for tests that touch the file system: a unique folder per test, whole-file
// reads and writes, and a file the process truly cannot write. Test support only; header-only, POSIX.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolmerin-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      setImmutable(entry.path(), false);
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }

  // Sets or clears the file system's immutable flag; false where the file system or the process
  // does not allow it.
  static bool setImmutable(const std::filesystem::path& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done && ((flags & FS_IMMUTABLE_FL) != 0) != on) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

 private:
  std::filesystem::path path_;
};

inline void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the file read-only: no write permission, and, for a process that permissions do not stop
// (root), the immutable flag as well. Returns whether opening it for writing now fails.
inline bool makeReadOnly(const std::string& path) {
  ::chmod(path.c_str(), 0444);
  if (::access(path.c_str(), W_OK) == 0) ScratchDir::setImmutable(path, true);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  return true;
}

// Makes a folder read-only: no write permission, and, for a process that permissions do not stop
// (root), the immutable flag as well. Returns whether making a file in it now fails.
inline bool makeFolderReadOnly(const std::string& path) {
  ::chmod(path.c_str(), 0555);
  if (::access(path.c_str(), W_OK) == 0) ScratchDir::setImmutable(path, true);
  const std::string probe = path + "/.probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

// Undoes makeFolderReadOnly, so that the folder can be removed.
inline void makeFolderWritable(const std::string& path) {
  ScratchDir::setImmutable(path, false);
  ::chmod(path.c_str(), 0755);
}

}  // namespace testsupport
