// Result panels of reinforced-concrete walls and columns on the result page:
// the wall with the final reinforcement, principal stress and utilisation at
// its 15 design points and the anchor force at its foot, the column with its
// total reinforcement; an element without design shows why. The texts are
// laid out first (Stahlbeton..._Panel), then drawn.
#include <cstdio>
#include <string>

#include "host/velkwin.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

constexpr int kFont = 0x1000;  // the host's normal raster font

// Layout of the panels (pixels from the panel's corner).
constexpr int kBild_x1 = 10, kBild_y1 = 5;
constexpr int kWand_Bild_x2 = 293, kWand_Bild_y2 = 539;
constexpr int kStuetze_Bild_x2 = 293, kStuetze_Bild_y2 = 452;
// First column, column spacing: the fifth column's values (up to "99.99",
// 35 pixels centred at 263) end inside the picture's cell (245 to 281) and
// the picture (to 293).
constexpr int kRaster_x0 = 87, kRaster_dx = 44;
constexpr int kRaster_y0 = 49, kZeile = 22;      // first line, line spacing
constexpr int kFeld = 68;                        // width of a value field
constexpr int kAnker_x = 20, kAnker_y = 578, kAnker_Zeile = 18;
constexpr int kAnker_Wert_x = 160;               // values beside their labels
constexpr int kFehler_x = 10, kFehler_y = 40;
constexpr int kStuetze_As_x = 189, kStuetze_As_y = 106;

std::string Zahl(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

struct Liste {
  Sb_Panel& p;
  void add(int x, int y, std::string s, int breite = 0, bool fett = false, bool rot = false, bool unter = false) {
    Sb_Panel_Text t;
    t.x = x;
    t.y = y;
    t.breite = breite;
    t.text = std::move(s);
    t.fett = fett;
    t.rot = rot;
    t.unterstrichen = unter;
    p.Texte.push_back(std::move(t));
  }
};

// The message of an element without design: the input check's text, or
// the first status bit that explains it; written without its last
// character (the line end or the trailing blank).
void Fehlertext(Liste& l, const Stahlbeton_Daten& rec, int kind, int32_t status) {
  Stahlbeton_Daten geprueft = rec;
  std::string text;
  if (Check_Stahlbeton_Eingabe(geprueft, kind, 0, &text) == 0) {
    if (status & kSb_Bit_Max_Bewehrung)
      text = "Fehler: maximaler Bewehrungsgrad überschritten ";
    else if (status & kSb_Bit_Schlankheit)
      text = "Fehler Knicknachweis: maximale Schlankheit überschritten ";
    else if (status & kSb_Bit_Riss_Mindest)
      text = "Fehler Rissnachweis: Mindestbewehrung nicht ermittelbar ";
    else
      text = kind == 0 ? "Fehler bei der Bemessung der Wand " : "Fehler bei der Bemessung der Stütze ";
  }
  if (!text.empty()) text.pop_back();
  l.add(kFehler_x, kFehler_y, text);
}

bool Gleich(const Sb_Position& p, int i, int j) { return p.i == i && p.j == j; }

void Ankerblock(Liste& l, const Stahlbetonwand_Result& r) {
  int y = kAnker_y;
  auto zeile = [&](const std::string& s, bool rot = false) {
    l.add(kAnker_x, y, s, 0, false, rot);
    y += kAnker_Zeile;
  };
  auto wert = [&](const char* label, const std::string& v) {
    l.add(kAnker_x, y, label);
    l.add(kAnker_Wert_x, y, v);
    y += kAnker_Zeile;
  };
  // Each side shows the anchor of the load set that needs the most steel,
  // not the largest Z, with its design situation.
  zeile("maßg. Zugverankerung am Wandfuß (GZT):");
  if (r.Z_links < -0.1 && r.Z_rechts < -0.1) {
    zeile("*** Fehler *** nicht ermittelbar !", true);
    return;
  }
  if (!(r.Z_links > 0.01) && !(r.Z_rechts > 0.01)) {
    l.add(kAnker_x, y, "Ankerkraft = 0  (Wand überdrückt)");
    l.add(kAnker_x, y, "Ankerkraft = 0", 0, true);
    return;
  }
  const struct {
    double Z, lz, Asz;
    int situation;
    const char *titel, *fehler;
  } seiten[2] = {{r.Z_links, r.lz_links, r.Asz_links, r.Situation_Z_links, "Ankerkraft links:",
                  "Zugkeil links nicht ermittelbar !"},
                 {r.Z_rechts, r.lz_rechts, r.Asz_rechts, r.Situation_Z_rechts, "Ankerkraft rechts:",
                  "Zugkeil rechts nicht ermittelbar !"}};
  for (const auto& s : seiten) {
    if (s.Z > 0.01) {
      wert(s.titel, Zahl("%.2f kN", s.Z));
      wert("Situation:", Sb_Situation_Text(s.situation));
      wert("Zugkeillänge:", Zahl("%.2f m", s.lz));
      wert("erf. Bewehrung:", Zahl("%.2f cm²", s.Asz));
    } else if (s.Z < -0.1) {
      zeile(s.fehler, true);
    }
  }
}

void Zeichnen(int x, int y, const Sb_Panel& p) {
  static const int rot = Nearest_RGB_Color_(255, 0, 0);
  if (p.Bild != nullptr)
    pxDrawTransparentDIB_(p.Bild, x + kBild_x1, y + kBild_y1, x + p.Bild_x2, y + p.Bild_y2, 201, -1, 255, 251, 240);
  Pop_RFont_(kFont);
  for (const Sb_Panel_Text& t : p.Texte) {
    const int n = static_cast<int>(t.text.size());
    pxFgc_(t.rot ? rot : _BLACK_CI);
    const int px = x + t.x, py = y + t.y;
    if (t.breite > 0) {
      pxBTxt_(px - t.breite / 2, py, t.breite, t.text.c_str(), n, 0x4);
      if (t.fett) pxBTxt_(px - t.breite / 2 + 1, py, t.breite, t.text.c_str(), n, 0x4);
      if (t.unterstrichen) {
        const int w = pxQTxX_(t.text.c_str(), n);
        pxLine_(px - w / 2 + 1, py + 2, px + w / 2 + 1, py + 2);
      }
    } else {
      pxText_(px, py, t.text.c_str(), n);
      if (t.fett) pxText_(px + 1, py, t.text.c_str(), n);
      if (t.unterstrichen) pxLine_(px, py + 2, px + pxQTxX_(t.text.c_str(), n), py + 2);
    }
  }
  pxFgc_(_BLACK_CI);
  Push_RFont_();
}

}  // namespace

