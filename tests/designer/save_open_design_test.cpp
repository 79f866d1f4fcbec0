// The open-and-save-design dialog on a real window in test mode: a new name gets the next number
// over all report types, an existing one is overwritten only when confirmed, opening checks the
// name, Delete takes a design with what names it, the check box toggles the standard design by the
// stored record, and the line beside it names the standard design. The screenshot shows the two
// lists.
#include "designer/save_open_design.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cstdlib>

#include "frame/designer_texts.h"
#include "platform/store/test_support.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message.h"
#include "tests/designer/picker_fixture.h"

namespace designer {
namespace {

using ui::Button;
using ui::Event;
using ui::Key;
using ui::Prop;

using Names = std::vector<std::string>;

class SaveOpenDesignTest : public PickerFixture {
 protected:
  void SetUp() override {
    PickerFixture::SetUp();
    frame::DesignerTexts.load("no-translation-file.ini");
  }

  // The dialog on a thread of its own, as the designer calls it: its report type and design in the
  // buffers.
  int startDialog(std::uint8_t mode, std::int32_t type, std::int32_t design, const std::string& name) {
    return rt_.start([this, mode, type, design, name] {
      R_Types->clear();
      R_T->TYPENUMBER = type;
      R_Design->clear();
      R_D->DESIGNNUMBER = design;
      R_D->TYPENUMBER = type;
      R_D->DESIGNNAME = name;
      *Glo_Request = frame::SelectRecord;
      SaveOpenDesign(mode);
      result_ = {true, *Glo_Response, *R_T, *R_D};
    });
  }

  // The user replaces the design name with text.
  void typeName(int thread, const std::string& text) {
    const int entry = control(thread, "?R_D:DESIGNNAME");
    window(thread).setProperty(entry, Prop::Text, "");
    rt_.typeText(thread, entry, text);
  }
  std::string shownName(int thread) { return window(thread).property("?R_D:DESIGNNAME", Prop::Text).text(); }
  std::string standardLine(int thread) {
    return rt_.shownText(thread, control(thread, "?LOC:STANDARDLAYOUT"));
  }
  long defaultChecked(int thread) { return window(thread).property("?LOC:DEFAULT", Prop::Checked).number(); }
  void press(int thread, const char* use) { rt_.post(Event::Accepted, use, thread); }
  void clickDefault(int thread) { rt_.click(thread, control(thread, "?LOC:DEFAULT"), 4, 4); }
  // Clicks the row of a list that shows name.
  void clickRow(int thread, const char* list, const std::string& name, int keyCode = Key::LeftButton) {
    const Names names = shownNames(thread, list);
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    rt_.clickRow(thread, control(thread, list), static_cast<int>(at - names.begin()) + 1, keyCode);
  }

