// Solid timber walls: the utilisation accessor and the result panel.
#include <string>
#include <vector>

#include "common/qdl/qdl_scene.h"
#include "common/textwidth.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "timber/fasteners/vm_meldungen.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_panel.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

// A missing result reads as 0.0, the same as an unloaded wall, while a failed one gives -1.0, so
// callers must test the sign before comparing the value with a limit.
double Get_Vollholzwand_MaxAusnutzung(const Vollholzwand_Result* r) {
  if (r == nullptr) return 0.0;
  if (r->Zustand != 0) return -1.0;  // the connection failed: no valid result
  return r->Umax;
}

std::string Vollholz_h_d_Hinweis(const Vollholz_Daten& rec, double U_Normalspannung) {
  const BSPH_Normalspannung_Block& B = rec.BSPH_Normalspannung;
  // The comparisons are negated so that a NaN also yields no hint. A switched-off check (-1.0) or
  // buckling set to 0 suppresses it too, and a recommendation of 1.01 or less counts as none.
  if (!(U_Normalspannung > -0.5) || B.Knicken == 0 || !(B.h_d_Empfehlung > 1.01)) return {};
  char buf[96];
  std::snprintf(buf, sizeof buf, "h/d = %.1lf < 20; empfohlen ist h/d ‗ 20.", B.h_d);
  return buf;
}

namespace {

void Zeile(std::vector<Vollholz_Panel_Zeile>& z, const char* text, double u) {
  // The threshold lies between the -1.0 of a switched-off check and a real 0.0, so a utilisation
  // of exactly zero still gets its row.
  if (u > -0.5) z.push_back({text, true, u, false});
}

// The two support forces on a row each: on one row they would run 350
// pixels wide, into the panel beside.
void Anker_Zeilen(std::vector<Vollholz_Panel_Zeile>& z, double links, double rechts) {
  char buf[96];
  // snprintf cuts an overlong number off at the buffer's end, and push_back copies the text, so
  // buf can be reused for the next row.
  std::snprintf(buf, sizeof buf, "min A,links = %.3lf kN,", links);
  z.push_back({buf, false, 0.0, false});
  std::snprintf(buf, sizeof buf, "min A,rechts = %.3lf kN", rechts);
  z.push_back({buf, false, 0.0, false});
  z.push_back({"(Zugkräfte sind negativ)", false, 0.0, false});
}

}  // namespace

std::vector<Vollholz_Panel_Zeile> Vollholz_Panel_Zeilen(const Vollholz_Daten& rec,
                                                        const Vollholzwand_Result& res) {
  std::vector<Vollholz_Panel_Zeile> z;
  // Any Wandtyp other than 0 or 1 leaves the list empty, and the panel then shows its title alone.
  if (rec.Wandtyp == 0) {
    Zeile(z, "Drucknormalspannung", res.U_BSPH_Normalspannung);
    const std::string hint = Vollholz_h_d_Hinweis(rec, res.U_BSPH_Normalspannung);
    // Pushed right after the compression row because the list order is the drawing order.
    if (!hint.empty()) z.push_back({hint, false, 0.0, true});
    Zeile(z, "Schubspannung", res.U_BSPH_Schub);
    Zeile(z, "Torsionsschubspannung", res.U_BSPH_Torsion);
    Zeile(z, "Verformung", res.U_BSPH_Verformung);
    if (res.Anker_BSPH == 1) Anker_Zeilen(z, res.minA_links_BSPH, res.minA_rechts_BSPH);
  } else if (rec.Wandtyp == 1) {
    Zeile(z, "Drucknormalspannung", res.U_BSTH_Normalspannung);
    Zeile(z, "Schubfluss", res.U_BSTH_Schubfluss);
    Zeile(z, "Verformung", res.U_BSTH_Verformung);
    if (res.Anker_BSTH == 1) Anker_Zeilen(z, res.minA_links_BSTH, res.minA_rechts_BSTH);
  }
  return z;
}

