// Columns 2 ("Dimension") and 3 ("Optionen") of the fastener dialog for the
// working fastener kind: catalogue lists, picture, dimension fields, the
// washer group, and the option boxes with their notes. Every value a kind
// forces is written into the working values at each build.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_kernel.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber::vm_dialog {

namespace {

constexpr int kZeile = 20;        // options and check boxes
constexpr int kUnterspalte = 85;  // next sub-column of a list
constexpr int kListenzeilen = 4;  // options per sub-column of a list

struct Art {
  int typ;
  int (*laden)(VM_Kataloge&);
  const char* format_d;
  const char* bild;  // null: none
  double fu;         // wire strength f_u,k of the kind, N/mm² (the calculation
                     // takes its own 600 for nails, SPAX and ASSY screws)
  // The options the kind's page shows besides "vorgebohrt"
  // (Zeigt_VM_Vorgebohrt): "Mindestdicke t nach Gleichung ...", the washer
  // group.
  bool mindestdicke, scheibe;
};

const Art kArten[] = {
    {VMT_Nagel, Read_EC5_Nagel_Dat, "%.1lf mm", "Nagel.bmp", 600.0, true, false},
    {VMT_Klammer, Read_EC5_Klammer_Dat, "%.2lf mm", nullptr, 800.0, false, false},
    {VMT_Schraube_1A, Read_EC5_Schraube_Dat, "%.1lf mm", "Schraube.bmp", 400.0, false, true},
    {VMT_SPAX_Senk_TG, Read_EC5_Spax_S_TG_Dat, "%.1lf mm", "SPAX_Teil_Senk.bmp", 600.0, true, true},
    {VMT_SPAX_Teller_TG, Read_EC5_Spax_T_TG_Dat, "%.1lf mm", "SPAX_Teil_Teller.bmp", 600.0, true, false},
    {VMT_SPAX_Senk_VG, Read_EC5_Spax_S_VG_Dat, "%.1lf mm", "SPAX_Voll.bmp", 600.0, true, true},
    {VMT_ASSY_VG_Zylinder, Read_EC5_Assy_Plus_VG_Z_Dat, "%.1lf mm", "SPAX_Voll.bmp", 600.0, true, true},
    {VMT_ASSY_VG_Senk, Read_EC5_Assy_Plus_VG_S_Dat, "%.1lf mm", "SPAX_Voll.bmp", 600.0, true, true},
    {VMT_Sondernagel_1A, Read_EC5_Sondernagel_Dat, "%.1lf mm", "SonderNagel.bmp", 600.0, true, false},
};

const Art* Art_von(int typ) {
  for (const Art& a : kArten)
    if (a.typ == typ) return &a;
  return nullptr;
}

bool Schraube_Katalog(int typ) { return typ >= VMT_SPAX_Senk_TG && typ <= VMT_ASSY_VG_Senk; }

// The catalogue record of the working choice (the indices brought into the
// catalogue first, as the lists show them); an empty record without one.
const VM_Katalogsatz& Gewaehlter_Satz(VM_Dialog& dialog) {
  static const VM_Katalogsatz leer{};
  VM_Dialogwerte& w = dialog.Werte;
  const VM_Katalog* kat = Get_VM_Katalog(dialog.Kataloge, w.Typ);
  const int n = kat != nullptr ? kat->Anzahl : 0;
  if (w.Katalogsatz < 0 || w.Katalogsatz >= n) w.Katalogsatz = 0;
  const VM_Katalogsatz& satz = n > 0 ? kat->Satz[w.Katalogsatz] : leer;
  if (w.Katalogwert < 0 || w.Katalogwert >= satz.n_l) w.Katalogwert = 0;
  return satz;
}

// The entry of a catalogue holding the diameter and length (within the
// 0.01 mm the file keeps): answers false where it has none.
bool Eintrag_von(const VM_Katalog* kat, double d, double l, int& satz, int& wert) {
  const int n = kat != nullptr ? kat->Anzahl : 0;
  for (int i = 0; i < n; ++i) {
    const VM_Katalogsatz& z = kat->Satz[i];
    if (!(std::fabs(z.d - d) < 0.005)) continue;
    for (int j = 0; j < z.n_l; ++j)
      if (std::fabs(z.l[j] - l) < 0.005) {
        satz = i;
        wert = j;
        return true;
      }
  }
  return false;
}

// The values of catalogue record `satz` at length index j for the kind: d
// and l, and the head, core and effective length as far as the kind takes
// them from its catalogue.
void Katalogwerte(VM_Dialogwerte& w, const VM_Katalogsatz& satz, int j) {
  w.d = satz.d;
  w.l = satz.l[j];
  switch (w.Typ) {
    case VMT_Nagel:
      w.dk = satz.dk;
      break;
    case VMT_Klammer:
      if (satz.dk > 0.0) w.dk = satz.dk;
      break;
    case VMT_Schraube_1A:
      w.d1 = satz.d1;
      w.l_ef = satz.l[j];
      if (satz.dk > 0.0) w.dk = satz.dk;
      break;
    case VMT_Sondernagel_1A:
      w.l_ef = satz.l_ef[j];
      w.dk = satz.dk;
      break;
    default:  // SPAX and ASSY
      w.d1 = satz.d1;
      w.l_ef = satz.l_ef[j];
      w.dk = satz.dk;
      break;
  }
}

// The effective length of a staple's length: the coated length of its
// catalogue, the length itself where the catalogue gives none.
double Klammer_l_ef(const VM_Katalogsatz& satz, int j) {
  return satz.l_ef[j] > 0.0 ? satz.l_ef[j] : satz.l[j];
}

// A value held to hundredths. From 2^52 / 100 on a double holds no
// hundredths any more (and v · 100 would overflow to infinity near the
// largest double): such a value stays as it is.
double Hundertstel(double v) {
  if (!(std::fabs(v) < 4.5e13)) return v;
  return std::round(v * 100.0) / 100.0;
}

// The rules a dimension field holds with the other dimensions.
enum class Regel { Keine, Kopf, Laenge, Wirksame_Laenge };

// The field's rule: the value typed (already within its range) held to the
// file's digits, then the ranges and the rules between the dimensions that
// the field takes part in.
Item_Rule Abmessungsregel(VM_Dialog& dialog, const VM_Dialogdaten* block, int seite, Regel regel) {
  if (regel == Regel::Keine || block == nullptr) return Item_Rule();
  return [&dialog, block, seite, regel] {
    Auf_Dateistellen(dialog.Werte);
    const VM_Abmessungen a = Abmessungen(dialog.Werte, *block, seite);
    std::string f = VM_Abmessung_Bereich_Fehler(a);
    if (!f.empty()) return f;
    switch (regel) {
      case Regel::Kopf: return VM_Kopf_Fehler(a);
      case Regel::Laenge:
        f = VM_Wirksame_Laenge_Fehler(a);
        return f.empty() ? VM_Laenge_Fehler(a) : f;
      case Regel::Wirksame_Laenge: return VM_Wirksame_Laenge_Fehler(a);
      default: return std::string();
    }
  };
}

// One list of options bound to an index: 20 pixels apart, a new sub-column
// 85 pixels to the right after four entries; from the third sub-column on
// it continues downwards. Answers the y below the list.
// `abhaengig` (when set): the choice that depends on this list, switched
// by its options (Set_Item_Dependent).
struct Abhaengige_Wahl {
  int* wert = nullptr;
  Dependent_List_Of liste;
  const char* wofuer = "";
};

int Liste(VM_Dialog& dialog, int area, int x, int y, const char* kopf,
          const std::vector<std::string>& texte, int* index, int* aktiv, const Abhaengige_Wahl& abhaengig = {}) {
  Bezeichnung(dialog, area, x - 20, y, kopf, nullptr, *aktiv != 0);
  const int y0 = y + kZeile;
  int y_max = y0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const int spalte = static_cast<int>(i) / kListenzeilen;
    const int s = spalte < 2 ? spalte : 2;
    const int zeile = static_cast<int>(i) - s * kListenzeilen;
    const int yi = y0 + zeile * kZeile;
    Add_Option_to_Area(area, x + s * kUnterspalte, yi, texte[i].c_str(), kSchrift, _BLACK_CI,
                       static_cast<int>(i), index, aktiv);
    if (abhaengig.wert != nullptr) Set_Item_Dependent(area, abhaengig.wert, abhaengig.liste, abhaengig.wofuer);
    if (yi > y_max) y_max = yi;
  }
  return y_max + 25;
}

