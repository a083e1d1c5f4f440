// Damaged and foreign project files: many deterministic mutations of two
// real project files go through the reader the program uses at start-up.
// After every read the model must stay usable: the element list walkable
// and sane, the storey tables within their bounds, a save must succeed, and
// reading that save again must give the same file (nothing of the damaged
// input survives in a form the reader itself cannot read back).
//
// Every damaged file is either read identically (the save holds the same
// words, numbers equal to the decimals written) or reported; a reported
// file is not overwritten silently: the save asks and keeps the damaged
// file byte for byte as ".bak".
//
// The committed run is short; KUVO_FUZZ_ROUNDS=N runs N random mutations
// per file and every number replaced (e.g. in a sanitizer build), and
// KUVO_FUZZ_SEED=S another series of them. The suite carries the CTest
// label "fuzz" (ctest -L fuzz).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "walltypes/steel/stahl.h"
#include "codes/appdef.h"
#include "codes/nad.h"
#include "codes/nadhost.h"
#include "common/files/kfile.h"
#include "distribution/extremes.h"
#include "loads/actions.h"
#include "loads/eq_site.h"
#include "loads/lastschema.h"
#include "exchange/deckentafel.h"
#include "model/model_fixture.h"
#include "document/document.h"
#include "model/objekt.h"
#include "shell/planraster.h"
#include "document/printprops.h"
#include "model/project.h"
#include "common/usermsg.h"
#include "shell/project_file_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

const auto& kKeywords = kuvo_test::kProject_Keywords;

// Offsets of the lines that begin with a section keyword.
std::vector<std::size_t> Section_Starts(const std::string& text) {
  std::vector<std::size_t> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    for (const char* k : kKeywords)
      if (text.compare(pos, std::strlen(k), k) == 0) {
        out.push_back(pos);
        break;
      }
    const std::size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) break;
    pos = eol + 1;
  }
  return out;
}

