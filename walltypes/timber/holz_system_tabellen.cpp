// System print of the timber frame walls and timber columns.
#include "walltypes/timber/holz_system_tabellen.h"

#include <cstring>
#include <vector>

#include "codes/nad.h"
#include "common/mem.h"
#include "common/qdl/qdl_table.h"
#include "common/ttool.h"
#include "common/umessage.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"
#include "walltypes/timber/holz_tabellen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

namespace {

constexpr int kOhne_Beplankung = timber::HMT_Ohne;  // sheathing kind 15: none
constexpr const char* kDurchmesser = "î";           // diameter sign of the document font (0x8C)

// The protocol of one table family, in the print state.
template <const Holz_Tab_Spalte* Family, int Keys>
Holz_Tab_Protokoll& Protokoll() {
  // The family is a template argument, so each instantiation is a plain function without
  // parameters and fits the pointer in System_Tabelle. Row and end functions must name the same
  // family and key count as the dispatcher's entry, because Head, Row, Write and Release have to
  // work on one and the same protocol.
  return Holz_Tab_State().Protokolle.Get(Family, Keys);
}

// The line is passed through "%s", so a percent sign in it is printed and not read as a format.
void Schlusszeile(FILE* doc, const char* line) {
  if (doc != nullptr) Print_QdlTabelle_Titel(doc, "%s", line);
}

// ------------------------------------------------ table 1: studs and chords

enum Rippen_Key { RG_Nr, RG_NKL, RG_Aussen, RG_Innen, RG_ar, RG_HL, RG_Oben, RG_Unten, RG_Ue_li, RG_Ue_re, RG_Anzahl };

// The values and texts of a row are indexed by Rippen_Key, so the entries here must stand in
// exactly that order. A key added without its column would leave a zeroed entry at the end without
// any compiler error.
const Holz_Tab_Spalte kRippen_Gurte[RG_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"NKL", "-", 3, 0, 0},
    {"Rippen außen b/h", "TXT mm", 40, 0, 0},
    {"Rippen innen b/h", "TXT mm", 40, 0, 0},
    {"a╬\\r╬r", "mm", 5, 0, 0},
    {"HL", "TXT", 2, 0, 0},
    {"Gurt oben b/h", "TXT mm", 40, 0, 0},
    {"Gurt unten b/h", "TXT mm", 40, 0, 0},
    {"Ü╬\\li╬r", "mm(*)", 4, 0, 0},
    {"Ü╬\\re╬r", "mm(*)", 4, 0, 0},
};

// "Nadelvollholz C24, 60/160": material, width and the common depth in mm;
// the laminated veneer lumber products add their position.
std::string Bauteil_Text(const timber::Holz_Regeln& regeln, int art, int guete, double b_cm, double h_cm, int lage) {
  // Sizes arrive in cm and are printed as whole millimetres, so 6.0 and 24.0 cm give "60/240".
  const std::string name = timber::Get_Material_Name(regeln, art, guete);
  if (art == timber::HMT_Steico_GLVL || art == timber::HMT_Steico_LVL)
    // The position choice of the wall page: 0 "liegend", 1 "hochkant".
    return Format_String("%s, %.0lf/%.0lf, %s", name.c_str(), b_cm * 10.0, h_cm * 10.0, lage == 0 ? "liegend" : "hochkant");
  return Format_String("%s, %.0lf/%.0lf", name.c_str(), b_cm * 10.0, h_cm * 10.0);
}

// "*" when Steico studs stand in half bearing on a wall sheathed on one side.
const char* Halbe_Lagerung(const Holz_Daten& r) {
  // The kind of the inner studs counts only if they are entered separately. With Rippen_gleich
  // set, their fields may still hold an older choice that the wall doesn't use.
  const bool steico = timber::Is_Steico_Traeger(r.Rippe_Art) != 0 ||
                      (r.Rippen_gleich == 0 && timber::Is_Steico_Traeger(r.Rippe_innen_Art) != 0);
  // One bare side is enough; a wall that is bare on both sides also passes this test.
  const bool offen = r.Beplankung_Art[0] == kOhne_Beplankung || r.Beplankung_Art[1] == kOhne_Beplankung;
  return steico && r.Rippen_Knickwert != 0 && offen ? "*" : "-";
}

