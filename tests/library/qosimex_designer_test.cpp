// The report designer opened through libqosimex.so by a host that loaded it with dlopen: closed by
// its user (a timer of the host here) and opened again, asked for again while it runs, in a Qt host that
// keeps its application and in a host without Qt that gets one for each call; and the library loaded and
// unloaded twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "frame/design_database.h"
#include "frame/design_names.h"
#include "tests/library/loaded_library.h"
#include "tests/support/scratch_files.h"

namespace {

using namespace testsupport;

// Exit statuses of the host processes below.
enum HostEnd {
  Done = 0,
  NoLibrary = 2,
  NoTables,
  DesignerNotShown,
  NestedEventLoop,
  ApplicationKept,
  ApplicationLost
};

// Every design table made empty in dir, as the setup program leaves a new pair: the library may
// create none of those the designer opens.
bool makeDesignTables(const ScratchDir& dir) {
  setProgramKind(ProgramKind::SetupProgram);
  Glo_RptDes1_Name.assign(dir.file("main.db"));
  Glo_Layoutfile_Name.assign(dir.file("layout.db"));
  SETRPTDESFILENAMES();
  for (store::Table* table :
       std::initializer_list<store::Table*>{&*R_Pformats, &*R_Types, &*R_Content, &*R_FonT, &*R_Design,
                                            &*R_Fields, &*R_BonTypes, &*R_StdDes}) {
    if (!table->create()) return false;
    table->close();
  }
  return true;
}

// What the host's timer saw while the designer ran.
struct DesignerWatch {
  int closed = 0;            // designer windows the "user" closed
  bool nestedLoop = false;   // a QEventLoop ran under the host's call
  bool otherThread = false;  // the designer ran off the host's thread
};
DesignerWatch watch;
Qt::HANDLE hostThread = nullptr;
// When set, the first shown designer is asked for again before it is closed: a second call while
// one runs brings it to the front and returns.
const LoadedLibrary* callAgainWhileOpen = nullptr;
bool calledAgain = false;

// The user's part, on each tick: a shown designer window is closed through its close box.
void closeShownDesigner() {
  if (QThread::currentThread()->loopLevel() > 0) watch.nestedLoop = true;
  if (QThread::currentThreadId() != hostThread) watch.otherThread = true;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || !widget->windowTitle().startsWith("Report Designer")) continue;
    if (widget->property("closedByTest").toBool()) continue;
    if (callAgainWhileOpen && !calledAgain) {
      calledAgain = true;
      callAgainWhileOpen->design();
    }
    widget->setProperty("closedByTest", true);
    ++watch.closed;
    widget->close();
  }
}

// Runs the designer once and answers whether its window was shown and closed.
bool designOnce(const LoadedLibrary& lib) {
  const int before = watch.closed;
  lib.design();
  return watch.closed == before + 1;
}

void nameDatabases(const LoadedLibrary& lib, const ScratchDir& dir) {
  lib.setName("Glo_RptDes1_Name", dir.file("main.db"));
  lib.setName("Glo_Layoutfile_Name", dir.file("layout.db"));
}

[[noreturn]] void qtHostOpensTheDesignerTwice() {
  ScratchDir dir;
  if (!makeDesignTables(dir)) std::exit(NoTables);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "host";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  hostThread = QThread::currentThreadId();
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, closeShownDesigner);
  user.start(20);

  LoadedLibrary lib;
  if (!lib.isLoaded()) std::exit(NoLibrary);
  nameDatabases(lib, dir);
  callAgainWhileOpen = &lib;
  for (int round = 0; round < 2; ++round)
    if (!designOnce(lib)) std::exit(DesignerNotShown);
  if (!calledAgain) std::exit(DesignerNotShown);
  if (watch.nestedLoop || watch.otherThread) std::exit(NestedEventLoop);
  if (QCoreApplication::instance() != &application) std::exit(ApplicationLost);
  std::exit(Done);
}

TEST(QosimexDesigner, AQtHostKeepsItsApplicationAndTheDesignerRunsInItsEventsTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(qtHostOpensTheDesignerTwice(), ::testing::ExitedWithCode(Done), "");
}

// In a host without Qt the user's timer is started by each application the library makes.
void startUserTimer() {
  hostThread = QThread::currentThreadId();
  auto* user = new QTimer(QCoreApplication::instance());
  QObject::connect(user, &QTimer::timeout, closeShownDesigner);
  user->start(20);
}

[[noreturn]] void hostWithoutQtOpensTheDesignerAcrossTwoLoads() {
  ScratchDir dir;
  if (!makeDesignTables(dir)) std::exit(NoTables);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qAddPreRoutine(startUserTimer);
  for (int load = 0; load < 2; ++load) {
    LoadedLibrary lib;
    if (!lib.isLoaded()) std::exit(NoLibrary);
    nameDatabases(lib, dir);
    for (int round = 0; round < 2; ++round) {
      if (!designOnce(lib)) std::exit(DesignerNotShown);
      if (QCoreApplication::instance()) std::exit(ApplicationKept);  // made for the call only
    }
  }
  if (watch.nestedLoop || watch.otherThread) std::exit(NestedEventLoop);
  std::exit(Done);
}

TEST(QosimexDesigner, AHostWithoutQtGetsAnApplicationForEachCallAcrossTwoLoads) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(hostWithoutQtOpensTheDesignerAcrossTwoLoads(), ::testing::ExitedWithCode(Done), "");
}

}  // namespace