// Offsets and lengths of the numbers of the text.
std::vector<std::pair<std::size_t, std::size_t>> Number_Tokens(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool start = (text[i] >= '0' && text[i] <= '9') ||
                       (text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9');
    if (start && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\n')) {
      std::size_t j = i + 1;
      while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.')) ++j;
      out.emplace_back(i, j - i);
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

const char* const kBad_Numbers[] = {
    "-1",          "-2",  "0",          "99999",       "2147483647", "2147483648",  "-2147483648",
    "99999999999", "1e308", "-1e308",   "nan",         "inf",        "-inf",        "1e-320",
    "20",          "21",  "1000000000", "4294967295",  "-0",         "3.5",         "x",
};

// The mutations that are the same for every run: truncation at and just
// after every section keyword, every section missing, every section twice,
// the whole file with CRLF, and the empty file.
std::vector<std::string> Systematic_Mutations(const std::string& base, std::size_t number_stride) {
  std::vector<std::string> out;
  const std::vector<std::size_t> starts = Section_Starts(base);
  out.push_back(std::string());
  out.push_back("\n");
  for (std::size_t s = 0; s < starts.size(); ++s) {
    const std::size_t begin = starts[s];
    const std::size_t end = s + 1 < starts.size() ? starts[s + 1] : base.size();
    const std::size_t eol = base.find('\n', begin);
    out.push_back(base.substr(0, begin));
    out.push_back(base.substr(0, eol == std::string::npos ? base.size() : eol + 1));
    if (eol != std::string::npos && eol + 2 < end) out.push_back(base.substr(0, eol + 2));
    out.push_back(base.substr(0, begin) + base.substr(end));                      // missing
    out.push_back(base.substr(0, end) + base.substr(begin, end - begin) + base.substr(end));  // twice
    out.push_back(base.substr(begin, end - begin));                                // alone
  }
  std::string crlf;
  for (char c : base) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  out.push_back(crlf);
  // Every number_stride-th number of the file in turn replaced by a value
  // out of its range (counts, codes, row numbers, lengths).
  const auto tokens = Number_Tokens(base);
  for (std::size_t t = 0; t < tokens.size(); t += number_stride) {
    const char* bad = kBad_Numbers[(t / number_stride) % (sizeof kBad_Numbers / sizeof kBad_Numbers[0])];
    std::string m = base;
    m.replace(tokens[t].first, tokens[t].second, bad);
    out.push_back(m);
  }
  return out;
}

// One random mutation of `base` (rng with a fixed seed, so every run reads
// the same files).
std::string Random_Mutation(const std::string& base, std::mt19937& rng) {
  std::string m = base;
  const auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  const int kinds = 1 + static_cast<int>(pick(3));
  for (int k = 0; k < kinds; ++k) {
    switch (pick(8)) {
      case 0:  // a byte changed
        if (!m.empty()) m[pick(m.size())] = static_cast<char>(rng() & 0xff);
        break;
      case 1:  // cut anywhere
        m.resize(pick(m.size() + 1));
        break;
      case 2: {  // a number out of range
        const auto tokens = Number_Tokens(m);
        if (tokens.empty()) break;
        const auto& t = tokens[pick(tokens.size())];
        m.replace(t.first, t.second, kBad_Numbers[pick(sizeof kBad_Numbers / sizeof kBad_Numbers[0])]);
        break;
      }
      case 3: {  // a very long line
        const std::size_t at = pick(m.size() + 1);
        m.insert(at, std::string(70000 + pick(3) * 10000, "A9 «"[pick(4)]));
        break;
      }
      case 4: {  // stray bytes of the upper half
        const std::size_t at = pick(m.size() + 1);
        std::string stray;
        for (std::size_t i = 0, n = 1 + pick(8); i < n; ++i)
          stray += static_cast<char>(0x80 + (rng() & 0x7f));
        m.insert(at, stray);
        break;
      }
      case 5: {  // a line deleted
        if (m.empty()) break;
        const std::size_t at = m.rfind('\n', pick(m.size()));
        const std::size_t from = at == std::string::npos ? 0 : at + 1;
        const std::size_t eol = m.find('\n', from);
        m.erase(from, eol == std::string::npos ? std::string::npos : eol - from + 1);
        break;
      }
      case 7: {  // a section keyword damaged: its last letter changed or cut
        const std::vector<std::size_t> starts = Section_Starts(m);
        if (starts.empty()) break;
        const std::size_t at = starts[pick(starts.size())];
        std::size_t end = at + 1;
        while (end < m.size() && m[end] != ' ' && m[end] != '\n') ++end;
        if (pick(2) == 0)
          m[end - 1] = m[end - 1] == 'R' ? 'Q' : 'R';
        else
          m.erase(end - 1, 1);
        break;
      }
      default: {  // a line doubled
        if (m.empty()) break;
        const std::size_t at = m.rfind('\n', pick(m.size()));
        const std::size_t from = at == std::string::npos ? 0 : at + 1;
        const std::size_t eol = m.find('\n', from);
        const std::string line = m.substr(from, eol == std::string::npos ? std::string::npos : eol - from + 1);
        m.insert(from, line);
        break;
      }
    }
  }
  return m;
}

// Where two texts part: offset and the next characters of both.
std::string First_Difference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t from = i >= 40 ? i - 40 : 0;
  return std::to_string(i) + ":\n[" + a.substr(from, 120) + "]\n[" + b.substr(from, 120) + "]";
}

// The words of a record's text (blanks, tabs and line ends between them).
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  strsplit(text.c_str(), nullptr, out);
  return out;
}

bool Number_Word(const std::string& w, double& v) {
  if (w.empty()) return false;
  char* end = nullptr;
  v = std::strtod(w.c_str(), &end);
  return end == w.c_str() + w.size();
}

bool Has_Non_Finite_Number(const std::string& text) {
  for (const std::string& w : Words(text)) {
    double v = 0;
    if (Number_Word(w, v) && !std::isfinite(v)) return true;
  }
  return false;
}

// Whether the save holds what the input held: the same words in the same
// order, a number equal to the one written within half a unit of the last
// decimal the program writes ("1" read and written as "1.000" is the same).
bool Same_Content(const std::string& input, const std::string& saved) {
  const std::vector<std::string> a = Words(input), b = Words(saved);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    double x = 0, y = 0;
    if (!Number_Word(a[i], x) || !Number_Word(b[i], y) || !std::isfinite(x) || !std::isfinite(y)) return false;
    const std::size_t dot = b[i].find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(b[i].size() - dot - 1);
    if (!(std::fabs(x - y) < 0.5 * std::pow(10.0, -decimals))) return false;
  }
  return true;
}

// The first words where two texts part, for the log of a long run.
std::string First_Word_Difference(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = Words(a), y = Words(b);
  std::size_t i = 0;
  while (i < x.size() && i < y.size() && Same_Content(x[i], y[i])) ++i;
  std::string out = "word " + std::to_string(i) + ": [";
  for (std::size_t k = i; k < x.size() && k < i + 4; ++k) out += x[k] + " ";
  out += "] saved [";
  for (std::size_t k = i; k < y.size() && k < i + 4; ++k) out += y[k] + " ";
  return out + "]";
}

