#include "common/field_range.h"
#include "common/cformat.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "common/cformat.h"

namespace kuvo {

double Kept_Value(const File_Keep& keep, double v) {
  if (!std::isfinite(v)) return v;
  // Below the smallest full-precision double every form of the file
  // underflows: such a value is kept as 0, as every fixed form keeps it.
  if (std::fabs(v) < DBL_MIN) return 0.0;
  switch (keep.kind) {
    case File_Keep::Kind::Digits: break;
    case File_Keep::Kind::Decimals: v = Value_As_Written(v, keep.decimals); break;
    case File_Keep::Kind::Near_Decimals:
      if (Near_Decimals(v, keep.decimals)) v = Value_As_Written(v, keep.decimals);
      break;
    case File_Keep::Kind::Whole: v = std::round(v); break;
  }
  return v == 0.0 ? 0.0 : v;
}

bool In_Range(const Field_Range& r, double v) {
  if (!std::isfinite(v)) return false;
  if (std::fabs(v) < DBL_MIN) v = 0.0;  // a subnormal is kept as 0
  if (r.lower_open ? !(v > r.lower) : !(v >= r.lower)) return false;
  return v <= r.upper;
}

std::string Range_Number_Text(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0.0) v = 0.0;  // no sign on zero
  char buf[64];
  // A subnormal has fewer digits than "%.10g" shows: its shortest form
  // (1e-320, not 9.999888672e-321).
  if (std::fabs(v) < DBL_MIN) {
    const std::to_chars_result end = std::to_chars(buf, buf + sizeof buf - 1, v);
    *end.ptr = '\0';
    return buf;
  }
  Format_C(buf, sizeof buf, "%.10g", v);
  return buf;
}

namespace {

std::string With_Unit(const std::string& number, const char* unit) {
  if (unit == nullptr || *unit == '\0') return number;
  return number + " " + unit;
}

}  // namespace

std::string Range_Span_Text(const Field_Range& r) {
  std::string s = r.lower_open ? "über " : "";
  s += Range_Number_Text(r.lower) + " bis " + Range_Number_Text(r.upper);
  return With_Unit(s, r.unit);
}

std::string Range_Fault_Words(const Field_Range& r) {
  if (r.lower_open)
    return " muss größer als " + Range_Number_Text(r.lower) + " und höchstens " +
           With_Unit(Range_Number_Text(r.upper), r.unit) + " sein";
  return " liegt außerhalb von " + Range_Span_Text(r);
}

Range_Result Apply_Range(const Field_Range& r, double typed, double* value, std::string* message) {
  if (In_Range(r, typed)) {
    if (value != nullptr) *value = typed == 0.0 ? 0.0 : typed;
    return Range_Result::Taken;
  }
  const std::string head = std::string(r.field) + ": " + Range_Number_Text(typed) + Range_Fault_Words(r) + "; ";
  // A clamp needs a side to go to: a non-finite value and an open lower bound
  // have none that the user could have meant, so they are refused.
  const bool can_clamp = r.rule == Range_Rule::Clamp && std::isfinite(typed) &&
                         !(r.lower_open && typed <= r.lower);
  if (can_clamp) {
    const double bound = typed < r.lower ? r.lower : r.upper;
    if (value != nullptr) *value = bound;
    if (message != nullptr) *message = head + With_Unit(Range_Number_Text(bound), r.unit) + " eingesetzt.";
    return Range_Result::Clamped;
  }
  if (message != nullptr) *message = head + "der bisherige Wert bleibt.";
  return Range_Result::Refused;
}

Range_Result Accept_Typed(const Field_Range& r, double typed, double* value, std::string* message) {
  const double kept = Kept_Value(r.keep, typed);
  const Range_Result result = Apply_Range(r, kept, value, message);
  const bool same = kept == typed || (std::isnan(kept) && std::isnan(typed));
  if (result != Range_Result::Taken && message != nullptr && !same) {
    // "Feld: 1e-320 …" → "Feld: 1e-320 (gespeichert: 0) …": the value typed
    // and the value its file keeps.
    const std::string head = std::string(r.field) + ": ";
    const std::string kept_text = Range_Number_Text(kept);
    if (message->compare(0, head.size() + kept_text.size(), head + kept_text) == 0)
      message->replace(head.size(), kept_text.size(),
                       Range_Number_Text(typed) + " (gespeichert: " + kept_text + ")");
  }
  return result;
}

int Whole_Or(double v, int fallback) {
  if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))) return fallback;
  if (v != std::floor(v)) return fallback;
  return static_cast<int>(v);
}

Range_Result Accept_Whole(const Field_Range& r, double typed, int* value, std::string* message) {
  Field_Range whole = r;
  whole.keep = Keep_Whole();
  double v = *value;
  const Range_Result result = Accept_Typed(whole, typed, &v, message);
  // The range of a whole-number field lies within the int range; one that
  // does not (a table's fault) refuses what no int holds.
  const int n = Whole_Or(v, *value);
  if (result != Range_Result::Refused && n == *value && v != *value) {
    if (message != nullptr) {
      const Field_Range ganz{r.field, r.unit, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)};
      *message = std::string(r.field) + ": " + Range_Number_Text(typed) + Range_Fault_Words(ganz) +
                 "; der bisherige Wert bleibt.";
    }
    return Range_Result::Refused;
  }
  *value = n;
  return result;
}

std::string Out_Of_Range_Text(const Field_Range& r, double v) {
  return std::string(r.field) + " = " + With_Unit(Range_Number_Text(v), r.unit) + Range_Fault_Words(r);
}

void Keep_In_Range(std::string& first_fault, const Field_Range& r, double& v, double before) {
  // The value read is taken as its file keeps it (a subnormal as 0, a
  // seventh decimal of a six-decimal record rounded), so that the program
  // calculates with what a save writes.
  const double kept = Kept_Value(r.keep, v);
  if (In_Range(r, kept)) {
    v = kept;
    return;
  }
  if (first_fault.empty()) first_fault = Out_Of_Range_Text(r, v);
  v = before;
}

void Note_Out_Of_Range(std::string& first_fault, const Field_Range& r, const std::string& name, double v) {
  if (!first_fault.empty() || In_Range(r, v)) return;
  Field_Range named = r;
  named.field = name.c_str();
  first_fault = Out_Of_Range_Text(named, v);
}

std::string First_Out_Of_Range(const std::vector<Range_Value>& values) {
  for (const Range_Value& v : values)
    if (!In_Range(v.range, v.value)) return Out_Of_Range_Text(v.range, v.value);
  return std::string();
}

}  // namespace kuvo
