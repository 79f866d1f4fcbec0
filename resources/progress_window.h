// The progress window of long jobs (generating a report, printing it): a thermometer, a line of
// text, the percentage done and a Cancel button. Its caption is set by the job that opens it.
// Layer: resources; data only.
#pragma once

#include "platform/ui/window_spec.h"

namespace resources {

const ui::WindowSpec& progressWindow();

}  // namespace resources
