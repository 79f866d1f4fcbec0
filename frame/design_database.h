// The design database's fourteen tables: declarations, per-thread table instances (R_Types ...),
// record-buffer prefixes (R_T->TYPENAME), keys (R_T_TYPENAMEKEY) and the thread's store errors.
// Layer: frame; reaches the files only through platform/store.
//
// R_Types is a ui::PerThread: R_Types->next() acts on the running logical thread's own instance,
// R_T->TYPENAME reads that instance's buffer. All tables of a logical thread share one
// store::Session, which holds that thread's error state (ERRORCODE() ...) and transactions.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "frame/design_names.h"
#include "frame/design_records.h"
#include "platform/base/thread_context.h"
#include "platform/store/table.h"

// Declarations (also usable for update and exchange copies: same layout, other label/prefix).
extern const store::TableDeclaration R_Types_Declaration;
extern const store::TableDeclaration R_Fields_Declaration;
extern const store::TableDeclaration R_FonT_Declaration;
extern const store::TableDeclaration R_BonTypes_Declaration;
extern const store::TableDeclaration R_Pformats_Declaration;
extern const store::TableDeclaration R_Design_Declaration;
extern const store::TableDeclaration R_Content_Declaration;
extern const store::TableDeclaration R_StdDes_Declaration;
extern const store::TableDeclaration I_Types_Declaration;
extern const store::TableDeclaration I_Fields_Declaration;
extern const store::TableDeclaration I_FonT_Declaration;
extern const store::TableDeclaration I_BonTypes_Declaration;
extern const store::TableDeclaration E_Design_Declaration;
extern const store::TableDeclaration E_Content_Declaration;

// The running logical thread's store session: its error state and transactions.
store::Session& DesignSession();

// A table instance bound to the thread's session, its declaration and its name variable.
template <class Record, const store::TableDeclaration& Declaration, store::NameVariable& Name>
class DesignTable : public store::TypedTable<Record> {
 public:
  DesignTable() : store::TypedTable<Record>(DesignSession(), Declaration, &Name) {}
};

using R_TypesTable = DesignTable<TypesRecord, R_Types_Declaration, Glo_R_Types_Name>;
using R_FieldsTable = DesignTable<FieldsRecord, R_Fields_Declaration, Glo_R_Fields_Name>;
using R_FonTTable = DesignTable<FonTRecord, R_FonT_Declaration, Glo_R_FonT_Name>;
using R_BonTypesTable = DesignTable<BonTypesRecord, R_BonTypes_Declaration, Glo_R_BonTypes_Name>;
using R_PformatsTable = DesignTable<PformatsRecord, R_Pformats_Declaration, Glo_R_Pformats_Name>;
using R_DesignTable = DesignTable<DesignRecord, R_Design_Declaration, Glo_R_Design_Name>;
using R_ContentTable = DesignTable<ContentRecord, R_Content_Declaration, Glo_R_Content_Name>;
using R_StdDesTable = DesignTable<StdDesRecord, R_StdDes_Declaration, Glo_R_StdDes_Name>;
using I_TypesTable = DesignTable<TypesRecord, I_Types_Declaration, Glo_I_Types_Name>;
using I_FieldsTable = DesignTable<FieldsRecord, I_Fields_Declaration, Glo_I_Fields_Name>;
using I_FonTTable = DesignTable<FonTRecord, I_FonT_Declaration, Glo_I_FonT_Name>;
using I_BonTypesTable = DesignTable<BonTypesRecord, I_BonTypes_Declaration, Glo_I_BonTypes_Name>;
using E_DesignTable = DesignTable<DesignRecord, E_Design_Declaration, Glo_E_Design_Name>;
using E_ContentTable = DesignTable<ContentRecord, E_Content_Declaration, Glo_E_Content_Name>;

// The tables, one instance per logical thread, each starting closed and cleared.
extern ui::PerThread<R_TypesTable> R_Types;
extern ui::PerThread<R_FieldsTable> R_Fields;
extern ui::PerThread<R_FonTTable> R_FonT;
extern ui::PerThread<R_BonTypesTable> R_BonTypes;
extern ui::PerThread<R_PformatsTable> R_Pformats;
extern ui::PerThread<R_DesignTable> R_Design;
extern ui::PerThread<R_ContentTable> R_Content;
extern ui::PerThread<R_StdDesTable> R_StdDes;
extern ui::PerThread<I_TypesTable> I_Types;
extern ui::PerThread<I_FieldsTable> I_Fields;
extern ui::PerThread<I_FonTTable> I_FonT;
extern ui::PerThread<I_BonTypesTable> I_BonTypes;
extern ui::PerThread<E_DesignTable> E_Design;
extern ui::PerThread<E_ContentTable> E_Content;

// The running thread's instances of all the tables above.
std::array<store::Table*, 14> AllDesignTables();

