#include "model/project.h"

#include "common/field_range.h"
#include "model/project_bereiche.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "codes/nad.h"
#include "common/files/component_files.h"
#include "common/cformat.h"
#include "common/cp850.h"
#include "common/changes/eingabestand.h"
#include "common/files/kfile.h"
#include "common/files/record_text.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "model/objekt.h"
#include "model/objsections.h"
#include "model/planmask.h"
#include "model/paths.h"
#include "common/usermsg.h"
#include "host/numformat.h"

namespace kuvo {
namespace {

// The project's own data and what its last reading and writing found;
// Reset_Project_Data starts it afresh.
struct Project_Stand {
  Basics_Daten basics;
  Extraloads_Daten extra;
  std::array<Kapitel_Kommentar, ANZAHL_KAPITEL> kommentare;
  int last_read_norm = 1;
  std::vector<std::string> problems;
  Project_Read_State read_state = Project_Read_State::Complete;
  // The copy kept by a save after an incomplete read (empty: none yet).
  std::string backup_made;
  // What the project file held when it was last read or written; a save
  // compares the file with it first. Not known before the first read.
  File_Stamp known_file;
  bool known_file_set = false;
};
// Process state: the program edits the one project of its component.
Project_Stand g_project;

// A section of another module. Until its owner registers a reader and a
// writer, the section's text is kept as read.
struct Fremd_Abschnitt {
  Fremd_Abschnitt(const char* k, const char* alt) : keyword(k), alt_keyword(alt) {}
  const char* keyword;
  const char* alt_keyword;  // older keyword read into the same place, or null
  Section_Reader reader = nullptr;
  Section_Writer writer = nullptr;
  std::string text;  // from the keyword line to the next keyword line
  bool present = false;
};

// What start-up registers with the project file: the component's path (when
// it is not the program's), the neighbours' hooks, and the sections of other
// modules, in their order in the file. Steps 1, 3, 4 and 11 (#BASICS/
// #EXTRALOADS, #DEFAULTS/#OBJECTS, #MATERIAL, GLOBALUSERTEXT) are the
// shell's own. The annex module registers its "ACTIV_NADNAME" reader (which
// also takes the older "ACTIV_NAD_EC2") and writer. A section keeps its
// text as read until its owner registers.
struct Project_Registry {
  std::string component;
  Project_Hooks hooks;
  std::array<Fremd_Abschnitt, 9> sections{
      Fremd_Abschnitt{"#QLISTS", nullptr},
      Fremd_Abschnitt{"#PLATESHEMES", nullptr},
      Fremd_Abschnitt{"#LOADS", nullptr},
      Fremd_Abschnitt{"#PRINTPROPS", nullptr},
      Fremd_Abschnitt{"DXF-SAMPLES", nullptr},
      Fremd_Abschnitt{"MAS-RASTER", nullptr},
      Fremd_Abschnitt{"ACTIV_NADNAME", "ACTIV_NAD_EC2"},
      Fremd_Abschnitt{"#XK31-DATA", nullptr},
      Fremd_Abschnitt{"#SAPR-VALUES", nullptr},
  };
};
Project_Registry& Registry() {
  // Process state: registered once at start-up for the whole process.
  static Project_Registry registry;
  return registry;
}

std::array<Fremd_Abschnitt, 9>& Fremde_Abschnitte() { return Registry().sections; }

Fremd_Abschnitt* Find_Fremd(const char* keyword) {
  for (auto& s : Fremde_Abschnitte())
    if (std::strcmp(s.keyword, keyword) == 0) return &s;
  return nullptr;
}

constexpr const char* kAll_Keywords[] = {
    "#BASICS",      "#EXTRALOADS", "#QLISTS",      "#DEFAULTS",      "#OBJECTS",
    "#MATERIAL",    "#PLATESHEMES", "#LOADS",      "#PRINTPROPS",    "MAS-RASTER",
    "DXF-SAMPLES",  "ACTIV_NADNAME", "ACTIV_NAD_EC2", "#XK31-DATA", "GLOBALUSERTEXT",
    "#SAPR-VALUES",
};

// Whether a line can begin like a keyword at all: every keyword, and every
// damaged keyword (Is_Damaged_Keyword_Line), begins with "#" or a capital
// letter, while the lines of the sections' contents mostly begin with a
// blank or a digit; the readers pass over these without comparing them.
constexpr bool May_Be_Keyword_Start(char c) { return c == '#' || (c >= 'A' && c <= 'Z'); }
constexpr bool All_Keywords_Start_So() {
  for (const char* k : kAll_Keywords)
    if (!May_Be_Keyword_Start(k[0]) || (k[0] == '#' && !May_Be_Keyword_Start(k[1]))) return false;
  return true;
}
static_assert(All_Keywords_Start_So());
bool May_Be_Keyword_Line(std::string_view line) { return !line.empty() && May_Be_Keyword_Start(line[0]); }

// Calls `visit(pos, line, number)` for every line of `text` that may begin
// like a keyword (May_Be_Keyword_Line): its offset, its text (without its
// line end) and its number from 1. The other lines are passed over without
// a copy. A visit that answers false ends the scan.
template <class Visit>
void Scan_Keyword_Lines(std::string_view text, Visit visit) {
  int number = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    ++number;
    const std::size_t eol = text.find('\n', pos);
    const std::size_t len = (eol == std::string_view::npos ? text.size() : eol) - pos;
    const std::string_view line = text.substr(pos, len);
    if (May_Be_Keyword_Line(line) && !visit(pos, line, number)) return;
    if (eol == std::string_view::npos) break;
    pos = eol + 1;
  }
}

// Writers of these sections put empty lines before their keyword.
const char* const kLeading_Blank_Keywords[] = {"#DEFAULTS", "#OBJECTS", "#MATERIAL",
                                               "GLOBALUSERTEXT"};

bool Starts_With(const std::string& line, const char* keyword) {
  return line.compare(0, std::strlen(keyword), keyword) == 0;
}

void Problem(const std::string& text) { g_project.problems.push_back(text); }

// The whole text of the open file from its start.
std::string Whole_Text(FILE* file) {
  std::rewind(file);
  std::string text;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
  std::rewind(file);
  return text;
}

// Text of the section `keyword`: from its keyword line up to the next
// keyword line (the empty line that the next writer puts before its keyword
// stays with that writer).
// `keyword` is one of kAll_Keywords, so its line is one that may begin like
// a keyword.
std::optional<std::string> Section_Text(const std::string& all, const char* keyword) {
  std::size_t start = std::string::npos;
  std::optional<std::string> text;
  Scan_Keyword_Lines(all, [&](std::size_t pos, std::string_view view, int) {
    const std::string line(view);
    if (start == std::string::npos) {
      if (Starts_With(line, keyword)) start = pos;
    } else if (Is_Project_Keyword_Line(line)) {
      text = all.substr(start, pos - start);
      if (Keyword_Line_Has_Leading_Blank(line))
        while (text->size() >= 2 && text->compare(text->size() - 2, 2, "\n\n") == 0) text->pop_back();
      return false;
    }
    return true;
  });
  if (!text && start != std::string::npos) text = all.substr(start);
  return text;
}

// A line that begins like a section keyword but is none: "#" followed by
// anything else, or the first five letters of a keyword (its "#" left
// aside) followed by something else ("MAS-RASTE", "PRINTPROPS"). No line
// of a section's content begins so: numbers, quoted names and text blocks
// ("TXB") begin their lines, keywords only stand at the start of a line.
bool Is_Damaged_Keyword_Line(const std::string& line) {
  if (line.empty() || Is_Project_Keyword_Line(line)) return false;
  if (line[0] == '#') return true;
  for (const char* k : kAll_Keywords) {
    const char* bare = k[0] == '#' ? k + 1 : k;
    if (line.compare(0, 5, bare, 5) == 0) return true;
  }
  return false;
}

// Where the section `keyword` stands in the text: the offset of its keyword
// line and that of the next keyword line after it, damaged or not (the
// text's size after the last section); false when the text holds no such
// section. A damaged keyword line begins a section that is named and not
// read: the section's reader stops before it.
bool Section_Extent(const std::string& all, const char* keyword, std::size_t& start, std::size_t& end) {
  start = std::string::npos;
  end = std::string::npos;
  Scan_Keyword_Lines(all, [&](std::size_t pos, std::string_view view, int) {
    const std::string line(view.substr(0, 32));
    if (start == std::string::npos) {
      if (Starts_With(line, keyword)) start = pos;
    } else if (Is_Project_Keyword_Line(line) || Is_Damaged_Keyword_Line(line)) {
      end = pos;
      return false;
    }
    return true;
  });
  if (start == std::string::npos) return false;
  if (end == std::string::npos) end = all.size();
  return true;
}

// Every section reader reads its section to its end: words its reader left
// unread before the next section (a line doubled, a line cut short that the
// words after it filled, anything after the last record) are named with
// their line, unless the reader named a fault itself (it stops at one). A
// reader that did not read its section at all (an older file without it)
// leaves the file elsewhere, which is not looked at.
void Name_Unread_Rest(FILE* f, const std::string& all, const char* keyword, std::size_t problems_before) {
  if (g_project.problems.size() != problems_before) return;
  const long pos = std::ftell(f);
  std::size_t start = 0, end = 0;
  if (pos < 0 || !Section_Extent(all, keyword, start, end)) return;
  const std::size_t from = static_cast<std::size_t>(pos);
  if (from <= start || from > end) return;
  const std::size_t word = all.find_first_not_of(" \t\r\n", from);
  if (word == std::string::npos || word >= end) return;
  const int line = 1 + static_cast<int>(std::count(all.begin(), all.begin() + static_cast<long>(word), '\n'));
  const std::size_t eol = all.find('\n', word);
  std::string text = all.substr(word, (eol == std::string::npos ? all.size() : eol) - word);
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  if (text.size() > 24) text = Cut_Chars(text, 24) + "...";
  Problem(std::string("Kapitel ") + (keyword[0] == '#' ? keyword + 1 : keyword) + ", Zeile " + std::to_string(line) +
          ": \"" + text + "\" nach dem Ende der Daten des Kapitels - übergangen");
}

// Whether the section written after `s` (Write_Project_Sections) begins
// with empty lines of its own.
bool Next_Written_Has_Leading_Blank(const Fremd_Abschnitt& s) {
  if (std::strcmp(s.keyword, "#QLISTS") == 0) return true;     // "#DEFAULTS" follows
  if (std::strcmp(s.keyword, "#XK31-DATA") == 0) return true;  // "GLOBALUSERTEXT" follows
  auto& all = Fremde_Abschnitte();
  for (std::size_t i = 0; i + 1 < all.size(); ++i)
    if (&all[i] == &s) return all[i + 1].writer != nullptr;
  return false;  // the last section of the file
}

void Read_Fremd(FILE* file, const std::string& all, Fremd_Abschnitt& s) {
  if (s.reader != nullptr) {
    const std::size_t before = g_project.problems.size();
    std::size_t start = 0, end = 0;
    const bool alt = !Section_Extent(all, s.keyword, start, end) && s.alt_keyword != nullptr;
    if (alt) Section_Extent(all, s.alt_keyword, start, end);
    {
      // The reader reads its section and not into the next one.
      const Abschnittsende ende(file, end > start ? static_cast<long>(end) : -1);
      s.reader(file);
    }
    Name_Unread_Rest(file, all, alt ? s.alt_keyword : s.keyword, before);
    return;
  }
  auto text = Section_Text(all, s.keyword);
  if (!text && s.alt_keyword != nullptr) text = Section_Text(all, s.alt_keyword);
  // A missing section leaves its data as it was.
  if (!text) return;
  // A damaged keyword line inside it (reported with the file's lines) is not
  // kept: it would be reported again with every read of the saved file.
  for (std::size_t pos = text->find('\n'); pos != std::string::npos && pos + 1 < text->size();) {
    const std::size_t eol = text->find('\n', pos + 1);
    const std::string line = text->substr(pos + 1, eol == std::string::npos ? std::string::npos : eol - pos - 1);
    if (Is_Damaged_Keyword_Line(line))
      text->erase(pos + 1, eol == std::string::npos ? std::string::npos : eol - pos);
    else
      pos = eol;
  }
  // The kept text is written back in the fixed order of the sections: it
  // must end its last line, and where the next section written starts with
  // its own empty lines, it carries none of them (a cut or reordered file
  // would otherwise gain blank lines with every save).
  if (text->empty() || text->back() != '\n') text->push_back('\n');
  if (Next_Written_Has_Leading_Blank(s))
    while (text->size() >= 2 && text->compare(text->size() - 2, 2, "\n\n") == 0) text->pop_back();
  s.text = *text;
  s.present = true;
}

void Write_Fremd(FILE* file, const Fremd_Abschnitt& s) {
  if (s.writer != nullptr) {
    s.writer(file);
    return;
  }
  if (s.present) std::fputs(s.text.c_str(), file);
}

// ---------------------------------------------------------------------------
// Token groups of "#BASICS" and "#EXTRALOADS". A group is taken over only
// when it was read whole; then its continuation mark says whether more
// follows.

enum class Mark { More, End, Broken };

// One whitespace-separated word of the file (at most 63 characters; a
// longer word is not a number of these sections).
bool Read_Word(FILE* f, std::string& word) {
  char buf[64];
  if (std::fscanf(f, "%63s", buf) != 1) return false;
  word = buf;
  const int next = std::fgetc(f);
  if (next == EOF) return true;
  std::ungetc(next, f);
  return next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '\v' || next == '\f';
}

// A whole word as an integer of the int range: "3.5" or "2x" is not one (a
// formatted read would take the 3 and leave ".5" to the next field).
bool Read_Int(FILE* f, int& v) {
  std::string w;
  if (!Read_Word(f, w)) return false;
  char* end = nullptr;
  errno = 0;
  const long long x = std::strtoll(w.c_str(), &end, 10);
  if (end != w.c_str() + w.size() || errno == ERANGE || x < INT_MIN || x > INT_MAX) return false;
  v = static_cast<int>(x);
  return true;
}

// Largest magnitude of a number of "#BASICS" and "#EXTRALOADS" (heights,
// loads, stiffnesses in MNm²): far beyond any building; nan and inf are no
// numbers of these sections.
constexpr double kMax_Section_Value = 1.0e12;

// A whole word as a finite number of that range.
bool Read_Double(FILE* f, double& v) {
  std::string w;
  if (!Read_Word(f, w)) return false;
  char* end = nullptr;
  const double x = std::strtod(w.c_str(), &end);
  if (end != w.c_str() + w.size() || !std::isfinite(x) || std::fabs(x) > kMax_Section_Value) return false;
  v = x;
  return true;
}

template <std::size_t N>
bool Read_Ints(FILE* f, std::array<int, N>& out) {
  for (auto& v : out)
    if (!Read_Int(f, v)) return false;
  return true;
}

template <std::size_t N>
bool Read_Doubles(FILE* f, std::array<double, N>& out) {
  for (auto& v : out)
    if (!Read_Double(f, v)) return false;
  return true;
}

Mark Read_Mark(FILE* f) {
  int m = 0;
  if (!Read_Int(f, m)) return Mark::Broken;
  return m == 0 ? Mark::End : Mark::More;
}

}  // namespace

