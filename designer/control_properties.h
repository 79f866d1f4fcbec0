// The exchange between the designer and its control properties dialog: the designer fills
// Glo_ControlProperties from a control, opens the dialog, and copies the values back when the dialog
// answers OK. Layer: designer/ (model); plain process-wide values, no windows. The program's
// global-data initialisation (frame::InitGlobalData) clears them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/fixed_string.h"

namespace designer {

// Glo:ControlProperties: read when the dialog opens, written only when it closes with OK.
struct ControlProperties {
  std::int32_t x = 0;  // position in the design's unit, relative to the band
  std::int32_t y = 0;
  std::int32_t width = 0;  // size in the design's unit; -1 = default (natural) size
  std::int32_t height = 0;
  store::FixedString<32> userFieldName;  // the catalogue field's R_F:USERFIELDNAME as listed
  store::FixedString<32> fieldName;      // the catalogue field's R_F:FIELDNAME
  std::uint8_t controlType = 0;          // ControlType, 1 image ... 8 text field
  std::uint8_t bandBit = 0;         // the band kind: 1 page form, 2 header, 4 footer, 8 detail; read only
  char justification = 'D';         // 'L', 'R', 'C' or 'D' (default)
  std::uint8_t resizable = 0;       // a text field grows to fit
  store::FixedString<256> picture;  // by type: display picture, text, or image file name
  std::uint8_t transparent = 0;
  std::int32_t lineColor = 0;  // 0BBGGRRh; -1 transparent
  std::int32_t boxColor = 0;   // fill colour of a box; -1 transparent
  std::uint8_t round = 0;      // rounded box corners
  store::FixedString<64> fontName;
  std::int16_t fontStyle = 0;  // weight + 1000h italic + 2000h underline; 0 not set
  std::int16_t fontSize = 0;   // points; 0 not set
  std::int32_t fontColor = 0;  // 0BBGGRRh
};

extern ControlProperties Glo_ControlProperties;

// The band bit of a band type (4 page form 1, 5 page header 2, 6 page footer 4, 7 detail 8); 0 for
// any other type.
std::uint8_t BandBitOfType(std::int16_t bandType);

// The user-interface texts of the justifications ('L' JustLeft, 'R' JustRight, 'C' JustCenter, any
// other JustDefault), and the code of a text: 'C', 'D', 'L' or 'R' for the text equal to it (tested
// in that order), 0 for a text that is none of them. A text is compared as a variable of width
// characters holds it: cut to that width.
std::string_view JustificationText(char justification);
char JustificationOfText(std::string_view text, std::size_t width);
// The control type whose user-interface text equals text, compared the same way (tested from Image to
// TextField); 0 when none does.
std::uint8_t ControlTypeOfText(std::string_view text, std::size_t width);

}  // namespace designer
