// Every path of the connection calculation worked by hand: single and
// double shear; a steel plate as member 1, as member 2, in the middle and
// outside; the exact and the simplified method; EN 1995-1-1 with the German
// annex and DIN 1052; nails, staples, screws, dowels and bolts. Each row
// checks the withdrawal capacity, the rope-effect share that R_k holds and
// R_k itself.
#include <cmath>
#include <string>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_berechnung.h"

namespace kuvo::timber::testing {
namespace {

class PathsTest : public FastenerTest {
 protected:
  void SetUp() override {
    FastenerTest::SetUp();
    ec5 = Deutscher_EC5_Block();
  }
};

// The members of a row: C24 (ρ_k 350, f_c,90,k 2.5) of t = 60 and a steel
// plate (S235).
enum Glieder {
  kMitte,     // double shear: C24 t1 = 60 outside, the plate t2 in the middle
  kHolz2,     // double shear: C24 t1 = 60 outside, C24 t2 = 40 in the middle
  kHolz2_80,  // double shear: C24 t1 = 60 outside, C24 t2 = 80 in the middle
  kC40Mitte,  // double shear: C24 t1 = 60 outside, C40 (ρ_k 400) t2 = 40 in the middle
  kAussen,    // double shear: plates t1 outside, C24 t2 = 60 in the middle
  kBlech1,    // single shear: the plate t1 as member 1, C24 t2 = 60
  kBlech1_34, // single shear: the plate t1 as member 1, C24 t2 = 34
  kBlech2,    // single shear: C24 t1 = 60 as member 1, the plate t2 as member 2
  kHolz1,     // single shear: C24 t1 = 40, C24 t2 = 60
  kDuenn,     // single shear: C24 t1 (the row's thickness), C24 t2 = 60
};

struct Pfad {
  const char* name;
  bool ec;
  int typ;
  int verfahren;
  Glieder glieder;
  double t_blech;      // mm, the plate (kDuenn: the timber member 1)
  double d, l, dk;     // mm
  double Rax_k, dF, R_k;  // N
  double gamma;           // of the governing mode
  bool vorgebohrt = false;
  double l_g = 0.0;       // mm, the thread of a SPAX screw
};

VM_Verbindung Verbindung(const Pfad& f) {
  VM_Verbindung vm{};
  vm.Typ = f.typ;
  vm.n = 1;
  vm.d = f.d;
  vm.dk = f.dk;
  vm.l = vm.l_ef = f.l;
  Grundwerte(vm);
  vm.Verfahren = static_cast<std::int8_t>(f.verfahren);
  vm.Seilwirkung = 1;
  vm.Mindestdicke_818 = 1;
  vm.Vorgebohrt = f.vorgebohrt ? 1 : 0;
  const auto holz = [](std::int8_t& m, std::int32_t& g) {
    m = HMT_Nadelholz;
    g = 5;
  };
  const auto blech = [](std::int8_t& m, std::int32_t& g) {
    m = HMT_Stahlblech;
    g = 0;
  };
  vm.Schnittigkeit = 1;
  switch (f.glieder) {
    case kMitte:
      vm.Schnittigkeit = 2;
      holz(vm.Material1, vm.Guete1);
      blech(vm.Material2, vm.Guete2);
      vm.t1 = 60.0;
      vm.t2 = f.t_blech;
      break;
    case kHolz2:
    case kHolz2_80:
    case kC40Mitte:
      vm.Schnittigkeit = 2;
      holz(vm.Material1, vm.Guete1);
      holz(vm.Material2, vm.Guete2);
      if (f.glieder == kC40Mitte) vm.Guete2 = 9;
      vm.t1 = 60.0;
      vm.t2 = f.glieder == kHolz2_80 ? 80.0 : 40.0;
      break;
    case kAussen:
      vm.Schnittigkeit = 2;
      blech(vm.Material1, vm.Guete1);
      holz(vm.Material2, vm.Guete2);
      vm.t1 = f.t_blech;
      vm.t2 = 60.0;
      break;
    case kBlech1:
    case kBlech1_34:
      blech(vm.Material1, vm.Guete1);
      holz(vm.Material2, vm.Guete2);
      vm.t1 = f.t_blech;
      vm.t2 = f.glieder == kBlech1 ? 60.0 : 34.0;
      break;
    case kBlech2:
      holz(vm.Material1, vm.Guete1);
      blech(vm.Material2, vm.Guete2);
      vm.t1 = 60.0;
      vm.t2 = f.t_blech;
      break;
    case kHolz1:
    case kDuenn:
      holz(vm.Material1, vm.Guete1);
      holz(vm.Material2, vm.Guete2);
      vm.t1 = f.glieder == kHolz1 ? 40.0 : f.t_blech;
      vm.t2 = 60.0;
      break;
  }
  return vm;
}

// Hand calculation. C24: ρ_k = 350, f_c,90,k = 2.5, nails and staples at
// least max(7 d, (13 d − 30) ρ_k / 400) thick; k_mod 0.8; every mode
// of EN 1995-1-1 over γ_M 1.3 (German annex), DIN 1052 G.2 by mode 1.3
// (embedding), 1.2 (one hinge), 1.1 (two hinges). J = √(2 M_y f_h d).
//
// Nail d 4 (f_u 600), not predrilled:
//   M_y = 0.3 · 600 · 4^2.6 = 6616.50; f_h = 0.082 · 350 · 4^−0.3 = 18.9349
//   (the nail's rule in both codes); J = √(2 · 6616.50 · 18.9349 · 4) =
//   1001.13; √2 · J = 1415.81; 2.3 √(M_y f_h d) = 1.15 √2 J = 1628.19.
//   Withdrawal: EC f_ax = 20·10⁻⁶ · 350² = 2.45, f_head = 70·10⁻⁶ · 350² =
//   8.575; DIN f_1 = 18·10⁻⁶ · 350² = 2.205, f_2 = 60·10⁻⁶ · 350² = 7.35.
//   EC share of a nail min(0.15 F, R_ax / 4); DIN: a smooth nail has none.
//
// Middle plate 5 mm, l = 120, d_k 10: the point passes 60 + 5 and holds in
//   the far C24 member, p = 120 − 60 − 5 = 55 ≥ 12 d (48).
//   EC: F_ax = 2.45 · 4 · 55 = 539 < F_head = 8.575 · 10² = 857.5: R_ax =
//   539, share 539 / 4 = 134.75 (0.15 · 1628.19 = 244.2 above). The
//   symmetric model takes t1' = p = 55: f) 18.9349 · 55 · 4 = 4165.69, g)
//   4165.69 · (√(2 + 4 · 6616.50 / (18.9349 · 4 · 55²)) − 1) = 1893.23 +
//   134.75, h) 1628.19 + 134.75 = 1762.94 = R_k.
//   Before: f_ax from the plate's density (capped at 500: 5.0), p measured
//   on the nail shortened to 115 (50): R_ax = min(1000, 857.5), share
//   214.38, R_k 1842.56.
//   DIN: R_ax = 2.205 · 4 · 55 = 485.1 < 7.35 · 100 = 735 (before 4.5 · 4 ·
//   50 = 900 → 735). f) 4165.69 / 1.3, g) 1893.23 / 1.2, h) 1415.81 / 1.1
//   = 1287.1 the least: R_k = 1415.81.
//   Simplified, d_k 8 (F_head = 8.575 · 64 = 548.8 > 539): the middle plate
//   thick, R = 1.4 · η · J with f_h of the nail, η = 1 (t1 60 and p 55 ≥
//   10 d = 40): 1401.58; EC + 134.75 = 1536.33 (before: the dowel's
//   embedding 0.082 · (1 − 0.04) · 350 = 27.55 and √2: 1845.05); DIN
//   1401.58 (R_ax = min(485.1, 7.35 · 64 = 470.4) = 470.4).
//   Predrilled, EC: f_h = 0.082 · (1 − 0.01 · 4) · 350 = 27.552, R = 1.4 ·
//   √(2 · 6616.50 · 27.552 · 4) = 1690.69; a smooth nail in a predrilled
//   hole carries no withdrawal under the annex (NA.11): no share (before
//   √2 · 1207.64 = 1707.85, the dowel's rule).
// Timber middle member 40, l = 150, d_k 10: p = 150 − 60 − 40 = 50 ≥ 12 d.
//   EC: R_ax = 2.45 · 4 · 50 = 490 (< 857.5), share 122.5. Exact, t1' = p
//   = 50, β = 1: g) 18.9349 · 50 · 4 = 3786.99, h) 0.5 · 18.9349 · 40 · 4
//   = 1514.80, j) 1.05 · 3786.99 / 3 · (√(4 + 12 · 6616.50 / (18.9349 · 4
//   · 50²)) − 1) = 1460.93 + 122.5, k) 1.15 · J = 1151.30 + 122.5 =
//   1273.80 = R_k. Simplified: η = 1 (t1,req = 1.15 · (2 √½ + 2) ·
//   √(6616.50 / (18.9349 · 4)) = 36.70 ≤ 50, t2,req = 1.15 · 4 / √2 ·
//   9.3466 = 30.40 ≤ 40): R_k = J + 122.5 = 1123.63.
//   Before: the withdrawal measured on the nail shortened by t1 − p = 10:
//   p 40, F_ax = 2.45 · 4 · 40 · (40 / 16 − 2) = 196, share 49: 1200.30 and
//   1050.13.
//   DIN: R_ax = 2.205 · 4 · 50 = 441 (before p = 40 < 12 d: none); g)
//   3786.99 / 1.3, h) 1514.80 / 1.3 = 1165.2, j) 1391.36 / 1.2 = 1159.5, k)
//   J / 1.1 = 910.1 the least: R_k = 1001.13, simplified the same.
// C24 60 + C40 40 + C24 60, l = 160: p = 160 − 60 − 40 = 60 = t1 (the
//   model is symmetric as it stands). The point holds in the far C24 member:
//   R_ax = 2.45 · 4 · 60 = 588, share ≤ 147 (before the middle member's ρ_k
//   400: 20·10⁻⁶ · 400² · 4 · 60 = 768, share ≤ 192). Nails between solid
//   timber members take f_h of the smaller ρ_k in both: 18.9349, β = 1: g)
//   4544.39, h) 0.5 · 18.9349 · 40 · 4 = 1514.80, j) 1.05 · 4544.39 / 3 ·
//   (√(4 + 12 · 6616.50 / (18.9349 · 4 · 60²)) − 1) = 1704.29 + ΔF, k)
//   1151.30 + ΔF; share min(0.15 · 1151.30 = 172.70, 147) = 147: R_k =
//   1298.30 (before 1151.30 + 172.70 = 1324.00).
// Plates 16 mm outside, l = 92: the point ends in the far plate, no
//   withdrawal. Exact EC k) 1628.19 (j) 0.5 · 18.9349 · 60 · 4 = 2272.19
//   above); simplified 1.4 · J = 1401.58 (η = 1).
// Single shear, plate 16 mm and C24, l = 76: the point holds in the timber
//   (plate as member 1): p = 60, R_ax = 2.45 · 4 · 60 = 588, share 147,
//   R_k = 1628.19 + 147 = 1775.19 (mode e); the point in the plate (member
//   2): R_ax = 0, R_k = 1628.19.
// Single shear, plate 3 mm (between thin 2 and thick 4: r = 2 · 3 / 4 − 1 =
//   0.5) and C24 34, l = 37: p = 34, 8 d ≤ 34 < 12 d: R_ax = 2.45 · 4 · 34
//   · (34 / 16 − 2) = 41.65 (the head bears on the plate). Thin: (8.9 a)
//   0.4 · 18.9349 · 34 · 4 = 1030.06 (no rope effect), b) 1.15 J = 1151.30
//   + ΔF; thick: c) 2575.15, d) 2575.15 · (√(2 + 4 · 6616.50 / (18.9349 · 4
//   · 34²)) − 1) = 1332.19 + ΔF, e) 1628.19 + ΔF. Without share 0.5 ·
//   1030.06 + 0.5 · 1332.19 = 1181.13, ΔF = min(0.15 · 1181.13, 41.65 / 4)
//   = 10.41; R_k = 0.5 · 1030.06 + 0.5 · (1332.19 + 10.41) = 1186.33, which
//   holds half the share: 5.21 (before shown 10.41).
// Single shear C24 40 + 60, l = 100: p = 60, R_ax = 588, share min(0.15 ·
//   1151.30, 147) = 147; a) 3029.59, b) 4544.39, c) 1621.91 + 147, d)
//   1227.46 + 147, e) 1704.29 + 147, f) 1.15 · J = 1151.30 + 147 = 1298.30.
//
// Wood screw (head class 3, type 4), d 6, d1 4 (d1 / d = 0.67: k_d = 6 / 8 =
// 0.75), thread 50, l = 120, middle plate 5 mm, p = 55:
//   M_y = 0.15 · 600 · 6^2.6 = 9493.71 (simplified: half of 0.3 · 600 ·
//   6^2.6, the same); f_h = 0.082 · 350 · 6^−0.3 = 16.7663 (d ≤ 6: the
//   nail's rule); J = √(2 · 9493.71 · 16.7663 · 6) = 1382.06.
//   EC withdrawal: l_ef = min(50, 55) = 50, f_ax = 0.52 · 6^−0.5 · 50^−0.1 ·
//   350^0.8 = 15.5699, F_ax = 15.5699 · 6 · 50 · 0.75 = 3503.22 < F_head =
//   100·10⁻⁶ · 350² · 20² = 4900: R_ax = 3503.22, share min(F, 875.81).
//   Exact EC: f) 16.7663 · 55 · 6 = 5532.87, g) 5532.87 · (√(2 + 4 ·
//   9493.71 / (16.7663 · 6 · 55²)) − 1) = 2532.21 + 875.81, h) 2.3 ·
//   √(9493.71 · 16.7663 · 6) = 2247.71 + 875.81 = 3123.51 = R_k. Before:
//   f_ax from the plate's density 78500 (1182.84), R_ax = F_head = 4900:
//   R_k 3472.71.
//   Simplified: t_req = 4.6 · √(0.3 · 600 · 6^2.6 / (16.7663 · 6)) = 63.20,
//   η = 55 / 63.20 = 0.87029, R = 1.4 · 0.87029 · 1382.06 = 1683.92; EC +
//   875.81 = 2559.72. DIN: F_ax = 60·10⁻⁶ · 350² · 6 · 50 = 2205 <
//   F_head = 100·10⁻⁶ · 350² · 400 = 4900: R_ax = 2205, share 551.25, R_k =
//   2235.17 (before: the dowel's embedding 0.082 · 0.94 · 350 and √2, the
//   plate's density).
//
// Staple d 2, back 12, l = 50, resin-coated, C24 14 + 60, EC exact: per
//   leg M_y = 150 · 2³ = 1200, f_h = 0.082 · 350 · 2^−0.3 = 23.3116, t2' =
//   p = 36: a) 23.3116 · 14 · 2 = 652.73, b) 1678.44, c) 560.74, d) 1.05 ·
//   652.73 / 3 · (√(4 + 12 · 1200 / (23.3116 · 2 · 14²)) − 1) = 311.00, e)
//   621.95, f) 1.15 · √(2 · 1200 · 23.3116 · 2) = 384.68: d) governs, F =
//   2 · 311.00 = 622.00. Withdrawal (resin, the annex): l = min(36, 20 d) =
//   36, F_ax = 2 · 40·10⁻⁶ · 350² · 2 · 36 = 705.6 > F_head = 2 · 8.575 ·
//   12 · 2 = 411.6: R_ax = 411.6; share min(0.15 · 622.00, 102.9) = 93.30;
//   R_k = 622.00 + 93.30 = 715.30.
//   DIN (side members at least 24 mm): C24 24 + 60, p = 26 ≥ 12 d; per leg
//   without 1.05 and 1.15: a) 1118.96 / 1.3, b) 1212.21 / 1.3, c) 483.46 /
//   1.3, d) 421.41 / 1.2, e) 448.97 / 1.2, f) √(2 · 1200 · 23.3116 · 2) =
//   334.51 / 1.1 = 304.10 the least, F = 2 · 334.51 = 669.02; withdrawal of
//   the resin-coated legs f_1 = 2.205: F_ax = 2 · 2.205 · 2 · 26 = 229.32
//   against the back f_2 · b_r · d = 7.35 · 12 · 2 = 176.4: R_ax = 176.4,
//   share min(0.5 · 669.02, 44.1) = 44.1, 22.05 per leg; (f + 22.05) / 1.1
//   = 324.14 governs: R_k = 2 · (334.51 + 22.05) = 713.12, γ 1.1.
// The same screw in single shear through a thin C24 member 1 of 10 mm, l =
//   70 (p = 60), d_k 12: R_ax = min(3503.22, 12.25 · 12² = 1764) = 1764; a)
//   16.7663 · 10 · 6 = 1005.98, b) 6035.86, c) 2057.49 + ΔF, d) 1026.24 +
//   ΔF, e) 2275.55 + ΔF, f) 1589.37 + ΔF: a) governs, an embedding mode
//   without rope effect: R_k = 1005.98, the share it holds 0 (before shown
//   min(1005.98, 1764 / 4) = 441).
//
// Dowel d 8, S235 (f_u 360), middle plate 8 mm: M_y = 0.3 · 360 · 8^2.6 =
//   24068.98, f_h = 0.082 · (1 − 0.08) · 350 = 26.404; exact EC h) 2.3 ·
//   √(24068.98 · 26.404 · 8) = 5186.05 (f) 12673.92, g) 5808.32); simplified
//   √2 · J = 4509.61 (t_req = 4.6 · √(24068.98 / (26.404 · 8)) = 49.10 ≤
//   60). A dowel has no withdrawal capacity.
//
// Bolt M12, S235, hole = d, washer 44, middle plate 10 mm, EC exact: the
//   washers bear on the C24 side members: A = π/4 · (44² − 13²) = 1387.80,
//   R_ax = 3 · 2.5 · 1387.80 = 10408.49 < F_t = 360 / 1.25 · π · 12² / 4 =
//   32572.0 (before the bearing under a steel plate of min(12 · 60, 4 · 12)
//   = 48: 12576.19). M_y = 0.3 · 360 · 12^2.6 = 69070.88, f_h = 0.082 ·
//   0.88 · 350 = 25.256: f) 25.256 · 60 · 12 = 18184.32, g) 9111.70, h)
//   10523.21; F = 9111.70, share min(0.25 · 9111.70, 10408.49 / 4) =
//   2277.93: R_k = 9111.70 + 2277.93 = 11389.63.
//   DIN: the washer 44 has A = 1550 (DIN 1052 Tab. 19), R_ax = 1550 · 2.5 =
//   3875; f) 18184.32 / 1.3, g) 9111.70 / 1.2 = 7593.1, h) √2 J = 9150.62 /
//   1.1 = 8318.7: F = 9111.70, share min(0.25 · 9111.70, 3875 / 4) =
//   968.75; (g + 968.75) / 1.2 = 8400.38 < (h + 968.75) / 1.1 = 9199.4:
//   R_k = 10080.45, γ 1.2.
// Screw in the middle plate, DIN exact: f) 5532.87 / 1.3, g) 2532.21 / 1.2,
//   h) √2 J = 1954.53 / 1.1 the least without share; share min(1954.53,
//   2205 / 4) = 551.25: (h + 551.25) / 1.1 = 2277.98 < (g + 551.25) / 1.2 =
//   2569.55: R_k = 2505.78.
// Dowel, DIN exact: f) 12673.92 / 1.3, g) 5808.32 / 1.2, h) √2 J = 4509.61
//   / 1.1 the least: R_k = 4509.61. Plates 8 mm outside (l 76), EC: j) 0.5
//   · 26.404 · 60 · 8 = 6336.96, k) 1.15 √2 J = 5186.05 = R_k.
// Nail, plates 16 mm outside, DIN: j) 2272.19 / 1.3, k) √2 J = 1415.81 /
//   1.1: R_k = 1415.81.
//
// SPAX countersunk fully threaded screw d 8 (d1 5, head 15, no washer), l
//   = 200 with the effective thread l_g = 200 − 18 = 182 (the thread begins
//   18 mm under the head), C24 60 + C24 80 + C24 60, double shear: p = 200
//   − 60 − 80 = 60 in the far member; along the screw member 1 holds 60 −
//   18 = 42 of thread, the middle member 80, the far member 60 (42 + 80 +
//   60 = 182). f_ax = 12.0 (d ≤ 8), ρ_k 350: (ρ_k / 350)^0.8 = 1, α = 90°.
//   f_h = 0.082 · 350 · 8^−0.3 = 15.3799 in both members.
//   EC: point side F_ax = 12.0 · 8 · min(182, 60) = 5760 (< the tensile
//   capacity 17000); head side F_head = 1.3 · (27 − 15) · 15² = 3510 (60 /
//   15 ≥ 3), thread in member 1 F_ax,1 = 12.0 · 8 · 42 = 4032; H = 4032:
//   R_ax = 4032. Before, member 1 was given all thread outside the far
//   member, 182 − 60 = 122 (the middle member's 80 with it): F_ax,1 =
//   11712, R_ax = 5760. M_y = 90 · 8^2.6 = 20057.48, β = 1: g) 15.3799 · 60
//   · 8 = 7382.38, h) 0.5 · 15.3799 · 80 · 8 = 4921.58, j) 1.05 · 7382.38 /
//   3 · (√(4 + 12 · 20057.48 / (15.3799 · 8 · 60²)) − 1) = 2923.66 + ΔF, k)
//   1.15 · √(2 · 20057.48 · 15.3799 · 8) = 2554.90 + ΔF; share min(2554.90,
//   4032 / 4) = 1008: R_k = 3562.90 (before 2554.90 + 1440 = 3994.90).
//   DIN: F_ax = 12.0 · 8 · 60 = 5760, head side the thread over t1, min(60,
//   182) = 60: 5760 (F_head = 10 · 15² = 2250): R_ax = 5760. M_y = 20000
//   (the approval's table): g) 7382.38 / 1.3, h) 4921.58 / 1.3 = 3785.8, j)
//   2783.54 / 1.2, k) √(2 · 20000 · 15.3799 · 8) = 2218.46 / 1.1 the least
//   without share; share min(2218.46, 5760 / 4) = 1440: (k + 1440) / 1.1 =
//   3325.88 < (j + 1440) / 1.2 = 3519.62: R_k = 3658.46, γ 1.1.
// The same screw, l = 128 with l_g = 128 − 15 = 113, through C24 60 + a
//   steel plate 8 in the middle (thick: t = d) + C24 60: p = 60, member 1
//   holds 60 − 15 = 45 of thread (the plate 8, the far member 60: 45 + 8 +
//   60 = 113). EC: F_ax = 5760, F_ax,1 = 12.0 · 8 · 45 = 4320 > F_head 3510:
//   R_ax = 4320 (before 113 − 60 = 53: F_ax,1 = 5088, R_ax = 5088). f)
//   7382.38, g) 7382.38 · (√(2 + 4 · 20057.48 / (15.3799 · 8 · 60²)) − 1) =
//   3520.39 + ΔF, h) 2.3 · √(20057.48 · 15.3799 · 8) = 3613.17 + ΔF; share
//   min(3520.39, 4320 / 4) = 1080: R_k = 4600.39 (before 1272: 4792.39).
//   DIN: R_ax = 5760 (thread over t1 = 60); f) 7382.38 / 1.3, g) with M_y
//   20000 3519.10 / 1.2, h) √2 · √(2 · 20000 · 15.3799 · 8) = 3137.38 / 1.1
//   the least without share; share min(3137.38, 1440) = 1440: (g + 1440) /
//   1.2 = 4132.58 < (h + 1440) / 1.1 = 4161.26: R_k = 4959.10, γ 1.2.
TEST_F(PathsTest, EveryPathByHand) {
  const Pfad faelle[] = {
      {"Nagel Mitte exakt EC", true, VMT_Nagel, 1, kMitte, 5.0, 4.0, 120.0, 10.0, 539.0, 134.75, 1762.94, 1.3},
      {"Nagel Mitte exakt DIN", false, VMT_Nagel, 1, kMitte, 5.0, 4.0, 120.0, 10.0, 485.1, 0.0, 1415.81, 1.1},
      {"Nagel Mitte vereinfacht EC", true, VMT_Nagel, 0, kMitte, 5.0, 4.0, 120.0, 8.0, 539.0, 134.75, 1536.33, 1.1},
      {"Nagel Mitte vereinfacht DIN", false, VMT_Nagel, 0, kMitte, 5.0, 4.0, 120.0, 8.0, 470.4, 0.0, 1401.58, 1.1},
      {"Nagel Mitte vereinfacht vorgebohrt EC", true, VMT_Nagel, 0, kMitte, 5.0, 4.0, 120.0, 8.0, 0.0, 0.0, 1690.69, 1.1, true},
      {"Nagel Holz 2-schnittig exakt EC", true, VMT_Nagel, 1, kHolz2, 0.0, 4.0, 150.0, 10.0, 490.0, 122.5, 1273.80, 1.3},
      {"Nagel Holz 2-schnittig exakt DIN", false, VMT_Nagel, 1, kHolz2, 0.0, 4.0, 150.0, 10.0, 441.0, 0.0, 1001.13, 1.1},
      {"Nagel Holz 2-schnittig vereinfacht EC", true, VMT_Nagel, 0, kHolz2, 0.0, 4.0, 150.0, 10.0, 490.0, 122.5, 1123.63, 1.1},
      {"Nagel Holz 2-schnittig vereinfacht DIN", false, VMT_Nagel, 0, kHolz2, 0.0, 4.0, 150.0, 10.0, 441.0, 0.0, 1001.13, 1.1},
      {"Nagel C40 in der Mitte exakt EC", true, VMT_Nagel, 1, kC40Mitte, 0.0, 4.0, 160.0, 10.0, 588.0, 147.0, 1298.30, 1.3},
      {"Nagel Bleche außen exakt EC", true, VMT_Nagel, 1, kAussen, 16.0, 4.0, 92.0, 10.0, 0.0, 0.0, 1628.19, 1.3},
      {"Nagel Bleche außen vereinfacht EC", true, VMT_Nagel, 0, kAussen, 16.0, 4.0, 92.0, 10.0, 0.0, 0.0, 1401.58, 1.1},
      {"Nagel Blech 1 exakt EC", true, VMT_Nagel, 1, kBlech1, 16.0, 4.0, 76.0, 10.0, 588.0, 147.0, 1775.19, 1.3},
      {"Nagel Blech 1 mittel exakt EC", true, VMT_Nagel, 1, kBlech1_34, 3.0, 4.0, 37.0, 10.0, 41.65, 5.21, 1186.33, 1.3},
      {"Nagel Blech 2 exakt EC", true, VMT_Nagel, 1, kBlech2, 16.0, 4.0, 76.0, 10.0, 0.0, 0.0, 1628.19, 1.3},
      {"Nagel Holz 1-schnittig exakt EC", true, VMT_Nagel, 1, kHolz1, 0.0, 4.0, 100.0, 10.0, 588.0, 147.0, 1298.30, 1.3},
      {"Schraube Mitte exakt EC", true, 4, 1, kMitte, 5.0, 6.0, 120.0, 20.0, 3503.22, 875.81, 3123.51, 1.3},
      {"Schraube Mitte vereinfacht EC", true, 4, 0, kMitte, 5.0, 6.0, 120.0, 20.0, 3503.22, 875.81, 2559.72, 1.1},
      {"Schraube Mitte vereinfacht DIN", false, 4, 0, kMitte, 5.0, 6.0, 120.0, 20.0, 2205.0, 551.25, 2235.17, 1.1},
      {"Schraube dünnes Holz 1 exakt EC", true, 4, 1, kDuenn, 10.0, 6.0, 70.0, 12.0, 1764.0, 0.0, 1005.98, 1.3},
      {"Klammer Holz 1-schnittig exakt EC", true, VMT_Klammer, 1, kDuenn, 14.0, 2.0, 50.0, 12.0, 411.6, 93.30, 715.30, 1.3},
      {"Klammer Holz 1-schnittig exakt DIN", false, VMT_Klammer, 1, kDuenn, 24.0, 2.0, 50.0, 12.0, 176.4, 44.1, 713.12, 1.1},
      {"Dübel Mitte exakt EC", true, VMT_Stabduebel, 1, kMitte, 8.0, 8.0, 128.0, 0.0, 0.0, 0.0, 5186.05, 1.3},
      {"Dübel Mitte vereinfacht EC", true, VMT_Stabduebel, 0, kMitte, 8.0, 8.0, 128.0, 0.0, 0.0, 0.0, 4509.61, 1.1},
      {"Bolzen Mitte exakt EC", true, VMT_Bolzen, 1, kMitte, 10.0, 12.0, 150.0, 0.0, 10408.49, 2277.93, 11389.63, 1.3},
      {"Schraube Mitte exakt DIN", false, 4, 1, kMitte, 5.0, 6.0, 120.0, 20.0, 2205.0, 551.25, 2505.78, 1.1},
      {"Dübel Mitte exakt DIN", false, VMT_Stabduebel, 1, kMitte, 8.0, 8.0, 128.0, 0.0, 0.0, 0.0, 4509.61, 1.1},
      {"Bolzen Mitte exakt DIN", false, VMT_Bolzen, 1, kMitte, 10.0, 12.0, 150.0, 0.0, 3875.0, 968.75, 10080.45, 1.2},
      {"Nagel Bleche außen exakt DIN", false, VMT_Nagel, 1, kAussen, 16.0, 4.0, 92.0, 10.0, 0.0, 0.0, 1415.81, 1.1},
      {"Dübel Bleche außen exakt EC", true, VMT_Stabduebel, 1, kAussen, 8.0, 8.0, 76.0, 0.0, 0.0, 0.0, 5186.05, 1.3},
      {"SPAX Vollgewinde Holz 2-schnittig exakt EC", true, VMT_SPAX_Senk_VG, 1, kHolz2_80, 0.0, 8.0, 200.0, 15.0, 4032.0, 1008.0, 3562.90, 1.3, false, 182.0},
      {"SPAX Vollgewinde Holz 2-schnittig exakt DIN", false, VMT_SPAX_Senk_VG, 1, kHolz2_80, 0.0, 8.0, 200.0, 15.0, 5760.0, 1440.0, 3658.46, 1.1, false, 182.0},
      {"SPAX Vollgewinde Mitte exakt EC", true, VMT_SPAX_Senk_VG, 1, kMitte, 8.0, 8.0, 128.0, 15.0, 4320.0, 1080.0, 4600.39, 1.3, false, 113.0},
      {"SPAX Vollgewinde Mitte exakt DIN", false, VMT_SPAX_Senk_VG, 1, kMitte, 8.0, 8.0, 128.0, 15.0, 5760.0, 1440.0, 4959.10, 1.2, false, 113.0},
  };
  for (const Pfad& f : faelle) {
    if (f.ec) EC();
    else DIN();
    VM_Verbindung vm = Verbindung(f);
    if (Is_Schraube(f.typ)) {
      vm.d1 = 4.0;
      vm.l_ef = 50.0;
    }
    if (Is_SPAX_Schraube(f.typ)) {
      vm.d1 = 5.0;
      vm.l_ef = f.l_g;
      vm.Fichte_Tanne_Kiefer = 1;
    }
    if (f.typ == VMT_Klammer) vm.Geharzt = 1;
    if (f.typ == VMT_Bolzen) {
      vm.Lochspiel = 1;
      vm.d_Scheibe = 44.0;
    }
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0) << f.name;
    EXPECT_NEAR(erg.Axial.Rax_k, f.Rax_k, 0.01) << f.name;
    EXPECT_NEAR(erg.Seilwirkung, f.dF, 0.01) << f.name;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
    // R_d = R_k · k_mod / γ: the exact method γ 1.3 in EC, in DIN the
    // governing mode's; the simplified method 1.1.
    EXPECT_NEAR(erg.Rd, f.R_k * 0.8 / f.gamma, 0.01) << f.name;
  }
}

// DIN 1052 12.8.1(9): a smooth nail needs 12 d = 48 in the member that
// holds its point to carry withdrawal. The nail 4 × 150 through C24 60 + 40
// in double shear penetrates 50 (EveryPathByHand: R_ax,k = 441): no note
// 154 "Einschlagtiefe ... mindestens 12d". Before, the withdrawal measured
// on the nail shortened for the symmetric model (p 40) left that note.
TEST_F(PathsTest, DoubleShearNailKeepsItsPenetrationForWithdrawal) {
  DIN();
  const Pfad f{"", false, VMT_Nagel, 1, kHolz2, 0.0, 4.0, 150.0, 10.0, 0.0, 0.0, 0.0, 1.1};
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, Verbindung(f), &erg), 0);
  EXPECT_NEAR(erg.Axial.Rax_k, 441.0, 0.01);
  EXPECT_NE(erg.Meldung, 154);
}

