// Water-tightness check: compression-zone depth of a cracked rectangle on
// the section engine, an optional uncracked test with the flexural tensile
// strength, and the raising of the reinforcement until the zone is deep
// enough.
#include "concrete/checks/dicht.h"

#include <algorithm>
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/gzt.h"
#include "concrete/checks/schub.h"

namespace kuvo {

namespace {

// Solves a reinforced rectangle for its edge strains under N and M, turns them into a
// compression-zone depth and, where asked, enlarges the steel and solves again. Dichtigkeit does
// this in the local function ablauf, which leaves its findings in the record; afterwards the
// section is freed and the depth judged in one place. As_bottom carries both the area and the
// verdict, so an input area can come back as a negative code and has to be set again before the
// next run.
constexpr double kEps = kGzt_Eps;
constexpr double kSchritt = 0.1;  // cm²
constexpr int kStahl_GFK = 5;

// Flexural tensile strength of the uncracked test: fct·(1 + 0.13·√(1/h)),
// h the thickness in m (size effect of the flexural strength).
double Calc_fct_fl(double fct, double h_m) { return fct * (1.0 + 0.13 * std::sqrt(1.0 / h_m)); }

}  // namespace

void Init0_Dicht15_Struct(Dicht15* r) { *r = Dicht15{}; }

Qm* Create_Qm_Dicht(Dicht15* r) {
  return Create_Qm_Gzt(0, r->h, r->b, 0.0, 0.0, 0.0, 0.0, r->d_top, r->d_bottom, r->material);
}

// Strains are positive in tension and linear over the depth, so the zero point follows from
// similar triangles: et = -0.001, eb = 0.003 and 200 mm give 0.001 / 0.004 · 200 = 50 mm. An
// unstrained section counts as fully compressed.
double Calc_Dicht_Druckzone(double et, double eb, double h_mm) {
  if (std::fabs(et) <= kEps && std::fabs(eb) <= kEps) return h_mm;
  if (et > kEps && eb > kEps) return 0.0;
  if (et < kEps && eb < kEps) return h_mm;
  if (et <= eb) return et / (et - eb) * h_mm;
  return eb / (eb - et) * h_mm;
}

// The lower bound keeps the raising moving when x is just short: 45 of 50 mm gives 1.054 and so
// 1.1, 30 of 50 mm gives 1.29. x must be above 0; Dichtigkeit returns before this call when it is
// below 0.001 mm.
double Calc_Dicht_Faktor(double xreq, double x) { return std::max(1.1, std::sqrt(xreq / x)); }

int Dichtigkeit(int /*code_switch*/, Dicht15* r) {
  r->utilisation = 2.0;
  r->x = r->x_first = 0.0;
  r->eps_bottom = r->eps_top = 0.0;
  const double h_mm = 10.0 * r->h;
  double xreq = r->x_required;
  bool fehler = false;
  Qm* q = nullptr;

  // Each return in here leads to the common end below. xreq is captured by reference, so the cap
  // put on it here also holds in the final comparison.
  auto ablauf = [&]() {
    if (xreq < 0.001) return;
    const StahlBeton_Struct* m = r->material;
    if (m == nullptr || m->Stahl == nullptr || m->Beton == nullptr || m->Stahl[0].Guete == kStahl_GFK ||
        (m->Anzahl_Stahl > 1 && m->Stahl[1].Guete == kStahl_GFK)) {
      fehler = true;
      return;
    }
    q = Create_Qm_Dicht(r);
    if (q == nullptr) {
      fehler = true;
      return;
    }
    const bool zwang = std::fabs(q->Beton.eps0) > kEps;
    if (!zwang && std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001) {
      // The negative depth marks "no load" and passes the final test whatever depth is required.
      r->x = -1.0;
      return;
    }
    // No zone can be deeper than the section: 250 mm asked of a 200 mm wall becomes 200, which
    // full compression still meets.
    if (xreq > h_mm - 0.001) xreq = h_mm;
    double A = 0, I = 0, zs = 0, Iz = 0, Iyz = 0;
    Calc_Bruttowerte_Standard(0, r->h, r->b, 0, 0, 0, 0, &A, &I, &zs, &Iz, &Iyz);
    q->zBezug = zs * 0.01;
    // Points of the two layers and their areas.
    const double punkt_z[2] = {q->zAsUnten, q->zAsOben};
    double punkt_As[2] = {0.0, 0.0};

    // Uncracked test with the flexural tensile strength.
    if (r->variant == 1 && r->limit_kind == 1 && r->uncracked_check && !zwang) {
      const double fct = 0.7 * m->Beton[0].fctm * 1000.0;  // kN/m²
      const double fctfl = Calc_fct_fl(fct, r->h * 0.01);
      double u = 0.0;
      if (fct > 0.001 && fctfl > 0.001) {
        const double k = r->strength_factor;
        const double A_m2 = A * 1e-4, I_m4 = I * 1e-8, zs_m = zs * 0.01;
        // Axial stress is measured against fct, edge bending stress against the higher fctfl;
        // compression (negative N) lowers the sum. With fctm = 2.9 and h = 25 cm, fct is 2030 and
        // fctfl 2030 · 1.26 = 2558 kN/m².
        u = (r->N / A_m2) * k / fct + (std::fabs(r->M) * zs_m / I_m4) * k / fctfl;
      }
      if (u > 0.999 && u < 1.001) u = 1.0;
      r->utilisation = u;
      if (u <= 1.0) {
        r->x = r->x_first = h_mm;
        return;
      }
    }

    // Cracked analysis.
    for (int pass = 0;; ++pass) {
      if (pass >= kGzt_Durchgaenge) {
        r->As_bottom = -2.0;
        return;
      }
      r->eps_bottom = r->eps_top = 0.0;
      if (r->As_bottom + r->As_top >= A) {
        r->As_bottom = -2.0;
        return;
      }
      // With an initial strain (zwang) no starting steel is set here; it is added after the solve,
      // and only if an edge shows tension.
      if (r->As_bottom + r->As_top < 0.001 && !zwang)
        Set_Gzt_Startbewehrung(false, r->N, r->M, A, I, zs, r->h, kSchritt, &r->As_bottom, &r->As_top);
      punkt_As[0] = r->As_bottom * 1e-4;
      punkt_As[1] = r->As_top * 1e-4;
      double et = 0.0, eb = 0.0;
      const int st = Calc_Qm_Dehnungszustand(q, punkt_As, punkt_z, 2, r->N, r->M, 0, &et, &eb);
      if (st > 0) {
        if (r->design_mode == 0) {
          fehler = true;
          return;
        }
        if (et > kEps || eb > kEps) {
          Add_Gzt_Schritt(false, et > kEps, eb > kEps, kSchritt, &r->As_bottom, &r->As_top);
        } else if (zwang && et == 0.0 && eb == 0.0) {
          Add_Gzt_Schritt(false, true, true, kSchritt, &r->As_bottom, &r->As_top);
        } else {
          fehler = true;
          return;
        }
        continue;
      }
      if (r->As_bottom + r->As_top < 0.001 && zwang && (et > kEps || eb > kEps)) {
        Add_Gzt_Schritt(false, et > kEps, eb > kEps, kSchritt, &r->As_bottom, &r->As_top);
        continue;
      }
      // Nearly equal strains are made equal so that the depth becomes 0 or h_mm and not the
      // quotient of two tiny numbers.
      if (std::fabs(et - eb) < 2.0 * kEps) et = eb = 0.5 * (et + eb);
      const double x = Calc_Dicht_Druckzone(et, eb, h_mm);
      r->x = x;
      if (std::fabs(et) < kEps) et = 0.0;
      if (std::fabs(eb) < kEps) eb = 0.0;
      r->eps_top = 1000.0 * et;
      r->eps_bottom = 1000.0 * eb;
      if (pass == 0) r->x_first = x;
      // Without a zone the growth factor would divide by nearly 0, and a full zone cannot grow, so
      // both end the raising.
      if (r->variant == 0 || x < 0.001 || x > h_mm - 0.001) return;
      if (r->variant != 1) continue;
      if (r->design_mode == 0 || x >= xreq) return;
      const double f = Calc_Dicht_Faktor(xreq, x);
      // A layer without steel would stay at 0 when multiplied, so it starts with one step of 0.1
      // cm².
      auto heben = [&](double& As) { As = As < 0.001 ? kSchritt : As * f; };
      if (r->symmetric) {
        heben(r->As_bottom);
        heben(r->As_top);
        r->As_bottom = r->As_top = std::max(r->As_bottom, r->As_top);
      } else {
        constexpr double e = 1.4210854715202004e-14;
        if (std::fabs(et - eb) < 2.0 * e) {
          heben(r->As_bottom);
          heben(r->As_top);
        } else {
          // Compression at the top edge raises the bottom layer and the reverse, so the steel
          // grows opposite the compressed edge.
          if (et < e) heben(r->As_bottom);
          if (eb < e) heben(r->As_top);
        }
      }
      if (r->design_mode == 2) return;
    }
  };
  ablauf();

  if (q != nullptr) Mem_Free(KUVO_HERE, q);
  if (fehler) {
    r->x = 0.0;
    r->As_bottom = -1.0;
  } else {
    const bool passt = r->x < -0.1 || (r->skip_zero_zone && r->x < 0.001) || r->x >= xreq;
    if (!passt) r->As_bottom = -1.0;
  }
  return r->As_bottom < -0.1 ? 1 : 0;
}

}  // namespace kuvo
