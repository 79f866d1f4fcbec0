// The usual answer to an entry a window refused (EVENT:Rejected): a beep, the window drawn again and
// the focus back on the refused control, so the user can put the entry right.
// Layer: frame; over platform/ui's window and beep.
#pragma once

namespace ui {
class Window;
}

namespace frame {

// Answers the Rejected event in hand on window.
void AnswerRejectedEntry(ui::Window& window);

}  // namespace frame
