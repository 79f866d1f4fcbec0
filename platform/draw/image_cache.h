// Image files decoded once and kept until the file changes, for painters that show the same
// pictures on every repaint or page. Layer: platform/draw; reads image files, paints nothing.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace draw {

class ImageCache {
 public:
  // The decoded image of file as the file is now (decoded again only when its time or size
  // changed); a null image when it is missing or unreadable.
  const QImage& image(const QString& file);

 private:
  struct Decoded {
    qint64 stamp = -1;   // the file's modification time in ms; -1: no file
    qint64 length = -1;  // bytes
    QImage image;
  };
  QHash<QString, Decoded> images_;
};

}  // namespace draw
