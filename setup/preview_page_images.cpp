// Page images painted on demand for the preview, kept only while shown. Layer: setup/.
#include "setup/preview_page_images.h"

#include <cmath>
#include <optional>

#include "platform/report/render_outputs.h"
#include "platform/text/windows1252.h"

namespace setup {

PreviewPageImages::PreviewPageImages(report::PageSpool& pages) : pages_(pages) {}

QImage PreviewPageImages::imageOf(int index, double dotsPerInch) {
  // Rounds the resolution to hundredths, so 96.004 and 96.0 both give the key 9600 and share one
  // image.
  const Painting key{index, int(std::lround(dotsPerInch * 100))};
  // Marked as shown before any lookup, so keepShown() keeps an image that is asked for again.
  shown_.insert(key);
  if (auto kept = images_.find(key); kept != images_.end()) return kept->second;
  std::optional<report::Page> page = pages_.page(index);
  if (!page) {
    error_ = pages_.hasFailed() ? text::toWindows1252(pages_.error())
                                : "The report has no page " + std::to_string(index + 1);
    return {};
  }
  // Paints at the rounded resolution rather than the raw one, so the kept image matches its key.
  QImage image = painter_.paint(*page, key.second / 100.0);
  if (image.isNull()) {
    error_ = "There is not memory enough to paint page " + std::to_string(index + 1) + " at this size";
    return {};
  }
  return images_[key] = image;
}

void PreviewPageImages::keepShown() {
  // An image stays only if it was asked for since the last call; clearing shown_ starts the next
  // round.
  std::erase_if(images_, [&](const auto& kept) { return !shown_.count(kept.first); });
  shown_.clear();
}

}  // namespace setup
