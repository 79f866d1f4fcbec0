// The benchmarks' report: a detail band of ten texts and two lines (twelve controls), 50 rows to a
// Letter page, built through the engine; and the same pages drawn by plain QPainter code, the floor
// the engine is measured against. Benchmark support only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <QDate>
#include <QPainter>
#include <QPdfWriter>

#include "platform/report/font_resolver.h"
#include "platform/report/report.h"
#include "platform/report/report_job.h"

namespace bench_report {

inline constexpr double kRowHeight = 200;  // thousandths of an inch: 50 rows in the 10,000-high area
inline constexpr int kTexts = 10;

// The row's variables, as a host would hold them.
struct Row {
  std::int32_t number = 0;
  double amount = 0;
  std::int32_t date = 0;
  char name[20] = {};
};

// Column x positions of the ten texts, in thousandths of an inch within the band.
inline double columnX(int i) {
  return i * 650.0;
}

inline const char* const kPictures[kTexts] = {"@N6",  "@S20",   "@N-12.2", "@D6.", "@N9",
                                              "@S12", "@N12`2", "@D2",     "@N6",  "@S8"};

struct EngineReport {
  report::Report report;
  Row row;
  int detail = 0;

  EngineReport() {
    using namespace report;
    report.paper = 1;
    report.area = {500, 500, 7500, 10000};
    report.font = {QStringLiteral("Arial"), 8, 400, 0};
    detail = report.addBand(BandKind::Detail);
    report.band(detail)->at.height = kRowHeight;
    for (int i = 0; i < kTexts; ++i) {
      Control* c = report.createControl(0, 1, detail);
      c->text = QString::fromLatin1(kPictures[i]);
      c->at = {columnX(i), 20, 640, 160};
      c->hidden = false;
      const char* picture = kPictures[i];
      if (picture[1] == 'S')
        report.attachText(c->number, row.name, sizeof row.name);
      else if (picture[1] == 'D')
        report.attachLong(c->number, &row.date);
      else if (i % 2 == 0)
        report.attachLong(c->number, &row.number);
      else
        report.attachReal(c->number, &row.amount);
    }
    for (double y : {0.0, kRowHeight}) {
      Control* line = report.createControl(0, 5, detail);
      line->at = {0, y, 7500, 0};
      line->color = 0;
      line->hidden = false;
    }
  }

  void setRow(int i) {
    row.number = i;
    row.amount = i * 12.75 - 5000;
    row.date = 80000 + i;
    const std::string text = "Customer " + std::to_string(i);  // a STRING(20): blank-padded, no terminator
    std::memset(row.name, ' ', sizeof row.name);
    std::memcpy(row.name, text.data(), std::min(text.size(), sizeof row.name));
  }

  // Prints rows details into the job, as a host's print loop does.
  void printRows(report::ReportJob& job, int rows) {
    for (int i = 1; i <= rows; ++i) {
      setRow(i);
      job.print(detail);
    }
  }
};

// The same pages drawn by hand into a writer: texts formatted with QString, positions computed in
// place, no display list. Returns the number of pages drawn.
inline int paintPlainReport(QPdfWriter& writer, int rows) {
  report::installFontSubstitutions();
  writer.setResolution(1200);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
  QPainter painter(&writer);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8);
  painter.setFont(font);
  const double scale = 1200 / 1000.0;
  const double ascent = QFontMetricsF(font, &writer).ascent();
  int pages = 1;
  double y = 500;
  for (int i = 1; i <= rows; ++i) {
    if (y + kRowHeight > 10500) {
      writer.newPage();
      ++pages;
      y = 500;
    }
    const QString texts[kTexts] = {
        QString::number(i),
        QStringLiteral("Customer %1").arg(i),
        QString::number(i * 12.75 - 5000, 'f', 2),
        QDate(1800, 12, 28).addDays(80000 + i).toString(QStringLiteral("dd.MM.yyyy")),
        QString::number(i * 12.75 - 5000, 'f', 0),
        QStringLiteral("Customer %1").arg(i).left(12),
        QString::number(i * 12.75 - 5000, 'f', 2),
        QDate(1800, 12, 28).addDays(80000 + i).toString(QStringLiteral("MM/dd/yyyy")),
        QString::number(i),
        QStringLiteral("Customer %1").arg(i).left(8),
    };
    for (int t = 0; t < kTexts; ++t)
      painter.drawText(QPointF((500 + columnX(t)) * scale, (y + 20) * scale + ascent), texts[t]);
    painter.setPen(QPen(Qt::black, 12));
    painter.drawLine(QPointF(500 * scale, y * scale), QPointF(8000 * scale, y * scale));
    painter.drawLine(QPointF(500 * scale, (y + kRowHeight) * scale),
                     QPointF(8000 * scale, (y + kRowHeight) * scale));
    y += kRowHeight;
  }
  painter.end();
  return pages;
}

}  // namespace bench_report
