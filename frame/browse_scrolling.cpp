// The browse list's scrolling: one row, one page, top and bottom, the scroll-bar thumb of both
// kinds, the letter locator and the new-selection event. Layer: frame.
#include <algorithm>
#include <cstring>

#include "frame/browse_list.h"
#include "platform/base/latin1_case.h"
#include "platform/store/record_fields.h"
#include "platform/ui/events.h"

namespace frame {

namespace {

char upper(char c) {
  return static_cast<char>(store::upperLatin1(static_cast<unsigned char>(c)));
}

}  // namespace

void BrowseList::takeScroll(int event, int thumbPosition) {
  if (!hasRows()) return;
  rowsToRead_ = 0;
  switch (event) {
    case ui::Event::ScrollUp:
    case ui::Event::ScrollDown:
      StepByRow(event == ui::Event::ScrollDown);
      break;
    case ui::Event::PageUp:
    case ui::Event::PageDown:
      StepByPage(event == ui::Event::PageDown);
      break;
    case ui::Event::ScrollTop:
    case ui::Event::ScrollBottom:
      JumpToEnd(event == ui::Event::ScrollBottom);
      break;
    case ui::Event::ScrollDrag: {
      const Order& o = active();
      if (o.spec.thumb == ThumbKind::None) return;
      if (thumbPosition <= 1) {
        host_.postToList(ui::Event::ScrollTop);
      } else if (thumbPosition >= 100) {
        host_.postToList(ui::Event::ScrollBottom);
      } else if (o.spec.thumb == ThumbKind::Step && o.thumbField) {
        store::setFieldValue(*o.thumbField, setup_.table->buffer(),
                             expr::Value(o.steps[static_cast<std::size_t>(thumbPosition - 1)]));
        FindRow(FindMode::OnValue);
      }
      return;
    }
    default:
      return;
  }
  if (closing_) return;
  setThumbAfterScroll(event);
}

void BrowseList::StepByRow(bool down) {
  if (!down && currentRow_ > 1) {
    --currentRow_;
  } else if (down && currentRow_ < static_cast<int>(rows_.size())) {
    ++currentRow_;
  } else {
    ReadRows(1, down);
    if (closing_) return;
  }
  show();
  PostNewSelection();
}

void BrowseList::StepByPage(bool down) {
  ReadRows(std::max(1, host_.itemCount()), down);
  if (closing_) return;
  if (rowsToRead_ > 0) {
    // The end came before a whole page: the highlight moves on by what could not be read.
    const int count = static_cast<int>(rows_.size());
    currentRow_ = down ? std::min(currentRow_ + rowsToRead_, count) : std::max(currentRow_ - rowsToRead_, 1);
  }
  show();
  PostNewSelection();
}

void BrowseList::JumpToEnd(bool bottom) {
  EmptyPage();
  RestartView();
  ReadRows(std::max(1, host_.itemCount()), !bottom);
  if (closing_) return;
  currentRow_ = rows_.empty() ? 0 : bottom ? static_cast<int>(rows_.size()) : 1;
  show();
  PostNewSelection();
}

// The approximate thumb says where the page stands: at the top (0) after Top and after a move up
// that met the start of the key, at the bottom (100) after Bottom and after a move down that met its
// end, else in the middle. Neither in the middle after Top nor at the bottom after a Page Up that
// reached the start: either would show the user at the wrong place in the list.
void BrowseList::setThumbAfterScroll(int event) {
  if (active().spec.thumb != ThumbKind::Approximate) return;
  const bool full = static_cast<int>(rows_.size()) >= host_.itemCount();
  if (!full)
    thumbPosition_ = 0;
  else if (event == ui::Event::ScrollTop || event == ui::Event::ScrollBottom)
    thumbPosition_ = event == ui::Event::ScrollTop ? 0 : 100;
  else if (rowsToRead_ > 0)
    thumbPosition_ = readForward_ ? 100 : 0;  // the read met that end of the key
  else
    thumbPosition_ = 50;
}

void BrowseList::setScrollBarForSelection() {
  const Order& o = active();
  const bool full = static_cast<int>(rows_.size()) >= host_.itemCount();
  if (o.spec.thumb == ThumbKind::Approximate) {
    scrollBarShown_ = full;
    host_.setScrollBar(full);
  } else if (o.spec.thumb == ThumbKind::Step) {
    scrollBarShown_ = full;
    host_.setScrollBar(full);
    if (full && o.thumbField) {
      // The first step at or above the record's key value, in upper case.
      const std::size_t n = o.thumbField->size;
      std::string value(reinterpret_cast<const char*>(setup_.table->buffer() + o.thumbField->offset), n);
      for (char& c : value)
        c = upper(c);
      int step = 101;
      for (std::size_t i = 0; i < o.steps.size(); ++i) {
        std::string text = o.steps[i];
        text.resize(n, ' ');
        if (std::memcmp(text.data(), value.data(), n) >= 0) {
          step = static_cast<int>(i) + 1;
          break;
        }
      }
      thumbPosition_ = step == 1 ? 0 : std::min(step, 100);
    }
  }
}

void BrowseList::giveThumbToScrollBar() {
  if (active().spec.thumb != ThumbKind::None) host_.setThumb(thumbPosition_);
}

void BrowseList::takeNewSelection(int keyCode) {
  selectionPosted_ = false;
  if (keyCode == ui::Key::RightButton) {
    const std::string items = menuText();
    if (items.empty()) return;
    const int chosen = host_.popup(items);
    if (setup_.menu == BrowseMenu::SelectOnly) {
      if (chosen == 1) host_.pressButton(BrowseButton::Select);
    } else if (chosen >= 1 && chosen <= 4) {
      host_.pressButton(static_cast<BrowseButton>(chosen - 1));
    }
    return;
  }
  if (!hasRows()) return;
  const int chosen = host_.choice();
  if (chosen >= 1 && chosen <= static_cast<int>(rows_.size())) currentRow_ = chosen;
  RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
  setScrollBarForSelection();
  host_.refreshBrowse();
}

void BrowseList::takeCharacter(char typed) {
  if (!hasRows() || typed == ' ' || typed == '\0') return;
  const Order& o = active();
  if (o.spec.locator == LocatorKind::None || !o.locatorField) return;
  const store::FieldDeclaration& field = *o.locatorField;
  const bool text = o.spec.locator == LocatorKind::Text;
  // The first character of the current record's field (of the number's text for a number).
  auto firstCharacter = [&]() -> char {
    const expr::Value value = store::fieldValue(field, setup_.table->buffer());
    const std::string shown = value.toText();
    return shown.empty() ? ' ' : upper(shown[0]);
  };
  if (firstCharacter() == upper(typed)) {
    StepByRow(true);
    if (closing_) return;
    RowToRecord(rows_[static_cast<std::size_t>(currentRow_ - 1)]);
  }
  if (firstCharacter() == upper(typed)) {
    show();
  } else {
    // The first record at or after the character; a letter counts as 0 for a number.
    if (text)
      store::setFieldValue(field, setup_.table->buffer(), expr::Value(std::string(1, typed)));
    else
      store::setFieldValue(field, setup_.table->buffer(),
                           expr::Value(typed >= '0' && typed <= '9' ? typed - '0' : 0));
    FindRow(FindMode::OnValue);
    if (closing_) return;
  }
  PostNewSelection();
}

}  // namespace frame
