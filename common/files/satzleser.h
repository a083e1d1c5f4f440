// Reading the numbers of a data record: one discipline for every record
// reader (the material records of the project file, catalogues, exchange
// files).
//
// The values of a record are blank-separated words, read one after the
// other as formatted input reads them. Every number must be a number, finite
// and within the range of its field:
//  - a word that is missing or is not a number stops the reader: nothing
//    more is read, the fields after it keep their values (a missing word is
//    named with the line where the last word ended);
//  - a number that is not finite (nan, inf) or lies outside the field's
//    range is not taken: the field keeps its value, the finding is noted and
//    reading goes on with the next word (the record stays aligned).
// The first finding is kept as a German text that names the line (counted
// from the reader's start position) and the field, e.g.
//   Zeile 3, Wert Rippe_b: "nan" ist keine endliche Zahl
// A record with a finding must not be used as if it were sound: the caller
// reports it and marks what it read.
#pragma once

#include <climits>
#include <cstdio>
#include <string>

namespace kuvo {

struct Field_Range;

// Largest magnitude a value of a data record may have when its field names
// no narrower range: far beyond every physical value the program handles,
// small enough that products of two stay finite.
inline constexpr double kSatz_Grenze = 1.0e12;

class Satzleser {
 public:
  // Where the line numbers of the findings count from.
  enum class Zeilen { ab_hier, ab_Dateianfang };
  // Reads from the file's current position (lines counted from there, or
  // from the file's start for a section of a larger file).
  explicit Satzleser(FILE* file, Zeilen zeilen = Zeilen::ab_hier);

  // An integer field: a whole decimal number within [min, max].
  bool I(int& v, const char* feld, long long min = INT_MIN, long long max = INT_MAX);
  // A real field: a finite number within [min, max].
  bool D(double& v, const char* feld, double min = -kSatz_Grenze, double max = kSatz_Grenze);
  // A real field within the range of its entry in a field table (the table
  // the pages use, its open lower bound too), named as the table names it;
  // a value outside is reported as the page words it, the range with its
  // unit ("S_aP,R: 51 liegt außerhalb von 0 bis 50 m/s²").
  bool D(double& v, const Field_Range& range);
  // One word as it stands.
  bool S(std::string& v, const char* feld);
  // A word that is read and dropped (it must be there).
  bool Ueberspringen(const char* feld);

  // No finding so far.
  bool ok() const { return fehler_.empty(); }
  // Reading stopped at a missing or malformed word.
  bool gestoppt() const { return gestoppt_; }
  // The first finding, empty when there is none.
  const std::string& Fehler() const { return fehler_; }

  // A finding of the caller at the present position (for example a sub-record
  // read by another reader that failed); with `stop` nothing more is read.
  void Melden(const std::string& text, bool stop);
  // A finding of the caller about a word it read itself that starts at the
  // file position `pos`, named as the reader names its own ("Zeile 5, Wert
  // <feld>: <was>"); reading goes on.
  void Melden(long pos, const char* feld, const std::string& was) { Befund(pos, feld, was, false); }
  // The line (from 1) of the present file position.
  int Zeile() const;

  FILE* Datei() const { return file_; }

 private:
  // The next word into buf; false at the end of the input.
  bool Wort(std::string& w, long& anfang);
  // The next word of field feld: none after a stop, and a missing one is a
  // finding that stops the reading.
  bool Feldwort(std::string& w, long& pos, const char* feld);
  // The next word as a finite number (a missing word or one that is no
  // number stops the reading); its position in *pos.
  bool Endliche_Zahl(double& x, const char* feld, long* pos);
  void Befund(long pos, const char* feld, const std::string& was, bool stop);
  int Zeile_bei(long pos) const;

  FILE* file_;
  long start_ = -1;
  mutable int zeilen_vorher_ = 0;     // line ends between the file's start and start_
  mutable bool vorher_offen_ = false;  // zeilen_vorher_ not counted yet
  bool gestoppt_ = false;
  std::string fehler_;
};

// Sections of a file that several modules read (the project file): every
// module reads its own section with a Satzleser that counts lines from the
// file's start and hands its finding to Abschnitt_Befund; the reader of the
// whole file decides, while it reads, where the findings go (outside such a
// read, e.g. the same section in a file of its own, they go nowhere).
using Abschnitt_Befund_Ziel = void (*)(const std::string& text);
// Answers the target set before.
Abschnitt_Befund_Ziel Set_Abschnitt_Befund_Ziel(Abschnitt_Befund_Ziel ziel);
// When the reader has a finding: "Kapitel <abschnitt>, <finding> - <folge>"
// to the target; answers whether there was one. `folge` says what the
// reader did (e.g. "die übrigen Schalter bleiben unverändert").
bool Abschnitt_Befund(const char* abschnitt, const Satzleser& leser, const char* folge);
// A finding of the reader itself, "Kapitel <abschnitt>, <text>", to the
// target.
void Abschnitt_Melden(const char* abschnitt, const std::string& text);

// While it lives, the readers of `file` find no word at or after the file
// position `end` (the start of the next section's keyword line): a section
// whose record is cut short ends there, the words after it are "fehlt" at
// the end of the last word read, and the next section is not read into.
class Abschnittsende {
 public:
  Abschnittsende(FILE* file, long end);
  ~Abschnittsende();
  Abschnittsende(const Abschnittsende&) = delete;
  Abschnittsende& operator=(const Abschnittsende&) = delete;

 private:
  FILE* file_;
  long end_;
};

// A list place read from a record that is no place of its list, as every
// reader names it: "Wert <feld>: 7 ist kein Platz der Liste (0 bis 2)" (the
// range left out where the list's places are codes, anzahl 0). Such a value
// is damage of its record, never put right to an entry of the reader's
// choosing.
std::string Listenplatz_Befund(const char* feld, int wert, int anzahl = 0);
// Whether `wert` is a place of a list of `anzahl` entries.
inline bool Ist_Listenplatz(int wert, int anzahl) { return wert >= 0 && wert < anzahl; }

// A whole text as one number: an integer (base 10) or a finite real, the
// whole text used (blanks around it allowed). Answer false otherwise.
bool Satz_Ganzzahl(const std::string& text, long long& v);
bool Satz_Zahl(const std::string& text, double& v);

// A finite double read with formatted input at the file's position; false
// when no number is there or it is not finite. For the field-table readers of
// the option records that read with fscanf.
bool Lies_Endliche_Zahl(FILE* file, double& v);

}  // namespace kuvo
