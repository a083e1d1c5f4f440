// The list of imported special cross-sections and the reading of their
// keyword texts.
#include "walltypes/steel/sonderquerschnitt.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/cp850.h"
#include "steel/sonder.h"
#include "steel/sonder_outline.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

// The line cursor of the text being read: the text and the position of the
// next line (npos: none).
struct Zeilenzeiger {
  const std::string* text = nullptr;
  std::size_t pos = std::string::npos;
};

// The imported sections of the project (the project's state, which the
// steel records name by position) and the cursor of the text being read.
struct Sonderquerschnitte_State {
  std::vector<std::unique_ptr<Sonderquerschnitt_Import>> liste;
  Zeilenzeiger zeiger;
};
Sonderquerschnitte_State& Zustand() {
  // Process state: the imported sections of the one project the program edits.
  static Sonderquerschnitte_State z;
  return z;
}
std::vector<std::unique_ptr<Sonderquerschnitt_Import>>& Liste() { return Zustand().liste; }
Zeilenzeiger& Zeiger() { return Zustand().zeiger; }

// Position of the line after the one that begins at pos; npos at the end.
std::size_t Naechste_Zeile(const std::string& text, std::size_t pos) {
  const std::size_t lf = text.find('\n', pos);
  if (lf == std::string::npos || lf + 1 >= text.size()) return std::string::npos;
  return lf + 1;
}

// The first line after `from` (which is never looked at itself) whose first
// characters equal the key; npos when there is none.
std::size_t Suche_Zeile(const std::string& text, std::size_t from, const char* key) {
  const std::size_t n = std::strlen(key);
  for (std::size_t pos = Naechste_Zeile(text, from); pos != std::string::npos; pos = Naechste_Zeile(text, pos))
    if (text.compare(pos, n, key) == 0) return pos;
  return std::string::npos;
}

// n lines of a block behind the cursor, each parsed by `read`; stops at the
// end of the text or at a line that does not read.
template <typename T, typename F>
void Read_Block(int n, std::vector<T>& out, F read) {
  out.clear();
  std::string line;
  for (int i = 0; i < n && Next_Text_Line(line); ++i) {
    T item{};
    if (!read(line.c_str(), item)) break;
    out.push_back(item);
  }
}

}  // namespace

int SQ_Zeichen(const std::string& text) {
  int n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) Utf8_Next(text, pos);
  return n;
}

int Get_Sonderquerschnitt_TextSize(const Sonderquerschnitt_Import* rec) {
  if (rec == nullptr || rec->text.empty()) return 0;
  return SQ_Zeichen(rec->text) + 1;
}

Sonderquerschnitt_Import* Create_Sonderquerschnitt_Import() {
  Liste().push_back(std::make_unique<Sonderquerschnitt_Import>());
  return Liste().back().get();
}

void Delete_Sonderquerschnitt(Sonderquerschnitt_Import* rec) {
  if (rec == nullptr) return;
  auto& l = Liste();
  auto it = std::find_if(l.begin(), l.end(), [rec](const auto& p) { return p.get() == rec; });
  if (it == l.end()) return;
  Forget_QList_Sonderquerschnitt(rec);
  if (Zeiger().text == &rec->text) Zeiger() = Zeilenzeiger{};
  l.erase(it);
}

void Delete_All_Sonderquerschnitte() {
  // From the back, so that entries losing their section keep its position.
  while (!Liste().empty()) Delete_Sonderquerschnitt(Liste().back().get());
}

int Count_Sonderquerschnitte() { return static_cast<int>(Liste().size()); }

Sonderquerschnitt_Import* Get_Sonderquerschnitt_By_Number(int n) {
  if (n < 1 || n > Count_Sonderquerschnitte()) return nullptr;
  return Liste()[static_cast<std::size_t>(n - 1)].get();
}

int Get_Sonderquerschnitt_Number(const Sonderquerschnitt_Import* rec) {
  if (rec == nullptr) return 0;
  const auto& l = Liste();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].get() == rec) return static_cast<int>(i) + 1;
  return 0;
}

int Get_Sonderquerschnitt_Kind(const Sonderquerschnitt_Import* rec) { return rec != nullptr ? rec->kind : 0; }

const char* Get_Sonderquerschnitt_Name(const Sonderquerschnitt_Import* rec) {
  return rec != nullptr ? rec->name.c_str() : nullptr;
}

