// A browse list over the fields table with a stand-in for its window: the host records what the
// list shows and posts, and pump() delivers the posted events as the window's loop would. A
// small update form over R_Fields answers the request and response protocol.
#pragma once

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/browse_list.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/events.h"
#include "tests/frame/design_fixture.h"

class FakeListHost : public frame::BrowseListHost {
 public:
  int items = 10;  // rows the list shows
  int chosen = 0;  // the list's choice; follows the highlight unless a test clicks a row
  std::deque<frame::BrowseRow> shown;
  int highlighted = 0;
  bool scrollBar = false;
  int thumb = -1;
  bool changeAndDelete = true;
  bool closed = false;
  int waitCursors = 0;
  std::deque<int> listEvents;  // posted to the list
  std::deque<frame::BrowseButton> buttons;
  std::deque<int> popupAnswers;
  std::vector<std::string> popups;
  std::function<void()> refresh;  // the window's RefreshBrowse
  bool hasButtons = true;         // a list without New/Change/Delete/Select buttons

  int itemCount() const override { return items; }
  int choice() const override { return chosen; }
  void showPage(const std::deque<frame::BrowseRow>& rows, int row) override {
    shown = rows;
    highlighted = chosen = row;
  }
  void setScrollBar(bool shownBar) override { scrollBar = shownBar; }
  void setThumb(int position) override { thumb = position; }
  void postToList(int event) override { listEvents.push_back(event); }
  void pressButton(frame::BrowseButton button) override {
    if (hasButtons) buttons.push_back(button);
  }
  void enableChangeAndDelete(bool enabled) override { changeAndDelete = enabled; }
  void focusList() override {}
  void closeWindow() override { closed = true; }
  void redisplay() override {}
  bool isAcceptingAll() const override { return false; }
  void refreshBrowse() override {
    if (refresh) refresh();
  }
  void setWaitCursor(bool waiting) override { waitCursors += waiting ? 1 : 0; }
  int popup(const std::string& items) override {
    popups.push_back(items);
    if (popupAnswers.empty()) return 0;
    const int answer = popupAnswers.front();
    popupAnswers.pop_front();
    return answer;
  }
};

// What the test form does with the record it is asked about.
struct TestForm {
  int calls = 0;
  std::int32_t lastRequest = 0;
  bool cancel = false;
  std::string newName;  // the name an insert or change writes
  std::int32_t nextNumber = 1000;

  // The form procedure: keeps the request, writes the record, answers 1 (or 2 when cancelled).
  void run() {
    frame::ProcedureRequest request;
    ++calls;
    lastRequest = request.received();
    if (cancel) return;
    bool done = false;
    switch (request.received()) {
      case frame::InsertRecord:
        R_F->FIELDNUMBER = nextNumber++;
        R_F->FIELDNAME = newName;
        done = R_Fields->add();
        break;
      case frame::ChangeRecord:
        R_F->FIELDNAME = newName;
        done = R_Fields->put();
        break;
      case frame::DeleteRecord:
        done = R_Fields->erase();
        break;
    }
    if (done) request.response = frame::RequestCompleted;
  }
};

class BrowseFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    ASSERT_TRUE(R_Fields->create());
    ASSERT_TRUE(R_Fields->open());
    *Glo_Request = 0;
  }
  void TearDown() override {
    list_.reset();
    request_.reset();
    DesignFixture::TearDown();
  }

  static void addField(std::int32_t number, const std::string& name) {
    R_Fields->clear();
    R_F->FIELDNUMBER = number;
    R_F->FIELDNAME = name;
    ASSERT_TRUE(R_Fields->add()) << name;
  }

  // 300 fields numbered 1..300 and named by 16 initials (no F, I, L, O, Q, U, V, X, Y or Z) and a
  // number: A000, B000, ... W000, A001, ...; names_ holds them in name order: A000..A018,
  // B000..B018, ..., W000..W017.
  void addSampleFields() {
    const std::string initials = "ABCDEGHJKMNPRSTW";
    for (int i = 0; i < 300; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "%c%03d", initials[static_cast<std::size_t>(i) % 16], i / 16);
      names_.push_back(name);
      addField(i + 1, name);
    }
    std::sort(names_.begin(), names_.end());
  }
  // count names in name order from the index from.
  std::vector<std::string> sorted(std::size_t from, std::size_t count = 10) const {
    return {names_.begin() + static_cast<std::ptrdiff_t>(from),
            names_.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, names_.size()))};
  }

  // The fields list: FIELDNAME shown, FIELDNUMBER kept; by name with a step thumb and a letter
  // locator. The caller's request is taken as a window procedure takes it.
  frame::BrowseSetup fieldsSetup(frame::ThumbKind thumb = frame::ThumbKind::Step) {
    frame::BrowseSetup setup;
    setup.prefix = "BRW1";
    setup.table = &R_Fields.get();
    setup.label = "R_Fields";
    setup.fields = {{&R_Fields.get(), "FIELDNAME"}, {&R_Fields.get(), "FIELDNUMBER"}};
    setup.columns = {{0, {}}};
    frame::BrowseOrder byName;
    byName.key = R_F_FIELDNAMEKEY;
    byName.thumb = thumb;
    byName.thumbField = "FIELDNAME";
    byName.locator = frame::LocatorKind::Text;
    byName.locatorField = "FIELDNAME";
    setup.orders = {byName};
    setup.updateForm = [this] { form_.run(); };
    setup.menu = frame::BrowseMenu::WithSelect;
    return setup;
  }

  void open(frame::BrowseSetup setup, std::int32_t request = 0) {
    *Glo_Request = request;
    request_ = std::make_unique<frame::ProcedureRequest>();
    list_ = std::make_unique<frame::BrowseList>(std::move(setup), *request_, host_);
    host_.refresh = [this] { frame::RefreshBrowse(*request_, {list_.get()}); };
    frame::RefreshBrowse(*request_, {list_.get()});  // the open event
    pump();
  }

  // Delivers what the list posted, as the window's event loop would.
  void pump() {
    for (int guard = 0; guard < 1000 && !host_.closed; ++guard) {
      if (!host_.listEvents.empty()) {
        const int event = host_.listEvents.front();
        host_.listEvents.pop_front();
        if (event == ui::Event::NewSelection)
          list_->takeNewSelection(0);
        else
          list_->takeScroll(event);
      } else if (!host_.buttons.empty()) {
        const frame::BrowseButton button = host_.buttons.front();
        host_.buttons.pop_front();
        list_->takeButton(button);
      } else {
        return;
      }
    }
  }
  void scroll(int event, int thumb = 0) {
    list_->takeScroll(event, thumb);
    pump();
  }
  void type(char c) {
    list_->takeCharacter(c);
    pump();
  }
  void press(frame::BrowseButton button) {
    list_->takeButton(button);
    pump();
  }
  void key(int code) {
    list_->takeAlertKey(code);
    pump();
  }

  // The names the page shows, and the highlighted one.
  std::vector<std::string> page() const {
    std::vector<std::string> names;
    for (const frame::BrowseRow& row : list_->rows())
      names.push_back(std::string(store::clip(list_->cell(row, 0).toText())));
    return names;
  }
  std::string highlighted() const {
    const int row = list_->currentRow();
    return row == 0 ? "" : page().at(static_cast<std::size_t>(row - 1));
  }

  std::vector<std::string> names_;  // addSampleFields' names, in name order
  FakeListHost host_;
  TestForm form_;
  std::unique_ptr<frame::ProcedureRequest> request_;
  std::unique_ptr<frame::BrowseList> list_;
};
