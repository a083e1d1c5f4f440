// EC6 block: the partial factors of masonry (EN 1996-1-1, 2.4.3 and 2.4.4,
// with the national annexes).
#pragma once

#include <cstdio>

namespace kuvo {

constexpr int kNAD_EC6_Version = 1;  // section version written
constexpr int kNorm_EC6 = 22;        // design code number of EN 1996

struct NAD_EC6_Params {
  int Variant = 0;           // 0 recommended values, else the German national rules
  double GammaM_PT = 1.5;    // persistent and transient situation
  double GammaM_Acc = 1.5;   // accidental situation
  double GammaM_EQ = 1.5;    // earthquake situation
  double GammaM_Ser = 1.0;   // serviceability

  bool operator==(const NAD_EC6_Params&) const = default;
};

void Clear_NAD_EC6_Params(NAD_EC6_Params* block);
// The defaults of a design code: EN 1996 (code 22) or the older DIN rules
// (every other code).
void Init_NAD_EC6_Params_Norm(int design_code, NAD_EC6_Params* block);
void Init_NAD_EC6_Params(NAD_EC6_Params* block);  // code 22
void Read_NAD_EC6_Params(FILE* file, NAD_EC6_Params* block);
// Answers 1, or 0 when a write failed (or file or block is missing).
int Write_NAD_EC6_Params(FILE* file, const NAD_EC6_Params* block);

}  // namespace kuvo