std::string Format(const char* f, double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, f, v);
  return puffer;
}

struct Feldangabe {
  const char* text;
  const char* index;
  double* wert;
  const char* format;
  int* aktiv;
  const Field_Range* bereich = nullptr;  // null: none
  Regel regel = Regel::Keine;
};

// One dimension field with label, subscript and "mm", bound to its range
// and its rule with the other dimensions.
void Feld(VM_Dialog& dialog, int area, int x, int y, const Feldangabe& f, const VM_Dialogdaten* block,
          int seite) {
  const bool an = *f.aktiv != 0;
  Bezeichnung(dialog, area, x, y, f.text, f.index, an);
  // The field right of a label with its index ("l" "ef"), "mm" right of the
  // field, each 4 pixels clear of the field's frame (from x + 25 to x + 75;
  // at x + 30 the frame began 2 pixels after the index "ef").
  Add_Float_to_Area(area, x + 32, y, f.wert, f.format, kSchrift, _BLACK_CI, f.aktiv);
  if (f.bereich != nullptr) Set_Item_Range(area, f.bereich);
  if (Item_Rule regel = Abmessungsregel(dialog, block, seite, f.regel)) Set_Item_Rule(area, std::move(regel));
  Add_Text_to_Area(area, x + 80, y, "mm", kSchrift, an ? _BLACK_CI : dialog.Farben.Grau, 0);
}

