// The report designer opened through libqosimex.so by a host that loaded it with dlopen: closed by
// its user (a timer of the host here) and opened again, asked for again while it runs, in a Qt host that
// keeps its application and in a host without Qt that gets one for each call; and the library loaded and
// unloaded twice; F1 in it showing its help; and a host without Qt and without a display, told there
// is none.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// A Qt host on a pair of empty design tables in dir: its own application, offscreen.
std::unique_ptr<QApplication> qtHostOn(const ScratchDir& dir) {
  if (!makeDesignTables(dir)) std::exit(NoTables);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;  // Qt keeps them for the application's life
  static char name[] = "host";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

[[noreturn]] void qtHostOpensTheDesignerTwice() {
  ScratchDir dir;
  const auto application = qtHostOn(dir);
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
  if (QCoreApplication::instance() != application.get()) std::exit(ApplicationLost);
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

// The user's part in the help test: F1 on the shown designer, then, once the help window shows the
// designer's page, both closed. A user who sees no help within ten seconds gives up.
bool designerHelpShown = false;
void pressF1OnTheDesignerAndCloseItsHelp() {
  static int ticks = 0;
  if (++ticks > 500) std::exit(DesignerNotShown);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* help = qobject_cast<QTextBrowser*>(widget);
    if (!help || !help->isVisible()) continue;
    designerHelpShown = help->windowTitle() == "Report Designer Help" &&
                        help->source().toString().endsWith("/help/windows/report_designer.html");
    help->close();
    for (QWidget* designer : QApplication::topLevelWidgets())
      if (designer->isVisible() && designer->windowTitle().startsWith("Report Designer")) designer->close();
    return;
  }
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || !widget->windowTitle().startsWith("Report Designer")) continue;
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget, &f1);
    return;
  }
}

[[noreturn]] void hostPressesF1InTheDesigner() {
  ScratchDir dir;
  const auto application = qtHostOn(dir);
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, pressF1OnTheDesignerAndCloseItsHelp);
  user.start(20);
  LoadedLibrary lib;
  if (!lib.isLoaded()) std::exit(NoLibrary);
  nameDatabases(lib, dir);
  lib.design();
  std::exit(designerHelpShown ? Done : DesignerNotShown);
}

// The library names no help file; its designer's help is the designer's own pages all the same.
TEST(QosimexDesigner, F1InTheLibrarysDesignerShowsTheDesignersHelpPage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(hostPressesF1InTheDesigner(), ::testing::ExitedWithCode(Done), "");
}

// How a host run by runHostWithoutDisplay ended.
struct HostRun {
  bool finished = false;  // false: still running at the deadline, then killed
  int status = 0;         // waitpid's status when finished
  std::string errors;     // what the host wrote on standard error
};

// Runs the program arguments[0] with the rest in an environment without DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM, collecting its standard error. A host still running after a minute is killed:
// the deadline only tells a hang from an answer, the call under test returns at once.
HostRun runHostWithoutDisplay(const std::vector<std::string>& arguments) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM")
      environment.push_back(variable);
  }
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const std::string& variable : environment)
    envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);

  HostRun run;
  int errorPipe[2];
  if (pipe(errorPipe) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    dup2(errorPipe[1], STDERR_FILENO);
    close(errorPipe[0]);
    close(errorPipe[1]);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(errorPipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool pipeOpen = true;
  while (child > 0 && std::chrono::steady_clock::now() < deadline) {
    if (pipeOpen) {
      pollfd readable{errorPipe[0], POLLIN, 0};
      if (poll(&readable, 1, 100) > 0) {
        char buffer[512];
        const ssize_t got = read(errorPipe[0], buffer, sizeof buffer);
        if (got > 0)
          run.errors.append(buffer, std::size_t(got));
        else
          pipeOpen = false;
      }
    } else {
      usleep(100 * 1000);
    }
    if (!pipeOpen && waitpid(child, &run.status, WNOHANG) == child) {
      run.finished = true;
      break;
    }
  }
  if (child > 0 && !run.finished) {
    kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
  }
  close(errorPipe[0]);
  return run;
}

// A host without a Qt application where there is no display, and no platform named, would get the
// designer on an offscreen window nobody could see or close: the call would never return. It opens
// nothing, says why on standard error, and returns.
TEST(QosimexDesigner, AHostWithoutQtOrADisplayIsToldSoAndTheCallReturns) {
  ScratchDir dir;
  ASSERT_TRUE(makeDesignTables(dir));  // a pair the designer could open: only the display is missing
  const HostRun run =
      runHostWithoutDisplay({QOSIMEX_C_DESIGNER_HOST, dir.file("main.db"), dir.file("layout.db")});
  ASSERT_TRUE(run.finished) << "the designer call did not return\n" << run.errors;
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status) << "\n" << run.errors;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
  EXPECT_EQ(run.errors, "THEREPORTDESIGNER: there is no display to show the designer on\n");
}

}  // namespace
