// Text files read and written one line per record: the translation file, its English reference file,
// the report-structure files, the import log and printed text files. Layer: platform/files; plain
// POSIX file access, no Qt and no knowledge of what the lines mean.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace files {

// One text file seen as a run of fixed-width records, one per line.
//
// Reading: each line becomes a record of exactly recordWidth() bytes, padded with blanks; a longer
// line is cut to the width (the rest of that line is skipped). The line ends at LF; a CR before the
// LF is dropped, so files written on Windows read the same.
// Writing: a record is appended at the end of the file, cut to the width, without its trailing
// blanks, followed by LF.
// Bytes are passed through unchanged (Latin-1 text); nothing is converted.
//
// Sharing: a file opened for reading denies other openers writing (a shared lock); a file opened
// for writing denies other openers everything (an exclusive lock). The locks are advisory and taken
// without waiting: a refused lock fails the open with AccessDenied.
class TextLineFile {
 public:
  enum class OpenMode {
    ReadOnly,   // read the lines; the file may be one the process is not allowed to write
    ReadWrite,  // read the lines and append new ones at the end
  };

  // Error codes, as the program's messages show them ("Error returned: (5) - Access Denied").
  enum ErrorCode : std::int32_t {
    NoError = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    FileNotOpen = 37,
    FileSystemError = 90,
  };

  explicit TextLineFile(std::size_t recordWidth = 255);
  TextLineFile(const TextLineFile&) = delete;
  TextLineFile& operator=(const TextLineFile&) = delete;
  ~TextLineFile();

  std::size_t recordWidth() const { return recordWidth_; }

  // The file's path; relative names are taken from the current directory when the file is opened.
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  // Opens the existing file named name(); false (with errorCode()) when it is missing, a folder or refused.
  // Reading starts at the first line.
  bool open(OpenMode mode = OpenMode::ReadOnly);
  // Creates the file anew, empty (an existing one is emptied), and opens it for reading and writing.
  bool create();
  void close();
  bool isOpen() const { return fd_ >= 0; }

  // Reads the next line into record(); false at the end of the file or on a read error
  // (errorCode() tells which: NoError at the end).
  bool next();
  // The last line read, blank-padded to recordWidth().
  std::string_view record() const { return record_; }

  // Reads the next line as it stands, without its line end and without padding, into line; a
  // line longer than maxLength keeps its first maxLength bytes (the rest of it is skipped). For
  // readers whose lines are not fixed-width records; record() is left as it was.
  bool nextLine(std::string& line, std::size_t maxLength);

  // Appends one line; false (with errorCode()) when the file is not open for writing or the write fails.
  bool append(std::string_view line);
  // Makes what was appended durable on the disk (before a file written anew is renamed over an old
  // one); false (with errorCode()) when the file is not open or the disk refuses.
  bool sync();
  // Closes the file and renames it to newName, replacing a file of that name in one step (both in
  // the same folder); name() becomes newName. False (with errorCode()) when the rename fails: the
  // file then keeps its name and newName is left as it was.
  bool renameTo(const std::string& newName);

  // The error of the last operation: one of ErrorCode, 0 when it succeeded.
  std::int32_t errorCode() const { return errorCode_; }
  // Its text, e.g. "File Not Found"; for FileSystemError the operating system's own text.
  const std::string& errorText() const { return errorText_; }

 private:
  bool openDescriptor(int flags, int lockKind);
  void setError(std::int32_t code, std::string text);
  void setErrorFromErrno(int error);
  bool fillBuffer();

  std::size_t recordWidth_;
  std::string name_;
  int fd_ = -1;
  bool writable_ = false;
  std::string record_;
  std::string buffer_;         // bytes read ahead of the current line
  std::size_t bufferPos_ = 0;  // first unread byte in buffer_
  bool endOfFile_ = false;     // the descriptor has no more bytes
  std::int32_t errorCode_ = NoError;
  std::string errorText_;
};

}  // namespace files
