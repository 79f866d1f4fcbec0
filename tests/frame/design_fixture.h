// A fresh pair of design database files in a temporary folder, with the table names set, for the
// frame tests; test mode of the window runtime so that boxes are scripted and halts caught.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "frame/design_database.h"
#include "frame/global_data.h"
#include "frame/use_counts.h"
#include "platform/ui/test_runtime.h"

// Runs what with context current, as on another logical thread, and comes back even when what
// fails an assertion.
template <class F>
void onThread(ui::ThreadContext& context, F&& what) {
  struct Back {
    ~Back() { ui::setCurrentContext(nullptr); }
  } back;
  ui::setCurrentContext(&context);
  what();
}

// Runs what and answers the halt text it ended with ("" when it returned).
template <class F>
std::string haltTextOf(F&& what) {
  try {
    what();
  } catch (const ui::Halted& halted) {
    return halted.text();
  }
  return "";
}

class DesignFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    setProgramKind(ProgramKind::SetupProgram);
    frame::InitGlobalData();
    Glo_RptDes1_Name.assign(path("main.db"));
    Glo_Layoutfile_Name.assign(path("layout.db"));
    SETRPTDESFILENAMES();
  }
  // The main thread's table instances and counts outlive a test: leave them as a new thread has them,
  // so that tests run one after another in one process as well as each in its own.
  void TearDown() override {
    ui::setCurrentContext(nullptr);
    for (store::Table* table : AllDesignTables())
      table->close();
    for (ui::PerThread<std::int32_t>* count :
         {&Glo_R_Types_UseCount, &Glo_R_Fields_UseCount, &Glo_R_FonT_UseCount, &Glo_R_BonTypes_UseCount,
          &Glo_R_Pformats_UseCount, &Glo_R_Design_UseCount, &Glo_R_Content_UseCount, &Glo_R_StdDes_UseCount,
          &Glo_E_Design_UseCount, &Glo_E_Content_UseCount})
      **count = 0;
    setProgramKind(ProgramKind::SetupProgram);
    frame::FreeGlobalData();
  }

  std::string path(const std::string& file) const {
    return dir_.filePath(QString::fromStdString(file)).toStdString();
  }

  // Creates the table empty (and its file when missing), leaving this thread's instance closed.
  template <class T>
  static void createEmpty(const ui::PerThread<T>& table) {
    ASSERT_TRUE(table->create()) << table->name() << ": " << ERRORCODE();
    table->close();
  }

  ui::test::TestRuntime rt_;
  QTemporaryDir dir_;
};
