// Keeping a window inside an area (the screen's, an MDI area's). Internal header of platform/ui.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace ui {

// Where place's top left corner goes for place to lie within area, moved as little as it must; a
// place larger than the area keeps its top left corner, and with it a window's caption, inside.
inline QPoint keptWithin(const QRect& place, const QRect& area) {
  return {std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())),
          std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height()))};
}

}  // namespace ui
