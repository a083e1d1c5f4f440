// Building the design data set of a wall or column check from the element
// record and its design options: the head fields, the section geometry and
// the option group of the check code's layout.
//
// A fill reads a field by its common number; the layout puts it at its own
// position (Get_Datensatz_Position). The option groups are the DIN 1045
// block (group 1, layout 0), the _DIN set (group 2, layouts 1 and 2) and the
// _EC2 set (group 3, layouts 4 and 21). The tables below name, for every
// field that the section, material and load fills read, the record field of
// that role in each group.
//
// Roles without a record field in a group get a neutral value, which leaves
// the feature off or gives the fill's own default:
//
//   walls, integers                       value
//   30-33, 84 check switches (DIN 1045)   0     check off
//   35 crack class (_DIN: Riss_Option_2)  -1    no DIN 1045 table row
//   40 shear "not simplified"             1     simplified rule off (read
//                                               only for kinds other than 1, 8)
//   42 design variant                     2     as the column input
//   43 further shear option               0
//   44, 45 shear options (DIN 1045)       0
//   67 load duration                      0     long-term loading
//   80 given concrete values              0     none given
//   34 first cracking (DIN 1045)          3     no restraint reinforcement
//   38 minimum reinforcement (DIN 1045)   0     none
//   walls, reals
//   28-30 fatigue and stress limits,
//   51 kzt, 54 direction ratio (DIN 1045) 0     (kzt 0 reads as 1.0)
//   52, 108 shear values, 111, 112 given
//   concrete values                       0
//   columns (reals; integers as value + 0.1)
//   20 shear switch (DIN 1045)            0.1   off
//   21-23 check switches (DIN 1045)       0.1   off
//   38 unreinforced switch (no field)     0     minimum reinforcement stored
//   39 crack class                        -1.1  (group 2; group 1: 0.1)
//   107, 113, 114, 134 shear options      0.1   0
//   104 given strut angle                 0     not given: the code's angle
//   148 given concrete values             0.1   none given
//   199 shear width                       0     the section width
//   203, 209 shear values                 0     (209 0: strut limit default)
//   212, 213 given concrete values        0
//   45-48 further distances, 9, 11, 13,
//   14 confinement values                 0     (not read by the fills)
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "concrete/checks/btn015.h"
#include "concrete/checks/btn015_datensatz.h"
#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop.h"
#include "common/pass_memo.h"