  const std::vector<DesignRow> seededDesigns{{1, 1, "Standard"}, {2, 1, "Compact"}, {5, 2, "Summary"}};
};

// One window, two help keys: its Help button shows the part of its page for the mode.
TEST_F(SaveOpenDesignTest, HelpShowsThePageOfTheMode) {
  for (const auto& [mode, page] : {std::pair{OpenDesignMode, "#open"}, std::pair{SaveDesignMode, "#save"}}) {
    const int thread = startDialog(mode, 1, 2, "Compact");
    rt_.click(thread, control(thread, "?HELPBUTTON"), 4, 4);
    EXPECT_EQ(ui::shownHelpPage(), std::string(":/tolmerin/help/windows/open_save_design.html") + page);
    ui::closeHelp();
    press(thread, "?CANCEL");
    EXPECT_TRUE(result_.returned);
  }
}

TEST_F(SaveOpenDesignTest, SaveModeListsOnlyTheCallersTypeAndItsDesigns) {
  const int thread = startDialog(SaveDesignMode, 1, 2, "Compact");
  EXPECT_EQ(rt_.shownText(thread, 0), "Save Design As");
  EXPECT_EQ(shownNames(thread, "?LIST:2"), Names{"Invoices"});
  EXPECT_EQ(window(thread).property("?LIST:2", Prop::Disable).number(), 1);
  EXPECT_EQ(shownNames(thread, "?LIST"), (Names{"Compact", "Standard"}));
  EXPECT_EQ(shownHighlight(thread, "?LIST"), "Compact") << "the caller's design";
  EXPECT_EQ(shownName(thread), "Compact");
  EXPECT_EQ(window(thread).property("?R_D:DESIGNNAME", Prop::Disable).number(), 0);
}

// A name no design of the type has: a new record under one more than the highest number in the
// whole table (5, of another type), with the caller's type; a blank name is not refused.
TEST_F(SaveOpenDesignTest, ANewNameIsAddedUnderTheNextNumberOverAllTypes) {
  for (const std::string name : {"Quarterly", ""}) {
    result_ = {};
    const int thread = startDialog(SaveDesignMode, 1, 0, "");
    typeName(thread, name);
    press(thread, "?OK");
    ASSERT_TRUE(result_.returned) << name;
    EXPECT_EQ(result_.response, frame::RequestCompleted);
    EXPECT_EQ(+result_.design.DESIGNNUMBER, 6);
    EXPECT_EQ(+result_.design.TYPENUMBER, 1);
    EXPECT_EQ(result_.design.DESIGNNAME, name);
    std::vector<DesignRow> expected = seededDesigns;
    expected.push_back(DesignRow{6, 1, name});
    EXPECT_EQ(storedDesigns(), expected);
    // Back to the seeded table for the next name.
    TablesInUse tables{R_Design};
    R_D->DESIGNNUMBER = 6;
    ASSERT_TRUE(R_Design->get(R_D_DESIGNNUMBERKEY));
    ASSERT_TRUE(R_Design->erase());
  }
}

TEST_F(SaveOpenDesignTest, AnExistingNameIsOverwrittenOnlyWhenConfirmed) {
  const int thread = startDialog(SaveDesignMode, 1, 0, "");
  typeName(thread, "standard");  // names compare without regard to case
  rt_.answerMessage(Button::No);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  const ui::test::AskedMessage& asked = rt_.messages().back();
  EXPECT_EQ(asked.caption, "WARNING: Overwriting Existing Design");
  EXPECT_EQ(asked.text, "This design already exists.  Do you want to overwrite existing design?");
  EXPECT_EQ(asked.icon, ui::Icon::Stop);
  EXPECT_EQ(asked.buttons, Button::Yes | Button::No);
  EXPECT_EQ(asked.defaultButton, Button::No);
  EXPECT_FALSE(result_.returned) << "No keeps the dialog open";
  EXPECT_EQ(storedDesigns(), seededDesigns);

  rt_.answerMessage(Button::Yes);
  press(thread, "?OK");
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCompleted);
  EXPECT_EQ(+result_.design.DESIGNNUMBER, 1) << "the existing number";
  EXPECT_EQ(storedDesigns(), seededDesigns) << "nothing added";
}

// A design record the database refuses: the message quotes the store's error, nothing is added
// and the dialog stays open for another try.
TEST_F(SaveOpenDesignTest, ADesignTheDatabaseRefusesIsNotSavedAndSaysWhy) {
  std::string error;
  ASSERT_TRUE(store::testing::damageWithSql(
      path("layout.db"),
      "CREATE TRIGGER refuse BEFORE INSERT ON Layouts BEGIN SELECT RAISE(ABORT,'full'); END", &error))
      << error;
  const int thread = startDialog(SaveDesignMode, 1, 0, "");
  typeName(thread, "Quarterly");
  rt_.answerMessage(Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  const ui::test::AskedMessage& asked = rt_.messages().back();
  EXPECT_EQ(asked.caption, "Design Not Saved");
  const std::string quoted =
      "Error in saving design.  Please contact the producer of this software, quoting the following error "
      "messages.||Error 90, ";
  EXPECT_EQ(asked.text.substr(0, quoted.size()), quoted);
  EXPECT_GT(asked.text.size(), quoted.size()) << "the error's own text follows";
  EXPECT_EQ(asked.icon, ui::Icon::Stop);
  EXPECT_EQ(asked.buttons, Button::Ok);
  EXPECT_FALSE(result_.returned) << "the window stays open";
  EXPECT_EQ(storedDesigns(), seededDesigns);
  press(thread, "?CANCEL");
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCancelled);
}

class SaveOpenDesignOnEmptyTable : public SaveOpenDesignTest {
 protected:
  bool seeded() const override { return false; }
  void SetUp() override {
    SaveOpenDesignTest::SetUp();
    TablesInUse tables{R_Types};
    addType(7, "Letters", 0);
  }
};

TEST_F(SaveOpenDesignOnEmptyTable, TheFirstDesignIsNumberOne) {
  const int thread = startDialog(SaveDesignMode, 7, 0, "");
  EXPECT_TRUE(shownNames(thread, "?LIST").empty());
  typeName(thread, "First");
  press(thread, "?OK");
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{1, 7, "First"}}));
}

