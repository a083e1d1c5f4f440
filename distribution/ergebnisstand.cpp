// What the program's results were computed from, and the one place that
// decides whether they are current: the change counter of the inputs
// (common/changes/eingabestand.h) and a fingerprint of every input of a calculation
// as it now stands, both noted by each pass of the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codes/anwendung.h"
#include "codes/nad.h"
#include "common/cformat.h"
#include "common/changes/eingabestand.h"
#include "common/files/component_files.h"
#include "common/files/kfile.h"
#include "common/tool_start.h"
#include "common/usermsg.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
#include "distribution/pages.h"
#include "document/document.h"
#include "host/env.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo {
namespace {

// A 64-bit hash of a byte stream, the same whatever pieces the stream
// arrives in: whole 8-byte words are mixed in, the rest waits for the next
// piece.
class Abdruck {
 public:
  void Add(const char* data, std::size_t n) {
    while (n > 0 && rest_n_ != 0) {
      rest_[rest_n_++] = *data++;
      --n;
      if (rest_n_ == 8) {
        Word(rest_);
        rest_n_ = 0;
      }
    }
    for (; n >= 8; n -= 8, data += 8) Word(data);
    while (n-- > 0) rest_[rest_n_++] = *data++;
  }
  template <class T>
  void Add_Value(const T& v) {
    Add(reinterpret_cast<const char*>(&v), sizeof v);
  }
  uint64_t Value() const {
    uint64_t h = h_ ^ (bytes_ + rest_n_);
    for (std::size_t i = 0; i < rest_n_; ++i) h = (h ^ static_cast<unsigned char>(rest_[i])) * 0x100000001b3ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
  }

 private:
  void Word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    w *= 0x87c37b91114253d5ull;
    w = (w << 31) | (w >> 33);
    h_ = (h_ ^ w) * 0x4cf5ad432745937full;
    h_ = (h_ << 27) | (h_ >> 37);
    bytes_ += 8;
  }
  uint64_t h_ = 0x9e3779b97f4a7c15ull;
  uint64_t bytes_ = 0;
  char rest_[8] = {};
  std::size_t rest_n_ = 0;
};

ssize_t Abdruck_Write(void* cookie, const char* data, std::size_t n) {
  static_cast<Abdruck*>(cookie)->Add(data, n);
  return static_cast<ssize_t>(n);
}

// What the program's last pass was computed from, and the messages it showed.
struct Ergebnis_Stand {
  bool gueltig = false;
  uint64_t stand = 0;
  uint64_t abdruck = 0;
  std::vector<Gezeigte_Meldung> meldungen;
};

// The state the last comparison found equal to a new process: the passes
// and the change count it was made at and the hash of the held values.
// While all three stand, the held values are those that were compared, and
// the comparison is not made again.
struct Geprueft {
  bool gueltig = false;
  uint64_t passes = 0, stand = 0, abzug = 0;
};

// The last print of the run: what the document the print tool was started
// on held then.
struct Druckausgabe {
  bool gemacht = false;
  File_Stamp stand;
};

// Whether the results are current: what the last pass stood on, the last
// comparison with a new process, the count of fingerprints that could not
// be taken, and the last print (for the comparison).
struct Results_State {
  Ergebnis_Stand stand;
  Geprueft geprueft;
  uint64_t never_again = 0;
  Druckausgabe druck;
};
// Process state: the program's one set of results, of its one model.
Results_State g_results;

// What `write` writes into a stream, into the hash (no copy of the text is
// kept). What the writers format with Print_C enters as the bits of its
// values, not as text (common/cformat.h): cheaper, and finer than the text.
template <class Writer>
void Add_Written(Abdruck& a, Writer write) {
  cookie_io_functions_t io{};
  io.write = &Abdruck_Write;
  FILE* f = fopencookie(&a, "w", io);
  if (f == nullptr) {
    // Without a stream the fingerprint cannot stand for the inputs: a value
    // that never repeats makes every result not current.
    a.Add_Value(++g_results.never_again);
    return;
  }
  std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  FILE* const before = Set_Raw_Value_Stream(f);
  write(f);
  Set_Raw_Value_Stream(before);
  std::fclose(f);
}

}  // namespace

