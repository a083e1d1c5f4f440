// Pages of result tab 5: one card per wall or column with the extreme
// loads of an action, the extreme design loads or the design result of its
// material; the utilisation overview and the corner displacements.
#include "common/cformat.h"
#include "distribution/pages.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "common/ttool.h"
#include "common/qdl/qdl_scene.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/actions_tab.h"
#include "common/widgets/mainareas.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {

constexpr int kStylePlain = 0x1000;
constexpr int kStyleHeading = 0x11000;

int Black() { return Nearest_RGB_Color_(0, 0, 0); }

// State of the result pages of tab 5.
struct Result_Pages_State {
  // Text buttons: active only when their text exists; a press stores 1
  // into `button_pressed`, which nothing reads. The buttons point to the
  // activity flags, which are never written.
  int button_pressed = 0;
  int active = 1;
  int inactive = 0;
  // The panel records of each material page, which its panels point to;
  // filled anew with each fill of the page.
  std::vector<Result_Panel_Daten> panel_data[6];
  // Kept between fills: the area the pages fill (-1: the main graphic
  // area) and the duration class chosen on the design-load page.
  int page_area = -1;
  int kled_choice = 5;
  // Entries of the duration-class choice; their colour is set with each
  // fill.
  Choice_Entry kled_entries[6] = {{0, "ständig"},       {0, "lang + ständig"},  {0, "mittel + länger"},
                                  {0, "kurz + länger"}, {0, "kürzer + länger"}, {0, "alle"}};
  // Picture numbers of the overview's rows by material code: the rows
  // point to them.
  int overview_pictures[6] = {21, 22, 25, 23, 24, 21};
  // Colours of the extremes table's frame, taken once.
  int white = -1, grey = -1;
};
// Process state: the view areas point into it while the pages are shown.
Result_Pages_State g_pages;

void Add_Text_Button(int area, int x, int y, const Text& text) {
  Add_Button_to_Area(area, x, y, 26, 15, "Load-Buttons.bmp", 469, Get_Area_Background(area), 0,
                     text.has_value() ? text->c_str() : "", 1, &g_pages.button_pressed,
                     text.has_value() ? &g_pages.active : &g_pages.inactive);
}

// Card frame: picture, title, material text and key plan. The title
// stands 20 pixels into the card's head band, so that the longest material
// text ("freies Material,  Länge = 10.00 m", 238 pixels from x + 90) ends
// inside the band's 333 pixels and a title of three digits ("Pfeiler 140",
// 78 pixels bold) ends before a material text at x + 110.
void Add_Card_Frame(int area, int x, int picture_y2, const std::string& title, const std::string& material,
                    int material_x, const Objekt* o) {
  Add_Picture_to_Area(area, "EinwExtrLoad.bmp", x, 20, x + 332, picture_y2, Get_Area_Background(area));
  Add_Text_to_Area(area, x + 20, 35, title.c_str(), kStyleHeading, Black(), 0);
  Add_Text_to_Area(area, x + material_x, 35, material.c_str(), kStylePlain, Black(), 0);
  Add_Custom_Item_to_Area(area, x + 40, 55, x + 265, 160, const_cast<Objekt*>(o), &Draw_Key_Plan);
}

std::string Wall_Material_Text(const Objekt& o) {
  static const char* const kText[6] = {"Holztafel,  Länge = %.2f m",    "Mauerwerk,  Länge = %.2f m",
                                       "Stahlbeton,  Länge = %.2f m",   "Stahlverband,  Länge = %.2f m",
                                       "freies Material,  Länge = %.2f m", "Vollholzwand,  Länge = %.2f m"};
  const int m = o.Eigenschaften.Material;
  return Format_String(m >= 0 && m < 6 ? kText[m] : "???,  Länge = %.2f m", o.Laenge);
}

const char* Column_Material_Text(int m) {
  static const char* const kText[6] = {"Holz", "Mauerwerk", "Stahlbeton", "Stahl", "freies Material", "Vollholzwand"};
  return m >= 0 && m < 6 ? kText[m] : "???";
}

std::string Title(const char* fmt, int number) {
  char buf[48];
  std::snprintf(buf, sizeof buf, fmt, number);
  return buf;
}

