// Status-line descriptions of report controls.
// Layer: designer/ (object model helpers); pure text work, no windows, no store.
#include "designer/control_description.h"

#include <string>

#include "designer/control_type_text.h"
#include "designer/layout_record.h"

namespace designer {
// Builds the text from the type's name and, by type, either the picture or the pair of bound field
// names, the user name clipped and the field name as given; the string is made into the fixed
// string only on return.
store::FixedString<64> ControlDescription(std::uint8_t CONTROLTYPE, std::string_view USERFIELDNAME,
                                          std::string_view FIELDNAME, std::string_view PICTURE) {
  const std::string typeText(store::clip(ControlTypeText(CONTROLTYPE)));
  const std::string boundField = std::string(store::clip(USERFIELDNAME)) + "/" + std::string(FIELDNAME);
  switch (CONTROLTYPE) {
    case ImageControl:
      // An image whose picture clips to nothing is bound to a field, so it shows the field pair;
      // otherwise it shows the picture unclipped.
      return typeText + ": " + (store::clip(PICTURE).empty() ? boundField : std::string(PICTURE));
    case BoxControl:
    case LineControl:
      return typeText;
    case GroupControl:
    case StringControl:
      return typeText + ": " + std::string(PICTURE);
    case FieldControl:
    case CheckBoxControl:
    case TextFieldControl:
      return typeText + ": " + boundField;
    default:
      // Unknown types give the empty string.
      return {};
  }
}

}  // namespace designer
