// The report-types browse, the report-type form with its band list and the band form, in test
// mode: new, changed and deleted types with what depends on them checked in the tables, the bands
// of a new type that is cancelled going with it, the band form's numbering and checks, and a
// screenshot of each window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "platform/ui/message.h"
#include "setup/report_types.h"
#include "tests/frame/other_station.h"
#include "tests/setup/catalogue_fixture.h"

namespace {

using ui::Key;
using ui::Prop;

class ReportTypesTest : public CatalogueFixture {
 protected:
  static void addType(std::int32_t number, const char* name, int details) {
    add(R_Types, [&](TypesRecord& r) {
      r.TYPENUMBER = number;
      r.TYPENAME = name;
      r.NUMBEROFDETAILS = static_cast<std::uint8_t>(details);
    });
  }
  static void addBand(std::int32_t type, int detail, const char* name) {
    add(R_BonTypes, [&](BonTypesRecord& r) {
      r.TYPENUMBER = type;
      r.DETAILNUMBER = static_cast<std::uint8_t>(detail);
      r.DETAILNAME = name;
    });
  }
  // A type with one of everything that hangs on it: two bands, a design with a content record, a
  // field link and a standard design.
  static void addTypeWithDependents(std::int32_t number, const char* name, std::int32_t design) {
    addType(number, name, 4);
    addBand(number, 1, "Lines");
    addBand(number, 2, "Totals");
    add(R_Design, [&](DesignRecord& r) {
      r.DESIGNNUMBER = design;
      r.TYPENUMBER = number;
      r.DESIGNNAME = "Standard";
    });
    add(R_Content, [&](ContentRecord& r) {
      r.DESIGNNUMBER = design;
      r.SEQUENCENUMBER = 1;
      r.RECORDTYPE = "A";
    });
    add(R_FonT, [&](FonTRecord& r) {
      r.TYPENUMBER = number;
      r.FIELDNUMBER = 7;
    });
    add(R_StdDes, [&](StdDesRecord& r) {
      r.TYPENR = number;
      r.STANDARDDESIGN = design;
    });
  }

  // The stored records: types "number|name|details", bands "type|detail|name", and what depends
  // on a type as "table:type" (content records by their design's number).
  static std::vector<std::string> types() {
    return lines(R_Types, R_T_TYPENUMBERKEY, [] {
      return std::to_string(R_T->TYPENUMBER) + "|" + R_T->TYPENAME.str() + "|" +
             std::to_string(R_T->NUMBEROFDETAILS);
    });
  }
  static std::vector<std::string> bands() {
    return lines(R_BonTypes, R_B_TYPENUMBERKEY, [] {
      return std::to_string(R_B->TYPENUMBER) + "|" + std::to_string(R_B->DETAILNUMBER) + "|" +
             R_B->DETAILNAME.str();
    });
  }
  static std::vector<std::string> dependents() {
    std::vector<std::string> all;
    auto append = [&all](const std::vector<std::string>& some) {
      all.insert(all.end(), some.begin(), some.end());
    };
    append(lines(R_BonTypes, R_B_TYPENUMBERKEY, [] { return "band:" + std::to_string(R_B->TYPENUMBER); }));
    append(lines(R_Design, R_D_DESIGNNUMBERKEY, [] { return "design:" + std::to_string(R_D->TYPENUMBER); }));
    append(
        lines(R_Content, R_C_DESIGNNUMBERKEY, [] { return "content:" + std::to_string(R_C->DESIGNNUMBER); }));
    append(lines(R_FonT, R_O_TYPEKEY, [] { return "link:" + std::to_string(R_O->TYPENUMBER); }));
    append(lines(R_StdDes, R_S_TYPENUMBERKEY, [] { return "standard:" + std::to_string(R_S->TYPENR); }));
    return all;
  }

