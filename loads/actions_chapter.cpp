// Document chapter "Einwirkungen und Lastfälle": the load structure as a
// tree, the factor table, and per load case its description, the assumptions
// of its automatic vertical loads, its wall and column loads and its
// resultants with the slab deformations.
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "model/objekt.h"
#include "model/project_settings.h"
#include "document/printprops.h"
#include "common/ttool.h"

namespace kuvo {

namespace {

// Print switches of the chapter (stored order of the print options).
constexpr int DS_EINWIRKUNGEN = 46;
// The switches 47 to 52 select the parts of the chapter one by one, while DS_EINWIRKUNGEN above
// gates them together. Being positions in the stored options, the numbers can't be rearranged
// without changing what a saved choice switches on.
constexpr int DS_STRUKTUR = 47;
constexpr int DS_FAKTOREN = 48;
constexpr int DS_LASTFAELLE = 49;
constexpr int DS_WANDLASTEN = 50;
constexpr int DS_STUETZENLASTEN = 51;
constexpr int DS_RESULTIERENDE = 52;

// A drawing record of the stripe graphic with its line feed.
void Line(FILE* doc, const char* text) {
  qdl::Write_Raw(doc, text);
  std::fputc('\n', doc);
}

// Values are passed on by copy to a printf-like writer, so texts have to arrive as const char*. A
// pointer from a temporary, as in Escape_Quoted(...).c_str(), stays valid because the temporary
// lives until the whole call statement ends.
template <typename... T>
void Linef(FILE* doc, const char* format, T... values) {
  qdl::Write_Data(doc, format, values...);
  std::fputc('\n', doc);
}

// The category counts for variable actions (type 1) alone; other types are named by the type
// itself. Categories 0 and 1, 6 and 7, and 10 and 11 share a text. A type without a case, such as
// the generated imperfection action (7), gives an empty text rather than null, so the result can
// go straight into a %s.
const char* Kind_Text(const Einwirkung& e) {
  switch (e.type) {
    case 0: return "ständige Lasten";
    case 1:
      switch (e.category) {
        case 0:
        case 1: return "Nutzlasten der Kategorie A - Wohn- und Aufenthaltsräume";
        case 2: return "Nutzlasten der Kategorie B - Büros";
        case 3: return "Nutzlasten der Kategorie C - Versammlungsräume";
        case 4: return "Nutzlasten der Kategorie D - Verkaufsräume";
        case 5: return "Nutzlasten der Kategorie E - Lagerräume";
        case 6:
        case 7: return "Verkehrslasten der Kategorie F - Fahrzeuglast ¾ 30 kN";
        case 8: return "Verkehrslasten der Kategorie G - Fahrzeuglast > 30 kN";
        case 9: return "Verkehrslasten der Kategorie H - Dächer";
        case 10:
        case 11: return "Schnee: Orte bis NN + 1000 m";
        case 12: return "Schnee: Orte über NN + 1000 m";
        case 13: return "Windlasten";
        case 14: return "Temperatureinwirkungen (nicht Brand)";
        case 15: return "Baugrundsetzungen";
        case 16: return "Sonstige Einwirkungen";
        default: return "";
      }
    case 2: return "Flüssigkeitsdruck / Maschinenlasten";
    case 3: return "Zwangslasten";
    case 4: return "Vorspannung";
    case 5: return "Sonderlast";
    case 6: return "Erdbebenlasten";
    default: return "";
  }
}

// The leading blanks belong to the cell: the column has width 0 and the format "%s", so they alone
// set the text off from the figures to its left. A class outside 0 to 5 leaves the cell empty.
const char* KLED_Text(int kled) {
  switch (kled) {
    case 0: return "    ständig";
    case 1: return "    lang";
    case 2: return "    mittel";
    case 3: return "    kurz";
    case 4: return "    (Wind)";
    case 5: return "    sehr kurz";
    default: return "";
  }
}

void Print_Structure(FILE* doc) {
  Loadstructure& ls = Get_Loadstructure();
  Print_Chapter_Heading(doc, "Einwirkungen und Lastfälle", 1);
  Print_Chapter_UserComment(doc, 7);
  Print_Chapter_Heading(doc, "Beschreibung der Belastungsstruktur", 2);
  // The last count is the number of title lines handed over next, the empty first one included.
  // Adding or removing a line means changing the 3 as well.
  const int title_counts[3] = {0, 0, 3};
  qdl::Begin_Stripe_Grafic(doc, title_counts,
                           {"",
                            "Auf der linken Seite sind die Beziehungen der Einwirkungen und Lastfälle zueinander in "
                            "einer Baumstruktur dargestellt. Auf der",
                            "rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden "
                            "Objekten zugeordnet angegeben."},
                           nullptr, {}, -2, "0 2000 0 85");
  // The legend, then per action a stripe and per load case one below it:
  // symbol, number and name, and at the right its kind or superposition.
  qdl::Grafic_Record(doc, 7, {4});
  Line(doc, " 2 0 46 «verwendete Symbole:»");
  qdl::Grafic_Picture(doc, 440, 89, "%FONT%\\EINWIRKUNG.OCM");
  Line(doc, " 2 530 46 «Einwirkung»");
  qdl::Grafic_Picture(doc, 800, 85, "%FONT%\\LOADCASE.OCM");
  Line(doc, " 2 890 46 «Lastfall»");
  Line(doc, " 1 0 15 2000 15");
  qdl::End_Stripe(doc);
  // Actions and their load cases appear in list order, not sorted by number, so the printed tree
  // follows the linked lists as they stand.
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    qdl::Begin_Stripe(doc, 65, 260);
    qdl::Grafic_Picture(doc, 0, 59, "%FONT%\\EINWIRKUNG.OCM");
    qdl::Grafic_Record(doc, 7, {4});
    // The text stands between « and », hence the name goes through Escape_Quoted before it is put
    // into the record.
    Linef(doc, " 2 90 16 «%d: %s»", e->number, Escape_Quoted(e->name).c_str());
    // The same text drawn again 2 units to the right thickens the strokes, so that actions stand
    // out from their load cases, which are drawn once. A change to one of the two lines has to be
    // made in the other too.
    Linef(doc, " 2 92 16 «%d: %s»", e->number, Escape_Quoted(e->name).c_str());
    Linef(doc, " 2 900 16 «%s»", Kind_Text(*e));
    Linef(doc, " 2 902 16 «%s»", Kind_Text(*e));
    qdl::End_Stripe(doc);
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      qdl::Begin_Stripe(doc, 58, 58);
      qdl::Grafic_Picture(doc, 45, 53, "%FONT%\\LOADCASE.OCM");
      qdl::Grafic_Record(doc, 7, {4});
      Linef(doc, " 2 135 16 «%d: %s»", l->number, Escape_Quoted(l->name).c_str());
      // Superposition is a property of the action, so all load cases below it show the same word.
      // A negative value counts as additive; a value above 1 prints nothing.
      if (e->superposition <= 0)
        Line(doc, " 2 900 16 «additiv»");
      else if (e->superposition == 1)
        Line(doc, " 2 900 16 «alternativ»");
      qdl::End_Stripe(doc);
    }
  }
}

