// EC3 block: the nationally determined parameters of steel design, the set
// of EN 1993-1-1 and the set of EN 1993-1-8 (with the values of EN 1993-1-5,
// EN 1993-1-9 and EN 1993-6 kept beside it).
#pragma once

#include <cstdio>

namespace kuvo {

constexpr int kNAD_EC3_1_Version = 5;  // set versions written
constexpr int kNAD_EC3_8_Version = 4;

struct NAD_EC3_1_Params {
  int Version = kNAD_EC3_1_Version;
  // 6.1 (1): γM0, γM1, γM2; persistent and transient, accidental.
  double GammaM[3] = {1.0, 1.0, 1.25};
  double GammaM_Acc[3] = {1.0, 1.0, 1.25};
  int Chi_LT_mod = 0;         // 6.3.2.2 (2): modify χLT with f
  double GammaM_fi = 1.0;     // EN 1993-1-2, 2.3
  double Lambda_LT0 = 0.4;    // 6.3.2.3 (1)
  double Beta = 0.75;
  int f_als_Wert = 0;         // 6.3.2.3 (2): 1 f given, 0 computed with kc
  double f = 1.0;
  int kc_Tabelle = 1;         // 1 kc of Table 6.6, 0 kc given
  double kc = 1.0;
  // 5.3.2 (3) Table 5.1: e0/L = 1/value, curves a0, a, b, c, d.
  double e0_Elastisch[5] = {350, 300, 250, 200, 150};
  double e0_Plastisch[5] = {300, 250, 200, 150, 100};

  bool operator==(const NAD_EC3_1_Params&) const = default;
};

struct NAD_EC3_8_Params {
  int Version = kNAD_EC3_8_Version;
  // EN 1993-1-8, 2.2 Table 2.1: γM3, γM4, γM5, γM6,ser, γM7, γM3,ser.
  double GammaM_Joint[6] = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1};
  int Anmerkung_1_5 = 3;      // EN 1993-1-5, 3.1 (1): note number (shear lag)
  double Eta = 1.2;           // EN 1993-1-5, 5.1 (2)
  // EN 1993-1-9, Table 3.1: γMf low consequence damage tolerant, safe life;
  // high consequence damage tolerant, safe life.
  double GammaMf[4] = {1.0, 1.15, 1.15, 1.35};
  double GammaM_ser = 1.0;    // EN 1993-6, 2.7

  bool operator==(const NAD_EC3_8_Params&) const = default;
};

struct NAD_EC3_Params {
  int Variant = 0;  // 0 recommended values, else the German national rules
  NAD_EC3_1_Params Teil1;
  NAD_EC3_8_Params Teil8;

  bool operator==(const NAD_EC3_Params&) const = default;
};

void Init_EC3_1_Params(NAD_EC3_1_Params* set);
void Init_EC3_8_Params(NAD_EC3_8_Params* set);
void Init_NAD_EC3_Params(NAD_EC3_Params* block);
// set_file 1: the body of "#EC3" of a set file; 0: the EC3 part of one
// "#NAD" block of the older list.
void Read_NAD_EC3_Params(FILE* file, NAD_EC3_Params* block, int set_file);
// 0 read, 1 a read failed (the fields read so far stay).
int Read_EC3_1_Params(FILE* file, NAD_EC3_1_Params* set);
int Read_EC3_8_Params(FILE* file, NAD_EC3_8_Params* set);
// Answer 1, or 0 when a write failed (or file or block is missing).
int Write_NAD_EC3_Params(FILE* file, const NAD_EC3_Params* block);
int Write_EC3_1_Params(FILE* file, const NAD_EC3_1_Params* set);
int Write_EC3_8_Params(FILE* file, const NAD_EC3_8_Params* set);
// 1 when the sets differ (numbers by more than 0.0001), else 0.
int Compare_EC3_1_Params(const NAD_EC3_1_Params* a, const NAD_EC3_1_Params* b);
int Compare_EC3_8_Params(const NAD_EC3_8_Params* a, const NAD_EC3_8_Params* b);
int Compare_NAD_EC3_Params(const NAD_EC3_Params* a, const NAD_EC3_Params* b);

}  // namespace kuvo
