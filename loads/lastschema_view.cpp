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
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/tool_start.h"
#include "common/ttool.h"
#include "common/widgets/textfield.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/lastschema_bereiche.h"
#include "loads/lastschema.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {

// A line that the influence-area computation drew (plan m, RGB).
struct Gezeichnete_Linie {
  double x1, y1, x2, y2;
  int r, g, b;
};

// The state of the slab view, the scheme picker and the sheets of the
// openings. A full drawing of the slab view sets its transform, area and
// origin anew; the recorded lines start afresh with each computation that
// draws; the picker's entries are written anew with each fill; the sheets'
// remembered offsets survive their closing.
struct Lastschema_View_State {
  Deckenplatte_Transform tr;
  int area = -1;  // view area of the last full drawing
  // The area's screen origin when the transform was set; a repaint of the
  // area (scrolled or moved) shifts the drawing by the difference.
  int origin_x = 0, origin_y = 0;
  int shift_x = 0, shift_y = 0;
  // The lines of the last influence-area computation, so that the area
  // shows them again whenever the host repaints it.
  std::vector<Gezeichnete_Linie> linien;
  std::vector<Choice_Entry> choices;  // entries of the scheme picker
  // Where the user last left each sheet of the openings: offsets from the
  // middle of the screen, grown by the user's moves of the sheet (its
  // displacement, read before the sheet closes).
  int sel_dx = 0, sel_dy = 0;
  int edit_dx = 0, edit_dy = 0;
  int zeile = -1;  // row clicked in the list of openings, -1 none
};

// Process state: the view's items point into it, and the sheets' places stay.
Lastschema_View_State g_view;

int Pixel_X(double x) {
  const Deckenplatte_Transform& t = g_view.tr;
  return static_cast<int>((x - t.X0) * t.S + t.PX0) + g_view.shift_x;
}
int Pixel_Y(double y) {
  const Deckenplatte_Transform& t = g_view.tr;
  return static_cast<int>((y - t.Y0) * t.S + t.PY0) + g_view.shift_y;
}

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
  if (g_view.area < 0) return;
  Viewport_Guard v(g_view.area);
  Draw_Objects();
}

// A new computation with drawing begins: its lines replace the recorded ones.
void Begin_Hook() { g_view.linien.clear(); }

void Line_Hook(double x1, double y1, double x2, double y2, int r, int g, int b) {
  if (g_view.area < 0) return;
  g_view.linien.push_back({x1, y1, x2, y2, r, g, b});
  Viewport_Guard v(g_view.area);
  Influence_Line(x1, y1, x2, y2, r, g, b);
}

