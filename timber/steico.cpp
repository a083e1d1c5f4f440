/*
 * Turns two constant product lists into tables with derived dimensions and scaled moduli, and
 * answers lookups, choice lists and stud calculations from them. Each table is built at its first
 * request and then stays fixed, so pointers to its rows remain valid. A caller usually gets a row
 * number from the search or a list and passes it with the table to the calculations, which check
 * it before use. The choice lists are shared state: their texts are built once, their colour is
 * set anew at each request.
 */
#include "timber/steico.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kuvo::timber {

namespace {

// One product as the tables give it: b/h from the name, the modulus E_eff in
// N/mm² and the radius of gyration i in mm. The flanges are 39 mm deep in
// every product.
struct Produkt_Zeile {
  const char* Name;
  double b, h, E_eff, i;
};

// The position here becomes Index, the place in the choice list and the result of the search. The
// last three rows stand outside the order of sizes; sorting them in would renumber the products
// after them.
constexpr Produkt_Zeile kJoist[23] = {
    {"SJ LVL,HB 45/200", 45, 200, 14044, 74}, {"SJ LVL,HB 45/220", 45, 220, 13935, 82},
    {"SJ LVL,HB 45/240", 45, 240, 13827, 90}, {"SJ LVL,HB 45/300", 45, 300, 13506, 113},
    {"SJ LVL,HB 45/360", 45, 360, 13200, 135}, {"SJ LVL,HB 45/400", 45, 400, 13006, 150},
    {"SJ LVL,HB 60/200", 60, 200, 14153, 75}, {"SJ LVL,HB 60/220", 60, 220, 14070, 84},
    {"SJ LVL,HB 60/240", 60, 240, 13986, 92}, {"SJ LVL,HB 60/280", 60, 280, 13817, 108},
    {"SJ LVL,HB 60/300", 60, 300, 13734, 116}, {"SJ LVL,HB 60/360", 60, 360, 13489, 140},
    {"SJ LVL,HB 60/400", 60, 400, 13332, 155}, {"SJ LVL,HB 90/220", 90, 220, 14209, 86},
    {"SJ LVL,HB 90/240", 90, 240, 14151, 95}, {"SJ LVL,HB 90/300", 90, 300, 13975, 121},
    {"SJ LVL,HB 90/360", 90, 360, 13801, 146}, {"SJ LVL,HB 90/400", 90, 400, 13687, 162},
    {"SJ LVL,HB 90/450", 90, 450, 13548, 182}, {"SJ LVL,HB 90/500", 90, 500, 13413, 202},
    {"SJ LVL,HB 45/160", 45, 160, 14252, 57}, {"SJ LVL,HB 60/450", 60, 450, 13142, 174},
    {"SJ LVL,HB 60/500", 60, 500, 12960, 193},
};

constexpr Produkt_Zeile kWall[8] = {
    {"SW LVL,HB 45/160", 45, 160, 10884, 58}, {"SW LVL,HB 45/200", 45, 200, 10785, 75},
    {"SW LVL,HB 45/240", 45, 240, 10681, 92}, {"SW LVL,HB 45/300", 45, 300, 10525, 116},
    {"SW LVL,HB 60/160", 60, 160, 10913, 59}, {"SW LVL,HB 60/200", 60, 200, 10837, 77},
    {"SW LVL,HB 60/240", 60, 240, 10758, 94}, {"SW LVL,HB 60/300", 60, 300, 10636, 119},
};

// Series values of the flange (LVL) and web (hardboard) materials; the
// entries 5, 6, 13 and 14 (numbered from 1) are moduli, multiplied by the
// unit factor when built.
constexpr double kJoist_Serie[16] = {48, 36, 36, 2.5, 13800, 11600, 480, 6.0,
                                     31, 20, 21, 14, 5300, 2100, 900, 2.4};
constexpr double kWall_Serie[16] = {26, 16, 22, 2.5, 11000, 10000, 480, 6.0,
                                    31, 20, 21, 14, 5300, 2100, 900, 2.4};
// The same four moduli counted from 0, as the code indexes them: a flange value of 13800 N/mm² is
// stored as 13800000.
constexpr int kModul_Index[4] = {4, 5, 12, 13};

// Clears the row first, so values not set here are 0 until Set_Full_Values adds them. For 45/200
// the web height is 200 - 78 = 122, Wert4 is 100 - 19 = 81 and E_eff becomes 14044000.
void Fill_Row(Steico_Produkt* row, int index, const Produkt_Zeile& src, int faktor) {
  *row = Steico_Produkt{};
  std::snprintf(row->Name, sizeof row->Name, "%s", src.Name);
  row->Index = index;
  row->b = src.b;
  row->h = src.h;
  row->h_f = 39.0;
  row->h_w = src.h - 78.0;
  row->Wert4 = src.h / 2.0 - 19.0;
  row->E_eff = src.E_eff * faktor;
  row->i = src.i;
}

// The table head: name, row count, the series values (moduli times the
// factor) and the rows.
Steico_Tabelle Build_Tabelle(const char* name, int n, const double* serie,
                             const Steico_Produkt* rows) {
  Steico_Tabelle tab{};
  tab.Faktor = kSteico_Faktor;
  std::snprintf(tab.Name, sizeof tab.Name, "%s", name);
  tab.Anzahl = n;
  for (int k = 0; k < 16; ++k) tab.Werte[k] = serie[k];
  // Takes the modulus from serie again, so the factor enters once over the plain copy made before.
  for (int k : kModul_Index) tab.Werte[k] = serie[k] * kSteico_Faktor;
  // The table does not own its rows; they must live as long as it does.
  tab.Zeilen = rows;
  return tab;
}

// The two rows known in full (the other rows' further values are read by no
// calculation and stay 0).
void Set_Full_Values(Steico_Produkt* row, double w1, double w2, double EI, double w3,
                     double I, double w5, const double (&werte)[12]) {
  row->Wert1 = w1;
  row->Wert2 = w2;
  row->EI = EI;
  row->Wert3 = w3;
  row->I = I;
  row->Wert5 = w5;
  for (int k = 0; k < 12; ++k) row->Werte[k] = werte[k];
}

// The common guard of the calculations: no table, no rows or a row number outside 0 to Anzahl - 1
// gives null. The -1 of a failed search can therefore be passed on.
const Steico_Produkt* Row(const Steico_Tabelle* tab, int zeile) {
  if (!tab || !tab->Zeilen || zeile < 0 || zeile >= tab->Anzahl) return nullptr;
  return &tab->Zeilen[zeile];
}

struct Name_Liste {
  bool Gebaut = false;
  std::vector<std::string> Texte;
  std::vector<Choice_Entry> Eintraege;
};

Choice_Entry* Give_List(Name_Liste& liste, const Steico_Tabelle& tab, int* breite,
                        int* anzahl, int farbe) {
  if (!liste.Gebaut) {
    liste.Texte.reserve(tab.Anzahl);
    // All texts must be in place before the second loop takes their addresses, because a growing
    // vector may move its strings and leave the entries pointing to old memory.
    for (int r = 0; r < tab.Anzahl; ++r) liste.Texte.emplace_back(tab.Zeilen[r].Name);
    for (const std::string& text : liste.Texte) liste.Eintraege.push_back({0, text.c_str()});
    liste.Gebaut = true;
  }
  // Runs at every request, also for a list handed out before: a new colour shows in every place
  // that uses the same list.
  for (Choice_Entry& e : liste.Eintraege) e.colour = farbe;
  if (breite) *breite = 16;
  if (anzahl) *anzahl = tab.Anzahl;
  return liste.Eintraege.data();
}

// The choice lists of the product names: built at the first request and
// kept, as the tables are fixed (process state, the pages point to them).
struct Namenslisten {
  Name_Liste Joist;
  Name_Liste Wall;
};
// Process state: the pages point to the lists, built once for the run.
Namenslisten g_namenslisten;

std::array<Steico_Produkt, 23> Build_Joist_Zeilen() {
  std::array<Steico_Produkt, 23> rows{};
  for (int r = 0; r < 23; ++r) Fill_Row(&rows[r], r, kJoist[r], kSteico_Faktor);
  // Row 0 must stay 45/200, as these values belong to it: 343 kNm² over 2440 cm⁴ gives about 14057
  // N/mm², close to its E_eff of 14044.
  Set_Full_Values(&rows[0], 7.81, 13.0, 343, 2.55, 2440, 3.2,
                  {8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8});
  return rows;
}

std::array<Steico_Produkt, 8> Build_Wall_Zeilen() {
  std::array<Steico_Produkt, 8> rows{};
  for (int r = 0; r < 8; ++r) Fill_Row(&rows[r], r, kWall[r], kSteico_Faktor);
  // Row 7 is 60/300: 912 kNm² over 8577 cm⁴ gives about 10633 N/mm² against the listed 10636.
  Set_Full_Values(&rows[7], 9.66, 14.76, 912, 3.18, 8577, 4.3,
                  {9.5, 18.4, 12.2, 19.2, 14.3, 19.7, 18.9, 30.9, 22.5, 33.1, 25.3, 36.6});
  return rows;
}

}  // namespace

