// The timber frame wall and timber column record: defaults and the lines of
// the project file (record version 301; every version from 96 on is read).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "codes/nad.h"
#include "common/cformat.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "host/velkwin.h"
#include "model/holz_bereiche.h"
#include "model/project_settings.h"
#include "timber/holzlisten.h"
#include "timber/holzwerkstoff_frei_bereiche.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/fasteners/vm_katalog.h"
#include "walltypes/timber/holz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

static_assert(sizeof(timber::Holzwerkstoff_Frei::Name) == sizeof(Holz_Freies_Material::Name),
              "the model keeps the free panel's name as the timber library does");
static_assert(sizeof(timber::VM_Ergebnis) == kHolz_VM_Ergebnis_Bytes,
              "the model keeps the connection results by their size");

namespace {

// The six colour indices of the timber pages, fixed once by the first
// Init_Holz_Defaults (process state, as the host's palette).
struct Holz_Farben {
  int index[6] = {};
  bool gesetzt = false;
};
// Process state: the colours are fixed once in the host's one palette.
Holz_Farben g_farben;

void Init_Holz_Farben() {
  if (g_farben.gesetzt) return;
  static const int rgb[6][3] = {{190, 190, 190}, {237, 230, 201}, {245, 243, 226},
                                {230, 213, 183}, {240, 230, 213}, {255, 240, 206}};
  for (int k = 0; k < 6; ++k) g_farben.index[k] = Nearest_RGB_Color_(rgb[k][0], rgb[k][1], rgb[k][2]);
  g_farben.gesetzt = true;
}

}  // namespace

// The fastener catalogues as read from the data files: process state, read
// once and shared by every timber record.
timber::VM_Kataloge g_holz_vm_kataloge;

// Loads the fastener catalogues once, so that the catalogue indices of a
// record can be compared.
void Load_Holz_Kataloge() {
  timber::Read_EC5_Nagel_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Klammer_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Schraube_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Assy_Plus_VG_Z_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Assy_Plus_VG_S_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Spax_S_VG_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Spax_T_TG_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Spax_S_TG_Dat(g_holz_vm_kataloge);
  timber::Read_EC5_Sondernagel_Dat(g_holz_vm_kataloge);
}

namespace {

// True when the catalogue of the fastener type is loaded and holds records:
// without it every index would be "found" anew as 0.
bool Katalog_geladen(int typ) {
  const timber::VM_Katalog* k = timber::Get_VM_Katalog(g_holz_vm_kataloge, typ);
  return k != nullptr && k->Geladen != 0 && k->Anzahl > 0;
}

// Catalogue record and length index of each side's catalogue fastener
// searched again where they no longer match the diameter and length.
void Sync_Holz_VM_Katalog(Holz_Daten& r) {
  for (int s = 0; s < 2; ++s) {
    const int typ = r.VM_Typ[s];
    if (r.VM_frei[s] != 0 || timber::Is_Nagel_Klammer_Schraube(typ) == 0 || !Katalog_geladen(typ))
      continue;
    const timber::VM_Kataloge& k = g_holz_vm_kataloge;
    if (std::abs(timber::Get_VM_Katalog_Erstwert(k, typ, r.VM_Katalogsatz[s]) - r.VM_d[s]) > 0.01)
      r.VM_Katalogsatz[s] = timber::Find_VM_Katalog_Satz(k, typ, r.VM_d[s]);
    if (std::abs(timber::Get_VM_Katalog_Wert(k, typ, r.VM_Katalogsatz[s], r.VM_Katalogwert[s]) -
                 r.VM_l[s]) > 0.01)
      r.VM_Katalogwert[s] = timber::Find_VM_Katalog_Wertindex(k, typ, r.VM_Katalogsatz[s], r.VM_l[s]);
  }
}

void Write_Freies_Material(FILE* f, const Holz_Freies_Material& m) {
  Print_Kept(f, " %d  %lf\n", m.Typ, m.rho_k);
  std::string name(m.Name, strnlen(m.Name, sizeof m.Name));
  if (name.empty()) name = "Frei";
  strencode(name);
  Print_Kept(f, " %s\n", name.c_str());
  for (int j = 0; j < 4; ++j)
    Print_Kept(f, " %lf %lf %lf %lf %lf %lf\n", m.E_mean[j], m.G_mean[j], m.fm_k[j], m.ft_k[j],
                 m.fc_k[j], m.fv_k[j]);
  for (int r = 0; r < 3; ++r)
    Print_Kept(f, " %lf %lf %lf %lf %lf\n", m.kmod[r][0], m.kmod[r][1], m.kmod[r][2],
                 m.kmod[r][3], m.kmod[r][4]);
  Print_Kept(f, " %lf %lf %lf\n", m.kdef[0], m.kdef[1], m.kdef[2]);
  Print_Kept(f, " %lf \n", m.gamma_M);
  Print_Kept(f, " %lf %lf %lf %lf %d\n", m.Lochleibung[0], m.Lochleibung[1], m.Lochleibung[2],
               m.Lochleibung[3], m.Lochleibung_aktiv);
}

// Token reader of the record (common/files/satzleser.h): after the first missing
// or malformed token nothing more is read, so the fields after it keep their
// values; a value that is not finite or lies outside its field's range is not
// taken and noted, and reading goes on.
class Token_Reader {
 public:
  explicit Token_Reader(FILE* f) : in_(f) {}
  // Every token so far was there and a number (values may still have been
  // refused: see Fehler).
  bool ok() const { return !in_.gestoppt(); }
  const std::string& Fehler() const { return in_.Fehler(); }
  void I(int& v, const char* feld, int min = -100000, int max = 100000) { in_.I(v, feld, min, max); }
  void D(double& v, const char* feld, double min = -kSatz_Grenze, double max = kSatz_Grenze) {
    in_.D(v, feld, min, max);
  }
  // A field of the pages: named and bounded as its page field.
  void D(double& v, const Field_Range& range) { in_.D(v, range); }
  void Skip_I(const char* feld) {
    int x = 0;
    in_.I(x, feld);
  }
  void S(std::string& v, const char* feld) { in_.S(v, feld); }

