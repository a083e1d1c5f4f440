// A walk over every field of docs/input-ranges.md.
//
// 1. The document and the code agree: every row of the document's tables
//    names the code's range entries of its fields, with the same bounds,
//    the same open lower bound ("über 0") and the same rule.
// 2. Each field's lower and upper bound and one step outside each go
//    through the page (where the example has the page) and through the
//    project-file reader: a value inside is taken without a message, saved
//    as typed and read back identically; a value outside is refused (or
//    clamped, as its rule says) with a message at the page, and reported
//    with the field and its range by the reader.
//
// The values come from the code's range entries, so that a bound that moves
// moves the walk with it. "One step" is one unit of the last decimal the
// project file holds for the field (at least a millionth of the bound), so
// that the value inside is saved exactly as typed. An open lower bound is
// itself the step outside; the lowest value inside is one step above it.
//
// Page fields are found by screen point (1280 × 1024) as the page tests of
// tests/shell have them; where the field lies in the saved project file is
// found by the walk itself (the words that hold the typed values), and the
// reader gets the values outside at that place of the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "clt/bsp_frei_bereiche.h"
#include "codes/beiwert_bereiche.h"
#include "common/field_range.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "exchange/deckentafel_bereiche.h"
#include "loads/actions_bereiche.h"
#include "loads/eq_site_bereiche.h"
#include "loads/lastschema_bereiche.h"
#include "masonry/mwbemop_bereiche.h"
#include "model/frei_bereiche.h"
#include "model/holz_bereiche.h"
#include "model/mauerwerk_bereiche.h"
#include "model/project_bereiche.h"
#include "model/stahl_bereiche.h"
#include "model/stahlbeton_bereiche.h"
#include "model/vollholz_bereiche.h"
#include "model/wandtabelle_bereiche.h"
#include "shell/plandxf.h"
#include "shell/planraster.h"
#include "tests/page_input_fixture.h"
#include "tests/shell/input_ranges_entries.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/holzwerkstoff_frei_bereiche.h"

namespace kuvo_test {
namespace {

using kuvo::Field_Range;
using kuvo::Range_Rule;

// ---------------------------------------------------------------------------
// 1. The document's tables against the code's entries.

struct Doc_Row {
  std::string section;  // the heading "### …" above the table
  std::string field;    // first cell
  std::string lower, upper, rule;
};

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<Doc_Row> Doc_Rows() {
  std::vector<Doc_Row> rows;
  std::istringstream in(Page_Read(std::string(KUVO_SOURCE_DIR) + "/docs/input-ranges.md"));
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("### ", 0) == 0) section = line.substr(4);
    if (line.rfind("| ", 0) != 0) continue;
    std::vector<std::string> cells;
    std::size_t at = 1;
    for (std::size_t bar = line.find('|', at); bar != std::string::npos; bar = line.find('|', at)) {
      cells.push_back(Trim(line.substr(at, bar - at)));
      at = bar + 1;
    }
    if (cells.size() < 5 || cells[0] == "field" || cells[0] == "Field") continue;
    rows.push_back({section, cells[0], cells[2], cells[3], cells[4]});
  }
  return rows;
}

}  // namespace