// Standard card frame of the load pages.
void Add_Load_Card_Frame(int area, int x, const Objekt& o, int picture_y2) {
  if (o.Eigenschaften.Stuetze == 0)
    Add_Card_Frame(area, x, picture_y2, Title("Wand %d", o.Nummer), Wall_Material_Text(o), 90, &o);
  else
    Add_Card_Frame(area, x, picture_y2, Title("Stütze %d", o.Nummer),
                   Column_Material_Text(o.Eigenschaften.Material), 110, &o);
}

// Extremes table of a wall with its frame's top at y0.
void Add_Extremes_Table(int area, int x, int y0, const Objekt_Extremes& rec) {
  Draw_Extremes_Table_Frame(area, x + 30, y0, rec);
  int r = 0;
  const int black = Black();
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i < 8; ++i) {
      if (rec.flag[static_cast<size_t>(8 * half + i)] == 0) continue;
      const int y = y0 + 52 + 18 * r;
      const auto& row = half == 0 ? rec.maxRow[static_cast<size_t>(i)] : rec.minRow[static_cast<size_t>(i)];
      const int xs[3] = {x + 100, x + 178, x + 256};
      for (int j = 0; j < 3; ++j)
        Add_Text_to_Area(area, xs[j], y, Format_String("%.2f", row[static_cast<size_t>(j)]).c_str(), 0, black, 1);
      Add_Text_Button(area, x + 273, y - 11, half == 0 ? rec.Max_Text(i) : rec.Min_Text(i));
      Add_Text_Button(area, x, y - 11, rec.Label(8 * half + i));
      ++r;
    }
  }
}

// Column block of the design-load page with its reference line Y.
void Add_Column_Block(int area, int x, int Y, const Objekt_Extremes& rec) {
  Add_Picture_to_Area(area, "ExtrLoadSt.bmp", x, Y - 51, x + 300, Y + 150, Get_Area_Background(area));
  Add_Text_to_Area(area, x + 125, Y - 38, Format_String("%.2f", rec.maxRow[0][0]).c_str(), kFontBold, Black(), 1);
  Add_Text_to_Area(area, x + 125, Y - 20, Format_String("%.2f", rec.minRow[0][0]).c_str(), kFontBold, Black(), 1);
  Add_Text_Button(area, x + 165, Y - 48, rec.Max_Text(0));
  Add_Text_Button(area, x + 165, Y - 30, rec.Min_Text(0));
}

const Objekt_Extremes* Find_Record(const Extremes_Array* list, const Objekt* o) {
  if (list == nullptr) return nullptr;
  for (const Objekt_Extremes& r : *list)
    if (r.objekt == o) return &r;
  return nullptr;
}

// Walls first, then columns, in the order of the array.
std::vector<const Objekt_Extremes*> Cards_in_Order(const Extremes_Array& list) {
  std::vector<const Objekt_Extremes*> out;
  for (int pass = 0; pass < 2; ++pass)
    for (const Objekt_Extremes& r : list)
      if (r.objekt != nullptr && r.objekt->Eigenschaften.Stuetze == pass) out.push_back(&r);
  return out;
}

const Choice_Entry* KLED_Set_Entries() {
  const int black = Black();
  for (Choice_Entry& e : g_pages.kled_entries) e.colour = black;
  return g_pages.kled_entries;
}

bool Is_Timber_Card(const Objekt& o) {
  const int m = o.Eigenschaften.Material;
  return o.Eigenschaften.Stuetze == 0 ? (m == MAT_HOLZ || m == MAT_VOLLHOLZ) : m == MAT_HOLZ;
}

// Plain panel of a material without its own result panel: the maximum
// utilisation as a bar, or the error state.
void Draw_Plain_Result_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  const Overview_Werte w = Get_Overview_Werte(p->Material, p->Stuetze, p->Result);
  Pop_RFont_(kStylePlain);
  pxFgc_(Black());
  pxText_(x1 + 10, y1 + 30, "maximale Ausnutzung", -1);
  if (p->Material == MAT_STAHLBETON && p->Stuetze != 0) {
    if (w.u >= 0)
      pxText_(x1 + 10, y1 + 55, Format_String("erf. As = %.1f cm²", w.a_sh).c_str(), -1);
    else pxText_(x1 + 10, y1 + 55, "keine Angaben", -1);
  } else {
    Draw_Ausnutzung_Bar(x1 + 10, y1 + 55, w.u);
  }
  Push_RFont_();
}

