// The design-options page of a concrete column: the frame (title bar, grade
// lists, derived switches) and the general block (grades, free values,
// creep and shrinkage, longitudinal steel, exposure classes). The check
// blocks follow in stbemop_page_blocks.cpp. The page edits the first option
// set of the edit copy and is rebuilt from it after every change.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "codes/codenames.h"
#include "common/cformat.h"
#include "common/widgets/viewarea.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/edbemop.h"
#include "concrete/options_dialog/stbemop_page.h"
#include "concrete/materials/stbemop_panels.h"
#include "concrete/materials/stbemop_seite.h"
#include "concrete/materials/stbmat.h"
#include "host/velkwin.h"

namespace kuvo {


namespace {

// Tags of the calculate swatches in the dialog's click variable.
constexpr int kTag_Ecm = 1;
constexpr int kTag_fctm = 2;

const Choice_Entry kExpo_Bewehrung[] = {{0, "X0 "}, {0, "XC1"}, {0, "XC2"}, {0, "XC3"}, {0, "XC4"}, {0, "XD1"},
                                        {0, "XD2"}, {0, "XD3"}, {0, "XS1"}, {0, "XS2"}, {0, "XS3"}};
const Choice_Entry kExpo_Beton[] = {{0, "XF1"}, {0, "XF2"}, {0, "XF3"}, {0, "XF4"}, {0, "XA1"}, {0, "XA2"},
                                    {0, "XA3"}, {0, "XM1"}, {0, "XM2"}, {0, "XM3"}, {0, "---"}};
const Choice_Entry kExpo_Korrosion[] = {{0, "WO "}, {0, "WF "}, {0, "WA "}, {0, "WS "}, {0, "---"}};

std::vector<Choice_Entry> Liste(const Gueteliste& g) {
  std::vector<Choice_Entry> l;
  for (int i = 0; i < g.Anzahl; ++i) {
    const Gueteliste_Eintrag& e = g.Plaetze[static_cast<std::size_t>(i)];
    l.push_back({e.Farbe, e.Name});
  }
  return l;
}

// A symbol with its subscript (index font, 2 pixels lower), a field and a
// unit in the left column.
void Symbolzeile(Stab_Bau& b, const char* sym, int index_x, const char* index, double* v, const char* fmt,
                 const char* unit, int* aktiv = nullptr) {
  b.Text(kStab_X0, sym);
  b.Index(kStab_X0 + index_x, index);
  b.Text(kStab_X0 + 72, "-");
  b.Zahl(kStab_X0 + 90, v, fmt, aktiv);
  if (unit[0] != '\0') b.Text(kStab_X0 + 168, unit);
}

// A value row with its calculate swatch in the note column: answers true
// once after the swatch of tag was clicked (the click is consumed); the
// caller then computes the value before the row shows it.
bool Rechenzeile(Stab_Bau& b, int tag, const char* sym, const char* idx, int swatch_idx_dx, int row_idx_dx,
                 double* v, const char* fmt) {
  const int H = Get_Stab_BemeOps_Halbbreite(b.d);
  b.Notiz(b.y - 13, "");
  Add_Berechnen_Hotspot(b.area, kStab_X0 + H, b.y + 5, tag, &b.d.Klick);
  b.Text(kStab_X0 + H + 25, sym);
  b.Index(kStab_X0 + H + swatch_idx_dx, idx);
  b.Text(kStab_X0 + H + 49, "berechnen");
  const bool klick = b.d.Klick == tag;
  if (klick) b.d.Klick = 0;
  b.Text(kStab_X0, sym);
  b.Index(kStab_X0 + row_idx_dx, idx);
  // The row's field shows the value the caller computes after this call:
  // the field is bound to the variable, not to a copy.
  b.Zahl(kStab_X0 + 90, v, fmt);
  b.Text(kStab_X0 + 168, "MN/m²");
  return klick;
}

// The general block is a sequence of steps down the page; each step reads
// the dialog's edit copy and adds its rows at the running y. `art` is the
// kind of the chosen concrete grade (0 normal, 1 lightweight, 2 free).

// 1. The concrete grade from the material data, where the host presets one.
void Allg_Guete_aus_Material(Stab_Bau& b) {
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  if (seite.Vorgabe_vorhanden) {
    b.Check(kStab_X0 + 20, "Betongüte entspr. Materialdaten", &w.Guete_aus_Material_DIN);
    b.y += 21;
  } else {
    w.Guete_aus_Material_DIN = 0;
  }
}

// 2. The concrete grade; answers the kind of the grade chosen.
int Allg_Betonguete(Stab_Bau& b, const Stab_Seitenschalter& s, const std::vector<Choice_Entry>& beton) {
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  int art = 0;
  b.Text(kStab_X0, "Betongüte", b.f.Kopf);
  if (w.Guete_aus_Material_DIN) w.Betonguete_DIN = seite.Vorgabe_Guete;
  b.d.Aktiv.Guete = (s.A == 839 || w.Guete_aus_Material_DIN) ? 0 : 1;
  b.Wahl(kStab_X0 + 90, beton.data(), static_cast<int>(beton.size()), 10, &w.Betonguete_DIN, &b.d.Aktiv.Guete);
  b.y += 21;
  double m = 0, q = 0, f = 0;
  Get_Beton_Eigenschaften_Position(s.Bruecke ? 2 : 1, w.Betonguete_DIN, w.Rohdichte_DIN, &art, &m, &q, &f);
  return art;
}

// 3. The density: 2200 kg/m³ for a normal-weight grade; a lightweight grade
// keeps its density within its entry (a density beyond, typed or left by a
// switch of the grade, is set to the bound and named).
void Allg_Rohdichte(Stab_Bau& b, const Stab_Seitenschalter& s, int art) {
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  int& aktiv = b.d.Aktiv.Dichte;
  if (art == 0) {
    w.Rohdichte_DIN = kRohdichte_Normal;
    return;
  }
  if (art != 1 && art != 2) return;
  if (art == 1) {
    if (w.Guete_aus_Material_DIN) w.Rohdichte_DIN = seite.Vorgabe_Dichte;
    Stb_Wert_benannt_halten(kStb_Rohdichte_Leichtbeton, &w.Rohdichte_DIN);
    aktiv = w.Guete_aus_Material_DIN ? 0 : 1;
  } else {
    aktiv = s.A == 839 ? 0 : 1;
  }
  b.Text(kStab_X0, "Rohdichte");
  b.Zahl(kStab_X0 + 90, &w.Rohdichte_DIN, "    %4.0f", &aktiv);
  if (art == 1) Set_Item_Bounds(b.area, [](const Field_Range&) { return kStb_Rohdichte_Leichtbeton; });
  b.Text(kStab_X0 + 168, "kg/m·");
  b.y += 21;
}

// 4. The reduction factor alpha of the design strength.
void Allg_Abminderungsbeiwert(Stab_Bau& b, int art) {
  b.Text(kStab_X0, "Ó");
  b.Index(kStab_X0 + 8, "");
  b.Zahl(kStab_X0 + 90, &b.d.Seite.Werte.Alpha_DIN, "   %5.3f");
  if (art != 2) b.Notiz(b.y - 16, "Abminderungsbeiwert");
  b.y += 21;
}

// 5. The values of the free concrete grade, with the calculate swatches of
// Ecm and (option level 2) fctm.
void Allg_Freie_Betonwerte(Stab_Bau& b) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  Stab_BemeOps_Seitensatz& z = b.d.Seite.Satz[0];
  const int W = Get_Stab_BemeOps_Breite(b.d);
  b.y += 21;
  Symbolzeile(b, "f", 6, "ck", &w.fck_DIN, "   %5.1f", "MN/m²");
  b.y += 21;
  Symbolzeile(b, "¥", 8, "c2", &z.eps_c2, "   %5.3f", "ë");
  b.y += 21;
  Symbolzeile(b, "¥", 8, "c2u", &z.eps_cu2, "   %5.3f", "ë");
  b.y += 21;
  Symbolzeile(b, "n", 8, "c", &w.n_Parabel_DIN, "   %5.2f", "");
  b.y += 42;
  if (Rechenzeile(b, kTag_Ecm, "E", "cm", 33, 8, &w.Ecm_DIN, "%8.1f"))
    w.Ecm_DIN = Calc_Beton_Ecm(1, kBeton_Frei, w.fck_DIN, w.Rohdichte_DIN, nullptr);
  Add_Picture_to_Area(b.area, "tools\\bemop_fcd.bmp", kStab_X0 + Get_Stab_BemeOps_Notizspalte(b.d) + 5, b.y - 210,
                      kStab_X0 + W - 5, b.y - 15, _WHITE_CI);
  if (b.d.Modul.Optionsstufe > 1) {
    b.y += 23;
    if (Rechenzeile(b, kTag_fctm, "f", "ctm", 30, 5, &w.fctm_DIN, "%8.2f"))
      w.fctm_DIN = Calc_Beton_fctm(1, kBeton_Frei, w.fck_DIN, w.Rohdichte_DIN, 0.0);
  }
  b.y += 21;
}

// 6a. The buckling rows of the creep block (applications 741 and 851): the
// ratio M1perm/M1Ed and the effective creep coefficient it gives.
void Allg_Knickzeilen(Stab_Bau& b) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  b.Text(kStab_X0 + 20, "für Knicknachweise:");
  b.y += 21;
  // Each index stands in the blanks its text leaves for it, after the
  // character it belongs to (7 pixels a character); the ratio's field
  // follows the index of its last M, its frame 3 pixels after it.
  b.Text(kStab_X0 + 10, "M       /M");
  b.Index(kStab_X0 + 20, "1perm");
  b.Index(kStab_X0 + 80, "1Ed");
  b.Zahl(kStab_X0 + 111, &w.M1perm_M1Ed_DIN, "  %6.3f");
  b.y += 23;
  b.Text(kStab_X0, "┌    =");
  b.Index(kStab_X0 + 8, "eff");
  b.Text(kStab_X0 + 63, "┌(ý,t   )");
  b.Index(kStab_X0 + 98, "0k");
  b.Text(kStab_X0 + 130, "M       /M     =");
  b.Index(kStab_X0 + 140, "1perm");
  b.Index(kStab_X0 + 200, "1Ed");
  char t[40];
  Format_C(t, sizeof t, "%.3lf", w.Kriechzahl_DIN * w.M1perm_M1Ed_DIN);
  b.Text(kStab_X0 + 250, t, b.f.Kopf);
  b.y += 25;
}

