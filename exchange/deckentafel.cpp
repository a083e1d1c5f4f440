#include "exchange/deckentafel.h"
#include "common/cformat.h"

#include <cmath>
#include <new>
#include <unordered_map>

#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "exchange/deckentafel_bereiche.h"
#include "model/project.h"

namespace kuvo {

namespace {

// The project's diaphragm positions and export options: part of the model,
// read and written with the project file and set back with a new project.
struct Deckentafel_Daten {
  Deckentafel_Liste list;
  KWEX_Export_Options options;
};
// Process state: part of the one project the program edits.
Deckentafel_Daten g_daten;

// One unselected item per element of the object list, in list order.
bool Make_Wall_Selection(std::vector<Deckentafel_Wand>& out) {
  try {
    std::vector<Deckentafel_Wand> walls;
    walls.reserve(static_cast<std::size_t>(Get_Objekt_Count()));
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      walls.push_back(Deckentafel_Wand{0, o, o->Seriennummer});
    out.swap(walls);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}


// The name between « and » (UTF-8 in the stream; »» inside it is one », as
// Write_Quoted_Name writes it), of any length. Answers false, taking
// nothing, when the next character is not «.
bool Read_Whole_Quoted_Name(FILE* f, std::string& name) {
  if (Peek_Nonblank_Byte(f) != 0xC2) return false;
  std::string text;
  bool opened = false;
  Read_Whole_Quoted_String(f, text, &opened);
  if (!opened) return false;
  const std::size_t b = text.find_first_not_of(' ');
  const std::size_t e = text.find_last_not_of(' ');
  name = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
  return true;
}

// One position of the chapter into pos (i counts from 1). Answers false
// when the record is cut short: the chapter or the file ended. A number or a
// frame outside its range is not taken and named to `in`: the position keeps
// its place as its number, a frame outside is none (the position must be
// framed and designed again).
bool Read_One_Position(FILE* f, Deckentafelposition& pos, int i, Satzleser& in) {
  int number = 0, status = 0, expanded = 0;
  if (std::fscanf(f, "%d%d%d", &number, &status, &expanded) != 3) return false;
  std::string name;
  Read_Whole_Quoted_Name(f, name);
  double xa = 0, ya = 0, xe = 0, ye = 0, u = 0;
  if (std::fscanf(f, "%lf%lf%lf%lf%lf", &xa, &ya, &xe, &ye, &u) != 5) return false;
  int marker1 = 0, marker2 = 0, file_number = i;
  if (std::fscanf(f, "%d", &marker1) != 1) return false;
  if (marker1 != 0 && std::fscanf(f, "%d%d", &file_number, &marker2) != 2) return false;
  std::vector<int> selected;
  if (marker2 != 0) {
    int m = 0;
    if (std::fscanf(f, "%d", &m) != 1 || m < 0) return false;
    for (int k = 0; k < m; ++k) {
      int index = 0;
      if (std::fscanf(f, "%d", &index) != 1) return false;
      selected.push_back(index);
    }
    int closing = 0;
    if (std::fscanf(f, "%d", &closing) != 1) return false;
  }
  namespace db = deckentafel_bereich;
  const std::string name_der_position = "Position " + std::to_string(i) + ": ";
  if (In_Range(db::kPositionsnummer, number))
    pos.number = number;
  else
    in.Melden(name_der_position + Out_Of_Range_Text(db::kPositionsnummer, number), false);
  pos.status = status;
  pos.expanded = expanded;
  pos.name = name;
  pos.xa = xa;
  pos.ya = ya;
  pos.xe = xe;
  pos.ye = ye;
  pos.utilisation = u;
  // A utilisation that is no finite number was never a result: the position
  // counts as not yet processed and must be designed again. Coordinates that
  // are not finite are not taken.
  if (!std::isfinite(u)) {
    pos.status = 0;
    pos.utilisation = 0.0;
  }
  const std::string rand = First_Out_Of_Range(
      {{db::kRand_xa, xa}, {db::kRand_ya, ya}, {db::kRand_xe, xe}, {db::kRand_ye, ye}});
  if (!rand.empty()) {
    in.Melden(name_der_position + rand, false);
    pos.xa = pos.ya = pos.xe = pos.ye = 0.0;
    pos.status = 0;
  }
  pos.file_number = file_number;
  for (int index : selected)
    if (pos.has_walls && index >= 0 && index < static_cast<int>(pos.walls.size()))
      pos.walls[static_cast<std::size_t>(index)].selected = 1;
  return true;
}

// The options lines; taken over only when read whole.
// The export options; `in` reports what it cannot take (the options then
// keep their values).
void Read_Options(Satzleser& in) {
  KWEX_Export_Options o = g_daten.options;
  int marker = 0;
  for (int& sw : o.export_switches)
    if (!in.I(sw, "Exportschalter", 0, 1)) return;
  if (!in.I(marker, "Fortsetzungskennung", 0, 1)) return;
  if (marker != 0) {
    namespace db = deckentafel_bereich;
    if (!in.D(o.wind_percent, db::kAnteil_Wind) || !in.D(o.braking_percent, db::kAnteil_Bremsen) ||
        !in.D(o.earth_pressure_percent, db::kAnteil_Erddruck) ||
        !in.D(o.earthquake_percent, db::kAnteil_Erdbeben) ||
        !in.D(o.imperfection_percent, db::kAnteil_Imperfektion))
      return;
    int end = 0;
    if (!in.I(end, "Endekennung", 0, 0)) return;
  } else {
    // Older files carry only the switches: all or nothing per load group.
    o.wind_percent = o.export_switches[0] * 100.0;
    o.braking_percent = o.export_switches[1] * 100.0;
    o.earthquake_percent = o.export_switches[2] * 100.0;
    o.imperfection_percent = o.export_switches[3] * 100.0;
    o.earth_pressure_percent = 100.0;
  }
  g_daten.options = o;
}

}  // namespace

std::string Positionsrand_Fehler(const Deckentafelposition& pos) {
  namespace db = deckentafel_bereich;
  const auto fehler = [](const Field_Range& a, double va, const Field_Range& e, double ve) {
    if (va < ve) return std::string();
    return std::string(a.field) + " = " + Range_Number_Text(va) + " " + a.unit + " muss kleiner sein als " + e.field +
           " = " + Range_Number_Text(ve) + " " + e.unit;
  };
  std::string text = fehler(db::kRand_xa, pos.xa, db::kRand_xe, pos.xe);
  if (text.empty()) text = fehler(db::kRand_ya, pos.ya, db::kRand_ye, pos.ye);
  return text;
}

Deckentafel_Liste& Deckentafel_List() { return g_daten.list; }
KWEX_Export_Options& KWEX_Options() { return g_daten.options; }

Deckentafelposition* Create_Deckentafelposition() {
  Deckentafelposition* pos = new (std::nothrow) Deckentafelposition();
  if (pos == nullptr) return nullptr;
  pos->has_walls = Make_Wall_Selection(pos->walls);
  pos->wall_count = pos->has_walls ? static_cast<int32_t>(pos->walls.size()) : 0;
  pos->prev = g_daten.list.last;
  if (g_daten.list.last != nullptr)
    g_daten.list.last->next = pos;
  else
    g_daten.list.first = pos;
  g_daten.list.last = pos;
  ++g_daten.list.count;
  pos->number = g_daten.list.count;
  return pos;
}

void Free_Deckentafelposition(Deckentafelposition* pos) {
  if (pos == nullptr) return;
  if (g_daten.list.current == pos)
    g_daten.list.current = pos->next != nullptr ? pos->next : pos->prev;
  if (pos->prev != nullptr)
    pos->prev->next = pos->next;
  else
    g_daten.list.first = pos->next;
  if (pos->next != nullptr)
    pos->next->prev = pos->prev;
  else
    g_daten.list.last = pos->prev;
  delete pos;
  --g_daten.list.count;
}

void Free_All_Deckentafelpositionen() {
  while (g_daten.list.first != nullptr) Free_Deckentafelposition(g_daten.list.first);
  g_daten.list.current = nullptr;
}

void Refresh_Deckentafel_Waende() {
  for (Deckentafelposition* pos = g_daten.list.first; pos != nullptr; pos = pos->next) {
    std::vector<Deckentafel_Wand> walls;
    if (!Make_Wall_Selection(walls)) return;
    if (!pos->has_walls) continue;
    // The same element, recognised by its serial number: storage and
    // number may both have passed to a new one.
    std::unordered_map<uint64_t, std::size_t> place;
    for (std::size_t k = 0; k < walls.size(); ++k) place[walls[k].serial] = k;
    for (const Deckentafel_Wand& w : pos->walls) {
      if (w.selected == 0) continue;
      auto it = place.find(w.serial);
      if (it != place.end()) walls[it->second].selected = 1;
    }
    pos->walls.swap(walls);
    pos->wall_count = static_cast<int32_t>(pos->walls.size());
  }
}

int Get_Anzahl_Deckentafelpositionen() { return g_daten.list.count; }

int Count_Selected_Walls(const Deckentafelposition& pos) {
  int n = 0;
  for (const Deckentafel_Wand& w : pos.walls)
    if (w.selected != 0) ++n;
  return n;
}

void Write_XK31_Data(FILE* f) {
  if (f == nullptr) return;
  Refresh_Deckentafel_Waende();
  std::fprintf(f, "\n#XK31-DATA %d\n", g_daten.list.count);
  for (const Deckentafelposition* pos = g_daten.list.first; pos != nullptr; pos = pos->next) {
    std::fprintf(f, " %d %d %d ", pos->number, pos->status, pos->expanded);
    Write_Quoted_Name(f, pos->name);
    Print_C(f, " %.3f %.3f %.3f %.3f %.3f 1 %d 1\n", pos->xa, pos->ya, pos->xe, pos->ye,
            pos->utilisation, pos->file_number);
    std::fprintf(f, "%d", Count_Selected_Walls(*pos));
    for (std::size_t k = 0; k < pos->walls.size(); ++k)
      if (pos->walls[k].selected != 0) std::fprintf(f, " %d", static_cast<int>(k));
    std::fprintf(f, "\n 0\n");
  }
  const KWEX_Export_Options& o = g_daten.options;
  std::fprintf(f, "%d %d %d %d 1\n", o.export_switches[0], o.export_switches[1],
               o.export_switches[2], o.export_switches[3]);
  Print_C(f, "%f %f %f %f %f 0\n\n", o.wind_percent, o.braking_percent,
          o.earth_pressure_percent, o.earthquake_percent, o.imperfection_percent);
}

void Read_XK31_Data(FILE* f) {
  Free_All_Deckentafelpositionen();
  if (f == nullptr) return;
  int n = 0;
  if (Find_Section(f, "#XK31-DATA", &n) != 1) return;
  // A count beyond what the chapter holds ends at the first record that is
  // cut short (the next chapter's keyword or the end of the file); that
  // record is dropped and the options are read from its start.
  Satzleser in(f, Satzleser::Zeilen::ab_Dateianfang);
  if (n < 0) in.Melden("Anzahl der Positionen " + std::to_string(n) + " ist negativ", false);
  for (int i = 1; i <= n; ++i) {
    const int c = Peek_Nonblank_Byte(f);
    const long start = std::ftell(f);
    Deckentafelposition* pos = nullptr;
    if ((c == '-' || c == '+' || (c >= '0' && c <= '9')) && (pos = Create_Deckentafelposition()) != nullptr &&
        Read_One_Position(f, *pos, i, in)) {
      if (g_daten.list.next_file_number <= pos->file_number) g_daten.list.next_file_number = pos->file_number + 1;
      continue;
    }
    if (pos != nullptr) Free_Deckentafelposition(pos);
    if (start >= 0) std::fseek(f, start, SEEK_SET);
    in.Melden("Position " + std::to_string(i) + " von " + std::to_string(n) +
                  " fehlt oder ist unvollständig - sie und die folgenden übergangen",
              false);
    break;
  }
  Read_Options(in);
  Abschnitt_Befund("XK31-DATA", in, "die übrigen Angaben der Deckentafeln bleiben unverändert");
}

void Register_XK31_Section() {
  Register_Project_Section("#XK31-DATA", &Read_XK31_Data, &Write_XK31_Data);
}

void Reset_Deckentafel_Data() {
  Free_All_Deckentafelpositionen();
  g_daten = Deckentafel_Daten{};
}

}  // namespace kuvo