struct Material_Page_Row {
  const char* title;
  const char* material;  // with "%.2f" for the length
  int material_x;
  int x1, y1, x2, y2;  // panel rectangle relative to the card's x
};

// A result page of the persistent and transient situation begun afresh: its
// area cleared and the situation's extremes, or null (the page then stays
// empty) when the calculation formed none.
const Extremes_Array* Begin_Situation_Page(int& area) {
  area = Result_Page_Area();
  Clear_Area_Items(area);
  const Extremes_Array* list = Get_Situation_Extremes(SIT_SUV);
  if (list == nullptr) Update_Scrollable_Area(area);
  return list;
}

// One material page: cards of the walls, then of the columns.
void Fill_Material_Page(int page, int material, const Material_Page_Row& wall, const Material_Page_Row* column) {
  int area = 0;
  const Extremes_Array* list = Begin_Situation_Page(area);
  std::vector<Result_Panel_Daten>& data = g_pages.panel_data[page];
  data.clear();
  if (list == nullptr) return;
  data.reserve(list->size());  // the pointers handed to the panels stay valid
  const Walltype_Module* m = Get_Walltype_Module(material);
  int card = 0;
  for (const Objekt_Extremes* rec : Cards_in_Order(*list)) {
    const Objekt& o = *rec->objekt;
    const int col = o.Eigenschaften.Stuetze != 0 ? 1 : 0;
    if (o.Eigenschaften.Material != material) continue;
    if (col == 1 && column == nullptr) continue;  // solid-timber columns have no card
    const Material_Page_Row& row = col == 0 ? wall : *column;
    const int x = 20 + 350 * card++;
    const std::string mat = col == 0 ? Format_String(row.material, o.Laenge) : std::string(row.material);
    Add_Card_Frame(area, x, 174, Title(row.title, o.Nummer), mat, row.material_x, &o);
    Result_Panel_Daten d;
    d.Nummer = o.Nummer;
    d.Material = o.Eigenschaften.Material;
    d.Stuetze = col;
    d.Laenge = o.Laenge;
    d.Hoehe = Basics().Hoehe_Wand;
    d.Daten = m != nullptr && m->Teilsatz != nullptr ? m->Teilsatz(o.Eigenschaften) : nullptr;
    d.Result = o.Eigenschaften.Result.get();
    data.push_back(d);
    // A panel entered into the table wins over the module's own.
    Result_Panel_Fct fct = Result_Panel_Functions()[static_cast<size_t>(material)][static_cast<size_t>(col)];
    if (fct == nullptr && m != nullptr) fct = m->Result_Panel[col];
    if (fct == nullptr) fct = &Draw_Plain_Result_Panel;
    Add_Custom_Item_to_Area(area, x + row.x1, row.y1, x + row.x2, row.y2, &data.back(), fct);
  }
  Update_Scrollable_Area(area);
}

}  // namespace

int Result_Page_Area() { return g_pages.page_area >= 0 ? g_pages.page_area : Get_Main_Graphic_Area(); }
void Set_Result_Page_Area(int area) { g_pages.page_area = area; }

std::array<std::array<Result_Panel_Fct, 2>, 6>& Result_Panel_Functions() {
  // Process state: a registry filled at start-up by the material modules.
  static std::array<std::array<Result_Panel_Fct, 2>, 6> table{};
  return table;
}

int& KLED_Set_Choice() { return g_pages.kled_choice; }

int Count_Extremes_Rows(const Objekt_Extremes& rec) {
  int n = 0;
  for (int32_t f : rec.flag)
    if (f != 0) ++n;
  return n;
}

void Draw_Extremes_Table_Frame(int area, double xd, double yd, const Objekt_Extremes& rec) {
  if (g_pages.white < 0) {
    g_pages.white = Nearest_RGB_Color_(255, 255, 255);
    g_pages.grey = Nearest_RGB_Color_(120, 120, 120);
  }
  const int white = g_pages.white, grey = g_pages.grey;
  const int x = static_cast<int>(xd), y = static_cast<int>(yd);
  const int n = Count_Extremes_Rows(rec);
  const int bottom = y + 42 + 18 * n;
  Add_Box_to_Area(area, x, y, x + 234, y + 35, white);
  const char* heads[3] = {"qa", "qe", "H"};
  for (int j = 0; j < 3; ++j) Add_Text_to_Area(area, x + 35 + 78 * j, y + 15, heads[j], kStyleHeading, Black(), 0);
  Add_Text_to_Area(area, x + 25, y + 30, "kN/m", kStylePlain, Black(), 0);
  Add_Text_to_Area(area, x + 103, y + 30, "kN/m", kStylePlain, Black(), 0);
  Add_Text_to_Area(area, x + 188, y + 30, "kN", kStylePlain, Black(), 0);
  for (int yy : {y, y + 35, bottom}) Add_Line_to_Area(area, x, yy, x + 234, yy, grey);
  for (int xx : {x, x + 78, x + 156, x + 234}) Add_Line_to_Area(area, xx, y, xx, bottom, grey);
}

