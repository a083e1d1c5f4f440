// Result panels of masonry walls and piers on the result page: the wall
// with its 5 × 3 design points (elastic checks) or its three heights (checks
// in the wall axis), the pier with its utilisation. The texts are laid out
// first (Mauerwerks..._Panel_Texte), then drawn.
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_scene.h"
#include "common/cformat.h"
#include "host/velkwin.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

constexpr int kFont = 0x1000;  // the host's normal raster font

// Engine status bits read by the panels.
constexpr int kBit_Druck = 0x10;
constexpr int kBit_Phi_null = 0x100;
constexpr int kBit_Knicken = 0x1000;
constexpr int kBit_Kombiniert = 0x10000;
constexpr int kBit_lc_null = 0x20000;

// Layout of the panels (pixels from the panel's corner).
constexpr int kBild_Breite = 300, kBild_Hoehe = 190;  // picture of the elastic panel
constexpr int kBalken_y = 215;                       // its utilisation bar
constexpr int kRaster_x0 = 38, kRaster_dx = 56;      // its grid of design points
constexpr int kRaster_y0 = 42, kRaster_dy = 58;
constexpr int kAchse_Bild_Breite = 90;               // picture of the axis panel (left)
constexpr int kTexte_x0 = 100, kTexte_y0 = 45;       // first heading of the axis panel
constexpr int kAchse_Balken_y = 15;                  // its utilisation bar, right of the picture
constexpr int kPfeiler_Breite = 200, kPfeiler_Hoehe = 160;

std::string Prozent_Text(double u) {
  if (u < -0.1) return "-1";
  char buf[32];
  Format_C(buf, sizeof buf, "%.0f%%", u * 100.0);
  return buf;
}

struct Liste {
  std::vector<Mauerwerk_Panel_Text> t;
  void add(int x, int y, std::string s, bool fett = false, bool rot = false, bool unter = false,
           bool zentriert = false) {
    Mauerwerk_Panel_Text e;
    e.x = x;
    e.y = y;
    e.text = std::move(s);
    e.fett = fett;
    e.rot = rot;
    e.unterstrichen = unter;
    e.zentriert = zentriert;
    t.push_back(std::move(e));
  }
};

// A result without utilisation: "nicht nachgewiesen:" and its reason below,
// in red, from the panel's left edge at height y.
void Grund_Zeilen(Liste& l, int y, const std::string& grund) {
  l.add(10, y, std::string(kNicht_nachgewiesen) + ":", true, true);
  l.add(10, y + 18, grund, false, true);
}

// One value line of the axis panel: "keine ...beanspruchung", the
// utilisation (bold when it is the wall's maximum) or the error text.
void Wert_Zeile(Liste& l, int x, int y, double u, double umax, const char* keine, bool ausmitte,
                const char* ausmitte_text) {
  if (u >= -0.1) {
    if (u <= 0.001) {
      l.add(x, y, keine);
    } else {
      l.add(x, y, "Ausnutzung:");
      l.add(x + 100, y, Prozent_Text(u), u == umax);
    }
  } else {
    l.add(x, y, std::string("*** Fehler *** ") + (ausmitte ? ausmitte_text : "nicht ermittelbar !"), true, true);
  }
}

