// An example host of libqosimex.so: a program that prints a list of invoices whose layout its users
// design themselves. It names its two design databases, opens the report designer on them so the user
// can lay out the design "List" of the report type "INVOICES" (fields CUSTOMER and AMOUNT), then
// prints its invoices through that stored design to a PDF file.
//
// Usage: qosimex-host-example <main database> <layout database> <output PDF> [--print-only]
//   --print-only skips the designer and prints with the design as it is stored.
#include <QString>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "library/qosimex.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report.h"
#include "platform/report/report_job.h"

namespace {

// The library's name variables are fixed-width texts of 255 bytes, padded with spaces.
void setName(char (&variable)[255], const char* value) {
  std::memset(variable, ' ', sizeof variable);
  std::memcpy(variable, value, std::min(std::strlen(value), sizeof variable));
}

std::string clipped(const std::array<char, 32>& text) {
  std::string value(text.data(), text.size());
  return value.substr(0, value.find_last_not_of(' ') + 1);
}

// The host's own invoices.
struct Invoice {
  const char* customer;
  double amount;
};
constexpr Invoice kInvoices[] = {
    {"Andersen Tools", 1250.00}, {"Berg & Sons", 310.50},    {"Carlsen Bakery", 89.95},
    {"Dahl Transport", 4420.00}, {"Eriksen Garden", 675.25}, {"Fisker Marine", 15.00},
};

// The host's variables that the design's controls show.
struct InvoiceVariables {
  char customer[30];
  double amount = 0;
};

// Fills one band with the design's controls, attaching the host's variable to each data control the
// library hands back by its field name. A field the host does not know stays blank.
void fillBand(report::Report& report, std::int16_t action, std::int16_t detail, int band,
              InvoiceVariables& variables, std::int32_t& counter) {
  std::array<char, 32> fieldName;
  fieldName.fill(' ');
  while (RDREADTOREPORT(qosimexReport(report), action, detail, band, &counter, fieldName.data(),
                        fieldName.size()) == 1) {
    const std::string field = clipped(fieldName);
    if (field == "CUSTOMER") report.attachText(counter, variables.customer, sizeof variables.customer);
    if (field == "AMOUNT") report.attachReal(counter, &variables.amount);
    std::printf("band %d: %s is control %d\n", band, field.c_str(), static_cast<int>(counter));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool printOnly = argc == 5 && std::strcmp(argv[4], "--print-only") == 0;
  if (argc != 4 && !printOnly) {
    std::fprintf(stderr, "usage: %s <main database> <layout database> <output PDF> [--print-only]\n",
                 argv[0]);
    return 2;
  }
  // 1. The databases, named before any other call; no update database.
  setName(Glo_RptDes1_Name, argv[1]);
  setName(Glo_Layoutfile_Name, argv[2]);
  setName(Glo_File_I_Files, "");

  // 2. The user lays the report out; the call returns when the designer's window is closed.
  if (!printOnly) THEREPORTDESIGNER();

  // 3. The host's report: its bands numbered apart from the controls the library makes (101 ...),
  //    and a title of its own in the header. Controls made here start hidden until configured; the
  //    stored design adds its controls beside it and never moves it.
  report::Report report;
  const int header = report.addBand(report::BandKind::Header, 10);
  const int detail = report.addBand(report::BandKind::Detail, 11);
  const int title = 20;
  report.createControl(title, static_cast<int>(report::ControlKind::String), header);
  report.setProperty(title, report::Property::Text, QString("Invoices (example host)"));
  report.setProperty(title, report::Property::Xpos, 0);
  report.setProperty(title, report::Property::Ypos, 0);
  report.setProperty(title, report::Property::Hide, 0);

  // 4. The stored design: page set-up, the header (action 5) and the first detail band (action 7,
  //    detail 1: band place 3 + 1 of the design). A design that is not found adds nothing.
  static const char type[] = "INVOICES";
  static const char design[] = "List";
  RDREPORTSTART(type, std::strlen(type), design, std::strlen(design));
  InvoiceVariables variables{};
  std::int32_t counter = 0;
  std::array<char, 32> fieldName;
  fieldName.fill(' ');
  RDREADTOREPORT(qosimexReport(report), QOSIMEX_PAGE_SET_UP, 0, 0, &counter, fieldName.data(),
                 fieldName.size());
  fillBand(report, QOSIMEX_PAGE_HEADER, 0, header, variables, counter);
  fillBand(report, QOSIMEX_DETAIL, 1, detail, variables, counter);
  RDREPORTEND();

  // 5. Printing is the host's own, with the report engine. Each page goes to the PDF file the moment
  //    it is finished, so memory holds one page however many invoices there are. The file is opened
  //    first: one that cannot be written fails before anything is laid out.
  report::PdfOutput pdf(QString::fromLocal8Bit(argv[3]));
  report::ReportJob job(report, &pdf);
  for (const Invoice& invoice : kInvoices) {
    if (pdf.hasFailed()) break;
    std::memset(variables.customer, ' ', sizeof variables.customer);
    std::memcpy(variables.customer, invoice.customer,
                std::min(std::strlen(invoice.customer), sizeof variables.customer));
    variables.amount = invoice.amount;
    job.print(detail);
  }
  job.finish();
  if (!pdf.finish()) {
    std::fprintf(stderr, "%s: %s\n", argv[0], pdf.error().toLocal8Bit().constData());
    return 1;
  }
  std::printf("%d page(s) written to %s\n", pdf.pageCount(), argv[3]);
  return 0;
}
