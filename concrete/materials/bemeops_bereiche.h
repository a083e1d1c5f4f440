// The admissible ranges of the number fields of the concrete design options
// (`Faltwerk_BemeOps` of walls, `Stab_BemeOps` of columns) that the material
// pages of the concrete wall type edit: the density of lightweight concrete,
// the maximum reinforcement ratio and the fields of the check-options pages.
// The pages bind their fields to these entries; the input check and the
// project-file readers test the values of both option sets against the same
// entries (docs/input-ranges.md).
#pragma once

#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/field_range.h"

namespace kuvo {

// The input check takes a maximum reinforcement ratio from 0.01 % up to 100 %.
inline constexpr Field_Range kStb_Max_Bewehrungsgrad{"maximaler Bewehrungsgrad", "%", 0.01, 100.0, false,
                                                     Range_Rule::Refuse};
// Dry density: lightweight concrete from 800 kg/m³ (EN 206), normal concrete
// up to about 2600 kg/m³; the bounds leave room on both sides.
inline constexpr Field_Range kStb_Rohdichte{"Rohdichte", "kg/m³", 400.0, 3000.0, false, Range_Rule::Refuse};

// The yield strength of the reinforcing steel that the options carry with
// their steel grade (longitudinal and shear bars): a strength is above 0;
// reinforcing steels reach about 670 N/mm² (B670), 1000 leaves room.
inline constexpr Field_Range kStb_fyk{"Streckgrenze fyk des Betonstahls", "N/mm²", 0.0, 1000.0, true,
                                      Range_Rule::Refuse};
// The check-options pages (the fields this program shows):
// the transverse reinforcement as a share of the main reinforcement (0..1);
inline constexpr Field_Range kStb_Querbew_Anteil{"Querbewehrung (Anteil an As,Hauptbewehrung)", "", 0.0, 1.0, false,
                                                 Range_Rule::Refuse};
// the factor of σRd,max on fcd: above 0, at most fcd itself;
inline constexpr Field_Range kStb_sigma_Rdmax_Faktor{"Faktor von σRd,max", "", 0.0, 1.0, true, Range_Rule::Refuse};
// the bar diameter of the crack-distributing reinforcement: above 0 up to the
// largest bars made (50 mm);
inline constexpr Field_Range kStb_Stabdurchmesser{"Stabdurchmesser", "mm", 0.0, 50.0, true, Range_Rule::Refuse};
// the crack width: the pages clamped it to 0.1..1.0 mm before, they still do.
inline constexpr Field_Range kStb_wk{"Rissbreite wk", "mm", 0.1, 1.0, false, Range_Rule::Clamp};

// Creep and shrinkage ("Kriechen und Schwinden"), typed in or computed by
// the pages' panels: the final creep coefficient φ(∞,t0) lies between about
// 1 and 4 for the ages at loading and humidities of EN 1992-1-1 Fig. 3.1
// (DIN 1045-1 Fig. 18 alike), up to about 6 for loading at a few days in
// dry air; 10 leaves room and 0 is no creep.
inline constexpr Field_Range kStb_Kriechzahl{"Endkriechzahl φ(∞,t0)", "", 0.0, 10.0, false, Range_Rule::Refuse};
// The final shrinkage strain εcs,∞ in per mille, negative (a shortening):
// drying shrinkage reaches about 0.6 ‰ in dry air (EN 1992-1-1 Tab. 3.2,
// kh = 1), autogenous shrinkage about 0.2 ‰ more for the highest grades
// (3.1.4 (6)); -3 ‰ leaves room and 0 is no shrinkage.
inline constexpr Field_Range kStb_Schwindmass{"Endschwindmaß εcs,∞", "‰", -3.0, 0.0, false, Range_Rule::Refuse};

// A field kept once per option set (the DIN 1045-1 set and the EC 2 set of
// an options record) is held to the same entry in both twins. The pages of
// this program edit the DIN 1045-1 set and fill the EC 2 set from it; a
// project file holds both. The message of a value outside names the EC 2
// twin with its set: "Faktor von σRd,max (EC 2) = 2 liegt außerhalb von
// über 0 bis 1".
inline std::string Stb_Bereichstext(const Field_Range& r, double v, bool ec2) {
  std::string text = Out_Of_Range_Text(r, v);
  if (ec2) text.insert(std::strlen(r.field), " (EC 2)");
  return text;
}

// One field of an options record held to its entry: its value in the
// DIN 1045-1 set and, for a field kept once per option set, its EC 2 twin.
struct Stb_Bereichswert {
  const Field_Range& bereich;
  double din;
  std::optional<double> ec2 = std::nullopt;  // none for a general field
};
// The first value outside the entry of its field, each field's DIN 1045-1
// value before its EC 2 twin, as the readers and the input check name it
// (Stb_Bereichstext); empty when all lie within.
inline std::string Stb_Bereichsfehler(std::initializer_list<Stb_Bereichswert> werte) {
  for (const Stb_Bereichswert& w : werte) {
    if (!In_Range(w.bereich, w.din)) return Stb_Bereichstext(w.bereich, w.din, false);
    if (w.ec2 && !In_Range(w.bereich, *w.ec2)) return Stb_Bereichstext(w.bereich, *w.ec2, true);
  }
  return std::string();
}

}  // namespace kuvo