// The approval of SPAX screws asks for 1.2 d of timber in the members the
// screw holds in. A SPAX countersunk partly threaded screw d 8 (d1 5, head
// 15, thread 50, l 120) through C24 60 + a 5 mm steel plate in the middle +
// C24 60, EC with the German annex: its point holds in the far C24 member
// (p = 55 ≥ 1.2 · 8 = 9.6), not in the plate. Withdrawal: l_ef = min(50,
// 55) = 50, F_ax = f_ax · d · l_ef · (ρ_k / 350)^0.8 = 12.0 · 8 · 50 · 1 =
// 4800 (< the screw's tensile capacity 17000); head: f_head = 27 − 15 =
// 12.0, t1 / d_h = 60 / 15 ≥ 3: k = 1.3, F_head = 1.3 · 12.0 · 15² = 3510:
// R_ax,k = 3510. Before, the 5 mm plate was taken for the point-side member
// (t2 < 1.2 d, note 147): R_ax,k = 0 and no rope effect.
TEST_F(PathsTest, SpaxThroughMiddlePlateHoldsInTheFarMember) {
  EC();
  const Pfad f{"", true, VMT_SPAX_Senk_TG, 1, kMitte, 5.0, 8.0, 120.0, 15.0, 0.0, 0.0, 0.0, 1.3};
  VM_Verbindung vm = Verbindung(f);
  vm.d1 = 5.0;
  vm.l_ef = 50.0;
  vm.Fichte_Tanne_Kiefer = 1;
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0);
  EXPECT_NEAR(erg.Axial.Rax_k, 3510.0, 0.01);
  EXPECT_NE(erg.Meldung, 147);
}

