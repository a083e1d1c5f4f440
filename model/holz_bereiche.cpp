/*
 * Checks a timber record's member sizes, sheathing and partial factors against the range table and
 * returns the text for the first value refused. The checks run on after a failure, so later bad
 * values are put back too, though not named.
 */
#include "model/holz_bereiche.h"

#include <string>

namespace kuvo {

namespace {

// The service classes 1 to 3 of a sheathed side (EN 1995-1-1, 2.3.1.3), as
// the page offers them; another was calculated with a guessed kmod.
constexpr Field_Range kNutzungsklasse_Seite[2] = {{"Nutzungsklasse hinten", "", 1.0, 3.0, false, Range_Rule::Refuse},
                                                  {"Nutzungsklasse vorne", "", 1.0, 3.0, false, Range_Rule::Refuse}};

// Counterpart of Keep_In_Range for whole numbers: with v = 4 and before = 2, v returns to 2, and
// the text is written only if f is still empty.
void Keep_Klasse_In_Range(std::string& f, const Field_Range& b, int& v, int before) {
  if (In_Range(b, v)) return;
  if (f.empty()) f = Out_Of_Range_Text(b, v);
  v = before;
}

}  // namespace

std::string Holz_Bereiche_Pruefen(Holz_Daten& r, const Holz_Daten& v, int ohne_beplankung) {
  const Holz_Bereiche& b = kHolz_Bereiche;
  std::string f;
  Keep_In_Range(f, b.Rippe_b, r.Rippe_b, v.Rippe_b);
  Keep_In_Range(f, b.Rippe_b, r.Rippe_innen_b, v.Rippe_innen_b);
  Keep_In_Range(f, b.Rippe_b, r.Gurt_oben_b, v.Gurt_oben_b);
  Keep_In_Range(f, b.Rippe_b, r.Gurt_unten_b, v.Gurt_unten_b);
  Keep_In_Range(f, b.Rippe_h, r.Rippe_h, v.Rippe_h);
  Keep_In_Range(f, b.Rippenabstand, r.Rippenabstand, v.Rippenabstand);
  Keep_In_Range(f, b.Ueberstand, r.Ueberstand_links, v.Ueberstand_links);
  Keep_In_Range(f, b.Ueberstand, r.Ueberstand_rechts, v.Ueberstand_rechts);
  for (int s = 0; s < 2; ++s) {
    // An unsheathed side keeps its thickness, joints and service class unchecked, so a thickness
    // of 0 there gives no message.
    if (r.Beplankung_Art[s] == ohne_beplankung) continue;
    // The side's fields are named with their side, as the page names them.
    std::string g;
    Keep_In_Range(g, b.Beplankung_t, r.Beplankung_t[s], v.Beplankung_t[s]);
    Keep_In_Range(g, b.Stoesse_vertikal, r.Stoesse_vertikal[s], v.Stoesse_vertikal[s]);
    Keep_In_Range(g, b.Stoesse_horizontal, r.Stoesse_horizontal[s], v.Stoesse_horizontal[s]);
    // Collecting in g first lets the side's name go in front; g is dropped when f already names an
    // earlier value.
    if (f.empty() && !g.empty()) f = std::string(s == 0 ? "Beplankung hinten: " : "Beplankung vorne: ") + g;
    Keep_Klasse_In_Range(f, kNutzungsklasse_Seite[s], r.Nutzungsklasse[s], v.Nutzungsklasse[s]);
  }
  Keep_In_Range(f, b.Stuetze_b, r.Stuetze_b, v.Stuetze_b);
  Keep_In_Range(f, b.Stuetze_d, r.Stuetze_d, v.Stuetze_d);
  Keep_In_Range(f, b.GammaM_grund, r.GammaM_grund, v.GammaM_grund);
  Keep_In_Range(f, b.GammaM_ausserg, r.GammaM_ausserg, v.GammaM_ausserg);
  return f;
}

}  // namespace kuvo
