// The update-form pattern on a small form over the report types: numbering a new record and
// removing it again when the insert is cancelled, saving an insert or a change, the duplicate and
// numbering failures, a change another station made meanwhile with the ditto key, the field check,
// the update failure's question, a delete on request, a resizable form's rescaling, and the form's
// record known by name to expressions.
#include "frame/update_form.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "design_fixture.h"
#include "frame/browse_list.h"
#include "frame/procedure_request.h"
#include "frame/referential_integrity.h"
#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "platform/expr/expression.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/sample_form_window.h"
#include "tests/frame/browse_fixture.h"
#include "tests/frame/other_station.h"

namespace {

using ui::Event;
using ui::Prop;

frame::FormHistory sampleHistory;  // the form procedure's history copy, new for each test

// The sample form's parameters: a report type numbered on its number, its name unique, its number
// of detail bands primed to 3 and checked to be at most 99.
frame::UpdateFormSetup sampleSetup() {
  return {
      .table = &*R_Types,
      .tables = {R_Types},
      .window = &resources::sampleFormWindow(),
      .insertCaption = "Adding a report type",
      .changeCaption = "Changing a report type",
      .prime = [] { R_T->NUMBEROFDETAILS = 3; },
      .numbering = frame::Numbering{R_T_TYPENUMBERKEY, "TYPENUMBER", ""},
      .uniqueKeys = {{R_T_TYPENAMEKEY, "the report type's name"}},
      .deleteRecord = DeleteReportTypeCascade,
      .updateRecord = UpdateReportTypeCascade,
      .saveLinkValue = SaveTypeLinkValue,
      .fields = {{"?Number", "TYPENUMBER"}, {"?Name", "TYPENAME"}, {"?Details", "NUMBEROFDETAILS"}},
      .checks = {{"?Details", "Detail bands", "0 and 99", [] { return R_T->NUMBEROFDETAILS <= 99; }}},
  };
}

// The sample form procedure.
void UpdateSampleType() {
  frame::UpdateForm form(sampleSetup(), sampleHistory);
  form.run();
}

// The sample form declared resizable.
void UpdateSampleTypeResizable() {
  static const ui::WindowSpec window = [] {
    ui::WindowSpec w = resources::sampleFormWindow();
    w.resizable = true;
    return w;
  }();
  frame::UpdateFormSetup setup = sampleSetup();
  setup.window = &window;
  setup.resizable = true;
  frame::UpdateForm form(std::move(setup), sampleHistory);
  form.run();
}

// What expressions over the form's record gave while the form ran, and whether its names were
// still known after it ended.
struct ReadByName {
  std::vector<std::string> values;  // "name|details + 1" at each check of the detail bands
  bool boundAfterwards = true;
};
ReadByName readByName;

// The sample form whose check of the detail bands also reads the record through its names.
void UpdateSampleTypeReadingByName() {
  frame::UpdateFormSetup setup = sampleSetup();
  frame::UpdateForm* running = nullptr;
  setup.checks.push_back({"?Details", "", "", [&running] {
                            auto read = [&](const char* text) {
                              const std::optional<expr::Value> value = expr::evaluate(text, running->names());
                              return value ? std::string(store::clip(value->toText())) : "(does not compile)";
                            };
                            readByName.values.push_back(read("R_T:TypeName") + "|" +
                                                        read("R_T:NumberOfDetails + 1"));
                            return true;
                          }});
  frame::UpdateForm form(std::move(setup), sampleHistory);
  running = &form;
  form.run();
  readByName.boundAfterwards = form.names().isBound("R_T:TypeName");
}

class UpdateFormTest : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    sampleHistory = {};
    readByName = {};
    for (store::Table* table : std::initializer_list<store::Table*>{&*R_Types, &*R_BonTypes, &*R_Design,
                                                                    &*R_Content, &*R_FonT, &*R_StdDes})
      createEmpty(*table);
  }
  static void createEmpty(store::Table& table) {
    ASSERT_TRUE(table.create()) << table.declaration().label;
    table.close();
  }

  static void addType(std::int32_t number, const char* name) {
    TablesInUse held{R_Types};
    R_Types->clear();
    R_T->TYPENUMBER = number;
    R_T->TYPENAME.assign(name);
    ASSERT_TRUE(R_Types->add()) << ERRORCODE();
  }
  // The report types as stored: "number name details" each.
  static std::vector<std::string> types() {
    TablesInUse held{R_Types};
    std::vector<std::string> lines;
    R_Types->set(R_T_TYPENUMBERKEY);
    while (R_Types->next())
      lines.push_back(std::to_string(R_T->TYPENUMBER) + " " + std::string(R_T->TYPENAME.clipped()) + " " +
                      std::to_string(R_T->NUMBEROFDETAILS));
    return lines;
  }

  // Starts the form with request on a thread of its own, as a browse does: a change or delete
  // finds its record first, re-read with change watching. Answers the thread; response and the
  // record left in the buffer are read when the form has ended.
  int startForm(std::int32_t request, std::int32_t number = 0) {
    return rt_.start([this, request, number] {
      TablesInUse held{R_Types};
      R_Types->clear();
      if (request != frame::InsertRecord) {
        R_T->TYPENUMBER = number;
        ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
        R_Types->watch();
        ASSERT_TRUE(R_Types->reget(R_T_TYPENUMBERKEY, R_Types->position(R_T_TYPENUMBERKEY)));
      }
      *Glo_Request = request;
      formProcedure_();
      response_ = *Glo_Response;
      left_ = std::string(R_T->TYPENAME.clipped());
    });
  }
  ui::Window& form(int thread) { return *rt_.window(thread); }
  std::string shown(int thread, const char* use) { return form(thread).property(use, Prop::Text).text(); }
  void press(int thread, const char* use) { rt_.post(Event::Accepted, use, thread); }

  void (*formProcedure_)() = UpdateSampleType;  // the form procedure startForm calls
  std::int32_t response_ = 0;
  std::string left_;  // the name in the buffer the form left
};

