// The designer's globals come back to their start values with the program's global-data
// initialisation, like the frame's own.
#include <gtest/gtest.h>

#include "designer/designer_globals.h"
#include "designer/designer_object.h"
#include "designer/property_exchange.h"
#include "frame/global_data.h"

namespace designer {
namespace {

TEST(DesignerGlobals, GlobalDataInitialisationClearsThem) {
  // Every global gets a value different from its start value, so each check below shows a real
  // reset rather than a value that was never changed.
  DesignerClass designer;
  Glo_Designer = &designer;
  Glo_HandleSize = 70;
  Glo_PropRequest = PropChange;
  Glo_PropResponse = PropConfirmed;
  // The chained assignment gives both designer thread globals the same value, 3.
  Glo_DesignerThread = Glo_DesignerInstanceThread = 3;
  Glo_ToolboxThread = 4;
  Glo_ToolboxReportType = 7;
  // The dropping tool is expected back at ToolArrow, not at zero like the other numbers.
  GLO_CONTROL_DROPPING = ToolString;
  Glo_ToolSettings.SIZE = 12;
  Glo_ToolSettings.FONTNAME = "Arial";
  // The frame's initialisation is expected to clear the designer's globals as well.
  frame::InitGlobalData();
  EXPECT_EQ(Glo_Designer, nullptr);
  EXPECT_EQ(Glo_HandleSize, 0);
  EXPECT_EQ(Glo_PropRequest, 0);
  EXPECT_EQ(Glo_PropResponse, 0);
  EXPECT_EQ(Glo_DesignerThread, 0);
  EXPECT_EQ(Glo_DesignerInstanceThread, 0);
  EXPECT_EQ(Glo_ToolboxThread, 0);
  EXPECT_EQ(Glo_ToolboxReportType, 0);
  EXPECT_EQ(GLO_CONTROL_DROPPING, ToolArrow);
  EXPECT_EQ(Glo_ToolSettings.SIZE, 0);
  EXPECT_TRUE(Glo_ToolSettings.FONTNAME.isBlank());
}

}  // namespace
}  // namespace designer
