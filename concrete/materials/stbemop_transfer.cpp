// Set transfer of the member design options: the first option set of the
// edit copy carried into the slots of the second (or back), material and
// parameters separately.
#include <cstring>

#include "common/mem.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop_seite.h"
#include "host/env.h"

namespace kuvo {

namespace {

// Carries one of the two option sets of a dialog page over to the other. Callers name the sets 1
// and 4, which become the indices 0 and 1; other numbers also give 0, so both transfers settle
// them beforehand. Each transfer works through a zero-filled temporary record whose set 0 is the
// common staging place: the source goes in, is adjusted there, and is then written to the target
// set. Fields are matched by base name through the field table, and values that need their own
// form are overwritten after the plain copies, so that order matters.
int Satz_von(int nummer) { return nummer == 4 ? 1 : 0; }

// Options that the parameter transfer takes with their value (the special
// forms follow in Transfer_Params_Stab_BemeOps).
const char* const kParameter[] = {
    "Schubbemessung", "Strebenwinkel", "Strebenwinkel_vereinfacht", "Fugenbreite", "Fugenoberflaeche",
    "Torsion_Wanddicke", "Querschnittsausnutzung", "c_vD", "Hebelarm", "Zug_senkrecht_Fuge",
    "Mindestbewehrung", "Schub_Option", "Schubbew_vermeiden", "Bewehrungswinkel", "Verbundfuge",
    "Wirksamkeitsfaktor", "min_VRdct", "Rissnachweis", "Spannungsnachweis", "Spannungsvorgabe", "Verbund",
    "Rissbreite_Last", "Induzierung", "Kurzzeitlast", "dsigma_Rsk", "zul_sigma_c", "zul_sigma_s",
    "Faktor_sigma_c", "Faktor_sigma_s", "wk", "Stabdurchmesser[0]", "Stabdurchmesser[1]",
    "Stabdurchmesser[2]", "Stabdurchmesser[3]", "kzt", "kzt0", "Ermuedungsnachweis", "Erstrissbildung", "t0",
    "Beflammungsdauer", "Anzahl_Zonen", "Rissverfahren", "Kriechzahl", "Schwindmass", "Kriechen_Schwinden",
    "M1perm_M1Ed", "dsigma_RskV", "wk2", "Mindestzugfestigkeit", "Langsam_erhaertend", "Durchbiegung",
    "Schlankheit_Regel", "alpha_li", "Schlankheit_K", "Verkehrslast_unten", "Verkehrslast_oben", "Dauerlast",
    "Brandbemessung", "Anfangsfeuchte", "a_zu", "a_zo", "theta_c", "theta_su", "theta_so",
    "Rechengenauigkeit", "theta_krit", "Rohdichte_Brand", "Brand_Schalter", "Feuerwiderstand", "Brand_Int",
    "Zuschlag", "Stahl_Herstellart", "Leitfaehigkeit", "Festigkeitsabminderung", "Profil_vorgegeben",
    "Brandseiten", "a_z_Vorgabe", "l_col_fi", "Expositionsklasse", "Exposition_Beton",
    "Exposition_Betonkorr", "Details_verbergen", "Mindestmoment", "Endauflager", "xd_Begrenzung",
    "Buegel_gestaffelt", "Einzellasten_auflagernah", "Deckungslinie", "Knicknachweis", "Schub_Durchmesser",
    "Fugenlage", "Grundbewehrung_Schub", "Flanschbewehrung_Anteil", "Grundbewehrung_Abstand"};

// Copies the field base from set a of one record to set b of another.
void Kopiere(Stab_BemeOps& quelle, int a, Stab_BemeOps& ziel, int b, const char* base) {
  const int fa = Find_Stab_Satz_Feld(base, a);
  const int fb = Find_Stab_Satz_Feld(base, b);
  // A name without a field in one of the two sets is skipped silently, and the target keeps its
  // value.
  if (fa < 0 || fb < 0) return;
  // The width comes from the source field alone, so both fields of a base name must have the same
  // type; a mismatch would copy 8 bytes into a 4-byte integer or fill half a double.
  const bool dbl = Get_Stab_BemeOps_Felder(nullptr)[fa].Double;
  std::memcpy(Stab_BemeOps_Feldadresse(&ziel, fb), Stab_BemeOps_Feldadresse(&quelle, fa),
              dbl ? sizeof(double) : sizeof(std::int32_t));
}

// The zero-filled temporary record of a transfer, freed on return.
struct Temp {
  // The allocation can fail, so both transfers test p before using it.
  Temp() : p(static_cast<Stab_BemeOps*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Stab_BemeOps)))) {}
  ~Temp() { Free_Stab_BemeOps(p); }
  // A copy would own the same record and free it a second time.
  Temp(const Temp&) = delete;
  Temp& operator=(const Temp&) = delete;
  Stab_BemeOps* p;
};

}  // namespace

