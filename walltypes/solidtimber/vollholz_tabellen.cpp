// Result tables of the solid timber walls: anchor forces and deformation of
// both wall kinds, the normal-stress, buckling and shear-flow tables of the
// nail/dowel-laminated walls (BSTH), the torsion, shear and normal-stress
// tables of the cross-laminated walls (BSPH). The values are those the
// wall's checks stored in the check blocks of its Vollholz_Daten.
//
// Greek letters are the document font's bytes: σ "╠", β "╗", λ "┼", τ "Í";
// "┌" is the torsion index of the crossing moment.
#include "walltypes/solidtimber/vollholz_tabellen.h"

#include <algorithm>
#include <vector>

#include "common/qdl/qdl_table.h"
#include "common/ttool.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_tabellen_intern.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

// Function-local static: it is built on the first call and lives until the program ends. The
// reference lets callers write to it, which carries the wall count, the row counters, the
// protocols and the compressed-zone factors from one print step to the next. Access is not locked,
// so two chapters cannot be printed at the same time.
VollHolz_Tab_State& VollHolz_Tab_Status() {
  // The one print state of the process (see vollholz_tabellen.h).
  static VollHolz_Tab_State state;
  return state;
}

// Puts the state back to that of an unprinted chapter. It has to run before step 0 of the first
// table, because Schritt reads Anzahl_Waende there. A negative wall count becomes 0.
void VollHolz_Tab_State::Neues_Kapitel(int walls) {
  Anzahl_Waende = walls > 0 ? walls : 0;
  Zeilen_BSTH = 0;
  Zeilen_BSPH = 0;
  // No printer keeps a reference to a protocol between calls; each fetches its own again through
  // Protokoll, so releasing them here leaves no stale reference in the table functions.
  Protokolle.Release();
  // Index 0 belongs to the cross-laminated walls, index 1 to the nail/dowel-laminated ones. The
  // 0.0 is not the mark for "no factor": Anker_Tabelle sets that to -1 in its step 0.
  b_Faktor[0] = b_Faktor[1] = 0.0;
}

namespace vollholz_tab {

// The protocol is selected by the address of the column array, the number of keys and the place.
// Steps 0, 1 and 2 of a table must therefore pass the same three values to reach the same rows,
// and tables that share a column array need different places.
Holz_Tab_Protokoll& Protokoll(const Holz_Tab_Spalte* family, int keys, int platz) {
  return VollHolz_Tab_Status().Protokolle.Get(family, keys, platz);
}

// Returns a reference so that Schritt can reset and set the counter in place. The tables of one
// wall kind share a counter, so it holds the row count of the table of that kind that last began
// or took a row. A kind other than kBSTH counts as BSPH.
int& Zeilenzaehler(int wandtyp) {
  VollHolz_Tab_State& s = VollHolz_Tab_Status();
  return wandtyp == kBSTH ? s.Zeilen_BSTH : s.Zeilen_BSPH;
}

// Turns the static table description into the definition for one print: headings are copied, then
// the columns are picked for the extent. Rows hold the values of all keys, so the choice can wait
// until the table is printed.
Holz_Tab_Def Definition(const VH_Tabelle& t, int extent) {
  Holz_Tab_Def def{t.Titel, t.Untertitel, t.Urteil, {}};
  def.Titel3 = t.Titel3;
  def.Titel3_2 = t.Titel3_2;
  // A column is taken when its smallest extent is not above the requested one: with Ab = 2 it is
  // left out at extent 1 and shown at 2 and 3. Without an Ab list, each column offered is taken.
  const auto nimm = [&](int k) {
    if (t.Ab == nullptr || t.Ab[k] <= extent) def.Spalten.push_back(k);
  };
  if (t.Ordnung != nullptr) {
    // The order list must end with a negative key, or the loop reads past its end. The Ab test
    // still applies here, so a key in the list can drop out at a small extent, while a key missing
    // from the list is not shown at any extent.
    for (const int* k = t.Ordnung; *k >= 0; ++k) nimm(*k);
  } else {
    // Without an order list the columns appear in the order of their keys.
    for (int k = 0; k < t.Anzahl; ++k) nimm(k);
  }
  return def;
}

// Common driver of the tables. Step 0 begins the protocol, step 1 adds one wall, step 2 writes the
// table to doc; the caller has to keep that order. `fill` copies the values of a check block into
// the row and returns false when the wall has no row here. `grund` is the reason why a check was
// not made, empty when it was made. `untertitel`, if not null, replaces the subtitle of the table
// in step 2.
void Schritt(FILE* doc, Holz_Tab_Protokoll& p, const VH_Tabelle& t, int step, int extent, int number,
             const Vollholz_Daten* rec, const Zeilen_Fuellung& fill, const char* untertitel,
             const std::string& grund) {
  // The counter follows the wall kind of the table, not of rec, so steps 0 and 2 work with a null
  // rec.
  int& zeilen = Zeilenzaehler(t.Wandtyp);
  // A text cell holds what the writer shows in it: its visible characters.
  p.Sichtbar_zaehlen(true);
  switch (step) {
    case 0:
      p.Head(VollHolz_Tab_Status().Anzahl_Waende);
      zeilen = 0;
      break;
    case 1: {
      // A wall of the other kind is passed over without a row. The caller can thus offer each wall
      // to the tables of both kinds.
      if (rec == nullptr || rec->Wandtyp != t.Wandtyp) break;
      // Columns that `fill` does not set keep kQdl_Dashes instead of showing a zero that looks
      // like a result.
      std::vector<double> v(static_cast<std::size_t>(t.Anzahl), kQdl_Dashes);
      std::vector<std::string> texte(static_cast<std::size_t>(t.Anzahl));
      double U = 0.0;
      // The number goes to index 0, so the first key of a column family has to be "Nr."; the fill
      // functions leave that entry alone.
      v[0] = number;
      // This comes before the test of `grund`: a wall whose check is switched off gets no row at
      // all, even if a reason was given. U stays 0.0 unless `fill` sets it, which here the
      // normal-stress rows of the cross-laminated walls do.
      if (!fill(*rec, v.data(), texte.data(), &U)) break;
      // A check not made has no values: what its block holds is not a
      // result of it.
      if (grund.empty()) {
        // The pointers are taken after `fill` has run, because assigning to a string can move its
        // characters. They point into `texte`, which lives until the end of this case and so
        // outlasts the call of Row.
        std::vector<const char*> zeiger(static_cast<std::size_t>(t.Anzahl));
        for (std::size_t k = 0; k < zeiger.size(); ++k) zeiger[k] = texte[k].c_str();
        p.Row(v.data(), U, zeiger.data());
      } else {
        // The wall still appears with its number and the reason, so that a missing check can be
        // told from a wall without one.
        p.Row_ohne_Werte(number, grund);
      }
      // Taken from the protocol rather than counted up here, so both kinds of row are covered by
      // what the protocol reports.
      zeilen = p.Rows();
      break;
    }
    case 2: {
      // The definition is built anew for each print from the extent passed with step 2; the extent
      // given with steps 0 and 1 has no influence on the columns.
      Holz_Tab_Def def = Definition(t, extent);
      if (untertitel != nullptr) def.Untertitel = untertitel;
      p.End(doc, def);
      break;
    }
    default: break;
  }
}

}  // namespace vollholz_tab

