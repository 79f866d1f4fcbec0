/* The host interface of libqosimex.so: the report designer, building a host's report from a stored
 * design, the key rebuild, and the names of the design database. Public C header of library/;
 * declares the exports only.
 *
 * A host sets Glo_RptDes1_Name and Glo_Layoutfile_Name (and Glo_File_I_Files for an update
 * database, or leaves it blank) before any other call. THEREPORTDESIGNER lets its user lay out
 * designs. For a report it calls RDREPORTSTART with a report
 * type's and a design's name, RDREADTOREPORT once with action 1 for the page set-up, then for each
 * band of its report with the field name blank, attaching its variable to the control numbered
 * *controlCounter while the call returns 1; it prints, then calls RDREPORTEND. All calls come from
 * one thread: Qt's GUI thread (a host without a Qt application gets one, made on the first
 * RDREPORTSTART or RDREADTOREPORT, offscreen when there is no display).
 *
 * Texts are fixed-width Windows-1252 strings passed as pointer and length: blank means only spaces
 * (or NULs); texts the library writes are padded with spaces and not terminated. */
#ifndef QOSIMEX_H
#define QOSIMEX_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The host's report: a report::Report of the report engine (platform/report), built and printed by
 * the host with the engine of the same build. */
typedef struct QosimexReport QosimexReport;

/* Runs the report designer window on the calling thread until its user closes it. It builds the table
 * names, loads its texts and merges the update database first. A host with a Qt application keeps
 * it: the designer runs inside that application's event processing. A host without one gets one for
 * the call, deleted when it returns. A host without one, where there is no display and
 * QT_QPA_PLATFORM is not set, opens nothing: the call writes one line on standard error and returns. */
void THEREPORTDESIGNER(void);

/* RDREADTOREPORT actions. */
enum {
  QOSIMEX_PAGE_SET_UP = 1,
  QOSIMEX_PAGE_FORM = 4,
  QOSIMEX_PAGE_HEADER = 5,
  QOSIMEX_PAGE_FOOTER = 6,
  QOSIMEX_DETAIL = 7
};

/* Finds the design typeName / designName (names compared regardless of case) and opens the
 * tables of the layout and main databases. A design not found builds nothing. A missing table
 * ends the program after its warning (a message box, or a line on standard error when there is
 * no display). */
void RDREPORTSTART(const char* typeName, size_t typeNameLength, const char* designName,
                   size_t designNameLength);

/* One step: action 1 sets the page up (counter := 100); actions 4, 5, 6 fill the page form,
 * header and footer band numbered band, action 7 the band of detailNumber (1 or more). Returns 1
 * when a data control was created: its number is in *controlCounter, its upper-case field name in
 * fieldName; call again with the name unchanged. Returns 0 (name blank) when the band is done.
 * Controls are numbered 101, 102 ... in the host's report; a number the report already uses (for a
 * band too) makes no control and is skipped, so a host numbers its bands apart from these.
 * Other actions, and a null report or counter, do nothing and return 0. */
int16_t RDREADTOREPORT(QosimexReport* report, int16_t action, int16_t detailNumber, int32_t band,
                       int32_t* controlCounter, char* fieldName, size_t fieldNameLength);

/* Releases the tables that RDREPORTSTART opened. */
void RDREPORTEND(void);

/* Builds the table names (Glo_R_Types_Name ...) from the database names. */
void SETRPTDESFILENAMES(void);

/* Builds the table names, then rebuilds the keys of the eight design tables. Says nothing: a table
 * that cannot be opened letting others only read (missing, held for writing elsewhere, or held by
 * this thread, as between RDREPORTSTART and RDREPORTEND) keeps its keys. */
void RDREBUILDKEYS(void);

/* The database and table names: 255 characters each, padded with spaces, blank after loading. */
extern char Glo_R_Design_Name[255];
extern char Glo_R_Types_Name[255];
extern char Glo_R_StdDes_Name[255];
extern char Glo_RptDes1_Name[255];    /* main database, set by the host */
extern char Glo_Layoutfile_Name[255]; /* layout database, set by the host */
extern char Glo_File_I_Files[255];    /* update database, set by the host or left blank */

#ifdef __cplusplus
}

namespace report {
class Report;
}

/* The handle of a report of the engine, for C++ hosts. */
inline QosimexReport* qosimexReport(report::Report& report) {
  return reinterpret_cast<QosimexReport*>(&report);
}
#endif

#endif /* QOSIMEX_H */
