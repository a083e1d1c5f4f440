// Elastic splitting: stage 1 (rigid slab in closed form) and stage 2 (the
// coupled 6 × 6 slab system).
#include "distribution/splitting.h"

#include <cmath>
#include <cstdio>

#include "common/field_range.h"
#include "distribution/splitopts.h"
#include "loads/actions.h"
#include "model/project.h"
#include "walltypes/requests.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

// Result of the last splitting, read until the next: the plan and the
// reason (German) why it failed, empty when it did not.
struct Splitting_State {
  Splitting_Plan plan;
  std::string detail;
};
// Process state: the splitting of the one model, read until the next.
Splitting_State g_split;

bool Is_Column(const Objekt& o) { return o.Eigenschaften.Stuetze != 0; }
bool Is_Bracing_Wall(const Objekt& o) { return !Is_Column(o) && o.Eigenschaften.Aussteifend == 1; }
bool Positive(double v) { return v > 0.0 && std::isfinite(v); }

// The smallest wall height the splitting takes, m (the building data's
// millimetre).
constexpr double kKleinste_Wandhoehe = 0.001;
// How far a wall's length may lie from the distance of its end points, m:
// the project file holds both to the micrometre, each rounded on its own.
constexpr double kLaengen_Toleranz = 1.0e-4;

// Common geometric terms of an element (walls: direction cosines and
// midpoint; columns: their point, cx = cy = 0).
struct Geometrie {
  double cx = 0, cy = 0;  // direction cosines
  double xm = 0, ym = 0;  // midpoint, m
  double L = 0;           // m
};
Geometrie Get_Geometrie(const Objekt& o) {
  Geometrie g;
  if (Is_Column(o)) {
    g.xm = o.xa;
    g.ym = o.ya;
    return g;
  }
  g.L = o.Laenge;
  g.cx = (o.xe - o.xa) / g.L;
  g.cy = (o.ye - o.ya) / g.L;
  g.xm = (o.xa + o.xe) * 0.5;
  g.ym = (o.ya + o.ye) * 0.5;
  return g;
}

// Lever arm of a wall's axis about M.
double Hebelarm(const Objekt& o, const Geometrie& g, double xM, double yM) {
  return (o.xa - xM) * g.cy - (o.ya - yM) * g.cx;
}

double Wandhoehe() { return Basics().Hoehe_Wand; }

bool Percent_Valid(double p) { return std::isfinite(p) && p >= 0.0 && p <= 100.0; }

}  // namespace

Splitting_Plan& Get_Splitting_Plan() { return g_split.plan; }
const std::string& Get_Splitting_Detail() { return g_split.detail; }

