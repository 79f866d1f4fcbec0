// Checking an exchange file whole before designs are read out of it. Layer: setup/; tables through
// platform/store.
#include "setup/exchange_file_reading.h"

#include <filesystem>

#include "frame/design_database.h"

namespace setup {

namespace {

// What the store's answer means for a file chosen to read designs from.
std::string describe(const store::Table& table, const std::string& path) {
  const std::string& label = table.declaration().label;
  std::error_code ignored;
  switch (ERRORCODE()) {
    case store::FileNotFound:
      return std::filesystem::exists(path, ignored) ? "it holds no table " + label : "the file is not there";
    case store::InvalidRecordDeclaration:
      return "its table " + label + " is laid out otherwise";
    case store::KeysMustBeRebuilt:
      return "the keys of its table " + label + " must be rebuilt";
    case store::FileLocked:
      return "another station holds its table " + label;
    case store::AccessDenied:
      return "it may not be read";
    case store::FileSystemError:
      return "its table " + label + " cannot be read (" + FILEERROR() + ")";
    default:
      return "its table " + label + " cannot be read";
  }
}

// Opens the table for reading and reads every record of it, so that damage anywhere shows now
// rather than in the middle of an import.
bool openAndRead(store::Table& table) {
  if (!table.open(store::ReadOnlyDenyNone) || !table.set()) return false;
  while (table.next()) {
  }
  return ERRORCODE() == store::RecordNotAvailable;
}

}  // namespace

bool OpenExchangeFileToRead(std::string& problem) {
  const std::string path = GLO_EXPORTFILENAME.str();
  for (store::Table* table :
       {static_cast<store::Table*>(&E_Design.get()), static_cast<store::Table*>(&E_Content.get())}) {
    if (openAndRead(*table)) continue;
    problem = describe(*table, path) + ".  Error: (" + std::to_string(ERRORCODE()) + ") " + ERROR();
    E_Design->close();
    E_Content->close();
    return false;
  }
  return true;
}

}  // namespace setup
