// The built-in help as the windows reach it: every declared window has its page, every help key a
// window declares or takes from the text table opens that window's page, every Help button shows the
// window's help, every page is built in, and each help file's contents and index list every page.
#include "frame/help_pages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <set>
#include <string>

#include "frame/designer_texts.h"
#include "frame/program_start.h"
#include "resources/about_window.h"
#include "resources/band_properties_window.h"
#include "resources/change_display_window.h"
#include "resources/control_properties_window.h"
#include "resources/controls_and_fields_window.h"
#include "resources/designer_window.h"
#include "resources/enter_text_window.h"
#include "resources/export_designs_window.h"
#include "resources/field_form_window.h"
#include "resources/fields_on_type_window.h"
#include "resources/fields_window.h"
#include "resources/import_designs_window.h"
#include "resources/import_window.h"
#include "resources/jump_to_page_window.h"
#include "resources/paper_format_form_window.h"
#include "resources/paper_formats_window.h"
#include "resources/picture_editor_window.h"
#include "resources/progress_window.h"
#include "resources/rebuild_keys_window.h"
#include "resources/report_preview_window.h"
#include "resources/report_properties_window.h"
#include "resources/report_type_band_form_window.h"
#include "resources/report_type_form_window.h"
#include "resources/report_types_window.h"
#include "resources/save_open_design_window.h"
#include "resources/select_database_files_window.h"
#include "resources/select_new_band_window.h"
#include "resources/select_report_type_window.h"
#include "resources/setup_frame_window.h"
#include "resources/translation_editor_window.h"
#include "resources/update_merge_window.h"

