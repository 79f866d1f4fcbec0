// Views: the records of one table, or of a table joined to a second one, read in the order of a
// key (or in storage order), limited to a range of the key and filtered by an expression, with
// positions that find a record again. Layer: platform/store; built on the Table operations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/expr/expression.h"
#include "platform/store/table.h"

namespace store {

// Usage, as a list reads one page:
//   View view(R_Types); view.setOrder(R_T_TYPENAMEKEY); view.setFilter(text, &names);
//   view.set(); view.open();            // or view.reset(position) on an open view
//   while (view.next()) { ... }         // RecordNotAvailable at the end
// Every operation sets the primary table's session error (0 on success) and answers whether it
// succeeded. The view reads into the tables' own record buffers; it never writes a record.
class View {
 public:
  explicit View(Table& primary);
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // JOIN: after each primary record the secondary is read by GET on key, its key fields taken
  // from the primary fields named (in the key's order). A primary record without its secondary
  // is still given, with the secondary's buffer cleared.
  void join(Table& secondary, const Key& key, std::vector<std::string> primaryFields);

  // The order: a key of the primary table, or its storage order. Takes effect at the next SET.
  void setOrder(const Key& key);
  void setStorageOrder();
  // Range limits: the view gives only records whose first key fields of the order hold these
  // values, in the key's order; empty for none (and always none in storage order).
  void setRange(std::vector<expr::Value> values);
  // The filter: records for which the expression is false are passed over. Empty for none. The
  // names must outlive the view's use of the filter (they are compiled at SET and OPEN).
  void setFilter(std::string text, const expr::Bindings* names);

  // SET from the start of the order (within the range): NEXT gives the first record, PREVIOUS the
  // last. Fails with InvalidFilter when the filter does not compile; the start is kept all the same.
  bool set();
  // SET at the primary buffer's key values: NEXT gives the first record at or after them,
  // PREVIOUS the last at or before them. InvalidFilter as set().
  bool setFromBuffer();

  // OPEN: reading starts where the last SET or RESET put it (the start of the order when none).
  // A filter given since the last SET is compiled here: when it does not compile, the view opens
  // all the same, without its filter and range limits, and answers false with InvalidFilter (a
  // filter that failed at SET is not reported again). FileNotOpen when the primary table is closed.
  bool open();
  void close();
  bool isOpen() const { return open_; }
  // The filter and range limits are being ignored because the filter did not compile.
  bool isUnfiltered() const { return ignoreLimits_; }

  // NEXT and PREVIOUS through the view: RecordNotAvailable past either end of the range (the
  // buffers then hold what they held before the call); other errors as the table gives them.
  bool next();
  bool previous();

  // POSITION: of the record last read (blank when none), in the view's order.
  Position position() const;
  // RESET: the next NEXT or PREVIOUS gives the record at the position first (or, when it has
  // gone, the one that followed it in the order). Also on a closed view, for the next OPEN.
  bool reset(const Position& position);
  // REGET: reads the record at the position again, with its joined record. RecordNotFound when it
  // has gone.
  bool reget(const Position& position);
  // WATCH: a PUT of the primary record read next (by NEXT, PREVIOUS or REGET) fails with
  // RecordChanged when another station changed it meanwhile.
  void watch();

 private:
  enum class Start { None, FromStart, AtValues };

  bool read(bool forward);
  bool seat(bool forward);
  bool seatAtRangeEnd(bool forward);
  int compareToRange(const unsigned char* record) const;
  bool readJoined();
  bool compileFilter();
  bool ranged() const;
  std::size_t rangeCount() const;
  void prepareRange();

  Table* primary_;
  struct Join {
    Table* table = nullptr;
    Key key{};
    std::vector<const FieldDeclaration*> from;  // primary fields, in the key's order
    std::vector<const FieldDeclaration*> to;    // the key's fields in the secondary
  };
  std::optional<Join> join_;

  int order_ = -1;  // key index of the primary, -1 storage order
  std::vector<expr::Value> range_;
  std::string filterText_;
  const expr::Bindings* names_ = nullptr;
  std::optional<expr::Expression> filter_;
  bool filterPending_ = true;  // given since the last compile
  bool ignoreLimits_ = false;

  bool open_ = false;
  Start start_ = Start::FromStart;         // where the next read starts; None: the table's cursor
  std::vector<unsigned char> startImage_;  // AtValues: the buffer at SET
  std::vector<unsigned char> rangeImage_;  // the range fields' values at SET
  std::vector<unsigned char> saved_;       // buffers kept while a read may fail
};

}  // namespace store