// The masses of the earthquake loads take ψE = φ·ψ2 (EN 1998-1, 4.2.4)
// where the combination of the earthquake situation takes ψ2: the table gets
// a column of the mass factors when they differ for at least one action.
bool Mass_Factors_Differ() {
  // An exact comparison is enough here: for an action with the user's own factors
  // Get_Earthquake_Psi2 returns ψE itself, so a difference can come from the automatic factors
  // alone. Example: ψ2E = 0.3 and three storeys give φ = ((3 − 1)·0.7 + 1)/3 = 0.8 and ψE = 0.24,
  // and the extra column appears; with one storey φ = 1 and the values agree.
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    if (e->psiE != Get_Earthquake_Psi2(*e)) return true;
  return false;
}

void Print_Factor_Table(FILE* doc) {
  // Determined once for the whole table, because the column list, the notes, the heading line and
  // the rows all branch on it and have to agree on eight or nine cells.
  const bool masses = Mass_Factors_Differ();
  Print_Chapter_Heading(doc, "Überlagerungsfaktoren der Einwirkungen", 2);
  // Per action: γ_sup, γ_inf, ψ0, ψ1, ψ2, ψE, (φ·ψE,) the load-duration class.
  using doc::Align;
  // Order and number of the columns must match the values given to t.Row below: the action's
  // number, seven or eight factors, then the load-duration class as text.
  std::vector<doc::Column> cols = {{5, Align::Right, "%d"},        {8, Align::Right, "  %.2f"},
                                   {7, Align::Right, " %.2f"},     {7, Align::Right, " %.2f"},
                                   {7, Align::Right, " %.2f"},     {7, Align::Right, " %.2f"},
                                   {7, Align::Right, " %.2f"}};
  if (masses) cols.push_back({7, Align::Right, " %.2f"});
  cols.push_back({0, Align::Left, "%s"});
  doc::Table t(doc, std::move(cols));
  t.Text_Rows();
  std::vector<std::string> notes = {
      "",
      Get_Design_Code() != 0 ? "Sicherheitsfaktoren und Kombinationsbeiwerte nach Eurocode;    KLED = Klasse der "
                               "Lasteinwirkungsdauer (nur für Holztafeln relevant)"
                             : "Sicherheitsfaktoren und Kombinationsbeiwerte nach DIN 1055-100;    KLED = Klasse der "
                               "Lasteinwirkungsdauer (nur für Holztafeln relevant)",
      "©╬\\E╬r ist der ©╬\\2╬r-Wert für die Erdbeben-Bemessungssituation"};
  if (masses)
    notes.emplace_back("║©╬\\E╬r ist der Beiwert der Massen der Erdbebenlasten (Geschossfaktor ║ nach EN 1998-1, 4.2.4)");
  // The note count is taken from the vector after the optional line has been appended, so this
  // call has to stay below that step.
  t.Begin({0, 0, int(notes.size())}, notes);
  t.Layout(1, 0, 1);
  t.Rules("6", false);
  if (masses)
    t.Heading_Line("Einw.    └╬\\sup╬r   └╬\\inf╬r    ©╬\\0╬r     ©╬\\1╬r     ©╬\\2╬r     ©╬\\E╬r   ║©╬\\E╬r      KLED");
  else
    t.Heading_Line("Einw.    └╬\\sup╬r   └╬\\inf╬r    ©╬\\0╬r     ©╬\\1╬r     ©╬\\2╬r     ©╬\\E╬r     KLED");
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    const char* kled = KLED_Text(e->kled);
    if (masses)
      t.Row({e->number, e->gamma_sup, e->gamma_inf, e->psi0, e->psi1, e->psi2, Get_Earthquake_Psi2(*e), e->psiE, kled});
    else
      t.Row({e->number, e->gamma_sup, e->gamma_inf, e->psi0, e->psi1, e->psi2, Get_Earthquake_Psi2(*e), kled});
  }
  t.End();
}