const std::vector<Doc_Entry>& Doc_Entries() {
  using namespace kuvo;
  namespace ba = basics_bereich;
  namespace ex = extraloads_bereich;
  namespace ew = einwirkung_bereich;
  namespace wl = wandlast_bereich;
  namespace au = automatik_bereich;
  namespace sa = sapr_bereich;
  namespace ls = lastschema_bereich;
  namespace wt = wandtabelle_bereich;
  namespace db = deckentafel_bereich;
  const Holz_Bereiche& ho = kHolz_Bereiche;
  const timber::Holzwerkstoff_Frei_Bereiche& hw = timber::kHolzwerkstoff_Frei_Bereiche;
  const timber::VM_Bereiche& vm = timber::kVM_Bereiche;
  const Stahl_Bereiche& st = kStahl_Bereiche;
  const Frei_Bereiche& fr = kFrei_Bereiche;
  const Vollholz_Bereiche& vh = kVollholz_Bereiche;
  const clt::BSP_Frei_Bereiche& bs = clt::kBSP_Frei_Bereiche;
  static const std::vector<Doc_Entry> entries = {
      {"#BASICS", "Höhe oberhalb der Wandscheiben (Hoehe_oben)", {&ba::kHoehe_oben}},
      {"#BASICS", "Höhe der Wandscheiben (Hoehe_Wand)", {&ba::kHoehe_Wand}},
      {"#BASICS", "Höhe unterhalb der Wandscheiben (Hoehe_unten)", {&ba::kHoehe_unten}},
      {"#BASICS", "Gebäudelänge Lx, Gebäudebreite Ly", {&ba::kLx, &ba::kLy}},
      {"#BASICS", "Abstand ox, oy", {&ba::kOx, &ba::kOy}},
      {"#BASICS", "Dachneigung", {&ba::kDachneigung}},
      {"#BASICS", "Anzahl der Geschosse", {&ba::kAnzahl_Geschosse}},
      {"#BASICS", "Höhe OK Fundament – Gelände h_F (Hoehe_Fundament)", {&ba::kHoehe_Fundament}},
      {"#BASICS", "Basisgeschwindigkeitsdruck q_ref (q_Basis)", {&ba::kQ_Basis}},
      {"#BASICS", "wirksamer Basisgeschwindigkeitsdruck q_ref,eff (q_ref)", {&ba::kQ_ref}},
      {"#BASICS", "Höhe über NN", {&ba::kHoehe_NN}},
      {"#BASICS", "Höhenfaktor", {&ba::kHoehenfaktor}},
      {"#BASICS", "Höhe z des Böengeschwindigkeitsprofils", {&ba::kBoeen_z}},
      {"#BASICS", "Böengeschwindigkeitsdruck q", {&ba::kBoeen_q}},
      {"#BASICS", "Windresultierende (user-defined)", {&ba::kWind_Resultante}},
      {"#BASICS", "Windmoment (user-defined)", {&ba::kWind_Moment}},
      {"#BASICS", "Anteil p (the three shares of \"Steifigkeiten\")", {&ba::kPlatten_Steifigkeit}},
      {"#BASICS", "Länge der neuen Wand", {&ba::kNeue_Wand_Laenge}},
      {"#BASICS", "Verschiebung dx, dy", {&ba::kVerschieben}},
      {"#BASICS", "Winkel (verdrehen)", {&ba::kVerdrehen_Winkel}},
      {"#EXTRALOADS", "Anzahl (rows of a table)", {&ex::kAnzahl}},
      {"#EXTRALOADS", "Lastangriff x, y", {&ex::kZeile_x, &ex::kZeile_y}},
      {"#EXTRALOADS", "Last Px, Py", {&ex::kZeile_Px, &ex::kZeile_Py}},
      {"#EXTRALOADS", "Höhe h", {&ex::kZeile_h}},
      {"#EXTRALOADS", "Schiefstellung phi_x, phi_y", {&ex::kPhi}},
      {"#EXTRALOADS", "Verhaltensbeiwert q_x, q_y", {&ex::kQ_Verhalten}},
      {"#EXTRALOADS", "Masse M", {&ex::kMasse}},
      {"#EXTRALOADS", "Steifigkeit EI_x, EI_y", {&ex::kEI}},
      {"#EXTRALOADS", "Höhe h_i", {&ex::kH_i}},
      {"#EXTRALOADS", "Gesamthöhe (derived)", {&ex::kGesamthoehe}},
      {"#EXTRALOADS", "Anzahl der Geschosse (earthquake)", {&ex::kGeschosse}},
      {"#LOADS", "Kombinationsbeiwert psi0, psi1, psi2, psi2E", {&ew::kPsi0, &ew::kPsi1, &ew::kPsi2, &ew::kPsiE}},
      {"#LOADS", "Teilsicherheitsfaktor sup", {&ew::kGamma_sup}},
      {"#LOADS", "Teilsicherheitsfaktor inf", {&ew::kGamma_inf}},
      {"#LOADS", "Wandlast qa, qe", {&wl::kQa, &wl::kQe}},
      {"#LOADS", "Horizontalkraft H, Stützenlast", {&wl::kH, &wl::kStuetzenlast}},
      {"#LOADS", "Eigengewicht der Wände / Stützen", {&au::kWaende_Eigengewicht, &au::kStuetzen_Eigengewicht}},
      {"#LOADS", "zusätzliche Wand- / Stützenlast", {&au::kWaende_zusaetzlich, &au::kStuetzen_zusaetzlich}},
      {"#LOADS", "Eigengewicht der Decke", {&au::kDecke_Eigengewicht}},
      {"#LOADS", "zusätzliche Deckenlast, Lastordinate", {&au::kDecke_zusaetzlich, &au::kLastordinate}},
      {"#LOADS", "Multiplikator", {&au::kMultiplikator}},
      {"#SAPR-VALUES", "geographische Breite (Grad)", {&sa::kBreite_Grad}},
      {"#SAPR-VALUES", "geographische Länge (Grad)", {&sa::kLaenge_Grad}},
      {"#SAPR-VALUES", "Bogenminuten, Bogensekunden", {&sa::kMinuten, &sa::kSekunden}},
      {"#SAPR-VALUES", "Koordinate x", {&sa::kX}},
      {"#SAPR-VALUES", "Koordinate y", {&sa::kY}},
      {"#SAPR-VALUES", "S_aP,R", {&sa::kSaPR}},
      {"#PLATESHEMES", "Rand links, oben, rechts, unten",
       {&ls::kRand_links, &ls::kRand_oben, &ls::kRand_rechts, &ls::kRand_unten}},
      {"#PLATESHEMES", "Fehlfläche x0, b, y0, h",
       {&ls::kFehlflaeche[0], &ls::kFehlflaeche[1], &ls::kFehlflaeche[2], &ls::kFehlflaeche[3]}},
      {"#PLATESHEMES", "Ordinate qa, qe", {&ls::kOrdinate_qa, &ls::kOrdinate_qe}},
      {"Walls table", "Elementnummer", {&wt::kNummer}},
      {"Walls table", "Koordinate xa, ya, xe, ye", {&wt::kXa, &wt::kYa, &wt::kXe, &wt::kYe}},
      {"Walls table", "Länge (a wall's, from its end points)", {&wt::kLaenge}},
      {"Walls table", "Breite (element line of \"#OBJECTS\")", {&wt::kBreite}},
      {"Walls table", "Anzahl n (raster)", {&kRaster_Anzahl}},
      {"Walls table", "Rasterwert", {&kRaster_Wert}},
      {"Walls table", "Wandlänge (\"neue Länge\" of the walls' menu)", {&wt::kWandlaenge}},
      {"Walls table", "Anzahl Wände (\"unterteilen\")", {&wt::kAnzahl_Waende}},
      {"Walls table", "Startwert (\"Wandscheiben neu durchnummerieren\")", {&wt::kStartwert}},
      {"Walls table", "Abstand (\"Wandscheiben neu durchnummerieren\")", {&wt::kNummernabstand}},
      {"Walls table", "Verschiebung x, y (DXF template, \"Vorlage verschieben\")",
       {&kDXF_Verschiebung_x, &kDXF_Verschiebung_y}},
      {"#XK31-DATA", "Positions-Nr.", {&db::kPositionsnummer}},
      {"#XK31-DATA", "Positionsrand xa, ya, xe, ye", {&db::kRand_xa, &db::kRand_ya, &db::kRand_xe, &db::kRand_ye}},
      {"#XK31-DATA", "Anteil der Windlasten, Bremslasten, Erddrucklasten, Erdbebenlasten, Imperfektionslasten",
       {&db::kAnteil_Wind, &db::kAnteil_Bremsen, &db::kAnteil_Erddruck, &db::kAnteil_Erdbeben,
        &db::kAnteil_Imperfektion}},
      {"Timber frame wall", "Breite b (studs outside/inside, chords top/bottom)", {&ho.Rippe_b}},
      {"Timber frame wall", "Höhe h (studs)", {&ho.Rippe_h}},
      {"Timber frame wall", "Rippenabstand", {&ho.Rippenabstand}},
      {"Timber frame wall", "Überstand links / rechts", {&ho.Ueberstand}},
      {"Timber frame wall", "Beplankungsdicke t", {&ho.Beplankung_t}},
      {"Timber frame wall", "Stöße horizontal / vertikal", {&ho.Stoesse_horizontal, &ho.Stoesse_vertikal}},
      {"Timber frame wall", "Stützenbreite b, Stützendicke d", {&ho.Stuetze_b, &ho.Stuetze_d}},
      {"Timber frame wall",
       "Teilsicherheitsbeiwert γM, γM (außergewöhnlich) (`GammaM_grund`, `GammaM_ausserg`; no page field)",
       {&ho.GammaM_grund, &ho.GammaM_ausserg}},
      {"Fastener dimensions", "Durchmesser d", {&vm.d}},
      {"Fastener dimensions", "Kopfdurchmesser dk (staples: Rückenbreite br)", {&vm.dk, &vm.br}},
      {"Fastener dimensions", "Länge l", {&vm.l}},
      {"Fastener dimensions", "wirksame Länge lef", {&vm.l_ef}},
      {"Fastener dimensions", "Abstand av", {&vm.a_v}},
      {"Fastener dimensions", "Zugfestigkeit fuk", {&vm.fu}},
      {"Fastener dimensions", "Kerndurchmesser d1", {&vm.d1}},
      {"Fastener dimensions", "Scheibendurchmesser du", {&vm.du}},
      {"Fastener dimensions", "Klammerrücken-Faserwinkel β", {&vm.Klammerwinkel}},
      {"Free sheathing", "kmod (service class × load duration)", {&hw.kmod}},
      {"Free sheathing", "kdef", {&hw.kdef}},
      {"Free sheathing", "γM", {&hw.gamma_M}},
      {"Free sheathing", "Lochleibung c0", {&hw.c0}},
      {"Free sheathing", "Lochleibung exponents", {&hw.Exponent}},
      {"Free sheathing", "Steifigkeitskennwert (E, G)", {&hw.Modul}},
      {"Free sheathing", "Festigkeitskennwert (f_m, f_t, f_c, f_v)", {&hw.Festigkeit}},
      {"Free sheathing", "Rohdichte ρk", {&hw.rho_k}},
      {"Partial factors of materials",
       "Teilsicherheitsbeiwert of a material (γM, γc, γs, γc,ser, γs,ser, γcE, γM,fi, γM0 to γM2 persistent and "
       "accidental, γM of the joints, γMf, γM,ser, the γM of every timber product, of masonry and of aluminium)",
       {&kTeilsicherheitsbeiwert_Bereich, &hw.gamma_M, &st.Gamma_M}},
      {"Partial factors of materials",
       "Modifikationsbeiwert kmod (`#EC5`, 15 values)",
       {&kModifikationsbeiwert_Bereich}},
      {"Partial factors of materials", "Verformungsbeiwert kdef (`#EC5`, 3 values)", {&kVerformungsbeiwert_Bereich}},
      {"Steel bracing", "Höhe", {&st.Hoehe}},
      {"Steel bracing", "Materialsicherheitsbeiwert γM (DIN)", {&st.Gamma_M}},
      {"Steel bracing", "Durchmesser (round bar)", {&st.Rundstahl_d}},
      {"Steel bracing", "Flachstahl h", {&st.Flachstahl_h}},
      {"Steel bracing", "Flachstahl b", {&st.Flachstahl_b}},
      {"Steel bracing", "Fläche A (given area)", {&st.Diagonale_A}},
      {"User-defined", "Federsteifigkeit k", {&fr.k}},
      {"User-defined", "E-Modul", {&fr.E}},
      {"User-defined", "Fläche A", {&fr.A}},
      {"User-defined", "Trägheitsmoment I", {&fr.I}},
      {"User-defined", "Querschnitt (column)", {&fr.Querschnitt}},
      {"User-defined", "Gewicht (wall)", {&fr.Gewicht_Wand}},
      {"User-defined", "Gewicht (column)", {&fr.Gewicht_Stuetze}},
      {"User-defined", "Wanddicke", {&fr.Dicke}},
      {"User-defined", "H max/min", {&fr.H}},
      {"User-defined", "qa, qe max/min", {&fr.q}},
      {"User-defined", "V max/min (column)", {&fr.V}},
      {"Solid-timber", "Wanddicke (dowel-laminated)", {&vh.Wanddicke}},
      {"Solid-timber", "Lamellendicke (dowel-laminated)", {&vh.Lamellendicke}},
      {"Solid-timber", "Breite der Bretter", {&vh.Brett_b}},
      {"Solid-timber", "Achsabstand der Bretter", {&vh.Brett_e}},
      {"Solid-timber", "zul u = h / n", {&vh.Verformung_n}},
      {"Solid-timber", "Abstand a des Zugankers", {&vh.Anker_a}},
      {"Solid-timber", "Lastausmitte e", {&vh.Ausmitte}},
      {"Free cross-laminated", "Schub-, Torsionsschub-, Rollschubfestigkeit",
       {&bs.Schubfestigkeit, &bs.Torsionsschubfestigkeit, &bs.Rollschubfestigkeit}},
      {"Free cross-laminated", "Abbrandgeschwindigkeit", {&bs.Abbrand}},
      {"Free cross-laminated", "Brettlagendicke d", {&bs.Lagendicke}},
      {"Masonry record", "Wanddicke t (`Dicke`)", {&kMwk_Dicke}},
      {"Masonry record", "Pfeilerbreite b (`Pfeiler_b`)", {&kMwk_Pfeiler_b}},
      {"Masonry record", "Pfeilerdicke d (`Pfeiler_d`)", {&kMwk_Pfeiler_d}},
      {"Masonry record", "Wichte γ (`Wichte`, free parameters)", {&kMwk_Wichte}},
      {"Masonry record", "Schubmodul G (`G_Modul`, free parameters, walls)", {&kMwk_G_Modul}},
      {"Masonry design options", "Mauerwerksdruckfestigkeit fk (`fk`)", {&kMwk_fk}},
      {"Masonry design options", "Elastizitätsmodul E (`E`)", {&kMwk_E}},
      {"Masonry design options", "Steindruckfestigkeit fbk (`fb`)", {&kMwk_fb}},
      {"Masonry design options", "Steinzugfestigkeit fbz (`fbt`)", {&kMwk_fbt}},
      {"Masonry design options", "Haftscherfestigkeit fvk0 (`fvk0`)", {&kMwk_fvk0}},
      {"Masonry design options",
       "Steinlänge lst, Steinhöhe hst, Überbindemaß üst",
       {&kMwk_Steinlaenge, &kMwk_Steinhoehe, &kMwk_Ueberbindemass}},
      {"Masonry design options", "Knicklänge hk", {&kMwk_Knicklaenge}},
      {"Masonry design options", "Knickbeiwert β", {&kMwk_Knickbeiwert}},
      {"Masonry design options", "Endkriechzahl φ∞", {&kMwk_Endkriechzahl}},
      {"Masonry design options", "Grenzschlankheit λc", {&kMwk_Grenzschlankheit}},
      {"Masonry design options", "Abstand a1", {&kMwk_a1}},
      {"Masonry design options", "Länge / Breite der Lagerplatte l1, d1", {&kMwk_l1, &kMwk_d1}},
      {"Masonry design options", "Ausmitte der Platte e1", {&kMwk_e1}},
      {"Masonry design options", "Pressungsfaktor α", {&kMwk_Pressungsfaktor}},
      {"Masonry design options", "Höhe der Anschüttung hA", {&kMwk_Anschuetthoehe}},
      {"Masonry design options", "Bodenwichte γA", {&kMwk_Bodenwichte}},
      {"Masonry design options", "Erddruckbeiwert kgh", {&kMwk_Erddruckbeiwert}},
      {"Masonry design options", "Windeinwirkung qw,Ed", {&kMwk_w_Ed}},
      {"Masonry design options", "Deckenauflagertiefe a", {&kMwk_Deckenauflagertiefe}},
      {"Masonry design options", "Einspannung oben / unten", {&kMwk_Einspannung}},
      {"Masonry design options", "Breite des Dämmstreifens", {&kMwk_Daemmstreifen}},
      {"Masonry design options", "Exzentrizität des Wandfußes", {&kMwk_Fuss_Exzentrizitaet}},
      {"Masonry design options", "Anteil der Wandkopflasten", {&kMwk_Kopflast_Anteil}},
      {"Masonry design options", "Schubspannungsfaktor c (`c_Schub`, no page field; the page stores -1 = by h / l)", {&kMwk_c_Schub}},
      {"Masonry design options", "Faktor kA für kleine Querschnitte (`k_A`, no page field; 0 = by the code)", {&kMwk_kA}},
      {"Reinforced-concrete record", "Wanddicke t (`Dicke`)", {&kStb_Dicke}},
      {"Reinforced-concrete record", "Stützenbreite b (`Stuetze_b`, rectangle only)", {&kStb_Stuetze_b}},
      {"Reinforced-concrete record", "Stützendicke d / Ø (`Stuetze_d`)", {&kStb_Stuetze_d}},
      {"Reinforced-concrete record", "Achsabstand d1 der Stütze (`Stuetze_Achsabstand`)", {&kStb_Stuetze_Achsabstand}},
      {"Reinforced-concrete record",
       "Achsabstand der horizontalen / vertikalen Bewehrung",
       {&kStb_Achsabstand_horizontal, &kStb_Achsabstand_vertikal}},
      {"Reinforced-concrete record", "Grundbewehrung As0 der Stütze", {&kStb_Stuetze_Grundbewehrung}},
      {"Reinforced-concrete record",
       "horizontale / vertikale Grundbewehrung",
       {&kStb_Grundbewehrung_horizontal, &kStb_Grundbewehrung_vertikal}},
      {"Concrete design options",
       "maximaler Bewehrungsgrad (`Max_Bewehrungsgrad`, `Allg_Wert_2`)",
       {&kStb_Max_Bewehrungsgrad}},
      {"Concrete design options", "Rohdichte (`Rohdichte_DIN`, `Rohdichte_EC2`, as the record keeps it)", {&kStb_Rohdichte}},
      {"Concrete design options", "Rohdichte (Leichtbeton), the pages' field of a lightweight grade",
       {&kStb_Rohdichte_Leichtbeton}},
      {"Concrete design options",
       "Querbewehrung, share of As,Hauptbewehrung (`Querbew_Anteil`)",
       {&kStb_Querbew_Anteil}},
      {"Concrete design options", "Faktor von σRd,max on fcd (`sigma_Rdmax_Faktor`)", {&kStb_sigma_Rdmax_Faktor}},
      {"Concrete design options", "Stabdurchmesser of the crack-distributing bars", {&kStb_Stabdurchmesser}},
      {"Concrete design options", "Rissbreite wk", {&kStb_wk}},
      {"Concrete design options", "Endkriechzahl φ(∞,t0) (`Kriechzahl`, \"Kriechen und Schwinden\")", {&kStb_Kriechzahl}},
      {"Concrete design options", "Endschwindmaß εcs,∞ (`Schwindmass`, negative)", {&kStb_Schwindmass}},
      {"Concrete design options", "Verhältnis M1perm / M1Ed (`M1perm_M1Ed`)", {Stb_Optionsbereich_von("M1perm_M1Ed")}},
      {"Concrete design options", "relative Luftfeuchte RH (\"Kriechen und Schwinden\", \"berechnen\")",
       {&kStb_Luftfeuchte}},
      {"Concrete design options", "wirksame Bauteildicke h0 (\"berechnen\")", {&kStb_Bauteildicke_h0}},
      {"Concrete design options", "Belastungsbeginn t0k (\"φ(∞,t0k) berechnen\")", {&kStb_Belastungsbeginn_t0k}},
      {"Concrete design options", "Streckgrenze fyk des Betonstahls (`fyk`, `fyk_Bue`, DIN and EC2 sets; no page field)", {&kStb_fyk}},
  };
  return entries;
}