// ---------------------------------------------------------------------------

Basics_Daten& Basics() { return g_project.basics; }
Extraloads_Daten& Extraloads() { return g_project.extra; }
std::array<Kapitel_Kommentar, ANZAHL_KAPITEL>& Kapitel_Kommentare() { return g_project.kommentare; }
int Get_Last_Read_Design_Code() { return g_project.last_read_norm; }

void Set_Project_Component(const std::string& component_path) { Registry().component = component_path; }
const std::string& Get_Project_Component() {
  const std::string& set = Registry().component;
  return set.empty() ? Get_Component_Path() : set;
}
std::string Project_File_Path() { return Get_Project_Component() + ".INP"; }

bool Is_Project_Keyword_Line(const std::string& line) {
  if (!May_Be_Keyword_Line(line)) return false;
  for (const char* k : kAll_Keywords)
    if (Starts_With(line, k)) return true;
  return false;
}

bool Keyword_Line_Has_Leading_Blank(const std::string& line) {
  for (const char* k : kLeading_Blank_Keywords)
    if (Starts_With(line, k)) return true;
  // A registered writer writes its own lines before its keyword.
  for (const auto& s : Fremde_Abschnitte())
    if (s.writer != nullptr &&
        (Starts_With(line, s.keyword) || (s.alt_keyword != nullptr && Starts_With(line, s.alt_keyword))))
      return true;
  return false;
}

