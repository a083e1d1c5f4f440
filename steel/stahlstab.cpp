// Member check of a steel cross-section: option word, stresses, partial
// internal forces method, elastic checks and classification.
#include "steel/stahlstab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "steel/klass.h"
#include "steel/profil.h"
#include "steel/tsv.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {

namespace {

// Checks a steel cross-section against the design code and answers stresses, utilisation and
// class. Get_Nachweis_Optionen first condenses the stored options into one word of check bits,
// which Check_Stahlstab consults and alters as it goes. The profile is loaded into the thin-walled
// model and its stresses computed; then the partial internal forces method runs if requested, and
// if it fails the word is switched to the elastic checks that follow. The utilisation is the
// largest of the results, and the classification comes last because it needs the behaviour level
// found on the way.
bool Ist_EN(const Bemessungsnorm_Record* norm) { return norm != nullptr && norm->norm == kNorm_EN1993; }

// The options of the design code: high 16 bits under EN 1993, low 16 bits
// under DIN 18800, of a number stored as integer plus 0.1.
std::int32_t Option(float stored, bool en) {
  // The cast truncates, so the added 0.1 protects against a float slightly below the integer. A
  // stored 196610.1 becomes 196610 = 3 * 65536 + 2 and yields option 3 under EN 1993 and option 2
  // under DIN 18800.
  const auto value = static_cast<std::int32_t>(stored);
  return en ? (value >> 16) & 0xFFFF : value & 0xFFFF;
}

bool TSV_Art_Geprueft(std::int32_t kind) {
  return kind == kTSV_Rohr || kind == kTSV_Ein_Gurt || kind == kTSV_Zwei_Gurte || kind == kTSV_Vollkreis ||
         kind == kTSV_Rechteck;
}

// A section of this type answers 0 whatever number it carries, so the tests for db > 0 treat it as
// not coming from the library.
std::int32_t Datenbanknummer(const Stahl_Querschnitt_Record& s) {
  return s.profile_type == kProfil_Typ_PLAV ? 0 : s.database_number;
}

std::int32_t Profil_Typ(Profil_Bibliothek& library, const char* key) {
  return key != nullptr ? Get_Profil_Typ(library, Stahlstab_Profil_Name(key)) : 0;
}

// A quotient that gives 0 instead of dividing by zero.
double Kehrwert(double scale, double value) { return value != 0.0 ? scale / value : 0.0; }

// Simplified moduli of DIN 18800-1 element 750 (as 1e6/W, and the warping
// term 1e8·|ω|max/I_ω): W_pl limited to 1.25 times the smaller elastic
// modulus. False when a modulus is not positive.
struct Vereinfachte_Moduln {
  double inv_W_y = 0.0, inv_W_z = 0.0, wolb = 0.0;
};

bool Calc_Vereinfachte_Moduln(const double* v, Vereinfachte_Moduln* out) {
  const double W_el_y = std::min(std::fabs(v[16]), std::fabs(v[17]));
  const double W_el_z = std::min(std::fabs(v[18]), std::fabs(v[19]));
  // With a plastic modulus of 130 and an elastic one of 100 the limit of 125 applies, and 1e6 /
  // 125 = 8000 is stored; with 115 the plastic value itself is taken.
  const double W_y = std::min(v[34], 1.25 * W_el_y);
  const double W_z = std::min(v[35], 1.25 * W_el_z);
  // Returns before anything is written, so `out` keeps its zeros; the negated form also rejects
  // NaN.
  if (!(W_y > 0.0) || !(W_z > 0.0)) return false;
  out->inv_W_y = 1e6 / W_y;
  out->inv_W_z = 1e6 / W_z;
  const double C_M = v[29];
  const double omega = std::max(std::fabs(v[36]), std::fabs(v[37]));
  out->wolb = C_M > 0.0 ? 1e8 * omega / C_M : 0.0;
  return true;
}

}  // namespace

