// OpenFileChecked and RebuildFileKeys. Layer: frame; store calls and numbered warnings only.
#include "frame/open_file_checked.h"

#include <string>

#include "frame/design_names.h"
#include "frame/warnings.h"
#include "platform/ui/message.h"

namespace {

bool isOpenResult(int code) {
  return code == store::NoError || code == store::FileAlreadyOpen;
}

// The table's name for the warnings. A blank name is shown as that table's own problem, so that
// the user learns what to change: its database name too long to address the tables, or no file
// named for it at all.
std::string NameForWarnings(const store::Table& table) {
  const std::string name = table.name();
  if (!name.empty()) return name;
  const std::string& label = table.declaration().label;
  const std::string problem = TableNameProblem(label);
  return problem.empty() ? label + " (no file is named for it)" : problem;
}

}  // namespace

void OpenFileChecked(store::Table& table, std::uint8_t create, int mode) {
  const std::string name = NameForWarnings(table);
  table.open(mode);
  if (table.errorCode() == store::FileLocked) {
    // Lock state left behind by a process that has ended is cleared; a live holder keeps its lock.
    table.send("Recover=10");
    table.open(mode);
  }
  switch (table.errorCode()) {
    case store::NoError:
    case store::FileAlreadyOpen:
      return;
    case store::FileNotFound:
      if (create != 1 || !table.create()) WarnWithText(4, name);  // ends the program
      if (table.open(mode) || isOpenResult(table.errorCode())) return;
      WarnWithText(5, name);  // ends the program
      break;
    case store::InvalidRecordDeclaration:
      WarnWithText(1, name);  // ends the program
      break;
    case store::KeysMustBeRebuilt:
      WarnWithText(2, name);                      // No ends the program
      if (!table.build()) WarnWithText(3, name);  // ends the program
      table.open(mode);
      break;
    default:
      break;
  }
  if (!isOpenResult(table.errorCode())) {
    WarnWithText(30, name);
    ui::halt("Disk Error");
  }
}

void RebuildFileKeys(store::Table& table) {
  if (!table.open(store::ReadWriteDenyWrite)) {
    // Keys that must be rebuilt are what this routine is for (a collation change marks them so),
    // and they stop the open: rebuild them on the closed table, which the store does only while
    // nobody else has it open. Any other failure skips the table.
    if (table.errorCode() != store::KeysMustBeRebuilt) return;
    table.send("FULLBUILD=ON");
    table.build();
    return;
  }
  table.send("FULLBUILD=ON");
  table.build();
  table.close();
}
