// The fields-on-a-report-type window in test mode: the first type by name with its fields beside
// the others, tags by button and by double click, three fields moved onto a type and one off, tags
// that outlive a change of type and belong to their window's thread, the Delete key, Change, empty
// lists on which nothing happens, and a screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "platform/ui/message.h"
#include "setup/fields.h"
#include "tests/setup/fields_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace {

using ui::Key;
using ui::Prop;

class FieldsOnTypeTest : public FieldsFixture {
 protected:
  // Invoices (2) holds CUSTNO and INVDATE, Orders (1) holds AMOUNT, Quotes (3) nothing.
  void SetUp() override {
    FieldsFixture::SetUp();
    addType(1, "Orders");
    addType(2, "Invoices");
    addType(3, "Quotes");
    const char* names[] = {"CUSTNO", "AMOUNT", "INVDATE", "BALANCE", "ZIP", "EMAIL"};
    const char* userNames[] = {"Customer", "Amount", "Invoice date", "Balance", "Post code", "Mail"};
    for (int n = 1; n <= 6; ++n)
      addField({n, names[n - 1], userNames[n - 1]});
    addLink(2, 3);
    addLink(2, 1);
    addLink(1, 2);
  }

  int startWindow() { return CatalogueFixture::startWindow(setup::BrowseFieldsOnReportType); }
  std::vector<std::string> onType(int thread) { return shown(thread, "?LIST"); }
  std::vector<std::string> others(int thread) { return shown(thread, "?LIST:2"); }
  // Each row's first cell with "*" after it when its tag icon shows.
  std::vector<std::string> withTags(int thread, const char* list) {
    std::vector<std::string> cells;
    for (const auto& row : top(thread).rows(top(thread).control(list)))
      cells.push_back(std::string(store::clip(row.at(0).text)) + (row.at(0).icon == 2 ? "*" : ""));
    return cells;
  }
  bool isEnabled(int thread, const char* use) {
    return top(thread).property(use, Prop::Disable).number() == 0;
  }
  void chooseType(int thread, int item) {
    rt_.chooseItem(thread, top(thread).control("?LOC:REPORTTYPE"), item);
  }
};

