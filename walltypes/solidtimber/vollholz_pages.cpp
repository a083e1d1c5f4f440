// Solid timber walls: the material page and the check-options page of the
// wall properties, with the change callbacks of their number fields.
#include <algorithm>
#include <cstdio>
#include <string>

#include "clt/bsp_frei_bereiche.h"
#include "common/cformat.h"
#include "clt/bsp_freimaterial.h"
#include "clt/bsp_katalog.h"
#include "codes/nad.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/vollholz_bereiche.h"
#include "timber/fasteners/vm_meldungen.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"
#include "timber/holzlisten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

namespace {

constexpr int kFont = 0x1000;
constexpr int kBold = kFont | kFontBold;
constexpr int kVM_Knopf = 96;  // answer code of the fastener button

int Schwarz() { return Nearest_RGB_Color_(0, 0, 0); }
// Messages of the material page.
int Rot() { return Nearest_RGB_Color_(255, 20, 20); }

// Transparent colour of a picture as the view-area layer takes it.
int Transparent_RGB(int r, int g, int b) { return 0x1000000 | (r << 16) | (g << 8) | b; }

// State of the two pages; the view areas keep pointers to its flags, so it
// lives as long as the program.
struct Vollholz_Seiten_State {
  // Kept from one fill to the next:
  // the dialog "Verbindungsmittel", set at start-up (null: not in the program);
  Vollholz_VM_Dialog vm_dialog = nullptr;
  // the clicks of the free-material field and of the fastener button, set by
  // the items and answered at the material page's next fill;
  int frei_klick = 0;
  int vm_klick = 0;
  // where the sheet "Freies Material" of the free build-up stands, from one
  // opening to the next.
  timber::Holz_Blatt_Ort frei_ort;

