// The request, response and exchanged values of the designer's property dialogs and their start
// values.
// Layer: designer/ (model); plain values, no windows.
#include "designer/property_exchange.h"

#include "frame/global_data.h"

namespace designer {

std::int32_t Glo_PropRequest = 0;
std::int32_t Glo_PropResponse = 0;
ReportPropertiesGroup Glo_ReportProperties;
BandPropertiesGroup Glo_BandProperties;

namespace {

void resetPropertyExchange() {
  Glo_PropRequest = 0;
  Glo_PropResponse = 0;
  Glo_ReportProperties = ReportPropertiesGroup{};
  Glo_BandProperties = BandPropertiesGroup{};
}

// Registered when the program starts; a program that uses the two values links this file, and
// with it the registration.
const bool registered = (frame::RegisterGlobalDataReset(resetPropertyExchange), true);

}  // namespace

}  // namespace designer
