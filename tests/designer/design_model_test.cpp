// The design model on an in-memory canvas: beginning a design, band operations, hit tests,
// refresh without needless writes, and freeing everything it created.
#include <gtest/gtest.h>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using test::FakeCanvas;

// Sets only the detail number and name. Every other setting keeps its default, so a band built
// from this has no size and lands at the detail area's origin, as the tests below show.
DetailBandDefinition detailBand(std::uint8_t number, const char* name) {
  DetailBandDefinition d;
  d.DETAILNUMBER = number;
  d.DETAILNAME.assign(name);
  return d;
}

// Each test owns its own canvas and designer. begin must run before band() or any band is used,
// because the bands, paper and handles only exist after InitDesign.
class DesignModel : public ::testing::Test {
 protected:
  void begin(const std::vector<DetailBandDefinition>& details = {}) { designer.InitDesign(canvas, details); }

  // A control of the type placed in band at (x, y) with a size, its window control created.
  ReportControlClass& addControl(BandClass& band, std::uint8_t type, std::int32_t x, std::int32_t y,
                                 std::int32_t width, std::int32_t height) {
    // The control's number comes from NEXTCTRL, which is then advanced, so numbers handed out
    // later for bands' handles don't clash with it.
    auto control = std::make_unique<ReportControlClass>(canvas);
    control->InitReportControl();
    control->CONTROLTYPE = type;
    control->PICTURE.assign("Total");
    control->CTRL->CTRLNO = designer.NEXTCTRL++;
    control->CreateControlWindow();
    control->ApplyControlProperties();
    // x and y are taken relative to the band's window origin. For example, the band at (800, 1000)
    // with x = 100, y = 100 puts the control's window at (900, 1100).
    control->CTRL->SetScreenControlPosition(band.CTRL->WINXPOS, band.CTRL->WINYPOS, x, y, width, height, 0,
                                            0);
    // The band's list takes ownership, and the reference returned points at the stored control.
    return *band.BANDCONTROLS->add(std::move(control));
  }

  // DisposeDesign is only called while BANDS is set. The disposing test has already freed the
  // design and left BANDS null.
  void TearDown() override {
    if (designer.BANDS) designer.DisposeDesign();
  }

  FakeCanvas canvas;
  DesignerClass designer;
};

TEST_F(DesignModel, TypeWithoutDetailBandsGivesThePageBandsOnly) {
  begin();
  ASSERT_EQ(designer.BANDS->records(), 3u);
  const char* names[] = {"PageForm", "PageHeader", "PageFooter"};
  for (std::size_t place = 1; place <= 3; ++place) {
    const BandClass& band = *designer.band(place);
    // Numbers and types follow the place: place 1 is control 102 of type 4, place 3 is control 104
    // of type 6.
    EXPECT_EQ(band.CTRL->CTRLNO, 101 + static_cast<std::int32_t>(place));
    EXPECT_EQ(band.BANDTYPE, 3 + static_cast<std::int16_t>(place));
    EXPECT_EQ(band.BANDNAME, names[place - 1]);
    EXPECT_EQ(band.PRESENT, 0);
    EXPECT_EQ(band.ABSOLUTE, 1);
    EXPECT_EQ(canvas.kindOf(band.CTRL->CTRLNO), ControlKind::Box);
  }
  // 100 is the paper, 101 the detail area and 102 to 104 the page bands, so the next free number
  // is 105.
  EXPECT_EQ(designer.NEXTCTRL, 105);
  EXPECT_EQ(designer.SELECTEDCTRL, SelectedPaper);
  EXPECT_EQ(designer.STEPSIZE, 40);
  EXPECT_EQ(Glo_HandleSize, 70);
  EXPECT_EQ(designer.DESIGNCHANGED, 0);

  // The paper and detail area are boxes 100 and 101, shown, the paper white.
  EXPECT_EQ(canvas.property(100, CanvasProperty::Fill), 0xFFFFFF);
  EXPECT_EQ(canvas.property(100, CanvasProperty::Hide), 0);
  EXPECT_EQ(canvas.property(100, CanvasProperty::Width), 8500);
  // Fill -1 leaves the detail area unfilled, so the white paper shows through it.
  EXPECT_EQ(canvas.property(101, CanvasProperty::Fill), -1);
  EXPECT_EQ(canvas.property(101, CanvasProperty::Xpos), 800);
  EXPECT_EQ(canvas.property(101, CanvasProperty::Height), 9700);
  EXPECT_EQ(canvas.property(0, CanvasProperty::Width), 8500);
  EXPECT_FALSE(canvas.millimetres);

  // The footer is placed on the page at its default corner.
  EXPECT_EQ(designer.band(3)->CTRL->WINYPOS, 10100);
  EXPECT_EQ(designer.band(3)->CTRL->WINHEIGHT, 200);
}