  // One fill of the material page: activity of the catalogue lists.
  struct Material_Fuellung {
    int frei_aus = 1;
  } material;
  // One fill of the check-options page: activity flags of its items and the
  // bounds of the board clamps (their callbacks run while the page is
  // edited).
  struct Nachweis_Fuellung {
    int knick_aktiv = 0, torsion_aktiv = 0, brett_aktiv = 0, verf_aktiv = 0, anker_aktiv = 0;
    int bsth_n_aktiv = 0, bsth_verf_aktiv = 0, bsth_anker_aktiv = 0;
    double brett_min = 100.0, brett_max = 100.0;
  } nachweis;
};

// Process state: the view areas point into it while the pages are shown.
Vollholz_Seiten_State g_seiten;

// The material page: its picture (676 × 540 at the page's top left, drawn
// first so that every item stands on it) leaves the sketch's right the
// column of the lists and the fastener from x = kSpalte, the foot from
// y = kFuss for the message line.
constexpr int kSpalte = 480;
constexpr int kFuss = 505;

// A build-up the sheet's OK would take and the reader of the record takes.
bool Gueltiger_Freier_Aufbau(const clt::BSP_Produkt& p) {
  return p.Anzahl_Lagen > 0 && clt::Pruefe_Freies_Material_BSP(p) == nullptr &&
         clt::BSP_Frei_Bereiche_Fehler(p).empty();
}

void Material_Page_BSPH(const timber::Holz_Regeln& regeln, int area, Vollholz_Daten& r) {
  const int schwarz = Schwarz();
  const int grau = Vollholz_Farben().Grau;
  // "Parameter" pressed: the sheet of the free build-up first, so that the
  // page is laid out with what it leaves. Without a valid build-up the wall
  // goes back to the catalogue (its maker and type active again); a
  // cancelled sheet over a valid build-up keeps it.
  if (r.Freies_Material != 0 && g_seiten.frei_klick != 0) {
    g_seiten.frei_klick = 0;
    clt::BSP_Produkt p = Get_Freier_Aufbau(r);
    clt::Edit_Freies_Material_BSP(regeln, p, g_seiten.frei_ort);
    Set_Freier_Aufbau(r, p);
    if (!Gueltiger_Freier_Aufbau(p)) r.Freies_Material = 0;
  }
  int* const frei_aus = &g_seiten.material.frei_aus;
  *frei_aus = r.Freies_Material == 0 ? 1 : 0;
  // A maker or product outside the catalogue (an old file, another maker
  // chosen) falls back to the first entry, so that the lists show a choice.
  if (r.Hersteller < 0 || r.Hersteller >= clt::kBSP_Anzahl_Hersteller) r.Hersteller = 0;
  const clt::BSP_Hersteller* h = clt::Get_BSP_Hersteller(regeln, g_vollholz_bsp_katalog, r.Hersteller);
  if (h != nullptr && (r.Produkt < 0 || r.Produkt >= h->Anzahl_Produkte)) r.Produkt = 0;
  const int label = r.Freies_Material != 0 ? grau : schwarz;
  int breite = 0, anzahl = 0;
  // The lists are 11 characters wide, so that they end on the picture
  // (a longer name is cut in the closed list, whole in the open one).
  Add_Text_to_Area(area, kSpalte, 25, "Hersteller", kBold, label, 0);
  if (const Choice_Entry* l =
          clt::Get_BSP_Hersteller_Liste(regeln, g_vollholz_bsp_katalog, &breite, &anzahl, schwarz))
    Add_Choice_to_Area(area, kSpalte, 47, l, kFont, std::min(breite, 11), anzahl, &r.Hersteller, frei_aus);
  // Another maker keeps the product by its name or names the product put
  // in its place (the same place of another maker is another product).
  Set_Item_Dependent(
      area, &r.Produkt,
      [regeln, schwarz](int hersteller) {
        int b = 0, n = 0;
        const Choice_Entry* p =
            clt::Get_BSP_Produkt_Liste(regeln, g_vollholz_bsp_katalog, hersteller, &b, &n, schwarz);
        return Dependent_List{p, p != nullptr ? n : 0, "das Produkt"};
      },
      "für den gewählten Hersteller");
  Add_Text_to_Area(area, kSpalte, 77, "Typ", kBold, label, 0);
  if (const Choice_Entry* l = clt::Get_BSP_Produkt_Liste(regeln, g_vollholz_bsp_katalog, r.Hersteller,
                                                         &breite, &anzahl, schwarz))
    Add_Choice_to_Area(area, kSpalte, 99, l, kFont, std::min(breite, 11), anzahl, &r.Produkt, frei_aus);
  Add_Check_Box_to_Area(area, kSpalte + 15, 129, "Freies Material", r.Freies_Material != 0 ? kBold : kFont, schwarz,
                        &r.Freies_Material, nullptr);
  // "Parameter" opens the sheet of the free build-up (field 475..595 ×
  // 147..166, above the options).
  if (r.Freies_Material != 0)
    timber::Draw_Material_Auswahlfeld(area, kSpalte - 5, 160, 120, -1, -1, "Parameter", kFont, schwarz, 1, 1,
                                      &g_seiten.frei_klick);
  Add_Option_to_Area(area, kSpalte + 15, 184, "Decklagen in X-Richtung", kFont, schwarz, 0, &r.Decklagen_vertikal,
                     nullptr);
  Add_Option_to_Area(area, kSpalte + 15, 209, "Decklagen in Z-Richtung", kFont, schwarz, 1, &r.Decklagen_vertikal, nullptr);
  clt::BSP_Produkt p;
  if (Get_Vollholz_Aufbau(regeln, r, p)) {
    if (r.Freies_Material != 0) Set_Freier_Aufbau(r, p);  // recalculated
    r.Wanddicke = p.Dicke_x + p.Dicke_z;
  }
  char buf[64];
  Format_C(buf, sizeof buf, "%.0lf mm", r.Wanddicke);
  Add_Text_to_Area(area, 30, 383, buf, kFont, schwarz, 0);
  // A build-up that keeps the wall from its checks, named on the picture's
  // free foot as the check names it.
  if (const std::string befund = Vollholz_Aufbau_Befund(r); !befund.empty())
    Add_Wrapped_Text_to_Area(area, 20, kFuss, 670, 540, kFont, Rot(), befund.c_str(), 16);
}

}  // namespace

