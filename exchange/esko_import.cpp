#include "exchange/esko_import.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/files/kfile.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "exchange/esko_archive.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "model/project.h"
#include "model/undo.h"

namespace kuvo {
namespace {

// State of the import sheet and of the model file read for one import.
struct Import_State {
  // Points and lines of the model file: filled by the readers, emptied when
  // an import ends.
  std::vector<Kaspo_Punkt> points;
  std::vector<Kaspo_Linie> lines;
  // Why the points or lines of the model file were refused (German), empty
  // when they were read or simply missing.
  std::string befund;
  // Presets of the new walls and columns; set back each time the sheet opens.
  Objekt wall_template;
  Objekt column_template;
  // Set at start-up: the properties sheet that edits a preset.
  ESKO_Properties_Editor editor = nullptr;
  // One showing of the sheet, begun afresh when it opens: the button
  // pressed since the last fill, whether the import ran and its answer.
  struct Showing {
    int pressed = 0;
    int done = 0;
    int result = 0;
  } showing;
  // Activity flags the page's buttons point to; never written.
  int active = 1, inactive = 0;
  // The page's colours, taken once.
  int white = -1, teal = -1, red = -1;
};
// Process state: the sheet's items point into it while it is shown.
Import_State g_import;

// Largest coordinate of a point of the model file (m): far beyond any slab.
constexpr double kMax_Koordinate = 1.0e6;

void Abbruch(const std::string& reason) {
  std::printf("XIMPORT: %s\n", reason.c_str());
  Init_Message_();
  Set_Message_Title_("Abbruch");
  Fill_Message_(reason.c_str());
  Fill_Message_("Das Gebäudemodell bleibt unverändert.");
  Draw_Message_();
}

// The first line with that number whose two points exist.
Kaspo_Linie* Find_Line_by_Number(int number) {
  for (Kaspo_Linie& l : g_import.lines)
    if (l.number == number && l.start >= 0 && l.end >= 0) return &l;
  return nullptr;
}

Kaspo_Punkt* Find_Point_by_Number(int number) {
  for (Kaspo_Punkt& p : g_import.points)
    if (p.number == number) return &p;
  return nullptr;
}

// Reads `count` lines of a section with the given reader; false at a line
// that is missing or incomplete.
template <class Parse>
bool Read_Section_Lines(FILE* f, int count, Parse parse) {
  char line[200];
  for (int i = 0; i < count; ++i)
    if (std::fgets(line, sizeof line, f) == nullptr || !parse(line)) return false;
  return true;
}

void Read_Kaspo_Circles(FILE* f) {
  int count = 0;
  if (Find_Section(f, "CIRCLES", &count) == 0) return;
  char line[200];
  for (int i = 0; i < count; ++i) {
    int index = 0;
    double value = 0;
    if (std::fgets(line, sizeof line, f) == nullptr || std::sscanf(line, "%d%lf", &index, &value) != 2 ||
        !std::isfinite(value))
      return;
    for (Kaspo_Linie& l : g_import.lines)
      if (l.index == index) {
        l.extra = value;
        break;
      }
  }
}

void Set_Template_Width(Objekt& t) {
  t.Breite = t.Eigenschaften.Stuetze == 1 ? 0.0 : Get_Eigenschaften_Wanddicke(t.Eigenschaften);
}

}  // namespace

std::vector<Kaspo_Punkt>& Kaspo_Points() { return g_import.points; }
std::vector<Kaspo_Linie>& Kaspo_Lines() { return g_import.lines; }
Objekt& ESKO_Wall_Template() { return g_import.wall_template; }
Objekt& ESKO_Column_Template() { return g_import.column_template; }
void Set_ESKO_Properties_Editor(ESKO_Properties_Editor editor) { g_import.editor = editor; }

void Reset_ESKO_Templates() {
  for (Objekt* t : {&g_import.wall_template, &g_import.column_template}) {
    t->Nummer = 0;
    t->Gruppe = 0;
    t->Eigenschaften = Default_Eigenschaften();
    t->Eigenschaften.Material = MAT_MAUERWERK;
  }
  g_import.wall_template.Eigenschaften.Stuetze = 0;
  g_import.column_template.Eigenschaften.Stuetze = 1;
  Set_Template_Width(g_import.wall_template);
  Set_Template_Width(g_import.column_template);
}

Kaspo_Punkt* Find_Kaspo_Point(int index) {
  for (Kaspo_Punkt& p : g_import.points)
    if (p.index == index) return &p;
  return nullptr;
}

int Read_Kaspo_Points(FILE* f) {
  g_import.points.clear();
  int count = 0;
  if (Find_Section(f, "POINTS", &count) == 0 || count <= 0) return 0;
  g_import.befund.clear();
  const bool ok = Read_Section_Lines(f, count, [](const char* line) {
    Kaspo_Punkt p;
    int skipped = 0;
    if (std::sscanf(line, "%d%d%d%lf%lf%lf", &p.index, &p.number, &skipped, &p.x, &p.y, &p.z) != 6) return false;
    // A point must lie somewhere: a coordinate that is not finite or beyond
    // any slab would make walls of undefined length.
    for (const auto& [name, v] : {std::pair{"x", p.x}, std::pair{"y", p.y}, std::pair{"z", p.z}})
      if (!std::isfinite(v) || std::fabs(v) > kMax_Koordinate) {
        g_import.befund = Format_String("Punkt %d (POINTS, Zeile %d des Kapitels): Koordinate %s = %g ist ungültig.",
                                 p.number, static_cast<int>(g_import.points.size()) + 1, name, v);
        return false;
      }
    g_import.points.push_back(p);
    return true;
  });
  if (!ok) g_import.points.clear();
  return ok ? 1 : 0;
}

int Read_Kaspo_Lines(FILE* f) {
  g_import.lines.clear();
  int count = 0;
  if (Find_Section(f, "LINES", &count) == 0 || count <= 0) return 0;
  const bool ok = Read_Section_Lines(f, count, [](const char* line) {
    Kaspo_Linie l;
    int skipped = 0, a = 0, e = 0;
    if (std::sscanf(line, "%d%d%d%d%d", &l.index, &l.number, &skipped, &a, &e) != 5) return false;
    const Kaspo_Punkt* pa = Find_Kaspo_Point(a);
    const Kaspo_Punkt* pe = Find_Kaspo_Point(e);
    l.start = pa != nullptr ? static_cast<int>(pa - g_import.points.data()) : -1;
    l.end = pe != nullptr ? static_cast<int>(pe - g_import.points.data()) : -1;
    g_import.lines.push_back(l);
    return true;
  });
  if (!ok) {
    g_import.lines.clear();
    return 0;
  }
  Read_Kaspo_Circles(f);
  return 1;
}

int Perform_ESKO_Import() {
  ESKO_Export_Header& h = Get_ESKO_Export_Header();
  struct Tables_Guard {
    ~Tables_Guard() {
      g_import.points.clear();
      g_import.lines.clear();
    }
  } guard;

  // 1. The model file: beside the export, or from the archive.
  std::string file;
  if (h.extobj != 0) {
    const char* temp = JZTGetEnv_("TEMP");
    if (temp == nullptr || Extract_7z_Archive(h.extobjlink.c_str(), "AAAA.KXB", temp) != 0) {
      Abbruch("Das Plattenmodell kann nicht aus der Archivdatei extrahiert werden.");
      return 0;
    }
    file = std::string(temp) + "\\AAAA.KXB";
  } else {
    file = h.path.size() >= 3 ? h.path.substr(0, h.path.size() - 3) + "KXB" : h.path;
  }
  FILE* f = KFile_Open(file, "r");
  if (f == nullptr) {
    Abbruch("Das Plattenmodell «" + file + "» kann nicht geöffnet werden.");
    return 0;
  }
  // 2. Points and lines.
  const int points_ok = Read_Kaspo_Points(f);
  const int lines_ok = points_ok != 0 ? Read_Kaspo_Lines(f) : 0;
  std::fclose(f);
  if (points_ok == 0) {
    Abbruch(g_import.befund.empty() ? "Die Punkte (POINTS) des Plattenmodells fehlen oder sind nicht lesbar."
                             : "Das Plattenmodell ist fehlerhaft: " + g_import.befund);
    return 0;
  }
  if (lines_ok == 0) {
    Abbruch("Die Linien (LINES) des Plattenmodells fehlen oder sind nicht lesbar.");
    return 0;
  }

  // 3. Marking of the lines and points that carry reactions and forces.
  for (const Lastkollektiv& k : h.lkom) {
    for (const Lastkollektiv_Wandlast& w : k.walls)
      if (Kaspo_Linie* l = Find_Line_by_Number(w.line)) ++l->uses;
    for (const Lastkollektiv_Stuetzenlast& s : k.columns)
      if (Kaspo_Punkt* p = Find_Point_by_Number(s.point)) ++p->uses;
  }
  const bool any =
      std::any_of(g_import.lines.begin(), g_import.lines.end(), [](const Kaspo_Linie& l) { return l.uses > 0; }) ||
      std::any_of(g_import.points.begin(), g_import.points.end(), [](const Kaspo_Punkt& p) { return p.uses > 0; });
  if (!any) {
    Abbruch("Keine Linie und kein Punkt des Plattenmodells trägt Auflagerkräfte.");
    return 0;
  }

  Store_Undo_Snapshot("Import aus 7R-ESKO");

  // 4.-6. Walls and columns.
  Delete_All_Objects();
  for (Kaspo_Linie& l : g_import.lines) {
    if (l.uses <= 0 || l.start < 0 || l.end < 0) continue;
    const Kaspo_Punkt& a = g_import.points[l.start];
    const Kaspo_Punkt& e = g_import.points[l.end];
    const int before = Objekt_List().Anzahl;
    Create_Wandscheibe(l.number, a.x, a.y, e.x, e.y, g_import.wall_template.Eigenschaften);
    if (Objekt_List().Anzahl > before) l.wall = Objekt_List().Ende;
  }
  for (Kaspo_Punkt& p : g_import.points) {
    if (p.uses <= 0) continue;
    const int before = Objekt_List().Anzahl;
    Create_Pendelstuetze(p.number, p.x, p.y, g_import.column_template.Eigenschaften);
    if (Objekt_List().Anzahl > before) p.column = Objekt_List().Ende;
  }

  // 7. Slab outline: half the default wall thickness beyond the outermost
  // wall axes and column points.
  double xmin = std::numeric_limits<double>::max(), ymin = xmin;
  double xmax = -xmin, ymax = -xmin;
  auto take = [&](double x, double y) {
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  };
  for (const Kaspo_Linie& l : g_import.lines)
    if (l.wall != nullptr) {
      take(l.wall->xa, l.wall->ya);
      take(l.wall->xe, l.wall->ye);
    }
  for (const Kaspo_Punkt& p : g_import.points)
    if (p.column != nullptr) take(p.column->xa, p.column->ya);
  if (xmin <= xmax) {
    const double t = g_import.wall_template.Breite;
    Basics_Daten& b = Basics();
    b.ox = t / 2 - xmin;
    b.oy = t / 2 - ymin;
    b.Lx = (xmax - xmin) + t;
    b.Ly = (ymax - ymin) + t;
  }

  // 8.-9. One scheme of direct support forces per collective.
  Delete_All_Lastschemata();
  for (const Lastkollektiv& k : h.lkom) {
    Create_Lastschema_DirectData(k.name.c_str());
    int slot = 0;
    for (const Lastkollektiv_Wandlast& w : k.walls) {
      const Kaspo_Linie* l = Find_Line_by_Number(w.line);
      if (l == nullptr || l->wall == nullptr) continue;
      double r1 = w.r1, r3 = w.r3;
      if (h.blocklast == 2) r1 = r3 = 0.5 * (w.r1 + w.r3);
      Set_Lastschema_DirectEntry(slot++, l->wall, -r1, -r3);
    }
    for (const Lastkollektiv_Stuetzenlast& s : k.columns) {
      const Kaspo_Punkt* p = Find_Point_by_Number(s.point);
      if (p == nullptr || p->column == nullptr) continue;
      Set_Lastschema_DirectEntry(slot++, p->column, -s.f1, 0.0);
    }
  }

  // 10. Numbers 1, 2, 3 ... in list order.
  int number = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) o->Nummer = ++number;

