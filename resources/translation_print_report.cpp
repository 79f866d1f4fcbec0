// The translation file report's structure, in thousandths of an inch. Layer: resources; data only,
// no logic.
#include "resources/translation_print_report.h"

namespace resources {

namespace {

using report::ControlKind;

// Adds a bound string to the band and returns a reference to it. Its text is the picture, read
// byte for byte as Latin-1. It sits at the band's top (y 0) at the given x and width, and its
// height stays as createControl made it.
report::Control& addString(report::Report& r, int band, double x, double width, const char* picture) {
  report::Control& c = *r.createControl(0, int(ControlKind::BoundString), band);
  c.text = QString::fromLatin1(picture);
  c.at.x = x;
  c.at.y = 0;
  c.at.width = width;
  c.hidden = false;
  return c;
}

}  // namespace

// Unlike the window specs, this builds a fresh report on every call and returns it by value. Each
// print can then attach its own values.
TranslationPrintReport translationPrintReport() {
  TranslationPrintReport t;
  report::Report& r = t.report;
  r.font.name = "Arial";
  r.font.size = 10;
  // Read once. It gives the full-width strings their width and places the footer's right-hand
  // strings.
  const double width = r.detailArea().width;

  const int header = r.addBand(report::BandKind::Header);
  report::Control& name = addString(r, header, 0, width, "");
  name.font.style = 700;
  name.font.size = 12;
  t.fileName = name.number;
  // The height is in thousandths of an inch, so 400 is 0.4 inch.
  r.band(header)->at.height = 400;  // the name and a gap below it

  // There are two detail bands, one per kind of line. The printing code chooses which band to
  // print for each line of the file.
  t.line = r.addBand(report::BandKind::Detail);
  report::Control& text = addString(r, t.line, 0, width, "");
  text.font.name = "Courier New";
  t.lineText = text.number;
  t.wholeLine = r.addBand(report::BandKind::Detail);
  report::Control& whole = addString(r, t.wholeLine, 0, width, "");
  whole.font.name = "Courier New";
  whole.font.style = 700;
  t.wholeLineText = whole.number;

  const int footer = r.addBand(report::BandKind::Footer);
  // Starts at 0 and is 2000 wide, that is 2 inches.
  report::Control& page = addString(r, footer, 0, 2000, "@pPage <<#p");
  page.pageNo = true;
  // The time spans width−3500 to width−2000. The date spans width−1900 to width, so a 100-unit gap
  // separates them. For example, a width of 7500 puts the time at 4000–5500 and the date at
  // 5600–7500. The time clears the page text only while the width is at least 5500.
  report::Control& time = addString(r, footer, width - 3500, 1500, "@t8");
  time.justify = report::Justify::Right;
  t.printTime = time.number;
  report::Control& date = addString(r, footer, width - 1900, 1900, "@d017");
  date.justify = report::Justify::Right;
  t.printDate = date.number;
  // Returns the report along with the numbers of its header string, both line strings, the time
  // and the date.
  return t;
}

}  // namespace resources
