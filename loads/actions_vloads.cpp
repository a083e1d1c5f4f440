// Automatic vertical loads: dead weights of walls, columns and slabs for the
// load cases of permanent actions, a uniform area load on the slab for the
// others. Slab loads reach the walls through the ordinates of a slab load
// scheme and, in the share β, through the rigid-slab solution of the elastic
// splitting.
#include <cstdio>
#include <new>

#include "common/widgets/progress.h"
#include "loads/actions.h"
#include "loads/lastschema.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {

// The slab load schemes of this program: select, compute the influence
// ordinates without drawing, centroid and area of the loaded slab.
bool Scheme_Select_and_Ordinates(int index) {
  // A scheme number past the list (a project file from elsewhere, a scheme
  // deleted since) must not leave the scheme loaded before in force.
  if (index < 0 || index >= Lastschema_List().Anzahl) return false;
  Select_Lastschema(index);
  return Calc_Lasteinflussflaechen(0) == 1;
}
void Scheme_Area(double* x, double* y, double* area) {
  const Lastschema_Resultante r = Get_Lastschema_Resultant();
  *x = r.xs;
  *y = r.ys;
  *area = r.A;
}
std::string Scheme_Name(int index) {
  const char* name = Get_Lastschema_Name(index);
  return name != nullptr ? name : " ??? ";
}

VLoad_Hooks Make_Default_Hooks() {
  VLoad_Hooks h;
  h.select_scheme_and_ordinates = &Scheme_Select_and_Ordinates;
  h.scheme_area = &Scheme_Area;
  h.scheme_name = &Scheme_Name;
  return h;
}

// The computation's process state: the weights and the scheme access
// (defaults here, replaced at start-up) and the problems of the last
// computation of a load case (cleared when one starts).
struct VLoads_State {
  VLoad_Hooks hooks = Make_Default_Hooks();
  std::vector<std::string> problems;
};

// Process state: the hooks are set at start-up, the problems kept for the caller.
VLoads_State g_vl;

// Weight per metre of a wall (kN/m) by its material code.
double Wall_Weight(const Objekt& o, double height) {
  const int m = o.Eigenschaften.Material;
  if (m < 0 || m > 5 || g_vl.hooks.wall_weight[static_cast<std::size_t>(m)] == nullptr) return 0.0;
  return g_vl.hooks.wall_weight[static_cast<std::size_t>(m)](o, o.Laenge, height);
}

// Weight of a column (kN); a solid-timber column is a timber column.
double Column_Weight(const Objekt& o, double height) {
  int m = o.Eigenschaften.Material;
  if (m == 5) m = 0;
  if (m < 0 || m > 4 || g_vl.hooks.column_weight[static_cast<std::size_t>(m)] == nullptr) return 0.0;
  return g_vl.hooks.column_weight[static_cast<std::size_t>(m)](o, height);
}