std::vector<Section_Line> Read_Section_Lines(FILE* file) {
  std::vector<Section_Line> out;
  if (file == nullptr) return out;
  int number = Satzleser(file, Satzleser::Zeilen::ab_Dateianfang).Zeile() - 1;
  for (std::string line;;) {
    line.clear();
    const long start = std::ftell(file);
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) break;
    // A damaged keyword line ends the section as well: it begins a section
    // that is named and not read. Taken as a line of this one, it would be
    // kept with a refused record and written back under this keyword, and
    // every read of the save would name it again.
    if (Is_Project_Keyword_Line(line) || Is_Damaged_Keyword_Line(line.substr(0, 32))) {
      if (start >= 0) std::fseek(file, start, SEEK_SET);
      break;
    }
    while (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back({++number, line});
    if (c == EOF) break;
  }
  return out;
}

void Register_Project_Section(const char* keyword, Section_Reader reader, Section_Writer writer) {
  if (keyword == nullptr) return;
  Fremd_Abschnitt* s = Find_Fremd(keyword);
  if (s == nullptr) return;
  s->reader = reader;
  s->writer = writer;
}

Project_Hooks& Project_Neighbour_Hooks() { return Registry().hooks; }
const std::vector<std::string>& Get_Project_Read_Problems() { return g_project.problems; }
void Add_Project_Read_Problem(const std::string& text) { g_project.problems.push_back(text); }

void Reset_Project_Data() {
  Eingaben_geaendert();
  g_project = Project_Stand{};
  for (auto& s : Fremde_Abschnitte()) {
    s.text.clear();
    s.present = false;
  }
}

// ---------------------------------------------------------------------------
// "#BASICS" and "#EXTRALOADS"

namespace {

// " v1 v2 …" with the decimals given; a value those would not hold is
// written with the digits that do (what a page took is what the file holds).
void Put(FILE* f, std::initializer_list<double> values, int decimals) {
  for (double v : values) Print_Kept(f, " %.*f", decimals, v);
}

}  // namespace

void Write_Basics(FILE* f) {
  Basics_Daten abgeleitet;
  const auto ableiten = Registry().hooks.Abgeleitete_Basiswerte;
  if (ableiten != nullptr) {
    abgeleitet = g_project.basics;
    ableiten(abgeleitet);
  }
  const Basics_Daten& b = ableiten != nullptr ? abgeleitet : g_project.basics;
  const Wind_Daten& w = b.Wind;
  std::fprintf(f, "#BASICS\n");
  // line 1; token 5 is always 0 and token 12 always 1; the direction
  // switches in the file's order links, rechts, hinten, vorne
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", w.Windrichtung_aktiv[0],
               w.Windrichtung_aktiv[1], w.Windrichtung_aktiv[3], w.Windrichtung_aktiv[2], 0,
               b.Dachform, w.Windzone, w.Bodenrauhigkeitsprofil, w.qref_nach_Windzone,
               w.Hoehenfaktor_nach_NN, w.qref_eff_berechnen, 1, b.Wand_Bearbeitung, b.Neue_Wand_vertikal, b.Verschieben_Duplikat,
               b.Verdrehen_Duplikat);
  Put(f, {b.Hoehe_oben, b.Hoehe_Wand, b.Hoehe_unten, b.ox, b.oy, b.Lx, b.Ly, b.Dachneigung}, 3);
  std::fprintf(f, "\n");
  // q_h is derived (the wind pages compute it): three decimals as always.
  Print_C(f, " %.3f", w.q_h);
  Put(f, {w.q_ref, w.Hoehe_ueber_NN, w.Hoehenfaktor, w.q_ref_eff, b.Neue_Wand_Laenge, b.Neue_Wand_Breite,
          b.Verschieben_dx}, 3);
  std::fprintf(f, "\n");
  Put(f, {b.Verschieben_dy, b.Verdrehen_Winkel}, 3);
  std::fprintf(f, " 1\n");
  std::fprintf(f, " %d %d %d %d 1", b.Reserve[0], b.Reserve[1], b.Reserve[2], b.Reserve[3]);
  for (int s : b.Aufteilung_Schalter) std::fprintf(f, " %d", s);
  std::fprintf(f, " 1");
  Put(f, {b.Platten_Steifigkeit[0], b.Platten_Steifigkeit[1], b.Platten_Steifigkeit[2]}, 0);
  std::fprintf(f, " 1");
  Put(f, {b.Anzahl_Geschosse}, 0);
  Put(f, {b.Hoehe_Fundament}, 3);
  std::fprintf(f, " 1 %d 1\n", b.Norm);
  // The resultants are mostly derived (the wind pages compute them): six
  // decimals as always.
  for (double v : w.Wind_R) Print_C(f, " %f", v);
  for (double v : w.Wind_M) Print_C(f, " %f", v);
  std::fprintf(f, " 1\n");
  std::fprintf(f, " %d", w.Profil_benutzerdefiniert);
  Put(f, {w.Profil_z[0], w.Profil_z[1], w.Profil_z[2], w.Profil_q[0], w.Profil_q[1], w.Profil_q[2]}, 6);
  // The calculation methods of the four directions follow where one is not
  // "automatisch" (older files end here; a new start calculated the typed
  // resultants of "benutzerdefiniert" anew).
  const auto& methoden = w.Windberechnungsmethode;
  if (std::any_of(std::begin(methoden), std::end(methoden), [](int m) { return m != 0; }))
    std::fprintf(f, " 1\n %d %d %d %d", methoden[0], methoden[1], methoden[2], methoden[3]);
  std::fprintf(f, " 0\n");

  const Extraloads_Daten& e = g_project.extra;
  std::fprintf(f, "#EXTRALOADS\n");
  Print_C(f, " %.0f %.0f %.0f %d %d %d %d 1 %d 1 %d %d %d", e.Anzahl_EQ, e.Anzahl_Brems,
          e.Anzahl_Imperf, e.Bremskategorie, e.Ueberlagerung_Brems, e.Ueberlagerung_EQ,
          e.Ueberlagerung_Imperf, e.EQ_alternierend, e.Imperf_Modus, e.Imperf_Vertikallasten,
          e.Imperf_Option);
  Put(f, {e.phi_x, e.phi_y}, 2);
  std::fprintf(f, " 1\n");
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d", e.EQ_Modus, e.EQ_Zone, e.EQ_Untergrund,
               e.EQ_Baugrund, e.EQ_Bedeutung, e.EQ_Automatisch[0], e.EQ_Automatisch[1],
               e.EQ_Automatisch[2], e.EQ_Automatisch[3]);
  Put(f, {e.q_x, e.q_y, e.Gesamthoehe, e.Geschosse, e.M, e.EI_x, e.EI_y, e.h_i}, 2);
  std::fprintf(f, " 1");
  std::fprintf(f, " %d 1 %d 1 %d", e.EQ_Kombination, e.EQ_Plateau, e.Erddruck_aktiv);
  for (double v : e.Erddruck.Wert) Put(f, {v}, 3);
  std::fprintf(f, " 1 %d 0\n", e.EQ_nicht_erforderlich);
  const auto rows = [&](const std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS>& table,
                        double count) {
    const int n = std::min(MAX_GESCHOSSLAST_ROWS, std::max(0, static_cast<int>(count)));
    for (int i = 0; i < n; ++i) {
      const auto& w = table[static_cast<std::size_t>(i)].Wert;
      Put(f, {w[0], w[1], w[2], w[3], w[4]}, 3);
      std::fprintf(f, "\n");
    }
  };
  rows(e.EQ_Tabelle, e.Anzahl_EQ);
  rows(e.Brems_Tabelle, e.Anzahl_Brems);
  rows(e.Imperf_Tabelle, e.Anzahl_Imperf);
}

