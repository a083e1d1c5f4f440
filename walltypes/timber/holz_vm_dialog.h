// The fastener dialog "Verbindungsmittel" and the sheet "Freies Material"
// opened from the wall pages.
//
// Both wall records keep their fastener settings in the dialog's block
// layout (VM_Wert1 ... VM_Option10, the same fields in the same order as
// timber::VM_Dialogdaten); the transfer below copies them field by field
// into a block, fills the block's working copy from the wall and copies the
// settings back after the dialog. The working copy is never stored.
#pragma once

#include "model/holz_daten.h"
#include "timber/fastener_dialog/vm_dialog.h"

namespace kuvo {

// The fastener settings of a record with the wall records' field names
// (Holz_Daten, Vollholz_VM_Einstellungen) into the block and back. The
// block's working copy is left alone.
template <class Satz>
void VM_Block_aus_Satz(const Satz& v, timber::VM_Dialogdaten& b) {
  for (int s = 0; s < 2; ++s) {
    b.Scheibe_du[s] = v.VM_Wert1[s];
    b.fu[s] = v.VM_fu[s];
    b.d1[s] = v.VM_Wert2[s];
    b.Klammerwinkel[s] = v.VM_Wert3[s];
    b.d[s] = v.VM_d[s];
    b.dk[s] = v.VM_Wert4[s];
    b.l[s] = v.VM_l[s];
    b.l_ef[s] = v.VM_Wert5[s];
    b.a_v[s] = v.VM_Abstand[s];
    b.Typ[s] = v.VM_Typ[s];
    b.Option1[s] = v.VM_Option1[s];
    b.Laengenwahl[s] = v.VM_Laengenwahl[s];
    b.Vorgebohrt[s] = v.VM_Option2[s];
    b.Kopf[s] = v.VM_Kopf[s];
    b.Gewinde[s] = v.VM_Gewinde[s];
    b.Verfahren[s] = v.VM_Option3[s];
    b.Seilwirkung[s] = v.VM_Option4[s];
    b.Reihen[s] = v.VM_Zusatzreihen[s];
    b.Vorgebohrt_Kern[s] = v.VM_Option5[s];
    b.Katalogsatz[s] = v.VM_Katalogsatz[s];
    b.Katalogwert[s] = v.VM_Katalogwert[s];
    b.Geharzt[s] = v.VM_Option6[s];
    b.Mindestdicke[s] = v.VM_Option7[s];
    b.Frei_Parameter[s] = v.VM_frei[s];
    b.Scheibe[s] = v.VM_Option8[s];
    b.Scheibe_Art[s] = v.VM_Option9[s];
    b.Scheibe_auto[s] = v.VM_Option10[s];
  }
  b.Randerhoehung = v.Rk_erhoehen;
  b.Fichte_Tanne_Kiefer = v.Holzart_Nadelholz;
  b.Douglasie = v.Holzart_Douglasie;
  b.Fasersaettigung = v.Fasersaettigung;
}

template <class Satz>
void VM_Block_in_Satz(const timber::VM_Dialogdaten& b, Satz& v) {
  for (int s = 0; s < 2; ++s) {
    v.VM_Wert1[s] = b.Scheibe_du[s];
    v.VM_fu[s] = b.fu[s];
    v.VM_Wert2[s] = b.d1[s];
    v.VM_Wert3[s] = b.Klammerwinkel[s];
    v.VM_d[s] = b.d[s];
    v.VM_Wert4[s] = b.dk[s];
    v.VM_l[s] = b.l[s];
    v.VM_Wert5[s] = b.l_ef[s];
    v.VM_Abstand[s] = b.a_v[s];
    v.VM_Typ[s] = b.Typ[s];
    v.VM_Option1[s] = b.Option1[s];
    v.VM_Laengenwahl[s] = b.Laengenwahl[s];
    v.VM_Option2[s] = b.Vorgebohrt[s];
    v.VM_Kopf[s] = b.Kopf[s];
    v.VM_Gewinde[s] = b.Gewinde[s];
    v.VM_Option3[s] = b.Verfahren[s];
    v.VM_Option4[s] = b.Seilwirkung[s];
    v.VM_Zusatzreihen[s] = b.Reihen[s];
    v.VM_Option5[s] = b.Vorgebohrt_Kern[s];
    v.VM_Katalogsatz[s] = b.Katalogsatz[s];
    v.VM_Katalogwert[s] = b.Katalogwert[s];
    v.VM_Option6[s] = b.Geharzt[s];
    v.VM_Option7[s] = b.Mindestdicke[s];
    v.VM_frei[s] = b.Frei_Parameter[s];
    v.VM_Option8[s] = b.Scheibe[s];
    v.VM_Option9[s] = b.Scheibe_Art[s];
    v.VM_Option10[s] = b.Scheibe_auto[s];
  }
  v.Rk_erhoehen = b.Randerhoehung;
  v.Holzart_Nadelholz = b.Fichte_Tanne_Kiefer;
  v.Holzart_Douglasie = b.Douglasie;
  v.Fasersaettigung = b.Fasersaettigung;
}

// The block of a timber frame wall: its fastener settings and the working
// copy (copy switches, service classes, sheathing of both sides with their
// free panels, studs as member, the γ_M of the fastener steel; the edge
// increase counts only with shear-stiff panel edges).
timber::VM_Dialogdaten Get_Holz_VM_Block(const Holz_Daten& rec);
// The fastener settings of the block back into the record.
void Set_Holz_VM_Block(Holz_Daten& rec, const timber::VM_Dialogdaten& b);

// Opens the dialog for side `side` of the wall: OK keeps the edited
// settings, cancel leaves the record as it was. Answers the dialog's code.
int Edit_Holz_VM(Holz_Daten& rec, int side);
// Opens "Freies Material" on the free sheathing panel of side `side`.
void Edit_Holz_Freies_Material(Holz_Daten& rec, int side);

// Hands both to the wall pages (start-up).
void Register_Holz_VM_Dialog();

}  // namespace kuvo