TEST_F(DesignModel, DetailBandsTakeTheirTypesSettings) {
  DetailBandDefinition natural = detailBand(1, "Lines");
  natural.WITHPRIOR = 2;
  natural.XPOS = 0;
  natural.YPOS = 50;
  DetailBandDefinition fixed = detailBand(3, "Totals");
  fixed.ABSOLUTE = 1;
  fixed.PAGEBEFORE = 1;
  fixed.XPOS = 1000;
  fixed.YPOS = 9000;
  fixed.WIDTH = 3000;
  fixed.HEIGHT = 400;
  begin({natural, fixed});

  // The three page bands come first, then the detail bands in the order given, numbered 105 and
  // 106.
  ASSERT_EQ(designer.BANDS->records(), 5u);
  EXPECT_EQ(designer.NEXTCTRL, 107);
  const BandClass& lines = *designer.band(4);
  EXPECT_EQ(lines.CTRL->CTRLNO, 105);
  EXPECT_EQ(lines.BANDTYPE, DetailBand);
  EXPECT_EQ(lines.DETAILNO, 1);
  EXPECT_EQ(lines.BANDNAME, "Lines");
  EXPECT_EQ(lines.WITHPRIOR, 2);
  EXPECT_EQ(lines.WITHNEXT, 0);
  // Size 0 means not set: -1, shown as wide as the detail area and 200 high, inside the area.
  EXPECT_EQ(lines.CTRL->WIDTH, -1);
  EXPECT_EQ(lines.CTRL->HEIGHT, -1);
  EXPECT_EQ(lines.CTRL->WINWIDTH, 6900);
  EXPECT_EQ(lines.CTRL->WINHEIGHT, 200);
  EXPECT_EQ(lines.CTRL->WINXPOS, 800);
  // The band's position is relative to the detail area: x is 800 + 0 and y is 1000 + 50.
  EXPECT_EQ(lines.CTRL->WINYPOS, 1050);

  const BandClass& totals = *designer.band(5);
  EXPECT_EQ(totals.CTRL->CTRLNO, 106);
  EXPECT_EQ(totals.ABSOLUTE, 1);
  EXPECT_EQ(totals.PAGEBEFORE, 1);
  // With ABSOLUTE set, XPOS and YPOS are page coordinates, so the window is placed at exactly
  // 1000, 9000.
  EXPECT_EQ(totals.CTRL->WINXPOS, 1000);  // fixed on the page: no detail-area origin
  EXPECT_EQ(totals.CTRL->WINYPOS, 9000);
  EXPECT_EQ(totals.CTRL->WINWIDTH, 3000);
  EXPECT_EQ(totals.CTRL->WINHEIGHT, 400);
}

TEST_F(DesignModel, HitTestPrefersTheSmallestControlAndTheFirstOnTies) {
  begin({detailBand(1, "Lines")});
  BandClass& band = *designer.band(4);  // window origin 800, 1000
  const std::int32_t large = addControl(band, BoxControl, 0, 0, 1000, 500).CTRL->CTRLNO;
  const std::int32_t small = addControl(band, BoxControl, 100, 100, 200, 100).CTRL->CTRLNO;
  const std::int32_t sameSize = addControl(band, BoxControl, 150, 120, 200, 100).CTRL->CTRLNO;
  // The line has width 0 but height 400. Its window runs from (1400, 1000) to (1400, 1400).
  const std::int32_t thinLine = addControl(band, LineControl, 600, 0, 0, 400).CTRL->CTRLNO;

  struct HitCase {
    std::int32_t x, y;
    std::int32_t expected;
    const char* why;
  };
  // The large box covers 800–1800 by 1000–1500, the small one 900–1100 by 1100–1200, and its equal
  // 950–1150 by 1120–1220. At (920, 1120) both the large and small boxes contain the point; the
  // areas are 500000 and 20000, so small wins.
  const HitCase cases[] = {
      {850, 1050, large, "only the large box"},
      {920, 1120, small, "inside large and small: smaller area wins"},
      {1000, 1150, small, "small and its equal: the first in the band wins"},
      {1130, 1210, sameSize, "below the small box, inside its equal"},
      {1400, 1200, thinLine, "a zero-width line counts as area 1 and beats the box under it"},
      {800, 1000, large, "edges count as inside"},
      {5000, 5000, 0, "nothing under the mouse"},
  };
  for (const HitCase& c : cases) {
    canvas.setMouse(c.x, c.y);
    EXPECT_EQ(band.FindControlAtMouse(), c.expected) << c.why;
    if (c.expected != 0) {
      // A hit also leaves the band's list buffer on the control found, so ONECONTROL reads it
      // without another search.
      EXPECT_EQ(band.BANDCONTROLS->ONECONTROL()->CTRL->CTRLNO, c.expected) << c.why;
    }
  }
}

