/*
 * Tests the numbers of a solid-timber wall record, singly against the range table and in pairs
 * against each other, and words the message for a finding. The pair tests only read the record;
 * Vollholz_Regel_Fehler passes on their first finding, while the two functions ending in Pruefen
 * also copy values from a second record back into the first. An empty string means no finding
 * throughout.
 */
#include "model/vollholz_bereiche.h"

#include <cmath>

namespace kuvo {

namespace {

std::string Mm(double v) { return Range_Number_Text(v) + " mm"; }

}  // namespace

std::string Vollholz_Ausmitte_Fehler(const Vollholz_Daten& rec) {
  if (rec.Wandtyp != 1) return std::string();
  const double e = rec.BSTH_Ausmitte, d = rec.Wanddicke;
  // The limit itself passes and the sign does not count: with d = 100, e = -50 is kept and e = -51
  // is reported. A NaN fails the comparison and is reported too.
  if (std::fabs(e) <= 0.5 * d) return std::string();
  const Vollholz_Bereiche& b = kVollholz_Bereiche;
  return std::string(b.Ausmitte.field) + " = " + Mm(e) + " darf dem Betrag nach höchstens die halbe " +
         b.Wanddicke.field + " " + Range_Number_Text(d) + " / 2 = " + Mm(0.5 * d) + " betragen";
}

std::string Vollholz_Brett_Fehler(const Vollholz_Daten& rec) {
  if (rec.Wandtyp != 0 || rec.Brett_e >= rec.Brett_b) return std::string();
  const Vollholz_Bereiche& b = kVollholz_Bereiche;
  return std::string(b.Brett_e.field) + " = " + Mm(rec.Brett_e) + " darf nicht kleiner sein als die " +
         b.Brett_b.field + " = " + Mm(rec.Brett_b);
}

std::string Vollholz_Anker_Fehler(const Vollholz_Daten& rec, double l) {
  if (rec.Wandtyp != 0 && rec.Wandtyp != 1) return std::string();
  const Vollholz_Anker_Block& anker = rec.Wandtyp == 0 ? rec.BSPH_Anker : rec.BSTH_Anker;
  // Written as a negation so that a NaN length also counts as not known.
  if (anker.Schalter == 0 || !(l > 0.0)) return std::string();
  const double l_mm = l * 1000.0;
  // Strictly less, as equality leaves no lever arm: l = 2 gives 2000 mm, so a = 999 passes and a =
  // 1000 is reported.
  if (2.0 * anker.a < l_mm) return std::string();
  return "2 · " + std::string(kVollholz_Bereiche.Anker_a.field) + " = 2 · " + Range_Number_Text(anker.a) +
         " = " + Mm(2.0 * anker.a) + " muss kleiner sein als die Wandlänge l = " + Mm(l_mm);
}

std::string Vollholz_Regel_Fehler(const Vollholz_Daten& rec, double l) {
  std::string f = Vollholz_Ausmitte_Fehler(rec);
  // The first two rules belong to different wall kinds, so at most one of them can find anything.
  if (f.empty()) f = Vollholz_Brett_Fehler(rec);
  if (f.empty()) f = Vollholz_Anker_Fehler(rec, l);
  return f;
}

std::string Vollholz_Regeln_Pruefen(Vollholz_Daten& r, const Vollholz_Daten& v, double l) {
  std::string f = Vollholz_Ausmitte_Fehler(r);
  if (!f.empty()) {
    // Both fields go back together, since one old and one new value could form a pair that neither
    // record held.
    r.Wanddicke = v.Wanddicke;
    r.BSTH_Ausmitte = v.BSTH_Ausmitte;
    return f;
  }
  f = Vollholz_Brett_Fehler(r);
  if (!f.empty()) {
    r.Brett_b = v.Brett_b;
    r.Brett_e = v.Brett_e;
    return f;
  }
  f = Vollholz_Anker_Fehler(r, l);
  if (!f.empty()) {
    r.BSPH_Anker.a = v.BSPH_Anker.a;
    r.BSTH_Anker.a = v.BSTH_Anker.a;
  }
  return f;
}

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
  // Still empty for a wall kind other than 0 and 1, where no field is tested.
  return f;
}

}  // namespace kuvo
