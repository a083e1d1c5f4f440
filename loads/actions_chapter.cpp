// Document chapter "Einwirkungen und Lastfälle": the load structure as a
// tree, the factor table, and per load case its description, the assumptions
// of its automatic vertical loads, its wall and column loads and its
// resultants with the slab deformations.
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl_block.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "model/history.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "common/ttool.h"

namespace kuvo {

namespace {

// Print switches of the chapter (stored order of the print options).
constexpr int DS_EINWIRKUNGEN = 46;
constexpr int DS_STRUKTUR = 47;
constexpr int DS_FAKTOREN = 48;
constexpr int DS_LASTFAELLE = 49;
constexpr int DS_WANDLASTEN = 50;
constexpr int DS_STUETZENLASTEN = 51;
constexpr int DS_RESULTIERENDE = 52;

// A line of the document with its line feed.
void Line(FILE* doc, const char* text) {
  qdl::Write_Raw(doc, text);
  std::fputc('\n', doc);
}

template <typename... T>
void Linef(FILE* doc, const char* format, T... values) {
  qdl::Write_Data(doc, format, values...);
  std::fputc('\n', doc);
}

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
  Line(doc, "#STRIPEGRAFIC");
  Line(doc, "0 0 3");
  Line(doc, " ");
  Line(doc, " Auf der linken Seite sind die Beziehungen der Einwirkungen und Lastfälle zueinander in einer "
            "Baumstruktur dargestellt. Auf der");
  Line(doc, " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten "
            "zugeordnet angegeben.");
  Line(doc, "0 0 0");
  Line(doc, "-2");
  Line(doc, "0 2000 0 85");
  Line(doc, "7 4");
  Line(doc, " 2 0 46 «verwendete Symbole:»");
  Line(doc, "27 440 89 %FONT%\\EINWIRKUNG.OCM");
  Line(doc, " 2 530 46 «Einwirkung»");
  Line(doc, "27 800 85 %FONT%\\LOADCASE.OCM");
  Line(doc, " 2 890 46 «Lastfall»");
  Line(doc, " 1 0 15 2000 15");
  Line(doc, "0");
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    Line(doc, "65 260");
    Line(doc, "27 0 59 %FONT%\\EINWIRKUNG.OCM");
    Line(doc, "7 4");
    Linef(doc, " 2 90 16 «%d: %s»", e->number, e->name.c_str());
    Linef(doc, " 2 92 16 «%d: %s»", e->number, e->name.c_str());
    Linef(doc, " 2 900 16 «%s»", Kind_Text(*e));
    Linef(doc, " 2 902 16 «%s»", Kind_Text(*e));
    Line(doc, "0");
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      Line(doc, "58 58");
      Line(doc, "27 45 53 %FONT%\\LOADCASE.OCM");
      Line(doc, "7 4");
      Linef(doc, " 2 135 16 «%d: %s»", l->number, l->name.c_str());
      if (e->superposition <= 0)
        Line(doc, " 2 900 16 «additiv»");
      else if (e->superposition == 1)
        Line(doc, " 2 900 16 «alternativ»");
      Line(doc, "0");
    }
  }
}

// The masses of the earthquake loads take ψE = φ·ψ2 (EN 1998-1, 4.2.4)
// where the combination of the earthquake situation takes ψ2: the table gets
// a column of the mass factors when they differ for at least one action.
bool Mass_Factors_Differ() {
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    if (e->psiE != Get_Earthquake_Psi2(*e)) return true;
  return false;
}

void Print_Factor_Table(FILE* doc) {
  const bool masses = Mass_Factors_Differ();
  Print_Chapter_Heading(doc, "Überlagerungsfaktoren der Einwirkungen", 2);
  // Per action: γ_sup, γ_inf, ψ0, ψ1, ψ2, ψE, (φ·ψE,) the load-duration class.
  using doc::Align;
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
      "©╬\\E╬r ist der ©╬\\2╬r-Wert für die Erdbebenbemessungssituation"};
  if (masses)
    notes.emplace_back("║©╬\\E╬r ist der Beiwert der Massen der Erdbebenlasten (Geschossfaktor ║ nach EN 1998-1, 4.2.4)");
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