  int startBrowse() { return startWindow(setup::BrowseReportTypes); }
  // Types into an entry and leaves it, as the user does before using the band list.
  void enter(int thread, const char* use, const std::string& text) {
    type(thread, use, text);
    press(thread, use);
  }
  // The browse's type names, and the form's bands as "number name" (the number shown in two
  // places, " 1", without its padding).
  std::vector<std::string> typeNames(int thread) { return shown(thread, "?BROWSE:1"); }
  std::vector<std::string> bandRows(int thread) {
    std::vector<std::string> rows;
    for (const auto& row : rt_.shownRows(thread, top(thread).control("?LIST")))
      rows.push_back(row.at(0).substr(row.at(0).find_first_not_of(' ')) + " " + row.at(1));  // "@n2": " 1
    return rows;
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> all;
    for (const auto& m : rt_.messages())
      all.push_back(m.caption);
    return all;
  }
  // From the browse: New, a name and a number of details entered, the form left open.
  void startNewType(int thread, const std::string& name, int details) {
    press(thread, "?INSERT:3");
    ASSERT_EQ(caption(thread), "Record will be added");
    enter(thread, "?R_T:TYPENAME", name);
    enter(thread, "?R_T:NUMBEROFDETAILS", std::to_string(details));
  }
  // From the report-type form: a new band with its number and name, saved with OK.
  void addBandThroughForm(int thread, const std::string& detail, const std::string& name) {
    press(thread, "?INSERT");
    ASSERT_EQ(caption(thread), "Record Will Be Added");
    if (!detail.empty()) type(thread, "?R_B:DETAILNUMBER", detail);
    type(thread, "?R_B:DETAILNAME", name);
    press(thread, "?OK");
  }
};

TEST_F(ReportTypesTest, TheBrowseListsTheTypesByName) {
  addType(1, "Invoice", 2);
  addType(2, "Credit note", 1);
  const int thread = startBrowse();
  EXPECT_EQ(caption(thread), "Report types");
  EXPECT_EQ(top(thread).property("?BROWSE:1", Prop::Format).text(), "80L(1)|~Type Name~@s32@");
  EXPECT_EQ(top(thread).property("?SELECT:2", Prop::Hide), 1) << "started with no request";
  EXPECT_EQ(typeNames(thread), (std::vector<std::string>{"Credit note", "Invoice"}));
  press(thread, "?CLOSE");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCancelled);
}

// A new type is numbered at once, so the bands added before OK carry its number; the bands are
// numbered within the type from 1.
TEST_F(ReportTypesTest, ANewTypeWithItsBands) {
  addType(4, "Invoice", 2);
  addBand(4, 1, "Lines");
  const int thread = startBrowse();
  startNewType(thread, "Order", 3);
  EXPECT_EQ(bandRows(thread), std::vector<std::string>{}) << "no band carries the new number yet";
  EXPECT_EQ(top(thread).property("?CHANGE", Prop::Disable), 1);
  EXPECT_EQ(top(thread).property("?DELETE", Prop::Disable), 1);
  addBandThroughForm(thread, "", "Order lines");
  addBandThroughForm(thread, "", "Order totals");
  ASSERT_EQ(caption(thread), "Record will be added");
  EXPECT_EQ(bandRows(thread), (std::vector<std::string>{"1 Order lines", "2 Order totals"}));
  EXPECT_EQ(top(thread).property("?CHANGE", Prop::Disable), 0);
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Report types");
  EXPECT_EQ(typeNames(thread), (std::vector<std::string>{"Invoice", "Order"}));
  EXPECT_EQ(highlighted(thread, "?BROWSE:1"), "Order");
  EXPECT_EQ(types(), (std::vector<std::string>{"4|Invoice|2", "5|Order|3"}));
  EXPECT_EQ(bands(), (std::vector<std::string>{"4|1|Lines", "5|1|Order lines", "5|2|Order totals"}));
  EXPECT_TRUE(rt_.messages().empty());
}

// Cancelling a new type, or closing its form, removes the type and the bands added to it, so the
// next new type, which gets the same number, starts with no bands.
TEST_F(ReportTypesTest, ACancelledNewTypeTakesItsBandsWithIt) {
  addType(1, "Invoice", 2);
  addBand(1, 1, "Lines");
  const int thread = startBrowse();
  for (const char* leave : {"?CANCEL", "close"}) {
    SCOPED_TRACE(leave);
    startNewType(thread, "Order", 3);
    addBandThroughForm(thread, "", "Order lines");
    addBandThroughForm(thread, "", "Order totals");
    EXPECT_EQ(bandRows(thread).size(), 2u);
    if (std::string(leave) == "close")
      rt_.post(ui::Event::CloseWindow, 0, thread);
    else
      press(thread, leave);
    ASSERT_EQ(caption(thread), "Report types");
    EXPECT_EQ(typeNames(thread), std::vector<std::string>{"Invoice"});
    EXPECT_EQ(types(), std::vector<std::string>{"1|Invoice|2"});
    EXPECT_EQ(bands(), std::vector<std::string>{"1|1|Lines"});
  }
  press(thread, "?INSERT:3");
  EXPECT_EQ(bandRows(thread), std::vector<std::string>{});
  EXPECT_TRUE(rt_.messages().empty());
}

