// What the fuzz targets share about files: a scratch folder in memory, whole-file reads and writes,
// and a sound file damaged by an input's edits. Fuzz support only; POSIX.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzzing {

// Makes a folder of its own, in memory when the system has one (every input writes files, and
// syncing a disk each time would leave little time for fuzzing); it is removed when the process ends.
inline std::string MakeScratchFolder() {
  const std::filesystem::path memory = "/dev/shm";
  const bool inMemory = std::filesystem::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0;
  static std::string folder =
      ((inMemory ? memory : std::filesystem::temp_directory_path()) / "tolmerin-fuzz-XXXXXX").string();
  if (!::mkdtemp(folder.data())) std::abort();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The sound file's bytes with the input's edits. Each edit is a 4-byte offset (taken modulo the
// file's size), a length byte and that many bytes; when the input's first byte is odd, the file is
// also cut at the offset its next two bytes give.
inline std::string Damaged(const std::string& image, const std::uint8_t* data, std::size_t size) {
  std::string file = image;
  if (file.empty()) return file;
  auto read32 = [](const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
  };
  std::size_t cut = file.size();
  if (size >= 3 && (data[0] & 1) != 0) cut = (std::size_t{data[1]} | std::size_t{data[2]} << 8) % file.size();
  std::size_t at = size >= 3 ? 3 : size;
  while (at + 5 <= size) {
    const std::size_t offset = read32(data + at) % file.size();
    const std::size_t length = data[at + 4];
    at += 5;
    for (std::size_t i = 0; i < length && at < size && offset + i < file.size(); ++i, ++at)
      file[offset + i] = static_cast<char>(data[at]);
  }
  file.resize(cut);
  return file;
}

// Writes a database file anew with the given bytes, without the journal or lock file an earlier
// input may have left beside it.
inline void WriteDatabaseFile(const std::string& path, const std::string& bytes) {
  std::error_code ignored;
  for (const char* leftover : {"-journal", "-locks"})
    std::filesystem::remove(path + leftover, ignored);
  WriteWholeFile(path, bytes);
}

}  // namespace fuzzing