 private:
  Satzleser in_;
};

// Ranges of the record's real fields: lengths of the panel members in cm,
// sheathing and fastener dimensions in mm.
constexpr double kCm_max = 1.0e4;
constexpr double kMm_max = 1.0e5;

void Read_Freies_Material(Token_Reader& in, Holz_Freies_Material& m) {
  in.I(m.Typ, "Frei.Typ");
  in.D(m.rho_k, "Frei.rho_k", 0.0, kSatz_Grenze);
  std::string name;
  in.S(name, "Frei.Name");
  if (in.ok()) {
    strdecode_line(name);
    // At most the record's 99 characters.
    std::memset(m.Name, 0, sizeof m.Name);
    Copy_Chars(m.Name, name, kHolz_Frei_Name_Zeichen);
  }
  for (int j = 0; j < 4; ++j) {
    in.D(m.E_mean[j], "Frei.E_mean");
    in.D(m.G_mean[j], "Frei.G_mean");
    in.D(m.fm_k[j], "Frei.fm_k");
    in.D(m.ft_k[j], "Frei.ft_k");
    in.D(m.fc_k[j], "Frei.fc_k");
    in.D(m.fv_k[j], "Frei.fv_k");
  }
  for (auto& row : m.kmod)
    for (double& v : row) in.D(v, "Frei.kmod");
  for (double& v : m.kdef) in.D(v, "Frei.kdef");
  in.D(m.gamma_M, "Frei.gamma_M");
  for (double& v : m.Lochleibung) in.D(v, "Frei.Lochleibung");
  in.I(m.Lochleibung_aktiv, "Frei.Lochleibung_aktiv");
}

}  // namespace

void Init_Holz_Defaults(Holz_Daten& rec) {
  Init_Holz_Farben();
  rec = Holz_Daten{};
  // The default nail (2.8 × 65 mm) points to its catalogue entries, as a
  // record read back from a file does.
  Load_Holz_Kataloge();
  Sync_Holz_VM_Katalog(rec);
}

int Get_Holz_Farbe(int k) { return k >= 0 && k < 6 ? g_farben.index[k] : 0; }

int Get_Holz_Nutzungsklasse_Rippen(const Holz_Daten& r) {
  const int nkl = r.Nutzungsklasse[r.Nutzungsklasse_Rippen_wie == 1 ? 1 : 0];
  const bool lvl = r.Rippe_Art == timber::HMT_Steico_LVL || r.Rippe_Art == timber::HMT_Steico_GLVL;
  return lvl && nkl == 3 ? 2 : nkl;
}

void Write_Holz_Daten(FILE* f, const Holz_Daten& r) {
  const bool mindestdicke = r.VM_Option7[0] != 0 || r.VM_Option7[1] != 0;
  Print_Kept(f, "    %d\n", mindestdicke ? kHolz_Version_Mindestdicke : kHolz_Version);
  Print_Kept(f, "    %d %d %d %d %d %d %d %d %d\n", r.Vorne_wie_hinten, r.Hinten_wie_vorne,
               r.Plattenraender_schubsteif, r.Anzahl_Rippen, r.Reserve_Tafel, r.Rippe_Art,
               r.Gurt_Art, r.Rippe_Guete, r.Gurt_Guete);
  Print_Kept(f, "    %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", r.Rippe_b, r.Rippe_h, r.Gurt_b,
               r.Gurt_h, r.Rippenabstand, r.Ueberstand_links, r.Ueberstand_rechts);
  Print_Kept(f, "    %d %d %d %d %d %d %d %d %d\n", r.Beplankung_Art[0], r.Beplankung_Art[1],
               r.Beplankung_Guete[0], r.Beplankung_Guete[1], r.VM_Option3[0], r.VM_Option4[0],
               r.Rk_erhoehen, r.Nutzungsklasse[0], r.Nutzungsklasse[1]);
  for (int s = 0; s < 2; ++s) {
    Print_Kept(f, "    %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", r.Beplankung_t[s],
                 r.VM_Abstand[s], r.VM_d[s], r.VM_Wert4[s], r.VM_l[s], r.VM_Wert5[s],
                 r.Stoesse_vertikal[s], r.Stoesse_horizontal[s]);
    Print_Kept(f, "    %d %d %d %d %d\n", r.VM_Typ[s], r.VM_Option1[s], r.VM_Laengenwahl[s],
                 r.VM_Option2[s], r.Beplankung_Listenplatz[s]);
  }
  Print_Kept(f, "    %d %d %d %.2f %.2f\n", r.Stuetze_Art, r.Stuetze_Guete, r.Stuetze_Form,
               r.Stuetze_b, r.Stuetze_d);
  Print_Kept(f, "    %d %d %d %d %d %d\n", r.Check_Scheibe.Schalter, r.Check_Schwelle.Schalter,
               r.Check_Druckgurt.Schalter, r.Check_Rippen.Schalter, r.Check_Verformung.Schalter,
               r.Check_Anker.Schalter);
  Print_Kept(f, "    %d %d %d %d\n", r.VM_Kopf[0], r.VM_Kopf[1], r.VM_Gewinde[0], r.VM_Gewinde[1]);
  Print_Kept(f, "    %d\n", r.Nutzungsklasse_Rippen_wie);
  Print_Kept(f, "    %d %d %d\n", r.Check_Stuetze.Knicken_x, r.Check_Stuetze.Knicken_y,
               r.Vertikallast_nur_Rippen);
  Print_Kept(f, "%lf %lf %d %d %d\n", r.GammaM_ausserg, r.GammaM_grund, r.Nutzungsklasse_Rippen,
               r.Holzart_Nadelholz, r.Holzart_Douglasie);
  Print_Kept(f, "%lf %lf %lf %lf %lf %lf %lf %lf\n", r.VM_Wert1[0], r.VM_fu[0], r.VM_Wert2[0],
               r.VM_Wert3[0], r.VM_Wert1[1], r.VM_fu[1], r.VM_Wert2[1], r.VM_Wert3[1]);
  for (int s = 0; s < 2; ++s)
    Print_Kept(f, "%d %d %d %d %d\n", r.VM_Option5[s], r.VM_Katalogsatz[s], r.VM_Katalogwert[s],
                 r.VM_Option6[s], r.Nutzungsklasse[s]);
  for (int s = 0; s < 2; ++s)
    Print_Kept(f, "%d %d %d %d %d %d\n", s == 0 ? r.Fasersaettigung : 96, r.VM_Zusatzreihen[s],
                 r.VM_frei[s], r.VM_Option8[s], r.VM_Option9[s], r.VM_Option10[s]);
  Print_Kept(f, "%d\n", r.Gurte_knicksicher);
  // The third value carries the service class of the column (files written
  // before it held a fixed 1, which is class 1).
  Print_Kept(f, " %d %d %d\n", r.VM_Option3[1], r.VM_Option4[1], r.Stuetze_Nutzungsklasse);
  Write_Freies_Material(f, r.Frei[0]);
  Write_Freies_Material(f, r.Frei[1]);
  Print_Kept(f, "   %d %d %d\n", r.Gurte_gleich, r.Rippe_Option, r.Gurt_Option);
  Print_Kept(f, "%d %d %d %d\n", r.Rippe_innen_Art, r.Gurt_unten_Art, r.Rippe_innen_Option,
               r.Gurt_unten_Option);
  Print_Kept(f, " %d %d\n", r.Rippe_innen_Guete, r.Gurt_unten_Guete);
  Print_Kept(f, " %lf %lf %lf\n", r.Rippe_innen_b, r.Gurt_oben_b, r.Gurt_unten_b);
  Print_Kept(f, "     %d %d  96    %d\n", r.Rippen_gleich, r.Rippen_Knickwert,
               r.Standard_Rippenabstand);
  Print_Kept(f, "  %d  0 1 2 3 4 5 6 7 8 9 \n", r.Check_Anker.Nur_Randfeld);
  if (mindestdicke) Print_Kept(f, "  %d %d\n", r.VM_Option7[0], r.VM_Option7[1]);
}