uint64_t Eingaben_Fingerabdruck() {
  Abdruck a;
  // The project as a save writes it: the model, the loads, the options and
  // the annex chosen.
  Add_Written(a, [](FILE* f) { Write_Project_Sections(f); });
  // The annex record in force: the parameter blocks as a set file holds
  // them, and the wind tables of the zone program.
  const NAD_Record& nad = NAD_Process_Record();
  Add_Written(a, [&nad](FILE* f) { Write_NAD_File(f, &nad); });
  a.Add_Value(nad.User_Set);
  a.Add_Value(nad.EC1.Mode);
  a.Add_Value(nad.EC1.Zone_Setting1);
  a.Add_Value(nad.EC1.Zone_Setting2);
  a.Add(nad.EC1.Fault.data(), nad.EC1.Fault.size());
  for (int s = 0; s < kZIMP_Slots; ++s) {
    a.Add_Value(nad.EC1.List[s]);
    const ZIMP_Table* t = nad.EC1.Tables[s];
    if (t == nullptr) continue;
    a.Add_Value(t->Loaded);
    a.Add_Value(t->Rows);
    a.Add_Value(t->Columns);
    if (!t->Values.empty())
      a.Add(reinterpret_cast<const char*>(t->Values.data()), t->Values.size() * sizeof(double));
  }
  // The host application that the checks are handed.
  a.Add_Value(Bemessungs_Anwendungsnummer());
  // What the modules keep outside the project file.
  std::string beitraege;
  Write_Eingaben_Beitraege(beitraege);
  a.Add(beitraege.data(), beitraege.size());
  return a.Value();
}

bool Ergebnisse_aktuell() {
  const Ergebnis_Stand& s = g_results.stand;
  return s.gueltig && s.stand == Eingaben_Stand() && s.abdruck == Eingaben_Fingerabdruck();
}

void Ergebnisse_veraltet() { g_results.stand.gueltig = false; }

void Note_Ergebnis_Stand(std::vector<Gezeigte_Meldung> meldungen) {
  Ergebnis_Stand& s = g_results.stand;
  s.gueltig = true;
  s.stand = Eingaben_Stand();
  s.abdruck = Eingaben_Fingerabdruck();
  s.meldungen = std::move(meldungen);
}

void Rechne_wenn_noetig(Meldungen_der_Rechnung meldungen) {
  if (!Ergebnisse_aktuell()) {
    Start_Calculation();
    return;
  }
  // Nothing changed: the results stand. The messages the calculation showed
  // (slab loads that could not be applied, ...) are shown again where a
  // calculation would have shown them.
  if (meldungen == Meldungen_der_Rechnung::wiederholen)
    for (const Gezeigte_Meldung& m : g_results.stand.meldungen) Show_User_Message(m.title, m.lines);
}

// ---------------------------------------------------------------------------
// Test support: the held results against those of a new process started on
// the project as saved at this moment. A copy of this process (fork) would
// inherit every value an earlier calculation left in memory, so a leftover
// would look current there; a new process knows only the saved project.

namespace {

bool Quiet(const std::string&, const std::vector<std::string>&, bool) { return false; }

// The project as a save writes it.
std::string Projekt_Text() {
  char* text = nullptr;
  std::size_t length = 0;
  FILE* f = open_memstream(&text, &length);
  if (f == nullptr) return "(nicht geschrieben)";
  Write_Project_Sections(f);
  std::fclose(f);
  std::string out(text, length);
  std::free(text);
  return out;
}

// Every value a pass leaves behind: the code, the values of every element,
// the document and the project as saved (wind results and automatic loads).
std::string Ergebnis_Abzug() {
  std::string out;
  char buf[64];
  auto number = [&](double v) {
    Format_C(buf, sizeof buf, " %.17g", v);
    out += buf;
  };
  out += "Fehlercode " + std::to_string(Get_Calc_Error_Code()) + "\n";
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    out += "Objekt " + std::to_string(o->Nummer);
    for (double v : o->Steifigkeit) number(v);
    for (double v : o->Aufteilungswerte) number(v);
    // (qa, qe and the graphic's values are the working values of the slab
    // page and the plan drawing, set wherever they are shown: no result.)
    for (const auto& row : o->Einheitskraefte)
      for (double v : row) number(v);
    const Objekt_Result* r = o->Eigenschaften.Result.get();
    out += r != nullptr ? " Zustand " + std::to_string(r->Zustand) : std::string(" ohne Ergebnis");
    out += "\n";
  }
  // The document first: its wind chapter refreshes the derived q(h) of the
  // project, as every print does.
  auto written = [&out](const char* head, void (*write)(FILE*)) {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* f = open_memstream(&text, &length);
    if (f == nullptr) {
      out += std::string(head) + " (nicht geschrieben)\n";
      return;
    }
    write(f);
    std::fclose(f);
    out += std::string(head) + "\n";
    out.append(text, length);
    std::free(text);
  };
  // What tab 5 shows, before the document (whose printing refreshes
  // derived values of the project, not the results).
  out += "Register 5\n" + Extremes_Tab_Text();
  written("Dokument", &Write_Document_Into);
  written("Projekt", &Write_Project_Sections);
  return out;
}