TEST_F(SaveOpenDesignTest, OpenChoosesTheHighlightedDesignByOkOrDoubleClick) {
  int thread = startDialog(OpenDesignMode, 1, 2, "Compact");
  EXPECT_EQ(rt_.shownText(thread, 0), "Open Design");
  EXPECT_EQ(shownNames(thread, "?LIST:2"), (Names{"Invoices", "Orders", "Labels", "Delivery notes"}));
  EXPECT_EQ(shownHighlight(thread, "?LIST:2"), "Invoices");
  EXPECT_EQ(shownHighlight(thread, "?LIST"), "Compact");
  EXPECT_EQ(window(thread).property("?R_D:DESIGNNAME", Prop::Disable).number(), 1);
  press(thread, "?OK");
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCompleted);
  EXPECT_EQ(+result_.design.DESIGNNUMBER, 2);
  EXPECT_EQ(+result_.type.TYPENUMBER, 1);

  result_ = {};
  thread = startDialog(OpenDesignMode, 1, 2, "Compact");
  clickRow(thread, "?LIST:2", "Orders");
  EXPECT_EQ(shownNames(thread, "?LIST"), Names{"Summary"});
  clickRow(thread, "?LIST", "Summary");
  clickRow(thread, "?LIST", "Summary", Key::LeftDoubleClick);
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(+result_.design.DESIGNNUMBER, 5);
  EXPECT_EQ(+result_.type.TYPENUMBER, 2);
  EXPECT_EQ(result_.type.TYPENAME, "Orders");
}

