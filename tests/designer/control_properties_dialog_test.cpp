// The control properties dialog driven as a user would: the controls of each control type, default
// sizes, the field list by new selection and by acceptance, the picture editor and the colour, font
// and file dialogs it opens; screenshots of a field's and an image's dialog.
#include "designer/control_properties_dialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <set>
#include <string>

#include "designer/layout_record.h"
#include "designer/property_exchange.h"
#include "frame/procedure_request.h"
#include "frame/request_response.h"
#include "platform/ui/window.h"
#include "tests/designer/control_properties_fixture.h"
#include "tests/designer/dialog_input.h"

namespace designer {
namespace {

using ui::Event;
using ui::Prop;

// open() runs EditControlProperties on a thread started by rt_. When the dialog returns, the
// thread copies Glo_PropResponse into `response` and sets `closed`, which is how a test knows that
// the dialog finished.
class ControlPropertiesDialogTest : public test::ControlPropertiesFixture {
 protected:
  void SetUp() override {
    ControlPropertiesFixture::SetUp();
    openCatalogue();
  }

  // Opens the dialog on Glo_ControlProperties as it stands, for report type `type`.
  void open(std::int32_t type = 1) {
    // The request is set before the thread starts, so the dialog reads it when it opens.
    Glo_PropRequest = PropChange;
    thread = rt_.start([this, type] {
      R_Types->clear();
      R_T->TYPENUMBER = type;
      EditControlProperties();
      response = Glo_PropResponse;
      closed = true;
    });
    // The dialog must already be open when start returns. A null window means that it never opened
    // or that it closed at once.
    ASSERT_NE(rt_.window(thread), nullptr);
  }

  ui::Window& window() { return *rt_.window(thread); }
  // The result is 1 for a hidden control and 0 for a shown one.
  long hide(const char* use) { return window().property(use, Prop::Hide).number(); }
  std::string text(const char* use) { return window().property(use, Prop::Text).text(); }
  void choose(const char* use, int place) { test::chooseItem(rt_, thread, use, place); }
  void type(const char* use, const std::string& text) { test::typeInto(rt_, thread, use, text); }
  void post(int event, const char* use) { rt_.post(event, use, thread); }
  // These are the first-column texts of the field list's rows, with an empty row giving "".
  std::vector<std::string> fieldRows() {
    std::vector<std::string> rows;
    for (const ui::ListRow& row : window().rows(window().control("?LOC:FIELD")))
      rows.push_back(row.empty() ? "" : row[0].text);
    return rows;
  }

