// EC0 block: partial factors and combination factors of actions.
//
// Standard values: EN 1990:2002 + A1:2005, Annex A1, Table A1.1 (ψ) and
// Table A1.2(B) (γ, STR/GEO, persistent and transient situation); the
// accidental and earthquake situations take γ = 1.0 (EN 1990, 6.4.3.3 and
// 6.4.3.4). Tables F to M are the bridge tables of Annex A2, carried in the
// set file for the annex editor and read by no check of this program.
#include <cstdio>

#include "codes/nad.h"
#include "common/cformat.h"
#include "codes/nadio.h"

namespace kuvo {

namespace {

template <int Rows, int Cols>
void Set_Rows(double (&table)[Rows][Cols], const double (&values)[Rows][Cols]) {
  for (int r = 0; r < Rows; ++r)
    for (int c = 0; c < Cols; ++c) table[r][c] = values[r][c];
}

// Reads `rows` lines of `cols` numbers; a number that cannot be read stops
// the scanner and leaves its field and all later ones as they were.
template <int Rows, int Cols>
void Read_Rows(NAD_Scanner& in, double (&table)[Rows][Cols], int rows = Rows) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < Cols; ++c) in.Num(table[r][c]);
}

template <int Rows, int Cols>
bool Write_Rows(FILE* file, const double (&table)[Rows][Cols]) {
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Cols; ++c)
      if (Print_C(file, " %.2f", table[r][c]) < 0) return false;
    if (std::fputc('\n', file) == EOF) return false;
  }
  return true;
}

// Bridge tables F to I: 15 rows, of which versions 2 and 3 of the section
// hold 14 (rows 0 to 6 and 8 to 14); row 7 then repeats row 6.
void Read_Bridge_Gamma(NAD_Scanner& in, double (&table)[15][2], int version) {
  if (version >= 4) {
    Read_Rows(in, table);
    return;
  }
  for (int r = 0; r < 15; ++r) {
    if (r == 7) continue;
    for (int c = 0; c < 2; ++c) in.Num(table[r][c]);
  }
  table[7][0] = table[6][0];
  table[7][1] = table[6][1];
}

}  // namespace

int NAD_Psi_Row_of_Category(int category) {
  switch (category) {
    case 0: case 1: case 2: return NAD_Psi_AB;
    case 3: case 4: return NAD_Psi_CD;
    case 5: return NAD_Psi_E;
    case 6: case 7: return NAD_Psi_F;
    case 8: return NAD_Psi_G;
    case 9: return NAD_Psi_H;
    case 10: case 11: return NAD_Psi_Snow_Low;
    case 12: return NAD_Psi_Snow_High;
    case 13: return NAD_Psi_Wind;
    case 14: return NAD_Psi_Temperature;
    case 15: return NAD_Psi_Settlement;
    case 16: return NAD_Psi_Other;
    default: return -1;
  }
}

