// The fields-on-a-report-type window: the report type chosen in the drop list, its fields beside
// every field not on it, tags on each side and the moves of tagged fields onto and off the type.
// Layer: setup/; a window procedure over frame's browse lists and tag queues.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/design_lists.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "frame/tag_queues.h"
#include "frame/warnings.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/fields_on_type_window.h"
#include "resources/tag_icons.h"
#include "setup/fields.h"

namespace setup {

namespace {

using ui::Event;
using ui::Prop;

// The fields on the chosen type, joined to their catalogue records, in field-number order.
frame::BrowseSetup onTypeList(const std::int32_t& chosenType) {
  frame::BrowseSetup setup;
  setup.prefix = "BRW2";
  setup.table = &R_FonT.get();
  setup.label = "R_FonT";
  setup.join = frame::BrowseJoin{&R_Fields.get(), R_F_FIELDNUMBERKEY, {"FIELDNUMBER"}};
  setup.fields = {{&R_Fields.get(), "FIELDNAME"},
                  {&R_Fields.get(), "USERFIELDNAME"},
                  {&R_FonT.get(), "TYPENUMBER"},
                  {&R_FonT.get(), "FIELDNUMBER"},
                  {&R_Fields.get(), "FIELDNUMBER"}};
  setup.columns = {{0, [] { return IsFieldOnTypeTagged() ? 2 : 1; }}, {1, {}}};
  frame::BrowseOrder order;
  order.key = R_O_TYPEKEY;
  order.range = frame::BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [&chosenType] { return chosenType; }};
  order.filter = "R_O:TypeNumber = BRW2::Sort1:Reset:R_T:TypeNumber";
  order.thumb = frame::ThumbKind::Approximate;
  order.locator = frame::LocatorKind::Number;
  order.locatorField = "FIELDNUMBER";
  setup.orders = {order};
  setup.updateKeys = false;
  return setup;
}

// Every field the chosen type does not hold, by field name.
frame::BrowseSetup otherFieldsList(const std::int32_t& chosenType) {
  frame::BrowseSetup setup;
  setup.prefix = "BRW3";
  setup.table = &R_Fields.get();
  setup.label = "R_Fields";
  setup.fields = {
      {&R_Fields.get(), "FIELDNAME"}, {&R_Fields.get(), "USERFIELDNAME"}, {&R_Fields.get(), "FIELDNUMBER"}};
  setup.columns = {{0, [] { return IsFieldTagged() ? 2 : 1; }}, {1, {}}};
  setup.orders = {frame::OrderByName(R_F_FIELDNAMEKEY, "FIELDNAME")};
  setup.recordTest = [&chosenType] {
    R_O->TYPENUMBER = chosenType;
    R_O->FIELDNUMBER = R_F->FIELDNUMBER;
    return !R_FonT->get(R_O_TYPEKEY);
  };
  setup.updateKeys = false;
  return setup;
}

class FieldsOnTypeWindow {
 public:
  FieldsOnTypeWindow() : tables_({R_Fields, R_FonT, R_Types}), window_(resources::fieldsOnTypeWindow()) {}

  void run() {
    window_.open();
    window_.post(Event::Accepted, control("?LOC:REPORTTYPE"));
    frame::BrowseWindow browse(window_, request_);
    onType_ = &browse.addList(onTypeList(chosenType_), {"?LIST"});
    others_ = &browse.addList(otherFieldsList(chosenType_), {"?LIST:2"});
    browse_ = &browse;
    for (const char* list : {"?LIST", "?LIST:2"}) {
      window_.setProperty(control(list), Prop::IconList, resources::kUntaggedIcon, 1);
      window_.setProperty(control(list), Prop::IconList, resources::kTaggedIcon, 2);
    }
    window_.alert(control("?LIST"), ui::Key::Delete);
    browse.setSheet("?SHEET1");
    browse.setCloseButton("?CLOSE");
    enableButtons();
    while (window_.accept()) {
      const int event = window_.event();
      const int field = window_.field();
      if (event == Event::OpenWindow) {
        // The drop list is filled before the first refresh; the focus starts on it.
        fillTypes();
        browse.takeEvent();
        window_.select(control("?LOC:REPORTTYPE"));
      } else if (event == Event::AlertKey && field == control("?LIST:2") &&
                 window_.keyCode() == ui::Key::LeftDoubleClick) {
        doubleClicked_ = true;
        window_.post(Event::Accepted, control("?TAGUNTAG:2"));
      } else if (event == Event::AlertKey && field == control("?LIST") &&
                 window_.keyCode() == ui::Key::Delete) {
        removeHighlighted();
      } else if (event == Event::AlertKey && field == control("?LIST") &&
                 window_.keyCode() == ui::Key::LeftDoubleClick) {
        // A double click on the fields of the type does nothing.
      } else if (!browse.takeEvent() && event == Event::Accepted) {
        accepted(field);
      }
      // The buttons follow what the event changed at once, not only when the next event comes.
      enableButtons();
    }
    browse_ = nullptr;
    FreeFieldOnTypeTags();
    FreeFieldTags();
  }

