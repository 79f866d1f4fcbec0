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

// Reads the table through from where its order was set.
bool readThrough(store::Table& table) {
  while (table.next()) {
  }
  return ERRORCODE() == store::RecordNotAvailable;
}

// Opens the table for reading and reads every record of it in storage order and in the order of
// each key, so that damage anywhere, in the records or their keys, shows now rather than in the
// lists or in the middle of an import.
bool openAndRead(store::Table& table) {
  if (!table.open(store::ReadOnlyDenyNone) || !table.set() || !readThrough(table)) return false;
  const auto& keys = table.declaration().keys;
  for (std::size_t k = 0; k < keys.size(); ++k)
    if (!table.set(store::Key{&table.declaration(), static_cast<int>(k)}) || !readThrough(table))
      return false;
  return true;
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
