/*
 * Turns the walls and columns of the current model, with their loads per load case, into a text
 * model for a newly created host component, started from a small property sheet. The sheet loop
 * redraws its page after each input; that redraw carries out the pressed button, which asks the
 * host for the component, takes its base name and writes the model beside it. The page, the
 * component creation and the export share one process-wide state holding the choice, the base name
 * and the pressed button. Writing the model overwrites the running index of walls and columns,
 * which then links their geometry to their loads.
 */
#include "exchange/esko_export.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "exchange/jobchannel.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/paths.h"
#include "model/project.h"

namespace kuvo {
namespace {

// State of the export sheet.
struct Export_State {
  // Kept between showings: the kind of component chosen (1 plate, 2 folded
  // plate) and the name of the component the last export made.
  int choice = 1;
  // Path without extension, set when the host has created the component; a failed attempt leaves
  // the previous name standing.
  std::string basename;
  // One showing of the sheet, begun afresh when it opens: the button
  // pressed since the last fill and whether the export ran.
  struct Showing {
    // The buttons write their own number here, 1 for help and 5 for the export; the next fill acts
    // on it and sets it back to 0.
    int pending = 0;
    int done = 0;
  } showing;
  // The page's colours, taken once.
  int white = -1, teal = -1;
};
// Process state: the sheet's items point into it while it is shown.
Export_State g_export;

// Empty name field of a point or line.
constexpr const char* kNoName = "«                    »";

// The format attribute lets the compiler check the arguments against the format string, which a
// plain variadic function would not get.
void Put(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Put(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  out += Format_String_V(format, args);
  va_end(args);
}

// Category code of the plate program for the category of an action.
int Category_Code(int category) {
  // Indexed by category 0 to 16, so category 5 gives 3; anything outside the table gets 11, the
  // same code as its last entry.
  static const int kCode[17] = {1, 1, 1, 2, 2, 3, 4, 4, 5, 6, 7, 7, 7, 8, 9, 10, 11};
  return (category >= 0 && category < 17) ? kCode[category] : 11;
}

// An object whose Stuetze is neither 0 nor 1 is neither column nor wall: it gets no number, no
// geometry and no load in the export.
bool Is_Column(const Objekt* o) { return o->Eigenschaften.Stuetze == 1; }
bool Is_Wall(const Objekt* o) { return o->Eigenschaften.Stuetze == 0; }

// Visits the load cases in list order, action by action. The place passed on is the zero-based
// position of the action, and actions without load cases count too.
template <class F>
void For_Each_Lastfall(F f) {
  int place = 0;
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next, ++place)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) f(e, l, place);
}

}  // namespace

// Returned by reference, so a caller can set the kind directly. The value 2 selects the folded
// plate when creating the component and writing the loads; other values are handled there as a
// plate.
int& ESKO_Export_Choice() { return g_export.choice; }
const std::string& ESKO_Export_Basename() { return g_export.basename; }

// Example: H = 10 kN, h = 3 m, L = 4 m and qa = qe = 20 kN/m give dq = 180 / 16 = 11.25, so q1 =
// 8.75, q2 = 31.25 and n = 2.5 kN/m. A wall of zero length returns the load as constructed, which
// avoids the division by zero.
ESKO_Line_Load ESKO_Wall_Load(double H_kN, double qa_kN_m, double qe_kN_m, double length_m,
                              double height_m) {
  ESKO_Line_Load load;
  if (length_m == 0.0) return load;
  // Overturning moment M = H · h taken by a linear stress block over the
  // wall: the edge ordinates are ±6 M / L² (section modulus L²/6 per metre).
  const double dq_kN_m = 6.0 * H_kN * height_m / (length_m * length_m);
  load.q1 = qa_kN_m - dq_kN_m;
  load.q2 = qe_kN_m + dq_kN_m;
  load.n = H_kN / length_m;
  return load;
}

