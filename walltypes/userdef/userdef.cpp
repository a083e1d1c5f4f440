#include "walltypes/userdef/userdef.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "common/field_range.h"
#include "document/doc_table.h"
#include "model/frei_bereiche.h"
#include "walltypes/widerstand.h"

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

// The admissible loads of one load value: the names of the positive and
// negative limit ("H_max,d", "H_min,d") and their values.
struct Grenzen {
  const char* name_max;
  double limit_max;
  const char* name_min;
  double limit_min;
  const char* unit;  // "kN", "kN/m"
};

// Why a limit that a load meets carries nothing: a maximum not above 0, a
// minimum not below 0 (a limit of a project file, which has not passed the
// check page), or one that is not a number; empty for a usable limit. A
// limit of the right sign below the smallest load the record holds
// (0.0001 kN, its four decimals; 1e-320 typed, 1e-300 in a file) admits
// nothing either, as 0 does: a utilisation worked out of it would be
// 10²⁹⁸ %, or not a number at all.
std::string Grenze_Grund(const char* name, double limit, bool negativ, const char* unit) {
  const std::string was = std::string("zulässige Bemessungslast ") + name;
  std::string grund;
  if (!negativ)
    grund = Widerstand_Grund(was, limit);
  else if (!std::isfinite(limit))
    grund = was + " nicht bestimmbar";
  else if (!(limit < 0.0))
    grund = was + (limit == 0.0 ? " = 0" : " > 0");
  if (grund.empty() && std::fabs(limit) < kFrei_Kleinste_Groesse)
    grund = was + " = " + Range_Number_Text(limit) + " " + unit + " (unter " +
            Range_Number_Text(kFrei_Kleinste_Groesse) + " " + unit + ", wie 0)";
  return grund;
}

// Utilisation of one load value against its admissible positive and negative
// design limit; raises the matching utilisation and the maximum. A load
// against a limit that admits nothing has no utilisation (a ratio worked out
// of a limit of 0 would be made up): its reason goes into `grund`.
void Raise_Utilisation(double value, const Grenzen& g, double& u_max_side, double& u_min_side, double& u_total,
                       std::string& grund) {
  if (!(value > 0.0) && !(value < 0.0)) return;
  const bool negativ = value < 0.0;
  const double limit = negativ ? g.limit_min : g.limit_max;
  const std::string fehlt = Grenze_Grund(negativ ? g.name_min : g.name_max, limit, negativ, g.unit);
  if (!fehlt.empty()) {
    Grund_merken(grund, fehlt);
    return;
  }
  const double u = value / limit;  // a negative value against a negative limit: a positive ratio
  double& target = negativ ? u_min_side : u_max_side;
  if (u > target) target = u;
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
    res->Grund.clear();
    return;
  }
  // A check switched off proves nothing: the element is named as not
  // proved, never shown with a utilisation of 0.
  if (rec->Nachweis == 0) {
    res->Grund = "Nachweis ausgeschaltet";
    res->Zustand = kFrei_Nicht_nachgewiesen;
    return;
  }
  Raise_Utilisation(H, {"H_max,d", rec->H_max_d, "H_min,d", rec->H_min_d, "kN"}, res->u_H_max, res->u_H_min, res->u_max,
                    res->Grund);
  Raise_Utilisation(qa, {"qa_max,d", rec->qa_max_d, "qa_min,d", rec->qa_min_d, "kN/m"}, res->u_qa_max, res->u_qa_min,
                    res->u_max, res->Grund);
  Raise_Utilisation(qe, {"qe_max,d", rec->qe_max_d, "qe_min,d", rec->qe_min_d, "kN/m"}, res->u_qe_max, res->u_qe_min,
                    res->u_max, res->Grund);
  if (!res->Grund.empty()) res->Zustand = kFrei_Nicht_nachgewiesen;
}

void Check_Frei_Stuetze(const Frei_Daten* rec, double, int index, double V,
                        Frei_Stuetze_Result* res) {
  if (rec == nullptr || res == nullptr) return;
  if (index < 0) {
    res->Zustand = 0;
    res->u_V_max = res->u_V_min = res->u_max = 0.0;
    res->Grund.clear();
    return;
  }
  if (rec->Nachweis == 0) {
    res->Grund = "Nachweis ausgeschaltet";
    res->Zustand = kFrei_Nicht_nachgewiesen;
    return;
  }
  Raise_Utilisation(V, {"V_max,d", rec->V_max_d, "V_min,d", rec->V_min_d, "kN"}, res->u_V_max, res->u_V_min, res->u_max,
                    res->Grund);
  if (!res->Grund.empty()) res->Zustand = kFrei_Nicht_nachgewiesen;
}

double Get_Frei_Wand_MaxAusnutzung(const Frei_Wand_Result* res) {
  if (res == nullptr) return 1000.0;
  return res->Zustand == 0 ? res->u_max : -1.0;
}

double Get_Frei_Stuetze_MaxAusnutzung(const Frei_Stuetze_Result* res) {
  if (res == nullptr) return 1000.0;
  return res->Zustand == 0 ? res->u_max : -1.0;
}

const char* Get_Frei_Grund(const Objekt_Result* res) {
  if (res == nullptr || res->Zustand == 0) return nullptr;
  if (const auto* w = dynamic_cast<const Frei_Wand_Result*>(res)) return w->Grund.c_str();
  if (const auto* s = dynamic_cast<const Frei_Stuetze_Result*>(res)) return s->Grund.c_str();
  return nullptr;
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

// The row of an element that is not proved: its number and the reason in
// place of the utilisations, one line over their columns; false (nothing
// written) for a valid result.
bool Nicht_nachgewiesen_Zeile(doc::Table& t, int number, const Objekt_Result* res) {
  const char* grund = Get_Frei_Grund(res);
  if (grund == nullptr) return false;
  t.Row_Line(Format_String("%5d  ", number) + doc::Over_Columns(Nicht_nachgewiesen_Text(grund)));
  return true;
}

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
      if (Nicht_nachgewiesen_Zeile(t, number, res)) return;
      const auto* r = dynamic_cast<const Frei_Wand_Result*>(res);
      const Frei_Wand_Result zero{};
      if (r == nullptr) r = &zero;
      t.Row({number, 100.0 * r->u_H_max, 100.0 * r->u_H_min, 100.0 * r->u_qa_max, 100.0 * r->u_qa_min,
             100.0 * r->u_qe_max, 100.0 * r->u_qe_min, 100.0 * r->u_max});
    });
  } else {
    Frei_Tabelle_Schritt(fp, kAusnutzung_Stuetze, phase, [&](doc::Table& t) {
      if (Nicht_nachgewiesen_Zeile(t, number, res)) return;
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
