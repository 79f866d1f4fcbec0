// FONT:Q and its filling from Qt's font database. Layer: frame; no widgets, no windows.
#include "frame/font_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include "platform/text/windows1252.h"

frame::SortedQueue<FONT_Q_Entry> FONT_Q;

void AddFontFace(std::int32_t /*length*/, const char* faceName) {
  FONT_Q_Entry entry;
  // The name sits in a 32-byte field: look no further for its terminator than that field holds.
  const std::size_t n = strnlen(faceName, sizeof entry.FACE - 1);
  std::memcpy(entry.FACE, faceName, n);
  FONT_Q.add(entry);  // a name already listed is not added twice
}

int EnumFontFaceCallback(const FontFamilyRecord& font, FontFaceProcedure context) {
  context(32, font.faceName);
  return 1;
}

void FillFontFaceList() {
  FONT_Q.free();
  for (const QString& family : QFontDatabase::families()) {
    // Face names are Windows-1252 in this program; a family whose name the code page cannot spell
    // could never be chosen again by name, so it is not offered.
    FontFamilyRecord record;
    const std::string name = text::toWindows1252(QStringView(family).left(sizeof record.faceName - 1));
    if (family.isEmpty() ||
        text::fromWindows1252(name) != QStringView(family).left(sizeof record.faceName - 1))
      continue;
    std::memcpy(record.faceName, name.data(), name.size());
    if (EnumFontFaceCallback(record, AddFontFace) != 1) break;
  }
}

std::string ListedFontFace(std::string_view faceName) {
  auto listed = [](std::string_view face) {
    FONT_Q_Entry entry;
    std::memcpy(entry.FACE, face.data(), std::min(face.size(), sizeof entry.FACE - 1));
    return FONT_Q.contains(entry);
  };
  if (faceName.empty()) return {};
  if (listed(faceName)) return std::string(faceName);
  const std::string face = text::toWindows1252(QFontInfo(QFont(text::fromWindows1252(faceName))).family());
  return listed(face) ? face : std::string();
}
