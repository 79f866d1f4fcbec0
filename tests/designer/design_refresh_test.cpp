// The canvas refresh on an in-memory canvas: window margin, stacking of detail bands, natural band
// heights, views, the default font, the status line, and a second refresh that writes nothing.
#include <gtest/gtest.h>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "frame/designer_texts.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using test::FakeCanvas;

// Sets Arial 10 as the window font, then begins a design with three detail bands, Detail1 to
// Detail3, which become bands 4, 5 and 6.
class DesignRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::DesignerTexts.load("no-translation-file.ini");  // the English defaults
    // The window font is set before InitDesign, because the design takes its default font from the
    // window.
    canvas.setTextProperty(0, CanvasProperty::FontName, "Arial");
    canvas.setProperty(0, CanvasProperty::FontSize, 10);
    std::vector<DetailBandDefinition> details;
    for (std::uint8_t n = 1; n <= 3; ++n) {
      DetailBandDefinition d;
      d.DETAILNUMBER = n;
      d.DETAILNAME.assign("Detail" + std::to_string(n));
      details.push_back(d);
    }
    designer.InitDesign(canvas, details);
  }
  void TearDown() override {
    designer.DisposeDesign();
    // Restores the default handle size, which the margin test changes, so that later tests see 70
    // again.
    Glo_HandleSize = 70;
  }

  // Adds a control with PICTURE "Total", a fresh number from NEXTCTRL and a width of 500. A height
  // of -1 asks for natural height. The control stored in the band is returned.
  ReportControlClass& addControl(BandClass& band, std::uint8_t type, std::int32_t y, std::int32_t height) {
    auto control = std::make_unique<ReportControlClass>(canvas);
    control->InitReportControl();
    control->CONTROLTYPE = type;
    control->PICTURE.assign("Total");
    control->CTRL->CTRLNO = designer.NEXTCTRL++;
    control->CTRL->YPOS = y;
    control->CTRL->WIDTH = 500;
    control->CTRL->HEIGHT = height;
    return *band.BANDCONTROLS->add(std::move(control));
  }

  // The canvas is declared before the designer, so it is constructed first and destroyed after the
  // designer that draws on it.
  FakeCanvas canvas;
  DesignerClass designer;
};

TEST_F(DesignRefresh, TheWindowKeepsAMarginOfTenHandleSizes) {
  designer.ShowAllBands();
  // With a handle size of 70, the paper's 8500 x 11700 plus ten handle sizes gives 9200 x 12400.
  EXPECT_EQ(canvas.property(0, CanvasProperty::Width), 9200);
  EXPECT_EQ(canvas.property(0, CanvasProperty::Height), 12400);

  designer.PAPERSCALE = 'M';
  // Worked case: 216 + 10·2 = 236 and 297 + 10·2 = 317.
  Glo_HandleSize = 2;
  designer.PAPERCTRL->WIDTH = 216;
  designer.PAPERCTRL->HEIGHT = 297;
  designer.RefreshDesignWindow();
  EXPECT_EQ(canvas.property(0, CanvasProperty::Width), 236);
  EXPECT_EQ(canvas.property(0, CanvasProperty::Height), 317);
}

