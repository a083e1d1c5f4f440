// The annex chapter of timber: "Ausgewählte Nachweisparameter des
// nationalen Anhangs" (DIN EN 1995-1-1 and DIN EN 1995-1-2).
#include <string>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "document/nadprint.h"
#include "document/nadprint_parts.h"
#include "common/qdl_block.h"
#include "host/velkgrft.h"

namespace kuvo {

namespace {

constexpr int kEurocode5 = 5;
constexpr int kItems_EC5 = 9;

// The crack factor k_cr (6.1.7 (2)) without the end of its block: the
// short form of the Eurocode or the long form of the German annex.
void Print_Crack_Frame(FILE* doc, const NAD_EC5_Params* p, bool short_form) {
  qdl::Write_Raw(doc, "#SHOWTABLE\n0 1 2\n");
  qdl::Write_Text_Line(doc, "Rissfaktor");
  qdl::Write_Text_Line(doc, "Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite");
  qdl::Write_Text_Line(doc, "bei der Ermittlung der Schubspannungen aus Querkraft");
  qdl::Write_Raw(doc, "0 0 -1 -1 0\n");
  if (short_form) {
    qdl::Write_Data(doc, " k╬\\cr╬r = %-9.2f für Voll- und Brettschichtholz\n", p->k_cr);
    qdl::Write_Data(doc, " k╬\\cr╬r = %-9.2f sonst\n", p->Riss_Wert);
  } else {
    qdl::Write_Text_Line(doc, "k╬\\cr╬r = 2.0/f╬\\v,k╬r  für Nadelholz");
    qdl::Write_Text_Line(doc, "k╬\\cr╬r = 0.67      für Laubholz");
    qdl::Write_Text_Line(doc, "k╬\\cr╬r = 2.5/f╬\\v,k╬r  für Brettschichtholz");
    qdl::Write_Text_Line(doc, "k╬\\cr╬r = 1.0       sonst");
  }
}

// A national option: its clause, the text for on or off, and the meaning.
void Print_Option(FILE* doc, const char* clause, int on, const char* on_text,
                  const char* off_text, const char* meaning) {
  NAD_Print_Row(doc, clause, on ? on_text : off_text, meaning);
  qdl::Write_Raw(doc, "\n");
}

}  // namespace

NAD_Print_Items Select_NAD_EC5_Print_Items() {
  const NAD_Print_Items all = (NAD_Print_Items{1} << kItems_EC5) - 1;
  const int app = Get_Current_Application();
  if (App_Has_Print_Items() != 0) return NAD_Items_Of_Definition(kEurocode5, kItems_EC5);
  if (App_Unknown != 0) return all;
  if (app == 242 || app == 220) return 0x7F | (app == 242 ? NAD_Print_Items{1} << 8 : 0);
  if (app >= 73 && app <= 76) return NAD_Print_Items{1} << 7;
  return all;
}

void Print_NAD_EC5_Params(FILE* doc) {
  const NAD_EC5_Params* p = Get_NAD_EC5_Params();
  if (doc == nullptr || p == nullptr) return;
  const NAD_Print_Items items = Select_NAD_EC5_Print_Items();
  auto on = [items](int k) { return NAD_Item(items, k); };
  QDL_setFlags_(doc, 896);
  QDL_setMarginsCM_(doc, 1, 0, 0);
  QDL_reserveSpaceCM_(doc, 6.0f);

  if ((items & 0xFF) != 0) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n1 3 0\n");
    qdl::Write_Text_Line(doc, "Ausgewählte Nachweisparameter des nationalen Anhangs");
    qdl::Write_Text_Line(doc, Get_Activ_NADName());
    qdl::Write_Text_Line(doc, "");
    qdl::Write_Text_Line(doc, "DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)");
    qdl::Write_Raw(doc, "0 0 0 0 0\n");
    QDL_setYPositionCM_(doc, 1, -0.5f);
  }
  // Item 0: the first tables side by side, γM on the left.
  if (on(0)) QDL_storeYPosition_(doc, 1);
  if (on(1)) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n0 1 0\n");
    qdl::Write_Text_Line(doc, "Materialsicherheitsbeiwerte");
    qdl::Write_Raw(doc, "1 0 -1 -1 2\n 27 45\n");
    qdl::Write_Text_Line(doc, "Bemessungssituation         Holzart            Wert");
    qdl::Write_Data(doc, " ständig und vorübergehend   Vollholz           %.2f\n", p->GammaM_Vollholz);
    qdl::Write_Data(doc, "                             Brettschichtholz   %.2f\n", p->GammaM_BSH);
    qdl::Write_Data(doc, " außergewöhnlich             alle Arten         %.2f\n", p->GammaM_Aussergewoehnlich);
    qdl::Write_Data(doc, " Brandschutz                 alle Arten         %.2f\n", p->GammaM_Brand);
    qdl::Write_End_Of_Text(doc);
    if (on(0)) {
      QDL_restoreYPosition_(doc, 1);
      QDL_setMarginsCM_(doc, 1, 11.0f, 0);
    }
  }
  auto service_class_frame = [doc](const char* title) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n0 1 0\n");
    qdl::Write_Text_Line(doc, title);
    qdl::Write_Raw(doc, "2 0 -1 -1 1\n 10\n");
    qdl::Write_Text_Line(doc, "           Nutzungsklasse");
    qdl::Write_Text_Line(doc, "KLED        1     2     3");
  };
  if (on(2)) {
    service_class_frame("Modifikationsbeiwerte");
    static const char* const kKLED[5] = {" ständig   ", " lange     ", " mittel    ", " kurz      ",
                                         " sehr kurz "};
    for (int k = 0; k < 5; ++k)
      qdl::Write_Data(doc, "%s %.2f  %.2f  %.2f\n", kKLED[k], p->kmod[k][0], p->kmod[k][1], p->kmod[k][2]);
    qdl::Write_End_Of_Text(doc);
  }
  if (on(3)) {
    service_class_frame("Verformungsbeiwerte");
    qdl::Write_Data(doc, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", p->kdef[0], p->kdef[1], p->kdef[2]);
    qdl::Write_End_Of_Text(doc);
  }
  if (on(4)) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n0 1 1\n");
    qdl::Write_Text_Line(doc, "Verformungsgrenzwerte");
    qdl::Write_Text_Line(doc, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2");
    qdl::Write_Raw(doc, "1 0 -1 -1 1\n 10\n");
    qdl::Write_Text_Line(doc, "Nachweis     normal    Kragarm");
    static const char* const kRows[3] = {" w╬\\inst╬r       ", " w╬\\fin╬r        ",
                                         " w╬\\net,fin╬r    "};
    for (int r = 0; r < 3; ++r)
      qdl::Write_Data(doc, "%sl/%3.0f     l/%3.0f\n", kRows[r], p->Grenze[r][0], p->Grenze[r][1]);
    qdl::Write_End_Of_Text(doc);
    if (on(0)) {
      QDL_setMarginsCM_(doc, 1, 0, 0);
      QDL_setYPositionCM_(doc, 1, -6.2f);
    }
  }
  if (on(5)) {
    Print_Crack_Frame(doc, p, p->Riss_Form == 1);
    qdl::Write_End_Of_Text(doc);
  }
  if (on(8)) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n0 2 0\n");
    qdl::Write_Text_Line(doc, "Abminderungsfaktor zum Nachweis der Torsionsspannungen:");
    qdl::Write_Data(doc, " k╬\\shape╬r = min ( 1 + %.2f h/b ; %.2f )\n", p->k_shape_Faktor, p->k_shape_Max);
    qdl::Write_Raw(doc, "0 0 0 0 0\n");
  }
  if (on(6)) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n0 3 1\n");
    qdl::Write_Text_Line(doc, "Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): ");
    qdl::Write_Raw(doc, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r mit w╬\\inst╬r aus der\n");
    if (p->Netto_Form == 1) {
      qdl::Write_Text_Line(doc, "charakteristischer Kombination");
      qdl::Write_Text_Line(doc, "gemäß EC5 (7.2) (2.2)...(2.5)");
    } else {
      qdl::Write_Text_Line(doc, "quasiständiger Kombination");
      qdl::Write_Text_Line(doc, "gemäß NAD Deutschland Änderung A1, (NA.A1)");
    }
    qdl::Write_Raw(doc, "0 0 0 0 0\n");
  }
  if (on(0)) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n0 2 0\n");
    qdl::Write_Text_Line(doc,
                         "Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis "
                         "(nur für Brettschichtholz):");
    qdl::Write_Data(doc, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", p->NCI_Kippen);
    qdl::Write_Raw(doc, "0 0 0 0 0\n");
  }
  if (!on(7)) return;

  NAD_Print_Table_Start(doc);
  qdl::Write_Data(doc, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
                  p->NA1_KLED_Tabelle ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
  qdl::Write_Raw(doc, "\n");
  qdl::Write_Text_Line(doc, "2.4.1                                      Teilsicherheitsbeiwerte");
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
  auto gamma_row = [doc](const char* clause, const Gamma_Row& r) {
    NAD_Print_Row(doc, clause, NAD_Format("└╬\\M╬r = %.2lf", r.value).c_str(), r.name);
  };
  bool first = true;
  for (const Gamma_Row& r : rows) {
    gamma_row(first ? "Tab. 2.3" : "", r);
    first = false;
  }
  if (p->Variant == 0) {
    qdl::Write_Raw(doc, "\n\n#END_OF_TEXT\n");
    Print_Crack_Frame(doc, p, true);
    qdl::Write_End_Of_Text(doc);
    return;
  }
  gamma_row("", {"Stahl in Verbindungen", p->GammaM_Stahl_Verbindungen});
  gamma_row("", {"Gipskarton, etc.", p->GammaM_Gipskarton});
  qdl::Write_Raw(doc, "\n");
  Print_Option(doc, "3.1.3", p->NA4_kmod_Tabelle, "Tabelle NA.4 anwenden", "Tabelle NA.4 nicht anwenden",
               "Modifikationsbeiwerte");
  Print_Option(doc, "8.3.2", p->NA15_Profilnaegel, "Tabelle NA.15 anwenden",
               "Tabelle NA.15 nicht anwenden", "f╬\\ax╬r, f╬\\head╬r für profilierte Nägel");
  Print_Option(doc, "8.3.1.2", p->NA11_Einschlagtiefe, "NA.11 anwenden", "NA.11 nicht anwenden",
               "Einschlagtiefen > 4 d");
  Print_Option(doc, "8.5.3 (2)", p->Gewindestangen, "Gewindestangen nach NAD", "keine Gewindestangen",
               "Gewindestangen zulassen");
  Print_Option(doc, "6.3.3 (7)", p->Kippen_NAD, "Biegedrillknicken nach NAD",
               "Biegedrillknicken nach EC 5", "Biegedrillknicknachweis");
  Print_Option(doc, "8.2.4 (1)", p->VM_Vereinfacht_NAD, "vereinfachtes Verf. nach NAD",
               "Verfahren nach EC 5", "Verbindungsmittel");
  // The four options of the German annex, each with its clause in brackets.
  auto tagged = [doc](const char* clause, const char* text, const char* tag) {
    qdl::Write_Data(doc, " %-13s%s (%s)  \n", clause, text, tag);
    qdl::Write_Raw(doc, "\n");
  };
  tagged("9.2.4.2", p->NA20_Stoss ? "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"
                                  : "Keine Abminderung der Tragf.", "NA.20");
  tagged("9.2.4.2", p->NA21_Schwelle ? "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"
                                     : "Keine Erhöhung der char. Tragf.", "NA.21");
  tagged("6.1", p->NA8_1_6_Zugstoss
                    ? "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."
                    : "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.",
         "NA.8.1.6");
  tagged("8.6", p->NA7_Bohrloch ? "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"
                                : "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", "NA.7");
  qdl::Write_Raw(doc, "\n#END_OF_TEXT\n");
  // The long form of the German crack factor when the crack table was not
  // printed; the chapter's end closes it.
  if (!on(5)) {
    Print_Crack_Frame(doc, p, false);
    qdl::Write_Raw(doc, "\n\n#END_OF_TEXT\n");
  }
}

}  // namespace kuvo
