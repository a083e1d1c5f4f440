// The options page of a concrete area member: edit copy, Init, Apply and the
// transfer between the DIN 1045-1 set and the EC 2 set.
#include "concrete/options_dialog/fwbemop_seite.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/mem.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/fwbemop_satz.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {

namespace {

// Moves the design options of an area member between the caller's record and the dialog's edit
// copy, and between the DIN set and the EC 2 set inside that copy. Init checks the record, copies
// it whole and derives the page slots of both sets from the copy. Apply turns the slots back into
// record values on a local copy, writes only the groups in the mask and checks the record again.
// The parameter transfer runs Apply into a scratch record, so it also renews the dialog's saved
// calculate flags. An Fw_Satz taken by value still writes the record, because its members refer to
// the fields.
Fw_Satz Satz_von(Faltwerk_BemeOps& o, int set) { return set == 4 ? Fw_EC2_Satz(o) : Fw_DIN_Satz(o); }
Fw_Seite_Satz& Seiten_Satz(Faltwerk_BemeOps_Seite& seite, int set) { return set == 4 ? seite.EC2 : seite.DIN; }

// Loading and taking back both ask this test. They must agree, or values cleared in Lade_Parameter
// would reach a record that should keep its own.
bool Erweitert(const Fw_Anwendung& a, const BemeOps_Modul& modul) {
  return modul.Optionsstufe > 1 && (a.nummer == 206 || a.nummer == 897);
}

// Gates Init, Apply and the parameter transfer: with a number not listed they leave record and
// page untouched. The material transfer does not ask it.
bool Bedient(const Fw_Anwendung& a) {
  switch (a.nummer) {
    case 851: case 889: case 206: case 897: case 925: return true;
    default: return false;
  }
}

// The page slots of a set's check parameters from the values in the edit
// copy (Init, and the parameter transfer).
void Lade_Parameter(Fw_Satz z, Fw_Seite_Satz& p, const Fw_Anwendung& a, const BemeOps_Modul& modul) {
  p.t0 = z.t0;
  p.Mindestbew_an = z.Mindestbewehrung > 0 ? 1 : 0;
  // The kind is set by the application: 3 for 889 and 851, 2 for 206. Only the others show the
  // record's own value, so a record 0 under 206 gives the switch 0 but the kind 2.
  p.Mindestbew_Wahl = (a.nummer == 889 || a.nummer == 851) ? 3 : (a.nummer == 206 ? 2 : z.Mindestbewehrung);
  // This writes through z into the edit copy itself, so the direction set here is what Apply later
  // takes to the record.
  if (a.fachbericht != 0) z.Mindestbew_Richtung = 0;
  else if (a.nummer == 925) z.Mindestbew_Richtung = 1;
  // Clears the hidden shear inputs in the edit copy. A shear grade positioned after the index
  // returned here falls back to position 2; one at or before it stays.
  if (!Erweitert(a, modul)) {
    z.Bewehrungswinkel = 90.0;
    z.Verbundfuge = z.Fugenoberflaeche = z.Schub_Option_4 = 0;
    if (z.Stahlguete_Bue > Get_BSt_Schub_WieLaengs_Index(a.gueteliste, 0)) z.Stahlguete_Bue = 2;
  }
  p.Querbew_an = z.Querbew_Anteil >= 0.01 ? 1 : 0;
  // An angle of practically 0 in the record stands for a minimised strut: 0.0 sets the box, 40.0
  // leaves it open. Zurueck_Satz writes 0.0 for a set box.
  p.Strebe_minimiert = z.Strebenwinkel < 0.1 ? 1 : 0;
  p.Expo_an = z.Expositionsklasse > 0 ? 1 : 0;
  // The record counts classes from 1 with 0 for none, the page lists from 0: class 5 becomes
  // choice 4.
  p.Expo_Wahl[0] = z.Expositionsklasse - 1;
  // Here "none" is the last list entry: a record 0 selects index 10 of the concrete attack list
  // and index 4 of the corrosion list. The literals must follow the lengths of these lists.
  p.Expo_Wahl[1] = z.Exposition_Beton == 0 ? 10 : z.Exposition_Beton - 1;
  p.Expo_Wahl[2] = z.Exposition_Betonkorr == 0 ? 4 : z.Exposition_Betonkorr - 1;
  p.Erstriss_an = z.Erstrissbildung < 3 ? 1 : 0;
  // Record value 3 means no first-cracking reinforcement. The slot then holds 2, so switching the
  // box on later starts with bending restraint.
  p.Erstriss_Option = z.Erstrissbildung < 3 ? z.Erstrissbildung : 2;
  // Record 1 and 4 are page 0 and 1, other values pass unchanged; Zurueck_Satz maps 0 to 1 and 1
  // to 4 again.
  p.Riss_Option_3 = z.Riss_Option_3 == 1 ? 0 : (z.Riss_Option_3 == 4 ? 1 : z.Riss_Option_3);
  p.zul_sigma_c = z.zul_sigma_c;
  p.zul_sigma_s = z.zul_sigma_s;
  Fw_Spannungsabgleich(z, a.gueteliste, p.zul_sigma_c, p.zul_sigma_s);
}

// Used by Init only. The strains change sign here, so a record value of -2.0 is edited as 2.0, and
// the calculate flags start at 0. The parameter transfer calls Lade_Parameter alone and so leaves
// the target's strains as they are.
void Lade_Satz(Fw_Satz z, Fw_Seite_Satz& p, const Fw_Anwendung& a, const BemeOps_Modul& modul) {
  p.eps_c2 = -z.eps_c2;
  p.eps_cu2 = -z.eps_cu2;
  Lade_Parameter(z, p, a, modul);
  p.Kriechzahl_berechnen = p.Schwindmass_berechnen = 0;
}

// The edit copy's values of a set in record form (Apply); `alt` is the
// record before, whose material values stay for listed grades.
void Zurueck_Satz(Faltwerk_BemeOps_Dialog& dialog, Fw_Satz z, const Fw_Seite_Satz& p, Fw_Satz alt, int set,
                  const Fw_Anwendung& a) {
  z.eps_c2 = -p.eps_c2;
  z.eps_cu2 = -p.eps_cu2;
  // The slot is a double and the cast truncates; adding 0.1 keeps 27.9999 from becoming 27, while
  // 28.5 still gives 28.
  z.t0 = static_cast<std::int32_t>(p.t0 + 0.1);
  z.Mindestbewehrung = p.Mindestbew_an == 0
                           ? 0
                           : ((a.nummer == 889 || a.nummer == 851) ? 3 : (a.nummer == 206 ? 2 : p.Mindestbew_Wahl));
  if (p.Querbew_an == 0) z.Querbew_Anteil = 0.0;
  // The simplified angle belongs to the minimised strut, so a strut angle entered by hand clears
  // that flag.
  if (p.Strebe_minimiert != 0) z.Strebenwinkel = 0.0;
  else z.Strebenwinkel_vereinfacht = 0;
  z.Erstrissbildung = p.Erstriss_an != 0 ? p.Erstriss_Option : 3;
  z.Riss_Option_3 = p.Riss_Option_3 == 0 ? 1 : (p.Riss_Option_3 == 1 ? 4 : p.Riss_Option_3);
  // Reverses the shifts of Lade_Parameter: choice 4 becomes class 5, choice 10 becomes 0. With the
  // box off only the class is cleared, and the two concrete classes stay as in the edit copy.
  if (p.Expo_an != 0) {
    z.Expositionsklasse = p.Expo_Wahl[0] + 1;
    z.Exposition_Beton = p.Expo_Wahl[1] == 10 ? 0 : p.Expo_Wahl[1] + 1;
    z.Exposition_Betonkorr = p.Expo_Wahl[2] == 4 ? 0 : p.Expo_Wahl[2] + 1;
  } else {
    z.Expositionsklasse = 0;
  }
  // The calculate flags live in the dialog, not in the record, and are saved whatever the group
  // mask says.
  const int i = set == 4 ? 1 : 0;
  dialog.Kriech_berechnen[i] = p.Kriechzahl_berechnen;
  dialog.Schwind_berechnen[i] = p.Schwindmass_berechnen;
  // Must follow the strain assignments above, which it overwrites. For a listed grade, numbers
  // left in the edit copy from the free grade are thus not taken over.
  if (z.Betonguete != Get_Beton_Frei_Index(a.gueteliste)) {
    z.fck = alt.fck;
    z.eps_c2 = alt.eps_c2;
    z.eps_cu2 = alt.eps_cu2;
    z.n_Parabel = alt.n_Parabel;
    z.Ecm = alt.Ecm;
    z.fctm = alt.fctm;
  }
  if (z.Stahlguete != Get_BSt_Frei_Index(a.gueteliste, 0)) {
    z.fyk = alt.fyk;
    z.ftk = alt.ftk;
    z.eps_uk = alt.eps_uk;
    z.Es = alt.Es;
  }
  // Without the composite joint on the page the joint surface is not shown:
  // the record keeps its own (the page copy holds 0 for it, Lade_Parameter).
  if (!Erweitert(a, dialog.Modul)) z.Fugenoberflaeche = alt.Fugenoberflaeche;
  // With value 1 the factors are the input and the slots are not taken; otherwise the stresses
  // entered on the page go to the record before the two are matched.
  if (z.Spannungsvorgabe != 1) {
    z.zul_sigma_c = p.zul_sigma_c;
    z.zul_sigma_s = p.zul_sigma_s;
  }
  Fw_Spannungsabgleich(z, a.gueteliste, z.zul_sigma_c, z.zul_sigma_s);
}

// The shear group of a set after taking it back: the composite joint only
// where the application offers it; a shear steel past the free steel becomes
// the free steel, which takes the longitudinal steel's values.
void Schub_Nach(Fw_Satz z, int code, const Fw_Anwendung& a, const BemeOps_Modul& modul) {
  // Runs on the target record after the group copy, since it reads the longitudinal steel values
  // found there.
  if (Erweitert(a, modul)) return;
  z.Verbundfuge = 0;
  if (Get_Stahlguete_Index_Norm(z.Stahlguete_Bue, code) > kStahl_Frei)
    z.Stahlguete_Bue = Get_Stahlguete_Position_Norm(kStahl_Frei, code);
  // Tested afresh instead of as an else, because the step above may just have made the grade the
  // free steel.
  if (Get_Stahlguete_Index_Norm(z.Stahlguete_Bue, code) == kStahl_Frei) {
    z.fyk_Bue = z.fyk;
    z.ftk_Bue = z.ftk;
    z.eps_uk_Bue = z.eps_uk;
    z.Es_Bue = z.Es;
  }
}

// Group of a field as the page takes it back: the shear-steel grade goes with
// the shear group, D1045_Option_1 with the DIN 1045 options.
std::int32_t Seiten_Gruppe(std::size_t offset) {
  if (offset == offsetof(Faltwerk_BemeOps, Stahlguete_Bue_DIN)) return kFwGr_DIN_Schub;
  if (offset == offsetof(Faltwerk_BemeOps, Stahlguete_Bue_EC2)) return kFwGr_EC2_Schub;
  if (offset == offsetof(Faltwerk_BemeOps, D1045_Option_1)) return kFwGr_D1045_Optionen;
  return FwOps_Field_Group(offset);
}

// Carries the arguments through the walker's void pointer, as the callback captures nothing.
struct Kopie {
  const Faltwerk_BemeOps* von;
  Faltwerk_BemeOps* nach;
  std::int32_t maske;
};

// Copies raw bytes at equal offsets. A field of group 0 is not copied, and one shared bit between
// group and mask is enough.
void Kopiere_Gruppen(const Faltwerk_BemeOps* von, Faltwerk_BemeOps* nach, std::int32_t maske) {
  Kopie k{von, nach, maske};
  FwOps_For_Each_Field(
      [](const char*, std::size_t offset, std::size_t size, void* user) {
        const auto& k = *static_cast<Kopie*>(user);
        const std::int32_t g = Seiten_Gruppe(offset);
        if (g != 0 && (k.maske & g) != 0)
          std::memcpy(reinterpret_cast<char*>(k.nach) + offset, reinterpret_cast<const char*>(k.von) + offset, size);
      },
      &k);
}

// Check parameters of the two sets: the DIN field and its EC 2 twin.
struct Zwilling {
  // Byte offsets into Faltwerk_BemeOps. One size serves both fields, so twins must have the same
  // type.
  std::size_t din;
  std::size_t ec2;
  std::size_t size;
  std::string name;
};

// Compares exact DIN names. A material field missing here that has an EC 2 twin would travel with
// the parameters.
bool Ist_Material(const std::string& name) {
  static const char* const kMaterial[] = {
      "Guete_aus_Material_DIN", "Betonguete_DIN", "Stahlguete_DIN", "Stahlguete_Bue_DIN", "Rohdichte_DIN",
      "fck_DIN", "Alpha_DIN", "eps_c2_DIN", "eps_c2u_DIN", "n_Parabel_DIN", "Ecm_DIN", "fctm_DIN", "fyk_DIN",
      "ftk_DIN", "eps_su_DIN", "Es_DIN", "fyk_Bue_DIN", "ftk_Bue_DIN", "eps_su_Bue_DIN", "Es_Bue_DIN"};
  for (const char* m : kMaterial)
    if (name == m) return true;
  return false;
}

// Parameters that the DIN set keeps when the EC 2 set is copied onto it.
bool DIN_behaelt(const std::string& name) {
  static const char* const kEigen[] = {"Material_Option_DIN",   "Zusatz_Option_1_DIN",    "Zusatz_Option_2_DIN",
                                       "Zusatz_Wert_DIN",       "sigma_Rdmax_Faktor_DIN", "Dichtigkeitsnachweis_DIN",
                                       "min_xD_DIN",            "xd_Grenze_DIN"};
  for (const char* m : kEigen)
    if (name == m) return true;
  return false;
}

// The twins follow from the constant field table: built once, never written.
std::vector<Zwilling> Baue_Parameter_Zwillinge() {
  // Collects the whole field table first, because a twin may stand anywhere in it.
  std::vector<Zwilling> liste;
  struct Feld {
    std::string name;
    std::size_t offset, size;
    std::int32_t group;
  };
  std::vector<Feld> felder;
  FwOps_For_Each_Field(
      [](const char* name, std::size_t offset, std::size_t size, void* user) {
        static_cast<std::vector<Feld>*>(user)->push_back({name, offset, size, FwOps_Field_Group(offset)});
      },
      &felder);
  constexpr std::int32_t kDIN_Gruppen = kFwGr_DIN_Material | kFwGr_DIN_Schub | kFwGr_DIN_Ermuedung | kFwGr_DIN_Riss |
                                        kFwGr_DIN_Spannung | kFwGr_DIN_Dichtigkeit | kFwGr_DIN_Zusatz;
  for (const Feld& f : felder) {
    if ((f.group & kDIN_Gruppen) == 0 || Ist_Material(f.name)) continue;
    // Cuts the last four characters, so wk_DIN is looked up as wk_EC2. A field in these groups
    // must end in _DIN; one without a twin is left out of the list.
    const std::string twin = f.name.substr(0, f.name.size() - 4) + "_EC2";
    for (const Feld& g : felder)
      if (g.name == twin) liste.push_back({f.offset, g.offset, f.size, f.name});
  }
  return liste;
}

// The static list is built at the first call and lives to the end of the program, so callers may
// keep the reference.
const std::vector<Zwilling>& Parameter_Zwillinge() {
  static const std::vector<Zwilling> liste = Baue_Parameter_Zwillinge();
  return liste;
}

void Kopiere_Feld(const Faltwerk_BemeOps* von, std::size_t a, Faltwerk_BemeOps* nach, std::size_t b, std::size_t n) {
  std::memcpy(reinterpret_cast<char*>(nach) + b, reinterpret_cast<const char*>(von) + a, n);
}

}  // namespace

