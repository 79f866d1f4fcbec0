// Writing a read report structure as a new design of its report type: the type's detail bands, its
// number of details, the design record and the design's content records in the stored-design
// format. Layer: setup/; reaches the design tables through frame/, the record layout through
// designer/layout_record.h, and shows its two messages through platform/ui.
//
// The tables R_Types, R_BonTypes, R_Design, R_Content, R_Fields and R_FonT must be open on the
// calling logical thread (the import window opens them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "setup/import_log.h"
#include "setup/import_results.h"
#include "setup/report_structure.h"

namespace setup {

// Imports parse as a new design named parse.LOC_REPORTNAME of the report type parse.LOC_REPORTTYPE.
// A missing type or an existing design of that name shows its message and writes nothing. Records
// that cannot be written are logged and listed in the result, and the import goes on.
// pause is called between two records written.
LayoutImportResult ImportLayout(const ParsedReportStructure& parse, ImportLog& log,
                                const ImportPause& pause = {});

// A detail band of an imported design: one the detail list names, or a band of the structure the
// list cannot name (no "?" USE, or the report's first detail band left out of the list).
struct ImportedDetailBand {
  std::int32_t number = 0;                     // detail number; its band position is 3 + number
  std::uint8_t readBand = 0;                   // the band number the reader gave its lines
  bool listed = false;                         // the detail list gives its number
  std::string name;                            // its USE without the "?", else its label, else "Detail n"
  const ReportStructureEntry* line = nullptr;  // its band line; none when no line carries it
};

// The detail bands of parse in detail-number order, each number once. A listed band keeps its
// number. A band the list does not name is numbered for report type typeNumber: the type's band of
// its name when neither the list nor another band holds that number, else the lowest number that
// neither the list, another band nor a band of the type holds, under its name ("Detail n" when it
// has none) made one that no band of the type has yet.
std::vector<ImportedDetailBand> DetailBandsForType(const ParsedReportStructure& parse,
                                                   std::int32_t typeNumber);

// Writes the content records of design designNumber from parse: the header record of each REPORT
// line, the page form, page header and page footer bands, the detail bands (as numbered for the
// type) in detail-number order, one record each, then the controls in line order, each bound to
// its report type's field when it names a variable.
void WriteLayoutContent(const ParsedReportStructure& parse, const std::vector<ImportedDetailBand>& details,
                        std::int32_t designNumber, std::int32_t typeNumber, ImportLog& log,
                        LayoutImportResult& result, const ImportPause& pause = {});

}  // namespace setup