void Map_Holz_VM_Altcode(Holz_Daten& r, int s) {
  if (s < 0 || s > 1) return;
  r.VM_frei[s] = 1;
  int& typ = r.VM_Typ[s];
  switch (typ) {
    case 0:
    case 1: break;
    case 3: typ = 16; break;
    case 4: typ = 17; break;
    case 5: typ = 18; break;
    case 6:
    case 7: typ = 20; break;
    case 8: typ = 23; break;
    case 9:
    case 10:
    case 11: typ = 24; break;
    default:  // 2 and every code above 11: the type stays, the dimensions are fixed
      r.VM_d[s] = 4.0;
      if (r.VM_Laengenwahl[s] >= 0 && r.VM_Laengenwahl[s] <= 2)
        r.VM_l[s] = 40.0 + 10.0 * r.VM_Laengenwahl[s];
      // The effective length lies within the fixed length (the calculation
      // limited it so before).
      if (r.VM_Wert5[s] > r.VM_l[s]) r.VM_Wert5[s] = r.VM_l[s];
      break;
  }
}

namespace {

// Lines 2 to 4: the panel, its members, the sheathing kinds and the service
// classes of both sides.
void Read_Holz_Tafel(Token_Reader& in, Holz_Daten& r) {
  in.I(r.Vorne_wie_hinten, "Vorne_wie_hinten");
  in.I(r.Hinten_wie_vorne, "Hinten_wie_vorne");
  in.I(r.Plattenraender_schubsteif, "Plattenraender_schubsteif");
  in.I(r.Anzahl_Rippen, "Anzahl_Rippen");
  in.I(r.Reserve_Tafel, "Reserve_Tafel");
  in.I(r.Rippe_Art, "Rippe_Art");
  in.I(r.Gurt_Art, "Gurt_Art");
  in.I(r.Rippe_Guete, "Rippe_Guete");
  in.I(r.Gurt_Guete, "Gurt_Guete");
  in.D(r.Rippe_b, "Rippe_b", 0.0, kCm_max);
  in.D(r.Rippe_h, "Rippe_h", 0.0, kCm_max);
  in.D(r.Gurt_b, "Gurt_b", 0.0, kCm_max);
  in.D(r.Gurt_h, "Gurt_h", 0.0, kCm_max);
  in.D(r.Rippenabstand, "Rippenabstand", 0.0, kCm_max);
  in.D(r.Ueberstand_links, "Ueberstand_links", -kCm_max, kCm_max);
  in.D(r.Ueberstand_rechts, "Ueberstand_rechts", -kCm_max, kCm_max);
  in.I(r.Beplankung_Art[0], "Beplankung_Art_0");
  in.I(r.Beplankung_Art[1], "Beplankung_Art_1");
  in.I(r.Beplankung_Guete[0], "Beplankung_Guete_0");
  in.I(r.Beplankung_Guete[1], "Beplankung_Guete_1");
  in.I(r.VM_Option3[0], "VM_Option3_0");
  in.I(r.VM_Option4[0], "VM_Option4_0");
  in.I(r.Rk_erhoehen, "Rk_erhoehen");
  in.I(r.Nutzungsklasse[0], "Nutzungsklasse_0");
  in.I(r.Nutzungsklasse[1], "Nutzungsklasse_1");
  r.Gurt_h = r.Rippe_h;
}

// Line 5, both sides: the sheathing thickness, the fastener and the joints.
// The values of the page are named as the page names them; the joints are
// held to their field's range (the page keeps them there on either side).
void Read_Holz_Seiten(Token_Reader& in, Holz_Daten& r) {
  for (int s = 0; s < 2; ++s) {
    in.D(r.Beplankung_t[s], kHolz_Bereiche.Beplankung_t.field, 0.0, kMm_max);
    in.D(r.VM_Abstand[s], timber::kVM_Bereiche.a_v);
    in.D(r.VM_d[s], "VM_d", 0.0, kMm_max);
    in.D(r.VM_Wert4[s], "VM_Wert4");
    in.D(r.VM_l[s], "VM_l", 0.0, kMm_max);
    in.D(r.VM_Wert5[s], "VM_Wert5");
    in.D(r.Stoesse_vertikal[s], kHolz_Bereiche.Stoesse_vertikal);
    in.D(r.Stoesse_horizontal[s], kHolz_Bereiche.Stoesse_horizontal);
    r.VM_Arbeitsdaten.Beplankung_t[s] = r.Beplankung_t[s];
    in.I(r.VM_Typ[s], "VM_Typ");
    in.I(r.VM_Option1[s], "VM_Option1");
    in.I(r.VM_Laengenwahl[s], "VM_Laengenwahl");
    in.I(r.VM_Option2[s], "VM_Option2");
    in.I(r.Beplankung_Listenplatz[s], "Beplankung_Listenplatz");
  }
}

// Records before version 204, before the sheathing codes were shifted by
// one: codes beyond the list become "no sheathing"; member code 2 is 3.
void Convert_Holz_vor_204(Holz_Daten& r) {
  for (int s = 0; s < 2; ++s) {
    r.Beplankung_Art[s] += 1;
    if (r.Beplankung_Art[s] >= 11) {
      r.Beplankung_Art[s] = kHolz_Ohne_Beplankung;
      r.Beplankung_Listenplatz[s] = 9;
    }
  }
  if (r.Rippe_Art == 2) r.Rippe_Art = 3;
  if (r.Gurt_Art == 2) r.Gurt_Art = 3;
}

// Line 6: the column, and after it the check switches, the fastener head and
// thread classes, the side of the members' service class, the column's
// buckling switches and the vertical load flag, as far as the version has
// them.
void Read_Holz_Stuetze_Schalter(Token_Reader& in, Holz_Daten& r, int v) {
  in.I(r.Stuetze_Art, "Stuetze_Art");
  in.I(r.Stuetze_Guete, "Stuetze_Guete");
  in.I(r.Stuetze_Form, "Stuetze_Form");
  in.D(r.Stuetze_b, "Stuetze_b", 0.0, kCm_max);
  in.D(r.Stuetze_d, "Stuetze_d", 0.0, kCm_max);
  if (v < 202 && in.ok() && r.Stuetze_Art == 2) r.Stuetze_Art = 3;
  if (v > 96) {
    in.I(r.Check_Scheibe.Schalter, "Check_Scheibe.Schalter");
    in.I(r.Check_Schwelle.Schalter, "Check_Schwelle.Schalter");
    in.I(r.Check_Druckgurt.Schalter, "Check_Druckgurt.Schalter");
    in.I(r.Check_Rippen.Schalter, "Check_Rippen.Schalter");
    in.I(r.Check_Verformung.Schalter, "Check_Verformung.Schalter");
    in.I(r.Check_Anker.Schalter, "Check_Anker.Schalter");
    in.I(r.VM_Kopf[0], "VM_Kopf_0");
    in.I(r.VM_Kopf[1], "VM_Kopf_1");
    in.I(r.VM_Gewinde[0], "VM_Gewinde_0");
    in.I(r.VM_Gewinde[1], "VM_Gewinde_1");
  }
  if (v > 97) in.I(r.Nutzungsklasse_Rippen_wie, "Nutzungsklasse_Rippen_wie");
  if (v > 98) {
    in.I(r.Check_Stuetze.Knicken_x, "Check_Stuetze.Knicken_x");
    in.I(r.Check_Stuetze.Knicken_y, "Check_Stuetze.Knicken_y");
  }
  if (v > 99) in.I(r.Vertikallast_nur_Rippen, "Vertikallast_nur_Rippen");
}

// Records before version 200, before the current fastener coding: the old
// codes mapped, the second side's options from the first, the tensile
// strengths of the fastener kinds and the shifted sheathing grades.
void Convert_Holz_VM_vor_200(Holz_Daten& r) {
  Map_Holz_VM_Altcode(r, 0);
  Map_Holz_VM_Altcode(r, 1);
  r.VM_Option3[1] = r.VM_Option3[0];
  r.VM_Option4[1] = r.VM_Option4[0];
  for (int s = 0; s < 2; ++s) {
    const int typ = r.VM_Typ[s];
    if (timber::Is_Schraube(typ)) r.VM_fu[s] = 400.0;
    else if (typ == timber::VMT_Klammer) r.VM_fu[s] = 800.0;
    else if (timber::Is_Sondernagel(typ)) r.VM_fu[s] = 600.0;
    if (r.Beplankung_Art[s] == 4) r.Beplankung_Guete[s] += 1;
    if (r.Beplankung_Art[s] == 9) r.Beplankung_Art[s] = 10;
  }
  r.Gurte_knicksicher = 0;
}

// From version 200: the partial factors, the wood kinds, the fastener
// values and catalogue indices of both sides, the chords' buckling flag and
// the column's service class; catalogue indices are checked against the
// catalogues afterwards.
void Read_Holz_VM_Werte(Token_Reader& in, Holz_Daten& r) {
  in.D(r.GammaM_ausserg, kHolz_Bereiche.GammaM_ausserg);
  in.D(r.GammaM_grund, kHolz_Bereiche.GammaM_grund);
  in.Skip_I("Nutzungsklasse_Rippen");  // derived below
  in.I(r.Holzart_Nadelholz, "Holzart_Nadelholz");
  in.I(r.Holzart_Douglasie, "Holzart_Douglasie");
  for (int s = 0; s < 2; ++s) {
    in.D(r.VM_Wert1[s], timber::kVM_Bereiche.du);
    in.D(r.VM_fu[s], timber::kVM_Bereiche.fu);
    in.D(r.VM_Wert2[s], timber::kVM_Bereiche.d1);
    in.D(r.VM_Wert3[s], timber::kVM_Bereiche.Klammerwinkel);
  }
  for (int s = 0; s < 2; ++s) {
    in.I(r.VM_Option5[s], "VM_Option5");
    in.I(r.VM_Katalogsatz[s], "VM_Katalogsatz");
    in.I(r.VM_Katalogwert[s], "VM_Katalogwert");
    in.I(r.VM_Option6[s], "VM_Option6");
    in.Skip_I("Nutzungsklasse");  // service class of the side, held by line 4
  }
  for (int s = 0; s < 2; ++s) {
    if (s == 0) in.I(r.Fasersaettigung, "Fasersaettigung"); else in.Skip_I("Kennung");
    in.I(r.VM_Zusatzreihen[s], "VM_Zusatzreihen");
    in.I(r.VM_frei[s], "VM_frei");
    in.I(r.VM_Option8[s], "VM_Option8");
    in.I(r.VM_Option9[s], "VM_Option9");
    in.I(r.VM_Option10[s], "VM_Option10");
  }
  in.I(r.Gurte_knicksicher, "Gurte_knicksicher");
  in.I(r.VM_Option3[1], "VM_Option3_1");
  in.I(r.VM_Option4[1], "VM_Option4_1");
  // Service classes 1 to 3 (EN 1995-1-1, 2.3.1.3): another is refused, not
  // taken as class 1.
  in.I(r.Stuetze_Nutzungsklasse, "Nutzungsklasse der Stütze", 1, 3);
  // Catalogue indices that no longer match the stored dimensions are
  // searched again, also in a record cut short (what was read is kept, so
  // the next save and read must find the same indices).
  Sync_Holz_VM_Katalog(r);
}

// From version 300: the members one by one (inner studs, top and bottom
// chord) and the stud spacing switches.
void Read_Holz_Glieder(Token_Reader& in, Holz_Daten& r) {
  in.I(r.Gurte_gleich, "Gurte_gleich");
  in.I(r.Rippe_Option, "Rippe_Option");
  in.I(r.Gurt_Option, "Gurt_Option");
  in.I(r.Rippe_innen_Art, "Rippe_innen_Art");
  in.I(r.Gurt_unten_Art, "Gurt_unten_Art");
  in.I(r.Rippe_innen_Option, "Rippe_innen_Option");
  in.I(r.Gurt_unten_Option, "Gurt_unten_Option");
  in.I(r.Rippe_innen_Guete, "Rippe_innen_Guete");
  in.I(r.Gurt_unten_Guete, "Gurt_unten_Guete");
  in.D(r.Rippe_innen_b, "Rippe_innen_b", 0.0, kCm_max);
  in.D(r.Gurt_oben_b, "Gurt_oben_b", 0.0, kCm_max);
  in.D(r.Gurt_unten_b, "Gurt_unten_b", 0.0, kCm_max);
  in.I(r.Rippen_gleich, "Rippen_gleich");
  in.I(r.Rippen_Knickwert, "Rippen_Knickwert");
  in.Skip_I("Kennung");
  in.I(r.Standard_Rippenabstand, "Standard_Rippenabstand");
  r.Gurt_b = r.Gurt_oben_b;
}

// Older records: all members alike, as the outer stud.
void Set_Holz_Glieder_gleich(Holz_Daten& r) {
  r.Gurte_gleich = r.Rippe_Option = r.Gurt_Option = 1;
  r.Rippe_innen_Option = r.Gurt_unten_Option = 1;
  r.Rippen_gleich = r.Standard_Rippenabstand = 1;
  r.Rippe_innen_Art = r.Gurt_Art = r.Gurt_unten_Art = r.Rippe_Art;
  r.Rippe_innen_Guete = r.Gurt_Guete = r.Gurt_unten_Guete = r.Rippe_Guete;
  r.Rippe_innen_b = r.Gurt_oben_b = r.Gurt_unten_b = r.Rippe_b;
}

bool Read_Holz_Zeilen(Token_Reader& in, Holz_Daten& r, int& v) {
  in.I(v, "Version", INT_MIN, INT_MAX);
  if (!in.ok()) return false;
  if (v < 96) return true;

  Read_Holz_Tafel(in, r);
  Read_Holz_Seiten(in, r);
  // The conversions apply to values that were read.
  if (v < 204 && in.ok()) Convert_Holz_vor_204(r);
  Read_Holz_Stuetze_Schalter(in, r, v);
  r.GammaM_VM = 1.1;
  r.GammaM = 1.3;
  r.GammaM_grund = 1.3;
  r.GammaM_ausserg = 1.0;
  if (v < 200) {
    if (!in.ok()) return false;
    Convert_Holz_VM_vor_200(r);
  } else {
    Read_Holz_VM_Werte(in, r);
  }
  if (v > 202) {
    Read_Freies_Material(in, r.Frei[0]);
    Read_Freies_Material(in, r.Frei[1]);
  } else {
    r.Frei[0].Lochleibung_aktiv = 0;
    r.Frei[1].Lochleibung_aktiv = 0;
  }
  if (v > 299) Read_Holz_Glieder(in, r);
  else Set_Holz_Glieder_gleich(r);
  if (v > 300) {
    in.I(r.Check_Anker.Nur_Randfeld, "Check_Anker.Nur_Randfeld");
    for (int k = 0; k < 10; ++k) in.Skip_I("Kennung");
  }
  // The option is what the file says: off unless the record keeps it (the
  // value in memory before reading must not survive into the calculation).
  r.VM_Option7[0] = r.VM_Option7[1] = 0;
  if (v > 301) {
    in.I(r.VM_Option7[0], "VM_Option7", 0, 1);
    in.I(r.VM_Option7[1], "VM_Option7", 0, 1);
  }
  r.Hinten_wie_vorne = 0;
  // The studs' service class is derived (the stored value is not read).
  r.Nutzungsklasse_Rippen = Get_Holz_Nutzungsklasse_Rippen(r);
  r.Satztext.clear();
  return in.ok();
}

}  // namespace