void Key_Plan_Point(int x1, int y1, int x2, int y2, double Lx, double Ly, double ox, double oy, double px,
                    double py, int* sx, int* sy) {
  const double w = x2 - x1, h = y2 - y1;
  double s = 1.0;
  if (Ly > 0 && h > 0 && Lx / Ly <= w / h) s = h / Ly;
  else if (Lx > 0) s = w / Lx;
  const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  *sx = static_cast<int>((px - (Lx / 2 - ox)) * s + cx);
  *sy = static_cast<int>((py - (Ly / 2 - oy)) * s + cy);
}

void Draw_Key_Plan(int x1, int y1, int x2, int y2, void* user_data) {
  const auto* element = static_cast<const Objekt*>(user_data);
  const int grey = Nearest_RGB_Color_(192, 192, 192);
  const int red = Nearest_RGB_Color_(255, 0, 0);
  const Basics_Daten& b = Basics();
  auto line = [&](const Objekt& o, int dx, int dy) {
    int ax, ay, ex, ey;
    Key_Plan_Point(x1, y1, x2, y2, b.Lx, b.Ly, b.ox, b.oy, o.xa, o.ya, &ax, &ay);
    if (o.Eigenschaften.Stuetze != 0) {
      ex = ax, ey = ay;
    } else {
      Key_Plan_Point(x1, y1, x2, y2, b.Lx, b.Ly, b.ox, b.oy, o.xe, o.ye, &ex, &ey);
    }
    pxLine_(ax + dx, ay + dy, ex + dx, ey + dy);
  };
  pxFgc_(grey);
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    for (int d = 0; d < 4; ++d) line(*o, d & 1, d >> 1);
  if (element == nullptr) return;
  pxFgc_(grey);
  for (int dx = 0; dx <= 3; ++dx)
    for (int dy = 0; dy <= 3; ++dy) line(*element, dx, dy);
  pxFgc_(Black());
  for (int dx = -1; dx <= 2; ++dx)
    for (int dy = -1; dy <= 2; ++dy) line(*element, dx, dy);
  pxFgc_(red);
  for (int d = 0; d < 4; ++d) line(*element, d & 1, d >> 1);
}

void Fill_Einwirkung_Extremes_Page(const Einwirkung* action) {
  const int area = Result_Page_Area();
  Clear_Area_Items(area);
  if (action == nullptr || action->extremes == nullptr) {
    Update_Scrollable_Area(area);
    return;
  }
  const Einwirkung_Extremes& ex = *action->extremes;
  const int black = Black();
  int card = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < ex.extremes_k.size() && i < ex.extremes_d.size(); ++i) {
      const Objekt_Extremes& k = ex.extremes_k[i];
      const Objekt_Extremes& d = ex.extremes_d[i];
      if (k.objekt == nullptr || k.objekt->Eigenschaften.Stuetze != pass) continue;
      const Objekt& o = *k.objekt;
      const int x = 20 + 350 * card++;
      if (pass == 0) {
        Add_Load_Card_Frame(area, x, o, 170);
        Add_Text_to_Area(area, x, 200, "Extremale (charakteristisch)", 0x11004, black, 0);
        Add_Extremes_Table(area, x, 210, k);
        const int yf = 292 + 18 * Count_Extremes_Rows(k);
        Add_Text_to_Area(area, x, yf, "Extremale (faktorisiert)", 0x11004, black, 0);
        const char* sit = action->type == EWT_ERDBEBEN   ? "für die Erdbeben-Bemessungssituation"
                          : action->type == EWT_SONDERLAST ? "für die außergewöhnliche Bemessungssituation"
                                                           : "für die ständige und vorübergehende Bemessungssituation";
        Add_Text_to_Area(area, x, yf + 12, sit, 0x41006, black, 0);
        Add_Extremes_Table(area, x, yf + 20, d);
      } else {
        Add_Picture_to_Area(area, "EinwExtrLoadSt.bmp", x, 20, x + 332, 566, Get_Area_Background(area));
        Add_Text_to_Area(area, x + 40, 35, Title("Stütze %d", o.Nummer).c_str(), kStyleHeading, black, 0);
        Add_Text_to_Area(area, x + 110, 35, Column_Material_Text(o.Eigenschaften.Material), kStylePlain, black, 0);
        Add_Custom_Item_to_Area(area, x + 40, 55, x + 265, 160, const_cast<Objekt*>(&o), &Draw_Key_Plan);
        const Objekt_Extremes* recs[2] = {&k, &d};
        const int ys[2][2] = {{223, 241}, {428, 446}};
        for (int s = 0; s < 2; ++s) {
          Add_Text_to_Area(area, x + 125, ys[s][0], Format_String("%.2f", recs[s]->maxRow[0][0]).c_str(), kFontBold,
                           black, 1);
          Add_Text_to_Area(area, x + 125, ys[s][1], Format_String("%.2f", recs[s]->minRow[0][0]).c_str(), kFontBold,
                           black, 1);
          Add_Text_Button(area, x + 166, ys[s][0] - 10, recs[s]->Max_Text(0));
          Add_Text_Button(area, x + 166, ys[s][1] - 10, recs[s]->Min_Text(0));
        }
      }
    }
  }
  Update_Scrollable_Area(area);
}

