// Reading a window's screenshot: where inside a control's rectangle the pixels show a colour, the
// highlighted row of a list found by the selection colour. Test support only; header-only, Qt.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <vector>

#include "platform/ui/test_runtime.h"

namespace testsupport {

using PixelRect = ui::test::TestRuntime::PixelRect;

// Within 24 on each channel: a style may shade a fill a little from one edge to the other.
inline bool isNear(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
         std::abs(a.blue() - b.blue()) < 24;
}

// The y of each pixel near colour down the column x pixels right of the rectangle's left edge.
inline std::vector<int> pixelsDown(const QImage& shot, const PixelRect& r, int x, const QColor& colour) {
  std::vector<int> found;
  for (int y = r.y; y < r.y + r.height; ++y)
    if (isNear(shot.pixelColor(r.x + x, y), colour)) found.push_back(y);
  return found;
}

// The x of each pixel near colour along the row y pixels below the rectangle's top edge.
inline std::vector<int> pixelsAcross(const QImage& shot, const PixelRect& r, int y, const QColor& colour) {
  std::vector<int> found;
  for (int x = r.x; x < r.x + r.width; ++x)
    if (isNear(shot.pixelColor(x, r.y + y), colour)) found.push_back(x);
  return found;
}

// Every pixel for which matches(colour) holds in the part of the rectangle from x to x + width, as
// (x, y): for an icon drawn smaller than its image, whose colours blend with the background.
template <class Matches>
std::vector<QPoint> pixelsWhere(const QImage& shot, const PixelRect& r, int x, int width, Matches matches) {
  std::vector<QPoint> found;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int at = r.x + x; at < r.x + x + width && at < r.x + r.width; ++at)
      if (matches(shot.pixelColor(at, y))) found.emplace_back(at, y);
  return found;
}

}  // namespace testsupport
