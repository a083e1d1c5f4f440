#include "clt/bsp_freimaterial.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "clt/bsp_frei_bereiche.h"
#include "clt/bsp_querschnitt.h"
#include "common/widgets/dataset.h"
#include "common/widgets/grid.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/holzlisten.h"
#include "common/cformat.h"

namespace kuvo::clt {
namespace {

// Events of the sheet.
constexpr int kEreignis_Hilfe = 0;
constexpr int kEreignis_Bereich = 1;
constexpr int kEreignis_OK = 8;
constexpr int kEreignis_Abbruch = 9;
constexpr int kEreignis_Datensatz = 98;

constexpr int kBreite = 510, kHoehe = 540;  // frame of the sheet without the slider, pixels
// The layers' area has a slider at its right (a stored build-up may hold
// more layers than the area shows): the sheet is wider by it.
constexpr int kSchieber = 17;
constexpr int kSchrift = 0x1000;            // the areas' normal text
constexpr const char* kNeuer_Name = "Neues Material     ";
// The name field and the check box beside it on the sheet's first line.
constexpr int kName_x = 76;
constexpr int kVerleimt_x = 325;

// Format 2 of a named data set adds a line of the rolling shear strength
// and the charring rate after the lines of format 1.
constexpr int kFormatnummer = 2;

// The layer grid's first row stands below the heading "Brettlagen" (156) and
// the column header (173, its line down to 175), which its row band (from
// 6 pixels above the row) would otherwise cover.
constexpr int kErste_Zeile_y = 182;
// The note on the directions stands at the foot of the visible area, or
// below the layers where they reach further (the area then scrolls).
constexpr int kHinweis_y = kHoehe - 42 - 45 - 12;
constexpr int kZeilen_Hoehe = 21;
int Hinweis_y(int grid) {
  const Grid_Table* g = Grid_Record(grid);
  const int unter_den_Lagen = kErste_Zeile_y + kZeilen_Hoehe * ((g != nullptr ? g->row_count : 0) + 1);
  return g != nullptr && g->row_count > kBrettlagen_Max_Zeilen ? unter_den_Lagen : kHinweis_y;
}

// Trailing blanks that only pad the name field are not part of the name.
void Fuellung_entfernen(char* name) {
  std::size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == ' ') --n;
  name[n] = '\0';
}

// The input fields of a free build-up but its name: the strengths, the
// charring rate, the glued flag and per layer direction, material, grade
// and thickness.
void Eingaben_kopieren(BSP_Produkt& ziel, const BSP_Produkt& quelle) {
  ziel.Schmalflaechen_verleimt = quelle.Schmalflaechen_verleimt;
  ziel.Schubfestigkeit = quelle.Schubfestigkeit;
  ziel.Torsionsschubfestigkeit = quelle.Torsionsschubfestigkeit;
  ziel.Rollschubfestigkeit = quelle.Rollschubfestigkeit;
  ziel.Abbrandgeschwindigkeit = quelle.Abbrandgeschwindigkeit;
  ziel.Anzahl_Lagen = BSP_Lagen_Anzahl(quelle);
  for (int i = 0; i < ziel.Anzahl_Lagen; ++i) {
    ziel.Lagen[i].Ausrichtung = quelle.Lagen[i].Ausrichtung;
    ziel.Lagen[i].Holzart = quelle.Lagen[i].Holzart;
    ziel.Lagen[i].Guete = quelle.Lagen[i].Guete;
    ziel.Lagen[i].Dicke = quelle.Lagen[i].Dicke;
  }
}

// The name field's width in characters, left of the check box. A press
// reaches a text field up to 6 pixels beyond (the width of "X" + 1) per
// character, and a check box from 20 pixels left of its mark: the field
// ends before the box's reach, so that a press on the box ticks it and never
// opens the name's editor. A shorter name is shown padded with blanks to it,
// so that the field shows its room (it takes the whole name of the record,
// kBSP_Name_Zeichen).
int Name_Feldlaenge() {
  Pop_RFont_(kSchrift);
  const int zeichen = pxQTxX_("X", -1) + 1;
  Push_RFont_();
  const int raum = (kVerleimt_x - 20) - (kName_x + 6) - 1;
  return zeichen > 0 ? std::max(1, raum / zeichen) : 1;
}

// Pads the name with blanks to the field's width in characters.
void Name_auffuellen(char* name) {
  std::size_t n = std::strlen(name);
  const int laenge = Name_Feldlaenge();
  for (int zeichen = Text_Characters(name); zeichen < laenge; ++zeichen) name[n++] = ' ';
  name[n] = '\0';
}

// ---------------------------------------------------------------- the grid

const Choice_Entry kAusrichtungen[2] = {{0, "x-Richtung"}, {0, "z-Richtung"}};

int Brettlagen_Row_Callback(int mode, int area, int x, int y, void* daten) {
  if (mode != 1) return 1;
  auto* zeile = static_cast<Brettlagen_Zeile*>(daten);
  const timber::Holz_Regeln regeln(zeile->Annex);
  int* aktiv = nullptr;  // the row's fields are always active
  // The host measures a choice field by the raster font's widest sign; with
  // 7, 6 and 5 of them the three choices end before the next cell begins,
  // so that a click always reaches the cell under the mouse.
  // The cells on the row's base line 14 below its top: their frames (13
  // above the base line to 5 below) stand on the row's band, below the
  // band of the row above, which ends on this row's top.
  constexpr int kGrund = 14;
  int breite = 0, anzahl = 0;
  if (const Choice_Entry* arten = timber::Init_Material_Stringlists(regeln, -1, &breite, &anzahl, _BLACK_CI))
    Add_Choice_to_Area(area, x + 50, y + kGrund, arten, kSchrift, 7, anzahl, &zeile->Holzart, aktiv);
  // Another kind keeps the layer's grade by its name or names the grade put
  // in its place.
  Set_Item_Dependent(
      area, &zeile->Guete,
      [regeln](int art) { return timber::Get_Material_Choice_List(regeln, art, _BLACK_CI); },
      "für die gewählte Holzart");
  anzahl = 0;
  if (const Choice_Entry* gueten =
          timber::Init_Material_Stringlists(regeln, zeile->Holzart, &breite, &anzahl, _BLACK_CI))
    Add_Choice_to_Area(area, x + 187, y + kGrund, gueten, kSchrift, 6, anzahl, &zeile->Guete, aktiv);
  Add_Choice_to_Area(area, x + 307, y + kGrund, kAusrichtungen, kSchrift, 5, 2, &zeile->Ausrichtung,
                     aktiv);
  Add_Float_to_Area(area, x + 411, y + kGrund, &zeile->Dicke, "%4.1f", kSchrift, _BLACK_CI, aktiv);
  Set_Item_Range(area, &kBSP_Frei_Bereiche.Lagendicke);
  return 1;
}

// A value of 0 or less in a strength or charring-rate field becomes 0.01.
void Clamp_Freies_Material_Wert(int, double* wert) {
  if (wert && !(*wert > 0.0)) *wert = 0.01;
}

void Fill_Freies_Material_Sheet(Freies_Material_Blatt& b, int area, int grid) {
  BSP_Produkt& w = b.Arbeitskopie;
  int* aktiv = nullptr;  // the sheet's fields are always active
  Clear_Area_Items(area);
  Add_Text_to_Area(area, 20, 30, "Name", kSchrift | kFontBold, _BLACK_CI, 0);
  Add_Text_Field_to_Area(area, kName_x, 30, w.Name, kBSP_Name_Zeichen, kSchrift, _BLACK_CI, aktiv);
  Set_Text_Field_Length(area, Name_Feldlaenge());
  Add_Check_Box_to_Area(area, kVerleimt_x, 30, "Schmalflächen verleimt", kSchrift, _BLACK_CI,
                        &w.Schmalflaechen_verleimt, aktiv);
  const BSP_Frei_Bereiche& bereiche = kBSP_Frei_Bereiche;
  struct Feld {
    const char* text;
    double* wert;
    const char* einheit;
    int y;
    const Field_Range* bereich;  // its own: a message names the field
  } const felder[] = {
      {"Schubfestigkeit", &w.Schubfestigkeit, "[N/mm²]", 55, &bereiche.Schubfestigkeit},
      {"Torsionsschubfestigkeit", &w.Torsionsschubfestigkeit, "[N/mm²]", 77, &bereiche.Torsionsschubfestigkeit},
      {"Rollschubfestigkeit", &w.Rollschubfestigkeit, "[N/mm²]", 99, &bereiche.Rollschubfestigkeit},
      {"Ideelle Abbrandgeschw. ╗", &w.Abbrandgeschwindigkeit, "[mm/min]", 121, &bereiche.Abbrand},
  };
  for (const Feld& f : felder) {
    Add_Text_to_Area(area, 20, f.y, f.text, kSchrift, _BLACK_CI, 0);
    // Fields and units clear of the labels' longest line in the raster font
    // ("Ideelle Abbrandgeschw. ╗" ends at x 187).
    Add_Float_to_Area(area, 203, f.y, f.wert, "%5.2lf", kSchrift, _BLACK_CI, aktiv);
    Set_Item_Range(area, f.bereich);
    Set_Item_Callback(area, Clamp_Freies_Material_Wert);
    Add_Text_to_Area(area, 258, f.y, f.einheit, kSchrift, _BLACK_CI, 0);
  }
  Add_Text_to_Area(area, 70, 156, "Brettlagen", kSchrift | kFontBold, _BLACK_CI, 0);
  // The column header stands word by word over the cells of the rows.
  const struct {
    int x;
    const char* text;
  } spalten[] = {{72, "Holzart"}, {209, "Holzgüte"}, {329, "Ausrichtung"}, {433, "d [mm]"}};
  for (const auto& s : spalten) Add_Text_to_Area(area, s.x, 173, s.text, kSchrift, _BLACK_CI, 0);
  Add_Text_to_Area(area, 20, Hinweis_y(grid),
                   "Es muss für jede Richtung mindestens eine Brettlage vorhanden sein!", kSchrift,
                   _BLACK_CI, 0);
  Add_Grid_Rows_to_Area(grid);
  Update_Scrollable_Area(area);
}

void Meldung(const char* zeile) {
  Init_Message_();
  Set_Message_Title_("Achtung!");
  Fill_Message_(zeile);
  Draw_Message_();
}

// ---------------------------------------------------------------- file lines

// One blank-delimited word, at most 511 bytes kept (the rest is skipped).
bool Wort_lesen(FILE* datei, std::string& wort) {
  wort.clear();
  int c = 0;
  do c = std::fgetc(datei);
  while (c != EOF && std::isspace(static_cast<unsigned char>(c)));
  if (c == EOF) return false;
  while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
    if (wort.size() < 511) wort.push_back(static_cast<char>(c));
    c = std::fgetc(datei);
  }
  if (c != EOF) std::ungetc(c, datei);
  return true;
}

