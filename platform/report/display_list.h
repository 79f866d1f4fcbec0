// The laid-out pages of a report: plain data saying what is drawn where, with which font and colour.
// Layer: platform/report; written by the layout, read by tests and the painters; no Qt painting here.
#pragma once

#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>

#include "platform/report/units.h"

namespace report {

enum class ItemKind {
  Text,   // text in rect; single-line text starts at origin (its baseline), wrapped text fills rect
  Line,   // from rect.topLeft() to rect.bottomRight()
  Box,    // rect framed in color (unless -1), filled with fill (unless -1), rounded when round
  Image,  // the image file imageFile scaled into rect
  Check,  // a check box square in rect, ticked when checked
};

// A resolved font: every part set.
struct ItemFont {
  QString name;
  int size = 10;    // points
  int style = 400;  // weight + 1000h italic + 2000h underline
  bool operator==(const ItemFont&) const = default;
};

struct DrawItem {
  ItemKind kind = ItemKind::Text;
  int control = 0;  // the control it comes from
  QRectF rect;      // page coordinates in the page's unit
  QString text;
  ItemFont font;
  int color = 0;  // 0BBGGRRh of the text or the line; -1 none
  int fill = -1;  // 0BBGGRRh background; -1 none
  bool round = false;
  bool wrap = false;  // text: word-wrapped in rect
  bool clip = false;  // text: wider than rect, cut at its edges
  int align = 0;      // text: 0 left, 1 centre, 2 right (within rect)
  QPointF origin;     // single-line text: start of the baseline
  bool checked = false;
  QString imageFile;
  bool operator==(const DrawItem&) const = default;
};

struct Page {
  int number = 0;
  Unit unit = Unit::Thous;
  double width = 0, height = 0;  // page size in unit
  std::vector<DrawItem> items;   // in painting order
  bool operator==(const Page&) const = default;
};

}  // namespace report
