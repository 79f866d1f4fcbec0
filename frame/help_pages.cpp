// The help document's pages and the Help menu's topics. Layer: frame.
#include "frame/help_pages.h"

#include <cctype>

#include "frame/program_start.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message.h"

namespace frame {

namespace {

// "TOLMERIN.HLP" -> "tolmerin": the folder of the document's pages.
std::string documentOf(std::string_view helpFile) {
  std::string_view stem = helpFile.substr(0, helpFile.rfind('.'));
  if (const std::size_t slash = stem.find_last_of("/\\"); slash != std::string_view::npos)
    stem.remove_prefix(slash + 1);
  std::string document;
  for (char c : stem)
    document += char(std::tolower(static_cast<unsigned char>(c)));
  return document;
}

}  // namespace

std::string HelpPage(std::string_view helpFile, HelpTopic topic) {
  const std::string document = documentOf(helpFile);
  if (document.empty()) return {};
  const std::string folder = ":/tolmerin/help/";
  switch (topic) {
    case HelpTopic::Contents:
      return folder + document + "/index.html";
    case HelpTopic::Index:
      return folder + document + "/topics.html";
    case HelpTopic::UsingHelp:
      return folder + "using_help.html";  // one page for every document
  }
  return folder + document + "/index.html";
}

bool ShowHelp(HelpTopic topic) {
  const std::string page = HelpPage(HelpFile(), topic);
  const std::string caption = documentOf(HelpFile()) == "rptdes" ? "Report Designer Help" : "TOLMERIN Help";
  if (!page.empty() && ui::showHelp(page, caption)) return true;
  ui::message("The help file " + (HelpFile().empty() ? std::string("of this program") : HelpFile()) +
                  " has no such page.",
              "Help", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

}  // namespace frame
