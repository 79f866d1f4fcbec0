// The designer window with the program's own controls-and-fields tool window: started with a new
// design and again by the toolbox button, a field dragged from its list onto a band, the settings it
// hands over applied to the designer's current control and nothing handed while none is current, a
// string placed with its tool and its text dialog,
// its place written when the designer closes, and a picture of the two windows side by side.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "designer/tool_settings.h"
#include "platform/files/file_system.h"
#include "platform/ui/message.h"
#include "tests/designer/designer_window_fixture.h"
#include "tests/designer/dialog_input.h"
#include "tests/platform/ui/shown_font_dialog.h"
#include "tests/support/scratch_files.h"

namespace designer::test {
namespace {

using ui::Button;
using ui::Prop;

class DesignerWithToolWindowTest : public DesignerWindowFixture {
 protected:
  // The program's calls, the tool window among them; the current directory (where the tool window
  // keeps its place in the settings file) a fresh folder.
  void SetUp() override {
    DesignerWindowFixture::SetUp();
    DesignerCalls = DesignerOwnCalls();
    keptDirectory_ = files::currentDirectory();
    ASSERT_TRUE(files::setCurrentDirectory(path("")));
    // The tool window's place right of the paper, so that it never lies over the place of a drop.
    testsupport::writeFile("qosimes.ini", "[PropertiesBox]\nWindowXposition=620\nWindowYposition=40\n");
  }
  void TearDown() override {
    files::setCurrentDirectory(keptDirectory_);
    DesignerWindowFixture::TearDown();
  }

  ui::Window& toolWindow() { return *rt_.window(Glo_ToolboxThread); }
  int toolControl(const char* use) { return toolWindow().control(use); }
  long shown(const char* use, Prop prop) { return toolWindow().property(use, prop).number(); }
  void clickTool(const char* use) { rt_.click(Glo_ToolboxThread, toolControl(use)); }
  // A field of the tool window's list (its row, from 1) dragged to a canvas position.
  void dragField(int row, int x, int y) {
    const int list = toolControl("?LIST3");
    rt_.clickRow(Glo_ToolboxThread, list, row);
    rt_.drag(Glo_ToolboxThread, list, designer_, 0, x, y);
  }
  // A new Invoices design with the Customer field dropped into its page header, current.
  ReportControlClass& customerInHeader() {
    newDesign("Invoices");
    EXPECT_NE(Glo_ToolboxThread, 0) << "the tool window starts with the design";
    const Box header = bandBox(kPageHeader);
    dragField(2, header.x + 300, header.y + 40);  // Customer
    const auto placed = controlsOf(kPageHeader);
    EXPECT_EQ(placed.size(), 1u);
    return const_cast<ReportControlClass&>(*placed.at(0));
  }

  std::string keptDirectory_;
};

TEST_F(DesignerWithToolWindowTest, TheToolWindowShowsTheCurrentControlAndHandsItsSettingsOver) {
  startDesigner();
  EXPECT_EQ(disabled(Item::ToolboxButton), 0);
  ReportControlClass& customer = customerInHeader();
  EXPECT_EQ(rt_.shownRows(Glo_ToolboxThread, toolControl("?LIST3")),
            (std::vector<std::vector<std::string>>{{"Amount"}, {"Customer"}, {"Page number"}}));
  EXPECT_EQ(customer.USERFIELDNAME, "Customer");
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "@s30")
      << "the dropped field is current and shown";
  EXPECT_EQ(shown("?LOC:STRINGFIELDTEXT", Prop::Disable), 0);

  clickTool("?BOLDOPTION");
  clickTool("?ALIGNMENTRIGHT");
  EXPECT_EQ(customer.FONTSTYLE, 700);
  EXPECT_EQ(customer.JUSTIFICATION, 'R');
  EXPECT_EQ(design().DESIGNCHANGED, 1);

  // A click on the detail band leaves no control current: the tool window shows none and hands
  // nothing to the designer.
  const Box lines = bandBox(kLines);
  rt_.click(designer_, 0, lines.x + 3000, lines.y + 20);
  EXPECT_EQ(shown("?LOC:STRINGFIELDTEXT", Prop::Disable), 1);
  clickTool("?ITALICOPTION");
  EXPECT_EQ(customer.FONTSTYLE, 700);