std::vector<std::string> Vollholz_Gueten_nach_Normwechsel(Vollholz_Daten& r, int alte_norm, int neue_norm) {
  const NAD_EC5_Params* annex = Get_NAD_EC5_Params();
  std::vector<std::string> out;
  std::string m = timber::Guete_nach_Normwechsel(annex, r.BSTH_Holzart, alte_norm, neue_norm, &r.BSTH_Guete);
  if (!m.empty()) out.push_back("Bretter: " + m);
  clt::BSP_Produkt p = Get_Freier_Aufbau(r);
  bool geaendert = false;
  for (int i = 0; i < clt::BSP_Lagen_Anzahl(p); ++i) {
    const int vorher = p.Lagen[i].Guete;
    m = timber::Guete_nach_Normwechsel(annex, p.Lagen[i].Holzart, alte_norm, neue_norm, &p.Lagen[i].Guete);
    if (!m.empty()) out.push_back("Lage " + std::to_string(i + 1) + " des freien Aufbaus: " + m);
    geaendert = geaendert || p.Lagen[i].Guete != vorher;
  }
  if (geaendert) Set_Freier_Aufbau(r, p);
  return out;
}

namespace {

void Material_Page_BSTH(const timber::Holz_Regeln& regeln, int area, Vollholz_Daten& r, int hintergrund) {
  const int schwarz = Schwarz();
  const int rot = Rot();
  r.Decklagen_vertikal = 1;
  Add_Float_to_Area(area, 17, 383, &r.Wanddicke, "%3.0f", kFont, schwarz, nullptr);
  Set_Item_Range(area, &kVollholz_Bereiche.Wanddicke);
  Set_Item_Rule(area, [satz = &r] { return Vollholz_Ausmitte_Fehler(*satz); });
  Add_Text_to_Area(area, 53, 383, "mm", kFont, schwarz, 0);
  int breite = 0, anzahl = 0;
  Add_Text_to_Area(area, kSpalte, 25, "Holzart", kFont, schwarz, 0);
  if (const Choice_Entry* l = timber::Init_Material_Stringlists(regeln, -1, &breite, &anzahl, schwarz))
    Add_Choice_to_Area(area, kSpalte + 10, 47, l, kFont, 11, anzahl < 4 ? anzahl : 4, &r.BSTH_Holzart, nullptr);
  // A switch of the kind keeps the grade by its name, not by its place.
  Set_Item_Dependent(
      area, &r.BSTH_Guete,
      [regeln, schwarz](int art) { return timber::Get_Material_Choice_List(regeln, art, schwarz); },
      "für die gewählte Holzart");
  Add_Text_to_Area(area, kSpalte, 77, "Güteklasse", kFont, schwarz, 0);
  if (const Choice_Entry* l = timber::Init_Material_Stringlists(regeln, r.BSTH_Holzart, &breite, &anzahl, schwarz))
    Add_Choice_to_Area(area, kSpalte + 10, 99, l, kFont, 11, anzahl, &r.BSTH_Guete, nullptr);
  // The field right of the whole label.
  Add_Text_to_Area(area, kSpalte, 134, "Lamellendicke", kFont, schwarz, 0);
  Add_Float_to_Area(area, kSpalte + 105, 134, &r.BSTH_Lamellendicke, "%4.1f", kFont, schwarz, nullptr);
  Set_Item_Range(area, &kVollholz_Bereiche.Lamellendicke);
  Set_Item_Rule(area, [satz = &r] { return Vollholz_VM_Laenge_Fehler(*satz); });
  Set_Item_Callback(area, [](int, double* v) { Clamp_Vollholz_Lamellendicke(v); });
  Add_Text_to_Area(area, kSpalte + 148, 134, "mm", kFont, schwarz, 0);
  Add_Text_to_Area(area, kSpalte, 159, "Verbindungsmittel", kFont, schwarz, 0);
  Add_Button_to_Area(area, kSpalte + 3, 169, 99, 40, "V-Mittel.bmp", 0, hintergrund, 1, "Verbindungsmittel", kVM_Knopf,
                     &g_seiten.vm_klick, nullptr);
  bool dialog_fehlt = false;
  if (g_seiten.vm_klick == kVM_Knopf) {
    g_seiten.vm_klick = 0;
    r.VM_Einstellungen.VM_Zusatzreihen[0] = 1;
    r.VM_Einstellungen.VM_Zusatzreihen[1] = 1;
    Set_Vollholz_GammaM(regeln, r);
    if (g_seiten.vm_dialog != nullptr) g_seiten.vm_dialog(r, 0);
    else dialog_fehlt = true;
  }
  // The fastener as the wall's check takes it (one validation for both),
  // just after the sheet as at every later build of the page.
  const int code = Get_Vollholz_VM_Status(regeln, r);
  const Vollholz_VM_Einstellungen& v = r.VM_Einstellungen;
  const int farbe = code != 0 ? rot : schwarz;
  Add_Picture_to_Area(area, code == 0 ? "haken.bmp" : "bombe.bmp", kSpalte + 115, 169, kSpalte + 142, 208,
                      Transparent_RGB(128, 255, 255));
  Add_Text_to_Area(area, kSpalte, 224, "aktuell gewählt:", kFont, farbe, 0);
  Add_Text_to_Area(area, kSpalte, 242, timber::Get_VM_Typname(v.VM_Typ[0], 0), kFont, farbe, 0);
  char buf[64];
  Format_C(buf, sizeof buf, "î %.2lf/%.2lf", v.VM_d[0], v.VM_l[0]);
  Add_Text_to_Area(area, kSpalte, 260, buf, kFont, farbe, 0);
  // The message on the picture's free foot, wrapped to its width.
  int y = kFuss;
  if (code != 0) {
    const std::string text = timber::Get_VM_Fehlermeldung(regeln, code);
    y += 16 * Add_Wrapped_Text_to_Area(area, 20, y, 670, 540, kFont, rot, text.c_str(), 16);
  }
  if (dialog_fehlt)
    Add_Wrapped_Text_to_Area(area, 20, y, 670, 540, kFont, rot,
                             "Der Dialog \"Verbindungsmittel\" ist in diesem Programm nicht enthalten.", 16);
}

}  // namespace