// A user-defined SPAX screw d 8 (d1 5, countersunk head 15, no washer), l =
// 200, through C24 60 + C24 80 + C24 60 in double shear, EC with the
// German annex: p = 200 − 60 − 80 = 60 in the far member; along the screw
// member 1 is [0, 60], the middle member [60, 140], the far member [140,
// 200]. f_ax = 12.0, ρ_k 350, α = 90°: the point side F_ax = 12.0 · 8 · 60
// = 5760 (< 17000); the head F_head = 1.3 · (27 − 15) · 15² = 3510 (60 / 15
// ≥ 3).
// - One thread of 100 at the point: [100, 200], 60 of it in the far member,
//   40 in the middle member, none in member 1: l_ef,1 = 0, F_ax,1 = 0, H =
//   3510, R_ax = 3510. Before, the 40 beyond the far member were counted in
//   member 1: F_ax,1 = 12.0 · 8 · 40 = 3840, R_ax = 3840.
// - Two threads, 50 under the head and 70 at the point: [0, 50] in member 1,
//   [130, 200]: 60 in the far member, 10 in the middle member: l = 60,
//   l_ef,1 = 50, F_ax,1 = 12.0 · 8 · 50 = 4800, R_ax = min(5760, 4800) =
//   4800. Before, member 1 had 50 + 10 = 60: F_ax,1 = 5760, R_ax = 5760.
TEST_F(PathsTest, UserSpaxThreadPastTheMiddleMember) {
  EC();
  struct Fall {
    int gewindeart;
    double kopf, spitze;  // mm, thread under the head and at the point
    double l, l1, F_ax1, Rax_k;
  };
  const Fall faelle[] = {
      {0, 0.0, 100.0, 60.0, 0.0, 0.0, 3510.0},
      {1, 50.0, 70.0, 60.0, 50.0, 4800.0, 4800.0},
  };
  for (const Fall& f : faelle) {
    const Pfad p{"", true, VMT_SPAX_Benutzer, 1, kHolz2_80, 0.0, 8.0, 200.0, 15.0, 0.0, 0.0, 0.0, 1.3};
    VM_Verbindung vm = Verbindung(p);
    VM_Benutzerschraube& s = vm.SPAX_Benutzer;
    s.Kopfform = 2;  // "Senkkopf"
    s.Gewindeart = f.gewindeart;
    s.d = 8.0;
    s.dk = 15.0;
    s.d1 = 5.0;
    s.l = 200.0;
    s.l_Gewinde_Kopf = f.kopf;
    s.l_Gewinde_Spitze = f.spitze;
    s.Einschraubwinkel = 90.0;
    vm.Fichte_Tanne_Kiefer = 1;
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0) << f.gewindeart;
    EXPECT_NEAR(erg.Axial.l_ef_Spitze, f.l, 1e-9) << f.gewindeart;
    EXPECT_NEAR(erg.Axial.l_ef_Kopf, f.l1, 1e-9) << f.gewindeart;
    EXPECT_NEAR(erg.Axial.F_ax_Kopf, f.F_ax1, 0.01) << f.gewindeart;
    EXPECT_NEAR(erg.Axial.Rax_k, f.Rax_k, 0.01) << f.gewindeart;
  }
}

