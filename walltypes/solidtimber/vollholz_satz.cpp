// The solid timber wall record: defaults, colours and project-file lines.
#include <cmath>
#include <cstring>
#include <string>

#include "clt/bsp_freimaterial.h"
#include "clt/bsp_querschnitt.h"
#include "host/velkwin.h"
#include "walltypes/solidtimber/vollholz.h"

namespace kuvo {

static_assert(sizeof(clt::BSP_Produkt) == kVollholz_Aufbau_Bytes,
              "the model keeps the free build-up by its size");
static_assert(sizeof(timber::VM_Ergebnis) == kVollholz_VM_Ergebnis_Bytes,
              "the model keeps the connection result by its size");

clt::BSP_Produkt Get_Freier_Aufbau(const Vollholz_Daten& rec) {
  clt::BSP_Produkt p;
  std::memcpy(&p, rec.Freier_Aufbau, sizeof p);
  return p;
}
void Set_Freier_Aufbau(Vollholz_Daten& rec, const clt::BSP_Produkt& p) {
  std::memcpy(rec.Freier_Aufbau, &p, sizeof p);
}
timber::VM_Ergebnis Get_BSTH_VM_Ergebnis(const Vollholz_Daten& rec) {
  timber::VM_Ergebnis e;
  std::memcpy(&e, rec.BSTH_Schubfluss.VM_Ergebnis, sizeof e);
  return e;
}
void Set_BSTH_VM_Ergebnis(Vollholz_Daten& rec, const timber::VM_Ergebnis& e) {
  std::memcpy(rec.BSTH_Schubfluss.VM_Ergebnis, &e, sizeof e);
}

namespace {

Vollholz_Farben_t g_farben;
bool g_farben_fest = false;

void Farben_festlegen() {
  if (!g_farben_fest) {
    g_farben.Grau = Nearest_RGB_Color_(190, 190, 190);
    g_farben.Kopf_links = Nearest_RGB_Color_(237, 230, 201);
    g_farben.Kopf_rechts = Nearest_RGB_Color_(230, 213, 183);
    g_farben.Koerper_links = Nearest_RGB_Color_(245, 243, 226);
    g_farben.Koerper_rechts = Nearest_RGB_Color_(240, 230, 213);
    g_farben_fest = true;
  }
}

}  // namespace

const Vollholz_Farben_t& Vollholz_Farben() {
  Farben_festlegen();
  return g_farben;
}

void Init_Vollholz_Defaults(Vollholz_Daten& rec) {
  Farben_festlegen();
  // The field initialisers of the record are the defaults of a new wall:
  // top layers vertical, service class 1, d = 100 mm, boards 100/100 mm,
  // every check switched on (BSTH buckling off), n = 100, a = 50 mm,
  // b = 0.25, lamellae of grade 5, 40 mm, nails 2.8 × 65 mm at 50 mm.
  rec = Vollholz_Daten{};
}

// ---- Writing ----------------------------------------------------------------

void Write_Vollholz_Daten(FILE* f, Vollholz_Daten& rec) {
  if (f == nullptr) return;
  std::fprintf(f, "%d %d %d %d %d %d %f %f %f\n", kVollholz_Version, rec.Hersteller, rec.Produkt,
               rec.Freies_Material, rec.Decklagen_vertikal, rec.Nutzungsklasse, rec.Wanddicke,
               rec.Brett_b, rec.Brett_e);
  std::fprintf(f, "%d %d %d %d\n", rec.BSPH_Normalspannung.Schalter, rec.BSPH_Normalspannung.Knicken,
               rec.BSPH_Schub.Schalter, rec.BSPH_Torsion.Schalter);
  // Lines 3 to 5: name (encoded, "Frei" when empty), strengths, layers.
  clt::BSP_Produkt p = Get_Freier_Aufbau(rec);
  if (p.Name[0] == '\0') clt::Set_BSP_Name(p.Name, "Frei");
  clt::Write_Freies_Material_Zeilen(f, p);
  std::fprintf(f, " %d  %lf %d %d %d\n", rec.Wandtyp, rec.BSTH_Lamellendicke, rec.BSTH_Holzart,
               rec.BSTH_Guete, rec.BSTH_Stoss);
  const Vollholz_VM_Einstellungen& v = rec.VM_Einstellungen;
  for (int s = 0; s < 2; ++s) {
    std::fprintf(f, " %d %d %d %d %d\n", v.VM_Typ[s], v.VM_Option1[s], v.VM_Laengenwahl[s],
                 v.VM_Katalogsatz[s], v.VM_Katalogwert[s]);
    std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", v.VM_Wert1[s], v.VM_fu[s],
                 v.VM_Wert2[s], v.VM_Wert3[s], v.VM_d[s], v.VM_Wert4[s], v.VM_l[s], v.VM_Wert5[s],
                 v.VM_Abstand[s]);
    std::fprintf(f, " %d %d %d %d %d %d\n", v.VM_Option2[s], v.VM_Kopf[s], v.VM_Gewinde[s],
                 v.VM_Option3[s], v.VM_Option4[s], v.VM_Zusatzreihen[s]);
    std::fprintf(f, " %d %d %d %d %d %d %d\n", v.VM_Option5[s], v.VM_Option6[s], v.VM_Option7[s],
                 v.VM_frei[s], v.VM_Option8[s], v.VM_Option9[s], v.VM_Option10[s]);
  }
  std::fprintf(f, " %d %d %d %d\n", v.Holzart_Nadelholz, v.Holzart_Douglasie, v.Fasersaettigung,
               v.Rk_erhoehen);
  const BSTH_Normalspannung_Block& bn = rec.BSTH_Normalspannung;
  std::fprintf(f, "%d %d %d %d\n", bn.Schalter, bn.Knicken_senkrecht, bn.Knicken_in_Ebene,
               rec.BSTH_Schubfluss.Schalter);
  std::fprintf(f, "%d %d %d %lf %lf\n", rec.BSTH_Stoss, rec.BSTH_Holzart, rec.BSTH_Guete,
               rec.BSTH_Lamellendicke, rec.BSTH_Ausmitte);
  std::fprintf(f, "%d %lf\n", rec.BSTH_Verformung.Schalter, rec.BSTH_Verformung.n);
  std::fprintf(f, "%d %lf\n", rec.BSPH_Verformung.Schalter, rec.BSPH_Verformung.n);
  std::fprintf(f, "%d %lf %lf\n", rec.BSPH_Anker.Schalter, rec.BSPH_Anker.a, rec.BSPH_Anker.b);
  std::fprintf(f, "%d %lf %lf\n", rec.BSTH_Anker.Schalter, rec.BSTH_Anker.a, rec.BSTH_Anker.b);
  std::fprintf(f, " %lf  %lf  \n", p.Rollschubfestigkeit, p.Abbrandgeschwindigkeit);
  // The stored BSTH deformation block is tidied after writing.
  if (rec.BSTH_Verformung.Schalter != 0 && rec.BSTH_Verformung.Schalter != 1)
    rec.BSTH_Verformung.Schalter = 0;
  if (rec.BSTH_Verformung.n < 0.0 || rec.BSTH_Verformung.n > 99999.0) rec.BSTH_Verformung.n = 0.0;
}

