/*
 * Answers lookups of timber material properties from constant tables: strengths, moduli,
 * densities, modification and partial factors, and board thickness ranges. The strength and
 * stiffness lookups first check the grade index against the highest one of the type. They then
 * pick a table row by design code, grade, load kind (art) and, for some boards, thickness.
 * Strengths and moduli are tabulated in N/mm² and leave as kN/m², while densities and factors
 * leave unconverted. Outputs are optional pointers, and an output without a tabulated value
 * usually keeps what the caller stored there. No mutable state is shared, so the lookups can be
 * called in any order.
 */
#include "timber/holzgueten.h"

#include <algorithm>
#include <cmath>

#include "codes/nad.h"
#include "timber/steico.h"

namespace kuvo::timber {

// Grade tables. Softwood and hardwood after DIN 1052:2008 Tab. F.5/F.7 and
// EN 338:2009; glulam after EN 14080:2013 (type 2) and DIN 1052 Tab. F.9 with
// the EN 1194 values of the EC shear strength (type 3, rows 8-15); Baubuche
// GL75 after its approval. E0,mean, E90,mean, Gmean, fk in N/mm², ρk in kg/m³.
const Holzguete Nadelholz_DIN[12] = {
    {"C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2, 2},
    {"C16", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2},
    {"C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2},
    {"C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2},
    {"C24", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2},
    {"C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2},
    {"C30", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2},
    {"C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2},
    {"C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2},
    {"C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2},
    {"C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2},
};
// The rows stand in the same grade order as in Nadelholz_DIN, so one grade index serves both
// codes. Index 5 must stay C24 in both tables, because Get_Material_Rohdichte maps the separate
// C24 type onto it.
const Holzguete Nadelholz_EC[12] = {
    {"C14", 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2, 3},
    {"C16", 8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2},
    {"C18", 9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4},
    {"C20", 9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8},
    {"C24", 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4},
    {"C27", 11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4},
    {"C30", 12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4},
    {"C35", 13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4},
    {"C40", 14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4},
    {"C45", 15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4},
    {"C50", 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3, 4},
};
// The DIN table starts at D30 and has six rows, the EC table starts at D18 and has eight. Index 0
// is therefore D30 here but D18 there, and a hardwood grade index means nothing without the design
// code.
const Holzguete Laubholz_DIN[6] = {
    {"D30", 10000, 640, 600, 530, 30, 18, 0.5, 23, 8, 3},
    {"D35", 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4},
    {"D40", 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8},
    {"D50", 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3},
    {"D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6},
};
// The row count 8 appears again as the bound 7 in Grade_Row and in Max_Guete; a new row needs all
// three changed together.
const Holzguete Laubholz_EC[8] = {
    {"D18", 9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5},
    {"D24", 10000, 670, 620, 485, 24, 14, 0.6, 21, 4.9, 3.7},
    {"D30", 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9},
    {"D35", 12000, 800, 750, 540, 35, 21, 0.6, 25, 5.4, 4.1},
    {"D40", 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2},
    {"D50", 14000, 900, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8},
    {"D70", 20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12, 5},
};
// Rows 0 to 6 hold the h grades and rows 7 to 13 the c grades in the same strength order, so index
// + 7 leads from GL24h (2) to GL24c (9).
const Holzguete BSH_EC_Tabelle[14] = {
    {"GL20h", 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5},
    {"GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22.5, 2.5, 3.5},
    {"GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5},
    {"GL26h", 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5},
    {"GL28h", 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5},
    {"GL30h", 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5},
    {"GL32h", 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5},
    {"GL20c", 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5},
    {"GL22c", 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5},
    {"GL24c", 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5},
    {"GL26c", 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5},
    {"GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5},
    {"GL30c", 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5},
    {"GL32c", 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5},
};
// Grade indices run from 0 to 7 only. Rows 8 to 15 repeat the same grades in the same order, and
// Glulam_Worker reads the shear strength at index + 8 when an annex is present. Both halves must
// stay aligned: GL28h is row 2 with f_v,k 2.5 and row 10 with 3.2.
const Holzguete BSH_DIN_Tabelle[16] = {
    {"GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5},
    {"GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3, 2.5},
    {"GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5},
    {"GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3, 2.5},
    {"GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5},
    {"GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5},
    {"GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.4, 24, 2.7, 2.7},
    {"GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.35, 21, 2.4, 2.2},
    {"GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.45, 26.5, 3, 3.2},
    {"GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.4, 24, 2.7, 2.7},
    {"GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 3.8},
    {"GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.45, 26.5, 3, 3.2},
    {"GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.6, 31, 3.6, 4.3},
    {"GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 3.8},
};
// The index is the orientation, 0 flat and 1 on edge. GL75_Worker takes bending, tension and shear
// from the row, but sets the compression along the grain itself because it depends on the service
// class.
const Holzguete Baubuche_GL75_Tabelle[2] = {
    {"GL75 flachkant", 16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5},
    {"GL75 hochkant", 16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5},
};

// The free code may stand in the type or in the grade, so a grade alone turns a tabulated type
// into a free material. Density and k_mod ask this before they touch a table, since the values
// then come from the caller's Holzwerkstoff_Frei record.
int Is_Freies_Material(int typ, int guete) {
  return typ == HMT_Frei || typ == kHolz_Frei_Code || guete == kHolz_Frei_Code;
}

namespace {

// For example, f_m,k = 24 N/mm² leaves the lookups as 24000 kN/m².
constexpr double kN_mm2_to_kN_m2 = 1000.0;  // N/mm² → kN/m²

// Writes a value given in N/mm² as kN/m² when the output is given.
void Put(double* out, double value_N_mm2) {
  // The null test here lets the workers pass optional outputs through unchecked; code that scales
  // an output afterwards has to test the pointer itself.
  if (out) *out = value_N_mm2 * kN_mm2_to_kN_m2;
}

// The row of a grade-table type (0, 1, 13 by mode; 2; 3 rows 0-7; 17), or
// null when the grade lies outside the table.
const Holzguete* Grade_Row(const Holz_Regeln& regeln, int typ, int guete) {
  // The code decides between tables for softwood, type 13 and hardwood only; the glulam and GL75
  // types name their table directly.
  const bool ec = regeln.Eurocode();
  switch (typ) {
    case HMT_Nadelholz:
    case HMT_Furnierschichtholz:
      // Both softwood tables have 12 rows, so one bound fits either code.
      if (guete < 0 || guete > 11) return nullptr;
      return ec ? &Nadelholz_EC[guete] : &Nadelholz_DIN[guete];
    case HMT_Laubholz:
      // The bound follows the table in use: index 6 is D60 under the Eurocode and yields null
      // under DIN 1052, whose table ends at 5.
      if (guete < 0 || guete > (ec ? 7 : 5)) return nullptr;
      return ec ? &Laubholz_EC[guete] : &Laubholz_DIN[guete];
    case HMT_BSH_EC:
      return guete >= 0 && guete <= 13 ? &BSH_EC_Tabelle[guete] : nullptr;
    case HMT_BSH_DIN:
      // Stops at 7 although the table has 16 rows, because rows 8 to 15 are not grades of their
      // own but carry the shear values for the Eurocode.
      return guete >= 0 && guete <= 7 ? &BSH_DIN_Tabelle[guete] : nullptr;
    case HMT_Baubuche_GL75:
      return guete >= 0 && guete <= 1 ? &Baubuche_GL75_Tabelle[guete] : nullptr;
    default:
      return nullptr;
  }
}

// Along_Grain and Across_Grain share no kind, and the kinds 0 to 5 belong to neither. For those,
// solid timber and glulam write bending, shear and f_c,90 but no tension or compression.
bool Along_Grain(int art) { return art == 6 || art == 8; }
bool Across_Grain(int art) { return art == 7 || art == 9; }

// ft and fc of a grade row along (kinds 6, 8) or across (7, 9) the grain;
// true when written. Other kinds leave both.
bool Put_Grain_Values(const Holzguete& g, int art, double* ft, double* fc) {
  // The result tells the caller whether ft was written in this call. The size factors are
  // multiplied in place, so without this flag they would scale whatever the caller's variable held
  // before.
  if (Along_Grain(art)) {
    Put(ft, g.ft0_k);
    Put(fc, g.fc0_k);
    return true;
  }
  if (Across_Grain(art)) {
    Put(ft, g.ft90_k);
    Put(fc, g.fc90_k);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- strengths

// Depth factor of solid timber, EN 1995-1-1 3.2 (3.1): k_h = min((150/h)^0.2,
// 1.3) for h ≤ 150 mm.
double Calc_kh_Vollholz(double h_mm) { return std::min(std::pow(150.0 / h_mm, 0.2), 1.3); }

// Depth factor of glulam, EN 1995-1-1 3.3 (3.2) with exponent 0.1, DIN 1052
// 7.2 (6) with 0.14; capped at 1.1, for h < 600 mm.
double Calc_kh_BSH(double h_mm, double exponent) {
  // At h = 300 mm the exponent 0.1 gives 2^0.1 = 1.072, while 0.14 gives 1.102 and is cut to 1.1.
  return std::min(std::pow(600.0 / h_mm, exponent), 1.1);
}

// Writes the table values first and then scales fm and ft in place, so the order of the steps
// matters. C24 under the Eurocode with h = 100 mm gets k_h = 1.5^0.2 = 1.084, and fm rises from
// 24000 to about 26027 kN/m².
void Grade_Table_Worker(const Holz_Regeln& regeln, const Holzguete& g, int art, double d1, double d2, double* fm,
                        double* ft, double* fc, double* fv, double* fc90, double* kh) {
  Put(fm, g.fm_k);
  Put(fv, g.fv_k);
  Put(fc90, g.fc90_k);
  const bool ft_written = Put_Grain_Values(g, art, ft, fc);
  // The kh pointer also works as a switch: without it the strengths stay unscaled. Under DIN 1052
  // solid timber has no depth factor here, and *kh is left as it was.
  if (!regeln.Eurocode() || !kh) return;
  // The larger dimension counts as the depth, so d1 and d2 may come in either order. A caller that
  // passes kh must give real sizes in mm, because the depth is a divisor.
  const double h = std::max(d1, d2);
  // Above 150 mm nothing is scaled and *kh is not written, so a caller that reads it must preset
  // it, for instance to 1.0.
  if (h > 150.0) return;
  *kh = Calc_kh_Vollholz(h);
  if (fm) *fm *= *kh;
  if (ft && ft_written) *ft *= *kh;
}

// Settles the shear strength in up to three steps, each overriding the one before: the grade row,
// the Eurocode row eight places further on, then the annex's crack option. GL32h of the DIN type
// starts at 2.5, becomes 3.8 with an annex and ends at 3.5 under crack option 2.
void Glulam_Worker(const Holz_Regeln& regeln, int typ, int guete, int art, double d1, double d2, double* fm, double* ft,
                   double* fc, double* fv, double* fc90, double* kh) {
  const Holzguete& g = typ == HMT_BSH_EC ? BSH_EC_Tabelle[guete] : BSH_DIN_Tabelle[guete];
  const NAD_EC5_Params* nad = regeln.Annex();
  Put(fm, g.fm_k);
  double fv_k = g.fv_k;
  // A null annex stands for DIN 1052 here, so the second half of the table is used only with an
  // annex. Row guete + 8 stays inside the 16 rows because Max_Guete holds the grade to 7.
  if (typ == HMT_BSH_DIN && nad) fv_k = BSH_DIN_Tabelle[guete + 8].fv_k;
  // Crack option 2 of the annex: f_v,k = 3.5 N/mm² for every glulam grade.
  if (nad && nad->Riss_Form == 2) fv_k = 3.5;
  Put(fv, fv_k);
  Put(fc90, g.fc90_k);
  const bool ft_written = Put_Grain_Values(g, art, ft, fc);
  if (!kh) return;
  const double h = std::max(d1, d2);
  // From 600 mm on *kh keeps the caller's value. Unlike solid timber, glulam is scaled under both
  // codes, and only the exponent differs.
  if (h >= 600.0) return;
  *kh = Calc_kh_BSH(h, nad ? 0.1 : 0.14);
  if (fm) *fm *= *kh;
  if (ft && ft_written) *ft *= *kh;
}

// Size factors of Baubuche GL75 (approval Z-9.1-838): (600/h)^e ≤ 1.2, 1.0
// for h ≤ 1 mm (no size given).
double Calc_k_GL75(double h_mm, double exponent) {
  // Without this line a missing size would earn the largest bonus: h = 1 mm gives 600^0.1 = 1.9,
  // which the cap turns into 1.2.
  if (h_mm <= 1.0) return 1.0;
  // There is a cap but no floor, so depths over 600 mm give a factor below 1.0 and reduce the
  // strength.
  return std::min(std::pow(600.0 / h_mm, exponent), 1.2);
}

// Differs from glulam in two ways: compression is higher in service class 1, and tension, shear
// and bending get separate size factors. The caller receives only the bending factor through kh,
// so it must not derive the other strengths from it.
void GL75_Worker(int guete, int nkl, int art, double d1, double d2, double* fm, double* ft,
                 double* fc, double* fv, double* fc90, double* kh) {
  const Holzguete& g = Baubuche_GL75_Tabelle[guete];
  const bool nkl1 = nkl == 1;
  // 59.4 is 1.2 times 49.5, the raised value for service class 1. Any other nkl, including 0,
  // takes the lower one.
  const double fc0 = nkl1 ? 59.4 : 49.5;
  Put(fm, g.fm_k);
  Put(fv, g.fv_k);
  Put(fc90, nkl1 ? 14.8 : 12.3);
  bool ft_written = false;
  if (Along_Grain(art)) {
    Put(ft, g.ft0_k);
    Put(fc, fc0);
    ft_written = true;
  } else if (Across_Grain(art)) {
    Put(ft, g.ft90_k);
    const double h = std::max(d1, d2);
    // Compression across the grain grows linearly with the larger dimension: h = 100 mm gives 0.09
    // + 0.892 = 0.982, and the cap of 1.18 is reached at h = 320 mm.
    double kc = 0.0009 * h + 0.892;
    if (kc >= 1.18) kc = 1.18;
    Put(fc, fc0 * kc);
    ft_written = true;
  }
  // As with glulam, leaving out kh asks for the plain values; the depth term of the compression
  // above has been applied by then in either case.
  if (!kh) return;
  // Only d2 decides whether a size was given. Here *kh is set to 1.0, whereas the solid timber and
  // glulam workers leave it untouched when no factor applies.
  if (d2 <= 1.0) {
    *kh = 1.0;
    return;
  }
  // Tension follows the larger dimension, shear and bending follow d2. With d2 = 200 mm bending
  // gets 3^0.1 = 1.116 and shear 3^0.13 = 1.153.
  const double kt = Calc_k_GL75(std::max(d1, d2), 0.1);
  const double kv = Calc_k_GL75(d2, 0.13);
  const double km = Calc_k_GL75(d2, 0.1);
  if (ft && ft_written) *ft *= kt;
  if (fv) *fv *= kv;
  if (fm) *fm *= km;
  *kh = km;
}

// Strength sets of LVL: set A for the kinds 0, 2, 5, 8, set B for 1, 3, 4, 9;
// fm, ft, fc, fv, fc90 in N/mm².
struct Festigkeits_Satz {
  // The tables below are filled by position, so this member order must not change without
  // reordering every row.
  double fm, ft, fc, fv, fc90;
};

// Writes a whole set at once; an entry of 0.0 in a table is therefore written as zero and not
// skipped.
void Put_Set(const Festigkeits_Satz& s, double* fm, double* ft, double* fc, double* fv,
             double* fc90) {
  Put(fm, s.fm);
  Put(ft, s.ft);
  Put(fc, s.fc);
  Put(fv, s.fv);
  Put(fc90, s.fc90);
}

// Sets A and B share no kind, and both leave out 6 and 7. Workers that test only these two sets
// write nothing for those kinds unless they treat them separately.
bool Set_A_Kind(int art) { return art == 0 || art == 2 || art == 5 || art == 8; }
bool Set_B_Kind(int art) { return art == 1 || art == 3 || art == 4 || art == 9; }

// Kerto-S, Kerto-Q (approval Z-9.1-100 / EN 14374) and Steico LVL (ETA-16/0446).
constexpr Festigkeits_Satz kKerto_S[2] = {{44, 35, 35, 4.2, 6.0}, {50, 35, 35, 2.3, 2.2}};
// The first index is the grade, the second the set, 0 for A and 1 for B. A single grade thus
// decays to the same pointer type as kKerto_S.
constexpr Festigkeits_Satz kKerto_Q[2][2] = {
    {{28, 19, 19, 4.5, 9.0}, {32, 19, 19, 1.3, 2.2}},
    {{32, 26, 26, 4.5, 9.0}, {36, 26, 26, 1.3, 2.2}}};
// The first index is the grade, in the row order of kSteico_LVL_Steif. Steico GLVL reads its
// strengths from the same rows.
constexpr Festigkeits_Satz kSteico_LVL[3][2] = {
    {{44, 36, 40, 4.6, 7.5}, {50, 36, 40, 2.6, 3.6}},
    {{30, 21, 26, 4.6, 9.0}, {32, 21, 26, 1.1, 4.0}},
    {{32, 21, 30, 4.6, 9.0}, {36, 21, 30, 1.1, 4.0}}};

// Serves the Kerto and the Steico families, which differ in what they do with the kinds outside
// both sets. The grade is used as an index unchecked, so Get_Material_Festigkeit must have tested
// it against Max_Guete.
void LVL_Worker(int typ, int guete, int art, double* fm, double* ft, double* fc, double* fv,
                double* fc90) {
  if (typ == HMT_Kerto_S || typ == HMT_Kerto_Q) {
    const Festigkeits_Satz* s = typ == HMT_Kerto_S ? kKerto_S : kKerto_Q[guete];
    // Gives f_c,90 for every kind, even 6 and 7. It has to come before the sets, since a set B
    // kind replaces it: Kerto-S with kind 1 writes 6.0 first and then 2.2.
    Put(fc90, s[0].fc90);
    if (Set_A_Kind(art)) Put_Set(s[0], fm, ft, fc, fv, fc90);
    if (Set_B_Kind(art)) Put_Set(s[1], fm, ft, fc, fv, fc90);
    return;
  }
  const Festigkeits_Satz* s = kSteico_LVL[guete];
  if (art == 6) {
    // Works on a copy because the table is constant and the raised tension applies to kind 6
    // alone; kind 8 with grade 2 keeps 21.
    Festigkeits_Satz a = s[0];
    if (guete == 2) a.ft = 22;  // "X t≥27" along the grain
    Put_Set(a, fm, ft, fc, fv, fc90);
  }
  // Kind 6 lies in neither set, so the values written above are not overwritten here.
  if (Set_A_Kind(art)) Put_Set(s[0], fm, ft, fc, fv, fc90);
  if (Set_B_Kind(art)) Put_Set(s[1], fm, ft, fc, fv, fc90);
}

// Baubuche panels (approval Z-9.1-838): grades 0 and 1 "S", grade 2 "Q" by
// thickness; values of service classes 2 and 3, fc and fc90 × 1.2 in class 1.
constexpr Festigkeits_Satz kBaubuche_S[2] = {{75, 60, 57.5, 8.0, 14.0},
                                             {80, 60, 57.5, 8.0, 10.0}};
// Index 0 is set A and index 1 set B, as in the other LVL tables; the Q tables differ from each
// other by panel thickness.
constexpr Festigkeits_Satz kBaubuche_Q_duenn[2] = {{54, 46, 57, 7.8, 40}, {70, 46, 57, 3.8, 40}};
constexpr Festigkeits_Satz kBaubuche_Q_dick[2] = {{59, 49, 62, 7.8, 22}, {75, 49, 62, 3.8, 22}};

// Chooses a table by grade and thickness, then a row by kind, and raises the compression values
// last. Thickness matters only for grade 2.
void Baubuche_Panel_Worker(int guete, int nkl, int art, double t, double* fm, double* ft,
                           double* fc, double* fv, double* fc90) {
  // The kinds 6 and 7 leave all outputs as they were, and the caller still gets 1 from
  // Get_Material_Festigkeit.
  if (!Set_A_Kind(art) && !Set_B_Kind(art)) return;
  const int set = Set_A_Kind(art) ? 0 : 1;
  const Festigkeits_Satz* s = nullptr;
  if (guete <= 1) {
    s = kBaubuche_S;
  } else if (t <= 24.1) {
    // The limits 24.1 and 26.9 leave some room around panels of nominally 24 and 27 mm.
    s = kBaubuche_Q_duenn;
  } else if (t >= 26.9) {
    s = kBaubuche_Q_dick;
  } else {
    // Between the two thickness ranges only the shear strength is written, as it is the same in
    // both Q tables (7.8 and 3.8). The other outputs stay untouched.
    Put(fv, set == 0 ? 7.8 : 3.8);
    return;
  }
  Festigkeits_Satz v = s[set];
  // Scales the copy v, never the table. For a thin Q panel in set A, fc goes from 57 to 68.4 and
  // f_c,90 from 40 to 48.
  if (nkl == 1) {
    v.fc *= 1.2;
    v.fc90 *= 1.2;
  }
  Put_Set(v, fm, ft, fc, fv, fc90);
}

// ------------------------------------------------------------ board workers

// OSB after EN 12369-1 Table 2: fm,0 fm,90 ft,0 ft,90 fc,0 fc,90 fv,in-plane
// fv,plate per thickness class 6<t≤10, 10<t≤18, 18<t≤25 (the classes span
// kOSB_Dicken, the range the page and the reader hold the sheathing to).
constexpr double kOSB[2][3][8] = {
    {{18.0, 9.0, 9.9, 7.2, 15.9, 12.9, 6.8, 1.0},
     {16.4, 8.2, 9.4, 7.0, 15.4, 12.7, 6.8, 1.0},
     {14.8, 7.4, 9.0, 6.8, 14.8, 12.4, 6.8, 1.0}},
    {{24.5, 13.0, 11.9, 8.5, 18.1, 14.3, 6.9, 1.1},
     {23.0, 12.2, 11.4, 8.2, 17.6, 14.0, 6.9, 1.1},
     {21.0, 11.4, 10.9, 8.0, 17.0, 13.7, 6.9, 1.1}}};

// The kinds 0, 1, 4, 8 and 9 use the plate shear, the kinds 2, 3 and 5 the in-plane shear. Kinds 6
// and 7 get only f_c,90.
void OSB_Worker(int guete, int art, double t, double* fm, double* ft, double* fc, double* fv,
                double* fc90) {
  // Written before the thickness test because it holds for all thicknesses. Get_Material_Werte_VM
  // relies on this order: it asks with thickness 0 and still needs this value.
  Put(fc90, 10.0);
  if (!In_Platten_Dickenbereich(kOSB_Dicken, t)) return;
  // Upper limits belong to the thinner class, so 10 mm is class 0 and 18 mm class 1. The range
  // test above makes it unnecessary to check the outer ends again.
  const int cls = t <= 10.0 ? 0 : t <= 18.0 ? 1 : 2;
  // The grades 0 and 1 share the first block; only grade 2 has the higher values of the second.
  const double* v = kOSB[guete == 2 ? 1 : 0][cls];
  // Names the columns of kOSB, so the order here must match the order of the eight numbers in each
  // row.
  enum { FM0, FM90, FT0, FT90, FC0, FC90, FV_SCHEIBE, FV_PLATTE };
  switch (art) {
    case 0: case 8:
      Put(fm, v[FM0]); Put(ft, v[FT0]); Put(fc, v[FC0]); Put(fv, v[FV_PLATTE]); break;
    case 1: case 4: case 9:
      Put(fm, v[FM90]); Put(ft, v[FT90]); Put(fc, v[FC90]); Put(fv, v[FV_PLATTE]); break;
    case 2:
      // In-plane bending has no column of its own and takes the tension value of the same
      // direction, here 9.9 N/mm² for the thinnest class of grade 0.
      Put(fm, v[FT0]); Put(ft, v[FT0]); Put(fc, v[FC0]); Put(fv, v[FV_SCHEIBE]); break;
    case 3: case 5:
      Put(fm, v[FT90]); Put(ft, v[FT90]); Put(fc, v[FC90]); Put(fv, v[FV_SCHEIBE]); break;
    default: break;
  }
}

// Plasterboard after DIN 1052 Tab. F.13 / EN 520: per kind group the bending
// and tension strengths of the classes 12.5, 15 and 18 mm, fc and fc90 of
// GKB / GKF and GKBi.
struct Gipskarton_Gruppe {
  // The arrays use two different indices: fm and ft go by thickness class, fc and fc90 by board
  // type.
  double fm[3], ft[3], fc[2], fv, fc90[2];
};
constexpr Gipskarton_Gruppe kGipskarton[4] = {
    {{6.5, 5.4, 4.2}, {1.7, 1.4, 1.1}, {3.5, 5.5}, 0.0, {3.5, 5.5}},   // 0, 9
    {{2.0, 1.8, 1.5}, {0.7, 0.7, 0.7}, {4.2, 4.8}, 0.0, {3.5, 5.5}},   // 1, 4
    {{4.0, 3.8, 3.6}, {1.7, 1.4, 1.1}, {3.5, 5.5}, 1.0, {0.5, 0.5}},   // 2, 8
    {{2.0, 1.7, 1.4}, {0.7, 0.7, 0.7}, {4.2, 4.8}, 1.0, {0.5, 0.5}}};  // 3, 5

// Needs a kind that belongs to a group and a thickness in one of three narrow bands around 12.5,
// 15 and 18 mm. If either fails, no output is written.
void Gipskarton_Worker(int guete, int art, double t, double* fm, double* ft, double* fc,
                       double* fv, double* fc90) {
  int group;
  switch (art) {
    case 0: case 9: group = 0; break;
    case 1: case 4: group = 1; break;
    case 2: case 8: group = 2; break;
    case 3: case 5: group = 3; break;
    default: return;
  }
  // The first class takes t = 12 only with the kinds 0 and 9.
  const bool first_class = (group == 0 ? t >= 12.0 : t > 12.0) && t <= 13.0;
  // The bands do not touch, so a thickness such as 14 mm belongs to no class and is not rounded to
  // the nearest one.
  int cls;
  if (first_class) cls = 0;
  else if (t > 14.5 && t <= 15.5) cls = 1;
  else if (t > 17.5 && t <= 18.5) cls = 2;
  else return;
  const Gipskarton_Gruppe& g = kGipskarton[group];
  // Grade 0 takes the first compression column, and the grades 1 and 2 share the second.
  const int s = guete == 0 ? 0 : 1;
  Put(fm, g.fm[cls]);
  Put(ft, g.ft[cls]);
  Put(fc, g.fc[s]);
  Put(fv, g.fv);
  Put(fc90, g.fc90[s]);
}

// Plywood after DIN 1052 Tab. F.12 / EN 636 classes: fm ft fc fv fc90 per
// kind group (0, 8), (1, 4, 9), (2), (3, 5).
constexpr Festigkeits_Satz kSperrholz[6][4] = {
    {{20, 15, 9, 0.9, 4.0}, {10, 7, 10, 0.6, 4.0}, {9, 9, 15, 3.5, 4.0}, {7, 7, 10, 3.5, 4.0}},
    {{20, 13, 8, 1.0, 4.0}, {15, 7, 13, 0.7, 4.0}, {8, 8, 13, 4.0, 4.0}, {7, 7, 13, 4.0, 4.0}},
    {{25, 18, 18, 1.1, 6.5}, {10, 9, 9, 0.65, 6.5}, {22, 18, 18, 8.0, 4.0}, {14, 9, 9, 8.0, 4.0}},
    {{40, 29, 21, 2.2, 9.0}, {30, 31, 22, 2.2, 9.0}, {29, 29, 21, 9.5, 9.0}, {31, 31, 22, 9.5, 9.0}},
    {{50, 36, 36, 2.2, 9.0}, {25, 24, 17, 2.5, 10.0}, {36, 36, 36, 9.5, 9.0}, {24, 24, 17, 11.0, 4.0}},
    {{60, 36, 36, 2.5, 10.0}, {10, 24, 18, 2.5, 10.0}, {36, 36, 26, 11.0, 10.0}, {24, 24, 18, 11.0, 10.0}}};

// Plywood strengths depend on grade and kind alone, so no thickness is taken. The kinds 6 and 7
// leave the outputs untouched.
void Sperrholz_Worker(int guete, int art, double* fm, double* ft, double* fc, double* fv,
                      double* fc90) {
  int group;
  switch (art) {
    case 0: case 8: group = 0; break;
    case 1: case 4: case 9: group = 1; break;
    case 2: group = 2; break;
    case 3: case 5: group = 3; break;
    default: return;
  }
  Put_Set(kSperrholz[guete][group], fm, ft, fc, fv, fc90);
}

// Thickness classes of particleboard (EN 12369-1 Table 3): 6<t≤13, ≤20, ≤25,
// ≤32, ≤40, ≤50; -1 outside.
int Spanplatte_Klasse(double t) {
  // Seven bounds make six classes, each open below and closed above: 6 mm is outside, 13 mm is
  // class 0 and 13.5 mm is class 1.
  static constexpr double kBounds[7] = {6, 13, 20, 25, 32, 40, 50};
  for (int k = 0; k < 6; ++k) {
    if (t > kBounds[k] && t <= kBounds[k + 1]) return k;
  }
  return -1;
}

// Particleboard P4-P7, EN 12369-1 Table 3: plate fm; plate ft (= in-plane fm
// and ft); fc; plate fv; in-plane fv, per thickness class.
struct Spanplatte_Werte {
  // All five arrays share the index from Spanplatte_Klasse, so a change to its bounds affects
  // every one of them, as well as kSpanplatte_Steif.
  double fm_platte[6], ft[6], fc[6], fv_platte[6], fv_scheibe[6];
};
constexpr Spanplatte_Werte kSpanplatte[4] = {
    {{14.2, 12.5, 10.8, 9.2, 7.5, 5.8}, {8.9, 7.9, 6.9, 6.1, 5.0, 4.4},
     {12.0, 11.1, 9.6, 9.0, 7.6, 6.1}, {1.8, 1.6, 1.4, 1.2, 1.1, 1.0},
     {6.6, 6.1, 5.5, 4.8, 4.4, 4.2}},
    {{15.0, 13.3, 11.7, 10.0, 8.3, 7.5}, {9.4, 8.5, 7.4, 6.6, 5.6, 5.6},
     {12.7, 11.8, 10.3, 9.8, 8.5, 7.8}, {1.9, 1.7, 1.5, 1.3, 1.2, 1.0},
     {7.0, 6.5, 5.9, 5.2, 4.8, 4.4}},
    {{16.5, 15.0, 13.3, 12.5, 11.7, 10.0}, {10.5, 9.5, 8.5, 8.3, 7.8, 7.5},
     {14.1, 13.3, 12.8, 12.2, 11.9, 10.4}, {1.9, 1.7, 1.7, 1.7, 1.7, 1.7},
     {7.8, 7.3, 6.8, 6.5, 6.0, 5.5}},
    {{18.3, 16.7, 15.4, 14.2, 13.3, 12.5}, {11.5, 10.6, 9.8, 9.4, 9.0, 8.0},
     {15.5, 14.7, 13.7, 13.5, 13.2, 13.0}, {2.4, 2.2, 2.0, 1.9, 1.9, 1.8},
     {8.6, 8.1, 7.9, 7.4, 7.2, 7.0}}};
constexpr double kSpanplatte_fc90_Platte[6] = {10.0, 10.0, 10.0, 8.0, 6.0, 6.0};

// The kinds 2, 3, 6 and 7 are in neither group. Particleboard, fibreboard and gypsum fibreboard
// therefore write nothing for them.
bool Plate_Group(int art) { return art == 0 || art == 1 || art == 4 || art == 9; }
bool InPlane_Group(int art) { return art == 5 || art == 8; }

// A thickness outside 6 to 50 mm ends the lookup before anything is written, f_c,90 included; OSB
// behaves differently there.
void Spanplatte_Worker(int guete, int art, double t, double* fm, double* ft, double* fc,
                       double* fv, double* fc90) {
  const int cls = Spanplatte_Klasse(t);
  if (cls < 0) return;
  const Spanplatte_Werte& v = kSpanplatte[guete];
  if (Plate_Group(art)) {
    Put_Set({v.fm_platte[cls], v.ft[cls], v.fc[cls], v.fv_platte[cls],
             kSpanplatte_fc90_Platte[cls]}, fm, ft, fc, fv, fc90);
  } else if (InPlane_Group(art)) {
    // In the plane of the board, bending takes the tension value and f_c,90 the compression value
    // of the class. Only the shear has an in-plane array.
    Put_Set({v.ft[cls], v.ft[cls], v.fc[cls], v.fv_scheibe[cls], v.fc[cls]}, fm, ft, fc, fv,
            fc90);
  }
}

// Fibreboard after EN 12369-1 Table 4 (hard: HB.HLA2, medium: MBH.LA2):
// plate group and in-plane group, fm ft fc fv fc90.
//   The plate shear of medium boards over 10 mm is 0.25 N/mm² (EN 12369-1).
constexpr Festigkeits_Satz kFaser[4][2] = {
    {{35, 26, 27, 3.0, 12.0}, {26, 26, 27, 18, 12.0}},   // hard, 3.5 < t ≤ 5.5
    {{32, 23, 24, 2.5, 12.0}, {23, 23, 24, 16, 12.0}},   // hard, other t
    {{17, 9, 9, 0.3, 8.0}, {9, 9, 9, 5.5, 8.0}},         // medium, t ≤ 10
    {{15, 8, 8, 0.25, 8.0}, {8, 8, 8, 4.5, 8.0}}};       // medium, t > 10

// Strengths and moduli both choose their row here, so kFaser and kFaser_Steif must keep the same
// row order. For hardboard 3.5 mm still falls in row 1, and 5.5 mm is the last thickness in row 0.
int Faserplatte_Zeile(int guete, double t) {
  if (guete == 0) return t > 3.5 && t <= 5.5 ? 0 : 1;
  return t <= 10.0 ? 2 : 3;
}

void Faserplatte_Worker(int guete, int art, double t, double* fm, double* ft, double* fc,
                        double* fv, double* fc90) {
  const Festigkeits_Satz* row = kFaser[Faserplatte_Zeile(guete, t)];
  if (Plate_Group(art)) Put_Set(row[0], fm, ft, fc, fv, fc90);
  else if (InPlane_Group(art)) Put_Set(row[1], fm, ft, fc, fv, fc90);
}

// Gypsum fibreboard (approval Z-9.1-434), grades 10, 12.5, 15, 18, 25 mm.
constexpr double kFermacell_fm_Platte[5] = {4.6, 4.3, 4.0, 3.6, 3.0};
constexpr double kFermacell_fv_Platte[5] = {1.9, 1.8, 1.7, 1.6, 1.4};
constexpr double kFermacell_fm_Scheibe[5] = {4.3, 4.2, 4.1, 4.0, 3.8};
constexpr double kFermacell_ft_Scheibe[5] = {2.5, 2.4, 2.4, 2.3, 2.1};
constexpr double kFermacell_fv_Scheibe[5] = {3.7, 3.6, 3.5, 3.4, 3.2};

// Takes no thickness because the grade already fixes it, and no f_c,90, which therefore stays as
// the caller left it.
void Fermacell_Worker(int guete, int art, double* fm, double* ft, double* fc, double* fv) {
  if (Plate_Group(art)) {
    Put(fm, kFermacell_fm_Platte[guete]);
    // Writes zeros on purpose instead of leaving the outputs alone, so a caller sees no tension or
    // compression strength for the plate kinds.
    Put(ft, 0.0);
    Put(fc, 0.0);
    Put(fv, kFermacell_fv_Platte[guete]);
  } else if (InPlane_Group(art)) {
    Put(fm, kFermacell_fm_Scheibe[guete]);
    Put(ft, kFermacell_ft_Scheibe[guete]);
    Put(fc, 8.5);
    Put(fv, kFermacell_fv_Scheibe[guete]);
  }
}

// Highest grade index of a type for the strength and stiffness lookups; -1
// for types without values there. Steico GLVL has the grades of Steico LVL
// for strengths and grade 0 alone for moduli.
int Max_Guete(const Holz_Regeln& regeln, int typ, bool steifigkeit = false) {
  // This is the bounds check for the workers, which index their tables directly. A limit raised
  // here without a matching table row leads to a read past the end.
  switch (typ) {
    case HMT_Steico_GLVL: return steifigkeit ? 0 : 2;
    case HMT_Nadelholz: case HMT_Furnierschichtholz: return 11;
    // Must agree with the bounds in Grade_Row, whose result is dereferenced without a null test
    // after this check has passed.
    case HMT_Laubholz: return regeln.Eurocode() ? 7 : 5;
    case HMT_BSH_EC: return 13;
    case HMT_BSH_DIN: return 7;
    case HMT_OSB: case HMT_Gipskarton: return 2;
    case HMT_Sperrholz: return 5;
    case HMT_Spanplatte: return 3;
    case HMT_Faserplatte: return 1;
    case HMT_Fermacell: return 4;
    case HMT_Kerto_S: return 0;
    case HMT_Kerto_Q: return 1;
    case HMT_Baubuche_GL75: return 1;
    case HMT_Baubuche: case HMT_Steico_LVL: return 2;
    default: return -1;
  }
}

}  // namespace

// Answers 1 once type and grade are known, which does not mean every output was written: a kind or
// thickness without values leaves outputs unchanged. For boards d1 is the thickness, for solid
// timber, glulam and GL75 d1 and d2 are the cross-section. All strengths are in kN/m².
int Get_Material_Festigkeit(const Holz_Regeln& regeln, int typ, int guete, int nkl, int art, double d1, double d2,
                            double* fm, double* ft, double* fc, double* fv, double* fc90,
                            double* kh) {
  const int max_guete = Max_Guete(regeln, typ);
  if (max_guete < 0 || guete < 0 || guete > max_guete) return 0;
  switch (typ) {
    case HMT_Nadelholz:
    case HMT_Laubholz:
    case HMT_Furnierschichtholz:
      // The dereference relies on the grade test above, which admits exactly the rows Grade_Row
      // can return for these types.
      Grade_Table_Worker(regeln, *Grade_Row(regeln, typ, guete), art, d1, d2, fm, ft, fc, fv, fc90, kh);
      break;
    case HMT_BSH_EC:
    case HMT_BSH_DIN:
      Glulam_Worker(regeln, typ, guete, art, d1, d2, fm, ft, fc, fv, fc90, kh);
      break;
    case HMT_Baubuche_GL75:
      GL75_Worker(guete, nkl, art, d1, d2, fm, ft, fc, fv, fc90, kh);
      break;
    case HMT_OSB: OSB_Worker(guete, art, d1, fm, ft, fc, fv, fc90); break;
    case HMT_Gipskarton: Gipskarton_Worker(guete, art, d1, fm, ft, fc, fv, fc90); break;
    case HMT_Sperrholz: Sperrholz_Worker(guete, art, fm, ft, fc, fv, fc90); break;
    case HMT_Spanplatte: Spanplatte_Worker(guete, art, d1, fm, ft, fc, fv, fc90); break;
    case HMT_Faserplatte: Faserplatte_Worker(guete, art, d1, fm, ft, fc, fv, fc90); break;
    case HMT_Fermacell: Fermacell_Worker(guete, art, fm, ft, fc, fv); break;
    case HMT_Kerto_S:
    case HMT_Kerto_Q:
    case HMT_Steico_LVL:
    case HMT_Steico_GLVL:
      LVL_Worker(typ, guete, art, fm, ft, fc, fv, fc90);
      break;
    case HMT_Baubuche: Baubuche_Panel_Worker(guete, nkl, art, d1, fm, ft, fc, fv, fc90); break;
    default: return 0;
  }
  return 1;
}

// Returns a single strength in kN/m², or 0.0 if there is none. For most types it is f_c,90,
// obtained through the strength lookup; plywood and the Steico types are answered directly because
// the flag alternativ can change their value.
double Get_Material_Werte_VM(const Holz_Regeln& regeln, int typ, int guete, int nkl, int alternativ) {
  double wert = 0.0;
  const int max_guete = Max_Guete(regeln, typ);
  if (max_guete < 0 || guete < 0 || guete > max_guete) {
    // Fermacell answers 0.0 for any grade as well.
    return 0.0;
  }
  switch (typ) {
    case HMT_Sperrholz:
      // Plywood: 4.0 up to F25/10, F40/30 9.0, F50/25 10.0 with the flag
      // (else 9.0), F60/10 10.0.
      wert = guete <= 2 ? 4.0 : guete == 3 ? 9.0 : guete == 4 ? (alternativ ? 10.0 : 9.0) : 10.0;
      return wert * kN_mm2_to_kN_m2;
    case HMT_Steico_LVL:
    case HMT_Steico_GLVL: {
      const Festigkeits_Satz& a = kSteico_LVL[guete][0];
      // The flag switches from f_c,90 to the compression strength in the panel direction: grade 0
      // gives 7500 kN/m² without it and 40000 with it.
      return (alternativ == 1 ? a.fc : a.fc90) * kN_mm2_to_kN_m2;
    }
    case HMT_Fermacell:
      // Asks for fc with the plate kind 4, for which Fermacell_Worker writes 0.0.
      Get_Material_Festigkeit(regeln, typ, guete, nkl, 4, 0.0, 0.0, nullptr, nullptr, &wert, nullptr,
                              nullptr, nullptr);
      return wert;
    default:
      // Passes no kh, so no size factor enters and the zero sizes are never divided by. An output
      // the worker leaves alone keeps the initial 0.0.
      Get_Material_Festigkeit(regeln, typ, guete, nkl, 0, 0.0, 0.0, nullptr, nullptr, nullptr, nullptr,
                              &wert, nullptr);
      return wert;
  }
}

// ---------------------------------------------------------------- stiffness

namespace {

// Writes moduli given in N/mm²; E_05 and G_05 are written only when given
// (negative: not written).
void Put_Moduli(double E, double G, double E05, double G05, double* E_mean, double* G_mean,
                double* E_05, double* G_05) {
  Put(E_mean, E);
  Put(G_mean, G);
  // Zero counts as a value and is written; only a negative number means that the modulus does not
  // exist.
  if (E05 >= 0.0) Put(E_05, E05);
  if (G05 >= 0.0) Put(G_05, G05);
}

// A board whose E_05 is a factor of E_mean (EN 12369-1: 0.85 for OSB, 0.8
// for plywood, particle- and fibreboard; 0.9 for plasterboard); no G_05.
void Put_Board(double E, double G, double f_E05, double* E_mean, double* G_mean,
               double* E_05) {
  // The mean values go through Put, whereas E_05 is converted here together with its factor. OSB
  // grade 0, kind 0: 4930 · 1000 · 0.85 = 4190500 kN/m².
  Put(E_mean, E);
  Put(G_mean, G);
  if (E_05) *E_05 = E * kN_mm2_to_kN_m2 * f_E05;
}

// Has to stay negative, because Put_Moduli recognises a missing modulus by its sign.
constexpr double kNo = -1.0;  // modulus not written
// Lets the tables state G_05 through G_mean, for example 380 → 253.3 N/mm², so that both cannot
// drift apart.
constexpr double k2_3(double G) { return G * 2.0 / 3.0; }

// Steifigkeit of the panel kinds. E / G per kind group.
struct E_G {
  double E, G;
};

// OSB 2/3 and OSB 4 (EN 12369-1 Table 2): kinds 0; 1; 2 and 5; 3.
constexpr E_G kOSB_Steif[2][4] = {{{4930, 50}, {1980, 50}, {3800, 1080}, {3000, 1080}},
                                  {{6780, 60}, {2680, 60}, {4300, 1090}, {3200, 1090}}};

// Plywood: kinds 0; 1; 2 and 5; 3.
constexpr E_G kSperrholz_Steif[6][4] = {
    {{4000, 35}, {2000, 25}, {4000, 350}, {3000, 350}},
    {{3000, 35}, {2500, 25}, {4000, 350}, {3000, 350}},
    {{5500, 25}, {1500, 25}, {4500, 500}, {2500, 500}},
    {{6000, 150}, {4000, 150}, {4400, 600}, {4700, 600}},
    {{7000, 150}, {2500, 200}, {5500, 600}, {3650, 700}},
    {{9000, 200}, {1000, 200}, {5500, 700}, {3700, 700}}};

// Particleboard (EN 12369-1 Table 3) per thickness class: E plate; E and G
// in-plane.
struct Spanplatte_Steif {
  // Uses the thickness classes of Spanplatte_Klasse. The plate shear modulus is missing here
  // because Get_Material_Steifigkeit sets it by class.
  double E_Platte[6], E_Scheibe[6], G_Scheibe[6];
};
constexpr Spanplatte_Steif kSpanplatte_Steif[4] = {
    {{3200, 2900, 2700, 2400, 2100, 1800}, {1800, 1700, 1600, 1400, 1200, 1100},
     {860, 830, 770, 680, 600, 550}},
    {{3500, 3300, 3000, 2600, 2400, 2100}, {2000, 1900, 1800, 1500, 1400, 1300},
     {960, 930, 860, 750, 690, 660}},
    {{4400, 4100, 3500, 3300, 3100, 2800}, {2500, 2400, 2100, 1900, 1800, 1700},
     {1200, 1150, 1050, 950, 900, 880}},
    {{4600, 4200, 4000, 3900, 3500, 3200}, {2600, 2500, 2400, 2300, 2100, 2000},
     {1250, 1200, 1150, 1100, 1050, 1000}}};

// Fibreboard rows as the strengths: E, G plate, G in-plane.
constexpr double kFaser_Steif[4][3] = {
    {4800, 200, 2000}, {4600, 200, 1900}, {3100, 100, 1300}, {2900, 100, 1200}};

// E / G / E_05 / G_05 of the LVL families.
struct Moduln {
  double E, G, E05, G05;
};
// Kerto-S, Kerto-Q 21-24, Kerto-Q 27-69: kinds 0, 2, 5, 8; kinds 1, 3, 4, 9.
constexpr Moduln kKerto_Steif[3][2] = {
    {{13800, 600, 11600, kNo}, {13800, 380, 11600, k2_3(380)}},
    {{10000, 600, 8300, 400}, {10000, 380, 8300, k2_3(380)}},
    {{10500, 600, 8800, 400}, {10500, 380, 8800, k2_3(380)}}};
// Steico LVL R, X t≤24, X t≥27: kinds 4, 6; kinds 2, 5, 8; kinds 3, 9.
constexpr Moduln kSteico_LVL_Steif[3][3] = {
    {{14000, 560, 12000, k2_3(560)}, {14000, 600, 12000, 400}, {430, 600, 12000, 400}},
    {{10000, 150, 9000, 100}, {10000, 600, 9000, 400}, {3500, 60, 9000, 400}},
    {{10600, 150, 9000, 100}, {10600, 600, 9000, 400}, {3000, 600, 9000, 400}}};
// Baubuche S, Q thin (t ≤ 24.01), Q thick (t ≥ 26.9), same kind groups.
constexpr Moduln kBaubuche_Steif[3][3] = {
    {{16800, 850, 14900, k2_3(850)}, {16800, 760, 14900, k2_3(760)},
     {470, 760, 14900, k2_3(760)}},
    {{11800, 430, 10900, k2_3(430)}, {11800, 820, 10900, k2_3(820)},
     {3500, 820, 10900, k2_3(820)}},
    {{12800, 430, 11800, k2_3(430)}, {12800, 820, 11800, k2_3(820)},
     {2000, 820, 11800, k2_3(820)}}};

void Put_Moduln(const Moduln& m, double* E_mean, double* G_mean, double* E_05, double* G_05) {
  Put_Moduli(m.E, m.G, m.E05, m.G05, E_mean, G_mean, E_05, G_05);
}

// Kind group of Steico LVL and Baubuche: 0 for 4, 6; 1 for 2, 5, 8; 2 for
// 3, 9; -1 otherwise.
int LVL_Kind_Group(int art) {
  // This grouping is not that of the strength sets: 4 joins 6 here, and 0, 1 and 7 have no group.
  // For the kinds 0 and 1 these panels thus have strengths but no moduli.
  switch (art) {
    case 4: case 6: return 0;
    case 2: case 5: case 8: return 1;
    case 3: case 9: return 2;
    default: return -1;
  }
}

// 5 % fractiles from the mean moduli: E_05 = E_mean·f_E, G_05 = G_mean·f_G
// with (numerator, denominator) per type; the ratios follow EN 338 (2/3 for
// softwood) and the glulam and hardwood tables (5/6).
struct Fraktil {
  double zE, nE, zG, nG;
};
// Softwood C24 has E_mean = 11000 N/mm², so E_05 = 11000 · 2 / 3 = 7333 N/mm². A new grade-table
// type falls into the softwood default unless it gets its own case.
Fraktil Fraktil_Faktoren(int typ) {
  switch (typ) {
    case HMT_Laubholz: return {5, 6, 2, 3};
    case HMT_BSH_EC: case HMT_BSH_DIN: return {5, 6, 5, 6};
    case HMT_Baubuche_GL75: return {5, 6, 2, 3};
    default: return {2, 3, 2, 3};  // softwood, type 13
  }
}

}  // namespace

// Works like the strength lookup, with 1 for a known type and grade even if the kind has no
// moduli. The kind is ignored for the grade-table types, and t counts only for particleboard,
// fibreboard and Baubuche grade 2.
int Get_Material_Steifigkeit(const Holz_Regeln& regeln, int typ, int guete, int art, double t, double* E_mean,
                             double* G_mean, double* E_05, double* G_05) {
  // The flag true limits Steico GLVL to grade 0, while its strengths accept grades up to 2.
  const int max_guete = Max_Guete(regeln, typ, true);
  if (max_guete < 0 || guete < 0 || guete > max_guete) return 0;
  switch (typ) {
    case HMT_Nadelholz: case HMT_Furnierschichtholz: case HMT_Laubholz: case HMT_BSH_EC:
    case HMT_BSH_DIN: case HMT_Baubuche_GL75: {
      // Cannot be null here, since the grade test above uses the same limits as Grade_Row.
      const Holzguete& g = *Grade_Row(regeln, typ, guete);
      const Fraktil f = Fraktil_Faktoren(typ);
      const double E = g.E0_mean * kN_mm2_to_kN_m2;
      const double G = g.G_mean * kN_mm2_to_kN_m2;
      if (E_mean) *E_mean = E;
      if (G_mean) *G_mean = G;
      if (E_05) *E_05 = E * f.zE / f.nE;
      if (G_05) *G_05 = G * f.zG / f.nG;
      break;
    }
    case HMT_OSB: {
      const E_G* row = kOSB_Steif[guete == 2 ? 1 : 0];
      // Maps the kind to a column of the table, with -1 for kinds without moduli; the kinds 2 and
      // 5 share one column.
      const int k = art == 0 ? 0 : art == 1 ? 1 : (art == 2 || art == 5) ? 2 : art == 3 ? 3 : -1;
      if (k >= 0) Put_Board(row[k].E, row[k].G, 0.85, E_mean, G_mean, E_05);
      break;
    }
    case HMT_Gipskarton: {
      // A negative start value marks kinds without a modulus, which are then skipped instead of
      // written as zero.
      double E = -1.0;
      switch (art) {
        case 0: E = 2800; break;
        case 1: E = 2200; break;
        case 2: E = 1200; break;
        case 3: case 5: E = 1000; break;
        default: break;
      }
      if (E > 0.0) Put_Board(E, 700, 0.9, E_mean, G_mean, E_05);
      break;
    }
    case HMT_Sperrholz: {
      const int k = art == 0 ? 0 : art == 1 ? 1 : (art == 2 || art == 5) ? 2 : art == 3 ? 3 : -1;
      if (k >= 0) {
        const E_G& v = kSperrholz_Steif[guete][k];
        Put_Board(v.E, v.G, 0.8, E_mean, G_mean, E_05);
      }
      break;
    }
    case HMT_Spanplatte: {
      const int cls = Spanplatte_Klasse(t);
      if (cls < 0) break;
      const Spanplatte_Steif& v = kSpanplatte_Steif[guete];
      // The plate shear modulus is 200 N/mm² for the first three classes, up to 25 mm, and 100 for
      // thicker boards.
      if (art == 4) Put_Board(v.E_Platte[cls], cls < 3 ? 200 : 100, 0.8, E_mean, G_mean, E_05);
      if (art == 5) Put_Board(v.E_Scheibe[cls], v.G_Scheibe[cls], 0.8, E_mean, G_mean, E_05);
      break;
    }
    case HMT_Faserplatte: {
      const double* v = kFaser_Steif[Faserplatte_Zeile(guete, t)];
      if (art == 4) Put_Board(v[0], v[1], 0.8, E_mean, G_mean, E_05);
      // In the plane of the board only the shear modulus changes; E is the same column as for the
      // plate kind.
      if (art == 5) Put_Board(v[0], v[2], 0.8, E_mean, G_mean, E_05);
      break;
    }
    case HMT_Fermacell:
      // The factor 0.0 makes E_05 a written zero, so a caller must not divide by it. G_05 is not
      // written for boards at all.
      if (art == 4 || art == 5) Put_Board(3800, 1600, 0.0, E_mean, G_mean, E_05);
      break;
    case HMT_Kerto_S:
    case HMT_Kerto_Q: {
      // Row 0 is Kerto-S, and the Kerto-Q grades 0 and 1 follow as rows 1 and 2.
      const Moduln* row = kKerto_Steif[typ == HMT_Kerto_S ? 0 : 1 + guete];
      if (Set_A_Kind(art)) Put_Moduln(row[0], E_mean, G_mean, E_05, G_05);
      if (Set_B_Kind(art)) Put_Moduln(row[1], E_mean, G_mean, E_05, G_05);
      break;
    }
    case HMT_Steico_LVL:
    case HMT_Steico_GLVL: {
      const int k = LVL_Kind_Group(art);
      // Steico GLVL uses the moduli of Steico LVL R in row 0, whatever row its strengths come
      // from.
      if (k >= 0) Put_Moduln(kSteico_LVL_Steif[typ == HMT_Steico_GLVL ? 0 : guete][k], E_mean,
                             G_mean, E_05, G_05);
      break;
    }
    case HMT_Baubuche: {
      const int k = LVL_Kind_Group(art);
      if (k < 0) break;
      int row = 0;
      if (guete == 2) {
        // The Q panel changes at 24-27 mm; the in-plane perpendicular kinds
        // take every t above 24.01 as thick, the others have a gap.
        if (t <= 24.01) row = 1;
        else if (t >= 26.9 || k == 2) row = 2;
        else break;
      }
      Put_Moduln(kBaubuche_Steif[row][k], E_mean, G_mean, E_05, G_05);
      break;
    }
    default:
      return 0;
  }
  return 1;
}

// ------------------------------------------------------------------ density

int Get_Material_Rohdichte(const Holz_Regeln& regeln, int typ, int guete, double t, double* rho_k,
                           const Holzwerkstoff_Frei* frei) {
  // Writes if an output is given and answers 1, so each return below both stores and reports
  // success. Densities do not pass through Put, which would multiply them by 1000.
  auto put = [rho_k](double v) {
    if (rho_k) *rho_k = v;
    return 1;
  };
  // Comes first because the free code may sit in the grade of an otherwise tabulated type. Without
  // a record nothing is written and 0 is answered.
  if (Is_Freies_Material(typ, guete)) return frei ? put(frei->rho_k) : 0;
  // Rewrites the separate C24 type as softwood grade 5 and drops the grade the caller passed; row
  // 5 is C24 under both codes.
  if (typ == HMT_Vollholz_C24) {
    typ = HMT_Nadelholz;
    guete = 5;
  }
  switch (typ) {
    case HMT_Steico_Joist: case HMT_Steico_Wall: case HMT_Steico_GLVL: case HMT_Steico_LVL:
      return put(480);
    case HMT_Nadelholz: case HMT_Laubholz: case HMT_BSH_EC: case HMT_BSH_DIN:
    case HMT_Baubuche_GL75: {
      // Unlike the strength lookup, no grade test has been made before, so the null answer of
      // Grade_Row is needed here.
      const Holzguete* g = Grade_Row(regeln, typ, guete);
      return g ? put(g->rho_k) : 0;
    }
    case HMT_OSB: return guete >= 0 && guete <= 2 ? put(550) : 0;
    case HMT_Gipskarton:
      if (guete == 0) return put(680);
      return guete >= 1 && guete <= 2 ? put(800) : 0;
    case HMT_Sperrholz:
      if (guete < 0 || guete > 5) return 0;
      return put(guete <= 1 ? 350 : guete == 2 ? 400 : 600);
    case HMT_Spanplatte:
      if (guete < 0 || guete > 3) return 0;
      // The limits are those of Spanplatte_Klasse written out, with the classes up to 25 and up to
      // 32 mm sharing one density.
      if (t > 6.0 && t <= 13.0) return put(650);
      if (t > 13.0 && t <= 20.0) return put(600);
      if (t > 20.0 && t <= 32.0) return put(550);
      if (t > 32.0 && t <= 50.0) return put(500);
      // Outside 6 to 50 mm the answer is still 1 with a density of 0.0, so the return value alone
      // does not reveal a thickness without data.
      return put(0.0);
    case HMT_Faserplatte:
      // Uses the same thickness limits as Faserplatte_Zeile; both places have to change together.
      if (guete == 0) return put(t > 3.5 && t <= 5.5 ? 850 : 800);
      if (guete == 1) return put(t <= 10.0 ? 650 : 600);
      return 0;
    case HMT_Fermacell: return guete >= 0 && guete <= 4 ? put(1150) : 0;
    case HMT_Kerto_S: return guete == 0 ? put(480) : 0;
    case HMT_Kerto_Q: return guete >= 0 && guete <= 1 ? put(480) : 0;
    case HMT_Stahlblech: return put(78500);       // weight, daN/m³ (kept: callers rely on it)
    case HMT_Aluminiumblech: return put(27000);   // weight, daN/m³ (kept: callers rely on it)
    case HMT_Baubuche: return guete >= 0 && guete <= 2 ? put(730) : 0;
    default: return 0;
  }
}

// -------------------------------------------------------------------- k_mod

namespace {

// Rows of k_mod by load-duration class 0-7 (5: wind, the mean of 3 and 4; 6
// and 7 as 4), after EN 1995-1-1 Table 3.1 and DIN 1052 Tab. F.1:
//   M1 solid timber, glulam, LVL, plywood in service classes 1, 2; M2 in 3;
//   M3 OSB/2, particleboard P4/P5, hardboard in 1; M4 OSB/3-4, P6/P7 in 1;
//   M5 OSB/3-4, P6/P7 in 2; M6 particleboard and hardboard in 2;
//   M7 medium board, plasterboard in 1; M8 in 2.
constexpr double kM[8][8] = {
    {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10},    // M1
    {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90},    // M2
    {0.30, 0.45, 0.65, 0.85, 1.10, 0.975, 1.10, 1.10},   // M3
    {0.40, 0.50, 0.70, 0.90, 1.10, 1.00, 1.10, 1.10},    // M4
    {0.30, 0.40, 0.55, 0.70, 0.90, 0.80, 0.90, 0.90},    // M5
    {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80},    // M6
    {0.20, 0.40, 0.60, 0.80, 1.10, 0.95, 1.10, 1.10},    // M7
    {0.15, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80}};   // M8
// M1 to M8 are the row indices of kM, so their order must match the table. The two negative codes
// must be sorted out before indexing.
enum { M1, M2, M3, M4, M5, M6, M7, M8, M_NONE = -1, M_ZERO = -2 };

// The row of a material in a service class 1-3: M_NONE when it has none
// (nothing written), M_ZERO when 0.0 is written.
int kmod_Row(const Holz_Regeln& regeln, int typ, int guete, int nkl) {
  const bool ec = regeln.Eurocode();
  // Treats anything other than 1 and 2 as service class 3, so nkl has to be checked before
  // kmod_Row is called.
  auto pick = [nkl](int r1, int r2, int r3) { return nkl == 1 ? r1 : nkl == 2 ? r2 : r3; };
  switch (typ) {
    case HMT_Nadelholz: case HMT_Laubholz: case HMT_Vollholz_C24: case HMT_BSH_EC:
    case HMT_BSH_DIN: case HMT_Sperrholz: case HMT_Kerto_S: case HMT_Kerto_Q:
      return pick(M1, M1, M2);
    case HMT_OSB:
      // Grade 0 is usable in service class 1 only, while the grades 1 and 2 also have values in
      // class 2.
      if (guete == 0) return pick(M3, M_NONE, M_NONE);
      if (guete == 1 || guete == 2) return pick(M4, M5, M_NONE);
      return M_NONE;
    case HMT_Spanplatte:
      // Without the Eurocode every particleboard grade shares one pair of rows; with it the grades
      // 2 and 3 move to the higher rows M4 and M5.
      if (!ec) return pick(M3, M6, M_NONE);
      if (guete == 0 || guete == 1) return pick(M3, M6, M_NONE);
      if (guete == 2 || guete == 3) return pick(M4, M5, M_NONE);
      return M_NONE;
    case HMT_Faserplatte:
      if (guete == 0) return pick(M3, M6, M_NONE);
      if (guete == 1) return pick(M7, M8, M_NONE);
      return M_NONE;
    case HMT_Gipskarton: case HMT_Fermacell:
      return pick(M7, M8, M_NONE);
    case HMT_Baubuche_GL75: case HMT_Baubuche: case HMT_Steico_LVL: case HMT_Steico_GLVL:
      // In service class 3 these products report a k_mod of 0.0 rather than nothing, so that a
      // capacity computed with it becomes zero.
      return pick(M1, M1, M_ZERO);
    default:
      return M_NONE;
  }
}

}  // namespace

// The order of the cases matters: wind is remapped first, then free materials, Steico joists and
// walls, service class 0 and last the table. An answer of 0 means there is no valid k_mod, even
// where 0.0 was written.
int Get_Material_kmod(const Holz_Regeln& regeln, int typ, int guete, int nkl, int kled, double* kmod,
                      const Holzwerkstoff_Frei* frei) {
  // Null under DIN 1052, so wind keeps the class 5 there. With an annex that lacks the shorter
  // class it drops to 3, which lowers k_mod in row M1 from 1.00 to 0.90.
  const NAD_EC5_Params* nad = regeln.Annex();
  // Wind: without the annex's class "kürzer" it is "kurz".
  if (nad && kled == 5 && nad->Wind_KLED_Kuerzer == 0) kled = 3;
  auto put = [kmod](double v) {
    if (kmod) *kmod = v;
    return 1;
  };
  if (Is_Freies_Material(typ, guete)) {
    // Without a record a free material still gets an answer, the low value 0.2, whereas
    // Get_Material_Rohdichte answers 0 in the same case.
    if (!frei) return put(0.2);
    if (nkl == 0) return put(1.0);
    if (nkl < 1 || nkl > 3) return 0;
    // The record holds one row per service class with five load-duration values, so the classes 5
    // to 7 have to be derived from columns 3 and 4.
    const double* row = frei->kmod[nkl - 1];
    if (kled >= 0 && kled <= 4) return put(row[kled]);
    // Same rule as in kM: 0.90 and 1.10 give 1.00 for wind.
    if (kled == 5) return put(0.5 * (row[3] + row[4]));
    if (kled == 6 || kled == 7) return put(row[4]);
    return 0;
  }
  // Handed over before the range checks below, so nkl and kled arrive there unchecked, with wind
  // already remapped.
  if (typ == HMT_Steico_Joist || typ == HMT_Steico_Wall) return put(Get_Steico_kmod(nkl, kled));
  // Service class 0 switches the modification off with 1.0, also for types that have no row in the
  // table.
  if (nkl == 0) return put(1.0);
  // Protects both the choice in kmod_Row and the column index into kM.
  if (nkl < 1 || nkl > 3 || kled < 0 || kled > 7) return 0;
  const int row = kmod_Row(regeln, typ, guete, nkl);
  if (row == M_ZERO) {
    put(0.0);
    return 0;
  }
  if (row == M_NONE) return 0;
  // Particleboard and hardboard under DIN 1052 in service class 2: the
  // classes 0 to 5 only.
  if (!nad && nkl == 2 && kled > 5 &&
      (typ == HMT_Spanplatte || (typ == HMT_Faserplatte && guete == 0)))
    return 0;
  // For example, solid timber in service class 1 with load duration 3 reads row M1, column 3, and
  // yields 0.90.
  return put(kM[row][kled]);
}

// -------------------------------------------------------------- γ_M, k_c,90

namespace {
// EN 1999-1-1, 6.1.3 recommended values.
constexpr Holz_Aluminium_Block kAluminium_Block = {1.10, 1.25};
}  // namespace

// The block is a constant with static lifetime, so the pointer stays valid and must not be freed.
const Holz_Aluminium_Block* Get_Holz_Aluminium_Block() { return &kAluminium_Block; }

// The design code comes first, then the accidental case, and only then the material. Under DIN
// 1052 type and grade therefore have no influence.
double Get_gammaM_Material(const Holz_Regeln& regeln, signed char typ, int guete, int aussergewoehnlich) {
  const NAD_EC5_Params* nad = regeln.Annex();
  if (!nad) return aussergewoehnlich ? 1.0 : 1.3;  // DIN 1052 Tab. 1
  // Replaces the factor of every type, including steel and aluminium sheet, and of types that
  // would otherwise answer 0.0.
  if (aussergewoehnlich) return nad->GammaM_Aussergewoehnlich;
  switch (typ) {
    case HMT_Steico_Joist: case HMT_Steico_Wall: case HMT_Steico_GLVL: case HMT_BSH_EC:
    case HMT_BSH_DIN: case HMT_Kerto_S: case HMT_Kerto_Q: case HMT_Baubuche_GL75:
    case HMT_Baubuche: case HMT_Steico_LVL:
      return nad->GammaM_BSH;
    case HMT_Nadelholz: case HMT_Laubholz: return nad->GammaM_Vollholz;
    case HMT_OSB: case HMT_Sperrholz: return nad->GammaM_LVL_Sperrholz_OSB;
    case HMT_Gipskarton: case HMT_Fermacell: return nad->GammaM_Gipskarton;
    case HMT_Spanplatte: return nad->GammaM_Spanplatte;
    case HMT_Faserplatte:
      if (guete == 0) return nad->GammaM_Harte_Faserplatte;
      if (guete == 1) return nad->GammaM_Mittelharte_Faserplatte;
      // Any grade other than 0 and 1 counts as soft fibreboard, although the strength and
      // stiffness lookups accept only these two.
      return nad->GammaM_Weiche_Faserplatte;
    case HMT_Stahlblech: return nad->GammaM_Stahl_Verbindungen;
    case HMT_Aluminiumblech: return Get_Holz_Aluminium_Block()->gamma_M1;
    case 20: return 1.3;
    // A factor of 0.0 means the type has none. Callers have to test for it before dividing a
    // strength by it.
    default: return 0.0;
  }
}

double Get_kc90(int typ, double l1, double h) {
  // EN 1995-1-1 6.1.5 (4): raised values for continuous support, l1 ≥ 2h.
  const bool continuous = 2.0 * h <= l1;
  if ((typ == HMT_Nadelholz || typ == HMT_BSH_EC || typ == HMT_BSH_DIN) && !continuous)
    return 1.0;
  // The order of the tests carries meaning. Softwood and glulam without continuous support have
  // already left with 1.0, so their raised values 1.25 and 1.5 further down need no second test of
  // l1.
  if (typ == HMT_Laubholz) return 1.0;
  if (typ == HMT_Nadelholz) return 1.25;
  if (typ == HMT_Steico_LVL && continuous && h < 80.0) return 1.25;
  if (typ == HMT_Steico_GLVL) return 1.0;
  // Kerto depends on h alone; the support length l1 plays no part.
  if (typ == HMT_Kerto_S || typ == HMT_Kerto_Q) return h < 45.0 ? 1.4 : 1.0;
  if (typ == HMT_Baubuche_GL75 || typ == HMT_Baubuche) return 1.0;
  if (typ == HMT_BSH_EC || typ == HMT_BSH_DIN) return 1.5;
  return 1.0;
}

bool In_Platten_Dickenbereich(const Platten_Dickenbereich& b, double t) {
  // Some ranges exclude their lower limit, as the first OSB class does with t > 6, so the flag
  // selects the comparison. The upper limit is always included.
  const bool unten = b.min_offen ? t > b.min : t >= b.min;
  return unten && t <= b.max;
}

// Answers whether a type has a fixed thickness range and writes it only on success. The output may
// be null when just the answer is needed.
bool Get_Platten_Dickenbereich(int typ, int guete, Platten_Dickenbereich* bereich) {
  Platten_Dickenbereich b;
  switch (typ) {
    case HMT_OSB: b = kOSB_Dicken; break;
    case HMT_Kerto_S: b = kKerto_S_Dicken; break;
    // Every grade other than 0 takes the second range; the grade is not checked here.
    case HMT_Kerto_Q: b = kKerto_Q_Dicken[guete == 0 ? 0 : 1]; break;
    case HMT_Fermacell: {
      const double t = Get_Fermacell_Dicke(guete);
      // Get_Fermacell_Dicke answers 0.0 for an unknown grade, which becomes false here instead of
      // a range from 0 to 0.
      if (!(t > 0.0)) return false;
      // Lower and upper limit coincide and both are included, so only the exact thickness of the
      // grade passes.
      b = {t, t, false};
      break;
    }
    default: return false;
  }
  if (bereich != nullptr) *bereich = b;
  return true;
}

namespace {

// Builds the input field from the same constants that In_Platten_Dickenbereich tests, so the
// limits of the field and of the lookup cannot diverge.
constexpr Field_Range Platten_Feld(const char* name, const Platten_Dickenbereich& b) {
  return {name, "mm", b.min, b.max, b.min_offen, Range_Rule::Clamp};
}

}  // namespace

// The fields are static constants, so the returned pointer stays valid and belongs to no caller.
// Null means the type has no thickness field; this includes gypsum fibreboard, whose thickness
// follows from its grade.
const Field_Range* Get_Platten_Dicken_Feld(int typ, int guete) {
  static constexpr Field_Range kOSB = Platten_Feld("Beplankungsdicke t (OSB)", kOSB_Dicken);
  static constexpr Field_Range kKerto_S = Platten_Feld("Beplankungsdicke t (Kerto-S)", kKerto_S_Dicken);
  static constexpr Field_Range kKerto_Q[2] = {Platten_Feld("Beplankungsdicke t (Kerto-Q)", kKerto_Q_Dicken[0]),
                                              Platten_Feld("Beplankungsdicke t (Kerto-Q)", kKerto_Q_Dicken[1])};
  switch (typ) {
    case HMT_OSB: return &kOSB;
    case HMT_Kerto_S: return &kKerto_S;
    case HMT_Kerto_Q: return &kKerto_Q[guete == 0 ? 0 : 1];
    default: return nullptr;
  }
}

// The order must match the kFermacell arrays above, which use the same grade index. An unknown
// grade gives 0.0, which callers can tell from a real thickness.
double Get_Fermacell_Dicke(int guete) {
  static constexpr double kDicke_mm[5] = {10.0, 12.5, 15.0, 18.0, 25.0};
  return guete >= 0 && guete <= 4 ? kDicke_mm[guete] : 0.0;
}

}  // namespace kuvo::timber
