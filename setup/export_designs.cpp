// The export window: its two lists, the tags, the file choice and the writing with its progress.
// Layer: setup/; a window procedure over the window runtime and frame's browse lists; the writing
// is the exchange file's.
#include "setup/export_designs.h"

#include <string>

#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "frame/tag_queues.h"
#include "platform/files/file_system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/export_designs_window.h"
#include "setup/exchange_file.h"
#include "setup/exchange_window_parts.h"

namespace setup {

namespace {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

// The designs of the highlighted report type, each with its tag icon (1 untagged, 2 tagged).
frame::BrowseSetup designsList() {
  // The designs run on R_D_TYPEKEY, kept by the filter text to those whose type number matches the
  // highlighted report type.
  frame::BrowseSetup setup = frame::DesignsOfTypeBrowse(R_Design.get(), R_D_TYPEKEY,
                                                        "R_D:TypeNumber = BRW1::Sort1:Reset:R_T:TypeNumber");
  // The numbers match the IconList slots 1 and 2 that run() sets on ?LIST.
  setup.columns[0].icon = [] { return IsDesignTagged() ? 2 : 1; };
  return setup;
}

class ExportWindow {
 public:
  // Members are built in declaration order, request_, tables_, then window_, and destroyed in
  // reverse, so the window closes before the tables are handed back.
  ExportWindow() : tables_({R_Content, R_Design, R_Types}), window_(resources::exportDesignsWindow()) {}

  void run() {
    // Tags are freed on entry and again on leaving, so each opening starts with no design tagged
    // and leaves none behind.
    FreeDesignTags();
    window_.open();
    setTexts();
    frame::BrowseWindow browse(window_, request_);
    types_ = &browse.addList(ReportTypesBrowse(), {"?LIST:2"});
    designs_ = &browse.addList(designsList(), {"?LIST"});
    window_.setProperty(control("?LIST"), Prop::IconList, resources::kUntaggedIcon, 1);
    window_.setProperty(control("?LIST"), Prop::IconList, resources::kTaggedIcon, 2);
    window_.setProperty("?GLO:EXPORTFILENAME", Prop::Text, GLO_EXPORTFILENAME.str());
    enableWriting(!GLO_EXPORTFILENAME.isBlank());  // a file named by an earlier window of the run
    while (window_.accept()) {
      const int event = window_.event();
      // A double click on the designs list toggles the tag itself instead of going to the browse;
      // it does not reach taken().
      const bool doubleClickOnDesign = event == Event::AlertKey && window_.field() == control("?LIST") &&
                                       window_.keyCode() == ui::Key::LeftDoubleClick;
      if (doubleClickOnDesign)
        tagOrUntag();
      else if (event != Event::PreAlert && !browse.takeEvent())
        taken(event, window_.field());
      // Runs after every event, so the entry under the list follows the highlight wherever it
      // moved.
      showDesignName();
    }
    FreeDesignTags();
  }

 private:
  int control(std::string_view use) const { return window_.control(use); }

  void setTexts() {
    window_.setProperty(0, Prop::Text, DesignerTexts.CaptionExportLayout.str());
    window_.setProperty(0, Prop::Hlp, DesignerTexts.HelpExport.str());
    SetControlTexts(window_, {
                                 {"?STRING2", Prop::Text, DesignerTexts.PromptFilename.str()},
                                 {"?BUTTON6", Prop::Tip, DesignerTexts.TipButtonSelectFile.str()},
                                 {"?STRING1", Prop::Text, DesignerTexts.SODReportPrompts.str()},
                                 {"?R_D:DESIGNNAME:PROMPT", Prop::Text, DesignerTexts.SODDesignPrompt.str()},
                                 {"?TAGUNTAG", Prop::Text, DesignerTexts.TextButtonTagUntag.str()},
                                 {"?TAGUNTAG", Prop::Tip, DesignerTexts.TipButtonTagUntag.str()},
                                 {"?UNTAGALL", Prop::Text, DesignerTexts.TextButtonUntagAll.str()},
                                 {"?UNTAGALL", Prop::Tip, DesignerTexts.TipButtonUntagAll.str()},
                                 {"?NEWFILEBUTTON", Prop::Text, DesignerTexts.TextButtonNewFile.str()},
                                 {"?NEWFILEBUTTON", Prop::Tip, DesignerTexts.TipButtonNewFile.str()},
                                 {"?APPENDFILEBUTTON", Prop::Text, DesignerTexts.TextButtonAppend.str()},
                                 {"?APPENDFILEBUTTON", Prop::Tip, DesignerTexts.TipButtonAppend.str()},
                                 {"?STRING3", Prop::Text, DesignerTexts.TextExportControl.str()},
                                 {"?OK", Prop::Text, DesignerTexts.TextButtonClose.str()},
                                 {"?OK", Prop::Tip, DesignerTexts.TipButtonClose.str()},
                                 {"?HELPBUTTON", Prop::Text, DesignerTexts.TextButtonHelp.str()},
                                 {"?HELPBUTTON", Prop::Tip, DesignerTexts.TipButtonHelp.str()},
                             });
  }

  void enableWriting(bool enabled) {
    for (const char* use : {"?NEWFILEBUTTON", "?APPENDFILEBUTTON"})
      window_.setProperty(use, Prop::Disable, enabled ? 0 : 1);
  }

  // The entry under the designs shows the highlighted design's name.
  void showDesignName() {
    const auto& rows = designs_->rows();
    std::string name = rows.empty()
                           ? std::string()
                           : designs_->cell(rows[std::size_t(designs_->currentRow() - 1)], 0).toText();
    // Trailing blanks go; an all-blank name gives npos, npos + 1 wraps to 0, and the whole string
    // is erased, leaving it empty.
    name.erase(name.find_last_not_of(' ') + 1);
    // Set only on a change, so an unchanged name is not written to the control again after every
    // event.
    if (window_.property("?R_D:DESIGNNAME", Prop::Text).text() != name)
      window_.setProperty("?R_D:DESIGNNAME", Prop::Text, name);
  }

