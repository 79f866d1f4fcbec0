// The About window: shown as a splash when the setup program's frame opens and from its Help
// menu; it closes by itself after five seconds or at once when clicked.
// Layer: setup/; a window procedure over the window runtime.
#pragma once

namespace setup {

// AboutWindow: runs the About window until it closes; started on a logical thread of its own
// (ui::start(setup::AboutWindow)), so a splash and a window from the menu can be open together.
// Clears the global request and response on entry and leaves the response 2.
void AboutWindow();

}  // namespace setup
