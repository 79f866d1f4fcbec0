// A design database with a few report types and designs for the designer's pickers and window,
// and a way to run a picker on a logical thread of its own and see what it left its caller.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "frame/design_database.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "platform/ui/window.h"
#include "tests/frame/design_fixture.h"

// What a picker left for its caller when it returned. Its records are packed: their numbers are
// compared by value (+field), since a reference to a misaligned field is undefined.
struct PickerResult {
  bool returned = false;
  std::int32_t response = -1;
  TypesRecord type{};
  DesignRecord design{};
};

// One stored design as (number, type, name).
using DesignRow = std::tuple<std::int32_t, std::int32_t, std::string>;

class PickerFixture : public DesignFixture {
 protected:
  // Report types 1 "Invoices" (designs 1 "Standard", its standard design, and 2 "Compact" with three
  // content records), 2 "Orders" (design 5 "Summary"), 3 "Labels" (none), 4 "Delivery notes" (none).
  void SetUp() override {
    DesignFixture::SetUp();
    store::Table* tables[] = {&R_Types.get(),    &R_Design.get(), &R_Content.get(), &R_StdDes.get(),
                              &R_BonTypes.get(), &R_Fields.get(), &R_FonT.get(),    &R_Pformats.get()};
    for (store::Table* table : tables) {
      ASSERT_TRUE(table->create()) << table->name();
      ASSERT_TRUE(table->open()) << table->name();
    }
    if (!seeded()) return closeAll();
    addType(1, "Invoices", 1);
    addType(2, "Orders", 0);
    addType(3, "Labels", 0);
    addType(4, "Delivery notes", 0);
    addDesign(1, 1, "Standard");
    addDesign(2, 1, "Compact");
    addDesign(5, 2, "Summary");
    for (int seq = 1; seq <= 3; ++seq)
      addContent(2, seq);
    addContent(1, 1);
    R_S->TYPENR = 1;
    R_S->STANDARDDESIGN = 1;
    ASSERT_TRUE(R_StdDes->add());
    closeAll();
  }

  // A test with an empty database overrides this.
  virtual bool seeded() const { return true; }

  static void closeAll() {
    for (store::Table* table : AllDesignTables())
      table->close();
  }

  static void addType(std::int32_t number, const std::string& name, std::int32_t standard) {
    R_Types->clear();
    R_T->TYPENUMBER = number;
    R_T->TYPENAME = name;
    R_T->STANDARDDESIGN = standard;
    ASSERT_TRUE(R_Types->add()) << name;
  }
  static void addDesign(std::int32_t number, std::int32_t type, const std::string& name) {
    R_Design->clear();
    R_D->DESIGNNUMBER = number;
    R_D->TYPENUMBER = type;
    R_D->DESIGNNAME = name;
    ASSERT_TRUE(R_Design->add()) << name;
  }
  static void addContent(std::int32_t design, std::int32_t sequence) {
    R_Content->clear();
    R_C->DESIGNNUMBER = design;
    R_C->SEQUENCENUMBER = sequence;
    R_C->RECORDTYPE = sequence == 1 ? "A" : "C";
    ASSERT_TRUE(R_Content->add());
  }

  // What the layout database holds now, read on this (the main) thread.
  std::vector<DesignRow> storedDesigns() {
    std::vector<DesignRow> rows;
    TablesInUse tables{R_Design};
    R_Design->set(R_D_DESIGNNUMBERKEY);
    while (R_Design->next())
      rows.emplace_back(R_D->DESIGNNUMBER, R_D->TYPENUMBER, R_D->DESIGNNAME.str());
    return rows;
  }
  int contentRecordsOf(std::int32_t design) {
    TablesInUse tables{R_Content};
    int count = 0;
    R_Content->set(R_C_DESIGNNUMBERSEQ);
    while (R_Content->next())
      count += R_C->DESIGNNUMBER == design ? 1 : 0;
    return count;
  }
  // The standard design R_StdDes names for the type, -1 when it has no record.
  std::int32_t standardRecordOf(std::int32_t type) {
    TablesInUse tables{R_StdDes};
    R_StdDes->clear();
    R_S->TYPENR = type;
    return R_StdDes->get(R_S_TYPENUMBERKEY) ? R_S->STANDARDDESIGN : -1;
  }
  std::int32_t typesStandardDesign(std::int32_t type) {
    TablesInUse tables{R_Types};
    R_Types->clear();
    R_T->TYPENUMBER = type;
    return R_Types->get(R_T_TYPENUMBERKEY) ? R_T->STANDARDDESIGN : -1;
  }

  // The picker's window and a control of it by use label.
  ui::Window& window(int thread) { return *rt_.window(thread); }
  int control(int thread, const char* use) { return window(thread).control(use); }
  // The first column of each row a list shows.
  std::vector<std::string> shownNames(int thread, const char* list) {
    std::vector<std::string> names;
    for (const auto& row : rt_.shownRows(thread, control(thread, list)))
      names.push_back(row.at(0));
    return names;
  }
  std::string shownHighlight(int thread, const char* list) {
    const int row = rt_.shownHighlight(thread, control(thread, list));
    return row == 0 ? "" : shownNames(thread, list).at(static_cast<std::size_t>(row - 1));
  }

  PickerResult result_;
};