namespace {

// Sums of the stiffness requests (step 3): horizontal stiffnesses of the
// bracing walls projected on x and y, axial stiffnesses and their moments.
struct Steifigkeit_Summen {
  double Sxx = 0, Sxy = 0, Syy = 0;   // kN/m
  double SEA = 0, SEAx = 0, SEAy = 0;  // kN, kNm
};

// The wall height and the slab shares must be usable before any stiffness
// is formed: h ≤ 0 makes every stiffness and the vertical springs
// meaningless, a share outside 0 … 100 % turns the blend into an
// extrapolation. Answers 0 or 3 (with the reason in g_split.detail).
int Check_Splitting_Input(double h) {
  if (!Positive(h)) {
    g_split.detail = "Die Höhe der Wandscheiben muss größer als 0 sein.";
    return 3;
  }
  // The building data hold their heights to the millimetre: a wall height
  // below it (1e-300 m from a file) gives compliances of nothing and no
  // stable slab; it is named, not left to the equilibrium's stop.
  if (h < kKleinste_Wandhoehe) {
    g_split.detail = "Die Höhe der Wandscheiben h = " + Range_Number_Text(h) + " m ist kleiner als 1 mm.";
    return 3;
  }
  const auto& ps = Basics().Platten_Steifigkeit;
  if (!Percent_Valid(ps[PS_BIEGUNG]) || !Percent_Valid(ps[PS_WOELBKRAFT])) {
    g_split.detail = "Die Anteile der Plattensteifigkeit und der Wölbkräfte müssen zwischen 0 und 100 % liegen.";
    return 3;
  }
  return 0;
}

// The reason why an element's stiffness values cannot be used, with the
// element named: the module's own reason (the field and the rule), else the
// first value of the answer that is missing ("Federsteifigkeit C = 0"), so
// that a stop never names the element alone.
std::string Steifigkeit_Grund(const Objekt& o, bool answered, const Steifigkeit_Werte& w) {
  const std::string element = std::string(Is_Column(o) ? "Stütze " : "Wandscheibe ") + std::to_string(o.Nummer);
  if (!answered)
    return element + " (" + Walltype_Module_Name(o.Eigenschaften.Material, o.Eigenschaften.Stuetze) +
           "): dieser Werkstoff ist in dieser Programmversion nicht berechenbar.";
  std::string grund = w.Grund;
  if (grund.empty())
    grund = Is_Column(o) ? Erster_Widerstand_Grund({{"E-Modul E", w.E}, {"Querschnittsfläche A", w.A}})
                         : Erster_Widerstand_Grund({{"Federsteifigkeit C", w.C},
                                                    {"E-Modul E", w.E},
                                                    {"Querschnittsfläche A", w.A},
                                                    {"Trägheitsmoment I", w.I}});
  return element + ": Steifigkeitskennwerte nicht ermittelbar (" + grund + ").";
}

// Steps 2 and 3: asks every element's module for its stiffness values
// (stored in Objekt::Steifigkeit), sums them and finds the plan's extent from
// the first object's start point. Every element is asked; the last finding
// (2: a wall of length 0, 3: unusable stiffness values) is answered, with
// its reason in g_split.detail.
int Request_Stiffnesses(Objekt_Liste& list, double h, Splitting_Plan& plan, Steifigkeit_Summen& s) {
  const Steifigkeit_Schalter schalter = Get_ElasticSplit_Schalter();
  plan.x_min = plan.x_max = list.Kopf->xa;
  plan.y_min = plan.y_max = list.Kopf->ya;
  int pending = 0;
  std::string pending_detail;
  for (Objekt* o = list.Kopf; o != nullptr; o = o->next) {
    if (!Is_Column(*o) && !(o->Laenge > 0.0)) {
      pending = 2;
      pending_detail = "Wandscheibe " + std::to_string(o->Nummer) + " hat die Länge 0.";
      continue;
    }
    // The length and the end points are kept together by every editor; a
    // file that holds them apart (a length of 4.5 m between two equal
    // points) would give the wall a direction of nothing, and its loads
    // would be spread over a length it does not have.
    if (!Is_Column(*o)) {
      const double d = std::hypot(o->xe - o->xa, o->ye - o->ya);
      if (!(std::fabs(d - o->Laenge) <= kLaengen_Toleranz)) {
        pending = 2;
        const auto m = [](double v) { return Range_Number_Text(v); };
        pending_detail = "Wandscheibe " + std::to_string(o->Nummer) + ": die Länge L = " + m(o->Laenge) +
                         " m passt nicht zu ihren Endpunkten (" + m(o->xa) + ", " + m(o->ya) + ") – (" + m(o->xe) +
                         ", " + m(o->ye) + "), Abstand " + m(d) + " m.";
        continue;
      }
    }
    o->Steifigkeit = {};
    Steifigkeit_Werte w;
    const bool answered = Request_Steifigkeit(*o, o->Laenge, h, schalter, w);
    o->Steifigkeit[ST_C] = w.C;
    o->Steifigkeit[ST_E] = w.E;
    o->Steifigkeit[ST_I] = w.I;
    o->Steifigkeit[ST_A] = w.A;
    const bool ok = Is_Column(*o) ? (Positive(w.E) && Positive(w.A))
                                  : (Positive(w.C) && Positive(w.E) && Positive(w.I) && Positive(w.A));
    if (!answered || !ok) {
      pending = 3;
      pending_detail = Steifigkeit_Grund(*o, answered, w);
      continue;
    }
    const Geometrie g = Get_Geometrie(*o);
    if (Is_Bracing_Wall(*o)) {
      s.Sxx += w.C * g.cx * g.cx;
      s.Sxy += w.C * g.cx * g.cy;
      s.Syy += w.C * g.cy * g.cy;
    }
    const double EA = w.E * w.A;
    s.SEA += EA;
    s.SEAx += EA * g.xm;
    s.SEAy += EA * g.ym;
    for (const auto& [x, y] : {std::pair{o->xa, o->ya}, std::pair{o->xe, o->ye}}) {
      plan.x_min = std::min(plan.x_min, x);
      plan.x_max = std::max(plan.x_max, x);
      plan.y_min = std::min(plan.y_min, y);
      plan.y_max = std::max(plan.y_max, y);
    }
  }
  if (pending != 0) g_split.detail = pending_detail;
  return pending;
}

// Tilt stiffness sums of step 7 about S, kNm².
struct Kipp_Summen {
  double Bxx = 0, Byy = 0, Bxy = 0;
};

// Step 7: the rigid-slab horizontal forces of the bracing walls for Hx and
// Hy (a11 … a22 the horizontal compliances), the shear centre M (into kw)
// and the tilt sums about S.
Kipp_Summen Rigid_Slab_Horizontal(Objekt_Liste& list, double a11, double a12, double a21, double a22,
                                  Splitting_Kennwerte& kw) {
  Kipp_Summen b;
  double xM = 0, yM = 0;
  for (Objekt* o = list.Kopf; o != nullptr; o = o->next) {
    const Geometrie g = Get_Geometrie(*o);
    const double C = o->Steifigkeit[ST_C], E = o->Steifigkeit[ST_E];
    const double I = o->Steifigkeit[ST_I], A = o->Steifigkeit[ST_A];
    if (Is_Bracing_Wall(*o)) {
      o->Aufteilungswerte[AW_H_Hx] = C * (a11 * g.cx + a12 * g.cy);
      o->Aufteilungswerte[AW_H_Hy] = C * (a21 * g.cx + a22 * g.cy);
      xM += o->Aufteilungswerte[AW_H_Hy] * (o->xa * g.cy - o->ya * g.cx);
      yM += o->Aufteilungswerte[AW_H_Hx] * (o->ya * g.cx - o->xa * g.cy);
    } else {
      o->Aufteilungswerte[AW_H_Hx] = 0.0;
      o->Aufteilungswerte[AW_H_Hy] = 0.0;
    }
    const double dx = g.xm - kw.xS, dy = g.ym - kw.yS;
    b.Bxx += E * (I * g.cx * g.cx + A * dx * dx);
    b.Byy += E * (I * g.cy * g.cy + A * dy * dy);
    b.Bxy += E * (I * g.cx * g.cy + A * dx * dy);
  }
  kw.xM = xM;
  kw.yM = yM;
  return b;
}

// Step 9: the vertical rigid-slab reactions for Mx, My and Vz (walls as line
// loads at their ends, columns as forces) from the tilt compliances of the
// plan and the vertical compliance ν (m/kN); answers the torsional stiffness
// ΣC·r² of the bracing walls about M.
double Rigid_Slab_Vertical(Objekt_Liste& list, double h, double nu, const Splitting_Plan& plan,
                           const Splitting_Kennwerte& kw) {
  const double g11 = plan.g11, g12 = plan.g12, g21 = plan.g21, g22 = plan.g22;
  double St = 0;
  for (Objekt* o = list.Kopf; o != nullptr; o = o->next) {
    const Geometrie g = Get_Geometrie(*o);
    const double E = o->Steifigkeit[ST_E], I = o->Steifigkeit[ST_I], A = o->Steifigkeit[ST_A];
    const double dx = g.xm - kw.xS, dy = g.ym - kw.yS;
    auto& q = o->Aufteilungswerte;
    if (!Is_Column(*o)) {
      const double r = Hebelarm(*o, g, kw.xM, kw.yM);
      if (Is_Bracing_Wall(*o)) St += o->Steifigkeit[ST_C] * r * r;
      const double L = g.L;
      const double N1 = (g12 * dx - g22 * dy) * E * A / (h * L);
      const double M1 = (g22 * g.cy - g12 * g.cx) * 6.0 * E * I / (h * L * L);
      const double N2 = (g11 * dx - g21 * dy) * E * A / (h * L);
      const double M2 = (g21 * g.cy - g11 * g.cx) * 6.0 * E * I / (h * L * L);
      q[AW_q_Mx_a] = N1 + M1;
      q[AW_q_Mx_e] = N1 - M1;
      q[AW_q_My_a] = N2 + M2;
      q[AW_q_My_e] = N2 - M2;
      q[AW_q_Vz] = -nu * E * A / (h * L);
    } else {
      q[AW_q_Mx_a] = q[AW_q_Mx_e] = (g12 * dx - g22 * dy) * E * A / h;
      q[AW_q_My_a] = q[AW_q_My_e] = (g11 * dx - g21 * dy) * E * A / h;
      q[AW_q_Vz] = -nu * E * A / h;
    }
  }
  return St;
}

// Step 10: the rigid-slab horizontal forces of the bracing walls for Mz,
// C·r·τ with τ = 1/ΣC·r².
void Rigid_Slab_Torsion(Objekt_Liste& list, double tau, const Splitting_Kennwerte& kw) {
  for (Objekt* o = list.Kopf; o != nullptr; o = o->next) {
    if (Is_Bracing_Wall(*o)) {
      const Geometrie g = Get_Geometrie(*o);
      o->Aufteilungswerte[AW_H_Mz] = o->Steifigkeit[ST_C] * Hebelarm(*o, g, kw.xM, kw.yM) * tau;
    } else {
      o->Aufteilungswerte[AW_H_Mz] = 0.0;
    }
  }
}

}  // namespace

