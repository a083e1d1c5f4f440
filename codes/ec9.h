// EC9 block: ten factors of aluminium design (EN 1999-1-1 with the national
// annexes). No check of this program reads them; a set file carries them.
#pragma once

#include <cstdio>

namespace kuvo {

constexpr int kNAD_EC9_Version = 4;  // section version written

struct NAD_EC9_Params {
  int Variant = 0;  // 0 recommended values, else the German national rules
  int Version = kNAD_EC9_Version;  // section version as read
  // Factors 1 to 10 (index 0 to 9), the partial factors of EN 1999-1-1
  // (6.1.3: γM1 = 1.10, γM2 = 1.25; 8.1.1: the joints) as the annex editor
  // keeps them; no check of this program reads them.
  double Faktor[10] = {1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

  bool operator==(const NAD_EC9_Params&) const = default;
};

void Clear_NAD_EC9_Params(NAD_EC9_Params* block);
void Init_NAD_EC9_Params(NAD_EC9_Params* block);
void Read_NAD_EC9_Params(FILE* file, NAD_EC9_Params* block);
// Answers 1, or 0 when a write failed (or file or block is missing).
int Write_NAD_EC9_Params(FILE* file, const NAD_EC9_Params* block);

}  // namespace kuvo
