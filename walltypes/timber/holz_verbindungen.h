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

#include <string>

#include "model/holz_daten.h"
#include "common/pass_memo.h"
#include "walltypes/timber/holztafel.h"
#include "timber/fasteners/vm_anordnung.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/steico.h"

namespace kuvo {

// Member cases of a sheathed side.
enum Holz_VM_Fall : int { HVM_Rippe_aussen = 0, HVM_Rippe_innen = 1, HVM_Gurt_oben = 2, HVM_Gurt_unten = 3 };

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
// into the record and validates each side's fastener
// (Calc_Holztafel_Verbindungen_Seite). Answers 0 when both sides hold, else
// the finding of the last side that does not; `befund` (when given) takes
// the finding of each side, `texte` (when given) each side's finding in
// words where it has words of its own. Under DIN 1052 (no annex block) the
// results hold a1 = 20·d as the minimum spacing.
int Calc_Holztafel_Verbindungen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int modus,
                                int befund[2] = nullptr, std::string texte[2] = nullptr);
// The four connections of side s alone, computed into the record, and the
// one validation of that side's fastener: the status its page shows and the
// finding that keeps the wall's checks from being made. 0 when the side
// holds (a side without sheathing too), else the first finding of:
//   kHolz_Fehler_Freies_Material[s]: a side sheathed with its free material
//     whose values are missing or outside their ranges (not computed, no
//     results);
//   77 (timber::kVM_Fehler_zu_kurz): the fastener ends in the sheathing
//     (Holz_VM_Laenge_Fehler);
//   the code of the last of the four connections that the library refuses;
//   the layout of each connection as the fastener sheet checks it
//     (timber::Check_VM_Anordnung): the side's rows across the members'
//     width t = 10·min(Rippe_b, Gurt_b) (23 a2, 79 too narrow), the spacing
//     a_v along the edge against a1 = 20·d of the sheathing (the sheet's
//     rule for frame walls, on the safe side of EN 1995-1-1 Table 8.2 with
//     8.3.1.3 (1)) and a1 of the member (22);
// then the page's limits (timber::Check_VM_Grenzen: 66, 68, 69, 70, 73), a
// later one replacing an earlier finding.
// `text` (when given) takes the finding 22 in words with its rule and
// values, which the page, tab 5 and the document show alike ("Mindestabstand
// a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm", a member's own a1 with
// the member named), and is empty for every other finding (its message is
// that of its code).
int Calc_Holztafel_Verbindungen_Seite(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int s, int modus,
                                      std::string* text = nullptr);
// The layout data of side s's fastener (kind, diameter, spacing, the
// sheathing's material code; a frame wall's sheathing) for the layout and
// limit checks of the fastener sheet.
timber::VM_Anordnung Get_Holz_VM_Anordnung(const Holz_Daten& rec, int s);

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