// Name and number of details are written; the type keeps its number, and so does everything
// that hangs on it.
TEST_F(ReportTypesTest, AChangedTypeKeepsItsDependents) {
  addTypeWithDependents(3, "Invoice", 30);
  addTypeWithDependents(5, "Order", 50);
  const int thread = startBrowse();
  clickRow(thread, "?BROWSE:1", 1, Key::LeftDoubleClick);
  ASSERT_EQ(caption(thread), "Record will be changed");
  EXPECT_EQ(top(thread).property("?R_T:TYPENAME", Prop::Text).text(), "Invoice");
  EXPECT_EQ(bandRows(thread), (std::vector<std::string>{"1 Lines", "2 Totals"}));
  const std::vector<std::string> before = dependents();
  type(thread, "?R_T:TYPENAME", "Sales invoice");
  type(thread, "?R_T:NUMBEROFDETAILS", "6");
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Report types");
  EXPECT_EQ(typeNames(thread), (std::vector<std::string>{"Order", "Sales invoice"}));
  EXPECT_EQ(types(), (std::vector<std::string>{"3|Sales invoice|6", "5|Order|4"}));
  EXPECT_EQ(dependents(), before);
  EXPECT_TRUE(rt_.messages().empty());
}

// OK on a form whose record is as it was loaded writes nothing: it goes through while another
// station holds the types in a transaction, and hands back 1.
TEST_F(ReportTypesTest, AnUnchangedTypeIsNotWritten) {
  addType(1, "Invoice", 2);
  ChildProcess otherStation(HoldingTheTypesInATransaction());
  ASSERT_TRUE(otherStation.waitUntilReady());
  const int thread = rt_.start([this] {
    TablesInUse held{R_Types};
    R_T->TYPENUMBER = 1;
    ASSERT_TRUE(R_Types->get(R_T_TYPENUMBERKEY));
    *Glo_Request = frame::ChangeRecord;
    setup::UpdateReportType();
    response_ = *Glo_Response;
  });
  press(thread, "?OK");
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(response_, frame::RequestCompleted);
  EXPECT_TRUE(rt_.messages().empty());
  otherStation.goOn();
  EXPECT_EQ(otherStation.join(), 0);
}

TEST_F(ReportTypesTest, DeletingATypeTakesEverythingThatHangsOnIt) {
  addTypeWithDependents(3, "Invoice", 30);
  addTypeWithDependents(5, "Order", 50);
  const int thread = startBrowse();
  clickRow(thread, "?BROWSE:1", 1);
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?DELETE:3");
  EXPECT_EQ(captions(), std::vector<std::string>{"Confirm Delete"});
  EXPECT_EQ(typeNames(thread), std::vector<std::string>{"Order"});
  EXPECT_EQ(types(), std::vector<std::string>{"5|Order|4"});
  EXPECT_EQ(dependents(),
            (std::vector<std::string>{"band:5", "band:5", "design:5", "content:50", "link:5", "standard:5"}));
}

// The unique name key: a new type under a taken name keeps its form open; a type renamed to
// another's name is not written and the user may try again; while a type has a blank name no new
// type can even be numbered.
TEST_F(ReportTypesTest, ANameInUseIsRefused) {
  addType(1, "Invoice", 2);
  addType(2, "Order", 1);
  const int thread = startBrowse();

  startNewType(thread, "invoice", 1);  // the key ignores case
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(captions(), std::vector<std::string>{"Duplicate Key Error"});
  EXPECT_EQ(rt_.messages()[0].text,
            "Adding this record creates a duplicate entry for the key:Report typename order");
  ASSERT_EQ(caption(thread), "Record will be added") << "the form stays open";
  press(thread, "?CANCEL");

  clickRow(thread, "?BROWSE:1", 2, Key::LeftDoubleClick);
  type(thread, "?R_T:TYPENAME", "Invoice");
  rt_.answerMessage(ui::Button::Ok);
  rt_.answerMessage(ui::Button::No);
  press(thread, "?OK");
  EXPECT_EQ(captions(), (std::vector<std::string>{"Duplicate Key Error", "Update Operation Error",
                                                  "Record Update Error"}));
  ASSERT_EQ(caption(thread), "Report types");
  EXPECT_EQ(types(), (std::vector<std::string>{"1|Invoice|2", "2|Order|1"}));

  addType(3, "", 0);
  rt_.answerMessage(ui::Button::Cancel);
  press(thread, "?INSERT:3");
  EXPECT_EQ(captions().back(), "Auto Increment Error");
  EXPECT_EQ(caption(thread), "Report types");
  EXPECT_EQ(types().size(), 3u);
}

