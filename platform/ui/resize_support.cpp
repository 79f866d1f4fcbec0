// The window-resize support: least size, lists that take the room a larger window gains, and
// controls that keep their size and move with the edge they belong to. Layer: platform/ui; it
// works through the window's properties only.
//
// The rules, the same across and down:
// - Lists, texts and sheets stretch. Those that hold no other within them (a sheet's list, not the
//   sheet around it) are the zones of the axis; the room gained is shared among the zones by their length,
//   and a position is carried along: before all zones it stays, after them it moves by all the room gained,
//   inside a zone by the zone's share up to it. A stretching control's edges are such positions, so a sheet
//   stretches with its list.
// - Every other control keeps its size. Controls in a row (overlapping down, the gap between them
//   less than the narrower one's width) move as one run across, and controls in a column as one
//   run down. A run that meets no zone moves as the position before it; one beside a zone moves
//   with the zone's nearer end, judged by its middle: a browse's New, Change and Delete stay at
//   the top beside its list while Close and Help keep their distance from the bottom edge, and
//   the whole column moves with the right edge.
// - A control in a group or option moves with it; one in a sheet that holds no list keeps its
//   place from the sheet's corner.
// - An axis with nothing that stretches along it has the whole window as its zone.
#include "platform/ui/resize_support.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "internal/window_model.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

using Span = std::pair<long, long>;  // from, to along one axis

bool stretches(ControlKind kind) {
  return kind == ControlKind::List || kind == ControlKind::Text || kind == ControlKind::Sheet;
}

// Where a position along an axis lies once the window gained extra on it, the room shared among
// the zones by their length.
class Carried {
 public:
  Carried(std::vector<Span> zones, long extra) : zones_(std::move(zones)), extra_(extra) {
    for (auto [from, to] : zones_)
      length_ += to - from;
  }
  long operator()(long position) const {
    long inside = 0;
    for (auto [from, to] : zones_)
      inside += std::clamp(position - from, 0L, to - from);
    return position + (length_ > 0 ? std::lround(double(extra_) * double(inside) / double(length_)) : 0);
  }

 private:
  std::vector<Span> zones_;
  long extra_;
  long length_ = 0;
};

}  // namespace

ResizeSupport::ResizeSupport(Window& window)
    : window_(window),
      width_(window.property(0, Prop::Width).number()),
      height_(window.property(0, Prop::Height).number()) {
  window.setProperty(0, Prop::MinWidth, width_);
  window.setProperty(0, Prop::MinHeight, height_);
  const auto& controls = window.model()->controls();
  for (const auto& [id, control] : controls) {
    // Menus have no place; the toolbar keeps its own; a tab is its sheet's.
    if (control.kind == ControlKind::Menu || control.kind == ControlKind::Item ||
        control.kind == ControlKind::Tab || control.inToolbar)
      continue;
    const auto number = id;  // a lambda may not capture a structured binding (Clang)
    auto read = [&](Prop prop) { return window.property(number, prop).number(); };
    int holder = control.parent;
    if (auto tab = controls.find(holder); tab != controls.end() && tab->second.kind == ControlKind::Tab)
      holder = tab->second.parent;
    places_[number] = {
        {read(Prop::Xpos), read(Prop::Ypos)}, {read(Prop::Width), read(Prop::Height)}, control.kind, holder};
  }
  // The zones: the stretching controls with no other stretching control within their rectangle.
  auto within = [](const Place& inner, const Place& outer) {
    for (int along : {0, 1})
      if (inner.at[along] < outer.at[along] ||
          inner.at[along] + inner.size[along] > outer.at[along] + outer.size[along])
        return false;
    return true;
  };
  for (auto& [number, place] : places_) {
    if (!stretches(place.kind)) continue;
    const auto outer = number;  // a lambda may not capture a structured binding (Clang)
    const Place& outerPlace = place;
    place.zone = std::none_of(places_.begin(), places_.end(), [&](const auto& inner) {
      return inner.first != outer && stretches(inner.second.kind) && within(inner.second, outerPlace);
    });
  }
}