  // `closed` is set by the dialog's thread and must be reset by hand before each further open() in
  // a loop.
  int thread = 0;
  int response = 0;
  bool closed = false;
};

// For every control type, each checked control must be shown exactly when it is in that type's
// `shown` set and hidden otherwise.
TEST_F(ControlPropertiesDialogTest, EachControlTypeShowsItsOwnControls) {
  const char* const checked[] = {"?LOC:FIELD",       "?LOC:PICTEXTFILE:PROMPT",
                                 "?LOC:PICTEXTFILE", "?LOOKUPFILE",
                                 "?PICTUREBUTTON",   "?GROUP8",
                                 "?LOC:RESIZE",      "?TAB3"};
  const struct {
    std::uint8_t type;
    std::set<std::string> shown;  // of the checked controls
    const char* caption;          // of the text entry's prompt
  } cases[] = {
      {ImageControl,
       {"?LOC:FIELD", "?LOC:PICTEXTFILE:PROMPT", "?LOC:PICTEXTFILE", "?LOOKUPFILE"},
       "Filename"},
      {BoxControl, {"?TAB3"}, ""},
      {LineControl, {"?TAB3"}, ""},
      {GroupControl, {"?LOC:PICTEXTFILE:PROMPT", "?LOC:PICTEXTFILE", "?GROUP8"}, "Text"},
      {StringControl, {"?LOC:PICTEXTFILE:PROMPT", "?LOC:PICTEXTFILE", "?GROUP8"}, "Text"},
      {FieldControl,
       {"?LOC:FIELD", "?LOC:PICTEXTFILE:PROMPT", "?LOC:PICTEXTFILE", "?PICTUREBUTTON", "?GROUP8"},
       "Picture"},
      {CheckBoxControl, {"?LOC:FIELD", "?LOC:PICTEXTFILE:PROMPT", "?LOC:PICTEXTFILE", "?GROUP8"}, "Text"},
      {TextFieldControl, {"?LOC:FIELD", "?GROUP8", "?LOC:RESIZE"}, ""},
  };
  // Every round cancels the dialog and resets `closed`, so the next type opens a fresh dialog on
  // the same fixture.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    exchangeFor(c.type, 8);
    open();
    for (const char* use : checked)
      EXPECT_EQ(hide(use), c.shown.count(use) ? 0 : 1) << use;
    // An empty caption means that the type has no text prompt worth checking: box, line and text
    // field.
    if (*c.caption) {
      EXPECT_EQ(text("?LOC:PICTEXTFILE:PROMPT"), c.caption);
    }
    // Only box and line share the options group. Round corners, the test box and the fill colour
    // belong to the box alone, the test line to the line alone, and the line colour to both.
    if (c.type == BoxControl || c.type == LineControl) {
      const bool box = c.type == BoxControl;
      EXPECT_EQ(text("?GROUP7"), box ? "Box options" : "xxx");
      EXPECT_EQ(hide("?LOC:ROUND"), box ? 0 : 1);
      EXPECT_EQ(hide("?TESTBOX"), box ? 0 : 1);
      EXPECT_EQ(hide("?TESTLINE"), box ? 1 : 0);
      EXPECT_EQ(hide("?LOC:FILLCOLOR"), box ? 0 : 1);
      EXPECT_EQ(hide("?LOC:LINECOLOR"), 0);
    }
    EXPECT_EQ(hide("?LOC:ENTRYPATTERN"), 0) << "always shown";
    // The picture button and the file button take the same x position, so whichever one is shown
    // sits in that place.
    EXPECT_EQ(window().property("?PICTUREBUTTON", Prop::Xpos), window().property("?LOOKUPFILE", Prop::Xpos));
    post(Event::Accepted, "?CANCEL");
    EXPECT_TRUE(closed);
    closed = false;
  }
}

// A width or height of -1 opens with Default selected and the size entry disabled and blank. Both
// -1 values come back unchanged unless Fixed is chosen.
TEST_F(ControlPropertiesDialogTest, DefaultSizesRoundTripAsMinusOne) {
  exchangeFor(StringControl, 8);
  Glo_ControlProperties.width = -1;
  Glo_ControlProperties.height = -1;
  Glo_ControlProperties.picture = "Total:";
  open();
  EXPECT_EQ(window().property("?LOC:DEFAULTW", Prop::Selected), 1);
  EXPECT_EQ(window().property("?LOC:DEFAULTH", Prop::Selected), 1);
  EXPECT_EQ(window().property("?LOC:W", Prop::Disable), 1);
  EXPECT_EQ(text("?LOC:W"), "") << "0, shown blank";
  EXPECT_EQ(text("?LOC:X"), "100");

  // A fixed height typed, then back to the default width's partner: Fixed shows it enabled.
  choose("?LOC:DEFAULTH", 2);
  EXPECT_EQ(window().property("?LOC:H", Prop::Disable), 0);
  // Choosing Fixed enables the height entry. The typed 250 then replaces the -1, while the width
  // stays -1.
  type("?LOC:H", "250");
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(response, PropConfirmed);
  // EditControlProperties reports through Glo_PropResponse alone. The main thread's Glo_Response
  // is left at 0.
  EXPECT_EQ(*Glo_Response, 0) << "the main thread's own response is untouched";
  EXPECT_EQ(std::make_pair(Glo_ControlProperties.width, Glo_ControlProperties.height),
            std::make_pair(-1, 250));
  EXPECT_EQ(Glo_ControlProperties.picture.str(), "Total:");
}

// A width typed and then, with the first click after it, the height's "Fixed" chosen: the click
// accepts the width and chooses Fixed; OK keeps both.
TEST_F(ControlPropertiesDialogTest, TheFirstClickAfterTypingAcceptsTheEntryAndChooses) {
  exchangeFor(StringControl, 8);
  Glo_ControlProperties.height = -1;
  Glo_ControlProperties.picture = "Total:";
  open();
  rt_.chooseTab(thread, window().control("?SHEET"), 3);
  const int width = window().control("?LOC:W");
  rt_.post(Event::GainFocus, 0, thread);  // the dialog is the active window, as on a screen
  window().select(width);
  rt_.runUntilIdle();
  // The entry is cleared first so that the typed "700" replaces its text instead of being added to
  // it.
  window().setProperty(width, Prop::Text, "");
  rt_.typeText(thread, width, "700");
  rt_.click(thread, window().control("?LOC:DEFAULTH:RADIO2"), 4, 4);
  EXPECT_EQ(window().property("?LOC:DEFAULTH", Prop::Selected), 2);
  EXPECT_EQ(window().property("?LOC:H", Prop::Disable), 0);
  EXPECT_EQ(text("?LOC:W"), "700");
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  // Fixed was chosen for the height but nothing was typed into it, so the height comes back as 0
  // beside the typed width of 700.
  EXPECT_EQ(std::make_pair(Glo_ControlProperties.width, Glo_ControlProperties.height),
            std::make_pair(700, 0));
}

// A click on OK closes the dialog at once with the values as they stand, also where the text entry
// is marked required and left blank: a group without a caption (a plain frame), a string without a
// text, a field whose catalogue picture is blank. The marks only act in an accept-all pass.
TEST_F(ControlPropertiesDialogTest, OkClosesAtOnceAlsoWithABlankText) {
  // These are the types with a text entry. Typing a single blank and clicking OK closes the dialog
  // with an empty picture.
  for (const std::uint8_t controlType :
       {ImageControl, GroupControl, StringControl, FieldControl, CheckBoxControl}) {
    SCOPED_TRACE(int(controlType));
    exchangeFor(controlType, 8);
    Glo_ControlProperties.picture = "Before";
    open();
    const int entry = window().control("?LOC:PICTEXTFILE");
    rt_.click(thread, entry);
    window().setProperty(entry, Prop::Text, "");
    rt_.typeText(thread, entry, " ");
    // A real click on OK is used, not a posted Accepted event, so the path a user takes is the one
    // tested.
    rt_.click(thread, window().control("?OK"), 4, 4);
    ASSERT_TRUE(closed) << "OK refused";
    EXPECT_EQ(response, PropConfirmed);
    EXPECT_EQ(Glo_ControlProperties.picture.str(), "");
    closed = false;
  }
}

TEST_F(ControlPropertiesDialogTest, AFieldRowChosenAnewReplacesAnAtPictureAcceptedItStays) {
  exchangeFor(FieldControl, 8);
  Glo_ControlProperties.userFieldName = "Amount";
  Glo_ControlProperties.picture = "@N9.2";
  Glo_ControlProperties.justification = 'C';
  Glo_ControlProperties.resizable = 1;
  open();
  // The field list offers four rows for report type 1. Row 1 is selected because the user field
  // name is "Amount".
  EXPECT_EQ(fieldRows(), (std::vector<std::string>{"Amount", "Customer", "Discount", "Pagenumber"}));
  EXPECT_EQ(window().property("?LOC:FIELD", Prop::Selected), 1);
  EXPECT_EQ(text("?LOC:PICTEXTFILE"), "@N9.2");
  // The entry pattern is an example drawn from the picture: "@N9.2" gives "<<,<<#.##" and, below,
  // "@N-7.1" gives "-<<<#.#".
  EXPECT_EQ(text("?LOC:ENTRYPATTERN"), "<<,<<#.##");
  EXPECT_EQ(window().property("?LOC:JUST", Prop::Selected), 3) << "the control's own: Center";

  type("?LOC:PICTEXTFILE", "@N-7.1");
  EXPECT_EQ(text("?LOC:ENTRYPATTERN"), "-<<<#.#") << "the example follows the picture typed";
  type("?LOC:PICTEXTFILE", "@N9.2");

  // Accepting the highlighted row again keeps the picture that begins with "@".
  window().setProperty("?LOC:FIELD", Prop::Selected, 1);
  post(Event::Accepted, "?LOC:FIELD");
  EXPECT_EQ(text("?LOC:PICTEXTFILE"), "@N9.2");

  // A newly chosen row brings its own picture and justification. For Pagenumber these are "@pPage
  // <<#p" and Left, and on OK the resize flag comes back as 0.
  choose("?LOC:FIELD", 4);  // Pagenumber
  EXPECT_EQ(text("?LOC:PICTEXTFILE"), "@pPage <<#p");
  EXPECT_EQ(window().property("?LOC:JUST", Prop::Selected), 1) << "Left";
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(Glo_ControlProperties.userFieldName.str(), "Pagenumber");
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "Pagenumber");
  EXPECT_EQ(Glo_ControlProperties.picture.str(), "@pPage <<#p");
  EXPECT_EQ(Glo_ControlProperties.justification, 'L');
  EXPECT_EQ(Glo_ControlProperties.resizable, 0);
}

