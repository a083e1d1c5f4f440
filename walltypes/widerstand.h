// The resistances of the design checks. A check divides its action by a
// resistance, strength or capacity, or compares the action against it; one
// that is 0, below 0 or not a finite number carries nothing. Such a check is
// not made: the element is "nicht nachgewiesen" with a reason that names the
// missing quantity ("Schubfestigkeit der Beplankung hinten f_v,d = 0"),
// never "erfüllt" with a utilisation of 0 and never "nicht erfüllt" with a
// utilisation worked out of nothing.
#pragma once

#include <initializer_list>
#include <string>

namespace kuvo {

// The words before the reason in panels, tables and the summary.
inline constexpr const char* kNicht_nachgewiesen = "nicht nachgewiesen";

// True for a finite resistance above 0.
bool Widerstand_brauchbar(double r);

// The reason for a resistance that is not usable: "<name> = 0" (0 or -0),
// "<name> < 0" or "<name> nicht bestimmbar" (not a finite number); empty for
// a usable one.
std::string Widerstand_Grund(const std::string& name, double r);

// A quantity that a check needs, with its value.
struct Widerstand_Wert {
  std::string Name;
  double Wert;
};
// The reason of the first quantity of the list that is not usable, in the
// order the check takes them (the inputs before what is worked out of them,
// so that the reason names the cause); empty when all are usable.
std::string Erster_Widerstand_Grund(std::initializer_list<Widerstand_Wert> liste);

// True when every quantity of the list is usable; otherwise the first that
// is not is named in `grund` (when given and still empty) and the answer is
// false: the check that needs them is not made.
bool Widerstaende_brauchbar(std::string* grund, std::initializer_list<Widerstand_Wert> liste);

// "nicht nachgewiesen: <grund>".
std::string Nicht_nachgewiesen_Text(const std::string& grund);

// Keeps the first reason of a check: `grund` takes `neu` while it is empty.
void Grund_merken(std::string& grund, const std::string& neu);

// The reasons of the checks of one element [erster, ende) joined by "; ",
// the empty ones left out.
std::string Gruende_verbunden(const std::string* erster, const std::string* ende);

// An error message taken as a reason: without the blanks and line feeds at
// its end.
std::string Als_Grund(std::string meldung);

}  // namespace kuvo