// All four members are printed with Rippe_h, the depth of the outer studs; only the widths differ.
// The four strings must live until Row has returned, because the text array holds nothing but
// pointers into them.
void Rippen_Zeile(const timber::Holz_Regeln& regeln, int number, const Holz_Daten& r) {
  // Inner studs and bottom chord marked "gleich" are the outer studs and the
  // top chord, as the wall is calculated.
  const bool rg = r.Rippen_gleich != 0, gg = r.Gurte_gleich != 0;
  const std::string aussen = Bauteil_Text(regeln, r.Rippe_Art, r.Rippe_Guete, r.Rippe_b, r.Rippe_h, r.Rippe_Option);
  const std::string innen =
      rg ? aussen
         : Bauteil_Text(regeln, r.Rippe_innen_Art, r.Rippe_innen_Guete, r.Rippe_innen_b, r.Rippe_h, r.Rippe_innen_Option);
  const std::string oben = Bauteil_Text(regeln, r.Gurt_Art, r.Gurt_Guete, r.Gurt_oben_b, r.Rippe_h, r.Gurt_Option);
  const std::string unten =
      gg ? oben : Bauteil_Text(regeln, r.Gurt_unten_Art, r.Gurt_unten_Guete, r.Gurt_unten_b, r.Rippe_h, r.Gurt_unten_Option);
  // Both arrays start empty, so a text column keeps the number 0 and a number column keeps a null
  // text.
  double v[RG_Anzahl] = {};
  v[RG_Nr] = number;
  v[RG_NKL] = r.Nutzungsklasse_Rippen;
  // A stud spacing of 62.5 cm becomes 625.
  v[RG_ar] = r.Rippenabstand * 10.0;  // cm to mm
  v[RG_Ue_li] = r.Ueberstand_links * 10.0;
  v[RG_Ue_re] = r.Ueberstand_rechts * 10.0;
  const char* t[RG_Anzahl] = {};
  t[RG_Aussen] = aussen.c_str();
  t[RG_Innen] = innen.c_str();
  t[RG_HL] = Halbe_Lagerung(r);
  t[RG_Oben] = oben.c_str();
  t[RG_Unten] = unten.c_str();
  Protokoll<kRippen_Gurte, RG_Anzahl>().Row(v, 0.0, t);
}

// One set of rows is written as two tables, because the columns would need 182 characters side by
// side. Split up they take 94 and 92, and the number column is repeated so that the reader can
// match the halves.
void Rippen_Ende(const timber::Holz_Regeln& regeln, FILE* doc) {
  Holz_Tab_Protokoll& p = Protokoll<kRippen_Gurte, RG_Anzahl>();
  // Wherever such a triple is passed in this code, its three numbers add up to the count of title
  // strings in the same call, here 1 + 1 + 0 = 2. Keep them in step when a title line is added or
  // removed.
  const int erste[3] = {1, 1, 0};
  p.Write(doc, {RG_Nr, RG_NKL, RG_Aussen, RG_Innen, RG_ar, RG_HL}, erste, {"Holz-Wandtafeln", "Rippen und Gurte"}, 8);
  Schlusszeile(doc, "╬bHL = Halbe Lagerung gemäß Steico Konstruktionsheft");
  const int zweite[3] = {0, 0, 0};
  p.Write(doc, {RG_Nr, RG_Oben, RG_Unten, RG_Ue_li, RG_Ue_re}, zweite, {}, 8);
  Schlusszeile(doc, "(*): Ü╬\\li╬r = Überstand der linken Randrippe,  Ü╬\\re╬r = Überstand der rechten Randrippe");
  // The rows may go only now, since the second Write still reads them.
  p.Release();
}

// ------------------------------------------------------ table 2: sheathing

enum Beplankung_Key {
  B_Nr, B_Name_h, B_t_h, B_NKL_h, B_Sv_h, B_Sh_h, B_Name_v, B_t_v, B_NKL_v, B_Sv_v, B_Sh_v, B_Anzahl
};

// Beplankung_Zeile reaches thickness, service class and the two joint columns by counting on from
// the thickness key. These four must therefore stay neighbours, in this order, on both sides.
const Holz_Tab_Spalte kBeplankung[B_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"Beplankung hinten", "TXT", 24, 0, 0},
    {"Dicke", "mm", 6, 1, 0},
    {"NKL", "-", 3, 0, 0},
    {"Stöße", "vert.", 6, 0, 0},
    {"Stöße", "hori.", 6, 0, 0},
    {"Beplankung vorn  ", "TXT", 24, 0, 0},
    {"Dicke", "mm", 6, 1, 0},
    {"NKL", "-", 3, 0, 0},
    {"Stöße", "vert.", 6, 0, 0},
    {"Stöße", "hori.", 6, 0, 0},
};

// The distinct user-defined materials of the sheathing table, in the order
// of first use (room for both sides of every wall): taken at the table's
// head, listed at its end.
struct Frei_Speicher {
  // Owned by this struct and handled only with uRealloc_ and uFreeN_; the entries are raw memory
  // that no constructor has touched.
  Holz_Freies_Material* Material = nullptr;
  // Number of entries in use, not the room allocated, which follows from the wall count.
  int Anzahl = 0;
};

Frei_Speicher& Frei_Materialien() {
  // One list for the one sheathing table being printed.
  static Frei_Speicher s;
  // The list has to outlast a single call, because head, rows and end of the table arrive as
  // separate calls of the dispatcher.
  return s;
}

// Frees first, so that a table begun but never ended leaves no list behind. Each wall can bring
// one material per side: 3 walls give room for 6 entries. Without walls nothing is allocated.
void Frei_Speicher_Anlegen(int walls) {
  Frei_Speicher& s = Frei_Materialien();
  uFreeN_(&s.Material);
  s.Anzahl = 0;
  if (walls > 0)
    s.Material = static_cast<Holz_Freies_Material*>(
        uRealloc_(nullptr, sizeof(Holz_Freies_Material) * 2 * static_cast<std::size_t>(walls), 1));
}