// Nails between glulam members of two grades take one embedding strength
// for both, that of the smaller density (as between solid timber members):
// GL32h (ρ_k 440) as member 1, GL24h (ρ_k 385) as member 2, nail d 4 (f_u
// 600), not predrilled, no rope effect. f_h = 0.082 · 385 · 4^−0.3 =
// 20.8284, M_y = 6616.50, β = 1, J = √(2 · 6616.50 · 20.8284 · 4) =
// 1050.00.
// Single shear GL32h 40 + GL24h 60, l = 100 (p = 60): EC a) 3332.55, b)
//   4998.82, c) 1784.10, d) 1.05 · 1270.52 = 1334.05, e) 1.05 · 1774.78 =
//   1863.52, f) 1.15 J = 1207.50 = R_k (γ 1.3); DIN a) to c) / 1.3 ≥ 1372.4,
//   d) 1270.52 / 1.2 = 1058.8, e) 1774.78 / 1.2, f) J / 1.1 = 954.5 the least:
//   R_k = 1050.00, γ 1.1.
// Double shear GL32h 60 + GL24h 40 + GL32h 60, l = 160 (p = 60): EC g)
//   4998.82, h) 0.5 · 20.8284 · 40 · 4 = 1666.27, j) 1863.52, k) 1.15 J =
//   1207.50 = R_k; DIN g) / 1.3, h) 1666.27 / 1.3 = 1281.7, j) 1774.78 /
//   1.2, k) J / 1.1 = 954.5 the least: R_k = 1050.00.
// Before, both members took member 1's density 440 (f_h 23.8039, J =
// 1122.49): EC 1290.87, DIN 1122.49, above what the GL24h member carries.
TEST_F(PathsTest, NailsBetweenGlulamGradesTakeTheSmallerDensity) {
  struct Fall {
    const char* name;
    bool ec;
    Glieder glieder;
    double l, R_k, gamma;
  };
  const Fall faelle[] = {
      {"1-schnittig EC", true, kHolz1, 100.0, 1207.50, 1.3},
      {"1-schnittig DIN", false, kHolz1, 100.0, 1050.00, 1.1},
      {"2-schnittig EC", true, kHolz2, 160.0, 1207.50, 1.3},
      {"2-schnittig DIN", false, kHolz2, 160.0, 1050.00, 1.1},
  };
  for (const Fall& f : faelle) {
    if (f.ec) EC();
    else DIN();
    const Pfad p{"", f.ec, VMT_Nagel, 1, f.glieder, 0.0, 4.0, f.l, 10.0, 0.0, 0.0, 0.0, f.gamma};
    VM_Verbindung vm = Verbindung(p);
    vm.Material1 = vm.Material2 = HMT_BSH_EC;
    vm.Guete1 = 6;  // GL32h
    vm.Guete2 = 2;  // GL24h
    vm.Seilwirkung = 0;
    VM_Ergebnis erg{};
    ASSERT_EQ(Calc_VM_Verbindung(regeln, vm, &erg), 0) << f.name;
    EXPECT_NEAR(erg.fh1k, 20.8284, 1e-4) << f.name;
    EXPECT_NEAR(erg.fh2k, 20.8284, 1e-4) << f.name;
    EXPECT_NEAR(erg.Rk, f.R_k, 0.01) << f.name;
    EXPECT_NEAR(erg.Rd, f.R_k * 0.8 / f.gamma, 0.01) << f.name;
  }
}

// The result keeps the densities of the members as numbered: the
// withdrawal of a nail through a middle plate takes the far timber
// member's density, the result's ρ_k of member 2 stays the plate's.
TEST_F(PathsTest, MiddlePlateKeepsItsDensityInTheResult) {
  EC();
  const Pfad f{"", true, VMT_Nagel, 1, kMitte, 5.0, 4.0, 120.0, 10.0, 0.0, 0.0, 0.0, 1.3};
  VM_Ergebnis erg{};
  ASSERT_EQ(Calc_VM_Verbindung(regeln, Verbindung(f), &erg), 0);
  EXPECT_NEAR(erg.rho_k1, 350.0, 1e-9);
  EXPECT_GT(erg.rho_k2, 1000.0);  // steel
}

}  // namespace
}  // namespace kuvo::timber::testing
