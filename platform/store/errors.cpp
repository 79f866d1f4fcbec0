// Texts of the keyed-file store's error codes. Layer: platform/store; no I/O.
#include "platform/store/errors.h"

namespace store {

// Turns a store error code into the fixed message text shown for it, by a switch over the store's
// codes. Each returned view points at a string literal, so it stays valid for the whole run and a
// caller may keep it without copying.
std::string_view errorText(int code) {
  switch (code) {
    // NoError gives an empty text rather than a message.
    case NoError:
      return "";
    case FileNotFound:
      return "File Not Found";
    case AccessDenied:
      return "Access Denied";
    case FileLocked:
      return "File Is Already Locked";
    case RecordNotAvailable:
      return "Record Not Available";
    case RecordNotFound:
      return "Record Not Found";
    case FileNotOpen:
      return "File Not Open";
    case DuplicateKey:
      return "Creates Duplicate Key";
    case RecordHeld:
      return "Record Is Already Held";
    case KeysMustBeRebuilt:
      return "Key File Must Be Rebuilt";
    case InvalidRecordDeclaration:
      return "Invalid Record Declaration";
    case TransactionFailed:
      return "Unable To Log Transaction";
    case FileAlreadyOpen:
      return "File Already Open";
    case NoCreateAttribute:
      return "No Create Attribute";
    case TransactionActive:
      return "Transaction Already Active";
    case RecordChanged:
      return "Record Changed By Another Station";
    case FileSystemError:
      return "File System Error";
    case InvalidFilter:
      return "Invalid Filter Expression";
    // Any other value, negative ones included, lands here and gets one generic text, so an
    // unlisted code never fails the call.
    default:
      return "Unknown Error";
  }
}

}  // namespace store