TEST_F(UpdateFormTest, AnInsertCancelledGivesTheSameNumberNextTime) {
  addType(1, "Invoices");
  addType(2, "Orders");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const int thread = startForm(frame::InsertRecord);
    ASSERT_NE(rt_.window(thread), nullptr);
    EXPECT_EQ(form(thread).property(0, Prop::Text).text(), "Adding a report type");
    EXPECT_EQ(shown(thread, "?Number"), "3");
    EXPECT_EQ(shown(thread, "?Details"), "3") << "the primed value is in the numbered record";
    EXPECT_EQ(types().back(), "3  3") << "numbering added the primed record at once";
    press(thread, "?Cancel");
    EXPECT_EQ(rt_.window(thread), nullptr);
    EXPECT_EQ(response_, frame::RequestCancelled);
    EXPECT_EQ(types(), (std::vector<std::string>{"1 Invoices 0", "2 Orders 0"}));
  }
}

TEST_F(UpdateFormTest, AnInsertIsSavedOverTheNumberedRecord) {
  addType(1, "Invoices");
  const int thread = startForm(frame::InsertRecord);
  form(thread).setProperty("?Name", Prop::Text, "Credit notes");
  form(thread).setProperty("?Details", Prop::Text, "2");
  press(thread, "?OK");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(left_, "Credit notes");
  EXPECT_EQ(types(), (std::vector<std::string>{"1 Invoices 0", "2 Credit notes 2"}));
  EXPECT_TRUE(rt_.messages().empty());
}

// A duplicate of a key the form tests is named by warning 24; one of a key it does not test (the
// number, typed over the one numbering gave) still says what failed, with warning 14.
TEST_F(UpdateFormTest, ADuplicateOnSaveIsReportedAndKeepsTheFormOpen) {
  const struct {
    const char* why;
    const char* use;
    const char* typed;
    const char* caption;
    std::string text;
  } cases[] = {
      {"the name, regardless of case", "?Name", "INVOICES", "Duplicate Key Error",
       "Adding this record creates a duplicate entry for the key:the report type's name"},
      {"the number", "?Number", "1", "Record Insert Error",
       "An error was experienced during the update of record.  Error: Creates Duplicate Key (40)."},
  };
  addType(1, "Invoices");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::size_t before = rt_.messages().size();
    const int thread = startForm(frame::InsertRecord);
    form(thread).setProperty("?Name", Prop::Text, "Credit notes");
    form(thread).setProperty(c.use, Prop::Text, c.typed);
    rt_.answerMessage(ui::Button::Ok);
    press(thread, "?OK");
    ASSERT_EQ(rt_.messages().size(), before + 1);
    EXPECT_EQ(rt_.messages().back().caption, c.caption);
    EXPECT_EQ(rt_.messages().back().text, c.text);
    ASSERT_NE(rt_.window(thread), nullptr);
    press(thread, "?Cancel");
    EXPECT_EQ(types(), (std::vector<std::string>{"1 Invoices 0"}));
  }
}

