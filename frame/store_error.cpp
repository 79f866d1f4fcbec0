// Reads the running thread's store error state for the warnings. Layer: frame; no store writes.
#include "frame/store_error.h"

#include "frame/design_database.h"

namespace frame {

ErrorState CurrentStoreError() {
  return ErrorState{ERRORCODE(), ERROR(), FILEERRORCODE(), FILEERROR()};
}

}  // namespace frame
