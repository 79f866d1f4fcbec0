// The request and response of the designer's property dialogs (report, band and control
// properties), and the values the report and band dialogs exchange with the designer: the designer
// sets the request and fills the values before it opens one of them, the dialog sets the response
// when it closes and writes the values back only when confirmed. Layer: designer/ (model); plain
// process-wide values, no windows. The program's global-data initialisation
// (frame::InitGlobalData) clears them all.
#pragma once

#include <cstdint>

#include "platform/base/fixed_string.h"

namespace designer {

// Glo:PropRequest: what the dialog is opened for, 1 insert, 2 change; 0 before any.
extern std::int32_t Glo_PropRequest;
// Glo:PropResponse: how the dialog closed, 1 confirmed (OK), 2 otherwise; 0 before any.
extern std::int32_t Glo_PropResponse;

// Values of Glo_PropRequest and Glo_PropResponse.
inline constexpr std::int32_t PropInsert = 1;
inline constexpr std::int32_t PropChange = 2;
inline constexpr std::int32_t PropConfirmed = 1;
inline constexpr std::int32_t PropCancelled = 2;

// Glo:ReportProperties: the design's paper, unit, orientation, default font and detail area.
struct ReportPropertiesGroup {
  char unit = ' ';              // '1' thousandths of an inch, 'M' millimetres
  char orientation = ' ';       // 'P' portrait, 'L' landscape
  std::int32_t paperWidth = 0;  // in the unit
  std::int32_t paperHeight = 0;
  store::FixedString<64> fontName;  // the report's default font face, blank = none
  std::int16_t fontStyle = 0;       // weight + 1000h italic + 2000h underline, 0 = none
  std::int16_t fontSize = 0;        // points, 0 = none
  std::int32_t fontColor = 0;       // 0BBGGRRh
  std::int32_t detailX = 0;         // the detail area, in the unit
  std::int32_t detailY = 0;
  std::int32_t detailWidth = 0;
  std::int32_t detailHeight = 0;
};
extern ReportPropertiesGroup Glo_ReportProperties;

// Glo:BandProperties: one band's position, size and page options.
struct BandPropertiesGroup {
  std::int32_t x = 0;  // position in the design's unit; 0 = default
  std::int32_t y = 0;
  std::int32_t width = 0;  // size in the design's unit; -1 = default (full width, natural height)
  std::int32_t height = 0;
  std::int16_t bandType = 0;        // 4 page form, 5 page header, 6 page footer, 7 detail; read only
  store::FixedString<32> bandName;  // shown in the dialog's caption; read only
  std::uint8_t absolute = 0;        // 1 = fixed on the page
  std::uint8_t pageBefore = 0;      // 1 = new page before the band
  std::uint8_t pageAfter = 0;       // 1 = new page after the band
  std::uint8_t withPrior = 0;       // keep-with-prior count, 0 = not set
  std::uint8_t withNext = 0;        // keep-with-next count, 0 = not set
};
extern BandPropertiesGroup Glo_BandProperties;

}  // namespace designer