namespace {

// A code of the file (an index into a table or a choice of a page) is
// taken when it lies within its range; otherwise the field keeps its value
// and the code is reported with the section.
void Take_Code(int value, int lo, int hi, int& field, const char* section, const char* name) {
  if (value >= lo && value <= hi) {
    field = value;
    return;
  }
  Problem(std::string("Kapitel ") + section + ": " + name + " " + std::to_string(value) + " nicht im Bereich " +
          std::to_string(lo) + " bis " + std::to_string(hi) + " - es bleibt " + std::to_string(field));
}

// A number of the file within its field's range is taken; one outside is
// reported with the section and the field keeps its value (the read is then
// partial, and the user is asked before the file is saved over).
void Take_Value(double value, const Field_Range& range, double& field, const char* section) {
  if (In_Range(range, value)) {
    field = value;
    return;
  }
  Problem(std::string("Kapitel ") + section + ", Wert " + Out_Of_Range_Text(range, value) + " - es bleibt " +
          Range_Number_Text(field));
}

bool Read_Basics_Section(FILE* f) {
  if (Find_Section(f, "#BASICS", nullptr) == 0) return true;
  Basics_Daten& b = g_project.basics;
  Wind_Daten& w = b.Wind;
  const auto broken = [] {
    Problem("Kapitel BASICS unvollständig - die übrigen Gebäudedaten bleiben unverändert");
    return false;
  };
  // lines 1 to 4
  std::array<int, 16> l1{};
  std::array<double, 8> l2{}, l3{};
  std::array<double, 2> l4{};
  if (!Read_Ints(f, l1) || !Read_Doubles(f, l2) || !Read_Doubles(f, l3) || !Read_Doubles(f, l4))
    return broken();
  // The direction switches in the file's order links, rechts, hinten, vorne.
  w.Windrichtung_aktiv[0] = l1[0];
  w.Windrichtung_aktiv[1] = l1[1];
  w.Windrichtung_aktiv[3] = l1[2];
  w.Windrichtung_aktiv[2] = l1[3];
  Take_Code(l1[5], 0, 10, b.Dachform, "BASICS", "Dachform");
  Take_Code(l1[6], 0, 3, w.Windzone, "BASICS", "Windzone");
  Take_Code(l1[7], 0, 5, w.Bodenrauhigkeitsprofil, "BASICS", "Geländekategorie");
  w.qref_nach_Windzone = l1[8];
  w.Hoehenfaktor_nach_NN = l1[9];
  w.qref_eff_berechnen = l1[10];
  Take_Code(l1[12], 1, 2, b.Wand_Bearbeitung, "BASICS", "Wandbearbeitung");
  b.Neue_Wand_vertikal = l1[13];
  b.Verschieben_Duplikat = l1[14];
  b.Verdrehen_Duplikat = l1[15];
  namespace br = basics_bereich;
  Take_Value(l2[0], br::kHoehe_oben, b.Hoehe_oben, "BASICS");
  Take_Value(l2[1], br::kHoehe_Wand, b.Hoehe_Wand, "BASICS");
  Take_Value(l2[2], br::kHoehe_unten, b.Hoehe_unten, "BASICS");
  Take_Value(l2[3], br::kOx, b.ox, "BASICS");
  Take_Value(l2[4], br::kOy, b.oy, "BASICS");
  Take_Value(l2[5], br::kLx, b.Lx, "BASICS");
  Take_Value(l2[6], br::kLy, b.Ly, "BASICS");
  Take_Value(l2[7], br::kDachneigung, b.Dachneigung, "BASICS");
  w.q_h = l3[0];
  Take_Value(l3[1], br::kQ_Basis, w.q_ref, "BASICS");
  Take_Value(l3[2], br::kHoehe_NN, w.Hoehe_ueber_NN, "BASICS");
  Take_Value(l3[3], br::kHoehenfaktor, w.Hoehenfaktor, "BASICS");
  Take_Value(l3[4], br::kQ_ref, w.q_ref_eff, "BASICS");
  Take_Value(l3[5], br::kNeue_Wand_Laenge, b.Neue_Wand_Laenge, "BASICS");
  b.Neue_Wand_Breite = l3[6];
  Take_Value(l3[7], br::kVerschieben, b.Verschieben_dx, "BASICS");
  Take_Value(l4[0], br::kVerschieben, b.Verschieben_dy, "BASICS");
  Take_Value(l4[1], br::kVerdrehen_Winkel, b.Verdrehen_Winkel, "BASICS");
  Mark m = Read_Mark(f);
  if (m == Mark::Broken) return broken();
  if (m == Mark::End) return true;

  std::array<int, 4> reserve{};
  if (!Read_Ints(f, reserve)) return broken();
  b.Reserve = reserve;
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  std::array<int, 9> schalter{};
  if (!Read_Ints(f, schalter)) return broken();
  b.Aufteilung_Schalter = schalter;
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  std::array<double, 3> steif{};
  if (!Read_Doubles(f, steif)) return broken();
  for (std::size_t i = 0; i < steif.size(); ++i)
    Take_Value(steif[i], br::kPlatten_Steifigkeit, b.Platten_Steifigkeit[i], "BASICS");
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  std::array<double, 2> geschosse{};
  if (!Read_Doubles(f, geschosse)) return broken();
  Take_Value(geschosse[0], br::kAnzahl_Geschosse, b.Anzahl_Geschosse, "BASICS");
  Take_Value(geschosse[1], br::kHoehe_Fundament, b.Hoehe_Fundament, "BASICS");
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  int norm = 0;
  if (!Read_Int(f, norm)) return broken();
  Take_Code(norm, 0, 1, b.Norm, "BASICS", "Normenschalter");
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  std::array<double, 8> wind{};
  if (!Read_Doubles(f, wind)) return broken();
  for (std::size_t i = 0; i < 4; ++i) {
    Take_Value(wind[i], br::kWind_Resultante, w.Wind_R[i], "BASICS");
    Take_Value(wind[i + 4], br::kWind_Moment, w.Wind_M[i], "BASICS");
  }
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  int boeen = 0;
  std::array<double, 6> profil{};
  if (!Read_Int(f, boeen) || !Read_Doubles(f, profil)) return broken();
  w.Profil_benutzerdefiniert = boeen;
  for (std::size_t i = 0; i < 3; ++i) {
    Take_Value(profil[i], br::kBoeen_z, w.Profil_z[i], "BASICS");
    Take_Value(profil[i + 3], br::kBoeen_q, w.Profil_q[i], "BASICS");
  }
  if ((m = Read_Mark(f)) != Mark::More) return m == Mark::End || broken();

  std::array<int, kWindRichtungen> methoden{};
  if (!Read_Ints(f, methoden)) return broken();
  for (std::size_t i = 0; i < methoden.size(); ++i)
    Take_Code(methoden[i], 0, 3, w.Windberechnungsmethode[i], "BASICS", "Windberechnungsmethode");
  // The end mark: a word there that is no whole number is a damaged line.
  if (Read_Mark(f) == Mark::Broken) return broken();
  return true;
}

// A row count of the file, bounded to the table of 20 rows. Answers the
// number of rows that follow in the file.
int Bound_Row_Count(double& count, const char* table) {
  if (!std::isfinite(count) || count < 0.0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "Kapitel EXTRALOADS: ungültige Zeilenzahl der Tabelle %s", table);
    Problem(buf);
    count = 0.0;
    return 0;
  }
  const double whole = std::floor(count);
  int in_file = whole > 1.0e6 ? 1000000 : static_cast<int>(whole);
  if (whole != count || whole > MAX_GESCHOSSLAST_ROWS) {
    char buf[192];
    Format_C(buf, sizeof buf,
             "Kapitel EXTRALOADS: Zeilenzahl %g der Tabelle %s auf %d begrenzt", count,
             table, std::min(in_file, MAX_GESCHOSSLAST_ROWS));
    Problem(buf);
  }
  count = std::min<double>(whole, MAX_GESCHOSSLAST_ROWS);
  return in_file;
}

// The rows of the storey tables after the head, one a line of five
// numbers, the tables' rows one after the other as the counts say. A value
// that is no finite number is named with its line and the field keeps its
// value; the rows after it are read as they stand. A row twice in a row
// where the counts leave one line too many (a line doubled) is named and
// passed over; other lines too many or too few are named, and the rows are
// taken in their order. False when something was named.
bool Read_Rows(std::vector<Section_Line> all_lines, std::array<std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS>*, 3> tables,
               std::array<int, 3> counts) {
  std::vector<Section_Line> lines;
  for (Section_Line& l : all_lines)
    if (l.text.find_first_not_of(" \t") != std::string::npos) lines.push_back(std::move(l));
  const std::size_t wanted = static_cast<std::size_t>(counts[0]) + counts[1] + counts[2];
  bool ok = true;
  const auto named = [&ok](int line, const std::string& text) {
    Problem("Kapitel EXTRALOADS, Zeile " + std::to_string(line) + ": " + text);
    ok = false;
  };
  for (std::size_t k = 1; k < lines.size() && lines.size() > wanted; ++k)
    if (lines[k].text == lines[k - 1].text) {
      named(lines[k].number, "Tabellenzeile doppelt - übergangen");
      lines.erase(lines.begin() + static_cast<long>(k));
      --k;
    }
  if (lines.size() != wanted)
    named(lines.empty() ? 0 : lines.front().number,
          std::to_string(lines.size()) + " Tabellenzeilen statt " + std::to_string(wanted) +
              " - sie sind in ihrer Reihenfolge übernommen");
  std::size_t at = 0;
  for (std::size_t t = 0; t < 3; ++t)
    for (int i = 0; i < counts[t] && at < lines.size(); ++i, ++at) {
      const Section_Line& l = lines[at];
      std::vector<std::string> words;
      strsplit(l.text.c_str(), nullptr, words);
      if (words.size() != 5) {
        named(l.number, "Tabellenzeile mit " + std::to_string(words.size()) +
                            " statt 5 Werten - ihre Werte bleiben unverändert");
        continue;
      }
      if (i >= MAX_GESCHOSSLAST_ROWS) continue;
      auto& row = (*tables[t])[static_cast<std::size_t>(i)].Wert;
      for (std::size_t k = 0; k < words.size(); ++k) {
        double v = 0.0;
        const Field_Range& range = Geschosslast_Bereich(static_cast<int>(k));
        if (!Satz_Zahl(words[k], v)) {
          named(l.number, std::string("Wert ") + range.field + ": \"" + Cut_Chars(words[k], 40) +
                              "\" ist keine endliche Zahl - es bleibt " + Range_Number_Text(row[k]));
          continue;
        }
        const std::size_t before = g_project.problems.size();
        Take_Value(v, range, row[k], ("EXTRALOADS, Zeile " + std::to_string(l.number)).c_str());
        ok = ok && g_project.problems.size() == before;
      }
    }
  return ok;
}

