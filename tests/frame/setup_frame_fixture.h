// The application frame and its dialogs under test: a scratch folder as the current directory (the
// settings file lies there), stand-ins for the windows the frame starts, and the frame run on a
// logical thread of its own with a command line of the test's choosing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "design_fixture.h"
#include "frame/command_line.h"
#include "frame/setup_frame.h"
#include "platform/files/file_system.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

// The windows the frame started, by name, each with the threads it ran on.
inline std::map<std::string, std::vector<int>>& startedWindows() {
  static std::map<std::string, std::vector<int>> started;
  return started;
}

template <const char* name>
void recordStart() {
  startedWindows()[name].push_back(ui::currentThread());
}

// A stand-in for the designer: a window that stays open until it is closed.
inline void standInDesigner() {
  static const ui::WindowSpec spec = [] {
    ui::WindowSpec w;
    w.caption = "Report Designer";
    return w;
  }();
  startedWindows()["designer"].push_back(ui::currentThread());
  ui::Window window(spec);
  window.open();
  while (window.accept()) {
  }
}

inline constexpr char kAbout[] = "about";
inline constexpr char kImport[] = "import";
inline constexpr char kReportTypes[] = "report types";

class SetupFrameFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    frame::InitGlobalData();  // the program starts with every name blank
    testFolder_ = files::currentDirectory();
    ASSERT_TRUE(files::setCurrentDirectory(dir_.path().toStdString()));
    startedWindows().clear();
    frame::FrameProcedures = {};
  }
  void TearDown() override {
    files::setCurrentDirectory(testFolder_);
    frame::FrameProcedures = {};
    setCommandLine({});
    DesignFixture::TearDown();
  }

  // Makes tables of the fixture's main.db and layout.db, leaving every name blank again as the
  // program starts.
  template <class... Tables>
  void createTables(const Tables&... tables) {
    Glo_RptDes1_Name.assign(path("main.db"));
    Glo_Layoutfile_Name.assign(path("layout.db"));
    SETRPTDESFILENAMES();
    (createEmpty(tables), ...);
  }

  // The frame's windows that exist so far, with the designer as a window that stays open.
  static void offerWindows() {
    frame::FrameProcedures.AboutWindow = recordStart<kAbout>;
    frame::FrameProcedures.ImportReportFiles = recordStart<kImport>;
    frame::FrameProcedures.BrowseReportTypes = recordStart<kReportTypes>;
    frame::FrameProcedures.THEREPORTDESIGNER = standInDesigner;
  }

  static void setCommandLine(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tolmerin");
    frame::SetCommandLine(int(arguments.size()), arguments.data());
  }

  // Starts the frame with the command line; frameEnded_ tells when SetupFrame has returned.
  int startFrame(std::vector<const char*> arguments = {}) {
    setCommandLine(std::move(arguments));
    frameEnded_ = false;
    frameThread_ = rt_.start([this] {
      frame::SetupFrame();
      frameEnded_ = true;
    });
    return frameThread_;
  }

  ui::Window& frameWindow() { return *rt_.window(frameThread_); }
  bool isDisabled(std::string_view use) {
    return frameWindow().property(use, ui::Prop::Disable).number() != 0;
  }
  std::string caption() { return frameWindow().property(0, ui::Prop::Text).text(); }
  void choose(std::string_view use) { rt_.post(ui::Event::Accepted, use, frameThread_); }

  // Where the test program runs: under build/, where screenshots are kept.
  std::string testFolder_;
  int frameThread_ = 0;
  bool frameEnded_ = false;
};