void Fill_Nachweislasten_Page(int kind) {
  int area = 0;
  const Extremes_Array* suv = Begin_Situation_Page(area);
  if (suv == nullptr) return;
  const int black = Black();
  int& kled = KLED_Set_Choice();
  if (kled < 0 || kled > 5) kled = 5;
  int card = 0;
  for (const Objekt_Extremes* base : Cards_in_Order(*suv)) {
    const Objekt& o = *base->objekt;
    const bool column = o.Eigenschaften.Stuetze != 0;
    const int x = 20 + 350 * card++;
    Add_Load_Card_Frame(area, x, o, 174);
    struct Block {
      int situation;
      std::vector<const char*> heading;
    };
    std::vector<Block> blocks;
    const bool timber = kind == 0 && Is_Timber_Card(o);
    if (kind == 0) {
      if (timber) blocks.push_back({kled, {"für die ständige", "und vorübergehende", "Bemessungssituation"}});
      else blocks.push_back({SIT_SUV, {"für die ständige und vorüber-", "gehende Bemessungssituation"}});
      blocks.push_back({SIT_AG, {"für die außergewöhnliche Bemessungssituation"}});
      blocks.push_back({SIT_EB, {"für die Erdbeben-Bemessungssituation"}});
      blocks.push_back({SIT_EQU, {"für die Lagesicherheit (EQU)"}});
    } else {
      blocks.push_back({SIT_GBQS, {"für die quasiständige Kombination"}});
      blocks.push_back({SIT_GBHF, {"für die häufige Kombination"}});
      blocks.push_back({SIT_GBSL, {"für die seltene Kombination"}});
    }
    int Y = column ? 282 : 285;
    for (size_t b = 0; b < blocks.size(); ++b) {
      const Objekt_Extremes* rec = Find_Record(Get_Situation_Extremes(blocks[b].situation), &o);
      if (rec == nullptr) continue;  // the situation was not formed
      const auto& h = blocks[b].heading;
      const int top = Y - 62 - 14 * (static_cast<int>(h.size()) - 1);
      for (size_t l = 0; l < h.size(); ++l)
        Add_Text_to_Area(area, x, top + 14 * static_cast<int>(l), h[l], kStyleHeading, black, 0);
      if (timber && b == 0) {
        Add_Text_to_Area(area, x + 139, Y - 70, "KLED = ", kStylePlain, black, 0);
        // 8 characters' room (112 pixels) hold the longest set, "kürzer +
        // länger" (105 pixels); the frame then ends at x + 330, before the
        // next card at x + 350.
        Add_Choice_to_Area(area, x + 192, Y - 70, KLED_Set_Entries(), kStylePlain, 8, 6, &kled, nullptr);
      }
      if (column) {
        Add_Column_Block(area, x, Y, *rec);
        Y += 184;
      } else {
        Add_Extremes_Table(area, x, Y - 45, *rec);
        Y += 87 + 18 * Count_Extremes_Rows(*rec);
      }
    }
  }
  Update_Scrollable_Area(area);
}