// The text of a generated load case's description: where its loads come from.
const char* Source_Text(const Lastfall& l, bool with_record) {
  // The kind is tested first: a wind, braking, earthquake or imperfection case names its own
  // source whatever with_record says. The flag separates automatic from typed-in loads for the
  // remaining kinds.
  switch (l.kind) {
    case LFA_WIND: return "╬HDie Belastungen werden automatisch aus den Windlasten ermittelt.╬r";
    case LFA_BREMS: return "╬HDie Belastungen werden automatisch aus den Bremslasten ermittelt.╬r";
    case LFA_ERDBEBEN: return "╬HDie Belastungen werden automatisch aus den Erdbebenlasten ermittelt.╬r";
    case LFA_IMPERFEKTION: return "╬HDie Belastungen werden automatisch aus den Imperfektionslasten ermittelt.╬r";
    default:
      return with_record ? "╬HDie Belastungen werden automatisch aus den nachfolgend aufgeführten Annahmen ermittelt.╬r"
                         : "╬HDie Belastungen sind direkt vom Aufsteller vorgegeben.╬r";
  }
}

// The wall and column loads of a load case: number and values, "%6d %10.2f".
doc::Table Load_Table(FILE* doc, const char* object, std::vector<doc::Column> values, const std::string& title) {
  // The first column holds the object's number under the heading `object`, with "- " in the place
  // where the value columns carry their unit. The caller's columns follow, so its rows must start
  // with the number.
  std::vector<doc::Column> cols = {{6, doc::Align::Right, "%d", object, "- "}};
  cols.insert(cols.end(), values.begin(), values.end());
  doc::Table t(doc, std::move(cols));
  t.Begin({0, 1, 0}, {"╬H" + title + "╬r"});
  t.Layout(1, 1, 1);
  t.Rules("7", false);
  t.Headings();
  // The table is handed back open, with title and headings already set; the caller adds the rows
  // and has to call End.
  return t;
}

