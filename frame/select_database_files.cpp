// The database choice's window procedure: the two entries and their file dialogs, the check of an
// existing layout database, the question before new databases replace existing files, and the
// settings file. Layer: frame; opens the layout database's tables directly, through the store.
#include "frame/select_database_files.h"

#include <string>

#include "frame/design_database.h"
#include "frame/procedure_request.h"
#include "frame/rejected_entry.h"
#include "platform/files/file_system.h"
#include "platform/files/settings_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/select_database_files_window.h"

namespace frame {

namespace {

using ui::Event;
using ui::Prop;

// The name variables that the dialog sets, as they were before "&OK", to put back when the pair is
// refused: a refused pair must not stay in force behind the user's back.
class NamesBefore {
 public:
  NamesBefore()
      : main_(Glo_RptDes1_Name),
        layout_(Glo_Layoutfile_Name),
        content_(Glo_R_Content_Name),
        design_(Glo_R_Design_Name),
        stdDes_(Glo_R_StdDes_Name) {}
  void restore() const {
    Glo_RptDes1_Name = main_;
    Glo_Layoutfile_Name = layout_;
    Glo_R_Content_Name = content_;
    Glo_R_Design_Name = design_;
    Glo_R_StdDes_Name = stdDes_;
  }

 private:
  store::NameVariable main_, layout_, content_, design_, stdDes_;
};

class DatabaseChoice {
 public:
  explicit DatabaseChoice(bool create) : window_(resources::selectDatabaseFilesWindow()), create_(create) {}

  void run() {
    window_.open();
    if (create_) {
      window_.setProperty(0, Prop::Text, "Create Report Designer databases");
    } else {
      window_.setProperty(0, Prop::Text, "Open Report Designer databases");
      setEntry("?LOC:REPORTFILENAME",
               files::readSetting(kSetupSettingsFile, kOpenFilesSection, kLastReportFileKey, ""));
      setEntry("?LOC:LAYOUTFILENAME",
               files::readSetting(kSetupSettingsFile, kOpenFilesSection, kLastLayoutFileKey, ""));
      window_.select(control("?OK"));
    }
    while (window_.accept()) {
      switch (window_.event()) {
        case Event::OpenWindow:
          window_.select(control(create_ ? "?LOC:REPORTFILENAME" : "?OK"));
          window_.display();
          break;
        case Event::GainFocus:
          window_.display();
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
  }

 private:
  int control(std::string_view use) const { return window_.control(use); }
  std::string entry(std::string_view use) const {
    return std::string(store::clip(window_.property(use, Prop::Text).text()));
  }
  void setEntry(std::string_view use, const std::string& text) { window_.setProperty(use, Prop::Text, text); }

  void accepted(int field) {
    if (field == control("?MAINDBBUTTON")) {
      if (pickFile("Select main database", "RptDes1.tps|RptDes1.tps|TPS files|*.tps|All files|*.*",
                   "?LOC:REPORTFILENAME"))
        window_.select(control("?LOC:LAYOUTFILENAME"));
    } else if (field == control("?LAYOUTFILEBUTTON")) {
      if (pickFile("Select layout database", "Layout files|*.tps", "?LOC:LAYOUTFILENAME"))
        window_.select(control("?OK"));
    } else if (field == control("?OK")) {
      takePair();
    } else if (field == control("?CANCEL")) {
      request_.response = RequestCancelled;
      window_.close();
    }
  }

  // The platform's file dialog for one of the entries; the current directory, where the settings
  // file lies, is the same afterwards.
  bool pickFile(std::string_view title, std::string_view types, std::string_view use) {
    const std::string directory = files::currentDirectory();
    std::string path = entry(use);
    const bool picked = ui::fileDialog(title, path, types, create_ ? ui::FileMode::Save : ui::FileMode::Open);
    files::setCurrentDirectory(directory);
    if (!picked) return false;
    setEntry(use, path);
    window_.display();
    return true;
  }

  void takePair() {
    const std::string main = entry("?LOC:REPORTFILENAME");
    const std::string layout = entry("?LOC:LAYOUTFILENAME");
    if (main.empty()) return window_.select(control("?LOC:REPORTFILENAME"));
    if (layout.empty()) return window_.select(control("?LOC:LAYOUTFILENAME"));
    if (create_ && !mayReplaceExisting(main, layout)) return window_.select(control("?LOC:REPORTFILENAME"));

    const NamesBefore before;
    Glo_RptDes1_Name = main;
    Glo_Layoutfile_Name = layout;
    Glo_R_Content_Name = layout + "\\!Contents";
    Glo_R_Design_Name = layout + "\\!Layouts";
    Glo_R_StdDes_Name = layout + "\\!StdDesign";
    if (!create_ && (!holdsTable(R_Content.get(), "The Contents table", layout) ||
                     !holdsTable(R_Design.get(), "The Designs table", layout))) {
      before.restore();
      return;
    }
    files::writeSetting(kSetupSettingsFile, kOpenFilesSection, kLastReportFileKey, main);
    files::writeSetting(kSetupSettingsFile, kOpenFilesSection, kLastLayoutFileKey, layout);
    request_.response = RequestCompleted;
    window_.close();
  }

  // Opens and closes table; when it cannot be opened, says so naming what is missing and the
  // store's error, and answers false.
  static bool holdsTable(store::Table& table, std::string_view what, const std::string& layout) {
    if (table.open(store::ReadWriteDenyNone)) {
      table.close();
      return true;
    }
    const int code = ERRORCODE();
    const std::string text = std::string(what) + " does not seem to exist in the " + layout +
                             ".  Please check the file you have selected." + std::to_string(code) + ", " +
                             ERROR();
    ui::message(text, "Error opening file", ui::Icon::Stop, ui::Button::Ok);
    return false;
  }

  // New databases empty every table of their files: a file that is there already is replaced only
  // when the user says so.
  static bool mayReplaceExisting(const std::string& main, const std::string& layout) {
    const bool mainExists = files::isFile(main);
    const bool layoutExists = layout != main && files::isFile(layout);
    std::string text;
    if (mainExists && layoutExists)
      text = "The files " + main + " and " + layout + " already exist.";
    else if (mainExists || layoutExists)
      text = "The file " + (mainExists ? main : layout) + " already exists.";
    else
      return true;
    return ui::message(text +
                           "|New databases empty every report type, field, paper format and design in "
                           "them.||Create the new databases anyway?",
                       "Create Report Designer databases", ui::Icon::Question,
                       ui::Button::Yes | ui::Button::No, ui::Button::No) == ui::Button::Yes;
  }

  ui::Window window_;
  ProcedureRequest request_;  // cancelled unless a pair is accepted
  bool create_;
};

}  // namespace

void SelectDatabaseFiles(std::uint8_t create) {
  DatabaseChoice(create == 1).run();
}

}  // namespace frame