namespace {

// The result page of each material (in the order of the pages): the texts
// and column places of its wall rows and, where the material has columns,
// of its column rows.
struct Result_Page {
  int material;
  Material_Page_Row wall;
  Material_Page_Row column;
  bool has_columns;
};
const Result_Page kResult_Pages[6] = {
    {MAT_HOLZ, {"Holztafel %d", "Länge = %.2f m", 140, 0, 175, 310, 420}, {"Stütze %d", "Holz", 110, 0, 175, 310, 420},
     true},
    // The wall panel of the checks in the wall axis runs down three heights.
    {MAT_MAUERWERK, {"Wand %d", "Länge = %.2f m", 140, 0, 175, 310, 560},
     {"Pfeiler %d", "Mauerwerkspfeiler", 110, 50, 195, 260, 420}, true},
    {MAT_STAHLBETON, {"Wand %d", "Stahlbeton,  Länge = %.2f m", 90, 0, 175, 310, 420},
     {"Stütze %d", "Stahlbetonstütze", 110, 0, 175, 310, 420}, true},
    {MAT_STAHL, {"Wand %d", "Stahlverband,  Länge = %.2f m", 90, 0, 175, 310, 820},
     {"Stütze %d", "Stahlstütze", 110, 0, 175, 310, 420}, true},
    {MAT_FREI, {"Wand %d", "freies Material,  Länge = %.2f m", 90, 0, 175, 310, 420},
     {"Stütze %d", "freies Material", 110, 0, 175, 310, 420}, true},
    {MAT_VOLLHOLZ, {"Wand %d", "Vollholzwand,  Länge = %.2f m", 90, 0, 175, 310, 820}, {}, false},
};

void Fill_Result_Page(int page) {
  const Result_Page& p = kResult_Pages[page];
  Fill_Material_Page(page, p.material, p.wall, p.has_columns ? &p.column : nullptr);
}

}  // namespace

void Fill_Holztafel_Result_Page() { Fill_Result_Page(0); }
void Fill_Mauerwerk_Result_Page() { Fill_Result_Page(1); }
void Fill_Stahlbeton_Result_Page() { Fill_Result_Page(2); }
void Fill_Stahlverband_Result_Page() { Fill_Result_Page(3); }
void Fill_Frei_Result_Page() { Fill_Result_Page(4); }
void Fill_Vollholzwand_Result_Page() { Fill_Result_Page(5); }

// ---- Utilisation overview ---------------------------------------------------

// An element whose material record was refused on reading was not checked,
// whatever its result record holds: no valid result.
Overview_Werte Get_Overview_Werte(const Objekt& o) {
  if (!Get_Materialdaten_Fehler(o).empty()) {
    Overview_Werte w;
    w.u = -1.0;
    return w;
  }
  return Get_Overview_Werte(o.Eigenschaften.Material, o.Eigenschaften.Stuetze, o.Eigenschaften.Result.get());
}

Overview_Werte Get_Overview_Werte(int material, int column_flag, const Objekt_Result* r) {
  Overview_Werte w;
  const Walltype_Module* m = Get_Walltype_Module(material);
  if (m == nullptr) return w;
  const int column = column_flag != 0 ? 1 : 0;
  // A module without overview values of its own shows its maximum utilisation.
  if (m->Uebersicht != nullptr) {
    w = m->Uebersicht(column, r);
  } else {
    double (*max)(const Objekt_Result*) = column != 0 ? m->MaxAusnutzung_Stuetze : m->MaxAusnutzung_Wand;
    if (max != nullptr) w.u = max(r);
  }
  return w;
}

std::vector<Overview_Text> Overview_Reinforcement_Texts(const Overview_Werte& w, bool column) {
  std::vector<Overview_Text> out;
  if (w.u < 0) return out;
  if (column) {
    out.push_back({160, Format_String("%.1f cm²", w.a_sh)});
  } else {
    out.push_back({155, Format_String("%.1f cm²/m", w.a_sh)});
    out.push_back({235, Format_String("%.1f cm²/m", w.a_sv)});
    if (w.As_z > 0.1) out.push_back({315, Format_String("%.2f cm²", w.As_z)});
  }
  return out;
}