// A record prefix: R_T->FIELD is the running thread's R_Types buffer.
template <class TableType>
class RecordPrefix {
 public:
  explicit constexpr RecordPrefix(const ui::PerThread<TableType>& table) : table_(table) {}
  auto* operator->() const { return &table_->record(); }
  auto& operator*() const { return table_->record(); }

 private:
  const ui::PerThread<TableType>& table_;
};

inline const RecordPrefix<R_TypesTable> R_T{R_Types};
inline const RecordPrefix<R_FieldsTable> R_F{R_Fields};
inline const RecordPrefix<R_FonTTable> R_O{R_FonT};
inline const RecordPrefix<R_BonTypesTable> R_B{R_BonTypes};
inline const RecordPrefix<R_PformatsTable> R_P{R_Pformats};
inline const RecordPrefix<R_DesignTable> R_D{R_Design};
inline const RecordPrefix<R_ContentTable> R_C{R_Content};
inline const RecordPrefix<R_StdDesTable> R_S{R_StdDes};
inline const RecordPrefix<I_TypesTable> I_T{I_Types};
inline const RecordPrefix<I_FieldsTable> I_F{I_Fields};
inline const RecordPrefix<I_FonTTable> I_O{I_FonT};
inline const RecordPrefix<I_BonTypesTable> I_B{I_BonTypes};
inline const RecordPrefix<E_DesignTable> E_D{E_Design};
inline const RecordPrefix<E_ContentTable> E_C{E_Content};

// Keys, usable with the table operations: R_Types->set(R_T_TYPENAMEKEY).
inline constexpr store::Key R_T_TYPENUMBERKEY{&R_Types_Declaration, 0};
inline constexpr store::Key R_T_TYPENAMEKEY{&R_Types_Declaration, 1};
inline constexpr store::Key R_F_FIELDNUMBERKEY{&R_Fields_Declaration, 0};
inline constexpr store::Key R_F_FIELDNAMEKEY{&R_Fields_Declaration, 1};
inline constexpr store::Key R_F_USERFIELDKEY{&R_Fields_Declaration, 2};
inline constexpr store::Key R_O_TYPEKEY{&R_FonT_Declaration, 0};
inline constexpr store::Key R_O_FIELDKEY{&R_FonT_Declaration, 1};
inline constexpr store::Key R_B_TYPENUMBERKEY{&R_BonTypes_Declaration, 0};
inline constexpr store::Key R_B_NAMEKEY{&R_BonTypes_Declaration, 1};
inline constexpr store::Key R_P_FORMATKEY{&R_Pformats_Declaration, 0};
inline constexpr store::Key R_D_DESIGNNUMBERKEY{&R_Design_Declaration, 0};
inline constexpr store::Key R_D_TYPEKEY{&R_Design_Declaration, 1};
inline constexpr store::Key R_C_DESIGNNUMBERKEY{&R_Content_Declaration, 0};
inline constexpr store::Key R_C_DESIGNNUMBERSEQ{&R_Content_Declaration, 1};
inline constexpr store::Key R_S_TYPENUMBERKEY{&R_StdDes_Declaration, 0};
inline constexpr store::Key I_T_TYPENUMBERKEY{&I_Types_Declaration, 0};
inline constexpr store::Key I_T_TYPENAMEKEY{&I_Types_Declaration, 1};
inline constexpr store::Key I_F_FIELDNUMBERKEY{&I_Fields_Declaration, 0};
inline constexpr store::Key I_F_FIELDNAMEKEY{&I_Fields_Declaration, 1};
inline constexpr store::Key I_F_USERFIELDKEY{&I_Fields_Declaration, 2};
inline constexpr store::Key I_O_TYPEKEY{&I_FonT_Declaration, 0};
inline constexpr store::Key I_O_FIELDKEY{&I_FonT_Declaration, 1};
inline constexpr store::Key I_B_TYPENUMBERKEY{&I_BonTypes_Declaration, 0};
inline constexpr store::Key I_B_NAMEKEY{&I_BonTypes_Declaration, 1};
inline constexpr store::Key E_D_DESIGNNUMBERKEY{&E_Design_Declaration, 0};
inline constexpr store::Key E_D_TYPEKEY{&E_Design_Declaration, 1};
inline constexpr store::Key E_C_DESIGNNUMBERKEY{&E_Content_Declaration, 0};
inline constexpr store::Key E_C_DESIGNNUMBERSEQ{&E_Content_Declaration, 1};

// The running thread's store error state after its last table operation.
int ERRORCODE();
std::string ERROR();
int FILEERRORCODE();  // for 90 "File System Error": the operating system's code
std::string FILEERROR();

// Transactions of the running thread over the listed tables (this thread's instances).
bool LOGOUT(double seconds, std::initializer_list<store::Table*> tables);
bool COMMIT();
bool ROLLBACK();
