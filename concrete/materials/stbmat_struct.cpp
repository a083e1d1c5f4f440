// The material structure of the concrete design engine: making, freeing,
// copying, the normalisation, the fill from the grade indices and the laws,
// and the design-level switch with its one saved copy.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "codes/codenames.h"
#include "common/mem.h"
#include "concrete/materials/stbmat.h"
#include "concrete/materials/stbmat_tables.h"

namespace kuvo {

using namespace stbmat;

namespace {

constexpr int kNorm_DIN1045_1 = 1;

// strncpy writes no terminator when the text fills the buffer, so the last byte is set by hand;
// names longer than 19 characters are cut.
void Set_Name(char (&name)[20], const char* text) {
  std::strncpy(name, text, sizeof name - 1);
  name[sizeof name - 1] = '\0';
}

bool Hat_EC2(const StahlBeton_Struct* s) { return s->EC2_NA != 0 || s->EC2_NA_2 != 0; }

// The annex pair that stands for a missing partial factor and for the mean
// level of the design-level switch: situation 3 of Get_GammaC_GammaS, 1.0
// without an EC 2 annex.
void Faktoren_Situation_3(const StahlBeton_Struct* s, double* gamma_c, double* gamma_s) {
  *gamma_c = *gamma_s = 1.0;
  // Both outputs already hold 1.0 here, so they are defined even when no annex is asked.
  if (s->Norm_Neu != 0 && Hat_EC2(s)) Get_NAD_EC2_Situationsfaktoren(s->NAD_EC2, 0, 3, gamma_c, gamma_s);
}

// Lightweight factor η1 of an entry (EN 1992-1-1 11.3.1); none for ÖNORM and
// the newer national editions.
void Setze_Leichtbeton_Faktor(const StahlBeton_Struct* s, StahlBeton_Beton& b) {
  if (b.Leichtbeton == 0 || s->Oenorm != 0 || s->Neue_Ausgabe != 0) {
    b.Leichtbeton = 0;
    b.eta1 = 1.0;
  } else {
    // For example ρ = 1100 gives η1 = 0.4 + 0.6·1100/2200 = 0.7.
    b.eta1 = Calc_Beton_eta1(b.Rohdichte);
  }
}

// True when copying the annex block into the material's own block would
// change nothing: the switch, the texts and every byte from the first
// number to the end are equal. A difference in bytes that the copy leaves
// alone (format, reserve) or in padding only makes the copy happen.
bool Annex_schon_kopiert(const NAD_EC2_Params& eigen, const NAD_EC2_Params& annex) {
  if (eigen.Variant != annex.Variant) return false;
  if (!std::equal(std::begin(eigen.Expo_Name), std::end(eigen.Expo_Name), std::begin(annex.Expo_Name)) ||
      !std::equal(std::begin(eigen.Fuge_Name), std::end(eigen.Fuge_Name), std::begin(annex.Fuge_Name)) ||
      !std::equal(std::begin(eigen.Situation_Name), std::end(eigen.Situation_Name), std::begin(annex.Situation_Name)))
    return false;
  // The byte comparison starts at c_min_dur, so a member declared ahead of it is not covered and
  // needs its own comparison, as the three texts above have.
  const auto* a = reinterpret_cast<const char*>(&eigen.c_min_dur);
  const auto* b = reinterpret_cast<const char*>(&annex.c_min_dur);
  const auto n = static_cast<std::size_t>(reinterpret_cast<const char*>(&eigen + 1) - a);
  return std::memcmp(a, b, n) == 0;
}

double Fcd(const StahlBeton_Beton& b, double gamma_c) {
  // With αcc = 0.85, fck = 30 and γc = 1.5 this gives 17; a factor of zero or below yields 0
  // instead of a division.
  return gamma_c > 0.0 ? b.alpha_cc * b.fck / gamma_c : 0.0;  // EN 1992-1-1 Eq. (3.15)
}

// Relies on Check_StahlBeton_Struct having run: the grade indexes the tables directly and must not
// be negative, and density, αcc and γc must be settled because the laws and fcd read them.
void Fuelle_Beton(const StahlBeton_Struct* s, int variant, StahlBeton_Beton& b) {
  const int g = b.Guete;
  if (g < kBeton_Alt) {
    Set_Name(b.Name, Get_Beton_Gueten_Name(g));
    if (s->Norm_Neu == 0) {
      // The old standard takes both strengths from the tables without a partial factor: B25 gets
      // fck = 25 and fcd = 17.5.
      b.fck = kAlt_Nennfestigkeit[g];
      b.fcd = kAlt_Rechenfestigkeit[g];
    } else {
      b.fck = Get_Beton_Festigkeit(1, g);
      b.fcd = Fcd(b, s->gamma_c);
    }
    b.eps_c2 = -2.0;
    b.eps_cu2 = -3.5;
    b.n_Exponent = 2.0;
    b.Rohdichte = kRohdichte_Normal;
    b.Leichtbeton = 0;
    b.eta1 = 1.0;
    b.Ecm = kAlt_Modul[g];
    b.fcm = Calc_Beton_fcm(variant, b.fck, b.Rohdichte);
    if (s->Norm_Neu != 0) {
      b.fctm = Calc_Beton_fctm(variant, g, b.fck, b.Rohdichte, 0.0);
      b.fctk_005 = 0.7 * b.fctm;
    } else {
      // For B25 this is 0.25·25^(2/3) ≈ 2.14; no distinction is made here between the mean and the
      // lower characteristic value.
      b.fctk_005 = b.fctm = 0.25 * std::pow(b.fck, 2.0 / 3.0);
    }
  } else if (g < kBeton_Frei) {
    Set_Name(b.Name, Get_Beton_Gueten_Name(g));
    b.fck = Get_Beton_Festigkeit(1, g);
    b.fcd = Fcd(b, s->gamma_c);
    // One call delivers both strains, so they come from the same law; lightweight concrete is
    // recognised there by the density, not by the flag Leichtbeton.
    b.eps_c2 = Calc_Beton_eps_c2(variant, g, b.fck, b.Rohdichte, &b.eps_cu2);
    b.n_Exponent = Calc_Beton_n(variant, g, b.fck);
    Setze_Leichtbeton_Faktor(s, b);
    b.Ecm = Calc_Beton_Ecm(variant, g, b.fck, b.Rohdichte, nullptr);
    b.fcm = Calc_Beton_fcm(variant, b.fck, b.Rohdichte);
    b.fctm = Calc_Beton_fctm(variant, g, b.fck, b.Rohdichte, 0.0);
    b.fctk_005 = 0.7 * b.fctm;  // EN 1992-1-1 Table 3.1: fctk,0.05 = 0.7·fctm
  } else {
    // Free grade: the entered values stay, the missing ones are computed.
    Set_Name(b.Name, " frei");
    Setze_Leichtbeton_Faktor(s, b);
    // Values below 0.001 count as not entered. Once computed they look like entered ones, so a
    // later fill keeps them; Set_StahlBeton_Werte therefore zeroes fcd and fcm to have them
    // computed again.
    if (b.Ecm < 0.001) b.Ecm = Calc_Beton_Ecm(variant, g, b.fck, b.Rohdichte, nullptr);
    if (b.fctm < 0.001) b.fctm = Calc_Beton_fctm(variant, g, b.fck, b.Rohdichte, 0.0);
    if (b.fcm < 0.001) b.fcm = Calc_Beton_fcm(variant, b.fck, b.Rohdichte);
    if (b.n_Exponent < 0.001) b.n_Exponent = Calc_Beton_n(variant, g, b.fck);
    if (b.fcd < 0.001) b.fcd = Fcd(b, s->gamma_c);
    b.fctk_005 = 0.7 * b.fctm;
  }
  b.Nichtlinear = 0;
}

// Fills a steel entry; answers 1 when its limit strain had to be lowered to
// the yield strain by more than 0.001 ‰.
int Fuelle_Stahl(const StahlBeton_Struct* s, StahlBeton_Stahl& t) {
  // The design values derive from fyk_Rechen, except for grades 0 to 2, where it equals fyk.
  // Strains are positive and in ‰. The concrete entries must be filled first, because the yield
  // strain may depend on the εcu2 of the first one.
  const int g = t.Guete;
  const double gs = s->gamma_s > 0.0 ? s->gamma_s : 1.0;
  if (g < 3) {
    Set_Name(t.Name, Get_Stahl_Gueten_Name(g));
    t.fyk = t.fyk_Rechen = t.ftk = Get_BSt_fyk(g);
    t.fyd = t.ftd = t.fyk / gs;
    t.Es = Get_BSt_Es(g);
    t.eps_uk = 5.0;
  } else if (g < kStahl_Frei) {
    Set_Name(t.Name, Get_Stahl_Gueten_Name(g));
    t.fyk = t.fyk_Rechen = Get_BSt_fyk(g);
    t.fyd = t.fyk_Rechen / gs;
    t.Es = Get_BSt_Es(g);
    if (g == 5) {  // glass-fibre bar: linear elastic up to failure
      t.ftk = t.fyk_Rechen;
      // Failure strain in ‰ at the design stress; the factor 1000 converts from the plain ratio
      // fyd/Es.
      t.eps_uk = 1000.0 * t.fyd / t.Es;
    } else if (g == 6) {  // lattice girder
      t.ftk = t.fyk_Rechen;
      t.eps_uk = 25.0;
    } else {
      t.ftk = Get_BSt_ftk(g, t.fyk_Rechen, &t.eps_uk);
    }
    t.ftd = t.ftk / gs;
  } else {
    Set_Name(t.Name, " frei");
    if (t.Es < 0.001) t.Es = 200000.0;
    // fyk may be entered lower than fyk_Rechen but not higher; a missing value takes fyk_Rechen.
    if (t.fyk < 0.001 || t.fyk > t.fyk_Rechen) t.fyk = t.fyk_Rechen;
    if (t.ftk < 0.001) t.ftk = t.fyk_Rechen;
    t.fyd = t.fyk_Rechen / gs;
    t.ftd = t.ftk / gs;
  }

  // Yield strain: with a given x/d limit the strain at which the steel
  // reaches the limit depth, εs = (1/ξ - 1)·|εcu2|; else fyd/Es.
  if (s->Norm_Neu == 0) {
    t.eps_yd = 3.0;
  } else if (s->xd_Grenze >= 0.001 && s->xd_Grenze <= 0.999) {
    const double eps_cu2 = (s->Beton != nullptr && s->Anzahl_Beton > 0) ? s->Beton[0].eps_cu2 : -3.5;
    // Both factors are negative, so the strain comes out positive: ξ = 0.45 and εcu2 = -3.5 give
    // (1 - 2.222)·(-3.5) ≈ 4.28 ‰.
    t.eps_yd = (1.0 - 1.0 / s->xd_Grenze) * eps_cu2;
  } else if (s->xd_Grenze > 0.999) {
    // With x/d = 1 the neutral axis lies at the steel, so its strain there is zero.
    t.eps_yd = 0.0;
  } else {
    t.eps_yd = t.Es > 0.0 ? 1000.0 * t.fyd / t.Es : 0.0;  // EN 1992-1-1 3.2.7: εyd = fyd/Es
  }
  // A free grade has its limit strain raised to the yield strain, without a report; for it the
  // block below then finds nothing to cut.
  if (g >= kStahl_Frei && t.eps_uk < t.eps_yd) t.eps_uk = t.eps_yd;
  int lowered = 0;
  // For the other grades it is the yield strain that is cut back to eps_uk. With ξ = 0.3 and εcu2
  // = -3.5 the yield strain would be 8.17 ‰; grade 2 with eps_uk = 5 gets 5 and the answer 1. The
  // resulting equality makes Calc_StahlBeton_Materialdaten derive x/d anew.
  if (t.eps_uk < t.eps_yd) {
    if (t.eps_yd - t.eps_uk > 0.001) lowered = 1;
    t.eps_yd = t.eps_uk;
  }
  t.Stahl_Wert_1 = 0.0;
  return lowered;
}


}  // namespace

// Selects the variant number the laws expect: 0 for the old standard or a null structure, 4 as
// soon as one of the EC 2 switches is set, even together with Oenorm, then 3 for ÖNORM and 1 for
// the rest.
int Get_StahlBeton_Variante(const StahlBeton_Struct* s) {
  if (s == nullptr || s->Norm_Neu == 0) return 0;
  if (Hat_EC2(s)) return 4;
  return s->Oenorm != 0 ? 3 : 1;
}

// Keeps the counts, the arrays and the annex block; only the header values and the contents of the
// entries go back to their defaults.
void Reset_StahlBeton_Werte(StahlBeton_Struct* s) {
  if (s == nullptr) return;
  s->Norm_Neu = s->Neue_Ausgabe = s->Oenorm = s->EC2_NA = s->EC2_NA_2 = 0;
  s->Bemessungssituation = s->Reserve_A = s->Reserve_B = 0;
  s->Arbeitslinie = s->Niveau_Polynom = 0;
  s->gamma_c = s->gamma_s = s->Modulverhaeltnis = s->xd_Grenze = 0.0;
  if (s->Beton != nullptr)
    for (int i = 0; i < s->Anzahl_Beton; ++i) s->Beton[i] = StahlBeton_Beton{};
  if (s->Stahl != nullptr)
    for (int i = 0; i < s->Anzahl_Stahl; ++i) s->Stahl[i] = StahlBeton_Stahl{};
}

// The arrays come from Mem_Calloc and the annex block from new, so each needs its own way of
// release. The pointers are nulled, which makes a second call harmless; the counts stay, which is
// why the loops over entries also test the pointer.
void Free_StahlBeton_Struct(StahlBeton_Struct* s) {
  if (s == nullptr) return;
  if (s->Beton != nullptr) Mem_Free(KUVO_HERE, s->Beton);
  if (s->Stahl != nullptr) Mem_Free(KUVO_HERE, s->Stahl);
  delete s->NAD_EC2;
  s->Beton = nullptr;
  s->Stahl = nullptr;
  s->NAD_EC2 = nullptr;
}

// Answers 0 on success and 1 on failure. Existing blocks are released first, so the three pointers
// must be null or owned on entry; a structure with undefined contents has to go through
// Clear_StahlBeton_Struct before.
int Make_StahlBeton_Struct(StahlBeton_Struct* s, int n_beton, int n_stahl) {
  if (s == nullptr) return 1;
  Free_StahlBeton_Struct(s);
  s->Anzahl_Beton = std::max(n_beton, 0);
  s->Anzahl_Stahl = std::max(n_stahl, 0);
  // The entries are plain records: zero-filled memory is their reset state.
  if (s->Anzahl_Beton > 0)
    s->Beton = static_cast<StahlBeton_Beton*>(
        Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(s->Anzahl_Beton), sizeof(StahlBeton_Beton)));
  if (s->Anzahl_Stahl > 0)
    s->Stahl = static_cast<StahlBeton_Stahl*>(
        Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(s->Anzahl_Stahl), sizeof(StahlBeton_Stahl)));
  s->NAD_EC2 = new (std::nothrow) NAD_EC2_Params;
  // After a failure, the blocks that were obtained stay in the structure and
  // Free_StahlBeton_Struct releases them.
  if ((s->Anzahl_Beton > 0 && s->Beton == nullptr) || (s->Anzahl_Stahl > 0 && s->Stahl == nullptr) ||
      s->NAD_EC2 == nullptr)
    return 1;
  Init_NAD_EC2_Params_Norm(kNorm_DIN1045_1, s->NAD_EC2);
  Reset_StahlBeton_Werte(s);
  return 0;
}

