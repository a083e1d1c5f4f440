// One option set of the concrete area-member options (the DIN 1045-1 set
// or the EC 2 set) reached alike through references to its fields, and the
// admissible stresses of a set, which the check, the page and its items share.
#pragma once

#include <cstdint>

#include "concrete/materials/fwbemop.h"

namespace kuvo {

struct Fw_Satz {
  std::int32_t& Betonguete;
  std::int32_t& Stahlguete;
  std::int32_t& Stahlguete_Bue;
  std::int32_t& Guete_aus_Material;
  double& Rohdichte;
  double& Alpha;
  double& fck;
  double& eps_c2;
  double& eps_cu2;
  double& n_Parabel;
  double& Ecm;
  double& fctm;
  double& fyk;
  double& ftk;
  double& eps_uk;
  double& Es;
  double& fyk_Bue;
  double& ftk_Bue;
  double& eps_uk_Bue;
  double& Es_Bue;
  std::int32_t& Mindestbewehrung;
  std::int32_t& Mindestbew_Richtung;
  double& Querbew_Anteil;
  std::int32_t& Kriechen_Schwinden;
  double& Kriechzahl;
  double& Schwindmass;
  double& Strebenwinkel;
  std::int32_t& Strebenwinkel_vereinfacht;
  double& Bewehrungswinkel;
  std::int32_t& Verbundfuge;
  std::int32_t& Fugenoberflaeche;
  std::int32_t& Schub_Option_4;
  std::int32_t& Expositionsklasse;
  std::int32_t& Exposition_Beton;
  std::int32_t& Exposition_Betonkorr;
  std::int32_t& Erstrissbildung;
  std::int32_t& Induzierung;
  std::int32_t& Rissbreite_Last;
  std::int32_t& Riss_Option_3;
  double& kzt;
  double& kzt0;
  std::int32_t& t0;
  std::int32_t& Spannungsvorgabe;
  double& Faktor_sigma_c;
  double& Faktor_sigma_s;
  double& zul_sigma_c;
  double& zul_sigma_s;
};

Fw_Satz Fw_DIN_Satz(Faltwerk_BemeOps& o);
Fw_Satz Fw_EC2_Satz(Faltwerk_BemeOps& o);

// Admissible stresses of a set (DIN 1045-1, 11.1.2 and 11.1.3): with
// Spannungsvorgabe 1 the stresses follow from the factors (−fck · factor,
// fyk · factor), otherwise the factors from the stresses given in zul_c and
// zul_s; a strength of 0.001 or less keeps the factor. fck and fyk are those
// of the set's grades in the list of `code`, the set's own for a free grade.
void Fw_Spannungsabgleich(Fw_Satz z, int code, double& zul_c, double& zul_s);

}  // namespace kuvo
