// A window's controls and their logical properties: what the program wrote, read back as is,
// with defaults for what it did not, and the declared structure a window starts from. Layer:
// platform/ui; no Qt here: what only the screen knows (natural sizes, the window's real place)
// comes from the view.
#include "internal/window_model.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/ui/help_window.h"

namespace ui {

namespace {

// Compares two labels ignoring case, one byte at a time, after checking that the lengths match. So
// "OK" and "ok" match, but "OK " and "ok" do not. The cast to unsigned char keeps std::tolower
// defined for bytes above 127.
bool sameLabel(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Builds the Alrt read-back. A std::set iterates in ascending order, so the keys {27, 9, 13} come
// out as "9,13,27". An empty set gives an empty string.
std::string joinedKeys(const std::set<int>& keys) {
  std::string list;
  for (int key : keys)
    list += (list.empty() ? "" : ",") + std::to_string(key);
  return list;
}

}  // namespace

// --- the declared structure -------------------------------------------------------------------

void WindowModel::reset(int thread) {
  // Puts the model back to its declared structure. Every written value, alert key, group link and
  // counter is cleared before populate() runs, so numbers handed out for unnumbered specs start
  // again.
  thread_ = thread;
  controls_.clear();
  // recent_ points into controls_, so it must be cleared together with the map or it would dangle.
  recent_ = nullptr;
  zOrder_.clear();
  members_.clear();
  menuNumbers_.clear();
  windowValues_.clear();
  statusTexts_.clear();
  windowAlerts_.clear();
  // With the counter at 0, the first unnumbered menu gets number 1.
  lastNumber_ = 0;
  lastStacked_ = 0;
  sizedByUser_ = false;
  current_ = EventRecord{};
  populate();
}

void WindowModel::populate() {
  // Menus are numbered first, then the toolbar's controls, then the window's.
  for (const MenuSpec& menu : spec_.menus)
    addMenu(menu, true);
  for (const ControlSpec& control : spec_.toolbar)
    addControl(control, true);
  for (const ControlSpec& control : spec_.controls)
    addControl(control, false);
  // Window-wide alert keys from the spec go into a set, so duplicates collapse into one.
  for (int key : spec_.alerts)
    windowAlerts_.insert(key);
}

// An explicit number wins; otherwise the entry takes one past the last number given. The counter
// then follows whichever number was used, so an explicit 50 makes the next unnumbered entry 51.
// Menu entries get no stacking place in zOrder_.
void WindowModel::addMenu(const MenuSpec& item, bool topLevel) {
  int number = item.number ? item.number : lastNumber_ + 1;
  lastNumber_ = number;
  // Keyed by the spec's address, so menuNumber() finds only this same MenuSpec object, not a copy
  // of it.
  menuNumbers_[&item] = number;
  // operator[] creates the entry, or reuses one already under this number.
  ControlModel& state = controls_[number];
  state.number = number;
  state.use = item.use;
  // A top-level entry is always a Menu. Below that, an entry with sub-items is a Menu and a leaf
  // is an Item.
  state.kind = !item.items.empty() || topLevel ? ControlKind::Menu : ControlKind::Item;
  if (item.disabled) state.values[Prop::Disable] = Value(1);
  if (!item.text.empty()) state.values[Prop::Text] = Value(item.text);
  if (!item.msg.empty()) state.values[Prop::Msg] = Value(item.msg);
  // Sub-items are numbered depth first, right after their parent. A menu numbered 1 with two
  // unnumbered items gives them 2 and 3.
  for (const MenuSpec& inner : item.items)
    addMenu(inner, false);
}

void WindowModel::addControl(const ControlSpec& spec, bool inToolbar) {
  int number = spec.number ? spec.number : lastNumber_ + 1;
  lastNumber_ = number;
  // A control already under this number is replaced. Its old stacking place is dropped first so
  // zOrder_ does not map two places to one number.
  if (ControlModel* earlier = state(number); earlier && earlier->stacked) zOrder_.erase(earlier->stacked);
  ControlModel& state = controls_[number];
  // Resetting the whole record discards the earlier control's values, rows and alerts.
  state = ControlModel{};
  state.number = number;
  state.use = spec.use;
  state.kind = spec.kind;
  state.inToolbar = inToolbar;
  // stacked is this control's key in zOrder_, which maps stacking places back to control numbers.
  state.stacked = nextStackingPlace(state.kind);
  zOrder_[state.stacked] = number;
  // Position is always written, even 0. Width and height are written only when non-zero, so an
  // unset size falls through to the view's natural size in controlProperty().
  state.values[Prop::Xpos] = Value(spec.x);
  state.values[Prop::Ypos] = Value(spec.y);
  if (spec.width != 0) state.values[Prop::Width] = Value(spec.width);
  if (spec.height != 0) state.values[Prop::Height] = Value(spec.height);
  if (!spec.text.empty()) state.values[Prop::Text] = Value(spec.text);
  for (int key : spec.alerts)
    state.alerts.insert(key);
  // A control cannot be its own parent. Group membership is kept in two places, the parent field
  // and the parent's set in members_, and both must be updated together.
  if (spec.parent && spec.parent != number) {
    state.parent = spec.parent;
    members_[spec.parent].insert(number);
  }
  // Extra declared properties go through setProperty() with index 0. They therefore get the same
  // side effects as a program write: justification exclusivity, drop-choice matching and view
  // notification.
  for (const auto& [prop, value] : spec.properties)
    setProperty(number, prop, value, 0);
}

void WindowModel::requestHelp(int control) const {
  // Uses the control's own Hlp key first. If it is empty, or for control 0 or a negative number,
  // it uses the window's Hlp, which falls back to spec_.help.
  std::string key = control > 0 ? property(control, Prop::Hlp, 0).text() : std::string();
  if (key.empty()) key = property(0, Prop::Hlp, 0).text();
  ui::requestHelp(key, spec_.caption);
}

int WindowModel::menuNumber(const MenuSpec& menu) const {
  auto found = menuNumbers_.find(&menu);
  // Returns 0 for any MenuSpec that addMenu() never saw.
  return found == menuNumbers_.end() ? 0 : found->second;
}

// --- controls -----------------------------------------------------------------------------------

void WindowModel::create(int number, ControlKind kind, int parent) {
  // Number 0 is reserved for the window itself in property calls.
  if (number <= 0) throw std::invalid_argument("control numbers start at 1");
  // Recreating destroys first, so the view is told and the old group link and stacking place are
  // undone.
  if (controls_.count(number)) destroy(number);
  ControlModel& state = controls_[number];
  state.number = number;
  state.kind = kind;
  state.parent = parent;
  // Menus and items keep stacked at 0. destroy() relies on that 0 to skip zOrder_.
  if (kind != ControlKind::Menu && kind != ControlKind::Item) {
    state.stacked = nextStackingPlace(kind);
    zOrder_[state.stacked] = number;
  }
  if (parent) members_[parent].insert(number);
  // The counter only grows: creating 5 after 9 leaves it at 9, so unnumbered specs never reuse a
  // number below it.
  lastNumber_ = std::max(lastNumber_, number);
  if (view_) view_->controlMade(state);
}

void WindowModel::destroy(int number) {
  auto found = controls_.find(number);
  if (found == controls_.end()) return;
  ControlModel& state = found->second;
  // The view is told while the record still exists, before any of it is torn down.
  if (view_) view_->controlDestroyed(state);
  if (state.stacked) zOrder_.erase(state.stacked);
  if (state.parent) {
    auto group = members_.find(state.parent);
    // The comma expression erases the member first, then tests whether the group is now empty. An
    // emptied group entry is removed from members_.
    if (group != members_.end() && (group->second.erase(number), group->second.empty()))
      members_.erase(group);
  }
  // A destroyed group's controls stay, in the window itself: a control made later under the same
  // number must not take them over.
  if (auto members = members_.find(number); members != members_.end()) {
    for (int member : members->second)
      if (ControlModel* inner = this->state(member)) inner->parent = 0;
    members_.erase(members);
  }
  // Erasing the map element would leave the one-entry lookup cache dangling.
  if (recent_ == &state) recent_ = nullptr;
  controls_.erase(found);
  // A drag is dropped only when both the current event's field and the drag's source are this
  // control.
  if (current_.field == number && activeDrag_ && activeDrag_->sourceControl == number) activeDrag_.reset();
}

ControlModel* WindowModel::state(int number) {
  // Delegates to the const lookup and casts the constness away, which is valid because this
  // overload runs on a non-const model.
  return const_cast<ControlModel*>(std::as_const(*this).state(number));
}

const ControlModel* WindowModel::state(int number) const {
  // One-entry cache: repeated lookups of the same number skip the map search. A std::map element's
  // address stays valid until that element is erased, which is why destroy() and reset() clear the
  // cache.
  if (recent_ && recent_->number == number) return recent_;
  auto found = controls_.find(number);
  if (found == controls_.end()) return nullptr;
  return recent_ = &found->second;
}

int WindowModel::control(std::string_view use) const {
  if (use.empty()) return 0;
  // Searches in ascending number order, so when two controls share a label the lower number wins.
  // No match gives 0.
  for (const auto& [number, state] : controls_)
    if (sameLabel(state.use, use)) return number;
  return 0;
}

const std::set<int>& WindowModel::members(int group) const {
  // The static empty set keeps the returned reference valid for a group that has no members.
  static const std::set<int> none;
  auto found = members_.find(group);
  return found == members_.end() ? none : found->second;
}

void WindowModel::alert(int control, int keyCode) {
  // Control 0 means the window. An unknown control number is ignored.
  if (control == 0) {
    windowAlerts_.insert(keyCode);
  } else if (ControlModel* found = state(control)) {
    found->alerts.insert(keyCode);
  }
}

bool WindowModel::isAlerted(int control, int keyCode) const {
  // A window-wide key counts for every control, including an unknown number.
  if (windowAlerts_.count(keyCode)) return true;
  const ControlModel* found = state(control);
  return found && found->alerts.count(keyCode);
}

bool WindowModel::isHidden(const ControlModel& state) const {
  bool hidden = controlProperty(state, Prop::Hide).number();
  // Walks up the parents until one is hidden or a parent number has no record.
  for (int parent = state.parent; !hidden && parent;) {
    const ControlModel* group = this->state(parent);
    if (!group) break;
    hidden = controlProperty(*group, Prop::Hide).number();
    // A tab's controls show only while it is its sheet's chosen tab.
    if (group->kind == ControlKind::Tab && !hidden) {
      const ControlModel* sheet = this->state(group->parent);
      // placeInParent() counts tabs from 1. A sheet with nothing written reads Selected 1, so its
      // first tab shows. The second tab's controls stay hidden until the sheet's Selected becomes
      // 2. A tab whose sheet is not found is not hidden by this rule.
      hidden = sheet && controlProperty(*sheet, Prop::Selected).number() != placeInParent(group->number);
    }
    parent = group->parent;
  }
  return hidden;
}

bool WindowModel::isDisabled(const ControlModel& state) const {
  if (controlProperty(state, Prop::Disable).number()) return true;
  // Disable is inherited from any ancestor. Unlike hiding, there is no tab-selection rule here.
  for (const ControlModel* group = this->state(state.parent); group; group = this->state(group->parent))
    if (controlProperty(*group, Prop::Disable).number()) return true;
  return false;
}

int WindowModel::placeInParent(int control) const {
  const ControlModel* found = state(control);
  // Only tabs and radios have places, and only inside a group; anything else gets 0.
  if (!found || !found->parent || (found->kind != ControlKind::Tab && found->kind != ControlKind::Radio))
    return 0;
  int place = 0;
  // Members iterate in ascending number order, and only siblings of the same kind are counted.
  // With radios 4 and 7 and a button 5 in one group, radio 7 is place 2.
  for (int member : members(found->parent)) {
    const ControlModel* sibling = state(member);
    if (sibling && sibling->kind == found->kind) ++place;
    if (member == control) return place;
  }
  return 0;
}

// The inverse of placeInParent(). It returns 0 when no member holds that place. It calls
// placeInParent() for each member, so the cost grows with the square of the group size.
int WindowModel::memberAt(int parent, int place) const {
  for (int member : members(parent))
    if (placeInParent(member) == place) return member;
  return 0;
}

// --- properties -----------------------------------------------------------------------------

Value WindowModel::property(int control, Prop prop, int index) const {
  if (control == 0) {
    if (prop == Prop::AcceptAll) return Value(acceptAll_ ? 1 : 0);
    if (prop == Prop::StatusText) {
      // Status zones are numbered from 1; an index of 0 or below means zone 1.
      auto found = statusTexts_.find(index > 0 ? index : 1);
      return found == statusTexts_.end() ? Value() : found->second;
    }
    auto written = windowValues_.find(prop);
    if (written != windowValues_.end()) return written->second;
    // Asks the view for the live value and uses the fallback when there is no view or it has no
    // value.
    auto shown = [&](Prop live, long otherwise) {
      std::optional<long> value = view_ ? view_->shownValue(live) : std::nullopt;
      return Value(value ? *value : otherwise);
    };
    switch (prop) {
      case Prop::Text:
        return Value(spec_.caption);
      case Prop::Xpos:
        return shown(Prop::Xpos, spec_.x);
      case Prop::Ypos:
        return shown(Prop::Ypos, spec_.y);
      case Prop::Width:
        // Until forgetWritten() marks the window as user-sized, width and height read as declared,
        // not as shown.
        return sizedByUser_ ? shown(Prop::Width, spec_.width) : Value(spec_.width);
      case Prop::Height:
        return sizedByUser_ ? shown(Prop::Height, spec_.height) : Value(spec_.height);
      case Prop::Thous:
        return Value(unit() == Unit::Thous ? 1 : 0);
      case Prop::MM:
        return Value(unit() == Unit::MM ? 1 : 0);
      case Prop::FontName:
        return Value(spec_.fontName);
      case Prop::FontSize:
        return Value(spec_.fontSize);
      case Prop::FontStyle:
        return Value(spec_.fontStyle);
      case Prop::FontColor:
      case Prop::Color:
        // -1 means no color is set; textColor() relies on it to fall back to the window's color.
        return Value(-1);
      case Prop::Icon:
        return Value(spec_.icon);
      case Prop::Hlp:
        return Value(spec_.help);
      case Prop::DropID:
        return Value(spec_.dropId);
      case Prop::Maximize:
        return shown(Prop::Maximize, 0);
      case Prop::Active:
        return shown(Prop::Active, 0);
      case Prop::Alrt:
        return Value(joinedKeys(windowAlerts_));
      default:
        return Value();
    }
  }
  const ControlModel* found = state(control);
  // An indexed read looks only at indexed values. When nothing was written it gives an empty
  // Value, with no default.
  if (found && index > 0) {
    auto written = found->indexed.find({prop, index});
    return written == found->indexed.end() ? Value() : written->second;
  }
  return found ? controlProperty(*found, prop) : Value();
}

Value WindowModel::controlProperty(const ControlModel& state, Prop prop) const {
  if (prop == Prop::Type) return Value(int(state.kind));
  // Items come from the view; without a view the count is 0.
  if (prop == Prop::Items) return Value(view_ ? view_->itemCount(state) : 0L);
  if (prop == Prop::Use) return Value(state.use);
  if (prop == Prop::Alrt) return Value(joinedKeys(state.alerts));
  auto written = state.values.find(prop);
  bool isSize = prop == Prop::Width || prop == Prop::Height;
  // A written width or height of 0 counts as unwritten, so the natural size is used instead. A
  // Line keeps its 0, because its size is the offset to its other end.
  if (written != state.values.end() &&
      !(isSize && written->second.number() == 0 && state.kind != ControlKind::Line))
    return written->second;
  switch (prop) {
    case Prop::Width:
    case Prop::Height: {
      if (!view_) return Value(0);
      auto [width, height] = view_->naturalSize(state);
      return Value(prop == Prop::Width ? width : height);
    }
    case Prop::Xpos:
    case Prop::Ypos:
      return Value(0);
    case Prop::Selected:  // a sheet shows its first tab until another is chosen
      return Value(state.kind == ControlKind::Sheet ? 1 : 0);
    // Unset font properties read the window's font as it is now, so a later window font write
    // reaches these controls.
    case Prop::FontName:
      return property(0, Prop::FontName, 0);
    case Prop::FontSize:
      return property(0, Prop::FontSize, 0);
    case Prop::FontStyle:
      return property(0, Prop::FontStyle, 0);
    case Prop::FontColor:
    case Prop::Color:
    case Prop::Fill:
      return Value(-1);
    default:
      return Value();
  }
}

void WindowModel::setProperty(int control, Prop prop, const Value& value, int index) {
  if (control == 0) {
    if (prop == Prop::AcceptAll) {
      // AcceptAll is not kept in windowValues_; it goes through setAcceptAll().
      setAcceptAll(value.number() != 0);
      return;
    }
    if (prop == Prop::Alrt) {
      // Writing Alrt adds one key. Writing 0 adds nothing, and keys are never removed this way.
      if (value.number()) windowAlerts_.insert(int(value.number()));
      return;
    }
    if (prop == Prop::StatusText) {
      statusTexts_[index > 0 ? index : 1] = value;
    } else {
      windowValues_[prop] = value;
      // Setting one unit to non-zero writes 0 to the other, so unit() sees an explicit choice. MM
      // 1 written after Thous 1 gives Unit::MM.
      if (prop == Prop::Thous && value.number()) windowValues_[Prop::MM] = Value(0);
      if (prop == Prop::MM && value.number()) windowValues_[Prop::Thous] = Value(0);
    }
    if (view_) view_->windowChanged(prop, index);
    return;
  }
  ControlModel* found = state(control);
  // Type and Use cannot be written, and writes to an unknown control are ignored.
  if (!found || prop == Prop::Type || prop == Prop::Use) return;
  if (prop == Prop::Alrt) {
    if (value.number()) found->alerts.insert(int(value.number()));
    return;
  }
  if (index > 0) {
    // Indexed values are kept apart from plain ones and trigger no drop-choice matching.
    found->indexed[{prop, index}] = value;
    if (view_) view_->controlChanged(*found, prop);
    return;
  }
  found->values[prop] = value;
  if (found->kind == ControlKind::Drop) matchDropChoice(*found, prop);
  if ((prop == Prop::Left || prop == Prop::Center || prop == Prop::Right) && value.number()) {
    // One justification at a time.
    for (Prop other : {Prop::Left, Prop::Center, Prop::Right})
      if (other != prop) found->values[other] = Value(0);
  }
  if (view_) view_->controlChanged(*found, prop);
}

void WindowModel::takeInput(int control, Prop prop, Value value) {
  // Stores a value taken from the screen without telling the view or matching a drop's choice.
  if (ControlModel* found = state(control)) found->values[prop] = std::move(value);
}

void WindowModel::setRows(int control, std::vector<ListRow> rows) {
  ControlModel* found = state(control);
  if (!found) return;
  found->rows = std::move(rows);
  // New rows for a Drop are matched as if From had been written.
  if (found->kind == ControlKind::Drop) matchDropChoice(*found, Prop::From);
  if (view_) view_->controlChanged(*found, Prop::From);
}

std::vector<std::string> WindowModel::dropItems(const ControlModel& state) const {
  std::vector<std::string> items;
  const std::string from = controlProperty(state, Prop::From).text();
  if (!from.empty()) {
    // Splits From on '|' and keeps empty pieces. "a||b" gives three items with an empty middle
    // one, and a trailing bar gives an empty last item.
    for (std::size_t start = 0;;) {
      std::size_t bar = from.find('|', start);
      items.push_back(from.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return items;
  }
  for (const ListRow& row : state.rows)
    items.push_back(row.empty() ? std::string() : row.front().text);
  return items;
}

void WindowModel::matchDropChoice(ControlModel& state, Prop written) {
  if (written != Prop::Text && written != Prop::Selected && written != Prop::From) return;
  const std::vector<std::string> items = dropItems(state);
  auto clipped = [](std::string text) {
    // Removes only trailing spaces. For an all-space text, find_last_not_of gives npos, and npos +
    // 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  const long chosen = controlProperty(state, Prop::Selected).number();
  const std::string value = clipped(controlProperty(state, Prop::Text).text());
  auto matching = [&] {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (clipped(items[i]) == value) return long(i + 1);
    return 0L;
  };
  // Writing Selected, or giving new items while Text is empty, lets the choice set the text:
  // Selected 2 over "a|b|c" sets Text to "b". A choice out of range resets Selected to 0 and
  // leaves Text alone. Any other write lets the text pick the choice: Text "b  " selects 2, and no
  // match selects 0.
  if (written == Prop::Selected || (written == Prop::From && value.empty())) {
    if (chosen >= 1 && std::size_t(chosen) <= items.size())
      state.values[Prop::Text] = Value(items[std::size_t(chosen - 1)]);
    else
      state.values[Prop::Selected] = Value(0);
  } else {
    state.values[Prop::Selected] = Value(matching());
  }
}

const std::vector<ListRow>& WindowModel::rows(int control) const {
  // The static empty vector keeps the returned reference valid for an unknown control.
  static const std::vector<ListRow> none;
  const ControlModel* found = state(control);
  return found ? found->rows : none;
}

void WindowModel::forgetWritten(Prop first, Prop second) {
  // Drops the window's written values so reads fall back to shown or declared ones. Passing Width
  // or Height first marks the window as user-sized, so its shown size is read from then on.
  windowValues_.erase(first);
  windowValues_.erase(second);
  if (first == Prop::Width || first == Prop::Height) sizedByUser_ = true;
}

Unit WindowModel::unit() const {
  auto thous = windowValues_.find(Prop::Thous);
  // Thous wins when both are non-zero. Either one present but 0 means dialog units; neither
  // present means the spec's unit.
  if (thous != windowValues_.end() && thous->second.number()) return Unit::Thous;
  auto mm = windowValues_.find(Prop::MM);
  if (mm != windowValues_.end() && mm->second.number()) return Unit::MM;
  bool overridden = thous != windowValues_.end() || mm != windowValues_.end();
  return overridden ? Unit::Dialog : spec_.unit;
}

FontSpec WindowModel::controlFontSpec(int number) const {
  // A blank name or a size of 0, written or not, is the window's font as it is now; in the
  // toolbar, the window's declared font, which its tools are laid out for whatever font the
  // program gives the window later.
  const ControlModel* control = state(number);
  if (control && control->inToolbar) {
    auto written = [&](Prop prop) {
      auto found = control->values.find(prop);
      return found == control->values.end() ? Value() : found->second;
    };
    std::string name = written(Prop::FontName).text();
    // A name of only spaces counts as blank.
    if (name.find_first_not_of(' ') == std::string::npos) name = spec_.fontName;
    const long size = written(Prop::FontSize).number();
    const long style = written(Prop::FontStyle).number();
    // In the toolbar only the control's own written values count; a size or style of 0 or below
    // falls back to the declared window font.
    return {name, int(size > 0 ? size : spec_.fontSize), int(style > 0 ? style : spec_.fontStyle)};
  }
  std::string name = property(number, Prop::FontName, 0).text();
  if (name.find_first_not_of(' ') == std::string::npos) name = property(0, Prop::FontName, 0).text();
  long size = property(number, Prop::FontSize, 0).number();
  // A written size of 0 is returned as is, since only width and height treat 0 as unwritten, so it
  // reaches this window fallback.
  if (size <= 0) size = property(0, Prop::FontSize, 0).number();
  long style = property(number, Prop::FontStyle, 0).number();
  return {name, int(size > 0 ? size : spec_.fontSize), int(style)};
}

long WindowModel::textColor(int number) const {
  long color = property(number, Prop::FontColor, 0).number();
  // -1 from the control defers to the window's color, which itself reads -1 unless the program
  // wrote one.
  return color != -1 ? color : property(0, Prop::FontColor, 0).number();
}

}  // namespace ui
