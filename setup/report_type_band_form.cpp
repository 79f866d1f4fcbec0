// The band form: one detail band of a report type, its number within the type's number of
// details, its name, placement and paging. Layer: setup/.
#include "frame/design_database.h"
#include "frame/referential_integrity.h"
#include "frame/update_form.h"
#include "resources/report_type_band_form_window.h"
#include "setup/report_types.h"

namespace setup {

namespace {

class BandForm : public frame::UpdateForm {
 public:
  using UpdateForm::UpdateForm;

 protected:
  void opened() override {
    // The type's number of details as its form shows it bounds the detail number.
    window()->setProperty("?R_B:DETAILNUMBER", ui::Prop::RangeHigh, R_T->NUMBEROFDETAILS);
  }
};

bool within(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

}  // namespace

void UpdateReportTypeBand() {
  static frame::FormHistory history;
  BandForm form(
      {
          .table = &*R_BonTypes,
          .tables = {R_BonTypes},
          .window = &resources::reportTypeBandFormWindow(),
          .insertCaption = "Record Will Be Added",
          .changeCaption = "Record Will Be Changed",
          .numbering = frame::Numbering{R_B_TYPENUMBERKEY, "DETAILNUMBER", "TYPENUMBER"},
          .uniqueKeys = {{R_B_TYPENUMBERKEY, "R_B:TypeNumberKey"}, {R_B_NAMEKEY, "R_B:NameKey"}},
          .deleteRecord = DeleteBandRecord,
          .updateRecord = UpdateBandRecord,
          .fields = {{"?R_B:DETAILNUMBER", "DETAILNUMBER"},
                     {"?R_B:DETAILNAME", "DETAILNAME"},
                     {"?R_B:ABSOLUTE", "ABSOLUTE"},
                     {"?R_B:XPOS", "XPOS"},
                     {"?R_B:YPOS", "YPOS"},
                     {"?R_B:WIDTH", "WIDTH"},
                     {"?R_B:HEIGHT", "HEIGHT"},
                     {"?R_B:PAGEBEFORE", "PAGEBEFORE"},
                     {"?R_B:PAGEAFTER", "PAGEAFTER"},
                     {"?R_B:WITHPRIOR", "WITHPRIOR"},
                     {"?R_B:WITHNEXT", "WITHNEXT"}},
          // A number above the type's number of details is refused without a message.
          .checks = {{"?R_B:DETAILNUMBER", "", "", [] { return R_B->DETAILNUMBER <= R_T->NUMBEROFDETAILS; }},
                     {"?R_B:DETAILNUMBER", "R_B:DetailNumber", "1 and 99",
                      [] { return within(R_B->DETAILNUMBER, 1, 99); }},
                     {"?R_B:WITHPRIOR", "R_B:WithPrior", "0 and 9",
                      [] { return within(R_B->WITHPRIOR, 0, 9); }},
                     {"?R_B:WITHNEXT", "R_B:WithNext", "0 and 9",
                      [] { return within(R_B->WITHNEXT, 0, 9); }}},
          .resizable = true,
          .cancelUse = "?CANCEL",
      },
      history);
  form.run();
}

}  // namespace setup