int Calc_ElasticSplitting(Splitting_Kennwerte& kw) {
  g_split.detail.clear();
  Objekt_Liste& list = Objekt_List();
  if (list.Anzahl < 3 || list.Kopf == nullptr) return 1;
  const double h = Wandhoehe();
  if (const int code = Check_Splitting_Input(h); code != 0) return code;
  Splitting_Plan& plan = g_split.plan;
  Steifigkeit_Summen s;
  if (const int code = Request_Stiffnesses(list, h, plan, s); code != 0) return code;

  // Step 5: no bracing wall, or all bracing walls parallel.
  if (s.Sxx <= 0.0 || s.Syy <= 0.0 || s.Sxx * s.Syy - s.Sxy * s.Sxy <= 0.0) return 4;

  // Step 6: horizontal and vertical compliances, centre S.
  const double a11 = 1.0 / (s.Sxx - s.Sxy * s.Sxy / s.Syy);
  const double a12 = -(s.Sxy / s.Syy) * a11;
  const double a22 = 1.0 / (s.Syy - s.Sxy * s.Sxy / s.Sxx);
  const double a21 = -(s.Sxy / s.Sxx) * a22;
  const double nu = h / s.SEA;
  kw.xS = s.SEAx / s.SEA;
  kw.yS = s.SEAy / s.SEA;

  const Kipp_Summen b = Rigid_Slab_Horizontal(list, a11, a12, a21, a22, kw);

  // Step 8: tilt compliances. The bending stiffness of the bracing walls in
  // both directions keeps Bxx, Byy and the determinant positive; a model
  // where it does not has no stable equilibrium against the tilting.
  if (!(b.Bxx > 0.0) || !(b.Byy > 0.0) || !(b.Bxx * b.Byy - b.Bxy * b.Bxy > 0.0)) {
    g_split.detail = "Die Platte ist gegen Verkippen nicht gehalten.";
    return 4;
  }
  plan.g22 = h / (b.Byy - b.Bxy * b.Bxy / b.Bxx);
  plan.g12 = plan.g22 * b.Bxy / b.Bxx;
  plan.g11 = h / (b.Bxx - b.Bxy * b.Bxy / b.Byy);
  plan.g21 = plan.g11 * b.Bxy / b.Byy;

  const double St = Rigid_Slab_Vertical(list, h, nu, plan, kw);
  // Step 10: the axes of all bracing walls meet in one point.
  if (St <= 0.0) return 4;
  const double tau = 1.0 / St;
  Rigid_Slab_Torsion(list, tau, kw);

  // Step 11.
  plan.a11 = a11;
  plan.a12 = a12;
  plan.a21 = a21;
  plan.a22 = a22;
  plan.tau = tau;
  plan.nu = nu;
  return Calc_Slab_System(kw);
}


