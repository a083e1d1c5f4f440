// Solid timber walls: build-up, partial factors, in-plane stiffness, dead
// weight, thickness and the scene body.
#include <cmath>

#include "clt/bsp_freimaterial.h"
#include "clt/bsp_querschnitt.h"
#include "codes/nad.h"
#include "common/qdl/qdl_scene.h"
#include "walltypes/timber/holztafel.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"

namespace kuvo {

int Vollholz_Tragrichtung(const Vollholz_Daten& rec) { return rec.Decklagen_vertikal == 1 ? 0 : 1; }

bool Get_Vollholz_Aufbau(const timber::Holz_Regeln& regeln, const Vollholz_Daten& rec, clt::BSP_Produkt& p) {
  if (rec.Freies_Material != 0) {
    // The free build-up's section values are computed before every use, so
    // that no value of an earlier state (or of an old file) stays in force.
    p = Get_Freier_Aufbau(rec);
    clt::Calc_BSP_Produkt(regeln, &p);
  } else {
    clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
    const clt::BSP_Produkt* k = clt::Get_BSP_Produkt(regeln, g_vollholz_bsp_katalog, rec.Hersteller, rec.Produkt);
    if (k == nullptr) return false;
    p = *k;
  }
  // Layer distances about the centroid of the layers that carry the load:
  // the second moment of those layers is taken about their own axis.
  clt::Calc_BSP_Schwerpunktlagen(&p, Vollholz_Tragrichtung(rec));
  return true;
}

std::string Vollholz_Aufbau_Befund(const Vollholz_Daten& rec) {
  if (rec.Wandtyp != 0 || rec.Freies_Material == 0) return std::string();
  const char* befund = clt::Pruefe_Lagenaufbau_BSP(Get_Freier_Aufbau(rec));
  return befund != nullptr ? befund : std::string();
}

void Set_Vollholz_GammaM(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec) {
  // Both wall kinds take the partial factor of glulam (code 2).
  rec.GammaM_ausserg = timber::Get_gammaM_Material(regeln, timber::HMT_BSH_EC, 0, 1);
  rec.GammaM_grund = timber::Get_gammaM_Material(regeln, timber::HMT_BSH_EC, 0, 0);
  rec.GammaM = rec.GammaM_grund;
  rec.GammaM_VM = 1.1;
  // The connection calculation keeps its note in each result; there is no
  // note list to clear.
}

namespace {

// Thickness of the layers in a direction as the build-up holds it, mm.
double Lagendicke(const clt::BSP_Produkt& p, int r) { return r == 0 ? p.Dicke_x : p.Dicke_z; }

// Flexibility of a cantilever wall, m/kN: bending h³/(3 E I), shear h/(L S).
double Nachgiebigkeit_Biegung(double h_m, double E_kNm2, double I_m4) {
  return h_m * h_m * h_m / (3.0 * E_kNm2 * I_m4);
}
double Nachgiebigkeit_Schub(double h_m, double L_m, double S_kNm) { return h_m / (L_m * S_kNm); }

}  // namespace

Vollholz_Steifigkeit Get_Vollholz_Steifigkeit_Wand(Vollholz_Daten& rec, double L, double h,
                                                   int biegung, int schub) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  Set_Vollholz_GammaM(regeln, rec);
  Vollholz_Steifigkeit s;
  if (!(rec.Wanddicke > 0.0)) return s;
  double f = 0.0;  // m/kN
  if (rec.Wandtyp == 0) {
    clt::BSP_Produkt p;
    if (!Get_Vollholz_Aufbau(regeln, rec, p)) return s;
    const int r = Vollholz_Tragrichtung(rec);
    s.A = Lagendicke(p, r) / 1000.0 * L;
    s.I = s.A * L * L / 12.0;
    s.E = clt::Calc_BSP_Mittlere_Steifigkeit(regeln, &p, r) / rec.GammaM_grund;
    const double G = clt::Calc_BSP_Schubmodul_Richtung(&p, r) / rec.GammaM_grund;
    if (!(s.A > 0.0 && s.I > 0.0 && s.E > 0.0 && G > 0.0)) return s;
    if (biegung != 0) f += Nachgiebigkeit_Biegung(h, s.E, s.I);
    if (schub != 0) {
      if (!(p.Scheibenschubsteifigkeit > 0.0)) return s;  // no shear stiffness: K stays 0
      f += Nachgiebigkeit_Schub(h, L, p.Scheibenschubsteifigkeit);
    }
  } else if (rec.Wandtyp == 1) {
    s.A = rec.Wanddicke / 1000.0 * L;
    s.I = s.A * L * L / 12.0;
    double E_mean = 0.0;
    timber::Get_Material_Steifigkeit(regeln, rec.BSTH_Holzart, rec.BSTH_Guete, 6, rec.BSTH_Lamellendicke,
                                     &E_mean, nullptr, nullptr, nullptr);
    s.E = E_mean / rec.GammaM_grund;
    if (!(s.A > 0.0 && s.I > 0.0 && s.E > 0.0)) return s;
    // Lamellae joined by fasteners: the wall deforms in shear alone, with
    // the effective shear modulus G = 0.06 × 0.1 × E, whatever the switches.
    const double G = 0.06 * 0.1 * s.E;
    f = h / (G * s.A);
  }
  if (f > 0.0) s.K = 1.0 / f;
  return s;
}

double Get_Vollholzwand_Eigengewicht(const Vollholz_Daten* rec, double L, double h) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (rec == nullptr || !(L > 0.0) || !(h > 0.0)) return 0.0;
  double masse_kg = 0.0;
  if (rec->Wandtyp == 1) {
    // ρ_k of the lamellae; 600 kg/m³ (6 kN/m³) when the library has none.
    double rho = 600.0;
    timber::Get_Material_Rohdichte(regeln, rec->BSTH_Holzart, rec->BSTH_Guete, rec->BSTH_Lamellendicke, &rho,
                                   nullptr);
    masse_kg = rho * (rec->Wanddicke / 1000.0 * L * h);
  } else if (rec->Wandtyp == 0) {
    clt::BSP_Produkt p;
    if (!Get_Vollholz_Aufbau(regeln, *rec, p)) return 0.0;
    // 500 kg/m³ over the sum of all layers (not the thickness field).
    masse_kg = clt::Calc_BSP_Eigengewicht(&p) / 1000.0 * L * h;
  }
  return masse_kg / L / 100.0;  // 100 kg = 1 kN
}

double Get_Vollholz_Wanddicke(const Vollholz_Daten* rec) {
  return rec != nullptr ? rec->Wanddicke * 0.001 : 0.0;
}

void Write_Vollholzwand_Foto(FILE* file, const Vollholz_Daten& rec, double x1, double y1, double x2,
                             double y2, double h) {
  Write_Foto_Prism(file, x1, y1, h * 0.5, x2, y2, h, rec.Wanddicke * 0.001, 3);
}

}  // namespace kuvo
