// The eight design tables of a new pair of databases, created empty. Layer: frame; reaches the files
// through platform/store.
#pragma once

#include <string>

namespace frame {

// Creates the eight design tables named by the table-name variables, empty (a table that exists is
// emptied), in the order R_Pformats, R_Types, R_Content, R_FonT, R_Design, R_Fields, R_BonTypes,
// R_StdDes, then opens and closes each in the same order. Every step is checked: at the first that
// fails the rest is not tried, and the answer says which table and the store's error ("The table
// x\!PaperFor could not be created: 5 Access Denied"). Empty when every table was made. Leaves
// every table closed.
std::string CreateDesignTables();

}  // namespace frame
