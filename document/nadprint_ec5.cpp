// The annex chapter of timber: "Ausgewählte Nachweisparameter des
// nationalen Anhangs" (DIN EN 1995-1-1 and DIN EN 1995-1-2).
#include <array>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "document/nadprint.h"
#include "document/nadprint_parts.h"
#include "host/velkgrft.h"

namespace kuvo {

namespace {

constexpr int kEurocode5 = 5;
constexpr int kItems_EC5 = 9;

// The crack factor k_cr (6.1.7 (2)) without the end of its block: the
// short form of the Eurocode or the long form of the German annex.
doc::Table Print_Crack_Frame(FILE* doc, const NAD_EC5_Params* p, bool short_form) {
  doc::Table t(doc, {{0, doc::Align::Left, "k╬\\cr╬r = %-9.2f"}, {0, doc::Align::Left, " %s"}});
  t.Text_Rows();
  t.Begin({0, 1, 2},
          {"Rissfaktor", "Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite",
           "bei der Ermittlung der Schubspannungen aus Querkraft"},
          false);
  t.Layout(0, 0, 0, false);
  if (short_form) {
    t.Row({p->k_cr, "für Voll- und Brettschichtholz"});
    t.Row({p->Riss_Wert, "sonst"});
  } else {
    for (const char* line : {"k╬\\cr╬r = 2.0/f╬\\v,k╬r  für Nadelholz", "k╬\\cr╬r = 0.67      für Laubholz",
                             "k╬\\cr╬r = 2.5/f╬\\v,k╬r  für Brettschichtholz", "k╬\\cr╬r = 1.0       sonst"})
      t.Text(line);
  }
  return t;
}

// A block of title lines only.
void Print_Title_Block(FILE* doc, std::array<int, 3> counts, const std::vector<std::string>& lines) {
  doc::Table t(doc, {});
  t.Begin(counts, lines, false);
  t.End_Titles_Only(false);
}

// A table of the service classes 1 to 3 under its title.
doc::Table Service_Class_Table(FILE* doc, const char* title) {
  doc::Table t(doc, {{10, doc::Align::Left, "%s"}, {0, doc::Align::Left, " %.2f"}, {0, doc::Align::Left, "  %.2f"},
                     {0, doc::Align::Left, "  %.2f"}});
  t.Text_Rows().Rows_By_Characters();
  t.Begin({0, 1, 0}, {title}, false);
  t.Layout(2, 0, 1, false);
  t.Rules("10");
  t.Heading_Line("           Nutzungsklasse");
  t.Heading_Line("KLED        1     2     3");
  return t;
}

}  // namespace

NAD_Print_Items Select_NAD_EC5_Print_Items() {
  const NAD_Print_Items all = (NAD_Print_Items{1} << kItems_EC5) - 1;
  const int app = Get_Current_Application();
  if (App_Has_Print_Items() != 0) return NAD_Items_Of_Definition(kEurocode5, kItems_EC5);
  if (App_Unknown() != 0) return all;
  if (app == 242 || app == 220) return 0x7F | (app == 242 ? NAD_Print_Items{1} << 8 : 0);
  if (app >= 73 && app <= 76) return NAD_Print_Items{1} << 7;
  return all;
}

namespace {

// Item 1: the material safety factors by design situation and kind of
// timber. Beside the table of item 0 the next tables stand right of it.
void Print_GammaM_Table(FILE* doc, const NAD_EC5_Params* p, bool side_by_side) {
  doc::Table t(doc, {{28, doc::Align::Left, "%s", "Bemessungssituation"},
                     {19, doc::Align::Left, "%s", "Holzart"},
                     {0, doc::Align::Left, "%.2f", "Wert"}});
  t.Text_Rows().Rows_By_Characters();
  t.Begin({0, 1, 0}, {"Materialsicherheitsbeiwerte"}, false);
  t.Layout(1, 0, 2, false);
  t.Rules("27 45");
  t.Headings();
  t.Row({"ständig und vorübergehend", "Vollholz", p->GammaM_Vollholz});
  t.Row({"", "Brettschichtholz", p->GammaM_BSH});
  t.Row({"außergewöhnlich", "alle Arten", p->GammaM_Aussergewoehnlich});
  t.Row({"Brandschutz", "alle Arten", p->GammaM_Brand});
  t.End();
  if (side_by_side) {
    QDL_restoreYPosition_(doc, 1);
    QDL_setMarginsCM_(doc, 1, 11.0f, 0);
  }
}

// Item 4: the limits of the deflections (EN 1995-1-1, 7.2, Table 7.2); with
// item 0 the margin and position return to the left column afterwards.
void Print_Deflection_Limits(FILE* doc, const NAD_EC5_Params* p, bool side_by_side) {
  doc::Table t(doc, {{16, doc::Align::Left, "%s"}, {0, doc::Align::Left, "l/%3.0f"},
                     {0, doc::Align::Left, "     l/%3.0f"}});
  t.Text_Rows().Rows_By_Characters();
  t.Begin({0, 1, 1}, {"Verformungsgrenzwerte", "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2"}, false);
  t.Layout(1, 0, 1, false);
  t.Rules("10");
  t.Heading_Line("Nachweis     normal    Kragarm");
  static const char* const kRows[3] = {"w╬\\inst╬r", "w╬\\fin╬r", "w╬\\net,fin╬r"};
  for (int r = 0; r < 3; ++r) t.Row({kRows[r], p->Grenze[r][0], p->Grenze[r][1]});
  t.End();
  if (side_by_side) {
    QDL_setMarginsCM_(doc, 1, 0, 0);
    QDL_setYPositionCM_(doc, 1, -6.2f);
  }
}

// The title blocks under the tables: k_shape (item 8), the net final
// deflection's combination (item 6) and the lateral-torsional factor of
// glued laminated timber (item 0).
void Print_Parameter_Notes(FILE* doc, const NAD_EC5_Params* p, NAD_Print_Items items) {
  if (NAD_Item(items, 8))
    Print_Title_Block(doc, {0, 2, 0}, {"Abminderungsfaktor zum Nachweis der Torsionsspannungen:",
                               Format_String("k╬\\shape╬r = min ( 1 + %.2f h/b ; %.2f )", p->k_shape_Faktor,
                                          p->k_shape_Max)});
  if (NAD_Item(items, 6)) {
    const bool characteristic = p->Netto_Form == 1;
    Print_Title_Block(doc, {0, 3, 1},
                      {"Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): ",
                       "w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r mit w╬\\inst╬r aus der",
                       characteristic ? "charakteristischen Kombination" : "quasiständigen Kombination",
                       characteristic ? "gemäß EC5 (7.2) (2.2)...(2.5)"
                                      : "gemäß NAD Deutschland Änderung A1, (NA.A1)"});
  }
  if (NAD_Item(items, 0))
    Print_Title_Block(doc, {0, 2, 0},
                      {"Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis "
                       "(nur für Brettschichtholz):",
                       Format_String("Faktor gemäß NCI Zu 6.3.3(2) = %.2f", p->NCI_Kippen)});
}

// A row "γM = …" with the material's name.
void Print_GammaM_Row(FILE* doc, const char* clause, const char* name, double value) {
  NAD_Print_Row(doc, clause, Format_String("└╬\\M╬r = %.2lf", value).c_str(), name);
}

// The partial factors of Table 2.3 by material.
void Print_Table_2_3_Rows(FILE* doc, const NAD_EC5_Params* p) {
  struct Gamma_Row { const char* name; double value; };
  const Gamma_Row rows[] = {
      {"Vollholz", p->GammaM_Vollholz},
      {"Brettschichtholz", p->GammaM_BSH},
      {"Brettsperrholz", p->GammaM_BSP},
      {"LVL, Sperrholz, OSB", p->GammaM_LVL_Sperrholz_OSB},
      {"Spanplatten", p->GammaM_Spanplatte},
      {"Harte Faserplatten", p->GammaM_Harte_Faserplatte},
      {"Mittelharte Faserplatten", p->GammaM_Mittelharte_Faserplatte},
      {"MDF-Faserplatten", p->GammaM_MDF},
      {"Weiche Faserplatten", p->GammaM_Weiche_Faserplatte},
      {"Verbindungen", p->GammaM_Verbindungen},
      {"Nagelplatten", p->GammaM_Nagelplatten},
  };
  bool first = true;
  for (const Gamma_Row& r : rows) {
    Print_GammaM_Row(doc, first ? "Tab. 2.3" : "", r.name, r.value);
    first = false;
  }
}

// The national options of the German annex, each on or off with its
// meaning, then the four options with the annex's tag in brackets.
void Print_German_Options(FILE* doc, const NAD_EC5_Params* p, doc::Table& table) {
  auto option = [&](const char* clause, int on, const char* on_text, const char* off_text, const char* meaning) {
    NAD_Print_Row(doc, clause, on ? on_text : off_text, meaning);
    table.Empty_Line();
  };
  option("3.1.3", p->NA4_kmod_Tabelle, "Tabelle NA.4 anwenden", "Tabelle NA.4 nicht anwenden",
         "Modifikationsbeiwerte");
  option("8.3.2", p->NA15_Profilnaegel, "Tabelle NA.15 anwenden", "Tabelle NA.15 nicht anwenden",
         "f╬\\ax╬r, f╬\\head╬r für profilierte Nägel");
  option("8.3.1.2", p->NA11_Einschlagtiefe, "NA.11 anwenden", "NA.11 nicht anwenden", "Einschlagtiefen > 4 d");
  option("8.5.3 (2)", p->Gewindestangen, "Gewindestangen nach NAD", "keine Gewindestangen",
         "Gewindestangen zulassen");
  option("6.3.3 (7)", p->Kippen_NAD, "Biegedrillknicken nach NAD", "Biegedrillknicken nach EC 5",
         "Biegedrillknicknachweis");
  option("8.2.4 (1)", p->VM_Vereinfacht_NAD, "vereinfacht nach NAD", "Verfahren nach EC 5",
         "Verbindungsmittel");
  // The options of the annex with its tag: the state in the value column
  // and what it is about in the meaning column, each within its column
  // (the print tool sets the columns apart), the tag in brackets.
  struct Tagged {
    const char* clause;
    int on;
    const char *on_value, *on_meaning, *off_value, *off_meaning, *tag;
  };
  const Tagged tagged[] = {
      {"9.2.4.2", p->NA20_Stoss, "Abminderung der Tragfähigkeit", "bei horizontalem Stoß und kurzen Tafeln",
       "Keine Abminderung der", "Tragfähigkeit bei horizontalem Stoß und kurzen Tafeln", "NA.20"},
      {"9.2.4.2", p->NA21_Schwelle, "Erhöhung der Tragfähigkeit", "um 20 % bei Schwellenpressung (charakteristisch)",
       "Keine Erhöhung der", "charakteristischen Tragfähigkeit bei Schwellenpressung", "NA.21"},
      {"6.1", p->NA8_1_6_Zugstoss, "Abminderung der Zugfestigkeit", "bei symmetrisch ausgeführten Zugverbindungen",
       "Keine Abminderung der", "Zugfestigkeit bei symmetrisch ausgeführten Zugverbindungen", "NA.8.1.6"},
      {"8.6", p->NA7_Bohrloch, "Bohrlochdurchmesser erhöhen", "um 1 mm bei Stahlteilen", "Keine Erhöhung des",
       "Bohrlochdurchmessers bei Stahlteilen", "NA.7"},
  };
  for (const Tagged& t : tagged) {
    const std::string meaning = std::string(t.on ? t.on_meaning : t.off_meaning) + " (" + t.tag + ")";
    NAD_Print_Row(doc, t.clause, t.on ? t.on_value : t.off_value, meaning.c_str());
    table.Empty_Line();
  }
}

// Item 7: the table of clauses: load-duration classes, the partial factors
// of Table 2.3, and (German annex) the further partial factors and the
// national options; the crack factor follows (short form without the German
// annex, the long form of the German annex when item 5 did not print it).
void Print_Clause_Table(FILE* doc, const NAD_EC5_Params* p, bool crack_printed) {
  doc::Table table = NAD_Print_Table_Start(doc);
  NAD_Print_Row(doc, "2.3.1.2(2)P", p->NA1_KLED_Tabelle ? "Tabelle NA.1 anwenden" : "Tabelle NA.1 nicht anwenden",
                "Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer");
  table.Empty_Line();
  NAD_Print_Row(doc, "2.4.1", "", "Teilsicherheitsbeiwerte");
  Print_Table_2_3_Rows(doc, p);
  if (p->Variant == 0) {
    table.Empty_Line();
    table.Empty_Line();
    table.End();
    Print_Crack_Frame(doc, p, true).End();
    return;
  }
  Print_GammaM_Row(doc, "", "Stahl in Verbindungen", p->GammaM_Stahl_Verbindungen);
  Print_GammaM_Row(doc, "", "Gipskarton, etc.", p->GammaM_Gipskarton);
  table.Empty_Line();
  Print_German_Options(doc, p, table);
  table.Empty_Line();
  table.End();
  // The long form of the German crack factor when the crack table was not
  // printed; the chapter's end closes it.
  if (!crack_printed) {
    doc::Table crack = Print_Crack_Frame(doc, p, false);
    crack.Empty_Line();
    crack.Empty_Line();
    crack.End();
  }
}

}  // namespace

// The timber chapter of the annex: the tables of the print items chosen.
void Print_NAD_EC5_Params(FILE* doc) {
  const NAD_EC5_Params* p = Get_NAD_EC5_Params();
  if (doc == nullptr || p == nullptr) return;
  const NAD_Print_Items items = Select_NAD_EC5_Print_Items();
  auto on = [items](int k) { return NAD_Item(items, k); };
  QDL_setFlags_(doc, 896);
  QDL_setMarginsCM_(doc, 1, 0, 0);
  QDL_reserveSpaceCM_(doc, 6.0f);

  if ((items & 0xFF) != 0) {
    Print_Title_Block(doc, {1, 3, 0}, {"Ausgewählte Nachweisparameter des nationalen Anhangs", Get_Activ_NADName(), "",
                               "DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)"});
    QDL_setYPositionCM_(doc, 1, -0.5f);
  }
  // Item 0: the first tables side by side, γM on the left.
  if (on(0)) QDL_storeYPosition_(doc, 1);
  if (on(1)) Print_GammaM_Table(doc, p, on(0));
  if (on(2)) {
    doc::Table t = Service_Class_Table(doc, "Modifikationsbeiwerte");
    static const char* const kKLED[5] = {"ständig", "lange", "mittel", "kurz", "sehr kurz"};
    for (int k = 0; k < 5; ++k) t.Row({kKLED[k], p->kmod[k][0], p->kmod[k][1], p->kmod[k][2]});
    t.End();
  }
  if (on(3)) {
    doc::Table t = Service_Class_Table(doc, "Verformungsbeiwerte");
    t.Row({"k╬\\def╬r =    ", p->kdef[0], p->kdef[1], p->kdef[2]});
    t.End();
  }
  if (on(4)) Print_Deflection_Limits(doc, p, on(0));
  if (on(5)) Print_Crack_Frame(doc, p, p->Riss_Form == 1).End();
  Print_Parameter_Notes(doc, p, items);
  if (on(7)) Print_Clause_Table(doc, p, on(5));
}

}  // namespace kuvo
