// Drivers of the serviceability checks of a design run: they take the load
// states of a check from the design input record (the general list Lasten or
// the check's own list), fill the check record per load state and per
// reinforcement direction, keep the governing result of every layer, write
// the result fields of the record and hand the reinforcement the check needs
// back through the reinforcement array (cm², n layers: index 0 bottom and 1
// top of direction 1, 2 and 3 those of direction 2).
//
// A driver reports a failure by a value below -0.1 in element 0 of the
// array (-3.0 too few load states or a failed minimum stage, -1.0 a failed
// single stress evaluation, other values from the check) and answers 1
// then, else 0. The work values are process-wide: single thread, not
// reentrant.
#pragma once

#include "concrete/checks/btn015.h"
#include "concrete/checks/btn015_fuellen.h"
#include "concrete/section/qm.h"

namespace kuvo {

// The crack driver scales the general list by the run's load factor
// (Btn015_Eingabe::Lastfaktor: 0.7 until a material and load fill sets
// 1.0).

// Plate strips with two reinforcement directions (kinds 5, 6, 7).
inline bool Gzt_Zwei_Richtungen(int kind) { return kind == 5 || kind == 6 || kind == 7; }

// Load list of a check: source 2 (and 3) the own list with its count, 1 the
// general list Lasten; any other source none (count 0).
const Last15* Get_Gzt_Liste(const Btn015_Eingabe* e, int quelle, const Last15* own, int anzahl_eigen, int* count);

// Section part of a check record from the design input record: kind,
// symmetric switch (Bewehrungsart 3), the six dimensions and the material.
template <class Satz>
void Fill_Gzt_Querschnitt(Satz& r, Btn015_Eingabe* e) {
  r.kind = e->Querschnittstyp;
  r.symmetric = e->Optionen.Bewehrungsart == 3;
  r.b = e->Breite;
  r.h = e->Hoehe;
  r.b_flange_top = e->Gurt_oben_Breite;
  r.h_flange_top = e->Gurt_oben_Dicke;
  r.b_flange_bottom = e->Gurt_unten_Breite;
  r.h_flange_bottom = e->Gurt_unten_Dicke;
  r.material = &e->Material;
}

// Layer bookkeeping of one load entry i of a list (m entries per load case,
// n layers).
struct Gzt_Eintrag {
  int richtung = 0;  // 0 direction 1, 1 direction 2
  int k0 = 0;        // first layer of the direction
  bool erster = false;  // first entry of its direction
};
Gzt_Eintrag Get_Gzt_Eintrag(int kind, int i, int m, int n);

// N and M of entry i: own-list entries as they stand; general-list entries
// N + f·N2, M + f·M2 with f = 1 in design mode 4 when the fourth value
// exceeds 0.001.
void Get_Gzt_Last(const Btn015_Eingabe* e, const Last15* list, bool eigene, int i, double* N, double* M);

// Cover handed to the crack check: axis distance (cm) less half the bar
// (mm), at most 3.0 cm.
double Get_Riss_Deckung(double achsabstand_cm, double durchmesser_mm);

// Crack check driver. own = Optionen.Lasten_Riss; the three arrays of n
// values are outputs; NM receives N and M of the current load state.
int Rissnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As, double* d_grenz, double* As_min,
                    double* As_breite, double* NM);

// Required compression-zone depth of the tightness check (mm): Dicht_x_erf,
// times Dicht_Faktor for Dicht_Grenzart 1.
double Get_Dicht_x_erf(const Nachweis15_Optionen& o);

// Water-tightness check driver (variant 1 of the chain). own =
// Optionen.Lasten_Dicht.
int Dichtigkeitsnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As);

// Stress check driver: first an evaluation of every load state with the
// reinforcement handed in; when a limit is exceeded or an evaluation fails,
// design passes with at most 10 restarts. Load source 3: one evaluation of
// entry 0 of own (single mode). own = Optionen.Lasten_Spann.
int Spannungsnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As, double* NM);
// One evaluation of (N, M) with the layers k0, k0 + 1 of As: 0 and the
// results at index (k0 > 0) of the pairs and k0, k0 + 1 of sigma_s, or 1
// when it failed (outputs untouched). Options and Lasten_Spann are left as
// found.
int Spannungsnachweis_LF_15(double N, double M, int k0, const double* As, Btn015_Eingabe* e, int m, int n,
                            double* NM, double* sigma_c_min, double* sigma_s, double* sigma_c_max);
// Limit tests of the driver on stored stresses (record stress × 1000): a
// steel limit above 0.001 is exceeded by |σ|·0.001 > limit, a concrete
// limit above 0.001 by σc,min·0.001 < -limit.
bool Get_Spann_Stahl_Ueberschritten(double sigma_gespeichert, double grenze);
bool Get_Spann_Beton_Ueberschritten(double sigma_c_min_gespeichert, double grenze);

// Entries of fatigue group p (p, p + m, p + 2m, ... below count) into idx;
// their number.
int Get_Schwing_Gruppe(int p, int m, int count, int* idx);

// Fatigue check driver. own = Optionen.Lasten_Schwing. The material's γc,
// γs and αcc of the first concrete entry hold the fatigue values only while
// it runs.
int Schwingnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As);

// The serviceability chain of a design run (crack width, fatigue, stress
// limits, water-tightness variant 1) on the ultimate reinforcement
// Ergebnis.As_erf; each stage's additional reinforcement per layer goes to
// As_Riss, As_Schwing, As_Spann, As_Dicht (a status in the first entry,
// -5.0 for the stages after a failed one) and is added to As_Summe. In
// design mode 4 the given reinforcement (As_erf) is first saved and raised
// to the minimum per layer As_min (cm², n values). 0 done (also when a stage
// failed with a status), or the positive status of a driver.
int Calc_Gzt_Kette_15(Btn015_Eingabe* e, int m, int n, const double* As_min);
// Layer totals As_gesamt = As_erf + the four stage parts; -1.0 and answer 1
// when the ultimate value or a part of the layer is -0.1 or less.
int Calc_Gzt_Summen_15(Btn015_Eingabe* e, int n);
// Water-tightness variant 0: compression-zone depths (mm) of the load cases
// 0 .. count - 1 with the layer totals as bars on the run's check section q
// (γ of each case from its Result15 record); the largest and smallest into
// Dicht_x_max and Dicht_x_min (-1.0 when a strain state is not found).
void Calc_Dicht_Variante0_15(Btn015_Eingabe* e, const Qm* q, int count, int m, int n);

}  // namespace kuvo