using namespace vollholz_tab;

// ------------------------------------------------------------ dispatch

void Init_VollHolzResult_Tab(int* wall_tables, int* column_tables, int walls, int extent) {
  // Starts a new chapter, so rows collected before this call are dropped. Call it once before the
  // tables, not between the steps of one.
  VollHolz_Tab_Status().Neues_Kapitel(walls);
  if (column_tables != nullptr) *column_tables = 0;
  // The count is the highest table number that Print_VollHolzResult_Tab accepts for this extent;
  // the two must be changed together. Either output pointer may be null.
  if (wall_tables != nullptr) *wall_tables = extent == 1 ? 11 : 12;
}

// Entry point for one step of one table. It maps the table number, counted from 1, to a printer
// and hands the step on. The numbering depends on the extent, so a table needs the same extent in
// all of its steps. The two unnamed numbers are not used.
void Print_VollHolzResult_Tab(FILE* doc, int kind, int table, int step, int number, double, double,
                              const Vollholz_Daten* rec, int extent, const Objekt_Result* result) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  // Calls for another kind or an extent outside 1 to 3 are ignored without output. The limit of 3
  // is also what keeps columns marked kNie out of the tables.
  if (kind != 0 || extent < 1 || extent > 3) return;
  using Op = void (*)(const timber::Holz_Regeln&, FILE*, int, int, int, const Vollholz_Daten*, const Objekt_Result*);
  // Extent 1 prints the short normal-stress table (table 1) in place of the
  // two detailed ones; the other tables move up by one.
  static const Op kMittel[12] = {
      Print_BSPH_Tabelle_Normalspannung_Tab1, Print_BSPH_Tabelle_Normalspannung_Tab2,
      Print_BSPH_Tabelle_Schub_Tab1,          Print_BSPH_Tabelle_Torsion_Tab1,
      Print_BSPH_Tabelle_Verformung_Tab1,     Print_Tabelle_Ankerkraefte_bsph,
      Print_BSTH_Tabelle_Normalspannung_Tab1, Print_BSTH_Tabelle_Normalspannung_Tab2,
      Print_BSTH_Tabelle_Normalspannung_Tab3, Print_BSTH_Tabelle_Schubfluss_Tab1,
      Print_BSTH_Tabelle_Verformung_Tab1,     Print_Tabelle_Ankerkraefte_bsth};
  if (extent == 1) {
    if (table == 1) {
      Print_BSPH_Tabelle_Normalspannung_kurz(regeln, doc, step, number, rec, result);
      return;
    }
    // Here the number is the index itself: table 2 calls kMittel[2], the shear table, and table 11
    // calls kMittel[11], the BSTH anchor forces. Entries 0 and 1, the detailed normal-stress
    // tables, are not reached at this extent.
    if (table >= 2 && table <= 11) kMittel[table](regeln, doc, step, extent, number, rec, result);
    return;
  }
  // Here the index is one less: table 1 calls kMittel[0], table 12 calls kMittel[11]. Other
  // numbers do nothing.
  if (table >= 1 && table <= 12) kMittel[table - 1](regeln, doc, step, extent, number, rec, result);
}

// -------------------------------------------------------- anchor forces

