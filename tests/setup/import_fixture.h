// A fresh design database with the import's tables open on the test's thread, the equates bound
// and the paper table filled, for the import tests; helpers to import a structure text and read
// back what was written. Test support only.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/layout_record.h"
#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "setup/font_color_equates.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variables.h"
#include "tests/frame/design_fixture.h"
#include "tests/support/scratch_files.h"

class ImportFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    createEmpty(R_Types);
    createEmpty(R_Fields);
    createEmpty(R_FonT);
    createEmpty(R_BonTypes);
    createEmpty(R_Design);
    createEmpty(R_Content);
    createEmpty(R_StdDes);
    openTables();
    setup::BindFontAndColorEquates();
    setup::FillPaperSizes(papers_);
  }

  static std::vector<store::Table*> importTables() {
    return {&R_Types.get(),  &R_Fields.get(),  &R_FonT.get(),  &R_BonTypes.get(),
            &R_Design.get(), &R_Content.get(), &R_StdDes.get()};
  }
  static void openTables() {
    for (store::Table* table : importTables())
      ASSERT_TRUE(table->open()) << table->name() << ": " << ERRORCODE();
  }
  static void closeTables() {
    for (store::Table* table : importTables())
      table->close();
  }

  // Runs what with the tables of one database file (in the scratch folder) open for reading only,
  // so that every write to them is refused (a file that cannot be written does not open for
  // writing at all, so the tables are what is protected).
  template <class F>
  void withWriteProtected(const std::string& file, F what) {
    auto reopen = [&](int mode) {
      for (store::Table* table : importTables()) {
        if (table->name().rfind(path(file), 0) != 0) continue;
        table->close();
        ASSERT_TRUE(table->open(mode)) << table->name() << ": " << ERRORCODE();
      }
    };
    reopen(store::ReadOnlyDenyNone);
    what();
    reopen(store::ReadWriteDenyNone);
  }

  // Writes text as the file name in the scratch folder and imports it with options.
  setup::ImportFileResult importText(const std::string& name, const std::string& text,
                                     const setup::ImportOptions& options) {
    testsupport::writeFile(path(name), text);
    return importFile(path(name), options);
  }
  setup::ImportFileResult importFile(const std::string& file, const setup::ImportOptions& options) {
    const std::string listed = file.substr(file.find_last_of('/') + 1);
    parse_.clear();
    setup::ImportFileEntry entry{file, listed, layoutNameOf(file)};
    return setup::ImportReportFile(entry, options, papers_, parse_, log_);
  }

  // The "LayoutName:" value of a file, as the import window lists it.
  static std::string layoutNameOf(const std::string& file) {
    const std::string text = testsupport::readFile(file);
    const std::size_t at = text.find("\nLayoutName:");
    if (at == std::string::npos) return "";
    std::string value = text.substr(at + 12, text.find('\n', at + 1) - at - 12);
    while (!value.empty() && (value.back() == '\r' || value.back() == ' '))
      value.pop_back();
    while (!value.empty() && value.front() == ' ')
      value.erase(0, 1);
    return value;
  }

  // A design's content records in sequence order, decoded.
  struct Content {
    std::int32_t sequence;
    char type;
    int bctype;
    designer::LayoutRecord record;
  };
  static std::vector<Content> contents(std::int32_t design) {
    std::vector<Content> all;
    designer::LayoutRecordWalker walk(*R_Content, R_C_DESIGNNUMBERSEQ, design);
    while (walk.next())
      all.push_back({walk.sequenceNumber(), R_C->RECORDTYPE.data()[0], R_C->BCTYPE, walk.record()});
    return all;
  }
  template <class T>
  static std::vector<T> recordsOf(const std::vector<Content>& all) {
    std::vector<T> found;
    for (const Content& c : all) {
      if (const T* record = std::get_if<T>(&c.record)) found.push_back(*record);
    }
    return found;
  }

  // All rows of a table, read in a key's order into records.
  template <class TableType>
  static auto rowsOf(const ui::PerThread<TableType>& table, const store::Key& key) {
    std::vector<std::decay_t<decltype(table->record())>> rows;
    if (!table->set(key)) return rows;
    while (table->next())
      rows.push_back(table->record());
    return rows;
  }

  setup::ImportPaperQueue papers_;
  setup::ParsedReportStructure parse_;
  setup::ImportLog log_;
};