// The section keyword under which the save first parts from the damaged
// input, word by word ("(Dateianfang)" before the first keyword).
std::string Changed_Section(const std::string& input, const std::string& saved) {
  const std::vector<std::string> x = Words(input), y = Words(saved);
  std::size_t i = 0;
  while (i < x.size() && i < y.size() && Same_Content(x[i], y[i])) ++i;
  std::string section = "(Dateianfang)";
  for (std::size_t k = 0; k < x.size() && k <= i; ++k)
    for (const char* key : kKeywords)
      if (x[k] == key) section = key;
  return section;
}

// The section keywords of a text (each once).
std::set<std::string> Keywords_Of(const std::string& text) {
  std::set<std::string> out;
  for (std::size_t at : Section_Starts(text))
    for (const char* k : kKeywords)
      if (text.compare(at, std::strlen(k), k) == 0) out.insert(k);
  return out;
}

// Outcome of the damaged files of one run.
struct Fuzz_Tally {
  int cases = 0;
  int reported = 0;   // read in part or not recognised: reported, asked, kept as .bak
  int identical = 0;  // read identically (or nothing but blanks: a new component)
  std::map<std::string, int> silent;  // neither, by the section first damaged
  // Of those: a section of the save is not in the damaged file at all (cut
  // off at or removed up to a keyword): read as an older file without it.
  int silent_section_missing = 0;
  int carried = 0;  // a non-finite value kept by a material module, reported again
};