void Add_Sonderquerschnitt_Use(Sonderquerschnitt_Import* rec, int n) {
  if (rec != nullptr) rec->uses += n;
}

void Delete_Unused_Sonderquerschnitte() {
  std::vector<Sonderquerschnitt_Import*> unused;
  for (const auto& p : Liste())
    if (p->uses <= 0) unused.push_back(p.get());
  for (Sonderquerschnitt_Import* rec : unused) Delete_Sonderquerschnitt(rec);
}

void Set_Sonderquerschnitt_PrintFlag(Sonderquerschnitt_Import* rec) {
  if (rec != nullptr) rec->print_flag = 1;
}

void Reset_Sonderquerschnitt_PrintFlags() {
  for (const auto& p : Liste()) p->print_flag = 0;
}

int Find_Text_Keyword(const Sonderquerschnitt_Import* rec, const char* keyword, int* value) {
  Zeiger() = Zeilenzeiger{};
  if (rec == nullptr || rec->text.empty() || keyword == nullptr) return 0;
  const std::size_t pos = Suche_Zeile(rec->text, 0, keyword);
  if (pos == std::string::npos) return 0;
  if (value != nullptr) {
    const std::size_t lf = rec->text.find('\n', pos);
    const std::string rest = rec->text.substr(pos + std::strlen(keyword), lf == std::string::npos ? std::string::npos
                                                                                                    : lf - pos - std::strlen(keyword));
    int v = 0;
    if (std::sscanf(rest.c_str(), "%d", &v) == 1) *value = v;
  }
  Zeiger() = Zeilenzeiger{&rec->text, Naechste_Zeile(rec->text, pos)};
  return 1;
}

bool Next_Text_Line(std::string& line) {
  Zeilenzeiger& z = Zeiger();
  if (z.text == nullptr || z.pos == std::string::npos || z.pos >= z.text->size()) return false;
  const std::size_t lf = z.text->find('\n', z.pos);
  line = z.text->substr(z.pos, lf == std::string::npos ? std::string::npos : lf - z.pos);
  z.pos = Naechste_Zeile(*z.text, z.pos);
  return true;
}

int Get_Sonderquerschnitt_Value(const Sonderquerschnitt_Import* rec, const char* key, double* value) {
  if (rec == nullptr || key == nullptr || rec->text.empty()) return 0;
  const std::string& text = rec->text;
  const std::size_t values = Suche_Zeile(text, 0, "VALUES");
  if (values == std::string::npos) return 0;
  // Only the first four characters of the key count.
  const std::string k = std::string(key).substr(0, 4);
  const std::size_t pos = Suche_Zeile(text, values, k.c_str());
  if (pos == std::string::npos) return 0;
  const std::size_t lf = text.find('\n', pos);
  const std::string rest = text.substr(pos + k.size(), lf == std::string::npos ? std::string::npos : lf - pos - k.size());
  double v = 0.0;
  if (std::sscanf(rest.c_str(), "%lf", &v) != 1) return 0;
  if (value != nullptr) *value = v;
  return 1;
}

namespace {

// ---- Findings of a section's text ------------------------------------------

// A finding: the line of the text (from 0) and what is wrong there; no
// finding while the line is negative.
struct Textbefund {
  int zeile = -1;
  std::string text;
  explicit operator bool() const { return zeile >= 0; }
};

// The lines of a text as the line cursor hands them out: a text that ends
// with a line feed has no empty last line.
std::vector<std::string> Textzeilen(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) {
      out.push_back(text.substr(pos));
      break;
    }
    out.push_back(text.substr(pos, lf - pos));
    pos = lf + 1;
  }
  return out;
}

// A line of a block's body: it begins with a number (the keyword lines of
// the text begin with a letter, the value lines with a point).
bool Ist_Blockzeile(const std::string& line) {
  const std::size_t p = line.find_first_not_of(" \t\r");
  if (p == std::string::npos) return false;
  const char c = line[p];
  return (c >= '0' && c <= '9') || c == '-' || c == '+';
}

// A keyword block as the readers find it: the first line after the text's
// first line that begins with the keyword, the count behind the keyword,
// and the lines that follow it, [von, bis).
struct SQ_Block {
  int zeile = -1;
  bool mit_anzahl = false;
  int anzahl = 0;
  int von = 0, bis = 0;
};

