// The page images the print preview shows: each page of a spooled report painted in memory when it
// is needed, at the size it is shown, and kept while it is shown. A refresh that shows the same
// pages at the same size paints nothing again; the images no refresh shows any more are let go, so
// a long report never sits in memory as a whole.
// Layer: setup/; paints through the report engine's page-image output, shows nothing.
#pragma once

#include <QImage>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/report/page_spool.h"
#include "platform/report/render_outputs.h"

namespace setup {

class PreviewPageImages {
 public:
  // The pages stay the caller's and must outlive this.
  explicit PreviewPageImages(report::PageSpool& pages);

  int pageCount() const { return pages_.pageCount(); }
  // The page at index (from 0) painted at dotsPerInch (the image is shared, not copied); the same
  // image again while it is kept. A null image when the page cannot be read back: error() then
  // says why. Each image asked for is shown until the next keepShown().
  QImage imageOf(int index, double dotsPerInch);
  // Lets go of every image not asked for since the last call; the next ones asked for are the
  // next ones shown.
  void keepShown();
  // Images kept now.
  std::size_t keptCount() const { return images_.size(); }
  // What failed last, as a user reads it (Windows-1252); empty while all is well.
  const std::string& error() const { return error_; }

 private:
  using Painting = std::pair<int, int>;  // page index, dots per inch × 100

  report::PageSpool& pages_;
  report::PageImagePainter painter_;
  std::map<Painting, QImage> images_;
  std::set<Painting> shown_;  // asked for since the last keepShown()
  std::string error_;
};

}  // namespace setup
