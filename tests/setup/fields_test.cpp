// The fields browse and the field form in test mode: the two sort orders with the letter locator,
// a new field's defaults, the boxes and list going into the record, fields that cannot be saved,
// a delete that takes the field off every type, a field renumbered meanwhile whose places follow
// it, Change and Delete on an empty catalogue, and screenshots of the browse and the form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/referential_integrity.h"
#include "platform/ui/message.h"
#include "setup/fields.h"
#include "tests/setup/fields_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

class FieldsTest : public FieldsFixture {
 protected:
  int startBrowse(std::int32_t request = 0) { return startWindow(setup::BrowseFields, request); }
  std::vector<std::string> column(int thread, std::size_t c) { return shown(thread, "?BROWSE:1", c); }
  std::string highlightedName(int thread) { return highlighted(thread, "?BROWSE:1"); }
  bool isChecked(int thread, const char* use) {
    return top(thread).property(use, Prop::Checked).number() != 0;
  }
  bool isHidden(int thread, const char* use) { return top(thread).property(use, Prop::Hide).number() != 0; }
  void click(int thread, const char* use) { rt_.click(thread, top(thread).control(use)); }

  // Four fields whose names and user names sort differently.
  static void addInvoiceFields() {
    addField({1, "CUSTNO", "Customer number"});
    addField({2, "AMOUNT", "Total amount"});
    addField({3, "INVDATE", "Date of invoice"});
    addField({4, "BALANCE", "Amount due"});
  }
};

// Each tab shows the list in its order, keeps the highlighted field when chosen, and its letter
// locator searches the name that order runs on.
TEST_F(FieldsTest, BothSortOrdersWithTheirLetterLocator) {
  addInvoiceFields();
  const int thread = startBrowse();
  EXPECT_EQ(caption(thread), "Fields");
  EXPECT_TRUE(isHidden(thread, "?SELECT:2"));
  const struct {
    int tab;  // 0: stay on the tab chosen
    const char* typed;
    std::size_t sortedColumn;  // 0 field name, 1 user field name
    std::vector<std::string> sorted;
    const char* highlightedField;
  } steps[] = {
      {0, "", 0, {"AMOUNT", "BALANCE", "CUSTNO", "INVDATE"}, "AMOUNT"},
      {0, "c", 0, {"AMOUNT", "BALANCE", "CUSTNO", "INVDATE"}, "CUSTNO"},
      {2, "", 1, {"Amount due", "Customer number", "Date of invoice", "Total amount"}, "CUSTNO"},
      {0, "t", 1, {"Amount due", "Customer number", "Date of invoice", "Total amount"}, "AMOUNT"},
      {0, "d", 1, {"Amount due", "Customer number", "Date of invoice", "Total amount"}, "INVDATE"},
      {1, "", 0, {"AMOUNT", "BALANCE", "CUSTNO", "INVDATE"}, "INVDATE"},
      {0, "b", 0, {"AMOUNT", "BALANCE", "CUSTNO", "INVDATE"}, "BALANCE"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.tab) + step.typed);
    if (step.tab) rt_.chooseTab(thread, top(thread).control("?CURRENTTAB"), step.tab);
    if (*step.typed) rt_.typeText(thread, top(thread).control("?BROWSE:1"), step.typed);
    EXPECT_EQ(column(thread, step.sortedColumn), step.sorted);
    EXPECT_EQ(highlightedName(thread), step.highlightedField);
  }
  press(thread, "?CLOSE");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

