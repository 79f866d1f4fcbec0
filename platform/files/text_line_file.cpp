// Line-per-record text files over POSIX descriptors, with advisory locks standing in for share modes.
// Layer: platform/files; no Qt here, and nothing that interprets the lines.
#include "platform/files/text_line_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace files {

namespace {

// The most bytes fillBuffer asks read() for at a time.
constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

// The record starts as all blanks, so record() before any next() is a full-width blank record.
TextLineFile::TextLineFile(std::size_t recordWidth) : recordWidth_(recordWidth), record_(recordWidth, ' ') {}

TextLineFile::~TextLineFile() {
  close();
}

bool TextLineFile::open(OpenMode mode) {
  // A shared lock lets readers coexist while a writer's exclusive lock is refused. O_APPEND makes
  // every write land at the end, whatever has been read.
  if (mode == OpenMode::ReadOnly) return openDescriptor(O_RDONLY, LOCK_SH);
  return openDescriptor(O_RDWR | O_APPEND, LOCK_EX);
}

bool TextLineFile::create() {
  // Lock before emptying, so a file another opener holds is refused rather than cut.
  if (!openDescriptor(O_RDWR | O_APPEND | O_CREAT, LOCK_EX)) return false;
  // errno is saved before close(), which may change it; close() also releases the lock just taken.
  if (::ftruncate(fd_, 0) != 0) {
    const int error = errno;
    close();
    setErrorFromErrno(error);
    return false;
  }
  return true;
}

bool TextLineFile::openDescriptor(int flags, int lockKind) {
  // Closing first releases any descriptor and lock from an earlier open of this object.
  close();
  // O_CLOEXEC keeps the descriptor out of programs this process starts; 0666 applies only with
  // O_CREAT and is narrowed by the umask.
  const int fd = ::open(name_.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    setErrorFromErrno(errno);
    return false;
  }
  // A folder opens for reading on this system but holds no lines: refuse it as the open of a
  // file, so that a caller keeps what it had rather than reading an empty file.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    setError(AccessDenied, "Access Denied");
    return false;
  }
  // LOCK_NB turns a held lock into an immediate EWOULDBLOCK, reported as AccessDenied instead of
  // waiting.
  if (::flock(fd, lockKind | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
      setError(AccessDenied, "Access Denied");
    else
      setErrorFromErrno(error);
    return false;
  }
  fd_ = fd;
  writable_ = (flags & O_ACCMODE) != O_RDONLY;
  // Read state is reset so reading starts at the first line, and a reopen keeps nothing from the
  // last file.
  buffer_.clear();
  bufferPos_ = 0;
  endOfFile_ = false;
  record_.assign(recordWidth_, ' ');
  setError(NoError, "");
  return true;
}

void TextLineFile::close() {
  if (fd_ >= 0) ::close(fd_);  // also releases the lock
  fd_ = -1;
  writable_ = false;
  buffer_.clear();
  bufferPos_ = 0;
}

// Drops the bytes already consumed, keeps the unread tail of a partial line, and adds up to
// kReadChunk bytes after it. A read of 0 bytes marks the end of the file. A failed read shrinks
// the buffer back to the kept tail.
bool TextLineFile::fillBuffer() {
  buffer_.erase(0, bufferPos_);
  bufferPos_ = 0;
  const std::size_t kept = buffer_.size();
  buffer_.resize(kept + kReadChunk);
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.data() + kept, kReadChunk);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    const int error = errno;
    buffer_.resize(kept);
    setErrorFromErrno(error);
    return false;
  }
  buffer_.resize(kept + static_cast<std::size_t>(got));
  if (got == 0) endOfFile_ = true;
  return true;
}

bool TextLineFile::next() {
  std::string line;
  if (!nextLine(line, recordWidth_)) return false;
  record_ = std::move(line);
  record_.resize(recordWidth_, ' ');
  return true;
}

bool TextLineFile::nextLine(std::string& line, std::size_t maxLength) {
  if (fd_ < 0) {
    setError(FileNotOpen, "File Not Open");
    return false;
  }
  setError(NoError, "");
  // Keeps at most one byte beyond maxLength: enough to see a CR before the LF; the rest of an
  // over-long line is skipped.
  line.clear();
  // This tells an empty last line ("\n") from the end of the file. A final line without LF is
  // still returned.
  bool readAny = false;
  for (;;) {
    if (bufferPos_ == buffer_.size()) {
      if (endOfFile_ || !fillBuffer()) break;
      continue;
    }
    readAny = true;
    const std::size_t newline = buffer_.find('\n', bufferPos_);
    const std::size_t stop = newline == std::string::npos ? buffer_.size() : newline;
    // For example, with maxLength 255 and 250 bytes kept, room is 6. Once 256 bytes are kept room
    // is 0, and the rest of the line is passed over until its LF.
    const std::size_t room = maxLength + 1 - std::min(line.size(), maxLength + 1);
    line.append(buffer_, bufferPos_, std::min(stop - bufferPos_, room));
    if (newline != std::string::npos) {
      bufferPos_ = newline + 1;
      break;
    }
    bufferPos_ = buffer_.size();
  }
  // After a read error the partial line is dropped; at the end of the file with nothing read,
  // false comes with NoError.
  if (errorCode_ != NoError || !readAny) return false;
  // The one extra byte kept lets a 255-byte line followed by CR lose its CR here, before the cut
  // to maxLength.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLength) line.resize(maxLength);
  return true;
}

bool TextLineFile::append(std::string_view line) {
  if (fd_ < 0 || !writable_) {
    setError(fd_ < 0 ? FileNotOpen : AccessDenied, fd_ < 0 ? "File Not Open" : "Access Denied");
    return false;
  }
  // The line is cut first and its blanks stripped after, so "AB   " is written as "AB\n" and an
  // all-blank line as just "\n".
  if (line.size() > recordWidth_) line = line.substr(0, recordWidth_);
  while (!line.empty() && line.back() == ' ')
    line.remove_suffix(1);
  std::string bytes(line);
  bytes += '\n';
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  // write() may write only part of the bytes, so the loop carries on from where it stopped; an
  // EINTR is retried.
  while (left > 0) {
    const ssize_t wrote = ::write(fd_, data, left);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      setErrorFromErrno(errno);
      return false;
    }
    data += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  setError(NoError, "");
  return true;
}

bool TextLineFile::sync() {
  if (fd_ < 0) {
    setError(FileNotOpen, "File Not Open");
    return false;
  }
  if (::fsync(fd_) != 0) {
    setErrorFromErrno(errno);
    return false;
  }
  setError(NoError, "");
  return true;
}

bool TextLineFile::renameTo(const std::string& newName) {
  // Closing first releases the lock; the file stays closed even when the rename then fails.
  close();
  if (::rename(name_.c_str(), newName.c_str()) != 0) {
    setErrorFromErrno(errno);
    return false;
  }
  name_ = newName;
  setError(NoError, "");
  return true;
}

void TextLineFile::setError(std::int32_t code, std::string text) {
  errorCode_ = code;
  errorText_ = std::move(text);
}

// ENOENT, ENOTDIR and the refusals map to the fixed codes; any other errno keeps the system's own
// text under FileSystemError.
void TextLineFile::setErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      setError(FileNotFound, "File Not Found");
      break;
    case ENOTDIR:
      setError(PathNotFound, "Path Not Found");
      break;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      setError(AccessDenied, "Access Denied");
      break;
    default:
      setError(FileSystemError, std::strerror(error));
      break;
  }
}

}  // namespace files
