// SizingHandlesClass: the eight handle regions and the outline around the selected item or a tagged
// control, through which the user moves and resizes it. Layer: designer/ (model); drives its
// regions only through ScreenControlClass and CanvasWindow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "designer/screen_control.h"

namespace designer {

// The drag identifier of the handle regions.
inline constexpr char HandleDragId[] = "BdRptDes";

class SizingHandlesClass {
 public:
  SizingHandlesClass() = default;
  SizingHandlesClass(const SizingHandlesClass&) = delete;
  SizingHandlesClass& operator=(const SizingHandlesClass&) = delete;

  ScreenControlClass* CTRL = nullptr;            // the item the handles surround; not owned
  std::unique_ptr<ScreenControlClass> REGIONNW;  // handle regions at the corners and edge centres; owned
  std::unique_ptr<ScreenControlClass> REGIONNE;
  std::unique_ptr<ScreenControlClass> REGIONSW;
  std::unique_ptr<ScreenControlClass> REGIONSE;
  std::unique_ptr<ScreenControlClass> REGIONN;
  std::unique_ptr<ScreenControlClass> REGIONS;
  std::unique_ptr<ScreenControlClass> REGIONE;
  std::unique_ptr<ScreenControlClass> REGIONW;
  std::unique_ptr<ScreenControlClass> BOXCTRL;  // outline around the item, also the move handle; owned

  // Creates the nine regions on item's window, numbered from nextCtrl on (which advances by 9),
  // and places them around the item; they stay hidden until SetHandlesMode.
  void InitHandles(ScreenControlClass& item, std::int32_t& nextCtrl);
  // Shows the regions; mode 1 (the paper) activates only the bottom, right and bottom-right
  // handles, any other mode all eight and the outline (which moves only items above number 100).
  void SetHandlesMode(std::int16_t mode);
  // Fill colour of the eight handle regions (not the outline), written only where it differs.
  void SetHandlesFill(std::int32_t colour);
  // Places the regions around the item's current window rectangle.
  void PlaceHandles();
  // The drag mode of the region that raised the current event, 0 when it is none of them.
  std::int16_t HandleDragMode() const;
  // Sets the window's cursor for a drag of that mode; other modes leave the cursor.
  void SetDragCursor(std::int16_t mode) const;
  // Follows the mouse with the outline from the drag start; with DragDrop in mode it also moves or
  // resizes the item and places the handles again.
  void DragHandles(std::int32_t startX, std::int32_t startY, std::int16_t mode);
  // Destroys the nine region window controls and frees their screen controls.
  void DisposeHandles();

  bool hasRegions() const { return BOXCTRL != nullptr; }

 private:
  // The eight handle regions in creation order (NW, NE, SW, SE, N, S, E, W).
  std::array<ScreenControlClass*, 8> handles() const;
};

}  // namespace designer
