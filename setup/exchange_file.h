// The exchange file of designs and its writers: designs tagged in the export window written, with
// all their content records, to a new exchange file or added to an existing one. The file is a
// database of the store with two tables, E_Design and E_Content, laid out as R_Design and R_Content:
// per design its record as in the source database (number, report type, name) and a copy of each
// content record, byte for byte. There is no header or version; a design's report type travels as
// its number alone. Layer: setup/; tables through platform/store, messages through platform/ui.
#pragma once

#include <cstdint>

namespace setup {

// Where a copy of designs (export or import) reports how far it has got.
class ExchangeProgress {
 public:
  virtual ~ExchangeProgress() = default;
  // Content records copied so far for the design being copied (LOC:COUNTER).
  virtual void recordCopied(std::int32_t counter) = 0;
  // Share of the designs done, 0 to 100 (LOC:PERCENT); the import copies one design and never calls it.
  virtual void designDone(std::int32_t percent) = 0;
};

// The writers. Each writes the designs whose numbers are in this thread's TAG::R_D, in ascending
// number, from R_Design and R_Content (open on this thread) to the exchange file named by
// Glo:E_Design:Name and Glo:E_Content:Name, and closes the exchange tables again. A tagged design
// that no longer exists is skipped silently; one whose records cannot be read from R_Content is left
// out with MsgCanNotExport and the error code and text. Each answers the number of designs written.
//
// New file writes the file anew, all or nothing: both tables are emptied (made, where missing or
// laid out otherwise) and the designs written in one transaction, so that the file holds the old
// designs or the new ones, whole, whatever stops the write. Any failure of the file (it cannot be
// opened or written, the disk is full) leaves it as it was, or no file where there was none, and
// shows one MsgCanNotExport.
//
// Append adds to what the tables hold, each design whole or not at all, the run committed once: a
// design the file refuses (its number or its (type, name) pair already there, a record that cannot
// be written) is rolled back with the message, and the other designs are still written. A failure
// other than a refusal of the file's keys is shown once per run; a run that cannot be committed
// keeps nothing and answers 0.
int WriteDesignsToNewExchangeFile(ExchangeProgress& progress);
int AppendDesignsToExchangeFile(ExchangeProgress& progress);

}  // namespace setup
