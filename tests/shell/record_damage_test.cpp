// One damaged record of a project file costs that record and no other: the
// start names the damaged record (its element, its line) and nothing else,
// and the first save (asked, the damaged file kept as ".bak") keeps every
// other record byte for byte.
//
// The cases of the issue first (a user-defined element's record, an
// action of "#LOADS", an element line of "#OBJECTS"), then the generator:
// every record of every section of the example, and of the example with
// more records (cross sections, storey rows, a load case with per-wall
// loads, comments), damaged in turn: a value made "abc", 1e30 or -1e30, a
// line cut, doubled or removed; which value and which line is chosen by
// the seed of the run (KUVO_DAMAGE_SEED moves the seeds; KUVO_DAMAGE_SHOW
// shows every fault).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/files/kfile.h"
#include "common/ttool.h"
#include "exchange/deckentafel.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/objsections.h"
#include "model/project.h"
#include "shell/project_file_fixture.h"
#include "shell/project_words.h"
#include "walltypes/steel/stahl.h"

namespace {

using namespace kuvo;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

// ---------------------------------------------------------------------------
// The records of a project file, as this test divides it (not as the
// program reads it): a section's keyword line and its end marks are its
// frame; the records are
//   "#OBJECTS"       each element line;
//   "#MATERIAL"      each element's header line ("number bracing column
//                    material" of its element line) with the lines after it;
//   "#DEFAULTS"      one record, the defaults of a new element (its reader
//                    takes the materials' parts by their markers " 0" to
//                    " 5" in their order);
//   "#LOADS"         each name line with the lines of numbers after it (an
//                    action's or a load case's);
//   "#QLISTS"        each cross section's line (and the number line of an
//                    imported one);
//   "#EXTRALOADS"    its first two lines, then each storey row (a row
//                    lost or one too many is damage to the storey tables
//                    as a whole: the rows carry no mark of their table, so
//                    the rows after it cannot be placed; the reader names
//                    the count);
//   "GLOBALUSERTEXT" each chapter's print switch with its text block;
//   any other        the whole section.

const auto& kKeywords = kuvo_test::kProject_Keywords;

// The quotes as the file holds them (code page 850).
const char* const kOpen = "\xAE";
const char* const kClose = "\xAF";

struct Record {
  std::string key;        // e.g. "MATERIAL 7", "LOADS «Verkehr»"
  int first = 0, last = 0;  // its lines (from 1)
  std::string text;       // its lines as they stand
  int element = 0;        // the element it belongs to (0: none)
};

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t eol = text.find('\n', at);
    out.push_back(text.substr(at, eol == std::string::npos ? std::string::npos : eol - at));
    if (eol == std::string::npos) break;
    at = eol + 1;
  }
  return out;
}