// Collects the whole text in memory and writes it in one go. The file stays open for the caller to
// close; false means that the text was not written completely.
bool Write_ESKO_Model(FILE* file, int choice) {
  const Basics_Daten& b = Basics();
  const Loadstructure& ls = Get_Loadstructure();
  std::string out;

  // Numbers: corners 1-4, wall k points 5+2k/6+2k and line 5+k, column j
  // point 5+2W+j; kept in the running index for the loads.
  int W = 0, S = 0;
  // Walls must all be counted before numbering starts, because the column numbers begin behind the
  // last wall point.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (Is_Wall(o)) ++W;
    else if (Is_Column(o)) ++S;
  }
  {
    int k = 0, j = 0;
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
      if (Is_Wall(o)) o->Hilfsindex = 5 + k++;
      else if (Is_Column(o)) o->Hilfsindex = 5 + 2 * W + j++;
    }
  }

  out += "\n";
  out += "GLOBALS 4\n0.800000\n1 1 30000.000000\n-1\n0 0 1 1 1 1 1 1 1 1 1\n"
         "3.000000 1.500000 0.500000\n20.000000 2.000000 20.000000\n";
  out += "\n";
  out += "PLANES 1\n";
  out += "  1 0 0 0 1 «Plattenebene         »\n";
  out += "     0.000000 0.000000 -11.419214 -11.419214 11.419214 11.419214\n";
  out += "     0.000000 0.000000 0.000000 0.000000 0.005000\n";
  out += "     11 268435638 0 0.250000 0.250000\n";
  out += "     0 0 1 0 0.000000 0.000000\n";
  out += "\n";

  Put(out, "POINTS %d\n", 2 * W + S + 4);
  // Corners of the Lx by Ly rectangle, shifted so that (ox, oy) becomes the origin: Lx = 10 and ox
  // = 2 give x from -2 to 8.
  const double cx[4] = {-b.ox, b.Lx - b.ox, b.Lx - b.ox, -b.ox};
  const double cy[4] = {-b.oy, -b.oy, b.Ly - b.oy, b.Ly - b.oy};
  for (int i = 0; i < 4; ++i) Put(out, "%d %d 0 %f %f 0.000000 %s\n", i + 1, i + 1, cx[i], cy[i], kNoName);
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (!Is_Wall(o)) continue;
    const int p = 2 * o->Hilfsindex - 5;
    Put(out, "%d %d 0 %f %f 0.000000 %s\n", p, p, o->xa, o->ya, kNoName);
    Put(out, "%d %d 0 %f %f 0.000000 %s\n", p + 1, p + 1, o->xe, o->ye, kNoName);
  }
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (Is_Column(o)) Put(out, "%d %d 0 %f %f 0.000000 %s\n", o->Hilfsindex, o->Hilfsindex, o->xa, o->ya, kNoName);
  out += "\n";

  Put(out, "LINES %d\n", W + 4);
  for (int i = 1; i <= 4; ++i) Put(out, "%d %d 0 %d %d %s\n", i, i, i, i % 4 + 1, kNoName);
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (!Is_Wall(o)) continue;
    const int line = o->Hilfsindex, p = 2 * line - 5;
    Put(out, "%d %d 0 %d %d %s\n", line, line, p, p + 1, kNoName);
  }
  out += "\n#CLEANFIRST\n\n";
  out += "AREAS 1\n1 1 0 1 4 «Außenrand                       »\n    1 0    2 0    3 0    4 0\n";
  out += "\n";

  // Actions, load cases and the groups of alternative load cases.
  const int A = ls.einwirkung_count, N = ls.lastfall_count;
  Put(out, "EINWIRK-2003 7\n %d %d %d %d 0 0 0 0\n", A, A, N, N);
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    // An action numbered 0 is written under the number A, with fixed type 2 and category code 11.
    // If the actions run from 0 to 3, A is 4 and collides with none of them.
    const bool zero = (e->number == 0);
    const int number = zero ? A : e->number;
    Put(out, " %d %d %d %d 1 0 1 2 «%s»\n", number, number, zero ? 2 : e->type + 1,
        zero ? 11 : Category_Code(e->category), Escape_Quoted(Pad_String(e->name.c_str(), 24)).c_str());
  }
  out += " -1\n -1\n";
  {
    int group = 0;
    const Einwirkung* last = nullptr;
    For_Each_Lastfall([&](const Einwirkung* e, const Lastfall* l, int place) {
      // The walk delivers the load cases of one action consecutively, so comparing with the
      // previous action advances the counter once per alternative action, however many load cases
      // it has.
      if (e->superposition == 1 && e != last) ++group;
      last = e;
      Put(out, " %d %d %d %d %d 0 «%s»\n", l->number, l->number, e->superposition == 1 ? 2 : 1, group,
          place, Escape_Quoted(Pad_String(l->name.c_str(), 24)).c_str());
    });
  }
  out += " -1\n -1\n";
  {
    int group = 0;
    for (Einwirkung* e = ls.head; e != nullptr; e = e->next)
      if (e->superposition == 1) Put(out, " %d «%s»\n", group++, Escape_Quoted(Pad_String(e->name.c_str(), 41)).c_str());
  }
  out += " -1\n -1\n";
  out += "\n";

  // Loads of the walls and columns per load case. The counts are those of
  // the entries written, which is W · N and S · N for a load structure in
  // step with the object list.
  std::string lines, points;
  // Each count stands ahead of its entries in the file but is known after the walk, so the entries
  // are gathered in separate strings first.
  int line_count = 0, point_count = 0;
  const double h = b.Hoehe_Wand;
  For_Each_Lastfall([&](const Einwirkung*, const Lastfall* l, int) {
    for (const Lastfall_Wandlast& w : l->wandlasten) {
      const Objekt* o = w.objekt;
      if (o == nullptr) continue;
      if (Is_Wall(o)) {
        const ESKO_Line_Load q = ESKO_Wall_Load(w.H, w.qa, w.qe, o->Laenge, h);
        Put(lines, " %d %d 0 0 23 0.0 0.0\n", o->Hilfsindex, l->number);
        // A folded plate also receives the horizontal load n at both ends. A plate gets the
        // vertical ordinates alone, where H still acts through its overturning moment.
        if (choice == 2)
          Put(lines, " %f 0.0 %f 0.0 %f 0.0 %f 0.0\n", q.n, q.q1, q.n, q.q2);
        else
          Put(lines, " 0.0 0.0 %f 0.0 0.0 0.0 %f 0.0\n", q.q1, q.q2);
        lines += " 0.0 0.0 0.0 1.0 1.0\n 0 0\n";
        ++line_count;
      } else if (Is_Column(o)) {
        // A column takes its force from qa; qe and H of the entry are not used.
        Put(points, " %d %d 0 0.0 0.0 %f 0.0 0.0 0.0\n", o->Hilfsindex, l->number, w.qa);
        ++point_count;
      }
    }
  });
  Put(out, "LINE_LOADS %d\n", line_count);
  out += lines;
  out += "\n";
  Put(out, "POINT_LOADS %d\n", point_count);
  out += points;

  // Flushing here brings errors of buffered output, such as a full disk, into the result.
  return std::fwrite(out.data(), 1, out.size(), file) == out.size() && std::fflush(file) == 0;
}

