// The example host's stored design opens in the designer whole, as a host developer who runs the
// example and opens "List" in its designer meets it: no message, every band and control shown.
#include <gtest/gtest.h>

#include "designer/designer_object.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "tests/designer/fake_canvas.h"
#include "tests/examples/invoice_design.h"
#include "tests/support/scratch_files.h"

namespace designer {
namespace {

TEST(ExampleInvoiceDesign, OpensInTheDesignerWithEveryBandAndControl) {
  testsupport::ScratchDir dir;
  frame::DesignerTexts.load(dir.file("no-translation.ini"));
  Glo_RptDes1_Name.assign(dir.file("main.db"));
  Glo_Layoutfile_Name.assign(dir.file("layout.db"));
  SETRPTDESFILENAMES();
  ASSERT_TRUE(R_BonTypes->create());
  R_BonTypes->close();
  ASSERT_TRUE(testsupport::writeStoredDesigns({testsupport::exampleInvoiceDesign()}));
  ASSERT_TRUE(R_Content->open());
  ASSERT_TRUE(R_BonTypes->open());

  test::FakeCanvas canvas;
  DesignerClass d;
  d.InitDesign(canvas, 1);
  EXPECT_TRUE(d.LoadLayout(1));
  EXPECT_TRUE(canvas.messages.empty()) << canvas.messages.front();
  EXPECT_EQ(d.band(kPageHeaderPosition)->PRESENT, 1);
  EXPECT_EQ(d.band(kPageHeaderPosition)->BANDCONTROLS->records(), 2u);
  ASSERT_NE(d.band(kFirstDetailPosition), nullptr);
  EXPECT_EQ(d.band(kFirstDetailPosition)->PRESENT, 1);
  EXPECT_EQ(d.band(kFirstDetailPosition)->BANDCONTROLS->records(), 2u);

  d.DisposeDesign();
  R_Content->close();
  R_BonTypes->close();
}

}  // namespace
}  // namespace designer
