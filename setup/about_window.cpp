// The About window's procedure: a five-second timer and three mouse keys that close it.
// Layer: setup/; a window procedure over the window runtime.
#include "setup/about_window.h"

#include "frame/procedure_request.h"
#include "frame/rejected_entry.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/about_window.h"

namespace setup {

using ui::Event;
using ui::Key;
using ui::Prop;

void AboutWindow() {
  frame::ProcedureRequest request;  // leaves the response cancelled
  ui::Window window(resources::aboutWindow());
  window.open();
  window.setProperty(0, Prop::Timer, 500);  // hundredths of a second
  for (int key : {Key::LeftButton, Key::LeftDoubleClick, Key::RightButton})
    window.alert(0, key);
  while (window.accept()) {
    switch (window.event()) {
      case Event::AlertKey:
        if (window.keyCode() == Key::LeftButton || window.keyCode() == Key::LeftDoubleClick ||
            window.keyCode() == Key::RightButton)
          window.close();
        break;
      case Event::Timer:
        window.close();
        break;
      case Event::OpenWindow:
      case Event::GainFocus:
        window.display();
        break;
      case Event::Rejected:
        frame::AnswerRejectedEntry(window);
        break;
      default:
        break;
    }
  }
}

}  // namespace setup
