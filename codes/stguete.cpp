// Built-in steel grade tables after DIN 18800 and EN 1993 (yield strengths
// for the two thickness ranges as the program has always used them; the
// EN table differs from the DIN one only in fy_1 of the S235 and S355 rows
// and in the names of rows 5 to 7).
#include "codes/stguete.h"

namespace kuvo {
namespace {

// EN 1993-1-1, 3.2.6: E, G, ν, α_T of structural steel, common to all rows.
constexpr double kE_Nmm2 = 210000.0;
// Stored as its own figure and not computed from E and ν: 210000 / (2 · 1.3) would give about
// 80769. Changing E or ν therefore leaves G as it is.
constexpr double kG_Nmm2 = 81000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT_perK = 1.2e-5;

// Fills in the four elastic constants that the rows share, so a table line states just what varies
// by grade.
constexpr StGuete_Row Row(int32_t code, const char* name, double fy_1, double fy_2,
                          double t_lim, double t_max, double fu, double alpha_w) {
  // The initialiser goes by position and must follow the field order of StGuete_Row. The last six
  // values are all doubles, so two swapped ones would still compile.
  return StGuete_Row{code, name, kE_Nmm2, kG_Nmm2, kNu, kAlphaT_perK,
                     fy_1, fy_2, t_lim, t_max, fu, alpha_w};
}

// Get_StGuete uses the position as the array index and never searches by code, so each row must
// stand at the index its code names. With fewer than kStGuete_Rows initialisers the remaining rows
// would be zero-filled with a null name; with more, the table does not compile.
constexpr StGuete_Row kDIN_18800[kStGuete_Rows] = {
    Row(0, "S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95),
    Row(1, "S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95),
    Row(2, "S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95),
    Row(3, "S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95),
    Row(4, "S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8),
    Row(5, "S235 (St37)", 240, 215, 40, 100, 360, 0.95),
    Row(6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95),
    Row(7, "S355 (St52)", 360, 335, 40, 80, 490, 0.8),
    Row(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    Row(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    Row(10, "S355 N/NL", 360, 335, 40, 80, 470, 0.8),
    Row(11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8),
    Row(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    Row(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    Row(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    Row(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    Row(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    Row(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    Row(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    Row(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    Row(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    Row(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    Row(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    Row(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    Row(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    Row(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    Row(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    Row(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    Row(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    Row(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    Row(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    Row(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    Row(32, "S450", 440, 410, 40, 80, 550, 0.6),
    Row(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    Row(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    Row(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    Row(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    Row(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    Row(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    Row(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    Row(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    Row(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    Row(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    Row(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

// Keeps the grade order of kDIN_18800, because Make_Guete_Code changes just the high word and
// passes the position on unchanged. Position 4 is S355J0 in both tables, with fy_1 355 here and
// 360 there.
constexpr StGuete_Row kEN_1993[kStGuete_Rows] = {
    Row(0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95),
    Row(1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95),
    Row(2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95),
    Row(3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95),
    Row(4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8),
    Row(5, "S235", 235, 215, 40, 100, 360, 0.95),
    Row(6, "S275", 275, 255, 40, 80, 410, 0.95),
    Row(7, "S355", 355, 335, 40, 80, 490, 0.8),
    Row(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    Row(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    Row(10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8),
    Row(11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8),
    Row(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    Row(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    Row(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    Row(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    Row(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    Row(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    Row(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    Row(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    Row(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    Row(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    Row(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    Row(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    Row(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    Row(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    Row(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    Row(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    Row(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    Row(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    Row(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    Row(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    Row(32, "S450", 440, 410, 40, 80, 550, 0.6),
    Row(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    Row(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    Row(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    Row(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    Row(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    Row(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    Row(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    Row(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    Row(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    Row(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    Row(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

// Default rows: the S235 values of each table under the name "?????".
constexpr StGuete_Row kDIN_Default = Row(44, "?????", 240, 215, 40, 100, 360, 0.95);
// The code 44 is one past the last table position, so a caller can tell a default row from a
// listed one by its code field. It is a literal and has to follow when kStGuete_Rows grows.
constexpr StGuete_Row kEN_Default = Row(44, "?????", 235, 215, 40, 100, 360, 0.95);

}  // namespace

// The answer points into constant tables that last for the whole run, so callers may keep it and
// must not free it. Code 0x10004 gives table 1, position 4, the EN row of S355J0; plain 4 gives
// the DIN row.
const StGuete_Row* Get_StGuete(int32_t code) {
  // The shift is done unsigned so that no sign bits are drawn in; the narrowing then restores the
  // sign. Code -65532 (0xFFFF0004) gives table -1 and so reads DIN 18800.
  const auto table = static_cast<int16_t>(static_cast<uint32_t>(code) >> 16);
  // The mask leaves 0 to 65535, never a negative index, so the single upper bound check below is
  // enough. Code -1 becomes position 65535 and ends at the DIN default row.
  const int position = static_cast<int>(static_cast<uint32_t>(code) & 0xFFFFu);
  const bool en = table == kStGuete_EN_Table;
  if (position < kStGuete_Rows) return en ? &kEN_1993[position] : &kDIN_18800[position];
  return en ? &kEN_Default : &kDIN_Default;
}

const char* Get_StGuete_Name(int32_t code) { return Get_StGuete(code)->name; }

double Get_StGuete_E(int32_t code, double* G_out) {
  const StGuete_Row* row = Get_StGuete(code);
  if (G_out) *G_out = row->G;
  return row->E;
}

// For code 0x10004 a thickness of 40 mm gives 355 and 40.1 mm gives 335. Zero or a negative
// thickness counts as thin, and anything beyond t_max still gets fy_2.
double Get_StGuete_fy(int32_t code, double t_mm) {
  const StGuete_Row* row = Get_StGuete(code);
  return t_mm <= row->t_lim ? row->fy_1 : row->fy_2;
}

double Get_StGuete_fu(int32_t code) { return Get_StGuete(code)->fu; }

// A high word already in the grade is dropped, so a finished code can be passed again to change
// its table: 0x10007 with design code 0 becomes 7. The position is not checked here; one outside
// the table is caught by Get_StGuete.
int32_t Make_Guete_Code(int32_t design_code_word, int32_t grade) {
  const int32_t position = static_cast<int32_t>(static_cast<uint32_t>(grade) & 0xFFFFu);
  // Just the low word is compared, so a design-code word of 0x20001 also selects EN 1993.
  if ((static_cast<uint32_t>(design_code_word) & 0xFFFFu) == 1u)
    return (kStGuete_EN_Table << 16) + position;
  return position;
}

// A null record and a zero-filled one differ: the first counts as design code 1, the second
// selects DIN 18800. The reserve field is not read.
int32_t Get_Guete_Code(const Bemessungsnorm_Record* record, int32_t grade) {
  return Make_Guete_Code(record ? record->norm : 1, grade);
}

}  // namespace kuvo
