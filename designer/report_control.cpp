// ReportControlClass: a control's window control, its properties and its display state.
// Layer: designer/ (model); reaches the canvas only through ScreenControlClass and CanvasWindow.
#include "designer/report_control.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "designer/design_units.h"
#include "designer/picture_sample_text.h"

namespace designer {

// A field control shows as a string window control with sample text in place of data. Any type not
// listed gives None, which CreateControlWindow takes as nothing to create.
ControlKind WindowKindForControlType(std::uint8_t controlType) {
  switch (controlType) {
    case ImageControl:
      return ControlKind::Image;
    case BoxControl:
      return ControlKind::Box;
    case LineControl:
      return ControlKind::Line;
    case GroupControl:
      return ControlKind::Group;
    case StringControl:
      return ControlKind::String;
    case FieldControl:
      return ControlKind::String;
    case CheckBoxControl:
      return ControlKind::Check;
    case TextFieldControl:
      return ControlKind::Text;
    default:
      return ControlKind::None;
  }
}

namespace {

// One window property as the object wants it.
struct Wanted {
  CanvasProperty property;
  // isText picks which of number and text holds the value.
  bool isText = false;
  std::int32_t number = 0;
  std::string text;
  bool caseInsensitive = false;  // an image file name compares in upper case
  bool compared = true;          // false: written by Apply but not looked at by Compare
};

std::string upper(std::string_view text) {
  std::string result(text);
  // Each byte goes through unsigned char, so toupper gets a valid argument for bytes above 127.
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return result;
}

// These are the types whose font colour greys in mode 2. Group controls are not among them, so a
// group's text keeps FONTCOLOR.
bool hasText(std::uint8_t type) {
  return type == StringControl || type == FieldControl || type == CheckBoxControl || type == TextFieldControl;
}

// The properties ApplyControlProperties sets for the control's type, with the colours a display
// mode gives (1 own colours, 2 greyed).
std::vector<Wanted> wantedProperties(const ReportControlClass& c, std::int16_t displayMode) {
  // Only mode 2 changes colours; any other mode gives the object's own colours.
  const bool greyed = displayMode == 2;
  std::vector<Wanted> wanted;
  auto number = [&](CanvasProperty p, std::int32_t v) { wanted.push_back({p, false, v, {}}); };
  auto text = [&](CanvasProperty p, std::string v) { wanted.push_back({p, true, 0, std::move(v)}); };
  auto font = [&] {
    // The font name is written even when blank, but it is compared only when FONTNAME is not
    // blank.
    wanted.push_back({CanvasProperty::FontName, true, 0, c.FONTNAME.str(), false, !c.FONTNAME.isBlank()});
    // A style or size of 0 is neither written nor compared.
    if (c.FONTSTYLE != 0) number(CanvasProperty::FontStyle, c.FONTSTYLE);
    if (c.FONTSIZE != 0) number(CanvasProperty::FontSize, c.FONTSIZE);
    number(CanvasProperty::FontColor, greyed && hasText(c.CONTROLTYPE) ? GreyedColor : c.FONTCOLOR);
  };
  auto justification = [&] {
    // For 'L', 'C' or 'R' exactly one of the three flags is 1. For 'D' all three are 0.
    number(CanvasProperty::Left, c.JUSTIFICATION == 'L' ? 1 : 0);
    number(CanvasProperty::Center, c.JUSTIFICATION == 'C' ? 1 : 0);
    number(CanvasProperty::Right, c.JUSTIFICATION == 'R' ? 1 : 0);
  };
  switch (c.CONTROLTYPE) {
    case ImageControl:
      // The image file name is the only entry compared without regard to case.
      wanted.push_back({CanvasProperty::Text, true, 0, c.PICTURE.str(), true});
      break;
    case BoxControl:
      number(CanvasProperty::Color, greyed ? GreyedColor : c.LINECOLOR);
      // A greyed box loses its fill (-1) as well as taking the grey border.
      number(CanvasProperty::Fill, greyed ? -1 : c.BOXCOLOR);
      number(CanvasProperty::Round, c.BOXROUND);
      break;
    case LineControl:
      number(CanvasProperty::Color, greyed ? GreyedColor : c.LINECOLOR);
      break;
    case GroupControl:
      text(CanvasProperty::Text, c.PICTURE.str());
      number(CanvasProperty::Trn, c.TRANSPARENT);
      // A group always gets white and a box around it, whatever the object's colours.
      number(CanvasProperty::Color, 0xFFFFFF);
      number(CanvasProperty::Boxed, 1);
      font();
      justification();
      break;
    case StringControl:
      text(CanvasProperty::Text, c.PICTURE.str());
      number(CanvasProperty::Trn, c.TRANSPARENT);
      font();
      justification();
      break;
    case FieldControl:
      // A field shows text built from its display picture, not PICTURE itself.
      text(CanvasProperty::Text, c.FieldSampleText());
      number(CanvasProperty::Trn, c.TRANSPARENT);
      font();
      justification();
      break;
    case CheckBoxControl:
      // Check boxes and text fields are disabled on the canvas. A text field gets no text and no
      // justification.
      number(CanvasProperty::Disable, 1);
      text(CanvasProperty::Text, c.PICTURE.str());
      number(CanvasProperty::Trn, c.TRANSPARENT);
      font();
      justification();
      break;
    case TextFieldControl:
      number(CanvasProperty::Disable, 1);
      number(CanvasProperty::Trn, c.TRANSPARENT);
      font();
      break;
    default:
      break;
  }
  return wanted;
}

bool matches(const ScreenControlClass& ctrl, const Wanted& w) {
  // Numbers compare exactly. Texts compare exactly unless caseInsensitive is set, and then both
  // are upper-cased first.
  if (!w.isText) return ctrl.property(w.property) == w.number;
  const std::string actual = ctrl.textProperty(w.property);
  return w.caseInsensitive ? upper(actual) == upper(w.text) : actual == w.text;
}

}  // namespace

std::string ReportControlClass::FieldSampleText() const {
  // The picture and the user field name go without trailing blanks. A picture that gives no sample
  // shows the user field name.
  return PictureSampleText(PICTURE.clipped(), USERFIELDNAME.clipped()).str();
}

void ReportControlClass::ConvertControlUnits(char unit) {
  if (CTRL) designer::ConvertControlUnits(*CTRL, unit);
}

void ReportControlClass::InitReportControl() {
  USERFIELDNAME.clear();
  FIELDNAME.clear();
  PICTURE.clear();
  FONTNAME.clear();
  CONTROLTYPE = StringControl;
  JUSTIFICATION = 'D';
  RESIZABLE = 1;
  TRANSPARENT = 1;
  LINECOLOR = 0;
  BOXCOLOR = 0xFF0000;
  BOXROUND = 0;
  FONTSTYLE = 0;
  FONTSIZE = 0;
  FONTCOLOR = 0;
  // Assigning replaces, and frees, any earlier screen control. The window control itself is made
  // later, by CreateControlWindow.
  CTRL = std::make_unique<ScreenControlClass>(*window_);
}

void ReportControlClass::CreateControlWindow() {
  const ControlKind kind = WindowKindForControlType(CONTROLTYPE);
  if (!CTRL || kind == ControlKind::None) return;
  CTRL->CreateScreenControl(CTRL->CTRLNO, kind);
}

void ReportControlClass::ApplyControlProperties() {
  if (!CTRL) return;
  // Every wanted property is written, the uncompared font name too, always in the own colours of
  // mode 1.
  for (const Wanted& w : wantedProperties(*this, 1)) {
    if (w.isText)
      CTRL->updateTextProperty(w.property, w.text);
    else
      CTRL->updateProperty(w.property, w.number);
  }
}

std::int16_t ReportControlClass::CompareControlWindow(std::int16_t displayMode) const {
  const ControlKind kind = WindowKindForControlType(CONTROLTYPE);
  // A window control of another kind counts as missing (1). This is checked before any property.
  if (!CTRL || CTRL->property(CanvasProperty::Type) != static_cast<std::int32_t>(kind)) return 1;
  for (const Wanted& w : wantedProperties(*this, displayMode)) {
    // Stops at the first differing property. Entries marked not compared are skipped.
    if (w.compared && !matches(*CTRL, w)) return 2;
  }
  return 0;
}

void ReportControlClass::ShowControlState(std::int16_t displayMode) {
  if (!CTRL) return;
  // Mode 0 only hides the window control; its colours stay as they were.
  if (displayMode == 0) {
    CTRL->setHidden(true);
    return;
  }
  CTRL->setHidden(false);
  // Only colours change here. Groups and images look the same in modes 1 and 2.
  const bool greyed = displayMode == 2;
  switch (CONTROLTYPE) {
    case BoxControl:
      CTRL->updateProperty(CanvasProperty::Color, greyed ? GreyedColor : LINECOLOR);
      CTRL->updateProperty(CanvasProperty::Fill, greyed ? -1 : BOXCOLOR);
      break;
    case LineControl:
      CTRL->updateProperty(CanvasProperty::Color, greyed ? GreyedColor : LINECOLOR);
      break;
    case StringControl:
    case FieldControl:
    case CheckBoxControl:
    case TextFieldControl:
      CTRL->updateProperty(CanvasProperty::FontColor, greyed ? GreyedColor : FONTCOLOR);
      break;
    default:
      break;
  }
}

std::int64_t ReportControlClass::ControlAreaAtMouse() const {
  return CTRL ? CTRL->MouseInsideArea() : 0;
}

void ReportControlClass::DisposeReportControl() {
  if (!CTRL) return;
  // The window control is destroyed before the screen control that holds it is freed.
  CTRL->DestroyWindowControl();
  CTRL.reset();
}

void ReportControlClass::RecreateControlWindow() {
  // The range test takes every type value from GroupControl to TextFieldControl.
  if (!CTRL || CONTROLTYPE < GroupControl || CONTROLTYPE > TextFieldControl) return;
  // The old window control goes first, then a new one is made under CTRL's number and gets the
  // properties.
  CTRL->DestroyWindowControl();
  CreateControlWindow();
  ApplyControlProperties();
}

}  // namespace designer
