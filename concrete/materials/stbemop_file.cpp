// The project-file record of the member design options: 48 lines of
// version 58 written from the file table, and the reader of every version
// from 0 on with the corrections of the older ones.
#include <cctype>
#include <cinttypes>
#include <cstring>
#include <string>
#include <utility>

#include "common/cformat.h"
#include "concrete/materials/stbemop.h"
#include "concrete/materials/stbmat.h"
#include "common/files/kfile.h"
#include "codes/anwendung.h"
#include "common/files/satzleser.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// Lines 2 to 23 hold ints (line 23 the group mask), lines 24 to 48 doubles.
bool Doppelzeile(int line) { return line >= 24; }

bool Gruppenmaske_Wert(const Stab_BemeOps_Feld* felder, const Stab_BemeOps_Dateiwert& v) {
  return v.Feld >= 0 && std::strcmp(felder[v.Feld].Name, "Gruppenmaske") == 0;
}

// The values that a record of version 52 holds as words of its own.
bool Wort_52(const Stab_BemeOps_Feld* felder, const Stab_BemeOps_Dateiwert& v) {
  if (v.Zeile == 7 || v.Zeile == 8 || (v.Zeile >= 32 && v.Zeile <= 34)) return true;
  if (v.Feld < 0) return false;
  const char* n = felder[v.Feld].Name;
  return std::strncmp(n, "Int_Feld_", 9) == 0 || std::strncmp(n, "Dbl_Feld_", 9) == 0;
}

void Nach_Zeile(Stab_BemeOps* o, int line, int version) {
  if (line == 3) {
    o->Riss_Index_DIN = -1;
    if (o->Durchmesser_Layout > 3) o->Durchmesser_Layout = 0;
  } else if (line == 7 && version >= 14) {
    if (version < 54) o->Strebenwinkel_vereinfacht_DIN = o->Strebenwinkel_vereinfacht_EC2 = 0;
  } else if (line == 32 && version >= 14 && version != 52) {
    if (version < 52) o->kzt0_DIN = o->kzt0_EC2 = 1.0;
  }
}

// Records before version 55 stored the steel positions of the lists without
// B550 and B600; where the application offers them, the positions behind
// the inserted entries move by the five new ones.
void Korrigiere_Stahlpositionen(Stab_BemeOps* o) {
  if (Get_BSt_Liste_Erweitert() == 0) return;
  const int code = Get_Stab_Gueteliste_Code();
  const int schwelle = code == 2 ? 7 : code == 7 ? -1 : 4;
  for (std::int32_t* p : {&o->Stahlguete_DIN, &o->Stahlguete_Bue_DIN, &o->Stahlguete_EC2, &o->Stahlguete_Bue_EC2})
    if (*p >= schwelle) *p += 5;
}

// Until version 57 an effective flange width of 0 meant 100 cm; now it
// means the web width. The user decides once per reading whether old
// records keep 100 cm.
void Korrigiere_Plattenbreite(Stab_BemeOps* o, BemeOps_Lesung& lesung) {
  if (!(o->beff_1 < 0.1 || o->beff_1 + o->beff_2 < 0.1)) return;
  if (!lesung.Plattenbreite_gefragt) {
    Init_Message_();
    Fill_Message_("Werden Stabträger als Unter-/Überzug angeordnet, erfolgt die Bemessung als Plattenbalken.");
    Fill_Message_("Die Breite der Platte ist im DIN-Eigenschaftsblatt als wirksame Plattenbreite beff einzugeben.");
    Fill_Message_("Bei Eingabe von beff = 0 wurde bisher mit einer Plattenbreite von 100 cm gerechnet.");
    Fill_Message_("Nun wird bei beff = 0 die Stegbreite verwendet (Bemessung als Rechteck).");
    Fill_Message_(std::string(55, '-').c_str());
    Fill_Message_("Soll für alle betroffenen Unter-/Überzüge der Wert von beff = 100 cm beibehalten werden?");
    lesung.Plattenbreite_beibehalten = Answer_is_Yes_(0, 0) != 0;
    lesung.Plattenbreite_gefragt = true;
  }
  if (!lesung.Plattenbreite_beibehalten) return;
  double summe = o->beff_1 + o->beff_2;
  if (o->beff_1 < 0.1) o->beff_1 = 100.0;
  if (summe < 0.1) summe = 100.0;
  o->beff_2 = summe - o->beff_1;
}