// A new field starts as a data field for the detail band, justified by default, numbered one above
// the highest; two fields may share both names.
TEST_F(FieldsTest, NewFieldsStartAsDetailDataFieldsAndMayShareTheirNames) {
  const int thread = startBrowse();
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    pressKey(thread, "?BROWSE:1", Key::Insert);
    ASSERT_EQ(caption(thread), "Record will be added");
    EXPECT_TRUE(isChecked(thread, "?LOC:FIELD"));
    EXPECT_FALSE(isChecked(thread, "?LOC:IMAGE") || isChecked(thread, "?LOC:CHECK") ||
                 isChecked(thread, "?LOC:TEXT"));
    EXPECT_TRUE(isChecked(thread, "?LOC:DETAIL"));
    EXPECT_FALSE(isChecked(thread, "?LOC:PAGEFORM") || isChecked(thread, "?LOC:PAGEHEADER") ||
                 isChecked(thread, "?LOC:PAGEFOOTER"));
    EXPECT_EQ(top(thread).property("?LOC:JUST", Prop::Text).text(), "Default");
    EXPECT_FALSE(isHidden(thread, "?R_F:PICTURE"));
    EXPECT_TRUE(isHidden(thread, "?R_F:RESIZABLE"));
    type(thread, "?R_F:USERFIELDNAME", "Customer");
    type(thread, "?R_F:FIELDNAME", "CUS:NAME");
    type(thread, "?R_F:PICTURE", "@s30");
    press(thread, "?OK");
    ASSERT_EQ(caption(thread), "Fields");
  }
  EXPECT_EQ(fields(), (std::vector<std::string>{"1|CUS:NAME|Customer|2|8|D|0|@s30",
                                                "2|CUS:NAME|Customer|2|8|D|0|@s30"}));
  EXPECT_TRUE(rt_.messages().empty());
}

// What the boxes and the list show is what is saved: the kinds and bands as bit sets (an old 16 for
// detail as 8), the justification's letter, the picture only for a data field and Resizable only
// for a text field.
TEST_F(FieldsTest, TheBoxesAndTheListAreSavedAsTheRecordsCodes) {
  addField({1, "NOTE", "Note", /*kinds=*/1 | 2 | 8, /*bands=*/2 | 16, "R", /*resizable=*/1, "@s80"});
  const struct {
    const char* name;
    std::vector<const char*> clicked;
    int justification;  // the list's item chosen; 0 none
    std::string stored;
  } cases[] = {
      {"unchanged boxes", {}, 0, "1|NOTE|Note|11|10|R|1|@s80"},
      {"no longer a data field", {"?LOC:FIELD"}, 0, "1|NOTE|Note|9|10|R|1|"},
      {"no longer a text field", {"?LOC:TEXT"}, 4, "1|NOTE|Note|3|10|C|0|@s80"},
      {"footer instead of header",
       {"?LOC:PAGEHEADER", "?LOC:PAGEFOOTER", "?LOC:CHECK"},
       2,
       "1|NOTE|Note|15|12|L|1|@s80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int thread = startBrowse();
    press(thread, "?CHANGE:3");
    ASSERT_EQ(caption(thread), "Record will be changed");
    EXPECT_EQ(top(thread).property("?LOC:JUST", Prop::Text).text(), "Right");
    EXPECT_TRUE(isChecked(thread, "?LOC:DETAIL")) << "16 is detail too";
    EXPECT_FALSE(isHidden(thread, "?R_F:RESIZABLE"));
    for (const char* use : c.clicked)
      click(thread, use);
    EXPECT_EQ(isHidden(thread, "?R_F:PICTURE"), !isChecked(thread, "?LOC:FIELD"));
    EXPECT_EQ(isHidden(thread, "?R_F:RESIZABLE"), !isChecked(thread, "?LOC:TEXT"));
    if (c.justification) rt_.chooseItem(thread, top(thread).control("?LOC:JUST"), c.justification);
    press(thread, "?OK");
    ASSERT_EQ(caption(thread), "Fields");
    press(thread, "?CLOSE");
    EXPECT_EQ(fields(), std::vector<std::string>{c.stored});
    // The next case starts from the same record.
    TablesInUse held{R_Fields};
    R_F->FIELDNUMBER = 1;
    ASSERT_TRUE(R_Fields->get(R_F_FIELDNUMBERKEY));
    R_F->FIELDTYPE = 11;
    R_F->BAND = 2 | 16;
    R_F->JUSTIFICATION = "R";
    R_F->RESIZABLE = 1;
    R_F->PICTURE = "@s80";
    ASSERT_TRUE(R_Fields->put());
  }
  EXPECT_TRUE(rt_.messages().empty());
}

// A field that may become no control, or sits in no band, is not saved: OK keeps the form open
// without a message until a box is checked again.
TEST_F(FieldsTest, AFieldWithNoKindOrNoBandIsNotSaved) {
  addField({1, "NOTE", "Note"});
  for (const char* box : {"?LOC:FIELD", "?LOC:DETAIL"}) {
    SCOPED_TRACE(box);
    const int thread = startBrowse();
    press(thread, "?CHANGE:3");
    type(thread, "?R_F:USERFIELDNAME", "Remark");
    click(thread, box);
    press(thread, "?OK");
    EXPECT_EQ(caption(thread), "Record will be changed");
    EXPECT_EQ(fields(), std::vector<std::string>{"1|NOTE|Note|2|8|D|0|"});
    click(thread, box);
    press(thread, "?OK");
    ASSERT_EQ(caption(thread), "Fields");
    press(thread, "?CLOSE");
    EXPECT_EQ(fields(), std::vector<std::string>{"1|NOTE|Remark|2|8|D|0|"});
    // Back to the first name for the next box.
    TablesInUse held{R_Fields};
    R_F->FIELDNUMBER = 1;
    ASSERT_TRUE(R_Fields->get(R_F_FIELDNUMBERKEY));
    R_F->USERFIELDNAME = "Note";
    ASSERT_TRUE(R_Fields->put());
  }
  EXPECT_TRUE(rt_.messages().empty());
}

// Deleting a field takes it off every report type; the other fields keep their places.
TEST_F(FieldsTest, DeletingAFieldTakesItOffEveryType) {
  addInvoiceFields();
  for (std::int32_t type : {1, 2})
    for (std::int32_t field : {1, 2, 3})
      addLink(type, field);
  const int thread = startBrowse();
  rt_.typeText(thread, top(thread).control("?BROWSE:1"), "c");
  ASSERT_EQ(highlightedName(thread), "CUSTNO");
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?DELETE:3");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Confirm Delete");
  EXPECT_EQ(column(thread, 0), (std::vector<std::string>{"AMOUNT", "BALANCE", "INVDATE"}));
  EXPECT_EQ(highlightedName(thread), "INVDATE");
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "1/3", "2/2", "2/3"}));
}

