// Importing the variables of a report-structure file: its report type (found or added), its
// design name (when layouts are not imported), and each variable as a catalogue field linked to
// the type; and the import of one file as a whole. Layer: setup/; tables through frame/, the file
// through platform/files.
//
// The tables R_Types, R_Design, R_Fields and R_FonT (and for layouts R_BonTypes and R_Content) must
// be open on the calling logical thread (the import window opens them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "setup/import_log.h"
#include "setup/import_results.h"
#include "setup/import_variable_records.h"
#include "setup/report_structure.h"

namespace setup {

// The file being imported, as the import window lists it.
struct ImportFileEntry {
  std::string path;        // the file's full path
  std::string listedName;  // its name in the list, without folder
  std::string layoutName;  // its "LayoutName:" value; blank when the file has none
};

// Imports one file: its variables when chosen, then its layout when chosen and the file names one
// (reading its structure into parse first; a structure that cannot be read or whose nesting is
// broken writes no layout).
// pause is called between two lines or records throughout.
ImportFileResult ImportReportFile(const ImportFileEntry& file, const ImportOptions& options,
                                  const ImportPaperQueue& papers, ParsedReportStructure& parse,
                                  ImportLog& log, const ImportPause& pause = {});

// The variables of the file at path, linked to the report type its first record names.
VariablesImportResult ImportVariables(const std::string& path, const ImportOptions& options, ImportLog& log,
                                      const ImportPause& pause = {});

// The report type named by record (found by name, or added with the next free number): its number,
// or nothing when it has no name or cannot be added (failures in result).
std::optional<std::int32_t> ImportReportTypeName(const ImportVariableRecord& record,
                                                 VariablesImportResult& result);

// Adds record's design name to the type as a design without content, unless the type has one of
// that name; a new design becomes the type's standard design.
void ImportDesignName(const ImportVariableRecord& record, std::int32_t typeNumber,
                      VariablesImportResult& result);

// One variable: an existing field of that name with the same description (first 32 characters,
// any case), or one already linked to the type, is reused and linked when it is not; otherwise a
// new field is added and linked and logged.
void ImportVariable(const ImportVariableRecord& record, std::int32_t typeNumber, const ImportOptions& options,
                    ImportLog& log, VariablesImportResult& result);

// R_F:FIELDTYPE of a variable type: "IMAGE" 1, "FIELD" 2, "CHECKBOX" 4, "TEXT" 8 (any case, blanks
// around ignored), anything else 0.
std::uint8_t FieldTypeOf(std::string_view variableType);

}  // namespace setup
