// Fuzz target: the report-structure reader on any bytes. The bytes are parsed as a structure file
// (detail list, joined lines, attributes, nesting) and read as its variable records; whatever they
// hold must give a result without a crash, a hang or undefined behaviour.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "setup/font_color_equates.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variable_records.h"
#include "setup/report_structure_reader.h"

namespace {

// A file in memory that the variable reader opens by name, rewritten for every input.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("report-structure", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
  const std::string& write(const std::uint8_t* data, std::size_t size) {
    ::ftruncate(fd_, 0);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t wrote = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    return path_;
  }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const setup::ImportPaperQueue papers = [] {
    setup::BindFontAndColorEquates();
    setup::ImportPaperQueue queue;
    setup::FillPaperSizes(queue);
    return queue;
  }();
  static MemoryFile file;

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
