// Reading a report-structure file into its parse result: the detail-number list, then the REPORT
// structure line by line with continued lines joined, nesting levels, kind codes and band numbers.
// Layer: setup/; reads the file through platform/files, shows its one message through platform/ui.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "setup/report_structure.h"

namespace setup {

// How one read ended.
struct StructureReadResult {
  bool read = false;           // false: the file could not be opened or read; the parse is empty
  std::int32_t errorCode = 0;  // when not read: the file's error code (platform/files codes)
  std::string errorText;       // and its text
  bool nestingError = false;   // the nesting level did not end at 0 (parse.structureError is set)
};

// Reads the file at path into parse, which is cleared first whatever happens, so nothing of an
// earlier file survives. The file is opened for reading only. A nesting level that does not end
// at 0 shows the message "Error in report structure ..." naming listedName (the file's name as the
// import window lists it); the parse is kept as read.
// eachLine, when given, is called after every line read (to let a window answer during a long read).
StructureReadResult ReadReportStructure(const std::string& path, std::string_view listedName,
                                        const ImportPaperQueue& papers, ParsedReportStructure& parse,
                                        const std::function<void()>& eachLine = {});

// The same read, without the message, from the file at path.
StructureReadResult ReadReportStructureQuietly(const std::string& path, const ImportPaperQueue& papers,
                                               ParsedReportStructure& parse,
                                               const std::function<void()>& eachLine = {});

// The same parse from a file's whole text held in memory (lines end at LF, a CR before it dropped).
void ParseReportStructureText(std::string_view text, const ImportPaperQueue& papers,
                              ParsedReportStructure& parse);

// The text of the nesting-error message for a structure that ends at level, in listedName.
std::string NestingErrorText(std::int32_t level, std::string_view listedName);

}  // namespace setup
