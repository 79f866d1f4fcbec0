// Status-line descriptions of report controls, one row per control type.
#include "designer/control_description.h"

#include <gtest/gtest.h>

#include <string>

namespace designer {
namespace {

TEST(ControlDescription, ByControlType) {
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

TEST(ControlDescription, CutAt64Characters) {
  const std::string text(100, 't');
  const std::string description = ControlDescription(5, "", "", text).str();
  EXPECT_EQ(description, "String: " + std::string(56, 't'));
}

}  // namespace
}  // namespace designer