// The check box "freie Parameter" (active by `box`) and below it the
// dimension fields, two to a line: `links` at xl, `rechts` at xr.
void Freie_Parameter_und_Felder(VM_Dialog& dialog, int area, int x, int xl, int xr, int y,
                                int* box, std::initializer_list<Feldangabe> links,
                                std::initializer_list<Feldangabe> rechts, const VM_Dialogdaten* block,
                                int seite) {
  Add_Check_Box_to_Area(area, x, y, "freie Parameter", kSchrift, _BLACK_CI,
                        &dialog.Werte.Frei_Parameter, box);
  y += kZeile + 5;
  int yl = y, yr = y;
  for (const Feldangabe& f : links) {
    Feld(dialog, area, xl, yl, f, block, seite);
    yl += kZeile;
  }
  for (const Feldangabe& f : rechts) {
    Feld(dialog, area, xr, yr, f, block, seite);
    yr += kZeile;
  }
}

int Fu_Zeile(VM_Dialog& dialog, int area, int x, int y) {
  VM_Dialogwerte& w = dialog.Werte;
  Bezeichnung(dialog, area, x, y, "f", "uk", true);
  Add_Float_to_Area(area, x + 32, y, &w.fu, "%5.0f", kSchrift, _BLACK_CI, &dialog.Aktiv.immer);
  Set_Item_Range(area, &kVM_Bereiche.fu);
  Set_Item_Rule(area, [&w] { return VM_Zugfestigkeit_Fehler(w.fu); });
  // The unit 5 pixels after the field's frame (to x + 75).
  Add_Text_to_Area(area, x + 81, y, "N/mm²", kSchrift, _BLACK_CI, 0);
  return y + kZeile + 5;
}

// The washer group; `art` the washer kind of the table (-1: the working
// kind of the countersunk ASSY washer), `auto_fest` the kinds whose
// "automatisch" is forced on and inactive, `auto_immer` the kinds whose
// d_u always comes from the table.
int Scheibe(VM_Dialog& dialog, int area, int x, int y, int art, bool auto_fest, bool auto_immer,
            bool mit_art) {
  VM_Dialogwerte& w = dialog.Werte;
  Aktiv& a = dialog.Aktiv;
  const Farben& f = dialog.Farben;
  a.scheibe = w.Scheibe != 0 ? 1 : 0;
  const bool auto_vorher = w.Scheibe_auto != 0;
  if (auto_fest || auto_immer) w.Scheibe_auto = 1;
  Add_Check_Box_to_Area(area, x, y, "mit Unterlegscheibe", kSchrift, _BLACK_CI, &w.Scheibe,
                        &a.immer);
  if (mit_art) {
    Add_Option_to_Area(area, x + 30, y + kZeile, "gepresst", kSchrift, _BLACK_CI, 1,
                       &w.Scheibe_Art, &a.scheibe);
    Add_Option_to_Area(area, x + 130, y + kZeile, "gedreht", kSchrift, _BLACK_CI, 2,
                       &w.Scheibe_Art, &a.scheibe);
    y += kZeile;
  }
  y += 18;
  Add_Text_to_Area(area, x - 15, y, "î - Unterlegscheibe (‗ 3 d)", kSchrift,
                   a.scheibe ? _BLACK_CI : f.Grau, 0);
  y += 20;
  // d_u is typed only while "automatisch" is off (and no kind forces it).
  a.du = (!auto_vorher && !auto_fest && !auto_immer) ? 1 : 0;
  a.auto_box = auto_fest ? 0 : (auto_immer ? a.scheibe : 1);
  Bezeichnung(dialog, area, x - 15, y, "d", "u", a.scheibe != 0);
  Add_Float_to_Area(area, x + 10, y, &w.Scheibe_du, "%5.1f", kSchrift, _BLACK_CI, &a.du);
  Set_Item_Range(area, &kVM_Bereiche.du);
  // The unit 5 pixels after the field's frame (to x + 53).
  Add_Text_to_Area(area, x + 59, y, "mm", kSchrift, a.scheibe ? _BLACK_CI : f.Grau, 0);
  Add_Check_Box_to_Area(area, x + 110, y, "automatisch", kSchrift, _BLACK_CI, &w.Scheibe_auto,
                        &a.auto_box);
  // The table's d_u when "automatisch" (switched on by the user or by the
  // kind), d, the washer kind or the fastener kind was chosen anew; the
  // side's stored d_u, which the wall calculates with, otherwise.
  const VM_Gezeigt& g = w.Gezeigt;
  const bool neu = w.Scheibe_auto != g.Scheibe_auto || w.d != g.d || w.Scheibe_Art != g.Scheibe_Art ||
                   w.Typ != g.Typ;
  if (w.Scheibe_auto != 0 && neu) {
    const int tabelle = art >= 0 ? art : w.Scheibe_Art;
    w.Scheibe_du = Get_VM_Scheibendurchmesser(w.d, static_cast<signed char>(tabelle));
  }
  return y + kZeile + 5;
}

