// The designer as a program of its own, for the end-to-end run under a real X server: it opens the
// designer window on two database files named on its command line ("1=" main, "2=" layout), with
// the stand-in tool window, and ends when the designer closes. Until the setup program starts the
// designer, this is how a person (or xdotool) reaches it.
//
//   designer_e2e_program 1=main.db 2=layout.db                 the designer
//   designer_e2e_program 1=main.db 2=layout.db --seed          a catalogue to design for
//   designer_e2e_program 1=main.db 2=layout.db --report NAME   what the stored design holds
//   designer_e2e_program --count-box-blue FILE.png             pixels of a box's blue fill
//
// While the designer runs, a file "take-screenshot" in the current directory holding a path makes
// the program write a PNG of the screen there and delete the file.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "designer/designer_window_calls.h"
#include "designer/layout_record.h"
#include "designer/report_designer.h"
#include "frame/design_database.h"
#include "frame/global_data.h"
#include "frame/program_start.h"
#include "frame/tables_in_use.h"
#include "platform/ui/threads.h"
#include "setup/designer_procedures.h"
#include "tests/designer/stand_in_toolbox.h"

namespace {

std::string mainName;    // the main database, from "1="
std::string layoutName;  // the layout database, from "2="

// The global-data start clears the database names: they are set again after it.
void nameDatabases(ProgramKind kind) {
  setProgramKind(kind);
  frame::InitGlobalData();
  Glo_RptDes1_Name.assign(mainName);
  Glo_Layoutfile_Name.assign(layoutName);
  SETRPTDESFILENAMES();
}

// Report type 1 "Invoices" with a tall detail band "Lines" and the fields Customer and Amount.
int seed() {
  nameDatabases(ProgramKind::SetupProgram);
  store::Table* tables[] = {&R_Types.get(),    &R_Fields.get(), &R_FonT.get(),    &R_BonTypes.get(),
                            &R_Pformats.get(), &R_Design.get(), &R_Content.get(), &R_StdDes.get()};
  for (store::Table* table : tables) {
    if (!table->create() || !table->open()) {
      std::fprintf(stderr, "cannot create %s: %d\n", table->name().c_str(), ERRORCODE());
      return 1;
    }
  }
  R_T->TYPENUMBER = 1;
  R_T->TYPENAME = "Invoices";
  bool ok = R_Types->add();
  R_B->TYPENUMBER = 1;
  R_B->DETAILNUMBER = 1;
  R_B->DETAILNAME = "Lines";
  R_B->HEIGHT = 1500;
  ok = ok && R_BonTypes->add();
  const struct {
    std::int32_t number;
    const char* user;
    const char* name;
    const char* picture;
  } fields[] = {{11, "Customer", "CUS:Name", "@s30"}, {12, "Amount", "INV:Amount", "@n10.2"}};
  for (const auto& f : fields) {
    R_Fields->clear();
    R_F->FIELDNUMBER = f.number;
    R_F->USERFIELDNAME = f.user;
    R_F->FIELDNAME = f.name;
    R_F->FIELDTYPE = 2;
    R_F->BAND = 2 | 8;
    R_F->PICTURE = f.picture;
    ok = ok && R_Fields->add();
    R_O->TYPENUMBER = 1;
    R_O->FIELDNUMBER = f.number;
    ok = ok && R_FonT->add();
  }
  for (store::Table* table : tables)
    table->close();
  return ok ? 0 : 1;
}

// One line per control of the named design: "control <type> <band place> <x> <y>".
int report(const char* name) {
  nameDatabases(ProgramKind::Standalone);
  TablesInUse tables{R_Design, R_Content};
  R_Design->set(R_D_DESIGNNUMBERKEY);
  std::int32_t design = 0;
  while (R_Design->next())
    if (R_D->DESIGNNAME == name) design = R_D->DESIGNNUMBER;
  if (design == 0) {
    std::printf("no design %s\n", name);
    return 1;
  }
  std::printf("design %s %d\n", name, design);
  R_Content->set(R_C_DESIGNNUMBERSEQ);
  while (R_Content->next()) {
    if (R_C->DESIGNNUMBER != design || R_C->RECORDTYPE.str() != "C") continue;
    const designer::LayoutControl control = designer::decodeLayoutControl(R_C->BCTYPE, R_C->THEDATA.view());
    std::printf("control %d %d %d %d\n", control.CONTROLTYPE, control.bandPosition, control.XPOS,
                control.YPOS);
  }
  return 0;
}

int countBoxBlue(const char* file) {
  const QImage shot(QString::fromLocal8Bit(file));
  if (shot.isNull()) {
    std::printf("cannot read %s\n", file);
    return 1;
  }
  long blue = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      blue += c.blue() > 200 && c.red() < 80 && c.green() < 80 ? 1 : 0;
    }
  std::printf("box-blue %ld\n", blue);
  return blue > 20 ? 0 : 1;
}

void designerFrame() {
  Glo_RptDes1_Name.assign(mainName);
  Glo_Layoutfile_Name.assign(layoutName);
  SETRPTDESFILENAMES();
  designer::DesignerCalls.ControlsAndFieldsWindow = designer::test::StandInToolbox::run;
  setup::OfferSetupProceduresToDesigner();
  QTimer screenshots;
  QObject::connect(&screenshots, &QTimer::timeout, [] {
    QFile request("take-screenshot");
    if (!request.exists() || !request.open(QIODevice::ReadOnly)) return;
    const QString path = QString::fromLocal8Bit(request.readAll()).trimmed();
    request.close();
    if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(path);
    request.remove();
  });
  screenshots.start(100);
  designer::THEREPORTDESIGNER();
  // The tool window closes on the designer's word: the program ends once it has.
  ui::run();
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "1=", 2) == 0) mainName = argv[i] + 2;
    if (std::strncmp(argv[i], "2=", 2) == 0) layoutName = argv[i] + 2;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--count-box-blue") == 0) {
    QGuiApplication application(argc, argv);
    return countBoxBlue(argv[2]);
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0) return seed();
    if (std::strcmp(argv[i], "--report") == 0 && i + 1 < argc) return report(argv[i + 1]);
  }
  return frame::RunProgram(argc, argv, ProgramKind::Standalone, designerFrame);
}
