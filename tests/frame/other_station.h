// Another station on the design database, for the frame tests: bodies for a ChildProcess that
// reach the report types through a session of their own (the process's own connection and locks),
// to hold them in a transaction or change a record meanwhile. Test support only.
#pragma once

#include <functional>

#include "frame/design_database.h"
#include "tests/platform/store/child_process.h"

// Opens the report types named by Glo_R_Types_Name in a session of the child's own and runs what;
// its answer is the child's exit code (100 when the table does not open).
inline std::function<int(ChildProcess&)> OnOtherStationsTypes(
    std::function<int(ChildProcess&, store::Session&, store::TypedTable<TypesRecord>&)> what) {
  return [what](ChildProcess& self) {
    store::Session session;
    const store::NameVariable name = Glo_R_Types_Name;
    store::TypedTable<TypesRecord> types(session, R_Types_Declaration, &name);
    if (!types.open()) return 100;
    return what(self, session, types);
  };
}

// Holds the report types inside a transaction from ready() until the parent says go on.
inline std::function<int(ChildProcess&)> HoldingTheTypesInATransaction() {
  return OnOtherStationsTypes(
      [](ChildProcess& self, store::Session& session, store::TypedTable<TypesRecord>& types) {
        if (!session.logout(2, {&types})) return 1;
        self.ready();
        self.waitForParent();
        session.rollback();
        return 0;
      });
}

// Writes the report type numbered number with what change does to it; exit code 0 when written.
inline std::function<int(ChildProcess&)> ChangingTheType(std::int32_t number,
                                                         std::function<void(TypesRecord&)> change) {
  return OnOtherStationsTypes(
      [number, change](ChildProcess&, store::Session&, store::TypedTable<TypesRecord>& types) {
        types.record().TYPENUMBER = number;
        if (!types.get(R_T_TYPENUMBERKEY)) return 2;
        change(types.record());
        return types.put() ? 0 : 3;
      });
}