void Problem(const std::string& text) {
  try {
    g_vl.problems.push_back(text);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

VLoad_Hooks& Get_VLoad_Hooks() { return g_vl.hooks; }
const std::vector<std::string>& Get_VLoad_Problems() { return g_vl.problems; }

std::unique_ptr<Lastfall_Automatik> New_Lastfall_Automatik() {
  return std::unique_ptr<Lastfall_Automatik>(new (std::nothrow) Lastfall_Automatik);
}

void Copy_Lastfall_Automatik(const Lastfall_Automatik& from, Lastfall_Automatik& to) { to = from; }

void Calc_Automatic_VLoads(Lastfall* l, const Splitting_Kennwerte& k) {
  if (l == nullptr || !l->automatik || l->einwirkung == nullptr) return;
  const Lastfall_Automatik& R = *l->automatik;
  const bool permanent = l->einwirkung->type == EWT_STAENDIG;
  double q_W = 0, q_C = 0, q_S = 0;  // kN/m, kN, kN/m²
  int scheme = 0;
  if (permanent) {
    if (R.aus_Waende != 0 && R.Waende_automatisch == 0)
      q_W = (R.Waende_Eigengewicht + R.Waende_zusaetzlich) * R.Waende_Multiplikator;
    if (R.aus_Stuetzen != 0 && R.Stuetzen_automatisch == 0)
      q_C = (R.Stuetzen_Eigengewicht + R.Stuetzen_zusaetzlich) * R.Stuetzen_Multiplikator;
    if (R.aus_Deckenplatten != 0) q_S = (R.Decke_Eigengewicht + R.Decke_zusaetzlich) * R.Decke_Multiplikator;
    scheme = R.Lastschema_G;
  } else {
    q_S = R.Lastordinate * R.Lastordinate_Multiplikator;
    scheme = R.Lastschema_Q;
  }

  // Ordinates of the slab load scheme and the loaded slab (1 kN/m²).
  std::array<double, 6> L{};
  // The scheme is made current even without a slab load: the slab tab then
  // shows the scheme the last automatic load case used.
  const VLoad_Hooks& hooks = g_vl.hooks;
  bool selected = hooks.select_scheme_and_ordinates != nullptr && hooks.select_scheme_and_ordinates(scheme);
  bool slab = q_S != 0.0;
  if (slab) {
    if (!selected || hooks.scheme_area == nullptr) {
      Problem("Lastfall " + std::to_string(l->number) + ": Lastschema " + std::to_string(scheme + 1) +
              " nicht verfügbar, Deckenlasten nicht angesetzt");
      slab = false;
    } else {
      double xc = 0, yc = 0, A = 0;
      hooks.scheme_area(&xc, &yc, &A);
      // Rigid-slab load vector of 1 kN/m² on that slab (Hx, Hy, Vz, Mx, My, Mz).
      L = {0.0, 0.0, A, A * (yc - k.yS), -A * (xc - k.xS), 0.0};
    }
  }
  const double qS = slab ? q_S : 0.0;
  const double beta = Basics().Platten_Steifigkeit[1] * 0.01;  // share "zur Aufnahme der Vertikallasten"
  const double h = Basics().Hoehe_Wand;

  for (Lastfall_Wandlast& w : l->wandlasten) {
    if (w.objekt == nullptr) continue;
    const Objekt& o = *w.objekt;
    const std::array<double, 3> r = slab ? Calc_Einheitslast_Anteil(o, L) : std::array<double, 3>{};
    double q = 0;
    if (o.Eigenschaften.Stuetze == 1) {
      q = q_C;
      if (permanent && R.aus_Stuetzen != 0 && R.Stuetzen_automatisch != 0)
        q = (Column_Weight(o, h) + R.Stuetzen_zusaetzlich) * R.Stuetzen_Multiplikator;
    } else {
      q = q_W;
      if (permanent && R.aus_Waende != 0 && R.Waende_automatisch != 0)
        q = (Wall_Weight(o, h) + R.Waende_zusaetzlich) * R.Waende_Multiplikator;
    }
    w.qa = (1.0 - beta) * qS * o.qa + q + beta * qS * r[1];
    w.qe = (1.0 - beta) * qS * o.qe + q + beta * qS * r[2];
    w.H = 0.0;
  }
}

void Refresh_Automatic_VLoads(int progress, const Splitting_Kennwerte& k) {
  g_vl.problems.clear();
  int n = 0;
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr && e->generated == 0; e = e->next)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
      if (l->automatic != 0 && l->automatik) ++n;
  const double step = n > 0 ? 0.35 / n : 0.0;
  int i = 0;
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr && e->generated == 0; e = e->next)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      if (l->automatic == 0 || !l->automatik) continue;
      Calc_Automatic_VLoads(l, k);
      ++i;
      if (progress >= 0) Set_Progress_Window(progress, 0.2 + i * step);
    }
  // Slab loads that could not be applied are told, not only collected.
  if (!g_vl.problems.empty()) Show_User_Message("Automatische Vertikallasten", g_vl.problems);
}

}  // namespace kuvo
