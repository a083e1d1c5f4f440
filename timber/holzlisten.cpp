/*
 * Turns fixed German texts and the grade tables into choice lists for materials, grades and
 * screws, and names materials, grades and fastener types. The text arrays and tables are the
 * common source: Build_Lists fills the shared record L from them once, and the name lookups index
 * the same arrays directly, so a position in a grade list doubles as the grade number.
 * Init_Material_Stringlists repaints the shared lists and then hands out pointers into them, so a
 * later call recolours what an earlier caller still holds. Entry points that read L first go
 * through Create_Material_Stringlists. The screw lists live apart from L and keep their first
 * colours.
 */
#include "timber/holzlisten.h"

#include <string>
#include <vector>

#include "host/velkwin.h"
#include "timber/holzgueten.h"
#include "timber/metall_provider.h"
#include "timber/steico.h"

namespace kuvo::timber {

namespace {

// The position is the material type code, 0 to 19; the negative codes have no entry. The page
// codes -1, -3 and -5 show only the first four or nine entries, so a new type may not be inserted
// in between.
constexpr const char* kTypnamen[20] = {
    "Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN", "OSB", "Gipskarton",
    "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", "Kerto-S", "Kerto-Q",
    "Stahlblech", "Furnierschichtholz", "Frei", "Ohne", "Aluminiumblech", "Baubuche GL75",
    "Baubuche Platte", "Steico LVL"};
constexpr const char* kNutzungsklassen[3] = {" 1", " 2", " 3"};
// The same order as the arrays of four in Holzwerkstoff_Frei, so the position picked here fits as
// an index there.
constexpr const char* kBeanspruchungsarten[4] = {"Platte parallel", "Platte senkrecht",
                                                 "Scheibe parallel", "Scheibe senkrecht"};
// In this and the following grade arrays the position is the grade number handed to the lookups:
// reordering the texts would rename existing grades, so new ones belong at the end.
constexpr const char* kOSB[3] = {"OSB 2", "OSB 3", "OSB 4"};
constexpr const char* kGipskarton[3] = {"GKB", "GKF", "GKBi"};
constexpr const char* kSperrholz[6] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
constexpr const char* kSpanplatte[4] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
constexpr const char* kFaserplatte[2] = {"Hart", "Mittelhart"};
constexpr const char* kFermacell[5] = {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
constexpr const char* kKerto_S[1] = {"21-75 mm"};
constexpr const char* kKerto_Q[2] = {"21-24 mm", "27-69 mm"};
constexpr const char* kBaubuche[3] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
constexpr const char* kSteico_LVL[3] = {"R", "X t¾24", "X t‗27"};  // ¾ ≤, ‗ ≥ in the raster font
constexpr const char* kSteico_GLVL[1] = {"R"};
constexpr const char* kOhne[1] = {"-----"};

constexpr const char* kSPAX_Kopf[7] = {"Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf",
                                       "Linsenkopf", "Rückwandkopf", "Zierkopf"};
constexpr const char* kSPAX_Gewinde[3] = {"Teilgewinde", "Doppelgewinde", "Vollgewinde"};
constexpr const char* kSPAX_Spitze[3] = {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"};
constexpr const char* kSPAX_Durchmesser[12] = {"2.0", "2.5", "3.0", "3.5", "4.0", "4.5",
                                               "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};
constexpr const char* kASSY_Kopf[11] = {
    "Senkkopf", "Senkfrästaschenkopf", "Senkfräsrippenkopf", "Linsenkopf", "Scheibenkopf",
    "Scheibenkopf II", "Zylinderkopf", "Panhead Kopf", "Kombi-/Sechskantkopf",
    "Balkenschuhschraubenkopf", "Top Head Kopf"};
constexpr const char* kASSY_Gewinde[4] = {"Teilgewinde", "Unterkopfgewinde", "Vollgewinde",
                                          "Doppelgewinde"};
constexpr const char* kASSY_Spitze[4] = {"Spitzengewinde", "Ring- / Gegengewinde",
                                         "Plus Bohrspitze Pyramidenform",
                                         "Plus Bohrspitze Spitzenform"};
constexpr const char* kASSY_Durchmesser[10] = {"3.0", "3.5", "4.0", "4.5", "5.0",
                                               "6.0", "7.0", "8.0", "10.0", "12.0"};

constexpr int kAluminium_Bleche = 51;  // alloys 0-50: the sheet and plate alloys

using Liste = std::vector<Choice_Entry>;

// N is deduced from the array, so a list follows its text array when an entry is added. The
// default colour 0 lasts only until Paint sets another.
template <std::size_t N>
Liste Make(const char* const (&texts)[N], int colour = 0) {
  Liste l;
  for (const char* t : texts) l.push_back({colour, t});
  return l;
}

// The row count is not checked against the table, because the array arrives as a bare pointer: n
// may be at most the size declared in holzgueten.h. Row k becomes entry k, which keeps list
// position and grade equal.
Liste Make_Grades(const Holzguete* rows, int n) {
  Liste l;
  for (int k = 0; k < n; ++k) l.push_back({0, rows[k].Name});
  return l;
}

// The choice lists of the materials: built at the first request and kept
// (process state: the tables are fixed, and the pages point to the lists).
struct Materiallisten {
  // Set only after Build_Lists has run through; it keeps the lists from being built a second time.
  bool Gebaut = false;
  // Typen holds all 20 types; the page codes shorten it through the count they answer, not through
  // lists of their own.
  Liste Typen, Nutzungsklassen, Beanspruchungsarten;
  Liste NH_DIN, NH_EC, LH_DIN, LH_EC, BSH_EC, BSH_DIN, GL75;
  Liste OSB, Gipskarton, Sperrholz, Spanplatte, Faserplatte, Fermacell, Kerto_S, Kerto_Q,
      Baubuche, Steico_LVL, Steico_GLVL, Steico_Wall, Steico_Joist, Stahl, Aluminium, Ohne;
  // Must not grow or change once Stahl and Aluminium are built, since their entries are made from
  // c_str() of these strings.
  std::vector<std::string> Metallnamen;  // copies of the provider's names
};

// Process state: the pages point to the lists, built once for the run.
Materiallisten L;

// The member order matters: SPAX_Listen and ASSY_Listen fill the record by position, and as all
// four members have the same type, a swap would compile unnoticed.
struct Schraubenlisten {
  Liste Kopf, Gewinde, Spitze, Durchmesser;
};

// Entry r is table row r, the same index Product_Name uses, so a picked position names the right
// product.
Liste Product_List(const Steico_Tabelle& tab) {
  Liste l;
  for (int r = 0; r < tab.Anzahl; ++r) l.push_back({0, tab.Zeilen[r].Name});
  return l;
}

// May run only once. Most lists are assigned afresh, but Metallnamen and Aluminium are appended
// to: a second run would leave 102 aluminium entries instead of 51 and invalidate pointers already
// handed out.
void Build_Lists() {
  L.Typen = Make(kTypnamen);
  L.Nutzungsklassen = Make(kNutzungsklassen);
  L.Beanspruchungsarten = Make(kBeanspruchungsarten);
  L.NH_DIN = Make_Grades(Nadelholz_DIN, 12);
  L.NH_EC = Make_Grades(Nadelholz_EC, 12);
  L.LH_DIN = Make_Grades(Laubholz_DIN, 6);
  L.LH_EC = Make_Grades(Laubholz_EC, 8);
  L.BSH_EC = Make_Grades(BSH_EC_Tabelle, 14);
  // Only rows 0-7 of the 16 are offered, because rows 8-15 repeat the same grades with other
  // strengths; with all 16, each grade would appear twice.
  L.BSH_DIN = Make_Grades(BSH_DIN_Tabelle, 8);
  L.GL75 = Make_Grades(Baubuche_GL75_Tabelle, 2);
  L.OSB = Make(kOSB);
  L.Gipskarton = Make(kGipskarton);
  L.Sperrholz = Make(kSperrholz);
  L.Spanplatte = Make(kSpanplatte);
  L.Faserplatte = Make(kFaserplatte);
  L.Fermacell = Make(kFermacell);
  L.Kerto_S = Make(kKerto_S);
  L.Kerto_Q = Make(kKerto_Q);
  L.Baubuche = Make(kBaubuche);
  L.Steico_LVL = Make(kSteico_LVL);
  L.Steico_GLVL = Make(kSteico_GLVL);
  L.Steico_Wall = Product_List(Steico_Wall_Tabelle());
  L.Steico_Joist = Product_List(Steico_Joist_Tabelle());
  L.Ohne = Make(kOhne);
  // The metal names are copied: the lists keep their texts to the end.
  L.Metallnamen.reserve(2 + kAluminium_Bleche);
  // Positions 0 and 1 hold the two steel names, so the aluminium names start at 2.
  // Get_Material_Name maps the picker positions 0 and 1 to the same codes 5 and 7.
  L.Metallnamen.emplace_back(Holz_StGuete_Name(5));
  L.Metallnamen.emplace_back(Holz_StGuete_Name(7));
  for (int id = 0; id < kAluminium_Bleche; ++id) L.Metallnamen.emplace_back(Holz_AlGuete_Name(id));
  // The pointers are taken only after the last emplace_back. Growth of the vector would move the
  // strings, and a short string can keep its characters inside the object, so an earlier c_str()
  // could dangle.
  L.Stahl = {{0, L.Metallnamen[0].c_str()}, {0, L.Metallnamen[1].c_str()}};
  // The offset 2 skips the steel names: alloy 0 is read from position 2, alloy 50 from position
  // 52, the last of the 53.
  for (int id = 0; id < kAluminium_Bleche; ++id)
    L.Aluminium.push_back({0, L.Metallnamen[2 + id].c_str()});
}

// Changes the colours in place and never the number of entries, so pointers from earlier calls
// stay valid but show the new colour.
void Paint(Liste& l, int farbe) {
  for (Choice_Entry& e : l) e.colour = farbe;
}

// Answers a pointer into the shared list, not a copy. The width is a constant chosen by the caller
// and is not measured from the texts, so a longer text needs a new constant there.
Choice_Entry* Give(Liste& l, int breite, int* pb, int* pa) {
  if (pb) *pb = breite;
  if (pa) *pa = static_cast<int>(l.size());
  return l.data();
}

}  // namespace

namespace {

// The screw-maker lists: built at the first call (the diameters in the
// colour black of that time) and never changed.
const Schraubenlisten& SPAX_Listen() {
  static const Schraubenlisten s{Make(kSPAX_Kopf), Make(kSPAX_Gewinde), Make(kSPAX_Spitze),
                                 Make(kSPAX_Durchmesser, _BLACK_CI)};
  return s;
}

const Schraubenlisten& ASSY_Listen() {
  static const Schraubenlisten s{Make(kASSY_Kopf), Make(kASSY_Gewinde), Make(kASSY_Spitze),
                                 Make(kASSY_Durchmesser, _BLACK_CI)};
  return s;
}

// Every value other than Kopf, Gewinde and Spitze gives the diameters. The pointer leads into a
// function-local static and holds until the program ends.
const Choice_Entry* Screw_List(const Schraubenlisten& s, Schrauben_Liste liste, int* anzahl) {
  const Liste* l = liste == Schrauben_Liste::Kopf      ? &s.Kopf
                   : liste == Schrauben_Liste::Gewinde ? &s.Gewinde
                   : liste == Schrauben_Liste::Spitze  ? &s.Spitze
                                                       : &s.Durchmesser;
  if (anzahl) *anzahl = static_cast<int>(l->size());
  return l->data();
}
}  // namespace

const Choice_Entry* Get_SPAX_Stringlist(Schrauben_Liste liste, int* anzahl) {
  return Screw_List(SPAX_Listen(), liste, anzahl);
}

const Choice_Entry* Get_ASSY_Stringlist(Schrauben_Liste liste, int* anzahl) {
  return Screw_List(ASSY_Listen(), liste, anzahl);
}

// Can be called any number of times. The screw lists come before the early return because they
// guard themselves; their first call also fixes the colour of the diameters.
void Create_Material_Stringlists() {
  ASSY_Listen();
  SPAX_Listen();
  if (L.Gebaut) return;
  Build_Lists();
  L.Gebaut = true;
}

// The code is either a material type, answered with its grades, or a page code: -1 the first four
// types, -2 the service classes, -3 the first nine types, -4 the kinds of stress, -5 the first
// four types with one greyed. An unknown code answers null and leaves breite and anzahl unwritten.
Choice_Entry* Init_Material_Stringlists(const Holz_Regeln& regeln, int code, int* breite, int* anzahl, int farbe) {
  const int grau = Nearest_RGB_Color_(190, 190, 190);
  Create_Material_Stringlists();
  // The repainting must come before the switch: it removes the grey a former call with -5 left in
  // the type list, and done afterwards it would wipe out the grey just set.
  for (Liste* l : {&L.Typen, &L.NH_DIN, &L.NH_EC, &L.LH_DIN, &L.LH_EC, &L.BSH_EC, &L.BSH_DIN,
                   &L.GL75, &L.OSB, &L.Gipskarton, &L.Sperrholz, &L.Spanplatte, &L.Faserplatte,
                   &L.Fermacell, &L.Kerto_S, &L.Kerto_Q, &L.Baubuche, &L.Steico_LVL,
                   &L.Steico_GLVL, &L.Steico_Wall, &L.Steico_Joist, &L.Stahl, &L.Aluminium,
                   &L.Nutzungsklassen, &L.Beanspruchungsarten})
    Paint(*l, farbe);
  const bool ec = regeln.Eurocode();
  switch (code) {
    case HMT_Steico_Joist: return Give(L.Steico_Joist, 17, breite, anzahl);
    case HMT_Steico_Wall: return Give(L.Steico_Wall, 16, breite, anzahl);
    case HMT_Steico_GLVL: return Give(L.Steico_GLVL, 7, breite, anzahl);
    case -5:
      // The first four types with "Brettschicht EC" shown grey (not
      // offered); the next call paints it again.
      L.Typen[2].colour = grau;
      if (breite) *breite = 14;
      if (anzahl) *anzahl = 4;
      return L.Typen.data();
    case -4: return Give(L.Beanspruchungsarten, 14, breite, anzahl);
    // Nine entries are the codes 0 to 8, from "Nadelholz" to "Faserplatte".
    case -3:
      if (breite) *breite = 14;
      if (anzahl) *anzahl = 9;
      return L.Typen.data();
    case -2: return Give(L.Nutzungsklassen, 2, breite, anzahl);
    case -1:
      if (breite) *breite = 14;
      if (anzahl) *anzahl = 4;
      return L.Typen.data();
    // The design code picks the table. Both softwood tables have 12 rows, but hardwood has 8 in EC
    // mode and 6 otherwise, so the hardwood grades 6 and 7 exist only in EC mode. The two glulam
    // types below have one table each, whatever the code.
    case HMT_Nadelholz: return Give(ec ? L.NH_EC : L.NH_DIN, 7, breite, anzahl);
    case HMT_Laubholz: return Give(ec ? L.LH_EC : L.LH_DIN, 3, breite, anzahl);
    case HMT_BSH_EC: return Give(L.BSH_EC, 10, breite, anzahl);
    case HMT_BSH_DIN: return Give(L.BSH_DIN, 10, breite, anzahl);
    case HMT_OSB: return Give(L.OSB, 6, breite, anzahl);
    case HMT_Gipskarton: return Give(L.Gipskarton, 6, breite, anzahl);
    case HMT_Sperrholz: return Give(L.Sperrholz, 6, breite, anzahl);
    case HMT_Spanplatte: return Give(L.Spanplatte, 7, breite, anzahl);
    case HMT_Faserplatte: return Give(L.Faserplatte, 7, breite, anzahl);
    case HMT_Fermacell: return Give(L.Fermacell, 5, breite, anzahl);
    case HMT_Kerto_S: return Give(L.Kerto_S, 7, breite, anzahl);
    case HMT_Kerto_Q: return Give(L.Kerto_Q, 7, breite, anzahl);
    case HMT_Stahlblech: return Give(L.Stahl, 9, breite, anzahl);
    case HMT_Frei:
    case HMT_Ohne: return Give(L.Ohne, 4, breite, anzahl);
    case HMT_Aluminiumblech: return Give(L.Aluminium, 15, breite, anzahl);
    case HMT_Baubuche_GL75: return Give(L.GL75, 8, breite, anzahl);
    case HMT_Baubuche: return Give(L.Baubuche, 11, breite, anzahl);
    case HMT_Steico_LVL: return Give(L.Steico_LVL, 7, breite, anzahl);
    // Here the count is 1 although the pointer is null, so a caller must test the pointer and not
    // the count alone.
    case kHolz_Frei_Code:
      if (breite) *breite = 4;
      if (anzahl) *anzahl = 1;
      return nullptr;
    default: return nullptr;
  }
}

Dependent_List Get_Material_Choice_List(const Holz_Regeln& regeln, int code, int farbe) {
  // These codes offer no real choice: the first two would give the single placeholder "-----", the
  // last a null list. They answer an empty Dependent_List before anything is repainted.
  if (code == HMT_Frei || code == HMT_Ohne || code == kHolz_Frei_Code) return {};
  // The zeros are needed: for an unknown code Init_Material_Stringlists writes neither value, and
  // the test below would read them uninitialised.
  int breite = 0, anzahl = 0;
  const Choice_Entry* liste = Init_Material_Stringlists(regeln, code, &breite, &anzahl, farbe);
  if (liste == nullptr || anzahl <= 0) return {};
  const bool produkt = code == HMT_Steico_Wall || code == HMT_Steico_Joist;
  return {liste, anzahl, produkt ? "das Produkt" : "die Güteklasse"};
}

std::string Guete_nach_Normwechsel(const NAD_EC5_Params* annex, int art, int alte_norm, int neue_norm, int* guete) {
  // Gives the grade list of the type under either design code. For softwood and hardwood the two
  // codes lead to separate vectors, so both lists can be held at once; for the other types it is
  // the same list twice. Each call also repaints the shared lists black.
  const auto gueten = [annex, art](int norm) {
    return Get_Material_Choice_List(Holz_Regeln_des_Codes(norm, annex), art, _BLACK_CI);
  };
  return Switch_Dependent_Choice(gueten, alte_norm, neue_norm, guete, "nach der gewählten Norm");
}

// The array is returned by value, so the caller owns it and its colour is untouched by later
// repainting of the shared lists.
std::array<Beplankung_Eintrag, 10> Give_Beplankung_SCView_Stringlist2(int* breite, int* anzahl,
                                                                      int farbe) {
  // The offered types have gaps, so position and type code differ: position 8 is code 14, "Frei".
  // Each entry therefore carries its code as the third value, and a selection must be read from
  // there.
  static constexpr int kCodes[10] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
  std::array<Beplankung_Eintrag, 10> liste{};
  Create_Material_Stringlists();
  for (int k = 0; k < 10; ++k) liste[k] = {farbe, kTypnamen[kCodes[k]], kCodes[k]};
  if (breite) *breite = 11;
  if (anzahl) *anzahl = 10;
  return liste;
}

// Gives the bare texts without colours and without needing the built lists. Types named from grade
// tables, product tables or the metal provider answer null with a count of 0.
const char* const* Get_Material_Listennamen(int typ, int* anzahl) {
  // The array is taken by reference so that std::size still sees its length; passed as a pointer,
  // the count would be lost.
  auto give = [anzahl](const auto& names) -> const char* const* {
    if (anzahl) *anzahl = static_cast<int>(std::size(names));
    return names;
  };
  switch (typ) {
    case HMT_OSB: return give(kOSB);
    case HMT_Gipskarton: return give(kGipskarton);
    case HMT_Sperrholz: return give(kSperrholz);
    case HMT_Spanplatte: return give(kSpanplatte);
    case HMT_Faserplatte: return give(kFaserplatte);
    case HMT_Fermacell: return give(kFermacell);
    case HMT_Kerto_S: return give(kKerto_S);
    case HMT_Kerto_Q: return give(kKerto_Q);
    case HMT_Baubuche: return give(kBaubuche);
    case HMT_Steico_LVL:
    case HMT_Steico_GLVL: return give(kSteico_LVL);
    default:
      if (anzahl) *anzahl = 0;
      return nullptr;
  }
}

// -------------------------------------------------------------------- names

namespace {

constexpr const char* kNicht_Definiert = "nicht definiertes Material";

// Name of a grade-table type (0-3, 17) in the current mode, null outside.
const char* Table_Grade_Name(const Holz_Regeln& regeln, int typ, int guete) {
  const bool ec = regeln.Eurocode();
  switch (typ) {
    case HMT_Nadelholz:
      return guete >= 0 && guete <= 11 ? (ec ? Nadelholz_EC : Nadelholz_DIN)[guete].Name : nullptr;
    case HMT_Laubholz:
      // The upper bound moves with the design code: grade 7 has a name in EC mode and gives null
      // otherwise, where the table ends at row 5.
      if (guete < 0 || guete > (ec ? 7 : 5)) return nullptr;
      return (ec ? Laubholz_EC : Laubholz_DIN)[guete].Name;
    case HMT_BSH_EC: return guete >= 0 && guete <= 13 ? BSH_EC_Tabelle[guete].Name : nullptr;
    // The bound is 7 although the table has 16 rows, matching the eight grades the choice list
    // offers.
    case HMT_BSH_DIN: return guete >= 0 && guete <= 7 ? BSH_DIN_Tabelle[guete].Name : nullptr;
    case HMT_Baubuche_GL75:
      return guete >= 0 && guete <= 1 ? Baubuche_GL75_Tabelle[guete].Name : nullptr;
    default: return nullptr;
  }
}

// Grade name of a list type (4-11, 18, 19, -11), null outside the list.
const char* List_Grade_Name(int typ, int guete) {
  int n = 0;
  const char* const* names = Get_Material_Listennamen(typ, &n);
  // The null test must stand first, since a type without a text array gives no pointer to index.
  // Grade 1 of Fermacell gives "12,5 mm"; grade 5 lies outside the five texts and gives null.
  return names && guete >= 0 && guete < n ? names[guete] : nullptr;
}

const char* Product_Name(const Steico_Tabelle& tab, int guete) {
  return guete >= 0 && guete < tab.Anzahl ? tab.Zeilen[guete].Name : nullptr;
}

}  // namespace

std::string Get_Material_Name(const Holz_Regeln& regeln, int typ_arg, int guete) {
  Create_Material_Stringlists();
  // The low byte is read as signed so that the negative types survive: -13 becomes 243 and then
  // -13 again. Higher bits are dropped, so 256 reads as 0, softwood, and -999 reads as 25, which
  // ends in the text for an undefined material.
  const int typ = static_cast<signed char>(typ_arg & 0xFF);
  // Prefix + grade name; a grade outside the list gives the prefix alone.
  auto with = [](const char* prefix, const char* name) {
    std::string text = prefix;
    if (name) text += name;
    return text;
  };
  // Grade-table types: prefix + name, or the bare type word.
  auto table = [&](const char* word) {
    // The blank is added only together with a name, so an unknown hardwood grade gives "Laubholz"
    // without a trailing blank. The prefixes passed to the other helper carry their blank
    // themselves and keep it when the name is absent.
    const char* name = Table_Grade_Name(regeln, typ, guete);
    std::string text = word;
    if (name) text = text + " " + name;
    return text;
  };
  switch (typ) {
    case HMT_Nadelholz: return table("Nadelvollholz");
    case HMT_Laubholz: return table("Laubholz");
    case HMT_BSH_EC: return table("Brettschichtholz EC");
    case HMT_BSH_DIN: return table("Brettschichtholz DIN");
    case HMT_Baubuche_GL75: return table("Baubuche GL75");
    // The grade texts already begin with "OSB", so no prefix is put in front; the bare word serves
    // only when the grade is unknown.
    case HMT_OSB: {
      const char* name = List_Grade_Name(typ, guete);
      return std::string(name ? name : "OSB");
    }
    case HMT_Gipskarton: return with("Gipskarton ", List_Grade_Name(typ, guete));
    case HMT_Sperrholz: return with("Sperrholz ", List_Grade_Name(typ, guete));
    case HMT_Spanplatte: return with("Spanplatte ", List_Grade_Name(typ, guete));
    case HMT_Faserplatte: return with("Faserplatte ", List_Grade_Name(typ, guete));
    case HMT_Fermacell: return with("Fermacell ", List_Grade_Name(typ, guete));
    case HMT_Kerto_S: return with("Kerto-S ", List_Grade_Name(typ, guete));
    case HMT_Kerto_Q: return with("Kerto-Q ", List_Grade_Name(typ, guete));
    case HMT_Baubuche: return with("Baubuche ", List_Grade_Name(typ, guete));
    case HMT_Steico_Wall: return with("Steico Wall ", Product_Name(Steico_Wall_Tabelle(), guete));
    case HMT_Steico_Joist:
      return with("Steico Joist ", Product_Name(Steico_Joist_Tabelle(), guete));
    case HMT_Steico_GLVL: return with("Steico GLVL ", List_Grade_Name(typ, guete));
    case HMT_Steico_LVL: return with("Steico LVL ", List_Grade_Name(typ, guete));
    case HMT_Stahlblech: {
      // Picker index 0 is S235 (steel grade code 5), 1-3 S355 (code 7);
      // above 3 the index is the steel grade code itself.
      if (guete < 0) return with("Stahlblech ", nullptr);
      const int code = guete == 0 ? 5 : guete <= 3 ? 7 : guete;
      return with("Stahlblech ", Holz_StGuete_Name(code));
    }
    case HMT_Aluminiumblech:
      // A negative grade is caught here and leaves the prefix alone; other values go to the
      // provider without an upper check.
      return with("Aluminiumblech ", guete < 0 ? nullptr : Holz_AlGuete_Name(guete));
    case HMT_Ohne: return with("ohne", nullptr);
    case HMT_Frei: return with("frei ", nullptr);
    default: return std::string(kNicht_Definiert);
  }
}

std::string Get_Material_Guetename(const Holz_Regeln& regeln, int typ_arg, int guete) {
  Create_Material_Stringlists();
  const int typ = static_cast<signed char>(typ_arg & 0xFF);
  // Stays null when the type has no case below or the grade lies outside its list, so both end in
  // the same fallback text.
  const char* name = nullptr;
  switch (typ) {
    case HMT_Nadelholz: case HMT_Laubholz: case HMT_BSH_EC: case HMT_BSH_DIN:
    case HMT_Baubuche_GL75:
      name = Table_Grade_Name(regeln, typ, guete);
      break;
    case HMT_OSB: case HMT_Gipskarton: case HMT_Sperrholz: case HMT_Spanplatte:
    case HMT_Faserplatte: case HMT_Fermacell: case HMT_Kerto_S: case HMT_Kerto_Q:
    case HMT_Baubuche: case HMT_Steico_LVL: case HMT_Steico_GLVL:
      name = List_Grade_Name(typ, guete);
      break;
    case HMT_Stahlblech: name = Holz_StGuete_Name(guete); break;
    // The grade is not looked at for this type or the next: a fixed text stands for both.
    case HMT_Frei: name = "frei "; break;
    case HMT_Ohne: name = "--- "; break;
    default: break;
  }
  // A grade outside its list is not a material (never the previous text).
  if (!name) return std::string(kNicht_Definiert);
  return std::string(name);
}

const char* Get_VM_Typname(int vm_typ, int generisch) {
  static constexpr const char* kNamen[49] = {
      "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer",
      "Schraube 1A", "Schraube 1B", "Schraube 1C", "Schraube 2A", "Schraube 2B",
      "Schraube 2C", "Schraube 3A", "Schraube 3B", "Schraube 3C",
      "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
      "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfräst.kopf",
      "Sondernagel 1A", "Sondernagel 1B", "Sondernagel 1C", "Sondernagel 2A",
      "Sondernagel 2B", "Sondernagel 2C", "Sondernagel 3A", "Sondernagel 3B",
      "Sondernagel 3C", "Ringdübel A1", "Scheibendübel C1", "Scheibendübel C5",
      "Scheibendübel C10", "Stabdübel", "Bolzen", "Scheibendübel B1", "Scheibendübel C2",
      "Scheibendübel C11", "Sondernagel 1D", "Sondernagel 1E", "Sondernagel 1F",
      "Sondernagel 2D", "Sondernagel 2E", "Sondernagel 2F", "Sondernagel 3D",
      "Sondernagel 3E", "Sondernagel 3F", "ASSY benutzerdefiniert", "SPAX benutzerdefiniert",
      "Simpson CNA", "Simpson CSA"};
  // The codes begin at -2, hence the shift by 2: -2 reads position 0, "ohne Verbund", and 46 reads
  // position 48, the last of the 49. A new name needs both the array size and this bound raised.
  if (vm_typ < -2 || vm_typ > 46) return "nicht definiert";
  const char* name = kNamen[vm_typ + 2];
  // The generic form merges variants: 5, "Schraube 2A", becomes "Holzschraube". Paired connectors
  // keep two codes and name their own type first, so 25 gives "Ringdübel A1/B1" and 31
  // "Scheibendübel B1/A1". Codes without a group, such as 27 or 29, keep their specific name.
  if (generisch) {
    if (vm_typ >= 2 && vm_typ <= 10) name = "Holzschraube";
    else if ((vm_typ >= 16 && vm_typ <= 24) || (vm_typ >= 34 && vm_typ <= 42)) name = "Sondernagel";
    else if (vm_typ == 25) name = "Ringdübel A1/B1";
    else if (vm_typ == 26) name = "Scheibendübel C1/C2";
    else if (vm_typ == 28) name = "Scheibendübel C10/C11";
    else if (vm_typ == 31) name = "Scheibendübel B1/A1";
    else if (vm_typ == 32) name = "Scheibendübel C2/C1";
    else if (vm_typ == 33) name = "Scheibendübel C11/C10";
  }
  return name;  // a literal: choice lists may keep the pointer
}

}  // namespace kuvo::timber