timber::VM_Abmessungen Get_Holz_VM_Abmessungen(const Holz_Daten& r, int s) {
  const double t = s >= 0 && s <= 1 ? r.Beplankung_t[s] : 0.0;
  return VM_Abmessungen_aus(r, s, t, kHolz_Bereiche.Beplankung_t.field);
}

const char* Holz_VM_Seitenkopf(int s) { return s == 0 ? "Verbindungsmittel hinten: " : "Verbindungsmittel vorne: "; }

std::string Holz_VM_Seitenbefund(int s, const std::string& befund) {
  if (befund.empty()) return befund;
  return Holz_VM_Seitenkopf(s) + befund;
}

namespace {

bool Beplankt(const Holz_Daten& r, int s) {
  return s >= 0 && s <= 1 && r.Beplankung_Art[s] != kHolz_Ohne_Beplankung;
}

}  // namespace

bool Is_Holz_Seite_frei(const Holz_Daten& r, int s) {
  return Beplankt(r, s) && timber::Is_Freies_Material(r.Beplankung_Art[s], r.Beplankung_Guete[s]) != 0;
}

void Kopiere_Holz_VM_Werte(Holz_Daten& r, int von, int nach) {
  r.Nutzungsklasse[nach] = r.Nutzungsklasse[von];
  r.VM_Abstand[nach] = r.VM_Abstand[von];
  r.VM_Zusatzreihen[nach] = r.VM_Zusatzreihen[von];
  r.VM_Typ[nach] = r.VM_Typ[von];
  r.VM_Kopf[nach] = r.VM_Kopf[von];
  r.VM_Gewinde[nach] = r.VM_Gewinde[von];
  r.VM_d[nach] = r.VM_d[von];
  r.VM_Wert4[nach] = r.VM_Wert4[von];
  r.VM_l[nach] = r.VM_l[von];
  r.VM_Wert1[nach] = r.VM_Wert1[von];
  r.VM_fu[nach] = r.VM_fu[von];
  r.VM_Wert2[nach] = r.VM_Wert2[von];
  r.VM_Wert3[nach] = r.VM_Wert3[von];
  r.VM_Katalogsatz[nach] = r.VM_Katalogsatz[von];
  r.VM_Katalogwert[nach] = r.VM_Katalogwert[von];
  r.VM_Option5[nach] = r.VM_Option5[von];
  r.VM_Option6[nach] = r.VM_Option6[von];
  r.VM_Option7[nach] = r.VM_Option7[von];
  r.VM_Option8[nach] = r.VM_Option8[von];
  r.VM_Option9[nach] = r.VM_Option9[von];
  r.VM_Option10[nach] = r.VM_Option10[von];
  r.VM_frei[nach] = r.VM_frei[von];
  r.Stoesse_horizontal[nach] = r.Stoesse_horizontal[von];
  r.Stoesse_vertikal[nach] = r.Stoesse_vertikal[von];
}

