// Design checks of all walls and columns in their materials, for every
// design situation and combination that applies to them.
#include "distribution/calc.h"

#include "codes/anwendung.h"
#include "codes/nad.h"
#include "distribution/extremes.h"
#include "common/widgets/progress.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {

void Set_Progress(int handle, double fraction) {
  if (handle >= 0) Set_Progress_Window(handle, fraction);
}

bool Is_Column(const Objekt& o) { return o.Eigenschaften.Stuetze != 0; }

// Wall: one call per flagged maximum and minimum row; column: two calls with
// the force of the maximum and the minimum row 0.
void Check_Flagged_Rows(const Nachweis_Kontext& k, const Objekt_Extremes& rec, int code, double h, bool walls,
                        bool columns) {
  Objekt* o = rec.objekt;
  if (o == nullptr) return;
  Objekt_Result* res = o->Eigenschaften.Result.get();
  if (res == nullptr) return;
  if (!Is_Column(*o)) {
    if (!walls) return;
    for (int i = 0; i < 8; ++i) {
      if (rec.flag[static_cast<size_t>(i)] != 0) {
        const Komponenten& r = rec.maxRow[static_cast<size_t>(i)];
        Request_Check_Wand(k, *o, o->Laenge, h, code, r[K_QA], r[K_QE], r[K_H], res);
      }
      if (rec.flag[static_cast<size_t>(8 + i)] != 0) {
        const Komponenten& r = rec.minRow[static_cast<size_t>(i)];
        Request_Check_Wand(k, *o, o->Laenge, h, code, r[K_QA], r[K_QE], r[K_H], res);
      }
    }
  } else if (columns) {
    Request_Check_Stuetze(k, *o, h, code, rec.maxRow[0][K_QA], res);
    Request_Check_Stuetze(k, *o, h, code, rec.minRow[0][K_QA], res);
  }
}

}  // namespace

Nachweis_Kontext Nachweis_Kontext_des_Projekts() {
  return Nachweis_Kontext{Get_Design_Code(),     Bemessungs_Anwendungsnummer(),
                          *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(),
                          *Get_NAD_EC5_Params(), *Get_NAD_EC6_Params(),
                          Basics().Mauerwerk_Wandmittelachse,
                          Count_Einwirkungen_of_Type(EWT_ERDBEBEN) > 0 ? 1 : 0};
}

void Calc_Results_of_All(int progress) {
  Calc_Hooks& hk = Get_Calc_Hooks();
  const double h = Basics().Hoehe_Wand;
  const int b = Get_Design_Code() != 0 ? 100 : 0;
  // Work that depends only on a record (the timber frame connections, the
  // steel members' sections) is done once in this pass, not again for each
  // load case; the modules drop it when the pass ends.
  const Nachweisdurchgang pass;
  // The project's code, the annex blocks and the host application, read
  // once and handed to every check of this pass.
  const Nachweis_Kontext k = Nachweis_Kontext_des_Projekts();
  // 1. Release the records of the last calculation.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) o->Eigenschaften.Result.reset();
  // 2. Section file of the steel checks.
  const bool steel = Count_Objects_of_Material(MAT_STAHL, 0) != 0 || Count_Objects_of_Material(MAT_STAHL, 1) != 0;
  const bool plav = steel && hk.Write_PLAV_EIN_File != nullptr;
  if (plav) hk.Write_PLAV_EIN_File();
  // 3. New records, initialised by the check with code −1.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    o->Eigenschaften.Result = Request_New_Result(*o);
    if (o->Eigenschaften.Result == nullptr) continue;
    if (Is_Column(*o))
      Request_Check_Stuetze(k, *o, h, -1, 0.0, o->Eigenschaften.Result.get());
    else
      Request_Check_Wand(k, *o, o->Laenge, h, -1, 0.0, 0.0, 0.0, o->Eigenschaften.Result.get());
  }
  // 4. Standard checks: persistent/transient, accidental, earthquake.
  for (int x = 0; x < 3; ++x) {
    Set_Progress(progress, 0.80 + 0.05 * x);
    const Extremes_Array* arr = Get_Situation_Extremes(SIT_SUV + x);
    if (arr == nullptr) continue;
    for (const Objekt_Extremes& rec : *arr) {
      if (rec.objekt == nullptr) continue;
      switch (rec.objekt->Eigenschaften.Material) {
        case MAT_MAUERWERK:
        case MAT_STAHLBETON:
          Check_Flagged_Rows(k, rec, b + x, h, true, true);
          break;
        case MAT_STAHL:
        case MAT_FREI:
          Check_Flagged_Rows(k, rec, x, h, true, true);
          break;
        default:
          break;  // timber below
      }
    }
  }
  // 5.
  if (plav && hk.Delete_PLAV_EIN_File != nullptr) hk.Delete_PLAV_EIN_File();
  Set_Progress(progress, 0.95);
  // 6. Crack check of concrete, quasi-permanent combination.
  if (Count_Objects_with_Material(MAT_STAHLBETON) > 0) {
    if (const auto* arr = Get_Situation_Extremes(SIT_GBQS))
      for (const Objekt_Extremes& rec : *arr)
        if (rec.objekt != nullptr && rec.objekt->Eigenschaften.Material == MAT_STAHLBETON)
          Check_Flagged_Rows(k, rec, b + 10, h, true, true);
  }
  // 7. Gaping joint of masonry walls: frequent (Eurocode) or rare (DIN).
  if (Count_Objects_with_Material(MAT_MAUERWERK) > 0) {
    if (const auto* arr = Get_Situation_Extremes(b == 100 ? SIT_GBHF : SIT_GBSL))
      for (const Objekt_Extremes& rec : *arr)
        if (rec.objekt != nullptr && rec.objekt->Eigenschaften.Material == MAT_MAUERWERK)
          Check_Flagged_Rows(k, rec, b + 15, h, true, false);
  }
  // 8. Timber: KLED situations, SUV, AG, EB and EQU with the index as code.
  if (Count_Objects_with_Material(MAT_HOLZ) + Count_Objects_with_Material(MAT_VOLLHOLZ) > 0) {
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 11}) {
      const auto* arr = Get_Situation_Extremes(s);
      if (arr == nullptr) continue;
      for (const Objekt_Extremes& rec : *arr) {
        if (rec.objekt == nullptr) continue;
        switch (rec.objekt->Eigenschaften.Material) {
          case MAT_HOLZ:
            Check_Flagged_Rows(k, rec, s, h, true, true);
            break;
          case MAT_VOLLHOLZ:
            Check_Flagged_Rows(k, rec, s, h, true, false);  // solid-timber columns have no record
            break;
          default:
            break;
        }
      }
    }
  }
}

}  // namespace kuvo