// 6b. The creep coefficient and the shrinkage strain, each typed in or
// computed by its panel (mean strength from the grade or the free fck).
void Allg_Kriechzahl_Schwindmass(Stab_Bau& b, const Stab_Seitenschalter& s, int art, bool ohne_guete) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  Stab_BemeOps_Seitensatz& z = b.d.Seite.Satz[0];
  Stab_BemeOps_Aktiv& aktiv = b.d.Aktiv;
  const int A = s.A;
  const int W = Get_Stab_BemeOps_Breite(b.d), H = Get_Stab_BemeOps_Halbbreite(b.d);
  const int code = s.Code;
  b.Text(kStab_X0 + 20, "┌(ý,t   )");
  b.Index(kStab_X0 + 55, "0k");
  aktiv.phi = (A == 839 || z.Berechne_phi) ? 0 : 1;
  // The field's frame (from x0 + 86) 3 pixels after the label's ")".
  b.Zahl(kStab_X0 + 93, &w.Kriechzahl_DIN, "   %5.3f", &aktiv.phi);
  b.Notiz(b.y - 13, "");
  b.Check(kStab_X0 + H + 25, "┌(ý,t   ) berechnen", &z.Berechne_phi);
  b.Index(kStab_X0 + H + 60, "0k");
  const double fck =
      art == 0 && !ohne_guete ? -Get_Beton_Festigkeit_Position(w.Betonguete_DIN, w.fck_DIN, code) : w.fck_DIN;
  const double fcm = Calc_Beton_fcm(1, fck, w.Rohdichte_DIN);
  if (z.Berechne_phi) w.Kriechzahl_DIN = Fill_Kriechzahl_Eingabe(b.d.Rechner, b.area, W - 20, kStab_X0 + 20, &b.y, fcm, 1, 1, H);
  b.y += 21;
  if (A == 741 || A == 851) Allg_Knickzeilen(b);
  b.Text(kStab_X0 + 20, "¥");
  b.Index(kStab_X0 + 28, "cs,ý");
  aktiv.eps = (A == 839 || z.Berechne_eps) ? 0 : 1;
  // A shortening, negative: a positive strain is refused by the field's
  // range with its message, as on the wall's page (its sign was turned
  // round without a word).
  b.Zahl(kStab_X0 + 90, &w.Schwindmass_DIN, "  %6.3f", &aktiv.eps);
  b.Text(kStab_X0 + 168, "ë");
  b.Notiz(b.y - 13, "");
  b.Check(kStab_X0 + H + 25, "¥      berechnen", &z.Berechne_eps);
  b.Index(kStab_X0 + H + 33, "cs,ý");
  if (z.Berechne_eps)
    w.Schwindmass_DIN =
        Fill_Schwindmass_Eingabe(b.d.Rechner, b.area, W - 20, kStab_X0 + 20, &b.y, fcm, fck, 1, 1, z.Berechne_phi, H);
  b.y += 21;
}

