// Rendering laid-out pages: page images (for the preview), a PDF file, a printer.
// Layer: platform/report; paints display lists through PagePainter; no layout here.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/display_list.h"

class QPrinter;

namespace report {

// The page as an image at dotsPerInch (white paper, RGB).
QImage renderPageImage(const Page& page, double dotsPerInch = 96);

// Writes one PNG per page into folder, named prefix + page number + ".png"; returns the file
// names in page order (the preview's page queue), or an empty list when a file cannot be written
// (error then says which).
QStringList writePageImages(const std::vector<Page>& pages, const QString& folder, const QString& prefix,
                            double dotsPerInch = 96, QString* error = nullptr);

// Writes the pages as one PDF file, each page at its own size. False (error set) when it cannot.
bool writePdf(const std::vector<Page>& pages, const QString& fileName, QString* error = nullptr,
              const QString& title = QString());

// Sends the pages to a printer set up by the caller (its paper follows each page). False when the
// printer cannot start.
bool printPages(const std::vector<Page>& pages, QPrinter& printer);

}  // namespace report