std::string VollHolz_Anker_Kombination(int situation) {
  // The mark of the timber frame walls without the edge-field sign.
  return Holz_Anker_Kombination(situation, 0).substr(0, 3);
}

namespace {

constexpr int A_Anzahl = kAnker_Anzahl;

// The "Komb" cells: 30 characters for BSTH, 4 for BSPH.
constexpr std::array<Holz_Tab_Spalte, A_Anzahl> kAnker_BSTH = Holz_Anker_Spalten(30);
// The separate arrays do more than set the cell width: their addresses keep the protocols of the
// two anchor tables apart in Protokoll.
constexpr std::array<Holz_Tab_Spalte, A_Anzahl> kAnker_BSPH = Holz_Anker_Spalten(4);

// Serves both wall kinds; the kind picks the columns, the title, the check block and the slot of
// the factor. The table has no Ab list, so it shows the same columns at each extent.
void Anker_Tabelle(FILE* doc, int wandtyp, int step, int extent, int number, const Vollholz_Daten* rec,
                   const Objekt_Result* result) {
  const bool bsth = wandtyp == kBSTH;
  // Built on each call because it depends on the wall kind. The pointers in it refer to static
  // arrays and literals, so nothing dangles after the call.
  const VH_Tabelle t{bsth ? kAnker_BSTH.data() : kAnker_BSPH.data(),
                     nullptr,
                     A_Anzahl,
                     wandtyp,
                     bsth ? "Brettstapelholzwand minimale Auflagerkräfte" : "Brettsperrholzwand minimale Auflagerkräfte",
                     nullptr};
  // The compressed-zone factor of the last wall that gave forces; each
  // print of the table starts without one (below 0). A table of walls
  // without forces only names no factor.
  double& b = VollHolz_Tab_Status().b_Faktor[bsth ? 1 : 0];
  // Needed before the first wall: without it the subtitle could name the factor of the previous
  // print, or 0.00 after a new chapter.
  if (step == 0) b = -1.0;
  const std::string grund = Get_Vollholz_Anker_Grund(result);
  std::string untertitel;
  // The subtitle is made in step 2 because the factor is known only once the walls have been
  // through step 1. The string is local to this function and outlives the call of Schritt that
  // reads it.
  if (step == 2)
    untertitel = b < 0.0 ? std::string("negative Auflagerkräfte bedeuten Zuganker")
                         : Format_String("negative Auflagerkräfte bedeuten Zuganker, konstante Pressung in der "
                                         "Druckfläche mit b = %.2lf l",
                                         b);
  // The lambda holds `b` and `grund` by reference. That is sound because Schritt calls it before
  // returning and does not store it.
  Schritt(
      doc, Protokoll(t.Spalten, A_Anzahl), t, step, extent, number, rec,
      [&](const Vollholz_Daten& r, double* v, std::string* txt, double*) {
        const Vollholz_Anker_Block& a = bsth ? r.BSTH_Anker : r.BSPH_Anker;
        // A wall with the switch off gives no row and leaves the factor of the earlier walls in
        // place.
        if (a.Schalter == 0) return false;
        v[kAnker_links] = a.minA_links;
        v[kAnker_rechts] = a.minA_rechts;
        // The mark is cut to at most three bytes, which fits the 4-character cell of the BSPH
        // table as well.
        txt[kAnker_Komb] = VollHolz_Anker_Kombination(a.Gruppe);
        // Later walls overwrite earlier ones: with b = 0.10, then 0.15, then a wall with a reason,
        // the subtitle says "b = 0.15 l".
        if (grund.empty()) b = a.b;  // a wall without forces gives no factor
        return true;
      },
      step == 2 ? untertitel.c_str() : nullptr, grund);
}

}  // namespace

void Print_Tabelle_Ankerkraefte_bsth(const timber::Holz_Regeln&, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                     const Objekt_Result* result) {
  Anker_Tabelle(doc, kBSTH, step, extent, number, rec, result);
}

void Print_Tabelle_Ankerkraefte_bsph(const timber::Holz_Regeln&, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                     const Objekt_Result* result) {
  Anker_Tabelle(doc, kBSPH, step, extent, number, rec, result);
}

// ---------------------------------------------------------- deformation

namespace {

// The keys index the column list, the extent list and the value row alike. A new key needs an
// entry at the same position in both lists, and TV_Anzahl must stay last because it gives their
// length.
enum BSTH_Verformung_Key { TV_Nr, TV_F, TV_t, TV_G, TV_h, TV_l, TV_E, TV_uvorh, TV_uzul, TV_U, TV_Anzahl };

const Holz_Tab_Spalte kBSTH_Verformung[TV_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"F╬\\v,d╬r", "kN", 7, 2, 0},
    {"t╬\\d╬r", "kN/m", 7, 3, 0},
    {"G╬\\xy╬r", "N/mm╬/2╬r", 7, 3, 0},
    {"h", "m", 7, 2, 0},
    {"l", "m", 7, 2, 0},
    {"E╬\\mean╬r", "N/mm╬/2╬r", 7, 0, 0},
    {"u╬\\vorh╬r", "mm", 7, 1, 0},
    {"u╬\\zul╬r", "mm", 7, 1, 0},
    {"u", "-", 7, 3, 0},
};
// Extent 1 shows seven columns, extent 2 adds E_mean, extent 3 adds h and l and so shows all ten.
const int kBSTH_Verformung_Ab[TV_Anzahl] = {1, 1, 1, 1, 3, 3, 2, 1, 1, 1};

