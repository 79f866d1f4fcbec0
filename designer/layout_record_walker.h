// Reading one stored design's content records in key order, and moving encoded records into and
// out of a content record buffer. Layer: designer/ (layout storage); reaches the table only
// through platform/store, and leaves byte offsets to layout_record.h.
#pragma once

#include <cstdint>
#include <vector>

#include "designer/layout_record.h"
#include "frame/design_records.h"
#include "platform/store/table.h"

namespace designer {

// The record's type fields and data field: RECORDTYPE, BCTYPE and THEDATA := the encoded record.
// The design and sequence numbers are left to the writer.
void putLayoutRecord(ContentRecord& record, const EncodedLayoutRecord& encoded);
// The decoded record of a content record buffer (UnknownLayoutRecord for a type not A, B or C).
LayoutRecord layoutRecordOf(const ContentRecord& record);

// Walks the content records of one design in the order of a key: R_C_DESIGNNUMBERSEQ gives them
// by sequence number, R_C_DESIGNNUMBERKEY the header, the bands by band type, then the controls
// by control type. Works on R_Content and on E_Content alike (pass that table's key).
//
// The walk reads through the table's record buffer: after next() the record read is the table's
// current record, which the caller may PUT or DELETE before reading on.
//
//   LayoutRecordWalker walk(*R_Content, R_C_DESIGNNUMBERKEY, design);
//   while (walk.next()) { if (auto* band = std::get_if<LayoutBand>(&walk.record())) ... }
//   if (walk.errorCode() != 0) ...  // the read that ended the walk failed
class LayoutRecordWalker {
 public:
  // Positions the open table at (designNumber, lowest values) in the key's order.
  LayoutRecordWalker(store::TypedTable<ContentRecord>& content, const store::Key& key,
                     std::int32_t designNumber);

  // Reads the design's next record. False, for good, at the first record of another design
  // (errorCode() 0), at the end of the table (errorCode() 33, RecordNotAvailable) or when the
  // positioning or a read failed (errorCode() the store's code).
  bool next();

  // The record last read by next(), decoded, and its sequence number.
  const LayoutRecord& record() const { return record_; }
  std::int32_t sequenceNumber() const { return sequenceNumber_; }

  // 0 while the walk goes on and after it met another design; else the store's code of the
  // positioning or read that ended it.
  int errorCode() const { return errorCode_; }

 private:
  store::TypedTable<ContentRecord>& content_;
  std::int32_t designNumber_;
  bool finished_ = false;
  int errorCode_ = 0;
  LayoutRecord record_;
  std::int32_t sequenceNumber_ = 0;
};

// One design's content records, read whole in one committed state of the table.
struct WholeDesign {
  std::vector<LayoutRecord> records;  // in the key's order; empty when the read failed
  // What ended the read: 0 (a record of another design), 33 (the end of the table), or the code
  // of the read that failed.
  int endCode = 0;
  bool isComplete() const { return endCode == 0 || endCode == store::RecordNotAvailable; }
};

// Reads all content records of one design in a key's order, in one committed state: when another
// station commits a change to what the walk has read (the walk answers RecordChanged), the design
// is read again from its start, a few times at most. A read that fails leaves no records.
WholeDesign ReadWholeDesign(store::TypedTable<ContentRecord>& content, const store::Key& key,
                            std::int32_t designNumber);

}  // namespace designer
