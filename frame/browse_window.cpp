// Browse windows: each list's host over its window's controls, and the pattern's window events.
// Layer: frame; platform/ui's Window, message and cursor calls only.
#include "frame/browse_window.h"

#include "frame/rejected_entry.h"
#include "platform/ui/message.h"

namespace frame {

// One list and the controls it drives.
class BrowseWindow::ListBinding : public BrowseListHost {
 public:
  // Resolves each use label to its control number through the window. The members are declared in
  // the order owner_, window_, list_, buttons_, so window_ is set before list_ and buttons_ read
  // it. The buttons are kept in BrowseButton order (New, Change, Delete, Select), so an enum value
  // cast to int indexes them.
  ListBinding(BrowseWindow& owner, const BrowseControls& controls)
      : owner_(owner),
        window_(owner.window_),
        list_(window_.control(controls.list)),
        buttons_{window_.control(controls.insert), window_.control(controls.change),
                 window_.control(controls.remove), window_.control(controls.select)} {}

  // Set by addList only after the binding exists, because BrowseList takes this binding as its
  // host. showPage dereferences it, so no page may be shown before then.
  std::unique_ptr<BrowseList> browse;

  int listControl() const { return list_; }
  // The button of a control number, when it is one of this list's.
  bool buttonOf(int control, BrowseButton& button) const {
    // The control != 0 test means a missing button, stored as 0, never matches an event with no
    // control. The index found is cast straight to BrowseButton.
    for (int i = 0; i < 4; ++i)
      if (control != 0 && buttons_[i] == control) {
        button = static_cast<BrowseButton>(i);
        return true;
      }
    return false;
  }
  int button(BrowseButton which) const { return buttons_[static_cast<int>(which)]; }

  int itemCount() const override {
    return static_cast<int>(window_.property(list_, ui::Prop::Items).number());
  }
  int choice() const override {
    return static_cast<int>(window_.property(list_, ui::Prop::Selected).number());
  }
  // Builds one ui::ListRow per page row, with each column's text and icon taken from the list's
  // cell and icon. It then sets Selected to the highlighted row, where 0 leaves no row
  // highlighted.
  void showPage(const std::deque<BrowseRow>& rows, int highlighted) override {
    std::vector<ui::ListRow> shown;
    shown.reserve(rows.size());
    const int columns = static_cast<int>(browse->setup().columns.size());
    for (const BrowseRow& row : rows) {
      ui::ListRow cells(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        cells[static_cast<std::size_t>(c)].text = browse->cell(row, c).toText();
        cells[static_cast<std::size_t>(c)].icon = browse->icon(row, c);
      }
      shown.push_back(std::move(cells));
    }
    window_.setRows(list_, std::move(shown));
    window_.setProperty(list_, ui::Prop::Selected, highlighted);
  }
  void setScrollBar(bool shown) override { window_.setProperty(list_, ui::Prop::VScroll, shown ? 1 : 0); }
  void setThumb(int position) override { window_.setProperty(list_, ui::Prop::VScrollPos, position); }
  void postToList(int event) override { window_.post(event, list_); }
  // A button the window lacks has control 0, and then nothing is posted.
  void pressButton(BrowseButton which) override {
    if (const int control = button(which)) window_.post(ui::Event::Accepted, control);
  }
  // Disable is the inverse of enabled: enabling the buttons writes Disable 0 to each button the
  // window has.
  void enableChangeAndDelete(bool enabled) override {
    for (BrowseButton which : {BrowseButton::Change, BrowseButton::Delete})
      if (const int control = button(which)) window_.setProperty(control, ui::Prop::Disable, enabled ? 0 : 1);
  }
  void focusList() override { window_.select(list_); }
  void closeWindow() override { window_.post(ui::Event::CloseWindow); }
  void redisplay() override { window_.display(); }
  bool isAcceptingAll() const override { return window_.property(0, ui::Prop::AcceptAll).number() != 0; }
  // Goes through the owning window, so every list of the window is refreshed, not only this one.
  void refreshBrowse() override { owner_.refresh(); }
  void setWaitCursor(bool waiting) override {
    ui::setCursor(waiting ? ui::Cursor::Wait : ui::Cursor::Normal);
  }
  int popup(const std::string& items) override { return ui::popup(items); }

