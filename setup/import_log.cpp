// Writing the import log's lines. Layer: setup/; the file is platform/files' text-line file.
//
// An import run opens with a rule, "Data imported on <date> at <time>" indented by 40 less half its
// length (so centred on 80 columns) and a rule, and ends with "**ENDPAGE**".
// Lines of one imported file, as written here:
//   (empty), (empty)
//   "Application: " APPNAME in capitals ".APP"
//   "Import file: " the file's full path
//   "Procedure:   " PROCEDURENAME
//   "Report:      " REPORTNAME
//   "Design:      " DESIGNNAME, or "No design imported"
//   (empty), "Fields on report:", rule, column heading, rule
//   one row per added field: name 1-20, description 21-50, type 51-60, justification 61-67,
//   picture 68-80
//   rule (written by the variables import after its last record)
// and of one imported layout: "**ENDPAGE**", the header record's error line, (empty), the line
// saying its sizes were converted when its unit is points or dialog units, then the
// error lines of its band and control records, and one line for each control the design does not
// hold ("***  ERROR ***  Control not imported, <why>: <word> on line <n>, USE(<use>)"; "*** WARNING
// ***  " instead when the import leaves it out by rule).
#include "setup/import_log.h"

#include "platform/base/latin1_case.h"

namespace setup {

namespace {

constexpr std::size_t kRuleLength = 80;
constexpr char kEmDash = '\x97';

// Column starts (from 1) and widths of a field row.
struct Column {
  std::size_t start;
  std::size_t width;
};
constexpr Column kNameColumn{1, 20};
constexpr Column kDescriptionColumn{21, 30};
constexpr Column kTypeColumn{51, 10};
constexpr Column kJustificationColumn{61, 7};
constexpr Column kPictureColumn{68, 13};

void putColumn(std::string& row, Column column, std::string_view text) {
  text = store::clip(text);
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  text = text.substr(0, column.width);
  if (row.size() < column.start - 1) row.resize(column.start - 1, ' ');
  row.replace(column.start - 1, text.size(), text);
}

std::string errorLine(std::string_view prefix, const StoreFailure& failure) {
  return "***  ERROR ***  " + std::string(prefix) + std::to_string(failure.code) + ", " + failure.text;
}

}  // namespace

std::string_view JustificationWord(std::string_view letter) {
  const std::string upper = store::upperLatin1(store::clip(letter));
  if (upper.empty()) return "None";
  if (upper == "D") return "Default";
  if (upper == "L") return "Left";
  if (upper == "C") return "Center";
  if (upper == "R") return "Right";
  return "";
}

ImportLog::ImportLog() : file_(kLineWidth) {}

bool ImportLog::open(const std::string& path, bool overwrite) {
  file_.setName(path);
  if (!overwrite && file_.open(files::TextLineFile::OpenMode::ReadWrite)) return true;
  return file_.create();
}

void ImportLog::writeLine(std::string_view line) {
  if (file_.isOpen()) file_.append(line);
}

void ImportLog::WriteImportLogRule() {
  writeLine(std::string(kRuleLength, kEmDash));
}

void ImportLog::WriteImportLogTitle(std::string_view date, std::string_view time) {
  const std::string title = "Data imported on " + std::string(date) + " at " + std::string(time);
  const std::size_t indent = title.size() / 2 < kRuleLength / 2 ? kRuleLength / 2 - title.size() / 2 : 0;
  WriteImportLogRule();
  writeLine(std::string(indent, ' ') + title);
  WriteImportLogRule();
}

void ImportLog::EndImportLogPage() {
  writeLine(kEndPage);
  close();
}

void ImportLog::LogImportFileHeader(const ImportVariableRecord& first, std::string_view filePath) {
  if (!isOpen()) return;
  writeLine("");
  writeLine("");
  writeLine("Application: " + store::upperLatin1(first.APPNAME.clipped()) + ".APP");
  writeLine("Import file: " + std::string(filePath));
  writeLine("Procedure:   " + first.PROCEDURENAME.str());
  writeLine("Report:      " + first.REPORTNAME.str());
  writeLine("Design:      " +
            (first.DESIGNNAME.isBlank() ? std::string("No design imported") : first.DESIGNNAME.str()));
  writeLine("");
  writeLine("Fields on report:");
  WriteImportLogRule();
  std::string heading;
  putColumn(heading, kNameColumn, "Label");
  putColumn(heading, kDescriptionColumn, "Description");
  putColumn(heading, kTypeColumn, "Type");
  putColumn(heading, kJustificationColumn, "Just.");
  putColumn(heading, kPictureColumn, "Picture");
  writeLine(heading);
  WriteImportLogRule();
}

void ImportLog::LogImportedVariable(const ImportVariableRecord& record) {
  if (!isOpen()) return;
  std::string row;
  putColumn(row, kNameColumn, record.FIELDNAME.view());
  putColumn(row, kDescriptionColumn, record.USERFIELDNAME.view());
  putColumn(row, kTypeColumn, record.FIELDTYPE.view());
  putColumn(row, kJustificationColumn, JustificationWord(record.FIELDJUST.view()));
  putColumn(row, kPictureColumn, record.FIELDPICTURE.view());
  writeLine(row);
}

void ImportLog::LogFieldError(const ImportVariableRecord& record, const StoreFailure& failure) {
  writeLine(errorLine("Error adding the field " + record.FIELDNAME.str() + ": ", failure));
}

void ImportLog::LogReportError(const StoreFailure* failure) {
  writeLine(kEndPage);
  if (failure) writeLine(errorLine("Error adding the report structure: ", *failure));
  writeLine("");
}

void ImportLog::LogBandError(const StoreFailure* failure) {
  if (failure) writeLine(errorLine("Error adding the following band structure: ", *failure));
}

void ImportLog::LogControlError(const StoreFailure* failure) {
  if (failure) writeLine(errorLine("Error adding the following control structure: ", *failure));
}

void ImportLog::LogControlNotImported(std::string_view control, std::string_view reason, bool isError) {
  writeLine(std::string(isError ? "***  ERROR ***  " : "*** WARNING ***  ") + "Control not imported, " +
            std::string(reason) + ": " + std::string(control));
}

void ImportLog::LogUnlistedBand(std::int32_t number, std::string_view name, std::string_view band) {
  writeLine("Band not in the detail list imported as detail " + std::to_string(number) + " (" +
            std::string(name) + "): " + std::string(band));
}

void ImportLog::LogLineTurned(std::string_view control) {
  writeLine("*** WARNING ***  Line turned to fall to the right, a design holds no rising diagonal: " +
            std::string(control));
}

void ImportLog::LogUnitConverted(std::string_view unitName) {
  writeLine("Positions and sizes converted from " + std::string(unitName) + " to thousandths of an inch");
}

void ImportLog::LogLayoutError(std::string_view what, const StoreFailure& failure) {
  writeLine(errorLine(what, failure));
}

}  // namespace setup