// A note of Get_VM_Meldung under its check box; answers the next y. The
// notes are long and the column narrow for the host's fixed-width fonts:
// they are written in the small font (6 pixels a sign), so that the three
// notes of a special nail stay above the result strip.
constexpr int kHinweisschrift = 0x1001;
constexpr int kHinweiszeile = 13;

int Hinweis(const VM_Dialog& dialog, int area, int x_spalte, int x_rechts, int y, int code,
            bool aktiv) {
  const Holz_Regeln& regeln = dialog.Regeln;
  const int zeilen = Add_Wrapped_Text_to_Area(area, x_spalte + 25, y, x_rechts, y + 200,
                                              kHinweisschrift,
                                              aktiv ? _BLACK_CI : dialog.Farben.Grau,
                                              Get_VM_Meldung(regeln, code).c_str(), kHinweiszeile);
  return y + kHinweiszeile * zeilen + 3;
}

// The switches the kind forces (SPAX and ASSY screws are chosen from their
// catalogues only) and the active flags of the lists and of the free
// fields; answers whether the dimensions come from the catalogue.
bool Erzwungene_Schalter(VM_Dialog& dialog) {
  VM_Dialogwerte& w = dialog.Werte;
  Aktiv& a = dialog.Aktiv;
  const int typ = w.Typ;
  if (typ == VMT_SPAX_Senk_TG || typ == VMT_SPAX_Teller_TG || typ == VMT_SPAX_Senk_VG ||
      typ == VMT_ASSY_VG_Zylinder || typ == VMT_ASSY_VG_Senk)
    w.Frei_Parameter = 0;
  a.frei = w.Frei_Parameter != 0 ? 1 : 0;
  a.katalog = a.frei ? 0 : 1;
  return Schraube_Katalog(typ) || !a.frei;
}

// Opened: the lists show the entry of the stored diameter and length (an
// index stored beside other dimensions, as the default of a solid timber
// wall had it, would show another fastener than the one the side holds and
// calculates).
void Gespeicherten_Eintrag_zeigen(VM_Dialogwerte& w, const VM_Katalog* kat) {
  if (w.Gezeigt.Geladen == 0) return;
  int satz_i = 0, wert_j = 0;
  if (Eintrag_von(kat, w.d, w.l, satz_i, wert_j)) {
    w.Katalogsatz = w.Gezeigt.Katalogsatz = satz_i;
    w.Katalogwert = w.Gezeigt.Katalogwert = wert_j;
  }
}

// A catalogue length that ends in the member the fastener passes holds
// nothing (the project file's reader refuses it): a new diameter keeps the
// length chosen or takes the shortest of its row that passes; a length
// chosen from the list that does not pass is refused and named.
void Katalogwahl_pruefen(VM_Dialog& dialog, const VM_Dialogdaten* block, int seite) {
  VM_Dialogwerte& w = dialog.Werte;
  if (w.Katalogsatz == w.Gezeigt.Katalogsatz && w.Katalogwert == w.Gezeigt.Katalogwert) return;
  const VM_Katalogsatz& neu = Gewaehlter_Satz(dialog);
  const VM_Abmessungen vorher = Abmessungen(w, *block, seite);
  if (!(w.Katalogwert >= 0 && w.Katalogwert < neu.n_l && !(neu.l[w.Katalogwert] > vorher.t))) return;
  if (w.Katalogsatz != w.Gezeigt.Katalogsatz) {
    for (int k = 0; k < neu.n_l; ++k)
      if (neu.l[k] > vorher.t) {
        w.Katalogwert = k;
        break;
      }
  } else {
    VM_Abmessungen gewaehlt = vorher;
    gewaehlt.l = neu.l[w.Katalogwert];
    const std::string fehler = VM_Laenge_Fehler(gewaehlt);
    Show_User_Message("Fehler", {fehler.empty() ? "Verbindungsmittel zu kurz" : fehler,
                                 "Die Länge wird nicht übernommen."});
    w.Katalogwert = w.Gezeigt.Katalogwert;
  }
}

