// Slab view of the walls tab: the loaded slab load scheme as a plan (outer
// skin, slab rectangle, openings, walls and columns, and over them the load
// influence areas), the panel of the ordinates for 1 kN/m², the entry panel
// of directly given ordinates, the scheme picker and the name sheet; and the
// two sheets of the openings: "Fehlfläche erzeugen" chooses the shape of a
// new opening, "Fehlflächen definieren" lists the openings of the loaded
// scheme and edits the current one over a picture of its shape.
//
// These operations replace the shell's stand-ins; they live in one file
// with the drawing that the influence-area computation calls, so that the
// linker always takes them from the library.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "common/viewarea.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "shell/objekt.h"
#include "shell/project.h"

namespace kuvo {

namespace {

Deckenplatte_Transform g_tr;
int g_area = -1;  // view area of the last full drawing

int Pixel_X(double x) { return static_cast<int>((x - g_tr.X0) * g_tr.S + g_tr.PX0); }
int Pixel_Y(double y) { return static_cast<int>((y - g_tr.Y0) * g_tr.S + g_tr.PY0); }

int Rgb(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

// Wall end point: a white 3 × 3 square inside a black 5 × 5 frame.
const unsigned char kEnd_Fill[5] = {0x00, 0x70, 0x70, 0x70, 0x00};
const unsigned char kEnd_Frame[5] = {0xF8, 0x88, 0x88, 0x88, 0xF8};
// Column: a white disc inside a black ring of 11 pixels with a cross.
const unsigned char kCol_Fill[22] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F,
                                     0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};
const unsigned char kCol_Ring[22] = {0x1F, 0x00, 0x60, 0xC0, 0x44, 0x40, 0x84, 0x20, 0x84, 0x20, 0xFF,
                                     0xE0, 0x84, 0x20, 0x84, 0x20, 0x44, 0x40, 0x60, 0xC0, 0x1F, 0x00};

void Draw_End_Marker(int x, int y) {
  pxFgc_(Rgb(255, 255, 255));
  pxMask_(x - 2, y - 2, x + 2, y + 2, kEnd_Fill, 1);
  pxFgc_(Rgb(0, 0, 0));
  pxMask_(x - 2, y - 2, x + 2, y + 2, kEnd_Frame, 1);
}

void Draw_Column_Marker(int x, int y) {
  pxFgc_(Rgb(255, 255, 255));
  pxMask_(x - 5, y - 5, x + 5, y + 5, kCol_Fill, 2);
  pxFgc_(Rgb(0, 0, 0));
  pxMask_(x - 5, y - 5, x + 5, y + 5, kCol_Ring, 2);
}

void Influence_Line(double x1, double y1, double x2, double y2, int r, int g, int b) {
  pxFgc_(Rgb(r, g, b));
  pxLine_(Pixel_X(x1), Pixel_Y(y1), Pixel_X(x2), Pixel_Y(y2));
}

// Host viewport set to the view area for the drawing, restored afterwards.
struct Viewport_Guard {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  explicit Viewport_Guard(int area) {
    pxQVwp_(&x1, &y1, &x2, &y2);
    int ax = 0, ay = 0, w = 0, h = 0;
    Get_Area_Screen_Origin(area, &ax, &ay);
    Get_Area_View_Size(area, &w, &h);
    pxView_(ax, ay, ax + w - 1, ay + h - 1);
  }
  ~Viewport_Guard() { pxView_(x1, y1, x2, y2); }
};

void Draw_Objects() {
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const int xa = Pixel_X(o->xa), ya = Pixel_Y(o->ya);
    if (o->Eigenschaften.Stuetze == 0) {
      const int xe = Pixel_X(o->xe), ye = Pixel_Y(o->ye);
      pxFgc_(Rgb(0, 0, 0));
      pxLine_(xa, ya, xe, ye);
      pxLine_(xa, ya - 1, xe, ye - 1);
      pxLine_(xa, ya + 1, xe, ye + 1);
      pxLine_(xa - 1, ya, xe - 1, ye);
      pxLine_(xa + 1, ya, xe + 1, ye);
      Draw_End_Marker(xa, ya);
      Draw_End_Marker(xe, ye);
    } else {
      Draw_Column_Marker(xa, ya);
    }
  }
}

void Objects_Hook() {
  if (g_area < 0) return;
  Viewport_Guard v(g_area);
  Draw_Objects();
}

void Line_Hook(double x1, double y1, double x2, double y2, int r, int g, int b) {
  if (g_area < 0) return;
  Viewport_Guard v(g_area);
  Influence_Line(x1, y1, x2, y2, r, g, b);
}

std::string Fmt(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

Deckenplatte_Transform& Deckenplatte_View_Transform() { return g_tr; }

Deckenplatte_Transform Calc_Deckenplatte_Transform(int x1, int y1, int x2, int y2) {
  Deckenplatte_Transform t;
  // Inner frame: the area shrunk by 70 pixels on each side.
  const int fx1 = x1 + 70, fy1 = y1 + 70, fx2 = x2 - 70, fy2 = y2 - 70;
  t.PX0 = (fx1 + fx2) / 2.0;
  t.PY0 = (fy1 + fy2) / 2.0;
  const Basics_Daten& b = Basics();
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  const double ex0 = -b.ox + std::min(w.Rand_links, 0.0);
  const double ex1 = b.Lx - b.ox - std::min(w.Rand_rechts, 0.0);
  const double ey0 = -b.oy + std::min(w.Rand_oben, 0.0);
  const double ey1 = b.Ly - b.oy - std::min(w.Rand_unten, 0.0);
  double ex = ex1 - ex0, ey = ey1 - ey0;
  if (!(ex > 0)) ex = 0.1;
  if (!(ey > 0)) ey = 0.1;
  t.X0 = ex0 + ex / 2.0;
  t.Y0 = ey0 + ey / 2.0;
  t.S = std::min((fx2 - fx1) / ex, (fy2 - fy1) / ey);
  return t;
}

void Draw_Fehlflaechen() {
  for (const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv == 0 || f->Eckenzahl < 3 || f->Eckenzahl > 4) continue;
    const int n = f->Eckenzahl;
    int xy[8];
    for (int i = 0; i < n; ++i) {
      xy[2 * i] = Pixel_X(f->Ecke_x[i]);
      xy[2 * i + 1] = Pixel_Y(f->Ecke_y[i]);
    }
    pxFgc_(-21);
    pxFill_(n, xy);
    pxFgc_(Rgb(0, 0, 0));
    for (int i = 0; i < n; ++i) {
      if (f->Innenkante[i] == 0) continue;  // edges on the slab's border are not drawn
      const int j = (i + 1) % n;
      pxLine_(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]);
    }
  }
}