  void taken(int event, int field) {
    // Each keystroke re-enables or disables the write buttons; GLO_EXPORTFILENAME itself is only
    // changed when the entry is accepted.
    if (event == Event::NewSelection && field == control("?GLO:EXPORTFILENAME"))
      enableWriting(holdsName(window_.property(field, Prop::Text).text()));  // as the name is typed
    else if (event == Event::Accepted)
      accepted(field);
  }

  // For example "   " holds no name: find_first_not_of returns npos and the result is false.
  static bool holdsName(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

  void accepted(int field) {
    if (field == control("?BUTTON6")) {
      chooseFile();
    } else if (field == control("?GLO:EXPORTFILENAME")) {
      // Accepting a typed name stores it and renames the exchange tables just as a dialog choice
      // does.
      nameFile(window_.property(field, Prop::Text).text());
      files::setCurrentDirectory(savedDirectory_);  // blank (nothing done) before the dialog was used
      window_.display();
    } else if (field == control("?TAGUNTAG")) {
      tagOrUntag();
    } else if (field == control("?UNTAGALL")) {
      // The highlighted records are fetched into the buffers before the tags are freed and the
      // page is reloaded.
      fetchHighlighted();
      FreeDesignTags();
      window_.select(control("?LIST"));
      designs_->LoadPage(frame::LoadMode::OnQueue);
    } else if (field == control("?NEWFILEBUTTON") || field == control("?APPENDFILEBUTTON")) {
      fetchHighlighted();
      // The one handler serves both buttons: true writes a new file, false appends to the existing
      // one.
      write(field == control("?NEWFILEBUTTON"));
    } else if (field == control("?OK")) {
      // The request is marked completed before the close is posted; the loop in run() then ends on
      // the next accept().
      request_.response = frame::RequestCompleted;
      window_.post(Event::CloseWindow);
    }
  }

  void fetchHighlighted() {
    types_->FetchHighlighted();
    designs_->FetchHighlighted();
  }

  void nameFile(const std::string& path) {
    GLO_EXPORTFILENAME.assign(path);
    // The exchange tables' names are set again from the new path before anything is written.
    SetExchangeTableNames();
    enableWriting(holdsName(path));
  }

  void chooseFile() {
    fetchHighlighted();
    // Saved before the dialog and set back after it at 338, whether a file was chosen or not.
    savedDirectory_ = files::currentDirectory();
    std::string path = GLO_EXPORTFILENAME.str();
    // The dialog opens on the current name; when it is cancelled, the name, the entry and the
    // buttons stay as they were.
    if (ui::fileDialog(DesignerTexts.FileDialogExport.clipped(), path,
                       DesignerTexts.FileDialogFileTypes.clipped(), ui::FileMode::Save)) {
      nameFile(path);
      window_.setProperty("?GLO:EXPORTFILENAME", Prop::Text, GLO_EXPORTFILENAME.str());
    }
    files::setCurrentDirectory(savedDirectory_);
    window_.display();
  }

  // Tags or untags the highlighted design, then moves the highlight to the next design, so that
  // repeated presses tag the designs one after the other.
  void tagOrUntag() {
    fetchHighlighted();
    if (designs_->rows().empty()) return;  // no design: nothing to tag
    ToggleDesignTag();
    window_.select(control("?LIST"));
    designs_->LoadPage(frame::LoadMode::OnQueue);
    // The posted scroll moves the highlight to the next design once the reloaded page is shown.
    window_.post(Event::ScrollDown, control("?LIST"));
  }

  void write(bool newFile) {
    // With no design tagged, only a message shows; no file is opened or written.
    if (TAG::R_D->isEmpty()) {
      ui::message(DesignerTexts.MsgNoDesignSelected.clipped(),
                  DesignerTexts.MsgNoDesignSelectedCaption.clipped(), {}, ui::Button::Ok);
      return;
    }
    // The progress is reset first, so a second write does not start from the last one's figures.
    window_.setProperty("?LOC:PERCENT", Prop::Progress, 0);
    window_.setProperty("?LOC:COUNTER", Prop::Text, "");
    for (const char* use : {"?LOC:PERCENT", "?LOC:COUNTER", "?STRING3"})
      window_.setProperty(use, Prop::Hide, 0);
    ui::setCursor(ui::Cursor::Wait);
    {
      // Scoped so the progress, with its pauses, ends before the window is changed back.
      ShownExchangeProgress progress(window_);
      if (newFile)
        WriteDesignsToNewExchangeFile(progress);
      else
        AppendDesignsToExchangeFile(progress);
    }
    // Every tag is cleared and the designs shown again once the write has finished.
    window_.post(Event::Accepted, control("?UNTAGALL"));
    for (const char* use : {"?LOC:PERCENT", "?LOC:COUNTER", "?STRING3"})
      window_.setProperty(use, Prop::Hide, 1);
    ui::setCursor(ui::Cursor::Normal);
    window_.display();
  }

  frame::ProcedureRequest request_;  // taken first, handed back last
  TablesInUse tables_;
  ui::Window window_;
  frame::BrowseList* types_ = nullptr;
  frame::BrowseList* designs_ = nullptr;
  std::string savedDirectory_;  // the current directory before the file dialog, set back after it
};

}  // namespace

void ExportDesigns() {
  // The texts are loaded before the window is built, so setTexts() and the dialogs find them.
  frame::LoadDesignerTexts();
  ExportWindow().run();
}

}  // namespace setup