// In open mode a digit typed in the report-type list goes to the first type whose number is at
// least the digit (a letter counts as 0), and the designs list follows the type.
TEST_F(SaveOpenDesignTest, TheReportTypeListLocatesByNumber) {
  const struct {
    std::int32_t from;  // the type highlighted when the dialog opens
    const char* typed;
    const char* type;
    Names designs;
  } cases[] = {
      {4, "2", "Orders", {"Summary"}},
      {1, "3", "Labels", {}},
      {1, "9", "Delivery notes", {}},  // beyond the last number: the last type
      {4, "x", "Invoices", {"Compact", "Standard"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    result_ = {};
    const int thread = startDialog(OpenDesignMode, c.from, 0, "");
    rt_.typeText(thread, control(thread, "?LIST:2"), c.typed);
    EXPECT_EQ(shownHighlight(thread, "?LIST:2"), c.type);
    EXPECT_EQ(shownNames(thread, "?LIST"), c.designs);
    press(thread, "?CANCEL");
    ASSERT_TRUE(result_.returned);
  }
}

TEST_F(SaveOpenDesignTest, OpeningATypeWithoutDesignsSaysTheNameDoesNotExist) {
  const int thread = startDialog(OpenDesignMode, 1, 1, "Standard");
  clickRow(thread, "?LIST:2", "Labels");
  EXPECT_TRUE(shownNames(thread, "?LIST").empty());
  EXPECT_EQ(shownName(thread), "");
  rt_.answerMessage(Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages().back().text, "|This design does not exist.  Please select an existing design");
  EXPECT_EQ(rt_.messages().back().caption, "Open Existing Design");
  EXPECT_EQ(rt_.messages().back().icon, ui::Icon::Exclamation);
  EXPECT_FALSE(result_.returned);
  press(thread, "?CANCEL");
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCancelled);
  EXPECT_EQ(+result_.type.TYPENUMBER, 3) << "Cancel leaves the highlighted type";
}

// The line beside the check box names the design the type's standard-design record points to,
// whichever design is highlighted; the check box says whether the highlighted one is it.
TEST_F(SaveOpenDesignTest, TheStandardDesignLineAndCheckBoxFollowTheLists) {
  const int thread = startDialog(OpenDesignMode, 1, 2, "Compact");
  EXPECT_EQ(standardLine(thread), "Standard");
  EXPECT_EQ(defaultChecked(thread), 0);
  clickRow(thread, "?LIST", "Standard");
  EXPECT_EQ(defaultChecked(thread), 1);
  EXPECT_EQ(shownName(thread), "Standard");
  clickRow(thread, "?LIST:2", "Orders");
  EXPECT_EQ(standardLine(thread), "(None)");
  EXPECT_EQ(defaultChecked(thread), 0);
}

// The toggle is decided by the stored record: on a type without a standard design the first click
// makes the highlighted design standard and the second removes the record; on a type whose standard
// design is another one the first click points the record at the highlighted one, the second
// removes it. The line follows each click.
TEST_F(SaveOpenDesignTest, TheCheckBoxTogglesTheStandardDesignByTheStoredRecord) {
  struct Case {
    std::int32_t type;
    std::int32_t design;
    const char* name;
    std::int32_t recordBefore;  // -1: the type has no R_StdDes record
  };
  for (const Case c : {Case{2, 5, "Summary", -1}, Case{1, 2, "Compact", 1}}) {
    const int thread = startDialog(OpenDesignMode, c.type, c.design, c.name);
    ASSERT_EQ(standardRecordOf(c.type), c.recordBefore);
    clickDefault(thread);
    EXPECT_EQ(standardRecordOf(c.type), c.design) << c.name;
    EXPECT_EQ(defaultChecked(thread), 1) << c.name;
    EXPECT_EQ(standardLine(thread), c.name);
    clickDefault(thread);
    EXPECT_EQ(standardRecordOf(c.type), -1) << c.name;
    EXPECT_EQ(defaultChecked(thread), 0) << c.name;
    EXPECT_EQ(standardLine(thread), "(None)");
    press(thread, "?CANCEL");
  }
}

// Saving: a name typed and, with the first click after it, the check box clicked: the click both
// takes the name and toggles the standard design.
TEST_F(SaveOpenDesignTest, TheFirstClickAfterTypingTheNameTogglesTheStandardDesign) {
  const int thread = startDialog(SaveDesignMode, 2, 5, "Summary");
  ASSERT_EQ(standardRecordOf(2), -1);
  rt_.post(Event::GainFocus, 0, thread);  // the dialog is the active window, as on a screen
  typeName(thread, "Yearly");
  clickDefault(thread);
  EXPECT_EQ(standardRecordOf(2), 5);
  EXPECT_EQ(defaultChecked(thread), 1);
  EXPECT_EQ(rt_.shownText(thread, control(thread, "?R_D:DESIGNNAME")), "Yearly");
  press(thread, "?CANCEL");
}

// A name typed in the entry stays when the user goes to another window and back without touching
// the list, with the list holding designs or none; a design the user then chooses in the list
// still fills the entry with its name.
TEST_F(SaveOpenDesignTest, ATypedNameOutlastsAVisitToAnotherWindow) {
  const struct {
    std::int32_t type, design;
    const char* callersName;
  } cases[] = {{1, 2, "Compact"}, {3, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.callersName);
    result_ = {};
    const int thread = startDialog(SaveDesignMode, c.type, c.design, c.callersName);
    const int entry = control(thread, "?R_D:DESIGNNAME");
    rt_.typeText(thread, entry, "Yearly");
    rt_.switchAwayAndBack(thread);
    EXPECT_EQ(rt_.shownText(thread, entry), "Yearly");
    rt_.switchAwayAndBack(thread);
    EXPECT_EQ(rt_.shownText(thread, entry), "Yearly") << "the second visit";
    if (c.design != 0) {
      clickRow(thread, "?LIST", "Standard");
      EXPECT_EQ(rt_.shownText(thread, entry), "Standard") << "the user's choice in the list";
      clickRow(thread, "?LIST", "Compact");
      EXPECT_EQ(rt_.shownText(thread, entry), "Compact");
      rt_.typeText(thread, entry, "X");
      rt_.switchAwayAndBack(thread);
    }
    press(thread, "?OK");
    ASSERT_TRUE(result_.returned);
    EXPECT_EQ(result_.design.DESIGNNAME, c.design != 0 ? "CompactX" : "Yearly");
  }
}

// Deleting the type's standard design takes its content records and row, clears the type's
// R_T:STANDARDDESIGN and removes the R_StdDes record that names it, so that a later design given
// the same number is not standard by accident.
TEST_F(SaveOpenDesignTest, DeleteTakesTheDesignWithEverythingThatNamesIt) {
  const int thread = startDialog(OpenDesignMode, 1, 1, "Standard");
  rt_.answerMessage(Button::No);
  press(thread, "?BUTTON4");
  EXPECT_EQ(rt_.messages().back().caption, "WARNING: Deleting design");
  EXPECT_EQ(rt_.messages().back().defaultButton, Button::No);
  EXPECT_EQ(storedDesigns(), seededDesigns);

  rt_.answerMessage(Button::Yes);
  press(thread, "?BUTTON4");
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{2, 1, "Compact"}, {5, 2, "Summary"}}));
  EXPECT_EQ(contentRecordsOf(1), 0);
  EXPECT_EQ(contentRecordsOf(2), 3);
  EXPECT_EQ(typesStandardDesign(1), 0);
  EXPECT_EQ(standardRecordOf(1), -1);
  EXPECT_EQ(shownNames(thread, "?LIST"), Names{"Compact"});
  EXPECT_EQ(shownHighlight(thread, "?LIST"), "Compact");
  EXPECT_EQ(shownName(thread), "Compact");
  EXPECT_EQ(standardLine(thread), "(None)");

  // A design that is not the standard one leaves the standard design alone.
  clickRow(thread, "?LIST:2", "Orders");
  TablesInUse tables{R_StdDes};
  R_S->TYPENR = 2;
  R_S->STANDARDDESIGN = 9;
  ASSERT_TRUE(R_StdDes->add());
  rt_.answerMessage(Button::Yes);
  press(thread, "?BUTTON4");
  EXPECT_EQ(storedDesigns(), (std::vector<DesignRow>{{2, 1, "Compact"}}));
  EXPECT_EQ(standardRecordOf(2), 9);
}