// The lists of the catalogue's diameters and of the lengths of the chosen
// record `satz`, from x; answers the y below them.
int Kataloglisten(VM_Dialog& dialog, int area, int x, const Art& art, const VM_Katalog* kat,
                  const VM_Katalogsatz& satz) {
  VM_Dialogwerte& w = dialog.Werte;
  const int n = kat != nullptr ? kat->Anzahl : 0;
  std::vector<std::string> durchmesser, laengen;
  for (int i = 0; i < n; ++i) durchmesser.push_back(Format(art.format_d, kat->Satz[i].d));
  for (int j = 0; j < satz.n_l; ++j) laengen.push_back(Format("%.0lf mm", satz.l[j]));
  // Another diameter keeps the length by its value, not by its place in the
  // row (the rows differ), or names the length put in its place; a length
  // that then does not reach through the member gives way at the next build
  // (Katalogwahl_pruefen).
  struct Laengen {
    std::vector<std::string> texte;
    std::vector<Choice_Entry> eintraege;
  };
  auto puffer = std::make_shared<Laengen>();
  const Dependent_List_Of laengen_von = [kat, puffer](int i) {
    puffer->texte.clear();
    puffer->eintraege.clear();
    if (kat == nullptr || i < 0 || i >= kat->Anzahl) return Dependent_List{};
    for (int j = 0; j < kat->Satz[i].n_l; ++j) puffer->texte.push_back(Format("%.0lf mm", kat->Satz[i].l[j]));
    for (const std::string& t : puffer->texte) puffer->eintraege.push_back({_BLACK_CI, t.c_str()});
    return Dependent_List{puffer->eintraege.data(), static_cast<int>(puffer->eintraege.size()), "die Länge"};
  };
  int y = 75;
  y = Liste(dialog, area, x, y, "Durchmesser", durchmesser, &w.Katalogsatz, &dialog.Aktiv.katalog,
            {&w.Katalogwert, laengen_von, "für den gewählten Durchmesser"});
  return Liste(dialog, area, x, y, "Länge", laengen, &w.Katalogwert, &dialog.Aktiv.katalog);
}