bool Endlich(double v) { return std::isfinite(v); }

}  // namespace

namespace {

// A rule of the layers: the finding, and the sheet's message of it.
struct Lagen_Regel {
  const char* befund;
  const char* meldung;
};

const Lagen_Regel* Verletzte_Lagen_Regel(const BSP_Produkt& p) {
  static constexpr Lagen_Regel kDrei{"Mindestens drei Brettlagen erforderlich",
                                     "Mindestens drei Brettlagen erforderlich, Eingaben werden ignoriert!"};
  static constexpr Lagen_Regel kSymmetrisch{"Nur symmetrische Schichtaufbauten erlaubt",
                                            "Nur symmetrische Schichtaufbauten erlaubt, Eingaben werden ignoriert!"};
  static constexpr Lagen_Regel kOhne_x{"Keine Brettlage in x-Richtung vorhanden",
                                       "Keine Brettlage in x-Richtung vorhanden, Eingaben werden ignoriert!"};
  static constexpr Lagen_Regel kOhne_z{"Keine Brettlage in z-Richtung vorhanden",
                                       "Keine Brettlage in z-Richtung vorhanden, Eingaben werden ignoriert!"};
  static constexpr Lagen_Regel kDecklage{"Die Decklage muss immer in x-Richtung zeigen",
                                         "Die Decklage muss immer in x-Richtung zeigen, Eingaben werden ignoriert!"};
  const int n = p.Anzahl_Lagen;
  bool x = false, z = false;
  for (int i = 0; i < BSP_Lagen_Anzahl(p); ++i) {
    if (p.Lagen[i].Ausrichtung == 0) x = true;
    if (p.Lagen[i].Ausrichtung == 1) z = true;
  }
  if (n < 3) return &kDrei;
  if (n % 2 == 0) return &kSymmetrisch;
  if (!x) return &kOhne_x;
  if (!z) return &kOhne_z;
  if (p.Lagen[0].Ausrichtung != 0) return &kDecklage;
  return nullptr;
}

}  // namespace

