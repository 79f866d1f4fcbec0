// The browse list's buttons and keys (New, Change, Delete, Select, the right-button menu), the
// update form call, the choice of the sort order, the thumb's steps and the window's refresh.
// Layer: frame; the form is the window's own procedure, called on this logical thread.
#include <algorithm>

#include "frame/browse_list.h"
#include "frame/request_response.h"
#include "frame/warnings.h"
#include "platform/store/record_fields.h"
#include "platform/ui/events.h"

namespace frame {

std::string BrowseList::menuText() const {
  const bool rows = hasRows();
  switch (setup_.menu) {
    case BrowseMenu::WithSelect:
      if (!rows) return "&New|~&Change|~&Delete|-|~&Select";
      return request_.working == SelectRecord ? "&New|&Change|&Delete|-|&Select"
                                              : "&New|&Change|&Delete|-|~&Select";
    case BrowseMenu::WithoutSelect:
      return rows ? "&New|&Change|&Delete" : "&New|~&Change|~&Delete";
    case BrowseMenu::SelectOnly:
      return rows && request_.working == SelectRecord ? "&Select" : "~&Select";
    case BrowseMenu::None:
      break;
  }
  return "";
}

void BrowseList::takeAlertKey(int keyCode) {
  if (!setup_.updateKeys) return;
  if (!hasRows()) {
    if (keyCode == ui::Key::Insert) host_.pressButton(BrowseButton::New);
    return;
  }
  switch (keyCode) {
    case ui::Key::LeftDoubleClick:
      if (request_.working == SelectRecord) {
        host_.pressButton(BrowseButton::Select);
      } else {
        RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
        host_.pressButton(BrowseButton::Change);
      }
      break;
    case ui::Key::Insert:
      host_.pressButton(BrowseButton::New);
      break;
    case ui::Key::Delete:
      host_.pressButton(BrowseButton::Delete);
      break;
    case ui::Key::Ctrl | ui::Key::Enter:
      host_.pressButton(BrowseButton::Change);
      break;
    default:
      break;
  }
}

bool BrowseList::FetchHighlighted() {
  if (!hasRows()) return true;
  const int chosen = host_.choice();
  if (chosen >= 1 && chosen <= static_cast<int>(rows_.size())) currentRow_ = chosen;
  const BrowseRow& row =
      rows_[static_cast<std::size_t>(std::clamp(currentRow_, 1, static_cast<int>(rows_.size())) - 1)];
  // The row's fields first, so that the buffers still name the row when its record has gone.
  RowToRecord(row);
  view_.watch();
  return view_.reget(row.position);
}

void BrowseList::RunUpdateForm(std::int32_t request) {
  view_.close();
  *Glo_Request = request;
  *Glo_Response = 0;
  if (setup_.updateForm) setup_.updateForm();
  request_.response = setup_.updateForm ? *Glo_Response : RequestCancelled;
  RestartView();
}

void BrowseList::takeButton(BrowseButton button) {
  if ((button == BrowseButton::Change || button == BrowseButton::Delete) && !hasRows()) return;
  // A row whose record another window or station deleted is not acted on: the row leaves the
  // page, which is read again with the row that followed it highlighted, as after a delete.
  if (!FetchHighlighted()) {
    if (setup_.table->errorCode() == store::RecordNotFound) removeHighlightedRow();
    LoadPage(LoadMode::OnQueue);
    return;
  }
  if (button == BrowseButton::Select) {
    request_.response = RequestCompleted;
    host_.closeWindow();
    return;
  }
  if (button == BrowseButton::New) {
    setup_.table->getNone();
    setup_.table->clear();
    if (const Order& o = active(); o.spec.range)
      store::setFieldValue(*o.link, setup_.table->buffer(), expr::Value(*o.rangeValue));
  }
  const std::int32_t request = button == BrowseButton::New      ? InsertRecord
                               : button == BrowseButton::Change ? ChangeRecord
                                                                : DeleteRecord;
  request_.working = request;
  RunUpdateForm(request);
  const bool completed = request_.response == RequestCompleted;
  if (completed && request != DeleteRecord) {
    FindRow(FindMode::OnEdit);  // the saved record: the top row, highlighted
  } else {
    if (completed) removeHighlightedRow();
    LoadPage(LoadMode::OnQueue);  // the same page; after a delete the row that followed
  }
  if (closing_) return;
  afterForm();
}

void BrowseList::removeHighlightedRow() {
  if (hasRows()) rows_.erase(rows_.begin() + std::clamp(currentRow_, 1, static_cast<int>(rows_.size())) - 1);
}

void BrowseList::afterForm() {
  if (active().spec.thumb == ThumbKind::Step) PrepareThumbSteps();
  PostNewSelection();
  host_.focusList();
  request_.working = request_.received();
  request_.response = RequestCancelled;
  host_.refreshBrowse();
}

void BrowseList::PrepareThumbSteps() {
  Order& o = active();
  if (o.spec.thumb != ThumbKind::Step || !o.thumbField) return;
  // The steps run from the first record's key value to the last's; the reads leave the buffers
  // as they were.
  const std::vector<unsigned char> saved = saveBuffers();
  const std::size_t n = o.thumbField->size;
  auto keyValue = [&] {
    return std::string(reinterpret_cast<const char*>(setup_.table->buffer() + o.thumbField->offset), n);
  };
  auto readEnd = [&](bool last, std::string& value) {
    RestartView();
    if ((last ? view_.previous() : view_.next())) {
      value = keyValue();
      return true;
    }
    if (setup_.table->errorCode() != store::RecordNotAvailable) {
      WarnWithText(35, setup_.label);
      closing_ = true;
      host_.closeWindow();
    }
    return false;
  };
  std::string highest, lowest;
  const bool found = readEnd(true, highest) && readEnd(false, lowest);
  restoreBuffers(saved);
  if (!found) return;
  o.stepState.InitStepStrings(static_cast<int>(n), StepLetters, 0, lowest, highest);
  for (std::string& step : o.steps) {
    step = o.stepState.NextStepString();
    step.resize(n, ' ');
  }
}

void BrowseList::PickSortOrder() {
  if (closing_) return;  // a read failed: the window is on its way out and reads nothing more
  lastSortOrder_ = sortOrder_;
  rangeChanged_ = false;
  const int count = static_cast<int>(orders_.size());
  sortOrder_ = setup_.chooseOrder ? std::clamp(setup_.chooseOrder(), 1, count) : 1;
  Order& o = active();
  if (o.spec.range && o.spec.range->parentValue() != *o.rangeValue) rangeChanged_ = true;
  if (sortOrder_ == lastSortOrder_ && !rangeChanged_ && !request_.forceRefresh) {
    if (hasRows()) RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
    return;
  }
  if (o.spec.range) *o.rangeValue = o.spec.range->parentValue();
  FetchHighlighted();
  RestartView();
  if (lastSortOrder_ != 0 && !rangeChanged_) {
    FindRow(FindMode::OnValue);  // the highlighted record, shown in the order now chosen
  } else if (lastSortOrder_ == 0 && request_.working == SelectRecord) {
    FindRow(FindMode::OnValue);  // the caller's record, left in the buffer
  } else {
    EmptyPage();
    LoadPage(LoadMode::OnTop);
    PostNewSelection();
  }
  if (closing_) return;
  if (hasRows()) RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
  PrepareThumbSteps();
}

void RefreshBrowse(ProcedureRequest& request, const std::vector<BrowseList*>& lists) {
  if (lists.empty() || lists.front()->host().isAcceptingAll()) return;
  for (BrowseList* list : lists)
    list->PickSortOrder();
  for (BrowseList* list : lists)
    list->giveThumbToScrollBar();
  lists.front()->host().redisplay();
  request.forceRefresh = false;
}

}  // namespace frame
