// Result panels of the timber frame wall and the timber column.
#include "walltypes/timber/holz_panel.h"
#include "common/cformat.h"

#include <cstdio>
#include <string>

#include "common/qdl/qdl_scene.h"
#include "common/textwidth.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

constexpr int kPanel_Font = 0x1000;
constexpr int kErste_Zeile = 70;
constexpr int kZeilenabstand = 20;
// Room of a text row from x + 5 to the panel's right edge (x + 310).
constexpr int kPanel_Textbreite = 300;

bool Gezeigt(double eta) { return eta > -0.5; }

void Zeile(std::vector<Holz_Panel_Zeile>& z, const char* text, double eta) {
  if (!Gezeigt(eta)) return;
  z.push_back({text, kErste_Zeile + kZeilenabstand * static_cast<int>(z.size()), eta});
}

// "Fehler!" and the message word-wrapped below it, 18 pixels apart, drawn
// into the frame with the card (not added to a view area, where each
// redraw would add it again).
void Draw_Fehler(int x, int y, const std::string& text) {
  pxText_(x + 5, y + 40, "Fehler!", -1);
  const std::vector<std::string> zeilen =
      Wrapped_Text_Lines(x + 5, y + 70, x + 305, y + 500, kPanel_Font, text.c_str(), 18);
  for (std::size_t k = 0; k < zeilen.size(); ++k)
    pxText_(x + 10, y + 70 + 18 * static_cast<int>(k), zeilen[k].c_str(), -1);
}

// A card of the result tab: the record's error state, or its lines drawn by
// `inhalt`; nothing without record or result.
template <class R, class Inhalt>
void Draw_Karte(const timber::Holz_Regeln& regeln, int x, int y, const Holz_Daten* d, const R* r, Inhalt inhalt) {
  if (d == nullptr || r == nullptr) return;
  const int black = Nearest_RGB_Color_(0, 0, 0);
  Pop_RFont_(kPanel_Font);
  pxFgc_(black);
  if (r->Zustand != 0) Draw_Fehler(x, y, Get_Holz_Panel_Fehlertext(*r));
  else inhalt();
  Push_RFont_();
}

// Each row in black: the bar leaves its own colour behind.
void Draw_Zeilen(int x, int y, const std::vector<Holz_Panel_Zeile>& zeilen) {
  const int black = Nearest_RGB_Color_(0, 0, 0);
  for (const Holz_Panel_Zeile& z : zeilen) {
    pxFgc_(black);
    pxText_(x + 5, y + z.dy, z.Text.c_str(), -1);
    Draw_Ausnutzung_Bar(x + 170, y + z.dy, z.eta);
  }
}

}  // namespace

std::string Get_Holz_Panel_Fehlertext(const Objekt_Result& r) {
  const std::string gruende = dynamic_cast<const Holzstuetze_Result*>(&r) != nullptr ? Get_Holzstuetze_Grund(&r)
                                                                                      : Get_Holztafel_Gruende(&r);
  return r.Zustand == kHolz_Nicht_nachgewiesen ? Nicht_nachgewiesen_Text(gruende) : gruende;
}

std::vector<Holz_Panel_Zeile> Get_Holztafel_Panel_Zeilen(const Holztafel_Result& r) {
  std::vector<Holz_Panel_Zeile> z;
  Zeile(z, "Scheibenbeanspruchung", r.eta_Scheibe);
  Zeile(z, "Schwellenpressung", r.eta_Schwelle);
  Zeile(z, "Druckgurt", r.eta_Druckgurt);
  Zeile(z, "Außenrippen", r.eta_Rippen_aussen);
  Zeile(z, "Innenrippen", r.eta_Rippen_innen);
  Zeile(z, "Verformung Tragf.", r.eta_Verformung);
  return z;
}

std::vector<Holz_Panel_Zeile> Get_Holzstuetze_Panel_Zeilen(const Holz_Daten& d, const Holzstuetze_Result& r) {
  std::vector<Holz_Panel_Zeile> z;
  const bool rund = d.Stuetze_Form == 1;
  Zeile(z, rund ? "Knicken" : "Knicken x-Richtung", r.eta_x);
  if (!rund) Zeile(z, "Knicken y-Richtung", r.eta_y);
  return z;
}

std::string Get_Holztafel_Ankertext(const Holztafel_Result& r) {
  const double l = r.A_min_links > 1e99 ? 0.0 : r.A_min_links;
  const double re = r.A_min_rechts > 1e99 ? 0.0 : r.A_min_rechts;
  char buffer[128];
  Format_C(buffer, sizeof buffer, "min A,links = %.3lf kN,  min A,rechts = %.3lf kN", l, re);
  return buffer;
}

std::vector<std::string> Ankertext_Zeilen(const std::string& text, int breite, int (*width)(const char*)) {
  const std::size_t fuge = text.find(",  ");
  if (width(text.c_str()) <= breite || fuge == std::string::npos) return {text};
  return {text.substr(0, fuge + 1), text.substr(fuge + 3)};
}

void Draw_Holztafel_Panel(int x, int y, const Holz_Daten* d, const Holztafel_Result* r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Draw_Karte(regeln, x, y, d, r, [&] {
    pxText_(x + 5, y + 40, "Ausnutzungsgrad der...", -1);
    const std::vector<Holz_Panel_Zeile> zeilen = Get_Holztafel_Panel_Zeilen(*r);
    Draw_Zeilen(x, y, zeilen);
    if (r->Anker != 0) {
      // The support forces in black (the bars leave their own colour
      // behind), broken into rows that stay inside the panel.
      pxFgc_(Nearest_RGB_Color_(0, 0, 0));
      int ya = y + kErste_Zeile + kZeilenabstand * static_cast<int>(zeilen.size());
      for (const std::string& z : Ankertext_Zeilen(Get_Holztafel_Ankertext(*r), kPanel_Textbreite, Get_Text_Width)) {
        pxText_(x + 5, ya, z.c_str(), -1);
        ya += kZeilenabstand;
      }
      pxText_(x + 5, ya, "(Zugkräfte sind negativ)", -1);
    }
  });
}

void Draw_Holzstuetze_Panel(int x, int y, const Holz_Daten* d, const Holzstuetze_Result* r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Draw_Karte(regeln, x, y, d, r, [&] {
    pxText_(x + 5, y + 40, "Ausnutzungsgrad des...", -1);
    Draw_Zeilen(x, y, Get_Holzstuetze_Panel_Zeilen(*d, *r));
  });
}

}  // namespace kuvo
