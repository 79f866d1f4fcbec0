// Opening an exchange file to read designs out of it, as the import does: both of its tables are
// checked before anything is shown or copied, and nothing is ever written to the file.
// Layer: setup/; tables through platform/store.
#pragma once

#include <string>

namespace setup {

// Opens E_Design and E_Content, named by Glo:E_Design:Name and Glo:E_Content:Name, for reading only
// (others may read and write). True when both are there, laid out as an exchange file's tables,
// their keys usable and their records readable. Otherwise neither is left open, no table is made
// or repaired, and problem says what is wrong with the file, naming the table at fault.
bool OpenExchangeFileToRead(std::string& problem);

}  // namespace setup