int Faltwerk_Seite_Bedient() { return Bedient(Get_Faltwerk_Anwendung()) ? 1 : 0; }

int Get_Faltwerk_Kriechzahl_berechnen(const Faltwerk_BemeOps_Dialog& dialog, int set) {
  return dialog.Kriech_berechnen[set == 4 ? 1 : 0];
}
int Get_Faltwerk_Schwindmass_berechnen(const Faltwerk_BemeOps_Dialog& dialog, int set) {
  return dialog.Schwind_berechnen[set == 4 ? 1 : 0];
}

void Init_Faltwerk_BemeOps_Page(Faltwerk_BemeOps_Dialog& dialog, Faltwerk_BemeOps* ops) {
  const Fw_Anwendung a = Get_Faltwerk_Anwendung();
  if (ops == nullptr || !Bedient(a)) return;
  Faltwerk_BemeOps_Seite& seite = dialog.Seite;
  // Checked before copying, so the page starts from values the check has already adjusted in the
  // caller's record.
  Check_Faltwerk_BemeOps(ops, dialog.Modul);
  seite.Werte = *ops;
  Lade_Satz(Fw_DIN_Satz(seite.Werte), seite.DIN, a, dialog.Modul);
  Lade_Satz(Fw_EC2_Satz(seite.Werte), seite.EC2, a, dialog.Modul);
  // The density is passed as a local copy, so a value written through that pointer does not reach
  // the edit copy.
  double dichte = seite.Werte.Rohdichte_DIN;
  seite.Preset = Get_Host_Faltwerk_Preset(&seite.Werte, &dichte);
  seite.Preset_da = seite.Preset >= 0 ? 1 : 0;
}

