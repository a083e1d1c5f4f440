// The items of the options page of a concrete area member: the short page of
// this system (851) and the full page of the other area-position
// applications, rebuilt from the edit copy after every change.
#include <cstdio>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/fwbemop_satz.h"
#include "concrete/options_dialog/fwbemop_seite.h"
#include "concrete/materials/stbemop_panels.h"
#include "concrete/materials/stbmat.h"
#include "host/velkwin.h"

namespace kuvo {


namespace {

// Builds the options page from the dialog's edit copy. Fill clears the area, brings the grade
// positions into range and calls the blocks from top to bottom; each moves the running row in Bau
// and binds its items to variables in the dialog. The blocks also write the edit copy: they switch
// off hidden checks, compute requested values and set the activity flags. The inputs edit the DIN
// set alone; for kAnwendung_Kuvo two transfers at the end carry it to the EC 2 set.
constexpr int kRand = 12;
// Distance from label to input column: fields normally start at 12 + 90 = 102.
constexpr int kFeld = 90;
// The check box that switches a section on, indented from the labels; the
// computing panels of a section stand at its indent.
constexpr int kAbschnitt = kRand + 20;

constexpr int kFont_Kopf = 0x11000;
constexpr int kFont_Text = 0x1000;
constexpr int kFont_Index = 0x1002;

struct Farben {
  int titel = 0, kopf = 0, erklaerung = 0, weitere_1 = 0, weitere_2 = 0;
};

// The colours of the host's palette nearest to the page colours.
Farben Seitenfarben() {
  Farben f;
  f.titel = Nearest_RGB_Color_(26, 187, 196);
  f.kopf = Nearest_RGB_Color_(203, 248, 235);
  f.erklaerung = Nearest_RGB_Color_(234, 244, 215);
  f.weitere_1 = Nearest_RGB_Color_(216, 236, 183);
  f.weitere_2 = Nearest_RGB_Color_(190, 190, 190);
  return f;
}

// Exposure classes: reinforcement corrosion, concrete attack, concrete
// corrosion (alkali reaction).
const Choice_Entry kExpo_Bewehrung[] = {{0, "X0 "}, {0, "XC1"}, {0, "XC2"}, {0, "XC3"}, {0, "XC4"}, {0, "XD1"},
                                        {0, "XD2"}, {0, "XD3"}, {0, "XS1"}, {0, "XS2"}, {0, "XS3"}};
// The last entry, index 10, is the "none" that Lade_Parameter selects for a record 0. A new class
// must go before it, and the 10 there and in Zurueck_Satz must move along.
const Choice_Entry kExpo_Beton[] = {{0, "XF1"}, {0, "XF2"}, {0, "XF3"}, {0, "XF4"}, {0, "XA1"}, {0, "XA2"},
                                    {0, "XA3"}, {0, "XM1"}, {0, "XM2"}, {0, "XM3"}, {0, "---"}};
// As above with index 4 for "none".
const Choice_Entry kExpo_Korrosion[] = {{0, "WO "}, {0, "WF "}, {0, "WA "}, {0, "WS "}, {0, "---"}};
// The index is the record value itself: 2 is the kind set for 206, 3 the one for 851 and 889.
// Reordering the entries would change the meaning of stored records.
const Choice_Entry kMindestbew_Art[] = {{0, "    keine  "}, {0, "Platte/Wand"}, {0, "    Platte "}, {0, "    Wand   "}};
const Choice_Entry kRichtung[] = {{0, "-1- und -2-"}, {0, "      -1-  "}, {0, "      -2-  "}};
const Choice_Entry kVerbund[] = {{0, "   gut  "}, {0, "schlecht"}};
const Choice_Entry kFuge[] = {{0, "verzahnt  "}, {0, "rau       "}, {0, "glatt     "}, {0, "sehr glatt"}};

// Tags of the calculate swatches of E_cm and f_ctm in the dialog's click
// variable.
constexpr int kKlick_Ecm = 1, kKlick_fctm = 2;

// Keeps the order of the grade list, so the choice index bound to a grade field equals the grade's
// position.
std::vector<Choice_Entry> Liste(const Gueteliste& g) {
  std::vector<Choice_Entry> l;
  for (int i = 0; i < g.Anzahl; ++i) {
    const Gueteliste_Eintrag& e = g.Plaetze[static_cast<std::size_t>(i)];
    l.push_back({e.Farbe, e.Name});
  }
  return l;
}

// The running row of the page with its item helpers, and the dialog the
// page is built from (the items point into it).
struct Bau {
  // Bound variables must be members of this dialog, not of Bau, because Bau ends with Fill while
  // the items go on pointing at them.
  Faltwerk_BemeOps_Dialog& d;
  int area;
  Farben farben;
  // Base line of the current row. Blocks step before they draw, so the first ordinary row after
  // the start lies at 8 + 21 = 29.
  int y = 8;
  int farbe = 0;

