// Failed file operations and their messages. Layer: setup/.
#include "setup/file_problem.h"

#include "platform/base/fixed_string.h"

namespace setup {

FileProblem problemOf(const files::TextLineFile& file) {
  // Copies the file's last error code and text; longLine stays 0, so problemMessage shows the
  // code.
  return {file.errorCode(), file.errorText(), false};
}

FileProblem longLineProblem(std::int32_t line, std::size_t width) {
  FileProblem problem;
  problem.longLine = line;
  problem.text = "Line " + std::to_string(line) + " is longer than " + std::to_string(width) +
                 " characters and would be cut.";
  return problem;
}

std::string problemMessage(std::string_view what, std::string_view name, const FileProblem& problem) {
  const std::string start = std::string(what) + std::string(store::clip(name)) + ".  ";
  if (problem.longLine != 0) return start + problem.text;
  return start + "Error returned: (" + std::to_string(problem.code) + ") - " + problem.text;
}

}  // namespace setup