void Apply_Faltwerk_BemeOps_Page(Faltwerk_BemeOps_Dialog& dialog, Faltwerk_BemeOps* ops) {
  const Fw_Anwendung a = Get_Faltwerk_Anwendung();
  if (ops == nullptr || !Bedient(a)) return;
  const Faltwerk_BemeOps_Seite& seite = dialog.Seite;
  // A mask of 0 in the record stands for the module's standard groups, not for none.
  const std::int32_t maske = ops->Gruppenmaske != 0 ? ops->Gruppenmaske : Get_Faltwerk_Gruppenmaske_Standard(dialog.Modul);
  // Working on copies keeps the edit copy unchanged, and alt preserves the old record values while
  // ops is overwritten.
  Faltwerk_BemeOps neu = seite.Werte;
  Faltwerk_BemeOps alt = *ops;
  Zurueck_Satz(dialog, Fw_DIN_Satz(neu), seite.DIN, Fw_DIN_Satz(alt), 1, a);
  Zurueck_Satz(dialog, Fw_EC2_Satz(neu), seite.EC2, Fw_EC2_Satz(alt), 4, a);
  neu.Riss_Option_2_DIN = -1;
  Kopiere_Gruppen(&neu, ops, maske);
  if (maske & kFwGr_DIN_Schub) Schub_Nach(Fw_DIN_Satz(*ops), a.gueteliste, a, dialog.Modul);
  if (maske & kFwGr_EC2_Schub) Schub_Nach(Fw_EC2_Satz(*ops), 1, a, dialog.Modul);
  if ((maske & kFwGr_Allgemein) != 0 && (a.nummer == 897 || a.nummer == 925)) ops->Transformationsverfahren = 2;
  Check_Faltwerk_BemeOps(ops, dialog.Modul);
}

