// Shared helpers of the report engine tests: the GUI application fonts need, dates and times.
#pragma once

#include <QDate>
#include <QGuiApplication>

#include "platform/report/report.h"

namespace report_test {

// Fonts need a QGuiApplication; one per test process.
inline void ensureApplication() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_report_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// A date as the pictures read it: days since 28 December 1800.
inline int clarionDate(int y, int m, int d) {
  return static_cast<int>(QDate(1800, 12, 28).daysTo(QDate(y, m, d)));
}
// A time as the pictures read it: hundredths of a second since midnight, plus 1.
inline int clarionTime(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) * 100 + 1;
}

}  // namespace report_test
