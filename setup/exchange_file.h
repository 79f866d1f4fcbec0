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
// Glo:E_Design:Name and Glo:E_Content:Name, and closes the exchange tables again. New file empties
// (or creates) both tables first; Append adds to what they hold.
//
// A design is written whole or not at all: its record and its content records go in one
// transaction, and any failure (its number or its (type, name) pair already in the file, a content
// record that cannot be written or read) rolls the design back and shows MsgCanNotExport with the
// error code and text; the other designs are still written. A tagged design that no longer exists
// is skipped silently. Answers the number of designs written.
int WriteDesignsToNewExchangeFile(ExchangeProgress& progress);
int AppendDesignsToExchangeFile(ExchangeProgress& progress);

}  // namespace setup