// 6. Creep and shrinkage (option level 2, where the module offers them).
void Allg_Kriechen_Schwinden(Stab_Bau& b, const Stab_Seitenschalter& s, int art, bool ohne_guete) {
  if (!(b.d.Modul.Kriechen_Schwinden != 0 && b.d.Modul.Optionsstufe > 1)) return;
  Stab_BemeOps& w = b.d.Seite.Werte;
  const int A = s.A;
  b.y += 4;
  if (A == 851) b.Kopf("Allgemeines");
  if (A == 839) {
    b.Text(kStab_X0, "Kriechen und Schwinden");
  } else {
    b.Check(kStab_X0 + 20, "Kriechen und Schwinden", &w.Kriechen_Schwinden_DIN);
    if (w.Kriechen_Schwinden_DIN)
      b.Text(kStab_X0 + 185, Stab_Ist(A, {741, 938, 851}) ? "(nur für Knicknachweise und Nachweise im GZG)"
                                                     : "(nur für Nachweise im GZG)");
  }
  b.y += 21;
  if (w.Kriechen_Schwinden_DIN) Allg_Kriechzahl_Schwindmass(b, s, art, ohne_guete);
  b.y += 8;
}

// 7. The grade of the longitudinal reinforcement.
void Allg_Laengsbewehrung(Stab_Bau& b, const Stab_Seitenschalter& s, const std::vector<Choice_Entry>& stahl,
                          int frei) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  if (w.Stahlguete_DIN == frei) b.y += 7;
  b.Text2(kStab_X0, "Längs-", "bewehrung", b.f.Kopf);
  b.d.Aktiv.A839 = s.A == 839 ? 0 : 1;
  b.Wahl(kStab_X0 + 90, stahl.data(), static_cast<int>(stahl.size()), 10, &w.Stahlguete_DIN, &b.d.Aktiv.A839);
  if (w.Stahlguete_DIN == 2 && s.Code == 4) b.Notiz(b.y - 16, "= B500B");
  b.y += 21;
}