// Works on the edit copy only. Equal numbers answer 1 before the range test.
int Transfer_Material_Faltwerk_BemeOps(Faltwerk_BemeOps_Dialog& dialog, int source, int target) {
  if (source == target) return 1;
  if ((source != 1 && source != 4) || (target != 1 && target != 4)) return 0;
  auto* scratch = static_cast<Faltwerk_BemeOps*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Faltwerk_BemeOps)));
  if (scratch == nullptr) return 0;
  Faltwerk_BemeOps_Seite& seite = dialog.Seite;
  Fw_Seite_Satz zwischen;
  const Fw_Satz q = Satz_von(seite.Werte, source);
  const Fw_Satz s = Fw_DIN_Satz(*scratch);
  const Fw_Seite_Satz& pq = Seiten_Satz(seite, source);
  s.Betonguete = q.Betonguete;
  s.Stahlguete = q.Stahlguete;
  s.Stahlguete_Bue = q.Stahlguete_Bue;
  s.Guete_aus_Material = q.Guete_aus_Material;
  s.Rohdichte = q.Rohdichte;
  s.fck = q.fck;
  // The strains come from the page slots, not from the record fields, since the slots hold what
  // was edited and Apply reads them from there.
  zwischen.eps_c2 = pq.eps_c2;
  zwischen.eps_cu2 = pq.eps_cu2;
  s.n_Parabel = q.n_Parabel;
  s.Ecm = q.Ecm;
  s.fctm = q.fctm;
  s.fyk = q.fyk;
  s.ftk = q.ftk;
  s.eps_uk = q.eps_uk;
  s.Es = q.Es;
  const Fw_Satz z = Satz_von(seite.Werte, target);
  Fw_Seite_Satz& pz = Seiten_Satz(seite, target);
  z.Betonguete = s.Betonguete;
  z.Stahlguete = s.Stahlguete;
  z.Stahlguete_Bue = s.Stahlguete_Bue;
  z.Guete_aus_Material = s.Guete_aus_Material;
  z.Rohdichte = s.Rohdichte;
  z.fck = s.fck;
  pz.eps_c2 = zwischen.eps_c2;
  pz.eps_cu2 = zwischen.eps_cu2;
  z.n_Parabel = s.n_Parabel;
  z.Ecm = s.Ecm;
  z.fctm = s.fctm;
  z.fyk = s.fyk;
  z.ftk = s.ftk;
  z.eps_uk = s.eps_uk;
  z.Es = s.Es;
  Mem_Free(KUVO_HERE, scratch);
  return 1;
}