// Answers 0 for a set number other than 1 or 4 or when memory runs out, and 1 when source and
// target are the same set, with nothing changed.
int Transfer_Material_Stab_BemeOps(Stab_BemeOps_Dialog& dialog, int from, int to) {
  if ((from != 1 && from != 4) || (to != 1 && to != 4)) return 0;
  if (from == to) return 1;
  Temp t;
  if (t.p == nullptr) return 0;
  Stab_BemeOps_Seite& seite = dialog.Seite;
  const int a = Satz_von(from), b = Satz_von(to);
  static const char* const kMaterial[] = {"Rohdichte", "fck", "n_Parabel", "Ecm", "fctm", "fyk", "ftk", "eps_su",
                                          "Es", "Guete_aus_Material", "Betonguete", "Stahlguete", "Stahlguete_Bue"};
  for (const char* m : kMaterial) Kopiere(seite.Werte, a, *t.p, 0, m);
  if (a == 0) t.p->Alpha_DIN = seite.Werte.Alpha_DIN;
  // These four values are derived from the steel values just gathered, so they must follow the
  // loop above. They reach the page only when set 0 is the target.
  t.p->fyk_Bue_DIN = t.p->fyk_DIN;
  t.p->ftk_Bue_DIN = t.p->ftk_DIN;
  t.p->eps_su_Bue_DIN = t.p->eps_su_DIN;
  t.p->Es_Bue_DIN = t.p->Es_DIN;
  for (const char* m : kMaterial) Kopiere(*t.p, 0, seite.Werte, b, m);
  // The two strains belong to the page items of a set, outside the name list, and go directly from
  // set to set.
  seite.Satz[b].eps_c2 = seite.Satz[a].eps_c2;
  seite.Satz[b].eps_cu2 = seite.Satz[a].eps_cu2;
  if (b == 0) {
    seite.Werte.Alpha_DIN = t.p->Alpha_DIN;
    for (const char* m : {"fyk_Bue", "ftk_Bue", "eps_su_Bue", "Es_Bue"}) Kopiere(*t.p, 0, seite.Werte, 0, m);
  }
  return 1;
}

