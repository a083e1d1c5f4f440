// Built-in aluminium alloy table after EN 1999-1-1, 3.2 (tensile strengths
// of the alloys in their tempers and thickness ranges).
#include "codes/alguete.h"

namespace kuvo {
namespace {

// EN 1999-1-1, 3.2.5: constants of all aluminium alloys.
constexpr double kE_Nmm2 = 70000.0;
// Stored as a constant of its own, not derived: E / (2(1 + ν)) = 70000 / 2.6 gives about 26923, so
// a change of E or ν does not carry over to G.
constexpr double kG_Nmm2 = 27000.0;
constexpr double kNu = 0.3;
constexpr double kAlpha_perK = 2.3e-5;

// Fills the record by position in the field order of AlGuete_Record, so a field added or moved in
// the struct must be matched here. Many neighbours are plain doubles, and a swap among them would
// still compile.
constexpr AlGuete_Record Row(int32_t id, const char* name, double fu_Nmm2) {
  return AlGuete_Record{id, name, "", "", 0.0, 0.0, kE_Nmm2, kG_Nmm2, kNu, kAlpha_perK,
                        0.0, fu_Nmm2, 0.0, 0.0, 0.0, 0.0, 0.0, "", 0.0};
}

// The lookup goes by array position and never compares the id field, so each row's id must equal
// its index. A row put in the middle would shift the alloy behind every later id; new rows belong
// at the end, with kAlGuete_Rows raised and the default row's id moved on. Names are no key: rows
// 75 and 78 share one name but hold 270 and 255.
constexpr AlGuete_Record kAlGueten[kAlGuete_Rows] = {
    Row(0, "3004 H14", 220),
    Row(1, "3004 H24/H34", 220),
    Row(2, "3004 H16", 240),
    Row(3, "3004 H26/H36", 240),
    Row(4, "3005 H14", 170),
    Row(5, "3005 H24", 170),
    Row(6, "3005 H16", 195),
    Row(7, "3005 H26", 195),
    Row(8, "3103 H14", 140),
    Row(9, "3103 H24", 140),
    Row(10, "3103 H16", 160),
    Row(11, "3103 H26", 160),
    Row(12, "5005 O/H111", 100),
    Row(13, "5005 H12", 125),
    Row(14, "5005 H22/H32", 125),
    Row(15, "5005 H14", 145),
    Row(16, "5005 H24/H34", 145),
    Row(17, "5052 H12", 210),
    Row(18, "5052 H22/H32", 210),
    Row(19, "5052 H14", 230),
    Row(20, "5052 H24/H34", 230),
    Row(21, "5049 O/H111", 190),
    Row(22, "5049 H14", 240),
    Row(23, "5049 H24/H34", 240),
    Row(24, "5454 O/H111", 215),
    Row(25, "5454 H14", 270),
    Row(26, "5454 H24/H34", 270),
    Row(27, "5754 O/H111", 190),
    Row(28, "5754 H14", 240),
    Row(29, "5754 H24/H34", 240),
    Row(30, "5083 O/H111 ¾ 50", 275),
    Row(31, "5083 O/H111 > 50", 270),
    Row(32, "5083 H12", 305),
    Row(33, "5083 H22/H32", 305),
    Row(34, "5083 H14", 340),
    Row(35, "5083 H24/H34", 340),
    Row(36, "6061 T4/T451", 205),
    Row(37, "6061 T6/T651", 290),
    Row(38, "6061 T651", 290),
    Row(39, "6082 T4/T451", 205),
    Row(40, "6082 T61/T6151", 280),
    Row(41, "6082 T6151", 275),
    Row(42, "6082 T6/T651 ¾ 6", 310),
    Row(43, "6082 T6/T651 > 6", 300),
    Row(44, "6082 T651", 295),
    Row(45, "7020 T6", 350),
    Row(46, "7020 T651", 350),
    Row(47, "8011A H14", 125),
    Row(48, "8011A H24", 125),
    Row(49, "8011A H16", 145),
    Row(50, "8011A H26", 145),
    Row(51, "5083 O/H111/F/H112", 270),
    Row(52, "5083 H12/22/32", 280),
    Row(53, "5083 H14/24/34", 300),
    Row(54, "5454 O/H111/F/H112", 200),
    Row(55, "5754 O/H111/F/H112", 180),
    Row(56, "5754 H14/24/H34", 240),
    Row(57, "6060 T5 ¾ 5", 160),
    Row(58, "6060 T5 > 5", 140),
    Row(59, "6060 T6 ¾ 15", 170),
    Row(60, "6060 T6 ¾ 20", 215),
    Row(61, "6060 T64", 180),
    Row(62, "6060 T66 ¾ 3", 215),
    Row(63, "6060 T66 > 3", 195),
    Row(64, "6061 T4 < 25", 180),
    Row(65, "6061 T4 ¾ 20", 205),
    Row(66, "6061 T6 < 25", 260),
    Row(67, "6061 T6 ¾ 20", 290),
    Row(68, "6063 T5 ¾ 3", 175),
    Row(69, "6063 T5 > 3", 160),
    Row(70, "6063 T6 ¾ 25", 195),
    Row(71, "6063 T6 ¾ 20", 220),
    Row(72, "6063 T66 ¾ 10", 245),
    Row(73, "6063 T66 > 10", 225),
    Row(74, "6063 T66 ¾ 20", 230),
    Row(75, "6005A T6 ¾ 5", 270),
    Row(76, "6005A T6 ¾ 10", 260),
    Row(77, "6005A T6 > 10", 250),
    Row(78, "6005A T6 ¾ 5", 255),
    Row(79, "6005A T6 > 5", 250),
    Row(80, "6106 T6", 250),
    Row(81, "6082 T4", 205),
    Row(82, "6082 T5", 270),
    Row(83, "6082 T6 ¾ 5 (EP,ET)", 290),
    Row(84, "6082 T6 > 5", 310),
    Row(85, "6082 T6 ¾ 20", 295),
    Row(86, "6082 T6 > 20", 310),
    Row(87, "6082 T6 ¾ 5 (DT)", 310),
    Row(88, "6082 T6 > 5 (DT)", 310),
    Row(89, "7020 T6 ¾ 15", 350),
    Row(90, "7020 T6 ¾ 40", 350),
    Row(91, "7020 T6 ¾ 20", 350),
    Row(92, "5754 H112 (L)", 180),
    Row(93, "5083 H112 (L)", 270),
    Row(94, "5083 H112 (T)", 260),
    Row(95, "6082 T6 (L)", 310),
    Row(96, "6082 T6 (T)", 290),
};

// Its id 97 is one past the last table row, so no built-in row shares it.
constexpr AlGuete_Record kAlGuete_Default = Row(97, "?????", 220);

}  // namespace

const AlGuete_Record* Get_AlGuete(int32_t id) {
  // The cast to unsigned before the mask keeps the position within 0 to 65535 for negative ids
  // too, so the next line needs only the upper bound. For example 0x0001002A gives 42 (fu 310),
  // while -1 gives 65535 and so the default row.
  const int position = static_cast<int>(static_cast<uint32_t>(id) & 0xFFFFu);
  // Both branches point to constants that live for the whole run; the caller frees nothing and may
  // keep the pointer.
  return position < kAlGuete_Rows ? &kAlGueten[position] : &kAlGuete_Default;
}

const char* Get_AlGuete_Name(int32_t id) { return Get_AlGuete(id)->name; }

// An id outside the table yields 220, the same as rows 0 and 1, so the number alone does not
// reveal a miss; the record's id or name does.
double Get_AlGuete_fu(int32_t id) { return Get_AlGuete(id)->fu; }

}  // namespace kuvo