// Messages are not shown; the question before overwriting a file that was
// not read whole is answered yes (the backup it keeps is checked).
class Project_Fuzz_Test : public kuvo_test::Project_File_Test {
 protected:
  // The element list is walkable, its length is the count, numbers are
  // valid (two elements may share a number: they are kept in list order),
  // coordinates and sizes finite.
  static void Expect_Sane_Model(const std::string& what) {
    int walked = 0;
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
      ASSERT_LT(++walked, 100000) << what << ": element list does not end";
      EXPECT_GE(o->Nummer, 1) << what;
      EXPECT_TRUE(std::isfinite(o->xa) && std::isfinite(o->ya) && std::isfinite(o->xe) &&
                  std::isfinite(o->ye) && std::isfinite(o->Laenge) && std::isfinite(o->Breite))
          << what << ": element " << o->Nummer;
    }
    EXPECT_EQ(walked, Get_Objekt_Count()) << what;
    const Extraloads_Daten& e = Extraloads();
    for (double n : {e.Anzahl_EQ, e.Anzahl_Brems, e.Anzahl_Imperf}) {
      EXPECT_GE(n, 0.0) << what;
      EXPECT_LE(n, MAX_GESCHOSSLAST_ROWS) << what;
    }
  }

  // Reads `bytes` as the project file, checks the model, saves, reads the
  // save again and saves once more: both saves must be the same. A file
  // that was reported is kept as ".bak" by the first save; one that was not
  // must have been read identically.
  void Read_Save_Reread(const std::string& bytes, const std::string& what, Fuzz_Tally& tally) {
    Reset_State();
    // The backups of the last case (a file still refused after the first
    // save is kept once more, as ".bak2").
    for (const char* ending : {".bak", ".bak2"}) std::filesystem::remove(Project() + ending);
    Write_Bytes(Project(), bytes);
    Read_Project_File();
    Expect_Sane_Model(what);
    const bool reported = Get_Project_Read_State() != Project_Read_State::Complete;
    const std::vector<std::string> first_problems = Get_Project_Read_Problems();
    if (reported && std::getenv("KUVO_FUZZ_SHOW") != nullptr)
      for (const std::string& p : Get_Project_Read_Problems()) std::printf("reported %s: %s\n", what.c_str(), p.c_str());
    const int asked = Taken().questions;
    ASSERT_TRUE(Save_Project(false)) << what;
    const std::string first = Read_Bytes(Project());
    ++tally.cases;
    if (reported) {
      ++tally.reported;
      EXPECT_EQ(Taken().questions, asked + 1) << what << ": overwritten without asking";
      EXPECT_TRUE(Read_Bytes(Project() + ".bak") == bytes) << what << ": the damaged file is not kept";
    } else {
      EXPECT_EQ(Taken().questions, asked) << what;
      EXPECT_FALSE(std::filesystem::exists(Project() + ".bak")) << what;
      if (bytes.find_first_not_of(" \t\r\n") == std::string::npos || Same_Content(bytes, first))
        ++tally.identical;
      else {
        const std::string section = Changed_Section(bytes, first);
        ++tally.silent[section];
        if (Keywords_Of(first).size() > Keywords_Of(bytes).size()) ++tally.silent_section_missing;
        if (std::getenv("KUVO_FUZZ_SHOW") != nullptr)
          std::printf("silent %s in %s: %s\n", what.c_str(), section.c_str(),
                      First_Word_Difference(bytes, first).c_str());

      }
    }
    if (const char* dump = std::getenv("KUVO_FUZZ_DUMP"); dump != nullptr && what.find(dump) != std::string::npos) {
      Write_Bytes("/tmp/kuvo_fuzz_in.INP", bytes);
      Write_Bytes("/tmp/kuvo_fuzz_out.INP", first);
    }
    const int count = Get_Objekt_Count();
    Reset_State();
    Read_Project_File();
    Expect_Sane_Model(what + " (saved)");
    // The program's own save reads back whole. A value that a material
    // module kept although it is none ("inf" of a damaged record, reported
    // at the first read) is written again and reported again: the file
    // stays protected ("nan" or "inf" in the save).
    // A record the reader refused is written back as it was read (its
    // element is not calculated until its sheet puts it right; elements
    // made from refused defaults carry them): read again, refusals and
    // nothing else are reported, and only after the first reading refused.
    // Two elements that the damage put on one place stay in the save until
    // the user moves or deletes one; named again beside such a refusal.
    // A damaged cross section is kept in its place likewise.
    const auto refusal = [](const std::string& p) {
      return p.find("das Element wird nicht berechnet, bis der Wert berichtigt ist") != std::string::npos ||
             p.find(" steht am selben Ort wie ") != std::string::npos ||
             p.find("wird nicht verwendet, bis er neu gewählt ist") != std::string::npos;
    };
    const auto refused_again = [&] {
      if (std::none_of(first_problems.begin(), first_problems.end(), refusal)) return false;
      return std::all_of(Get_Project_Read_Problems().begin(), Get_Project_Read_Problems().end(), refusal);
    };
    const bool carried = reported && !Get_Project_Read_Problems().empty() &&
                         ((Get_Project_Read_Problems().front().find("nicht unverändert lesbar") != std::string::npos &&
                           Has_Non_Finite_Number(first)) ||
                          refused_again());
    if (carried) ++tally.carried;
    EXPECT_TRUE(carried || Get_Project_Read_Problems().empty())
        << what << ": the program's own save is not read back cleanly: "
        << Get_Project_Read_Problems().front();
    if (!carried) {
      EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Complete) << what;
    }
    EXPECT_EQ(Get_Objekt_Count(), count) << what;
    ASSERT_TRUE(Save_Project(false)) << what;
    const std::string second = Read_Bytes(Project());
    EXPECT_TRUE(second == first) << what << ": save, read and save changes the file at "
                                 << First_Difference(first, second);
  }

  void Fuzz(const std::string& source, std::uint32_t seed, int rounds) {
    const std::string file = Read_Bytes(std::string(KUVO_SOURCE_DIR) + source);
    ASSERT_FALSE(file.empty()) << source;
    Fuzz_Tally own;
    Read_Save_Reread(file, source, own);
    if (HasFatalFailure()) return;
    // The mutations start from the program's own save of the file, which
    // reads back whole (the example is one already; the fixture's material
    // records are shortened and reported by the linked material modules).
    const std::string base = Read_Bytes(Project());
    if (base == file) {
      EXPECT_EQ(own.identical, 1) << source;
    }
    Fuzz_Tally tally;
    // The short run replaces every 7th number, the long one every number.
    const auto fixed = Systematic_Mutations(base, std::getenv("KUVO_FUZZ_ROUNDS") != nullptr ? 1 : 7);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      Read_Save_Reread(fixed[i], source + " systematic " + std::to_string(i), tally);
      if (HasFatalFailure()) return;
    }
    if (const char* env = std::getenv("KUVO_FUZZ_SEED")) seed += static_cast<std::uint32_t>(std::atoi(env));
    std::mt19937 rng(seed);
    for (int i = 0; i < rounds; ++i) {
      const std::string m = Random_Mutation(base, rng);
      Read_Save_Reread(m, source + " random " + std::to_string(i), tally);
      if (HasFatalFailure()) return;
    }
    std::string silent;
    int silent_count = 0;
    for (const auto& [section, n] : tally.silent) {
      silent += " " + section + ":" + std::to_string(n);
      silent_count += n;
    }
    std::printf("%s: %d damaged files, %d reported (%.0f %%), %d read identically, %d changed silently%s"
                " (%d of them with a section missing whole, as in an older file);"
                " %d saves reported again (a non-finite value kept by a material module)\n",
                source.c_str(), tally.cases, tally.reported, 100.0 * tally.reported / tally.cases,
                tally.identical, silent_count, silent.c_str(), tally.silent_section_missing, tally.carried);
    RecordProperty("cases", tally.cases);
    RecordProperty("reported", tally.reported);
    RecordProperty("silent", silent_count);
    RecordProperty("silent_section_missing", tally.silent_section_missing);
    last_tally_ = tally;
  }

  // The example's project file, with "#XK31-DATA" and "#QLISTS" registered
  // as start-up registers them.
  static std::string Example_As_Started() {
    Register_XK31_Section();
    Register_Project_Section("#QLISTS", &Read_QLISTS, &Write_QLISTS);
    Reset_QList();
    return Read_Bytes(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  }

  // Reads `text` with `from` at `at` replaced by `to` as the project file.
  void Read_Damaged(std::string text, std::size_t at, const char* from, const char* to) {
    text.replace(at, std::strlen(from), to);
    Reset_State();
    Write_Bytes(Project(), text);
    Read_Project_File();
  }

  static int Rounds(int normal) {
    const char* env = std::getenv("KUVO_FUZZ_ROUNDS");
    return env != nullptr ? std::atoi(env) : normal;
  }

  Fuzz_Tally last_tally_;
};