int Transfer_Params_Faltwerk_BemeOps(Faltwerk_BemeOps_Dialog& dialog, int source, int target) {
  // A 0 is refused before the comparison, so 0 to 0 answers 0 here.
  if (source == 0 || target == 0) return 0;
  if (source == target) return 1;
  const Fw_Anwendung a = Get_Faltwerk_Anwendung();
  if (!Bedient(a)) return 0;
  if ((source != 1 && source != 4) || (target != 1 && target != 4)) return 0;
  void* block = Mem_Calloc(KUVO_HERE, 1, sizeof(Faltwerk_BemeOps));
  if (block == nullptr) return 0;
  // Apply reads the mask and old values of its target, so the scratch needs the record's default
  // values rather than plain zero bytes.
  auto* scratch = new (block) Faltwerk_BemeOps{};
  // Brings the page slots into record form and saves the calculate flags that are read further
  // down.
  Apply_Faltwerk_BemeOps_Page(dialog, scratch);
  Faltwerk_BemeOps_Seite& seite = dialog.Seite;
  const auto& zwillinge = Parameter_Zwillinge();
  // From EC 2 the values are first laid over the DIN fields of the scratch, except those DIN
  // keeps. The loop below can then read the DIN names in either direction.
  if (source == 4)
    for (const Zwilling& t : zwillinge)
      if (!DIN_behaelt(t.name)) Kopiere_Feld(scratch, t.ec2, scratch, t.din, t.size);
  for (const Zwilling& t : zwillinge) {
    if (t.name == "xd_Grenze_DIN") continue;
    if (target == 1) Kopiere_Feld(scratch, t.din, &seite.Werte, t.din, t.size);
    else Kopiere_Feld(scratch, t.din, &seite.Werte, t.ec2, t.size);
  }
  Fw_Seite_Satz& pz = Seiten_Satz(seite, target);
  // The target's slots still show its old values and must be derived again from the fields just
  // copied.
  Lade_Parameter(Satz_von(seite.Werte, target), pz, a, dialog.Modul);
  const int i = source == 4 ? 1 : 0;
  pz.Kriechzahl_berechnen = dialog.Kriech_berechnen[i];
  pz.Schwindmass_berechnen = dialog.Schwind_berechnen[i];
  Mem_Free(KUVO_HERE, scratch);
  return 1;
}

}  // namespace kuvo