TEST_F(FieldsOnTypeTest, OpensOnTheFirstTypeByNameWithItsFieldsBesideTheOthers) {
  const int thread = startWindow();
  EXPECT_EQ(caption(thread), "Fields on one report type");
  EXPECT_EQ(shown(thread, "?LOC:REPORTTYPE"), (std::vector<std::string>{"Invoices", "Orders", "Quotes"}));
  EXPECT_EQ(highlighted(thread, "?LOC:REPORTTYPE"), "Invoices");
  EXPECT_EQ(onType(thread), (std::vector<std::string>{"CUSTNO", "INVDATE"})) << "by field number";
  EXPECT_EQ(shown(thread, "?LIST", 1), (std::vector<std::string>{"Customer", "Invoice date"}));
  EXPECT_EQ(others(thread), (std::vector<std::string>{"AMOUNT", "BALANCE", "EMAIL", "ZIP"}));
  EXPECT_FALSE(isEnabled(thread, "?MOVETO"));
  EXPECT_FALSE(isEnabled(thread, "?REMOVE"));
  chooseType(thread, 2);
  EXPECT_EQ(onType(thread), (std::vector<std::string>{"AMOUNT"}));
  EXPECT_EQ(others(thread), (std::vector<std::string>{"BALANCE", "CUSTNO", "EMAIL", "INVDATE", "ZIP"}));
  press(thread, "?CLOSE");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

// The tag button moves the highlight on to the next field, a double click leaves it; the moved
// fields change sides and are no longer tagged.
TEST_F(FieldsOnTypeTest, ThreeTaggedFieldsMoveOntoTheTypeAndOneOff) {
  const int thread = startWindow();
  press(thread, "?TAGUNTAG:2");
  EXPECT_EQ(highlighted(thread, "?LIST:2"), "BALANCE");
  press(thread, "?TAGUNTAG:2");
  EXPECT_EQ(highlighted(thread, "?LIST:2"), "EMAIL");
  clickRow(thread, "?LIST:2", 4, Key::LeftDoubleClick);
  EXPECT_EQ(highlighted(thread, "?LIST:2"), "ZIP");
  EXPECT_EQ(withTags(thread, "?LIST:2"), (std::vector<std::string>{"AMOUNT*", "BALANCE*", "EMAIL", "ZIP*"}));
  EXPECT_TRUE(isEnabled(thread, "?MOVETO"));
  EXPECT_FALSE(isEnabled(thread, "?REMOVE"));

  press(thread, "?MOVETO");
  EXPECT_EQ(withTags(thread, "?LIST"),
            (std::vector<std::string>{"CUSTNO", "AMOUNT", "INVDATE", "BALANCE", "ZIP"}));
  EXPECT_EQ(withTags(thread, "?LIST:2"), (std::vector<std::string>{"EMAIL"}));
  EXPECT_FALSE(isEnabled(thread, "?MOVETO")) << "the tags went with the move";
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/2", "2/3", "2/4", "2/5"}));

  clickRow(thread, "?LIST", 3);
  press(thread, "?TAGUNTAG");
  EXPECT_EQ(highlighted(thread, "?LIST"), "BALANCE");
  EXPECT_EQ(withTags(thread, "?LIST"),
            (std::vector<std::string>{"CUSTNO", "AMOUNT", "INVDATE*", "BALANCE", "ZIP"}));
  press(thread, "?REMOVE");
  EXPECT_EQ(onType(thread), (std::vector<std::string>{"CUSTNO", "AMOUNT", "BALANCE", "ZIP"}));
  EXPECT_EQ(others(thread), (std::vector<std::string>{"EMAIL", "INVDATE"}));
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/2", "2/4", "2/5"}));
  EXPECT_TRUE(rt_.messages().empty());
}

// A field tagged on Invoices is still tagged while Orders is shown, and Remove takes it off
// Invoices; Untag all clears one side only.
TEST_F(FieldsOnTypeTest, TagsOutliveAChangeOfTypeAndLeaveTheTypeTheyWereTaggedOn) {
  const int thread = startWindow();
  press(thread, "?TAGUNTAG");  // CUSTNO on Invoices
  press(thread, "?TAGUNTAG:2");
  press(thread, "?TAGUNTAG:2");
  press(thread, "?UNTAGALL:2");
  EXPECT_EQ(withTags(thread, "?LIST:2"), (std::vector<std::string>{"AMOUNT", "BALANCE", "EMAIL", "ZIP"}));
  EXPECT_EQ(withTags(thread, "?LIST"), (std::vector<std::string>{"CUSTNO*", "INVDATE"}));
  chooseType(thread, 2);
  EXPECT_EQ(withTags(thread, "?LIST"), (std::vector<std::string>{"AMOUNT"}));
  EXPECT_TRUE(isEnabled(thread, "?REMOVE"));
  press(thread, "?REMOVE");
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/3"}));
  EXPECT_EQ(onType(thread), (std::vector<std::string>{"AMOUNT"}));
  chooseType(thread, 1);
  EXPECT_EQ(withTags(thread, "?LIST"), (std::vector<std::string>{"INVDATE"}));
}

// Two windows open at once, each on its own thread, keep their own tags: a move in one moves only
// its own tagged fields.
TEST_F(FieldsOnTypeTest, EachWindowKeepsItsOwnTags) {
  const int first = startWindow();
  const int second = startWindow();
  press(first, "?TAGUNTAG:2");  // AMOUNT
  EXPECT_EQ(withTags(first, "?LIST:2"), (std::vector<std::string>{"AMOUNT*", "BALANCE", "EMAIL", "ZIP"}));
  EXPECT_EQ(withTags(second, "?LIST:2"), (std::vector<std::string>{"AMOUNT", "BALANCE", "EMAIL", "ZIP"}));
  EXPECT_FALSE(isEnabled(second, "?MOVETO"));
  clickRow(second, "?LIST:2", 4, Key::LeftDoubleClick);  // ZIP
  press(second, "?MOVETO");
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/3", "2/5"}));
  EXPECT_TRUE(isEnabled(first, "?MOVETO"));
  press(first, "?MOVETO");
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/2", "2/3", "2/5"}));
  EXPECT_EQ(onType(first), (std::vector<std::string>{"CUSTNO", "AMOUNT", "INVDATE", "ZIP"}));
  EXPECT_TRUE(rt_.messages().empty());
}

TEST_F(FieldsOnTypeTest, TheDeleteKeyTakesTheHighlightedFieldOffAtOnce) {
  const int thread = startWindow();
  clickRow(thread, "?LIST", 2);
  pressKey(thread, "?LIST", Key::Delete);
  EXPECT_TRUE(rt_.messages().empty()) << "no question asked";
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1"}));
  EXPECT_EQ(onType(thread), (std::vector<std::string>{"CUSTNO"}));
  EXPECT_EQ(others(thread), (std::vector<std::string>{"AMOUNT", "BALANCE", "EMAIL", "INVDATE", "ZIP"}));
}

TEST_F(FieldsOnTypeTest, ChangeOpensTheFieldFormOnTheHighlightedField) {
  const int thread = startWindow();
  clickRow(thread, "?LIST", 2);
  press(thread, "?CHANGEBUTTON");
  ASSERT_EQ(caption(thread), "Record will be changed");
  EXPECT_EQ(top(thread).property("?R_F:FIELDNAME", Prop::Text).text(), "INVDATE");
  type(thread, "?R_F:USERFIELDNAME", "Date");
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Fields on one report type");
  EXPECT_EQ(shown(thread, "?LIST", 1), (std::vector<std::string>{"Customer", "Date"}));
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/3"}));
}

// On a type without fields Change opens no form and the Delete key deletes nothing, whatever the
// record buffers were left holding by the other list.
TEST_F(FieldsOnTypeTest, ChangeAndDeleteOnATypeWithoutFieldsDoNothing) {
  const int thread = startWindow();
  chooseType(thread, 3);
  ASSERT_EQ(highlighted(thread, "?LOC:REPORTTYPE"), "Quotes");
  EXPECT_TRUE(onType(thread).empty());
  for (const char* button : {"?TAGUNTAG", "?UNTAGALL", "?CHANGEBUTTON"})
    EXPECT_FALSE(isEnabled(thread, button)) << button;
  press(thread, "?CHANGEBUTTON");
  pressKey(thread, "?LIST", Key::Delete);
  press(thread, "?TAGUNTAG");
  EXPECT_EQ(caption(thread), "Fields on one report type");
  EXPECT_TRUE(rt_.messages().empty());
  EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/3"}));
  EXPECT_FALSE(isEnabled(thread, "?REMOVE"));
}

// With no report type the drop list is empty and no field can be moved; with no field either, both
// lists are empty and their buttons do nothing.
TEST_F(FieldsOnTypeTest, WithoutReportTypesNothingMoves) {
  for (const bool withFields : {true, false}) {
    SCOPED_TRACE(withFields);
    {
      TablesInUse held{R_Types, R_FonT, R_Fields};
      while (R_Types->set(R_T_TYPENUMBERKEY), R_Types->next())
        R_Types->erase();
      while (!withFields && (R_Fields->set(R_F_FIELDNUMBERKEY), R_Fields->next()))
        R_Fields->erase();
    }
    const int thread = startWindow();
    EXPECT_TRUE(shown(thread, "?LOC:REPORTTYPE").empty());
    EXPECT_EQ(top(thread).property("?LOC:REPORTTYPE", Prop::Text).text(), "");
    EXPECT_TRUE(onType(thread).empty());
    EXPECT_EQ(others(thread).size(), withFields ? 6u : 0u);
    EXPECT_EQ(isEnabled(thread, "?TAGUNTAG:2"), withFields);
    press(thread, "?TAGUNTAG:2");
    EXPECT_FALSE(isEnabled(thread, "?MOVETO"));
    press(thread, "?MOVETO");
    press(thread, "?CHANGEBUTTON");
    EXPECT_EQ(caption(thread), "Fields on one report type");
    EXPECT_EQ(links(), (std::vector<std::string>{"1/2", "2/1", "2/3"}));
    EXPECT_TRUE(rt_.messages().empty());
    press(thread, "?CLOSE");
  }
}

// The window as a person sees it, kept under build/: the field just tagged on the right shows the
// tick of its tag icon (dark blue) in its row, just above the highlighted row the tag moved on to,
// and no other row shows it.
TEST_F(FieldsOnTypeTest, Screenshot) {
  const int thread = startWindow();
  press(thread, "?TAGUNTAG:2");  // AMOUNT tagged; the highlight moves on to BALANCE
  ASSERT_EQ(highlighted(thread, "?LIST:2"), "BALANCE");
  ASSERT_TRUE(rt_.screenshot(thread, "fields_on_type.png"));
  const QImage shot("fields_on_type.png");
  ASSERT_FALSE(shot.isNull());
  const auto list = rt_.shownRect(thread, top(thread).control("?LIST:2"));
  ASSERT_GT(list.height, 0);
  const std::vector<int> band = testsupport::pixelsDown(shot, list, list.width * 3 / 4,
                                                        QApplication::palette().color(QPalette::Highlight));
  ASSERT_FALSE(band.empty());
  const int rowHeight = band.back() - band.front() + 1;
  // The tick's dark blue, blended where the icon is drawn small; not the selection's lighter blue.
  const std::vector<QPoint> tick = testsupport::pixelsWhere(shot, list, 0, 24, [](const QColor& c) {
    return c.blue() > 70 && c.red() < 100 && c.green() < 100 && c.blue() - c.red() > 30;
  });
  ASSERT_FALSE(tick.empty());
  for (const QPoint& at : tick) {
    EXPECT_LT(at.y(), band.front()) << "in the row above the highlight";
    EXPECT_GE(at.y(), band.front() - rowHeight - 1);
  }
  press(thread, "?CLOSE");
}

}  // namespace
