// The update-form pattern: opening by request, priming and numbering, deleting on request, the
// window's events, saving an insert or a change, the ditto key, and the cleanup of a numbered
// insert that was not saved. Layer: frame; store calls, numbered warnings and the window runtime.
#include "frame/update_form.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "frame/saved_error.h"
#include "frame/store_error.h"
#include "frame/warnings.h"
#include "platform/store/record_fields.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"

namespace frame {

struct UpdateForm::BoundField {
  int control;
  const store::FieldDeclaration* field;
  bool isCheck;  // a check box: Checked shows the field, not its text
};

namespace {

constexpr int DittoKey = ui::Key::Ctrl | ui::Key::Quote;

const store::FieldDeclaration& fieldNamed(const store::Table& table, const std::string& name) {
  const store::FieldDeclaration* field = store::findField(table.declaration(), name);
  if (!field) throw std::logic_error(table.declaration().label + " has no field " + name);
  return *field;
}

// The highest value a number field holds: the start of a search for the last number in use.
std::int64_t highestNumber(const store::FieldDeclaration& field) {
  switch (field.type) {
    case store::FieldType::Long:
      return std::numeric_limits<std::int32_t>::max();
    case store::FieldType::Short:
      return std::numeric_limits<std::int16_t>::max();
    default:
      return std::numeric_limits<std::uint8_t>::max();
  }
}

// A field as its entry shows it: a number's digits, a text without its trailing blanks.
std::string shownText(const store::FieldDeclaration& field, const unsigned char* record) {
  const expr::Value value = store::fieldValue(field, record);
  if (!value.isText()) return value.toText();
  std::string text = value.toText();
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void takeText(const store::FieldDeclaration& field, unsigned char* record, const std::string& text) {
  if (field.type == store::FieldType::Long || field.type == store::FieldType::Short ||
      field.type == store::FieldType::Byte)
    store::setFieldValue(field, record, expr::Value(expr::Value(text).toNumber()));
  else
    store::setFieldValue(field, record, expr::Value(text));
}

// The store's current error kept for the next warning, as the integrity rules keep theirs, when
// later store calls (DUPLICATE) would replace it before the warning shows it.
void KeepCurrentError() {
  const ErrorState error = CurrentStoreError();
  Glo_SavedErrorCode = error.code;
  Glo_SavedError.assign(error.text);
  Glo_SavedFileErrorCode = error.fileCode;
  Glo_SavedFileError.assign(error.fileText);
}

// The wait cursor for one long step, and the cursor before it afterwards.
class WaitCursor {
 public:
  WaitCursor() : before_(ui::cursor()) { ui::setCursor(ui::Cursor::Wait); }
  ~WaitCursor() { ui::setCursor(before_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  ui::Cursor before_;
};

}  // namespace

UpdateForm::UpdateForm(UpdateFormSetup setup, FormHistory& history)
    : setup_(std::move(setup)), history_(history) {}

UpdateForm::~UpdateForm() = default;

void UpdateForm::run() {
  ProcedureRequest request;  // Glo:Response is handed back when run() returns
  request_ = &request;
  store::Table& table = *setup_.table;
  tables_ = std::make_unique<TablesInUse>(setup_.tables);
  store::bindFields(names_, table);
  if (setup_.saveLinkValue) setup_.saveLinkValue();
  if (history_.record.empty()) {
    // Cleared the first time the form opens: the ditto key then recalls blanks and zeros.
    const std::vector<unsigned char> record(table.buffer(), table.buffer() + table.declaration().recordSize);
    table.clear();
    history_.record.assign(table.buffer(), table.buffer() + table.declaration().recordSize);
    std::memcpy(table.buffer(), record.data(), record.size());
  }
  keepSavedCopy();

  switch (request_->received()) {
    case InsertRecord:
      request_->response = RequestCompleted;
      if (setup_.prime) setup_.prime();
      if (setup_.numbering && !numberNewRecord()) {
        request_->response = RequestCancelled;
        break;
      }
      request_->response = RequestCancelled;
      runWindow();
      break;
    case DeleteRecord:
      deleteOnRequest();
      break;
    default:
      runWindow();
      break;
  }
  if (request_->response != RequestCompleted) removeNumberedRecord();
  resize_.reset();
  window_.reset();
  store::unbindFields(names_, table);
  tables_.reset();
  request_ = nullptr;
}

void UpdateForm::keepSavedCopy() {
  const store::Table& table = *setup_.table;
  savedCopy_.assign(table.buffer(), table.buffer() + table.declaration().recordSize);
}

bool UpdateForm::recordDiffersFromSavedCopy() const {
  return std::memcmp(setup_.table->buffer(), savedCopy_.data(), savedCopy_.size()) != 0;
}

// Numbering starts from the primed record, so the primed values go into the record it adds. Each
// attempt reads the highest number in use again, passing over one another station took meanwhile.
bool UpdateForm::numberNewRecord() {
  store::Table& table = *setup_.table;
  unsigned char* record = table.buffer();
  const Numbering& numbering = *setup_.numbering;
  const store::FieldDeclaration& number = fieldNamed(table, numbering.field);
  const store::FieldDeclaration* parent =
      numbering.parentField.empty() ? nullptr : &fieldNamed(table, numbering.parentField);
  keepSavedCopy();
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::memcpy(record, savedCopy_.data(), savedCopy_.size());
      const std::int64_t parentValue = parent ? store::numberField(*parent, record) : 0;
      bool found = false;
      if (parent) {
        store::setFieldValue(number, record, expr::Value(highestNumber(number)));
        found = table.setFromBuffer(numbering.key) && table.previous();
      } else {
        found = table.set(numbering.key) && table.previous();
      }
      if (!found && table.errorCode() != store::RecordNotAvailable) {
        WarnWithText(35, table.declaration().label);
        std::memcpy(record, savedCopy_.data(), savedCopy_.size());
        return false;
      }
      std::int64_t next = 1;
      if (found && (!parent || store::numberField(*parent, record) == parentValue))
        next = store::numberField(number, record) + 1;
      std::memcpy(record, savedCopy_.data(), savedCopy_.size());
      store::setFieldValue(number, record, expr::Value(next));
      keepSavedCopy();
      if (table.add()) {
        added_ = table.position();
        return true;
      }
    }
    if (WarnPlain(25) != ui::Button::Retry) return false;
  }
}

void UpdateForm::deleteOnRequest() {
  if (WarnPlain(32) != ui::Button::Ok) return;
  for (;;) {
    request_->response = RequestCancelled;
    std::int32_t result = 0;
    {
      WaitCursor wait;
      result = setup_.deleteRecord();
    }
    if (result == 0) {
      request_->response = RequestCompleted;
      return;
    }
    if (WarnPlain(18) != ui::Button::Yes) return;
  }
}

void UpdateForm::runWindow() {
  store::Table& table = *setup_.table;
  window_ = std::make_unique<ui::Window>(*setup_.window);
  ui::Window& window = *window_;
  window.open();
  for (const FormField& entry : setup_.fields) {
    const int control = window.control(entry.use);
    if (!control) throw std::logic_error("the form's window has no control " + entry.use);
    const bool isCheck = window.property(control, ui::Prop::Type).number() == int(ui::ControlKind::Check);
    fields_.push_back({control, &fieldNamed(table, entry.field), isCheck});
    window.alert(control, DittoKey);
  }
  // The opening size is the least; a larger window stretches the lists and moves the buttons.
  if (setup_.resizable) resize_.emplace(window);
  if (request_->received() == InsertRecord) window.setProperty(0, ui::Prop::Text, setup_.insertCaption);
  if (request_->received() == ChangeRecord) window.setProperty(0, ui::Prop::Text, setup_.changeCaption);
  opened();

  while (window.accept()) {
    switch (window.event()) {
      case ui::Event::OpenWindow:
        redisplay();
        focusFirstEntry();
        break;
      case ui::Event::Accepted:
        takeAccepted(window.field());
        break;
      case ui::Event::Completed:
        endAcceptAll();
        complete();
        break;
      case ui::Event::Rejected:
        endAcceptAll();
        ui::beep();
        redisplay();
        window.select(window.field());
        break;
      case ui::Event::AlertKey:
        if (window.keyCode() == DittoKey && boundTo(window.field()))
          recall(window.field());
        else
          takeEvent();
        break;
      case ui::Event::Sized:
        if (resize_) resize_->resized();
        [[fallthrough]];
      case ui::Event::GainFocus:
        request_->forceRefresh = true;
        redisplay();
        break;
      case ui::Event::TabChanging:
        redisplay();
        break;
      default:
        takeEvent();
        break;
    }
  }
}

void UpdateForm::takeAccepted(int control) {
  ui::Window& window = *window_;
  if (control == window.control(setup_.okUse)) {
    if (request_->received() == InsertRecord || request_->received() == ChangeRecord) {
      if (beforeAcceptAll()) startAccept();
    } else
      window.post(ui::Event::Completed);
    return;
  }
  if (control == window.control(setup_.cancelUse)) {
    request_->response = RequestCancelled;
    window.close();
    return;
  }
  const BoundField* bound = boundTo(control);
  if (!bound) {
    takeEvent();
    return;
  }
  if (bound->isCheck)
    store::setFieldValue(*bound->field, setup_.table->buffer(),
                         expr::Value(window.property(control, ui::Prop::Checked).number() != 0 ? 1 : 0));
  else
    takeText(*bound->field, setup_.table->buffer(), window.property(control, ui::Prop::Text).text());
  const std::string use = window.property(control, ui::Prop::Use).text();
  for (const FieldCheck& check : setup_.checks) {
    if (check.use != use || check.passes()) continue;
    if (!check.label.empty()) ShowWarning(10, check.label, check.range);
    endAcceptAll();
    window.select(control);
    return;
  }
}

void UpdateForm::startAccept() {
  request_->acceptAll = true;
  window_->setProperty(0, ui::Prop::AcceptAll, 1);
}

void UpdateForm::endAcceptAll() {
  request_->acceptAll = false;
}

void UpdateForm::complete() {
  history_.record.assign(setup_.table->buffer(), setup_.table->buffer() + savedCopy_.size());
  if (request_->received() == InsertRecord) insert();
  if (request_->received() == ChangeRecord) change();
}

void UpdateForm::insert() {
  store::Table& table = *setup_.table;
  // A numbered record was added when the form opened: it is written over.
  if (setup_.numbering ? table.put() : table.add()) {
    request_->response = RequestCompleted;
    window_->close();
    return;
  }
  if (table.errorCode() == store::DuplicateKey) {
    KeepCurrentError();
    for (const UniqueKey& unique : setup_.uniqueKeys) {
      if (!table.duplicate(unique.key)) continue;
      WarnWithText(24, unique.text);
      focusFirstEntry();
      return;
    }
    // No listed key owns the duplicate (a key the form does not test): the error is still shown.
  }
  WarnPlain(14);
  focusFirstEntry();
}

void UpdateForm::change() {
  for (;;) {
    request_->response = RequestCancelled;
    std::int32_t result = 0;
    {
      WaitCursor wait;
      if (recordDiffersFromSavedCopy()) result = setup_.updateRecord(1);
    }
    if (result == 0) {
      request_->response = RequestCompleted;
      window_->close();
      return;
    }
    if (result == 1) {
      const std::int32_t answer = WarnPlain(16);
      if (answer == ui::Button::Yes) continue;
      if (answer == ui::Button::No) {
        window_->close();
        return;
      }
    }
    // Cancel, or another station's record now in the buffer: shown for the user to go on.
    redisplay();
    focusFirstEntry();
    return;
  }
}

void UpdateForm::recall(int control) {
  const BoundField* bound = boundTo(control);
  store::setFieldValue(*bound->field, setup_.table->buffer(),
                       store::fieldValue(*bound->field, history_.record.data()));
  redisplay();
}

void UpdateForm::redisplay() {
  for (const BoundField& bound : fields_) {
    if (bound.isCheck)
      window_->setProperty(bound.control, ui::Prop::Checked,
                           store::numberField(*bound.field, setup_.table->buffer()) != 0 ? 1 : 0);
    else
      window_->setProperty(bound.control, ui::Prop::Text, shownText(*bound.field, setup_.table->buffer()));
  }
  window_->display();
}

void UpdateForm::focusFirstEntry() {
  if (!fields_.empty()) window_->select(fields_.front().control);
}

// Closing an insert that was not saved: the record numbering added goes again, so that the next
// insert is given the same number.
void UpdateForm::removeNumberedRecord() {
  if (added_.isBlank()) return;
  store::Table& table = *setup_.table;
  if (!table.reget(added_)) {
    added_.clear();
    return;
  }
  if (!removeAbandonedInsert() && !table.erase()) WarnWithText(17, table.declaration().label);
  added_.clear();
}

const UpdateForm::BoundField* UpdateForm::boundTo(int control) const {
  for (const BoundField& bound : fields_)
    if (bound.control == control) return &bound;
  return nullptr;
}

}  // namespace frame