void Print_Lastfall(FILE* doc, const Lastfall& l, int columns) {
  // The buffer holds the 44-character name even if every character is a two-byte umlaut: 88 bytes
  // plus at most 23 for the prefix and the number. snprintf would cut a longer text instead of
  // running over.
  char title[160];
  // The heading writer ends the line itself; a line feed inside the title
  // would split the bookmark and heading lines of the document protocol.
  std::snprintf(title, sizeof title, " Lastfall %d: %s", l.number, l.name.c_str());
  Print_Chapter_Heading(doc, title, 3);
  // Both are needed, since the record may still exist while the automatic is switched off.
  // Print_AutoVLoad_Table tests the same two conditions and would print nothing otherwise.
  const bool with_record = l.automatic != 0 && l.automatik != nullptr;
  if (Get_Print_Switch(DS_LASTFAELLE) != 0) {
    doc::Table t(doc, {});
    t.Begin({0, 2, 0}, {"", Source_Text(l, with_record)});
    t.End_Titles_Only();
    if (with_record) Print_AutoVLoad_Table(doc, &l);
  }
  // A load case without per-wall entries ends after its description. This skips the resultants
  // too, whatever their print switch says.
  if (!l.has_wandlasten || l.wandlasten.empty()) return;
  const std::string in_case = Format_String(" im Lastfall %d: %s", l.number, l.name.c_str());
  using doc::Align;
  if (Get_Print_Switch(DS_WANDLASTEN) != 0) {
    doc::Table t = Load_Table(doc, "Wand",
                              {{11, Align::Right, " %.2f", "H  ", "kN  "},
                               {11, Align::Right, " %.2f", "qa  ", "kN/m "},
                               {11, Align::Right, " %.2f", "qe  ", "kN/m "}},
                              "Scheibenbelastungen" + in_case);
    for (const Lastfall_Wandlast& w : l.wandlasten) {
      // An entry can outlive its object (Drop_Objekt_Wandlasten sets the pointer to null), so the
      // null test must come before the object's properties are read. Columns are left to the next
      // table.
      if (w.objekt == nullptr || w.objekt->Eigenschaften.Stuetze == 1) continue;
      t.Row({w.objekt->Nummer, w.H, w.qa, w.qe});
    }
    t.End();
  }
  // `columns` counts the columns of the whole model, not those of this load case; it keeps an
  // empty table from being printed in a storey without columns.
  if (Get_Print_Switch(DS_STUETZENLASTEN) != 0 && columns > 0) {
    doc::Table t =
        Load_Table(doc, "Stütze", {{11, Align::Right, " %.2f", "V  ", "kN  "}}, "Stützenbelastungen" + in_case);
    for (const Lastfall_Wandlast& w : l.wandlasten) {
      if (w.objekt == nullptr || w.objekt->Eigenschaften.Stuetze != 1) continue;
      // A column keeps its vertical force in qa, in kN instead of kN/m, which is why qa appears
      // here under the heading V.
      t.Row({w.objekt->Nummer, w.qa});
    }
    t.End();
  }
  if (Get_Print_Switch(DS_RESULTIERENDE) != 0) {
    // Per line a resultant and the deformation of the same direction.
    doc::Table t(doc, {{0, Align::Left, "   ▓%s = "},
                       {10, Align::Right, "%.2f"},
                       {16, Align::Left, " %s"},
                       {0, Align::Left, "%s = "},
                       {10, Align::Right, "%.6f"},
                       {0, Align::Left, " %s"}});
    t.Begin({0, 1, 0}, {"╬HResultierende und Verformungen der starren Platte" + in_case + "╬r"});
    t.Layout(0, 0, 1);
    t.Rules("26", false);
    // Both label lists follow the index order of Lastfall::resultants and Lastfall::deformations.
    // The indices in the labels name the reference point: M for ux, uy and rz, S for uz, rx and
    // ry.
    static const char* const kForce[6] = {"Hx", "Hy", "V ", "Mx", "My", "Mz"};
    static const char* const kDeformation[6] = {"u╬\\Mx╬r", "u╬\\My╬r", "u╬\\Sz╬r",
                                                "░╬\\Sx╬r", "░╬\\Sy╬r", "░╬\\Mz╬r"};
    for (int i = 0; i < 6; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // Indices 0 to 2 are forces and displacements, 3 to 5 moments and rotations. The factor 1000
      // turns m into mm and rad into thousandths of a rad: a stored 0.00234 m prints as 2.340000
      // mm.
      t.Row({kForce[i], l.resultants[k], i < 3 ? "kN" : "kNm", kDeformation[i], l.deformations[k] * 1000.0,
             i < 3 ? "mm" : "ë"});
    }
    t.End();
  }
}

