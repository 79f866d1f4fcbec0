// Screen controls and sizing handles on an in-memory canvas: placing with the tolerance, natural
// sizes, moves and resizes that stop at the owner's edge, and which handles the paper offers.
#include <gtest/gtest.h>

#include <tuple>

#include "designer/designer_globals.h"
#include "designer/screen_control.h"
#include "designer/sizing_handles.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using test::FakeCanvas;

// Fixture that makes boxes on one fake canvas. Glo_HandleSize is global, and one test changes it,
// so both SetUp and TearDown put it back to 70 so that no test sees another's value.
class ScreenControls : public ::testing::Test {
 protected:
  void SetUp() override { Glo_HandleSize = 70; }
  void TearDown() override { Glo_HandleSize = 70; }

  // A box under number placed at (x, y) with a size, relative to origin.
  ScreenControlClass& box(std::int32_t number, std::int32_t originX, std::int32_t originY, std::int32_t x,
                          std::int32_t y, std::int32_t width, std::int32_t height) {
    // The unique_ptr in owned keeps the control alive, and the reference returned below stays
    // valid as the vector grows, because moving a unique_ptr does not move the object it points
    // to.
    auto control = std::make_unique<ScreenControlClass>(canvas);
    control->CreateScreenControl(number, ControlKind::Box);
    // The last two arguments give the size used for a -1 width or height (see the box under 201 in
    // the natural-size test). They are 0 here because every caller passes real sizes.
    control->SetScreenControlPosition(originX, originY, x, y, width, height, 0, 0);
    owned.push_back(std::move(control));
    return *owned.back();
  }

  FakeCanvas canvas;
  std::vector<std::unique_ptr<ScreenControlClass>> owned;
};

// With a handle size of 70, a new position less than 7 from the current one leaves the window
// where it is. The design value still takes the asked number. With a handle size of 2, even a
// difference of 1 moves the window.
TEST_F(ScreenControls, PlacingToleranceDependsOnTheUnit) {
  struct ToleranceCase {
    std::int32_t handleSize;
    std::int32_t asked;
    std::int32_t expected;
    const char* why;
  };
  const ToleranceCase cases[] = {
      {70, 1004, 1000, "4 thousandths: within the tolerance"},
      {70, 1006, 1000, "6 thousandths: still within"},
      {70, 1007, 1007, "7 thousandths: moves"},
      {70, 993, 993, "7 below: moves"},
      {2, 1001, 1001, "millimetres: any difference moves"},
  };
  for (const ToleranceCase& c : cases) {
    Glo_HandleSize = c.handleSize;
    ScreenControlClass& control = box(200, 0, 0, 1000, 1000, 1000, 1000);
    // The box starts at 1000 in every case, so each case measures the difference from 1000: 1006
    // is 6 away and keeps 1000, 1007 and 993 are 7 away and move.
    control.SetScreenControlPosition(0, 0, c.asked, c.asked, c.asked, c.asked, 0, 0);
    EXPECT_EQ(canvas.property(200, CanvasProperty::Xpos), c.expected) << c.why;
    EXPECT_EQ(canvas.property(200, CanvasProperty::Width), c.expected) << c.why;
    EXPECT_EQ(control.WINXPOS, c.expected) << "the window's actual position is kept: " << c.why;
    EXPECT_EQ(control.XPOS, c.asked) << "the design value is the one asked for: " << c.why;
    // The canvas control is destroyed and the owner cleared before the next case, because every
    // case creates its box again under the same number 200.
    control.DestroyWindowControl();
    owned.clear();
  }
}

