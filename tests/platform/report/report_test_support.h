// Shared helpers of the report engine tests: the GUI application fonts need, and
// a report of a Letter page with a header, a page-numbered footer and a numbered detail row.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <utility>
#include <vector>

#include "platform/report/report.h"
#include "platform/report/report_job.h"

namespace report_test {

// Fonts need a QGuiApplication; one per test process.
inline void ensureApplication() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_report_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// A letter page in thousandths of an inch; the detail area runs from 1000 to 10000, its header
// and footer take 500 each, so details flow from 1500 to 9500: eight 1000-high details per page.
class PagedReport : public testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    r.paper = 1;
    r.area = {1000, 1000, 6500, 9000};
    header = r.addBand(report::BandKind::Header);
    r.band(header)->at.height = 500;
    addString(header, 0, QStringLiteral("Header"));
    footer = r.addBand(report::BandKind::Footer);
    r.band(footer)->at.height = 500;
    addString(footer, 0, QStringLiteral("@N3"), 1)->pageNo = true;
    detail = addDetail(1000);
    r.attachLong(addString(detail, 0, QStringLiteral("@N5"), 1)->number, &rowNumber);
  }

  int addDetail(double height) {
    const int band = r.addBand(report::BandKind::Detail);
    r.band(band)->at.height = height;
    return band;
  }

  report::Control* addString(int band, double y, const QString& text, int kind = 2) {
    report::Control* c = r.createControl(0, kind, band);
    c->text = text;
    c->at = {0, y, 3000, 200};
    c->hidden = false;
    return c;
  }

  // Prints the detail count times, numbering the rows from 1.
  void printRows(report::ReportJob& job, int count) {
    for (int i = 0; i < count; ++i) {
      ++rowNumber;
      job.print(detail);
    }
  }

  // The texts of a page's items that come from one band's first control, top to bottom.
  static std::vector<std::pair<QString, double>> textsOf(const report::Page& page, int control) {
    std::vector<std::pair<QString, double>> out;
    for (const report::DrawItem& item : page.items)
      if (item.control == control) out.emplace_back(item.text.trimmed(), item.rect.top());
    return out;
  }

  int firstControl(int band) const { return r.band(band)->controls.front(); }

  report::Report r;
  int header = 0, footer = 0, detail = 0;
  std::int32_t rowNumber = 0;
};

}  // namespace report_test