// The variable that tells the new process to write the files of "Ende" too
// (their path without the ending).
constexpr const char* kNeuer_Prozess_Dateien = "KUVO_NEUER_PROZESS_DATEIEN";
// Which of them: "P" the project, "D" the document.
constexpr const char* kNeuer_Prozess_Dateiarten = "KUVO_NEUER_PROZESS_DATEIARTEN";

// Tells the new process to print the document it writes as "Ende" does
// and to add the text of that PDF to its dump.
constexpr const char* kNeuer_Prozess_Pdf = "KUVO_NEUER_PROZESS_PDF";

// The files written at "Ende", as parts of a dump: the project as saved and
// the document (written only when the calculation succeeded), their bytes as
// they lie on the disk; and the text of the PDF beside the document.
constexpr const char* kProjektdatei_Ende = "Projektdatei bei Ende";
constexpr const char* kDokumentdatei_Ende = "Dokumentdatei bei Ende";
constexpr const char* kPdf_Ende = "PDF-Text bei Ende";

// How long the comparison at "Ende" waits for the print tool's runs.
constexpr int kPdf_Wartezeit_ms = 120000;

std::string Datei_Teil(const char* head, const std::string& path) {
  std::string bytes;
  if (path.empty()) return {};
  if (!Read_File_Bytes(path, bytes)) return std::string(head) + " (nicht lesbar)\n";
  return std::string(head) + "\n" + bytes + (bytes.empty() || bytes.back() == '\n' ? "" : "\n");
}

std::string Ende_Teile(const Ende_Dateien& ende) {
  return Datei_Teil(kProjektdatei_Ende, ende.projekt) + Datei_Teil(kDokumentdatei_Ende, ende.dokument);
}

// The text of the PDF the print tool wrote for the document (poppler's
// pdftotext; a page ends with a form feed), as a part of a dump: each line
// after "| ", so that no line of the text reads as the head of a part.
std::string Pdf_Teil(const std::string& dokument) {
  std::string text;
  const std::string datei = JZTUniqueTempFile_("pdftext", ".txt");
  const std::string pdf = Document_Pdf_Path(dokument);
  const char* const argv[] = {"pdftotext", "-q", "-enc", "UTF-8", pdf.c_str(), datei.c_str(), nullptr};
  if (datei.empty() || JZTSpawnv_Output_("pdftotext", argv, "/dev/null") != 0 || !Read_File_Bytes(datei, text))
    text = "(nicht lesbar)";
  if (!datei.empty()) std::remove(datei.c_str());
  std::string teil = std::string(kPdf_Ende) + "\n";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    teil += "| " + text.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return teil;
}

