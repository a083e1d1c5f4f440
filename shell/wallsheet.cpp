// Property sheet of walls and columns.
#include "shell/wallsheet.h"

#include <cstdio>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/objsections.h"
#include "model/project.h"
#include "shell/pagestate.h"
#include "walltypes/requests.h"
#include "model/undo.h"

namespace kuvo {

namespace {

// State of the properties sheet.
struct Sheet_State {
  // Kept between showings: the page chosen (1 to 3) and where the sheet
  // stood.
  int page = 2;
  Sheet_Place place;
  // Header clicks since the last build, begun afresh when the sheet opens:
  // tab 1 to 3, button 1 "bestätigen", 2 "abbrechen", 3 "Hilfe".
  struct Clicks {
    int tab = 0;
    int button = 0;
  } clicks;
  // Set by tests: a stand-in for the sheet.
  Properties_Sheet_Hook hook = nullptr;
  // Set at start-up: the masonry and concrete modules' preparation of the
  // edited copy and its completion after "bestätigen".
  Properties_Copy_Fct prepare = nullptr;
  Properties_Copy_Fct apply = nullptr;
  Properties_Check_Fct check = nullptr;
};
// Process state: the sheet's fields point into it, and its hooks are set at start-up.
Sheet_State g_sheet;

bool Graphic_Editor() { return Basics().Wand_Bearbeitung == 1; }

// The confirmed sheet puts the records right: what the reader refused is no
// longer written back as it was read.
void Clear_Lesefehler(Objekt_Eigenschaften& p) {
  const auto clear = [](auto& rec) {
    rec.Lesefehler.clear();
    rec.Verweigerter_Satz.clear();
  };
  clear(p.Holz);
  clear(p.Mauerwerk);
  clear(p.Stahlbeton);
  clear(p.Stahl);
  clear(p.Frei);
  clear(p.Vollholz);
  p.Lesefehler.clear();
  p.Materialsatz_verworfen = false;
  p.Materialkopf_wie_gelesen.clear();
  p.Materialsatz_wie_gelesen.clear();
}

void Write_Block(Objekt* o, const Objekt_Eigenschaften& copy, double width) {
  // A column has no wall thickness of its own: a column that stays one keeps
  // the width its element line was read with (the sheet writes back what it
  // read); a wall gets its thickness, a wall made a column 0.
  const bool column_stays = copy.Stuetze != 0 && o->Eigenschaften.Stuetze != 0;
  o->Eigenschaften = copy;  // the assignment keeps the element's result record
  // The block may bring another kind (wall, column) or material: the
  // switches of the element's kind follow it.
  Set_Objektart_Schalter(o->Eigenschaften);
  if (!column_stays) o->Breite = width;
  Calc_Objekt_Outline(o);
  Update_Screen_Corners(o);
}

// "Props.bmp": rows 0, 30, 60 the tab strip (290 x 30) with tab 1, 2 or 3
// raised; rows 90, 116, 142 the buttons (four cells of 36 x 26 each).
constexpr int kTab_x[4] = {334, 420, 504, 624};  // click areas of the tabs in the header
constexpr int kTab_y = 34, kTab_Height = 30;
constexpr int kProps_Abbrechen = 90, kProps_Hilfe = 116, kProps_Bestaetigen = 142;

// "bestätigen" takes only a working copy the project file's reader takes:
// a value it would refuse (a free sheathing chosen but never given its
// values, a weight typed for a column and kept for a wall) is named, and
// the sheet stays open with the copy as it is.
bool Refused_By_Reader(const Objekt_Eigenschaften& copy) {
  if (g_sheet.check == nullptr) return false;
  const std::string fault = g_sheet.check(copy);
  if (fault.empty()) return false;
  Show_User_Message("Fehler", {fault, "Die Eigenschaften werden erst übernommen, wenn jeder Wert in seinem "
                                      "Bereich liegt."});
  return true;
}

bool Run_Properties_Sheet(Objekt_Eigenschaften& copy, int mode, const std::string& title) {
  (void)mode;
  const int w = 760, h = 645;
  g_sheet.place.Open(w, h);
  const int sx = g_sheet.place.x, sy = g_sheet.place.y;
  Define_Prop_Sheet_(sx, sy, sx + w, sy + h, 1, 0, title.c_str(), 20, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  const int hx1 = sx + 4, hy1 = sy + 26, hx2 = sx + w - 4, hy2 = sy + 90;
  const int px1 = sx + 4, py1 = sy + 92, px2 = sx + w - 4, py2 = sy + h - 4;
  const int head = Create_Scrollable_Area(hx1, hy1, hx2, hy2, 0, 0);
  const int page = Create_Scrollable_Area(px1, py1, px2, py2, 0, 1);
  Set_Area_Background(head, Nearest_RGB_Color_(247, 247, 244));
  const int e1 = Add_Escape_Area_to_PS_(hx1, hy1, hx2, hy2, 100);
  const int e2 = Add_Escape_Area_to_PS_(px1, py1, px2, py2, 101);
  Set_Escape_Area_to_MouseMoveEvent_(e1, 1);
  Set_Escape_Area_to_MouseMoveEvent_(e2, 1);
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  // The masonry and concrete modules prepare their sub-records for editing.
  if (g_sheet.prepare != nullptr) g_sheet.prepare(copy);
  g_sheet.clicks = {};
  Fill_Properties_Header(head, copy);
  Fill_Properties_Page(page, copy);
  Activate_Prop_Sheet_();
  int answer = 0;
  for (;;) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 100) {
      if (Edit_Scrollable_Area(head) == 1) {
        answer = Fill_Properties_Header(head, copy);
        if (answer == 1 && Refused_By_Reader(copy)) answer = Fill_Properties_Header(head, copy);
        if (answer != 0) break;
        Fill_Properties_Page(page, copy);
        // The rebuilt content is shown at once (tab, kind and material).
        Redraw_Scrollable_Area(head);
        Redraw_Scrollable_Area(page);
      }
    } else if (ev == 101) {
      if (Edit_Scrollable_Area(page) == 1) {
        Fill_Properties_Page(page, copy);
        Redraw_Scrollable_Area(page);
      }
    } else if (ev == 1 || ev == 2) {
      if (ev == 1 && Refused_By_Reader(copy)) continue;
      answer = ev;
      break;
    } else if (ev <= 0) {
      break;
    }
  }
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_sheet.place.Close(dx, dy);
  Release_Scrollable_Area(page);
  Release_Scrollable_Area(head);
  Undefine_Prop_Sheet_();
  if (answer == 1 && g_sheet.apply != nullptr) g_sheet.apply(copy);
  return answer == 1;
}

}  // namespace

