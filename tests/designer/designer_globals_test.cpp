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
  DesignerClass designer;
  Glo_Designer = &designer;
  Glo_HandleSize = 70;
  Glo_PropRequest = PropChange;
  Glo_PropResponse = PropConfirmed;
  frame::InitGlobalData();
  EXPECT_EQ(Glo_Designer, nullptr);
  EXPECT_EQ(Glo_HandleSize, 0);
  EXPECT_EQ(Glo_PropRequest, 0);
  EXPECT_EQ(Glo_PropResponse, 0);
}

}  // namespace
}  // namespace designer