const char* Pruefe_Freies_Material_BSP(const BSP_Produkt& p) {
  if (!(p.Schubfestigkeit >= 0.001)) return "Schubfestigkeit gleich Null, Eingaben werden ignoriert!";
  if (!(p.Torsionsschubfestigkeit >= 0.001))
    return "Torsionsschubfestigkeit gleich Null, Eingaben werden ignoriert!";
  if (!(p.Rollschubfestigkeit >= 0.001)) return "Rollfestigkeit gleich Null, Eingaben werden ignoriert!";
  const Lagen_Regel* r = Verletzte_Lagen_Regel(p);
  return r != nullptr ? r->meldung : nullptr;
}

const char* Pruefe_Lagenaufbau_BSP(const BSP_Produkt& p) {
  const Lagen_Regel* r = Verletzte_Lagen_Regel(p);
  return r != nullptr ? r->befund : nullptr;
}

void Load_Freies_Material_BSP(Freies_Material_Blatt& blatt, const BSP_Produkt& frei) {
  BSP_Produkt& w = blatt.Arbeitskopie;
  Set_BSP_Name(w.Name, std::strlen(frei.Name) < 2 ? kNeuer_Name : frei.Name);
  Name_auffuellen(w.Name);
  Eingaben_kopieren(w, frei);
}

