// The library's start-up and shut-down as the loader calls them.
#include "library/library_startup.h"

#include <gtest/gtest.h>

#include "frame/design_names.h"
#include "platform/store/declaration.h"

namespace {

TEST(LibraryEntry, LoadingBlanksTheNamesAndAllowsCreatingOnlyTheLibrarysTables) {
  setProgramKind(ProgramKind::SetupProgram);
  Glo_R_Design_Name.assign("left over");
  Glo_Layoutfile_Name.assign("left over");
  EXPECT_TRUE(library::LibraryEntry(library::LibraryLoading));
  EXPECT_TRUE(Glo_R_Design_Name.clipped().empty());
  EXPECT_TRUE(Glo_Layoutfile_Name.clipped().empty());
  EXPECT_EQ(programKind(), ProgramKind::Library);
  EXPECT_TRUE(store::isCreateRestricted());
  EXPECT_TRUE(library::LibraryEntry(2));  // a thread starting: nothing
  EXPECT_TRUE(library::LibraryEntry(library::LibraryUnloading));
  setProgramKind(ProgramKind::SetupProgram);
}

}  // namespace
