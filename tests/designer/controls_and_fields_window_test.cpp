// The controls-and-fields tool window beside the designer, each on its own logical thread: the
// current control shown, its settings handed back by the user events, the styles and sizes as the
// designer keeps them, the tools, the field list dragged onto a band, rolling, resizing and moving,
// the place kept in the settings file. The program's designer window with this tool window is
// tested in designer_with_tool_window_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "tests/designer/dialog_input.h"
#include "tests/designer/tool_window_fixture.h"
#include "tests/support/scratch_files.h"

namespace designer {
namespace {

using ui::Event;
using ui::Key;
using ui::Prop;

class ControlsAndFieldsWindowTest : public test::ToolWindowFixture {};

// The place (from 1) of a size in the size list.
int sizePlace(int points) {
  const auto& sizes = ToolFontSizes();
  return static_cast<int>(std::find(sizes.begin(), sizes.end(), points) - sizes.begin()) + 1;
}

TEST(ToolSettings, StylesAndSizes) {
  const struct {
    bool bold, italic, underline;
    std::int32_t style;
  } styles[] = {
      {false, false, false, 400}, {true, false, false, 700}, {false, true, false, 4096},
      {false, false, true, 8192}, {true, true, false, 4796}, {true, false, true, 8892},
      {false, true, true, 12288}, {true, true, true, 12988},
  };
  for (const auto& s : styles) {
    EXPECT_EQ(StyleOfChecks(s.bold, s.italic, s.underline), s.style);
    EXPECT_EQ(ChecksOfStyle(s.style), (StyleChecks{s.bold, s.italic, s.underline})) << s.style;
  }
  EXPECT_EQ(ChecksOfStyle(0), (StyleChecks{})) << "0 counts as 400";
  EXPECT_EQ(ChecksOfStyle(900), (StyleChecks{})) << "bold needs every bit of 700";
  EXPECT_EQ(ToolFontSizes(),
            (std::vector<std::int16_t>{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
}

// A control of style 0 and size 0 shows as 400 (no box checked) and size 10; what the user sets then
// reaches the control through ToolSettingsChanged.
TEST_F(ControlsAndFieldsWindowTest, TheCurrentControlIsShownAndItsSettingsHandedBack) {
  startToolWindow();
  EXPECT_EQ(Glo_ToolboxThread, tool);
  clickCanvas(1000, 1100);  // A: style 0, size 0, text "A"
  EXPECT_EQ(shown("?LOC:FONTSIZE", Prop::Selected), sizePlace(10));
  for (const char* check : {"?LOC:FONTBOLD", "?LOC:FONTITALIC", "?LOC:FONTUNDERLINE"})
    EXPECT_EQ(shown(check, Prop::Checked), 0) << check;
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "A");
  EXPECT_EQ(shown("?LOC:STRINGFIELDTEXT", Prop::Disable), 0);
  EXPECT_EQ(settingsApplied, 0) << "showing a control hands nothing back";

  const struct {
    std::vector<const char*> clicks;
    std::int16_t style;
  } cases[] = {
      {{"?ITALICOPTION", "?FONTUNDERLINEOPTION"}, 12288},
      {{"?BOLDOPTION"}, 700},
      {{"?ITALICOPTION"}, 4096},
  };
  ReportControlClass& a = controlNumbered(sample.A);
  for (const auto& c : cases) {
    a.FONTSTYLE = 0;
    rt_.post(DesignerEvent::ControlSelected, 0, tool);  // the style the test set is shown
    for (const char* image : c.clicks)
      clickTool(image);
    EXPECT_EQ(a.FONTSTYLE, c.style);
  }
  EXPECT_EQ(designer().DESIGNCHANGED, 1);

  rt_.chooseItem(tool, toolControl("?LOC:FONTSIZE"), sizePlace(14));
  clickTool("?ALIGNMENTRIGHT");
  EXPECT_EQ(std::make_tuple(a.FONTSIZE, a.JUSTIFICATION), std::make_tuple(14, 'R'));
  rt_.answerColor(0x00FF00);
  clickTool("?COLORBUTTON");
  EXPECT_EQ(a.FONTCOLOR, 0x00FF00);
  EXPECT_EQ(rt_.dialogs().back().caption, "Select font colour");
}

// A font that is not installed shows as the face the control prints with ("Arial" as Liberation
// Sans); the control keeps its own font name when other settings are handed over.
TEST_F(ControlsAndFieldsWindowTest, AFontThatIsNotInstalledShowsAsTheFaceItPrintsWith) {
  startToolWindow();
  clickCanvas(1000, 1100);  // A
  controlNumbered(sample.A).FONTNAME = "Arial";
  rt_.post(DesignerEvent::ControlSelected, 0, tool);
  const int fonts = toolControl("?LOC:FONTNAME");
  const int shownFace = rt_.shownHighlight(tool, fonts);
  ASSERT_GT(shownFace, 0) << "no face shown";
  EXPECT_EQ(rt_.shownRows(tool, fonts).at(static_cast<std::size_t>(shownFace - 1)).at(0), "Liberation Sans");
  clickTool("?BOLDOPTION");
  EXPECT_EQ(controlNumbered(sample.A).FONTSTYLE, 700);
  EXPECT_EQ(controlNumbered(sample.A).FONTNAME, "Arial");
}

// Choosing a tool with a control current hands the current settings over too (no visible change);
// the designer's insertion of the tool's control puts the option back on the arrow.
TEST_F(ControlsAndFieldsWindowTest, ChoosingAToolSetsTheDroppingToolAndHandsTheSettings) {
  startToolWindow();
  clickCanvas(1000, 1100);  // A
  designer().DESIGNCHANGED = 0;
  clickTool("?BOXOPTION");
  EXPECT_EQ(GLO_CONTROL_DROPPING, ToolBox);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Cross);
  EXPECT_EQ(settingsApplied, 1);
  EXPECT_EQ(controlNumbered(sample.A).FONTSIZE, 10) << "the size shown for 0 is handed back";

  GLO_CONTROL_DROPPING = ToolArrow;  // as the designer does once it placed the box
  rt_.post(DesignerEvent::ToolConsumed, 0, tool);
  EXPECT_EQ(shown("?GLO:CONTROL:DROPPING", Prop::Selected), 1);
  clickTool("?STRINGOPTION");
  clickTool("?ARROWOPTION");
  EXPECT_EQ(GLO_CONTROL_DROPPING, ToolArrow);
  EXPECT_EQ(ui::cursor(), ui::Cursor::Normal);
}

// The designer tells the tool window about every change of its current control, not only clicks:
// a step with Tab, a change made elsewhere (the properties dialog), a control that is gone.
TEST_F(ControlsAndFieldsWindowTest, TheToolWindowFollowsEveryChangeOfTheCurrentControl) {
  startToolWindow();
  clickCanvas(1000, 1100);  // A
  pressCanvas(Key::Tab);
  ASSERT_EQ(designer().CURRENTCONTROL, sample.B);
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "B");

  controlNumbered(sample.B).FONTSIZE = 20;
  rt_.post(Event::MouseIn, 0, designerThread);  // any event: the designer looks again afterwards
  EXPECT_EQ(shown("?LOC:FONTSIZE", Prop::Selected), sizePlace(20));

  // A click on a band leaves no control current: nothing is handed over then.
  clickCanvas(5000, 1300);
  EXPECT_EQ(shown("?LOC:STRINGFIELDTEXT", Prop::Disable), 1);
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "");
  clickTool("?BOLDOPTION");
  clickTool("?BOXOPTION");
  EXPECT_EQ(settingsApplied, 0);
  EXPECT_EQ(GLO_CONTROL_DROPPING, ToolBox) << "the tool is chosen all the same";
  clickTool("?ARROWOPTION");

