// A window's logical properties: what the program wrote, read back as is, with defaults and
// natural sizes for what it did not; units turn into pixels only here, for painting. Layer:
// platform/ui; no events here.
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/ui/window_host.h"
#include "platform/ui/window_widgets.h"

namespace ui {

// --- properties -----------------------------------------------------------------------------

Value WindowHost::property(int control, Prop prop, int index) const {
  if (control == 0) {
    if (prop == Prop::StatusText) {
      // Status zone 1 is used for an index of 0 or below.
      auto found = statusTexts_.find(index > 0 ? index : 1);
      return found == statusTexts_.end() ? Value() : found->second;
    }
    auto written = windowValues_.find(prop);
    if (written != windowValues_.end()) return written->second;
    switch (prop) {
      case Prop::Text:
        return Value(spec_.caption);
      case Prop::Xpos:
        // With a widget, the position is read from the outer frame in pixels and turned into the
        // current units; without one, the declared position is used.
        return Value(widget_ ? unitsX(widget_->outer()->x()) : spec_.x);
      case Prop::Ypos:
        return Value(widget_ ? unitsY(widget_->outer()->y()) : spec_.y);
      case Prop::Width:
        // The size comes from the client area, and only after forgetWritten() has marked the
        // window as user-sized.
        return Value(widget_ && sizedByUser_ ? unitsX(client_->width()) : spec_.width);
      case Prop::Height:
        return Value(widget_ && sizedByUser_ ? unitsY(client_->height()) : spec_.height);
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
        return Value(-1);
      case Prop::Icon:
        return Value(spec_.icon);
      case Prop::DropID:
        return Value(spec_.dropId);
      case Prop::Maximize:
        return Value(widget_ && widget_->outer()->isMaximized() ? 1 : 0);
      case Prop::Active:
        return Value(widget_ && widget_->outer()->isActiveWindow() ? 1 : 0);
      case Prop::Alrt: {
        std::string list;
        // Ascending keys, comma-separated, with an empty string when there are none.
        for (int key : windowAlerts_)
          list += (list.empty() ? "" : ",") + std::to_string(key);
        return Value(list);
      }
      default:
        return Value();
    }
  }
  // The index only selects status zones; control reads ignore it.
  const ControlState* found = state(control);
  return found ? controlProperty(*found, prop) : Value();
}

Value WindowHost::controlProperty(const ControlState& state, Prop prop) const {
  const ControlState* found = &state;
  int control = state.number;
  if (prop == Prop::Type) return Value(int(found->kind));
  if (prop == Prop::Use) return Value(found->use);
  if (prop == Prop::Alrt) {
    std::string list;
    for (int key : found->alerts)
      list += (list.empty() ? "" : ",") + std::to_string(key);
    return Value(list);
  }
  auto written = found->values.find(prop);
  bool isSize = prop == Prop::Width || prop == Prop::Height;
  // A written size of 0 counts as unwritten except on a Line, whose size is the offset to its
  // other end.
  if (written != found->values.end() &&
      !(isSize && written->second.number() == 0 && found->kind != ControlKind::Line))
    return written->second;
  switch (prop) {
    case Prop::Width:
      // The natural pixel size is turned into the current units and rounded.
      return Value(unitsX(naturalPixels(control).width()));
    case Prop::Height:
      return Value(unitsY(naturalPixels(control).height()));
    case Prop::Xpos:
    case Prop::Ypos:
      return Value(0);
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

void WindowHost::setProperty(int control, Prop prop, const Value& value, int index) {
  if (control == 0) {
    if (prop == Prop::Alrt) {
      if (value.number()) windowAlerts_.insert(int(value.number()));
      return;
    }
    if (prop == Prop::StatusText) {
      statusTexts_[index > 0 ? index : 1] = value;
    } else {
      windowValues_[prop] = value;
      // Writing one unit as non-zero writes 0 to the other, so unit() sees an explicit choice.
      if (prop == Prop::Thous && value.number()) windowValues_[Prop::MM] = Value(0);
      if (prop == Prop::MM && value.number()) windowValues_[Prop::Thous] = Value(0);
    }
    // Before the widget exists the value is only stored; reads and later painting pick it up.
    if (widget_) applyWindowProperty(prop, index);
    return;
  }
  ControlState* found = state(control);
  if (!found || prop == Prop::Type || prop == Prop::Use) return;
  if (prop == Prop::Alrt) {
    if (value.number()) found->alerts.insert(int(value.number()));
    return;
  }
  found->values[prop] = value;
  if ((prop == Prop::Left || prop == Prop::Center || prop == Prop::Right) && value.number()) {
    // One justification at a time.
    for (Prop other : {Prop::Left, Prop::Center, Prop::Right})
      if (other != prop) found->values[other] = Value(0);
  }
  bool placing = prop == Prop::Xpos || prop == Prop::Ypos || prop == Prop::Width || prop == Prop::Height;
  // Placing a control recomputes its whole rectangle from the written values and skips
  // applyProperty().
  if (placing && found->widget) {
    // A control being placed only moves: nothing else it shows depends on where it is.
    found->widget->setGeometry(pixelRect(control));
    found->widget->update();
    return;
  }
  applyProperty(*found, prop);
  if (prop == Prop::Hide) {
    // Controls in a group show and hide with it.
    auto members = members_.find(control);
    if (members != members_.end())
      for (int number : members->second)
        if (ControlState* inner = state(number)) applyProperty(*inner, Prop::Hide);
  }
}

void WindowHost::forgetWritten(Prop first, Prop second) {
  windowValues_.erase(first);
  windowValues_.erase(second);
  // Passing Width or Height first makes later reads use the client area's real size.
  if (first == Prop::Width || first == Prop::Height) sizedByUser_ = true;
}

void WindowHost::applyWindowProperty(Prop prop, int index) {
  QWidget* outer = widget_->outer();
  // Re-reads through property(), so defaults and the current unit apply, not only the raw written
  // value.
  Value value = property(0, prop, index);
  switch (prop) {
    case Prop::Text:
      widget_->setWindowTitle(QString::fromStdString(value.text()));
      break;
    case Prop::Xpos:
    case Prop::Ypos:
      // Both coordinates are re-read, so writing only X moves the window with its current Y.
      outer->move(int(std::lround(pixelsX(property(0, Prop::Xpos, 0).number()))),
                  int(std::lround(pixelsY(property(0, Prop::Ypos, 0).number()))));
      break;
    case Prop::Width:
    case Prop::Height: {
      // extra is the frame around the client area, so the written size is the client's. A client
      // of 400×300 inside a 410×330 widget, written as 100 units at 4 px each, resizes the widget
      // to 410 wide. Each dimension is at least 1 pixel.
      QSize extra = widget_->size() - client_->size();
      widget_->resize(
          std::max(1, int(std::lround(pixelsX(property(0, Prop::Width, 0).number())))) + extra.width(),
          std::max(1, int(std::lround(pixelsY(property(0, Prop::Height, 0).number())))) + extra.height());
      break;
    }
    case Prop::Timer:
      // The value is in tens of milliseconds: 50 starts a 500 ms timer, and 0 or below stops it.
      if (value.number() > 0)
        timer_->start(int(value.number() * 10));
      else
        timer_->stop();
      break;
    case Prop::Maximize:
      if (value.number())
        outer->showMaximized();
      else
        outer->showNormal();
      break;
    case Prop::Thous:
    case Prop::MM:
    case Prop::FontName:  // controls without a font of their own take the window's as it is now
    case Prop::FontSize:
    case Prop::FontStyle:
    case Prop::FontColor:
      // A unit or window font change can move or restyle every control, so all of them are applied
      // again.
      for (auto& [number, state] : controls_)
        applyAll(state);
      break;
    case Prop::StatusText: {
      std::size_t zone = std::size_t(index > 0 ? index : 1);
      // Zones are numbered from 1; a zone beyond the status bar's count is ignored.
      if (zone <= statusZones_.size()) statusZones_[zone - 1]->setText(QString::fromStdString(value.text()));
      break;
    }
    case Prop::Hide:
      outer->setVisible(!value.number());
      break;
    case Prop::Disable:
      // The window stays disabled while blockDepth_ is non-zero, whatever was written.
      outer->setEnabled(!value.number() && blockDepth_ == 0);
      break;
    case Prop::Icon:
      widget_->setWindowIcon(QIcon(QString::fromStdString(value.text())));
      break;
    case Prop::Active:
      if (value.number()) outer->activateWindow();
      break;
    default:
      break;
  }
}

// --- units and painting -------------------------------------------------------------------------

Unit WindowHost::unit() const {
  auto thous = windowValues_.find(Prop::Thous);
  // Thous wins when both are non-zero. Either one present but 0 means dialog units; neither
  // present means the spec's unit.
  if (thous != windowValues_.end() && thous->second.number()) return Unit::Thous;
  auto mm = windowValues_.find(Prop::MM);
  if (mm != windowValues_.end() && mm->second.number()) return Unit::MM;
  bool overridden = thous != windowValues_.end() || mm != windowValues_.end();
  return overridden ? Unit::Dialog : spec_.unit;
}

namespace {
// Dialog units: a quarter of the font's character width, an eighth of its height, each taken in
// whole pixels the way the old platform did (the mean width of the 52 letters, rounded; the
// ascent and descent each rounded up). "MS Sans Serif" 8 gives 6 by 13 pixels, as it did there.
QSizeF dialogBase(const WindowSpec& spec) {
  // The cache is keyed by font name, size and style and is filled at most once per font for the
  // whole process.
  static std::map<std::tuple<std::string, int, int>, QSizeF> known;
  auto key = std::make_tuple(spec.fontName, spec.fontSize, spec.fontStyle);
  auto found = known.find(key);
  if (found != known.end()) return found->second;
  QFontMetricsF metrics(fontFrom(spec.fontName, spec.fontSize, spec.fontStyle));
  double letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
  double width = std::round(letters);
  double height = std::ceil(metrics.ascent()) + std::ceil(metrics.descent());
  // Returns pixels per unit: 6 by 13 pixels gives 1.5 by 1.625.
  return known[key] = QSizeF(width / 4.0, height / 8.0);
}
}  // namespace

double WindowHost::pixelsX(double units) const {
  switch (unit()) {
    case Unit::Thous:
      // Thous are thousandths of an inch: with a screenDpi of 96, 1000 units is 96 pixels. For MM,
      // 25.4 units is one inch.
      return units * screenDpi / 1000.0;
    case Unit::MM:
      return units * screenDpi / 25.4;
    case Unit::Dialog:
      break;
  }
  return units * dialogBase(spec_).width();
}

double WindowHost::pixelsY(double units) const {
  switch (unit()) {
    case Unit::Thous:
      return units * screenDpi / 1000.0;
    case Unit::MM:
      return units * screenDpi / 25.4;
    case Unit::Dialog:
      break;
  }
  return units * dialogBase(spec_).height();
}

int WindowHost::unitsX(double pixels) const {
  // Inverse of pixelsX, rounded to the nearest unit: 15 pixels at 1.5 pixels per unit is 10 units.
  return int(std::lround(pixels / pixelsX(1.0)));
}

int WindowHost::unitsY(double pixels) const {
  return int(std::lround(pixels / pixelsY(1.0)));
}

std::tuple<std::string, int, int> WindowHost::controlFontSpec(int number) const {
  // A blank name or a size of 0, written or not, is the window's font as it is now.
  std::string name = property(number, Prop::FontName, 0).text();
  if (name.find_first_not_of(' ') == std::string::npos) name = property(0, Prop::FontName, 0).text();
  long size = property(number, Prop::FontSize, 0).number();
  if (size <= 0) size = property(0, Prop::FontSize, 0).number();
  long style = property(number, Prop::FontStyle, 0).number();
  return {name, int(size > 0 ? size : spec_.fontSize), int(style)};
}

long WindowHost::textColor(int number) const {
  long color = property(number, Prop::FontColor, 0).number();
  return color != -1 ? color : property(0, Prop::FontColor, 0).number();
}

QFont WindowHost::controlFont(int number) const {
  auto [name, size, style] = controlFontSpec(number);
  return fontFrom(name, size, style);
}

QSize WindowHost::naturalPixels(int number) const {
  const ControlState* found = state(number);
  if (!found) return {};
  std::string text = property(number, Prop::Text, 0).text();
  switch (found->kind) {
    case ControlKind::String:
    case ControlKind::SString:
    case ControlKind::Prompt:
    case ControlKind::Group: {
      // Measuring text is slow and every write places the control again: measure once per text
      // and font.
      auto font = controlFontSpec(number);
      // The cache is valid only while both the text and the font are unchanged.
      if (found->measured && found->measured->text == text && found->measured->font == font)
        return found->measured->size;
      // fontMeasures_ is shared by all controls, so each font's metrics are built only once.
      auto known = fontMeasures_.find(font);
      if (known == fontMeasures_.end()) {
        QFont made = fontFrom(std::get<0>(font), std::get<1>(font), std::get<2>(font));
        known = fontMeasures_.emplace(font, FontMeasure{made, QFontMetrics(made)}).first;
      }
      const QFontMetrics& metrics = known->second.metrics;
      int width = metrics.horizontalAdvance(QString::fromStdString(text));
      // A group's text gets 16 pixels of width and 8 of height around it; other texts get 2 extra
      // pixels of width, so "OK" at 14 pixels measures 16.
      QSize size = found->kind == ControlKind::Group ? QSize(width + 16, metrics.height() + 8)
                                                     : QSize(width + 2, metrics.height());
      found->measured = ControlState::Measured{std::move(text), std::move(font), 0, 0, size};
      return size;
    }
    case ControlKind::Image: {
      if (text.empty()) return QSize(0, 0);  // no file to read: Qt would only complain
      // Read again only when the file changed; a file that is not there has no size.
      QFileInfo file(QString::fromStdString(text));
      if (!file.isFile()) return QSize(0, 0);
      // The file's modification time and length decide whether the cached size still holds.
      long long stamp = file.lastModified().toMSecsSinceEpoch();
      long long length = file.size();
      if (found->measured && found->measured->text == text && found->measured->stamp == stamp &&
          found->measured->length == length)
        return found->measured->size;
      QImage image(file.filePath());
      QSize size = image.isNull() ? QSize(0, 0) : image.size();
      found->measured = ControlState::Measured{std::move(text), {}, stamp, length, size};
      return size;
    }
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Panel:
      return QSize(0, 0);
    case ControlKind::Text: {
      // The editor's, whether the control has its editor yet or not; it follows only the font.
      if (!client_) return QSize(0, 0);
      auto font = controlFontSpec(number);
      // Only the font is compared, because an editor's size hint does not follow its text.
      if (found->measured && found->measured->font == font) return found->measured->size;
      // One shared editor is given each control's font before it is measured.
      QPlainTextEdit* renderer = textRenderer();
      renderer->setFont(fontFrom(std::get<0>(font), std::get<1>(font), std::get<2>(font)));
      QSize size = renderer->sizeHint();
      found->measured = ControlState::Measured{{}, std::move(font), 0, 0, size};
      return size;
    }
    case ControlKind::Check: {
      // The check box's own, which follows its text and font (applied before it is placed).
      if (!found->widget) return QSize(0, 0);
      auto font = controlFontSpec(number);
      if (found->measured && found->measured->text == text && found->measured->font == font)
        return found->measured->size;
      QSize size = found->widget->sizeHint();
      found->measured = ControlState::Measured{std::move(text), std::move(font), 0, 0, size};
      return size;
    }
    default:
      // Other kinds use their widget's own hint, or 0 by 0 before the widget exists.
      return found->widget ? found->widget->sizeHint() : QSize(0, 0);
  }
}

QRect WindowHost::pixelRect(int number) const {
  const ControlState* found = state(number);
  if (!found) return {};
  auto written = [&](Prop prop) {
    auto at = found->values.find(prop);
    // An unwritten value reads as 0 here, with none of controlProperty()'s defaults.
    return at == found->values.end() ? 0L : at->second.number();
  };
  int x = int(std::lround(pixelsX(written(Prop::Xpos))));
  int y = int(std::lround(pixelsY(written(Prop::Ypos))));
  long width = written(Prop::Width);
  long height = written(Prop::Height);
  if (found->kind == ControlKind::Line) {
    // A line from (x, y) to (x + width, y + height), either of them negative; one pixel thick.
    int w = int(std::lround(pixelsX(width)));
    int h = int(std::lround(pixelsY(height)));
    // A width of -10 units at 1.5 px per unit gives w = -15. From x = 30 the rectangle starts at
    // 15 and is 16 pixels wide.
    return QRect(std::min(x, x + w), std::min(y, y + h), std::abs(w) + 1, std::abs(h) + 1);
  }
  // The natural size is measured only when a width or height is missing.
  QSize natural = (width > 0 && height > 0) ? QSize() : naturalPixels(number);
  int w = width > 0 ? int(std::lround(pixelsX(width))) : natural.width();
  int h = height > 0 ? int(std::lround(pixelsY(height))) : natural.height();
  // Each side is at least 1 pixel, even when the natural size is 0.
  return QRect(x, y, std::max(w, 1), std::max(h, 1));
}

}  // namespace ui