// Dates (31.12.2026) and times (23:59, 23:59:59) as placeholders: the two
// processes may write them a minute apart.
std::string Datum_Zeit_maskiert(const std::string& text) {
  std::string out = text;
  const auto digits = [&out](std::size_t at, std::size_t n) {
    if (at + n > out.size()) return false;
    for (std::size_t k = 0; k < n; ++k)
      if (out[at + k] < '0' || out[at + k] > '9') return false;
    return true;
  };
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0 && out[i - 1] >= '0' && out[i - 1] <= '9') continue;
    if (digits(i, 2) && i + 10 <= out.size() && out[i + 2] == '.' && digits(i + 3, 2) && out[i + 5] == '.' &&
        digits(i + 6, 4)) {
      out.replace(i, 10, "TT.MM.JJJJ");
      i += 9;
    } else if (digits(i, 2) && i + 5 <= out.size() && out[i + 2] == ':' && digits(i + 3, 2)) {
      const bool seconds = i + 8 <= out.size() && out[i + 5] == ':' && digits(i + 6, 2);
      out.replace(i, seconds ? 8 : 5, seconds ? "hh:mm:ss" : "hh:mm");
      i += seconds ? 7 : 4;
    }
  }
  return out;
}

// The line of `text` that begins at `from`.
std::string Zeile_ab(const std::string& text, std::size_t from) {
  const std::size_t end = text.find('\n', from);
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The parts of a dump by their head lines: what a report calls each, and
// how it is divided further (the document by its bookmarks, a project by its
// sections, tab 5 by its pages).
enum class Teilart { Dokument, Projekt, Register5, Pdf };
struct Abzugteil {
  const char* kopf;
  const char* name;
  Teilart art;
};
constexpr Abzugteil kAbzugteile[] = {
    {"Register 5", "Register 5", Teilart::Register5},
    {"Dokument", "Dokument", Teilart::Dokument},
    {"Projekt", "Projektdatei", Teilart::Projekt},
    {kProjektdatei_Ende, "Projektdatei, bei \"Ende\" gespeichert", Teilart::Projekt},
    {kDokumentdatei_Ende, "Dokument, bei \"Ende\" geschrieben", Teilart::Dokument},
    {kPdf_Ende, "PDF der letzten Druckausgabe, bei \"Ende\"", Teilart::Pdf},
};

const Abzugteil* Teil_mit_Kopf(std::string_view line) {
  for (const Abzugteil& t : kAbzugteile)
    if (line == t.kopf) return &t;
  return nullptr;
}

// The chapter of a document part that holds `from`: the heading of its last
// bookmark before the line, empty when none.
std::string Kapitel_vor(const std::string& abzug, std::size_t doc, std::size_t from) {
  // A bookmark is "#BOOKMARK", its numbers, then the heading's text.
  for (std::size_t at = abzug.rfind("\n#BOOKMARK\n", from); at != std::string::npos && at > doc;
       at = at == 0 ? std::string::npos : abzug.rfind("\n#BOOKMARK\n", at - 1)) {
    const std::size_t numbers = at + 11;
    const std::size_t text = abzug.find('\n', numbers);
    if (text == std::string::npos || text + 1 >= from) continue;
    std::string heading = Zeile_ab(abzug, text + 1);
    if (heading.empty() || heading[0] == '#') continue;
    // The document's inline markup begins with the byte 0xCE and three
    // more bytes; the heading's words follow.
    const std::size_t mark = heading.find('\xCE');
    if (mark != std::string::npos) heading.erase(mark, std::min<std::size_t>(3, heading.size() - mark));
    const std::size_t first = heading.find_first_not_of(' ');
    return first == std::string::npos ? heading : heading.substr(first);
  }
  return {};
}

// Where a line of the dump lies: the element, or the part (its last head
// line before the line) with the document's chapter, the project's section
// or the page of tab 5.
std::string Ort_im_Abzug(const std::string& abzug, std::size_t from) {
  const Abzugteil* teil = nullptr;
  std::size_t kopf = std::string::npos;
  for (const Abzugteil& t : kAbzugteile) {
    const std::size_t at = abzug.rfind("\n" + std::string(t.kopf) + "\n", from);
    if (at != std::string::npos && (kopf == std::string::npos || at > kopf)) {
      kopf = at;
      teil = &t;
    }
  }
  if (teil == nullptr) return "Ergebnisse der Elemente";
  const std::string name = teil->name;
  switch (teil->art) {
    case Teilart::Projekt: {
      const std::size_t head = abzug.rfind("\n#", from);
      return head != std::string::npos && head > kopf ? name + ", Kapitel " + Zeile_ab(abzug, head + 1) : name;
    }
    case Teilart::Dokument: {
      const std::string kapitel = Kapitel_vor(abzug, kopf, from);
      return kapitel.empty() ? name : name + ", Kapitel \"" + kapitel + "\"";
    }
    case Teilart::Register5: {
      // The page: the last line before that does not begin with a blank.
      for (std::size_t at = from; at > kopf + 1;) {
        const std::size_t start = abzug.rfind('\n', at - 1);
        if (start == std::string::npos || start <= kopf) break;
        if (start + 1 < abzug.size() && abzug[start + 1] != ' ' && start + 1 <= from)
          return name + ", " + Zeile_ab(abzug, start + 1);
        at = start;
      }
      return name;
    }
    case Teilart::Pdf: {
      // The page: one more than the form feeds before the line.
      // (A page's first line begins with its form feed, after the "| ".)
      const std::size_t bis = std::min(abzug.size(), from + 3);
      const std::size_t seiten = static_cast<std::size_t>(std::count(
          abzug.begin() + static_cast<std::ptrdiff_t>(kopf), abzug.begin() + static_cast<std::ptrdiff_t>(bis), '\f'));
      return name + ", Seite " + std::to_string(seiten + 1);
    }
  }
  return name;
}

// A line of a dump as a report shows it: long lines (an element's values)
// around the first character where the two versions part.
std::string Gekuerzt(const std::string& line, std::size_t column) {
  constexpr std::size_t kRand = 70;
  if (line.size() <= 2 * kRand + 20) return line;
  const std::size_t from = column > kRand ? column - kRand : 0;
  return (from > 0 ? "…" : "") + line.substr(from, 2 * kRand) + (from + 2 * kRand < line.size() ? "…" : "");
}

// The first line where two texts differ, a[ia…] against b[ib…] (equal up to
// there), where it lies in `a` and both versions.
std::string Unterschied_ab(const std::string& a, std::size_t ia, const std::string& b, std::size_t ib) {
  std::size_t i = ia, j = ib;
  while (i < a.size() && j < b.size() && a[i] == b[j]) ++i, ++j;
  const std::size_t start_a = i == ia ? ia : a.rfind('\n', i - 1);
  const std::size_t from_a = i == ia || start_a == std::string::npos || start_a < ia ? ia : start_a + 1;
  const std::size_t from_b = ib + (from_a - ia);
  int number = 1;
  for (std::size_t k = 0; k < from_a; ++k)
    if (a[k] == '\n') ++number;
  return Ort_im_Abzug(a, from_a) + ", Zeile " + std::to_string(number) + " gehalten: \"" +
         Gekuerzt(Zeile_ab(a, from_a), i - from_a) + "\", neuer Prozess: \"" +
         Gekuerzt(Zeile_ab(b, from_b), j - from_b) + "\"";
}

// The parts of a dump that a report names apart: the elements' values, each
// chapter of a document (from one bookmark to the next), each section of a
// project, each page of tab 5.
std::vector<std::pair<std::size_t, std::size_t>> Abschnitte(const std::string& s) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t start = 0;
  const Abzugteil* teil = nullptr;
  for (std::size_t at = 0; at < s.size();) {
    std::size_t eol = s.find('\n', at);
    if (eol == std::string::npos) eol = s.size();
    const std::string_view line(s.data() + at, eol - at);
    bool grenze = false;
    if (const Abzugteil* kopf = Teil_mit_Kopf(line); kopf != nullptr) {
      teil = kopf;
      grenze = true;
    } else if (teil != nullptr && !line.empty()) {
      switch (teil->art) {
        case Teilart::Dokument: grenze = line == "#BOOKMARK"; break;
        case Teilart::Projekt: grenze = line[0] == '#'; break;
        case Teilart::Register5: grenze = line[0] != ' '; break;
        case Teilart::Pdf: grenze = line.starts_with("| \f"); break;
      }
    }
    if (grenze && at > start) {
      out.emplace_back(start, at);
      start = at;
    }
    at = eol + 1;
  }
  if (start < s.size()) out.emplace_back(start, s.size());
  return out;
}