void Draw_Deckenplatte_Objects() { Objects_Hook(); }

void Draw_Deckenplatte(int area) {
  if (View_Area_Record(area) == nullptr) return;
  g_area = area;
  int ax = 0, ay = 0, w = 0, h = 0;
  Get_Area_Screen_Origin(area, &ax, &ay);
  Get_Area_View_Size(area, &w, &h);
  g_tr = Calc_Deckenplatte_Transform(ax, ay, ax + w, ay + h);
  Lasteinfluss_Drawing().line = &Line_Hook;
  Lasteinfluss_Drawing().objects = &Objects_Hook;

  Viewport_Guard v(area);
  Set_Deckenplatte_from_Working();
  const Deckenplatte_Rechteck r = Deckenplatte();
  int slab[8] = {Pixel_X(r.xL), Pixel_Y(r.yO), Pixel_X(r.xR), Pixel_Y(r.yO),
                 Pixel_X(r.xR), Pixel_Y(r.yU), Pixel_X(r.xL), Pixel_Y(r.yU)};
  pxFgc_(Rgb(220, 220, 220));
  pxFill_(4, slab);
  pxFgc_(Rgb(0, 0, 0));
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    pxLine_(slab[2 * i], slab[2 * i + 1], slab[2 * j], slab[2 * j + 1]);
  }
  Check_Fehlflaechen();
  Draw_Fehlflaechen();
  // The outer skin, dashed two pixels on, two off.
  const Basics_Daten& b = Basics();
  const int sx0 = Pixel_X(-b.ox), sx1 = Pixel_X(b.Lx - b.ox), sy0 = Pixel_Y(-b.oy), sy1 = Pixel_Y(b.Ly - b.oy);
  pxFgc_(Rgb(0, 0, 0));
  pxSULn_(0xCCCCCCCCu);
  pxLine_(sx0, sy0, sx1, sy0);
  pxLine_(sx1, sy0, sx1, sy1);
  pxLine_(sx1, sy1, sx0, sy1);
  pxLine_(sx0, sy1, sx0, sy0);
  pxSLn_(1);
  Draw_Objects();
}