 private:
  int control(std::string_view use) const { return window_.control(use); }

  // The move buttons act only on tags and a chosen type; the tag buttons of a list only on rows.
  void enableButtons() {
    const struct {
      const char* use;
      bool enabled;
    } buttons[] = {
        {"?MOVETO", CountFieldTags() > 0 && chosenType_ != 0},
        {"?REMOVE", CountFieldOnTypeTags() > 0 && chosenType_ != 0},
        {"?TAGUNTAG", !onType_->rows().empty()},
        {"?UNTAGALL", !onType_->rows().empty()},
        {"?CHANGEBUTTON", !onType_->rows().empty()},
        {"?TAGUNTAG:2", !others_->rows().empty()},
        {"?UNTAGALL:2", !others_->rows().empty()},
    };
    for (const auto& b : buttons)
      if ((window_.property(b.use, Prop::Disable).number() == 0) != b.enabled)
        window_.setProperty(b.use, Prop::Disable, b.enabled ? 0 : 1);
  }

  // The drop list holds every report type by name, read once when the window opens; the name shown
  // before (none on the first opening) is highlighted again, else the first type.
  void fillTypes() {
    types_.clear();
    std::vector<ui::ListRow> rows;
    R_Types->set(R_T_TYPENAMEKEY);
    while (R_Types->next()) {
      types_.push_back({R_T->TYPENAME.str(), R_T->TYPENUMBER});
      rows.push_back({{R_T->TYPENAME.str()}});
    }
    if (R_Types->errorCode() != store::RecordNotAvailable) {
      WarnWithText(35, "R_Types");
      window_.post(Event::CloseWindow);
      return;
    }
    window_.setRows(control("?LOC:REPORTTYPE"), std::move(rows));
    if (types_.empty()) {
      typeName_.clear();
      return;
    }
    std::size_t shown = 0;
    for (std::size_t i = 0; i < types_.size() && !typeName_.empty(); ++i)
      if (types_[i].name == typeName_) shown = i;
    typeName_ = types_[shown].name;
    window_.setProperty("?LOC:REPORTTYPE", Prop::Selected, static_cast<int>(shown + 1));
  }

  // The highlighted entry of the drop list becomes the chosen type: its fields are read from
  // their top, the other list again around its highlighted field.
  void chooseType() {
    const int entry = static_cast<int>(window_.property("?LOC:REPORTTYPE", Prop::Selected).number());
    if (entry < 1 || entry > static_cast<int>(types_.size())) return;
    const TypeEntry& type = types_[static_cast<std::size_t>(entry - 1)];
    typeName_ = type.name;
    chosenType_ = type.number;
    R_T->TYPENUMBER = type.number;
    R_Types->get(R_T_TYPENUMBERKEY);
    refreshAll();
  }

  void refreshAll() {
    request_.forceRefresh = true;
    browse_->refresh();
  }

  void fetchHighlighted() {
    onType_->FetchHighlighted();
    others_->FetchHighlighted();
  }

  void accepted(int field) {
    if (field == control("?LOC:REPORTTYPE")) {
      chooseType();
    } else if (field == control("?TAGUNTAG:2")) {
      tagOther();
    } else if (field == control("?TAGUNTAG")) {
      tagOnType();
    } else if (field == control("?UNTAGALL:2")) {
      fetchHighlighted();
      FreeFieldTags();
      window_.select(control("?LIST:2"));
      others_->LoadPage(frame::LoadMode::OnQueue);
    } else if (field == control("?UNTAGALL")) {
      fetchHighlighted();
      FreeFieldOnTypeTags();
      window_.select(control("?LIST"));
      onType_->LoadPage(frame::LoadMode::OnQueue);
    } else if (field == control("?MOVETO")) {
      moveOntoType();
    } else if (field == control("?REMOVE")) {
      moveOffType();
    } else if (field == control("?CHANGEBUTTON")) {
      changeField();
    } else if (field == control("?HELP")) {
      fetchHighlighted();
    }
  }