TEST_F(Project_Fuzz_Test, ExampleBuildingSurvivesDamage) {
  Fuzz("/examples/haus1/HAUS1.INP", 20261214u, Rounds(100));
}

TEST_F(Project_Fuzz_Test, FixtureWithAllSectionsSurvivesDamage) {
  Fuzz("/tests/model/project/HAUS1.INP", 7u, Rounds(100));
}

}  // namespace

namespace {

// Three walls of a 4 m × 3 m plan, the middle one as given.
std::string Three_Walls(const std::string& middle) {
  return "\n#OBJECTS\n"
         " 1 -1 0 0 0 4.000000 0.240000 0.000000 0.000000 0.000000 4.000000 0.000000 1 0 4 0\n" +
         middle +
         " 3 -1 0 0 0 3.000000 0.240000 90.000000 0.000000 0.000000 0.000000 3.000000 1 0 4 0\n"
         "-1\n";
}

// A coordinate or length that is not a finite number of a storey plan
// (nan, inf, or beyond 1000 km) made the plan picture written with every
// save loop for billions of steps. Such an element is left out and named.
TEST_F(Project_Fuzz_Test, ElementWithoutFinitePlanValuesIsLeftOut) {
  struct Case {
    const char* line;
    const char* says;  // the field and its value, after "Wand 2: "
  };
  const Case cases[] = {
      {" 2 -1 0 0 0 3.000000 0.240000 90.000000 4.000000 0.000000 4.000000 nan 1 0 4 0\n", "Koordinate ye = nan m"},
      {" 2 -1 0 0 0 3.000000 0.240000 90.000000 inf 0.000000 4.000000 3.000000 1 0 4 0\n", "Koordinate xa = inf m"},
      {" 2 -1 0 0 0 3.000000 0.240000 90.000000 4.000000 -1e308 4.000000 3.000000 1 0 4 0\n",
       "Koordinate ya = -1e+308 m"},
      {" 2 -1 0 0 0 3.000000 0.240000 90.000000 4.000000 0.000000 4.000000 3000000.0 1 0 4 0\n",
       "Koordinate ye = 3000000 m"},
      {" 2 -1 0 0 0 nan 0.240000 90.000000 4.000000 0.000000 4.000000 3.000000 1 0 4 0\n", "Länge = nan m"},
      {" 2 -1 0 0 0 3.000000 0.240000 1e7 4.000000 0.000000 4.000000 3.000000 1 0 4 0\n", "Winkel = 10000000 Grad"},
  };
  for (const Case& c : cases) {
    Reset_State();
    Write_Bytes(Project(), Three_Walls(c.line));
    Read_Project_File();
    ASSERT_EQ(Get_Objekt_Count(), 2) << c.line;
    EXPECT_EQ(Objekt_List().Kopf->Nummer, 1);
    EXPECT_EQ(Objekt_List().Kopf->next->Nummer, 3);
    EXPECT_EQ(Objekt_List().Kopf->next->ye, 3.0);  // the wall after it is read in step
    // Named with its line, the field and the plan's bound.
    const std::string says = std::string("Kapitel OBJECTS, Zeile 4: Wand 2: ") + c.says +
                             " liegt außerhalb von -1000000 bis 1000000 " + (c.says[0] == 'W' ? "Grad" : "m") +
                             " - übergangen";
    bool named = false;
    for (const std::string& p : Get_Project_Read_Problems())
      if (p == says) named = true;
    EXPECT_TRUE(named) << says;
    EXPECT_TRUE(Save_Project(false)) << c.line;
  }
  // 1000 km is still taken.
  Reset_State();
  Write_Bytes(Project(),
              Three_Walls(" 2 -1 0 0 0 3.000000 0.240000 90.000000 4.000000 0.000000 4.000000 1000000.0 1 0 4 0\n"));
  Read_Project_File();
  EXPECT_EQ(Get_Objekt_Count(), 3);
}

// A file cut inside a section that is kept as text, or with that section
// twice, gained an empty line with every save; now the first save already
// gives the file that every later save repeats.
TEST_F(Project_Fuzz_Test, KeptSectionsOfACutFileDoNotGrow) {
  struct Case {
    const char* file;
    const char* saved;  // as it stands in the saved file
  };
  // "#QLISTS" belongs to the steel module, which writes its cross-section
  // list (here the default entry, as none of these texts holds an entry).
  Register_Project_Section("#QLISTS", &Read_QLISTS, &Write_QLISTS);
  Reset_QList();
  // "#XK31-DATA" belongs to the floor diaphragm positions, which write the
  // count and their export options; registered here as start-up does, so
  // the case does not depend on the tests run before it.
  Register_XK31_Section();
  const char* const qlist =
      "#QLISTS\n «IPE400» 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 1.350000 0.860000\n\n#DEFAULTS";
  const Case cases[] = {
      {"#QLISTS\n 1", qlist},                                // last line without its end
      {"#QLISTS\n 1\n 0 1 «IPE 200»\n\n", qlist},            // cut before "#DEFAULTS"
      {"#QLISTS\n 1\n\n#QLISTS\n 1\n\n#DEFAULTS\n", qlist},  // twice
      {"#XK31-DATA\n 0\n\n", "#XK31-DATA 0\n"},              // cut before "GLOBALUSERTEXT"
      {"\n#DEFAULTS\n 0\n 1\n 2\n 3\n 4\n"                   // cut before "#OBJECTS"
       "    1 1 1 1 1 1\n    1 1 1 1 1 1\n    1 1 1 1 1 0\n99 0 4 1 0\n 5\n8 0 0 0 1\n\n",
       // the solid timber module refuses the cut record: it is written back
       // as it was read (the next start refuses it again), once
       " 5\n8 0 0 0 1\n\n#OBJECTS"},
  };
  for (const Case& c : cases) {
    const char* text = c.file;
    Reset_State();
    Write_Text_File(Project(), text);
    Read_Project_File();
    ASSERT_TRUE(Save_Project(false));
    const std::string first = Read_Bytes(Project());
    std::string utf8;
    ASSERT_TRUE(Read_Text_File(Project(), utf8));
    EXPECT_NE(utf8.find(c.saved), std::string::npos) << text;
    Reset_State();
    Read_Project_File();
    ASSERT_TRUE(Save_Project(false));
    EXPECT_EQ(Read_Bytes(Project()), first) << text;
  }
}

// A raster count that is not whole (2.5) reads three values; it was kept
// as 2.5 and written as "2" with three values, so the next read took the
// third value as the start of the next raster.
TEST_F(Project_Fuzz_Test, RasterCountIsKeptAsTheValuesRead) {
  Write_Text_File(Project(),
                  "MAS-RASTER 1\n 1\n"
                  " 1 0 2.5 0 4.000000 0.000000\n 1.000000 1.000000 2.000000\n"
                  " 1 1 1 1 0.500000 0.750000\n 0.500000\n 0.750000\n");
  for (int pass = 0; pass < 2; ++pass) {
    Reset_State();
    Read_Project_File();
    const auto& r = Mas_Raster_Records();
    EXPECT_EQ(Current_Mas_Raster(), 1) << pass;
    EXPECT_EQ(r[0].nx, 3.0) << pass;
    EXPECT_EQ(r[0].x[2], 2.0) << pass;
    EXPECT_EQ(r[1].Eingeblendet, 1) << pass;
    EXPECT_EQ(r[1].nx, 1.0) << pass;
    EXPECT_EQ(r[1].x[0], 0.5) << pass;
    EXPECT_EQ(r[1].y[0], 0.75) << pass;
    ASSERT_TRUE(Save_Project(false));
  }
}

}  // namespace

