// Maximum-utilisation accessors of the timber results and the reasons of a
// result that is not valid.
#include "walltypes/timber/holz_result.h"

#include <iterator>

#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

// An error's text as a reason (some texts end with a blank).
std::string Fehler_als_Grund(const timber::Holz_Regeln& regeln, int code) { return Als_Grund(Get_Holz_Fehlermeldung(code)); }

}  // namespace

// The −1.0 for a null or invalid record equals the mark of a switched-off check, so a caller
// cannot tell the two apart by the value.
double Get_Holztafel_MaxAusnutzung(const Holztafel_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->eta_max : -1.0;
}

double Get_Holzstuetze_MaxAusnutzung(const Holzstuetze_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->eta_max : -1.0;
}

// A record of another type fails the cast and gives empty text, as null does. The bounds on `p`
// keep the index inside Grund, which has kHT_Anzahl entries.
std::string Get_Holztafel_Grund(const Objekt_Result* r, Holztafel_Pruefung p) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const auto* w = dynamic_cast<const Holztafel_Result*>(r);
  if (w == nullptr || w->Zustand == 0 || p < 0 || p >= kHT_Anzahl) return std::string();
  // The finding goes first because it stands for every check, whichever `p` is asked.
  if (!w->Befund.empty()) return w->Befund;
  // Can be empty although the wall is invalid: check `p` itself was made or is off.
  if (w->Zustand == kHolz_Nicht_nachgewiesen) return w->Grund[p];
  return Fehler_als_Grund(regeln, w->Zustand);
}

std::string Get_Holztafel_Gruende(const Objekt_Result* r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const auto* w = dynamic_cast<const Holztafel_Result*>(r);
  if (w == nullptr || w->Zustand == 0) return std::string();
  if (!w->Befund.empty()) return w->Befund;
  if (w->Zustand != kHolz_Nicht_nachgewiesen) return Fehler_als_Grund(regeln, w->Zustand);
  return Gruende_verbunden(std::begin(w->Grund), std::end(w->Grund));
}

bool Is_Holztafel_ohne_Nachweise(const Objekt_Result* r) {
  const auto* w = dynamic_cast<const Holztafel_Result*>(r);
  // Code 1101 with an empty Befund gives false, since single checks may then still hold values;
  // 1101 with a finding gives true.
  return w != nullptr && w->Zustand != 0 && (!w->Befund.empty() || w->Zustand != kHolz_Nicht_nachgewiesen);
}

std::string Get_Holzstuetze_Grund(const Objekt_Result* r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const auto* s = dynamic_cast<const Holzstuetze_Result*>(r);
  if (s == nullptr || s->Zustand == 0) return std::string();
  // Only 1101 has its reason in the record; another code, such as 83, is turned into its message.
  if (s->Zustand == kHolz_Nicht_nachgewiesen) return s->Grund;
  return Fehler_als_Grund(regeln, s->Zustand);
}

}  // namespace kuvo
