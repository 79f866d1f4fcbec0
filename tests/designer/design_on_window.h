// A design shown on a real window of the runtime in test mode, whose procedure hands every event
// to the designer's canvas handling as the designer window does (consumed when it answers 1), so
// that a test drives it with mouse and keys. Test helper of tests/designer and bench/designer.
#pragma once

#include <functional>
#include <vector>

#include "designer/canvas_keys.h"
#include "designer/designer_object.h"
#include "designer/runtime_canvas.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"

namespace designer::test {

// A canvas window in thousandths of an inch, large enough for a letter-sized paper and its margin.
inline ui::WindowSpec designCanvasSpec() {
  ui::WindowSpec spec;
  spec.caption = "Designer";
  spec.unit = ui::Unit::Thous;
  spec.width = 9200;
  spec.height = 12400;
  spec.fontName = "Liberation Sans";
  spec.fontSize = 10;
  spec.statusZones = {4000, 4000};
  spec.itemView = true;  // as the designer's canvas
  return spec;
}

class DesignOnWindow {
 public:
  struct Answer {
    int event = 0;
    int keyCode = 0;
    int answer = 0;
  };

  // Opens the window on a new logical thread, begins a design with the detail bands, shows all
  // bands, lets fill add controls and refreshes; the window then waits for events.
  DesignOnWindow(ui::test::TestRuntime& rt, std::vector<DetailBandDefinition> details,
                 std::function<void(DesignerClass&)> fill)
      : rt_(rt) {
    thread = rt.start([this, details = std::move(details), fill = std::move(fill)] {
      ui::Window window(designCanvasSpec());
      window.open();
      for (int key : CanvasAlertKeys)
        window.alert(0, key);
      RuntimeCanvas canvas(window);
      DesignerClass designer;
      designer.InitDesign(canvas, details);
      designer.ShowAllBands();
      if (fill) fill(designer);
      designer.RefreshDesignWindow();
      designer_ = &designer;
      window_ = &window;
      while (window.accept()) {
        const int answer = designer.HandleCanvasEvent();
        answers.push_back({window.event(), window.keyCode(), answer});
        if (answer) window.consume();
      }
    });
  }

  DesignerClass& designer() const { return *designer_; }
  ui::Window& window() const { return *window_; }

  // The answer HandleCanvasEvent gave to the last event of that kind (and key code, when given);
  // -1 when there was none.
  int lastAnswer(int event, int keyCode = -1) const {
    for (auto it = answers.rbegin(); it != answers.rend(); ++it) {
      if (it->event == event && (keyCode < 0 || it->keyCode == keyCode)) return it->answer;
    }
    return -1;
  }

  // Input on the canvas, positions in canvas units (thousandths of an inch).
  void click(int x, int y, int keyCode = ui::Key::LeftButton) { rt_.click(thread, 0, x, y, keyCode); }
  void press(int keyCode) { rt_.pressKey(thread, 0, keyCode); }
  // A left button held down on a window control (a handle region) at a canvas position, moved
  // through the given canvas positions and released at the last one.
  void dragControl(int control, int fromX, int fromY, const std::vector<std::pair<int, int>>& through) {
    const ui::Value left = window_->property(control, ui::Prop::Xpos);
    const ui::Value top = window_->property(control, ui::Prop::Ypos);
    rt_.mouseDown(thread, control, fromX - static_cast<int>(left.number()),
                  fromY - static_cast<int>(top.number()));
    for (const auto& [x, y] : through)
      rt_.moveMouse(thread, 0, x, y);
    rt_.mouseUp(thread, 0, through.back().first, through.back().second);
  }

  int thread = 0;
  std::vector<Answer> answers;

 private:
  ui::test::TestRuntime& rt_;
  DesignerClass* designer_ = nullptr;
  ui::Window* window_ = nullptr;
};

}  // namespace designer::test
