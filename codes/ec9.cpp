// EC9 block: reading and writing the "#EC9" section.
#include "codes/ec9.h"

#include "codes/beiwert_bereiche.h"
#include "codes/nad.h"
#include "codes/nadio.h"

namespace kuvo {

// Resets, reads and writes the ten factors of the "#EC9" section. Reading starts from the defaults
// and takes as many factors as the section version holds; writing puts out all ten in the order
// the version 4 branch reads them.
void Clear_NAD_EC9_Params(NAD_EC9_Params* block) {
  if (block == nullptr) return;
  *block = NAD_EC9_Params{};
  // The member initialisers of Faktor are not zero, so the fresh block still needs this loop.
  for (double& f : block->Faktor) f = 0.0;
  block->Faktor[9] = 1.0;
}

void Init_NAD_EC9_Params(NAD_EC9_Params* block) {
  if (block != nullptr) *block = NAD_EC9_Params{};
}

void Read_NAD_EC9_Params(FILE* file, NAD_EC9_Params* block) {
  if (file == nullptr || block == nullptr) return;
  // Factors that an older version lacks, or a failed header, thus leave defaults and not values of
  // an earlier set.
  Init_NAD_EC9_Params(block);
  NAD_Scanner in(file);
  int version = 0, variant = 0;
  if (!in.Int(version) || !in.Int(variant)) {
    if (NAD_Trace) std::printf(" EC9:              (failed)\n");
    return;
  }
  block->Version = version;
  block->Variant = variant;
  double* f = block->Faktor;
  // Every factor is a partial factor, held to its range where it is read.
  constexpr Field_Range kGammaM = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM");
  // A version 1 body "1.1 1.25 1.3" fills indices 0 to 3 with 1.1, 1.1, 1.25, 1.3; indices 4 to 9
  // keep their defaults.
  if (version >= 4) {
    in.Num(f[0], kGammaM);
    in.Num(f[1], kGammaM);
    in.Num(f[2], kGammaM);
  } else if (version >= 1) {
    // Versions 1 to 3 hold one factor for the first two.
    if (in.Num(f[0], kGammaM)) f[1] = f[0];
    in.Num(f[2], kGammaM);
  }
  if (version >= 1) in.Num(f[3], kGammaM);
  if (version >= 2)
    for (int i = 4; i < 9; ++i) in.Num(f[i], kGammaM);
  if (version >= 3) in.Num(f[9], kGammaM);
  if (NAD_Trace && in.Ok()) std::printf(" EC9: version=%2d  (ok)\n", version);
  if (NAD_Trace && !in.Ok()) std::printf(" EC9:              (failed)\n");
}

int Write_NAD_EC9_Params(FILE* file, const NAD_EC9_Params* block) {
  if (file == nullptr || block == nullptr) return 0;
  NAD_Writer out(file);
  // The layout below is that of the constant, so block->Version, the version once read, must not
  // be written here.
  out.Int(kNAD_EC9_Version);
  out.End_Line();
  out.Int(block->Variant);
  out.End_Line();
  for (int i = 0; i < 9; ++i) out.Num(block->Faktor[i], 6);
  out.End_Line();
  out.Num(block->Faktor[9], 6);
  out.End_Line();
  return out.Ok() ? 1 : 0;
}

}  // namespace kuvo
