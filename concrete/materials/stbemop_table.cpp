// The field table of the member design options and the layout of their
// project-file record. Every field of Stab_BemeOps stands here once, in the
// record's order: name, type, check-group bits, initial value (with the
// values of the bridge applications 902/916 and of 741/758).
#include <cstddef>

#include "concrete/materials/stbemop.h"

namespace kuvo {

namespace {

// A row's position is its identity: the last number of each kDatei row is an index into this
// array, counted from 0. Inserting, removing or swapping rows therefore redirects file values
// without a compile error. Example: {2, 11, 0, 12} means row 12, D1045_Option_7; a row added above
// it would make that place read D1045_Option_6. New fields go at the end, or the indices in kDatei
// must be renumbered with them. The columns are name, floating-point flag, offset, two check-group
// bits (-1 for none) and three initial values: general, 902/916, 741/758.
const Stab_BemeOps_Feld kFelder[] = {
    {"Elementart", false, offsetof(Stab_BemeOps, Elementart), -1, -1, -1.0, -1.0, -1.0},
    {"Bemessung_aktiv", false, offsetof(Stab_BemeOps, Bemessung_aktiv), 2, -1, 1.0, 1.0, 1.0},
    {"Durchmesser_Layout", false, offsetof(Stab_BemeOps, Durchmesser_Layout), 2, -1, 1.0, 1.0, 1.0},
    {"Allg_Option", false, offsetof(Stab_BemeOps, Allg_Option), 2, -1, 0.0, 0.0, 0.0},
    {"Betonguete_D1045", false, offsetof(Stab_BemeOps, Betonguete_D1045), 6, -1, 1.0, 1.0, 1.0},
    {"Stahlguete_D1045", false, offsetof(Stab_BemeOps, Stahlguete_D1045), 6, -1, 2.0, 2.0, 2.0},
    {"Stahlguete_Bue_D1045", false, offsetof(Stab_BemeOps, Stahlguete_Bue_D1045), 6, -1, 2.0, 2.0, 2.0},
    {"D1045_Option_2", false, offsetof(Stab_BemeOps, D1045_Option_2), 7, -1, 1.0, 1.0, 1.0},
    {"D1045_Option_3", false, offsetof(Stab_BemeOps, D1045_Option_3), 7, -1, 1.0, 1.0, 1.0},
    {"D1045_Option_4", false, offsetof(Stab_BemeOps, D1045_Option_4), 7, -1, 0.0, 0.0, 0.0},
    {"D1045_Option_5", false, offsetof(Stab_BemeOps, D1045_Option_5), 7, -1, 1.0, 1.0, 1.0},
    {"D1045_Option_6", false, offsetof(Stab_BemeOps, D1045_Option_6), 7, -1, 0.0, 0.0, 0.0},
    {"D1045_Option_7", false, offsetof(Stab_BemeOps, D1045_Option_7), 7, -1, 0.0, 0.0, 0.0},
    {"D1045_Option_1", false, offsetof(Stab_BemeOps, D1045_Option_1), 6, -1, 1.0, 1.0, 1.0},
    {"D1045_Riss_1", false, offsetof(Stab_BemeOps, D1045_Riss_1), 8, -1, 1.0, 1.0, 1.0},
    {"D1045_Option_8", false, offsetof(Stab_BemeOps, D1045_Option_8), 9, -1, 1.0, 1.0, 1.0},
    {"D1045_Riss_2", false, offsetof(Stab_BemeOps, D1045_Riss_2), 8, -1, 1.0, 1.0, 1.0},
    {"D1045_Riss_3", false, offsetof(Stab_BemeOps, D1045_Riss_3), 8, -1, 0.0, 0.0, 0.0},
    {"Erstrissbildung_D1045", false, offsetof(Stab_BemeOps, Erstrissbildung_D1045), 8, -1, 2.0, 2.0, 2.0},
    {"D1045_Riss_4", false, offsetof(Stab_BemeOps, D1045_Riss_4), 8, -1, 1.0, 1.0, 1.0},
    {"Rissbreite_Last_D1045", false, offsetof(Stab_BemeOps, Rissbreite_Last_D1045), 8, -1, 1.0, 1.0, 1.0},
    {"Betonguete_DIN", false, offsetof(Stab_BemeOps, Betonguete_DIN), 11, -1, 8.0, 8.0, 8.0},
    {"Stahlguete_DIN", false, offsetof(Stab_BemeOps, Stahlguete_DIN), 11, -1, 2.0, 2.0, 2.0},
    {"Stahlguete_Bue_DIN", false, offsetof(Stab_BemeOps, Stahlguete_Bue_DIN), 11, -1, 2.0, 2.0, 2.0},
    {"Schubbemessung_DIN", false, offsetof(Stab_BemeOps, Schubbemessung_DIN), 12, -1, 1.0, 1.0, 1.0},
    {"Mindestbewehrung_DIN", false, offsetof(Stab_BemeOps, Mindestbewehrung_DIN), 11, -1, 1.0, 1.0, 1.0},
    {"Kriechen_Schwinden_DIN", false, offsetof(Stab_BemeOps, Kriechen_Schwinden_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Schub_Option_DIN", false, offsetof(Stab_BemeOps, Schub_Option_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Schubbew_vermeiden_DIN", false, offsetof(Stab_BemeOps, Schubbew_vermeiden_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Guete_aus_Material_DIN", false, offsetof(Stab_BemeOps, Guete_aus_Material_DIN), 11, -1, 1.0, 1.0, 1.0},
    {"Verbundfuge_DIN", false, offsetof(Stab_BemeOps, Verbundfuge_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Fugenoberflaeche_DIN", false, offsetof(Stab_BemeOps, Fugenoberflaeche_DIN), 12, -1, 2.0, 2.0, 2.0},
    {"Querschnittsausnutzung_DIN", false, offsetof(Stab_BemeOps, Querschnittsausnutzung_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Details_verbergen_DIN", false, offsetof(Stab_BemeOps, Details_verbergen_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Knicknachweis_DIN", false, offsetof(Stab_BemeOps, Knicknachweis_DIN), 11, -1, 1.0, 1.0, 1.0},
    {"Brand_Schalter_DIN", false, offsetof(Stab_BemeOps, Brand_Schalter_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"Rissnachweis_DIN", false, offsetof(Stab_BemeOps, Rissnachweis_DIN), 14, -1, 1.0, 1.0, 1.0},
    {"Ermuedungsnachweis_DIN", false, offsetof(Stab_BemeOps, Ermuedungsnachweis_DIN), 13, -1, 1.0, 1.0, 1.0},
    {"Spannungsnachweis_DIN", false, offsetof(Stab_BemeOps, Spannungsnachweis_DIN), 15, -1, 1.0, 1.0, 1.0},
    {"Durchbiegung_DIN", false, offsetof(Stab_BemeOps, Durchbiegung_DIN), 24, -1, 0.0, 0.0, 0.0},
    {"t0_DIN", false, offsetof(Stab_BemeOps, t0_DIN), 13, -1, 28.0, 28.0, 28.0},
    {"Verbund_DIN", false, offsetof(Stab_BemeOps, Verbund_DIN), 14, -1, 0.0, 0.0, 0.0},
    {"Erstrissbildung_DIN", false, offsetof(Stab_BemeOps, Erstrissbildung_DIN), 14, -1, 1.0, 1.0, 1.0},
    {"Induzierung_DIN", false, offsetof(Stab_BemeOps, Induzierung_DIN), 14, -1, 0.0, 0.0, 0.0},
    {"Spannungsvorgabe_DIN", false, offsetof(Stab_BemeOps, Spannungsvorgabe_DIN), 15, -1, 1.0, 1.0, 1.0},
    {"Rissbreite_Last_DIN", false, offsetof(Stab_BemeOps, Rissbreite_Last_DIN), 14, -1, 1.0, 1.0, 1.0},
    {"Riss_Index_DIN", false, offsetof(Stab_BemeOps, Riss_Index_DIN), 14, -1, -1.0, -1.0, -1.0},
    {"Langsam_erhaertend_DIN", false, offsetof(Stab_BemeOps, Langsam_erhaertend_DIN), 14, -1, 0.0, 0.0, 0.0},
    {"Betonguete_EC2", false, offsetof(Stab_BemeOps, Betonguete_EC2), 17, -1, 8.0, 8.0, 8.0},
    {"Stahlguete_EC2", false, offsetof(Stab_BemeOps, Stahlguete_EC2), 17, -1, 2.0, 2.0, 2.0},
    {"Stahlguete_Bue_EC2", false, offsetof(Stab_BemeOps, Stahlguete_Bue_EC2), 17, -1, 2.0, 2.0, 2.0},
    {"Schubbemessung_EC2", false, offsetof(Stab_BemeOps, Schubbemessung_EC2), 18, -1, 1.0, 1.0, 1.0},
    {"Mindestbewehrung_EC2", false, offsetof(Stab_BemeOps, Mindestbewehrung_EC2), 17, -1, 1.0, 1.0, 1.0},
    {"Kriechen_Schwinden_EC2", false, offsetof(Stab_BemeOps, Kriechen_Schwinden_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Schub_Option_EC2", false, offsetof(Stab_BemeOps, Schub_Option_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Schubbew_vermeiden_EC2", false, offsetof(Stab_BemeOps, Schubbew_vermeiden_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Guete_aus_Material_EC2", false, offsetof(Stab_BemeOps, Guete_aus_Material_EC2), 17, -1, 1.0, 1.0, 1.0},
    {"Verbundfuge_EC2", false, offsetof(Stab_BemeOps, Verbundfuge_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Fugenoberflaeche_EC2", false, offsetof(Stab_BemeOps, Fugenoberflaeche_EC2), 18, -1, 2.0, 2.0, 2.0},
    {"Querschnittsausnutzung_EC2", false, offsetof(Stab_BemeOps, Querschnittsausnutzung_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Rissnachweis_EC2", false, offsetof(Stab_BemeOps, Rissnachweis_EC2), 20, -1, 1.0, 1.0, 1.0},
    {"Ermuedungsnachweis_EC2", false, offsetof(Stab_BemeOps, Ermuedungsnachweis_EC2), 19, -1, 1.0, 1.0, 1.0},
    {"Spannungsnachweis_EC2", false, offsetof(Stab_BemeOps, Spannungsnachweis_EC2), 21, -1, 1.0, 1.0, 1.0},
    {"Durchbiegung_EC2", false, offsetof(Stab_BemeOps, Durchbiegung_EC2), 25, -1, 0.0, 0.0, 0.0},
    {"Verbund_EC2", false, offsetof(Stab_BemeOps, Verbund_EC2), 20, -1, 0.0, 0.0, 0.0},
    {"t0_EC2", false, offsetof(Stab_BemeOps, t0_EC2), 19, -1, 28.0, 28.0, 28.0},
    {"Erstrissbildung_EC2", false, offsetof(Stab_BemeOps, Erstrissbildung_EC2), 20, -1, 1.0, 1.0, 1.0},
    {"Induzierung_EC2", false, offsetof(Stab_BemeOps, Induzierung_EC2), 20, -1, 0.0, 0.0, 0.0},
    {"Spannungsvorgabe_EC2", false, offsetof(Stab_BemeOps, Spannungsvorgabe_EC2), 21, -1, 1.0, 1.0, 1.0},
    {"Rissbreite_Last_EC2", false, offsetof(Stab_BemeOps, Rissbreite_Last_EC2), 20, -1, 1.0, 1.0, 1.0},
    {"Details_verbergen_EC2", false, offsetof(Stab_BemeOps, Details_verbergen_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Langsam_erhaertend_EC2", false, offsetof(Stab_BemeOps, Langsam_erhaertend_EC2), 20, -1, 0.0, 0.0, 0.0},
    {"Knicknachweis_EC2", false, offsetof(Stab_BemeOps, Knicknachweis_EC2), 17, -1, 1.0, 1.0, 1.0},
    {"Brand_Schalter_EC2", false, offsetof(Stab_BemeOps, Brand_Schalter_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"Strebenwinkel_vereinfacht_DIN", false, offsetof(Stab_BemeOps, Strebenwinkel_vereinfacht_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Strebenwinkel_vereinfacht_EC2", false, offsetof(Stab_BemeOps, Strebenwinkel_vereinfacht_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Zug_senkrecht_Fuge_DIN", false, offsetof(Stab_BemeOps, Zug_senkrecht_Fuge_DIN), 12, 14, 0.0, 0.0, 0.0},
    {"Zug_senkrecht_Fuge_EC2", false, offsetof(Stab_BemeOps, Zug_senkrecht_Fuge_EC2), 18, 20, 0.0, 0.0, 0.0},
    {"Kurzzeitlast_DIN", false, offsetof(Stab_BemeOps, Kurzzeitlast_DIN), 14, -1, 0.0, 0.0, 0.0},
    {"Kurzzeitlast_EC2", false, offsetof(Stab_BemeOps, Kurzzeitlast_EC2), 20, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_A[0]", false, offsetof(Stab_BemeOps, Int_Feld_A[0]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_A[1]", false, offsetof(Stab_BemeOps, Int_Feld_A[1]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_A[2]", false, offsetof(Stab_BemeOps, Int_Feld_A[2]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_A[3]", false, offsetof(Stab_BemeOps, Int_Feld_A[3]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_B[0]", false, offsetof(Stab_BemeOps, Int_Feld_B[0]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_B[1]", false, offsetof(Stab_BemeOps, Int_Feld_B[1]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_B[2]", false, offsetof(Stab_BemeOps, Int_Feld_B[2]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_B[3]", false, offsetof(Stab_BemeOps, Int_Feld_B[3]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_B[4]", false, offsetof(Stab_BemeOps, Int_Feld_B[4]), -1, -1, 0.0, 0.0, 0.0},
    {"Int_Feld_B[5]", false, offsetof(Stab_BemeOps, Int_Feld_B[5]), -1, -1, 0.0, 0.0, 0.0},
    {"Gruppenmaske", false, offsetof(Stab_BemeOps, Gruppenmaske), -1, -1, 0.0, 0.0, 0.0},
    {"Randabstand[0]", true, offsetof(Stab_BemeOps, Randabstand[0]), 3, -1, 5.0, 5.0, 5.0},
    {"Randabstand[1]", true, offsetof(Stab_BemeOps, Randabstand[1]), 3, -1, 5.0, 5.0, 5.0},
    {"Randabstand[2]", true, offsetof(Stab_BemeOps, Randabstand[2]), 3, -1, 5.0, 5.0, 5.0},
    {"Randabstand[3]", true, offsetof(Stab_BemeOps, Randabstand[3]), 3, -1, 5.0, 5.0, 5.0},
    {"Allg_Wert", true, offsetof(Stab_BemeOps, Allg_Wert), 2, -1, 0.2, 0.2, 0.2},
    {"beff_1", true, offsetof(Stab_BemeOps, beff_1), 2, -1, 0.0, 0.0, 0.0},
    {"beff_2", true, offsetof(Stab_BemeOps, beff_2), 2, -1, 0.0, 0.0, 0.0},
    {"Grundbewehrung[0]", true, offsetof(Stab_BemeOps, Grundbewehrung[0]), 4, -1, 0.0, 0.0, 0.0},
    {"Grundbewehrung[1]", true, offsetof(Stab_BemeOps, Grundbewehrung[1]), 4, -1, 0.0, 0.0, 0.0},
    {"Grundbewehrung[2]", true, offsetof(Stab_BemeOps, Grundbewehrung[2]), 4, -1, 0.0, 0.0, 0.0},
    {"Grundbewehrung[3]", true, offsetof(Stab_BemeOps, Grundbewehrung[3]), 4, -1, 0.0, 0.0, 0.0},
    {"Allg_Wert_2", true, offsetof(Stab_BemeOps, Allg_Wert_2), 2, -1, 8.0, 8.0, 8.0},
    {"Grundbewehrung_5", true, offsetof(Stab_BemeOps, Grundbewehrung_5), 4, -1, 0.0, 0.0, 0.0},
    {"Allg_Werte[0]", true, offsetof(Stab_BemeOps, Allg_Werte[0]), 2, -1, 0.0, 0.0, 0.0},
    {"Allg_Werte[1]", true, offsetof(Stab_BemeOps, Allg_Werte[1]), 2, -1, 0.0, 0.0, 0.0},
    {"Allg_Werte[2]", true, offsetof(Stab_BemeOps, Allg_Werte[2]), 2, -1, 0.0, 0.0, 0.0},
    {"Allg_Werte[3]", true, offsetof(Stab_BemeOps, Allg_Werte[3]), 2, -1, 0.0, 0.0, 0.0},
    {"Stabdurchmesser_D1045[0]", true, offsetof(Stab_BemeOps, Stabdurchmesser_D1045[0]), 8, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_D1045[1]", true, offsetof(Stab_BemeOps, Stabdurchmesser_D1045[1]), 8, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_D1045[2]", true, offsetof(Stab_BemeOps, Stabdurchmesser_D1045[2]), 8, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_D1045[3]", true, offsetof(Stab_BemeOps, Stabdurchmesser_D1045[3]), 8, -1, 16.0, 16.0, 16.0},
    {"D1045_Rissbreite", true, offsetof(Stab_BemeOps, D1045_Rissbreite), 8, -1, 0.25, 0.25, 0.25},
    {"D1045_Winkel", true, offsetof(Stab_BemeOps, D1045_Winkel), 9, -1, 180.0, 180.0, 180.0},
    {"D1045_Wert", true, offsetof(Stab_BemeOps, D1045_Wert), 8, -1, 1.0, 1.0, 1.0},
    {"Rohdichte_DIN", true, offsetof(Stab_BemeOps, Rohdichte_DIN), 11, -1, 2200.0, 2200.0, 2200.0},
    {"fck_DIN", true, offsetof(Stab_BemeOps, fck_DIN), 11, -1, 20.0, 20.0, 20.0},
    {"Alpha_DIN", true, offsetof(Stab_BemeOps, Alpha_DIN), 11, -1, 0.85, 0.85, 0.85},
    {"eps_c2_DIN", true, offsetof(Stab_BemeOps, eps_c2_DIN), 11, -1, -2.0, -2.0, -2.0},
    {"eps_cu2_DIN", true, offsetof(Stab_BemeOps, eps_cu2_DIN), 11, -1, -3.5, -3.5, -3.5},
    {"n_Parabel_DIN", true, offsetof(Stab_BemeOps, n_Parabel_DIN), 11, -1, 2.0, 2.0, 2.0},
    {"Ecm_DIN", true, offsetof(Stab_BemeOps, Ecm_DIN), 11, -1, 24900.0, 24900.0, 24900.0},
    {"fctm_DIN", true, offsetof(Stab_BemeOps, fctm_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Strebenwinkel_DIN", true, offsetof(Stab_BemeOps, Strebenwinkel_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"fyk_DIN", true, offsetof(Stab_BemeOps, fyk_DIN), 11, -1, 500.0, 500.0, 500.0},
    {"ftk_DIN", true, offsetof(Stab_BemeOps, ftk_DIN), 11, -1, 525.0, 525.0, 525.0},
    {"eps_su_DIN", true, offsetof(Stab_BemeOps, eps_su_DIN), 11, -1, 25.0, 25.0, 25.0},
    {"Es_DIN", true, offsetof(Stab_BemeOps, Es_DIN), 11, -1, 200000.0, 200000.0, 200000.0},
    {"fyk_Bue_DIN", true, offsetof(Stab_BemeOps, fyk_Bue_DIN), 11, -1, 500.0, 500.0, 500.0},
    {"ftk_Bue_DIN", true, offsetof(Stab_BemeOps, ftk_Bue_DIN), 11, -1, 525.0, 525.0, 525.0},
    {"eps_su_Bue_DIN", true, offsetof(Stab_BemeOps, eps_su_Bue_DIN), 11, -1, 25.0, 25.0, 25.0},
    {"Es_Bue_DIN", true, offsetof(Stab_BemeOps, Es_Bue_DIN), 11, -1, 200000.0, 200000.0, 200000.0},
    {"Bewehrungswinkel_DIN", true, offsetof(Stab_BemeOps, Bewehrungswinkel_DIN), 12, -1, 90.0, 90.0, 90.0},
    {"Fugenbreite_DIN", true, offsetof(Stab_BemeOps, Fugenbreite_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Torsion_Wanddicke_DIN", true, offsetof(Stab_BemeOps, Torsion_Wanddicke_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Wirksamkeitsfaktor_DIN", true, offsetof(Stab_BemeOps, Wirksamkeitsfaktor_DIN), 12, -1, 1.0, 1.0, 1.0},
    {"c_vD_DIN", true, offsetof(Stab_BemeOps, c_vD_DIN), 12, -1, 3.0, 3.0, 3.0},
    {"Kriechzahl_DIN", true, offsetof(Stab_BemeOps, Kriechzahl_DIN), 11, -1, 2.5, 2.5, 2.5},
    {"M1perm_M1Ed_DIN", true, offsetof(Stab_BemeOps, M1perm_M1Ed_DIN), 11, -1, 0.6, 0.6, 0.6},
    {"Schwindmass_DIN", true, offsetof(Stab_BemeOps, Schwindmass_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"dsigma_Rsk_DIN", true, offsetof(Stab_BemeOps, dsigma_Rsk_DIN), 13, -1, 175.0, 125.0, 175.0},
    {"dsigma_RskV_DIN", true, offsetof(Stab_BemeOps, dsigma_RskV_DIN), 13, -1, 80.0, 80.0, 80.0},
    {"zul_sigma_c_DIN", true, offsetof(Stab_BemeOps, zul_sigma_c_DIN), 15, -1, -12.0, -12.0, -12.0},
    {"zul_sigma_s_DIN", true, offsetof(Stab_BemeOps, zul_sigma_s_DIN), 15, -1, 400.0, 400.0, 400.0},
    {"wk_DIN", true, offsetof(Stab_BemeOps, wk_DIN), 14, -1, 0.3, 0.2, 0.3},
    {"kzt_DIN", true, offsetof(Stab_BemeOps, kzt_DIN), 14, -1, 0.65, 0.65, 0.65},
    {"Stabdurchmesser_DIN[0]", true, offsetof(Stab_BemeOps, Stabdurchmesser_DIN[0]), 14, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_DIN[1]", true, offsetof(Stab_BemeOps, Stabdurchmesser_DIN[1]), 14, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_DIN[2]", true, offsetof(Stab_BemeOps, Stabdurchmesser_DIN[2]), 14, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_DIN[3]", true, offsetof(Stab_BemeOps, Stabdurchmesser_DIN[3]), 14, -1, 16.0, 16.0, 16.0},
    {"Rohdichte_EC2", true, offsetof(Stab_BemeOps, Rohdichte_EC2), 17, -1, 2200.0, 2200.0, 2200.0},
    {"fck_EC2", true, offsetof(Stab_BemeOps, fck_EC2), 17, -1, 20.0, 20.0, 20.0},
    {"Alpha_EC2", true, offsetof(Stab_BemeOps, Alpha_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"eps_c2_EC2", true, offsetof(Stab_BemeOps, eps_c2_EC2), 17, -1, -2.0, -2.0, -2.0},
    {"eps_cu2_EC2", true, offsetof(Stab_BemeOps, eps_cu2_EC2), 17, -1, -3.5, -3.5, -3.5},
    {"n_Parabel_EC2", true, offsetof(Stab_BemeOps, n_Parabel_EC2), 17, -1, 2.0, 2.0, 2.0},
    {"Ecm_EC2", true, offsetof(Stab_BemeOps, Ecm_EC2), 17, -1, 24900.0, 24900.0, 24900.0},
    {"fctm_EC2", true, offsetof(Stab_BemeOps, fctm_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Strebenwinkel_EC2", true, offsetof(Stab_BemeOps, Strebenwinkel_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"fyk_EC2", true, offsetof(Stab_BemeOps, fyk_EC2), 17, -1, 500.0, 500.0, 500.0},
    {"ftk_EC2", true, offsetof(Stab_BemeOps, ftk_EC2), 17, -1, 525.0, 525.0, 525.0},
    {"eps_su_EC2", true, offsetof(Stab_BemeOps, eps_su_EC2), 17, -1, 25.0, 25.0, 25.0},
    {"Es_EC2", true, offsetof(Stab_BemeOps, Es_EC2), 17, -1, 200000.0, 200000.0, 200000.0},
    {"fyk_Bue_EC2", true, offsetof(Stab_BemeOps, fyk_Bue_EC2), 17, -1, 500.0, 500.0, 500.0},
    {"ftk_Bue_EC2", true, offsetof(Stab_BemeOps, ftk_Bue_EC2), 17, -1, 525.0, 525.0, 525.0},
    {"eps_su_Bue_EC2", true, offsetof(Stab_BemeOps, eps_su_Bue_EC2), 17, -1, 25.0, 25.0, 25.0},
    {"Es_Bue_EC2", true, offsetof(Stab_BemeOps, Es_Bue_EC2), 17, -1, 200000.0, 200000.0, 200000.0},
    {"Bewehrungswinkel_EC2", true, offsetof(Stab_BemeOps, Bewehrungswinkel_EC2), 18, -1, 90.0, 90.0, 90.0},
    {"Fugenbreite_EC2", true, offsetof(Stab_BemeOps, Fugenbreite_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"dsigma_Rsk_EC2", true, offsetof(Stab_BemeOps, dsigma_Rsk_EC2), 19, -1, 175.0, 125.0, 175.0},
    {"dsigma_RskV_EC2", true, offsetof(Stab_BemeOps, dsigma_RskV_EC2), 19, -1, 80.0, 80.0, 80.0},
    {"zul_sigma_c_EC2", true, offsetof(Stab_BemeOps, zul_sigma_c_EC2), 21, -1, -12.0, -12.0, -12.0},
    {"zul_sigma_s_EC2", true, offsetof(Stab_BemeOps, zul_sigma_s_EC2), 21, -1, 400.0, 400.0, 400.0},
    {"wk_EC2", true, offsetof(Stab_BemeOps, wk_EC2), 20, -1, 0.3, 0.2, 0.3},
    {"kzt_EC2", true, offsetof(Stab_BemeOps, kzt_EC2), 20, -1, 0.65, 0.65, 0.65},
    {"Kriechzahl_EC2", true, offsetof(Stab_BemeOps, Kriechzahl_EC2), 17, -1, 2.5, 2.5, 2.5},
    {"M1perm_M1Ed_EC2", true, offsetof(Stab_BemeOps, M1perm_M1Ed_EC2), 17, -1, 0.6, 0.6, 0.6},
    {"Schwindmass_EC2", true, offsetof(Stab_BemeOps, Schwindmass_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Stabdurchmesser_EC2[0]", true, offsetof(Stab_BemeOps, Stabdurchmesser_EC2[0]), 20, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_EC2[1]", true, offsetof(Stab_BemeOps, Stabdurchmesser_EC2[1]), 20, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_EC2[2]", true, offsetof(Stab_BemeOps, Stabdurchmesser_EC2[2]), 20, -1, 16.0, 16.0, 16.0},
    {"Stabdurchmesser_EC2[3]", true, offsetof(Stab_BemeOps, Stabdurchmesser_EC2[3]), 20, -1, 16.0, 16.0, 16.0},
    {"Torsion_Wanddicke_EC2", true, offsetof(Stab_BemeOps, Torsion_Wanddicke_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Wirksamkeitsfaktor_EC2", true, offsetof(Stab_BemeOps, Wirksamkeitsfaktor_EC2), 18, -1, 1.0, 1.0, 1.0},
    {"l_col_fi_EC2", true, offsetof(Stab_BemeOps, l_col_fi_EC2), 23, -1, 2.1, 2.1, 2.1},
    {"c_vD_EC2", true, offsetof(Stab_BemeOps, c_vD_EC2), 18, -1, 3.0, 3.0, 3.0},
    {"kzt0_DIN", true, offsetof(Stab_BemeOps, kzt0_DIN), 14, -1, 1.0, 1.0, 1.0},
    {"kzt0_EC2", true, offsetof(Stab_BemeOps, kzt0_EC2), 20, -1, 1.0, 1.0, 1.0},
    {"Dbl_Feld_A[0]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[0]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_A[1]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[1]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_A[2]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[2]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_A[3]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[3]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_A[4]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[4]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_A[5]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[5]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_A[6]", true, offsetof(Stab_BemeOps, Dbl_Feld_A[6]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[0]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[0]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[1]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[1]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[2]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[2]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[3]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[3]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[4]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[4]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[5]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[5]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[6]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[6]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[7]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[7]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[8]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[8]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_B[9]", true, offsetof(Stab_BemeOps, Dbl_Feld_B[9]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_C[0]", true, offsetof(Stab_BemeOps, Dbl_Feld_C[0]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_C[1]", true, offsetof(Stab_BemeOps, Dbl_Feld_C[1]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_C[2]", true, offsetof(Stab_BemeOps, Dbl_Feld_C[2]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_C[3]", true, offsetof(Stab_BemeOps, Dbl_Feld_C[3]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_C[4]", true, offsetof(Stab_BemeOps, Dbl_Feld_C[4]), -1, -1, 0.0, 0.0, 0.0},
    {"Dbl_Feld_C[5]", true, offsetof(Stab_BemeOps, Dbl_Feld_C[5]), -1, -1, 0.0, 0.0, 0.0},
    {"Hebelarm_DIN", false, offsetof(Stab_BemeOps, Hebelarm_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"min_VRdct_DIN", false, offsetof(Stab_BemeOps, min_VRdct_DIN), 12, -1, 1.0, 1.0, 1.0},
    {"Hebelarm_EC2", false, offsetof(Stab_BemeOps, Hebelarm_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"min_VRdct_EC2", false, offsetof(Stab_BemeOps, min_VRdct_EC2), 18, -1, 1.0, 1.0, 1.0},
    {"Rissverfahren_DIN", false, offsetof(Stab_BemeOps, Rissverfahren_DIN), 14, -1, 1.0, 1.0, 1.0},
    {"Rissverfahren_EC2", false, offsetof(Stab_BemeOps, Rissverfahren_EC2), 20, -1, 1.0, 1.0, 1.0},
    {"Mindestzugfestigkeit_DIN", false, offsetof(Stab_BemeOps, Mindestzugfestigkeit_DIN), 14, -1, 1.0, 1.0, 1.0},
    {"wk2_DIN", true, offsetof(Stab_BemeOps, wk2_DIN), 14, -1, 0.3, 0.2, 0.3},
    {"wk2_EC2", true, offsetof(Stab_BemeOps, wk2_EC2), 20, -1, 0.3, 0.2, 0.3},
    {"alpha_Stern", true, offsetof(Stab_BemeOps, alpha_Stern), 11, -1, 2.0, 2.0, 2.0},
    {"eta_fi", true, offsetof(Stab_BemeOps, eta_fi), 11, -1, 0.7, 0.7, 0.7},
    {"alpha1_zul", true, offsetof(Stab_BemeOps, alpha1_zul), 11, -1, 1.0, 1.0, 1.0},
    {"l_col_fi_DIN", true, offsetof(Stab_BemeOps, l_col_fi_DIN), 22, -1, 4.2, 4.2, 4.2},
    {"Brandbemessung_DIN", false, offsetof(Stab_BemeOps, Brandbemessung_DIN), 22, -1, 1.0, 1.0, 1.0},
    {"Beflammungsdauer_DIN", false, offsetof(Stab_BemeOps, Beflammungsdauer_DIN), 22, -1, 90.0, 90.0, 90.0},
    {"Zuschlag_DIN", false, offsetof(Stab_BemeOps, Zuschlag_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"Anzahl_Zonen_DIN", false, offsetof(Stab_BemeOps, Anzahl_Zonen_DIN), 22, -1, 10.0, 10.0, 10.0},
    {"Stahl_Herstellart_DIN", false, offsetof(Stab_BemeOps, Stahl_Herstellart_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"Brandseiten_DIN", false, offsetof(Stab_BemeOps, Brandseiten_DIN), 22, -1, 15.0, 15.0, 15.0},
    {"Feuerwiderstand_DIN", false, offsetof(Stab_BemeOps, Feuerwiderstand_DIN), 22, -1, 2.0, 2.0, 2.0},
    {"Leitfaehigkeit_DIN", false, offsetof(Stab_BemeOps, Leitfaehigkeit_DIN), 22, -1, 1.0, 1.0, 1.0},
    {"Rechengenauigkeit_DIN", false, offsetof(Stab_BemeOps, Rechengenauigkeit_DIN), 22, -1, 1.0, 1.0, 1.0},
    {"Profil_vorgegeben_DIN", false, offsetof(Stab_BemeOps, Profil_vorgegeben_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"Festigkeitsabminderung_DIN", false, offsetof(Stab_BemeOps, Festigkeitsabminderung_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"Expositionsklasse_DIN", false, offsetof(Stab_BemeOps, Expositionsklasse_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Exposition_Beton_DIN", false, offsetof(Stab_BemeOps, Exposition_Beton_DIN), 11, -1, 1.0, 1.0, 1.0},
    {"Exposition_Betonkorr_DIN", false, offsetof(Stab_BemeOps, Exposition_Betonkorr_DIN), 11, -1, 1.0, 1.0, 1.0},
    {"Brandbemessung_EC2", false, offsetof(Stab_BemeOps, Brandbemessung_EC2), 23, -1, 1.0, 1.0, 1.0},
    {"Beflammungsdauer_EC2", false, offsetof(Stab_BemeOps, Beflammungsdauer_EC2), 23, -1, 90.0, 90.0, 90.0},
    {"Zuschlag_EC2", false, offsetof(Stab_BemeOps, Zuschlag_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"Anzahl_Zonen_EC2", false, offsetof(Stab_BemeOps, Anzahl_Zonen_EC2), 23, -1, 10.0, 10.0, 10.0},
    {"Stahl_Herstellart_EC2", false, offsetof(Stab_BemeOps, Stahl_Herstellart_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"Brandseiten_EC2", false, offsetof(Stab_BemeOps, Brandseiten_EC2), 23, -1, 15.0, 15.0, 15.0},
    {"Mindestzugfestigkeit_EC2", false, offsetof(Stab_BemeOps, Mindestzugfestigkeit_EC2), 20, -1, 1.0, 1.0, 1.0},
    {"Leitfaehigkeit_EC2", false, offsetof(Stab_BemeOps, Leitfaehigkeit_EC2), 23, -1, 1.0, 1.0, 1.0},
    {"Rechengenauigkeit_EC2", false, offsetof(Stab_BemeOps, Rechengenauigkeit_EC2), 23, -1, 1.0, 1.0, 1.0},
    {"Profil_vorgegeben_EC2", false, offsetof(Stab_BemeOps, Profil_vorgegeben_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"Festigkeitsabminderung_EC2", false, offsetof(Stab_BemeOps, Festigkeitsabminderung_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"Expositionsklasse_EC2", false, offsetof(Stab_BemeOps, Expositionsklasse_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Exposition_Beton_EC2", false, offsetof(Stab_BemeOps, Exposition_Beton_EC2), 17, -1, 1.0, 1.0, 1.0},
    {"Exposition_Betonkorr_EC2", false, offsetof(Stab_BemeOps, Exposition_Betonkorr_EC2), 17, -1, 1.0, 1.0, 1.0},
    {"Feuerwiderstand_EC2", false, offsetof(Stab_BemeOps, Feuerwiderstand_EC2), 23, -1, 2.0, 2.0, 2.0},
    {"Brand_Int_DIN", false, offsetof(Stab_BemeOps, Brand_Int_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"Brand_Int_EC2", false, offsetof(Stab_BemeOps, Brand_Int_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"Schub_Durchmesser_DIN", false, offsetof(Stab_BemeOps, Schub_Durchmesser_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Schub_Durchmesser_EC2", false, offsetof(Stab_BemeOps, Schub_Durchmesser_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Anfangsfeuchte_DIN", true, offsetof(Stab_BemeOps, Anfangsfeuchte_DIN), 22, -1, 1.5, 1.5, 1.5},
    {"a_zu_DIN", true, offsetof(Stab_BemeOps, a_zu_DIN), 22, -1, 3.0, 3.0, 3.0},
    {"theta_c_DIN", true, offsetof(Stab_BemeOps, theta_c_DIN), 22, -1, 300.0, 300.0, 300.0},
    {"theta_su_DIN", true, offsetof(Stab_BemeOps, theta_su_DIN), 22, -1, 400.0, 400.0, 400.0},
    {"a_z_Vorgabe_DIN", true, offsetof(Stab_BemeOps, a_z_Vorgabe_DIN), 22, -1, 0.0, 0.0, 0.0},
    {"theta_krit_DIN", true, offsetof(Stab_BemeOps, theta_krit_DIN), 22, -1, 500.0, 500.0, 500.0},
    {"Grundbewehrung_Schub_DIN", true, offsetof(Stab_BemeOps, Grundbewehrung_Schub_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Grundbewehrung_Abstand_DIN", true, offsetof(Stab_BemeOps, Grundbewehrung_Abstand_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Rohdichte_Brand_DIN", true, offsetof(Stab_BemeOps, Rohdichte_Brand_DIN), 22, -1, 2300.0, 2300.0, 2400.0},
    {"Anfangsfeuchte_EC2", true, offsetof(Stab_BemeOps, Anfangsfeuchte_EC2), 23, -1, 1.5, 1.5, 1.5},
    {"a_zu_EC2", true, offsetof(Stab_BemeOps, a_zu_EC2), 23, -1, 3.0, 3.0, 3.0},
    {"theta_c_EC2", true, offsetof(Stab_BemeOps, theta_c_EC2), 23, -1, 300.0, 300.0, 300.0},
    {"theta_su_EC2", true, offsetof(Stab_BemeOps, theta_su_EC2), 23, -1, 400.0, 400.0, 400.0},
    {"a_z_Vorgabe_EC2", true, offsetof(Stab_BemeOps, a_z_Vorgabe_EC2), 23, -1, 0.0, 0.0, 0.0},
    {"theta_krit_EC2", true, offsetof(Stab_BemeOps, theta_krit_EC2), 23, -1, 500.0, 500.0, 500.0},
    {"Grundbewehrung_Schub_EC2", true, offsetof(Stab_BemeOps, Grundbewehrung_Schub_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Grundbewehrung_Abstand_EC2", true, offsetof(Stab_BemeOps, Grundbewehrung_Abstand_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"Rohdichte_Brand_EC2", true, offsetof(Stab_BemeOps, Rohdichte_Brand_EC2), 23, -1, 2300.0, 2300.0, 2400.0},
    {"Mindestmoment_DIN", false, offsetof(Stab_BemeOps, Mindestmoment_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Endauflager_DIN", false, offsetof(Stab_BemeOps, Endauflager_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"xd_Begrenzung_DIN", false, offsetof(Stab_BemeOps, xd_Begrenzung_DIN), 11, -1, 0.0, 0.0, 0.0},
    {"Mindestmoment_EC2", false, offsetof(Stab_BemeOps, Mindestmoment_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Endauflager_EC2", false, offsetof(Stab_BemeOps, Endauflager_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"xd_Begrenzung_EC2", false, offsetof(Stab_BemeOps, xd_Begrenzung_EC2), 17, -1, 0.0, 0.0, 0.0},
    {"Buegel_gestaffelt_DIN", false, offsetof(Stab_BemeOps, Buegel_gestaffelt_DIN), 12, -1, 1.0, 1.0, 1.0},
    {"Einzellasten_auflagernah_DIN", false, offsetof(Stab_BemeOps, Einzellasten_auflagernah_DIN), 12, -1, 1.0, 1.0, 1.0},
    {"Deckungslinie_DIN", false, offsetof(Stab_BemeOps, Deckungslinie_DIN), 12, -1, 1.0, 1.0, 1.0},
    {"Buegel_gestaffelt_EC2", false, offsetof(Stab_BemeOps, Buegel_gestaffelt_EC2), 18, -1, 1.0, 1.0, 1.0},
    {"Einzellasten_auflagernah_EC2", false, offsetof(Stab_BemeOps, Einzellasten_auflagernah_EC2), 18, -1, 1.0, 1.0, 1.0},
    {"Deckungslinie_EC2", false, offsetof(Stab_BemeOps, Deckungslinie_EC2), 18, -1, 1.0, 1.0, 1.0},
    {"Schlankheit_Regel_DIN", false, offsetof(Stab_BemeOps, Schlankheit_Regel_DIN), 24, -1, 0.0, 0.0, 0.0},
    {"Schlankheit_Regel_EC2", false, offsetof(Stab_BemeOps, Schlankheit_Regel_EC2), 25, -1, 0.0, 0.0, 0.0},
    {"Flanschbewehrung_Anteil_DIN", true, offsetof(Stab_BemeOps, Flanschbewehrung_Anteil_DIN), 12, -1, 0.3, 0.3, 0.3},
    {"Fugenlage_DIN", true, offsetof(Stab_BemeOps, Fugenlage_DIN), 12, -1, 0.0, 0.0, 0.0},
    {"Flanschbewehrung_Anteil_EC2", true, offsetof(Stab_BemeOps, Flanschbewehrung_Anteil_EC2), 18, -1, 0.3, 0.3, 0.3},
    {"Fugenlage_EC2", true, offsetof(Stab_BemeOps, Fugenlage_EC2), 18, -1, 0.0, 0.0, 0.0},
    {"alpha_li_DIN", true, offsetof(Stab_BemeOps, alpha_li_DIN), 24, -1, 0.0, 0.0, 0.0},
    {"Schlankheit_K_DIN", true, offsetof(Stab_BemeOps, Schlankheit_K_DIN), 24, -1, 35.0, 35.0, 35.0},
    {"alpha_li_EC2", true, offsetof(Stab_BemeOps, alpha_li_EC2), 25, -1, 0.0, 0.0, 0.0},
    {"Schlankheit_K_EC2", true, offsetof(Stab_BemeOps, Schlankheit_K_EC2), 25, -1, 35.0, 35.0, 35.0},
    {"Verkehrslast_unten_DIN", true, offsetof(Stab_BemeOps, Verkehrslast_unten_DIN), 24, -1, 0.0, 0.0, 0.0},
    {"Verkehrslast_oben_DIN", true, offsetof(Stab_BemeOps, Verkehrslast_oben_DIN), 24, -1, 1.0, 1.0, 1.0},
    {"Dauerlast_DIN", true, offsetof(Stab_BemeOps, Dauerlast_DIN), 24, -1, 0.8, 0.8, 0.8},
    {"Verkehrslast_unten_EC2", true, offsetof(Stab_BemeOps, Verkehrslast_unten_EC2), 25, -1, 0.0, 0.0, 0.0},
    {"Verkehrslast_oben_EC2", true, offsetof(Stab_BemeOps, Verkehrslast_oben_EC2), 25, -1, 1.0, 1.0, 1.0},
    {"Dauerlast_EC2", true, offsetof(Stab_BemeOps, Dauerlast_EC2), 25, -1, 0.8, 0.8, 0.8},
    {"a_zo_DIN", true, offsetof(Stab_BemeOps, a_zo_DIN), 22, -1, 3.0, 3.0, 3.0},
    {"theta_so_DIN", true, offsetof(Stab_BemeOps, theta_so_DIN), 22, -1, 400.0, 400.0, 400.0},
    {"a_zo_EC2", true, offsetof(Stab_BemeOps, a_zo_EC2), 23, -1, 3.0, 3.0, 3.0},
    {"theta_so_EC2", true, offsetof(Stab_BemeOps, theta_so_EC2), 23, -1, 400.0, 400.0, 400.0},
    {"Faktor_sigma_c_DIN", true, offsetof(Stab_BemeOps, Faktor_sigma_c_DIN), 15, -1, 0.6, 0.6, 0.6},
    {"Faktor_sigma_s_DIN", true, offsetof(Stab_BemeOps, Faktor_sigma_s_DIN), 15, -1, 0.8, 0.8, 0.8},
    {"Faktor_sigma_c_EC2", true, offsetof(Stab_BemeOps, Faktor_sigma_c_EC2), 21, -1, 0.6, 0.6, 0.6},
    {"Faktor_sigma_s_EC2", true, offsetof(Stab_BemeOps, Faktor_sigma_s_EC2), 21, -1, 0.8, 0.8, 0.8},
};

// Line, place, first record version and field of every value of the file
// record, in the writer's order. Allg_Wert_2 stands three times (the last
// value read counts); the constants of lines 12 and 32 are written as 0.
const Stab_BemeOps_Dateiwert kDatei[] = {
    {2, 1, 0, 1},  // Bemessung_aktiv
    {2, 2, 0, 2},  // Durchmesser_Layout
    {2, 3, 0, 3},  // Allg_Option
    {2, 4, 0, 4},  // Betonguete_D1045
    {2, 5, 0, 5},  // Stahlguete_D1045
    {2, 6, 0, 6},  // Stahlguete_Bue_D1045
    {2, 7, 0, 7},  // D1045_Option_2
    {2, 8, 0, 8},  // D1045_Option_3
    {2, 9, 0, 9},  // D1045_Option_4
    {2, 10, 0, 10},  // D1045_Option_5
    {2, 11, 0, 12},  // D1045_Option_7
    {2, 12, 0, 13},  // D1045_Option_1
    {2, 13, 0, 11},  // D1045_Option_6
    {2, 14, 0, 14},  // D1045_Riss_1
    {2, 15, 0, 15},  // D1045_Option_8
    {3, 1, 0, 16},  // D1045_Riss_2
    {3, 2, 0, 17},  // D1045_Riss_3
    {3, 3, 0, 21},  // Betonguete_DIN
    {3, 4, 0, 22},  // Stahlguete_DIN
    {3, 5, 0, 23},  // Stahlguete_Bue_DIN
    {3, 6, 0, 24},  // Schubbemessung_DIN
    {3, 7, 0, 25},  // Mindestbewehrung_DIN
    {3, 8, 0, 27},  // Schub_Option_DIN
    {3, 9, 0, 36},  // Rissnachweis_DIN
    {3, 10, 0, 37},  // Ermuedungsnachweis_DIN
    {3, 11, 0, 38},  // Spannungsnachweis_DIN
    {3, 12, 0, 46},  // Riss_Index_DIN
    {3, 13, 0, 41},  // Verbund_DIN
    {4, 1, 3, 18},  // Erstrissbildung_D1045
    {4, 2, 3, 42},  // Erstrissbildung_DIN
    {4, 3, 3, 40},  // t0_DIN
    {4, 4, 7, 28},  // Schubbew_vermeiden_DIN
    {4, 5, 9, 29},  // Guete_aus_Material_DIN
    {4, 6, 12, 30},  // Verbundfuge_DIN
    {4, 7, 12, 31},  // Fugenoberflaeche_DIN
    {4, 8, 10, 43},  // Induzierung_DIN
    {4, 9, 11, 44},  // Spannungsvorgabe_DIN
    {5, 1, 13, 48},  // Betonguete_EC2
    {5, 2, 13, 49},  // Stahlguete_EC2
    {5, 3, 13, 50},  // Stahlguete_Bue_EC2
    {5, 4, 13, 51},  // Schubbemessung_EC2
    {5, 5, 13, 52},  // Mindestbewehrung_EC2
    {5, 6, 13, 54},  // Schub_Option_EC2
    {5, 7, 13, 60},  // Rissnachweis_EC2
    {5, 8, 13, 61},  // Ermuedungsnachweis_EC2
    {5, 9, 13, 62},  // Spannungsnachweis_EC2
    {5, 10, 13, 64},  // Verbund_EC2
    {6, 1, 13, 66},  // Erstrissbildung_EC2
    {6, 2, 13, 65},  // t0_EC2
    {6, 3, 13, 55},  // Schubbew_vermeiden_EC2
    {6, 4, 13, 56},  // Guete_aus_Material_EC2
    {6, 5, 13, 57},  // Verbundfuge_EC2
    {6, 6, 13, 58},  // Fugenoberflaeche_EC2
    {6, 7, 13, 67},  // Induzierung_EC2
    {6, 8, 13, 68},  // Spannungsvorgabe_EC2
    {7, 1, 14, 74},  // Strebenwinkel_vereinfacht_DIN
    {7, 2, 14, 75},  // Strebenwinkel_vereinfacht_EC2
    {7, 3, 14, 76},  // Zug_senkrecht_Fuge_DIN
    {7, 4, 14, 77},  // Zug_senkrecht_Fuge_EC2
    {7, 5, 14, 78},  // Kurzzeitlast_DIN
    {7, 6, 14, 79},  // Kurzzeitlast_EC2
    {7, 7, 14, 80},  // Int_Feld_A[0]
    {7, 8, 14, 81},  // Int_Feld_A[1]
    {8, 1, 14, 82},  // Int_Feld_A[2]
    {8, 2, 14, 83},  // Int_Feld_A[3]
    {8, 3, 14, 84},  // Int_Feld_B[0]
    {8, 4, 14, 85},  // Int_Feld_B[1]
    {8, 5, 14, 86},  // Int_Feld_B[2]
    {9, 1, 15, 20},  // Rissbreite_Last_D1045
    {9, 2, 15, 45},  // Rissbreite_Last_DIN
    {9, 3, 15, 69},  // Rissbreite_Last_EC2
    {9, 4, 15, 87},  // Int_Feld_B[3]
    {10, 1, 16, 32},  // Querschnittsausnutzung_DIN
    {10, 2, 16, 59},  // Querschnittsausnutzung_EC2
    {11, 1, 20, 211},  // Hebelarm_DIN
    {11, 2, 20, 215},  // Rissverfahren_DIN
    {11, 3, 20, 213},  // Hebelarm_EC2
    {11, 4, 20, 216},  // Rissverfahren_EC2
    {11, 5, 20, 88},  // Int_Feld_B[4]
    {11, 6, 20, 89},  // Int_Feld_B[5]
    {11, 7, 21, 19},  // D1045_Riss_4
    {12, 1, 22, 26},  // Kriechen_Schwinden_DIN
    {12, 2, 22, 53},  // Kriechen_Schwinden_EC2
    {12, 3, 23, -1},  // constant
    {12, 4, 23, -1},  // constant
    {12, 5, 27, 212},  // min_VRdct_DIN
    {12, 6, 27, 214},  // min_VRdct_EC2
    {13, 1, 28, 224},  // Brandbemessung_DIN
    {13, 2, 28, 225},  // Beflammungsdauer_DIN
    {13, 3, 28, 226},  // Zuschlag_DIN
    {13, 4, 28, 227},  // Anzahl_Zonen_DIN
    {13, 5, 28, 228},  // Stahl_Herstellart_DIN
    {14, 1, 29, 238},  // Brandbemessung_EC2
    {14, 2, 29, 239},  // Beflammungsdauer_EC2
    {14, 3, 29, 240},  // Zuschlag_EC2
    {14, 4, 29, 241},  // Anzahl_Zonen_EC2
    {14, 5, 29, 242},  // Stahl_Herstellart_EC2
    {15, 1, 30, 229},  // Brandseiten_DIN
    {15, 2, 30, 243},  // Brandseiten_EC2
    {15, 3, 31, 231},  // Leitfaehigkeit_DIN
    {15, 4, 31, 245},  // Leitfaehigkeit_EC2
    {16, 1, 32, 232},  // Rechengenauigkeit_DIN
    {16, 2, 32, 246},  // Rechengenauigkeit_EC2
    {16, 3, 32, 233},  // Profil_vorgegeben_DIN
    {16, 4, 32, 247},  // Profil_vorgegeben_EC2
    {17, 1, 33, 234},  // Festigkeitsabminderung_DIN
    {17, 2, 33, 248},  // Festigkeitsabminderung_EC2
    {17, 3, 34, 35},  // Brand_Schalter_DIN
    {17, 4, 34, 73},  // Brand_Schalter_EC2
    {18, 1, 37, 217},  // Mindestzugfestigkeit_DIN
    {18, 2, 38, 230},  // Feuerwiderstand_DIN
    {18, 3, 38, 252},  // Feuerwiderstand_EC2
    {19, 1, 39, 235},  // Expositionsklasse_DIN
    {19, 2, 39, 236},  // Exposition_Beton_DIN
    {19, 3, 39, 237},  // Exposition_Betonkorr_DIN
    {19, 4, 39, 249},  // Expositionsklasse_EC2
    {19, 5, 39, 250},  // Exposition_Beton_EC2
    {19, 6, 39, 251},  // Exposition_Betonkorr_EC2
    {20, 1, 40, 33},  // Details_verbergen_DIN
    {20, 2, 40, 70},  // Details_verbergen_EC2
    {20, 3, 41, 244},  // Mindestzugfestigkeit_EC2
    {20, 4, 43, 47},  // Langsam_erhaertend_DIN
    {20, 5, 43, 71},  // Langsam_erhaertend_EC2
    {21, 1, 44, 253},  // Brand_Int_DIN
    {21, 2, 44, 254},  // Brand_Int_EC2
    {21, 3, 45, 34},  // Knicknachweis_DIN
    {21, 4, 45, 72},  // Knicknachweis_EC2
    {22, 1, 48, 255},  // Schub_Durchmesser_DIN
    {22, 2, 48, 256},  // Schub_Durchmesser_EC2
    {23, 1, 8, 90},  // Gruppenmaske
    {24, 1, 0, 91},  // Randabstand[0]
    {24, 2, 0, 92},  // Randabstand[1]
    {24, 3, 0, 93},  // Randabstand[2]
    {24, 4, 0, 94},  // Randabstand[3]
    {24, 5, 0, 95},  // Allg_Wert
    {24, 6, 0, 96},  // beff_1
    {24, 7, 0, 98},  // Grundbewehrung[0]
    {24, 8, 0, 99},  // Grundbewehrung[1]
    {24, 9, 0, 100},  // Grundbewehrung[2]
    {24, 10, 0, 101},  // Grundbewehrung[3]
    {24, 11, 42, 103},  // Grundbewehrung_5
    {24, 12, 3, 97},  // beff_2
    {25, 1, 0, 104},  // Allg_Werte[0]
    {25, 2, 0, 105},  // Allg_Werte[1]
    {25, 3, 0, 106},  // Allg_Werte[2]
    {25, 4, 0, 107},  // Allg_Werte[3]
    {25, 5, 0, 108},  // Stabdurchmesser_D1045[0]
    {25, 6, 0, 109},  // Stabdurchmesser_D1045[1]
    {25, 7, 0, 110},  // Stabdurchmesser_D1045[2]
    {25, 8, 0, 111},  // Stabdurchmesser_D1045[3]
    {25, 9, 0, 112},  // D1045_Rissbreite
    {25, 10, 0, 113},  // D1045_Winkel
    {26, 1, 0, 115},  // Rohdichte_DIN
    {26, 2, 0, 140},  // dsigma_Rsk_DIN
    {26, 3, 0, 142},  // zul_sigma_c_DIN
    {26, 4, 0, 143},  // zul_sigma_s_DIN
    {26, 5, 0, 144},  // wk_DIN
    {26, 6, 0, 146},  // Stabdurchmesser_DIN[0]
    {26, 7, 0, 147},  // Stabdurchmesser_DIN[1]
    {26, 8, 0, 148},  // Stabdurchmesser_DIN[2]
    {26, 9, 0, 149},  // Stabdurchmesser_DIN[3]
    {27, 1, 2, 116},  // fck_DIN
    {27, 2, 2, 117},  // Alpha_DIN
    {27, 3, 2, 118},  // eps_c2_DIN
    {27, 4, 2, 119},  // eps_cu2_DIN
    {27, 5, 2, 120},  // n_Parabel_DIN
    {27, 6, 2, 124},  // fyk_DIN
    {27, 7, 2, 125},  // ftk_DIN
    {27, 8, 2, 126},  // eps_su_DIN
    {27, 9, 2, 127},  // Es_DIN
    {27, 10, 2, 128},  // fyk_Bue_DIN
    {27, 11, 2, 129},  // ftk_Bue_DIN
    {27, 12, 2, 130},  // eps_su_Bue_DIN
    {27, 13, 2, 131},  // Es_Bue_DIN
    {28, 1, 3, 114},  // D1045_Wert
    {28, 2, 3, 145},  // kzt_DIN
    {28, 3, 4, 123},  // Strebenwinkel_DIN
    {28, 4, 5, 102},  // Allg_Wert_2
    {28, 5, 6, 121},  // Ecm_DIN
    {28, 6, 12, 132},  // Bewehrungswinkel_DIN
    {29, 1, 13, 150},  // Rohdichte_EC2
    {29, 2, 13, 169},  // dsigma_Rsk_EC2
    {29, 3, 13, 171},  // zul_sigma_c_EC2
    {29, 4, 13, 172},  // zul_sigma_s_EC2
    {29, 5, 13, 173},  // wk_EC2
    {29, 6, 13, 178},  // Stabdurchmesser_EC2[0]
    {29, 7, 13, 179},  // Stabdurchmesser_EC2[1]
    {29, 8, 13, 180},  // Stabdurchmesser_EC2[2]
    {29, 9, 13, 181},  // Stabdurchmesser_EC2[3]
    {30, 1, 13, 151},  // fck_EC2
    {30, 2, 13, 152},  // Alpha_EC2
    {30, 3, 13, 153},  // eps_c2_EC2
    {30, 4, 13, 154},  // eps_cu2_EC2
    {30, 5, 13, 155},  // n_Parabel_EC2
    {30, 6, 13, 159},  // fyk_EC2
    {30, 7, 13, 160},  // ftk_EC2
    {30, 8, 13, 161},  // eps_su_EC2
    {30, 9, 13, 162},  // Es_EC2
    {30, 10, 13, 163},  // fyk_Bue_EC2
    {30, 11, 13, 164},  // ftk_Bue_EC2
    {30, 12, 13, 165},  // eps_su_Bue_EC2
    {30, 13, 13, 166},  // Es_Bue_EC2
    {31, 1, 13, 174},  // kzt_EC2
    {31, 2, 13, 158},  // Strebenwinkel_EC2
    {31, 3, 5, 102},  // Allg_Wert_2
    {31, 4, 13, 156},  // Ecm_EC2
    {31, 5, 13, 167},  // Bewehrungswinkel_EC2
    {32, 1, 14, 186},  // kzt0_DIN
    {32, 2, 14, 187},  // kzt0_EC2
    {32, 3, 14, -1},  // constant
    {32, 4, 14, 188},  // Dbl_Feld_A[0]
    {32, 5, 14, 189},  // Dbl_Feld_A[1]
    {33, 1, 14, 190},  // Dbl_Feld_A[2]
    {33, 2, 14, 191},  // Dbl_Feld_A[3]
    {33, 3, 14, 192},  // Dbl_Feld_A[4]
    {33, 4, 14, 193},  // Dbl_Feld_A[5]
    {33, 5, 14, 194},  // Dbl_Feld_A[6]
    {33, 6, 14, 195},  // Dbl_Feld_B[0]
    {33, 7, 14, 196},  // Dbl_Feld_B[1]
    {33, 8, 14, 197},  // Dbl_Feld_B[2]
    {33, 9, 14, 198},  // Dbl_Feld_B[3]
    {33, 10, 14, 199},  // Dbl_Feld_B[4]
    {33, 11, 14, 200},  // Dbl_Feld_B[5]
    {33, 12, 14, 201},  // Dbl_Feld_B[6]
    {34, 1, 14, 202},  // Dbl_Feld_B[7]
    {34, 2, 14, 203},  // Dbl_Feld_B[8]
    {34, 3, 5, 102},  // Allg_Wert_2
    {34, 4, 14, 204},  // Dbl_Feld_B[9]
    {34, 5, 14, 205},  // Dbl_Feld_C[0]
    {35, 1, 17, 133},  // Fugenbreite_DIN
    {35, 2, 17, 168},  // Fugenbreite_EC2
    {35, 3, 17, 206},  // Dbl_Feld_C[1]
    {35, 4, 18, 222},  // alpha1_zul
    {35, 5, 26, 220},  // alpha_Stern
    {35, 6, 26, 221},  // eta_fi
    {36, 1, 19, 134},  // Torsion_Wanddicke_DIN
    {36, 2, 19, 182},  // Torsion_Wanddicke_EC2
    {36, 3, 19, 207},  // Dbl_Feld_C[2]
    {36, 4, 19, 135},  // Wirksamkeitsfaktor_DIN
    {36, 5, 19, 183},  // Wirksamkeitsfaktor_EC2
    {36, 6, 19, 208},  // Dbl_Feld_C[3]
    {37, 1, 20, 136},  // c_vD_DIN
    {37, 2, 22, 137},  // Kriechzahl_DIN
    {37, 3, 22, 139},  // Schwindmass_DIN
    {37, 4, 22, 175},  // Kriechzahl_EC2
    {37, 5, 22, 177},  // Schwindmass_EC2
    {38, 1, 23, 141},  // dsigma_RskV_DIN
    {38, 2, 23, 170},  // dsigma_RskV_EC2
    {39, 1, 24, 122},  // fctm_DIN
    {39, 2, 24, 157},  // fctm_EC2
    {39, 3, 24, 209},  // Dbl_Feld_C[4]
    {40, 1, 25, 218},  // wk2_DIN
    {40, 2, 25, 219},  // wk2_EC2
    {40, 3, 25, 210},  // Dbl_Feld_C[5]
    {41, 1, 29, 257},  // Anfangsfeuchte_DIN
    {41, 2, 29, 258},  // a_zu_DIN
    {41, 3, 29, 259},  // theta_c_DIN
    {41, 4, 29, 260},  // theta_su_DIN
    {42, 1, 29, 266},  // Anfangsfeuchte_EC2
    {42, 2, 29, 267},  // a_zu_EC2
    {42, 3, 29, 268},  // theta_c_EC2
    {42, 4, 29, 269},  // theta_su_EC2
    {43, 1, 33, 261},  // a_z_Vorgabe_DIN
    {43, 2, 33, 270},  // a_z_Vorgabe_EC2
    {43, 3, 35, 138},  // M1perm_M1Ed_DIN
    {43, 4, 35, 176},  // M1perm_M1Ed_EC2
    {44, 1, 36, 262},  // theta_krit_DIN
    {44, 2, 36, 271},  // theta_krit_EC2
    {44, 3, 38, 223},  // l_col_fi_DIN
    {44, 4, 38, 184},  // l_col_fi_EC2
    {45, 1, 47, 303},  // a_zo_DIN
    {45, 2, 47, 305},  // a_zo_EC2
    {45, 3, 47, 304},  // theta_so_DIN
    {45, 4, 47, 306},  // theta_so_EC2
    {46, 1, 48, 263},  // Grundbewehrung_Schub_DIN
    {46, 2, 48, 272},  // Grundbewehrung_Schub_EC2
    {46, 3, 48, 264},  // Grundbewehrung_Abstand_DIN
    {46, 4, 48, 273},  // Grundbewehrung_Abstand_EC2
    {47, 1, 49, 265},  // Rohdichte_Brand_DIN
    {47, 2, 49, 274},  // Rohdichte_Brand_EC2
    {47, 3, 50, 185},  // c_vD_EC2
    {48, 1, 51, 307},  // Faktor_sigma_c_DIN
    {48, 2, 51, 308},  // Faktor_sigma_s_DIN
    {48, 3, 51, 309},  // Faktor_sigma_c_EC2
    {48, 4, 51, 310},  // Faktor_sigma_s_EC2
};

}  // namespace

// Hands out the field table so that other code can run over a record generically, finding each
// value by its offset and choosing the access by the floating-point flag. The flag must match the
// member's declared type: a wrong one still compiles but would read or write the wrong width at
// that offset. Initial values are held as double for both kinds, so the rows with the flag false
// carry whole numbers. The offsets follow the struct by themselves, while the name string has to
// be changed by hand when a member is renamed.
const Stab_BemeOps_Feld* Get_Stab_BemeOps_Felder(int* count) {
  // The count is taken from the array at compile time, so it follows added rows without a second
  // constant to maintain. It must be formed here, where the array type is visible, because the
  // returned pointer no longer carries the length. The highest index used in kDatei is 310, for
  // Faktor_sigma_s_EC2, which is the last row, so the count is 311. A caller that only needs the
  // pointer may pass null.
  if (count != nullptr) *count = static_cast<int>(sizeof kFelder / sizeof kFelder[0]);
  // The array is constant and lives as long as the program, so callers may keep the pointer and
  // must not free it. When changing initial values, mind the three columns: the second differs
  // from the first only for dsigma_Rsk (125 for 175), wk and wk2 (0.2 for 0.3), the third only for
  // Rohdichte_Brand (2400 for 2300). The two sets are not mirror images either: Alpha starts at
  // 0.85 for DIN and 0 for EC2, l_col_fi at 4.2 and 2.1. Only the two Zug_senkrecht_Fuge rows use
  // the second group bit.
  return kFelder;
}

const Stab_BemeOps_Dateiwert* Get_Stab_BemeOps_Datei(int* count) {
  // This counts the rows of the file layout, which is not the number of fields. Allg_Wert_2 (index
  // 102) takes three rows, the constants take rows without a field, and some fields have no row at
  // all, for example Elementart (index 0) and Durchbiegung_DIN (index 39). The two counts must
  // therefore not be swapped or used as bounds for each other. Null is accepted here as in
  // Get_Stab_BemeOps_Felder.
  if (count != nullptr) *count = static_cast<int>(sizeof kDatei / sizeof kDatei[0]);
  return kDatei;
}

}  // namespace kuvo
