// A real browse window over a few hundred fields, in test mode: the list shows its page and
// highlight, and posted events, keys, clicks, the thumb, the locator and a bigger window drive it;
// New, Change and Delete go through an update form; select mode; and the screenshot.
#include "frame/browse_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/referential_integrity.h"
#include "frame/update_form.h"
#include "platform/ui/message.h"
#include "resources/sample_form_window.h"
#include "tests/frame/browse_fixture.h"

namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

constexpr int kList = 1;
constexpr int kSelect = 2;

// The test browse: a list of field names and numbers with the pattern's buttons.
const ui::WindowSpec& fieldsBrowseWindow() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Fields";
    w.width = 220;
    w.height = 160;
    w.resizable = true;
    w.controls = {
        {"?List",
         kList,
         ui::ControlKind::List,
         4,
         4,
         150,
         150,
         "",
         {{Prop::Format, "80L(1)|M~Field Name~@s32@40R(1)|~No.~@n6@"}, {Prop::VScroll, 1}}},
        {"?Select", kSelect, ui::ControlKind::Button, 162, 4, 50, 14, "&Select"},
        {"?Insert", 3, ui::ControlKind::Button, 162, 22, 50, 14, "&New"},
        {"?Change", 4, ui::ControlKind::Button, 162, 40, 50, 14, "&Change"},
        {"?Delete", 5, ui::ControlKind::Button, 162, 58, 50, 14, "&Delete"},
        {"?Close", 6, ui::ControlKind::Button, 162, 140, 50, 14, "&Close"},
    };
    return w;
  }();
  return spec;
}

frame::FormHistory fieldHistory;

// The field form: the sample form's number and name entries over R_Fields.
void UpdateTestField() {
  frame::UpdateForm form(
      {
          .table = &*R_Fields,
          .tables = {R_Fields},
          .window = &resources::sampleFormWindow(),
          .insertCaption = "Record will be added",
          .changeCaption = "Record will be changed",
          .numbering = frame::Numbering{R_F_FIELDNUMBERKEY, "FIELDNUMBER", ""},
          .uniqueKeys = {{R_F_FIELDNUMBERKEY, "R_F:FieldNumberKey"}},
          .deleteRecord = DeleteFieldCascade,
          .updateRecord = UpdateFieldCascade,
          .saveLinkValue = SaveFieldLinkValue,
          .fields = {{"?Number", "FIELDNUMBER"}, {"?Name", "FIELDNAME"}},
      },
      fieldHistory);
  form.run();
}

class BrowseWindowTest : public BrowseFixture {
 protected:
  void SetUp() override {
    BrowseFixture::SetUp();
    fieldHistory = {};
    addSampleFields();
    R_Fields->close();
    ASSERT_TRUE(R_FonT->create());  // the field delete's cascade reaches it
    R_FonT->close();
  }

  // The browse procedure on a thread of its own, started with request and the caller's field name
  // in the buffer.
  int startBrowse(std::int32_t request = 0, const char* callersName = "") {
    return rt_.start([this, request, callersName] {
      R_Fields->clear();
      R_F->FIELDNAME = callersName;
      *Glo_Request = request;
      frame::ProcedureRequest procedure;
      TablesInUse tables{R_Fields};
      ui::Window window(fieldsBrowseWindow());
      window.open();
      frame::BrowseWindow browse(window, procedure, true);
      frame::BrowseSetup setup = fieldsSetup();
      setup.fields = {{&R_Fields.get(), "FIELDNAME"}, {&R_Fields.get(), "FIELDNUMBER"}};
      setup.columns = {{0, {}}, {1, {}}};
      setup.updateForm = UpdateTestField;
      browse.addList(std::move(setup), {"?List", "?Select", "?Insert", "?Change", "?Delete"});
      browse.setCloseButton("?Close");
      while (window.accept())
        browse.takeEvent();
      // What the caller finds when the window has gone.
      leftName_ = R_F->FIELDNAME.str();
      response_ = -1;  // Glo:Response is set when the procedure's request goes out of scope
    });
  }

