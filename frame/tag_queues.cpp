// The per-logical-thread tag queues and the routines that tag the current record. Layer: frame;
// reads record buffers only.
#include "frame/tag_queues.h"

#include "frame/design_database.h"

namespace TAG {

// Each logical thread has its own three queues, so tags set in one thread's browse are not seen by
// another thread.
ui::PerThread<frame::SortedQueue<R_D_Entry>> R_D;
ui::PerThread<frame::SortedQueue<R_O_Entry>> R_O;
ui::PerThread<frame::SortedQueue<R_F_Entry>> R_F;

}  // namespace TAG

namespace {

// When the entry is already tagged, remove succeeds and untags it; otherwise it is added. Because
// the queue holds each key at most once, toggling the same record twice leaves it untagged.
template <class Entry>
void toggle(frame::SortedQueue<Entry>& queue, const Entry& entry) {
  if (!queue.remove(entry)) queue.add(entry);
}

// Each key is built from the current record buffer, so the record must already be loaded.
TAG::R_D_Entry currentDesign() {
  return {R_D->DESIGNNUMBER};
}
// The key pairs type and field number, so the same field on two report types gives two separate
// tags.
TAG::R_O_Entry currentFieldOnType() {
  return {R_O->TYPENUMBER, R_O->FIELDNUMBER};
}
TAG::R_F_Entry currentField() {
  return {R_F->FIELDNUMBER};
}

}  // namespace

void ToggleDesignTag() {
  toggle(*TAG::R_D, currentDesign());
}
bool IsDesignTagged() {
  return TAG::R_D->contains(currentDesign());
}
void FreeDesignTags() {
  TAG::R_D->free();
}

void ToggleFieldOnTypeTag() {
  toggle(*TAG::R_O, currentFieldOnType());
}
bool IsFieldOnTypeTagged() {
  return TAG::R_O->contains(currentFieldOnType());
}
void FreeFieldOnTypeTags() {
  TAG::R_O->free();
}
// The queue's size is narrowed to a 32-bit count.
std::int32_t CountFieldOnTypeTags() {
  return static_cast<std::int32_t>(TAG::R_O->records());
}

void ToggleFieldTag() {
  toggle(*TAG::R_F, currentField());
}
bool IsFieldTagged() {
  return TAG::R_F->contains(currentField());
}
void FreeFieldTags() {
  TAG::R_F->free();
}
std::int32_t CountFieldTags() {
  return static_cast<std::int32_t>(TAG::R_F->records());
}