TEST_F(DesignRefresh, PresentDetailBandsStackInsideTheDetailArea) {
  designer.ShowAllBands();
  designer.band(4)->CTRL->HEIGHT = 200;
  designer.band(5)->PRESENT = 0;  // absent between the two: takes no room
  designer.band(6)->CTRL->HEIGHT = 300;
  // Band 4 starts at the detail area's top, 1000. Band 5 is absent, so band 6 follows directly at
  // 1000 + 200 = 1200.
  designer.RefreshDesignWindow();
  EXPECT_EQ(designer.band(4)->CTRL->WINYPOS, 1000);
  EXPECT_EQ(designer.band(6)->CTRL->WINYPOS, 1200);
  EXPECT_EQ(designer.band(6)->CTRL->WINHEIGHT, 300);
  EXPECT_EQ(designer.band(6)->CTRL->WINWIDTH, 6900);  // natural width: the detail area's
  EXPECT_EQ(canvas.property(designer.band(5)->CTRL->CTRLNO, CanvasProperty::Hide), 1);

  // A detail band fixed on the page is placed on the page and takes no room in the stack either.
  BandClass& fixed = *designer.band(5);
  fixed.PRESENT = 1;
  // ABSOLUTE puts the band at its own XPOS and YPOS instead of in the stack. It keeps the natural
  // width of 6900, and band 6 stays at 1200.
  fixed.ABSOLUTE = 1;
  fixed.CTRL->XPOS = 1000;
  fixed.CTRL->YPOS = 9000;
  designer.RefreshDesignWindow();
  EXPECT_EQ(fixed.CTRL->WINXPOS, 1000);
  EXPECT_EQ(fixed.CTRL->WINYPOS, 9000);
  EXPECT_EQ(fixed.CTRL->WINWIDTH, 6900);
  EXPECT_EQ(canvas.property(fixed.CTRL->CTRLNO, CanvasProperty::Hide), 0);
  EXPECT_EQ(designer.band(6)->CTRL->WINYPOS, 1200);
}

TEST_F(DesignRefresh, ABandOfNaturalHeightMakesRoomBelowItsLowestControl) {
  designer.ShowAllBands();
  // The controls end at 150 and 200, and the expected band heights are 200 and 400.
  addControl(*designer.band(4), BoxControl, 50, 100);   // ends at 150
  addControl(*designer.band(6), BoxControl, 100, 100);  // ends at 200
  designer.RefreshDesignWindow();
  EXPECT_EQ(designer.band(4)->CTRL->WINHEIGHT, 200);
  EXPECT_EQ(designer.band(6)->CTRL->WINHEIGHT, 400);
  // at is 1-based here. The control's window y is the band top, 1000, plus its YPOS of 50.
  EXPECT_EQ(designer.band(4)->BANDCONTROLS->at(1)->CTRL->WINYPOS, 1050);  // placed in its band
}

