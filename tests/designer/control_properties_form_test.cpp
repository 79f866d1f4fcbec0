// The control properties dialog's values apart from its window: the exchange taken and handed back,
// the report type's fields offered by field type and band, and a field row applied by a new
// selection or accepted as it stands.
#include "designer/control_properties_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/control_properties.h"
#include "designer/layout_record.h"
#include "frame/designer_texts.h"
#include "tests/designer/control_properties_fixture.h"

namespace designer {
namespace {

class ControlPropertiesFormTest : public test::ControlPropertiesFixture {
 protected:
  void SetUp() override {
    ControlPropertiesFixture::SetUp();
    openCatalogue();
  }

  // The dialog's opening on the exchange: values taken, controls set by type, field list filled.
  ControlPropertiesForm opened() {
    ControlPropertiesForm form;
    form.takeExchange();
    form.setTypeAndSizes();
    form.fillFieldList(false);
    return form;
  }

  static std::vector<std::string> names(const ControlPropertiesForm& form) {
    std::vector<std::string> out;
    for (const FieldListRow& row : form.fieldList)
      out.push_back(row.userFieldName.str());
    return out;
  }

  static std::size_t rowOf(const ControlPropertiesForm& form, const std::string& name) {
    for (std::size_t i = 0; i < form.fieldList.size(); ++i)
      if (form.fieldList[i].userFieldName == name) return i + 1;
    return 0;
  }
};

// Which fields each kind of control is offered, in name order, by the band it lies in.
TEST_F(ControlPropertiesFormTest, OffersTheTypesFieldsByFieldTypeAndBand) {
  const struct {
    std::uint8_t controlType;
    std::uint8_t bandBit;
    std::vector<std::string> offered;
    const char* why;
  } cases[] = {
      {FieldControl,
       8,
       {"Amount", "Customer", "Discount", "Pagenumber"},
       "a field marked for band 16 is a detail field"},
      {FieldControl, 2, {"Amount", "Pagenumber"}, "page header fields only"},
      {FieldControl, 1, {"Pagenumber", "Zeta"}, "the page-number field among the others in name order"},
      {ImageControl, 2, {"Logo"}, "images"},
      {CheckBoxControl, 8, {"Paid"}, "check boxes"},
      {TextFieldControl, 8, {"Discount", "Notes"}, "text fields, by the field type's bit"},
      {StringControl, 8, {}, "a string has no field type: the mask stays 0"},
  };
  for (const auto& c : cases) {
    exchangeFor(c.controlType, c.bandBit);
    const ControlPropertiesForm form = opened();
    EXPECT_EQ(names(form), c.offered) << c.why;
    EXPECT_EQ(form.LOC_FIELD.str(), c.offered.empty() ? "" : c.offered[0])
        << c.why << ": the first row is taken";
  }
}

TEST_F(ControlPropertiesFormTest, ANewSelectionTakesTheFieldsPictureAnAcceptedRowKeepsTheControls) {
  exchangeFor(FieldControl, 8);
  Glo_ControlProperties.userFieldName = "Amount";
  Glo_ControlProperties.fieldName = "AMT:OWN";
  Glo_ControlProperties.picture = "@N9.2";
  Glo_ControlProperties.justification = 'L';
  Glo_ControlProperties.resizable = 1;
  ControlPropertiesForm form = opened();
  // Opened again: the control's own picture, justification and resize flag, not the catalogue's.
  EXPECT_EQ(form.highlighted, rowOf(form, "Amount"));
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "@N9.2");
  EXPECT_EQ(form.LOC_ENTRYPATTERN.str(), "<<,<<#.##") << "the example of the control's own picture";
  EXPECT_EQ(form.LOC_JUST.str(), "Left");
  EXPECT_EQ(form.LOC_RESIZE, 1);

  form.chooseFieldRow(rowOf(form, "Customer"), true);
  EXPECT_EQ(form.LOC_FIELD.str(), "Customer");
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "@S30");
  EXPECT_EQ(form.LOC_ENTRYPATTERN.str(), std::string(30, '$'));
  EXPECT_EQ(form.LOC_JUST.str(), "Right");
  EXPECT_EQ(form.LOC_RESIZE, 0);

  form.LOC_PICTEXTFILE = "@S12";
  form.chooseFieldRow(rowOf(form, "Amount"), false);
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "@S12") << "a picture beginning with @ is kept when accepted";
  EXPECT_EQ(form.LOC_JUST.str(), "Right") << "and the justification is not taken";
  form.LOC_PICTEXTFILE = "Total";
  form.chooseFieldRow(rowOf(form, "Amount"), false);
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "@N12.2") << "any other text is replaced by the field's picture";

  form.writeExchange();
  EXPECT_EQ(Glo_ControlProperties.userFieldName.str(), "Amount");
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "AMOUNT") << "the field name of the row applied";
  EXPECT_EQ(Glo_ControlProperties.picture.str(), "@N12.2");
  EXPECT_EQ(Glo_ControlProperties.justification, 'R');
}

