// Fuzz target: a text-line file of any bytes, read line by line at several record widths, and read
// as the translation file. The reader must keep to its widths, and the translation list must come
// out sorted with every text found again under its own section and key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "frame/translation_file.h"
#include "fuzz/memory_file.h"
#include "platform/files/text_line_file.h"

namespace {

void readLines(const std::string& path, std::size_t width) {
  files::TextLineFile file(width);
  file.setName(path);
  if (!file.open(files::TextLineFile::OpenMode::ReadOnly)) return;
  while (file.next()) {
    if (file.record().size() != width) __builtin_trap();
  }
  file.close();
  if (!file.open(files::TextLineFile::OpenMode::ReadOnly)) return;
  std::string line;
  while (file.nextLine(line, width / 2)) {
    if (line.size() > width / 2) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("text-file");
  const std::string& path = file.write(data, size);
  for (std::size_t width : {1u, 16u, 255u, 5000u})
    readLines(path, width);

  frame::IniQueue list;
  const std::int32_t count = frame::LoadTranslationFile(path, list);
  if (count != static_cast<std::int32_t>(list.size())) __builtin_trap();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const frame::IniQueueEntry& entry = list[i];
    if (i > 0) {
      const frame::IniQueueEntry& before = list[i - 1];
      // The list is sorted by the padded fields, byte for byte.
      const auto a = std::make_pair(before.LOC_IQSECTION.view(), before.LOC_IQENTRY.view());
      const auto b = std::make_pair(entry.LOC_IQSECTION.view(), entry.LOC_IQENTRY.view());
      if (b < a) __builtin_trap();
      if (b == a) continue;  // the first of equal keys is the one found
    }
    const std::string found = frame::TranslateText(list, "\x01 no text", entry.LOC_IQENTRY.clipped(),
                                                   entry.LOC_IQSECTION.clipped());
    if (found != entry.LOC_IQVALUE.view()) __builtin_trap();
  }
  return 0;
}