void Frei_Speicher_Aufnehmen(const Holz_Freies_Material& m) {
  Frei_Speicher& s = Frei_Materialien();
  // The limit is worked out again from the wall count of the print state, the same number the
  // dispatcher hands to Frei_Speicher_Anlegen. If the two differed, this test would no longer
  // guard the end of the block. Once the list is full, further materials are dropped.
  if (s.Material == nullptr || s.Anzahl >= 2 * Holz_Tab_State().Anzahl_Waende) return;
  // The search runs over all earlier entries, so a material used on ten sides is listed once, at
  // the place of its first use.
  for (int k = 0; k < s.Anzahl; ++k)
    if (Compare_Beplankung_frei(s.Material[k], m) == 0) return;
  // A bytewise copy, as the target is raw memory. It holds only while Holz_Freies_Material stays a
  // plain record without members that own memory.
  std::memcpy(static_cast<void*>(&s.Material[s.Anzahl]), &m, sizeof m);
  ++s.Anzahl;
}

// Adds one row and, in passing, collects the user-defined materials that Beplankung_Ende prints.
// The name strings are declared outside the loop because the text array points into them until Row
// has returned.
void Beplankung_Zeile(const timber::Holz_Regeln& regeln, int number, const Holz_Daten& r) {
  double v[B_Anzahl] = {};
  const char* t[B_Anzahl] = {};
  std::string namen[2];
  v[B_Nr] = number;
  const int name_key[2] = {B_Name_h, B_Name_v};
  const int erste[2] = {B_t_h, B_t_v};
  for (int s = 0; s < 2; ++s) {
    if (Is_Holz_Seite_frei(r, s)) {
      // The name may fill its array without a closing zero, hence the bounded length.
      namen[s] = std::string(r.Frei[s].Name, strnlen(r.Frei[s].Name, sizeof r.Frei[s].Name));
      Frei_Speicher_Aufnehmen(r.Frei[s]);
    } else {
      namen[s] = timber::Get_Material_Name(regeln, r.Beplankung_Art[s], r.Beplankung_Guete[s]);
    }
    t[name_key[s]] = namen[s].c_str();
    // A bare side still gets a text in its name column; only its four numbers give way to the dash
    // marker, whatever values the record still holds there.
    const bool ohne = r.Beplankung_Art[s] == kOhne_Beplankung;
    const int k = erste[s];
    v[k + 0] = ohne ? kQdl_Dashes : r.Beplankung_t[s];
    v[k + 1] = ohne ? kQdl_Dashes : r.Nutzungsklasse[s];
    v[k + 2] = ohne ? kQdl_Dashes : r.Stoesse_vertikal[s];
    v[k + 3] = ohne ? kQdl_Dashes : r.Stoesse_horizontal[s];
  }
  Protokoll<kBeplankung, B_Anzahl>().Row(v, 0.0, t);
}

// The value blocks of the user-defined materials are printed ahead of the table that uses them.
// Without a document the blocks are skipped, but rows and list are released all the same.
void Beplankung_Ende(const timber::Holz_Regeln& regeln, FILE* doc) {
  Frei_Speicher& s = Frei_Materialien();
  if (doc != nullptr)
    for (int k = 0; k < s.Anzahl; ++k) Print_Eingabedaten_Beplankung_frei(doc, s.Material[k]);
  Holz_Tab_Protokoll& p = Protokoll<kBeplankung, B_Anzahl>();
  const int titel[3] = {0, 1, 0};
  std::vector<int> keys;
  // The whole family goes into one table, so the keys are simply 0 to 10.
  for (int k = 0; k < B_Anzahl; ++k) keys.push_back(k);
  p.Write(doc, keys, titel, {"Beplankung"}, 11);
  p.Release();
  uFreeN_(&s.Material);
  s.Anzahl = 0;
}

// ----------------------------------------------------- table 3: fasteners

// Per side: type, options, d, l, l_ef, d_k, a_v, rows; the front keys follow
// the back keys. The front table has "d" and "reihig" 6 wide.
enum VM_Key { V_Nr, V_Typ, V_Opt, V_d, V_l, V_lef, V_dk, V_av, V_Reihen, V_Seite = V_Reihen, V_Anzahl = 1 + 2 * V_Seite };

// Both sides have eight columns in the same order, which makes V_Seite, 8, the distance between a
// back key and its front key: diameter 3 and 11, rows 8 and 16. With the number column that makes
// 17. A column added for one side must be added for the other as well.
const Holz_Tab_Spalte kVerbindungsmittel[V_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"Verbindungsmittel", "TXT", 28, 0, 0},
    {"Optionen", "TXT", 28, 0, 0},
    {"d", "mm", 5, 1, 0},
    {"l", "mm", 6, 1, 0},
    {"l╬\\ef╬r", "mm", 6, 1, 0},
    {"d╬\\k╬r", "mm", 6, 1, 0},
    {"a╬\\v╬r", "mm", 6, 1, 0},
    {"reihig", "-", 5, 0, 0},
    {"Verbindungsmittel", "TXT", 28, 0, 0},
    {"Optionen", "TXT", 28, 0, 0},
    {"d", "mm", 6, 1, 0},
    {"l", "mm", 6, 1, 0},
    {"l╬\\ef╬r", "mm", 6, 1, 0},
    {"d╬\\k╬r", "mm", 6, 1, 0},
    {"a╬\\v╬r", "mm", 6, 1, 0},
    {"reihig", "-", 6, 0, 0},
};