  void Zeile(int dy = 21) { y += dy; }
  void Text(int x, const char* t, int font = kFont_Text) { Add_Text_to_Area(area, x, y, t, font, farbe, 0); }
  // Set 2 pixels below the base line to read as a subscript.
  void Index(int x, const char* t) { Add_Text_to_Area(area, x, y + 2, t, kFont_Index, farbe, 0); }
  // Heading and explanation boxes hold the row's texts whole: a text at
  // base line y reaches from y - 11 to y + 2, a field from y - 13 to y + 5.
  void Kopf(const char* t) {
    // A heading steps 25 instead of 21 to clear the row above: from y = 8 the base line goes to 33
    // and the box covers 20 to 37.
    Zeile(25);
    Add_Box_to_Area(area, kRand - 5, y - 13, d.Breite, y + 4, farben.kopf);
    Text(kRand, t, kFont_Kopf);
  }
  void Erklaerung(const char* t) {
    // The box begins at Box_Start, 5 pixels left of the text at Halbe_Breite, so the note has a
    // margin.
    Add_Box_to_Area(area, d.Box_Start, y - 13, d.Breite, y + 5, farben.erklaerung);
    Add_Text_to_Area(area, d.Halbe_Breite, y, t, kFont_Index, farbe, 0);
  }
  void Check(int x, const char* t, int* v) {
    Add_Check_Box_to_Area(area, x, y, t, kFont_Text, farbe, v, &d.Aktiv.Immer);
  }
  void Zahl(int x, double* v, const char* fmt, int* aktiv = nullptr) {
    // Without a flag of its own the field is bound to Immer, which stays 1, and so is active all
    // the time.
    Add_Float_to_Area(area, x, y, v, fmt, kFont_Text, farbe, aktiv != nullptr ? aktiv : &d.Aktiv.Immer);
    // The range is looked up by the address of the value within Werte. A value in the page slots
    // lies outside it; t0 is therefore bound by name after its field is added. Range calls name no
    // item, so they must directly follow the Zahl they are meant for.
    Bind_Stb_Feld(area, Faltwerk_BemeOps_Feldbereich(d.Seite.Werte, v));
  }
  void Wahl(int x, const Choice_Entry* e, int n, int breite, int* v) {
    Add_Choice_to_Area(area, x, y, e, kFont_Text, breite, n, v, &d.Aktiv.Immer);
  }
  void Option(int x, const char* t, int wert, int* v) {
    // Options of one group share v, and each stands for its own wert.
    Add_Option_to_Area(area, x, y, t, kFont_Text, farbe, wert, v, &d.Aktiv.Immer);
  }
};

// Kuvo gets the short page without material, fatigue and stress sections; the other served
// applications get the full one.
bool Voll(const Fw_Anwendung& a) { return a.nummer != kAnwendung_Kuvo; }

// Offers the concrete grade and, depending on its kind, more inputs: kind 0 none, kind 1 the
// density, kind 2 the density and the values of the free grade.
void Block_Beton(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  std::vector<Choice_Entry>& beton = b.d.Beton;  // kept while the page shows it
  // Refilling the vector invalidates the pointers held by items of the last build. That works
  // because Fill has already cleared the area.
  beton = Liste(Make_Beton_Stringlist(a.gueteliste, 0));
  const int n = static_cast<int>(beton.size());
  b.Zeile();
  b.Text(kRand, "Betongüte");
  b.Wahl(kRand + kFeld, beton.data(), n, 12, &w.Betonguete_DIN);
  int art = -1;
  double modul = 0, quer = 0, faktor = 0;
  Get_Beton_Eigenschaften_Position(a.gueteliste == 4 ? 2 : 1, w.Betonguete_DIN, w.Rohdichte_DIN, &art, &modul,
                                   &quer, &faktor);
  // A normal-weight grade has no density field, so a density left from a lightweight grade is
  // reset here before later blocks calculate with it.
  if (art == 0) w.Rohdichte_DIN = kRohdichte_Normal;
  if (art == 1 || art == 2) {
    // A lightweight grade's density within its entry (800 to 2000 kg/m³;
    // the other kind from 800 on): a density beyond, left by a switch of
    // the grade or read, is set to the bound and named.
    Stb_Wert_benannt_halten(art == 1 ? kStb_Rohdichte_Leichtbeton : kStb_Rohdichte, &w.Rohdichte_DIN);
    b.Zeile();
    b.Text(kRand, "Rohdichte");
    b.Zahl(kRand + kFeld, &w.Rohdichte_DIN, "    %4.0f");
    b.Text(kRand + kFeld + 70, "kg/m·");
  }
  b.Zeile();
  b.Text(kRand, "Ó");
  b.Zahl(kRand + kFeld, &w.Alpha_DIN, "   %5.3f");
  b.Erklaerung("Abminderungsbeiwert");
  // Listed grades end here; their values are not open to editing.
  if (art != 2) return;
  struct Wert {
    const char* name;
    double* v;
    const char* fmt;
    const char* einheit;
  };
  // The two strains are bound to the page slots, where they are positive per mille, the other
  // values to the record fields. Ecm has to stay the last row, because its swatch is drawn on the
  // row where the loop ends.
  const Wert werte[] = {{"fck", &w.fck_DIN, "   %5.1f", "MN/m²"},   {"¥c2", &p.eps_c2, "   %5.3f", "ë"},
                        {"¥c2u", &p.eps_cu2, "   %5.3f", "ë"},      {"n", &w.n_Parabel_DIN, "   %5.2f", ""},
                        {"Ecm", &w.Ecm_DIN, "%8.1f", "MN/m²"}};
  // A click on a calculate swatch replaces the value at this build by the
  // law of the free grade (index 30 of the common list, law variant 1).
  int& klick = b.d.Berechnen_Klick;
  // Calculated before the fields are added, so this build already shows the new value.
  if (klick == kKlick_Ecm) w.Ecm_DIN = Calc_Beton_Ecm(1, 30, w.fck_DIN, w.Rohdichte_DIN, nullptr);
  if (klick == kKlick_fctm) w.fctm_DIN = Calc_Beton_fctm(1, 30, w.fck_DIN, w.Rohdichte_DIN, 0.0);
  // Cleared after use; otherwise the next rebuild would overwrite a value typed in the meantime.
  klick = 0;
  for (const Wert& v : werte) {
    b.Zeile();
    b.Text(kRand, v.name);
    b.Zahl(kRand + kFeld, v.v, v.fmt);
    b.Text(kRand + kFeld + 70, v.einheit);
  }
  // Draws on the current row without stepping, so each call has to follow the row of its value.
  // The tag is what a click leaves in klick for the next build.
  auto swatch = [&](int tag, const char* index) {
    Add_Berechnen_Hotspot(b.area, b.d.Halbe_Breite, b.y + 5, tag, &klick);
    b.Text(b.d.Halbe_Breite + 25, tag == kKlick_Ecm ? "E" : "f");
    b.Index(b.d.Halbe_Breite + 33, index);
    b.Text(b.d.Halbe_Breite + 57, "berechnen");
  };
  swatch(kKlick_Ecm, "cm");
  // The tensile strength is an input from option level 2 on; below that its stored value stays as
  // it is.
  if (b.d.Modul.Optionsstufe >= 2) {
    b.Zeile();
    b.Text(kRand, "fctm");
    b.Zahl(kRand + kFeld, &w.fctm_DIN, "%8.2f");
    b.Text(kRand + kFeld + 70, "MN/m²");
    swatch(kKlick_fctm, "ctm");
  }
  Add_Picture_to_Area(b.area, "tools\\bemop_fcd.bmp", b.d.Halbe_Breite, b.y - 100, b.d.Breite, b.y,
                      Get_Area_Background(b.area));
}

// Creep and shrinkage share the switch and the mean strength. Each value is either typed or
// computed, and computing locks its field. Switching the section off hides the values without
// clearing them.
void Block_Kriechen(Bau& b, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  b.Zeile();
  b.Check(kAbschnitt, "Kriechen und Schwinden", &w.Kriechen_Schwinden_DIN);
  if (w.Kriechen_Schwinden_DIN == 0) return;
  b.Erklaerung("(nur für Nachweise im GZG)");
  Faltwerk_BemeOps_Aktiv& aktiv = b.d.Aktiv;
  // These flags must be set from the boxes at each build: a box at 1 gives flag 0, and the number
  // can no longer be typed over.
  aktiv.Kriech_frei = p.Kriechzahl_berechnen == 0 ? 1 : 0;
  aktiv.Schwind_frei = p.Schwindmass_berechnen == 0 ? 1 : 0;
  b.Zeile();
  b.Text(kRand, "┌(ý,t   )");
  b.Index(kRand + 35, "0k");
  b.Zahl(kRand + kFeld, &w.Kriechzahl_DIN, "   %5.3f", &aktiv.Kriech_frei);
  Set_Item_Range(b.area, &kStb_Kriechzahl);
  b.Check(b.d.Halbe_Breite, "┌(ý,t   ) berechnen", &p.Kriechzahl_berechnen);
  // A computed value comes from the panel of the shared inputs below the
  // row (mean strength from the set's f_ck and density, EN 1992-1-1 Tab. 3.1).
  // This page computes creep in the Eurocode forms and shrinkage in the
  // DIN 1045-1 forms.
  const double fcm = Calc_Beton_fcm(1, w.fck_DIN, w.Rohdichte_DIN);
  // The result is written into the edit copy at each build, so it follows a change of grade or
  // density. The running row is passed by address so that the next rows can start below the panel.
  if (p.Kriechzahl_berechnen != 0)
    w.Kriechzahl_DIN = Fill_Kriechzahl_Eingabe(b.d.Rechner, b.area, b.d.Breite - kAbschnitt, kAbschnitt, &b.y, fcm,
                                               4, 4, b.d.Halbe_Breite);
  b.Zeile();
  b.Text(kRand, "¥");
  b.Index(kRand + 8, "cs,ý");
  b.Zahl(kRand + kFeld, &w.Schwindmass_DIN, "  %6.3f", &aktiv.Schwind_frei);
  Set_Item_Range(b.area, &kStb_Schwindmass);
  b.Text(kRand + kFeld + 70, "ë");
  b.Check(b.d.Halbe_Breite, "¥      berechnen", &p.Schwindmass_berechnen);
  // The creep flag is passed on because both panels draw on shared inputs.
  if (p.Schwindmass_berechnen != 0)
    w.Schwindmass_DIN = Fill_Schwindmass_Eingabe(b.d.Rechner, b.area, b.d.Breite - kAbschnitt, kAbschnitt, &b.y,
                                                 fcm, w.fck_DIN, 1, 1, p.Kriechzahl_berechnen, b.d.Halbe_Breite);
}

// Shows the longitudinal steel and, for the free grade only, its four characteristic values. The
// label runs over two rows, so the choice stands beside the first one.
void Block_Stahl(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w) {
  std::vector<Choice_Entry>& stahl = b.d.Stahl;  // kept while the page shows it
  stahl = Liste(Make_BSt_Stringlist(a.gueteliste, 0));
  const int n = static_cast<int>(stahl.size());
  b.Zeile();
  b.Text(kRand, "Längs-");
  b.Wahl(kRand + kFeld, stahl.data(), n, 12, &w.Stahlguete_DIN);
  b.Zeile();
  b.Text(kRand, "bewehrung");
  if (w.Stahlguete_DIN == 2 && a.gueteliste == 4) b.Text(kRand + kFeld, "= BSt 500 B");
  // A listed grade needs no values, and Zurueck_Satz keeps those of the old record for it.
  if (w.Stahlguete_DIN != Get_BSt_Frei_Index(a.gueteliste, 0)) return;
  struct Wert {
    const char* name;
    double* v;
    const char* fmt;
    const char* einheit;
  };
  const Wert werte[] = {{"fyk", &w.fyk_DIN, "   %5.1f", "MN/m²"},
                        {"ftk", &w.ftk_DIN, "   %5.1f", "MN/m²"},
                        {"¥su", &w.eps_su_DIN, "   %5.2f", "ë"},
                        {"Es", &w.Es_DIN, "%8.1f", "MN/m²"}};
  for (const Wert& v : werte) {
    b.Zeile();
    b.Text(kRand, v.name);
    b.Zahl(kRand + kFeld, v.v, v.fmt);
    b.Text(kRand + kFeld + 70, v.einheit);
  }
  // Reaches 80 pixels up from the last row, beside the four value rows, which take 4 * 21 = 84.
  Add_Picture_to_Area(b.area, "tools\\bemop_fyk.bmp", b.d.Halbe_Breite, b.y - 80, b.d.Breite, b.y,
                      Get_Area_Background(b.area));
}

void Block_Exposition(Bau& b, Fw_Seite_Satz& p) {
  b.Zeile();
  b.Check(kAbschnitt, "Expositionsklasse", &p.Expo_an);
  b.Erklaerung("ohne Einfluss auf die Bemessung");
  // With the box off the choices stay in the slots and return when it is switched on again.
  if (p.Expo_an == 0) return;
  const char* texte[] = {"für Bewehrungskorrosion", "für Betonangriff", "für Betonkorrosion"};
  const Choice_Entry* listen[] = {kExpo_Bewehrung, kExpo_Beton, kExpo_Korrosion};
  // Entry counts of the three lists above. They must match the arrays, since the choice gets only
  // a pointer and a number.
  const int anzahl[] = {11, 11, 5};
  // The index i is also the slot in Expo_Wahl, so this order must agree with Lade_Parameter and
  // Zurueck_Satz.
  for (int i = 0; i < 3; ++i) {
    b.Zeile();
    b.Text(kRand, texte[i]);
    b.Wahl(b.d.Halbe_Breite, listen[i], anzahl[i], 4, &p.Expo_Wahl[i]);
  }
}

// Asks for the minimum reinforcement with the rule it follows, then for the transverse
// reinforcement as a share of the main reinforcement.
void Block_Biegung(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  b.Kopf("Biegebemessung");
  b.Zeile();
  b.Text(kRand, "Mindest-");
  // The unmapped number is needed here, because 902 and 916 count as 206 and 897 elsewhere but
  // show other rules.
  const int app = a.roh;
  // Where the application settles the kind, a box is enough; the rest choose among four kinds.
  if (app == 851 || app == 889) b.Check(kRand + kFeld, "für Wände", &p.Mindestbew_an);
  else if (app == 206 || app == 902) b.Check(kRand + kFeld, "für Platten", &p.Mindestbew_an);
  else {
    b.Wahl(kRand + kFeld, kMindestbew_Art, 4, 11, &p.Mindestbew_Wahl);
    // The choice replaces the box, so the switch follows from it. Without this Zurueck_Satz would
    // go by an old switch: choice 2 with switch 0 would be stored as 0.
    p.Mindestbew_an = p.Mindestbew_Wahl > 0 ? 1 : 0;
  }
  const char* norm = nullptr;
  switch (app) {
    case 889: norm = "gemäß DIN 1045-1, 13.7.1"; break;
    case 206: norm = "gemäß DIN 1045-1, 13.1.1"; break;
    case 897: case 925: norm = "gemäß DIN 1045-1, 13.1.1 und 13.7.1"; break;
    case 902: norm = "gemäß DIN-Fb 102, 5.4.2.1.1"; break;
    case 916:
      // The reference depends on the kind chosen; for "keine" it stays null and no note is drawn.
      norm = p.Mindestbew_Wahl == 1   ? "gemäß DIN-Fb 102, 5.4.2.1.1/5.4.7.2(1)*P"
             : p.Mindestbew_Wahl == 2 ? "gemäß DIN-Fb 102, 5.4.2.1.1"
             : p.Mindestbew_Wahl == 3 ? "gemäß DIN-Fb 102, 5.4.7.2(1)*P"
                                      : nullptr;
      break;
    default: break;
  }
  if (norm != nullptr) b.Erklaerung(norm);
  b.Zeile();
  b.Text(kRand, "bewehrung");
  if (app == 889 || app == 897 || app == 916) {
    b.Zeile();
    b.Text(kRand + kFeld - 25, "für");
    b.Wahl(kRand + kFeld, kRichtung, 3, 11, &w.Mindestbew_Richtung_DIN);
    b.Text(b.d.Halbe_Breite, "Bewehrungsrichtung");
  }
  b.Zeile();
  b.Check(kAbschnitt, "Querbewehrung", &p.Querbew_an);
  // The box variable doubles as the activity flag, so the share can be typed only while the box is
  // set. An open box makes Zurueck_Satz store 0.0.
  b.Zahl(kRand + kFeld + 40, &w.Querbew_Anteil_DIN, "%4.2f", &p.Querbew_an);
  Set_Item_Range(b.area, &kStb_Querbew_Anteil);
  // The sign of the product 6 pixels after the field's frame (which ends at
  // kRand + kFeld + 75), as "* f" after its field (at 4 pixels both nearly
  // touched their fields).
  b.Text(kRand + kFeld + 82, "* A");
  b.Index(kRand + kFeld + 104, "s,Hauptbewehrung");
}

// Stands in for Block_Schub where Fill calls it, for 851 and 889. Both blocks use the same switch
// Schubbemessung_DIN, so only one of them may be on the page.
void Block_Hauptdruck(Bau& b, Faltwerk_BemeOps& w) {
  b.Zeile();
  b.Check(kAbschnitt, "Hauptdruckspannungsnachweis", &w.Schubbemessung_DIN);
  if (w.Schubbemessung_DIN == 0) return;
  b.Zeile();
  // "=" ends 13 pixels before the field's frame; the index follows "f".
  b.Text(kRand, "╠         =");
  b.Index(kRand + 8, "Rd,max");
  b.Zahl(kRand + kFeld, &w.sigma_Rdmax_Faktor_DIN, "%4.2f");
  Set_Item_Range(b.area, &kStb_sigma_Rdmax_Faktor);
  b.Text(kRand + kFeld + 42, "* f");
  b.Index(kRand + kFeld + 63, "cd");
}

// Sets up the shear design: stirrup steel, lever arm, strut angle and, where offered, the
// composite joint. The activity flag and the grade position are corrected before the items that
// use them are added.
void Block_Schub(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  b.Zeile();
  b.Check(kAbschnitt, "Schubbemessung", &w.Schubbemessung_DIN);
  if (w.Schubbemessung_DIN == 0) return;
  std::vector<Choice_Entry>& bue = b.d.Schubstahl;  // kept while the page shows it
  bue = Liste(Make_BSt_Schub_Stringlist(a.gueteliste, 0));
  const int n = static_cast<int>(bue.size());
  // A position outside the list, such as 7 among 5 entries, goes to 0 first; only then can a
  // separator line be skipped. Both must happen before the choice is bound.
  if (w.Stahlguete_Bue_DIN < 0 || w.Stahlguete_Bue_DIN >= n) w.Stahlguete_Bue_DIN = 0;
  w.Stahlguete_Bue_DIN = Skip_BSt_Trennzeile(w.Stahlguete_Bue_DIN, a.gueteliste);
  b.Zeile();
  b.Text(kRand, "Schub-");
  b.Wahl(kRand + kFeld, bue.data(), n, 12, &w.Stahlguete_Bue_DIN);
  b.Zeile();
  b.Text(kRand, "bewehrung");
  b.Zeile();
  b.Check(kRand + kFeld, "OHNE Mindestbewehrung", &w.Ohne_Mindestschubbew_DIN);
  b.Erklaerung(a.fachbericht != 0 ? "gemäß DIN-Fb 102, 5.4.3.3(2)*P" : "gemäß DIN 1045-1, 13.3.3(2)");
  const bool stufe2 = b.d.Modul.Optionsstufe >= 2;
  if (stufe2) {
    // The option check puts the default cover in place of 0; the page names
    // it (it set it without a word).
    if (w.c_vD_DIN < 0.01) {
      Show_User_Message("Hinweis", {"Randabstand der Druckbewehrung c_vD: " + Range_Number_Text(w.c_vD_DIN) +
                                    " cm ist kein Randabstand; der Vorgabewert 2 cm wurde eingesetzt."});
      // With 2.0 in place the test above fails at the next build, so the message is not repeated.
      w.c_vD_DIN = 2.0;
    }
    b.Zeile();
    b.Text(kRand, "innerer");
    b.Text(kRand + kFeld, "z aus Biegebemessung");
    b.Text(b.d.Halbe_Breite, "s. Nachweisoptionen");
    b.Zeile();
    b.Text(kRand, "Hebelarm");
    b.Text(kRand + kFeld, "z = 0.9 d ¾ d - 2 c");
    b.Index(kRand + kFeld + 120, "v,D");
    b.Zeile();
    b.Text(kRand + kFeld, "z aus Biegebemessung ¾ d - 2 c");
    b.Index(kRand + kFeld + 190, "v,D");
    b.Zeile();
    b.Text(kRand + kFeld, "mit c");
    b.Index(kRand + kFeld + 30, "v,D");
    b.Zahl(kRand + kFeld + 50, &w.c_vD_DIN, " %3.1f");
    // The bounds come from a callback instead of a constant range.
    Set_Item_Bounds(b.area, [](const Field_Range&) { return Stb_cvD_Seitenbereich(); });
    b.Text(kRand + kFeld + 90, "cm");
    b.Erklaerung("Betondeckung zur Druckbew. (c    > 0)");
    b.Index(b.d.Halbe_Breite + 150, "v,D");
  }
  // While the strut is minimised the angle field is locked, and Zurueck_Satz stores 0.0 for it.
  b.d.Aktiv.Strebe_frei = p.Strebe_minimiert == 0 ? 1 : 0;
  b.Zeile();
  b.Text(kRand, "Druck-");
  b.Check(kRand + kFeld, "minimiert", &p.Strebe_minimiert);
  const int app = a.roh;
  // Offered only together with the minimised strut; without it Zurueck_Satz clears the flag.
  if ((app == 206 || app == 897 || app == 902 || app == 916) && p.Strebe_minimiert != 0)
    b.Check(b.d.Halbe_Breite, "vereinfacht", &w.Strebenwinkel_vereinfacht_DIN);
  b.Zeile();
  b.Text(kRand, "streben-");
  b.Zahl(kRand + kFeld, &w.Strebenwinkel_DIN, "  %6.2f", &b.d.Aktiv.Strebe_frei);
  b.Text(kRand + kFeld + 70, "°");
  b.Zeile();
  b.Text(kRand, "winkel");
  // Amounts to the test Erweitert in the page's other source: of the applications that reach this
  // block only 925 lacks these inputs. If the two differed, Lade_Parameter would clear values that
  // are shown here.
  if (stufe2 && app != 925) {
    b.Zeile();
    b.Text(kRand, "Bewehrungs-");
    b.Zahl(kRand + kFeld, &w.Bewehrungswinkel_DIN, "  %6.2f");
    b.Text(kRand + kFeld + 70, "°");
    b.Zeile();
    b.Text(kRand, "winkel");
    b.Zeile();
    b.Check(kAbschnitt, "Verbundfuge", &w.Verbundfuge_DIN);
    // Surface and tension option count only with a joint; their values stay when the joint is
    // switched off.
    if (w.Verbundfuge_DIN != 0) {
      b.Zeile();
      b.Text(kRand, "Ober-");
      b.Wahl(kRand + kFeld, kFuge, 4, 10, &w.Fugenoberflaeche_DIN);
      b.Zeile();
      b.Text(kRand, "fläche");
      b.Check(kRand + kFeld, "Zug senkrecht zur Fuge", &w.Schub_Option_4_DIN);
    }
  }
}

// Collects bar diameters, crack width, the limits for load and for first cracking, and the
// concrete option. Kuvo sees a reduced form, for which hidden values are set here.
void Block_Riss(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  const bool kuvo = a.nummer == kAnwendung_Kuvo;
  b.Zeile(25);
  b.Check(kAbschnitt, "Rissnachweis", &w.Rissnachweis_DIN);
  if (w.Rissnachweis_DIN == 0) return;
  if (kuvo) {
    b.Zeile();
    // The picture's top row holds the two fields whole (base line 24
    // pixels below its top edge) between "ø" and "mm".
    Add_Picture_to_Area(b.area, "tools\\fwbemop_Riss1.bmp", kRand, b.y - 13, kRand + 199, b.y + 66,
                        Get_Area_Background(b.area));
    const int zeile = b.y;
    // The fields sit on the picture, 13 + 11 = 24 pixels below its top edge. The row is set by
    // hand for them and put back afterwards, so the step below counts from the picture's row.
    b.y = zeile + 11;
    b.Zahl(kRand + 40, &w.Stabdurchmesser_1o_DIN, "%3.0f");
    Set_Item_Range(b.area, &kStb_Stabdurchmesser);
    b.Zahl(kRand + 140, &w.Stabdurchmesser_2o_DIN, "%3.0f");
    b.y = zeile;
    Set_Item_Range(b.area, &kStb_Stabdurchmesser);
    // Puts the next ordinary row at 63 + 21 = 84 below the picture's row. A field there begins 13
    // higher at 71, just clear of the picture's end at 66.
    b.Zeile(63);
    // The short page asks for one diameter per direction, so the second pair is made equal at each
    // build.
    w.Stabdurchmesser_1u_DIN = w.Stabdurchmesser_1o_DIN;
    w.Stabdurchmesser_2u_DIN = w.Stabdurchmesser_2o_DIN;
  } else {
    b.Zeile();
    b.Text(kRand, "î der rissverteilenden Längsbewehrung:");
    b.Zeile();
    b.Text(kRand + kFeld, " -1-       -2-");
    const bool n = a.nummer == 925;
    // First index the o and u pair, second index the direction, matching the two columns headed
    // -1- and -2-.
    double* d[2][2] = {{&w.Stabdurchmesser_1o_DIN, &w.Stabdurchmesser_2o_DIN},
                       {&w.Stabdurchmesser_1u_DIN, &w.Stabdurchmesser_2u_DIN}};
    for (int i = 0; i < 2; ++i) {
      b.Zeile();
      b.Text(kRand + 40, i == 0 ? (n ? "n-" : "z-") : (n ? "n+" : "z+"));
      b.Zahl(kRand + kFeld, d[i][0], "%3.0f");
      Set_Item_Range(b.area, &kStb_Stabdurchmesser);
      b.Zahl(kRand + kFeld + 60, d[i][1], "%3.0f");
      Set_Item_Range(b.area, &kStb_Stabdurchmesser);
      b.Text(kRand + kFeld + 100, "mm");
    }
  }
  b.Zeile();
  // The label with its index reaches kRand + 91: the field stands 14
  // pixels right of the field column, its frame 6 pixels clear of the
  // index (at 12 the frame began 4 pixels after the "k" and read as
  // touching it).
  b.Text(kRand, "Rissbreite w");
  b.Index(kRand + 84, "k");
  b.Zahl(kRand + kFeld + 14, &w.wk_DIN, "%5.2f");
  b.Text(kRand + kFeld + 64, "mm");
  if (!kuvo) {
    b.Zeile();
    b.Text(kRand, "Verbund");
    b.Wahl(kRand + kFeld, kVerbund, 2, 8, &w.Verbund_DIN);
  }
  // The load-related limit needs option level 2 and is not shown for 902 and 916.
  const bool last_gezeigt = b.d.Modul.Optionsstufe >= 2 && a.roh != 902 && a.roh != 916;
  if (last_gezeigt) {
    b.Zeile();
    b.Check(kAbschnitt, "Begrenzung der Rissbreite (aus Lastbeanspruchung)", &w.Rissbreite_Last_DIN);
    if (w.Rissbreite_Last_DIN != 0 && !kuvo) {
      // kzt0 is limited by kzt, which is an input only while first cracking is switched on. The
      // value is brought into range before its field is added.
      if (p.Erstriss_an != 0) Stb_Wert_benannt_halten(Stb_kzt0_Bereich(w.kzt_DIN), &w.kzt0_DIN);
      b.Zeile();
      b.Text(kRand, "Beiwert");
      b.Text(kRand + 50, "k");
      b.Index(kRand + 58, "zt0");
      b.Zahl(kRand + kFeld, &w.kzt0_DIN, "%6.2f");
      // Captures the address of kzt, not its value, so the bounds follow when kzt is edited on the
      // same page.
      if (p.Erstriss_an != 0)
        Set_Item_Bounds(b.area, [kzt = &w.kzt_DIN](const Field_Range&) { return Stb_kzt0_Bereich(*kzt); });
      b.Erklaerung("zur Berücksichtigung des Betonalters (kzt0 ‗ kzt)");
      b.Zeile();
      b.Erklaerung("bei Verkehrslastaufbringung (=1.0: 28 Tage)");
    }
    // Kuvo has no field for the factor, so it gets 1.0, which the full page explains as 28 days.
    if (kuvo && w.Rissbreite_Last_DIN != 0) w.kzt0_DIN = 1.0;
  } else {
    // With the section hidden, a factor from an earlier state must not linger, so it returns to
    // 1.0.
    w.kzt0_DIN = 1.0;
  }
  b.Zeile();
  b.Check(kAbschnitt, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)", &p.Erstriss_an);
  // The short page offers the box alone; the restraint type and factors keep the values in the
  // edit copy.
  if (p.Erstriss_an != 0 && !kuvo) {
    b.Zeile();
    b.Text(kRand, "Beiwert");
    b.Text(kRand + 50, "k");
    b.Index(kRand + 58, "zt");
    b.Zahl(kRand + kFeld, &w.kzt_DIN, "%6.2f");
    b.Erklaerung("zur Berücksichtigung des Betonalters");
    b.Zeile();
    b.Erklaerung("(¸0.65: frühes Betonalter, Abfluss der Hydratationswärme)");
    b.Zeile();
    b.Text(kRand, "Erstriss-");
    // The values 1 and 2 are those stored in Erstrissbildung, so they pass to the record
    // unshifted; 3 is written there when the box is off.
    b.Option(kRand + kFeld, "unter zentr. Zwang", 1, &p.Erstriss_Option);
    b.Zeile();
    b.Text(kRand, "bildung");
    b.Option(kRand + kFeld, "unter Biegezwang", 2, &p.Erstriss_Option);
    b.Zeile();
    b.Text(kRand, "Indu-");
    b.Option(kRand + kFeld, "innerhalb", 0, &w.Induzierung_DIN);
    b.Erklaerung("Beiwert k zur Berücksichtigung von");
    b.Zeile();
    b.Text(kRand, "zierung");
    b.Option(kRand + kFeld, "außerhalb", 1, &w.Induzierung_DIN);
    b.Erklaerung("nichtlinear verteilten Betonzugspannungen");
    b.Zeile();
    b.Erklaerung("(außerhalb induz., z.B. Stützensenkung: k=1.0)");
  }
  const int app = a.roh;
  // The unmapped number is tested, so 902 and 916 have to be listed beside 206 and 897.
  if (app == 206 || app == 897 || app == 902 || app == 916 || app == 925) {
    b.Zeile();
    b.Check(kAbschnitt, "langsam erhärtender Beton", &w.Langsam_erhaertend_DIN);
    b.Erklaerung("Reduktion der Mindestbewehrung");
  }
}

// Asks for the stress range of the reinforcement and the time of first loading. With fachbericht
// set the stress range is labelled as a related value and the notes change with it.
void Block_Ermuedung(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  b.Zeile(25);
  b.Check(kAbschnitt, "Ermüdungsnachweis", &w.Ermuedungsnachweis_DIN);
  if (w.Ermuedungsnachweis_DIN == 0) return;
  b.Zeile();
  b.Text(kRand, a.fachbericht != 0 ? "ú╠    /┼" : "ú╠");
  b.Index(kRand + 14, "Rsk");
  if (a.fachbericht != 0) b.Index(kRand + 50, "s");
  b.Zahl(kRand + kFeld, &w.dsigma_Rsk_DIN, "%5.1f");
  b.Text(kRand + kFeld + 50, "N/mm²");
  b.Erklaerung(a.fachbericht != 0 ? "bezogene Spannungsschwingbreite der" : "Spannungsschwingbreite der");
  b.Zeile();
  b.Erklaerung(a.fachbericht != 0 ? "Längsbewehrung (s. Anhang 106)" : "Längsbewehrung");
  b.Zeile();
  b.Text(kRand, "t");
  b.Index(kRand + 6, "0");
  // Bound to the page slot, a double; Zurueck_Satz turns it into the record's whole days.
  b.Zahl(kRand + kFeld, &p.t0, "%5.0f");
  Bind_Stb_Feld(b.area, Stb_Optionsbereich_von("t0"));
  b.Text(kRand + kFeld + 50, "d");
  b.Erklaerung("Zeitpunkt der Erstbelastung des");
  b.Zeile();
  b.Erklaerung("Betons");
}

// Lets the user give either factors or admissible stresses for concrete and steel, and shows both
// columns with one of them locked.
void Block_Spannung(Bau& b, const Fw_Anwendung& a, Faltwerk_BemeOps& w, Fw_Seite_Satz& p) {
  b.Zeile(25);
  b.Check(kAbschnitt, "Spannungsnachweis", &w.Spannungsnachweis_DIN);
  if (w.Spannungsnachweis_DIN == 0) return;
  Faltwerk_BemeOps_Aktiv& aktiv = b.d.Aktiv;
  // The flags are complementary: setting 1 gives Faktor 1 and Zul 0, setting 2 gives Faktor 0 and
  // Zul 1.
  aktiv.Faktor = w.Spannungsvorgabe_DIN == 1 ? 1 : 0;
  aktiv.Zul = 1 - aktiv.Faktor;
  // Runs at each build before the fields are added, with the page slots as the stresses to be
  // matched.
  Fw_Spannungsabgleich(Fw_DIN_Satz(w), a.gueteliste, p.zul_sigma_c, p.zul_sigma_s);
  b.Zeile();
  b.Text(kRand, "Vorgabe:");
  b.Option(kRand + kFeld, "Faktor", 1, &w.Spannungsvorgabe_DIN);
  b.Option(kRand + kFeld + 80, "zul ╠", 2, &w.Spannungsvorgabe_DIN);
  struct Zeile {
    const char* index;
    double* faktor;
    const char* festigkeit;
    double* zul;
  };
  // Each row pairs a factor from the record with a stress from the page slots, so the two columns
  // are stored in different places.
  const Zeile zeilen[] = {{"c", &w.Faktor_sigma_c_DIN, "ck", &p.zul_sigma_c},
                          {"s", &w.Faktor_sigma_s_DIN, "yk", &p.zul_sigma_s}};
  for (const Zeile& z : zeilen) {
    b.Zeile();
    b.Text(kRand, "zul ╠   =");
    b.Index(kRand + 36, z.index);
    b.Zahl(kRand + kFeld - 20, z.faktor, "%5.2f", &aktiv.Faktor);
    b.Text(kRand + kFeld + 25, "* f   =");
    b.Index(kRand + kFeld + 38, z.festigkeit);
    b.Zahl(kRand + kFeld + 80, z.zul, "%5.1f", &aktiv.Zul);
    b.Text(kRand + kFeld + 130, "N/mm²");
  }
}

// Needs no page slot: switch and depth are bound straight to the record fields.
void Block_Dichtigkeit(Bau& b, Faltwerk_BemeOps& w) {
  b.Zeile(25);
  b.Check(kAbschnitt, "Dichtigkeitsnachweis", &w.Dichtigkeitsnachweis_DIN);
  if (w.Dichtigkeitsnachweis_DIN == 0) return;
  b.Zeile();
  b.Text(kRand, "min x");
  b.Index(kRand + 32, "D");
  b.Zahl(kRand + kFeld, &w.min_xD_DIN, "%5.1f");
  b.Text(kRand + kFeld + 50, "mm");
  b.Erklaerung("minimale Druckzonendicke");
}


}  // namespace

void Set_Faltwerk_BemeOps_Breite(Faltwerk_BemeOps_Dialog& dialog, int width) {
  // A width of 600 gives 600, 300 and 295. A width of 400 leaves Breite as it was but still sets
  // 200 and 195. Item positions are computed from these during Fill, so a new width shows only
  // after the next build.
  if (width > 450) dialog.Breite = width;
  dialog.Halbe_Breite = width / 2;
  dialog.Box_Start = dialog.Halbe_Breite - 5;
}

void Set_Faltwerk_BemeOps_Titel(Faltwerk_BemeOps_Dialog& dialog, const char* text) {
  // Null or a text of 80 bytes and more leaves the former title in place.
  if (text != nullptr && std::string(text).size() < 80) dialog.Titel = text;
}

void Fill_Faltwerk_BemeOps_Page(Faltwerk_BemeOps_Dialog& dialog, int area) {
  const Fw_Anwendung a = Get_Faltwerk_Anwendung();
  const Farben farben = Seitenfarben();
  // Comes before the early return, so an application without the page or an inactive design leaves
  // an empty area, and before the grade lists that old items point at are refilled.
  Clear_Area_Items(area);
  Faltwerk_BemeOps_Seite& s = dialog.Seite;
  Faltwerk_BemeOps& w = s.Werte;
  if (Faltwerk_Seite_Bedient() == 0 || w.Bemessung_aktiv == 0) return;
  const int n_beton = Make_Beton_Stringlist(a.gueteliste, 0).Anzahl;
  // The range test must come before the separator step, which expects a position in the list. The
  // choices and grade lookups below rely on the result.
  if (w.Betonguete_DIN < 0 || w.Betonguete_DIN >= n_beton) w.Betonguete_DIN = 0;
  w.Betonguete_DIN = Skip_Beton_Trennzeile(w.Betonguete_DIN, a.gueteliste);
  const int n_stahl = Make_BSt_Stringlist(a.gueteliste, 0).Anzahl;
  if (w.Stahlguete_DIN < 0 || w.Stahlguete_DIN >= n_stahl) w.Stahlguete_DIN = 0;
  w.Stahlguete_DIN = Skip_BSt_Trennzeile(w.Stahlguete_DIN, a.gueteliste);
  // A grade chosen on this page no longer comes from the material, so the flag is cleared at each
  // build.
  w.Guete_aus_Material_DIN = 0;

  Bau b{dialog, area, farben};
  b.farbe = _BLACK_CI;
  const bool voll = Voll(a);
  const bool stufe2 = b.d.Modul.Optionsstufe >= 2;
  // Needs the module switch and option level 2 together.
  const bool kriechen = b.d.Modul.Kriechen_Schwinden != 0 && stufe2;
  if (voll) {
    char titel[120];
    std::snprintf(titel, sizeof titel, "Nachweise nach %s", a.fachbericht != 0 ? "DIN-Fb 102" : "DIN 1045-1");
    Add_Box_to_Area(area, kRand - 5, b.y - 3, dialog.Breite, b.y + 17, farben.titel);
    b.Text(kRand, titel, kFont_Kopf);
    Block_Beton(b, a, w, s.DIN);
  } else {
    // The short page has no density field, yet the creep block calculates the mean strength from
    // this value, so it must be set before that block runs.
    w.Rohdichte_DIN = kRohdichte_Normal;
    if (kriechen) b.Kopf("Allgemeines");
  }
  if (kriechen) Block_Kriechen(b, w, s.DIN);
  if (voll) Block_Stahl(b, a, w);
  if (b.d.Modul.Expositionsklasse != 0) Block_Exposition(b, s.DIN);
  Block_Biegung(b, a, w, s.DIN);
  // 851 and 889 verify the principal compressive stress where the others get the shear design.
  if (a.nummer == kAnwendung_Kuvo || a.nummer == 889) Block_Hauptdruck(b, w);
  else Block_Schub(b, a, w, s.DIN);
  Block_Riss(b, a, w, s.DIN);
  // On the short page this check and the stress check below are switched off in the edit copy, so
  // nothing hidden stays active.
  if (voll) Block_Ermuedung(b, a, w, s.DIN);
  else w.Ermuedungsnachweis_DIN = 0;
  if (voll) Block_Spannung(b, a, w, s.DIN);
  else w.Spannungsnachweis_DIN = 0;
  // Goes by the unmapped number, so 902 and 916 do not get the section and have its switch
  // cleared.
  if ((a.roh == 206 || a.roh == 897) && stufe2) Block_Dichtigkeit(b, w);
  else w.Dichtigkeitsnachweis_DIN = 0;
  // Must follow the blocks, which still change the DIN set while building. Material goes first,
  // because the parameter transfer then derives the EC 2 slots from the grades and strengths just
  // copied.
  if (a.nummer == kAnwendung_Kuvo) {
    Transfer_Material_Faltwerk_BemeOps(dialog, 1, 4);
    Transfer_Params_Faltwerk_BemeOps(dialog, 1, 4);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