// The band form's numbering counts within the type from its highest number, gaps or not; a
// number above the type's number of details is refused without a message until a free one within
// it is entered; names and numbers are unique within the type.
TEST_F(ReportTypesTest, TheBandFormNumbersAndChecksTheBands) {
  addType(1, "Invoice", 4);
  addBand(1, 1, "Lines");
  addBand(1, 3, "Totals");
  addType(2, "Order", 9);
  addBand(2, 9, "Other type's");
  const int thread = startBrowse();
  clickRow(thread, "?BROWSE:1", 1, Key::LeftDoubleClick);
  ASSERT_EQ(bandRows(thread), (std::vector<std::string>{"1 Lines", "3 Totals"}));

  press(thread, "?INSERT");
  ASSERT_EQ(caption(thread), "Record Will Be Added");
  EXPECT_EQ(top(thread).property("?R_B:DETAILNUMBER", Prop::Text).text(), "4") << "highest + 1";
  EXPECT_EQ(top(thread).property("?R_B:DETAILNUMBER", Prop::RangeHigh), 4);
  type(thread, "?R_B:DETAILNAME", "Notes");
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Record will be changed");

  press(thread, "?INSERT");
  EXPECT_EQ(top(thread).property("?R_B:DETAILNUMBER", Prop::Text).text(), "5");
  type(thread, "?R_B:DETAILNAME", "Extra");
  press(thread, "?OK");
  EXPECT_EQ(caption(thread), "Record Will Be Added") << "5 is above the 4 details: refused";
  EXPECT_TRUE(rt_.messages().empty()) << "silently";
  type(thread, "?R_B:DETAILNUMBER", "3");
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(captions(), std::vector<std::string>{"Duplicate Key Error"});
  EXPECT_EQ(rt_.messages()[0].text,
            "Adding this record creates a duplicate entry for the key:R_B:TypeNumberKey");
  type(thread, "?R_B:DETAILNUMBER", "2");
  type(thread, "?R_B:DETAILNAME", "lines");
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(captions().size(), 2u);
  EXPECT_EQ(rt_.messages()[1].text, "Adding this record creates a duplicate entry for the key:R_B:NameKey");
  type(thread, "?R_B:DETAILNAME", "Subtotals");
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Record will be changed");
  EXPECT_EQ(bandRows(thread), (std::vector<std::string>{"1 Lines", "2 Subtotals", "3 Totals", "4 Notes"}));
  EXPECT_EQ(bands(), (std::vector<std::string>{"1|1|Lines", "1|2|Subtotals", "1|3|Totals", "1|4|Notes",
                                               "2|9|Other type's"}));
}

// With no details on the type every band number is above the limit: OK never saves, Cancel
// removes the numbered band.
TEST_F(ReportTypesTest, ATypeWithNoDetailsTakesNoBand) {
  addType(1, "Invoice", 0);
  const int thread = startBrowse();
  clickRow(thread, "?BROWSE:1", 1, Key::LeftDoubleClick);
  press(thread, "?INSERT");
  for (const char* number : {"1", "2", "99"}) {
    type(thread, "?R_B:DETAILNUMBER", number);
    type(thread, "?R_B:DETAILNAME", "Lines");
    press(thread, "?OK");
    EXPECT_EQ(caption(thread), "Record Will Be Added") << number;
  }
  press(thread, "?CANCEL");
  EXPECT_EQ(caption(thread), "Record will be changed");
  EXPECT_EQ(bandRows(thread), std::vector<std::string>{});
  EXPECT_EQ(bands(), std::vector<std::string>{});
  EXPECT_TRUE(rt_.messages().empty());
}