// Fills the columns of both sides in one row; VM_Ende later takes them apart into two tables.
void VM_Zeile(const timber::Holz_Regeln& regeln, int number, const Holz_Daten& r) {
  double v[V_Anzahl] = {};
  const char* t[V_Anzahl] = {};
  std::string typ[2], opt[2];
  v[V_Nr] = number;
  for (int s = 0; s < 2; ++s) {
    const int o = s * V_Seite;  // offset of the side's keys
    // A side without sheathing has nothing to fasten. Its fastener fields may still be filled, so
    // each of its columns is overridden with dashes.
    const bool ohne = r.Beplankung_Art[s] == kOhne_Beplankung;
    typ[s] = ohne ? "--" : timber::Get_VM_Typname(r.VM_Typ[s], 0);
    opt[s] = ohne ? "--" : Get_VM_Optionen_Text(r, s);
    t[o + V_Typ] = typ[s].c_str();
    t[o + V_Opt] = opt[s].c_str();
    v[o + V_d] = ohne ? kQdl_Dashes : r.VM_d[s];
    v[o + V_l] = ohne ? kQdl_Dashes : r.VM_l[s];
    // A plain nail without rope effect: l_ef = l, as its dialog sets it.
    v[o + V_lef] = ohne ? kQdl_Dashes : timber::VM_l_ef_Wert(r.VM_Typ[s], r.VM_Option4[s], r.VM_l[s], r.VM_Wert5[s]);
    v[o + V_dk] = ohne ? kQdl_Dashes : r.VM_Wert4[s];
    v[o + V_av] = ohne ? kQdl_Dashes : r.VM_Abstand[s];
    // The record keeps the rows less one.
    v[o + V_Reihen] = ohne ? kQdl_Dashes : r.VM_Zusatzreihen[s] + 1;
  }
  Protokoll<kVerbindungsmittel, V_Anzahl>().Row(v, 0.0, t);
}

void VM_Ende(const timber::Holz_Regeln& regeln, FILE* doc) {
  Holz_Tab_Protokoll& p = Protokoll<kVerbindungsmittel, V_Anzahl>();
  const int titel[3] = {0, 1, 0};
  const char* const ueberschrift[2] = {"Verbindungsmittel hintere Beplankung", "Verbindungsmittel vordere Beplankung"};
  // Both tables are cut from the same rows: the first pass takes keys 0 to 8, the second takes 0
  // and 9 to 16. Release therefore has to wait until the loop is done.
  for (int s = 0; s < 2; ++s) {
    const int o = s * V_Seite;
    p.Write(doc,
            {V_Nr, o + V_Typ, o + V_Opt, o + V_d, o + V_l, o + V_lef, o + V_dk, o + V_av, o + V_Reihen},
            titel, {ueberschrift[s]}, 20);
  }
  p.Release();
}

// ---------------------------------------------- table 4: checks and options

enum Optionen_Key { O_Nr, O_Optionen, O_Nachweise, O_Anzahl };

// The longest options text, with every option on under the Eurocode, has 34 characters and fits
// the 38 of its column. A further token needs this checked again.
const Holz_Tab_Spalte kOptionen[O_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"Optionen", "TXT", 38, 0, 0},
    {"Nachweise", "TXT", 12, 0, 0},
};

// Rules with a national annex count as Eurocode; without one the texts cite DIN 1052.
bool Eurocode(const timber::Holz_Regeln& regeln) { return regeln.Annex() != nullptr; }

// " R+S GmK" and a token or a blank for each further option.
std::string Optionen_Text(const timber::Holz_Regeln& regeln, const Holz_Daten& r) {
  // The first two options print a token in either state, the other five shrink to a single blank
  // when off. The tokens thus have no fixed place: load on the studs only, no chord buckling and
  // BF give " R  GoK   BF  ".
  return Format_String("%s%s%s%s%s%s%s", r.Vertikallast_nur_Rippen != 0 ? " R " : " R+S",
                r.Gurte_knicksicher != 0 ? " GoK" : " GmK", r.Plattenraender_schubsteif != 0 ? " PRS" : " ",
                r.Rk_erhoehen != 0 ? (Eurocode(regeln) ? " 9.2.4.2 (5)" : " 10.6(4)") : " ",
                r.Fasersaettigung != 0 ? " BF" : " ", r.Holzart_Nadelholz != 0 ? " FTK" : " ",
                r.Holzart_Douglasie != 0 ? " Dg" : " ");
}

// "S P G R V": a letter for every check switched on, else a blank.
std::string Nachweise_Text(const Holz_Daten& r) {
  // Here the blank is as wide as the letter, so every check keeps its place and the rows line up.
  // "R" is the seventh character whether or not the checks before it are on.
  auto an = [](int schalter, const char* buchstabe) { return schalter != 0 ? buchstabe : " "; };
  return Format_String("%s %s %s %s %s", an(r.Check_Scheibe.Schalter, "S"), an(r.Check_Schwelle.Schalter, "P"),
                an(r.Check_Druckgurt.Schalter, "G"), an(r.Check_Rippen.Schalter, "R"),
                an(r.Check_Verformung.Schalter, "V"));
}

