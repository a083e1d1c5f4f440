// The dialog "Verbindungsmittel": the engineer chooses and dimensions the
// fasteners of one side of a timber frame wall's sheathing (or the one
// connection of a solid timber wall), sees the capacities and minimum
// spacings at once and keeps the answer code as the state of the wall's
// fastener field.
//
// The wall records hold the fastener block VM_Dialogdaten (the wall
// module's fields VM_Wert1 ... VM_Arbeitsdaten, same layout); the open
// dialog (VM_Dialog) works on its own working values of one side
// (VM_Dialogwerte), loaded on opening and stored back on OK. The block is
// edited in memory only; which fields reach the project file is the wall
// module's business.
//
// Design code: the page that opens the dialog hands in the timber rules
// (Holz_Regeln) of its project; the dialog computes, words and lists by them.
#pragma once

#include <cstdint>

#include "common/widgets/viewarea.h"
#include "timber/holz_blatt.h"
#include "timber/fasteners/vm_anordnung.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"

namespace kuvo::timber {

// The working copy of the wall that the wall module fills before it opens
// the dialog (and before each of its own connection calculations): the
// member and sheathing data of the two sides. The dialog only reads it,
// except the first partial-factor slot, which it sets.
struct VM_Arbeitsdaten {
  std::int32_t Spiegeln[2];          // nonzero: storing this side copies it onto the other side
  std::int32_t Nkl_Beplankung[2];    // service class of each side's sheathing (low byte used)
  std::int32_t Nkl_Rippe;            // service class of the member (low byte used)
  std::int32_t Beplankung_Art[2];    // material type code of each side's sheathing
  std::int32_t Beplankung_Guete[2];  // its grade; -999 the side's free material below
  std::int32_t Rippe_Art;            // material type code of the member (low byte used)
  std::int32_t Rippe_Guete;          // grade of the member
  std::int32_t Randerhoehung_frei;   // 0: the record's edge increase is 0 whatever the block holds
  std::int32_t Reihen_fest;          // nonzero for solid timber walls: rows fixed, values per board
  double gammaM[2];                  // [0] the member's γ_M (set by the dialog), [1] γ_M of the fastener steel
  double Beplankung_t[2];            // sheathing thickness of each side, mm
  double Rippe_h;                    // member depth, cm
  double Rippe_b1;                   // member width 1, cm
  double Rippe_b2;                   // member width 2, cm
  Holzwerkstoff_Frei Frei[2];        // the free panel of each side (grade -999)
};

// The fastener block of a timber frame wall or solid timber wall, per side
// (index 0 the first side, 1 the second). The comments name the wall
// record's slot of each field.
struct VM_Dialogdaten {
  double Scheibe_du[2];         // VM_Wert1: outer washer diameter d_u, mm
  double fu[2];                 // VM_fu: tensile strength f_u,k of the fastener steel, N/mm²
  double d1[2];                 // VM_Wert2: core diameter of screws, mm
  double Klammerwinkel[2];      // VM_Wert3: angle staple back / grain, degrees
  double d[2];                  // VM_d: diameter, mm
  double dk[2];                 // VM_Wert4: head diameter (staples: back width b_r), mm
  double l[2];                  // VM_l: length, mm
  double l_ef[2];               // VM_Wert5: effective length, mm
  double a_v[2];                // VM_Abstand: spacing along the sheathing edge, mm
  std::int32_t Typ[2];          // VM_Typ: fastener type code (screws and special nails specific)
  std::int32_t Option1[2];      // VM_Option1: not touched by the dialog
  std::int32_t Laengenwahl[2];  // VM_Laengenwahl: not touched by the dialog
  std::int32_t Vorgebohrt[2];   // VM_Option2: "vorgebohrt" (special nails: "mit d > d Kern")
  std::int32_t Kopf[2];         // VM_Kopf: load-bearing class digit 0-2 ("1"-"3")
  std::int32_t Gewinde[2];      // VM_Gewinde: load-bearing class letter 0-2 ("A"-"C")
  std::int32_t Verfahren[2];    // VM_Option3: 0 simplified, 1 exact, 2 design values
  std::int32_t Seilwirkung[2];  // VM_Option4: rope-effect increase
  std::int32_t Reihen[2];       // VM_Zusatzreihen: rows minus 1, 0-8
  std::int32_t Randerhoehung;   // Rk_erhoehen: the record's edge increase
  std::int32_t Vorgebohrt_Kern[2];  // VM_Option5: special nails predrilled d ≤ d core
  std::int32_t Katalogsatz[2];  // VM_Katalogsatz: diameter record of the catalogue
  std::int32_t Katalogwert[2];  // VM_Katalogwert: length index within it
  std::int32_t Geharzt[2];      // VM_Option6: staples "geharzt"
  std::int32_t Mindestdicke[2]; // VM_Option7: "Mindestdicke t nach Gleichung (8.18)"
  std::int32_t Fichte_Tanne_Kiefer;  // Holzart_Nadelholz
  std::int32_t Douglasie;            // Holzart_Douglasie
  std::int32_t Fasersaettigung;      // Fasersaettigung
  std::int32_t Frei_Parameter[2];    // VM_frei: dimensions typed in, not from the catalogue
  std::int32_t Scheibe[2];           // VM_Option8: "mit Unterlegscheibe"
  std::int32_t Scheibe_Art[2];       // VM_Option9: ASSY countersunk washer 1 "gepresst", 2 "gedreht"
  std::int32_t Scheibe_auto[2];      // VM_Option10: "automatisch": d_u from the washer table
  VM_Arbeitsdaten Arbeit;            // VM_Arbeitsdaten
};

// What the page showed at its last build of the values that the user's
// choices bring catalogue and table values with (loading sets them to the
// loaded values): the page takes a catalogue's or table's values only when
// the user chose another of these, never on opening.
struct VM_Gezeigt {
  std::int32_t Typ;
  std::int32_t Katalogsatz;
  std::int32_t Katalogwert;
  std::int32_t Frei_Parameter;
  std::int32_t Scheibe_auto;
  std::int32_t Scheibe_Art;
  double d;
  // Nonzero from loading until the first build: that build matches the
  // catalogue lists to the stored dimensions.
  std::int32_t Geladen;
};

// The working values of the open dialog: the fields of one side. The kind
// holds only 0 nail, 1 staple, 2 wood screw, 11-15 SPAX/ASSY and 16 special
// nail; the classes of screws and special nails stay in their own fields.
// The last field is no field of the side: what the page showed at its last
// build (VM_Gezeigt), so that the page knows when the user chose another
// kind, catalogue entry or washer table.
struct VM_Dialogwerte {
  std::int32_t Typ;
  std::int32_t Kopf;
  std::int32_t Gewinde;
  std::int32_t Verfahren;
  std::int32_t Seilwirkung;
  std::int32_t Vorgebohrt;
  std::int32_t Vorgebohrt_Kern;
  std::int32_t Reihen;
  std::int32_t Katalogsatz;
  std::int32_t Katalogwert;
  std::int32_t Geharzt;
  std::int32_t Mindestdicke;
  std::int32_t Frei_Parameter;
  std::int32_t Scheibe;
  std::int32_t Scheibe_Art;
  std::int32_t Scheibe_auto;
  double Scheibe_du;
  double fu;
  double d1;
  double Klammerwinkel;
  double d;
  double dk;
  double l;
  double l_ef;
  double a_v;
  VM_Gezeigt Gezeigt;
  // The stored code of a special nail the sheet's lists do not offer (the
  // Simpson anchor nails 45, 46; 0 for any other): the sheet shows it as
  // "Sondernagel" with its name and calculates and stores it with this
  // code until the user chooses another kind.
  std::int32_t Sondercode;
};

// True when the fields of the side (all but Gezeigt) of a and b are the same.
bool Gleiche_Seitenwerte(const VM_Dialogwerte& a, const VM_Dialogwerte& b);

namespace vm_dialog {

// Colour indices of the page, picked on the dialog's first build.
struct Farben {
  int Hintergrund = 0;  // the area's background: transparent colour of the pictures
  int Rot = 0;
  int Grau = 0;
  int Kopf1 = 0, Rumpf1 = 0;
  int Kopf2 = 0, Rumpf2 = 0;
  int Kopf3 = 0;
  int Ergebnis = 0;
  int Reserve = 0;
  int Gruen = 0;
};

// Activity flags of the page, recomputed at every build; the page's items
// keep their addresses.
struct Aktiv {
  int immer = 1;
  int nie = 0;
  int schrauben = 1;       // SPAX/ASSY options: screws allowed on this sheathing
  int sondernagel = 1;     // the option "Sondernagel"
  int sn_klassen = 0;      // the special nail's class lists
  int reihen = 1;          // the rows list
  int katalog = 1;         // catalogue lists ("freie Parameter" off)
  int frei = 0;            // fields typed in ("freie Parameter" on)
  int frei_oder_ohne_dk = 0;  // d_1, d_k (b_r) of screws and staples
  int seilwirkung = 1;     // the rope-effect check box
  int l_ef = 0;            // l_ef of nails
  int vorgebohrt = 1;
  int du = 1;              // the washer diameter field
  int auto_box = 1;        // the check box "automatisch"
  int scheibe = 0;         // items that follow "mit Unterlegscheibe"
};

}  // namespace vm_dialog

// One open dialog: the working values of the edited side, the page's
// activity flags and colours, and the class and row lists, whose entries
// are painted at each build; the catalogues it lists are the caller's. The
// page's items point into it, so it lives as long as the page is shown: the
// dialog creates one when it opens, hands it to every build and drops it
// when it closes. Not copied (the items would point into the original).
// The design code comes from the page that opens it: the connection is
// computed, its texts worded and its lists offered by those rules.
struct VM_Dialog {
  VM_Dialog(VM_Kataloge& kataloge, const Holz_Regeln& regeln) : Kataloge(kataloge), Regeln(regeln) {}
  VM_Dialog(const VM_Dialog&) = delete;
  VM_Dialog& operator=(const VM_Dialog&) = delete;