// Where two dumps differ: the first differing line of each part that
// differs (up to eight parts), so that one difference does not hide others.
std::string Erster_Unterschied(const std::string& a, const std::string& b) {
  const auto ta = Abschnitte(a), tb = Abschnitte(b);
  std::string out;
  int gemeldet = 0;
  const std::size_t n = std::min(ta.size(), tb.size());
  for (std::size_t k = 0; k < n; ++k) {
    const std::string_view pa(a.data() + ta[k].first, ta[k].second - ta[k].first);
    const std::string_view pb(b.data() + tb[k].first, tb[k].second - tb[k].first);
    if (pa == pb) continue;
    if (gemeldet == 8) return out + "; und weitere Unterschiede";
    out += (out.empty() ? "" : "; ") + Unterschied_ab(a, ta[k].first, b, tb[k].first);
    ++gemeldet;
  }
  if (ta.size() != tb.size())
    out += (out.empty() ? "" : "; ") + std::string("die Abschnitte weichen in ihrer Zahl ab (gehalten ") +
           std::to_string(ta.size()) + ", neuer Prozess " + std::to_string(tb.size()) + ")";
  if (out.empty()) out = Unterschied_ab(a, 0, b, 0);
  return out;
}

uint64_t Hash_Of(const std::string& text) {
  Abdruck a;
  a.Add(text.data(), text.size());
  return a.Value();
}

