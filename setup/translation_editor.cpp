// The translation-file editor's window: loading the file and its English texts, the list paged over
// the lines, editing a translated text in place, searching, saving, Save As, printing, and the
// question about unsaved changes when it closes. Layer: setup/; a window procedure over the
// window runtime.
#include "setup/translation_editor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/default_translation_file.h"
#include "frame/procedure_request.h"
#include "frame/translation_file.h"
#include "platform/base/fixed_string.h"
#include "platform/files/text_line_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/resize_support.h"
#include "platform/ui/window.h"
#include "resources/translation_editor_window.h"
#include "setup/list_paging.h"
#include "setup/translation_editor_file.h"
#include "setup/translation_lines.h"
#include "setup/translation_print.h"

namespace setup {

using ui::Event;
using ui::Key;
using ui::Prop;

namespace {

constexpr int kF10 = Key::F1 + 9;
constexpr int kTranslatedColumn = 4;  // the list's "Translated text" column

class TranslationEditor {
 public:
  TranslationEditor() : window_(resources::translationEditorWindow()) {}

  void run();

 private:
  void load();
  bool save();
  void saveAs();
  void print();

  void accepted(int field);
  void alertKey(int field, int keyCode);
  void listMoved(int event);
  void showList();
  void showName() { window_.setProperty("?LOC:INIFILE", Prop::Text, name_); }

  void beginEdit();
  void acceptEdit();
  void endEdit();

  void toggleSearch();
  void search();

  // Whether the window may close: with unsaved changes the user chooses (a failed save keeps it open).
  bool mayClose();

