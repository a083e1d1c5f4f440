// The set view of the concrete area-member options and the admissible
// stresses of a set.
#include "concrete/materials/fwbemop_satz.h"

#include "concrete/materials/edbemop.h"

namespace kuvo {

// The braces bind the references by position, so this list must follow the declaration order of
// Fw_Satz exactly. Swapping two neighbours of the same type, such as fyk and ftk, still compiles
// and silently exchanges the fields. The view owns nothing: writes go straight into o, which must
// outlive it.
Fw_Satz Fw_DIN_Satz(Faltwerk_BemeOps& o) {
  return {o.Betonguete_DIN, o.Stahlguete_DIN, o.Stahlguete_Bue_DIN, o.Guete_aus_Material_DIN, o.Rohdichte_DIN, o.Alpha_DIN, o.fck_DIN, o.eps_c2_DIN, o.eps_c2u_DIN, o.n_Parabel_DIN, o.Ecm_DIN, o.fctm_DIN, o.fyk_DIN, o.ftk_DIN, o.eps_su_DIN, o.Es_DIN, o.fyk_Bue_DIN, o.ftk_Bue_DIN, o.eps_su_Bue_DIN, o.Es_Bue_DIN, o.Mindestbewehrung_DIN, o.Mindestbew_Richtung_DIN, o.Querbew_Anteil_DIN, o.Kriechen_Schwinden_DIN, o.Kriechzahl_DIN, o.Schwindmass_DIN, o.Strebenwinkel_DIN, o.Strebenwinkel_vereinfacht_DIN, o.Bewehrungswinkel_DIN, o.Verbundfuge_DIN, o.Fugenoberflaeche_DIN, o.Schub_Option_4_DIN, o.Expositionsklasse_DIN, o.Exposition_Beton_DIN, o.Exposition_Betonkorr_DIN, o.Erstrissbildung_DIN, o.Induzierung_DIN, o.Rissbreite_Last_DIN, o.Riss_Option_3_DIN, o.kzt_DIN, o.kzt0_DIN, o.t0_DIN, o.Spannungsvorgabe_DIN, o.Faktor_sigma_c_DIN, o.Faktor_sigma_s_DIN, o.zul_sigma_c_DIN, o.zul_sigma_s_DIN};
}

// Same positional order as the DIN view; eps_cu2_EC2 and eps_uk_EC2 stand where that one has
// eps_c2u_DIN and eps_su_DIN. A field added to Fw_Satz has to be added at the same place in both
// lists.
Fw_Satz Fw_EC2_Satz(Faltwerk_BemeOps& o) {
  return {o.Betonguete_EC2, o.Stahlguete_EC2, o.Stahlguete_Bue_EC2, o.Guete_aus_Material_EC2, o.Rohdichte_EC2, o.Alpha_EC2, o.fck_EC2, o.eps_c2_EC2, o.eps_cu2_EC2, o.n_Parabel_EC2, o.Ecm_EC2, o.fctm_EC2, o.fyk_EC2, o.ftk_EC2, o.eps_uk_EC2, o.Es_EC2, o.fyk_Bue_EC2, o.ftk_Bue_EC2, o.eps_uk_Bue_EC2, o.Es_Bue_EC2, o.Mindestbewehrung_EC2, o.Mindestbew_Richtung_EC2, o.Querbew_Anteil_EC2, o.Kriechen_Schwinden_EC2, o.Kriechzahl_EC2, o.Schwindmass_EC2, o.Strebenwinkel_EC2, o.Strebenwinkel_vereinfacht_EC2, o.Bewehrungswinkel_EC2, o.Verbundfuge_EC2, o.Fugenoberflaeche_EC2, o.Schub_Option_4_EC2, o.Expositionsklasse_EC2, o.Exposition_Beton_EC2, o.Exposition_Betonkorr_EC2, o.Erstrissbildung_EC2, o.Induzierung_EC2, o.Rissbreite_Last_EC2, o.Riss_Option_3_EC2, o.kzt_EC2, o.kzt0_EC2, o.t0_EC2, o.Spannungsvorgabe_EC2, o.Faktor_sigma_c_EC2, o.Faktor_sigma_s_EC2, o.zul_sigma_c_EC2, o.zul_sigma_s_EC2};
}

// Although z is passed by value, its members are references, so a factor assigned here changes the
// record behind the view.
void Fw_Spannungsabgleich(Fw_Satz z, int code, double& zul_c, double& zul_s) {
  // The sign is turned so that fck is positive here and the concrete stress comes out negative, as
  // compression. If the lookup gives -30, fck is 30, and a factor of 0.6 yields zul_c = -18.
  const double fck = -Get_Beton_Festigkeit_Position(z.Betonguete, z.fck, code);
  const double fyk = Get_BSt_fyk_Position(z.Stahlguete, z.fyk, code);
  if (z.Spannungsvorgabe == 1) {
    zul_c = -fck * z.Faktor_sigma_c;
    zul_s = fyk * z.Faktor_sigma_s;
  } else {
    // The reverse direction: -18 / -30 gives back 0.6. The threshold keeps a missing strength from
    // causing a division by zero, and the two factors are guarded separately, so one can be
    // renewed while the other stays.
    if (fck > 0.001) z.Faktor_sigma_c = zul_c / -fck;
    if (fyk > 0.001) z.Faktor_sigma_s = zul_s / fyk;
  }
}

}  // namespace kuvo
