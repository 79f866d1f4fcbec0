// The import window: its file list, the import runs (pausing for the window's timer now and then),
// the log's title and end, and the print of the log. Layer: setup/; a window procedure over the window
// runtime; the import itself is ImportReportFile's.
#include "setup/import_window.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "designer/queue_list.h"
#include "frame/design_database.h"
#include "frame/procedure_request.h"
#include "frame/rejected_entry.h"
#include "frame/tables_in_use.h"
#include "platform/files/file_system.h"
#include "platform/picture/picture_clock.h"
#include "platform/picture/picture_format.h"
#include "platform/text/windows1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/import_window.h"
#include "setup/font_color_equates.h"
#include "setup/import_log.h"
#include "setup/import_paper_sizes.h"
#include "setup/import_variables.h"
#include "setup/print_text_file.h"
#include "setup/report_file_list.h"
#include "setup/work_pauses.h"

namespace setup {

namespace {

using ui::Event;
using ui::Prop;

constexpr std::size_t kLookupNameLength = 79;  // the file dialog starts from at most this much of the name

// Today and now as the log's title shows them: the system's short date, and hours, minutes, seconds.
std::string titleDate() {
  return text::toWindows1252(
      picture::formatDate(u"@d17", picture::FieldValue::fromNumber(picture::todayDate())));
}
std::string titleTime() {
  return text::toWindows1252(
      picture::formatTime(u"@t4", picture::FieldValue::fromNumber(picture::clockTime())));
}

class ImportWindow {
 public:
  ImportWindow() : window_(resources::importWindow()) {}

  void run() {
    OpenImportTables();
    window_.open();
    list_.emplace(window_, window_.control("?LIST3"));
    for (int status = 1; status <= 4; ++status)
      window_.setProperty(control("?LIST3"), Prop::IconList, resources::kImportStatusIcons[status - 1],
                          status);
    while (window_.accept()) {
      if (window_.field() == list_->control()) {
        list_->take(window_.event());  // the user moving through the files
        continue;
      }
      switch (window_.event()) {
        case Event::OpenWindow:
          window_.select(control("?LOC:APPFILENAME"));
          break;
        case Event::Rejected:
          frame::AnswerRejectedEntry(window_);
          break;
        case Event::Accepted:
          accepted(window_.field());
          break;
        default:
          break;
      }
    }
    CloseImportFiles();
  }

 private:
  int control(std::string_view use) const { return window_.control(use); }
  bool isChecked(std::string_view use) const { return window_.property(use, Prop::Checked).number() != 0; }
  void enable(std::string_view use, bool enabled) {
    window_.setProperty(use, Prop::Disable, enabled ? 0 : 1);
  }
  bool isEnabled(std::string_view use) const { return window_.property(use, Prop::Disable).number() == 0; }

  void OpenImportTables() {
    BindFontAndColorEquates();
    FillPaperSizes(papers_);
    tables_.emplace(std::initializer_list<frame::TableInUse>{R_BonTypes, R_Content, R_Design, R_Fields,
                                                             R_FonT, R_StdDes, R_Types});
  }

  void CloseImportFiles() {
    tables_.reset();
    window_.close();
    files_.clear();
    parse_.clear();
  }

  void accepted(int field) {
    if (field == control("?LOC:APPFILENAME")) {
      applicationName_ = window_.property(field, Prop::Text).text();
      if (!isBlank(applicationName_)) listFiles();
    } else if (field == control("?LOOKUPFILE")) {
      lookUpApplication();
    } else if (field == control("?LOC:IMPVARIABLES")) {
      enable("?GROUP2", isChecked("?LOC:IMPVARIABLES"));  // and with it the boxes in it
    } else if (field == control("?IMPORTONEBUTTON")) {
      importHighlighted();
    } else if (field == control("?IMPORTALLBUTTON")) {
      std::vector<std::size_t> rows;
      for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].LOC_LQFOUND != 2) rows.push_back(i);  // those imported already are passed over
      startRun(rows);
    } else if (field == control("?CLOSE")) {
      window_.post(Event::CloseWindow);
    }
  }

  static bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

  void lookUpApplication() {
    std::string name = applicationName_.substr(0, kLookupNameLength);
    const std::string directory = files::currentDirectory();
    const bool chosen = ui::fileDialog("Choose a File", name, "Applications|*.APP|All files|*.*");
    files::setCurrentDirectory(directory);
    if (!chosen) return;
    applicationName_ = name;
    window_.setProperty("?LOC:APPFILENAME", Prop::Text, applicationName_);
    window_.display();
    if (!isBlank(applicationName_)) listFiles();
  }

  // ListReportFiles with the window's side: the list shown, the import buttons set, the focus.
  void listFiles() {
    files_ = ListReportFiles(applicationName_);
    folder_ = ReportFileFolder(applicationName_);
    showFiles();
    list_->select(1);
    if (files_.empty()) {
      enable("?IMPORTONEBUTTON", false);
      enable("?IMPORTALLBUTTON", false);
    } else {
      enable("?IMPORTONEBUTTON", true);
      if (files_.size() > 1) enable("?IMPORTALLBUTTON", true);
    }
    window_.select(control("?LIST3"));
  }

