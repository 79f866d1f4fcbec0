// The per-logical-thread tag queues. Part of frame; memory only.
#include "frame/tag_queues.h"

namespace TAG {

ui::PerThread<frame::SortedQueue<R_D_Entry>> R_D;
ui::PerThread<frame::SortedQueue<R_O_Entry>> R_O;
ui::PerThread<frame::SortedQueue<R_F_Entry>> R_F;

}  // namespace TAG
