// The cross-laminated timber (CLT, "Brettsperrholz") catalogue: the products
// of 24 maker series with their layer build-ups, strengths and section
// values, built in code into a BSP_Katalog object at its first request and
// kept, unchanged, as long as its owner keeps the object.
//
// Units of the records: thicknesses, distances and board values in mm; layer
// moduli and strengths in kN/m² (1000 × the N/mm² value); the product's
// shear, rolling shear and torsional shear strengths in N/mm²; the rolling
// shear modulus in kN/m²; the charring rate in mm/min. Direction code 0 = x,
// 1 = z; layers are numbered from the first one, whose outer face is the
// reference face; distances are positive towards the first layer.
//
// The library values in the records (moduli, f_v, f_c,90, ...) are those of
// the design code of the rules handed to the request: a request under the
// other code than the last build builds the catalogue anew.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/widgets/viewarea.h"
#include "host/text_limits.h"
#include "timber/holz_regeln.h"

namespace kuvo::clt {

constexpr int kBSP_Max_Lagen = 20;
constexpr int kBSP_Max_Produkte = 50;
constexpr int kBSP_Anzahl_Hersteller = 24;
// A name keeps 254 characters (255 bytes with the zero in code page 850);
// in memory it is UTF-8.
constexpr int kBSP_Name_Zeichen = 254;
constexpr int kBSP_Textlaenge = Text_Field_Bytes(kBSP_Name_Zeichen);  // bytes of a name

// One board layer.
struct BSP_Lage {
  int32_t Holzart;               // material type code of the timber library
  int32_t Guete;                 // grade index within that type
  int32_t Ausrichtung;           // grain direction: 0 = x, 1 = z
  double Dicke;                  // mm
  double Abstand_Schwerpunkt;    // mm, layer centre from the centroid
  double f_m, f_t0, f_c0, f_c90, f_v;  // kN/m²
  double S_x_unten, S_x_mitte, S_x_oben;  // static moments, direction x
  double S_z_unten, S_z_mitte, S_z_oben;  // the same for z
  double E_Modul, G_Modul;       // kN/m²
};

// One layer build-up: a catalogue product or the free material of a wall.
struct BSP_Produkt {
  char Name[kBSP_Textlaenge];
  int32_t Herstellercode;
  int32_t Index;
  int32_t Anzahl_Lagen;             // 0..20
  int32_t Schmalflaechen_verleimt;  // 0: narrow faces not glued
  double Dicke;                     // mm, Dicke_x + Dicke_z
  double Brettbreite_x, Brettbreite_z;          // mm
  double Brettachsabstand_x, Brettachsabstand_z;  // mm
  double Schubfestigkeit;           // N/mm²
  double Rollschubfestigkeit;       // N/mm²
  double Torsionsschubfestigkeit;   // N/mm²
  double Rollschubmodul;            // kN/m²
  double Scheibenschubsteifigkeit;  // kN/m
  double Dicke_x, Dicke_z;          // mm
  double Abbrandgeschwindigkeit;    // mm/min
  double Schubkorrektur_x, Schubkorrektur_z;
  double Schwerpunkt_x, Schwerpunkt_z;  // mm from the reference face
  BSP_Lage Lagen[kBSP_Max_Lagen];
};

// The layers of a build-up that count: its number of layers within 0 ...
// kBSP_Max_Lagen (a record read may hold any number).
inline int BSP_Lagen_Anzahl(const BSP_Produkt& p) { return std::clamp<int>(p.Anzahl_Lagen, 0, kBSP_Max_Lagen); }

// One maker with up to 50 products.
struct BSP_Hersteller {
  char Name[kBSP_Textlaenge];
  int32_t Herstellercode;
  int32_t Anzahl_Produkte;
  double Brettbreite_min;  // mm
  double Brettbreite_max;  // mm
  BSP_Produkt Produkte[kBSP_Max_Produkte];
};

// The pickers' lists: entries of a text colour and a text.
using BSP_Namensliste = Choice_Entry;

// The catalogue and its pickers' lists, which point into it (their entries
// are painted at each request). About 4 MB: its owner (the solid timber wall
// type, a test) keeps one in static storage or on the heap and hands it to
// the requests below, each of which builds it when it is not built yet. Not
// copied (the lists would point into the original).
struct BSP_Katalog {
  BSP_Katalog() = default;
  BSP_Katalog(const BSP_Katalog&) = delete;
  BSP_Katalog& operator=(const BSP_Katalog&) = delete;

  BSP_Hersteller Hersteller[kBSP_Anzahl_Hersteller]{};
  bool aufgebaut = false;
  int aufgebaut_nach = 0;  // the code of the last build: 0 DIN 1052, 1 EN 1995-1-1
  int aufbauten = 0;  // times built: 1 after the first request
  bool listen_aufgebaut = false;
  BSP_Namensliste Herstellerliste[kBSP_Anzahl_Hersteller]{};
  std::string Produkttexte[kBSP_Anzahl_Hersteller][kBSP_Max_Produkte];
  BSP_Namensliste Produktlisten[kBSP_Anzahl_Hersteller][kBSP_Max_Produkte]{};
};

// Builds the catalogue at the first call and whenever the rules' code is not
// the one of the last build; other calls do nothing.
void Init_BSP_Katalog(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog);
// Number of times the catalogue was built (1 after the first request).
int BSP_Katalog_Aufbauten(const BSP_Katalog& katalog);

// Maker record of a code 0..23; null for any other code.
const BSP_Hersteller* Get_BSP_Hersteller(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code);
// Product of a maker; null for an unknown code or an index outside the list.
const BSP_Produkt* Get_BSP_Produkt(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code, int32_t index);
// The maker picker: width 18, count 24, every entry painted with the colour.
BSP_Namensliste* Get_BSP_Hersteller_Liste(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t* breite,
                                          int32_t* anzahl, int32_t farbe);
// The product picker of a maker: width 13; count Anzahl_Produkte, or 0 and
// null for an unknown code.
BSP_Namensliste* Get_BSP_Produkt_Liste(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code, int32_t* breite,
                                       int32_t* anzahl, int32_t farbe);
// Smallest and largest single-board width of a maker (mm); -1.0 for an
// unknown code.
double Get_BSP_Hersteller_Wert_A(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code);
double Get_BSP_Hersteller_Wert_B(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code);
// Texts of the system table (the record's name, cut at 254 bytes).
std::string Get_BSP_Herstellername(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code);
std::string Get_BSP_Produktname(const timber::Holz_Regeln& regeln, BSP_Katalog& katalog, int32_t code, int32_t index);
// "40.0-20.0-40.0" with the layers of the bold orientation between the
// document markup "╬b" and "╬r".
std::string Format_BSP_Aufbau(const BSP_Produkt* produkt, int32_t fett_ausrichtung);

// Copies a text into a name field, cut at 254 bytes (never inside a UTF-8
// character) and terminated.
void Set_BSP_Name(char (&ziel)[kBSP_Textlaenge], const char* text);

}  // namespace kuvo::clt
