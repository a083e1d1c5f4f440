#include "exchange/esko_import.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "common/field_range.h"
#include "common/files/kfile.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "exchange/esko_archive.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "loads/lastschema_bereiche.h"
#include "model/project.h"
#include "model/project_bereiche.h"
#include "model/wandtabelle_bereiche.h"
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

// The import stops: the reason on the console and in the box "Abbruch".
void Abbruch(const std::vector<std::string>& reason) {
  Init_Message_();
  Set_Message_Title_("Abbruch");
  for (const std::string& line : reason) {
    if (line.empty()) continue;
    std::printf("XIMPORT: %s\n", line.c_str());
    Fill_Message_(line.c_str());
  }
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

// The model file's lines, read whole from its start (a line of any length is
// one line; a CR before its end is dropped).
std::vector<std::string> Model_Lines(FILE* f) {
  std::rewind(f);
  std::string text;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(at, eol - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = eol + 1;
  }
  return lines;
}

// A section of the model file: the line of its keyword (counted from 0)
// and the number of entries announced there.
struct Model_Section {
  std::size_t head = 0;
  int count = 0;
};

// Finds the first line that begins with the keyword. False when there is
// none, or (with the finding) when it gives no readable count.
bool Find_Model_Section(const std::vector<std::string>& lines, const char* keyword, Model_Section& s) {
  const std::size_t klen = std::strlen(keyword);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, klen, keyword) != 0) continue;
    const char* rest = lines[i].c_str() + klen;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(rest, &end, 10);
    if (end == rest || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
      g_import.befund =
          Format_String("Zeile %d: hinter %s steht keine lesbare Anzahl.", static_cast<int>(i) + 1, keyword);
      return false;
    }
    s.head = i;
    s.count = static_cast<int>(v);
    return true;
  }
  return false;
}

// A line of the file as a message shows it: at most 60 characters.
std::string Shown_Line(const std::string& line) {
  std::size_t chars = 0, at = 0;
  for (; at < line.size(); ++at)
    if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 && ++chars > 60) break;
  return at < line.size() ? line.substr(0, at) + "..." : line;
}

// A point entry: index, number, a skipped integer, x, y, z.
bool Parse_Point(const std::string& line, Kaspo_Punkt& p) {
  int skipped = 0;
  return std::sscanf(line.c_str(), "%d%d%d%lf%lf%lf", &p.index, &p.number, &skipped, &p.x, &p.y, &p.z) == 6;
}

// A line entry: index, number, a skipped integer, start and end point index.
bool Parse_Line(const std::string& line, Kaspo_Linie& l, int& a, int& e) {
  int skipped = 0;
  return std::sscanf(line.c_str(), "%d%d%d%d%d", &l.index, &l.number, &skipped, &a, &e) == 5;
}

// The `count` entries of a section, each handed to `take` with its line
// number in the file; then the line behind them must not be one more entry
// (the count would be short, and what follows would be lost). False with
// the finding in g_import.befund.
template <class Take, class Is_Entry>
bool Read_Entries(const std::vector<std::string>& lines, const Model_Section& s, const char* keyword,
                  const char* what, Take take, Is_Entry is_entry) {
  for (int i = 0; i < s.count; ++i) {
    const std::size_t at = s.head + 1 + static_cast<std::size_t>(i);
    if (at >= lines.size()) {
      g_import.befund = Format_String("Zeile %d: die Datei endet nach %d der %d angekündigten %s (%s).",
                                      static_cast<int>(lines.size()), i, s.count, what, keyword);
      return false;
    }
    if (!take(lines[at], static_cast<int>(at) + 1)) return false;
  }
  const std::size_t behind = s.head + 1 + static_cast<std::size_t>(s.count);
  if (behind < lines.size() && is_entry(lines[behind])) {
    g_import.befund = Format_String("Zeile %d (%s): ein weiterer Eintrag; angekündigt sind in Zeile %d nur %d %s.",
                                    static_cast<int>(behind) + 1, keyword, static_cast<int>(s.head) + 1, s.count,
                                    what);
    return false;
  }
  return true;
}

// A number that an earlier entry of the section has already: the finding.
bool Twice(std::unordered_map<int, int>& seen, int value, int line, const char* keyword, const char* what) {
  const auto [it, fresh] = seen.emplace(value, line);
  if (fresh) return false;
  g_import.befund =
      Format_String("Zeile %d (%s): %s %d steht schon in Zeile %d.", line, keyword, what, value, it->second);
  return true;
}

