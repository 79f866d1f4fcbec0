// Start-up values of the global data, what each new logical thread starts with, and the teardown.
#include "frame/global_data.h"

#include "design_fixture.h"
#include "frame/designer_texts.h"
#include "frame/font_faces.h"
#include "frame/request_response.h"
#include "frame/saved_error.h"
#include "frame/tag_queues.h"
#include "frame/use_counts.h"
#include "platform/ui/threads.h"

namespace {

using GlobalDataTest = DesignFixture;

TEST_F(GlobalDataTest, AfterStartUpEveryTableNameIsBlankAndNoTableOpens) {
  createEmpty(R_Types);
  Glo_File_I_Files.assign(path("update.db"));
  GLO_EXPORTFILENAME.assign(path("exchange.db"));
  SETRPTDESFILENAMES();
  Glo_E_Design_Name.assign(path("exchange.db") + "\\!Layouts");
  R_T->TYPENUMBER = 12;
  *Glo_Request = 2;
  *Glo_Response = 1;
  frame::DesignerTexts.load(path("qosimes.ini"));  // no file: every text its English default
  // A saved error left by an earlier run in this process (a library loaded a second time).
  Glo_SavedErrorCode = 90;
  Glo_SavedError.assign("File System Error");
  Glo_SavedFileErrorCode = 28;
  Glo_SavedFileError.assign("No space left on device");

  // InitGlobalData is expected to undo each value set above: names blanked, counts and codes
  // zeroed, the saved error cleared, and the texts marked for reloading.
  frame::InitGlobalData();

  for (const store::NameVariable* name :
       {&Glo_RptDes1_Name, &Glo_Layoutfile_Name, &Glo_File_I_Files, &GLO_EXPORTFILENAME, &Glo_R_Types_Name,
        &Glo_R_Fields_Name, &Glo_R_FonT_Name, &Glo_R_BonTypes_Name, &Glo_R_Pformats_Name, &Glo_R_Design_Name,
        &Glo_R_Content_Name, &Glo_R_StdDes_Name, &Glo_I_Types_Name, &Glo_I_Fields_Name, &Glo_I_FonT_Name,
        &Glo_I_BonTypes_Name, &Glo_E_Design_Name, &Glo_E_Content_Name})
    EXPECT_TRUE(name->isBlank()) << name->str();
  // A text passes only if it holds nothing but spaces, so an empty text passes too.
  for (std::string_view text : frame::DesignerTexts.texts())
    EXPECT_EQ(text.find_first_not_of(' '), std::string_view::npos) << text;
  EXPECT_EQ(frame::DesignerTexts.loaded, 0) << "the texts are read again at the next start";
  EXPECT_EQ(R_T->TYPENUMBER, 0);
  EXPECT_EQ(*Glo_Request, 0);
  EXPECT_EQ(*Glo_Response, 0);
  EXPECT_EQ(Glo_SavedErrorCode, 0);
  EXPECT_TRUE(Glo_SavedError.isBlank());
  EXPECT_EQ(Glo_SavedFileErrorCode, 0);
  EXPECT_TRUE(Glo_SavedFileError.isBlank());
  // createEmpty made this table, yet the open must fail once its name has been blanked.
  EXPECT_FALSE(R_Types->open());
  EXPECT_FALSE(R_Types->isOpen());
}

TEST_F(GlobalDataTest, ANewLogicalThreadStartsWithEmptyTagsZeroCountsAndClosedTables) {
  createEmpty(R_Types);
  R_D->DESIGNNUMBER = 3;
  ToggleDesignTag();
  *Glo_Request = 4;
  *Glo_R_Types_UseCount = 1;
  ASSERT_TRUE(R_Types->open());

  bool checked = false;
  // The body runs as a new logical thread; each value set above on this thread must look fresh
  // there.
  rt_.start([&] {
    EXPECT_TRUE(TAG::R_D->isEmpty());
    EXPECT_TRUE(TAG::R_O->isEmpty());
    EXPECT_TRUE(TAG::R_F->isEmpty());
    EXPECT_EQ(*Glo_Request, 0);
    EXPECT_EQ(*Glo_R_Types_UseCount, 0);
    EXPECT_FALSE(R_Types->isOpen());
    EXPECT_EQ(R_D->DESIGNNUMBER, 0);
    checked = true;
  });
  // The flag proves the body ran before start returned, so its expectations were checked.
  EXPECT_TRUE(checked);
  // This thread keeps its own state after the other thread ends: still one design tag and no field
  // tags.
  EXPECT_EQ(CountFieldTags(), 0);
  EXPECT_EQ(TAG::R_D->records(), 1u);
}

TEST_F(GlobalDataTest, TeardownFreesTheTagQueuesAndTheFontList) {
  R_D->DESIGNNUMBER = 3;
  ToggleDesignTag();
  R_O->TYPENUMBER = 1;
  ToggleFieldOnTypeTag();
  R_F->FIELDNUMBER = 2;
  ToggleFieldTag();
  AddFontFace(32, "Arial");

  // FreeGlobalData must empty the three tag queues and the font list filled above.
  frame::FreeGlobalData();
  EXPECT_TRUE(TAG::R_D->isEmpty());
  EXPECT_TRUE(TAG::R_O->isEmpty());
  EXPECT_TRUE(TAG::R_F->isEmpty());
  EXPECT_TRUE(FONT_Q.isEmpty());
}

// The counter lives at namespace scope so a captureless lambda can change it.
int resets = 0;

TEST_F(GlobalDataTest, RegisteredResetsRunWithEveryInitialisation) {
  frame::RegisterGlobalDataReset([] { ++resets; });
  // The counter is zeroed after registering, so only the two initialisations below are counted,
  // one reset each.
  resets = 0;
  frame::InitGlobalData();
  frame::InitGlobalData();
  EXPECT_EQ(resets, 2);
}

}  // namespace
