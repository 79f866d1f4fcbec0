// A report control's window control: the properties written for each control type, and how a
// window control that no longer matches its object is noticed (wrong kind, a differing property).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "designer/report_control.h"
#include "tests/designer/fake_canvas.h"

namespace designer {
namespace {

using test::FakeCanvas;

// Each test builds its control through make, and the fake canvas records every window control's
// kind and properties under its number, so the checks read back what the control wrote.
class ReportControl : public ::testing::Test {
 protected:
  // A control of the type with a setting in every field, its window control created under 200.
  ReportControlClass& make(std::uint8_t type, const char* picture = "Total") {
    // Assigning to the unique_ptr destroys any control from an earlier case, so each loop below
    // calls DisposeReportControl before the next make.
    control = std::make_unique<ReportControlClass>(canvas);
    control->InitReportControl();
    control->CONTROLTYPE = type;
    control->PICTURE.assign(picture);
    control->USERFIELDNAME.assign("Amount");
    control->JUSTIFICATION = 'R';
    control->TRANSPARENT = 1;
    control->LINECOLOR = 0x123456;
    control->BOXCOLOR = 0x654321;
    control->BOXROUND = 1;
    control->FONTNAME.assign("Arial");
    control->FONTSTYLE = 700;
    control->FONTSIZE = 12;
    control->FONTCOLOR = 0xFF;
    // The number is set before CreateControlWindow so that the window control lands under 200, the
    // number every check reads back.
    control->CTRL->CTRLNO = 200;
    control->CreateControlWindow();
    return *control;
  }

