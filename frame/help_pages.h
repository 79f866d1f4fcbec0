// The programs' help: the help file in force names a set of HTML pages built into the program, and
// the Help menu's items open its contents, its index of topics or the page on using help; every
// window's Help button and F1 open the window's own page. Layer: frame; the help window itself is
// platform/ui's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The help file in force: "TOLMERIN.HLP" for the setup program, "RPTDES.HLP" for the standalone
// program, empty before start-up and in the library.
const std::string& HelpFile();
// HELP(file): names the help file that the help menu opens.
void SetHelpFile(std::string file);

enum class HelpTopic {
  Contents,   // "&Contents": the document's first page
  Index,      // "&Search for help on...": every topic by keyword
  UsingHelp,  // "&How To Use Help"
};

// The built-in page of topic in the help document that helpFile names: "TOLMERIN.HLP" the setup
// program's, "RPTDES.HLP" the designer's (letter case does not count), as ":/tolmerin/help/<document>/
// index.html" for the contents; the index of topics and the page on using help are one page for both
// documents. Empty when helpFile is blank.
std::string HelpPage(std::string_view helpFile, HelpTopic topic);

// Shows topic of the help file in force (HelpFile(); the designer's, "RPTDES.HLP", in the library,
// which names none) in the help window; when there is no such page, says so in a message box.
// False when nothing was shown.
bool ShowHelp(HelpTopic topic);

// A window's page of help: the window by the caption its structure declares, a help key it is shown
// at (empty: the window has none), and the page, under ":/tolmerin/help/windows/", with the place on
// it ("#save") where the key asks for one. A window shown at two keys has two rows.
struct WindowHelpPage {
  std::string_view window;
  std::string_view key;
  std::string_view page;
};

// Every window's page, one row per window and help key.
const std::vector<WindowHelpPage>& WindowHelpPages();

// The built-in page a window's help (its Help button, F1) shows for key: the window's own page at
// that key's place; the window's page when the key is not one of its own (a translated help key);
// the page of the key when the window has no page; else the contents of the help file in force.
std::string WindowHelpPagePath(std::string_view key, std::string_view window);

// Shows the page of WindowHelpPagePath in the help window: the runtime's answer to a window's help,
// set by InitGlobalData for the programs and the library alike.
void ShowWindowHelp(std::string_view key, std::string_view window);

}  // namespace frame