// The row counts of the storey tables, one of them damaged: it follows from
// the rows the file holds after the two lines of the head (the other counts
// taken from them). False when more than one is damaged or the rows do not
// give a count of a table.
bool Counts_From_Rows(const std::vector<Section_Line>& lines, std::array<double, 3>& counts) {
  if (lines.empty()) return false;
  std::vector<std::string> words;
  strsplit(lines.front().text.c_str(), nullptr, words);
  if (words.size() < 3) return false;
  int damaged = -1;
  double others = 0.0;
  for (int k = 0; k < 3; ++k) {
    double v = 0.0;
    if (Satz_Zahl(words[static_cast<std::size_t>(k)], v) && v >= 0.0 && v <= MAX_GESCHOSSLAST_ROWS &&
        v == std::floor(v)) {
      counts[static_cast<std::size_t>(k)] = v;
      others += v;
    } else if (damaged < 0) {
      damaged = k;
    } else {
      return false;
    }
  }
  if (damaged < 0) return true;
  int rows = 0;
  for (std::size_t k = 2; k < lines.size(); ++k)
    if (lines[k].text.find_first_not_of(" \t") != std::string::npos) ++rows;
  const double missing = rows - others;
  if (missing < 0.0 || missing > MAX_GESCHOSSLAST_ROWS) return false;
  counts[static_cast<std::size_t>(damaged)] = missing;
  static const char* const kTabelle[3] = {"Erdbeben", "Bremslasten", "Imperfektionen"};
  Problem("Kapitel EXTRALOADS, Zeile " + std::to_string(lines.front().number) + ": Zeilenzahl der Tabelle " +
          kTabelle[damaged] + " nicht lesbar - die " + std::to_string(rows) + " Tabellenzeilen geben " +
          Range_Number_Text(missing));
  return true;
}

bool Read_Extraloads_Section(FILE* f) {
  if (Find_Section(f, "#EXTRALOADS", nullptr) == 0) return true;
  Extraloads_Daten& e = g_project.extra;
  const long start = std::ftell(f);
  std::array<double, 3> counts{};
  bool counts_read = false;
  // The rows follow with the counts of line 1.
  const auto rows = [&](std::vector<Section_Line> lines) {
    e.Anzahl_EQ = counts[0];
    e.Anzahl_Brems = counts[1];
    e.Anzahl_Imperf = counts[2];
    const int n_eq = Bound_Row_Count(e.Anzahl_EQ, "Erdbeben");
    const int n_br = Bound_Row_Count(e.Anzahl_Brems, "Bremslasten");
    const int n_im = Bound_Row_Count(e.Anzahl_Imperf, "Imperfektionen");
    return Read_Rows(std::move(lines), {&e.EQ_Tabelle, &e.Brems_Tabelle, &e.Imperf_Tabelle}, {n_eq, n_br, n_im});
  };
  // The head of two lines is one record, the rows each one of their own: a
  // head that cannot be read whole keeps what it read, and the rows after
  // its two lines are read all the same when its counts were read.
  const auto broken = [&] {
    // Named at the line its reading reached, at the latest at its second
    // (a head read on into the rows).
    const int reached = Satzleser(f, Satzleser::Zeilen::ab_Dateianfang).Zeile();
    const bool back = start >= 0 && std::fseek(f, start, SEEK_SET) == 0;
    const int head_end = back ? Satzleser(f, Satzleser::Zeilen::ab_Dateianfang).Zeile() + 1 : reached;
    Problem("Kapitel EXTRALOADS, Zeile " + std::to_string(std::min(reached, head_end)) +
            ": Kopf unvollständig - die übrigen Angaben des Kopfes bleiben unverändert");
    if (!back) return false;
    std::vector<Section_Line> lines = Read_Section_Lines(f);
    if (!counts_read) counts_read = Counts_From_Rows(lines, counts);
    if (!counts_read) return false;
    lines.erase(lines.begin(), lines.begin() + std::min<long>(2, static_cast<long>(lines.size())));
    rows(std::move(lines));
    return false;
  };
  std::array<int, 4> g1{};
  counts_read = Read_Doubles(f, counts);
  if (!counts_read || !Read_Ints(f, g1)) return broken();
  Take_Code(g1[0], 1, 2, e.Bremskategorie, "EXTRALOADS", "Bremskategorie");
  Take_Code(g1[1], 1, 2, e.Ueberlagerung_Brems, "EXTRALOADS", "Überlagerung der Bremslasten");
  Take_Code(g1[2], 1, 2, e.Ueberlagerung_EQ, "EXTRALOADS", "Überlagerung der Erdbebenlasten");
  Take_Code(g1[3], 1, 2, e.Ueberlagerung_Imperf, "EXTRALOADS", "Überlagerung der Imperfektionen");
  bool imperf_mode_read = false, eq_mode_read = false;
  Mark m = Read_Mark(f);
  const auto header = [&]() -> Mark {
    if (m != Mark::More) return m;
    int sign = 0;
    if (!Read_Int(f, sign)) return Mark::Broken;
    e.EQ_alternierend = sign;
    if ((m = Read_Mark(f)) != Mark::More) return m;

    std::array<int, 3> imp{};
    std::array<double, 2> phi{};
    if (!Read_Ints(f, imp) || !Read_Doubles(f, phi)) return Mark::Broken;
    Take_Code(imp[0], 0, 2, e.Imperf_Modus, "EXTRALOADS", "Imperfektionsmodus");
    Take_Code(imp[1], 1, 5, e.Imperf_Vertikallasten, "EXTRALOADS", "Vertikallasten der Imperfektionen");
    Take_Code(imp[2], 1, 2, e.Imperf_Option, "EXTRALOADS", "Option der Imperfektionen");
    Take_Value(phi[0], extraloads_bereich::kPhi, e.phi_x, "EXTRALOADS");
    Take_Value(phi[1], extraloads_bereich::kPhi, e.phi_y, "EXTRALOADS");
    imperf_mode_read = true;
    if ((m = Read_Mark(f)) != Mark::More) return m;

    std::array<int, 9> eq{};
    std::array<double, 8> eqd{};
    if (!Read_Ints(f, eq) || !Read_Doubles(f, eqd)) return Mark::Broken;
    Take_Code(eq[0], 0, 2, e.EQ_Modus, "EXTRALOADS", "Erdbebenmodus");
    Take_Code(eq[1], 0, 2, e.EQ_Zone, "EXTRALOADS", "Erdbebenzone");
    Take_Code(eq[2], 0, 2, e.EQ_Untergrund, "EXTRALOADS", "Untergrundklasse");
    Take_Code(eq[3], 0, 2, e.EQ_Baugrund, "EXTRALOADS", "Baugrundklasse");
    Take_Code(eq[4], 0, 3, e.EQ_Bedeutung, "EXTRALOADS", "Bedeutungskategorie");
    e.EQ_Automatisch = {eq[5], eq[6], eq[7], eq[8]};
    namespace er = extraloads_bereich;
    Take_Value(eqd[0], er::kQ_Verhalten, e.q_x, "EXTRALOADS");
    Take_Value(eqd[1], er::kQ_Verhalten, e.q_y, "EXTRALOADS");
    Take_Value(eqd[2], er::kGesamthoehe, e.Gesamthoehe, "EXTRALOADS");
    Take_Value(eqd[3], er::kGeschosse, e.Geschosse, "EXTRALOADS");
    Take_Value(eqd[4], er::kMasse, e.M, "EXTRALOADS");
    Take_Value(eqd[5], er::kEI, e.EI_x, "EXTRALOADS");
    Take_Value(eqd[6], er::kEI, e.EI_y, "EXTRALOADS");
    Take_Value(eqd[7], er::kH_i, e.h_i, "EXTRALOADS");
    eq_mode_read = true;
    if ((m = Read_Mark(f)) != Mark::More) return m;

    int v = 0;
    if (!Read_Int(f, v)) return Mark::Broken;
    Take_Code(v, 1, 2, e.EQ_Kombination, "EXTRALOADS", "Kombination der Erdbebenkomponenten");
    if ((m = Read_Mark(f)) != Mark::More) return m;
    if (!Read_Int(f, v)) return Mark::Broken;
    e.EQ_Plateau = v;
    if ((m = Read_Mark(f)) != Mark::More) return m;
    std::array<double, 5> earth{};
    if (!Read_Int(f, v) || !Read_Doubles(f, earth)) return Mark::Broken;
    e.Erddruck_aktiv = v;
    for (std::size_t k = 0; k < earth.size(); ++k)
      Take_Value(earth[k], Geschosslast_Bereich(static_cast<int>(k)), e.Erddruck.Wert[k], "EXTRALOADS");
    if ((m = Read_Mark(f)) != Mark::More) return m;
    if (!Read_Int(f, v)) return Mark::Broken;
    Take_Code(v, 1, 2, e.EQ_nicht_erforderlich, "EXTRALOADS", "Erdbebennachweis nicht erforderlich");
    return Read_Mark(f) == Mark::Broken ? Mark::Broken : Mark::End;
  };
  const Mark end = header();
  if (end == Mark::Broken) return broken();
  // The head ends its line: words after its end mark on the same line are
  // a head read out of step (a line of it cut short).
  for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f))
    if (c != ' ' && c != '\t' && c != '\r') return broken();

  // The rows follow whatever the marks said.
  const bool ok = rows(Read_Section_Lines(f));
  // Older files without the modes: "manuell" when the table has rows.
  if (!imperf_mode_read) e.Imperf_Modus = e.Anzahl_Imperf > 0 ? 1 : 0;
  if (!eq_mode_read) e.EQ_Modus = e.Anzahl_EQ > 0 ? 1 : 0;
  return ok;
}

}  // namespace

