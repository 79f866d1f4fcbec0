// The tag queues: marks a window keeps on designs, fields on a report type and fields before it acts
// on them, and the routines that tag the current record. Layer: frame; one set per logical thread,
// read from the record buffers only: no table is read or written.
#pragma once

#include <compare>
#include <cstdint>

#include "frame/sorted_queue.h"
#include "platform/base/thread_context.h"

namespace TAG {

// TAG::R_D: tagged designs by R_D:DESIGNNUMBER.
struct R_D_Entry {
  std::int32_t DESIGNNUMBER = 0;
  auto operator<=>(const R_D_Entry&) const = default;
};
// TAG::R_O: tagged fields on a report type by (R_O:TYPENUMBER, R_O:FIELDNUMBER), in this order.
struct R_O_Entry {
  std::int32_t TYPENUMBER = 0;
  std::int32_t FIELDNUMBER = 0;
  auto operator<=>(const R_O_Entry&) const = default;
};
// TAG::R_F: tagged catalogue fields by R_F:FIELDNUMBER.
struct R_F_Entry {
  std::int32_t FIELDNUMBER = 0;
  auto operator<=>(const R_F_Entry&) const = default;
};

// Each logical thread has its own queues, empty when the thread starts. The export of designs reads
// R_D directly (TAG::R_D->records(), (*TAG::R_D)[i].DESIGNNUMBER, ascending).
extern ui::PerThread<frame::SortedQueue<R_D_Entry>> R_D;
extern ui::PerThread<frame::SortedQueue<R_O_Entry>> R_O;
extern ui::PerThread<frame::SortedQueue<R_F_Entry>> R_F;

}  // namespace TAG

// Each routine works on the running thread's record buffer of the table named.
// R_Design: R_D:DESIGNNUMBER in TAG::R_D.
void ToggleDesignTag();  // tagged: remove the tag; else add it in key order
bool IsDesignTagged();
void FreeDesignTags();
// R_FonT: (R_O:TYPENUMBER, R_O:FIELDNUMBER) in TAG::R_O.
void ToggleFieldOnTypeTag();
bool IsFieldOnTypeTagged();
void FreeFieldOnTypeTags();
std::int32_t CountFieldOnTypeTags();
// R_Fields: R_F:FIELDNUMBER in TAG::R_F.
void ToggleFieldTag();
bool IsFieldTagged();
void FreeFieldTags();
std::int32_t CountFieldTags();
