// Error and note texts of the connection calculation.
#include "timber/fasteners/vm_meldungen.h"

#include <string>

#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

extern const VM_Meldungstext kVM_Fehlertexte[];
extern const int kVM_Fehlertexte_Anzahl;
extern const VM_Meldungstext kVM_Meldungstexte[];
extern const int kVM_Meldungstexte_Anzahl;

namespace {

const VM_Meldungstext* Find_Text(const VM_Meldungstext* tabelle, int anzahl, int code) {
  for (int k = 0; k < anzahl; ++k)
    if (tabelle[k].code == code) return &tabelle[k];
  return nullptr;
}

// "%%" prints one percent sign; each "%s" takes the next sign: the increment
// sign before "Rk" / "Fv,Rk" for the codes 1000 to 1003, else the diameter
// sign and the greater-or-equal sign before "8 mm".
std::string Format_Text(const char* format, int code) {
  static const char* const kDelta[] = {"ú"};
  static const char* const kDurchmesser[] = {"î", "‗"};
  const bool delta = code >= 1000 && code <= 1003;
  const char* const* zeichen = delta ? kDelta : kDurchmesser;
  const int anzahl = delta ? 1 : 2;
  int naechstes = 0;
  std::string out;
  for (const char* p = format; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else if (p[0] == '%' && p[1] == 's') {
      if (naechstes < anzahl) out += zeichen[naechstes++];
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

bool Is_Format(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (p[0] == '%' && (p[1] == '%' || p[1] == 's')) return true;
  return false;
}

std::string Answer(const Holz_Regeln& regeln, const VM_Meldungstext* tabelle, int anzahl, int code, const char* ersatz) {
  if (code == 0) return {};
  if ((code == 1000 || code == 1001) && regeln.EC_Modus() && regeln.Nationale_Regeln() == 0)
    return " ";
  const VM_Meldungstext* zeile = Find_Text(tabelle, anzahl, code);
  const char* text = nullptr;
  if (zeile != nullptr) {
    text = regeln.EC_Modus() ? zeile->ec : zeile->din;
    // A code without a text in this wording takes the other wording's text,
    // never an earlier message.
    if (text == nullptr) text = regeln.EC_Modus() ? zeile->din : zeile->ec;
  }
  if (text == nullptr) return ersatz + std::to_string(code);
  if (!Is_Format(text)) return text;
  return Format_Text(text, code);
}

}  // namespace

std::string Get_VM_Fehlermeldung(const Holz_Regeln& regeln, int code) {
  if (code == 5) return "Verbindungsmittel zu kurz";
  return Answer(regeln, kVM_Fehlertexte, kVM_Fehlertexte_Anzahl, code, "Fehler ");
}

std::string Get_VM_Meldung(const Holz_Regeln& regeln, int code) {
  return Answer(regeln, kVM_Meldungstexte, kVM_Meldungstexte_Anzahl, code, "Meldung ");
}

}  // namespace kuvo::timber
