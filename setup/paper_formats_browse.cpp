// The paper-format browse: one list by format name with a step thumb and a letter locator, its
// captions, column head, tab and buttons in the translation's words. Layer: setup/.
#include <string>
#include <utility>

#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/ui/window.h"
#include "resources/paper_formats_window.h"
#include "setup/paper_formats.h"

namespace setup {

namespace {

using frame::DesignerTexts;
using ui::Prop;

// The texts the structure carries in English, replaced at opening.
void translate(ui::Window& window) {
  const auto& t = DesignerTexts;
  // Control 0 gets the window's caption. The other controls are named by their use strings, so
  // each string below must match the window structure.
  window.setProperty(0, Prop::Text, t.PaperFormatWindowCaption.str());
  // Only the column head between the tildes comes from the translation. The rest of the format
  // string is kept as written, so the single column's layout does not change.
  window.setProperty("?BROWSE:1", Prop::Format, "80L(1)|~" + t.PaperFormatBrowseHeaderText.str() + "~@s40@");
  window.setProperty("?TAB:2", Prop::Text, t.PaperFormatOrderText.str());
  const struct {
    const char* use;
    std::string text;
    std::string tip;
  } buttons[] = {
      {"?INSERT:2", t.TextButtonNew.str(), t.TipButtonNew.str()},
      {"?CHANGE:2", t.TextButtonChange.str(), t.TipButtonChange.str()},
      {"?DELETE:2", t.TextButtonDelete.str(), t.TipButtonDelete.str()},
      {"?SELECT", t.TextButtonSelect.str(), t.TipButtonSelect.str()},
      {"?CLOSE", t.TextButtonClose.str(), t.TipButtonClose.str()},
      {"?HELP", t.TextButtonHelp.str(), t.TipButtonHelp.str()},
  };
  // Each button takes its text and its tip from the same row, so a button added to the table above
  // gets both.
  for (const auto& button : buttons) {
    window.setProperty(button.use, Prop::Text, button.text);
    window.setProperty(button.use, Prop::Tip, button.tip);
  }
}

// Builds the window's only list: one field, one column and one step order on the format key, which
// gives the thumb and the locator.
frame::BrowseSetup formatList() {
  frame::BrowseSetup setup;
  setup.prefix = "BRW1";
  setup.table = &R_Pformats.get();
  setup.label = "R_Pformats";
  setup.fields = {{&R_Pformats.get(), "FORMATNAME"}};
  setup.columns = {{0, {}}};
  setup.orders = {frame::StepOrderByName(R_P_FORMATKEY, "FORMATNAME")};
  // The browse calls this form for New, Change and Delete.
  setup.updateForm = UpdatePaperFormat;
  setup.menu = frame::BrowseMenu::WithSelect;
  return setup;
}

}  // namespace

void BrowsePaperFormats() {
  // Loads the texts before translate() reads DesignerTexts; without it the captions would come
  // from texts not yet loaded.
  frame::LoadDesignerTexts();
  frame::ProcedureRequest request;
  TablesInUse tables{R_Pformats};
  ui::Window window(resources::paperFormatsWindow());
  window.open();
  // Runs after open(), so the new texts replace the English ones the structure carries.
  translate(window);
  frame::BrowseWindow browse(window, request, /*resizable=*/true);
  // These controls are tied to the list, so they act on the highlighted format.
  browse.addList(formatList(), {"?BROWSE:1", "?SELECT", "?INSERT:2", "?CHANGE:2", "?DELETE:2"});
  browse.setSheet("?CURRENTTAB");
  browse.setCloseButton("?CLOSE");
  // Each event the window accepts goes to the browse, until accept() ends the loop when the window
  // closes.
  while (window.accept())
    browse.takeEvent();
}

}  // namespace setup