  // The string tool places a string; its text is edited in the "Enter text" dialog.
  clickTool("?STRINGOPTION");
  rt_.click(designer_, 0, lines.x + 3000, lines.y + 20);
  ASSERT_EQ(controlsOf(kLines).size(), 1u);
  const ReportControlClass& text = *controlsOf(kLines)[0];
  EXPECT_EQ(text.CONTROLTYPE, StringControl);
  clickTool("?PICTUREBUTTON");
  ASSERT_EQ(rt_.shownText(Glo_ToolboxThread, 0), "Enter text");
  rt_.post(ui::Event::Accepted, "?CANCEL", Glo_ToolboxThread);
  EXPECT_EQ(text.PICTURE, "XxXxXxXxXxXxXxXxXxXx") << "cancelled: as it was";

  // Closed by its own button, the toolbox button starts it again, showing the current control.
  const Box header = bandBox(kPageHeader);
  rt_.click(designer_, 0, header.x + 320, header.y + 50);
  clickTool("?CLOSEBUTTON");
  EXPECT_EQ(Glo_ToolboxThread, 0);
  menu(Item::ToolboxButton);
  ASSERT_NE(Glo_ToolboxThread, 0);
  EXPECT_EQ(toolWindow().property("?LOC:STRINGFIELDTEXT", Prop::Text).text(), "@s30");
  EXPECT_EQ(shown("?LOC:FONTBOLD", Prop::Checked), 1);

