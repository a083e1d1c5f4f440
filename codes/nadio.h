// Number reading and writing shared by the readers and writers of the
// material blocks of the annex files.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <system_error>

#include "common/cformat.h"
#include "common/field_range.h"

namespace kuvo {

// The first fault met while a set file or a zone-table file is read
// completely: the file position of the word that could not be read (-1 when
// the fault has no place, such as a missing section) and what was wrong.
struct NAD_Read_Fault {
  long Offset = -1;
  std::string What;
  bool Any() const { return !What.empty(); }
};

// While a reader of a whole file runs, the scanners of its section bodies
// report their first failed read here; null (the default) reports nothing,
// as for the older list, whose bodies may end early.
NAD_Read_Fault*& NAD_Fault_Collector();
// Makes the scanners report into `fault` (null: nowhere) for the life of
// the object; the collector before is restored at its end.
class NAD_Collecting {
 public:
  explicit NAD_Collecting(NAD_Read_Fault* fault) : before_(NAD_Fault_Collector()) {
    NAD_Fault_Collector() = fault;
  }
  ~NAD_Collecting() { NAD_Fault_Collector() = before_; }
  NAD_Collecting(const NAD_Collecting&) = delete;
  NAD_Collecting& operator=(const NAD_Collecting&) = delete;

 private:
  NAD_Read_Fault* before_;
};

// Records a fault in the collector unless it holds one already.
void NAD_Report_Fault(long offset, const std::string& what);
// The line (from 1) of a file position; 0 for a position of -1.
int NAD_Line_Of(FILE* file, long offset);
// After a section body: only blanks and line ends may follow up to the end
// of the file or a word that begins with one of the characters of
// `what_follows` (null: only the end of the file). Anything else is reported as left over.
bool NAD_Check_Rest(FILE* file, const char* what_follows);
// In a set file: nothing more on the line a body ended on, then (after
// blank lines) the line that begins with `key` (blanks before it allowed);
// the file stands after it. Reports and answers false otherwise.
bool NAD_Expect_Key_Line(FILE* file, const char* key);
// A file that does not end with a line end was cut off: reported.
bool NAD_Check_Line_End(FILE* file);

// Reads the numbers of a section body one after the other, one word at a
// time: a number is a whole word (no letter after it) and finite, an integer
// has no decimal point. The first word that cannot be read stops the scan:
// the file is put back before that word, every later read answers false and
// leaves its field as it was, so that a body that breaks off keeps the
// defaults of its remaining fields. The failure goes to the fault collector.
class NAD_Scanner {
 public:
  explicit NAD_Scanner(FILE* file) : file_(file) {}
  bool Int(int& field) {
    if (!ok_) return false;
    const long start = Next_Word();
    int value = 0;
    const char* first = word_.c_str();
    if (*first == '+') ++first;
    const char* last = word_.c_str() + word_.size();
    const auto done = std::from_chars(first, last, value);
    if (word_.empty() || done.ec != std::errc() || done.ptr != last)
      return Fail(start, "keine ganze Zahl");
    field = value;
    return true;
  }
  bool Num(double& field) {
    if (!ok_) return false;
    const long start = Next_Word();
    char* end = nullptr;
    const double value = word_.empty() ? 0.0 : std::strtod(word_.c_str(), &end);
    if (word_.empty() || end != word_.c_str() + word_.size()) return Fail(start, "keine Zahl");
    if (!std::isfinite(value)) return Fail(start, "kein endlicher Zahlenwert");
    field = value;
    return true;
  }
  // Reads a number held to its range: a number outside is refused at its
  // own place (the message names its line, the field and the range) and the
  // field keeps its value.
  bool Num(double& field, const Field_Range& range) {
    double value = field;
    if (!Num(value)) return false;
    if (!In_Range(range, value)) {
      Refuse(Out_Of_Range_Text(range, value));
      return false;
    }
    field = value;
    return true;
  }
  // A number the current layout no longer keeps, held to the range of what
  // its place holds.
  bool Skip(const Field_Range& range) {
    double dropped = range.lower;
    return Num(dropped, range);
  }
  // Reads one word (at most 99 characters) without converting it.
  bool Word(std::string& word) {
    if (!ok_) return false;
    const long start = Next_Word();
    if (word_.empty() || word_.size() > 99) return Fail(start, "kein Wort");
    word = word_;
    return true;
  }
  // Reads a number that the current layout no longer keeps.
  bool Skip() {
    double dropped = 0.0;
    return Num(dropped);
  }
  bool Ok() const { return ok_; }
  // The file position of the word read last (-1 before the first).
  long Last_Start() const { return last_start_; }
  // Records a fault found by the caller (a value out of its range) at the
  // given file position, or at the word read last.
  void Refuse(const std::string& what, long at = -2) {
    Fail(at == -2 ? last_start_ : at, what, false);
  }

 private:
  // Skips blanks and line ends and reads the word that follows (empty at the
  // end of the file); answers the position of its first character.
  long Next_Word() {
    word_.clear();
    int c;
    do {
      c = std::fgetc(file_);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v');
    long start = std::ftell(file_);
    if (c == EOF) return last_start_ = start;
    start -= 1;
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' &&
           c != '\v') {
      if (word_.size() < 400) word_ += static_cast<char>(c);
      c = std::fgetc(file_);
    }
    if (c != EOF) std::ungetc(c, file_);
    return last_start_ = start;
  }
  bool Fail(long start, const std::string& what, bool put_back = true) {
    if (put_back && start >= 0) std::fseek(file_, start, SEEK_SET);
    ok_ = false;
    NAD_Read_Fault* fault = NAD_Fault_Collector();
    if (fault != nullptr && !fault->Any()) {
      fault->Offset = start;
      if (word_.empty() && put_back)
        fault->What = "Zahl fehlt (die Datei endet vorher)";
      else if (put_back && word_[0] == '#')
        fault->What = "Zahl fehlt (der Abschnitt endet vor «" + word_.substr(0, 20) + "»)";
      else if (put_back)
        fault->What = "«" + word_.substr(0, 40) + "» ist " + what;
      else
        fault->What = what;
    }
    return false;
  }

  FILE* file_;
  bool ok_ = true;
  std::string word_;
  long last_start_ = -1;
};

// Writes the numbers of a section body, each after one blank; the first
// failed write stops the writer, and Ok() reports it.
class NAD_Writer {
 public:
  explicit NAD_Writer(FILE* file) : file_(file) {}
  void Int(int value) {
    if (ok_) ok_ = std::fprintf(file_, " %d", value) >= 0;
  }
  // A number with `decimals` places, as the layout of the section has it
  // (" %.2f", " %lf"). A value those places do not hold exactly (a k_mod of
  // 0.625 under "%.2f") is written in its shortest exact form instead, so
  // that reading the file gives back the very same number.
  void Num(double value, int decimals) {
    if (!ok_) return;
    char text[64];
    Format_C(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) != value) {
      const auto done = std::to_chars(text, text + sizeof text - 1, value);
      *done.ptr = '\0';
    }
    ok_ = std::fprintf(file_, " %s", text) >= 0;
  }
  void Text(const char* text) {
    if (ok_) ok_ = std::fputs(text, file_) >= 0;
  }
  void End_Line() { Text("\n"); }
  bool Ok() const { return ok_ && !std::ferror(file_); }

 private:
  FILE* file_;
  bool ok_ = true;
};

}  // namespace kuvo
