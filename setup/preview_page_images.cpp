// Page images painted on demand for the preview, kept only while shown. Layer: setup/.
#include "setup/preview_page_images.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "platform/report/render_outputs.h"
#include "platform/text/windows1252.h"

namespace setup {

namespace {

std::string stored(const QString& text) {
  return text::toWindows1252(text);
}

}  // namespace

PreviewPageImages::PreviewPageImages(report::PageSpool& pages)
    : pages_(pages), folder_(QDir(QDir::tempPath()).filePath(QStringLiteral("preview-XXXXXX"))) {}

std::string PreviewPageImages::imageOf(int index, double dotsPerInch) {
  const std::pair<int, int> key{index, int(std::lround(dotsPerInch * 100))};
  if (auto kept = files_.find(key); kept != files_.end()) return kept->second;
  if (!folder_.isValid()) {
    error_ = "Cannot make a folder for the report's page images: " + stored(folder_.errorString());
    return {};
  }
  std::optional<report::Page> page = pages_.page(index);
  if (!page) {
    error_ =
        pages_.hasFailed() ? stored(pages_.error()) : "The report has no page " + std::to_string(index + 1);
    return {};
  }
  // Each painting gets a name of its own, so a control never shows an older image under it.
  report::PageImageFiles image(folder_.path(), QStringLiteral("image%1-page").arg(++painted_),
                               key.second / 100.0);
  image.addPage(*page);
  if (!image.finish() || image.fileNames().isEmpty()) {
    error_ = stored(image.error());
    return {};
  }
  return files_[key] = stored(image.fileNames().front());
}

void PreviewPageImages::keepOnly(const std::set<std::string>& shown) {
  for (auto it = files_.begin(); it != files_.end();) {
    if (shown.count(it->second)) {
      ++it;
      continue;
    }
    QFile::remove(text::fromWindows1252(it->second));
    it = files_.erase(it);
  }
}

}  // namespace setup