int Create_Brettlagen_Grid(const timber::Holz_Regeln& regeln, int area, int anzahl, const BSP_Lage* lagen) {
  const int grid = Create_Grid_Table(area, kErste_Zeile_y, 22, 505, kZeilen_Hoehe, sizeof(Brettlagen_Zeile),
                                     Brettlagen_Row_Callback);
  if (grid < 0) return grid;
  const Brettlagen_Zeile standard{0, 5, 0, 20.0, regeln.Annex()};
  Set_Grid_Default_Row(grid, &standard);
  // The marks (16 pixels high) a pixel below the row's top, so that each
  // stands on its own row's band (from the row's top, where the band above
  // ends, 22 high) and the append mark on its band below the rows (17 high).
  Enable_Grid_Row_Action(grid, 1, 0, 1);
  Enable_Grid_Row_Action(grid, 2, 19, 1);
  Enable_Grid_Row_Action(grid, 3, 3, 1);
  for (int i = 0; i < anzahl && i < kBSP_Max_Lagen; ++i) {
    const Brettlagen_Zeile z{lagen[i].Holzart, lagen[i].Guete, lagen[i].Ausrichtung, lagen[i].Dicke,
                            regeln.Annex()};
    Append_Grid_Row(grid, &z);
  }
  Set_Grid_Max_Rows(grid, kBrettlagen_Max_Zeilen);
  return grid;
}

void Take_Brettlagen_Grid(Freies_Material_Blatt& blatt, int grid) {
  if (!Grid_Record(grid)) return;
  BSP_Produkt& w = blatt.Arbeitskopie;
  int n = 0;
  for (void* r = First_Grid_Row(grid); r && n < kBSP_Max_Lagen; r = Next_Grid_Row(grid), ++n) {
    const auto* z = static_cast<const Brettlagen_Zeile*>(r);
    w.Lagen[n].Holzart = z->Holzart;
    w.Lagen[n].Guete = z->Guete;
    w.Lagen[n].Ausrichtung = z->Ausrichtung;
    w.Lagen[n].Dicke = z->Dicke;
  }
  w.Anzahl_Lagen = n;
}

// The build-up is tested as a candidate: only one that passes every rule
// replaces the wall's free material, so a refusal leaves it as it was
// (the message says the entries are ignored).
int Apply_Freies_Material_BSP(const timber::Holz_Regeln& regeln, Freies_Material_Blatt& blatt, BSP_Produkt& frei, int grid) {
  Take_Brettlagen_Grid(blatt, grid);
  const BSP_Produkt& w = blatt.Arbeitskopie;
  BSP_Produkt kandidat = frei;
  Set_BSP_Name(kandidat.Name, w.Name);
  Fuellung_entfernen(kandidat.Name);
  Eingaben_kopieren(kandidat, w);
  if (const char* fehler = Pruefe_Freies_Material_BSP(kandidat)) {
    Meldung(fehler);
    return 0;
  }
  // A value the reader of the solid-timber record refuses (a named data set
  // may bring one the fields would not take) is ignored the same way.
  if (const std::string fehler = BSP_Frei_Bereiche_Fehler(kandidat); !fehler.empty()) {
    Meldung((fehler + ", Eingaben werden ignoriert!").c_str());
    return 0;
  }
  Calc_BSP_Produkt(regeln, &kandidat);
  frei = kandidat;
  return 1;
}