  // The designer closes it as it closes; its place is written to the settings file.
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
  EXPECT_EQ(Glo_ToolboxThread, 0);
  EXPECT_NE(testsupport::readFile("qosimes.ini").find("[PropertiesBox]"), std::string::npos);
}

// A dialog of one window belongs to what was current when it opened. While the tool window's text
// dialog is open the designer takes no click; what the dialog hands back reaches the control it was
// opened for only. While the designer's control properties dialog is open the tool window takes no
// click, so a style chosen there is neither shown nor lost.
TEST_F(DesignerWithToolWindowTest, ADialogOfOneWindowKeepsTheOtherFromTakingInput) {
  startDesigner();
  ReportControlClass& customer = customerInHeader();
  const Box lines = bandBox(kLines);
  clickTool("?STRINGOPTION");
  rt_.click(designer_, 0, lines.x + 3000, lines.y + 20);
  ASSERT_EQ(controlsOf(kLines).size(), 1u);
  const ReportControlClass& text = *controlsOf(kLines)[0];
  const std::int32_t textNumber = design().CURRENTCONTROL;

  clickTool("?PICTUREBUTTON");
  ASSERT_EQ(rt_.shownText(Glo_ToolboxThread, 0), "Enter text");
  const Box header = bandBox(kPageHeader);
  rt_.click(designer_, 0, header.x + 320, header.y + 50);  // on the Customer field
  EXPECT_EQ(design().CURRENTCONTROL, textNumber) << "the designer took a click while the dialog was open";
  test::typeInto(rt_, Glo_ToolboxThread, "?LOC:TEXTENTRY", "Overwritten");
  rt_.post(ui::Event::Accepted, "?OK", Glo_ToolboxThread);
  EXPECT_EQ(text.PICTURE.str(), "Overwritten");
  EXPECT_EQ(customer.PICTURE.str(), "@s30");

  rt_.click(designer_, 0, header.x + 320, header.y + 50);
  ASSERT_EQ(design().CURRENTCONTROL, customer.CTRL->CTRLNO);
  menu(Item::ControlProperties);
  ASSERT_EQ(title(), "Control Properties");
  clickTool("?ITALICOPTION");
  EXPECT_EQ(shown("?LOC:FONTITALIC", Prop::Checked), 0) << "the tool window took a click under the dialog";
  rt_.post(ui::Event::Accepted, "?CANCEL", designer_);
  EXPECT_EQ(customer.FONTSTYLE, 400);
  clickTool("?ITALICOPTION");
  EXPECT_EQ(customer.FONTSTYLE, 4096) << "once the dialog is closed the click reaches the control";

  saveAs("Monthly");
  const auto stored = contentOf(1);  // the first design stored
  const auto holds = [&](const std::string& what) {
    return std::count_if(stored.begin(), stored.end(), [&](const ContentRow& row) {
      return std::get<3>(row).find(what) != std::string::npos;
    });
  };
  EXPECT_EQ(holds("Overwritten"), 1) << "the string's record holds the text, and no other record";
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
}

// While a dialog of the designer blocks the tool window, its picture buttons (bold, italic,
// underline) and picture radios (alignment, tools) look disabled as its other controls do: their
// darkest pixel near black enabled, a light grey disabled.
TEST_F(DesignerWithToolWindowTest, WhileADialogBlocksItTheToolWindowsPicturesLookDisabled) {
  startDesigner();
  customerInHeader();
  const std::vector<const char*> pictures = {"?BOLDOPTION",    "?ITALICOPTION", "?FONTUNDERLINEOPTION",
                                             "?ALIGNMENTLEFT", "?ARROWOPTION",  "?STRINGOPTION"};
  auto darkest = [&] {
    std::vector<int> least;
    EXPECT_TRUE(rt_.screenshot(Glo_ToolboxThread, "tool_window_pictures.png"));
    const QImage shot("tool_window_pictures.png");
    for (const char* use : pictures) {
      const auto place = rt_.shownRect(Glo_ToolboxThread, toolControl(use));
      least.push_back(255);
      for (int y = place.y + 2; y < place.y + place.height - 2; ++y)
        for (int x = place.x + 2; x < place.x + place.width - 2; ++x)
          least.back() = std::min(least.back(), qGray(shot.pixel(x, y)));
    }
    return least;
  };
  auto all = [&](bool dark) {
    std::vector<int> shades = darkest();
    for (std::size_t i = 0; i < pictures.size(); ++i)
      if (dark ? shades[i] >= 60 : shades[i] <= 100)
        ADD_FAILURE() << pictures[i] << (dark ? " looks disabled: " : " looks enabled: ") << shades[i];
  };
  all(true);
  menu(Item::ControlProperties);
  ASSERT_EQ(title(), "Control Properties");
  all(false);
  rt_.post(ui::Event::Accepted, "?CANCEL", designer_);
  all(true);
  menu(Item::Exit);
}

// The control properties dialog's Font button opens the font dialog on the face the control prints
// with, as the tool window shows it, and on its style and size; OK there and OK in the properties
// leave the control's font as it was, and a face chosen is stored by its name.
TEST_F(DesignerWithToolWindowTest, TheFontDialogChangesOnlyWhatTheUserChose) {
  startFrame();
  startDesigner();
  newDesign("Invoices");
  const Box lines = bandBox(kLines);
  clickTool("?STRINGOPTION");
  rt_.click(designer_, 0, lines.x + 3000, lines.y + 20);
  ASSERT_EQ(controlsOf(kLines).size(), 1u);
  const ReportControlClass& text = *controlsOf(kLines)[0];
  clickTool("?BOLDOPTION");
  ASSERT_EQ(std::make_tuple(text.FONTNAME.str(), text.FONTSTYLE, text.FONTSIZE),
            std::make_tuple(std::string("Arial"), std::int16_t(700), std::int16_t(10)));
  const int faces = toolControl("?LOC:FONTNAME");
  const int face = rt_.shownHighlight(Glo_ToolboxThread, faces);
  ASSERT_GT(face, 0);
  EXPECT_EQ(rt_.shownRows(Glo_ToolboxThread, faces)[face - 1], std::vector<std::string>{"Liberation Sans"});

  rt_.showRealDialogs();
  const struct {
    const char* face;  // chosen in the font dialog; empty: none
    const char* stored;
  } rounds[] = {{"", "Arial"}, {"Liberation Serif", "Liberation Serif"}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.stored);
    menu(Item::ControlProperties);
    ASSERT_EQ(title(), "Control Properties");
    rt_.click(designer_, designerWindow().control("?SELECTFONT"), 4, 4);
    const ui::test::ShownFontDialog font;
    ASSERT_TRUE(font.isShown());
    using Part = ui::test::ShownFontDialog::Part;
    EXPECT_EQ(font.shown(Part::Face), "Liberation Sans") << "the face \"Arial\" prints with";
    const std::vector<std::string> styles = font.offered(Part::Style);
    EXPECT_NE(std::find(styles.begin(), styles.end(), "Bold"), styles.end());
    EXPECT_EQ(font.shown(Part::Style), "Bold");
    EXPECT_EQ(font.shown(Part::Size), "10");
    if (*round.face) EXPECT_TRUE(font.choose(Part::Face, round.face));
    font.clickOk();
    rt_.runUntilIdle();
    ASSERT_EQ(title(), "Control Properties");
    rt_.click(designer_, designerWindow().control("?OK"), 4, 4);
    ASSERT_NE(title(), "Control Properties");
    EXPECT_EQ(std::make_tuple(text.FONTNAME.str(), text.FONTSTYLE, text.FONTSIZE),
              std::make_tuple(std::string(round.stored), std::int16_t(700), std::int16_t(10)));
    EXPECT_EQ(shown("?LOC:FONTBOLD", Prop::Checked), 1);
  }
}

