// Run driver of a section design and its status report.
#include "concrete/checks/btn015_lauf.h"

#include <new>

#include "common/mem.h"
#include "concrete/checks/calc15.h"
#include "concrete/section/qm.h"

namespace kuvo {

namespace {

constexpr const char* kModul = "calc_15";

}  // namespace

void Get_Lauf_Groessen(int querschnittstyp, int* n, int* m) {
  int nn = 2, mm = 1;
  switch (querschnittstyp) {
    case 5: nn = 4; mm = 4; break;
    case 6: nn = 4; mm = 2; break;
    case 7: nn = 4; mm = 8; break;
    default: break;
  }
  if (n != nullptr) *n = nn;
  if (m != nullptr) *m = mm;
}

// The record lives in a block from Mem_Calloc with the object constructed in place, so it must be
// released through Destroy_Ulmo_Querschnitt and not with delete.
Qm* Create_Ulmo_Querschnitt(const Btn015_Eingabe* e) {
  if (e == nullptr) return nullptr;
  const int typ = e->Querschnittstyp;
  // Kinds 5, 6 and 7 go to the engine as art 0; any other kind passes unchanged, so 3 stays 3.
  const int art = (typ == 5 || typ == 6 || typ == 7) ? 0 : typ;
  void* block = Mem_Calloc(kModul, __LINE__, "Create_Ulmo_Querschnitt", 1, sizeof(Qm));
  if (block == nullptr) return nullptr;
  Qm* q = new (block) Qm;
  Init_Qm_Defaults(q);
  if (Set_Qm_Materialgesetze(q, art, e->Hoehe, e->Breite, e->Gurt_oben_Dicke, e->Gurt_oben_Breite,
                             e->Gurt_unten_Dicke, e->Gurt_unten_Breite, e->Achsabstand_1, e->Achsabstand_2, -1.0,
                             &e->Material) == 0) {
    // A result of 0 means the section was refused; the record is released here because the caller
    // only receives null.
    Destroy_Ulmo_Querschnitt(q);
    return nullptr;
  }
  return q;
}

void Destroy_Ulmo_Querschnitt(Qm* q) {
  if (q == nullptr) return;
  q->~Qm();
  Mem_Free(kModul, __LINE__, "Destroy_Ulmo_Querschnitt", q);
}

// Status 0 and any status without a case give 0 and no text, so a new failure status needs its own
// case here.
int Eval_Fehler_15(int status, FILE* meldung) {
  const char* text = nullptr;
  int ergebnis = 0;
  switch (status) {
    case 1: text = " Allgemeiner Fehler !\n"; ergebnis = 1; break;
    case 2: text = " Fehler beim Querschnitterstellen !\n"; ergebnis = 1; break;
    case 3: text = " Fehler beim Sicherheitsnachweis !\n"; ergebnis = 1; break;
    case 4: text = " Fehler beim Dehnungszustand !\n"; ergebnis = 1; break;
    case 5: text = " Fehler bei der Berechnung der Spannungsresultierenden !\n"; ergebnis = 1; break;
    case 6: text = " Fehler bei der Bemessung !\n"; ergebnis = 1; break;
    case 10: text = " Programmabbruch durch den Anwender !\n"; ergebnis = -1; break;
    default: break;
  }
  if (meldung != nullptr && text != nullptr) {
    std::fputs(text, meldung);
    if (ergebnis == 1) std::fputs(" !!! Programmabbruch !!!\n", meldung);
  }
  return ergebnis;
}

int Run_Calc_15(Btn015_Eingabe* e, FILE* meldung) {
  if (e == nullptr) return 1;
  int n = 2, m = 1;
  Get_Lauf_Groessen(e->Querschnittstyp, &n, &m);
  if (Init_Nachweis_15(e, meldung, n, m) != 0) return 1;
  Qm* q = Create_Ulmo_Querschnitt(e);
  // Status 2 stands until the design has run: without a section Calc_15 is skipped and the
  // evaluation reports the section error and answers 1.
  int status = 2;
  // Note the order m, n, the reverse of Init_Nachweis_15. The pointer goes by address, so the
  // release below acts on whatever q holds afterwards, null included.
  if (q != nullptr) status = Calc_15(e, &q, m, n);
  Destroy_Ulmo_Querschnitt(q);
  return Eval_Fehler_15(status, meldung);
}

}  // namespace kuvo