// Opened again, a field control keeps its own justification and resize flag, and OK hands back
// the field name of its row.
TEST_F(ControlPropertiesDialogTest, ReopeningKeepsTheControlsOwnJustificationAndResize) {
  // The dialog is opened and accepted at once. Justification and resize keep the control's values,
  // while the field name is replaced by that of the row matching "Notes".
  exchangeFor(TextFieldControl, 8);
  Glo_ControlProperties.userFieldName = "Notes";
  Glo_ControlProperties.fieldName = "OLD:NOTES";
  Glo_ControlProperties.justification = 'R';
  Glo_ControlProperties.resizable = 0;
  open();
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(Glo_ControlProperties.justification, 'R') << "the catalogue says L";
  EXPECT_EQ(Glo_ControlProperties.resizable, 0) << "the catalogue says 1";
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "NOTES") << "the row applied";
}

TEST_F(ControlPropertiesDialogTest, FieldToStringKeepsTheFieldMaskAndTheText) {
  exchangeFor(FieldControl, 8);
  Glo_ControlProperties.userFieldName = "Customer";
  Glo_ControlProperties.picture = "@S30";
  open();
  // Switching to a string hides the field list, and the list then holds three rows without
  // Pagenumber. OK hands back the first row's name, Amount, even though Customer was the starting
  // name.
  choose("?LOC:CTRLTYPE", StringControl);
  EXPECT_EQ(hide("?LOC:FIELD"), 1);
  EXPECT_EQ(fieldRows(), (std::vector<std::string>{"Amount", "Customer", "Discount"}));
  EXPECT_EQ(text("?LOC:PICTEXTFILE:PROMPT"), "Text");
  type("?LOC:PICTEXTFILE", "Customer:");
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(Glo_ControlProperties.controlType, StringControl);
  EXPECT_EQ(Glo_ControlProperties.userFieldName.str(), "Amount");
  EXPECT_EQ(Glo_ControlProperties.picture.str(), "Customer:");
}

