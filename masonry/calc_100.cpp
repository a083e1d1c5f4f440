// Masonry check record: clearing, the load-case lists.
#include "masonry/calc_100.h"

#include <algorithm>
#include <cstring>

namespace kuvo {

// Prepares the records that the proof engine reads and fills, and keeps the three load lists
// within kMwk100_Max_Lasten entries. A caller clears a Data_Mwk100 first, since Add_Last_Mwk100
// appends at the stored count, and then adds its cases and copies in its options. The result is
// cleared either whole or by rows; both ways end by initialising the material description again,
// because the zeroing runs over it.
void Init_Result_Mwk100(Result_Mwk100* r) {
  if (r == nullptr) return;
  std::memset(r, 0, sizeof *r);
  Init_Mwk_Materialbeschreibung(&r->Material);
}

void Init_Result_Mwk100_Zeilen(Result_Mwk100* r, int n_lf, int n_gzg) {
  if (r == nullptr) return;
  // Without these bounds a count of 150 would write past the 100 rows of a list, and a negative
  // one would turn into a huge size.
  n_lf = std::clamp(n_lf, 0, kMwk100_Max_Lasten);
  n_gzg = std::clamp(n_gzg, 0, kMwk100_Max_Lasten);
  // The record in four spans: the fixed part before the rows, the used LF
  // rows, the used LF_GZG rows, the fixed part after the rows.
  unsigned char* anfang = reinterpret_cast<unsigned char*>(r);
  unsigned char* lf = reinterpret_cast<unsigned char*>(r->LF);
  unsigned char* gzg = reinterpret_cast<unsigned char*>(r->LF_GZG);
  unsigned char* nach_gzg = reinterpret_cast<unsigned char*>(r->LF_GZG + kMwk100_Max_Lasten);
  std::memset(anfang, 0, static_cast<std::size_t>(lf - anfang));
  std::memset(lf, 0, sizeof(Nachweis_LF_Mwk100) * static_cast<std::size_t>(n_lf));
  std::memset(gzg, 0, sizeof(GZG_LF_Mwk100) * static_cast<std::size_t>(n_gzg));
  // The length is the record size less the offset of the first byte behind LF_GZG, so fields added
  // after the rows are cleared too; a field placed between LF and LF_GZG would be missed.
  std::memset(nach_gzg, 0, sizeof *r - static_cast<std::size_t>(nach_gzg - anfang));
  Init_Mwk_Materialbeschreibung(&r->Material);
}

void Init_Data_Mwk100(Data_Mwk100* d) {
  if (d == nullptr) return;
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
  // Negative stands for "not given", because 0.0 is a valid head eccentricity; the set-up tests
  // both fields against -0.001.
  d->e_Kopf = -1.0;
  d->Faktor_Knicklaenge = -1.0;
  // The options' defaults as DIN 1053-100 checks them; the caller copies the
  // element's own options over them.
  Set_Stab_MwkOps_Defaults(&d->Optionen, 9);
}

Mwk100_Nachweise Mwk100_Nachweise_der_Optionen(const Stab_MwkOps& o) {
  Mwk100_Nachweise n;
  n.Druck = o.Nw_Druck != 0;
  n.Zug = o.Nw_Zug != 0;
  n.Schub = o.Nw_Schub != 0;
  n.Knicken = o.Nw_Knicken != 0;
  n.Biegung_Knicken = o.Nw_Biegung_Knicken != 0;
  n.Exzentrizitaet = o.Nw_Exzentrizitaet != 0;
  n.Randdehnung = o.Nw_Randdehnung != 0;
  n.Horizontallast = o.Nw_Horizontallast != 0;
  n.Kellerwand = o.Nw_Kellerwand != 0;
  n.Teilflaeche = o.Nw_Teilflaechenpressung != 0;
  n.Mindestauflast = o.Nw_Mindestauflast != 0;
  return n;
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
  // The old count is the index of the new case: with 3 cases stored the answer is 3 and the count
  // becomes 4.
  return (*count)++;
}

void Clamp_Lasten_Mwk100(Data_Mwk100* d) {
  if (d == nullptr) return;
  for (std::int32_t* n : {&d->n_Lasten, &d->n_Lasten_Selten, &d->n_Lasten_Haeufig})
    *n = std::clamp(*n, 0, kMwk100_Max_Lasten);
}

}  // namespace kuvo
