// The sheet "Freies Material" of a user-defined wood-based panel and its
// named data sets "HOLZWERKSTOFF".
#include "timber/holzwerkstoff_frei.h"

#include <cstring>
#include <string>

#include "common/usermsg.h"
#include "common/widgets/dataset.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/holz_blatt.h"
#include "timber/holzwerkstoff_frei_bereiche.h"
#include "common/cformat.h"

namespace kuvo::timber {

namespace {

constexpr int kEreignis_Datensatz = 98;

constexpr int kSchrift = 0x1000;
constexpr int kName_Sichtbar = 70;  // the name field's width in characters, to the area's edge
constexpr int kUeberschrift = 0x11000;
constexpr int kIndex = 2;  // added to a font: subscript
constexpr int kVersion = 2;
constexpr const char* kNeuer_Name = "Neues Material          ";

int Seite(int seite) { return seite == 1 ? 1 : 0; }

int Typ_4_bis_8(int typ) { return typ >= HMT_OSB && typ <= HMT_Faserplatte ? typ : HMT_Faserplatte; }

// Copies a UTF-8 name into the record's name: at most its 99 characters.
void Name_setzen(char (&ziel)[sizeof Holzwerkstoff_Frei::Name], const std::string& name) {
  Copy_Chars(ziel, name, kFrei_Name_Zeichen);
}

// A text and its subscript right after it (2 pixels lower), one blank pixel
// after the letter's cell (an "E" fills its cell). A bold text is drawn 2
// pixels wider than its plain measure, its index that much later.
void Text_mit_Index(int area, int x, int y, const char* text, const char* index, int font,
                    int farbe) {
  Add_Text_to_Area(area, x, y, text, font, farbe, 0);
  const int breite = Swap_RFont_Style(text, font) - 2 + ((font & kFontBold) != 0 ? 2 : 0);
  Add_Text_to_Area(area, x + breite, y + 2, index, (font & ~kFontBold) + kIndex, farbe, 0);
}

}  // namespace

void Load_Holzwerkstoff_Frei(Holzwerkstoff_Frei_Blatt& blatt, const Holzwerkstoff_Frei* frei,
                             int seite) {
  Holzwerkstoff_Frei& w = blatt.Arbeitskopie;
  const Holzwerkstoff_Frei& q = frei[Seite(seite)];
  w = q;
  w.Typ = Typ_4_bis_8(q.Typ);
  if (std::strlen(q.Name) < 2) Name_setzen(w.Name, kNeuer_Name);
}

void Apply_Holzwerkstoff_Frei(const Holzwerkstoff_Frei_Blatt& blatt, Holzwerkstoff_Frei* frei,
                              int seite) {
  frei[Seite(seite)] = blatt.Arbeitskopie;
}

void Init_Holzwerkstoff_Frei_Colors(Holzwerkstoff_Frei_Blatt& blatt, int /*area*/) {
  if (blatt.Grau < 0) blatt.Grau = Nearest_RGB_Color_(190, 190, 190);
}

void Fill_Holzwerkstoff_Frei_Page(const Holz_Regeln& regeln, Holzwerkstoff_Frei_Blatt& b, int area) {
  Holzwerkstoff_Frei& w = b.Arbeitskopie;
  int* immer = &b.aktiv;
  int* gesetz = &w.Lochleibung.Aktiv;
  const int schwarz = _BLACK_CI;
  const int gesetz_farbe = w.Lochleibung.Aktiv != 0 ? schwarz : b.Grau;
  const Holzwerkstoff_Frei_Felder& felder = Get_Holzwerkstoff_Frei_Felder();
  Clear_Area_Items(area);

  Add_Text_to_Area(area, 20, 30, "Name", kUeberschrift, schwarz, 0);
  Add_Text_Field_to_Area(area, 76, 30, w.Name, kFrei_Name_Zeichen, kSchrift, schwarz, immer);
  Set_Text_Field_Length(area, kName_Sichtbar);

  Add_Text_to_Area(area, 20, 55, "Materialtyp", kUeberschrift, schwarz, 0);
  for (int typ = HMT_OSB; typ <= HMT_Faserplatte; ++typ) {
    const std::string name = Get_Material_Name(regeln, typ, -1);
    Add_Option_to_Area(area, 45, 80 + 20 * (typ - HMT_OSB), name.c_str(), kSchrift, schwarz, typ,
                       &w.Typ, immer);
  }

  // k_mod and k_def by service class: the fields stand at 110, 170, 230, the
  // class numbers centred over them.
  auto klassen = [&](int y) {
    Add_Text_to_Area(area, 20, y, "Nutzungsklasse", kSchrift, schwarz, 0);
    for (int k = 0; k < 3; ++k) {
      const char ziffer[2] = {static_cast<char>('1' + k), '\0'};
      Add_Text_to_Area(area, 122 + 60 * k, y, ziffer, kSchrift, schwarz, 0);
    }
  };
  Text_mit_Index(area, 20, 190, "Modifikationsbeiwerte k", "mod", kUeberschrift, schwarz);
  klassen(210);
  const char* const dauer[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int kled = 0; kled < 5; ++kled) {
    const int y = 230 + 20 * kled;
    Add_Text_to_Area(area, 20, y, dauer[kled], kSchrift, schwarz, 0);
    for (int nkl = 0; nkl < 3; ++nkl) {
      Add_Float_to_Area(area, 110 + 60 * nkl, y, &w.kmod[nkl][kled], "%4.2lf", kSchrift, schwarz,
                        immer);
      Set_Item_Range(area, &felder.kmod[nkl][kled]);
    }
  }
  Text_mit_Index(area, 20, 340, "Verformungsbeiwerte k", "def", kUeberschrift, schwarz);
  klassen(360);
  for (int nkl = 0; nkl < 3; ++nkl) {
    Add_Float_to_Area(area, 110 + 60 * nkl, 380, &w.kdef[nkl], "%4.2lf", kSchrift, schwarz, immer);
    Set_Item_Range(area, &felder.kdef[nkl]);
  }
  Add_Text_to_Area(area, 20, 405, "Sicherheitsbeiwert", kUeberschrift, schwarz, 0);
  Text_mit_Index(area, 20, 425, "└", "M", kSchrift, schwarz);
  Add_Float_to_Area(area, 110, 425, &w.gamma_M, "%4.2lf", kSchrift, schwarz, immer);
  Set_Item_Range(area, &felder.gamma_M);

  // The embedding law f_h,k = c0 · d^c1 · t^c2 · ρ^c3, editable only while
  // its box is ticked; the exponents stand 8 pixels above the line.
  Add_Check_Box_to_Area(area, 40, 455, "Formel für Lochleibungsspannung", kUeberschrift, schwarz,
                        gesetz, immer);
  Text_mit_Index(area, 20, 485, "f", "h,k", kSchrift, gesetz_farbe);
  Add_Text_to_Area(area, 52, 485, "=", kSchrift, gesetz_farbe, 0);
  Add_Float_to_Area(area, 72, 485, &w.Lochleibung.c0, "%5.2lf", kSchrift, schwarz, gesetz);
  Set_Item_Range(area, &felder.c0);
  const char* const basen[3] = {"x d", "x t", "x ╦"};
  double* exponenten[3] = {&w.Lochleibung.c1, &w.Lochleibung.c2, &w.Lochleibung.c3};
  for (int i = 0; i < 3; ++i) {
    const int x = 125 + 85 * i;
    Add_Text_to_Area(area, x, 485, basen[i], kSchrift, gesetz_farbe, 0);
    Add_Float_to_Area(area, x + 32, 477, exponenten[i], "%5.2lf", kSchrift, schwarz, gesetz);
    Set_Item_Range(area, &felder.Exponent[i]);
  }

  // Stiffness and strength values by kind of stress: columns "parallel"
  // (kinds 0, 2) and "rechtwinklig" (kinds 1, 3).
  auto kopf = [&](int y, const char* text) {
    Add_Text_to_Area(area, 300, y, text, kSchrift, schwarz, 0);
    Add_Text_to_Area(area, 500, y, "parallel", kSchrift, schwarz, 0);
    Add_Text_to_Area(area, 600, y, "rechtwinklig", kSchrift, schwarz, 0);
  };
  // Each field with the range of its own place (its messages name it).
  auto zeile = [&](int y, const char* text, const char* index, double* werte, const Field_Range* bereiche, int art,
                   const char* format) {
    Text_mit_Index(area, 300, y, text, index, kSchrift, schwarz);
    Add_Float_to_Area(area, 500, y, &werte[art], format, kSchrift, schwarz, immer);
    Set_Item_Range(area, &bereiche[art]);
    Add_Float_to_Area(area, 600, y, &werte[art + 1], format, kSchrift, schwarz, immer);
    Set_Item_Range(area, &bereiche[art + 1]);
  };
  Add_Text_to_Area(area, 300, 55, "Steifigkeitskennwerte [N/mm²]", kUeberschrift, schwarz, 0);
  kopf(75, "Plattenbeanspruchung");
  zeile(95, "Elastizitätsmodul E", "mean", w.E_mean, felder.E_mean, 0, "%8.0lf");
  zeile(115, "Schubmodul G", "mean", w.G_mean, felder.G_mean, 0, "%8.0lf");
  kopf(140, "Scheibenbeanspruchung");
  zeile(160, "Elastizitätsmodul E", "mean", w.E_mean, felder.E_mean, 2, "%8.0lf");
  zeile(180, "Schubmodul G", "mean", w.G_mean, felder.G_mean, 2, "%8.0lf");
  Add_Text_to_Area(area, 300, 205, "Festigkeitskennwerte [N/mm²]", kUeberschrift, schwarz, 0);
  kopf(225, "Plattenbeanspruchung");
  zeile(245, "Biegung f", "m,k", w.fm_k, felder.fm_k, 0, "%8.2lf");
  zeile(265, "Druck f", "c,k", w.fc_k, felder.fc_k, 0, "%8.2lf");
  zeile(285, "Schub f", "v,k", w.fv_k, felder.fv_k, 0, "%8.2lf");
  kopf(305, "Scheibenbeanspruchung");
  zeile(325, "Biegung f", "m,k", w.fm_k, felder.fm_k, 2, "%8.2lf");
  zeile(345, "Zug f", "t,k", w.ft_k, felder.ft_k, 2, "%8.2lf");
  zeile(365, "Druck f", "c,k", w.fc_k, felder.fc_k, 2, "%8.2lf");
  zeile(385, "Schub f", "v,k", w.fv_k, felder.fv_k, 2, "%8.2lf");
  Add_Text_to_Area(area, 300, 410, "Rohdichtekennwert [kg/m·]", kUeberschrift, schwarz, 0);
  Text_mit_Index(area, 300, 430, "Rohdichte ╦", "k", kSchrift, schwarz);
  Add_Float_to_Area(area, 500, 430, &w.rho_k, "%8.0lf", kSchrift, schwarz, immer);
  Set_Item_Range(area, &felder.rho_k);
  Update_Scrollable_Area(area);
}

int Edit_Freies_Material_Holzwerkstoff(const Holz_Regeln& regeln, Holzwerkstoff_Frei* frei, int seite, Holz_Blatt_Ort& ort) {
  Holzwerkstoff_Frei_Blatt b;
  return Edit_Freies_Material_Holzwerkstoff(regeln, b, frei, seite, ort);
}

int Edit_Freies_Material_Holzwerkstoff(const Holz_Regeln& regeln, Holzwerkstoff_Frei_Blatt& b, Holzwerkstoff_Frei* frei,
                                       int seite, Holz_Blatt_Ort& ort) {
  // Frame 709 × 589 pixels (corner to corner), help at x2 - 251.
  Holz_Blatt blatt;
  Open_Holz_Blatt(blatt, &ort.Mitte_x, &ort.Mitte_y, 355, 295, 709, 589, "Freies Material",
                  709 - 251, "matfrei", kEreignis_Datensatz, 221);
  const int area = blatt.area;
  Load_Holzwerkstoff_Frei(b, frei, seite);
  Init_Holzwerkstoff_Frei_Colors(b, area);
  int ereignis = -1;
  while (ereignis != kHolz_Blatt_OK && ereignis != kHolz_Blatt_Abbruch) {
    if (area >= 0) Fill_Holzwerkstoff_Frei_Page(regeln, b, area);
    ereignis = Edit_Prop_Sheet_();
    // OK takes only a panel the project file can hold (its reader refuses a
    // value outside its range, the untyped zeros of a new panel too): the
    // sheet stays open with the first such value named, its values kept.
    if (ereignis == kHolz_Blatt_OK) {
      const std::string fehler = Holzwerkstoff_Frei_Fehler(b.Arbeitskopie);
      if (!fehler.empty()) {
        Show_User_Message("Fehler", {fehler, "Das freie Material wird erst übernommen, wenn jeder Wert in seinem "
                                             "Bereich liegt."});
        ereignis = -1;
      }
    }
    switch (ereignis) {
      case kHolz_Blatt_Hilfe:
        Helpview_("Haupt");
        break;
      case kHolz_Blatt_Bereich:
        if (area >= 0) Edit_Scrollable_Area(area);
        break;
      case kEreignis_Datensatz:
        Edit_PSC_Data("HOLZWERKSTOFF", "Holzwerkstoff", &b.Arbeitskopie, Read_Holzwerkstoff_Frei,
                      Write_Holzwerkstoff_Frei);
        break;
      default:
        break;
    }
  }
  Close_Holz_Blatt(blatt, &ort.Mitte_x, &ort.Mitte_y);
  if (ereignis == kHolz_Blatt_OK) Apply_Holzwerkstoff_Frei(b, frei, seite);
  return 0;
}

// ---------------------------------------------------------------- data sets

void Write_Holzwerkstoff_Frei(FILE* datei, void* satz) {
  if (datei == nullptr || satz == nullptr) return;
  const Holzwerkstoff_Frei& h = *static_cast<const Holzwerkstoff_Frei*>(satz);
  std::string name = h.Name;
  // An empty name would leave its line without a word and shift every value
  // after it; one encoded blank keeps the lines in step.
  if (name.empty()) name.push_back(' ');
  strencode(name);
  std::fprintf(datei, " %d\n", kVersion);
  Print_Kept(datei, " %d  %lf\n", h.Typ, h.rho_k);
  std::fprintf(datei, " %s\n", name.c_str());
  for (int art = 0; art < 4; ++art)
    Print_Kept(datei, " %lf %lf %lf %lf %lf %lf\n", h.E_mean[art], h.G_mean[art], h.fm_k[art],
                 h.ft_k[art], h.fc_k[art], h.fv_k[art]);
  for (int nkl = 0; nkl < 3; ++nkl)
    Print_Kept(datei, " %lf %lf %lf %lf %lf\n", h.kmod[nkl][0], h.kmod[nkl][1], h.kmod[nkl][2],
                 h.kmod[nkl][3], h.kmod[nkl][4]);
  Print_Kept(datei, " %lf %lf %lf\n", h.kdef[0], h.kdef[1], h.kdef[2]);
  Print_Kept(datei, " %lf \n", h.gamma_M);
  Print_Kept(datei, " %d %lf %lf %lf %lf\n", h.Lochleibung.Aktiv, h.Lochleibung.c0,
               h.Lochleibung.c1, h.Lochleibung.c2, h.Lochleibung.c3);
}

int Read_Holzwerkstoff_Frei(FILE* datei, void* satz) {
  if (datei == nullptr || satz == nullptr) return 0;
  Holzwerkstoff_Frei& ziel = *static_cast<Holzwerkstoff_Frei*>(satz);
  // Read into a copy: a body that ends early changes nothing.
  Holzwerkstoff_Frei h = ziel;
  int version = 0;
  if (std::fscanf(datei, " %d", &version) != 1) return 0;
  if (std::fscanf(datei, " %d  %lf", &h.Typ, &h.rho_k) != 2) return 0;
  char wort[512];
  if (std::fscanf(datei, " %511s", wort) != 1) return 0;
  std::fscanf(datei, "%*[^ \t\r\n]");  // the rest of an overlong name
  for (int art = 0; art < 4; ++art)
    if (std::fscanf(datei, " %lf %lf %lf %lf %lf %lf", &h.E_mean[art], &h.G_mean[art],
                    &h.fm_k[art], &h.ft_k[art], &h.fc_k[art], &h.fv_k[art]) != 6)
      return 0;
  std::string name = wort;
  strdecode_line(name);
  Name_setzen(h.Name, name);
  for (int nkl = 0; nkl < 3; ++nkl)
    if (std::fscanf(datei, " %lf %lf %lf %lf %lf", &h.kmod[nkl][0], &h.kmod[nkl][1],
                    &h.kmod[nkl][2], &h.kmod[nkl][3], &h.kmod[nkl][4]) != 5)
      return 0;
  if (std::fscanf(datei, " %lf %lf %lf", &h.kdef[0], &h.kdef[1], &h.kdef[2]) != 3) return 0;
  if (std::fscanf(datei, " %lf ", &h.gamma_M) != 1) return 0;
  if (version > 1 &&
      std::fscanf(datei, " %d %lf %lf %lf %lf", &h.Lochleibung.Aktiv, &h.Lochleibung.c0,
                  &h.Lochleibung.c1, &h.Lochleibung.c2, &h.Lochleibung.c3) != 5)
    return 0;
  // The sheet offers only the types 4 to 8, as on loading a side.
  h.Typ = Typ_4_bis_8(h.Typ);
  ziel = h;
  return 1;
}

}  // namespace kuvo::timber
