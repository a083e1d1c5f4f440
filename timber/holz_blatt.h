// The frame of the modal sheets of the timber library ("Verbindungsmittel",
// "Freies Material"): a property sheet around a remembered centre with
// cancel, help and OK buttons along its foot, an escape area that reports
// mouse moves and one view area without sliders.
#pragma once

namespace kuvo::timber {

struct Holz_Blatt {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the frame on the screen
  int area = -1;                       // the view area; -1 when no slot was free
  int dx = 0, dy = 0;                  // the user's displacement, kept by the host
};

// Where a sheet stands on the screen: its centre, -1, -1 before the first
// opening (the screen centre). The sheet's caller keeps it from one opening
// to the next; opening and closing the sheet move it.
struct Holz_Blatt_Ort {
  int Mitte_x = -1;
  int Mitte_y = -1;
};

// Opens the sheet: the centre (*cx, *cy) becomes the screen's centre when
// *cx is negative; the frame runs from the centre minus `halb` to that
// corner plus `spann` and is moved into the screen (the centre follows it).
// The cancel button stands at x1 + 14, the help button with its topic at
// x1 + hilfe_dx, OK at x2 - 40, all 29 pixels above the foot; with
// extra_event ≥ 0 a button with the host's copy picture at x1 + extra_dx.
// Escape area (x1 + 10, y1 + 42)-(x2 - 30, y2 - 45), view area (x1 + 10,
// y1 + 42)-(x2 - 10, y2 - 45). The mouse goes to the help button.
void Open_Holz_Blatt(Holz_Blatt& b, int* cx, int* cy, int halb_x, int halb_y, int spann_x,
                     int spann_y, const char* titel, int hilfe_dx, const char* hilfe_thema,
                     int extra_event, int extra_dx);
// Adds the displacement to the centre, releases the view area and removes
// the sheet.
void Close_Holz_Blatt(Holz_Blatt& b, int* cx, int* cy);

// Events of the sheets.
constexpr int kHolz_Blatt_Hilfe = 0;
constexpr int kHolz_Blatt_Bereich = 1;
constexpr int kHolz_Blatt_OK = 8;
constexpr int kHolz_Blatt_Abbruch = 9;

}  // namespace kuvo::timber
