#include "model/vollholz_bereiche.h"

namespace kuvo {

namespace {

void Pruefe(std::string& fehler, const Field_Range& r, double v) {
  if (fehler.empty() && !In_Range(r, v)) fehler = Out_Of_Range_Text(r, v);
}

}  // namespace

std::string Vollholz_Bereichsfehler(const Vollholz_Daten& r) {
  const Vollholz_Bereiche& b = kVollholz_Bereiche;
  std::string f;
  if (r.Wandtyp == 0) {
    Pruefe(f, b.Brett_b, r.Brett_b);
    Pruefe(f, b.Brett_e, r.Brett_e);
    Pruefe(f, b.Verformung_n, r.BSPH_Verformung.n);
    Pruefe(f, b.Anker_a, r.BSPH_Anker.a);
  } else if (r.Wandtyp == 1) {
    Pruefe(f, b.Wanddicke, r.Wanddicke);
    Pruefe(f, b.Lamellendicke, r.BSTH_Lamellendicke);
    Pruefe(f, b.Ausmitte, r.BSTH_Ausmitte);
    Pruefe(f, b.Verformung_n, r.BSTH_Verformung.n);
    Pruefe(f, b.Anker_a, r.BSTH_Anker.a);
  }
  return f;
}

}  // namespace kuvo