void Show_Lastschema_Ordinates(int area) {
  if (View_Area_Record(area) == nullptr) return;
  Clear_Area_Items(area);
  const int black = Rgb(0, 0, 0);
  const int font = 0x1000;
  int y = 20;
  Add_Text_to_Area(area, 10, y, "für eine konstante Flächenlast von 1 kN/m² ergibt sich:", font, black, 0);
  y += 30;
  const std::vector<Objekt*> view = Get_Sorted_Objects();
  // Wall table: right-aligned columns.
  const int wx[5] = {50, 120, 190, 260, 340};
  const char* head[5] = {"Wand", "qa", "qe", "qm", "qm l"};
  const char* unit[5] = {"-", "kN/m", "kN/m", "kN/m", "kN"};
  const int y0 = y;
  for (int k = 0; k < 5; ++k) Add_Text_to_Area(area, wx[k], y, head[k], font | kFontBold, black, 1);
  y += 15;
  for (int k = 0; k < 5; ++k) Add_Text_to_Area(area, wx[k], y, unit[k], font, black, 1);
  y += 8;
  Add_Line_to_Area(area, 10, y, wx[4] + 5, y, black);
  y += 15;
  double total = 0.0;
  for (const Objekt* o : view) {
    if (o->Eigenschaften.Stuetze != 0) continue;
    const double qm = (o->qa + o->qe) / 2.0;
    char nr[32];
    std::snprintf(nr, sizeof nr, "%.d", o->Nummer);
    Add_Text_to_Area(area, wx[0], y, nr, font, black, 1);
    Add_Text_to_Area(area, wx[1], y, Fmt("%.2f", o->qa).c_str(), font, black, 1);
    Add_Text_to_Area(area, wx[2], y, Fmt("%.2f", o->qe).c_str(), font, black, 1);
    Add_Text_to_Area(area, wx[3], y, Fmt("%.2f", qm).c_str(), font, black, 1);
    Add_Text_to_Area(area, wx[4], y, Fmt("%.2f", qm * o->Laenge).c_str(), font, black, 1);
    total += qm * o->Laenge;
    y += 15;
  }
  y -= 7;
  Add_Line_to_Area(area, 10, y, wx[4] + 5, y, black);
  y += 15;
  Add_Text_to_Area(area, wx[4], y, Fmt("\u2593 = %.2f", total).c_str(), font, black, 1);

  if (std::any_of(view.begin(), view.end(), [](const Objekt* o) { return o->Eigenschaften.Stuetze != 0; })) {
    const int cx[2] = {450, 530};
    int yc = y0;
    Add_Text_to_Area(area, cx[0], yc, "Stütze", font | kFontBold, black, 1);
    Add_Text_to_Area(area, cx[1], yc, "V", font | kFontBold, black, 1);
    yc += 15;
    Add_Text_to_Area(area, cx[0], yc, "-", font, black, 1);
    Add_Text_to_Area(area, cx[1], yc, "kN", font, black, 1);
    yc += 8;
    Add_Line_to_Area(area, 390, yc, cx[1] + 5, yc, black);
    yc += 15;
    double sum = 0.0;
    for (const Objekt* o : view) {
      if (o->Eigenschaften.Stuetze == 0) continue;
      char nr[32];
      std::snprintf(nr, sizeof nr, "%.d", o->Nummer);
      Add_Text_to_Area(area, cx[0], yc, nr, font, black, 1);
      Add_Text_to_Area(area, cx[1], yc, Fmt("%.2f", o->qa).c_str(), font, black, 1);
      sum += o->qa;
      yc += 15;
    }
    yc -= 7;
    Add_Line_to_Area(area, 390, yc, cx[1] + 5, yc, black);
    yc += 15;
    Add_Text_to_Area(area, cx[1], yc, Fmt("\u2593 = %.2f", sum).c_str(), font, black, 1);
  }
  Update_Scrollable_Area(area);
}