// The dimension fields of the kind below the lists (from y), with the
// kind's f_u line, staple angle and washer group; x the lists' left edge,
// x2 the column's.
void Abmessungsfelder(VM_Dialog& dialog, int area, int x2, int x, int y, const VM_Katalogsatz& satz,
                      const VM_Dialogdaten* block, int seite) {
  VM_Dialogwerte& w = dialog.Werte;
  Aktiv& a = dialog.Aktiv;
  const int xl = x2 + 15;       // left field's label
  const int xr = x2 + 135;      // right field's label
  a.frei_oder_ohne_dk = (a.frei || !(satz.dk > 0.0)) ? 1 : 0;
  auto felder = [&](int* box, std::initializer_list<Feldangabe> links,
                    std::initializer_list<Feldangabe> rechts) {
    Freie_Parameter_und_Felder(dialog, area, x, xl, xr, y, box, links, rechts, block, seite);
  };
  const VM_Bereiche& b = kVM_Bereiche;
  switch (w.Typ) {
    case VMT_Nagel:
      a.l_ef = w.Seilwirkung != 0 ? 1 : 0;
      if (!a.l_ef) w.l_ef = w.l;
      felder(&a.immer,
             {{"d", nullptr, &w.d, "%5.1f", &a.frei, &b.d, Regel::Kopf},
              {"l", nullptr, &w.l, "%5.1f", &a.frei, &b.l, Regel::Laenge}},
             {{"d", "k", &w.dk, "%5.1f", &a.frei, &b.dk, Regel::Kopf},
              {"l", "ef", &w.l_ef, "%5.1f", &a.l_ef, &b.l_ef, Regel::Wirksame_Laenge}});
      break;
    case VMT_Klammer:
      Bezeichnung(dialog, area, xl, y, "Klammerrücken-Faserwinkel ╗", nullptr, true);
      y += kZeile;
      Add_Float_to_Area(area, xl + 25, y, &w.Klammerwinkel, "%4.1f", kSchrift, _BLACK_CI,
                        &a.immer);
      Set_Item_Range(area, &b.Klammerwinkel);
      Add_Text_to_Area(area, xl + 65, y, "°", kSchrift, _BLACK_CI, 0);
      y += kZeile + 5;
      y = Fu_Zeile(dialog, area, xl, y);
      felder(&a.immer,
             {{"d", nullptr, &w.d, "%5.2f", &a.frei, &b.d, Regel::Kopf},
              {"l", nullptr, &w.l, "%5.1f", &a.frei, &b.l, Regel::Laenge}},
             {{"b", "r", &w.dk, "%5.1f", &a.frei_oder_ohne_dk, &b.br, Regel::Kopf},
              {"l", "ef", &w.l_ef, "%5.1f", &a.immer, &b.l_ef, Regel::Wirksame_Laenge}});
      break;
    case VMT_Schraube_1A:
      y = Fu_Zeile(dialog, area, xl, y);
      y = Scheibe(dialog, area, x, y, 0, false, false, false);
      felder(&a.immer,
             {{"d", nullptr, &w.d, "%5.1f", &a.frei, &b.d, Regel::Kopf},
              {"l", nullptr, &w.l, "%5.1f", &a.frei, &b.l, Regel::Laenge}},
             {{"d", "1", &w.d1, "%5.1f", &a.frei_oder_ohne_dk, &b.d1},
              {"d", "k", &w.dk, "%5.1f", &a.frei_oder_ohne_dk, &b.dk, Regel::Kopf},
              {"l", "ef", &w.l_ef, "%5.1f", &a.frei, &b.l_ef, Regel::Wirksame_Laenge}});
      break;
    case VMT_SPAX_Senk_TG:
    case VMT_SPAX_Senk_VG:
      Scheibe(dialog, area, x, y, 3, true, false, false);
      break;
    case VMT_SPAX_Teller_TG:
      felder(&a.nie,
             {{"d", nullptr, &w.d, "%5.1f", &a.nie},
              {"l", nullptr, &w.l, "%5.1f", &a.nie},
              {"l", "ef", &w.l_ef, "%5.1f", &a.nie}},
             {{"d", "1", &w.d1, "%5.1f", &a.nie}, {"d", "k", &w.dk, "%5.1f", &a.nie}});
      break;
    case VMT_ASSY_VG_Zylinder:
      Scheibe(dialog, area, x, y, 0, false, true, false);
      break;
    case VMT_ASSY_VG_Senk:
      Scheibe(dialog, area, x, y, -1, false, true, true);
      break;
    case VMT_Sondernagel_1A:
      y = Fu_Zeile(dialog, area, xl, y);
      felder(&a.immer,
             {{"d", nullptr, &w.d, "%5.1f", &a.frei, &b.d, Regel::Kopf},
              {"l", nullptr, &w.l, "%5.1f", &a.frei, &b.l, Regel::Laenge}},
             {{"d", "k", &w.dk, "%5.1f", &a.frei, &b.dk, Regel::Kopf},
              {"l", "ef", &w.l_ef, "%5.1f", &a.frei, &b.l_ef, Regel::Wirksame_Laenge}});
      break;
    default:
      break;
  }
}

// Column 2, from its left edge x2: the catalogue lists, the picture in
// column 1 and the dimension fields of the working kind.
void Spalte2(VM_Dialog& dialog, int area, int x2, int y_bild, const VM_Dialogdaten* block, int seite) {
  VM_Dialogwerte& w = dialog.Werte;
  const Art* art = Art_von(w.Typ);
  if (art == nullptr) return;  // a kind the page does not offer: no columns
  art->laden(dialog.Kataloge);
  const VM_Katalog* kat = Get_VM_Katalog(dialog.Kataloge, w.Typ);
  const bool aus_katalog = Erzwungene_Schalter(dialog);
  if (aus_katalog) Gespeicherten_Eintrag_zeigen(w, kat);
  // Computed before the lists bring a stored index into the catalogue:
  // that is no choice of the user.
  const bool gewaehlt = Katalog_gewaehlt(w);
  if (aus_katalog) Katalogwahl_pruefen(dialog, block, seite);

  const VM_Katalogsatz& satz = Gewaehlter_Satz(dialog);
  const int x = x2 + 25;
  const int y = Kataloglisten(dialog, area, x, *art, kat, satz);

  // Values of the catalogue, when the user chose an entry (a new kind took
  // its own already): the side's stored values stay otherwise, they are
  // the ones the wall's checks calculate with.
  const int j = w.Katalogwert;
  if (aus_katalog && gewaehlt && satz.n_l > 0) {
    Katalogwerte(w, satz, j);
    // A staple's effective length goes with its length.
    if (w.Typ == VMT_Klammer) w.l_ef = Klammer_l_ef(satz, j);
  }

  // The picture in column 1.
  if (art->bild != nullptr)
    Add_Picture_to_Area(area, art->bild, 40, y_bild, 40 + 153, y_bild + 100,
                        dialog.Farben.Hintergrund);

  Abmessungsfelder(dialog, area, x2, x, y, satz, block, seite);
}

