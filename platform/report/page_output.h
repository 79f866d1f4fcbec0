// Where a report's pages go as each one is finished (a PDF file, a printer, page-image files), so
// that a report of any length holds only the page being built.
// Layer: platform/report; an interface only; the outputs themselves are in render_outputs.h.
#pragma once

#include <QString>

#include "platform/report/display_list.h"

namespace report {

class PageOutput {
 public:
  virtual ~PageOutput() = default;

  // Takes the next finished page, in page order, and writes it out at once; the page is not kept.
  // Once the output has failed it writes nothing more.
  virtual void addPage(const Page& page) = 0;
  // Ends the output (ends the file or the print job). False when it failed at any point; error()
  // says why. Calling it again changes nothing.
  virtual bool finish() = 0;

  bool hasFailed() const { return !error_.isEmpty(); }
  // What failed first, as a user reads it; empty while all is well.
  const QString& error() const { return error_; }

 protected:
  void fail(const QString& error) {
    if (error_.isEmpty()) error_ = error;
  }

 private:
  QString error_;
};

}  // namespace report
