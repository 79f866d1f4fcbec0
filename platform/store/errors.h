// The keyed-file store's error codes and their texts, as callers test and show them.
// Layer: platform/store; plain constants, no I/O.
#pragma once

#include <string_view>

namespace store {

// Every operation leaves one of these in its session's error state (0 on success).
enum Error : int {
  NoError = 0,
  FileNotFound = 2,               // missing file, or the table is not in the file
  AccessDenied = 5,               // the operating system refused the file
  FileLocked = 32,                // another instance or process holds the table (access mode, transaction)
  RecordNotAvailable = 33,        // NEXT/PREVIOUS past either end; no current record for PUT/DELETE
  RecordNotFound = 35,            // GET/REGET found nothing
  FileNotOpen = 37,               // operation on a closed table
  DuplicateKey = 40,              // ADD/PUT would duplicate a unique key; nothing written
  RecordHeld = 43,                // the record is held (HOLD) by another instance or process
  KeysMustBeRebuilt = 46,         // keys missing, damaged or built with another collation
  InvalidRecordDeclaration = 47,  // stored layout differs from the program's declaration
  TransactionFailed = 48,         // LOGOUT/COMMIT could not be done
  FileAlreadyOpen = 52,           // OPEN of an instance that is already open
  NoCreateAttribute = 54,         // CREATE of a table this build may not create
  TransactionActive = 56,         // LOGOUT while a transaction is already active
  RecordChanged = 89,             // PUT after WATCH: another station changed the record
  FileSystemError = 90,           // I/O error: see fileErrorCode()/fileErrorText()
  InvalidFilter = 800,            // a view's filter expression does not compile
};

// The text shown with a code ("File Not Found" for 2 ...); "Unknown Error" for others.
std::string_view errorText(int code);

}  // namespace store
