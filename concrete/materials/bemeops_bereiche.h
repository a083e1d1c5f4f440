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
                                                     Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// Dry density as the record keeps it: a normal-weight grade 2200 (files of
// older versions hold up to 2300 and more there, which a normal-weight grade
// does not use), a lightweight grade its own. Below 800 kg/m³ no rule gives
// a concrete: at 400, ηE = (ρ/2200)² = 0.033 made Ecm of LC12/13 2883 N/mm²
// (EN 1992-1-1 11.3.2), outside the modulus entry.
inline constexpr Field_Range kStb_Rohdichte{"Rohdichte", "kg/m³", 800.0, 3000.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// The density of a lightweight grade, as the pages take it: EN 1992-1-1
// section 11 (Tab. 11.1) and EN 206 have the density classes 800 to
// 2000 kg/m³; at 2000 ηE = 0.83, so the modulus stays below that of the same
// normal-weight grade. A density beyond, typed or left by a switch of the
// grade, is set to the bound and named.
inline constexpr Field_Range kStb_Rohdichte_Leichtbeton{"Rohdichte (Leichtbeton)", "kg/m³", 800.0, 2000.0, false,
                                                        Range_Rule::Clamp, kKeep_Sechs_Dezimalen};

// The yield strength of the reinforcing steel that the options carry with
// their steel grade (longitudinal and shear bars): a strength is above 0;
// reinforcing steels reach about 670 N/mm² (B670), 1000 leaves room.
inline constexpr Field_Range kStb_fyk{"Streckgrenze fyk des Betonstahls", "N/mm²", 0.0, 1000.0, true,
                                      Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// The creep and shrinkage panels ("berechnen"), their values kept for the
// process, in no file (six decimals as the options record):
// the relative humidity: EN 1992-1-1 Fig. 3.1 and Annex B hold for 40 to
// 100 %; a value beyond is set to the bound with its message;
inline constexpr Field_Range kStb_Luftfeuchte{"relative Luftfeuchte RH", "%", 40.0, 100.0, false, Range_Rule::Clamp,
                                              kKeep_Sechs_Dezimalen};
// the notional size h0 = 2 Ac / u (3.1.4 (5)): above 0 (φRH and βds divide
// by it); at most the member's thickness (both faces drying) or twice it
// (one face), and the sections of this program reach 200 cm (walls) and
// 500 cm (columns): 500 cm; kh and βH stay constant beyond 50 and 150 cm;
inline constexpr Field_Range kStb_Bauteildicke_h0{"wirksame Bauteildicke h0", "cm", 0.0, 500.0, true,
                                                  Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// the age at loading t0 (Annex B, Fig. 3.1): from 1 day, as the options'
// t0; 100 years hold every building's (at or after the 70 years the creep
// coefficient is evaluated at, it is 0).
inline constexpr Field_Range kStb_Belastungsbeginn_t0k{"Belastungsbeginn t0k", "d", 1.0, 36500.0, false,
                                                       Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

// The check-options pages (the fields this program shows):
// the transverse reinforcement as a share of the main reinforcement (0..1);
inline constexpr Field_Range kStb_Querbew_Anteil{"Querbewehrung (Anteil an As,Hauptbewehrung)", "", 0.0, 1.0, false,
                                                 Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// the factor of σRd,max on fcd: above 0, at most fcd itself;
inline constexpr Field_Range kStb_sigma_Rdmax_Faktor{"Faktor von σRd,max", "", 0.0, 1.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// the bar diameter of the crack-distributing reinforcement: above 0 up to the
// largest bars made (50 mm);
inline constexpr Field_Range kStb_Stabdurchmesser{"Stabdurchmesser", "mm", 0.0, 50.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// the crack width: the pages clamped it to 0.1..1.0 mm before, they still do.
inline constexpr Field_Range kStb_wk{"Rissbreite wk", "mm", 0.1, 1.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen};

// Creep and shrinkage ("Kriechen und Schwinden"), typed in or computed by
// the pages' panels: the final creep coefficient φ(∞,t0) lies between about
// 1 and 4 for the ages at loading and humidities of EN 1992-1-1 Fig. 3.1
// (DIN 1045-1 Fig. 18 alike), up to about 6 for loading at a few days in
// dry air; 10 leaves room and 0 is no creep.
inline constexpr Field_Range kStb_Kriechzahl{"Endkriechzahl φ(∞,t0)", "", 0.0, 10.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};
// The final shrinkage strain εcs,∞ in per mille, negative (a shortening):
// drying shrinkage reaches about 0.6 ‰ in dry air (EN 1992-1-1 Tab. 3.2,
// kh = 1), autogenous shrinkage about 0.2 ‰ more for the highest grades
// (3.1.4 (6)); -3 ‰ leaves room and 0 is no shrinkage.
inline constexpr Field_Range kStb_Schwindmass{"Endschwindmaß εcs,∞", "‰", -3.0, 0.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen};

// The further number fields of both option records (walls and columns),
// each bounded by the rule that gives its meaning; 0 stands for "by the
// code" where the records keep it so (α_cc, fctm, the strut angle).
// Looked up by the field's name without its set ("c_vD" for c_vD_DIN and
// c_vD_EC2; the wall record's eps_c2u and eps_uk are the column record's
// eps_cu2 and eps_su), so that every field of either record that bears one
// of these names is held to it by the readers and the input check.
struct Stb_Optionsbereich {
  const char* name;
  Field_Range bereich;
};
inline constexpr Stb_Optionsbereich kStb_Optionsbereiche[] = {
    // EN 1992-1-1, 6.2.3 (1) / DIN 1045-1, 10.3.4 (2): the lever arm z takes
    // the cover of the compression bars; covers reach c_min,dur = 55 mm plus
    // the allowance (4.4.1.2, Tab. 4.4N), 50 cm is the bound of the axis
    // distances (0 = by the code).
    {"c_vD", {"Randabstand der Druckbewehrung c_vD", "cm", 0.0, 50.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 3.1.6 (1): α_cc lies between 0.8 and 1.0 (0 = the annex's).
    {"Alpha", {"Dauerstandsbeiwert αcc", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    // The free concrete grade, EN 1992-1-1 Tab. 3.1: fck up to 90 N/mm²
    // (LC80/88 of Tab. 11.3.1), Ecm 27 000 to 44 000 N/mm²; lightweight
    // concrete takes ηE·Ecm with ηE = (ρ/2200)² (11.3.2, Eq. 11.2), at the
    // lowest density, 800 kg/m³, ηE = 0.132: the weakest
    // lightweight grade LC8/9 (DIN 1045-1: Ec0m = 9500·fcm^(1/3) = 19 000,
    // αi = 0.818) gets 2056 N/mm², LC12/13 2883 (EN 1992-1-1: 3581), so the
    // bound is 2000. fctm 1.6 to 5.0 N/mm² (0 = from fck),
    // εc2 2.0 to 2.6 ‰ and εcu2 2.6 to 3.5 ‰ (shortenings, negative),
    // n 1.4 to 2.0.
    {"fck", {"Betondruckfestigkeit fck", "N/mm²", 0.0, 100.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"Ecm", {"Elastizitätsmodul Ecm", "N/mm²", 2000.0, 60000.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"fctm", {"Betonzugfestigkeit fctm", "N/mm²", 0.0, 10.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"eps_c2", {"Dehnung εc2", "‰", -5.0, -1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"eps_cu2", {"Bruchdehnung εcu2", "‰", -5.0, -1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"eps_c2u", {"Bruchdehnung εcu2", "‰", -5.0, -1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"n_Parabel", {"Exponent n der Parabel", "", 1.0, 3.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    // The reinforcing steel, EN 1992-1-1, 3.2.7 (4) and Annex C: Es =
    // 200 000 N/mm², (ft/fy)k from 1.05, εuk from 25 ‰ (class A) to 75 ‰.
    {"ftk", {"Zugfestigkeit ftk des Betonstahls", "N/mm²", 0.0, 1500.0, true, Range_Rule::Refuse,
             kKeep_Sechs_Dezimalen}},
    {"ftk_Bue", {"Zugfestigkeit ftk der Bügel", "N/mm²", 0.0, 1500.0, true, Range_Rule::Refuse,
                 kKeep_Sechs_Dezimalen}},
    {"eps_su", {"Dehnung εuk des Betonstahls", "‰", 0.0, 200.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"eps_uk", {"Dehnung εuk des Betonstahls", "‰", 0.0, 200.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"eps_su_Bue", {"Dehnung εuk der Bügel", "‰", 0.0, 200.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"eps_uk_Bue", {"Dehnung εuk der Bügel", "‰", 0.0, 200.0, true, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"Es", {"Elastizitätsmodul Es des Betonstahls", "N/mm²", 100000.0, 300000.0, false, Range_Rule::Refuse,
            kKeep_Sechs_Dezimalen}},
    {"Es_Bue", {"Elastizitätsmodul Es der Bügel", "N/mm²", 100000.0, 300000.0, false, Range_Rule::Refuse,
                kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 6.2.3 (2): 1 ≤ cot θ ≤ 2.5, θ at most 45° (the annexes
    // lower the smallest angle, the German one to cot θ = 3); 0 = the code's
    // smallest. 6.2.3 (1): the shear bars stand at 45° to 90°.
    {"Strebenwinkel", {"Druckstrebenwinkel θ", "°", 0.0, 45.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"Bewehrungswinkel", {"Winkel α der Querkraftbewehrung", "°", 45.0, 90.0, false, Range_Rule::Refuse,
                          kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 5.8.4 (2), Eq. (5.19): M0Eqp / M0Ed, a share of the
    // design moment.
    {"M1perm_M1Ed", {"Verhältnis M1perm / M1Ed", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 7.3.4 (2), Eq. (7.9): kt 0.6 or 0.4 (DIN 1045-1 0.65
    // beside its factor at first cracking): factors up to 1.
    {"kzt", {"Beiwert kt", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"kzt0", {"Beiwert kt,0", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 3.1.4, Fig. 3.1: the age at loading from 1 day on; 100
    // years hold every building's.
    {"t0", {"Belastungsbeginn t0", "d", 1.0, 36500.0, false, Range_Rule::Refuse, Keep_Whole()}},
    // EN 1992-1-1, 6.8.4, Tab. 6.3N / 6.4N (DIN 1045-1 Tab. 16/17): the
    // stress range at N* cycles lies below 200 N/mm² (0 = none given).
    {"dsigma_Rsk", {"Spannungsschwingbreite Δσ_Rsk", "N/mm²", 0.0, 500.0, false, Range_Rule::Refuse,
                    kKeep_Sechs_Dezimalen}},
    {"dsigma_RskV", {"Spannungsschwingbreite Δσ_Rsk der Bügel", "N/mm²", 0.0, 500.0, false, Range_Rule::Refuse,
                     kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 7.2 (2), (3), (5): k1 = 0.6, k2 = 0.45, k3 = 0.8, k4 = 1.0
    // (factors on fck and fyk); the permissible stresses they give, concrete
    // negative (a compression), steel positive.
    {"Faktor_sigma_c", {"Faktor der Betonspannung", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"Faktor_sigma_s", {"Faktor der Stahlspannung", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    {"zul_sigma_c", {"zulässige Betonspannung σc", "N/mm²", -100.0, 0.0, false, Range_Rule::Refuse,
                     kKeep_Sechs_Dezimalen}},
    {"zul_sigma_s", {"zulässige Stahlspannung σs", "N/mm²", 0.0, 1500.0, false, Range_Rule::Refuse,
                     kKeep_Sechs_Dezimalen}},
    // EN 1992-1-1, 5.8.3.1: λlim = 20 A B C / √n, about 25 to 75; the
    // slenderness a column is checked to stays below 200.
    {"Schlankheit_K", {"Grenzschlankheit λ", "", 0.0, 200.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
    // The crack width of the inner face: the bound of wk.
    {"wk2", {"Rissbreite wk (innen)", "mm", 0.1, 1.0, false, Range_Rule::Clamp, kKeep_Sechs_Dezimalen}},
    // DAfStb Heft 240: the shares of the live load in the deflection (lower
    // and upper limit, the creep-producing part) are shares of the load.
    {"Verkehrslast_unten", {"Verkehrslastanteil unterer Grenzwert", "", 0.0, 1.0, false, Range_Rule::Refuse,
                            kKeep_Sechs_Dezimalen}},
    {"Verkehrslast_oben", {"Verkehrslastanteil oberer Grenzwert", "", 0.0, 1.0, false, Range_Rule::Refuse,
                           kKeep_Sechs_Dezimalen}},
    {"Dauerlast", {"kriecherzeugende Dauerlast", "", 0.0, 1.0, false, Range_Rule::Refuse, kKeep_Sechs_Dezimalen}},
};

// A field's name without its set ("c_vD" for "c_vD_EC2").
inline std::string Stb_Feldname_ohne_Satz(const char* feldname) {
  std::string name = feldname;
  for (const char* set : {"_DIN", "_EC2"}) {
    const std::size_t n = std::strlen(set);
    if (name.size() > n && name.compare(name.size() - n, n, set) == 0) name.resize(name.size() - n);
  }
  return name;
}

// The entry of an option field by its name in the record's field table
// ("c_vD_EC2", "t0_DIN"); null for a field without one here.
inline const Field_Range* Stb_Optionsbereich_von(const char* feldname) {
  const std::string name = Stb_Feldname_ohne_Satz(feldname);
  for (const Stb_Optionsbereich& e : kStb_Optionsbereiche)
    if (name == e.name) return &e.bereich;
  return nullptr;
}

// The entry of any number field of either options record by its name in
// the record's field table: the fields the readers check one by one
// (density, creep, shrinkage, crack width, steel strengths, the shares of
// the shear checks), then those of kStb_Optionsbereiche; null for a field
// without one. The pages bind their fields by it.
inline const Field_Range* Stb_Feldbereich_von(const char* feldname) {
  static const Stb_Optionsbereich kEinzeln[] = {
      {"Max_Bewehrungsgrad", kStb_Max_Bewehrungsgrad},
      {"Rohdichte", kStb_Rohdichte},
      {"Kriechzahl", kStb_Kriechzahl},
      {"Schwindmass", kStb_Schwindmass},
      {"Querbew_Anteil", kStb_Querbew_Anteil},
      {"sigma_Rdmax_Faktor", kStb_sigma_Rdmax_Faktor},
      {"wk", kStb_wk},
      {"fyk", kStb_fyk},
      {"fyk_Bue", kStb_fyk},
  };
  const std::string name = Stb_Feldname_ohne_Satz(feldname);
  for (const Stb_Optionsbereich& e : kEinzeln)
    if (name == e.name) return &e.bereich;
  return Stb_Optionsbereich_von(feldname);
}

// kt,0 while the minimum reinforcement against restraint is checked: not
// below kt (the pages' note "kzt0 ≥ kzt"), at most 1; a value beyond is set
// to the bound with its message.
inline Field_Range Stb_kzt0_Bereich(double kzt) {
  Field_Range r = *Stb_Optionsbereich_von("kzt0");
  r.field = "Beiwert kt,0 (nicht kleiner als kt)";
  if (kzt > r.lower && kzt <= r.upper) r.lower = kzt;
  r.rule = Range_Rule::Clamp;
  return r;
}

// c_vD as the pages take it: the option check puts the default cover in
// place of 0 (walls 2 cm, columns 3 cm), so a cover typed is above 0.
inline Field_Range Stb_cvD_Seitenbereich() {
  Field_Range r = *Stb_Optionsbereich_von("c_vD");
  r.lower_open = true;
  return r;
}

// True for a field of the EC 2 set ("c_vD_EC2").
inline bool Stb_EC2_Feld(const char* feldname) {
  const std::size_t n = std::strlen(feldname);
  return n > 4 && std::strcmp(feldname + n - 4, "_EC2") == 0;
}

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
