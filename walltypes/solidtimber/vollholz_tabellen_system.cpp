// System tables of the solid timber walls (chapter "Protokoll der
// Wandscheiben und Stützen"): product, build-up and checks of the
// cross-laminated walls; lamellas, checks and fasteners of the
// nail/dowel-laminated walls; the fastener texts.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "clt/bsp_katalog.h"
#include "common/qdl/qdl_table.h"
#include "common/ttool.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_tabellen.h"
#include "walltypes/solidtimber/vollholz_tabellen_intern.h"
#include "walltypes/timber/holz_system_tabellen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

using namespace vollholz_tab;

// ------------------------------------------------------------ dispatch

void Init_VollHolzSystem_Tab(int* tables, int* column_tables, int walls) {
  // The reset comes first and does not depend on the two output pointers; a null pointer only
  // drops that answer. It has to run before the first table of the chapter, since rows of an
  // earlier print would otherwise still be counted.
  VollHolz_Tab_Status().Neues_Kapitel(walls);
  if (tables != nullptr) *tables = 4;
  if (column_tables != nullptr) *column_tables = 0;
}

// Steps 0 and 2 are broadcast because the caller prints one table number for both wall kinds at
// once, and rec may be null there. A row step needs the record to choose the operation; a null
// record or a Wandtyp other than 0 and 1 adds no row.
void Print_VollHolzSystem_Tab(FILE* doc, int kind, int table, int step, int number, double length,
                              double height, const Vollholz_Daten* rec) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (step == 1) {
    if (rec == nullptr) return;
    if (rec->Wandtyp == kBSPH) Print_BSPH_System_Tab(regeln, doc, kind, table, step, number, length, height, rec);
    if (rec->Wandtyp == kBSTH) Print_BSTH_System_Tab(regeln, doc, kind, table, step, number, length, height, rec);
    return;
  }
  // The order of these two calls is the order in the document: at the end step the cross-laminated
  // table is written before the nail/dowel-laminated one. A kind that collected no rows writes
  // nothing, so a project with one wall kind shows only that kind's table.
  Print_BSPH_System_Tab(regeln, doc, kind, table, step, number, length, height, rec);
  Print_BSTH_System_Tab(regeln, doc, kind, table, step, number, length, height, rec);
}

// --------------------------------------------------------------- texts

std::string VollHolz_Verformung_Text(int on, double n) {
  // n is rounded to a whole number: 300.0 gives "h / 300".
  return on != 0 ? Format_String("mit u╬\\zul╬r = h / %.0lf", n) : std::string("---");
}

// The buckling flag counts only while the normal-stress check is on; with Schalter 0 and Knicken 1
// the text still reads " kein Knicknachw.". Each part brings its own leading blank, so the parts
// are joined without separators, and a shear or torsion check that is off leaves a single blank.
std::string VollHolz_BSPH_Nachweise_Text(const Vollholz_Daten& rec) {
  const bool normal = rec.BSPH_Normalspannung.Schalter != 0;
  const bool knicken = normal && rec.BSPH_Normalspannung.Knicken != 0;
  return Format_String("%s%s%s%s", normal ? " ╠╬\\c╬r " : "", knicken ? " mit Knicknachw." : " kein Knicknachw.",
                       rec.BSPH_Schub.Schalter != 0 ? " Schubspannungen" : " ",
                       rec.BSPH_Torsion.Schalter != 0 ? " Torsionsschubspannungen" : " ");
}

std::string VollHolz_BSTH_Normalspannung_Text(const Vollholz_Daten& rec) {
  const BSTH_Normalspannung_Block& b = rec.BSTH_Normalspannung;
  // With the check off, the buckling flags are not looked at, so flags left set in the record do
  // not show.
  if (b.Schalter == 0) return "---";
  // "ç" is the perpendicular sign of the document font, "å" the parallel sign.
  const bool senkrecht = b.Knicken_senkrecht != 0;
  const bool ebene = b.Knicken_in_Ebene != 0;
  // Both directions are tested first; either single test below would also match such a wall and
  // name only one of them.
  if (senkrecht && ebene) return "Knicken ç und å zur Wandebene";
  if (senkrecht) return "Knicken ç zur Wandebene";
  if (ebene) return "Knicken å Wandebene";
  return "ohne Knicken";
}

