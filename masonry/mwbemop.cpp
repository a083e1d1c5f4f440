// Masonry design options: the field table and what it drives (defaults,
// copy, compare, write, read), the normalising check and the document table
// of the partial safety factors.
#include "masonry/mwbemop.h"
#include "masonry/mwbemop_bereiche.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "common/cformat.h"
#include "common/mem.h"
#include "codes/anwendung.h"
#include "common/files/satzleser.h"

namespace kuvo {

namespace {

enum class Kind { Int, Double, Discarded_Int, Version9_Rest };

// One value of the project-file record: the field (by offset) or a constant,
// its default, the first record version that stores it and its line.
struct Field {
  const char* name;
  Kind kind;
  std::size_t offset;
  double default_value;
  int from_version;
  int line;
};

#define KUVO_I(field, def, from, line) {#field, Kind::Int, offsetof(Stab_MwkOps, field), def, from, line}
#define KUVO_D(field, def, from, line) {#field, Kind::Double, offsetof(Stab_MwkOps, field), def, from, line}

// The record in the order of the project file (the reader takes the values in
// this order; the versions never decrease along it).
const Field kFields[] = {
    // line 2
    KUVO_I(Reserve_1, 1, 0, 2), KUVO_I(Festigkeitsklasse, 7, 0, 2), KUVO_I(Moertelgruppe, 5, 0, 2),
    KUVO_I(Steinsorte, 1, 0, 2),
    // line 3
    KUVO_D(k_A, 1.25, 0, 3), KUVO_D(fk, 0, 0, 3), KUVO_D(zeta, 0.85, 0, 3), KUVO_D(E, 0, 0, 3),
    KUVO_D(phi_Ende, -1.0, 0, 3),
    // line 4
    KUVO_I(Reserve_2, 0, 0, 4), {"(0)", Kind::Discarded_Int, 0, 0, 0, 4}, KUVO_I(Nw_Druck, 1, 0, 4),
    KUVO_I(Nw_Zug, 0, 0, 4), KUVO_I(Nw_Schub, 1, 0, 4), KUVO_I(Nw_Knicken, 1, 0, 4),
    // line 5
    KUVO_I(Lochbild, 1, 1, 5), KUVO_D(Windscheibe, 0, 2, 5), KUVO_D(c_Schub, -1.0, 2, 5),
    KUVO_I(Stossfuge_unvermoertelt, 0, 2, 5), KUVO_I(Nw_Kellerwand, 0, 3, 5),
    KUVO_I(Nw_Teilflaechenpressung, 0, 4, 5), KUVO_I(Nw_Exzentrizitaet, 1, 4, 5),
    KUVO_I(Nw_Randdehnung, 0, 4, 5), KUVO_I(Nw_Horizontallast, 0, 4, 5),
    // line 6
    KUVO_D(a1, 0, 4, 6), KUVO_D(l1, 0, 4, 6), KUVO_D(d1, 0, 4, 6), KUVO_D(e1, 0, 4, 6),
    KUVO_D(Knickwert, 0, 4, 6), KUVO_I(Ohne_fvk0, 0, 4, 6), KUVO_D(Ueberbindemass, 100.0, 4, 6),
    KUVO_I(Dehnung_Kombination, 0, 4, 6), KUVO_D(gamma_M, 1.5, 4, 6), KUVO_I(Bemessungssituation, 0, 4, 6),
    // line 7
    KUVO_I(Katalogstein, -1, 5, 7), KUVO_I(Freie_Parameter, 0, 5, 7), KUVO_D(fb, 0, 5, 7),
    KUVO_D(fbt, 0, 5, 7), KUVO_D(fvk0, 0, 5, 7), KUVO_D(Bodenwichte, 19.0, 5, 7),
    KUVO_D(Anschuetthoehe, 0, 5, 7),
    // line 8
    KUVO_D(Steinlaenge, 498.0, 5, 8), KUVO_D(Steinbreite, 240.0, 5, 8), KUVO_D(Steinhoehe, 248.0, 5, 8),
    KUVO_I(Massivdecke, 1, 6, 8), KUVO_I(Rohdichteklasse, 4, 7, 8),
    // line 9
    KUVO_I(Nw_Schiefe_Biegung, 1, 8, 9), KUVO_I(Nw_Biegung_Knicken, 0, 8, 9),
    {"(Rest der Zeile)", Kind::Version9_Rest, 0, 0, 9, 9},
    KUVO_I(Knotenmomente_5Prozent, 0, 10, 9), KUVO_I(Halbe_Nutzlast, 0, 10, 9),
    KUVO_I(Knick_Eingabe, 0, 10, 9), KUVO_I(Staendig_belastend, 0, 10, 9),
    KUVO_I(Veraenderlich_belastend, 0, 10, 9), KUVO_I(Auflager_zentrieren, 0, 11, 9),
    KUVO_I(Einspannung_oben, 0, 12, 9), KUVO_I(Einspannung_unten, 0, 12, 9),
    KUVO_I(Ohne_Deckenabtrag, 0, 13, 9), KUVO_I(Zug_ignorieren, 0, 14, 9),
    KUVO_D(Fuss_Exzentrizitaet, 0, 15, 9), KUVO_D(Kopflast_Anteil, 0, 16, 9), KUVO_D(Pressungsfaktor, 0, 17, 9),
    // line 10
    KUVO_I(Gelenkig_aussen, 0, 18, 10), KUVO_I(Reserve_3, 1, 19, 10), KUVO_D(Grenzschlankheit, 0, 19, 10),
    KUVO_D(fxk1, 0, 19, 10), KUVO_D(fxk2, 0, 19, 10), KUVO_D(Erddruckbeiwert, 0.39, 19, 10),
    KUVO_I(Elementmauerwerk, 0, 19, 10), KUVO_I(Giebelwand, 0, 19, 10),
    {"(0)", Kind::Discarded_Int, 0, 0, 19, 10}, KUVO_I(Knotenmomente_unreduziert, 0, 20, 10),
    KUVO_I(fk_Abminderung, 0, 21, 10), KUVO_I(Nw_Mindestauflast, 0, 22, 10), KUVO_D(w_Ed, 0, 22, 10),
    KUVO_D(Deckenauflagertiefe, 0, 22, 10), KUVO_D(Reserve_5, 0, 23, 10),
    // line 11
    KUVO_I(Schnittgroessen_Richtung, 0, 24, 11), KUVO_D(Daemmstreifen, 0, 25, 11), KUVO_I(Reserve_4, 0, 27, 11),
};

#undef KUVO_I
#undef KUVO_D

// A field's value by its offset, copied in and out: no pointer or reference
// of the field's type is formed from the byte offset.
std::int32_t Int_at(const Stab_MwkOps* ops, std::size_t offset) {
  std::int32_t v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(ops) + offset, sizeof v);
  return v;
}
std::int32_t Int_of(const Stab_MwkOps* ops, const Field& f) { return Int_at(ops, f.offset); }
double Double_of(const Stab_MwkOps* ops, const Field& f) {
  double v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(ops) + f.offset, sizeof v);
  return v;
}
void Set_Int(Stab_MwkOps* ops, const Field& f, std::int32_t v) {
  std::memcpy(reinterpret_cast<unsigned char*>(ops) + f.offset, &v, sizeof v);
}
void Set_Double(Stab_MwkOps* ops, const Field& f, double v) {
  std::memcpy(reinterpret_cast<unsigned char*>(ops) + f.offset, &v, sizeof v);
}

