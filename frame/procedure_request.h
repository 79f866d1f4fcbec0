// What every window procedure keeps for its run under the request and response protocol: the
// request it received, its working request, its response and its force-refresh flag.
// Layer: frame; per-thread globals only, no windows here.
#pragma once

#include <cstdint>

namespace frame {

// Glo:Request values: what a caller asks of the window it opens.
enum Request : std::int32_t {
  NoRequest = 0,
  InsertRecord = 1,
  ChangeRecord = 2,
  DeleteRecord = 3,
  SelectRecord = 4,
};

// Glo:Response values: a window's outcome for its caller.
enum Response : std::int32_t {
  RequestCompleted = 1,
  RequestCancelled = 2,
};

// A window procedure makes one on entry and keeps it for its whole run, on its logical thread:
//   ProcedureRequest request;   // takes Glo:Request, clears Glo:Request and Glo:Response
//   ...                         // request.response = RequestCompleted when done
// and on leaving, however it leaves, Glo:Response becomes the response (2 when it is 0).
class ProcedureRequest {
 public:
  ProcedureRequest();
  ~ProcedureRequest();
  ProcedureRequest(const ProcedureRequest&) = delete;
  ProcedureRequest& operator=(const ProcedureRequest&) = delete;

  // The request taken from Glo:Request on entry; never changes.
  std::int32_t received() const { return received_; }

  std::int32_t working;                      // the received request, changed while a form runs
  std::int32_t response = RequestCancelled;  // handed to Glo:Response on exit
  bool forceRefresh = false;                 // the next refresh re-reads every list
  bool acceptAll = false;                    // a form accepting every control: refreshes wait

 private:
  std::int32_t received_;
};

}  // namespace frame
