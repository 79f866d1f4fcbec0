// The fields browse's structure: the catalogue's fields in a list over a sheet whose two tabs
// choose the order (field name, user field name), with Select, New, Change, Delete, Close and
// Help. Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& fieldsWindow();

}  // namespace resources
