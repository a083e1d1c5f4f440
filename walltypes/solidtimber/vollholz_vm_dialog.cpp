#include "walltypes/solidtimber/vollholz_vm_dialog.h"

#include "model/project_settings.h"
#include "timber/fasteners/vm_bereiche.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

timber::VM_Dialogdaten Get_Vollholz_VM_Block(const Vollholz_Daten& rec) {
  timber::VM_Dialogdaten b{};
  VM_Block_aus_Satz(rec.VM_Einstellungen, b);
  timber::VM_Arbeitsdaten& a = b.Arbeit;
  // Both members of the joint are lamellae of the wall (as the shear-flow
  // check's connection takes them).
  for (int s = 0; s < 2; ++s) {
    a.Nkl_Beplankung[s] = rec.Nutzungsklasse;
    a.Beplankung_Art[s] = rec.BSTH_Holzart;
    a.Beplankung_Guete[s] = rec.BSTH_Guete;
    a.Beplankung_t[s] = rec.BSTH_Lamellendicke;
  }
  a.Nkl_Rippe = rec.Nutzungsklasse;
  a.Rippe_Art = rec.BSTH_Holzart;
  a.Rippe_Guete = rec.BSTH_Guete;
  a.Randerhoehung_frei = 0;
  a.Reihen_fest = 1;
  a.gammaM[0] = rec.GammaM;
  a.gammaM[1] = rec.GammaM_VM;
  // The members of the joint in cm: the lamella thickness deep, the wall
  // thickness wide (the lamellae stand across the whole wall; the board
  // width belongs to cross-laminated walls and plays no part here).
  a.Rippe_h = rec.BSTH_Lamellendicke / 10.0;  // mm → cm
  a.Rippe_b1 = rec.Wanddicke / 10.0;
  a.Rippe_b2 = rec.Wanddicke / 10.0;
  return b;
}

int Edit_Vollholz_VM(Vollholz_Daten& rec, int seite) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const int s = seite == 1 ? 1 : 0;
  Set_Vollholz_GammaM(regeln, rec);
  timber::VM_Dialogdaten b = Get_Vollholz_VM_Block(rec);
  const int code = timber::Edit_Verbindungsmittel(regeln, &b, s, g_holz_blatt_orte.vm_dialog, g_holz_vm_kataloge);
  // Cancel leaves the block as it was, so the copy back changes nothing.
  VM_Block_in_Satz(b, rec.VM_Einstellungen);
  return code;
}

namespace {

// The joint's fastener (side 0) and the lamella it passes.
timber::VM_Abmessungen Abmessungen(const Vollholz_Daten& rec) {
  return VM_Abmessungen_aus(rec.VM_Einstellungen, 0, rec.BSTH_Lamellendicke, "Lamellendicke t");
}

std::string Befund(const std::string& befund) {
  return befund.empty() ? befund : "Verbindungsmittel: " + befund;
}

}  // namespace

std::string Vollholz_VM_Abmessung_Fehler(const Vollholz_Daten& rec) {
  if (rec.Wandtyp != 1) return std::string();
  return Befund(timber::VM_Abmessung_Fehler(Abmessungen(rec)));
}

std::string Vollholz_VM_Laenge_Fehler(const Vollholz_Daten& rec) {
  if (rec.Wandtyp != 1) return std::string();
  return Befund(timber::VM_Laenge_Fehler(Abmessungen(rec)));
}

void Register_Vollholz_VM_Dialog() { Set_Vollholz_VM_Dialog(&Edit_Vollholz_VM); }

}  // namespace kuvo