// Ranges of the point coordinates: those of the wall coordinates they become.
constexpr Field_Range kPunkt_Koordinate[3] = {
    {"Koordinate x", "m", wandtabelle_bereich::kXa.lower, wandtabelle_bereich::kXa.upper},
    {"Koordinate y", "m", wandtabelle_bereich::kYa.lower, wandtabelle_bereich::kYa.upper},
    {"Koordinate z", "m", wandtabelle_bereich::kXa.lower, wandtabelle_bereich::kXa.upper}};

// "CIRCLES": a line index and a real per entry, kept as the line's extra
// value; a line that cannot be read ends the section.
void Read_Kaspo_Circles(const std::vector<std::string>& lines) {
  Model_Section s;
  if (!Find_Model_Section(lines, "CIRCLES", s)) {
    g_import.befund.clear();  // a section never written and never used
    return;
  }
  for (int i = 0; i < s.count; ++i) {
    const std::size_t at = s.head + 1 + static_cast<std::size_t>(i);
    int index = 0;
    double value = 0;
    if (at >= lines.size() || std::sscanf(lines[at].c_str(), "%d%lf", &index, &value) != 2 || !std::isfinite(value))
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
  g_import.befund.clear();
  const std::vector<std::string> lines = Model_Lines(f);
  Model_Section s;
  if (!Find_Model_Section(lines, "POINTS", s) || s.count <= 0) return 0;
  std::unordered_map<int, int> indices, numbers;
  const bool ok = Read_Entries(
      lines, s, "POINTS", "Punkte",
      [&](const std::string& line, int line_no) {
        Kaspo_Punkt p;
        if (!Parse_Point(line, p)) {
          g_import.befund = Format_String("Zeile %d (POINTS): der Punkt ist nicht lesbar: »%s«.", line_no,
                                          Shown_Line(line).c_str());
          return false;
        }
        // A point must lie somewhere: a coordinate that is not finite or
        // beyond any plan would make walls of undefined length.
        const double v[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i)
          if (!In_Range(kPunkt_Koordinate[i], v[i])) {
            g_import.befund = Format_String("Zeile %d (POINTS): Punkt %d: %s.", line_no, p.number,
                                            Out_Of_Range_Text(kPunkt_Koordinate[i], v[i]).c_str());
            return false;
          }
        if (Twice(indices, p.index, line_no, "POINTS", "der Punktindex") ||
            Twice(numbers, p.number, line_no, "POINTS", "die Punktnummer"))
          return false;
        g_import.points.push_back(p);
        return true;
      },
      [](const std::string& line) {
        Kaspo_Punkt p;
        return Parse_Point(line, p);
      });
  if (!ok) g_import.points.clear();
  return ok ? 1 : 0;
}

int Read_Kaspo_Lines(FILE* f) {
  g_import.lines.clear();
  g_import.befund.clear();
  const std::vector<std::string> lines = Model_Lines(f);
  Model_Section s;
  if (!Find_Model_Section(lines, "LINES", s) || s.count <= 0) return 0;
  std::unordered_map<int, int> indices, numbers;
  const bool ok = Read_Entries(
      lines, s, "LINES", "Linien",
      [&](const std::string& line, int line_no) {
        Kaspo_Linie l;
        int a = 0, e = 0;
        if (!Parse_Line(line, l, a, e)) {
          g_import.befund = Format_String("Zeile %d (LINES): die Linie ist nicht lesbar: »%s«.", line_no,
                                          Shown_Line(line).c_str());
          return false;
        }
        // Both ends must be points of the model: a line that points at
        // nothing would drop its wall and the loads on it.
        for (const int index : {a, e})
          if (Find_Kaspo_Point(index) == nullptr) {
            g_import.befund = Format_String("Zeile %d (LINES): Linie %d verweist auf den Punktindex %d, den POINTS "
                                            "nicht enthält.",
                                            line_no, l.number, index);
            return false;
          }
        if (Twice(indices, l.index, line_no, "LINES", "der Linienindex") ||
            Twice(numbers, l.number, line_no, "LINES", "die Liniennummer"))
          return false;
        l.start = static_cast<int>(Find_Kaspo_Point(a) - g_import.points.data());
        l.end = static_cast<int>(Find_Kaspo_Point(e) - g_import.points.data());
        g_import.lines.push_back(l);
        return true;
      },
      [](const std::string& line) {
        Kaspo_Linie l;
        int a = 0, e = 0;
        return Parse_Line(line, l, a, e);
      });
  if (!ok) {
    g_import.lines.clear();
    return 0;
  }
  Read_Kaspo_Circles(lines);
  return 1;
}

namespace {

// The model file of the chosen export, opened: beside the export, or
// unpacked from the archive into the import's own folder. Null with the
// reason.
FILE* Open_Model(const ESKO_Export_Header& h, std::optional<Extract_Folder>& folder, std::string& shown,
                 std::string& reason) {
  std::string file;
  if (h.extobj != 0) {
    if (!Extract_ESKO_Member(h, "AAAA.KXB", folder.emplace(), file, reason)) return nullptr;
    shown = "AAAA.KXB aus " + h.extobjlink;
  } else {
    file = h.path.size() >= 3 ? h.path.substr(0, h.path.size() - 3) + "KXB" : h.path;
    shown = file;
  }
  FILE* f = KFile_Open(file, "r");
  if (f == nullptr) reason = "Das Plattenmodell «" + shown + "» kann nicht geöffnet werden.";
  return f;
}

// Points and lines of the model; false with the reason.
bool Read_Model(FILE* f, const std::string& shown, std::vector<std::string>& reason) {
  const int points_ok = Read_Kaspo_Points(f);
  const int lines_ok = points_ok != 0 ? Read_Kaspo_Lines(f) : 0;
  if (points_ok != 0 && lines_ok != 0) return true;
  if (!g_import.befund.empty())
    reason = {"Das Plattenmodell " + shown + " ist fehlerhaft:", g_import.befund};
  else if (points_ok == 0)
    reason = {"Die Punkte (POINTS) des Plattenmodells fehlen oder sind nicht lesbar."};
  else
    reason = {"Die Linien (LINES) des Plattenmodells fehlen oder sind nicht lesbar."};
  return false;
}

std::string Collective_Text(const Lastkollektiv& k) {
  return "Lastkollektiv " + std::to_string(k.id) + " »" + Trim_String(k.name.c_str()) + "«";
}

// The first support force that would land outside the range of its scheme
// field, as a finding; empty when all are within.
std::string Force_Out_Of_Range(const ESKO_Export_Header& h) {
  for (const Lastkollektiv& k : h.lkom) {
    for (const Lastkollektiv_Wandlast& w : k.walls) {
      double r1 = w.r1, r3 = w.r3;
      if (h.blocklast == 2) r1 = r3 = 0.5 * (w.r1 + w.r3);
      for (const auto& [range, v] : {std::pair{&lastschema_bereich::kOrdinate_qa, -r1},
                                     std::pair{&lastschema_bereich::kOrdinate_qe, -r3}})
        if (!In_Range(*range, v))
          return Collective_Text(k) + ", Linie " + std::to_string(w.line) + ": " + Out_Of_Range_Text(*range, v);
    }
    for (const Lastkollektiv_Stuetzenlast& s : k.columns)
      if (!In_Range(kESKO_Stuetzenkraft, -s.f1))
        return Collective_Text(k) + ", Punkt " + std::to_string(s.point) + ": " +
               Out_Of_Range_Text(kESKO_Stuetzenkraft, -s.f1);
  }
  return "";
}

// What the collectives name that the model does not hold: left out of the
// schemes, as the lines of a message.
std::vector<std::string> Left_Out(const ESKO_Export_Header& h) {
  std::vector<std::string> out;
  for (const Lastkollektiv& k : h.lkom) {
    for (const Lastkollektiv_Wandlast& w : k.walls)
      if (Find_Line_by_Number(w.line) == nullptr)
        out.push_back(Collective_Text(k) + ": Auflagerreaktion der Linie " + std::to_string(w.line));
    for (const Lastkollektiv_Stuetzenlast& s : k.columns)
      if (Find_Point_by_Number(s.point) == nullptr)
        out.push_back(Collective_Text(k) + ": Stützenkraft des Punktes " + std::to_string(s.point));
  }
  return out;
}

void Show_Left_Out(const std::vector<std::string>& out) {
  if (out.empty()) return;
  constexpr std::size_t kShown = 10;
  Init_Message_();
  Set_Message_Title_("Hinweis");
  Fill_Message_("Nicht übernommen, da das Plattenmodell keine Linie bzw. keinen Punkt dieser Nummer enthält:");
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::printf("XIMPORT: nicht übernommen: %s\n", out[i].c_str());
    if (i < kShown) Fill_Message_(out[i].c_str());
  }
  if (out.size() > kShown)
    Fill_Message_(
        Format_String("... und %d weitere (siehe JZT-Konsole)", static_cast<int>(out.size() - kShown)).c_str());
  Draw_Message_();
}

// The slab around the walls and columns to be made, half the wall
// thickness t beyond the outermost axes and points.
struct Slab_Outline {
  double ox = 0, oy = 0, Lx = 0, Ly = 0;
};

Slab_Outline Outline_Of_Used(double t) {
  double xmin = std::numeric_limits<double>::max(), ymin = xmin;
  double xmax = -xmin, ymax = -xmin;
  auto take = [&](const Kaspo_Punkt& p) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  };
  for (const Kaspo_Linie& l : g_import.lines)
    if (l.uses > 0) {
      take(g_import.points[l.start]);
      take(g_import.points[l.end]);
    }
  for (const Kaspo_Punkt& p : g_import.points)
    if (p.uses > 0) take(p);
  return {t / 2 - xmin, t / 2 - ymin, (xmax - xmin) + t, (ymax - ymin) + t};
}

