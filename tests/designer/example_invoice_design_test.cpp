// The example host's pair of databases as a host developer who runs the example meets it in its
// designer: the design "List" opens whole, with no message and every band and control shown; its
// report type offers the fields CUSTOMER and AMOUNT that the design shows, and the report
// properties offer paper formats, the design's own among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/designer_object.h"
#include "designer/layout_record_walker.h"
#include "designer/report_type_fields.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "tests/designer/fake_canvas.h"
#include "tests/examples/invoice_design.h"
#include "tests/support/scratch_files.h"

namespace designer {
namespace {

class ExampleInvoiceDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load(dir_.file("no-translation.ini"));
    Glo_RptDes1_Name.assign(dir_.file("main.db"));
    Glo_Layoutfile_Name.assign(dir_.file("layout.db"));
    ASSERT_TRUE(testsupport::writeExampleInvoicePair()) << ERRORCODE();
  }
  testsupport::ScratchDir dir_;
};

TEST_F(ExampleInvoiceDesign, OpensInTheDesignerWithEveryBandAndControl) {
  ASSERT_TRUE(R_Content->open());
  ASSERT_TRUE(R_BonTypes->open());

  test::FakeCanvas canvas;
  DesignerClass d;
  d.InitDesign(canvas, 1);
  EXPECT_TRUE(d.LoadLayout(1));
  EXPECT_TRUE(canvas.messages.empty()) << canvas.messages.front();
  EXPECT_EQ(d.band(kPageHeaderPosition)->PRESENT, 1);
  EXPECT_EQ(d.band(kPageHeaderPosition)->BANDCONTROLS->records(), 4u);  // title, page number, headings
  ASSERT_NE(d.band(kFirstDetailPosition), nullptr);
  EXPECT_EQ(d.band(kFirstDetailPosition)->PRESENT, 1);
  EXPECT_EQ(d.band(kFirstDetailPosition)->BANDCONTROLS->records(), 2u);

  d.DisposeDesign();
  R_Content->close();
  R_BonTypes->close();
}

// The tool window lists the fields linked to the design's report type: the two the design shows,
// under their names for the user, the host's names behind them, placeable in the detail band.
TEST_F(ExampleInvoiceDesign, ItsTypeOffersTheFieldsTheDesignShowsAndThereArePaperFormats) {
  ASSERT_TRUE(R_FonT->open());
  ASSERT_TRUE(R_Fields->open());
  std::vector<std::string> offered;
  ForEachFieldOfReportType(1, [&] {
    offered.push_back(R_F->USERFIELDNAME.str() + " " + R_F->FIELDNAME.str() + " " + R_F->PICTURE.str() +
                      ((R_F->BAND & 8) ? " detail" : ""));
  });
  EXPECT_EQ(offered,
            (std::vector<std::string>{"Customer CUSTOMER @S30 detail", "Amount AMOUNT @N12.2 detail"}));
  R_FonT->close();
  R_Fields->close();

  ASSERT_TRUE(R_Content->open());
  std::vector<std::string> shown;  // the detail band's fields, as the design stores them
  LayoutRecordWalker walk(*R_Content, R_C_DESIGNNUMBERSEQ, 1);
  while (walk.next()) {
    if (R_C->RECORDTYPE.str() != "C") continue;
    const LayoutControl c = decodeLayoutControl(R_C->BCTYPE, R_C->THEDATA.view());
    if (c.bandPosition == kFirstDetailPosition)
      shown.push_back(c.USERFIELDNAME.str() + " " + c.FIELDNAME.str() + " " + c.PICTURE.str() + " detail");
  }
  R_Content->close();
  EXPECT_EQ(shown, offered);

  ASSERT_TRUE(R_Pformats->open());
  std::vector<std::string> papers;
  R_Pformats->set(R_P_FORMATKEY);
  while (R_Pformats->next())
    papers.push_back(R_P->FORMATNAME.str() + " " + std::to_string(R_P->PAPERWIDTH) + " by " +
                     std::to_string(R_P->PAPERHEIGHT) + " " + R_P->PAPERSCALE.str());
  R_Pformats->close();
  EXPECT_EQ(papers,
            (std::vector<std::string>{"A4 210 by 297 Milimeter", "Letter 8500 by 11000 1/1000 inch"}));
}

}  // namespace
}  // namespace designer
