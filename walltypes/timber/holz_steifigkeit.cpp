// Timber frame walls and timber columns: thickness, the stud data made
// alike, moduli, the panel deformation of four parts, the spring stiffness
// of the elastic splitting, dead weights and the 3D scene.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/field_range.h"
#include "common/qdl/qdl_scene.h"
#include "timber/fastener_dialog/vm_dialog.h"
#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/timber/holz_verformung.h"

namespace kuvo {

namespace {

// State of the wall calculation (process state, one wall at a time): the
// product tables of the outer and the inner studs of the wall synchronised
// last (Sync_Holz_Daten), and the computation of the connections, set at
// start-up (null: not in the program).
struct Holz_Steifigkeit_State {
  const timber::Steico_Tabelle* tab_rippe = nullptr;
  const timber::Steico_Tabelle* tab_rippe_innen = nullptr;
  Holz_Verbindungen_Fkt verbindungen = nullptr;
};
// Process state: one wall is calculated at a time; the hook is set at start-up.
Holz_Steifigkeit_State g_zustand;

constexpr int kHolz_Farbe = 3;  // colour of the timber members in the scene

const timber::Steico_Produkt* Produkt_Zeile(const timber::Steico_Tabelle* t, int zeile) {
  if (t == nullptr || t->Zeilen == nullptr || zeile < 0 || zeile >= t->Anzahl) return nullptr;
  return &t->Zeilen[zeile];
}

// Mean moduli parallel to the grain, N/mm² (EN 338 C14..C50, D18..D70;
// EN 14080 GL20h..GL32h, GL20c..GL32c; the older glulam list in pairs).
constexpr double kE_Nadelholz[] = {7000, 8000, 9000, 9500, 10000, 11000,
                                   11500, 12000, 13000, 14000, 15000, 16000};
constexpr double kE_Laubholz[] = {9500, 10000, 11000, 12000, 13000, 14000, 17000, 20000};
constexpr double kE_BSH_EC[] = {8400, 10500, 11500, 12100, 12600, 13600, 14200,
                                10400, 10400, 11000, 12000, 12500, 13000, 13500};
constexpr double kE_BSH_DIN[] = {11600, 11600, 12600, 12600, 13700, 13700, 14700, 14700};

template <size_t N>
int Tabellenwert(const double (&tab)[N], int i, double* E) {
  *E = (i >= 0 && i < static_cast<int>(N)) ? tab[i] * 1000.0 : 0.0;
  return 1;
}

// E_0,mean (kN/m²) of value set 6; 0 when unknown.
double E_Mittel(const timber::Holz_Regeln& regeln, int material, int guete, double t) {
  double E = 0.0, G = 0.0, E05 = 0.0, G05 = 0.0;
  timber::Get_Material_Steifigkeit(regeln, material, guete, 6, t, &E, &G, &E05, &G05);
  return E;
}

// Density (kg/m³) of a member or panel; 0 when unknown.
double Rohdichte(const timber::Holz_Regeln& regeln, int material, int guete, double t, const timber::Holzwerkstoff_Frei* frei = nullptr) {
  double rho = 0.0;
  timber::Get_Material_Rohdichte(regeln, material, guete, t, &rho, frei);
  return rho;
}

bool Beplankt(const Holz_Daten& r, int s) { return r.Beplankung_Art[s] != kHolz_Ohne_Beplankung; }

}  // namespace

double Get_Holz_Wanddicke(const Holz_Daten* rec) {
  if (rec == nullptr) return 0.0;
  double t = rec->Rippe_h * 0.01;
  for (int s = 0; s < 2; ++s)
    if (Beplankt(*rec, s)) t += rec->Beplankung_t[s] * 0.001;
  return t;
}

void Sync_Holz_Daten(Holz_Daten& r) {
  r.Nutzungsklasse_Rippen = Get_Holz_Nutzungsklasse_Rippen(r);
  g_zustand.tab_rippe = Get_Holz_Produkttabelle(r.Rippe_Art);
  g_zustand.tab_rippe_innen = Get_Holz_Produkttabelle(r.Rippe_innen_Art);
  if (r.Rippen_gleich != 0) {
    r.Rippe_innen_Option = r.Rippe_Option;
    r.Rippe_innen_Art = r.Rippe_Art;
    r.Rippe_innen_Guete = r.Rippe_Guete;
    r.Rippe_innen_b = r.Rippe_b;
  }
  if (r.Gurte_gleich != 0) {
    r.Gurt_unten_Option = r.Gurt_Option;
    r.Gurt_unten_Art = r.Gurt_Art;
    r.Gurt_unten_Guete = r.Gurt_Guete;
    r.Gurt_unten_b = r.Gurt_oben_b;
  }
}

const timber::Steico_Tabelle* Get_Holz_Rippen_Tabelle() { return g_zustand.tab_rippe; }
const timber::Steico_Tabelle* Get_Holz_Rippen_innen_Tabelle() { return g_zustand.tab_rippe_innen; }

// Studs of a wall of length L: the end studs stand at the ends, the others
// at most one spacing apart: n = trunc((L - b)/s + 2), at least 2.
int Calc_Holz_Rippenanzahl(Holz_Daten& r, double L) {
  int n = 2;
  if (r.Rippenabstand > 0.0) {
    const double x = (L - r.Rippe_b / 100.0) / (r.Rippenabstand / 100.0) + 2.0;
    if (std::isfinite(x) && x > 2.0) n = static_cast<int>(std::min(x, 1.0e6));
  }
  r.Anzahl_Rippen = std::max(n, 2);
  return r.Anzahl_Rippen;
}

int Get_Holz_EModul(const timber::Holz_Regeln& regeln, int material, int guete, double* E) {
  double dummy = 0.0;
  if (E == nullptr) E = &dummy;
  *E = 0.0;
  switch (material) {
    case timber::HMT_Nadelholz: return Tabellenwert(kE_Nadelholz, guete, E);
    case timber::HMT_Laubholz: return Tabellenwert(kE_Laubholz, guete, E);
    case timber::HMT_BSH_EC: return Tabellenwert(kE_BSH_EC, guete, E);
    case timber::HMT_BSH_DIN: return Tabellenwert(kE_BSH_DIN, guete, E);
    case timber::HMT_Steico_Wall:
    case timber::HMT_Steico_Joist: {
      // The product's modulus from the outer-stud table of Sync_Holz_Daten.
      if (const timber::Steico_Produkt* p = Produkt_Zeile(g_zustand.tab_rippe, guete)) *E = p->E_eff;
      return 1;
    }
    case timber::HMT_Steico_GLVL:
    case timber::HMT_Steico_LVL:
      *E = E_Mittel(regeln, material, guete, 0.0);
      return 1;
    default:
      return 0;
  }
}

// The generic screw (2) and special nail (16) refined by their head and
// thread classes; other kinds stay; a pair outside the tables answers -1.
int Holz_VM_Untertyp(int typ, int kopf, int gewinde) {
  const int untertyp = timber::Map_VM_Untertyp(typ, kopf, gewinde);
  return untertyp == timber::kVM_Untertyp_ungueltig ? -1 : untertyp;
}

void Set_Holz_VM_Untertypen(Holz_Daten& r) {
  for (int s = 0; s < 2; ++s) {
    const int typ = Holz_VM_Untertyp(r.VM_Typ[s], r.VM_Kopf[s], r.VM_Gewinde[s]);
    if (typ >= 0) r.VM_Typ[s] = typ;
  }
}

void Set_Holz_Verbindungen_Fkt(Holz_Verbindungen_Fkt f) { g_zustand.verbindungen = f; }
Holz_Verbindungen_Fkt Get_Holz_Verbindungen_Fkt() { return g_zustand.verbindungen; }

// Panel deformation after the four-part model of the timber formula
// collection (EN 1995-1-1 9.2.4.2 with the slip of the fastener lines, the
// shear of the sheathing, the chord strain and the bearing of the end studs
// on the sill). Units mm and N inside.
double Calc_Holztafel_Verformung(const timber::Holz_Regeln& regeln, Holz_Daten& r, Holz_Verformung* W, double L_m, double H_m,
                                 double F_kN) {
  Calc_Holz_Rippenanzahl(r, L_m);
  if (L_m <= 0.0 || H_m <= 0.0) return 0.0;
  const Holz_Verformung v =
      Calc_Holztafel_Verformungsteile(regeln, r, L_m, H_m, F_kN * 1000.0, Holz_Verformungsansatz::Steifigkeit, 0.0);
  if (W != nullptr && v.Ausnutzung > W->Ausnutzung) {
    const int schalter = W->Schalter;
    *W = v;
    W->Schalter = schalter;
  }
  return v.Ausnutzung;
}

Holz_Steifigkeit Get_Holz_Steifigkeit_Wand(const timber::Holz_Regeln& regeln, Holz_Daten& r, double L, double H, int mit_uk,
                                           int mit_uG, int mit_uE, int mit_uv) {
  Sync_Holz_Daten(r);
  Calc_Holz_Rippenanzahl(r, L);
  Set_Holz_VM_Untertypen(r);
  std::string verbindungen;
  if (g_zustand.verbindungen != nullptr) g_zustand.verbindungen(regeln, r, &verbindungen);

  Holz_Steifigkeit out;
  const auto ohne = [&out](std::string grund) {
    out = Holz_Steifigkeit{};
    out.Grund = std::move(grund);
    return out;
  };
  double E = 0.0;
  if (!(L > 0.0)) return ohne("Wandlänge L = " + Range_Number_Text(L) + " m");
  if (Get_Holz_EModul(regeln, r.Rippe_Art, r.Rippe_Guete, &E) == 0 || !(E > 0.0))
    return ohne("E-Modul der Rippen nicht bestimmbar (Holzart und Güte der Rippen außen)");
  if (!(r.Rippenabstand > 0.0)) return ohne("Rippenabstand = " + Range_Number_Text(r.Rippenabstand) + " cm");
  // A wall sheathed on neither side has no diaphragm: no stiffness.
  if (!Beplankt(r, 0) && !Beplankt(r, 1)) return ohne("keine Beplankung");

  const double L1 = L - r.Rippe_b * 0.01;
  const int n = std::max(2, static_cast<int>(L1 / (r.Rippenabstand * 0.01) + 2.0));
  const double A = n * 0.0001 * r.Rippe_h * r.Rippe_b;
  const double a = L1 / (n - 1);
  // Each symmetric pair of studs: 2 × stud area × distance² from the middle.
  double I = 0.0, x = L1 / 2.0;
  for (int i = 0; i < n / 2; ++i, x -= a) I += 0.0002 * x * x * r.Rippe_h * r.Rippe_b;

  r.Verformung.Ausnutzung = 0.0;
  Calc_Holztafel_Verformung(regeln, r, &r.Verformung, L, H, 1.0);
  const Holz_Verformung& V = r.Verformung;
  // A switched-on part that could not be determined makes the whole
  // stiffness undeterminable (a missing divisor would be an infinite part);
  // the fasteners' part names the connection's finding where there is one.
  if (mit_uk != 0 && !(V.u_k > 0.0))
    return ohne(!verbindungen.empty() ? verbindungen
                                      : "Nachgiebigkeit der Verbindungsmittel nicht bestimmbar (Verschiebungsmodul "
                                        "K_ser = 0)");
  if (mit_uG != 0 && !(V.u_G > 0.0))
    return ohne("Schubverformung der Beplankung nicht bestimmbar (Schubmodul G oder Dicke t = 0)");
  const double D = (mit_uk != 0 ? V.u_k : 0.0) + (mit_uG != 0 ? V.u_G : 0.0) +
                   (mit_uE != 0 ? V.u_E : 0.0) + (mit_uv != 0 ? V.u_v : 0.0);
  // The studs' section: a stud of 1e-320 cm has an area no deformation and
  // no stiffness can be worked out of.
  const std::string rippen =
      "Rippen b × h = " + Range_Number_Text(r.Rippe_b) + " × " + Range_Number_Text(r.Rippe_h) + " cm";
  if (!(A > 0.0) || !(I > 0.0) || !std::isnormal(A) || !std::isnormal(I))
    return ohne("Querschnitt der " + rippen + " ohne Fläche");
  if (!std::isfinite(D)) return ohne("Verformung der Wand nicht bestimmbar (" + rippen + ")");
  if (!(D > 0.0)) return ohne("kein Verformungsanteil angesetzt (Optionen der elastischen Aufteilung)");
  out.K = 1.0 * 1000.0 / D;
  out.E = E;
  out.A = A;
  out.I = I;
  return out;
}

Holz_Steifigkeit Get_Holz_Steifigkeit_Stuetze(const timber::Holz_Regeln& regeln, const Holz_Daten& r) {
  Holz_Steifigkeit out;
  double E = 0.0;
  if (Get_Holz_EModul(regeln, r.Stuetze_Art, r.Stuetze_Guete, &E) == 0) return out;
  out.E = E;
  // The section counts as b × d also for a round column.
  out.A = r.Stuetze_b * 0.0001 * r.Stuetze_d;
  return out;
}

double Get_Holzstuetze_Eigengewicht(const Holz_Daten& r, double H) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const double rho = Rohdichte(regeln, r.Stuetze_Art, r.Stuetze_Guete, 10.0);
  return r.Stuetze_b * r.Stuetze_d / 10000.0 * H * rho / 100.0;
}

