// The picture editor window driven as a user would: the type changed, parts chosen, OK and Cancel,
// and its silent mode; one screenshot of the numeric page.
#include "designer/picture_editor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>

#include "frame/designer_texts.h"
#include "frame/global_data.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/designer/dialog_input.h"

namespace designer {
namespace {

using ui::Event;
using ui::Prop;

class PictureEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::InitGlobalData();
    frame::DesignerTexts.load("no-translation-file.ini");
  }

  // Opens the editor on picture on a thread of its own, its example variable holding "untouched".
  void open(const std::string& picture) {
    example.assign("untouched");
    thread = rt.start([this, picture] {
      result = EditPicture(picture, example, 0).str();
      response = *Glo_Response;
    });
    ASSERT_NE(rt.window(thread), nullptr);
  }

  ui::Window& window() { return *rt.window(thread); }
  std::string shown(const char* use) { return window().property(use, Prop::Text).text(); }
  bool hidden(const char* use) { return rt.shownRect(thread, window().control(use)).width == 0; }

  void choose(const char* use, int place) { test::chooseItem(rt, thread, use, place); }
  void type(const char* use, const std::string& text) { test::typeInto(rt, thread, use, text); }
  void press(const char* use) { rt.post(Event::Accepted, use, thread); }

  ui::test::TestRuntime rt;
  int thread = 0;
  store::FixedString<255> example;
  std::optional<std::string> result;
  int response = 0;
};

constexpr int kString = 1, kNumeric = 2, kDate = 3, kManual = 5;

TEST_F(PictureEditorTest, SilentModeWorksOutTheExampleAndAnswersThePictureAsPassed) {
  const struct {
    const char* picture;
    std::string example;
    const char* why;
  } cases[] = {
      {"", std::string(20, '$'), "a blank picture is the default string picture"},
      {"@N-12.2", "-<<<<,<<#.##", ""},
      {"@D6.B", "31.10.1959", ""},
      {"@P###-##P", "", "a manual picture is not taken apart: no example"},
  };
  for (const auto& c : cases) {
    store::FixedString<50> line("old example");
    EXPECT_EQ(EditPicture(c.picture, line, 1).str(), c.picture) << c.why;
    EXPECT_EQ(line.str(), c.example) << c.picture << ": " << c.why;
    EXPECT_EQ(*Glo_Response, frame::RequestCancelled);
  }
  EXPECT_EQ(rt.window(), nullptr) << "no window was shown";
}

TEST_F(PictureEditorTest, TypeChangesKeepAManualPictureAndStartOthersAfresh) {
  open("@N-9.2");
  EXPECT_EQ(window().property("?SHEET1", Prop::Selected), kNumeric);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@N-9.2");
  EXPECT_EQ(shown("?LOC:RESULTOFPICTURE"), "-<,<<#.##");

  choose("?LOC:PICTURETYPE", kManual);
  EXPECT_EQ(window().property("?SHEET1", Prop::Selected), kManual);
  EXPECT_EQ(shown("?LOC:PICTURE:2"), "@N-9.2") << "kept for editing by hand";
  EXPECT_FALSE(hidden("?LOC:PICTURE:2"));
  EXPECT_TRUE(hidden("?LOC:TOTALSIZE"));

  choose("?LOC:PICTURETYPE", kNumeric);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@N20.2") << "cleared: the numeric default";
  EXPECT_EQ(shown("?LOC:RESULTOFPICTURE"), "<,<<<,<<<,<<<,<<#.##");

  choose("?LOC:PICTURETYPE", kDate);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D1");
  EXPECT_FALSE(hidden("?LIST2"));
  EXPECT_FALSE(hidden("?LIST3"));
  EXPECT_FALSE(hidden("?LOC:LEADINGZERO"));
  window().setProperty("?LIST3", Prop::Selected, 3);
  rt.post(Event::NewSelection, "?LIST3", thread);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D1-");
  EXPECT_EQ(shown("?LOC:RESULTOFPICTURE"), "10-31-59");

  // The date list shows a page of its 16 rows and moves its highlight on the scroll events and keys.
  const int dates = window().control("?LIST2");
  EXPECT_LT(window().rows(dates).size(), 16u);
  EXPECT_EQ(window().property(dates, Prop::VScroll), 1);
  rt.post(Event::ScrollBottom, "?LIST2", thread);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D16-");
  ASSERT_FALSE(window().rows(dates).empty());
  EXPECT_EQ(window().rows(dates).back()[0].text, "yyyy/mm") << "the last page";
  EXPECT_EQ(window().property(dates, Prop::Selected), long(window().rows(dates).size()));
  EXPECT_EQ(window().property(dates, Prop::VScrollPos), 100);
  rt.post(Event::ScrollDown, "?LIST2", thread);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D16-") << "no row below the last";
  rt.post(Event::ScrollUp, "?LIST2", thread);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D15-");
  rt.post(Event::ScrollTop, "?LIST2", thread);
  EXPECT_EQ(shown("?LOC:RESULTOFPICTURE"), "10-31-59");
  // Ctrl+Page Down and Ctrl+Page Up typed in the list go to its last and first rows.
  rt.pressKey(thread, dates, ui::Key::Ctrl | ui::Key::PageDown);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D16-");
  rt.pressKey(thread, dates, ui::Key::Ctrl | ui::Key::PageUp);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@D1-");
  // The separator list shows its five rows at once, the last ("Comma") without scrolling.
  const int separators = window().control("?LIST3");
  EXPECT_EQ(rt.shownRows(thread, separators).size(), 5u);
  EXPECT_EQ(window().property(separators, Prop::VScroll), 0);

  press("?OK");
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "@D1-");
  EXPECT_EQ(example.str(), "10-31-59");
  EXPECT_EQ(response, frame::RequestCompleted);
}