int32_t Edit_Freies_Material_BSP(const timber::Holz_Regeln& regeln, BSP_Produkt& frei, timber::Holz_Blatt_Ort& ort) {
  const auto blatt = std::make_unique<Freies_Material_Blatt>();
  return Edit_Freies_Material_BSP(regeln, *blatt, frei, ort);
}

int32_t Edit_Freies_Material_BSP(const timber::Holz_Regeln& regeln, Freies_Material_Blatt& b, BSP_Produkt& frei,
                                 timber::Holz_Blatt_Ort& ort) {
  if (ort.Mitte_x < 0) {
    ort.Mitte_x = _NPIXEL_X / 2;
    ort.Mitte_y = _NPIXEL_Y / 2;
  }
  int x1 = ort.Mitte_x - 255, x2 = ort.Mitte_x + 254 + kSchieber;
  int y1 = ort.Mitte_y - 270, y2 = ort.Mitte_y + 269;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  ort.Mitte_x = x1 + kBreite / 2;
  ort.Mitte_y = y1 + kHoehe / 2;

  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Freies Material", 0);
  Add_Single_Button_to_PS_(x1 + 14, y2 - 29, 0, kEreignis_Abbruch, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x1 + 155, y2 - 29, 0, kEreignis_Datensatz, 0, _SYMBOLIC_COPY_RASTER, 0);
  const int hilfe = Add_Help_to_PS_(x2 - 185, y2 - 29, 0, 0, 0, "matfrei");
  Add_Single_Button_to_PS_(x2 - 40, y2 - 29, 0, kEreignis_OK, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button_(kEreignis_OK);
  Set_Windows_Break_Button_(kEreignis_Abbruch);
  const int flucht = Add_Escape_Area_to_PS_(x1 + 10, y1 + 42, x2 - 10 - kSchieber, y2 - 45, kEreignis_Bereich);
  Set_Escape_Area_to_MouseMoveEvent_(flucht, 1);
  const int area = Create_Scrollable_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 1);
  Move_Mouse_Cursor_to_Button_of_PS_(hilfe, 0, 0);
  Activate_Prop_Sheet_();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);

  Load_Freies_Material_BSP(b, frei);
  int grid = area >= 0 ? Create_Brettlagen_Grid(regeln, area, b.Arbeitskopie.Anzahl_Lagen,
                                                b.Arbeitskopie.Lagen)
                       : -1;
  int ergebnis = 0;
  if (grid < 0) {
    Meldung("Die Brettlagen können nicht angezeigt werden, Eingaben werden ignoriert!");
  } else {
    int ereignis = -1;
    while (ereignis != kEreignis_OK && ereignis != kEreignis_Abbruch) {
      Fill_Freies_Material_Sheet(b, area, grid);
      ereignis = Edit_Prop_Sheet_();
      switch (ereignis) {
        case kEreignis_Hilfe:
          Helpview_("Haupt");
          break;
        case kEreignis_Bereich:
          if (Handle_Grid_Mouse(grid) == 0) Edit_Scrollable_Area(area);
          break;
        case kEreignis_Datensatz:
          Take_Brettlagen_Grid(b, grid);
          if (Edit_PSC_Data("BRETTSPERRHOLZ", "Brettsperrholz", &b.Arbeitskopie,
                            Read_Freies_Material_BSP, Write_Freies_Material_BSP)) {
            Name_auffuellen(b.Arbeitskopie.Name);
            Free_Grid_Tables(area);
            grid = Create_Brettlagen_Grid(regeln, area, b.Arbeitskopie.Anzahl_Lagen, b.Arbeitskopie.Lagen);
            if (grid < 0) ereignis = kEreignis_Abbruch;
          }
          break;
        default:
          break;
      }
    }
    if (ereignis == kEreignis_OK) ergebnis = Apply_Freies_Material_BSP(regeln, b, frei, grid);
  }
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  ort.Mitte_x += dx;
  ort.Mitte_y += dy;
  if (area >= 0) {
    Free_Grid_Tables(area);
    Release_Scrollable_Area(area);
  }
  Undefine_Prop_Sheet_();
  return ergebnis;
}

