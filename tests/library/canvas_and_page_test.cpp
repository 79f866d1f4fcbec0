// What the designer shows is what prints: one stored design with a control of every kind (fonts,
// colours, justification, a field's picture sample text) loaded onto the designer's canvas and
// built into a host's report, printed as a page image at the screen's resolution; each control's
// picture on the canvas and on the page must agree. Writes canvas_and_page_canvas.png and
// canvas_and_page_page.png into the test's working folder (under build/).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "designer/designer_object.h"
#include "designer/picture_sample_text.h"
#include "designer/runtime_canvas.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report_job.h"
#include "platform/ui/window.h"
#include "tests/library/report_building_fixture.h"

namespace {

using namespace testsupport;

constexpr double kDpi = 96;  // the canvas's pixels per inch, and the page image's
// Positions and sizes are multiples of 125 thousandths (12 pixels), so both pictures put every
// edge on the same pixel and differ only where their drawing does.

// A control of the sample design, by what it is meant to show.
struct Sample {
  const char* name;
  designer::LayoutControl stored;
  bool compared = true;  // false: the canvas shows this kind as a window control of its own
};

designer::LayoutControl sampleControl(std::uint8_t type, std::uint8_t band, std::int32_t x, std::int32_t y,
                                      std::int32_t width, std::int32_t height,
                                      const std::string& picture = {}) {
  designer::LayoutControl c = control(type, band, {}, picture, x);
  c.YPOS = y;
  c.WIDTH = width;
  c.HEIGHT = height;
  c.TRANSPARENT = 1;
  c.BOXCOLOR = -1;
  return c;
}

designer::LayoutControl withFont(designer::LayoutControl c, const char* face, int size, int style, int color,
                                 char justification = 'D') {
  c.FONTNAME = face;
  c.FONTSIZE = static_cast<std::int16_t>(size);
  c.FONTSTYLE = static_cast<std::int16_t>(style);
  c.FONTCOLOR = color;
  c.JUSTIFICATION = justification;
  return c;
}

constexpr std::uint8_t kHeader = 2, kDetail = 4;  // band positions: page header, first detail band

std::vector<Sample> sampleControls(const std::string& logo) {
  using namespace designer;
  std::vector<Sample> samples;
  auto box = [](std::int32_t x, std::int32_t line, std::int32_t fill, bool round) {
    LayoutControl c = sampleControl(BoxControl, kHeader, x, 125, 1250, 375);
    c.LINECOLOR = line;
    c.BOXCOLOR = fill;
    c.BOXROUND = round ? 1 : 0;
    return c;
  };
  auto line = [](std::int32_t x, std::int32_t width, std::int32_t height, std::int32_t color) {
    LayoutControl c = sampleControl(LineControl, kHeader, x, 125, width, height);
    c.LINECOLOR = color;
    return c;
  };
  samples.push_back({"image", sampleControl(ImageControl, kHeader, 125, 125, 1000, 375, logo)});
  samples.push_back({"rounded box, blue frame, yellow inside", box(1375, 0xFF0000, 0x00FFFF, true)});
  samples.push_back({"box without frame, green inside", box(2875, -1, 0x00C000, false)});
  samples.push_back({"red diagonal line", line(4375, 1500, 375, 0x0000FF)});
  samples.push_back({"line of no colour", line(4375, 1500, 0, -1)});
  samples.back().stored.YPOS = 625;
  LayoutControl group = sampleControl(GroupControl, kHeader, 125, 500, 3000, 375, "Totals");
  samples.push_back({"group", withFont(group, "Liberation Sans", 10, 400, 0x008000)});

  samples.push_back(
      {"string, left", withFont(sampleControl(StringControl, kDetail, 125, 125, 2500, 250, "Left text"),
                                "Arial", 10, 400, 0)});
  samples.push_back({"string, centred, serif bold",
                     withFont(sampleControl(StringControl, kDetail, 2875, 125, 2500, 375, "Centred"),
                              "Liberation Serif", 14, 700, 0x800000, 'C')});
  samples.push_back(
      {"string, right, italic", withFont(sampleControl(StringControl, kDetail, 125, 500, 2500, 250, "Right"),
                                         "Liberation Sans", 10, 400 + 0x1000, 0x0000C0, 'R')});
  LayoutControl field = withFont(sampleControl(FieldControl, kDetail, 2875, 500, 2500, 250, "@s12"),
                                 "Liberation Mono", 10, 400, 0x404040);
  field.FIELDNAME = "CUSTOMER";
  samples.push_back({"field with its picture's sample text", field});
  LayoutControl check = withFont(sampleControl(CheckBoxControl, kDetail, 125, 875, 1500, 250, "Paid"),
                                 "Liberation Sans", 10, 400, 0);
  check.FIELDNAME = "PAID";
  samples.push_back({"check box", check, false});
  LayoutControl text =
      withFont(sampleControl(TextFieldControl, kDetail, 2875, 875, 2500, 375), "Liberation Sans", 10, 400, 0);
  text.FIELDNAME = "NOTE";
  samples.push_back({"text field", text, false});
  return samples;
}

// A control's picture: its pixels, and what is drawn on it (pixels unlike the white paper).
struct Picture {
  QImage pixels;
  QRect ink;         // the drawn pixels' bounds; empty when nothing is drawn
  int inkCount = 0;  // drawn pixels
  QColor strongest;  // the drawn colour farthest from white (a text's own, not its soft edges)
  QColor middle;     // the pixel at the centre
};

bool isInk(QColor c) {
  return std::abs(c.red() - 255) + std::abs(c.green() - 255) + std::abs(c.blue() - 255) > 90;
}

Picture pictureOf(const QImage& image, QRect area) {
  Picture p;
  p.pixels = image.copy(area);
  int farthest = 0;
  for (int y = 0; y < p.pixels.height(); ++y)
    for (int x = 0; x < p.pixels.width(); ++x) {
      const QColor c = p.pixels.pixelColor(x, y);
      if (!isInk(c)) continue;
      ++p.inkCount;
      p.ink = p.ink.united(QRect(x, y, 1, 1));
      const int distance = (255 - c.red()) + (255 - c.green()) + (255 - c.blue());
      if (distance > farthest) {
        farthest = distance;
        p.strongest = c;
      }
    }
  p.middle = p.pixels.pixelColor(p.pixels.width() / 2, p.pixels.height() / 2);
  return p;
}

int colourDistance(QColor a, QColor b) {
  return std::max(
      {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

int px(double thous) {
  return static_cast<int>(std::lround(thous * kDpi / 1000));
}

class CanvasAndPage : public ReportBuildingTest {};

TEST_F(CanvasAndPage, EveryControlKindLooksOnTheCanvasAsItPrints) {
  frame::DesignerTexts.load("no-translation-file.ini");
  QImage logo(96, 38, QImage::Format_RGB32);
  logo.fill(QColor(30, 90, 160));
  QPainter(&logo).fillRect(48, 0, 48, 38, QColor(200, 40, 40));
  const QString logoFile = dir_.filePath("logo.png");
  ASSERT_TRUE(logo.save(logoFile));

  const std::vector<Sample> samples = sampleControls(logoFile.toStdString());
  designer::LayoutHeader head = header('1', 8500, 11000);
  head.FONTNAME = "Liberation Sans";
  head.FONTSTYLE = 400;
  head.FONTSIZE = 10;
  std::vector<StoredRecord> records{head, band(designer::PageHeaderBand, kHeader, 0, 950),
                                    band(designer::DetailBand, kDetail, 0, 1400)};
  for (const Sample& s : samples)
    records.push_back(s.stored);
  // The header ends above the detail area, so that on the canvas no band's outline crosses a control.
  start(records);

  // The canvas: the design loaded onto a designer window, nothing selected.
  // (band position, x, y within the band) -> the window control's pixels on the canvas.
  std::map<std::tuple<int, int, int>, QRect> onCanvas;
  const int thread = rt_.start([&] {
    ui::WindowSpec spec;
    spec.caption = "Report designer";
    spec.unit = ui::Unit::Thous;
    spec.fontName = "Liberation Sans";
    spec.fontSize = 9;
    spec.width = 9500;
    spec.height = 6000;
    spec.itemView = true;  // as the designer's canvas
    ui::Window window(spec);
    window.open();
    designer::RuntimeCanvas canvas(window);
    ASSERT_TRUE(R_Content->open());
    std::vector<designer::DetailBandDefinition> details(1);
    details[0].DETAILNUMBER = 1;
    details[0].DETAILNAME.assign("Lines");
    designer::DesignerClass designer;
    designer.InitDesign(canvas, details);
    ASSERT_TRUE(designer.LoadLayout(1));
    designer.SELECTEDCTRL = designer::SelectedNothing;
    designer.RefreshDesignWindow();
    for (std::size_t b = 1; designer.band(b); ++b) {
      designer::BandClass& band = *designer.band(b);
      for (std::size_t i = 1; i <= band.BANDCONTROLS->records(); ++i) {
        const designer::ScreenControlClass& shown = *band.BANDCONTROLS->at(i)->CTRL;
        auto at = [&](ui::Prop p) { return static_cast<double>(window.property(shown.CTRLNO, p).number()); };
        // A line's widget is one pixel more each way than its extent.
        const int extra =
            window.property(shown.CTRLNO, ui::Prop::Type).number() == int(ui::ControlKind::Line);
        onCanvas[{static_cast<int>(b), shown.XPOS, shown.YPOS}] =
            QRect(px(at(ui::Prop::Xpos)), px(at(ui::Prop::Ypos)), std::abs(px(at(ui::Prop::Width))) + extra,
                  std::abs(px(at(ui::Prop::Height))) + extra);
      }
    }
    while (window.accept()) {
    }
    designer.DisposeDesign();
    R_Content->close();
  });
  ASSERT_TRUE(rt_.screenshot(thread, "canvas_and_page_canvas.png"));
  const QImage canvas("canvas_and_page_canvas.png");
  ASSERT_FALSE(canvas.isNull());
  rt_.post(ui::Event::CloseWindow, 0, thread);

  // The page: the host's report of the same design, the field given its picture's sample text.
  pageSetUp();
  std::map<int, int> reportBand;  // band position -> the host's band
  buildBand(report::BandKind::Header, library::PageHeaderAction);
  reportBand[kHeader] = lastBand_;
  const auto detailControls = buildBand(report::BandKind::Detail, library::DetailAction, 1);
  const int detailBand = reportBand[kDetail] = lastBand_;
  for (const auto& [number, field] : detailControls) {
    const auto sampleText = designer::PictureSampleText("@s12", "");
    const std::string_view shown = sampleText.clipped();
    const QString sample = QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
    if (field == "CUSTOMER")
      report_.attach(number, [sample] { return report::FieldValue::fromText(sample); });
  }
  report::ReportJob job(report_);
  ASSERT_TRUE(job.print(detailBand));
  const std::vector<report::Page> pages = job.finish();
  ASSERT_EQ(pages.size(), 1u);
  const QImage page = report::renderPageImage(pages.front(), kDpi);
  page.save("canvas_and_page_page.png");

  // Each sample control: its rectangle on the canvas (by its band and position there) and on the page
  // (the items drawn for the report control made from it, found by its position within its band).
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.name);
    const auto canvasRect = onCanvas.find({s.stored.bandPosition, s.stored.XPOS, s.stored.YPOS});
    ASSERT_NE(canvasRect, onCanvas.end());
    std::optional<int> number;
    for (int n = 101; n < 101 + static_cast<int>(samples.size()); ++n)
      if (const report::Control* c = report_.control(n); c && c->band == reportBand[s.stored.bandPosition] &&
                                                         c->at.x == s.stored.XPOS && c->at.y == s.stored.YPOS)
        number = n;
    ASSERT_TRUE(number);
    QRectF printed;
    for (const report::DrawItem& item : pages.front().items)
      if (item.control == *number) printed = printed.united(item.rect.normalized());
    if (!s.compared) {
      EXPECT_FALSE(printed.isEmpty()) << "printed";
      continue;
    }
    // A line of no colour draws nothing, so the page has no item area for it: use the control's.
    if (printed.isEmpty()) printed = QRectF(0, 0, 1, 1);
    const QRect pageRect(px(printed.x()), px(printed.y()), canvasRect->second.width(),
                         canvasRect->second.height());
    const Picture shown = pictureOf(canvas, canvasRect->second);
    const Picture print = pictureOf(page, pageRect);

    EXPECT_EQ(shown.ink.isEmpty(), print.ink.isEmpty());
    if (shown.ink.isEmpty() || print.ink.isEmpty()) continue;
    // Texts are drawn in the window's whole-pixel font size on the canvas and in exact points on
    // the page, so their extents may differ by a few pixels; everything else by one.
    const bool text = s.stored.CONTROLTYPE == designer::StringControl ||
                      s.stored.CONTROLTYPE == designer::FieldControl ||
                      s.stored.CONTROLTYPE == designer::GroupControl;
    const int slack = text ? 4 : 1;
    EXPECT_NEAR(shown.ink.left(), print.ink.left(), slack);
    EXPECT_NEAR(shown.ink.right(), print.ink.right(), slack);
    EXPECT_NEAR(shown.ink.top(), print.ink.top(), slack);
    EXPECT_NEAR(shown.ink.bottom(), print.ink.bottom(), slack);
    EXPECT_LE(colourDistance(shown.strongest, print.strongest), 48)
        << shown.strongest.name().toStdString() << " on the canvas, " << print.strongest.name().toStdString()
        << " on the page";
    EXPECT_LE(colourDistance(shown.middle, print.middle), 48)
        << shown.middle.name().toStdString() << " on the canvas, " << print.middle.name().toStdString()
        << " on the page";
    const double ratio = double(shown.inkCount) / print.inkCount;
    EXPECT_GT(ratio, text ? 0.7 : 0.85);
    EXPECT_LT(ratio, text ? 1.4 : 1.18);
  }
}

}  // namespace
