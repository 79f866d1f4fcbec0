// Views over one table or two joined tables: start, range limits, filter, join, positions.
// Layer: platform/store; reads only through the Table operations, so a view walks the table's
// committed records exactly as NEXT and PREVIOUS do, one index search per batch of rows.
#include "platform/store/view.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/store/record_fields.h"

namespace store {

// Keeps only a pointer to the primary table, so the table must outlive the view.
View::View(Table& primary) : primary_(&primary) {}

// Each call replaces any earlier join. It throws std::invalid_argument when the count of primary
// fields differs from the key's field count or a field name is not found, and keys.at throws when
// the key index is out of range.
void View::join(Table& secondary, const Key& key, std::vector<std::string> primaryFields) {
  Join j;
  j.table = &secondary;
  j.key = key;
  const KeyDeclaration& k = secondary.declaration().keys.at(static_cast<std::size_t>(key.index));
  if (primaryFields.size() != k.fields.size())
    throw std::invalid_argument("join: one primary field per key field");
  for (std::size_t i = 0; i < k.fields.size(); ++i) {
    j.to.push_back(findField(secondary.declaration(), k.fields[i]));
    j.from.push_back(findField(primary_->declaration(), primaryFields[i]));
    if (!j.to.back() || !j.from.back())
      throw std::invalid_argument("join: unknown field " + primaryFields[i]);
  }
  join_ = std::move(j);
}

// A key is accepted only when its declaration pointer is the primary table's own declaration, so a
// key of another table is refused even if its fields match.
void View::setOrder(const Key& key) {
  if (key.table != &primary_->declaration())
    throw std::invalid_argument("view order: not a key of the table");
  order_ = key.index;
}

void View::setStorageOrder() {
  order_ = -1;
}

void View::setRange(std::vector<expr::Value> values) {
  range_ = std::move(values);
}

void View::setFilter(std::string text, const expr::Bindings* names) {
  filterText_ = std::move(text);
  names_ = names;
  filterPending_ = true;
}

// Extra range values beyond the key's fields are dropped: three values on a two-field key give 2.
// Needs order_ >= 0, since it indexes the key list.
std::size_t View::rangeCount() const {
  const KeyDeclaration& k = primary_->declaration().keys[static_cast<std::size_t>(order_)];
  return std::min(range_.size(), k.fields.size());
}

// False in storage order, with no range values, or while a failed filter has switched the limits
// off.
bool View::ranged() const {
  return order_ >= 0 && !range_.empty() && !ignoreLimits_;
}

// The image starts all zero, and only the first rangeCount() key fields are set. It is rebuilt at
// SET, OPEN and RESET, so range values given after SET take effect at OPEN.
void View::prepareRange() {
  if (order_ < 0 || range_.empty()) return;
  // The range's values held as a record, to compare read records with.
  const TableDeclaration& d = primary_->declaration();
  rangeImage_.assign(d.recordSize, 0);
  for (std::size_t i = 0; i < rangeCount(); ++i)
    setFieldValue(*findField(d, d.keys[static_cast<std::size_t>(order_)].fields[i]), rangeImage_.data(),
                  range_[i]);
}

// Every compile clears ignoreLimits_, so a filter that compiles again brings the range back. Text
// that is blank after clip() means no filter.
bool View::compileFilter() {
  filter_.reset();
  filterPending_ = false;
  ignoreLimits_ = false;
  if (clip(filterText_).empty()) return true;
  static const expr::Bindings noNames;
  filter_ = expr::Expression::compile(filterText_, names_ ? *names_ : noNames);
  if (filter_) return true;
  // A filter that does not compile: the view goes on without its filter and range limits.
  ignoreLimits_ = true;
  primary_->session().setError(InvalidFilter);
  return false;
}

// start_ is set before the filter is compiled, which is why the start holds even when this answers
// InvalidFilter.
bool View::set() {
  start_ = Start::FromStart;
  prepareRange();
  if (!compileFilter()) return false;
  primary_->session().setError(NoError);
  return true;
}

// The buffer is copied now, so later changes to the buffer do not move the start.
bool View::setFromBuffer() {
  start_ = Start::AtValues;
  prepareRange();
  const std::size_t size = primary_->declaration().recordSize;
  startImage_.assign(primary_->buffer(), primary_->buffer() + size);
  if (!compileFilter()) return false;
  primary_->session().setError(NoError);
  return true;
}

bool View::open() {
  if (!primary_->isOpen()) {
    primary_->session().setError(FileNotOpen);
    return false;
  }
  open_ = true;
  prepareRange();
  if (filterPending_ && !compileFilter()) return false;
  primary_->session().setError(NoError);
  return true;
}

void View::close() {
  open_ = false;
}

// Gives the first nonzero field comparison in key order. A negative result means the record sorts
// before the range, zero means it lies inside it.
int View::compareToRange(const unsigned char* record) const {
  const TableDeclaration& d = primary_->declaration();
  const KeyDeclaration& k = d.keys[static_cast<std::size_t>(order_)];
  for (std::size_t i = 0; i < rangeCount(); ++i) {
    const FieldDeclaration* f = findField(d, k.fields[i]);
    if (const int c = compareField(*f, record, rangeImage_.data())) return c;
  }
  return 0;
}

// With the range ("A") on a key (type, name), reading forward fills the buffer with type A and
// name at its lowest, so SET lands just before the first A record.
bool View::seatAtRangeEnd(bool forward) {
  // The range's first (or last) record: the range fields' values, every other field at its lowest
  // (or highest), as the buffer for SET(key, key). The caller's buffer is put back afterwards.
  const TableDeclaration& d = primary_->declaration();
  const std::size_t size = d.recordSize;
  std::vector<unsigned char> keep(primary_->buffer(), primary_->buffer() + size);
  primary_->clear(forward ? -1 : 1);
  const KeyDeclaration& k = d.keys[static_cast<std::size_t>(order_)];
  for (std::size_t i = 0; i < rangeCount(); ++i) {
    const FieldDeclaration* f = findField(d, k.fields[i]);
    std::memcpy(primary_->buffer() + f->offset, rangeImage_.data() + f->offset, f->size);
  }
  const bool done = primary_->setFromBuffer(Key{&d, order_});
  std::memcpy(primary_->buffer(), keep.data(), size);
  return done;
}

// An AtValues start ignores the range for seating; read() then moves into it. In storage order
// there is no key to seat at values, and ranged() is false, so it falls to the plain set().
bool View::seat(bool forward) {
  const Key key{&primary_->declaration(), order_};
  if (start_ == Start::AtValues && order_ >= 0) {
    const std::size_t size = primary_->declaration().recordSize;
    std::vector<unsigned char> keep(primary_->buffer(), primary_->buffer() + size);
    std::memcpy(primary_->buffer(), startImage_.data(), size);
    const bool done = primary_->setFromBuffer(key);
    std::memcpy(primary_->buffer(), keep.data(), size);
    return done;
  }
  if (ranged()) return seatAtRangeEnd(forward);
  return order_ >= 0 ? primary_->set(key) : primary_->set();
}

// The secondary's key fields are copied from the primary buffer before GET. Only RecordNotFound is
// turned into a cleared buffer; any other error fails the read.
bool View::readJoined() {
  if (!join_) return true;
  Table& secondary = *join_->table;
  for (std::size_t i = 0; i < join_->to.size(); ++i)
    setFieldValue(*join_->to[i], secondary.buffer(), fieldValue(*join_->from[i], primary_->buffer()));
  if (secondary.get(join_->key)) return true;
  if (secondary.errorCode() != RecordNotFound) return false;
  secondary.clear();
  return true;
}

// saved_ holds the primary buffer followed by the secondary buffer, and fail() puts both back
// before it sets the code.
bool View::read(bool forward) {
  Session& session = primary_->session();
  if (!open_) {
    session.setError(FileNotOpen);
    return false;
  }
  // The buffers as they were, given back when the read finds nothing.
  const std::size_t size = primary_->declaration().recordSize;
  const std::size_t joinedSize = join_ ? join_->table->declaration().recordSize : 0;
  saved_.resize(size + joinedSize);
  std::memcpy(saved_.data(), primary_->buffer(), size);
  if (join_) std::memcpy(saved_.data() + size, join_->table->buffer(), joinedSize);
  auto fail = [&](int code) {
    std::memcpy(primary_->buffer(), saved_.data(), size);
    if (join_) std::memcpy(join_->table->buffer(), saved_.data() + size, joinedSize);
    session.setError(code);
    return false;
  };

  // start_ is cleared only after a successful seat, so a failed seat is tried again on the next
  // read.
  if (start_ != Start::None) {
    if (!seat(forward)) return fail(session.errorCode());
    start_ = Start::None;
  }
  // The move to the range start happens at most once per read. A record still before the range
  // after that ends the read, which prevents an endless loop.
  bool reseated = false;
  while (true) {
    if (!(forward ? primary_->next() : primary_->previous())) return fail(session.errorCode());
    if (ranged()) {
      const int c = compareToRange(primary_->buffer());
      if (c != 0) {
        // Before the range (a position taken outside it): go to its start once; beyond it: the end.
        if ((forward ? c < 0 : c > 0) && !reseated) {
          reseated = true;
          if (!seatAtRangeEnd(forward)) return fail(session.errorCode());
          continue;
        }
        return fail(RecordNotAvailable);
      }
    }
    // The joined record is read before the filter is tested, so the filter can see the secondary's
    // fields. A record the filter passes over keeps the loop going.
    if (!readJoined()) return fail(session.errorCode());
    if (filter_ && !ignoreLimits_ && !filter_->isTrue()) continue;
    session.setError(NoError);
    return true;
  }
}

bool View::next() {
  return read(true);
}

bool View::previous() {
  return read(false);
}

Position View::position() const {
  return order_ >= 0 ? primary_->position(Key{&primary_->declaration(), order_}) : primary_->position();
}

// Clearing start_ lets the table cursor that RESET placed govern the next read, in place of a
// pending SET start.
bool View::reset(const Position& position) {
  prepareRange();
  const bool done = order_ >= 0 ? primary_->reset(Key{&primary_->declaration(), order_}, position)
                                : primary_->reset(position);
  if (done) start_ = Start::None;
  return done;
}

// The range and filter are not checked here, only the joined record is read again.
bool View::reget(const Position& position) {
  const bool done = order_ >= 0 ? primary_->reget(Key{&primary_->declaration(), order_}, position)
                                : primary_->reget(position);
  if (!done) return false;
  if (!readJoined()) return false;
  primary_->session().setError(NoError);
  return true;
}

void View::watch() {
  primary_->watch();
}

}  // namespace store
