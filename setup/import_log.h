// The import log: a text file of lines written while report structures are imported, one block per
// imported file (its variables as fields) and per imported layout (its records that failed).
// Layer: setup/; writes through platform/files' text-line file, shows nothing.
//
// The import window opens the log for a run of imports and closes it at the end; the imports write
// their lines through the Log... operations below, which write nothing while the log is not open
// (the user did not ask for it). Failures to write the log are not reported.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/text_line_file.h"
#include "setup/import_variable_records.h"

namespace setup {

// A store failure, as the log and the import results report it.
struct StoreFailure {
  std::int32_t code = 0;  // the store's error code
  std::string text;       // its text
};

class ImportLog {
 public:
  // Lines hold up to this many characters (LOG:TEXTLINE).
  static constexpr std::size_t kLineWidth = 256;
  // The line after which the printed log starts a new page.
  static constexpr std::string_view kEndPage = "**ENDPAGE**";

  ImportLog();

  // Opens the log at path for writing at its end: an existing log is appended to, unless overwrite
  // is set; a missing one is created. False when it can neither be opened nor created.
  bool open(const std::string& path, bool overwrite);
  void close() { file_.close(); }
  bool isOpen() const { return file_.isOpen(); }

  // One line as it stands (cut to the line width).
  void writeLine(std::string_view line);

  // A rule: 80 em dashes (97h).
  void WriteImportLogRule();
  // The block that opens an import run: a rule, "Data imported on " date " at " time centred on 80
  // columns, a rule.
  void WriteImportLogTitle(std::string_view date, std::string_view time);
  // The end of an import run: "**ENDPAGE**", then the log is closed.
  void EndImportLogPage();
  // The block that opens a file's variables: application, file, procedure, report, design, then the
  // heading of the field table. filePath is the file's full path.
  void LogImportFileHeader(const ImportVariableRecord& first, std::string_view filePath);
  // One row of the field table for a field the import added.
  void LogImportedVariable(const ImportVariableRecord& record);
  // A field the import could not add.
  void LogFieldError(const ImportVariableRecord& record, const StoreFailure& failure);

  // After the header record of an imported layout: a page break, the error line when the record
  // could not be added (failure not null), and an empty line.
  void LogReportError(const StoreFailure* failure);
  // After a band or control record: the error line when it could not be added.
  void LogBandError(const StoreFailure* failure);
  void LogControlError(const StoreFailure* failure);
  // A control of the structure that the design does not hold, and why: an error when the design
  // lacks it against the structure's intent (its band is unknown), a warning when the import leaves
  // it out by rule (its variable is not offered by the report type).
  void LogControlNotImported(std::string_view control, std::string_view reason, bool isError);
  // A band of the structure that the detail list does not number (no "?" USE, or its first detail
  // band left out), imported as detail number under name: "Band not in the detail list imported as
  // detail <number> (<name>): <band>".
  void LogUnlistedBand(std::int32_t number, std::string_view name, std::string_view band);
  // A diagonal line the design holds turned, since a design's line falls to the right: "*** WARNING
  // ***  Line turned to fall to the right, a design holds no rising diagonal: " and the control.
  void LogLineTurned(std::string_view control);
  // After the header record of a layout whose structure is in another unit than a design holds:
  // "Positions and sizes converted from <unit> to thousandths of an inch".
  void LogUnitConverted(std::string_view unitName);
  // A layout that could not be imported at all: its design record not added, or its structure not read.
  void LogLayoutError(std::string_view what, const StoreFailure& failure);

 private:
  files::TextLineFile file_;
};

// The justification word of a variable's log row: blank "None", "D" "Default", "L" "Left",
// "C" "Center", "R" "Right" (any case); blank for any other letter.
std::string_view JustificationWord(std::string_view letter);

}  // namespace setup