// A type with a blank name exists, and the primed record's name is blank too: every ADD of
// numbering fails on the unique name. Retry tries three times more; Cancel leaves without a window.
TEST_F(UpdateFormTest, ThreeFailedAddsOnABlankUniqueNameGiveWarning25) {
  addType(1, "");
  rt_.answerMessage(ui::Button::Retry);
  rt_.answerMessage(ui::Button::Cancel);
  const int thread = startForm(frame::InsertRecord);
  EXPECT_EQ(rt_.window(thread), nullptr) << "the window never opens";
  ASSERT_EQ(rt_.messages().size(), 2u);
  for (const ui::test::AskedMessage& asked : rt_.messages()) {
    EXPECT_EQ(asked.caption, "Auto Increment Error");
    EXPECT_EQ(
        asked.text,
        "Attempts to automatically number this record have failed.  Error: Creates Duplicate Key (40).");
    EXPECT_EQ(asked.buttons, ui::Button::Retry | ui::Button::Cancel);
  }
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_EQ(types(), (std::vector<std::string>{"1  0"}));
}

// Another process changes the type between display and save: warning 38, the form shows the
// other station's values and stays open; Ctrl+' brings back the name typed; saving again writes it.
TEST_F(UpdateFormTest, AChangeMeetingAnotherStationsChangeShowsItsValuesAndTheDittoKeyRecallsTheTyped) {
  addType(5, "Invoices");
  const int thread = startForm(frame::ChangeRecord, 5);
  EXPECT_EQ(form(thread).property(0, Prop::Text).text(), "Changing a report type");
  EXPECT_EQ(shown(thread, "?Name"), "Invoices");
  ChildProcess otherStation(ChangingTheType(5, [](TypesRecord& type) {
    type.TYPENAME.assign("Theirs");
    type.NUMBEROFDETAILS = 7;
  }));
  ASSERT_EQ(otherStation.join(), 0);

  form(thread).setProperty("?Name", Prop::Text, "Mine");
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Record Was Not Updated");
  ASSERT_NE(rt_.window(thread), nullptr);
  EXPECT_EQ(shown(thread, "?Name"), "Theirs");
  EXPECT_EQ(shown(thread, "?Details"), "7");

  rt_.pressKey(thread, form(thread).control("?Name"), ui::Key::Ctrl | ui::Key::Quote);
  EXPECT_EQ(shown(thread, "?Name"), "Mine");
  EXPECT_EQ(shown(thread, "?Details"), "7") << "only the field of that entry is recalled";
  press(thread, "?OK");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(types(), (std::vector<std::string>{"5 Mine 7"}));
}

TEST_F(UpdateFormTest, AFieldCheckThatFailsStopsTheSaveOnItsEntry) {
  addType(5, "Invoices");
  const int thread = startForm(frame::ChangeRecord, 5);
  form(thread).setProperty("?Details", Prop::Text, "150");
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Range Error");
  EXPECT_EQ(rt_.messages()[0].text, "The value of Detail bands must be between 0 and 99.");
  ASSERT_NE(rt_.window(thread), nullptr);
  EXPECT_EQ(form(thread).property(0, Prop::AcceptAll).number(), 0);
  EXPECT_EQ(types(), (std::vector<std::string>{"5 Invoices 0"}));
  form(thread).setProperty("?Details", Prop::Text, "12");
  press(thread, "?OK");
  EXPECT_EQ(types(), (std::vector<std::string>{"5 Invoices 12"}));
}

