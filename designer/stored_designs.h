// The design records the designer's pickers and window work on beside the content records: finding
// a design by type and name, numbering a new one, the standard design of a report type, and
// deleting a design with everything that names it. Layer: designer/; store calls through the
// design database's tables only, no windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace designer {

// Reads the design of the report type with that name (R_D:TYPEKEY, names compared without regard
// to case) into the R_Design buffer. R_Design is open on this thread. False when there is none;
// the buffer then holds the type and the name asked for.
bool FindDesign(std::int32_t typeNumber, std::string_view name);

// One higher than the highest design number in R_Design over all report types; 1 on an empty
// table. R_Design is open; its record buffer is left as it was.
std::int32_t NextDesignNumber();

// The design number R_StdDes names for the report type, 0 when the type has no standard design.
// R_StdDes is open; its buffer holds the record read (or the type asked for).
std::int32_t StandardDesignOf(std::int32_t typeNumber);

// The name of the report type's standard design, read without disturbing the R_Design buffer;
// nullopt when the type has none, or when the design it names is gone. R_Design and R_StdDes are
// open.
std::optional<std::string> StandardDesignName(std::int32_t typeNumber);

// The standard-design toggle, decided by the stored record and not by what a check box shows: a
// type without a record gets one naming the design; a record naming this design is deleted (the
// type is left without a standard design); a record naming another design is pointed at this
// one. R_StdDes is open. False when the store refused the write (the error is the session's).
bool ToggleStandardDesign(std::int32_t typeNumber, std::int32_t designNumber);

// What deleting a design came to.
struct DesignDeletion {
  enum Outcome {
    Deleted,
    TypeNotRead,    // the report type's row could not be read: nothing was deleted
    DesignNotRead,  // the design's row could not be read: nothing was deleted
    Failed,         // the transaction could not begin, a write failed, or the commit: nothing was deleted
  };
  Outcome outcome = Deleted;
  int errorCode = 0;  // the store's error of the failed step
  std::string errorText;
};

// Deletes a design of a report type, all or nothing, in one transaction over R_Types, R_Content,
// R_Design and R_StdDes that waits at most 2 seconds for other stations' locks: the type's
// R_T:STANDARDDESIGN goes back to 0 when it names the design, the type's R_StdDes record goes when
// it names the design (so that a later design given the same number does not become standard by
// accident), then the design's content records and its R_Design row. The four tables are held by
// use count for the call. Leaves the R_Types buffer on the type's row as read.
DesignDeletion DeleteStoredDesign(std::int32_t designNumber, std::int32_t typeNumber);

}  // namespace designer
