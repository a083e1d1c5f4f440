// Masonry check record: clearing, freeing, the load-case lists.
#include "masonry/calc_100.h"

#include <algorithm>
#include <cstring>

namespace kuvo {

namespace {
Data_Mwk100 The_Data;

// Rows of the static record's two per-load-case tables that a run may have
// written since they were last cleared in full: a run writes row k of a
// table only for k below the count of the load list it reads, and every
// count is at most the mark (Calc_Mwk100 raises it before its proofs run).
// Every row from the mark on is therefore still zero (rows are results of
// the engine: nothing else writes them), and clearing the rows below it
// gives the record a full clearing gives; the record's 60 KB are not
// cleared in full for every run and check.
int g_Zeilen_beschrieben = kMwk100_Max_Lasten;

void Null_Bytes(void* von, const void* bis) {
  std::memset(von, 0, static_cast<std::size_t>(static_cast<const char*>(bis) - static_cast<char*>(von)));
}

}  // namespace

Data_Mwk100* Get_Data_Mwk100() { return &The_Data; }

void Init_Result_Mwk100(Result_Mwk100* r) {
  if (r == nullptr) return;
  std::memset(r, 0, sizeof *r);
  Init_Mwk_Materialbeschreibung(&r->Material);
  if (r == &The_Data.Ergebnis) g_Zeilen_beschrieben = 0;
}

void Init_Result_Mwk100_Lauf(Data_Mwk100* d) {
  if (d == nullptr) return;
  Result_Mwk100* r = &d->Ergebnis;
  if (d != &The_Data) {
    Init_Result_Mwk100(r);
    return;
  }
  const int n = g_Zeilen_beschrieben;
  Null_Bytes(r, r->LF);
  Null_Bytes(r->LF, r->LF + n);
  Null_Bytes(r->LF_GZG, r->LF_GZG + n);
  Null_Bytes(r->LF_GZG + kMwk100_Max_Lasten, r + 1);
  Init_Mwk_Materialbeschreibung(&r->Material);
  g_Zeilen_beschrieben = 0;
}

void Merke_Zeilen_Mwk100(const Data_Mwk100* d) {
  if (d != &The_Data) return;
  g_Zeilen_beschrieben = std::max({g_Zeilen_beschrieben, d->n_Lasten, d->n_Lasten_Selten, d->n_Lasten_Haeufig});
}

namespace {

// The input part of Init_Data_Mwk100.
void Init_Eingabe_Mwk100(Data_Mwk100* d) {
  // A record cleared twice without freeing would lose its options record.
  Free_Data_Mwk100(d);
  d->Halterung = 0;
  d->Pfeiler = 0;
  d->Randabstand_pruefen = 1;
  d->Hoehe = d->Laenge = d->Dicke = 0.0;
  d->n_Lasten = d->n_Lasten_Selten = d->n_Lasten_Haeufig = 0;
  // Every field of a load case zero (type 0, forces 0.0).
  for (Last_Mwk100* list : {d->Lasten, d->Lasten_Selten, d->Lasten_Haeufig})
    std::memset(list, 0, sizeof(Last_Mwk100) * kMwk100_Max_Lasten);
  d->F_Teilflaeche = d->N_Platte = d->Mz_Platte = d->Mx_Platte = 0.0;
  d->Lasten_absolut = 0;
  d->e_begrenzen = 0;
  d->e_init = 0.0;
  d->e_t = 0.0;
  d->e_Kopf = -1.0;
  d->Faktor_Knicklaenge = -1.0;
  d->Optionen = Make_Stab_MwkOps();
}

}  // namespace

void Init_Data_Mwk100(Data_Mwk100* d) {
  if (d == nullptr) return;
  Init_Eingabe_Mwk100(d);
  Init_Result_Mwk100(&d->Ergebnis);
}

void Init_Data_Mwk100_Lauf(Data_Mwk100* d) {
  if (d == nullptr) return;
  Init_Eingabe_Mwk100(d);
  Init_Result_Mwk100_Lauf(d);
}

void Free_Data_Mwk100(Data_Mwk100* d) {
  if (d == nullptr) return;
  Free_Stab_MwkOps(d->Optionen);
  d->Optionen = nullptr;
}

int Add_Last_Mwk100(Data_Mwk100* d, int list, const Last_Mwk100& last) {
  if (d == nullptr) return -1;
  std::int32_t* count = nullptr;
  Last_Mwk100* cases = nullptr;
  switch (list) {
    case 0: count = &d->n_Lasten; cases = d->Lasten; break;
    case 1: count = &d->n_Lasten_Selten; cases = d->Lasten_Selten; break;
    case 2: count = &d->n_Lasten_Haeufig; cases = d->Lasten_Haeufig; break;
    default: return -1;
  }
  if (*count < 0) *count = 0;
  if (*count >= kMwk100_Max_Lasten) return -1;
  cases[*count] = last;
  return (*count)++;
}

void Clamp_Lasten_Mwk100(Data_Mwk100* d) {
  if (d == nullptr) return;
  for (std::int32_t* n : {&d->n_Lasten, &d->n_Lasten_Selten, &d->n_Lasten_Haeufig})
    *n = std::clamp(*n, 0, kMwk100_Max_Lasten);
}

}  // namespace kuvo
