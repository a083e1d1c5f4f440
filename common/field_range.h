// The admissible range of one input field: what the page accepts, what the
// project file reader takes and what the calculation computes with. Each
// record keeps a table of these beside its definition; the page, the reader
// and the check look the field up there, so the three never disagree
// (docs/input-ranges.md lists the tables).
//
// A value outside the range is refused (the old value stays) or clamped to
// the nearest bound, as the field's rule says; either way the user gets a
// message naming the field, the value typed and the range. Non-finite values
// are outside every range.
#pragma once

#include <string>
#include <vector>

namespace kuvo {

enum class Range_Rule {
  Refuse,  // a value outside keeps the old value
  Clamp,   // a value outside is set to the nearest bound
};

// What the project file keeps of a field's value: the value a new start
// reads back for it. A page takes a typed value as its file keeps it before
// the range sees it (`Accept_Typed`), so that the program never calculates
// with a value its saved project does not hold.
struct File_Keep {
  enum class Kind : unsigned char {
    // Every digit: the record writers of `Print_Kept` (common/cformat.h)
    // write a value with its usual decimals where that text reads it back,
    // else with the digits that do. A number below the smallest full-
    // precision double (2.2e-308, a subnormal: 1e-320) has fewer digits
    // than any other and underflows the written forms; it is kept as 0.
    Digits,
    // Fixed decimals: the value the text "%.*f" reads back (the masonry
    // and concrete records, six decimals).
    Decimals,
    // The decimals where the value lies within a relative 1e-12 of them,
    // else every digit (the factors of an action: "0.24" for 0.8 · 0.3).
    Near_Decimals,
    // A whole number (a count, a number of an element): rounded to the
    // nearest whole number, written without decimals.
    Whole,
  };
  Kind kind = Kind::Digits;
  int decimals = 0;  // Decimals and Near_Decimals
};

inline constexpr File_Keep Keep_Digits() { return {}; }
inline constexpr File_Keep Keep_Decimals(int decimals) { return {File_Keep::Kind::Decimals, decimals}; }
inline constexpr File_Keep Keep_Near_Decimals(int decimals) { return {File_Keep::Kind::Near_Decimals, decimals}; }
inline constexpr File_Keep Keep_Whole() { return {File_Keep::Kind::Whole, 0}; }
// The masonry and concrete records write their numbers with six decimals
// ("%lf").
inline constexpr File_Keep kKeep_Sechs_Dezimalen = Keep_Decimals(6);

// The value the file gives back for v written as `keep` says; non-finite
// values stay as they are, -0 becomes 0.
double Kept_Value(const File_Keep& keep, double v);

struct Field_Range {
  const char* field = "";  // name as the page shows it, e.g. "Wanddicke t"
  const char* unit = "";   // unit of the page, "" when the value has none
  double lower = 0.0;
  double upper = 0.0;
  bool lower_open = false;  // the value must be greater than lower (lengths > 0)
  Range_Rule rule = Range_Rule::Refuse;
  File_Keep keep = {};  // what the project file keeps of the value
};

// An entry with what its file keeps set: `With_Keep(kEntry, Keep_Decimals(6))`.
inline constexpr Field_Range With_Keep(Field_Range r, File_Keep keep) {
  r.keep = keep;
  return r;
}

// True when v is finite and within the range.
bool In_Range(const Field_Range& r, double v);

// "0 bis 100 %", "über 0 bis 200 cm": the range as the tables name it.
std::string Range_Span_Text(const Field_Range& r);

// The words that follow a value found outside the range, as the messages
// say them: " liegt außerhalb von 0 bis 100 %" for a closed range; an open
// lower bound, which "von … bis" cannot say, as
// " muss größer als 0 und höchstens 200 cm sein".
std::string Range_Fault_Words(const Field_Range& r);

// A number as the messages show it: shortest form, at most 10 significant
// digits, no sign on zero.
std::string Range_Number_Text(double v);

enum class Range_Result { Taken, Clamped, Refused };

// Checks a typed value against the range. Taken: *value = typed. Clamped:
// *value = the nearest bound. Refused: *value unchanged. For Clamped and
// Refused, *message (when given) receives the one-line message:
//   "Wanddicke t: -1 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."
//   "Anteil p: 120 liegt außerhalb von 0 bis 100 %; 100 % eingesetzt."
Range_Result Apply_Range(const Field_Range& r, double typed, double* value, std::string* message);

// A typed value as the page takes it: first made what the file keeps
// (`r.keep`), then held to the range (Apply_Range). Where the file keeps
// another value than the one typed, the message names both:
//   "Breite b: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 100 cm sein; der bisherige Wert bleibt."
// Taken, *value is the value kept (1.5 for a whole number typed 1.5 is 2).
Range_Result Accept_Typed(const Field_Range& r, double typed, double* value, std::string* message);

// A typed or read number of a field of whole numbers, as an int: the value
// the file keeps (rounded), held to the range first. Refused (a value
// outside the range, or one no int holds), *value stays and *message names
// the field and its range; a clamp sets the bound. Never casts a double an
// int cannot hold.
Range_Result Accept_Whole(const Field_Range& r, double typed, int* value, std::string* message);

// A double as an int where it is a whole number within the int range, else
// `fallback`: the one conversion for values whose range was checked before
// and for those that come from outside (a file, the plan).
int Whole_Or(double v, int fallback);

// The message of a value found outside the range where it cannot be
// corrected (a record read from a file, an element before its check):
//   "Wanddicke t = -1 cm muss größer als 0 und höchstens 200 cm sein"
std::string Out_Of_Range_Text(const Field_Range& r, double v);

// A value read from a file, checked against its range: outside, it is not
// taken (v gets back `before`, the value the field had before the record was
// read) and the first such finding is kept in first_fault.
void Keep_In_Range(std::string& first_fault, const Field_Range& r, double& v, double before);

// A value of one of several places that share a range, checked under the
// name of its place ("kmod (Nutzungsklasse 1, ständig)"): outside, the
// first such finding is kept in first_fault as Out_Of_Range_Text words it.
void Note_Out_Of_Range(std::string& first_fault, const Field_Range& r, const std::string& name, double v);

// A value together with the range it belongs to.
struct Range_Value {
  const Field_Range& range;
  double value;
};

// The text of the first value outside its range (Out_Of_Range_Text), empty
// when every value is within its range.
std::string First_Out_Of_Range(const std::vector<Range_Value>& values);

}  // namespace kuvo
