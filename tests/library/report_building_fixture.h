// A layout database holding the test's stored designs, the library's build rules in force, and the
// report calls a host makes, for the report-building tests. Test support only.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include "frame/global_data.h"
#include "library/report_building.h"
#include "platform/base/fixed_string.h"
#include "platform/report/report.h"
#include "platform/ui/test_runtime.h"
#include "tests/library/stored_design.h"

class ReportBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    frame::InitGlobalData();
    Glo_RptDes1_Name.assign(dir_.filePath("main.db").toStdString());
    Glo_Layoutfile_Name.assign(dir_.filePath("layout.db").toStdString());
  }
  void TearDown() override {
    // Whatever the test left open is released (the end never counts below zero).
    for (int i = 0; i < 4; ++i)
      library::RDREPORTEND();
    setProgramKind(ProgramKind::SetupProgram);
  }

  // Stores the designs, then starts the report of typeName / designName as the library does.
  void start(const std::vector<testsupport::StoredDesign>& designs, const std::string& typeName,
             const std::string& designName) {
    ASSERT_TRUE(testsupport::writeStoredDesigns(designs));
    setProgramKind(ProgramKind::Library);
    library::RDREPORTSTART(typeName, designName);
  }
  // One design "Invoice" / "Standard" of the records.
  void start(std::vector<testsupport::StoredRecord> records) {
    start({{"INVOICE", "Standard", std::move(records)}}, "INVOICE", "Standard");
  }

  std::int16_t read(std::int16_t action, std::int16_t detail = 0, std::int32_t band = 0) {
    return library::RDREADTOREPORT(report_, action, detail, band, counter_, fieldName_);
  }
  void pageSetUp() { EXPECT_EQ(read(library::PageSetUpAction), 0); }

  // Makes a band and calls for it until the band is complete, as a host does: the controls handed
  // back, as (control number, field name).
  std::vector<std::pair<int, std::string>> buildBand(report::BandKind kind, std::int16_t action,
                                                     std::int16_t detail = 0) {
    // Bands numbered apart from the controls the build creates (101, 102 ...), as a host's are.
    const int band = report_.addBand(kind, nextBandNumber_++);
    lastBand_ = band;
    std::vector<std::pair<int, std::string>> handedBack;
    fieldName_.assign(fieldName_.size(), ' ');
    while (read(action, detail, band) == 1) {
      handedBack.emplace_back(counter_, fieldName());
      if (handedBack.size() > 1000) break;
    }
    EXPECT_EQ(fieldName(), "");
    return handedBack;
  }

  std::string fieldName() const { return std::string(store::clip({fieldName_.data(), fieldName_.size()})); }

  ui::test::TestRuntime rt_;
  QTemporaryDir dir_;
  report::Report report_;
  std::int32_t counter_ = 0;
  std::vector<char> fieldName_ = std::vector<char>(32, ' ');
  int lastBand_ = 0;
  int nextBandNumber_ = 10000;
};
