// The walk over every number field of the program, found by walking its
// pages: the tour (tests/shell/number_fields_tour.txt) opens every page and
// sheet that holds a number field, in each state that shows other fields,
// and the event script's `check-fields` lists the number fields of the
// waiting sheet (docs/event-script.md): the call that added each, where a
// press edits it, and what a typed value is held to.
//
// 1. The tour reaches every field of the sources: each call that adds a
//    number field (Add_Float_to_Area, Add_Float_to_PS_) is listed on some
//    stop, active there (a field the tour only sees inactive is never typed
//    into by it), except the calls named in Not_In_This_Program; and the
//    range of every field it lists is a row of docs/input-ranges.md.
// 2. Each stop (a ctest entry, or a few for a stop with many fields): every
//    field it lists is bound to an entry of the range table (or shows a
//    worked-out value only), and every field it walks takes its boundary
//    classes through the program as a user types them: ±1e308, 1e-320,
//    1e10, each bound and one step past it. A value outside is refused (or
//    clamped, as the entry says) with the field and its range; a value the
//    field takes is kept so that the document of the session equals the
//    document of a new start on the saved file, which reads back byte for
//    byte without a word. A value inside that a rule with another field of
//    the record refuses keeps the page as it was.
//
// The values come from what `check-fields` says of the field (its range,
// whether it holds a whole number, the decimals its file keeps), so that a
// range that moves moves the walk with it; "one step" is a unit of the last
// decimal the file keeps (1 for a whole number, a millionth of the bound
// otherwise). The runs go without the results check of every event
// (KUVO_ERGEBNISPRUEFUNG): the walk holds the session's document to a new
// process's itself, and the check would take four times as long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/field_range.h"
#include "tests/page_input_fixture.h"
#include "tests/shell/input_ranges_entries.h"

namespace kuvo_test {
namespace {

// ---------------------------------------------------------------------------
// The tour.

struct Tour_Stop {
  std::string name;
  std::string open;   // events from a fresh start to the waiting page
  std::string close;  // events that confirm the page and come back to the main sheet
  // The fields this stop walks (by the name of their range), where it names
  // them ("only" without names: none); all of them otherwise. A stop that
  // shows a page again in another state walks only the fields that state
  // brings.
  bool walk_named = false;
  std::vector<std::string> only;
  int parts = 1;  // ctest entries the stop's fields are shared among
};

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The lines of the tour file with every "use NAME" replaced by the lines
// of its "define NAME" … "end" (which may use others defined before).
std::vector<std::string> Tour_Lines() {
  std::map<std::string, std::vector<std::string>> defined;
  std::vector<std::string> lines;
  std::istringstream in(Page_Read(std::string(KUVO_SOURCE_DIR) + "/tests/shell/number_fields_tour.txt"));
  std::vector<std::string>* into = &lines;
  const std::function<void(const std::string&)> take = [&](const std::string& t) {
    if (t.rfind("use ", 0) == 0) {
      const auto it = defined.find(Trim(t.substr(4)));
      if (it == defined.end()) {
        ADD_FAILURE() << "the tour uses what it does not define: " << t;
        return;
      }
      for (const std::string& l : it->second) take(l);
      return;
    }
    into->push_back(t);
  };
  for (std::string line; std::getline(in, line);) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    if (t.rfind("define ", 0) == 0) {
      into = &defined[Trim(t.substr(7))];
    } else if (t == "end" && into != &lines) {
      into = &lines;
    } else {
      take(t);
    }
  }
  return lines;
}

// The stops of the tour file: "stop NAME", the opening events, "fields",
// the closing events; "only "NAME" "NAME"…" and "parts N" among the
// opening lines.
const std::vector<Tour_Stop>& Tour() {
  static const std::vector<Tour_Stop> stops = [] {
    std::vector<Tour_Stop> out;
    bool closing = false;
    for (const std::string& t : Tour_Lines()) {
      if (t.rfind("stop ", 0) == 0) {
        out.push_back({});
        out.back().name = Trim(t.substr(5));
        closing = false;
        continue;
      }
      if (out.empty()) continue;
      Tour_Stop& s = out.back();
      if (t == "fields") {
        closing = true;
      } else if (t == "only" || t.rfind("only ", 0) == 0) {
        s.walk_named = true;
        for (std::size_t a = t.find('"'); a != std::string::npos; a = t.find('"', a + 1)) {
          const std::size_t b = t.find('"', a + 1);
          if (b == std::string::npos) break;
          s.only.push_back(t.substr(a + 1, b - a - 1));
          a = b;
        }
      } else if (t.rfind("parts ", 0) == 0) {
        s.parts = std::max(1, std::atoi(t.c_str() + 6));
      } else {
        (closing ? s.close : s.open) += t + "\n";
      }
    }
    return out;
  }();
  return stops;
}

// ---------------------------------------------------------------------------
// What `check-fields` lists.

struct Listed_Field {
  std::string site;  // "loads/wind_pages.cpp:602"
  int x = 0, y = 0;
  bool shown = true, active = true;
  bool shown_only = false;  // "nur Anzeige"
  bool bound = false;       // held to a range
  std::string name, unit;
  double lower = 0, upper = 0;
  bool lower_open = false, clamp = false, whole = false, rule = false, narrowed = false;
  kuvo::File_Keep keep;  // what the file keeps of a typed value
  std::string line;  // as listed