TEST_F(ScreenControls, UnsetSizesTakeTheDefaultOrTheNaturalSize) {
  ScreenControlClass text(canvas);
  text.CreateScreenControl(200, ControlKind::String);
  // The text is set before positioning, so the natural size counts the 5 characters of "Total".
  canvas.setTextProperty(200, CanvasProperty::Text, "Total");
  // x -50 lies left of the origin. XPOS becomes 0 and the window sits at the origin, 800. The -1
  // sizes stay as design values, while the window takes the natural size.
  text.SetScreenControlPosition(800, 1000, -50, 20, -1, -1, 0, 0);
  EXPECT_EQ(text.XPOS, 0);  // left of the origin is not allowed
  EXPECT_EQ(text.WINXPOS, 800);
  EXPECT_EQ(text.WIDTH, -1);
  EXPECT_EQ(text.WINWIDTH, 5 * FakeCanvas::kCharWidth);
  EXPECT_EQ(text.WINHEIGHT, FakeCanvas::kTextHeight);

  ScreenControlClass band(canvas);
  band.CreateScreenControl(201, ControlKind::Box);
  // A box with -1 sizes takes the default 6900 x 200 passed as the last two arguments.
  band.SetScreenControlPosition(800, 1000, 0, 0, -1, -1, 6900, 200);
  EXPECT_EQ(band.WINWIDTH, 6900);
  EXPECT_EQ(band.WINHEIGHT, 200);
}

TEST_F(ScreenControls, MovesAndResizesStopAtTheOwnersOrigin) {
  // A control at 100, 50 in a band whose corner is at 800, 1000 on the canvas.
  ScreenControlClass& control = box(200, 800, 1000, 100, 50, 300, 200);

  // The asked top is canvas y 900, which is 100 above the band's 1000. YPOS clamps to 0 and the
  // window to 1000, and the height 300 is kept unchanged by the clamp.
  control.MoveResizeScreenControl(0, 900, 0, DragTop, 300);  // grows upward by 150: stops at the band
  EXPECT_EQ(control.YPOS, 0);
  EXPECT_EQ(control.WINYPOS, 1000);
  EXPECT_EQ(control.HEIGHT, 300);  // as high as wide: the new height is still taken
  EXPECT_EQ(canvas.property(200, CanvasProperty::Height), 300);

  // Canvas x 500 is 300 left of the band's 800. XPOS clamps to 0 and the window to 800, and the
  // width 600 is taken.
  control.MoveResizeScreenControl(500, 0, 600, DragLeft, 0);  // left edge 400 past the band's
  EXPECT_EQ(control.XPOS, 0);
  EXPECT_EQ(control.WINXPOS, 800);
  EXPECT_EQ(control.WIDTH, 600);

  // Canvas (1000, 1100) minus the band corner (800, 1000) gives design position (200, 100). The
  // width argument 0 is ignored for a move.
  control.MoveResizeScreenControl(1000, 1100, 0, DragMove, 0);
  EXPECT_EQ(control.XPOS, 200);
  EXPECT_EQ(control.YPOS, 100);
  EXPECT_EQ(canvas.property(200, CanvasProperty::Xpos), 1000);
  EXPECT_EQ(control.WIDTH, 600);  // a move keeps the size

  // Negative sizes asked with the right and bottom edges end as 0, not below.
  control.MoveResizeScreenControl(0, 0, -20, DragRight | DragBottom, -5);
  EXPECT_EQ(control.WIDTH, 0);
  EXPECT_EQ(control.HEIGHT, 0);
}

// The value returned inside matches the box's area, 200 x 50 = 10000, and 0 outside. Edges count:
// 100 and 300 are inside, while 99 and 301 are outside. The zero-width line at x 150 gives 1 only
// on its own column.
TEST_F(ScreenControls, MouseInsideAreaCountsEdgesAndEmptyControls) {
  ScreenControlClass& control = box(200, 0, 0, 100, 100, 200, 50);
  ScreenControlClass& line = box(201, 0, 0, 150, 100, 0, 50);
  const struct {
    std::int32_t x, y;
    std::int64_t control, line;
  } cases[] = {
      {100, 100, 10000, 0}, {300, 150, 10000, 0}, {301, 150, 0, 0}, {150, 120, 10000, 1}, {99, 100, 0, 0},
  };
  for (const auto& c : cases) {
    canvas.setMouse(c.x, c.y);
    EXPECT_EQ(control.MouseInsideArea(), c.control) << c.x << "," << c.y;
    EXPECT_EQ(line.MouseInsideArea(), c.line) << c.x << "," << c.y;
  }
}