// The record of the field table's defaults (the template before its check).
Stab_MwkOps Defaults_of_the_Table() {
  Stab_MwkOps ops;
  std::memset(&ops, 0, sizeof ops);
  for (const Field& f : kFields) {
    if (f.kind == Kind::Int) Set_Int(&ops, f, static_cast<std::int32_t>(f.default_value));
    else if (f.kind == Kind::Double) Set_Double(&ops, f, f.default_value);
  }
  return ops;
}
// Built once from the constant field table; never written.
const Stab_MwkOps kVorlage = Defaults_of_the_Table();

// The proof switches and parameters that a host application fixes.
void Apply_Host_Rules(Stab_MwkOps* o, int host) {
  switch (host) {
    case 851:
      o->Nw_Horizontallast = o->Nw_Teilflaechenpressung = o->Nw_Zug = o->Nw_Kellerwand = 0;
      o->Nw_Mindestauflast = o->Nw_Schiefe_Biegung = o->Nw_Randdehnung = 0;
      o->Nw_Biegung_Knicken = 1;
      break;
    case 873:
      o->Nw_Zug = o->Nw_Kellerwand = o->Nw_Randdehnung = 0;
      o->Nw_Schiefe_Biegung = o->Nw_Biegung_Knicken = 1;
      break;
    case 785:
      o->Nw_Zug = o->Nw_Mindestauflast = o->Nw_Schiefe_Biegung = o->Nw_Biegung_Knicken = 0;
      o->Nw_Horizontallast = o->Knick_Eingabe = 0;
      o->k_A = 1.0;
      o->Knickwert = 0.0;
      o->Pressungsfaktor = 0.0;
      o->Windscheibe = 0.0;
      o->c_Schub = -1.0;
      o->Schnittgroessen_Richtung = 1;
      break;
    case 960:
      break;
    default:
      o->Nw_Kellerwand = o->Nw_Mindestauflast = o->Nw_Schiefe_Biegung = o->Nw_Biegung_Knicken = 0;
      o->Nw_Horizontallast = 0;
      o->Schnittgroessen_Richtung = 1;
      break;
  }
}

}  // namespace