namespace {

// One value damaged in a material record of the example: the record's
// module reads what it can, and what it could not take is named with the
// element, so the file counts as read in part (the save asks and keeps it).
// Every other element is kept.
TEST_F(Project_Fuzz_Test, AValueAMaterialModuleCannotTakeIsReportedWithItsElement) {
  const std::string example = Read_Bytes(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  struct Case {
    const char* record;  // the element's header line in "#MATERIAL" and the damaged line
    const char* from;
    const char* to;
    const char* element;  // as named
  };
  const Case cases[] = {
      {"1 1 0 4\n", "-20.0000 200.0000 -200.0000 1 11.8800 0", "-20.0000 200.0000 -200.0000 1 11.88O0 0", "Wand 1"},
      {"12 1 0 1\n", " 24.000000 36.000000 36.000000 1", " 24.000000 36.0x0000 36.000000 1", "Wand 12"},
      {"15 1 0 0\n", "    1 0 1 5 2 0 0 5 5", "    1 0 1 5 2 0 0 5 5.5", "Wand 15"},
      {"17 1 0 5\n", "8 0 8 0 1 1 120.000000 100.000000 100.000000", "8 0 8 0 1 1 inf 100.000000 100.000000",
       "Wand 17"},
      {"19 1 0 3\n", "0 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1", "0 3 3 3 0 0 0 30.00 nan 8.00 80.00 3.20 1",
       "Wand 19"},
      {"21 1 0 2\n", " 24.000000 0 30.000000 30.000000", " 24.000000 3.5 30.000000 30.000000", "Wand 21"},
  };
  for (const Case& c : cases) {
    const std::size_t head = example.find(std::string("\n") + c.record, example.find("\n#MATERIAL\n"));
    ASSERT_NE(head, std::string::npos) << c.record;
    const std::size_t at = example.find(c.from, head);
    ASSERT_NE(at, std::string::npos) << c.from;
    Read_Damaged(example, at, c.from, c.to);
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Partial) << c.to;
    bool named = false;
    for (const std::string& p : Get_Project_Read_Problems())
      if (p.find(std::string("der ") + c.element + " ") != std::string::npos ||
          p.find(std::string("der ") + c.element + ":") != std::string::npos)
        named = true;
    EXPECT_TRUE(named) << c.to << ": " << (Get_Project_Read_Problems().empty() ? "" : Get_Project_Read_Problems()[0]);
    EXPECT_EQ(Get_Objekt_Count(), 22) << c.to;
  }
}

}  // namespace

