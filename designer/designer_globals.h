// The designer's process-wide globals, shared by the designer window's thread and the tool window's
// thread. Layer: designer/ (model); plain values, no windows. The program's global-data
// initialisation (frame::InitGlobalData) brings them back to their start values.
#pragma once

#include <cstdint>

namespace designer {

class DesignerClass;

// Glo:Designer: the designer object of the running designer window, nullptr when none runs. The
// designer window owns the object and sets and clears this.
extern DesignerClass* Glo_Designer;
// Glo:HandleSize: the size of a sizing handle in design units (70 thousandths of an inch, 2 mm),
// set when a design begins or is loaded; 0 before.
extern std::int32_t Glo_HandleSize;

}  // namespace designer