// ---- Record ----------------------------------------------------------------

Stab_MwkOps* Make_Stab_MwkOps(int design_code) {
  auto* ops = static_cast<Stab_MwkOps*>(Mem_Malloc(__FILE__, __LINE__, "Make_Stab_MwkOps", sizeof(Stab_MwkOps)));
  if (ops == nullptr) return nullptr;
  Set_Stab_MwkOps_Defaults(ops, design_code);
  return ops;
}

void Free_Stab_MwkOps(Stab_MwkOps* ops) {
  if (ops != nullptr) Mem_Free(__FILE__, __LINE__, "Free_Stab_MwkOps", ops);
}

void Set_Stab_MwkOps_Defaults(Stab_MwkOps* ops, int design_code) {
  if (ops == nullptr) return;
  Copy_Stab_MwkOps(&kVorlage, ops);
  Check_Stab_MwkOps(ops, design_code);
}

void Copy_Stab_MwkOps(const Stab_MwkOps* source, Stab_MwkOps* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  for (const Field& f : kFields) {
    if (f.kind == Kind::Int) Set_Int(target, f, Int_of(source, f));
    else if (f.kind == Kind::Double) Set_Double(target, f, Double_of(source, f));
  }
}

int Compare_Stab_MwkOps(const Stab_MwkOps* a, const Stab_MwkOps* b, double tolerance) {
  if (a == nullptr || b == nullptr) return 0;
  for (const Field& f : kFields) {
    if (f.kind == Kind::Int && Int_of(a, f) != Int_of(b, f)) return 0;
    if (f.kind == Kind::Double && !(std::fabs(Double_of(a, f) - Double_of(b, f)) <= tolerance)) return 0;
  }
  return 1;
}

namespace {
// The unit dimensions a 0 stands for: the 2DF format (240 × 115 × 113 mm).
constexpr double k2DF_Laenge = 240.0, k2DF_Breite = 115.0, k2DF_Hoehe = 113.0;
// The overlap a 0 stands for: 0.4 × unit height (DIN 1053-100, 9.3;
// EN 1996-1-1, 8.1.4.1).
constexpr double kUeberbindung_je_Hoehe = 0.4;
}  // namespace