namespace {

// A bound as the document writes it: "0", "-1e5", "0.01", "über 0" / "over 0"
// (open), "0 (= by the code)".
bool Parse_Bound(const std::string& cell, double* value, bool* open) {
  std::string s = cell;
  *open = false;
  for (const char* word : {"über ", "over "}) {
    if (s.rfind(word, 0) == 0) {
      *open = true;
      s = s.substr(std::string(word).size());
    }
  }
  char* end = nullptr;
  *value = std::strtod(s.c_str(), &end);
  return end != s.c_str();
}

TEST(InputRangesDocument, EveryRowAgreesWithTheCodesEntries) {
  const std::vector<Doc_Row> rows = Doc_Rows();
  ASSERT_GT(rows.size(), 100u);
  std::vector<bool> used(Doc_Entries().size(), false);
  for (const Doc_Row& row : rows) {
    SCOPED_TRACE(row.section + " | " + row.field);
    const Doc_Entry* entry = nullptr;
    for (std::size_t k = 0; k < Doc_Entries().size(); ++k) {
      const Doc_Entry& e = Doc_Entries()[k];
      if (row.field == e.field && row.section.find(e.section) != std::string::npos) {
        entry = &e;
        used[k] = true;
      }
    }
    ASSERT_NE(entry, nullptr) << "a row of the document that the walk does not know";
    double lower = 0, upper = 0;
    bool lower_open = false, upper_open = false;
    ASSERT_TRUE(Parse_Bound(row.lower, &lower, &lower_open)) << row.lower;
    ASSERT_TRUE(Parse_Bound(row.upper, &upper, &upper_open)) << row.upper;
    const bool clamp = row.rule.rfind("clamp", 0) == 0;
    EXPECT_TRUE(clamp || row.rule.rfind("refuse", 0) == 0 || row.rule.rfind("reader only", 0) == 0) << row.rule;
    for (const Field_Range* r : entry->ranges) {
      SCOPED_TRACE(r->field);
      EXPECT_EQ(r->lower, lower);
      EXPECT_EQ(r->upper, upper);
      EXPECT_EQ(r->lower_open, lower_open);
      EXPECT_EQ(r->rule == Range_Rule::Clamp, clamp);
    }
  }
  for (std::size_t k = 0; k < used.size(); ++k)
    EXPECT_TRUE(used[k]) << "not in the document: " << Doc_Entries()[k].section << " | " << Doc_Entries()[k].field;
}

// ---------------------------------------------------------------------------
// 2. The walk through the page and the reader.

// A field of the walk: its range, the page that shows it (events that open
// the page, the field's screen point, events that confirm it) and the
// decimals the project file writes it with. Fields without a page in the
// example name their place in the example's project file instead (line
// from 1, word from 0).
struct Walk_Field {
  const char* name = "";
  const Field_Range* range = nullptr;
  int decimals = 0;
  std::string open;  // empty: no page, the reader only
  int x = 0, y = 0;
  std::string close;
  bool move = false;  // the pointer is moved to the field first (lists close only so)
  int line = 0, word = 0;
  // A word of the example's file set first (0: none), so that the record
  // uses the field (another kind of diagonal).
  int prep_line = 0, prep_word = 0;
  const char* prep_value = "";
  // Only the values outside: a value inside alone would not be read back
  // identically, because the file keeps values derived from it beside it, or
  // a rule between fields bounds the field further than its range (twice
  // the axis distance within a concrete section: the lowest thickness is
  // admissible only with an axis distance below its own range).
  bool outside_only = false;
  // The page stands the lowest value for another (0 for "by the code": the
  // code's value is shown and kept).
  bool low_replaced = false;
  // What the reader says instead of naming field and range (empty: the
  // field, the value and where it must lie).
  const char* reader_says = "";
};

constexpr int kBestaetigen_x = 994, kBestaetigen_y = 248;  // "bestätigen" of the property sheet

std::string Sheet(int x, int y, int tab_x) {
  return "tab 2\ndblclick " + std::to_string(x) + " " + std::to_string(y) + "\n" + Click_At(tab_x, 266);
}
const std::string kSheet_Close = Click_At(725, 266) + Click_At(kBestaetigen_x, kBestaetigen_y);

// The earthquake site sheet (tab 1, "Erdbebenlasten", "automatisch", its
// button) with method k chosen from the list.
std::string SaPR_Open(int k) {
  return "tab 1\n" + Click_At(80, 169) + Click_At(437, 199) + Click_At(447, 454) + Press(780, 419) +
         Press(731, 435 + 14 * k);
}
// "bestätigen und übernehmen", then the earthquake loads back to "keine" (the
// example's), so that no automatic earthquake load is computed.
const std::string kSaPR_Close = Click_At(830, 722) + Click_At(217, 199);

Walk_Field Outside_Only(Walk_Field f) {
  f.outside_only = true;
  return f;
}
Walk_Field Low_Replaced(Walk_Field f) {
  f.low_replaced = true;
  return f;
}
Walk_Field Says(Walk_Field f, const char* says) {
  f.reader_says = says;
  return f;
}
Walk_Field At(Walk_Field f, int line, int word) {
  f.line = line;
  f.word = word;
  return f;
}

Walk_Field On_Page(const char* name, const Field_Range* range, int decimals, const std::string& open, int x, int y,
                   const std::string& close = "", bool move = false) {
  Walk_Field f;
  f.name = name;
  f.range = range;
  f.decimals = decimals;
  f.open = open;
  f.x = x;
  f.y = y;
  f.close = close;
  f.move = move;
  return f;
}

// The fields the walk types into on a page. A field shared by several rows
// of a page (the three shares of "Steifigkeiten", both overhangs) is walked
// once: they are bound to the same entry.
std::vector<Walk_Field> Page_Fields() {
  using namespace kuvo;
  namespace ba = basics_bereich;
  namespace ex = extraloads_bereich;
  namespace ew = einwirkung_bereich;
  namespace wl = wandlast_bereich;
  namespace sa = sapr_bereich;
  const Holz_Bereiche& ho = kHolz_Bereiche;
  const Stahl_Bereiche& st = kStahl_Bereiche;
  const Vollholz_Bereiche& vh = kVollholz_Bereiche;
  const std::string modell = "tab 1\n" + Click_At(80, 67);
  const std::string wind = "tab 1\n" + Click_At(80, 103) + Click_At(986, 586) + Click_At(986, 636) + Click_At(986, 661);
  const std::string einwirkung = "tab 4\n" + Click_At(293, 126) + Click_At(727, 455);
  const std::string lastfall = "tab 4\n" + Click_At(63, 88) + Click_At(290, 125) + Click_At(99, 129);
  // Earthquake "manuell" with one row: the rows of every storey table share
  // their entries.
  const std::string erdbeben = "tab 1\n" + Click_At(80, 169) + Click_At(317, 199) + Type_Into(307, 268, "1");
  const int mat = 725, nw = 828;
  return {
      On_Page("Höhe oberhalb", &ba::kHoehe_oben, 3, modell, 475, 406),
      On_Page("Höhe der Wandscheiben", &ba::kHoehe_Wand, 3, modell, 475, 465),
      On_Page("Höhe unterhalb", &ba::kHoehe_unten, 3, modell, 475, 512),
      On_Page("Lx", &ba::kLx, 3, modell, 711, 548),
      On_Page("Ly", &ba::kLy, 3, modell, 917, 601),
      On_Page("ox", &ba::kOx, 3, modell, 526, 638),
      On_Page("oy", &ba::kOy, 3, modell, 526, 576),
      On_Page("Dachneigung", &ba::kDachneigung, 3, modell, 925, 290),
      On_Page("Anzahl der Geschosse", &ba::kAnzahl_Geschosse, 0, modell, 667, 691),
      On_Page("Höhe OK Fundament – Gelände h_F", &ba::kHoehe_Fundament, 3, modell, 930, 691),
      On_Page("Anteil p", &ba::kPlatten_Steifigkeit, 0, "tab 1\n" + Click_At(80, 227), 867, 622),
      On_Page("q_ref", &ba::kQ_Basis, 3, wind, 920, 586),
      On_Page("Höhe über NN", &ba::kHoehe_NN, 3, wind, 920, 611),
      On_Page("Höhenfaktor", &ba::kHoehenfaktor, 3, wind, 920, 636),
      On_Page("q_ref,eff", &ba::kQ_ref, 3, wind, 920, 661),
      On_Page("Länge der neuen Wand", &ba::kNeue_Wand_Laenge, 3, "tab 2\n", 133, 281),
      On_Page("Verschiebung dx", &ba::kVerschieben, 3, "tab 2\n", 133, 415),
      On_Page("Winkel", &ba::kVerdrehen_Winkel, 3, "tab 2\n", 133, 541),
      // The count of the earthquake rows (line 10, first word): the rows follow
      // at the end of the section.
      Says(At(On_Page("Anzahl", &ex::kAnzahl, 0, "tab 1\n" + Click_At(80, 169) + Click_At(317, 199), 307, 268), 10, 0), "Zeilenzahl"),
      On_Page("Lastangriff x", &ex::kZeile_x, 3, erdbeben, 270, 328),
      On_Page("Last Py", &ex::kZeile_Py, 3, erdbeben, 356, 328),
      On_Page("Lastangriff y", &ex::kZeile_y, 3, erdbeben, 439, 328),
      On_Page("Last Px", &ex::kZeile_Px, 3, erdbeben, 526, 328),
      On_Page("Höhe h", &ex::kZeile_h, 3, erdbeben, 606, 328),
      On_Page("psi0", &ew::kPsi0, 2, einwirkung, 785, 501),
      On_Page("psi1", &ew::kPsi1, 2, einwirkung, 885, 501),
      On_Page("psi2", &ew::kPsi2, 2, einwirkung, 985, 501),
      On_Page("psi2E", &ew::kPsiE, 2, einwirkung, 885, 525),
      On_Page("sup", &ew::kGamma_sup, 2, einwirkung, 785, 477),
      // γ_inf up to 10 is within its range but above the action's γ_sup of
      // 1.5: the rule between the two refuses it, so only the values outside.
      Outside_Only(At(On_Page("inf", &ew::kGamma_inf, 2, einwirkung, 885, 477), 650, 4)),
      On_Page("Wandlast qa", &wl::kQa, 6, lastfall, 629, 321),
      On_Page("Wandlast qe", &wl::kQe, 6, lastfall, 719, 321),
      On_Page("Horizontalkraft H", &wl::kH, 6, lastfall, 809, 321),
      On_Page("Stützenlast", &wl::kStuetzenlast, 6, lastfall, 629, 505),
      On_Page("geographische Breite", &sa::kBreite_Grad, 6, SaPR_Open(1), 676, 448, kSaPR_Close, true),
      On_Page("Bogenminuten", &sa::kMinuten, 6, SaPR_Open(1), 716, 448, kSaPR_Close, true),
      On_Page("Bogensekunden", &sa::kSekunden, 6, SaPR_Open(1), 756, 448, kSaPR_Close, true),
      On_Page("geographische Länge", &sa::kLaenge_Grad, 6, SaPR_Open(1), 676, 472, kSaPR_Close, true),
      On_Page("Koordinate x", &sa::kX, 6, SaPR_Open(2), 696, 470, kSaPR_Close, true),
      On_Page("Koordinate y", &sa::kY, 6, SaPR_Open(2), 806, 470, kSaPR_Close, true),
      On_Page("S_aP,R", &sa::kSaPR, 6, SaPR_Open(3), 776, 448, kSaPR_Close, true),
      // Timber frame wall 15, timber column 16.
      On_Page("Rippen außen b", &ho.Rippe_b, 2, Sheet(470, 801, mat), 326, 565, kSheet_Close),
      On_Page("Rippen außen h", &ho.Rippe_h, 2, Sheet(470, 801, mat), 378, 565, kSheet_Close),
      On_Page("Rippenabstand", &ho.Rippenabstand, 2, Sheet(470, 801, mat), 897, 356, kSheet_Close),
      On_Page("Überstand links", &ho.Ueberstand, 2, Sheet(470, 801, mat), 897, 406, kSheet_Close),
      // The sheathing material clamps its own thickness after the range (OSB 6
      // to 25 mm): only the values outside go through the page.
      Outside_Only(At(On_Page("Beplankung hinten t", &ho.Beplankung_t, 2, Sheet(470, 801, mat), 612, 595, kSheet_Close), 318, 0)),
      // The record's reader names a count as the page does, with the page's
      // range.
      On_Page("Stöße horizontal", &ho.Stoesse_horizontal, 2, Sheet(470, 801, nw), 413, 596, kSheet_Close),
      // The fastener sheet of wall 15's back (page "Nachweis", its button
      // "Verbindungsmittel"): the spacing a_v; the sheet raises the lowest
      // value, 0, to 10 mm.
      Low_Replaced(On_Page("Abstand av", &timber::kVM_Bereiche.a_v, 2, Sheet(470, 801, nw) + Click_At(330, 505), 306,
                           556, "click 8\n" + Click_At(kBestaetigen_x, kBestaetigen_y))),
      On_Page("Holzstütze b", &ho.Stuetze_b, 2, Sheet(604, 840, mat), 432, 387, kSheet_Close),
      On_Page("Holzstütze d", &ho.Stuetze_d, 2, Sheet(604, 840, mat), 432, 412, kSheet_Close),
      // Solid-timber wall 18 (dowel-laminated).
      On_Page("Wanddicke", &vh.Wanddicke, 6, Sheet(919, 265, mat), 293, 659, kSheet_Close),
      On_Page("Lamellendicke", &vh.Lamellendicke, 6, Sheet(919, 265, mat), 862, 411, kSheet_Close),
      // Steel bracing 19 (round bar), steel column 20.
      On_Page("Stahlverband Höhe", &st.Hoehe, 2, Sheet(1076, 300, mat), 363, 546, kSheet_Close),
      On_Page("Rundstahl", &st.Rundstahl_d, 2, Sheet(1076, 300, mat), 582, 602, kSheet_Close),
      On_Page("Stahlstütze Höhe", &st.Hoehe, 2, Sheet(841, 840, mat), 512, 436, kSheet_Close),
      // Masonry wall 13 (free parameters), pier 14.
      On_Page("fk", &kMwk_fk, 6, Sheet(940, 406, mat), 632, 376, kSheet_Close),
      On_Page("E", &kMwk_E, 6, Sheet(940, 406, mat), 632, 416, kSheet_Close),
      On_Page("G", &kMwk_G_Modul, 6, Sheet(940, 406, mat), 632, 456, kSheet_Close),
      On_Page("fb", &kMwk_fb, 6, Sheet(940, 406, mat), 632, 495, kSheet_Close),
      On_Page("fbt", &kMwk_fbt, 6, Sheet(940, 406, mat), 632, 536, kSheet_Close),
      On_Page("fvk0", &kMwk_fvk0, 6, Sheet(940, 406, mat), 632, 576, kSheet_Close),
      On_Page("Wichte", &kMwk_Wichte, 6, Sheet(940, 406, mat), 632, 640, kSheet_Close),
      On_Page("Mauerwerk Wanddicke", &kMwk_Dicke, 6, Sheet(940, 406, mat), 332, 582, kSheet_Close),
      On_Page("Pfeiler b", &kMwk_Pfeiler_b, 6, Sheet(486, 368, mat), 418, 336, kSheet_Close),
      On_Page("Pfeiler d", &kMwk_Pfeiler_d, 6, Sheet(486, 368, mat), 418, 362, kSheet_Close),
      Low_Replaced(On_Page("Steinlänge", &kMwk_Steinlaenge, 6, Sheet(940, 406, nw), 604, 669, kSheet_Close)),
      Low_Replaced(On_Page("Steinhöhe", &kMwk_Steinhoehe, 6, Sheet(940, 406, nw), 604, 690, kSheet_Close)),
      // Concrete wall 21, column 22.
      Outside_Only(At(On_Page("Stahlbeton Wanddicke", &kStb_Dicke, 6, Sheet(380, 682, mat), 315, 587, kSheet_Close), 469, 0)),
      Outside_Only(At(On_Page("Achsabstand horizontal", &kStb_Achsabstand_horizontal, 6, Sheet(380, 682, mat), 847, 556, kSheet_Close), 548, 0)),
      Outside_Only(At(On_Page("Achsabstand vertikal", &kStb_Achsabstand_vertikal, 6, Sheet(380, 682, mat), 847, 577, kSheet_Close), 548, 1)),
      On_Page("Grundbewehrung horizontal", &kStb_Grundbewehrung_horizontal, 6, Sheet(380, 682, mat), 847, 625, kSheet_Close),
      On_Page("Grundbewehrung vertikal", &kStb_Grundbewehrung_vertikal, 6, Sheet(380, 682, mat), 847, 646, kSheet_Close),
      On_Page("Bewehrungsgrad Wand", &kStb_Max_Bewehrungsgrad, 6, Sheet(380, 682, mat), 847, 694, kSheet_Close),
      Outside_Only(At(On_Page("Stützenbreite", &kStb_Stuetze_b, 6, Sheet(880, 643, mat), 433, 397, kSheet_Close), 552, 2)),
      Outside_Only(At(On_Page("Stützendicke", &kStb_Stuetze_d, 6, Sheet(880, 643, mat), 433, 418, kSheet_Close), 552, 3)),
      On_Page("Bewehrungsgrad Stütze", &kStb_Max_Bewehrungsgrad, 6, Sheet(880, 643, mat), 433, 612, kSheet_Close),
      On_Page("Querbewehrung", &kStb_Querbew_Anteil, 6, Sheet(380, 682, nw), 420, 419, kSheet_Close),
      On_Page("σRd,max", &kStb_sigma_Rdmax_Faktor, 6, Sheet(380, 682, nw), 379, 461, kSheet_Close),
      On_Page("Stabdurchmesser", &kStb_Stabdurchmesser, 6, Sheet(380, 682, nw), 326, 518, kSheet_Close),
      On_Page("Rissbreite", &kStb_wk, 6, Sheet(380, 682, nw), 399, 590, kSheet_Close),
  };
}

// Fields the example shows on no page a headless test reaches (the
// user-defined elements 1 to 11 have no scripted page positions; the wind
// profile, the user-defined wind resultants, the automatic earthquake and
// imperfection values and the automatic vertical loads stand on pages or
// sheets whose positions are not scripted; the earthquake's total height
// and storey count are derived, the reader's only): they go through the
// reader at their place in the example's project file.
std::vector<Walk_Field> File_Fields() {
  using namespace kuvo;
  namespace ba = basics_bereich;
  namespace ex = extraloads_bereich;
  namespace au = automatik_bereich;
  const Frei_Bereiche& fr = kFrei_Bereiche;
  const Stahl_Bereiche& st = kStahl_Bereiche;
  const Vollholz_Bereiche& vh = kVollholz_Bereiche;
  namespace wt = wandtabelle_bereich;
  auto at = [](const char* name, const Field_Range* range, int decimals, int line, int word) {
    Walk_Field f;
    f.name = name;
    f.range = range;
    f.decimals = decimals;
    f.line = line;
    f.word = word;
    return f;
  };
  auto prepared = [&](Walk_Field f, int line, int word, const char* value) {
    f.prep_line = line;
    f.prep_word = word;
    f.prep_value = value;
    return f;
  };
  auto outside_only = [](Walk_Field f) {
    f.outside_only = true;
    return f;
  };
  return {
      // Imperfections and the earthquake's values (lines 10 and 11).
      at("Schiefstellung phi_x", &ex::kPhi, 2, 10, 13),
      at("Verhaltensbeiwert q_x", &ex::kQ_Verhalten, 2, 11, 9),
      at("Gesamthöhe", &ex::kGesamthoehe, 2, 11, 11),
      at("Anzahl der Geschosse (Erdbeben)", &ex::kGeschosse, 2, 11, 12),
      // Element 1 of "#OBJECTS": its end point. Its length and angle stand
      // beside the coordinates.
      Says(outside_only(at("Koordinate xe", &wt::kXe, 6, 199, 10)), "Wand 1: Koordinate xe = "),
      // Steel bracing 19 as flat bar (kind 1) and with a given area (kind 3).
      prepared(at("Flachstahl h", &st.Flachstahl_h, 2, 462, 8), 462, 0, "1"),
      prepared(at("Flachstahl b", &st.Flachstahl_b, 2, 462, 9), 462, 0, "1"),
      prepared(at("Fläche A", &st.Diagonale_A, 2, 462, 10), 462, 0, "3"),
      // Solid-timber wall 17 (cross-laminated, 2.5 m long) and 18
      // (dowel-laminated, 100 mm thick). A rule between fields bounds the
      // boards, the anchor and the eccentricity further than their ranges
      // (boards of 100 mm at 100 mm: e ≥ b; 2 · a < 2500 mm; |e| ≤ 50 mm):
      // only the values outside are walked.
      outside_only(at("Breite der Bretter", &vh.Brett_b, 6, 418, 7)),
      outside_only(at("Achsabstand der Bretter", &vh.Brett_e, 6, 418, 8)),
      at("zul u = h / n", &vh.Verformung_n, 6, 435, 1),
      outside_only(at("Abstand a des Zugankers", &vh.Anker_a, 6, 436, 1)),
      outside_only(at("Lastausmitte e", &vh.Ausmitte, 6, 455, 4)),
      // Masonry wall 13: fields of the options page whose sections the
      // example does not show (basement wall, minimum load, wall foot,
      // partial-area compression, buckling, internal forces). The wall's
      // thickness bounds the wall foot, the insulation strip and the
      // bearing depth further: it is set to its highest, 200 cm (line 285),
      // so that their ranges are walked whole.
      at("Bodenwichte γA", &kMwk_Bodenwichte, 6, 292, 5),
      at("Höhe der Anschüttung hA", &kMwk_Anschuetthoehe, 6, 292, 6),
      prepared(at("Exzentrizität des Wandfußes", &kMwk_Fuss_Exzentrizitaet, 6, 294, 12), 285, 0, "200.000000"),
      at("Erddruckbeiwert kgh", &kMwk_Erddruckbeiwert, 6, 295, 5),
      at("Windeinwirkung qw,Ed", &kMwk_w_Ed, 6, 295, 12),
      prepared(at("Deckenauflagertiefe a", &kMwk_Deckenauflagertiefe, 6, 295, 13), 285, 0, "200.000000"),
      prepared(at("Breite des Dämmstreifens", &kMwk_Daemmstreifen, 6, 296, 1), 285, 0, "200.000000"),
      at("Ausmitte der Platte e1", &kMwk_e1, 6, 291, 3),
      // One place for the buckling length (switch 0, line 294 word 4) and
      // the buckling factor (switch 1).
      at("Knicklänge hk", &kMwk_Knicklaenge, 6, 291, 4),
      prepared(at("Knickbeiwert β", &kMwk_Knickbeiwert, 6, 291, 4), 294, 4, "1"),
      at("Pressungsfaktor α", &kMwk_Pressungsfaktor, 6, 294, 14),
      at("Einspannung oben", &kMwk_Einspannung, 0, 294, 8),
      // The factor k_A (no page field): under EC 6, the example's code, the
      // options leave it to the annex's formula and save a value inside as
      // 0; only the values outside are walked.
      outside_only(at("Faktor kA für kleine Querschnitte", &kMwk_kA, 6, 288, 0)),
      // Timber frame wall 15: the sheathing's thickness at the back. The
      // page clamps it to the board's own range (OSB 6 to 25 mm) after the
      // range of the field, the reader holds it there: only the values
      // outside are walked.
      outside_only(at("Beplankungsdicke t", &kHolz_Bereiche.Beplankung_t, 2, 318, 0)),
      // The calculation writes the wind resultants anew: only the values
      // outside are walked.
      outside_only(at("Windresultierende", &ba::kWind_Resultante, 6, 7, 0)),
      outside_only(at("Windmoment", &ba::kWind_Moment, 6, 7, 4)),
      at("Höhe z", &ba::kBoeen_z, 6, 8, 1),
      at("Böengeschwindigkeitsdruck", &ba::kBoeen_q, 6, 8, 4),
      at("Eigengewicht der Wände", &au::kWaende_Eigengewicht, 2, 645, 0),
      at("zusätzliche Wandlast", &au::kWaende_zusaetzlich, 2, 645, 1),
      at("Multiplikator", &au::kMultiplikator, 2, 645, 2),
      at("Eigengewicht der Stützen", &au::kStuetzen_Eigengewicht, 2, 645, 3),
      at("zusätzliche Stützenlast", &au::kStuetzen_zusaetzlich, 2, 645, 4),
      at("Eigengewicht der Decke", &au::kDecke_Eigengewicht, 2, 645, 6),
      at("zusätzliche Deckenlast", &au::kDecke_zusaetzlich, 2, 646, 0),
      at("Lastordinate", &au::kLastordinate, 2, 655, 2),
      // User-defined wall 1 (lines 225 to 227) and column 10 (261 to 263).
      at("Federsteifigkeit k", &fr.k, 4, 225, 1),
      at("E-Modul", &fr.E, 4, 225, 2),
      at("Fläche A", &fr.A, 4, 225, 3),
      at("Trägheitsmoment I", &fr.I, 4, 225, 4),
      at("Wanddicke", &fr.Dicke, 4, 226, 0),
      at("H max", &fr.H, 4, 226, 1),
      at("qa max", &fr.q, 4, 226, 3),
      at("Gewicht der Wand", &fr.Gewicht_Wand, 4, 227, 4),
      at("Querschnitt", &fr.Querschnitt, 4, 261, 5),
      at("V max", &fr.V, 4, 263, 1),
      at("Gewicht der Stütze", &fr.Gewicht_Stuetze, 4, 263, 4),
  };
}

// gtest names a walked field by its name.
void PrintTo(const Walk_Field& f, std::ostream* os) { *os << f.name; }

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// The four values of a field as the file writes them: lowest and highest
// inside, one step below and one step above.
struct Values {
  std::string low_in, high_in, low_out, high_out;
};

Values Walk_Values(const Field_Range& r, int decimals) {
  const double unit = std::pow(10.0, -decimals);
  const auto step = [&](double bound) { return std::max(unit, std::fabs(bound) * 1.0e-6); };
  Values v;
  v.low_in = Fixed(r.lower_open ? r.lower + unit : r.lower, decimals);
  v.high_in = Fixed(r.upper, decimals);
  v.low_out = Fixed(r.lower_open ? r.lower : r.lower - step(r.lower), decimals);
  v.high_out = Fixed(r.upper + step(r.upper), decimals);
  return v;
}

std::vector<std::vector<std::string>> Words(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::vector<std::string> w;
    for (std::string s; l >> s;) w.push_back(s);
    lines.push_back(w);
  }
  return lines;
}

