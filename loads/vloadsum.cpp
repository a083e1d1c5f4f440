// Vertical load sums (DIN 1055-100 / EN 1990 combinations of the vertical
// loads, with the leading variable action).
#include "loads/vloadsum.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"

#include "loads/actions.h"

namespace kuvo {

namespace {
// The vertical load sums of the last computation, characteristic and
// design: results the pages and the document read (process state).
struct VLoad_Summen {
  VLoad_Tabelle charakteristisch{};
  VLoad_Tabelle bemessung{};
};

// Process state: the sums of the one model, read until the next computation.
VLoad_Summen g_sum;

// Factor f of an action in row r (types 0, 1 and 2 only).
double Row_Factor(const Einwirkung& e, int r) {
  if (e.type == EWT_STAENDIG) return 1.0;
  switch (r) {
    case 0: return 0.0;
    case 1:
    case 2: return e.psi2;
    case 3: return e.psi0;
    case 4: return 1.0;
    default: return e.psiE;
  }
}

bool Counts(const Einwirkung& e) {
  if (e.type >= EWT_ZWANG) return false;
  if (e.type == EWT_VERAENDERLICH && (e.category == 13 || e.category == 14 || e.category == 15)) return false;
  return true;
}
}  // namespace

VLoad_Tabelle& VLoad_Sum_Char() { return g_sum.charakteristisch; }
VLoad_Tabelle& VLoad_Sum_Design() { return g_sum.bemessung; }

void Calc_Sum_of_VLoads(const Splitting_Kennwerte& kw) {
  for (int r = 0; r < 6; ++r) {
    auto& rc = g_sum.charakteristisch[static_cast<size_t>(r)];
    auto& rd = g_sum.bemessung[static_cast<size_t>(r)];
    rc = {};
    rd = {};
    Einwirkung* leading = nullptr;
    for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
      e->vload_sum = {};
      if (!Counts(*e)) continue;
      const double f = Row_Factor(*e, r);
      auto add = [&](const Lastfall& l) {
        const double V = l.resultants[2], Mx = l.resultants[3], My = l.resultants[4];
        e->vload_sum[0] += V;
        e->vload_sum[1] += My;
        e->vload_sum[2] += Mx;
        rc[0] += f * V;
        rc[1] += f * My;
        rc[2] += f * Mx;
        rd[0] += e->gamma_sup * f * V;
        rd[1] += e->gamma_sup * f * My;
        rd[2] += e->gamma_sup * f * Mx;
      };
      if (e->superposition == 0) {
        for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) add(*l);
      } else {
        const Lastfall* best = nullptr;
        for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
          if (l->resultants[2] > 0.0 && (best == nullptr || l->resultants[2] > best->resultants[2])) best = l;
        if (best != nullptr) add(*best);
      }
      if (e->type == EWT_VERAENDERLICH && e->vload_sum[0] > 0.0 &&
          (leading == nullptr || e->vload_sum[0] > leading->vload_sum[0]))
        leading = e;
    }
    if (leading != nullptr && (r == 2 || r == 3)) {
      const double g = r == 2 ? leading->psi1 - leading->psi2 : 1.0 - leading->psi0;
      for (int c = 0; c < 3; ++c) {
        rc[static_cast<size_t>(c)] += g * leading->vload_sum[static_cast<size_t>(c)];
        rd[static_cast<size_t>(c)] += leading->gamma_sup * g * leading->vload_sum[static_cast<size_t>(c)];
      }
    }
    for (auto* row : {&rc, &rd}) {
      auto& t = *row;
      if (t[0] != 0.0) {
        const double My = t[1], Mx = t[2];
        t[1] = kw.xS - My / t[0];
        t[2] = kw.yS + Mx / t[0];
      }
    }
  }
}

}  // namespace kuvo
