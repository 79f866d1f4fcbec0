// Inserting and editing a report control through the control properties dialog: the exchange
// filled from the control, the dialog, and the values taken back into the control and onto the
// canvas. Layer: designer/ (model); the dialog is the only window it opens.
#include <algorithm>
#include <memory>

#include "designer/band.h"
#include "designer/control_properties.h"
#include "designer/control_properties_dialog.h"
#include "designer/designer_dialogs.h"
#include "designer/property_exchange.h"
#include "designer/report_control.h"

namespace designer {

// Fills Glo_ControlProperties from this control, runs the dialog, and only on PropConfirmed copies
// every value back and brings the window control up to date. The caller sets Glo_PropRequest
// first; with PropInsert the dialog starts from x and y, and with any other request from the
// control's own place and size.
void ReportControlClass::EditReportControl(std::int32_t x, std::int32_t y, std::int32_t controlNumber,
                                           std::int16_t bandType) {
  if (!CTRL) return;
  const bool inserting = Glo_PropRequest == PropInsert;
  ControlProperties& exchange = Glo_ControlProperties;
  if (inserting) {
    exchange.x = x;
    exchange.y = y;
    // A control being inserted has no size yet, so width and height both go to the dialog as -1.
    exchange.width = -1;
    exchange.height = -1;
  } else {
    exchange.x = CTRL->XPOS;
    exchange.y = CTRL->YPOS;
    exchange.width = CTRL->WIDTH;
    exchange.height = CTRL->HEIGHT;
  }
  exchange.userFieldName = USERFIELDNAME;
  exchange.fieldName = FIELDNAME;
  exchange.controlType = CONTROLTYPE;
  exchange.bandBit = BandBitOfType(bandType);
  exchange.justification = JUSTIFICATION;
  exchange.resizable = RESIZABLE;
  exchange.picture = PICTURE;
  exchange.transparent = TRANSPARENT;
  exchange.lineColor = LINECOLOR;
  exchange.boxColor = BOXCOLOR;
  exchange.round = BOXROUND;
  exchange.fontName = FONTNAME;
  exchange.fontStyle = FONTSTYLE;
  exchange.fontSize = FONTSIZE;
  exchange.fontColor = FONTCOLOR;
  EditControlProperties();
  // On any other response the control and its window control stay as they were.
  if (Glo_PropResponse != PropConfirmed) return;

  CTRL->XPOS = exchange.x;
  CTRL->YPOS = exchange.y;
  CTRL->WIDTH = exchange.width;
  CTRL->HEIGHT = exchange.height;
  USERFIELDNAME = exchange.userFieldName;
  FIELDNAME = exchange.fieldName;
  CONTROLTYPE = exchange.controlType;
  JUSTIFICATION = exchange.justification;
  RESIZABLE = exchange.resizable;
  PICTURE = exchange.picture;
  // The report engine reads a grave accent as the decimal comma of a numeric picture.
  if (CONTROLTYPE == FieldControl) {
    char* picture = PICTURE.data();
    char* comma = std::find(picture, picture + PICTURE.size(), ',');
    // Only the first comma changes: "9,9,9" becomes "9`9,9".
    if (comma != picture + PICTURE.size()) *comma = '`';
  }
  TRANSPARENT = exchange.transparent;
  LINECOLOR = exchange.lineColor;
  BOXCOLOR = exchange.boxColor;
  BOXROUND = exchange.round;
  FONTNAME = exchange.fontName;
  FONTSTYLE = exchange.fontStyle;
  FONTSIZE = exchange.fontSize;
  FONTCOLOR = exchange.fontColor;

  // A new control takes its number only now, so that a cancelled insert never claims one. Its
  // window control is created before the properties are applied to it.
  if (inserting) {
    CTRL->CTRLNO = controlNumber;
    CreateControlWindow();
    ApplyControlProperties();
    return;
  }
  // A result of 1 destroys and recreates the window control; 2 only reapplies the properties; any
  // other result leaves the window as it is.
  switch (CompareControlWindow()) {
    case 1:
      CTRL->DestroyWindowControl();
      CreateControlWindow();
      break;
    case 2:
      ApplyControlProperties();
      break;
    default:
      break;
  }
}

void BandClass::AddBandControl(std::int32_t controlNumber) {
  if (!CTRL || !BANDCONTROLS) return;
  auto control = std::make_unique<ReportControlClass>(*window_);
  control->InitReportControl();
  // The mouse position is made relative to the band: with the mouse at x 1500 and the band's
  // window at 1000, the dialog starts at x 500.
  control->EditReportControl(window_->mouseX() - CTRL->WINXPOS, window_->mouseY() - CTRL->WINYPOS,
                             controlNumber, BANDTYPE);
  // A cancelled control is disposed and never joins BANDCONTROLS.
  if (Glo_PropResponse != PropConfirmed) {
    control->DisposeReportControl();
    return;
  }
  ScreenControlClass& ctrl = *control->CTRL;
  // The window control is placed at the band's window origin plus the control's offset within the
  // band. It is shown only after that.
  ctrl.SetScreenControlPosition(CTRL->WINXPOS, CTRL->WINYPOS, ctrl.XPOS, ctrl.YPOS, ctrl.WIDTH, ctrl.HEIGHT,
                                0, 0);
  ctrl.setHidden(false);
  BANDCONTROLS->add(std::move(control));
}

void BandClass::EditBandControl() {
  // The control edited is the one current in BANDCONTROLS, so the caller must move the queue there
  // first.
  ReportControlClass* control = BANDCONTROLS ? BANDCONTROLS->current() : nullptr;
  if (!control || !control->CTRL || !CTRL) return;
  Glo_PropRequest = PropChange;
  // The -1 position is not read, because PropChange takes the place from the control itself.
  control->EditReportControl(-1, -1, control->CTRL->CTRLNO, BANDTYPE);
  if (Glo_PropResponse != PropConfirmed) return;
  ScreenControlClass& ctrl = *control->CTRL;
  ctrl.SetScreenControlPosition(CTRL->WINXPOS, CTRL->WINYPOS, ctrl.XPOS, ctrl.YPOS, ctrl.WIDTH, ctrl.HEIGHT,
                                0, 0);
  ctrl.setHidden(false);
}

// Returns true only when the dialog was confirmed, which is the only case in which the band gained
// a control.
bool AddBandControlByDialog(BandClass& band, std::int32_t controlNumber) {
  Glo_PropRequest = PropInsert;
  band.AddBandControl(controlNumber);
  return Glo_PropResponse == PropConfirmed;
}

}  // namespace designer
