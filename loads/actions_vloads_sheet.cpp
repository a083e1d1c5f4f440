// The sheet of the automatic vertical loads of a load case: dead weights of
// walls, columns and slabs for a permanent action, an area load for the
// others. The sheet edits a working copy; "bestätigen und anwenden" takes it
// over and recomputes the load case, "abbrechen" leaves the record alone.
#include <cstdio>
#include <string>

#include "common/widgets/viewarea.h"
#include "common/cformat.h"
#include "host/velkwin.h"
#include "loads/actions_bereiche.h"
#include "loads/actions.h"
#include "loads/actions_tab.h"
#include "loads/lastschema.h"

namespace kuvo {

namespace {

constexpr int kText = 0x1000;

// The state of the sheet: the pending button and the remembered position
// survive; the activity flags the fields point to belong to one fill and
// start afresh with it (after the area lost its items).
struct Sheet_State {
  int button = 0;                     // pending button event of the sheet
  int centre_x = -1, centre_y = -1;  // remembered position of the sheet
  struct Fill {
    int act_on[2] = {}, act_weight[2] = {};
    int act_slab = 0;
  } fill;
};

// Process state: the sheet's fields point into it while it is shown.
Sheet_State g_sheet;

std::string F2(double v) {
  char buf[32];
  Format_C(buf, sizeof buf, "%.2f", v);
  return buf;
}

// Layout: base lines of the rows and columns of the fields; the captions and
// units stand in the pictures "AutoVLoads.bmp" and "AutoVLoadq.bmp" on the
// same base lines (tools/make_loads_bitmaps.py).
constexpr int kField_X = 380;    // number fields "%7.2f", 7 characters of 7 px
constexpr int kSum_Right = 429;  // right edge of the sums, under the fields
constexpr int kCheck_X = 40;     // check boxes (their mark stands 20 px to the left)
constexpr int kAuto_X = 250;     // "automatisch"
constexpr int kScheme_X = 180;   // scheme choice, 15 characters wide, its text 252 px further
constexpr int kRow = 24;         // row pitch

// One group of the permanent sheet: check box, "automatisch", weight,
// additional weight, multiplier and the sum; y is the base line of the
// check boxes.
void Weight_Group(int area, int y, int k, const char* label, int* on, int* automatisch, double* weight,
                  double* extra, double* multiplier, const Field_Range* weight_range,
                  const Field_Range* extra_range) {
  int* act_on = g_sheet.fill.act_on;
  int* act_weight = g_sheet.fill.act_weight;
  act_on[k] = *on != 0 ? 1 : 0;
  act_weight[k] = (*on != 0 && *automatisch == 0) ? 1 : 0;
  Add_Check_Box_to_Area(area, kCheck_X, y, label, kText, _BLACK_CI, on, nullptr);
  Add_Check_Box_to_Area(area, kAuto_X, y, "automatisch", kText, _BLACK_CI, automatisch, &act_on[k]);
  Add_Float_to_Area(area, kField_X, y + 26, weight, "%7.2f", kText, _BLACK_CI, &act_weight[k]);
  Set_Item_Range(area, weight_range);
  Set_Item_Inactive_Text(area, *automatisch != 0 ? "individuell" : " ");
  Add_Float_to_Area(area, kField_X, y + 26 + kRow, extra, "%7.2f", kText, _BLACK_CI, &act_on[k]);
  Set_Item_Range(area, extra_range);
  Add_Float_to_Area(area, kField_X, y + 26 + 2 * kRow, multiplier, "%7.2f", kText, _BLACK_CI, &act_on[k]);
  Set_Item_Range(area, &automatik_bereich::kMultiplikator);
  if (*on != 0) {
    const std::string sum = *automatisch != 0 ? "individuell" : F2((*weight + *extra) * *multiplier);
    Add_Text_to_Area(area, kSum_Right, y + 102, sum.c_str(), kText, _BLACK_CI, 1);
  }
}

}  // namespace

int Fill_AutoVLoads_Area(int area, int permanent, Lastfall_Automatik* R) {
  if (R == nullptr) return 0;
  Clear_Area_Items(area);
  g_sheet.fill = {};
  int by = 0;  // top of the buttons
  if (permanent != 0) {
    Add_Picture_to_Area(area, "AutoVLoads.bmp", 0, 0, 575, 500, -1);
    Weight_Group(area, 24, 0, "aus Wänden", &R->aus_Waende, &R->Waende_automatisch, &R->Waende_Eigengewicht,
                 &R->Waende_zusaetzlich, &R->Waende_Multiplikator, &automatik_bereich::kWaende_Eigengewicht,
                 &automatik_bereich::kWaende_zusaetzlich);
    Weight_Group(area, 164, 1, "aus Stützen", &R->aus_Stuetzen, &R->Stuetzen_automatisch,
                 &R->Stuetzen_Eigengewicht, &R->Stuetzen_zusaetzlich, &R->Stuetzen_Multiplikator,
                 &automatik_bereich::kStuetzen_Eigengewicht, &automatik_bereich::kStuetzen_zusaetzlich);
    int& act_slab = g_sheet.fill.act_slab;
    act_slab = R->aus_Deckenplatten != 0 ? 1 : 0;
    Add_Check_Box_to_Area(area, kCheck_X, 304, "aus Deckenplatten", kText, _BLACK_CI, &R->aus_Deckenplatten,
                          nullptr);
    if (R->aus_Deckenplatten != 0) {
      Fill_Lastschema_List(area, kScheme_X, 330, &R->Lastschema_G);
      Add_Text_to_Area(area, kScheme_X + 252, 330, Get_Lastschema_Load_Text(R->Lastschema_G), kText, _BLACK_CI, 0);
    }
    Add_Float_to_Area(area, kField_X, 356, &R->Decke_Eigengewicht, "%7.2f", kText, _BLACK_CI, &act_slab);
    Set_Item_Range(area, &automatik_bereich::kDecke_Eigengewicht);
    Add_Float_to_Area(area, kField_X, 356 + kRow, &R->Decke_zusaetzlich, "%7.2f", kText, _BLACK_CI, &act_slab);
    Set_Item_Range(area, &automatik_bereich::kDecke_zusaetzlich);
    Add_Float_to_Area(area, kField_X, 356 + 2 * kRow, &R->Decke_Multiplikator, "%7.2f", kText, _BLACK_CI,
                      &act_slab);
    Set_Item_Range(area, &automatik_bereich::kMultiplikator);
    if (R->aus_Deckenplatten != 0)
      Add_Text_to_Area(area, kSum_Right, 432,
                       F2((R->Decke_Eigengewicht + R->Decke_zusaetzlich) * R->Decke_Multiplikator).c_str(), kText,
                       _BLACK_CI, 1);
    by = 458;
  } else {
    Add_Picture_to_Area(area, "AutoVLoadq.bmp", 0, 0, 575, 180, -1);
    Fill_Lastschema_List(area, kScheme_X, 26, &R->Lastschema_Q);
    Add_Float_to_Area(area, kField_X, 52, &R->Lastordinate, "%7.2f", kText, _BLACK_CI, nullptr);
    Set_Item_Range(area, &automatik_bereich::kLastordinate);
    Add_Float_to_Area(area, kField_X, 52 + kRow, &R->Lastordinate_Multiplikator, "%7.2f", kText, _BLACK_CI,
                      nullptr);
    Set_Item_Range(area, &automatik_bereich::kMultiplikator);
    Add_Text_to_Area(area, kSum_Right, 104, F2(R->Lastordinate * R->Lastordinate_Multiplikator).c_str(), kText,
                     _BLACK_CI, 1);
    by = 140;
  }
  const int bg = Get_Area_Background(area);
  Add_Button_to_Area(area, 300, by, 130, 36, "Load-Buttons.bmp", LB_ABBRECHEN, bg, 1, "abbrechen", 2, &g_sheet.button,
                     nullptr);
  Add_Button_to_Area(area, 440, by, 130, 36, "Load-Buttons.bmp", LB_BESTAETIGEN, bg, 1, "bestätigen\nund anwenden",
                     1, &g_sheet.button, nullptr);
  Update_Scrollable_Area(area);
  const int pressed = g_sheet.button;
  g_sheet.button = 0;
  return pressed;
}

void Edit_Lastfall_Automatik(const Splitting_Kennwerte& k) {
  Lastfall* L = Get_Lasten_Selection();
  if (L == nullptr || L->einwirkung == nullptr) return;
  if (!L->automatik) {
    L->automatik = New_Lastfall_Automatik();
    if (!L->automatik) return;
  }
  Lastfall_Automatik work;
  Copy_Lastfall_Automatik(*L->automatik, work);
  const bool permanent = L->einwirkung->type == EWT_STAENDIG;
  const std::string title = std::string(permanent ? "Zusammenstellung der lotrechten Eigengewichtslasten in Lastfall "
                                                  : "Zusammenstellung der lotrechten Verkehrslasten in Lastfall ") +
                            L->display_text;
  if (g_sheet.centre_x < 0) {
    g_sheet.centre_x = _NPIXEL_X / 2;
    g_sheet.centre_y = _NPIXEL_Y / 2;
  }
  const int w = 610, h = permanent ? 600 : 280;
  int x1 = g_sheet.centre_x - w / 2, y1 = g_sheet.centre_y - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  const int old_buffer = pxBuff_(0);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, title.c_str(), 0);
  Set_Prop_Sheet_Help_Topic_("AUTOVLOADS");  // F1: the guide's section on automatic vertical loads
  const int escape = Add_Escape_Area_to_PS_(x1 + 6, y1 + 37, x2 - 6, y2 - 6, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int area = Create_Scrollable_Area(x1 + 6, y1 + 37, x2 - 6, y2 - 6, 0, 1);
  g_sheet.button = 0;
  Fill_AutoVLoads_Area(area, permanent ? 1 : 0, &work);
  // Esc cancels; Enter is "bestätigen und anwenden" (event 3: the area
  // reports its own events as 1).
  Set_Windows_Break_Button_(2);
  Set_Windows_OK_Button_(3);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Activate_Prop_Sheet_();
  int result = 0;
  while (result == 0) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 1) {
      if (Edit_Scrollable_Area(area)) result = Fill_AutoVLoads_Area(area, permanent ? 1 : 0, &work);
    } else if (ev == 2) {
      result = 2;
    } else if (ev == 3) {
      result = 1;
    }
  }
  g_sheet.centre_x += dx;
  g_sheet.centre_y += dy;
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  pxBuff_(old_buffer);
  if (result == 1) {
    Copy_Lastfall_Automatik(work, *L->automatik);
    Calc_Automatic_VLoads(L, k);
  }
}

}  // namespace kuvo