void Edit_Lastschema_DirectData(int area) {
  if (View_Area_Record(area) == nullptr) return;
  Refresh_Lastschema_DirectData();
  Clear_Area_Items(area);
  const int black = Rgb(0, 0, 0);
  const int font = 0x1000;
  int y = 20;
  Add_Text_to_Area(area, 10, y, "Geben Sie hier die Lagerkräfte infolge einer Plattenbelastung von 1 kN/m2 direkt ein.",
                   font, black, 0);
  y += 18;
  if (Basics().Platten_Steifigkeit[1] > 0.0) {
    const int red = Rgb(240, 100, 100);
    Add_Text_to_Area(area, 10, y,
                     "Wenn Sie wollen, dass die hier eingetragenen Werte ausschließlich gelten und nicht mehr mit den",
                     font, red, 0);
    y += 18;
    Add_Text_to_Area(area, 10, y,
                     "Ergebnissen der \"starren Platte\" gewichtet werden, so muss die Abschätzung der Plattensteifigkeit",
                     font, red, 0);
    y += 18;
    Add_Text_to_Area(area, 10, y, "zur Aufnahme der Vertikallasten im ersten Register mit 0 % gewählt werden.", font,
                     red, 0);
    y += 18;
  }
  y += 10;
  Add_Picture_to_Area(area, "PlateShemeDirectData.bmp", 10, y, 250, y + 60, Get_Area_Background(area));
  y += 75;
  double total = 0.0;
  const std::shared_ptr<Direktwert_Array> arr = Lastschema_Working().Direktwerte;
  if (arr) {
    for (Lastschema_Direktwert& e : *arr) {
      if (e.Obj == nullptr || e.Obj->Eigenschaften.Stuetze != 0) continue;
      e.qa = Clamp_Ordinate(e.qa);
      e.qe = Clamp_Ordinate(e.qe);
      char nr[32];
      std::snprintf(nr, sizeof nr, "%d", e.Obj->Nummer);
      Add_Text_to_Area(area, 40, y, nr, font, black, 1);
      Add_Float_to_Area(area, 60, y, &e.qa, "%8.3f", font, black, nullptr);
      Add_Float_to_Area(area, 150, y, &e.qe, "%8.3f", font, black, nullptr);
      total += e.Obj->Laenge * 0.5 * (e.qa + e.qe);
      y += 18;
    }
    for (Lastschema_Direktwert& e : *arr) {
      if (e.Obj == nullptr || e.Obj->Eigenschaften.Stuetze == 0) continue;
      e.qa = Clamp_Ordinate(e.qa);
      char nr[32];
      std::snprintf(nr, sizeof nr, "%d", e.Obj->Nummer);
      Add_Text_to_Area(area, 40, y, nr, font, black, 1);
      Add_Float_to_Area(area, 60, y, &e.qa, "%8.3f", font, black, nullptr);
      total += e.qa;
      y += 18;
    }
  }
  y += 10;
  Add_Text_to_Area(area, 10, y, Fmt("\u2593 = %.3f kN", total).c_str(), font, black, 0);
  const Basics_Daten& b = Basics();
  if (b.Lx > 0 && b.Ly > 0) {
    Add_Text_to_Area(area, 150, y, Fmt("= %.3f kN/m²", total / (b.Lx * b.Ly)).c_str(), font, black, 0);
    Add_Text_to_Area(area, 270, y, "(bezogen auf", font, black, 0);
    Add_Text_to_Area(area, 270, y + 15, "die Grundfläche)", font, black, 0);
  }
  Update_Scrollable_Area(area);
}

namespace {
std::vector<Choice_Entry> g_choices;
}

