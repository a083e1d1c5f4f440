#include "walltypes/userdef/userdef.h"

#include <array>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "document/doc_table.h"

namespace kuvo {

Frei_Steifigkeit_Wand Get_Frei_Steifigkeit_Wand(const Frei_Daten& rec) {
  // MN/m -> kN/m, MN/m² -> kN/m²
  return {rec.k * 1000.0, rec.E * 1000.0, rec.A, rec.I};
}

Frei_Steifigkeit_Stuetze Get_Frei_Steifigkeit_Stuetze(const Frei_Daten& rec) {
  // MN/m² -> kN/m², cm² -> m²
  return {rec.E * 1000.0, rec.Querschnitt * 0.0001};
}

namespace {

// Utilisation of one load value against its admissible positive and negative
// design limit; raises the matching utilisation and the maximum.
// A limit read from a project file has not passed the check page, which
// turns a maximum <= 0 into 0.01 and a minimum >= 0 into -0.01; the check
// uses the same values, so that a load against "nothing admissible" is an
// overload instead of a division by zero (0 % or an infinite ratio).
void Raise_Utilisation(double value, double limit_max, double limit_min, double& u_max_side,
                       double& u_min_side, double& u_total) {
  if (!(limit_max > 0.0)) limit_max = 0.01;
  if (!(limit_min < 0.0)) limit_min = -0.01;
  double u = 0.0;
  double* target = nullptr;
  if (value > 0.0) {
    u = value / limit_max;
    target = &u_max_side;
  } else if (value < 0.0) {
    u = value / limit_min;  // both negative: a positive ratio
    target = &u_min_side;
  } else {
    return;
  }
  if (u > *target) *target = u;
  if (u > u_total) u_total = u;
}

}  // namespace

void Check_Frei_Wand(const Frei_Daten* rec, double, double, int index, double qa, double qe,
                     double H, Frei_Wand_Result* res) {
  if (rec == nullptr || res == nullptr) return;
  if (index < 0) {
    res->Zustand = 0;
    res->u_H_max = res->u_H_min = res->u_qa_max = res->u_qa_min = 0.0;
    res->u_qe_max = res->u_qe_min = res->u_max = 0.0;
    return;
  }
  if (rec->Nachweis == 0) return;
  Raise_Utilisation(H, rec->H_max_d, rec->H_min_d, res->u_H_max, res->u_H_min, res->u_max);
  Raise_Utilisation(qa, rec->qa_max_d, rec->qa_min_d, res->u_qa_max, res->u_qa_min, res->u_max);
  Raise_Utilisation(qe, rec->qe_max_d, rec->qe_min_d, res->u_qe_max, res->u_qe_min, res->u_max);
}

void Check_Frei_Stuetze(const Frei_Daten* rec, double, int index, double V,
                        Frei_Stuetze_Result* res) {
  if (rec == nullptr || res == nullptr) return;
  if (index < 0) {
    res->Zustand = 0;
    res->u_V_max = res->u_V_min = res->u_max = 0.0;
    return;
  }
  if (rec->Nachweis == 0) return;
  Raise_Utilisation(V, rec->V_max_d, rec->V_min_d, res->u_V_max, res->u_V_min, res->u_max);
}

double Get_Frei_Wand_MaxAusnutzung(const Frei_Wand_Result* res) {
  return res == nullptr ? 1000.0 : res->u_max;
}

double Get_Frei_Stuetze_MaxAusnutzung(const Frei_Stuetze_Result* res) {
  return res == nullptr ? 1000.0 : res->u_max;
}

namespace {
void Correct_Max(double& v) {
  if (v <= 0.0) v = 0.01;
}
void Correct_Min(double& v) {
  if (v >= 0.0) v = -0.01;
}
}  // namespace

void Correct_Frei_Wand_Limits(Frei_Daten& rec) {
  Correct_Max(rec.H_max_d);
  Correct_Min(rec.H_min_d);
  Correct_Max(rec.qa_max_d);
  Correct_Min(rec.qa_min_d);
  Correct_Max(rec.qe_max_d);
  Correct_Min(rec.qe_min_d);
}

void Correct_Frei_Stuetze_Limits(Frei_Daten& rec) {
  Correct_Max(rec.V_max_d);
  Correct_Min(rec.V_min_d);
}

double Get_Frei_Stuetze_EA(const Frei_Daten& rec) {
  return (rec.E * 1000.0) * (rec.Querschnitt * 0.0001);
}

void Get_Frei_Result_PrintFlags(int& walls, int& columns) { walls = columns = 1; }
void Get_Frei_Protocol_PrintFlags(int& walls, int& columns) { walls = columns = 1; }

namespace {

// One table of the user-defined type: its title and notes, the rule
// positions and the heading and unit lines, and the columns of the rows.
struct Frei_Tabelle {
  std::array<int, 3> counts;
  std::vector<std::string> titles;
  int rules;
  const char* positions;
  const char* heading;
  const char* unit;
  std::vector<doc::Column> columns;
};

// The three phases of a table: 0 the head, 1 one row (`row` writes it),
// 2 the end.
template <class Row>
void Frei_Tabelle_Schritt(FILE* fp, const Frei_Tabelle& def, int phase, Row row) {
  doc::Table t(fp, def.columns);
  switch (phase) {
    case 0:
      t.Begin(def.counts, def.titles);
      t.Head(def.rules, def.positions, def.heading, def.unit);
      break;
    case 1: row(t); break;
    case 2: t.End(); break;
    default: break;
  }
}

using doc::Align;

// Utilisations in per cent; the maximum in the inline markup of the document.
// The printed titles keep their historic spelling.
std::vector<std::string> Ausnutzung_Titel(const char* was) {
  return {Format_String("max. Ausnutzungsgrade der %s vom Typ \"benutzerdefiniert\"", was)};
}

const doc::Column kNr = {5, Align::Right, "%d"};
const doc::Column kProzent = {7, Align::Right, "%.0f"};

const Frei_Tabelle kAusnutzung_Wand = {
    {1, 0, 0}, Ausnutzung_Titel("Wandscheiben"), 2, "5.5 52.0",
    "  Nr.  max H  min H  max qa  min qa  max qe  min qe  Maximum",
    "   -     %      %      %      %       %       %        %",
    {kNr, kProzent, kProzent, kProzent, kProzent, {8, Align::Right, " %.0f"}, {8, Align::Right, " %.0f"},
     {0, Align::Right, "  ╬H%7.0f╬r"}}};

const Frei_Tabelle kAusnutzung_Stuetze = {{1, 0, 0}, Ausnutzung_Titel("Stützen"), 2, "5.5 21.0",
                                          "  Nr.  max N  min N   max U", "   -     %      %       %",
                                          {kNr, kProzent, kProzent, {0, Align::Right, " ╬H%7.0f╬r"}}};

// The options: the admissible design loads of walls or columns, `loads`
// columns of them.
Frei_Tabelle Optionen_Tabelle(const char* was, const char* heading, const char* unit, std::size_t loads) {
  std::vector<doc::Column> columns = {kNr, {12, Align::Right, "  %.2f"}};
  columns.resize(loads + 1, {11, Align::Right, " %.2f"});
  return {{1, 0, 2},
          {Format_String("Nachweisoptionen der %s vom Typ \"benutzerdefiniert\"", was), "",
           Format_String("maximal bzw. minimal zulässige Bemessungslasten. Nicht aufgeführte %s werden nicht "
                         "nachgewiesen.", was)},
          1, "5.5", heading, unit, std::move(columns)};
}

const Frei_Tabelle kOptionen_Wand = Optionen_Tabelle(
    "Wandscheiben", "  Nr.     Hmax,d     Hmin,d    qa,max,d   qa,min,d   qe,max,d   qe,min,d",
    "   -       kN         kN         kN/m       kN/m       kN/m       kN/m", 6);
const Frei_Tabelle kOptionen_Stuetze =
    Optionen_Tabelle("Stützen", "  Nr.     Vmax,d     Vmin,d", "   -       kN         kN", 2);

}  // namespace

void Print_Frei_Ausnutzungsgrade(FILE* fp, int column_flag, int table_kind, int phase, int number,
                                 const Objekt_Result* res) {
  if (fp == nullptr || table_kind != 1) return;
  if (column_flag == 0) {
    Frei_Tabelle_Schritt(fp, kAusnutzung_Wand, phase, [&](doc::Table& t) {
      const auto* r = dynamic_cast<const Frei_Wand_Result*>(res);
      const Frei_Wand_Result zero{};
      if (r == nullptr) r = &zero;
      t.Row({number, 100.0 * r->u_H_max, 100.0 * r->u_H_min, 100.0 * r->u_qa_max, 100.0 * r->u_qa_min,
             100.0 * r->u_qe_max, 100.0 * r->u_qe_min, 100.0 * r->u_max});
    });
  } else {
    Frei_Tabelle_Schritt(fp, kAusnutzung_Stuetze, phase, [&](doc::Table& t) {
      const auto* r = dynamic_cast<const Frei_Stuetze_Result*>(res);
      const Frei_Stuetze_Result zero{};
      if (r == nullptr) r = &zero;
      t.Row({number, 100.0 * r->u_V_max, 100.0 * r->u_V_min, 100.0 * r->u_max});
    });
  }
}

void Print_Frei_Nachweisoptionen(FILE* fp, int column_flag, int table_kind, int phase, int number,
                                 const Frei_Daten* rec) {
  if (fp == nullptr || table_kind != 1) return;
  if (column_flag == 0) {
    Frei_Tabelle_Schritt(fp, kOptionen_Wand, phase, [&](doc::Table& t) {
      if (rec == nullptr || rec->Nachweis == 0) return;
      t.Row({number, rec->H_max_d, rec->H_min_d, rec->qa_max_d, rec->qa_min_d, rec->qe_max_d, rec->qe_min_d});
    });
  } else {
    Frei_Tabelle_Schritt(fp, kOptionen_Stuetze, phase, [&](doc::Table& t) {
      if (rec == nullptr || rec->Nachweis == 0) return;
      t.Row({number, rec->V_max_d, rec->V_min_d});
    });
  }
}

}  // namespace kuvo