// The check bits that stand in for the partial internal forces method. Get_Nachweis_Optionen
// clears them when that method applies and sets them when it does not; Check_Stahlstab sets them
// when it fails.
std::int32_t Get_Fallback_Maske(std::int32_t norm) { return norm == kNorm_EN1993 ? 0x10 : 0x3FC; }

std::int32_t Get_Nachweis_Optionen(Profil_Bibliothek& library, const Bemessungsnorm_Record* norm,
                                   const Stahl_Querschnitt_Record* section, const char* key,
                                   const Stahl_Profil_Record* profile, std::int32_t /*spatial*/) {
  if (section == nullptr || profile == nullptr) return 0;
  const bool en = Ist_EN(norm);
  const std::int32_t O0 = Option(profile->optionen[0], en);
  const std::int32_t O1 = Option(profile->optionen[1], en);
  const std::int32_t O2 = Option(profile->optionen[2], en);
  const std::int32_t O3 = Option(profile->optionen[3], en);
  std::int32_t word = 0;
  if (O0 == 3) word |= kNW_TSV;
  if (O1 != 0) word |= kNW_Klassifizierung;
  if (O2 & 1) word |= kNW_Normalspannung;
  if (O2 & 2) word |= kNW_Schubspannung;
  if (O2 & 4) word |= kNW_Vergleichsspannung;
  if (O3 & 1) word |= kNW_747;
  if (O3 & 2) word |= kNW_749;
  if (O3 & 4) word |= kNW_750;
  const std::int32_t M = Get_Fallback_Maske(en ? kNorm_EN1993 : kNorm_DIN18800);
  if (word & kNW_TSV) {
    const std::int32_t art = Get_Profil_Art(profile);
    // The method stays selected if the profile has a model set and its kind is one of the five
    // accepted; otherwise it is exchanged for the fallback checks, so the request still leads to a
    // check.
    if ((art & kTSV_Modell_Gesetzt) && TSV_Art_Geprueft(art & 0xF)) {
      word &= ~M;
      // Tests bit 12 of the fourth option: 0x1000 shifted by 8 is 0x10.
      if ((O3 >> 8) & 0x10) word |= kNW_Ohne_Momentfaktoren;
    } else {
      word = (word & ~kNW_TSV) | M;
    }
  }
  const std::int32_t db = Datenbanknummer(*section);
  if (word & (kNW_747 | kNW_749 | kNW_750)) {
    // The request for the simplified moduli is remembered, since its bit is cleared and comes back
    // only for a library profile of type 1. The other bits set here remain in either case.
    const bool simplified = (word & kNW_750) != 0;
    word |= 0x31C;
    word &= ~kNW_750;
    if (simplified && db > 0 && Profil_Typ(library, key) == 1) word |= kNW_750;
  }
  // Library profiles take their type from the library and others from the section record; types 11
  // and 12 are not classified.
  const std::int32_t typ = db > 0 ? Profil_Typ(library, key) : section->profile_type;
  if (typ == 11 || typ == 12) word &= ~kNW_Klassifizierung;
  return word;
}

std::int32_t Get_DWQB_Modus(std::int32_t shape, std::int32_t /*spatial*/) { return shape == kProfil_Typ_Rundstahl ? 7 : 1; }

double Get_Material_E(const Bemessungsnorm_Record* norm, std::int32_t grade, double* G_out) {
  if (norm == nullptr) {
    // Without a design code, fixed default moduli are used, here and for the yield strength below,
    // where the thickness then plays no part.
    if (G_out != nullptr) *G_out = 81000.0;
    return 210000.0;
  }
  return Get_StGuete_E(Get_Guete_Code(norm, grade), G_out);
}

double Get_Material_fy(const Bemessungsnorm_Record* norm, std::int32_t grade, double t_mm) {
  if (norm == nullptr) return 235.0;
  return Get_StGuete_fy(Get_Guete_Code(norm, grade), t_mm);
}