// ---------------------------------------------------------------- file lines

void Write_Freies_Material_Zeilen(FILE* datei, const BSP_Produkt& p) {
  if (!datei) return;
  std::string name = p.Name;
  // An empty name would leave the line without a word and shift every
  // value after it; one encoded blank keeps the lines in step.
  if (name.empty()) name.push_back(' ');
  strencode(name);
  std::fprintf(datei, " %s\n", name.c_str());
  const int n = BSP_Lagen_Anzahl(p);
  Print_Kept(datei, " %d  %lf  %lf %d\n", p.Schmalflaechen_verleimt, p.Schubfestigkeit,
               p.Torsionsschubfestigkeit, n);
  for (int i = 0; i < n; ++i) {
    const BSP_Lage& l = p.Lagen[i];
    Print_Kept(datei, " %d  %d %d  %lf\n", l.Ausrichtung, l.Holzart, l.Guete, l.Dicke);
  }
}

int Read_Freies_Material_Zeilen(FILE* datei, BSP_Produkt& p) {
  if (!datei) return 0;
  BSP_Produkt neu = p;
  std::string name;
  if (!Wort_lesen(datei, name)) return 0;
  strdecode_line(name);
  Set_BSP_Name(neu.Name, name.c_str());
  int n = 0;
  if (std::fscanf(datei, " %d  %lf %lf %d", &neu.Schmalflaechen_verleimt, &neu.Schubfestigkeit,
                  &neu.Torsionsschubfestigkeit, &n) != 4)
    return 0;
  if (n < 0 || n > kBSP_Max_Lagen) return 0;
  if (!Endlich(neu.Schubfestigkeit) || !Endlich(neu.Torsionsschubfestigkeit)) return 0;
  neu.Anzahl_Lagen = n;
  for (int i = 0; i < n; ++i) {
    BSP_Lage& l = neu.Lagen[i];
    if (std::fscanf(datei, " %d  %d %d  %lf", &l.Ausrichtung, &l.Holzart, &l.Guete, &l.Dicke) != 4)
      return 0;
    if (!Endlich(l.Dicke)) return 0;
  }
  p = neu;
  return 1;
}

void Write_Freies_Material_BSP(FILE* datei, void* produkt) {
  if (!datei || !produkt) return;
  BSP_Produkt p = *static_cast<const BSP_Produkt*>(produkt);
  Fuellung_entfernen(p.Name);
  std::fprintf(datei, " %d\n", kFormatnummer);
  Write_Freies_Material_Zeilen(datei, p);
  Print_Kept(datei, " %lf  %lf\n", p.Rollschubfestigkeit, p.Abbrandgeschwindigkeit);
}

int Read_Freies_Material_BSP(FILE* datei, void* produkt) {
  if (!datei || !produkt) return 0;
  int format = 0;
  if (std::fscanf(datei, " %d", &format) != 1) return 0;
  auto& ziel = *static_cast<BSP_Produkt*>(produkt);
  BSP_Produkt neu = ziel;
  if (Read_Freies_Material_Zeilen(datei, neu) != 1) return 0;
  // A set of format 1 holds no rolling shear strength and no charring
  // rate: those the sheet shows stay.
  if (format >= 2) {
    double roll = 0.0, abbrand = 0.0;
    if (std::fscanf(datei, " %lf %lf", &roll, &abbrand) != 2 || !Endlich(roll) || !Endlich(abbrand)) return 0;
    neu.Rollschubfestigkeit = roll;
    neu.Abbrandgeschwindigkeit = abbrand;
  }
  ziel = neu;
  return 1;
}

void Freies_Material_nach_Lesen(const timber::Holz_Regeln& regeln, BSP_Produkt& p) {
  const int n = BSP_Lagen_Anzahl(p);
  if (n > 0 && p.Lagen[0].Ausrichtung != 0) {
    for (int i = 0; i < n; ++i) {
      int& a = p.Lagen[i].Ausrichtung;
      if (a == 0) a = 1;
      else if (a == 1) a = 0;
    }
  }
  Calc_BSP_Produkt(regeln, &p);
}

}  // namespace kuvo::clt
