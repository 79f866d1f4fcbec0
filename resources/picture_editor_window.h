// The picture editor's window: the picture's type, its picture and example, and one wizard page of
// parts per type. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& pictureEditorWindow();

}  // namespace resources