int& Properties_Page_Index() { return g_sheet.page; }

void Set_Properties_Check_Hook(Properties_Check_Fct check) { g_sheet.check = check; }

void Set_Properties_Copy_Hooks(Properties_Copy_Fct prepare, Properties_Copy_Fct apply) {
  g_sheet.prepare = prepare;
  g_sheet.apply = apply;
}

Properties_Page_Fct Get_Properties_Page(int page, int column_flag, int material) {
  if (page != 2 && page != 3) return nullptr;
  const int column = column_flag != 0 ? 1 : 0;
  if (column == 1 && material == MAT_VOLLHOLZ) material = MAT_HOLZ;  // timber column pages
  if (material < 0 || material > 5 || (column == 1 && material == MAT_VOLLHOLZ)) return nullptr;
  const Walltype_Module* m = Get_Walltype_Module(material);
  if (m == nullptr) return nullptr;
  return page == 2 ? m->Material_Page[column] : m->Nachweis_Page[column];
}

int Fill_Properties_Header(int area, Objekt_Eigenschaften& copy) {
  static const Choice_Entry kKind[2] = {{0, "Wandscheibe"}, {0, "Pendelstütze"}};
  static const Choice_Entry kWall[6] = {{0, "Holztafel"}, {0, "Mauerwerk"}, {0, "Stahlbeton"},
                                        {0, "Stahlverband"}, {0, "frei"}, {0, "Vollholzwand"}};
  static const Choice_Entry kColumn[5] = {{0, "Holz"}, {0, "Mauerwerk"}, {0, "Stahlbeton"},
                                          {0, "Stahl"}, {0, "frei"}};
  if (g_sheet.clicks.tab >= 1 && g_sheet.clicks.tab <= 3) g_sheet.page = g_sheet.clicks.tab;
  g_sheet.clicks.tab = 0;
  const int button = g_sheet.clicks.button;
  g_sheet.clicks.button = 0;
  if (button == 2) return 2;
  if (button == 3) Helpview_(Properties_Help_Topic(copy, g_sheet.page));
  if (button == 1) return 1;
  if (copy.Stuetze != 0 && copy.Material == MAT_VOLLHOLZ) copy.Material = MAT_HOLZ;
  // F1 as the button "Hilfe" of the header: the topic of the page, kind and
  // material shown.
  Set_Prop_Sheet_Help_Topic_(Properties_Help_Topic(copy, g_sheet.page));
  Clear_Area_Items(area);
  Add_Choice_to_Area(area, 14, 40, kKind, 0x1000, 9, 2, &copy.Stuetze, nullptr);
  if (copy.Stuetze != 0)
    Add_Choice_to_Area(area, 178, 40, kColumn, 0x1000, 9, 5, &copy.Material, nullptr);
  else
    Add_Choice_to_Area(area, 178, 40, kWall, 0x1000, 9, 6, &copy.Material, nullptr);
  // The three page tabs: one drawn item showing the look of the current
  // page, over three click areas.
  Add_Custom_Item_to_Area(area, kTab_x[0], kTab_y, kTab_x[3] - 1, kTab_y + kTab_Height - 1, nullptr,
                          [](int x1, int y1, int x2, int y2, void*) { Draw_Properties_Tabs(x1, y1, x2, y2); });
  for (int t = 0; t < 3; ++t)
    Add_Hotspot_to_Area(area, kTab_x[t], kTab_y, kTab_x[t + 1] - 1, kTab_y + kTab_Height - 1, t + 1,
                        &g_sheet.clicks.tab);
  const int key = Nearest_RGB_Color_(192, 192, 192);
  Add_Button_to_Area(area, 636, 20, 36, 26, "Props.bmp", kProps_Abbrechen, key, 1, "abbrechen", 2,
                     &g_sheet.clicks.button, nullptr);
  Add_Button_to_Area(area, 674, 20, 36, 26, "Props.bmp", kProps_Hilfe, key, 1, "Hilfe", 3,
                     &g_sheet.clicks.button, nullptr);
  Add_Button_to_Area(area, 712, 20, 36, 26, "Props.bmp", kProps_Bestaetigen, key, 1, "bestätigen", 1,
                     &g_sheet.clicks.button, nullptr);
  Update_Scrollable_Area(area);
  return 0;
}

