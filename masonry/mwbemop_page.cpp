// Input page of the masonry design options: settings, the edit copy, the
// material derivation, the items of the page and taking the copy back.
//
// The page is rebuilt completely after every change; every fill starts from
// the current page values. Proof switches that the page does not show for
// the current host get their fixed values while the page is filled. All the
// page's state is the caller's dialog object (Mwk_BemeOps_Dialog); the
// design code, pier mode and wall-axis option come from the caller.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "codes/codenames.h"
#include "codes/nad.h"
#include "common/widgets/viewarea.h"
#include "codes/anwendung.h"
#include "host/velkwin.h"
#include "masonry/mwbemop.h"
#include "masonry/mwbemop_bereiche.h"
#include "masonry/mwkkatalog.h"
#include "masonry/mwkmat.h"

namespace kuvo {

// The record writes its numbers with "%lf" (six decimals) beside values
// the program derives from them: a typed value is rounded to those.
constexpr int kSatz_Dezimalen = 6;

namespace {

constexpr int kFontText = 0x1000;
constexpr int kFontIndex = 0x1002;
constexpr int kFontNarrow = 0x1003;
constexpr int kFontHeading = 0x1000 | 0x10000;

// The rules of the masonry library under the page's code: EC 6 with the
// active national annex, any other code DIN 1053-100.
Mwk_Regeln Regeln_der_Seite(const Mwk_BemeOps_Dialog& dialog) { return Mwk_Regeln_des_Codes(dialog.Norm, dialog.EC6); }

}  // namespace

// ---- Settings ----------------------------------------------------------------

void Set_MwkOps_Titel(Mwk_BemeOps_Dialog& dialog, const char* title) {
  if (title != nullptr && std::strlen(title) <= 79) dialog.Titel = title;
}
const char* Get_MwkOps_Titel(const Mwk_BemeOps_Dialog& dialog) { return dialog.Titel.c_str(); }

const char* MwkOps_Seite_Name(const Mwk_BemeOps_Dialog& dialog, const void* address) {
  const MwkOps_Seite& Seite = dialog.Seite;
  const char* base = reinterpret_cast<const char*>(&Seite.Werte);
  const char* p = static_cast<const char*>(address);
  if (p >= base && p < base + sizeof(Stab_MwkOps)) return MwkOps_Field_Name(static_cast<std::size_t>(p - base));
  struct Named { const void* address; const char* name; };
  const Named names[] = {
      {&Seite.Materialart, "Materialart"}, {&Seite.Katalogposition, "Katalogposition"},
      {&Seite.Moertelart, "Moertelart"}, {&Seite.Moertelindex, "Moertelindex"},
      {&Seite.Kriechen, "Kriechen"}, {&Seite.Endkriechzahl, "Endkriechzahl"},
      {&Seite.Grenzschlankheit, "Grenzschlankheit"},
      {&Seite.Pressungsfaktor_gegeben, "Pressungsfaktor_gegeben"}, {&Seite.Pressungsfaktor, "Pressungsfaktor"},
      {&Seite.Windscheibe_an, "Windscheibe_an"}, {&Seite.Einspannung_gegeben, "Einspannung_gegeben"},
      {&Seite.Einspannung_oben, "Einspannung_oben"}, {&Seite.Einspannung_unten, "Einspannung_unten"},
      {&Seite.Berechnung_senkrecht, "Berechnung_senkrecht"}, {&Seite.Berechnung_parallel, "Berechnung_parallel"},
      {&Seite.Fuss_exzentrisch, "Fuss_exzentrisch"}, {&Seite.Kopflast_exzentrisch, "Kopflast_exzentrisch"},
      {&Seite.Kopflast_Prozent, "Kopflast_Anteil"}, {&Seite.Daemmstreifen_an, "Daemmstreifen_an"},
      {&Seite.Reserve_5_an, "Reserve_5_an"}, {&Seite.a1_m, "a1"}, {&Seite.l1_mm, "l1"}, {&Seite.d1_mm, "d1"},
  };
  for (const Named& n : names)
    if (n.address == address) return n.name;
  return nullptr;
}

// ---- Record to page ------------------------------------------------------------

void Init_Stab_MwkOps_Page(Mwk_BemeOps_Dialog& dialog, Stab_MwkOps* ops, int design_code,
                           const NAD_EC6_Params* annex) {
  if (ops == nullptr) return;
  dialog.Norm = design_code == 22 ? 22 : 9;
  dialog.EC6 = annex;
  Check_Stab_MwkOps(ops, dialog.Norm);
  MwkOps_Seite& s = dialog.Seite;
  s = MwkOps_Seite{};
  Stab_MwkOps& w = s.Werte;
  Copy_Stab_MwkOps(ops, &w);

  s.Materialart = ops->Freie_Parameter == 1 ? 2 : ops->Katalogstein != -1 ? 1 : 0;
  s.Katalogposition = s.Materialart == 1 ? ops->Katalogstein : 0;
  if (s.Materialart == 1) {
    const int g = ops->Moertelgruppe;
    if (g >= 0 && g <= 4) { s.Moertelart = 0; s.Moertelindex = g; }
    else if (g == 5) { s.Moertelart = 2; s.Moertelindex = 0; }
    else { s.Moertelart = 1; s.Moertelindex = g == 7 ? 1 : 0; }
  }
  w.Reserve_3 = ops->Reserve_3 - 1;

  s.Kriechen = std::fabs(ops->phi_Ende) > 0.001 ? 1 : 0;
  s.Endkriechzahl = ops->phi_Ende >= 0.001 ? ops->phi_Ende : 0.0;
  if (ops->phi_Ende >= 0.001 && ops->Grenzschlankheit >= 0.001) {
    s.Grenzschlankheit = ops->Grenzschlankheit;
  } else {
    Get_Mwk_Endkriechzahl(Regeln_der_Seite(dialog), ops->Steinsorte, ops->Moertelgruppe, &s.Grenzschlankheit);
  }
  s.Windscheibe_an = ops->Windscheibe < -0.001 ? 1 : 0;
  s.Einspannung_gegeben = ops->Einspannung_oben > 0 || ops->Einspannung_unten > 0 ? 1 : 0;
  s.Einspannung_oben = ops->Einspannung_oben;
  s.Einspannung_unten = ops->Einspannung_unten;
  s.Fuss_exzentrisch = std::fabs(ops->Fuss_Exzentrizitaet) > 0.01 ? 1 : 0;
  s.Kopflast_exzentrisch = std::fabs(ops->Kopflast_Anteil) > 0.01 ? 1 : 0;
  s.Kopflast_Prozent = ops->Kopflast_Anteil * 100.0;
  s.Pressungsfaktor_gegeben = ops->Pressungsfaktor > 0.999 ? 1 : 0;
  s.Pressungsfaktor = s.Pressungsfaktor_gegeben ? ops->Pressungsfaktor : 1.0;
  s.Reserve_5_an = ops->Reserve_5 > 0.01 ? 1 : 0;
  s.Daemmstreifen_an = ops->Daemmstreifen > 0.01 ? 1 : 0;
  switch (ops->Schnittgroessen_Richtung) {
    case 0: s.Berechnung_senkrecht = s.Berechnung_parallel = 1; break;
    case 1: s.Berechnung_senkrecht = 1; break;
    case 2: s.Berechnung_parallel = 1; break;
    default: break;
  }
  s.a1_m = ops->a1 / 100.0;
  s.l1_mm = ops->l1 * 10.0;
  s.d1_mm = ops->d1 * 10.0;
  Update_MwkOps_Material(dialog);
}

void Update_MwkOps_Material(Mwk_BemeOps_Dialog& dialog) {
  MwkOps_Seite& s = dialog.Seite;
  Stab_MwkOps& w = s.Werte;
  const int norm = dialog.Norm;
  const Mwk_Regeln regeln = Regeln_der_Seite(dialog);
  // 1. A new design code forgets the situation and the unit derived last.
  if (norm != dialog.Letzte_Norm) {
    dialog.Letzte_Norm = norm;
    dialog.Letzte_Situation = -1;
    dialog.Letzte_Position = -1;
  }
  auto flexural = [&]() {
    w.fxk1 = Get_Mwk_fxk1(regeln, w.Steinsorte, w.Moertelgruppe);
    w.fxk2 = Get_Mwk_fxk2(regeln, w.Steinsorte, w.Moertelgruppe);
  };
  bool derive = true;
  // 2. EC 6 without the rules of the German annex: free parameters.
  if (regeln.Allgemein()) {
    s.Materialart = 2;
    flexural();
    derive = false;
  }
  int zulassung = 0;
  // A place outside the group of the unit kind names no unit: the page
  // keeps it as it is (it writes no other place back than the one it got,
  // the input check names it) and derives nothing from it.
  if (derive && s.Materialart == 1 &&
      (s.Katalogposition < 0 || s.Katalogposition >= Mwk_Katalog_Gruppengroesse(w.Steinsorte)))
    derive = false;
  if (derive && s.Materialart == 1) {
    // 3. The catalogue unit gives the hole pattern; the mortar group follows
    //    from the mortar kind and index.
    Mwk_Katalogstein unit{};
    Get_Mwk_Katalogstein(w.Steinsorte, s.Katalogposition, unit);
    w.Lochbild = unit.Lochbild;
    zulassung = unit.Zulassung;
    if (s.Moertelart == 0) {
      w.Moertelgruppe = s.Moertelindex > 4 ? 1 : s.Moertelindex;
    } else if (s.Moertelart == 1) {
      w.Moertelgruppe = 6 + s.Moertelindex;
      if (w.Moertelgruppe < 6 || w.Moertelgruppe > 7) w.Moertelgruppe = 6;
    } else {
      w.Moertelgruppe = 5;
    }
  }
  if (derive && s.Materialart == 2) {
    // 4.
    flexural();
    derive = false;
  }
  if (derive) {
    if (s.Materialart == 1 && zulassung == 1) {
      // 5. Units with approval strengths: perforated clay with thin-bed mortar.
      w.Lochbild = 1;
      w.Moertelgruppe = 5;
      w.Steinsorte = 0;
      const int number = Map_Mwk_Katalognummer(0, s.Katalogposition);
      if (s.Katalogposition != dialog.Letzte_Position && dialog.Letzte_Position >= 0) {
        // A new unit: its default class, "6" for Plan-T to T16, "8" for S9 to S11.
        w.Festigkeitsklasse = number >= 23 ? 3 : 2;
      }
    }
    // 5. and 6. The approval's f_k of such a unit, else the rules for typed
    //    masonry of the unit (or of none): what the input check derives.
    w.fk = Calc_Mwk_fk_Stein(regeln, w.Festigkeitsklasse, w.Moertelgruppe, w.Steinsorte, w.Lochbild,
                             s.Materialart == 1 ? s.Katalogposition : -1, w.fk_Abminderung, nullptr);
    w.E = Calc_Mwk_E_Modul(regeln, w.fk, w.Steinsorte);
    w.fvk0 = Get_Mwk_fvk0(regeln, w.Moertelgruppe);
    // 7.
    w.fb = Get_Mwk_Steinfestigkeit(regeln, w.Festigkeitsklasse);
    w.fbt = Get_Mwk_Steinzugfestigkeit(regeln, w.Lochbild, w.fb, w.Steinsorte);
    flexural();
    dialog.Letzte_Position = s.Katalogposition;
    const int g = w.Moertelgruppe;
    if (g >= 0 && g <= 4) { s.Moertelart = 0; s.Moertelindex = g; }
    else if (g == 6 || g == 7) { s.Moertelart = 1; s.Moertelindex = g - 6; }
    else { s.Moertelart = 2; s.Moertelindex = g - 5; }
  }
  // 8. The factors of a design situation of the code.
  if (w.Bemessungssituation < 3 && w.Bemessungssituation != dialog.Letzte_Situation) {
    w.gamma_M = Get_Mwk_GammaM(regeln, w.Bemessungssituation, w.gamma_M);
    w.zeta = Get_Mwk_Zeta(regeln, w.Bemessungssituation, w.zeta);
    dialog.Letzte_Situation = w.Bemessungssituation;
  }
}

// ---- Page to record ------------------------------------------------------------

void Apply_Stab_MwkOps_Page(Mwk_BemeOps_Dialog& dialog, Stab_MwkOps* ops) {
  if (ops == nullptr) return;
  const MwkOps_Seite& s = dialog.Seite;
  const Stab_MwkOps& w = s.Werte;
  // 1.
  Copy_Stab_MwkOps(&w, ops);
  // 2.
  ops->Katalogstein = s.Materialart == 1 ? s.Katalogposition : -1;
  ops->Freie_Parameter = s.Materialart == 2 ? 1 : 0;
  ops->Reserve_3 = w.Reserve_3 + 1;
  // 3.
  const Mwk_Regeln regeln = Regeln_der_Seite(dialog);
  ops->gamma_M = Get_Mwk_GammaM(regeln, w.Bemessungssituation, w.gamma_M);
  ops->zeta = Get_Mwk_Zeta(regeln, w.Bemessungssituation, w.zeta);
  // 4. Creep: off 0.0; on with a coefficient of 0: by the code's table.
  ops->phi_Ende = !s.Kriechen ? 0.0 : s.Endkriechzahl >= 0.001 ? s.Endkriechzahl : -1.0;
  ops->Grenzschlankheit = s.Grenzschlankheit;
  // 5.
  ops->Windscheibe = s.Windscheibe_an ? -1.0 : 0.0;
  ops->c_Schub = -1.0;
  // 6. Restraints in whole percent (29.95 stores 30).
  ops->Einspannung_oben = s.Einspannung_gegeben ? static_cast<int>(s.Einspannung_oben + 0.1) : 0;
  ops->Einspannung_unten = s.Einspannung_gegeben ? static_cast<int>(s.Einspannung_unten + 0.1) : 0;
  // 7.
  ops->Fuss_Exzentrizitaet = s.Fuss_exzentrisch ? w.Fuss_Exzentrizitaet : 0.0;
  ops->Kopflast_Anteil = s.Kopflast_exzentrisch ? s.Kopflast_Prozent / 100.0 : 0.0;
  ops->Pressungsfaktor = s.Pressungsfaktor_gegeben ? s.Pressungsfaktor : 0.0;
  // 8.
  ops->Reserve_5 = s.Reserve_5_an && w.Reserve_5 > 0.01 ? w.Reserve_5 : 0.0;
  ops->Daemmstreifen = s.Daemmstreifen_an && w.Daemmstreifen > 0.01 ? w.Daemmstreifen : 0.0;
  // 9.
  ops->Schnittgroessen_Richtung = s.Berechnung_senkrecht && !s.Berechnung_parallel   ? 1
                                  : !s.Berechnung_senkrecht && s.Berechnung_parallel ? 2
                                                                                     : 0;
  // 10.
  ops->Nw_Horizontallast = w.Nw_Horizontallast && w.Nw_Druck ? 1 : 0;
  // 11.
  ops->a1 = s.a1_m * 100.0;
  ops->l1 = s.l1_mm / 10.0;
  ops->d1 = s.d1_mm / 10.0;
  // 12.
  ops->Dehnung_Kombination = dialog.Norm == 22 ? 0 : w.Dehnung_Kombination;
  // 13.
  Check_Stab_MwkOps(ops, dialog.Norm);
}


// ---- Items ---------------------------------------------------------------------

namespace {

// The admissible range of a number field (masonry/mwbemop_bereiche.h): a
// value outside is clamped or refused, with a message.
void Set_Range(int area, const Field_Range* range) {
  if (range != nullptr) Set_Item_Range(area, range);
}

// The rows of the page from (x, y) downwards.
class Page_Builder {
 public:
  Page_Builder(int area, int x, int y, int width, int colour)
      : area_(area), x_(x), y_(y), right_(x + width - 10),
        field_x_(width > 450 ? right_ - 420 : x + 225), farbe_(colour) {
    section_bg_ = Nearest_RGB_Color_(203, 248, 235);
    top_bg_ = Nearest_RGB_Color_(26, 187, 196);
    box_bg_ = Nearest_RGB_Color_(234, 244, 215);
  }
  int y() const { return y_; }

