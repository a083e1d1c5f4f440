// Generated storeys and edits, calculated and printed in the process: no
// document and no project file holds "nan", "inf" or a number wider than
// any cell, no number is left to the writer's last guard ("ungültig",
// host/numformat.h), and a calculation that stops names the element or
// the value and its reason.
//
// A case starts from the example building (examples/haus1) or from a random
// storey built of its elements (each material, walls and columns, at random
// places, directions and lengths on a plan of random size), saved as the
// program saves it. One to three numbers of that project file are then
// replaced, as a user types them on the pages or a file brings them: zero,
// values the file keeps as zero and values far below any sensible size
// (1e-320, 1e-300, half a unit of the file's last decimal), negative values
// of loads and factors inside their ranges (-30, -100 times), bounds of the
// ranges of docs/input-ranges.md with their neighbours, large values and
// other signs. The project is read as the program reads it, calculated,
// and its document and its project file are written into memory and
// scanned.
//
// CI runs the seeds 1 to 4 with kCases (80) cases each, one ctest entry a seed.
// A longer run for a developer:
//   KUVO_NUMBERS_CASES=2000 KUVO_NUMBERS_SEED=17 build/test_shell --gtest_filter='Printed_Numbers_Seed*'
// A failing case is named with its seed and number and the replaced words,
// and replayed by KUVO_NUMBERS_SEED=s KUVO_NUMBERS_FIRST=n KUVO_NUMBERS_CASES=1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/usermsg.h"
#include "distribution/calc.h"
#include "document/document.h"
#include "host/numformat.h"
#include "model/objekt.h"
#include "model/project.h"
#include "tests/shell/in_process_fixture.h"
#include "tests/shell/project_words.h"

namespace {

using namespace kuvo;

constexpr int kSeeds = 4;
constexpr int kCases = 80;

int From_Environment(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return std::atoi(v);
}

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}


// Integers drawn from a seed, the same on every machine.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : gen_(seed) {}
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  double Between(double a, double b) { return a + (b - a) * (gen_() % 1000001) / 1000000.0; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Below(static_cast<int>(v.size())))];
  }

 private:
  std::mt19937 gen_;
};

std::string Shortest(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  for (int p = 1; p < 17; ++p) {
    char b[40];
    std::snprintf(b, sizeof b, "%.*g", p, v);
    if (std::strtod(b, nullptr) == v) return b;
  }
  return buf;
}

// The bounds of every range docs/input-ranges.md lists (the columns
// "Lower" and "Upper" of its tables), each with the neighbours one unit of
// a file's decimals and one step of the double away.
std::vector<double> Range_Bounds() {
  std::vector<double> out;
  std::istringstream in(Read_File(std::string(KUVO_SOURCE_DIR) + "/docs/input-ranges.md"));
  std::set<double> bounds;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| ", 0) != 0) continue;
    std::vector<std::string> cells;
    std::size_t at = 1;
    for (std::size_t bar; (bar = line.find(" |", at)) != std::string::npos; at = bar + 2)
      cells.push_back(line.substr(at + 1, bar - at - 1));
    if (cells.size() < 5) continue;
    for (int k : {2, 3}) {
      std::string c = cells[static_cast<std::size_t>(k)];
      if (c.rfind("over ", 0) == 0) c = c.substr(5);
      char* end = nullptr;
      const double v = std::strtod(c.c_str(), &end);
      if (end != c.c_str() && std::isfinite(v)) bounds.insert(v);
    }
  }
  for (double b : bounds)
    for (double v : {b, std::nextafter(b, 1e300), std::nextafter(b, -1e300), b + 0.01, b - 0.01, b + 1e-4, b - 1e-4})
      out.push_back(v);
  return out;
}

// A number of the project file: where it stands and its text.
struct Token {
  std::size_t at, length;
};

