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
#include "timber/fasteners/vm_bereiche.h"

namespace kuvo {

// The fastener settings of a record with the wall records' field names
// (Holz_Daten, Vollholz_VM_Einstellungen) and the block, field by field:
// kopiere(record field, block field) for each pair, in the block's order.
template <class Satz, class Block, class Kopiere>
void VM_Felder(Satz& v, Block& b, Kopiere kopiere) {
  for (int s = 0; s < 2; ++s) {
    kopiere(v.VM_Wert1[s], b.Scheibe_du[s]);
    kopiere(v.VM_fu[s], b.fu[s]);
    kopiere(v.VM_Wert2[s], b.d1[s]);
    kopiere(v.VM_Wert3[s], b.Klammerwinkel[s]);
    kopiere(v.VM_d[s], b.d[s]);
    kopiere(v.VM_Wert4[s], b.dk[s]);
    kopiere(v.VM_l[s], b.l[s]);
    kopiere(v.VM_Wert5[s], b.l_ef[s]);
    kopiere(v.VM_Abstand[s], b.a_v[s]);
    kopiere(v.VM_Typ[s], b.Typ[s]);
    kopiere(v.VM_Option1[s], b.Option1[s]);
    kopiere(v.VM_Laengenwahl[s], b.Laengenwahl[s]);
    kopiere(v.VM_Option2[s], b.Vorgebohrt[s]);
    kopiere(v.VM_Kopf[s], b.Kopf[s]);
    kopiere(v.VM_Gewinde[s], b.Gewinde[s]);
    kopiere(v.VM_Option3[s], b.Verfahren[s]);
    kopiere(v.VM_Option4[s], b.Seilwirkung[s]);
    kopiere(v.VM_Zusatzreihen[s], b.Reihen[s]);
    kopiere(v.VM_Option5[s], b.Vorgebohrt_Kern[s]);
    kopiere(v.VM_Katalogsatz[s], b.Katalogsatz[s]);
    kopiere(v.VM_Katalogwert[s], b.Katalogwert[s]);
    kopiere(v.VM_Option6[s], b.Geharzt[s]);
    kopiere(v.VM_Option7[s], b.Mindestdicke[s]);
    kopiere(v.VM_frei[s], b.Frei_Parameter[s]);
    kopiere(v.VM_Option8[s], b.Scheibe[s]);
    kopiere(v.VM_Option9[s], b.Scheibe_Art[s]);
    kopiere(v.VM_Option10[s], b.Scheibe_auto[s]);
  }
  kopiere(v.Rk_erhoehen, b.Randerhoehung);
  kopiere(v.Holzart_Nadelholz, b.Fichte_Tanne_Kiefer);
  kopiere(v.Holzart_Douglasie, b.Douglasie);
  kopiere(v.Fasersaettigung, b.Fasersaettigung);
}

// The settings into the block and back; the block's working copy is left
// alone.
template <class Satz>
void VM_Block_aus_Satz(const Satz& v, timber::VM_Dialogdaten& b) {
  VM_Felder(v, b, [](const auto& satz, auto& block) { block = satz; });
}
template <class Satz>
void VM_Block_in_Satz(const timber::VM_Dialogdaten& b, Satz& v) {
  VM_Felder(v, b, [](auto& satz, const auto& block) { satz = block; });
}

// The dimensions of side s's fastener of a record with the wall records'
// field names, and the member of thickness t (mm) it passes, named as its
// page names it.
template <class Satz>
timber::VM_Abmessungen VM_Abmessungen_aus(const Satz& v, int s, double t, const char* t_name) {
  timber::VM_Abmessungen a;
  if (s < 0 || s > 1) return a;
  a.typ = v.VM_Typ[s];
  a.d = v.VM_d[s];
  a.dk = v.VM_Wert4[s];
  a.l = v.VM_l[s];
  a.l_ef = v.VM_Wert5[s];
  a.t = t;
  a.t_name = t_name;
  return a;
}

// The block of a timber frame wall: its fastener settings and the working
// copy (copy switches, service classes, sheathing of both sides with their
// free panels, studs as member, the γ_M of the fastener steel; the edge
// increase counts only with shear-stiff panel edges).
timber::VM_Dialogdaten Get_Holz_VM_Block(const Holz_Daten& rec);
// The fastener settings of the block back into the record.
void Set_Holz_VM_Block(Holz_Daten& rec, const timber::VM_Dialogdaten& b);

// Where the timber wall types' sheets stand on the screen, kept from one
// opening to the next (process state, as the screen): the fastener dialog
// (frame and solid walls alike) and the sheet "Freies Material" of a frame
// wall's free sheathing.
struct Holz_Blatt_Orte {
  timber::VM_Dialog_Ort vm_dialog;
  timber::Holz_Blatt_Ort frei_material;
};
extern Holz_Blatt_Orte g_holz_blatt_orte;

// Opens the dialog for side `side` of the wall under the project's design
// code: OK keeps the edited settings, cancel leaves the record as it was.
// Answers the dialog's code.
int Edit_Holz_VM(Holz_Daten& rec, int side);
// Opens "Freies Material" on the free sheathing panel of side `side`.
void Edit_Holz_Freies_Material(Holz_Daten& rec, int side);

// Hands both to the wall pages (start-up).
void Register_Holz_VM_Dialog();

}  // namespace kuvo