TEST_F(DesignModel, FindsRemovesAndMeasuresBandControls) {
  begin({detailBand(1, "Lines")});
  BandClass& band = *designer.band(4);
  // An empty band measures 0.
  EXPECT_EQ(band.BandControlsBottom(), 0);
  const std::int32_t first = addControl(band, BoxControl, 0, 100, 300, 250).CTRL->CTRLNO;
  const std::int32_t second = addControl(band, StringControl, 0, 300, -1, -1).CTRL->CTRLNO;
  EXPECT_EQ(band.BandControlsBottom(), 300 + FakeCanvas::kTextHeight);  // natural height of a string
  EXPECT_EQ(band.BandHasControl(first), 1);
  EXPECT_EQ(band.BandHasControl(999), 0);

  EXPECT_EQ(band.FindBandControl(first)->CTRL->CTRLNO, first);
  // FindBandControl leaves the list pointer on the record found. A miss returns null and leaves
  // the pointer where it was.
  EXPECT_EQ(band.BANDCONTROLS->pointer(), 1u);
  EXPECT_EQ(band.FindBandControl(999), nullptr);
  EXPECT_EQ(band.BANDCONTROLS->pointer(), 1u);

  band.RemoveBandControl(999);  // not in the band: nothing is removed
  EXPECT_EQ(band.BANDCONTROLS->records(), 2u);
  band.RemoveBandControl(first);
  EXPECT_EQ(band.BANDCONTROLS->records(), 1u);
  // Removing a control also destroys its window control on the canvas.
  EXPECT_FALSE(canvas.has(first));
  EXPECT_TRUE(canvas.has(second));
  EXPECT_EQ(band.BandControlsBottom(), 300 + FakeCanvas::kTextHeight);

  band.PRESENT = 1;
  // ClearBand drops every control and resets PRESENT, but the band's own window control stays.
  band.ClearBand();
  EXPECT_EQ(band.PRESENT, 0);
  EXPECT_TRUE(band.BANDCONTROLS->isEmpty());
  EXPECT_FALSE(canvas.has(second));
  EXPECT_TRUE(canvas.has(band.CTRL->CTRLNO));
}

TEST_F(DesignModel, ConvertsABandAndItsControls) {
  DetailBandDefinition lines = detailBand(1, "Lines");
  lines.XPOS = 0;
  lines.YPOS = 1000;
  lines.WIDTH = 2500;
  begin({lines});
  BandClass& band = *designer.band(4);
  ReportControlClass& control = addControl(band, StringControl, 1000, 0, -1, 250);
  // The figures fit 25.4 millimetres per 1000 units, rounded to the nearest whole: 1000 gives 25,
  // 2500 (63.5) gives 64 and 250 (6.35) gives 6. A size of -1 (not set) stays -1.
  band.ConvertBandUnits('M');
  EXPECT_EQ(band.CTRL->XPOS, 0);
  EXPECT_EQ(band.CTRL->YPOS, 25);
  EXPECT_EQ(band.CTRL->WIDTH, 64);
  EXPECT_EQ(band.CTRL->HEIGHT, -1);
  EXPECT_EQ(control.CTRL->XPOS, 25);
  EXPECT_EQ(control.CTRL->YPOS, 0);
  EXPECT_EQ(control.CTRL->WIDTH, -1);
  EXPECT_EQ(control.CTRL->HEIGHT, 6);
  // Converting back does not restore the original values: 25 returns as 984 and 64 as 2520,
  // because the rounding to millimetres lost the fractions.
  band.ConvertBandUnits('1');
  EXPECT_EQ(control.CTRL->XPOS, 984);
  EXPECT_EQ(band.CTRL->WIDTH, 2520);
}