TEST_F(DesignRefresh, PageFormControlsAreGreyedInBandViewAndTheOthersHiddenInFormView) {
  designer.ShowAllBands();
  ReportControlClass& formText = addControl(*designer.band(1), StringControl, 0, -1);
  ReportControlClass& headerText = addControl(*designer.band(2), StringControl, 0, -1);
  designer.RefreshDesignWindow();
  // In the default band view, band 1's controls and band 1 itself take GreyedColor, while band 2's
  // text keeps colour 0.
  EXPECT_EQ(canvas.property(formText.CTRL->CTRLNO, CanvasProperty::FontColor), GreyedColor);
  EXPECT_EQ(canvas.property(headerText.CTRL->CTRLNO, CanvasProperty::FontColor), 0);
  EXPECT_EQ(canvas.property(designer.band(1)->CTRL->CTRLNO, CanvasProperty::Color), GreyedColor);

  // Band 2 is selected and then the view switches to page form, where only band 1's controls show
  // normally.
  designer.SELECTEDCTRL = SelectedBand;
  designer.CURRENTBAND = 2;
  designer.CURRENTVIEW = 'F';
  designer.RefreshDesignWindow();
  EXPECT_EQ(canvas.property(formText.CTRL->CTRLNO, CanvasProperty::FontColor), 0);
  EXPECT_EQ(canvas.property(headerText.CTRL->CTRLNO, CanvasProperty::Hide), 1);
  EXPECT_EQ(canvas.property(designer.band(2)->CTRL->CTRLNO, CanvasProperty::Hide), 1);
  EXPECT_EQ(canvas.property(designer.DETAILAREA->CTRLNO, CanvasProperty::Color), GreyedColor);
  // The page header is not shown in page-form view, so the paper becomes the selection.
  EXPECT_EQ(designer.SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(designer.CURRENTBAND, 0);
}

TEST_F(DesignRefresh, ASecondRefreshWritesNothing) {
  designer.ShowAllBands();
  addControl(*designer.band(1), BoxControl, 0, 100);
  addControl(*designer.band(4), StringControl, 0, -1);
  // The field's picture is shown as the display text checked below.
  addControl(*designer.band(4), FieldControl, 200, -1).PICTURE.assign("@n-10.2");
  designer.SELECTEDCTRL = SelectedControl;
  designer.CURRENTBAND = 4;
  // at(2) is the field, the second control added to band 4.
  designer.CURRENTCONTROL = designer.band(4)->BANDCONTROLS->at(2)->CTRL->CTRLNO;
  designer.RefreshDesignWindow();
  EXPECT_EQ(canvas.textProperty(designer.CURRENTCONTROL, CanvasProperty::Text), "-<<,<<#.##");
  // The write count is taken after one refresh, so a second refresh that only confirms values adds
  // nothing.
  const int writes = canvas.writes;
  designer.RefreshDesignWindow();
  EXPECT_EQ(canvas.writes, writes) << "no control, property or window setting is written again";
}

TEST_F(DesignRefresh, TheSameDefaultFontRecreatesNoControl) {
  designer.ShowAllBands();
  ReportControlClass& text = addControl(*designer.band(4), StringControl, 0, -1);
  designer.RefreshDesignWindow();
  // Writing Imm straight into the fake's storage bypasses the counted writes, so only recreating
  // the control resets it to 0.
  canvas.controls[text.CTRL->CTRLNO].numbers[CanvasProperty::Imm] = 7;  // survives only without recreation

  // A design font equal to the window's font is not treated as a change.
  designer.FONTNAME.assign("Arial");  // the window's font already
  designer.RefreshDesignWindow();
  EXPECT_EQ(canvas.property(text.CTRL->CTRLNO, CanvasProperty::Imm), 7);

  // A new font changes the window font and recreates the controls: Imm falls back to 0 and Text is
  // written again.
  designer.FONTNAME.assign("Liberation Serif");
  designer.RefreshDesignWindow();
  EXPECT_EQ(canvas.textProperty(0, CanvasProperty::FontName), "Liberation Serif");
  EXPECT_EQ(canvas.property(text.CTRL->CTRLNO, CanvasProperty::Imm), 0);
  EXPECT_EQ(canvas.textProperty(text.CTRL->CTRLNO, CanvasProperty::Text), "Total");
}

TEST_F(DesignRefresh, TheStatusLineDescribesTheSelection) {
  designer.ShowAllBands();
  // The default selection is the paper, at its size of 8500 x 11700.
  EXPECT_EQ(canvas.status[1], "pos: (0,0)  size: (8500,11700)");
  EXPECT_EQ(canvas.status[2], "Paper");

  designer.SELECTEDCTRL = SelectedBand;
  designer.CURRENTBAND = 4;
  designer.ShowSelectionStatus();
  EXPECT_EQ(canvas.status[2], "Band: Detail1");
  // A band of natural size shows its -1 width and height as they are.
  EXPECT_EQ(canvas.status[1], "pos: (0,0)  size: (-1,-1)");
  // Showing the status also points SELECTEDTAG at the selected band's control.
  EXPECT_EQ(designer.SELECTEDTAG->CTRL, designer.band(4)->CTRL.get());

  designer.SELECTEDCTRL = SelectedDetailArea;
  designer.ShowSelectionStatus();
  EXPECT_EQ(canvas.status[2], "DetailArea");
  // Selecting the detail area clears CURRENTBAND.
  EXPECT_EQ(designer.CURRENTBAND, 0);

  ReportControlClass& field = addControl(*designer.band(4), FieldControl, 0, -1);
  field.USERFIELDNAME.assign("Customer");
  field.FIELDNAME.assign("CUS:Name");
  designer.SELECTEDCTRL = SelectedControl;
  designer.CURRENTBAND = 4;
  designer.CURRENTCONTROL = field.CTRL->CTRLNO;
  designer.ShowSelectionStatus();
  // A field's status joins USERFIELDNAME and FIELDNAME with a slash.
  EXPECT_EQ(canvas.status[2], "Field: Customer/CUS:Name");

  // A control that is gone selects the paper instead of failing.
  designer.CURRENTCONTROL = 9999;
  // No control has the number 9999.
  designer.ShowSelectionStatus();
  EXPECT_EQ(designer.SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(canvas.status[2], "Paper");
}

}  // namespace
}  // namespace designer
