// The usual answer to a refused entry. Layer: frame.
#include "frame/rejected_entry.h"

#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace frame {

void AnswerRejectedEntry(ui::Window& window) {
  ui::beep();
  window.display();
  window.select(window.field());
}

}  // namespace frame
