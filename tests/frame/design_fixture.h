// A fresh pair of design database files in a temporary folder, with the table names set, for the
// frame tests; test mode of the window runtime so that boxes are scripted and halts caught.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "frame/design_database.h"
#include "frame/global_data.h"
#include "platform/ui/test_runtime.h"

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
  void TearDown() override { setProgramKind(ProgramKind::SetupProgram); }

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
