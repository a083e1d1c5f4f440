#include "model/objsections.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/cformat.h"
#include "common/files/record_text.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "host/numformat.h"
#include "model/frei_bereiche.h"
#include "model/objekt.h"
#include "model/project.h"
#include "model/vollholz_bereiche.h"
#include "model/wandtabelle_bereiche.h"

namespace kuvo {

bool Read_Text_Line(FILE* file, std::string& line) {
  line.clear();
  // The stream's own line search (a byte at a time costs a lock per byte).
  struct Line_Buffer {
    char* data = nullptr;
    std::size_t capacity = 0;
  };
  // Thread state: each reading thread keeps its own buffer for its next line.
  static thread_local Line_Buffer buffer;
  const ssize_t n = getline(&buffer.data, &buffer.capacity, file);
  if (n <= 0) return false;
  const std::size_t len = static_cast<std::size_t>(n);
  line.assign(buffer.data, buffer.data[len - 1] == '\n' ? len - 1 : len);
  return true;
}

namespace {

// Lines of a section with look-back, so that a reader that meets the
// first line of the next record can hand it back, and the number of each
// line in the file, so that a finding names it.
class Line_Reader {
 public:
  // `number`: the number of the file's line before the reader's position.
  Line_Reader(FILE* f, int number) : file_(f), number_(number) {}
  bool Next(std::string& line) {
    if (!pending_.empty()) {
      line = std::move(pending_.back());
      pending_.pop_back();
      ++number_;
      return true;
    }
    if (!Read_Text_Line(file_, line)) return false;
    ++number_;
    return true;
  }
  // Lines handed back come again, the last handed back first.
  void Push_Back(const std::string& line) {
    pending_.push_back(line);
    --number_;
  }
  // The number of the line read last (0 before the first line of the file).
  int Number() const { return number_; }

 private:
  FILE* file_;
  std::vector<std::string> pending_;
  int number_;
};

// The reader at the file's position, its lines numbered from the file's
// start.
Line_Reader Reader_At(FILE* file) {
  return Line_Reader(file, Satzleser(file, Satzleser::Zeilen::ab_Dateianfang).Zeile() - 1);
}

// The four whole numbers of a line that holds exactly four ("number bracing
// column material", the header line of an element's record).
bool Four_Numbers(const std::string& line, long v[4]) {
  const char* p = line.c_str();
  for (int k = 0; k < 4; ++k) {
    char* end = nullptr;
    errno = 0;
    v[k] = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || (*end != '\0' && *end != ' ' && *end != '\t' && *end != '\r')) return false;
    p = end;
  }
  while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
  return *p == '\0';
}

// A line that reads as the header line of some element: four whole numbers,
// the bracing and column flags 0 or 1.
bool Like_A_Header(const std::string& line) {
  long v[4];
  return Four_Numbers(line, v) && (v[1] == 0 || v[1] == 1) && (v[2] == 0 || v[2] == 1);
}

// The header line `header`, however the blanks stand.
bool Is_Header(const std::string& line, const std::string& header) {
  long v[4], w[4];
  return Four_Numbers(line, v) && Four_Numbers(header, w) && v[0] == w[0] && v[1] == w[1] && v[2] == w[2] &&
         v[3] == w[3];
}

bool Is_One_Of(const std::string& line, const std::vector<std::string>& headers) {
  for (const std::string& h : headers)
    if (Is_Header(line, h)) return true;
  return false;
}

// The lines of the section from the reader's position up to the next
// section keyword line or the file's end, read ahead and handed back: the
// reader stands where it stood.
struct Section_Rest {
  std::vector<std::string> lines;
  // The empty lines at the section's end belong to the writer of what
  // follows (a keyword whose writer begins with empty lines, or the end of
  // the file), not to the last record.
  bool blank_tail_follows = true;

  // The text of the first `count` lines.
  std::string Text(std::size_t count) const {
    std::string text;
    for (std::size_t k = 0; k < count && k < lines.size(); ++k) {
      text += lines[k];
      text += '\n';
    }
    if (count >= lines.size() && blank_tail_follows) {
      while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0) text.pop_back();
      if (text == "\n") text.clear();
    }
    return text;
  }
};

Section_Rest Peek_Section_Rest(Line_Reader& in) {
  Section_Rest rest;
  std::string line;
  while (in.Next(line)) {
    if (Is_Project_Keyword_Line(line)) {
      rest.blank_tail_follows = Keyword_Line_Has_Leading_Blank(line);
      in.Push_Back(line);
      break;
    }
    rest.lines.push_back(line);
  }
  for (std::size_t k = rest.lines.size(); k > 0; --k) in.Push_Back(rest.lines[k - 1]);
  return rest;
}

// Takes the first `count` lines of `rest` from the reader as one text.
std::string Take_Lines(Line_Reader& in, const Section_Rest& rest, std::size_t count) {
  std::string line;
  for (std::size_t k = 0; k < count; ++k) in.Next(line);
  return rest.Text(count);
}

// The lines of a record whose layout belongs to its material module, up to
// (not including) the first line that is one of the `stops` (header lines
// of the elements after it), a section keyword line or the end of the file.
std::string Capture_Record(Line_Reader& in, const std::vector<std::string>& stops) {
  const Section_Rest rest = Peek_Section_Rest(in);
  std::size_t cut = 0;
  while (cut < rest.lines.size() && !Is_One_Of(rest.lines[cut], stops)) ++cut;
  return Take_Lines(in, rest, cut);
}

// The lines of a sub-record of "#DEFAULTS" up to (not including) the first
// line for which `ends` answers true, a section keyword line or the end of
// the file. False when no such line was met.
template <class Ends>
bool Capture_Until(Line_Reader& in, std::string& text, Ends ends) {
  const Section_Rest rest = Peek_Section_Rest(in);
  std::size_t cut = 0;
  while (cut < rest.lines.size() && !ends(rest.lines[cut])) ++cut;
  text = Take_Lines(in, rest, cut);
  return cut < rest.lines.size();
}

// Up to the line `stop` (none: to the section's end).
bool Capture_Record(Line_Reader& in, const std::string& stop, std::string& text) {
  return Capture_Until(in, text, [&stop](const std::string& line) { return !stop.empty() && line == stop; });
}

// The lines of an element's record after its header line: up to the first
// line that is the header line of a later element (`later`), a section
// keyword line or the end of the file. Where the module does not take these
// lines as they stand (`exact`: read whole and given back word for word)
// one damage must not cost another element its record:
//  - a line of the record like a later element's header (a concrete
//    record's "1 1 1 0" before a timber column numbered 1) cut it short: the
//    record reaches on to the later such line up to which it is exact;
//  - the lines that follow a record are the next element's whose header
//    line is missing or damaged (`next_exact`: they are, or all but their
//    first line are, the next element's exact record) or a record of an
//    element the list lost (they begin with a line like a header): the
//    record ends at the shortest length that is exact, and the rest stays
//    for the next element.
// Otherwise the first cut stands: the record is damaged, and its module
// names what it could not take.
template <class Exact, class Next_Exact>
std::string Capture_Element_Record(Line_Reader& in, const std::vector<std::string>& later, Exact exact,
                                   Next_Exact next_exact) {
  const Section_Rest rest = Peek_Section_Rest(in);
  std::vector<std::size_t> cuts;
  for (std::size_t k = 0; k < rest.lines.size(); ++k)
    if (Is_One_Of(rest.lines[k], later)) cuts.push_back(k);
  const std::size_t first = cuts.empty() ? rest.lines.size() : cuts.front();
  std::size_t cut = first;
  if (!exact(rest.Text(first))) {
    bool found = false;
    for (std::size_t c = 1; c < cuts.size() && !found; ++c)
      if (exact(rest.Text(cuts[c]))) {
        cut = cuts[c];
        found = true;
      }
    for (std::size_t k = 1; k < first && !found; ++k) {
      if (!exact(rest.Text(k))) continue;
      std::string tail, body;
      for (std::size_t j = k; j < first; ++j) tail += rest.lines[j] + "\n";
      for (std::size_t j = k + 1; j < first; ++j) body += rest.lines[j] + "\n";
      const auto filled = [](const std::string& t) { return t.find_first_not_of(" \t\r\n") != std::string::npos; };
      if (Like_A_Header(rest.lines[k]) || next_exact(tail) || (filled(body) && next_exact(body))) {
        cut = k;
        found = true;
      }
    }
  }
  return Take_Lines(in, rest, cut);
}

