// Image files decoded once and kept until the file changes. Layer: platform/draw.
#include "platform/draw/image_cache.h"

#include <QDateTime>
#include <QFileInfo>

namespace draw {

const QImage& ImageCache::image(const QString& file) {
  Decoded& kept = images_[file];
  const QFileInfo info(file);
  const bool present = !file.isEmpty() && info.isFile();
  const qint64 stamp = present ? info.lastModified().toMSecsSinceEpoch() : -1;
  const qint64 length = present ? info.size() : -1;
  if (stamp != kept.stamp || length != kept.length) {
    kept.stamp = stamp;
    kept.length = length;
    kept.image = present ? QImage(file) : QImage();
  }
  return kept.image;
}

}  // namespace draw
