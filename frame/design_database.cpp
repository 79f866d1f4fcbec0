// Declarations of the design database's fourteen tables, their per-thread instances and the
// running thread's store session. Layer: frame; all file work goes through platform/store.
#include "frame/design_database.h"

#include <cstddef>

namespace {

using store::FieldType;
using F = store::FieldDeclaration;
using K = store::KeyDeclaration;

// FIELD builds a field declaration from the packed record struct: the member's name as text, its
// store type, its byte offset and its size. Offsets and sizes therefore always follow the layouts
// in design_records.h, with none written by hand.
#define FIELD(Record, Name, Type)                                        \
  F {                                                                    \
#Name, FieldType::Type, offsetof(Record, Name), sizeof(Record::Name) \
  }

// Named flags for the positional key arguments: unique, primary and omits-empty. Duplicates and a
// plain false in the unique place mean the same thing.
constexpr bool Unique = true, Duplicates = false, Primary = true, OmitsEmpty = true;

// Copies a declaration but gives it another label, prefix and create permission. Fields, keys,
// record size and table name stay as in the original. The update and exchange tables therefore
// read the same records under their own name variables.
store::TableDeclaration copyAs(const store::TableDeclaration& from, const char* label, const char* prefix,
                               bool alwaysCreatable) {
  store::TableDeclaration copy = from;
  copy.label = label;
  copy.prefix = prefix;
  copy.alwaysCreatable = alwaysCreatable;
  return copy;
}

}  // namespace

// Arguments in order: label, prefix, table name (the same name that follows "\!" in the table's
// name variable), record size, fields, then keys. Each key gives its name, its parts, then the
// unique, primary and omits-empty flags.
const store::TableDeclaration R_Types_Declaration{
    "R_Types",
    "R_T",
    "LTypes",
    sizeof(TypesRecord),
    {FIELD(TypesRecord, TYPENUMBER, Long), FIELD(TypesRecord, TYPENAME, String),
     FIELD(TypesRecord, STANDARDDESIGN, Long), FIELD(TypesRecord, NUMBEROFDETAILS, Byte)},
    {K{"TYPENUMBERKEY", {"TYPENUMBER"}, Unique, Primary, false},
     K{"TYPENAMEKEY", {"TYPENAME"}, Unique, false, false}},
};

// FIELDNAMEKEY and USERFIELDKEY allow duplicates, so two catalogue fields may share a name; only
// FIELDNUMBER identifies a field.
const store::TableDeclaration R_Fields_Declaration{
    "R_Fields",
    "R_F",
    "AllFields",
    sizeof(FieldsRecord),
    {FIELD(FieldsRecord, FIELDNUMBER, Long), FIELD(FieldsRecord, USERFIELDNAME, String),
     FIELD(FieldsRecord, FIELDNAME, String), FIELD(FieldsRecord, FIELDTYPE, Byte),
     FIELD(FieldsRecord, BAND, Byte), FIELD(FieldsRecord, JUSTIFICATION, String),
     FIELD(FieldsRecord, RESIZABLE, Byte), FIELD(FieldsRecord, PICTURE, String)},
    {K{"FIELDNUMBERKEY", {"FIELDNUMBER"}, Unique, Primary, false},
     K{"FIELDNAMEKEY", {"FIELDNAME"}, Duplicates, false, false},
     K{"USERFIELDKEY", {"USERFIELDNAME"}, Duplicates, false, false}},
};

// Two unique keys over the same pair, in both orders. A type's fields and a field's types can both
// be read in order, and each pair is stored once.
const store::TableDeclaration R_FonT_Declaration{
    "R_FonT",
    "R_O",
    "FonTypes",
    sizeof(FonTRecord),
    {FIELD(FonTRecord, TYPENUMBER, Long), FIELD(FonTRecord, FIELDNUMBER, Long)},
    {K{"TYPEKEY", {"TYPENUMBER", "FIELDNUMBER"}, Unique, Primary, false},
     K{"FIELDKEY", {"FIELDNUMBER", "TYPENUMBER"}, Unique, false, false}},
};

const store::TableDeclaration R_BonTypes_Declaration{
    "R_BonTypes",
    "R_B",
    "BonTypes",
    sizeof(BonTypesRecord),
    {FIELD(BonTypesRecord, TYPENUMBER, Long), FIELD(BonTypesRecord, DETAILNUMBER, Byte),
     FIELD(BonTypesRecord, DETAILNAME, String), FIELD(BonTypesRecord, ABSOLUTE, Byte),
     FIELD(BonTypesRecord, PAGEBEFORE, Byte), FIELD(BonTypesRecord, PAGEAFTER, Byte),
     FIELD(BonTypesRecord, WITHPRIOR, Byte), FIELD(BonTypesRecord, WITHNEXT, Byte),
     FIELD(BonTypesRecord, XPOS, Long), FIELD(BonTypesRecord, YPOS, Long), FIELD(BonTypesRecord, WIDTH, Long),
     FIELD(BonTypesRecord, HEIGHT, Long)},
    {K{"TYPENUMBERKEY", {"TYPENUMBER", "DETAILNUMBER"}, Unique, Primary, false},
     K{"NAMEKEY", {"TYPENUMBER", "DETAILNAME"}, Unique, false, false}},
};

const store::TableDeclaration R_Pformats_Declaration{
    "R_Pformats",
    "R_P",
    "PaperFor",
    sizeof(PformatsRecord),
    {FIELD(PformatsRecord, FORMATNAME, String), FIELD(PformatsRecord, PAPERSCALE, String),
     FIELD(PformatsRecord, PAPERORIENTATION, String), FIELD(PformatsRecord, PAPERWIDTH, Long),
     FIELD(PformatsRecord, PAPERHEIGHT, Long)},
    {K{"FORMATKEY", {"FORMATNAME"}, Unique, Primary, false}},
};