std::string Mwk_Ueberbindemass_Fehler(const Stab_MwkOps& o) {
  const double l = o.Steinlaenge < 0.001 ? k2DF_Laenge : o.Steinlaenge;
  const double h = o.Steinhoehe < 0.001 ? k2DF_Hoehe : o.Steinhoehe;
  const double ue = o.Ueberbindemass < 0.001 ? kUeberbindung_je_Hoehe * h : o.Ueberbindemass;
  if (ue <= 0.5 * l) return std::string();
  return std::string(kMwk_Ueberbindemass.field) + " = " + Range_Number_Text(ue) +
         " mm darf höchstens die halbe " + kMwk_Steinlaenge.field + " / 2 = " + Range_Number_Text(0.5 * l) +
         " mm betragen";
}

std::string Mwk_Dicke_Fehler(const Stab_MwkOps& o, const char* dicke, double t) {
  const std::string name(dicke);
  const auto cm = [](double v) { return Range_Number_Text(v) + " cm"; };
  if (!(std::fabs(o.Fuss_Exzentrizitaet) <= 0.5 * t))
    return std::string(kMwk_Fuss_Exzentrizitaet.field) + " = " + cm(o.Fuss_Exzentrizitaet) +
           " darf dem Betrag nach höchstens die halbe " + name + " / 2 = " + cm(0.5 * t) + " betragen";
  if (!(o.Daemmstreifen < t))
    return std::string(kMwk_Daemmstreifen.field) + " = " + cm(o.Daemmstreifen) + " muss kleiner sein als die " +
           name + " = " + cm(t);
  if (!(o.Deckenauflagertiefe <= t))
    return std::string(kMwk_Deckenauflagertiefe.field) + " = " + cm(o.Deckenauflagertiefe) +
           " darf höchstens die " + name + " = " + cm(t) + " betragen";
  return std::string();
}

int Check_Stab_MwkOps(Stab_MwkOps* o, int design_code) {
  if (o == nullptr) return 0;
  // 1. Unit dimensions: the 2DF format (240 × 115 × 113 mm); the overlap
  //    0.4 × unit height (DIN 1053-100, 9.3; EN 1996-1-1, 8.1.4.1). A length
  //    or height below 0 is no "0 = by the code": it stays, and the range of
  //    its field refuses it (reader, input check).
  if (o->Steinlaenge >= 0.0 && o->Steinlaenge < 0.001) o->Steinlaenge = k2DF_Laenge;
  if (o->Steinbreite < 0.001) o->Steinbreite = k2DF_Breite;
  if (o->Steinhoehe >= 0.0 && o->Steinhoehe < 0.001) o->Steinhoehe = k2DF_Hoehe;
  if (o->Ueberbindemass < 0.001) o->Ueberbindemass = kUeberbindung_je_Hoehe * o->Steinhoehe;
  // 2. The reduction of f_k applies to typed masonry with general-purpose
  //    mortar under EC 6 only.
  if (!(o->Freie_Parameter == 0 && design_code == 22 && o->Moertelgruppe < 5)) o->fk_Abminderung = 0;
  // 3. The host application fixes some proofs.
  Apply_Host_Rules(o, Bemessungs_Anwendungsnummer());
  // 4.
  o->Reserve_4 = 0;
  o->Reserve_2 = 0;
  // 5. Internal forces of one direction only: no biaxial bending.
  if (o->Schnittgroessen_Richtung > 0) o->Nw_Schiefe_Biegung = 0;
  // 6. EC 6: no 5 % rule for node moments, k_A from the engine, no
  //    unintended horizontal load (a DIN 1053-100 proof).
  if (design_code == 22) {
    o->Knotenmomente_5Prozent = 0;
    o->k_A = 0.0;
    o->Nw_Horizontallast = 0;
  }
  return 0;
}