namespace {

// The build-up of a cross-laminated wall: its free build-up, or the
// catalogue product (none when the catalogue has no such product).
bool Produkt_der_Wand(const timber::Holz_Regeln& regeln, const Vollholz_Daten& rec, clt::BSP_Produkt& p) {
  // A free build-up takes precedence: Hersteller and Produkt are not read for such a wall. On
  // false, p is left as the caller initialised it.
  if (rec.Freies_Material != 0) {
    p = Get_Freier_Aufbau(rec);
    return true;
  }
  const clt::BSP_Produkt* k = clt::Get_BSP_Produkt(regeln, g_vollholz_bsp_katalog, rec.Hersteller, rec.Produkt);
  if (k == nullptr) return false;
  // The catalogue entry is copied, so both branches hand over a product the caller owns, and
  // changing it cannot reach the catalogue.
  p = *k;
  return true;
}

}  // namespace

std::string VollHolz_Aufbau_Text(const timber::Holz_Regeln& regeln, const Vollholz_Daten& rec) {
  constexpr int kZeichen = 35;  // the cell of 36 less its end mark
  // Widths are what the document shows: the markup of the bold layers takes
  // no room in the cell.
  const auto sichtbar = [](const std::string& s) { return Holz_Sichtbare_Zeichen(s); };
  clt::BSP_Produkt p{};
  // A product missing from the catalogue does not stop the row: the formatter gets a null pointer
  // instead of the empty product, and the result is still padded to the full cell.
  const bool da = Produkt_der_Wand(regeln, rec, p);
  // The layers of the orientation that runs in the wall's x direction in
  // bold: code 1 when the top layers stand vertical, else 0.
  const std::string aufbau = clt::Format_BSP_Aufbau(da ? &p : nullptr, rec.Decklagen_vertikal);
  std::string text;
  // A build-up of exactly 35 visible characters still goes in uncut.
  if (sichtbar(aufbau) <= kZeichen) {
    text = aufbau + "╬r";
  } else {
    // More layers than the cell shows: whole layers (a cut thickness would
    // read as another number), then "-..." for the layers that follow, so
    // that the shortened build-up cannot pass for the whole one. (Code page
    // 850 has no single-character ellipsis.)
    const std::string kMehr = "-...";
    // Thirteen two-digit layers without markup need 13·2 + 12 = 38 characters. The first layer
    // takes 2 and each further one 3, so ten layers make 29; an eleventh would give 32 + 4 = 36 >
    // 35 and stops the loop. With "-..." the text is 33 wide and gets two blanks.
    std::size_t start = 0;
    while (start <= aufbau.size()) {
      std::size_t ende = aufbau.find('-', start);
      // The last layer has no dash behind it. Without this line ende + 1 would wrap round to 0 and
      // the search would start again at the first layer.
      if (ende == std::string::npos) ende = aufbau.size();
      const std::string lage = (start > 0 ? "-" : "") + aufbau.substr(start, ende - start);
      // The room for "-..." is reserved in every pass, because the mark is appended after the loop
      // however it ends.
      if (sichtbar(text) + sichtbar(lage) + sichtbar(kMehr) > kZeichen) break;
      text += lage;
      start = ende + 1;
    }
    text += kMehr + "╬r";
  }
  const int n = sichtbar(text);
  // The padding is counted from the visible width, not from text.size(); otherwise a build-up with
  // bold layers would get too few blanks and the following columns would shift.
  if (n < kZeichen) text.append(static_cast<std::size_t>(kZeichen - n), ' ');
  return text;
}

// ---------------------------------------------------- cross-laminated

namespace {

// The keys index the column list, each row of kBSPH_System_Ab and the arrays v and txt of the row
// filler. A new column must therefore be inserted at the same place in all of them, before
// BS_Anzahl.
enum BSPH_System_Key {
  BS_Nr, BS_Hersteller, BS_Typ, BS_Aufbau, BS_NKL, BS_d, BS_b, BS_e, BS_a,
  BS_fvk, BS_ftork, BS_fvrk, BS_betan, BS_Nachweise, BS_Verformung, BS_Anzahl
};

// Columns whose unit starts with "TXT" are filled through txt, the others through v. The width 36
// of "Aufbau" belongs together with kZeichen = 35 in VollHolz_Aufbau_Text; change both or neither.
const Holz_Tab_Spalte kBSPH_System[BS_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"Hersteller", "TXT", 22, 0, 0},
    {"Typ", "TXT", 20, 0, 0},
    {"Aufbau", "TXT mm", 36, 0, 0},
    {"NKL", "-", 3, 0, 0},
    {"d", "mm", 5, 0, 0},
    {"b", "mm", 4, 0, 0},
    {"e", "mm", 4, 0, 0},
    {"a", "mm", 4, 0, 0},
    {"f╬\\v,k╬r", "N/mm²", 5, 2, 0},
    {"f╬\\tor,k╬r", "N/mm²", 5, 2, 0},
    {"f╬\\vr,k╬r", "N/mm²", 5, 2, 0},
    {"╗╬\\n╬r", "mm/min", 5, 2, 0},
    {"Nachweise Brettsperrholzwände", "TXT", 70, 0, 0},
    {"Verformungen", "TXT", 23, 0, 0},
};

