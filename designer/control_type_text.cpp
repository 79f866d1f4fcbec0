// Names of the control types for the designer's lists and status line.
// Layer: designer/; takes them from the user-interface text table (frame), no windows here.
#include "designer/control_type_text.h"

#include "designer/layout_record.h"
#include "frame/designer_texts.h"

namespace designer {

std::string ControlTypeText(std::uint8_t controlType) {
  const frame::DesignerTextTable& texts = frame::DesignerTexts;
  switch (controlType) {
    case ImageControl:
      return texts.ControlTypeImage.str();
    case BoxControl:
      return texts.ControlTypeBox.str();
    case LineControl:
      return texts.ControlTypeLine.str();
    case GroupControl:
      return texts.ControlTypeGroup.str();
    case StringControl:
      return texts.ControlTypeString.str();
    case FieldControl:
      return texts.ControlTypeField.str();
    case CheckBoxControl:
      return texts.ControlTypeCheckbox.str();
    case TextFieldControl:
      return texts.ControlTypeTextField.str();
    default:
      return {};
  }
}

}  // namespace designer