const Steico_Tabelle& Steico_Joist_Tabelle() {
  // Has to come before tab, which keeps the address of the rows; being static, they stay there
  // after the return.
  static const std::array<Steico_Produkt, 23> rows = Build_Joist_Zeilen();
  static const Steico_Tabelle tab = Build_Tabelle("Steico Joist", 23, kJoist_Serie, rows.data());
  return tab;
}

const Steico_Tabelle& Steico_Wall_Tabelle() {
  static const std::array<Steico_Produkt, 8> rows = Build_Wall_Zeilen();
  static const Steico_Tabelle tab = Build_Tabelle("Steico Wall", 8, kWall_Serie, rows.data());
  return tab;
}

Choice_Entry* Get_Steico_Joist_Liste(int* breite, int* anzahl, int farbe) {
  return Give_List(g_namenslisten.Joist, Steico_Joist_Tabelle(), breite, anzahl, farbe);
}

Choice_Entry* Get_Steico_Wall_Liste(int* breite, int* anzahl, int farbe) {
  return Give_List(g_namenslisten.Wall, Steico_Wall_Tabelle(), breite, anzahl, farbe);
}

int Find_Steico_Produkt(const Steico_Tabelle* tabelle, double h, double b) {
  if (!tabelle || !tabelle->Zeilen) return -1;
  for (int r = 0; r < tabelle->Anzahl; ++r) {
    const Steico_Produkt& p = tabelle->Zeilen[r];
    if (std::fabs(p.h - h) < 1.0 && std::fabs(p.b - b) < 1.0) return r;
  }
  // Takes the first row of that height, not the one nearest in width. In the Joist table h 240
  // with b 80 gives row 2, the 45/240, so a caller that depends on the width must compare b
  // itself.
  for (int r = 0; r < tabelle->Anzahl; ++r) {
    if (std::fabs(tabelle->Zeilen[r].h - h) < 1.0) return r;
  }
  return -1;
}