// next is the number the first handle takes; InitHandles advances it past every control it
// creates. TearDown disposes the handles before the base TearDown resets the handle size.
class SizingHandles : public ScreenControls {
 protected:
  std::int32_t next = 300;
  SizingHandlesClass handles;
  void TearDown() override {
    handles.DisposeHandles();
    ScreenControls::TearDown();
  }
  // A region is active when the canvas has it immediate and dragging with HandleDragId.
  bool isActive(const ScreenControlClass& region) const {
    return canvas.property(region.CTRLNO, CanvasProperty::Imm) == 1 &&
           canvas.textProperty(region.CTRLNO, CanvasProperty::DragID) == HandleDragId;
  }
};

// Nine controls are numbered 300 to 308: REGIONNW first, the outline BOXCTRL last. Handles are
// filled with 0xFF; the outline has fill -1.
TEST_F(SizingHandles, AreNumberedAndPlacedAroundTheItem) {
  ScreenControlClass& band = box(103, 0, 0, 800, 800, 6900, 200);
  handles.InitHandles(band, next);
  EXPECT_EQ(next, 309);
  EXPECT_EQ(handles.REGIONNW->CTRLNO, 300);
  EXPECT_EQ(handles.BOXCTRL->CTRLNO, 308);
  EXPECT_EQ(canvas.property(300, CanvasProperty::Hide), 1);  // hidden until a mode is set
  EXPECT_EQ(canvas.property(300, CanvasProperty::Fill), 0xFF);
  EXPECT_EQ(canvas.property(308, CanvasProperty::Fill), -1);

  const struct {
    const ScreenControlClass* region;
    std::int32_t x, y;
  } places[] = {
      {handles.REGIONNW.get(), 800, 800}, {handles.REGIONNE.get(), 7630, 800},
      {handles.REGIONSW.get(), 800, 930}, {handles.REGIONSE.get(), 7630, 930},
      {handles.REGIONN.get(), 4215, 800}, {handles.REGIONS.get(), 4215, 930},
      {handles.REGIONE.get(), 7630, 865}, {handles.REGIONW.get(), 800, 865},
  };
  for (const auto& p : places) {
    EXPECT_EQ(p.region->WINXPOS, p.x) << p.region->CTRLNO;
    EXPECT_EQ(p.region->WINYPOS, p.y) << p.region->CTRLNO;
    EXPECT_EQ(p.region->WINWIDTH, 70);
  }
  EXPECT_EQ(handles.BOXCTRL->WINWIDTH, 6900);
}