std::vector<std::string> Words_Of(const std::string& line) {
  std::vector<std::string> w;
  strsplit(line.c_str(), nullptr, w);
  return w;
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

const char* Keyword_Of(const std::string& line) {
  for (const char* k : kKeywords)
    if (line.compare(0, std::strlen(k), k) == 0) return k;
  return nullptr;
}

bool Whole_Number(const std::string& w) {
  if (w.empty()) return false;
  char* end = nullptr;
  std::strtol(w.c_str(), &end, 10);
  return *end == '\0';
}

// The element lines of "#OBJECTS": number and header line of each.
struct Element_Line {
  int number = 0;
  std::string header;
};

std::vector<Record> Records_Of(const std::string& file) {
  const std::vector<std::string> lines = Lines_Of(file);
  std::vector<Record> out;
  std::map<std::string, int> seen;  // occurrences of a key
  const auto add = [&](std::string key, int first, int last, int element = 0) {
    while (last >= first && Blank(lines[static_cast<std::size_t>(last - 1)])) --last;
    if (last < first) return;
    const int n = ++seen[key];
    if (n > 1) key += " #" + std::to_string(n);
    Record r;
    r.key = key;
    r.first = first;
    r.last = last;
    r.element = element;
    for (int k = first; k <= last; ++k) r.text += lines[static_cast<std::size_t>(k - 1)] + "\n";
    out.push_back(r);
  };
  // The element list first: the material records are found by it.
  std::vector<Element_Line> elements;
  // Running number of the element lines, for the per-wall loads.
  std::vector<int> running;
  bool in_objects = false;
  for (const std::string& l : lines) {
    if (const char* k = Keyword_Of(l)) {
      in_objects = std::strcmp(k, "#OBJECTS") == 0;
      continue;
    }
    if (!in_objects || Blank(l)) continue;
    const std::vector<std::string> w = Words_Of(l);
    if (w.size() == 1 && w[0] == "-1") {
      in_objects = false;
      continue;
    }
    Element_Line e;
    e.number = std::atoi(w[0].c_str());
    if (w.size() >= 15) e.header = w[0] + " " + w[12] + " " + w[13] + " " + w[14];
    elements.push_back(e);
  }
  // Sections.
  std::size_t at = 0;
  while (at < lines.size()) {
    const char* k = Keyword_Of(lines[at]);
    if (k == nullptr) {
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    while (end < lines.size() && Keyword_Of(lines[end]) == nullptr) ++end;
    const std::string section = k[0] == '#' ? k + 1 : k;
    const int first = static_cast<int>(at) + 2;  // the line after the keyword (from 1)
    const int last = static_cast<int>(end);      // the section's last line (from 1)
    const auto line = [&](int n) -> const std::string& { return lines[static_cast<std::size_t>(n - 1)]; };
    if (section == "OBJECTS") {
      for (int n = first; n <= last; ++n) {
        if (Blank(line(n))) continue;
        const std::vector<std::string> w = Words_Of(line(n));
        if (w.size() == 1 && w[0] == "-1") break;
        add("OBJECTS " + w[0], n, n, std::atoi(w[0].c_str()));
      }
    } else if (section == "MATERIAL") {
      std::size_t next = 0;
      int start = 0, number = 0;
      for (int n = first; n <= last; ++n) {
        // The header of this element or of a later one (an element may
        // have no record).
        std::size_t k = next;
        while (k < elements.size() && line(n) != elements[k].header) ++k;
        if (k == elements.size()) continue;
        if (start > 0) add("MATERIAL " + std::to_string(number), start, n - 1, number);
        start = n;
        number = elements[k].number;
        next = k + 1;
      }
      if (start > 0) add("MATERIAL " + std::to_string(number), start, last, number);
    } else if (section == "LOADS") {
      int start = 0;
      std::string name;
      for (int n = first; n <= last + 1; ++n) {
        const bool at_end = n > last;
        const std::string l = at_end ? std::string() : line(n);
        const std::size_t b = l.find_first_not_of(' ');
        const bool is_name = !at_end && b != std::string::npos && l.compare(b, 1, kOpen) == 0;
        const bool is_mark = !at_end && b != std::string::npos && l.compare(b, std::string::npos, "*") == 0;
        if (!(at_end || is_name || is_mark)) continue;
        if (start > 0) add("LOADS " + name, start, n - 1);
        start = is_name ? n : 0;
        name = is_name ? Trim_String(l.c_str()) : "";
      }
    } else if (section == "QLISTS") {
      int start = 0;
      std::string name;
      for (int n = first; n <= last + 1; ++n) {
        const bool at_end = n > last;
        const std::string l = at_end ? std::string() : line(n);
        const bool is_name = !at_end && l.compare(0, 2, std::string(" ") + kOpen) == 0;
        if (!(at_end || is_name)) continue;
        if (start > 0) add("QLISTS " + name, start, n - 1);
        start = n;
        name = is_name ? l.substr(1, l.find(kClose) + 1 - 1) : "";
      }
    } else if (section == "EXTRALOADS") {
      add("EXTRALOADS Kopf", first, std::min(first + 1, last));
      for (int n = first + 2; n <= last; ++n)
        if (!Blank(line(n))) add("EXTRALOADS Zeile " + std::to_string(n - first - 1), n, n);
    } else if (section == "GLOBALUSERTEXT") {
      int chapter = 0;
      for (int n = first; n <= last;) {
        if (Blank(line(n))) {
          ++n;
          continue;
        }
        // The print switch, "TXB<length>" and the quoted lines after it.
        int m = n + 1;
        while (m + 1 <= last && line(m + 1).compare(0, 1, kOpen) == 0) ++m;
        add("GLOBALUSERTEXT " + std::to_string(++chapter), n, m);
        n = m + 1;
      }
    } else {
      add(section, first, last);
    }
    at = end;
  }
  return out;
}

// The per-wall loads of a file name their elements by running number: as
// the element's own number, so that a record of "#LOADS" compares alike
// when an element before it was left out; then a load case's count of them
// (one for each element) is left aside (`counts` false), and so is the
// load of the element left out (`left_out`).
std::string Loads_By_Element(const Record& r, const std::vector<int>& numbers, bool counts, int left_out = 0) {
  if (r.key.compare(0, 6, "LOADS ") != 0) return r.text;
  std::string out;
  for (const std::string& l : Lines_Of(r.text)) {
    const std::vector<std::string> w = Words_Of(l);
    if (!counts && w.size() == 8 && std::all_of(w.begin(), w.end(), Whole_Number)) {
      out += w[0] + " " + w[1] + " " + w[2] + " N " + w[4] + " " + w[5] + " " + w[6] + " " + w[7] + "\n";
    } else if (w.size() == 4 && Whole_Number(w[0]) && w[1].find('.') != std::string::npos) {
      const int k = std::atoi(w[0].c_str());
      const int element = k >= 0 && k < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(k)] : -1;
      if (element != 0 && element == left_out) continue;
      out += "W" + std::to_string(element) + " " + w[1] + " " + w[2] + " " + w[3] + "\n";
    } else {
      out += l + "\n";
    }
  }
  return out;
}

std::vector<int> Element_Numbers(const std::vector<Record>& records) {
  std::vector<int> out;
  for (const Record& r : records)
    if (r.key.compare(0, 8, "OBJECTS ") == 0) out.push_back(r.element);
  return out;
}

// ---------------------------------------------------------------------------
// Damages

// Place: a whole number of an element's material record (not its header
// line) made 97, a place beyond every list of the pages.
enum class Damage { Abc, Big, Minus_Big, Cut, Doubled, Removed, Place };
const char* Damage_Name(Damage d) {
  switch (d) {
    case Damage::Abc: return "abc";
    case Damage::Big: return "1e30";
    case Damage::Minus_Big: return "-1e30";
    case Damage::Cut: return "Zeile gekürzt";
    case Damage::Doubled: return "Zeile doppelt";
    case Damage::Place: return "97";
    default: return "Zeile entfernt";
  }
}

struct Damaged_File {
  bool made = false;
  std::string bytes;
  std::string what;    // e.g. "MATERIAL 7, Zeile 250, Wort 3 -> abc"
  int first = 0, last = 0;  // the record's lines in the damaged file
};

// A number word of a line: it begins with a digit or a sign and a digit.
bool Number_Like(const std::string& w) {
  return !w.empty() && ((w[0] >= '0' && w[0] <= '9') || ((w[0] == '-' || w[0] == '+') && w.size() > 1 && w[1] >= '0' && w[1] <= '9'));
}

// Whether `other` belongs to what a damage `d` of `damaged` may cost: a
// storey row of "#EXTRALOADS" lost or doubled costs the storey tables (see
// Records_Of).
bool Same_Unit(const Record& damaged, const Record& other, Damage d) {
  const auto extraloads = [](const Record& r) { return r.key.compare(0, 11, "EXTRALOADS ") == 0; };
  return (d == Damage::Removed || d == Damage::Doubled) && extraloads(damaged) && extraloads(other);
}

Damaged_File Damage_Record(const std::string& base, const Record& r, Damage d, std::mt19937& rng) {
  Damaged_File out;
  std::vector<std::string> lines = Lines_Of(base);
  const bool ends_with_newline = !base.empty() && base.back() == '\n';
  // The lines of the record that may be damaged (not blank).
  std::vector<int> candidates;
  for (int n = r.first; n <= r.last; ++n)
    if (!Blank(lines[static_cast<std::size_t>(n - 1)])) candidates.push_back(n);
  if (candidates.empty()) return out;
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  out.first = r.first;
  out.last = r.last;
  if (d == Damage::Abc || d == Damage::Big || d == Damage::Minus_Big || d == Damage::Place) {
    // The number words of the record (for a list place: the whole numbers
    // of a material record after its header line).
    const bool place = d == Damage::Place;
    if (place && r.key.compare(0, 9, "MATERIAL ") != 0) return out;
    std::vector<std::pair<int, std::size_t>> numbers;
    for (int n : candidates) {
      if (place && n == r.first) continue;
      const std::vector<std::string> w = Words_Of(lines[static_cast<std::size_t>(n - 1)]);
      for (std::size_t k = 0; k < w.size(); ++k)
        if (place ? Whole_Number(w[k]) && w[k] != "97" : Number_Like(w[k])) numbers.push_back({n, k});
    }
    if (numbers.empty()) return out;
    const auto [n, k] = numbers[pick(numbers.size())];
    std::string& l = lines[static_cast<std::size_t>(n - 1)];
    // Replace word k keeping the blanks.
    std::size_t pos = 0;
    for (std::size_t w = 0;; ++w) {
      pos = l.find_first_not_of(" \t", pos);
      const std::size_t end = l.find_first_of(" \t\r", pos);
      if (w == k) {
        const char* to = d == Damage::Place ? "97" : d == Damage::Abc ? "abc" : d == Damage::Big ? "1e30" : "-1e30";
        out.what = r.key + ", Zeile " + std::to_string(n) + ", Wort " + std::to_string(k + 1) + " \"" +
                   l.substr(pos, end - pos) + "\" -> " + to;
        l.replace(pos, end == std::string::npos ? std::string::npos : end - pos, to);
        break;
      }
      pos = end;
    }
  } else {
    const int n = candidates[pick(candidates.size())];
    std::string l = lines[static_cast<std::size_t>(n - 1)];
    out.what = r.key + ", Zeile " + std::to_string(n) + " (" + Damage_Name(d) + ")";
    if (d == Damage::Cut) {
      // The first half of its words.
      const std::vector<std::string> w = Words_Of(l);
      if (w.size() < 2) return out;
      std::size_t pos = 0;
      for (std::size_t k = 0; k < w.size() / 2; ++k) {
        pos = l.find_first_not_of(" \t", pos);
        pos = l.find_first_of(" \t", pos);
      }
      lines[static_cast<std::size_t>(n - 1)] = l.substr(0, pos);
    } else if (d == Damage::Doubled) {
      lines.insert(lines.begin() + n, l);
      ++out.last;
    } else {
      lines.erase(lines.begin() + (n - 1));
      --out.last;
    }
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    out.bytes += lines[k];
    if (k + 1 < lines.size() || ends_with_newline) out.bytes += '\n';
  }
  out.made = true;
  return out;
}

// ---------------------------------------------------------------------------

class Record_Damage_Test : public kuvo_test::Project_File_Test {
 protected:
  void SetUp() override {
    Project_File_Test::SetUp();
    // Cross sections and floor positions as start-up registers them.
    Register_Project_Section("#QLISTS", &Read_QLISTS, &Write_QLISTS);
    Register_XK31_Section();
    Reset_QList();
  }
  void TearDown() override {
    Reset_QList();
    Project_File_Test::TearDown();
  }

  std::string Example() const { return Read_Bytes(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP"); }

  // Reads `bytes` as the project file; answers the lines the start names.
  std::vector<std::string> Read(const std::string& bytes) {
    Reset_State();
    Reset_QList();
    for (const char* ending : {".bak", ".bak2"}) std::filesystem::remove(Project() + ending);
    Write_Bytes(Project(), bytes);
    Read_Project_File();
    std::vector<std::string> named = Get_Project_Read_Problems();
    for (const std::string& f : Get_Objects_Read_Findings())
      if (std::find(named.begin(), named.end(), f) == named.end()) named.push_back(f);
    return named;
  }

  // Saves; answers the file saved.
  std::string Save() {
    EXPECT_TRUE(Save_Project(false));
    return Read_Bytes(Project());
  }

  // The example with more records: three more cross sections, rows in the
  // three storey tables, a third action with a load case of per-wall loads,
  // comments in three chapters; as the program saves it.
  std::string Example_With_More_Records() {
    const std::vector<std::string> named = Read(Example());
    EXPECT_TRUE(named.empty()) << named.front();
    Add_QList_Standard("HEB200", 1, 78.1, 5696.0, 2003.0, 20.0, 20.0, 1.5, 0.9);
    Add_QList_Standard("L100X100X10", 4, 19.155, 280.35, 73.005, 10.0, 10.0, 0.0, 1.0);
    Add_QList_Standard("RO114.3X5", 5, 17.17, 256.9, 256.9, 11.43, 11.43, 0.5, 0.5);
    Extraloads_Daten& e = Extraloads();
    e.Anzahl_EQ = 2;
    e.Anzahl_Brems = 1;
    e.Anzahl_Imperf = 2;
    e.EQ_Tabelle[0].Wert = {1.0, 2.0, 10.0, 0.0, 2.75};
    e.EQ_Tabelle[1].Wert = {2.0, 2.5, 0.0, 12.0, 5.5};
    e.Brems_Tabelle[0].Wert = {5.0, 0.0, 3.0, 0.0, 2.75};
    e.Imperf_Tabelle[0].Wert = {1.5, 1.5, 0.0, 0.0, 2.75};
    e.Imperf_Tabelle[1].Wert = {0.5, 0.0, 2.0, 0.0, 5.5};
    Einwirkung* wind = New_Einwirkung();
    Set_Einwirkung_Name(wind, "Anprall");
    wind->type = EWT_SONDERLAST;
    Lastfall* l = New_Lastfall(LFA_NORMAL, wind);
    Set_Lastfall_Name(l, "Anprall Wand 7");
    l->automatic = 0;
    Sync_Wandlasten();
    int k = 0;
    for (Lastfall_Wandlast& w : l->wandlasten) {
      ++k;
      if (k % 5 == 2) w.H = 12.5 + k;
      if (k % 7 == 3) w.qa = -3.25 * k;
      if (k % 4 == 1) w.qe = 0.5 * k;
    }
    Kapitel_Kommentare()[0].Text = "Wände nach Bestandsplan";
    Kapitel_Kommentare()[4].Text = "Zeile 1\nZeile 2";
    Kapitel_Kommentare()[9].Drucken = 0;
    Kapitel_Kommentare()[9].Text = std::string(150, 'x');
    return Save();
  }

  // Every record other than the damaged one (and, for an element's
  // record, the element's other record) stands in the save as in the base.
  // Answers what differs, empty when nothing does.
  std::string Other_Records_Kept(const std::vector<Record>& base, const Record& damaged, const std::string& saved,
                                 Damage damage = Damage::Abc) {
    const std::vector<Record> after = Records_Of(saved);
    const std::vector<int> numbers_before = Element_Numbers(base), numbers_after = Element_Numbers(after);
    // An element line damaged may leave the element out: the load cases
    // count one load less, and its load is gone with it.
    const bool counts = damaged.key.compare(0, 8, "OBJECTS ") != 0;
    const int left_out = counts ? 0 : damaged.element;
    std::map<std::string, std::string> saved_text;
    for (const Record& r : after) saved_text[r.key] = Loads_By_Element(r, numbers_after, counts, left_out);
    std::string diff;
    for (const Record& r : base) {
      if (r.key == damaged.key || Same_Unit(damaged, r, damage)) continue;
      // An element's line and its material record are the one element.
      if (damaged.element != 0 && r.element == damaged.element) continue;
      const auto it = saved_text.find(r.key);
      if (it == saved_text.end()) {
        diff += " [" + r.key + " fehlt]";
        continue;
      }
      const std::string before = Loads_By_Element(r, numbers_before, counts, left_out);
      // The record before a damaged one of "#MATERIAL" may end with the
      // damaged record's lines in the save: they are the damaged element's
      // lines kept as read, whose header line (damaged or missing) tells
      // this test no element.
      const bool before_damaged = r.key.compare(0, 9, "MATERIAL ") == 0 && damaged.key.compare(0, 9, "MATERIAL ") == 0 &&
                                  r.last + 1 == damaged.first;
      if (before_damaged && it->second.compare(0, before.size(), before) == 0) continue;
      if (it->second != before) diff += " [" + r.key + " geändert:\n" + before + "->\n" + it->second + "]";
    }
    return diff;
  }
};

// The lines a message names as lines of the file ("Kapitel X, Zeile N" or a
// message beginning "Zeile N"), and the elements it names.
struct Named {
  std::vector<int> lines;
  std::vector<int> elements;
};
Named What_Is_Named(const std::string& message) {
  Named n;
  static const std::regex file_line("^(Kapitel [A-Z0-9_-]+, |)Zeile ([0-9]+)");
  static const std::regex element("(Wand|Stütze) ([0-9]+)");
  std::smatch m;
  if (std::regex_search(message, m, file_line)) n.lines.push_back(std::stoi(m[2]));
  for (auto it = std::sregex_iterator(message.begin(), message.end(), element); it != std::sregex_iterator(); ++it)
    n.elements.push_back(std::stoi((*it)[2]));
  return n;
}

// ---------------------------------------------------------------------------
// The cases of the issue.

// A user-defined element's record damaged in its first or second line
// (walls 1 to 9, columns 10 and 11 of the example): the start named the
// element and then "Materialdaten nicht gelesen" for every element after
// it, and the save kept 319 of 724 lines. Now the element alone is named,
// the others read their records, and the save keeps them byte for byte.
TEST_F(Record_Damage_Test, ADamagedUserDefinedRecordCostsNoOtherElementItsRecord) {
  const std::string example = Example();
  const std::vector<Record> base = Records_Of(example);
  int cases = 0;
  for (int element = 1; element <= 11; ++element) {
    const auto r = std::find_if(base.begin(), base.end(),
                                [&](const Record& x) { return x.key == "MATERIAL " + std::to_string(element); });
    ASSERT_NE(r, base.end()) << element;
    for (int line : {1, 2}) {
      // The first value of the record's line `line` made "abc".
      std::vector<std::string> lines = Lines_Of(example);
      std::string& l = lines[static_cast<std::size_t>(r->first + line - 1)];
      const std::size_t at = l.find_first_not_of(' ');
      l.replace(at, l.find(' ', at) - at, "abc");
      std::string damaged;
      for (const std::string& x : lines) damaged += x + "\n";
      const std::vector<std::string> named = Read(damaged);
      const std::string kind = element <= 9 ? "Wand " : "Stütze ";
      ASSERT_FALSE(named.empty()) << element << " " << line;
      for (const std::string& m : named)
        for (int e : What_Is_Named(m).elements) EXPECT_EQ(e, element) << m;
      EXPECT_EQ(named.front(), "Daten frei definierter Elemente der " + kind + std::to_string(element) + ": Zeile " +
                                   std::to_string(line) + ", Wert " + (line == 1 ? "Nachweis" : "Dicke") +
                                   ": \"abc\" " + (line == 1 ? "ist keine ganze Zahl" : "ist keine Zahl") +
                                   " - das Element wird nicht berechnet, bis der Wert berichtigt ist");
      EXPECT_EQ(named.size(), 1u) << named.back();
      EXPECT_EQ(Get_Objekt_Count(), 22);
      for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
        if (o->Nummer == element) continue;
        EXPECT_EQ(o->Eigenschaften.Lesefehler + o->Eigenschaften.Frei.Lesefehler, "") << o->Nummer;
      }
      const int asked = Taken().questions;
      const std::string saved = Save();
      EXPECT_EQ(Taken().questions, asked + 1);
      EXPECT_EQ(Read_Bytes(Project() + ".bak"), damaged);
      // The refused record is written back as it was read: the whole file
      // is the damaged one.
      EXPECT_EQ(saved, damaged) << element << " " << line;
      EXPECT_EQ(Other_Records_Kept(base, *r, saved), "");
      ++cases;
    }
  }
  EXPECT_EQ(cases, 22);
}

// Any damage in action 1 of "#LOADS" ("abc", or 1e30 where 200000 got a
// range message and lost nothing) read "Rest des Kapitels nicht gelesen",
// and the save dropped action 2 ("Verkehrslasten") whole; a range message
// named the line after the damaged one. Now each is named with its own line
// and field, the field keeps its value, and every other record is kept.
TEST_F(Record_Damage_Test, ADamagedValueOfAnActionIsNamedWithItsLineAndTheRestIsRead) {
  const std::string example = Example();
  const std::vector<Record> base = Records_Of(example);
  struct Case {
    int line, word;
    const char* to;
    const char* named;
  };
  const Case cases[] = {
      {641, 0, "abc",
       "Kapitel LOADS, Zeile 641: Einwirkung 1, Wert Kombinationsbeiwert psi0: \"abc\" ist keine Zahl - es bleibt 1"},
      {641, 0, "1e30",
       "Kapitel LOADS, Zeile 641: Einwirkung 1, Wert Kombinationsbeiwert psi0 = 1e+30 liegt außerhalb von 0 bis 1 - "
       "es bleibt 1"},
      {641, 0, "200000",
       "Kapitel LOADS, Zeile 641: Einwirkung 1, Wert Kombinationsbeiwert psi0 = 200000 liegt außerhalb von 0 bis 1 - "
       "es bleibt 1"},
      {641, 3, "-1e30",
       "Kapitel LOADS, Zeile 641: Einwirkung 1, Wert Teilsicherheitsfaktor sup = -1e+30 liegt außerhalb von 1 bis 10 "
       "- es bleibt 1"},
      {640, 2, "abc", "Kapitel LOADS, Zeile 640: Einwirkung 1, Wert Typ: \"abc\" ist keine ganze Zahl - es bleibt 0"},
      {645, 2, "1e30",
       "Kapitel LOADS, Zeile 645: Lastfall 1, Wert Multiplikator = 1e+30 liegt außerhalb von -100 bis 100 - es bleibt "
       "0"},
      {646, 1, "abc",
       "Kapitel LOADS, Zeile 646: Lastfall 1, Wert Multiplikator: \"abc\" ist keine Zahl - es bleibt 0"},
  };
  for (const Case& c : cases) {
    const std::string damaged = kuvo_test::With_Word(example, c.line, c.word, c.to);
    ASSERT_FALSE(damaged.empty()) << c.named;
    const std::vector<std::string> named = Read(damaged);
    EXPECT_EQ(named, std::vector<std::string>{c.named});
    ASSERT_EQ(Get_Loadstructure().einwirkung_count, 2) << c.named;
    const std::string saved = Save();
    const auto damaged_record = std::find_if(base.begin(), base.end(), [&](const Record& r) {
      return r.first <= c.line && c.line <= r.last;
    });
    ASSERT_NE(damaged_record, base.end());
    EXPECT_EQ(Other_Records_Kept(base, *damaged_record, saved), "") << c.named;
  }
}

// A list place outside its list (a grade, a kind, a form) was taken without
// a word, and the page put the list's first entry in its place when it was
// shown. Now it is a damaged value of its element: named with the element
// and the field, the element not calculated, its lines written back as they
// were read and every other record kept.
TEST_F(Record_Damage_Test, AListPlaceOutsideItsListIsNamedWithItsElementAndField) {
  const std::string example = Example();
  const std::vector<Record> base = Records_Of(example);
  struct Case {
    int line, word;
    const char* to;
    int element;
    const char* named;
  };
  const Case cases[] = {
      {315, 7, "99", 15, "Holzdaten der Wand 15: Wert Rippe_Guete: 99 ist kein Platz der Liste (0 bis 11)"},
      {315, 5, "7", 15, "Holzdaten der Wand 15: Wert Rippe_Art: 7 ist kein Platz der Liste"},
      {317, 2, "-1", 15, "Holzdaten der Wand 15: Wert Beplankung_Guete_0: -1 ist kein Platz der Liste"},
      {317, 0, "3", 15, "Holzdaten der Wand 15: Wert Beplankung_Art_0: 3 ist kein Platz der Liste"},
      {374, 1, "40", 16, "Holzdaten der Stütze 16: Wert Stuetze_Guete: 40 ist kein Platz der Liste"},
      {374, 2, "2", 16, "Holzdaten der Stütze 16: Wert Stuetze_Form: 2 ist kein Platz der Liste (0 bis 1)"},
  };
  for (const Case& c : cases) {
    const std::string damaged = kuvo_test::With_Word(example, c.line, c.word, c.to);
    ASSERT_FALSE(damaged.empty()) << c.named;
    const std::vector<std::string> named = Read(damaged);
    ASSERT_EQ(named.size(), 1u) << c.named << ::testing::PrintToString(named);
    EXPECT_EQ(named.front().rfind(c.named, 0), 0u) << named.front();
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      EXPECT_EQ(o->Eigenschaften.Holz.Lesefehler.empty(), o->Nummer != c.element) << c.named << " " << o->Nummer;
    const std::string saved = Save();
    EXPECT_EQ(saved, damaged) << c.named;
    const auto r = std::find_if(base.begin(), base.end(), [&](const Record& x) { return x.first <= c.line && c.line <= x.last; });
    ASSERT_NE(r, base.end());
    EXPECT_EQ(Other_Records_Kept(base, *r, saved), "") << c.named;
  }
}

// A damaged line of wall 18 in "#OBJECTS" (its number made unreadable, so
// its header line in "#MATERIAL" is not known) also named wall 17, whose
// record read on into wall 18's ("Vollholzdaten der Wand 17 nicht
// unverändert lesbar"). Now wall 18 alone is named, where it is damaged,
// and a wall whose line is missing names its record in "#MATERIAL".
TEST_F(Record_Damage_Test, ADamagedElementLineNamesThatElementOnly) {
  const std::string example = Example();
  const std::vector<Record> base = Records_Of(example);
  const auto wall_18 = std::find_if(base.begin(), base.end(), [](const Record& r) { return r.key == "OBJECTS 18"; });
  ASSERT_NE(wall_18, base.end());
  struct Case {
    std::string bytes;
    const char* first_named;
  };
  std::string removed = example;
  removed.erase(removed.find(wall_18->text), wall_18->text.size());
  const Case cases[] = {
      {kuvo_test::With_Word(example, wall_18->first, 0, "abc"),
       "Kapitel OBJECTS, Zeile 216: Wand ohne lesbare Nummer - übergangen"},
      {kuvo_test::With_Word(example, wall_18->first, 14, "abc"),
       "Kapitel OBJECTS, Zeile 216: Wand 18 mit unlesbaren Daten - übergangen"},
      {removed, "Kapitel MATERIAL, Zeile 438: Datensatz \"18 1 0 5\" ohne Element in Kapitel OBJECTS - übergangen"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> named = Read(c.bytes);
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front(), c.first_named);
    for (const std::string& m : named) {
      EXPECT_EQ(m.find("Wand 17"), std::string::npos) << m;
      EXPECT_EQ(m.find("Wand 19"), std::string::npos) << m;
    }
    EXPECT_EQ(Get_Objekt_Count(), 21);
    EXPECT_EQ(Other_Records_Kept(base, *wall_18, Save()), "");
  }
}

// Faults the generator found beside those of the issue, each with the
// damage that showed it (series KUVO_DAMAGE_SEED=100):
//  - masonry column 14's record cut in its line 300: the record refused set
//    the option of all masonry walls it had half read, and the defaults'
//    masonry record was saved with it;
//  - the end mark of "#BASICS" (line 8, word 8) made 1e30: not named;
//  - a row count of "#EXTRALOADS" made 1e30 in the example with more
//    records: every storey row was lost (the count now follows from the
//    rows, the others read).
TEST_F(Record_Damage_Test, FaultsTheGeneratorFoundStayMended) {
  struct Case {
    const char* what;
    bool more;  // the example with more records
    int line, word;
    const char* to;  // null: the line cut to its first half of words
    const char* named;
  };
  const Case cases[] = {
      {"masonry record cut", false, 300, 0, nullptr, "Mauerwerksdaten der Stütze 14: Zeile 5:"},
      {"end mark of #BASICS", false, 8, 7, "1e30", "Kapitel BASICS unvollständig"},
      {"row count of #EXTRALOADS", true, 10, 1, "1e30",
       "Kapitel EXTRALOADS, Zeile 10: Zeilenzahl der Tabelle Bremslasten nicht lesbar - die 5 Tabellenzeilen "
       "geben 1"},
  };
  for (const Case& c : cases) {
    const std::string base = c.more ? Example_With_More_Records() : Example();
    const std::vector<Record> records = Records_Of(base);
    std::string damaged;
    if (c.to != nullptr) {
      damaged = kuvo_test::With_Word(base, c.line, c.word, c.to);
    } else {
      std::vector<std::string> lines = Lines_Of(base);
      std::string& l = lines[static_cast<std::size_t>(c.line - 1)];
      const std::vector<std::string> w = Words_Of(l);
      std::size_t pos = 0;
      for (std::size_t k = 0; k < w.size() / 2; ++k) pos = l.find_first_of(" \t", l.find_first_not_of(" \t", pos));
      l = l.substr(0, pos);
      for (const std::string& x : lines) damaged += x + "\n";
    }
    ASSERT_FALSE(damaged.empty()) << c.what;
    const std::vector<std::string> named = Read(damaged);
    ASSERT_FALSE(named.empty()) << c.what;
    EXPECT_TRUE(std::any_of(named.begin(), named.end(), [&](const std::string& m) { return m.rfind(c.named, 0) == 0; }))
        << c.what << ": " << ::testing::PrintToString(named);
    const auto r = std::find_if(records.begin(), records.end(),
                                [&](const Record& x) { return x.first <= c.line && c.line <= x.last; });
    ASSERT_NE(r, records.end()) << c.what;
    EXPECT_EQ(Other_Records_Kept(records, *r, Save()), "") << c.what;
  }
}

// ---------------------------------------------------------------------------
// The generator.

struct Tally {
  int cases = 0;
  int named_only_it = 0;
  // A cross section's line of "#QLISTS" removed whole: the list keeps no
  // count and the steel records name their sections by place only, so the
  // file cannot show it (counted; the other records must stay all the same).
  int undetectable = 0;
  std::map<std::string, int> faults;  // by kind of fault
  // A value of ±1e30 taken without a word and saved: a field with no range
  // of its own, a finding for the range table (counted, shown, no fault of
  // the readers' records).
  std::vector<std::string> without_range;
  // A whole number of a material record made 97 and taken without a word:
  // a field that is no list place (a count, a switch without a range of its
  // own), or a list place a reader does not know (counted and shown).
  std::vector<std::string> whole_taken;
  int places = 0;  // list-place damages made
};

// Whether the text holds a number word of magnitude 1e30.
bool Holds_1e30(const std::string& text) {
  for (const std::string& l : Lines_Of(text))
    for (const std::string& w : Words_Of(l)) {
      char* end = nullptr;
      const double v = std::strtod(w.c_str(), &end);
      if (end != w.c_str() && *end == '\0' && std::fabs(std::fabs(v) - 1e30) < 1e24) return true;
    }
  return false;
}

// The generator's runs: a seed and the file it damages (0 the example, 1 the
// example with more records).
using Damage_Run = std::tuple<std::uint32_t, int>;

class Record_Damage_Generator : public Record_Damage_Test, public ::testing::WithParamInterface<Damage_Run> {
 protected:
  // Every record of `base` damaged in turn in every way; the failures are
  // counted by kind and the first ones shown.
  void Run(const std::string& base_bytes, const std::string& name, std::uint32_t seed, Tally& tally) {
    const std::vector<Record> base = Records_Of(base_bytes);
    ASSERT_TRUE(Read(base_bytes).empty()) << name << " is not read whole";
    std::mt19937 rng(seed);
    int shown = 0;
    const auto fault = [&](const std::string& kind, const std::string& what, const std::string& detail) {
      ++tally.faults[kind];
      // KUVO_DAMAGE_SHOW shows every fault (a long run's log).
      if (++shown <= 25 || std::getenv("KUVO_DAMAGE_SHOW") != nullptr)
        ADD_FAILURE() << name << ": " << what << ": " << kind << detail;
    };
    for (const Record& r : base) {
      for (Damage d : {Damage::Abc, Damage::Big, Damage::Minus_Big, Damage::Cut, Damage::Doubled, Damage::Removed,
                       Damage::Place}) {
        const Damaged_File f = Damage_Record(base_bytes, r, d, rng);
        if (!f.made) continue;
        ++tally.cases;
        if (d == Damage::Place) ++tally.places;
        const std::vector<std::string> named = Read(f.bytes);
        const bool partial = Get_Project_Read_State() != Project_Read_State::Complete;
        std::string all;
        for (const std::string& m : named) all += "\n  " + m;
        if (named.empty() && d == Damage::Removed && r.key.compare(0, 7, "QLISTS ") == 0) {
          ++tally.undetectable;
          const std::string diff = Other_Records_Kept(base, r, Save(), d);
          if (!diff.empty()) fault("andere Sätze verloren", f.what, diff);
          continue;
        }
        if (named.empty() && d == Damage::Place) {
          tally.whole_taken.push_back(name + ": " + f.what);
          const std::string diff = Other_Records_Kept(base, r, Save(), d);
          if (!diff.empty()) fault("andere Sätze verloren", f.what, diff);
          continue;
        }
        if (named.empty()) {
          if ((d == Damage::Big || d == Damage::Minus_Big) && Holds_1e30(Save())) {
            tally.without_range.push_back(name + ": " + f.what);
            continue;
          }
          fault("nicht genannt", f.what, "");
          continue;
        }
        // The lines the messages may name: the damaged record's (and the
        // line after it, where a line missing was looked for), and for an
        // element's record those of the element's other record too.
        std::vector<std::pair<int, int>> allowed{{f.first, f.last + 1}};
        for (const Record& x : base)
          if (Same_Unit(r, x, d)) allowed.push_back({x.first, x.last + 1});
        if (r.element != 0) {
          for (const Record& x : Records_Of(f.bytes))
            if (x.element == r.element) allowed.push_back({x.first, x.last + 1});
          // An element line lost: its record in "#MATERIAL" by its header.
          for (const Record& x : base)
            if (x.element == r.element && x.key != r.key) {
              const std::string header = x.text.substr(0, x.text.find('\n') + 1);
              const std::size_t at = f.bytes.find("\n" + header);
              if (at == std::string::npos) continue;
              const int line = 2 + static_cast<int>(std::count(f.bytes.begin(), f.bytes.begin() + static_cast<long>(at), '\n'));
              allowed.push_back({line, line + x.last - x.first + 1});
            }
        }
        bool exact = true;
        for (const std::string& m : named) {
          const bool exact_before = exact;
          const Named n = What_Is_Named(m);
          for (int line : n.lines)
            if (std::none_of(allowed.begin(), allowed.end(),
                             [line](const std::pair<int, int>& a) { return a.first <= line && line <= a.second; }))
              exact = false;
          for (int e : n.elements)
            if (r.element != 0 && e != r.element && m.find("OBJECTS") != std::string::npos) exact = false;
          if (r.element != 0)
            for (int e : n.elements)
              if (e != r.element && m.find("Lastfall") == std::string::npos) exact = false;
          // The load of an element left out is named with its load case.
          if (r.key.compare(0, 8, "OBJECTS ") == 0 && m.find("ohne vorhandene Wand verworfen") != std::string::npos)
            exact = exact_before;
        }
        if (!exact) fault("nennt anderes", f.what, all);
        const int asked = Taken().questions;
        const std::string saved = Save();
        if (partial) {
          if (Taken().questions != asked + 1) fault("ohne Nachfrage gespeichert", f.what, "");
          if (Read_Bytes(Project() + ".bak") != f.bytes) fault("keine Sicherungskopie", f.what, "");
        }
        const std::string diff = Other_Records_Kept(base, r, saved, d);
        if (!diff.empty()) fault("andere Sätze verloren", f.what, all + diff);
        if (exact && diff.empty()) ++tally.named_only_it;
      }
    }
  }
};

// KUVO_DAMAGE_SEED=S runs another series (the seeds moved by S).
TEST_P(Record_Damage_Generator, EachRecordDamagedInTurnCostsThatRecordOnly) {
  const auto [given, file] = GetParam();
  const char* env = std::getenv("KUVO_DAMAGE_SEED");
  const std::uint32_t seed = given + (env != nullptr ? static_cast<std::uint32_t>(std::atoi(env)) : 0u);
  Tally tally;
  if (file == 0)
    Run(Example(), "Beispiel", seed, tally);
  else
    Run(Example_With_More_Records(), "Beispiel mit weiteren Sätzen", seed * 7919u + 1u, tally);
  std::string faults;
  for (const auto& [kind, n] : tally.faults) faults += " " + kind + ": " + std::to_string(n);
  std::printf("seed %u, file %d: %d damaged files, %d named the damaged record alone and kept every other one, %d "
              "not to be seen in the file (a cross section's line removed);%s\n",
              seed, file, tally.cases, tally.named_only_it, tally.undetectable,
              faults.empty() ? " no fault" : faults.c_str());
  for (const std::string& w : tally.without_range)
    std::printf("  ohne Bereich übernommen (Bereichstabelle): %s\n", w.c_str());
  std::printf("  %d Listenplätze beschädigt (97), %zu ohne Wort übernommen\n", tally.places, tally.whole_taken.size());
  for (const std::string& w : tally.whole_taken) std::printf("  97 ohne Wort übernommen: %s\n", w.c_str());
  RecordProperty("cases", tally.cases);
  EXPECT_TRUE(tally.faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Record_Damage_Generator,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u), ::testing::Values(0, 1)));

}  // namespace
