// The report-type form: a type's name and number of details, and the list of its detail bands in
// detail-number order, whose New, Change and Delete run the band form. A new type that is not
// saved goes together with the bands added to it meanwhile. Layer: setup/.
#include <memory>

#include "frame/browse_window.h"
#include "frame/design_database.h"
#include "frame/referential_integrity.h"
#include "frame/update_form.h"
#include "resources/report_type_form_window.h"
#include "setup/report_types.h"

namespace setup {

namespace {

// The type's bands: the R_BonTypes records whose type number is the form's.
frame::BrowseSetup bandList() {
  frame::BrowseSetup setup;
  setup.prefix = "BRW9";
  setup.table = &R_BonTypes.get();
  setup.label = "R_BonTypes";
  setup.fields = {{&R_BonTypes.get(), "DETAILNUMBER"},
                  {&R_BonTypes.get(), "DETAILNAME"},
                  {&R_BonTypes.get(), "TYPENUMBER"}};
  setup.columns = {{0, {}}, {1, {}}};
  frame::BrowseOrder byNumber;
  byNumber.key = R_B_TYPENUMBERKEY;
  byNumber.range = frame::BrowseRange{"TYPENUMBER", "R_T:TypeNumber", [] { return R_T->TYPENUMBER; }};
  byNumber.filter = "R_B:TypeNumber = BRW9::Sort1:Reset:R_T:TypeNumber";
  byNumber.locator = frame::LocatorKind::Number;
  byNumber.locatorField = "DETAILNUMBER";
  setup.orders = {byNumber};
  setup.updateForm = UpdateReportTypeBand;
  setup.menu = frame::BrowseMenu::WithoutSelect;
  return setup;
}

class ReportTypeForm : public frame::UpdateForm {
 public:
  using UpdateForm::UpdateForm;

 protected:
  void opened() override {
    bands_ = std::make_unique<frame::BrowseWindow>(*window(), request());
    bandList_ = &bands_->addList(bandList(), {"?LIST", "", "?INSERT", "?CHANGE", "?DELETE"});
  }
  bool takeEvent() override { return bands_ && bands_->takeEvent(); }
  void redisplay() override {
    if (bands_) bands_->refresh();
    UpdateForm::redisplay();
  }
  bool beforeAcceptAll() override {
    bandList_->FetchHighlighted();
    return true;
  }
  // The bands added to the new type carry its number: they go with it in one transaction. When
  // that fails (its warning shown) the type is left rather than deleted alone, which would strand
  // its bands under a number the next new type is given.
  bool removeAbandonedInsert() override {
    DeleteReportTypeCascade();
    return true;
  }

 private:
  std::unique_ptr<frame::BrowseWindow> bands_;
  frame::BrowseList* bandList_ = nullptr;
};

}  // namespace

void UpdateReportType() {
  static frame::FormHistory history;
  ReportTypeForm form(
      {
          .table = &*R_Types,
          .tables = {R_BonTypes, R_Types},
          .window = &resources::reportTypeFormWindow(),
          .insertCaption = "Record will be added",
          .changeCaption = "Record will be changed",
          .numbering = frame::Numbering{R_T_TYPENUMBERKEY, "TYPENUMBER", ""},
          .uniqueKeys = {{R_T_TYPENUMBERKEY, "R_T:TypeNumberKey"},
                         {R_T_TYPENAMEKEY, "Report typename order"}},
          .deleteRecord = DeleteReportTypeCascade,
          .updateRecord = UpdateReportTypeCascade,
          .saveLinkValue = SaveTypeLinkValue,
          .fields = {{"?R_T:TYPENAME", "TYPENAME"}, {"?R_T:NUMBEROFDETAILS", "NUMBEROFDETAILS"}},
          .cancelUse = "?CANCEL",
      },
      history);
  form.run();
}

}  // namespace setup