void Achse(Liste& l, const Mauerwerkswand_Result& r, const Stab_MwkOps& ops) {
  const int x = kTexte_x0;
  int y = kTexte_y0;
  if (ops.Nw_Druck != 0 || ops.Nw_Knicken != 0 || ops.Nw_Schub != 0) {
    static const char* const kSchub[3] = {"Schubnachweis am Wandkopf:", "Schubnachweis in Wandmitte:",
                                          "Schubnachweis am Wandfuß:"};
    for (int j = 0; j < 3; ++j) {
      const int bits = r.Flags_Achse[j];
      const char* titel = nullptr;
      bool teil = true;
      if (j == 0) {
        titel = (bits & kBit_Druck) ? "Drucknachweis am Wandkopf:" : nullptr;
        teil = titel != nullptr;
      } else if (j == 1) {
        if (bits & kBit_Kombiniert) titel = "Druck/Knicken in Wandmitte:";
        else if (bits & kBit_Knicken) titel = "Knicknachweis in Wandmitte:";
        else if (bits & kBit_Druck) titel = "Drucknachweis in Wandmitte:";
        // without a bit: the value lines without a heading, as the document
      } else {
        titel = (bits & kBit_Druck) ? "Drucknachweis am Wandfuß:" : nullptr;
        teil = titel != nullptr;
      }
      if (teil) {
        if (titel != nullptr) l.add(x, y, titel);
        Wert_Zeile(l, x + 10, y + 18, r.U_D_Achse[j], r.Umax, "keine Druckbeanspruchung",
                   (bits & kBit_Phi_null) != 0, "Ausmitte zu groß !");
        y += 40;
      }
      if (ops.Nw_Schub != 0) {
        l.add(x, y, kSchub[j]);
        Wert_Zeile(l, x + 10, y + 18, r.U_S_Achse[j], r.Umax, "keine Schubbeanspruchung",
                   (bits & kBit_lc_null) != 0, "Ausmitte zu groß !");
        y += 50;
      } else {
        y += 10;
      }
    }
  }
  if (ops.Nw_Exzentrizitaet != 0) {
    l.add(x, y, "planmäßige Exzentrizität am Wandfuß:");
    if (r.nur_NA_DE_entfaellt) {
      l.add(x + 10, y + 18, kMauerwerk_kein_Nachweis_EC6);  // not made: no values
    } else if (r.U_E >= -0.1) {
      if (r.U_E <= 0.001) {
        l.add(x + 10, y + 18, "keine Momentenbeanspruchung");
      } else {
        char e[32];
        Format_C(e, sizeof e, "%.1f cm", r.e_E * 100.0);
        l.add(x + 10, y + 18, e);
        l.add(x + 100, y + 18, "Ausnutzung:");
        l.add(x + 190, y + 18, Prozent_Text(r.U_E), r.U_E == r.Umax);
      }
    } else {
      l.add(x + 10, y + 18, "*** Fehler *** nicht ermittelbar !", true, true);
    }
  }
}

void Elastisch(Liste& l, const Mauerwerkswand_Result& r, const Stab_MwkOps& ops) {
  const bool druck = ops.Nw_Druck != 0, knick = ops.Nw_Knicken != 0, schub = ops.Nw_Schub != 0;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 3; ++j) {
      const int cx = kRaster_x0 + kRaster_dx * i, cy = kRaster_y0 + kRaster_dy * j;
      // Only the buckling check: it is made at mid-height only.
      const bool d_leer = (!druck && !knick) || (!druck && knick && j != 1);
      if (!d_leer) {
        const bool unter = i == r.UD_i && j == r.UD_j && r.U_D[i][j] > -0.1;
        l.add(cx, cy, Prozent_Text(r.U_D[i][j]), false, false, unter, true);
      }
      if (schub) {
        const bool unter = i == r.US_i && j == r.US_j && r.U_S[i][j] > -0.1;
        l.add(cx, cy + 16, Prozent_Text(r.U_S[i][j]), false, false, unter, true);
      }
    }
  }
}

void Text_Zeichnen(int x, int y, const Mauerwerk_Panel_Text& t) {
  const int n = static_cast<int>(t.text.size());
  const int w = pxQTxX_(t.text.c_str(), n);
  const int px = x + t.x - (t.zentriert ? w / 2 : 0);
  const int py = y + t.y;
  pxFgc_(t.rot ? _RED_CI : _BLACK_CI);
  pxText_(px, py, t.text.c_str(), n);
  if (t.fett) pxText_(px + 1, py, t.text.c_str(), n);
  if (t.unterstrichen) pxLine_(px, py + 2, px + w, py + 2);
}