// 8. The values of the free steel grade.
void Allg_Freie_Stahlwerte(Stab_Bau& b) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  const int W = Get_Stab_BemeOps_Breite(b.d);
  const int y1 = b.y;
  Symbolzeile(b, "f", 6, "yk", &w.fyk_DIN, "   %5.1f", "MN/m²");
  b.y = y1 + 21;
  Symbolzeile(b, "f", 6, "tk", &w.ftk_DIN, "   %5.1f", "MN/m²");
  b.y = y1 + 42;
  Symbolzeile(b, "¥", 8, "su", &w.eps_su_DIN, "   %5.2f", "ë");
  b.y = y1 + 63;
  Symbolzeile(b, "E", 8, "s", &w.Es_DIN, "%8.1f", "MN/m²");
  Add_Picture_to_Area(b.area, "tools\\bemop_fyk.bmp", kStab_X0 + Get_Stab_BemeOps_Notizspalte(b.d) + 5, y1 - 48,
                      kStab_X0 + W - 5, y1 + 94, _WHITE_CI);
  b.y = y1 + 96;
}

// 9. The exposure classes (no influence on the design), where the module
// shows them.
void Allg_Expositionsklassen(Stab_Bau& b) {
  if (b.d.Modul.Expositionsklasse == 0) return;
  Stab_BemeOps_Seitensatz& z = b.d.Seite.Satz[0];
  const int W = Get_Stab_BemeOps_Breite(b.d), H = Get_Stab_BemeOps_Halbbreite(b.d);
  Add_Box_to_Area(b.area, kStab_X0 - 5, b.y - 13, kStab_X0 + W, b.y + 5, b.f.Notiz);
  b.Check(kStab_X0 + 20, "Expositionsklasse", &z.Expositionsklasse_an);
  b.Text(kStab_X0 + H, "ohne Einfluss auf die Bemessung");
  b.y += 21;
  if (!z.Expositionsklasse_an) return;
  b.Text(kStab_X0 + 20, "für Bewehrungskorrosion");
  b.Wahl(kStab_X0 + 180, kExpo_Bewehrung, 11, 3, &z.Expositionsklasse_Index);
  b.y += 21;
  b.Text(kStab_X0 + 20, "für Betonangriff");
  b.Wahl(kStab_X0 + 180, kExpo_Beton, 11, 3, &z.Exposition_Beton_Index);
  b.y += 21;
  b.Text(kStab_X0 + 20, "für Betonkorrosion");
  b.Wahl(kStab_X0 + 180, kExpo_Korrosion, 5, 3, &z.Exposition_Betonkorr_Index);
  b.y += 21;
}