// The text with word `word` of line `line` (both from 0) replaced; the
// blanks around it stay.
std::string With_Word(const std::string& text, std::size_t line, std::size_t word, const std::string& value) {
  std::size_t begin = 0;
  for (std::size_t k = 0; k < line; ++k) begin = text.find('\n', begin) + 1;
  std::size_t at = begin;
  for (std::size_t k = 0;; ++k) {
    at = text.find_first_not_of(" \t", at);
    const std::size_t end = text.find_first_of(" \t\n", at);
    if (k == word) return text.substr(0, at) + value + text.substr(end);
    at = end;
  }
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The messages of values outside a range in a text: a closed range is
// named "liegt außerhalb von …", one open below "muss größer als … und
// höchstens … sein".
int Range_Faults(const std::string& text) {
  return Count(text, "liegt au\u00dferhalb von") + Count(text, " muss gr\u00f6\u00dfer als ");
}

class InputRangesWalk : public Page_Input_Test {
 protected:
  // A value outside in the project file: the reader names the field and its
  // range, the read is partial ("Ende" asks before it saves over the file).
  void Reader_Refuses(const std::string& project, const Field_Range& r, const std::string& text,
                      const char* says = "") {
    SCOPED_TRACE("in the file: " + text);
    const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", project);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.transcript.find("QUESTION"), std::string::npos) << "the read was not reported as partial";
    if (*says != '\0') {
      EXPECT_NE(run.transcript.find(says), std::string::npos) << says << "\n" << run.transcript;
      return;
    }
    // The readers of the sections word it each in their way; each names the
    // field, the value and that it lies outside.
    const std::string number = kuvo::Range_Number_Text(std::strtod(text.c_str(), nullptr));
    const std::size_t at = run.transcript.find(std::string(r.field));
    EXPECT_NE(at, std::string::npos) << r.field << "\n" << run.transcript;
    if (at != std::string::npos) {
      const std::size_t end = run.transcript.find('\n', at);
      const std::string line = run.transcript.substr(at, end - at);
      EXPECT_NE(line.find(number + " "), std::string::npos) << line;
      EXPECT_GE(Range_Faults(line), 1) << line;
    }
  }
  // A value inside in the project file: read without a message and saved
  // back byte for byte.
  void Reader_Takes(const std::string& project, const std::string& text) {
    SCOPED_TRACE("in the file: " + text);
    std::string why;
    EXPECT_TRUE(Read_Back(project, &why)) << why;
  }
  // The project read at start and saved again: byte for byte, and the read
  // reported no problem. (The calculation may still refuse an element whose
  // value lies at a bound, with its message.)
  bool Read_Back(const std::string& project, std::string* why) {
    const Page_Run again = Run_Example("", project);
    if (again.project != project) {
      *why = "the project file changed when read and saved again:";
      const auto a = Words(project), b = Words(again.project);
      for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) continue;
        *why += "\nline " + std::to_string(i + 1) + ":\n ";
        for (const std::string& w : a[i]) *why += " " + w;
        *why += "\n ";
        for (const std::string& w : b[i]) *why += " " + w;
      }
      return false;
    }
    if (again.transcript.find("nicht vollst\u00e4ndig gelesen") != std::string::npos ||
        again.transcript.find("QUESTION") != std::string::npos) {
      *why = "reading it back showed: " + again.transcript;
      return false;
    }
    return true;
  }
  // The example's project read and saved once (the calculation writes its
  // wind values into it).
  std::string Example_Saved() {
    const Page_Run run = Run_Example("");
    return run.project;
  }

  // Through the page: the value below (above) is refused or clamped with
  // one message, the bound itself is taken; the saved file holds it at the
  // field's place and reads back identically. Answers the saved file.
  std::string Page_Takes_Bound(const Walk_Field& f, const std::string& outside, const std::string& inside) {
    SCOPED_TRACE("typed " + outside + ", then " + inside);
    const Page_Run run = Run_Example(f.open + Type(f, outside) + Type(f, inside) + f.close);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(Range_Faults(run.transcript), 1) << run.transcript;
    EXPECT_EQ(Count(run.transcript, "keine g\u00fcltige Zahl"), 0) << run.transcript;
    EXPECT_NE(run.transcript.find(std::string(f.range->field) + ": " +
                                  kuvo::Range_Number_Text(std::strtod(outside.c_str(), nullptr)) +
                                  kuvo::Range_Fault_Words(*f.range)),
              std::string::npos)
        << run.transcript;
    std::string why;
    EXPECT_TRUE(Read_Back(run.project, &why)) << why;
    return run.project;
  }

  // Through the page: a value outside alone, refused with one message.
  // Answers the saved file.
  std::string Page_Refuses(const Walk_Field& f, const std::string& outside) {
    SCOPED_TRACE("typed " + outside);
    const Page_Run run = Run_Example(f.open + Type(f, outside) + f.close);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(Range_Faults(run.transcript), 1) << run.transcript;
    EXPECT_NE(run.transcript.find(std::string(f.range->field) + ": " +
                                  kuvo::Range_Number_Text(std::strtod(outside.c_str(), nullptr)) +
                                  kuvo::Range_Fault_Words(*f.range) + "; der bisherige Wert bleibt."),
              std::string::npos)
        << run.transcript;
    return run.project;
  }
  static std::string Type(const Walk_Field& f, const std::string& text) {
    return (f.move ? "mouse " + std::to_string(f.x) + " " + std::to_string(f.y) + " move\n" : std::string()) +
           Type_Into(f.x, f.y, text);
  }

  // The saved project of the page opened and confirmed with nothing typed.
  const std::string& Untouched(const Walk_Field& f) {
    static std::map<std::string, std::string> saved;
    auto it = saved.find(f.open + f.close);
    if (it == saved.end()) {
      const Page_Run run = Run_Example(f.open + f.close);
      it = saved.emplace(f.open + f.close, run.project).first;
    }
    return it->second;
  }
};