enum BSPH_Verformung_Key {
  PV_Nr, PV_F, PV_D, PV_h, PV_l, PV_A, PV_I, PV_E, PV_G, PV_ubieg, PV_uschub, PV_uvorh, PV_uzul, PV_U, PV_Anzahl
};

// D_xy: the in-plane shear stiffness of the build-up that the deformation
// check used (N/mm, the force per length that shears the wall by 1).
const Holz_Tab_Spalte kBSPH_Verformung[PV_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"F╬\\v,d╬r", "kN", 7, 2, 0},
    {"D╬\\xy╬r", "N/mm", 7, 3, 0},
    {"h", "m", 5, 2, 0},
    {"l", "m", 5, 2, 0},
    {"A", "m╬/2╬r", 7, 4, 0},
    {"I", "m╬/4╬r", 7, 4, 0},
    {"E╬\\mean╬r", "N/mm╬/2╬r", 6, 0, 0},
    {"G╬\\mean╬r", "N/mm╬/2╬r", 6, 0, 0},
    {"u╬\\bieg╬r", "mm", 6, 1, 0},
    {"u╬\\schub╬r", "mm", 6, 1, 0},
    {"u╬\\vorh╬r", "mm", 6, 1, 0},
    {"u╬\\zul╬r", "mm", 6, 1, 0},
    {"u", "-", 6, 3, 0},
};
// Extent 1 shows six columns: number, force, D_xy, both deformations and the utilisation. Extent 2
// adds the two moduli and the bending and shear parts, extent 3 the wall's h, l, A and I.
const int kBSPH_Verformung_Ab[PV_Anzahl] = {1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1};

}  // namespace

// Fetches its protocol on each step, so the rows added in step 1 are found again in step 2. The
// values are copied from the block as they stand, without conversion; the block must already be in
// the units of the column headings.
void Print_BSTH_Tabelle_Verformung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                        const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSTH_Verformung, TV_Anzahl);
  static const VH_Tabelle t{kBSTH_Verformung, kBSTH_Verformung_Ab, TV_Anzahl, kBSTH,
                            "Brettstapelholzwand Verformung", "Beanspruchungen"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSTH_Verformung_Block& b = r.BSTH_Verformung;
    if (b.Schalter == 0) return false;
    v[TV_F] = b.H;
    v[TV_t] = b.t_d;
    v[TV_G] = b.G_xy;
    v[TV_h] = b.h;
    v[TV_l] = b.l;
    v[TV_E] = b.E;
    v[TV_uvorh] = b.u;
    v[TV_uzul] = b.u_zul;
    v[TV_U] = b.eta;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSTH_Verformung));
}

// Works like the BSTH deformation table on its own block. The bending part, the shear part and the
// total are three stored values; the total is not added up here.
void Print_BSPH_Tabelle_Verformung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                        const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSPH_Verformung, PV_Anzahl);
  static const VH_Tabelle t{kBSPH_Verformung, kBSPH_Verformung_Ab, PV_Anzahl, kBSPH,
                            "Brettsperrholzwand Verformung", "Beanspruchungen"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSPH_Verformung_Block& b = r.BSPH_Verformung;
    if (b.Schalter == 0) return false;
    v[PV_F] = b.H;
    v[PV_D] = b.D_xy;
    v[PV_h] = b.h;
    v[PV_l] = b.l;
    v[PV_A] = b.A;
    v[PV_I] = b.I;
    v[PV_E] = b.E;
    v[PV_G] = b.G;
    v[PV_ubieg] = b.u_M;
    v[PV_uschub] = b.u_G;
    v[PV_uvorh] = b.u;
    v[PV_uzul] = b.u_zul;
    v[PV_U] = b.eta;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSPH_Verformung));
}

// ------------------------------------------------ nail/dowel-laminated

namespace {

enum Schubfluss_Key { SF_Nr, SF_F, SF_t, SF_Rk, SF_Rd, SF_e, SF_U, SF_Anzahl };

const Holz_Tab_Spalte kSchubfluss[SF_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"F╬\\v,d╬r", "kN", 7, 2, 0},
    {"t╬\\d╬r", "kN/m", 7, 2, 0},
    {"R╬\\k╬r", "kN", 7, 4, 0},
    {"R╬\\d╬r", "kN", 7, 4, 0},
    {"e╬\\vbm╬r", "mm", 7, 2, 0},
    {"u", "-", 7, 3, 0},
};
// Only the characteristic resistance R_k waits for extent 3; extents 1 and 2 print the same six
// columns.
const int kSchubfluss_Ab[SF_Anzahl] = {1, 1, 1, 3, 1, 1, 1};

enum BSTH_Normal_Key {
  TN_Nr, TN_h, TN_fck, TN_fmk, TN_fcd, TN_fmd, TN_mxd, TN_sigmd, TN_sigcd, TN_U, TN_Anzahl
};

