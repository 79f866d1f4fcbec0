// Making a stored design's controls in the host's report. Layer: library/; sets properties of the
// report engine's controls, no table access here.
#include "internal/report_controls.h"

#include <string>

#include "library/host_string.h"
#include "platform/base/fixed_string.h"
#include "platform/base/latin1_case.h"
#include "platform/report/report.h"
#include "platform/text/windows1252.h"

namespace library {
namespace {

using designer::LayoutControl;
using report::ControlKind;
using report::Property;

// The runtime's control kind for a stored control type; 0 for a type that has none.
int kindOf(std::uint8_t controlType) {
  // Each of the eight stored control types maps to one kind of the report engine; any other stored
  // byte gives 0, which CreateReportControl takes as "make no control".
  switch (controlType) {
    case designer::ImageControl:
      return static_cast<int>(ControlKind::Image);
    case designer::BoxControl:
      return static_cast<int>(ControlKind::Box);
    case designer::LineControl:
      return static_cast<int>(ControlKind::Line);
    case designer::GroupControl:
      return static_cast<int>(ControlKind::Group);
    case designer::StringControl:
      return static_cast<int>(ControlKind::String);
    case designer::FieldControl:
      return static_cast<int>(ControlKind::BoundString);
    case designer::CheckBoxControl:
      return static_cast<int>(ControlKind::Check);
    case designer::TextFieldControl:
      return static_cast<int>(ControlKind::Text);
    default:
      return 0;
  }
}

// These are the text steps for a group, string, field, check box or text field: font first, then
// justification, then transparency. Image, box and line controls never reach them.
void applyTextSteps(report::Report& report, int control, const LayoutControl& stored) {
  ApplyControlFont(report, control, stored);
  ApplyControlJustification(report, control, stored);
  ApplyControlTransparency(report, control, stored);
}

// The clipped FIELDNAME is upper-cased by the Latin-1 rule and written padded into the host's
// buffer; for example, "Total" in an 8-byte buffer becomes "TOTAL" followed by three blanks. A
// non-blank name makes ReadBandToReport answer 1, while a blank FIELDNAME leaves the buffer blank,
// so the host is not asked for a variable.
void handBackFieldName(std::span<char> fieldName, const LayoutControl& stored) {
  store::assignPadded(fieldName, store::upperLatin1(stored.FIELDNAME.clipped()));
}

}  // namespace

// Stored bytes are decoded as Windows-1252 into a QString.
QString textOf(std::string_view stored) {
  return text::fromWindows1252(stored);
}

// For each of name, style and size, the control's own value wins (a blank name or 0 counts as
// unset), then the report's font when it has one; otherwise nothing is set and the engine's
// default stays.
void ApplyControlFont(report::Report& report, int control, const LayoutControl& stored) {
  if (!stored.FONTNAME.clipped().empty())
    report.setProperty(control, Property::FontName, textOf(stored.FONTNAME.clipped()));
  else if (!report.font.name.trimmed().isEmpty())
    report.setProperty(control, Property::FontName, report.font.name);

  if (stored.FONTSTYLE != 0)
    report.setProperty(control, Property::FontStyle, stored.FONTSTYLE);
  else if (report.font.style != 0)
    report.setProperty(control, Property::FontStyle, report.font.style);

  if (stored.FONTSIZE != 0)
    report.setProperty(control, Property::FontSize, stored.FONTSIZE);
  else if (report.font.size != 0)
    report.setProperty(control, Property::FontSize, report.font.size);

  // The report's colour counts as a value once set (-1 is the engine's "not set").
  const int reportColor = report.font.color != -1 ? report.font.color : 0;
  // A stored colour of 0 counts as unset. For example, stored 0 with report colour -1 sets 0, and
  // stored 0 with report colour 255 sets 255. The colour is always set, unlike name, style and
  // size.
  report.setProperty(control, Property::FontColor, stored.FONTCOLOR != 0 ? stored.FONTCOLOR : reportColor);
}

// Only 'L', 'R' and 'C' set an alignment; any other byte leaves the engine's default alignment.
void ApplyControlJustification(report::Report& report, int control, const LayoutControl& stored) {
  switch (stored.JUSTIFICATION) {
    case 'L':
      report.setProperty(control, Property::Left, 1);
      break;
    case 'R':
      report.setProperty(control, Property::Right, 1);
      break;
    case 'C':
      report.setProperty(control, Property::Center, 1);
      break;
    default:
      break;
  }
}

// Transparency is only ever switched on here, never cleared.
void ApplyControlTransparency(report::Report& report, int control, const LayoutControl& stored) {
  if (stored.TRANSPARENT != 0) report.setProperty(control, Property::Trn, 1);
}

void CreateReportControl(report::Report& report, std::int32_t band, std::int32_t& counter,
                         std::span<char> fieldName, const LayoutControl& stored) {
  // The name is blanked first, so every path that does not hand a name back (no kind, refused
  // creation, plain controls) leaves it blank and ends that control's step.
  store::assignPadded(fieldName, {});
  // The counter moves on even when no control is made, so a skipped stored control still uses up a
  // number; after page set-up's 100, the first control is number 101.
  counter += 1;
  const int kind = kindOf(stored.CONTROLTYPE);
  const int number = counter;
  // A number the host's report already uses, or a band that is none, makes no control: configuring
  // or handing back that number would change the host's own band or control.
  if (kind == 0 || !report.createControl(number, kind, band)) return;
  const std::string_view picture = stored.PICTURE.clipped();

  switch (stored.CONTROLTYPE) {
    // The picture becomes the image's Text. Without a picture, the field name is handed back so
    // that the host supplies the image.
    case designer::ImageControl:
      if (!picture.empty())
        report.setProperty(number, Property::Text, textOf(picture));
      else
        handBackFieldName(fieldName, stored);
      break;
    case designer::BoxControl:
      report.setProperty(number, Property::Color, stored.LINECOLOR);
      report.setProperty(number, Property::Fill, stored.BOXCOLOR);
      if (stored.BOXROUND != 0) report.setProperty(number, Property::Round, 1);
      break;
    case designer::LineControl:
      report.setProperty(number, Property::Color, stored.LINECOLOR);
      break;
    case designer::GroupControl:
      report.setProperty(number, Property::Text, textOf(picture));
      report.setProperty(number, Property::Boxed, 1);
      applyTextSteps(report, number, stored);
      break;
    case designer::StringControl:
      report.setProperty(number, Property::Text, textOf(picture));
      applyTextSteps(report, number, stored);
      break;
    case designer::FieldControl:
      report.setProperty(number, Property::Text, textOf(designer::graveFirstPictureComma(picture)));
      applyTextSteps(report, number, stored);
      // The comparison is exact and case-sensitive after clipping, so "PAGENUMBER" would be handed
      // back as an ordinary field. A matching field gets the page number instead of a host
      // variable.
      if (stored.FIELDNAME.clipped() == "Pagenumber")
        report.setProperty(number, Property::PageNo, 1);
      else
        handBackFieldName(fieldName, stored);
      break;
    case designer::CheckBoxControl:
      report.setProperty(number, Property::Text, textOf(picture));
      applyTextSteps(report, number, stored);
      handBackFieldName(fieldName, stored);
      break;
    case designer::TextFieldControl:
      // A text field sets no Text; its content comes from the host's variable through the
      // handed-back name.
      if (stored.RESIZABLE != 0) report.setProperty(number, Property::Resize, 1);
      applyTextSteps(report, number, stored);
      handBackFieldName(fieldName, stored);
      break;
    default:
      break;
  }

  // The position is always set, but a negative width or height leaves the engine's own size. Hide
  // is set to 0 last, after every other property.
  report.setProperty(number, Property::Xpos, stored.XPOS);
  report.setProperty(number, Property::Ypos, stored.YPOS);
  if (stored.WIDTH >= 0) report.setProperty(number, Property::Width, stored.WIDTH);
  if (stored.HEIGHT >= 0) report.setProperty(number, Property::Height, stored.HEIGHT);
  report.setProperty(number, Property::Hide, 0);
}

}  // namespace library
