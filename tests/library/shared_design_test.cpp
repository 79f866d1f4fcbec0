// A host's report from a design database that others share: another station saving the design
// while the report is built, and a database in a folder this process cannot write.
#include <gtest/gtest.h>

#include <filesystem>

#include "designer/layout_record_walker.h"
#include "frame/design_database.h"
#include "tests/library/report_building_fixture.h"
#include "tests/platform/store/child_process.h"
#include "tests/support/scratch_files.h"

namespace {

using namespace testsupport;
using report::BandKind;
using Handed = std::vector<std::pair<int, std::string>>;

// Another station, a process of its own, gives every control of design 1 a new field name.
int renameEveryField(const std::string& prefix) {
  ChildProcess station([&](ChildProcess&) {
    store::Session session;
    store::TypedTable<ContentRecord> content(session, R_Content_Declaration, &Glo_R_Content_Name);
    if (!content.open() || !session.logout(2, {&content})) return 1;
    content.clear();
    content.record().DESIGNNUMBER = 1;
    if (!content.setFromBuffer(R_C_DESIGNNUMBERSEQ)) return 2;
    while (content.next() && content.record().DESIGNNUMBER == 1) {
      designer::LayoutRecord record = designer::layoutRecordOf(content.record());
      auto* control = std::get_if<designer::LayoutControl>(&record);
      if (!control) continue;
      control->FIELDNAME = prefix + control->FIELDNAME.str();
      designer::putLayoutRecord(content.record(), designer::encodeLayoutControl(*control));
      if (!content.put()) return 3;
    }
    return session.commit() ? 0 : 4;
  });
  return station.join();
}

// Every band of one report comes from the design as it stood when the report started, also when
// another station saves the design between two bands.
TEST_F(ReportBuildingTest, EveryBandOfAReportComesFromOneVersionOfTheDesign) {
  start({header('1', 8500, 11000), band(5, 2), band(7, 4), control(6, 2, "Title"), control(6, 4, "Amount")});
  pageSetUp();
  EXPECT_EQ(buildBand(BandKind::Header, library::PageHeaderAction), (Handed{{101, "TITLE"}}));
  ASSERT_EQ(renameEveryField("NEW"), 0);
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{102, "AMOUNT"}}));
  library::RDREPORTEND();

  // The next report, on a REPORT of its own, reads the design as saved.
  report_ = report::Report();
  library::RDREPORTSTART("INVOICE", "Standard");
  pageSetUp();
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{101, "NEWAMOUNT"}}));
}

// A design database in a folder this process cannot write, where no station has ever made the
// store's lock file: the report is built from it as from any other.
TEST_F(ReportBuildingTest, ADatabaseInAFolderThatCannotBeWrittenStillPrints) {
  const std::string share = dir_.filePath("share").toStdString();
  std::filesystem::create_directory(share);
  Glo_RptDes1_Name.assign(share + "/main.db");
  Glo_Layoutfile_Name.assign(share + "/layout.db");
  ASSERT_TRUE(writeStoredDesigns(
      {{"INVOICE", "Standard", {header('1', 8500, 11000), band(7, 4), control(6, 4, "Customer")}}}));
  for (const auto& entry : std::filesystem::directory_iterator(share))
    if (entry.path().string().ends_with("-locks")) std::filesystem::remove(entry.path());
  struct Writable {
    std::string folder;
    ~Writable() { makeFolderWritable(folder); }
  } writableAgain{share};
  if (!makeFolderReadOnly(share)) GTEST_SKIP() << "the folder cannot be made read-only here";

  setProgramKind(ProgramKind::Library);
  library::RDREPORTSTART("INVOICE", "Standard");
  EXPECT_TRUE(rt_.messages().empty());
  pageSetUp();
  EXPECT_EQ(buildBand(BandKind::Detail, library::DetailAction, 1), (Handed{{101, "CUSTOMER"}}));
  library::RDREPORTEND();
}

}  // namespace
