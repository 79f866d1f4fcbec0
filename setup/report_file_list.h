// The report-structure files a host application exported beside its project file, as the import
// window lists them: per file its name, report type, layout name and import status.
// Layer: setup/; reads the files through platform/files, shows nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// Status of a listed file, shown as its row's icon.
struct ReportFileStatus {
  enum : std::int16_t {
    NoLayout = 1,        // the file names no layout
    LayoutPresent = 2,   // it names one ("LayoutName:")
    Imported = 3,        // imported in this window
    StructureError = 4,  // its import failed (its structure's nesting is broken, or a part failed)
  };
};

// One entry of ReportFileQueue.
struct ReportFileEntry {
  std::uint8_t LOC_LQFOUND = 0;  // 0 no "LayoutName:" line, 1 one, 2 imported in this window
  std::int16_t LOC_LQICONID = ReportFileStatus::NoLayout;  // ReportFileStatus
  std::string LOC_LQFILENAME;                              // file name without folder
  std::string LOC_LQREPORTNAME;                            // report type name
  std::string LOC_LQLAYOUTNAME;                            // layout name
};
using ReportFileQueue = std::vector<ReportFileEntry>;

// The folder of the application's project file (drive and folder), where its files lie.
std::string ReportFileFolder(std::string_view applicationName);

// ListReportFiles: the files in the application's folder whose names start with the first five
// characters of its name and end in ".RDF" (letter case aside), sorted by name. Each gets the report
// name of its first variable record, replaced by a "ReportType:" line's value, and the value of
// its first "LayoutName:" line (which ends the reading); values are the rest of the line after the
// prefix, blanks around cut.
ReportFileQueue ListReportFiles(std::string_view applicationName);

}  // namespace setup