void Korrekturen(Stab_BemeOps* o, int version, BemeOps_Lesung& lesung) {
  int n = 0;
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
  if (version <= 52) {
    for (int i = 0; i < n; ++i) {
      if (std::strncmp(f[i].Name, "Int_Feld_", 9) != 0 && std::strncmp(f[i].Name, "Dbl_Feld_", 9) != 0) continue;
      void* p = Stab_BemeOps_Feldadresse(o, i);
      if (f[i].Double) std::memset(p, 0, sizeof(double));
      else std::memset(p, 0, sizeof(std::int32_t));
    }
  }
  if (version < 55) Korrigiere_Stahlpositionen(o);
  if (version < 56) o->Zug_senkrecht_Fuge_DIN = o->Zug_senkrecht_Fuge_EC2 = 1;
  if (version < 57) o->Grundbewehrung_5 = 0.0;
  const int a = Bemessungs_Anwendungsnummer();
  if (version < 58 && (a == 897 || a == 916)) Korrigiere_Plattenbreite(o, lesung);
}

bool Lies_Wert(Stab_BemeOps* o, const Stab_BemeOps_Feld* f, const Stab_BemeOps_Dateiwert& v, FILE* file) {
  if (Gruppenmaske_Wert(f, v)) {
    // Written with "%ld"; the field is a 32-bit int whatever the width of long.
    long mask = 0;
    if (std::fscanf(file, "%ld", &mask) != 1) return false;
    o->Gruppenmaske = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long>(mask)));
    return true;
  }
  if (Doppelzeile(v.Zeile)) {
    double d = 0.0;
    if (!Lies_Endliche_Zahl(file, d)) return false;  // every real finite
    if (v.Feld >= 0) std::memcpy(Stab_BemeOps_Feldadresse(o, v.Feld), &d, sizeof d);
    return true;
  }
  int i = 0;
  if (std::fscanf(file, "%d", &i) != 1) return false;
  if (v.Feld >= 0) {
    const std::int32_t w = i;
    std::memcpy(Stab_BemeOps_Feldadresse(o, v.Feld), &w, sizeof w);
  }
  return true;
}

}  // namespace

int Write_Stab_BemeOps(Stab_BemeOps* ops, int identifier, FILE* file, BemeOps_Modul& modul) {
  if (ops == nullptr || file == nullptr) return 0;
  Check_Stab_BemeOps(ops, -1, modul);
  int n = 0;
  const Stab_BemeOps_Dateiwert* d = Get_Stab_BemeOps_Datei(&n);
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(nullptr);
  bool ok = Print_C(file, "%d %d\n", identifier, kStab_BemeOps_Version) > 0;
  for (int k = 0; k < n; ++k) {
    const Stab_BemeOps_Dateiwert& v = d[k];
    const char* sep = v.Stelle > 1 ? " " : "";
    const double w = v.Feld >= 0 ? Get_Stab_BemeOps_Wert(ops, v.Feld) : 0.0;
    int r;
    if (Gruppenmaske_Wert(f, v)) r = Print_C(file, "%s%ld", sep, static_cast<long>(ops->Gruppenmaske));
    else if (Doppelzeile(v.Zeile)) r = Print_C(file, "%s%lf", sep, w);
    else r = Print_C(file, "%s%d", sep, static_cast<int>(w));
    if (r < 0) ok = false;
    if (k + 1 == n || d[k + 1].Zeile != v.Zeile) ok = std::fputc('\n', file) != EOF && ok;
  }
  return ok ? 0 : 1;
}