std::string Scheme_Name(int index) {
  const VLoad_Hooks& h = Get_VLoad_Hooks();
  // The hook may be unset; the fallback is the same text the hook gives for an index without a
  // scheme.
  if (h.scheme_name != nullptr) return h.scheme_name(index);
  return " ??? ";
}

}  // namespace

void Print_AutoVLoad_Table(FILE* doc, const Lastfall* l) {
  if (doc == nullptr || l == nullptr || l->automatic == 0 || !l->automatik) return;
  const Lastfall_Automatik& R = *l->automatik;
  // Decides between the dead-weight and the live-load layout. A load case without an action is
  // treated as not permanent.
  const bool permanent = l->einwirkung != nullptr && l->einwirkung->type == EWT_STAENDIG;
  // Per line the indent (a group's first line one blank, its items two), the
  // label and the value: the values stand 44 characters after the indent.
  using doc::Align;
  doc::Table t(doc, {{0, Align::Left, "%s"}, {44, Align::Left, "%s"}, {0, Align::Left, " %s"}});
  t.Text_Rows().Rows_By_Characters();
  if (permanent)
    t.Begin({0, 1, 1}, {"Zusammenstellung der lotrechten Eigengewichtslasten",
                        "bzgl. der Eigengewichtslasten von Wänden und Stützen siehe auch Tabelle \"Rechnerische "
                        "Steifigkeiten\""});
  else
    t.Begin({0, 1, 0}, {"Zusammenstellung der lotrechten Verkehrslasten"});
  t.Layout(0, 0, 1);
  t.Rules("44", false);
  auto head = [&t](const char* label, const std::string& value) { t.Row({"", label, value}); };
  auto item = [&t](const char* label, const std::string& value) { t.Row({" ", label, value}); };
  auto number = [](double v, const char* unit) { return Format_String("%10.2f %s", v, unit); };
  // Same number format as `number`, so that a sum lines up with the values above it; the markup
  // around it adds no visible characters.
  auto sum = [](double v, const char* unit) { return Format_String("╬H%10.2f %s╬r", v, unit); };
  auto group = [&t](const char* title) {
    t.Text(std::string("╬H") + title + "╬r");
    t.Text(qdl::kRowRule);
  };
  const std::string individual = "      individuell";
  const std::string multiplier_text = "Multiplikator (Anzahl Deckenplatten):";
  if (permanent) {
    // Walls and columns: the same block with their own texts and unit.
    auto weight_block = [&](const char* title, const char* sum_label, const char* unit, int automatic,
                            double eigengewicht, double zusaetzlich, double multiplikator) {
      group(title);
      // With the automatic on, the dead weight differs from object to object, so neither it nor
      // the sum can be given as one figure and both show "individuell". The additional load and
      // the multiplier apply to all and are still printed. Otherwise 5.00 + 0.50 kN/m over 3
      // storeys gives a sum of 16.50 kN/m.
      head("Eigengewicht:", automatic != 0 ? individual : number(eigengewicht, unit));
      item("zusätzlich (Putz o.ä.):", number(zusaetzlich, unit));
      item("Multiplikator (Anzahl Geschosse):", Format_String("%10.2f", multiplikator));
      item(sum_label, automatic != 0 ? individual : sum((eigengewicht + zusaetzlich) * multiplikator, unit));
      t.Text("");
    };
    if (R.aus_Waende != 0)
      weight_block("aus Wänden", "Summe (Wände):", "kN/m", R.Waende_automatisch, R.Waende_Eigengewicht,
                   R.Waende_zusaetzlich, R.Waende_Multiplikator);
    if (R.aus_Stuetzen != 0)
      weight_block("aus Stützen", "Summe (Stützen):", "kN", R.Stuetzen_automatisch, R.Stuetzen_Eigengewicht,
                   R.Stuetzen_zusaetzlich, R.Stuetzen_Multiplikator);
    if (R.aus_Deckenplatten != 0) {
      group("aus Deckenplatte");
      // Dead weight is spread by scheme Lastschema_G, the area load of other actions further down
      // by Lastschema_Q; the two are chosen independently.
      head("anzuwendende Verteilungsfunktion:", "Lastschema: " + Scheme_Name(R.Lastschema_G));
      item("Eigengewicht:", number(R.Decke_Eigengewicht, "kN/m²"));
      item("zusätzlich (Putz, Estrich o.ä.):", number(R.Decke_zusaetzlich, "kN/m²"));
      item(multiplier_text.c_str(), Format_String("%10.2f", R.Decke_Multiplikator));
      // The additional load is multiplied along with the dead weight: (6.25 + 1.50) kN/m² for 2
      // slabs gives 15.50 kN/m².
      item("Summe (Deckenplatten):", sum((R.Decke_Eigengewicht + R.Decke_zusaetzlich) * R.Decke_Multiplikator, "kN/m²"));
    }
  } else {
    item("anzuwendende Verteilungsfunktion:", "Lastschema: " + Scheme_Name(R.Lastschema_Q));
    item("Lastordinate (eine Deckenplatte):", number(R.Lastordinate, "kN/m²"));
    item(multiplier_text.c_str(), Format_String("%10.2f", R.Lastordinate_Multiplikator));
    // No additional load enters here: an ordinate of 2.00 kN/m² for 3 slabs gives 6.00 kN/m².
    item("Summe (Deckenplatten):", sum(R.Lastordinate * R.Lastordinate_Multiplikator, "kN/m²"));
  }
  t.End();
}

