// Extreme wall and column loads: per action (characteristic, design and EQU
// factor sets) and over all actions (design situations and serviceability
// combinations after DIN 1055-100 / EN 1990), with the texts naming the load
// cases and actions that produce them, and the extreme slab-corner
// displacements.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "loads/actions.h"
#include "model/objekt.h"

namespace kuvo {

// Load components of a per-wall load.
enum Komponente : int { K_QA = 0, K_QE = 1, K_H = 2, K_V = 3, K_MA = 4, K_ME = 5, K_VA = 6, K_VE = 7 };
using Komponenten = std::array<double, 8>;
using Zeilen8x8 = std::array<Komponenten, 8>;
using Text = std::optional<std::string>;  // a text, or none

// Head of every load-case text (14 characters).
inline constexpr const char* kTextKopf = "aus Lastfall:\n";
inline constexpr size_t kTextKopfLaenge = 14;

// Extremes of one object for one set of values.
struct Objekt_Extremes {
  std::array<int32_t, 16> flag{};  // 0..7 max of component e, 8..15 min of e − 8
  Objekt* objekt = nullptr;
  Zeilen8x8 minRow{};  // row i: state in which component i is smallest
  Zeilen8x8 maxRow{};
  std::array<Text, 8> maxText;  // entries 0..7
  std::array<Text, 8> minText;  // entries 8..15
  std::array<Text, 16> label;
  // Text of entry e (0..15) in the numbering of `flag`.
  Text& Entry_Text(int e) { return e < 8 ? maxText[static_cast<size_t>(e)] : minText[static_cast<size_t>(e - 8)]; }
  const Text& Entry_Text(int e) const {
    return e < 8 ? maxText[static_cast<size_t>(e)] : minText[static_cast<size_t>(e - 8)];
  }
};

// Extreme displacements of one slab corner: components ux, uy, uz (m).
struct Eckpunkt_Extremes {
  std::array<std::array<double, 3>, 3> min{};
  std::array<std::array<double, 3>, 3> max{};
  std::array<Text, 3> maxText;
  std::array<Text, 3> minText;
};

// Per action (owned through Einwirkung::extremes).
struct Einwirkung_Extremes {
  std::vector<Objekt_Extremes> extremes_k;
  std::vector<Objekt_Extremes> extremes_d;
  std::vector<Objekt_Extremes> extremes_equ;
  std::array<Eckpunkt_Extremes, 4> corner_extremes{};
};
// The action's extremes; created empty on first use.
Einwirkung_Extremes& Get_Einwirkung_Extremes(Einwirkung& e);

// Component vector of a per-wall load: qa, qe (kN/m), H (kN), L and h (m).
// For a column (or L ≤ 0) only qa and V = qa carry values, the rest are 0.
Komponenten Calc_Load_Components(double qa, double qe, double H, double L, double h, bool column);
// Edge width a of Va and Ve: L/3 up to L = 0.5 m, else 0.25 m.
double Edge_Width(double L);

// Text helpers.
void Append_Text(Text& text, const char* add);
// "%.2f" of a factor, formatted once per calculation.
const std::string& Factor_Text(double factor);
void Append_LoadCase_Term(Text& text, double factor, int number, int append);
int Prefer_On_Tie(int isMax, double current, double candidate, int component, double currentH,
                  double candidateH);
void Group_Extreme_Texts(Objekt_Extremes& rec);
std::string Join_Extreme_Labels(const std::string& a, const std::string& b);
const char* Extreme_Label(int entry);  // "max qa" … "min Ve"

// Factor sets of an action: 0 k, 1 d, 2 EQU; unfavourable and favourable.
void Get_Factor_Set(const Einwirkung& e, int set, double& fu, double& ff);

// Extremes per action; 1 done, 0 failure (no per-wall loads in the order of
// the sorted objects).
int Calc_Extremes_of_Einwirkung();

// ---- over all actions ------------------------------------------------------
enum Situation_Index : int {
  SIT_KLED0 = 0,  // 0..4: persistent/transient with actions of KLED ≤ index
  SIT_SUV = 5,
  SIT_AG = 6,
  SIT_EB = 7,
  SIT_GBQS = 8,
  SIT_GBHF = 9,
  SIT_GBSL = 10,
  SIT_EQU = 11,
};
// Array of situation s, or null when the situation was not formed.
const std::vector<Objekt_Extremes>* Get_Situation_Extremes(int s);
// Corner extremes of combination c (0 QS, 1 H, 2 S, 3 earthquake), corner k.
const Eckpunkt_Extremes& Get_Deformation_Extremes(int c, int k);

void Append_Action_Term(Text& text, double factor, const Text& actionText, const std::string& actionName);
int Count_Einwirkungen_of_Type(int type);
int Count_Objects_with_Material(int material);
int Count_Objects_of_Material(int material, int columnFlag);
int Calc_Extremes_of_All();

// Releases every extreme of the actions and situations.
void Release_All_Extremes();

}  // namespace kuvo