namespace {
// The switches that are a valid choice of a file but that the check turns
// off where they do not apply, named as the options page names them, with
// the reason for a rule of the design code or the material (the host's
// rules give their own reason).
struct Abschaltbar {
  std::size_t offset;
  const char* was;
  const char* warum;
};
constexpr const char* kNicht_gefuehrt = "wird von diesem Programm nicht geführt";
constexpr const char* kNur_DIN = "gilt nur nach DIN 1053-100";
const Abschaltbar kAbschaltbar[] = {
    {offsetof(Stab_MwkOps, Nw_Zug), "Nachweis bei Zug- und Biegezugbeanspruchung", kNicht_gefuehrt},
    {offsetof(Stab_MwkOps, Nw_Kellerwand), "Nachweis der Grenzlast für Kellerwände", kNicht_gefuehrt},
    {offsetof(Stab_MwkOps, Nw_Teilflaechenpressung), "Nachweis der Teilflächenpressung", kNicht_gefuehrt},
    {offsetof(Stab_MwkOps, Nw_Randdehnung), "Nachweis der zulässigen Randdehnungen (GZG)", kNicht_gefuehrt},
    {offsetof(Stab_MwkOps, Nw_Horizontallast), "Nachweis einer ungewollten Horizontallast", kNur_DIN},
    {offsetof(Stab_MwkOps, Nw_Mindestauflast), "Nachweis der Mindestauflast für windbeanspruchte Außenwände",
     kNicht_gefuehrt},
    {offsetof(Stab_MwkOps, Knotenmomente_5Prozent), "Ansatz der Knotenmomente nach der 5-%-Regel", kNur_DIN},
    {offsetof(Stab_MwkOps, fk_Abminderung), "Abminderung von fk um den Faktor 0.8",
     "gilt nur für typisiertes Mauerwerk mit Normalmörtel nach EC 6"},
};
}  // namespace

std::vector<MwkOps_Abschaltung> MwkOps_Abschaltungen(const MwkOps_Gelesen& gelesen, int design_code) {
  Stab_MwkOps geprueft = gelesen.Werte;
  Check_Stab_MwkOps(&geprueft, design_code);
  Stab_MwkOps nur_Anwendung = gelesen.Werte;
  Apply_Host_Rules(&nur_Anwendung, Bemessungs_Anwendungsnummer());
  std::vector<MwkOps_Abschaltung> out;
  for (const Abschaltbar& a : kAbschaltbar) {
    if (gelesen.Wort(a.offset) == nullptr || Int_at(&gelesen.Werte, a.offset) == 0 ||
        Int_at(&geprueft, a.offset) != 0)
      continue;
    out.push_back({a.offset, a.was, Int_at(&nur_Anwendung, a.offset) == 0 ? kNicht_gefuehrt : a.warum});
  }
  return out;
}

// ---- Project file ----------------------------------------------------------

int Write_Stab_MwkOps(Stab_MwkOps* ops, int tag, FILE* file, int design_code) {
  if (ops == nullptr || file == nullptr) return 0;
  Check_Stab_MwkOps(ops, design_code);
  bool ok = Print_C(file, " %d %d\n", tag, kMwkOps_Version) > 0;
  int line = 2;
  for (const Field& f : kFields) {
    if (f.kind == Kind::Version9_Rest) continue;
    if (f.line != line) {
      ok = ok && std::fputs("\n", file) >= 0;
      line = f.line;
    }
    switch (f.kind) {
      case Kind::Int: ok = ok && Print_C(file, " %d", Int_of(ops, f)) > 0; break;
      case Kind::Double: ok = ok && Print_C(file, " %lf", Double_of(ops, f)) > 0; break;
      case Kind::Discarded_Int: ok = ok && Print_C(file, " %d", 0) > 0; break;
      case Kind::Version9_Rest: break;
    }
  }
  ok = ok && std::fputs("\n", file) >= 0;
  return ok ? 1 : 0;
}