std::vector<std::string> Vollholz_Umbruch(const char* text, int breite_px, int font) {
  std::vector<std::string> zeilen;
  if (text == nullptr) return zeilen;
  std::string zeile;
  std::string wort;
  const std::string s = text;
  size_t i = 0;
  // The loop runs one step past the last character so that the end of the text closes the final
  // word just as a blank does. Runs of blanks collapse into one.
  while (i <= s.size()) {
    if (i == s.size() || s[i] == ' ') {
      if (!wort.empty()) {
        const std::string probe = zeile.empty() ? wort : zeile + " " + wort;
        // The width is tested on the line including the new word. With a limit of 300, a probe of
        // 299 stays and one of 300 starts a new line. An empty line takes its word untested, so a
        // single word wider than the limit stays whole and sticks out.
        if (!zeile.empty() && Swap_RFont_Style(probe.c_str(), font) >= breite_px) {
          zeilen.push_back(zeile);
          zeile = wort;
        } else {
          zeile = probe;
        }
        wort.clear();
      }
    } else {
      wort += s[i];
    }
    ++i;
  }
  // The loop stores a line only when the next one begins, so the last line is still pending here.
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

void Draw_Vollholzwand_Panel(int x, int y, const Vollholz_Daten* rec, const Vollholzwand_Result* res) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (rec == nullptr || res == nullptr) return;
  constexpr int kFont = 0x1000;
  const int schwarz = Nearest_RGB_Color_(0, 0, 0);
  Pop_RFont_(kFont);
  pxFgc_(schwarz);
  // A failed wall shows only its message: Zustand selects the input error text, the reasons for a
  // missing verification, or the fastener message for that code.
  if (res->Zustand != 0) {
    pxText_(x + 5, y + 40, "Fehler!", -1);
    int ty = y + 70;
    const std::string meldung =
        res->Zustand == kVollholz_Eingabefehler       ? res->Eingabefehler
        : res->Zustand == kVollholz_Nicht_nachgewiesen ? Nicht_nachgewiesen_Text(Get_Vollholz_Gruende(res))
                                                       : timber::Get_VM_Fehlermeldung(regeln, res->Zustand);
    for (const std::string& z : Vollholz_Umbruch(meldung.c_str(), 300, kFont)) {
      // Starting at y + 70 in steps of 18, at most 24 lines are drawn, the last at y + 484; the
      // rest is dropped.
      if (ty > y + 500) break;
      pxText_(x + 5, ty, z.c_str(), -1);
      ty += 18;
    }
    // This early exit needs the same Push_RFont_ call as the normal end, to match Pop_RFont_
    // above.
    Push_RFont_();
    return;
  }
  pxText_(x + 5, y + 40,
          rec->Wandtyp == 0 ? "Brettsperrholz  Ausnutzungsgrad der..." : "Brettstapelholz Ausnutzungsgrad der...",
          -1);
  int ty = y + 70;
  // A row of text only (a support force, the h/d hint) stays inside the
  // panel's 300 pixels from x + 5: a wider text is wrapped at its blanks.
  auto zeilen = [&](const std::string& text) {
    if (Get_Text_Width(text.c_str()) <= 300) return std::vector<std::string>{text};
    return Vollholz_Umbruch(text.c_str(), 300, kFont);
  };
  for (const Vollholz_Panel_Zeile& z : Vollholz_Panel_Zeilen(*rec, *res)) {
    // Each row in black (the bar leaves its own colour behind), the hint in
    // red.
    pxFgc_(z.Rot ? Nearest_RGB_Color_(255, 0, 0) : schwarz);
    if (z.Balken) {
      pxText_(x + 5, ty, z.Text.c_str(), -1);
      Draw_Ausnutzung_Bar(x + 170, ty, z.U);
      ty += 20;
    } else {
      // Each wrapped line advances ty, so a hint broken in two takes 40 pixels and moves the
      // following rows down instead of being overdrawn.
      for (const std::string& t : zeilen(z.Text)) {
        pxText_(x + 5, ty, t.c_str(), -1);
        ty += 20;
      }
    }
  }
  Push_RFont_();
}

}  // namespace kuvo