  kuvo::Field_Range Range() const {
    return {name.c_str(), unit.c_str(), lower, upper, lower_open,
            clamp ? kuvo::Range_Rule::Clamp : kuvo::Range_Rule::Refuse};
  }
};

// A site as the sources name it: the compiler's path of the file without
// the build's "../" or the source folder before it.
std::string Source_Site(std::string site) {
  const std::string root = std::string(KUVO_SOURCE_DIR) + "/";
  if (site.rfind(root, 0) == 0) site = site.substr(root.size());
  while (site.rfind("../", 0) == 0) site = site.substr(3);
  while (site.rfind("./", 0) == 0) site = site.substr(2);
  return site;
}

// "Bereich »NAME« [über ]L bis U[ UNIT], ablehnen|begrenzen[, ganzzahlig][, N Dezimalen][, Feldregel]"
bool Parse_Held(const std::string& held, Listed_Field& f) {
  const std::string open_q = "Bereich \u00bb", close_q = "\u00ab ";
  if (held.rfind(open_q, 0) != 0) return false;
  const std::size_t e = held.find(close_q);
  if (e == std::string::npos) return false;
  f.name = held.substr(open_q.size(), e - open_q.size());
  std::string rest = held.substr(e + close_q.size());
  std::vector<std::string> parts;
  for (std::size_t a = 0;;) {
    const std::size_t b = rest.find(", ", a);
    parts.push_back(rest.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) break;
    a = b + 2;
  }
  std::istringstream span(parts[0]);
  std::string w, bis;
  span >> w;
  if (w == "\u00fcber") {
    f.lower_open = true;
    span >> w;
  }
  f.lower = std::strtod(w.c_str(), nullptr);
  span >> bis >> w;
  if (bis != "bis") return false;
  f.upper = std::strtod(w.c_str(), nullptr);
  std::getline(span, f.unit);
  f.unit = Trim(f.unit);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    if (parts[k] == "begrenzen") f.clamp = true;
    if (parts[k] == "ganzzahlig") {
      f.whole = true;
      f.keep = kuvo::Keep_Whole();
    }
    if (parts[k] == "Feldregel") f.rule = true;
    if (parts[k] == "eingeengt") f.narrowed = true;
    if (parts[k].find(" Dezimalen") != std::string::npos) {
      const int decimals = std::atoi(parts[k].c_str());
      f.keep = parts[k].find(" nahe") != std::string::npos ? kuvo::Keep_Near_Decimals(decimals)
                                                           : kuvo::Keep_Decimals(decimals);
    }
  }
  return true;
}

