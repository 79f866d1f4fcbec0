// A host program using libqosimex.so as hosts do: loaded with dlopen, the database names set
// through the exported variables, a report built from a stored design with the exported procedures,
// host variables attached, printed to page images and PDF; and the library's export list.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/base/fixed_string.h"
#include "platform/report/render_outputs.h"
#include "platform/report/report_job.h"
#include "tests/library/loaded_library.h"
#include "tests/library/stored_design.h"
#include "tests/support/scratch_files.h"

#ifdef TOLMERIN_SANITIZE
// Libraries under Qt, loaded and unloaded with the library, keep a few bytes of their own at each
// load, which the leak checker would report; LoadingAndUnloadingAHundredTimes... measures instead.
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}
#endif

namespace {

using namespace testsupport;

std::string clipped(const char* text, std::size_t length) {
  return std::string(store::clip({text, length}));
}

// A host program run to its end: its exit status (as waitpid gives it) and its standard output.
struct HostRun {
  int status = 0;
  std::string output;
};

HostRun runHost(const std::string& command) {
  HostRun run;
  FILE* host = popen(command.c_str(), "r");
  if (!host) return {-1, "cannot start " + command};
  char line[512];
  while (fgets(line, sizeof line, host))
    run.output += line;
  run.status = pclose(host);
  return run;
}

TEST(QosimexHost, NamesAreBlankAfterLoadingAndBuiltOnRequest) {
  for (int load = 0; load < 2; ++load) {  // a second load starts blank again
    LoadedLibrary lib;
    ASSERT_TRUE(lib.isLoaded()) << dlerror();
    for (const char* variable : {"Glo_R_Design_Name", "Glo_R_Types_Name", "Glo_R_StdDes_Name",
                                 "Glo_RptDes1_Name", "Glo_Layoutfile_Name", "Glo_File_I_Files"}) {
      ASSERT_NE(lib.name(variable), nullptr) << variable;
      EXPECT_EQ(clipped(lib.name(variable), 255), "") << variable << " after load " << load;
    }
    lib.setName("Glo_RptDes1_Name", "/data/main.db");
    lib.setName("Glo_Layoutfile_Name", "/data/layout.db");
    lib.symbol<void()>("SETRPTDESFILENAMES")();
    EXPECT_EQ(clipped(lib.name("Glo_R_Design_Name"), 255), "/data/layout.db\\!Layouts");
    EXPECT_EQ(clipped(lib.name("Glo_R_StdDes_Name"), 255), "/data/layout.db\\!StdDesign");
    EXPECT_EQ(clipped(lib.name("Glo_R_Types_Name"), 255), "/data/main.db\\!LTypes");
  }
}

// An invoice list: a page header with a title and the page number, a detail of customer and amount.
std::vector<StoredRecord> invoiceList() {
  designer::LayoutHeader h = header('1', 8500, 11000);
  h.detailArea = {500, 1500, 7500, 8500};
  designer::LayoutControl amount = control(6, 4, "Amount", "@N12.2", 4000);
  amount.JUSTIFICATION = 'R';
  return {h,
          band(5, 2, 500, 600),
          band(7, 4, 0, 250),
          control(5, 2, {}, "Invoice list", 0),
          control(6, 2, "Pagenumber", "@N3", 6000),
          control(6, 4, "customer", "@S20", 0),
          amount};
}

TEST(QosimexHost, HostPrintsAStoredDesignToPageImagesAndPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Glo_RptDes1_Name.assign(dir.filePath("main.db").toStdString());
  Glo_Layoutfile_Name.assign(dir.filePath("layout.db").toStdString());
  ASSERT_TRUE(writeStoredDesigns({{"INVOICES", "List", invoiceList()}}));

  LoadedLibrary lib;
  ASSERT_TRUE(lib.isLoaded()) << dlerror();
  lib.setName("Glo_RptDes1_Name", dir.filePath("main.db").toStdString());
  lib.setName("Glo_Layoutfile_Name", dir.filePath("layout.db").toStdString());
  lib.start("Invoices", "list");

  report::Report r;
  const int header = r.addBand(report::BandKind::Header);
  const int detail = r.addBand(report::BandKind::Detail);
  std::int32_t counter = 0;
  std::array<char, 32> fieldName;
  fieldName.fill(' ');
  EXPECT_EQ(lib.read(r, 1, 0, 0, counter, fieldName), 0);
  EXPECT_EQ(counter, 100);

  char customer[20];
  double amount = 0;
  std::vector<std::string> attached;
  for (const auto& [action, detailNumber, band] :
       {std::array<int, 3>{5, 0, header}, std::array<int, 3>{7, 1, detail}}) {
    fieldName.fill(' ');
    while (lib.read(r, static_cast<int16_t>(action), static_cast<int16_t>(detailNumber), band, counter,
                    fieldName) == 1) {
      const std::string name = clipped(fieldName.data(), fieldName.size());
      attached.push_back(name);
      if (name == "CUSTOMER") r.attachText(counter, customer, sizeof customer);
      if (name == "AMOUNT") r.attachReal(counter, &amount);
    }
  }
  lib.end();
  EXPECT_EQ(attached, (std::vector<std::string>{"CUSTOMER", "AMOUNT"}));
  EXPECT_EQ(r.paper, 1);

  report::ReportJob job(r);
  for (int row = 1; row <= 60; ++row) {
    std::string text = "Customer " + std::to_string(row);
    text.resize(sizeof customer, ' ');
    std::copy_n(text.data(), sizeof customer, customer);
    amount = row * 1234.5;
    ASSERT_TRUE(job.print(detail));
  }
  const std::vector<report::Page> pages = job.finish();
  ASSERT_GE(pages.size(), 2u);

  std::vector<QString> texts;
  for (const report::DrawItem& item : pages.back().items)
    texts.push_back(item.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Customer 60"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "   74,070.00"), texts.end());  // @N12.2, 12 wide
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Invoice list"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), QString::number(pages.size()).rightJustified(3, ' ')),
            texts.end());

  QString error;
  const QStringList images = report::writePageImages(pages, dir.path(), "page", 48, &error);
  EXPECT_EQ(images.size(), static_cast<qsizetype>(pages.size())) << error.toStdString();
  ASSERT_TRUE(report::writePdf(pages, dir.filePath("invoices.pdf"), &error)) << error.toStdString();
  QFile pdf(dir.filePath("invoices.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// A host that builds and prints a report, then ends without unloading the library.
[[noreturn]] void hostEndingWithTheLibraryLoaded() {
  QTemporaryDir dir;
  Glo_RptDes1_Name.assign(dir.filePath("main.db").toStdString());
  Glo_Layoutfile_Name.assign(dir.filePath("layout.db").toStdString());
  if (!writeStoredDesigns({{"INVOICES", "List", invoiceList()}})) std::exit(2);
  auto* lib = new LoadedLibrary;  // never unloaded
  lib->setName("Glo_RptDes1_Name", dir.filePath("main.db").toStdString());
  lib->setName("Glo_Layoutfile_Name", dir.filePath("layout.db").toStdString());
  lib->start("INVOICES", "List");
  report::Report r;
  const int detail = r.addBand(report::BandKind::Detail);
  std::int32_t counter = 0;
  std::array<char, 32> fieldName;
  fieldName.fill(' ');
  lib->read(r, 1, 0, 0, counter, fieldName);
  while (lib->read(r, 7, 1, detail, counter, fieldName) == 1) {
  }
  report::ReportJob job(r);
  job.print(detail);
  if (!report::writePdf(job.finish(), dir.filePath("end.pdf"))) std::exit(4);
  std::exit(0);
}

// The library's shut-down then runs among the exit handlers while Qt shuts down too, and the
// process still ends cleanly.
TEST(QosimexHost, HostEndingWithTheLibraryLoadedEndsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(hostEndingWithTheLibraryLoaded(), ::testing::ExitedWithCode(0), "");
}

// A host linked against the library in the ordinary way, with no Qt application of its own, starts
// and ends a report and returns: the library made an application for it, and the process must still
// end with status 0 and its buffered output written (standard output is a pipe here, so a crash at
// the exit would lose the line).
TEST(QosimexHost, LinkedHostWithoutAnApplicationExitsCleanlyAfterAReport) {
  ScratchDir dir;
  Glo_RptDes1_Name.assign(dir.file("main.db"));
  Glo_Layoutfile_Name.assign(dir.file("layout.db"));
  ASSERT_TRUE(writeStoredDesigns({{"INVOICES", "List", invoiceList()}}));
  for (const char* design : {"List", "Missing"}) {  // a report built, and one whose design is not found
    const HostRun run = runHost(std::string(QOSIMEX_C_REPORT_HOST) + " '" + dir.file("main.db") + "' '" +
                                dir.file("layout.db") + "' INVOICES " + design);
    ASSERT_TRUE(WIFEXITED(run.status)) << design << ": ended by signal " << WTERMSIG(run.status) << "\n"
                                       << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << design << "\n" << run.output;
    EXPECT_EQ(run.output, "report started and ended\n") << design;
  }
}

// A host that loads the library, rebuilds the keys of a real pair, builds the table names and unloads
// it, a hundred times over: the library keeps nothing across loads, so the host's heap does not grow
// (before, the store's compiled table descriptions, some 20 KB, stayed behind at every unloading).
TEST(QosimexHost, LoadingAndUnloadingAHundredTimesLeavesTheHostsHeapAsItWas) {
  ScratchDir dir;
  Glo_RptDes1_Name.assign(dir.file("main.db"));
  Glo_Layoutfile_Name.assign(dir.file("layout.db"));
  ASSERT_TRUE(writeStoredDesigns({{"INVOICES", "List", invoiceList()}}));
  // Without the allocator's per-thread cache, whose freed blocks count as in use, the heap in use
  // is what the host and its libraries really hold.
  const HostRun run =
      runHost(std::string("GLIBC_TUNABLES=glibc.malloc.tcache_count=0 ") + QOSIMEX_RELOAD_HOST + " '" +
              QOSIMEX_LIBRARY + "' '" + dir.file("main.db") + "' '" + dir.file("layout.db") + "' 100");
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status) << "\n" << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
}

// A host without an application of its own that loads the library, builds a report and unloads it:
// the application the library made goes with the library.
[[noreturn]] void hostUnloadingTheLibraryAfterAReport() {
  ScratchDir dir;
  Glo_RptDes1_Name.assign(dir.file("main.db"));
  Glo_Layoutfile_Name.assign(dir.file("layout.db"));
  if (!writeStoredDesigns({{"INVOICES", "List", invoiceList()}})) std::exit(2);
  if (QCoreApplication::instance()) std::exit(3);
  {
    LoadedLibrary lib;
    if (!lib.isLoaded()) std::exit(4);
    lib.setName("Glo_RptDes1_Name", dir.file("main.db"));
    lib.setName("Glo_Layoutfile_Name", dir.file("layout.db"));
    lib.start("INVOICES", "List");
    lib.end();
    if (!QCoreApplication::instance()) std::exit(5);
  }
  std::exit(QCoreApplication::instance() ? 6 : 0);
}

TEST(QosimexHost, UnloadingTheLibraryFreesTheApplicationItMade) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(hostUnloadingTheLibraryAfterAReport(), ::testing::ExitedWithCode(0), "");
}

// A headless host whose layout database lacks the design tables: the library may not create them,
// so the start ends the host after warning 4, written to standard error where no box could be seen.
[[noreturn]] void headlessHostWithoutDesignTables() {
  QTemporaryDir dir;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  auto* lib = new LoadedLibrary;
  lib->setName("Glo_RptDes1_Name", dir.filePath("main.db").toStdString());
  lib->setName("Glo_Layoutfile_Name", dir.filePath("layout.db").toStdString());
  lib->start("INVOICES", "List");
  std::exit(0);  // not reached
}

TEST(QosimexHost, HeadlessHostWithoutDesignTablesEndsAfterTheWarningOnStandardError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      headlessHostWithoutDesignTables(), [](int status) { return WIFEXITED(status); }, "File Creation Error");
}

// The names of the version script's global list, in its order.
std::vector<std::string> versionScriptExports() {
  std::string script = testsupport::readFile(QOSIMEX_VERSION_SCRIPT);
  script = std::regex_replace(script, std::regex(R"(/\*[\s\S]*?\*/)"), "");
  const std::size_t global = script.find("global:");
  const std::size_t local = script.find("local:");
  std::vector<std::string> names;
  const std::string list = script.substr(global + 7, local - global - 7);
  const std::regex name(R"(([A-Za-z_][A-Za-z0-9_]*)\s*;)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

TEST(QosimexHost, ExportsAreExactlyTheVersionScriptsInTheExportTablesOrder) {
  // The export table, ordinals 1 to 12 in order.
  const std::vector<std::string> exportTable{"THEREPORTDESIGNER", "RDREADTOREPORT",      "RDREPORTSTART",
                                             "RDREPORTEND",       "SETRPTDESFILENAMES",  "RDREBUILDKEYS",
                                             "Glo_R_Design_Name", "Glo_R_Types_Name",    "Glo_R_StdDes_Name",
                                             "Glo_RptDes1_Name",  "Glo_Layoutfile_Name", "Glo_File_I_Files"};
  EXPECT_EQ(versionScriptExports(), exportTable);

  FILE* nm = popen("nm -D --defined-only " QOSIMEX_LIBRARY, "r");
  ASSERT_NE(nm, nullptr);
  std::set<std::string> defined;
  char line[512];
  while (fgets(line, sizeof line, nm)) {
    std::string symbol = line;
    symbol = symbol.substr(symbol.find_last_of(' ') + 1);
    symbol = symbol.substr(0, symbol.find_first_of("@\n"));
    if (symbol != "QOSIMEX_1") defined.insert(symbol);
  }
  ASSERT_EQ(pclose(nm), 0);
  EXPECT_EQ(defined, std::set<std::string>(exportTable.begin(), exportTable.end()));
}

}  // namespace

namespace {

// The functions the built library holds, demangled ("setup::AboutWindow" ...).
std::set<std::string> functionsInTheLibrary() {
  std::set<std::string> functions;
  FILE* nm = popen("nm -C --defined-only " QOSIMEX_LIBRARY, "r");
  if (!nm) return functions;
  char line[4096];
  while (fgets(line, sizeof line, nm)) {
    std::string symbol = line;
    const std::size_t name = symbol.find(' ', symbol.find(' ') + 1);
    if (name == std::string::npos) continue;
    symbol = symbol.substr(name + 1);
    functions.insert(symbol.substr(0, symbol.find('(')));
  }
  pclose(nm);
  return functions;
}

// The library carries the designer with what it starts and the update merge, and leaves out the
// setup program's own windows and start-up.
TEST(QosimexHost, TheLibraryHoldsTheDesignerAndLeavesOutTheSetupProgramsWindows) {
  const std::set<std::string> functions = functionsInTheLibrary();
  ASSERT_FALSE(functions.empty());
  for (const char* present : {"designer::THEREPORTDESIGNER", "designer::ControlsAndFieldsWindow",
                              "setup::BrowsePaperFormats", "setup::UpdateNewReports"})
    EXPECT_EQ(functions.count(present), 1u) << present;
  for (const char* absent :
       {"frame::SetupFrame", "frame::RunProgram", "frame::SelectDatabaseFiles", "frame::RebuildDesignKeys",
        "setup::BrowseReportTypes", "setup::BrowseFields", "setup::BrowseFieldsOnReportType",
        "setup::EditTranslationFile", "setup::ImportReportFiles", "setup::PrintTextFile",
        "setup::ReportPreview", "setup::AboutWindow"})
    EXPECT_EQ(functions.count(absent), 0u) << absent;
}

}  // namespace
