// Result tab 3 (load distribution): ten views of the elastic splitting.
#pragma once

#include <array>
#include <cmath>
#include <string>

namespace kuvo {

void Fill_Results_Tab(int area);
// 1 general values, 2..10 the plan and perspective views; others nothing.
void Show_Results_View(int view);
void Draw_Results_Info_Panel();

int Get_Current_Results_View();
void Set_Current_Results_View(int view);
// Views 3, 5 and 7 to 10 are perspective views (turn buttons shown).
bool Is_Perspective_View(int view);
// A click as the list would leave it: view (0 none) and turn code (0 none).
void Set_Results_Tab_Click(int view, int turn);

// Compliance matrix of the info panel scaled to printable numbers: with m
// the largest magnitude, s = 10^n is the smallest power with m·s ≥ 1 (n = 0
// when m ≥ 1 or m = 0). text holds "%.4f" of F·s, or "0" where that is
// "0.0000"; the printed values times 10^exponent (exponent = 3 − n) are mm
// per kN and per mille per kNm.
struct Info_Panel_Scaling {
  double s = 1.0;
  int n = 0;
  int exponent = 3;
  std::array<std::array<std::string, 6>, 6> text;
  std::array<std::array<bool, 6>, 6> zero{};
};
// The exponent of "× 10" in the info panel as it is written raised: a
// negative one with the minus sign U+2212 ("−4"), else its digits.
std::string Exponent_Text(int exponent);

Info_Panel_Scaling Scale_Info_Panel_Compliance(const std::array<std::array<double, 6>, 6>& F);

}  // namespace kuvo
