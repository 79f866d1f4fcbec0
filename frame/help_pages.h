// The programs' help: the help file in force names a set of HTML pages built into the program, and
// the Help menu's items open its contents, its index of topics or the page on using help.
// Layer: frame; the help window itself is platform/ui's.
#pragma once

#include <string>
#include <string_view>

namespace frame {

enum class HelpTopic {
  Contents,   // "&Contents": the document's first page
  Index,      // "&Search for help on...": every topic by keyword
  UsingHelp,  // "&How To Use Help"
};

// The built-in page of topic in the help document that helpFile names: "TOLMERIN.HLP" the setup
// program's, "RPTDES.HLP" the designer's (letter case does not count), as ":/tolmerin/help/<document>/
// <page>.html". Empty when helpFile is blank.
std::string HelpPage(std::string_view helpFile, HelpTopic topic);

// Shows topic of the help file in force (HelpFile()) in the help window; when there is no such
// page, says so in a message box. False when nothing was shown.
bool ShowHelp(HelpTopic topic);

}  // namespace frame