const char* Overview_Type_Text(int material, int column) {
  static const char* const kWall[6] = {"Holztafel", "Mauerwerk", "Stahlbeton", "Stahlverband", "Sonstige", "Vollholzwand"};
  static const char* const kColumn[6] = {"Holzstütze", "Mauerpfeiler", "Stahlbeton", "Stahlstütze", "Sonstige",
                                         "Vollholzwand"};
  if (material < 0 || material > 5) return "";
  return column != 0 ? kColumn[material] : kWall[material];
}

void Draw_Ausnutzung_Overview_Row(int x1, int y1, int, int y2, void* user_data) {
  const auto* o = static_cast<const Objekt*>(user_data);
  if (o == nullptr) return;
  const Overview_Werte w = Get_Overview_Werte(*o);
  const bool concrete = o->Eigenschaften.Material == MAT_STAHLBETON;
  const bool column = o->Eigenschaften.Stuetze != 0;
  Pop_RFont_(kStylePlain);
  // The item starts at the row's base line: bar and texts stand on it.
  const int base = y1;
  (void)y2;
  if (concrete && column) {
    pxFgc_(Nearest_RGB_Color_(140, 140, 140));
    pxText_(x1, base, "keine Angaben", -1);
  } else {
    Draw_Ausnutzung_Bar(x1, base, w.u);
  }
  if (concrete) {
    pxFgc_(Black());
    for (const Overview_Text& t : Overview_Reinforcement_Texts(w, column))
      pxText_(x1 + t.dx, base, t.text.c_str(), -1);
  }
  Push_RFont_();
}

void Fill_Ausnutzung_Overview_Page() {
  int area = 0;
  const Extremes_Array* list = Begin_Situation_Page(area);
  if (list == nullptr) return;
  const int black = Black();
  Add_Text_to_Area(area, 30, 45, "Wand", kStylePlain, black, 0);
  Add_Text_to_Area(area, 70, 45, "Typ", kStylePlain, black, 0);
  Add_Text_to_Area(area, 180, 45, "maximale Ausnutzung", kStylePlain, black, 0);
  // The three reinforcement heads stand each in its column between the
  // rules at 328, 408, 488 and 570; in the narrow text font (6-pixel cells)
  // "erf. as(hor)" takes 72 of the column's 80 pixels, in the normal font
  // it would run over the rule.
  constexpr int kStyleNarrow = 0x1003;
  Add_Text_to_Area(area, 333, 45, "erf. as(hor)", kStyleNarrow, black, 0);
  Add_Text_to_Area(area, 413, 45, "erf. as(ver)", kStyleNarrow, black, 0);
  Add_Text_to_Area(area, 493, 45, "erf. As(Zug)", kStyleNarrow, black, 0);
  Add_Line_to_Area(area, 20, 50, 570, 50, black);
  auto add_row = [&](const Objekt& o, int y) {
    const int m = o.Eigenschaften.Material;
    Add_Text_to_Area(area, 50, y, Title("%d", o.Nummer).c_str(), kStylePlain, black, 1);
    if (m >= 0 && m < 6)
      Add_Custom_Item_to_Area(area, 71, y - 12, 93, y + 5, &g_pages.overview_pictures[m], &Draw_Load_Button);
    // The type stands between its picture (to 93) and the rule at 173: in
    // the narrow font the longest ("Vollholzwand", "Stahlverband",
    // "Mauerpfeiler") take 72 of the 80 pixels.
    Add_Text_to_Area(area, 93, y, Overview_Type_Text(m, o.Eigenschaften.Stuetze), kStyleNarrow, black, 0);
    Add_Custom_Item_to_Area(area, 182, y, 260, y + 13, const_cast<Objekt*>(&o), &Draw_Ausnutzung_Overview_Row);
  };
  int y = 70;
  int columns = 0;
  for (const Objekt_Extremes& r : *list) {
    if (r.objekt == nullptr) continue;
    if (r.objekt->Eigenschaften.Stuetze != 0) {
      ++columns;
      continue;
    }
    add_row(*r.objekt, y);
    y += 20;
  }
  for (int x : {66, 173, 328, 408, 488}) Add_Line_to_Area(area, x, 33, x, y - 18, black);
  if (columns > 0) {
    const int first = y + 45;
    const int head = first - 25;
    // Left of the rule at 66, in the narrow font as the types.
    Add_Text_to_Area(area, 24, head, "Stütze", kStyleNarrow, black, 0);
    Add_Text_to_Area(area, 70, head, "Typ", kStylePlain, black, 0);
    Add_Text_to_Area(area, 180, head, "maximale Ausnutzung", kStylePlain, black, 0);
    Add_Text_to_Area(area, 333, head, "erf. As(ver)", kStyleNarrow, black, 0);
    Add_Line_to_Area(area, 20, head + 5, 400, head + 5, black);
    y = first;
    for (const Objekt_Extremes& r : *list) {
      if (r.objekt == nullptr || r.objekt->Eigenschaften.Stuetze == 0) continue;
      add_row(*r.objekt, y);
      y += 20;
    }
    for (int x : {66, 173, 328}) Add_Line_to_Area(area, x, head + 5 - 12, x, y, black);
  }
  Update_Scrollable_Area(area);
}

