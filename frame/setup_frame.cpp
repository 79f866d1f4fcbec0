// The application frame's procedure: its start (splash, command line, the standalone's designer),
// its menus, and the choice and creation of the databases. Layer: frame; a window procedure over
// the window runtime.
#include "frame/setup_frame.h"

#include <array>
#include <string>

#include "frame/command_line.h"
#include "frame/design_names.h"
#include "frame/designer_texts.h"
#include "frame/help_pages.h"
#include "frame/new_design_tables.h"
#include "frame/procedure_request.h"
#include "frame/rebuild_design_keys.h"
#include "frame/rejected_entry.h"
#include "frame/request_response.h"
#include "frame/select_database_files.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "resources/setup_frame_window.h"

namespace frame {

FrameWindows FrameProcedures;

namespace {

using ui::Event;
using ui::Prop;

constexpr int kStandaloneTimer = 100;  // hundredths of a second between looks at the designer

// Every database and table name, as it stood before new databases were tried: put back when their
// tables cannot be made, so the databases in use before stay in use.
class NamesInForce {
 public:
  NamesInForce() {
    for (std::size_t i = 0; i < variables().size(); ++i)
      saved_[i] = *variables()[i];
  }
  void restore() const {
    for (std::size_t i = 0; i < variables().size(); ++i)
      *variables()[i] = saved_[i];
  }

 private:
  static const std::array<store::NameVariable*, 18>& variables() {
    static const std::array<store::NameVariable*, 18> all{
        &Glo_RptDes1_Name,    &Glo_Layoutfile_Name, &Glo_File_I_Files,   &GLO_EXPORTFILENAME,
        &Glo_R_Types_Name,    &Glo_R_Fields_Name,   &Glo_R_FonT_Name,    &Glo_R_BonTypes_Name,
        &Glo_R_Pformats_Name, &Glo_R_Design_Name,   &Glo_R_Content_Name, &Glo_R_StdDes_Name,
        &Glo_I_Types_Name,    &Glo_I_Fields_Name,   &Glo_I_FonT_Name,    &Glo_I_BonTypes_Name,
        &Glo_E_Design_Name,   &Glo_E_Content_Name};
    return all;
  }
  std::array<store::NameVariable, 18> saved_;
};

class ApplicationFrame {
 public:
  ApplicationFrame()
      : window_(resources::setupFrameWindow()), standalone_(programKind() == ProgramKind::Standalone) {}

  void run() {
    window_.open();
    disableWindowsNotOffered();
    if (!standalone_ && FrameProcedures.AboutWindow)
      ui::start(FrameProcedures.AboutWindow, kWindowStackBytes);
    if (TakeDatabaseNames(CommandLine())) PrepareDatabases();
    while (window_.accept())
      takeEvent();
  }

 private:
  int control(std::string_view use) const { return window_.control(use); }
  void enable(std::string_view use, bool enabled) {
    window_.setProperty(use, Prop::Disable, enabled ? 0 : 1);
  }
  bool isAcceptingAll() const { return window_.property(0, Prop::AcceptAll).number() != 0; }

  void takeEvent() {
    switch (window_.event()) {
      case Event::Rejected:
        frame::AnswerRejectedEntry(window_);
        return;
      case Event::OpenWindow:
        if (!isAcceptingAll()) window_.display();
        if (!opened_) {
          opened_ = true;
          if (standalone_) startStandaloneDesigner();
        }
        return;
      case Event::GainFocus:
      case Event::Sized:
        if (!isAcceptingAll()) window_.display();
        return;
      case Event::Timer:
        // The standalone program ends with its designer.
        if (standalone_ && !ui::isThreadRunning(designerThread_)) window_.close();
        return;
      case Event::Accepted:
        menuChosen(window_.field());
        return;
      default:
        return;
    }
  }

  // The menu items of the windows this program does not have stay disabled for good.
  void disableWindowsNotOffered() {
    const FrameWindows& offered = FrameProcedures;
    const std::pair<std::string_view, bool> items[] = {
        {"?REPORTDESIGNERDESIGNER", offered.THEREPORTDESIGNER != nullptr},
        {"?REPORTDESIGNERREPORTTYPES", offered.BrowseReportTypes != nullptr},
        {"?REPORTDESIGNERALLFIELDS", offered.BrowseFields != nullptr},
        {"?REPORTDESIGNERFIELDSONAREPORTTYPE", offered.BrowseFieldsOnReportType != nullptr},
        {"?REPORTDESIGNERPAPERFORMATS", offered.BrowsePaperFormats != nullptr},
        {"?FILEEDITTRANSLATIONFILE", offered.EditTranslationFile != nullptr},
        {"?PRINTSETUP", offered.PrinterSetup != nullptr},
        {"?HELPABOUTOLMERIN", offered.AboutWindow != nullptr},
    };
    for (const auto& [use, isOffered] : items)
      if (!isOffered) enable(use, false);
  }