  // The first column of the page the list shows, and its highlighted name.
  std::vector<std::string> shownNames(int thread) {
    std::vector<std::string> first;
    for (const auto& row : rt_.shownRows(thread, kList))
      first.push_back(row.at(0));
    return first;
  }
  std::string shownHighlight(int thread) {
    const int row = rt_.shownHighlight(thread, kList);
    return row == 0 ? "" : shownNames(thread).at(static_cast<std::size_t>(row - 1));
  }
  ui::Window& top(int thread) { return *rt_.window(thread); }

  std::string leftName_;
  int response_ = 0;
};

TEST_F(BrowseWindowTest, PostedEventsKeysAndTheThumbScrollTheList) {
  const int thread = startBrowse();
  const auto rows = static_cast<std::size_t>(top(thread).property(kList, Prop::Items).number());
  ASSERT_GE(rows, 5u);
  EXPECT_EQ(shownNames(thread), sorted(0, rows));
  EXPECT_EQ(shownHighlight(thread), "A000");
  EXPECT_EQ(rt_.shownRows(thread, kList)[0].at(1), "     1");  // the number through its picture
  EXPECT_EQ(top(thread).property(kSelect, Prop::Hide), 1);     // not opened to select

  rt_.post(Event::PageDown, kList, thread);
  EXPECT_EQ(shownNames(thread), sorted(rows, rows));
  EXPECT_EQ(shownHighlight(thread), names_[rows]);
  rt_.pressKey(thread, kList, Key::Down);
  EXPECT_EQ(shownHighlight(thread), names_[rows + 1]);
  rt_.post(Event::ScrollBottom, kList, thread);
  EXPECT_EQ(shownNames(thread), sorted(names_.size() - rows, rows));
  EXPECT_EQ(shownHighlight(thread), names_.back());
  EXPECT_EQ(top(thread).property(kList, Prop::VScrollPos), 100);
  rt_.clickScrollBar(thread, kList, Event::ScrollTop);
  EXPECT_EQ(shownHighlight(thread), "A000");
  EXPECT_EQ(top(thread).property(kList, Prop::VScrollPos), 0);

  // The thumb in the middle: a record in the middle of the alphabet, as the page's top row.
  rt_.dragThumb(thread, kList, 50);
  const std::string middle = shownHighlight(thread);
  EXPECT_EQ(shownNames(thread).front(), middle);
  EXPECT_NE(std::string("KMN").find(middle[0]), std::string::npos) << middle;

  rt_.typeText(thread, kList, "b");
  EXPECT_EQ(shownHighlight(thread), "B000");
  rt_.typeText(thread, kList, "b");
  EXPECT_EQ(shownHighlight(thread), "B001");
  rt_.typeText(thread, kList, "F");  // no F: the first record after it
  EXPECT_EQ(shownHighlight(thread), "G000");
  EXPECT_EQ(shownNames(thread).front(), "G000");

  rt_.post(Event::Accepted, "?Close", thread);
  EXPECT_EQ(rt_.window(thread), nullptr);
}

TEST_F(BrowseWindowTest, NewChangeAndDeleteGoThroughTheForm) {
  const int thread = startBrowse();
  rt_.pressKey(thread, kList, Key::Insert);
  ASSERT_EQ(top(thread).property(0, Prop::Text).text(), "Record will be added");
  EXPECT_EQ(top(thread).property("?Number", Prop::Text).text(), "301");
  top(thread).setProperty("?Name", Prop::Text, "H0005");
  rt_.post(Event::Accepted, "?OK", thread);
  EXPECT_EQ(top(thread).property(0, Prop::Text).text(), "Fields");
  EXPECT_EQ(shownNames(thread).front(), "H0005");  // the new record is the top row, highlighted
  EXPECT_EQ(shownHighlight(thread), "H0005");

  // The right button's menu on the third row: Change.
  rt_.answerPopup(2);
  rt_.clickRow(thread, kList, 3, Key::RightButton);
  ASSERT_EQ(rt_.popups().size(), 1u);
  EXPECT_EQ(rt_.popups()[0].items, "&New|&Change|&Delete|-|~&Select");
  ASSERT_EQ(top(thread).property(0, Prop::Text).text(), "Record will be changed");
  EXPECT_EQ(top(thread).property("?Name", Prop::Text).text(), "H002");  // H0005, H001, H002
  top(thread).setProperty("?Name", Prop::Text, "M0005");
  rt_.post(Event::Accepted, "?OK", thread);
  EXPECT_EQ(shownNames(thread).front(), "M0005");
  EXPECT_EQ(shownHighlight(thread), "M0005");

  // Delete on the second row (M0005, M001, M002 ...), confirmed: the row that followed is
  // highlighted.
  rt_.clickRow(thread, kList, 2);
  rt_.answerMessage(ui::Button::Ok);
  rt_.pressKey(thread, kList, Key::Delete);
  ASSERT_FALSE(rt_.messages().empty());
  EXPECT_EQ(rt_.messages().back().caption, "Confirm Delete");
  const std::vector<std::string> after = shownNames(thread);
  EXPECT_EQ(after.at(1), "M002");
  EXPECT_EQ(shownHighlight(thread), "M002");
  EXPECT_EQ(std::count(after.begin(), after.end(), "M001"), 0);
}

