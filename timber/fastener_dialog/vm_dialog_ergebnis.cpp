// The result strip of the fastener dialog: the connection of the edited
// side is calculated, and the strip shows the calculation's error or the
// capacities and the minimum spacings with a red or green mark per value.
// On top of the calculation the dialog checks how the rows fit into the
// member and the spacing and staple limits of wall sheathings.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/widgets/viewarea.h"
#include "common/cformat.h"
#include "host/velkwin.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber {

namespace vm_dialog {

namespace {


std::string Zahl(const char* format, double wert) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, format, wert);
  return puffer;
}

// Whether a code has a note text of its own: the notes' fallback "Meldung
// <code>" tells the engineer nothing beside the error text above it.
bool Hat_VM_Meldung(const Holz_Regeln& regeln, int code) {
  const std::string text = Get_VM_Meldung(regeln, code);
  return !text.empty() && text != "Meldung " + std::to_string(code);
}

// Which k_mod the design value of the design-value method holds: those of
// the dialog's load-duration class, of member 1 (the sheathing, or a
// board) and of member 2 (the stud, or the other board); a wall takes the
// classes of its load groups.
std::string Bemessungswert_Text(bool ec, bool tafel, const VM_Ergebnis& erg) {
  char puffer[200];
  Format_C(puffer, sizeof puffer,
           tafel ? "%s mit k_mod der KLED mittel: Beplankung %.2f, Rippe %.2f; die Wand rechnet mit "
                        "der KLED ihrer Lastfallgruppen"
                      : "%s mit k_mod der KLED mittel: Bretter %.2f / %.2f; die Wand rechnet mit der "
                        "KLED ihrer Lastfallgruppen",
           ec ? "F_v,Rd" : "R_d", erg.kmod1, erg.kmod2);
  return puffer;
}

}  // namespace

Reihen Reihengeometrie(const VM_Dialogdaten& b, const double* a_1, const double* a_2,
                       int reihen_index) {
  return Calc_VM_Reihen(10.0 * std::min(b.Arbeit.Rippe_b1, b.Arbeit.Rippe_b2), reihen_index + 1, a_1, a_2);
}

int Pruefungen(const VM_Dialogdaten& b, const VM_Dialogwerte& w, int typ, const Reihen& r,
               const double* a_1, const double* a_2, int material1) {
  VM_Anordnung a;
  a.typ = typ;
  a.d = w.d;
  a.a_v = w.a_v;
  a.tafel = b.Arbeit.Reihen_fest == 0;
  a.material1 = material1;
  return Check_VM_Anordnung(a, r, a_1, a_2);
}

