// The browse list's page queue: its set-up, the row transfer, and the reads that fill a page
// (RestartView, ReadRows, LoadPage, FindRow). Layer: frame; reads through a store view only.
#include "frame/browse_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "frame/warnings.h"
#include "platform/store/record_fields.h"
#include "platform/ui/events.h"

namespace frame {

namespace {

// An empty name means no field is wanted and gives null; a name the table does not declare throws
// invalid_argument with the table's label and the name, so a wrong set-up fails while the list is
// being built rather than at its first read.
const store::FieldDeclaration* resolve(const store::Table& table, const std::string& name) {
  if (name.empty()) return nullptr;
  const store::FieldDeclaration* field = store::findField(table.declaration(), name);
  if (!field)
    throw std::invalid_argument("browse list: " + table.declaration().label + " has no field " + name);
  return field;
}

// Two positions are the same row when their view() values compare equal; this is how the boundary
// row is skipped and the highlighted row is found again on a new page.
bool samePosition(const store::Position& a, const store::Position& b) {
  return a.view() == b.view();
}

}  // namespace

// The names of the table, and of the joined table when there is one, are bound into names_ so that
// filters can use them; each browse field is resolved once here.
BrowseList::BrowseList(BrowseSetup setup, ProcedureRequest& request, BrowseListHost& host)
    : setup_(std::move(setup)), request_(request), host_(host), view_(*setup_.table) {
  store::bindFields(names_, *setup_.table);
  if (setup_.join) {
    view_.join(*setup_.join->table, setup_.join->key, setup_.join->primaryFields);
    store::bindFields(names_, *setup_.join->table);
  }
  for (const BrowseField& f : setup_.fields)
    fields_.push_back({f.table, resolve(*f.table, f.name)});
  // A set-up without orders gets one default order, so orders_ is never empty and active() always
  // has an element to return.
  if (setup_.orders.empty()) setup_.orders.push_back({});
  orders_.resize(setup_.orders.size());
  for (std::size_t i = 0; i < orders_.size(); ++i) {
    Order& o = orders_[i];
    o.spec = setup_.orders[i];
    o.thumbField = resolve(*setup_.table, o.spec.thumbField);
    o.locatorField = resolve(*setup_.table, o.spec.locatorField);
    if (o.spec.range) {
      o.link = resolve(*setup_.table, o.spec.range->linkField);
      // The range value lives on the heap, so the number bound by name below keeps its address
      // even if the Order holding it moves.
      o.rangeValue = std::make_unique<std::int32_t>(0);
      // The range value is known to the filters as BRW9::Sort1:Reset:R_T:TypeNumber.
      names_.bindNumber(
          setup_.prefix + "::Sort" + std::to_string(i + 1) + ":Reset:" + o.spec.range->parentName,
          *o.rangeValue);
    }
  }
}

// sortOrder_ is clamped to 1..count: 0, before any order is picked, gives the first order, and 5
// with three orders gives the third.
BrowseList::Order& BrowseList::active() {
  return orders_[static_cast<std::size_t>(std::clamp(sortOrder_, 1, static_cast<int>(orders_.size())) - 1)];
}

const BrowseList::Order& BrowseList::active() const {
  return orders_[static_cast<std::size_t>(std::clamp(sortOrder_, 1, static_cast<int>(orders_.size())) - 1)];
}

const std::array<std::string, 100>& BrowseList::steps() const {
  return active().steps;
}

// Each field's raw bytes are copied from its own table's buffer, and each column's icon callback
// is run (0 without one); the view position is kept so the row's record can be reached again.
void BrowseList::RecordToRow(BrowseRow& row) {
  row.fields.resize(fields_.size());
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const ResolvedField& f = fields_[i];
    row.fields[i].assign(reinterpret_cast<const char*>(f.table->buffer() + f.field->offset), f.field->size);
  }
  row.icons.resize(setup_.columns.size());
  for (std::size_t i = 0; i < setup_.columns.size(); ++i)
    row.icons[i] = setup_.columns[i].icon ? setup_.columns[i].icon() : 0;
  row.position = view_.position();
}

// Only as many fields as both the list and the row hold are copied, so buffer fields beyond a
// short row keep their bytes.
void BrowseList::RowToRecord(const BrowseRow& row) {
  for (std::size_t i = 0; i < fields_.size() && i < row.fields.size(); ++i) {
    const ResolvedField& f = fields_[i];
    std::memcpy(f.table->buffer() + f.field->offset, row.fields[i].data(), f.field->size);
  }
}