// The numbers of the text: words of digits with a sign and a point that
// stand after a blank or at a line's start.
std::vector<Token> Number_Tokens(const std::string& text) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool start = (text[i] >= '0' && text[i] <= '9') ||
                       (text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9');
    if (start && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\n')) {
      std::size_t j = i + 1;
      while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.' || text[j] == 'e' ||
                                 (text[j] == '-' && text[j - 1] == 'e')))
        ++j;
      if (j == text.size() || text[j] == ' ' || text[j] == '\n' || text[j] == '\r') out.push_back({i, j - i});
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

// The numbers of one section of the project, the section drawn first (so
// that the few numbers of the building data and of the loads are edited as
// often as the many of the material records), decimal numbers five times
// as often as whole ones (switches and counts are the readers' to refuse).
std::vector<Token> Drawn_Section_Tokens(Draw& d, const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '#') starts.push_back(at);
    const std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) break;
    at = eol + 1;
  }
  starts.push_back(text.size());
  const std::size_t k = starts.size() > 1 ? static_cast<std::size_t>(d.Below(static_cast<int>(starts.size()) - 1)) : 0;
  const std::size_t from = starts.size() > 1 ? starts[k] : 0, to = starts.size() > 1 ? starts[k + 1] : text.size();
  std::vector<Token> decimal, whole;
  for (const Token& t : Number_Tokens(text)) {
    if (t.at < from || t.at >= to) continue;
    (text.substr(t.at, t.length).find_first_of(".e") != std::string::npos ? decimal : whole).push_back(t);
  }
  if (!decimal.empty() && (whole.empty() || d.Chance(85))) return decimal;
  return whole.empty() ? Number_Tokens(text) : whole;
}

// The section a place of the text lies in ("#MATERIAL") and its line (from 1).
std::string Where(const std::string& text, std::size_t at) {
  const std::size_t before = text.rfind("\n#", at);
  const std::size_t section = before == std::string::npos ? 0 : before + 1;
  const std::string name = text.substr(section, text.find('\n', section) - section);
  const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
  return name + ", Zeile " + std::to_string(line);
}

// A value for a number of the file, as a user types it or a file brings it.
std::string Edited_Value(Draw& d, const std::string& word, const std::vector<double>& bounds) {
  const bool whole = word.find_first_of(".e") == std::string::npos;
  if (whole && d.Chance(70)) return d.Pick(std::vector<std::string>{"0", "1", "-1", "2", "3", "99", "-100"});
  const double v = std::strtod(word.c_str(), nullptr);
  const std::size_t point = word.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(word.size() - point - 1);
  const double unit = std::pow(10.0, -decimals);
  switch (d.Below(6)) {
    case 0:  // far below any size, or below what the file keeps
      return d.Pick(std::vector<std::string>{"1e-320", "-1e-320", "1e-300", "1e-12", "-1e-12",
                                             Shortest(0.4 * unit), Shortest(-0.4 * unit), Shortest(0.6 * unit)});
    case 1:
      return d.Pick(std::vector<std::string>{"0", "-0", "0.000", "1e-6"});
    case 2:  // other signs and sizes of the value; negative loads in range
      return d.Pick(std::vector<std::string>{Shortest(-v), Shortest(v == 0.0 ? -100.0 : -100.0 * v), "-30",
                                             Shortest(v * 1000.0), Shortest(v * 0.001), Shortest(v * 0.3),
                                             Shortest(v * 0.1), Shortest(v * 3.0), "-100", "-10000", "-100000"});
    case 3:
    case 4:
      return Shortest(d.Pick(bounds));
    default:
      return d.Pick(std::vector<std::string>{"1e5", "-1e5", "100000", "1e10", "-1e10", "1e308", "99999.99"});
  }
}

// What a case found; empty when it is sound.
struct Case_Report {
  std::string name;  // the edits, for the replay
  std::vector<std::string> findings;
  int calc_code = 0;
  std::string stop;  // the stop's heading and first lines
};