class PageFieldWalk : public InputRangesWalk, public ::testing::WithParamInterface<Walk_Field> {};

TEST_P(PageFieldWalk, BoundsAreTakenAndOneStepOutsideIsRefused) {
  const Walk_Field& f = GetParam();
  const Values v = Walk_Values(*f.range, f.decimals);
  const std::string& base = Untouched(f);
  std::vector<std::pair<std::size_t, std::size_t>> places;
  if (f.line > 0) places.emplace_back(f.line - 1, f.word);
  if (f.outside_only) {
    // Each value outside alone: refused, the file as if nothing was typed
    // (a clamped one is taken as its bound).
    for (const std::string& outside : {v.low_out, v.high_out})
      if (f.range->rule == Range_Rule::Refuse) {
        EXPECT_EQ(Page_Refuses(f, outside), base);
      }
  } else {
    const std::string low = Page_Takes_Bound(f, v.low_out, v.low_in);
    const std::string high = Page_Takes_Bound(f, v.high_out, v.high_in);
    // The field's place in the file: the words that hold the lowest value in
    // the one file and the highest in the other (the highest only where the
    // page stands the lowest for another value).
    const auto b = Words(base), l = Words(low), h = Words(high);
    if (places.empty()) {
      ASSERT_EQ(b.size(), l.size());
      ASSERT_EQ(b.size(), h.size());
      for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i].size() != l[i].size() || b[i].size() != h[i].size()) continue;
        for (std::size_t j = 0; j < b[i].size(); ++j)
          if ((f.low_replaced || l[i][j] == v.low_in) && h[i][j] == v.high_in &&
              (b[i][j] != l[i][j] || b[i][j] != h[i][j]))
            places.emplace_back(i, j);
      }
    } else {
      for (const auto& [i, j] : places) {
        ASSERT_LT(j, l[i].size());
        ASSERT_LT(j, h[i].size());
        if (!f.low_replaced) {
          EXPECT_EQ(l[i][j], v.low_in) << "line " << i + 1;
        }
        EXPECT_EQ(h[i][j], v.high_in) << "line " << i + 1;
      }
    }
    if (places.empty()) {
      std::string differ;
      for (std::size_t i = 0; i < std::min({b.size(), l.size(), h.size()}); ++i)
        if (b[i] != l[i] || b[i] != h[i]) {
          differ += "line " + std::to_string(i + 1) + ":";
          for (const auto* x : {&b[i], &l[i], &h[i]}) {
            differ += "\n  ";
            for (const std::string& word : *x) differ += word + " ";
          }
          differ += "\n";
        }
      FAIL() << "the saved file holds neither " << v.low_in << " nor " << v.high_in
             << " where the untouched one holds another value; lines that differ (untouched, low, high):\n"
             << differ;
    }
  }
  // Through the reader: the values outside at that place are refused.
  for (const std::string& outside : {v.low_out, v.high_out}) {
    std::string project = base;
    for (const auto& [i, j] : places) project = With_Word(project, i, j, outside);
    Reader_Refuses(project, *f.range, outside, f.reader_says);
  }
}

