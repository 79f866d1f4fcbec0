// A window of a logical thread, opened from its declared structure: numbered controls, their
// properties, CREATE and DESTROY, and the event loop (accept). Layer: platform/ui; window
// procedures use this and never touch QWidget.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/events.h"
#include "platform/ui/list_rows.h"
#include "platform/ui/property.h"
#include "platform/ui/window_spec.h"

class QImage;

namespace ui {

class WindowHost;
class WindowModel;

// Owned by the window procedure, on its logical thread. Typical use:
//   Window window(resources::selectReportTypeWindow());
//   window.open();
//   while (window.accept()) { switch (window.event()) { ... } }
class Window {
 public:
  explicit Window(const WindowSpec& spec);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();  // closes the window when still open

  // Shows the window on the running logical thread and queues OpenWindow.
  void open();
  // Closes at once (no CloseWindow event); accept() then answers false.
  void close();
  bool isOpen() const;

  // ACCEPT: waits (letting other logical threads run) for the window's next event and makes it
  // current. Answers false once the window has closed. An entry whose value fails its checks
  // (WindowModel::failsChecks) gets Rejected instead of Accepted and is selected. A CloseWindow or CloseDown
  // that the procedure consume()s leaves the window open; otherwise the window closes after it.
  bool accept();
  // CYCLE for the current event: PreAlert consumed runs the key's own action instead of
  // AlertKey; CloseWindow/CloseDown consumed keeps the window open.
  void consume();

  // The current event.
  int event() const;
  int field() const;    // the control it concerns, 0 the window
  int keyCode() const;  // Key codes; 0 when the event has none
  // KEYCHAR: the character the key typed (Latin-1), 0 when the event has none. A character typed
  // in a list reaches the procedure as AlertKey, alerted or not (the letter locator reads it).
  char keyChar() const;
  int mouseX() const;  // in the window's unit, relative to the client area
  int mouseY() const;
  std::string dropId() const;  // Drop: the drop datum, else the drag identifier
  int thread() const;          // the logical thread the window belongs to

  // POST to this window (control 0: the window).
  void post(int event, int control = 0);

  // Control number of a use label ("?OK"), 0 when none.
  int control(std::string_view use) const;
  bool hasControl(int number) const;

  // Properties; control 0 is the window. Reading an unset Width/Height answers the natural size.
  Value property(int control, Prop prop, int index = 0) const;
  void setProperty(int control, Prop prop, const Value& value, int index = 0);
  Value property(std::string_view use, Prop prop) const { return property(control(use), prop); }
  void setProperty(std::string_view use, Prop prop, const Value& value) {
    setProperty(control(use), prop, value);
  }

  // An image control's picture handed over in memory rather than as a file: shown as it is, its
  // natural size the image's own, and Text then reads empty. The image is shared, not copied. A
  // later write of Text shows that file instead; a null image shows nothing.
  void setImage(int control, const QImage& image);
  // The picture an image control was given in memory; a null image when it has none.
  QImage image(int control) const;

  // The page of rows a list or drop list shows (copied); its Selected row stays as written.
  void setRows(int control, std::vector<ListRow> rows);
  const std::vector<ListRow>& rows(int control) const;

  // Where a cell of a list's page shows (row and column from 1), in the window's unit relative to
  // the client area: the place of an editor the program lays over the cell. Nothing when the
  // window is not shown or the cell is not on the page.
  struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Place&) const = default;
  };
  std::optional<Place> cellPlace(int list, int row, int column) const;

  // CREATE(number, kind) and DESTROY(number); a created control starts hidden-free, at 0,0,
  // natural size. Creating over an existing number replaces it.
  void create(int number, ControlKind kind, int parent = 0);
  void destroy(int number);

  // Controls created between beginBatch and the matching endBatch reach the screen when the last
  // batch ends, each shown in one pass with everything written to it meanwhile: thousands of
  // controls made and set up at once (a design loaded) are not shown write by write. Properties
  // read back as written throughout. The procedure does not wait for events in a batch: the
  // controls it made are not on the screen before it ends.
  void beginBatch();
  void endBatch();

  // Key codes that reach the procedure as PreAlert/AlertKey; control 0 the whole window.
  void alert(int control, int keyCode);

  // SELECT: focus to a control (ending accept-all, see Prop::AcceptAll), control 0 the client area
  // itself; with a position, an entry gets the caret before that character (1 its start) and none
  // of its text selected. DISPLAY: repaint.
  void select(int control);
  void select(int control, int position);
  void display();

  // During Dragging: the datum the drop target reads with dropId().
  void setDropId(std::string_view datum);

  // The runtime's side of the window, its controls and events and the Qt view that shows them;
  // for platform/ui and its tests only.
  WindowModel* model() const { return model_.get(); }
  WindowHost* host() const { return host_.get(); }

 private:
  std::unique_ptr<WindowModel> model_;
  std::unique_ptr<WindowHost> host_;  // shows model_; destroyed before it
};

}  // namespace ui
