// The installed faces that stand in for the fonts designs and windows name. Layer: platform/draw.
#include "platform/draw/font_substitutions.h"

#include <QFont>

namespace draw {

void installFontSubstitutions() {
  // The function-local static runs the lambda only on the first call, and C++ makes that first
  // initialization thread-safe; the bool exists only to hold that guarantee, and later calls find
  // it set and do nothing.
  static const bool done = [] {
    // Each family listed here gets Liberation Sans as its substitute in Qt's font matching, so
    // these names resolve to one face.
    const char* const sans[] = {"Arial",     "MS Sans Serif", "Microsoft Sans Serif",
                                "Helvetica", "Tahoma",        "Verdana"};
    for (const char* face : sans)
      QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
    const char* const mono[] = {"Courier New", "Courier"};
    for (const char* face : mono)
      QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Mono"));
    const char* const serif[] = {"Times New Roman", "MS Serif", "Times"};
    for (const char* face : serif)
      QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Serif"));
    return true;
  }();
  (void)done;
}

}  // namespace draw