void Set_Vollholz_VM_Dialog(Vollholz_VM_Dialog dialog) { g_seiten.vm_dialog = dialog; }
int& Vollholz_VM_Knopf() { return g_seiten.vm_klick; }
int& Vollholz_Freies_Material_Klick() { return g_seiten.frei_klick; }

void Clamp_Vollholz_Verformungsgrenze(double* n) {
  if (n != nullptr && !(*n > 1.0)) *n = 1.0;
}
Field_Range Vollholz_Brettbreite_Bereich(const Field_Range& eintrag) {
  const Vollholz_Seiten_State::Nachweis_Fuellung& n = g_seiten.nachweis;
  Field_Range r = eintrag;
  if (n.brett_min > r.lower || (n.brett_min == r.lower && r.lower_open)) {
    r.lower = n.brett_min;
    r.lower_open = false;
  }
  r.upper = std::min(r.upper, n.brett_max);
  r.rule = Range_Rule::Clamp;
  return r;
}
Field_Range Vollholz_Brettabstand_Bereich(const Field_Range& eintrag, double brett_b) {
  Field_Range r = eintrag;
  // Below the width the rule between the fields refuses it (the boards
  // overlap); above twice the width it is set to twice the width.
  if (Kept_Value(eintrag.keep, brett_b) > 0.0) r.upper = std::min(r.upper, Kept_Value(eintrag.keep, 2.0 * brett_b));
  r.rule = Range_Rule::Clamp;
  return r;
}
void Clamp_Vollholz_Lamellendicke(double* b) {
  if (b == nullptr) return;
  if (*b < 24.0) *b = 24.0;
  if (*b > 99.0) *b = 99.0;
}
void Set_Vollholz_Brett_Grenzen(const timber::Holz_Regeln& regeln, int hersteller) {
  Vollholz_Seiten_State::Nachweis_Fuellung& n = g_seiten.nachweis;
  n.brett_min = clt::Get_BSP_Hersteller_Wert_A(regeln, g_vollholz_bsp_katalog, hersteller);
  n.brett_max = clt::Get_BSP_Hersteller_Wert_B(regeln, g_vollholz_bsp_katalog, hersteller);
}

