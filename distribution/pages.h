// Result tab 5 (extreme loads and design checks): the tree of result nodes
// in the main sheet's left list and the pages of the nodes in the graphic
// area: extreme loads of one action, extreme design loads per design
// situation, result pages per material, utilisation overview, extreme
// slab-corner displacements and the non-sway check.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "distribution/extremes.h"
#include "distribution/results.h"
#include "loads/actions.h"
#include "model/objekt.h"

namespace kuvo {

// The area the result pages draw into: the main sheet's graphic area, or
// the area set here (tests; negative for the main sheet's again).
int Result_Page_Area();
void Set_Result_Page_Area(int area);

// ---- Tree ----------------------------------------------------------------

// Fixed nodes of the tree. An action node is told apart by its pointer; a
// fixed node never compares equal to an action.
enum class Extremes_Node : int {
  Keiner = 0,
  Einwirkung,  // the node is an action (Extremes_Selection::action)
  Summe_VLasten,
  Tragfaehigkeit,
  Gebrauchstauglichkeit,
  Ueberblick,
  Holztafeln,
  Mauerwerk,
  Stahlverbaende,
  Sonstige,
  Stahlbeton,
  Vollholzwaende,
  Verschiebungen,
  Labilitaet,
  Imperfektionen,
  Erdbeben,
  Holzdeckentafeln,
};

struct Extremes_Selection {
  Extremes_Node node = Extremes_Node::Keiner;
  const Einwirkung* action = nullptr;  // only for Extremes_Node::Einwirkung
  int action_number = 0;               // the action's number when selected
};
// Whether the selection still names an action of the list (the same record
// with the same number).
bool Is_Valid_Action_Selection(const Extremes_Selection& sel);
Extremes_Selection& Get_Extremes_Selection();

// One row of the tree as Fill_Extremes_Tab lays it out.
struct Extremes_Tree_Row {
  int kind = 0;           // 0 heading line, 1 node
  int y = 0;              // base line, pixels
  std::string text;       // heading or label (first line)
  std::string text2;      // second line of a two-line label ("" none)
  int picture = 0;        // node picture number (Draw_Load_Button)
  Extremes_Selection id;  // node identity
};
// Presence of the appendix nodes.
struct Extremes_Tree_Switches {
  bool imperfektionen = false;
  bool erdbeben = false;
  bool deckentafeln = false;
};
// The rows of the tree for the action list (head first) and the switches.
std::vector<Extremes_Tree_Row> Layout_Extremes_Tree(const Einwirkung* head, const Extremes_Tree_Switches& sw);
// Switches of the present project.
Extremes_Tree_Switches Get_Extremes_Tree_Switches();

// 1 when node is one of the actions of the current list, else 0.
int Is_Einwirkung_Node(const Einwirkung* node);

void Fill_Extremes_Tab(int area);
void Show_Extremes_Tab_Page();
// The page that Show_Extremes_Tab_Page would draw now (for the dispatch
// test): the calculation error panel wins over every node.
enum class Extremes_Page : int {
  Leer = 0,
  Calc_Error,
  Einwirkung_Extremes,
  Summe_VLasten,
  Nachweislasten_0,
  Nachweislasten_1,
  Ueberblick,
  Holztafel,
  Mauerwerk,
  Stahlverband,
  Frei,
  Stahlbeton,
  Vollholzwand,
  Eckpunkte,
  Labilitaet,
  Imperfektion,
  Erdbeben,
  Deckentafel,
};
Extremes_Page Get_Extremes_Tab_Page(int calc_error, const Extremes_Selection& sel);

// Timber floor diaphragm positions: the exchange module hands over their
// count and its result page; without it there are none.
int Count_Deckentafel_Positions();
void Set_Deckentafel_Hooks(int (*count)(), void (*fill_page)(int area));

// ---- Pages -----------------------------------------------------------------

// KLED set choice 0..5 of the timber cards ("ständig" … "alle"); initial 5.
int& KLED_Set_Choice();

void Fill_Einwirkung_Extremes_Page(const Einwirkung* action);
void Fill_Nachweislasten_Page(int kind);
void Fill_Holztafel_Result_Page();
void Fill_Mauerwerk_Result_Page();
void Fill_Stahlbeton_Result_Page();
void Fill_Stahlverband_Result_Page();
void Fill_Frei_Result_Page();
void Fill_Vollholzwand_Result_Page();
void Fill_Ausnutzung_Overview_Page();
void Fill_Eckpunkt_Verschiebungen_Page();
void Fill_Lability_Page();
// What the pages of tab 5 show, as text: each action's extreme loads
// (characteristic and design), the sums of the vertical loads, the extreme
// design loads of every situation formed and the utilisation overview, each
// value in the format its page shows it. The results comparison with a new
// process compares it.
std::string Extremes_Tab_Text();

// Number of rows of an extremes table (set flags).
int Count_Extremes_Rows(const Objekt_Extremes& rec);
void Draw_Extremes_Table_Frame(int area, double x, double y, const Objekt_Extremes& rec);
// Draw callback; user_data is the card's Objekt.
void Draw_Key_Plan(int x1, int y1, int x2, int y2, void* user_data);
// Plan point to key-plan pixel for an item rectangle and the building plan
// (Lx, Ly, origin offsets ox, oy).
void Key_Plan_Point(int x1, int y1, int x2, int y2, double Lx, double Ly, double ox, double oy, double px,
                    double py, int* sx, int* sy);
// Draw callback of the overview; user_data is the row's Objekt.
void Draw_Ausnutzung_Overview_Row(int x1, int y1, int x2, int y2, void* user_data);

// Utilisation of an element as the overview shows it: the accessor chosen
// by material code and column flag. For concrete the reinforcement values
// are written (a_sh, a_sv, As_z of a wall; A_s of a column in a_sh).
// An element whose material record was refused on reading has none (u −1).
using Overview_Werte = Ausnutzung_Werte;  // walltypes/requests.h
Overview_Werte Get_Overview_Werte(const Objekt& o);
Overview_Werte Get_Overview_Werte(int material, int column_flag, const Objekt_Result* r);
// Reinforcement texts of a concrete row of the overview, each with its x
// offset from the bar item: a wall a_sh at 155 and a_sv at 235 ("%.1f
// cm²/m") and A_s,z at 315 ("%.2f cm²") only above 0.1 cm²; a column A_s at
// 160 ("%.1f cm²"). None when the result is not valid (u < 0).
struct Overview_Text {
  int dx;
  std::string text;
};
std::vector<Overview_Text> Overview_Reinforcement_Texts(const Overview_Werte& w, bool column);
// Type text of the overview by material code and column flag.
const char* Overview_Type_Text(int material, int column);
// Corner k (1..4) of the building outline in plan coordinates.
void Eckpunkt_Koordinaten(int k, double Lx, double Ly, double ox, double oy, double* x, double* y);

// Result panels of the materials (draw callbacks, user_data a
// Result_Panel_Daten). A material module registers its panels; without one
// the page shows a plain panel with the utilisation bar.
using Result_Panel_Fct = void (*)(int x1, int y1, int x2, int y2, void* user_data);
// Index: material code 0..5, column flag 0..1.
std::array<std::array<Result_Panel_Fct, 2>, 6>& Result_Panel_Functions();

}  // namespace kuvo
