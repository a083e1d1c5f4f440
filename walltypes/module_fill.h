// The common entries of a wall-type module, filled from a material's typed
// functions. Each material's Register_<Material>() names its functions (the
// sub-record field of Objekt_Eigenschaften, the result record, the engine's
// weight, check, utilisation, scene, page and panel functions) and states
// by hand only what differs from the common shape; the adapters here pass
// the sub-record and the result record in the form each function takes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "common/files/record_text.h"
#include "walltypes/requests.h"

namespace kuvo::modul {

// An element's sub-record handed to a material function as reference or
// pointer, whichever it takes. The requests hand the element as const and
// the element's record is only read: Satz(const Objekt&) hands it on as
// const. A material function that writes the derived fields of its record
// (stud count, member copies, check blocks) is handed a copy: the stiffness
// and weight requests a copy of their own, the checks the working copy in
// the element's result record (Gerechneter_Satz).
template <class Rec>
struct Satz_Arg {
  Rec& r;
  operator Rec&() const { return r; }
  operator Rec*() const { return &r; }
};

template <auto Feld>
auto Satz(const Objekt& o) {
  const auto& r = o.Eigenschaften.*Feld;
  return Satz_Arg<std::remove_reference_t<decltype(r)>>{r};
}
template <auto Feld>
auto Satz(Objekt_Eigenschaften& e) {
  auto& r = e.*Feld;
  return Satz_Arg<std::remove_reference_t<decltype(r)>>{r};
}

// The type of the sub-record field Feld.
template <auto Feld>
using Satztyp = std::remove_cvref_t<decltype(std::declval<Objekt_Eigenschaften&>().*Feld)>;

// Whether the material function F takes its record (the first parameter)
// as a writable reference or pointer.
template <class F>
struct Erster_Parameter;
template <class R, class P, class... A>
struct Erster_Parameter<R (*)(P, A...)> {
  using type = P;
};
template <auto F>
constexpr bool Schreibt_Satz =
    !std::is_const_v<std::remove_pointer_t<std::remove_reference_t<typename Erster_Parameter<decltype(F)>::type>>>;

// A result record Res that carries the checks' working copy of the record.
template <class Res, class Rec>
struct Result_mit_Satz final : Res, Gerechneter_Satz<Rec> {};

// A result record handed to a material function as the record type it
// takes (null when the record is of another type).
struct Result_Arg {
  Objekt_Result* r;
  template <class R>
  operator R*() const {
    return dynamic_cast<R*>(r);
  }
};
struct Result_Const_Arg {
  const Objekt_Result* r;
  template <class R>
  operator const R*() const {
    return dynamic_cast<const R*>(r);
  }
};

template <auto F>
constexpr bool Gegeben = !std::is_null_pointer_v<decltype(F)>;
// F is a function of the entry's own type and is taken as it is.
template <auto F, class Entry>
constexpr bool Eintrag_selbst = std::is_convertible_v<decltype(F), Entry>;

// Stiffness answer from an engine's value record with the fields E, A, I
// and the spring stiffness k or K.
template <class S>
void Steifigkeit_aus(const S& s, Steifigkeit_Werte& out) {
  if constexpr (requires { s.K; }) out.C = s.K;
  else out.C = s.k;
  out.E = s.E;
  out.A = s.A;
  out.I = s.I;
}
// No stiffness for a record that its reader would refuse (a value the
// pages let through by another way): the values are 0 and the reason names
// the finding after `kopf`, as for a record refused when it was read. True
// when there is a finding.
inline bool Ohne_Steifigkeit_bei(const std::string& befund, Steifigkeit_Werte& out,
                                 const char* kopf = "Materialdaten fehlerhaft: ") {
  if (befund.empty()) return false;
  out = Steifigkeit_Werte{};
  out.Grund = kopf + befund;
  return true;
}

template <class S>
void Steifigkeit_Stuetze_aus(const S& s, Steifigkeit_Werte& out) {
  out.E = s.E;
  out.A = s.A;
}

template <class Res>
std::unique_ptr<Objekt_Result> Neu(const Objekt&) {
  return std::make_unique<Res>();
}
// A result record with the working copy of the element's record as it
// stands when the calculation begins.
template <class Res, auto Feld>
std::unique_ptr<Objekt_Result> Neu_mit_Satz(const Objekt& o) {
  auto r = std::make_unique<Result_mit_Satz<Res, Satztyp<Feld>>>();
  r->Satz = o.Eigenschaften.*Feld;
  return r;
}
template <auto Feld>
const void* Teilsatz_von(const Objekt_Eigenschaften& e) {
  return &Satz_der_Rechnung(e, Feld);
}

// An argument of a request handed on to the material function: the result
// record as the type the function takes, every other value as it is.
inline Result_Arg Weiter(Objekt_Result* r) { return {r}; }
inline Result_Const_Arg Weiter(const Objekt_Result* r) { return {r}; }
template <class T>
T Weiter(T v) {
  return v;
}

// An entry of the module (type Entry) answered by the material function F:
// requests on an element pass its sub-record (field Feld), the scene
// writers the sub-record of the properties, the utilisation the result
// record; the other arguments go on unchanged.
template <auto Feld, auto F, class Entry>
struct Adapter;
template <auto Feld, auto F, class R, class... A>
struct Adapter<Feld, F, R (*)(const Objekt&, A...)> {
  static R Call(const Objekt& o, A... a) {
    if constexpr (Schreibt_Satz<F>) {
      // The derived fields the function writes belong to this request only.
      Satztyp<Feld> kopie = o.Eigenschaften.*Feld;
      return F(Satz_Arg<Satztyp<Feld>>{kopie}, Weiter(a)...);
    } else {
      return F(Satz<Feld>(o), Weiter(a)...);
    }
  }
};
template <auto Feld, auto F, class... A>
struct Adapter<Feld, F, void (*)(FILE*, const Objekt_Eigenschaften&, A...)> {
  static void Call(FILE* f, const Objekt_Eigenschaften& p, A... a) { F(f, p.*Feld, a...); }
};
template <auto Feld, auto F, class R>
struct Adapter<Feld, F, R (*)(const Objekt_Result*)> {
  static R Call(const Objekt_Result* r) { return F(Weiter(r)); }
};

// A check is handed the calculation's context as its last argument where it
// takes one.
template <auto F, class... X>
void Rufe_Check(const Nachweis_Kontext& k, X... x) {
  if constexpr (std::is_invocable_v<decltype(F), X..., const Nachweis_Kontext&>) F(x..., k);
  else F(x...);
}
// A check that only reads its record is handed the element's record; one
// that writes into it works on the working copy of the result record it is
// handed (the last argument), and a result record without one is of
// another module and is left alone.
inline void Merke_Result(Objekt_Result*& r, Objekt_Result* p) { r = p; }
template <class T>
void Merke_Result(Objekt_Result*&, T) {}
template <auto Feld, auto F, class Entry>
struct Check_Adapter;
template <auto Feld, auto F, class... A>
struct Check_Adapter<Feld, F, void (*)(const Nachweis_Kontext&, const Objekt&, A...)> {
  static void Call(const Nachweis_Kontext& k, const Objekt& o, A... a) {
    if constexpr (Schreibt_Satz<F>) {
      Objekt_Result* r = nullptr;
      (Merke_Result(r, a), ...);
      auto* g = dynamic_cast<Gerechneter_Satz<Satztyp<Feld>>*>(r);
      if (g == nullptr) return;
      Rufe_Check<F>(k, Satz_Arg<Satztyp<Feld>>{g->Satz}, Weiter(a)...);
    } else {
      Rufe_Check<F>(k, Satz<Feld>(o), Weiter(a)...);
    }
  }
};

// Sets an entry to the material function F through its adapter; a
// function of the entry's own type is taken as it is, nullptr leaves the
// entry empty.
template <auto Feld, auto F, class Entry>
void Setze(Entry& e) {
  if constexpr (Eintrag_selbst<F, Entry>) e = F;
  else if constexpr (Gegeben<F>) e = &Adapter<Feld, F, Entry>::Call;
}

// The entries of one kind of element (walls, or columns): the stiffness
// (the module's own request function), the dead weight, the result record
// Res, the check, the maximum utilisation and the scene writer; and the
// module's sub-record field. Stiffness, weight and scene writer may be
// nullptr (not determinable, no weight, not drawn). A check that writes
// into its record gets result records with the working copy.
template <auto Feld, class Res, auto Steifigkeit, auto Gewicht, auto Check, auto Max, auto Foto, class S, class G,
          class N, class C, class M, class F>
void Setze_Art(Walltype_Module& m, S& steifigkeit, G& gewicht, N& neu, C& check, M& max, F& foto) {
  m.Teilsatz = &Teilsatz_von<Feld>;
  Setze<Feld, Steifigkeit>(steifigkeit);
  Setze<Feld, Gewicht>(gewicht);
  neu = &Neu<Res>;
  if constexpr (Eintrag_selbst<Check, C>) {
    check = Check;
  } else if constexpr (Gegeben<Check>) {
    if constexpr (Schreibt_Satz<Check>) neu = &Neu_mit_Satz<Res, Feld>;
    check = &Check_Adapter<Feld, Check, C>::Call;
  }
  Setze<Feld, Max>(max);
  Setze<Feld, Foto>(foto);
}
template <auto Feld, class Res, auto Steifigkeit, auto Gewicht, auto Check, auto Max, auto Foto>
void Setze_Wand(Walltype_Module& m) {
  Setze_Art<Feld, Res, Steifigkeit, Gewicht, Check, Max, Foto>(m, m.Steifigkeit_Wand, m.Eigengewicht_Wand,
                                                               m.New_Result_Wand, m.Check_Wand,
                                                               m.MaxAusnutzung_Wand, m.Foto_Wand);
}
template <auto Feld, class Res, auto Steifigkeit, auto Gewicht, auto Check, auto Max, auto Foto>
void Setze_Stuetze(Walltype_Module& m) {
  Setze_Art<Feld, Res, Steifigkeit, Gewicht, Check, Max, Foto>(m, m.Steifigkeit_Stuetze, m.Eigengewicht_Stuetze,
                                                               m.New_Result_Stuetze, m.Check_Stuetze,
                                                               m.MaxAusnutzung_Stuetze, m.Foto_Stuetze);
}

// Property sheet: a page filled from the working copy's sub-record, and the
// preparation and completion of the copy.
template <auto Feld, auto F>
void Seite(int area, Objekt_Eigenschaften& c) {
  F(area, Satz<Feld>(c));
}
template <auto Feld, auto F>
void Satz_Schritt(Objekt_Eigenschaften& c) {
  F(Satz<Feld>(c));
}
// Material and check pages of walls and columns; the columns' may be
// nullptr (no column pages).
template <auto Feld, auto Material_Wand, auto Nachweis_Wand, auto Material_Stuetze = nullptr,
          auto Nachweis_Stuetze = nullptr>
void Setze_Seiten(Walltype_Module& m) {
  m.Material_Page[0] = &Seite<Feld, Material_Wand>;
  m.Nachweis_Page[0] = &Seite<Feld, Nachweis_Wand>;
  if constexpr (Gegeben<Material_Stuetze>) m.Material_Page[1] = &Seite<Feld, Material_Stuetze>;
  if constexpr (Gegeben<Nachweis_Stuetze>) m.Nachweis_Page[1] = &Seite<Feld, Nachweis_Stuetze>;
}
template <auto Feld, auto Vorbereiten, auto Uebernehmen>
void Setze_Props(Walltype_Module& m) {
  m.Prepare_Props = &Satz_Schritt<Feld, Vorbereiten>;
  m.Apply_Props = &Satz_Schritt<Feld, Uebernehmen>;
}

// Table counts of the chapters from a counter of the form Get(walls,
// columns) (walls chapter) or Get(walls, columns[, level]) (check chapter),
// the counts handed by pointer or reference.
template <auto Get>
void Tafeln_Anzahl(const int[2], int tables[2]) {
  Get(Satz_Arg<int>{tables[0]}, Satz_Arg<int>{tables[1]});
}
template <auto Get>
int Ergebnisse_Anzahl(int kind, const int[2], int level) {
  int tables[2] = {0, 0};
  if constexpr (std::is_invocable_v<decltype(Get), int*, int*, int>)
    Get(&tables[0], &tables[1], level);
  else
    Get(tables[0], tables[1]);
  return tables[kind != 0 ? 1 : 0];
}

// A table printer of the entries' form that needs no context of the
// calculation: it is handed everything else.
template <auto F>
void Tabelle_ohne_Kontext(const Nachweis_Kontext&, FILE* doc, int kind, int table, int part, const Objekt* o,
                          double h) {
  F(doc, kind, table, part, o, h);
}
template <auto F>
void Ergebnis_ohne_Kontext(const Nachweis_Kontext&, FILE* doc, int kind, int table, int phase, const Objekt* o,
                           double h, int level) {
  F(doc, kind, table, phase, o, h, level);
}

// The tables of a material in the walls chapter and the check chapter:
// the headings of walls and columns (the check chapter's titles the same
// unless given; null: the kind is not printed), the table counters and the
// printers. A counter or printer of the common forms (Get(walls, columns
// [, level]); a printer of Tafel_Zeile's or Ergebnis_Zeile's form) is
// adapted; one of the entry's own type is taken as it is (Eintrag_selbst).

template <auto Feld, auto Tafel_Anzahl, auto Tafel_Druck, auto Ergebnis_Anzahl, auto Ergebnis_Druck,
          bool Hoehe_immer = false>
void Setze_Kapitel(Walltype_Module& m, const char* wand, const char* stuetze, const char* titel_wand = nullptr,
                   const char* titel_stuetze = nullptr) {
  using Rec = std::remove_reference_t<decltype(std::declval<Objekt_Eigenschaften&>().*Feld)>;
  Wand_Tafeln& t = m.Tafeln;
  t.Ueberschrift[0] = wand;
  t.Ueberschrift[1] = stuetze;
  if constexpr (Eintrag_selbst<Tafel_Anzahl, decltype(t.Vorbereiten)>) t.Vorbereiten = Tafel_Anzahl;
  else t.Vorbereiten = &Tafeln_Anzahl<Tafel_Anzahl>;
  if constexpr (Eintrag_selbst<Tafel_Druck, decltype(t.Tabelle)>) t.Tabelle = Tafel_Druck;
  else if constexpr (std::is_invocable_v<decltype(Tafel_Druck), FILE*, int, int, int, const Objekt*, double>)
    t.Tabelle = &Tabelle_ohne_Kontext<Tafel_Druck>;
  else t.Tabelle = &Tafel_Zeile<Rec, Tafel_Druck, Feld>;
  Ergebnis_Tafeln& e = m.Ergebnisse;
  e.Titel[0] = titel_wand != nullptr ? titel_wand : wand;
  e.Titel[1] = titel_stuetze != nullptr ? titel_stuetze : stuetze;
  if constexpr (Eintrag_selbst<Ergebnis_Anzahl, decltype(e.Anzahl)>) e.Anzahl = Ergebnis_Anzahl;
  else e.Anzahl = &Ergebnisse_Anzahl<Ergebnis_Anzahl>;
  if constexpr (Eintrag_selbst<Ergebnis_Druck, decltype(e.Tabelle)>) e.Tabelle = Ergebnis_Druck;
  else if constexpr (std::is_invocable_v<decltype(Ergebnis_Druck), FILE*, int, int, int, const Objekt*, double, int>)
    e.Tabelle = &Ergebnis_ohne_Kontext<Ergebnis_Druck>;
  else e.Tabelle = &Ergebnis_Zeile<Rec, Ergebnis_Druck, Feld, Hoehe_immer>;
}

// Result panel drawn from the card's record and result:
// Draw(x1, y1, record, result).
template <class Rec, auto Draw>
void Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Draw(x1, y1, static_cast<const Rec*>(p->Daten), Result_Const_Arg{p->Result});
}

