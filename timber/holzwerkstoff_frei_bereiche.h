// Admissible ranges of the number fields of a free sheathing material
// (Holzwerkstoff_Frei, page "Freies Material"): one table, used by the page,
// by the reader of the timber record and before the check
// (docs/input-ranges.md).
#pragma once

#include <deque>
#include <string>

#include "codes/beiwert_bereiche.h"
#include "common/field_range.h"
#include "timber/holzgueten.h"

namespace kuvo::timber {

struct Holzwerkstoff_Frei_Bereiche {
  Field_Range kmod, kdef, gamma_M, c0, Exponent, Modul, Festigkeit, rho_k;
};

inline constexpr Holzwerkstoff_Frei_Bereiche kHolzwerkstoff_Frei_Bereiche = {
    // k_mod and k_def within what EN 1995-1-1 tabulates (a k_def of 0: no
    // creep deformation); γM as every partial factor of a material.
    {"kmod", "", kModifikationsbeiwert_Bereich.lower, kModifikationsbeiwert_Bereich.upper, true,
     Range_Rule::Refuse},
    {"kdef", "", 0.0, kVerformungsbeiwert_Bereich.upper, false, Range_Rule::Refuse},
    Teilsicherheit_Bereich("γM"),
    {"Lochleibung c0", "", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Lochleibung Exponent", "", -5.0, 5.0, false, Range_Rule::Refuse},
    {"Steifigkeitskennwert", "N/mm²", 0.0, 1.0e5, true, Range_Rule::Refuse},
    {"Festigkeitskennwert", "N/mm²", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Rohdichte ρk", "kg/m³", 0.0, 2000.0, true, Range_Rule::Refuse},
};

// The range of each field of the sheet under the name of its place, as its
// messages name it ("kmod (Nutzungsklasse 1, ständig)", "Steifigkeitskennwert
// (Elastizitätsmodul Emean, Plattenbeanspruchung, parallel)", "Lochleibung
// Exponent (von d)"): the field's message when a typed value is refused and
// the sheet's OK say the same. Indices as in Holzwerkstoff_Frei: kinds of
// stress 0..3, service classes 0..2, load-duration classes 0..4; f_t of the
// bent panel (kinds 0, 1) is no field.
// The table holds the texts its names point to, so it is built in place
// once and never copied.
struct Holzwerkstoff_Frei_Felder {
  Holzwerkstoff_Frei_Felder();
  Holzwerkstoff_Frei_Felder(const Holzwerkstoff_Frei_Felder&) = delete;
  Holzwerkstoff_Frei_Felder& operator=(const Holzwerkstoff_Frei_Felder&) = delete;

  Field_Range kmod[3][5], kdef[3], gamma_M, c0, Exponent[3];
  Field_Range E_mean[4], G_mean[4], fm_k[4], fc_k[4], fv_k[4], ft_k[4], rho_k;

 private:
  // The range of a shared kind under the name of its place: "kmod
  // (Nutzungsklasse 1, ständig)"; the name's text is kept here.
  Field_Range Am_Ort(const Field_Range& bereich, const std::string& ort);
  std::deque<std::string> namen_;
};
const Holzwerkstoff_Frei_Felder& Get_Holzwerkstoff_Frei_Felder();

// The first value of a free panel outside its range, named with its place
// on the sheet ("kmod (Nutzungsklasse 1, ständig) = 0 liegt außerhalb von
// über 0 bis 1.1"); empty when every value lies within. The values the
// panel uses: k_mod, k_def, γM, E and G of both stresses and directions,
// f_m, f_c, f_v of both, f_t of the panel's plane, ρk, and the embedding
// law while it is switched on. The sheet's OK and the reader of the timber
// record hold a panel to it alike.
std::string Holzwerkstoff_Frei_Fehler(const Holzwerkstoff_Frei& w);

}  // namespace kuvo::timber