// The general block: grades, free values, creep and shrinkage, longitudinal
// steel and exposure classes, in this order down the page.
void Allgemein(Stab_Bau& b, const Stab_Seitenschalter& s, const std::vector<Choice_Entry>& beton,
               const std::vector<Choice_Entry>& stahl) {
  const Stab_BemeOps& w = b.d.Seite.Werte;
  const int A = s.A;
  const bool ohne_guete = Stab_Ist(A, {734, 851, 806});
  Allg_Guete_aus_Material(b);
  const int art = ohne_guete ? 0 : Allg_Betonguete(b, s, beton);
  Allg_Rohdichte(b, s, art);
  if (!ohne_guete) Allg_Abminderungsbeiwert(b, art);
  if (A != 839 && art == 2) Allg_Freie_Betonwerte(b);
  Allg_Kriechen_Schwinden(b, s, art, ohne_guete);
  const int frei = Get_BSt_Frei_Index(s.Code);
  if (!ohne_guete) Allg_Laengsbewehrung(b, s, stahl, frei);
  if (A != 839 && frei >= 0 && w.Stahlguete_DIN == frei) Allg_Freie_Stahlwerte(b);
  Allg_Expositionsklassen(b);
}

}  // namespace

void Stab_Bau::Text(int x, const char* t, int font) { Add_Text_to_Area(area, x, y, t, font ? font : f.Schrift, _BLACK_CI, 0); }
void Stab_Bau::Index(int x, const char* t) { Add_Text_to_Area(area, x, y + 2, t, f.Index, _BLACK_CI, 0); }
// The two lines 14 pixels apart: a text's line reaches 11 pixels above its
// base line and 2 below, so the lines touch without lying on each other.
void Stab_Bau::Text2(int x, const char* a, const char* b2, int font) {
  Add_Text_to_Area(area, x, y - 7, a, font ? font : f.Schrift, _BLACK_CI, 0);
  Add_Text_to_Area(area, x, y + 7, b2, font ? font : f.Schrift, _BLACK_CI, 0);
}
void Stab_Bau::Notiz(int top, const char* t) {
  Add_Box_to_Area(area, kStab_X0 + d.Notizspalte, top, kStab_X0 + d.Breite, y + 5, f.Notiz);
  if (t[0] != '\0') Add_Text_to_Area(area, kStab_X0 + d.Halbbreite, y, t, f.Schrift, _BLACK_CI, 0);
}
void Stab_Bau::Kopf(const char* t) {
  Add_Box_to_Area(area, kStab_X0 - 5, y - 12, kStab_X0 + d.Breite, y + 4, f.Gruppe);
  Text(kStab_X0, t, f.Kopf);
  y += 25;
}
void Stab_Bau::Check(int x, const char* t, std::int32_t* v, int* aktiv, int font) {
  Add_Check_Box_to_Area(area, x, y, t, font ? font : f.Schrift, _BLACK_CI, v, aktiv);
}
void Stab_Bau::Zahl(int x, double* v, const char* fmt, int* aktiv) {
  Add_Float_to_Area(area, x, y, v, fmt, f.Schrift, _BLACK_CI, aktiv);
  Bind_Stb_Feld(area, Stab_BemeOps_Feldbereich(d.Seite.Werte, v));
}
void Stab_Bau::Wahl(int x, const Choice_Entry* e, int n, int breite, std::int32_t* v, int* aktiv) {
  Add_Choice_to_Area(area, x, y, e, f.Schrift, breite, n, v, aktiv);
}
void Stab_Bau::Option(int x, const char* t, int wert, std::int32_t* v, int* aktiv) {
  Add_Option_to_Area(area, x, y, t, f.Schrift, _BLACK_CI, wert, v, aktiv);
}