bool Parse_Int_Line(const std::string& line, int& value) {
  char* end = nullptr;
  const long v = std::strtol(line.c_str(), &end, 10);
  if (end == line.c_str()) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return false;
  value = static_cast<int>(v);
  return true;
}

// Reads a user-defined record from its text (Read_Frei_Daten takes no value
// that is not finite: such a value is named in the record's Lesefehler).
bool Read_Frei_Text(const std::string& text, Frei_Daten& rec) {
  return Read_Record_Text(text, [&rec](FILE* f) { return Read_Frei_Daten(f, rec); });
}

std::string Material_Header(const Objekt* o) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%d %d %d %d", o->Nummer, o->Eigenschaften.Aussteifend,
                o->Eigenschaften.Stuetze, o->Eigenschaften.Material);
  return buf;
}

void Write_Verbatim(FILE* file, const std::string& text) {
  if (!text.empty()) std::fputs(text.c_str(), file);
}

// The lines of a record the reader refused, as they were read; the last one
// ends its line whatever the file did (a file cut short in it), so that the
// next record's header keeps a line of its own.
void Write_Refused(FILE* file, const std::string& text) {
  Write_Verbatim(file, text);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', file);
}

// The record of a user-defined element; one the reader refused as it was read.
void Write_Frei_Record(FILE* file, const Frei_Daten& rec) {
  if (!rec.Verweigerter_Satz.empty()) Write_Refused(file, rec.Verweigerter_Satz);
  else Write_Frei_Daten(file, rec);
}

// The steel record through its module when that has registered, else verbatim.
void Write_Stahl_Record(FILE* file, const Stahl_Daten& rec) {
  if (!rec.Verweigerter_Satz.empty()) Write_Refused(file, rec.Verweigerter_Satz);
  else if (Stahl_Record_Module().Write != nullptr) Stahl_Record_Module().Write(file, rec);
  else Write_Verbatim(file, rec.Satztext);
}
void Take_Stahl_Record(const std::string& text, Stahl_Daten& rec, const std::string& who,
                       std::vector<std::string>* problems);

void Problem(std::vector<std::string>* problems, const std::string& text) {
  if (problems != nullptr) problems->push_back(text);
}

// A record that its module refused (a value missing, not a number, not
// finite or out of range): named with the line and field; the element is
// not calculated until the record is sound.
bool Report_Lesefehler(std::vector<std::string>* problems, const char* what, const std::string& who,
                       const std::string& fehler) {
  if (fehler.empty()) return false;
  Problem(problems, std::string(what) + " " + who + ": " + fehler +
                        " - das Element wird nicht berechnet, bis der Wert berichtigt ist");
  return true;
}

// The words of a record's text (blanks, tabs and line ends between them),
// taken one after the other without copies.
std::size_t Record_Word_Count(const std::string& text) {
  std::size_t n = 0;
  std::string_view w;
  for (const char* p = text.c_str(); Next_Split_Word(p, w);) ++n;
  return n;
}

// A word of a record's text as a number, the whole word read. The word
// stands in its text, so the number ends at the latest where the word does
// (a blank or the text's end follows it). Also a token of an element line
// (the range is checked by the caller).
bool Number_Word(std::string_view w, double& v) {
  if (w.empty()) return false;
  char* end = nullptr;
  v = std::strtod(w.data(), &end);
  return end == w.data() + w.size();
}

// Whether the word that a record's writer gives back for a word read shows
// that the reader could not take it: "nan" or "inf" kept as a value, a
// number written where the file held
// no finite number (a damaged digit, "nan", "inf"), a whole number written
// for a word that is no whole number of the int range ("3.5",
// "99999999999"), or another whole number written for a whole number read
// (a switch or code out of its range set to the module's default), or a
// real number in another form than the writer's that came back changed. A
// module may set a real value read in its own form to one of its own
// (values it derives): that is its rule and not counted here.
// A word of digits, signs and points only, too short for a number beyond
// the largest double (309 digits): a finite number or no number at all.
bool Plain_Decimal_Word(std::string_view w) {
  if (w.size() > 300) return false;
  for (const char c : w)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+')) return false;
  return true;
}

bool Value_Lost(std::string_view read, std::string_view written) {
  // The same word back that is no infinite number and no nan: kept as it
  // was (what the steps below answer, without reading it as a number).
  if (read == written && Plain_Decimal_Word(written)) return false;
  double w = 0.0, r = 0.0;
  // "nan" or "inf" taken over: no value of any field.
  if (Number_Word(written, w) && !std::isfinite(w)) return true;
  if (read == written) return false;
  if (!Number_Word(written, w)) return false;
  if (!Number_Word(read, r) || !std::isfinite(r)) return true;
  // A whole number (a switch, a code, a count) comes back as it was read
  // unless the reader could not take it: out of the int range, not whole,
  // or out of the range of its field (the module then sets its default).
  const bool whole_written = written.find_first_of(".eE") == std::string::npos;
  if (whole_written) return r != std::floor(r) || std::fabs(r) > INT_MAX || r != w;
  // A real number that the file does not hold in the form the writer gives
  // ("-1" or "1e-320" where it writes "15.000000") was put there by another
  // hand; if the value changed, the reader did not take it.
  const std::size_t dot = written.find('.');
  const int decimals = static_cast<int>(written.size() - dot - 1);
  const std::size_t read_dot = read.find('.');
  const bool same_form = read.find_first_of("eE") == std::string::npos && read_dot != std::string::npos &&
                         static_cast<int>(read.size() - read_dot - 1) == decimals;
  return !same_form && !(std::fabs(r - w) < 0.5 * std::pow(10.0, -decimals));
}


// What a record writer writes, as text.
template <class Writer>
std::string Written_Text(Writer write) {
  char* buf = nullptr;
  std::size_t len = 0;
  FILE* m = open_memstream(&buf, &len);
  if (m == nullptr) return std::string();
  write(m);
  std::fclose(m);
  std::string out(buf != nullptr ? buf : "", len);
  std::free(buf);
  return out;
}

// The lines of a refused record that a save may write back as they were
// read: no line of them looks like a section keyword (every record is taken
// by its lines, so the records after it stay where they are). Otherwise the
// save writes the defaults the element now holds, as for a record that
// could not be read at all.
std::string Refused_Text_To_Keep(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t first = text.find_first_not_of(" \t", at);
    if (first != std::string::npos && text[first] == '#') return std::string();
    const std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) break;
    at = eol + 1;
  }
  return text;
}

void Report_Changed_Record(const std::string& read, const std::string& written, const std::string& what,
                           std::vector<std::string>* problems, const std::vector<std::size_t>& changed = {}) {
  if (!Record_Kept(read, written, changed))
    Problem(problems, what + " nicht unverändert lesbar: " + Record_Change_Text(read, written, changed) +
                          " - ein Wert ist beschädigt oder außerhalb seines Bereichs");
}

// A user-defined record read whole must give back what it was read from;
// the older form without the weight ("... V min,d 0") is taken as it is.
void Check_Frei_Record(const std::string& read, const Frei_Daten& rec, const std::string& what,
                       std::vector<std::string>* problems) {
  const std::string written = Written_Text([&](FILE* m) { Write_Frei_Daten(m, rec); });
  std::string_view last;  // the 19th word read
  if (Record_Word_Count(read) == 19 && Record_Word_Count(written) == 21) {
    for (const char* p = read.c_str(); Next_Split_Word(p, last);) {
    }
  }
  if (last == "0") {
    const char* a = read.c_str();
    const char* b = written.c_str();
    std::string_view x, y;
    bool same = true;
    for (std::size_t i = 0; i < 18 && same; ++i) {
      Next_Split_Word(a, x);
      Next_Split_Word(b, y);
      same = !Value_Lost(x, y);
    }
    if (same) return;
  }
  Report_Changed_Record(read, written, what, problems);
}

// Takes over the lines of a user-defined record. The reader knows no
// element kind: the values of a wall or of a column alone are held to their
// table here (`column`).
void Take_Frei_Record(const std::string& text, Frei_Daten& rec, const std::string& who, bool column,
                      std::vector<std::string>* problems) {
  const Frei_Daten vorher = rec;
  const bool ok = Read_Frei_Text(text, rec);
  if (ok && rec.Lesefehler.empty()) rec.Lesefehler = Frei_Bereiche_Pruefen(rec, vorher, column);
  rec.Verweigerter_Satz.clear();
  if (Report_Lesefehler(problems, "Daten frei definierter Elemente", who, rec.Lesefehler)) {
    // named above; the element is not calculated until it is mended
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
  } else if (!ok) {
    Problem(problems, "Kapitel MATERIAL: Daten " + who + " unvollständig");
  } else {
    Check_Frei_Record(text, rec, "Kapitel MATERIAL: Daten " + who, problems);
  }
}

