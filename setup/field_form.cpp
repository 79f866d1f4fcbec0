// The field form: a field's two names, the control kinds and bands it allows as check boxes, its
// picture (only for a data field), justification and Resizable (only for a text field).
// Layer: setup/; an update form of frame's pattern.
#include <cstdint>
#include <string>

#include "frame/design_database.h"
#include "frame/referential_integrity.h"
#include "frame/update_form.h"
#include "platform/ui/window.h"
#include "resources/field_form_window.h"
#include "setup/fields.h"

namespace setup {

namespace {

using ui::Prop;

// The check boxes of the control kinds and of the bands, with the bit each stands for.
struct Bit {
  const char* use;
  std::uint8_t value;
};
constexpr Bit kKinds[] = {{"?LOC:IMAGE", 1}, {"?LOC:FIELD", 2}, {"?LOC:CHECK", 4}, {"?LOC:TEXT", 8}};
constexpr Bit kBands[] = {
    {"?LOC:PAGEFORM", 1}, {"?LOC:PAGEHEADER", 2}, {"?LOC:PAGEFOOTER", 4}, {"?LOC:DETAIL", 8}};

constexpr std::uint8_t kFieldKind = 2;
constexpr std::uint8_t kTextKind = 8;
constexpr std::uint8_t kDetailBand = 8;
constexpr std::uint8_t kOldDetailBand = 16;  // what older records hold for detail; saved as 8

// The justification list's items in order, and the letter each is stored as.
constexpr const char* kJustifications[] = {"Default", "Left", "Right", "Center"};

class FieldForm : public frame::UpdateForm {
 public:
  using UpdateForm::UpdateForm;

 protected:
  void opened() override {
    ui::Window& w = *window();
    for (const Bit& kind : kKinds)
      w.setProperty(kind.use, Prop::Checked, (R_F->FIELDTYPE & kind.value) ? 1 : 0);
    for (const Bit& band : kBands)
      w.setProperty(band.use, Prop::Checked, (R_F->BAND & band.value) ? 1 : 0);
    if (R_F->BAND & kOldDetailBand) w.setProperty("?LOC:DETAIL", Prop::Checked, 1);
    int item = 1;
    for (int i = 1; i < 4; ++i)
      if (R_F->JUSTIFICATION.str() == std::string(1, kJustifications[i][0])) item = i + 1;
    w.setProperty("?LOC:JUST", Prop::Selected, item);
    showDependentControls();
  }

  bool takeEvent() override {
    ui::Window& w = *window();
    const int field = w.field();
    if (w.event() == ui::Event::Accepted &&
        (field == w.control("?LOC:FIELD") || field == w.control("?LOC:TEXT")))
      showDependentControls();
    return false;
  }

  // The boxes and the list go into the record before its entries are accepted; a field that may
  // become no control, or sits in no band, is not saved: the focus goes to the box to check.
  bool beforeAcceptAll() override {
    ui::Window& w = *window();
    R_F->FIELDTYPE = bits(kKinds);
    R_F->BAND = bits(kBands);
    if (!(R_F->FIELDTYPE & kFieldKind)) {
      R_F->PICTURE = "";
      w.setProperty("?R_F:PICTURE", Prop::Text, "");
    }
    if (!(R_F->FIELDTYPE & kTextKind)) {
      R_F->RESIZABLE = 0;
      w.setProperty("?R_F:RESIZABLE", Prop::Checked, 0);
    }
    const auto item = w.property("?LOC:JUST", Prop::Selected).number();
    R_F->JUSTIFICATION = std::string(1, kJustifications[item >= 1 && item <= 4 ? item - 1 : 0][0]);
    if (R_F->FIELDTYPE == 0) {
      w.select(w.control("?LOC:FIELD"));
      return false;
    }
    if (R_F->BAND == 0) {
      w.select(w.control("?LOC:DETAIL"));
      return false;
    }
    return true;
  }

 private:
  std::uint8_t bits(const Bit (&boxes)[4]) {
    std::uint8_t value = 0;
    for (const Bit& box : boxes)
      if (window()->property(box.use, Prop::Checked).number() != 0) value |= box.value;
    return value;
  }

  // The picture belongs to a data field and Resizable to a text field: each shows only while its
  // kind is checked (the hidden picture entry is also disabled).
  void showDependentControls() {
    ui::Window& w = *window();
    const bool field = w.property("?LOC:FIELD", Prop::Checked).number() != 0;
    const bool text = w.property("?LOC:TEXT", Prop::Checked).number() != 0;
    w.setProperty("?R_F:PICTURE:PROMPT", Prop::Hide, field ? 0 : 1);
    w.setProperty("?R_F:PICTURE", Prop::Hide, field ? 0 : 1);
    w.setProperty("?R_F:PICTURE", Prop::Disable, field ? 0 : 1);
    w.setProperty("?R_F:RESIZABLE", Prop::Hide, text ? 0 : 1);
  }
};

}  // namespace

void UpdateField() {
  static frame::FormHistory history;
  FieldForm form(
      {
          .table = &*R_Fields,
          .tables = {R_Fields},
          .window = &resources::fieldFormWindow(),
          .insertCaption = "Record will be added",
          .changeCaption = "Record will be changed",
          .prime =
              [] {
                R_F->FIELDTYPE = kFieldKind;
                R_F->BAND = kDetailBand;
                R_F->JUSTIFICATION = "D";
              },
          .numbering = frame::Numbering{R_F_FIELDNUMBERKEY, "FIELDNUMBER", ""},
          .uniqueKeys = {{R_F_FIELDNUMBERKEY, "R_F:FieldNumberKey"}},
          .deleteRecord = DeleteFieldCascade,
          .updateRecord = UpdateFieldCascade,
          .saveLinkValue = SaveFieldLinkValue,
          .fields = {{"?R_F:USERFIELDNAME", "USERFIELDNAME"},
                     {"?R_F:FIELDNAME", "FIELDNAME"},
                     {"?R_F:PICTURE", "PICTURE"},
                     {"?R_F:RESIZABLE", "RESIZABLE"}},
          .cancelUse = "?CANCEL",
      },
      history);
  form.run();
}

}  // namespace setup