SQ_Block Finde_Block(const std::vector<std::string>& z, const char* key) {
  SQ_Block b;
  const std::size_t n = std::strlen(key);
  for (std::size_t i = 1; i < z.size(); ++i)
    if (z[i].compare(0, n, key) == 0) {
      b.zeile = static_cast<int>(i);
      break;
    }
  if (b.zeile < 0) return b;
  b.mit_anzahl = std::sscanf(z[static_cast<std::size_t>(b.zeile)].c_str() + n, "%d", &b.anzahl) == 1;
  b.von = b.bis = b.zeile + 1;
  while (b.bis < static_cast<int>(z.size()) && Ist_Blockzeile(z[static_cast<std::size_t>(b.bis)])) ++b.bis;
  return b;
}

std::string Zeilen_Text(int n) {
  if (n == 0) return "es folgen aber keine Zeilen";
  return n == 1 ? "es folgt aber 1 Zeile" : "es folgen aber " + std::to_string(n) + " Zeilen";
}

// The count of a block against the lines that follow it.
Textbefund Anzahl_Pruefen(const SQ_Block& b, const char* key) {
  if (!b.mit_anzahl || b.anzahl < 0) return {b.zeile, std::string(key) + " ohne gültige Anzahl"};
  if (b.bis - b.von != b.anzahl)
    return {b.zeile, std::string(key) + " " + std::to_string(b.anzahl) + ", " + Zeilen_Text(b.bis - b.von)};
  return {};
}

bool Hat_Knoten(const std::vector<int>& numbers, int nr) {
  return std::find(numbers.begin(), numbers.end(), nr) != numbers.end();
}

Textbefund Knoten_Fehlt(int line, int linie, int knoten) {
  return {line, "Linie " + std::to_string(linie) + " nennt den Knoten " + std::to_string(knoten) +
                    ", den der Block NODES nicht enthält"};
}

// A thin-walled section: "NODES", "LINES" and, when there, "NEWLINES".
Textbefund Pruefe_Duennwandig(const std::vector<std::string>& z) {
  const SQ_Block nodes = Finde_Block(z, "NODES");
  if (nodes.zeile < 0) return {0, "Block NODES fehlt"};
  if (Textbefund f = Anzahl_Pruefen(nodes, "NODES")) return f;
  std::vector<int> numbers;
  for (int i = nodes.von; i < nodes.bis; ++i) {
    SQ_Knoten k;
    if (std::sscanf(z[static_cast<std::size_t>(i)].c_str(), "%d%lf%lf", &k.nr, &k.y, &k.z) != 3)
      return {i, "Knotenzeile nicht lesbar (erwartet: Nummer y z)"};
    if (Hat_Knoten(numbers, k.nr)) return {i, "Knoten " + std::to_string(k.nr) + " steht zweimal im Block NODES"};
    numbers.push_back(k.nr);
  }
  const SQ_Block lines = Finde_Block(z, "LINES");
  if (lines.zeile < 0) return {0, "Block LINES fehlt"};
  if (Textbefund f = Anzahl_Pruefen(lines, "LINES")) return f;
  for (int i = lines.von; i < lines.bis; ++i) {
    SQ_Linie l;
    if (std::sscanf(z[static_cast<std::size_t>(i)].c_str(), "%d%d%d%lf", &l.nr, &l.a, &l.e, &l.t) != 4)
      return {i, "Linienzeile nicht lesbar (erwartet: Nummer Anfangsknoten Endknoten Dicke)"};
    for (const int k : {l.a, l.e})
      if (!Hat_Knoten(numbers, k)) return Knoten_Fehlt(i, l.nr, k);
  }
  // The line details of the drawing: no count, ended by a line whose first
  // number is negative.
  const SQ_Block details = Finde_Block(z, "NEWLINES");
  for (int i = details.von; details.zeile >= 0 && i < details.bis; ++i) {
    int f[5] = {};
    double d[3] = {};
    int f9 = 0;
    double g[4] = {};
    int f14 = 0;
    double h[2] = {};
    const int got = std::sscanf(z[static_cast<std::size_t>(i)].c_str(), "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf",
                                &f[0], &f[1], &f[2], &f[3], &f[4], &d[0], &d[1], &d[2], &f9, &g[0], &g[1], &g[2],
                                &g[3], &f14, &h[0], &h[1]);
    if (got >= 1 && f[0] < 0) break;
    if (got != 16) return {i, "Zeile des Blocks NEWLINES nicht lesbar (16 Werte erwartet)"};
    for (const int k : {f[1], f[2]})
      if (!Hat_Knoten(numbers, k)) return Knoten_Fehlt(i, f[0], k);
  }
  return {};
}