void Print_Einwirkungen(FILE* doc) {
  if (doc == nullptr || Get_Print_Switch(DS_EINWIRKUNGEN) == 0) return;
  // With the main switch on but no part selected the chapter is left out. A new part needs its
  // switch here and, if it belongs to the load cases, in the test further down as well.
  const bool any = Get_Print_Switch(DS_STRUKTUR) != 0 || Get_Print_Switch(DS_FAKTOREN) != 0 ||
                   Get_Print_Switch(DS_LASTFAELLE) != 0 || Get_Print_Switch(DS_WANDLASTEN) != 0 ||
                   Get_Print_Switch(DS_STUETZENLASTEN) != 0 || Get_Print_Switch(DS_RESULTIERENDE) != 0;
  if (!any) return;
  if (Get_Print_Switch(DS_STRUKTUR) != 0) Print_Structure(doc);
  if (Get_Print_Switch(DS_FAKTOREN) != 0) Print_Factor_Table(doc);
  // Leaves before the section heading is written, so that it can't stand without load cases below
  // it. One of these four switches is enough to give every load case its own heading.
  if (Get_Print_Switch(DS_LASTFAELLE) == 0 && Get_Print_Switch(DS_WANDLASTEN) == 0 &&
      Get_Print_Switch(DS_STUETZENLASTEN) == 0 && Get_Print_Switch(DS_RESULTIERENDE) == 0)
    return;
  int columns = 0;
  // Counted once for all load cases, as the number depends on the model alone.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Eigenschaften.Stuetze == 1) ++columns;
  Print_Chapter_Heading(doc, "Beschreibung der Lastfälle", 2);
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) Print_Lastfall(doc, *l, columns);
}

}  // namespace kuvo
