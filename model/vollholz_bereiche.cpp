#include "model/vollholz_bereiche.h"

namespace kuvo {

std::string Vollholz_Bereiche_Pruefen(Vollholz_Daten& r, const Vollholz_Daten& v) {
  const Vollholz_Bereiche& b = kVollholz_Bereiche;
  std::string f;
  if (r.Wandtyp == 0) {
    Keep_In_Range(f, b.Brett_b, r.Brett_b, v.Brett_b);
    Keep_In_Range(f, b.Brett_e, r.Brett_e, v.Brett_e);
    Keep_In_Range(f, b.Verformung_n, r.BSPH_Verformung.n, v.BSPH_Verformung.n);
    Keep_In_Range(f, b.Anker_a, r.BSPH_Anker.a, v.BSPH_Anker.a);
  } else if (r.Wandtyp == 1) {
    Keep_In_Range(f, b.Wanddicke, r.Wanddicke, v.Wanddicke);
    Keep_In_Range(f, b.Lamellendicke, r.BSTH_Lamellendicke, v.BSTH_Lamellendicke);
    Keep_In_Range(f, b.Ausmitte, r.BSTH_Ausmitte, v.BSTH_Ausmitte);
    Keep_In_Range(f, b.Verformung_n, r.BSTH_Verformung.n, v.BSTH_Verformung.n);
    Keep_In_Range(f, b.Anker_a, r.BSTH_Anker.a, v.BSTH_Anker.a);
  }
  return f;
}

}  // namespace kuvo