void Texte_Zeichnen(int x, int y, const std::vector<Mauerwerk_Panel_Text>& texte) {
  Pop_RFont_(kFont);
  for (const Mauerwerk_Panel_Text& t : texte) Text_Zeichnen(x, y, t);
  pxFgc_(_BLACK_CI);
  Push_RFont_();
}

void Bild(const char* datei, int x1, int y1, int x2, int y2) {
  pxDrawTransparentDIB_(datei, x1, y1, x2, y2, 201, -1, 255, 251, 240);
}

}  // namespace

std::vector<Mauerwerk_Panel_Text> Mauerwerkswand_Panel_Texte(const Mauerwerk_Panel_Daten& p) {
  Liste l;
  const auto* r = dynamic_cast<const Mauerwerkswand_Result*>(p.Result);
  if (p.Daten == nullptr || r == nullptr) return l.t;
  // A section below the minimum: no point of the wall is proved.
  if (r->Zustand != 0 && !r->Querschnitt_unzulaessig.empty()) {
    Grund_Zeilen(l, kTexte_y0, r->Querschnitt_unzulaessig);
    return l.t;
  }
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(*p.Daten);
  // The result shows what its checks ran under.
  if (r->Wandmittelachse == 1) Achse(l, *r, ops);
  else Elastisch(l, *r, ops);
  return l.t;
}

std::vector<Mauerwerk_Panel_Text> Mauerwerkspfeiler_Panel_Texte(const Mauerwerk_Panel_Daten& p) {
  Liste l;
  const auto* r = dynamic_cast<const Mauerwerkspfeiler_Result*>(p.Result);
  if (p.Daten == nullptr || r == nullptr) return l.t;
  // A pier not proved names why in place of its utilisation.
  const char* grund = r->Zustand != 0 ? Mauerwerk_Grund_ohne_Ergebnis(1, r) : nullptr;
  if (grund != nullptr) Grund_Zeilen(l, kPfeiler_Hoehe + 45, grund);
  else l.add(kPfeiler_Breite / 2, kPfeiler_Hoehe + 45, Prozent_Text(r->U), false, false, false, true);
  return l.t;
}

void Draw_Mauerwerkswand_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Mauerwerk_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  const auto* r = dynamic_cast<const Mauerwerkswand_Result*>(p->Result);
  if (p->Daten == nullptr || r == nullptr) return;
  const bool achse = r->Wandmittelachse == 1;
  if (achse) {
    Bild("Mauer-Mitte-Results.bmp", x1, y1, x1 + kAchse_Bild_Breite, y1 + kBild_Hoehe);
    Draw_Ausnutzung_Bar(x1 + kTexte_x0, y1 + kAchse_Balken_y, r->Umax);
  } else {
    Bild("Mauer-Results.bmp", x1, y1, x1 + kBild_Breite, y1 + kBild_Hoehe);
    Draw_Ausnutzung_Bar(x1 + 10, y1 + kBalken_y, r->Umax);
  }
  Texte_Zeichnen(x1, y1, Mauerwerkswand_Panel_Texte(*p));
}

void Draw_Mauerwerkspfeiler_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Mauerwerk_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  const auto* r = dynamic_cast<const Mauerwerkspfeiler_Result*>(p->Result);
  if (p->Daten == nullptr || r == nullptr) return;
  Bild("Mauer-Stb-Results.bmp", x1, y1, x1 + kPfeiler_Breite, y1 + kPfeiler_Hoehe);
  Draw_Ausnutzung_Bar(x1 + kPfeiler_Breite / 2 - 50, y1 + kPfeiler_Hoehe + 25, r->U);
  Texte_Zeichnen(x1, y1, Mauerwerkspfeiler_Panel_Texte(*p));
}

}  // namespace kuvo
