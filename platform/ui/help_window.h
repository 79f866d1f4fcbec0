// The program's help window: HTML pages shipped with the program, shown in a browser window of its
// own that stays open beside the other windows. Layer: platform/ui; callers never see Qt.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// The program's answer to a window's help (a Help button, F1): given the help key (the focused
// control's, else the window's) and the window's declared caption, it shows the page it has for them.
using HelpHandler = std::function<void(std::string_view key, std::string_view window)>;

// Sets the program's answer to a window's help; an empty handler: the runtime shows nothing.
void setHelpHandler(HelpHandler handler);

// What a Help button and F1 do: hands the key and the window to the program's help handler.
void requestHelp(std::string_view key, std::string_view window);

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