// Masses in kg from densities in kg/m³; one hundredth of a kg counts as kN.
double Get_Holztafel_Eigengewicht(Holz_Daten& r, double L, double H) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (!(L > 0.0)) return 0.0;
  Sync_Holz_Daten(r);
  const int n = Calc_Holz_Rippenanzahl(r, L);
  const double h_R = H - 2.0 * r.Gurt_b / 100.0;
  double m = 0.0;
  // Outer studs.
  if (g_zustand.tab_rippe != nullptr)
    m += 2.0 * h_R * timber::Calc_Steico_Produkt_Masse(g_zustand.tab_rippe, r.Rippe_Guete) / 1.0e6;
  else
    m += 2.0 * r.Rippe_b * r.Rippe_h / 10000.0 * h_R *
         Rohdichte(regeln, r.Rippe_Art, r.Rippe_Guete, r.Rippe_h * 10.0);
  // Inner studs.
  if (g_zustand.tab_rippe_innen != nullptr)
    m += (n - 2) * h_R * timber::Calc_Steico_Produkt_Masse(g_zustand.tab_rippe_innen, r.Rippe_innen_Guete) /
         1.0e6;
  else
    m += (n - 2) * r.Rippe_innen_b * r.Rippe_h / 10000.0 * h_R *
         Rohdichte(regeln, r.Rippe_innen_Art, r.Rippe_innen_Guete, r.Rippe_h * 10.0);
  // Both chords with the top chord's material and width.
  m += 2.0 * r.Gurt_b * r.Rippe_h / 10000.0 * L * Rohdichte(regeln, r.Gurt_Art, r.Gurt_Guete, r.Rippe_h * 10.0);
  // Sheathing.
  for (int s = 0; s < 2; ++s) {
    if (!Beplankt(r, s)) continue;
    const timber::Holzwerkstoff_Frei frei = Get_Holz_Freies_Material(r, s);
    m += L * H * r.Beplankung_t[s] / 1000.0 *
         Rohdichte(regeln, r.Beplankung_Art[s], r.Beplankung_Guete[s], r.Beplankung_t[s], &frei);
  }
  return m / L / 100.0;
}

