// The use-count protocol as a scope: a window procedure names the tables it works on in one line,
//   TablesInUse tables{R_Design, R_StdDes, R_Types};
// and they are open on its logical thread until the scope ends. Layer: frame; opens through
// OpenFileChecked, closes through platform/store.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/base/thread_context.h"
#include "platform/store/table.h"

namespace frame {

// One table of the list: the running thread's instance of a design or exchange table that has a
// use count (R_Types ... R_StdDes, E_Design, E_Content).
class TableInUse {
 public:
  template <class T, class = std::enable_if_t<std::is_base_of_v<store::Table, T>>>
  TableInUse(const ui::PerThread<T>& table)  // NOLINT: the list names the tables themselves
      : table_(&table.get()) {}
  store::Table& table() const { return *table_; }

 private:
  store::Table* table_;
};

// How a missing table is treated when the protocol opens it.
enum class CreateMissing {
  ByBuild,  // the setup program creates every missing table; the standalone program and the
            // library only R_StdDes, E_Design and E_Content
  Always,   // ask to create it (the update merge's R_Types, the report start's tables); where the
            // build may not create it, the program ends with warning 4 all the same
};

// On construction, for each table in the order given: when this thread's use count of the table is
// 0, OpenFileChecked; then the count goes up by 1. On destruction, in the same order: the count goes
// down by 1, and the table closes when it was 1. A table already held by an outer procedure on the
// same thread is thus neither opened nor closed here. Should the program end while the tables
// open, the scope never counts as opened and closes nothing.
class TablesInUse {
 public:
  TablesInUse(std::initializer_list<TableInUse> tables, CreateMissing create = CreateMissing::ByBuild);
  // The same for a list a procedure's parameters hold (a form's tables).
  explicit TablesInUse(const std::vector<TableInUse>& tables, CreateMissing create = CreateMissing::ByBuild);
  ~TablesInUse();
  TablesInUse(const TablesInUse&) = delete;
  TablesInUse& operator=(const TablesInUse&) = delete;

 private:
  void hold(const TableInUse* first, const TableInUse* last, CreateMissing create);

  std::vector<store::Table*> tables_;
  bool opened_ = false;
};

// The running thread's use count of table; throws std::invalid_argument for a table that has none
// (the update database's tables are opened and closed directly).
ui::PerThread<std::int32_t>& UseCountOf(const store::Table& table);

// The create argument the protocol passes for table under rule.
std::uint8_t CreateArgument(const store::Table& table, CreateMissing rule);

// One table's step of the protocol, for holders whose hold outlives a scope (the library's report
// start and end). HoldTable: OpenFileChecked when this thread's count is 0, then the count goes up.
// ReleaseTable: the count goes down and the table closes when it reaches 0; a table not held is
// left alone, so an unpaired release never takes the count below 0.
// mode: the access mode OpenFileChecked opens with (a holder that only reads opens for reading, so
// that a database it cannot write is read all the same).
void HoldTable(store::Table& table, CreateMissing create = CreateMissing::ByBuild,
               int mode = store::ReadWriteDenyNone);
void ReleaseTable(store::Table& table);

}  // namespace frame

using frame::TablesInUse;
