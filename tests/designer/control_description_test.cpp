// Status-line descriptions of report controls, one row per control type.
#include "designer/control_description.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/designer_texts.h"

namespace designer {
namespace {

// The text table with its English defaults (no translation file there).
class ControlDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override { frame::DesignerTexts.load("/nonexistent-folder/qosimes.ini"); }
};

TEST_F(ControlDescriptionTest, ByControlType) {
  const struct {
    int type;
    const char* userField;
    const char* picture;
    const char* description;
  } cases[] = {
      {1, "Logo", "firm.bmp", "Image: firm.bmp"},
      {1, "Logo  ", "", "Image: Logo/LOGO:Field"},  // an image without a file is bound to its field
      {2, "Logo", "x", "Box"},
      {3, "", "", "Line"},
      {4, "", "Totals", "Group: Totals"},
      {5, "", "Invoice", "String: Invoice"},
      {6, "Customer  ", "@s20", "Field: Customer/LOGO:Field"},
      {7, "Paid", "Paid?", "Checkbox: Paid/LOGO:Field"},
      {8, "Notes", "", "TextField: Notes/LOGO:Field"},
      {0, "Logo", "x", ""},
      {9, "Logo", "x", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ControlDescription(c.type, c.userField, "LOGO:Field", c.picture).str(), c.description)
        << c.type;
  }
}

TEST_F(ControlDescriptionTest, CutAt64Characters) {
  const std::string text(100, 't');
  const std::string description = ControlDescription(5, "", "", text).str();
  EXPECT_EQ(description, "String: " + std::string(56, 't'));
}

// The type names come from the user-interface texts, translated or not, without trailing blanks.
TEST_F(ControlDescriptionTest, TypeNamesAreTheUserInterfaceTexts) {
  const auto saved = frame::DesignerTexts.ControlTypeField;
  frame::DesignerTexts.ControlTypeField.assign("Feld");
  EXPECT_EQ(ControlDescription(6, "Kunde", "KUN:Name", "").str(), "Feld: Kunde/KUN:Name");
  frame::DesignerTexts.ControlTypeField = saved;
}

}  // namespace
}  // namespace designer