int Fill_VM_Ergebnis(const VM_Dialog& dialog, int area, int breite, int hoehe,
                     VM_Dialogdaten* block, int seite) {
  const Holz_Regeln& regeln = dialog.Regeln;
  VM_Verbindung vm;
  Fill_VM_Verbindung(regeln, dialog.Werte, block, seite, &vm);
  VM_Ergebnis erg{};
  // A fastener (a catalogue choice too) that ends in the member it passes
  // holds nothing: the sheet names it, as the wall's reader and calculation
  // do, instead of the calculation's penetration error.
  const std::string zu_kurz = VM_Laenge_Fehler(Abmessungen(dialog.Werte, *block, seite));
  const int fehler = !zu_kurz.empty() ? kVM_Fehler_zu_kurz : Calc_VM_Verbindung(regeln, vm, &erg, &dialog.Kataloge);
  const Farben& f = dialog.Farben;
  if (fehler != 0) {
    const int y_text = Show_VM_Fehler(regeln, area, 0, 0, breite, hoehe, fehler);
    const std::string text = !zu_kurz.empty() ? zu_kurz : Hat_VM_Meldung(regeln, fehler) ? Get_VM_Meldung(regeln, fehler) : "";
    // The note under the error's text, right of the warning sign.
    if (area >= 0 && !text.empty())
      Add_Wrapped_Text_to_Area(area, 105, y_text, breite - 60, hoehe - 86, kSchrift, _BLACK_CI, text.c_str(), 18);
    return fehler;
  }

  const VM_Dialogwerte& w = dialog.Werte;
  const bool tafel = block->Arbeit.Reihen_fest == 0;
  const Reihen r = Reihengeometrie(*block, erg.Abstaende1, erg.Abstaende2, w.Reihen);
  double a_1[6], a_2[6];
  std::copy(erg.Abstaende1, erg.Abstaende1 + 6, a_1);
  std::copy(erg.Abstaende2, erg.Abstaende2 + 6, a_2);
  // In a timber frame wall the sheathing's fasteners stand at least 20 d
  // apart along the edge.
  if (tafel) a_1[A1] = 20.0 * w.d;
  const int material1 = block->Arbeit.Beplankung_Art[seite == 1 ? 1 : 0];
  const int code = Pruefungen(*block, w, vm.Typ, r, a_1, a_2, material1);
  if (area < 0) {
    Show_VM_Fehler(regeln, area, 0, 0, breite, hoehe, code);
    return code;
  }

  // The strip.
  // The frame (12 pixels below the picture's top) ends on the page's last
  // visible line, 68 pixels above the foot. Its picture has a tick for a
  // fastener the sheet takes; beside a finding of the sheet's own (the
  // message under the capacities) it has an exclamation mark instead.
  Add_Picture_to_Area(area, code == 0 ? "Results.bmp" : "Results-Befund.bmp", 0, Ergebnis_Oben(hoehe) - 12,
                      breite - 36, hoehe - 68, f.Hintergrund);
  Add_Line_to_Area(area, 10, hoehe - 151, 415, hoehe - 151, _BLACK_CI);
  Add_Line_to_Area(area, 120, hoehe - 175, 120, hoehe - 110, _BLACK_CI);
  Add_Line_to_Area(area, 204, hoehe - 175, 204, hoehe - 110, _BLACK_CI);
  Add_Text_to_Area(area, 10, hoehe - 160, "Tragfähigkeiten", kSchrift, _BLACK_CI, 0);
  Add_Text_to_Area(area, 130, hoehe - 160, "Abstände", kSchrift, _BLACK_CI, 0);
  // The heading letters stand over the right end of their column's values.
  const char* const indizes[6] = {"1", "2", "3,c", "3,t", "4,c", "4,t"};
  for (int i = 0; i < 6; ++i) {
    Add_Text_to_Area(area, 218 + 37 * i, hoehe - 160, "a", kSchrift, _BLACK_CI, 0);
    Add_Text_to_Area(area, 225 + 37 * i, hoehe - 157, indizes[i], 0x1002, _BLACK_CI, 0);
  }

  // Capacities: per board in solid timber walls, per n rows in frame walls.
  const bool ec = regeln.EC_Modus() != 0;
  const int y1 = hoehe - 137, y2 = hoehe - 120;
  const double faktor = tafel ? r.n : 1.0;
  auto kapazitaet = [&](int y, const char* buchstabe, const char* index, double wert) {
    Add_Text_to_Area(area, 10, y, buchstabe, kUeberschrift, _BLACK_CI, 0);
    Add_Text_to_Area(area, 21, y + 2, index, 0x10002, _BLACK_CI, 0);
    Add_Text_to_Area(area, 50, y, Zahl("  %5.0f N", wert).c_str(), kUeberschrift, _BLACK_CI, 0);
  };
  // The design-value method gives the design capacity itself: it is shown
  // in place of the characteristic one, with the k_mod it was computed with.
  const bool bemessung = vm.Verfahren == kVM_Bemessungswerte_Verfahren;
  if (bemessung)
    kapazitaet(y1, ec ? "F" : "R", ec ? "v,Rd" : "d", faktor * erg.Rd_Gesamt);
  else
    kapazitaet(y1, ec ? "F" : "R", ec ? "v,Rk" : "k", faktor * erg.Rk_Gesamt);
  kapazitaet(y2, ec ? "F" : "R", ec ? "ax,Rk" : "ax,k", faktor * erg.Axial.Rax_k);
  Add_Text_to_Area(area, 130, y1, tafel ? "Beplankung" : "Bretter", kSchrift, _BLACK_CI, 0);
  if (tafel) Add_Text_to_Area(area, 130, y2, "Rippen", kSchrift, _BLACK_CI, 0);

  if (code != 0)
    Add_Text_to_Area(area, 10, hoehe - 93, Get_VM_Fehlermeldung(regeln, code).c_str(), kSchrift, _BLACK_CI, 0);

  // Spacing table: a1, a2, a3,c, a3,t, a4,c, a4,t (to x 430; the notes
  // stand right of it, from 437, and end before the tick of the frame).
  const double halbe_breite = 5.0 * block->Arbeit.Rippe_b1;  // half the width in mm
  auto zeile = [&](int y, const double* a) {
    const struct {
      int x;
      int index;
    } spalten[] = {{200, A1}, {237, A2}, {274, A3c}, {311, A3t}, {348, A4c}, {385, A4t}};
    for (const auto& s : spalten) {
      const double wert = a[s.index];
      int farbe = _BLACK_CI;
      if (s.index == A1) farbe = w.a_v < wert ? f.Rot : f.Gruen;
      if (s.index == A2) farbe = (r.n > 1 && r.s < wert) ? f.Rot : f.Gruen;
      if (s.index == A4c || s.index == A4t) farbe = halbe_breite < wert ? f.Rot : f.Gruen;
      Add_Text_to_Area(area, s.x, y, Zahl("  %4.0f", wert).c_str(), kSchrift, farbe, 0);
    }
  };
  zeile(y1, a_1);
  if (tafel) zeile(y2, a_2);

  int zeilen = 0;
  if (bemessung)
    zeilen = Add_Wrapped_Text_to_Area(area, 432, hoehe - 153, breite - 80, hoehe - 68, kSchrift, _BLACK_CI,
                                      Bemessungswert_Text(ec, tafel, erg).c_str(), 18);
  if (erg.Meldung != 0)
    Add_Wrapped_Text_to_Area(area, 432, hoehe - 153 + 18 * zeilen, breite - 80, hoehe - 68, kSchrift,
                             _BLACK_CI, Get_VM_Meldung(regeln, erg.Meldung).c_str(), 18);
  return code;
}

}  // namespace vm_dialog

}  // namespace kuvo::timber
