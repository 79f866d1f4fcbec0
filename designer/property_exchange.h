// The request and response of the designer's property dialogs (report, band and control
// properties): the designer sets the request before it opens one of them, the dialog sets the
// response when it closes. Layer: designer/ (model); plain process-wide values, no windows. The
// program's global-data initialisation (frame::InitGlobalData) sets both back to 0.
#pragma once

#include <cstdint>

namespace designer {

// Glo:PropRequest: what the dialog is opened for, 1 insert, 2 change; 0 before any.
extern std::int32_t Glo_PropRequest;
// Glo:PropResponse: how the dialog closed, 1 confirmed (OK), 2 otherwise; 0 before any.
extern std::int32_t Glo_PropResponse;

// Values of Glo_PropRequest and Glo_PropResponse.
inline constexpr std::int32_t PropInsert = 1;
inline constexpr std::int32_t PropChange = 2;
inline constexpr std::int32_t PropConfirmed = 1;
inline constexpr std::int32_t PropCancelled = 2;

}  // namespace designer
