// The variable records at the head of a report-structure file (the IMP record: one variable the
// host's report prints per line), read as comma-separated records. Layer: setup/; reads the file
// through platform/files, nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/fixed_string.h"
#include "platform/files/comma_separated_file.h"

namespace setup {

// IMP: one variable record, its nine fields each cut to its width.
struct ImportVariableRecord {
  store::FixedString<64> APPNAME;        // the host application's name
  store::FixedString<64> PROCEDURENAME;  // the report procedure's name
  store::FixedString<64> REPORTNAME;     // the report type's name
  store::FixedString<64> DESIGNNAME;     // the design's (layout's) name; blank for none
  store::FixedString<64> USERFIELDNAME;  // the variable's description shown to the user
  store::FixedString<32> FIELDNAME;      // the variable's name
  store::FixedString<20> FIELDTYPE;      // "IMAGE", "FIELD", "CHECKBOX" or "TEXT" (any case)
  store::FixedString<1> FIELDJUST;       // "L", "C", "R", "D" or blank
  store::FixedString<128> FIELDPICTURE;  // display picture
};

// Reads a file's variable records in order. They end at the end of the file, at a record whose
// APPNAME is blank, or at the first line that does not begin with a double quote (the structure
// that follows them), whether or not a blank record stands before it.
class ImportVariableReader {
 public:
  ImportVariableReader();

  // Opens the file for reading only; false (with errorCode()) when it cannot be opened.
  bool open(const std::string& path);
  void close() { file_.close(); }

  // The next variable record into record; false when the records have ended (errorCode() 0) or a
  // read failed (errorCode() the file's code).
  bool next(ImportVariableRecord& record);

  std::int32_t errorCode() const { return file_.errorCode(); }
  const std::string& errorText() const { return file_.errorText(); }

 private:
  files::CommaSeparatedFile file_;
  bool ended_ = false;
};

}  // namespace setup
