// The program's help window: HTML pages shipped with the program, shown in a browser window of its
// own that stays open beside the other windows. Layer: platform/ui; callers never see Qt.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// HELP: shows page in the help window under caption, making the window on first use and bringing
// it to the front afterwards; the links of a page open in the same window. page is a file path or a
// path among the program's built-in files (":/..."), with an optional "#anchor". Answers false, and
// shows nothing, when the page cannot be read.
bool showHelp(std::string_view page, std::string_view caption);

// The page the help window shows (as showHelp was given it, or the link followed since); empty
// while the window is not open.
std::string shownHelpPage();

// Closes the help window when it is open.
void closeHelp();

}  // namespace ui