  VM_Kataloge& Kataloge;  // read at the first build of a kind
  Holz_Regeln Regeln;     // the design code of the opening page
  VM_Dialogwerte Werte{};
  vm_dialog::Aktiv Aktiv;
  vm_dialog::Farben Farben;
  // Class lists: the digit "1 " to "3 " and the letter "A " to "C ", one
  // table per list (grey while inactive); the rows "1 " to "9 ".
  Choice_Entry Schraube_Ziffer[3] = {{0, "1 "}, {0, "2 "}, {0, "3 "}};
  Choice_Entry Schraube_Buchstabe[3] = {{0, "A "}, {0, "B "}, {0, "C "}};
  Choice_Entry SN_Ziffer[3] = {{0, "1 "}, {0, "2 "}, {0, "3 "}};
  Choice_Entry SN_Buchstabe[3] = {{0, "A "}, {0, "B "}, {0, "C "}};
  Choice_Entry Reihen[9] = {{0, "1 "}, {0, "2 "}, {0, "3 "}, {0, "4 "}, {0, "5 "},
                            {0, "6 "}, {0, "7 "}, {0, "8 "}, {0, "9 "}};
};

// ---- Transfer (block ↔ working values ↔ connection record) ---------------

// Copies side `seite` (0 or 1) into the working values w: special-nail codes
// become kind 16 (a Simpson anchor nail keeps its code in Sondercode),
// screw codes kind 2; an effective length of at most 1.0 mm
// becomes a quarter of the length. The values loaded count as shown
// (VM_Gezeigt), the next build as the first.
void Load_VM_Dialogwerte(VM_Dialogwerte& w, const VM_Dialogdaten* block, int seite);
// Copies the working values w into side `seite` with the type code of
// VM_Dialog_Typcode; when either side's mirror flag is set, the stored side is
// then copied onto the other one (effective length, predrilled, method and
// rope-effect increase stay per side, as far as they fit the fastener the
// other side gets: an effective length beyond its length is the stored
// side's, a nail without rope effect has l_ef = l, and "vorgebohrt" is off
// for a kind whose page has no such box).
void Store_VM_Dialogwerte(const VM_Dialogwerte& w, VM_Dialogdaten* block, int seite);

// True for the kinds whose page shows "vorgebohrt" (generic or specific
// code): all but staples, SPAX full-thread and the ASSY screws.
bool Zeigt_VM_Vorgebohrt(int typ);
// The load-duration class the dialog calculates with ("mittel"): the
// dialog has no load of its own; the walls calculate with the classes of
// their load groups.
constexpr int kVM_Dialog_KLED = 2;
// Fills a connection record for side `seite` from the working values w and
// the block; answers 1.
int Fill_VM_Verbindung(const Holz_Regeln& regeln, const VM_Dialogwerte& w, VM_Dialogdaten* block, int seite,
                       VM_Verbindung* vm);
// Sets the block's first partial-factor slot to the member's γ_M and answers
// the γ_M of the side's sheathing (0.0 without sheathing, the free panel's
// own for a free material).
double Set_VM_gammaM(const Holz_Regeln& regeln, VM_Dialogdaten* block, int seite);

// A class pair that names no fastener: no type code, refused by the
// connection validation (error 85).
constexpr int kVM_Untertyp_ungueltig = -100;
// The type code of a generic kind (2 screw, 16 special nail) with its
// class digit and letter; other kinds are answered unchanged.
int Map_VM_Untertyp(int typ, int kopf, int gewinde);
// The type code the working values stand for: a special nail kept with its
// own code (Sondercode) that code, else Map_VM_Untertyp of the kind and
// classes.
int VM_Dialog_Typcode(const VM_Dialogwerte& w);

// ---- Texts and errors ------------------------------------------------------

// A text item in black; a null text shows "unbekannter Fehler".
void Add_VM_Fehlertext(int area, int x, int y, const char* text, int font);
// Shows an error code of the connection checks: with a view area (handle ≥ 0)
// "Errors.bmp" and the text in the area, word-wrapped right of the picture's
// warning sign, without one a host message "Fehler". y1 is not used. Code 0
// shows nothing. Answers the base line below the text (with a view area),
// where a note may follow.
int Show_VM_Fehler(const Holz_Regeln& regeln, int area, int x1, int y1, int x2, int y2, int code);

// ---- The dialog ------------------------------------------------------------

// Builds the whole page for the dialog's working values into the area
// (cleared first), calculates the connection and answers its error code (0:
// the connection holds, including the dialog's own layout checks).
//
// The page shows and calculates the values the side stores, which are the
// values the wall's own checks take: the dimensions of a catalogue fastener
// (d, d_k or the staple's b_r, d_1, l, l_ef) come from the catalogue only
// when the user chooses an entry (another diameter or length, another kind,
// "freie Parameter" switched off), and d_u of "automatisch" from the washer
// table only when d, the washer kind or "automatisch" is chosen anew. The
// first build selects in the lists the entry of the stored diameter and
// length, where the catalogue has it.
//
// A kind other than the one of the last build (the user chose it) starts
// from its own values: its catalogue's dimensions of the chosen diameter and
// length (also with "freie Parameter"), its own wire strength f_u,k (staples
// 800, wood screws 400, the others 600 N/mm²), a wood screw the classes "2A",
// and none of the options its
// page does not show ("vorgebohrt", "geharzt", "vorgebohrt mit d ≤ d Kern",
// "Mindestdicke", "mit Unterlegscheibe"): nothing of the former kind goes
// into the calculation or the wall unseen. A staple from the catalogue takes
// the effective length of its length whenever the diameter or the length is
// chosen anew. The dimensions and the spacing are held to 0.01 mm, the
// digits the project file keeps.
int Fill_Verbindungsmittel_Page(VM_Dialog& dialog, int area, int breite, int hoehe,
                                VM_Dialogdaten* block, int seite);

// Where the dialog stands on the screen (the centre, -1, -1 before the first
// opening): the caller keeps it from one opening to the next; the dialog
// moves it where the engineer left the sheet.
using VM_Dialog_Ort = Holz_Blatt_Ort;

// The modal dialog for side `seite` of the block, opened at `ort`. OK stores
// the working values into the block and answers the code of the last page
// build; OK on a sheet whose values are still those of its first build (the
// user changed nothing) leaves the block exactly as it was stored; cancel leaves the block as it was and answers the code of the
// connection as stored (the first page build). The first form works in a
// dialog of its own on the caller's catalogues under the caller's rules;
// the second in the one handed in (under its rules), which keeps the
// working values of the last build when the dialog has closed.
int Edit_Verbindungsmittel(const Holz_Regeln& regeln, VM_Dialogdaten* block, int seite, VM_Dialog_Ort& ort,
                           VM_Kataloge& kataloge);
int Edit_Verbindungsmittel(VM_Dialog& dialog, VM_Dialogdaten* block, int seite, VM_Dialog_Ort& ort);

}  // namespace kuvo::timber