const store::TableDeclaration R_Design_Declaration{
    "R_Design",
    "R_D",
    "Layouts",
    sizeof(DesignRecord),
    {FIELD(DesignRecord, DESIGNNUMBER, Long), FIELD(DesignRecord, TYPENUMBER, Long),
     FIELD(DesignRecord, DESIGNNAME, String)},
    {K{"DESIGNNUMBERKEY", {"DESIGNNUMBER"}, Unique, Primary, false},
     K{"TYPEKEY", {"TYPENUMBER", "DESIGNNAME"}, Unique, false, false}},
};

// The primary key is design number plus sequence number, so a design's content records are read in
// sequence. DESIGNNUMBERKEY allows duplicates and leaves out records whose key is empty.
const store::TableDeclaration R_Content_Declaration{
    "R_Content",
    "R_C",
    "Contents",
    sizeof(ContentRecord),
    {FIELD(ContentRecord, DESIGNNUMBER, Long), FIELD(ContentRecord, SEQUENCENUMBER, Long),
     FIELD(ContentRecord, RECORDTYPE, String), FIELD(ContentRecord, BCTYPE, Byte),
     FIELD(ContentRecord, THEDATA, Binary)},
    {K{"DESIGNNUMBERKEY", {"DESIGNNUMBER", "RECORDTYPE", "BCTYPE"}, Duplicates, false, OmitsEmpty},
     K{"DESIGNNUMBERSEQ", {"DESIGNNUMBER", "SEQUENCENUMBER"}, Unique, Primary, false}},
};

// The trailing true is alwaysCreatable. With setProgramKind restricting creation outside the setup
// program, R_StdDes can still be created in the standalone program and the library.
const store::TableDeclaration R_StdDes_Declaration{
    "R_StdDes",
    "R_S",
    "StdDesign",
    sizeof(StdDesRecord),
    {FIELD(StdDesRecord, TYPENR, Long), FIELD(StdDesRecord, STANDARDDESIGN, Long)},
    {K{"TYPENUMBERKEY", {"TYPENR"}, Unique, Primary, OmitsEmpty}},
    true,
};

// The update copies pass false, so outside the setup program they must already exist. The two
// exchange copies below pass true, so any build may create them.
const store::TableDeclaration I_Types_Declaration = copyAs(R_Types_Declaration, "I_Types", "I_T", false);
const store::TableDeclaration I_Fields_Declaration = copyAs(R_Fields_Declaration, "I_Fields", "I_F", false);
const store::TableDeclaration I_FonT_Declaration = copyAs(R_FonT_Declaration, "I_FonT", "I_O", false);
const store::TableDeclaration I_BonTypes_Declaration =
    copyAs(R_BonTypes_Declaration, "I_BonTypes", "I_B", false);
const store::TableDeclaration E_Design_Declaration = copyAs(R_Design_Declaration, "E_Design", "E_D", true);
const store::TableDeclaration E_Content_Declaration = copyAs(R_Content_Declaration, "E_Content", "E_C", true);

// Each table, on construction, takes the running thread's session from DesignSession(), along with
// its declaration and its name variable.
ui::PerThread<R_TypesTable> R_Types;
ui::PerThread<R_FieldsTable> R_Fields;
ui::PerThread<R_FonTTable> R_FonT;
ui::PerThread<R_BonTypesTable> R_BonTypes;
ui::PerThread<R_PformatsTable> R_Pformats;
ui::PerThread<R_DesignTable> R_Design;
ui::PerThread<R_ContentTable> R_Content;
ui::PerThread<R_StdDesTable> R_StdDes;
ui::PerThread<I_TypesTable> I_Types;
ui::PerThread<I_FieldsTable> I_Fields;
ui::PerThread<I_FonTTable> I_FonT;
ui::PerThread<I_BonTypesTable> I_BonTypes;
ui::PerThread<E_DesignTable> E_Design;
ui::PerThread<E_ContentTable> E_Content;

// Eight R_ tables, then the four I_ and two E_ tables, in declaration order. Dereferencing each
// PerThread yields the running thread's own instance.
std::array<store::Table*, 14> AllDesignTables() {
  return {&*R_Types,  &*R_Fields, &*R_FonT,   &*R_BonTypes, &*R_Pformats, &*R_Design, &*R_Content,
          &*R_StdDes, &*I_Types,  &*I_Fields, &*I_FonT,     &*I_BonTypes, &*E_Design, &*E_Content};
}

store::Session& DesignSession() {
  // A single holder, built on the first call. Each logical thread gets its own session, so one
  // thread's errors and transactions never show in another's.
  static ui::PerThread<store::Session> sessions;
  return *sessions;
}

// Reads the error state of the thread's last table operation on any of its tables, because every
// one of them reports through this shared session.
int ERRORCODE() {
  return DesignSession().errorCode();
}

std::string ERROR() {
  return DesignSession().errorText();
}

int FILEERRORCODE() {
  return DesignSession().fileErrorCode();
}

std::string FILEERROR() {
  return DesignSession().fileErrorText();
}

// Passes seconds and the tables to the thread's session. The tables should be this thread's
// instances, as AllDesignTables() returns them.
bool LOGOUT(double seconds, std::initializer_list<store::Table*> tables) {
  return DesignSession().logout(seconds, tables);
}

bool COMMIT() {
  return DesignSession().commit();
}

bool ROLLBACK() {
  return DesignSession().rollback();
}
