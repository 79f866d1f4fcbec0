// The windows of this layer and of the designer that the setup program's frame starts from its
// menus, handed to it once by the program. Layer: setup/.
#pragma once

namespace setup {

// Fills frame::FrameProcedures with every window built so far; a window not listed keeps its menu
// item disabled.
void OfferFrameWindows();

}  // namespace setup