TEST_F(ControlPropertiesDialogTest, AnImagesFileNameHidesTheFieldList) {
  // An image with a file name hides and disables the field list. Clearing the entry shows and
  // enables it again, and a file chosen through the dialog hides it once more.
  exchangeFor(ImageControl, 2);
  Glo_ControlProperties.picture = "logo.bmp";
  open();
  EXPECT_EQ(hide("?LOC:FIELD"), 1);
  EXPECT_EQ(window().property("?LOC:FIELD", Prop::Disable), 1);
  type("?LOC:PICTEXTFILE", "");
  EXPECT_EQ(hide("?LOC:FIELD"), 0);
  EXPECT_EQ(window().property("?LOC:FIELD", Prop::Disable), 0);

  // The file button: the dialog's answer goes into the entry, which hides the list again.
  rt_.answerFile(std::string("/pictures/seal.bmp"));
  post(Event::Accepted, "?LOOKUPFILE");
  ASSERT_EQ(rt_.dialogs().size(), 1u);
  EXPECT_EQ(rt_.dialogs()[0].caption, "Select image file");
  EXPECT_EQ(rt_.dialogs()[0].detail, "BMP file|*.BMP|All files|*.*");
  EXPECT_EQ(text("?LOC:PICTEXTFILE"), "/pictures/seal.bmp");
  EXPECT_EQ(hide("?LOC:FIELD"), 1);
  post(Event::Accepted, "?CANCEL");
  ASSERT_TRUE(closed);
  // Cancel returns PropCancelled and leaves every Glo_ControlProperties value as it was before the
  // dialog.
  EXPECT_EQ(response, PropCancelled);
  EXPECT_EQ(Glo_ControlProperties.picture.str(), "logo.bmp") << "nothing written back";
}