  // A control selected and removed before the tool window hears of it counts as none.
  clickCanvas(1000, 1100);
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "A");
  designer().band(4)->RemoveBandControl(sample.A);
  rt_.post(DesignerEvent::ControlSelected, 0, tool);
  EXPECT_EQ(shown("?LOC:STRINGFIELDTEXT", Prop::Disable), 1);
  clickTool("?ITALICOPTION");
  EXPECT_EQ(settingsApplied, 0);
}

// Text typed into the entry is the control's it was typed for, even when the designer makes another
// control current before the entry hands it over (its Accepted comes when it loses the focus).
TEST_F(ControlsAndFieldsWindowTest, TypedTextReachesTheControlItWasTypedFor) {
  startToolWindow();
  clickCanvas(1000, 1100);  // A
  rt_.typeText(tool, toolControl("?LOC:STRINGFIELDTEXT"), "Due");
  pressCanvas(Key::Tab);  // B current
  ASSERT_EQ(designer().CURRENTCONTROL, sample.B);
  EXPECT_EQ(controlNumbered(sample.A).PICTURE.str(), "ADue");
  EXPECT_EQ(controlNumbered(sample.B).PICTURE.str(), "B");
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "B");

  // Settings read from A that arrive once B is current reach A alone, and B stays selected.
  ASSERT_EQ(Glo_ToolSettings.CONTROL, sample.A);
  Glo_ToolSettings.TEXT = "Late";
  rt_.post(DesignerEvent::ToolSettingsChanged, 0, designerThread);
  EXPECT_EQ(controlNumbered(sample.A).PICTURE.str(), "Late");
  EXPECT_EQ(controlNumbered(sample.B).PICTURE.str(), "B");
  EXPECT_EQ(designer().CURRENTCONTROL, sample.B);
}