// Answers 1 if the plastic utilisation is practically used up or the comparison stress exceeds the
// strength by more than 0.1 %, otherwise 0. For a strength of 235 the threshold is 235.235.
std::int32_t Get_Verhaltensstufe(double U_pl, double sigma_v, double sigma_Rd) {
  if (U_pl > 0.999) return 1;
  return sigma_v > 1.001 * sigma_Rd ? 1 : 0;
}

std::int32_t Check_Stahlstab(Profil_Bibliothek& library, DWQB_Modell& dwqb, const Bemessungsnorm_Record* norm,
                             double N, double V_y, double V_z, double T_t, double M_y, double M_z, double T_w,
                             double B, const Stahl_Querschnitt_Record* section, const char* key,
                             const Stahl_Profil_Record* profile, double gamma_M, const Stahlstab_Ergebnis& results,
                             std::int32_t option_flags, std::int32_t spatial, std::FILE* plav,
                             std::FILE* messages) {
  double R[9] = {};
  std::int32_t flags = 0;
  // All returns go through here, so the caller's outputs receive whatever R holds at that point,
  // zeros on an early exit. Null outputs are skipped.
  auto answer = [&](std::int32_t f) {
    for (int i = 0; i < 9; ++i)
      if (results.R[i] != nullptr) *results.R[i] = R[i];
    return f;
  };
  answer(0);
  std::int32_t word = Get_Nachweis_Optionen(library, norm, section, key, profile, spatial);
  const std::int32_t design = Ist_EN(norm) ? kNorm_EN1993 : kNorm_DIN18800;

  // The thin-walled section of the profile, in the caller's section record.
  if (section == nullptr || profile == nullptr) return answer(kErg_Kein_Querschnitt);
  if (Load_DWQB_Profil_Ohne_Versatz(library, dwqb, section, key, profile->d,
                                    Get_DWQB_Modus(section->profile_type, spatial), plav, messages) != 0)
    return answer(kErg_Kein_Querschnitt);
  const double* v = Get_DWQB_Querschnitt(dwqb).values;

  // Stresses (kN, kNcm, kNcm²), extremes in N/mm².
  const double forces[kTSV_Kraefte] = {N, V_y, V_z, T_t * 100.0, M_y * 100.0, M_z * 100.0, T_w * 100.0, B * 1e4};
  const Profil_Spannungen_Ergebnis s = Calc_Profil_Spannungen(dwqb, forces[0], forces[1], forces[2], forces[3],
                                                              forces[4], forces[5], forces[6], forces[7]);
  const double sigma_max = 10.0 * s.sigma_max, sigma_min = 10.0 * s.sigma_min;
  const double sigma_abs = 10.0 * s.sigma_abs_max, tau = 10.0 * s.tau_abs_max, sigma_v = 10.0 * s.sigma_v_abs_max;

  // Strengths: f_y of the largest plate thickness.
  const double f_y = Get_Material_fy(norm, section->material, 10.0 * v[48]);
  const double E = Get_Material_E(norm, section->material, nullptr);
  // A partial factor that is not positive is ignored. With f_y = 235 and 1.1 the strength is 213.6
  // and the shear strength 123.3.
  const double sigma_Rd = gamma_M > 0.0 ? f_y / gamma_M : f_y;
  const double tau_Rd = sigma_Rd / std::sqrt(3.0);
  // The 1e4 belongs with the 0.001 in the simplified stress: 100 kN on 50 cm² gives 100 * 200 *
  // 0.001 = 20 N/mm².
  const double inv_A = v[0] > 0.0 ? 1e4 / v[0] : 0.0;

  Vereinfachte_Moduln simple;
  // Calc_Vereinfachte_Moduln runs last in this condition, so if the bit survives, `simple` has
  // been filled.
  if ((word & kNW_750) &&
      !(Datenbanknummer(*section) > 0 && Profil_Typ(library, key) == 1 && Calc_Vereinfachte_Moduln(v, &simple)))
    word &= ~kNW_750;

  R[0] = sigma_max;
  R[1] = sigma_min;
  R[2] = tau;
  R[3] = sigma_v;
  flags |= kErg_Spannungen;

  // Partial internal forces method.
  double U_pl = 0.0;
  std::int32_t level = 0;
  if (word & kNW_TSV) {
    double F[kTSV_Kraefte];
    // Works on a copy, because the transformation and the moment factors below change the forces.
    std::copy(forces, forces + kTSV_Kraefte, F);
    const int loaded = Get_Profil_Geladene_Art(dwqb);
    if (loaded != 1) Transform_Profil_Schnittgroessen(F[0], F[1], F[2], F[3], F[4], F[5], F[6], F[7], v[13], loaded);
    if (!(word & kNW_Ohne_Momentfaktoren)) {
      const TSV_Profil_Block* b = Get_Profil_Block(profile);
      // 0.8 * k is k / 1.25: a value of 1.5 raises the moment by 1.2, and at the threshold the
      // factor would be 1, so there is no jump. The bimoment shares the factor of the z axis.
      if (b->k_pl_y > 1.25) F[4] *= 0.8 * b->k_pl_y;
      if (b->k_pl_z > 1.25) {
        F[5] *= 0.8 * b->k_pl_z;
        F[7] *= 0.8 * b->k_pl_z;
      }
    }
    // Design strength f_y/γM (DIN 18800-1 El. 757, EN 1993-1-1 6.2.1 (6)), kN/cm².
    const double material[2] = {sigma_Rd / 10.0, sigma_Rd / 10.0};
    TSV_Result r{};
    if (Calc_TSV_Profil(dwqb, F, material, section, profile, &r) != 0 && (r.flags & kTSV_U_Gueltig)) {
      U_pl = Get_TSV_Ausnutzung(&r);
      level = Get_Verhaltensstufe(U_pl, sigma_v, sigma_Rd);
      // The limit moment is taken from the side to which the acting moment points, and converted
      // from kNcm to kNm.
      R[5] = std::fabs(r.My_s >= 0.0 ? r.My_max : r.My_min) / 100.0;
      flags |= kErg_Grenzmoment | kErg_Ausnutzung;
      if (U_pl > 990000.0) std::printf("  pl: U > 0.99e6\n");
    } else {
      // On failure the elastic checks take over within the same call; the simplified moduli are
      // excluded and the level stays 0.
      word = ((word & ~kNW_TSV) | Get_Fallback_Maske(design)) & ~kNW_750;
      flags |= kErg_TSV_Versagt;
    }
  }

  // Elastic checks.
  double U_sigma = 0.0, U_tau = 0.0, U_v = 0.0, U_sigma_s = 0.0, U_v_s = 0.0;
  bool simplified = false;
  if (word & kNW_Elastisch) {
    if (word & kNW_Normalspannung) {
      U_sigma = Kehrwert(sigma_abs, sigma_Rd);
      if (word & kNW_750) {
        // σ* = |N/A| + |M_y|/W_y + |M_z|/W_z + |B|·|ω|/I_ω, N/mm².
        const double sigma_s = (std::fabs(N * inv_A) + std::fabs(M_y) * simple.inv_W_y +
                                std::fabs(M_z) * simple.inv_W_z + std::fabs(B) * simple.wolb) *
                               0.001;
        U_sigma_s = Kehrwert(sigma_s, sigma_Rd);
        U_v_s = Kehrwert(std::sqrt(sigma_s * sigma_s + 3.0 * tau * tau), sigma_Rd);
        simplified = true;
      }
    }
    if (word & kNW_Schubspannung) U_tau = Kehrwert(tau, tau_Rd);
    if (word & kNW_Vergleichsspannung) {
      double limit = sigma_Rd;
      bool check = true;
      // With this option the comparison stress counts only if both stresses exceed half their
      // strength. For a strength of 200, sigma 150 with tau 50 is not checked, as 50 is below
      // 57.7, and U_v stays 0.
      if (word & kNW_747) check = sigma_abs > 0.5 * sigma_Rd && tau > 0.5 * tau_Rd;
      if (word & kNW_749) {
        const double sigma_N = N * 10.0 * Kehrwert(1.0, v[0]);
        if (v[16] == 0.0 || v[17] == 0.0 || v[18] == 0.0 || v[19] == 0.0) {
          limit = 1.1 * sigma_Rd;
        } else {
          const double fibres[4] = {sigma_N + 1000.0 * M_y / v[16], sigma_N + 1000.0 * M_y / v[17],
                                    sigma_N - 1000.0 * M_z / v[18], sigma_N - 1000.0 * M_z / v[19]};
          // The limit rises by 10 % only if all four fibre stresses stay within 80 % of the
          // strength; one fibre above that keeps the normal limit.
          bool low = true;
          for (double f : fibres) low = low && std::fabs(f) <= 0.8 * sigma_Rd;
          if (low) limit = 1.1 * sigma_Rd;
        }
      }
      if (check) U_v = Kehrwert(sigma_v, limit);
    }
    // The simplified results step in if an elastic utilisation exceeds 1 and its simplified
    // counterpart is lower. Both are then replaced together, and the level rises to at least 1
    // because plastic moduli were used.
    if (simplified && ((U_sigma > 1.0 && U_sigma_s < U_sigma) || (U_v > 1.0 && U_v_s < U_v))) {
      U_sigma = U_sigma_s;
      U_v = U_v_s;
      level = std::max(level, 1);
      word &= ~kNW_747;
    }
  }
  R[8] = std::max({U_pl, U_sigma, U_tau, U_v});
  flags |= kErg_Ausnutzung;
  if (!(word & kNW_TSV)) {
    // The governing utilisation expressed as a stress, for instance 0.8 * 213.6 = 170.9 N/mm²; it
    // is not given when the partial internal forces method has governed.
    R[4] = R[8] * sigma_Rd;
    flags |= kErg_Bemessung;
  }

  // Classification of the plate parts at the behaviour level; a member
  // verified for buckling takes the class-3 limits without the raise.
  if (word & kNW_Klassifizierung) {
    double eps = 0.0;
    std::int32_t regel = kKlass_Regel_ct;
    const std::int32_t klass_flags = (option_flags & kStab_Knicknachweis) != 0 ? kKlass_Knicknachweis : 0;
    // Rule and class reach the caller only if the classification succeeds.
    if (Check_Klassifizierung(dwqb, s, design, klass_flags, level, f_y, E, sigma_Rd, 1.0, &R[6], &R[7], &eps,
                              &regel) != 0) {
      flags |= kErg_Klassifizierung;
      if (results.regel != nullptr) *results.regel = regel;
      // Level 0 elastic reads class 3, 1 elastic-plastic class 2, 2 plastic class 1.
      if (results.klasse != nullptr) *results.klasse = 3 - level;
    }
  }
  return answer(flags);
}

std::int32_t Check_Stahlstab(Profil_Bibliothek& library, const Bemessungsnorm_Record* norm, double N, double V_y,
                             double V_z, double T_t, double M_y, double M_z, double T_w, double B,
                             const Stahl_Querschnitt_Record* section, const char* key,
                             const Stahl_Profil_Record* profile, double gamma_M, const Stahlstab_Ergebnis& results,
                             std::int32_t option_flags, std::int32_t spatial, std::FILE* plav, std::FILE* messages) {
  // For callers that do not need the loaded model afterwards: it lives on the heap for this one
  // call and is then discarded.
  const auto dwqb = std::make_unique<DWQB_Modell>();
  return Check_Stahlstab(library, *dwqb, norm, N, V_y, V_z, T_t, M_y, M_z, T_w, B, section, key, profile, gamma_M,
                         results, option_flags, spatial, plav, messages);
}

// A model with shared ownership that a caller can keep and hand to the first overload of
// Check_Stahlstab.
std::shared_ptr<DWQB_Modell> New_Stahlstab_Abschnitt() { return std::make_shared<DWQB_Modell>(); }

}  // namespace kuvo
