// Window: the window procedures' handle on a window, forwarding to its model and the view that
// shows it. Layer: platform/ui; holds no logic of its own.
#include "platform/ui/window.h"

#include <QImage>

#include "internal/window_host.h"
#include "internal/window_model.h"

namespace ui {

Window::Window(const WindowSpec& spec)
    : model_(std::make_unique<WindowModel>(spec)), host_(std::make_unique<WindowHost>(*model_)) {
  host_->owner = this;
}
Window::~Window() = default;

void Window::open() {
  host_->open();
}
void Window::close() {
  model_->close();
}
bool Window::isOpen() const {
  return model_->isOpen();
}
bool Window::accept() {
  if (!model_->accept()) return false;
  const EventRecord& current = model_->current();
  if (current.event == Event::Rejected) host_->select(current.field);
  // A Help button's own action comes first; the procedure then sees the button accepted.
  if (current.event == Event::Accepted && current.field > 0 &&
      model_->property(current.field, Prop::Std, 0).number() == StdHelp)
    model_->requestHelp(current.field);
  return true;
}
void Window::consume() {
  model_->consume();
}
int Window::event() const {
  return model_->current().event;
}
int Window::field() const {
  return model_->current().field;
}
int Window::keyCode() const {
  return model_->current().keyCode;
}
char Window::keyChar() const {
  return model_->current().keyChar;
}
int Window::mouseX() const {
  return model_->current().mouseX;
}
int Window::mouseY() const {
  return model_->current().mouseY;
}
std::string Window::dropId() const {
  return model_->dropId();
}
int Window::thread() const {
  return model_->thread();
}
void Window::post(int event, int control) {
  model_->post(event, control);
}
int Window::control(std::string_view use) const {
  return model_->control(use);
}
bool Window::hasControl(int number) const {
  return model_->hasControl(number);
}

Value Window::property(int control, Prop prop, int index) const {
  return model_->property(control, prop, index);
}

void Window::setProperty(int control, Prop prop, const Value& value, int index) {
  model_->setProperty(control, prop, value, index);
}

void Window::setImage(int control, const QImage& image) {
  const ControlModel* state = model_->state(control);
  if (!state || state->kind != ControlKind::Image) return;
  // The file name goes first: a write of Text lets go of the picture shown before.
  if (!model_->property(control, Prop::Text, 0).isEmpty()) model_->setProperty(control, Prop::Text, "", 0);
  host_->setImage(control, image);
}
QImage Window::image(int control) const {
  const QImage* given = host_->imageGiven(control);
  return given ? *given : QImage();
}

void Window::setRows(int control, std::vector<ListRow> rows) {
  model_->setRows(control, std::move(rows));
}
const std::vector<ListRow>& Window::rows(int control) const {
  return model_->rows(control);
}
std::optional<Window::Place> Window::cellPlace(int list, int row, int column) const {
  return host_->cellPlace(list, row, column);
}

void Window::create(int number, ControlKind kind, int parent) {
  model_->create(number, kind, parent);
}
void Window::destroy(int number) {
  model_->destroy(number);
}
void Window::beginBatch() {
  host_->beginBatch();
}
void Window::endBatch() {
  host_->endBatch();
}
void Window::alert(int control, int keyCode) {
  model_->alert(control, keyCode);
}
void Window::select(int control) {
  model_->setAcceptAll(false);  // a control check that failed puts the focus on its control
  host_->select(control);
}
void Window::select(int control, int position) {
  model_->setAcceptAll(false);
  host_->select(control, position);
}
void Window::display() {
  host_->display();
}
void Window::setDropId(std::string_view datum) {
  model_->setDropId(datum);
}

}  // namespace ui