class Printed_Numbers : public kuvo_test::In_Process_Test {
 protected:
  void SetUp() override {
    Set_Up_Host(&kuvo_test::Capture_Shown);
    example_ = Read_File(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
    bounds_ = Range_Bounds();
  }

  // The project text read as the program reads it at start-up.
  void Read(const std::string& project) {
    Reset_Model();
    {
      std::ofstream out(dir_ + "/HAUS1.INP", std::ios::binary);
      out << project;
    }
    Read_Project_File();
  }

  // What a writer gives into memory (code page 850 is the file's, not
  // this text's: the writers write UTF-8 into the stream).
  template <class Writer>
  static std::string Into_Memory(Writer write) {
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* f = open_memstream(&bytes, &size);
    write(f);
    std::fclose(f);
    std::string text(bytes != nullptr ? bytes : "", size);
    std::free(bytes);
    return text;
  }

  // A random storey of the example's elements, saved as the program saves
  // it: 3 to 24 walls and columns, each the copy of an element of the
  // example (its material, kind and record), at random places. A storey
  // that does not calculate as it stands (no stable bracing) is drawn
  // again, up to five times, so that the edits meet a storey that does.
  std::string Random_Storey(Draw& d) {
    std::string storey;
    for (int attempt = 0; attempt < 5; ++attempt) {
      storey = Random_Storey_Once(d);
      Read(storey);
      Start_Calculation();
      if (Get_Calc_Error_Code() == 0) break;
    }
    return storey;
  }
  std::string Random_Storey_Once(Draw& d) {
    Read(example_);
    struct Prototype {
      bool column;
      double length, width;
      Objekt_Eigenschaften props;
    };
    std::vector<Prototype> kinds;
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      kinds.push_back({o->Eigenschaften.Stuetze != 0, o->Laenge, o->Breite, o->Eigenschaften});
    Delete_All_Objects();
    Basics_Daten& b = Basics();
    if (d.Chance(50)) {
      b.Lx = std::round(d.Between(4.0, 40.0) * 100.0) / 100.0;
      b.Ly = std::round(d.Between(4.0, 30.0) * 100.0) / 100.0;
    }
    const int n = 3 + d.Below(22);
    for (int k = 1; k <= n; ++k) {
      const Prototype& p = d.Pick(kinds);
      const double x = std::round(d.Between(0.0, b.Lx) * 100.0) / 100.0;
      const double y = std::round(d.Between(0.0, b.Ly) * 100.0) / 100.0;
      if (p.column) {
        Create_Pendelstuetze(k, x, y, p.props);
        continue;
      }
      const double length = d.Chance(50) ? p.length : std::round(d.Between(1.0, 8.0) * 100.0) / 100.0;
      const int direction = d.Below(5);
      const double angle = direction < 2 ? 0.0 : direction < 4 ? M_PI / 2.0 : d.Between(0.0, M_PI);
      const double xe = std::round((x + length * std::cos(angle)) * 1000.0) / 1000.0;
      const double ye = std::round((y + length * std::sin(angle)) * 1000.0) / 1000.0;
      Create_Wandscheibe(k, x, y, xe, ye, p.props);
    }
    return Into_Memory([](FILE* f) { Write_Project_Sections(f); });
  }

  // One case: the project, calculated, its document and file written.
  Case_Report Run_Case(const std::string& project, const std::string& name) {
    Case_Report r;
    r.name = name;
    kuvo_test::Shown_Texts().clear();
    Read(project);
    Start_Calculation();
    r.calc_code = Get_Calc_Error_Code();
    const long before = Not_Printable_Count();
    const std::string document = Into_Memory([](FILE* f) { Write_Document_Into(f); });
    const std::string saved = Into_Memory([](FILE* f) { Write_Project_Sections(f); });
    if (Not_Printable_Count() != before)
      r.findings.push_back(std::to_string(Not_Printable_Count() - before) + " Zahl(en) nicht druckbar, zuletzt " +
                           Last_Not_Printable());
    Scan("Dokument", document, r);
    Scan("Projektdatei", saved, r);
    if (r.calc_code != 0) Check_Stop(r);
    return r;
  }

  // "nan", "inf" as a word of their own (a subscript "╬\inf╬r" is text), a
  // row of 16 digits or more.
  static void Scan(const char* what, const std::string& text, Case_Report& r) {
    static const std::regex not_a_number(R"((^|[^A-Za-z\\])-?(nan|inf|NAN|INF)([^A-Za-z]|$))");
    static const std::regex too_wide(R"((^|[^0-9.])[0-9]{16,})");
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      if (std::regex_search(line, not_a_number) || std::regex_search(line, too_wide) ||
          line.find(kNot_Printable_Text) != std::string::npos)
        r.findings.push_back(std::string(what) + ", Zeile " + std::to_string(n) + ": " + line.substr(0, 160));
    }
  }