  // The running y is the base line of the row: a text reaches from y - 11
  // to y + 2, a field from y - 13 to y + 5, a check mark from y - 10. The
  // boxes of a row (heading band, note, description) hold all of that.
  void Heading(const std::string& text, bool top) {
    if (farbe_ == _BLACK_CI) Add_Box_to_Area(area_, x_, y_ - 14, right_, y_ + 5, top ? top_bg_ : section_bg_);
    Add_Text_to_Area(area_, x_ + 4, y_, text.c_str(), kFontHeading, farbe_, 0);
    y_ += 23;
  }
  void End_Section(int extra = 0) { y_ += 30 + extra - 23; }

  // A check box row; `note` in black on a description box at the row's end.
  void Check(const char* label, int* value, int* active = nullptr, const char* note = nullptr) {
    Add_Check_Box_to_Area(area_, x_ + 10, y_, label, kFontText, farbe_, value, active);
    if (note != nullptr) Note(note);
    y_ += 23;
  }
  void Option(const char* label, int own, int* value, int indent = 10, const char* note = nullptr) {
    Add_Option_to_Area(area_, x_ + indent, y_, label, kFontText, farbe_, own, value, nullptr);
    if (note != nullptr) Note(note);
    y_ += 23;
  }
  void Note(const char* note) {
    // Right-aligned 5 pixels before the boxes' right end.
    const int w = static_cast<int>(std::strlen(note)) * 7 + 9;
    Add_Box_to_Area(area_, right_ - w, y_ - 13, right_, y_ + 5, box_bg_);
    Add_Text_to_Area(area_, right_ - 5, y_, note, kFontText, _BLACK_CI, 1);
  }
  // Text beside the item of the row above.
  void Beside(const char* text, int dx) {
    Add_Text_to_Area(area_, x_ + dx, y_ - 23, text, kFontText, farbe_, 0);
  }
  // An explanation under the row above, on a box that begins under that
  // row's items. Its lines stand in the narrow text font: a line of the
  // longest explanation (106 characters) stands whole inside the page.
  void Explanation(const std::vector<const char*>& lines) {
    const int n = static_cast<int>(lines.size());
    const int top = y_ - 16;
    Add_Box_to_Area(area_, x_ + 30, top, right_, top + 17 * n + 1, box_bg_);
    int yy = top + 13;
    for (const char* line : lines) {
      Add_Text_to_Area(area_, x_ + 34, yy, line, kFontNarrow, farbe_, 0);
      yy += 17;
    }
    y_ += 17 * n + 8;
  }
  // A number row: symbol with its index, unit, field, description.
  void Number(const char* symbol, const char* index, const char* unit, double* value, const char* format,
              const Field_Range* range, const char* description, int* active = nullptr, int indent = 10,
              int description_dx = 70) {
    Symbol(symbol, index, x_ + indent);
    // The unit ends 5 pixels before the field's frame (from field_x_ - 7):
    // ending at field_x_ - 8 it touched the frame ("mm" beside l_St).
    if (unit != nullptr) Add_Text_to_Area(area_, field_x_ - 12, y_, unit, kFontText, farbe_, 1);
    Add_Float_to_Area(area_, field_x_, y_, value, format, kFontText, farbe_, active);
    Set_Item_File_Decimals(area_, kSatz_Dezimalen);
    Set_Range(area_, range);
    if (rule_) Set_Item_Rule(area_, std::exchange(rule_, Item_Rule{}));
    if (description != nullptr) Description(description, description_dx);
    y_ += 21;
  }
  // The next number row held to a rule with other fields of the options.
  void Rule(Item_Rule rule) { rule_ = std::move(rule); }
  void Symbol(const char* symbol, const char* index, int x) {
    Add_Text_to_Area(area_, x, y_, symbol, kFontText, farbe_, 0);
    // The index follows the symbol's characters (7 pixels each; a UTF-8
    // character of several bytes counts once).
    int zeichen = 0;
    for (const char* p = symbol; *p != '\0'; ++p) zeichen += (static_cast<unsigned char>(*p) & 0xC0) != 0x80 ? 1 : 0;
    if (index != nullptr) Add_Text_to_Area(area_, x + 7 * zeichen, y_ + 2, index, kFontIndex, farbe_, 0);
  }
  // The description box begins 14 pixels after the frame of an "%8.xf"
  // field (dx 70; more where the row writes something after the field). On
  // a wide page the fields stand 420 pixels before the boxes' end, so that
  // the longest description (49 characters of 7 pixels) stands whole.
  void Description(const char* text, int dx = 70) {
    Add_Box_to_Area(area_, field_x_ + dx, y_ - 13, right_, y_ + 5, box_bg_);
    Add_Text_to_Area(area_, field_x_ + dx + 4, y_, text, kFontText, farbe_, 0);
  }
  void Text(const char* text, int indent = 10, int colour = -1) {
    Add_Text_to_Area(area_, x_ + indent, y_, text, kFontText, colour < 0 ? farbe_ : colour, 0);
  }
  void Field_At(int dx, double* value, const char* format, const Field_Range* range, int* active, int colour,
                Item_Rule rule = {}) {
    Add_Float_to_Area(area_, x_ + dx, y_, value, format, kFontText, colour, active);
    Set_Item_File_Decimals(area_, kSatz_Dezimalen);
    Set_Range(area_, range);
    if (rule) Set_Item_Rule(area_, std::move(rule));
  }
  void Next_Row(int h = 23) { y_ += h; }
  // A check box that, while on, opens a number field on its row.
  void Check_With_Field(const char* label, int* on, const char* text, int text_dx, int field_dx, double* value,
                        const char* format, const Field_Range* range, Item_Rule rule = {}) {
    Check(label, on);
    if (!*on) return;
    Beside(text, text_dx);
    y_ -= 23;
    Field_At(field_dx, value, format, range, nullptr, farbe_, std::move(rule));
    y_ += 23;
  }
  int Field_X() const { return field_x_ - x_; }
  int Farbe() const { return farbe_; }

