// Request and response between a window and the form or picker it calls. Layer: frame; plain
// per-thread numbers shared by every window procedure, no windows here.
#pragma once

#include <cstdint>

#include "platform/base/thread_context.h"

// Glo:Request, set by a caller before it opens a form or picker: 1 insert, 2 change, 3 delete,
// 4 select. Glo:Response, set by every window procedure on exit: 1 completed, 2 cancelled.
// Each logical thread has its own, 0 when it starts. Read and write them as *Glo_Request.
extern ui::PerThread<std::int32_t> Glo_Request;
extern ui::PerThread<std::int32_t> Glo_Response;