void Print_Lastfall(FILE* doc, const Lastfall& l, int columns) {
  char title[160];
  // The heading writer ends the line itself; a line feed inside the title
  // would split the bookmark and heading lines of the document protocol.
  std::snprintf(title, sizeof title, " Lastfall %d: %s", l.number, l.name.c_str());
  Print_Chapter_Heading(doc, title, 3);
  const bool with_record = l.automatic != 0 && l.automatik != nullptr;
  if (Get_Print_Switch(DS_LASTFAELLE) != 0) {
    Line(doc, "#SHOWTABLE");
    Line(doc, " 0 2 0");
    Line(doc, " ");
    switch (l.kind) {
      case LFA_WIND: Line(doc, " ╬HDie Belastungen werden automatisch aus den Windlasten ermittelt.╬r"); break;
      case LFA_BREMS: Line(doc, " ╬HDie Belastungen werden automatisch aus den Bremslasten ermittelt.╬r"); break;
      case LFA_ERDBEBEN:
        Line(doc, " ╬HDie Belastungen werden automatisch aus den Erdbebenlasten ermittelt.╬r");
        break;
      case LFA_IMPERFEKTION:
        Line(doc, " ╬HDie Belastungen werden automatisch aus den Imperfektionslasten ermittelt.╬r");
        break;
      default:
        if (with_record)
          Line(doc, " ╬HDie Belastungen werden automatisch aus den nachfolgend aufgeführten Annahmen ermittelt.╬r");
        else
          Line(doc, " ╬HDie Belastungen sind direkt vom Aufsteller vorgegeben.╬r");
        break;
    }
    Line(doc, " 0 0 0 0 0");
    if (with_record) Print_AutoVLoad_Table(doc, &l);
  }
  if (!l.has_wandlasten || l.wandlasten.empty()) return;
  if (Get_Print_Switch(DS_WANDLASTEN) != 0) {
    Line(doc, "#SHOWTABLE");
    Line(doc, " 0 1 0");
    Linef(doc, " ╬HScheibenbelastungen im Lastfall %d: %s╬r", l.number, l.name.c_str());
    Line(doc, " 1 1 -1 -1 1");
    Line(doc, "7");
    Line(doc, "  Wand        H         qa         qe");
    Line(doc, "    -        kN        kN/m       kN/m");
    for (const Lastfall_Wandlast& w : l.wandlasten) {
      if (w.objekt == nullptr || w.objekt->Eigenschaften.Stuetze == 1) continue;
      Linef(doc, "%6d %10.2f %10.2f %10.2f", w.objekt->Nummer, w.H, w.qa, w.qe);
    }
    Line(doc, "#END_OF_TEXT");
  }
  if (Get_Print_Switch(DS_STUETZENLASTEN) != 0 && columns > 0) {
    Line(doc, "#SHOWTABLE");
    Line(doc, " 0 1 0");
    Linef(doc, " ╬HStützenbelastungen im Lastfall %d: %s╬r", l.number, l.name.c_str());
    Line(doc, " 1 1 -1 -1 1");
    Line(doc, "7");
    Line(doc, " Stütze       V");
    Line(doc, "    -        kN");
    for (const Lastfall_Wandlast& w : l.wandlasten) {
      if (w.objekt == nullptr || w.objekt->Eigenschaften.Stuetze != 1) continue;
      Linef(doc, "%6d %10.2f", w.objekt->Nummer, w.qa);
    }
    Line(doc, "#END_OF_TEXT");
  }
  if (Get_Print_Switch(DS_RESULTIERENDE) != 0) {
    Line(doc, "#SHOWTABLE");
    Line(doc, " 0 1 0");
    Linef(doc, " ╬HResultierende und Verformungen der starren Platte im Lastfall %d: %s╬r", l.number,
          l.name.c_str());
    Line(doc, " 0 0 -1 -1 1");
    Line(doc, "26");
    const auto& R = l.resultants;
    const auto& u = l.deformations;
    qdl::Write_Data(doc, "   ▓Hx = %10.2f kN             u╬\\Mx╬r = %10.6f mm\n", R[0], u[0] * 1000.0);
    qdl::Write_Data(doc, "   ▓Hy = %10.2f kN             u╬\\My╬r = %10.6f mm\n", R[1], u[1] * 1000.0);
    qdl::Write_Data(doc, "   ▓V  = %10.2f kN             u╬\\Sz╬r = %10.6f mm\n", R[2], u[2] * 1000.0);
    qdl::Write_Data(doc, "   ▓Mx = %10.2f kNm            ░╬\\Sx╬r = %10.6f ë\n", R[3], u[3] * 1000.0);
    qdl::Write_Data(doc, "   ▓My = %10.2f kNm            ░╬\\Sy╬r = %10.6f ë\n", R[4], u[4] * 1000.0);
    qdl::Write_Data(doc, "   ▓Mz = %10.2f kNm            ░╬\\Mz╬r = %10.6f ë\n", R[5], u[5] * 1000.0);
    Line(doc, "#END_OF_TEXT");
  }
}

