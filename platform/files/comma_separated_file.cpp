// Comma-separated records over the text-line file's line reading: splitting a line into quoted and
// unquoted fields cut to their widths. Layer: platform/files; no Qt, nothing that interprets fields.
#include "platform/files/comma_separated_file.h"

namespace files {

CommaSeparatedFile::CommaSeparatedFile(std::vector<std::size_t> fieldWidths)
    : widths_(std::move(fieldWidths)), fields_(widths_.size()) {}

bool CommaSeparatedFile::open() {
  line_.clear();
  for (std::string& field : fields_)
    field.clear();
  return lines_.open(TextLineFile::OpenMode::ReadOnly);
}

bool CommaSeparatedFile::next() {
  if (!lines_.nextLine(line_, kMaxLineLength)) return false;
  splitLine();
  return true;
}

void CommaSeparatedFile::splitLine() {
  const std::string_view line = line_;
  std::size_t at = 0;
  for (std::size_t index = 0; index < fields_.size(); ++index) {
    std::string& field = fields_[index];
    field.clear();
    if (at > line.size()) continue;  // the line ended before this field
    const std::size_t width = widths_[index];
    auto keep = [&](std::string_view text) {
      if (field.size() < width) field.append(text.substr(0, width - field.size()));
    };

    std::size_t start = at;
    while (start < line.size() && line[start] == ' ')
      ++start;
    if (start < line.size() && line[start] == '"') {
      // Quoted text: up to the closing quote, "" standing for one quote.
      std::size_t pos = start + 1;
      while (pos < line.size()) {
        const std::size_t quote = line.find('"', pos);
        if (quote == std::string_view::npos) {
          keep(line.substr(pos));
          pos = line.size();
          break;
        }
        keep(line.substr(pos, quote - pos));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
          keep("\"");
          pos = quote + 2;
          continue;
        }
        pos = quote + 1;
        break;
      }
      at = pos;
    }
    // The unquoted field, or what follows the closing quote, up to the next comma.
    const std::size_t comma = line.find(',', at);
    const std::size_t stop = comma == std::string_view::npos ? line.size() : comma;
    if (stop > at) keep(line.substr(at, stop - at));
    at = stop + 1;  // past the comma; past the end when the line has no more fields
  }
}

}  // namespace files
