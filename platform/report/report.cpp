// The REPORT structure: bands and controls by number, attached variables, properties by name.
// Layer: platform/report; no layout or painting here.
#include "platform/report/report.h"

#include <algorithm>
#include <cmath>

#include "platform/report/paper_sizes.h"

namespace report {

namespace {

// Half an inch, in the thousandths that all stored lengths use.
constexpr double kDefaultMarginThous = 500;

// A stored length (thousandths of an inch) as a property reads it in unit u. Converting to
// millimetres and back is not exact in binary; rounding to a millionth of the unit takes that noise
// away, so a whole value written reads back whole.
double lengthIn(double thous, Unit u) {
  // For example, a Width of 10 written in millimetres is kept as about 393.7 thousandths.
  // Converting back can land a hair off 10, and rounding to six decimals returns exactly 10.
  return std::round(fromThous(thous, u) * 1e6) / 1e6;
}

}  // namespace

// Accepts exactly the eight values that ControlKind names. createControl casts an int to
// ControlKind only after this check, so any other runtime kind number is refused.
bool isReportControlKind(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 12:
    case 13:
    case 17:
      return true;
    default:
      return false;
  }
}

// Bands and controls share one numbering, so a number is taken if either uses it. Controls are
// found by hash lookup, bands by scanning the vector.
bool Report::numberTaken(int number) const {
  return controls_.count(number) > 0 ||
         std::any_of(bands_.begin(), bands_.end(), [&](const Band& b) { return b.number == number; });
}

// Returns one past the highest number in use, not the lowest gap. Bands 1 and 2 with control 7
// give 8, an empty report gives 1, and numbers freed below the highest are not reused.
int Report::nextFreeNumber() const {
  int n = 1;
  for (const Band& b : bands_)
    n = std::max(n, b.number + 1);
  for (const auto& [number, c] : controls_)
    n = std::max(n, number + 1);
  return n;
}

int Report::addBand(BandKind kind, int number) {
  // Only detail bands may repeat; a second form, header or footer is refused before any number is
  // taken.
  if (kind != BandKind::Detail && bandOfKind(kind)) return 0;
  if (number == 0) number = nextFreeNumber();
  // Zero is kept as the failure result, so a band can never be numbered 0; negative numbers are
  // refused as well.
  if (number < 0 || numberTaken(number)) return 0;
  Band b;
  b.number = number;
  b.kind = kind;
  bands_.push_back(b);
  return number;
}

Control* Report::createControl(int number, int kind, int bandNumber) {
  Band* b = band(bandNumber);
  if (!b || !isReportControlKind(kind)) return nullptr;
  if (number == 0) number = nextFreeNumber();
  if (number < 0 || numberTaken(number)) return nullptr;
  // Controls live behind unique_ptr in the map, so the pointer returned here stays valid across
  // later insertions until destroyControl removes that control.
  auto c = std::make_unique<Control>();
  c->number = number;
  c->kind = static_cast<ControlKind>(kind);
  c->band = bandNumber;
  Control* result = c.get();
  controls_.emplace(number, std::move(c));
  // The band's list records creation order, which the map does not keep.
  b->controls.push_back(number);
  return result;
}

bool Report::destroyControl(int number) {
  Control* c = control(number);
  if (!c) return false;
  // The band's list is cleaned while c is still alive, because erasing the map entry below
  // destroys the Control that c points to.
  if (Band* b = band(c->band)) std::erase(b->controls, number);
  controls_.erase(number);
  return true;
}

Band* Report::band(int number) {
  for (Band& b : bands_)
    if (b.number == number) return &b;
  return nullptr;
}

const Band* Report::band(int number) const {
  // Reuses the non-const lookup; the const_cast only removes const so the same search serves both
  // overloads, and nothing is changed through it.
  return const_cast<Report*>(this)->band(number);
}

const Band* Report::bandOfKind(BandKind kind) const {
  for (const Band& b : bands_)
    if (b.kind == kind) return &b;
  return nullptr;
}

Control* Report::control(int number) {
  auto it = controls_.find(number);
  return it == controls_.end() ? nullptr : it->second.get();
}

const Control* Report::control(int number) const {
  return const_cast<Report*>(this)->control(number);
}

Binding* Report::bindingOf(int number) {
  Control* c = control(number);
  return c ? &c->binding : nullptr;
}

bool Report::attachText(int number, const char* address, std::size_t length) {
  Binding* b = bindingOf(number);
  // A null address is accepted only with length 0, which attaches empty text.
  if (!b || (!address && length > 0)) return false;
  *b = Binding{};
  b->type = Binding::Type::Text;
  b->address = address;
  b->length = length;
  return true;
}

bool Report::attachLong(int number, const std::int32_t* address) {
  Binding* b = bindingOf(number);
  if (!b || !address) return false;
  *b = Binding{};
  b->type = Binding::Type::Long;
  b->address = address;
  return true;
}

bool Report::attachReal(int number, const double* address) {
  Binding* b = bindingOf(number);
  if (!b || !address) return false;
  *b = Binding{};
  b->type = Binding::Type::Real;
  b->address = address;
  return true;
}