void Optionen_Zeile(const timber::Holz_Regeln& regeln, int number, const Holz_Daten& r) {
  const std::string optionen = Optionen_Text(regeln, r), nachweise = Nachweise_Text(r);
  double v[O_Anzahl] = {static_cast<double>(number), 0.0, 0.0};
  const char* t[O_Anzahl] = {nullptr, optionen.c_str(), nachweise.c_str()};
  Protokoll<kOptionen, O_Anzahl>().Row(v, 0.0, t);
}

// The legend follows the rules in force: the line on the raised resistance names the same clause
// that Optionen_Text puts into the rows. Change both together.
void Optionen_Ende(const timber::Holz_Regeln& regeln, FILE* doc) {
  Holz_Tab_Protokoll& p = Protokoll<kOptionen, O_Anzahl>();
  const int titel[3] = {0, 1, 5};
  p.Write(doc, {O_Nr, O_Optionen, O_Nachweise}, titel,
          {"Nachweise und Optionen",
           "R = vertikaler Lastabtrag nur über Rippen, R+S = vertikaler Lastabtrag über Rippen + Scheiben",
           "Schubst. = Plattenränder schubsteif, Knicken Gurt = Gurt wird auf Knicken senkrecht zur Wandebene "
           "nachgewiesen.",
           Eurocode(regeln) ? "F╬\\v,Rk╬r wird gemäß DIN EN 1995, 9.2.4.2 (5) erhöht (Plattenränder allseitig schubsteif "
                        "verbunden)"
                      : "10.6(4) = Erhöhung von Rk gem. DIN 1052, 10.6(4)",
           "S = Scheibenbeanspruchung, P = Schwellenpressung, G = Druckgurt, R = vertikale Rippen, V = Verformung, "
           "Dg = Douglasie",
           "BF = Bauh. m. Fasersätt., GoK = Gurt ohne Knicken, GmK = Gurt mit Knicken, PRS = Plattenr. schubst., "
           "FTK = Fichte, Tanne o. Kiefer"},
          4);
  p.Release();
}

// -------------------------------------------------------- timber columns

enum Stuetzen_Key { ST_Nr, ST_Querschnitt, ST_NKL, ST_Knicken, ST_Anzahl };

// The round column's sign in this heading is the one Stuetzen_Zeile prints through kDurchmesser.
const Holz_Tab_Spalte kStuetzen[ST_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"Holz b/h bzw. î", "TXT mm", 46, 0, 0},
    {"NKL", "-", 3, 0, 0},
    {"Nachweise", "TXT", 8, 0, 0},
};

void Stuetzen_Zeile(const timber::Holz_Regeln& regeln, int number, const Holz_Daten& r) {
  std::string querschnitt;
  const std::string name = timber::Get_Material_Name(regeln, r.Stuetze_Art, r.Stuetze_Guete);
  // Form 0 is a rectangle with width and depth, form 1 a circle that uses Stuetze_d alone, so 20
  // cm is printed as 200 after the diameter sign. For any other form the text stays empty, but the
  // row is still written.
  if (r.Stuetze_Form == 0)
    querschnitt = Format_String("%s, %.0lf/%.0lf", name.c_str(), r.Stuetze_b * 10.0, r.Stuetze_d * 10.0);
  else if (r.Stuetze_Form == 1)
    querschnitt = Format_String("%s, %s %.0lf", name.c_str(), kDurchmesser, r.Stuetze_d * 10.0);
  // Two blanks replace a check that is off, which keeps "Ky" in its place below the other rows.
  const std::string knicken = Format_String("%s %s", r.Check_Stuetze.Knicken_x != 0 ? "Kx" : "  ",
                                     r.Check_Stuetze.Knicken_y != 0 ? "Ky" : "  ");
  double v[ST_Anzahl] = {static_cast<double>(number), 0.0, static_cast<double>(r.Stuetze_Nutzungsklasse), 0.0};
  const char* t[ST_Anzahl] = {nullptr, querschnitt.c_str(), nullptr, knicken.c_str()};
  Protokoll<kStuetzen, ST_Anzahl>().Row(v, 0.0, t);
}

void Stuetzen_Ende(const timber::Holz_Regeln& regeln, FILE* doc) {
  Holz_Tab_Protokoll& p = Protokoll<kStuetzen, ST_Anzahl>();
  const int titel[3] = {1, 0, 1};
  p.Write(doc, {ST_Nr, ST_Querschnitt, ST_NKL, ST_Knicken}, titel,
          {"Holzstützen", "Kx = Knicken in x-Richtung, Ky = Knicken in y-Richtung"}, 5);
  p.Release();
}

// ------------------------------------------------------------ dispatcher

using Zeilen_Funktion = void (*)(const timber::Holz_Regeln&, int, const Holz_Daten&);
using Ende_Funktion = void (*)(const timber::Holz_Regeln&, FILE*);

