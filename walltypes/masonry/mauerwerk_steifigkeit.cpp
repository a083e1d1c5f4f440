// Moduli, spring stiffness, dead weight and thickness of masonry walls and
// piers.
#include "common/qdl/qdl_scene.h"
#include "masonry/mwkmat.h"
#include "walltypes/masonry/mauerwerk.h"

namespace kuvo {

namespace {

struct Moduln {
  double E = 0.0;  // kN/m²
  double G = 0.0;  // kN/m²
};

// Free parameters: the entered values (MN/m² → kN/m²); typed masonry: from
// the classification and the catalogue unit (0 when not determinable).
Moduln Moduln_of(const Mauerwerk_Daten& rec) {
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  Moduln m;
  if (ops.Freie_Parameter == 1) {
    m.E = 1000.0 * ops.E;
    m.G = 1000.0 * rec.G_Modul;
  } else {
    Get_Mauerwerk_Moduln(ops, &m.E, &m.G);
  }
  return m;
}

// Bending flexibility of a cantilever wall: f_B = h³ / (3·E·I)  [m/kN]
double Biegenachgiebigkeit(double h_m, double E_kNm2, double I_m4) {
  return h_m * h_m * h_m / (3.0 * E_kNm2 * I_m4);
}

// Shear flexibility without shear correction factor: f_S = h / (G·A)  [m/kN]
double Schubnachgiebigkeit(double h_m, double G_kNm2, double A_m2) { return h_m / (G_kNm2 * A_m2); }

}  // namespace

double Mauerwerk_fk(const Mwk_Regeln& regeln, const Stab_MwkOps& ops, int* ersatz) {
  return Calc_Mwk_fk_Stein(regeln, ops.Festigkeitsklasse, ops.Moertelgruppe, ops.Steinsorte, ops.Lochbild,
                           ops.Katalogstein, ops.fk_Abminderung, ersatz);
}

int Get_Mauerwerk_Moduln(const Mwk_Regeln& regeln, const Stab_MwkOps& ops, double* E, double* G) {
  *E = 0.0;
  *G = 0.0;
  const int sorte = ops.Steinsorte;
  if (ops.Festigkeitsklasse < 0 || ops.Festigkeitsklasse >= kMwk_Klassen || ops.Moertelgruppe < 0 ||
      ops.Moertelgruppe >= kMwk_Moertel || sorte < 0 || sorte >= kMwk_Steinsorten)
    return 0;
  const double E_MNm2 = Calc_Mwk_E_Modul(regeln, Mauerwerk_fk(regeln, ops), sorte);
  const double nu = Get_Mwk_Querdehnzahl(sorte);
  // G = E / (2·(1 + ν)), kN/m²
  *E = 1000.0 * E_MNm2;
  *G = 1000.0 * E_MNm2 / (2.0 * (1.0 + nu));
  return 1;
}

int Get_Mauerwerk_Moduln(const Stab_MwkOps& ops, double* E, double* G) {
  return Get_Mauerwerk_Moduln(Mauerwerk_Regeln_des_Projekts(), ops, E, G);
}

Mauerwerk_Steifigkeit Get_Mauerwerk_Steifigkeit_Wand(const Mauerwerk_Daten& rec, double L,
                                                     double h, int biegung, int schub,
                                                     double E_in) {
  Mauerwerk_Steifigkeit s;
  s.E = E_in;
  if (rec.Dicke <= 0.0) return s;
  const Moduln m = Moduln_of(rec);
  s.E = m.E;
  s.A = L * 0.01 * rec.Dicke;  // m²
  s.I = s.A * L * L / 12.0;    // m⁴
  if (s.A <= 0.0 || s.I <= 0.0 || m.E <= 0.0 || m.G <= 0.0) return s;
  double f = 0.0;
  if (biegung != 0) f = Biegenachgiebigkeit(h, m.E, s.I);
  if (schub != 0) f += Schubnachgiebigkeit(h, m.G, s.A);
  if (f > 0.0) s.k = 1.0 / f;
  return s;
}

Mauerwerk_Steifigkeit Get_Mauerwerk_Steifigkeit_Stuetze(const Mauerwerk_Daten& rec) {
  Mauerwerk_Steifigkeit s;
  s.E = Moduln_of(rec).E;
  s.A = rec.Pfeiler_b * 0.0001 * rec.Pfeiler_d;  // m²
  return s;
}

double Get_Mauerwerk_Wichte(const Mauerwerk_Daten& rec) {
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  if (ops.Freie_Parameter == 1) return rec.Wichte;
  return Get_Mwk_Wichte(ops.Rohdichteklasse, ops.Moertelgruppe);
}

double Get_Mauerwerkspfeiler_Eigengewicht(const Mauerwerk_Daten* rec, double h) {
  if (rec == nullptr || h <= 0.001) return 0.0;
  // G = γ·b·d·h  (b, d in cm)
  return Get_Mauerwerk_Wichte(*rec) * rec->Pfeiler_b * rec->Pfeiler_d * h * 0.0001;
}

double Get_Mauerwerkswand_Eigengewicht(const Mauerwerk_Daten* rec, double L, double h) {
  if (rec == nullptr || L <= 0.001 || h <= 0.001) return 0.0;
  // g = γ·t·L·h / L per metre of wall (t in cm)
  return Get_Mauerwerk_Wichte(*rec) * (rec->Dicke * L * h * 0.01) / L;
}

double Get_Mauerwerk_Wanddicke(const Mauerwerk_Daten* rec) {
  return rec != nullptr ? rec->Dicke * 0.01 : 0.0;
}

constexpr int kMauerwerk_Farbe = 4;

void Write_Mauerwerkswand_Foto(FILE* file, const Mauerwerk_Daten& rec, double x1, double y1,
                               double x2, double y2, double H) {
  Write_Foto_Prism(file, x1, y1, H / 2.0, x2, y2, H, rec.Dicke * 0.01, kMauerwerk_Farbe);
}

void Write_Mauerwerkspfeiler_Foto(FILE* file, const Mauerwerk_Daten& rec, double x, double y,
                                  double H) {
  Write_Foto_Box(file, x, y, H, 0.0, rec.Pfeiler_b * 0.01, rec.Pfeiler_d * 0.01, 1.0, 0.0, 1,
                 kMauerwerk_Farbe);
}

}  // namespace kuvo