namespace {
// Skips the blanks and line ends before the next word (formatted input
// skips them as well) and answers the word's file position.
long Wortanfang(FILE* file) {
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && std::isspace(c) != 0) {
  }
  if (c != EOF) std::ungetc(c, file);
  return std::ftell(file);
}
}  // namespace

const MwkOps_Wort* MwkOps_Gelesen::Wort(std::size_t feld) const {
  for (const MwkOps_Wort& w : Worte)
    if (w.Feld == feld) return &w;
  return nullptr;
}

Stab_MwkOps* Read_Stab_MwkOps(int* tag, FILE* file, int design_code, MwkOps_Gelesen* gelesen) {
  Stab_MwkOps* ops = Make_Stab_MwkOps(design_code);
  if (ops == nullptr) return nullptr;
  auto fail = [&]() -> Stab_MwkOps* {
    Free_Stab_MwkOps(ops);
    return nullptr;
  };
  int head_tag = 0, version = 0;
  if (file == nullptr || std::fscanf(file, "%d %d", &head_tag, &version) != 2) return fail();
  if (tag != nullptr) *tag = head_tag;
  if (version > kMwkOps_Version) return fail();
  if (gelesen != nullptr) *gelesen = MwkOps_Gelesen{};
  int wort = 2;  // after the tag and the version
  if (version >= 0) {
    for (const Field& f : kFields) {
      if (f.kind == Kind::Version9_Rest) {
        if (version != 9) continue;
        if (gelesen != nullptr) gelesen->Nummern_bekannt = false;
        // Version 9 kept one switch for both node-moment options, followed
        // by text; its first integer counts, a line without one is no error.
        char rest[100] = {};
        if (std::fgets(rest, sizeof rest, file) != nullptr) {
          int both = 0;
          if (std::sscanf(rest, "%d", &both) == 1) ops->Knotenmomente_5Prozent = ops->Halbe_Nutzlast = both;
        }
        continue;
      }
      if (version < f.from_version) continue;
      if (gelesen != nullptr && f.kind != Kind::Discarded_Int)
        gelesen->Worte.push_back({f.offset, Wortanfang(file), wort});
      ++wort;
      int ok = 0;
      switch (f.kind) {
        case Kind::Int: {
          int x = 0;
          ok = std::fscanf(file, "%d", &x);
          if (ok == 1) Set_Int(ops, f, x);
          break;
        }
        case Kind::Double: {
          // Every real must be a finite number.
          double x = 0.0;
          ok = Lies_Endliche_Zahl(file, x) ? 1 : 0;
          if (ok == 1) Set_Double(ops, f, x);
          break;
        }
        case Kind::Discarded_Int: {
          int discarded = 0;
          ok = std::fscanf(file, "%d", &discarded);
          break;
        }
        case Kind::Version9_Rest: break;
      }
      if (ok != 1) return fail();
    }
  }
  if (gelesen != nullptr) Copy_Stab_MwkOps(ops, &gelesen->Werte);
  // Versions 4 to 25 store the overlap as a ratio to the unit height.
  if (version >= 4 && version <= 25) ops->Ueberbindemass *= ops->Steinhoehe;
  // Records before version 21 reduced f_k of typed masonry with
  // general-purpose mortar; the check keeps it only where it applies.
  if (version < 21) ops->fk_Abminderung = 1;
  Check_Stab_MwkOps(ops, design_code);
  return ops;
}

const char* MwkOps_Field_Name(std::size_t offset) {
  for (const Field& f : kFields)
    if ((f.kind == Kind::Int || f.kind == Kind::Double) && f.offset == offset) return f.name;
  return nullptr;
}

// The field table covers the record: every byte of it belongs to one field
// (a test checks this through the compare).
int MwkOps_Field_Bytes() {
  int bytes = 0;
  for (const Field& f : kFields) {
    if (f.kind == Kind::Int) bytes += 4;
    if (f.kind == Kind::Double) bytes += 8;
  }
  return bytes;
}

}  // namespace kuvo