// The system tables are always stepped with extent 1, so a column whose smallest extent is 9 stays
// out of the table.
constexpr int kNie = 9;
// One row per table. The object number is in all three so that the rows can be matched to the
// walls; every other column belongs to exactly one table.
const int kBSPH_System_Ab[3][BS_Anzahl] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, kNie, kNie, kNie, kNie, kNie, kNie},
    {1, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, 1, 1, 1, 1, kNie, kNie},
    {1, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, 1, 1},
};

const VH_Tabelle kBSPH_System_Tabellen[3] = {
    {kBSPH_System, kBSPH_System_Ab[0], BS_Anzahl, kBSPH, "Brettsperrholzwände", nullptr,
     "Spalte Aufbau: Fettgedruckt = Faser in x-Richtung",
     "b: Einzelbrettbreite, e: Einzelbrettachsabstand, a: Abstand der Achse des Zugankers vom Rand der Wand"},
    {kBSPH_System, kBSPH_System_Ab[1], BS_Anzahl, kBSPH, nullptr, "Parameter für benutzerdefinierte Wände"},
    {kBSPH_System, kBSPH_System_Ab[2], BS_Anzahl, kBSPH, nullptr, "Nachweise Brettsperrholz",
     "╠╬\\c╬r = Drucknormalspannungen in vertikaler Richtung"},
};

// Table is the number from 1 to 3, not the array index. False leaves the wall out of the table;
// the object number is already in v, and cells not set here keep the no-value marker.
bool BSPH_System_Zeile(const timber::Holz_Regeln& regeln, int table, const Vollholz_Daten& r, double* v, std::string* txt) {
  switch (table) {
    case 1: {
      const bool frei = r.Freies_Material != 0;
      if (frei) {
        clt::BSP_Produkt p = Get_Freier_Aufbau(r);
        txt[BS_Hersteller] = "Benutzerdef.";
        // The length is bounded by the array size, so a name that fills the whole field without a
        // terminating zero is not read past its end.
        std::string name(p.Name, strnlen(p.Name, sizeof p.Name));
        strpad(name, 19);
        txt[BS_Typ] = name;
      } else {
        txt[BS_Hersteller] = clt::Get_BSP_Herstellername(regeln, g_vollholz_bsp_katalog, r.Hersteller);
        txt[BS_Typ] = clt::Get_BSP_Produktname(regeln, g_vollholz_bsp_katalog, r.Hersteller, r.Produkt);
      }
      txt[BS_Aufbau] = VollHolz_Aufbau_Text(regeln, r);
      v[BS_NKL] = r.Nutzungsklasse;
      v[BS_d] = r.Wanddicke;
      v[BS_b] = r.Brett_b;
      v[BS_e] = r.Brett_e;
      v[BS_a] = r.BSPH_Anker.a;
      return true;
    }
    case 2: {
      // Only walls with a free build-up have a row here. If every wall uses a catalogue product,
      // the parameter table has no rows and is not printed.
      if (r.Freies_Material == 0) return false;
      const clt::BSP_Produkt p = Get_Freier_Aufbau(r);
      v[BS_fvk] = p.Schubfestigkeit;
      v[BS_ftork] = p.Torsionsschubfestigkeit;
      v[BS_fvrk] = p.Rollschubfestigkeit;
      v[BS_betan] = p.Abbrandgeschwindigkeit;
      return true;
    }
    case 3:
      txt[BS_Nachweise] = VollHolz_BSPH_Nachweise_Text(r);
      txt[BS_Verformung] = VollHolz_Verformung_Text(r.BSPH_Verformung.Schalter, r.BSPH_Verformung.n);
      return true;
    default: return false;
  }
}

}  // namespace