  // 11. The collectives are used up.
  h.lkom.clear();
  h.nlkom = 0;
  return 1;
}

namespace exchange {

void Fill_ESKO_Import_Page(int area) {
  ESKO_Export_Header& h = Get_ESKO_Export_Header();
  Import_State& g = g_import;
  if (g.white < 0) {
    g.white = Nearest_RGB_Color_(255, 255, 255);
    g.teal = Nearest_RGB_Color_(5, 126, 116);
    g.red = Nearest_RGB_Color_(200, 20, 20);
  }
  const int white = g.white, teal = g.teal, red = g.red;
  int& button = g.showing.pressed;
  const int pressed = button;
  button = 0;
  switch (pressed) {
    case 1: Helpview_("IMPORT206"); break;
    case 2: Select_ESKO_Export(); break;
    case 3:
    case 4:
      if (g.editor != nullptr) {
        Objekt& t = pressed == 3 ? g.wall_template : g.column_template;
        g.editor(&t, 1);
        Set_Template_Width(t);
      }
      break;
    case 5:
      g.showing.result = Perform_ESKO_Import();
      g.showing.done = 1;
      if (g.showing.result == 1) h.probclass = 0;
      break;
    default: break;
  }

  Clear_Area_Items(area);
  constexpr int font = 0x21003;
  const int black = _BLACK_CI;
  const bool plate = h.probclass == 206;
  const Lastkollektiv* first = h.lkom.empty() ? nullptr : &h.lkom.front();
  const int x_text = 64, x_value = 64 + 145;
  int y = 16;
  auto text = [&](int x, int dy, const char* s, int colour) { Add_Text_to_Area(area, x, y + dy, s, font, colour, 0); };

  Add_Button_to_Area(area, 8, y, 46, 45, "X206-Buts.bmp", 47, white, 0, "Hilfedokument öffnen", 1, &button,
                     &g.active);
  text(x_text, 8, "mit diesem Werkzeug können Sie Wände und Lastschemata aus einem 7R-ESKO-", teal);
  text(x_text, 22, "Plattenbauteil importieren. Hierzu sind einige Vorbereitungen durchzuführen.", teal);
  text(x_text, 36, "Wenn Sie wissen wollen, wie es funktioniert, schauen Sie im Hilfedokument nach.", teal);
  y += 62;

  text(x_text, 0, "Wählen Sie ein Plattenbauteil aus.", teal);
  y += 18;
  Add_Button_to_Area(area, 8, y, 46, 46, "X206-Buts.bmp", 0, white, 0, "Plattenbauteil auswählen", 2, &button,
                     &g.active);
  static const char* const kLabels[5] = {"Aktuell ausgewählt:", "erzeugt am:", "Anzahl Lastkollektive:",
                                         "Anzahl Wände:", "Anzahl Stützen:"};
  for (int i = 0; i < 5; ++i) text(x_text, 14 * i, kLabels[i], black);
  if (plate) {
    text(x_value, 0, h.name.c_str(), black);
    text(x_value, 14, h.datestring.c_str(), black);
    text(x_value, 28, Format_String("%d", h.nlkom).c_str(), black);
    if (first != nullptr) {
      text(x_value, 42, Format_String("%d", static_cast<int>(first->walls.size())).c_str(), black);
      text(x_value, 56, Format_String("%d", static_cast<int>(first->columns.size())).c_str(), black);
    }
  } else {
    text(x_value, 0, "<kein>", red);
    for (int i = 2; i < 5; ++i) text(x_value, 14 * i, "0", red);
  }
  y += 80;

  if (plate) {
    text(x_text, 0, "Die Linienlasten werden als", black);
    Add_Option_to_Area(area, x_value + 40, y, "Trapezlasten /", font, black, 1, &h.blocklast, &g.active);
    Add_Option_to_Area(area, x_value + 150, y, "Blocklasten", font, black, 2, &h.blocklast, &g.active);
    text(x_value + 240, 0, "übernommen.", black);
    text(h.blocklast == 2 ? x_value + 150 : x_value + 40, 0, h.blocklast == 2 ? "Blocklasten" : "Trapezlasten /",
         black);
    y += 24;
  }

  const bool walls = plate && first != nullptr && !first->walls.empty();
  const bool columns = plate && first != nullptr && !first->columns.empty();
  text(x_text, 0, "Legen Sie die Voreinstellungen der Materialangaben fest.", teal);
  y += 18;
  const double b_cm = g.wall_template.Breite * 100.0;
  std::string wall_text;
  switch (g.wall_template.Eigenschaften.Material) {
    case 0: wall_text = Format_String("Holztafel,  b = %.1f cm", b_cm); break;
    case 1: wall_text = Format_String("Mauerwerk,  b = %.1f cm", b_cm); break;
    case 2: wall_text = Format_String("Stahlbeton,  b = %.1f cm", b_cm); break;
    case 3: wall_text = "Stahlverband"; break;
    case 4: wall_text = "freies Material"; break;
    case 5: wall_text = Format_String("Vollholzwand,  b = %.1f cm", b_cm); break;
    default: wall_text = "???"; break;
  }
  Add_Button_to_Area(area, 8, y, 46, 45, "X206-Buts.bmp", 93, white, 0, "Voreinstellung für Wände", 3, &button,
                     walls ? &g.active : &g.inactive);
  text(x_text, 8, "Aktuell ausgewählt:", black);
  text(x_text, 22, wall_text.c_str(), black);
  y += 52;
  static const char* const kColumn[6] = {"Pendelstütze aus Holz",       "Pendelstütze aus Mauerwerk",
                                         "Pendelstütze aus Stahlbeton", "Pendelstütze aus Stahl",
                                         "Pendelstütze (freies Material)", "Pendelstütze aus Holz"};
  const int cm = g.column_template.Eigenschaften.Material;
  Add_Button_to_Area(area, 8, y, 46, 45, "X206-Buts.bmp", 139, white, 0, "Voreinstellung für Stützen", 4,
                     &button, columns ? &g.active : &g.inactive);
  text(x_text, 8, "Aktuell ausgewählt:", black);
  text(x_text, 22, cm >= 0 && cm < 6 ? kColumn[cm] : "???", black);
  y += 56;

  text(x_text, 0, "Klicken Sie auf das nachfolgende Symbol, um die Importaktion abzuschließen.", teal);
  y += 18;
  Add_Button_to_Area(area, 8, y, 46, 45, "X206-Buts.bmp", 184, white, 0, "fertigstellen", 5, &button,
                     plate && h.nlkom > 0 ? &g.active : &g.inactive);
  text(x_text, 8, "Die Wände werden von 7R-ESKO übernommen und die Auflagerreaktionen", teal);
  text(x_text, 22, "der definierten Lastkollektive werden in Lastschemata umgewandelt.", teal);
  Update_Scrollable_Area(area);
}

int Edit_ESKO_Import_Sheet() {
  Reset_ESKO_Templates();
  g_import.showing = {};
  const int left = _NPIXEL_X / 2 - 280, top = _NPIXEL_Y / 2 - 250;
  const int right = left + 560, bottom = top + 500;
  Define_Prop_Sheet_(left, top, right, bottom, 1, 0, "7R-ESKO - Import von Wänden und Lastschemata", 30, 1);
  const int area = Create_Scrollable_Area(left + 4, top + 35, right - 6, bottom - 6, 0, 1);
  const int escape = Add_Escape_Area_to_PS_(left + 4, top + 35, right - 20, bottom - 4, 2);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Set_Windows_Break_Button_(11);
  Activate_Prop_Sheet_();
  Fill_ESKO_Import_Page(area);
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == 2) {
      if (Edit_Scrollable_Area(area) != 0) {
        Fill_ESKO_Import_Page(area);
        if (g_import.showing.done != 0) break;
      }
    } else if (event == 11) {
      break;
    }
  }
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  return g_import.showing.result;
}

}  // namespace exchange

}  // namespace kuvo