bool Report::attachCallback(int number, TextCallback callback, void* context) {
  Binding* b = bindingOf(number);
  if (!b || !callback) return false;
  *b = Binding{};
  b->type = Binding::Type::Callback;
  b->textCallback = callback;
  b->context = context;
  return true;
}

bool Report::attach(int number, std::function<FieldValue()> function) {
  Binding* b = bindingOf(number);
  if (!b || !function) return false;
  *b = Binding{};
  b->type = Binding::Type::Function;
  b->function = std::move(function);
  return true;
}

bool Report::setProperty(int target, Property p, double value) {
  // Every switch-like property counts any nonzero value as on, and integer properties truncate
  // toward zero, so 2.9 becomes 2. The length is always converted from the current unit, even for
  // properties that ignore it.
  const bool on = value != 0;
  const int n = static_cast<int>(value);
  const double length = toThous(value, unit);  // a position or size, as it is kept
  if (target == 0) {
    switch (p) {
      case Property::Thous:
        // Writing 0 to Thous or MM changes nothing yet still succeeds; the unit changes only when
        // one of the two is set on.
        if (on) unit = Unit::Thous;
        return true;
      case Property::MM:
        if (on) unit = Unit::MM;
        return true;
      case Property::Landscape:
        landscape = on;
        return true;
      case Property::Paper:
        paper = n;
        return true;
      case Property::Xpos:
        area.x = length;
        return true;
      case Property::Ypos:
        area.y = length;
        return true;
      case Property::Width:
        area.width = length;
        return true;
      case Property::Height:
        area.height = length;
        return true;
      case Property::FontSize:
        font.size = n;
        return true;
      case Property::FontStyle:
        font.style = n;
        return true;
      case Property::FontColor:
        font.color = n;
        return true;
      default:
        return false;
    }
  }
  // Target 0 is the report. Otherwise bands are tried before controls, and with one shared
  // numbering a number can match only one of them.
  if (Band* b = band(target)) {
    switch (p) {
      case Property::Xpos:
        b->at.x = length;
        return true;
      case Property::Ypos:
        b->at.y = length;
        return true;
      case Property::Width:
        b->at.width = length;
        return true;
      case Property::Height:
        b->at.height = length;
        return true;
      case Property::Absolute:
        b->absolute = on;
        return true;
      case Property::PageBefore:
        b->pageBefore = on;
        return true;
      case Property::PageAfter:
        b->pageAfter = on;
        return true;
      case Property::WithPrior:
        // Negative counts are clamped to 0, meaning no keeping with neighbouring bands.
        b->withPrior = std::max(0, n);
        return true;
      case Property::WithNext:
        b->withNext = std::max(0, n);
        return true;
      default:
        return false;
    }
  }
  Control* c = control(target);
  if (!c) return false;
  switch (p) {
    case Property::Color:
      c->color = n;
      return true;
    case Property::Fill:
      c->fill = n;
      return true;
    case Property::Round:
      c->round = on;
      return true;
    case Property::Boxed:
      c->boxed = on;
      return true;
    case Property::PageNo:
      c->pageNo = on;
      return true;
    case Property::Resize:
      c->resize = on;
      return true;
    case Property::Left:
      // Setting a justification to 0 leaves the current one in place; only turning another one on
      // replaces it.
      if (on) c->justify = Justify::Left;
      return true;
    case Property::Center:
      if (on) c->justify = Justify::Center;
      return true;
    case Property::Right:
      if (on) c->justify = Justify::Right;
      return true;
    case Property::Trn:
      c->transparent = on;
      return true;
    case Property::FontSize:
      c->font.size = n;
      return true;
    case Property::FontStyle:
      c->font.style = n;
      return true;
    case Property::FontColor:
      c->font.color = n;
      return true;
    case Property::Xpos:
      c->at.x = length;
      return true;
    case Property::Ypos:
      c->at.y = length;
      return true;
    case Property::Width:
      c->at.width = length;
      return true;
    case Property::Height:
      c->at.height = length;
      return true;
    case Property::Hide:
      c->hidden = on;
      return true;
    default:
      return false;
  }
}

bool Report::setProperty(int target, Property p, const QString& value) {
  // FontName is valid on the report and on controls; a band target gets false.
  if (p == Property::FontName) {
    if (target == 0) {
      font.name = value;
      return true;
    }
    if (Control* c = control(target)) {
      c->font.name = value;
      return true;
    }
    return false;
  }
  // Text belongs only to controls, so a report or band target gets false.
  if (p == Property::Text) {
    Control* c = control(target);
    if (!c) return false;
    c->text = value;
    return true;
  }
  bool ok = false;
  // Every other property is parsed as a number after trimming, so " 12 " sets 12. Text that does
  // not parse returns false and changes nothing.
  const double v = value.trimmed().toDouble(&ok);
  return ok && setProperty(target, p, v);
}