TEST_F(ControlsAndFieldsWindowTest, TheTextOfAControlIsEditedByItsType) {
  startToolWindow();
  clickCanvas(1000, 1100);  // A, a string: the text entry
  clickTool("?PICTUREBUTTON");
  ASSERT_EQ(rt_.shownText(tool, 0), "Enter text");
  test::typeInto(rt_, tool, "?LOC:TEXTENTRY", "Amount due");
  rt_.post(Event::Accepted, "?OK", tool);
  EXPECT_EQ(controlNumbered(sample.A).PICTURE.str(), "Amount due");

  // An image: a file in the current directory is kept by its name, any other by its whole path.
  const std::string here = files::currentDirectory();
  for (const auto& [chosen, kept] : {std::pair<std::string, std::string>{here + "/logo.bmp", "logo.bmp"},
                                     {"/srv/pictures/logo.bmp", "/srv/pictures/logo.bmp"}}) {
    clickCanvas(1000, 1500);  // the image
    rt_.answerFile(chosen);
    clickTool("?PICTUREBUTTON");
    EXPECT_EQ(rt_.dialogs().back().caption, "Select image file");
    EXPECT_EQ(controlNumbered(image).PICTURE.str(), kept);
  }
  rt_.answerFile(std::nullopt);
  clickTool("?PICTUREBUTTON");
  EXPECT_EQ(controlNumbered(image).PICTURE.str(), "/srv/pictures/logo.bmp") << "cancelled: as it was";
  EXPECT_EQ(files::currentDirectory(), here);

  // A box has no text: the entry and its button are closed.
  clickCanvas(5000, 1300);
  EXPECT_EQ(shown("?PICTUREBUTTON", Prop::Disable), 1);
}

// A field dragged from the list carries its number to the band it is dropped on.
TEST_F(ControlsAndFieldsWindowTest, AFieldIsDraggedFromTheListOntoABand) {
  startToolWindow();
  const int list = toolControl("?LIST3");
  EXPECT_EQ(rt_.shownRows(tool, list),
            (std::vector<std::vector<std::string>>{{"Amount"}, {"Customer"}, {"Date"}}))
      << "the type's fields by name; a number the catalogue lacks is left out";
  rt_.clickRow(tool, list, 2);
  rt_.drag(tool, list, designerThread, 0, 5000, 1300);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], "1");
  EXPECT_EQ(dropsAt[0], 4) << "on Lines";

  // Another report type's fields on ReportTypeChanged.
  Glo_ToolboxReportType = 2;
  rt_.post(DesignerEvent::ReportTypeChanged, 0, tool);
  EXPECT_TRUE(rt_.shownRows(tool, list).empty());
}