const Holz_Tab_Spalte kBSTH_Normal[TN_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"h", "m", 7, 2, 0},
    {"f╬\\c,k╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"f╬\\m,k╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"f╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"f╬\\m,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"m╬\\x,d╬r", "kNm/m╬r", 7, 3, 0},
    {"╠╬\\m,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"u", "-", 7, 3, 0},
};
// The characteristic strengths appear at extent 3, the design values they belong to at each
// extent.
const int kBSTH_Normal_Ab[TN_Anzahl] = {1, 1, 3, 3, 1, 1, 1, 1, 1, 1};

enum BSTH_Ebene_Key { TE_Nr, TE_Gxz, TE_Gxy, TE_n, TE_Pki, TE_Pdi, TE_Fcd, TE_U, TE_Anzahl };

const Holz_Tab_Spalte kBSTH_Ebene[TE_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"G╬\\xz╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"G╬\\xy╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"n╬\\Lamellen", "-", 7, 0, 0},
    {"P╬\\k,i╬r", "kN", 10, 2, 0},
    {"P╬\\d,i╬r", "kN", 10, 2, 0},
    {"F╬\\c,d╬r", "kN", 10, 2, 0},
    {"u", "-", 7, 3, 0},
};
const int kBSTH_Ebene_Ab[TE_Anzahl] = {1, 1, 1, 1, 3, 1, 1, 1};

enum BSTH_Senkrecht_Key {
  TS_Nr, TS_E005, TS_Emean, TS_i, TS_k, TS_kc, TS_betac, TS_lrel, TS_lam, TS_U, TS_Anzahl
};

const Holz_Tab_Spalte kBSTH_Senkrecht[TS_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"E╬\\0,05╬r", "N/mm╬/2╬r", 7, 0, 0},
    {"E╬\\mean╬r", "N/mm╬/2╬r", 7, 0, 0},
    {"i╬\\r╬r", "mm", 5, 1, 0},
    {"k", "-", 6, 3, 0},
    {"k╬\\c", "-", 6, 3, 0},
    {"╗╬\\c", "-", 6, 3, 0},
    {"┼╬\\rel,c╬r", "-", 7, 4, 0},
    {"┼", "-", 7, 2, 0},
    {"u", "-", 7, 3, 0},
};
// No entry is 2, so extents 1 and 2 give the same four columns: number, k_c, λ and the
// utilisation. Extent 3 shows all ten.
const int kBSTH_Senkrecht_Ab[TS_Anzahl] = {1, 3, 3, 3, 3, 1, 3, 3, 1, 1};

}  // namespace

// Copies the shear-flow block of the fasteners. The spacing is the one value converted on the way:
// a stored 0.05 m is printed as 50.00 mm.
void Print_BSTH_Tabelle_Schubfluss_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                        const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kSchubfluss, SF_Anzahl);
  static const VH_Tabelle t{kSchubfluss, kSchubfluss_Ab, SF_Anzahl, kBSTH,
                            "Brettstapelholzwand Schubfluss (Verbindungsmittel)", "Beanspruchungen"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSTH_Schubfluss_Block& b = r.BSTH_Schubfluss;
    if (b.Schalter == 0) return false;
    v[SF_F] = b.H;
    v[SF_t] = b.t_d;
    v[SF_Rk] = b.R_k;
    v[SF_Rd] = b.R_d;
    v[SF_e] = b.e_vbm * 1000.0;  // stored in m, shown in mm
    v[SF_U] = b.eta;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSTH_Schubfluss));
}

// One of three tables that read the same normal-stress block. This one shows the stresses with
// `eta`; the in-plane buckling table uses `eta_2`, the one across the plane `eta_1`.
void Print_BSTH_Tabelle_Normalspannung_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSTH_Normal, TN_Anzahl);
  static const VH_Tabelle t{kBSTH_Normal, kBSTH_Normal_Ab, TN_Anzahl, kBSTH,
                            "Brettstapelholzwand Drucknormalspannungen", "Normalspannungen"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSTH_Normalspannung_Block& b = r.BSTH_Normalspannung;
    if (b.Schalter == 0) return false;
    // The height comes from the wall record, the other values from the check block. They belong
    // together only while the height is the one the check ran with.
    v[TN_h] = r.Wandhoehe;
    v[TN_fck] = b.f_c0k;
    v[TN_fmk] = b.f_mk;
    v[TN_fcd] = b.f_c0d;
    v[TN_fmd] = b.f_md;
    v[TN_mxd] = b.m_xd;
    v[TN_sigmd] = b.sigma_md;
    v[TN_sigcd] = b.sigma_N;
    v[TN_U] = b.eta;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSTH_Normalspannung));
}

void Print_BSTH_Tabelle_Normalspannung_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSTH_Ebene, TE_Anzahl);
  // The main heading ends with a blank.
  static const VH_Tabelle t{kBSTH_Ebene, kBSTH_Ebene_Ab, TE_Anzahl, kBSTH, "Brettstapelholzwand knicken ",
                            "in Wandebene"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSTH_Normalspannung_Block& b = r.BSTH_Normalspannung;
    // Two switches must be on: the one of the normal-stress check and the one of buckling in the
    // plane. A wall can therefore have a row in the stress table and none here.
    if (b.Schalter == 0 || b.Knicken_in_Ebene == 0) return false;
    v[TE_Gxz] = b.G_xz;
    v[TE_Gxy] = b.G_xy;
    v[TE_n] = b.n_L;
    v[TE_Pki] = b.P_ki;
    v[TE_Pdi] = b.P_di;
    v[TE_Fcd] = b.F_cd;
    v[TE_U] = b.eta_2;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSTH_Normalspannung));
}

