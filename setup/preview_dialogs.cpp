// The jump and display dialogs of the print preview. Layer: setup/; window procedures over the
// window runtime.
#include "setup/preview_dialogs.h"

#include <algorithm>
#include <string>

#include "frame/procedure_request.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "resources/change_display_window.h"
#include "resources/jump_to_page_window.h"
#include "setup/preview_state.h"

namespace setup {

using ui::Event;
using ui::Prop;

namespace {

// A spin's value held within its limits: a value typed outside them takes the limit passed (and
// shows it while the window is open).
int spinValue(ui::Window& window, int spin, int low, int high) {
  const int value = std::clamp(int(window.property(spin, Prop::Text).number()), low, high);
  if (window.isOpen()) window.setProperty(spin, Prop::Text, value);
  return value;
}

}  // namespace

int JumpToPreviewPage(int currentPage, int total) {
  frame::ProcedureRequest request;
  total = std::max(1, total);
  int page = std::clamp(currentPage, 1, total);
  ui::Window window(resources::jumpToPageWindow());
  window.open();
  const int spin = window.control("?JUMPPAGE");
  window.setProperty(spin, Prop::RangeLow, 1);
  window.setProperty(spin, Prop::RangeHigh, total);
  window.setProperty(spin, Prop::Text, page);
  while (window.accept()) {
    if (window.event() == Event::OpenWindow) {
      window.select(spin);
    } else if (window.event() == Event::Accepted) {
      if (window.field() == window.control("?OKBUTTON")) {
        page = spinValue(window, spin, 1, total);
        request.response = frame::RequestCompleted;
        window.close();
      } else if (window.field() == window.control("?CANCELBUTTON")) {
        window.close();
      }
    }
  }
  return request.response == frame::RequestCompleted ? page : currentPage;
}

void ChangePreviewDisplay(int& pagesAcross, int& pagesDown) {
  frame::ProcedureRequest request;
  ui::Window window(resources::changeDisplayWindow());
  window.open();
  const int across = window.control("?INPUT:PAGESACROSS");
  const int down = window.control("?INPUT:PAGESDOWN");
  window.setProperty(across, Prop::Text, std::clamp(pagesAcross, 1, PreviewState::kMaxGrid));
  window.setProperty(down, Prop::Text, std::clamp(pagesDown, 1, PreviewState::kMaxGrid));
  while (window.accept()) {
    if (window.event() == Event::OpenWindow) {
      window.select(across);
    } else if (window.event() == Event::Accepted && window.field() == window.control("?OK")) {
      request.response = frame::RequestCompleted;
      window.close();
    }
  }
  // The spins are bound to the caller's values: whatever they show when the dialog closes, by OK
  // or by its close box, counts.
  pagesAcross = spinValue(window, across, 1, PreviewState::kMaxGrid);
  pagesDown = spinValue(window, down, 1, PreviewState::kMaxGrid);
}

}  // namespace setup