void Make_Walls_And_Columns() {
  for (Kaspo_Linie& l : g_import.lines) {
    if (l.uses <= 0) continue;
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
}

void Make_Schemes(const ESKO_Export_Header& h) {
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
}

}  // namespace

int Perform_ESKO_Import() {
  ESKO_Export_Header& h = Get_ESKO_Export_Header();
  struct Tables_Guard {
    ~Tables_Guard() {
      g_import.points.clear();
      g_import.lines.clear();
    }
  } guard;

  // 1.-2. The model file and its points and lines. A member of the archive
  // is unpacked into a folder of this import alone, removed at its end.
  std::optional<Extract_Folder> folder;
  std::string shown, reason;
  FILE* f = Open_Model(h, folder, shown, reason);
  if (f == nullptr) {
    Abbruch({h.extobj != 0 ? "Das Plattenmodell kann nicht aus der Archivdatei extrahiert werden." : reason,
             h.extobj != 0 ? reason : ""});
    return 0;
  }
  std::vector<std::string> model_fault;
  const bool read = Read_Model(f, shown, model_fault);
  std::fclose(f);
  if (!read) {
    Abbruch(model_fault);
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
    Abbruch({"Keine Linie und kein Punkt des Plattenmodells trägt Auflagerkräfte."});
    return 0;
  }
  // Every value lands in a field of the model: outside its range, nothing
  // is imported (the project file could not hold it).
  const std::string force = Force_Out_Of_Range(h);
  if (!force.empty()) {
    Abbruch({"Eine Auflagerkraft liegt außerhalb ihres Bereichs:", force});
    return 0;
  }
  const Slab_Outline slab = Outline_Of_Used(g_import.wall_template.Breite);
  const std::string outline = First_Out_Of_Range({{basics_bereich::kLx, slab.Lx},
                                                  {basics_bereich::kLy, slab.Ly},
                                                  {basics_bereich::kOx, slab.ox},
                                                  {basics_bereich::kOy, slab.oy}});
  if (!outline.empty()) {
    Abbruch({"Der Plattenumriss um die Wände und Stützen liegt außerhalb seines Bereichs:", outline});
    return 0;
  }
  const std::vector<std::string> left_out = Left_Out(h);

  Store_Undo_Snapshot("Import aus 7R-ESKO");

  // 4.-6. Walls and columns.
  Delete_All_Objects();
  Make_Walls_And_Columns();

  // 7. Slab outline.
  Basics_Daten& b = Basics();
  b.ox = slab.ox;
  b.oy = slab.oy;
  b.Lx = slab.Lx;
  b.Ly = slab.Ly;

  // 8.-9. One scheme of direct support forces per collective.
  Delete_All_Lastschemata();
  Make_Schemes(h);

  // 10. Numbers 1, 2, 3 ... in list order.
  int number = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) o->Nummer = ++number;

  // 11. The collectives are used up; what they named beyond the model is said.
  h.lkom.clear();
  h.nlkom = 0;
  Show_Left_Out(left_out);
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
  // The third sentence in two lines: whole it is wider than the page right
  // of the button (80 characters of 6 pixels from x 64 in 534).
  text(x_text, 36, "Wenn Sie wissen wollen, wie es funktioniert, schauen Sie im", teal);
  text(x_text, 50, "Hilfedokument nach.", teal);
  y += 76;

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
  // "fertigstellen" changes the project: Enter only closes, as Esc does.
  Set_Windows_Close_Button_(11);
  Set_Prop_Sheet_Help_Topic_("IMPORT206");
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