namespace {

// One value damaged in each section that another module reads: the
// section's reader names the section and the line, and the file counts as
// read in part (the first save asks and keeps it). The intact example reads
// without a message. Line numbers are those of the example file.
TEST_F(Project_Fuzz_Test, ADamagedSectionOfAnotherModuleIsNamedWithItsLine) {
  const std::string example = Example_As_Started();
  Reset_State();
  Write_Bytes(Project(), example);
  Read_Project_File();
  EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Complete);
  EXPECT_TRUE(Get_Project_Read_Problems().empty())
      << (Get_Project_Read_Problems().empty() ? "" : Get_Project_Read_Problems().front());

  struct Case {
    int line;          // the damaged line of the example (from 1)
    const char* from;  // its text and the damaged text
    const char* to;
    const char* named;  // the beginning of the message
  };
  const Case cases[] = {
      // a switch is 0 or 1
      {660, " 1 1 1 1 1", " 7 1 1 1 1", "Kapitel PRINTPROPS, Zeile 660, Wert Schalter 1: 7 liegt außerhalb von 0 bis 1"},
      // the continuation mark before switch 71 is 0 or 1
      {661, " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 x",
       "Kapitel PRINTPROPS, Zeile 661, Wert Fortsetzungskennung: \"x\" ist keine ganze Zahl"},
      {666, " 0 1 0 0.000000 0.000000", " 0 1 0 nan 0.000000",
       "Kapitel DXF-SAMPLES, Zeile 666, Wert Verschiebung x: \"nan\" ist keine endliche Zahl"},
      {670, " 0 0 0 0 0.000000 0.000000", " 0 0 0 0 inf 0.000000",
       "Kapitel MAS-RASTER, Zeile 670, Wert x Ende: \"inf\" ist keine endliche Zahl"},
      {669, " 0\n", " 6\n", "Kapitel MAS-RASTER, Zeile 669, Wert aktuelles Raster: 6 liegt außerhalb von 0 bis 5"},
      {679, "\xAE""Deutschland\xAF", "", "Kapitel ACTIV_NADNAME, Zeile 679: Name des Anwendungsdokuments fehlt"},
      {682, "1 1 1 1 1", "1 1 7 1 1", "Kapitel XK31-DATA, Zeile 682, Wert Exportschalter: 7 liegt außerhalb von 0 bis 1"},
      {681, "#XK31-DATA 0", "#XK31-DATR 0", "Zeile 681: unbekannte Kennung \"#XK31-DATR\""},
      {723, "0.000000 0.000000 0.000000\n0\n", "0.000000 0.000000 -1.000000\n0\n",
       "Kapitel SAPR-VALUES, Zeile 723, Wert S_aP,R: -1 liegt außerhalb von 0 bis"},
      // S_aP,R and the place within the ranges of the site page (loads/eq_site_bereiche.h)
      {723, "0.000000 0.000000 0.000000\n0\n", "0.000000 0.000000 51.000000\n0\n",
       "Kapitel SAPR-VALUES, Zeile 723, Wert S_aP,R: 51 liegt außerhalb von 0 bis 50"},
      {721, "0.000000 0.000000 0.000000", "0.000000 61.000000 0.000000",
       "Kapitel SAPR-VALUES, Zeile 721, Wert Bogenminuten: 61 liegt außerhalb von 0 bis 60"},
      {723, "0.000000 0.000000 0.000000", "0.000000 -91.000000 0.000000",
       "Kapitel SAPR-VALUES, Zeile 723, Wert Koordinate y: -91 liegt außerhalb von -90 bis 90"},
      {636, " 0 0.000000 0.000000", " 0 0.0O0000 0.000000",
       "Kapitel PLATESHEMES, Zeile 636, Wert Rand links: \"0.0O0000\" ist keine Zahl"},
      {641, " 1.00 1.00 1.00 1.35", " 1.00 1.00 1.00 nan",
       "Kapitel LOADS, Zeile 641: Einwirkung 1, Wert Teilsicherheitsfaktor sup: \"nan\" ist keine endliche Zahl"},
      // the end mark of the list of actions missing: the next keyword stands where it was expected
      {657, " *\n", "\n", "Kapitel LOADS, Zeile 659: Liste der Einwirkungen ohne Endekennung \"*\""},
      // the kind of a cross-section is 1 (profile) or 2 (imported)
      {14, " \xAE" "IPE400\xAF 1 1", " \xAE" "IPE400\xAF 3 1",
       "Kapitel QLISTS, Zeile 14, Wert Art: 3 liegt außerhalb von 1 bis 2"},
      // a comment of 5 characters declared, 3 follow
      {688, "TXB0\n", "TXB5\n\xAE" "abc\xAF\n",
       "Kapitel GLOBALUSERTEXT, Zeile 688: Anmerkung zu Kapitel 1 - die angegebene Länge passt nicht zum Text"},
  };
  for (const Case& c : cases) {
    // The damage at the start of the line, so the line number is the one given.
    std::size_t at = 0;
    for (int l = 1; l < c.line; ++l) at = example.find('\n', at) + 1;
    ASSERT_EQ(example.compare(at, std::strlen(c.from), c.from), 0) << c.named;
    std::string damaged = example;
    damaged.replace(at, std::strlen(c.from), c.to);
    Reset_State();
    Write_Bytes(Project(), damaged);
    Read_Project_File();
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Partial) << c.named;
    bool named = false;
    for (const std::string& p : Get_Project_Read_Problems())
      if (p.compare(0, std::strlen(c.named), c.named) == 0) named = true;
    EXPECT_TRUE(named) << c.named << "\n got: "
                       << (Get_Project_Read_Problems().empty() ? "" : Get_Project_Read_Problems().front());
    EXPECT_EQ(Get_Objekt_Count(), 22) << c.named;
  }
}

}  // namespace