double Calc_Steico_Produkt_Masse(const Steico_Tabelle* tabelle, int zeile) {
  const Steico_Produkt* p = Row(tabelle, zeile);
  if (!p) return 0.0;
  const double rho_f = tabelle->Werte[6], t_w = tabelle->Werte[7], rho_w = tabelle->Werte[14];
  // For Joist 45/200: 2 · 39 · 45 · 480 = 1684800 for the flanges and 122 · 6 · 900 = 658800 for
  // the web, together 2343600 or about 2.34 kg per metre.
  return 2.0 * p->h_f * p->b * rho_f + p->h_w * t_w * rho_w;
}

double Calc_Steico_Gurt_Flaeche(const Steico_Tabelle* tabelle, int zeile) {
  const Steico_Produkt* p = Row(tabelle, zeile);
  return p ? 2.0 * p->h_f * p->b : 0.0;
}

void Calc_Steico_Produkt_Werte(const Steico_Tabelle* tabelle, int zeile, double a_links,
                               double a_rechts, double* A_links, double* A_rechts,
                               double* A_innen) {
  const Steico_Produkt* p = Row(tabelle, zeile);
  // Leaves the outputs untouched, so the caller has to set them beforehand if the row may be
  // invalid.
  if (!p) return;
  // The web counts with three times its thickness, its own plus as much again on each side: 6 mm
  // become 18 mm, for Joist 45/200 18 · 122 = 2196 mm².
  const double steg = 3.0 * tabelle->Werte[7] * p->h_w;
  // With an overhang of 10 mm, Joist 45/200 has 78 · (45 + 30 + 10) + 2196 = 8826 mm²; from 30 mm
  // on, the end stud reaches the inner value of 10386 mm².
  if (A_links) *A_links = 2.0 * p->h_f * (p->b + 30.0 + std::min(a_links, 30.0)) + steg;
  if (A_rechts) *A_rechts = 2.0 * p->h_f * (p->b + 30.0 + std::min(a_rechts, 30.0)) + steg;
  if (A_innen) *A_innen = 2.0 * p->h_f * (p->b + 60.0) + steg;
}

double Get_Steico_kmod(int nkl, int kled) {
  // Load-duration classes 0-4, 5 the mean of 3 and 4 (wind), 6 and 7 as 4.
  static constexpr double kNKL1[8] = {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1};
  static constexpr double kNKL2[8] = {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 0.9, 0.9};
  // Must precede the array access. The load-duration class counts from 0 but the service class
  // from 1, so an nkl of 0 or 3 gives 0.0.
  if (kled < 0 || kled > 7) return 0.0;
  if (nkl == 1) return kNKL1[kled];
  if (nkl == 2) return kNKL2[kled];
  return 0.0;
}

}  // namespace kuvo::timber
