#include "timber/holzwerkstoff_frei_bereiche.h"

namespace kuvo::timber {

std::string Holzwerkstoff_Frei_Fehler(const Holzwerkstoff_Frei& w) {
  const Holzwerkstoff_Frei_Bereiche& b = kHolzwerkstoff_Frei_Bereiche;
  std::string f;
  // The range under the name of its place: "kmod (Nutzungsklasse 1, ständig)".
  const auto pruefe = [&f](const Field_Range& bereich, const std::string& ort, double v) {
    Note_Out_Of_Range(f, bereich, ort.empty() ? bereich.field : std::string(bereich.field) + " (" + ort + ")", v);
  };
  static const char* const kDauer[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int nkl = 0; nkl < 3; ++nkl)
    for (int kled = 0; kled < 5; ++kled)
      pruefe(b.kmod, "Nutzungsklasse " + std::to_string(nkl + 1) + ", " + kDauer[kled], w.kmod[nkl][kled]);
  for (int nkl = 0; nkl < 3; ++nkl) pruefe(b.kdef, "Nutzungsklasse " + std::to_string(nkl + 1), w.kdef[nkl]);
  pruefe(b.gamma_M, "", w.gamma_M);
  // Kinds of stress 0, 1: the panel bent ("Plattenbeanspruchung"); 2, 3: in
  // its plane ("Scheibenbeanspruchung"); each parallel and at right angles.
  static const char* const kArt[4] = {"Elastizitätsmodul Emean", "Schubmodul Gmean", "Biegung fm,k", "Druck fc,k"};
  static const char* const kRichtung[4] = {"Plattenbeanspruchung, parallel", "Plattenbeanspruchung, rechtwinklig",
                                           "Scheibenbeanspruchung, parallel", "Scheibenbeanspruchung, rechtwinklig"};
  const double* const werte[4] = {w.E_mean, w.G_mean, w.fm_k, w.fc_k};
  for (int k = 0; k < 4; ++k)
    for (int art = 0; art < 4; ++art)
      pruefe(k < 2 ? b.Modul : b.Festigkeit, std::string(kArt[k]) + ", " + kRichtung[art], werte[k][art]);
  for (int art = 0; art < 4; ++art) pruefe(b.Festigkeit, std::string("Schub fv,k, ") + kRichtung[art], w.fv_k[art]);
  for (int art = 2; art < 4; ++art) pruefe(b.Festigkeit, std::string("Zug ft,k, ") + kRichtung[art], w.ft_k[art]);
  pruefe(b.rho_k, "", w.rho_k);
  if (w.Lochleibung.Aktiv != 0) {
    pruefe(b.c0, "", w.Lochleibung.c0);
    pruefe(b.Exponent, "von d", w.Lochleibung.c1);
    pruefe(b.Exponent, "von t", w.Lochleibung.c2);
    pruefe(b.Exponent, "von ρ", w.Lochleibung.c3);
  }
  return f;
}

}  // namespace kuvo::timber
