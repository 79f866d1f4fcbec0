// The helper of the designer's end-to-end run under a real X server (scripts/designer-e2e, which
// drives tolmerin-standalone): it seeds the two database files named on its command line ("1=" main,
// "2=" layout) and reads back what a stored design holds.
//
//   designer_e2e_program 1=main.db 2=layout.db --seed          a catalogue to design for
//   designer_e2e_program 1=main.db 2=layout.db --report NAME   what the stored design holds
//   designer_e2e_program --exchange FILE                       what an exchange file holds
//   designer_e2e_program --count-box-blue FILE.png             pixels of a box's blue fill
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <string>

#include "designer/layout_record.h"
#include "frame/design_database.h"
#include "frame/design_names.h"
#include "frame/global_data.h"
#include "frame/tables_in_use.h"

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

// Report type 1 "Invoices" with a tall detail band "Lines" and the fields Customer and Amount; the
// paper format "Letter across".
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
  // A landscape paper format, stored as the upright sheet it prints on.
  R_P->FORMATNAME = "Letter across";
  R_P->PAPERSCALE = "1/1000 inch";
  R_P->PAPERORIENTATION = "Landscape";
  R_P->PAPERWIDTH = 8500;
  R_P->PAPERHEIGHT = 11000;
  ok = ok && R_Pformats->add();
  for (store::Table* table : tables)
    table->close();
  return ok ? 0 : 1;
}

// One line per control of the named design: "control <type> <band place> <x> <y> <font size> <font
// style> <font name>" (the name last: it may hold blanks).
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
    std::printf("control %d %d %d %d %d %d %s\n", control.CONTROLTYPE, control.bandPosition, control.XPOS,
                control.YPOS, control.FONTSIZE, control.FONTSTYLE, control.FONTNAME.str().c_str());
  }
  return 0;
}

// One line per design of the exchange file: "exchanged <number> <type> <name> <content records>".
int exchange(const char* file) {
  nameDatabases(ProgramKind::Standalone);
  GLO_EXPORTFILENAME.assign(file);
  SetExchangeTableNames();
  if (!E_Design->open(store::ReadOnlyDenyNone) || !E_Content->open(store::ReadOnlyDenyNone)) {
    std::printf("cannot open %s: %d\n", file, ERRORCODE());
    return 1;
  }
  E_Design->set(E_D_DESIGNNUMBERKEY);
  while (E_Design->next()) {
    int records = 0;
    E_Content->set(E_C_DESIGNNUMBERSEQ);
    while (E_Content->next())
      records += E_C->DESIGNNUMBER == E_D->DESIGNNUMBER ? 1 : 0;
    std::printf("exchanged %d %d %s %d\n", E_D->DESIGNNUMBER, E_D->TYPENUMBER, E_D->DESIGNNAME.str().c_str(),
                records);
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
    if (std::strcmp(argv[i], "--exchange") == 0 && i + 1 < argc) return exchange(argv[i + 1]);
  }
  std::fprintf(stderr,
               "usage: designer_e2e_program 1=MAIN 2=LAYOUT --seed | --report NAME\n"
               "       designer_e2e_program --exchange FILE\n"
               "       designer_e2e_program --count-box-blue FILE.png\n");
  return 2;
}
