// Property pages of the timber columns (material code 0 with the column
// flag; also the columns of code 5, whose section the same record holds),
// and the input clamps of the timber pages.
#include <algorithm>
#include <cstdio>

#include "common/viewarea.h"
#include "host/velkwin.h"
#include "timber/holzlisten.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

constexpr int kFont = 0x1000;             // the host's normal raster font
constexpr int kBold = kFont | kFontBold;
constexpr int kTransparent = 0x1000000 | (192 << 16) | (192 << 8) | 192;

int Black() { return Nearest_RGB_Color_(0, 0, 0); }

// The value limited to [lo, hi].
double Clamp_Bereich(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// A choice list bound to an index: the index is brought into the list first
// (a material change can leave the grade of the former material behind).
void Add_Liste(int area, int x, int y, Choice_Entry* liste, int breite, int anzahl, int* index) {
  if (liste == nullptr || anzahl <= 0) return;
  *index = std::clamp(*index, 0, anzahl - 1);
  Add_Choice_to_Area(area, x, y, liste, kFont, breite, anzahl, index, nullptr);
}

Choice_Entry g_form[] = {{0, "Rechteck"}, {0, "Kreis"}};

}  // namespace

double Clamp_Stoesse(double v) { return Clamp_Bereich(v, 0.0, 9.0); }
double Clamp_Beplankung_t_OSB(double v) { return Clamp_Bereich(v, 6.0, 25.0); }
double Clamp_Beplankung_t_KertoS(double v) { return Clamp_Bereich(v, 21.0, 75.0); }
double Clamp_Beplankung_t_KertoQ1(double v) { return Clamp_Bereich(v, 21.0, 24.0); }
double Clamp_Beplankung_t_KertoQ2(double v) { return Clamp_Bereich(v, 27.0, 69.0); }
double Clamp_Positiv(double v) { return v <= 0.0 ? 0.01 : v; }

double (*Get_Holz_Dicken_Clamp(int beplankung_art, int guete))(double) {
  switch (beplankung_art) {
    case 4: return &Clamp_Beplankung_t_OSB;
    case 10: return &Clamp_Beplankung_t_KertoS;
    case 11: return guete == 0 ? &Clamp_Beplankung_t_KertoQ1 : &Clamp_Beplankung_t_KertoQ2;
    default: return nullptr;
  }
}

double Get_Holzstuetze_EA(const Holz_Daten& r) {
  double E = 0.0;
  Get_Holz_EModul(r.Stuetze_Art, r.Stuetze_Guete, &E);
  const double A = r.Stuetze_Form == 1 ? r.Stuetze_d * r.Stuetze_d * 7.85398163397e-05
                                       : r.Stuetze_b * r.Stuetze_d * 0.0001;
  return E * A;
}

void Fill_Holzstuetze_Material_Page(int area, Holz_Daten& r) {
  Add_Picture_to_Area(area, "Stuetze.bmp", 10, 10, 110, 170, kTransparent);
  const int c = Black();
  const int farbe = c;
  int breite = 0, anzahl = 0;
  int y = 30;
  Add_Text_to_Area(area, 130, y, "Holzart", kFont, c, 0);
  Choice_Entry* arten = timber::Init_Material_Stringlists(-1, &breite, &anzahl, farbe);
  Add_Liste(area, 230, y, arten, breite, anzahl, &r.Stuetze_Art);
  y += 25;
  Add_Text_to_Area(area, 130, y, "Güteklasse", kFont, c, 0);
  breite = anzahl = 0;
  Choice_Entry* gueten = timber::Init_Material_Stringlists(r.Stuetze_Art, &breite, &anzahl, farbe);
  Add_Liste(area, 230, y, gueten, breite, anzahl, &r.Stuetze_Guete);
  y += 25;
  Add_Text_to_Area(area, 130, y, "Querschnitt", kFont, c, 0);
  for (Choice_Entry& e : g_form) e.colour = farbe;
  Add_Liste(area, 230, y, g_form, 9, 2, &r.Stuetze_Form);
  y += 30;
  const auto positiv = [](int, double* v) {
    if (v != nullptr) *v = Clamp_Positiv(*v);
  };
  if (r.Stuetze_Form != 1) {
    Add_Text_to_Area(area, 130, y, "b                  cm", kFont, c, 0);
    Add_Float_to_Area(area, 150, y, &r.Stuetze_b, "%5.1f", kFont, c, nullptr);
    Set_Item_Callback(area, positiv);
    y += 25;
  }
  Add_Text_to_Area(area, 130, y, "d                  cm", kFont, c, 0);
  Add_Float_to_Area(area, 150, y, &r.Stuetze_d, "%5.1f", kFont, c, nullptr);
  Set_Item_Callback(area, positiv);
  y += 35;
  char ea[64];
  std::snprintf(ea, sizeof ea, "EA = %.0f kN", Get_Holzstuetze_EA(r));
  Add_Text_to_Area(area, 130, y, ea, kBold, Nearest_RGB_Color_(64, 132, 154), 0);
}

void Fill_Holzstuetze_Nachweis_Page(int area, Holz_Daten& r) {
  const int c = Black();
  Add_Text_to_Area(area, 10, 20, "Nachweise", kBold, c, 0);
  int y = 50;
  static const char* const kNkl[3] = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
  for (int k = 0; k < 3; ++k, y += 22)
    Add_Option_to_Area(area, 20, y, kNkl[k], kFont, c, k + 1, &r.Stuetze_Nutzungsklasse, nullptr);
  y += 10;
  if (r.Stuetze_Form == 1) {
    // A round column buckles alike about every axis: one check.
    r.Check_Stuetze.Knicken_y = 0;
    Add_Check_Box_to_Area(area, 20, y, "Knicken", kFont, c, &r.Check_Stuetze.Knicken_x, nullptr);
  } else {
    Add_Check_Box_to_Area(area, 20, y, "Knicken in x-Richtung", kFont, c, &r.Check_Stuetze.Knicken_x,
                          nullptr);
    Add_Check_Box_to_Area(area, 20, y + 22, "Knicken in y-Richtung", kFont, c,
                          &r.Check_Stuetze.Knicken_y, nullptr);
  }
}

}  // namespace kuvo
