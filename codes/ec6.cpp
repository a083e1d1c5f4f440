// EC6 block: reading and writing the "#EC6" section.
//
// EN 1996-1-1:2005, 2.4.3 (γM of masonry in the ultimate limit state; the
// accidental and earthquake situations as the annex sets them) and 2.4.4
// (γM = 1.0 in the serviceability limit state). The older DIN rules
// (DIN 1053-100, 8.4.1) take 1.5 persistent, 1.3 accidental; the earthquake
// situation after DIN 4149, 11.2, 1.2.
#include "codes/ec6.h"

#include "codes/beiwert_bereiche.h"
#include "codes/nad.h"
#include "codes/nadio.h"

namespace kuvo {

void Clear_NAD_EC6_Params(NAD_EC6_Params* block) {
  if (block == nullptr) return;
  *block = NAD_EC6_Params{0, 0.0, 0.0, 0.0, 0.0};
}

void Init_NAD_EC6_Params_Norm(int design_code, NAD_EC6_Params* block) {
  if (block == nullptr) return;
  Clear_NAD_EC6_Params(block);
  const bool eurocode = design_code == kNorm_EC6;
  block->GammaM_PT = 1.5;
  block->GammaM_Acc = eurocode ? 1.5 : 1.3;
  block->GammaM_EQ = eurocode ? 1.5 : 1.2;
  block->GammaM_Ser = 1.0;
}

void Init_NAD_EC6_Params(NAD_EC6_Params* block) { Init_NAD_EC6_Params_Norm(kNorm_EC6, block); }

void Read_NAD_EC6_Params(FILE* file, NAD_EC6_Params* block) {
  if (file == nullptr || block == nullptr) return;
  Init_NAD_EC6_Params(block);
  NAD_Scanner in(file);
  int version = 0;
  if (!in.Int(version) || !in.Int(block->Variant)) {
    if (NAD_Trace) std::printf(" EC6:              (failed)\n");
    return;
  }
  if (version >= 1) {
    // Each held to the range of a partial factor where it is read.
    constexpr Field_Range kGammaM = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM");
    in.Num(block->GammaM_PT, kGammaM);
    in.Num(block->GammaM_Acc, kGammaM);
    in.Num(block->GammaM_EQ, kGammaM);
    in.Num(block->GammaM_Ser, kGammaM);
  }
  if (NAD_Trace && in.Ok()) std::printf(" EC6: version=%2d  (ok)\n", version);
  if (NAD_Trace && !in.Ok()) std::printf(" EC6:              (failed)\n");
}

int Write_NAD_EC6_Params(FILE* file, const NAD_EC6_Params* block) {
  if (file == nullptr || block == nullptr) return 0;
  NAD_Writer out(file);
  out.Int(kNAD_EC6_Version);
  out.End_Line();
  out.Int(block->Variant);
  out.End_Line();
  out.Num(block->GammaM_PT, 6);
  out.Num(block->GammaM_Acc, 6);
  out.Num(block->GammaM_EQ, 6);
  out.Num(block->GammaM_Ser, 6);
  out.End_Line();
  return out.Ok() ? 1 : 0;
}

}  // namespace kuvo
