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

struct Field_Range {
  const char* field = "";  // name as the page shows it, e.g. "Wanddicke t"
  const char* unit = "";   // unit of the page, "" when the value has none
  double lower = 0.0;
  double upper = 0.0;
  bool lower_open = false;  // the value must be greater than lower (lengths > 0)
  Range_Rule rule = Range_Rule::Refuse;
};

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
