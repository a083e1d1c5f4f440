#include "model/holz_bereiche.h"

namespace kuvo {

namespace {

void Pruefe(std::string& fehler, const Field_Range& r, double v) {
  if (fehler.empty() && !In_Range(r, v)) fehler = Out_Of_Range_Text(r, v);
}

}  // namespace

std::string Holz_Bereichsfehler(const Holz_Daten& r, int ohne_beplankung) {
  const Holz_Bereiche& b = kHolz_Bereiche;
  std::string f;
  for (double v : {r.Rippe_b, r.Rippe_innen_b, r.Gurt_oben_b, r.Gurt_unten_b}) Pruefe(f, b.Rippe_b, v);
  Pruefe(f, b.Rippe_h, r.Rippe_h);
  Pruefe(f, b.Rippenabstand, r.Rippenabstand);
  Pruefe(f, b.Ueberstand, r.Ueberstand_links);
  Pruefe(f, b.Ueberstand, r.Ueberstand_rechts);
  for (int s = 0; s < 2; ++s) {
    if (r.Beplankung_Art[s] == ohne_beplankung) continue;
    Pruefe(f, b.Beplankung_t, r.Beplankung_t[s]);
    Pruefe(f, b.Stoesse, r.Stoesse_vertikal[s]);
    Pruefe(f, b.Stoesse, r.Stoesse_horizontal[s]);
  }
  Pruefe(f, b.Stuetze_b, r.Stuetze_b);
  Pruefe(f, b.Stuetze_d, r.Stuetze_d);
  return f;
}

}  // namespace kuvo