// The fields of every `check-fields` of a transcript, in their order.
std::vector<Listed_Field> Listed_Fields(const std::string& transcript) {
  std::vector<Listed_Field> fields;
  std::istringstream in(transcript);
  bool in_list = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("FIELDS ", 0) == 0) {
      in_list = true;
      continue;
    }
    if (!in_list || line.rfind("| ", 0) != 0) {
      in_list = false;
      continue;
    }
    Listed_Field f;
    f.line = line.substr(2);
    const std::size_t bei = f.line.find(" bei ");
    const std::size_t colon = f.line.find(": ", bei);
    if (bei == std::string::npos || colon == std::string::npos) continue;
    f.site = Source_Site(f.line.substr(0, bei));
    std::istringstream place(f.line.substr(bei + 5, colon - bei - 5));
    place >> f.x >> f.y;
    for (std::string w; place >> w;) {
      if (w == "weggescrollt") f.shown = false;
      if (w == "inaktiv") f.active = false;
    }
    const std::string held = f.line.substr(colon + 2);
    f.shown_only = held == "nur Anzeige";
    f.bound = Parse_Held(held, f);
    fields.push_back(f);
  }
  return fields;
}

// ---------------------------------------------------------------------------
// The calls of the sources that add a number field.

struct Source_Call {
  std::string site;  // "file:line"
  std::string text;  // the line
};

