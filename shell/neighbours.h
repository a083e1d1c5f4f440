// Operations of other modules that the application shell calls: the
// calculation and its result tabs, the loads tab and the load pages of the
// building model tab, the exchange sheets, and the plan window of the walls
// tab. shell/neighbours.cpp holds stand-ins (weak definitions) for those
// that are not part of the program yet (the result tabs, the exchange
// sheets, the thin-walled switches): they say
// honestly that the feature is missing and never pretend a result. A module
// that brings the real operation replaces its stand-in (and should delete
// it here, since a weak definition in a static library can keep the real
// one from being linked when nothing else pulls its object file).
#pragma once

namespace kuvo {

// ---- Load distribution ------------------------------------------------------

// Runs the whole calculation from the start and leaves its error code.
void Start_Calculation();
// Error code of the last calculation: 0 valid, 1 fewer than three walls,
// 2 a wall of length 0, 3 stiffness not determinable, 4 no stable
// equilibrium, 5 extremes failed.
int Get_Calc_Error_Code();
// The message explaining the error code, drawn into the graphic area.
void Draw_Calc_Error();
void Fill_Results_Tab(int area);
// Whether the present load structure has loads in the accidental (index 0),
// the earthquake (1) and the position-safety (2) design situation.
const int* Design_Situation_Flags();
void Fill_Extremes_Tab(int area);

// ---- Actions and load cases -------------------------------------------------

void Fill_Loads_Tab(int area);
int Is_Laststruktur_Page();
void Show_Loads_Help();
// Pages of the building model tab, drawn into the main graphic area.
void Fill_Bremslasten_Page();
void Fill_Erdbeben_Page();
void Fill_Imperfektion_Page();
void Fill_ElasticSplit_Options_Page();
void Fill_Erddruck_Page();

// ---- Exchange with sibling programs ----------------------------------------

void Edit_KWEX_Positions_Sheet();
int Edit_ESKO_Import_Sheet();  // 1 when walls were imported
void Edit_ESKO_Export_Sheet();

// ---- Thin-walled sections ----------------------------------------------------

void Init_Profil_Switches();
// Outline pipeline and extended analysis switches, set at every build.
void Set_DWQB_Build_Switches();

// ---- Plan editor and walls tab operations ---------------------------------

// The table of walls and columns in the area.
void Fill_Objekt_Table(int area);

// ---- Slab load schemes -------------------------------------------------------

void Edit_Fehlflaechen();
void Edit_Lastschema_Name();
void Fill_Lastschema_List(int area, int x, int y);
void Draw_Deckenplatte(int area);
void Show_Lastschema_Ordinates(int area);
void Edit_Lastschema_DirectData(int area);

}  // namespace kuvo