int Get_Holz_Foto_Rippen(const Holz_Daten& r, double L, double* erste, double* schritt) {
  if (!(r.Rippenabstand > 0.0) || !(L > 0.0)) return 0;
  const double L1 = L - r.Rippe_b / 100.0;
  const double nx = L1 / (r.Rippenabstand / 100.0) + 2.0;
  const int n = std::max(2, static_cast<int>(std::min(nx, 1.0e4)));
  if (erste != nullptr) *erste = r.Rippe_b / 200.0;
  if (schritt != nullptr) *schritt = L1 / (n - 1);
  return n;
}

void Write_Holztafel_Foto(FILE* f, const Holz_Daten& r, double x1, double y1, double x2, double y2,
                          double H) {
  const double t = r.Rippe_h / 100.0;
  // Sill and top chord, each with its own width, both as thick as the studs.
  Write_Foto_Prism(f, x1, y1, r.Rippe_h / 200.0, x2, y2, r.Gurt_unten_b / 100.0, t, kHolz_Farbe);
  Write_Foto_Prism(f, x1, y1, H - r.Rippe_h / 200.0, x2, y2, r.Gurt_oben_b / 100.0, t, kHolz_Farbe);
  const double L = std::hypot(x2 - x1, y2 - y1);
  double erste = 0.0, step = 0.0;
  const int n = Get_Holz_Foto_Rippen(r, L, &erste, &step);
  if (n == 0) return;
  const double dx = (x2 - x1) / L, dy = (y2 - y1) / L;
  for (int i = 0; i < n; ++i) {
    const double d = erste + i * step;
    Write_Foto_Box(f, x1 + dx * d, y1 + dy * d, H - t, t, r.Rippe_b / 100.0, t, dx, dy, 0,
                   kHolz_Farbe);
  }
}

void Write_Holzstuetze_Foto(FILE* f, const Holz_Daten& r, double x, double y, double H) {
  if (r.Stuetze_Form == 1)
    Write_Foto_Cylinder(f, x, y, H, 0.0, r.Stuetze_d / 200.0, kHolz_Farbe);
  else
    Write_Foto_Box(f, x, y, H, 0.0, r.Stuetze_b / 100.0, r.Stuetze_d / 100.0, 1.0, 0.0, 1, kHolz_Farbe);
}

}  // namespace kuvo
