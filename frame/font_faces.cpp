// FONT:Q and its filling from Qt's font database. Layer: frame; no widgets, no windows.
#include "frame/font_faces.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cstring>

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
    // Face names are Latin-1 in this program; a family whose name Latin-1 cannot spell could never
    // be chosen again by name, so it is not offered.
    bool representable = std::all_of(family.begin(), family.end(), [](QChar c) { return c.unicode() < 256; });
    if (!representable || family.isEmpty()) continue;
    FontFamilyRecord record;
    const QByteArray name = family.left(sizeof record.faceName - 1).toLatin1();
    std::memcpy(record.faceName, name.constData(), static_cast<std::size_t>(name.size()));
    if (EnumFontFaceCallback(record, AddFontFace) != 1) break;
  }
}
