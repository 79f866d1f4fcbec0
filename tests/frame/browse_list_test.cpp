// The browse list pattern over the fields table: paging, top and bottom, the step thumb, the
// letter locator, an empty table, New/Change/Delete through a small form, a ranged list, a row
// deleted by another process, select mode, the approximate thumb, and read and view errors.
#include "frame/browse_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/tag_queues.h"
#include "platform/base/latin1_case.h"
#include "platform/store/test_support.h"
#include "platform/ui/message.h"
#include "tests/frame/browse_fixture.h"
#include "tests/platform/store/child_process.h"

namespace {

using frame::BrowseButton;
using ui::Event;

class BrowseListTest : public BrowseFixture {
 protected:
  void SetUp() override {
    BrowseFixture::SetUp();
    addSampleFields();
  }
  std::size_t indexOf(const std::string& name) const {
    return static_cast<std::size_t>(std::find(names_.begin(), names_.end(), name) - names_.begin());
  }
};

TEST_F(BrowseListTest, OpensOnTheFirstPageWithTheFirstRecordInTheBuffer) {
  open(fieldsSetup());
  EXPECT_EQ(page(), sorted(0));
  EXPECT_EQ(highlighted(), "A000");
  EXPECT_EQ(R_F->FIELDNAME, "A000");
  EXPECT_TRUE(host_.changeAndDelete);
  EXPECT_TRUE(host_.scrollBar);
  EXPECT_EQ(host_.thumb, 0);
}

TEST_F(BrowseListTest, ScrollsByRowPageAndToEitherEnd) {
  open(fieldsSetup());
  const std::size_t last = names_.size() - 1;
  const struct {
    int event;
    std::size_t firstOnPage;  // index in name order
    std::size_t highlighted;
  } steps[] = {
      {Event::PageDown, 10, 10},    // the highlight keeps its row number
      {Event::ScrollDown, 10, 11},  // inside the page only the highlight moves
      {Event::ScrollDown, 10, 12},
      {Event::PageUp, 0, 2},
      {Event::PageUp, 0, 0},  // nothing above: the highlight goes up by what was not read
      {Event::ScrollUp, 0, 0},
      {Event::ScrollBottom, last - 9, last},
      {Event::ScrollDown, last - 9, last},
      {Event::PageDown, last - 9, last},
      {Event::ScrollUp, last - 9, last - 1},
      {Event::ScrollTop, 0, 0},
  };
  for (const auto& s : steps) {
    scroll(s.event);
    EXPECT_EQ(page(), sorted(s.firstOnPage)) << "after event " << s.event;
    EXPECT_EQ(highlighted(), names_[s.highlighted]) << "after event " << s.event;
    EXPECT_EQ(R_F->FIELDNAME, names_[s.highlighted]);
  }
  // One row down from the bottom row reads one more record: the page moves by one.
  for (int i = 0; i < 10; ++i)
    scroll(Event::ScrollDown);
  EXPECT_EQ(page(), sorted(1));
  EXPECT_EQ(highlighted(), names_[10]);
}

TEST_F(BrowseListTest, TheStepThumbFindsTheFirstRecordAtItsStep) {
  open(fieldsSetup());
  const std::string step50 = store::upperLatin1(store::clip(list_->steps()[49]));
  scroll(Event::ScrollDrag, 50);
  const std::string found = highlighted();
  EXPECT_EQ(page().front(), found);  // the found record is the top row
  EXPECT_GE(found, step50);
  const std::size_t at = indexOf(found);
  ASSERT_GT(at, 0u);
  EXPECT_LT(names_[at - 1], step50);
  EXPECT_NEAR(host_.thumb, 50, 10);

  scroll(Event::ScrollDrag, 100);
  EXPECT_EQ(highlighted(), names_.back());
  EXPECT_EQ(host_.thumb, 100);
  scroll(Event::ScrollDrag, 1);
  EXPECT_EQ(highlighted(), names_.front());
  EXPECT_EQ(host_.thumb, 0);
}

TEST_F(BrowseListTest, TheLetterLocatorWalksThroughALetterAndJumpsPastMissingOnes) {
  open(fieldsSetup());
  const struct {
    char typed;
    const char* highlighted;
    bool top;  // the found record is the page's top row
  } steps[] = {
      {'b', "B000", true},                        // case does not count
      {'B', "B001", false},                       // the same letter again walks down
      {'B', "B002", false}, {'F', "G000", true},  // no F: the first record after it
      {' ', "G000", true},                        // a blank does nothing
      {'5', "A000", true},                        // digits sort before the letters
      {'Z', "W017", false},                       // beyond the last record: the last page, its last row
  };
  for (const auto& s : steps) {
    type(s.typed);
    EXPECT_EQ(highlighted(), s.highlighted) << "typed " << s.typed;
    if (s.top) {
      EXPECT_EQ(page().front(), s.highlighted) << "typed " << s.typed;
    }
  }
  EXPECT_EQ(page().back(), "W017");
}

TEST_F(BrowseListTest, NewChangeAndDeleteLeaveTheRightRowHighlighted) {
  open(fieldsSetup());
  form_.newName = "H0005";  // between H000 and H001
  press(BrowseButton::New);
  EXPECT_EQ(form_.lastRequest, frame::InsertRecord);
  EXPECT_EQ(page().front(), "H0005");
  EXPECT_EQ(highlighted(), "H0005");
  EXPECT_EQ(request_->working, 0);
  EXPECT_EQ(request_->response, frame::RequestCancelled);

  form_.newName = "W999";  // the last record: the page cannot start with it
  press(BrowseButton::New);
  EXPECT_EQ(page().back(), "W999");
  EXPECT_EQ(highlighted(), "W999");

  scroll(Event::ScrollTop);
  scroll(Event::ScrollDown);
  scroll(Event::ScrollDown);  // A002
  form_.newName = "M0005";
  press(BrowseButton::Change);
  EXPECT_EQ(form_.lastRequest, frame::ChangeRecord);
  EXPECT_EQ(page().front(), "M0005");
  EXPECT_EQ(highlighted(), "M0005");

  scroll(Event::ScrollTop);
  scroll(Event::ScrollDown);
  scroll(Event::ScrollDown);
  scroll(Event::ScrollDown);  // A004 now that A002 is renamed
  ASSERT_EQ(highlighted(), "A004");
  press(BrowseButton::Delete);
  EXPECT_EQ(form_.lastRequest, frame::DeleteRecord);
  EXPECT_EQ(highlighted(), "A005");  // the row that followed
  EXPECT_EQ(page()[3], "A005");

  scroll(Event::ScrollBottom);
  press(BrowseButton::Delete);       // W999, the last record
  EXPECT_EQ(highlighted(), "W017");  // the new last row
  EXPECT_EQ(page().back(), "W017");

  // A cancelled form: the same page, the same row.
  scroll(Event::ScrollUp);
  const std::vector<std::string> before = page();
  form_.cancel = true;
  press(BrowseButton::Change);
  EXPECT_EQ(page(), before);
  EXPECT_EQ(highlighted(), before[8]);
  EXPECT_EQ(form_.calls, 6);
}

TEST_F(BrowseListTest, KeysAndTheRightButtonMenuPressTheButtons) {
  open(fieldsSetup());
  EXPECT_EQ(list_->menuText(), "&New|&Change|&Delete|-|~&Select");
  host_.popupAnswers = {2};
  form_.cancel = true;
  list_->takeNewSelection(ui::Key::RightButton);
  pump();
  EXPECT_EQ(form_.lastRequest, frame::ChangeRecord);

  const struct {
    int key;
    std::int32_t request;
  } keys[] = {{ui::Key::LeftDoubleClick, frame::ChangeRecord},
              {ui::Key::Insert, frame::InsertRecord},
              {ui::Key::Delete, frame::DeleteRecord},
              {ui::Key::Ctrl | ui::Key::Enter, frame::ChangeRecord}};
  for (const auto& k : keys) {
    form_.lastRequest = 0;
    key(k.key);
    EXPECT_EQ(form_.lastRequest, k.request) << "key " << k.key;
  }
}

TEST_F(BrowseListTest, InSelectModeTheListOpensAtTheCallersRecordAndADoubleClickChoosesIt) {
  R_Fields->clear();
  R_F->FIELDNAME = "H003";
  open(fieldsSetup(), frame::SelectRecord);
  EXPECT_EQ(page().front(), "H003");
  EXPECT_EQ(highlighted(), "H003");
  EXPECT_EQ(list_->menuText(), "&New|&Change|&Delete|-|&Select");
  scroll(Event::ScrollDown);
  key(ui::Key::LeftDoubleClick);
  EXPECT_TRUE(host_.closed);
  EXPECT_EQ(request_->response, frame::RequestCompleted);
  EXPECT_EQ(R_F->FIELDNAME, "H004");
  EXPECT_EQ(form_.calls, 0);
  request_.reset();
  EXPECT_EQ(*Glo_Response, frame::RequestCompleted);
}

TEST_F(BrowseListTest, ARowDeletedByAnotherProcessIsNotChangedButTheRowsAreReadAgain) {
  open(fieldsSetup());
  scroll(Event::ScrollDown);
  ASSERT_EQ(highlighted(), "A001");
  const std::string name = Glo_R_Fields_Name.str();
  ChildProcess other([&](ChildProcess&) {
    store::Session session;
    store::NameVariable variable = name;
    store::TypedTable<FieldsRecord> fields(session, R_Fields_Declaration, &variable);
    if (!fields.open()) return 1;
    fields.clear();
    fields.record().FIELDNAME = "A001";
    if (!fields.get(R_F_FIELDNAMEKEY)) return 2;
    return fields.erase() ? 0 : 3;
  });
  ASSERT_EQ(other.join(), 0);

  press(BrowseButton::Change);
  EXPECT_EQ(form_.calls, 0);
  EXPECT_EQ(page(), (std::vector<std::string>{"A000", "A002", "A003", "A004", "A005", "A006", "A007", "A008",
                                              "A009", "A010"}));
  EXPECT_EQ(highlighted(), "A002");
}

TEST_F(BrowseListTest, AReadErrorShowsWarning35AndClosesTheWindow) {
  open(fieldsSetup());
  R_Fields->close();
  rt_.answerMessage(ui::Button::Ok);
  scroll(Event::PageDown);
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Record Retrieval Error");
  EXPECT_NE(rt_.messages()[0].text.find("R_Fields"), std::string::npos);
  EXPECT_TRUE(host_.closed);
}

// A damaged record met while the first page is read: warning 35 and the window closes with the
// rows read before it. Events that reach the list before the window has gone (its refresh) must
// find a page whose highlight is one of its rows.
TEST_F(BrowseListTest, ADamagedRecordOnTheFirstPageClosesTheWindowWithASoundPage) {
  const std::string file = Glo_R_Fields_Name.str().substr(0, Glo_R_Fields_Name.str().rfind("\\!"));
  R_Fields->close();
  std::string error;
  ASSERT_TRUE(store::testing::damageWithSql(
      file, "UPDATE AllFields SET FIELDNAME='A004' || printf('%040d', 0) WHERE FIELDNAME='A004'", &error))
      << error;
  ASSERT_TRUE(R_Fields->open());
  rt_.answerMessage(ui::Button::Ok);
  open(fieldsSetup());
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Record Retrieval Error");
  EXPECT_TRUE(host_.closed);
  EXPECT_EQ(page(), (std::vector<std::string>{"A000", "A001", "A002", "A003"}));
  host_.refresh();
  EXPECT_EQ(R_F->FIELDNAME, highlighted());
}

TEST_F(BrowseListTest, AFilterThatDoesNotCompileShowsWarning36AndTheListGoesOnUnfiltered) {
  frame::BrowseSetup setup = fieldsSetup(frame::ThumbKind::None);
  setup.orders[0].filter = "R_F:FieldName = ";
  for (int i = 0; i < 10; ++i)
    rt_.answerMessage(ui::Button::Ok);
  open(std::move(setup));
  ASSERT_FALSE(rt_.messages().empty());
  for (const auto& m : rt_.messages())
    EXPECT_EQ(m.caption, "View Open Error");
  EXPECT_NE(rt_.messages()[0].text.find("Filter and Range Limits ignored"), std::string::npos);
  EXPECT_EQ(page(), sorted(0));
  EXPECT_FALSE(host_.closed);
}

TEST_F(BrowseListTest, TheApproximateThumbSaysTopMiddleOrBottom) {
  open(fieldsSetup(frame::ThumbKind::Approximate));
  const struct {
    int event;
    int thumb;
  } steps[] = {
      {Event::ScrollDown, 50}, {Event::PageDown, 50}, {Event::ScrollBottom, 100}, {Event::PageDown, 100},
      {Event::ScrollUp, 50},   {Event::ScrollTop, 0}, {Event::PageUp, 0},
  };
  for (const auto& s : steps) {
    scroll(s.event);
    EXPECT_EQ(host_.thumb, s.thumb) << "after event " << s.event;
    EXPECT_TRUE(host_.scrollBar);
  }
  // Dragging only goes to either end.
  scroll(Event::ScrollDrag, 40);
  EXPECT_EQ(highlighted(), "A000");
  scroll(Event::ScrollDrag, 100);
  EXPECT_EQ(highlighted(), names_.back());
}

class SmallBrowseTest : public BrowseFixture {};

TEST_F(SmallBrowseTest, AnEmptyTableOffersOnlyNew) {
  open(fieldsSetup());
  EXPECT_TRUE(page().empty());
  EXPECT_EQ(list_->currentRow(), 0);
  EXPECT_FALSE(host_.changeAndDelete);
  EXPECT_EQ(list_->menuText(), "&New|~&Change|~&Delete|-|~&Select");
  for (int k : {int(ui::Key::LeftDoubleClick), int(ui::Key::Delete), ui::Key::Ctrl | ui::Key::Enter})
    key(k);
  scroll(Event::PageDown);
  press(BrowseButton::Change);
  press(BrowseButton::Delete);
  EXPECT_EQ(form_.calls, 0);

  form_.newName = "FIRST";
  key(ui::Key::Insert);
  EXPECT_EQ(form_.lastRequest, frame::InsertRecord);
  EXPECT_EQ(page(), std::vector<std::string>{"FIRST"});
  EXPECT_EQ(highlighted(), "FIRST");
  EXPECT_TRUE(host_.changeAndDelete);
}

TEST_F(SmallBrowseTest, APageThatIsNotFullHidesTheScrollBar) {
  for (int i = 1; i <= 4; ++i)
    addField(i, "F" + std::to_string(i));
  open(fieldsSetup(frame::ThumbKind::Approximate));
  EXPECT_EQ(page().size(), 4u);
  EXPECT_FALSE(host_.scrollBar);
  scroll(Event::PageDown);
  EXPECT_EQ(highlighted(), "F4");
  EXPECT_EQ(host_.thumb, 0);
}

// The bands of one report type: a ranged list whose range follows R_T:TYPENUMBER.
class RangedBrowseTest : public BrowseFixture {
 protected:
  void SetUp() override {
    BrowseFixture::SetUp();
    ASSERT_TRUE(R_BonTypes->create());
    ASSERT_TRUE(R_BonTypes->open());
    for (int type : {1, 2, 3})
      for (int detail = 1; detail <= type * 2; ++detail)
        addBand(type, detail);
  }
  static void addBand(int type, int detail) {
    R_BonTypes->clear();
    R_B->TYPENUMBER = type;
    R_B->DETAILNUMBER = static_cast<std::uint8_t>(detail);
    R_B->DETAILNAME = "T" + std::to_string(type) + "D" + std::to_string(detail);
    ASSERT_TRUE(R_BonTypes->add());
  }
  frame::BrowseSetup bandsSetup() {
    frame::BrowseSetup setup;
    setup.prefix = "BRW9";
    setup.table = &R_BonTypes.get();
    setup.label = "R_BonTypes";
    setup.fields = {{&R_BonTypes.get(), "DETAILNAME"},
                    {&R_BonTypes.get(), "DETAILNUMBER"},
                    {&R_BonTypes.get(), "TYPENUMBER"}};
    setup.columns = {{0, {}}};
    frame::BrowseOrder order;
    order.key = R_B_TYPENUMBERKEY;
    order.range = frame::BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [] { return R_T->TYPENUMBER; }};
    order.filter = "R_B:TypeNumber = BRW9::Sort1:Reset:R_T:TypeNumber";
    order.locator = frame::LocatorKind::Number;
    order.locatorField = "DETAILNUMBER";
    setup.orders = {order};
    setup.menu = frame::BrowseMenu::WithoutSelect;
    setup.updateForm = [this] {
      frame::ProcedureRequest request;
      linkSeen_ = R_B->TYPENUMBER;
      R_B->DETAILNUMBER = 9;
      R_B->DETAILNAME = "NEW";
      if (request.received() == frame::InsertRecord && R_BonTypes->add())
        request.response = frame::RequestCompleted;
    };
    return setup;
  }
  std::int32_t linkSeen_ = 0;
};

