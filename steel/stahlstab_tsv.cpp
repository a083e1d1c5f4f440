// Set-up of the plate model of the partial internal forces method for a
// cross-section list entry, with the plastic moment factors M_pl/M_el of
// the section about both principal axes.
#include <algorithm>
#include <cmath>
#include <memory>

#include "steel/profil.h"
#include "steel/stahlstab.h"
#include "steel/tsv.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {
namespace {

void Platte(float* y, float* z, float* width, float* thickness, double y_c, double z_c, double b, double t) {
  *y = static_cast<float>(y_c);
  *z = static_cast<float>(z_c);
  *width = static_cast<float>(b);
  *thickness = static_cast<float>(t);
}

}  // namespace

std::int32_t Calc_TSV_Platten(std::int32_t T, double h, double b, double s, double t, char sign,
                              TSV_Profil_Block& p) {
  const double z_f = (h - t) / 2.0;
  switch (T) {
    case 1:  // I
      Platte(&p.y_o, &p.z_o, &p.b_o, &p.t_o, 0.0, -z_f, b, t);
      Platte(&p.y_u, &p.z_u, &p.b_u, &p.t_u, 0.0, z_f, b, t);
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, h - t, s);
      return kTSV_Zwei_Gurte;
    case 2:  // T
      Platte(&p.y_o, &p.z_o, &p.b_o, &p.t_o, 0.0, -z_f, b, t);
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, t / 2.0, h - t, s);
      return kTSV_Ein_Gurt;
    case 3:  // U
      Platte(&p.y_o, &p.z_o, &p.b_o, &p.t_o, 0.0, -z_f, b, t);
      Platte(&p.y_u, &p.z_u, &p.b_u, &p.t_u, 0.0, z_f, b, t);
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, (b - s) / 2.0, 0.0, h - 2.0 * t, s);
      return kTSV_Zwei_Gurte;
    case 5:  // L
      Platte(&p.y_u, &p.z_u, &p.b_u, &p.t_u, 0.0, z_f, b, t);
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, (b - s) / 2.0, -t / 2.0, h - t, s);
      return kTSV_Ein_Gurt;
    case 6:  // Z
      Platte(&p.y_o, &p.z_o, &p.b_o, &p.t_o, (b - s / 2.0) / 2.0, -z_f, (b + s) / 2.0, t);
      Platte(&p.y_u, &p.z_u, &p.b_u, &p.t_u, -(b - s / 2.0) / 2.0, z_f, (b + s) / 2.0, t);
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, h - 2.0 * t, s);
      return kTSV_Zwei_Gurte;
    case 7:  // circular tube: D and wall
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, h, s);
      return kTSV_Rohr;
    case 11:  // flat bar: the two sides, exchanged by the sign '-'
      if (sign == '-')
        Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, b, h);
      else
        Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, h, b);
      return kTSV_Rechteck;
    case 12:  // round bar
      Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, h, h / 2.0);
      return kTSV_Vollkreis;
    default:
      return 0;
  }
}

namespace {

// M_pl/M_el of one axis: the load increase for the elastic moment W·f
// answers U = M_el/M_pl. 0 when no valid utilisation is reached.
float Momentfaktor(const DWQB_Modell& dwqb, int slot, double W, double f, const double* material,
                   const Stahl_Querschnitt_Record* section, const Stahl_Profil_Record* profile) {
  double F[kTSV_Kraefte] = {};
  F[slot] = W * f;
  TSV_Result r{};
  if (Calc_TSV_Profil(dwqb, F, material, section, profile, &r) != 0 && (r.flags & kTSV_Gerechnet) && r.U > 0.0)
    return static_cast<float>(1.0 / r.U);
  return 0.0f;
}

}  // namespace

void Init_TSV_Modell(Profil_Bibliothek& library, std::int32_t mode, Stahl_Querschnitt_Record* section,
                     Stahl_Profil_Record* profile, const char* key) {
  if (section == nullptr || profile == nullptr || key == nullptr) return;
  Set_Profil_Art(profile, 0);
  TSV_Profil_Block& p = *Get_Profil_Block(profile);
  p = TSV_Profil_Block{};
  if (section->profile_type == kProfil_Typ_PLAV) return;
  std::int32_t kind = 0;
  if (section->database_number > 0) {
    const char* name = Stahlstab_Profil_Name(key);
    const std::int32_t T = Get_Profil_Typ(library, name);
    float values[kProfil_Werte + 1] = {};
    char code[8] = {};
    if (Get_Profil_Werte(library, name, values, code) != section->database_number) return;
    kind = Calc_TSV_Platten(T, values[0], values[1], values[2], values[3], key[0], p);
    if (kind == 0) {
      p = TSV_Profil_Block{};
      return;
    }
  } else if (section->profile_type == kProfil_Typ_Rundstahl) {
    const double D = profile->d[0];
    Platte(&p.y_w, &p.z_w, &p.h_w, &p.t_w, 0.0, 0.0, D, (D - profile->d[2]) / 2.0);
    kind = kTSV_Vollkreis;
  } else {
    return;
  }
  p.y_r = p.y_w;
  p.z_r = p.z_w;
  Set_Profil_Art(profile, kTSV_Modell_Gesetzt + (mode & 0xFFFFF) * 16 + kind);

  // The section in a record of this set-up, for its values and the moment factors.
  const auto dwqb = std::make_unique<DWQB_Modell>();
  if (Load_DWQB_Profil(library, *dwqb, nullptr, section, key, profile->d, 1, nullptr, nullptr) > 0) return;
  const double* v = Get_DWQB_Querschnitt(*dwqb).values;
  // Eurocode grade, f_y of the largest wall thickness, in kN/cm².
  const std::int32_t code = Get_Guete_Code(nullptr, section->material);
  const double f = Get_StGuete_fy(code, 10.0 * v[48]) * 1000.0 * 0.0001;
  const double material[2] = {f, f};
  p.k_pl_y = Momentfaktor(*dwqb, 4, std::min(std::fabs(v[16]), std::fabs(v[17])), f, material, section, profile);
  p.k_pl_z = Momentfaktor(*dwqb, 5, std::min(std::fabs(v[18]), std::fabs(v[19])), f, material, section, profile);
}

}  // namespace kuvo