// Column 3.
void Spalte3(VM_Dialog& dialog, int area, int xs, int breite, const VM_Dialogdaten* block,
             int seite) {
  const Holz_Regeln& regeln = dialog.Regeln;
  VM_Dialogwerte& w = dialog.Werte;
  Aktiv& a = dialog.Aktiv;
  const int typ = w.Typ;
  if (Art_von(typ) == nullptr) return;
  const bool ec = regeln.EC_Modus() != 0;
  const int material1 = block->Arbeit.Beplankung_Art[seite];
  // The longest box text ("Mindestdicke t nach Gleichung (8.18)") ends
  // inside the page only from here.
  const int x = xs + 22;
  int y = 75;
  const char* mindestdicke =
      ec ? "Mindestdicke t nach Gleichung (8.18)" : "Mindestdicke t nach Gleichung (219)";
  const int hinweis_seil = material1 == HMT_Fermacell ? 1000 : 1001;

  auto box = [&](const char* text, int* wert, int* aktiv) {
    Add_Check_Box_to_Area(area, x, y, text, kSchrift, _BLACK_CI, wert, aktiv);
    y += kZeile;
  };
  auto seil = [&](const char* text, int hinweis) {
    Add_Check_Box_to_Area(area, x, y, text, kSchrift, _BLACK_CI, &w.Seilwirkung, &a.seilwirkung);
    y += 17;
    y = Hinweis(dialog, area, xs, breite, y, hinweis, a.seilwirkung != 0);
  };
  auto dicke = [&]() {
    box(mindestdicke, &w.Mindestdicke, &a.immer);
    y = Hinweis(dialog, area, xs, breite, y, 1018, true);
  };

  switch (typ) {
    case VMT_Nagel:
      box("vorgebohrt", &w.Vorgebohrt, &a.immer);
      dicke();
      seil(ec ? "Fv,Rk gemäß 8.2.2(2) erhöhen" : "Rk gemäß 12.5.3 (9) erhöhen", hinweis_seil);
      break;
    case VMT_Klammer:
      box("geharzt", &w.Geharzt, &a.immer);
      // Staples have a withdrawal capacity only when resin-coated.
      a.seilwirkung = w.Geharzt != 0 ? 1 : 0;
      if (!a.seilwirkung) w.Seilwirkung = 0;
      seil(ec ? "Fv,Rk gemäß 8.2.2(2) erhöhen" : "Rk gemäß 12.5.3 (9) erhöhen", hinweis_seil);
      break;
    case VMT_Schraube_1A:
      seil(ec ? "Fv,Rk gemäß 8.2.3 erhöhen" : "Rk gemäß 12.5.3 (9) erhöhen", 1002);
      // Screws of d > 8 mm are always predrilled (EN 1995-1-1 8.7.1(4)).
      a.vorgebohrt = w.d > 8.0 ? 0 : 1;
      if (!a.vorgebohrt) w.Vorgebohrt = 1;
      box("vorgebohrt", &w.Vorgebohrt, &a.vorgebohrt);
      break;
    case VMT_SPAX_Senk_TG:
    case VMT_SPAX_Teller_TG:
      seil("Rk gemäß 12.5.3 (9) erhöhen", 1002);
      dicke();
      box("vorgebohrt", &w.Vorgebohrt, &a.immer);
      break;
    case VMT_SPAX_Senk_VG:
    case VMT_ASSY_VG_Zylinder:
    case VMT_ASSY_VG_Senk:
      seil(ec ? "Fv,Rk gemäß 8.2.3 erhöhen" : "Rk gemäß 12.5.3 (9) erhöhen", 1002);
      dicke();
      break;
    case VMT_Sondernagel_1A: {
      if (!(ec && regeln.Nationale_Regeln() == 0)) {
        a.vorgebohrt = w.Vorgebohrt_Kern != 0 ? 0 : 1;
        if (!a.vorgebohrt) w.Vorgebohrt = 0;
        box("vorgebohrt mit d > d Kern", &w.Vorgebohrt, &a.vorgebohrt);
        box("vorgebohrt mit d ¾ d Kern", &w.Vorgebohrt_Kern, &a.immer);
        y = Hinweis(dialog, area, xs, breite, y, 1012, true);
      }
      const bool blech = material1 == HMT_Stahlblech;
      const char* text = blech ? (ec ? "Fv,Rk gemäß 8.2.2 erhöhen" : "Rk gemäß 12.5.4 (3) erhöhen")
                               : (ec ? "Fv,Rk gemäß 8.2.3 erhöhen" : "Rk gemäß 12.5.3 (9) erhöhen");
      seil(text, hinweis_seil);
      dicke();
      break;
    }
    default:
      break;
  }
}

}  // namespace