// Forgets the pointers without releasing them, for a structure whose pointers are undefined or
// belong to another one. Blocks it owns must be released before, or they are lost.
void Clear_StahlBeton_Struct(StahlBeton_Struct* s) {
  if (s == nullptr) return;
  s->Anzahl_Beton = s->Anzahl_Stahl = 0;
  s->Beton = nullptr;
  s->Stahl = nullptr;
  s->NAD_EC2 = nullptr;
  Reset_StahlBeton_Werte(s);
}

void Copy_StahlBeton_Beton(const StahlBeton_Beton* source, StahlBeton_Beton* target) {
  if (source != nullptr && target != nullptr) *target = *source;
}

void Copy_StahlBeton_Stahl(const StahlBeton_Stahl* source, StahlBeton_Stahl* target) {
  if (source != nullptr && target != nullptr) *target = *source;
}

// Deep copy: the target ends up with its own arrays and annex block. Copying onto itself is
// refused, since Make_StahlBeton_Struct would release the data before they are read. When memory
// runs out the target does not receive the source's values.
void Copy_StahlBeton_Struct(const StahlBeton_Struct* source, StahlBeton_Struct* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  if (Make_StahlBeton_Struct(target, source->Anzahl_Beton, source->Anzahl_Stahl) != 0) return;
  // The assignment of the whole header also overwrites the pointers with those of the source;
  // without saving and restoring them both structures would release the same blocks.
  StahlBeton_Beton* beton = target->Beton;
  StahlBeton_Stahl* stahl = target->Stahl;
  NAD_EC2_Params* nad = target->NAD_EC2;
  *target = *source;  // the header
  target->Beton = beton;
  target->Stahl = stahl;
  target->NAD_EC2 = nad;
  for (int i = 0; i < source->Anzahl_Beton && source->Beton != nullptr; ++i)
    Copy_StahlBeton_Beton(&source->Beton[i], &target->Beton[i]);
  for (int i = 0; i < source->Anzahl_Stahl && source->Stahl != nullptr; ++i)
    Copy_StahlBeton_Stahl(&source->Stahl[i], &target->Stahl[i]);
  // A source without an annex block leaves the DIN 1045-1 defaults set by Make_StahlBeton_Struct.
  if (source->NAD_EC2 != nullptr) Copy_NAD_EC2_Params(target->NAD_EC2, source->NAD_EC2);
}

