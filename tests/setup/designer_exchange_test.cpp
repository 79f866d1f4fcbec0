// The exchange of designs reached from the designer window's File menu, as the programs hand it
// over: a stored design exported through Export layout and brought back under a new name through
// Import layout, both windows running on the designer's thread while it holds its own tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "setup/designer_procedures.h"
#include "tests/designer/designer_window_fixture.h"

namespace {

using designer::test::DesignerWindowFixture;
using Item = resources::DesignerControl;
using ui::Event;
using ui::Prop;

class DesignerExchange : public DesignerWindowFixture {
 protected:
  void SetUp() override {
    DesignerWindowFixture::SetUp();
    setup::OfferSetupProceduresToDesigner();
  }
  std::string caption() { return window(designer_).property(0, Prop::Text).text(); }
  void press(const char* use) { rt_.post(Event::Accepted, use, designer_); }
};

TEST_F(DesignerExchange, ADesignGoesOutAndComesBackThroughTheMenus) {
  startDesigner();
  newDesign("Invoices");
  saveAs("Mine");
  newDesign("Orders");  // a design not stored yet: Import and Export layout are offered
  ASSERT_EQ(disabled(Item::ExportLayout), 0);
  ASSERT_EQ(disabled(Item::ImportLayout), 0);

  menu(Item::ExportLayout);
  ASSERT_EQ(caption(), "Export Layouts");
  pickRow("?LIST:2", "Invoices");
  pickRow("?LIST", "Mine");
  press("?TAGUNTAG");
  rt_.answerFile(path("designs.tps"));
  press("?BUTTON6");
  press("?NEWFILEBUTTON");
  press("?OK");
  EXPECT_EQ(title(), "Report Designer (Orders / Not saved)");

  rt_.answerFile(path("designs.tps"));
  menu(Item::ImportLayout);
  ASSERT_EQ(caption(), "Import Layouts");
  pickRow("?LIST:2", "Invoices");
  EXPECT_EQ(shownNames(designer_, "?LIST"), (std::vector<std::string>{"Mine"}));
  window(designer_).setProperty("?LOC:DESIGNNAME", Prop::Text, "Copy");
  press("?IMPORTBUTTON");
  press("?OK");
  EXPECT_EQ(title(), "Report Designer (Orders / Not saved)");

  // Import layout with the file dialog cancelled opens nothing.
  rt_.answerFile(std::nullopt);
  menu(Item::ImportLayout);
  EXPECT_EQ(title(), "Report Designer (Orders / Not saved)");
  EXPECT_TRUE(rt_.messages().empty());
  menu(Item::Exit);
  EXPECT_TRUE(returned_);

  const std::vector<DesignRow> designs = storedDesigns();
  ASSERT_EQ(designs.size(), 2u);
  EXPECT_EQ(designs[1], (DesignRow{std::get<0>(designs[0]) + 1, 1, "Copy"}));
  EXPECT_EQ(contentOf(std::get<0>(designs[1])), contentOf(std::get<0>(designs[0])));
  EXPECT_FALSE(contentOf(std::get<0>(designs[0])).empty());
}

}  // namespace
