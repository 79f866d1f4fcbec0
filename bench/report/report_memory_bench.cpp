// Time and peak memory of printing the twelve-column report to PDF, the engine beside plain QPainter
// code drawing the same pages (the floor), at 1,000 to 200,000 rows (20 to 4,000 pages). Each case
// runs in a child process of its own, so that its peak resident size (VmHWM) is its own; each case
// runs three times, engine and floor in turn, and the table shows the fastest time of each (the one
// least disturbed by other work on the machine) and the highest peak.
//
//   report_memory_bench [rows ...]             runs every case and prints the table
//   report_memory_bench --case engine|floor N  one case: prints "seconds peak-KiB pages"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/report/twelve_column_report.h"
#include "platform/report/render_outputs.h"

namespace {

// The process's peak resident size in KiB, as the kernel keeps it.
long peakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The engine as a host uses it: each page goes to the PDF file as soon as it is finished.
int engineToPdf(int rows, const QString& fileName) {
  bench_report::EngineReport r;
  report::PdfOutput pdf(fileName);
  report::ReportJob job(r.report, &pdf);
  r.printRows(job, rows);
  job.finish();
  return pdf.finish() ? pdf.pageCount() : -1;
}

int floorToPdf(int rows, const QString& fileName) {
  QPdfWriter writer(fileName);
  return bench_report::paintPlainReport(writer, rows);
}

int runCase(int argc, char** argv) {
  const std::string which = argv[2];
  const int rows = std::stoi(argv[3]);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("report.pdf"));
  const auto start = std::chrono::steady_clock::now();
  const int pages = which == "engine" ? engineToPdf(rows, fileName) : floorToPdf(rows, fileName);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (pages < 0) {
    std::fprintf(stderr, "the PDF could not be written\n");
    return 1;
  }
  std::printf("%.3f %ld %d\n", seconds.count(), peakResidentKiB(), pages);
  return 0;
}

constexpr int kRuns = 3;

struct Measure {
  double seconds = 0;
  double peakMiB = 0;
  int pages = 0;
};

bool measure(const QString& program, const char* which, int rows, Measure& out) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(program, {QStringLiteral("--case"), QString::fromLatin1(which), QString::number(rows)});
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    return false;
  long kib = 0;
  const QByteArray line = child.readAllStandardOutput();
  if (std::sscanf(line.constData(), "%lf %ld %d", &out.seconds, &kib, &out.pages) != 3) return false;
  out.peakMiB = kib / 1024.0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--case") return runCase(argc, argv);

  std::vector<int> rowCounts;
  for (int i = 1; i < argc; ++i)
    rowCounts.push_back(std::stoi(argv[i]));
  if (rowCounts.empty()) rowCounts = {1000, 10000, 50000, 200000};

  QCoreApplication app(argc, argv);
  const QString program = QCoreApplication::applicationFilePath();
  std::printf("%8s %6s | %10s %10s | %10s %10s | %10s %10s\n", "rows", "pages", "engine s", "floor s",
              "engine MiB", "floor MiB", "time x", "memory x");
  std::fflush(stdout);
  bool ok = true;
  for (int rows : rowCounts) {
    Measure engine{1e300, 0, 0}, plain{1e300, 0, 0};
    for (int run = 0; run < kRuns && ok; ++run) {
      Measure e, f;
      if (!measure(program, "engine", rows, e) || !measure(program, "floor", rows, f)) {
        std::fprintf(stderr, "the case of %d rows failed\n", rows);
        ok = false;
        break;
      }
      engine = {std::min(engine.seconds, e.seconds), std::max(engine.peakMiB, e.peakMiB), e.pages};
      plain = {std::min(plain.seconds, f.seconds), std::max(plain.peakMiB, f.peakMiB), f.pages};
    }
    if (!ok) break;
    std::printf("%8d %6d | %10.2f %10.2f | %10.1f %10.1f | %10.2f %10.2f\n", rows, engine.pages,
                engine.seconds, plain.seconds, engine.peakMiB, plain.peakMiB, engine.seconds / plain.seconds,
                engine.peakMiB / plain.peakMiB);
    std::fflush(stdout);
  }
  return ok ? 0 : 1;
}
