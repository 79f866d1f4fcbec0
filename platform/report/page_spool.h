// A report's finished pages kept in a file instead of in memory, so that any page can be painted
// again on demand (a preview at any zoom, the printer after the preview) holding one page at a time.
// Layer: platform/report; stores display lists only, no painting here.
#pragma once

#include <optional>
#include <vector>

#include <QDir>
#include <QTemporaryFile>

#include "platform/report/display_list.h"
#include "platform/report/page_output.h"

namespace report {

class PageSpool : public PageOutput {
 public:
  // The pages go into a temporary file in folder, removed with the spool. A folder where no file can
  // be made fails at once.
  explicit PageSpool(const QString& folder = QDir::tempPath());
  void addPage(const Page& page) override;
  // Ends the writing; the pages stay readable.
  bool finish() override;

  // Pages kept so far.
  int pageCount() const { return static_cast<int>(offsets_.size()); }
  // The page at index (0-based, in the order the pages came), read back from the file. Nothing for
  // an index out of range or a file that cannot be read (error() then says why).
  std::optional<Page> page(int index);

 private:
  QTemporaryFile file_;
  std::vector<qint64> offsets_;  // where each page starts in the file, in page order
  qint64 end_ = 0;               // where the last page ends: the next page starts there
};

}  // namespace report