// Ties one table's protocol to the functions that fill and print it, so that the dispatcher needs
// no knowledge of the single tables. A row must name one family throughout; the compiler doesn't
// notice a mix-up.
struct System_Tabelle {
  // A function rather than a stored reference, so the print state is asked anew at every step.
  Holz_Tab_Protokoll& (*Protokoll)();
  Zeilen_Funktion Zeile;
  // One signature serves all tables; only the options table reads the rules here, for its legend.
  Ende_Funktion Ende;
};

// Kind 0 are the walls with tables 1 to 4, kind 1 the columns with table 1 only. Table numbers
// start at 1, so wall table 3 is kWand[2]. Any other pair gives null, which the caller must test.
const System_Tabelle* Tabelle(int kind, int table) {
  static const System_Tabelle kWand[4] = {
      {Protokoll<kRippen_Gurte, RG_Anzahl>, Rippen_Zeile, Rippen_Ende},
      {Protokoll<kBeplankung, B_Anzahl>, Beplankung_Zeile, Beplankung_Ende},
      {Protokoll<kVerbindungsmittel, V_Anzahl>, VM_Zeile, VM_Ende},
      {Protokoll<kOptionen, O_Anzahl>, Optionen_Zeile, Optionen_Ende},
  };
  static const System_Tabelle kStuetze = {Protokoll<kStuetzen, ST_Anzahl>, Stuetzen_Zeile, Stuetzen_Ende};
  if (kind == 0 && table >= 1 && table <= 4) return &kWand[table - 1];
  if (kind == 1 && table == 1) return &kStuetze;
  return nullptr;
}

}  // namespace

// Has to run before the first table, because the head step takes its row count, and the sheathing
// table the size of its material list, from the counts set here. The numbers of tables reported
// must agree with the ranges in Tabelle. Either pointer may be null, and negative counts are taken
// as 0.
void Init_HolzSystem_Tab(int* wall_tables, int* column_tables, int walls, int columns) {
  if (wall_tables != nullptr) *wall_tables = 4;
  if (column_tables != nullptr) *column_tables = 1;
  Holz_Tab_State().Neues_Kapitel(walls > 0 ? walls : 0, columns > 0 ? columns : 0);
}

void Print_HolzSystem_Tab(FILE* doc, int kind, int table, int step, int number, double length, double height,
                          const Holz_Daten* rec) {
  Print_HolzSystem_Tab_1(doc, kind, table, step, number, length, height, rec);
}

// Each table is driven by a sequence of calls: step 0 opens it, step 1 adds one wall or column and
// is repeated, step 2 writes it out and releases the rows. Nothing reaches the document before
// step 2, so the document is not touched in the first two steps. Length and height are accepted
// but have no influence.
void Print_HolzSystem_Tab_1(FILE* doc, int kind, int table, int step, int number, double, double,
                            const Holz_Daten* rec) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Mem_Check("Print", __LINE__, "Print_HolzSystem_Tab_1");
  const System_Tabelle* t = Tabelle(kind, table);
  if (t == nullptr) return;
  HolzResult_Tab_State& s = Holz_Tab_State();
  // Walls and columns count their rows separately, so printing one kind leaves the other's count
  // alone.
  int& zeilen = kind == 1 ? s.Zeilen_Stuetzen_System : s.Zeilen;
  Holz_Tab_Protokoll& p = t->Protokoll();
  switch (step) {
    case 0:
      zeilen = 0;
      p.Head(kind == 1 ? s.Anzahl_Stuetzen : s.Anzahl_Waende);
      // Only the sheathing table collects materials. The list must be ready before the first row,
      // since Frei_Speicher_Aufnehmen takes nothing without it.
      if (kind == 0 && table == 2) Frei_Speicher_Anlegen(s.Anzahl_Waende);
      break;
    case 1:
      // A missing record adds no row and leaves the count as it was.
      if (rec == nullptr) break;
      t->Zeile(regeln, number, *rec);
      // Taken from the protocol instead of being counted up here, so the count can't drift from
      // the rows it really holds.
      zeilen = p.Rows();
      break;
    case 2: t->Ende(regeln, doc); break;
    default: break;
  }
}

// ------------------------------------------------------------------ texts

std::string Get_VM_Optionen_Text(const Holz_Daten& r, int side) {
  // The side indexes the record's arrays directly, so anything but 0 and 1 is turned away with an
  // empty text.
  if (side < 0 || side > 1) return std::string();
  const int typ = r.VM_Typ[side];
  const double D = r.VM_Wert1[side];  // washer diameter, mm
  // The option alone is not enough: a diameter of 1 mm or less counts as no washer.
  const bool scheibe = r.VM_Option8[side] != 0 && D > 1.0;
  const std::string P = r.VM_Option2[side] != 0 ? "vorgebohrt" : "";
  const std::string mit_Scheibe = Format_String("%s, U-Scheibe î %.0lf mm", P.c_str(), D);
  std::string text;
  // The order of the tests matters: a type that meets several of them is described by the first.
  // For this one, predrilling by the core diameter takes precedence over the plain remark.
  if (timber::Is_Sondernagel(typ)) {
    text = r.VM_Option5[side] != 0 ? "vorgebohrt mit î ¾ Kern-î" : P;
  } else if (timber::Is_Nagel(typ)) {
    text = P;
  } else if (timber::Is_SPAX_Schraube(typ) || timber::Is_Schraube(typ)) {
    text = scheibe ? mit_Scheibe : P;
  } else if (timber::Is_ASSY_Schraube(typ)) {
    // In this screw family only types 14 and 15 name a washer, and 15 also says how it is made.
    // The others show just the predrilling, even with the washer option on.
    if (scheibe && typ == 14)
      text = mit_Scheibe;
    else if (scheibe && typ == 15)
      text = Format_String("%s, %s U-Scheibe î %.0lf mm", P.c_str(),
                           r.VM_Option9[side] == 1 ? "gepresste" : "gedrehte", D);
    else
      text = P;
  } else if (typ == 1) {
    text = r.VM_Option6[side] != 0 ? "geharzt" : "";
  }
  // The limit lies one below the 28 characters of the options column.
  return Holz_Text_kuerzen(text, 27);
}