TEST_F(RangedBrowseTest, ShowsTheParentsRecordsAndFollowsTheParent) {
  R_T->TYPENUMBER = 2;
  host_.items = 3;
  open(bandsSetup());
  EXPECT_EQ(page(), (std::vector<std::string>{"T2D1", "T2D2", "T2D3"}));
  scroll(Event::ScrollBottom);
  EXPECT_EQ(page(), (std::vector<std::string>{"T2D2", "T2D3", "T2D4"}));
  scroll(Event::PageDown);
  EXPECT_EQ(highlighted(), "T2D4");
  type('3');  // a digit finds the first detail number at least its value
  EXPECT_EQ(highlighted(), "T2D3");
  type('x');  // a letter counts as 0
  EXPECT_EQ(highlighted(), "T2D1");

  R_T->TYPENUMBER = 3;  // the parent moves: the next refresh reads the new range from its top
  host_.refresh();
  pump();
  EXPECT_EQ(page(), (std::vector<std::string>{"T3D1", "T3D2", "T3D3"}));
  EXPECT_EQ(highlighted(), "T3D1");

  press(BrowseButton::New);  // a new record gets the range value in its link field
  EXPECT_EQ(linkSeen_, 3);
  EXPECT_EQ(highlighted(), "NEW");
  EXPECT_EQ(page(), (std::vector<std::string>{"T3D5", "T3D6", "NEW"}));

  R_T->TYPENUMBER = 4;  // a parent without records
  host_.refresh();
  pump();
  EXPECT_TRUE(page().empty());
  EXPECT_EQ(list_->menuText(), "&New|~&Change|~&Delete");
}

}  // namespace