void Print_BSPH_System_Tab(const timber::Holz_Regeln& regeln, FILE* doc, int kind, int table, int step, int number, double, double,
                           const Vollholz_Daten* rec) {
  // Table 4, which Init_VollHolzSystem_Tab also announces, ends here. The check must stay ahead of
  // the index table - 1 into the three definitions.
  if (kind != 0 || table < 1 || table > 3) return;
  // The three tables share one protocol because they have the same column family. This works as
  // long as each table runs from head to end before the next one starts, since the head step
  // clears what was collected.
  Holz_Tab_Protokoll& p = Protokoll(kBSPH_System, BS_Anzahl);
  Schritt(doc, p, kBSPH_System_Tabellen[table - 1], step, 1, number, rec,
          [table, regeln](const Vollholz_Daten& r, double* v, std::string* txt, double*) {
            return BSPH_System_Zeile(regeln, table, r, v, txt);
          });
}

// ------------------------------------------------ nail/dowel-laminated

namespace {

// Same rule as for the cross-laminated keys: the order must match kBSTH_System and the rows of
// kBSTH_System_Ab.
enum BSTH_System_Key {
  TB_Nr, TB_Typ, TB_NKL, TB_d, TB_b, TB_a,
  TB_e, TB_Normal, TB_Schubfluss, TB_Verformung,
  TB_VM, TB_Optionen, TB_vd, TB_vl, TB_vlef, TB_vdk, TB_av, TB_Anzahl
};

// Two columns are headed "d": the wall thickness (TB_d) and the fastener's d (TB_vd). They never
// meet, as the first appears only in table 1 and the second only in table 3.
const Holz_Tab_Spalte kBSTH_System[TB_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"Typ", "TXT", 40, 0, 0},
    {"NKL", "-", 3, 0, 0},
    {"d", "mm", 5, 0, 0},
    {"b", "mm", 5, 0, 0},
    {"a", "mm", 4, 0, 0},
    {"Lastausmitte", "mm", 5, 1, 0},
    {"Vertikale Normalspannungen", "TXT", 30, 0, 0},
    {"Schubfluss", "TXT", 10, 0, 0},
    {"Verformungen", "TXT", 23, 0, 0},
    {"Verbindungsmittel", "TXT", 28, 0, 0},
    {"Optionen", "TXT", 28, 0, 0},
    {"d", "mm", 5, 1, 0},
    {"l", "mm", 6, 1, 0},
    {"l╬\\ef╬r", "mm", 6, 1, 0},
    {"d╬\\k╬r/b╬\\r╬r", "mm", 6, 1, 0},
    {"a╬\\v╬r", "mm", 6, 1, 0},
};

const int kBSTH_System_Ab[3][TB_Anzahl] = {
    {1, 1, 1, 1, 1, 1, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie},
    {1, kNie, kNie, kNie, kNie, kNie, 1, 1, 1, 1, kNie, kNie, kNie, kNie, kNie, kNie, kNie},
    {1, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, kNie, 1, 1, 1, 1, 1, 1, 1},
};

const VH_Tabelle kBSTH_System_Tabellen[3] = {
    {kBSTH_System, kBSTH_System_Ab[0], TB_Anzahl, kBSTH, "Brettstapelholzwände", nullptr,
     "d: Wanddicke, b: Lamellendicke"},
    {kBSTH_System, kBSTH_System_Ab[1], TB_Anzahl, kBSTH, nullptr, "Nachweise Brettstapelholzwände"},
    {kBSTH_System, kBSTH_System_Ab[2], TB_Anzahl, kBSTH, nullptr, "Verbindungsmittel 2-reihig"},
};

// Every nail/dowel-laminated wall gets a row in all three tables; a check that is off shows as
// "---" instead of removing the wall.
bool BSTH_System_Zeile(const timber::Holz_Regeln& regeln, int table, const Vollholz_Daten& r, double* v, std::string* txt) {
  switch (table) {
    case 1:
      txt[TB_Typ] = timber::Get_Material_Name(regeln, static_cast<std::int8_t>(r.BSTH_Holzart), r.BSTH_Guete);
      v[TB_NKL] = r.Nutzungsklasse;
      v[TB_d] = r.Wanddicke;
      v[TB_b] = r.BSTH_Lamellendicke;
      v[TB_a] = r.BSTH_Anker.a;
      return true;
    case 2:
      v[TB_e] = r.BSTH_Ausmitte;
      txt[TB_Normal] = VollHolz_BSTH_Normalspannung_Text(r);
      txt[TB_Schubfluss] = r.BSTH_Schubfluss.Schalter != 0 ? "ja" : "---";
      txt[TB_Verformung] = VollHolz_Verformung_Text(r.BSTH_Verformung.Schalter, r.BSTH_Verformung.n);
      return true;
    case 3: {
      // All fastener cells are read from slot 0; the second slot of the settings is not printed in
      // this table.
      const Vollholz_VM_Einstellungen& e = r.VM_Einstellungen;
      txt[TB_VM] = Get_VM_Typ_Text(e.VM_Typ[0], e.VM_fu[0]);
      txt[TB_Optionen] = Get_VollHolz_VM_Optionen_Text(r, 0);
      v[TB_vd] = e.VM_d[0];
      v[TB_vl] = e.VM_l[0];
      // A plain nail without rope effect: l_ef = l, as its dialog sets it.
      v[TB_vlef] = timber::VM_l_ef_Wert(e.VM_Typ[0], e.VM_Option4[0], e.VM_l[0], e.VM_Wert5[0]);
      v[TB_vdk] = e.VM_Wert4[0];
      v[TB_av] = e.VM_Abstand[0];
      return true;
    }
    default: return false;
  }
}

}  // namespace