// Expects home without a trailing separator, as exactly one character is skipped behind it: home
// "/jzt" and folder "/jzt/ROOT/P1" compare at position 5 and give 1. The length test also keeps
// the start position inside the string, where compare would otherwise throw.
int Is_In_Project_Tree(const std::string& working_folder, const std::string& home) {
  const std::size_t at = home.size() + 1;
  if (working_folder.size() < at + 4) return 0;
  return working_folder.compare(at, 4, "ROOT") == 0 ? 1 : 0;
}

// Returns 1 once the base name is stored and 0 otherwise. The user gets a message here just for a
// folder outside the project tree; the other failures return silently.
int Create_ESKO_Bauteil() {
  char cwd[PATH_MAX];
  if (::getcwd(cwd, sizeof cwd) == nullptr) return 0;
  const char* home = JZTGetEnv_("HOME");
  if (home == nullptr) return 0;
  if (Is_In_Project_Tree(cwd, home) == 0) {
    Init_Message_();
    Fill_Message_("Bei externen Bauteilen ist die");
    Fill_Message_("Export-Funktion deaktiviert!");
    Draw_Message_();
    return 0;
  }
  const std::string mask = Get_Data_Folder() + "\\XMaske.msk";
  const int application = g_export.choice == 2 ? kESKO_Faltwerk : kESKO_Platte;
  const char* answer =
      Perform_CreateObject(application, "aus 7R-KUVO", mask.c_str(), "von 7R-KUVO automatisch erzeugt");
  if (answer == nullptr) return 0;
  g_export.basename = answer;
  return 1;
}

// The component has to come first, since its answer supplies the path of the model file.
void Export_Wandlagerkraefte() {
  if (Create_ESKO_Bauteil() == 0) return;
  const std::string path = g_export.basename + ".KXB";
  FILE* f = KFile_Open(path, "w");
  bool ok = f != nullptr && Write_ESKO_Model(f, g_export.choice);
  // Closes the file even after a failed write, and counts a failing close as an error because
  // remaining data may be written at that point.
  if (f != nullptr && std::fclose(f) != 0) ok = false;
  if (ok) return;
  // The component exists in the host; say that its model is missing.
  const std::string line = "«" + path + "»";
  Init_Message_();
  Set_Message_Title_("Fehler");
  Fill_Message_("Das neue ESKO-Bauteil wurde angelegt, seine Modelldatei");
  Fill_Message_(line.c_str());
  Fill_Message_("kann aber nicht geschrieben werden.");
  Draw_Message_();
}