void Fill_Vollholzwand_Material_Page(int area, Vollholz_Daten* rec) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (rec == nullptr) return;
  g_seiten.material = {};
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  const int hintergrund = Get_Area_Background(area);
  Clear_Area_Items(area);
  const int schwarz = Schwarz();
  // The cross-laminated wall's picture shows its cover layers as chosen:
  // horizontal boards in X, upright boards in Z.
  if (rec->Wandtyp == 0)
    Add_Picture_to_Area(area, rec->Decklagen_vertikal == 1 ? "VollHolz-Props2.bmp" : "VollHolz-Props.bmp", 0, 0, 676,
                        540, hintergrund);
  else if (rec->Wandtyp == 1) Add_Picture_to_Area(area, "VollHolz-Props3.bmp", 0, 0, 676, 540, hintergrund);
  Add_Text_to_Area(area, 40, 30, "Wandtyp", kBold, schwarz, 0);
  Add_Option_to_Area(area, 40, 55, "Brettsperrholz", kFont, schwarz, 0, &rec->Wandtyp, nullptr);
  Add_Option_to_Area(area, 40, 80, "Brettstapelholz", kFont, schwarz, 1, &rec->Wandtyp, nullptr);
  if (rec->Wandtyp == 0) Material_Page_BSPH(regeln, area, *rec);
  else if (rec->Wandtyp == 1) Material_Page_BSTH(regeln, area, *rec, hintergrund);
  Update_Scrollable_Area(area);
}