// A band's placement, paging and range-checked counts, changed and then deleted through the list.
TEST_F(ReportTypesTest, ABandChangedAndDeleted) {
  addType(1, "Invoice", 4);
  addBand(1, 1, "Lines");
  addBand(1, 2, "Totals");
  const int thread = startBrowse();
  clickRow(thread, "?BROWSE:1", 1, Key::LeftDoubleClick);
  clickRow(thread, "?LIST", 2, Key::LeftDoubleClick);
  ASSERT_EQ(caption(thread), "Record Will Be Changed");
  EXPECT_EQ(top(thread).property("?R_B:DETAILNAME", Prop::Text).text(), "Totals");
  EXPECT_EQ(rt_.shownText(thread, top(thread).control("?R_B:XPOS")), "") << "0 shows blank";
  type(thread, "?R_B:XPOS", "250");
  type(thread, "?R_B:HEIGHT", "1200");
  top(thread).setProperty("?R_B:PAGEBEFORE", Prop::Checked, 1);
  type(thread, "?R_B:WITHPRIOR", "12");
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?OK");
  ASSERT_EQ(captions(), std::vector<std::string>{"Range Error"});
  EXPECT_EQ(rt_.messages()[0].text, "The value of R_B:WithPrior must be between 0 and 9.");
  type(thread, "?R_B:WITHPRIOR", "2");
  press(thread, "?OK");
  ASSERT_EQ(caption(thread), "Record will be changed");
  {
    TablesInUse held{R_BonTypes};
    R_B->TYPENUMBER = 1;
    R_B->DETAILNUMBER = 2;
    ASSERT_TRUE(R_BonTypes->get(R_B_TYPENUMBERKEY));
    EXPECT_EQ(int{R_B->XPOS}, 250);  // packed fields are read as values
    EXPECT_EQ(int{R_B->HEIGHT}, 1200);
    EXPECT_EQ(int{R_B->PAGEBEFORE}, 1);
    EXPECT_EQ(int{R_B->PAGEAFTER}, 0);
    EXPECT_EQ(int{R_B->WITHPRIOR}, 2);
  }

  clickRow(thread, "?LIST", 1);
  rt_.answerMessage(ui::Button::Ok);
  press(thread, "?DELETE");
  EXPECT_EQ(captions().back(), "Confirm Delete");
  EXPECT_EQ(bandRows(thread), std::vector<std::string>{"2 Totals"});
  press(thread, "?CANCEL");
  EXPECT_EQ(bands(), std::vector<std::string>{"1|2|Totals"}) << "a band's change or delete is not undone";
}

// The three windows as a person sees them, kept under build/: the highlighted row of each list in
// the selection colour, the band form's OK button with its green tick.
TEST_F(ReportTypesTest, Screenshots) {
  addType(1, "Invoice", 4);
  addBand(1, 1, "Lines");
  addBand(1, 2, "Totals");
  addType(2, "Order", 1);
  const QColor selection = QApplication::palette().color(QPalette::Highlight);
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
  };
  // Whether some pixel of a control has the colour; on a column down its middle when a list.
  auto shows = [&](int thread, const char* file, const char* use, const QColor& colour, bool column) {
    const QImage shot(file);
    if (shot.isNull()) return false;
    const auto r = rt_.shownRect(thread, top(thread).control(use));
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = column ? r.x + r.width / 2 : r.x; x < (column ? r.x + r.width / 2 + 1 : r.x + r.width);
           ++x)
        if (near(shot.pixelColor(x, y), colour)) return true;
    return false;
  };
  const int thread = startBrowse();
  ASSERT_TRUE(rt_.screenshot(thread, "report_types.png"));
  EXPECT_TRUE(shows(thread, "report_types.png", "?BROWSE:1", selection, true));
  clickRow(thread, "?BROWSE:1", 1, Key::LeftDoubleClick);
  ASSERT_TRUE(rt_.screenshot(thread, "report_type_form.png"));
  EXPECT_TRUE(shows(thread, "report_type_form.png", "?LIST", selection, true));
  clickRow(thread, "?LIST", 1, Key::LeftDoubleClick);
  ASSERT_TRUE(rt_.screenshot(thread, "report_type_band_form.png"));
  EXPECT_TRUE(shows(thread, "report_type_band_form.png", "?OK", QColor(0x20, 0xA0, 0x20), false));
}

}  // namespace
