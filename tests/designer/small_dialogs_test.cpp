// The select-new-band and enter-text dialogs driven as a user would: the band chosen handed back
// padded in the caller's buffer, the text edited or given back exactly, where the caret stands, and
// a screenshot of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <optional>
#include <string>

#include "designer/enter_text_dialog.h"
#include "designer/property_exchange.h"
#include "designer/select_new_band_dialog.h"
#include "frame/designer_texts.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/designer/dialog_input.h"

namespace designer {
namespace {

using ui::Event;
using ui::Prop;

class SmallDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { frame::DesignerTexts.load("no-translation-file.ini"); }

  ui::Window& window() { return *rt_.window(thread); }
  void post(int event, const char* use) { rt_.post(event, use, thread); }

  ui::test::TestRuntime rt_;
  int thread = 0;
  int response = 0;
};

TEST_F(SmallDialogsTest, SelectNewBandHandsBackTheChosenNamePadded) {
  std::string names = "PageHeader|Totals";
  names.resize(40, ' ');  // the caller's buffer
  thread = rt_.start([&] { SelectNewBand(names); });
  const int list = window().control("?LOC:SELECTEDBAND");
  EXPECT_EQ(rt_.shownRows(thread, list), (std::vector<std::vector<std::string>>{{"PageHeader"}, {"Totals"}}));
  EXPECT_EQ(window().property(list, Prop::Selected), 1) << "the first entry is offered";
  EXPECT_EQ(rt_.shownText(thread, 0), "Select band");
  rt_.chooseItem(thread, list, 2);
  post(Event::Accepted, "?OK");
  EXPECT_EQ(names, "Totals" + std::string(34, ' '));
  EXPECT_EQ(Glo_PropResponse, PropConfirmed);
}

TEST_F(SmallDialogsTest, CancelledSelectNewBandLeavesTheListAsItWas) {
  std::string names = "PageHeader|Totals";
  thread = rt_.start([&] {
    SelectNewBand(names);
    response = *Glo_Response;
  });
  rt_.chooseItem(thread, window().control("?LOC:SELECTEDBAND"), 2);
  post(Event::Accepted, "?CANCEL");
  EXPECT_EQ(names, "PageHeader|Totals");
  EXPECT_EQ(Glo_PropResponse, PropCancelled);
  EXPECT_EQ(response, frame::RequestCancelled);
}

// The designer offers its names as they are: a name holding the separator is still one entry.
TEST_F(SmallDialogsTest, SelectNewBandByDialogOffersEachNameWhole) {
  std::optional<std::string> chosen;
  thread = rt_.start([&] { chosen = SelectNewBandByDialog({"PageFooter", "Lines|Totals"}); });
  const int list = window().control("?LOC:SELECTEDBAND");
  EXPECT_EQ(rt_.shownRows(thread, list).size(), 2u);
  rt_.chooseItem(thread, list, 2);
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(store::clip(*chosen), "Lines|Totals");

  thread = rt_.start([&] { chosen = SelectNewBandByDialog({"PageFooter"}); });
  post(Event::Accepted, "?CANCEL");
  EXPECT_FALSE(chosen);
}

TEST_F(SmallDialogsTest, EnterTextGivesTheEditOnOkAndTheOriginalOtherwise) {
  const std::string original = " Total  due ";  // blanks inside and at both ends
  struct Case {
    const char* closeWith;  // a button, or nothing for the window's own close
    const char* expected;
    int response;
  };
  const Case cases[] = {
      {"?OK", "Sum", frame::RequestCompleted},
      {"?CANCEL", " Total  due ", frame::RequestCancelled},
      {nullptr, " Total  due ", frame::RequestCancelled},
  };
  for (const Case& c : cases) {
    store::FixedString<255> result;
    thread = rt_.start([&] {
      result = EnterText(original);
      response = *Glo_Response;
    });
    const int entry = window().control("?LOC:TEXTENTRY");
    EXPECT_EQ(rt_.shownText(thread, entry), " Total  due");
    test::typeInto(rt_, thread, "?LOC:TEXTENTRY", "Sum");
    if (c.closeWith)
      post(Event::Accepted, c.closeWith);
    else
      rt_.post(Event::CloseWindow, 0, thread);
    EXPECT_EQ(result, store::FixedString<255>(c.expected)) << (c.closeWith ? c.closeWith : "close");
    EXPECT_EQ(result.view().substr(0, 12),
              c.closeWith && std::string(c.closeWith) == "?OK" ? "Sum         " : original);
    EXPECT_EQ(response, c.response);
  }
}

// The caret stands after the text's last non-blank character, nothing selected, so that what the
// user types goes on from there: at the start of an empty text. The window activated again keeps it.
TEST_F(SmallDialogsTest, EnterTextPutsTheCaretAfterTheText) {
  const struct {
    std::string text;
    int caret;
    const char* typed;  // the entry after typing "s"
  } cases[] = {{"", 0, "s"}, {"Invoice  ", 7, "Invoices"}};
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + c.text + '"');
    thread = rt_.start([text = c.text] { EnterText(text); });
    // The dialog's one line editor, among the program's windows.
    QLineEdit* edit = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle() == "Enter text") edit = top->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const int entry = window().control("?LOC:TEXTENTRY");
    rt_.switchAwayAndBack(thread);
    EXPECT_EQ(rt_.focusedControl(thread), entry);
    EXPECT_EQ(edit->cursorPosition(), c.caret);
    EXPECT_EQ(rt_.shownSelection(thread, entry), "");
    rt_.typeText(thread, entry, "s");
    EXPECT_EQ(rt_.shownText(thread, entry), c.typed);
    post(Event::Accepted, "?CANCEL");
  }
}

TEST_F(SmallDialogsTest, Screenshots) {
  std::string names = "PageHeader|Lines|Totals";
  thread = rt_.start([&] { SelectNewBand(names); });
  ASSERT_TRUE(rt_.screenshot(thread, "select_new_band.png"));
  QImage shot("select_new_band.png");
  ASSERT_FALSE(shot.isNull());
  auto drop = rt_.shownRect(thread, window().control("?LOC:SELECTEDBAND"));
  ASSERT_GT(drop.width, 0);
  bool inked = false;  // the first name shows in the drop list
  for (int x = drop.x + 2; x < drop.x + drop.width / 2 && !inked; ++x)
    inked = shot.pixelColor(x, drop.y + drop.height / 2).lightness() < 100;
  EXPECT_TRUE(inked);
  post(Event::Accepted, "?CANCEL");

  thread = rt_.start([] { EnterText("Invoice total"); });
  ASSERT_TRUE(rt_.screenshot(thread, "enter_text.png"));
  shot = QImage("enter_text.png");
  ASSERT_FALSE(shot.isNull());
  const auto entry = rt_.shownRect(thread, window().control("?LOC:TEXTENTRY"));
  ASSERT_GT(entry.width, 0);
  EXPECT_EQ(shot.pixelColor(entry.x + entry.width - 4, entry.y + entry.height / 2), QColor(Qt::white));
  post(Event::Accepted, "?CANCEL");
}

}  // namespace
}  // namespace designer
