// The solid timber wall record: defaults, colours and project-file lines.
#include <cmath>
#include <cstring>
#include <string>

#include "clt/bsp_frei_bereiche.h"
#include "clt/bsp_freimaterial.h"
#include "common/cformat.h"
#include "common/files/satzleser.h"
#include "clt/bsp_querschnitt.h"
#include "host/velkwin.h"
#include "model/vollholz_bereiche.h"
#include "timber/fasteners/vm_bereiche.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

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

const Vollholz_Farben_t& Vollholz_Farben() {
  // Fixed at the first request (the host's palette does not change).
  static const Vollholz_Farben_t kFarben = [] {
    Vollholz_Farben_t f{};
    f.Grau = Nearest_RGB_Color_(190, 190, 190);
    f.Kopf_links = Nearest_RGB_Color_(237, 230, 201);
    f.Kopf_rechts = Nearest_RGB_Color_(230, 213, 183);
    f.Koerper_links = Nearest_RGB_Color_(245, 243, 226);
    f.Koerper_rechts = Nearest_RGB_Color_(240, 230, 213);
    return f;
  }();
  return kFarben;
}

void Init_Vollholz_Defaults(Vollholz_Daten& rec) {
  Vollholz_Farben();  // the colours fixed with the first record, as the pages show them
  // The field initialisers of the record are the defaults of a new wall:
  // top layers vertical, service class 1, d = 100 mm, boards 100/100 mm,
  // every check switched on (BSTH buckling off), n = 100, a = 50 mm,
  // b = 0.25, lamellae of grade 5, 40 mm, nails 2.8 × 65 mm at 50 mm.
  rec = Vollholz_Daten{};
}

// ---- Writing ----------------------------------------------------------------

void Write_Vollholz_Daten(FILE* f, Vollholz_Daten& rec) {
  if (f == nullptr) return;
  Print_Kept(f, "%d %d %d %d %d %d %f %f %f\n", kVollholz_Version, rec.Hersteller, rec.Produkt,
               rec.Freies_Material, rec.Decklagen_vertikal, rec.Nutzungsklasse, rec.Wanddicke,
               rec.Brett_b, rec.Brett_e);
  Print_Kept(f, "%d %d %d %d\n", rec.BSPH_Normalspannung.Schalter, rec.BSPH_Normalspannung.Knicken,
               rec.BSPH_Schub.Schalter, rec.BSPH_Torsion.Schalter);
  // Lines 3 to 5: name (encoded, "Frei" when empty), strengths, layers.
  clt::BSP_Produkt p = Get_Freier_Aufbau(rec);
  if (p.Name[0] == '\0') clt::Set_BSP_Name(p.Name, "Frei");
  clt::Write_Freies_Material_Zeilen(f, p);
  Print_Kept(f, " %d  %lf %d %d %d\n", rec.Wandtyp, rec.BSTH_Lamellendicke, rec.BSTH_Holzart,
               rec.BSTH_Guete, rec.BSTH_Stoss);
  const Vollholz_VM_Einstellungen& v = rec.VM_Einstellungen;
  for (int s = 0; s < 2; ++s) {
    Print_Kept(f, " %d %d %d %d %d\n", v.VM_Typ[s], v.VM_Option1[s], v.VM_Laengenwahl[s],
                 v.VM_Katalogsatz[s], v.VM_Katalogwert[s]);
    Print_Kept(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", v.VM_Wert1[s], v.VM_fu[s],
                 v.VM_Wert2[s], v.VM_Wert3[s], v.VM_d[s], v.VM_Wert4[s], v.VM_l[s], v.VM_Wert5[s],
                 v.VM_Abstand[s]);
    Print_Kept(f, " %d %d %d %d %d %d\n", v.VM_Option2[s], v.VM_Kopf[s], v.VM_Gewinde[s],
                 v.VM_Option3[s], v.VM_Option4[s], v.VM_Zusatzreihen[s]);
    Print_Kept(f, " %d %d %d %d %d %d %d\n", v.VM_Option5[s], v.VM_Option6[s], v.VM_Option7[s],
                 v.VM_frei[s], v.VM_Option8[s], v.VM_Option9[s], v.VM_Option10[s]);
  }
  Print_Kept(f, " %d %d %d %d\n", v.Holzart_Nadelholz, v.Holzart_Douglasie, v.Fasersaettigung,
               v.Rk_erhoehen);
  const BSTH_Normalspannung_Block& bn = rec.BSTH_Normalspannung;
  Print_Kept(f, "%d %d %d %d\n", bn.Schalter, bn.Knicken_senkrecht, bn.Knicken_in_Ebene,
               rec.BSTH_Schubfluss.Schalter);
  Print_Kept(f, "%d %d %d %lf %lf\n", rec.BSTH_Stoss, rec.BSTH_Holzart, rec.BSTH_Guete,
               rec.BSTH_Lamellendicke, rec.BSTH_Ausmitte);
  Print_Kept(f, "%d %lf\n", rec.BSTH_Verformung.Schalter, rec.BSTH_Verformung.n);
  Print_Kept(f, "%d %lf\n", rec.BSPH_Verformung.Schalter, rec.BSPH_Verformung.n);
  Print_Kept(f, "%d %lf %lf\n", rec.BSPH_Anker.Schalter, rec.BSPH_Anker.a, rec.BSPH_Anker.b);
  Print_Kept(f, "%d %lf %lf\n", rec.BSTH_Anker.Schalter, rec.BSTH_Anker.a, rec.BSTH_Anker.b);
  Print_Kept(f, " %lf  %lf  \n", p.Rollschubfestigkeit, p.Abbrandgeschwindigkeit);
  // The stored BSTH deformation block is tidied after writing.
  if (rec.BSTH_Verformung.Schalter != 0 && rec.BSTH_Verformung.Schalter != 1)
    rec.BSTH_Verformung.Schalter = 0;
  if (rec.BSTH_Verformung.n < 0.0 || rec.BSTH_Verformung.n > 99999.0) rec.BSTH_Verformung.n = 0.0;
}