// ---- Corner displacements ---------------------------------------------------

void Eckpunkt_Koordinaten(int k, double Lx, double Ly, double ox, double oy, double* x, double* y) {
  // + 0.0 turns −0 into 0, so that a plan without offsets shows "0.00".
  *x = ((k == 2 || k == 4) ? Lx - ox : -ox) + 0.0;
  *y = ((k == 3 || k == 4) ? Ly - oy : -oy) + 0.0;
}

void Fill_Eckpunkt_Verschiebungen_Page() {
  // 11 × 11 marker: a ring and a filled disc.
  static const unsigned char kRing[22] = {0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x80, 0x20, 0x80, 0x20, 0x80,
                                          0x20, 0x80, 0x20, 0x80, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00};
  static const unsigned char kDisc[22] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F,
                                          0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};
  static const Mask_Record ring{11, 11, 2, kRing};
  static const Mask_Record disc{11, 11, 2, kDisc};
  static const int kCorner[4][2] = {{81, 44}, {196, 44}, {81, 122}, {196, 122}};
  const int area = Result_Page_Area();
  Clear_Area_Items(area);
  const int black = Black();
  const bool earthquake = Get_Anzahl_Geschosse() > 0;
  const Basics_Daten& b = Basics();
  for (int k = 1; k <= 4; ++k) {
    const int x = 20 + 350 * (k - 1);
    // The picture holds four combination blocks; without earthquake storeys
    // the fourth is covered (a shorter rectangle would squeeze the picture).
    Add_Picture_to_Area(area, "ExtrDef.bmp", x, 20, x + 298, 928, Get_Area_Background(area));
    if (!earthquake) Add_Box_to_Area(area, x, 739, x + 298, 928, Get_Area_Background(area));
    Add_Text_to_Area(area, x + 40, 35, Title("Punkt %d", k).c_str(), kStyleHeading, black, 0);
    double px = 0, py = 0;
    Eckpunkt_Koordinaten(k, b.Lx, b.Ly, b.ox, b.oy, &px, &py);
    char buf[96];
    Format_Text(buf, sizeof buf, "bei x = %.2f m, y = %.2f m", px, py);
    Add_Text_to_Area(area, x + 100, 35, buf, kStylePlain, black, 0);
    const int mx = x + kCorner[k - 1][0] - 5, my = 20 + kCorner[k - 1][1] - 5;
    Add_Mask_to_Area(area, mx, my, &ring, Nearest_RGB_Color_(128, 0, 0));
    Add_Mask_to_Area(area, mx, my, &disc, Nearest_RGB_Color_(255, 0, 0));
    const int combinations = earthquake ? 4 : 3;
    for (int c = 0; c < combinations; ++c) {
      const Eckpunkt_Extremes& e = Get_Deformation_Extremes(c, k - 1);
      for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < 3; ++r) {
          const int line = (half == 0 ? 262 : 317) + 18 * r + 190 * c;
          const auto& vals = half == 0 ? e.max[static_cast<size_t>(r)] : e.min[static_cast<size_t>(r)];
          for (int j = 0; j < 3; ++j)
            Add_Text_to_Area(area, x + 125 + 78 * j, line,
                             Format_String("%.4f", vals[static_cast<size_t>(j)] * 1000.0).c_str(),
                             j == r ? kFontBold : 0, black, 1);
          Add_Text_Button(area, x + 303, line - 11,
                          half == 0 ? e.maxText[static_cast<size_t>(r)] : e.minText[static_cast<size_t>(r)]);
        }
      }
    }
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
