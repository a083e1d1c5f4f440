#include "common/field_range.h"
#include "common/cformat.h"

#include <cmath>
#include <cstdio>

namespace kuvo {

bool In_Range(const Field_Range& r, double v) {
  if (!std::isfinite(v)) return false;
  if (r.lower_open ? !(v > r.lower) : !(v >= r.lower)) return false;
  return v <= r.upper;
}

std::string Range_Number_Text(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0.0) v = 0.0;  // no sign on zero
  char buf[64];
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

std::string Out_Of_Range_Text(const Field_Range& r, double v) {
  return std::string(r.field) + " = " + With_Unit(Range_Number_Text(v), r.unit) + Range_Fault_Words(r);
}

void Keep_In_Range(std::string& first_fault, const Field_Range& r, double& v, double before) {
  if (In_Range(r, v)) return;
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