// The row stores each field's bytes alone, so a copy of the declaration with offset 0 reads them;
// a column or field index out of range throws from at().
expr::Value BrowseList::cell(const BrowseRow& row, int column) const {
  const int index = setup_.columns.at(static_cast<std::size_t>(column)).field;
  store::FieldDeclaration field = *fields_.at(static_cast<std::size_t>(index)).field;
  field.offset = 0;  // the row holds the field's bytes alone
  return store::fieldValue(field, reinterpret_cast<const unsigned char*>(row.fields.at(index).data()));
}

// A column outside the row's icons gives icon 0.
int BrowseList::icon(const BrowseRow& row, int column) const {
  return column >= 0 && static_cast<std::size_t>(column) < row.icons.size() ? row.icons[column] : 0;
}

// The order uses its key, or storage order when it has none; a range limits the view to the one
// current range value; the filter is always set, reading names through names_.
void BrowseList::configureView(const Order& order) {
  if (order.spec.key)
    view_.setOrder(*order.spec.key);
  else
    view_.setStorageOrder();
  if (order.spec.range)
    view_.setRange({expr::Value(*order.rangeValue)});
  else
    view_.setRange({});
  view_.setFilter(order.spec.filter, &names_);
}

void BrowseList::putRangeIntoLinkField() {
  const Order& o = active();
  if (o.spec.range)
    store::setFieldValue(*o.link, setup_.table->buffer(), expr::Value(o.spec.range->parentValue()));
}

// The parent's range value goes into the buffer's link field before the view is configured; a
// failed set or open each show warning 36.
void BrowseList::RestartView() {
  view_.close();
  const Order& o = active();
  if (o.spec.range) putRangeIntoLinkField();
  configureView(o);
  if (!view_.set()) WarnPlain(36);
  // A filter that does not compile leaves the view open without its filter and range limits.
  if (!view_.open()) WarnPlain(36);
}

void BrowseList::EmptyPage() {
  rows_.clear();
}

// Up to rows records that pass recordTest are read in the given direction; on reaching the end,
// rowsToRead_ keeps the shortfall. With add false the view only moves. Any read error other than
// RecordNotAvailable shows warning 35 and closes the window.
void BrowseList::ReadRows(int rows, bool forward, bool add) {
  rowsToRead_ = rows;
  readForward_ = forward;
  std::optional<store::Position> skip;
  if (!rows_.empty()) {
    // Go on from the page's boundary row; the view gives that row again first.
    const BrowseRow& boundary = forward ? rows_.back() : rows_.front();
    view_.reset(boundary.position);
    skip = boundary.position;
  }
  // The page holds at least one row even when the host reports no items; a full page drops a row
  // from the far end, so it slides.
  const std::size_t pageSize = static_cast<std::size_t>(std::max(1, host_.itemCount()));
  bool first = true;
  while (rowsToRead_ > 0) {
    if (!(forward ? view_.next() : view_.previous())) {
      if (setup_.table->errorCode() == store::RecordNotAvailable) break;
      WarnWithText(35, setup_.label);
      closing_ = true;
      host_.closeWindow();
      return;
    }
    // Only the first record read can be the boundary row the view hands back again.
    const bool skipThis = first && skip && samePosition(view_.position(), *skip);
    first = false;
    if (skipThis) continue;
    if (setup_.recordTest && !setup_.recordTest()) continue;
    if (add) {
      if (rows_.size() >= pageSize) {
        if (forward)
          rows_.pop_front();
        else
          rows_.pop_back();
      }
      BrowseRow row;
      RecordToRow(row);
      if (forward)
        rows_.push_back(std::move(row));
      else
        rows_.push_front(std::move(row));
    }
    --rowsToRead_;
  }
}

