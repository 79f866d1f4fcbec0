// The built-in help as the windows reach it: every declared window has its page, every help key a
// window declares or takes from the text table opens that window's page, every Help button shows the
// window's help, every page is built in, and each help file's contents and index list every page.
#include "frame/help_pages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <set>
#include <string>
#include <vector>

#include "frame/designer_texts.h"
#include "frame/program_start.h"
#include "tests/support/declared_windows.h"

namespace {

using frame::WindowHelpPagePath;

// Every window of the programs and the library has a page, except the about box (a caption-less
// splash) and the sample windows the runtime's own tests open.
std::vector<testsupport::Declared> windowsWithPages() {
  const std::set<testsupport::Declared> without = {resources::aboutWindow, resources::canvasSampleWindow,
                                                   resources::choiceSampleWindow,
                                                   resources::sampleFormWindow};
  std::vector<testsupport::Declared> windows;
  for (testsupport::Declared declared : testsupport::declaredWindows())
    if (!without.count(declared)) windows.push_back(declared);
  return windows;
}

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
  for (auto windowOf : windowsWithPages()) {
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
  for (auto windowOf : windowsWithPages()) {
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
