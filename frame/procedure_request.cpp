// The request and response a window procedure keeps for its run. Layer: frame.
#include "frame/procedure_request.h"

#include "frame/request_response.h"

namespace frame {

ProcedureRequest::ProcedureRequest() : working(*Glo_Request), received_(*Glo_Request) {
  *Glo_Request = NoRequest;
  *Glo_Response = 0;
}

ProcedureRequest::~ProcedureRequest() {
  *Glo_Response = response == 0 ? RequestCancelled : response;
}

}  // namespace frame