void Fill_Lastschema_List(int area, int x, int y, int* index) {
  Fill_Lastschema_Rows();
  const Lastschema_Liste& L = Lastschema_List();
  g_choices.clear();
  for (const auto& z : L.Zeilen) g_choices.push_back({Rgb(0, 0, 0), z.Name.c_str()});
  int* target = &Lastschema_List().Ausgewaehlt;
  if (index != nullptr) {
    if (*index >= L.Anzahl) *index = 0;
    target = index;
  }
  if (g_choices.empty()) return;
  Add_Choice_to_Area(area, x, y, g_choices.data(), 0x1000, 15, static_cast<int>(g_choices.size()), target, nullptr);
}

void Fill_Lastschema_List(int area, int x, int y) { Fill_Lastschema_List(area, x, y, nullptr); }

void Edit_Lastschema_Name() {
  Sync_Current_Lastschema();
  Lastschema* s = Lastschema_List().Aktuell;
  if (s == nullptr) return;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s", Pad_String(s->Name.c_str(), 20));
  // A 234 × 72 sheet centred on the point 160, 240 of the screen.
  int x1 = 160 - 117, y1 = 240 - 36, x2 = 160 + 117, y2 = 240 + 36;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Bezeichnung", 20, 1);
  Add_Text_to_PS_(x1 + 10, y1 + 30, 20, 1, 0, buffer);
  Add_Button_to_PS_(x2 - 50, y1 + 28, 40, 22, 1, "OK");
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(1);
  Activate_Prop_Sheet_();
  Edit_Prop_Sheet_();
  Undefine_Prop_Sheet_();
  Set_Lastschema_Name(buffer);
}

// ---------------------------------------------------------------------------
// Sheets of the openings


namespace {

constexpr int kCell_W = 62, kCell_H = 49;  // cells of "MissAreaSel.bmp"
constexpr int kTile = 303;                 // tiles of "MissAreaProp.bmp"

// Where the user last left each sheet (first at the middle of the screen).
int g_sel_dx = 0, g_sel_dy = 0;
int g_edit_dx = 0, g_edit_dy = 0;
int g_inaktiv_marke = 0;  // data of the inactive mark's picture item

// Positions of the number fields over the 303 × 302 preview, per shape and
// parameter x0, b, y0, h (-1: the shape does not use it).
struct Feldlage {
  int x, y;
};
Feldlage Field_Position(int form, int param) {
  switch (param) {
    case 0: return {120, 20};   // x0: along the top
    case 1: return {200, 150};  // b
    case 2: return {20, 120};   // y0: along the left
    default: return {200, 250}; // h
  }
}

bool Uses_Parameter(int form, int param) {
  if (form <= FF_RECHTECK_UNTEN_LINKS) return param == 0 || param == 2;
  switch (form) {
    case FF_RAND_OBEN:
    case FF_RAND_UNTEN: return param != 2;
    case FF_RAND_RECHTS:
    case FF_RAND_LINKS: return param != 0;
    case FF_INNEN: return true;
    default: return false;
  }
}

double* Parameter(Fehlflaeche* f, int param) {
  switch (param) {
    case 0: return &f->x0;
    case 1: return &f->b;
    case 2: return &f->y0;
    default: return &f->h;
  }
}

}  // namespace

void Draw_Fehlflaeche_Picture(int x1, int y1, int x2, int y2, void* data) {
  int sx = 304, sy = 915;  // the inactive mark
  if (data != &g_inaktiv_marke && data != nullptr) {
    const Fehlflaeche* f = static_cast<const Fehlflaeche*>(data);
    if (f->Form < 0 || f->Form >= ANZAHL_FEHLFLAECHEN_FORMEN) return;
    sx = (f->Form % 4) * 304;
    sy = (f->Form / 4) * 305;
  }
  pxDrawPartialTransparentDIB_("MissAreaProp.bmp", sx, sy, sx + kTile - 1, sy + kTile - 2, x1, y1, x2, y2, 0, 0, 255,
                               255, 255);
}