std::string Scheme_Name(int index) {
  const VLoad_Hooks& h = Get_VLoad_Hooks();
  if (h.scheme_name != nullptr) return h.scheme_name(index);
  return " ??? ";
}

}  // namespace

void Print_AutoVLoad_Table(FILE* doc, const Lastfall* l) {
  if (doc == nullptr || l == nullptr || l->automatic == 0 || !l->automatik) return;
  const Lastfall_Automatik& R = *l->automatik;
  const bool permanent = l->einwirkung != nullptr && l->einwirkung->type == EWT_STAENDIG;
  Line(doc, "#SHOWTABLE");
  if (permanent) {
    Line(doc, " 0 1 1");
    Line(doc, " Zusammenstellung der lotrechten Eigengewichtslasten");
    Line(doc, " bzgl. der Eigengewichtslasten von Wänden und Stützen siehe auch Tabelle \"Rechnerische "
              "Steifigkeiten\"");
  } else {
    Line(doc, " 0 1 0");
    Line(doc, " Zusammenstellung der lotrechten Verkehrslasten");
  }
  Line(doc, " ");
  Line(doc, " 0 0 -1 -1 1");
  Line(doc, "44");
  // Labels are 46 characters wide (the wall and column "Eigengewicht:" and
  // the slab "anzuwendende Verteilungsfunktion:" of a permanent load case 45).
  auto label = [doc](const char* text, int width) { qdl::Write_Raw(doc, Pad_String(text, width)); };
  if (permanent) {
    // Walls and columns: the same block with their own texts and unit.
    auto weight_block = [&](const char* title, const char* sum_label, const char* unit, int automatic,
                            double eigengewicht, double zusaetzlich, double multiplikator) {
      Line(doc, title);
      label(" Eigengewicht:", 45);
      if (automatic != 0)
        qdl::Write_Text_Line(doc, "      individuell");
      else
        qdl::Write_Data(doc, " %10.2f %s\n", eigengewicht, unit);
      label("  zusätzlich (Putz o.ä. ):", 46);
      qdl::Write_Data(doc, " %10.2f %s\n", zusaetzlich, unit);
      label("  Multiplikator (Anzahl Geschosse):", 46);
      qdl::Write_Data(doc, " %10.2f\n", multiplikator);
      label(sum_label, 46);
      if (automatic != 0)
        qdl::Write_Text_Line(doc, "      individuell");
      else
        qdl::Write_Data(doc, " ╬H%10.2f %s╬r\n", (eigengewicht + zusaetzlich) * multiplikator, unit);
      Line(doc, " ");
    };
    if (R.aus_Waende != 0)
      weight_block(" ╬Haus Wände╬r\n ╬{╬L}", "  Summe (Wände):", "kN/m", R.Waende_automatisch,
                   R.Waende_Eigengewicht, R.Waende_zusaetzlich, R.Waende_Multiplikator);
    if (R.aus_Stuetzen != 0)
      weight_block(" ╬Haus Stützen╬r\n ╬{╬L}", "  Summe (Stützen):", "kN", R.Stuetzen_automatisch,
                   R.Stuetzen_Eigengewicht, R.Stuetzen_zusaetzlich, R.Stuetzen_Multiplikator);
    if (R.aus_Deckenplatten != 0) {
      Line(doc, " ╬Haus Deckenplatte╬r\n ╬{╬L}");
      label(" anzuwendende Verteilungsfunktion:", 45);
      qdl::Write_Data(doc, " Lastschema: %s\n", Scheme_Name(R.Lastschema_G).c_str());
      label("  Eigengewicht:", 46);
      qdl::Write_Data(doc, " %10.2f kN/m²\n", R.Decke_Eigengewicht);
      label("  zusätzlich (Putz, Estrich o.ä. ):", 46);
      qdl::Write_Data(doc, " %10.2f kN/m²\n", R.Decke_zusaetzlich);
      label("  Multiplikator (Anzahl Deckenplatten):", 46);
      qdl::Write_Data(doc, " %10.2f\n", R.Decke_Multiplikator);
      label("  Summe (Deckenplatten):", 46);
      qdl::Write_Data(doc, " ╬H%10.2f kN/m²╬r\n", (R.Decke_Eigengewicht + R.Decke_zusaetzlich) * R.Decke_Multiplikator);
    }
  } else {
    label("  anzuwendende Verteilungsfunktion:", 46);
    qdl::Write_Data(doc, " Lastschema: %s\n", Scheme_Name(R.Lastschema_Q).c_str());
    label("  Lastordinate (eine Deckenplatte):", 46);
    qdl::Write_Data(doc, " %10.2f kN/m²\n", R.Lastordinate);
    label("  Multiplikator (Anzahl Deckenplatten):", 46);
    qdl::Write_Data(doc, " %10.2f\n", R.Lastordinate_Multiplikator);
    label("  Summe (Deckenplatten):", 46);
    qdl::Write_Data(doc, " ╬H%10.2f kN/m²╬r\n", R.Lastordinate * R.Lastordinate_Multiplikator);
  }
  Line(doc, "#END_OF_TEXT");
}

