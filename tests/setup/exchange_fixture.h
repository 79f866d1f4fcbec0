// A layout database of a few designs with content records of varied bytes, the exchange file's
// names set, and helpers to tag designs and read back what the exchange file and a layout database
// hold, record by record. Test support only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/tag_queues.h"
#include "setup/exchange_file.h"
#include "tests/frame/design_fixture.h"

// What a copy reported.
struct RecordedProgress : setup::ExchangeProgress {
  std::vector<std::int32_t> counters;
  std::vector<std::int32_t> percents;
  void recordCopied(std::int32_t counter) override { counters.push_back(counter); }
  void designDone(std::int32_t percent) override { percents.push_back(percent); }
};

class ExchangeFixture : public DesignFixture {
 protected:
  // The source designs: number, report type, name, content records.
  struct SourceDesign {
    std::int32_t number;
    std::int32_t type;
    const char* name;
    int records;
  };
  static constexpr SourceDesign kDesigns[] = {
      {3, 1, "Standard", 3}, {5, 1, "Short", 1}, {8, 2, "Empty", 0}, {9, 2, "Wide", 5}, {12, 1, "Last", 2},
  };

  void SetUp() override {
    DesignFixture::SetUp();
    frame::LoadDesignerTexts();  // the English defaults
    createEmpty(R_Design);
    createEmpty(R_Content);
    openLayoutTables();
    for (const SourceDesign& d : kDesigns)
      addDesign(d.number, d.type, d.name, d.records);
    GLO_EXPORTFILENAME.assign(path("designs.tps"));
    SetExchangeTableNames();
  }

  // Moves to another layout database ("other.db"), holding one design of its own: number 40 of
  // report type 1, named "Own". Its design and content tables are left open.
  void useOtherLayoutDatabase() {
    R_Design->close();
    R_Content->close();
    Glo_Layoutfile_Name.assign(path("other.db"));
    SETRPTDESFILENAMES();
    createEmpty(R_Design);
    createEmpty(R_Content);
    openLayoutTables();
    addDesign(40, 1, "Own", 1);
  }

  static void openLayoutTables() {
    ASSERT_TRUE(R_Design->open()) << ERRORCODE();
    ASSERT_TRUE(R_Content->open()) << ERRORCODE();
  }

  // A design and its content records: sequence numbers 1.., types A, B, C..., data bytes that
  // differ per design and record and include 0 and FFh.
  static void addDesign(std::int32_t number, std::int32_t type, const std::string& name, int records) {
    R_Design->clear();
    R_D->DESIGNNUMBER = number;
    R_D->TYPENUMBER = type;
    R_D->DESIGNNAME = name;
    ASSERT_TRUE(R_Design->add()) << name << ": " << ERRORCODE();
    for (int sequence = 1; sequence <= records; ++sequence) {
      R_Content->clear();
      R_C->DESIGNNUMBER = number;
      R_C->SEQUENCENUMBER = sequence * 10;
      R_C->RECORDTYPE.assign(sequence == 1 ? "A" : sequence == 2 ? "B" : "C");
      R_C->BCTYPE = static_cast<std::uint8_t>(sequence);
      for (std::size_t i = 0; i < R_C->THEDATA.size(); ++i)
        R_C->THEDATA.data()[i] = static_cast<char>((number * 31 + sequence * 7 + i) % 256);
      ASSERT_TRUE(R_Content->add()) << name << ": " << ERRORCODE();
    }
  }

  static void tag(std::initializer_list<std::int32_t> numbers) {
    for (std::int32_t n : numbers)
      TAG::R_D->add({n});
  }

  // A design row as "number type name".
  static std::string designRow(const DesignRecord& r) {
    return std::to_string(r.DESIGNNUMBER) + " " + std::to_string(r.TYPENUMBER) + " " + r.DESIGNNAME.str();
  }
  // A content record as its sequence number and its bytes after the design number.
  static std::string contentRow(const ContentRecord& r) {
    return std::to_string(r.SEQUENCENUMBER) + ":" +
           std::string(reinterpret_cast<const char*>(&r) + 8, sizeof(ContentRecord) - 8);
  }

  template <class TableType>
  static std::vector<std::string> designRows(const ui::PerThread<TableType>& table,
                                             const store::Key& byNumber) {
    std::vector<std::string> rows;
    if (!table->set(byNumber)) return rows;
    while (table->next())
      rows.push_back(designRow(table->record()));
    return rows;
  }
  // The content records of a design in sequence order; the design number of each is checked.
  template <class TableType>
  static std::vector<std::string> contentRows(const ui::PerThread<TableType>& table,
                                              const store::Key& bySequence, std::int32_t design) {
    std::vector<std::string> rows;
    if (!table->set(bySequence)) return rows;
    while (table->next()) {
      if (table->record().DESIGNNUMBER == design) rows.push_back(contentRow(table->record()));
    }
    return rows;
  }
  // Every design of the exchange file ("number type name") and the number of its content records.
  static std::vector<std::string> exchangeDesigns() {
    std::vector<std::string> rows;
    if (!E_Design->open(store::ReadOnlyDenyNone) || !E_Content->open(store::ReadOnlyDenyNone))
      return {"not open"};
    for (const std::string& row : designRows(E_Design, E_D_DESIGNNUMBERKEY)) {
      const std::int32_t number = std::stoi(row);
      rows.push_back(row + " /" + std::to_string(contentRows(E_Content, E_C_DESIGNNUMBERSEQ, number).size()));
    }
    E_Design->close();
    E_Content->close();
    return rows;
  }
};
