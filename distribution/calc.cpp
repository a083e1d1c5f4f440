// Calculation driver and the explanation of the calculation error code.
#include "distribution/calc.h"
#include "distribution/calc_module.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "codes/nad.h"
#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "common/usermsg.h"
#include "distribution/ergebnisstand.h"
#include "distribution/extremes.h"
#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "host/velkwin.h"
#include "host/text_limits.h"
#include "loads/actions.h"
#include "loads/actions_bereiche.h"
#include "loads/eq_auto.h"
#include "loads/storey_tables.h"
#include "loads/wind_calc.h"
#include "common/widgets/mainareas.h"
#include "model/objekt.h"
#include "model/project.h"
#include "model/project_bereiche.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {
// The program's calculation: the error of its last pass, the passes made,
// the record of the last pass (which the pages and chapters show), the
// design situations found and the colour of the error page.
struct Calc_State {
  int error = 0;
  uint64_t passes = 0;
  Calc_Ergebnisse ergebnisse;
  int situation_flags[3] = {0, 0, 0};
  int message_colour = -1;
};
// Process state: the program calculates its one model; the results stand
// until the next pass.
Calc_State g_calc;

// The heights of the building data that every load and check uses, each
// outside its range named (an older file or an import may still hold one;
// the pages and the reader refuse them).
std::vector<std::string> Building_Data_Outside() {
  const Basics_Daten& b = Basics();
  namespace br = basics_bereich;
  const std::pair<double, const Field_Range*> checked[] = {
      {b.Hoehe_oben, &br::kHoehe_oben},   {b.Hoehe_Wand, &br::kHoehe_Wand},
      {b.Hoehe_unten, &br::kHoehe_unten}, {b.Hoehe_Fundament, &br::kHoehe_Fundament},
      {b.Anzahl_Geschosse, &br::kAnzahl_Geschosse}};
  std::vector<std::string> out;
  for (const auto& [v, r] : checked)
    if (!In_Range(*r, v)) out.push_back(Out_Of_Range_Text(*r, v));
  return out;
}

// The actions whose favourable partial factor lies above the unfavourable
// one, each named with the rule's message (an older file or an import may
// hold such a pair; the page and the reader refuse it).
std::vector<std::string> Einwirkungen_mit_Teilsicherheit_Fehler() {
  std::vector<std::string> out;
  for (const Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    const std::string f = Einwirkung_Teilsicherheit_Fehler(e->gamma_sup, e->gamma_inf);
    if (!f.empty()) out.push_back("Einwirkung " + std::to_string(e->number) + ": " + f);
  }
  return out;
}

// The slab of the storey: the building's outline of the basics.
Decke_Rechteck Decke_des_Projekts() {
  const Basics_Daten& b = Basics();
  return {-b.ox, -b.oy, b.Lx - b.ox, b.Ly - b.oy};
}

// The faults of the model that give no splitting, found before it: two
// elements on one place (the storey would get the stiffness of both), an
// element wholly outside the slab (the slab does not rest on it: its
// stiffness would count and it would take no load of the slab).
int Modellfehler_vor_Aufteilung() {
  if (!Elemente_am_selben_Ort().empty()) return CALC_GLEICHER_ORT;
  if (!Elemente_ausserhalb_der_Decke(Decke_des_Projekts()).empty()) return CALC_AUSSERHALB_DECKE;
  return CALC_OK;
}

void Set_Progress(int handle, double fraction) {
  if (handle >= 0) Set_Progress_Window(handle, fraction);
}
}  // namespace