// A line of the file as a message quotes it: at most 24 characters.
std::string Quoted_Line(const std::string& line) {
  std::string t = line;
  while (!t.empty() && (t.back() == '\r' || t.back() == ' ')) t.pop_back();
  return "\"" + (t.size() > 24 ? Cut_Chars(t, 24) + "..." : t) + "\"";
}

// The masonry record: written by the masonry module when it is linked,
// otherwise the lines as read.
void Write_Mauerwerk_Record(FILE* file, const Mauerwerk_Daten& rec) {
  const Mauerwerk_Satzfunktionen& f = Get_Mauerwerk_Satzfunktionen();
  if (!rec.Verweigerter_Satz.empty())
    Write_Refused(file, rec.Verweigerter_Satz);
  else if (f.Schreiben != nullptr && rec.Satztext.empty())
    f.Schreiben(file, rec, Basics().Mauerwerk_Wandmittelachse);
  else
    Write_Verbatim(file, rec.Satztext);
}

// Takes over the captured lines of a masonry record. A record the module
// cannot read falls back to the defaults and is reported under `who`. The
// record of an element (pier 0 wall, 1 pier; -1 the defaults) then gets the
// switches of its kind, so that it shows from the start what its check does.
void Take_Mauerwerk_Record(const std::string& text, Mauerwerk_Daten& rec, const std::string& who,
                           std::vector<std::string>* problems, int pier = -1) {
  const Mauerwerk_Satzfunktionen& f = Get_Mauerwerk_Satzfunktionen();
  if (f.Lesen == nullptr) {
    rec.Satztext = text;
    return;
  }
  rec.Satztext.clear();
  int& achse = Basics().Mauerwerk_Wandmittelachse;  // the record read last sets it
  const int achse_vorher = achse;
  const bool ok = f.Lesen(text, rec, achse, pier);
  rec.Verweigerter_Satz.clear();
  // A record not taken sets no option of all masonry walls: a damaged one
  // changed the option every other masonry record (the defaults' too) is
  // written with.
  if (!ok || !rec.Lesefehler.empty()) achse = achse_vorher;
  if (Report_Lesefehler(problems, "Mauerwerksdaten", who, rec.Lesefehler)) {
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
    return;
  }
  if (!ok) {
    Problem(problems, "Mauerwerksdaten " + who +
                          " nicht lesbar - die Voreinstellungen für Mauerwerk werden verwendet");
  } else if (f.Schreiben != nullptr) {
    // What the reader switched off is named as such; its words do not count
    // as damaged.
    for (const std::string& hinweis : rec.Lesehinweise) Problem(problems, "Mauerwerksdaten " + who + ": " + hinweis);
    Report_Changed_Record(text, Written_Text([&](FILE* m) { f.Schreiben(m, rec, achse); }), "Mauerwerksdaten " + who,
                          problems, rec.Abgeschaltete_Worte);
  }
  rec.Lesehinweise.clear();
  rec.Abgeschaltete_Worte.clear();
  // The wall/pier switches follow the element's column flag (after the
  // comparison above: they are set, not read).
  if (pier >= 0 && f.Objektart != nullptr) f.Objektart(rec, pier);
}

// The concrete record: written by the concrete module when it is linked,
// otherwise the lines as read.
void Write_Stahlbeton_Record(FILE* file, const Stahlbeton_Daten& rec) {
  const Stahlbeton_Satzfunktionen& f = Get_Stahlbeton_Satzfunktionen();
  if (!rec.Verweigerter_Satz.empty())
    Write_Refused(file, rec.Verweigerter_Satz);
  else if (f.Schreiben != nullptr && rec.Satztext.empty())
    f.Schreiben(file, rec);
  else
    Write_Verbatim(file, rec.Satztext);
}

// Takes over the captured lines of a concrete record. A damaged or newer
// record falls back to the defaults and is reported under `who`.
void Take_Stahlbeton_Record(const std::string& text, Stahlbeton_Daten& rec, const std::string& who,
                            std::vector<std::string>* problems) {
  const Stahlbeton_Satzfunktionen& f = Get_Stahlbeton_Satzfunktionen();
  if (f.Lesen == nullptr) {
    rec.Satztext = text;
    return;
  }
  rec.Satztext.clear();
  const bool ok = f.Lesen(text, rec);
  rec.Verweigerter_Satz.clear();
  if (Report_Lesefehler(problems, "Stahlbetondaten", who, rec.Lesefehler)) {
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
    return;
  }
  if (!ok) {
    Problem(problems, "Stahlbetondaten " + who +
                          " nicht lesbar - die Voreinstellungen für Stahlbeton werden verwendet");
    return;
  }
  if (f.Schreiben == nullptr) return;
  const std::string written = Written_Text([&](FILE* m) { f.Schreiben(m, rec); });
  // A value of a field without a range of its own that no field shows (a
  // save would write it wider than a field takes, or it has more integer
  // digits than a field shows: 1e30) is refused like a value outside its
  // range, and the record is kept as it was read.
  const std::string zu_breit =
      Record_Kept(text, written) ? Record_Change_Text(text, written, {}, kNumber_Text_Max) : std::string();
  if (!zu_breit.empty()) {
    rec.Lesefehler = zu_breit;
    Report_Lesefehler(problems, "Stahlbetondaten", who, rec.Lesefehler);
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
    return;
  }
  Report_Changed_Record(text, written, "Stahlbetondaten " + who, problems);
}

// The timber record: written by the timber module when it is linked,
// otherwise the lines as read.
void Write_Holz_Record(FILE* file, const Holz_Daten& rec) {
  const Holz_Satzfunktionen& f = Get_Holz_Satzfunktionen();
  if (!rec.Verweigerter_Satz.empty())
    Write_Refused(file, rec.Verweigerter_Satz);
  else if (f.Schreiben != nullptr && rec.Satztext.empty())
    f.Schreiben(file, rec);
  else
    Write_Verbatim(file, rec.Satztext);
}

// The solid timber record: written by the solid timber module when it is
// linked, otherwise the lines as read.
void Write_Vollholz_Record(FILE* file, Vollholz_Daten& rec) {
  const Vollholz_Satzfunktionen& f = Get_Vollholz_Satzfunktionen();
  if (!rec.Verweigerter_Satz.empty())
    Write_Refused(file, rec.Verweigerter_Satz);
  else if (f.Schreiben != nullptr && rec.Satztext.empty())
    f.Schreiben(file, rec);
  else
    Write_Verbatim(file, rec.Satztext);
}

// Takes over the captured lines of a timber record. Values missing at the
// end of a record keep what they were and the record is reported.
void Take_Holz_Record(const std::string& text, Holz_Daten& rec, const std::string& who,
                      std::vector<std::string>* problems) {
  const Holz_Satzfunktionen& f = Get_Holz_Satzfunktionen();
  if (f.Lesen == nullptr) {
    rec.Satztext = text;
    return;
  }
  rec.Satztext.clear();
  const bool ok = f.Lesen(text, rec);
  rec.Verweigerter_Satz.clear();
  if (Report_Lesefehler(problems, "Holzdaten", who, rec.Lesefehler)) {
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
    rec.Lesehinweise.clear();
    rec.Geaenderte_Worte.clear();
    return;
  }
  if (!ok) {
    Problem(problems, "Holzdaten " + who +
                          " unvollständig - fehlende Werte wurden nicht übernommen");
  } else if (f.Schreiben != nullptr) {
    for (const std::string& hinweis : rec.Lesehinweise) Problem(problems, "Holzdaten " + who + ": " + hinweis);
    Report_Changed_Record(text, Written_Text([&](FILE* m) { f.Schreiben(m, rec); }), "Holzdaten " + who, problems,
                          rec.Geaenderte_Worte);
  }
  rec.Lesehinweise.clear();
  rec.Geaenderte_Worte.clear();
}

