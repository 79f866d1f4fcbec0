// The designer window's menus, toolbar and context menus: the texts, what is enabled with and
// without a design and after each command, the commands of the Report, Bands and Controls menus,
// and the tool window. Layer: designer/; the window through platform/ui.
#include <string>
#include <vector>

#include "designer/designer_events.h"
#include "designer/designer_globals.h"
#include "designer/designer_window_calls.h"
#include "frame/designer_texts.h"
#include "frame/help_pages.h"
#include "internal/designer_window.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "resources/designer_window.h"

namespace designer {

using frame::DesignerTexts;
using ui::Event;
using ui::Prop;

namespace {

// The menu item each toolbar button stands for; the tool-window and help buttons act themselves.
struct ButtonItem {
  int button;
  int item;
};
// The table is read both ways: itemOfButton turns a pressed button into its menu item, so
// takeAccepted reposts the press as that item's Accepted event, and withButton finds the buttons
// to enable along with an item. ToolboxButton and HelpButton are not listed, so takeAccepted
// handles them as controls of their own.
constexpr ButtonItem kButtonItems[] = {
    {Item::SaveButton, Item::Save},
    {Item::OpenButton, Item::Open},
    {Item::NewButton, Item::New},
    {Item::ExitButton, Item::Exit},
    {Item::AlignLeftButton, Item::AlignLeft},
    {Item::AlignRightButton, Item::AlignRight},
    {Item::AlignTopButton, Item::AlignTop},
    {Item::AlignBottomButton, Item::AlignBottom},
    {Item::SameSizeButton, Item::SameSize},
    {Item::SameHeightButton, Item::SameHeight},
    {Item::SameWidthButton, Item::SameWidth},
    {Item::SaveAsButton, Item::SaveAs},
    {Item::FormViewButton, Item::FormView},
    {Item::BandViewButton, Item::BandView},
    {Item::BandDeleteButton, Item::DeleteBand},
    {Item::BandNewButton, Item::InsertBand},
    {Item::ControlPropertiesButton, Item::ControlProperties},
    {Item::ReportPropertiesButton, Item::ReportProperties},
    {Item::BandPropertiesButton, Item::BandProperties},
    {Item::ControlDeleteButton, Item::DeleteControl},
    {Item::ControlNewButton, Item::InsertControl},
};

// This is a linear search of kButtonItems. It returns 0 for any control not listed, such as a menu
// item or ToolboxButton, and callers read 0 as "act on the control itself".
int itemOfButton(int button) {
  for (const ButtonItem& b : kButtonItems)
    if (b.button == button) return b.item;
  return 0;
}

// The item and its toolbar button, which are enabled together.
std::vector<int> withButton(int menuItem) {
  // The item always comes first, followed by each button that stands for it. For example,
  // withButton(Item::Save) gives {Save, SaveButton}, and withButton(Item::ScaleInch) gives just
  // {ScaleInch}, since no button stands for it.
  std::vector<int> controls{menuItem};
  for (const ButtonItem& b : kButtonItems)
    if (b.item == menuItem) controls.push_back(b.button);
  return controls;
}

// These are the seven commands that act on the tagged controls against the selected one.
// updateMenus enables them only while at least one control is tagged, and resetWindow disables
// them together.
constexpr int kAlignItems[] = {Item::AlignTop, Item::AlignBottom, Item::AlignLeft, Item::AlignRight,
                               Item::SameSize, Item::SameHeight,  Item::SameWidth};

}  // namespace

// The menu texts and toolbar tips come from DesignerTexts, clipped, and are written once per call.
// Control 0 stands for the window itself here, as it does in showTitle.
void DesignerWindow::setTexts() {
  const struct {
    int control;
    std::string_view text;
  } texts[] = {
      {Item::Files, DesignerTexts.DesignerMenuFiles.clipped()},
      {Item::New, DesignerTexts.DesignerItemNewLayout.clipped()},
      {Item::Open, DesignerTexts.DesignerItemOpenLayout.clipped()},
      {Item::SaveAs, DesignerTexts.DesignerItemSaveLayoutAs.clipped()},
      {Item::Save, DesignerTexts.DesignerItemSaveLayout.clipped()},
      {Item::Delete, DesignerTexts.DesignerItemDeleteLayout.clipped()},
      {Item::ImportLayout, DesignerTexts.DesignerItemImportLayout.clipped()},
      {Item::ExportLayout, DesignerTexts.DesignerItemExportLayout.clipped()},
      {Item::Exit, DesignerTexts.DesignerItemExitDesigner.clipped()},
      {Item::Report, DesignerTexts.DesignerMenuReport.clipped()},
      {Item::ReportProperties, DesignerTexts.DesignerItemReportProp.clipped()},
      {Item::ScaleInch, DesignerTexts.DesignerItemScaleInch.clipped()},
      {Item::ScaleMillimetre, DesignerTexts.DesignerItemScaleMM.clipped()},
      {Item::BandView, DesignerTexts.DesignerItemBandView.clipped()},
      {Item::FormView, DesignerTexts.DesignerItemFormView.clipped()},
      {Item::PaperFormats, DesignerTexts.DesignerItemPaperFormats.clipped()},
      {Item::Bands, DesignerTexts.DesignerMenuBands.clipped()},
      {Item::BandProperties, DesignerTexts.DesignerItemBandProp.clipped()},
      {Item::InsertBand, DesignerTexts.DesignerItemInsBand.clipped()},
      {Item::DeleteBand, DesignerTexts.DesignerItemDelBand.clipped()},
      {Item::Controls, DesignerTexts.DesignerMenuControls.clipped()},
      {Item::ControlProperties, DesignerTexts.DesignerItemControlProp.clipped()},
      {Item::InsertControl, DesignerTexts.DesignerItemInsControl.clipped()},
      {Item::DeleteControl, DesignerTexts.DesignerItemDelControl.clipped()},
      {Item::AlignTop, DesignerTexts.DesignerItemAlignTop.clipped()},
      {Item::AlignBottom, DesignerTexts.DesignerItemAlignBottom.clipped()},
      {Item::AlignLeft, DesignerTexts.DesignerItemAlignLeft.clipped()},
      {Item::AlignRight, DesignerTexts.DesignerItemAlignRight.clipped()},
      {Item::SameSize, DesignerTexts.DesignerItemSameSize.clipped()},
      {Item::SameHeight, DesignerTexts.DesignerItemSameHeight.clipped()},
      {Item::SameWidth, DesignerTexts.DesignerItemSameWidth.clipped()},
      {Item::Help, DesignerTexts.DesignerMenuHelp.clipped()},
      {Item::HelpContents, DesignerTexts.DesignerItemContents.clipped()},
      {Item::HelpSearch, DesignerTexts.DesignerItemSearchHelp.clipped()},
      {Item::HelpUse, DesignerTexts.DesignerItemUseHelp.clipped()},
      {Item::StepPrompt, DesignerTexts.ToolbartextsStep.clipped()},
  };
  for (const auto& t : texts)
    window_.setProperty(t.control, Prop::Text, t.text);
  const struct {
    int control;
    std::string_view tip;
  } tips[] = {
      {Item::SaveButton, DesignerTexts.TipSave.clipped()},
      {Item::OpenButton, DesignerTexts.TipOpenLayout.clipped()},
      {Item::NewButton, DesignerTexts.TipNewLayout.clipped()},
      {Item::ExitButton, DesignerTexts.TipExitDesigner.clipped()},
      {Item::AlignLeftButton, DesignerTexts.TipAlignLeft.clipped()},
      {Item::AlignRightButton, DesignerTexts.TipAlignRight.clipped()},
      {Item::AlignTopButton, DesignerTexts.TipAlignTop.clipped()},
      {Item::AlignBottomButton, DesignerTexts.TipAlignBottom.clipped()},
      {Item::SameSizeButton, DesignerTexts.TipSameSize.clipped()},
      {Item::SameHeightButton, DesignerTexts.TipSameHeight.clipped()},
      {Item::SameWidthButton, DesignerTexts.TipSameWidth.clipped()},
      {Item::ToolboxButton, DesignerTexts.TipButtonPropertiesToolbox.clipped()},
      {Item::HelpButton, DesignerTexts.TipButtonHelp.clipped()},
      {Item::SaveAsButton, DesignerTexts.TipButtonSaveAs.clipped()},
      {Item::FormViewButton, DesignerTexts.TipFormView.clipped()},
      {Item::BandViewButton, DesignerTexts.TipBandView.clipped()},
      {Item::BandDeleteButton, DesignerTexts.TipBandDelete.clipped()},
      {Item::BandNewButton, DesignerTexts.TipBandNew.clipped()},
      {Item::ControlPropertiesButton, DesignerTexts.TipControlProp.clipped()},
      {Item::ReportPropertiesButton, DesignerTexts.TipReportProp.clipped()},
      {Item::BandPropertiesButton, DesignerTexts.TipBandProp.clipped()},
      {Item::ControlDeleteButton, DesignerTexts.TipControlDelete.clipped()},
      {Item::ControlNewButton, DesignerTexts.TipControlNew.clipped()},
  };
  for (const auto& t : tips)
    window_.setProperty(t.control, Prop::Tip, t.tip);
  window_.setProperty(0, Prop::Hlp, DesignerTexts.HelpReportDesigner.clipped());
}

// Whether the program offers what a control would start: the windows and dialogs of other parts
// leave their items disabled until they are there.
bool DesignerWindow::isOffered(int control) const {
  // A button is judged as the menu item it stands for, so the menu item and its button always
  // agree. For example, ControlDeleteButton is checked as DeleteControl and falls to the default.
  // ToolboxButton maps to 0 and is checked as itself.
  const int menuItem = itemOfButton(control) ? itemOfButton(control) : control;
  switch (menuItem) {
    case Item::ImportLayout:
      return static_cast<bool>(DesignerCalls.ImportDesigns);
    case Item::ExportLayout:
      return static_cast<bool>(DesignerCalls.ExportDesigns);
    case Item::PaperFormats:
      return static_cast<bool>(DesignerCalls.BrowsePaperFormats);
    // Once a designer object exists, its own dialogs entry decides; before that, the process-wide
    // DesignerCalls entry does.
    case Item::ReportProperties:
      return static_cast<bool>(designer_ ? designer_->dialogs.reportProperties
                                         : DesignerCalls.dialogs.reportProperties);
    case Item::BandProperties:
      return static_cast<bool>(designer_ ? designer_->dialogs.bandProperties
                                         : DesignerCalls.dialogs.bandProperties);
    case Item::ControlProperties:
      // Control properties depend on the flag alone, not on a callable.
      return DesignerCalls.controlPropertiesDialog;
    case Item::InsertBand:
      return static_cast<bool>(designer_ ? designer_->dialogs.selectNewBand
                                         : DesignerCalls.dialogs.selectNewBand);
    case Item::InsertControl:
      return static_cast<bool>(designer_ ? designer_->dialogs.addBandControl
                                         : DesignerCalls.dialogs.addBandControl);
    case Item::ToolboxButton:
      return static_cast<bool>(DesignerCalls.ControlsAndFieldsWindow);
    // Every other command is always offered, for example New, Open, Save, the views and the align
    // family.
    default:
      return true;
  }
}

// A control ends up disabled when the caller asks for that or when the program does not offer it.
// For example, enable(ImportLayout, true) with ImportDesigns empty writes Disable 1. The property
// is written only when it differs from what the window holds.
void DesignerWindow::enable(int control, bool enabled) {
  const int disable = enabled && isOffered(control) ? 0 : 1;
  if (window_.property(control, Prop::Disable).number() != disable)
    window_.setProperty(control, Prop::Disable, disable);
}

// The old design is disposed of before InitDesign, which expects no design to be open. Save,
// Delete and the Save button follow whether the design is stored (designNumber_ non-zero). Import
// and export are enabled only while it is not stored.
void DesignerWindow::setUpDesign() {
  for (int menu : {Item::Report, Item::Bands, Item::Controls, Item::StepSize})
    enable(menu, true);
  if (designOpen_) designer_->DisposeDesign();
  designer_->InitDesign(canvas_, reportType_);
  designOpen_ = true;
  enable(Item::SaveAs, true);
  enable(Item::SaveAsButton, true);
  const bool stored = designNumber_ != 0;
  for (int control : {Item::Save, Item::Delete, Item::SaveButton})
    enable(control, stored);
  enable(Item::ImportLayout, !stored);
  enable(Item::ExportLayout, !stored);
}

// These buttons do not depend on the selection. They are enabled after New and Open, and
// updateMenus does not touch most of them.
void DesignerWindow::enableDesignButtons() {
  for (int control : {Item::ReportPropertiesButton, Item::BandViewButton, Item::FormViewButton,
                      Item::BandNewButton, Item::ControlNewButton, Item::StepSize})
    enable(control, true);
}

// Without an open design nothing changes. The step box shows the designer's STEPSIZE, and its spin
// step is 1 in millimetres or 40 in thousandths of an inch, the same as the keyboard step. Only
// the unit the design is not in can be chosen: ScaleInch is enabled only while in millimetres.
void DesignerWindow::updateMenus() {
  if (!designOpen_) return;
  const std::int32_t step = designer_->GetStepSize();
  if (window_.property(Item::StepSize, Prop::Text).number() != step)
    window_.setProperty(Item::StepSize, Prop::Text, static_cast<long>(step));
  const bool millimetres = designer_->GetMeasureUnit() == 'M';
  if (window_.property(Item::StepSize, Prop::Step).number() != (millimetres ? 1 : 40))
    window_.setProperty(Item::StepSize, Prop::Step, millimetres ? 1 : 40);
  enable(Item::ScaleInch, millimetres);
  enable(Item::ScaleMillimetre, !millimetres);
  const bool bandView = designer_->GetCurrentView() == 'B';
  // Only the other view can be chosen. In band view the BandView item and button are disabled and
  // the FormView pair is enabled.
  for (int control : withButton(Item::BandView))
    enable(control, !bandView);
  for (int control : withButton(Item::FormView))
    enable(control, bandView);
  // The band and control commands follow SELECTEDCTRL, so a selected control disables the band
  // pair and a selected band disables the control pair.
  for (int menuItem : {Item::BandProperties, Item::DeleteBand})
    for (int control : withButton(menuItem))
      enable(control, designer_->IsBandSelected() != 0);
  for (int menuItem : {Item::ControlProperties, Item::DeleteControl})
    for (int control : withButton(menuItem))
      enable(control, designer_->IsControlSelected() != 0);
  for (int menuItem : kAlignItems)
    for (int control : withButton(menuItem))
      enable(control, designer_->CountTaggedControls() >= 1);
  // InsertBand is enabled only when the current view has an absent band; for example, in page-form
  // view this happens only when the page form is absent.
  for (int control : withButton(Item::InsertBand))
    enable(control, designer_->CanInsertBand() != 0);
  // These three depend only on isOffered once a design is open.
  enable(Item::InsertControl, true);
  enable(Item::ReportProperties, true);
  enable(Item::PaperFormats, true);
}

// This returns the window to its state without a design, used after Delete, a failed open, or a
// cancelled pick while no design was open. The loop at the button range disables every control
// numbered from SaveAsButton to ControlNewButton.
void DesignerWindow::resetWindow() {
  for (int control : {Item::SaveAs, Item::Save, Item::Delete, Item::Report, Item::Bands, Item::Controls,
                      Item::SaveButton, Item::StepSize})
    enable(control, false);
  for (int menuItem : kAlignItems)
    for (int control : withButton(menuItem))
      enable(control, false);
  for (int button = Item::SaveAsButton; button <= Item::ControlNewButton; ++button)
    enable(button, false);
  // What the program does not offer stays disabled once the menus are enabled again.
  for (int control : {Item::ImportLayout, Item::ExportLayout, Item::ToolboxButton, Item::ReportProperties,
                      Item::PaperFormats, Item::InsertControl})
    enable(control, true);
  // The window's own unit again, and its size without a design.
  window_.setProperty(0, Prop::Thous, 0);
  window_.setProperty(0, Prop::MM, 0);
  // The size comes from the window's resource, because a design had resized the window to its
  // paper.
  window_.setProperty(0, Prop::Width, resources::designerWindow().width);
  window_.setProperty(0, Prop::Height, resources::designerWindow().height);
  showTitle();
}

// With no tool-window thread yet, the controls-and-fields window is started on a thread of its
// own, provided the program offers it. Otherwise the running window gets the event, for example
// ReportTypeChanged after New.
void DesignerWindow::showToolWindow(int eventWhenRunning) {
  if (Glo_ToolboxThread == 0) {
    if (DesignerCalls.ControlsAndFieldsWindow) ui::start(DesignerCalls.ControlsAndFieldsWindow, 25000);
  } else {
    postToToolWindow(eventWhenRunning);
  }
}

// When no tool-window thread is recorded, nothing is posted.
void DesignerWindow::postToToolWindow(int event) const {
  if (Glo_ToolboxThread != 0) ui::post(event, 0, Glo_ToolboxThread);
}

// A toolbar button is reposted as its menu item's Accepted event, so each command runs from a
// single place on the next event. The File, Help and step commands run here, and everything from
// ReportProperties to SameWidth goes to runCommand.
void DesignerWindow::takeAccepted(int control) {
  if (const int menuItem = itemOfButton(control)) {
    window_.post(Event::Accepted, menuItem);
    return;
  }
  switch (control) {
    case Item::New:
      newDesign();
      return;
    case Item::Open:
      openDesign();
      return;
    case Item::SaveAs:
      saveDesignAs();
      return;
    case Item::Save:
      saveDesign();
      return;
    case Item::Delete:
      deleteDesign();
      return;
    case Item::ImportLayout:
      exchangeDesigns(DesignerCalls.ImportDesigns);
      return;
    case Item::ExportLayout:
      exchangeDesigns(DesignerCalls.ExportDesigns);
      return;
    case Item::Exit:
      window_.post(Event::CloseWindow);
      return;
    case Item::PaperFormats:
      if (DesignerCalls.BrowsePaperFormats) ui::start(DesignerCalls.BrowsePaperFormats, 25000);
      window_.display();
      return;
    case Item::ToolboxButton:
      // Without a design the tool window keeps the report type it had.
      Glo_ToolboxReportType = designOpen_ ? reportType_ : Glo_ToolboxReportType;
      showToolWindow(DesignerEvent::ShowToolbox);
      return;
    case Item::HelpContents:  // the Help menu: the help document's pages
      frame::ShowHelp(frame::HelpTopic::Contents);
      return;
    case Item::HelpSearch:
      frame::ShowHelp(frame::HelpTopic::Index);
      return;
    case Item::HelpUse:
      frame::ShowHelp(frame::HelpTopic::UsingHelp);
      return;
    // The step is read back from the entry's text as a number. Without a design the entry's value
    // is ignored.
    case Item::StepSize:
      if (designOpen_)
        designer_->SetStepSize(
            static_cast<std::int32_t>(window_.property(Item::StepSize, Prop::Text).number()));
      return;
    default:
      break;
  }
  // The design commands run only on an open design. updateMenus follows because a command can
  // change the selection, the unit, the view or the tags that decide what is enabled.
  if (control >= Item::ReportProperties && control <= Item::SameWidth && designOpen_) {
    runCommand(control);
    updateMenus();
  }
}

// The Report, Bands and Controls menus' commands on the design.
void DesignerWindow::runCommand(int control) {
  // A command the program does not offer does nothing here, whether it came from the menu, a
  // button or the context menu.
  if (!isOffered(control)) return;
  DesignerClass& d = *designer_;
  switch (control) {
    case Item::ReportProperties:
      d.EditReportSettings();
      break;
    case Item::ScaleInch:
      d.SetMeasureUnit('1');
      break;
    case Item::ScaleMillimetre:
      d.SetMeasureUnit('M');
      break;
    case Item::BandView:
      d.SetCurrentView('B');
      break;
    case Item::FormView:
      d.SetCurrentView('F');
      break;
    case Item::BandProperties:
      d.EditSelectedBand();
      break;
    case Item::InsertBand:
      d.InsertBand();
      break;
    case Item::DeleteBand:
      d.RemoveSelectedBand();
      break;
    case Item::ControlProperties:
      d.EditSelectedControl();
      break;
    case Item::InsertControl:
      d.StartInsertMode();
      break;
    case Item::DeleteControl:
      d.DeleteSelectedControls();
      break;
    case Item::AlignTop:
      d.AlignTopEdges();
      break;
    case Item::AlignBottom:
      d.AlignBottomEdges();
      break;
    case Item::AlignLeft:
      d.AlignLeftEdges();
      break;
    case Item::AlignRight:
      d.AlignRightEdges();
      break;
    case Item::SameSize:
      d.MakeSameSize();
      break;
    case Item::SameHeight:
      d.MakeSameHeight();
      break;
    case Item::SameWidth:
      d.MakeSameWidth();
      break;
    default:
      break;
  }
}

// The context menu of the selection: a control's, a band's, or the report's.
void DesignerWindow::showContextMenu() {
  // This is one context-menu line. An empty text is a separator, which carries no command.
  struct Entry {
    std::string_view text;  // empty: a separator
    int command;
    bool enabled;
  };
  DesignerClass& d = *designer_;
  // The align and same-size entries are enabled only when at least one control is tagged, matching
  // updateMenus.
  const bool tagged = d.CountTaggedControls() >= 1;
  std::vector<Entry> entries;
  if (d.IsControlSelected()) {
    entries = {{DesignerTexts.DesignerItemControlProp.clipped(), Item::ControlProperties, true},
               {DesignerTexts.DesignerItemInsControl.clipped(), Item::InsertControl, true},
               {DesignerTexts.DesignerItemDelControl.clipped(), Item::DeleteControl, true},
               {{}, 0, false},
               {DesignerTexts.DesignerItemAlignTop.clipped(), Item::AlignTop, tagged},
               {DesignerTexts.DesignerItemAlignBottom.clipped(), Item::AlignBottom, tagged},
               {DesignerTexts.DesignerItemAlignLeft.clipped(), Item::AlignLeft, tagged},
               {DesignerTexts.DesignerItemAlignRight.clipped(), Item::AlignRight, tagged},
               {{}, 0, false},
               {DesignerTexts.DesignerItemSameSize.clipped(), Item::SameSize, tagged},
               {DesignerTexts.DesignerItemSameHeight.clipped(), Item::SameHeight, tagged},
               {DesignerTexts.DesignerItemSameWidth.clipped(), Item::SameWidth, tagged}};
  } else if (d.IsBandSelected()) {
    entries = {{DesignerTexts.DesignerItemBandProp.clipped(), Item::BandProperties, true},
               {DesignerTexts.DesignerItemInsBand.clipped(), Item::InsertBand, true},
               {DesignerTexts.DesignerItemDelBand.clipped(), Item::DeleteBand, true},
               {{}, 0, false},
               {DesignerTexts.DesignerItemInsControl.clipped(), Item::InsertControl, true}};
  } else {
    // As in updateMenus, the entries for the current unit and the current view are disabled.
    const bool millimetres = d.GetMeasureUnit() == 'M';
    const bool bandView = d.GetCurrentView() == 'B';
    entries = {{DesignerTexts.DesignerItemReportProp.clipped(), Item::ReportProperties, true},
               {{}, 0, false},
               {DesignerTexts.DesignerItemScaleInch.clipped(), Item::ScaleInch, millimetres},
               {DesignerTexts.DesignerItemScaleMM.clipped(), Item::ScaleMillimetre, !millimetres},
               {{}, 0, false},
               {DesignerTexts.DesignerItemBandView.clipped(), Item::BandView, !bandView},
               {DesignerTexts.DesignerItemFormView.clipped(), Item::FormView, bandView},
               {{}, 0, false},
               {DesignerTexts.DesignerItemInsBand.clipped(), Item::InsertBand, true}};
  }
  // The popup text joins the entries with '|', gives a separator as '-', and puts '~' before a
  // disabled entry. Separators add nothing to commands, so answer 4 in the control menu picks
  // commands[3], which is AlignTop.
  std::string items;
  std::vector<int> commands;  // by the number popup() answers
  for (const Entry& e : entries) {
    if (!items.empty()) items += '|';
    if (e.text.empty()) {
      items += '-';
      continue;
    }
    // A disabled entry still adds its command, so the numbering stays aligned with the lines
    // shown.
    if (!e.enabled || !isOffered(e.command)) items += '~';
    items += e.text;
    commands.push_back(e.command);
  }
  const int chosen = ui::popup(items);
  // An answer of 0 or one beyond the command list, as when the menu is dismissed, does nothing.
  if (chosen < 1 || chosen > static_cast<int>(commands.size())) return;
  // The chosen command goes through runCommand, which checks isOffered again, and the menus are
  // then brought in line with the new state.
  runCommand(commands[static_cast<std::size_t>(chosen - 1)]);
  updateMenus();
}

}  // namespace designer
