// Glo:Request and Glo:Response, one of each per logical thread. Layer: frame; plain numbers.
#include "frame/request_response.h"

ui::PerThread<std::int32_t> Glo_Request;
ui::PerThread<std::int32_t> Glo_Response;