std::string Stab_BemeOps_Bereichsfehler(const Stab_BemeOps& o, int element_kind) {
  std::string f = Stb_Bereichsfehler({{kStb_Max_Bewehrungsgrad, o.Allg_Wert_2},
                                      {kStb_Rohdichte, o.Rohdichte_DIN, o.Rohdichte_EC2},
                                      {kStb_Kriechzahl, o.Kriechzahl_DIN, o.Kriechzahl_EC2},
                                      {kStb_Schwindmass, o.Schwindmass_DIN, o.Schwindmass_EC2},
                                      {kStb_Stabdurchmesser, o.Stabdurchmesser_DIN[0], o.Stabdurchmesser_EC2[0]}});
  // The one ring of bars of a circular section has the first diameter; the
  // other three are not used and may be 0, as the page leaves them for a
  // circle (a diameter given there is still held to the range).
  const bool kreis = element_kind == 4;
  for (int i = 1; i < 4 && f.empty(); ++i) {
    for (const bool ec2 : {false, true}) {
      const double d = ec2 ? o.Stabdurchmesser_EC2[i] : o.Stabdurchmesser_DIN[i];
      if (f.empty() && !(kreis && d == 0.0) && !In_Range(kStb_Stabdurchmesser, d))
        f = Stb_Bereichstext(kStb_Stabdurchmesser, d, ec2);
    }
  }
  if (f.empty())
    f = Stb_Bereichsfehler({{kStb_wk, o.wk_DIN, o.wk_EC2},
                            {kStb_fyk, o.fyk_DIN, o.fyk_EC2},
                            {kStb_fyk, o.fyk_Bue_DIN, o.fyk_Bue_EC2}});
  // The further fields by their names (kStb_Optionsbereiche), in the
  // record's order.
  int n = 0;
  const Stab_BemeOps_Feld* felder = Get_Stab_BemeOps_Felder(&n);
  for (int i = 0; i < n && f.empty(); ++i) {
    const Field_Range* b = Stb_Optionsbereich_von(felder[i].Name);
    if (b == nullptr) continue;
    const double v = Get_Stab_BemeOps_Wert(&o, i);
    if (!In_Range(*b, v)) f = Stb_Bereichstext(*b, v, Stb_EC2_Feld(felder[i].Name));
  }
  return f;
}

const Field_Range* Stab_BemeOps_Feldbereich(const Stab_BemeOps& o, const void* feld) {
  const auto* anfang = reinterpret_cast<const unsigned char*>(&o);
  const auto* p = static_cast<const unsigned char*>(feld);
  if (p < anfang || p >= anfang + sizeof o) return nullptr;
  int n = 0;
  const Stab_BemeOps_Feld* felder = Get_Stab_BemeOps_Felder(&n);
  for (int i = 0; i < n; ++i)
    if (felder[i].Offset == static_cast<std::size_t>(p - anfang)) return Stb_Feldbereich_von(felder[i].Name);
  return nullptr;
}

Stab_BemeOps* Read_Stab_BemeOps(int* identifier, FILE* file, BemeOps_Modul& modul, BemeOps_Lesung& lesung,
                                std::string* befund, int element_kind) {
  Stab_BemeOps* o = Make_Stab_BemeOps();
  if (o == nullptr) return nullptr;
  int id = 0, version = 0;
  const int got = file != nullptr ? std::fscanf(file, "%d %d", &id, &version) : 0;
  if (got >= 1 && identifier != nullptr) *identifier = id;
  if (got != 2 || version > kStab_BemeOps_Version) {
    Free_Stab_BemeOps(o);
    return nullptr;
  }
  if (version >= 0) {
    int n = 0;
    const Stab_BemeOps_Dateiwert* d = Get_Stab_BemeOps_Datei(&n);
    const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(nullptr);
    for (int k = 0; k < n; ++k) {
      const Stab_BemeOps_Dateiwert& v = d[k];
      if (v.Version <= version) {
        const bool ok = version == 52 && Wort_52(f, v) ? Skip_File_Word(file) : Lies_Wert(o, f, v, file);
        if (!ok) {
          Free_Stab_BemeOps(o);
          return nullptr;
        }
      }
      if (k + 1 == n || d[k + 1].Zeile != v.Zeile) Nach_Zeile(o, v.Zeile, version);
    }
    Korrekturen(o, version, lesung);
    // A value outside its field's range is not taken (the record is refused).
    const std::string bereich = Stab_BemeOps_Bereichsfehler(*o, element_kind);
    if (!bereich.empty()) {
      if (befund != nullptr) *befund = bereich;
      Free_Stab_BemeOps(o);
      return nullptr;
    }
  }
  Check_Stab_BemeOps(o, -1, modul);
  return o;
}

}  // namespace kuvo