namespace exchange {

// Area -1 starts a new showing without drawing. Otherwise the pending button is carried out first
// and the items are then rebuilt, so the page shows the current choice.
void Fill_ESKO_Export_Page(int area) {
  if (area == -1) {
    g_export.showing = {};
    return;
  }
  Clear_Area_Items(area);
  // Both colours are looked up together, so testing one of them is enough.
  if (g_export.white < 0) {
    g_export.white = Nearest_RGB_Color_(255, 255, 255);
    g_export.teal = Nearest_RGB_Color_(5, 126, 116);
  }
  const int white = g_export.white, teal = g_export.teal;
  if (g_export.showing.pending == 1) Helpview_("EXPORT206");
  if (g_export.showing.pending == 5) {
    Export_Wandlagerkraefte();
    // Set whether or not the export succeeded, so the sheet closes after one attempt.
    g_export.showing.done = 1;
  }
  // Must be cleared before the next fill, or a later click elsewhere on the page would run the
  // same action again.
  g_export.showing.pending = 0;

  constexpr int y0 = 16, font = 0x21003;
  Add_Button_to_Area(area, 8, y0, 46, 45, "X206-Buts.bmp", 47, white, 0, "Hilfedokument öffnen", 1,
                     &g_export.showing.pending, nullptr);
  Add_Text_to_Area(area, 64, y0 + 10, "mit diesem Werkzeug können Sie Wandlagerkräfte aus 7R-KUVO nach 7R-ESKO",
                   font, teal, 0);
  Add_Text_to_Area(area, 64, y0 + 24, "exportieren. Hierzu wird unter JZT ein neues Bauteil erzeugt. Weitere",
                   font, teal, 0);
  Add_Text_to_Area(area, 64, y0 + 38, "Informationen finden Sie im Hilfedokument.", font, teal, 0);
  Add_Text_to_Area(area, 64, y0 + 61, "exportieren als", font, _BLACK_CI, 0);
  Add_Option_to_Area(area, 184, y0 + 61, "Platte (7R-ESKO2)", font, _BLACK_CI, 1, &g_export.choice, nullptr);
  Add_Option_to_Area(area, 331, y0 + 61, "Faltwerk (7R-ESK3D)", font, _BLACK_CI, 2, &g_export.choice, nullptr);
  // Draws the first word of the chosen option once more at its place; 184 and 331 must stay equal
  // to the positions of the two options above.
  Add_Text_to_Area(area, g_export.choice == 1 ? 184 : 331, y0 + 61, g_export.choice == 1 ? "Platte" : "Faltwerk",
                   font, _BLACK_CI, 0);
  Add_Button_to_Area(area, 8, y0 + 81, 46, 46, "X206-Buts.bmp", 184, white, 0, "fertigstellen", 5,
                     &g_export.showing.pending, nullptr);
  Add_Text_to_Area(area, 64, y0 + 106, "Aktion ohne weitere Nachfrage ausführen.", font, teal, 0);
  Update_Scrollable_Area(area);
}

void Edit_ESKO_Export_Sheet() {
  const int left = _NPIXEL_X / 2 - 280, top = _NPIXEL_Y / 2 - 100;
  const int right = left + 560, bottom = top + 200;
  Define_Prop_Sheet_(left, top, right, bottom, 1, 0, "Export der Wandlagerkräfte nach 7R-ESKO", 30, 1);
  const int escape = Add_Escape_Area_to_PS_(left + 4, top + 35, right - 20, bottom - 4, 2);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int area = Create_Scrollable_Area(left + 4, top + 35, right - 6, bottom - 6, 0, 1);
  // "fertigstellen" changes the project: Enter only closes, as Esc does.
  Set_Windows_Close_Button_(11);
  Set_Prop_Sheet_Help_Topic_("EXPORT206");
  Activate_Prop_Sheet_();
  Clear_Area_Items(area);
  // Resets the showing before the first drawing; a done flag left from an earlier export would
  // close the sheet at the first input.
  Fill_ESKO_Export_Page(-1);
  Fill_ESKO_Export_Page(area);
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    // Event 2 matches the number given to the escape area, 11 the one given to the close button.
    // The page is refilled when the area reports a change, and that refill may run the export.
    if (event == 2) {
      if (Edit_Scrollable_Area(area) != 0) {
        Fill_ESKO_Export_Page(area);
        if (g_export.showing.done != 0) break;
      }
    } else if (event == 11) {
      break;
    }
  }
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

}  // namespace exchange

}  // namespace kuvo
