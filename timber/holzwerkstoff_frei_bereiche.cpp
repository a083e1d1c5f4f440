/*
 * Gives each input field of a free panel its own range, copied from a shared one under a name that
 * tells its place on the sheet, and checks a panel's values against these ranges. The constructor
 * fills the table at the first request and the check reads it through the getter. Table and panel
 * share their indices, so both must change together.
 */
#include "timber/holzwerkstoff_frei_bereiche.h"

namespace kuvo::timber {

// The range holds only a pointer to its name, so the text has to stay in namen_. A deque leaves
// its elements in place when it grows at the end; in a vector the strings could move and earlier
// names would dangle.
Field_Range Holzwerkstoff_Frei_Felder::Am_Ort(const Field_Range& bereich, const std::string& ort) {
  namen_.push_back(ort.empty() ? std::string(bereich.field) : std::string(bereich.field) + " (" + ort + ")");
  Field_Range r = bereich;
  r.field = namen_.back().c_str();
  return r;
}

Holzwerkstoff_Frei_Felder::Holzwerkstoff_Frei_Felder() {
  const Holzwerkstoff_Frei_Bereiche& b = kHolzwerkstoff_Frei_Bereiche;
  static const char* const kDauer[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int nkl = 0; nkl < 3; ++nkl)
    for (int kled = 0; kled < 5; ++kled)
      kmod[nkl][kled] = Am_Ort(b.kmod, "Nutzungsklasse " + std::to_string(nkl + 1) + ", " + kDauer[kled]);
  for (int nkl = 0; nkl < 3; ++nkl) kdef[nkl] = Am_Ort(b.kdef, "Nutzungsklasse " + std::to_string(nkl + 1));
  gamma_M = b.gamma_M;
  c0 = b.c0;
  static const char* const kBasis[3] = {"von d", "von t", "von ρ"};
  for (int i = 0; i < 3; ++i) Exponent[i] = Am_Ort(b.Exponent, kBasis[i]);
  // Kinds of stress 0, 1: the panel bent ("Plattenbeanspruchung"); 2, 3: in
  // its plane ("Scheibenbeanspruchung"); each parallel and at right angles.
  static const char* const kRichtung[4] = {"Plattenbeanspruchung, parallel", "Plattenbeanspruchung, rechtwinklig",
                                           "Scheibenbeanspruchung, parallel", "Scheibenbeanspruchung, rechtwinklig"};
  for (int art = 0; art < 4; ++art) {
    const std::string r = kRichtung[art];
    E_mean[art] = Am_Ort(b.Modul, "Elastizitätsmodul Emean, " + r);
    G_mean[art] = Am_Ort(b.Modul, "Schubmodul Gmean, " + r);
    fm_k[art] = Am_Ort(b.Festigkeit, "Biegung fm,k, " + r);
    fc_k[art] = Am_Ort(b.Festigkeit, "Druck fc,k, " + r);
    fv_k[art] = Am_Ort(b.Festigkeit, "Schub fv,k, " + r);
    ft_k[art] = Am_Ort(b.Festigkeit, "Zug ft,k, " + r);
  }
  rho_k = b.rho_k;
}

const Holzwerkstoff_Frei_Felder& Get_Holzwerkstoff_Frei_Felder() {
  static const Holzwerkstoff_Frei_Felder felder;
  return felder;
}

std::string Holzwerkstoff_Frei_Fehler(const Holzwerkstoff_Frei& w) {
  const Holzwerkstoff_Frei_Felder& b = Get_Holzwerkstoff_Frei_Felder();
  std::string f;
  // The message takes the name from the range itself. As the result names the first value outside
  // its range, the order of the calls below decides which one is reported.
  const auto pruefe = [&f](const Field_Range& feld, double v) { Note_Out_Of_Range(f, feld, feld.field, v); };
  for (int nkl = 0; nkl < 3; ++nkl)
    for (int kled = 0; kled < 5; ++kled) pruefe(b.kmod[nkl][kled], w.kmod[nkl][kled]);
  for (int nkl = 0; nkl < 3; ++nkl) pruefe(b.kdef[nkl], w.kdef[nkl]);
  pruefe(b.gamma_M, w.gamma_M);
  for (int art = 0; art < 4; ++art) pruefe(b.E_mean[art], w.E_mean[art]);
  for (int art = 0; art < 4; ++art) pruefe(b.G_mean[art], w.G_mean[art]);
  for (int art = 0; art < 4; ++art) pruefe(b.fm_k[art], w.fm_k[art]);
  for (int art = 0; art < 4; ++art) pruefe(b.fc_k[art], w.fc_k[art]);
  for (int art = 0; art < 4; ++art) pruefe(b.fv_k[art], w.fv_k[art]);
  // Starts at 2, so whatever stands in ft_k[0] and ft_k[1] cannot refuse a panel.
  for (int art = 2; art < 4; ++art) pruefe(b.ft_k[art], w.ft_k[art]);
  pruefe(b.rho_k, w.rho_k);
  // Values left over in a switched-off embedding law do not count. Exponents 0, 1, 2 belong to c1,
  // c2, c3.
  if (w.Lochleibung.Aktiv != 0) {
    pruefe(b.c0, w.Lochleibung.c0);
    pruefe(b.Exponent[0], w.Lochleibung.c1);
    pruefe(b.Exponent[1], w.Lochleibung.c2);
    pruefe(b.Exponent[2], w.Lochleibung.c3);
  }
  return f;
}

}  // namespace kuvo::timber