TEST_F(SizingHandles, ThePaperOffersOnlyItsBottomAndRightHandles) {
  ScreenControlClass& paper = box(100, 0, 0, 0, 0, 8500, 11700);
  handles.InitHandles(paper, next);
  // Mode 1 activates only the three handles at the bottom and right. The other regions stay shown,
  // with Hide 0, but are not active.
  handles.SetHandlesMode(1);
  EXPECT_TRUE(isActive(*handles.REGIONSE));
  EXPECT_TRUE(isActive(*handles.REGIONS));
  EXPECT_TRUE(isActive(*handles.REGIONE));
  for (const ScreenControlClass* region :
       {handles.REGIONNW.get(), handles.REGIONNE.get(), handles.REGIONSW.get(), handles.REGIONN.get(),
        handles.REGIONW.get(), handles.BOXCTRL.get()}) {
    EXPECT_FALSE(isActive(*region)) << region->CTRLNO;
    EXPECT_EQ(canvas.property(region->CTRLNO, CanvasProperty::Hide), 0) << region->CTRLNO;
  }
  // HandleDragMode reads the canvas field, the control under the event. On the paper the outline
  // gives 0, so dragging it does nothing.
  canvas.field = handles.BOXCTRL->CTRLNO;
  EXPECT_EQ(handles.HandleDragMode(), 0);  // the paper never moves
  canvas.field = handles.REGIONSE->CTRLNO;
  EXPECT_EQ(handles.HandleDragMode(), DragBottom | DragRight);

  // A band gets all eight and the move outline.
  ScreenControlClass& band = box(103, 0, 0, 800, 800, 6900, 200);
  // The second set continues from the same counter, after the paper's numbers. It is disposed here
  // because the fixture's TearDown only disposes handles.
  SizingHandlesClass bandHandles;
  bandHandles.InitHandles(band, next);
  bandHandles.SetHandlesMode(3);
  EXPECT_TRUE(isActive(*bandHandles.REGIONNW));
  EXPECT_TRUE(isActive(*bandHandles.BOXCTRL));
  EXPECT_EQ(canvas.property(bandHandles.REGIONNW->CTRLNO, CanvasProperty::Cursor),
            static_cast<std::int32_t>(CanvasCursor::SizeNWSE));
  canvas.field = bandHandles.BOXCTRL->CTRLNO;
  EXPECT_EQ(bandHandles.HandleDragMode(), DragMove);
  canvas.field = bandHandles.REGIONW->CTRLNO;
  EXPECT_EQ(bandHandles.HandleDragMode(), DragLeft);
  bandHandles.DisposeHandles();
}

TEST_F(SizingHandles, ALeftEdgeDragStopsAtTheBandsEdge) {
  // A control at x 100 of a band whose left edge is at 800 on the canvas; its right edge is 1200.
  ScreenControlClass& control = box(200, 800, 1000, 100, 0, 300, 100);
  handles.InitHandles(control, next);
  // The control's canvas left is 800 + 100 = 900 and its right edge 1200. Dragging from 900 to 600
  // would put the left at 600, so it clamps to the band's 800, and the width becomes 1200 - 800 =
  // 400.
  canvas.setMouse(600, 1000);  // dragged 300 to the left, 200 past the band's edge
  handles.DragHandles(900, 1000, DragLeft);
  EXPECT_EQ(canvas.property(handles.BOXCTRL->CTRLNO, CanvasProperty::Xpos), 800);
  EXPECT_EQ(canvas.property(handles.BOXCTRL->CTRLNO, CanvasProperty::Width), 400);
  EXPECT_EQ(control.XPOS, 100);  // following the mouse leaves the item alone

  // Only with DragDrop does the item take the outline's place and size, and the handles move with
  // it.
  handles.DragHandles(900, 1000, DragLeft | DragDrop);
  EXPECT_EQ(control.XPOS, 0);
  EXPECT_EQ(control.WIDTH, 400);
  EXPECT_EQ(control.WINXPOS + control.WINWIDTH, 1200);  // the right edge stays
  EXPECT_EQ(handles.REGIONNW->WINXPOS, 800);            // handles follow the item
}

