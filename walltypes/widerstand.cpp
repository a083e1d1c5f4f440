// The resistances of the design checks and the reasons of the checks that
// cannot be made.
#include "walltypes/widerstand.h"

#include <cmath>

namespace kuvo {

bool Widerstand_brauchbar(double r) { return std::isfinite(r) && r > 0.0; }

std::string Widerstand_Grund(const std::string& name, double r) {
  if (Widerstand_brauchbar(r)) return std::string();
  // Must come before the sign test: NaN and +infinity both fail r == 0.0 and would otherwise be
  // reported as " < 0".
  if (!std::isfinite(r)) return name + " nicht bestimmbar";
  return name + (r == 0.0 ? " = 0" : " < 0");
}

std::string Erster_Widerstand_Grund(std::initializer_list<Widerstand_Wert> liste) {
  for (const Widerstand_Wert& w : liste)
    if (!Widerstand_brauchbar(w.Wert)) return Widerstand_Grund(w.Name, w.Wert);
  return std::string();
}

bool Widerstaende_brauchbar(std::string* grund, std::initializer_list<Widerstand_Wert> liste) {
  const std::string g = Erster_Widerstand_Grund(liste);
  // Empty can only mean usable, since an unusable value adds a suffix even to an empty name.
  if (g.empty()) return true;
  if (grund != nullptr) Grund_merken(*grund, g);
  return false;
}

std::string Nicht_nachgewiesen_Text(const std::string& grund) {
  return std::string(kNicht_nachgewiesen) + ": " + grund;
}

void Grund_merken(std::string& grund, const std::string& neu) {
  if (grund.empty()) grund = neu;
}

std::string Gruende_verbunden(const std::string* erster, const std::string* ende) {
  std::string text;
  for (const std::string* g = erster; g != ende; ++g) {
    if (g->empty()) continue;
    // Testing the text, not the position, keeps skipped entries from leaving a stray separator:
    // "", "a", "", "b" gives "a; b".
    if (!text.empty()) text += "; ";
    text += *g;
  }
  return text;
}

// A message of only blanks and line feeds becomes empty, which Grund_merken and Gruende_verbunden
// treat as no reason.
std::string Als_Grund(std::string meldung) {
  while (!meldung.empty() && (meldung.back() == ' ' || meldung.back() == '\n')) meldung.pop_back();
  return meldung;
}

}  // namespace kuvo
