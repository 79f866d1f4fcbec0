// The control properties exchange and the conversions between codes and the texts the dialog shows.
// Layer: designer/ (model); plain values and the user-interface text table, no windows.
#include "designer/control_properties.h"

#include "designer/control_type_text.h"
#include "designer/layout_record.h"
#include "frame/designer_texts.h"
#include "frame/global_data.h"

namespace designer {

ControlProperties Glo_ControlProperties;

namespace {

void resetControlProperties() {
  Glo_ControlProperties = ControlProperties{};
}

// Registered when the program starts; a program that uses the exchange links this file, and with it
// the registration.
const bool registered = (frame::RegisterGlobalDataReset(resetControlProperties), true);

bool sameAsHeld(std::string_view text, std::string_view option, std::size_t width) {
  return store::clip(text.substr(0, width)) == store::clip(option.substr(0, width));
}

}  // namespace

std::uint8_t BandBitOfType(std::int16_t bandType) {
  switch (bandType) {
    case PageFormBand:
      return 1;
    case PageHeaderBand:
      return 2;
    case PageFooterBand:
      return 4;
    case DetailBand:
      return 8;
    default:
      return 0;
  }
}

std::string_view JustificationText(char justification) {
  const auto& texts = frame::DesignerTexts;
  switch (justification) {
    case 'L':
      return texts.JustLeft.clipped();
    case 'R':
      return texts.JustRight.clipped();
    case 'C':
      return texts.JustCenter.clipped();
    default:
      return texts.JustDefault.clipped();
  }
}

char JustificationOfText(std::string_view text, std::size_t width) {
  for (char code : {'C', 'D', 'L', 'R'})
    if (sameAsHeld(text, JustificationText(code), width)) return code;
  return 0;
}

std::uint8_t ControlTypeOfText(std::string_view text, std::size_t width) {
  for (std::uint8_t type = ImageControl; type <= TextFieldControl; ++type)
    if (sameAsHeld(text, ControlTypeText(type), width)) return type;
  return 0;
}

}  // namespace designer