TEST_F(ControlPropertiesFormTest, ThePageNumberFieldHasItsOwnPictureAndName) {
  exchangeFor(FieldControl, 4);
  Glo_ControlProperties.picture = "@N3";
  ControlPropertiesForm form = opened();
  ASSERT_EQ(names(form), (std::vector<std::string>{"Pagenumber"}));
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "@N3") << "taken at opening without a new selection";
  form.chooseFieldRow(1, true);
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "@pPage <<#p");
  EXPECT_EQ(form.LOC_ENTRYPATTERN.str(), "")
      << "a pattern is a manual picture: the editor works out no example unseen";
  EXPECT_EQ(form.LOC_JUST.str(), "Left");
  form.writeExchange();
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "Pagenumber");
  EXPECT_EQ(Glo_ControlProperties.userFieldName.str(), "Pagenumber");
  EXPECT_EQ(Glo_ControlProperties.justification, 'L');
}

// Switching from Field to String keeps the mask, so the hidden list still holds the type's fields
// and the first becomes the control's field; the string keeps its text.
TEST_F(ControlPropertiesFormTest, FieldToStringKeepsTheFieldMask) {
  exchangeFor(FieldControl, 8);
  Glo_ControlProperties.userFieldName = "Customer";
  ControlPropertiesForm form = opened();
  EXPECT_EQ(form.fieldTypeMask, 2);
  form.LOC_PICTEXTFILE = "Customer:";
  form.LOC_CTRLTYPE = "String";
  form.LOC_FIELD.clear();
  form.setTypeAndSizes();
  form.fillFieldList(true);
  EXPECT_EQ(form.fieldTypeMask, 2);
  EXPECT_EQ(names(form), (std::vector<std::string>{"Amount", "Customer", "Discount"}));
  EXPECT_EQ(form.LOC_FIELD.str(), "Amount");
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "Customer:");
  form.writeExchange();
  EXPECT_EQ(Glo_ControlProperties.controlType, StringControl);
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "AMOUNT");
}

// Without fields to offer, nothing is applied: the user field name is blank and the field name the
// control's own; the catalogue never hands back a field of a row that was not applied.
TEST_F(ControlPropertiesFormTest, ATypeWithoutFieldsOffersNone) {
  R_T->TYPENUMBER = 2;
  exchangeFor(CheckBoxControl, 8);
  Glo_ControlProperties.fieldName = "OWN:FIELD";
  Glo_ControlProperties.picture = "Paid?";
  R_F->FIELDNAME = "LEFT:BEHIND";  // whatever the buffer held before
  ControlPropertiesForm form = opened();
  EXPECT_TRUE(form.fieldList.empty());
  EXPECT_EQ(form.highlighted, 0u);
  form.writeExchange();
  EXPECT_EQ(Glo_ControlProperties.userFieldName.str(), "");
  EXPECT_EQ(Glo_ControlProperties.fieldName.str(), "OWN:FIELD");
  EXPECT_EQ(Glo_ControlProperties.picture.str(), "Paid?");
}

TEST_F(ControlPropertiesFormTest, DefaultSizesOpenAsDefaultAndComeBackAsMinusOne) {
  exchangeFor(BoxControl, 8);
  Glo_ControlProperties.width = -1;
  Glo_ControlProperties.height = -1;
  ControlPropertiesForm form = opened();
  EXPECT_EQ(std::make_tuple(form.LOC_DEFAULTW, form.LOC_W, form.LOC_DEFAULTH, form.LOC_H),
            std::make_tuple(1, 0, 1, 0));
  form.writeExchange();
  EXPECT_EQ(std::make_pair(Glo_ControlProperties.width, Glo_ControlProperties.height),
            std::make_pair(-1, -1));

  // A fixed width chosen and typed; the height back to default zeroes what was typed.
  form.LOC_DEFAULTW = 0;
  form.LOC_W = 1500;
  form.LOC_H = 40;
  form.setTypeAndSizes();
  EXPECT_EQ(form.LOC_H, 0);
  form.writeExchange();
  EXPECT_EQ(std::make_pair(Glo_ControlProperties.width, Glo_ControlProperties.height),
            std::make_pair(1500, -1));
}

TEST_F(ControlPropertiesFormTest, UnknownTextsLeaveTypeAndJustification) {
  exchangeFor(LineControl, 8);
  Glo_ControlProperties.justification = 'C';
  ControlPropertiesForm form = opened();
  EXPECT_EQ(form.LOC_CTRLTYPE.str(), "Line");
  EXPECT_EQ(form.LOC_JUST.str(), "Center");
  form.LOC_CTRLTYPE = "Ellipse";
  form.LOC_JUST = "Justified";
  form.writeExchange();
  EXPECT_EQ(Glo_ControlProperties.controlType, LineControl);
  EXPECT_EQ(Glo_ControlProperties.justification, 'C');
}

TEST_F(ControlPropertiesFormTest, AnImageChosenAnewLosesItsFile) {
  exchangeFor(ImageControl, 2);
  Glo_ControlProperties.picture = "logo.bmp";
  ControlPropertiesForm form = opened();
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "logo.bmp") << "kept at opening";
  form.chooseFieldRow(1, true);
  EXPECT_EQ(form.LOC_PICTEXTFILE.str(), "");
}

}  // namespace
}  // namespace designer