namespace {

// Both sections; with the file's text `all` what a reader left unread is
// named (Name_Unread_Rest).
bool Read_Basics_Sections(FILE* f, const std::string* all) {
  std::size_t before = g_project.problems.size();
  const bool b = Read_Basics_Section(f);
  if (all != nullptr) Name_Unread_Rest(f, *all, "#BASICS", before);
  // The design-code switch takes effect also when the section is missing:
  // the wind and snow zone tables of DIN 1055 or of the national annex.
  if (g_project.basics.Norm == 0)
    Load_NAD_EC1_DIN1055();
  else
    Load_NAD_EC1_Eurocode();
  g_project.last_read_norm = g_project.basics.Norm;
  before = g_project.problems.size();
  const bool e = Read_Extraloads_Section(f);
  if (all != nullptr) Name_Unread_Rest(f, *all, "#EXTRALOADS", before);
  return b && e;
}

}  // namespace

bool Read_Basics(FILE* f) { return Read_Basics_Sections(f, nullptr); }

// ---------------------------------------------------------------------------
// "GLOBALUSERTEXT"

void Write_GlobalUserText(FILE* f) {
  std::fprintf(f, "\nGLOBALUSERTEXT 1\n");
  for (const Kapitel_Kommentar& k : g_project.kommentare) {
    std::fprintf(f, "%d\n", k.Drucken);
    Write_TXB_Block(f, k.Text.empty() ? nullptr : k.Text.c_str());
  }
  std::fprintf(f, "\n");
}

namespace {

// One chapter's comment as the file holds it: the lines before its text
// block (its print switch), the block's head line "TXB<length>" and the
// quoted lines of its text.
struct Kommentar_Zeilen {
  std::vector<Section_Line> vor;
  const Section_Line* txb = nullptr;
  std::vector<Section_Line> text;
};

bool Is_Quoted_Line(const std::string& line) {
  const std::size_t b = line.find_first_not_of(" \t");
  return b != std::string::npos && line.compare(b, 2, "«") == 0;
}

bool Is_Txb_Line(const std::string& line) { return line.compare(0, 3, "TXB") == 0; }

}  // namespace