void Print_BSTH_Tabelle_Normalspannung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSTH_Senkrecht, TS_Anzahl);
  static const VH_Tabelle t{kBSTH_Senkrecht, kBSTH_Senkrecht_Ab, TS_Anzahl, kBSTH, "Brettstapelholzwand knicken ",
                            "senkrecht zur Wandebene"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSTH_Normalspannung_Block& b = r.BSTH_Normalspannung;
    // As in the in-plane table, but with the switch for buckling across the plane; the two
    // switches are independent, so the buckling tables can list different walls.
    if (b.Schalter == 0 || b.Knicken_senkrecht == 0) return false;
    v[TS_E005] = b.E_005;
    v[TS_Emean] = b.E_d;
    v[TS_i] = b.i;
    v[TS_k] = b.k;
    v[TS_kc] = b.k_c;
    v[TS_betac] = b.beta_c;
    v[TS_lrel] = b.lambda_rel;
    v[TS_lam] = b.lambda;
    v[TS_U] = b.eta_1;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSTH_Normalspannung));
}

// ---------------------------------------------------- cross-laminated

namespace {

enum Torsion_Key { PT_Nr, PT_n, PT_a, PT_Ip, PT_M, PT_tau, PT_fk, PT_fd, PT_U, PT_Anzahl };

// n_xy,d is the wall's shear flow H/l (kN/m = N/mm), M_φ,d = n_xy,d · e² the
// torsional moment of one crossing (N·mm, written "Nmm" as the timber tables
// write M_y,k), f_tor,d a strength.
const Holz_Tab_Spalte kTorsion[PT_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"n╬\\xy,d╬r", "N/mm", 7, 2, 0},
    {"a", "mm", 7, 1, 0},
    {"I╬\\p╬r", "mm╬/4╬r", 11, 0, 0},
    {"M╬\\┌,d╬r", "Nmm", 9, 0, 0},
    {"Í╬\\tor,d╬r", "N/mm╬/2╬r", 7, 3, 0},
    {"f╬\\tor,k╬r", "N/mm╬/2╬r", 6, 2, 0},
    {"f╬\\tor,d╬r", "N/mm╬/2╬r", 6, 3, 0},
    {"u", "-", 7, 3, 0},
};
// f_tor,k appears from extent 2, a and I_p at extent 3. Extent 1 keeps six columns: shear flow,
// moment, stress, design strength and utilisation beside the number.
const int kTorsion_Ab[PT_Anzahl] = {1, 1, 3, 3, 1, 1, 2, 1, 1};

enum Schub_Key { PS_Nr, PS_n, PS_tauxy, PS_tauyx, PS_fk, PS_fd, PS_Uxy, PS_Uyx, PS_U, PS_Anzahl };

const Holz_Tab_Spalte kSchub[PS_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"n╬\\xy,d╬r", "N/mm", 7, 2, 0},
    {"Í╬\\xy,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"Í╬\\yx,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"f╬\\v,k╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"f╬\\v,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"u╬\\xy╬r", "-", 6, 3, 0},
    {"u╬\\yx╬r", "-", 7, 3, 0},
    {"u", "-", 7, 3, 0},
};
// f_v,k appears from extent 2. The separate utilisations of the two directions appear at extent 3;
// below that the table gives just the stored overall value.
const int kSchub_Ab[PS_Anzahl] = {1, 1, 1, 1, 2, 1, 3, 3, 1};

// The three normal-stress tables of the cross-laminated walls share one
// family of columns.
enum BSPH_Normal_Key {
  // A row holds all 21 values whichever table it is for. This order is the storage order; what is
  // printed, and in which sequence, comes from the order and extent lists below, which must be
  // kept in step with these keys.
  PN_Nr, PN_h, PN_Aeff, PN_E005, PN_Emean, PN_i, PN_lefd, PN_Ieff, PN_betac, PN_kcs, PN_lrel, PN_lam,
  PN_k, PN_kc, PN_qcd, PN_fck, PN_fcd, PN_sigcd, PN_NA, PN_U, PN_Bem, PN_Anzahl
};

const Holz_Tab_Spalte kBSPH_Normal[PN_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"h", "m", 7, 2, 0},
    {"AI╬\\eff╬r", "mm╬/2╬r/m", 7, 0, 0},
    {"E╬\\0,05╬r", "N/mm╬/2╬r", 7, 0, 0},
    {"E╬\\mean╬r", "N/mm╬/2╬r", 7, 0, 0},
    {"i╬\\r╬r", "mm", 5, 1, 0},
    {"l╬\\ef╬r/d", "-", 5, 1, 0},
    // I_eff in 10⁶ mm⁴/m: a wall's second moment has 8 to 11 digits in
    // mm⁴/m, which no column of this table holds without exponent form.
    {"I╬\\eff╬r", "10╬/6╬r mm╬/4╬r/m", 7, 1, 0},
    {"╗╬\\c", "-", 6, 3, 0},
    {"k╬\\cs╬r", "-", 5, 4, 0},
    {"┼╬\\rel,c╬r", "-", 7, 4, 0},
    {"┼", "-", 7, 2, 0},
    {"k", "-", 6, 3, 0},
    {"k╬\\c", "-", 6, 3, 0},
    {"q╬\\c,d╬r", "kN/m", 7, 0, 0},
    {"f╬\\c,k╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"f╬\\c,d╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"NA.9.3.3", "-", 6, 3, 0},
    {"U", "-", 6, 2, 2},
    {"Bem.", "TXT", 16, 0, 0},
};