int Select_Fehlflaeche_Type() {
  const int w = 4 * kCell_W + 60, h = 4 * kCell_H + 150;
  int x1 = _NPIXEL_X / 2 - w / 2 + g_sel_dx, y1 = _NPIXEL_Y / 2 - h / 2 + g_sel_dy;
  int x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Fehlfläche erzeugen", 0);
  const char* zeilen[4] = {"Bitte wählen Sie", "den Typ der zu", "erzeugenden", "Fehlfläche aus"};
  for (int i = 0; i < 4; ++i) Draw_Funny_Text_to_PS_(x1 + 15, y1 + 40 + 16 * i, zeilen[i], 0x1000, 2);
  const int area = Create_Scrollable_Area(x1 + 15, y1 + 110, x2 - 15, y2 - 45, 0, 0);
  int form = 0;
  Add_Picture_Choice_to_Area(area, 5, 5, "MissAreaSel.bmp", kCell_W, kCell_H, ANZAHL_FEHLFLAECHEN_FORMEN, 0, &form,
                             nullptr);
  Update_Scrollable_Area(area);
  const int escape = Add_Escape_Area_to_PS_(x1 + 15, y1 + 110, x2 - 15, y2 - 45, 20);
  (void)escape;
  Add_Button_to_PS_(x1 + 15, y2 - 35, 70, 24, 2, "abbrechen");
  Add_Help_to_PS_(x1 + w / 2 - 35, y2 - 35, 0, 0, 0, "");
  Add_Button_to_PS_(x2 - 85, y2 - 35, 70, 24, 1, "OK");
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  Prop_Sheet_Displacement_(&g_sel_dx, &g_sel_dy);
  Activate_Prop_Sheet_();
  int event = 0;
  while (event == 0) {
    const int e = Edit_Prop_Sheet_();
    if (e == 20) {
      Edit_Scrollable_Area(area);
    } else if (e == 1 || e == 2 || e < 0) {
      event = e == 1 ? 1 : 2;
    }
  }
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  if (event != 1) return 0;
  Fehlflaeche* f = New_Fehlflaeche();
  if (f == nullptr) return 0;
  f->Form = form;
  f->Aktiv = 1;
  Lastschema_Working().Aktuelle_Fehlflaeche = f;
  return 1;
}

namespace {
int g_zeile = -1;  // row clicked in the list, -1 none
}

void Fill_Fehlflaechen_List(int area) {
  Clear_Area_Items(area);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  const int yellow = Nearest_RGB_Color_(255, 255, 0);
  int y = 5, n = 1;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  for (Fehlflaeche* f = w.Erste_Fehlflaeche; f != nullptr; f = f->next, ++n, y += 20) {
    if (f == w.Aktuelle_Fehlflaeche) Add_Box_to_Area(area, 0, y - 2, 200, y + 17, yellow);
    Add_Check_Box_to_Area(area, 5, y, "", 0x1000, black, &f->Aktiv, nullptr);
    char text[32];
    std::snprintf(text, sizeof text, "Fehlfläche %d", n);
    Add_Text_to_Area(area, 30, y + 12, text, 0x1000, black, 0);
    Add_Hotspot_to_Area(area, 30, y - 2, 200, y + 17, n - 1, &g_zeile);
  }
  Update_Scrollable_Area(area);
}

// Makes the clicked row's opening the current one; true when it changed.
bool Take_Clicked_Row() {
  if (g_zeile < 0) return false;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  Fehlflaeche* f = w.Erste_Fehlflaeche;
  for (int i = 0; f != nullptr && i < g_zeile; ++i) f = f->next;
  g_zeile = -1;
  if (f == nullptr || f == w.Aktuelle_Fehlflaeche) return false;
  w.Aktuelle_Fehlflaeche = f;
  return true;
}