bool Read_GlobalUserText(FILE* f) {
  int ignored = 0;
  if (Find_Section(f, "GLOBALUSERTEXT", &ignored) == 0) return true;
  // The comments by their lines: each text block's head line "TXB…" with
  // the quoted lines after it, and the lines before it since the last
  // block (its print switch). A damaged comment costs no other one: its
  // chapter keeps what it holds and is named, the comments after it are
  // read as they stand.
  const std::vector<Section_Line> zeilen = Read_Section_Lines(f);
  std::vector<Kommentar_Zeilen> kommentare(1);
  for (const Section_Line& z : zeilen) {
    if (z.text.find_first_not_of(" \t") == std::string::npos) continue;
    Kommentar_Zeilen& k = kommentare.back();
    if (Is_Txb_Line(z.text)) {
      if (k.txb != nullptr) kommentare.emplace_back();
      kommentare.back().txb = &z;
    } else if (Is_Quoted_Line(z.text) && k.txb != nullptr) {
      k.text.push_back(z);
    } else {
      if (k.txb != nullptr) kommentare.emplace_back();
      kommentare.back().vor.push_back(z);
    }
  }
  if (kommentare.back().vor.empty() && kommentare.back().txb == nullptr) kommentare.pop_back();
  const auto zeile = [](const Kommentar_Zeilen& k) {
    return !k.vor.empty() ? k.vor.front().number : k.txb != nullptr ? k.txb->number : 0;
  };
  const auto nenne = [](int line, const std::string& text) {
    Problem("Kapitel GLOBALUSERTEXT, Zeile " + std::to_string(line) + ": " + text);
  };
  const std::size_t anzahl = g_project.kommentare.size();
  // A line doubled or lost leaves one comment more or less: a block with
  // no switch before it is one too many (its head line doubled), a block
  // with two lines before it holds the switch of a comment whose head line
  // is lost.
  for (std::size_t i = 0; i < kommentare.size() && kommentare.size() > anzahl;) {
    if (kommentare[i].vor.empty()) {
      nenne(zeile(kommentare[i]), "Textblock ohne Schalter - übergangen");
      kommentare.erase(kommentare.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (std::size_t i = 0; i < kommentare.size() && kommentare.size() < anzahl; ++i) {
    if (kommentare[i].vor.size() < 2) continue;
    Kommentar_Zeilen ohne_text;
    ohne_text.vor.push_back(kommentare[i].vor.front());
    kommentare[i].vor.erase(kommentare[i].vor.begin());
    kommentare.insert(kommentare.begin() + static_cast<long>(i), ohne_text);
  }
  bool ganz = true;
  for (std::size_t i = 0; i < kommentare.size(); ++i) {
    const Kommentar_Zeilen& k = kommentare[i];
    const std::string wer = "Anmerkung zu Kapitel " + std::to_string(i + 1);
    if (i >= anzahl) {
      nenne(zeile(k), wer + " - es gibt nur " + std::to_string(anzahl) + " Kapitel, übergangen");
      ganz = false;
      break;
    }
    Kapitel_Kommentar& ziel = g_project.kommentare[i];
    for (std::size_t v = 0; v + 1 < k.vor.size(); ++v) {
      nenne(k.vor[v].number, wer + ": überzählige Zeile - übergangen");
      ganz = false;
    }
    long long sw = 0;
    if (k.vor.empty() || !Satz_Ganzzahl(k.vor.back().text, sw) || sw < INT_MIN || sw > INT_MAX) {
      nenne(k.vor.empty() ? zeile(k) : k.vor.back().number,
            wer + ": Schalter \"drucken\" nicht lesbar - es bleibt " + std::to_string(ziel.Drucken));
      ganz = false;
    } else {
      ziel.Drucken = static_cast<int>(sw);
    }
    if (k.txb == nullptr) {
      nenne(zeile(k), wer + ": Textblock fehlt - die Anmerkung bleibt unverändert");
      ganz = false;
      continue;
    }
    // "TXB0" is an empty comment; any other block that cannot be read is
    // reported, not taken as empty.
    if (Trim_String(k.txb->text.c_str()) == std::string("TXB0") && k.text.empty()) {
      ziel.Text.clear();
      continue;
    }
    std::string block = k.txb->text + "\n";
    for (const Section_Line& t : k.text) block += t.text + "\n";
    bool whole = false, more = false;
    std::optional<std::string> text;
    Read_Record_Text(block, [&](FILE* b) {
      text = Read_TXB_Block(b, &whole);
      // Quoted lines beyond the declared length (a line doubled).
      more = Peek_Nonblank_Byte(b) != EOF;
      return true;
    });
    if (!text) {
      nenne(k.txb->number, wer + " nicht lesbar - sie bleibt unverändert");
      ganz = false;
      continue;
    }
    // The declared length must be that of the text that follows; the text
    // is kept as far as it was read, the file counts as read in part.
    if (!whole || more) {
      nenne(k.txb->number, wer + " - die angegebene Länge passt nicht zum Text");
      ganz = false;
    }
    ziel.Text = *text;
  }
  if (kommentare.size() < anzahl) {
    nenne(zeilen.empty() ? 0 : zeilen.back().number + 1,
          "Anmerkungen zu den Kapiteln " + std::to_string(kommentare.size() + 1) + " bis " + std::to_string(anzahl) +
              " fehlen - sie bleiben unverändert");
    ganz = false;
  }
  return ganz;
}

// ---------------------------------------------------------------------------

void Write_Project_Sections(FILE* f) {
  Write_Basics(f);
  Write_Fremd(f, *Find_Fremd("#QLISTS"));
  Write_Objects_Sections(f);
  Write_Material_Section(f);
  Write_Fremd(f, *Find_Fremd("#PLATESHEMES"));
  Write_Fremd(f, *Find_Fremd("#LOADS"));
  Write_Fremd(f, *Find_Fremd("#PRINTPROPS"));
  Write_Fremd(f, *Find_Fremd("DXF-SAMPLES"));
  Write_Fremd(f, *Find_Fremd("MAS-RASTER"));
  Write_Fremd(f, *Find_Fremd("ACTIV_NADNAME"));
  Write_Fremd(f, *Find_Fremd("#XK31-DATA"));
  Write_GlobalUserText(f);
  Write_Fremd(f, *Find_Fremd("#SAPR-VALUES"));
}

namespace {

// Every reader takes the first section of its keyword; a second one is
// damage (a part of the file copied) and would be lost with the next save.
// A damaged keyword line (see Is_Damaged_Keyword_Line) is named: its
// section is not found by its reader (as if an older file lacked it).
void Report_Repeated_Sections(const std::string& all) {
  std::vector<int> seen(std::size(kAll_Keywords), 0);
  Scan_Keyword_Lines(all, [&](std::size_t, std::string_view line, int number) {
    const std::string head(line.substr(0, 32));
    if (Is_Damaged_Keyword_Line(head)) {
      const std::string word = head.substr(0, head.find_first_of(" \t\r"));
      Problem("Zeile " + std::to_string(number) + ": unbekannte Kennung \"" + word +
              "\" - das Kapitel wurde nicht gelesen");
    }
    for (std::size_t k = 0; k < std::size(kAll_Keywords); ++k)
      if (Starts_With(head, kAll_Keywords[k]) && ++seen[k] == 2)
        Problem(std::string("Kapitel ") + (kAll_Keywords[k][0] == '#' ? kAll_Keywords[k] + 1 : kAll_Keywords[k]) +
                " mehrfach vorhanden - nur das erste wurde gelesen");
    return true;
  });
}

}  // namespace

void Read_Project_Sections(FILE* f) {
  // Every element is made anew, also when the state read is the one the
  // last calculation was made from: its results are gone.
  Eingaben_geaendert();
  g_project.problems.clear();
  // The other modules' section readers report what they refused here.
  struct Ziel {
    Abschnitt_Befund_Ziel alt = Set_Abschnitt_Befund_Ziel(&Problem);
    ~Ziel() { Set_Abschnitt_Befund_Ziel(alt); }
  } ziel;
  const Section_Index index(f);  // every section's keyword found in one reading of the file
  // The same text serves the kept sections of other modules (read again
  // only when the index could not read the file).
  std::string unread;
  if (index.file() == nullptr) unread = Whole_Text(f);
  const std::string& all = index.file() != nullptr ? index.text() : unread;
  Report_Repeated_Sections(all);
  Read_Basics_Sections(f, &all);
  Read_Fremd(f, all, *Find_Fremd("#QLISTS"));
  Read_Objects_Sections(f, &g_project.problems);
  Read_Material_Section(f, &g_project.problems);
  for (const std::string& p : Renumber_Invalid_Objects()) g_project.problems.push_back(p);
  Read_Fremd(f, all, *Find_Fremd("#PLATESHEMES"));
  Read_Fremd(f, all, *Find_Fremd("#LOADS"));
  Read_Fremd(f, all, *Find_Fremd("#PRINTPROPS"));
  Read_Fremd(f, all, *Find_Fremd("DXF-SAMPLES"));
  Read_Fremd(f, all, *Find_Fremd("MAS-RASTER"));
  Read_Fremd(f, all, *Find_Fremd("ACTIV_NADNAME"));
  Read_Fremd(f, all, *Find_Fremd("#XK31-DATA"));
  const std::size_t before = g_project.problems.size();
  Read_GlobalUserText(f);
  Name_Unread_Rest(f, all, "GLOBALUSERTEXT", before);
  Read_Fremd(f, all, *Find_Fremd("#SAPR-VALUES"));
}

namespace {

// Whether the bytes of a file are a project file, or nothing at all (a new
// component): a line that begins with a section keyword, and no zero byte
// (a text saved as UTF-16 holds one in every character).
bool Is_Recognisable_Project_Text(const std::string& bytes) {
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) return true;
  if (bytes.find('\0') != std::string::npos) return false;
  bool found = false;
  Scan_Keyword_Lines(bytes, [&](std::size_t, std::string_view line, int) {
    found = Is_Project_Keyword_Line(std::string(line.substr(0, 32)));
    return !found;
  });
  return found;
}

// The problem of a file whose first line (the first one that is not
// blank) is not a section keyword; empty when it is one.
std::string First_Line_Unless_Keyword(std::string_view bytes) {
  int number = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    ++number;
    std::size_t eol = bytes.find('\n', pos);
    if (eol == std::string_view::npos) eol = bytes.size();
    std::string line(bytes.substr(pos, eol - pos));
    pos = eol + 1;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (Is_Project_Keyword_Line(line.substr(0, 32))) return std::string();
    while (!line.empty() && line.back() == '\r') line.pop_back();
    line = line.substr(0, 24 + 1);
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20) c = '?';
    std::string shown = Cp850_To_Utf8(line.substr(0, 24));
    if (line.size() > 24) shown += "...";
    return "Zeile " + std::to_string(number) + ": \"" + shown +
           "\" ist keine Kennung - die Datei beginnt nicht mit einem Kapitel";
  }
  return std::string();
}

// Copies the project file as it is to `backup` before a save replaces it;
// says so and answers false when the copy could not be made (the file is
// then not overwritten).
bool Keep_As_Backup(const std::string& path, const std::string& backup) {
  std::string bytes;
  if (Read_File_Bytes(path, bytes) && Write_File_Atomic(backup, bytes)) return true;
  Show_User_Message("Fehler", {"Die Sicherungskopie " + backup, "konnte nicht angelegt werden!",
                               "Die Projektdatei " + path + " wird nicht überschrieben."});
  return false;
}

// The first save after an incomplete read: asks, and keeps the file as it
// was. Answers true when the save may go on.
bool Confirm_Overwrite_Keeping_Backup(const std::string& path) {
  // Nothing there that could be lost (gone, or a folder that the save
  // itself will refuse).
  if (!Is_Regular_File(path)) return true;
  std::string backup = g_project.backup_made.empty() ? Project_Backup_Path() : g_project.backup_made;
  if (backup.empty()) {
    Show_User_Message("Fehler", {"Die Projektdatei " + path,
                                 "wird nicht überschrieben: es ist kein Name für eine",
                                 "Sicherungskopie frei (" + path + ".bak bis .bak99)."});
    return false;
  }
  const bool yes = Ask_User_Yes_No(
      "Nachfrage",
      {"Die Projektdatei " + path,
       g_project.read_state == Project_Read_State::Unrecognised
           ? "war beim Programmstart nicht als Projektdatei lesbar."
           : "wurde beim Programmstart nur unvollständig gelesen.",
       "Soll sie mit dem aktuellen Datenzustand überschrieben werden?", " ",
       "Der bisherige Inhalt bleibt als " + backup + " erhalten."});
  if (!yes) return false;
  if (!g_project.backup_made.empty()) return true;  // kept by an earlier attempt
  if (!Keep_As_Backup(path, backup)) return false;
  g_project.backup_made = backup;
  return true;
}

void Report_Write_Protected(const std::string& path) {
  Show_User_Message("Fehler", {"Die Projektdatei " + path,
                               "ist schreibgeschützt und wird nicht überschrieben!",
                               "Der bisherige Stand der Datei bleibt erhalten; zum Speichern",
                               "den Schreibschutz der Datei aufheben."});
}

// The file was changed by another program since it was read or written
// here: asks, and keeps the other state beside it. Answers true when the
// save may go on.
bool Confirm_Overwrite_Changed_File(const std::string& path) {
  const std::string backup = Project_Backup_Path();
  if (backup.empty()) {
    Show_User_Message("Fehler", {"Die Projektdatei " + path,
                                 "wurde von einem anderen Programm geändert und wird nicht",
                                 "überschrieben: es ist kein Name für eine Sicherungskopie",
                                 "frei (" + path + ".bak bis .bak99)."});
    return false;
  }
  const bool yes = Ask_User_Yes_No(
      "Nachfrage",
      {"Die Projektdatei " + path,
       "wurde seit dem letzten Lesen oder Speichern von einem anderen",
       "Programm geändert (z.B. einer zweiten Bearbeitung des Bauteils).",
       "Soll sie mit dem aktuellen Datenzustand überschrieben werden?", " ",
       "Der geänderte Inhalt bleibt als " + backup + " erhalten."});
  if (!yes) return false;
  if (!Keep_As_Backup(path, backup)) return false;
  return true;
}

}  // namespace