void Print_Einwirkungen(FILE* doc) {
  if (doc == nullptr || Get_Print_Switch(DS_EINWIRKUNGEN) == 0) return;
  const bool any = Get_Print_Switch(DS_STRUKTUR) != 0 || Get_Print_Switch(DS_FAKTOREN) != 0 ||
                   Get_Print_Switch(DS_LASTFAELLE) != 0 || Get_Print_Switch(DS_WANDLASTEN) != 0 ||
                   Get_Print_Switch(DS_STUETZENLASTEN) != 0 || Get_Print_Switch(DS_RESULTIERENDE) != 0;
  if (!any) return;
  if (Get_Print_Switch(DS_STRUKTUR) != 0) Print_Structure(doc);
  if (Get_Print_Switch(DS_FAKTOREN) != 0) Print_Factor_Table(doc);
  if (Get_Print_Switch(DS_LASTFAELLE) == 0 && Get_Print_Switch(DS_WANDLASTEN) == 0 &&
      Get_Print_Switch(DS_STUETZENLASTEN) == 0 && Get_Print_Switch(DS_RESULTIERENDE) == 0)
    return;
  int columns = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Eigenschaften.Stuetze == 1) ++columns;
  Print_Chapter_Heading(doc, "Beschreibung der Lastfälle", 2);
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) Print_Lastfall(doc, *l, columns);
}

}  // namespace kuvo
