// A 10,000-row report of a 12-control detail band printed to PDF and to page images, beside plain
// QPainter code drawing the same texts and lines at the same places into a QPdfWriter.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/report/font_resolver.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report_job.h"

namespace {

using namespace report;

constexpr int kRows = 10000;
constexpr double kRowHeight = 200;  // thousandths of an inch
constexpr int kTexts = 10;

// The row's variables, as a host would hold them.
struct Row {
  std::int32_t number = 0;
  double amount = 0;
  std::int32_t date = 0;
  char name[20] = {};
};

// Column x positions of the ten texts, in thousandths of an inch within the band.
double columnX(int i) {
  return i * 650.0;
}

const char* const kPictures[kTexts] = {"@N6",  "@S20",   "@N-12.2", "@D6.", "@N9",
                                       "@S12", "@N12`2", "@D2",     "@N6",  "@S8"};

struct EngineReport {
  Report report;
  Row row;
  int detail = 0;

  EngineReport() {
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

  std::vector<Page> print() {
    ReportJob job(report);
    for (int i = 1; i <= kRows; ++i) {
      setRow(i);
      job.print(detail);
    }
    return job.finish();
  }
};

void EngineLayout(benchmark::State& state) {
  EngineReport r;
  for (auto _ : state)
    benchmark::DoNotOptimize(r.print());
  state.SetLabel("pages: " + std::to_string(r.print().size()));
}

void EngineToPdf(benchmark::State& state) {
  EngineReport r;
  QTemporaryDir dir;
  for (auto _ : state)
    writePdf(r.print(), dir.filePath(QStringLiteral("engine.pdf")));
}

void EngineToPageImages(benchmark::State& state) {
  EngineReport r;
  for (auto _ : state)
    for (const Page& page : r.print())
      benchmark::DoNotOptimize(renderPageImage(page, 96));
}

// The same pages drawn by hand: texts formatted with QString, positions computed in place.
void PlainQPainterToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  installFontSubstitutions();
  for (auto _ : state) {
    QPdfWriter writer(dir.filePath(QStringLiteral("plain.pdf")));
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    painter.setFont(font);
    const double scale = 1200 / 1000.0;
    const double ascent = QFontMetricsF(font, &writer).ascent();
    double y = 500;
    for (int i = 1; i <= kRows; ++i) {
      if (y + kRowHeight > 10500) {
        writer.newPage();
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
  }
}

// Building a report of 500 controls in 10 bands through the engine's calls, as a host library does.
void Build500Controls(benchmark::State& state) {
  for (auto _ : state) {
    Report r;
    r.setProperty(0, Property::Thous, 1);
    r.setProperty(0, Property::FontName, QStringLiteral("Arial"));
    int next = 100;
    for (int b = 0; b < 10; ++b) {
      const int band = r.addBand(b == 0 ? BandKind::Header : BandKind::Detail, b + 1);
      r.setProperty(band, Property::Width, 7500);
      for (int c = 0; c < 50; ++c) {
        const int number = ++next;
        r.createControl(number, c % 2 ? 1 : 2, band);
        r.setProperty(number, Property::Text, QStringLiteral("@N-12.2"));
        r.setProperty(number, Property::FontStyle, 700);
        r.setProperty(number, Property::Xpos, c * 100);
        r.setProperty(number, Property::Ypos, 0);
        r.setProperty(number, Property::Hide, 0);
      }
    }
    benchmark::DoNotOptimize(r);
  }
}

BENCHMARK(Build500Controls)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineLayout)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainQPainterToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EngineToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EngineToPageImages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
