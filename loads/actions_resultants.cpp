// Resultants of the load cases and the deformations of the rigid slab with
// the displacements of the four corners of the building rectangle.
#include <cmath>

#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo {

namespace {
constexpr double kGrad = 0.0174532919;  // π/180 as the splitting uses it
}  // namespace

std::array<double, 3> Calc_Einheitslast_Anteil(const Objekt& o, const std::array<double, 6>& L) {
  std::array<double, 3> r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j) r[i] += o.Einheitskraefte[i][j] * L[j];
  return r;
}

std::array<double, 6> Calc_Lastfall_Resultants(const Lastfall& l, const Splitting_Kennwerte& k) {
  double Hx = 0, Hy = 0, V = 0, Mx = 0, My = 0, Mz = 0;
  for (const Lastfall_Wandlast& w : l.wandlasten) {
    const Objekt* o = w.objekt;
    if (o == nullptr) continue;
    if (o->Eigenschaften.Stuetze == 1) {
      // Pendulum column: its vertical force qa at the column's position.
      V += w.qa;
      Mx += w.qa * (o->ya - k.yS);
      My -= w.qa * (o->xa - k.xS);
      continue;
    }
    const double c = std::cos(o->Winkel * kGrad);
    const double s = std::sin(o->Winkel * kGrad);
    const double xm = (o->xa + o->xe) * 0.5;
    const double ym = (o->ya + o->ye) * 0.5;
    const double L = o->Laenge;
    const double Vw = (w.qa + w.qe) * 0.5 * L;           // kN
    const double t = (w.qe - w.qa) * L * L * (1.0 / 12.0);  // kNm, trapezoid about the mid point
    Hx += c * w.H;
    Hy += s * w.H;
    V += Vw;
    Mx += Vw * (ym - k.yS) + s * t;
    My -= Vw * (xm - k.xS) + c * t;
    Mz += s * w.H * (xm - k.xM) - c * w.H * (ym - k.yM);
  }
  return {Hx, Hy, V, Mx, My, Mz};
}

void Calc_Resultants_and_Deformations(const Basics_Daten& b, const Splitting_Kennwerte& k) {
  const double corner_x[4] = {-b.ox, b.Lx - b.ox, -b.ox, b.Lx - b.ox};
  const double corner_y[4] = {-b.oy, -b.oy, b.Ly - b.oy, b.Ly - b.oy};
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      if (!l->has_wandlasten) continue;
      l->resultants = Calc_Lastfall_Resultants(*l, k);
      for (int i = 0; i < 6; ++i) {
        double u = 0;
        for (int j = 0; j < 6; ++j) u += k.F[i][j] * l->resultants[j];
        l->deformations[i] = u;
      }
      const auto& u = l->deformations;
      for (int c = 0; c < 4; ++c) {
        const double xk = corner_x[c], yk = corner_y[c];
        l->corner_deformations[c][0] = u[0] - (yk - k.yM) * u[5];
        l->corner_deformations[c][1] = u[1] + (xk - k.xM) * u[5];
        l->corner_deformations[c][2] = u[2] + (yk - k.yS) * u[3] - (xk - k.xS) * u[4];
      }
    }
  }
}

}  // namespace kuvo
