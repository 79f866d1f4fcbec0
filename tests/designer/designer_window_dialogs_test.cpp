// Every dialog of the design reached from the designer window as a person reaches it: the report,
// band and control properties and the new band by their menu items, toolbar buttons and context
// menus, the properties of the selection by Enter and a double click, a new control by the insert
// command and a click on a band; each dialog cancelled leaves the design's controls as they were.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/message.h"
#include "tests/designer/designer_window_fixture.h"

namespace designer::test {
namespace {

using ui::Button;
using ui::Event;
using ui::Key;
using ui::Prop;

class DesignerWindowDialogsTest : public DesignerWindowFixture {};

TEST_F(DesignerWindowDialogsTest, EveryDialogIsReachedByItsItemsAndKeys) {
  enum Selection { Paper, Band, Control };
  enum How { MenuItem, KeyOnCanvas, DoubleClick, ContextEntry, InsertAtMouse };
  const struct {
    const char* name;
    Selection selection;
    How how;
    int item;  // the menu item or toolbar button, the key, or the context menu's entry
    const char* caption;
  } ways[] = {
      {"Report, Report properties", Paper, MenuItem, Item::ReportProperties, "Report properties"},
      {"report properties button", Control, MenuItem, Item::ReportPropertiesButton, "Report properties"},
      {"Enter on the paper", Paper, KeyOnCanvas, Key::Enter, "Report properties"},
      {"paper's context menu", Paper, ContextEntry, 1, "Report properties"},
      {"Bands, Band properties", Band, MenuItem, Item::BandProperties, "Band properties"},
      {"band properties button", Band, MenuItem, Item::BandPropertiesButton, "Band properties"},
      {"double click on a band", Band, DoubleClick, 0, "Band properties"},
      {"Bands, Insert band", Band, MenuItem, Item::InsertBand, "Select band"},
      {"new band button", Paper, MenuItem, Item::BandNewButton, "Select band"},
      {"band's context menu, Insert band", Band, ContextEntry, 2, "Select band"},
      {"Controls, Control properties", Control, MenuItem, Item::ControlProperties, "Control Properties"},
      {"control properties button", Control, MenuItem, Item::ControlPropertiesButton, "Control Properties"},
      {"Enter on a control", Control, KeyOnCanvas, Key::Enter, "Control Properties"},
      {"double click on a control", Control, DoubleClick, 0, "Control Properties"},
      {"control's context menu", Control, ContextEntry, 1, "Control Properties"},
      {"Controls, Insert control", Band, InsertAtMouse, Item::InsertControl, "Control Properties"},
      {"new control button", Paper, InsertAtMouse, Item::ControlNewButton, "Control Properties"},
  };

  startDesigner();
  newDesign("Invoices");
  // Without its page footer the design has a band to insert.
  std::size_t footerPlace = 1;
  while (design().band(footerPlace) && design().band(footerPlace)->BANDNAME != "PageFooter")
    ++footerPlace;
  ASSERT_NE(design().band(footerPlace), nullptr);
  const Box footer = bandBox(footerPlace);
  rt_.click(designer_, 0, footer.x + 4000, footer.y + 10);
  menu(Item::DeleteBand);
  ASSERT_EQ(disabled(Item::InsertBand), 0);
  const Box lines = bandBox(kLines);
  dropField(1, lines.x + 200, lines.y + 20);  // Amount
  ASSERT_EQ(controlsOf(kLines).size(), 1u);
  const ScreenControlClass& amount = *controlsOf(kLines)[0]->CTRL;
  const int fieldX = amount.WINXPOS + 10, fieldY = amount.WINYPOS + 10;
  const int bandX = lines.x + 4000, bandY = lines.y + 10;
  const ui::Window* const window = rt_.window(designer_);

  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const auto [x, y] = way.selection == Paper  ? std::pair{20, 20}
                        : way.selection == Band ? std::pair{bandX, bandY}
                                                : std::pair{fieldX, fieldY};
    rt_.click(designer_, 0, x, y);
    switch (way.how) {
      case MenuItem:
        ASSERT_EQ(disabled(way.item), 0);
        menu(way.item);
        break;
      case KeyOnCanvas:
        rt_.pressKey(designer_, 0, way.item);
        break;
      case DoubleClick:
        rt_.click(designer_, 0, x, y, Key::LeftDoubleClick);
        break;
      case ContextEntry:
        rt_.answerPopup(way.item);
        rt_.click(designer_, 0, x, y, Key::RightButton);
        break;
      case InsertAtMouse:
        ASSERT_EQ(disabled(way.item), 0);
        menu(way.item);
        rt_.click(designer_, 0, bandX, bandY);
        break;
    }
    const std::string caption = rt_.window(designer_)->property(0, Prop::Text).text();
    EXPECT_EQ(caption.substr(0, std::string(way.caption).size()), way.caption) << caption;
    if (rt_.window(designer_) == window) continue;
    rt_.post(Event::Accepted, "?CANCEL", designer_);
    ASSERT_EQ(rt_.window(designer_), window);
    EXPECT_EQ(controlsOf(kLines).size(), 1u) << "cancelled: the band as it was";
  }
  rt_.answerMessage(Button::No);
  menu(Item::Exit);
  EXPECT_TRUE(returned_);
}

}  // namespace
}  // namespace designer::test