 private:
  BrowseWindow& owner_;
  ui::Window& window_;
  int list_;
  int buttons_[4];  // New, Change, Delete, Select; 0 where the window has none
};

BrowseWindow::BrowseWindow(ui::Window& window, ProcedureRequest& request, bool resizable)
    : window_(window), request_(request) {
  // Resize support starts only for a resizable window; Sized events check resize_ before calling
  // it.
  if (resizable) resize_.emplace(window_);
}

BrowseWindow::~BrowseWindow() = default;

BrowseList& BrowseWindow::addList(BrowseSetup setup, const BrowseControls& controls) {
  auto binding = std::make_unique<ListBinding>(*this, controls);
  // Copied out because setup is moved into the BrowseList on the next line.
  const bool updateKeys = setup.updateKeys;
  binding->browse = std::make_unique<BrowseList>(std::move(setup), request_, *binding);
  // The Select button shows, is enabled and becomes the default only when the request received is
  // SelectRecord; otherwise it is hidden and disabled.
  if (const int select = binding->button(BrowseButton::Select)) {
    const bool selecting = request_.received() == SelectRecord;
    window_.setProperty(select, ui::Prop::Hide, selecting ? 0 : 1);
    window_.setProperty(select, ui::Prop::Disable, selecting ? 0 : 1);
    if (selecting) window_.setProperty(select, ui::Prop::Default, 1);
  }
  const int list = binding->listControl();
  // Double click is alerted on every list; Insert, Delete and Ctrl+Enter are alerted only when
  // updateKeys is set.
  window_.alert(list, ui::Key::LeftDoubleClick);
  if (updateKeys)
    for (int key : {int(ui::Key::Insert), int(ui::Key::Delete), ui::Key::Ctrl | ui::Key::Enter})
      window_.alert(list, key);
  // Each binding is held by unique_ptr, so its address stays fixed as lists_ grows; the BrowseList
  // keeps a reference to it as host.
  lists_.push_back(std::move(binding));
  return *lists_.back()->browse;
}

void BrowseWindow::setSheet(const std::string& use) {
  sheet_ = window_.control(use);
}

int BrowseWindow::chosenTab() const {
  // Without a sheet, tab 1 is answered.
  return sheet_ ? static_cast<int>(window_.property(sheet_, ui::Prop::Selected).number()) : 1;
}

void BrowseWindow::setCloseButton(const std::string& use) {
  close_ = window_.control(use);
}

void BrowseWindow::refresh() {
  // Raw pointers only; lists_ keeps ownership for the call.
  std::vector<BrowseList*> lists;
  for (auto& l : lists_)
    lists.push_back(l->browse.get());
  RefreshBrowse(request_, lists);
}

// Tried in this order: list events on a list's own control, then Accepted on a list's button, then
// the window events, then the sheet's tab events, then Close. The first match returns true.
bool BrowseWindow::takeEvent() {
  const int event = window_.event();
  const int field = window_.field();
  for (auto& l : lists_) {
    BrowseList& list = *l->browse;
    // field 0 is an event with no control, so it never matches a list.
    if (field != 0 && field == l->listControl()) {
      switch (event) {
        case ui::Event::NewSelection:
          list.takeNewSelection(window_.keyCode());
          return true;
        case ui::Event::ScrollUp:
        case ui::Event::ScrollDown:
        case ui::Event::PageUp:
        case ui::Event::PageDown:
        case ui::Event::ScrollTop:
        case ui::Event::ScrollBottom:
          list.takeScroll(event);
          return true;
        case ui::Event::ScrollDrag:
          list.takeScroll(event, static_cast<int>(window_.property(field, ui::Prop::VScrollPos).number()));
          return true;
        case ui::Event::AlertKey:
          // A typed character is the letter locator's; the alerted keys press the buttons.
          if (const char typed = window_.keyChar(); static_cast<unsigned char>(typed) >= ' ')
            list.takeCharacter(typed);
          else
            list.takeAlertKey(window_.keyCode());
          return true;
        default:
          break;
      }
    }
    BrowseButton button;
    // Checked for every list whether or not the event was on that list's control, so a button
    // press reaches the list the button belongs to.
    if (event == ui::Event::Accepted && l->buttonOf(field, button)) {
      list.takeButton(button);
      return true;
    }
  }
  switch (event) {
    case ui::Event::OpenWindow:
      refresh();
      if (!lists_.empty()) window_.select(lists_.front()->listControl());
      return true;
    case ui::Event::Sized:
      if (resize_) resize_->resized();
      // A new size also needs what gaining the focus does: a forced refresh.
      [[fallthrough]];
    case ui::Event::GainFocus:
      // Set before refresh, so RefreshBrowse makes each list re-read.
      request_.forceRefresh = true;
      refresh();
      return true;
    case ui::Event::Rejected:
      frame::AnswerRejectedEntry(window_);
      return true;
    default:
      break;
  }
  // Any of these four events on the sheet refreshes the lists for the tab now chosen.
  if (field != 0 && field == sheet_ &&
      (event == ui::Event::TabChanging || event == ui::Event::NewSelection || event == ui::Event::Accepted ||
       event == ui::Event::Selected)) {
    refresh();
    return true;
  }
  if (field != 0 && field == close_ && event == ui::Event::Accepted) {
    request_.response = RequestCancelled;
    window_.post(ui::Event::CloseWindow);
    return true;
  }
  return false;
}

}  // namespace frame