Project_Read_State Get_Project_Read_State() { return g_project.read_state; }

std::string Project_Backup_Path() { return Backup_Path_For(Project_File_Path()); }

std::string Backup_Path_For(const std::string& path) {
  for (int i = 1; i <= 99; ++i) {
    const std::string name = path + ".bak" + (i == 1 ? std::string() : std::to_string(i));
    std::error_code ec;
    if (!std::filesystem::exists(Native_Path(name), ec) && !ec) return name;
  }
  return std::string();
}

std::vector<std::string> Remove_Interrupted_Save_Files() {
  return Remove_Leftover_Temporaries(Get_Project_Component());
}

bool Save_Project(bool show_message) {
  const std::string path = Project_File_Path();
  // A file the user protected is not replaced.
  if (Is_Write_Protected(path)) {
    Report_Write_Protected(path);
    Write_Model_Plan_Mask(Get_Project_Component());
    return false;
  }
  // Another program changed the file since it was read or written here:
  // its state is not lost without asking, and stays as ".bak".
  const File_Stamp now = Take_File_Stamp(path);
  const bool changed = g_project.known_file_set && now.exists && !Same_Content(g_project.known_file, now);
  const bool may_write = changed ? Confirm_Overwrite_Changed_File(path)
                                 : g_project.read_state == Project_Read_State::Complete ||
                                       Confirm_Overwrite_Keeping_Backup(path);
  if (!may_write) {
    Write_Model_Plan_Mask(Get_Project_Component());
    return false;
  }
  bool saved = false;
  FILE* f = KFile_Open(path, "w");
  if (f != nullptr) {
    if (const auto write = Registry().hooks.Write_KXQ_File; write != nullptr) write(-1);
    const long not_printable = Not_Printable_Count();
    Write_Project_Sections(f);
    const bool stream_ok = std::ferror(f) == 0;
    // The old file is replaced only here, when the new one is complete.
    saved = std::fclose(f) == 0 && stream_ok;
    // A value that is no number stands there as a word, which the next
    // reading refuses: named now.
    Report_Not_Printable_Since(not_printable, "Die Projektdatei");
  }
  if (!saved && Is_Write_Protected(path)) {
    Report_Write_Protected(path);
  } else if (!saved) {
    Show_User_Message("Fehler", {"Die Projektdatei " + path,
                                 "konnte nicht gespeichert werden!",
                                 "Der bisherige Stand der Datei bleibt erhalten."});
  } else {
    // The file now holds the model: later saves need not ask.
    g_project.read_state = Project_Read_State::Complete;
    g_project.known_file = Take_File_Stamp(path);
    g_project.known_file_set = true;
    if (show_message) Show_User_Message("", {"Der aktuelle Datenzustand wurde gesichert."});
  }
  // The plan picture with more than two walls and columns, whatever happened.
  Write_Model_Plan_Mask(Get_Project_Component());
  return saved;
}

void Read_Project_File() {
  g_project.read_state = Project_Read_State::Complete;
  g_project.backup_made.clear();
  const std::string path = Project_File_Path();
  errno = 0;
  FILE* f = nullptr;
  // The file is read once: its bytes are recognised and read as text.
  std::string bytes;
  g_project.known_file = File_Stamp{};
  g_project.known_file_set = true;
  try {
    if (!Read_File_Bytes(path, bytes)) {
      if (errno == 0) errno = ENOENT;
    } else {
      g_project.known_file = Stamp_Of_Bytes(path, bytes);
      // The file is code page 850; a UTF-8 byte-order mark that an editor
      // put in front of it is no part of the first line.
      if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
      f = KFile_Open_Read_Bytes(bytes);
    }
  } catch (const std::exception&) {  // e.g. a folder in the file's place
    f = nullptr;
    errno = EIO;
  }
  if (f == nullptr) {
    // A new component starts with the defaults. A file that is there but
    // cannot be read is reported, so that it is not mistaken for a new one.
    if (errno != ENOENT) {
      g_project.read_state = Project_Read_State::Unrecognised;
      Show_User_Message("Fehler", {"Die Projektdatei " + path,
                                   "ist vorhanden, kann aber nicht gelesen werden!"});
    }
    return;
  }
  if (!Is_Recognisable_Project_Text(bytes)) {
    std::fclose(f);
    g_project.read_state = Project_Read_State::Unrecognised;
    Show_User_Message("Fehler", {"Die Datei " + path,
                                 "ist nicht als Projektdatei erkennbar (keine Zeile beginnt",
                                 "mit einer Kennung wie #BASICS oder #OBJECTS) und wird nicht",
                                 "gelesen. Sie wird nicht als neues Projekt übernommen:",
                                 "vor dem ersten Speichern wird nachgefragt, und ihr Inhalt",
                                 "bleibt dann als Sicherungskopie (.bak) erhalten."});
    return;
  }
  if (const auto read = Registry().hooks.Read_KXQ_File; read != nullptr) read(-1);
  Read_Project_Sections(f);
  std::fclose(f);
  // Every project file begins with a section keyword: anything in front of
  // the first one is not read by any section.
  if (const std::string first = First_Line_Unless_Keyword(bytes); !first.empty())
    g_project.problems.insert(g_project.problems.begin(), first);
  const std::vector<std::string>& befunde = Get_Objects_Read_Findings();
  if (g_project.problems.empty() && !befunde.empty()) {
    // Read whole, but not to be calculated as it stands.
    std::vector<std::string> lines{"Die Projektdatei " + path, "enthält Elemente, die so nicht berechnet werden:", " "};
    lines.insert(lines.end(), befunde.begin(), befunde.end());
    Show_User_Message("Fehler", lines);
  }
  if (!g_project.problems.empty()) {
    g_project.problems.insert(g_project.problems.end(), befunde.begin(), befunde.end());
    g_project.read_state = Project_Read_State::Partial;
    std::vector<std::string> lines{"Die Projektdatei " + path,
                                   "konnte nicht vollständig gelesen werden:", " "};
    const std::size_t shown = std::min<std::size_t>(g_project.problems.size(), 8);
    const std::vector<std::string>& problems = g_project.problems;
    lines.insert(lines.end(), problems.begin(), problems.begin() + static_cast<long>(shown));
    if (g_project.problems.size() > shown) lines.push_back("...");
    lines.push_back(" ");
    lines.push_back("Vor dem ersten Speichern wird nachgefragt; der bisherige");
    lines.push_back("Inhalt der Datei bleibt dann als Sicherungskopie (.bak) erhalten.");
    Show_User_Message("Fehler", lines);
  }
}

}  // namespace kuvo