bool Is_Holz_Vorne_gespiegelt(const Holz_Daten& r) {
  return r.Vorne_wie_hinten != 0 && Beplankt(r, 0);
}

void Holz_Vorne_wie_hinten(Holz_Daten& r) {
  if (!Is_Holz_Vorne_gespiegelt(r)) return;
  Kopiere_Holz_VM_Werte(r, 0, 1);
  r.Frei[1] = r.Frei[0];
  r.Beplankung_Listenplatz[1] = r.Beplankung_Listenplatz[0];
  r.Beplankung_Art[1] = r.Beplankung_Art[0];
  r.Beplankung_Guete[1] = r.Beplankung_Guete[0];
  r.Beplankung_t[1] = r.Beplankung_t[0];
  r.VM_Wert5[1] = r.VM_Wert5[0];
  r.VM_Option1[1] = r.VM_Option1[0];
  r.VM_Option2[1] = r.VM_Option2[0];
  r.VM_Option3[1] = r.VM_Option3[0];
  r.VM_Option4[1] = r.VM_Option4[0];
}

std::string Holz_VM_Abmessung_Fehler(const Holz_Daten& r, int s) {
  if (!Beplankt(r, s)) return std::string();
  return Holz_VM_Seitenbefund(s, timber::VM_Abmessung_Fehler(Get_Holz_VM_Abmessungen(r, s)));
}

