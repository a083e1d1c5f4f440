// The calculation of the storey: from the wind resultants to the design
// checks of every wall and column. Nothing is computed incrementally; every
// run starts from the model and overwrites all earlier results. Its outcome
// is the calculation error code (0 all results valid).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "loads/actions.h"
#include "loads/wind_data.h"
#include "walltypes/nachweis_kontext.h"


namespace kuvo {

// Calculation error codes.
enum Calc_Error_Code : int {
  CALC_OK = 0,
  CALC_WENIGER_ALS_3 = 1,      // fewer than 3 walls and columns
  CALC_LAENGE_NULL = 2,        // a wall of length 0 or less
  CALC_STEIFIGKEIT = 3,        // a stiffness value not determinable
  CALC_KEIN_GLEICHGEWICHT = 4, // no stable equilibrium of the slab
  CALC_EXTREMWERTE = 5,        // forming the extremes failed
  CALC_WINDLASTEN = 6,         // the wind loads of an active direction not determinable
  CALC_GEBAEUDEDATEN = 7,      // a height of the building data outside its range
  CALC_TEILSICHERHEIT = 8,     // an action's favourable partial factor above its unfavourable one
  CALC_ERDBEBENLASTEN = 9,     // the automatic earthquake loads refused (a value 0, the site)
  CALC_GLEICHER_ORT = 10,      // two walls or two columns on one place
  CALC_AUSSERHALB_DECKE = 11,  // a wall or column wholly outside the slab
};

// The code of the last calculation. Only the calculation writes it.
int Get_Calc_Error_Code();

// Steps of the load structure that other modules provide; an unset step is
// skipped (the two refreshes then answer 0).
// The steps get what they read of the project's records, the annex and the
// splitting as parameters.
struct Calc_Hooks {
  // The wind resultants into the project's wind record; answers the number
  // of active directions without wind loads.
  int (*Calc_All_Wind_Resultant)(Wind_Daten& wind, const Wind_Gebaeude& building,
                                 const Wind_Anhang& annex) = nullptr;
  void (*ReCreate_Loadstructure)(const Basics_Daten& basics, const Wind_Tabellen& tables,
                                 const Splitting_Kennwerte& kennwerte) = nullptr;
  void (*Refresh_Automatic_VLoads)(int progress, const Splitting_Kennwerte& kennwerte) = nullptr;
  void (*Calc_Resultants_and_Deformations)(const Basics_Daten& basics, const Splitting_Kennwerte& kennwerte) = nullptr;
  void (*Refresh_Einwirkung_Factors)() = nullptr;
  // 1 when recomputed
  int (*Refresh_Automatic_Imperfections)(const Splitting_Kennwerte& kennwerte) = nullptr;
  // -1 when the automatic earthquake loads were refused
  int (*Refresh_Automatic_EQLoads)(const Splitting_Kennwerte& kennwerte) = nullptr;
  void (*Write_PLAV_EIN_File)() = nullptr;             // steel checks' section file
  void (*Delete_PLAV_EIN_File)() = nullptr;
};
// Filled at first use with the load-structure steps of this build
// (wind resultants, load structure, vertical loads, resultants, factors).
Calc_Hooks& Get_Calc_Hooks();

// Objects from which a progress window is shown.
inline constexpr int kProgressAbObjekten = 31;

// What a calculation pass computes for the whole storey besides the
// per-object results: the splitting's values (centre S, shear centre M, the
// slab's compliance matrix F). The pass writes them into the caller's record
// and hands them down to every step of the load structure; the pages and
// chapters that print them are handed the record of the last pass.
struct Calc_Ergebnisse {
  Splitting_Kennwerte kennwerte;
};

// One calculation pass into `ergebnisse`. The splitting's values stay as they
// were when the pass stops before the splitting (building data, wind loads).
// The elements' results are the pass's: the program's record no longer
// stands for them when `ergebnisse` is another.
void Start_Calculation(Calc_Ergebnisse& ergebnisse);
// The pass of the program: its record is the one the pages and the document
// show (Get_Calc_Ergebnisse). It notes what it was computed from and the
// messages it showed (Ergebnisse_aktuell, Rechne_wenn_noetig).
void Start_Calculation();
const Calc_Ergebnisse& Get_Calc_Ergebnisse();
// The splitting alone into the program's record, for the building-model
// graphic that asks for the rigid-slab forces; answers the code 0..4.
int Calc_ElasticSplitting_of_Program();

// Extremes per action, over all actions, then the design checks (progress:
// handle of the progress window, negative for none). Sets code 5 on failure.
void Calc_Extremes(int progress);
void Calc_Results_of_All(int progress);
// The project's code, the annex blocks in force, the host application and
// the masonry all-walls option: what every check of a pass and every printer
// of the document's material tables is handed (read once per pass or
// chapter).
Nachweis_Kontext Nachweis_Kontext_des_Projekts();

// Draws the explanation of the current code into the main sheet's graphic
// area (or into `area`); never changes the code.
void Draw_Calc_Error();
void Draw_Calc_Error(int area);

// Whether the last calculation formed the accidental (index 0), the
// earthquake (1) and the equilibrium (2) design situation.
const int* Design_Situation_Flags();

// Heading and explanation lines of a code as Draw_Calc_Error shows them
// (empty heading for codes without text). Code 3 and 4 add the reason of the
// splitting when it gave one.
struct Calc_Error_Text {
  std::string heading;
  int heading_x = 0;  // relative to the picture origin
  std::array<std::string, 4> lines;
  std::string last_line;
};
Calc_Error_Text Get_Calc_Error_Text(int code);
// The error panel of a result page: the picture, the heading, the lines
// (each broken into lines the page holds) and the last line, in `colour`.
void Draw_Calc_Error_Panel(int area, const Calc_Error_Text& t, int colour);

// Test support: the calculation state back to its start-up value.
void Reset_Calc_Error();

// Whether the results are current: distribution/ergebnisstand.h.


}  // namespace kuvo
