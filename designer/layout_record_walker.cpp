// Walks one design's content records in a key's order; fills and reads content record buffers.
// Layer: designer/ (layout storage); table access only through platform/store, byte offsets
// only through layout_record.h.
#include "designer/layout_record_walker.h"

namespace designer {

void putLayoutRecord(ContentRecord& record, const EncodedLayoutRecord& encoded) {
  record.RECORDTYPE.assign(std::string_view(&encoded.RECORDTYPE, 1));
  record.BCTYPE = encoded.BCTYPE;
  record.THEDATA = encoded.THEDATA;
}

LayoutRecord layoutRecordOf(const ContentRecord& record) {
  return decodeLayoutRecord(record.RECORDTYPE.data()[0], record.BCTYPE, record.THEDATA.view());
}

LayoutRecordWalker::LayoutRecordWalker(store::TypedTable<ContentRecord>& content, const store::Key& key,
                                       std::int32_t designNumber)
    : content_(content), designNumber_(designNumber) {
  // Lowest values in every key field after the design number, so that the first record read is
  // the design's first in the key's order, whatever its sequence number or record type.
  content_.clear(-1);
  content_.record().DESIGNNUMBER = designNumber;
  if (!content_.setFromBuffer(key)) {
    finished_ = true;
    errorCode_ = content_.errorCode();
  }
}

bool LayoutRecordWalker::next() {
  if (finished_) return false;
  if (!content_.next()) {
    finished_ = true;
    errorCode_ = content_.errorCode();
    return false;
  }
  if (content_.record().DESIGNNUMBER != designNumber_) {
    finished_ = true;
    return false;
  }
  record_ = layoutRecordOf(content_.record());
  sequenceNumber_ = content_.record().SEQUENCENUMBER;
  return true;
}

WholeDesign ReadWholeDesign(store::TypedTable<ContentRecord>& content, const store::Key& key,
                            std::int32_t designNumber) {
  constexpr int Attempts = 10;
  WholeDesign design;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    design.records.clear();
    LayoutRecordWalker walk(content, key, designNumber);
    while (walk.next())
      design.records.push_back(walk.record());
    design.endCode = walk.errorCode();
    if (design.endCode != store::RecordChanged) break;
  }
  if (!design.isComplete()) design.records.clear();
  return design;
}

}  // namespace designer
