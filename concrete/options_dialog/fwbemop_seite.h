// The options page of a concrete area member: its edit copy, the loading of
// a record into it, the taking back by groups and the transfer of material
// and parameters between the DIN 1045-1 set (1) and the EC 2 set (4).
#pragma once

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop_panels.h"

namespace kuvo {

// Page slots of one option set beyond the record's own fields.
struct Fw_Seite_Satz {
  int Mindestbew_an = 0;
  int Mindestbew_Wahl = 0;     // kind of minimum reinforcement (by application)
  int Querbew_an = 0;
  int Strebe_minimiert = 0;
  int Expo_an = 0;
  int Expo_Wahl[3] = {};       // reinforcement corrosion, concrete attack, concrete corrosion
  int Erstriss_an = 0;         // minimum reinforcement for first cracking
  int Erstriss_Option = 0;     // 1 central restraint, 2 bending restraint
  int Riss_Option_3 = 0;
  double t0 = 0;               // days, as edited
  double eps_c2 = 0;           // per mille, positive on the page
  double eps_cu2 = 0;
  double zul_sigma_c = 0;      // displayed admissible stresses (N/mm²)
  double zul_sigma_s = 0;
  int Kriechzahl_berechnen = 0;
  int Schwindmass_berechnen = 0;
};

// The edit copy: the record's values (the DIN set under its _DIN names, the
// EC 2 set under its _EC2 names) and the page slots of both sets.
struct Faltwerk_BemeOps_Seite {
  Faltwerk_BemeOps Werte;
  Fw_Seite_Satz DIN;
  Fw_Seite_Satz EC2;
  int Preset = -1;
  int Preset_da = 0;
};

// Activity flags of the page's fields that depend on other values (set at
// every build, read by the items while the page shows); Immer stays 1.
struct Faltwerk_BemeOps_Aktiv {
  int Immer = 1;
  int Strebe_frei = 1;
  int Faktor = 1;
  int Zul = 0;
  int Kriech_frei = 1;
  int Schwind_frei = 1;
};

// One open options dialog of an area member: the edit copy, the "berechnen"
// flags of creep and shrinkage per set as Apply saved them (0 the DIN set,
// 1 the EC 2 set), and what the page's items point at while the page shows
// (the click variable of the calculate swatches, activity flags, grade
// lists). Its owner creates it before Init and keeps it until after Apply.
struct Faltwerk_BemeOps_Dialog {
  Faltwerk_BemeOps_Seite Seite;
  // The module switches of the wall options as the dialog's owner hands them
  // in; the record checks of Init and Apply may lower them.
  BemeOps_Modul Modul;
  // The routines of the creep and shrinkage panels, handed in by the owner.
  Kriech_Schwind_Rechner Rechner;
  // Page geometry (Set_Faltwerk_BemeOps_Breite, Set_Faltwerk_BemeOps_Titel).
  int Breite = 450;
  int Halbe_Breite = 225;
  int Box_Start = 220;
  std::string Titel = "Positionsbezogene Bemessungsoptionen";
  int Kriech_berechnen[2] = {};
  int Schwind_berechnen[2] = {};
  int Berechnen_Klick = 0;
  Faltwerk_BemeOps_Aktiv Aktiv;
  std::vector<Choice_Entry> Beton, Stahl, Schubstahl;
};

// 1 for the applications that have the page (851, 889, 206, 897, 925; 902
// and 916 counted as 206 and 897).
int Faltwerk_Seite_Bedient();

void Init_Faltwerk_BemeOps_Page(Faltwerk_BemeOps_Dialog& dialog, Faltwerk_BemeOps* ops);
void Apply_Faltwerk_BemeOps_Page(Faltwerk_BemeOps_Dialog& dialog, Faltwerk_BemeOps* ops);

// Set numbers: 1 the DIN 1045-1 set, 4 the EC 2 set. Both answer 1 when done
// or when the numbers are equal.
int Transfer_Material_Faltwerk_BemeOps(Faltwerk_BemeOps_Dialog& dialog, int source, int target);
int Transfer_Params_Faltwerk_BemeOps(Faltwerk_BemeOps_Dialog& dialog, int source, int target);

// The "berechnen" flags of creep and shrinkage that the dialog's last Apply
// saved for a set (1 or 4).
int Get_Faltwerk_Kriechzahl_berechnen(const Faltwerk_BemeOps_Dialog& dialog, int set);
int Get_Faltwerk_Schwindmass_berechnen(const Faltwerk_BemeOps_Dialog& dialog, int set);

}  // namespace kuvo

namespace kuvo {

// Builds the page's items from the dialog's edit copy (cleared first); the
// items point into the dialog, which outlives the page. For this system it
// ends by copying the DIN set onto the EC 2 set.
void Fill_Faltwerk_BemeOps_Page(Faltwerk_BemeOps_Dialog& dialog, int area);
// The dialog's layout width (taken when above 450; half width and note
// column follow every width given) and page title (under 80 characters).
void Set_Faltwerk_BemeOps_Breite(Faltwerk_BemeOps_Dialog& dialog, int width);
void Set_Faltwerk_BemeOps_Titel(Faltwerk_BemeOps_Dialog& dialog, const char* text);

}  // namespace kuvo