std::string Holz_VM_Laenge_Fehler(const Holz_Daten& r, int s) {
  if (!Beplankt(r, s)) return std::string();
  return Holz_VM_Seitenbefund(s, timber::VM_Laenge_Fehler(Get_Holz_VM_Abmessungen(r, s)));
}

namespace {
std::string Holz_Listenplatz_Fehler(const timber::Holz_Regeln& regeln, const Holz_Daten& r);
}  // namespace

std::string Holz_Satz_Fehler(const Holz_Daten& rec) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  // A list place outside its list: the sheet stores no such record.
  if (std::string platz = Holz_Listenplatz_Fehler(regeln, rec); !platz.empty()) return platz;
  Holz_Daten kopie = rec;
  return Holz_Bereiche_Pruefen_mit_Frei(regeln, kopie, rec);
}

std::string Holz_Freies_Material_Fehler(const Holz_Daten& r, int s) {
  if (!Is_Holz_Seite_frei(r, s)) return std::string();
  // The values its sheet shows, held as the sheet's OK holds them.
  return timber::Holzwerkstoff_Frei_Fehler(Get_Holz_Freies_Material(r, s));
}

std::string Holz_Freies_Material_Befund(const Holz_Daten& r, int s) {
  const std::string fehler = Holz_Freies_Material_Fehler(r, s);
  if (fehler.empty()) return fehler;
  return std::string(s == 0 ? "Beplankung hinten" : "Beplankung vorne") + ": freies Material: " + fehler;
}

namespace {

// The first list place of the record that is no place of the list its page
// shows it in (empty when there is none): the kinds and grades of the
// members, the column's kind, grade and form, and the sheathing of both
// sides with its grade. The member kinds are the four timber kinds and the
// product codes; a grade is a place of its kind's list (the rows of the
// I-joist products, the grades of LVL), a sheathing board's grade one of its
// board's list. The free material and "ohne" hold no grade of a list.
std::string Holz_Listenplatz_Fehler(const timber::Holz_Regeln& regeln, const Holz_Daten& r) {
  static const int kGliedarten[] = {0, 1, 2, 3, timber::HMT_Steico_LVL, timber::HMT_Steico_GLVL,
                                    timber::HMT_Steico_Wall, timber::HMT_Steico_Joist};
  struct Glied {
    const char* art_feld;
    int art;
    const char* guete_feld;
    int guete;
  };
  const Glied glieder[] = {{"Rippe_Art", r.Rippe_Art, "Rippe_Guete", r.Rippe_Guete},
                           {"Gurt_Art", r.Gurt_Art, "Gurt_Guete", r.Gurt_Guete},
                           {"Rippe_innen_Art", r.Rippe_innen_Art, "Rippe_innen_Guete", r.Rippe_innen_Guete},
                           {"Gurt_unten_Art", r.Gurt_unten_Art, "Gurt_unten_Guete", r.Gurt_unten_Guete}};
  for (const Glied& g : glieder) {
    if (std::find(std::begin(kGliedarten), std::end(kGliedarten), g.art) == std::end(kGliedarten))
      return Listenplatz_Befund(g.art_feld, g.art);
    const int anzahl = timber::Get_Material_Choice_List(regeln, g.art, 0).count;
    if (anzahl > 0 && !Ist_Listenplatz(g.guete, anzahl)) return Listenplatz_Befund(g.guete_feld, g.guete, anzahl);
  }
  int arten = 0;
  timber::Init_Material_Stringlists(regeln, -1, nullptr, &arten, 0);
  if (!Ist_Listenplatz(r.Stuetze_Art, arten)) return Listenplatz_Befund("Stuetze_Art", r.Stuetze_Art, arten);
  const int gueten = timber::Get_Material_Choice_List(regeln, r.Stuetze_Art, 0).count;
  if (gueten > 0 && !Ist_Listenplatz(r.Stuetze_Guete, gueten))
    return Listenplatz_Befund("Stuetze_Guete", r.Stuetze_Guete, gueten);
  if (!Ist_Listenplatz(r.Stuetze_Form, 2)) return Listenplatz_Befund("Stuetze_Form", r.Stuetze_Form, 2);
  for (int s = 0; s < 2; ++s) {
    const int art = r.Beplankung_Art[s];
    const std::string feld = "Beplankung_Art_" + std::to_string(s);
    // No sheathing, or the free material (marked by its kind or its grade,
    // whichever code a file holds): no list place to check.
    if (art == kHolz_Ohne_Beplankung || art == kHolz_Freie_Beplankung || Is_Holz_Seite_frei(r, s)) continue;
    if (art < 4 || art > 11) return Listenplatz_Befund(feld.c_str(), art);
    const int anzahl = timber::Get_Material_Choice_List(regeln, art, 0).count;
    const std::string guete = "Beplankung_Guete_" + std::to_string(s);
    if (anzahl > 0 && !Ist_Listenplatz(r.Beplankung_Guete[s], anzahl))
      return Listenplatz_Befund(guete.c_str(), r.Beplankung_Guete[s], anzahl);
  }
  return std::string();
}

}  // namespace

