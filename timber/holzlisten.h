// Choice lists of the timber material pickers and of the user-defined screws
// of two makers. The lists are built once and kept to the end of the
// process; their texts never change. Entries are Choice_Entry (colour index
// and text); the colour word of the material lists is painted at every call
// of Init_Material_Stringlists.
#pragma once

#include <array>

#include "common/widgets/viewarea.h"
#include "timber/holz_regeln.h"

namespace kuvo::timber {

// Builds all lists at the first call (and the screw lists, each once).
void Create_Material_Stringlists();

// The list of a code (-13 to 19, list codes -5 to -1, -999) with its field
// width in characters and its number of entries, every entry painted with the
// colour. Code -999 answers null with width 4 and count 1; any other unknown
// code null with the outputs untouched. Softwood and hardwood give the
// grades of the rules' code.
Choice_Entry* Init_Material_Stringlists(const Holz_Regeln& regeln, int code, int* breite, int* anzahl, int farbe);

// The grades of material type `code` as a choice that depends on the
// material type (Switch_Dependent_Choice): the list of
// Init_Material_Stringlists in the colour given, called "die Güteklasse";
// the rows of the Steico Wall and Joist products "das Produkt"; no entries
// for the free material and for "Frei" and "Ohne", which hold no grade.
Dependent_List Get_Material_Choice_List(const Holz_Regeln& regeln, int code, int farbe);

// A grade of material type `art` after the design code switched from
// `alte_norm` to `neue_norm` (0 DIN 1052, 1 Eurocode; the grade lists of
// hardwood differ between them): kept by its name, else the first grade of
// the new list, with the message that names both (empty when kept).
std::string Guete_nach_Normwechsel(const NAD_EC5_Params* annex, int art, int alte_norm, int neue_norm, int* guete);

// One entry of the sheathing list: colour, text, material type code.
struct Beplankung_Eintrag {
  int colour;
  const char* text;
  int value;
};
// The sheathing materials 4 to 11, 14 and 15 (width 11, 10 entries), a list
// of the caller's own; the texts are fixed.
std::array<Beplankung_Eintrag, 10> Give_Beplankung_SCView_Stringlist2(int* breite, int* anzahl,
                                                                      int farbe);

// The coloured click field through which a material page opens the sheet of
// a user-defined material ("Parameter"): the text centred in a field from
// x to x + breite and y - 13 to y + 6 (x, y the text position). Active
// (aktiv 1): a click stores `wert` into *ziel; face `flaeche` (negative:
// RGB 212, 210, 204), frame and text in `rahmen`. Inactive: face
// `flaeche_inaktiv` (negative: RGB 230, 228, 222), frame RGB 188, 186,
// 180, grey text, no click. Both get white inner lines one pixel inside.
void Draw_Material_Auswahlfeld(int area, int x, int y, int breite, int flaeche,
                               int flaeche_inaktiv, const char* text, int font, int rahmen,
                               int aktiv, int wert, int* ziel);

// The grade names of a list type (4-11, 18, 19 and -11), or null; *anzahl the
// number of names.
const char* const* Get_Material_Listennamen(int typ, int* anzahl);

// The screw-maker lists (head shapes, threads, tips, diameters), fixed once
// built; *anzahl the number of entries.
enum class Schrauben_Liste { Kopf, Gewinde, Spitze, Durchmesser };
const Choice_Entry* Get_SPAX_Stringlist(Schrauben_Liste liste, int* anzahl);
const Choice_Entry* Get_ASSY_Stringlist(Schrauben_Liste liste, int* anzahl);

}  // namespace kuvo::timber
