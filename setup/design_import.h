// Copying one design out of the exchange file into the layout database under a new number, as the
// import window does for the design highlighted in it. Layer: setup/; tables through platform/store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "setup/exchange_file.h"

namespace setup {

struct DesignImport {
  enum class Outcome {
    Imported,
    NameTaken,  // the report type has a design of that name (letter case aside); nothing written
    Failed,     // the store refused a read or write; nothing written
  };
  Outcome outcome = Outcome::Failed;
  std::int32_t designNumber = 0;  // Imported: the new design's number
  std::int32_t records = 0;       // Imported: content records copied
  int bandsAdded = 0;             // Imported: detail bands the report type was given
  int errorCode = 0;              // Failed: the store's error
  std::string errorText;
};

// Imports the exchange design in E_Design's buffer as a design of its report type (E_D:TYPENUMBER)
// named newName, or by its own name when newName is blank. E_Content, R_Design and R_Content must be
// open on this thread. The design gets the number one above the highest in use (1 in an empty
// database) and a copy of each of its content records under that number, keeping their sequence
// numbers. A design whose band positions count detail numbers gives its report type the detail
// bands it holds that the type lacks (R_BonTypes and R_Types then open too), each set as its band
// record has it and named so, unless another band of the type has that name ("Lines (5)" then, and
// "Detail n" for a blank name), so that the designer shows the design whole; the type's number of
// details is raised to its highest band. The design record, its content and the bands go in one
// transaction, so a failure leaves nothing.
DesignImport CopyExchangeDesign(std::string_view newName, ExchangeProgress& progress);

}  // namespace setup