// OnPosition starts at the view's current record and highlights it; with rows on the page, reading
// starts again from the first row and keeps the highlighted row's position; an empty page starts
// the view afresh with no highlight. OnBottom reads backwards.
void BrowseList::LoadPage(LoadMode mode) {
  host_.setWaitCursor(true);
  if (mode == LoadMode::OnPosition) {
    highlightedPosition_ = view_.position();
    view_.reset(highlightedPosition_);
  } else if (!rows_.empty()) {
    const int row = std::clamp(currentRow_, 1, static_cast<int>(rows_.size()));
    highlightedPosition_ = rows_[static_cast<std::size_t>(row - 1)].position;
    view_.reset(rows_.front().position);
  } else {
    highlightedPosition_.clear();
    RestartView();
  }
  const bool forward = mode != LoadMode::OnBottom;
  EmptyPage();
  ReadRows(std::max(1, host_.itemCount()), forward);
  // For example, a page of 10 with only 4 records left after the highlight leaves rowsToRead_ at
  // 6, and those 6 are read backwards from the page's front row.
  if (!closing_ && !highlightedPosition_.isBlank() && rowsToRead_ > 0) {
    // The end of the key came first: fill the page from the other side.
    if (rows_.empty()) RestartView();
    ReadRows(rowsToRead_, !forward);
  }
  if (closing_) {
    // A read failed and the window closes: the rows read before it stay, highlighted on one of them.
    currentRow_ = rows_.empty() ? 0 : std::clamp(currentRow_, 1, static_cast<int>(rows_.size()));
    if (currentRow_ > 0) RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
    host_.setWaitCursor(false);
    return;
  }
  if (!rows_.empty()) {
    const int count = static_cast<int>(rows_.size());
    // A highlighted record no longer on the page leaves the last row highlighted.
    if (!highlightedPosition_.isBlank()) {
      currentRow_ = count;
      for (int i = 0; i < count; ++i)
        if (samePosition(rows_[static_cast<std::size_t>(i)].position, highlightedPosition_)) {
          currentRow_ = i + 1;
          break;
        }
    } else {
      currentRow_ = mode == LoadMode::OnBottom ? count : 1;
    }
    RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
    host_.enableChangeAndDelete(true);
  } else {
    // With no rows, the buffer is cleared, currentRow_ is 0, and Change and Delete are disabled.
    setup_.table->clear();
    currentRow_ = 0;
    host_.enableChangeAndDelete(false);
  }
  show();
  host_.setWaitCursor(false);
}

// The view is set at the buffer's record, or at the first key at least the buffer's. One record is
// read without being kept: none found means the key's end was hit, so the page loads from the
// bottom; otherwise it loads at that record, highlighted.
void BrowseList::FindRow(FindMode mode) {
  view_.close();
  const Order& o = active();
  configureView(o);
  bool started = false;
  if (mode != FindMode::OnValue) {
    // On edit (and on position): the record in the buffer, as the form left it current.
    const store::Position here = o.spec.key ? setup_.table->position(*o.spec.key) : setup_.table->position();
    started = !here.isBlank() && view_.reset(here);
  }
  if (!started) {
    // On value, and on edit when the table has no current record: the first record whose key is
    // at least the buffer's.
    if (o.spec.range) putRangeIntoLinkField();
    if (!view_.setFromBuffer()) WarnPlain(36);
  }
  if (!view_.open()) WarnPlain(36);
  EmptyPage();
  ReadRows(1, true, false);
  if (closing_) return;
  LoadPage(rowsToRead_ > 0 ? LoadMode::OnBottom : LoadMode::OnPosition);
  PostNewSelection();
}

void BrowseList::show() {
  host_.showPage(rows_, currentRow_);
}

void BrowseList::PostNewSelection() {
  // Only the first call posts; nothing here clears selectionPosted_.
  if (selectionPosted_) return;
  selectionPosted_ = true;
  host_.postToList(ui::Event::NewSelection);
}

// The main record comes first and the joined record after it; restoreBuffers splits them at the
// main record's size, so it needs a vector from this same list.
std::vector<unsigned char> BrowseList::saveBuffers() const {
  const std::size_t a = setup_.table->declaration().recordSize;
  const std::size_t b = setup_.join ? setup_.join->table->declaration().recordSize : 0;
  std::vector<unsigned char> saved(a + b);
  std::memcpy(saved.data(), setup_.table->buffer(), a);
  if (b) std::memcpy(saved.data() + a, setup_.join->table->buffer(), b);
  return saved;
}

void BrowseList::restoreBuffers(const std::vector<unsigned char>& saved) {
  const std::size_t a = setup_.table->declaration().recordSize;
  std::memcpy(setup_.table->buffer(), saved.data(), a);
  if (setup_.join) std::memcpy(setup_.join->table->buffer(), saved.data() + a, saved.size() - a);
}

}  // namespace frame