// Rolled up the window is its caption strip; rolled down it has the height it had. The grip makes it
// taller, never lower than 123.
TEST_F(ControlsAndFieldsWindowTest, RollingAndTheGripKeepTheWindowsHeight) {
  startToolWindow();
  EXPECT_EQ(shown("?LIST3", Prop::Height), 47);
  const int grip = toolControl("?REGION2");
  rt_.mouseDown(tool, grip, 10, 2);
  rt_.moveMouse(tool, 0, 20, 100);  // above 123: nothing
  EXPECT_EQ(toolWindow().property(0, Prop::Height), 123);
  rt_.moveMouse(tool, 0, 20, 160);
  rt_.mouseUp(tool, 0, 20, 160);
  EXPECT_EQ(toolWindow().property(0, Prop::Height), 160);
  EXPECT_EQ(shown("?LIST3", Prop::Height), 84);
  EXPECT_EQ(shown("?REGION2", Prop::Ypos), 70 + 84 + 2);

  clickTool("?ROLLBUTTON");
  EXPECT_EQ(toolWindow().property(0, Prop::Height), 9);
  EXPECT_EQ(toolWindow().property("?ROLLBUTTON", Prop::Tip).text(), "Roll down");
  clickTool("?ROLLBUTTON");
  EXPECT_EQ(toolWindow().property(0, Prop::Height), 160);
  EXPECT_EQ(toolWindow().property("?ROLLBUTTON", Prop::Tip).text(), "Rollup");
  EXPECT_EQ(shown("?LIST3", Prop::Height), 84);
}

// Moved by its caption strip and closed, the window opens again where it was; the settings file,
// which is also the translation file, keeps every other line as it was.
TEST_F(ControlsAndFieldsWindowTest, ItsPlaceIsKeptInTheSettingsFile) {
  const std::string translation =
      "; Dansk\r\n[ReportDesigner]\r\nTextButtonOk=Godkend\r\n\r\n[PropertiesBox]\r\nWindowCaption=Felter\r\n"
      "WindowXposition=40\r\n";
  testsupport::writeFile("qosimes.ini", translation);
  startToolWindow();
  EXPECT_EQ(std::make_tuple(shown("?REGION1", Prop::Xpos), toolWindow().property(0, Prop::Xpos).number(),
                            toolWindow().property(0, Prop::Ypos).number()),
            std::make_tuple(0L, 40L, 1L))
      << "y has no key yet: 1";
  const int strip = toolControl("?REGION1");
  rt_.mouseDown(tool, strip, 10, 4);
  rt_.moveMouse(tool, 0, 40, 24);  // 30 right, 20 down
  rt_.mouseUp(tool, 0, 40, 24);
  rt_.moveMouse(tool, 0, 0, 0);
  EXPECT_EQ(std::make_tuple(toolWindow().property(0, Prop::Xpos).number(),
                            toolWindow().property(0, Prop::Ypos).number()),
            std::make_tuple(70L, 21L));
  clickTool("?CLOSEBUTTON");
  EXPECT_EQ(Glo_ToolboxThread, 0);
  EXPECT_EQ(
      testsupport::readFile("qosimes.ini"),
      "; Dansk\r\n[ReportDesigner]\r\nTextButtonOk=Godkend\r\n\r\n[PropertiesBox]\r\nWindowCaption=Felter\r\n"
      "WindowXposition=70\r\nWindowYposition=21\r\n");

  startToolWindow();
  EXPECT_EQ(std::make_tuple(toolWindow().property(0, Prop::Xpos).number(),
                            toolWindow().property(0, Prop::Ypos).number()),
            std::make_tuple(70L, 21L));
}

}  // namespace
}  // namespace designer