// A filling other than None hides the grouping and sets it back to Default before the picture is
// built again.
TEST_F(PictureEditorTest, AFillingHidesAndResetsTheGrouping) {
  open("@N12_.2");
  EXPECT_FALSE(hidden("?LOC:GROUPING"));
  EXPECT_EQ(shown("?LOC:RESULTOFPICTURE"), "< <<< <<#.##");
  choose("?LOC:FILLING", 4);  // Zero
  EXPECT_TRUE(hidden("?LOC:GROUPING"));
  EXPECT_EQ(window().property("?LOC:GROUPING", Prop::Selected), 1);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@N012.2");
  EXPECT_EQ(shown("?LOC:RESULTOFPICTURE"), "#########.##");

  type("?LOC:PREFIXTEXT", "EUR ");
  window().setProperty("?LOC:TOTALSIZE", Prop::Text, 300);  // beyond the spin's range
  rt.post(Event::Accepted, "?LOC:TOTALSIZE", thread);
  EXPECT_EQ(shown("?LOC:TOTALSIZE"), "255");
  EXPECT_EQ(shown("?LOC:PICTURE"), "@N~EUR~0255.2");
}

TEST_F(PictureEditorTest, CancelAnswersThePictureAsPassedAndLeavesTheExample) {
  const std::string longPicture = "@P" + std::string(45, '#') + "P";
  open(longPicture);
  EXPECT_EQ(shown("?LOC:PICTURE:2"), longPicture.substr(0, 40));
  choose("?LOC:PICTURETYPE", kString);
  EXPECT_EQ(shown("?LOC:PICTURE"), "@S20");
  press("?CANCEL");
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, longPicture.substr(0, 40));
  EXPECT_EQ(example.str(), "untouched");
  EXPECT_EQ(response, frame::RequestCancelled);
}

TEST_F(PictureEditorTest, TheNumericPageShowsItsParts) {
  open("@N~$~-12`2");
  ASSERT_TRUE(rt.screenshot(thread, "picture_editor.png"));
  const QImage shot("picture_editor.png");
  ASSERT_FALSE(shot.isNull());
  // The numeric parts show; the date list and the manual entry do not.
  for (const char* use : {"?LOC:PLACES", "?LOC:SIGN", "?LOC:FILLING", "?LOC:GROUPING", "?LOC:DECIMALPOINT",
                          "?LOC:PREFIXTEXT", "?LOC:SUFFIXTEXT", "?LOC:TOTALSIZE"})
    EXPECT_GT(rt.shownRect(thread, window().control(use)).width, 0) << use;
  for (const char* use : {"?LIST2", "?LIST3", "?LOC:PICTURE:2"})
    EXPECT_EQ(rt.shownRect(thread, window().control(use)).width, 0) << use;
  // The example is written in dark ink on the window's background.
  const auto example = rt.shownRect(thread, window().control("?LOC:RESULTOFPICTURE"));
  bool inked = false;
  for (int y = example.y; y < example.y + example.height && !inked; ++y)
    for (int x = example.x; x < example.x + example.width && !inked; ++x)
      inked = shot.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(inked);
  EXPECT_EQ(rt.shownText(thread, window().control("?LOC:RESULTOFPICTURE")), "$-<<<.<<#,##");
  press("?CANCEL");
}

}  // namespace
}  // namespace designer
