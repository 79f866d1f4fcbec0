// The help document's pages and the Help menu's topics. Layer: frame.
#include "frame/help_pages.h"

#include <cctype>

#include "platform/ui/help_window.h"
#include "platform/ui/message.h"

namespace frame {

namespace {

std::string& helpFileInForce() {
  static std::string file;
  return file;
}

// A page built into the program, by its path under the help folder.
std::string helpPath(std::string_view page) {
  return ":/tolmerin/help/" + std::string(page);
}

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

// The help file whose pages are shown: the one in force, or the designer's where none is named
// (the library, which carries the designer and the windows it opens).
std::string helpFileShown() {
  return HelpFile().empty() ? std::string("RPTDES.HLP") : HelpFile();
}

std::string helpCaption() {
  return documentOf(helpFileShown()) == "rptdes" ? "Report Designer Help" : "TOLMERIN Help";
}

}  // namespace

const std::string& HelpFile() {
  return helpFileInForce();
}

void SetHelpFile(std::string file) {
  helpFileInForce() = std::move(file);
}

std::string HelpPage(std::string_view helpFile, HelpTopic topic) {
  const std::string document = documentOf(helpFile);
  if (document.empty()) return {};
  switch (topic) {
    case HelpTopic::Contents:
      return helpPath(document + "/index.html");
    case HelpTopic::Index:
      return helpPath("topics.html");  // every document has every window: one index for both
    case HelpTopic::UsingHelp:
      return helpPath("using_help.html");  // one page for every document
  }
  return helpPath(document + "/index.html");
}

bool ShowHelp(HelpTopic topic) {
  const std::string page = HelpPage(helpFileShown(), topic);
  if (ui::showHelp(page, helpCaption())) return true;
  ui::message("The help file " + helpFileShown() + " has no such page.", "Help", ui::Icon::Exclamation,
              ui::Button::Ok);
  return false;
}

const std::vector<WindowHelpPage>& WindowHelpPages() {
  // clang-format off
  static const std::vector<WindowHelpPage> pages = {
      // The setup program's frame and the windows of its File menu.
      {"TOLMERIN program",                       "",                                      "setup_frame.html"},
      {"Open Report Designer databases",         "",                                      "select_database_files.html"},
      {"Rebuild keys for Report Designer",       "",                                      "rebuild_keys.html"},
      {"Import Report Designer files",           "Setup Importing reports",               "import_report_files.html"},
      {"Progress...",                            "",                                      "progress.html"},
      {"Edit Report Designer Translation file",  "Setup Translating the Report Designer", "translation_editor.html"},
      {"Report Preview",                         "",                                      "report_preview.html"},
      {"Jump to a Report Page",                  "",                                      "jump_to_page.html"},
      {"Change the Report Display",              "",                                      "change_display.html"},
      // The catalogue.
      {"Report types",                           "Setup Maintaining Reports",             "report_types.html"},
      {"Report type",                            "Setup Maintaining Reports",             "report_type.html"},
      {"Band on a report type",                  "Setup Maintaining Reports",             "report_type_band.html"},
      {"Fields",                                 "Setup Maintaining Fields",              "fields.html"},
      {"One field",                              "Setup Maintaining Fields",              "field.html"},
      {"Fields on one report type",              "Setup Placing fields on report types",  "fields_on_report_type.html"},
      {"Paper formats",                          "Maintaining Paper formats",             "paper_formats.html"},
      {"Paper format definition",                "Maintaining Paper formats",             "paper_format.html"},
      // The Report Designer and its dialogs.
      {"Report Designer",                        "Report Designer",                       "report_designer.html"},
      {"Controls and fields",                    "",                                      "controls_and_fields.html"},
      {"Select report for new design",           "New Report",                            "select_report_type.html"},
      {"Save Design As",                         "Open Existing Design",                  "open_save_design.html#open"},
      {"Save Design As",                         "Save Design As",                        "open_save_design.html#save"},
      {"Report properties",                      "Report Properties",                     "report_properties.html"},
      {"Band properties",                        "Band Properties",                       "band_properties.html"},
      {"Select band",                            "Select band",                           "select_band.html"},
      {"Control Properties",                     "Control Properties",                    "control_properties.html"},
      {"Field picture format",                   "",                                      "picture_editor.html"},
      {"Enter text",                             "",                                      "enter_text.html"},
      {"Exporting and importing of layouts",     "Export layout",                         "export_designs.html"},
      {"Importing layouts",                      "Import layout",                         "import_designs.html"},
      {"Updating",                               "",                                      "update_merge.html"},
  };
  // clang-format on
  return pages;
}

std::string WindowHelpPagePath(std::string_view key, std::string_view window) {
  const WindowHelpPage* ofWindow = nullptr;
  const WindowHelpPage* ofKey = nullptr;
  for (const WindowHelpPage& row : WindowHelpPages()) {
    if (row.window == window && row.key == key) return helpPath("windows/" + std::string(row.page));
    if (row.window == window && !ofWindow) ofWindow = &row;
    if (!key.empty() && row.key == key && !ofKey) ofKey = &row;
  }
  if (const WindowHelpPage* row = ofWindow ? ofWindow : ofKey)
    return helpPath("windows/" + std::string(row->page));
  return HelpPage(helpFileShown(), HelpTopic::Contents);
}

void ShowWindowHelp(std::string_view key, std::string_view window) {
  const std::string page = WindowHelpPagePath(key, window);
  if (ui::showHelp(page, helpCaption())) return;
  ui::message("The help file " + helpFileShown() + " has no page for \"" + std::string(key) + "\".", "Help",
              ui::Icon::Exclamation, ui::Button::Ok);
}

}  // namespace frame