// A thick-walled section: "POLYS n" and n + 1 polygons, each a line with
// its point count and that many points.
Textbefund Pruefe_Dickwandig(const std::vector<std::string>& z) {
  const SQ_Block polys = Finde_Block(z, "POLYS");
  if (polys.zeile < 0) return {0, "Block POLYS fehlt"};
  if (!polys.mit_anzahl || polys.anzahl < 0) return {polys.zeile, "POLYS ohne gültige Anzahl"};
  const std::string kopf = "POLYS " + std::to_string(polys.anzahl) + " (" + std::to_string(polys.anzahl + 1) +
                           (polys.anzahl == 0 ? " Polygon)" : " Polygone)");
  int i = polys.von;
  for (int p = 1; p <= polys.anzahl + 1; ++p) {
    if (i >= polys.bis)
      return {polys.zeile, kopf + ", es folgen aber nur " + std::to_string(p - 1) + (p == 2 ? " Polygon" : " Polygone")};
    int m = 0;
    double rest = 0.0;
    if (std::sscanf(z[static_cast<std::size_t>(i)].c_str(), "%d%lf", &m, &rest) != 1 || m < 0)
      return {i, "Punktanzahl des Polygons " + std::to_string(p) + " nicht lesbar"};
    const int anzahl_zeile = i++;
    for (int q = 0; q < m; ++q, ++i) {
      int nr = 0;
      double a = 0, b = 0, c = 0;
      if (i >= polys.bis || std::sscanf(z[static_cast<std::size_t>(i)].c_str(), "%d%lf%lf%lf", &nr, &a, &b, &c) != 4)
        return {anzahl_zeile, "Polygon " + std::to_string(p) + ": " + std::to_string(m) + " Punkte angekündigt, " +
                                  Zeilen_Text(q)};
    }
  }
  if (i < polys.bis) return {polys.zeile, kopf + ", es folgen aber weitere Zeilen"};
  return {};
}

Textbefund Pruefe_Text(const Sonderquerschnitt_Import& rec) {
  const std::vector<std::string> z = Textzeilen(rec.text);
  if (rec.kind == kSQ_Duennwandig) return Pruefe_Duennwandig(z);
  if (rec.kind == kSQ_Dickwandig) return Pruefe_Dickwandig(z);
  return {};
}

// The finding of the record's text, checked once for its kind and text.
Textbefund Befund_von(const Sonderquerschnitt_Import* rec) {
  if (rec == nullptr) return {};
  Sonderquerschnitt_Import::Befund_Memo& m = rec->befund_memo;
  if (!m.gemacht || m.kind != rec->kind || m.text != rec->text) {
    const Textbefund f = Pruefe_Text(*rec);
    m = {true, rec->kind, rec->text, f.zeile, f.text};
  }
  return {m.zeile, m.befund};
}

bool Hat_Befund(const Sonderquerschnitt_Import* rec) { return static_cast<bool>(Befund_von(rec)); }

}  // namespace

std::string Get_Sonderquerschnitt_Befund(const Sonderquerschnitt_Import* rec) {
  const Textbefund f = Befund_von(rec);
  if (!f) return std::string();
  const std::string ort = !rec->datei.empty() && rec->zeile > 0
                              ? rec->datei + ", Zeile " + std::to_string(rec->zeile + f.zeile)
                              : "Zeile " + std::to_string(f.zeile + 1) + " des Querschnittstextes";
  return ort + ": " + f.text;
}

bool Read_SQ_Knoten(const Sonderquerschnitt_Import* rec, std::vector<SQ_Knoten>& nodes) {
  nodes.clear();
  int n = 0;
  if (Hat_Befund(rec) || Find_Text_Keyword(rec, "NODES", &n) == 0) return false;
  Read_Block(n, nodes, [](const char* s, SQ_Knoten& k) { return std::sscanf(s, "%d%lf%lf", &k.nr, &k.y, &k.z) == 3; });
  return true;
}

bool Read_SQ_Linien(const Sonderquerschnitt_Import* rec, std::vector<SQ_Linie>& lines) {
  lines.clear();
  int n = 0;
  if (Hat_Befund(rec) || Find_Text_Keyword(rec, "LINES", &n) == 0) return false;
  Read_Block(n, lines,
             [](const char* s, SQ_Linie& l) { return std::sscanf(s, "%d%d%d%lf", &l.nr, &l.a, &l.e, &l.t) == 4; });
  return true;
}