// Takes over the captured lines of a solid timber record; what the module
// could not read is reported under `who`. A wall's record is held to its
// length l (m) too (the anchors lie within the wall); 0 for the defaults and
// columns, which have none.
void Take_Vollholz_Record(const std::string& text, Vollholz_Daten& rec, const std::string& who,
                          std::vector<std::string>* problems, double l = 0.0) {
  const Vollholz_Satzfunktionen& f = Get_Vollholz_Satzfunktionen();
  if (f.Lesen == nullptr) {
    rec.Satztext = text;
    return;
  }
  rec.Satztext.clear();
  std::string meldung;
  const Vollholz_Daten vorher = rec;
  const bool ok = f.Lesen(text, rec, &meldung);
  if (rec.Lesefehler.empty()) rec.Lesefehler = Vollholz_Regeln_Pruefen(rec, vorher, l);
  rec.Verweigerter_Satz.clear();
  if (Report_Lesefehler(problems, "Vollholzdaten", who, rec.Lesefehler)) {
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
    return;
  }
  if (!ok && !meldung.empty()) {
    Problem(problems, "Vollholzdaten " + who + ": " + meldung);
  } else if (f.Schreiben != nullptr) {
    // The writer tidies what it writes; a copy shows what the save gives.
    Vollholz_Daten copy = rec;
    Report_Changed_Record(text, Written_Text([&](FILE* m) { f.Schreiben(m, copy); }), "Vollholzdaten " + who,
                          problems);
  }
}

// The steel record through its module when that has registered, else kept
// verbatim; a record the module refused is reported under `who`, one its
// writer does not give back unchanged likewise.
void Take_Stahl_Record(const std::string& text, Stahl_Daten& rec, const std::string& who,
                       std::vector<std::string>* problems) {
  const Stahl_Daten_Funktionen& f = Stahl_Record_Module();
  if (f.Read_Text == nullptr) {
    rec.Satztext = text;
    return;
  }
  f.Read_Text(text, rec);
  rec.Verweigerter_Satz.clear();
  if (Report_Lesefehler(problems, "Stahldaten", who, rec.Lesefehler)) {
    rec.Verweigerter_Satz = Refused_Text_To_Keep(text);
    return;
  }
  if (f.Write != nullptr)
    Report_Changed_Record(text, Written_Text([&](FILE* m) { f.Write(m, rec); }), "Stahldaten " + who, problems);
}

// Largest coordinate or length of an element (m): far beyond any storey
// plan, small enough that differences of two of them stay finite.
constexpr double kMax_Plan_Value = 1.0e6;

// The plan bound of the values of an element line, named as the pages name
// them: the coordinates as the walls table, length, width and angle as the
// element's sheet.
constexpr const Field_Range& kPlan_Laenge = wandtabelle_bereich::kLaenge;
constexpr Field_Range kPlan_Breite{"Breite", "m", -kMax_Plan_Value, kMax_Plan_Value};
constexpr Field_Range kPlan_Winkel{"Winkel", "Grad", -kMax_Plan_Value, kMax_Plan_Value};
// The material codes of an element line (Material_Code).
constexpr Field_Range kMaterial_Liste{"Material", "", MAT_HOLZ, MAT_VOLLHOLZ};
static_assert(wandtabelle_bereich::kXa.upper == kMax_Plan_Value && wandtabelle_bereich::kXa.lower == -kMax_Plan_Value,
              "the walls table holds the coordinates to the reader's bound");
static_assert(wandtabelle_bereich::kLaenge.upper == kMax_Plan_Value,
              "the walls table holds a wall's length to the reader's bound");

}  // namespace

void Write_Objects_Sections(FILE* file) {
  const Objekt_Eigenschaften& d = Default_Eigenschaften();
  std::fprintf(file, "\n#DEFAULTS\n");
  std::fprintf(file, " 0\n");
  Write_Holz_Record(file, d.Holz);
  std::fprintf(file, " 1\n");
  Write_Mauerwerk_Record(file, d.Mauerwerk);
  std::fprintf(file, " 2\n");
  Write_Stahlbeton_Record(file, d.Stahlbeton);
  std::fprintf(file, " 3\n");
  Write_Stahl_Record(file, d.Stahl);
  std::fprintf(file, " 4\n");
  Write_Frei_Record(file, d.Frei);
  std::fprintf(file, "99 %d %d %d 0\n", d.Stuetze, d.Material, d.Aussteifend);
  std::fprintf(file, " 5\n");
  Write_Vollholz_Record(file, Default_Eigenschaften().Vollholz);

  std::fprintf(file, "\n#OBJECTS\n");
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    // Print_C gives the C library's bytes, and only the values' bits into a
    // fingerprint (common/cformat.h).
    // A width the reader refused is written back as it was read.
    const double breite = o->Eigenschaften.Lesefehler.empty() ? o->Breite : o->Eigenschaften.Breite_wie_gelesen;
    Print_C(file, " %d %d %d %d %d %f %f %f", o->Nummer, o->Ankerecke, o->Selektiert, o->Gruppe,
            o->Gruppengroesse, o->Laenge, breite, o->Winkel);
    Print_C(file, " %f %f %f %f %d %d %d 0\n", o->xa, o->ya, o->xe, o->ye, o->Eigenschaften.Aussteifend,
            o->Eigenschaften.Stuetze, o->Eigenschaften.Material);
  }
  std::fprintf(file, "-1\n");
}

namespace {

// The lines of an element's record that were not taken, as they were read:
// the next start names the element again. The header line as read, unless
// it names an element of another number (a copy of the element gets its
// own).
void Write_Unread_Record(FILE* file, const Objekt* o) {
  const Objekt_Eigenschaften& p = o->Eigenschaften;
  const std::string& kopf = p.Materialkopf_wie_gelesen;
  long v[4];
  if (Four_Numbers(kopf, v) && v[0] != o->Nummer)
    std::fprintf(file, "%s\n", Material_Header(o).c_str());
  else if (!kopf.empty())
    std::fprintf(file, "%s\n", kopf.c_str());
  Write_Verbatim(file, p.Materialsatz_wie_gelesen);
}

}  // namespace

namespace {

// The record of an element's material, as "#MATERIAL" holds it below the
// element's header line.
void Write_Material_Record(FILE* file, Objekt_Eigenschaften& p) {
  switch (p.Material) {
    case MAT_HOLZ: Write_Holz_Record(file, p.Holz); break;
    case MAT_MAUERWERK: Write_Mauerwerk_Record(file, p.Mauerwerk); break;
    case MAT_STAHLBETON: Write_Stahlbeton_Record(file, p.Stahlbeton); break;
    case MAT_STAHL: Write_Stahl_Record(file, p.Stahl); break;
    case MAT_FREI: Write_Frei_Record(file, p.Frei); break;
    case MAT_VOLLHOLZ:  // the writer tidies the stored deformation limit
      Write_Vollholz_Record(file, p.Vollholz);
      break;
    default: break;  // no record
  }
}

}  // namespace

void Write_Material_Section(FILE* file) {
  std::fprintf(file, "\n#MATERIAL\n");
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Materialsatz_verworfen) {
      Write_Unread_Record(file, o);
      continue;
    }
    std::fprintf(file, "%s\n", Material_Header(o).c_str());
    Write_Material_Record(file, o->Eigenschaften);
  }
}

std::string Eigenschaften_Text(const Objekt_Eigenschaften& eigenschaften) {
  Objekt_Eigenschaften p = eigenschaften;  // the solid timber writer tidies its copy
  return Written_Text([&](FILE* m) {
    std::fprintf(m, "%d %d %d\n", p.Aussteifend, p.Stuetze, p.Material);
    if (p.Materialsatz_verworfen)
      Write_Verbatim(m, p.Materialsatz_wie_gelesen);
    else
      Write_Material_Record(m, p);
  });
}