TEST_F(BrowseWindowTest, OpenedToSelectItShowsTheCallersRecordAndADoubleClickChoosesARow) {
  const int thread = startBrowse(frame::SelectRecord, "H003");
  EXPECT_EQ(shownNames(thread).front(), "H003");
  EXPECT_EQ(shownHighlight(thread), "H003");
  EXPECT_EQ(top(thread).property(kSelect, Prop::Hide), 0);
  EXPECT_EQ(top(thread).property(kSelect, Prop::Default), 1);
  rt_.clickRow(thread, kList, 2, Key::LeftDoubleClick);
  EXPECT_EQ(rt_.window(thread), nullptr);
  EXPECT_EQ(leftName_, "H004");
}

TEST_F(BrowseWindowTest, ATallerWindowShowsMoreRows) {
  const int thread = startBrowse();
  const auto before = shownNames(thread).size();
  rt_.resizeWindow(thread, 220, 300);
  const auto rows = static_cast<std::size_t>(top(thread).property(kList, Prop::Items).number());
  EXPECT_GT(rows, before);
  EXPECT_EQ(shownNames(thread), sorted(0, rows));
  EXPECT_EQ(shownHighlight(thread), "A000");
}

// The browse as a person sees it, kept under build/: the highlighted third row shows the
// selection colour across the list, the rows above and below do not.
TEST_F(BrowseWindowTest, Screenshot) {
  const int thread = startBrowse();
  rt_.post(Event::ScrollDown, kList, thread);
  rt_.post(Event::ScrollDown, kList, thread);
  ASSERT_EQ(shownHighlight(thread), "A002");
  ASSERT_TRUE(rt_.screenshot(thread, "browse_list.png"));
  const QImage shot("browse_list.png");
  ASSERT_FALSE(shot.isNull());
  const ui::test::TestRuntime::PixelRect list = rt_.shownRect(thread, kList);
  ASSERT_GT(list.height, 0);
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  // Down the first column past the names' text: the rows with the highlight colour form one band,
  // the third row.
  // The style may shade the selection a little from top to bottom.
  auto highlighted = [&](int y) {
    const QColor c = shot.pixelColor(list.x + 80, y);
    return std::abs(c.red() - highlight.red()) < 24 && std::abs(c.green() - highlight.green()) < 24 &&
           std::abs(c.blue() - highlight.blue()) < 24;
  };
  std::vector<int> band;
  for (int y = list.y; y < list.y + list.height; ++y)
    if (highlighted(y)) band.push_back(y);
  ASSERT_FALSE(band.empty());
  const int rowHeight = band.back() - band.front() + 1;
  EXPECT_EQ(static_cast<int>(band.size()), rowHeight);  // one unbroken band
  EXPECT_GT(band.front(), list.y + 2 * rowHeight);      // below the header and two rows
  EXPECT_LT(band.back(), list.y + 5 * rowHeight);
  EXPECT_FALSE(highlighted(band.front() - rowHeight / 2));
}

}  // namespace