int Get_Calc_Error_Code() { return g_calc.error; }
void Reset_Calc_Error() {
  g_calc.error = 0;
  g_calc.ergebnisse = Calc_Ergebnisse{};
  Ergebnisse_veraltet();
}
uint64_t Anzahl_Rechnungen() { return g_calc.passes; }
const Calc_Ergebnisse& Get_Calc_Ergebnisse() { return g_calc.ergebnisse; }
int Calc_ElasticSplitting_of_Program() {
  if (const int code = Modellfehler_vor_Aufteilung(); code != CALC_OK) return code;
  return Calc_ElasticSplitting(g_calc.ergebnisse.kennwerte);
}
const int* Design_Situation_Flags() {
  int* const flags = g_calc.situation_flags;
  flags[0] = Get_Situation_Extremes(SIT_AG) != nullptr ? 1 : 0;
  flags[1] = Get_Situation_Extremes(SIT_EB) != nullptr ? 1 : 0;
  flags[2] = Get_Situation_Extremes(SIT_EQU) != nullptr ? 1 : 0;
  return flags;
}

Calc_Hooks& Get_Calc_Hooks() {
  // Process state: the calculation's steps, set once for the run (a test
  // replaces some of them).
  static Calc_Hooks hooks = [] {
    Calc_Hooks h;
    h.Calc_All_Wind_Resultant = [](Wind_Daten& w, const Wind_Gebaeude& g, const Wind_Anhang& a) {
      return Calc_All_Wind_Resultant(w, g, a);
    };
    h.ReCreate_Loadstructure = &ReCreate_Loadstructure;
    h.Refresh_Automatic_VLoads = &Refresh_Automatic_VLoads;
    h.Calc_Resultants_and_Deformations = &Calc_Resultants_and_Deformations;
    h.Refresh_Einwirkung_Factors = &Refresh_Einwirkung_Factors;
    h.Refresh_Automatic_Imperfections = &Refresh_Automatic_Imperfections;
    h.Refresh_Automatic_EQLoads = &Refresh_Automatic_EQLoads;
    // The steel module's section file, written and removed around the checks.
    h.Write_PLAV_EIN_File = [] {
      if (auto* f = Get_Walltype_Module(MAT_STAHL)->Vor_Nachweisen) f();
    };
    h.Delete_PLAV_EIN_File = [] {
      if (auto* f = Get_Walltype_Module(MAT_STAHL)->Nach_Nachweisen) f();
    };
    return h;
  }();
  return hooks;
}

void Start_Calculation() {
  std::vector<Gezeigte_Meldung> meldungen;
  std::vector<Gezeigte_Meldung>* outer = Record_User_Messages(&meldungen);
  Start_Calculation(g_calc.ergebnisse);
  Record_User_Messages(outer);
  if (outer != nullptr) outer->insert(outer->end(), meldungen.begin(), meldungen.end());
  Note_Ergebnis_Stand(std::move(meldungen));
}