namespace {

// "#DEFAULTS": the markers 0 to 5 name the sub-record that follows, 99 the
// line of the flags. Reading stops at the first step that does not match;
// what was read stays, the rest keeps its values.
bool Read_Defaults_Section(FILE* file, std::vector<std::string>* problems) {
  if (Find_Section(file, "#DEFAULTS", nullptr) == 0) return true;
  Objekt_Eigenschaften& d = Default_Eigenschaften();
  Line_Reader in = Reader_At(file);
  std::string line;
  const auto fail = [&](const char* what) {
    Problem(problems, std::string("Kapitel DEFAULTS unvollständig: ") + what);
    return false;
  };
  // Marker 0 (leading empty lines are tolerated).
  int marker = -1;
  while (in.Next(line)) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (!Parse_Int_Line(line, marker)) marker = -1;
    break;
  }
  if (marker != 0) return fail("Holz");
  std::string text;
  if (!Capture_Record(in, " 1", text)) return fail("Holz");
  Take_Holz_Record(text, d.Holz, "der Voreinstellungen", problems);
  in.Next(line);  // " 1"
  if (!Capture_Record(in, " 2", text)) return fail("Mauerwerk");
  Take_Mauerwerk_Record(text, d.Mauerwerk, "der Voreinstellungen", problems);
  in.Next(line);
  if (!Capture_Record(in, " 3", text)) return fail("Stahlbeton");
  Take_Stahlbeton_Record(text, d.Stahlbeton, "der Voreinstellungen", problems);
  in.Next(line);
  if (!Capture_Record(in, " 4", text)) return fail("Stahl");
  Take_Stahl_Record(text, d.Stahl, "der Voreinstellungen", problems);
  in.Next(line);  // " 4"
  // The user-defined record: its lines up to the line of the flags "99
  // column material bracing 0", the kind of element the defaults make, and
  // that line up to the marker 5 of the solid timber record. A damaged or
  // missing flags line costs neither record: the lines before the marker
  // that are not the user-defined record are the flags line.
  int m = 0, col = 0, mat = 0, brace = 0, zero = 0;
  const auto flags_line = [&](const std::string& l) {
    return std::sscanf(l.c_str(), "%d%d%d%d%d", &m, &col, &mat, &brace, &zero) == 5 && m == 99;
  };
  const auto marker_5 = [](const std::string& l) {
    int k = -1;
    return Parse_Int_Line(l, k) && k == 5;
  };
  const Section_Rest rest = Peek_Section_Rest(in);
  std::size_t flags = 0;
  while (flags < rest.lines.size() && !flags_line(rest.lines[flags]) && !marker_5(rest.lines[flags])) ++flags;
  std::size_t five = flags;
  while (five < rest.lines.size() && !marker_5(rest.lines[five])) ++five;
  const int first_line = in.Number() + 1;
  bool kennungen = flags < five;
  std::size_t frei_lines = flags;
  // Without the marker too the section ends after the user-defined record.
  if (!kennungen && flags > 0 && five < rest.lines.size()) {
    // No flags line before the marker: the last line is the damaged one,
    // unless the lines read as a whole user-defined record with it.
    Frei_Daten probe = d.Frei;
    std::vector<std::string> found;
    Take_Frei_Record(rest.Text(flags), probe, "der Voreinstellungen", d.Stuetze != 0, &found);
    frei_lines = found.empty() ? flags : flags - 1;
    Problem(problems, "Kapitel DEFAULTS, Zeile " + std::to_string(first_line + static_cast<int>(frei_lines)) +
                          ": Zeile der Kennungen \"99 ...\" " + (found.empty() ? "fehlt" : "nicht lesbar") +
                          " - die Voreinstellungen behalten Stützen-, Material- und Aussteifungsschalter");
  }
  const std::string frei_text = rest.Text(frei_lines);
  const Frei_Daten frei_vorher = d.Frei;
  Frei_Daten frei = d.Frei;
  const bool frei_ok = Read_Frei_Text(frei_text, frei);
  d.Frei = frei;
  if (!frei_ok && frei.Lesefehler.empty()) return fail("frei");
  if (kennungen) {
    flags_line(rest.lines[flags]);
    d.Stuetze = col;
    d.Aussteifend = brace;
    // A material outside the list is not taken: new elements would have
    // none.
    if (In_Range(kMaterial_Liste, mat))
      d.Material = mat;
    else
      Problem(problems, "Kapitel DEFAULTS: " + Out_Of_Range_Text(kMaterial_Liste, mat) +
                            " - die Voreinstellungen behalten ihr bisheriges Material");
    if (zero != 0 || rest.lines[flags].find_first_not_of(" \t0123456789-") != std::string::npos)
      Problem(problems, "Kapitel DEFAULTS, Zeile " + std::to_string(first_line + static_cast<int>(flags)) +
                            ": Zeile der Kennungen " + Quoted_Line(rest.lines[flags]) + " nicht lesbar");
    // Lines between it and the marker (the line doubled) are named.
    for (std::size_t k = flags + 1; k < five; ++k)
      if (rest.lines[k].find_first_not_of(" \t\r") != std::string::npos)
        Problem(problems, "Kapitel DEFAULTS, Zeile " + std::to_string(first_line + static_cast<int>(k)) +
                              ": überzählige Zeile " + Quoted_Line(rest.lines[k]) + " - übergangen");
  }
  // The defaults' record is held to the table of the kind it makes: a
  // column's weight in kN, a wall's in kN/m (a column's 20000 kN is no
  // wall's 20000 kN/m). Switching the defaults to the other kind shows the
  // values on that kind's page, and the check holds each element to its own.
  if (frei.Lesefehler.empty()) d.Frei.Lesefehler = Frei_Bereiche_Pruefen(d.Frei, frei_vorher, d.Stuetze != 0);
  d.Frei.Verweigerter_Satz.clear();
  if (!Report_Lesefehler(problems, "Daten frei definierter Elemente", "der Voreinstellungen",
                         d.Frei.Lesefehler))
    Check_Frei_Record(frei_text, d.Frei, "Daten des freien Materials der Voreinstellungen", problems);
  else
    d.Frei.Verweigerter_Satz = Refused_Text_To_Keep(frei_text);
  Take_Lines(in, rest, five);
  if (!in.Next(line) || !marker_5(line)) return fail("Vollholz");
  Capture_Record(in, "", text);
  Take_Vollholz_Record(text, d.Vollholz, "der Voreinstellungen", problems);
  return kennungen;
}

// An element that "#OBJECTS" left out: where it stood among the elements
// read, and its header line in "#MATERIAL" ("number bracing column
// material") when its line gave those four numbers, so that its record
// there can be passed over.
struct Dropped_Element {
  std::size_t kept_before = 0;
  std::string header;
};

// What the reading of "#OBJECTS" hands on to "#MATERIAL" and to the project's
// reading; Read_Objects_Sections starts it afresh.
struct Objects_Reading {
  // Elements read with a number below 1, renumbered after the reading.
  std::vector<Objekt*> invalid_numbers;
  std::vector<Dropped_Element> dropped;
  // "#OBJECTS" was read by the last Read_Objects_Sections (its elements are
  // those whose records "#MATERIAL" holds).
  bool objects_read = false;
  // What the last reading of "#OBJECTS" found in a list it read whole.
  std::vector<std::string> findings;
  // The elements in the order of the lines of "#OBJECTS" as read, null for
  // a line that was left out.
  std::vector<Objekt*> file_order;
};
// Process state: the process reads one project file at a time; the findings
// stay for the messages after the reading.
Objects_Reading g_reading;

std::vector<std::string> Split_Tokens(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// A whole token as an integer of the int range.
bool Int_Token(const std::string& t, int& v) {
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long x = std::strtoll(t.c_str(), &end, 10);
  if (end != t.c_str() + t.size() || errno == ERANGE || x < INT_MIN || x > INT_MAX) return false;
  v = static_cast<int>(x);
  return true;
}

// Tokens of one element line: number, anchor corner, selected, group, group
// size, length, width, angle, start x, start y, end x, end y, bracing,
// column, material, 0.
constexpr std::size_t kElement_Tokens = 16;

std::string Header_Of_Tokens(const std::vector<std::string>& t) {
  int n = 0, brace = 0, col = 0, mat = 0;
  if (t.size() < kElement_Tokens || !Int_Token(t[0], n) || !Int_Token(t[12], brace) ||
      !Int_Token(t[13], col) || !Int_Token(t[14], mat))
    return std::string();
  char buf[96];
  std::snprintf(buf, sizeof buf, "%d %d %d %d", n, brace, col, mat);
  return buf;
}

// Two elements read on one place are named with their lines; both stay, the
// calculation refuses them until one is moved or deleted. `lines` holds the
// line of every element of the list. The file was read whole all the same:
// the lines go to the findings of the reading, not to its problems.
void Report_Same_Place(const std::vector<int>& lines) {
  const std::vector<Gleicher_Ort> pairs = Elemente_am_selben_Ort();
  if (pairs.empty()) return;
  std::vector<const Objekt*> order;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) order.push_back(o);
  const auto line_of = [&](const Objekt* o) {
    for (std::size_t k = 0; k < order.size() && k < lines.size(); ++k)
      if (order[k] == o) return lines[k];
    return 0;
  };
  for (const Gleicher_Ort& p : pairs) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: ", line_of(p.zweites));
    char tail[96];
    std::snprintf(tail, sizeof tail, " (Zeile %d) - die Berechnung unterbleibt, bis eines verschoben oder gelöscht ist",
                  line_of(p.erstes));
    g_reading.findings.push_back(buf + Gleicher_Ort_Text(p) + tail);
  }
}

// An element of the plan as the messages of the project file name it: a
// column as a column, a wall as a wall.
const char* Element_Kind_Name(bool column) { return column ? "Stütze" : "Wand"; }

