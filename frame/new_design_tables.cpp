// Creating a new pair's tables. Layer: frame.
#include "frame/new_design_tables.h"

#include <array>

#include "frame/design_database.h"

namespace frame {

namespace {

std::array<store::Table*, 8> tablesInCreationOrder() {
  return {&R_Pformats.get(), &R_Types.get(),  &R_Content.get(),  &R_FonT.get(),
          &R_Design.get(),   &R_Fields.get(), &R_BonTypes.get(), &R_StdDes.get()};
}

// The store's error of the step that failed, as the answer shows it.
std::string storeError() {
  std::string error = std::to_string(ERRORCODE()) + " " + ERROR();
  if (ERRORCODE() == store::FileSystemError) error += " (" + FILEERROR() + ")";
  return error;
}

std::string failure(const store::Table& table, const std::string& why) {
  const std::string name = table.name().empty() ? table.declaration().label : table.name();
  return "The table " + name + " could not be " + why;
}

}  // namespace

std::string CreateDesignTables() {
  const auto tables = tablesInCreationOrder();
  for (store::Table* table : tables) {
    // A database name too long to address its tables leaves their names blank.
    if (table->name().empty()) return failure(*table, "created: " + RptDesFileNamesProblem());
    if (!table->create()) return failure(*table, "created: " + storeError());
  }
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (!tables[i]->open(store::ReadWriteDenyNone)) {
      const std::string error = storeError();
      for (std::size_t j = 0; j < i; ++j)
        tables[j]->close();
      return failure(*tables[i], "opened: " + error);
    }
  }
  for (store::Table* table : tables)
    table->close();
  return {};
}

}  // namespace frame
