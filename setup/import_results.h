// What an import of report-structure files did: the options it ran with and, per file, what was
// added and what failed, so that the import window can mark a file imported only when it was.
// Layer: setup/; plain data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "setup/import_log.h"

namespace setup {

// Called now and then while a file is imported, between two lines or records, so that the window
// importing it can answer meanwhile; empty: no pauses.
using ImportPause = std::function<void()>;

inline void pauseImport(const ImportPause& pause) {
  if (pause) pause();
}

// The import window's choices (its check boxes).
struct ImportOptions {
  bool importVariables = true;  // "Variables": the file's variables become fields of its report type
  bool importLayouts = false;   // "Layouts": the file's structure becomes a design
  // "Variables on bands": where new fields may be placed.
  bool onForms = false;
  bool onHeader = true;
  bool onFooter = true;
  bool onDetail = true;
};

// One record the import could not write.
struct ImportFailure {
  std::string what;  // the record, e.g. "field CUS:Name", "band ?DetailLines", "control 14"
  StoreFailure failure;
};

// The variables of one file.
struct VariablesImportResult {
  bool read = false;            // the file's variable records could be opened
  StoreFailure readFailure;     // when not read: the file's error
  std::int32_t typeNumber = 0;  // the report type the variables were linked to; 0 when none
  bool typeAdded = false;       // the report type was new
  bool designAdded = false;     // the file's design name was added as a design without content
  int records = 0;              // variable records read
  int fieldsAdded = 0;          // new catalogue fields
  int linksAdded = 0;           // fields newly linked to the report type
  std::vector<ImportFailure> failures;
};

// The layout of one file.
struct LayoutImportResult {
  enum class Outcome {
    Imported,        // the design was written (see failures for records that were not)
    NotRead,         // the structure file could not be read
    StructureError,  // the structure's nesting is broken; nothing was written
    TypeMissing,     // the report type does not exist; nothing was written
    LayoutExists,    // the type already has a design of that name; nothing was written
    DesignNotAdded,  // the design record could not be added; no content was written
  };
  Outcome outcome = Outcome::NotRead;
  std::int32_t designNumber = 0;  // the new design's number when added
  int bandsAdded = 0;             // new detail bands of the report type
  int recordsWritten = 0;         // content records added
  int controlsSkipped = 0;        // controls bound to a variable the report type does not offer
  std::vector<ImportFailure> failures;
};

// One file: what was chosen and what came of it.
struct ImportFileResult {
  bool variablesChosen = false;
  VariablesImportResult variables;
  bool layoutChosen = false;  // layouts chosen and the file names a layout
  LayoutImportResult layout;

  // Everything chosen was written without a failure.
  bool isComplete() const {
    const bool variablesDone = !variablesChosen || (variables.read && variables.failures.empty());
    const bool layoutDone =
        !layoutChosen || (layout.outcome == LayoutImportResult::Outcome::Imported && layout.failures.empty());
    return variablesDone && layoutDone;
  }
};

}  // namespace setup
