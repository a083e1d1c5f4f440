// The steel record's two lines in the project file.
#include <cstdio>
#include <cstdlib>

#include "common/cformat.h"
#include "common/files/satzleser.h"
#include "model/stahl_bereiche.h"
#include "common/files/record_text.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {

void Init_Stahl_Defaults(Stahl_Daten& rec) { rec = Stahl_Daten{}; }

int Translate_Alte_Stahlguete(int index) {
  switch (index) {
    case 3: return 4;   // S275 N/NL
    case 4: return 8;   // S275 M/ML
    case 6: return 9;   // S355 M/ML
    case 8: return 11;  // S460 M/ML
    default: return index;
  }
}

void Write_Stahl_Daten(FILE* file, const Stahl_Daten& r) {
  if (file == nullptr) return;
  Print_Kept(file, "    %d %d %d %d %d %d", r.Diagonale_Art, r.Stiel_Guete, r.Riegel_Guete,
               r.Diagonale_Guete, r.Stiel_Profil, r.Riegel_Profil);
  Print_Kept(file, " %d %.2f %.2f %.2f %.2f %.2f 1\n", r.Diagonale_Profil, r.Rundstahl_d,
               r.Flachstahl_h, r.Flachstahl_b, r.Diagonale_A, r.Hoehe);
  Print_Kept(file, "    %d %d %d %d %d %d", r.Nachweise, r.Nachweistyp, r.Grenz_ct, r.Begrenzung_Mpl,
               r.Normalspannungen, r.Schubspannungen);
  Print_Kept(file, " %d %d %d %d %d 1", r.Vergleichsspannungen, r.Plastizierung,
               r.Plastizierung_El747, r.Plastizierung_El749, r.Plastizierung_El750);
  // Slenderness and reduction factor are worked out anew from the others:
  // six decimals as always.
  Print_C(file, " %d %d %d %d %f %f 1", r.Biegeknicken, r.Knicklinie_Wahl, r.Knicklinie,
               r.Hohlprofil_Fertigung, r.Schlankheit, r.Abminderungsfaktor);
  // γM after DIN 18800 follows the last flag where it is not the default
  // (older files hold none, and a new start calculated with 1.1 what the
  // session had calculated with the typed γM).
  if (r.Gamma_M != Stahl_Daten{}.Gamma_M)
    Print_Kept(file, " 1 %.2f\n", r.Gamma_M);
  else
    std::fprintf(file, " 0\n");
}

namespace {

void Lies_Stahl_Daten(FILE* f, Stahl_Daten& r) {
  // A value that is missing or not a number stops the reading (the fields
  // after it keep their values); one that is not finite or out of range is
  // not taken. Either marks the record as refused.
  const Stahl_Daten vorher = r;
  Satzleser in(f);
  constexpr double G = kSatz_Grenze;
  int32_t flag = 0;
  // Kinds and grades are places in the page's lists: one outside its list
  // is refused, never taken as another grade.
  in.I(r.Diagonale_Art, "Art der Diagonalen", 0, kStahl_Diagonalarten - 1);
  in.I(r.Stiel_Guete, "Stahlgüte der Stiele", 0, kStahl_Gueten - 1);
  in.I(r.Riegel_Guete, "Stahlgüte des Riegels", 0, kStahl_Gueten - 1);
  in.I(r.Diagonale_Guete, "Stahlgüte der Diagonalen", 0, kStahl_Gueten - 1);
  in.I(r.Stiel_Profil, "Stiel_Profil");
  in.I(r.Riegel_Profil, "Riegel_Profil");
  in.I(r.Diagonale_Profil, "Diagonale_Profil");
  in.D(r.Rundstahl_d, "Rundstahl_d", 0.0, G);
  in.D(r.Flachstahl_h, "Flachstahl_h", 0.0, G);
  in.D(r.Flachstahl_b, "Flachstahl_b", 0.0, G);
  in.D(r.Diagonale_A, "Diagonale_A", 0.0, G);
  in.D(r.Hoehe, "Hoehe", 0.0, G);
  in.I(flag, "Kennung");
  if (flag != 0) {
    in.I(r.Nachweise, "Nachweise");
    in.I(r.Nachweistyp, "Nachweistyp");
    in.I(r.Grenz_ct, "Grenz_ct");
    in.I(r.Begrenzung_Mpl, "Begrenzung_Mpl");
    in.I(r.Normalspannungen, "Normalspannungen");
    in.I(r.Schubspannungen, "Schubspannungen");
    in.I(r.Vergleichsspannungen, "Vergleichsspannungen");
    in.I(r.Plastizierung, "Plastizierung");
    in.I(r.Plastizierung_El747, "Plastizierung_El747");
    in.I(r.Plastizierung_El749, "Plastizierung_El749");
    in.I(r.Plastizierung_El750, "Plastizierung_El750");
    if (!in.I(flag, "Kennung")) flag = 1;  // nothing more to read
  }
  if (flag != 0) {
    in.I(r.Biegeknicken, "Biegeknicken");
    in.I(r.Knicklinie_Wahl, "Knicklinie_Wahl");
    in.I(r.Knicklinie, "Knicklinie (a0 bis d)", 0, kStahl_Knicklinien - 1);
    in.I(r.Hohlprofil_Fertigung, "Hohlprofil_Fertigung");
    in.D(r.Schlankheit, "Schlankheit", 0.0, G);
    in.D(r.Abminderungsfaktor, "Abminderungsfaktor", 0.0, G);
    if (!in.I(flag, "Kennung")) flag = 1;
  }
  if (flag != 0) {
    int32_t fourth = 0;
    in.I(fourth, "Kennung");
    // γM after DIN 18800, where the record holds one; the default otherwise.
    r.Gamma_M = Stahl_Daten{}.Gamma_M;
    if (fourth != 0) in.D(r.Gamma_M, "Gamma_M", 0.0, G);
  }
  r.Lesefehler = in.Fehler();
  const std::string bereich = Stahl_Bereiche_Pruefen(r, vorher);
  if (r.Lesefehler.empty()) r.Lesefehler = bereich;
  if (flag != 0) return;
  // A file of the older grade numbering.
  r.Stiel_Guete = Translate_Alte_Stahlguete(r.Stiel_Guete);
  r.Riegel_Guete = Translate_Alte_Stahlguete(r.Riegel_Guete);
  r.Diagonale_Guete = Translate_Alte_Stahlguete(r.Diagonale_Guete);
}

}  // namespace

void Read_Stahl_Daten_Text(const std::string& text, Stahl_Daten& r) {
  r.Lesefehler.clear();
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    return;  // no record in the file: keep what the record holds
  Read_Record_Text(
      text,
      [&](FILE* f) {
        Lies_Stahl_Daten(f, r);
        return true;
      },
      [&] { r.Lesefehler = "Satz nicht lesbar"; });
}

}  // namespace kuvo