void Start_Calculation(Calc_Ergebnisse& ergebnisse) {
  ++g_calc.passes;
  if (&ergebnisse != &g_calc.ergebnisse) Ergebnisse_veraltet();
  Register_Calculation_Module();
  Calc_Hooks& hk = Get_Calc_Hooks();
  // The project's record and the annex's wind tables, handed to the steps.
  Basics_Daten& basics = Basics();
  Sync_NAD_EC1_Tables(basics.Norm);
  const Wind_Anhang anhang = Wind_Anhang_aus(Get_NAD_EC1_Params());
  g_calc.error = CALC_OK;
  // What the wall types' engines read as process state is set from the
  // project before the first stiffness is asked.
  Beginn_der_Rechnung();
  // What an earlier pass computed for the elements is gone before this one
  // computes it anew: a pass that stops early shows only what it computed,
  // as a new start of the program on the same project would.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    o->Steifigkeit = {};
    o->Aufteilungswerte = {};
    o->Einheitskraefte = {};
    o->Eigenschaften.Result.reset();
  }
  Drop_Generated_Einwirkungen();
  VLoad_Sum_Char() = {};
  VLoad_Sum_Design() = {};
  int progress = -1;
  // Heights outside their ranges stop the calculation before anything is
  // computed with them: no element is reported as proved.
  if (!Building_Data_Outside().empty()) {
    g_calc.error = CALC_GEBAEUDEDATEN;
    return;
  }
  if (Get_Objekt_Count() >= kProgressAbObjekten) progress = Open_Progress_Window(200, 150, 550, 1);
  // An active wind direction without wind loads (refused input, a missing
  // or damaged annex table) stops the calculation: no check is made as if
  // the building had no wind.
  if (hk.Calc_All_Wind_Resultant != nullptr &&
      hk.Calc_All_Wind_Resultant(basics.Wind, Wind_Gebaeude_aus_Basics(basics), anhang) > 0)
    g_calc.error = CALC_WINDLASTEN;
  Set_Progress(progress, 0.10);
  // The splitting's values of this pass, handed to every step of the load
  // structure.
  Splitting_Kennwerte& kennwerte = ergebnisse.kennwerte;
  // Two walls (or columns) on one place stop it before the splitting: the
  // storey would get the stiffness of two walls where there is room for one.
  // (The wind loads above are computed first, as the document prints them.)
  if (g_calc.error == CALC_OK) g_calc.error = Modellfehler_vor_Aufteilung();
  if (g_calc.error == CALC_OK) g_calc.error = Calc_ElasticSplitting(kennwerte);
  Set_Progress(progress, 0.15);
  if (g_calc.error == CALC_OK) {
    if (hk.ReCreate_Loadstructure != nullptr)
      hk.ReCreate_Loadstructure(basics, anhang.Tabellen, kennwerte);
    Set_Progress(progress, 0.20);
    if (hk.Refresh_Automatic_VLoads != nullptr) hk.Refresh_Automatic_VLoads(progress, kennwerte);
    Set_Progress(progress, 0.55);
    if (hk.Calc_Resultants_and_Deformations != nullptr) hk.Calc_Resultants_and_Deformations(basics, kennwerte);
    Set_Progress(progress, 0.65);
    if (hk.Refresh_Einwirkung_Factors != nullptr) hk.Refresh_Einwirkung_Factors();
    // Factors as the annex or the user gave them: a favourable one above the
    // unfavourable one stops here, before any extreme is formed with it.
    if (!Einwirkungen_mit_Teilsicherheit_Fehler().empty()) g_calc.error = CALC_TEILSICHERHEIT;
  }
  if (g_calc.error == CALC_OK) {
    Calc_Sum_of_VLoads(kennwerte);
    // Both refreshes always run; the resultants follow once when either changed.
    const int imp =
        hk.Refresh_Automatic_Imperfections != nullptr ? hk.Refresh_Automatic_Imperfections(kennwerte) : 0;
    const int eq = hk.Refresh_Automatic_EQLoads != nullptr ? hk.Refresh_Automatic_EQLoads(kennwerte) : 0;
    if ((imp == 1 || eq == 1) && hk.Calc_Resultants_and_Deformations != nullptr)
      hk.Calc_Resultants_and_Deformations(basics, kennwerte);
    // Refused earthquake loads stop here: no element is reported as proved
    // in the earthquake situation with loads of 0.
    if (eq < 0) {
      g_calc.error = CALC_ERDBEBENLASTEN;
    } else {
      Calc_Extremes(progress);
      Set_Progress(progress, 1.0);
    }
  }
  if (progress >= 0) Close_Progress_Window(progress);
}

void Calc_Extremes(int progress) {
  if (Calc_Extremes_of_Einwirkung() == 0) {
    g_calc.error = CALC_EXTREMWERTE;
    return;
  }
  Set_Progress(progress, 0.70);
  if (Calc_Extremes_of_All() == 0) {
    g_calc.error = CALC_EXTREMWERTE;
    return;
  }
  Set_Progress(progress, 0.75);
  Calc_Results_of_All(progress);
}

namespace {

// The characters a line of the error page holds beside its picture.
constexpr std::size_t kZeilenbreite = 80;


// The first lines of a list of findings, as many as the panel shows.
void Take_Lines(Calc_Error_Text& t, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size() && i < t.lines.size(); ++i) t.lines[i] = lines[i];
}

}  // namespace

