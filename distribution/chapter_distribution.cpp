// Document chapter "Ergebnis der Lastverteilung": everything comes from the
// last elastic splitting; only the deformation table is scaled here.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/ttool.h"
#include "distribution/chapter_results.h"
#include "distribution/tab3.h"
#include "distribution/splitopts.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"

namespace kuvo {

namespace {

// A share that rounds to zero at two decimals is printed as 0.00, never as
// -0.00: the sign of rounding noise (1e-17 and the like) carries no meaning.
double Without_Negative_Zero(double value_rounded_to_2) {
  // The limit is half of the last printed place: -0.004 becomes 0.0, while -0.006 passes and
  // prints as -0.01. Callers must apply the factor 1000 first, because the limit holds for the
  // printed number, not for the share in kN.
  return std::fabs(value_rounded_to_2) < 0.005 ? 0.0 : value_rounded_to_2;
}

// Print switches of the chapter (stored order of "#PRINTPROPS").
constexpr int kDS_Lastverteilung = 22;
constexpr int kDS_Kennwerte = 23;
// Base of six consecutive switches, indexed by the unit load j in the order in which the label
// arrays and the columns of Einheitskraefte are read as well.
constexpr int kDS_Einheitslast_Erste = 24;  // 24..29: Hx, Hy, Vz, Mx, My, Mz
// Sub-switches "Wandscheibenlasten" / "Stützenlasten" of unit load j.
int Wall_Switch(int j) { return 30 + 2 * j; }
// Wall and column switches alternate, so j = 0 gives 30 and 31, j = 5 gives 40 and 41.
int Column_Switch(int j) { return 31 + 2 * j; }

bool Section_On(int j) { return Get_Print_Switch(kDS_Einheitslast_Erste + j) != 0; }
// A table needs both its unit load's section switch and its own, so switching a section off
// silences its wall and column table together.
bool Wall_Table_On(int j) { return Section_On(j) && Get_Print_Switch(Wall_Switch(j)) != 0; }
bool Column_Table_On(int j) { return Section_On(j) && Get_Print_Switch(Column_Switch(j)) != 0; }

constexpr const char* kEinheitslast_Label[6] = {"Hx = 1 kN",  "Hy = 1 kN",  "Vz = 1 kN",
                                                "Mx = 1 kNm", "My = 1 kNm", "Mz = 1 kNm"};
// Padded to 12 characters, the width of the first column of the compliance table, so that the
// cells after it line up under the fixed heading text.
constexpr const char* kZeilen_Anfang[6] = {" Hx = 1 kN  ", " Hy = 1 kN  ", " Vz = 1 kN  ",
                                           " Mx = 1 kNm ", " My = 1 kNm ", " Mz = 1 kNm "};

// Prints the two reference points, then the compliance matrix. The results come from the record
// handed in, but the percentages in the assumptions line are read from Basics() at the time of
// printing.
void Print_Kennwerte(FILE* doc, const Splitting_Kennwerte& k) {
  const Basics_Daten& b = Basics();
  Print_Chapter_Heading(doc, "Kennwerte", 2);
  using doc::Align;
  doc::Table t(doc, {{23, Align::Left, "%s", "Kennwerte"},
                     {11, Align::Right, "%.3f m", "x     "},
                     {13, Align::Right, "  %.3f m", "y     "}});
  t.Begin({0, 0, 2},
          {Format_String("Annahmen: Die Plattensteifigkeit zur Aufnahme der Biegemomente wird mit %.0f %% "
                         "abgeschätzt. Wölbkräfte werden zu %.0f %% berücksichtigt.",
                         b.Platten_Steifigkeit[PS_BIEGUNG], b.Platten_Steifigkeit[PS_WOELBKRAFT]),
           "Hx (u╬\\Mx╬r), Hy (u╬\\My╬r) und Mz (░╬\\Mz╬r) beziehen sich auf den Schubmittelpunkt;  "
           "Vz (u╬\\Sz╬r), Mx (░╬\\Sx╬r) und My (░╬\\Sy╬r) beziehen sich auf den Schwerpunkt."});
  t.Head(1, "21");
  t.Row({" Schwerpunkt (S)", k.xS, k.yS});
  t.Row({" Schubmittelpunkt (M)", k.xM, k.yM});
  t.End();

  // One scale serves all 36 cells. Factor and exponent must come from the same call, since the
  // line above the table tells the reader to multiply by ten to that exponent.
  const Compliance_Print_Scaling sc = Scale_Compliance_for_Print(k.F);
  Print_Chapter_Heading(doc, "Einheitsverformungen der starren Platte", 2);
  // Per unit load: the six displacements and rotations of the rigid plate;
  // the cells (Format_Compliance_Cell) carry their own width.
  doc::Table c(doc, {{12, Align::Left, "%s"}, {0, Align::Left, "%s"}, {0, Align::Left, "%s"}, {0, Align::Left, "%s"},
                     {0, Align::Left, "%s"}, {0, Align::Left, "%s"}, {0, Align::Left, "%s"}});
  c.Begin({0, 0, 2}, {"", Format_String("die Tabellenwerte sind mit 10╬/%d╬r zu multiplizieren", sc.exponent)});
  c.Head(1, "11",
         "               u╬\\Mx╬r       u╬\\My╬r       u╬\\Sz╬r       ░╬\\Sx╬r       ░╬\\Sy╬r       ░╬\\Mz╬r",
         "infolge        mm        mm        mm         ë         ë          ë");
  for (size_t i = 0; i < 6; ++i) {
    // Row i is the unit load, column j the displacement or rotation it causes; swapping the
    // indices would contradict the row and column headings.
    const auto cell = [&](size_t j) { return Format_Compliance_Cell(k.F[i][j] * sc.s); };
    c.Row({kZeilen_Anfang[i], cell(0), cell(1), cell(2), cell(3), cell(4), cell(5)});
  }
  c.End();
}

// Shares per 1 kN (1 kNm) times 1000: forces in N, line loads in N/m.
void Print_Wall_Table(FILE* doc, const std::vector<Objekt*>& objects, int j) {
  using doc::Align;
  doc::Table t(doc, {{5, Align::Right, "%d", "Wand", "- "},
                     {11, Align::Right, " %.2f", "H  ", "N  "},
                     {11, Align::Right, " %.2f", "qa  ", "N/m "},
                     {11, Align::Right, " %.2f", "qe ", "N/m"}});
  t.Begin({1, 0, 0}, {std::string("Scheibenlasten infolge ") + kEinheitslast_Label[j]});
  t.Head(1, "6");
  for (const Objekt* o : objects) {
    if (o == nullptr || o->Eigenschaften.Stuetze != 0) continue;
    // The first index picks the quantity (0 is H, 1 is qa, 2 is qe for a wall), the second the
    // unit load. A share of 0.25 kN prints as 250.00 N.
    const auto& e = o->Einheitskraefte;
    const size_t c = static_cast<size_t>(j);
    t.Row({o->Nummer, Without_Negative_Zero(e[0][c] * 1000.0), Without_Negative_Zero(e[1][c] * 1000.0),
           Without_Negative_Zero(e[2][c] * 1000.0)});
  }
  t.End();
}

void Print_Column_Table(FILE* doc, const std::vector<Objekt*>& objects, int j) {
  using doc::Align;
  doc::Table t(doc, {{5, Align::Right, "%d", "Stütze", "- "}, {12, Align::Right, " %.2f", "V  ", "N  "}});
  t.Begin({1, 0, 0}, {std::string("Stützenlasten infolge ") + kEinheitslast_Label[j]});
  t.Head(1, "7");
  for (const Objekt* o : objects) {
    // Walls are taken at exactly 0 and columns at exactly 1, so an object with another value would
    // appear in neither table.
    if (o == nullptr || o->Eigenschaften.Stuetze != 1) continue;
    // For a column, row 1 holds the vertical force V, where a wall keeps qa.
    t.Row({o->Nummer, Without_Negative_Zero(o->Einheitskraefte[1][static_cast<size_t>(j)] * 1000.0)});
  }
  t.End();
}

}  // namespace

Compliance_Print_Scaling Scale_Compliance_for_Print(const std::array<std::array<double, 6>, 6>& F) {
  // The same scaling as the info panel of the load-distribution tab.
  const Info_Panel_Scaling c = Scale_Info_Panel_Compliance(F);
  Compliance_Print_Scaling sc;
  sc.s = c.s;
  sc.exponent = c.exponent;
  return sc;
}

std::string Format_Compliance_Cell(double value) {
  char buf[64];
  // The zero test compares the formatted text, so it follows the rounding to four decimals:
  // 0.00004 becomes a plain 0, 0.00006 prints as 0.0001. The zero text and the normal cell are
  // both 10 characters wide, which keeps the columns aligned; a number needing more than nine
  // characters widens its cell.
  Format_Text(buf, sizeof buf, "%9.4f", value);
  // "  -0.0000" is a zero as well, as on the info panel of the result tab.
  if (std::string(buf) == "   0.0000" || std::string(buf) == "  -0.0000") return "    0     ";
  Format_Text(buf, sizeof buf, " %9.4f", value);
  return buf;
}

void Print_Load_Distribution(FILE* doc, const Splitting_Kennwerte& k) {
  if (doc == nullptr || Get_Print_Switch(kDS_Lastverteilung) == 0) return;
  // Settled before anything is written, so that the chapter heading and the user comment do not
  // appear when every part is switched off.
  bool any_part = Get_Print_Switch(kDS_Kennwerte) != 0;
  for (int j = 0; j < 6; ++j) any_part = any_part || Wall_Table_On(j) || Column_Table_On(j);
  if (!any_part) return;

  Print_Chapter_Heading(doc, "Ergebnis der Lastverteilung", 1);
  Print_Chapter_UserComment(doc, 5);
  int columns = 0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Eigenschaften.Stuetze == 1) ++columns;

  if (Get_Print_Switch(kDS_Kennwerte) != 0) Print_Kennwerte(doc, k);

  bool any_table = false;
  // Here column tables count only if the plan has columns, so that the heading for the unit loads
  // is not printed on their account alone.
  for (int j = 0; j < 6; ++j) any_table = any_table || Wall_Table_On(j) || (columns > 0 && Column_Table_On(j));
  if (!any_table) return;
  Print_Chapter_Heading(doc, "Belastungen der Wände und Stützen infolge globaler Einheitslasten", 2);
  // Fetched once and shared by all tables, which therefore list the objects in the same order.
  const std::vector<Objekt*> objects = Get_Sorted_Objects();
  if (objects.empty()) return;
  // Grouped by unit load: the wall table of a load is followed directly by its column table.
  for (int j = 0; j < 6; ++j) {
    if (Wall_Table_On(j)) Print_Wall_Table(doc, objects, j);
    if (columns > 0 && Column_Table_On(j)) Print_Column_Table(doc, objects, j);
  }
}

}  // namespace kuvo
