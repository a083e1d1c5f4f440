// Characteristic compressive strength f_k of masonry: DIN 1053-100 Tab. 4
// and 5, and EN 1996-1-1 Eq. (3.1) f_k = K·f_b^α·f_m^β with the parameters of
// the German national annex, the derivation text for the document, the pass
// over similar units and the fallback to the DIN table.
#include <cmath>
#include <cstdio>

#include "codes/nad.h"
#include "common/ttool.h"
#include "masonry/mwkkatalog.h"
#include "masonry/mwkmat.h"

namespace kuvo {

namespace {

// DIN 1053-100 Tab. 4 and 5: f_k [N/mm²] by strength class (rows) and mortar
// I, II, IIa, III, IIIa, DM, LM21, LM36; 0 = no value.
const double kFk_DIN[kMwk_Klassen][kMwk_Moertel] = {
    {0.9, 1.5, 1.5, 0, 0, 1.8, 1.2, 1.5},        // 2
    {1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5},      // 4
    {1.5, 2.8, 3.1, 3.7, 0, 4.7, 2.2, 2.8},      // 6
    {1.8, 3.1, 3.7, 4.4, 0, 6.2, 2.5, 3.1},      // 8
    {2.2, 3.4, 4.4, 5.0, 0, 6.6, 2.7, 3.3},      // 10
    {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},    // 12
    {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4},    // 16
    {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},   // 20
    {0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4},    // 28
    {0, 0, 0, 11.0, 12.5, 0, 0, 0},              // 36
    {0, 0, 0, 12.5, 14.0, 0, 0, 0},              // 48
    {0, 0, 0, 14.0, 15.5, 0, 0, 0},              // 60
};

// f_k [N/mm²] of the approval units (unit numbers 17 to 25) for the strength
// classes 4, 6, 8, 10, 12.
const double kFk_Zulassung[9][5] = {
    {2.3, 3.1, 3.7, 4.2, 4.7},  // 17 Plan-T
    {1.3, 1.8, 0, 0, 0},        // 18 T8/T9
    {0, 1.4, 1.8, 2.2, 2.6},    // 19 T10
    {1.0, 1.8, 2.1, 2.6, 3.1},  // 20 T12
    {1.8, 2.6, 3.1, 3.4, 3.9},  // 21 T14
    {1.8, 2.6, 3.1, 3.4, 3.9},  // 22 T16
    {0, 2.6, 3.1, 3.6, 0},      // 23 S9
    {0, 2.6, 3.1, 3.6, 0},      // 24 S10
    {0, 0, 3.7, 4.2, 0},        // 25 S11
};

// Must hold before kFk_DIN is indexed, since both arguments are used directly as row and column.
bool In_Range(int klasse, int moertel) {
  return klasse >= 0 && klasse < kMwk_Klassen && moertel >= 0 && moertel < kMwk_Moertel;
}

bool General_Purpose(int moertel) { return moertel >= Mwk_MG_II && moertel <= Mwk_MG_IIIa; }
bool Concrete_Kind(int sorte) { return sorte == Mwk_Leichtbetonstein || sorte == Mwk_Betonstein; }

// The parameters K, α, β of one case.
struct Parameters {
  // K = 0 means that no case matched and is what the similar-unit steps test for. An α or β of 0
  // means that the factor is left out of the product, not raised to the power 0.
  double K = 0.0, alpha = 0.0, beta = 0.0;
};

// Set "high": K 0.69 with mortar II, 0.79 with IIa, III, IIIa; α 0.585, β 0.162.
Parameters Set_High(int moertel) { return {moertel == Mwk_MG_II ? 0.69 : 0.79, 0.585, 0.162}; }
// Set "low": K 0.68 with II or IIa, 0.70 with III or IIIa; α 0.605, β 0.189.
Parameters Set_Low(int moertel) { return {moertel <= Mwk_MG_IIa ? 0.68 : 0.70, 0.605, 0.189}; }
// Set "solid": K 0.95, α 0.585, β 0.162.
Parameters Set_Solid() { return {0.95, 0.585, 0.162}; }

// The three helpers change fb in place. The bounded value travels back through the reference to
// Calc_Mwk_fk, where it enters the power and the printed text.
void Bound_Below(double& fb, double lo) { if (fb < lo) fb = lo; }
void Bound_Above(double& fb, double hi) { if (fb > hi) fb = hi; }
void Bound(double& fb, double lo, double hi) { Bound_Below(fb, lo); Bound_Above(fb, hi); }

// Perforated clay and perforated calcium-silicate units with general-purpose
// mortar: low set below f_b = 10, high set from 10, f_b within 5..75 and at
// most 25 with mortar II or IIa.
Parameters Perforated_General(int moertel, double& fb) {
  // The lower bound comes before the choice of set: f_b = 4 is raised to 5 and takes the low set.
  // With mortar IIa, f_b = 30 takes the high set with K = 0.79 and is cut to 25.
  Bound(fb, 5.0, 75.0);
  if (fb < 10.0) return Set_Low(moertel);
  if (moertel <= Mwk_MG_IIa) Bound_Above(fb, 25.0);
  return Set_High(moertel);
}

// General-purpose mortar (II, IIa, III, IIIa).
Parameters General_Mortar(int number, int sorte, int lochbild, int moertel, double fm, double& fb,
                          int aehnliche) {
  // The numbered blocks are not exclusive: a later one overwrites p, while limits already put on
  // fb stay. Clay unit 5 runs through blocks 1 and 2, and the parameters of block 2 win, so the
  // order of the blocks matters.
  Parameters p;
  const bool clay = sorte == Mwk_Mauerziegel;
  const bool solid = lochbild == Mwk_Vollstein;
  // 1. Clay units 2, 3, 5 and 38, calcium-silicate hollow and perforated units.
  if ((clay && (number == 2 || number == 3 || number == 5 || number == 38)) ||
      (sorte == Mwk_Kalksandstein && (lochbild == Mwk_Hohlblockstein || lochbild == Mwk_Hochlochstein))) {
    if (clay && number == 38) {
      // Mortar II is treated as IIa here, which lifts K from 0.69 to 0.79. Mapping IIIa to III
      // leaves K as it is, because the high set gives both 0.79.
      const int m = moertel == Mwk_MG_II ? Mwk_MG_IIa : moertel == Mwk_MG_IIIa ? Mwk_MG_III : moertel;
      Bound(fb, 10.0, 25.0);
      p = Set_High(m);
    } else {
      p = Perforated_General(moertel, fb);
    }
  }
  // 2. Clay units 4 and 5.
  if (clay && (number == 4 || number == 5)) {
    // For unit 5 this starts from the fb that block 1 has already bounded. With mortar IIa and f_b
    // = 20, block 1 keeps 20; this block then sets K = 0.63 and cuts f_b to 15.
    Bound_Below(fb, 5.0);
    if (fb < 10.0) {
      p = {moertel <= Mwk_MG_IIa ? 0.54 : 0.56, 0.605, 0.189};
    } else {
      p = {moertel == Mwk_MG_II ? 0.55 : 0.63, 0.585, 0.162};
      Bound_Above(fb, 75.0);
      Bound_Above(fb, 15.0);
    }
  }
  // 3. Solid clay and solid calcium-silicate units.
  if ((clay || sorte == Mwk_Kalksandstein) && solid) {
    p = Set_Solid();
    Bound_Above(fb, moertel <= Mwk_MG_IIa ? 45.0 : 60.0);
  }
  // 4. Lightweight-concrete and concrete units.
  if (Concrete_Kind(sorte)) {
    const bool lightweight = sorte == Mwk_Leichtbetonstein;
    if (solid && lightweight && (number == 1 || number == 2)) {
      p = {0.67, 0.74, 0.13};
    } else if (solid && lightweight && (number == 3 || number == 4)) {
      Bound(fb, 2.5, 75.0);
      p = fb >= 10.0 ? Parameters{0.79, 0.585, 0.162} : Set_Low(moertel);
    } else if (solid && !lightweight && (number == 3 || number == 4)) {
      p = Set_Solid();
    } else if (!solid && number == 0) {
      p = {0.74, 0.63, 0.1};
    }
    // Applies to concrete units even when no case above matched, so the similar-unit step sees the
    // cut value. The mortar counts with at most 10: f_m = 2.5 limits f_b to 7.5, f_m = 20 to 30.
    // The parameter set has been chosen before this cut.
    Bound_Above(fb, 3.0 * std::fmin(fm, 10.0));
  }
  // 5. Similar units.
  if (p.K == 0.0 && aehnliche) {
    // Reached only in the second pass and only without a match so far. Clay borrows the
    // perforated-unit rules, concrete kinds the set of their solid or hollow form; other kinds
    // keep K = 0.
    if (clay) p = Perforated_General(moertel, fb);
    else if (Concrete_Kind(sorte)) p = solid ? Parameters{0.67, 0.74, 0.13} : Parameters{0.74, 0.63, 0.1};
  }
  return p;
}

// Thin-bed mortar.
Parameters Thin_Bed_Mortar(int number, int sorte, int lochbild, double fm, double& fb, int aehnliche) {
  // The sets written out in this method have β = 0, so f_m has no influence on them. It counts
  // again only when the similar-unit step hands over to General_Mortar.
  Parameters p;
  const bool solid = lochbild == Mwk_Vollstein;
  // 1. Calcium-silicate units 5, 6, 7.
  if (sorte == Mwk_Kalksandstein) {
    if (number == 7) { p = {1.7, 0.63, 0.0}; Bound_Above(fb, 35.0); }
    else if (number == 5) { p = {0.8, 0.8, 0.0}; Bound_Above(fb, 45.0); }
    else if (number == 6) { p = {1.15, 0.585, 0.0}; Bound_Above(fb, 25.0); }
  }
  // 2. Solid aerated-concrete units.
  if (sorte == Mwk_Porenbetonstein && solid) {
    Bound(fb, 2.5, 10.0);
    p = {0.9, fb >= 5.0 ? 0.75 : 0.76, 0.0};
  }
  // 3. Clay units 14 and 39.
  if (sorte == Mwk_Mauerziegel && (number == 14 || number == 39)) {
    Bound(fb, 7.5, 25.0);
    // K falls in steps as f_b rises. Because f_b is already cut to 25, the last value 0.66 applies
    // to units of 25 and above; f_b = 15 gives 0.70.
    const double K = fb < 10.0 ? 0.75 : fb < 12.5 ? 0.73 : fb < 15.0 ? 0.71 : fb < 20.0 ? 0.70
                   : fb < 25.0 ? 0.68 : 0.66;
    p = {K, 0.7, 0.0};
  }
  // 4. Similar units.
  if (p.K == 0.0 && aehnliche) {
    // Calcium-silicate units borrow the sets of units 6 (not solid) and 5 (solid). Clay is treated
    // as if laid in mortar III, so its limits on fb come from General_Mortar.
    if (sorte == Mwk_Kalksandstein && !solid) { p = {1.15, 0.585, 0.0}; Bound_Above(fb, 25.0); }
    else if (sorte == Mwk_Kalksandstein) { p = {0.8, 0.8, 0.0}; Bound_Above(fb, 45.0); }
    else if (sorte == Mwk_Mauerziegel || sorte == Mwk_Porenbetonstein)
      p = General_Mortar(number, sorte, lochbild, Mwk_MG_III, fm, fb, aehnliche);
  }
  return p;
}

// Lightweight mortar LM21, LM36.
Parameters Lightweight_Mortar(int sorte, int moertel, double fm, double& fb) {
  // There is no similar-unit switch here, so a second pass gives the same parameters as the first.
  const bool lm21 = moertel == Mwk_MG_LM21;
  if (sorte == Mwk_Mauerziegel || sorte == Mwk_Kalksandstein) {
    Bound(fb, 2.5, 35.0);
    double K;
    if (fb < 5.0) {
      K = lm21 ? 0.74 : 0.85;
    } else if (fb < 7.5) {
      K = lm21 ? 0.74 : 1.0;
    } else {
      K = lm21 ? 0.81 : 1.05;
      // The cut follows the choice of K: with LM36, f_b = 12 takes K = 1.05 and enters the power
      // as 10.
      Bound_Above(fb, lm21 ? 15.0 : 10.0);
    }
    return {K, 0.459, 0.0};
  }
  if (Concrete_Kind(sorte)) {
    Bound_Above(fb, lm21 ? 10.0 : 3.0 * fm);
    return {0.79, 0.66, 0.0};
  }
  return {};
}

// The reason lines why EN 1996-1-1 with the annex gives no f_k; answers the
// number of lines written.
int Append_Reasons(std::string& text, int moertel, int sorte, int lochbild) {
  const bool clay = sorte == Mwk_Mauerziegel;
  const bool dm = moertel == Mwk_MG_DM;
  const bool concrete = Concrete_Kind(sorte);
  int lines = 0;
  // The count lets the caller decide whether to add the closing words of the sentence, so each
  // reason must go through this helper.
  auto line = [&](const char* s) { text += s; ++lines; };
  if (moertel == Mwk_MG_I) line(" ** Mörtelgruppe I ** \n");
  if (clay && lochbild == Mwk_Hohlblockstein) line(" ** Mauerziegel als Hohlblockstein ** \n");
  if (clay && dm) line(" ** Mauerziegel mit Dünnbettmörtel ** \n");
  if (concrete && lochbild == Mwk_Hochlochstein) line(" ** Leichtbeton- und Betonstein als Hochlochstein ** \n");
  if (concrete && dm) line(" ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n");
  const bool combination =
      (clay && lochbild == Mwk_Hohlblockstein) || (clay && dm) ||
      (concrete && (lochbild == Mwk_Hochlochstein || dm)) ||
      (sorte == Mwk_Kalksandstein && lochbild != Mwk_Vollstein && dm) ||
      (sorte == Mwk_Porenbetonstein && lochbild != Mwk_Vollstein) ||
      (sorte == Mwk_Porenbetonstein && lochbild == Mwk_Vollstein && !dm);
  if (combination) line(" ** diese Kombination aus Stein und Mörtel ** \n");
  return lines;
}

// The formula line of the derivation text, with document markup or plain.
void Append_Formula(std::string& text, double fk, double K, double alpha, double fb, double beta, double fm,
                    bool klartext) {
  // A factor with exponent 0 is left out of the formula and of the value list alike, so the text
  // shows just what was multiplied.
  if (klartext) {
    text += " fk = K";
    if (alpha > 0.0) text += "*fbk^║";
    if (beta > 0.0) text += "*fm^╗";
  } else {
    const char* times = "╬/.╬r";
    text += " f╬\\k╬r = K";
    if (alpha > 0.0) text += Format_String("%sf╬\\bk╬r╬/║╬r", times);
    if (beta > 0.0) text += Format_String("%sf╬\\m╬r╬/╗╬r", times);
  }
  text += Format_String(" = %.2lf MN/m², K = %.2lf", fk, K);
  // The plain and the marked-up format string share one argument list; both need the same
  // placeholders in the same order.
  if (alpha > 0.0)
    text += Format_String(klartext ? ", ║ = %.3lf, fbk = %.2lf MN/m²" : ", ║ = %.3lf, f╬\\bk╬r = %.2lf MN/m²",
                      alpha, fb);
  if (beta > 0.0)
    text += Format_String(klartext ? ", ╗ = %.3lf, fm = %.2lf MN/m²" : ", ╗ = %.3lf, f╬\\m╬r = %.2lf MN/m²",
                      beta, fm);
  text += "\n";
}

}  // namespace


double Get_Mwk_fk_DIN_Tabelle(int klasse, int moertel) {
  return In_Range(klasse, moertel) ? kFk_DIN[klasse][moertel] : 0.0;
}

double Get_Mwk_Moertelfestigkeit(const Mwk_Regeln& regeln, int moertel) {
  static const double kFm[kMwk_Moertel] = {0, 2.5, 5, 10, 20, 10, 5, 5};
  if (!regeln.Tabellen_erlaubt() || moertel < 0 || moertel >= kMwk_Moertel) return 0.0;
  return kFm[moertel];
}

double Get_Mwk_fk_Katalogstein(int unit_number, int klasse) {
  // Class index 0 (class 2) has no column in the approval table, hence klasse - 1. Unit 20 with
  // klasse 3, which is class 8, gives 2.1.
  if (unit_number < 17 || unit_number > 25 || klasse < 1 || klasse > 5) return 0.0;
  return kFk_Zulassung[unit_number - 17][klasse - 1];
}

// Answers K and hands back α, β and the bounded f_b through the pointers, any of which may be
// null. On entry *fb must hold the unbounded strength of the class; without a pointer it counts as
// 0. An answer of 0 means that the equation has no case for this combination.
double Get_Mwk_fk_Parameter(int katalogstein, int sorte, int lochbild, int moertel, double fm, double* fb,
                            double* alpha, double* beta, int aehnliche) {
  double f = fb != nullptr ? *fb : 0.0;
  const int number = Map_Mwk_Katalognummer(sorte, katalogstein);
  Parameters p;
  if (General_Purpose(moertel)) p = General_Mortar(number, sorte, lochbild, moertel, fm, f, aehnliche);
  else if (moertel == Mwk_MG_DM) p = Thin_Bed_Mortar(number, sorte, lochbild, fm, f, aehnliche);
  else if (moertel == Mwk_MG_LM21 || moertel == Mwk_MG_LM36) p = Lightweight_Mortar(sorte, moertel, fm, f);
  if (fb != nullptr) *fb = f;
  if (alpha != nullptr) *alpha = p.alpha;
  if (beta != nullptr) *beta = p.beta;
  return p.K;
}

double Calc_Mwk_fk_DIN_Sonderfaelle(double fk, int klasse, int moertel, int sorte, int lochbild) {
  if (!In_Range(klasse, moertel) || sorte < 0 || sorte >= kMwk_Steinsorten || lochbild < 0 ||
      lochbild >= kMwk_Lochbilder)
    return fk;
  // The thin-bed rule replaces the value passed in: perforated clay of class 12 drops from 6.9 to
  // 5.6. For class 2 mortar III has no entry, so the result is 0, meaning no value.
  const bool solid = lochbild == Mwk_Vollstein;
  // Thin-bed mortar: the value of mortar III, except solid calcium-silicate
  // and solid aerated-concrete units (DIN 1053-100 Tab. 4, footnotes).
  if (moertel == Mwk_MG_DM && !((sorte == Mwk_Kalksandstein || sorte == Mwk_Porenbetonstein) && solid))
    fk = kFk_DIN[klasse][Mwk_MG_III];
  const bool lightweight = moertel == Mwk_MG_LM21 || moertel == Mwk_MG_LM36;
  // Index 0 is class 2; this lowers LM36 from 1.5 to 1.2.
  if (sorte == Mwk_Mauerziegel && klasse == 0 && lightweight) fk = 1.2;
  // Index 1 is class 4: LM21 drops from 2.2 to 1.5, LM36 from 2.5 to 2.2.
  if ((sorte == Mwk_Mauerziegel || sorte == Mwk_Kalksandstein) && klasse == 1) {
    if (moertel == Mwk_MG_LM21) fk = 1.5;
    if (moertel == Mwk_MG_LM36) fk = 2.2;
  }
  return fk;
}

// Without an annex the DIN table answers alone. Otherwise the equation is tried with the exact
// units, then with similar ones, and the DIN table is the last resort. An answer of 0 means no
// value. The outputs are reset first, so old text or an old warning cannot survive.
double Calc_Mwk_fk(const Mwk_Regeln& regeln, int klasse, int moertel, int sorte, int lochbild, int katalogstein,
                   int fk_abminderung, std::string* text, int* warning, Mwk_Formel format) {
  if (warning != nullptr) *warning = 0;
  if (text != nullptr) text->clear();
  const NAD_EC6_Params* annex = regeln.Annex;

  // DIN 1053-100: the table with its special cases.
  if (annex == nullptr) {
    double fk = Get_Mwk_fk_DIN_Tabelle(klasse, moertel);
    // An empty table entry stays 0 here: thin-bed mortar in class 36 does not pick up the 11.0 of
    // mortar III.
    if (fk > 0.001) fk = Calc_Mwk_fk_DIN_Sonderfaelle(fk, klasse, moertel, sorte, lochbild);
    return fk;
  }

  const bool ec6_rules = annex->Variant != 0 || regeln.EC6_Tabellen == 1;
  double fk = 0.0;
  // The pass number doubles as the similar-units switch: 0 demands an exact case, 1 allows a
  // substitute.
  for (int pass = 0; pass < 2; ++pass) {
    if (ec6_rules) {
      const double fm = Get_Mwk_Moertelfestigkeit(regeln, moertel);
      const double fb_class = Get_Mwk_Steinfestigkeit(regeln, klasse);
      // Restored from the class strength in each pass, because the parameter search narrows fb and
      // limits from the first pass must not reach the second.
      double fb = fb_class, alpha = 0.0, beta = 0.0;
      double K = Get_Mwk_fk_Parameter(katalogstein, sorte, lochbild, moertel, fm, &fb, &alpha, &beta, pass);
      if (K > 0.001) {
        // EN 1996-1-1, Eq. (3.1): f_k = K·f_b^α·f_m^β.
        if (fk_abminderung != 0 && moertel >= Mwk_MG_I && moertel <= Mwk_MG_IIIa) K *= 0.8;
        // Example: K = 0.79, f_b = 10 and f_m = 5 with α = 0.585 and β = 0.162 give 0.79 · 3.85 ·
        // 1.30, about 3.94 N/mm².
        fk = K;
        if (alpha > 0.0) fk *= std::pow(fb, alpha);
        if (beta > 0.0) fk *= std::pow(fm, beta);
        if (text != nullptr) {
          if (pass == 1) *text += " Es werden ähnliche Festigkeiten verwendet.\n";
          *text += " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n";
          Append_Formula(*text, fk, K, alpha, fb, beta, fm, format == Mwk_Formel::Klartext);
          // Looks up the class belonging to the bounded f_b. A lower class than requested means
          // that an upper limit cut the strength, a higher one that a lower limit raised it; -1
          // suppresses both notes.
          const int matched = alpha > 0.0 ? Find_Mwk_Festigkeitsklasse(regeln, fb) : -1;
          if (matched >= 0 && matched < klasse)
            *text += Format_String(" Hinweis: fbk(SFK %s) = %.2lf MN/m² > max fbk(SFK %s) = %.2lf MN/m²\n",
                               Mwk_Klassen_Name(klasse), fb_class, Mwk_Klassen_Name(matched), fb);
          else if (matched > klasse)
            *text += Format_String(" Achtung: fbk(SFK %s) = %.2lf MN/m² < min fbk(SFK %s) = %.2lf MN/m² !!\n",
                               Mwk_Klassen_Name(klasse), fb_class, Mwk_Klassen_Name(matched), fb);
        }
      }
    }
    // The first usable result ends the search, so similar units are never used where an exact case
    // exists.
    if (fk > 0.001) return fk;
    if (pass == 0 && text != nullptr) {
      *text += " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
      if (!ec6_rules) *text += " kein entsprechender nationaler Anhang vorgegeben ist.\n";
      else if (Append_Reasons(*text, moertel, sorte, lochbild) > 0) *text += " nicht vorgesehen ist.\n";
    }
    if (!ec6_rules) break;  // no second pass without annex rules or tables
  }

  // Fallback: DIN 1053-100 Tab. 4 and 5.
  if (!In_Range(klasse, moertel)) return 0.0;
  // The range check above must come first, as the table is indexed directly here.
  fk = Calc_Mwk_fk_DIN_Sonderfaelle(kFk_DIN[klasse][moertel], klasse, moertel, sorte, lochbild);
  // The warning is raised only when the table really supplies a value; otherwise 0 goes back with
  // the warning still 0.
  if (fk > 0.001) {
    if (text != nullptr) *text += " Die Druckfestigkeit wird daher ╬uDIN 1053-100, Tab. 4 bzw. Tab. 5╬r entnommen.\n";
    if (warning != nullptr) *warning = 1;
  }
  return fk;
}

double Calc_Mwk_fk_Stein(const Mwk_Regeln& regeln, int klasse, int moertel, int sorte, int lochbild,
                         int katalogstein, int fk_abminderung, int* warning) {
  // Approval units bypass the equation and the DIN table altogether. A class without an approval
  // value therefore gives 0 with no warning, not a substitute from another source.
  if (Get_Mwk_Katalogstein_Zulassung(sorte, katalogstein) != 0) {
    if (warning != nullptr) *warning = 0;
    return Get_Mwk_fk_Katalogstein(Map_Mwk_Katalognummer(sorte, katalogstein), klasse);
  }
  return Calc_Mwk_fk(regeln, klasse, moertel, sorte, lochbild, katalogstein, fk_abminderung, nullptr, warning);
}

}  // namespace kuvo