// Another window renumbers the field being changed, its places on the types with it: saving then
// meets the other change (its values are shown), and the save that follows writes the field under
// its new number with every place still on it.
TEST_F(FieldsTest, AFieldRenumberedMeanwhileKeepsItsPlacesThroughTheNextSave) {
  addInvoiceFields();
  for (std::int32_t type : {5, 6})
    for (std::int32_t field : {1, 3})
      addLink(type, field);
  const int thread = startBrowse();
  rt_.typeText(thread, top(thread).control("?BROWSE:1"), "i");
  press(thread, "?CHANGE:3");
  ASSERT_EQ(top(thread).property("?R_F:FIELDNAME", Prop::Text).text(), "INVDATE");
  type(thread, "?R_F:USERFIELDNAME", "Invoice date");

  rt_.start([] {
    TablesInUse held{R_Fields};
    R_F->FIELDNUMBER = 3;
    ASSERT_TRUE(R_Fields->get(R_F_FIELDNUMBERKEY));
    SaveFieldLinkValue();
    R_F->FIELDNUMBER = 9;
    EXPECT_EQ(UpdateFieldCascade(1), IntegrityDone);
  });
  EXPECT_EQ(links(), (std::vector<std::string>{"5/1", "5/9", "6/1", "6/9"}));

  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(rt_.messages().size(), 1u);
  EXPECT_EQ(rt_.messages()[0].caption, "Record Was Not Updated");
  ASSERT_EQ(caption(thread), "Record will be changed");
  EXPECT_EQ(top(thread).property("?R_F:USERFIELDNAME", Prop::Text).text(), "Date of invoice");
  type(thread, "?R_F:USERFIELDNAME", "Invoice date");
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Fields");
  EXPECT_EQ(fields(),
            (std::vector<std::string>{"1|CUSTNO|Customer number|2|8|D|0|", "2|AMOUNT|Total amount|2|8|D|0|",
                                      "4|BALANCE|Amount due|2|8|D|0|", "9|INVDATE|Invoice date|2|8|D|0|"}));
  EXPECT_EQ(links(), (std::vector<std::string>{"5/1", "5/9", "6/1", "6/9"}));
}