std::string Holz_Bereiche_Pruefen_mit_Frei(const timber::Holz_Regeln& regeln, Holz_Daten& r, const Holz_Daten& vorher) {
  std::string f = Holz_Bereiche_Pruefen(r, vorher, kHolz_Ohne_Beplankung);
  // Both sides as stored, a front "wie hinten" too: the calculation takes
  // what is stored, and the page copies the back over such a front before
  // its "bestätigen" checks it (Holz_Vorne_wie_hinten), so a front made
  // from the back is checked with the back's values there.
  // A free sheathing material: the values its page shows. One outside its
  // range leaves the side's material as it was before reading.
  for (int s = 0; s < 2; ++s) {
    const std::string g = Holz_Freies_Material_Befund(r, s);
    if (g.empty()) continue;
    if (f.empty()) f = g;
    r.Frei[s] = vorher.Frei[s];
  }
  // A thickness that the side's board does not come in (the page clamps it
  // to the board's range, or sets a Fermacell board's own): named, not taken.
  for (int s = 0; s < 2; ++s) {
    const std::string g = Holz_Beplankung_Dicke_Fehler(regeln, r, s);
    if (g.empty()) continue;
    if (f.empty()) f = g;
    r.Beplankung_t[s] = vorher.Beplankung_t[s];
    r.VM_Arbeitsdaten.Beplankung_t[s] = vorher.VM_Arbeitsdaten.Beplankung_t[s];
  }
  // A fastener that cannot be (a shank thicker than its head, an effective
  // length beyond the fastener, a fastener that ends in the sheathing):
  // named, its dimensions and the sheathing's thickness not taken.
  for (int s = 0; s < 2; ++s) {
    const std::string g = Holz_VM_Abmessung_Fehler(r, s);
    if (g.empty()) continue;
    if (f.empty()) f = g;
    r.VM_d[s] = vorher.VM_d[s];
    r.VM_Wert4[s] = vorher.VM_Wert4[s];
    r.VM_l[s] = vorher.VM_l[s];
    r.VM_Wert5[s] = vorher.VM_Wert5[s];
    // The catalogue choice was searched for the refused dimensions.
    r.VM_Katalogsatz[s] = vorher.VM_Katalogsatz[s];
    r.VM_Katalogwert[s] = vorher.VM_Katalogwert[s];
    r.Beplankung_t[s] = vorher.Beplankung_t[s];
    r.VM_Arbeitsdaten.Beplankung_t[s] = vorher.VM_Arbeitsdaten.Beplankung_t[s];
  }
  return f;
}

namespace {

// The record as its lines are written.
std::string Holz_Zeilen(const Holz_Daten& r) {
  char* bytes = nullptr;
  std::size_t size = 0;
  FILE* f = open_memstream(&bytes, &size);
  if (f == nullptr) return std::string();
  Write_Holz_Daten(f, r);
  std::fclose(f);
  std::string text = bytes != nullptr ? std::string(bytes, size) : std::string();
  std::free(bytes);
  return text;
}

// The place of the word of "wie hinten" among the record's words (after the
// version).
constexpr std::size_t kWort_Vorne_wie_hinten = 1;

}  // namespace

std::string Holz_Vorne_nicht_wie_hinten(const timber::Holz_Regeln& regeln, const Holz_Daten& r) {
  if (!Is_Holz_Vorne_gespiegelt(r)) return std::string();
  Holz_Daten wie_hinten = r;
  Holz_Vorne_wie_hinten(wie_hinten);
  // The values of a free board count only where the back is one.
  if (!Is_Holz_Seite_frei(r, 0)) wie_hinten.Frei[1] = r.Frei[1];
  if (Holz_Zeilen(wie_hinten) == Holz_Zeilen(r)) return std::string();
  const auto name = [&](int s) {
    return Beplankt(r, s) ? timber::Get_Material_Name(regeln, r.Beplankung_Art[s], r.Beplankung_Guete[s])
                          : std::string("ohne Beplankung");
  };
  const std::string vorne = name(1), hinten = name(0);
  const std::string was = vorne != hinten ? "die Beplankung vorne (" + vorne + ") ist nicht die hintere (" + hinten + ")"
                                          : "die Beplankung vorne (" + vorne +
                                                ") weicht in Dicke, Verbindungsmittel oder Stößen von der hinteren ab";
  return "»Beplankung vorne wie hinten« ist gesetzt, aber " + was +
         " - die vordere wird gerechnet, wie sie gespeichert ist, »wie hinten« ausgeschaltet";
}