void Draw_Properties_Tabs(int x1, int y1, int x2, int y2) {
  const int page = g_sheet.page >= 1 && g_sheet.page <= 3 ? g_sheet.page : 2;
  const int row = (page - 1) * kTab_Height;
  pxDrawPartialTransparentDIB_("Props.bmp", 0, row, kTab_x[3] - kTab_x[0] - 1, row + kTab_Height - 1, x1, y1,
                               x2, y2, 201, -1, 192, 192, 192);
}

void Fill_Properties_Page(int area, Objekt_Eigenschaften& copy) {
  static const unsigned char kCross[19 * 3] = {
      0xC0, 0x00, 0x60, 0x60, 0x00, 0xC0, 0x30, 0x01, 0x80, 0x18, 0x03, 0x00, 0x0C, 0x06, 0x00,
      0x06, 0x0C, 0x00, 0x03, 0x18, 0x00, 0x01, 0xB0, 0x00, 0x00, 0xE0, 0x00, 0x00, 0xE0, 0x00,
      0x00, 0xE0, 0x00, 0x01, 0xB0, 0x00, 0x03, 0x18, 0x00, 0x06, 0x0C, 0x00, 0x0C, 0x06, 0x00,
      0x18, 0x03, 0x00, 0x30, 0x01, 0x80, 0x60, 0x00, 0xC0, 0xC0, 0x00, 0x60};
  static const Mask_Record kCrossMask{19, 19, 3, kCross};
  Clear_Area_Items(area);
  if (g_sheet.page == 1) {
    if (copy.Stuetze == 0) {
      // The picture (101 x 101) with the cross over its centre while the
      // wall takes no horizontal loads.
      Add_Picture_to_Area(area, "HKraft.bmp", 20, 20, 120, 120, Nearest_RGB_Color_(192, 192, 192));
      if (copy.Aussteifend == 0) Add_Mask_to_Area(area, 60, 60, &kCrossMask, Nearest_RGB_Color_(255, 0, 0));
      Add_Text_to_Area(area, 150, 60, "Die Wandscheibe kann", 0x1000, 0, 0);
      Add_Check_Box_to_Area(area, 170, 84, "horizontale Lasten aufnehmen", 0x1000, 0, &copy.Aussteifend, nullptr);
    } else {
      Add_Text_to_Area(area, 20, 50, "Stützen können stets Normalkräfte aufnehmen.", 0x1000, 0, 0);
    }
  } else if (Properties_Page_Fct f = Get_Properties_Page(g_sheet.page, copy.Stuetze, copy.Material)) {
    f(area, copy);
  } else if (copy.Material >= 0 && copy.Material <= 5) {
    // A material whose module brings no pages yet: say so instead of an
    // empty page.
    Add_Text_to_Area(area, 20, 50, "Für dieses Material sind hier noch keine Eingaben möglich.", 0x1000,
                     Nearest_RGB_Color_(112, 112, 112), 0);
  }
  Update_Scrollable_Area(area);
}

