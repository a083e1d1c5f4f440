// Helpers shared by the two fire stages of a section design run: the load
// cases they walk, the layers of a case's direction, the bars handed to the
// section engine and the strain limit at centric compression.
#pragma once

#include <cstdint>

#include "concrete/checks/btn015.h"
#include "concrete/section/qm.h"

namespace kuvo {

// Byte 4 of a Result15 record: the fire tables raised the case's reinforcement.
constexpr std::uint8_t kR15_B4_Brand_Erhoeht = 0x01;

// Number of cases of a load list that the fire stages walk: in a design after
// the newer codes the robustness cases at the end of the general list (n
// entries, appended by the option validation) are left out.
int Get_Heiss_Faelle(const Btn015_Eingabe& e, const Lasten15_Kopf& liste, int n);

// Index of the first layer of case i: 0, or 2 for the second direction of a
// section with two directions (n 4).
int Get_Fall_Lagenversatz(const Btn015_Eingabe& e, int i, int m, int n);

// Layer ordinates of the engine for the direction whose first layer is
// lage0: layer 2 (top) at its axis distance, layer 1 (bottom) at the depth
// less its axis distance (m from the top edge).
void Set_Fall_Lagen(const Btn015_Eingabe& e, Qm& q, int lage0);

// Strain limit of the concrete at centric compression for the case: -2.2 ‰
// under the newer codes (DIN 1045-1 10.2 (3), the national rules of the
// Eurocode), else the saved limit.
double Get_Fall_Grenzdehnung(const Btn015_Eingabe& e, double N, double M, double gespeichert);

// The bars of the engine for two layer areas (cm²): two bars at the layer
// ordinates, or for circles 32 bars on the outer ring with the first area and
// 32 on the inner ring with the second.
struct Qm_Staebe {
  int n = 0;
  double As[kQm_Zusatzstaebe] = {};  // m²
  double z[kQm_Zusatzstaebe] = {};   // m from the top edge
};
void Set_Qm_Staebe(const Btn015_Eingabe& e, const Qm& q, const double* As_cm2, Qm_Staebe* st);

}  // namespace kuvo