std::map<int, long> ResizeSupport::shiftsAlong(int axis, long extra, std::map<int, Span>& stretched) const {
  const int across = 1 - axis;
  auto spanOf = [&](const Place& p, int along) { return Span{p.at[along], p.at[along] + p.size[along]}; };

  std::vector<Span> zones;
  for (const auto& [number, place] : places_)
    if (place.zone && place.size[axis] > 0) zones.push_back(spanOf(place, axis));
  if (zones.empty()) zones.push_back({0, axis == 0 ? width_ : height_});
  std::sort(zones.begin(), zones.end());
  std::vector<Span> merged;
  for (Span zone : zones) {
    if (!merged.empty() && zone.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, zone.second);
    else
      merged.push_back(zone);
  }
  const Carried carried(merged, extra);
  auto carriedBy = [&](long position) { return carried(position) - position; };

  std::map<int, long> shifts;
  std::vector<int> inRuns;  // the controls that move in runs
  for (const auto& [number, place] : places_) {
    const Span span = spanOf(place, axis);
    if (stretches(place.kind)) {
      stretched[number] = {carried(span.first), carried(span.second) - carried(span.first)};
      shifts[number] = carriedBy(span.first);
    } else if (place.holder == 0 || !places_.count(place.holder) ||
               (stretches(places_.at(place.holder).kind) && !places_.at(place.holder).zone)) {
      inRuns.push_back(number);
    }
  }

  // Runs: controls joined when they overlap across the axis and lie close along it.
  std::vector<std::size_t> runOf(inRuns.size());
  std::iota(runOf.begin(), runOf.end(), 0);
  std::function<std::size_t(std::size_t)> root = [&](std::size_t i) {
    return runOf[i] == i ? i : runOf[i] = root(runOf[i]);
  };
  for (std::size_t i = 0; i < inRuns.size(); ++i)
    for (std::size_t j = i + 1; j < inRuns.size(); ++j) {
      const Place& a = places_.at(inRuns[i]);
      const Place& b = places_.at(inRuns[j]);
      const Span acrossA = spanOf(a, across), acrossB = spanOf(b, across);
      const Span alongA = spanOf(a, axis), alongB = spanOf(b, axis);
      const bool sideBySide =
          std::max(acrossA.first, acrossB.first) < std::min(acrossA.second, acrossB.second);
      const long gap = std::max(alongA.first, alongB.first) - std::min(alongA.second, alongB.second);
      if (sideBySide && gap < std::min(a.size[axis], b.size[axis])) runOf[root(i)] = root(j);
    }
  std::map<std::size_t, Span> runSpans;
  for (std::size_t i = 0; i < inRuns.size(); ++i) {
    const Span span = spanOf(places_.at(inRuns[i]), axis);
    auto [found, fresh] = runSpans.try_emplace(root(i), span);
    if (!fresh)
      found->second = {std::min(found->second.first, span.first),
                       std::max(found->second.second, span.second)};
  }
  for (std::size_t i = 0; i < inRuns.size(); ++i) {
    const auto [from, to] = runSpans.at(root(i));
    long zoneFrom = 0, zoneTo = 0;
    bool beside = false;
    for (auto [zFrom, zTo] : merged) {
      if (zFrom >= to || zTo <= from) continue;
      zoneFrom = beside ? std::min(zoneFrom, zFrom) : zFrom;
      zoneTo = beside ? std::max(zoneTo, zTo) : zTo;
      beside = true;
    }
    long shift = carriedBy(from);
    if (beside) shift = from + to > zoneFrom + zoneTo ? carriedBy(zoneTo) : carriedBy(zoneFrom);
    shifts[inRuns[i]] = shift;
  }

  // The rest move with what holds them: a group or option, or a sheet that holds no list.
  std::function<long(int)> shiftOf = [&](int number) -> long {
    if (auto found = shifts.find(number); found != shifts.end()) return found->second;
    const Place& holder = places_.at(places_.at(number).holder);
    const long shift = holder.zone ? carriedBy(holder.at[axis]) : shiftOf(places_.at(number).holder);
    shifts[number] = shift;
    return shift;
  };
  for (const auto& [number, place] : places_)
    shiftOf(number);
  return shifts;
}

void ResizeSupport::resized() {
  if (width_ <= 0 || height_ <= 0) return;
  const long extra[2] = {window_.property(0, Prop::Width).number() - width_,
                         window_.property(0, Prop::Height).number() - height_};
  std::map<int, Span> stretched[2];
  const std::map<int, long> shifts[2] = {shiftsAlong(0, extra[0], stretched[0]),
                                         shiftsAlong(1, extra[1], stretched[1])};
  for (const auto& [number, place] : places_) {
    if (!window_.hasControl(number)) continue;
    long at[2], size[2];
    for (int axis : {0, 1}) {
      if (auto found = stretched[axis].find(number); found != stretched[axis].end()) {
        std::tie(at[axis], size[axis]) = found->second;
      } else {
        at[axis] = place.at[axis] + shifts[axis].at(number);
        size[axis] = place.size[axis];
      }
    }
    window_.setProperty(number, Prop::Xpos, at[0]);
    window_.setProperty(number, Prop::Ypos, at[1]);
    window_.setProperty(number, Prop::Width, size[0]);
    window_.setProperty(number, Prop::Height, size[1]);
  }
}

}  // namespace ui
