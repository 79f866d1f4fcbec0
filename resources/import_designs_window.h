// The window through which designs are taken out of an exchange file: the file's name, this
// database's report types and the exchange file's designs of the type highlighted, a new name for
// the design and the Import button with its progress. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& importDesignsWindow();

}  // namespace resources
