// The example host's report as a host developer would copy it: the stored design "List" built into a
// report the way the example host builds it (its own title in the page header, its variables
// attached to the fields handed back) and printed with values as wide as the fields' pictures allow.
// Every value shows whole in its column, everything printed lies inside the paper's margins, and the
// texts print in the regular weight the designer shows them in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/report/report_job.h"
#include "tests/examples/invoice_design.h"
#include "tests/library/report_building_fixture.h"

namespace {

using ExampleInvoiceReport = ReportBuildingTest;

TEST_F(ExampleInvoiceReport, ValuesShowWholeAndEverythingLiesInsideTheMargins) {
  ASSERT_TRUE(testsupport::writeExampleInvoicePair());
  setProgramKind(ProgramKind::Library);
  library::RDREPORTSTART("INVOICES", "List");
  pageSetUp();

  buildBand(report::BandKind::Header, library::PageHeaderAction);
  const int title = 20;  // the host's own title at the header's top left
  report_.createControl(title, static_cast<int>(report::ControlKind::String), lastBand_);
  report_.setProperty(title, report::Property::Text, QString("Invoices (example host)"));
  report_.setProperty(title, report::Property::Hide, 0);

  char customer[30];
  double amount = 0;
  const auto fields = buildBand(report::BandKind::Detail, library::DetailAction, 1);
  ASSERT_EQ(fields.size(), 2u);
  for (const auto& [control, name] : fields) {
    if (name == "CUSTOMER") EXPECT_TRUE(report_.attachText(control, customer, sizeof customer));
    if (name == "AMOUNT") EXPECT_TRUE(report_.attachReal(control, &amount));
  }
  const int detail = lastBand_;

  // The example's names, and values as wide as the pictures (@S30, @N12.2) let them be.
  const struct {
    const char* customer;
    double amount;
  } invoices[] = {
      {"Andersen Tools", 1250.00},
      {"Dahl Transport", 4420.00},
      {"Nordisk Havnelager og Logistik", 9999999.99},
  };
  report::ReportJob job(report_);
  for (const auto& invoice : invoices) {
    std::memset(customer, ' ', sizeof customer);
    std::memcpy(customer, invoice.customer, std::strlen(invoice.customer));
    amount = invoice.amount;
    ASSERT_TRUE(job.print(detail));
  }
  const std::vector<report::Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  const report::Page& page = pages[0];
  const double margin = 250;  // a quarter of an inch
  int texts = 0;
  for (const report::DrawItem& item : page.items) {
    SCOPED_TRACE(item.text.toStdString());
    texts += item.kind == report::ItemKind::Text;
    // The weight the designer shows the design's texts in, not the bold a report without a style gets.
    if (item.kind == report::ItemKind::Text) EXPECT_EQ(item.font.style, 400);
    EXPECT_FALSE(item.clip) << "cut at its control's edges";
    EXPECT_GE(item.rect.left(), margin);
    EXPECT_GE(item.rect.top(), margin);
    EXPECT_LE(item.rect.right(), page.width - margin);
    EXPECT_LE(item.rect.bottom(), page.height - margin);
  }
  EXPECT_GE(texts, 3 * 2 + 3);  // the rows' values, the titles and the page number
}

}  // namespace
