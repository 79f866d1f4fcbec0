// Driving the print preview and the printing around it from tests: spooled reports of numbered
// pages, waiting for a job's progress window to finish its batches, and a printed PDF read back
// page by page. Test support only.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/page_spool.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace previewtest {

// A spooled report of pages A4 pages, each with "Page n" at its top left and a frame.
inline void spoolPages(report::PageSpool& spool, int pages) {
  for (int n = 1; n <= pages; ++n) {
    report::Page page;
    page.number = n;
    page.width = 8268;
    page.height = 11693;
    report::DrawItem frame;
    frame.kind = report::ItemKind::Box;
    frame.rect = QRectF(500, 500, 7268, 10693);
    frame.color = 0;
    page.items.push_back(frame);
    report::DrawItem text;
    text.kind = report::ItemKind::Text;
    text.rect = QRectF(1000, 1000, 4000, 300);
    text.origin = QPointF(1000, 1200);
    text.font = {QStringLiteral("Arial"), 20, 700};
    text.text = QStringLiteral("Page %1").arg(n);
    page.items.push_back(text);
    spool.addPage(page);
  }
  spool.finish();
}

// Runs the test runtime, letting real time pass for window timers, until done() holds or five
// seconds have gone by; answers done().
inline bool waitFor(ui::test::TestRuntime& rt, const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  rt.runUntilIdle();
  while (!done() && waited.elapsed() < 5000) {
    QThread::msleep(2);
    rt.runUntilIdle();
  }
  return done();
}

// The caption of the thread's top window; empty when it has none.
inline std::string topCaption(ui::test::TestRuntime& rt, int thread) {
  ui::Window* window = rt.window(thread);
  return window ? window->property(0, ui::Prop::Text).text() : std::string();
}

// The text of each page of a PDF file, as pdftotext lays it out.
inline std::vector<std::string> pdfPageTexts(const std::string& pdf) {
  std::string text;
  if (FILE* out = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
      text.append(buffer, got);
    ::pclose(out);
  }
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    pages.push_back(text.substr(start, feed - start));
  return pages;
}

// The first line of a page's text that is not blank, its blanks on either side cut.
inline std::string firstLine(const std::string& page) {
  std::size_t start = 0;
  while (start < page.size()) {
    std::size_t end = page.find('\n', start);
    if (end == std::string::npos) end = page.size();
    std::string line = page.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) return line.substr(first, line.find_last_not_of(' ') - first + 1);
    start = end + 1;
  }
  return {};
}

}  // namespace previewtest
