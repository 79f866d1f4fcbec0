// The update-form pattern: a window over one record of one table, opened with a request (insert,
// change or delete), that primes and numbers a new record, checks its entries, saves through the
// referential-integrity procedures or cancels, and hands back a response. Every catalogue form
// configures one UpdateForm through UpdateFormSetup. Layer: frame; reads and writes its table
// through platform/store, shows its window through platform/ui.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/tables_in_use.h"
#include "platform/expr/bindings.h"
#include "platform/store/table.h"
#include "platform/ui/resize_support.h"
#include "platform/ui/window.h"

namespace frame {

// One editable field: the entry (by use label) that shows a field of the form's record. The
// entry shows a number field's number and a text field's text without trailing blanks; what the
// user types goes into the field when the entry is accepted. A check box shows a number field as
// checked when it is not 0 and stores 1 or 0.
struct FormField {
  std::string use;    // "?R_T:TYPENAME"
  std::string field;  // the record field's name without prefix ("TYPENAME")
};

// A check of one field when its entry is accepted: a failure shows warning 10 ("The value of
// label must be between range."), selects the entry and keeps the form open. An entry's checks run
// in the order listed; the first failure ends them.
struct FieldCheck {
  std::string use;
  std::string label;             // the field's label in the message; empty: fail without a message
  std::string range;             // the allowed range, as the message says it ("1 and 99")
  std::function<bool()> passes;  // tests the field in the record buffer
};

// A unique key tested with DUPLICATE when an insert meets a duplicate (error 40), and the text
// warning 24 names it by.
struct UniqueKey {
  store::Key key;
  std::string text;
};

// Numbering of a new record: the number field, the key it leads (or follows the parent link in),
// and the link field when the number counts per parent.
struct Numbering {
  store::Key key;
  std::string field;        // "TYPENUMBER"
  std::string parentField;  // "TYPENUMBER" of a band's number within its type; empty: none
};

// What a form states: its table and window and the particulars of this pattern.
struct UpdateFormSetup {
  store::Table* table;                         // the running thread's instance of the form's table
  std::vector<TableInUse> tables;              // opened by use count for the form's run, in this order
  const ui::WindowSpec* window;                // the declared window
  std::string insertCaption;                   // the window's caption for an insert
  std::string changeCaption;                   // ... and for a change
  std::function<void()> prime;                 // the defaults of a new record; empty: none
  std::optional<Numbering> numbering;          // nullopt: the form adds its record when saved
  std::vector<UniqueKey> uniqueKeys;           // in the order they are tested
  std::int32_t (*deleteRecord)();              // the table's delete procedure
  std::int32_t (*updateRecord)(std::int32_t);  // the table's update procedure
  void (*saveLinkValue)() = nullptr;           // a parent's number as loaded; nullptr: none
  std::vector<FormField> fields;               // the editable entries, first entry first
  std::vector<FieldCheck> checks;
  bool resizable = false;
  std::string okUse = "?OK";
  std::string cancelUse = "?Cancel";
};

// The history copy of one form procedure: the record as it stood at the last save attempt, kept
// for the program's run (a form procedure holds it as a static) and recalled by the ditto key.
struct FormHistory {
  std::vector<unsigned char> record;  // empty until the form first opens
};

// A form procedure makes one and runs it on its logical thread, as a plain call:
//   void UpdatePaperFormat() {
//     static frame::FormHistory history;
//     frame::UpdateForm form(setup, history);
//     form.run();
//   }
// A form with more to do than the pattern (a child list, a sheet) derives and overrides the hooks.
class UpdateForm {
 public:
  UpdateForm(UpdateFormSetup setup, FormHistory& history);
  virtual ~UpdateForm();
  UpdateForm(const UpdateForm&) = delete;
  UpdateForm& operator=(const UpdateForm&) = delete;

  // Takes Glo:Request (1 insert, 2 change, 3 delete), runs the form and, when it returns, has left
  // Glo:Response 1 when the record was saved or deleted, else 2, with the saved record in the
  // table's buffer.
  void run();

  // While run() runs: the request and response it keeps.
  ProcedureRequest& request() { return *request_; }
  const UpdateFormSetup& setup() const { return setup_; }
  ui::Window* window() { return window_.get(); }
  // While run() runs: the form's record known by name to expressions ("R_T:TypeName"), each read
  // from the table's buffer, so as the user's accepted entries have left it. A form may bind more.
  expr::Bindings& names() { return names_; }

 protected:
  // The window has opened (its controls are there, the record not shown yet).
  virtual void opened() {}
  // An event the pattern does not take; answers whether the form took it.
  virtual bool takeEvent() { return false; }
  // Shows the record again; a form with a child list also runs its RefreshBrowse here.
  virtual void redisplay();
  // OK was pressed on an insert or change, before the controls are accepted in turn: a form that
  // gathers its own controls into the record does it here. False: nothing more happens.
  virtual bool beforeAcceptAll() { return true; }
  // The insert is closing unsaved and the record numbering added, now in the table's buffer, is to
  // go: a form whose record gained children meanwhile removes the record with them and answers
  // true (a failure has shown its warning); false leaves the record alone to the pattern.
  virtual bool removeAbandonedInsert() { return false; }

 private:
  struct BoundField;

  void keepSavedCopy();
  bool recordDiffersFromSavedCopy() const;
  bool numberNewRecord();
  void deleteOnRequest();
  void runWindow();
  void takeAccepted(int control);
  void startAccept();
  void endAcceptAll();
  void complete();
  void insert();
  void change();
  void recall(int control);
  void focusFirstEntry();
  void removeNumberedRecord();
  const BoundField* boundTo(int control) const;

  UpdateFormSetup setup_;
  FormHistory& history_;
  ProcedureRequest* request_ = nullptr;  // run()'s own, while it runs
  std::unique_ptr<TablesInUse> tables_;
  expr::Bindings names_;
  std::unique_ptr<ui::Window> window_;
  std::optional<ui::ResizeSupport> resize_;  // a resizable form's, while its window is open
  std::vector<BoundField> fields_;
  std::vector<unsigned char> savedCopy_;  // the record when the form opened (insert: as numbered)
  store::Position added_;                 // the record numbering added; blank when none
};

}  // namespace frame
