#include "common/files/satzleser.h"
#include "common/cformat.h"

#include "common/field_range.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace kuvo {

namespace {

bool Leerzeichen(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// A number in a message: as short as it reads.
std::string Zahltext(double x) {
  char buf[64];
  Format_C(buf, sizeof buf, "%g", x);
  return buf;
}

// A word in a message: at most 40 characters of it.
std::string Worttext(const std::string& w) {
  return "\"" + (w.size() > 40 ? w.substr(0, 40) + "..." : w) + "\"";
}

}  // namespace

bool Satz_Ganzzahl(const std::string& text, long long& v) {
  const char* p = text.c_str();
  while (Leerzeichen(static_cast<unsigned char>(*p))) ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long long x = std::strtoll(p, &end, 10);
  if (end == p || errno == ERANGE) return false;
  while (Leerzeichen(static_cast<unsigned char>(*end))) ++end;
  if (*end != '\0') return false;
  v = x;
  return true;
}

bool Satz_Zahl(const std::string& text, double& v) {
  const char* p = text.c_str();
  while (Leerzeichen(static_cast<unsigned char>(*p))) ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  const double x = std::strtod(p, &end);
  if (end == p) return false;
  while (Leerzeichen(static_cast<unsigned char>(*end))) ++end;
  if (*end != '\0' || !std::isfinite(x)) return false;
  v = x;
  return true;
}

namespace {
// Process state: where the findings of the sections go, set by the one
// reading in progress (null: they are not collected).
Abschnitt_Befund_Ziel g_abschnitt_ziel = nullptr;
// Process state: the end of the section being read in the file being read
// (set by the one reading in progress; no file: none).
struct Abschnitt_Ende {
  FILE* file = nullptr;
  long end = -1;
};
Abschnitt_Ende g_abschnitt_ende;
}  // namespace

Abschnittsende::Abschnittsende(FILE* file, long end) : file_(g_abschnitt_ende.file), end_(g_abschnitt_ende.end) {
  g_abschnitt_ende = {file, end};
}
Abschnittsende::~Abschnittsende() { g_abschnitt_ende = {file_, end_}; }

Abschnitt_Befund_Ziel Set_Abschnitt_Befund_Ziel(Abschnitt_Befund_Ziel ziel) {
  const Abschnitt_Befund_Ziel alt = g_abschnitt_ziel;
  g_abschnitt_ziel = ziel;
  return alt;
}

bool Abschnitt_Befund(const char* abschnitt, const Satzleser& leser, const char* folge) {
  if (leser.ok()) return false;
  std::string t = leser.Fehler();
  if (folge != nullptr && *folge != '\0') t += std::string(" - ") + folge;
  Abschnitt_Melden(abschnitt, t);
  return true;
}

void Abschnitt_Melden(const char* abschnitt, const std::string& text) {
  if (g_abschnitt_ziel != nullptr) g_abschnitt_ziel(std::string("Kapitel ") + abschnitt + ", " + text);
}

bool Lies_Endliche_Zahl(FILE* file, double& v) {
  double x = 0.0;
  if (file == nullptr || std::fscanf(file, "%lf", &x) != 1 || !std::isfinite(x)) return false;
  v = x;
  return true;
}

Satzleser::Satzleser(FILE* file, Zeilen zeilen) : file_(file) {
  if (file_ != nullptr) start_ = std::ftell(file_);
  if (file_ == nullptr) gestoppt_ = true;
  // The line ends before the start are counted when a line number is first
  // asked for: a section of a long file read without a finding costs no
  // pass over the part of the file before it.
  // The stream is set to the start as before (a character pushed back or
  // an end-of-file mark does not stay).
  vorher_offen_ = zeilen == Zeilen::ab_Dateianfang && start_ > 0 && std::fseek(file_, start_, SEEK_SET) == 0;
}

namespace {

// The line ends among the next `anzahl` bytes of the stream (fewer at its
// end), the stream locked once for all of them.
int Zeilenenden(FILE* file, long anzahl) {
  int n = 0;
  flockfile(file);
  for (long k = 0; k < anzahl; ++k) {
    const int ch = getc_unlocked(file);
    if (ch == EOF) break;
    if (ch == '\n') ++n;
  }
  funlockfile(file);
  return n;
}

}  // namespace

int Satzleser::Zeile_bei(long pos) const {
  if (file_ == nullptr || start_ < 0 || pos < start_) return 0;
  const long jetzt = std::ftell(file_);
  if (jetzt < 0) return 0;
  if (vorher_offen_) {
    vorher_offen_ = false;
    if (std::fseek(file_, 0, SEEK_SET) == 0) zeilen_vorher_ = Zeilenenden(file_, start_);
  }
  if (std::fseek(file_, start_, SEEK_SET) != 0) return 0;
  const int zeile = 1 + Zeilenenden(file_, pos - start_);
  std::fseek(file_, jetzt, SEEK_SET);
  return zeile + zeilen_vorher_;
}

int Satzleser::Zeile() const { return file_ != nullptr ? Zeile_bei(std::ftell(file_)) : 0; }

bool Satzleser::Wort(std::string& w, long& anfang) {
  w.clear();
  // A word that is not there is missing where the last word ended.
  const long ende_davor = std::ftell(file_);
  // The stream is locked once for the word, not for every character.
  flockfile(file_);
  struct Entsperren {
    FILE* f;
    ~Entsperren() { funlockfile(f); }
  } entsperren{file_};
  int ch = 0;
  do {
    ch = getc_unlocked(file_);
  } while (ch != EOF && Leerzeichen(ch));
  if (ch == EOF) {
    anfang = ende_davor;
    return false;
  }
  anfang = std::ftell(file_) - 1;
  // The section ends before the next section's keyword line: a reader does
  // not read on into it.
  if (g_abschnitt_ende.file == file_ && g_abschnitt_ende.end >= 0 && anfang >= g_abschnitt_ende.end) {
    std::ungetc(ch, file_);
    anfang = ende_davor;
    return false;
  }
  while (ch != EOF && !Leerzeichen(ch)) {
    if (w.size() < 4096) w += static_cast<char>(ch);
    ch = getc_unlocked(file_);
  }
  // The blank after the word stays for the next reader, as formatted input
  // leaves it.
  if (ch != EOF) std::ungetc(ch, file_);
  return true;
}

void Satzleser::Befund(long pos, const char* feld, const std::string& was, bool stop) {
  if (stop) gestoppt_ = true;
  if (!fehler_.empty()) return;
  const int zeile = Zeile_bei(pos);
  std::string t;
  if (zeile > 0) t = "Zeile " + std::to_string(zeile) + ", ";
  t += "Wert ";
  t += feld != nullptr ? feld : "?";
  t += ": " + was;
  fehler_ = t;
}

void Satzleser::Melden(const std::string& text, bool stop) {
  if (stop) gestoppt_ = true;
  if (!fehler_.empty()) return;
  const int zeile = Zeile();
  fehler_ = zeile > 0 ? "Zeile " + std::to_string(zeile) + ": " + text : text;
}

bool Satzleser::Feldwort(std::string& w, long& pos, const char* feld) {
  if (gestoppt_) return false;
  if (!Wort(w, pos)) {
    Befund(pos, feld, "fehlt", true);
    return false;
  }
  return true;
}

bool Satzleser::I(int& v, const char* feld, long long min, long long max) {
  std::string w;
  long pos = 0;
  if (!Feldwort(w, pos, feld)) return false;
  long long x = 0;
  if (!Satz_Ganzzahl(w, x)) {
    // Not a whole number: the record is damaged at this place.
    Befund(pos, feld, Worttext(w) + " ist keine ganze Zahl", true);
    return false;
  }
  if (x < min || x > max) {
    Befund(pos, feld,
           std::to_string(x) + " liegt außerhalb von " + std::to_string(min) + " bis " +
               std::to_string(max),
           false);
    return false;
  }
  v = static_cast<int>(x);
  return true;
}

bool Satzleser::Endliche_Zahl(double& x, const char* feld, long* pos) {
  std::string w;
  if (!Feldwort(w, *pos, feld)) return false;
  const char* p = w.c_str();
  char* end = nullptr;
  x = std::strtod(p, &end);
  if (end == p || *end != '\0') {
    Befund(*pos, feld, Worttext(w) + " ist keine Zahl", true);
    return false;
  }
  if (!std::isfinite(x)) {
    Befund(*pos, feld, Worttext(w) + " ist keine endliche Zahl", false);
    return false;
  }
  return true;
}

bool Satzleser::D(double& v, const char* feld, double min, double max) {
  double x = 0.0;
  long pos = 0;
  if (!Endliche_Zahl(x, feld, &pos)) return false;
  if (x < min || x > max) {
    Befund(pos, feld,
           Zahltext(x) + " liegt außerhalb von " + Zahltext(min) + " bis " + Zahltext(max), false);
    return false;
  }
  v = x;
  return true;
}

bool Satzleser::S(std::string& v, const char* feld) {
  std::string w;
  long pos = 0;
  if (!Feldwort(w, pos, feld)) return false;
  v = w;
  return true;
}

bool Satzleser::Ueberspringen(const char* feld) {
  std::string w;
  return S(w, feld);
}

bool Satzleser::D(double& v, const Field_Range& range) {
  double x = 0.0;
  long pos = 0;
  if (!Endliche_Zahl(x, range.field, &pos)) return false;
  // Taken as the file keeps it (a subnormal as 0), so that a save writes
  // what the program calculates with.
  const double kept = Kept_Value(range.keep, x);
  if (!In_Range(range, kept)) {
    Befund(pos, range.field, Range_Number_Text(x) + Range_Fault_Words(range), false);
    return false;
  }
  v = kept;
  return true;
}

std::string Listenplatz_Befund(const char* feld, int wert, int anzahl) {
  std::string text = std::string("Wert ") + feld + ": " + std::to_string(wert) + " ist kein Platz der Liste";
  if (anzahl > 0) text += " (0 bis " + std::to_string(anzahl - 1) + ")";
  return text;
}

}  // namespace kuvo