// Enters raw values: kind 0 into the first concrete entry, where stahl is ignored, kind 1 into the
// steel entry stahl, where d3, d6 and d7 are ignored. The grade is not changed, and only a free
// grade keeps such values in the next fill; other grades are reloaded from their tables.
void Set_StahlBeton_Werte(StahlBeton_Struct* s, int kind, int stahl, double d1, double d2, double d3,
                          double d4, double d5, double d6, double d7) {
  if (s == nullptr) return;
  if (kind == 0) {
    if (s->Beton == nullptr || s->Anzahl_Beton < 1) return;
    StahlBeton_Beton& b = s->Beton[0];
    b.fck = d1;
    // For example d1 = 30 and d2 = 25.5 give α = 0.85.
    b.alpha_cc = d1 > 0.0 ? d2 / d1 : 0.0;  // d2 = α·fck; no α without a strength
    b.eps_c2 = d3;
    b.eps_cu2 = d4;
    b.n_Exponent = d5;
    b.Ecm = d6;
    b.fctm = d7;
    b.fcd = b.fcm = 0.0;
  } else if (kind == 1) {
    if (s->Stahl == nullptr || stahl < 0 || stahl >= s->Anzahl_Stahl) return;
    StahlBeton_Stahl& t = s->Stahl[stahl];
    t.fyk = t.fyk_Rechen = d1;
    t.ftk = d2;
    t.eps_uk = d4;
    t.Es = d5;
    t.Stahl_Wert_1 = t.fyd = t.ftd = 0.0;
  }
}