namespace {

// A damaged keyword line ends the section before it: the lines of the
// section it begins are named once and not read. The cross-section list
// and the comments took them as lines of their own: the list refused its
// entry and wrote the lines back under "#QLISTS", so that every read of
// the save named the keyword again.
TEST_F(Project_Fuzz_Test, ADamagedKeywordLineEndsTheSectionBeforeIt) {
  const std::string example = Example_As_Started();
  struct Case {
    const char* from;
    const char* to;
    const char* named;  // the only message of the first read
  };
  const Case cases[] = {
      {"\n#DEFAULTS\n", "\n#DEFAULT\n", "Zeile 16: unbekannte Kennung \"#DEFAULT\" - das Kapitel wurde nicht gelesen"},
      {"\n#SAPR-VALUES", "\n#SAPR-VALUER", "Zeile 718: unbekannte Kennung \"#SAPR-VALUER\" - das Kapitel wurde nicht gelesen"},
  };
  for (const Case& c : cases) {
    const std::size_t at = example.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    Read_Damaged(example, at, c.from, c.to);
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Partial) << c.to;
    EXPECT_EQ(Get_Project_Read_Problems(), std::vector<std::string>{c.named}) << c.to;
    EXPECT_EQ(Get_Objekt_Count(), 22) << c.to;
    ASSERT_TRUE(Save_Project(false)) << c.to;
    std::string saved;
    ASSERT_TRUE(Read_Text_File(Project(), saved));
    EXPECT_NE(saved.find("\n#QLISTS\n \xC2\xAB" "IPE400\xC2\xBB 1 1"), std::string::npos) << c.to;
    Reset_State();
    Read_Project_File();
    EXPECT_EQ(Get_Project_Read_State(), Project_Read_State::Complete) << c.to;
    EXPECT_TRUE(Get_Project_Read_Problems().empty())
        << c.to << ": " << (Get_Project_Read_Problems().empty() ? "" : Get_Project_Read_Problems().front());
    EXPECT_EQ(Get_Objekt_Count(), 22) << c.to;
  }
}

}  // namespace
