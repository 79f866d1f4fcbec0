// The designer window's canvas as the design model sees it: CanvasWindow over a window of the
// runtime (CREATE, DESTROY, properties by number, mouse, cursor, status bar, message boxes).
// Layer: designer/; talks to platform/ui only, never to Qt or a widget.
#pragma once

#include "designer/canvas_window.h"
#include "platform/ui/window.h"

namespace designer {

class RuntimeCanvas : public CanvasWindow {
 public:
  // window must outlive the canvas and the design shown on it.
  explicit RuntimeCanvas(ui::Window& window) : window_(window) {}

  bool createControl(std::int32_t number, ControlKind kind) override;
  void destroyControl(std::int32_t number) override;
  std::int32_t property(std::int32_t number, CanvasProperty property) const override;
  void setProperty(std::int32_t number, CanvasProperty property, std::int32_t value) override;
  std::string textProperty(std::int32_t number, CanvasProperty property) const override;
  void setTextProperty(std::int32_t number, CanvasProperty property, std::string_view value) override;
  void beginBatch() override { window_.beginBatch(); }
  void endBatch() override { window_.endBatch(); }
  void setUnitMillimetres(bool millimetres) override;
  int event() const override;
  int keyCode() const override;
  std::int32_t mouseX() const override;
  std::int32_t mouseY() const override;
  std::int32_t eventControl() const override;
  void setMouseCursor(CanvasCursor cursor) override;
  void setStatusText(int zone, std::string_view text) override;
  void showMessage(std::string_view text, std::string_view caption) override;

  ui::Window& window() const { return window_; }

 private:
  ui::Window& window_;
};

}  // namespace designer