// Normalises in place and answers 0. The header comes first because the rules for the entries
// depend on the norm switches.
int Check_StahlBeton_Struct(StahlBeton_Struct* s) {
  if (s == nullptr) return 0;
  if (s->Norm_Neu != 0 && s->Neue_Ausgabe != 0) Set_Norm_Ausgabe(0);
  s->Norm_Neu = std::clamp(s->Norm_Neu, 0, 1);
  if (s->Norm_Neu == 0) {
    s->Neue_Ausgabe = s->Oenorm = s->EC2_NA = s->EC2_NA_2 = 0;
    s->gamma_c = s->gamma_s = 1.0;
  } else if (s->gamma_c < 0.001 || s->gamma_s < 0.001) {
    // Only the missing factor is replaced; one that was entered stays.
    double gc = 1.0, gs = 1.0;
    Faktoren_Situation_3(s, &gc, &gs);
    if (s->gamma_c < 0.001) s->gamma_c = gc;
    if (s->gamma_s < 0.001) s->gamma_s = gs;
  }

  for (int i = 0; i < s->Anzahl_Beton && s->Beton != nullptr; ++i) {
    StahlBeton_Beton& b = s->Beton[i];
    if (b.Guete < 0) b.Guete = 0;
    if (s->Norm_Neu == 0) {
      b.Leichtbeton = 0;
      b.Rohdichte = kRohdichte_Normal;
      b.alpha_cc = 1.0;
      if (b.Guete >= kBeton_Alt) b.Guete = 1;  // B25
    } else if (s->Oenorm != 0) {
      b.Leichtbeton = 0;
      b.Rohdichte = kRohdichte_Normal;
      b.alpha_cc = 1.0;
      if (b.Guete > kBeton_Frei) b.Guete = 22;                  // Ö-B25
      // The grade minus 5 is the table row: 14 to 19 are rows 9 to 14 (fck 55 to 100), outside the
      // Austrian rows, and become 29, which is row 24 (fck 45).
      if (b.Guete >= 14 && b.Guete <= 19) b.Guete = 29;         // Ö-B60
    } else if (b.Guete > kBeton_Frei) {
      b.Guete = 7;  // C20/25
      b.Leichtbeton = 0;
      b.Rohdichte = kRohdichte_Normal;
    }

    // The first matching case wins and brings density and flag into line. Where lightweight
    // concrete is allowed, 1600 sets the flag, 2100 with the flag becomes 2000, and 2100 without
    // it becomes normal concrete. A density left at 0 turns into lightweight concrete of 800, so
    // normal concrete needs its density entered.
    if (b.Rohdichte > kRohdichte_Normal) {
      b.Rohdichte = kRohdichte_Normal;
      b.Leichtbeton = 0;
    } else if (s->Norm_Neu == 0 || s->Oenorm != 0 || s->Neue_Ausgabe != 0 || s->EC2_NA_2 != 0) {
      b.Rohdichte = kRohdichte_Normal;
      b.Leichtbeton = 0;
    } else if (b.Rohdichte < 800.0) {
      b.Rohdichte = 800.0;  // EN 1992-1-1 11.1.1: lightweight concrete from 800 kg/m³
      b.Leichtbeton = 1;
    } else if (b.Leichtbeton != 0 && b.Rohdichte > 2000.0) {
      b.Rohdichte = 2000.0;
    } else if (b.Rohdichte <= 2000.0) {
      b.Leichtbeton = 1;
    } else if (b.Rohdichte >= 2001.0) {
      b.Rohdichte = kRohdichte_Normal;
      b.Leichtbeton = 0;
    }

    // Must follow the density cases, because Leichtbeton chooses between the two α values of the
    // annex. ÖNORM entries already have α = 1.0.
    if (s->Norm_Neu != 0 && s->Oenorm == 0) {
      if (b.alpha_cc < 0.001) {
        // EN 1992-1-1 3.1.6 (1) αcc, 11.3.5 (1) αlcc; the second variant
        // takes the value of EN 1992-2 3.1.6 (101).
        if (s->EC2_NA != 0 && s->NAD_EC2 != nullptr)
          b.alpha_cc = b.Leichtbeton ? s->NAD_EC2->alpha_lcc : s->NAD_EC2->alpha_cc;
        else if (s->EC2_NA_2 != 0 && s->NAD_EC2 != nullptr)
          b.alpha_cc = s->NAD_EC2->B_alpha_cc;
        else
          b.alpha_cc = 0.85;  // DIN 1045-1 9.1.6 (2)
      }
      if (b.n_Exponent < 1.0) b.n_Exponent = 1.0;
    }
  }

  for (int i = 0; i < s->Anzahl_Stahl && s->Stahl != nullptr; ++i) {
    StahlBeton_Stahl& t = s->Stahl[i];
    if (t.Guete < 0) t.Guete = 0;
    if (s->Norm_Neu == 0 && t.Guete >= 3) t.Guete = 2;  // BSt 500
    if (s->Oenorm == 0) {
      if (t.Guete > kStahl_Frei) t.Guete = 3;  // B500A
    } else {
      if (t.Guete > kStahl_Frei) t.Guete = 12;  // Ö-BSt 600
      if (t.Guete == 6) t.Guete = 11;           // Ö-BSt 550
    }
    // The factor applies to the whole structure, so the other steel entries are designed with 2.0
    // as well. Raising the situation to 2 keeps this step from repeating, and a γs set afterwards
    // is left alone.
    if (t.Guete == 5 && s->Bemessungssituation < 2) {
      s->gamma_s = 2.0;  // glass-fibre bar: partial factor of its approval
      s->Bemessungssituation = 2;
    }
  }
  return 0;
}