// More lenient than the material transfer: a source other than 0 and 4 counts as 1, and an unknown
// nonzero target answers 1 without copying. From 3 to 4 therefore acts as 1 to 4, while from 3 to
// 1 does nothing.
int Transfer_Params_Stab_BemeOps(Stab_BemeOps_Dialog& dialog, int from, int to, int element_kind) {
  if (from == 0 || to == 0) return 0;
  if (from != 4) from = 1;
  if (to != 1 && to != 4) return 1;
  if (from == to) return 1;
  Temp t;
  if (t.p == nullptr) return 0;
  Stab_BemeOps_Seite& seite = dialog.Seite;
  // Switches of the transfer: the joint also for 938 and 206 with the kinds 1
  // and 2, the extended lists also with the bridge flag.
  Stab_Seitenschalter s = Get_Stab_Seitenschalter(element_kind, dialog.Modul);
  const int stufe = dialog.Modul.Optionsstufe;
  // Both switches need a level above 1. With 206, kind 1 and level 2, Erweitert stays off but Fuge
  // is on, so Verbundfuge is kept below while Schubbew_vermeiden is set to 0.
  s.Erweitert = stufe > 1 && (s.A == 734 || (s.A == 938 && element_kind == 3));
  s.Fuge = s.Erweitert || (stufe > 1 && (s.A == 938 || s.A == 206) && (element_kind == 1 || element_kind == 2));

  // Everything below reads its parameters from this record, so it has to be filled before the
  // target set is written.
  Apply_Stab_BemeOps_Page(dialog, t.p, element_kind);
  const int a = Satz_von(from), b = Satz_von(to);
  const int phi = Get_Stab_Berechne_Zustand(dialog, a, 0), eps = Get_Stab_Berechne_Zustand(dialog, a, 1);
  Stab_BemeOps& q = *t.p;
  // Moves set 1 into set 0 of the temporary record, so the rest has one source whatever the
  // direction. Set 1 holds half the l_col_fi of set 0: 1.5 becomes 3.0 here, and the opposite
  // transfer halves it again further down.
  if (a == 1) {
    for (const char* p : kParameter) Kopiere(q, 1, q, 0, p);
    q.l_col_fi_DIN = 2.0 * q.l_col_fi_EC2;
  }
  Stab_BemeOps& w = seite.Werte;
  for (const char* p : kParameter) Kopiere(q, 0, w, b, p);
  // Forms of their own.
  Stab_Satz_Int(w, "Mindestbewehrung", b) = q.Mindestbewehrung_DIN > 0 ? 1 : 0;
  if (s.A == 839) Stab_Satz_Int(w, "Schub_Option", b) = q.Schub_Option_DIN == 0 ? 1 : 0;
  if (!(s.Erweitert || s.A == 839 || (s.A == 734 && element_kind == 7))) Stab_Satz_Int(w, "Schubbew_vermeiden", b) = 0;
  if (!(s.Erweitert || s.Winkel)) Stab_Satz_Dbl(w, "Bewehrungswinkel", b) = 90.0;
  if (!(s.Erweitert || s.Fuge)) Stab_Satz_Int(w, "Verbundfuge", b) = 0;
  // Stahlguete_Bue is not in the parameter list, so this checks the grade the target set already
  // holds and replaces one beyond the limit by 2.
  std::int32_t& bue = Stab_Satz_Int(w, "Stahlguete_Bue", b);
  if (!s.Erweitert && bue > Get_BSt_Schub_WieLaengs_Index(s.Code, 0)) bue = 2;
  if (element_kind != 4 && element_kind != 5) Stab_Satz_Dbl(w, "Wirksamkeitsfaktor", b) = 1.0;
  if (s.A == 844) Stab_Satz_Int(w, "Ermuedungsnachweis", b) = 0;
  Stab_Satz_Dbl(w, "l_col_fi", b) = b == 1 ? 0.5 * q.l_col_fi_DIN : q.l_col_fi_DIN;
  // The page items of the target set, the preset indicator compared exactly.
  Stab_BemeOps_Seitensatz& z = seite.Satz[b];
  const double e2 = z.eps_c2, eu2 = z.eps_cu2;  // material, not transferred here
  Fuelle_Stab_Seitensatz(q, 0, s, z, 0.0);
  z.eps_c2 = e2;
  z.eps_cu2 = eu2;
  z.Mindestbewehrung_Box = q.Mindestbewehrung_DIN > 0 ? 1 : 0;
  // Assigned after the fill, so the states read from the source set at the start are the ones that
  // remain.
  z.Berechne_phi = phi;
  z.Berechne_eps = eps;
  return 1;
}

}  // namespace kuvo
