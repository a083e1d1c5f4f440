#include "walltypes/timber/holz_vm_dialog.h"

#include "model/project_settings.h"
#include "timber/holzwerkstoff_frei.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

// Process state: the sheets come back where the user left them.
Holz_Blatt_Orte g_holz_blatt_orte;

timber::VM_Dialogdaten Get_Holz_VM_Block(const Holz_Daten& rec) {
  timber::VM_Dialogdaten b{};
  VM_Block_aus_Satz(rec, b);
  timber::VM_Arbeitsdaten& a = b.Arbeit;
  // "Vorne wie hinten": storing the back (0) copies it to the front, and
  // the other way round.
  a.Spiegeln[0] = rec.Vorne_wie_hinten;
  a.Spiegeln[1] = rec.Hinten_wie_vorne;
  for (int s = 0; s < 2; ++s) {
    a.Nkl_Beplankung[s] = rec.Nutzungsklasse[s];
    a.Beplankung_Art[s] = rec.Beplankung_Art[s];
    a.Beplankung_Guete[s] = rec.Beplankung_Guete[s];
    a.Beplankung_t[s] = rec.Beplankung_t[s];
    a.Frei[s] = Get_Holz_Freies_Material(rec, s);
  }
  a.Nkl_Rippe = rec.Nutzungsklasse_Rippen;
  a.Rippe_Art = rec.Rippe_Art;
  a.Rippe_Guete = rec.Rippe_Guete;
  a.Randerhoehung_frei = rec.Plattenraender_schubsteif;
  a.Reihen_fest = 0;
  a.gammaM[0] = rec.GammaM;
  a.gammaM[1] = rec.GammaM_VM;
  a.Rippe_h = rec.Rippe_h;
  a.Rippe_b1 = rec.Rippe_b;
  a.Rippe_b2 = rec.Gurt_b;
  return b;
}

void Set_Holz_VM_Block(Holz_Daten& rec, const timber::VM_Dialogdaten& b) { VM_Block_in_Satz(b, rec); }

int Edit_Holz_VM(Holz_Daten& rec, int side) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const int s = side == 1 ? 1 : 0;
  // A free material without its values would reach the fastener
  // calculation as a board of density and k_mod 0: the sheet is not
  // opened, the side's fastener shows the error.
  if (!Holz_Freies_Material_Fehler(rec, s).empty()) return kHolz_Fehler_Freies_Material[s];
  Sync_Holz_Daten(rec);
  timber::VM_Dialogdaten b = Get_Holz_VM_Block(rec);
  const int code = timber::Edit_Verbindungsmittel(regeln, &b, s, g_holz_blatt_orte.vm_dialog, g_holz_vm_kataloge);
  // Cancel leaves the block as it was, so the copy back changes nothing.
  Set_Holz_VM_Block(rec, b);
  return code;
}

void Edit_Holz_Freies_Material(Holz_Daten& rec, int side) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  const int s = side == 1 ? 1 : 0;
  timber::Holzwerkstoff_Frei frei[2] = {Get_Holz_Freies_Material(rec, 0), Get_Holz_Freies_Material(rec, 1)};
  timber::Edit_Freies_Material_Holzwerkstoff(regeln, frei, s, g_holz_blatt_orte.frei_material);
  Set_Holz_Freies_Material(rec, s, frei[s]);
}

void Register_Holz_VM_Dialog() {
  Set_Holz_VM_Editor(&Edit_Holz_VM);
  Set_Holz_Freies_Material_Editor(&Edit_Holz_Freies_Material);
}

}  // namespace kuvo
