// Design options of a reinforced-concrete area member (wall or plate): the
// record with its three option sets (DIN 1045, DIN 1045-1 and EC 2), its
// template, the group copy, the normalising check, the project-file record
// and the module switches.
//
// One table of fields (fwbemop.cpp) drives defaults, group copy, compare,
// writer and reader; the few rules that do not fit a table sit beside it.
//
// Units: stresses and moduli in N/mm², strains in per mille, densities in
// kg/m³, axis distances in cm, bar diameters and crack widths in mm.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/field_range.h"
#include "concrete/materials/bemop_modul.h"

namespace kuvo {

constexpr int kFwOps_Version = 42;

// Field groups (bits of Gruppenmaske and of the page's take-back mask).
constexpr std::int32_t kFwGr_Allgemein = 4;
constexpr std::int32_t kFwGr_Achsabstand = 8;
constexpr std::int32_t kFwGr_Grundbewehrung = 16;
constexpr std::int32_t kFwGr_D1045_Gueten = 64;
constexpr std::int32_t kFwGr_D1045_Optionen = 128;
constexpr std::int32_t kFwGr_D1045_Riss = 256;
constexpr std::int32_t kFwGr_D1045_Zusatz = 512;
constexpr std::int32_t kFwGr_DIN_Material = 2048;
constexpr std::int32_t kFwGr_DIN_Schub = 4096;
constexpr std::int32_t kFwGr_DIN_Ermuedung = 8192;
constexpr std::int32_t kFwGr_DIN_Riss = 16384;
constexpr std::int32_t kFwGr_DIN_Spannung = 32768;
constexpr std::int32_t kFwGr_EC2_Material = 1 << 17;
constexpr std::int32_t kFwGr_EC2_Schub = 1 << 18;
constexpr std::int32_t kFwGr_EC2_Ermuedung = 1 << 19;
constexpr std::int32_t kFwGr_EC2_Riss = 1 << 20;
constexpr std::int32_t kFwGr_EC2_Spannung = 1 << 21;
constexpr std::int32_t kFwGr_DIN_Dichtigkeit = 1 << 22;
constexpr std::int32_t kFwGr_EC2_Dichtigkeit = 1 << 23;
constexpr std::int32_t kFwGr_DIN_Zusatz = 1 << 24;
constexpr std::int32_t kFwGr_EC2_Zusatz = 1 << 25;
constexpr std::int32_t kFwGr_Durchbiegung = 1 << 26;

struct Faltwerk_BemeOps {
  std::int32_t Transformationsverfahren = 0;
  std::int32_t Allg_Option_1 = 0;
  std::int32_t Bemessung_aktiv = 0;
  std::int32_t Bewehrungsanordnung = 0;
  std::int32_t Betonguete_D1045 = 0;
  std::int32_t Stahlguete_D1045 = 0;
  std::int32_t D1045_Option_1 = 0;
  std::int32_t D1045_Option_2 = 0;
  std::int32_t D1045_Option_3 = 0;
  std::int32_t D1045_Option_4 = 0;
  std::int32_t D1045_Option_5 = 0;
  std::int32_t D1045_Option_6 = 0;
  std::int32_t D1045_Option_7 = 0;
  std::int32_t Stahlguete_Bue_D1045 = 0;
  std::int32_t D1045_Riss_1 = 0;
  std::int32_t D1045_Option_8 = 0;
  std::int32_t D1045_Riss_2 = 0;
  std::int32_t D1045_Riss_3 = 0;
  std::int32_t D1045_Riss_4 = 0;
  std::int32_t Rissbreite_Last_D1045 = 0;
  std::int32_t Betonguete_DIN = 0;
  std::int32_t Stahlguete_DIN = 0;
  std::int32_t Stahlguete_Bue_DIN = 0;
  std::int32_t Schubbemessung_DIN = 0;
  std::int32_t Mindestbewehrung_DIN = 0;
  std::int32_t Mindestbew_Richtung_DIN = 0;
  std::int32_t Kriechen_Schwinden_DIN = 0;
  std::int32_t Ohne_Mindestschubbew_DIN = 0;
  std::int32_t Schub_Option_3_DIN = 0;
  std::int32_t Guete_aus_Material_DIN = 0;
  std::int32_t Verbundfuge_DIN = 0;
  std::int32_t Fugenoberflaeche_DIN = 0;
  std::int32_t Material_Option_DIN = 0;
  std::int32_t Expositionsklasse_DIN = 0;
  std::int32_t Exposition_Beton_DIN = 0;
  std::int32_t Exposition_Betonkorr_DIN = 0;
  std::int32_t Zusatz_Option_1_DIN = 0;
  std::int32_t Zusatz_Option_2_DIN = 0;
  std::int32_t Material_Option_2_DIN = 0;
  std::int32_t Rissnachweis_DIN = 0;
  std::int32_t Ermuedungsnachweis_DIN = 0;
  std::int32_t Spannungsnachweis_DIN = 0;
  std::int32_t Erstrissbildung_DIN = 0;
  std::int32_t Rissbreite_Last_DIN = 0;
  std::int32_t Verbund_DIN = 0;
  std::int32_t t0_DIN = 0;
  std::int32_t Induzierung_DIN = 0;
  std::int32_t Spannungsvorgabe_DIN = 0;
  std::int32_t Dichtigkeitsnachweis_DIN = 0;
  std::int32_t Riss_Option_2_DIN = 0;
  std::int32_t Langsam_erhaertend_DIN = 0;
  std::int32_t Betonguete_EC2 = 0;
  std::int32_t Stahlguete_EC2 = 0;
  std::int32_t Stahlguete_Bue_EC2 = 0;
  std::int32_t Schubbemessung_EC2 = 0;
  std::int32_t Mindestbewehrung_EC2 = 0;
  std::int32_t Mindestbew_Richtung_EC2 = 0;
  std::int32_t Ohne_Mindestschubbew_EC2 = 0;
  std::int32_t Schub_Option_3_EC2 = 0;
  std::int32_t Guete_aus_Material_EC2 = 0;
  std::int32_t Verbundfuge_EC2 = 0;
  std::int32_t Fugenoberflaeche_EC2 = 0;
  std::int32_t Kriechen_Schwinden_EC2 = 0;
  std::int32_t Rissnachweis_EC2 = 0;
  std::int32_t Ermuedungsnachweis_EC2 = 0;
  std::int32_t Spannungsnachweis_EC2 = 0;
  std::int32_t Erstrissbildung_EC2 = 0;
  std::int32_t Rissbreite_Last_EC2 = 0;
  std::int32_t Verbund_EC2 = 0;
  std::int32_t Langsam_erhaertend_EC2 = 0;
  std::int32_t t0_EC2 = 0;
  std::int32_t Induzierung_EC2 = 0;
  std::int32_t Spannungsvorgabe_EC2 = 0;
  std::int32_t Material_Option_EC2 = 0;
  std::int32_t Expositionsklasse_EC2 = 0;
  std::int32_t Exposition_Beton_EC2 = 0;
  std::int32_t Exposition_Betonkorr_EC2 = 0;
  std::int32_t Zusatz_Option_1_EC2 = 0;
  std::int32_t Zusatz_Option_2_EC2 = 0;
  std::int32_t Material_Option_2_EC2 = 0;
  std::int32_t Dichtigkeitsnachweis_EC2 = 0;
  std::int32_t Strebenwinkel_vereinfacht_DIN = 0;
  std::int32_t Strebenwinkel_vereinfacht_EC2 = 0;
  std::int32_t Schub_Option_4_DIN = 0;
  std::int32_t Schub_Option_4_EC2 = 0;
  std::int32_t Riss_Option_1_DIN = 0;
  std::int32_t Riss_Option_1_EC2 = 0;
  std::int32_t Durchbiegung_Ausnutzung = 0;
  std::int32_t Betonzug_beruecksichtigen = 0;
  std::int32_t Betonzug_Standardwerte = 0;
  std::int32_t Entfestigung = 0;
  std::int32_t Reserve_Int_1 = 0;
  std::int32_t Reserve_Int_2 = 0;
  std::int32_t Reserve_Int_3 = 0;
  std::int32_t Reserve_Int_4 = 0;
  std::int32_t Reserve_Int_5 = 0;
  std::int32_t Reserve_Int_6 = 0;
  std::int32_t Reserve_Int_7 = 0;
  std::int32_t Gruppenmaske = 0;
  double Achsabstand_1o = 0;
  double Achsabstand_2o = 0;
  double Achsabstand_1u = 0;
  double Achsabstand_2u = 0;
  double Allg_Wert_1 = 0;
  double Bewehrungswinkel_2 = 0;
  double Grundbewehrung_1o = 0;
  double Grundbewehrung_2o = 0;
  double Grundbewehrung_1u = 0;
  double Grundbewehrung_2u = 0;
  double Allg_Wert_2 = 0;
  double Allg_Wert_3 = 0;
  double Max_Bewehrungsgrad = 0;
  double D1045_Wert_1 = 0;
  double Grundbewehrung_Buegel = 0;
  double D1045_Stabdurchmesser_1 = 0;
  double D1045_Stabdurchmesser_2 = 0;
  double D1045_Stabdurchmesser_3 = 0;
  double D1045_Stabdurchmesser_4 = 0;
  double D1045_Rissbreite = 0;
  double D1045_Wert_2 = 0;
  double D1045_Wert_3 = 0;
  double Rohdichte_DIN = 0;
  double fck_DIN = 0;
  double Alpha_DIN = 0;
  double eps_c2_DIN = 0;
  double eps_c2u_DIN = 0;
  double n_Parabel_DIN = 0;
  double Ecm_DIN = 0;
  double fctm_DIN = 0;
  double Strebenwinkel_DIN = 0;
  double fyk_DIN = 0;
  double ftk_DIN = 0;
  double eps_su_DIN = 0;
  double Es_DIN = 0;
  double fyk_Bue_DIN = 0;
  double ftk_Bue_DIN = 0;
  double eps_su_Bue_DIN = 0;
  double Es_Bue_DIN = 0;
  double Querbew_Anteil_DIN = 0;
  double Bewehrungswinkel_DIN = 0;
  double c_vD_DIN = 0;
  double Kriechzahl_DIN = 0;
  double Kriech_Wert_DIN = 0;
  double Schwindmass_DIN = 0;
  double Zusatz_Wert_DIN = 0;
  double dsigma_Rsk_DIN = 0;
  double dsigma_RskV_DIN = 0;
  double zul_sigma_c_DIN = 0;
  double zul_sigma_s_DIN = 0;
  double wk_DIN = 0;
  double kzt_DIN = 0;
  double Stabdurchmesser_1o_DIN = 0;
  double Stabdurchmesser_2o_DIN = 0;
  double Stabdurchmesser_1u_DIN = 0;
  double Stabdurchmesser_2u_DIN = 0;
  double min_xD_DIN = 0;
  double Rohdichte_EC2 = 0;
  double fck_EC2 = 0;
  double Alpha_EC2 = 0;
  double eps_c2_EC2 = 0;
  double eps_cu2_EC2 = 0;
  double n_Parabel_EC2 = 0;
  double Ecm_EC2 = 0;
  double fctm_EC2 = 0;
  double Strebenwinkel_EC2 = 0;
  double fyk_EC2 = 0;
  double ftk_EC2 = 0;
  double eps_uk_EC2 = 0;
  double Es_EC2 = 0;
  double fyk_Bue_EC2 = 0;
  double ftk_Bue_EC2 = 0;
  double eps_uk_Bue_EC2 = 0;
  double Es_Bue_EC2 = 0;
  double Querbew_Anteil_EC2 = 0;
  double Bewehrungswinkel_EC2 = 0;
  double c_vD_EC2 = 0;
  double Kriechzahl_EC2 = 0;
  double Kriech_Wert_EC2 = 0;
  double Schwindmass_EC2 = 0;
  double dsigma_Rsk_EC2 = 0;
  double dsigma_RskV_EC2 = 0;
  double zul_sigma_c_EC2 = 0;
  double zul_sigma_s_EC2 = 0;
  double wk_EC2 = 0;
  double kzt_EC2 = 0;
  double Stabdurchmesser_1o_EC2 = 0;
  double Stabdurchmesser_2o_EC2 = 0;
  double Stabdurchmesser_1u_EC2 = 0;
  double Stabdurchmesser_2u_EC2 = 0;
  double Zusatz_Wert_EC2 = 0;
  double sigma_Rdmax_Faktor_EC2 = 0;
  double min_xD_EC2 = 0;
  double kzt0_DIN = 0;
  double kzt0_EC2 = 0;
  double Reserve_Dbl_1 = 0;
  double Reserve_Dbl_2 = 0;
  double w_req = 0;
  double fct_R = 0;
  double Ect_R = 0;
  double Faktor_Entfestigung = 0;
  double Faktor_Mindestzug = 0;
  double xd_Grenze_EC2 = 0;
  double Reserve_Dbl_3 = 0;
  double Reserve_Dbl_4 = 0;
  double Reserve_Dbl_5 = 0;
  double Reserve_Dbl_6 = 0;
  double Reserve_Dbl_7 = 0;
  double Reserve_Dbl_8 = 0;
  double Reserve_Dbl_9 = 0;
  double Reserve_Dbl_10 = 0;
  double Reserve_Dbl_11 = 0;
  double Reserve_Dbl_12 = 0;
  double Reserve_Dbl_13 = 0;
  double Reserve_Dbl_14 = 0;
  double Reserve_Dbl_15 = 0;
  std::int32_t Schub_Option_1_DIN = 0;
  std::int32_t Schub_Option_2_DIN = 0;
  std::int32_t Schub_Option_1_EC2 = 0;
  std::int32_t Schub_Option_2_EC2 = 0;
  std::int32_t Riss_Option_3_DIN = 0;
  std::int32_t Riss_Option_3_EC2 = 0;
  std::int32_t Rissbreite_je_Seite_DIN = 0;
  std::int32_t Rissbreite_je_Seite_EC2 = 0;
  double wk2_DIN = 0;
  double wk2_EC2 = 0;
  double Reserve_Dbl_16 = 0;
  double xd_Grenze_DIN = 0;
  double sigma_Rdmax_Faktor_DIN = 0;
  double Faktor_sigma_c_DIN = 0;
  double Faktor_sigma_s_DIN = 0;
  double Faktor_sigma_c_EC2 = 0;
  double Faktor_sigma_s_EC2 = 0;
};

// Records: make (null when memory is exhausted), free (null ignored), the
// defaults (a copy of the template, built for the call with the application
// in force), the template filler, the group copy. The template ends with the
// record check under the module switches handed in.
Faltwerk_BemeOps* Make_Faltwerk_BemeOps(BemeOps_Modul& modul);
void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* ops);
void Set_Faltwerk_BemeOps_Defaults(Faltwerk_BemeOps* ops, BemeOps_Modul& modul);
void Build_Faltwerk_BemeOps_Vorlage(Faltwerk_BemeOps* ops, BemeOps_Modul& modul);
// Copies the groups named by the source's Gruppenmaske (all groups, onto a
// fresh template, when it is 0); the destination's mask becomes 0.
void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* target, BemeOps_Modul& modul);
// Brings the record into a consistent state under the module switches;
// below option level 2 the module record's creep and exposure switches
// become 0. Answers 0.
int Check_Faltwerk_BemeOps(Faltwerk_BemeOps* ops, BemeOps_Modul& modul);