// Brings the whole structure up to date: annex block, normalisation, concrete, steel, then the x/d
// limit and the rescaling for nonlinear methods. Answers 1 when a yield strain had to be cut or
// x/d cannot be determined. A null annex keeps the block already held.
int Calc_StahlBeton_Materialdaten(StahlBeton_Struct* s, const NAD_EC2_Params* annex) {
  if (s == nullptr) return 0;
  const int variant = Get_StahlBeton_Variante(s);
  // The annex block has to be current before the check, which reads α and the missing partial
  // factors from it.
  if (s->NAD_EC2 != nullptr) {
    if (s->Norm_Neu == 0 || !Hat_EC2(s)) {
      Init_NAD_EC2_Params_Norm(kNorm_DIN1045_1, s->NAD_EC2);
    } else if (annex != nullptr && !Annex_schon_kopiert(*s->NAD_EC2, *annex)) {
      Copy_NAD_EC2_Params(s->NAD_EC2, annex);
    }
  }
  Check_StahlBeton_Struct(s);

  // Concrete before steel: with a given x/d limit Fuelle_Stahl needs the εcu2 of the first
  // concrete entry.
  for (int i = 0; i < s->Anzahl_Beton && s->Beton != nullptr; ++i) Fuelle_Beton(s, variant, s->Beton[i]);

  int result = 0;
  for (int i = 0; i < s->Anzahl_Stahl && s->Stahl != nullptr; ++i)
    if (Fuelle_Stahl(s, s->Stahl[i])) result = 1;

  // Limit of x/d from the strains of the first concrete and steel entry:
  // ξ = εcu2/(εcu2 - εyd).
  if (s->Norm_Neu == 0) {
    s->xd_Grenze = 0.0;
  } else if (s->Beton != nullptr && s->Anzahl_Beton > 0 && s->Stahl != nullptr && s->Anzahl_Stahl > 0) {
    const StahlBeton_Stahl& t = s->Stahl[0];
    // A given limit stays unless the steel reached its limit strain. For the cut yield strain of 5
    // ‰ and εcu2 = -3.5 the new value is 3.5/8.5 ≈ 0.412.
    if (s->xd_Grenze < 0.001 || t.eps_yd == t.eps_uk) {
      const double eps = s->Beton[0].eps_cu2;
      const double nenner = t.eps_yd - eps;
      if (std::fabs(nenner) < 1e-12) {
        // No strain at all (a free grade entered without strains): x/d cannot
        // be determined and the material data count as faulty.
        s->xd_Grenze = 0.0;
        result = 1;
      } else {
        // The result remains in the structure and the next fill takes it as a given limit: εyd =
        // 2.174 gives 0.617, which leads back to 2.174. To have it derived from changed materials,
        // xd_Grenze must be set to 0 first.
        s->xd_Grenze = -eps / nenner;
      }
    }
    if (s->xd_Grenze > 0.999) s->xd_Grenze = 1.0;
  }

  // Nonlinear methods (DIN 1045-1 8.5.1, EN 1992-2 5.7): the strengths are
  // rescaled to the common partial factor γR of the system.
  if (s->Norm_Neu != 0 && s->Niveau_Polynom != 0 && s->gamma_c > 1.01) {
    const double g = s->Bemessungssituation == 0 ? 1.3 : 1.1;
    // Both ratios need the old factors, so they are formed before the factors are overwritten. The
    // design strengths stay as they were: with γc = 1.5 and γR = 1.3, fck = 30 becomes 26, and
    // 26/1.3 = 30/1.5 = 20.
    const double rc = g / s->gamma_c;
    const double rs = s->gamma_s > 0.0 ? g / s->gamma_s : 1.0;
    s->gamma_c = s->gamma_s = g;
    for (int i = 0; i < s->Anzahl_Beton && s->Beton != nullptr; ++i) {
      StahlBeton_Beton& b = s->Beton[i];
      b.fck *= rc;
      // From here on eps_c2 and eps_cu2 hold the peak and ultimate strain of the nonlinear law,
      // evaluated for the rescaled fck.
      b.eps_c2 = Calc_Beton_eps_c1(variant, b.Guete, b.fck, b.Rohdichte, &b.eps_cu2);
      b.fctm *= rc;
      b.fcm *= rc;
      b.Ecm *= rc;
      b.fcd = Fcd(b, s->gamma_c);
    }
    for (int i = 0; i < s->Anzahl_Stahl && s->Stahl != nullptr; ++i) {
      StahlBeton_Stahl& t = s->Stahl[i];
      t.fyk_Rechen *= rs;
      t.ftk *= rs;
      t.fyd = t.fyk_Rechen / s->gamma_s;
      t.ftd = t.ftk / s->gamma_s;
    }
  }
  return result;
}

