// The control properties dialog's values: from and to the exchange, and the catalogue fields it
// offers. Layer: designer/ (model side of the dialog); reads R_FonT and R_Fields, shows nothing.
#include "designer/control_properties_form.h"

#include <algorithm>

#include "designer/control_properties.h"
#include "designer/control_type_text.h"
#include "designer/layout_record.h"
#include "designer/picture_editor.h"
#include "designer/report_type_fields.h"
#include "frame/design_database.h"

namespace designer {

namespace {

// The band kinds a catalogue field may be placed in. A field marked for bit 16 is a detail field as
// well: the catalogue has held detail fields under both bits.
std::uint8_t bandsOfField(std::uint8_t band) {
  return band & 16 ? static_cast<std::uint8_t>(band | 8) : band;
}

}  // namespace

std::uint8_t ControlPropertiesForm::controlType() const {
  return ControlTypeOfText(LOC_CTRLTYPE.clipped(), LOC_CTRLTYPE.size());
}

void ControlPropertiesForm::takeExchange() {
  const ControlProperties& in = Glo_ControlProperties;
  LOC_X = in.x;
  LOC_Y = in.y;
  LOC_DEFAULTW = in.width < 0 ? 1 : 0;
  LOC_W = in.width < 0 ? 0 : in.width;
  LOC_DEFAULTH = in.height < 0 ? 1 : 0;
  LOC_H = in.height < 0 ? 0 : in.height;
  LOC_FIELD.clear();
  LOC_PICTEXTFILE.clear();
  LOC_CTRLTYPE = ControlTypeText(in.controlType);
  const std::uint8_t type = in.controlType;
  if (type == ImageControl || type == FieldControl || type == CheckBoxControl || type == TextFieldControl)
    LOC_FIELD = in.userFieldName;
  fieldName_ = in.fieldName;
  bandBit = in.bandBit;
  LOC_JUST = JustificationText(in.justification);
  LOC_RESIZE = in.resizable;
  LOC_PICTEXTFILE = in.picture;
  LOC_TRANSP = in.transparent;
  LOC_LINECOLOR = in.lineColor;
  LOC_FILLCOLOR = in.boxColor;
  LOC_ROUND = in.round;
  fontName = in.fontName;
  fontStyle = in.fontStyle;
  fontSize = in.fontSize;
  fontColor = in.fontColor;
  // A field control shows the example of its own picture; a string control the example of a blank
  // picture, since its picture is its text.
  if (type == FieldControl) takeExample();
  if (type == StringControl) EditPicture("", LOC_ENTRYPATTERN, 1);
}

void ControlPropertiesForm::setTypeAndSizes() {
  switch (controlType()) {
    case ImageControl:
      fieldTypeMask = 1;
      break;
    case FieldControl:
      fieldTypeMask = 2;
      break;
    case CheckBoxControl:
      fieldTypeMask = 4;
      break;
    case TextFieldControl:
      fieldTypeMask = 8;
      break;
    default:
      break;
  }
  if (LOC_DEFAULTW) LOC_W = 0;
  if (LOC_DEFAULTH) LOC_H = 0;
}

void ControlPropertiesForm::fillFieldList(bool newSelection) {
  fieldList.clear();
  highlighted = 0;
  auto addRow = [this](std::string_view name, std::int32_t number) {
    FieldListRow row{store::FixedString<32>(name), number};
    // After the rows of the same name: the list keeps them in the order they were read.
    const auto at = std::upper_bound(
        fieldList.begin(), fieldList.end(), row,
        [](const auto& a, const auto& b) { return a.userFieldName.view() < b.userFieldName.view(); });
    fieldList.insert(at, row);
  };
  ForEachFieldOfReportType(R_T->TYPENUMBER, [&] {
    if ((R_F->FIELDTYPE & fieldTypeMask) && (bandsOfField(R_F->BAND) & bandBit))
      addRow(R_F->USERFIELDNAME.clipped(), R_F->FIELDNUMBER);
  });
  if (controlType() == FieldControl) addRow(kPageNumberField, 0);

  std::size_t row = 0;
  if (!LOC_FIELD.isBlank()) {
    for (std::size_t i = 1; i <= fieldList.size() && row == 0; ++i)
      if (fieldList[i - 1].userFieldName == LOC_FIELD) row = i;
  } else if (!fieldList.empty()) {
    row = 1;
    LOC_FIELD = fieldList[0].userFieldName;
  }
  if (row == 0) return;
  highlighted = row;
  applyFieldRow(row, newSelection);
}

void ControlPropertiesForm::chooseFieldRow(std::size_t row, bool newSelection) {
  if (row < 1 || row > fieldList.size()) return;
  highlighted = row;
  LOC_FIELD = fieldList[row - 1].userFieldName;
  applyFieldRow(row, newSelection);
}

void ControlPropertiesForm::applyFieldRow(std::size_t row, bool newSelection) {
  const std::uint8_t type = controlType();
  const std::int32_t number = fieldList[row - 1].fieldNumber;
  if (type == FieldControl && number == 0) {
    R_Fields->clear();
    R_F->FIELDNUMBER = 0;
    R_F->USERFIELDNAME = kPageNumberField;
    R_F->FIELDNAME = kPageNumberField;
    R_F->JUSTIFICATION = "L";
    R_F->PICTURE = kPageNumberPicture;
    R_F->RESIZABLE = 0;
  } else {
    R_F->FIELDNUMBER = number;
    if (!R_Fields->get(R_F_FIELDNUMBERKEY)) return;  // gone since the list was filled
  }
  fieldName_ = R_F->FIELDNAME;
  if (type == FieldControl && (newSelection || LOC_PICTEXTFILE.view().front() != '@')) {
    LOC_PICTEXTFILE = R_F->PICTURE;
    takeExample();
  }
  if (type == ImageControl && newSelection) LOC_PICTEXTFILE.clear();
  // The catalogue's justification and resize flag are the defaults of a field newly chosen; a
  // control opened again keeps its own.
  if (newSelection) {
    LOC_JUST = JustificationText(R_F->JUSTIFICATION.view().front());
    LOC_RESIZE = R_F->RESIZABLE;
  }
}

void ControlPropertiesForm::takeExample() {
  EditPicture(LOC_PICTEXTFILE.clipped(), LOC_ENTRYPATTERN, 1);
}

void ControlPropertiesForm::writeExchange() const {
  ControlProperties& out = Glo_ControlProperties;
  out.x = LOC_X;
  out.y = LOC_Y;
  out.width = LOC_DEFAULTW ? -1 : LOC_W;
  out.height = LOC_DEFAULTH ? -1 : LOC_H;
  out.userFieldName = LOC_FIELD;
  out.fieldName = fieldName_;
  if (const std::uint8_t type = controlType()) out.controlType = type;
  if (const char justification = JustificationOfText(LOC_JUST.clipped(), LOC_JUST.size()))
    out.justification = justification;
  out.resizable = LOC_RESIZE;
  out.picture = LOC_PICTEXTFILE;
  out.transparent = LOC_TRANSP;
  out.lineColor = LOC_LINECOLOR;
  out.boxColor = LOC_FILLCOLOR;
  out.round = LOC_ROUND;
  out.fontName = fontName;
  out.fontStyle = fontStyle;
  out.fontSize = fontSize;
  out.fontColor = fontColor;
}

}  // namespace designer
