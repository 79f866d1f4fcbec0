// The look of pictures on disabled controls (images the user clicks, picture radios): greyed like
// disabled text rather than Qt's generated disabled icons, which leave black a dark grey.
// Layer: platform/ui.
#include "internal/disabled_picture.h"

#include <QPixmap>

namespace ui {

QImage disabledPicture(const QImage& picture, const QPalette& palette) {
  const QColor text = palette.color(QPalette::Disabled, QPalette::WindowText);
  QImage greyed = picture.convertToFormat(QImage::Format_ARGB32);
  auto towards = [](int from, int shade) { return from + (255 - from) * shade / 255; };
  for (int y = 0; y < greyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(greyed.scanLine(y));
    for (int x = 0; x < greyed.width(); ++x) {
      const int shade = qGray(line[x]);
      line[x] = qRgba(towards(text.red(), shade), towards(text.green(), shade), towards(text.blue(), shade),
                      qAlpha(line[x]));
    }
  }
  return greyed;
}

QIcon iconWithDisabledLook(const QString& file, const QPalette& palette) {
  const QImage picture(file);
  if (picture.isNull()) return QIcon(file);
  QIcon icon(QPixmap::fromImage(picture));
  icon.addPixmap(QPixmap::fromImage(disabledPicture(picture, palette)), QIcon::Disabled);
  return icon;
}

}  // namespace ui
