// User-defined walls and pendulum columns (material code 4, "frei").
//
// The engineer gives the element by its stiffness, its weight and the design
// loads it may take; there is no material model. The module answers the same
// requests as the wall-type modules: thickness, stiffness, dead weight,
// design check, record I/O and the two document tables.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/frei_daten.h"
#include "model/objresult.h"

namespace kuvo {


// Utilisations are ratios, 1.0 = 100 %. A load met by an admissible load
// of 0 (or one of the wrong sign, or not a number: a limit as a project file
// may hold it, not corrected by the check page) has no utilisation: the
// element is not proved (Zustand kFrei_Nicht_nachgewiesen) and `Grund`
// names the limit ("zulässige Bemessungslast H_max,d = 0").
inline constexpr int kFrei_Nicht_nachgewiesen = 1;
struct Frei_Wand_Result : Objekt_Result {
  double u_H_max = 0, u_H_min = 0, u_qa_max = 0, u_qa_min = 0;
  double u_qe_max = 0, u_qe_min = 0, u_max = 0;
  std::string Grund;
};

struct Frei_Stuetze_Result : Objekt_Result {
  double u_V_max = 0, u_V_min = 0, u_max = 0;
  std::string Grund;
};

struct Frei_Steifigkeit_Wand {
  double k;  // kN/m
  double E;  // kN/m²
  double A;  // m²
  double I;  // m⁴
};

struct Frei_Steifigkeit_Stuetze {
  double E;  // kN/m²
  double A;  // m²
};


Frei_Steifigkeit_Wand Get_Frei_Steifigkeit_Wand(const Frei_Daten& rec);
Frei_Steifigkeit_Stuetze Get_Frei_Steifigkeit_Stuetze(const Frei_Daten& rec);

// index < 0 clears the result; otherwise one design load set of the wall:
// line-load ordinates qa, qe (kN/m) at start and end, horizontal force H (kN).
void Check_Frei_Wand(const Frei_Daten* rec, double length_m, double storey_height_m, int index,
                     double qa, double qe, double H, Frei_Wand_Result* res);
// index < 0 clears; otherwise one vertical force V (kN) of the column.
void Check_Frei_Stuetze(const Frei_Daten* rec, double storey_height_m, int index, double V,
                        Frei_Stuetze_Result* res);

// u max; 1000.0 when there is no result, -1.0 when the element is not
// proved.
double Get_Frei_Wand_MaxAusnutzung(const Frei_Wand_Result* res);
double Get_Frei_Stuetze_MaxAusnutzung(const Frei_Stuetze_Result* res);
// Why a wall or column has no valid result (the text lives in the record);
// null for a valid one.
const char* Get_Frei_Grund(const Objekt_Result* res);

// "EA = %.0f kN" of the column page: (E × 1000) × (area × 0.0001), kN.
double Get_Frei_Stuetze_EA(const Frei_Daten& rec);

// Both walls and columns have a result table and a protocol table.
void Get_Frei_Result_PrintFlags(int& walls, int& columns);
void Get_Frei_Protocol_PrintFlags(int& walls, int& columns);

// Document tables. phase 0 opens the table, 1 writes one element's row,
// 2 closes it; only table kind 1 writes anything. rec/res may be null for
// phases 0 and 2.
void Print_Frei_Ausnutzungsgrade(FILE* fp, int column_flag, int table_kind, int phase, int number,
                                 const Objekt_Result* res);
void Print_Frei_Nachweisoptionen(FILE* fp, int column_flag, int table_kind, int phase, int number,
                                 const Frei_Daten* rec);

// Input pages of the property sheet, built into the view area `area` and
// bound to the record (the sheet calls them again after every change). The
// check pages first correct limits entered with the wrong sign.
void Fill_Frei_Wand_Material_Page(int area, Frei_Daten& rec);
void Fill_Frei_Stuetze_Material_Page(int area, Frei_Daten& rec);
void Fill_Frei_Wand_Nachweis_Page(int area, Frei_Daten& rec);
void Fill_Frei_Stuetze_Nachweis_Page(int area, Frei_Daten& rec);

// User data of the result panels: the element's record and result record;
// nothing is drawn without both.
struct Frei_Panel_Daten {
  const Frei_Daten* Daten = nullptr;
  const Objekt_Result* Result = nullptr;
};
// Draw callbacks of a custom view-area item; user_data is a Frei_Panel_Daten.
void Draw_Frei_Wand_Panel(int x1, int y1, int x2, int y2, void* user_data);
void Draw_Frei_Stuetze_Panel(int x1, int y1, int x2, int y2, void* user_data);


// The whole module of the user-defined elements (material code 4, the
// wall-type requests of walltypes/requests.h); start-up calls it once.
void Register_Frei();

}  // namespace kuvo