// The values of an element line that are kept but not taken, each named
// with the line: a width outside its range (a negative one) is not taken,
// the element is kept with the width of a new element and not calculated
// until its sheet is confirmed (a wall then takes its thickness); a
// material outside the list names no record layout, the element is kept
// with the code as read (a save writes it back) and not calculated until its
// sheet gives it a material. Answers the first finding, empty for none.
std::string Element_Line_Fehler(int line, int number, bool column, double& width, int material,
                                std::vector<std::string>* problems) {
  std::string first;
  const auto nenne = [&](const std::string& fehler) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: %s %d: ", line, Element_Kind_Name(column), number);
    Problem(problems, buf + fehler + " - das Element wird nicht berechnet, bis der Wert berichtigt ist");
    if (first.empty()) first = fehler;
  };
  if (!In_Range(wandtabelle_bereich::kBreite, width)) {
    nenne(Out_Of_Range_Text(wandtabelle_bereich::kBreite, width));
    width = 0.0;
  }
  if (!In_Range(kMaterial_Liste, material)) nenne(Out_Of_Range_Text(kMaterial_Liste, material));
  return first;
}

// The element list, one element a line. An element whose line cannot be
// read whole is left out and named; the elements after it are kept. A line
// that an editor broke in two is taken when the two lines give exactly one
// element. The list ends at its end mark; a list without it keeps what was
// read and is reported.
bool Read_Objects_Section(FILE* file, std::vector<std::string>* problems) {
  if (Find_Section(file, "#OBJECTS", nullptr) == 0) {
    // A file without the element list is not a project file that was read:
    // the list stays as it was, and an empty file is a new project.
    std::rewind(file);
    int ch = 0;
    while ((ch = std::fgetc(file)) != EOF)
      if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') break;
    if (ch == EOF) return true;
    Problem(problems, "Kapitel OBJECTS fehlt - keine Wände und Stützen gelesen");
    return false;
  }
  Delete_All_Objects();
  g_reading.invalid_numbers.clear();
  g_reading.dropped.clear();
  g_reading.objects_read = true;
  Line_Reader in = Reader_At(file);
  bool ok = true;
  std::size_t kept = 0;
  // The line of every element kept, in list order.
  std::vector<int> lines_of_kept;
  // The words of the element line before.
  std::vector<std::string> previous;
  std::string line;
  for (;;) {
    if (!in.Next(line) || Is_Project_Keyword_Line(line)) {
      Problem(problems, "Kapitel OBJECTS ohne Endekennung - die Liste der Wände endet hier");
      Report_Same_Place(lines_of_kept);
      return false;
    }
    const int first_line = in.Number();
    std::vector<std::string> t = Split_Tokens(line);
    if (t.empty()) continue;
    int number = 0;
    const bool has_number = Int_Token(t[0], number);
    // The line before repeated word for word (a line doubled): one element
    // twice on one place, whose second the sections after it do not count
    // (the per-wall loads name the elements by their place in the list).
    if (t == previous && t.size() == kElement_Tokens) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: Zeile der %s %d doppelt - übergangen", first_line,
                    Element_Kind_Name(t[13] != "0"), number);
      Problem(problems, buf);
      ok = false;
      continue;
    }
    previous = t;
    // "-1" alone ends the list; a negative number followed by the rest of an
    // element line is an element with an invalid number, not the end.
    if (t.size() == 1 && has_number && number < 0) {
      Report_Same_Place(lines_of_kept);
      return ok;
    }
    if (t.size() < kElement_Tokens) {
      std::string next;
      if (in.Next(next)) {
        const std::vector<std::string> more = Split_Tokens(next);
        if (!Is_Project_Keyword_Line(next) && t.size() + more.size() == kElement_Tokens) {
          t.insert(t.end(), more.begin(), more.end());
        } else {
          in.Push_Back(next);
        }
      }
    }
    const auto left_out = [&](const char* why) {
      char buf[200];
      if (has_number)
        std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: Wand %d %s - übergangen", first_line,
                      number, why);
      else
        std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: Wand ohne lesbare Nummer - übergangen",
                      first_line);
      Problem(problems, buf);
      g_reading.dropped.push_back({kept, Header_Of_Tokens(t)});
      g_reading.file_order.push_back(nullptr);
      ok = false;
    };
    int a = 0, sel = 0, grp = 0, gsize = 0, brace = 0, col = 0, mat = 0, zero = 0;
    double len = 0, width = 0, angle = 0, xa = 0, ya = 0, xe = 0, ye = 0;
    if (t.size() != kElement_Tokens || !has_number || !Int_Token(t[1], a) || !Int_Token(t[2], sel) ||
        !Int_Token(t[3], grp) || !Int_Token(t[4], gsize) || !Number_Word(t[5], len) ||
        !Number_Word(t[6], width) || !Number_Word(t[7], angle) || !Number_Word(t[8], xa) ||
        !Number_Word(t[9], ya) || !Number_Word(t[10], xe) || !Number_Word(t[11], ye) ||
        !Int_Token(t[12], brace) || !Int_Token(t[13], col) || !Int_Token(t[14], mat) ||
        !Int_Token(t[15], zero)) {
      left_out(t.size() == kElement_Tokens ? "mit unlesbaren Daten" : "mit unvollständigen Daten");
      continue;
    }
    // Coordinates and sizes must be finite and within a storey plan (m);
    // a damaged value would make every drawing and calculation of the plan
    // meaningless. The element is left out and reported.
    // The first value outside is named with its field.
    namespace wt = wandtabelle_bereich;
    const std::string plan_fehler =
        First_Out_Of_Range({{kPlan_Laenge, len}, {kPlan_Breite, width}, {kPlan_Winkel, angle}, {wt::kXa, xa},
                            {wt::kYa, ya}, {wt::kXe, xe}, {wt::kYe, ye}});
    if (!plan_fehler.empty()) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: %s %d: ", first_line, Element_Kind_Name(col != 0),
                    number);
      Problem(problems, buf + plan_fehler + " - übergangen");
      g_reading.dropped.push_back({kept, Header_Of_Tokens(t)});
      g_reading.file_order.push_back(nullptr);
      ok = false;
      continue;
    }
    const double breite_gelesen = width;
    const std::string element_fehler = Element_Line_Fehler(first_line, number, col != 0, width, mat, problems);
    if (!element_fehler.empty()) ok = false;
    if (zero != 0) {
      // The last number is always 0; the element itself is whole and kept.
      char buf[160];
      std::snprintf(buf, sizeof buf, "Kapitel OBJECTS, Zeile %d: %s %d mit %d statt 0 am Zeilenende", first_line,
                    Element_Kind_Name(col != 0), number, zero);
      Problem(problems, buf);
      ok = false;
    }
    Objekt* o = New_Objekt();
    if (o == nullptr) {
      Problem(problems, "Speicherallokierungsfehler");
      return false;
    }
    o->Nummer = number;
    o->Ankerecke = a;
    o->Selektiert = sel;
    o->Gruppe = grp;
    o->Gruppengroesse = gsize;
    o->Laenge = len;
    o->Breite = width;
    o->Winkel = angle;
    o->xa = xa;
    o->ya = ya;
    o->xe = xe;
    o->ye = ye;
    o->Eigenschaften.Aussteifend = brace;
    o->Eigenschaften.Stuetze = col;
    o->Eigenschaften.Material = mat;
    o->Eigenschaften.Lesefehler = element_fehler;
    o->Eigenschaften.Breite_wie_gelesen = breite_gelesen;
    o->Nummer_d = number;
    if (number < 1) g_reading.invalid_numbers.push_back(o);
    Calc_Objekt_Outline(o);
    Update_Screen_Corners(o);
    ++kept;
    lines_of_kept.push_back(first_line);
    g_reading.file_order.push_back(o);
  }
}

}  // namespace

bool Record_Kept(const std::string& read, const std::string& written, const std::vector<std::size_t>& changed) {
  if (read == written) {
    // Every word comes back as it was: only a word read as nan or inf is
    // lost (Value_Lost of a word with itself).
    std::string_view x;
    for (const char* p = read.c_str(); Next_Split_Word(p, x);)
      if (!Plain_Decimal_Word(x) && Value_Lost(x, x)) return false;
    return true;
  }
  // One pass over both: a lost value or a different count of words.
  const char* a = read.c_str();
  const char* b = written.c_str();
  std::string_view x, y;
  for (std::size_t word = 0;; ++word) {
    const bool more_a = Next_Split_Word(a, x);
    const bool more_b = Next_Split_Word(b, y);
    if (more_a != more_b) return false;
    if (!more_a) return true;
    if (Value_Lost(x, y) && std::find(changed.begin(), changed.end(), word) == changed.end()) return false;
  }
}