  // Tags or untags the highlighted field of the other fields; the button then moves the highlight
  // to the next field, a double click leaves it where it is.
  void tagOther() {
    const bool doubleClick = doubleClicked_;
    doubleClicked_ = false;
    fetchHighlighted();
    if (others_->rows().empty()) return;
    ToggleFieldTag();
    window_.select(control("?LIST:2"));
    others_->LoadPage(frame::LoadMode::OnQueue);
    if (!doubleClick) window_.post(Event::ScrollDown, control("?LIST:2"));
  }

  void tagOnType() {
    fetchHighlighted();
    if (onType_->rows().empty()) return;
    ToggleFieldOnTypeTag();
    window_.select(control("?LIST"));
    onType_->LoadPage(frame::LoadMode::OnQueue);
    window_.post(Event::ScrollDown, control("?LIST"));
  }

  // Every tagged field is placed on the chosen type, in field-number order; one already there
  // (placed meanwhile by another window) is passed over.
  void moveOntoType() {
    if (TAG::R_F->isEmpty() || chosenType_ == 0) return;
    ui::setCursor(ui::Cursor::Wait);
    for (const TAG::R_F_Entry& tag : *TAG::R_F) {
      R_O->TYPENUMBER = chosenType_;
      R_O->FIELDNUMBER = tag.FIELDNUMBER;
      R_FonT->add();
    }
    FreeFieldTags();
    afterMove();
  }

  // Every tagged (type, field) pair leaves its type, the type it was tagged on even when another
  // is shown now; a pair already gone is passed over.
  void moveOffType() {
    if (TAG::R_O->isEmpty() || chosenType_ == 0) return;
    ui::setCursor(ui::Cursor::Wait);
    for (const TAG::R_O_Entry& tag : *TAG::R_O) {
      R_O->TYPENUMBER = tag.TYPENUMBER;
      R_O->FIELDNUMBER = tag.FIELDNUMBER;
      if (R_FonT->get(R_O_TYPEKEY)) R_FonT->erase();
    }
    FreeFieldOnTypeTags();
    afterMove();
  }

  void afterMove() {
    refreshAll();
    ui::setCursor(ui::Cursor::Normal);
    fetchHighlighted();
  }

  // The Delete key takes the highlighted field off the type at once. On an empty list there is no
  // such field, and nothing is deleted.
  void removeHighlighted() {
    if (onType_->rows().empty()) return;
    if (!onType_->FetchHighlighted()) return;  // gone meanwhile: the list has been read again
    if (R_FonT->get(R_O_TYPEKEY)) R_FonT->erase();
    refreshAll();
  }

  // Change opens the field form on the highlighted field of the type; with no field there, or
  // when its catalogue record has gone, nothing is opened.
  void changeField() {
    fetchHighlighted();
    if (onType_->rows().empty() || !onType_->FetchHighlighted()) return;
    R_F->FIELDNUMBER = R_O->FIELDNUMBER;
    if (!R_Fields->get(R_F_FIELDNUMBERKEY)) return;
    *Glo_Request = frame::ChangeRecord;
    UpdateField();
    if (*Glo_Response == frame::RequestCompleted) refreshAll();
  }

  struct TypeEntry {
    std::string name;     // R_T:TYPENAME as stored
    std::int32_t number;  // R_T:TYPENUMBER
  };

  frame::ProcedureRequest request_;  // taken first, handed back last
  TablesInUse tables_;
  ui::Window window_;
  frame::BrowseWindow* browse_ = nullptr;  // while run() runs
  frame::BrowseList* onType_ = nullptr;
  frame::BrowseList* others_ = nullptr;
  std::vector<TypeEntry> types_;  // the drop list's queue, by name
  std::string typeName_;          // LOC:REPORTTYPE: the name of the type shown; empty none
  std::int32_t chosenType_ = 0;   // R_T:TYPENUMBER of the chosen type; 0 until one is chosen
  bool doubleClicked_ = false;    // the coming tag toggle of the other fields comes from a double click
};

}  // namespace

void BrowseFieldsOnReportType() {
  FieldsOnTypeWindow().run();
}

}  // namespace setup
