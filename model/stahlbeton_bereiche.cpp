/*
 * Tests the rules that tie two fields of a concrete record together, which a single field's range
 * cannot express. One entry point picks the wall or column rules by kind; a later rule runs only
 * while the message is still empty, so the first finding is the one reported.
 */
#include "model/stahlbeton_bereiche.h"

#include <cmath>

namespace kuvo {

namespace {

// 2 · a < limit, or the message naming the axis distance and the dimension.
std::string Doppelt_kleiner(const Field_Range& a, double va, const char* mass, double limit) {
  // The comparison is strict: a = 15 with a limit of 30 gives 30 < 30 and is refused. A NaN fails
  // it too and so yields the message.
  if (2.0 * va < limit) return std::string();
  return "2 · " + std::string(a.field) + " = 2 · " + Range_Number_Text(va) + " = " + Range_Number_Text(2.0 * va) +
         " cm muss kleiner sein als die " + mass + " = " + Range_Number_Text(limit) + " cm";
}

}  // namespace

std::string Stahlbeton_Wand_Achsabstand_Fehler(const Stahlbeton_Daten& rec) {
  std::string f = Doppelt_kleiner(kStb_Achsabstand_horizontal, rec.Achsabstand_horizontal, "Wanddicke t", rec.Dicke);
  if (f.empty()) f = Doppelt_kleiner(kStb_Achsabstand_vertikal, rec.Achsabstand_vertikal, "Wanddicke t", rec.Dicke);
  return f;
}

std::string Stahlbeton_Stuetze_Achsabstand_Fehler(const Stahlbeton_Daten& rec) {
  const bool kreis = rec.Stuetze_Form == 1;
  std::string f = Doppelt_kleiner(kStb_Stuetze_Achsabstand, rec.Stuetze_Achsabstand,
                                  kreis ? "Stützendicke d (Durchmesser)" : "Stützendicke d", rec.Stuetze_d);
  // A circle has only its diameter, so Stuetze_b is not looked at.
  if (f.empty() && !kreis)
    f = Doppelt_kleiner(kStb_Stuetze_Achsabstand, rec.Stuetze_Achsabstand, "Stützenbreite b", rec.Stuetze_b);
  return f;
}

std::string Stahlbeton_Stuetze_Grundbewehrung_Fehler(const Stahlbeton_Daten& rec) {
  const bool kreis = rec.Stuetze_Form == 1;
  const double d = rec.Stuetze_d;
  // With d = 30 a circle gives 0.7854 · 900 ≈ 706.9 cm², a rectangle with b = 30 gives 900 cm².
  const double Ac = kreis ? std::atan(1.0) * d * d : rec.Stuetze_b * d;  // π d² / 4 = atan(1) d²
  // No basic reinforcement (0) has nothing to fit into the section.
  if (rec.Stuetze_Grundbewehrung == 0.0 || rec.Stuetze_Grundbewehrung < Ac) return std::string();
  return std::string(kStb_Stuetze_Grundbewehrung.field) + " = " + Range_Number_Text(rec.Stuetze_Grundbewehrung) +
         " cm² muss kleiner sein als die Betonfläche Ac = " +
         (kreis ? "π · (Stützendicke d)² / 4 = " : "Stützenbreite b · Stützendicke d = ") + Range_Number_Text(Ac) +
         " cm²";
}

std::string Stahlbeton_Regel_Fehler(const Stahlbeton_Daten& rec, int kind) {
  // Every kind other than 0 is tested as a column.
  if (kind == 0) return Stahlbeton_Wand_Achsabstand_Fehler(rec);
  std::string f = Stahlbeton_Stuetze_Achsabstand_Fehler(rec);
  if (f.empty()) f = Stahlbeton_Stuetze_Grundbewehrung_Fehler(rec);
  return f;
}

}  // namespace kuvo