namespace {

using frame::WindowHelpPagePath;

// Every window of the programs and the library (the about box, a caption-less splash, has no page).
const ui::WindowSpec& (*const kWindows[])() = {
    resources::bandPropertiesWindow,
    resources::changeDisplayWindow,
    resources::controlPropertiesWindow,
    resources::controlsAndFieldsWindow,
    resources::designerWindow,
    resources::enterTextWindow,
    resources::exportDesignsWindow,
    resources::fieldFormWindow,
    resources::fieldsOnTypeWindow,
    resources::fieldsWindow,
    resources::importDesignsWindow,
    resources::importWindow,
    resources::jumpToPageWindow,
    resources::paperFormatFormWindow,
    resources::paperFormatsWindow,
    resources::pictureEditorWindow,
    resources::progressWindow,
    resources::rebuildKeysWindow,
    resources::reportPreviewWindow,
    resources::reportPropertiesWindow,
    resources::reportTypeBandFormWindow,
    resources::reportTypeFormWindow,
    resources::reportTypesWindow,
    resources::saveOpenDesignWindow,
    resources::selectDatabaseFilesWindow,
    resources::selectNewBandWindow,
    resources::selectReportTypeWindow,
    resources::setupFrameWindow,
    resources::translationEditorWindow,
    resources::updateMergeWindow,
};

// A built-in page exists (its place on the page aside).
bool isBuiltIn(const std::string& page) {
  return QFile::exists(QString::fromStdString(page.substr(0, page.find('#'))));
}

// The row written for exactly this window and key, if any.
const frame::WindowHelpPage* rowOf(std::string_view window, std::string_view key) {
  for (const frame::WindowHelpPage& row : frame::WindowHelpPages())
    if (row.window == window && row.key == key) return &row;
  return nullptr;
}

TEST(HelpPages, EveryDeclaredWindowAndTheHelpKeyItDeclaresHaveTheWindowsPage) {
  for (auto windowOf : kWindows) {
    const ui::WindowSpec& spec = windowOf();
    EXPECT_TRUE(rowOf(spec.caption, spec.help)) << spec.caption << " at \"" << spec.help << "\"";
    const std::string page = WindowHelpPagePath(spec.help, spec.caption);
    EXPECT_NE(page.find("/help/windows/"), std::string::npos) << spec.caption;
    EXPECT_TRUE(isBuiltIn(page)) << spec.caption << ": " << page;
  }
}

TEST(HelpPages, EveryHelpKeyOfTheTextTableHasAPageOfItsOwnWindow) {
  // The windows that set these keys when they open (the open-and-save dialog by its mode).
  const std::set<std::pair<std::string_view, std::string_view>> keyAndWindow = {
      {"HelpReportDesigner", "Report Designer"},
      {"HelpReportProperties", "Report properties"},
      {"HelpBandProperties", "Band properties"},
      {"HelpSelectBand", "Select band"},
      {"HelpSODOpen", "Save Design As"},
      {"HelpSODSave", "Save Design As"},
      {"HelpControlProperties", "Control Properties"},
      {"HelpNewReport", "Select report for new design"},
      {"HelpExport", "Exporting and importing of layouts"},
      {"HelpImport", "Importing layouts"},
  };
  std::set<std::string_view> helpKeys;
  for (const frame::DesignerTextEntry& entry : frame::kDesignerTextEntries) {
    if (!entry.key.starts_with("Help")) continue;
    helpKeys.insert(entry.key);
    for (const auto& [key, window] : keyAndWindow)
      if (key == entry.key) {
        EXPECT_TRUE(rowOf(window, entry.defaultText)) << entry.key << ": " << entry.defaultText;
      }
  }
  EXPECT_EQ(helpKeys.size(), keyAndWindow.size());  // no help key of the table is left without its window
  EXPECT_EQ(WindowHelpPagePath("Open Existing Design", "Save Design As"),
            ":/tolmerin/help/windows/open_save_design.html#open");
  EXPECT_EQ(WindowHelpPagePath("Save Design As", "Save Design As"),
            ":/tolmerin/help/windows/open_save_design.html#save");
}

TEST(HelpPages, EveryHelpButtonShowsTheWindowsHelp) {
  for (auto windowOf : kWindows) {
    const ui::WindowSpec& spec = windowOf();
    std::vector<ui::ControlSpec> controls = spec.controls;
    controls.insert(controls.end(), spec.toolbar.begin(), spec.toolbar.end());
    for (const ui::ControlSpec& control : controls) {
      if (control.kind != ui::ControlKind::Button || (control.use != "?HELP" && control.use != "?HELPBUTTON"))
        continue;
      bool standardHelp = false;
      for (const auto& [prop, value] : control.properties)
        standardHelp |= prop == ui::Prop::Std && value.number() == ui::StdHelp;
      EXPECT_TRUE(standardHelp) << spec.caption << " " << control.use;
    }
  }
}

TEST(HelpPages, AKeyOrAWindowWithoutItsOwnRowStillFindsAPage) {
  const struct {
    const char* why;
    const char* key;
    const char* window;
    const char* page;
  } cases[] = {
      // Three windows share the key; each opens its own page.
      {"list", "Setup Maintaining Reports", "Report types", "windows/report_types.html"},
      {"form", "Setup Maintaining Reports", "Report type", "windows/report_type.html"},
      {"band form", "Setup Maintaining Reports", "Band on a report type", "windows/report_type_band.html"},
      {"a translated help key", "Rapportegenskaber", "Report properties", "windows/report_properties.html"},
      {"a window without a page of its own", "Maintaining Paper formats", "Some window",
       "windows/paper_formats.html"},
      {"neither known: the contents", "No such key", "Some window", "rptdes/index.html"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowHelpPagePath(c.key, c.window), std::string(":/tolmerin/help/") + c.page) << c.why;
}

TEST(HelpPages, EveryPageIsBuiltInAndBothContentsAndIndexesListThemAll) {
  std::set<std::string> pages;
  for (const frame::WindowHelpPage& row : frame::WindowHelpPages()) {
    const std::string page(row.page.substr(0, row.page.find('#')));
    EXPECT_TRUE(isBuiltIn(":/tolmerin/help/windows/" + page)) << page;
    pages.insert(page);
  }
  for (const char* list : {"tolmerin/index.html", "rptdes/index.html", "topics.html"}) {
    QFile file(QString(":/tolmerin/help/") + list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << list;
    const QString text = QString::fromUtf8(file.readAll());
    std::set<std::string> linked;
    for (const auto& match :
         QRegularExpression("href=\"(?:\\.\\./)?windows/([a-z_]+\\.html)").globalMatch(text))
      linked.insert(match.captured(1).toStdString());
    EXPECT_EQ(linked, pages) << list;
  }
}

}  // namespace
