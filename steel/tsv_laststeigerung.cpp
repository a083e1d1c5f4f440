// Partial internal forces method of a profile with its load increase: all
// forces are scaled by a common factor λ until the governing utilisation
// lies in 0.995 … 1.0; 1/λ is then the utilisation of the section. A
// bracketing phase finds a point below and one above the band, Brent's
// method the root, a safeguarded interpolation serves as the fall-back.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "steel/stahlstab_profil.h"
#include "steel/tsv.h"

#include "common/nonlinear/brent.h"
#include "thinwalled/dwqb.h"

namespace kuvo {
namespace {

constexpr double kU_Untergrenze = 0.005;  // below: nothing to increase
constexpr double kBand_Unten = 0.995;
constexpr double kBand_Oben = 1.0;
constexpr double kZiel = (kBand_Oben + kBand_Unten) / 2.0;  // 0.9975
constexpr int kIterationen = 100;
constexpr double kSenken_Fein = 0.9, kSenken_Grob = 0.5;
constexpr double kSteigern_Fein = 1.1, kSteigern_Grob = 2.0;
constexpr double kF_Toleranz = (kBand_Oben - kBand_Unten) / 2.0;  // 0.0025
constexpr double kX_Toleranz = 1e-12;
constexpr double kT_Min = 0.02, kT_Max = 0.98;
constexpr double kMelde_Grenze = 990000.0;

bool Im_Band(double U) { return kBand_Unten <= U && U <= kBand_Oben; }

bool Alle_Stufen(const TSV_Result& r) { return (r.flags & kTSV_Stufen) == kTSV_Stufen; }

// A point (λ, U) of the search; (−1, −1) while there is none.
struct Punkt {
  double lambda = -1.0;
  double U = -1.0;
};

// The search over λ for one force vector.
class Laststeigerung {
 public:
  Laststeigerung(const double* F, const double* material, const TSV_Modell* section, TSV_Result* R)
      : F_(F), material_(material), section_(section), R_(R) {}

  // Runs the kernel at λ·F; false when the kernel answered 0.
  bool Lauf(double lambda) {
    double scaled[kTSV_Kraefte];
    Scale_TSV_Schnittgroessen(F_, scaled, lambda);
    answer_ = Calc_TSV(scaled, material_, section_, R_, nullptr);
    U_ = Get_TSV_Ausnutzung(R_);
    lambda_ = lambda;
    return answer_ != 0;
  }

  // Steps 2 to 6; answers with L as the best lower point.
  void Suche(double U0, bool all_four_at_1) {
    lambda_ = 1.0;
    U_ = U0;
    if (U0 > kBand_Oben) {
      if (all_four_at_1) H_ = {1.0, U0};
      if (!Senken()) return;
    } else {
      L_ = {1.0, U0};
    }
    if (!Steigern()) return;
    if (Brent()) return;
    Interpolieren();
  }

  Punkt L() const { return L_; }

 private:
  // Decrease phase (no lower point yet). True: go on with the increase.
  bool Senken() {
    for (int i = 0; i < kIterationen; ++i) {
      const double x = U_ > 0.0 ? 1.0 / U_ : lambda_;
      const double lambda = x < lambda_ ? kSenken_Fein * x : kSenken_Grob * lambda_;
      if (!Lauf(lambda)) return false;
      if (U_ > kBand_Oben) {
        if (Alle_Stufen(*R_) && U_ < H_.U) H_ = {lambda_, U_};
        continue;
      }
      L_ = {lambda_, U_};
      return U_ < kBand_Unten;
    }
    return L_.U >= 0.0;
  }

  // Increase phase (a lower point, no upper point yet). True: go on with
  // the root search.
  bool Steigern() {
    if (H_.U >= 0.0) return true;
    lambda_ = L_.lambda;
    U_ = L_.U;
    double lambda_B = -1.0;  // smallest λ found where a stage failed
    for (int i = 0; i < kIterationen; ++i) {
      double lambda;
      if (lambda_B > 0.0) {
        lambda = (L_.lambda + lambda_B) / 2.0;
      } else {
        const double x = U_ > 0.0 ? 1.0 / U_ : lambda_;
        lambda = x > lambda_ ? kSteigern_Fein * x : kSteigern_Grob * lambda_;
      }
      if (!Lauf(lambda)) return false;
      if (U_ <= kBand_Oben) {
        if (U_ > L_.U) {
          L_ = {lambda_, U_};
          if (U_ >= kBand_Unten) return false;
        }
      } else if (Alle_Stufen(*R_)) {
        H_ = {lambda_, U_};
        return true;
      } else {
        lambda_B = lambda_;
      }
    }
    return H_.U >= 0.0;
  }

  // Root search; true when it found a point in the band.
  bool Brent() {
    TSV_Laststeigerung_Kontext context{F_, material_, section_, R_, kZiel};
    std::int32_t status = 0;
    double f = 0.0;
    const double lambda = Find_Nullstelle_Brent(L_.lambda, L_.U - kZiel, H_.lambda, H_.U - kZiel,
                                                Calc_TSV_Lastfaktor_Abweichung, kIterationen, kX_Toleranz,
                                                kF_Toleranz, &context, &status, &f);
    if (status >= 0 && Im_Band(f + kZiel)) {
      L_ = {lambda, f + kZiel};
      return true;
    }
    return false;
  }

