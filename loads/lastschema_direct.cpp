// Directly given support ordinates of a slab load scheme: the direct array
// follows the object list, united walls merge their entries, and the values
// reach the objects in place of the influence areas.
#include <algorithm>
#include <memory>
#include <new>

#include "loads/lastschema.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo {

bool Is_Live_Objekt(const Objekt* obj) {
  if (obj == nullptr) return false;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o == obj) return true;
  return false;
}

void Forget_Lastschema_Objekt(const Objekt* obj) {
  if (obj == nullptr) return;
  auto forget = [obj](const std::shared_ptr<Direktwert_Array>& arr) {
    if (!arr) return;
    for (Lastschema_Direktwert& e : *arr)
      if (e.Obj == obj) e.Obj = nullptr;
  };
  for (Lastschema* s = Lastschema_List().Kopf; s != nullptr; s = s->next) forget(s->Direktwerte);
  forget(Lastschema_Working().Direktwerte);
}

void Refresh_Lastschema_DirectData() {
  const std::vector<Objekt*>& view = Get_Sorted_Objects();
  std::shared_ptr<Direktwert_Array> neu;
  try {
    neu = std::make_shared<Direktwert_Array>(view.size());
  } catch (const std::bad_alloc&) {
    return;  // the old array stays
  }
  for (std::size_t i = 0; i < view.size(); ++i) (*neu)[i].Obj = view[i];

  Lastschema* s = Lastschema_List().Aktuell;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  // The working copy is the newest state of the loaded scheme's array.
  std::shared_ptr<Direktwert_Array> alt = w.Direktwerte ? w.Direktwerte : (s ? s->Direktwerte : nullptr);
  if (alt) {
    std::size_t n = alt->size();
    if (s != nullptr && s->Direktwerte == alt && s->Anzahl_Direkt > 0)
      n = std::min(n, static_cast<std::size_t>(s->Anzahl_Direkt));
    for (std::size_t k = 0; k < n; ++k) {
      const Lastschema_Direktwert& e = (*alt)[k];
      if (e.Obj == nullptr) continue;
      for (Lastschema_Direktwert& d : *neu) {
        if (d.Obj == e.Obj) {
          d.qa = Clamp_Ordinate(e.qa);
          d.qe = Clamp_Ordinate(e.qe);
          break;
        }
      }
    }
  }
  w.Direktwerte = neu;
  if (s != nullptr) {
    s->Direktwerte = neu;
    s->Anzahl_Direkt = static_cast<int32_t>(neu->size());
  }
}

void Apply_Lastschema_DirectData() {
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  if (w.Direkt == 0) return;
  Refresh_Lastschema_DirectData();
  if (!w.Direktwerte) return;
  for (const Lastschema_Direktwert& e : *w.Direktwerte) {
    if (e.Obj == nullptr) continue;
    e.Obj->qa = Clamp_Ordinate(e.qa);
    e.Obj->qe = Clamp_Ordinate(e.qe);
  }
  // The slab load of a direct scheme acts on the whole skin at its centre.
  const Basics_Daten& b = Basics();
  w.xs = b.Lx * 0.5 - b.ox;
  w.ys = b.Ly * 0.5 - b.oy;
  w.A = b.Lx * b.Ly;
}