std::vector<Source_Call> Number_Field_Calls() {
  namespace fs = std::filesystem;
  std::vector<Source_Call> calls;
  const fs::path root(KUVO_SOURCE_DIR);
  // The widget layer and the host define the functions; tests and tools
  // are no part of the program.
  static const std::set<std::string> kNot_Program = {"tests", "host", "tools", "bench", "build", ".git"};
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = fs::relative(it->path(), root);
    const std::string top = rel.begin()->string();
    if (it->is_directory() && (kNot_Program.count(top) != 0 || top.rfind("build", 0) == 0 || top[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = rel.extension().string();
    if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    if (rel.parent_path() == "common/widgets" && rel.filename().string().rfind("viewarea", 0) == 0) continue;
    std::istringstream in(Page_Read(it->path().string()));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::string t = Trim(line);
      if (t.rfind("//", 0) == 0) continue;
      if (t.find("Add_Float_to_Area(") == std::string::npos && t.find("Add_Float_to_PS_(") == std::string::npos)
        continue;
      calls.push_back({rel.generic_string() + ":" + std::to_string(number), t});
    }
  }
  return calls;
}

// Calls whose field this program never shows: the file, a piece of the
// call's line, and the reason.
struct Excused_Call {
  const char* file;
  const char* call;
  const char* reason;
};
const std::vector<Excused_Call>& Not_In_This_Program() {
  static const std::vector<Excused_Call> calls = {
      {"masonry/mwbemop_page.cpp", "x_ + dx",
       "Page_Builder::Field_At: the fields beside a check box of the masonry options (restraint, insulating "
       "strip, eccentric wall foot) belong to the sections \"Schnittgrößen\" of the design programs 873 and "
       "785; this program (851) shows none of them"},
  };
  return calls;
}

// Whether a field's range is a row of docs/input-ranges.md: an entry of the
// document's rows (Doc_Entries) of the field's name, or of the name its
// places share ("kmod (Nutzungsklasse 1, ständig)" is a place of "kmod"),
// with the same bounds.
bool Documented(const Listed_Field& f) {
  for (const Doc_Entry& e : Doc_Entries())
    for (const kuvo::Field_Range* r : e.ranges) {
      const std::string name = r->field;
      const bool same_name = f.name == name || f.name.rfind(name + " (", 0) == 0;
      if (same_name && r->lower == f.lower && r->upper == f.upper && r->lower_open == f.lower_open) return true;
    }
  return false;
}

// ---------------------------------------------------------------------------
// The runs.

class Number_Field_Run : public Page_Input_Test {
 protected:
  void SetUp() override {
    Page_Input_Test::SetUp();
    run_env_ = {{"KUVO_ERGEBNISPRUEFUNG", ""}};
  }
  // The fields the stop lists, the page left waiting (no save, no document).
  std::vector<Listed_Field> List(const Tour_Stop& s, std::string* transcript = nullptr) {
    const std::string end = run_end_;
    run_end_ = "";
    const Page_Run run = Run_Example(s.open + "check-fields\n");
    run_end_ = end;
    EXPECT_EQ(run.exit_code, 3) << s.name << ": the page does not wait where the tour opened it\n" << run.transcript;
    if (transcript != nullptr) *transcript = run.transcript;
    return Listed_Fields(run.transcript);
  }
};

// 1. Every call that adds a number field is reached, active.
class NumberFieldsTour : public Number_Field_Run {};

TEST_F(NumberFieldsTour, ReachesEveryNumberFieldOfTheSources) {
  std::map<std::string, bool> reached;  // site -> seen active
  std::set<std::string> undocumented;
  std::size_t listed = 0, bound = 0, shown_only = 0;
  for (const Tour_Stop& s : Tour()) {
    SCOPED_TRACE(s.name);
    std::string transcript;
    const std::vector<Listed_Field> fields = List(s, &transcript);
    EXPECT_NE(transcript.find("FIELDS "), std::string::npos) << "no check-fields on this stop";
    for (const Listed_Field& f : fields) {
      ++listed;
      bound += f.bound ? 1 : 0;
      shown_only += f.shown_only ? 1 : 0;
      reached[f.site] = reached[f.site] || f.active || f.shown_only;
      if (f.bound && !Documented(f)) undocumented.insert(f.line.substr(f.line.find(": ") + 2));
    }
  }
  // Every range a field is bound to is a row of the document's tables.
  for (const std::string& held : undocumented)
    ADD_FAILURE() << "a field's range that docs/input-ranges.md does not list: " << held;
  const std::vector<Source_Call> calls = Number_Field_Calls();
  ASSERT_GT(calls.size(), 100u);
  std::size_t missing = 0, inactive = 0, excused = 0;
  for (const Source_Call& c : calls) {
    const std::string file = c.site.substr(0, c.site.find(':'));
    const auto it = reached.find(c.site);
    const bool not_here = std::any_of(Not_In_This_Program().begin(), Not_In_This_Program().end(),
                                      [&](const Excused_Call& e) {
                                        return file == e.file && c.text.find(e.call) != std::string::npos;
                                      });
    if (not_here) {
      ++excused;
      EXPECT_EQ(it, reached.end()) << c.site << " is named as not in this program, but the tour reaches it";
      continue;
    }
    if (it == reached.end()) {
      ++missing;
      ADD_FAILURE() << "no stop of the tour shows the number field of " << c.site << ": " << c.text;
    } else if (!it->second) {
      ++inactive;
      ADD_FAILURE() << "the tour sees the number field of " << c.site << " only inactive: " << c.text;
    }
  }
  for (const auto& [site, active] : reached) {
    const bool in_sources = std::any_of(calls.begin(), calls.end(), [&](const Source_Call& c) { return c.site == site; });
    EXPECT_TRUE(in_sources) << "a field listed at " << site << " that the sources' scan does not find";
  }
  std::cout << "[ tour ] " << Tour().size() << " stops, " << listed << " number fields listed (" << bound
            << " bound to a range, " << shown_only << " showing a worked-out value), " << reached.size() << " of "
            << calls.size() << " calls reached; " << missing << " not reached, " << inactive << " only inactive, "
            << excused << " not in this program; " << undocumented.size() << " ranges not in the document\n";
}

// 2. The walk of one stop's fields.
struct Walk_Part {
  std::size_t stop = 0;
  int part = 0;
};

std::vector<Walk_Part> Walk_Parts() {
  std::vector<Walk_Part> parts;
  for (std::size_t k = 0; k < Tour().size(); ++k)
    for (int p = 0; p < Tour()[k].parts; ++p) parts.push_back({k, p});
  return parts;
}

void PrintTo(const Walk_Part& w, std::ostream* os) { *os << Tour()[w.stop].name << " " << w.part; }

// The shortest text that reads back as the value.
std::string Number_Text(double v) {
  char text[40];
  for (int digits : {15, 16, 17}) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  return text;
}

// The value of a typed text as the page takes it: as its file keeps it.
double Kept(const Listed_Field& f, double v) { return kuvo::Kept_Value(f.keep, v); }

// The boundary classes of a field: ±1e308, 1e-320, 1e10, each bound (the
// lowest value above an open one) and one step past it.
std::vector<double> Boundary_Values(const Listed_Field& f) {
  const auto step = [&](double bound) {
    if (f.whole) return 1.0;
    if (f.keep.kind == kuvo::File_Keep::Kind::Decimals) return std::pow(10.0, -f.keep.decimals);
    return std::max(1.0e-6, std::fabs(bound) * 1.0e-6);
  };
  std::vector<double> values = {1e308, -1e308, 1e-320, 1e10};
  values.push_back(f.lower_open ? f.lower + step(f.lower) : f.lower);
  values.push_back(f.lower_open ? f.lower : f.lower - step(f.lower));
  values.push_back(f.upper);
  values.push_back(f.upper + step(f.upper));
  std::vector<double> unique;
  for (double v : values)
    if (std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
  return unique;
}

std::string Type_Value(const Listed_Field& f, const std::string& text) {
  return "mouse " + std::to_string(f.x) + " " + std::to_string(f.y) + " move\n" + Click_At(f.x, f.y) + "type \"" +
         text + "\"\nkey Enter\n";
}

bool Refused_On_The_Page(const std::string& transcript) {
  return transcript.find("der bisherige Wert bleibt.") != std::string::npos ||
         transcript.find("der Wert muss ge\u00e4ndert werden.") != std::string::npos;
}

// The messages of a transcript that name the field and its range: a line
// "| <field>: <value>… <the range's words>" (the value as typed, perhaps
// with the value its file keeps beside it), ending as a refusal or a clamp.
int Range_Messages(const std::string& transcript, const kuvo::Field_Range& range) {
  int n = 0;
  const std::string head = "| " + std::string(range.field) + ": ";
  const std::string words = kuvo::Range_Fault_Words(range) + "; ";
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) != 0 || line.find(words) == std::string::npos) continue;
    const bool ends = line.find("der bisherige Wert bleibt.") != std::string::npos ||
                      line.find(" eingesetzt.") != std::string::npos;
    if (ends) ++n;
  }
  return n;
}

