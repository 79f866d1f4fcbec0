// A real layout database in a scratch folder for the tests that save and load designs: report
// type 1 with the detail bands 1 "Lines" and 2 "Totals", two designers on canvases in memory, and
// the stored records written and read back raw. Test helper of tests/designer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/layout_record.h"
#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "tests/designer/fake_canvas.h"
#include "tests/designer/sample_design.h"
#include "tests/support/scratch_files.h"

namespace designer::test {

// One stored content record as the tests compare them.
struct StoredRecord {
  std::int32_t sequence;
  char type;
  int bctype;
  std::string data;
  friend bool operator==(const StoredRecord&, const StoredRecord&) = default;
};

class LayoutStorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load(dir.file("no-translation.ini"));
    Glo_R_Content_Name.assign(dir.file("layout.db") + "\\!Contents");
    Glo_R_BonTypes_Name.assign(dir.file("main.db") + "\\!BonTypes");
    ASSERT_TRUE(R_Content->create());
    ASSERT_TRUE(R_Content->open());
    ASSERT_TRUE(R_BonTypes->create());
    ASSERT_TRUE(R_BonTypes->open());
    addDetailBand(1, 1, "Lines", 0);
    addDetailBand(1, 2, "Totals", 0);
  }
  void TearDown() override {
    for (DesignerClass* d : {&designer, &loaded}) {
      if (d->BANDS) d->DisposeDesign();
    }
    R_Content->close();
    R_BonTypes->close();
    Glo_HandleSize = 70;
  }

  void addDetailBand(std::int32_t type, std::uint8_t number, const char* name, std::uint8_t withPrior) {
    R_BonTypes->clear();
    R_B->TYPENUMBER = type;
    R_B->DETAILNUMBER = number;
    R_B->DETAILNAME.assign(name);
    R_B->WITHPRIOR = withPrior;
    ASSERT_TRUE(R_BonTypes->add()) << ERRORCODE();
  }

  // A new design of report type 1 with every band present.
  void beginDesign(DesignerClass& d, FakeCanvas& window) {
    d.InitDesign(window, 1);
    d.ShowAllBands();
  }

  // A control of 500 x 200 at (x, y), with its window control.
  ReportControlClass& addControl(DesignerClass& d, std::size_t bandPlace, std::uint8_t type, std::int32_t x,
                                 std::int32_t y) {
    ReportControlClass& control = addSampleControl(d, bandPlace, type, x, y, 500, 200);
    control.CreateControlWindow();
    return control;
  }

  // The design's records in the order of a key (R_C_DESIGNNUMBERSEQ by default).
  std::vector<StoredRecord> storedRecords(std::int32_t design, const store::Key& key = R_C_DESIGNNUMBERSEQ) {
    std::vector<StoredRecord> records;
    R_Content->clear(-1);
    R_C->DESIGNNUMBER = design;
    R_Content->setFromBuffer(key);
    while (R_Content->next() && R_C->DESIGNNUMBER == design)
      records.push_back(
          {R_C->SEQUENCENUMBER, R_C->RECORDTYPE.view()[0], R_C->BCTYPE, std::string(R_C->THEDATA.view())});
    return records;
  }

  void storeRecord(std::int32_t design, std::int32_t sequence, const EncodedLayoutRecord& encoded) {
    R_Content->clear();
    R_C->DESIGNNUMBER = design;
    R_C->SEQUENCENUMBER = sequence;
    putLayoutRecord(*R_C, encoded);
    ASSERT_TRUE(R_Content->add()) << ERRORCODE();
  }

  testsupport::ScratchDir dir;
  FakeCanvas canvas;
  FakeCanvas loadedCanvas;
  DesignerClass designer;
  DesignerClass loaded;
};

}  // namespace designer::test
