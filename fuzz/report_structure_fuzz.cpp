// Fuzz target: the report-structure reader on any bytes. The bytes are parsed as a structure file
// (detail list, joined lines, attributes, nesting) and read as its variable records; whatever they
// hold must give a result without a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/memory_file.h"
#include "setup/font_color_equates.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variable_records.h"
#include "setup/report_structure_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const setup::ImportPaperQueue papers = [] {
    setup::BindFontAndColorEquates();
    setup::ImportPaperQueue queue;
    setup::FillPaperSizes(queue);
    return queue;
  }();
  static MemoryFile file("report-structure");

  setup::ParsedReportStructure parse;
  setup::ParseReportStructureText(std::string_view(reinterpret_cast<const char*>(data), size), papers, parse);
  // What the import relies on: line numbers run from 1, and the level is the last line's.
  for (std::size_t i = 0; i < parse.ReportStructureQueue.size(); ++i) {
    if (parse.ReportStructureQueue[i].LOC_RQLINENR != static_cast<std::int32_t>(i + 1)) __builtin_trap();
  }
  if (!parse.ReportStructureQueue.empty() &&
      parse.ReportStructureQueue.back().LOC_RQNESTLEVEL != parse.nestingLevel)
    __builtin_trap();

  setup::ImportVariableReader reader;
  if (reader.open(file.write(data, size))) {
    setup::ImportVariableRecord record;
    while (reader.next(record)) {
    }
  }
  return 0;
}
