// Reading the translation file's lines into IniQueue entries, and looking texts up in them.
// Layer: frame; the file is only read, through platform/files.
//
// Line format, as the reader sees each line (a record of 255 characters, blank-padded), tested in
// this order on the raw first character:
//   ';' first                 comment, ignored
//   nothing but blanks        ignored
//   '[' first                 section header: the line without trailing blanks, first and last character
//   holds a '='               entry: key = before the first '=', text = after it up to the last non-blank
//   anything else             ignored
// Nothing else is trimmed; sections, keys and texts are cut to 128 characters.
#include "frame/translation_file.h"

#include <algorithm>
#include <tuple>

#include "platform/files/text_line_file.h"

namespace frame {

namespace {

// INI:TEXTLINE, one line of the file.
constexpr std::size_t kLineWidth = 255;

// The padded fields compare byte for byte, so trailing blanks never decide an order.
auto sortKey(const IniQueueEntry& entry) {
  return std::make_tuple(entry.LOC_IQSECTION.view(), entry.LOC_IQENTRY.view());
}

}  // namespace

std::int32_t LoadTranslationFile(std::string_view fileName, IniQueue& list) {
  files::TextLineFile file(kLineWidth);
  file.setName(std::string(fileName));
  // Reading only: the file may belong to someone else or be write-protected and must still be read.
  if (!file.open(files::TextLineFile::OpenMode::ReadOnly)) return 0;

  list.clear();
  store::FixedString<128> section;
  while (file.next()) {  // a read error ends the reading like the end of the file
    const std::string_view line = file.record();
    if (line.front() == ';') continue;
    const std::string_view clipped = store::clip(line);
    if (clipped.empty()) continue;
    if (line.front() == '[') {
      section = clipped.size() >= 2 ? clipped.substr(1, clipped.size() - 2) : std::string_view();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    IniQueueEntry entry;
    entry.LOC_IQSECTION = section;
    entry.LOC_IQENTRY = line.substr(0, equals);
    entry.LOC_IQVALUE = clipped.substr(equals + 1);  // the '=' is not blank, so it lies within clipped
    list.push_back(entry);
  }
  file.close();

  std::stable_sort(list.begin(), list.end(),
                   [](const IniQueueEntry& a, const IniQueueEntry& b) { return sortKey(a) < sortKey(b); });
  return static_cast<std::int32_t>(list.size());
}

std::string TranslateText(const IniQueue& list, std::string_view defaultText, std::string_view key,
                          std::string_view section) {
  IniQueueEntry wanted;
  wanted.LOC_IQSECTION = section;
  wanted.LOC_IQENTRY = key;
  const auto found = std::lower_bound(
      list.begin(), list.end(), wanted,
      [](const IniQueueEntry& a, const IniQueueEntry& b) { return sortKey(a) < sortKey(b); });
  if (found == list.end() || sortKey(*found) != sortKey(wanted)) return std::string(defaultText);
  return std::string(found->LOC_IQVALUE.view());
}

}  // namespace frame