// The first line where two texts differ, for a failure's words.
std::string First_Difference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool ga = static_cast<bool>(std::getline(ia, la)), gb = static_cast<bool>(std::getline(ib, lb));
    if (!ga && !gb) return "(equal)";
    if (!ga || !gb || la != lb) return "line " + std::to_string(n) + ":\n  " + (ga ? la : "(end)") + "\n  " + (gb ? lb : "(end)");
  }
}

class NumberFieldWalk : public Number_Field_Run, public ::testing::WithParamInterface<Walk_Part> {
 protected:
  // A value the page took: the session's document equals a new start's on
  // the saved file, which reads back byte for byte without a word.
  void Expect_Kept(const Page_Run& run, const std::string& what) {
    const Page_Run again = Run_Example("", run.project);
    EXPECT_EQ(again.exit_code, 0) << what << ": a new start on the saved file does not end\n" << again.transcript;
    EXPECT_EQ(again.transcript.find("QUESTION"), std::string::npos)
        << what << ": a new start on the saved file asks\n" << again.transcript;
    EXPECT_TRUE(again.project == run.project)
        << what << ": the saved file is not saved again byte for byte, "
        << First_Difference(run.project, again.project);
    EXPECT_TRUE(again.document == run.document)
        << what << ": the session's document differs from a new start's, "
        << First_Difference(run.document, again.document);
  }
};

