// The design import window: the exchange file chosen and checked, its two lists, and the import of
// the highlighted design with its progress. Layer: setup/; a window procedure over the window
// runtime and frame's browse lists; the copy is the design import's.
#include "setup/import_designs.h"

#include <string>

#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/files/file_system.h"
#include "platform/store/record_fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/import_designs_window.h"
#include "setup/design_import.h"
#include "setup/exchange_file_reading.h"
#include "setup/exchange_window_parts.h"

namespace setup {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

// Opens the chosen file's exchange tables for reading once both have been checked; a file that is
// damaged, laid out otherwise or no exchange file at all is refused with a message naming it and
// what is wrong, and is left exactly as it was (the shared open would create missing tables in it,
// repair its keys or end the program, taking the designer's unsaved work with it).
bool openExchangeFile(const std::string& path) {
  std::string problem;
  if (OpenExchangeFileToRead(problem)) return true;
  ui::message("The file " + path + " cannot be read as an exchange file of designs: " + problem,
              DesignerTexts.MsgCapImportError.clipped(), ui::Icon::Stop, ui::Button::Ok);
  return false;
}

class ImportWindow {
 public:
  explicit ImportWindow(frame::ProcedureRequest& request)
      : request_(request),
        tables_({E_Content, E_Design, R_Content, R_Design, R_Types, R_BonTypes}),
        window_(resources::importDesignsWindow()) {}

  void run() {
    window_.open();
    setTexts();
    window_.setProperty("?GLO:EXPORTFILENAME", Prop::Text, GLO_EXPORTFILENAME.str());
    frame::BrowseWindow browse(window_, request_);
    types_ = &browse.addList(ReportTypesBrowse(), {"?LIST:2"});
    designs_ = &browse.addList(
        frame::DesignsOfTypeBrowse(E_Design.get(), E_D_TYPEKEY, "E_D:TypeNumber = R_T:TypeNumber"),
        {"?LIST"});
    store::bindFields(designs_->names(), R_Types.get());  // the filter names the highlighted type
    while (window_.accept()) {
      const int event = window_.event();
      if (event != Event::PreAlert && !browse.takeEvent() && event == Event::Accepted)
        accepted(window_.field());
      forgetNameOnAnotherType();
    }
  }

 private:
  int control(std::string_view use) const { return window_.control(use); }

  void setTexts() {
    window_.setProperty(0, Prop::Text, DesignerTexts.CaptionImportLayout.str());
    window_.setProperty(0, Prop::Hlp, DesignerTexts.HelpImport.str());
    SetControlTexts(window_,
                    {
                        {"?STRING2", Prop::Text, DesignerTexts.PromptFilename.str()},
                        {"?STRING1", Prop::Text, DesignerTexts.SODReportPrompts.str()},
                        {"?R_D:DESIGNNAME:PROMPT", Prop::Text, DesignerTexts.ImportNewDesignName.str()},
                        {"?IMPORTBUTTON", Prop::Text, DesignerTexts.TextButtonImport.str()},
                        {"?IMPORTBUTTON", Prop::Tip, DesignerTexts.TipButtonImport.str()},
                        {"?STRING3", Prop::Text, DesignerTexts.TextImportControl.str()},
                        {"?OK", Prop::Text, DesignerTexts.TextButtonClose.str()},
                        {"?OK", Prop::Tip, DesignerTexts.TipButtonClose.str()},
                        {"?HELPBUTTON", Prop::Text, DesignerTexts.TextButtonHelp.str()},
                        {"?HELPBUTTON", Prop::Tip, DesignerTexts.TipButtonHelp.str()},
                    });
  }

  // Highlighting another report type clears the new name typed for a design of the one before.
  void forgetNameOnAnotherType() {
    const auto& rows = types_->rows();
    // The row's TYPENUMBER field (the list's third), as its bytes.
    const std::string type =
        rows.empty() ? std::string() : rows[std::size_t(types_->currentRow() - 1)].fields.at(2);
    if (type != shownType_) window_.setProperty("?LOC:DESIGNNAME", Prop::Text, "");
    shownType_ = type;
  }

  void accepted(int field) {
    if (field == control("?IMPORTBUTTON")) {
      ImportSelectedDesign();
    } else if (field == control("?OK")) {
      request_.response = frame::RequestCompleted;
      window_.post(Event::CloseWindow);
    }
  }

  // Imports the highlighted exchange design under the typed name, or its own; with no exchange
  // design highlighted there is nothing to import.
  void ImportSelectedDesign() {
    types_->FetchHighlighted();
    if (designs_->rows().empty() || !designs_->FetchHighlighted()) return;
    const std::string newName = window_.property("?LOC:DESIGNNAME", Prop::Text).text();
    for (const char* use : {"?LOC:COUNTER", "?STRING3"})
      window_.setProperty(use, Prop::Hide, 0);
    window_.setProperty("?LOC:COUNTER", Prop::Text, "0");
    ui::setCursor(ui::Cursor::Wait);
    DesignImport result;
    {
      ShownExchangeProgress progress(window_);
      result = CopyExchangeDesign(newName, progress);
    }
    for (const char* use : {"?LOC:COUNTER", "?STRING3"})
      window_.setProperty(use, Prop::Hide, 1);
    ui::setCursor(ui::Cursor::Normal);
    if (result.outcome == DesignImport::Outcome::NameTaken) {
      // The caption names the design as the exchange file calls it.
      ui::message(
          DesignerTexts.MsgImpDesignExists.clipped(),
          E_D->DESIGNNAME.str() + " " + std::string(DesignerTexts.MsgImpDesignExistsCaption.clipped()),
          ui::Icon::Stop, ui::Button::Ok);
      window_.select(control("?LOC:DESIGNNAME"));
    } else if (result.outcome == DesignImport::Outcome::Failed) {
      ui::message(
          "Can not import the design, error: " + std::to_string(result.errorCode) + ", " + result.errorText,
          DesignerTexts.MsgCapImportError.clipped(), ui::Icon::Stop, ui::Button::Ok);
    }
  }

  frame::ProcedureRequest& request_;
  TablesInUse tables_;
  ui::Window window_;
  frame::BrowseList* types_ = nullptr;
  frame::BrowseList* designs_ = nullptr;
  std::string shownType_;  // the type number highlighted when the name was last looked at
};

}  // namespace

void ImportDesigns() {
  frame::ProcedureRequest request;
  frame::LoadDesignerTexts();
  const std::string savedDirectory = files::currentDirectory();
  GLO_EXPORTFILENAME.clear();
  std::string path;
  const bool chosen = ui::fileDialog(DesignerTexts.FileDialogImport.clipped(), path,
                                     DesignerTexts.FileDialogFileTypes.clipped(), ui::FileMode::Open);
  if (chosen) {
    GLO_EXPORTFILENAME.assign(path);
    SetExchangeTableNames();
  }
  files::setCurrentDirectory(savedDirectory);
  // The exchange tables are open, for reading, when the window's use counts take them.
  if (!chosen || !openExchangeFile(path)) return;
  ImportWindow(request).run();
}

}  // namespace setup
