// The host application number handed to the engines by their caller.
#include "codes/anwendung.h"

namespace kuvo {

namespace {
// Process state: the host names one application for the whole run.
Bemessungs_Anwendung Aktuell;
}  // namespace

void Setze_Bemessungs_Anwendung(int nummer) { Aktuell.Nummer = nummer; }

int Bemessungs_Anwendungsnummer() { return Aktuell.Nummer; }

}  // namespace kuvo
