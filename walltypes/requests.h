// Requests that the calculation sends to the module of an element's material.
//
// The load distribution never computes anything material-specific: it asks
// the module of the element's material code, and for walls and columns the
// operation of that kind (solid-timber columns are answered by the timber
// column operations). The modules of the materials (the user-defined
// elements of walltypes/userdef among them) register their operations in
// Get_Walltype_Module at start-up. A request to a
// module that has not registered answers "not available", which the elastic
// splitting reports as "stiffness not determinable" with a plain text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/objekt.h"
#include "common/pass_memo.h"
#include "walltypes/nachweis_kontext.h"

namespace kuvo {

// The deformation switches of the elastic-splitting options, handed to the
// materials as they stand.
struct Steifigkeit_Schalter {
  int Biegeverformung = 1;
  int Schubverformung = 1;
  int Elastizitaet_Riegel = 1;
  int Elastizitaet_Stiele = 1;
  int Elastizitaet_Diagonalen = 1;
  int Nachgiebigkeit_VM = 1;
  int Schubbeanspruchung_Beplankung = 1;
  int Normalkraft_Randrippen = 1;
  int Querdruck_Randrippe = 1;
};

// Stiffness answer: C kN/m, E kN/m², A m², I m⁴ (0 where not determinable).
struct Steifigkeit_Werte {
  double C = 0, E = 0, A = 0, I = 0;
  // Why the values could not be determined: the module names the field and
  // the rule where it knows them ("Verbindungsmittel hinten: Seitenholz 2 zu
  // dünn, Spaltgefahr gem. Gl. (8.19)", "keine Beplankung"); empty where it
  // does not, and the calculation's stop then names the value that is
  // missing (Steifigkeit_Grund, distribution/splitting.cpp).
  std::string Grund;
};

// Torsion stiffness of a wall about its own vertical axis (St. Venant) for
// the non-sway check: what the wall's section gives. A solid plate gives
// I_T = L·t³/3; a steel bracing the St. Venant stiffness of its posts (the
// frame of posts, beam and rods is no closed plate); a wall whose torsion
// the program cannot compute gives nothing and is left out of the sum, on
// the safe side.
enum class Torsion_Ansatz {
  Nicht_Angesetzt,  // no stiffness taken
  Platte,           // solid plate, L·t³/3
  Stiele,           // the posts' own St. Venant stiffness
};
struct Torsion_Werte {
  double I_T = 0;  // m⁴
  double G = 0;    // kN/m², the shear modulus that goes with I_T
  Torsion_Ansatz Ansatz = Torsion_Ansatz::Nicht_Angesetzt;
};

// The material's tables in the options part of the walls chapter, for kind
// 0 walls and 1 columns. The chapter asks every module in its printing
// order: Vorbereiten once, then per kind with elements and a heading the
// heading, and for each table the head (part 0, no element), one row per
// element of the kind (part 1) and the end (part 2); Nach_Art for each
// element of a kind after its tables; Abschluss after both kinds. The
// chapter hands Tabelle and Abschluss the calculation's context k (code,
// annex blocks, the materials' project-wide options).
struct Wand_Tafeln {
  const char* Ueberschrift[2] = {nullptr, nullptr};  // null: the kind is not printed
  // counts: elements per kind; answers the number of tables per kind.
  void (*Vorbereiten)(const int counts[2], int tables[2]) = nullptr;
  // h: storey height (m).
  void (*Tabelle)(const Nachweis_Kontext& k, FILE* doc, int kind, int table, int part, const Objekt* o,
                  double h) = nullptr;
  // A table written whole in one call instead (its state then lives in that
  // call): the elements of the kind in number order; h: storey height (m).
  // When given, Tabelle is not called.
  void (*Tafel)(FILE* doc, int kind, int table, const std::vector<const Objekt*>& elements, double h) = nullptr;
  void (*Nach_Art)(int kind, const Objekt& o) = nullptr;
  // printed: the kinds whose heading was printed; objects: all elements
  // sorted by number.
  void (*Abschluss)(const Nachweis_Kontext& k, FILE* doc, const int counts[2], const bool printed[2],
                    const std::vector<Objekt*>& objects, double h) = nullptr;
};

// The material's result tables in the protocol of the check chapter, for
// kind 0 walls and 1 columns: per kind with elements (and with its print
// switch set, where one is named) the title, then for each of Anzahl's
// tables the head (phase 0, no element), one row per element of the kind
// (phase 1) and the end (phase 2). The chapter hands Tabelle the
// calculation's context k.
struct Ergebnis_Tafeln {
  const char* Titel[2] = {nullptr, nullptr};  // null: the kind is not printed
  int Schalter[2] = {0, 0};                   // print switch that must be set too; 0 none
  // counts: elements per kind; level: the print list's detail level.
  int (*Anzahl)(int kind, const int counts[2], int level) = nullptr;
  // h: storey height (m).
  void (*Tabelle)(const Nachweis_Kontext& k, FILE* doc, int kind, int table, int phase, const Objekt* o, double h,
                  int level) = nullptr;
};

// Panel user data of the result pages: one element's card.
struct Result_Panel_Daten {
  int32_t Nummer = 0;
  int32_t Material = 0;
  int32_t Stuetze = 0;
  double Laenge = 0;            // m
  double Hoehe = 0;             // m
  const void* Daten = nullptr;  // the material's sub-record
  const Objekt_Result* Result = nullptr;
};

// Values of the utilisation overview of one element: the maximum
// utilisation u (fraction; negative when the result is not valid) and, for
// concrete, the reinforcement (a_sh, a_sv, As_z of a wall; A_s of a column
// in a_sh).
struct Ausnutzung_Werte {
  double u = 0;
  double a_sh = 0, a_sv = 0, As_z = 0;
};

// The working copy of an element's sub-record that a calculation's checks
// work on. A material whose check writes the derived fields of its record
// (stud count, member copies, check blocks) gets a result record that
// carries this copy beside its results: the copy is taken from the
// element's record when the result record is made, the checks of the
// calculation write into the copy, and the model's record stays as it was
// read or entered.
template <class Rec>
struct Gerechneter_Satz {
  virtual ~Gerechneter_Satz() = default;
  Rec Satz{};
};

// The sub-record `Feld` as the last calculation left it (its result
// record's working copy), else the element's own record: what the chapters
// and panels print beside the results.
template <class Rec>
const Rec& Satz_der_Rechnung(const Objekt_Eigenschaften& e, Rec Objekt_Eigenschaften::*Feld) {
  if (const auto* g = dynamic_cast<const Gerechneter_Satz<Rec>*>(e.Result.get())) return g->Satz;
  return e.*Feld;
}

// The common calling form of the materials' table printers, adapted to the
// Tabelle entries: head and end calls pass no element (number 0, lengths 0,
// no record); a row passes the element's number, length, the storey height
// and its sub-record `Feld` as the last calculation left it. A printer that takes the storey height in its
// head and end calls too sets `Hoehe_immer`. A printer that takes the
// calculation's context as its last argument is handed it.
template <auto Print, class... A>
void Drucke_im_Kontext(const Nachweis_Kontext& k, A... a) {
  if constexpr (std::is_invocable_v<decltype(Print), A..., const Nachweis_Kontext&>) Print(a..., k);
  else Print(a...);
}
template <class Rec, auto Print, Rec Objekt_Eigenschaften::*Feld>
void Tafel_Zeile(const Nachweis_Kontext& k, FILE* doc, int kind, int table, int part, const Objekt* o, double h) {
  if (o == nullptr)
    Drucke_im_Kontext<Print>(k, doc, kind, table, part, 0, 0.0, 0.0, static_cast<const Rec*>(nullptr));
  else
    Drucke_im_Kontext<Print>(k, doc, kind, table, part, o->Nummer, o->Laenge, h,
                             &Satz_der_Rechnung(o->Eigenschaften, Feld));
}
template <class Rec, auto Print, Rec Objekt_Eigenschaften::*Feld, bool Hoehe_immer = false>
void Ergebnis_Zeile(const Nachweis_Kontext& k, FILE* doc, int kind, int table, int phase, const Objekt* o, double h,
                    int level) {
  if (o == nullptr)
    Drucke_im_Kontext<Print>(k, doc, kind, table, phase, 0, 0.0, Hoehe_immer ? h : 0.0,
                             static_cast<const Rec*>(nullptr), level, static_cast<const Objekt_Result*>(nullptr));
  else
    Drucke_im_Kontext<Print>(k, doc, kind, table, phase, o->Nummer, o->Laenge, h,
                             &Satz_der_Rechnung(o->Eigenschaften, Feld), level, o->Eigenschaften.Result.get());
}

// Operations of one material module. Every entry may be null (not linked).
struct Walltype_Module {
  // Walls: sub-record from the element, L (m), h (m), switches.
  void (*Steifigkeit_Wand)(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                           Steifigkeit_Werte& out) = nullptr;
  // Columns: E and A only.
  void (*Steifigkeit_Stuetze)(const Objekt& o, Steifigkeit_Werte& out) = nullptr;
  // Torsion stiffness of a wall (Torsion_Werte); E: the wall's modulus as
  // the elastic splitting took it (kN/m²). Null: the material's torsion is
  // not taken.
  void (*Torsion_Wand)(const Objekt& o, double E, Torsion_Werte& out) = nullptr;
  double (*Eigengewicht_Wand)(const Objekt& o, double L, double h) = nullptr;   // kN/m
  double (*Eigengewicht_Stuetze)(const Objekt& o, double h) = nullptr;          // kN
  // A fresh result record for the element (with the working copy of its
  // sub-record where the material's checks write into one).
  std::unique_ptr<Objekt_Result> (*New_Result_Wand)(const Objekt& o) = nullptr;
  std::unique_ptr<Objekt_Result> (*New_Result_Stuetze)(const Objekt& o) = nullptr;
  // Design checks: code -1 initialises the record; loads kN/m, kN; k the
  // calculation's code, annex blocks and host application. The element is
  // read only; what the check works out goes into res.
  void (*Check_Wand)(const Nachweis_Kontext& k, const Objekt& o, double L, double h, int code, double qa,
                     double qe, double H, Objekt_Result* res) = nullptr;
  void (*Check_Stuetze)(const Nachweis_Kontext& k, const Objekt& o, double h, int code, double N,
                        Objekt_Result* res) = nullptr;
  double (*MaxAusnutzung_Wand)(const Objekt_Result* res) = nullptr;
  double (*MaxAusnutzung_Stuetze)(const Objekt_Result* res) = nullptr;