std::optional<double> Report::property(int target, Property p) const {
  if (target == 0) {
    switch (p) {
      case Property::Thous:
        // Switches read back as 1 or 0 whatever nonzero value set them.
        return unit == Unit::Thous ? 1 : 0;
      case Property::MM:
        return unit == Unit::MM ? 1 : 0;
      case Property::Landscape:
        return landscape ? 1 : 0;
      case Property::Paper:
        return paper;
      case Property::Xpos:
        return lengthIn(area.x, unit);
      case Property::Ypos:
        return lengthIn(area.y, unit);
      case Property::Width:
        return lengthIn(area.width, unit);
      case Property::Height:
        return lengthIn(area.height, unit);
      case Property::FontSize:
        return font.size;
      case Property::FontStyle:
        return font.style;
      case Property::FontColor:
        return font.color;
      default:
        return std::nullopt;
    }
  }
  if (const Band* b = band(target)) {
    switch (p) {
      case Property::Xpos:
        return lengthIn(b->at.x, unit);
      case Property::Ypos:
        return lengthIn(b->at.y, unit);
      case Property::Width:
        return lengthIn(b->at.width, unit);
      case Property::Height:
        return lengthIn(b->at.height, unit);
      case Property::Absolute:
        return b->absolute ? 1 : 0;
      case Property::PageBefore:
        return b->pageBefore ? 1 : 0;
      case Property::PageAfter:
        return b->pageAfter ? 1 : 0;
      case Property::WithPrior:
        return b->withPrior;
      case Property::WithNext:
        return b->withNext;
      default:
        return std::nullopt;
    }
  }
  const Control* c = control(target);
  if (!c) return std::nullopt;
  switch (p) {
    case Property::Color:
      return c->color;
    case Property::Fill:
      return c->fill;
    case Property::Round:
      return c->round ? 1 : 0;
    case Property::Boxed:
      return c->boxed ? 1 : 0;
    case Property::PageNo:
      return c->pageNo ? 1 : 0;
    case Property::Resize:
      return c->resize ? 1 : 0;
    case Property::Left:
      // While justification is still Default, Left, Center and Right all read 0.
      return c->justify == Justify::Left ? 1 : 0;
    case Property::Center:
      return c->justify == Justify::Center ? 1 : 0;
    case Property::Right:
      return c->justify == Justify::Right ? 1 : 0;
    case Property::Trn:
      return c->transparent ? 1 : 0;
    case Property::FontSize:
      return c->font.size;
    case Property::FontStyle:
      return c->font.style;
    case Property::FontColor:
      return c->font.color;
    case Property::Xpos:
      return lengthIn(c->at.x, unit);
    case Property::Ypos:
      return lengthIn(c->at.y, unit);
    case Property::Width:
      return lengthIn(c->at.width, unit);
    case Property::Height:
      return lengthIn(c->at.height, unit);
    case Property::Hide:
      return c->hidden ? 1 : 0;
    default:
      return std::nullopt;
  }
}

// The paper's two sides in thousandths of an inch, in the order the paper gives them.
std::pair<double, double> Report::paperSides() const {
  // A custom paper is used only when both sides are positive; otherwise the paper number decides.
  if (paperWidth > 0 && paperHeight > 0) return {paperWidth, paperHeight};
  // An unknown paper number falls back to number 9, A4. A4 gives about 8267.7 by 11692.9
  // thousandths. The dereference relies on 9 being in the table.
  const PaperSize p = paperSize(paper).value_or(*paperSize(9));
  return {toThous(p.width, p.unit), toThous(p.height, p.unit)};
}

double Report::pageWidth() const {
  const auto [a, b] = paperSides();
  // Taking the min and max makes the result independent of the order in which the table gives the
  // sides. Ledger's 17000 by 11000 is 11000 wide in portrait and 17000 wide in landscape.
  return landscape ? std::max(a, b) : std::min(a, b);
}

double Report::pageHeight() const {
  const auto [a, b] = paperSides();
  return landscape ? std::min(a, b) : std::max(a, b);
}

Area Report::detailArea() const {
  const double margin = kDefaultMarginThous;
  Area a;
  a.x = area.x >= 0 ? area.x : margin;
  a.y = area.y >= 0 ? area.y : margin;
  // Each side defaults on its own. The default width runs from the chosen left edge to a half-inch
  // right margin. On default A4 that is 8267.7 − 500 − 500 = 7267.7, or 5767.7 when x is set to
  // 2000; it never goes below 0.
  a.width = area.width >= 0 ? area.width : std::max(0.0, pageWidth() - a.x - margin);
  a.height = area.height >= 0 ? area.height : std::max(0.0, pageHeight() - a.y - margin);
  return a;
}

FontSpec Report::effectiveFont() const {
  FontSpec f = font;
  // A name made only of spaces counts as unset.
  if (f.name.trimmed().isEmpty()) f.name = QStringLiteral("Arial");
  if (f.size <= 0) f.size = 10;
  if (f.style <= 0) f.style = 400;
  // Any negative colour becomes 0, the value for black in the 0BBGGRRh form.
  if (f.color < 0) f.color = 0;
  return f;
}

}  // namespace report