// Two linear line loads over walls A (La) and B (Lb) as one linear load over
// L = La + Lb with the same resultant R and the same moment M about the
// middle of the united wall. Own moment of a linear load q(ξ) from qa to qe
// over L about its middle: M = L² (qe − qa) / 12 (positive when the load
// grows towards the end). End ordinates from R, M: q = R/L ∓ 6 M / L².
Vereinigte_Ordinaten Unite_Ordinates(double La, double qaA, double qeA, double Lb, double qaB,
                                     double qeB, int fall) {
  Vereinigte_Ordinaten u;
  const double RA = La * 0.5 * (qaA + qeA);
  const double MA = La * La * (qeA - qaA) / 12.0;
  const double RB = Lb * 0.5 * (qaB + qeB);
  const double MB = Lb * Lb * (qeB - qaB) / 12.0;
  const double L = La + Lb;
  u.R = RA + RB;
  if (!(L > 0.0)) return u;
  // Moment of the two resultants about the middle of the united wall when B
  // continues A.
  const double d = (L - Lb) * 0.5 * RB - (L - La) * 0.5 * RA;
  switch (fall) {
    case 1: u.M = MA + MB + d; break;
    case 2: u.M = MA + MB - d; break;
    case 3: u.M = MA - MB + d; break;
    case 4: u.M = MA - MB - d; break;
    default: return u;
  }
  u.qa = u.R / L - 6.0 * u.M / (L * L);
  u.qe = u.R / L + 6.0 * u.M / (L * L);
  u.gueltig = true;
  return u;
}

void Unite_Lastschema_DirectData(Objekt* a, double La, Objekt* b, double Lb, int fall) {
  if (a == nullptr || b == nullptr) return;
  for (Lastschema* s = Lastschema_List().Kopf; s != nullptr; s = s->next) {
    // The loaded scheme's newest array is the working copy's.
    std::shared_ptr<Direktwert_Array> arr = s->Direktwerte;
    if (s == Lastschema_List().Aktuell && Lastschema_List().Geladen >= 0 && Lastschema_Working().Direktwerte)
      arr = Lastschema_Working().Direktwerte;
    const int32_t direkt = (s == Lastschema_List().Aktuell && Lastschema_List().Geladen >= 0)
                               ? Lastschema_Working().Direkt
                               : s->Direkt;
    if (direkt == 0 || !arr) continue;
    Lastschema_Direktwert* ea = nullptr;
    Lastschema_Direktwert* eb = nullptr;
    for (Lastschema_Direktwert& e : *arr) {
      if (e.Obj == a && ea == nullptr) ea = &e;
      if (e.Obj == b && eb == nullptr) eb = &e;
    }
    if (ea == nullptr || eb == nullptr) continue;
    const Vereinigte_Ordinaten u = Unite_Ordinates(La, ea->qa, ea->qe, Lb, eb->qa, eb->qe, fall);
    if (!u.gueltig) continue;  // walls without length: nothing to merge
    ea->qa = u.qa;
    ea->qe = u.qe;
    eb->qa = 0.0;
    eb->qe = 0.0;
  }
}

void Create_Lastschema_DirectData(const char* name) {
  std::string n = name != nullptr ? name : "";
  Lastschema* s = Create_Lastschema(n.c_str());
  if (s == nullptr) return;
  // Cut to 29 characters and padded with blanks to exactly 29.
  std::size_t chars = 0;
  for (unsigned char c : s->Name) chars += (c & 0xC0) != 0x80;
  if (chars < static_cast<std::size_t>(LASTSCHEMA_NAME_MAX)) s->Name.append(LASTSCHEMA_NAME_MAX - chars, ' ');
  s->Direkt = 1;
  const int n_obj = Get_Objekt_Count();
  try {
    s->Direktwerte = std::make_shared<Direktwert_Array>(static_cast<std::size_t>(n_obj));
    s->Anzahl_Direkt = n_obj;
  } catch (const std::bad_alloc&) {
    s->Direktwerte.reset();
    s->Anzahl_Direkt = 0;
  }
  Lastschema_List().Ausgewaehlt = 0;
}

void Set_Lastschema_DirectEntry(int position, Objekt* obj, double qa, double qe) {
  Lastschema* s = Lastschema_List().Ende;
  if (s == nullptr || s->Direkt == 0 || !s->Direktwerte || obj == nullptr) return;
  if (position < 0 || position >= Get_Objekt_Count() ||
      static_cast<std::size_t>(position) >= s->Direktwerte->size())
    return;
  (*s->Direktwerte)[static_cast<std::size_t>(position)] = {obj, qa, qe};
}

}  // namespace kuvo