void Ordner_entfernen(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

std::string Absolut(const char* path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? std::string(path) : p.string();
}

// The folder of the new process: the project as saved at this moment, the
// component's side files, the new process's own temporary folder and its
// empty event script. Removed with the object.
class Pruefordner {
 public:
  ~Pruefordner() {
    if (!ordner_.empty()) Ordner_entfernen(ordner_);
  }
  // Makes the folder and saves the project into it (the copy of the program
  // works there from now on). Answers empty, or why it could not.
  std::string Anlegen() {
    const char* temp = std::getenv("JZT_TEMP");
    std::string muster = Absolut(temp != nullptr && *temp != '\0' ? temp : "/tmp") + "/kuvo-neu-XXXXXX";
    if (mkdtemp(muster.data()) == nullptr) return "Vergleich nicht möglich: kein Ordner für den neuen Prozess";
    ordner_ = muster;
    std::error_code ec;
    std::filesystem::create_directories(ordner_ + "/work", ec);
    std::filesystem::create_directories(ordner_ + "/temp", ec);
    std::filesystem::create_directories(ordner_ + "/ende", ec);
    Write_File_Atomic(ordner_ + "/leer.script", "");
    // The component's side file of the concrete design options lies beside
    // the project file; a save leaves it as it is.
    const std::string component = Get_Project_Component();
    base_ = component.substr(component.find_last_of("/\\") + 1);
    std::string bop;
    const bool mit_bop = Read_File_Bytes(component + "_BOP.EIN", bop);
    // The host folders as this process found them, whatever folder the new
    // one starts in.
    for (const char* name : {"JZT_EXEC", "JZT_DRAM", "JZT_DATA", "JZT_HOME", "JZT_ROOT"})
      if (const char* v = std::getenv(name); v != nullptr && *v != '\0') setenv(name, Absolut(v).c_str(), 1);
    // The project as a save writes it, in the new folder (the component's
    // name is relative to the working folder).
    if (chdir((ordner_ + "/work").c_str()) != 0) return "Vergleich nicht möglich: der Ordner des neuen Prozesses fehlt";
    if (mit_bop) Write_File_Atomic(base_ + "_BOP.EIN", bop);
    if (!Save_Project(false)) return "Vergleich nicht möglich: das Projekt wurde nicht gespeichert";
    return {};
  }
  // Starts the program on the saved project as a new process that
  // calculates and writes its dump, and compares it with the held one.
  // Answers "+hash" when equal, else the difference.
  // With `ende` the new process also writes the files "Ende" wrote (the
  // project, the document: those named there, under the component's name)
  // and adds their bytes to its dump; with `mit_pdf` also the text of its
  // print of that document.
  std::string Vergleiche(const std::string& held, const Ende_Dateien* ende, bool mit_pdf) const {
    const std::string abzug = ordner_ + "/abzug.txt", protokoll = ordner_ + "/transcript.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "Vergleich nicht möglich: kein neuer Prozess";
    if (pid == 0) {
      setenv("JZT_TEMP", (ordner_ + "/temp").c_str(), 1);
      setenv("JZT_SCRIPT", (ordner_ + "/leer.script").c_str(), 1);
      setenv("JZT_TRANSCRIPT", protokoll.c_str(), 1);
      setenv("KUVO_NEUER_PROZESS", abzug.c_str(), 1);
      if (ende != nullptr) {
        setenv(kNeuer_Prozess_Dateien, (ordner_ + "/ende/" + base_).c_str(), 1);
        const std::string arten = std::string(ende->projekt.empty() ? "" : "P") + (ende->dokument.empty() ? "" : "D");
        setenv(kNeuer_Prozess_Dateiarten, arten.c_str(), 1);
      } else {
        unsetenv(kNeuer_Prozess_Dateien);
      }
      if (mit_pdf)
        setenv(kNeuer_Prozess_Pdf, "1", 1);
      else
        unsetenv(kNeuer_Prozess_Pdf);
      unsetenv("KUVO_ERGEBNISPRUEFUNG");
      const int fd = open((ordner_ + "/ausgabe.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
      }
      execl("/proc/self/exe", "kuvo", base_.c_str(), static_cast<char*>(nullptr));
      _exit(97);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::string fresh;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !Read_File_Bytes(abzug, fresh)) {
      std::string transcript;
      Read_File_Bytes(protokoll, transcript);
      for (char& c : transcript)
        if (c == '\n') c = '|';
      // What it wrote to its standard error (a sanitizer's report, an
      // assertion) goes with its folder: it is quoted here, its end when
      // it is long.
      std::string ausgabe;
      Read_File_Bytes(ordner_ + "/ausgabe.txt", ausgabe);
      constexpr std::size_t kAusgabe_Hoechstens = 20000;
      if (ausgabe.size() > kAusgabe_Hoechstens)
        ausgabe = "…" + ausgabe.substr(ausgabe.size() - kAusgabe_Hoechstens);
      return "der neue Prozess auf dem gespeicherten Projekt endete ohne Ergebnis (Status " + std::to_string(status) +
             "; Meldungen: " + transcript + "; Standardfehler: " + (ausgabe.empty() ? "(leer)" : ausgabe) + ")";
    }
    const std::string a = Datum_Zeit_maskiert(held), b = Datum_Zeit_maskiert(fresh);
    return a == b ? "+" + std::to_string(Hash_Of(held)) : Erster_Unterschied(a, b);
  }

 private:
  std::string ordner_, base_;
};

}  // namespace

bool Schreibe_Ergebnis_Abzug(const std::string& path) {
  Set_User_Message_Hook(&Quiet);
  std::string abzug = Ergebnis_Abzug();
  // The files "Ende" wrote, as it writes them: the project saved, the
  // document, each through the program's file writer.
  if (const char* ende = std::getenv(kNeuer_Prozess_Dateien); ende != nullptr && *ende != '\0') {
    const char* arten = std::getenv(kNeuer_Prozess_Dateiarten);
    const std::string welche = arten != nullptr ? arten : "";
    Ende_Dateien dateien;
    if (welche.find('P') != std::string::npos) {
      dateien.projekt = std::string(ende) + ".INP";
      if (FILE* f = KFile_Open(dateien.projekt, "w"); f != nullptr) {
        Write_Project_Sections(f);
        std::fclose(f);
      }
    }
    bool geschrieben = false;
    if (welche.find('D') != std::string::npos) {
      dateien.dokument = std::string(ende) + "_DOC.QDL";
      geschrieben = Write_Document_To(dateien.dokument) != 0;
    }
    abzug += Ende_Teile(dateien);
    // The print of that document, as the program's print menu starts the
    // print tool, waited for.
    if (const char* pdf = std::getenv(kNeuer_Prozess_Pdf); geschrieben && pdf != nullptr && *pdf != '\0') {
      const std::string tool = Print_Tool_Path();
      const char* const argv[] = {tool.c_str(), dateien.dokument.c_str(), nullptr};
      JZTSpawnv_(0, tool.c_str(), argv);
      abzug += Pdf_Teil(dateien.dokument);
    }
  }
  return Write_File_Atomic(path, abzug);
}

const char* Ergebnispruefung_Bericht() {
  static const char* const report = [] {
    const char* r = std::getenv("KUVO_ERGEBNISPRUEFUNG");
    return r != nullptr && *r != '\0' ? r : nullptr;
  }();
  return report;
}

void Note_Druckausgabe(const std::string& dokument) {
  if (Ergebnispruefung_Bericht() == nullptr) return;
  g_results.druck = {true, Take_File_Stamp(dokument)};
}

std::string Vergleiche_mit_neuem_Prozess(const Ende_Dateien* ende) {
  // The PDF beside the document is that of the last print; it can stand
  // for the document "Ende" wrote only when that is the one printed last
  // (after a later change it shows the earlier state, as it should). Its
  // text is taken once the print tool's runs have ended: the last one
  // started must be the one whose PDF stays.
  const Druckausgabe& druck = g_results.druck;
  const bool mit_pdf = ende != nullptr && !ende->dokument.empty() && druck.gemacht &&
                       Same_Content(druck.stand, Take_File_Stamp(ende->dokument));
  if (mit_pdf) Wait_For_Tool_End(Print_Tool_Path(), kPdf_Wartezeit_ms);
  int pipe_fd[2];
  if (pipe(pipe_fd) != 0) return "Vergleich nicht möglich: keine Verbindung zum Prüfprozess";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipe_fd[0]);
    close(pipe_fd[1]);
    return "Vergleich nicht möglich: kein Prüfprozess";
  }
  if (pid == 0) {
    // The child holds a copy of the program: it takes the held values and
    // saves there, so that the program's own records, pages, files and
    // messages stay as they are (writing the document refreshes derived
    // values of the project, as every print does). Answers "-" not current,
    // "=" as compared before, "+hash" equal to the new process, else the
    // difference.
    close(pipe_fd[0]);
    Set_User_Message_Hook(&Quiet);
    Record_User_Messages(nullptr);
    std::string answer = "-";
    if (Ergebnisse_aktuell()) {
      // The project is saved before the document is written: a print must
      // not change what a save writes.
      // The files of "Ende" are read first: their names are relative to the
      // working folder, which the new process's folder replaces.
      const std::string ende_teile =
          (ende != nullptr ? Ende_Teile(*ende) : std::string()) + (mit_pdf ? Pdf_Teil(ende->dokument) : std::string());
      Pruefordner ordner;
      const std::string fehler = ordner.Anlegen();
      const std::string vorher = Projekt_Text();
      const std::string held = Ergebnis_Abzug() + ende_teile;
      const std::string nachher = Projekt_Text();
      const Geprueft& g = g_results.geprueft;
      if (!fehler.empty())
        answer = fehler;
      else if (g.gueltig && g.passes == Anzahl_Rechnungen() && g.stand == Eingaben_Stand() &&
               g.abzug == Hash_Of(held))
        answer = "=";
      else if (vorher != nachher)
        answer = "das Schreiben des Dokuments ändert die Projektdatei: " +
                 Erster_Unterschied("\nProjekt\n" + vorher, "\nProjekt\n" + nachher);
      else
        answer = ordner.Vergleiche(held, ende, mit_pdf);
    }
    Write_All(pipe_fd[1], answer);
    close(pipe_fd[1]);
    _exit(0);  // no buffers of the program's files are written from here
  }
  close(pipe_fd[1]);
  std::string answer;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(pipe_fd[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buf, static_cast<std::size_t>(n));
  }
  close(pipe_fd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty())
    return "der Prüfprozess endete nicht regulär (Status " + std::to_string(status) + ")";
  if (answer == "-" || answer == "=") return {};
  if (answer[0] == '+') {
    g_results.geprueft = {true, Anzahl_Rechnungen(), Eingaben_Stand(), std::stoull(answer.substr(1))};
    return {};
  }
  g_results.geprueft.gueltig = false;
  return answer;
}

}  // namespace kuvo