TEST_F(ControlPropertiesDialogTest, ATypeWithoutFieldsOffersNone) {
  exchangeFor(CheckBoxControl, 8);
  Glo_ControlProperties.fieldName = "OWN:FIELD";
  // Report type 2 offers no field rows. The user field name comes back blank, and the field name
  // keeps its own value.
  open(2);
  EXPECT_TRUE(fieldRows().empty());
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(Glo_ControlProperties.userFieldName.str(), "");
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "OWN:FIELD");
}

TEST_F(ControlPropertiesDialogTest, ThePictureEditorChangesThePictureOnlyOnOk) {
  exchangeFor(FieldControl, 8);
  // The pattern is 2 + 60 + 1 = 63 characters long, which is longer than the editor's 40, so a
  // cancelled editor must not shorten it.
  const std::string longPattern = "@P" + std::string(60, '#') + "P";
  Glo_ControlProperties.userFieldName = "Amount";
  Glo_ControlProperties.picture = longPattern;
  open();
  ui::Window* properties = rt_.window(thread);
  post(Event::Accepted, "?PICTUREBUTTON");
  // While the picture editor is open it is the thread's top window, so rt_.window(thread) and the
  // following posts reach the editor, not the properties dialog.
  ASSERT_NE(rt_.window(thread), properties) << "the editor is the thread's top window";
  rt_.post(Event::Accepted, "?CANCEL", thread);
  EXPECT_EQ(text("?LOC:PICTEXTFILE"), longPattern) << "not cut to the editor's 40 characters";

  post(Event::Accepted, "?PICTUREBUTTON");
  // Numeric is selected and then an Accepted event is posted to that list, so the editor reacts as
  // it would to a user's choice. OK then writes "@N20.2" into the properties dialog.
  rt_.window(thread)->setProperty("?LOC:PICTURETYPE", Prop::Selected, 2);  // Numeric
  rt_.post(Event::Accepted, "?LOC:PICTURETYPE", thread);
  rt_.post(Event::Accepted, "?OK", thread);
  EXPECT_EQ(text("?LOC:PICTEXTFILE"), "@N20.2");
  EXPECT_EQ(text("?LOC:ENTRYPATTERN"), "<,<<<,<<<,<<<,<<#.##");
  post(Event::Accepted, "?CANCEL");
  EXPECT_TRUE(closed);
}