// The keyboard is on the canvas from the start and comes back to it after New, a field drop, a
// property dialog and each action of the tool window: Tab, the arrows, Delete and Enter then work
// without a click on the canvas first.
TEST_F(DesignerWithToolWindowTest, TheKeyboardComesBackToTheCanvas) {
  startDesigner();
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "at opening";
  ReportControlClass& customer = customerInHeader();
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "after New and a field drop";
  menu(Item::ControlProperties);
  rt_.post(ui::Event::Accepted, "?CANCEL", designer_);
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "after the control properties dialog";
  clickTool("?BOLDOPTION");
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "after a tool window action";
  clickTool("?PICTUREBUTTON");
  ASSERT_EQ(rt_.shownText(Glo_ToolboxThread, 0), "Field picture format");
  rt_.post(ui::Event::CloseWindow, 0, Glo_ToolboxThread);
  EXPECT_EQ(rt_.focusedControl(designer_), 0) << "after the tool window's picture editor";

  rt_.pressKey(designer_, 0, ui::Key::Right);
  EXPECT_EQ(customer.CTRL->XPOS, 340) << "the arrow moves the current control by the step";
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
}

// The tool window's place counts from the designer's client area, below its menus and toolbar:
// at first (1, 1) there, later where it was left; it opens fully on the screen wherever it was left,
// and comes back to its place beside the designer after the designer moved.
TEST_F(DesignerWithToolWindowTest, TheToolWindowsPlaceCountsFromTheDesignersClientArea) {
  testsupport::writeFile("qosimes.ini", "");
  startDesigner();
  designerWindow().setProperty(0, Prop::Xpos, 100);
  designerWindow().setProperty(0, Prop::Ypos, 50);
  newDesign("Invoices");
  auto clientCorner = [&] {
    const auto window = rt_.shownPlace(designer_);
    const auto client = rt_.shownRect(designer_, 0);
    return QPoint(window.x + client.x, window.y + client.y);
  };
  // (1, 1) from the client area's corner is 2 pixels right and down, give or take the width of a
  // window border (shownPlace counts a window's border in).
  auto besideCorner = [&] {
    const auto tool = rt_.shownPlace(Glo_ToolboxThread);
    const QPoint off = QPoint(tool.x, tool.y) - clientCorner();
    return off.x() >= 0 && off.x() <= 4 && off.y() >= 0 && off.y() <= 4;
  };
  EXPECT_TRUE(besideCorner()) << "(1, 1) from the client area's corner, once the designer is maximized";
  EXPECT_EQ(toolWindow().property(0, Prop::Xpos).number(), 1);
  designerWindow().setProperty(0, Prop::Maximize, 0);
  rt_.runUntilIdle();
  EXPECT_TRUE(besideCorner()) << "and restored";

  // The designer moved: the tool window comes back beside it.
  designerWindow().setProperty(0, Prop::Xpos, 200);
  rt_.post(DesignerEvent::ShowToolbox, 0, Glo_ToolboxThread);
  EXPECT_TRUE(besideCorner());

  // Left far beyond the screen's edge, it opens fully on the screen.
  clickTool("?CLOSEBUTTON");
  testsupport::writeFile("qosimes.ini", "[PropertiesBox]\nWindowXposition=4000\nWindowYposition=3000\n");
  menu(Item::ToolboxButton);
  ASSERT_NE(Glo_ToolboxThread, 0);
  const auto tool = rt_.shownPlace(Glo_ToolboxThread);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(QRect(tool.x, tool.y, tool.width, tool.height)))
      << tool.x << "," << tool.y << " " << tool.width << "x" << tool.height;
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
}

// Inside the application frame too, the tool window's place counts from the designer's client area,
// also once the designer is maximized in the frame.
TEST_F(DesignerWithToolWindowTest, InTheFrameTheToolWindowFollowsTheMaximizedDesigner) {
  testsupport::writeFile("qosimes.ini", "");
  startFrame(100, 80);
  startDesigner();
  newDesign("Invoices");  // maximized in the frame
  const auto frame = rt_.shownPlace(frame_);
  const auto client = rt_.shownRect(designer_, 0);  // in the sub-window, which fills the frame's area
  const auto tool = rt_.shownPlace(Glo_ToolboxThread);
  EXPECT_GT(tool.y, frame.y + client.y) << "below the designer's menus and toolbar";
  EXPECT_LT(tool.y, frame.y + client.y + 60);
  menu(Item::Exit);
}

