// The library's windowless key rebuild. Layer: library/; the rebuild of each table is frame's.
#include "library/key_rebuild.h"

#include "frame/design_database.h"
#include "frame/design_names.h"
#include "frame/open_file_checked.h"

namespace library {

void RebuildKeys() {
  SETRPTDESFILENAMES();
  store::Table* const tables[] = {&*R_BonTypes, &*R_Fields, &*R_FonT,   &*R_Pformats,
                                  &*R_Types,    &*R_Design, &*R_StdDes, &*R_Content};
  for (store::Table* table : tables)
    RebuildFileKeys(*table);
}

}  // namespace library
