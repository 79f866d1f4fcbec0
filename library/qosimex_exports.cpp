// The library's exported C procedures: each calls the procedure of the same name, making sure a Qt
// application runs for the host's report engine. Layer: library/; argument translation only. The name
// variables are exported as they are defined in frame (a STRING(255) is 255 plain bytes).
#include "library/qosimex.h"

#include "library/designer_for_host.h"
#include "library/host_string.h"
#include "library/key_rebuild.h"
#include "library/library_names.h"
#include "library/library_startup.h"
#include "library/report_building.h"

extern "C" {

void THEREPORTDESIGNER(void) {
  library::RunDesignerForHost();
}

void RDREPORTSTART(const char* typeName, size_t typeNameLength, const char* designName,
                   size_t designNameLength) {
  // The warnings of the tables' open are boxes only where a user can answer them.
  if (library::HasScreen()) library::EnsureApplication();
  library::RDREPORTSTART(library::hostText(typeName, typeNameLength),
                         library::hostText(designName, designNameLength));
  library::EnsureApplication();
}

int16_t RDREADTOREPORT(QosimexReport* report, int16_t action, int16_t detailNumber, int32_t band,
                       int32_t* controlCounter, char* fieldName, size_t fieldNameLength) {
  if (!report || !controlCounter) return 0;
  library::EnsureApplication();
  std::span<char> name = fieldName ? std::span<char>(fieldName, fieldNameLength) : std::span<char>();
  return library::RDREADTOREPORT(*reinterpret_cast<report::Report*>(report), action, detailNumber, band,
                                 *controlCounter, name);
}

void RDREPORTEND(void) {
  library::RDREPORTEND();
}

void SETRPTDESFILENAMES(void) {
  library::SetTableNames();
}

void RDREBUILDKEYS(void) {
  library::RebuildKeys();
}

}  // extern "C"
