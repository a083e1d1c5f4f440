// Description tables of the concrete walls and columns in the walls chapter:
// the build-up, the design and crack-width options and the materials of
// each kind, written from the engine's value records through the typed
// table writer; the partial safety factors and the stress-strain diagram of
// a law.
//
// Calling order of a table: the caller owns one Sb_Tafel from the head call
// to the end call and hands it to every call of that table, so the table
// knows whether its head is written. Each writer's comment names its calls.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop.h"
#include "common/qdl/qdl_block.h"

namespace kuvo {

// One table while it is written.
struct Sb_Tafel {
  FILE* doc = nullptr;
  // Layout: nonzero the head with title and explanation lines, 0 the column
  // heads only.
  int Doku_Modus = kDoku_Modus_Standard;
  // The module switches of the option library whose table this is (wall or
  // column options), as the wall type hands them in; the check of a row's
  // record may lower them.
  BemeOps_Modul Modul;
  bool offen = false;  // the head is written, the end not yet
};

// Ends the table when it is open (writes its end) and marks it closed.
void Sb_Tafel_Ende(Sb_Tafel& t);

// The explanation lines of the material tables from the concrete data to the
// exposure classes (each without its leading blank): the equation references
// of alpha_c and n_c (may be ""), then, at option level 2, the f_ctm line
// with the creep text (and, for the DIN member table, the effective creep
// coefficient line), the reinforcement line and, with the exposure classes,
// their line.
std::vector<std::string> Sb_Material_Erlaeuterungen(const char* gl_alpha, const char* gl_n, bool stufe,
                                                    bool kriechen, bool kriech_eff, bool exposition);

// ---- Walls ------------------------------------------------------------------

// The build-up table ("Aufbau der Stahlbetonwände"): position > 0 opens the
// table (that call writes the head only) or, on an open table, writes the row
// of a record in use with the wall's length and height (m), thickness (cm)
// and its anchor-force switch (0 "nein", 1 " ja "); position <= 0 ends it.
void Print_Faltwerk_Bemessungseigenschaften(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops,
                                            double length_m, double height_m, double thickness_cm,
                                            int anchor_forces);

// The design-options tables: check 41 design options EC 2, 42 crack width
// EC 2, 31 and 32 the same under DIN 1045-1. position > 0 writes the head
// when the table is not open and then, with a record in use, its row;
// position <= 0 ends the table.
void Print_Faltwerk_BemeOps_Tabelle(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops, int check_number);

// The material tables after EC 2 and after DIN 1045-1, written only when the
// check-group mask allows them and a check of the code family is counted.
// The first row of a record in use writes the head; a call without record
// or with position <= 0 ends an open table.
void Print_Faltwerk_Material_EC2(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops);
void Print_Faltwerk_Material_DIN(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops);

// ---- Columns (and the members of the applications) --------------------------

// The material tables after EC 2 and after DIN and the reinforcing-steel
// tables: a call with a null record ends an open table (and writes nothing
// else); a record in use writes its row, the first one the head. A record
// whose section shape (`Elementart`) is negative takes the caller's shape.
void Print_Stab_Material_EC2(Sb_Tafel& t, int number, int shape, const Stab_BemeOps* ops);
void Print_Stuetzen_Material(Sb_Tafel& t, int number, int shape, const Stab_BemeOps* ops);
void Print_Stab_BSt_Tabelle_EC2(Sb_Tafel& t, int number, int shape, const Stab_BemeOps* ops);
void Print_Stab_BSt_Tabelle_DIN(Sb_Tafel& t, int number, int shape, const Stab_BemeOps* ops);

// The build-up table ("Aufbau der Stahlbetonstützen"; "Bemessungseigenschaften
// der Stäbe" for the member applications), called as the material tables.
// dimension1, dimension2: a rectangular column's width and thickness (cm), a
// circular column's diameter and 0; height in m. with_graphic: the member
// tables' explanation picture before the table.
void Print_Stab_Bemessungseigenschaften(Sb_Tafel& t, int number, int shape, int with_graphic,
                                        const Stab_BemeOps* ops, double dimension1, double dimension2,
                                        double height);

// The design-options tables of the columns: check 31/41 the design table
// after DIN 1045-1 / EC 2, 32/42 the crack-width table. A head call (number 1,
// null record), one call per column (its number and record), a closing call
// (number 0). An inactive column prints "--- deaktiviert ---". The record is
// shown as the option check completes it for a rectangular column.
void Print_Stab_BemeOps_Tabelle(Sb_Tafel& t, int number, const Stab_BemeOps* ops, int check);

// ---- Material laws ------------------------------------------------------------

// The table "Materialsicherheitsbeiwerte für Stahlbetonbauteile"; columns
// persistent and transient, fatigue, earthquake, accidental.
void Print_StahlBeton_Sicherheitsbeiwerte(FILE* doc, const double gamma_c[4], const double gamma_s[4]);

// The stress-strain diagram of a law as an xy plot (strains in per mille,
// stresses in MN/m²) titled "Spannungs-Dehnungs-Linie <name>"; l1, l2 the
// plot's width and height (cm). The points are those the check section
// computes for its law (Calc_Qm_Spannungsdehnungslinie): n steps from xVon
// to xBis, the strains x and stresses drawn y of the n + 1 points and the
// extremes Spannung_min and Spannung_max.
template <class Punkte>
void Print_Qm_Spannungsdehnungslinie(FILE* doc, double l1, double l2, const Punkte& p, const char* name) {
  if (doc == nullptr) return;
  qdl::Begin_XYPlot_Block(doc);
  qdl::Write_Data(doc, "0 1 0\n Spannungs-Dehnungs-Linie %s\n", name ? name : "");
  qdl::Write_Data(doc, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, l1, l2, p.n, p.xVon * 1000.0, p.xBis * 1000.0);
  for (int j = 0; j < p.n; ++j) qdl::Write_Data(doc, "-1 %lf -1 %lf\n", p.x[j] * 1000.0, p.x[j + 1] * 1000.0);
  qdl::Write_Data(doc, "%d %d\n", 64, 1);
  qdl::Write_Data(doc, "0 2 2\n ╠ in MN/m╬/2╬r\n ¥ in ë\n min ╠ = %.1lf\n max ╠ = %.1lf\n", p.Spannung_min,
                  p.Spannung_max);
  qdl::Write_Data(doc, "%d %d %lf %lf\n", 61, 1, p.Spannung_min, p.Spannung_max);
  qdl::Write_Data(doc, "0 0 0\n0\n");
  for (int j = 0; j < p.n; ++j) qdl::Write_Data(doc, "%lf %lf\n", p.y[j], p.y[j + 1]);
}

}  // namespace kuvo
