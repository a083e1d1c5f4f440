// EC5 block: reading, writing and comparing the "#EC5" section.
//
// Standard values: EN 1995-1-1:2004 + A1:2008, Table 2.3 (γM), Table 3.1
// (k_mod of solid and glued laminated timber), Table 3.2 (k_def), Table 7.2
// (deflection limits, the values of DIN EN 1995-1-1/NA, NDP zu 7.2(2)),
// 6.1.7 (2) (k_cr) and 6.1.8 (k_shape); EN 1995-1-2, 2.3 (γM,fi = 1.0).
#include "codes/ec5.h"

#include <cstdio>

#include "codes/beiwert_bereiche.h"
#include "codes/nad.h"
#include "codes/nadio.h"

namespace kuvo {

void Init_NAD_EC5_Params(NAD_EC5_Params* block) { *block = NAD_EC5_Params{}; }

namespace {

// The national options that a version lacks: the German rules when the set
// is a German one, the Eurocode rules otherwise. k_shape of DIN EN
// 1995-1-1/NA, NDP zu 6.1.8: 1 + 0.05·h/b <= 1.3.
void Fill_Missing_Options(NAD_EC5_Params* p, int version) {
  const int national = p->Variant != 0 ? 1 : 0;
  if (version < 11) p->NA21_Schwelle = national;
  if (version < 12) p->NA20_Stoss = national;
  if (version < 13) p->NA8_1_6_Zugstoss = national;
  if (version < 14) p->NA7_Bohrloch = national;
  if (version < 15 && national) {
    p->k_shape_Faktor = 0.05;
    p->k_shape_Max = 1.3;
  }
}

// Every partial factor, k_mod and k_def is held to its range where it is
// read, so that a refusal names the line that holds it.
constexpr Field_Range kGammaM = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM");

void Read_Body(NAD_Scanner& in, NAD_EC5_Params* p, int version) {
  if (version == 0) {
    in.Skip();
    return;
  }
  // Version 1: NA.1 and the crack line of older readers (dropped).
  in.Int(p->NA1_KLED_Tabelle);
  for (int i = 0; i < 4; ++i) in.Skip();
  if (version >= 2) in.Int(p->NA11_Einschlagtiefe);
  if (version >= 3) {
    in.Skip(kGammaM);  // γM solid timber and glulam: from version 7 on read again
    in.Skip(kGammaM);
    for (double* g : {&p->GammaM_LVL_Sperrholz_OSB, &p->GammaM_Spanplatte, &p->GammaM_Harte_Faserplatte,
                      &p->GammaM_Mittelharte_Faserplatte, &p->GammaM_MDF, &p->GammaM_Weiche_Faserplatte,
                      &p->GammaM_Verbindungen, &p->GammaM_Nagelplatten})
      in.Num(*g, kGammaM);
    in.Skip(kGammaM);  // γM accidental: from version 7 on read again
    in.Num(p->GammaM_Stahl_Verbindungen, kGammaM);
    in.Num(p->GammaM_Gipskarton, kGammaM);
    in.Int(p->NA4_kmod_Tabelle);
  }
  if (version >= 4) in.Int(p->NA15_Profilnaegel);
  if (version >= 5) in.Int(p->Gewindestangen);
  if (version >= 6) {
    in.Int(p->Kippen_NAD);
    in.Int(p->VM_Vereinfacht_NAD);
  }
  if (version >= 7) {
    in.Int(p->Wind_KLED_Kuerzer);
    in.Num(p->GammaM_Vollholz, kGammaM);
    in.Num(p->GammaM_BSH, kGammaM);
    in.Num(p->GammaM_Aussergewoehnlich, kGammaM);
    for (int nkl = 0; nkl < 3; ++nkl)
      for (int kled = 0; kled < 5; ++kled) in.Num(p->kmod[kled][nkl], kModifikationsbeiwert_Bereich);
    for (double& k : p->kdef) in.Num(k, kVerformungsbeiwert_Bereich);
    for (int side = 0; side < 2; ++side)
      for (int row = 0; row < 3; ++row) in.Num(p->Grenze[row][side]);
  }
  if (version >= 8) {
    in.Int(p->Riss_Form);
    in.Num(p->k_cr);
    in.Num(p->Riss_Wert);
  }
  if (version >= 9) in.Int(p->Netto_Form);
  if (version >= 10) {
    in.Int(p->Brand_Schalter);
    in.Num(p->GammaM_Brand, kGammaM);
  }
  // The file holds NA.21 before NA.20.
  if (version >= 11) in.Int(p->NA21_Schwelle);
  if (version >= 12) in.Int(p->NA20_Stoss);
  if (version >= 13) in.Int(p->NA8_1_6_Zugstoss);
  if (version >= 14) in.Int(p->NA7_Bohrloch);
  if (version >= 15) {
    in.Num(p->k_shape_Faktor);
    in.Num(p->k_shape_Max);
  }
  if (version >= 16) in.Num(p->NCI_Kippen);
  if (version >= 17) in.Num(p->GammaM_BSP, kGammaM);
}

}  // namespace

void Read_NAD_EC5_Params(FILE* file, NAD_EC5_Params* block, int set_file) {
  if (file == nullptr || block == nullptr) return;
  Init_NAD_EC5_Params(block);
  if (!set_file && Spool_To_Section(file, " EC5 Parameter", "#NAD", nullptr) != 1) return;

  NAD_Scanner in(file);
  int version = 0, variant = 0;
  if (!in.Int(version) || !in.Int(variant)) {
    if (NAD_Trace) std::printf(" EC5:              (failed)\n");
    return;
  }
  block->Version = version;
  block->Variant = variant;
  Fill_Missing_Options(block, version);
  Read_Body(in, block, version);
  if (NAD_Trace) {
    if (in.Ok())
      std::printf(" EC5: version=%2d  (ok)\n", version);
    else
      std::printf(" EC5:              (failed)\n");
  }
}

int Write_NAD_EC5_Params(FILE* file, const NAD_EC5_Params* p) {
  if (file == nullptr || p == nullptr) return 0;
  NAD_Writer out(file);
  out.Int(kNAD_EC5_Version);
  out.End_Line();
  out.Int(p->Variant);
  out.End_Line();
  out.Int(p->NA1_KLED_Tabelle);
  out.End_Line();
  // Line kept for older readers: the crack switch and values.
  out.Int(p->Riss_Form == 0 ? 1 : 0);
  out.Num(p->k_cr, 6);
  out.Num(p->k_cr, 6);
  out.Num(p->Riss_Wert, 6);
  out.End_Line();
  out.Int(p->NA11_Einschlagtiefe);
  out.End_Line();
  for (double v : {p->GammaM_Vollholz, p->GammaM_BSH, p->GammaM_LVL_Sperrholz_OSB,
                   p->GammaM_Spanplatte, p->GammaM_Harte_Faserplatte,
                   p->GammaM_Mittelharte_Faserplatte})
    out.Num(v, 6);
  out.End_Line();
  for (double v : {p->GammaM_MDF, p->GammaM_Weiche_Faserplatte, p->GammaM_Verbindungen,
                   p->GammaM_Nagelplatten, p->GammaM_Aussergewoehnlich})
    out.Num(v, 6);
  out.End_Line();
  out.Num(p->GammaM_Stahl_Verbindungen, 6);
  out.Num(p->GammaM_Gipskarton, 6);
  out.End_Line();
  for (int v : {p->NA4_kmod_Tabelle, p->NA15_Profilnaegel, p->Gewindestangen}) {
    out.Int(v);
    out.End_Line();
  }
  out.Int(p->Kippen_NAD);
  out.Int(p->VM_Vereinfacht_NAD);
  out.End_Line();
  out.Int(p->Wind_KLED_Kuerzer);
  out.Num(p->GammaM_Vollholz, 2);
  out.Num(p->GammaM_BSH, 2);
  out.Num(p->GammaM_Aussergewoehnlich, 2);
  out.End_Line();
  for (int nkl = 0; nkl < 3; ++nkl) {
    for (int kled = 0; kled < 5; ++kled) out.Num(p->kmod[kled][nkl], 2);
    out.End_Line();
  }
  for (double k : p->kdef) out.Num(k, 2);
  out.End_Line();
  for (int side = 0; side < 2; ++side)
    for (int row = 0; row < 3; ++row) out.Num(p->Grenze[row][side], 0);
  out.Int(p->Riss_Form);
  out.Num(p->k_cr, 2);
  out.Num(p->Riss_Wert, 2);
  out.Int(p->Netto_Form);
  out.Int(p->Brand_Schalter);
  out.Num(p->GammaM_Brand, 2);
  out.End_Line();
  for (int v : {p->NA21_Schwelle, p->NA20_Stoss, p->NA8_1_6_Zugstoss, p->NA7_Bohrloch}) {
    out.Int(v);
    out.Text("  \n");
  }
  out.Num(p->k_shape_Faktor, 6);
  out.Num(p->k_shape_Max, 6);
  out.Num(p->NCI_Kippen, 6);
  out.End_Line();
  out.Num(p->GammaM_BSP, 6);
  out.Text(" \n");
  return out.Ok() ? 1 : 0;
}

int Compare_NAD_EC5_Params(const NAD_EC5_Params* a, const NAD_EC5_Params* b) {
  if (a == nullptr || b == nullptr) return a != b ? 1 : 0;
  if (a->Version <= 9 || b->Version <= 9) return 0;
  // Every field but the section version, the fire switch and the fire γM.
  NAD_EC5_Params x = *a, y = *b;
  x.Version = y.Version = 0;
  x.Brand_Schalter = y.Brand_Schalter = 0;
  x.GammaM_Brand = y.GammaM_Brand = 0.0;
  return x == y ? 0 : 1;
}

}  // namespace kuvo