  // Property sheet of walls and columns, by column flag: the material page
  // (page 2) and the check page (page 3) fill the page area from the
  // working copy's sub-record of this material.
  using Properties_Page_Fn = void (*)(int area, Objekt_Eigenschaften& copy);
  Properties_Page_Fn Material_Page[2] = {nullptr, nullptr};
  Properties_Page_Fn Nachweis_Page[2] = {nullptr, nullptr};
  // Preparation of the working copy before the sheet opens and its
  // completion after "bestätigen".
  void (*Prepare_Props)(Objekt_Eigenschaften& copy) = nullptr;
  void (*Apply_Props)(Objekt_Eigenschaften& copy) = nullptr;
  // Before "bestätigen" takes the working copy: the first value of this
  // material's sub-record that the project file's reader would refuse for
  // the kind shown (copy.Stuetze), named as the reader names it; empty when
  // the reader takes the record. Null where the pages' fields already hold
  // every value the reader holds.
  std::string (*Check_Props)(const Objekt_Eigenschaften& copy) = nullptr;
  // The design code switched (0 DIN, 1 Eurocode): the choices of this
  // material's sub-record whose lists depend on the code keep their entry
  // by its name or take the new list's first; one line for each choice put
  // in place of another. Null: no list of the material depends on it.
  std::vector<std::string> (*Normwechsel)(Objekt_Eigenschaften& e, int alte_norm, int neue_norm) = nullptr;

