// Wind tables for the wind tests, in the layout of the annex tables.
//
// The wall table and the duopitch table carry the recommended cpe,10 values
// of EN 1991-1-4 Tab. 7.1 and Tab. 7.4a (θ = 0°); every cpe,1 position holds
// 99 so that a read at a wrong position shows at once. The 10° row of the
// duopitch table is the mean of its 5° and 15° rows. The monopitch and hipped
// tables hold marker values (position p of row i: i + (p + 1)/100) that tell
// which position of which row was read.
#pragma once

#include <vector>

#include "loads/wind_calc.h"

namespace kuvo::wind_test {

inline Wind_Tab Wall_Table() {
  // A, B, C, D, E as (cpe,10, cpe,1) pairs; rows h/d = 5, 1, 0.25.
  Wind_Tab t;
  t.Rows = 3;
  t.Columns = 10;
  t.Values = {
      -1.2, 99, -0.8, 99, -0.5, 99, 0.8, 99, -0.7, 99,  // h/d = 5
      -1.2, 99, -0.8, 99, -0.5, 99, 0.8, 99, -0.5, 99,  // h/d = 1
      -1.2, 99, -0.8, 99, -0.5, 99, 0.7, 99, -0.3, 99,  // h/d <= 0.25
  };
  return t;
}

inline Wind_Tab Duopitch_Table() {
  // Per pitch: first line F, G, H, I, J, then second line F, G, H, I, J.
  const double lines[11][2][5] = {
      {{-0.6, -0.6, -0.8, -0.7, -1.0}, {-0.6, -0.6, -0.8, -0.7, -1.0}},    // -45
      {{-1.1, -0.8, -0.8, -0.6, -0.8}, {-1.1, -0.8, -0.8, -0.6, -0.8}},    // -30
      {{-2.5, -1.3, -0.9, -0.5, -0.7}, {-2.5, -1.3, -0.9, -0.5, -0.7}},    // -15
      {{-2.3, -1.2, -0.8, 0.2, 0.2}, {-2.3, -1.2, -0.8, -0.6, -0.6}},      // -5
      {{-1.7, -1.2, -0.6, -0.6, 0.2}, {0.0, 0.0, 0.0, 0.2, -0.6}},         // 5
      {{-1.3, -1.0, -0.45, -0.5, -0.4}, {0.1, 0.1, 0.1, 0.1, -0.3}},       // 10
      {{-0.9, -0.8, -0.3, -0.4, -1.0}, {0.2, 0.2, 0.2, 0.0, 0.0}},         // 15
      {{-0.5, -0.5, -0.2, -0.4, -0.5}, {0.7, 0.7, 0.4, 0.0, 0.0}},         // 30
      {{-0.0, -0.0, -0.0, -0.2, -0.3}, {0.7, 0.7, 0.6, 0.0, 0.0}},         // 45
      {{0.7, 0.7, 0.7, -0.2, -0.3}, {0.7, 0.7, 0.7, -0.2, -0.3}},          // 60
      {{0.8, 0.8, 0.8, -0.2, -0.3}, {0.8, 0.8, 0.8, -0.2, -0.3}},          // 75
  };
  Wind_Tab t;
  t.Rows = 11;
  t.Columns = 20;
  for (const auto& row : lines)
    for (const auto& line : row)
      for (double c : line) {
        t.Values.push_back(c);
        t.Values.push_back(99);
      }
  return t;
}

inline Wind_Tab Marker_Table(int rows, int columns) {
  Wind_Tab t;
  t.Rows = rows;
  t.Columns = columns;
  for (int i = 0; i < rows; ++i)
    for (int p = 0; p < columns; ++p) t.Values.push_back(i + (p + 1) / 100.0);
  return t;
}

inline Wind_Tabellen All_Tables() {
  Wind_Tabellen tabs;
  tabs[kTab_Waende] = Wall_Table();
  tabs[kTab_Pultdach] = Marker_Table(7, 24);
  tabs[kTab_Satteldach] = Duopitch_Table();
  tabs[kTab_Walmdach] = Marker_Table(6, 36);
  return tabs;
}

// Zone 2, "Binnenland", altitude below 800 m: q_ref_eff = 0.39 kN/m².
inline Wind_Daten Inland_Zone2() {
  Wind_Daten w;
  w.Windzone = 1;
  w.Bodenrauhigkeitsprofil = 3;
  w.qref_nach_Windzone = w.Hoehenfaktor_nach_NN = w.qref_eff_berechnen = 1;
  w.Hoehe_ueber_NN = 100.0;
  Refresh_Wind_Referenzwerte(w);
  return w;
}

// The 10 m × 20 m building of the hand examples: walls of the braced storey
// 3 m high from the ground, 6 m of building above them (h = 9 m).
inline Wind_Gebaeude Building_10x20(int dachform, double pitch, int code) {
  Wind_Gebaeude g;
  g.Hoehe_unterhalb = 0.0;
  g.Hoehe_Wandscheiben = 3.0;
  g.Hoehe_oberhalb = 6.0;
  g.Gebaeudelaenge_x = 10.0;
  g.Gebaeudelaenge_y = 20.0;
  g.Dachform = dachform;
  g.Dachneigung = pitch;
  g.Design_Code = code;
  return g;
}

}  // namespace kuvo::wind_test