TEST_F(DesignModel, RefreshWritesOnlyWhatDiffers) {
  begin({detailBand(1, "Lines")});
  BandClass& band = *designer.band(4);
  ReportControlClass& box = addControl(band, BoxControl, 0, 0, 500, 300);
  ReportControlClass& text = addControl(band, StringControl, 0, 400, -1, -1);
  // For each display mode, the first refresh may write. A second one with nothing changed must not
  // touch the canvas, which the write counter proves.
  for (std::int16_t mode : {std::int16_t{1}, std::int16_t{2}, std::int16_t{0}}) {
    band.RefreshBandControls(mode);
    const int before = canvas.writes;
    band.RefreshBandControls(mode);
    EXPECT_EQ(canvas.writes, before) << "display mode " << mode;
  }
  // Mode 2 greys controls: box outlines and text both take GreyedColor, and the box loses its
  // fill.
  band.RefreshBandControls(2);
  EXPECT_EQ(canvas.property(box.CTRL->CTRLNO, CanvasProperty::Color), GreyedColor);
  EXPECT_EQ(canvas.property(box.CTRL->CTRLNO, CanvasProperty::Fill), -1);
  EXPECT_EQ(canvas.property(text.CTRL->CTRLNO, CanvasProperty::FontColor), GreyedColor);
  band.RefreshBandControls(1);
  EXPECT_EQ(canvas.property(box.CTRL->CTRLNO, CanvasProperty::Fill), 0xFF0000);
  EXPECT_EQ(canvas.property(text.CTRL->CTRLNO, CanvasProperty::Hide), 0);

  // A changed type is noticed: the window control is recreated under the same number.
  const std::int32_t number = text.CTRL->CTRLNO;
  text.CONTROLTYPE = BoxControl;
  // CompareControlWindow returns 1 for a changed type, which needs a new window control. It
  // returns 2 for a changed property, which only needs the property written, and 0 once the window
  // control matches again.
  EXPECT_EQ(text.CompareControlWindow(), 1);
  band.RefreshBandControls(1);
  EXPECT_EQ(canvas.kindOf(number), ControlKind::Box);
  EXPECT_EQ(text.CompareControlWindow(), 0);
  // A changed property is applied without recreating.
  text.LINECOLOR = 0x00FF00;
  EXPECT_EQ(text.CompareControlWindow(), 2);
  band.RefreshBandControls(1);
  EXPECT_EQ(canvas.property(number, CanvasProperty::Color), 0x00FF00);
}

TEST_F(DesignModel, RecreatesOnlyTextKindsOfControls) {
  begin({detailBand(1, "Lines")});
  BandClass& band = *designer.band(4);
  band.PRESENT = 1;
  ReportControlClass& box = addControl(band, BoxControl, 0, 0, 500, 300);
  ReportControlClass& text = addControl(band, StringControl, 0, 400, -1, -1);
  canvas.setTextProperty(text.CTRL->CTRLNO, CanvasProperty::Text, "stale");
  canvas.setProperty(box.CTRL->CTRLNO, CanvasProperty::Round, 1);
  // Bit 32 rewrites text-kind controls from their model, so "stale" on the canvas becomes "Total"
  // again. The box's Round, set only on the canvas, is left alone.
  designer.ClearDesignerState(32);
  EXPECT_EQ(canvas.textProperty(text.CTRL->CTRLNO, CanvasProperty::Text), "Total");
  EXPECT_EQ(canvas.property(box.CTRL->CTRLNO, CanvasProperty::Round), 1);  // boxes are left alone
}

