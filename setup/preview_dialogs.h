// The print preview's two small dialogs: jumping to a page, and the size of the thumbnail grid.
// Layer: setup/; modal window procedures, each a plain call on its caller's logical thread.
#pragma once

namespace setup {

// "Jump to a Report Page": a spin on currentPage, held within 1 to total. Answers the spin's page
// when OK is pressed, currentPage when Cancel or the close box ends it.
int JumpToPreviewPage(int currentPage, int total);

// "Change the Report Display": the thumbnails across and down (each 1 to 10), changed in place
// as the user sets them; returns when the dialog closes (OK or its close box).
void ChangePreviewDisplay(int& pagesAcross, int& pagesDown);

}  // namespace setup