// One picture of the designer window with the tool window beside it, kept under build/: the
// designer's paper, the tool window's caption strip, its bold picture checked for the current
// control and its field list.
// Both windows take their texts from the text table as they open: with the built-in English texts,
// every text of the designer's toolbar and of the tool window shows whole in the real font.
TEST_F(DesignerWithToolWindowTest, TheirTextsFitTheirControlsInTheRealFont) {
  startDesigner();
  EXPECT_EQ(rt_.textOverflows(designer_), std::vector<std::string>{}) << "the designer, no design open";
  newDesign("Invoices");
  ASSERT_NE(Glo_ToolboxThread, 0);
  EXPECT_EQ(rt_.textOverflows(Glo_ToolboxThread), std::vector<std::string>{}) << "the tool window";
}

// A design whose report font is larger than the window's declared one gives the canvas that font;
// the toolbar keeps its declared font, its texts whole, while the canvas's controls take the design's.
TEST_F(DesignerWithToolWindowTest, TheToolbarKeepsItsFontWhenTheDesignHasALargerOne) {
  startFrame();
  startDesigner();
  newDesign("Invoices");
  const int prompt = control(designer_, "?LOC:STEPSIZE:PROMPT");
  const int declared = rt_.shownFontPixels(designer_, prompt);
  design().FONTNAME.assign("Arial");
  design().FONTSIZE = 10;
  design().RefreshDesignWindow();
  ASSERT_EQ(designerWindow().property(0, Prop::FontSize).number(), 10);
  EXPECT_EQ(rt_.textOverflows(designer_), std::vector<std::string>{}) << "the designer's toolbar";
  EXPECT_EQ(rt_.shownFontPixels(designer_, prompt), declared);
  EXPECT_GT(rt_.shownFontPixels(designer_, design().PAPERCTRL->CTRLNO), declared) << "a canvas control";
  menu(Item::Exit);
}

TEST_F(DesignerWithToolWindowTest, ScreenshotOfTheDesignerWithTheToolWindow) {
  startDesigner();
  customerInHeader();
  clickTool("?BOLDOPTION");
  const int tool = Glo_ToolboxThread;
  ASSERT_TRUE(rt_.screenshot(designer_, "designer_part.png"));
  ASSERT_TRUE(rt_.screenshot(tool, "tool_window_part.png"));
  const QImage canvas("designer_part.png"), box("tool_window_part.png");
  ASSERT_FALSE(canvas.isNull());
  ASSERT_FALSE(box.isNull());
  QImage both(canvas.width() + 8 + box.width(), std::max(canvas.height(), box.height()),
              QImage::Format_RGB32);
  both.fill(QColor(96, 96, 96));
  QPainter painter(&both);
  painter.drawImage(0, 0, canvas);
  painter.drawImage(canvas.width() + 8, 0, box);
  painter.end();
  const QString file = QString::fromStdString(keptDirectory_ + "/designer_with_tool_window.png");
  ASSERT_TRUE(both.save(file));

  const QImage shot(file);
  const int left = canvas.width() + 8;
  auto colour = [&](int x, int y) { return shot.pixelColor(x, y).name().toStdString(); };
  const auto lines = rt_.shownRect(designer_, design().band(kLines)->CTRL->CTRLNO);
  ASSERT_GT(lines.width, 0);
  EXPECT_EQ(colour(lines.x + lines.width - 20, lines.y + lines.height / 2), "#ffffff") << "the paper";
  const auto strip = rt_.shownRect(tool, toolControl("?REGION1"));
  ASSERT_GT(strip.width, 0);
  EXPECT_EQ(colour(left + strip.x + strip.width - 3, strip.y + strip.height / 2), "#000080")
      << "the caption strip";
  const auto bold = rt_.shownRect(tool, toolControl("?BOLDOPTION"));
  ASSERT_GT(bold.width, 0);
  EXPECT_EQ(colour(left + bold.x + 1, bold.y + 1), "#a8c8e8") << "bold shown as checked";
  const auto list = rt_.shownRect(tool, toolControl("?LIST3"));
  ASSERT_GT(list.width, 0);
  EXPECT_EQ(colour(left + list.x + list.width / 2, list.y + list.height - 3), "#ffffff") << "the field list";
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
}

}  // namespace
}  // namespace designer::test