// The outline follows the mouse by drag mode, never above or left of the band and never with a
// negative size; the item itself changes only on the drop.
TEST_F(SizingHandles, TheOutlineFollowsTheMouseWithinTheBand) {
  // A control at 100, 50 (300 x 200) in a band whose corner is at 800, 1000 on the canvas.
  ScreenControlClass& control = box(200, 800, 1000, 100, 50, 300, 200);
  // The control sits at canvas (900, 1050), size 300 x 200, so its bottom is 1250 and its right
  // 1200. Each drag starts from (1000, 1100).
  handles.InitHandles(control, next);
  const struct {
    std::int16_t mode;
    std::int32_t mouseX, mouseY;
    std::int32_t x, y, w, h;
    const char* why;
  } cases[] = {
      {DragTop, 1000, 900, 900, 1000, 300, 250, "top edge stops at the band's top"},
      {DragTop, 1000, 1200, 900, 1150, 300, 100, "top edge down: shorter, bottom stays"},
      {DragTop, 1000, 1400, 900, 1250, 300, 0, "top edge past the bottom: height 0"},
      {DragBottom, 1000, 1000, 900, 1050, 300, 100, "bottom edge up"},
      {DragBottom, 1000, 800, 900, 1050, 300, 0, "bottom edge past the top: height 0"},
      {DragRight, 800, 1100, 900, 1050, 100, 200, "right edge to the left"},
      {DragTop | DragLeft, 1300, 1400, 1200, 1250, 0, 0, "top-left corner past the bottom right"},
      {DragMove, 1100, 1200, 1000, 1150, 300, 200, "a move keeps the size"},
      {DragMove, 700, 900, 800, 1000, 300, 200, "a move stops at the band's corner"},
  };
  for (const auto& c : cases) {
    canvas.setMouse(c.mouseX, c.mouseY);
    handles.DragHandles(1000, 1100, c.mode);
    const std::int32_t outline = handles.BOXCTRL->CTRLNO;
    EXPECT_EQ(canvas.property(outline, CanvasProperty::Xpos), c.x) << c.why;
    EXPECT_EQ(canvas.property(outline, CanvasProperty::Ypos), c.y) << c.why;
    EXPECT_EQ(canvas.property(outline, CanvasProperty::Width), c.w) << c.why;
    EXPECT_EQ(canvas.property(outline, CanvasProperty::Height), c.h) << c.why;
    EXPECT_EQ(std::tie(control.XPOS, control.YPOS, control.WIDTH, control.HEIGHT),
              std::make_tuple(100, 50, 300, 200))
        << c.why;
  }
  canvas.setMouse(700, 900);
  // The drop applies the clamped move: design (0, 0) is canvas x 800. The SE handle sits at 1000 +
  // 200 - 70.
  handles.DragHandles(1000, 1100, DragMove | DragDrop);
  EXPECT_EQ(std::tie(control.XPOS, control.YPOS, control.WIDTH, control.HEIGHT),
            std::make_tuple(0, 0, 300, 200));
  EXPECT_EQ(canvas.property(200, CanvasProperty::Xpos), 800);
  EXPECT_EQ(handles.REGIONSE->WINYPOS, 1000 + 200 - 70);
}

// In the table, modes 1 and 2 give the vertical cursor and 4 and 8 the horizontal one. The
// combinations 9 and 6 give NW-SE, 5 and 10 give NE-SW, and 16 gives Move.
TEST_F(SizingHandles, DragCursorsFollowTheMode) {
  ScreenControlClass& control = box(200, 0, 0, 100, 100, 300, 100);
  handles.InitHandles(control, next);
  const struct {
    std::int16_t mode;
    CanvasCursor cursor;
  } cases[] = {{1, CanvasCursor::SizeNS},   {2, CanvasCursor::SizeNS},    {4, CanvasCursor::SizeWE},
               {8, CanvasCursor::SizeWE},   {9, CanvasCursor::SizeNWSE},  {6, CanvasCursor::SizeNWSE},
               {5, CanvasCursor::SizeNESW}, {10, CanvasCursor::SizeNESW}, {16, CanvasCursor::Move}};
  for (const auto& c : cases) {
    canvas.cursor = CanvasCursor::Default;
    handles.SetDragCursor(c.mode);
    EXPECT_EQ(canvas.cursor, c.cursor) << c.mode;
  }
  canvas.cursor = CanvasCursor::Cross;
  // Mode 3 is not in the table, so SetDragCursor leaves the Cross cursor as it was.
  handles.SetDragCursor(3);
  EXPECT_EQ(canvas.cursor, CanvasCursor::Cross);  // no such mode: the cursor stays
}

}  // namespace
}  // namespace designer
