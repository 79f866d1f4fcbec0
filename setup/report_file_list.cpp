// Listing an application's report-structure files. Layer: setup/; directory and file reading
// through platform/files.
#include "setup/report_file_list.h"

#include "platform/files/file_system.h"
#include "platform/files/text_line_file.h"
#include "setup/import_variable_records.h"
#include "setup/structure_attributes.h"

namespace setup {

namespace {

// A statement line is read up to this length; the two prefixes and their values are far shorter.
constexpr std::size_t kMaxLineLength = 4096;
constexpr std::size_t kNamedLength = 5;  // characters of the application's name that name its files

void readNames(const std::string& path, ReportFileEntry& entry) {
  ImportVariableReader variables;
  ImportVariableRecord first;
  if (variables.open(path) && variables.next(first)) entry.LOC_LQREPORTNAME = first.REPORTNAME.str();
  variables.close();

  files::TextLineFile file;
  file.setName(path);
  if (!file.open()) return;
  std::string line;
  auto valueOf = [&line] { return std::string(TrimBlanks(std::string_view(line).substr(11))); };
  while (file.nextLine(line, kMaxLineLength)) {
    if (line.rfind("ReportType:", 0) == 0) {
      entry.LOC_LQREPORTNAME = valueOf();
    } else if (line.rfind("LayoutName:", 0) == 0) {
      entry.LOC_LQLAYOUTNAME = valueOf();
      entry.LOC_LQFOUND = 1;
      entry.LOC_LQICONID = ReportFileStatus::LayoutPresent;
      break;
    }
  }
}

}  // namespace

std::string ReportFileFolder(std::string_view applicationName) {
  const files::PathParts parts = files::splitPath(applicationName);
  return parts.drive + parts.folder;
}

ReportFileQueue ListReportFiles(std::string_view applicationName) {
  const std::string folder = ReportFileFolder(applicationName);
  const std::string name = files::splitPath(applicationName).name;
  ReportFileQueue queue;
  for (const files::DirectoryEntry& found :
       files::listFiles(folder + name.substr(0, kNamedLength) + "*.RDF")) {
    ReportFileEntry entry;
    entry.LOC_LQFILENAME = found.name;
    readNames(folder + found.name, entry);
    queue.push_back(std::move(entry));
  }
  return queue;
}

}  // namespace setup