bool Read_Holz_Daten(FILE* file, Holz_Daten& r) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Load_Holz_Kataloge();
  const Holz_Daten vorher = r;
  Token_Reader in(file);
  int version = 0;
  const bool ok = Read_Holz_Zeilen(in, r, version);
  r.Lesehinweise.clear();
  r.Geaenderte_Worte.clear();
  // A front "wie hinten" that holds other values than the back (a file the
  // program does not write: it copies the back over such a front before it
  // saves) is taken one way, the same on the page and in the calculation:
  // as its own front, as stored and as calculated before, and named.
  if (ok) {
    const std::string hinweis = Holz_Vorne_nicht_wie_hinten(regeln, r);
    if (!hinweis.empty()) {
      r.Vorne_wie_hinten = 0;
      r.Lesehinweise.push_back(hinweis);
      r.Geaenderte_Worte.push_back(kWort_Vorne_wie_hinten);
    }
  }
  // A record with a missing, malformed, non-finite or out-of-range value is
  // not calculated: its element says why.
  r.Lesefehler = in.Fehler();
  // A list place outside its list (records of the present layout; older
  // ones hold codes their conversion maps).
  if (r.Lesefehler.empty() && ok && version >= 300) r.Lesefehler = Holz_Listenplatz_Fehler(regeln, r);
  const std::string bereich = Holz_Bereiche_Pruefen_mit_Frei(regeln, r, vorher);
  if (r.Lesefehler.empty()) r.Lesefehler = bereich;
  return ok && r.Lesefehler.empty();
}

timber::Holz_Regeln Projekt_Holz_Regeln() {
  return timber::Holz_Regeln_des_Codes(Get_Design_Code(), Get_NAD_EC5_Params());
}

timber::VM_Ergebnis Get_Holz_VM_Ergebnis(const Holz_Daten& rec, int side, int fall) {
  timber::VM_Ergebnis e{};
  if (side >= 0 && side < 2 && fall >= 0 && fall < 4)
    std::memcpy(&e, rec.VM_Ergebnis[side][fall], sizeof e);
  return e;
}

timber::VM_Ergebnis Get_Holz_Massgebendes_VM(const Holz_Daten& rec, int side) {
  // In the design-value method the connections are compared by the design
  // values they give (each member with its own k_mod and γ_M), in the other
  // methods by R_k.
  const bool bemessung = Is_Holz_Bemessungswerte_Verfahren(rec, side);
  const auto wert = [bemessung](const timber::VM_Ergebnis& e) { return bemessung ? e.Rd : e.Rk; };
  timber::VM_Ergebnis best = Get_Holz_VM_Ergebnis(rec, side, 0);
  for (int fall = 1; fall < 4; ++fall) {
    const timber::VM_Ergebnis e = Get_Holz_VM_Ergebnis(rec, side, fall);
    if (wert(e) < wert(best)) best = e;
  }
  return best;
}

bool Is_Holz_Bemessungswerte_Verfahren(const Holz_Daten& rec, int side) {
  return side >= 0 && side < 2 && rec.VM_Option3[side] == timber::kVM_Bemessungswerte_Verfahren;
}

void Set_Holz_VM_Ergebnis(Holz_Daten& rec, int side, int fall, const timber::VM_Ergebnis& e) {
  if (side >= 0 && side < 2 && fall >= 0 && fall < 4)
    std::memcpy(rec.VM_Ergebnis[side][fall], &e, sizeof e);
}

timber::Holzwerkstoff_Frei Get_Holz_Freies_Material(const Holz_Daten& rec, int side) {
  timber::Holzwerkstoff_Frei m{};
  if (side < 0 || side > 1) return m;
  const Holz_Freies_Material& f = rec.Frei[side];
  m.Typ = f.Typ;
  std::memcpy(m.Name, f.Name, sizeof m.Name);
  std::copy(std::begin(f.E_mean), std::end(f.E_mean), m.E_mean);
  std::copy(std::begin(f.G_mean), std::end(f.G_mean), m.G_mean);
  m.rho_k = f.rho_k;
  std::copy(std::begin(f.fm_k), std::end(f.fm_k), m.fm_k);
  std::copy(std::begin(f.ft_k), std::end(f.ft_k), m.ft_k);
  std::copy(std::begin(f.fc_k), std::end(f.fc_k), m.fc_k);
  std::copy(std::begin(f.fv_k), std::end(f.fv_k), m.fv_k);
  for (int r = 0; r < 3; ++r) std::copy(std::begin(f.kmod[r]), std::end(f.kmod[r]), m.kmod[r]);
  std::copy(std::begin(f.kdef), std::end(f.kdef), m.kdef);
  m.gamma_M = f.gamma_M;
  m.Lochleibung = {f.Lochleibung[0], f.Lochleibung[1], f.Lochleibung[2], f.Lochleibung[3],
                   f.Lochleibung_aktiv};
  return m;
}

void Set_Holz_Freies_Material(Holz_Daten& rec, int side, const timber::Holzwerkstoff_Frei& m) {
  if (side < 0 || side > 1) return;
  Holz_Freies_Material& f = rec.Frei[side];
  f.Typ = m.Typ;
  std::memcpy(f.Name, m.Name, sizeof f.Name);
  f.Name[sizeof f.Name - 1] = '\0';
  std::copy(std::begin(m.E_mean), std::end(m.E_mean), f.E_mean);
  std::copy(std::begin(m.G_mean), std::end(m.G_mean), f.G_mean);
  f.rho_k = m.rho_k;
  std::copy(std::begin(m.fm_k), std::end(m.fm_k), f.fm_k);
  std::copy(std::begin(m.ft_k), std::end(m.ft_k), f.ft_k);
  std::copy(std::begin(m.fc_k), std::end(m.fc_k), f.fc_k);
  std::copy(std::begin(m.fv_k), std::end(m.fv_k), f.fv_k);
  for (int r = 0; r < 3; ++r) std::copy(std::begin(m.kmod[r]), std::end(m.kmod[r]), f.kmod[r]);
  std::copy(std::begin(m.kdef), std::end(m.kdef), f.kdef);
  f.gamma_M = m.gamma_M;
  f.Lochleibung[0] = m.Lochleibung.c0;
  f.Lochleibung[1] = m.Lochleibung.c1;
  f.Lochleibung[2] = m.Lochleibung.c2;
  f.Lochleibung[3] = m.Lochleibung.c3;
  f.Lochleibung_aktiv = m.Lochleibung.Aktiv;
}

}  // namespace kuvo
