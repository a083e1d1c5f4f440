// Design options of a reinforced-concrete member (column): the record
// that the concrete design checks read, with its initial values per host
// application, the defaults, the copy by check groups, the normalisation
// (`Check_Stab_BemeOps`) and the project-file record.
//
// The record holds the DIN 1045 (7.88) block and two option sets: the
// first (suffix _DIN) with the national-standard laws (DIN 1045-1, the
// Fachberichte), the second (suffix _EC2) with the laws of EN 1992-1-1.
// Grade fields hold positions in the picker lists of the record's grade-list
// code, not common indices (stbmat.h converts them).
//
// Every field is described once in the field table (stbemop_table.cpp):
// type, check-group bits, initial value with its application variants. The
// initial values, the defaults, the group copy, the compare and the file
// record are all driven by that table; the file layout (line, place, first
// record version of every value) is a second table beside it.
//
// Units: lengths in cm unless named otherwise (fire column length l_col_fi
// in m, bar diameters in mm, crack widths in mm), stresses and moduli in
// N/mm², strains in per mille, densities in kg/m³, temperatures in °C.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/field_range.h"
#include "concrete/materials/bemop_modul.h"

namespace kuvo {

struct Stab_BemeOps {
  std::int32_t Elementart;  // element kind of the record (-1 unset; not stored)
  std::int32_t Bemessung_aktiv;  // design of this member on (page built only when non-zero)
  std::int32_t Durchmesser_Layout;  // layout of the four crack-distribution bar diameters 0 one, 1 per row, 2 per column, 3 all four
  std::int32_t Allg_Option;  // general option (0/1)
  std::int32_t Betonguete_D1045;  // concrete grade index of the DIN 1045 set (old grades B15..B55; 1 = B25)
  std::int32_t Stahlguete_D1045;  // longitudinal steel grade index of the DIN 1045 set (2 = BSt 500)
  std::int32_t Stahlguete_Bue_D1045;  // shear steel grade index of the DIN 1045 set (2 = BSt 500)
  std::int32_t D1045_Option_2;  // option of the DIN 1045 block
  std::int32_t D1045_Option_3;  // option of the DIN 1045 block
  std::int32_t D1045_Option_4;  // option of the DIN 1045 block
  std::int32_t D1045_Option_5;  // option of the DIN 1045 block
  std::int32_t D1045_Option_6;  // option of the DIN 1045 block
  std::int32_t D1045_Option_7;  // option of the DIN 1045 block
  std::int32_t D1045_Option_1;  // option of the DIN 1045 block
  std::int32_t D1045_Riss_1;  // crack option of the DIN 1045 block
  std::int32_t D1045_Option_8;  // DIN 1045 option of bit 9 (with D1045_Winkel)
  std::int32_t D1045_Riss_2;  // crack option of the DIN 1045 block
  std::int32_t D1045_Riss_3;  // crack option of the DIN 1045 block
  std::int32_t Erstrissbildung_D1045;  // first-crack formation of the DIN 1045 set (kept equal to the set fields by the check)
  std::int32_t D1045_Riss_4;  // crack option of the DIN 1045 block
  std::int32_t Rissbreite_Last_D1045;  // crack width from loads, DIN 1045 set (kept equal to the set fields by the check)
  std::int32_t Betonguete_DIN;  // concrete grade: position in the concrete list of the grade code
  std::int32_t Stahlguete_DIN;  // longitudinal reinforcement grade: position in the steel list of the grade code
  std::int32_t Stahlguete_Bue_DIN;  // shear reinforcement grade: position in the shear-steel list
  std::int32_t Schubbemessung_DIN;  // shear design switch (0/1)
  std::int32_t Mindestbewehrung_DIN;  // minimum reinforcement switch or choice 0..3
  std::int32_t Kriechen_Schwinden_DIN;  // creep and shrinkage switch (0/1)
  std::int32_t Schub_Option_DIN;  // shear option (0/1, not on the page)
  std::int32_t Schubbew_vermeiden_DIN;  // avoid shear reinforcement by more longitudinal reinforcement (0/1)
  std::int32_t Guete_aus_Material_DIN;  // concrete grade taken from the material data (0/1)
  std::int32_t Verbundfuge_DIN;  // joint (interface) check switch (0/1)
  std::int32_t Fugenoberflaeche_DIN;  // joint surface 0 verzahnt, 1 rau, 2 glatt, 3 sehr glatt
  std::int32_t Querschnittsausnutzung_DIN;  // section utilisation (safety proof) switch; fire-table switch in one application
  std::int32_t Details_verbergen_DIN;  // when non-zero the bending and shear details are hidden on the page
  std::int32_t Knicknachweis_DIN;  // buckling check switch (model column method)
  std::int32_t Brand_Schalter_DIN;  // fire block int (group of the fire options)
  std::int32_t Rissnachweis_DIN;  // crack-width check switch
  std::int32_t Ermuedungsnachweis_DIN;  // fatigue check switch
  std::int32_t Spannungsnachweis_DIN;  // stress-limit check switch
  std::int32_t Durchbiegung_DIN;  // deflection / slenderness check switch (not stored in the file)
  std::int32_t t0_DIN;  // age of the concrete at first loading in days (fatigue)
  std::int32_t Verbund_DIN;  // bond condition 0 gut, 1 schlecht
  std::int32_t Erstrissbildung_DIN;  // first-crack formation 1 central restraint, 2 bending restraint; 3 and above: minimum reinforcement off
  std::int32_t Induzierung_DIN;  // restraint induced inside (0) or outside (1)
  std::int32_t Spannungsvorgabe_DIN;  // stress limits given as factor (1) or as permissible stress (2)
  std::int32_t Rissbreite_Last_DIN;  // crack width from loads switch
  std::int32_t Riss_Index_DIN;  // crack option index (-1 after reading)
  std::int32_t Langsam_erhaertend_DIN;  // slowly hardening concrete (0/1)
  std::int32_t Betonguete_EC2;  // concrete grade: position in the concrete list of the grade code
  std::int32_t Stahlguete_EC2;  // longitudinal reinforcement grade: position in the steel list of the grade code
  std::int32_t Stahlguete_Bue_EC2;  // shear reinforcement grade: position in the shear-steel list
  std::int32_t Schubbemessung_EC2;  // shear design switch (0/1)
  std::int32_t Mindestbewehrung_EC2;  // minimum reinforcement switch or choice 0..3
  std::int32_t Kriechen_Schwinden_EC2;  // creep and shrinkage switch (0/1)
  std::int32_t Schub_Option_EC2;  // shear option (0/1, not on the page)
  std::int32_t Schubbew_vermeiden_EC2;  // avoid shear reinforcement by more longitudinal reinforcement (0/1)
  std::int32_t Guete_aus_Material_EC2;  // concrete grade taken from the material data (0/1)
  std::int32_t Verbundfuge_EC2;  // joint (interface) check switch (0/1)
  std::int32_t Fugenoberflaeche_EC2;  // joint surface 0 verzahnt, 1 rau, 2 glatt, 3 sehr glatt
  std::int32_t Querschnittsausnutzung_EC2;  // section utilisation (safety proof) switch; fire-table switch in one application
  std::int32_t Rissnachweis_EC2;  // crack-width check switch
  std::int32_t Ermuedungsnachweis_EC2;  // fatigue check switch
  std::int32_t Spannungsnachweis_EC2;  // stress-limit check switch
  std::int32_t Durchbiegung_EC2;  // deflection / slenderness check switch (not stored in the file)
  std::int32_t Verbund_EC2;  // bond condition 0 gut, 1 schlecht
  std::int32_t t0_EC2;  // age of the concrete at first loading in days (fatigue)
  std::int32_t Erstrissbildung_EC2;  // first-crack formation 1 central restraint, 2 bending restraint; 3 and above: minimum reinforcement off
  std::int32_t Induzierung_EC2;  // restraint induced inside (0) or outside (1)
  std::int32_t Spannungsvorgabe_EC2;  // stress limits given as factor (1) or as permissible stress (2)
  std::int32_t Rissbreite_Last_EC2;  // crack width from loads switch
  std::int32_t Details_verbergen_EC2;  // when non-zero the bending and shear details are hidden on the page
  std::int32_t Langsam_erhaertend_EC2;  // slowly hardening concrete (0/1)
  std::int32_t Knicknachweis_EC2;  // buckling check switch (model column method)
  std::int32_t Brand_Schalter_EC2;  // fire block int (group of the fire options)
  std::int32_t Strebenwinkel_vereinfacht_DIN;  // strut angle simplified (0/1)
  std::int32_t Strebenwinkel_vereinfacht_EC2;  // strut angle simplified (0/1)
  std::int32_t Zug_senkrecht_Fuge_DIN;  // tension perpendicular to the joint (0/1)
  std::int32_t Zug_senkrecht_Fuge_EC2;  // tension perpendicular to the joint (0/1)
  std::int32_t Kurzzeitlast_DIN;  // short-term loading for the crack width (0/1)
  std::int32_t Kurzzeitlast_EC2;  // short-term loading for the crack width (0/1)
  std::int32_t Int_Feld_A[4];  // ints zeroed for records up to version 52
  std::int32_t Int_Feld_B[6];  // ints zeroed for records up to version 52
  std::int32_t Gruppenmaske;  // group mask of the group copy (0 = all groups)
  double Randabstand[4];  // edge distances of the reinforcement cm
  double Allg_Wert;  // general value (0.2)
  double beff_1;  // first part of the effective flange width cm (T-beam note of the reader)
  double beff_2;  // second part of the effective flange width cm
  double Grundbewehrung[4];  // basic reinforcement at four places
  double Allg_Wert_2;  // general value (8.0; written three times in the file)
  double Grundbewehrung_5;  // fifth value of bit 4 (zeroed for records before version 57)
  double Allg_Werte[4];  // general values
  double Stabdurchmesser_D1045[4];  // DIN 1045 crack: bar diameters mm (16)
  double D1045_Rissbreite;  // DIN 1045 crack width mm (0.25)
  double D1045_Winkel;  // DIN 1045 value of bit 9 (180)
  double D1045_Wert;  // DIN 1045 value (1.0)
  double Rohdichte_DIN;  // density kg/m3
  double fck_DIN;  // characteristic strength N/mm2
  double Alpha_DIN;  // reduction factor alpha of the design strength
  double eps_c2_DIN;  // strain at peak stress per mille (negative)
  double eps_cu2_DIN;  // ultimate strain per mille (negative)
  double n_Parabel_DIN;  // parabola exponent n
  double Ecm_DIN;  // modulus of elasticity N/mm2
  double fctm_DIN;  // tensile strength N/mm2
  double Strebenwinkel_DIN;  // strut angle theta in degrees (< 0.1: minimised)
  double fyk_DIN;  // yield strength of the longitudinal steel
  double ftk_DIN;  // tensile strength of the longitudinal steel
  double eps_su_DIN;  // limit strain of the longitudinal steel per mille
  double Es_DIN;  // modulus of the longitudinal steel
  double fyk_Bue_DIN;  // yield strength of the shear steel
  double ftk_Bue_DIN;  // tensile strength of the shear steel
  double eps_su_Bue_DIN;  // limit strain of the shear steel
  double Es_Bue_DIN;  // modulus of the shear steel
  double Bewehrungswinkel_DIN;  // angle alpha of the shear reinforcement in degrees
  double Fugenbreite_DIN;  // joint width cm (0: web width)
  double Torsion_Wanddicke_DIN;  // effective wall thickness for torsion cm (0: from the code)
  double Wirksamkeitsfaktor_DIN;  // effectiveness factor (circular sections)
  double c_vD_DIN;  // cover to the compression reinforcement cm (lever arm)
  double Kriechzahl_DIN;  // creep coefficient phi(inf,t0)
  double M1perm_M1Ed_DIN;  // ratio of quasi-permanent to design moment (buckling)
  double Schwindmass_DIN;  // final shrinkage strain per mille (negative)
  double dsigma_Rsk_DIN;  // fatigue stress range of the longitudinal steel N/mm2
  double dsigma_RskV_DIN;  // fatigue stress range of the shear steel N/mm2
  double zul_sigma_c_DIN;  // permissible concrete stress N/mm2 (value option)
  double zul_sigma_s_DIN;  // permissible steel stress N/mm2 (value option)
  double wk_DIN;  // permissible crack width mm (inner / single row)
  double kzt_DIN;  // time factor k_zt for restraint
  double Stabdurchmesser_DIN[4];  // crack-distribution bar diameters mm
  double Rohdichte_EC2;  // density kg/m3
  double fck_EC2;  // characteristic strength N/mm2
  double Alpha_EC2;  // reduction factor alpha of the design strength
  double eps_c2_EC2;  // strain at peak stress per mille (negative)
  double eps_cu2_EC2;  // ultimate strain per mille (negative)
  double n_Parabel_EC2;  // parabola exponent n
  double Ecm_EC2;  // modulus of elasticity N/mm2
  double fctm_EC2;  // tensile strength N/mm2
  double Strebenwinkel_EC2;  // strut angle theta in degrees (< 0.1: minimised)
  double fyk_EC2;  // yield strength of the longitudinal steel
  double ftk_EC2;  // tensile strength of the longitudinal steel
  double eps_su_EC2;  // limit strain of the longitudinal steel per mille
  double Es_EC2;  // modulus of the longitudinal steel
  double fyk_Bue_EC2;  // yield strength of the shear steel
  double ftk_Bue_EC2;  // tensile strength of the shear steel
  double eps_su_Bue_EC2;  // limit strain of the shear steel
  double Es_Bue_EC2;  // modulus of the shear steel
  double Bewehrungswinkel_EC2;  // angle alpha of the shear reinforcement in degrees
  double Fugenbreite_EC2;  // joint width cm (0: web width)
  double dsigma_Rsk_EC2;  // fatigue stress range of the longitudinal steel N/mm2
  double dsigma_RskV_EC2;  // fatigue stress range of the shear steel N/mm2
  double zul_sigma_c_EC2;  // permissible concrete stress N/mm2 (value option)
  double zul_sigma_s_EC2;  // permissible steel stress N/mm2 (value option)
  double wk_EC2;  // permissible crack width mm (inner / single row)
  double kzt_EC2;  // time factor k_zt for restraint
  double Kriechzahl_EC2;  // creep coefficient phi(inf,t0)
  double M1perm_M1Ed_EC2;  // ratio of quasi-permanent to design moment (buckling)
  double Schwindmass_EC2;  // final shrinkage strain per mille (negative)
  double Stabdurchmesser_EC2[4];  // crack-distribution bar diameters mm
  double Torsion_Wanddicke_EC2;  // effective wall thickness for torsion cm (0: from the code)
  double Wirksamkeitsfaktor_EC2;  // effectiveness factor (circular sections)
  double l_col_fi_EC2;  // column length in fire m
  double c_vD_EC2;  // cover to the compression reinforcement cm (lever arm)
  double kzt0_DIN;  // time factor k_zt0 for loads
  double kzt0_EC2;  // time factor k_zt0 for loads
  double Dbl_Feld_A[7];  // doubles zeroed for records up to version 52
  double Dbl_Feld_B[10];  // doubles zeroed for records up to version 52
  double Dbl_Feld_C[6];  // doubles zeroed for records up to version 52
  std::int32_t Hebelarm_DIN;  // inner lever arm 0 from bending design, 1 0.9d but at most d-2c, 2 from bending design but at most d-2c
  std::int32_t min_VRdct_DIN;  // minimum shear resistance V_Rd,ct considered (0: without)
  std::int32_t Hebelarm_EC2;  // inner lever arm 0 from bending design, 1 0.9d but at most d-2c, 2 from bending design but at most d-2c
  std::int32_t min_VRdct_EC2;  // minimum shear resistance V_Rd,ct considered (0: without)
  std::int32_t Rissverfahren_DIN;  // crack-width method (1, 4, 2, 3 as listed above)
  std::int32_t Rissverfahren_EC2;  // crack-width method (1, 4, 2, 3 as listed above)
  std::int32_t Mindestzugfestigkeit_DIN;  // keep the minimum tensile strength when k_zt >= 1
  double wk2_DIN;  // permissible crack width mm (outer row)
  double wk2_EC2;  // permissible crack width mm (outer row)
  double alpha_Stern;  // adjustment factor alpha* of the fire table
  double eta_fi;  // reduction factor of the design actions in fire
  double alpha1_zul;  // permissible utilisation alpha1 of the fire table
  double l_col_fi_DIN;  // column length in fire m
  std::int32_t Brandbemessung_DIN;  // fire design switch
  std::int32_t Beflammungsdauer_DIN;  // fire duration min
  std::int32_t Zuschlag_DIN;  // aggregate 0 quartz, 1 limestone
  std::int32_t Anzahl_Zonen_DIN;  // number of zones of the zone method
  std::int32_t Stahl_Herstellart_DIN;  // steel 0 hot rolled, 1 cold worked
  std::int32_t Brandseiten_DIN;  // exposed sides bit set: 1 left, 2 right, 4 top, 8 bottom
  std::int32_t Feuerwiderstand_DIN;  // required fire resistance 0..4 (30, 60, 90, 120, 180 min)
  std::int32_t Leitfaehigkeit_DIN;  // thermal conductivity 0 lower, 1 upper limit
  std::int32_t Rechengenauigkeit_DIN;  // accuracy of the heat transfer 0 low, 1 medium, 2 high
  std::int32_t Profil_vorgegeben_DIN;  // temperature profile given (0: determine by transient heat transfer)
  std::int32_t Festigkeitsabminderung_DIN;  // strength reduction 0 exact, 1 simplified
  std::int32_t Expositionsklasse_DIN;  // exposure class for reinforcement corrosion (0 none, k: list entry k-1)
  std::int32_t Exposition_Beton_DIN;  // exposure class for concrete attack (0 none)
  std::int32_t Exposition_Betonkorr_DIN;  // moisture class for concrete corrosion (0 none)
  std::int32_t Brandbemessung_EC2;  // fire design switch
  std::int32_t Beflammungsdauer_EC2;  // fire duration min
  std::int32_t Zuschlag_EC2;  // aggregate 0 quartz, 1 limestone
  std::int32_t Anzahl_Zonen_EC2;  // number of zones of the zone method
  std::int32_t Stahl_Herstellart_EC2;  // steel 0 hot rolled, 1 cold worked
  std::int32_t Brandseiten_EC2;  // exposed sides bit set: 1 left, 2 right, 4 top, 8 bottom
  std::int32_t Mindestzugfestigkeit_EC2;  // keep the minimum tensile strength when k_zt >= 1
  std::int32_t Leitfaehigkeit_EC2;  // thermal conductivity 0 lower, 1 upper limit
  std::int32_t Rechengenauigkeit_EC2;  // accuracy of the heat transfer 0 low, 1 medium, 2 high
  std::int32_t Profil_vorgegeben_EC2;  // temperature profile given (0: determine by transient heat transfer)
  std::int32_t Festigkeitsabminderung_EC2;  // strength reduction 0 exact, 1 simplified
  std::int32_t Expositionsklasse_EC2;  // exposure class for reinforcement corrosion (0 none, k: list entry k-1)
  std::int32_t Exposition_Beton_EC2;  // exposure class for concrete attack (0 none)
  std::int32_t Exposition_Betonkorr_EC2;  // moisture class for concrete corrosion (0 none)
  std::int32_t Feuerwiderstand_EC2;  // required fire resistance 0..4 (30, 60, 90, 120, 180 min)
  std::int32_t Brand_Int_DIN;  // fire int (not on the page)
  std::int32_t Brand_Int_EC2;  // fire int (not on the page)
  std::int32_t Schub_Durchmesser_DIN;  // diameter choice of the basic shear reinforcement 0..11
  std::int32_t Schub_Durchmesser_EC2;  // diameter choice of the basic shear reinforcement 0..11
  double Anfangsfeuchte_DIN;  // initial moisture of the concrete %
  double a_zu_DIN;  // ineffective edge zone bottom cm
  double theta_c_DIN;  // mean concrete temperature °C
  double theta_su_DIN;  // steel temperature bottom °C
  double a_z_Vorgabe_DIN;  // given ineffective edge zone cm (on when > 0.01)
  double theta_krit_DIN;  // critical temperature of the isotherm method °C
  double Grundbewehrung_Schub_DIN;  // basic shear reinforcement cm2/m
  double Grundbewehrung_Abstand_DIN;  // bar spacing of the basic shear reinforcement cm
  double Rohdichte_Brand_DIN;  // density of reinforced concrete for fire kg/m3
  double Anfangsfeuchte_EC2;  // initial moisture of the concrete %
  double a_zu_EC2;  // ineffective edge zone bottom cm
  double theta_c_EC2;  // mean concrete temperature °C
  double theta_su_EC2;  // steel temperature bottom °C
  double a_z_Vorgabe_EC2;  // given ineffective edge zone cm (on when > 0.01)
  double theta_krit_EC2;  // critical temperature of the isotherm method °C
  double Grundbewehrung_Schub_EC2;  // basic shear reinforcement cm2/m
  double Grundbewehrung_Abstand_EC2;  // bar spacing of the basic shear reinforcement cm
  double Rohdichte_Brand_EC2;  // density of reinforced concrete for fire kg/m3
  std::int32_t Mindestmoment_DIN;  // minimum moment at the support face (0/1; not stored)
  std::int32_t Endauflager_DIN;  // free end support rule (0/1; not stored)
  std::int32_t xd_Begrenzung_DIN;  // max. compression-zone ratio (0/1; not stored)
  std::int32_t Mindestmoment_EC2;  // minimum moment at the support face (0/1; not stored)
  std::int32_t Endauflager_EC2;  // free end support rule (0/1; not stored)
  std::int32_t xd_Begrenzung_EC2;  // max. compression-zone ratio (0/1; not stored)
  std::int32_t Buegel_gestaffelt_DIN;  // staggered stirrups (0/1; not stored)
  std::int32_t Einzellasten_auflagernah_DIN;  // loads near supports (0/1; not stored)
  std::int32_t Deckungslinie_DIN;  // cut the cover line (0/1; not stored)
  std::int32_t Buegel_gestaffelt_EC2;  // staggered stirrups (0/1; not stored)
  std::int32_t Einzellasten_auflagernah_EC2;  // loads near supports (0/1; not stored)
  std::int32_t Deckungslinie_EC2;  // cut the cover line (0/1; not stored)
  std::int32_t Schlankheit_Regel_DIN;  // slenderness rule 0 35, 1 150/li, 2 K*d (not stored)
  std::int32_t Schlankheit_Regel_EC2;  // slenderness rule 0 35, 1 150/li, 2 K*d (not stored)
  double Flanschbewehrung_Anteil_DIN;  // share of reinforcement placed in each flange (fraction; not stored)
  double Fugenlage_DIN;  // position of the joint cm (not stored)
  double Flanschbewehrung_Anteil_EC2;  // share of reinforcement placed in each flange (fraction; not stored)
  double Fugenlage_EC2;  // position of the joint cm (not stored)
  double alpha_li_DIN;  // ratio li/l (0: computed; not stored)
  double Schlankheit_K_DIN;  // slenderness factor K (not stored)
  double alpha_li_EC2;  // ratio li/l (0: computed; not stored)
  double Schlankheit_K_EC2;  // slenderness factor K (not stored)
  double Verkehrslast_unten_DIN;  // live-load share lower limit (not stored)
  double Verkehrslast_oben_DIN;  // live-load share upper limit (not stored)
  double Dauerlast_DIN;  // creep-producing permanent load share (not stored)
  double Verkehrslast_unten_EC2;  // live-load share lower limit (not stored)
  double Verkehrslast_oben_EC2;  // live-load share upper limit (not stored)
  double Dauerlast_EC2;  // creep-producing permanent load share (not stored)
  double a_zo_DIN;  // ineffective edge zone top cm
  double theta_so_DIN;  // steel temperature top °C
  double a_zo_EC2;  // ineffective edge zone top cm
  double theta_so_EC2;  // steel temperature top °C
  double Faktor_sigma_c_DIN;  // permissible concrete stress factor (times fck)
  double Faktor_sigma_s_DIN;  // permissible steel stress factor (times fyk)
  double Faktor_sigma_c_EC2;  // permissible concrete stress factor (times fck)
  double Faktor_sigma_s_EC2;  // permissible steel stress factor (times fyk)
};

// One field of the record.
struct Stab_BemeOps_Feld {
  const char* Name;
  bool Double;             // false: std::int32_t
  std::size_t Offset;      // byte offset in Stab_BemeOps
  std::int8_t Bit[2];      // check-group bits of the group copy (-1: none)
  double Anfang;           // initial value
  double Anfang_Bruecke;   // initial value in the applications 902 and 916
  double Anfang_741;       // initial value in the applications 741 and 758
};

// One value of the project-file record: line, place in the line, the first
// record version that holds it, the field (-1: a constant 0 of the line's
// type, written and read but never stored).
struct Stab_BemeOps_Dateiwert {
  std::int16_t Zeile;
  std::int16_t Stelle;
  std::int16_t Version;
  std::int16_t Feld;
};

constexpr int kStab_BemeOps_Version = 58;
constexpr int kStab_BemeOps_Zeilen = 48;

const Stab_BemeOps_Feld* Get_Stab_BemeOps_Felder(int* count);
const Stab_BemeOps_Dateiwert* Get_Stab_BemeOps_Datei(int* count);
// Index of a field in the table by its name ("Randabstand[2]"), -1 unknown.
int Find_Stab_BemeOps_Feld(const char* name);
// Address of a field of a record; the caller reads it as the field's type.
void* Stab_BemeOps_Feldadresse(Stab_BemeOps* ops, int feld);
double Get_Stab_BemeOps_Wert(const Stab_BemeOps* ops, int feld);

// Field access by the name without the set suffix: set 0 "_DIN", 1 "_EC2".
// The names are the program's own: one the table does not hold throws
// std::logic_error (a fault of the program, never of input).
int Find_Stab_Satz_Feld(const char* base, int set);
double& Stab_Satz_Dbl(Stab_BemeOps& ops, const char* base, int set);
std::int32_t& Stab_Satz_Int(Stab_BemeOps& ops, const char* base, int set);

// Null when memory is exhausted; else a record with the defaults.
Stab_BemeOps* Make_Stab_BemeOps();
void Free_Stab_BemeOps(Stab_BemeOps* ops);
// The initial values of the application current now (758 counts as 741).
void Init_Stab_BemeOps_Werte(Stab_BemeOps* ops);
// Copies the default record (the initial values of the application current
// now) into ops.
void Set_Stab_BemeOps_Defaults(Stab_BemeOps* ops);
// Copies the groups of the source's Gruppenmaske (0: all) into the target;
// keep_mask 0 first clears the source's mask. With the mask 0 the target
// first gets the initial values. The target's mask becomes 0.
void Copy_Stab_BemeOps_Gruppen(Stab_BemeOps* source, Stab_BemeOps* target, int keep_mask);
// The name of the first field in which the records differ (doubles by more
// than tolerance), or null when they agree.
const char* Compare_Stab_BemeOps(const Stab_BemeOps* a, const Stab_BemeOps* b, double tolerance);

// Brings the record into the state that the host application, the option
// level of the module record and the element kind allow, and recomputes the
// material values of both sets from their grades. Kind: 3 rectangular
// column, 4 circular column, -1 the file record. Below option level 2 the
// module record's creep and exposure switches become 0. Always 0; nothing
// for null.
int Check_Stab_BemeOps(Stab_BemeOps* ops, int element_kind, BemeOps_Modul& modul);

// The creep the design of a member takes from one option set (false the
// DIN 1045-1 set, true the EC 2 set). The set's switch "Kriechen und
// Schwinden" holds creep and shrinkage for the buckling check and the
// serviceability checks; off, the design takes no creep at all.
// Final creep coefficient φ(∞,t0) of the set, [-]; 0 with the switch off.
double Get_Stab_Kriechzahl(const Stab_BemeOps& o, bool ec2);
// Effective creep coefficient of the buckling check, [-]:
// EN 1992-1-1 5.8.4 (2), Eq. (5.19): φef = φ(∞,t0) · M0Eqp/M0Ed, the
// ratio of the quasi-permanent to the design moment being the set's
// M1perm/M1Ed; 0 with the switch off.
double Get_Stab_phi_ef(const Stab_BemeOps& o, bool ec2);

// Grade-list code of the member options for the current application:
// 2 for 734 and 785, 7 for 851, 4 for the bridge applications 902 and 916,
// else 1.
int Get_Stab_Gueteliste_Code();

// The project-file record: 48 lines of version 58 headed by the identifier.
// The writer checks the record first (kind -1, with the module record);
// nothing for null. Answers 0, or 1 when the file refused a write.
int Write_Stab_BemeOps(Stab_BemeOps* ops, int identifier, FILE* file, BemeOps_Modul& modul);
// The first value of the record outside the range of its field, both option
// sets alike, as the reader and the input check name it; empty when all lie
// within. For a circular section (element kind 4) only the first bar
// diameter is used: the other three may be 0, as the page leaves them for a
// circle. Any other kind (-1: not known) holds all four to the range.
std::string Stab_BemeOps_Bereichsfehler(const Stab_BemeOps& o, int element_kind = -1);
// The range entry of the record's field at `feld` (an address within o), as
// the readers hold it (concrete/materials/bemeops_bereiche.h); null for an
// address that is no field of o or a field without an entry.
const Field_Range* Stab_BemeOps_Feldbereich(const Stab_BemeOps& o, const void* feld);
// A new record with the values read (versions 0 to 58, the older ones with
// their corrections), checked with the module record; null for an
// unreadable record, a version above 58 or exhausted memory. A negative
// version gives the defaults. A value outside the range of its field
// (concrete/materials/bemeops_bereiche.h) is not taken either: null, and
// `befund` names the field, value and range; `element_kind` is the section
// the record belongs to, as for Stab_BemeOps_Bereichsfehler. The
// flange-width question of old records (applications 897 and 916) is asked
// once per reading.
Stab_BemeOps* Read_Stab_BemeOps(int* identifier, FILE* file, BemeOps_Modul& modul, BemeOps_Lesung& lesung,
                                std::string* befund = nullptr, int element_kind = -1);

}  // namespace kuvo
