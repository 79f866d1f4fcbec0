// A window's units, fonts and sizes in pixels: window units to pixels and back, the Qt font of a
// control, natural sizes measured on the screen, and a control's rectangle. Layer: platform/ui;
// the logical values stay in the model: they turn into pixels only here, for painting.
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPlainTextEdit>
#include <cmath>
#include <map>
#include <tuple>

#include "internal/list_control.h"
#include "internal/qt_values.h"
#include "internal/window_host.h"
#include "internal/window_widgets.h"

namespace ui {

QFont fontFrom(const std::string& name, int size, int style) {
  QFont font(toQt(name));
  if (size > 0) font.setPixelSize(int(std::lround(size * screenDpi / 72.0)));
  int weight = style & 0xFFF;
  if (weight > 0) font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
  if (style & 0x1000) font.setItalic(true);
  if (style & 0x2000) font.setUnderline(true);
  return font;
}

QFont fontFrom(const FontSpec& font) {
  return fontFrom(std::get<0>(font), std::get<1>(font), std::get<2>(font));
}

namespace {
// Dialog units: a quarter of the font's character width, an eighth of its height, each taken in
// whole pixels the way the old platform did (the mean width of the 52 letters, rounded; the
// ascent and descent each rounded up). "MS Sans Serif" 8 gives 6 by 13 pixels, as it did there.
QSizeF dialogBase(const WindowSpec& spec) {
  static std::map<FontSpec, QSizeF> known;
  auto key = std::make_tuple(spec.fontName, spec.fontSize, spec.fontStyle);
  auto found = known.find(key);
  if (found != known.end()) return found->second;
  QFontMetricsF metrics(fontFrom(spec.fontName, spec.fontSize, spec.fontStyle));
  double letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
  double width = std::round(letters);
  double height = std::ceil(metrics.ascent()) + std::ceil(metrics.descent());
  return known[key] = QSizeF(width / 4.0, height / 8.0);
}

// Pixels of units in a window of unit (across: horizontally); a dialog unit's pixels come from the
// window's font, measured only for windows in dialog units.
double pixelsOf(Unit unit, const WindowSpec& spec, double units, bool across) {
  switch (unit) {
    case Unit::Thous:
      return units * screenDpi / 1000.0;
    case Unit::MM:
      return units * screenDpi / 25.4;
    case Unit::Dialog:
      break;
  }
  const QSizeF base = dialogBase(spec);
  return units * (across ? base.width() : base.height());
}

}  // namespace

DialogUnit dialogUnitInThous(const std::string& fontName, int fontSize, int fontStyle) {
  WindowSpec spec;
  spec.fontName = fontName;
  spec.fontSize = fontSize;
  spec.fontStyle = fontStyle;
  const QSizeF base = dialogBase(spec);
  return {base.width() * 1000 / screenDpi, base.height() * 1000 / screenDpi};
}

double WindowHost::pixelsX(double units) const {
  return pixelsOf(model_.unit(), model_.spec(), units, true);
}

double WindowHost::pixelsY(double units) const {
  return pixelsOf(model_.unit(), model_.spec(), units, false);
}

double WindowHost::pixelsX(double units, Unit unit) const {
  return pixelsOf(unit, model_.spec(), units, true);
}

double WindowHost::pixelsY(double units, Unit unit) const {
  return pixelsOf(unit, model_.spec(), units, false);
}

int WindowHost::unitsX(double pixels) const {
  return int(std::lround(pixels / pixelsX(1.0)));
}

int WindowHost::unitsY(double pixels) const {
  return int(std::lround(pixels / pixelsY(1.0)));
}

const WindowHost::FontMeasure& WindowHost::fontMeasure(const FontSpec& font) const {
  auto known = fontMeasures_.find(font);
  if (known == fontMeasures_.end()) {
    QFont made = fontFrom(font);
    known = fontMeasures_.emplace(font, FontMeasure{made, QFontMetrics(made)}).first;
  }
  return known->second;
}

const QFont& WindowHost::fontOf(const FontSpec& font) const {
  return fontMeasure(font).font;
}

QFont WindowHost::controlFont(int number) const {
  return fontOf(model_.controlFontSpec(number));
}

std::optional<long> WindowHost::shownValue(Prop prop) const {
  if (!widget_) return std::nullopt;
  QWidget* outer = widget_->outer();
  switch (prop) {
    case Prop::Xpos:
      return unitsX(outer->x() - placeOrigin().x());
    case Prop::Ypos:
      return unitsY(outer->y() - placeOrigin().y());
    case Prop::Width:
      return unitsX(client_->width());
    case Prop::Height:
      return unitsY(client_->height());
    case Prop::Maximize:
      return outer->isMaximized() ? 1 : 0;
    case Prop::Active:
      return outer->isActiveWindow() ? 1 : 0;
    default:
      return std::nullopt;
  }
}

namespace {

// Kinds whose natural size is their widget's own (see naturalPixels).
bool measuredOnItsWidget(ControlKind kind) {
  switch (kind) {
    case ControlKind::String:
    case ControlKind::SString:
    case ControlKind::Prompt:
    case ControlKind::Group:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Panel:
    case ControlKind::Text:
    case ControlKind::Check:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::pair<long, long> WindowHost::naturalSize(const ControlModel& control) {
  if (measuredOnItsWidget(control.kind)) showWhenHeld(control.number);
  QSize natural = naturalPixels(control.number);
  return {unitsX(natural.width()), unitsY(natural.height())};
}

long WindowHost::itemCount(const ControlModel& control) {
  showWhenHeld(control.number);
  auto* list = dynamic_cast<widgets::ListWidget*>(controlWidget(control.number));
  return list ? list->itemCount() : 0;
}

std::optional<Window::Place> WindowHost::cellPlace(int list, int row, int column) {
  showWhenHeld(list);
  auto* widget = dynamic_cast<widgets::ListWidget*>(controlWidget(list));
  if (!widget || !client_) return std::nullopt;
  const QRect cell = widget->cellRect(row, column);
  if (cell.isEmpty()) return std::nullopt;
  const QPoint at = widget->mapTo(client_, cell.topLeft());
  return Window::Place{unitsX(at.x()), unitsY(at.y()), unitsX(cell.width()), unitsY(cell.height())};
}

QCheckBox* WindowHost::checkMeasurer() const {
  if (!checkMeasurer_) {
    checkMeasurer_ = new QCheckBox(client_);
    checkMeasurer_->hide();
  }
  return checkMeasurer_;
}

QSize WindowHost::naturalPixels(int number) const {
  const ControlModel* found = model_.state(number);
  if (!found) return {};
  std::string text = model_.property(number, Prop::Text, 0).text();
  auto measured = measured_.find(number);
  auto remember = [&](Measured made) { return (measured_[number] = std::move(made)).size; };
  switch (found->kind) {
    case ControlKind::String:
    case ControlKind::SString:
    case ControlKind::Prompt:
    case ControlKind::Group: {
      // Measuring text is slow and every write places the control again: measure once per text
      // and font.
      FontSpec font = model_.controlFontSpec(number);
      if (measured != measured_.end() && measured->second.text == text && measured->second.font == font)
        return measured->second.size;
      const QFontMetrics& metrics = fontMeasure(font).metrics;
      int width = metrics.horizontalAdvance(toQt(text));
      QSize size = found->kind == ControlKind::Group ? QSize(width + 16, metrics.height() + 8)
                                                     : QSize(width + 2, metrics.height());
      return remember(Measured{std::move(text), std::move(font), 0, 0, size});
    }
    case ControlKind::Image: {
      if (const QImage* given = imageGiven(number)) return given->size();
      if (text.empty()) return QSize(0, 0);  // no file to read: Qt would only complain
      // Read again only when the file changed; a file that is not there has no size.
      QFileInfo file(toQt(text));
      if (!file.isFile()) return QSize(0, 0);
      long long stamp = file.lastModified().toMSecsSinceEpoch();
      long long length = file.size();
      if (measured != measured_.end() && measured->second.text == text && measured->second.stamp == stamp &&
          measured->second.length == length)
        return measured->second.size;
      QImage image(file.filePath());
      QSize size = image.isNull() ? QSize(0, 0) : image.size();
      return remember(Measured{std::move(text), {}, stamp, length, size});
    }
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Panel:
      return QSize(0, 0);
    case ControlKind::Text: {
      // The editor's, whether the control has its editor yet or not; it follows only the font.
      if (!client_) return QSize(0, 0);
      FontSpec font = model_.controlFontSpec(number);
      if (measured != measured_.end() && measured->second.font == font) return measured->second.size;
      QPlainTextEdit* renderer = textRenderer();
      renderer->setFont(fontFrom(font));
      return remember(Measured{{}, std::move(font), 0, 0, renderer->sizeHint()});
    }
    case ControlKind::Check: {
      // A check box's, which follows only its text and font: measured on a check box of the
      // window's own, so that a check box made in a batch is measured before it has its widget.
      if (!client_) return QSize(0, 0);
      FontSpec font = model_.controlFontSpec(number);
      if (measured != measured_.end() && measured->second.text == text && measured->second.font == font)
        return measured->second.size;
      QCheckBox* measurer = checkMeasurer();
      measurer->setFont(fontFrom(font));
      measurer->setText(toQt(text));
      return remember(Measured{std::move(text), std::move(font), 0, 0, measurer->sizeHint()});
    }
    default: {
      QWidget* widget = controlWidget(number);
      return widget ? widget->sizeHint() : QSize(0, 0);
    }
  }
}

QRect WindowHost::pixelRect(int number) const {
  const ControlModel* found = model_.state(number);
  if (!found) return {};
  auto written = [&](Prop prop) {
    auto at = found->values.find(prop);
    return at == found->values.end() ? 0L : at->second.number();
  };
  // The toolbar strip is laid out once, in the unit the window declares; a unit the program sets
  // later is the client area's.
  const Unit unit = found->inToolbar ? model_.spec().unit : model_.unit();
  int x = int(std::lround(pixelsX(written(Prop::Xpos), unit)));
  int y = int(std::lround(pixelsY(written(Prop::Ypos), unit)));
  long width = written(Prop::Width);
  long height = written(Prop::Height);
  if (found->kind == ControlKind::Line) {
    // A line from (x, y) to (x + width, y + height), either of them negative; one pixel thick.
    int w = int(std::lround(pixelsX(width, unit)));
    int h = int(std::lround(pixelsY(height, unit)));
    return QRect(std::min(x, x + w), std::min(y, y + h), std::abs(w) + 1, std::abs(h) + 1);
  }
  QSize natural = (width > 0 && height > 0) ? QSize() : naturalPixels(number);
  int w = width > 0 ? int(std::lround(pixelsX(width, unit))) : natural.width();
  int h = height > 0 ? int(std::lround(pixelsY(height, unit))) : natural.height();
  return QRect(x, y, std::max(w, 1), std::max(h, 1));
}

}  // namespace ui
