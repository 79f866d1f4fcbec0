// Window: the window procedures' handle on a window, forwarding to its WindowHost. Layer:
// platform/ui; holds no logic of its own.
#include "platform/ui/window.h"

#include "platform/ui/window_host.h"

namespace ui {

Window::Window(const WindowSpec& spec) : host_(std::make_unique<WindowHost>(spec)) {
  host_->owner = this;
}
Window::~Window() = default;

void Window::open() {
  host_->open();
}
void Window::close() {
  host_->close();
}
bool Window::isOpen() const {
  return host_->isOpen();
}
bool Window::accept() {
  return host_->accept();
}
void Window::consume() {
  host_->consume();
}
int Window::event() const {
  return host_->current().event;
}
int Window::field() const {
  return host_->current().field;
}
int Window::keyCode() const {
  return host_->current().keyCode;
}
int Window::mouseX() const {
  return host_->current().mouseX;
}
int Window::mouseY() const {
  return host_->current().mouseY;
}
std::string Window::dropId() const {
  return host_->dropId();
}
int Window::thread() const {
  return host_->thread();
}
void Window::post(int event, int control) {
  host_->post(event, control);
}
int Window::control(std::string_view use) const {
  return host_->control(use);
}
bool Window::hasControl(int number) const {
  return host_->hasControl(number);
}

Value Window::property(int control, Prop prop, int index) const {
  return host_->property(control, prop, index);
}

void Window::setProperty(int control, Prop prop, const Value& value, int index) {
  host_->setProperty(control, prop, value, index);
}

void Window::create(int number, ControlKind kind, int parent) {
  host_->create(number, kind, parent);
}
void Window::destroy(int number) {
  host_->destroy(number);
}
void Window::alert(int control, int keyCode) {
  host_->alert(control, keyCode, true);
}
void Window::unalert(int control, int keyCode) {
  host_->alert(control, keyCode, false);
}
void Window::select(int control) {
  host_->select(control);
}
void Window::display() {
  host_->display();
}
void Window::setDropId(std::string_view datum) {
  host_->setDropId(datum);
}

}  // namespace ui