// The update cannot begin while another process holds the main database: warning 34 from the
// update procedure, then warning 16 asks; No closes the form unsaved.
TEST_F(UpdateFormTest, AFailedChangeAsksToTryAgainAndNoClosesUnsaved) {
  addType(5, "Invoices");
  const int thread = startForm(frame::ChangeRecord, 5);
  form(thread).setProperty("?Name", Prop::Text, "Mine");
  ChildProcess otherStation(HoldingTheTypesInATransaction());
  ASSERT_TRUE(otherStation.waitUntilReady());
  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::No);
  press(thread, "?OK");
  otherStation.goOn();
  EXPECT_EQ(otherStation.join(), 0);
  ASSERT_EQ(rt_.messages().size(), 2u);
  EXPECT_EQ(rt_.messages()[0].caption, "Transaction Framing Error");
  EXPECT_EQ(rt_.messages()[1].caption, "Record Update Error");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCancelled);
  EXPECT_EQ(types(), (std::vector<std::string>{"5 Invoices 0"}));
}

TEST_F(UpdateFormTest, ADeleteAsksFirstAndNeverOpensTheWindow) {
  const struct {
    int answer;
    std::int32_t response;
    std::vector<std::string> left;
  } cases[] = {
      {ui::Button::Cancel, frame::RequestCancelled, {"5 Invoices 0"}},
      {ui::Button::Ok, frame::RequestCompleted, {}},
  };
  addType(5, "Invoices");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::size_t before = rt_.messages().size();
    rt_.answerMessage(c.answer);
    const int thread = startForm(frame::DeleteRecord, 5);
    EXPECT_EQ(rt_.window(thread), nullptr);
    ASSERT_EQ(rt_.messages().size(), before + 1);
    EXPECT_EQ(rt_.messages().back().caption, "Confirm Delete");
    EXPECT_EQ(response_, c.response);
    EXPECT_EQ(types(), c.left);
  }
}

// A resizable form keeps its opening size as its least; in a larger window its entries keep their
// size and place at the top left and its buttons, at the bottom right, move with that corner. A
// form that is not resizable leaves them where they were.
TEST_F(UpdateFormTest, AResizableFormKeepsItsControlsSizeAndMovesItsButtonsWithTheCorner) {
  struct Place {
    const char* use;
    long x, y, width, height;
  };
  const struct {
    const char* why;
    void (*procedure)();
    long leastWidth, leastHeight;  // 0: no least size
    std::vector<Place> after;      // at twice the opening size (200 by 86)
  } cases[] = {
      {"resizable",
       UpdateSampleTypeResizable,
       200,
       86,
       // OK and Cancel, a row right of the middle, 200 across and 86 down with the corner.
       {{"?Name", 80, 24, 110, 12}, {"?OK", 286, 150, 50, 14}, {"?Cancel", 342, 150, 50, 14}}},
      {"fixed", UpdateSampleType, 0, 0, {{"?Name", 80, 24, 110, 12}, {"?OK", 86, 64, 50, 14}}},
  };
  addType(5, "Invoices");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    formProcedure_ = c.procedure;
    const int thread = startForm(frame::ChangeRecord, 5);
    ui::Window& window = form(thread);
    EXPECT_EQ(window.property(0, Prop::MinWidth).number(), c.leastWidth);
    EXPECT_EQ(window.property(0, Prop::MinHeight).number(), c.leastHeight);
    rt_.resizeWindow(thread, 400, 172);
    EXPECT_EQ(window.property(0, Prop::Width).number(), 400);
    for (const Place& p : c.after) {
      SCOPED_TRACE(p.use);
      EXPECT_EQ(window.property(p.use, Prop::Xpos).number(), p.x);
      EXPECT_EQ(window.property(p.use, Prop::Ypos).number(), p.y);
      EXPECT_EQ(window.property(p.use, Prop::Width).number(), p.width);
      EXPECT_EQ(window.property(p.use, Prop::Height).number(), p.height);
    }
    EXPECT_EQ(shown(thread, "?Name"), "Invoices") << "redisplayed after the size change";
    press(thread, "?Cancel");
    EXPECT_EQ(rt_.window(thread), nullptr);
  }
}