  FakeCanvas canvas;
  std::unique_ptr<ReportControlClass> control;
};

TEST_F(ReportControl, ApplyWritesTheTypesProperties) {
  using P = CanvasProperty;
  // These maps hold what make's settings should produce: font style 700, size 12 and colour 0xFF,
  // and justification 'R' as Right 1 with Left and Center 0.
  const std::map<P, std::int32_t> font = {{P::FontStyle, 700}, {P::FontSize, 12}, {P::FontColor, 0xFF}};
  const std::map<P, std::int32_t> right = {{P::Left, 0}, {P::Center, 0}, {P::Right, 1}};
  // insert keeps the first value on a duplicate key, so overlapping parts would keep the earlier
  // map's value; the parts joined here share no key.
  auto join = [](std::initializer_list<std::map<P, std::int32_t>> parts) {
    std::map<P, std::int32_t> all;
    for (const auto& part : parts)
      all.insert(part.begin(), part.end());
    return all;
  };
  // Only the listed properties are checked. The "@n-10.2" field shows its picture sample
  // "-<<,<<#.##", while "@e" gives no sample, so the field shows its user field name "Amount"
  // instead.
  const struct {
    std::uint8_t type;
    const char* picture;
    ControlKind kind;
    std::map<P, std::int32_t> numbers;
    std::map<P, std::string> texts;
  } cases[] = {
      {ImageControl, "logo.png", ControlKind::Image, {}, {{P::Text, "logo.png"}}},
      {BoxControl, "", ControlKind::Box, {{P::Color, 0x123456}, {P::Fill, 0x654321}, {P::Round, 1}}, {}},
      {LineControl, "", ControlKind::Line, {{P::Color, 0x123456}}, {}},
      {GroupControl,
       "Totals",
       ControlKind::Group,
       join({font, right, {{P::Trn, 1}, {P::Color, 0xFFFFFF}, {P::Boxed, 1}}}),
       {{P::Text, "Totals"}, {P::FontName, "Arial"}}},
      {StringControl,
       "Total",
       ControlKind::String,
       join({font, right, {{P::Trn, 1}}}),
       {{P::Text, "Total"}, {P::FontName, "Arial"}}},
      {FieldControl,
       "@n-10.2",
       ControlKind::String,
       join({font, right, {{P::Trn, 1}}}),
       {{P::Text, "-<<,<<#.##"}, {P::FontName, "Arial"}}},
      {FieldControl, "@e", ControlKind::String, {}, {{P::Text, "Amount"}}},  // no sample: the user name
      {CheckBoxControl,
       "Paid",
       ControlKind::Check,
       join({font, right, {{P::Trn, 1}, {P::Disable, 1}}}),
       {{P::Text, "Paid"}, {P::FontName, "Arial"}}},
      {TextFieldControl,
       "",
       ControlKind::Text,
       join({font, {{P::Trn, 1}, {P::Disable, 1}}}),
       {{P::FontName, "Arial"}}},
  };
  for (const auto& c : cases) {
    // The cases share one loop, so the trace tags each failure with the type number and picture.
    SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " " + c.picture);
    make(c.type, c.picture).ApplyControlProperties();
    EXPECT_EQ(canvas.kindOf(200), c.kind);
    for (const auto& [property, value] : c.numbers)
      EXPECT_EQ(canvas.property(200, property), value) << static_cast<int>(property);
    for (const auto& [property, value] : c.texts)
      EXPECT_EQ(canvas.textProperty(200, property), value) << static_cast<int>(property);
    // Comparing straight after applying must find no difference, whatever the type.
    EXPECT_EQ(control->CompareControlWindow(), 0) << "a window control just applied matches";
    // The text field was made with 'R' like the rest, yet its window control gets Right 0.
    if (c.type == TextFieldControl) {
      EXPECT_EQ(canvas.property(200, P::Right), 0) << "a text field takes no justification";
    }
    control->DisposeReportControl();
  }
}

// The expected codes follow the cases: 1 when the window control is of another kind or gone, 2
// when a compared property differs, 0 when it still matches.
TEST_F(ReportControl, CompareNoticesWhatNoLongerMatches) {
  using P = CanvasProperty;
  // Each change edits either the report control's fields or the fake canvas's window control, then
  // compares.
  const struct {
    const char* what;
    std::uint8_t type;
    std::function<void(ReportControlClass&, FakeCanvas&)> change;
    std::int16_t expected;
  } cases[] = {
      {"another control type", StringControl, [](auto& c, auto&) { c.CONTROLTYPE = BoxControl; }, 1},
      {"no window control", StringControl, [](auto&, auto& w) { w.destroyControl(200); }, 1},
      {"image file in another case", ImageControl,
       [](auto&, auto& w) { w.setTextProperty(200, P::Text, "TOTAL"); }, 0},
      {"image without file shows one", ImageControl, [](auto& c, auto&) { c.PICTURE.clear(); }, 2},
      {"other text", StringControl, [](auto& c, auto&) { c.PICTURE.assign("Sum"); }, 2},
      {"other picture of a field", FieldControl, [](auto& c, auto&) { c.PICTURE.assign("@n5"); }, 2},
      {"blank font name is not compared", StringControl,
       [](auto& c, auto& w) {
         // Clearing the object's font name leaves the name out of the comparison, so the canvas's
         // differing "Courier" still gives 0.
         c.FONTNAME.clear();
         w.setTextProperty(200, P::FontName, "Courier");
       },
       0},
      {"font style and size 0 are not compared", StringControl,
       [](auto& c, auto&) { c.FONTSTYLE = c.FONTSIZE = 0; }, 0},
      {"other font size", StringControl, [](auto& c, auto&) { c.FONTSIZE = 8; }, 2},
      {"other font colour", CheckBoxControl, [](auto& c, auto&) { c.FONTCOLOR = 0; }, 2},
      {"justification cleared", StringControl, [](auto& c, auto&) { c.JUSTIFICATION = 'D'; }, 2},
      {"default justification with none set", StringControl,
       [](auto& c, auto& w) {
         // With justification 'D', a canvas whose Right is also cleared matches; the case
         // "justification cleared" gives 2 because the canvas still holds Right 1.
         c.JUSTIFICATION = 'D';
         w.setProperty(200, P::Right, 0);
       },
       0},
      {"centred while right is set", GroupControl, [](auto& c, auto&) { c.JUSTIFICATION = 'C'; }, 2},
      {"group frame lost", GroupControl, [](auto&, auto& w) { w.setProperty(200, P::Boxed, 0); }, 2},
      {"box fill", BoxControl, [](auto& c, auto&) { c.BOXCOLOR = -1; }, 2},
      {"box corners", BoxControl, [](auto& c, auto&) { c.BOXROUND = 0; }, 2},
      {"line colour", LineControl, [](auto& c, auto&) { c.LINECOLOR = 0; }, 2},
      {"a line's fill is none of its business", LineControl,
       [](auto&, auto& w) { w.setProperty(200, P::Fill, 7); }, 0},
      {"text field enabled", TextFieldControl, [](auto&, auto& w) { w.setProperty(200, P::Disable, 0); }, 2},
      {"transparency", TextFieldControl, [](auto& c, auto&) { c.TRANSPARENT = 0; }, 2},
  };
  for (const auto& c : cases) {
    // The default picture "Total" is an image control's file name too, which is why the canvas
    // text "TOTAL" still matches: the file name compares without regard to case.
    ReportControlClass& control = make(c.type);
    control.ApplyControlProperties();
    c.change(control, canvas);
    // The message carries the case's description, since all cases run in one test.
    EXPECT_EQ(control.CompareControlWindow(), c.expected) << c.what;
    control.DisposeReportControl();
  }
}

}  // namespace
}  // namespace designer