// Project file: 29 lines of version 42; the reader takes every version from
// 0 on and answers null for a damaged record or a newer version. A value
// outside the range of its field (concrete/materials/bemeops_bereiche.h) is
// not taken either: the reader answers null and, with `befund`, names the
// field, its value and its range. The writer checks the record first with the
// module record. The reader asks its question about old records (the x/d
// limit, applications 206 and 897) once per reading, and shows its notes
// about old records once while the module record lives.
void Write_Faltwerk_BemeOps(Faltwerk_BemeOps* ops, int tag, FILE* file, BemeOps_Modul& modul);
// The first value of the record outside the range of its field, both option
// sets alike, as the reader and the input check name it; empty when all lie
// within.
std::string Faltwerk_BemeOps_Bereichsfehler(const Faltwerk_BemeOps& o);
// The range entry of the record's field at `feld` (an address within o), as
// the readers hold it (concrete/materials/bemeops_bereiche.h); null for an
// address that is no field of o or a field without an entry.
const Field_Range* Faltwerk_BemeOps_Feldbereich(const Faltwerk_BemeOps& o, const void* feld);
Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* tag, FILE* file, BemeOps_Modul& modul, BemeOps_Lesung& lesung,
                                        std::string* befund = nullptr);

// Field-by-field compare: null when equal (doubles within tolerance), else
// the name of the first field that differs.
const char* Compare_Faltwerk_BemeOps(const Faltwerk_BemeOps* a, const Faltwerk_BemeOps* b, double tolerance);
// Name of the field at a byte offset of the record, null for none.
const char* FwOps_Field_Name(std::size_t offset);
// Bits of the group a field belongs to (0: none), by byte offset.
std::int32_t FwOps_Field_Group(std::size_t offset);
// Calls back for every field of the record with its offset and its size.
void FwOps_For_Each_Field(void (*visit)(const char* name, std::size_t offset, std::size_t size, void* user),
                          void* user);

// The application class: 902 counts as 206 and 916 as 897, each with the
// Fachbericht flag; the grade-list code is 7 for 851, 4 with the flag, else 1.
struct Fw_Anwendung {
  int nummer = 0;       // the class
  int fachbericht = 0;
  int roh = 0;          // the host's own number
  int gueteliste = 1;   // grade-list code
};
Fw_Anwendung Get_Faltwerk_Anwendung();

// The host's preset concrete grade of an area member: -1 (none) in this
// system; the density stays as it is.
int Get_Host_Faltwerk_Preset(Faltwerk_BemeOps* ops, double* density);

// Take-back mask of the options page when a record's Gruppenmaske is 0,
// derived from the module's check-group mask.
std::int32_t Get_Faltwerk_Gruppenmaske_Standard(const BemeOps_Modul& modul);

}  // namespace kuvo
