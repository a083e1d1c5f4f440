#include "model/holz_bereiche.h"

namespace kuvo {

namespace {

// A value outside its range is noted (the first one) and not taken: the
// field gets back the value it had before the record was read.
void Pruefe(std::string& fehler, const Field_Range& r, double& v, double vorher) {
  if (In_Range(r, v)) return;
  if (fehler.empty()) fehler = Out_Of_Range_Text(r, v);
  v = vorher;
}

}  // namespace

std::string Holz_Bereiche_Pruefen(Holz_Daten& r, const Holz_Daten& v, int ohne_beplankung) {
  const Holz_Bereiche& b = kHolz_Bereiche;
  std::string f;
  Pruefe(f, b.Rippe_b, r.Rippe_b, v.Rippe_b);
  Pruefe(f, b.Rippe_b, r.Rippe_innen_b, v.Rippe_innen_b);
  Pruefe(f, b.Rippe_b, r.Gurt_oben_b, v.Gurt_oben_b);
  Pruefe(f, b.Rippe_b, r.Gurt_unten_b, v.Gurt_unten_b);
  Pruefe(f, b.Rippe_h, r.Rippe_h, v.Rippe_h);
  Pruefe(f, b.Rippenabstand, r.Rippenabstand, v.Rippenabstand);
  Pruefe(f, b.Ueberstand, r.Ueberstand_links, v.Ueberstand_links);
  Pruefe(f, b.Ueberstand, r.Ueberstand_rechts, v.Ueberstand_rechts);
  for (int s = 0; s < 2; ++s) {
    if (r.Beplankung_Art[s] == ohne_beplankung) continue;
    Pruefe(f, b.Beplankung_t, r.Beplankung_t[s], v.Beplankung_t[s]);
    Pruefe(f, b.Stoesse, r.Stoesse_vertikal[s], v.Stoesse_vertikal[s]);
    Pruefe(f, b.Stoesse, r.Stoesse_horizontal[s], v.Stoesse_horizontal[s]);
  }
  Pruefe(f, b.Stuetze_b, r.Stuetze_b, v.Stuetze_b);
  Pruefe(f, b.Stuetze_d, r.Stuetze_d, v.Stuetze_d);
  return f;
}

}  // namespace kuvo