namespace {

// Two lists of one window as the fields-on-a-report-type window has them: the fields on the chosen
// type (R_FonT joined to R_Fields, ranged on the type, with the tag icon) and every other field (a
// record test passes over the fields on the type).
class TwoListsTest : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    FreeFieldOnTypeTags();
    for (store::Table* table :
         {static_cast<store::Table*>(&R_Fields.get()), static_cast<store::Table*>(&R_FonT.get())}) {
      ASSERT_TRUE(table->create());
      ASSERT_TRUE(table->open());
    }
    for (int n = 1; n <= 8; ++n) {
      R_Fields->clear();
      R_F->FIELDNUMBER = n;
      R_F->FIELDNAME = "F" + std::to_string(n);
      ASSERT_TRUE(R_Fields->add());
    }
    for (auto [type, field] : {std::pair{1, 2}, {1, 4}, {1, 6}, {2, 1}, {2, 3}}) {
      R_O->TYPENUMBER = type;
      R_O->FIELDNUMBER = field;
      ASSERT_TRUE(R_FonT->add());
    }
    *Glo_Request = 0;
  }
  void TearDown() override {
    FreeFieldOnTypeTags();
    DesignFixture::TearDown();
  }

  frame::BrowseSetup onTypeSetup() {
    frame::BrowseSetup setup;
    setup.prefix = "BRW2";
    setup.table = &R_FonT.get();
    setup.label = "R_FonT";
    setup.join = frame::BrowseJoin{&R_Fields.get(), R_F_FIELDNUMBERKEY, {"FIELDNUMBER"}};
    setup.fields = {{&R_Fields.get(), "FIELDNAME"},
                    {&R_FonT.get(), "TYPENUMBER"},
                    {&R_FonT.get(), "FIELDNUMBER"},
                    {&R_Fields.get(), "FIELDNUMBER"}};
    setup.columns = {{0, [] { return IsFieldOnTypeTagged() ? 2 : 1; }}};
    frame::BrowseOrder order;
    order.key = R_O_TYPEKEY;
    order.range = frame::BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [this] { return chosenType_; }};
    order.filter = "R_O:TypeNumber = BRW2::Sort1:Reset:R_T:TypeNumber";
    order.thumb = frame::ThumbKind::Approximate;
    order.locator = frame::LocatorKind::Number;
    order.locatorField = "FIELDNUMBER";
    setup.orders = {order};
    setup.updateKeys = false;
    return setup;
  }
  frame::BrowseSetup otherFieldsSetup() {
    frame::BrowseSetup setup;
    setup.prefix = "BRW3";
    setup.table = &R_Fields.get();
    setup.label = "R_Fields";
    setup.fields = {{&R_Fields.get(), "FIELDNAME"}, {&R_Fields.get(), "FIELDNUMBER"}};
    setup.columns = {{0, {}}};
    frame::BrowseOrder order;
    order.key = R_F_FIELDNAMEKEY;
    order.thumb = frame::ThumbKind::Approximate;
    setup.orders = {order};
    setup.recordTest = [this] {
      R_O->TYPENUMBER = chosenType_;
      R_O->FIELDNUMBER = R_F->FIELDNUMBER;
      return !R_FonT->get(R_O_TYPEKEY);
    };
    setup.updateKeys = false;
    return setup;
  }

  static std::vector<std::string> shown(const frame::BrowseList& list) {
    std::vector<std::string> names;
    for (const frame::BrowseRow& row : list.rows())
      names.push_back(std::string(store::clip(list.cell(row, 0).toText())) +
                      (list.icon(row, 0) == 2 ? "*" : ""));
    return names;
  }

  std::int32_t chosenType_ = 1;
};