 private:
  // The boxes end 10 pixels before the page's width: a page of 730 from x
  // 10 ends 5 pixels inside the sheet's view area.
  int area_, x_, y_, right_, field_x_;
  Item_Rule rule_;  // rule of the next number row (empty: none)
  int farbe_;  // colour index of the texts
  int section_bg_, top_bg_, box_bg_;
};

}  // namespace

namespace {

// What the sections of the page depend on: the dialog with its edit copy,
// the place of the page, the host application, pier and axis mode, the code,
// its rules and whether the active annex holds the German rules.
struct Seitenlage {
  Mwk_BemeOps_Dialog& d;
  MwkOps_Seite& s;
  Stab_MwkOps& w;
  int area, px;
  bool P, A, EC, R;
  bool h851, h873, h785, h960;
  std::string code;  // "(DIN 1053-100)" and the like
  Mwk_Regeln regeln;
};

// The rule of a field that the thickness of the element bounds: the options
// as "bestätigen" would store them (a field whose check box is off stores 0),
// against the thickness the caller handed.
Item_Rule Dicken_Regel(Mwk_BemeOps_Dialog& dialog) {
  return [d = &dialog] {
    if (d->Dicke == nullptr) return std::string();
    Stab_MwkOps stored{};
    Apply_Stab_MwkOps_Page(*d, &stored);
    return Mwk_Dicke_Fehler(stored, d->Dicke_Name, *d->Dicke);
  };
}

// Section "Nachweis". The proofs: one switch each, as the host application and
// the kind of element offer them; the switches the page does not offer are set
// by those rules.
void Abschnitt_Nachweis(Page_Builder& b, const Seitenlage& L) {
  Stab_MwkOps& w = L.w;
  b.Heading("Nachweis " + L.code, true);
  b.Check("bei zentrischer und exzentrischer Druckbeanspruchung", &w.Nw_Druck);
  if (L.h851 && !L.P) {
    if (L.A)
      b.Explanation({"Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in der vertikalen",
                     "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt."});
    else
      b.Explanation({"Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in allen",
                     "Bemessungspunkten der Wand geführt. Zugnormalkräfte können ignoriert werden (s.u.)."});
  }
  if (!L.h851 && !L.h785 && !L.P && !L.EC) b.Check("einer ungewollten Horizontallast", &w.Nw_Horizontallast, &w.Nw_Druck, "nicht EC 6");
  else w.Nw_Horizontallast = 0;
  b.Check("der Knicksicherheit", &w.Nw_Knicken);
  if (L.h851 && !L.P) {
    if (L.A) b.Explanation({"Der Knicksicherheitsnachweis wird in der vertikalen Wandmittelachse in Wandmitte geführt."});
    else
      b.Explanation({"Der Knicksicherheitsnachweis wird in den mittleren Bemessungspunkten der Wand geführt.",
                     "Zugnormalkräfte können ignoriert werden (s.u.)."});
  }
  const bool schief = w.Nw_Druck || (L.P && w.Nw_Knicken);
  if (L.h960 && schief) b.Check("der schiefen Biegung bei zweiachsiger Beanspruchung", &w.Nw_Schiefe_Biegung);
  else w.Nw_Schiefe_Biegung = L.h873 && schief ? 1 : 0;
  const bool kombiniert = w.Nw_Druck && w.Nw_Knicken && !L.P;
  if (L.h960 && kombiniert)
    b.Check("bei kombinierter Beanspruchung von Biegung und Knicken", &w.Nw_Biegung_Knicken, nullptr,
            L.EC ? "nur NA-DE" : "nur EC 6");
  else w.Nw_Biegung_Knicken = (L.h851 || L.h873) && kombiniert ? 1 : 0;
  const char* belastung = "(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')";
  if (L.h873 || (!L.h851 && !L.h785 && !L.P)) {
    b.Check("der Teilflächenpressung", &w.Nw_Teilflaechenpressung);
    if (L.h960 && w.Nw_Teilflaechenpressung) b.Beside(belastung, 300);
  } else if (L.h851 || L.h785) {
    w.Nw_Teilflaechenpressung = 0;
  }
  if (L.h960 && !L.P) {
    b.Check(L.EC ? "bei Biegezugbeanspruchung" : "bei Zug- und Biegezugbeanspruchung", &w.Nw_Zug);
    if (L.EC && w.Nw_Zug) b.Beside(belastung, 300);
  } else {
    w.Nw_Zug = 0;
  }
  if (!(L.h851 && L.P)) b.Check("bei Schubbeanspruchung", &w.Nw_Schub);
  else w.Nw_Schub = 0;
  if (L.h851 && !L.P) {
    if (L.A)
      b.Explanation({"Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in der vertikalen",
                     "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt."});
    else
      b.Explanation({"Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in allen",
                     "Bemessungspunkten der Wand geführt. Zugnormalkräfte können ignoriert werden (s.u.)."});
  }
  if (L.h785 || (L.h960 && !L.P)) b.Check("der Grenzlast für Kellerwände", &w.Nw_Kellerwand);
  else if (!L.h960) w.Nw_Kellerwand = 0;
  if (L.h873 || (L.h960 && !L.P)) b.Check("der Mindestauflast für windbeanspruchte Außenwände", &w.Nw_Mindestauflast);
  else if (!L.h960) w.Nw_Mindestauflast = 0;
  if (!(L.h851 && L.P)) b.Check("der planmäßigen Exzentrizitäten (GZG)", &w.Nw_Exzentrizitaet, nullptr, L.EC ? "nur NA-DE" : nullptr);
  else w.Nw_Exzentrizitaet = 0;
  if (L.h851 && !L.P)
    b.Explanation({"Der Nachweis der planmäßigen Exzentrizitäten wird in der vertikalen Wandmittelachse in der Bodenfuge",
                   L.EC ? "für die häufige Einwirkungskombination geführt."
                      : "für die seltene (charakteristische) Einwirkungskombination geführt."});
  if (!L.h851 && !L.h873 && !L.h785 && !L.P)
    b.Check("der zulässigen Randdehnungen (GZG)", &w.Nw_Randdehnung, nullptr, L.EC ? "nur NA-DE" : nullptr);
  else w.Nw_Randdehnung = 0;
  if (L.h851 && !L.A) b.Check("Zugnormalkräfte ignorieren", &w.Zug_ignorieren);
  else if (!L.h851) w.Zug_ignorieren = 0;
  b.End_Section(7);
}

// Section "Abmessungen der Mauersteine". The unit dimensions, for plate
// bending and for the rules of the German annex that need them.
void Abschnitt_Steinmasse(Page_Builder& b, const Seitenlage& L) {
  Stab_MwkOps& w = L.w;
  if ((w.Nw_Zug && !L.h785) || (L.EC && L.R && (w.Nw_Knicken || (w.Nw_Schub && !L.P && !L.h785 && !L.h851)))) {
    b.Heading("Abmessungen der Mauersteine", false);
    // The overlap stays within half the unit length, whichever of the three is typed.
    const auto regel = [ops = &w] { return Mwk_Ueberbindemass_Fehler(*ops); };
    b.Rule(regel);
    b.Number("l", "St", "mm", &w.Steinlaenge, "%8.0f", &kMwk_Steinlaenge, "Steinlänge (lst = 0  ê  lst für 2DF)");
    b.Rule(regel);
    b.Number("h", "St", "mm", &w.Steinhoehe, "%8.0f", &kMwk_Steinhoehe, "Steinhöhe (hst = 0  ê  hst für 2DF)");
    b.Rule(regel);
    b.Number("ü", "St", "mm", &w.Ueberbindemass, "%8.0f", &kMwk_Ueberbindemass, "Überbindemaß (üst = 0  ê  üst = 0.4 hst)");
    b.End_Section();
  }
}

// Section "Knicksicherheitsnachweis". The buckling proof: slab bearing,
// buckling length or factor, creep.
void Abschnitt_Knicken(Page_Builder& b, const Seitenlage& L) {
  MwkOps_Seite& s = L.s;
  Stab_MwkOps& w = L.w;
  if (w.Nw_Knicken && !L.h851) {
    b.Heading("Knicksicherheitsnachweis", false);
    if (!L.h785) {
      if (w.Knickwert < 0.001 && w.Auflager_zentrieren == 0)
        b.Check(L.EC ? "flächig aufgelagerte Massivdecke/Stahlbetondecke" : "flächig aufgelagerte Massivdecke",
                &w.Massivdecke);
      L.d.Aktiv_Knicklaenge = w.Knick_Eingabe == 0 ? 1 : 0;
      L.d.Aktiv_Knickbeiwert = w.Knick_Eingabe == 1 ? 1 : 0;
      b.Option("Knicklänge", 0, &w.Knick_Eingabe);
      b.Next_Row(-23);
      // h_k = value · h_w: ". h_w" after the field, the description after it;
      // the dot 3 pixels after the field's frame (to Field_X() + 63) and
      // 3 before "h", so that neither reads as one with it.
      b.Number("h", "k", nullptr, &w.Knickwert, "%8.3f", &kMwk_Knicklaenge, "Knicklänge (h  = 0  ê  h   nach Norm)",
               &L.d.Aktiv_Knicklaenge, 130, 97);
      b.Next_Row(-21);
      b.Text(".", b.Field_X() + 67);
      b.Symbol("h", "w", L.px + b.Field_X() + 77);
      b.Next_Row(21);
      b.Option("Knickbeiwert", 1, &w.Knick_Eingabe);
      b.Next_Row(-23);
      b.Number("╗", nullptr, nullptr, &w.Knickwert, "%8.3f", &kMwk_Knickbeiwert, "Knickbeiwert (╗  = 0  ê  ╗  nach Norm)",
               &L.d.Aktiv_Knickbeiwert, 130);
      b.Next_Row(2);
    }
    b.Check("Kriechen", &s.Kriechen);
    if (s.Kriechen) {
      b.Number("┌", "ý", nullptr, &s.Endkriechzahl, "%8.3f", &kMwk_Endkriechzahl, "Endkriechzahl (┌  = 0  ê  ┌   nach Norm)");
      L.d.Aktiv_Grenzschlankheit = s.Endkriechzahl >= 0.001 ? 1 : 0;
      if (!L.d.Aktiv_Grenzschlankheit) Get_Mwk_Endkriechzahl(L.regeln, w.Steinsorte, w.Moertelgruppe, &s.Grenzschlankheit);
      b.Text("Grenzschlankheit");
      b.Number("┼", "c", nullptr, &s.Grenzschlankheit, "%8.0f", &kMwk_Grenzschlankheit,
               L.d.Aktiv_Grenzschlankheit ? "(┼   ‗ 10)" : "(┼   nach Norm)", &L.d.Aktiv_Grenzschlankheit, 130);
    }
    b.End_Section();
  }
}

// Section "Teilflächenpressung". Partial-L.area compression: the bearing plate
// and the pressure factor.
void Abschnitt_Teilflaeche(Page_Builder& b, const Seitenlage& L) {
  MwkOps_Seite& s = L.s;
  Stab_MwkOps& w = L.w;
  if (w.Nw_Teilflaechenpressung) {
    b.Heading("Teilflächenpressung", false);
    if (!L.h873) {
      b.Number("a", "1", "m", &s.a1_m, "%8.3f", &kMwk_a1, "Abstand Lagerplattenrand vom Wandende");
      b.Number("l", "1", "mm", &s.l1_mm, "%8.1f", &kMwk_l1, "Länge der Lagerplatte");
      b.Number("d", "1", "mm", &s.d1_mm, "%8.1f", &kMwk_d1, "Breite der Lagerplatte");
      b.Number("e", "1", "cm", &w.e1, "%8.2f", &kMwk_e1, "Ausmitte der Platte (senkr. z. Wandlängsachse)");
      if (L.EC) {
        b.Check("Giebelwand", &w.Giebelwand, &w.Nw_Teilflaechenpressung);
        b.Next_Row(-23);
        b.Description("Giebelwand mit einer Dachneigung < 60°");
        b.Next_Row(23);
      }
    }
    b.Check("Pressungsfaktor", &s.Pressungsfaktor_gegeben);
    if (s.Pressungsfaktor_gegeben) {
      b.Number("║", nullptr, nullptr, &s.Pressungsfaktor, "%8.3f", &kMwk_Pressungsfaktor, "Pressungsfaktor ‗ 1");
    } else {
      b.Next_Row(-23);
      b.Text("nach Norm", b.Field_X());
      b.Next_Row(23);
    }
    b.End_Section();
  }
}

// Section "Schubnachweis". The shear proof: initial shear strength, shear
// walls under wind, element masonry.
void Abschnitt_Schub(Page_Builder& b, const Seitenlage& L) {
  MwkOps_Seite& s = L.s;
  Stab_MwkOps& w = L.w;
  if (w.Nw_Schub && (!L.h873 || (L.EC && L.R && !L.P))) {
    b.Heading("Schubnachweis", false);
    if (!L.h873 && !L.h851) {
      // "Haftscherfestigkeit f_vk0 nicht ansetzen": the label up to "f", its
      // index right after it, the rest after the index (the label's text
      // begins at x + 10, 7 pixels a character; the index is about 20 pixels
      // wide). As one label with blanks, the index stood 25 pixels after the
      // "f", on "ni" of "nicht".
      b.Check("Haftscherfestigkeit f", &w.Ohne_fvk0);
      b.Next_Row(-23);
      b.Symbol("", "vk0", L.px + 10 + 7 * 21);
      b.Text("nicht ansetzen", 10 + 7 * 21 + 28);
      b.Next_Row(23);
    }
    if (!L.h873 && !L.h785) {
      b.Check("Wandscheibe unter Windbelastung", &s.Windscheibe_an);
      if (L.h851 && !L.P) {
        if (L.EC) {
          b.Next_Row(-23);
          b.Note("nur NA-DE");
          b.Next_Row(23);
        }
        b.Explanation({"Bei Aussteifungsscheiben mit vorwiegender Windbeanspruchung darf die rechnerische Wandlänge vergrößert werden."});
      }
    }
    if (L.EC && L.R && !L.P && !L.h785 && !L.h851) b.Check("Elementmauerwerk", &w.Elementmauerwerk);
    b.End_Section();
  }
}

// Section "Grenzlastnachweis". The limit load of basement walls: backfill and
// soil.
void Abschnitt_Grenzlast(Page_Builder& b, const Seitenlage& L) {
  Stab_MwkOps& w = L.w;
  if (w.Nw_Kellerwand && !L.h785) {
    b.Heading("Grenzlastnachweis", false);
    b.Number("h", "A", "m", &w.Anschuetthoehe, "%8.3f", &kMwk_Anschuetthoehe, "Höhe der Anschüttung (h  = 0  ê  h  = h       )");
    b.Number("└", "A", "kN/m³", &w.Bodenwichte, "%8.1f", &kMwk_Bodenwichte,
             L.EC ? "Bodenwichte" : "Bodenwichte (└  = 0  ê                          )");
    if (L.EC) {
      b.Number("k", "gh", nullptr, &w.Erddruckbeiwert, "%8.2f", &kMwk_Erddruckbeiwert, "Erddruckbeiwert");
      b.Next_Row(-21);
      b.Note("nur NA-DE");
      b.Next_Row(21);
    }
    b.End_Section();
  }
}

// Section "Nachweis der Mindestauflast". The minimum vertical load of walls
// under wind.
void Abschnitt_Mindestauflast(Page_Builder& b, const Seitenlage& L) {
  Stab_MwkOps& w = L.w;
  if (w.Nw_Mindestauflast && !L.h873) {
    b.Heading("Nachweis der Mindestauflast", false);
    b.Number("q", "w,Ed", "kN/m²", &w.w_Ed, "%8.2f", &kMwk_w_Ed, "Windeinwirkung");
    b.Rule(Dicken_Regel(L.d));
    b.Number("a", nullptr, "cm", &w.Deckenauflagertiefe, "%8.1f", &kMwk_Deckenauflagertiefe, "Deckenauflagertiefe (a = 0: Mindestwert)");
    b.End_Section();
  }
}

// Section "Dehnungsnachweis". The edge-strain proof: the combination (DIN
// 1053-100 only).
void Abschnitt_Dehnung(Page_Builder& b, const Seitenlage& L) {
  Stab_MwkOps& w = L.w;
  if (L.EC) {
    w.Dehnung_Kombination = 0;
  } else if (w.Nw_Randdehnung) {
    b.Heading("Dehnungsnachweis", false);
    b.Option("für die seltene (charakteristische) Einwirkungskombination", 0, &w.Dehnung_Kombination, 10, "nicht EC 6");
    b.Option("für die häufige Einwirkungskombination", 1, &w.Dehnung_Kombination);
    b.End_Section();
  }
}

// Section "Schnittgrößenermittlung". The determination of the internal forces
// (host applications 873 and 785).
void Abschnitt_Schnittgroessen(Page_Builder& b, const Seitenlage& L) {
  MwkOps_Seite& s = L.s;
  Stab_MwkOps& w = L.w;
  if (L.h873 || L.h785) {
    b.Heading("Schnittgrößenermittlung " + L.code, false);
    if (L.h873) {
      // The two check boxes on the row of "Berechnung" (Text does not move
      // down a row).
      b.Text("Berechnung");
      Add_Check_Box_to_Area(L.area, L.px + 110, b.y(), "senkrecht", kFontText, b.Farbe(), &s.Berechnung_senkrecht, nullptr);
      Add_Check_Box_to_Area(L.area, L.px + 220, b.y(), "parallel", kFontText, b.Farbe(), &s.Berechnung_parallel, nullptr);
      Add_Text_to_Area(L.area, L.px + 320, b.y(), "zur Wandebene", kFontText, b.Farbe(), 0);
      b.Next_Row(23);
      if (!L.EC) {
        b.Option("Vereinfachte Berechnung der Knotenmomente (5%-Regel)", 1, &w.Knotenmomente_5Prozent, 10, "nicht EC 6");
        b.Option("Genauere Berechnung der Knotenmomente aus Deckenbelastung", 0, &w.Knotenmomente_5Prozent);
      } else {
        w.Knotenmomente_5Prozent = 0;
      }
      b.Check("Ständige Last stets belastend wirkend", &w.Staendig_belastend, nullptr, L.EC ? "nur NA-DE" : nullptr);
      b.Beside("(└     = └      )", 330);
      b.Check("Halbe Nutzlast wie ständige Last ansetzen", &w.Halbe_Nutzlast, nullptr, L.EC ? "nur NA-DE" : nullptr);
      b.Check("Deckenauflagerung zentrieren (keine Knotenmomente)", &w.Auflager_zentrieren);
      if (w.Auflager_zentrieren) {
        b.Option("oben und unten", 1, &w.Auflager_zentrieren, 30);
        b.Option("oben", 2, &w.Auflager_zentrieren, 30);
        b.Option("unten", 3, &w.Auflager_zentrieren, 30);
        w.Massivdecke = 0;
      }
      b.Check("Kein vertikaler Abtrag der Deckenlasten (keine Lagerkräfte)", &w.Ohne_Deckenabtrag);
      if (w.Knotenmomente_5Prozent == 0) {
        b.Check("Gelenkige Deckenlagerung außen", &w.Gelenkig_aussen);
        if (w.Gelenkig_aussen) {
          b.Option("links und rechts", 1, &w.Gelenkig_aussen, 30);
          b.Option("links", 2, &w.Gelenkig_aussen, 30);
          b.Option("rechts", 3, &w.Gelenkig_aussen, 30);
        }
      }
    }
    b.Check("Veränderliche Last stets belastend wirkend", &w.Veraenderlich_belastend, nullptr, L.EC ? "nur NA-DE" : nullptr);
    b.Beside("(└   > 0)", 330);
    if (L.h873) {
      b.Text("Umlagerung der Windlasten senkrecht auf die oben und unten gelagerte Wand");
      b.Next_Row();
      b.Option("standard (oben und unten gelenkig gelagert)", 0, &s.Einspannung_gegeben);
      b.Option("", 1, &s.Einspannung_gegeben);
      L.d.Aktiv_Einspannung = s.Einspannung_gegeben == 1 ? 1 : 0;
      const int colour = L.d.Aktiv_Einspannung ? b.Farbe() : _DGREY_CI;
      b.Next_Row(-23);
      b.Text("oben            %      unten            %  eingespannt", 40, colour);
      // The fields in the blanks after "oben" and "unten" (7 pixels a
      // character from x + 40), 12 pixels after each word.
      b.Field_At(80, &s.Einspannung_oben, "%3.0lf", &kMwk_Einspannung, &L.d.Aktiv_Einspannung, colour);
      b.Field_At(248, &s.Einspannung_unten, "%3.0lf", &kMwk_Einspannung, &L.d.Aktiv_Einspannung, colour);
      b.Next_Row();
      if (L.EC) {
        s.Reserve_5_an = 0;
        b.Check_With_Field("Außenwand: Dämmstreifen wandinnenseitig", &s.Daemmstreifen_an,
                           ", Breite                cm", 300, 370, &w.Daemmstreifen, "%5.1lf", &kMwk_Daemmstreifen,
                           Dicken_Regel(L.d));
      }
      b.Check_With_Field("Wandfuß exzentrisch lagern", &s.Fuss_exzentrisch, "um                cm", 300, 330,
                         &w.Fuss_Exzentrizitaet, "%5.1lf", &kMwk_Fuss_Exzentrizitaet, Dicken_Regel(L.d));
      b.Check_With_Field("Wandkopflasten: Exzentrische Lasten wirken auch am Wandfuß", &s.Kopflast_exzentrisch,
                         "zu                %", 450, 475, &s.Kopflast_Prozent, "%5.0lf", &kMwk_Kopflast_Anteil);
      b.Check("Knotenmomente nicht reduzieren", &w.Knotenmomente_unreduziert);
    }
    b.End_Section();
  }
}

}  // namespace

void Fill_Stab_MwkOps_Page(Mwk_BemeOps_Dialog& dialog, int area, int* px, int* py, int width, int design_code,
                           const NAD_EC6_Params* annex,
                           int pier, int wall_axis) {
  if (px == nullptr || py == nullptr) return;
  dialog.Norm = design_code == 22 ? 22 : 9;
  dialog.EC6 = annex;
  const int H = Bemessungs_Anwendungsnummer();
  const int norm = dialog.Norm;
  const bool EC = norm == 22;
  const Mwk_Regeln regeln = Regeln_der_Seite(dialog);
  const Seitenlage L{dialog, dialog.Seite, dialog.Seite.Werte, area, *px, pier != 0, wall_axis != 0, EC,
                     EC && !regeln.Allgemein(), H == 851, H == 873, H == 785, H == 960,
                     std::string("(") + Get_Norm_Name(norm, 0, 1) + ")", regeln};
  Page_Builder b(area, *px, *py, width, dialog.Textfarbe);
  for (void (*abschnitt)(Page_Builder&, const Seitenlage&) :
       {Abschnitt_Nachweis, Abschnitt_Steinmasse, Abschnitt_Knicken, Abschnitt_Teilflaeche, Abschnitt_Schub,
        Abschnitt_Grenzlast, Abschnitt_Mindestauflast, Abschnitt_Dehnung, Abschnitt_Schnittgroessen})
    abschnitt(b, L);
  *py = b.y();
}

}  // namespace kuvo