void Print_BSTH_System_Tab(const timber::Holz_Regeln& regeln, FILE* doc, int kind, int table, int step, int number, double, double,
                           const Vollholz_Daten* rec) {
  if (kind != 0 || table < 1 || table > 3) return;
  // This family needs a protocol of its own: the dispatcher sends the head step to both wall kinds
  // before any row, so both tables are collecting at the same time.
  Holz_Tab_Protokoll& p = Protokoll(kBSTH_System, TB_Anzahl);
  Schritt(doc, p, kBSTH_System_Tabellen[table - 1], step, 1, number, rec,
          [table, regeln](const Vollholz_Daten& r, double* v, std::string* txt, double*) {
            return BSTH_System_Zeile(regeln, table, r, v, txt);
          });
}

// ------------------------------------------------------ fastener texts

std::string Get_VollHolz_VM_Optionen_Text(const Vollholz_Daten& rec, int slot) {
  // The settings are indexed by slot below, so a slot other than 0 or 1 answers an empty text
  // before any array is read.
  if (slot < 0 || slot > 1) return std::string();
  const Vollholz_VM_Einstellungen& e = rec.VM_Einstellungen;
  const int typ = e.VM_Typ[slot];
  const double D = e.VM_Wert1[slot];        // washer diameter, mm
  // The washer needs both its option and a diameter above 1 mm; with the option on and a diameter
  // of 0 no washer text appears.
  const bool scheibe = e.VM_Option8[slot] != 0 && D > 1.0;
  const std::string P = e.VM_Option2[slot] != 0 ? "vorgebohrt" : "";
  // With pre-drilling on and D = 44 this gives "vorgebohrt, U-Scheibe î 44 mm"; without a washer
  // only the pre-drilling text remains.
  const auto mit_scheibe = [&] { return scheibe ? Format_String("%s, U-Scheibe î %.0lf mm", P.c_str(), D) : P; };
  std::string text;
  // The first matching test decides, so the special types are asked before the general nail and
  // screw tests. A type that matches none of them keeps an empty text.
  if (timber::Is_Sondernagel(typ)) {
    // "î" is the diameter sign of the document font, "¾" three quarters.
    text = e.VM_Option5[slot] != 0 ? "vorgebohrt mit î ¾ Kern-î" : P;
  } else if (timber::Is_Nagel(typ)) {
    text = P;
  } else if (timber::Is_SPAX_Schraube(typ)) {
    text = mit_scheibe();
  } else if (timber::Is_ASSY_Schraube(typ)) {
    // Among these screws only the two VG types named here show a washer; for the others the washer
    // setting is ignored and only the pre-drilling is printed.
    if (scheibe && typ == timber::VMT_ASSY_VG_Zylinder)
      text = mit_scheibe();
    else if (scheibe && typ == timber::VMT_ASSY_VG_Senk)
      text = Format_String("%s, %s U-Scheibe î %.0lf mm", P.c_str(),
                           e.VM_Option9[slot] == 1 ? "gepresste" : "gedrehte", D);
    else
      text = P;
  } else if (typ == timber::VMT_Klammer) {
    // The staple: its back angle β_R and the resin coating.
    text = Format_String("╗╬\\R╬r=%.0lf°%s", e.VM_Wert3[slot], e.VM_Option6[slot] != 0 ? ", geharzt" : "");
  } else if (timber::Is_Schraube(typ)) {
    // Reached only by screws that neither the SPAX nor the ASSY test has claimed.
    text = mit_scheibe();
  }
  // At most 39 characters (the cell of the fastener table shows 27).
  return Holz_Zellentext(text.c_str(), 40);
}

}  // namespace kuvo