// Expressions over the form's record read it as the accepted entries left it (the stored record
// still says "Invoices" and 0 then); the names are known only while the form runs.
TEST_F(UpdateFormTest, TheFormsRecordIsKnownByNameAsEdited) {
  addType(5, "Invoices");
  formProcedure_ = UpdateSampleTypeReadingByName;
  const int thread = startForm(frame::ChangeRecord, 5);
  form(thread).setProperty("?Name", Prop::Text, "Mine");
  form(thread).setProperty("?Details", Prop::Text, "7");
  press(thread, "?OK");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(readByName.values, (std::vector<std::string>{"Mine|8"}));
  EXPECT_FALSE(readByName.boundAfterwards);
  EXPECT_EQ(types(), (std::vector<std::string>{"5 Mine 7"}));
}

// The form as a person sees it, kept under build/: the name's entry is white where it stands.
TEST_F(UpdateFormTest, Screenshot) {
  addType(5, "Invoices");
  const int thread = startForm(frame::ChangeRecord, 5);
  ASSERT_TRUE(rt_.screenshot(thread, "sample_form.png"));
  const QImage shot("sample_form.png");
  ASSERT_FALSE(shot.isNull());
  // Dialog units of "MS Sans Serif" 8 are 1.5 by 1.625 pixels: the name's entry spans x 80..190,
  // y 24..36; a point in it past the end of "Invoices".
  EXPECT_EQ(shot.pixelColor(int(170 * 1.5), int(30 * 1.625)).name().toStdString(), "#ffffff");
  press(thread, "?Cancel");
}

// A browse list over the report types calls the form through RunUpdateForm: New, Change and
// Delete each meet the form through Glo:Request and Glo:Response, and the list shows the result.
TEST_F(UpdateFormTest, ABrowseListCallsTheFormThroughRequestAndResponse) {
  addType(1, "Invoices");
  addType(2, "Orders");
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> highlighted;
  const int thread = rt_.start([&] {
    TablesInUse held{R_Types};
    *Glo_Request = 0;
    frame::ProcedureRequest request;
    FakeListHost host;
    frame::BrowseSetup setup;
    setup.prefix = "BRW1";
    setup.table = &R_Types.get();
    setup.label = "R_Types";
    setup.fields = {{&R_Types.get(), "TYPENAME"}, {&R_Types.get(), "TYPENUMBER"}};
    setup.columns = {{0, {}}};
    frame::BrowseOrder byName;
    byName.key = R_T_TYPENAMEKEY;
    setup.orders = {byName};
    setup.updateForm = UpdateSampleType;
    setup.menu = frame::BrowseMenu::WithoutSelect;
    frame::BrowseList list(setup, request, host);
    frame::RefreshBrowse(request, {&list});
    auto note = [&] {
      while (!host.listEvents.empty()) {
        host.listEvents.pop_front();
        list.takeNewSelection(0);
      }
      std::vector<std::string> names;
      for (const frame::BrowseRow& row : list.rows())
        names.push_back(std::string(store::clip(list.cell(row, 0).toText())));
      pages.push_back(names);
      highlighted.push_back(list.currentRow() ? names.at(static_cast<std::size_t>(list.currentRow() - 1))
                                              : "");
    };
    note();
    for (frame::BrowseButton button :
         {frame::BrowseButton::New, frame::BrowseButton::Change, frame::BrowseButton::Delete}) {
      list.takeButton(button);
      note();
    }
  });
  ASSERT_NE(rt_.window(thread), nullptr);  // the form of New
  EXPECT_EQ(shown(thread, "?Number"), "3");
  form(thread).setProperty("?Name", Prop::Text, "Credit notes");
  press(thread, "?OK");
  ASSERT_NE(rt_.window(thread), nullptr);  // the form of Change, on the new row
  EXPECT_EQ(shown(thread, "?Name"), "Credit notes");
  form(thread).setProperty("?Name", Prop::Text, "Credits");
  rt_.answerMessage(ui::Button::Ok);  // the Delete that follows: confirmed
  press(thread, "?OK");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"Invoices", "Orders"},
                                                          {"Credit notes", "Invoices", "Orders"},
                                                          {"Credits", "Invoices", "Orders"},
                                                          {"Invoices", "Orders"}}));
  EXPECT_EQ(highlighted, (std::vector<std::string>{"Invoices", "Credit notes", "Credits", "Invoices"}));
  EXPECT_EQ(types(), (std::vector<std::string>{"1 Invoices 0", "2 Orders 0"}));
}

}  // namespace