// With no design listed, Delete and the check box would act on a design the user cannot see: they
// do nothing.
TEST_F(SaveOpenDesignTest, DeleteAndTheCheckBoxDoNothingWithoutDesigns) {
  const int thread = startDialog(OpenDesignMode, 1, 1, "Standard");
  clickRow(thread, "?LIST:2", "Labels");
  press(thread, "?BUTTON4");
  EXPECT_TRUE(rt_.messages().empty()) << "nothing to confirm";
  clickDefault(thread);
  EXPECT_EQ(defaultChecked(thread), 0);
  EXPECT_EQ(standardRecordOf(3), -1);
  EXPECT_EQ(storedDesigns(), seededDesigns);
  EXPECT_EQ(standardRecordOf(1), 1);
}

// The dialog as a person sees it, kept under build/: the caller's design shows the selection colour
// in the designs list and the caller's type in the report types.
TEST_F(SaveOpenDesignTest, Screenshot) {
  const int thread = startDialog(OpenDesignMode, 2, 5, "Summary");
  ASSERT_TRUE(rt_.screenshot(thread, "save_open_design.png"));
  const QImage shot("save_open_design.png");
  ASSERT_FALSE(shot.isNull());
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  // The row of a list (1-based) that shows the selection colour across the middle of its width.
  auto highlightedRow = [&](const char* list) {
    const auto rect = rt_.shownRect(thread, control(thread, list));
    std::vector<int> band;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      const QColor c = shot.pixelColor(rect.x + rect.width / 2, y);
      if (std::abs(c.red() - highlight.red()) < 24 && std::abs(c.green() - highlight.green()) < 24 &&
          std::abs(c.blue() - highlight.blue()) < 24)
        band.push_back(y);
    }
    if (band.empty()) return 0;
    const int rowHeight = band.back() - band.front() + 1;
    return (band.front() - rect.y) / rowHeight + 1;
  };
  EXPECT_EQ(highlightedRow("?LIST"), 1) << "Summary";
  EXPECT_EQ(highlightedRow("?LIST:2"), 2) << "Orders";
}

}  // namespace
}  // namespace designer
