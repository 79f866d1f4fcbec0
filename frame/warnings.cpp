// Shows the numbered standard warnings and ends the program after the fatal ones. Layer: frame;
// the texts come from warning_texts, the box and the halt from platform/ui.
#include "frame/warnings.h"

#include "frame/store_error.h"
#include "frame/warning_texts.h"
#include "platform/ui/message.h"

std::int32_t ShowWarning(std::int32_t number, std::string_view text, std::string_view text2) {
  const frame::ErrorDescription e = frame::TakeErrorDescription(frame::CurrentStoreError());
  const std::optional<frame::WarningBox> box = frame::ComposeWarning(number, text, text2, e);
  if (!box) return 0;
  const std::int32_t pressed =
      ui::message(box->text, box->caption, box->icon, box->buttons, box->defaultButton);
  if (!box->haltText.empty() && (box->haltButton == 0 || box->haltButton == pressed)) ui::halt(box->haltText);
  return pressed;
}

std::int32_t WarnWithText(std::int32_t number, std::string_view text) {
  return ShowWarning(number, text, {});
}

std::int32_t WarnPlain(std::int32_t number) {
  return ShowWarning(number, {}, {});
}
