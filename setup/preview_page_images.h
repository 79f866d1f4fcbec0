// The page images the print preview shows: each page of a spooled report painted when it is
// needed, at the size it is shown, into an image file in a temporary folder of the preview's own.
// Only the files shown now are kept, so a long report never sits in memory or on disk as a whole.
// Layer: setup/; paints through the report engine's page-image output, shows nothing.
#pragma once

#include <QTemporaryDir>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/report/page_spool.h"

namespace setup {

class PreviewPageImages {
 public:
  // The pages stay the caller's and must outlive this.
  explicit PreviewPageImages(report::PageSpool& pages);

  int pageCount() const { return pages_.pageCount(); }
  // The image file (its path, Latin-1) of the page at index (from 0) painted at dotsPerInch; the
  // same file again while it is kept. Empty when the page cannot be read back or its image not
  // written: error() then says why.
  std::string imageOf(int index, double dotsPerInch);
  // Removes the image files not in shown.
  void keepOnly(const std::set<std::string>& shown);
  // What failed last, as a user reads it (Latin-1); empty while all is well.
  const std::string& error() const { return error_; }

 private:
  report::PageSpool& pages_;
  QTemporaryDir folder_;
  std::map<std::pair<int, int>, std::string> files_;  // (page index, dots per inch × 100) -> file
  int painted_ = 0;                                   // images painted so far: each file's own name
  std::string error_;
};

}  // namespace setup