void Fill_Fehlflaeche_Props(int area) {
  Clear_Area_Items(area);
  Fehlflaeche* f = Lastschema_Working().Aktuelle_Fehlflaeche;
  if (f == nullptr || f->Form < 0 || f->Form >= ANZAHL_FEHLFLAECHEN_FORMEN) {
    Update_Scrollable_Area(area);
    return;
  }
  const int black = Nearest_RGB_Color_(0, 0, 0);
  Add_Custom_Item_to_Area(area, 0, 0, kTile - 1, kTile - 2, f,
                          [](int a, int b, int c, int d, void* data) { Draw_Fehlflaeche_Picture(a, b, c, d, data); });
  for (int p = 0; p < 4; ++p) {
    if (!Uses_Parameter(f->Form, p)) continue;
    const Feldlage l = Field_Position(f->Form, p);
    Add_Float_to_Area(area, l.x, l.y, Parameter(f, p), "%5.2f", 0x1000, black, nullptr);
  }
  Set_Deckenplatte_from_Working();
  char text[96];
  std::snprintf(text, sizeof text, "- Bruttofläche: b=%.2f, h=%.2fm -", Deckenplatte().W(), Deckenplatte().H());
  Add_Text_to_Area(area, 10, kTile + 15, text, 0x1000, Nearest_RGB_Color_(130, 130, 130), 0);
  if (f->Aktiv == 0) {
    Add_Custom_Item_to_Area(area, 0, 0, kTile - 1, kTile - 2, &g_inaktiv_marke,
                            [](int a, int b, int c, int d, void* data) { Draw_Fehlflaeche_Picture(a, b, c, d, data); });
  }
  Update_Scrollable_Area(area);
}

void Edit_Fehlflaechen() {
  const int w = 560, h = 400;
  int x1 = _NPIXEL_X / 2 - w / 2 + g_edit_dx, y1 = _NPIXEL_Y / 2 - h / 2 + g_edit_dy;
  int x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Fehlflächen definieren", 0);
  pxDrawDIB_("MissAreaButs.bmp", x1 + 10, y1 + 30, x1 + 10 + 5 * 30, y1 + 30 + 26);
  const char* tips[5] = {"neue Fehlfläche erzeugen", "ausgewählte Fehlfläche löschen", "JZT-Taschenrechner",
                         "Hilfe", "bestätigen"};
  for (int i = 0; i < 5; ++i) Add_Button_to_PS_(x1 + 10 + 30 * i, y1 + 30, 26, 26, i + 1, tips[i]);
  const int list = Create_Scrollable_Area(x1 + 10, y1 + 65, x1 + 220, y2 - 10, 0, 1);
  const int props = Create_Scrollable_Area(x1 + 230, y1 + 30, x2 - 10, y2 - 10, 0, 0);
  Add_Escape_Area_to_PS_(x1 + 10, y1 + 65, x1 + 220, y2 - 10, 11);
  Add_Escape_Area_to_PS_(x1 + 230, y1 + 30, x2 - 10, y2 - 10, 12);
  Set_Windows_OK_Button_(5);
  Set_Windows_Break_Button_(5);
  Prop_Sheet_Displacement_(&g_edit_dx, &g_edit_dy);
  Fill_Fehlflaechen_List(list);
  Fill_Fehlflaeche_Props(props);
  Activate_Prop_Sheet_();
  Lastschema_Arbeitskopie& wk = Lastschema_Working();
  for (;;) {
    const int e = Edit_Prop_Sheet_();
    if (e == 5 || e < 0) break;
    switch (e) {
      case 1:
        if (Select_Fehlflaeche_Type()) {
          Fill_Fehlflaechen_List(list);
          Fill_Fehlflaeche_Props(props);
        }
        break;
      case 2:  // active only while a current opening exists
        if (wk.Aktuelle_Fehlflaeche != nullptr) {
          Delete_Fehlflaeche(wk.Aktuelle_Fehlflaeche);
          Fill_Fehlflaechen_List(list);
          Fill_Fehlflaeche_Props(props);
        }
        break;
      case 4:
        Helpview_("AUSSPARUNGEN");
        break;
      case 11:
        if (Edit_Scrollable_Area(list) | static_cast<int>(Take_Clicked_Row())) {
          Fill_Fehlflaechen_List(list);
          Fill_Fehlflaeche_Props(props);
        }
        break;
      case 12:
        if (Edit_Scrollable_Area(props)) Fill_Fehlflaeche_Props(props);
        break;
      default:
        break;
    }
  }
  Release_Scrollable_Area(list);
  Release_Scrollable_Area(props);
  Undefine_Prop_Sheet_();
  Check_Fehlflaechen();
}

}  // namespace kuvo
