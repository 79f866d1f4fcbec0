// FONT:Q and its filling from Qt's font database. Layer: frame; no widgets, no windows.
#include "frame/font_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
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

std::string ListedFontFace(std::string_view faceName) {
  auto listed = [](std::string_view face) {
    FONT_Q_Entry entry;
    std::memcpy(entry.FACE, face.data(), std::min(face.size(), sizeof entry.FACE - 1));
    return FONT_Q.contains(entry);
  };
  if (faceName.empty()) return {};
  if (listed(faceName)) return std::string(faceName);
  const QByteArray printed =
      QFontInfo(QFont(QString::fromLatin1(faceName.data(), static_cast<qsizetype>(faceName.size()))))
          .family()
          .toLatin1();
  const std::string face(printed.constData(), static_cast<std::size_t>(printed.size()));
  return listed(face) ? face : std::string();
}
