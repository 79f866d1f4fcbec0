// Clearing what crashes leave beside a database. Internal to platform/store.
//
// A commit across several files (a LOGOUT over both design databases) makes a super-journal,
// "<first file>-mj" and nine characters, listing the journals of the files it writes, and puts
// its name at the end of each of those journals; deleting the super-journal is the moment the
// commit takes effect. A process killed between making the super-journal and naming it in the
// journals leaves a super-journal that no journal names: SQLite never looks at it again. One
// that a journal still names must stay: it tells SQLite to roll that journal back.
//
// Journal tail, as SQLite writes it: 4 bytes, the name (n bytes), n (4 bytes, big-endian), a
// checksum (4 bytes), then the 8 magic bytes D9 D5 05 F9 20 A1 63 D7.
#include "internal/crash_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "internal/schema.h"
#include "internal/station_locks.h"

namespace store::detail {

namespace {

constexpr std::array<unsigned char, 8> JournalMagic = {0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
constexpr std::size_t LongestName = 4096;

bool exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

bool readAt(int fd, void* into, std::size_t size, off_t at) {
  return ::pread(fd, into, size, at) == static_cast<ssize_t>(size);
}

// The super-journal a journal names at its end; empty when it names none.
std::string superJournalNamedIn(const std::string& journal) {
  const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string name;
  const off_t size = ::lseek(fd, 0, SEEK_END);
  unsigned char tail[16];
  if (size >= 16 && readAt(fd, tail, sizeof tail, size - 16) &&
      std::memcmp(tail + 8, JournalMagic.data(), JournalMagic.size()) == 0) {
    const std::size_t length = (std::size_t{tail[0]} << 24) | (std::size_t{tail[1]} << 16) |
                               (std::size_t{tail[2]} << 8) | std::size_t{tail[3]};
    if (length > 0 && length < LongestName && static_cast<off_t>(length) <= size - 16) {
      name.resize(length);
      if (!readAt(fd, name.data(), length, size - 16 - static_cast<off_t>(length))) name.clear();
    }
  }
  ::close(fd);
  return name;
}

// Whether a journal still names the super-journal: the journals it lists, as far as they could
// be read, are asked one by one.
bool isNamedByAJournal(const std::string& superJournal) {
  const int fd = ::open(superJournal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string list;
  char chunk[4096];
  ssize_t n;
  while ((n = ::read(fd, chunk, sizeof chunk)) > 0 && list.size() < 64 * LongestName)
    list.append(chunk, static_cast<std::size_t>(n));
  ::close(fd);
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\0', at);
    const std::string journal = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!journal.empty() && exists(journal) && superJournalNamedIn(journal) == superJournal) return true;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return false;
}

// The super-journals whose commits began with the database at path.
std::vector<std::string> superJournalsOf(const std::string& path) {
  std::vector<std::string> found;
  const std::filesystem::path file(path);
  const std::string folder = file.parent_path().string();
  const std::string prefix = file.filename().string() + "-mj";
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + 9 && name.compare(0, prefix.size(), prefix) == 0)
      found.push_back((file.parent_path() / name).string());
  }
  ::closedir(dir);
  return found;
}

void removeUnnamedSuperJournals(const std::string& path) {
  for (const std::string& superJournal : superJournalsOf(path))
    if (!isNamedByAJournal(superJournal)) ::unlink(superJournal.c_str());
}

}  // namespace

int removeCrashLeftovers(sqlite3* db, const std::vector<std::pair<std::string, std::string>>& files) {
  if (!sqlite3_get_autocommit(db)) return SQLITE_OK;
  // The write lock on every file of the connection, without waiting: no other connection then is
  // inside a write to them, so no commit that began with one of them is under way, and SQLite has
  // rolled back their hot journals (each rollback may leave the last reader of a super-journal).
  sqlite3_busy_timeout(db, 0);
  if (exec(db, "BEGIN IMMEDIATE") != SQLITE_OK) return SQLITE_OK;
  for (const auto& [alias, path] : files) {
    if (sqlite3_db_readonly(db, alias.c_str()) != 0) continue;
    ::unlink((path + "-journal").c_str());  // this connection has written nothing yet
    removeUnnamedSuperJournals(path);
  }
  // Nothing was written, so the locks are given back by a rollback: a COMMIT over several files
  // would want every file to itself and answer busy while another station reads one of them,
  // leaving the connection inside the transaction.
  const int rc = exec(db, "ROLLBACK");
  if (sqlite3_get_autocommit(db)) return SQLITE_OK;
  return rc != SQLITE_OK ? rc : SQLITE_ERROR;
}

int removeDatabaseFiles(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errno;
  ::unlink((path + "-journal").c_str());
  removeUnnamedSuperJournals(path);
  ::unlink(StationLocks::lockFilePath(path).c_str());
  return 0;
}

}  // namespace store::detail