// The class is found by subtracting the first number of the type's range. Types 2 to 10 and 16 to
// 24 share one list, 34 to 42 have their own: 18 - 16 = 2 gives "1C", 36 - 34 = 2 gives "1F".
// Numbers between the ranges, and -2 to 0, fall through to the general type name, where the
// strength is not shown.
std::string Get_VM_Typ_Text(int vm_typ, double f_uk) {
  static const char* const kKlassen[9] = {"1A", "1B", "1C", "2A", "2B", "2C", "3A", "3B", "3C"};
  static const char* const kKlassen_D[9] = {"1D", "1E", "1F", "2D", "2E", "2F", "3D", "3E", "3F"};
  // The strength is kept and shown in N/mm².
  if (vm_typ == 1) return Format_String("Klammer, f╬\\uk╬r=%.0lf N/mm²", f_uk);
  if (vm_typ >= 2 && vm_typ <= 10)
    return Format_String("Schraube %s, f╬\\uk╬r=%.0lf N/mm²", kKlassen[vm_typ - 2], f_uk);
  if (vm_typ >= 16 && vm_typ <= 24)
    return Format_String("Sondernagel %s, f╬\\uk╬r=%.0lf N/mm²", kKlassen[vm_typ - 16], f_uk);
  if (vm_typ >= 34 && vm_typ <= 42)
    return Format_String("Sondernagel %s, f╬\\uk╬r=%.0lf N/mm²", kKlassen_D[vm_typ - 34], f_uk);
  if (vm_typ < -2 || vm_typ > 42) return "nicht definiert";
  return timber::Get_VM_Typname(vm_typ, 0);
}

// Returns string literals only, so the result is never null and needs no freeing.
const char* Get_Holzwerkstoff_Typname(int kind) {
  switch (kind) {
    case timber::HMT_OSB: return "OSB";
    case timber::HMT_Gipskarton: return "Gipskarton";
    case timber::HMT_Sperrholz: return "Sperrholz";
    case timber::HMT_Spanplatte: return "Spanplatte";
    case timber::HMT_Faserplatte: return "Faserplatte";
    default: return "nicht definiertes Material";
  }
}

// Tells equal (0) from different (1) and gives no order, so it can't serve for sorting. Numbers
// are compared exactly, without tolerance: values that look alike in print may still count as two
// materials.
int Compare_Beplankung_frei(const Holz_Freies_Material& a, const Holz_Freies_Material& b) {
  auto gleich = [](const double* x, const double* y, int n) {
    // Written as a negated equality so that a NaN counts as different, even from itself.
    for (int k = 0; k < n; ++k)
      if (!(x[k] == y[k])) return false;
    return true;
  };
  // The name is compared only up to its closing zero, so leftover bytes behind it don't matter.
  // The embedding strength values count even while their formula is switched off. A field added to
  // the record must be added here too, or materials that differ only in it would be merged in the
  // list.
  const bool same = a.Typ == b.Typ && std::strncmp(a.Name, b.Name, sizeof a.Name) == 0 &&
                    gleich(a.E_mean, b.E_mean, 4) && gleich(a.G_mean, b.G_mean, 4) && a.rho_k == b.rho_k &&
                    gleich(a.fm_k, b.fm_k, 4) && gleich(a.ft_k, b.ft_k, 4) && gleich(a.fc_k, b.fc_k, 4) &&
                    gleich(a.fv_k, b.fv_k, 4) && gleich(&a.kmod[0][0], &b.kmod[0][0], 15) &&
                    gleich(a.kdef, b.kdef, 3) && a.gamma_M == b.gamma_M &&
                    gleich(a.Lochleibung, b.Lochleibung, 4) && a.Lochleibung_aktiv == b.Lochleibung_aktiv;
  return same ? 0 : 1;
}

// ------------------------------------------------ user-defined sheathing

