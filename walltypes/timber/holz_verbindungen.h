// Fastener connections of a timber frame wall: for every sheathed side the
// connection of the sheathing to the outer studs, the inner studs, the top
// chord and the bottom chord (member cases 0..3), computed by the timber
// fastener library; and the three setters of the partial factor γM of a
// wall.
//
// The results stay in the record (`Holz_Daten::VM_Ergebnis`): the
// characteristic capacity per fastener feeds the diaphragm check, the
// displacement modulus K_ser the panel deformation; both are multiplied by
// the number of fastener rows of the side. The minimum spacing a1 is
// compared with the side's spacing. The results are read and written with
// Get_Holz_VM_Ergebnis / Set_Holz_VM_Ergebnis (holztafel.h).
#pragma once

#include "model/holz_daten.h"
#include "common/pass_memo.h"
#include "walltypes/timber/holztafel.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/steico.h"

namespace kuvo {

// Member cases of a sheathed side.
enum Holz_VM_Fall : int { HVM_Rippe_aussen = 0, HVM_Rippe_innen = 1, HVM_Gurt_oben = 2, HVM_Gurt_unten = 3 };

// Error code of a fastener spacing below the minimum spacing a1
// ("Nagelabstand a1 zu klein").
inline constexpr int kHolz_Fehler_Nagelabstand = 74;

// Error codes of a side sheathed with its free material whose values are
// missing or outside their ranges (side 0, side 1): its connections are not
// computed.
inline constexpr int kHolz_Fehler_Freies_Material[2] = {1102, 1103};

// Minimum spacing a1 (mm) of a connection result: the larger of the values
// of both members.
double Get_Holz_VM_a1(const timber::VM_Ergebnis& erg);

// Fills the connection of side s and member case c (record cleared first).
// The mode byte is handed as the load-duration class of the record (the
// wall check hands the class of its call, the stiffness 0); γ_M 1 is the
// sheathing's, γ_M 2 that of the member of the case. Answers 1.
int Fill_Holztafel_VM_Verbindung(const timber::Holz_Regeln& regeln, timber::VM_Verbindung* vm, int s, int modus, int fall, Holz_Daten& rec);

// Computes the connections of every sheathed side (side 0 first, cases 0..3)
// into the record. Answers 0 when all are valid, else the code of the last
// failing connection, or 74 when a side's spacing is below the minimum
// spacing of one of its cases, or kHolz_Fehler_Freies_Material of a side
// whose free material has no valid values (not computed, no results). Under DIN 1052 (no annex block) the minimum
// spacing is 20·d (DIN 1052 Tab. 11, nails not predrilled, ρ_k ≤ 420). A side
// without sheathing keeps the results it had.
int Calc_Holztafel_Verbindungen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int modus);
// The four connections of side s alone (0 for a side without sheathing);
// the status of that side's fastener.
int Calc_Holztafel_Verbindungen_Seite(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int s, int modus);

// While a scope lives (one pass of the checks over every element, in which
// the fastener catalogues, the annex and the material tables do not change),
// a connection computed once is taken again for every further load case
// of a wall whose connection input is bit-identical: the eight connections
// of a wall depend only on its record and the load-duration class of the
// call (the k_mod of the design values). Outside a
// scope every connection is computed. Scopes may nest; the memory is
// emptied when the outermost one ends.
class Holz_VM_Memo_Scope : Durchgang_Bereich {
 public:
  Holz_VM_Memo_Scope();
  ~Holz_VM_Memo_Scope();
};
// Connections computed and taken again since the outermost scope began.
using Holz_VM_Memo_Zaehler = Memo_Zaehler;
Holz_VM_Memo_Zaehler Get_Holz_VM_Memo_Zaehler();

// γM of the members from the outer studs (GammaM, GammaM_grund; the
// accidental GammaM_ausserg).
void Set_Holz_GammaM_Rippen(const timber::Holz_Regeln& regeln, Holz_Daten& rec);
// γM from the sheathing of side 0 (back) / side 1 (front); flag 1 asks the
// accidental factor. Nothing but the accidental factor changes for a side
// without sheathing.
void Set_Holz_GammaM_Hinten(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int flag);
void Set_Holz_GammaM_Vorne(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int flag);

// Product table of a stud material: Steico Wall (−12), Steico Joist (−13);
// null for every other code. The tables are built on first use.
const timber::Steico_Tabelle* Get_Holz_Produkttabelle(int material);

// 1 when side s is sheathed (Beplankung_Art not 15).
bool Is_Holz_Seite_beplankt(const Holz_Daten& rec, int s);

// γ_M of the sheathing of side s: with flag 0 (fundamental combination) the
// free material's own when the side is sheathed with it (Is_Holz_Seite_frei,
// whichever code marks it), else the library's factor of kind and grade;
// flag 1 the accidental factor.
double Get_Holz_GammaM_Beplankung(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, int s, int flag);
// γ_M of a member of kind `art` and grade `guete` (fundamental combination):
// a capacity or stiffness divides by the factor of its own member's
// material, never by the one another member's check left in the record.
double Get_Holz_GammaM_Glied(const timber::Holz_Regeln& regeln, int art, int guete);

}  // namespace kuvo