int Find_SQ_Knoten(const std::vector<SQ_Knoten>& nodes, int nr) {
  int found = -1;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].nr == nr) found = static_cast<int>(i);
  return found;
}

double Get_Sonderquerschnitt_MaxDicke(const Sonderquerschnitt_Import* rec) {
  std::vector<SQ_Linie> lines;
  Read_SQ_Linien(rec, lines);
  double t = 0.0;
  for (const SQ_Linie& l : lines) t = std::max(t, l.t);
  return t;
}

namespace {

// One line of the "NEWLINES" block: sixteen fields.
struct SQ_Neue_Linie {
  int f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0;
  double f6 = 0, f7 = 0, f8 = 0;
  int f9 = 0;
  double f10 = 0, f11 = 0, f12 = 0, f13 = 0;
  int f14 = 0;
  double f15 = 0, f16 = 0;
};

// The lines of "NEWLINES" up to the ending line (first integer negative)
// or the end of the text; false without the block.
bool Read_SQ_Neue_Linien(const Sonderquerschnitt_Import* rec, std::vector<SQ_Neue_Linie>& out) {
  out.clear();
  if (Find_Text_Keyword(rec, "NEWLINES", nullptr) == 0) return false;
  std::string line;
  while (Next_Text_Line(line)) {
    SQ_Neue_Linie l;
    const int got = std::sscanf(line.c_str(), "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &l.f1, &l.f2, &l.f3, &l.f4,
                                &l.f5, &l.f6, &l.f7, &l.f8, &l.f9, &l.f10, &l.f11, &l.f12, &l.f13, &l.f14, &l.f15,
                                &l.f16);
    if (got >= 1 && l.f1 < 0) break;
    if (got != 16) break;  // a damaged line ends the block
    out.push_back(l);
  }
  return true;
}

}  // namespace

Sonderquerschnitt* Build_Sonderquerschnitt_Outline(const Sonderquerschnitt_Import* rec) {
  std::vector<SQ_Neue_Linie> lines;
  if (!Read_SQ_Neue_Linien(rec, lines)) return nullptr;
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const SQ_Neue_Linie& l) { return l.f9 != 0; }),
              lines.end());
  double ey = 0.0, ez = 0.0;
  Get_Sonderquerschnitt_Value(rec, ".EY_", &ey);
  Get_Sonderquerschnitt_Value(rec, ".EZ_", &ez);
  std::vector<SQ_Knoten> nodes;
  if (!Read_SQ_Knoten(rec, nodes)) return nullptr;
  // A line whose node is not among the nodes refuses the outline: the
  // outline object must never get an invalid index.
  for (const SQ_Neue_Linie& l : lines)
    if (Find_SQ_Knoten(nodes, l.f2) < 0 || Find_SQ_Knoten(nodes, l.f3) < 0) return nullptr;
  Sonderquerschnitt* outline =
      Create_Sonderquerschnitt(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
  if (outline == nullptr) return nullptr;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    Set_Sonderquerschnitt_Knoten(outline, static_cast<int>(i), nodes[i].y - ey, nodes[i].z - ez);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const SQ_Neue_Linie& l = lines[j];
    // Fields 8, 6, 7, 15, 16, 10, 12, 11, 13: arc, thicknesses at start and
    // end, end cuts, the radii at start and end left and right.
    Set_Sonderquerschnitt_Linie(outline, static_cast<int>(j), Find_SQ_Knoten(nodes, l.f2), Find_SQ_Knoten(nodes, l.f3),
                                l.f8, l.f6, l.f7, l.f15, l.f16, l.f10, l.f12, l.f11, l.f13);
  }
  return outline;
}

int Write_Sonderquerschnitt_Foto(FILE* scene, const Sonderquerschnitt_Import* rec, int colour, int mode,
                                 const double* A, const double* B, const double* M) {
  if (rec == nullptr) return 0;
  if (rec->kind != kSQ_Duennwandig) return 1;  // thick-walled sections are not drawn
  Sonderquerschnitt* outline = Build_Sonderquerschnitt_Outline(rec);
  if (outline == nullptr) return 0;
  Overall_Outline umriss;
  Write_Foto_Querschnitt(outline, umriss, scene, colour, mode, A, B, M);
  Free_Sonderquerschnitt(outline);
  return 1;
}

}  // namespace kuvo