Sb_Panel Stahlbetonwand_Panel(const Stahlbeton_Daten* rec, const Stahlbetonwand_Result* r) {
  Sb_Panel p;
  if (rec == nullptr || r == nullptr) return p;
  Liste l{p};
  if (r->Zustand != 0) {
    // A check without its resistance names it; otherwise the finding.
    if (r->Grund[0] != '\0') l.add(kFehler_x, kFehler_y, Nicht_nachgewiesen_Text(r->Grund));
    else Fehlertext(l, *rec, 0, r->Status_Gesamt);
    return p;
  }
  p.Bild = "Beton-Results.bmp";
  p.Bild_x2 = kWand_Bild_x2;
  p.Bild_y2 = kWand_Bild_y2;
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) {
      const int x = kRaster_x0 + kRaster_dx * i;
      const int y = kRaster_y0 + kZeile * 4 * j;
      const bool rot_as = (r->Punkt_Status[i][j] & kSb_Bit_Max_Bewehrung) != 0;
      const bool rot_sig = r->U_sig[i][j] > 1.0;
      // The maximum of the wall is drawn a second time one pixel to the
      // right and underlined.
      const bool m_h = Gleich(r->Pos_ash_end_max, i, j), m_v = Gleich(r->Pos_asv_end_max, i, j);
      const bool m_s = Gleich(r->Pos_sig1d_max, i, j);
      l.add(x, y, Zahl("%.2f", r->ash_end[i][j]), kFeld, m_h, rot_as, m_h);
      l.add(x, y + kZeile, Zahl("%.2f", r->asv_end[i][j]), kFeld, m_v, rot_as, m_v);
      l.add(x, y + 2 * kZeile, Zahl("%.2f", r->sig1d[i][j]), kFeld, m_s, rot_sig, m_s);
      l.add(x, y + 3 * kZeile, Zahl("%.0f", r->U_sig[i][j] * 100.0), kFeld, false, rot_sig);
    }
  if (rec->Ankerkraft_berechnen == 1) Ankerblock(l, *r);
  return p;
}

Sb_Panel Stahlbetonstuetze_Panel(const Stahlbeton_Daten* rec, const Stahlbetonstuetze_Result* r) {
  Sb_Panel p;
  if (rec == nullptr || r == nullptr) return p;
  Liste l{p};
  if (r->Zustand != 0) {
    Fehlertext(l, *rec, 1, r->Status);
    return p;
  }
  p.Bild = "Beton-Stb-Results.bmp";
  p.Bild_x2 = kStuetze_Bild_x2;
  p.Bild_y2 = kStuetze_Bild_y2;
  l.add(kStuetze_As_x, kStuetze_As_y, Zahl("%.1f", r->As_end), kFeld);
  return p;
}

void Draw_Stahlbetonwand_Panel(int x, int y, const Stahlbeton_Daten* rec, const Stahlbetonwand_Result* r) {
  if (rec == nullptr || r == nullptr) return;
  Zeichnen(x, y, Stahlbetonwand_Panel(rec, r));
}

void Draw_Stahlbetonstuetze_Panel(int x, int y, const Stahlbeton_Daten* rec, const Stahlbetonstuetze_Result* r) {
  if (rec == nullptr || r == nullptr) return;
  Zeichnen(x, y, Stahlbetonstuetze_Panel(rec, r));
}

}  // namespace kuvo
