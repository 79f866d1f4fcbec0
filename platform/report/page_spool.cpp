// The page spool: display lists written one after another into a temporary file, each read back by
// its offset.
// Layer: platform/report; no painting here.
//
// A page in the file (QDataStream, Qt 6.0 format): number (qint32), unit (qint32: 0 thousandths,
// 1 millimetres), width and height (double), item count (quint32), then per item: kind, control
// (qint32), rect (QRectF), text (QString), font name (QString), font size and style (qint32), colour
// and fill (qint32), round, wrap, clip (bool), align (qint32), origin (QPointF), checked (bool),
// image file (QString). The file lives only as long as the spool, so the layout needs no version.
#include "platform/report/page_spool.h"

#include <QDataStream>

namespace report {

namespace {

QDataStream& operator<<(QDataStream& out, const DrawItem& item) {
  out << static_cast<qint32>(item.kind) << static_cast<qint32>(item.control) << item.rect << item.text
      << item.font.name << static_cast<qint32>(item.font.size) << static_cast<qint32>(item.font.style)
      << static_cast<qint32>(item.color) << static_cast<qint32>(item.fill) << item.round << item.wrap
      << item.clip << static_cast<qint32>(item.align) << item.origin << item.checked << item.imageFile;
  return out;
}

QDataStream& operator>>(QDataStream& in, DrawItem& item) {
  qint32 kind = 0, control = 0, size = 0, style = 0, color = 0, fill = 0, align = 0;
  in >> kind >> control >> item.rect >> item.text >> item.font.name >> size >> style >> color >> fill >>
      item.round >> item.wrap >> item.clip >> align >> item.origin >> item.checked >> item.imageFile;
  item.kind = static_cast<ItemKind>(kind);
  item.control = control;
  item.font.size = size;
  item.font.style = style;
  item.color = color;
  item.fill = fill;
  item.align = align;
  return in;
}

}  // namespace

PageSpool::PageSpool(const QString& folder)
    : file_(QDir(folder).filePath(QStringLiteral("pages-XXXXXX.spool"))) {
  if (!file_.open())
    fail(QStringLiteral("Cannot keep the report's pages in %1: %2")
             .arg(QDir::toNativeSeparators(folder), file_.errorString()));
}

void PageSpool::addPage(const Page& page) {
  if (hasFailed()) return;
  if (!file_.seek(file_.size())) {
    fail(QStringLiteral("Cannot keep the report's pages: %1").arg(file_.errorString()));
    return;
  }
  const qint64 start = file_.pos();
  QDataStream out(&file_);
  out.setVersion(QDataStream::Qt_6_0);
  out << static_cast<qint32>(page.number) << static_cast<qint32>(page.unit == Unit::MM ? 1 : 0) << page.width
      << page.height << static_cast<quint32>(page.items.size());
  for (const DrawItem& item : page.items)
    out << item;
  if (out.status() != QDataStream::Ok) {
    fail(QStringLiteral("Cannot keep the report's pages: %1").arg(file_.errorString()));
    return;
  }
  offsets_.push_back(start);
}

bool PageSpool::finish() {
  if (!hasFailed() && !file_.flush())
    fail(QStringLiteral("Cannot keep the report's pages: %1").arg(file_.errorString()));
  return !hasFailed();
}

std::optional<Page> PageSpool::page(int index) {
  if (hasFailed() || index < 0 || index >= pageCount()) return std::nullopt;
  if (!file_.flush() || !file_.seek(offsets_[static_cast<std::size_t>(index)])) {
    fail(QStringLiteral("Cannot read the report's pages back: %1").arg(file_.errorString()));
    return std::nullopt;
  }
  QDataStream in(&file_);
  in.setVersion(QDataStream::Qt_6_0);
  Page page;
  qint32 number = 0, unit = 0;
  quint32 count = 0;
  in >> number >> unit >> page.width >> page.height >> count;
  page.number = number;
  page.unit = unit == 1 ? Unit::MM : Unit::Thous;
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
    in >> page.items.emplace_back();
  if (in.status() != QDataStream::Ok) {
    fail(QStringLiteral("Cannot read the report's pages back: the page file is damaged"));
    return std::nullopt;
  }
  return page;
}

}  // namespace report