// ---- Reading ----------------------------------------------------------------

namespace {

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
bool Lies_Aufbau(const timber::Holz_Regeln& regeln, FILE* f, Vollholz_Daten& rec, bool& verweigert) {
  verweigert = false;
  clt::BSP_Produkt p = Get_Freier_Aufbau(rec);
  const long start = std::ftell(f);
  if (clt::Read_Freies_Material_Zeilen(f, p) == 1) {
    clt::Freies_Material_nach_Lesen(regeln, p);  // top layer in x, section values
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

namespace {

// The lines after the version; false when a value is missing or malformed.
// Each group of values (a line, or the lines of one side's fastener) is taken
// over only when it was read whole; a group cut short leaves it and all after
// it as they were.
bool Lies_Vollholz_Zeilen(const timber::Holz_Regeln& regeln, Satzleser& in, Vollholz_Daten& ziel, std::string* meldung) {
  constexpr double kCm_max = 1.0e4, kMm_max = 1.0e5;
  FILE* f = in.Datei();
  Vollholz_Daten rec = ziel;
  const auto uebernehmen = [&] {
    if (in.gestoppt()) return false;
    ziel = rec;
    return true;
  };
  // Line 1.
  int v = 0;
  in.I(v, "Version");
  in.I(rec.Hersteller, "Hersteller");
  in.I(rec.Produkt, "Produkt");
  in.I(rec.Freies_Material, "Freies_Material");
  in.I(rec.Decklagen_vertikal, "Decklagen_vertikal");
  in.I(rec.Nutzungsklasse, "Nutzungsklasse");
  in.D(rec.Wanddicke, "Wanddicke", 0.0, kCm_max);
  in.D(rec.Brett_b, "Brett_b", 0.0, kCm_max);
  in.D(rec.Brett_e, "Brett_e", 0.0, kCm_max);
  if (!uebernehmen()) return false;
  // Line 2.
  in.I(rec.BSPH_Normalspannung.Schalter, "BSPH_Normalspannung");
  in.I(rec.BSPH_Normalspannung.Knicken, "BSPH_Knicken");
  in.I(rec.BSPH_Schub.Schalter, "BSPH_Schub");
  in.I(rec.BSPH_Torsion.Schalter, "BSPH_Torsion");
  if (!uebernehmen()) return false;
  // Lines 3 to 5.
  bool verweigert = false;
  if (!Lies_Aufbau(regeln, f, rec, verweigert)) {
    in.Melden("freier Aufbau nicht lesbar (ein Wert fehlt, ist keine Zahl oder nicht endlich)", true);
    return false;
  }
  if (verweigert && meldung != nullptr)
    *meldung = "Freies Material mit mehr als 20 Brettlagen - der Aufbau wird nicht übernommen";
  if (!uebernehmen()) return false;
  // Line 6.
  in.I(rec.Wandtyp, "Wandtyp");
  in.D(rec.BSTH_Lamellendicke, "BSTH_Lamellendicke", 0.0, kMm_max);
  in.I(rec.BSTH_Holzart, "BSTH_Holzart");
  in.I(rec.BSTH_Guete, "BSTH_Guete");
  in.I(rec.BSTH_Stoss, "BSTH_Stoss");
  if (!uebernehmen()) return false;
  // The fastener lines of both sides.
  Vollholz_VM_Einstellungen& vm = rec.VM_Einstellungen;
  for (int k = 0; k < 2; ++k) {
    in.I(vm.VM_Typ[k], "VM_Typ");
    in.I(vm.VM_Option1[k], "VM_Option1");
    in.I(vm.VM_Laengenwahl[k], "VM_Laengenwahl");
    in.I(vm.VM_Katalogsatz[k], "VM_Katalogsatz");
    in.I(vm.VM_Katalogwert[k], "VM_Katalogwert");
    in.D(vm.VM_Wert1[k], timber::kVM_Bereiche.du);
    in.D(vm.VM_fu[k], timber::kVM_Bereiche.fu);
    in.D(vm.VM_Wert2[k], timber::kVM_Bereiche.d1);
    in.D(vm.VM_Wert3[k], timber::kVM_Bereiche.Klammerwinkel);
    in.D(vm.VM_d[k], "VM_d", 0.0, kMm_max);
    in.D(vm.VM_Wert4[k], "VM_Wert4");
    in.D(vm.VM_l[k], "VM_l", 0.0, kMm_max);
    in.D(vm.VM_Wert5[k], "VM_Wert5");
    in.D(vm.VM_Abstand[k], timber::kVM_Bereiche.a_v);
    in.I(vm.VM_Option2[k], "VM_Option2");
    in.I(vm.VM_Kopf[k], "VM_Kopf");
    in.I(vm.VM_Gewinde[k], "VM_Gewinde");
    in.I(vm.VM_Option3[k], "VM_Option3");
    in.I(vm.VM_Option4[k], "VM_Option4");
    in.I(vm.VM_Zusatzreihen[k], "VM_Zusatzreihen");
    in.I(vm.VM_Option5[k], "VM_Option5");
    in.I(vm.VM_Option6[k], "VM_Option6");
    in.I(vm.VM_Option7[k], "VM_Option7");
    in.I(vm.VM_frei[k], "VM_frei");
    in.I(vm.VM_Option8[k], "VM_Option8");
    in.I(vm.VM_Option9[k], "VM_Option9");
    in.I(vm.VM_Option10[k], "VM_Option10");
    if (!uebernehmen()) return false;
  }
  // Line 8.
  in.I(vm.Holzart_Nadelholz, "Holzart_Nadelholz");
  in.I(vm.Holzart_Douglasie, "Holzart_Douglasie");
  in.I(vm.Fasersaettigung, "Fasersaettigung");
  in.I(vm.Rk_erhoehen, "Rk_erhoehen");
  if (!uebernehmen()) return false;
  if (v < 4) return true;
  // Lines 9 to 11.
  in.I(rec.BSTH_Normalspannung.Schalter, "BSTH_Normalspannung");
  in.I(rec.BSTH_Normalspannung.Knicken_senkrecht, "BSTH_Knicken_senkrecht");
  in.I(rec.BSTH_Normalspannung.Knicken_in_Ebene, "BSTH_Knicken_in_Ebene");
  in.I(rec.BSTH_Schubfluss.Schalter, "BSTH_Schubfluss");
  if (!uebernehmen()) return false;
  in.I(rec.BSTH_Stoss, "BSTH_Stoss");
  in.I(rec.BSTH_Holzart, "BSTH_Holzart");
  in.I(rec.BSTH_Guete, "BSTH_Guete");
  in.D(rec.BSTH_Lamellendicke, "BSTH_Lamellendicke", 0.0, kMm_max);
  in.D(rec.BSTH_Ausmitte, "BSTH_Ausmitte");
  if (!uebernehmen()) return false;
  in.I(rec.BSTH_Verformung.Schalter, "BSTH_Verformung");
  in.D(rec.BSTH_Verformung.n, "BSTH_Verformung.n");
  if (!uebernehmen()) return false;
  if (v < 5) return true;
  // Line 12, then 13 and 14, then 15.
  in.I(rec.BSPH_Verformung.Schalter, "BSPH_Verformung");
  in.D(rec.BSPH_Verformung.n, "BSPH_Verformung.n");
  if (!uebernehmen()) return false;
  if (v > 5) {
    for (Vollholz_Anker_Block* b : {&rec.BSPH_Anker, &rec.BSTH_Anker}) {
      in.I(b->Schalter, "Anker");
      in.D(b->a, "Anker.a");
      in.D(b->b, "Anker.b");
      if (!uebernehmen()) return false;
    }
  }
  if (v > 7) {
    double fr = 0, abbrand = 0;
    const bool fr_ok = in.D(fr, "Rollschubfestigkeit", 0.0, kSatz_Grenze);
    const bool ab_ok = in.D(abbrand, "Abbrandgeschwindigkeit", 0.0, kSatz_Grenze);
    if (fr_ok && ab_ok && !verweigert) {
      clt::BSP_Produkt p = Get_Freier_Aufbau(rec);
      p.Rollschubfestigkeit = fr;
      p.Abbrandgeschwindigkeit = abbrand;
      clt::Calc_BSP_Produkt(regeln, &p);
      Set_Freier_Aufbau(rec, p);
    }
  }
  return uebernehmen();
}

}  // namespace

std::string Vollholz_Bereiche_Pruefen_mit_Aufbau(Vollholz_Daten& rec, const Vollholz_Daten& vorher) {
  std::string f = Vollholz_Bereiche_Pruefen(rec, vorher);
  if (rec.Wandtyp != 0 || rec.Freies_Material == 0) return f;
  // The free cross-laminated build-up: its layers and the strengths the
  // wall checks divide by. (Rolling shear and charring rate are derived
  // again from the layers when 0; older records hold 0 there.)
  const std::string g = clt::BSP_Frei_Bereiche_Fehler(Get_Freier_Aufbau(rec));
  if (g.empty()) return f;
  Set_Freier_Aufbau(rec, Get_Freier_Aufbau(vorher));
  return f.empty() ? g : f;
}

bool Read_Vollholz_Daten(FILE* f, Vollholz_Daten& rec, std::string* meldung) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (f == nullptr) return false;
  const Vollholz_Daten vorher = rec;
  Satzleser in(f);
  std::string aufbau;
  const bool ganz = Lies_Vollholz_Zeilen(regeln, in, rec, &aufbau);
  // A record with a missing, malformed, non-finite or out-of-range value is
  // not calculated: its element says why.
  rec.Lesefehler = in.Fehler();
  const std::string bereich = Vollholz_Bereiche_Pruefen_mit_Aufbau(rec, vorher);
  if (rec.Lesefehler.empty()) rec.Lesefehler = bereich;
  // Two values that are impossible together (an eccentricity beyond half
  // the wall, boards closer than their width) are named the same way and
  // not taken; the wall's length and with it the anchors' rule is the
  // element's, held where the element is read.
  if (rec.Lesefehler.empty()) rec.Lesefehler = Vollholz_Regeln_Pruefen(rec, vorher, 0.0);
  // A lamella joint's fastener that cannot be (a shank thicker than its
  // head, an effective length beyond it, one that ends in the first
  // lamella): named, its dimensions and the lamella thickness not taken.
  if (const std::string vm = Vollholz_VM_Abmessung_Fehler(rec); !vm.empty()) {
    if (rec.Lesefehler.empty()) rec.Lesefehler = vm;
    Vollholz_VM_Einstellungen& v = rec.VM_Einstellungen;
    const Vollholz_VM_Einstellungen& w = vorher.VM_Einstellungen;
    v.VM_d[0] = w.VM_d[0];
    v.VM_Wert4[0] = w.VM_Wert4[0];
    v.VM_l[0] = w.VM_l[0];
    v.VM_Wert5[0] = w.VM_Wert5[0];
    rec.BSTH_Lamellendicke = vorher.BSTH_Lamellendicke;
  }
  if (meldung != nullptr) *meldung = !aufbau.empty() ? aufbau : in.Fehler();
  return ganz && in.ok() && aufbau.empty();
}

}  // namespace kuvo
