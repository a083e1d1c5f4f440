// Texts shared by the material tables of the concrete walls and members: the
// explanation lines under the title and the names of the exposure classes.
#pragma once

#include <cstdio>

namespace kuvo {

// The explanation lines from the concrete data to the exposure classes:
// the equation references of alpha_c and n_c (may be ""), then, at option
// level 2, the f_ctm line with the creep text (and, for the DIN member
// table, the effective creep coefficient line), the reinforcement line and,
// with the exposure classes, their line.
void Write_Material_Erlaeuterungen(FILE* f, const char* gl_alpha, const char* gl_n, bool stufe, bool kriechen,
                                   bool kriech_eff, bool exposition);

// Exposure class names, three characters each ("???" outside the list):
// XC; XF of the wall tables (to XA3), of the DIN member table (to XM3) and
// of the EC 2 member table (XM as "???"); W.
const char* Expositionsname_XC(int index);
enum class XF_Liste { Wand, Stab_DIN, Stab_EC2 };
const char* Expositionsname_XF(int index, XF_Liste liste);
const char* Expositionsname_W(int index);

}  // namespace kuvo