// ---- Reading ----------------------------------------------------------------

namespace {

bool Endlich(double x) { return std::isfinite(x); }

// Skips `n` blank-separated words.
bool Woerter_ueberspringen(FILE* f, long n) {
  for (long i = 0; i < n; ++i)
    if (std::fscanf(f, "%*s") == EOF) return false;
  return true;
}

// Lines 3 to 5 into the free build-up. A build-up of more than 20 layers
// (beyond the record's room) is skipped whole and refused; the build-up then
// keeps its values and `verweigert` is set. False when the lines cannot be
// read at all.
bool Lies_Aufbau(FILE* f, Vollholz_Daten& rec, bool& verweigert) {
  verweigert = false;
  clt::BSP_Produkt p = Get_Freier_Aufbau(rec);
  const long start = std::ftell(f);
  if (clt::Read_Freies_Material_Zeilen(f, p) == 1) {
    clt::Freies_Material_nach_Lesen(p);  // top layer in x, section values
    Set_Freier_Aufbau(rec, p);
    return true;
  }
  // Not taken: find out whether the layer count was the reason.
  if (start < 0 || std::fseek(f, start, SEEK_SET) != 0) return false;
  int verleimt = 0, n = 0;
  double fv = 0, ftor = 0;
  if (std::fscanf(f, "%*s") == EOF) return false;
  if (std::fscanf(f, "%d%lf%lf%d", &verleimt, &fv, &ftor, &n) != 4) return false;
  if (n <= clt::kBSP_Max_Lagen) return false;  // malformed for another reason
  if (!Woerter_ueberspringen(f, 4L * n)) return false;
  verweigert = true;
  return true;
}

}  // namespace

