// A user's input in a dialog of the designer, as the runtime reports it to the dialog's procedure.
// Test helper of tests/designer.
#pragma once

#include <string>

#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace designer::test {

// The item, row or radio at place chosen: a list reports a new selection, an option its acceptance,
// a drop list both.
inline void chooseItem(ui::test::TestRuntime& rt, int thread, const char* use, int place) {
  ui::Window& window = *rt.window(thread);
  window.setProperty(use, ui::Prop::Selected, place);
  const long kind = window.property(use, ui::Prop::Type).number();
  if (kind != int(ui::ControlKind::Option)) rt.post(ui::Event::NewSelection, use, thread);
  if (kind != int(ui::ControlKind::List)) rt.post(ui::Event::Accepted, use, thread);
}

// Text typed into an entry and accepted.
inline void typeInto(ui::test::TestRuntime& rt, int thread, const char* use, const std::string& text) {
  rt.window(thread)->setProperty(use, ui::Prop::Text, text);
  rt.post(ui::Event::Accepted, use, thread);
}

}  // namespace designer::test