  void showFiles() {
    std::vector<ui::ListRow> rows;
    for (const ReportFileEntry& entry : files_)
      rows.push_back(
          {{entry.LOC_LQFILENAME, entry.LOC_LQICONID}, {entry.LOC_LQREPORTNAME}, {entry.LOC_LQLAYOUTNAME}});
    const std::size_t chosen = list_->selected();
    list_->setRows(std::move(rows));
    list_->select(chosen);
  }

  void importHighlighted() {
    const std::size_t row = list_->selected();
    if (row == 0) return;
    if (files_[row - 1].LOC_LQFOUND == 2) {
      ui::message("This file has already been imported", window_.property(0, Prop::Text).text());
      return;
    }
    startRun({row - 1});
  }

  // An import run: the log opened, then the files one after another. The import pauses now and then
  // for the window (a file of thousands of controls holds it no longer than a moment), and a close
  // asked for meanwhile ends the run after the file in hand, the log ended before the window goes.
  void startRun(const std::vector<std::size_t>& rows) {
    ImportOptions options;
    options.importVariables = isChecked("?LOC:IMPVARIABLES");
    options.importLayouts = isChecked("?LOC:IMPLAYOUTS");
    options.onForms = isChecked("?LOC:ONFORMS");
    options.onHeader = isChecked("?LOC:ONHEADER");
    options.onFooter = isChecked("?LOC:ONFOOTER");
    options.onDetail = isChecked("?LOC:ONDETAIL");
    const bool print = isChecked("?LOC:PRINTLOGFILE");
    const bool importOneWasEnabled = isEnabled("?IMPORTONEBUTTON");
    const bool importAllWasEnabled = isEnabled("?IMPORTALLBUTTON");
    ui::setCursor(ui::Cursor::Wait);
    for (std::string_view use : {"?IMPORTONEBUTTON", "?IMPORTALLBUTTON", "?LOOKUPFILE", "?LOC:APPFILENAME"})
      enable(use, false);
    OpenImportLog();
    bool closing = false;
    {
      WorkPauses pauses(window_);
      const ImportPause pause = [&pauses] { pauses.maybePause(); };
      for (std::size_t done = 0; done < rows.size() && !pauses.closeRequested(); ++done) {
        importRow(rows[done], options, pause);
        window_.setProperty("?LOC:PERCENT", Prop::Progress, int((done + 1) * 100 / rows.size()));
        window_.display();
        pauses.pause();  // the window shows the file done, and a close asked for is seen
      }
      closing = pauses.closeRequested();
    }
    if (log_.isOpen()) log_.EndImportLogPage();
    window_.setProperty("?LOC:PERCENT", Prop::Hide, 1);
    enable("?IMPORTONEBUTTON", importOneWasEnabled);
    enable("?IMPORTALLBUTTON", importAllWasEnabled);
    enable("?LOOKUPFILE", true);
    enable("?LOC:APPFILENAME", true);
    ui::setCursor(ui::Cursor::Normal);
    if (print && !closing) PrintTextFile(kImportLogName);
    window_.display();
  }

  // At the start of every run: the progress bar at 0; the log opened and its title written when
  // the user asked for a log and the list has files.
  void OpenImportLog() {
    window_.setProperty("?LOC:PERCENT", Prop::Progress, 0);
    window_.setProperty("?LOC:PERCENT", Prop::Hide, 0);
    if (!isChecked("?LOC:WRITELOGFILE") || files_.empty()) return;
    if (log_.open(std::string(kImportLogName), isChecked("?LOC:OVERWRITELOG")))
      log_.WriteImportLogTitle(titleDate(), titleTime());
  }

  // One file of the list, highlighted while it is imported, and its status after.
  void importRow(std::size_t row, const ImportOptions& options, const ImportPause& pause) {
    list_->select(row + 1);
    ReportFileEntry& entry = files_[row];
    const ImportFileEntry file{folder_ + entry.LOC_LQFILENAME, entry.LOC_LQFILENAME, entry.LOC_LQLAYOUTNAME};
    const ImportFileResult result = ImportReportFile(file, options, papers_, parse_, log_, pause);
    // Imported only when something was chosen and every part of it was written.
    if ((result.variablesChosen || result.layoutChosen) && result.isComplete()) {
      entry.LOC_LQFOUND = 2;
      entry.LOC_LQICONID = ReportFileStatus::Imported;
    } else if (result.variablesChosen || result.layoutChosen) {
      entry.LOC_LQICONID = ReportFileStatus::StructureError;
    }
    parse_.clear();
    showFiles();
  }

  ui::Window window_;
  frame::ProcedureRequest request_;  // the response stays cancelled
  std::optional<TablesInUse> tables_;
  std::optional<designer::QueueList> list_;
  ImportPaperQueue papers_;
  ParsedReportStructure parse_;
  ImportLog log_;
  ReportFileQueue files_;
  std::string applicationName_;
  std::string folder_;  // the application's folder, where its files lie
};

}  // namespace

void ImportReportFiles() {
  ImportWindow().run();
}

}  // namespace setup