void Set_Properties_Sheet_Hook(Properties_Sheet_Hook hook) { g_sheet.hook = hook; }

std::string Properties_Sheet_Title(const Objekt* obj, int mode) {
  char buffer[100];
  switch (mode) {
    case 0: return "Eigenschaften (Voreinstellung)";
    case 1:
      if (obj != nullptr && obj->Gruppe != 0) {
        std::snprintf(buffer, sizeof buffer, "einheitliche Eigenschaften (Gruppe %d)", obj->Gruppe);
        return buffer;
      }
      [[fallthrough]];
    case 3:
      std::snprintf(buffer, sizeof buffer, "individuelle Eigenschaften (Objekt %d)", obj != nullptr ? obj->Nummer : 0);
      return buffer;
    case 2: return "Eigenschaften der ausgewählten Objekte";
    default: return "";
  }
}

const char* Properties_Help_Topic(const Objekt_Eigenschaften& copy, int page) {
  if (page == 1) return "EIGENSCHAFTEN";  // "Lasten": the same for every kind and material
  if (copy.Stuetze != 0) return "STUETZEN";
  switch (copy.Material) {
    case 0: return "HOLZ";
    case 1: return "MAUER";
    case 2: return "BETON";
    case 3: return "STAHL";
    case 4: return "FREE";
    case 5: return "VOLLHOLZ";
    default: return "Index";
  }
}

namespace {

// The elements a sheet of `mode` writes its block to: the element's group
// or the element (1), the selected elements (2), the element alone (3); none
// for the defaults (0).
std::vector<Objekt*> Ziele(Objekt* obj, int mode) {
  std::vector<Objekt*> out;
  if (obj == nullptr && mode != 2) return out;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const bool ziel = mode == 2   ? o->Selektiert != 0
                      : mode == 1 ? (obj->Gruppe != 0 ? o->Gruppe == obj->Gruppe : o == obj)
                                  : o == obj;
    if (ziel) out.push_back(o);
  }
  return out;
}

// Kind and material as the sheet's head shows them (a solid-timber column
// is a timber column).
int Kopf_Material(const Objekt_Eigenschaften& p) {
  return p.Stuetze != 0 && p.Material == MAT_VOLLHOLZ ? MAT_HOLZ : p.Material;
}
bool Gleiche_Art(const Objekt_Eigenschaften& a, const Objekt_Eigenschaften& b) {
  return (a.Stuetze != 0) == (b.Stuetze != 0) && Kopf_Material(a) == Kopf_Material(b);
}

// "Wandscheibe (Mauerwerk)", "Pendelstütze (frei)".
std::string Art_Text(const Objekt_Eigenschaften& p) {
  static const char* const kWand[6] = {"Holztafel", "Mauerwerk", "Stahlbeton", "Stahlverband", "frei", "Vollholzwand"};
  static const char* const kStuetze[5] = {"Holz", "Mauerwerk", "Stahlbeton", "Stahl", "frei"};
  const int m = Kopf_Material(p);
  const bool stuetze = p.Stuetze != 0;
  const bool bekannt = m >= 0 && m < (stuetze ? 5 : 6);
  return std::string(stuetze ? "Pendelstütze" : "Wandscheibe") + " (" +
         (bekannt ? (stuetze ? kStuetze[m] : kWand[m]) : std::to_string(m)) + ")";
}

// A block for several elements that makes some of them another kind or
// material says which before it does: on yes every element takes it, on no
// only those of the block's kind and material. Answers the elements that
// take the block.
std::vector<Objekt*> Nach_Nachfrage(const std::vector<Objekt*>& ziele, const Objekt_Eigenschaften& block) {
  std::vector<Objekt*> gleich, andere;
  for (Objekt* o : ziele) (Gleiche_Art(o->Eigenschaften, block) ? gleich : andere).push_back(o);
  if (andere.empty()) return ziele;
  std::vector<std::string> zeilen = {"Die Eigenschaften machen aus"};
  for (const Objekt* o : andere)
    zeilen.push_back((o->Eigenschaften.Stuetze != 0 ? "Stütze " : "Wand ") + std::to_string(o->Nummer) + ", " +
                     Art_Text(o->Eigenschaften) + ", eine " + Art_Text(block) + ".");
  zeilen.push_back("Sollen diese Elemente die Eigenschaften übernehmen?");
  zeilen.push_back("(Nein: nur die Elemente gleicher Art und gleichen Materials übernehmen sie.)");
  return Ask_User_Yes_No("Nachfrage", zeilen) ? ziele : gleich;
}