std::string Record_Change_Text(const std::string& read, const std::string& written,
                               const std::vector<std::size_t>& changed, std::size_t widest) {
  // The words of a text with the line (from 1) and the place in it (from 1).
  struct Wort {
    std::string_view text;
    int zeile = 1, stelle = 1;
  };
  const auto woerter = [](const std::string& text) {
    std::vector<Wort> w;
    int zeile = 1, stelle = 0;
    for (std::size_t at = 0; at < text.size();) {
      const char c = text[at];
      if (c == '\n') {
        ++zeile;
        stelle = 0;
        ++at;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++at;
      } else {
        const std::size_t end = text.find_first_of(" \t\r\n", at);
        const std::size_t n = (end == std::string::npos ? text.size() : end) - at;
        w.push_back({std::string_view(text).substr(at, n), zeile, ++stelle});
        at += n;
      }
    }
    return w;
  };
  // A written number of kPrintable_Limit or more: a field shows it as
  // "ungültig", whatever form the record writes it in ("1e+30").
  const auto zu_gross = [](std::string_view word) {
    double v = 0.0;
    return Parse_Plain_Number(std::string(word), &v) && !Printable_Number(v);
  };
  const std::vector<Wort> a = woerter(read), b = woerter(written);
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
    const bool breit = widest > 0 && b[k].text.size() > widest;
    const bool gross = widest > 0 && !breit && zu_gross(b[k].text);
    const bool lost = (read == written ? !Plain_Decimal_Word(a[k].text) && Value_Lost(a[k].text, a[k].text)
                                       : Value_Lost(a[k].text, b[k].text)) ||
                      breit || gross;
    if (!lost || std::find(changed.begin(), changed.end(), k) != changed.end()) continue;
    std::string text = "Zeile " + std::to_string(a[k].zeile) + ", Wert " + std::to_string(a[k].stelle) + ": »" +
                       std::string(a[k].text) + "«";
    if (gross) return text + " hat mehr als 15 Stellen vor dem Komma, mehr als ein Zahlenfeld zeigt";
    if (a[k].text != b[k].text) text += " wird als »" + std::string(b[k].text) + "« gespeichert";
    if (breit) text += ", breiter als ein Zahlenfeld (höchstens " + std::to_string(widest) + " Zeichen)";
    return text;
  }
  if (a.size() != b.size()) return std::to_string(a.size()) + " statt " + std::to_string(b.size()) + " Werte";
  return std::string();
}

const std::vector<std::string>& Get_Objects_Read_Findings() { return g_reading.findings; }

std::vector<Objekt*> Get_Objects_File_Order() {
  // The order as read while it names the elements of the list as they
  // stand (the reading of a project file); otherwise the list's own.
  std::vector<Objekt*> list;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) list.push_back(o);
  std::vector<Objekt*> kept;
  for (Objekt* o : g_reading.file_order)
    if (o != nullptr) kept.push_back(o);
  return kept == list ? g_reading.file_order : list;
}

bool Read_Objects_Sections(FILE* file, std::vector<std::string>* problems) {
  g_reading = Objects_Reading{};
  const bool d = Read_Defaults_Section(file, problems);
  const bool o = Read_Objects_Section(file, problems);
  return d && o;
}

namespace {

// An element's place in "#MATERIAL": the element (null for one that
// "#OBJECTS" left out) and its header line there.
struct Material_Entry {
  Objekt* o;
  std::string header;
};

// The records stand in the order of the element lines of "#OBJECTS",
// including those of elements that were left out there.
std::vector<Material_Entry> Material_Order() {
  std::vector<Material_Entry> order;
  std::size_t d = 0, k = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next, ++k) {
    for (; d < g_reading.dropped.size() && g_reading.dropped[d].kept_before <= k; ++d)
      if (!g_reading.dropped[d].header.empty()) order.push_back({nullptr, g_reading.dropped[d].header});
    order.push_back({o, Material_Header(o)});
  }
  for (; d < g_reading.dropped.size(); ++d)
    if (!g_reading.dropped[d].header.empty()) order.push_back({nullptr, g_reading.dropped[d].header});
  return order;
}

// The next line that is not blank; false at the end of the file.
bool Next_Filled_Line(Line_Reader& in, std::string& line) {
  while (in.Next(line))
    if (line.find_first_not_of(" \t") != std::string::npos) return true;
  return false;
}

// The element as the messages of the material section name it: a column
// as a column ("Stütze 22"), a wall as a wall ("Wand 21").
std::string Element_Name(const Objekt* o) {
  return std::string(Element_Kind_Name(o->Eigenschaften.Stuetze != 0)) + " " + std::to_string(o->Nummer);
}

// Takes `text` as the record of the element's material into `w` (the
// element's properties or a copy of them); the element `o` gives its name,
// its kind and its length.
void Take_Element_Record(const Objekt& o, Objekt_Eigenschaften& w, const std::string& text,
                         std::vector<std::string>* problems) {
  const std::string who = "der " + Element_Name(&o);
  switch (w.Material) {
    case MAT_FREI: Take_Frei_Record(text, w.Frei, who, w.Stuetze != 0, problems); break;
    case MAT_HOLZ: Take_Holz_Record(text, w.Holz, who, problems); break;
    case MAT_MAUERWERK: Take_Mauerwerk_Record(text, w.Mauerwerk, who, problems, w.Stuetze != 0 ? 1 : 0); break;
    case MAT_STAHLBETON: Take_Stahlbeton_Record(text, w.Stahlbeton, who, problems); break;
    case MAT_STAHL: Take_Stahl_Record(text, w.Stahl, who, problems); break;
    case MAT_VOLLHOLZ:
      Take_Vollholz_Record(text, w.Vollholz, who, problems, w.Stuetze == 0 ? o.Laenge : 0.0);
      break;
    default: break;
  }
}

// Whether the element's module takes `text` as its record without a word:
// read whole, every value taken and given back as it was read (a read into
// a copy of the element's properties).
bool Takes_Exactly(const Objekt& o, const std::string& text) {
  Objekt_Eigenschaften copy = o.Eigenschaften;
  std::vector<std::string> found;
  // The masonry reader sets the all-walls option of the record read last.
  const int achse = Basics().Mauerwerk_Wandmittelachse;
  Take_Element_Record(o, copy, text, &found);
  Basics().Mauerwerk_Wandmittelachse = achse;
  return found.empty();
}

// "Lesefehler in Kapitel MATERIAL, Zeile 228, bei Wand 2: " (no line: 0).
std::string Lesefehler_Bei(const Objekt* o, int line) {
  return "Lesefehler in Kapitel MATERIAL" + (line > 0 ? ", Zeile " + std::to_string(line) + "," : std::string()) +
         " bei " + Element_Name(o) + ": ";
}

// The element's lines, kept as read and not taken as its record: the
// element is named with the line they begin at and not calculated until its
// sheet is confirmed. An element already named by its own line (a material
// outside the list) is not named twice.
void Keep_Unread_Record(Objekt* o, const std::string& header_line, const std::string& text, const std::string& why,
                        int line, std::vector<std::string>* problems) {
  Objekt_Eigenschaften& w = o->Eigenschaften;
  w.Materialsatz_verworfen = true;
  w.Materialkopf_wie_gelesen = header_line;
  w.Materialsatz_wie_gelesen = text;
  if (!w.Lesefehler.empty()) return;
  w.Lesefehler = "Materialdaten nicht gelesen (" + why + ")";
  Problem(problems, Lesefehler_Bei(o, line) + w.Lesefehler +
                        " - das Element wird nicht berechnet, bis der Wert berichtigt ist");
}

// Why an element that took its material's defaults after a read error is
// not calculated. One text wherever the reader found the fault, so that the
// running program and a new start on its saved file name it alike.
constexpr const char* kVoreinstellung_nach_Lesefehler =
    "Materialdaten nicht gelesen (es gelten die Voreinstellungen des Materials)";

// An element whose record could not be read keeps the defaults' record and
// is not calculated until its sheet is confirmed. A save writes no record
// for it, so that the next start misses the record and marks it again. A
// reason already found in its own line stays (the element is named there).
// `line`: where its record should stand (0: the section is missing).
void Mark_Defaulted(Objekt* o, int line, std::vector<std::string>* problems) {
  Objekt_Eigenschaften& w = o->Eigenschaften;
  w.Materialsatz_verworfen = true;
  w.Materialkopf_wie_gelesen.clear();
  w.Materialsatz_wie_gelesen.clear();
  if (!w.Lesefehler.empty()) return;
  w.Lesefehler = kVoreinstellung_nach_Lesefehler;
  Problem(problems, Lesefehler_Bei(o, line) + w.Lesefehler +
                        " - das Element wird nicht berechnet, bis der Wert berichtigt ist");
}