// Saves the state in k and then turns the first concrete entry and the steel into the
// stress-strain law chosen by Arbeitslinie; further concrete entries stay untouched. Answers 0
// without a concrete entry or memory. There is one level of saving only: a second call before
// Reset_Nachweis_Niveau_Polynom would save the already changed values over the originals.
int Set_Nachweis_Niveau_Polynom(StahlBeton_Struct* s, double gamma_c, double gamma_s, int mode,
                                StahlBeton_Niveau_Kopie& k) {
  if (s == nullptr || s->Beton == nullptr || s->Anzahl_Beton < 1) return 0;
  const int variant = Get_StahlBeton_Variante(s);
  try {
    // The only step that can run out of memory comes before the first change, so a failure leaves
    // the structure as it was.
    k.stahl.resize(static_cast<std::size_t>(std::max(s->Anzahl_Stahl, 0)));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  StahlBeton_Beton& b = s->Beton[0];
  k.gamma_c = s->gamma_c;
  k.gamma_s = s->gamma_s;
  k.Guete = b.Guete;
  k.fck = b.fck;
  k.alpha_cc = b.alpha_cc;
  k.eps_c2 = b.eps_c2;
  k.eps_cu2 = b.eps_cu2;
  k.n_Exponent = b.n_Exponent;
  k.Ecm = b.Ecm;
  k.Rohdichte = b.Rohdichte;
  k.fctm = b.fctm;
  k.fcm = b.fcm;
  k.Nichtlinear = b.Nichtlinear;
  for (int i = 0; i < s->Anzahl_Stahl && s->Stahl != nullptr; ++i) {
    const StahlBeton_Stahl& t = s->Stahl[i];
    // The values are assigned by position, so their order must match the members of
    // StahlBeton_Niveau_Kopie::Stahl.
    k.stahl[i] = {t.Guete, t.fyk_Rechen, t.fyk, t.ftk, t.eps_yd, t.eps_uk, t.Es, t.Stahl_Wert_1};
  }
  k.held = true;

  if (mode == 1) {
    // Mean level: the factors passed by the caller are replaced, and α no longer reduces the
    // strength.
    Faktoren_Situation_3(s, &gamma_c, &gamma_s);
    b.alpha_cc = 1.0;
  }
  if (gamma_c <= 0.0) gamma_c = 1.0;
  if (gamma_s <= 0.0) gamma_s = 1.0;

  // Law 4 leaves strengths and strains alone; only the partial factors, and α in mode 1, change.
  if (s->Arbeitslinie != 4) {
    for (int i = 0; i < s->Anzahl_Stahl && s->Stahl != nullptr; ++i) {
      StahlBeton_Stahl& t = s->Stahl[i];
      t.fyd = t.fyk_Rechen / gamma_s;
      if (t.Guete == 4) t.ftk = Get_BSt_ftk(t.Guete, t.fyk_Rechen, &t.eps_uk);
      t.ftd = t.ftk / gamma_s;
      // The yield strain now follows from the stress alone, not from the x/d limit: 500/1.15 with
      // Es = 200000 gives 2.174 ‰.
      t.eps_yd = t.Es > 0.0 ? 1000.0 * t.fyd / t.Es : 0.0;
    }
  }

  switch (s->Arbeitslinie) {
    case 4:
      break;
    case 2:
    case 3: {
      b.fcd = b.alpha_cc * b.fck / gamma_c;
      double e = 0.0, eps_lin = 0.0, eps_u = b.eps_cu2;
      // Law 3 takes the concrete modulus from the steel: 200000/10/1.5 = 13333. Without a ratio or
      // steel entry it goes to the bilinear strains below, not to Ecm.
      if (s->Arbeitslinie == 3 && s->Modulverhaeltnis > 0.001 && s->Stahl != nullptr && s->Anzahl_Stahl > 0)
        e = s->Stahl[0].Es / s->Modulverhaeltnis / gamma_c;
      else if (s->Arbeitslinie == 2 && b.Ecm > 0.001)
        e = b.Ecm / gamma_c;
      if (e > 0.0) {
        // Compressive strains are negative, so max picks the smaller amount: fcd = 17 with e =
        // 13333 gives -1.275 ‰, while e = 4000 would give -4.25 and is held at an εcu2 of -3.5.
        eps_lin = std::max(-1000.0 * b.fcd / e, b.eps_cu2);
      } else {
        // EN 1992-1-1 3.1.7 (2), Figure 3.4: bilinear law
        eps_lin = Calc_Beton_eps_c3(variant, b.Guete, b.fck, b.Rohdichte, &eps_u);
        // The modulus that reaches fcd exactly at eps_lin: 17 at -1.75 ‰ gives about 9714.
        e = eps_lin < 0.0 ? -1000.0 * b.fcd / eps_lin : 0.0;
      }
      b.Ecm = e;
      b.fctm /= gamma_c;
      b.eps_c2 = eps_lin;
      b.eps_cu2 = eps_u;
      // With exponent 1 the parabola becomes a straight line up to eps_c2.
      b.n_Exponent = 1.0;
      b.Nichtlinear = 0;
      // As a free grade the entry keeps the values of this law; under its table grade a fill would
      // reload them.
      b.Guete = kBeton_Frei;
      break;
    }
    case 1:
      // EN 1992-1-1 3.1.5: the nonlinear law with fcm
      b.fcd = b.fcm / gamma_c;
      b.Ecm /= gamma_c;
      b.fctm /= gamma_c;
      // A free grade keeps its own strains and exponent. Otherwise n_Exponent now carries the
      // factor k, which Nichtlinear marks. fcd and Ecm must both be divided by γc before, so that
      // it cancels in variant 4: fcm = 38, Ecm ≈ 32837 and εc1 ≈ -2.16 give k ≈ 1.96.
      if (b.Guete < kBeton_Frei) {
        b.eps_c2 = Calc_Beton_eps_c1(variant, b.Guete, b.fck, b.Rohdichte, &b.eps_cu2);
        b.n_Exponent = Calc_Beton_k_Faktor(variant, b.fcd, b.Ecm, b.eps_c2);
      }
      b.Nichtlinear = 1;
      b.Guete = kBeton_Frei;
      break;
    default:
      // The parabola-rectangle law keeps its strains and exponent; only strengths and modulus are
      // reduced.
      b.fcd = b.alpha_cc * b.fck / gamma_c;
      b.Ecm /= gamma_c;
      b.fctm /= gamma_c;
      b.Nichtlinear = 0;
      b.Guete = kBeton_Frei;
      break;
  }

  if (s->Arbeitslinie != 4) {
    // Creep by the effective modulus: strains ·(1 + φ), modulus /(1 + φ)
    // (EN 1992-1-1 5.8.6 (4)); shrinkage as a strain offset.
    if (b.phi_Kriechzahl > 0.001) {
      // The stresses stay while the curve is stretched: φ = 2 turns -2.0 into -6.0 and leaves a
      // third of the modulus.
      b.eps_c2 *= 1.0 + b.phi_Kriechzahl;
      b.eps_cu2 *= 1.0 + b.phi_Kriechzahl;
      b.Ecm /= 1.0 + b.phi_Kriechzahl;
    }
    // Shrinkage is entered negative and stored as a positive offset, -0.3 as 0.3; a positive or
    // negligible entry gives 0.
    b.Schwinddehnung = b.eps_cs < -0.001 ? -b.eps_cs : 0.0;
  }
  s->gamma_c = gamma_c;
  s->gamma_s = gamma_s;
  return 1;
}

// Counterpart of Set_Nachweis_Niveau_Polynom: puts the saved inputs back and has the dependent
// values computed from them. Answers 0 when nothing is held, so a repeated call does nothing.
int Reset_Nachweis_Niveau_Polynom(StahlBeton_Struct* s, StahlBeton_Niveau_Kopie& k) {
  if (!k.held || s == nullptr) return 0;
  s->gamma_c = k.gamma_c;
  s->gamma_s = k.gamma_s;
  if (s->Beton != nullptr && s->Anzahl_Beton > 0) {
    StahlBeton_Beton& b = s->Beton[0];
    b.Guete = k.Guete;
    b.fck = k.fck;
    b.alpha_cc = k.alpha_cc;
    b.eps_c2 = k.eps_c2;
    b.eps_cu2 = k.eps_cu2;
    b.n_Exponent = k.n_Exponent;
    b.Ecm = k.Ecm;
    b.Rohdichte = k.Rohdichte;
    b.fctm = k.fctm;
    b.fcm = k.fcm;
    b.Nichtlinear = k.Nichtlinear;
  }
  // The number of steel entries may have changed since saving, so only those present on both sides
  // are restored.
  const int n = std::min(s->Anzahl_Stahl, static_cast<int>(k.stahl.size()));
  for (int i = 0; i < n && s->Stahl != nullptr; ++i) {
    StahlBeton_Stahl& t = s->Stahl[i];
    const StahlBeton_Niveau_Kopie::Stahl& c = k.stahl[i];
    t.Guete = c.Guete;
    t.fyk_Rechen = c.fyk_Rechen;
    t.fyk = c.fyk;
    t.ftk = c.ftk;
    t.eps_yd = c.eps_yd;
    t.eps_uk = c.eps_uk;
    t.Es = c.Es;
    t.Stahl_Wert_1 = c.Stahl_Wert_1;
  }
  // Must come after the restoring, since it works from the grades and factors just put back; it
  // also renews the steel design values, which the copy does not contain. The null annex keeps the
  // structure's own block.
  Calc_StahlBeton_Materialdaten(s, 0);
  k.stahl.clear();
  k.stahl.shrink_to_fit();
  k.held = false;
  return 1;
}

}  // namespace kuvo