namespace kuvo {

namespace {

using FwI = std::int32_t Faltwerk_BemeOps::*;
using FwD = double Faltwerk_BemeOps::*;

struct Fw_Int_Rolle {
  int Feld;
  FwI Gruppe[3];
  std::int32_t Neutral;
};
struct Fw_Real_Rolle {
  int Feld;
  FwD Gruppe[3];
  double Neutral;
};

using F = Faltwerk_BemeOps;

constexpr Fw_Int_Rolle kFw_Int[] = {
    {27, {&F::Betonguete_D1045, &F::Betonguete_DIN, &F::Betonguete_EC2}, 0},
    {28, {&F::Stahlguete_D1045, &F::Stahlguete_DIN, &F::Stahlguete_EC2}, 0},
    {29, {&F::Stahlguete_Bue_D1045, &F::Stahlguete_Bue_DIN, &F::Stahlguete_Bue_EC2}, 0},
    {30, {nullptr, &F::Schubbemessung_DIN, &F::Schubbemessung_EC2}, 0},
    {31, {nullptr, &F::Rissnachweis_DIN, &F::Rissnachweis_EC2}, 0},
    {32, {nullptr, &F::Ermuedungsnachweis_DIN, &F::Ermuedungsnachweis_EC2}, 0},
    {33, {nullptr, &F::Spannungsnachweis_DIN, &F::Spannungsnachweis_EC2}, 0},
    {84, {nullptr, &F::Dichtigkeitsnachweis_DIN, &F::Dichtigkeitsnachweis_EC2}, 0},
    {35, {nullptr, &F::Riss_Option_2_DIN, nullptr}, -1},
    {36, {nullptr, &F::Verbund_DIN, &F::Verbund_EC2}, 0},
    {40, {nullptr, nullptr, nullptr}, 1},
    {41, {nullptr, &F::t0_DIN, &F::t0_EC2}, 28},
    {42, {nullptr, nullptr, nullptr}, 2},
    {43, {nullptr, nullptr, nullptr}, 0},
    {44, {nullptr, &F::Schub_Option_3_DIN, &F::Schub_Option_3_EC2}, 0},
    {45, {nullptr, &F::Schub_Option_4_DIN, &F::Schub_Option_4_EC2}, 0},
    {67, {nullptr, nullptr, nullptr}, 0},
    {79, {&F::Rissbreite_Last_D1045, &F::Rissbreite_Last_DIN, &F::Rissbreite_Last_EC2}, 0},
    {80, {nullptr, nullptr, nullptr}, 0},
    {85, {nullptr, &F::Langsam_erhaertend_DIN, &F::Langsam_erhaertend_EC2}, 0},
};

constexpr Fw_Real_Rolle kFw_Real[] = {
    {27, {nullptr, &F::Rohdichte_DIN, &F::Rohdichte_EC2}, 2200.0},
    {28, {nullptr, &F::dsigma_Rsk_DIN, &F::dsigma_Rsk_EC2}, 0.0},
    {29, {nullptr, &F::zul_sigma_c_DIN, &F::zul_sigma_c_EC2}, 0.0},
    {30, {nullptr, &F::zul_sigma_s_DIN, &F::zul_sigma_s_EC2}, 0.0},
    {31, {&F::D1045_Rissbreite, &F::wk_DIN, &F::wk_EC2}, 0.0},
    {32, {&F::D1045_Stabdurchmesser_1, &F::Stabdurchmesser_1o_DIN, &F::Stabdurchmesser_1o_EC2}, 0.0},
    {33, {&F::D1045_Stabdurchmesser_2, &F::Stabdurchmesser_2o_DIN, &F::Stabdurchmesser_2o_EC2}, 0.0},
    {34, {&F::D1045_Stabdurchmesser_3, &F::Stabdurchmesser_1u_DIN, &F::Stabdurchmesser_1u_EC2}, 0.0},
    {35, {&F::D1045_Stabdurchmesser_4, &F::Stabdurchmesser_2u_DIN, &F::Stabdurchmesser_2u_EC2}, 0.0},
    {36, {nullptr, &F::fck_DIN, &F::fck_EC2}, 0.0},
    {37, {nullptr, &F::Alpha_DIN, &F::Alpha_EC2}, 0.0},
    {38, {nullptr, &F::eps_c2_DIN, &F::eps_c2_EC2}, 0.0},
    {39, {nullptr, &F::eps_c2u_DIN, &F::eps_cu2_EC2}, 0.0},
    {40, {nullptr, &F::n_Parabel_DIN, &F::n_Parabel_EC2}, 0.0},
    {56, {nullptr, &F::Ecm_DIN, &F::Ecm_EC2}, 0.0},
    {116, {nullptr, &F::fctm_DIN, &F::fctm_EC2}, 0.0},
    {41, {nullptr, &F::fyk_DIN, &F::fyk_EC2}, 0.0},
    {42, {nullptr, &F::ftk_DIN, &F::ftk_EC2}, 0.0},
    {43, {nullptr, &F::eps_su_DIN, &F::eps_uk_EC2}, 0.0},
    {44, {nullptr, &F::Es_DIN, &F::Es_EC2}, 0.0},
    {45, {nullptr, &F::fyk_Bue_DIN, &F::fyk_Bue_EC2}, 0.0},
    {46, {nullptr, &F::ftk_Bue_DIN, &F::ftk_Bue_EC2}, 0.0},
    {47, {nullptr, &F::eps_su_Bue_DIN, &F::eps_uk_Bue_EC2}, 0.0},
    {48, {nullptr, &F::Es_Bue_DIN, &F::Es_Bue_EC2}, 0.0},
    {51, {nullptr, &F::kzt_DIN, &F::kzt_EC2}, 0.0},
    {52, {nullptr, nullptr, nullptr}, 0.0},
    {54, {nullptr, &F::Querbew_Anteil_DIN, &F::Querbew_Anteil_EC2}, 0.0},
    {57, {nullptr, &F::Bewehrungswinkel_DIN, &F::Bewehrungswinkel_EC2}, 90.0},
    {85, {nullptr, &F::kzt0_DIN, &F::kzt0_EC2}, 1.0},
    {88, {nullptr, &F::wk2_DIN, &F::wk2_EC2}, 0.0},
    {108, {nullptr, nullptr, nullptr}, 0.0},
    {111, {nullptr, nullptr, nullptr}, 0.0},
    {112, {nullptr, nullptr, nullptr}, 0.0},
    {115, {nullptr, &F::min_xD_DIN, &F::min_xD_EC2}, 0.0},
};

// Column roles by field name (arrays of the record have no member pointer).
constexpr Stab_Datensatz_Rolle kSt[] = {
    {21, true, {nullptr, "Rissnachweis_DIN", "Rissnachweis_EC2"}, 0.0},
    {22, true, {nullptr, "Ermuedungsnachweis_DIN", "Ermuedungsnachweis_EC2"}, 0.0},
    {23, true, {nullptr, "Spannungsnachweis_DIN", "Spannungsnachweis_EC2"}, 0.0},
    {35, true, {"Betonguete_D1045", "Betonguete_DIN", "Betonguete_EC2"}, 0.0},
    {36, true, {"Stahlguete_D1045", "Stahlguete_DIN", "Stahlguete_EC2"}, 0.0},
    {37, true, {"Stahlguete_Bue_D1045", "Stahlguete_Bue_DIN", "Stahlguete_Bue_EC2"}, 0.0},
    {40, true, {nullptr, "Verbund_DIN", "Verbund_EC2"}, 0.0},
    {101, true, {nullptr, "t0_DIN", "t0_EC2"}, 28.0},
    {107, true, {nullptr, nullptr, nullptr}, 0.0},
    {113, true, {nullptr, nullptr, nullptr}, 0.0},
    {114, true, {nullptr, nullptr, nullptr}, 0.0},
    {117, true, {nullptr, "Rissbreite_Last_DIN", "Rissbreite_Last_EC2"}, 0.0},
    {118, true, {nullptr, "Brandbemessung_DIN", nullptr}, 0.0},  // no Eurocode position
    {134, true, {nullptr, nullptr, nullptr}, 0.0},
    {138, true, {nullptr, "Kurzzeitlast_DIN", "Kurzzeitlast_EC2"}, 0.0},
    {148, true, {nullptr, nullptr, nullptr}, 0.0},
    {150, true, {nullptr, "Langsam_erhaertend_DIN", "Langsam_erhaertend_EC2"}, 0.0},
    {55, false, {nullptr, "Rohdichte_DIN", "Rohdichte_EC2"}, 2200.0},
    {56, false, {nullptr, "dsigma_Rsk_DIN", "dsigma_Rsk_EC2"}, 0.0},
    {57, false, {nullptr, "zul_sigma_c_DIN", "zul_sigma_c_EC2"}, 0.0},
    {58, false, {nullptr, "zul_sigma_s_DIN", "zul_sigma_s_EC2"}, 0.0},
    {59, false, {"D1045_Rissbreite", "wk_DIN", "wk_EC2"}, 0.0},
    {60, false, {"Stabdurchmesser_D1045[0]", "Stabdurchmesser_DIN[0]", "Stabdurchmesser_EC2[0]"}, 0.0},
    {61, false, {"Stabdurchmesser_D1045[1]", "Stabdurchmesser_DIN[1]", "Stabdurchmesser_EC2[1]"}, 0.0},
    {62, false, {"Stabdurchmesser_D1045[2]", "Stabdurchmesser_DIN[2]", "Stabdurchmesser_EC2[2]"}, 0.0},
    {63, false, {"Stabdurchmesser_D1045[3]", "Stabdurchmesser_DIN[3]", "Stabdurchmesser_EC2[3]"}, 0.0},
    {86, false, {nullptr, "fck_DIN", "fck_EC2"}, 0.0},
    {87, false, {nullptr, "Alpha_DIN", "Alpha_EC2"}, 0.0},
    {88, false, {nullptr, "eps_c2_DIN", "eps_c2_EC2"}, 0.0},
    {89, false, {nullptr, "eps_cu2_DIN", "eps_cu2_EC2"}, 0.0},
    {90, false, {nullptr, "n_Parabel_DIN", "n_Parabel_EC2"}, 0.0},
    {106, false, {nullptr, "Ecm_DIN", "Ecm_EC2"}, 0.0},
    {216, false, {nullptr, "fctm_DIN", "fctm_EC2"}, 0.0},
    {91, false, {nullptr, "fyk_DIN", "fyk_EC2"}, 0.0},
    {92, false, {nullptr, "ftk_DIN", "ftk_EC2"}, 0.0},
    {93, false, {nullptr, "eps_su_DIN", "eps_su_EC2"}, 0.0},
    {94, false, {nullptr, "Es_DIN", "Es_EC2"}, 0.0},
    {95, false, {nullptr, "fyk_Bue_DIN", "fyk_Bue_EC2"}, 0.0},
    {96, false, {nullptr, "ftk_Bue_DIN", "ftk_Bue_EC2"}, 0.0},
    {97, false, {nullptr, "eps_su_Bue_DIN", "eps_su_Bue_EC2"}, 0.0},
    {98, false, {nullptr, "Es_Bue_DIN", "Es_Bue_EC2"}, 0.0},
    {103, false, {nullptr, "kzt_DIN", "kzt_EC2"}, 0.0},
    {104, false, {nullptr, nullptr, nullptr}, 0.0},
    {115, false, {nullptr, "Bewehrungswinkel_DIN", "Bewehrungswinkel_EC2"}, 90.0},
    {178, false, {nullptr, "kzt0_DIN", "kzt0_EC2"}, 1.0},
    {199, false, {nullptr, nullptr, nullptr}, 0.0},
    {203, false, {nullptr, nullptr, nullptr}, 0.0},
    {206, false, {nullptr, "Wirksamkeitsfaktor_DIN", "Wirksamkeitsfaktor_EC2"}, 1.0},
    {209, false, {nullptr, nullptr, nullptr}, 0.0},
    {210, false, {nullptr, "dsigma_RskV_DIN", "dsigma_RskV_EC2"}, 0.0},
    {212, false, {nullptr, nullptr, nullptr}, 0.0},
    {213, false, {nullptr, nullptr, nullptr}, 0.0},
};

constexpr float kInt_Marke = 0.1f;  // an integer option stored in the real part

// The two buffers of the data set d, cleared.
bool Puffer(Btn015_Datensatz* d, std::int32_t** ri, float** rr) {
  if (Provide_Btn015_Puffer(d, ri, rr) == 0) return false;
  for (int i = 0; i < kDatensatz_Int; ++i) (*ri)[i] = 0;
  for (int i = 0; i < kDatensatz_Real; ++i) (*rr)[i] = 0.0f;
  return true;
}

void Setze_Int(std::int32_t* ri, int layout, int feld, std::int32_t wert) {
  const int p = Get_Datensatz_Position(Datensatz_Tabelle::Wand_Int, layout, feld);
  if (p >= 0 && p < kDatensatz_Int) ri[p] = wert;
}
void Setze_Real(float* rr, Datensatz_Tabelle t, int layout, int feld, double wert) {
  const int p = Get_Datensatz_Position(t, layout, feld);
  if (p >= 0 && p < kDatensatz_Real) rr[p] = static_cast<float>(wert);
}

double Stab_Wert(const Stab_BemeOps* ops, const char* name) {
  const int f = Find_Stab_BemeOps_Feld(name);
  return f >= 0 ? Get_Stab_BemeOps_Wert(ops, f) : 0.0;
}

// First cracking in the numbering of the crack fill: 1 central restraint,
// 2 bending restraint, 3 none; plus 10 for a restraint induced from outside
// (the fill then takes k = 1.0, DIN 1045-1 11.2.2 (5), EN 1992-1-1 7.3.2).
int Erstriss_Wert(int erstrissbildung, int induzierung) {
  return erstrissbildung + (induzierung != 0 ? 10 : 0);
}

}  // namespace

const Stab_Datensatz_Rolle* Get_Stab_Datensatz_Rollen(int* count) {
  if (count != nullptr) *count = static_cast<int>(sizeof(kSt) / sizeof(kSt[0]));
  return kSt;
}

int Fill_Datensatz_fwbem_Optionen(std::int32_t* ri, float* rr, const Faltwerk_BemeOps* ops, int layout) {
  if (ri == nullptr || rr == nullptr || ops == nullptr) return 1;
  const int g = Get_Datensatz_Gruppe(layout);
  if (g == 0) return 0;
  for (const Fw_Int_Rolle& r : kFw_Int) {
    const FwI m = r.Gruppe[g - 1];
    Setze_Int(ri, layout, r.Feld, m != nullptr ? ops->*m : r.Neutral);
  }
  for (const Fw_Real_Rolle& r : kFw_Real) {
    const FwD m = r.Gruppe[g - 1];
    Setze_Real(rr, Datensatz_Tabelle::Wand_Real, layout, r.Feld, m != nullptr ? ops->*m : r.Neutral);
  }
  // Two values that the fill reads from two record fields each.
  if (g == 1) {
    Setze_Int(ri, layout, 34, 3);
    Setze_Int(ri, layout, 38, 0);
  } else {
    const bool ec = g == 3;
    Setze_Int(ri, layout, 34,
              Erstriss_Wert(ec ? ops->Erstrissbildung_EC2 : ops->Erstrissbildung_DIN,
                            ec ? ops->Induzierung_EC2 : ops->Induzierung_DIN));
    // minimum reinforcement (> 0 on), below 0 an unreinforced wall
    const int unbewehrt = ec ? ops->Material_Option_2_EC2 : ops->Material_Option_2_DIN;
    Setze_Int(ri, layout, 38, unbewehrt != 0 ? -1 : (ec ? ops->Mindestbewehrung_EC2 : ops->Mindestbewehrung_DIN));
  }
  return 0;
}

namespace {

int Baue_Datensatz_fwbem(Btn015_Datensatz* d, int check_code, const Btn015_Bauteil* b) {
  std::int32_t* ri;
  float* rr;
  if (!Puffer(d, &ri, &rr)) return 1;
  if (b == nullptr || b->Optionen == nullptr) return 1;
  const Faltwerk_BemeOps& o = *static_cast<const Faltwerk_BemeOps*>(b->Optionen);
  ri[0] = 3;
  ri[3] = b->Elementart;
  ri[39] = o.Transformationsverfahren;
  // 10: same reinforcement on both faces (the record's 0 = symmetric)
  ri[10] = o.Allg_Option_1 == 0 ? 1 : 0;
  ri[11] = o.Bemessung_aktiv;
  ri[12] = o.Bewehrungsanordnung;
  rr[0] = static_cast<float>(b->Abmessung[0]);
  rr[1] = rr[14] = static_cast<float>(o.Allg_Wert_1);          // angle of direction 1
  rr[2] = rr[49] = static_cast<float>(o.Bewehrungswinkel_2);   // direction 2 from direction 1
  rr[10] = static_cast<float>(o.Achsabstand_1o);
  rr[11] = static_cast<float>(o.Achsabstand_2o);
  rr[12] = static_cast<float>(o.Achsabstand_1u);
  rr[13] = static_cast<float>(o.Achsabstand_2u);
  const double kopf[6] = {o.Allg_Wert_1, o.Bewehrungswinkel_2, o.Grundbewehrung_1o,
                          o.Grundbewehrung_2o, o.Grundbewehrung_1u, o.Grundbewehrung_2u};
  for (int i = 0; i < 6; ++i) rr[15 + i] = static_cast<float>(kopf[i]);
  rr[55] = static_cast<float>(o.Max_Bewehrungsgrad);  // %, the fill takes 8 below 0.1
  return Fill_Datensatz_fwbem_Optionen(ri, rr, &o, Get_Datensatz_Layout(check_code));
}

}  // namespace

int Fill_Datensatz_stbem_Optionen(float* rr, const Stab_BemeOps* ops, int layout) {
  if (rr == nullptr || ops == nullptr) return 1;
  const int g = Get_Datensatz_Gruppe(layout);
  if (g == 0) return 0;
  constexpr Datensatz_Tabelle T = Datensatz_Tabelle::Stab_Real;
  for (const Stab_Datensatz_Rolle& r : kSt) {
    const char* name = r.Name[g - 1];
    const double w = name != nullptr ? Stab_Wert(ops, name) : r.Neutral;
    Setze_Real(rr, T, layout, r.Feld, r.Ganzzahl ? w + kInt_Marke : w);
  }
  if (g == 1) {
    rr[17] = kInt_Marke;  // the shear index of the DIN 1045 block: off
    Setze_Real(rr, T, layout, 38, kInt_Marke);
    Setze_Real(rr, T, layout, 39, kInt_Marke);
    Setze_Real(rr, T, layout, 100, ops->Erstrissbildung_D1045 + kInt_Marke);
    return 0;
  }
  const bool ec = g == 3;
  // Shear: an optional index, 0.1 when the design is off, index + 1.1 when on;
  // the Eurocode set keeps the index also in position 124.
  const int schub = ec ? ops->Schubbemessung_EC2 : ops->Schubbemessung_DIN;
  const int index = ec ? ops->Schub_Option_EC2 : ops->Schub_Option_DIN;
  Setze_Real(rr, T, layout, 20, schub != 0 ? index + 1.1 : kInt_Marke);
  if (ec) rr[124] = static_cast<float>(index + kInt_Marke);
  // Minimum reinforcement; -1.1 would mark an unreinforced column, which the
  // member options do not offer.
  Setze_Real(rr, T, layout, 38, (ec ? ops->Mindestbewehrung_EC2 : ops->Mindestbewehrung_DIN) + kInt_Marke);
  if (!ec) rr[39] = -1.1f;  // no DIN 1045 crack class
  Setze_Real(rr, T, layout, 100,
             Erstriss_Wert(ec ? ops->Erstrissbildung_EC2 : ops->Erstrissbildung_DIN,
                           ec ? ops->Induzierung_EC2 : ops->Induzierung_DIN) +
                 kInt_Marke);
  return 0;
}

namespace {

int Baue_Datensatz_stbem(Btn015_Datensatz* satz, int check_code, const Btn015_Bauteil* b) {
  std::int32_t* ri;
  float* rr;
  if (!Puffer(satz, &ri, &rr)) return 1;
  if (b == nullptr || b->Optionen == nullptr) return 1;
  const Stab_BemeOps& o = *static_cast<const Stab_BemeOps*>(b->Optionen);
  ri[0] = 3;
  ri[7] = b->Elementart;
  ri[5] = b->Querschnittsform;
  const double* a = b->Abmessung;
  auto R = [&](int i, double w) { rr[i] = static_cast<float>(w); };
  switch (b->Querschnittsform) {
    case 1: R(1, a[0]); R(0, a[1]); break;
    case 2: R(1, a[0]); R(2, a[1]); R(3, a[2]); R(0, a[3]); break;
    case 3:
      R(2, a[0] - a[2] - a[4]); R(3, a[1]); R(0, a[2]); R(1, a[3]); R(4, a[4]); R(5, a[5]);
      break;
    case 4: R(0, 0.5 * a[0]); R(1, 0.5 * a[0] * a[1]); break;
    case 5: break;
    default: return 1;
  }
  // Axis distances in the record's order: top and bottom of direction 1 are
  // the first and the third, of direction 2 the second and the fourth.
  const double* d = o.Randabstand;
  if (b->Querschnittsform != 4) {
    R(41, d[0]); R(42, d[2]); R(43, d[1]); R(44, d[3]);
  } else {
    R(42, d[0]);
    if (a[1] > 0.01) R(41, d[2]);  // ring: the inner layer
  }
  R(16, o.Bemessung_aktiv + kInt_Marke);
  R(24, o.Durchmesser_Layout + kInt_Marke);
  R(15, o.Allg_Option + kInt_Marke);
  R(105, o.Allg_Wert_2);  // maximum reinforcement ratio, %
  return Fill_Datensatz_stbem_Optionen(rr, &o, Get_Datensatz_Layout(check_code));
}

// The data sets of the current pass, by the bytes of their whole input:
// wall or column, check code, the element record and its options. The
// buffers are cleared and filled from these alone, so the kept buffers are
// the ones a build would give.
struct Gemerkter_Datensatz {
  int Antwort = 0;
  Btn015_Datensatz Satz;
};
Durchgang_Memo<Gemerkter_Datensatz>& Datensatz_Memo() {
  // Process state of the calculation: one pass at a time.
  static Durchgang_Memo<Gemerkter_Datensatz> m;
  return m;
}

template <typename Optionen>
int Datensatz_gemerkt(Btn015_Datensatz* d, int check_code, const Btn015_Bauteil* b,
                      int (*baue)(Btn015_Datensatz*, int, const Btn015_Bauteil*)) {
  Durchgang_Memo<Gemerkter_Datensatz>& m = Datensatz_Memo();
  std::int32_t* ri;
  float* rr;
  if (!m.Aktiv() || b == nullptr || b->Optionen == nullptr || Provide_Btn015_Puffer(d, &ri, &rr) == 0)
    return baue(d, check_code, b);
  Memo_Schluessel key;
  key.Dazu(std::is_same_v<Optionen, Faltwerk_BemeOps>, check_code, *b, *static_cast<const Optionen*>(b->Optionen));
  const Gemerkter_Datensatz g = m.Hole(key, [&] {
    Gemerkter_Datensatz neu;
    neu.Antwort = baue(d, check_code, b);
    std::memcpy(neu.Satz.Int, ri, sizeof neu.Satz.Int);
    std::memcpy(neu.Satz.Real, rr, sizeof neu.Satz.Real);
    return neu;
  });
  std::memcpy(ri, g.Satz.Int, sizeof g.Satz.Int);
  std::memcpy(rr, g.Satz.Real, sizeof g.Satz.Real);
  return g.Antwort;
}

}  // namespace

int Make_Datensatz_fwbem(Btn015_Datensatz* d, int check_code, const Btn015_Bauteil* b) {
  return Datensatz_gemerkt<Faltwerk_BemeOps>(d, check_code, b, &Baue_Datensatz_fwbem);
}

int Make_Datensatz_stbem(Btn015_Datensatz* d, int check_code, const Btn015_Bauteil* b) {
  return Datensatz_gemerkt<Stab_BemeOps>(d, check_code, b, &Baue_Datensatz_stbem);
}

Btn015_Datensatz_Memo_Scope::Btn015_Datensatz_Memo_Scope() { Datensatz_Memo().Beginn(); }
Btn015_Datensatz_Memo_Scope::~Btn015_Datensatz_Memo_Scope() { Datensatz_Memo().Ende(); }
Memo_Zaehler Get_Btn015_Datensatz_Memo_Zaehler() { return Datensatz_Memo().Zaehler(); }

}  // namespace kuvo