  // A calculation that stops names the element or the value and a reason:
  // never "nicht ermittelbar." without one.
  static void Check_Stop(Case_Report& r) {
    const Calc_Error_Text t = Get_Calc_Error_Text(r.calc_code);
    r.stop = t.heading;
    for (const std::string& l : t.lines)
      if (!l.empty()) r.stop += " / " + l;
    static const std::string bare = "nicht ermittelbar.";
    for (const std::string& l : t.lines) {
      if (l.size() >= bare.size() && l.compare(l.size() - bare.size(), bare.size(), bare) == 0)
        r.findings.push_back("Abbruch ohne Grund: " + l);
    }
    if (t.heading.empty()) r.findings.push_back("Abbruch ohne Text, Code " + std::to_string(r.calc_code));
    // The stop's text is printed on the screen: the same rule.
    std::string text = t.heading + "\n" + t.last_line + "\n";
    for (const std::string& l : t.lines) text += l + "\n";
    Scan("Abbruch", text, r);
  }

  // The cases of a seed: the example or a random storey, one to three
  // numbers replaced.
  std::vector<Case_Report> Play(std::uint32_t seed, int first, int count) {
    std::vector<Case_Report> reports;
    for (int c = 0; c < first + count; ++c) {
      Draw d(seed * 100003u + static_cast<std::uint32_t>(c));
      if (c < first) continue;
      std::string project = d.Chance(35) ? Random_Storey(d) : example_;
      std::string name = "Fall " + std::to_string(c) + " (Startwert " + std::to_string(seed) + ")";
      if (project != example_) name += ", zufälliges Geschoss";
      const int edits = 1 + (d.Chance(40) ? d.Below(3) : 0);
      for (int e = 0; e < edits; ++e) {
        const std::vector<Token> tokens = Drawn_Section_Tokens(d, project);
        if (tokens.empty()) break;
        const Token& t = d.Pick(tokens);
        const std::string word = project.substr(t.at, t.length);
        const std::string value = Edited_Value(d, word, bounds_);
        name += "; " + Where(project, t.at) + ": " + word + " -> " + value;
        project.replace(t.at, t.length, value);
      }
      reports.push_back(Run_Case(project, name));
    }
    return reports;
  }

  std::string example_;
  std::vector<double> bounds_;
};

// The example itself: a sound case (and the fixture's check of itself).
TEST_F(Printed_Numbers, TheExampleIsSound) {
  const Case_Report r = Run_Case(example_, "Beispiel");
  EXPECT_EQ(r.calc_code, 0) << r.stop;
  for (const std::string& f : r.findings) ADD_FAILURE() << f;
}

