// The use counts of the design and exchange tables: how many procedures of this logical thread hold
// each table open. Layer: frame; plain per-thread numbers, no table is touched here.
#pragma once

#include <cstdint>

#include "platform/base/thread_context.h"

// Each logical thread has its own counts, 0 when it starts; a table opened on one thread is neither
// open nor counted on another. Read and write them as *Glo_R_Types_UseCount.
extern ui::PerThread<std::int32_t> Glo_R_Types_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_Fields_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_FonT_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_BonTypes_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_Pformats_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_Design_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_Content_UseCount;
extern ui::PerThread<std::int32_t> Glo_R_StdDes_UseCount;
extern ui::PerThread<std::int32_t> Glo_E_Design_UseCount;
extern ui::PerThread<std::int32_t> Glo_E_Content_UseCount;