namespace {

// One table of the value block: a label column of 34 characters and two or
// three number columns of 10; only the heading row is written.
void Frei_Tabelle(FILE* doc, const char* kopf, const std::vector<const char*>& spalten, int nachkomma,
                  const std::vector<const char*>& zeilen, const std::vector<std::vector<double>>& werte) {
  // The columns are put together at run time, so the table uses a protocol of its own and leaves
  // those of the print state alone, which matters because it runs while the sheathing table is
  // still waiting to be written.
  std::vector<Holz_Tab_Spalte> family;
  family.push_back({kopf, "TXT", 34, 0, 0});
  for (const char* s : spalten) family.push_back({s, "-", 10, nachkomma, 0});
  // The protocol receives a pointer into the vector, so all columns must be in place beforehand; a
  // later push_back could move them.
  Holz_Tab_Protokoll p(family.data(), static_cast<int>(family.size()));
  p.Head(static_cast<int>(zeilen.size()));
  for (std::size_t z = 0; z < zeilen.size(); ++z) {
    std::vector<double> v(family.size(), 0.0);
    std::vector<const char*> t(family.size(), nullptr);
    t[0] = zeilen[z];
    // Column 0 holds the label, hence the shift by one. The indexing is unchecked: the caller must
    // supply a row of values for each label and a value for each column.
    for (std::size_t c = 0; c < spalten.size(); ++c) v[c + 1] = werte[z][c];
    p.Row(v.data(), 0.0, t.data());
  }
  std::vector<int> keys;
  for (int k = 0; k < static_cast<int>(family.size()); ++k) keys.push_back(k);
  p.Write(doc, keys, nullptr, {}, 0, 1);
  p.Release();
}

}  // namespace

void Print_Eingabedaten_Beplankung_frei(FILE* doc, const Holz_Freies_Material& m) {
  if (doc == nullptr) return;
  const std::string name(m.Name, strnlen(m.Name, sizeof m.Name));
  Print_QdlTabelle_Titel(doc, "╬bBenutzerdefinierte Parameter %s %s╬r", Get_Holzwerkstoff_Typname(m.Typ),
                         name.c_str());
  Print_QdlTabelle_Titel(doc, "%s", "Steifigkeitskennwerte [N/mm²]");
  const std::vector<const char*> richtung = {"parallel", "senkrecht"};
  const char* const E = "E-Modul E╬\\mean╬r";
  const char* const G = "Schubmodul G╬\\mean╬r";
  // Index 0, 1 plate loading parallel and perpendicular, 2, 3 diaphragm.
  Frei_Tabelle(doc, "Plattenbeanspruchung", richtung, 0, {E, G},
               {{m.E_mean[0], m.E_mean[1]}, {m.G_mean[0], m.G_mean[1]}});
  Frei_Tabelle(doc, "Scheibenbeanspruchung", richtung, 0, {E, G},
               {{m.E_mean[2], m.E_mean[3]}, {m.G_mean[2], m.G_mean[3]}});
  Print_QdlTabelle_Titel(doc, "%s", "Festigkeitskennwerte [N/mm²]");
  // Tension is listed for the diaphragm alone, so this table has three rows and the next one four.
  Frei_Tabelle(doc, "Plattenbeanspruchung", richtung, 2, {"Biegung f╬\\m,k╬r", "Druck f╬\\c,k╬r", "Schub f╬\\v,k╬r"},
               {{m.fm_k[0], m.fm_k[1]}, {m.fc_k[0], m.fc_k[1]}, {m.fv_k[0], m.fv_k[1]}});
  Frei_Tabelle(doc, "Scheibenbeanspruchung", richtung, 2,
               {"Biegung f╬\\m,k╬r", "Zug f╬\\t,k╬r", "Druck f╬\\c,k╬r", "Schub f╬\\v,k╬r"},
               {{m.fm_k[2], m.fm_k[3]}, {m.ft_k[2], m.ft_k[3]}, {m.fc_k[2], m.fc_k[3]}, {m.fv_k[2], m.fv_k[3]}});
  Print_QdlTabelle_Titel(doc, "%s", "Modifikationsbeiwerte k╬\\mod╬r");
  const std::vector<const char*> klassen = {"1", "2", "3"};
  std::vector<std::vector<double>> kmod(5, std::vector<double>(3));
  // The record is ordered by service class first, the table has the load durations as rows, so the
  // indices are swapped: m.kmod[1][3] lands in row "kurz", column "2".
  for (int ldc = 0; ldc < 5; ++ldc)
    for (int nkl = 0; nkl < 3; ++nkl) kmod[ldc][nkl] = m.kmod[nkl][ldc];
  Frei_Tabelle(doc, "Nutzungsklasse", klassen, 2, {"ständig", "lang", "mittel", "kurz", "sehr kurz"}, kmod);
  Print_QdlTabelle_Titel(doc, "%s", "Verformungsbeiwerte k╬\\def╬r");
  Frei_Tabelle(doc, "Nutzungsklasse", klassen, 2, {"k╬\\def╬r"}, {{m.kdef[0], m.kdef[1], m.kdef[2]}});
  // The line appears only if the formula is switched on. Value 0 is the leading factor, values 1
  // to 3 belong to the three signs in the order printed.
  if (m.Lochleibung_aktiv != 0)
    Print_QdlTabelle_Titel(doc,
                           "Lochleibungsspannung wird mit benutzerdefinierter Formel berechnet: f╬\\h,k╬r = %.2lf "
                           "d╬/(%.2lf)╬r t╬/(%.2lf)╬r ╦╬/(%.2lf)╬r",
                           m.Lochleibung[0], m.Lochleibung[1], m.Lochleibung[2], m.Lochleibung[3]);
}

}  // namespace kuvo
