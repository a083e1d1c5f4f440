// Whether the program's results are current, and the one place that
// decides it (distribution/ergebnisstand.cpp): the change counter of the
// inputs (common/changes/eingabestand.h) and a fingerprint of every input, both
// noted by each pass of the program. The tab switch, printing, "Ende", the
// exchange functions and the update of the automatic loads ask here and
// calculate only when the results are not current.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/usermsg.h"

namespace kuvo {

// The fingerprint covers the project as a save writes it, the annex record
// in force, the host application and what the modules keep outside the
// project file. The results are current while counter and fingerprint stand.

// The fingerprint of the inputs as they now stand.
uint64_t Eingaben_Fingerabdruck();
// True when the program's record holds the results of the inputs as they
// now stand (false before the first pass).
bool Ergebnisse_aktuell();
// The program's results no longer stand for its inputs (another record was
// calculated, the calculation state was reset).
void Ergebnisse_veraltet();

// What a call that finds the results current does with the messages the
// calculation showed: show them again (where a calculation always ran, the
// user sees them each time), or not (where none ran).
enum class Meldungen_der_Rechnung { wiederholen, nicht_wiederholen };
// The program's pass when the results are not current; otherwise nothing is
// computed.
void Rechne_wenn_noetig(Meldungen_der_Rechnung meldungen);
// Passes of the program made since the start (tests, benchmarks).
uint64_t Anzahl_Rechnungen();

// The files "Ende" wrote: the project saved and the document (empty when
// none was written).
struct Ende_Dateien {
  std::string projekt;
  std::string dokument;
};

// Test support: the file that receives the differences the comparison
// below finds (the variable KUVO_ERGEBNISPRUEFUNG); null when the runs are
// not compared.
const char* Ergebnispruefung_Bericht();
// Test support: when the results are current, a new process started on the
// project as saved at this moment (in a folder of its own, with the
// component's side files) must give the same values: the code, every
// element's values and result state, what tab 5 shows, the document (dates
// and times masked) and the project as it then saves it; at "Ende" (`ende`
// given) also the bytes of the files written there against those the new
// process writes, and, when the document written there is the one printed
// last (Note_Druckausgabe), the text of the PDF beside it, once the print
// tool's runs have ended, against that of the new process's print of its
// own document. Answers empty when they agree or the results are not
// current, else the first difference and where it lies.
std::string Vergleiche_mit_neuem_Prozess(const Ende_Dateien* ende = nullptr);
// Test support of that comparison: the print tool was started on the
// document (it puts the PDF beside it). Noted only while runs are compared.
void Note_Druckausgabe(const std::string& dokument);
// The new process's side of that comparison: calculates the project it read
// and writes its values to `path` (KUVO_NEUER_PROZESS at start-up).
bool Schreibe_Ergebnis_Abzug(const std::string& path);

// Inside the calculation driver: the program's pass notes what its results
// were computed from; `meldungen` are the messages the pass showed.
void Note_Ergebnis_Stand(std::vector<Gezeigte_Meldung> meldungen);

}  // namespace kuvo
