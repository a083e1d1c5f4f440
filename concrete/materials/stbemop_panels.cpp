#include "concrete/materials/stbemop_panels.h"

#include <string>

#include "common/field_range.h"
#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "host/velkwin.h"

namespace kuvo {

// The record writes its numbers with "%lf" (six decimals) beside values
// the program derives from them: a typed value is rounded to those.
constexpr int kSatz_Dezimalen = 6;

void Bind_Stb_Feld(int area, const Field_Range* bereich) {
  // The entry says what the record keeps (six decimals, a whole number).
  Set_Item_File_Decimals(area, bereich != nullptr ? -1 : kSatz_Dezimalen);
  if (bereich != nullptr) Set_Item_Range(area, bereich);
}

void Stb_Wert_benannt_halten(const Field_Range& bereich, double* wert) {
  if (wert == nullptr || In_Range(bereich, *wert)) return;
  Field_Range halten = bereich;
  halten.rule = Range_Rule::Clamp;
  std::string meldung;
  if (Apply_Range(halten, *wert, wert, &meldung) != Range_Result::Taken) Show_User_Message("Hinweis", {meldung});
}

namespace {

// The values of the creep and shrinkage panels, kept from one fill to the
// next and shared by both panels (process state: the panels' items point
// to them).
Kriech_Schwind_Eingaben g_eingaben;

// phi and eps_cs are evaluated at 70 years.
constexpr double kEndalter_d = 25550.0;

const Choice_Entry kZemente[6] = {{0, "32.5 N"}, {0, "32.5 R"}, {0, "42.5 N"},
                                  {0, "42.5 R"}, {0, "52.5 N"}, {0, "52.5 R"}};

// 19 x 19 calculate symbol: a small pocket calculator with its display and
// three rows of keys.
const unsigned char kRechner_Bits[19 * 3] = {
    0x00, 0x00, 0x00, 0x3F, 0xFF, 0x80, 0x20, 0x00, 0x80, 0x2F, 0xFE, 0x80, 0x28, 0x02, 0x80, 0x2F, 0xFE, 0x80, 0x20,
    0x00, 0x80, 0x2D, 0xB6, 0x80, 0x2D, 0xB6, 0x80, 0x20, 0x00, 0x80, 0x2D, 0xB6, 0x80, 0x2D, 0xB6, 0x80, 0x20, 0x00,
    0x80, 0x2D, 0xB6, 0x80, 0x2D, 0xB6, 0x80, 0x20, 0x00, 0x80, 0x3F, 0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const Mask_Record kRechner{19, 19, 3, kRechner_Bits};

// The rows shared by both panels (cement class, humidity, thickness);
// box_bottom is the note box's lower edge below y0.
void Gemeinsame_Zeilen(int area, int width, int x, int y0, int box_bottom, const char* rh_text, const char* rh_format,
                       int half) {
  const Stab_BemeOps_Farben c = Stab_BemeOps_Colors();
  Kriech_Schwind_Eingaben& e = g_eingaben;
  Add_Box_to_Area(area, x - 3, y0 + 12, x + width, y0 + box_bottom, c.Notiz);
  Add_Text_to_Area(area, x, y0 + 25, "Zementfestigkeitsklasse", c.Schrift, 0, 0);
  // The choice's frame 3 pixels after the label (which ends at x + 160).
  Add_Choice_to_Area(area, x + 171, y0 + 25, kZemente, c.Schrift, 5, 6, &e.Zementklasse, nullptr);
  // Fields and indices stand in the blanks their texts leave for them (7
  // pixels a character): the humidity after "40% ¾ " (x + 189), the index
  // of h0 after its "h" (x + 161) and the thickness field 3 pixels after
  // the index, its unit 3 pixels after the field.
  Add_Text_to_Area(area, x, y0 + 46, rh_text, c.Schrift, 0, 0);
  Add_Float_to_Area(area, x + 196, y0 + 46, &e.RH, rh_format, c.Schrift, 0, nullptr);
  // The forms hold for 40 to 100 % (the panel's text says so): a humidity
  // typed beyond is set to the bound with its message (it was set without
  // a word).
  Bind_Stb_Feld(area, &kStb_Luftfeuchte);
  Add_Text_to_Area(area, x, y0 + 67, "wirksame Bauteildicke h", c.Schrift, 0, 0);
  Add_Text_to_Area(area, x + 161, y0 + 69, "0", c.Index, 0, 0);
  Add_Float_to_Area(area, x + 178, y0 + 67, &e.h0_cm, "%6.1f", c.Schrift, 0, nullptr);
  Bind_Stb_Feld(area, &kStb_Bauteildicke_h0);
  Add_Text_to_Area(area, x + 231, y0 + 67, "cm", c.Schrift, 0, 0);
  if (half - 20 > 260) {
    const int fx = x + half - 20;
    Add_Text_to_Area(area, fx, y0 + 67, "h  = 2 A  / u", c.Schrift, 0, 0);
    Add_Text_to_Area(area, fx + 8, y0 + 69, "0", c.Index, 0, 0);
    Add_Text_to_Area(area, fx + 56, y0 + 69, "c", c.Index, 0, 0);
  }
}

}  // namespace

Stab_BemeOps_Farben Stab_BemeOps_Colors() {
  Stab_BemeOps_Farben f;
  f.Notiz = Nearest_RGB_Color_(234, 244, 215);
  f.Gruppe = Nearest_RGB_Color_(203, 248, 235);
  f.Titel = Nearest_RGB_Color_(26, 187, 196);
  f.Schrift = 4096;
  f.Index = 4098;
  f.Kopf = 4096 | 65536;
  return f;
}

Kriech_Schwind_Eingaben& Get_Kriech_Schwind_Eingaben() { return g_eingaben; }

void Add_Berechnen_Hotspot(int area, int x, int y, int tag, int* click) {
  Add_Box_to_Area(area, x, y - 18, x + 18, y, Nearest_RGB_Color_(255, 255, 255));
  Add_Mask_to_Area(area, x, y - 18, &kRechner, Nearest_RGB_Color_(0, 0, 0));
  Add_Hotspot_to_Area(area, x, y - 18, x + 18, y, tag, click);
  Set_Hotspot_State(area, 18);
}

double Fill_Kriechzahl_Eingabe(Kriech_Schwind_Rechner& rechner, int area, int width, int x, int* y, double fcm,
                               int protocol, int norm, int half_width) {
  const int y0 = *y;
  Gemeinsame_Zeilen(area, width, x, y0, 97, "relative Luftfeuchte 40% ¾            %  ¾ 100%", "%3.0f", half_width);
  const Stab_BemeOps_Farben c = Stab_BemeOps_Colors();
  Kriech_Schwind_Eingaben& e = g_eingaben;
  Add_Text_to_Area(area, x, y0 + 88, "Belastungsbeginn t", c.Schrift, 0, 0);
  Add_Text_to_Area(area, x + 126, y0 + 90, "0k", c.Index, 0, 0);
  Add_Float_to_Area(area, x + 168, y0 + 88, &e.t0_d, "%3.0f", c.Schrift, 0, nullptr);
  Bind_Stb_Feld(area, &kStb_Belastungsbeginn_t0k);
  Add_Text_to_Area(area, x + 205, y0 + 88, "d", c.Schrift, 0, 0);
  rechner.Protokoll = protocol;
  const double phi =
      rechner.Kriechzahl != nullptr
          ? rechner.Kriechzahl(norm, e.RH, e.Zementklasse, e.h0_cm * 10.0, e.t0_d, kEndalter_d, fcm, nullptr)
          : 0.0;
  *y = y0 + 92;
  return phi;
}

double Fill_Schwindmass_Eingabe(Kriech_Schwind_Rechner& rechner, int area, int width, int x, int* y, double fcm,
                                double fck, int protocol, int norm, int no_panel, int half_width) {
  if (no_panel == 0) {
    const int y0 = *y;
    Gemeinsame_Zeilen(area, width, x, y0, 73, "relative Luftfeuchte 40% ¾          %  ¾ 100%", "%2.0f", half_width);
    *y = y0 + 71;
  }
  rechner.Protokoll = protocol;
  const Kriech_Schwind_Eingaben& e = g_eingaben;
  return rechner.Schwindmass != nullptr
             ? rechner.Schwindmass(norm, e.RH, e.Zementklasse, e.h0_cm * 10.0, 0.0, kEndalter_d, fcm, fck, nullptr)
             : 0.0;
}

}  // namespace kuvo
