// The control properties dialog's variables and what it does with them apart from its window:
// taking the exchange values, the catalogue fields it offers for the report type, applying a chosen
// field, and handing the values back. Layer: designer/ (model side of the dialog); reads R_FonT and
// R_Fields on the running logical thread (the dialog holds them open), shows nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/fixed_string.h"

namespace designer {

// One row of the field list.
struct FieldListRow {
  store::FixedString<32> userFieldName;  // R_F:USERFIELDNAME, shown
  std::int32_t fieldNumber = 0;          // R_F:FIELDNUMBER; 0 = the page-number pseudo-field
};

// The page-number pseudo-field offered to field controls beside the catalogue's fields.
inline constexpr const char* kPageNumberField = "Pagenumber";
inline constexpr const char* kPageNumberPicture = "@pPage <<#p";

class ControlPropertiesForm {
 public:
  store::FixedString<10> LOC_CTRLTYPE;      // the control type as its user-interface text
  store::FixedString<32> LOC_FIELD;         // the chosen field's user field name; blank for none
  store::FixedString<256> LOC_PICTEXTFILE;  // picture, text or image file name
  store::FixedString<50> LOC_ENTRYPATTERN;  // the example of the picture
  store::FixedString<16> LOC_JUST;          // the justification as its user-interface text
  std::uint8_t LOC_TRANSP = 0;              // check boxes
  std::uint8_t LOC_RESIZE = 0;
  std::uint8_t LOC_ROUND = 0;
  std::int32_t LOC_LINECOLOR = 0;  // 0BBGGRRh, -1 transparent
  std::int32_t LOC_FILLCOLOR = 0;
  std::int32_t LOC_X = 0;  // position in the design's unit
  std::int32_t LOC_Y = 0;
  std::uint8_t LOC_DEFAULTW = 0;  // 1 "Default" width (LOC_W then 0), 0 "Fixed"
  std::uint8_t LOC_DEFAULTH = 0;
  std::int32_t LOC_W = 0;  // size in the design's unit
  std::int32_t LOC_H = 0;
  store::FixedString<64> fontName;
  std::int16_t fontStyle = 0;
  std::int16_t fontSize = 0;
  std::int32_t fontColor = 0;
  std::uint8_t fieldTypeMask = 0;  // the R_F:FIELDTYPE bits the field list accepts; 0 at opening
  std::uint8_t bandBit = 0;        // the band kind the control lies in (Glo_ControlProperties)

  std::vector<FieldListRow> fieldList;  // in ascending order of the user field name
  std::size_t highlighted = 0;          // the highlighted row of fieldList, from 1; 0 none

  // Takes the values of Glo_ControlProperties: position, size and default-size options, type,
  // field, picture (with its example for a field control), justification, flags, colours and font.
  void takeExchange();
  // The model's part of setting the controls by type: the field-type mask of the type chosen
  // (Image 1, Field 2, Checkbox 4, TextField 8, others unchanged), and a default width or height
  // set to 0.
  void setTypeAndSizes();
  // Refills the field list with the report type's fields (R_T:TYPENUMBER) whose field type has a
  // bit of the mask and whose band has the control's band bit, and "Pagenumber" for a field control;
  // then highlights and applies the row of LOC_FIELD, or when that is blank the first row (taking
  // its name). newSelection: the event being handled is a new selection.
  void fillFieldList(bool newSelection);
  // The user chose row (from 1): LOC_FIELD := its name, and it is applied.
  void chooseFieldRow(std::size_t row, bool newSelection);
  // The control type as its code, 0 when LOC_CTRLTYPE is none of the types' texts.
  std::uint8_t controlType() const;
  // Writes the values back into Glo_ControlProperties (the dialog closed with OK).
  void writeExchange() const;
  // LOC_ENTRYPATTERN := the example of LOC_PICTEXTFILE, worked out by the picture editor unseen.
  void takeExample();

 private:
  // Reads the row's field into the R_Fields buffer (the pseudo-field for row number 0 of a field
  // control) and takes its picture, justification and resize flag as the type and the event ask.
  void applyFieldRow(std::size_t row, bool newSelection);
  store::FixedString<32> fieldName_;  // R_F:FIELDNAME of the row applied last, else the control's own
};

}  // namespace designer