// The reported stops, each through a value of the project file as a page or
// a file brings it: the calculation that stops names the element, the
// value and the rule. Before: "Wandscheibe 15: Steifigkeitskennwerte nicht
// ermittelbar." without the reason its page shows in red; "Ein stabiles
// Gleichgewicht … mindestens 3 Wandscheiben" for a stud of 1e-300 cm; the
// wall height of 1e-300 m named "Wandscheibe 21"; a_v = 0 no reason.
TEST_F(Printed_Numbers, ReportedStopsNameElementValueAndRule) {
  struct Case {
    const char* what;
    int line, word;  // of the example's project file (from 1, from 0)
    const char* value;
    std::vector<const char*> named;  // what the stop's lines hold
  };
  const Case cases[] = {
      {"Rippen außen h der Wand 15 = 3.9 cm", 316, 1, "3.90",
       {"Wandscheibe 15: Steifigkeitskennwerte nicht ermittelbar (", "Spaltgefahr"}},
      {"Rippen außen b der Wand 15 = 1e-320 cm", 316, 0, "1e-320", {"Wandscheibe 15", "Breite b = 1e-320 cm muss größer als 0 und höchstens 100 cm sein"}},
      {"Höhe der Wandscheiben = 1e-300 m", 3, 1, "1e-300", {"Die Höhe der Wandscheiben h = 1e-300 m"}},
      // Found by the generator: the end x of wall 1 made 0 in the file, its
      // length 4.5 m kept. The non-sway table printed a and EIa² of the
      // wall as numbers that were not (0/0).
      {"Ende x der Wand 1 = 0 (Länge 4.5 m)", 199, 10, "0.000000",
       {"Wandscheibe 1: die Länge L = 4.5 m passt nicht zu ihren Endpunkten (0, 0.12) – (0, 0.12), Abstand 0 m."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string project = kuvo_test::With_Word(example_, c.line, c.word, c.value);
    ASSERT_FALSE(project.empty());
    const Case_Report r = Run_Case(project, c.what);
    EXPECT_NE(r.calc_code, 0);
    for (const char* n : c.named) EXPECT_NE(r.stop.find(n), std::string::npos) << "«" << n << "» in: " << r.stop;
    EXPECT_EQ(r.stop.find("mindestens 3 Wandscheiben"), std::string::npos) << r.stop;
    for (const std::string& f : r.findings) ADD_FAILURE() << f;
  }
}

// CI's seeds, one ctest entry each.
class Printed_Numbers_Seed : public Printed_Numbers, public ::testing::WithParamInterface<int> {};

TEST_P(Printed_Numbers_Seed, NoDocumentHoldsANumberThatIsNotOne) {
  const auto seed = static_cast<std::uint32_t>(From_Environment("KUVO_NUMBERS_SEED", GetParam()));
  const int first = From_Environment("KUVO_NUMBERS_FIRST", 0);
  const int count = From_Environment("KUVO_NUMBERS_CASES", kCases);
  const std::vector<Case_Report> reports = Play(seed, first, count);
  std::map<std::string, int> stops;
  int failed = 0;
  const bool verbose = From_Environment("KUVO_NUMBERS_VERBOSE", 0) != 0;
  for (const Case_Report& r : reports) {
    if (r.calc_code != 0) ++stops[r.stop.substr(0, 160)];
    if (verbose) std::printf("%s\n  %s\n", r.name.c_str(), r.calc_code != 0 ? r.stop.c_str() : "gerechnet");
    if (r.findings.empty()) continue;
    ++failed;
    std::string text = r.name + "\n";
    for (const std::string& f : r.findings) text += "  " + f + "\n";
    ADD_FAILURE() << text;
  }
  std::string summary = std::to_string(reports.size()) + " Fälle, " + std::to_string(failed) + " mit Befund; Abbrüche:\n";
  for (const auto& [stop, n] : stops) summary += "  " + std::to_string(n) + " × " + stop + "\n";
  std::printf("%s", summary.c_str());
}

INSTANTIATE_TEST_SUITE_P(CI, Printed_Numbers_Seed, ::testing::Range(1, kSeeds + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
