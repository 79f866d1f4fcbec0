// The select-report-type picker on a real window in test mode: it opens on the caller's type,
// Select, double click and the locator choose, Close cancels, and with no report types nothing can
// be chosen. The screenshot shows the highlighted type.
#include "designer/select_report_type.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cstdlib>

#include "frame/designer_texts.h"
#include "tests/designer/picker_fixture.h"

namespace designer {
namespace {

using ui::Button;
using ui::Event;
using ui::Key;
using ui::Prop;

class SelectReportTypeTest : public PickerFixture {
 protected:
  void SetUp() override {
    PickerFixture::SetUp();
    frame::DesignerTexts.load("no-translation-file.ini");
  }

  // The picker on a thread of its own, as the designer's New calls it.
  int startPicker(const std::string& callersType = "", std::int32_t request = frame::SelectRecord) {
    return rt_.start([this, callersType, request] {
      R_Types->clear();
      R_T->TYPENAME = callersType;
      *Glo_Request = request;
      SelectReportType();
      result_ = {true, *Glo_Response, *R_T, {}};
    });
  }
  const char* list = "?BROWSE:1";
};

TEST_F(SelectReportTypeTest, OpensOnTheCallersTypeAndSelectAnswersItsRecord) {
  const int thread = startPicker("Labels");
  EXPECT_EQ(shownNames(thread, list),
            (std::vector<std::string>{"Delivery notes", "Invoices", "Labels", "Orders"}));
  EXPECT_EQ(shownHighlight(thread, list), "Labels");
  EXPECT_EQ(rt_.shownText(thread, 0), "Select report for new layout");
  EXPECT_EQ(window(thread).property("?SELECT:2", Prop::Hide).number(), 0);
  EXPECT_EQ(window(thread).property("?R_T:TYPENAME", Prop::Text).text(), "") << "the locator starts blank";

  rt_.post(Event::Accepted, "?SELECT:2", thread);
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCompleted);
  EXPECT_EQ(+result_.type.TYPENUMBER, 3);
  EXPECT_EQ(result_.type.TYPENAME, "Labels");
}

TEST_F(SelectReportTypeTest, ChoosingByDoubleClickMenuAndEnter) {
  enum How { DoubleClick, Menu, EnterKey };
  for (const How how : {DoubleClick, Menu, EnterKey}) {
    result_ = {};
    const int thread = startPicker();
    const int shown = control(thread, list);
    rt_.clickRow(thread, shown, 4, Key::LeftButton);
    switch (how) {
      case DoubleClick:
        rt_.clickRow(thread, shown, 4, Key::LeftDoubleClick);
        break;
      case Menu:
        rt_.answerPopup(1);
        rt_.clickRow(thread, shown, 4, Key::RightButton);
        EXPECT_EQ(rt_.popups().back().items, "&Select");
        break;
      case EnterKey:
        rt_.pressKey(thread, shown, Key::Enter);
        break;
    }
    ASSERT_TRUE(result_.returned) << how;
    EXPECT_EQ(result_.response, frame::RequestCompleted) << how;
    EXPECT_EQ(result_.type.TYPENAME, "Orders") << how;
  }
}

TEST_F(SelectReportTypeTest, ALetterTypedInTheListAndEnterInTheLocatorFindTheFirstTypeAtOrAfterIt) {
  const int thread = startPicker();
  EXPECT_EQ(shownHighlight(thread, list), "Delivery notes");
  rt_.typeText(thread, control(thread, list), "K");
  EXPECT_EQ(window(thread).property("?R_T:TYPENAME", Prop::Text).text(), "K");
  rt_.pressKey(thread, control(thread, "?R_T:TYPENAME"), Key::Enter);
  EXPECT_EQ(shownHighlight(thread, list), "Labels") << "no type begins with K: the next name after it";
  EXPECT_EQ(window(thread).property("?R_T:TYPENAME", Prop::Text).text(), "") << "blanked after the refresh";
  rt_.post(Event::Accepted, "?SELECT:2", thread);
  EXPECT_EQ(+result_.type.TYPENUMBER, 3);
}

TEST_F(SelectReportTypeTest, CloseCancelsWithTheHighlightedRowInTheBuffer) {
  const int thread = startPicker("Invoices");
  rt_.post(Event::Accepted, "?CLOSE", thread);
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCancelled);
  EXPECT_EQ(+result_.type.TYPENUMBER, 1);
}

class SelectReportTypeOnEmptyTable : public SelectReportTypeTest {
 protected:
  bool seeded() const override { return false; }
};

// Without report types every way of selecting does nothing, the menu's item too: the answer stays cancelled,
// so that the designer never begins a design for type 0.
TEST_F(SelectReportTypeOnEmptyTable, NothingCanBeSelected) {
  const int thread = startPicker("Invoices");
  EXPECT_TRUE(shownNames(thread, list).empty());
  EXPECT_EQ(window(thread).property("?R_T:TYPENAME", Prop::Disable).number(), 1);
  rt_.pressKey(thread, control(thread, list), Key::Enter);
  rt_.post(Event::Accepted, "?SELECT:2", thread);
  rt_.click(thread, control(thread, list), 10, 10, Key::LeftDoubleClick);
  EXPECT_FALSE(result_.returned);
  // The right button on the empty list offers the Select item, disabled.
  rt_.answerPopup(0);
  rt_.clickRow(thread, control(thread, list), 0, Key::RightButton);
  ASSERT_EQ(rt_.popups().size(), 1u);
  EXPECT_EQ(rt_.popups().back().items, "~&Select");
  rt_.post(Event::Accepted, "?CLOSE", thread);
  ASSERT_TRUE(result_.returned);
  EXPECT_EQ(result_.response, frame::RequestCancelled);
  EXPECT_EQ(+result_.type.TYPENUMBER, 0);
  EXPECT_TRUE(result_.type.TYPENAME.isBlank()) << "the buffer is cleared";
}

// The picker as a person sees it, kept under build/: the caller's type shows the selection colour
// in the list, the other rows do not.
TEST_F(SelectReportTypeTest, Screenshot) {
  const int thread = startPicker("Labels");
  ASSERT_TRUE(rt_.screenshot(thread, "select_report_type.png"));
  const QImage shot("select_report_type.png");
  ASSERT_FALSE(shot.isNull());
  const auto rect = rt_.shownRect(thread, control(thread, list));
  ASSERT_GT(rect.height, 0);
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  auto highlighted = [&](int y) {
    const QColor c = shot.pixelColor(rect.x + rect.width / 2, y);
    return std::abs(c.red() - highlight.red()) < 24 && std::abs(c.green() - highlight.green()) < 24 &&
           std::abs(c.blue() - highlight.blue()) < 24;
  };
  std::vector<int> band;
  for (int y = rect.y; y < rect.y + rect.height; ++y)
    if (highlighted(y)) band.push_back(y);
  ASSERT_FALSE(band.empty());
  const int rowHeight = band.back() - band.front() + 1;
  EXPECT_GT(band.front(), rect.y + 2 * rowHeight - 4) << "the third row, Labels";
  EXPECT_LT(band.back(), rect.y + 4 * rowHeight + 4);
}

}  // namespace
}  // namespace designer