  // Walls chapter: material description and check options.
  Wand_Tafeln Tafeln;
  // Check chapter: the protocol of the design checks.
  Ergebnis_Tafeln Ergebnisse;
  // Result tab: the card's panel by column flag (user_data a
  // Result_Panel_Daten) and the overview values of a record (may be null);
  // without Uebersicht the overview shows MaxAusnutzung_Wand/_Stuetze.
  void (*Result_Panel[2])(int x1, int y1, int x2, int y2, void* user_data) = {nullptr, nullptr};
  // The element's sub-record of this material as the last calculation left
  // it (Result_Panel_Daten::Daten).
  const void* (*Teilsatz)(const Objekt_Eigenschaften& e) = nullptr;
  Ausnutzung_Werte (*Uebersicht)(int column_flag, const Objekt_Result* r) = nullptr;
  // Why a record holds no valid result, in a few words for the summary
  // ("Querschnitt fehlt"); null when the module does not know or the record
  // is valid.
  const char* (*Grund_ohne_Ergebnis)(int column_flag, const Objekt_Result* r) = nullptr;
  // 3D scene (walltypes/scene3d.h): a wall from (xa, ya) to (xe, ye), a
  // column at (x, y), both of the given height (m), as face records; null:
  // the element is not drawn.
  void (*Foto_Wand)(FILE* file, const Objekt_Eigenschaften& props, double xa, double ya, double xe, double ye,
                    double height) = nullptr;
  void (*Foto_Stuetze)(FILE* file, const Objekt_Eigenschaften& props, double x, double y, double height) = nullptr;
  // Files the material's checks read: written before the checks of a
  // calculation with elements of the material, removed after them.
  void (*Vor_Nachweisen)() = nullptr;
  void (*Nach_Nachweisen)() = nullptr;
  // One pass of the checks over all elements (Calc_Results_of_All) begins
  // and ends: the module may keep work that depends only on a record's
  // input for the pass (timber connections, steel sections) and drops it at
  // the end, so that nothing outlives an edit between two calculations.
  void (*Beginn_Nachweisdurchgang)() = nullptr;
  void (*Ende_Nachweisdurchgang)() = nullptr;
  // A calculation begins: what the module derives from the project's design
  // code (masonry's material values, ...) is derived anew now, before the
  // first stiffness, so that nothing an earlier calculation or page left is
  // read. The engines keep no code of their own: they are handed it.
  void (*Beginn_Rechnung)() = nullptr;
};

// Begins a calculation in every registered module (Beginn_Rechnung).
void Beginn_der_Rechnung();

// Begins the pass of the checks in every registered module and ends it
// when the scope is left.
class Nachweisdurchgang : Durchgang_Bereich {
 public:
  Nachweisdurchgang();
  ~Nachweisdurchgang();
};

// The module of material code 0..5 (null outside). Every entry is empty
// until the material's module registers: each material folder has one
// Register_<Material>() (Register_Holz, Register_Mauerwerk,
// Register_Stahlbeton, Register_Stahl, Register_Frei, Register_Vollholz)
// that fills all of its entries; the program's start-up and the test
// programs call those.
Walltype_Module* Get_Walltype_Module(int material);

// The module and its kind that answer an element: solid-timber columns are
// answered by the timber column operations. Null for material codes outside
// 0..5.
Walltype_Module* Module_of_Element(int material, int column_flag);

// Stiffness request of an element. Clears `out` first. Answers false when the
// material's module has not registered the operation (nothing asked).
bool Request_Steifigkeit(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out);

// Torsion stiffness of a wall for the non-sway check, E the splitting's
// modulus (kN/m²). Clears `out` first; a module without the entry, a
// column, a refused material record or a code outside 0..5 answer nothing
// taken (Nicht_Angesetzt).
void Request_Torsion(const Objekt& o, double E, Torsion_Werte& out);
// The answer of a solid plate of the element's length L and thickness t:
// I_T = L·t³/3, G = E/2.4 (ν = 0.2). The modules of solid walls register it.
void Torsion_Vollplatte(const Objekt& o, double E, Torsion_Werte& out);

// Dead weight: wall kN/m, column kN. Answers false when not available
// (weight then 0).
bool Request_Eigengewicht(const Objekt& o, double L, double h, double& weight);

// A fresh result record of the element's kind, with the working copy of the
// element's sub-record as it stands now where the material's checks write
// into one; null for a solid-timber column, a material code outside 0..5 or
// a module not linked.
std::unique_ptr<Objekt_Result> Request_New_Result(const Objekt& o);
// Design check of a wall or column under the calculation's context k; does
// nothing without record or module.
void Request_Check_Wand(const Nachweis_Kontext& k, const Objekt& o, double L, double h, int code, double qa,
                        double qe, double H, Objekt_Result* res);
void Request_Check_Stuetze(const Nachweis_Kontext& k, const Objekt& o, double h, int code, double N,
                           Objekt_Result* res);
// Maximum utilisation by material and column flag; the reinforced-concrete
// column answers its reinforcement accessor. -1.0 when no module answers.
double Request_MaxAusnutzung(const Objekt& o);

// Why the element cannot be calculated because its material record was
// refused when it was read ("Materialdaten fehlerhaft: Zeile 3, Wert ...");
// empty for a sound record. Such an element answers no stiffness (with this
// text as the reason), no check and no utilisation (-1).
std::string Get_Materialdaten_Fehler(const Objekt& o);

// Why the element has no valid result, in a few words for the summary of
// the results: "Materialdaten fehlerhaft" for a refused material record,
// else the module's reason for its record; empty when nobody knows.
std::string Get_Grund_ohne_Ergebnis(const Objekt& o);

// German name of a material that cannot be calculated in this build, for the
// error explanation ("Holztafel", "Mauerwerk", ...).
const char* Walltype_Module_Name(int material, int column_flag);

}  // namespace kuvo