  ui::Window window_;
  int list_ = 0;  // control numbers, known once the window is open
  int editor_ = 0;
  int searchField_ = 0;
  std::optional<ui::ResizeSupport> resize_;
  files::TextLineFile file_{kTranslationLineWidth};  // the editor's own: the file and its reference
  std::string name_{frame::kTranslationFileName};    // the file shown, saved to and printed
  TranslationLines lines_;                           // in file order
  ListPaging paging_;
  TranslationSearch search_;
  bool loaded_ = false;   // a load succeeded: only then is anything saved
  bool changed_ = false;  // an edit was stored since the last save
  bool searching_ = false;
  std::optional<std::size_t> editing_;  // the line whose text is in the in-place editor
};

void TranslationEditor::run() {
  window_.open();
  list_ = window_.control("?LIST1");
  editor_ = window_.control("?EDITENTRY");
  searchField_ = window_.control("?LOC:SEARCHSTRING");
  resize_.emplace(window_);  // the window at its declared size is its least size
  // Until a load succeeds there is nothing to save: Save As could only write an empty list.
  window_.setProperty("?SAVEASBUTTON", Prop::Disable, 1);
  showName();
  load();
  while (window_.accept()) {
    switch (window_.event()) {
      case Event::OpenWindow:
        window_.select(list_);
        break;
      case Event::Sized:
      case Event::Maximize:
        acceptEdit();
        resize_->resized();
        showList();
        break;
      case Event::Accepted:
        accepted(window_.field());
        break;
      case Event::AlertKey:
        alertKey(window_.field(), window_.keyCode());
        break;
      case Event::NewSelection:
      case Event::ScrollUp:
      case Event::ScrollDown:
      case Event::PageUp:
      case Event::PageDown:
      case Event::ScrollTop:
      case Event::ScrollBottom:
      case Event::ScrollDrag:
        if (window_.field() == list_) listMoved(window_.event());
        break;
      case Event::CloseWindow:
      case Event::CloseDown:
        if (!mayClose()) window_.consume();
        break;
      default:
        break;
    }
  }
}

void TranslationEditor::load() {
  FileProblem problem;
  file_.setName(name_);
  if (!readTranslationLines(file_, lines_, problem)) {
    if (problem.whileReading)
      ui::message(problemMessage("Could not read the file:", name_, problem), "Error reading file",
                  ui::Icon::Stop);
    else
      ui::message(problemMessage("Could not open the file:", name_, problem), "Error opening file",
                  ui::Icon::Stop);
    paging_.reset(0);
    showList();
    return;
  }
  file_.setName(std::string(frame::kEnglishReferenceFileName));
  std::vector<std::pair<std::string, std::string>> english;
  if (readReferenceTexts(file_, english))
    addEnglishTexts(lines_, english);
  else
    ui::message(
        "No English.ini file found.  To view the English standard translation, you need to provide this file "
        "in "
        "the same directory as the setup program.",
        "English.ini not found");
  file_.setName(name_);
  paging_.reset(lines_.size());
  showList();
  loaded_ = true;
  for (const char* shown : {"?SAVEBUTTON", "?FINDBUTTON", "?PRINTBUTTON", "?FINDNEXTBUTTON"})
    window_.setProperty(shown, Prop::Hide, 0);
  window_.setProperty("?FINDNEXTBUTTON", Prop::Disable, 1);
  window_.setProperty("?SAVEASBUTTON", Prop::Disable, 0);
}

bool TranslationEditor::save() {
  if (!loaded_) return false;  // never an empty list over the file
  acceptEdit();
  ui::setCursor(ui::Cursor::Wait);
  FileProblem problem;
  file_.setName(name_);
  const bool saved = writeTranslationLines(file_, lines_, problem);
  ui::setCursor(ui::Cursor::Normal);
  if (!saved) {
    ui::message(problemMessage("Could not save the file:", name_, problem), "Error saving file",
                ui::Icon::Stop);
    return false;
  }
  changed_ = false;
  return true;
}

void TranslationEditor::saveAs() {
  if (!loaded_) return;
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::current_path(ignored);
  std::string path = name_;
  if (ui::fileDialog("Save translation file to new file", path, "Ini file|*.ini|All files|*.*",
                     ui::FileMode::Save)) {
    name_ = path;  // later saves write to the new name
    showName();
    save();
  }
  if (!folder.empty()) std::filesystem::current_path(folder, ignored);
}

void TranslationEditor::print() {
  if (!loaded_) return;
  acceptEdit();
  PrintTranslationFile(lines_, name_);
}

void TranslationEditor::accepted(int field) {
  if (field == window_.control("?LOC:INIFILE")) {
    name_ = store::clip(window_.property(field, Prop::Text).text());
  } else if (field == editor_) {
    acceptEdit();
  } else if (field == searchField_ || field == window_.control("?FINDNEXTBUTTON")) {
    search();
  } else if (field == window_.control("?FINDBUTTON")) {
    toggleSearch();
  } else if (field == window_.control("?PRINTBUTTON")) {
    print();
  } else if (field == window_.control("?SAVEBUTTON")) {
    save();
  } else if (field == window_.control("?SAVEASBUTTON")) {
    saveAs();
  } else if (field == window_.control("?CANCEL")) {
    if (mayClose()) window_.close();
  }
}

void TranslationEditor::alertKey(int field, int keyCode) {
  if (keyCode == (Key::Ctrl | 'F')) {
    if (loaded_) toggleSearch();
  } else if (keyCode == (Key::Ctrl | 'G')) {
    if (loaded_ && searching_) search();
  } else if (keyCode == (Key::Ctrl | 'P')) {
    print();
  } else if (field == list_ && (keyCode == Key::LeftDoubleClick || keyCode == Key::Enter)) {
    beginEdit();
  } else if (field == list_ && keyCode == kF10) {
    save();
  } else if (field == editor_ && keyCode == Key::Enter) {
    acceptEdit();
  } else if (field == editor_ && keyCode == Key::Esc) {
    endEdit();
  } else if (field == searchField_ && keyCode == Key::Enter) {
    search();  // the same text again goes on after the last line found
  }
}

void TranslationEditor::listMoved(int event) {
  // Where the user moved to is read first: storing the edit shows the list again, which puts the
  // list's selection and thumb back where they were.
  const long chosenRow = window_.property(list_, Prop::Selected).number();
  const long thumb = window_.property(list_, Prop::VScrollPos).number();
  // Moving away from a line being edited keeps what was typed there.
  acceptEdit();
  if (event == Event::NewSelection)
    paging_.chooseRow(chosenRow);
  else if (event == Event::ScrollDrag)
    paging_.dragTo(thumb);
  else
    paging_.scroll(event);
  showList();
}

void TranslationEditor::showList() {
  paging_.setPageSize(window_.property(list_, Prop::Items).number());
  std::vector<ui::ListRow> rows;
  rows.reserve(paging_.shownRows());
  for (std::size_t i = paging_.top(); i < paging_.top() + paging_.shownRows(); ++i) {
    const TranslationLine& line = lines_[i];
    rows.push_back({{std::to_string(line.LOC_QCOUNTER)},
                    {line.LOC_Q1, 0, line.LOC_Q1NFG, line.LOC_Q1NBG},
                    {line.LOC_Q2},
                    {line.LOC_Q3}});
  }
  window_.setRows(list_, std::move(rows));
  window_.setProperty(list_, Prop::Selected, paging_.shownHighlight());
  window_.setProperty(list_, Prop::VScroll, paging_.count() > paging_.shownRows() ? 1 : 0);
  window_.setProperty(list_, Prop::VScrollPos, paging_.thumb());
}

void TranslationEditor::beginEdit() {
  const std::optional<std::size_t> line = paging_.highlighted();
  if (editing_ || !line || !lines_[*line].isEditable()) return;
  const std::optional<ui::Window::Place> cell =
      window_.cellPlace(list_, paging_.shownHighlight(), kTranslatedColumn);
  if (!cell) return;
  window_.setProperty(editor_, Prop::Xpos, cell->x);
  window_.setProperty(editor_, Prop::Ypos, cell->y);
  window_.setProperty(editor_, Prop::Width, cell->width);
  window_.setProperty(editor_, Prop::Height, cell->height);
  window_.setProperty(editor_, Prop::Text, lines_[*line].LOC_Q3);
  window_.setProperty(editor_, Prop::Hide, 0);
  window_.select(editor_);
  editing_ = line;
}

void TranslationEditor::acceptEdit() {
  if (!editing_) return;
  // Accepting stores the text whether or not it changed, and marks the file changed.
  lines_[*editing_].LOC_Q3 = window_.property(editor_, Prop::Text).text();
  changed_ = true;
  endEdit();
  showList();
}

void TranslationEditor::endEdit() {
  if (!editing_) return;
  editing_.reset();
  window_.setProperty(editor_, Prop::Hide, 1);
  window_.select(list_);
}

void TranslationEditor::toggleSearch() {
  searching_ = !searching_;
  window_.setProperty("?LOC:SEARCHSTRING:PROMPT", Prop::Hide, searching_ ? 0 : 1);
  window_.setProperty(searchField_, Prop::Hide, searching_ ? 0 : 1);
  window_.setProperty("?FINDNEXTBUTTON", Prop::Disable, searching_ ? 0 : 1);
  if (searching_) window_.select(searchField_);
}

void TranslationEditor::search() {
  if (!loaded_ || !searching_) return;
  acceptEdit();
  if (const auto found = search_.find(lines_, window_.property(searchField_, Prop::Text).text())) {
    paging_.highlight(*found);
    showList();
  }
}

bool TranslationEditor::mayClose() {
  acceptEdit();
  if (!changed_) return true;
  switch (ui::message("Do you want to save your changes?", "Save changes", ui::Icon::Question,
                      ui::Button::Yes | ui::Button::No | ui::Button::Cancel)) {
    case ui::Button::Yes:
      return save();
    case ui::Button::No:
      return true;
    default:
      return false;
  }
}

}  // namespace

void EditTranslationFile() {
  frame::ProcedureRequest request;  // the response stays cancelled in every case
  TranslationEditor editor;
  editor.run();
}

}  // namespace setup
