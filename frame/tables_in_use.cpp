// The use-count protocol: opening on entry by use count, closing on exit in the same order.
// Layer: frame; store calls only through OpenFileChecked and Table::close.
#include "frame/tables_in_use.h"

#include <stdexcept>

#include "frame/design_database.h"
#include "frame/open_file_checked.h"
#include "frame/use_counts.h"

namespace frame {

// Finds the running thread's count by comparing the table's declaration address with the ten
// declarations listed below, one after another.
ui::PerThread<std::int32_t>& UseCountOf(const store::Table& table) {
  const store::TableDeclaration* declaration = &table.declaration();
  struct Entry {
    const store::TableDeclaration* declaration;
    ui::PerThread<std::int32_t>* count;
  };
  static const Entry counts[] = {
      {&R_Types_Declaration, &Glo_R_Types_UseCount},
      {&R_Fields_Declaration, &Glo_R_Fields_UseCount},
      {&R_FonT_Declaration, &Glo_R_FonT_UseCount},
      {&R_BonTypes_Declaration, &Glo_R_BonTypes_UseCount},
      {&R_Pformats_Declaration, &Glo_R_Pformats_UseCount},
      {&R_Design_Declaration, &Glo_R_Design_UseCount},
      {&R_Content_Declaration, &Glo_R_Content_UseCount},
      {&R_StdDes_Declaration, &Glo_R_StdDes_UseCount},
      {&E_Design_Declaration, &Glo_E_Design_UseCount},
      {&E_Content_Declaration, &Glo_E_Content_UseCount},
  };
  for (const Entry& entry : counts)
    if (entry.declaration == declaration) return *entry.count;
  // The message names the declaration's label, so the table lacking a count can be told from the
  // exception text.
  throw std::invalid_argument("table " + declaration->label + " has no use count");
}

std::uint8_t CreateArgument(const store::Table& table, CreateMissing rule) {
  // The setup program passes 1 whatever the rule. Otherwise only Always or a declaration marked
  // alwaysCreatable gives 1: for example, the standalone program under ByBuild opens R_Types with
  // 0.
  if (rule == CreateMissing::Always || programKind() == ProgramKind::SetupProgram) return 1;
  return table.declaration().alwaysCreatable ? 1 : 0;
}

void HoldTable(store::Table& table, CreateMissing create, int mode) {
  std::int32_t& count = *UseCountOf(table);
  // Only the first hold on this thread opens the table. The count rises only after OpenFileChecked
  // has returned, so a table is counted only once its open call has come back.
  if (count == 0) OpenFileChecked(table, CreateArgument(table, create), mode);
  ++count;
}

void ReleaseTable(store::Table& table) {
  std::int32_t& count = *UseCountOf(table);
  if (count <= 0) return;
  if (--count == 0) table.close();
}

TablesInUse::TablesInUse(std::initializer_list<TableInUse> tables, CreateMissing create) {
  hold(tables.begin(), tables.end(), create);
}

TablesInUse::TablesInUse(const std::vector<TableInUse>& tables, CreateMissing create) {
  hold(tables.data(), tables.data() + tables.size(), create);
}

// tables_ keeps the held tables in the order given, which is the order the destructor releases
// them in. opened_ is set only after every table in the list has been held.
void TablesInUse::hold(const TableInUse* first, const TableInUse* last, CreateMissing create) {
  for (const TableInUse* entry = first; entry != last; ++entry) {
    HoldTable(entry->table(), create);
    tables_.push_back(&entry->table());
  }
  opened_ = true;
}

TablesInUse::~TablesInUse() {
  if (!opened_) return;
  // Releases in the order held, not in reverse. Since each table has its own count, the order does
  // not change which tables close.
  for (store::Table* table : tables_)
    ReleaseTable(*table);
}

}  // namespace frame