const char* Undo_Text(const Objekt* obj, int mode) {
  if (mode == 2) return "Eigenschaften der ausgewählten Wände ändern";
  if (mode == 1 && obj != nullptr && obj->Gruppe != 0) return "Wandeigenschaften einer Gruppe ändern";
  return "Eigenschaften einer Wand ändern";
}

// The block written to the elements `ziele` (a wall gets the thickness of
// its material record, a column none).
void Write_Blocks(const std::vector<Objekt*>& ziele, const Objekt_Eigenschaften& copy, const char* undo_text) {
  if (ziele.empty()) return;
  if (Graphic_Editor()) Store_Undo_Snapshot(undo_text);
  const double width = copy.Stuetze == 0 ? Get_Eigenschaften_Wanddicke(copy) : 0.0;
  for (Objekt* o : ziele) Write_Block(o, copy, width);
}

}  // namespace

void Apply_Object_Properties(Objekt* obj, int mode, const Objekt_Eigenschaften& copy) {
  if (obj == nullptr && mode != 2) mode = 0;
  if (mode == 0) {
    if (Graphic_Editor()) Store_Undo_Snapshot("Voreinstellungen der Wandeigenschaften ändern");
    Default_Eigenschaften() = copy;
    Basics().Neue_Wand_Breite = copy.Stuetze == 0 ? Get_Eigenschaften_Wanddicke(copy) : 0.0;
    return;
  }
  Write_Blocks(Ziele(obj, mode), copy, Undo_Text(obj, mode));
}

namespace {

// The shortest length (m) of the walls a sheet of `mode` writes to (0: none,
// the defaults): the solid-timber page holds the anchors within it.
double Kuerzeste_Wandlaenge(const Objekt* obj, int mode) {
  double l = 0.0;
  const auto nimm = [&l](const Objekt* o) {
    if (o->Eigenschaften.Stuetze == 0 && o->Laenge > 0.0 && (l == 0.0 || o->Laenge < l)) l = o->Laenge;
  };
  if (obj == nullptr || mode == 0) return 0.0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (mode == 2 ? o->Selektiert != 0 : mode == 1 && obj->Gruppe != 0 ? o->Gruppe == obj->Gruppe : o == obj)
      nimm(o);
  }
  return l;
}

}  // namespace

void Edit_Object_Properties(Objekt* obj, int mode) {
  if (mode == 2) {
    obj = nullptr;
    for (Objekt* o = Objekt_List().Kopf; o != nullptr && obj == nullptr; o = o->next)
      if (o->Selektiert != 0) obj = o;
    if (obj == nullptr) return;
  }
  Objekt_Eigenschaften copy(obj != nullptr ? obj->Eigenschaften : Default_Eigenschaften());
  if (obj == nullptr) mode = 0;
  copy.Vollholz.Wandlaenge = Kuerzeste_Wandlaenge(obj, mode);
  const Objekt_Eigenschaften vorher = copy;
  const bool graphic = Graphic_Editor();
  bool confirmed;
  if (g_sheet.hook != nullptr) {
    confirmed = g_sheet.hook(copy, mode);
  } else {
    if (graphic) Activate_Call_Allways_Function_(0);
    confirmed = Run_Properties_Sheet(copy, mode, Properties_Sheet_Title(obj, mode));
    if (graphic) Activate_Call_Allways_Function_(1);
  }
  if (!confirmed) return;
  // A block for several elements (the selection, a group) is the block of
  // the element it was taken from: confirmed as it was, it changes nothing
  // (the other elements keep their kind, material and record); a block that
  // makes some of them another kind or material says which first.
  std::vector<Objekt*> ziele = Ziele(obj, mode);
  if (mode != 0 && mode != 3 && (mode == 2 || obj->Gruppe != 0)) {
    if (Eigenschaften_Text(copy) == Eigenschaften_Text(vorher)) return;
    ziele = Nach_Nachfrage(ziele, copy);
  }
  // The user has seen and confirmed the values on the pages: a record
  // refused when the project was read (a value not finite or out of its
  // range, replaced by the value kept) counts as mended from now on.
  Clear_Lesefehler(copy);
  if (mode == 0)
    Apply_Object_Properties(obj, mode, copy);
  else
    Write_Blocks(ziele, copy, Undo_Text(obj, mode));
}

}  // namespace kuvo
