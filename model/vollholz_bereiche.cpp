#include "model/vollholz_bereiche.h"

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

std::string Vollholz_Bereiche_Pruefen(Vollholz_Daten& r, const Vollholz_Daten& v) {
  const Vollholz_Bereiche& b = kVollholz_Bereiche;
  std::string f;
  if (r.Wandtyp == 0) {
    Pruefe(f, b.Brett_b, r.Brett_b, v.Brett_b);
    Pruefe(f, b.Brett_e, r.Brett_e, v.Brett_e);
    Pruefe(f, b.Verformung_n, r.BSPH_Verformung.n, v.BSPH_Verformung.n);
    Pruefe(f, b.Anker_a, r.BSPH_Anker.a, v.BSPH_Anker.a);
  } else if (r.Wandtyp == 1) {
    Pruefe(f, b.Wanddicke, r.Wanddicke, v.Wanddicke);
    Pruefe(f, b.Lamellendicke, r.BSTH_Lamellendicke, v.BSTH_Lamellendicke);
    Pruefe(f, b.Ausmitte, r.BSTH_Ausmitte, v.BSTH_Ausmitte);
    Pruefe(f, b.Verformung_n, r.BSTH_Verformung.n, v.BSTH_Verformung.n);
    Pruefe(f, b.Anker_a, r.BSTH_Anker.a, v.BSTH_Anker.a);
  }
  return f;
}

}  // namespace kuvo