void Fill_Stab_BemeOps_Page(Stab_BemeOps_Dialog& dialog, int area, int element_kind) {
  const Stab_Seitenschalter s = Get_Stab_Seitenschalter(element_kind, dialog.Modul);
  if (s.A != 806) Clear_Area_Items(area);
  int sx = 0, sy = 0;
  Inquire_Area_Scroll_Position(area, &sx, &sy);
  Stab_BemeOps_Seite& seite = dialog.Seite;
  if (seite.Werte.Bemessung_aktiv == 0) return;
  Stab_Bau b{dialog, area, kStab_Y0, Stab_BemeOps_Colors()};
  const int W = dialog.Breite;
  if (s.A != 851) {
    Add_Box_to_Area(area, kStab_X0 - 5, kStab_Y0 - 12, kStab_X0 + W, kStab_Y0 + 4, b.f.Titel);
    char t[160];
    std::snprintf(t, sizeof t, "Nachweise nach %s", Get_Norm_Name(s.Bruecke ? 2 : 1, 0, 1));
    Add_Text_to_Area(area, kStab_X0, kStab_Y0, t, b.f.Kopf, _WHITE_CI, 0);
    b.y = kStab_Y0 + 25;
  }
  // The grade lists stay in the dialog while the page's choices show them.
  dialog.Beton = Liste(Make_Beton_Stringlist(s.Code, s.Erweitert ? 1 : 0));
  dialog.Stahl = Liste(Make_BSt_Stringlist(s.Code, s.Erweitert ? 1 : 0));
  Stab_BemeOps& w = seite.Werte;
  w.Betonguete_DIN = Skip_Beton_Trennzeile(w.Betonguete_DIN, s.Code);
  w.Stahlguete_DIN = Skip_BSt_Trennzeile(w.Stahlguete_DIN, s.Code);
  Allgemein(b, s, dialog.Beton, dialog.Stahl);
  Stab_Block_Biegung(b, s);
  Stab_Block_Schub(b, s, element_kind);
  Stab_Block_Brand(b, s, element_kind);
  Stab_Bloecke_Nachweise(b, s, element_kind);
  if (Stab_Ist(s.A, {741, 844, 851})) {
    Transfer_Material_Stab_BemeOps(dialog, 1, 4);
    Transfer_Params_Stab_BemeOps(dialog, 1, 4, element_kind);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
