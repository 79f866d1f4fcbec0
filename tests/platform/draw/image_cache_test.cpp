// Image files are decoded once, again only when the file changes, and a missing file is no image.
#include "platform/draw/image_cache.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// The function-local statics build one QGuiApplication on the first call and hand it back on every
// later call. argc and argv are static because Qt requires them to stay valid for the
// application's lifetime.
QGuiApplication& application() {
  static int argc = 1;
  static char name[] = "draw-tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

TEST(ImageCache, DecodesAFileOnceAndAgainOnlyWhenItChanges) {
  application();
  QTemporaryDir dir;
  const QString file = dir.filePath("logo.png");
  draw::ImageCache cache;
  EXPECT_TRUE(cache.image(file).isNull()) << "not there yet";
  EXPECT_TRUE(cache.image({}).isNull());

  QImage(30, 20, QImage::Format_RGB32).save(file);
  const QImage& first = cache.image(file);
  ASSERT_EQ(first.size(), QSize(30, 20));
  // cacheKey identifies the decoded pixel data, so an equal key on the next call shows the cache
  // returned its earlier decode and did not read the file again.
  const qint64 decoded = first.cacheKey();
  EXPECT_EQ(cache.image(file).cacheKey(), decoded) << "a repaint reuses the decoded image";

  // The rewritten file has a different size, so the size alone shows whether the cache noticed the
  // change.
  QImage wider(64, 10, QImage::Format_RGB32);
  wider.fill(Qt::blue);
  wider.save(file);
  EXPECT_EQ(cache.image(file).size(), QSize(64, 10)) << "the file as it is now";

  QFile::remove(file);
  EXPECT_TRUE(cache.image(file).isNull());
}

}  // namespace
