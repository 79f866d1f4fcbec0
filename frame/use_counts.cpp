// The per-thread use counts of the design and exchange tables. Layer: frame; plain numbers.
#include "frame/use_counts.h"

ui::PerThread<std::int32_t> Glo_R_Types_UseCount;
ui::PerThread<std::int32_t> Glo_R_Fields_UseCount;
ui::PerThread<std::int32_t> Glo_R_FonT_UseCount;
ui::PerThread<std::int32_t> Glo_R_BonTypes_UseCount;
ui::PerThread<std::int32_t> Glo_R_Pformats_UseCount;
ui::PerThread<std::int32_t> Glo_R_Design_UseCount;
ui::PerThread<std::int32_t> Glo_R_Content_UseCount;
ui::PerThread<std::int32_t> Glo_R_StdDes_UseCount;
ui::PerThread<std::int32_t> Glo_E_Design_UseCount;
ui::PerThread<std::int32_t> Glo_E_Content_UseCount;
