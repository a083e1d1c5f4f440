// Wind resultant of the building per wind direction: heights and eaves
// height, the choice of method (integration of pressure coefficients over
// walls and roof, force coefficients, or values typed in), the resultant
// force R and the effective moment M about the top of the storey's walls.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/cformat.h"
#include "common/qdl/qdl_block.h"
#include "common/cformat.h"
#include "common/field_range.h"
#include "common/ttool.h"
#include "document/doc_table.h"
#include "loads/wind_draw.h"
#include "loads/wind_calc.h"

namespace kuvo {

const char* const Windrichtung_Text[kWindRichtungen] = {
    "Wind von links", "Wind von rechts", "Wind von vorne", "Wind von hinten"};

const char* const Dachform_Name[11] = {
    "Flachdach", "Satteldach", "Satteldach", "Trogdach", "Trogdach", "Walmdach",
    "Walmdach",  "Pultdach",   "Pultdach",   "Pultdach", "Pultdach"};

const char* const Windberechnungsmethode_Text[4] = {
    "automatisch", "DIN 1055-4 (8) / Druckbeiwerte", "DIN 1055-4 (9) / Kraftbeiwerte",
    "benutzerdefiniert"};

namespace {

constexpr double kDegree = 0.017453292519;  // degrees -> radians as the program uses it

double Total_Height(const Wind_Gebaeude& g) {
  return g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb;
}

}  // namespace

// Eaves height: the total height less the rise of the roof faces that the
// wind of this direction meets.
double Calc_Wind_Traufhoehe(const Wind_Gebaeude& g, int direction) {
  const double h = Total_Height(g);
  const double t = std::tan(g.Dachneigung * kDegree);
  const double pLx = t * g.Gebaeudelaenge_x, pLy = t * g.Gebaeudelaenge_y;
  const bool along_x = direction == 1 || direction == 2;
  switch (g.Dachform) {
    case 1:
    case 5: return h - 0.5 * pLx;
    case 2:
    case 6: return h - 0.5 * pLy;
    case 3: return along_x ? h : h - 0.5 * pLx;
    case 4: return along_x ? h - 0.5 * pLy : h;
    case 7:
    case 9: return h - pLy;
    case 8:
    case 10: return h - pLx;
    default: return h;
  }
}

std::string Check_Wind_Eingabe(const Wind_Gebaeude& g, const Wind_Daten& w, int direction) {
  auto bad = [](double v) { return !std::isfinite(v); };
  if (bad(g.Gebaeudelaenge_x) || g.Gebaeudelaenge_x <= 0.0)
    return "die Gebäudelänge in x-Richtung ist nicht größer als 0";
  if (bad(g.Gebaeudelaenge_y) || g.Gebaeudelaenge_y <= 0.0)
    return "die Gebäudelänge in y-Richtung ist nicht größer als 0";
  // The building data are held to the millimetre: a plan shorter than that
  // (a length of 1e-300 m read from a file) is no building the wind can
  // act on, and its h/d (1.2·10³⁰¹) no number.
  for (const auto& [length, name] : {std::pair{g.Gebaeudelaenge_x, "Lx"}, std::pair{g.Gebaeudelaenge_y, "Ly"}})
    if (length < kWind_Kleinste_Laenge)
      return Format_String("die Gebäudelänge %s = %s m ist kleiner als 1 mm", name, Range_Number_Text(length).c_str());
  if (bad(g.Hoehe_unterhalb) || g.Hoehe_unterhalb < 0.0)
    return "die Höhe unterhalb der Wandscheiben ist negativ";
  if (bad(g.Hoehe_Wandscheiben) || g.Hoehe_Wandscheiben <= 0.0)
    return "die Höhe der Wandscheiben ist nicht größer als 0";
  if (bad(g.Hoehe_oberhalb) || g.Hoehe_oberhalb < 0.0)
    return "die Höhe oberhalb der Wandscheiben ist negativ";
  if (g.Dachform != 0 && (bad(g.Dachneigung) || g.Dachneigung < 0.0 || g.Dachneigung >= 90.0))
    return "die Dachneigung liegt nicht zwischen 0 und 90 Grad";
  const double qh = Calc_Wind_q(w, Total_Height(g));
  if (bad(qh) || qh <= 0.0) {
    char text[120];
    Format_C(text, sizeof text,
             "der Böengeschwindigkeitsdruck q(h) = %.2f kN/m² ist nicht größer als 0", qh);
    return text;
  }
  (void)direction;
  return {};
}

Wind_Richtung_Ergebnis Calc_Wind_Richtung(const Wind_Gebaeude& g, const Wind_Daten& w,
                                          const Wind_Tabellen& tabs, int direction) {
  Wind_Richtung_Ergebnis res;
  res.Richtung = direction;
  res.Design_Code = g.Design_Code;
  res.Dachform = g.Dachform;
  if (direction < 1 || direction > kWindRichtungen) return res;
  const int k = direction - 1;
  const bool along_x = direction == 1 || direction == 2;

  res.h = Total_Height(g);
  res.hu = g.Hoehe_unterhalb + 0.5 * g.Hoehe_Wandscheiben;
  res.h_W = g.Hoehe_unterhalb + g.Hoehe_Wandscheiben;
  res.ht = Calc_Wind_Traufhoehe(g, direction);
  res.d = along_x ? g.Gebaeudelaenge_x : g.Gebaeudelaenge_y;
  res.b = along_x ? g.Gebaeudelaenge_y : g.Gebaeudelaenge_x;
  res.hd = res.d > 0.0 ? res.h / res.d : 10000.0;

  const int method = w.Windberechnungsmethode[k];
  if (method == kWind_Automatisch || method == kWind_Druckbeiwerte ||
      method == kWind_Kraftbeiwerte) {
    // Refuse input that gives no meaningful wind force instead of storing a
    // number that looks like one.
    res.Fehlertext = Check_Wind_Eingabe(g, w, direction);
    if (!res.Fehlertext.empty()) {
      res.Verfahren = (method == kWind_Kraftbeiwerte || (method == kWind_Automatisch && res.hd > 5.0))
                          ? Wind_Verfahren::Kraftbeiwerte
                          : Wind_Verfahren::Integration;
      std::printf("FEHLER: Windlasten (%s) sind nicht ermittelbar: %s\n", Windrichtung_Text[k],
                  res.Fehlertext.c_str());
      return res;
    }
  }
  if ((method == kWind_Automatisch && res.hd <= 5.0) || method == kWind_Druckbeiwerte)
    res.Verfahren = Wind_Verfahren::Integration;
  else if ((method == kWind_Automatisch && res.hd > 5.0) || method == kWind_Kraftbeiwerte)
    res.Verfahren = Wind_Verfahren::Kraftbeiwerte;
  else if (method == kWind_Benutzerdefiniert)
    res.Verfahren = Wind_Verfahren::Benutzerdefiniert;
  else
    return res;  // unknown method: nothing computed, results unchanged

  if (res.Verfahren == Wind_Verfahren::Benutzerdefiniert) {
    // The user's values as the project file keeps them (six decimals): they
    // start from the automatic values, which have more digits, and a new
    // start must calculate what the session calculated.
    res.R_Gesamt = Value_As_Written(w.Wind_R[k], kWind_Resultante_Dezimalen);
    res.M_Gesamt = Value_As_Written(w.Wind_M[k], kWind_Resultante_Dezimalen);
    return res;
  }

  if (res.Verfahren == Wind_Verfahren::Kraftbeiwerte) {
    res.Gesamt = Calc_Gesamtwindkraft_Werte(g, w, direction);
    res.R_Gesamt = res.Gesamt.R;
    res.M_Gesamt = res.Gesamt.M < 0.0 ? 0.0 : res.Gesamt.M;
    return res;
  }

  // Integration of the pressure coefficients (EN 1991-1-4 5.2, DIN 1055-4 8).
  std::string meldung;
  res.Waende = Calc_Wind_Waende_Werte(g, w, tabs, direction, res.hd, res.h, res.hu, res.ht,
                                      res.b, &meldung);
  if (!meldung.empty()) res.Meldungen.push_back(meldung);
  meldung.clear();
  if (g.Dachform < 5)
    res.Dach = Calc_Wind_Satteldach_Werte(g, w, tabs, direction, &meldung);
  else if (g.Dachform < 7)
    res.Dach = Calc_Wind_Walmdach_Werte(g, w, tabs, direction, &meldung);
  else
    res.Dach = Calc_Wind_Pultdach_Werte(g, w, tabs, direction, &meldung);
  if (!meldung.empty()) res.Meldungen.push_back(meldung);

  res.R_Gesamt = res.Waende.R + res.Dach.R;
  res.M0_Gesamt = res.Waende.M0 + res.Dach.M0;
  // Without any force the effective height is undefined; the moment is 0.
  res.h0 = res.R_Gesamt > 0.0 ? res.M0_Gesamt / res.R_Gesamt : 0.0;
  const double M = res.R_Gesamt > 0.0 ? (res.h0 - res.h_W) * res.R_Gesamt : 0.0;
  res.M_Gesamt = M < 0.0 ? 0.0 : M;
  return res;
}

// ---------------------------------------------------------------------------
// Document section of a direction.

namespace {

const char* Method_Text(const Wind_Richtung_Ergebnis& r) {
  const bool ec = r.Design_Code != kCode_DIN;
  switch (r.Verfahren) {
    case Wind_Verfahren::Integration:
      return ec ? "Berechnung nach EC1-1-4 (5.2): Integration der Druckbeiwerte"
                : "Berechnung nach DIN 1055-4 (8): Integration der Druckbeiwerte";
    case Wind_Verfahren::Kraftbeiwerte:
      return ec ? "Berechnung nach EC1-1-4 (5.3): Ermittlung der Kraftbeiwerte"
                : "Berechnung nach DIN 1055-4 (9): Ermittlung der Kraftbeiwerte";
    default: return "Benutzerdefinierte Vorgaben";
  }
}

void Print_Kopf(FILE* doc, const Wind_Richtung_Ergebnis& r) {
  // Per line the label, a height, a length and (first line) the slenderness.
  using doc::Align;
  doc::Table t(doc, {{21, Align::Left, "%s"},
                     {0, Align::Left, "%s ="},
                     {8, Align::Right, "%.3f"},
                     {0, Align::Left, " m %s"},
                     {9, Align::Right, " %.3f"},
                     {0, Align::Left, " m%s"}});
  t.Text_Rows().Rows_By_Characters();
  t.Begin({0, 1, 0}, {Method_Text(r)});
  t.Layout(1, 0, 2);
  t.Rules("36.5 53.5");
  t.Heading_Line("Höhen:                                Längen:          Kennwerte:");
  // A refused building has no h/d: its reason follows the head.
  t.Row({"Mitte Wandscheiben:", "hu", r.hu, "  b =", r.b,
         r.Fehlertext.empty() ? Format_String("   h/d = %.2f %s", r.hd, r.hd > 5.0 ? "> 5" : "¾ 5") : std::string()});
  if (r.ht < r.h) {
    t.Row({"Trauflinie:", "ht", r.ht, "  d =", r.d, ""});
    t.Row({"Gesamthöhe:", "h ", r.h, ""});
  } else {
    t.Row({"Gesamthöhe:", "h ", r.h, "  d =", r.d, ""});
  }
  t.End();
}

// A table of title lines only: why the direction has no wind loads.
void Print_Fehler(FILE* doc, const std::vector<std::string>& lines) {
  doc::Table t(doc, {});
  t.Begin({0, 1, 0}, {lines.front()});
  for (std::size_t i = 1; i < lines.size(); ++i) t.Text(lines[i]);
  t.End();
}

// The five equations of the sum of walls and roof (integration).
void Print_Summe(FILE* doc, const Wind_Richtung_Ergebnis& r) {
  Wind_Draw_Begin(doc, 15.0, 2.5);
  const double xl = 1.91, xe = 6.91, xv = xe + 7.0;
  double y = 0.35;
  Wind_Draw_Text(doc, 0.01, y, "Summe");
  qdl::Write_Data(doc, " 1 %f %f %f %f\n", 0.01, y + 0.1, 1.0, y + 0.1);
  Wind_Draw_Equation(doc, y, xl, "resultierende Horizontalkraft:", xe,
                     {{0, "R"}, {0.15, "Gesamt", true}, {0.9, "= R"}, {1.25, "Wände", true}, {2.0, "+ R"},
                      {2.35, "Dachfläche", true}, {3.5, "="}},
                     xv, r.R_Gesamt, "kN", true);
  y += 0.5;
  Wind_Draw_Equation(doc, y, xl, "resultierendes Moment:", xe,
                     {{0, "M"}, {0.15, "0,Gesamt", true}, {0.9, "= M"}, {1.25, "0,Wände", true}, {2.0, "+ M"},
                      {2.35, "0,Dachfläche", true}, {3.5, "="}},
                     xv, r.M0_Gesamt, "kNm", false);
  y += 0.5;
  Wind_Draw_Equation(doc, y, xl, "wirksame Höhe:", xe,
                     {{0, "h"}, {0.12, "0", true}, {0.9, "= M"}, {1.25, "0,Gesamt", true}, {2.0, "/ R"},
                      {2.35, "Gesamt", true}, {3.5, "="}},
                     xv, r.h0, "m", false);
  y += 0.5;
  Wind_Draw_Equation(doc, y, xl, "Höhe (OK-Wandscheibe):", xe, {{0, "h"}, {0.12, "W", true}, {3.5, "="}}, xv, r.h_W,
                     "m", false);
  y += 0.5;
  Wind_Draw_Equation(doc, y, xl, "wirksames Moment:", xe,
                     {{0, "M"}, {0.15, "Gesamt", true}, {0.9, "= (h  - h  ) R"}, {1.22, "0", true}, {1.6, "W", true},
                      {2.05, "Gesamt", true}, {3.5, "="}},
                     xv, r.M_Gesamt, "kNm", true);
  Wind_Draw_End(doc);
}

void Print_Benutzerdefiniert(FILE* doc, const Wind_Richtung_Ergebnis& r) {
  Wind_Draw_Begin(doc, 12.0, 1.1);
  const double xl = 1.91, xe = 6.91, xv = xe + 4.0;
  double y = 0.35;
  Wind_Draw_Equation(doc, y, xl, "resultierende Horizontalkraft:", xe, {{0, "R"}, {0.15, "Gesamt", true}, {1.2, "="}},
                     xv, r.R_Gesamt, "kN", true);
  y += 0.5;
  Wind_Draw_Equation(doc, y, xl, "wirksames Moment:", xe, {{0, "M"}, {0.15, "Gesamt", true}, {1.2, "="}}, xv,
                     r.M_Gesamt, "kNm", true);
  Wind_Draw_End(doc);
}

}  // namespace

void Print_Wind_Richtung(FILE* doc, const Wind_Richtung_Ergebnis& r) {
  if (!doc || r.Verfahren == Wind_Verfahren::Keines) return;
  Print_Kopf(doc, r);
  if (!r.Fehlertext.empty()) {
    Print_Fehler(doc, {"FEHLER: Windlasten sind nicht ermittelbar: " + r.Fehlertext});
    return;
  }
  if (!r.Meldungen.empty()) {
    // Without a table the direction has no wind loads: no sums of zero are
    // shown as if they were its loads, and nothing is designed with them.
    std::vector<std::string> lines;
    for (const std::string& m : r.Meldungen) lines.push_back("FEHLER: " + m);
    lines.emplace_back("Die Windlasten dieser Richtung sind nicht ermittelbar; es werden keine");
    lines.emplace_back("Nachweise geführt.");
    Print_Fehler(doc, lines);
    return;
  }
  switch (r.Verfahren) {
    case Wind_Verfahren::Integration:
      Print_Wind_Waende(doc, r.Waende, r.Design_Code);
      Print_Wind_Dach(doc, r.Dach, r.Design_Code);
      Print_Summe(doc, r);
      break;
    case Wind_Verfahren::Kraftbeiwerte: Print_Gesamtwindkraft(doc, r.Gesamt, r.Design_Code); break;
    case Wind_Verfahren::Benutzerdefiniert: Print_Benutzerdefiniert(doc, r); break;
    case Wind_Verfahren::Keines: break;
  }
}

// ---------------------------------------------------------------------------
// Directions of the project's wind record.

namespace {

// One direction of a record whose reference values are already refreshed:
// computes it and stores Wind_R and Wind_M.
Wind_Richtung_Ergebnis Calc_Refreshed_Wind_Resultant(Wind_Daten& w, const Wind_Gebaeude& g,
                                                     const Wind_Anhang& anhang, int direction) {
  if (direction < 1 || direction > kWindRichtungen) return {};
  const int k = direction - 1;
  Wind_Richtung_Ergebnis res = Calc_Wind_Richtung(g, w, anhang.Tabellen, direction);
  // A table missing because the annex's table files are damaged: the
  // installation fault says which file and line.
  if (!res.Meldungen.empty() && !anhang.Fehler.empty())
    res.Meldungen.push_back("Installationsfehler: " + anhang.Fehler);
  if (res.Verfahren != Wind_Verfahren::Keines) {
    w.Wind_R[k] = res.R_Gesamt;  // 0 when the input was refused
    w.Wind_M[k] = res.M_Gesamt;
  }
  return res;
}

}  // namespace

Wind_Richtung_Ergebnis Calc_Wind_Resultant(Wind_Daten& w, const Wind_Gebaeude& g,
                                           const Wind_Anhang& anhang, int direction) {
  if (direction < 1 || direction > kWindRichtungen) return {};
  Refresh_Wind_Referenzwerte(w);
  return Calc_Refreshed_Wind_Resultant(w, g, anhang, direction);
}

int Calc_All_Wind_Resultant(Wind_Daten& w, const Wind_Gebaeude& g, const Wind_Anhang& anhang,
                            Wind_Ergebnisse* out) {
  // The reference values depend on the record alone (zone, altitude and
  // their switches), not on the direction: refreshed once for all active
  // directions, and not at all when none is active.
  bool any_active = false;
  for (int k = 0; k < kWindRichtungen; ++k) any_active = any_active || w.Windrichtung_aktiv[k] != 0;
  if (any_active) Refresh_Wind_Referenzwerte(w);
  int refused = 0;
  for (int k = 1; k <= kWindRichtungen; ++k) {
    if (!w.Windrichtung_aktiv[k - 1]) continue;
    Wind_Richtung_Ergebnis r = Calc_Refreshed_Wind_Resultant(w, g, anhang, k);
    if (!r.Fehlertext.empty() || !r.Meldungen.empty()) ++refused;
    if (out) (*out)[static_cast<size_t>(k - 1)] = std::move(r);
  }
  return refused;
}

}  // namespace kuvo