TEST_F(DesignModel, ClearingTheEditingStateResetsOnlyTheBitsAsked) {
  begin({detailBand(1, "Lines")});
  // The selection's handles are placed on the paper so that bit 16 below has handles to remove.
  designer.SELECTEDTAG->InitHandles(*designer.PAPERCTRL, designer.NEXTCTRL);
  ReportControlClass& control = addControl(*designer.band(4), BoxControl, 0, 0, 100, 100);
  auto tag = std::make_unique<SizingHandlesClass>();
  tag->InitHandles(*control.CTRL, designer.NEXTCTRL);
  tag->SetHandlesFill(0xFF0000);
  EXPECT_EQ(canvas.property(tag->REGIONSE->CTRLNO, CanvasProperty::Fill), 0xFF0000);
  EXPECT_EQ(canvas.property(tag->BOXCTRL->CTRLNO, CanvasProperty::Fill), -1);  // the outline keeps no fill
  const std::int32_t tagOutline = tag->BOXCTRL->CTRLNO;
  designer.TAGGEDCTRLS->add(std::move(tag));
  // Both outlines are set to colour 0 first, so the change to -1 after clearing is visible.
  canvas.setProperty(tagOutline, CanvasProperty::Color, 0);
  canvas.setProperty(designer.SELECTEDTAG->BOXCTRL->CTRLNO, CanvasProperty::Color, 0);
  designer.ISINSERTING = 1;
  // Any nonzero value marks a drag in progress, and bit 8 must bring it back to 0.
  designer.ISDRAGGING = 0x50;
  canvas.cursor = CanvasCursor::Cross;

  designer.ClearDesignerState(8);  // the drag only: outlines become invisible, tags stay
  EXPECT_EQ(designer.ISDRAGGING, 0);
  EXPECT_EQ(canvas.property(tagOutline, CanvasProperty::Color), -1);
  EXPECT_EQ(canvas.property(designer.SELECTEDTAG->BOXCTRL->CTRLNO, CanvasProperty::Color), -1);
  EXPECT_EQ(designer.TAGGEDCTRLS->records(), 1u);
  EXPECT_EQ(designer.ISINSERTING, 1);
  EXPECT_EQ(canvas.cursor, CanvasCursor::Cross);

  // Together these bits restore the default cursor, end inserting and free every tagged handle set
  // along with its canvas controls. They leave the selection's handles alone.
  designer.ClearDesignerState(1 | 2 | 4);
  EXPECT_EQ(canvas.cursor, CanvasCursor::Default);
  EXPECT_EQ(designer.ISINSERTING, 0);
  EXPECT_TRUE(designer.TAGGEDCTRLS->isEmpty());
  EXPECT_FALSE(canvas.has(tagOutline));
  EXPECT_TRUE(canvas.has(control.CTRL->CTRLNO));  // the tagged control itself stays
  EXPECT_TRUE(designer.SELECTEDTAG->hasRegions());

  // The selection's handles go, and their numbers are handed back.
  const std::int32_t selectionOutline = designer.SELECTEDTAG->BOXCTRL->CTRLNO;
  // Clearing bit 16 sets NEXTCTRL to FIRSTTAGCTRL. Setting it to 150 shows that NEXTCTRL ends at
  // exactly that value, however many numbers the handles took.
  designer.FIRSTTAGCTRL = 150;
  designer.ClearDesignerState(16);
  EXPECT_FALSE(designer.SELECTEDTAG->hasRegions());
  EXPECT_FALSE(canvas.has(selectionOutline));
  EXPECT_EQ(designer.NEXTCTRL, 150);
  EXPECT_TRUE(canvas.has(control.CTRL->CTRLNO));
}

TEST_F(DesignModel, DisposingTheDesignDestroysEveryWindowControl) {
  begin({detailBand(1, "Lines"), detailBand(2, "Sums")});
  addControl(*designer.band(4), StringControl, 0, 0, -1, -1);
  addControl(*designer.band(2), BoxControl, 0, 0, 100, 100);
  designer.SELECTEDTAG->InitHandles(*designer.PAPERCTRL, designer.NEXTCTRL);
  auto tag = std::make_unique<SizingHandlesClass>();
  tag->InitHandles(*designer.band(4)->BANDCONTROLS->at(1)->CTRL, designer.NEXTCTRL);
  designer.TAGGEDCTRLS->add(std::move(tag));
  // The count of more than 20 makes sure handles and band controls exist, so their destruction is
  // checked too.
  EXPECT_GT(canvas.controls.size(), 20u);
  designer.DisposeDesign();
  // Every canvas control is gone and all four owners are null. TearDown relies on BANDS being null
  // here so that it does not dispose twice.
  EXPECT_TRUE(canvas.controls.empty());
  EXPECT_EQ(designer.BANDS, nullptr);
  EXPECT_EQ(designer.PAPERCTRL, nullptr);
  EXPECT_EQ(designer.SELECTEDTAG, nullptr);
  EXPECT_EQ(designer.TAGGEDCTRLS, nullptr);
}

}  // namespace
}  // namespace designer