TEST_F(TwoListsTest, AJoinedRangedListAndARecordTestServeTwoListsOfOneWindow) {
  frame::ProcedureRequest request;
  FakeListHost onTypeHost, otherHost;
  frame::BrowseList onType(onTypeSetup(), request, onTypeHost);
  frame::BrowseList other(otherFieldsSetup(), request, otherHost);
  auto refresh = [&] { frame::RefreshBrowse(request, {&onType, &other}); };
  onTypeHost.refresh = otherHost.refresh = refresh;
  refresh();
  EXPECT_EQ(shown(onType), (std::vector<std::string>{"F2", "F4", "F6"}));
  EXPECT_EQ(shown(other), (std::vector<std::string>{"F1", "F3", "F5", "F7", "F8"}));

  // A tag shows as the row's icon once the page is read again.
  onType.takeScroll(ui::Event::ScrollDown);
  onType.takeNewSelection(0);
  ASSERT_EQ(R_O->FIELDNUMBER, 4);
  ToggleFieldOnTypeTag();
  onType.LoadPage(frame::LoadMode::OnQueue);
  EXPECT_EQ(shown(onType), (std::vector<std::string>{"F2", "F4*", "F6"}));
  EXPECT_EQ(onType.currentRow(), 2);

  // Another type: the ranged list starts again from its top, the other re-reads its page.
  chosenType_ = 2;
  request.forceRefresh = true;
  refresh();
  EXPECT_EQ(shown(onType), (std::vector<std::string>{"F1", "F3"}));
  EXPECT_EQ(shown(other), (std::vector<std::string>{"F2", "F4", "F5", "F6", "F7", "F8"}));
  EXPECT_EQ(onType.menuText(), "");  // neither list has a menu
}

}  // namespace
