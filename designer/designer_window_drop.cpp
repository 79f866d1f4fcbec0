// Controls placed on the designer's canvas from the tool window: a field dragged from its field
// list, and the box, line, image or string tool chosen in it. Layer: designer/; the design through
// DesignerClass, the field through R_Fields.
#include <string>

#include "designer/designer_globals.h"
#include "designer/layout_record.h"
#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "internal/designer_window.h"
#include "platform/ui/message.h"

namespace designer {

using frame::DesignerTexts;

namespace {

// Whether a field's band bits allow it on a band of that type, and the message that refuses it.
struct BandRule {
  std::int16_t bandType;
  std::uint8_t bits;  // R_F:BAND bits that allow the band
  const store::FixedString<255>* text;
  const store::FixedString<40>* caption;
};

const BandRule* ruleOf(std::int16_t bandType) {
  static const BandRule rules[] = {
      {PageFormBand, 1, &DesignerTexts.MsgCanNotPlaceControlOnForm,
       &DesignerTexts.MsgCanNotPlaceControlOnFormCaption},
      {PageHeaderBand, 2, &DesignerTexts.MsgCanNotPlaceControlOnHeader,
       &DesignerTexts.MsgCanNotPlaceControlOnHeaderCaption},
      {PageFooterBand, 4, &DesignerTexts.MsgCanNotPlaceControlOnFooter,
       &DesignerTexts.MsgCanNotPlaceControlOnFooterCaption},
      {DetailBand, 8 | 16, &DesignerTexts.MsgCanNotPlaceControlOnDetail,
       &DesignerTexts.MsgCanNotPlaceControlOnDetailCaption},
  };
  for (const BandRule& rule : rules)
    if (rule.bandType == bandType) return &rule;
  return nullptr;
}

}  // namespace

BandClass* DesignerWindow::bandForDrop(std::int32_t* missingBand) {
  DesignerClass& d = *designer_;
  d.ClearDesignerState(15);
  std::int32_t control = 0, bandPosition = 0;
  d.FindItemAtMouse(control, bandPosition);
  BandClass* band = bandPosition > 0 ? d.band(static_cast<std::size_t>(bandPosition)) : nullptr;
  if (!band || !band->CTRL) {
    if (bandPosition > 0 && missingBand) *missingBand = bandPosition;
    d.ShowSelectionStatus();
    return nullptr;
  }
  d.SELECTEDCTRL = SelectedBand;
  d.CURRENTBAND = bandPosition;
  d.CURRENTCONTROL = 0;
  // A drop outside the band's box (edges included) places nothing.
  return band->CTRL->MouseInsideArea() > 0 ? band : nullptr;
}

void DesignerWindow::placeNewControl(BandClass& band, std::unique_ptr<ReportControlClass> control) {
  DesignerClass& d = *designer_;
  const std::int32_t number = d.NEXTCTRL;
  control->CTRL->XPOS = window_.mouseX() - band.CTRL->WINXPOS;
  control->CTRL->YPOS = window_.mouseY() - band.CTRL->WINYPOS;
  control->CTRL->WIDTH = -1;
  control->CTRL->HEIGHT = -1;
  control->CTRL->CTRLNO = number;
  control->CreateControlWindow();
  control->ApplyControlProperties();
  band.BANDCONTROLS->add(std::move(control));
  band.FindBandControl(number);
  d.SELECTEDCTRL = SelectedControl;
  d.CURRENTCONTROL = number;
  ++d.NEXTCTRL;
  d.ShowSelectionStatus();
  d.RefreshDesignWindow();
  d.DESIGNCHANGED = 1;
  updateMenus();
}

void DesignerWindow::dropField() {
  // The drop datum is the field's number; a field whose record is gone places nothing.
  const std::string datum = window_.dropId();
  R_Fields->clear();
  try {
    R_F->FIELDNUMBER = static_cast<std::int32_t>(std::stol(datum));
  } catch (const std::exception&) {
    return;
  }
  if (!R_Fields->get(R_F_FIELDNUMBERKEY)) return;
  BandClass* band = bandForDrop();
  if (!band) return;
  if (const BandRule* rule = ruleOf(band->BANDTYPE); rule && !(R_F->BAND & rule->bits)) {
    ui::message(rule->text->clipped(), rule->caption->clipped(), ui::Icon::Stop, ui::Button::Ok);
    return;
  }
  auto control = std::make_unique<ReportControlClass>(canvas_);
  control->InitReportControl();
  control->USERFIELDNAME = R_F->USERFIELDNAME;
  control->FIELDNAME = R_F->FIELDNAME;
  control->PICTURE = graveFirstPictureComma(R_F->PICTURE.clipped());
  control->CONTROLTYPE = FieldControl;
  control->JUSTIFICATION = 'L';
  control->FONTNAME = "Arial";
  control->FONTSTYLE = 400;
  control->FONTSIZE = 10;
  control->FONTCOLOR = 0;
  control->RESIZABLE = R_F->RESIZABLE;  // the field's own flag
  placeNewControl(*band, std::move(control));
}

void DesignerWindow::insertTool() {
  std::int32_t missingBand = 0;
  BandClass* band = bandForDrop(&missingBand);
  if (!band) {
    if (missingBand != 0)
      ui::message("Can not get current band.  Currentband: " + std::to_string(missingBand), "DEBUG",
                  ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  auto control = std::make_unique<ReportControlClass>(canvas_);
  control->InitReportControl();
  switch (GLO_CONTROL_DROPPING) {
    case ToolBox:
      control->CONTROLTYPE = BoxControl;
      control->BOXCOLOR = 0xFF0000;
      control->BOXROUND = 0;
      break;
    case ToolLine:
      control->CONTROLTYPE = LineControl;
      control->LINECOLOR = 0;
      break;
    case ToolImage:
      control->CONTROLTYPE = ImageControl;
      break;
    case ToolString:
      control->CONTROLTYPE = StringControl;
      control->TRANSPARENT = 1;
      control->JUSTIFICATION = 'L';
      control->PICTURE = std::string("XxXxXxXxXxXxXxXxXxXx");
      control->FONTNAME = "Arial";
      control->FONTSTYLE = 400;
      control->FONTSIZE = 10;
      control->FONTCOLOR = 0;
      break;
    default:
      break;
  }
  placeNewControl(*band, std::move(control));
}

}  // namespace designer
