// Failed file operations and their messages. Layer: setup/.
#include "setup/file_problem.h"

#include "platform/base/fixed_string.h"

namespace setup {

FileProblem problemOf(const files::TextLineFile& file) {
  return {file.errorCode(), file.errorText(), false};
}

std::string problemMessage(std::string_view what, std::string_view name, const FileProblem& problem) {
  return std::string(what) + std::string(store::clip(name)) + ".  Error returned: (" +
         std::to_string(problem.code) + ") - " + problem.text;
}

}  // namespace setup