Calc_Error_Text Get_Calc_Error_Text(int code) {
  static const std::array<std::string, 4> kExplanation = {
      "Die Ermittlung der Scheibenbelastungen aus den äußeren Lasten kann nur",
      "gelingen, wenn mindestens 3 Wandscheiben angeordnet werden, die nicht",
      "auf einer Geraden liegen und von denen mindestens eine Wandscheibe",
      "nicht parallel zu den anderen beiden liegt.",
  };
  Calc_Error_Text t;
  switch (code) {
    case CALC_WENIGER_ALS_3:
      t.heading = "Die Anzahl der definierten Wandscheiben ist kleiner als 3";
      t.heading_x = 70;
      t.lines = kExplanation;
      break;
    case CALC_LAENGE_NULL:
      // The length 0, or a length its end points do not give.
      t.heading = Get_Splitting_Detail().find(" passt nicht zu ") == std::string::npos
                      ? "Die Länge mindestens einer Wandscheibe ist gleich 0"
                      : "Die Länge einer Wandscheibe passt nicht zu ihren Endpunkten";
      t.heading_x = 90;
      t.lines[0] = Get_Splitting_Detail();
      break;
    case CALC_STEIFIGKEIT:
      t.heading = "Die Steifigkeitskennwerte mindestens einer Scheibe sind nicht ermittelbar";
      t.heading_x = 30;
      t.lines[0] = Get_Splitting_Detail();
      break;
    case CALC_KEIN_GLEICHGEWICHT:
      t.heading = "Ein stabiles Gleichgewicht mit den äußeren Kräften ist nicht ermittelbar";
      t.heading_x = 30;
      t.lines = kExplanation;
      break;
    case CALC_WINDLASTEN: {
      t.heading = "Die Windlasten sind nicht ermittelbar";
      t.heading_x = 110;
      // One line per direction that failed, with its first reason: the
      // directions computed again on a copy of the project's wind record
      // (the text changes nothing).
      Wind_Daten wind = Basics().Wind;
      Wind_Ergebnisse results;
      Calc_All_Wind_Resultant(wind, Wind_Gebaeude_aus_Basics(Basics()),
                              Wind_Anhang_aus(Get_NAD_EC1_Params()), &results);
      std::size_t n = 0;
      bool installation = false;
      for (int k = 1; k <= 4; ++k) {
        if (!wind.Windrichtung_aktiv[k - 1]) continue;
        const Wind_Richtung_Ergebnis& r = results[static_cast<std::size_t>(k - 1)];
        for (const std::string& m : r.Meldungen)
          if (m.rfind("Installationsfehler", 0) == 0) installation = true;
        const std::string reason = !r.Fehlertext.empty() ? r.Fehlertext
                                   : !r.Meldungen.empty() ? r.Meldungen.front()
                                                          : std::string();
        if (!reason.empty() && n < t.lines.size())
          t.lines[n++] = std::string(Windrichtung_Text[k - 1]) + ": " + reason;
      }
      t.last_line = installation
                        ? "Installationsfehler: die Windtabellen des nationalen Anhangs sind zu ergänzen."
                        : "Bereinigen Sie den Missstand unter Register: Gebäudemodell - Seite: Windlasten.";
      return t;
    }
    case CALC_GEBAEUDEDATEN: {
      t.heading = "Die Gebäudedaten liegen außerhalb ihrer Bereiche";
      t.heading_x = 70;
      Take_Lines(t, Building_Data_Outside());
      t.last_line = "Bereinigen Sie den Missstand unter Register: Gebäudemodell - Seite: Gebäudemodell.";
      return t;
    }
    case CALC_ERDBEBENLASTEN: {
      t.heading = "Die Erdbebenersatzlasten sind nicht ermittelbar";
      t.heading_x = 60;
      t.lines[0] = Erdbeben_Verweigerung_Text(Get_EQ_Letzter_Fehler());
      t.lines[1] = "Ohne Ersatzlasten wird kein Element in der Erdbebensituation nachgewiesen.";
      t.last_line = "Bereinigen Sie den Missstand unter Register: Gebäudemodell - Seite: Erdbebenlasten.";
      return t;
    }
    case CALC_TEILSICHERHEIT: {
      t.heading = "Die Teilsicherheitsfaktoren einer Einwirkung widersprechen sich";
      t.heading_x = 50;
      Take_Lines(t, Einwirkungen_mit_Teilsicherheit_Fehler());
      t.last_line = "Bereinigen Sie den Missstand unter Register: Lastfälle - Seite: Laststruktur.";
      return t;
    }
    case CALC_GLEICHER_ORT: {
      t.heading = "Zwei Elemente stehen am selben Ort";
      t.heading_x = 110;
      std::vector<std::string> lines;
      for (const Gleicher_Ort& p : Elemente_am_selben_Ort()) lines.push_back(Gleicher_Ort_Text(p) + ".");
      Take_Lines(t, lines);
      t.last_line = "Bereinigen Sie den Missstand unter Register: Wandscheiben - Seite: Wandscheiben.";
      return t;
    }
    case CALC_AUSSERHALB_DECKE: {
      t.heading = "Ein Element liegt außerhalb der Decke";
      t.heading_x = 110;
      const Decke_Rechteck decke = Decke_des_Projekts();
      const std::vector<const Objekt*> aussen = Elemente_ausserhalb_der_Decke(decke);
      std::vector<std::string> lines;
      // The elements, as many as leave a line for the slab's extent.
      for (std::size_t i = 0; i < aussen.size() && i + 1 < t.lines.size(); ++i)
        lines.push_back(Ausserhalb_der_Decke_Text(aussen[i]) + ".");
      lines.push_back(Decke_Text(decke) + ".");
      Take_Lines(t, lines);
      t.last_line = "Verschieben Sie es unter Register: Wandscheiben oder ändern Sie die Decke unter Register: "
                    "Gebäudemodell.";
      return t;
    }
    default:
      return t;  // the picture alone
  }
  t.last_line = "Bereinigen Sie den Missstand unter Register: Wandscheiben - Seite: Wandscheiben.";
  return t;
}