// With no field at all, Change and Delete (their buttons, the keys and the menu) open nothing and
// ask nothing; New still works.
TEST_F(FieldsTest, ChangeAndDeleteOnAnEmptyCatalogueDoNothing) {
  const int thread = startBrowse();
  EXPECT_EQ(top(thread).property("?CHANGE:3", Prop::Disable), 1);
  EXPECT_EQ(top(thread).property("?DELETE:3", Prop::Disable), 1);
  press(thread, "?CHANGE:3");
  press(thread, "?DELETE:3");
  pressKey(thread, "?BROWSE:1", Key::Delete);
  pressKey(thread, "?BROWSE:1", Key::Ctrl | Key::Enter);
  EXPECT_EQ(caption(thread), "Fields");
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_TRUE(fields().empty());
  pressKey(thread, "?BROWSE:1", Key::Insert);
  EXPECT_EQ(caption(thread), "Record will be added");
  press(thread, "?CANCEL");
  EXPECT_TRUE(fields().empty()) << "the numbered record is removed again";
}

TEST_F(FieldsTest, OpenedToSelectItHandsBackTheChosenField) {
  addInvoiceFields();
  std::string chosen;
  const int thread = rt_.start([&] {
    *Glo_Request = frame::SelectRecord;
    setup::BrowseFields();
    response_ = *Glo_Response;
    chosen = R_F->FIELDNAME.str();
  });
  EXPECT_FALSE(isHidden(thread, "?SELECT:2"));
  clickRow(thread, "?BROWSE:1", 3);
  press(thread, "?SELECT:2");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_EQ(chosen, "CUSTNO");
}

// The fields browse as a person sees it, kept under build/: the field the letter located, third by
// name, is the one row in the selection colour, below the header and two rows.
TEST_F(FieldsTest, BrowseScreenshot) {
  addInvoiceFields();
  const int thread = startBrowse();
  rt_.typeText(thread, top(thread).control("?BROWSE:1"), "c");
  ASSERT_EQ(highlightedName(thread), "CUSTNO");
  ASSERT_TRUE(rt_.screenshot(thread, "fields_browse.png"));
  const QImage shot("fields_browse.png");
  ASSERT_FALSE(shot.isNull());
  const auto list = rt_.shownRect(thread, top(thread).control("?BROWSE:1"));
  ASSERT_GT(list.height, 0);
  const std::vector<int> band =
      testsupport::pixelsDown(shot, list, list.width / 2, QApplication::palette().color(QPalette::Highlight));
  ASSERT_FALSE(band.empty());
  const int rowHeight = band.back() - band.front() + 1;
  EXPECT_EQ(static_cast<int>(band.size()), rowHeight) << "one highlighted row";
  EXPECT_GT(band.front(), list.y + 2 * rowHeight) << "below the header and two rows";
  EXPECT_LT(band.back(), list.y + 5 * rowHeight);
  press(thread, "?CLOSE");
}

// The field form as a person sees it, kept under build/: the checked "Field" and "Detail" boxes
// hold a dark tick inside their square, the unchecked "Image" box none.
TEST_F(FieldsTest, Screenshot) {
  const int thread = startBrowse();
  pressKey(thread, "?BROWSE:1", Key::Insert);
  type(thread, "?R_F:USERFIELDNAME", "Customer");
  type(thread, "?R_F:FIELDNAME", "CUS:NAME");
  ASSERT_TRUE(rt_.screenshot(thread, "field_form.png"));
  const QImage shot("field_form.png");
  ASSERT_FALSE(shot.isNull());
  // The darkest grey inside the square at the check box's left, inside its frame.
  auto darkestInBox = [&](const char* use) {
    const auto box = rt_.shownRect(thread, top(thread).control(use));
    const int side = std::min(box.height, box.width);
    int least = 255;
    for (int y = box.y + side / 4; y < box.y + side * 3 / 4; ++y)
      for (int x = box.x + side / 4; x < box.x + side * 3 / 4; ++x)
        least = std::min(least, qGray(shot.pixel(x, y)));
    return least;
  };
  EXPECT_LT(darkestInBox("?LOC:FIELD"), 100);
  EXPECT_LT(darkestInBox("?LOC:DETAIL"), 100);
  EXPECT_GT(darkestInBox("?LOC:IMAGE"), 160);
  press(thread, "?CANCEL");
  EXPECT_TRUE(fields().empty());
}

}  // namespace