  // Safeguarded interpolation between the two points.
  void Interpolieren() {
    for (int i = 0; i < kIterationen; ++i) {
      const double t = std::clamp((1.0 - L_.U) / (H_.U - L_.U), kT_Min, kT_Max);
      double lambda = L_.lambda + t * (H_.lambda - L_.lambda);
      if (lambda <= L_.lambda || lambda >= H_.lambda) lambda = (L_.lambda + H_.lambda) / 2.0;
      if (!Lauf(lambda) || !Alle_Stufen(*R_) || U_ <= L_.U || U_ >= H_.U) return;
      if (U_ > kBand_Oben)
        H_ = {lambda_, U_};
      else
        L_ = {lambda_, U_};
      if (Im_Band(L_.U)) return;
    }
  }

  const double* F_;
  const double* material_;
  const TSV_Modell* section_;
  TSV_Result* R_;
  std::int32_t answer_ = 1;
  double lambda_ = 1.0;
  double U_ = 0.0;
  Punkt L_, H_;
};

// The utilisation 1/λ_L of the load increase entered into U.
void Setze_Laststeigerung(TSV_Result& R, const Punkt& L) {
  if (!(L.lambda > 0.0)) return;
  const double u = 1.0 / L.lambda;
  const bool valid = (R.flags & kTSV_U_Gueltig) != 0;
  if (Im_Band(L.U)) {
    if (!valid) {
      if (u > 1.0) {
        R.U = u;
        R.flags |= kTSV_U_Gueltig;
      }
    } else if (R.U > 1.0) {
      if (u > 1.0) R.U = u;
    } else {
      R.U = std::max(R.U, u);
    }
  } else if (valid) {
    R.U = std::max(R.U, u);
  }
}

}  // namespace

void Scale_TSV_Schnittgroessen(const double* source, double* target, double factor) {
  if (source == nullptr || target == nullptr) return;
  for (int i = 0; i < kTSV_Kraefte; ++i) target[i] = source[i] * factor;
}

double Get_TSV_Ausnutzung(const TSV_Result* result) {
  if (result == nullptr) return 0.0;
  if (result->U >= 0.0 && Alle_Stufen(*result)) return result->U;
  return std::max({0.0, result->U_tau, result->U_MS, result->U_N, result->U_My});
}

double Calc_TSV_Lastfaktor_Abweichung(double lambda, void* context, std::int32_t* error) {
  const auto* c = static_cast<const TSV_Laststeigerung_Kontext*>(context);
  double scaled[kTSV_Kraefte];
  Scale_TSV_Schnittgroessen(c->forces, scaled, lambda);
  if (Calc_TSV(scaled, c->material, c->section, c->result, nullptr) == 0 || !Alle_Stufen(*c->result)) {
    if (error != nullptr) *error = 1;
    return 10.0;
  }
  return Get_TSV_Ausnutzung(c->result) - c->target;
}

double Find_Nullstelle_Brent(double x_a, double f_a, double x_b, double f_b, Brent_Funktion function,
                             int iteration_limit, double x_tolerance, double f_tolerance, void* context,
                             std::int32_t* status, double* f_value) {
  return Find_Root_Brent(x_a, f_a, x_b, f_b, function, iteration_limit, x_tolerance, f_tolerance, context, status,
                         f_value);
}

std::int32_t Calc_TSV_Laststeigerung(const double* forces, const double* material, const TSV_Modell* section,
                                     TSV_Result* result) {
  std::int32_t out_flag = 1;
  std::int32_t answer = Calc_TSV(forces, material, section, result, &out_flag);
  if (answer == 0) return 0;
  const double U0 = Get_TSV_Ausnutzung(result);
  const bool search = out_flag != 0 && forces != nullptr && material != nullptr && section != nullptr &&
                      U0 > kU_Untergrenze && !Im_Band(U0);
  if (search) {
    // The result holds the direct check of the given forces: the check
    // starts from the initial image and depends only on forces, material
    // and section, so the one made above is kept rather than made again.
    const TSV_Result direkt = *result;
    Laststeigerung run(forces, material, section, result);
    run.Suche(U0, Alle_Stufen(*result));
    *result = direkt;
    Setze_Laststeigerung(*result, run.L());
  }
  if (result->U > kMelde_Grenze) std::printf("tsv: result->U > 0.99e6\n");
  return answer;
}

std::int32_t Calc_TSV_Profil(const DWQB_Modell& dwqb, const double* forces, const double* material, const Stahl_Querschnitt_Record* /*section*/,
                             const Stahl_Profil_Record* profile, TSV_Result* result) {
  const TSV_Profil_Block* b = Get_Profil_Block(profile);
  if (b == nullptr) return Calc_TSV_Laststeigerung(forces, material, nullptr, result);
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  TSV_Modell m{};
  m.kind = Get_Profil_Art(profile) & 0xF;
  m.alpha = q.values[13];
  m.y_s = q.values[1];
  m.z_s = q.values[2];
  m.y_M = q.values[22];
  m.z_M = q.values[23];
  m.y_r = b->y_r;
  m.z_r = b->z_r;
  m.y_o = b->y_o;
  m.z_o = b->z_o;
  m.y_w = b->y_w;
  m.z_w = b->z_w;
  m.y_u = b->y_u;
  m.z_u = b->z_u;
  m.b_o = b->b_o;
  m.t_o = b->t_o;
  m.h_w = b->h_w;
  m.t_w = b->t_w;
  m.b_u = b->b_u;
  m.t_u = b->t_u;
  return Calc_TSV_Laststeigerung(forces, material, &m, result);
}

}  // namespace kuvo