// The h/d criterion value above this limit: the recommendation h/d > 20 is
// not met.
constexpr double kHd_Grenze = 1.01;

// One row of the normal-stress tables; `bemerkung` is the remark when the
// recommendation is not met.
bool BSPH_Normal_Zeile(const Vollholz_Daten& r, double* v, std::string* txt, double* U, const char* bemerkung) {
  // Fills the whole row for each of the three tables, including values the calling table does not
  // show. That keeps units and dashes the same in all of them.
  const BSPH_Normalspannung_Block& b = r.BSPH_Normalspannung;
  if (b.Schalter == 0) return false;
  const bool knicken = b.Knicken != 0;
  // Passes a buckling value through if the buckling check was made, otherwise gives dashes. What
  // the block holds for buckling is then not a result.
  const auto knick = [&](double x) { return knicken ? x : kQdl_Dashes; };
  v[PN_h] = r.Wandhoehe;
  // The check keeps the area and the second moment per mm of wall length
  // (mm²/mm, mm⁴/mm); the table gives them per m, the second moment in
  // 10⁶ mm⁴/m (mm⁴/mm · 1000 / 10⁶).
  v[PN_Aeff] = b.t_v * 1000.0;
  v[PN_E005] = knick(b.E_005);
  v[PN_Emean] = knick(b.E_d);
  v[PN_i] = knick(b.i);
  // l_ef/d as the heading names it: the buckling length l_ef = k_cs·h (the
  // wall height lengthened by the shear deformation of the build-up) over
  // the thickness; h/d alone is the ratio of the recommendation h/d > 20.
  v[PN_lefd] = knick(b.h_d * b.Knicklaengenfaktor);
  // Example: a solid section 100 mm thick has 100³/12 = 83 333 mm⁴ per mm of length; times 1000
  // over 10⁶ it is shown as 83.3.
  v[PN_Ieff] = knick(b.I * 1000.0 / 1.0e6);
  v[PN_betac] = knick(b.beta_c);
  v[PN_kcs] = knick(b.Knicklaengenfaktor);
  v[PN_lrel] = knick(b.lambda_rel);
  v[PN_lam] = knick(b.lambda);
  v[PN_k] = knick(b.k);
  v[PN_kc] = knick(b.k_c);
  // From here the load, the strengths, the stress and the utilisation are shown without buckling
  // too; only the NA.9.3.3 value among them depends on it.
  v[PN_qcd] = b.N;
  v[PN_fck] = b.f_ck;
  v[PN_fcd] = b.f_cd;
  v[PN_sigcd] = b.sigma_c;
  v[PN_NA] = knick(b.NA_933);
  v[PN_U] = b.eta;
  // The remark needs both a buckling check and a criterion value above the limit: 1.01 itself
  // still gives "-", 1.02 gives the remark.
  txt[PN_Bem] = knicken && b.h_d_Empfehlung > kHd_Grenze ? bemerkung : "-";
  *U = b.eta;
  return true;
}

// Fills the fields by position, so the order must match the members of VH_Tabelle. A null `ab`
// means no choice by extent; a null `ordnung` means the order of the keys.
const VH_Tabelle Normal_Tabelle(const int* ab, const char* titel, const char* untertitel, const char* titel3,
                                bool urteil, const int* ordnung = nullptr) {
  return {kBSPH_Normal, ab, PN_Anzahl, kBSPH, titel, untertitel, titel3, nullptr, urteil, ordnung};
}

// Smallest extent of each column per table (9: not in the table).
constexpr int kNie = 9;
// The system table shows AI_eff before h, the short table q_c,d before k_c.
const int kSystem[] = {PN_Nr,   PN_Aeff, PN_h,    PN_E005, PN_Emean, PN_i,  PN_lefd,
                       PN_Ieff, PN_betac, PN_kcs, PN_lrel, PN_lam,   -1};
// Used without an extent list, so these ten columns are the whole table. The -1 ends the loop in
// Definition and must stay last.
const int kKurz[] = {PN_Nr, PN_h, PN_Aeff, PN_qcd, PN_kc, PN_fcd, PN_sigcd, PN_NA, PN_U, PN_Bem, -1};
// Entries follow the order of the keys, not the printed order of kSystem. At extent 2 five columns
// remain: number, AI_eff, l_ef/d, I_eff and λ; at extent 3 all twelve of kSystem. The entries with
// kNie match keys that kSystem does not list.
const int kSystem_Ab[PN_Anzahl] = {1, 3, 1, 3, 3, 3, 1, 1, 3, 3, 3, 1, kNie, kNie, kNie, kNie, kNie,
                                   kNie, kNie, kNie, kNie};
