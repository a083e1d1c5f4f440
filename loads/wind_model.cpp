// Connection of the wind chain to the building model ("#BASICS" record of
// the project) and to the wind tables of a national annex.
#include "codes/nad.h"
#include "loads/wind_calc.h"
#include "model/project.h"

namespace kuvo {

Wind_Gebaeude Wind_Gebaeude_aus_Basics(const Basics_Daten& b) {
  Wind_Gebaeude g;
  g.Hoehe_unterhalb = b.Hoehe_unten;
  g.Hoehe_Wandscheiben = b.Hoehe_Wand;
  g.Hoehe_oberhalb = b.Hoehe_oben;
  g.Gebaeudelaenge_x = b.Lx;
  g.Gebaeudelaenge_y = b.Ly;
  g.Dachform = b.Dachform;
  g.Dachneigung = b.Dachneigung;
  g.Design_Code = b.Norm == 0 ? kCode_DIN : kCode_Eurocode;
  return g;
}

Wind_Anhang Wind_Anhang_aus(const NAD_EC1_Params* ec1) {
  Wind_Anhang a;
  if (!ec1) return a;
  for (int k = 0; k < kWindTabellen && k < kZIMP_Slots; ++k) {
    const ZIMP_Table* t = ec1->Tables[k];
    if (!t || t->Loaded != 1) continue;
    Wind_Tab& w = a.Tabellen[static_cast<size_t>(k)];
    w.Rows = t->Rows;
    w.Columns = t->Columns;
    w.Values = t->Values;
  }
  a.Fehler = ec1->Fault;
  return a;
}

}  // namespace kuvo
