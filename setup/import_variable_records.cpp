// Reading the variable records of a report-structure file. Layer: setup/; the comma-separated
// reading itself is platform/files'.
#include "setup/import_variable_records.h"

namespace setup {

// The nine widths match the record's nine fields in order, so each field is read cut to the width
// of the fixed string it is copied into.
ImportVariableReader::ImportVariableReader() : file_({64, 64, 64, 64, 64, 32, 20, 1, 128}) {}

bool ImportVariableReader::open(const std::string& path) {
  ended_ = false;
  file_.setName(path);
  return file_.open();
}

// ended_ latches once a line ends the records, so later calls return false without reading on into
// the structure that follows.
bool ImportVariableReader::next(ImportVariableRecord& record) {
  if (ended_ || !file_.next()) return false;
  // The ending line has already been read by file_.next() by the time it is rejected here.
  if (file_.line().empty() || file_.line().front() != '"' || store::clip(file_.field(0)).empty()) {
    ended_ = true;
    return false;
  }
  record.APPNAME = file_.field(0);
  record.PROCEDURENAME = file_.field(1);
  record.REPORTNAME = file_.field(2);
  record.DESIGNNAME = file_.field(3);
  record.USERFIELDNAME = file_.field(4);
  record.FIELDNAME = file_.field(5);
  record.FIELDTYPE = file_.field(6);
  record.FIELDJUST = file_.field(7);
  record.FIELDPICTURE = file_.field(8);
  return true;
}

}  // namespace setup
