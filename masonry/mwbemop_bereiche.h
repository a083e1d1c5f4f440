// The admissible ranges of the number fields of the masonry design options
// (`Stab_MwkOps`): the strengths of free parameters that the material page
// edits, and the fields of the options page. The pages bind their fields to
// these entries; the input check and the project-file reader test the values
// against the same entries (docs/input-ranges.md).
#pragma once

#include <string>

#include "common/field_range.h"
#include "masonry/mwkkatalog.h"
#include "masonry/mwkmat.h"

namespace kuvo {

// The places of the material page's lists that the record keeps: a place
// outside its list names no unit, strength class or mortar (the input check
// took such a place as the list's first or last entry before).
inline constexpr Field_Range kMwk_Steinsorte_Platz{"Steinsorte (Listenplatz)", "", 0.0, kMwk_Steinsorten - 1.0, false,
                                                   Range_Rule::Refuse, Keep_Whole()};
inline constexpr Field_Range kMwk_Lochbild_Platz{"Steinart (Listenplatz)", "", 0.0, kMwk_Lochbilder - 1.0, false,
                                                 Range_Rule::Refuse, Keep_Whole()};
inline constexpr Field_Range kMwk_Rohdichteklasse_Platz{"Steinrohdichteklasse (Listenplatz)", "", 0.0,
                                                        kMwk_Rohdichten - 1.0, false, Range_Rule::Refuse, Keep_Whole()};
inline constexpr Field_Range kMwk_Festigkeitsklasse_Platz{"Steinfestigkeitsklasse (Listenplatz)", "", 0.0,
                                                          kMwk_Klassen - 1.0, false, Range_Rule::Refuse, Keep_Whole()};
inline constexpr Field_Range kMwk_Moertelgruppe_Platz{"Mörtelgruppe (Listenplatz)", "", 0.0, kMwk_Moertel - 1.0, false,
                                                      Range_Rule::Refuse, Keep_Whole()};

// The place of the catalogue unit (`Katalogstein`): -1 for none, else a
// place of the group of its unit kind (0 to 27 for "Mauerziegel", 0 to 15
// "Kalksandstein", 0 to 4, 0 to 5 and 0 to 6 for the others). The catalogue
// answers a place outside with "???" of hole pattern 0, which is no unit.
// A unit kind outside its list has no group: only -1 is a place then.
inline Field_Range Mwk_Katalogstein_Platz(int steinsorte) {
  return {"Katalogstein (Listenplatz)", "", -1.0, Mwk_Katalog_Gruppengroesse(steinsorte) - 1.0, false,
          Range_Rule::Refuse, Keep_Whole()};
}

// The factor k_A on γ_M of a cross-section from 400 to below 1000 cm² that
// the options may give (no page field; 0 = by the code, what Get_Mwk_kA
// answers). The rules give no factor below 1 (a section of 1000 cm² and more
// gets none) and none above 1.25: DIN 1053-100 takes 1.25 (f_d × 0.8 for
// sections below 0.1 m²); EN 1996-1-1, 6.1.2.1 (3) takes f_d × (0.7 + 3·A),
// i.e. k_A = 1/(0.7 + 3·A), at most 1/(0.7 + 3·0.04) = 1.22 at the smallest
// section admitted, 0.04 m² (400 cm²). A factor below 1 would raise the
// resistance of a small section above that of a large one.
inline constexpr Field_Range kMwk_kA{"Faktor kA für kleine Querschnitte", "", 1.0, 1.25, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// True for 0 (by the code) and for a factor within kMwk_kA.
inline bool Mwk_kA_zulaessig(double k_A) { return k_A == 0.0 || In_Range(kMwk_kA, k_A); }

// Free parameters: the input check takes a strength or modulus only from
// 0.01 MN/m² on; the upper bounds lie far beyond any masonry (fk of the
// strongest units about 30 MN/m², E about 30 000 MN/m²).
inline constexpr Field_Range kMwk_fk{"Mauerwerksdruckfestigkeit fk", "MN/m²", 0.01, 100.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_E{"Elastizitätsmodul E", "MN/m²", 0.01, 100000.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_fb{"Steindruckfestigkeit fbk", "MN/m²", 0.01, 200.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_fbt{"Steinzugfestigkeit fbz", "MN/m²", 0.01, 50.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_fvk0{"Haftscherfestigkeit fvk0", "MN/m²", 0.01, 10.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

// The options page clamps its fields at their lower bound (0, or 1 for the
// pressure factor, 10 for the limit slenderness; 0 means "by the code" where
// the page says so); above, practice bounds them and the page clamps there too.
inline constexpr Field_Range kMwk_Steinlaenge{"Steinlänge lst", "mm", 0.0, 2000.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Steinhoehe{"Steinhöhe hst", "mm", 0.0, 2000.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Ueberbindemass{"Überbindemaß üst", "mm", 0.0, 2000.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
// The buckling length is typed as a multiple of the wall height (hk / hw, no
// unit); like the buckling factor it shares, at most 10 (a cantilever wall
// has 2).
inline constexpr Field_Range kMwk_Knicklaenge{"Knicklänge hk / hw", "", 0.0, 10.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Knickbeiwert{"Knickbeiwert β", "", 0.0, 10.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Endkriechzahl{"Endkriechzahl φ∞", "", 0.0, 10.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Grenzschlankheit{"Grenzschlankheit λc", "", 10.0, 100.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_a1{"Abstand a1", "m", 0.0, 100.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_l1{"Länge der Lagerplatte l1", "mm", 0.0, 10000.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_d1{"Breite der Lagerplatte d1", "mm", 0.0, 10000.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
// The plate's eccentricity is signed (a negative one lies towards the other
// face of the wall); the partial-area check takes its amount.
inline constexpr Field_Range kMwk_e1{"Ausmitte der Platte e1", "cm", -100.0, 100.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Pressungsfaktor{"Pressungsfaktor α", "", 1.0, 10.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Anschuetthoehe{"Höhe der Anschüttung hA", "m", 0.0, 100.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Bodenwichte{"Bodenwichte γA", "kN/m³", 0.0, 30.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Erddruckbeiwert{"Erddruckbeiwert kgh", "", 0.0, 10.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_w_Ed{"Windeinwirkung qw,Ed", "kN/m²", 0.0, 100.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Deckenauflagertiefe{"Deckenauflagertiefe a", "cm", 0.0, 200.0, false,
                                                      Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Einspannung{"Einspannung", "%", 0.0, 100.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Daemmstreifen{"Breite des Dämmstreifens", "cm", 0.0, 100.0, false,
                                                Range_Rule::Clamp, kKeep_Sechs_Dezimalen};
inline constexpr Field_Range kMwk_Fuss_Exzentrizitaet{"Exzentrizität des Wandfußes", "cm", -100.0, 100.0, false,
                                                      Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// The share of the eccentric loads at the wall head that also acts at the
// wall foot: none to all of them.
inline constexpr Field_Range kMwk_Kopflast_Anteil{"Anteil der Wandkopflasten", "%", 0.0, 100.0, false,
                                                  Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

// The shear factor c of the German rules that the options carry (no page
// field: the page stores -1, "by the formula of h / l"): -1 up to 1.5, the
// largest factor of the rules; 0 stands for 1.5.
inline constexpr Field_Range kMwk_c_Schub{"Schubspannungsfaktor c", "", -1.0, 1.5, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

struct Stab_MwkOps;

// A rule between two fields of the unit dimensions, held by the options
// page, the project-file reader and the input check alike: the overlap of
// the units is at most half the unit length, üst ≤ lst / 2 (a longer overlap
// leaves less than üst on the unit's other side). Each with its meaning of 0
// (lst: the 2DF unit, 240 mm; üst: 0.4 hst). Empty when the options keep it,
// else the message naming both fields, e.g.
//   "Überbindemaß üst = 300 mm darf höchstens die halbe Steinlänge lst / 2 = 249 mm betragen"
std::string Mwk_Ueberbindemass_Fehler(const Stab_MwkOps& ops);

// Rules between fields of the options and the thickness of the element they
// belong to (a wall's thickness t, a pier's depth d; `dicke` its name, `t`
// its value in cm), held by the options page, the material page, the
// project-file reader and the input check alike:
//   |eccentricity of the wall foot| ≤ t / 2 (the support lies within the wall),
//   width of the insulation strip < t (the slab keeps a bearing on the wall),
//   bearing depth of the slab a ≤ t (the slab bears on the wall's thickness).
// 0 keeps its meaning in each (centric, no strip, the minimum depth). Empty
// when the options keep them, else the message naming both fields, e.g.
//   "Deckenauflagertiefe a = 30 cm darf höchstens die Wanddicke t = 24 cm betragen"
std::string Mwk_Dicke_Fehler(const Stab_MwkOps& ops, const char* dicke, double t);

}  // namespace kuvo