  void menuChosen(int field) {
    const FrameWindows& offered = FrameProcedures;
    const std::pair<std::string_view, void (*)()> windows[] = {
        {"?FILESIMPORTFROMAPPLICATION", offered.ImportReportFiles},
        {"?FILEEDITTRANSLATIONFILE", offered.EditTranslationFile},
        {"?REPORTDESIGNERDESIGNER", offered.THEREPORTDESIGNER},
        {"?REPORTDESIGNERREPORTTYPES", offered.BrowseReportTypes},
        {"?REPORTDESIGNERALLFIELDS", offered.BrowseFields},
        {"?REPORTDESIGNERFIELDSONAREPORTTYPE", offered.BrowseFieldsOnReportType},
        {"?REPORTDESIGNERPAPERFORMATS", offered.BrowsePaperFormats},
        {"?HELPABOUTOLMERIN", offered.AboutWindow},
    };
    for (const auto& [use, procedure] : windows) {
      if (field != control(use)) continue;
      if (procedure) ui::start(procedure, kWindowStackBytes);
      return;
    }
    if (field == control("?FILESNEW")) {
      NewDatabase();
    } else if (field == control("?FILESOPEN")) {
      OpenDatabase();
    } else if (field == control("?FILEREBUILDKEYS")) {
      RebuildDesignKeys();
    } else if (field == control("?PRINTSETUP")) {
      if (offered.PrinterSetup) offered.PrinterSetup();
    } else if (field == control("?EXIT")) {
      window_.post(Event::CloseWindow);
    } else if (field == control("?HELPINDEX")) {
      ShowHelp(HelpTopic::Contents);
    } else if (field == control("?HELPSEARCH")) {
      ShowHelp(HelpTopic::Index);
    } else if (field == control("?HELPONHELP")) {
      ShowHelp(HelpTopic::UsingHelp);
    }
  }

  // Both names known: the table names, the texts, the menus that need the databases, the caption.
  void PrepareDatabases() {
    SETRPTDESFILENAMES();
    LoadDesignerTexts();
    enableDatabaseMenus();
    showDatabasesInCaption();
  }

  void enableDatabaseMenus() {
    enable("?FILESIMPORTFROMAPPLICATION", FrameProcedures.ImportReportFiles != nullptr);
    enable("?REPORTDESIGNER", true);
    enable("?FILEREBUILDKEYS", true);
  }

  void showDatabasesInCaption() {
    window_.setProperty(0, Prop::Text,
                        "TOLMERIN program - " + Glo_RptDes1_Name.str() + " - " + Glo_Layoutfile_Name.str());
  }

  // "&New database": a new pair chosen, its tables created empty. When a table cannot be made the
  // databases in use before stay in use, menus and caption as they were.
  void NewDatabase() {
    const NamesInForce before;
    SelectDatabaseFiles(1);
    if (*Glo_Response != RequestCompleted) return;
    SETRPTDESFILENAMES();
    LoadDesignerTexts();
    if (const std::string problem = CreateDesignTables(); !problem.empty()) {
      ui::message(problem + ".|The new databases are not complete; the databases in use before stay in use.",
                  "Create Report Designer databases", ui::Icon::Stop, ui::Button::Ok);
      before.restore();
      return;
    }
    enableDatabaseMenus();
    showDatabasesInCaption();
  }

  void OpenDatabase() {
    SelectDatabaseFiles(0);
    if (*Glo_Response == RequestCompleted) PrepareDatabases();
  }

  // At the standalone program's first opening: the designer at once, or the message that it
  // cannot run without both names.
  void startStandaloneDesigner() {
    if (Glo_RptDes1_Name.isBlank() || Glo_Layoutfile_Name.isBlank()) {
      ui::message(
          "The Report Designer must know the filenames to use specified on the command line. These files "
          "are not specified - The Report Designer fails to run.",
          "Missing filenames", ui::Icon::Exclamation, ui::Button::Ok);
      window_.close();
      return;
    }
    window_.setProperty(0, Prop::Timer, kStandaloneTimer);
    if (FrameProcedures.THEREPORTDESIGNER)
      designerThread_ = ui::start(FrameProcedures.THEREPORTDESIGNER, kStandaloneDesignerStackBytes);
  }

  ui::Window window_;
  ProcedureRequest request_;  // the frame's request taken over and cleared
  bool standalone_;
  bool opened_ = false;     // the first OpenWindow has been taken
  int designerThread_ = 0;  // the standalone's designer; 0 when none was started
};

}  // namespace

void SetupFrame() {
  ApplicationFrame().run();
}

}  // namespace frame
