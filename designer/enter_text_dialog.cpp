// EnterText: the "Enter text" dialog's window procedure: one entry, OK and Cancel.
// Layer: designer/ (dialogs); the window only through platform/ui.
#include "designer/enter_text_dialog.h"

#include "frame/procedure_request.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/enter_text_window.h"

namespace designer {

store::FixedString<255> EnterText(std::string_view text) {
  frame::ProcedureRequest request;
  store::FixedString<255> LOC_TEXTENTRY(text);
  const store::FixedString<255> passed(text);
  ui::Window window(resources::enterTextWindow());
  window.open();
  const int entry = window.control("?LOC:TEXTENTRY");
  window.setProperty(entry, ui::Prop::Text, LOC_TEXTENTRY.str());
  while (window.accept()) {
    const int event = window.event();
    const int field = window.field();
    if (event == ui::Event::OpenWindow) {
      // The caret after the text's last non-blank character (at the start of an empty text), the
      // text not selected: what the user types goes on from there.
      window.select(entry, static_cast<int>(LOC_TEXTENTRY.clipped().size()) + 1);
    } else if (field == entry && event == ui::Event::Accepted) {
      LOC_TEXTENTRY = window.property(entry, ui::Prop::Text).text();
    } else if (field == window.control("?OK") && event == ui::Event::Accepted) {
      LOC_TEXTENTRY = window.property(entry, ui::Prop::Text).text();
      request.response = frame::RequestCompleted;
      window.close();
    } else if (field == window.control("?CANCEL") && event == ui::Event::Accepted) {
      LOC_TEXTENTRY = passed;
      request.response = frame::RequestCancelled;
      window.close();
    }
  }
  // Closed any other way than OK: the text as passed.
  if (request.response != frame::RequestCompleted) LOC_TEXTENTRY = passed;
  return LOC_TEXTENTRY;
}

}  // namespace designer
