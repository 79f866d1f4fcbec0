// The store's current error on the running logical thread, as the warnings report it. Layer: frame;
// reads the store's error state, changes nothing.
#pragma once

#include "frame/warning_texts.h"

namespace frame {

// The code, text and (for 90) file-system code and text of the store's last operation on this thread.
ErrorState CurrentStoreError();

}  // namespace frame