bool Read_Vollholz_Daten(FILE* f, Vollholz_Daten& rec, std::string* meldung) {
  if (f == nullptr) return false;
  // Line 1.
  int v = 0, hersteller = 0, produkt = 0, frei = 0, decklagen = 0, nkl = 0;
  double d = 0, bb = 0, be = 0;
  if (std::fscanf(f, "%d%d%d%d%d%d%lf%lf%lf", &v, &hersteller, &produkt, &frei, &decklagen, &nkl, &d,
                  &bb, &be) != 9)
    return false;
  rec.Hersteller = hersteller;
  rec.Produkt = produkt;
  rec.Freies_Material = frei;
  rec.Decklagen_vertikal = decklagen;
  rec.Nutzungsklasse = nkl;
  rec.Wanddicke = d;
  rec.Brett_b = bb;
  rec.Brett_e = be;
  // Line 2.
  int s[4] = {0, 0, 0, 0};
  if (std::fscanf(f, "%d%d%d%d", &s[0], &s[1], &s[2], &s[3]) != 4) return false;
  rec.BSPH_Normalspannung.Schalter = s[0];
  rec.BSPH_Normalspannung.Knicken = s[1];
  rec.BSPH_Schub.Schalter = s[2];
  rec.BSPH_Torsion.Schalter = s[3];
  // Lines 3 to 5.
  bool verweigert = false;
  if (!Lies_Aufbau(f, rec, verweigert)) return false;
  if (verweigert && meldung != nullptr)
    *meldung = "Freies Material mit mehr als 20 Brettlagen - der Aufbau wird nicht übernommen";
  const bool ok = !verweigert;
  // Line 6.
  int wandtyp = 0, holzart = 0, guete = 0, stoss = 0;
  double lamelle = 0;
  if (std::fscanf(f, "%d%lf%d%d%d", &wandtyp, &lamelle, &holzart, &guete, &stoss) != 5) return false;
  rec.Wandtyp = wandtyp;
  rec.BSTH_Lamellendicke = lamelle;
  rec.BSTH_Holzart = holzart;
  rec.BSTH_Guete = guete;
  rec.BSTH_Stoss = stoss;
  // The fastener lines of both sides.
  Vollholz_VM_Einstellungen& vm = rec.VM_Einstellungen;
  for (int k = 0; k < 2; ++k) {
    int i1[5];
    double w[9];
    int i2[6];
    int i3[7];
    if (std::fscanf(f, "%d%d%d%d%d", &i1[0], &i1[1], &i1[2], &i1[3], &i1[4]) != 5) return false;
    if (std::fscanf(f, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6],
                    &w[7], &w[8]) != 9)
      return false;
    for (double x : w)
      if (!Endlich(x)) return false;
    if (std::fscanf(f, "%d%d%d%d%d%d", &i2[0], &i2[1], &i2[2], &i2[3], &i2[4], &i2[5]) != 6) return false;
    if (std::fscanf(f, "%d%d%d%d%d%d%d", &i3[0], &i3[1], &i3[2], &i3[3], &i3[4], &i3[5], &i3[6]) != 7)
      return false;
    vm.VM_Typ[k] = i1[0];
    vm.VM_Option1[k] = i1[1];
    vm.VM_Laengenwahl[k] = i1[2];
    vm.VM_Katalogsatz[k] = i1[3];
    vm.VM_Katalogwert[k] = i1[4];
    vm.VM_Wert1[k] = w[0];
    vm.VM_fu[k] = w[1];
    vm.VM_Wert2[k] = w[2];
    vm.VM_Wert3[k] = w[3];
    vm.VM_d[k] = w[4];
    vm.VM_Wert4[k] = w[5];
    vm.VM_l[k] = w[6];
    vm.VM_Wert5[k] = w[7];
    vm.VM_Abstand[k] = w[8];
    vm.VM_Option2[k] = i2[0];
    vm.VM_Kopf[k] = i2[1];
    vm.VM_Gewinde[k] = i2[2];
    vm.VM_Option3[k] = i2[3];
    vm.VM_Option4[k] = i2[4];
    vm.VM_Zusatzreihen[k] = i2[5];
    vm.VM_Option5[k] = i3[0];
    vm.VM_Option6[k] = i3[1];
    vm.VM_Option7[k] = i3[2];
    vm.VM_frei[k] = i3[3];
    vm.VM_Option8[k] = i3[4];
    vm.VM_Option9[k] = i3[5];
    vm.VM_Option10[k] = i3[6];
  }
  // Line 8.
  int art[4];
  if (std::fscanf(f, "%d%d%d%d", &art[0], &art[1], &art[2], &art[3]) != 4) return false;
  vm.Holzart_Nadelholz = art[0];
  vm.Holzart_Douglasie = art[1];
  vm.Fasersaettigung = art[2];
  vm.Rk_erhoehen = art[3];
  if (v < 4) return ok;
  // Lines 9 to 11.
  int bs[4];
  if (std::fscanf(f, "%d%d%d%d", &bs[0], &bs[1], &bs[2], &bs[3]) != 4) return false;
  rec.BSTH_Normalspannung.Schalter = bs[0];
  rec.BSTH_Normalspannung.Knicken_senkrecht = bs[1];
  rec.BSTH_Normalspannung.Knicken_in_Ebene = bs[2];
  rec.BSTH_Schubfluss.Schalter = bs[3];
  double ausmitte = 0;
  if (std::fscanf(f, "%d%d%d%lf%lf", &stoss, &holzart, &guete, &lamelle, &ausmitte) != 5) return false;
  rec.BSTH_Stoss = stoss;
  rec.BSTH_Holzart = holzart;
  rec.BSTH_Guete = guete;
  rec.BSTH_Lamellendicke = lamelle;
  rec.BSTH_Ausmitte = ausmitte;
  int schalter = 0;
  double n = 0;
  if (std::fscanf(f, "%d%lf", &schalter, &n) != 2) return false;
  rec.BSTH_Verformung.Schalter = schalter;
  rec.BSTH_Verformung.n = n;
  if (v < 5) return ok;
  // Line 12, then 13 and 14, then 15.
  if (std::fscanf(f, "%d%lf", &schalter, &n) != 2) return false;
  rec.BSPH_Verformung.Schalter = schalter;
  rec.BSPH_Verformung.n = n;
  if (v > 5) {
    for (Vollholz_Anker_Block* b : {&rec.BSPH_Anker, &rec.BSTH_Anker}) {
      double a = 0, bz = 0;
      if (std::fscanf(f, "%d%lf%lf", &schalter, &a, &bz) != 3) return false;
      b->Schalter = schalter;
      b->a = a;
      b->b = bz;
    }
  }
  if (v > 7) {
    double fr = 0, abbrand = 0;
    if (std::fscanf(f, "%lf%lf", &fr, &abbrand) != 2) return false;
    if (!verweigert) {
      clt::BSP_Produkt p = Get_Freier_Aufbau(rec);
      p.Rollschubfestigkeit = fr;
      p.Abbrandgeschwindigkeit = abbrand;
      clt::Calc_BSP_Produkt(&p);
      Set_Freier_Aufbau(rec, p);
    }
  }
  return ok;
}

}  // namespace kuvo
