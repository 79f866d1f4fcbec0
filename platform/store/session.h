// A store session: one logical thread's connection to its database files, its error state and its
// transactions. Layer: platform/store; knows nothing of windows or logical threads itself (the
// caller keeps one Session per logical thread and binds that thread's tables to it).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/errors.h"

namespace store {

class Table;
class Connection;

// Tables bound to a session must be destroyed before it (a logical thread's context destroys its
// values newest first, and a thread's tables are made after its session).
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The result of the last operation of any table bound to this session (ERRORCODE() ...).
  int errorCode() const { return errorCode_; }
  std::string errorText() const;
  // For FileSystemError: the operating system's (or SQLite's, when the OS gave none) code and text.
  int fileErrorCode() const { return fileErrorCode_; }
  std::string fileErrorText() const { return fileErrorText_; }

  // LOGOUT: begins a transaction over the tables (all open, on this session), waiting at most
  // `seconds` for other stations' locks. Fails with FileLocked and changes nothing when the locks
  // do not come in time. All changes until COMMIT or ROLLBACK are committed or rolled back
  // together, also across database files.
  bool logout(double seconds, std::initializer_list<Table*> tables);
  bool logout(double seconds, const std::vector<Table*>& tables);
  bool commit();
  bool rollback();
  bool inTransaction() const;

  // Sets the error state; used by the tables of this session. Inline: every NEXT of a walk clears it.
  void setError(int code) {
    errorCode_ = code;
    if (code != FileSystemError && (fileErrorCode_ != 0 || !fileErrorText_.empty())) clearFileError();
  }
  void setFileError(int osCode, std::string osText);

  Connection& connection();

 private:
  void clearFileError();

  int errorCode_ = 0;
  int fileErrorCode_ = 0;
  std::string fileErrorText_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace store