// Extent 2 prints eight columns, extent 3 adds k and f_c,k. The system values are kept out with
// kNie, as this table has no order list to leave them out.
const int kSpannung_Ab[PN_Anzahl] = {1, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie,
                                     kNie, 3, 1, 1, 3, 1, 1, 1, 1, 1};

const char* const kNormal_Titel = "Brettsperrholzwand Drucknormalspannungen in vertikaler Richtung";

}  // namespace

// Shows the torsion block of the crossings. Moment, stress and strength are stored results of the
// check; nothing is recomputed from the shear flow and the lamella width here.
void Print_BSPH_Tabelle_Torsion_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                     const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kTorsion, PT_Anzahl);
  static const VH_Tabelle t{kTorsion, kTorsion_Ab, PT_Anzahl, kBSPH,
                            "Brettsperrholzwand Torsionsschubspannungen im Kreuzungspunkt", "Beanspruchungen",
                            "a: max (b╬\\x╬r, b╬\\y╬r)"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSPH_Torsion_Block& b = r.BSPH_Torsion;
    if (b.Schalter == 0) return false;
    v[PT_n] = b.n_xyd;
    v[PT_a] = b.a;
    v[PT_Ip] = b.I_p;
    v[PT_M] = b.M_Td;
    v[PT_tau] = b.tau_tord;
    v[PT_fk] = b.f_tork;
    v[PT_fd] = b.f_tord;
    v[PT_U] = b.eta;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSPH_Torsion));
}

// The overall utilisation is taken from the block as stored; it is not formed here from the two
// directional values in the same row.
void Print_BSPH_Tabelle_Schub_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                   const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kSchub, PS_Anzahl);
  static const VH_Tabelle t{kSchub, kSchub_Ab, PS_Anzahl, kBSPH, "Brettsperrholzwand Schubspannungen",
                            "Beanspruchungen"};
  Schritt(doc, p, t, step, extent, number, rec, [](const Vollholz_Daten& r, double* v, std::string*, double*) {
    const BSPH_Schub_Block& b = r.BSPH_Schub;
    if (b.Schalter == 0) return false;
    v[PS_n] = b.n_xyd;
    v[PS_tauxy] = b.tau_xyd;
    v[PS_tauyx] = b.tau_yxd;
    v[PS_fk] = b.f_vk;
    v[PS_fd] = b.f_vd;
    v[PS_Uxy] = b.eta_xy;
    v[PS_Uyx] = b.eta_yx;
    v[PS_U] = b.eta;
    return true;
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSPH_Schub));
}

// The three normal-stress tables share their family; each has its protocol
// (place 0 the short table, 1 and 2 the detailed ones).
void Print_BSPH_Tabelle_Normalspannung_kurz(const timber::Holz_Regeln& regeln, FILE* doc, int step, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSPH_Normal, PN_Anzahl);
  static const VH_Tabelle t = Normal_Tabelle(nullptr, kNormal_Titel, "Systemdaten", nullptr, false, kKurz);
  // The extent is fixed at 1. It has no effect on the columns, since this table has no extent
  // list.
  Schritt(doc, p, t, step, 1, number, rec, [](const Vollholz_Daten& r, double* v, std::string* txt, double* U) {
    return BSPH_Normal_Zeile(r, v, txt, U, "h/d < 20");
  }, nullptr, Get_Vollholz_Grund(result, kVH_BSPH_Normalspannung));
}

void Print_BSPH_Tabelle_Normalspannung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result) {
  // Place 1 gives this table rows of its own. With the same place as the short table it would
  // share that table's protocol, as both pass the same column array.
  Holz_Tab_Protokoll& p = Protokoll(kBSPH_Normal, PN_Anzahl, 1);
  static const VH_Tabelle t = Normal_Tabelle(kSystem_Ab, kNormal_Titel, "Systemdaten", nullptr, false, kSystem);
  // The remark is "-" in any case: the column for it is not in kSystem, and the stress table that
  // follows carries it.
  Schritt(doc, p, t, step, extent, number, rec,
          [](const Vollholz_Daten& r, double* v, std::string* txt, double* U) {
            return BSPH_Normal_Zeile(r, v, txt, U, "-");
          }, nullptr, Get_Vollholz_Grund(result, kVH_BSPH_Normalspannung));
}

void Print_BSPH_Tabelle_Normalspannung_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Protokoll(kBSPH_Normal, PN_Anzahl, 2);
  // Has no main heading, just the subtitle, so it reads as the second half of the system table. It
  // is the one table of the three that asks for the verdict.
  static const VH_Tabelle t = Normal_Tabelle(
      kSpannung_Ab, nullptr, "Brettsperrholzwand Beanspruchungen",
      "NA.9.3.3 = Gleichung (NA.150) gem. DIN EN 1995-1-1/NA, der Wert muss ¾ 1 sein, *) Es wird empfohlen, dass "
      "h/d > 20 ist",
      true);
  // The remark here points to the *) note in the third title line; changing one text means
  // changing the other.
  Schritt(doc, p, t, step, extent, number, rec,
          [](const Vollholz_Daten& r, double* v, std::string* txt, double* U) {
            return BSPH_Normal_Zeile(r, v, txt, U, "*) n. erfüllt");
          }, nullptr, Get_Vollholz_Grund(result, kVH_BSPH_Normalspannung));
}

}  // namespace kuvo