void Fill_Vollholzwand_Nachweis_Page(int area, Vollholz_Daten* rec) {
  if (rec == nullptr) return;
  Vollholz_Daten& r = *rec;
  // Nothing of the previous fill is kept: the flags are those of this one.
  g_seiten.nachweis = {};
  Vollholz_Seiten_State::Nachweis_Fuellung& fill = g_seiten.nachweis;
  Clear_Area_Items(area);
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const int schwarz = Schwarz();
  const Vollholz_Farben_t& f = Vollholz_Farben();
  // Labels of inactive fields in the module's grey, as the other wall pages
  // draw theirs; the activity is that of the switches when the page is built.
  const auto farbe = [&](int aktiv) { return aktiv != 0 ? schwarz : f.Grau; };
  constexpr int kHoehe = 600;
  Add_Box_to_Area(area, 0, 0, 364, 49, f.Kopf_links);
  Add_Box_to_Area(area, 0, 50, 364, kHoehe, f.Koerper_links);
  Add_Box_to_Area(area, 365, 0, 729, 49, f.Kopf_rechts);
  Add_Box_to_Area(area, 365, 50, 729, kHoehe, f.Koerper_rechts);
  Add_Text_to_Area(area, 15, 29, "Nutzung", kBold, schwarz, 0);
  Add_Text_to_Area(area, 380, 29, "Nachweise", kBold, schwarz, 0);
  Add_Option_to_Area(area, 35, 80, "Nutzungsklasse 1", kFont, schwarz, 1, &r.Nutzungsklasse, nullptr);
  Add_Option_to_Area(area, 35, 105, "Nutzungsklasse 2", kFont, schwarz, 2, &r.Nutzungsklasse, nullptr);
  // The field right of the label's last sign "/" (which ends at 476), its
  // frame 5 pixels clear of it (from 482; at 478 it touched the "/").
  const auto verformung_n = [&](double* n, int x, int y, int* aktiv) {
    if (*n < 1.0) *n = 1.0;
    Add_Text_to_Area(area, 400, y, "zul u = h /", kFont, farbe(*aktiv), 0);
    Add_Float_to_Area(area, x, y, n, "%3.0f", kFont, schwarz, aktiv);
    Set_Item_Range(area, &kVollholz_Bereiche.Verformung_n);
    Set_Item_Callback(area, [](int, double* v) { Clamp_Vollholz_Verformungsgrenze(v); });
  };
  const auto anker = [&](Vollholz_Anker_Block& b, int y, int* aktiv) {
    *aktiv = b.Schalter != 0 ? 1 : 0;
    Add_Check_Box_to_Area(area, 400, y, "Minimale Auflagerkräfte ausgeben", kFont, schwarz, &b.Schalter, nullptr);
    Add_Text_to_Area(area, 400, y + 25, "Abstand a der Achse des Zug-", kFont, farbe(*aktiv), 0);
    Add_Text_to_Area(area, 400, y + 50, "ankers vom Rand der Wand", kFont, farbe(*aktiv), 0);
    Add_Float_to_Area(area, 590, y + 50, &b.a, "%3.0f", kFont, schwarz, aktiv);
    Set_Item_Range(area, &kVollholz_Bereiche.Anker_a);
    // The length of the wall edited (the shortest of several), when the
    // sheet knows one.
    Set_Item_Rule(area, [satz = &r] { return Vollholz_Anker_Fehler(*satz, satz->Wandlaenge); });
    Add_Text_to_Area(area, 635, y + 50, "[mm]", kFont, farbe(*aktiv), 0);
  };
  if (r.Wandtyp == 0) {
    clt::BSP_Produkt p;
    const bool aufbau = Get_Vollholz_Aufbau(regeln, r, p);
    fill.knick_aktiv = r.BSPH_Normalspannung.Schalter != 0 ? 1 : 0;
    fill.torsion_aktiv = aufbau && p.Schmalflaechen_verleimt == 0 ? 1 : 0;
    fill.brett_aktiv = r.BSPH_Schub.Schalter != 0 || r.BSPH_Torsion.Schalter != 0 ? 1 : 0;
    fill.verf_aktiv = r.BSPH_Verformung.Schalter != 0 ? 1 : 0;
    Set_Vollholz_Brett_Grenzen(regeln, r.Hersteller);
    Add_Check_Box_to_Area(area, 400, 80, "Vertikale Normalspannungen", kFont, schwarz,
                          &r.BSPH_Normalspannung.Schalter, nullptr);
    Add_Check_Box_to_Area(area, 420, 105, "mit Knicksicherheit", kFont, farbe(fill.knick_aktiv),
                          &r.BSPH_Normalspannung.Knicken, &fill.knick_aktiv);
    Add_Check_Box_to_Area(area, 400, 130, "Schubspannungen", kFont, schwarz, &r.BSPH_Schub.Schalter, nullptr);
    Add_Check_Box_to_Area(area, 400, 155, "Torsionsschubspannungen im Kreuzungspunkt", kFont,
                          farbe(fill.torsion_aktiv), &r.BSPH_Torsion.Schalter, &fill.torsion_aktiv);
    const int brett_farbe = farbe(fill.brett_aktiv);
    // The fields a blank cell right of the longer label ("Achsabstand der
    // Bretter" ends at 566; at 575 its field's frame began 2 pixels after it).
    Add_Text_to_Area(area, 405, 180, "Breite der Bretter", kFont, brett_farbe, 0);
    Add_Float_to_Area(area, 582, 180, &r.Brett_b, "%5.0f", kFont, schwarz, &fill.brett_aktiv);
    Set_Item_Range(area, &kVollholz_Bereiche.Brett_b);
    Set_Item_Rule(area, [satz = &r] { return Vollholz_Brett_Fehler(*satz); });
    Set_Item_Bounds(area, [](const Field_Range& eintrag) { return Vollholz_Brettbreite_Bereich(eintrag); });
    Add_Text_to_Area(area, 642, 180, "[mm]", kFont, brett_farbe, 0);
    Add_Text_to_Area(area, 405, 205, "Achsabstand der Bretter", kFont, brett_farbe, 0);
    Add_Float_to_Area(area, 582, 205, &r.Brett_e, "%5.0f", kFont, schwarz, &fill.brett_aktiv);
    Set_Item_Range(area, &kVollholz_Bereiche.Brett_e);
    Set_Item_Rule(area, [satz = &r] { return Vollholz_Brett_Fehler(*satz); });
    Set_Item_Bounds(area, [satz = &r](const Field_Range& eintrag) {
      return Vollholz_Brettabstand_Bereich(eintrag, satz->Brett_b);
    });
    Add_Text_to_Area(area, 642, 205, "[mm]", kFont, brett_farbe, 0);
    Add_Check_Box_to_Area(area, 400, 230, "Verformungen", kFont, schwarz, &r.BSPH_Verformung.Schalter, nullptr);
    verformung_n(&r.BSPH_Verformung.n, 489, 255, &fill.verf_aktiv);
    anker(r.BSPH_Anker, 290, &fill.anker_aktiv);
  } else if (r.Wandtyp == 1) {
    fill.bsth_n_aktiv = r.BSTH_Normalspannung.Schalter != 0 ? 1 : 0;
    fill.bsth_verf_aktiv = r.BSTH_Verformung.Schalter != 0 ? 1 : 0;
    Add_Check_Box_to_Area(area, 400, 80, "Vertikale Normalspannungen", kFont, schwarz,
                          &r.BSTH_Normalspannung.Schalter, nullptr);
    const int n_farbe = farbe(fill.bsth_n_aktiv);
    Add_Text_to_Area(area, 400, 105, "Lastausmitte e", kFont, n_farbe, 0);
    Add_Float_to_Area(area, 510, 105, &r.BSTH_Ausmitte, "%5.1f", kFont, schwarz, &fill.bsth_n_aktiv);
    Set_Item_Range(area, &kVollholz_Bereiche.Ausmitte);
    Set_Item_Rule(area, [satz = &r] { return Vollholz_Ausmitte_Fehler(*satz); });
    Add_Text_to_Area(area, 570, 105, "[mm]", kFont, n_farbe, 0);
    Add_Check_Box_to_Area(area, 420, 130, "mit Knicksicherheit senkrecht zur Wandebene", kFont, n_farbe,
                          &r.BSTH_Normalspannung.Knicken_senkrecht, &fill.bsth_n_aktiv);
    Add_Check_Box_to_Area(area, 420, 155, "mit Knicksicherheit in Wandebene", kFont, n_farbe,
                          &r.BSTH_Normalspannung.Knicken_in_Ebene, &fill.bsth_n_aktiv);
    Add_Check_Box_to_Area(area, 400, 180, "Schubfluss (Verbindungsmittel)", kFont, schwarz,
                          &r.BSTH_Schubfluss.Schalter, nullptr);
    Add_Check_Box_to_Area(area, 400, 205, "Verformungen", kFont, schwarz, &r.BSTH_Verformung.Schalter, nullptr);
    verformung_n(&r.BSTH_Verformung.n, 489, 230, &fill.bsth_verf_aktiv);
    Add_Text_to_Area(area, 525, 230, "[-]", kFont, farbe(fill.bsth_verf_aktiv), 0);
    anker(r.BSTH_Anker, 265, &fill.bsth_anker_aktiv);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
