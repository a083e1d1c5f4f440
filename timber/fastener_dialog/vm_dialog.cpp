// The dialog "Verbindungsmittel": the sheet, its event loop and the page
// frame with column 1 (fastener kind, load-bearing classes, method,
// spacing and rows).
#include <string>

#include "codes/nad.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/holz_blatt.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"
#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/fasteners/vm_berechnung.h"

namespace kuvo::timber {

namespace vm_dialog {

void Bezeichnung(const VM_Dialog& dialog, int area, int x, int y, const char* text,
                 const char* index, bool aktiv) {
  const int farbe = aktiv ? _BLACK_CI : dialog.Farben.Grau;
  Add_Text_to_Area(area, x, y, text, kSchrift, farbe, 0);
  if (index != nullptr) {
    const int breite = Swap_RFont_Style(text, kSchrift) - 3;
    Add_Text_to_Area(area, x + breite, y + 2, index, kSchrift + kIndex, farbe, 0);
  }
}

}  // namespace vm_dialog

namespace {

using namespace vm_dialog;

constexpr int kEreignis_Hilfe = kHolz_Blatt_Hilfe;
constexpr int kEreignis_Bereich = kHolz_Blatt_Bereich;
constexpr int kEreignis_OK = kHolz_Blatt_OK;
constexpr int kEreignis_Abbruch = kHolz_Blatt_Abbruch;

constexpr int kBreite = 800, kHoehe = 680;  // the sheet

// Paints a list's entries black, or in the dialog's grey while inactive.
void Malen(const VM_Dialog& dialog, Choice_Entry* liste, int n, bool aktiv) {
  for (int i = 0; i < n; ++i) liste[i].colour = aktiv ? _BLACK_CI : dialog.Farben.Grau;
}

// Picks the page's colours at the dialog's first build.
void Farben_waehlen(Farben& f, int area) {
  if (f.Hintergrund != 0) return;
  f.Hintergrund = Get_Area_Background(area);
  f.Rot = Nearest_RGB_Color_(250, 80, 20);
  f.Grau = Nearest_RGB_Color_(190, 190, 190);
  f.Kopf1 = Nearest_RGB_Color_(237, 230, 201);
  f.Rumpf1 = Nearest_RGB_Color_(245, 243, 226);
  f.Kopf2 = Nearest_RGB_Color_(230, 213, 183);
  f.Rumpf2 = Nearest_RGB_Color_(240, 230, 213);
  f.Kopf3 = Nearest_RGB_Color_(255, 240, 206);
  f.Ergebnis = Nearest_RGB_Color_(240, 250, 235);
  f.Reserve = Nearest_RGB_Color_(220, 215, 210);
  f.Gruen = Nearest_RGB_Color_(10, 110, 10);
}

// Column 1; answers the y below its last item (where the picture goes).
int Spalte1(VM_Dialog& dialog, int area, const VM_Dialogdaten* block, bool schrauben) {
  const Holz_Regeln& regeln = dialog.Regeln;
  VM_Dialogwerte& w = dialog.Werte;
  Aktiv& a = dialog.Aktiv;
  const int x = 30;
  int y = 75;
  Add_Option_to_Area(area, x, y, "Nagel", kSchrift, _BLACK_CI, VMT_Nagel, &w.Typ, &a.immer);
  y += 18;
  Add_Option_to_Area(area, x, y, "Klammer", kSchrift, _BLACK_CI, VMT_Klammer, &w.Typ, &a.immer);
  y += 18;
  Add_Option_to_Area(area, x, y, "Holzschraube", kSchrift, _BLACK_CI, VMT_Schraube_1A, &w.Typ,
                     &a.immer);
  if (schrauben) {
    // A wood screw chosen is "Schraube 2A" (a new kind takes it): the
    // lists show the classes but offer no choice.
    Malen(dialog, dialog.Schraube_Ziffer, 3, false);
    Malen(dialog, dialog.Schraube_Buchstabe, 3, false);
    Add_Choice_to_Area(area, 160, y, dialog.Schraube_Ziffer, kSchrift, 1, 3, &w.Kopf, &a.nie);
    Add_Choice_to_Area(area, 210, y, dialog.Schraube_Buchstabe, kSchrift, 1, 3, &w.Gewinde,
                       &a.nie);
  }
  y += 20;
  const struct {
    const char* text;
    int typ;
  } schrauben_arten[] = {{"SPAX Senkkopf Teilgewinde", VMT_SPAX_Senk_TG},
                         {"SPAX Tellerkopf Teilgewinde", VMT_SPAX_Teller_TG},
                         {"SPAX Senkkopf Vollgewinde", VMT_SPAX_Senk_VG},
                         {"ASSY-plus VG Zylinderkopf", VMT_ASSY_VG_Zylinder},
                         {"ASSY-plus VG Senkfrästaschenkopf", VMT_ASSY_VG_Senk}};
  for (const auto& s : schrauben_arten) {
    Add_Option_to_Area(area, x, y, s.text, kSchrift, _BLACK_CI, s.typ, &w.Typ, &a.schrauben);
    y += 18;
  }
  y += 2;
  Add_Option_to_Area(area, x, y, "Sondernagel", kSchrift, _BLACK_CI, VMT_Sondernagel_1A, &w.Typ,
                     &a.sondernagel);
  if (a.sondernagel && w.Typ == VMT_Sondernagel_1A && w.Sondercode != 0) {
    // A special nail of its own code: its name in place of the classes.
    Add_Text_to_Area(area, 125, y, Get_VM_Typname(w.Sondercode, 0), kSchrift, _BLACK_CI, 0);
  } else if (a.sondernagel) {
    const bool aktiv = a.sn_klassen != 0;
    Malen(dialog, dialog.SN_Ziffer, 3, aktiv);
    Malen(dialog, dialog.SN_Buchstabe, 3, aktiv);
    Add_Choice_to_Area(area, 125, y, dialog.SN_Ziffer, kSchrift, 1, 3, &w.Kopf, &a.sn_klassen);
    Add_Choice_to_Area(area, 175, y, dialog.SN_Buchstabe, kSchrift, 1, 3, &w.Gewinde,
                       &a.sn_klassen);
  }
  y += 30;

  // Verification method.
  const bool ec = regeln.EC_Modus() != 0;
  const bool national = regeln.Nationale_Regeln() != 0;
  if (!ec || national) {
    Add_Option_to_Area(area, x, y, ec ? "Vereinfachter Nachweis nach NAD" : "Vereinfachter Nachweis",
                       kSchrift, _BLACK_CI, 0, &w.Verfahren, &a.immer);
    y += 18;
  }
  Add_Option_to_Area(area, x, y, "Genauer Nachweis", kSchrift, _BLACK_CI, 1, &w.Verfahren,
                     &a.immer);
  y += 16;
  Add_Text_to_Area(area, x, y, ec ? "nach DIN EN 1995, 8.2.2" : "nach DIN 1052, G.2", kSchrift,
                   _BLACK_CI, 0);
  y += 18;
  Add_Option_to_Area(area, x, y, "Bemessungswerte-Verfahren", kSchrift, _BLACK_CI, 2,
                     &w.Verfahren, &a.immer);
  y += 16;
  Add_Text_to_Area(area, x, y, "(mit fhd und Myd rechnen)", kSchrift, _BLACK_CI, 0);
  y += 25;

  // Spacing a_v and the number of rows.
  a.reihen = block->Arbeit.Reihen_fest == 0 ? 1 : 0;
  Bezeichnung(dialog, area, 15, y, "a", "v", true);
  Add_Float_to_Area(area, 40, y, &w.a_v, "%5.1f", kSchrift, _BLACK_CI, &a.immer);
  Set_Item_Range(area, &kVM_Bereiche.a_v);
  Set_Item_Rule(area, [&w] {
    Auf_Dateistellen(w);
    return std::string();
  });
  Add_Text_to_Area(area, 87, y, "mm", kSchrift, _BLACK_CI, 0);
  Malen(dialog, dialog.Reihen, 9, a.reihen != 0);
  Add_Choice_to_Area(area, 118, y, dialog.Reihen, kSchrift, 2, 9, &w.Reihen, &a.reihen);
  // Right of the list's arrow (the list ends at 172).
  Add_Text_to_Area(area, 178, y, "- reihig", kSchrift, a.reihen ? _BLACK_CI : dialog.Farben.Grau,
                   0);
  return y + 15;
}

}  // namespace

int Fill_Verbindungsmittel_Page(VM_Dialog& dialog, int area, int breite, int hoehe,
                                VM_Dialogdaten* block, int seite) {
  const Holz_Regeln& regeln = dialog.Regeln;
  seite = seite == 1 ? 1 : 0;
  VM_Dialogwerte& w = dialog.Werte;
  Aktiv& a = dialog.Aktiv;
  const int material1 = block->Arbeit.Beplankung_Art[seite];
  const bool schrauben = material1 != HMT_Gipskarton && material1 != HMT_Fermacell;
  if (area < 0) return Fill_VM_Ergebnis(dialog, area, breite, hoehe, block, seite);
  if (w.Typ != w.Gezeigt.Typ) Art_gewechselt(dialog, block->Arbeit.Beplankung_t[seite]);

  Clear_Area_Items(area);
  Farben_waehlen(dialog.Farben, area);
  const Farben& f = dialog.Farben;
  // The columns: the kinds (the longest, "ASSY-plus VG Senkfrästaschenkopf",
  // ends at 254), the dimensions (three lists of 85 pixels) and the options
  // (their longest box text needs 278 pixels); their bodies end where the
  // frame of the result strip begins.
  const int x2 = kSpalte1_Breite;
  const int x3 = breite - kSpalte3_Breite;
  const int unten = hoehe - 68;
  const int streifen = Ergebnis_Oben(hoehe);
  Add_Box_to_Area(area, 0, 0, x2, kSpaltenkopf, f.Kopf1);
  Add_Box_to_Area(area, 0, kSpaltenkopf, x2, streifen - 1, f.Rumpf1);
  Add_Box_to_Area(area, x2, 0, x3, kSpaltenkopf, f.Kopf2);
  Add_Box_to_Area(area, x2, kSpaltenkopf, x3, streifen - 1, f.Rumpf2);
  Add_Box_to_Area(area, x3, 0, breite, kSpaltenkopf, f.Kopf3);
  Add_Box_to_Area(area, 0, streifen, breite, unten, f.Ergebnis);
  Add_Text_to_Area(area, 15, 29, "Verbindungsmittel", kUeberschrift, _BLACK_CI, 0);
  Add_Text_to_Area(area, x2 + 15, 29, "Dimension", kUeberschrift, _BLACK_CI, 0);
  Add_Text_to_Area(area, x3 + 15, 29, "Optionen", kUeberschrift, _BLACK_CI, 0);

  // Activity of column 1.
  a.schrauben = schrauben ? 1 : 0;
  a.sondernagel = (regeln.EC_Modus() && regeln.Nationale_Regeln() == 0) ? 0 : 1;
  a.sn_klassen = (a.sondernagel && w.Typ == VMT_Sondernagel_1A && w.Sondercode == 0) ? 1 : 0;
  const int y_bild = Spalte1(dialog, area, block, schrauben);

  // Rope-effect permission (staples: column 3 replaces it by "geharzt").
  a.seilwirkung =
      Is_VM_Rax_Moeglich(regeln, w.Typ, w.Geharzt, w.Vorgebohrt, material1, block->Arbeit.Rippe_Art) ? 1
                                                                                                : 0;
  if (!a.seilwirkung) w.Seilwirkung = 0;

  Fill_VM_Spalten(dialog, area, x2, x3, breite, y_bild, block, seite);
  Auf_Dateistellen(w);
  Als_gezeigt(w);
  const int code = Fill_VM_Ergebnis(dialog, area, breite, hoehe, block, seite);
  Update_Scrollable_Area(area);
  return code;
}

int Edit_Verbindungsmittel(const Holz_Regeln& regeln, VM_Dialogdaten* block, int seite, VM_Dialog_Ort& ort,
                           VM_Kataloge& kataloge) {
  VM_Dialog dialog(kataloge, regeln);
  return Edit_Verbindungsmittel(dialog, block, seite, ort);
}

int Edit_Verbindungsmittel(VM_Dialog& dialog, VM_Dialogdaten* block, int seite, VM_Dialog_Ort& ort) {
  if (block == nullptr) return kVM_Fehler_Typ_undefiniert;  // nothing to edit, nothing valid

  // Frame 800 × 680, help in the middle of the foot.
  Holz_Blatt blatt;
  Open_Holz_Blatt(blatt, &ort.Mitte_x, &ort.Mitte_y, kBreite / 2, kHoehe / 2, kBreite - 1, kHoehe - 1,
                  "Verbindungsmittel", (kBreite - 1) / 2 - 10, "Verbindungsmittel", -1, 0);
  const int area = blatt.area;

  // The page is laid out for the area's visible width, and so high that the
  // result strip (which ends 68 pixels above the page's foot) ends at the
  // area's lower edge: laid out for the whole sheet (800 × 680) the strip
  // and column 3 would reach beyond the area and their last lines be cut.
  int seite_breite = kBreite, seite_hoehe = kHoehe;
  if (area >= 0) {
    Get_Area_View_Size(area, &seite_breite, &seite_hoehe);
    seite_hoehe += 68;
  }

  Load_VM_Dialogwerte(dialog.Werte, block, seite);
  int code = 0;
  int code_gespeichert = 0;
  // The values of the first build: the side as stored, as the page shows it.
  VM_Dialogwerte geoeffnet{};
  bool erster = true;
  int ereignis = -1;
  while (ereignis != kEreignis_OK && ereignis != kEreignis_Abbruch) {
    code = Fill_Verbindungsmittel_Page(dialog, area, seite_breite, seite_hoehe, block, seite);
    if (erster) {
      code_gespeichert = code;
      geoeffnet = dialog.Werte;
      erster = false;
    }
    ereignis = Edit_Prop_Sheet_();
    // A fastener that cannot be (one that ends in the member it passes, an
    // effective length beyond the fastener, a shank thicker than its head)
    // is no connection the project file can hold (its reader refuses it):
    // OK takes nothing of the sheet and says why, whatever brought the
    // dimensions there (a catalogue length chosen under a typed effective
    // length, too); the block keeps the connection as it was stored.
    if (ereignis == kEreignis_OK) {
      const std::string fehler = VM_Abmessung_Fehler(Abmessungen(dialog.Werte, *block, seite));
      if (!fehler.empty()) {
        Show_User_Message("Fehler", {fehler, "Die Angaben zum Verbindungsmittel werden nicht übernommen."});
        ereignis = kEreignis_Abbruch;
      }
    }
    switch (ereignis) {
      case kEreignis_Hilfe:
        Helpview_("Haupt");
        break;
      case kEreignis_Bereich:
        if (area >= 0) Edit_Scrollable_Area(area);
        break;
      default:
        break;
    }
  }
  Close_Holz_Blatt(blatt, &ort.Mitte_x, &ort.Mitte_y);
  if (ereignis == kEreignis_OK) {
    // Nothing changed on the sheet: the side keeps what it stored, also
    // where the page shows a value in its own form (a nail's l_ef = l
    // without rope effect beside a stored 0, the lists' entry of the
    // stored dimensions beside another stored index).
    if (!Gleiche_Seitenwerte(dialog.Werte, geoeffnet)) Store_VM_Dialogwerte(dialog.Werte, block, seite);
    return code;
  }
  // Cancel: the block keeps the connection as it was stored, and so does
  // the answer (the last build may have shown values that were discarded).
  return code_gespeichert;
}

}  // namespace kuvo::timber
