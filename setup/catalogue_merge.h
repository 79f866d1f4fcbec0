// The merge of an update database into the design database's catalogue: report types matched by
// number, the fields, fields-per-type and bands-per-type tables replaced by the update's, all in
// one transaction; then standard designs still kept in the report types moved to their own table.
// Layer: setup/; reads and writes the tables through platform/store, shows nothing itself.
#pragma once

#include <string>
#include <string_view>

namespace setup {

// Where the merge reports how far it has got; the update window shows it.
class MergeProgress {
 public:
  virtual ~MergeProgress() = default;
  // A step begins: its caption ("Updating Types"); the percentage starts again at 0.
  virtual void stepStarted(std::string_view caption) = 0;
  // Called after every record with the step's percentage (0 to 100), so that the window can
  // redisplay and let other windows run now and then.
  virtual void progressed(int percent) = 0;
};

// What a merge met.
struct MergeOutcome {
  int errorCode = 0;       // 0, or the store's code of the failure that stopped the merge
  std::string errorTable;  // the name variable of the table that could not be opened; blank otherwise
  bool succeeded() const { return errorCode == 0; }
};

// Merges the update tables (their names set) into R_Types, R_FonT, R_BonTypes and R_Fields, then
// converts standard designs (MoveStandardDesigns). The eight tables are opened directly, letting
// others read and write; one already open on this thread is used as it is and left open. The
// catalogue changes in one transaction: on any failure it is rolled back whole, so the catalogue
// is as it was and the merge can run again. The standard designs are converted in every case.
MergeOutcome MergeCatalogue(MergeProgress& progress);

// When R_StdDes holds no record: for every report type with a standard design, adds its R_StdDes
// record and sets the type's standard design to 0, all in one transaction; a failure rolls back
// every change of the conversion, so no type loses its standard design. R_StdDes and R_Types are
// opened by use count, created when missing. Answers the store's code of a failure, 0 when done.
int MoveStandardDesigns();

}  // namespace setup
