// The translation-file editor: the designer's translation file ("qosimes.ini" in the current
// directory) shown line by line beside the English reference texts ("English.ini"), its translated
// texts edited in place, searched, saved (also under a new name) and printed through the preview.
// Layer: setup/; a window procedure over the window runtime.
#pragma once

namespace setup {

// EditTranslationFile: runs the editor's window until it closes; started on a logical thread of
// its own (ui::start(setup::EditTranslationFile)). Leaves the global response 2 in every case.
void EditTranslationFile();

}  // namespace setup