std::string Param_Name(const ::testing::TestParamInfo<Walk_Field>& info) {
  std::string name = std::to_string(info.index) + "_";
  for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageFieldWalk, ::testing::ValuesIn(Page_Fields()), Param_Name);

class FileFieldWalk : public InputRangesWalk, public ::testing::WithParamInterface<Walk_Field> {};

TEST_P(FileFieldWalk, BoundsAreReadAndOneStepOutsideIsReported) {
  const Walk_Field& f = GetParam();
  const Values v = Walk_Values(*f.range, f.decimals);
  std::string example = Example_Saved();
  if (f.prep_line > 0) example = With_Word(example, f.prep_line - 1, f.prep_word, f.prep_value);
  const auto w = Words(example);
  ASSERT_LT(static_cast<std::size_t>(f.line - 1), w.size());
  ASSERT_LT(static_cast<std::size_t>(f.word), w[f.line - 1].size());
  // The place holds a number written with the walk's decimals.
  const std::string& held = w[f.line - 1][f.word];
  ASSERT_EQ(held, Fixed(std::strtod(held.c_str(), nullptr), f.decimals)) << "line " << f.line;
  if (!f.outside_only)
    for (const std::string& inside : {v.low_in, v.high_in})
      Reader_Takes(With_Word(example, f.line - 1, f.word, inside), inside);
  for (const std::string& outside : {v.low_out, v.high_out})
    Reader_Refuses(With_Word(example, f.line - 1, f.word, outside), *f.range, outside, f.reader_says);
}

INSTANTIATE_TEST_SUITE_P(Files, FileFieldWalk, ::testing::ValuesIn(File_Fields()), Param_Name);

}  // namespace
}  // namespace kuvo_test