void Init_NAD_EC0_Params(NAD_EC0_Params* block) {
  *block = NAD_EC0_Params{};

  // (γsup, γinf) per action type: permanent, variable, liquid pressure and
  // machine loads, restraint, prestress, accidental, earthquake.
  static const double kPT[7][2] = {{1.35, 1.0}, {1.5, 0.0}, {1.35, 0.0}, {1.0, 0.0},
                                   {1.0, 1.0},  {0.0, 0.0}, {0.0, 0.0}};
  static const double kAcc[7][2] = {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0},
                                    {1.0, 1.0}, {1.0, 1.0}, {0.0, 0.0}};
  static const double kEQ[7][2] = {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0},
                                   {1.0, 1.0}, {0.0, 0.0}, {1.0, 1.0}};
  static const double k4[7][2] = {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0},
                                  {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}};
  // EN 1990, Table A1.1 (ψ0, ψ1, ψ2) and ψ2 of the earthquake combination.
  static const double kPsi[12][4] = {
      {0.7, 0.5, 0.3, 0.3},  // A, B
      {0.7, 0.7, 0.6, 0.6},  // C, D
      {1.0, 0.9, 0.8, 0.8},  // E
      {0.7, 0.7, 0.6, 0.6},  // F
      {0.7, 0.5, 0.3, 0.3},  // G
      {0.0, 0.0, 0.0, 0.0},  // H
      {0.5, 0.2, 0.0, 0.5},  // snow, H <= 1000 m
      {0.7, 0.5, 0.2, 0.5},  // snow, H > 1000 m
      {0.6, 0.2, 0.0, 0.0},  // wind
      {0.6, 0.5, 0.0, 0.0},  // temperature (non-fire)
      {1.0, 1.0, 1.0, 1.0},  // settlements
      {0.8, 0.7, 0.5, 0.5},  // other actions
  };
  static const double kF[15][2] = {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0.0},
                                   {1.35, 0.0}, {1.5, 0.0}, {1.5, 0.0}, {1.45, 0.0}, {1.2, 0.0},
                                   {1.5, 0.0},  {1.5, 0.0}, {1.5, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
  static const double kGHI[15][2] = {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 0.0},
                                     {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0},
                                     {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
  // EN 1990, Table A2.1 (road bridges).
  static const double kJ[14][3] = {
      {0.75, 0.75, 0.0}, {0.4, 0.4, 0.0}, {0.4, 0.4, 0.0}, {0.0, 0.75, 0.0}, {0.0, 0.0, 0.0},
      {0.0, 0.4, 0.0},   {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.6, 0.2, 0.0},  {0.8, 0.0, 0.0},
      {1.0, 0.0, 0.0},   {0.6, 0.6, 0.5}, {0.8, 0.0, 0.0}, {1.0, 0.0, 1.0}};
  // Table A2.2 (footbridges).
  static const double kK[7][3] = {{0.4, 0.4, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.3, 0.2, 0.0},
                                  {0.6, 0.6, 0.5}, {0.8, 0.0, 0.0}, {1.0, 0.0, 1.0}};
  // Table A2.3 (railway bridges); ψ1 = -0.1 and -0.2 stand for the notes.
  static const double kL[31][3] = {
      {0.8, -0.1, 0.0}, {0.8, -0.1, 0.0}, {0.0, 1.0, 0.0},  {1.0, 0.0, 0.0},  {1.0, 1.0, 0.0},
      {1.0, 0.8, 0.0},  {0.8, 0.5, 0.0},  {1.0, 1.0, 0.0},  {0.8, -0.2, 0.0}, {0.8, 0.5, 0.0},
      {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},
      {0.8, 0.8, 0.0},  {0.8, 0.8, 0.0},  {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0},
      {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0},  {0.8, 0.7, 0.0},  {0.8, 0.6, 0.0},  {0.8, 0.5, 0.0},
      {0.8, 0.5, 0.0},  {0.75, 0.5, 0.0}, {1.0, 0.0, 0.0},  {0.6, 0.6, 0.5},  {0.8, 0.0, 0.0},
      {1.0, 0.0, 1.0}};
  static const double kM[1][3] = {{0.8, 0.7, 0.6}};

  Set_Rows(block->Gamma_PT, kPT);
  Set_Rows(block->Gamma_Acc, kAcc);
  Set_Rows(block->Gamma_EQ, kEQ);
  Set_Rows(block->Gamma_4, k4);
  Set_Rows(block->Psi, kPsi);
  Set_Rows(block->Tab_F, kF);
  Set_Rows(block->Tab_G, kGHI);
  Set_Rows(block->Tab_H, kGHI);
  Set_Rows(block->Tab_I, kGHI);
  Set_Rows(block->Tab_J, kJ);
  Set_Rows(block->Tab_K, kK);
  Set_Rows(block->Tab_L, kL);
  Set_Rows(block->Tab_M, kM);
  block->Version = 0;
}

void Read_NAD_EC0_Params(FILE* file, NAD_EC0_Params* block, int set_file) {
  int layout = 1;
  if (!set_file) {
    if (Spool_To_Section(file, " Lastfaktoren", "#NAD", &layout) != 1) {
      if (NAD_Trace) std::printf(" EC0:            (failed)\n");
      return;
    }
  }
  if (NAD_Trace) std::printf(" EC0: version=%2d  (ok)\n", layout);

  NAD_Scanner in(file);
  Read_Rows(in, block->Gamma_PT);
  if (layout > 0) {
    Read_Rows(in, block->Gamma_Acc);
    Read_Rows(in, block->Gamma_EQ);
    Read_Rows(in, block->Gamma_4);
  }
  // ψ0, ψ1, ψ2 of the twelve rows; the earthquake ψ2 stands at the end.
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 3; ++c) in.Num(block->Psi[r][c]);

  block->Version = 2;
  int version = 0;
  // Older bodies end here; a set file is always written with the version,
  // so its reader reports the missing number.
  if (!in.Int(version)) return;
  block->Version = version;

  Read_Bridge_Gamma(in, block->Tab_F, version);
  Read_Bridge_Gamma(in, block->Tab_G, version);
  Read_Bridge_Gamma(in, block->Tab_H, version);
  Read_Bridge_Gamma(in, block->Tab_I, version);
  Read_Rows(in, block->Tab_J);
  Read_Rows(in, block->Tab_K);
  Read_Rows(in, block->Tab_L);
  Read_Rows(in, block->Tab_M);

  if (version > 4)
    for (int r = 0; r < 12; ++r) in.Num(block->Psi[r][3]);
}

int Write_NAD_EC0_Params(FILE* file, const NAD_EC0_Params* block) {
  bool ok = Write_Rows(file, block->Gamma_PT) && Write_Rows(file, block->Gamma_Acc) &&
            Write_Rows(file, block->Gamma_EQ) && Write_Rows(file, block->Gamma_4);
  for (int r = 0; ok && r < 12; ++r)
    ok = Print_C(file, " %.2f %.2f %.2f\n", block->Psi[r][0], block->Psi[r][1], block->Psi[r][2]) >= 0;
  ok = ok && std::fprintf(file, " %d\n", kNAD_EC0_Version) >= 0;
  ok = ok && Write_Rows(file, block->Tab_F) && Write_Rows(file, block->Tab_G) &&
       Write_Rows(file, block->Tab_H) && Write_Rows(file, block->Tab_I) &&
       Write_Rows(file, block->Tab_J) && Write_Rows(file, block->Tab_K) &&
       Write_Rows(file, block->Tab_L) && Write_Rows(file, block->Tab_M);
  // The earthquake ψ2 of the twelve rows on one line, without a line end.
  for (int r = 0; ok && r < 12; ++r) ok = Print_C(file, " %.2f", block->Psi[r][3]) >= 0;
  return ok && !std::ferror(file) ? 1 : 0;
}

}  // namespace kuvo