void Get_Element_Matrix(const Objekt& o, double alpha, Matrix3x3& k) {
  k = {};
  const double h = Wandhoehe();
  const double C = o.Steifigkeit[ST_C], E = o.Steifigkeit[ST_E];
  const double I = o.Steifigkeit[ST_I], A = o.Steifigkeit[ST_A];
  if (!Is_Column(o)) {
    if (o.Eigenschaften.Aussteifend == 1) {
      // Head of a wall as a spring C coupled with its in-plane rotation.
      const double f_u = 1.0 / C;
      const double f_t = h / (E * I);
      const double f_ut = -alpha * h * h / (2.0 * E * I);
      const double D = f_u * f_t - f_ut * f_ut;
      k[0][0] = f_t / D;
      k[2][2] = f_u / D;
      k[0][2] = k[2][0] = -f_ut / D;
    } else {
      k[2][2] = E * I / h;
    }
  }
  k[1][1] = E * A / h;
}

void Get_Transformation_Matrix(const Objekt& o, double e, const Splitting_Kennwerte& kw, Matrix3x6& T) {
  T = {};
  const Geometrie g = Get_Geometrie(o);
  const double dx = g.xm - kw.xS, dy = g.ym - kw.yS;
  if (!Is_Column(o)) {
    T[0][0] = g.cx;
    T[0][1] = g.cy;
    T[0][5] = Hebelarm(o, g, kw.xM, kw.yM);
    T[2][3] = -g.cy;
    T[2][4] = g.cx;
  }
  T[1][2] = 1.0;
  T[1][3] = e * dy;
  T[1][4] = -e * dx;
}