std::string Fmt(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

Deckenplatte_Transform& Deckenplatte_View_Transform() { return g_view.tr; }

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

namespace {

// The slab view from the working copies with the present transform: slab,
// openings, outer skin, the recorded influence lines and the objects.
void Paint_Plan(bool with_lines) {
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
  if (with_lines) {
    for (const Gezeichnete_Linie& l : g_view.linien) Influence_Line(l.x1, l.y1, l.x2, l.y2, l.r, l.g, l.b);
  }
  Draw_Objects();
}

// The area's item: the host repaints areas from their items (after a sheet
// above closed, on scrolling, when the main sheet shows its areas anew), so
// the view is an item that paints the plan again.
void Paint_Item(int x1, int y1, int, int, void*) {
  g_view.shift_x = x1 - g_view.origin_x;
  g_view.shift_y = y1 - g_view.origin_y;
  Paint_Plan(true);
  g_view.shift_x = 0;
  g_view.shift_y = 0;
}

}  // namespace

void Draw_Deckenplatte(int area) {
  Scrollable_View_Area* a = View_Area_Record(area);
  if (a == nullptr) return;
  g_view.area = area;
  int ax = 0, ay = 0, w = 0, h = 0;
  Get_Area_Screen_Origin(area, &ax, &ay);
  Get_Area_View_Size(area, &w, &h);
  g_view.origin_x = ax;
  g_view.origin_y = ay;
  g_view.tr = Calc_Deckenplatte_Transform(ax, ay, ax + w, ay + h);
  Lasteinfluss_Drawing().line = &Line_Hook;
  Lasteinfluss_Drawing().objects = &Objects_Hook;
  Lasteinfluss_Drawing().begin = &Begin_Hook;
  g_view.linien.clear();

  Set_Deckenplatte_from_Working();
  Check_Fehlflaechen();
  // One painting item per area (its data marks it); it stays within the
  // visible size so that the area does not scroll.
  bool has_item = false;
  for (const auto& it : a->items) has_item |= it->kind == Item_Kind::Custom && it->user_data == &g_view.linien;
  if (!has_item)
    Add_Custom_Item_to_Area(area, 0, 0, std::max(0, w - 11), std::max(0, h - 11), &g_view.linien, Paint_Item);
  Viewport_Guard v(area);
  Paint_Plan(false);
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
  Add_Text_to_Area(area, 10, y, "Geben Sie hier die Lagerkräfte infolge einer Plattenbelastung von 1 kN/m² direkt ein.",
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
    Add_Text_to_Area(area, 10, y,
                     "zur Aufnahme der Vertikallasten im Register \"Gebäudemodell\", Seite \"Steifigkeiten\", "
                     "mit 0 % gewählt werden.",
                     font, red, 0);
    y += 18;
  }
  y += 10;
  Add_Picture_to_Area(area, "PlateShemeDirectData.bmp", 10, y, 250, y + 60, Get_Area_Background(area));
  y += 75;
  double total = 0.0;
  const std::shared_ptr<Direktwert_Array> arr = Lastschema_Working().Direktwerte;
  // One row a wall or column: a field frame is 19 pixels high, the rows
  // 20 apart so that neighbouring frames stand clear of each other.
  constexpr int kZeile = 20;
  if (arr) {
    for (Lastschema_Direktwert& e : *arr) {
      if (e.Obj == nullptr || e.Obj->Eigenschaften.Stuetze != 0) continue;
      e.qa = Clamp_Ordinate(e.qa);
      e.qe = Clamp_Ordinate(e.qe);
      char nr[32];
      std::snprintf(nr, sizeof nr, "%d", e.Obj->Nummer);
      Add_Text_to_Area(area, 40, y, nr, font, black, 1);
      Add_Float_to_Area(area, 60, y, &e.qa, "%8.3f", font, black, nullptr);
      Set_Item_Range(area, &lastschema_bereich::kOrdinate_qa);
      Add_Float_to_Area(area, 150, y, &e.qe, "%8.3f", font, black, nullptr);
      Set_Item_Range(area, &lastschema_bereich::kOrdinate_qe);
      total += e.Obj->Laenge * 0.5 * (e.qa + e.qe);
      y += kZeile;
    }
    for (Lastschema_Direktwert& e : *arr) {
      if (e.Obj == nullptr || e.Obj->Eigenschaften.Stuetze == 0) continue;
      e.qa = Clamp_Ordinate(e.qa);
      char nr[32];
      std::snprintf(nr, sizeof nr, "%d", e.Obj->Nummer);
      Add_Text_to_Area(area, 40, y, nr, font, black, 1);
      Add_Float_to_Area(area, 60, y, &e.qa, "%8.3f", font, black, nullptr);
      Set_Item_Range(area, &lastschema_bereich::kOrdinate_qa);
      total += e.qa;
      y += kZeile;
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

void Fill_Lastschema_List(int area, int x, int y, int* index, int width_chars) {
  Fill_Lastschema_Rows();
  const Lastschema_Liste& L = Lastschema_List();
  std::vector<Choice_Entry>& choices = g_view.choices;
  choices.clear();
  for (const auto& z : L.Zeilen) choices.push_back({Rgb(0, 0, 0), z.Name.c_str()});
  int* target = &Lastschema_List().Ausgewaehlt;
  if (index != nullptr) {
    if (*index >= L.Anzahl) *index = 0;
    target = index;
  }
  if (choices.empty()) return;
  Add_Choice_to_Area(area, x, y, choices.data(), 0x1000, width_chars, static_cast<int>(choices.size()), target, nullptr);
}

void Fill_Lastschema_List(int area, int x, int y) { Fill_Lastschema_List(area, x, y, nullptr); }

void Edit_Lastschema_Name() {
  Sync_Current_Lastschema();
  Lastschema* s = Lastschema_List().Aktuell;
  if (s == nullptr) return;
  // The name filled with blanks to the field's 20 characters; a longer name
  // of the file stays whole until another is typed.
  std::vector<char> buffer = Text_Field_Buffer(s->Name, LASTSCHEMA_NAME_FELD);
  // A 234 × 72 sheet centred on the point 160, 240 of the screen.
  int x1 = 160 - 117, y1 = 240 - 36, x2 = 160 + 117, y2 = 240 + 36;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Bezeichnung", 20, 1);
  Set_Prop_Sheet_Help_Topic_("DECKENPLATTE");  // F1: the slab page's section, which names this sheet
  Add_Text_to_PS_(x1 + 10, y1 + 30, LASTSCHEMA_NAME_FELD, 1, 0, buffer.data());
  // The host's OK picture: a button without one would show nothing.
  Add_Single_Button_to_PS_(x2 - 40, y1 + 28, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Close_Button_(1);
  Activate_Prop_Sheet_();
  Edit_Prop_Sheet_();
  Undefine_Prop_Sheet_();
  Set_Lastschema_Name(buffer.data());
}

// ---------------------------------------------------------------------------
// Sheets of the openings


namespace {

constexpr int kCell_W = 62, kCell_H = 49;  // cells of "MissAreaSel.bmp"
constexpr int kTile = 303;                 // tiles of "MissAreaProp.bmp"

// Positions of the number fields over the 303 × 302 preview (content x and
// base line y in the tile), per shape and parameter x0, b, y0, h; {-1, -1}
// where the shape does not use the parameter. The dimension captions of
// "MissAreaProp.bmp" stand beside these places (tools/make_slab_bitmaps.py
// draws them from the same table).
struct Feldlage {
  int x, y;
};
constexpr Feldlage kFeldlagen[ANZAHL_FEHLFLAECHEN_FORMEN][4] = {
    {{130, 22}, {-1, -1}, {16, 119}, {-1, -1}},     // 0 Dreieck oben, links
    {{177, 22}, {-1, -1}, {247, 119}, {-1, -1}},    // 1 Dreieck oben, rechts
    {{177, 289}, {-1, -1}, {247, 211}, {-1, -1}},   // 2 Dreieck unten, rechts
    {{130, 289}, {-1, -1}, {16, 211}, {-1, -1}},    // 3 Dreieck unten, links
    {{122, 22}, {-1, -1}, {16, 109}, {-1, -1}},     // 4 Rechteck oben, links
    {{184, 22}, {-1, -1}, {247, 109}, {-1, -1}},    // 5 Rechteck oben, rechts
    {{184, 289}, {-1, -1}, {247, 221}, {-1, -1}},   // 6 Rechteck unten, rechts
    {{122, 289}, {-1, -1}, {16, 221}, {-1, -1}},    // 7 Rechteck unten, links
    {{100, 22}, {155, 157}, {-1, -1}, {244, 90}},   // 8 Rechteck am Rand oben
    {{-1, -1}, {187, 227}, {247, 84}, {247, 164}},  // 9 Rechteck am Rand rechts
    {{100, 289}, {155, 154}, {-1, -1}, {244, 222}}, // 10 Rechteck am Rand unten
    {{-1, -1}, {120, 227}, {16, 84}, {16, 164}},    // 11 Rechteck am Rand links
    {{97, 22}, {152, 217}, {16, 81}, {244, 147}},   // 12 Rechteck innen
};

double* Parameter(Fehlflaeche* f, int param) {
  switch (param) {
    case 0: return &f->x0;
    case 1: return &f->b;
    case 2: return &f->y0;
    default: return &f->h;
  }
}

// ---- Shape icons of the list ----------------------------------------------
//
// Each icon is a small tree-view picture of 15 × 11 pixels: the slab outline
// with the opening of its shape. Layers: black for the slab's outline and the
// opening's inner edges, grey for the parts of the outline that the opening
// takes away (its edges on the slab's border), light blue for the opening.
// The masks are made once from the shape's own polygon rule, so an icon
// always shows what the validation and the load computation use.

constexpr int kIcon_W = 15, kIcon_H = 11, kIcon_Row = 2;  // bytes per row

struct Fehlflaeche_Icon {
  bool ready = false;
  unsigned char black[kIcon_H * kIcon_Row]{};
  unsigned char grey[kIcon_H * kIcon_Row]{};
  unsigned char blue[kIcon_H * kIcon_Row]{};
  TreeView_Image image{};
};

void Set_Bit(unsigned char* bits, int x, int y) {
  if (x < 0 || y < 0 || x >= kIcon_W || y >= kIcon_H) return;
  bits[y * kIcon_Row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}
void Clear_Bit(unsigned char* bits, int x, int y) {
  if (x < 0 || y < 0 || x >= kIcon_W || y >= kIcon_H) return;
  bits[y * kIcon_Row + x / 8] &= static_cast<unsigned char>(~(0x80 >> (x % 8)));
}

// Pixels of the line from (x1, y1) to (x2, y2) (integer end points).
template <typename F>
void Each_Line_Pixel(int x1, int y1, int x2, int y2, F f) {
  const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int k = 0; k <= n; ++k) {
    const double t = n == 0 ? 0.0 : static_cast<double>(k) / n;
    f(static_cast<int>(std::lround(x1 + t * (x2 - x1))), static_cast<int>(std::lround(y1 + t * (y2 - y1))));
  }
}

void Build_Icon(Fehlflaeche_Icon& icon, int form) {
  // The icon's slab runs over the pixels 0..14 × 0..10; a typical opening.
  Fehlflaeche f;
  f.Form = form;
  switch (form) {
    case FF_RAND_OBEN:
    case FF_RAND_UNTEN: f.x0 = 4; f.b = 6; f.h = 4; break;
    case FF_RAND_RECHTS:
    case FF_RAND_LINKS: f.y0 = 3; f.b = 5; f.h = 4; break;
    case FF_INNEN: f.x0 = 4; f.b = 6; f.y0 = 3; f.h = 4; break;
    default: f.x0 = 7; f.y0 = 6; break;
  }
  const Deckenplatte_Rechteck r{0, kIcon_W - 1, 0, kIcon_H - 1};
  Make_Fehlflaeche_Polygon(f, r);
  for (int y = 0; y < kIcon_H; ++y)
    for (int x = 0; x < kIcon_W; ++x)
      if (Is_Point_in_Polygon(f, x + 0.5, y + 0.5) || Is_Point_in_Polygon(f, x, y)) Set_Bit(icon.blue, x, y);
  // Slab outline in black.
  Each_Line_Pixel(0, 0, kIcon_W - 1, 0, [&](int x, int y) { Set_Bit(icon.black, x, y); });
  Each_Line_Pixel(0, kIcon_H - 1, kIcon_W - 1, kIcon_H - 1, [&](int x, int y) { Set_Bit(icon.black, x, y); });
  Each_Line_Pixel(0, 0, 0, kIcon_H - 1, [&](int x, int y) { Set_Bit(icon.black, x, y); });
  Each_Line_Pixel(kIcon_W - 1, 0, kIcon_W - 1, kIcon_H - 1, [&](int x, int y) { Set_Bit(icon.black, x, y); });
  const int n = f.Eckenzahl;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const int x1 = static_cast<int>(f.Ecke_x[i]), y1 = static_cast<int>(f.Ecke_y[i]);
    const int x2 = static_cast<int>(f.Ecke_x[j]), y2 = static_cast<int>(f.Ecke_y[j]);
    if (f.Innenkante[i] != 0) {
      Each_Line_Pixel(x1, y1, x2, y2, [&](int x, int y) { Set_Bit(icon.black, x, y); });
    } else {
      // An edge on the slab's border: the outline is missing there.
      Each_Line_Pixel(x1, y1, x2, y2, [&](int x, int y) {
        Clear_Bit(icon.black, x, y);
        Set_Bit(icon.grey, x, y);
      });
    }
  }
  // The inner edges end on the border: keep their end points black.
  for (int i = 0; i < n; ++i) {
    if (f.Innenkante[i] == 0) continue;
    const int j = (i + 1) % n;
    Set_Bit(icon.black, static_cast<int>(f.Ecke_x[i]), static_cast<int>(f.Ecke_y[i]));
    Set_Bit(icon.black, static_cast<int>(f.Ecke_x[j]), static_cast<int>(f.Ecke_y[j]));
  }
}

// The shape icons, each made once when first shown and kept for the whole
// run: a cache of process state.
Fehlflaeche_Icon g_icons[ANZAHL_FEHLFLAECHEN_FORMEN];

}  // namespace

bool Fehlflaeche_Uses_Parameter(int form, int param) {
  if (form < 0 || form >= ANZAHL_FEHLFLAECHEN_FORMEN || param < 0 || param > 3) return false;
  if (form <= FF_RECHTECK_UNTEN_LINKS) return param == 0 || param == 2;
  switch (form) {
    case FF_RAND_OBEN:
    case FF_RAND_UNTEN: return param != 2;
    case FF_RAND_RECHTS:
    case FF_RAND_LINKS: return param != 0;
    default: return true;  // FF_INNEN
  }
}

bool Fehlflaeche_Feldlage(int form, int param, int* x, int* y) {
  if (!Fehlflaeche_Uses_Parameter(form, param)) return false;
  *x = kFeldlagen[form][param].x;
  *y = kFeldlagen[form][param].y;
  return true;
}

const TreeView_Image* Init_Fehlflaeche_Icon(int form) {
  if (form < 0 || form >= ANZAHL_FEHLFLAECHEN_FORMEN) return nullptr;
  Fehlflaeche_Icon& icon = g_icons[form];
  if (icon.ready) return &icon.image;
  Build_Icon(icon, form);
  TreeView_Image& im = icon.image;
  const int black = Nearest_Color_Index_(0, 0, 0);
  const int grey = Nearest_Color_Index_(192, 192, 192);
  const int blue = Nearest_Color_Index_(166, 202, 240);
  // The first layer lies on top: outline, then the grey border, then the fill.
  if (form == FF_INNEN) {
    // An opening inside the slab touches no border: black and light blue.
    im.layers = 2;
    im.colours[0] = black;
    im.colours[1] = blue;
    im.layer[0] = {kIcon_W, kIcon_H, kIcon_Row, icon.black};
    im.layer[1] = {kIcon_W, kIcon_H, kIcon_Row, icon.blue};
  } else {
    im.layers = 3;
    im.colours[0] = black;
    im.colours[1] = grey;
    im.colours[2] = blue;
    im.layer[0] = {kIcon_W, kIcon_H, kIcon_Row, icon.black};
    im.layer[1] = {kIcon_W, kIcon_H, kIcon_Row, icon.grey};
    im.layer[2] = {kIcon_W, kIcon_H, kIcon_Row, icon.blue};
  }
  icon.ready = true;
  return &im;
}

void Draw_Fehlflaeche_Picture(int x1, int y1, int x2, int y2, void* data) {
  int sx = 304, sy = 915;  // the inactive mark (no data)
  if (data != nullptr) {
    const Fehlflaeche* f = static_cast<const Fehlflaeche*>(data);
    if (f->Form < 0 || f->Form >= ANZAHL_FEHLFLAECHEN_FORMEN) return;
    sx = (f->Form % 4) * 304;
    sy = (f->Form / 4) * 305;
  }
  pxDrawPartialTransparentDIB_("MissAreaProp.bmp", sx, sy, sx + kTile - 1, sy + kTile - 2, x1, y1, x2, y2, 0, 0, 255,
                               255, 255);
}

int Select_Fehlflaeche_Type() {
  // The picture choice shows one cell of 62 × 49 pixels; its pop-up opens
  // below the field.
  const int w = 240, h = 155;
  int x1 = _NPIXEL_X / 2 - w / 2 + g_view.sel_dx, y1 = _NPIXEL_Y / 2 - h / 2 + g_view.sel_dy;
  int x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Fehlfläche erzeugen", 0);
  const char* zeilen[4] = {"Bitte wählen Sie", "den Typ der zu", "erzeugenden", "Fehlfläche aus"};
  for (int i = 0; i < 4; ++i) Draw_Funny_Text_to_PS_(x1 + 15, y1 + 45 + 16 * i, zeilen[i], 0x1000, 2);
  const int ax1 = x1 + 140, ay1 = y1 + 35, ax2 = x2 - 10, ay2 = y1 + 35 + kCell_H + 20;
  const int area = Create_Scrollable_Area(ax1, ay1, ax2, ay2, 0, 0);
  int form = 0;
  Add_Picture_Choice_to_Area(area, 4, 4, "MissAreaSel.bmp", kCell_W, kCell_H, ANZAHL_FEHLFLAECHEN_FORMEN, 0, &form,
                             nullptr);
  Update_Scrollable_Area(area);
  Add_Escape_Area_to_PS_(ax1, ay1, ax2, ay2, 20);
  Add_Single_Button_to_PS_(x1 + 15, y2 - 36, 0, 2, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + w / 2 - 13, y2 - 36, 0, 0, 0, "AUSSPARUNGEN");
  Add_Single_Button_to_PS_(x2 - 41, y2 - 36, 0, 1, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  int move_x = 0, move_y = 0;
  Prop_Sheet_Displacement_(&move_x, &move_y);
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
  Inquire_Prop_Sheet_Displacement_(&move_x, &move_y);
  g_view.sel_dx += move_x;
  g_view.sel_dy += move_y;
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

void Fill_Fehlflaechen_List(int area) {
  Clear_Area_Items(area);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  const int yellow = Nearest_RGB_Color_(255, 255, 0);
  int top = 4, n = 1;  // rows 20 pixels apart
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  for (Fehlflaeche* f = w.Erste_Fehlflaeche; f != nullptr; f = f->next, ++n, top += 20) {
    const int base = top + 14;  // base line of the row's texts
    if (f == w.Aktuelle_Fehlflaeche) Add_Box_to_Area(area, 0, top, 190, top + 19, yellow);
    // The check box's mark stands 20 pixels left of its (empty) label.
    Add_Check_Box_to_Area(area, 24, base, "", 0x1000, black, &f->Aktiv, nullptr);
    Add_Custom_Item_to_Area(area, 28, top + 4, 28 + kIcon_W - 1, top + 4 + kIcon_H - 1, f,
                            [](int a, int b, int c, int d, void* data) {
                              const Fehlflaeche* o = static_cast<const Fehlflaeche*>(data);
                              Draw_TreeViewImage_(Init_Fehlflaeche_Icon(o->Form), (a + c + 1) / 2, (b + d + 1) / 2,
                                                  Nearest_Color_Index_(0, 0, 0));
                            });
    char text[32];
    std::snprintf(text, sizeof text, "Fehlfläche %d", n);
    Add_Text_to_Area(area, 52, base, text, 0x1000, black, 0);
    Add_Hotspot_to_Area(area, 26, top, 190, top + 19, n - 1, &g_view.zeile);
  }
  Update_Scrollable_Area(area);
}

// Makes the clicked row's opening the current one; true when it changed.
bool Take_Clicked_Row() {
  if (g_view.zeile < 0) return false;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  Fehlflaeche* f = w.Erste_Fehlflaeche;
  for (int i = 0; f != nullptr && i < g_view.zeile; ++i) f = f->next;
  g_view.zeile = -1;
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
  const auto draw = [](int a, int b, int c, int d, void* data) { Draw_Fehlflaeche_Picture(a, b, c, d, data); };
  Add_Custom_Item_to_Area(area, 0, 0, kTile - 1, kTile - 2, f, draw);
  // The mark of an inactive opening lies under the number fields, so that
  // the values stay readable and can be mended.
  if (f->Aktiv == 0) Add_Custom_Item_to_Area(area, 0, 0, kTile - 1, kTile - 2, nullptr, draw);
  for (int p = 0; p < 4; ++p) {
    int x = 0, y = 0;
    if (!Fehlflaeche_Feldlage(f->Form, p, &x, &y)) continue;
    Add_Float_to_Area(area, x, y, Parameter(f, p), "%5.2f", 0x1000, black, nullptr);
    Set_Item_Range(area, &lastschema_bereich::kFehlflaeche[p]);
  }
  Set_Deckenplatte_from_Working();
  char text[96];
  std::snprintf(text, sizeof text, "- Bruttofläche: b = %.2f m, h = %.2f m -", Deckenplatte().W(), Deckenplatte().H());
  Add_Text_to_Area(area, 40, kTile + 18, text, 0x1000, Nearest_RGB_Color_(130, 130, 130), 0);
  Update_Scrollable_Area(area);
}

namespace {

// The five buttons of "Fehlflächen definieren": cells of 26 × 26 pixels in
// "MissAreaButs.bmp", one row per button, four cells side by side
// (inactive, normal, mouse over, pressed).
constexpr int kBut = 26, kBut_Step = 30;

void Draw_Openings_Button(int x, int y, int index, bool active) {
  const int col = active ? 1 : 0;
  pxDrawPartialTransparentDIB_("MissAreaButs.bmp", col * kBut, index * kBut, col * kBut + kBut - 1,
                               index * kBut + kBut - 1, x, y, x + kBut - 1, y + kBut - 1, 0, 0, -1, -1, -1);
}

}  // namespace

// The host's calculator: the tool JZTCALC of the EXEC folder, started
// without waiting (argument vector, no shell); one that cannot be started
// is named with the path it was looked for at.
void Start_JZT_Taschenrechner() {
  const char* exec = JZTGetEnv_("EXEC");
  const std::string path = std::string(exec != nullptr ? exec : "$JZT_EXEC") + "\\JZTCALC";
  const char* argv[] = {"JZTCALC", nullptr};
  Start_Tool("JZTCALC (Taschenrechner)", 1, path, argv);
}

void Edit_Fehlflaechen() {
  const int w = 560, h = 420;
  int x1 = _NPIXEL_X / 2 - w / 2 + g_view.edit_dx, y1 = _NPIXEL_Y / 2 - h / 2 + g_view.edit_dy;
  int x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Fehlflächen definieren", 0);
  const char* tips[5] = {"neue Fehlfläche erzeugen", "ausgewählte Fehlfläche löschen", "JZT-Taschenrechner",
                         "Hilfe", "bestätigen"};
  const int bx = x1 + 10, by = y1 + 30;
  Lastschema_Arbeitskopie& wk = Lastschema_Working();
  int ids[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    ids[i] = Add_Button_to_PS_(bx + kBut_Step * i, by, kBut, kBut, i + 1, tips[i]);
    Draw_Openings_Button(bx + kBut_Step * i, by, i, true);
  }
  // Delete is active only while a current opening exists.
  const auto set_delete = [&]() {
    const bool active = wk.Aktuelle_Fehlflaeche != nullptr;
    Change_Activity_PS_(ids[1], active ? 1 : 0);
    Draw_Openings_Button(bx + kBut_Step, by, 1, active);
  };
  set_delete();
  const int list = Create_Scrollable_Area(x1 + 10, y1 + 65, x1 + 200, y2 - 10, 0, 1);
  const int props = Create_Scrollable_Area(x1 + 228, y1 + 30, x2 - 10, y2 - 10, 0, 0);
  Add_Escape_Area_to_PS_(x1 + 10, y1 + 65, x1 + 200, y2 - 10, 11);
  Add_Escape_Area_to_PS_(x1 + 228, y1 + 30, x2 - 10, y2 - 10, 12);
  Set_Windows_Close_Button_(5);
  int move_x = 0, move_y = 0;
  Prop_Sheet_Displacement_(&move_x, &move_y);
  Fill_Fehlflaechen_List(list);
  Fill_Fehlflaeche_Props(props);
  Activate_Prop_Sheet_();
  // The areas are filled anew and shown at once (the host paints an area by
  // itself only when the sheet is activated).
  const auto refill = [&](bool with_list) {
    if (with_list) {
      Fill_Fehlflaechen_List(list);
      Redraw_Scrollable_Area(list);
    }
    Fill_Fehlflaeche_Props(props);
    Redraw_Scrollable_Area(props);
  };
  for (;;) {
    const int e = Edit_Prop_Sheet_();
    if (e == 5 || e < 0) break;
    switch (e) {
      case 1:
        if (Select_Fehlflaeche_Type()) {
          refill(true);
          set_delete();  // the new opening is the current one
        }
        break;
      case 2:  // active only while a current opening exists
        if (wk.Aktuelle_Fehlflaeche != nullptr) {
          Delete_Fehlflaeche(wk.Aktuelle_Fehlflaeche);
          refill(true);
          set_delete();  // inactive when none is left
        }
        break;
      case 3:
        Start_JZT_Taschenrechner();
        break;
      case 4:
        Helpview_("AUSSPARUNGEN");
        break;
      case 11:
        if (Edit_Scrollable_Area(list) | static_cast<int>(Take_Clicked_Row())) refill(true);
        break;
      case 12:
        if (Edit_Scrollable_Area(props)) refill(false);
        break;
      default:
        break;
    }
  }
  Inquire_Prop_Sheet_Displacement_(&move_x, &move_y);
  g_view.edit_dx += move_x;
  g_view.edit_dy += move_y;
  Release_Scrollable_Area(list);
  Release_Scrollable_Area(props);
  Undefine_Prop_Sheet_();
  Check_Fehlflaechen();
}

}  // namespace kuvo
