// The page spool: display lists written one after another into a temporary file, each read back by
// its offset.
// Layer: platform/report; no painting here.
//
// A page in the file, in the machine's own byte order (the file lives only as long as the spool, in
// the process that wrote it, so the layout needs neither a version nor a fixed byte order): number
// and unit (qint32; unit 0 thousandths, 1 millimetres), width and height (double), item count
// (qint32), then per item: kind and control (qint32), rect (four doubles: x, y, width, height), text
// and font name (strings), font size and style, colour and fill (qint32), round, wrap and clip (one
// byte each), align (qint32), origin (two doubles: x, y), checked (one byte), image file (string).
// A string is its length in UTF-16 units (qint32) and those units. A page is written with one write
// and read back with one read: a preview paints many pages a second from here.
#include "platform/report/page_spool.h"

#include <cstring>
#include <type_traits>

namespace report {

namespace {

// Appends a page's fields to its bytes.
class PageWriter {
 public:
  explicit PageWriter(QByteArray& bytes) : bytes_(bytes) {}
  template <typename T>
  void put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void put(const QString& text) {
    put(static_cast<qint32>(text.size()));
    bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(char16_t)));
  }
  void put(QPointF p) { put(p.x()), put(p.y()); }
  void put(const QRectF& r) { put(r.x()), put(r.y()), put(r.width()), put(r.height()); }

 private:
  QByteArray& bytes_;
};

// Takes a page's fields from its bytes, in the order PageWriter put them. Bytes that run out or a
// length that cannot be leave the reader failed and give zeros and empty strings from then on.
class PageReader {
 public:
  explicit PageReader(QByteArrayView bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool isComplete() const { return ok_ && at_ == end_; }
  bool ok() const { return ok_; }

  template <typename T>
  T take() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    if (!has(sizeof value)) return value;
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  bool takeFlag() { return take<quint8>() != 0; }
  QPointF takePoint() {
    const double x = take<double>();
    return {x, take<double>()};
  }
  QRectF takeRect() {
    const double x = take<double>(), y = take<double>(), w = take<double>();
    return {x, y, w, take<double>()};
  }
  // A string; one the same as `same` shares its characters.
  QString takeString(const QString& same = QString()) {
    const qint32 length = take<qint32>();
    const std::size_t bytes = length > 0 ? std::size_t(length) * sizeof(char16_t) : 0;
    if (length < 0 || !has(bytes)) {
      ok_ = false;
      return {};
    }
    const char* from = at_;
    at_ += bytes;
    if (same.size() == length && std::memcmp(same.constData(), from, bytes) == 0) return same;
    QString text(length, Qt::Uninitialized);
    std::memcpy(text.data(), from, bytes);
    return text;
  }

 private:
  bool has(std::size_t bytes) {
    ok_ = ok_ && std::size_t(end_ - at_) >= bytes;
    return ok_;
  }

  const char* at_;
  const char* end_;
  bool ok_ = true;
};

void write(PageWriter& out, const DrawItem& item) {
  out.put(static_cast<qint32>(item.kind));
  out.put(static_cast<qint32>(item.control));
  out.put(item.rect);
  out.put(item.text);
  out.put(item.font.name);
  for (int number : {item.font.size, item.font.style, item.color, item.fill})
    out.put(static_cast<qint32>(number));
  for (bool flag : {item.round, item.wrap, item.clip})
    out.put(static_cast<quint8>(flag));
  out.put(static_cast<qint32>(item.align));
  out.put(item.origin);
  out.put(static_cast<quint8>(item.checked));
  out.put(item.imageFile);
}

// The font name and image file read last, which the next items mostly repeat: each repeat shares
// their characters.
struct RepeatedNames {
  QString fontName, imageFile;
};

void read(PageReader& in, DrawItem& item, RepeatedNames& last) {
  item.kind = static_cast<ItemKind>(in.take<qint32>());
  item.control = in.take<qint32>();
  item.rect = in.takeRect();
  item.text = in.takeString();
  item.font.name = in.takeString(last.fontName);
  item.font.size = in.take<qint32>();
  item.font.style = in.take<qint32>();
  item.color = in.take<qint32>();
  item.fill = in.take<qint32>();
  item.round = in.takeFlag();
  item.wrap = in.takeFlag();
  item.clip = in.takeFlag();
  item.align = in.take<qint32>();
  item.origin = in.takePoint();
  item.checked = in.takeFlag();
  item.imageFile = in.takeString(last.imageFile);
  if (!item.font.name.isEmpty()) last.fontName = item.font.name;
  if (!item.imageFile.isEmpty()) last.imageFile = item.imageFile;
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
  QByteArray bytes;
  PageWriter out(bytes);
  out.put(static_cast<qint32>(page.number));
  out.put(static_cast<qint32>(page.unit == Unit::MM ? 1 : 0));
  out.put(page.width);
  out.put(page.height);
  out.put(static_cast<qint32>(page.items.size()));
  for (const DrawItem& item : page.items)
    write(out, item);
  if (!file_.seek(end_) || file_.write(bytes) != bytes.size()) {
    fail(QStringLiteral("Cannot keep the report's pages: %1").arg(file_.errorString()));
    return;
  }
  offsets_.push_back(end_);
  end_ += bytes.size();
}

bool PageSpool::finish() {
  if (!hasFailed() && !file_.flush())
    fail(QStringLiteral("Cannot keep the report's pages: %1").arg(file_.errorString()));
  return !hasFailed();
}

std::optional<Page> PageSpool::page(int index) {
  if (hasFailed() || index < 0 || index >= pageCount()) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  const qint64 start = offsets_[at];
  const qint64 size = (at + 1 < offsets_.size() ? offsets_[at + 1] : end_) - start;
  if (!file_.flush() || !file_.seek(start)) {
    fail(QStringLiteral("Cannot read the report's pages back: %1").arg(file_.errorString()));
    return std::nullopt;
  }
  const QByteArray bytes = file_.read(size);
  PageReader in(bytes);
  Page page;
  page.number = in.take<qint32>();
  page.unit = in.take<qint32>() == 1 ? Unit::MM : Unit::Thous;
  page.width = in.take<double>();
  page.height = in.take<double>();
  const qint32 count = in.take<qint32>();
  // Each item takes more than 64 bytes: a count beyond that is a damaged file, not a reason to
  // reserve memory for it.
  if (count > 0 && count <= bytes.size() / 64) page.items.reserve(std::size_t(count));
  RepeatedNames last;
  for (qint32 i = 0; i < count && in.ok(); ++i)
    read(in, page.items.emplace_back(), last);
  if (bytes.size() != size || count < 0 || !in.isComplete()) {
    fail(QStringLiteral("Cannot read the report's pages back: the page file is damaged"));
    return std::nullopt;
  }
  return page;
}

}  // namespace report