void Art_gewechselt(VM_Dialog& dialog, double t) {
  VM_Dialogwerte& w = dialog.Werte;
  w.Sondercode = 0;  // another kind chosen: a kept special nail's code goes
  const Art* art = Art_von(w.Typ);
  if (art == nullptr) return;
  art->laden(dialog.Kataloge);
  // A length that ends in the member holds nothing (the file's reader
  // refuses it): the shortest of the row that passes it, or else the first
  // diameter of the catalogue with a length that does, if there is one.
  {
    const VM_Katalogsatz& zeile = Gewaehlter_Satz(dialog);
    if (w.Katalogwert < zeile.n_l && !(zeile.l[w.Katalogwert] > t)) {
      const VM_Katalog* kat = Get_VM_Katalog(dialog.Kataloge, w.Typ);
      const int n = kat != nullptr ? kat->Anzahl : 0;
      bool gefunden = false;
      for (int r = 0; r < n && !gefunden; ++r) {
        const int satz_r = r == 0 ? w.Katalogsatz : (r <= w.Katalogsatz ? r - 1 : r);
        const VM_Katalogsatz& z = kat->Satz[satz_r];
        for (int k = 0; k < z.n_l && !gefunden; ++k)
          if (z.l[k] > t) {
            w.Katalogsatz = satz_r;
            w.Katalogwert = k;
            gefunden = true;
          }
      }
    }
  }
  const VM_Katalogsatz& satz = Gewaehlter_Satz(dialog);
  if (satz.n_l > 0) {
    const int j = w.Katalogwert;
    Katalogwerte(w, satz, j);
    if (w.Typ == VMT_Klammer) w.l_ef = Klammer_l_ef(satz, j);
  }
  // A nail without rope effect takes l_ef = l at every build; with it the
  // field starts from l as well.
  if (w.Typ == VMT_Nagel) w.l_ef = w.l;
  w.fu = art->fu;
  // A wood screw chosen is "Schraube 2A" (its class lists offer no other);
  // a stored screw keeps the classes it is calculated with.
  if (w.Typ == VMT_Schraube_1A) {
    w.Kopf = 1;
    w.Gewinde = 0;
  }
  if (!Zeigt_VM_Vorgebohrt(w.Typ)) w.Vorgebohrt = 0;
  if (!art->mindestdicke) w.Mindestdicke = 0;
  if (!art->scheibe) w.Scheibe = 0;
  if (w.Typ != VMT_Sondernagel_1A) w.Vorgebohrt_Kern = 0;
  if (w.Typ != VMT_Klammer) w.Geharzt = 0;
}

VM_Abmessungen Abmessungen(const VM_Dialogwerte& w, const VM_Dialogdaten& b, int seite) {
  VM_Abmessungen a;
  a.typ = w.Typ;
  a.d = w.d;
  a.dk = w.dk;
  a.l = w.l;
  // A nail without rope effect takes l_ef = l at the next build.
  a.l_ef = w.Typ == VMT_Nagel && w.Seilwirkung == 0 ? w.l : w.l_ef;
  a.t = b.Arbeit.Beplankung_t[seite == 1 ? 1 : 0];
  a.t_name = b.Arbeit.Reihen_fest != 0 ? "Lamellendicke t" : "Beplankungsdicke t";
  return a;
}

void Als_gezeigt(VM_Dialogwerte& w) {
  VM_Gezeigt& g = w.Gezeigt;
  g.Typ = w.Typ;
  g.Katalogsatz = w.Katalogsatz;
  g.Katalogwert = w.Katalogwert;
  g.Frei_Parameter = w.Frei_Parameter;
  g.Scheibe_auto = w.Scheibe_auto;
  g.Scheibe_Art = w.Scheibe_Art;
  g.d = w.d;
  g.Geladen = 0;
}

bool Katalog_gewaehlt(const VM_Dialogwerte& w) {
  const VM_Gezeigt& g = w.Gezeigt;
  return w.Katalogsatz != g.Katalogsatz || w.Katalogwert != g.Katalogwert ||
         (w.Frei_Parameter == 0 && g.Frei_Parameter != 0);
}

void Auf_Dateistellen(VM_Dialogwerte& w) {
  for (double* v : {&w.d, &w.dk, &w.l, &w.l_ef, &w.a_v}) *v = Hundertstel(*v);
}

void Fill_VM_Spalten(VM_Dialog& dialog, int area, int x2, int x3, int breite, int y_bild,
                     VM_Dialogdaten* block, int seite) {
  Spalte2(dialog, area, x2, y_bild, block, seite);
  Spalte3(dialog, area, x3, breite, block, seite);
}

}  // namespace kuvo::timber::vm_dialog
