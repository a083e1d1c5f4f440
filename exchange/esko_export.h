// Export of the support forces of walls and columns to the plate program
// ESKO: the host creates a new plate (or folded-plate) component through the
// job channel, and its model file "%s.KXB" receives the slab outline, the
// walls as lines, the columns as points, the actions and load cases, and per
// load case one line load per wall and one point load per column.
#pragma once

#include <cstdio>
#include <string>

namespace kuvo {

// Edition of the new component: 1 plate, 2 folded plate. Kept for the run of
// the program, 1 at start.
int& ESKO_Export_Choice();

// Identification of the component the last export created ("" before).
const std::string& ESKO_Export_Basename();

// Host application numbers of the two editions.
constexpr int kESKO_Platte = 206;
constexpr int kESKO_Faltwerk = 207;

// Writes the model of the current storey in the text layout of the model
// input (UTF-8 into the stream; KFile_Open puts code page 850 on disk) for
// the edition `choice`. Numbers every wall's line and every column's point
// into the object's running index (Hilfsindex). Answers false when a write
// fails.
bool Write_ESKO_Model(FILE* file, int choice);

// Vertical line loads at a wall's start and end with the overturning moment
// H · h of the horizontal force shared out linearly, and the horizontal force
// spread along the wall; all 0 for a wall of length 0.
struct ESKO_Line_Load {
  double q1 = 0, q2 = 0;  // kN/m
  double n = 0;           // kN/m
};
ESKO_Line_Load ESKO_Wall_Load(double H_kN, double qa_kN_m, double qe_kN_m, double length_m,
                              double height_m);

// 1 when the working folder lies in the host's project tree (the four
// characters behind HOME and its separator spell "ROOT").
int Is_In_Project_Tree(const std::string& working_folder, const std::string& home);

// Checks the component's place, asks the host for the new component and keeps
// its identification as the export base name. 1 when it exists.
int Create_ESKO_Bauteil();

// Creates the component and writes its model file; every failure is shown.
void Export_Wandlagerkraefte();

namespace exchange {
// The export sheet and its page (-1 begins a new showing: no button pending,
// no export done). In their own namespace: the shell keeps a forwarding call
// of the same name.
void Edit_ESKO_Export_Sheet();
void Fill_ESKO_Export_Page(int area);
}  // namespace exchange

}  // namespace kuvo