TEST_F(ControlPropertiesDialogTest, ColoursAndFontComeFromTheirDialogs) {
  exchangeFor(BoxControl, 8);
  Glo_ControlProperties.lineColor = 0;
  Glo_ControlProperties.boxColor = 0xFF0000;
  open();
  // A colour of 0 shows as a blank entry. The test box takes its fill from the box colour.
  EXPECT_EQ(text("?LOC:LINECOLOR"), "") << "blank when zero";
  EXPECT_EQ(window().property("?TESTBOX", Prop::Fill), 0xFF0000);
  rt_.answerColor(0x00FF00);
  post(Event::Accepted, "?LOOKUPLINEC");
  EXPECT_EQ(text("?LOC:LINECOLOR"), std::to_string(0x00FF00));
  EXPECT_EQ(window().property("?BOX1", Prop::Fill), 0x00FF00);
  EXPECT_EQ(window().property("?TESTBOX", Prop::Color), 0x00FF00);
  // A typed -1 is applied to the test box's fill at once, without going through the colour dialog.
  type("?LOC:FILLCOLOR", "-1");
  EXPECT_EQ(window().property("?TESTBOX", Prop::Fill), -1);
  window().setProperty("?LOC:ROUND", Prop::Checked, 1);
  post(Event::Accepted, "?LOC:ROUND");
  EXPECT_EQ(window().property("?TESTBOX", Prop::Round), 1);
  // A cancelled colour dialog leaves the entry unchanged.
  rt_.answerColor(std::nullopt);  // cancelled: the colour stays
  post(Event::Accepted, "?LOOKUPFILLC");
  EXPECT_EQ(text("?LOC:FILLCOLOR"), "-1");
  // The font answer maps to the stored values as name "Courier New", size 12, colour 0xFF and
  // style 700, which the final check reads back in the order size, style, colour.
  rt_.answerFont(ui::FontChoice{"Courier New", 12, 0xFF, 700});
  post(Event::Accepted, "?SELECTFONT");
  post(Event::Accepted, "?OK");
  ASSERT_TRUE(closed);
  EXPECT_EQ(Glo_ControlProperties.lineColor, 0x00FF00);
  EXPECT_EQ(Glo_ControlProperties.boxColor, -1);
  EXPECT_EQ(Glo_ControlProperties.round, 1);
  EXPECT_EQ(Glo_ControlProperties.fontName.str(), "Courier New");
  EXPECT_EQ(std::make_tuple(Glo_ControlProperties.fontSize, Glo_ControlProperties.fontStyle,
                            Glo_ControlProperties.fontColor),
            std::make_tuple(12, 700, 0xFF));
}

// Screenshots: a field's dialog with its list of fields, and an image's with its file name and no
// list.
TEST_F(ControlPropertiesDialogTest, ScreenshotsOfAFieldAndAnImage) {
  // Each dialog is saved as a PNG, read back with QImage and checked by pixel inside the
  // rectangles that rt_ reports for its controls.
  for (const std::uint8_t controlType : {FieldControl, ImageControl}) {
    const bool field = controlType == FieldControl;
    exchangeFor(controlType, field ? 8 : 2);
    Glo_ControlProperties.picture = field ? "@N12.2" : "logo.bmp";
    open();
    const std::string file = field ? "control_properties_field.png" : "control_properties_image.png";
    ASSERT_TRUE(rt_.screenshot(thread, file));
    const QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull());
    const auto list = rt_.shownRect(thread, window().control("?LOC:FIELD"));
    const auto entry = rt_.shownRect(thread, window().control("?LOC:PICTEXTFILE"));
    ASSERT_GT(entry.width, 0);
    // A point 4 pixels in from the entry's right edge, at half its height, must be white.
    EXPECT_EQ(shot.pixelColor(entry.x + entry.width - 4, entry.y + entry.height / 2), QColor(Qt::white))
        << "the entry's white field";
    if (field) {
      ASSERT_GT(list.width, 0);
      EXPECT_EQ(shot.pixelColor(list.x + list.width - 8, list.y + list.height - 4), QColor(Qt::white));
      // The left half of the list is scanned for any pixel with a lightness below 100, which is
      // taken as drawn text of the row names.
      bool inked = false;  // the rows' names
      for (int y = list.y; y < list.y + list.height && !inked; ++y)
        for (int x = list.x; x < list.x + list.width / 2 && !inked; ++x)
          inked = shot.pixelColor(x, y).lightness() < 100;
      EXPECT_TRUE(inked);
      EXPECT_GT(rt_.shownRect(thread, window().control("?PICTUREBUTTON")).width, 0);
    } else {
      // A width of 0 means that the list is not shown beside an image's file name.
      EXPECT_EQ(list.width, 0) << "no list beside a file name";
      EXPECT_GT(rt_.shownRect(thread, window().control("?LOOKUPFILE")).width, 0);
    }
    post(Event::Accepted, "?CANCEL");
    // `closed` is reset so that the next round's checks start fresh.
    closed = false;
  }
}

}  // namespace
}  // namespace designer