void Draw_Calc_Error() { Draw_Calc_Error(Get_Main_Graphic_Area()); }

void Draw_Calc_Error(int area) {
  int& message_colour = g_calc.message_colour;
  if (message_colour < 0) message_colour = Nearest_RGB_Color_(207, 97, 44);
  Draw_Calc_Error_Panel(area, Get_Calc_Error_Text(g_calc.error), message_colour);
}

void Draw_Calc_Error_Panel(int area, const Calc_Error_Text& t, int colour) {
  int w = 0, h = 0;
  Get_Area_View_Size(area, &w, &h);
  const int x0 = static_cast<int>((w - 462) * 0.5);
  const int y0 = static_cast<int>((h - 450) * 0.5);
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Error.bmp", x0, y0, x0 + 462, y0 + 252, Get_Area_Background(area));
  if (!t.heading.empty()) {
    constexpr int kNormalFont = 0x1000;
    Add_Text_to_Area(area, x0 + t.heading_x, y0 + 286, t.heading.c_str(), kNormalFont | kFontBold, colour, 0);
    // A reason that names element, field and rule is longer than a line:
    // broken at its blanks, the last line below the last of them.
    int y = y0 + 320;
    for (const std::string& line : t.lines)
      for (const std::string& part : Words_In_Lines(line, kZeilenbreite)) {
        Add_Text_to_Area(area, x0 + 30, y, part.c_str(), kNormalFont, colour, 0);
        y += 15;
      }
    Add_Text_to_Area(area, x0 + 10, std::max(y0 + 395, y + 15), t.last_line.c_str(), kNormalFont,
                     Nearest_RGB_Color_(0, 0, 0), 0);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