TEST_P(NumberFieldWalk, FieldsAreBoundAndTheirBoundaryClassesHold) {
  const Tour_Stop& s = Tour()[GetParam().stop];
  const std::vector<Listed_Field> fields = List(s);
  ASSERT_FALSE(HasFailure());
  // Every field of the page is held to a range (or shows a value only).
  for (const Listed_Field& f : fields)
    EXPECT_TRUE(f.bound || f.shown_only) << "a number field bound to no range: " << f.line;
  // The fields this part walks: active, bound, named by the stop (if it
  // names any), one of each site and range (the rows of a table share it).
  std::vector<const Listed_Field*> walk;
  std::set<std::string> seen;
  for (const Listed_Field& f : fields) {
    if (!f.active || !f.bound || f.shown_only) continue;
    if (s.walk_named && std::find(s.only.begin(), s.only.end(), f.name) == s.only.end()) continue;
    if (!seen.insert(f.site + " " + f.name).second) continue;
    walk.push_back(&f);
  }
  for (const std::string& name : s.only)
    EXPECT_TRUE(std::any_of(walk.begin(), walk.end(), [&](const Listed_Field* f) { return f->name == name; }))
        << "the stop names a field it does not show active: " << name;
  std::vector<const Listed_Field*> mine;
  for (std::size_t k = 0; k < walk.size(); ++k)
    if (static_cast<int>(k % static_cast<std::size_t>(s.parts)) == GetParam().part) mine.push_back(walk[k]);
  if (mine.empty()) return;
  // The page confirmed with nothing typed.
  const Page_Run untouched = Run_Example(s.open + s.close);
  ASSERT_EQ(untouched.exit_code, 0) << "the stop's closing events do not bring the page back\n"
                                    << untouched.transcript;
  int refused = 0, clamped = 0, kept = 0, by_rule = 0;  // values typed, by what became of them
  for (const Listed_Field* fp : mine) {
    const Listed_Field& f = *fp;
    SCOPED_TRACE(f.line);
    EXPECT_TRUE(f.shown) << "the stop does not show the field in its view";
    const kuvo::Field_Range range = f.Range();
    std::vector<double> outside, inside;
    for (double v : Boundary_Values(f)) (kuvo::In_Range(range, Kept(f, v)) ? inside : outside).push_back(v);
    // The values outside, typed one after the other: each named with the
    // field and its range.
    if (!outside.empty()) {
      std::string events = s.open;
      for (double v : outside) events += Type_Value(f, Number_Text(v));
      const Page_Run run = Run_Example(events + s.close);
      EXPECT_EQ(run.exit_code, 0) << run.transcript;
      std::string typed;
      for (double v : outside) typed += " " + Number_Text(v);
      EXPECT_EQ(Range_Messages(run.transcript, range), static_cast<int>(outside.size()))
          << "typed" << typed << ": each must be refused (or clamped) with the field and its range (\""
          << range.field << ": …" << kuvo::Range_Fault_Words(range) << "\")\n"
          << run.transcript;
      (f.clamp ? clamped : refused) += static_cast<int>(outside.size());
      if (f.clamp)
        Expect_Kept(run, "typed " + Number_Text(outside.back()) + " (clamped)");
      else
        EXPECT_TRUE(run.project == untouched.project)
            << "values refused changed the saved file, " << First_Difference(untouched.project, run.project);
    }
    // Each value inside alone: kept as the file keeps it, or refused by a
    // rule with another field of the record.
    for (double v : inside) {
      const std::string what = "typed " + Number_Text(v);
      const Page_Run run = Run_Example(s.open + Type_Value(f, Number_Text(v)) + s.close);
      EXPECT_EQ(run.exit_code, 0) << what << "\n" << run.transcript;
      if (Refused_On_The_Page(run.transcript)) {
        // Refused inside the range: by a rule with another field, by the
        // range other fields narrow the entry to, or by the range itself
        // where the file keeps another value (a subnormal kept as 0 in a
        // field above 0).
        ++by_rule;
        EXPECT_TRUE(f.rule || f.narrowed || Range_Messages(run.transcript, range) == 1)
            << what << ": refused inside the range, and the field has no rule\n" << run.transcript;
        EXPECT_TRUE(run.project == untouched.project)
            << what << ": refused, but the saved file changed, " << First_Difference(untouched.project, run.project);
        continue;
      }
      ++kept;
      Expect_Kept(run, what);
    }
  }
  std::cout << "[ walk ] " << s.name << " (part " << GetParam().part + 1 << " of " << s.parts << "): "
            << fields.size() << " fields listed, " << mine.size() << " walked: " << refused << " values refused, "
            << clamped << " clamped, " << kept << " kept, " << by_rule << " refused inside the range\n";
}

std::string Walk_Name(const ::testing::TestParamInfo<Walk_Part>& info) {
  std::string name;
  for (char c : Tour()[info.param.stop].name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0)
      name += c;
    else if (u < 0x80 && !name.empty() && name.back() != '_')
      name += '_';
    else if (u == 0xC3)
      continue;  // the lead byte of ä, ö, ü, ß: the letter follows as a plain one below
    else if (u >= 0x80)
      name += u == 0xA4 ? "ae" : u == 0xB6 ? "oe" : u == 0xBC ? "ue" : u == 0x9F ? "ss" : u == 0x9C ? "Ue" : "_";
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (Tour()[info.param.stop].parts > 1) name += "_" + std::to_string(info.param.part + 1);
  return std::to_string(info.param.stop) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Tour, NumberFieldWalk, ::testing::ValuesIn(Walk_Parts()), Walk_Name);

}  // namespace
}  // namespace kuvo_test
