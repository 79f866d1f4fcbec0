// A sample invoice design with one control of every type, for the tests that save, load and
// picture a whole design. Test helper of tests/designer; builds on the design model only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "designer/designer_object.h"

namespace designer::test {

// One control added to a band at (x, y) with a size (-1: natural); returns it for further settings.
inline ReportControlClass& addSampleControl(DesignerClass& designer, std::size_t bandPlace, std::uint8_t type,
                                            std::int32_t x, std::int32_t y, std::int32_t width,
                                            std::int32_t height, const std::string& picture = {}) {
  BandClass& band = *designer.band(bandPlace);
  auto control = std::make_unique<ReportControlClass>(band.window());
  control->InitReportControl();
  control->CONTROLTYPE = type;
  control->CTRL->CTRLNO = designer.NEXTCTRL++;
  control->CTRL->XPOS = x;
  control->CTRL->YPOS = y;
  control->CTRL->WIDTH = width;
  control->CTRL->HEIGHT = height;
  control->PICTURE.assign(picture);
  return *band.BANDCONTROLS->add(std::move(control));
}

// The detail bands of the sample report type: "Lines" (detail 1, place 4) and "Totals" (detail 2,
// place 5).
inline std::vector<DetailBandDefinition> linesAndTotalsBands() {
  std::vector<DetailBandDefinition> details(2);
  details[0].DETAILNUMBER = 1;
  details[0].DETAILNAME.assign("Lines");
  details[1].DETAILNUMBER = 2;
  details[1].DETAILNAME.assign("Totals");
  return details;
}

// Fills a design begun for a report type with the detail bands "Lines" and "Totals" (places 4
// and 5): a page form with a frame, a header with logo, title and a rule, lines with data
// fields, a check box and a text field, totals in a group, and a footer. Every band is present.
inline void buildSampleInvoice(DesignerClass& designer, const std::string& logoFile) {
  designer.ShowAllBands();
  designer.FONTNAME.assign("Liberation Sans");
  designer.FONTSIZE = 10;

  ReportControlClass& frame = addSampleControl(designer, 1, BoxControl, 0, 0, 6900, 10100);
  frame.LINECOLOR = 0x808080;
  frame.BOXCOLOR = -1;
  frame.BOXROUND = 1;

  // The header takes 600 of the page above the detail area, which starts lower to make room.
  designer.band(2)->CTRL->HEIGHT = 600;
  designer.DETAILAREA->YPOS = 1500;
  designer.DETAILAREA->HEIGHT = 8500;
  addSampleControl(designer, 2, ImageControl, 100, 100, 1200, 320, logoFile);
  ReportControlClass& title = addSampleControl(designer, 2, StringControl, 2000, 150, 2900, -1, "INVOICE");
  title.FONTSIZE = 16;
  title.FONTSTYLE = 700;
  title.JUSTIFICATION = 'C';
  title.FONTCOLOR = 0x800000;
  ReportControlClass& rule = addSampleControl(designer, 2, LineControl, 0, 550, 6900, 0);
  rule.LINECOLOR = 0x000000;

  ReportControlClass& name = addSampleControl(designer, 4, FieldControl, 100, 20, 2400, -1, "@s30");
  name.USERFIELDNAME.assign("Article");
  name.FIELDNAME.assign("LIN:Article");
  ReportControlClass& date = addSampleControl(designer, 4, FieldControl, 2600, 20, 1100, -1, "@d6.");
  date.FIELDNAME.assign("LIN:Date");
  ReportControlClass& amount = addSampleControl(designer, 4, FieldControl, 3800, 20, 1300, -1, "@n-12`2");
  amount.JUSTIFICATION = 'R';
  amount.FIELDNAME.assign("LIN:Amount");
  ReportControlClass& paid = addSampleControl(designer, 4, CheckBoxControl, 5300, 20, 1000, -1, "Paid");
  paid.FIELDNAME.assign("LIN:Paid");
  ReportControlClass& note = addSampleControl(designer, 4, TextFieldControl, 100, 230, 6200, 300);
  note.FIELDNAME.assign("LIN:Note");
  note.TRANSPARENT = 0;

  ReportControlClass& group = addSampleControl(designer, 5, GroupControl, 3600, 20, 3200, 500, "Totals");
  group.TRANSPARENT = 1;
  addSampleControl(designer, 5, StringControl, 3700, 200, 1000, -1, "Total due:");
  ReportControlClass& total =
      addSampleControl(designer, 5, FieldControl, 4900, 200, 1700, -1, "@n~EUR ~14`2");
  total.FONTSTYLE = 700;
  total.FIELDNAME.assign("INV:Total");
  ReportControlClass& shade = addSampleControl(designer, 5, BoxControl, 100, 20, 3300, 500);
  shade.LINECOLOR = 0xC0C0C0;
  shade.BOXCOLOR = 0xF0F0F0;

  addSampleControl(designer, 3, StringControl, 0, 20, -1, -1, "Thank you for your order.");
  addSampleControl(designer, 3, FieldControl, 5800, 20, 1000, -1, "@n5").FIELDNAME.assign("PageNo");
  designer.DESIGNCHANGED = 1;
}

}  // namespace designer::test
