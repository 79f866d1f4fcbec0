// The library's start-up and shut-down as the loader calls them, and the tables the library may create.
#include "library/library_startup.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/design_database.h"
#include "platform/store/errors.h"

namespace {

// Fixture for the library's loader entry point; each test leaves tables open and the library
// loaded, and its tear-down puts both back.
class LibraryEntryTest : public ::testing::Test {
 protected:
  // Closes every table either test may have opened before unloading, then sets the program kind
  // back to the setup program so no test inherits the library's kind.
  void TearDown() override {
    for (store::Table* table : std::initializer_list<store::Table*>{&*R_StdDes, &*E_Design, &*E_Content,
                                                                    &*R_Types, &*R_Design, &*R_Content})
      table->close();
    library::LibraryEntry(library::LibraryUnloading);
    setProgramKind(ProgramKind::SetupProgram);
  }
};

TEST_F(LibraryEntryTest, LoadingBlanksTheNamesAndSetsTheLibrarysBuild) {
  setProgramKind(ProgramKind::SetupProgram);
  Glo_R_Design_Name.assign("left over");
  Glo_Layoutfile_Name.assign("left over");
  EXPECT_TRUE(library::LibraryEntry(library::LibraryLoading));
  EXPECT_TRUE(Glo_R_Design_Name.clipped().empty());
  EXPECT_TRUE(Glo_Layoutfile_Name.clipped().empty());
  EXPECT_EQ(programKind(), ProgramKind::Library);
  EXPECT_TRUE(library::LibraryEntry(2));  // a thread starting: nothing
}

TEST_F(LibraryEntryTest, OnlyTheStandardDesignAndExchangeTablesMayBeCreated) {
  QTemporaryDir dir;
  library::LibraryEntry(library::LibraryLoading);
  Glo_RptDes1_Name.assign(dir.filePath("main.db").toStdString());
  Glo_Layoutfile_Name.assign(dir.filePath("layout.db").toStdString());
  GLO_EXPORTFILENAME.assign(dir.filePath("export.db").toStdString());
  // The report tables' names follow from the main and layout names; the exchange tables take the
  // export file's name by hand.
  SETRPTDESFILENAMES();
  Glo_E_Design_Name.assign(GLO_EXPORTFILENAME.clipped());
  Glo_E_Content_Name.assign(GLO_EXPORTFILENAME.clipped());
  for (store::Table* table : std::initializer_list<store::Table*>{&*R_StdDes, &*E_Design, &*E_Content})
    EXPECT_TRUE(table->create()) << table->declaration().label << ": " << table->errorCode();
  // The three tables a report holds open refuse creation with NoCreateAttribute; the error code is
  // printed when an expected creation fails.
  for (store::Table* table : std::initializer_list<store::Table*>{&*R_Types, &*R_Design, &*R_Content}) {
    EXPECT_FALSE(table->create()) << table->declaration().label;
    EXPECT_EQ(table->errorCode(), store::NoCreateAttribute) << table->declaration().label;
  }
}

}  // namespace
