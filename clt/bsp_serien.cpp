// The table builder of the CLT catalogue: one routine over the 24 series
// tables. Pass 1 stores a series' product list into its maker record; pass 2
// completes every product with the timber library's layer values, the
// series' own values, the makers' rules and the section values.
#include "clt/bsp_serien.h"

#include <algorithm>
#include <cstring>

#include "clt/bsp_listen.h"
#include "clt/bsp_querschnitt.h"
#include "clt/bsp_regeln.h"
#include "timber/holzgueten.h"

namespace kuvo::clt {
namespace {

constexpr double kBibliothek = -1.0;  // the library's value stays

// Bending strength f_m of every layer (kN/m²).
enum class Biegung {
  Bibliothek,       // the library's value
  Konstant,         // the series' value
  Teiler_A,         // value / Calc_BSP_Biegeteiler_A(n)
  Teiler_B,         // value / Calc_BSP_Biegeteiler_B(n)
  Teiler_C,         // value / Calc_BSP_Biegeteiler_C(n)
  Systembeiwert_A,  // 24 × 1000 × Calc_BSP_Systembeiwert_A(n)
  Systembeiwert_B,  // library × Calc_BSP_Systembeiwert_B(n)
  // The cap holds from four layers on; three layers give 1.075.
  Decker,           // library × min(1 + 0.025 n, 1.1)
};

// The panel's shear strength.
enum class Schub { Konstant, Liste, Brettbreite_A, Brettbreite_B, Lagenwechsel };
// The rolling shear strength.
enum class Rollschub { Konstant, Gesamtdicke, Lagendicke, Dicke };

// One row of series data. The rule columns decide whether the strength beside them is read:
// Schubfestigkeit counts only under Schub::Konstant, Rollschubfestigkeit under Rollschub::Konstant
// and as the upper limit under Rollschub::Lagendicke. Under the other rules the 0 in the row never
// reaches a product.
struct BSP_Serie {
  const char* Name;
  int Anzahl_Produkte;
  double Brettbreite_min, Brettbreite_max;  // mm
  Biegung f_m_Regel;
  double f_m, f_t0, f_c0, E_Modul, G_Modul;  // kN/m²; kBibliothek keeps the library's
  double Abbrandgeschwindigkeit;             // mm/min
  Schub Schub_Regel;
  double Schubfestigkeit;                    // N/mm²
  Rollschub Rollschub_Regel;
  double Rollschubfestigkeit;                // N/mm²
  double Torsionsschubfestigkeit;            // N/mm²
  bool Brettbreiten_aus_Lagen;               // Set_BSP_Brettbreiten at the end
  bool C40_Decklagen;                        // grade 9 in the first and last layer
};

// Short form for the rows below. A row's position is its maker code, and Tabelle_eintragen uses
// the same code as index into kBSP_Listen, so both tables must keep the same order; Ist_Leno_plus
// also relies on "Leno" being row 0.
constexpr double B = kBibliothek;

// By maker code.
const BSP_Serie kSerien[kBSP_Anzahl_Hersteller] = {
    {"Leno", 27, 80, 220, Biegung::Bibliothek, B, B, B, B, B, 0.7,
     Schub::Brettbreite_B, 0, Rollschub::Gesamtdicke, 0, 2.5, false, false},
    {"Derix X-Lam", 18, 80, 260, Biegung::Systembeiwert_B, B, B, B, B, B, 0.7,
     Schub::Liste, 0, Rollschub::Konstant, 1.0, 2.5, false, false},
    {"Merkle X-Lam", 17, 80, 240, Biegung::Bibliothek, B, B, B, B, B, 0.7,
     Schub::Liste, 0, Rollschub::Lagendicke, 1.1, 2.5, false, false},
    {"Decker ED BSP", 27, 80, 240, Biegung::Decker, B, B, B, B, B, 0.8,
     Schub::Brettbreite_A, 0, Rollschub::Konstant, 1.0, 2.5, false, false},
    {"Binderholz BBS 125", 15, 80, 260, Biegung::Konstant, 18000, 10150, 21000, 12000000, B, 0.9,
     Schub::Konstant, 2.0, Rollschub::Konstant, 1.0, 2.0, false, false},
    {"Binderholz BBS XL", 15, 80, 260, Biegung::Konstant, 18000, 14150, 24000, 12000000, B, 0.9,
     Schub::Konstant, 2.0, Rollschub::Konstant, 1.0, 2.0, false, false},
    {"KLH DL", 31, 80, 260, Biegung::Konstant, 24000, 16500, 24000, 12000000, 690000, 0.9,
     Schub::Konstant, 2.7, Rollschub::Konstant, 1.2, 2.0, false, false},
    {"KLH DQ", 14, 80, 260, Biegung::Konstant, 24000, 16500, 24000, 12000000, 690000, 0.9,
     Schub::Konstant, 2.7, Rollschub::Konstant, 1.2, 2.0, false, false},
    {"best wood", 13, 40, 300, Biegung::Systembeiwert_A, B, 14150, B, 12000000, B, 0.7,
     Schub::Lagenwechsel, 0, Rollschub::Dicke, 0, 2.5, true, false},
    {"Leno 2", 29, 80, 220, Biegung::Bibliothek, B, B, B, B, B, 0.7,
     Schub::Brettbreite_B, 0, Rollschub::Gesamtdicke, 0, 2.5, false, false},
    {"Storaenso Typ C", 9, 80, 260, Biegung::Teiler_C, 26400, 14000, 21000, 12000000, 690000, 0.9,
     Schub::Konstant, 2.7, Rollschub::Konstant, 1.25, 2.5, false, false},
    {"Storaenso Typ L", 21, 80, 260, Biegung::Teiler_C, 26400, 14000, 21000, 12000000, 690000, 0.9,
     Schub::Konstant, 2.7, Rollschub::Konstant, 1.25, 2.5, false, false},
    {"MMcrosslam", 20, 80, 260, Biegung::Teiler_B, 26400, 12000, 21000, 12000000, 650000, 0.9,
     Schub::Konstant, 4.0, Rollschub::Konstant, 1.1, 2.5, false, false},
    {"Hasslacher CL26 Großf", 27, 80, 260, Biegung::Teiler_A, 26400, 14000, 21000, 11800000,
     690000, 0.8, Schub::Konstant, 4.0, Rollschub::Konstant, 1.5, 2.5, false, false},
    {"Hasslacher CL26 Std", 16, 80, 260, Biegung::Teiler_A, 26400, 14000, 21000, 11800000,
     690000, 0.8, Schub::Konstant, 4.0, Rollschub::Konstant, 1.5, 2.5, false, false},
    {"Hasslacher CL36 Großf", 17, 80, 260, Biegung::Teiler_A, 36000, 19500, 24500, 14700000,
     690000, 0.8, Schub::Konstant, 4.0, Rollschub::Konstant, 1.5, 2.5, false, true},
    {"Hasslacher CL36 Std", 9, 80, 260, Biegung::Teiler_A, 36000, 19500, 24500, 14700000,
     690000, 0.8, Schub::Konstant, 4.0, Rollschub::Konstant, 1.5, 2.5, false, true},
    {"Pfeifer", 27, 40, 300, Biegung::Konstant, 24000, 14500, 21000, 11000000, B, 0.7,
     Schub::Konstant, 3.5, Rollschub::Konstant, 1.3, 2.5, true, false},
    {"Ziegler", 50, 40, 300, Biegung::Konstant, 24000, 14500, 21000, 11600000, 690000, 1.0,
     Schub::Konstant, 4.0, Rollschub::Konstant, 0.9, 2.5, true, false},
    {"Theurl CLTPlus Wand", 11, 40, 300, Biegung::Konstant, 24000, 14500, 21000, 11600000,
     690000, 1.0, Schub::Konstant, 4.0, Rollschub::Konstant, 0.9, 2.5, true, false},
    {"Theurl CLTPlus Decke", 28, 40, 300, Biegung::Konstant, 24000, 14500, 21000, 11600000,
     690000, 1.0, Schub::Konstant, 4.0, Rollschub::Konstant, 0.9, 2.5, true, false},
    {"Derix X-Lam L", 34, 80, 260, Biegung::Systembeiwert_B, B, B, B, B, B, 0.7,
     Schub::Liste, 0, Rollschub::Konstant, 1.0, 2.5, false, false},
    {"Binderholz BBS 2 125", 16, 80, 260, Biegung::Konstant, 18000, 10150, 21000, 12000000, B,
     0.9, Schub::Konstant, 2.0, Rollschub::Konstant, 1.0, 2.0, false, false},
    {"Binderholz BBS 2 XL", 16, 80, 260, Biegung::Konstant, 18000, 14150, 24000, 12000000, B,
     0.9, Schub::Konstant, 2.0, Rollschub::Konstant, 1.0, 2.0, false, false},
};

constexpr int kNadelholz = 0;
constexpr int kGuete_C24 = 5;
constexpr int kGuete_C40 = 9;
// The code that the library answers like softwood without a grade check: the
// middle layer of two "Leno" products.
constexpr int kHolzart_Leno_plus = 13;
// Lies above the 0.01 threshold in G_Richtung, so cross layers of catalogue products use this
// value and not a tenth of their own G_Modul.
constexpr double kRollschubmodul = 50000.0;  // kN/m²
constexpr double kTorsion_Pfeifer_180_5s = 3.7;  // N/mm²

// The code is tested as well as the name, so an equally named product of another series, such as
// "Leno 2" with code 9, keeps its softwood middle layer.
bool Ist_Leno_plus(int code, const char* name) {
  return code == 0 && (std::strcmp(name, "80 plus") == 0 || std::strcmp(name, "100 plus") == 0);
}

// Pass 1: maker record and the list.
void Tabelle_eintragen(int code, BSP_Hersteller& h, double brettbreite, double achsabstand) {
  const BSP_Serie& s = kSerien[code];
  const BSP_Liste& liste = kBSP_Listen[code];
  Set_BSP_Name(h.Name, s.Name);
  h.Herstellercode = code;
  // Entries beyond the capacity of Produkte are dropped. Both passes loop over this clamped count,
  // so neither writes past the array.
  h.Anzahl_Produkte = std::min(liste.Anzahl, kBSP_Max_Produkte);
  h.Brettbreite_min = s.Brettbreite_min;
  h.Brettbreite_max = s.Brettbreite_max;
  for (int k = 0; k < h.Anzahl_Produkte; ++k) {
    const BSP_Listeneintrag& e = liste.Eintraege[k];
    BSP_Produkt& p = h.Produkte[k];
    Set_BSP_Name(p.Name, e.Name);
    p.Herstellercode = code;
    p.Index = k;
    p.Anzahl_Lagen = e.Anzahl_Lagen;
    // Every catalogue product starts as not glued on the narrow faces. This brings the factor 0.25
    // into the in-plane shear stiffness and makes Calc_Rollschubfestigkeit_Dicke return 1.1 at any
    // thickness.
    p.Schmalflaechen_verleimt = 0;
    p.Brettbreite_x = p.Brettbreite_z = brettbreite;
    p.Brettachsabstand_x = p.Brettachsabstand_z = achsabstand;
    // Under Schub::Liste this is the final value, because pass 2 has no branch for that rule and
    // leaves the field as it is.
    if (s.Schub_Regel == Schub::Liste) p.Schubfestigkeit = e.Schubfestigkeit;
    for (int i = 0; i < e.Anzahl_Lagen; ++i) {
      BSP_Lage& l = p.Lagen[i];
      const bool decklage = i == 0 || i == e.Anzahl_Lagen - 1;
      // Integer division gives the centre of an odd build-up: index 1 of three layers, index 2 of
      // five.
      const bool mitte = i == e.Anzahl_Lagen / 2;
      l.Holzart = Ist_Leno_plus(code, e.Name) && mitte ? kHolzart_Leno_plus : kNadelholz;
      l.Guete = s.C40_Decklagen && decklage ? kGuete_C40 : kGuete_C24;
      l.Ausrichtung = e.Lagen[i].Ausrichtung;
      l.Dicke = e.Lagen[i].Dicke;
    }
  }
}

// The exact comparison of doubles works because the marker is copied unchanged from the constant
// and never computed. The table's real values are positive, so none can be taken for the marker.
void Ersetzen(double& feld, double wert) {
  if (wert != kBibliothek) feld = wert;
}

// Bending strength of one layer after the library's value is in f_m.
double Biegefestigkeit(const BSP_Serie& s, double f_m_bibliothek, int n) {
  // The divisor rules matter only for thin build-ups: 26400 with three layers becomes 26400 /
  // 1.025 ≈ 25756, while from four layers on the divisor is 1.0 and the series' value stands.
  switch (s.f_m_Regel) {
    case Biegung::Bibliothek: return f_m_bibliothek;
    case Biegung::Konstant: return s.f_m;
    case Biegung::Teiler_A: return s.f_m / Calc_BSP_Biegeteiler_A(n);
    case Biegung::Teiler_B: return s.f_m / Calc_BSP_Biegeteiler_B(n);
    case Biegung::Teiler_C: return s.f_m / Calc_BSP_Biegeteiler_C(n);
    // The series' f_m is not read here; three layers give 24000 · 1.05 = 25200.
    case Biegung::Systembeiwert_A: return 24.0 * 1000.0 * Calc_BSP_Systembeiwert_A(n);
    case Biegung::Systembeiwert_B: return f_m_bibliothek * Calc_BSP_Systembeiwert_B(n);
    case Biegung::Decker: return f_m_bibliothek * std::min(1.0 + 0.025 * n, 1.1);
  }
  return f_m_bibliothek;
}

// Pass 2: completion of one product. A rule that takes the product works on
// a copy of its present state.
void Produkt_vervollstaendigen(const timber::Holz_Regeln& regeln, const BSP_Serie& s, BSP_Produkt& p, double brettbreite) {
  const int n = p.Anzahl_Lagen;
  p.Abbrandgeschwindigkeit = s.Abbrandgeschwindigkeit;
  // Starting value for the minimum taken in the layer loop, so it has to be set before it. The
  // thickest layer decides: with 20, 30 and 40 mm layers the candidates are 1.1, 1.05 and 1.0, and
  // 1.0 remains.
  if (s.Rollschub_Regel == Rollschub::Lagendicke) p.Rollschubfestigkeit = s.Rollschubfestigkeit;
  for (int i = 0; i < n; ++i) {
    BSP_Lage& l = p.Lagen[i];
    // The library values are loaded afresh before the series' values go over them. A repeated run
    // therefore does not multiply a factor onto an f_m that already carries it.
    timber::Get_Material_Steifigkeit(regeln, l.Holzart, l.Guete, 0, l.Dicke, &l.E_Modul, &l.G_Modul,
                                     nullptr, nullptr);
    // Service class 2, values along the grain, no size factor.
    timber::Get_Material_Festigkeit(regeln, l.Holzart, l.Guete, 2, 6, l.Dicke, l.Dicke, &l.f_m, &l.f_t0,
                                    &l.f_c0, &l.f_v, &l.f_c90, nullptr);
    l.f_m = Biegefestigkeit(s, l.f_m, n);
    Ersetzen(l.f_t0, s.f_t0);
    Ersetzen(l.f_c0, s.f_c0);
    // The moduli must be final before the section values are computed, since centroids, static
    // moments, EI and GA all build on them.
    Ersetzen(l.E_Modul, s.E_Modul);
    Ersetzen(l.G_Modul, s.G_Modul);
    if (s.Rollschub_Regel == Rollschub::Lagendicke)
      p.Rollschubfestigkeit =
          std::min(p.Rollschubfestigkeit, Calc_Rollschubfestigkeit_Lagendicke(l.Dicke));
  }
  // Needed before the shear correction factors, whose GA and J both take the cross layers' shear
  // modulus from this field.
  p.Rollschubmodul = kRollschubmodul;
  if (s.Schub_Regel == Schub::Konstant) p.Schubfestigkeit = s.Schubfestigkeit;
  if (s.Rollschub_Regel == Rollschub::Konstant) p.Rollschubfestigkeit = s.Rollschubfestigkeit;
  p.Torsionsschubfestigkeit = s.Torsionsschubfestigkeit;
  // A single product departs from its series; both names must match exactly, so renaming either
  // one in the tables silently brings back the series' value.
  if (std::strcmp(s.Name, "Pfeifer") == 0 && std::strcmp(p.Name, "CLT 180/5s") == 0)
    p.Torsionsschubfestigkeit = kTorsion_Pfeifer_180_5s;
  // The board-width rules can run before p.Dicke is set because they sum the layers themselves.
  // They read the widths stored in pass 1.
  if (s.Schub_Regel == Schub::Brettbreite_A) {
    const BSP_Produkt kopie = p;
    p.Schubfestigkeit = Calc_BSP_Schubfestigkeit_Brettbreite_A(&kopie);
  } else if (s.Schub_Regel == Schub::Brettbreite_B) {
    const BSP_Produkt kopie = p;
    p.Schubfestigkeit = Calc_BSP_Schubfestigkeit_Brettbreite_B(&kopie);
  }
  // From here on the steps follow Calc_BSP_Produkt, which cannot be called instead: it would
  // reload the layers from the library with service class 1 and overwrite the series' strengths
  // and moduli. Three 30 mm layers with G_Modul 690000 give 690 · 90 · 0.25 = 15525 kN/m.
  p.Scheibenschubsteifigkeit = Calc_BSP_Schubsteifigkeit(&p);
  p.Dicke_x = Calc_BSP_Lagendicke_Richtung(&p, 0);
  p.Dicke_z = Calc_BSP_Lagendicke_Richtung(&p, 1);
  p.Dicke = p.Dicke_x + p.Dicke_z;
  // Has to follow the thicknesses, because the rolling shear strength is looked up by p.Dicke.
  // Flag 0 keeps the limit from the orientation changes active, with the caller's board width and
  // not the one derived from the layers at the end.
  if (s.Schub_Regel == Schub::Lagenwechsel) {
    p.Rollschubfestigkeit = Calc_Rollschubfestigkeit_Dicke(p.Dicke, p.Schmalflaechen_verleimt);
    const BSP_Produkt kopie = p;
    p.Schubfestigkeit = Calc_BSP_Schubfestigkeit_Lagenwechsel(&kopie, brettbreite, 0);
  }
  // Sets the layer distances that the static moments and correction factors read, so it comes
  // first. Both directions use distances from the x centroid.
  Calc_BSP_Schwerpunktlagen(&p, 0);
  Calc_BSP_Statische_Momente(&p, 0);
  Calc_BSP_Statische_Momente(&p, 1);
  // The factors build their own running static moment from moduli and distances; they do not read
  // the moments stored just before.
  p.Schubkorrektur_x = Calc_BSP_Schubkorrekturfaktor(&p, 0);
  p.Schubkorrektur_z = Calc_BSP_Schubkorrekturfaktor(&p, 1);
  // Waits for p.Dicke: a 100 mm panel gets 0.85, a 120 mm panel 0.7.
  if (s.Rollschub_Regel == Rollschub::Gesamtdicke)
    p.Rollschubfestigkeit = Calc_Rollschubfestigkeit_Gesamtdicke(p.Dicke);
  // Overwrites the widths and spacings from pass 1 with four times the thinnest layer, 80 mm for a
  // 20 mm layer. Being last, it has no effect on the strengths computed above.
  if (s.Brettbreiten_aus_Lagen) Set_BSP_Brettbreiten(&p);
}

}  // namespace

// Returns a pointer into the constant table, which the caller must not free, or null for a code
// outside the table.
const char* BSP_Serienname(int code) {
  if (code < 0 || code >= kBSP_Anzahl_Hersteller) return nullptr;
  return kSerien[code].Name;
}

// An invalid code leaves h untouched. Pass 1 must have filled the layers and the product count
// before pass 2 starts; after that each product is completed on its own, independent of the
// others.
void Init_BSP_Serie(const timber::Holz_Regeln& regeln, int code, BSP_Hersteller& h, double brettbreite, double achsabstand) {
  if (code < 0 || code >= kBSP_Anzahl_Hersteller) return;
  Tabelle_eintragen(code, h, brettbreite, achsabstand);
  for (int k = 0; k < h.Anzahl_Produkte; ++k)
    Produkt_vervollstaendigen(regeln, kSerien[code], h.Produkte[k], brettbreite);
}

}  // namespace kuvo::clt