// Result panel drawn by a function that takes its own panel record P
// (user data; the record of type Rec, the result and, where P has it, the
// storey height): Draw(x1, y1, x2, y2, &panel_record).
template <class P, class Rec, auto Draw>
void Panel_mit_Daten(int x1, int y1, int x2, int y2, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  P d;
  if constexpr (requires { d.Hoehe; }) d.Hoehe = p->Hoehe;
  d.Daten = static_cast<const Rec*>(p->Daten);
  d.Result = p->Result;
  Draw(x1, y1, x2, y2, &d);
}

// A pass of the checks keeps the material's memory while a Scope object
// lives (process state: one pass at a time, begun and ended by the
// calculation).
template <class Scope>
// Process state: the calculation makes one pass of the checks at a time.
inline std::unique_ptr<Scope> g_durchgang;
template <class Scope>
void Setze_Durchgang(Walltype_Module& m) {
  m.Beginn_Nachweisdurchgang = [] { g_durchgang<Scope> = std::make_unique<Scope>(); };
  m.Ende_Nachweisdurchgang = [] { g_durchgang<Scope>.reset(); };
}

// The record functions of the building model (Voreinstellungen, Lesen,
// Schreiben) of a material whose reader answers false on a record it could
// not read and whose defaults then fill the record.
template <class Funktionen, class Rec, auto Init, auto Read, auto Write>
Funktionen Satzfunktionen() {
  Funktionen f;
  f.Voreinstellungen = [](Rec& rec) { Init(rec); };
  f.Lesen = [](const std::string& text, Rec& rec) {
    return Read_Record_Text(
        text, [&](FILE* file) { return Read(file, rec); }, [&] { Init(rec); });
  };
  f.Schreiben = [](FILE* file, const Rec& rec) { Write(file, rec); };
  return f;
}

}  // namespace kuvo::modul