// The header lines of the elements after the i-th.
std::vector<std::string> Headers_After(const std::vector<Material_Entry>& order, std::size_t i) {
  std::vector<std::string> out;
  for (std::size_t k = i + 1; k < order.size(); ++k) out.push_back(order[k].header);
  return out;
}

// The record of an element whose header line was found, read through its
// material's module: its lines reach to the header line of a later element
// (`later`); `next` is the element whose record follows (null: none), whose
// header line may be the one that is missing.
void Read_Element_Record(Line_Reader& in, Objekt* o, const std::string& header_line,
                         const std::vector<std::string>& later, const Objekt* next,
                         std::vector<std::string>* problems) {
  Objekt_Eigenschaften& w = o->Eigenschaften;
  const int line = in.Number();
  if (w.Material < MAT_HOLZ || w.Material > MAT_VOLLHOLZ) {
    // A material outside the list (named with its element line): the
    // lines up to the next element are kept as they are.
    const std::string text = Capture_Record(in, later);
    Keep_Unread_Record(o, header_line, text, "Material " + std::to_string(w.Material), line, problems);
    return;
  }
  const std::string text = Capture_Element_Record(
      in, later, [o](const std::string& t) { return Takes_Exactly(*o, t); },
      [next](const std::string& t) { return next != nullptr && Takes_Exactly(*next, t); });
  Take_Element_Record(*o, w, text, problems);
  // A wall whose width was not taken shows its material's thickness (what
  // its sheet gives it when confirmed); it stays marked until then.
  if (!In_Range(wandtabelle_bereich::kBreite, w.Breite_wie_gelesen) && !w.Lesefehler.empty() && w.Stuetze == 0) {
    o->Breite = Get_Eigenschaften_Wanddicke(w);
    Calc_Objekt_Outline(o);
    Update_Screen_Corners(o);
  }
}

// The index of the later element (after `i`) whose header line `line` is;
// the list's size when it is none.
std::size_t Later_Header(const std::vector<Material_Entry>& order, std::size_t i, const std::string& line) {
  for (std::size_t k = i + 1; k < order.size(); ++k)
    if (Is_Header(line, order[k].header)) return k;
  return order.size();
}

// The first number of two header lines is the same (the element's number).
bool Same_Number(const std::string& line, const std::string& header) {
  long v[4], w[4];
  return Four_Numbers(line, v) && Four_Numbers(header, w) && v[0] == w[0];
}

}  // namespace

// The records stand in the order of the elements of "#OBJECTS", each from
// its header line ("number bracing column material") to the next element's.
// A damaged record costs no other element its own: each record's lines end
// at a later element's header line (Capture_Element_Record), and
//  - a record's header line naming another material, damaged or missing:
//    the element keeps its lines as read, is named and not calculated;
//  - records missing between: those elements are named and keep the
//    defaults, and the reading goes on with the element whose header stands
//    there;
//  - a record whose element the list does not hold (its line lost): named
//    and passed over.
bool Read_Material_Section(FILE* file, std::vector<std::string>* problems) {
  const std::vector<Material_Entry> order = Material_Order();
  const bool any_left_out = !g_reading.dropped.empty();
  const bool objects_read = g_reading.objects_read;
  g_reading.dropped.clear();
  g_reading.objects_read = false;
  if (Find_Section(file, "#MATERIAL", nullptr) == 0) {
    // The elements keep the defaults' records; with elements in the file
    // their own records are lost that way, which is reported.
    if (order.empty() || !objects_read) return true;
    Problem(problems, "Kapitel MATERIAL fehlt - alle Wände und Stützen erhalten die Voreinstellungen ihres Materials");
    for (const Material_Entry& e : order)
      if (e.o != nullptr) Mark_Defaulted(e.o, 0, problems);
    return false;
  }
  Line_Reader in = Reader_At(file);
  bool whole = true;
  std::string line;
  for (std::size_t i = 0; i < order.size(); ++i) {
    Objekt* o = order[i].o;
    const std::string& header = order[i].header;
    const std::vector<std::string> later = Headers_After(order, i);
    // The element's line: number, bracing flag, column flag, material code.
    bool read = Next_Filled_Line(in, line);
    if (read && Is_Project_Keyword_Line(line)) {
      in.Push_Back(line);
      read = false;
    }
    const int at = read ? in.Number() : in.Number() + 1;
    if (read && Is_Header(line, header)) {
      if (o == nullptr)  // the record of a left-out element: passed over
        Capture_Record(in, later);
      else
        Read_Element_Record(in, o, line, later, i + 1 < order.size() ? order[i + 1].o : nullptr, problems);
      continue;
    }
    if (o == nullptr) {
      // The record of a left-out element is not there: nothing to pass over.
      if (read) in.Push_Back(line);
      continue;
    }
    if (!read) {
      // The section ends: this element and all after it keep the defaults.
      for (std::size_t k = i; k < order.size(); ++k)
        if (order[k].o != nullptr) Mark_Defaulted(order[k].o, at, problems);
      return false;
    }
    // The header line of a later element: the records between are missing
    // (a save writes none for an element marked so). They are marked, and
    // the reading goes on with that element.
    if (const std::size_t k = Later_Header(order, i, line); k < order.size()) {
      whole = false;
      in.Push_Back(line);
      for (std::size_t j = i; j < k; ++j)
        if (order[j].o != nullptr) Mark_Defaulted(order[j].o, at, problems);
      i = k - 1;
      continue;
    }
    if (Like_A_Header(line) && !Same_Number(line, header)) {
      // The record of an element the list does not hold: passed over up to
      // this element's header or a later one's; named unless an element was
      // left out of the list (named there, whose record it is).
      std::vector<std::string> from_here = later;
      from_here.push_back(header);
      Capture_Record(in, from_here);
      if (!any_left_out) {
        Problem(problems, "Kapitel MATERIAL, Zeile " + std::to_string(at) + ": Datensatz " + Quoted_Line(line) +
                              " ohne Element in Kapitel OBJECTS - übergangen");
        whole = false;
        // Its element's line is lost where the record stands: the elements
        // after it keep their places for the sections that count them.
        std::vector<Objekt*>& places = g_reading.file_order;
        places.insert(std::find(places.begin(), places.end(), o), nullptr);
      }
      --i;
      continue;
    }
    // The element's header line naming another material (a damaged code,
    // one outside the list), damaged or missing: its lines up to a later
    // element's header are kept as they are.
    whole = false;
    const std::string text = Capture_Record(in, later);
    Keep_Unread_Record(o, line, text, "Kopfzeile " + Quoted_Line(line) + " statt \"" + header + "\"", at, problems);
  }
  // Lines after the last record: the record of an element the list does
  // not hold (named), or lines that belong to no record.
  const Section_Rest rest = Peek_Section_Rest(in);
  for (std::size_t k = 0; k < rest.lines.size(); ++k) {
    const std::string& l = rest.lines[k];
    if (l.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (any_left_out && Like_A_Header(l)) return false;  // a left-out element's record
    if (Like_A_Header(l)) g_reading.file_order.push_back(nullptr);  // its element's line is lost
    Problem(problems, "Kapitel MATERIAL, Zeile " + std::to_string(in.Number() + 1 + static_cast<int>(k)) + ": " +
                          (Like_A_Header(l) ? "Datensatz " + Quoted_Line(l) + " ohne Element in Kapitel OBJECTS"
                                            : "Zeile " + Quoted_Line(l) + " gehört zu keinem Element") +
                          " - übergangen");
    return false;
  }
  return whole;
}

std::vector<std::string> Renumber_Invalid_Objects() {
  std::vector<std::string> out;
  for (Objekt* o : g_reading.invalid_numbers) {
    bool still_listed = false;
    for (const Objekt* p = Objekt_List().Kopf; p != nullptr; p = p->next)
      if (p == o) still_listed = true;
    if (!still_listed || o->Nummer >= 1) continue;
    const int old = o->Nummer;
    o->Nummer = Get_Free_Objekt_Number();
    o->Nummer_d = o->Nummer;
    char buf[128];
    std::snprintf(buf, sizeof buf, "Wand mit der ungültigen Nummer %d erhält die Nummer %d", old,
                  o->Nummer);
    out.push_back(buf);
  }
  g_reading.invalid_numbers.clear();
  return out;
}

}  // namespace kuvo
