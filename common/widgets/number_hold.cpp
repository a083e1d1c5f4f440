#include "common/widgets/number_hold.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/cformat.h"
#include "common/usermsg.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// The shortest text that reads back as the same double.
std::string Exact_Number(double v) {
  char text[40];
  for (int digits : {15, 17}) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  return text;
}

}  // namespace

File_Keep Hold_Keep(const Number_Hold& hold) {
  if (hold.whole_number) return Keep_Whole();
  if (hold.file_decimals >= 0) return Keep_Decimals(hold.file_decimals);
  return hold.range != nullptr ? hold.range->keep : Keep_Digits();
}

void Hold_Typed_Number(const Number_Hold& hold, double before, bool typed, double* number) {
  if (number == nullptr) return;
  const double value = *number;
  const bool changed = std::memcmp(&value, &before, sizeof value) != 0;
  // A number typed is held to the range even where it equals the value the
  // field holds (a 0 typed over the 0 of a field "über 0"), as one that
  // differs; a field left as it was is not.
  if (!changed && !typed) return;
  // A typed value is taken as its file keeps it, then held to the range.
  const File_Keep keep = Hold_Keep(hold);
  Range_Result bereich = Range_Result::Taken;
  *number = before;
  if (hold.range == nullptr) {
    *number = Kept_Value(keep, value);
  } else {
    Field_Range r = *hold.range;
    r.keep = keep;
    std::string message;
    bereich = Accept_Typed(r, value, number, &message);
    if (bereich != Range_Result::Taken) Show_User_Message("Fehler", {message});
    // What the entry took, held to the range other fields narrow it to (a
    // value beyond the entry is refused by the entry itself).
    if (bereich != Range_Result::Refused && hold.bounds) {
      Field_Range eng = hold.bounds(*hold.range);
      eng.keep = keep;
      const double genommen = *number;
      *number = before;
      const Range_Result enger = Accept_Typed(eng, genommen, number, &message);
      if (enger != Range_Result::Taken) {
        Show_User_Message("Fehler", {message});
        bereich = enger;
      }
    }
  }
  // The value the range took (or clamped), held to the rule with the
  // record's other fields: refused, the old value stays. A value typed over
  // the same held value is held to the rule as well (a switch of the section
  // can make the held value impossible): it is named, and stays only until
  // it is changed.
  if (bereich != Range_Result::Refused && hold.rule) {
    const std::string message = hold.rule();
    if (!message.empty()) {
      const bool gehalten = std::memcmp(number, &before, sizeof before) == 0;
      *number = before;
      const char* ende = gehalten ? "; der Wert muss geändert werden." : "; der bisherige Wert bleibt.";
      Show_User_Message("Fehler", {message + ende});
    }
  }
}

std::string Number_Hold_Words(const Number_Hold& hold) {
  if (hold.range == nullptr) return {};
  const Field_Range& r = *hold.range;
  std::string words = std::string("Bereich »") + r.field + "« " + (r.lower_open ? "über " : "") +
                      Exact_Number(r.lower) + " bis " + Exact_Number(r.upper);
  if (*r.unit != '\0') words += std::string(" ") + r.unit;
  words += r.rule == Range_Rule::Clamp ? ", begrenzen" : ", ablehnen";
  const File_Keep keep = Hold_Keep(hold);
  switch (keep.kind) {
    case File_Keep::Kind::Digits: break;
    case File_Keep::Kind::Decimals: words += ", " + std::to_string(keep.decimals) + " Dezimalen"; break;
    case File_Keep::Kind::Near_Decimals: words += ", " + std::to_string(keep.decimals) + " Dezimalen nahe"; break;
    case File_Keep::Kind::Whole: words += ", ganzzahlig"; break;
  }
  if (hold.rule) words += ", Feldregel";
  if (hold.bounds) words += ", eingeengt";
  return words;
}

void Set_Sheet_Number_Hold(int field, Number_Hold hold) {
  const std::string words = Number_Hold_Words(hold);
  Set_PS_Float_Check_(
      field, [hold = std::move(hold)](double before, bool typed, double* value) {
        Hold_Typed_Number(hold, before, typed, value);
      },
      words);
}

}  // namespace kuvo