void Add_Element_Matrix(const Matrix3x3& k, const Matrix3x6& T, Matrix6x6& K) {
  // (Tᵀ·k) first, then times T.
  double TtK[6][3] = {};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j)
      for (int m = 0; m < 3; ++m) TtK[i][j] += T[m][i] * k[m][j];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int m = 0; m < 3; ++m) K[i][j] += TtK[i][m] * T[m][j];
}

int Solve_Linear_6x6(Matrix6x6& K, Matrix6x6& B) {
  // A pivot of the stiffness matrix of a stable slab is positive; one that is
  // zero, negative or vanishes against its own diagonal entry shows a
  // singular (or indefinite) system, whose "solution" would be meaningless.
  double diag[6];
  for (int i = 0; i < 6; ++i) diag[i] = std::fabs(K[i][i]);
  auto vanishing = [&](int i) { return !(K[i][i] > 1e-12 * diag[i]); };
  // Forward elimination.
  for (int i = 0; i < 6; ++i) {
    if (vanishing(i)) return 0;
    for (int j = i + 1; j < 6; ++j) {
      const double f = K[j][i] / K[i][i];
      for (int k = i + 1; k < 6; ++k) K[j][k] -= f * K[i][k];
      K[j][i] = 0.0;
      for (int k = 0; k < 6; ++k) B[j][k] -= f * B[i][k];
    }
  }
  // Back substitution.
  for (int i = 5; i >= 0; --i) {
    for (int j = i + 1; j < 6; ++j)
      for (int k = 0; k < 6; ++k) B[i][k] -= K[i][j] * B[j][k];
    for (int k = 0; k < 6; ++k) B[i][k] /= K[i][i];
  }
  return 1;
}

void Calc_Element_Forces(const Matrix3x3& k, const Matrix3x6& T, const Matrix6x6& X, Matrix3x6& F) {
  Matrix3x6 kT{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j)
      for (int m = 0; m < 3; ++m) kT[i][j] += k[i][m] * T[m][j];
  F = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j)
      for (int m = 0; m < 6; ++m) F[i][j] += kT[i][m] * X[m][j];
}

void Store_Einheitslasten(Objekt& o, const Matrix3x6& F, int blend, double beta) {
  Matrix3x6 s = F;
  if (!Is_Column(o)) {
    const double L = o.Laenge;
    for (int j = 0; j < 6; ++j) {
      const double N = F[1][j], M = F[2][j];
      s[1][j] = N / L + 6.0 * M / (L * L);  // kN/m at the wall start
      s[2][j] = N / L - 6.0 * M / (L * L);  // kN/m at the wall end
    }
  } else {
    for (int j = 0; j < 6; ++j) s[2][j] = 0.0;  // a column carries N only
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j) {
      double& t = o.Einheitskraefte[i][j];
      t = blend == 0 ? s[i][j] : (1.0 - beta) * s[i][j] + beta * t;
    }
}

int Calc_Slab_System(Splitting_Kennwerte& kw) {
  const auto& ps = Basics().Platten_Steifigkeit;
  const double beta = ps[PS_BIEGUNG] * 0.01;
  const double alpha = ps[PS_WOELBKRAFT] * 0.01;
  Objekt_Liste& list = Objekt_List();
  Matrix6x6 X[2];
  const double ecc[2] = {1.0, 0.0};
  for (int pass = 0; pass < 2; ++pass) {
    Matrix6x6 K{};
    Matrix6x6& B = X[pass];
    B = {};
    for (int i = 0; i < 6; ++i) B[i][i] = 1.0;
    Matrix3x3 k;
    Matrix3x6 T;
    for (Objekt* o = list.Kopf; o != nullptr; o = o->next) {
      Get_Element_Matrix(*o, alpha, k);
      Get_Transformation_Matrix(*o, ecc[pass], kw, T);
      Add_Element_Matrix(k, T, K);
    }
    if (Solve_Linear_6x6(K, B) == 0) {
      g_split.detail = "Das Gleichungssystem der Deckenscheibe ist singulär.";
      return 4;
    }
    Matrix3x6 F;
    for (Objekt* o = list.Kopf; o != nullptr; o = o->next) {
      Get_Element_Matrix(*o, alpha, k);
      Get_Transformation_Matrix(*o, ecc[pass], kw, T);
      Calc_Element_Forces(k, T, B, F);
      Store_Einheitslasten(*o, F, pass, beta);
    }
  }
  int code = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      kw.F[i][j] = beta * X[0][i][j] + (1.0 - beta) * X[1][i][j];
      if (!(std::fabs(kw.F[i][j]) <= 0.5)) code = 4;
    }
  return code;
}

}  // namespace kuvo
