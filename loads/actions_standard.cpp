// Standard load structure: the two standard actions of a new project and the
// generated actions of wind, earth pressure, braking, earthquake and
// imperfections, rebuilt by every calculation.
#include <cstdio>
#include <new>

#include "loads/actions.h"
#include "loads/wind_calc.h"
#include "loads/wind_data.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo {

namespace {

// Told after each rebuild of the standard load structure; handed over by
// the tab that shows the structure when it is filled (process state).
void (*g_rebuilt_fct)() = nullptr;


// Marks the action as generated, which is what Drop_Generated_Einwirkungen goes by at the next
// rebuild. Load-duration class and factors are left to the caller, who sets kled first and then
// calls Set_Einwirkung_Factors. Returns nullptr when no action could be created.
Einwirkung* New_Generated_Einwirkung(const char* name, int type, int category, int superposition) {
  Einwirkung* e = New_Einwirkung();
  if (e == nullptr) return nullptr;
  e->generated = 1;
  e->type = type;
  e->category = category;
  e->superposition = superposition;
  Set_Einwirkung_Name(e, name);
  return e;
}

// Passes on nullptr when no load case could be created, so callers either test the result or hand
// it to Fill_Wind_Lastfall, which accepts nullptr.
Lastfall* New_Named_Lastfall(int kind, Einwirkung* e, const std::string& name) {
  Lastfall* l = New_Lastfall(kind, e);
  if (l != nullptr) Set_Lastfall_Name(l, name);
  return l;
}

// Rows of a storey table that are in use: rows i while i < count (a
// double), never more than the table holds.
int Rows_in_Use(double count) {
  // A fractional count takes in the row it has begun: 2.0 gives 2 rows, 2.5 gives 3. Zero, a
  // negative count or NaN gives 0.
  int n = 0;
  while (n < MAX_GESCHOSSLAST_ROWS && n < count) ++n;
  return n;
}

}  // namespace

// Replaces the per-wall loads of a load case by the shares of the load
// vector L = (Hx, Hy, Vz, Mx, My, Mz) taken from the unit-load results.
void Fill_Lastfall_from_Vector(Lastfall* l, const std::array<double, 6>& L) {
  // On each early return the load case keeps the wall loads it had.
  if (l == nullptr || Get_Objekt_Count() <= 0) return;
  // The new loads are built aside and swapped in only when complete, so running out of memory
  // leaves the old ones untouched.
  std::vector<Lastfall_Wandlast> neu;
  try {
    const std::vector<Objekt*>& sorted = Get_Sorted_Objects();
    if (sorted.empty()) return;
    neu.reserve(sorted.size());
    for (Objekt* o : sorted) {
      const std::array<double, 3> r = Calc_Einheitslast_Anteil(*o, L);
      // Objects whose unit-load results are zero get an entry too, so the list has one entry per
      // sorted object, in the same order.
      neu.push_back(Lastfall_Wandlast{o, r[0], r[1], r[2]});
    }
  } catch (const std::bad_alloc&) {
    return;
  }
  l->wandlasten.swap(neu);
  // Calc_Resultants_and_Deformations skips load cases without this flag. The count has to follow
  // the size of the list.
  l->has_wandlasten = true;
  l->wandlast_count = static_cast<int32_t>(l->wandlasten.size());
}

// Holds a single function: a later call replaces the earlier one, and nullptr switches the notice
// off. Fill_Loads_Tab registers Clear_Loads_Tab_Selection here, because a rebuild deletes load
// cases the tab may still point to.
void Set_Loadstructure_Rebuilt_Fct(void (*fct)()) { g_rebuilt_fct = fct; }

// Turns one row of a storey table into a load vector and spreads it over the walls. Table 1 is
// braking, 2 earthquake, 3 imperfections and 4 the single earth pressure record, for which row is
// ignored. An unknown table or a row not in use leaves the load case as it was. A sign of -1
// reverses the whole vector.
void Fill_Lastfall_from_Geschosslast(Lastfall* l, int table, int row, int sign, const Splitting_Kennwerte& k) {
  const Extraloads_Daten& x = Extraloads();
  const Geschosslast* g = nullptr;
  switch (table) {
    case 1:
      if (row < 0 || row >= Rows_in_Use(x.Anzahl_Brems)) return;
      g = &x.Brems_Tabelle[static_cast<std::size_t>(row)];
      break;
    case 2:
      if (row < 0 || row >= Rows_in_Use(x.Anzahl_EQ)) return;
      g = &x.EQ_Tabelle[static_cast<std::size_t>(row)];
      break;
    case 3:
      if (row < 0 || row >= Rows_in_Use(x.Anzahl_Imperf)) return;
      g = &x.Imperf_Tabelle[static_cast<std::size_t>(row)];
      break;
    case 4:
      g = &x.Erddruck;
      break;
    default:
      return;
  }
  // A row holds the point of action x, y, then the forces in x and y, then the height of the load.
  const double xp = g->Wert[0], yp = g->Wert[1], Px = g->Wert[2], Py = g->Wert[3], h = g->Wert[4];
  const Basics_Daten& b = Basics();
  // Height of the load above the top of the storey's wall diaphragms. The
  // automatic earthquake rows act with a lever arm of at least 0, as
  // Set_Erdbeben_Wandlasten writes them; the other rows with z as it is.
  double z = h - b.Hoehe_Wand - b.Hoehe_unten;
  if (table == 2 && x.EQ_Modus == 2 && z < 0.0) z = 0.0;
  const double s = sign;
  // Horizontal forces only, so the vertical component is 0; Mz is taken about the centre of
  // stiffness (xM, yM). With Px = 10, Py = 0, z = 0.3, yp - yM = 2 and sign 1, the vector is (10,
  // 0, 0, 0, -3, -20).
  const std::array<double, 6> L{s * Px, s * Py, 0.0, s * z * Py, -s * z * Px,
                                s * ((xp - k.xM) * Py - (yp - k.yM) * Px)};
  Fill_Lastfall_from_Vector(l, L);
}

// Codes 1 to 8 are the eccentric cases, two per wind direction and scaled by f_x or f_y; 101 to
// 104 are the centric ones with the full force. Only the force, its position across the wind and
// the matching moment are set.
Wind_Lastfall_Ansatz Calc_Wind_Lastfall(const Basics_Daten& b, const Wind_Ausmitte& f, int code) {
  const Wind_Daten& w = b.Wind;
  const double k_x = f.k_x, k_y = f.k_y, fx = f.f_x, fy = f.f_y;
  const double* R = w.Wind_R;
  const double* M = w.Wind_M;
  // Positions count from the reference point, offset by oy or ox from the rectangle's edge. With
  // Ly = 10, oy = 4 and k_x = 0.1, y_minus is 0, y_plus 2 and y_mid 1. Wind along x is shifted in
  // y by k_x, wind along y in x by k_y.
  const double y_minus = (0.5 - k_x) * b.Ly - b.oy;
  const double y_plus = (0.5 + k_x) * b.Ly - b.oy;
  const double x_minus = (0.5 - k_y) * b.Lx - b.ox;
  const double x_plus = (0.5 + k_y) * b.Lx - b.ox;
  const double y_mid = 0.5 * b.Ly - b.oy;
  const double x_mid = 0.5 * b.Lx - b.ox;
  Wind_Lastfall_Ansatz a;
  switch (code) {
    case 1: a.Hx = fx * R[0]; a.y = y_minus; a.My = -fx * M[0]; break;
    case 2: a.Hx = fx * R[0]; a.y = y_plus; a.My = -fx * M[0]; break;
    case 3: a.Hx = -fx * R[1]; a.y = y_minus; a.My = fx * M[1]; break;
    case 4: a.Hx = -fx * R[1]; a.y = y_plus; a.My = fx * M[1]; break;
    case 5: a.Hy = -fy * R[2]; a.x = x_minus; a.Mx = -fy * M[2]; break;
    case 6: a.Hy = -fy * R[2]; a.x = x_plus; a.Mx = -fy * M[2]; break;
    case 7: a.Hy = fy * R[3]; a.x = x_minus; a.Mx = fy * M[3]; break;
    case 8: a.Hy = fy * R[3]; a.x = x_plus; a.Mx = fy * M[3]; break;
    case 101: a.Hx = R[0]; a.y = y_mid; a.My = -M[0]; break;
    case 102: a.Hx = -R[1]; a.y = y_mid; a.My = M[1]; break;
    case 103: a.Hy = -R[2]; a.x = x_mid; a.Mx = -M[2]; break;
    case 104: a.Hy = R[3]; a.x = x_mid; a.Mx = M[3]; break;
    default: return a;  // no loads
  }
  // Axis 1 means a force along x with its lever arm in y, axis 2 a force along y with its lever
  // arm in x.
  a.axis = (code == 1 || code == 2 || code == 3 || code == 4 || code == 101 || code == 102) ? 1 : 2;
  return a;
}

void Fill_Wind_Lastfall(Lastfall* l, int code, const Basics_Daten& b, const Wind_Ausmitte& f,
                        const Splitting_Kennwerte& k) {
  // Callers pass the result of New_Named_Lastfall straight in, so nullptr has to be accepted.
  if (l == nullptr) return;
  const Wind_Lastfall_Ansatz a = Calc_Wind_Lastfall(b, f, code);
  if (a.axis == 0) return;  // no loads
  // The lever arms about the storey's centre of stiffness.
  const double x = a.axis == 2 ? a.x - k.xM : 0.0;
  const double y = a.axis == 1 ? a.y - k.yM : 0.0;
  // Just one of the two products can differ from zero. A force Hx = 50 acting 1 m below the centre
  // of stiffness (y = -1) gives Mz = 50.
  const double Mz = x * a.Hy - y * a.Hx;
  Fill_Lastfall_from_Vector(l, {a.Hx, a.Hy, 0.0, a.Mx, a.My, Mz});
}

// Appends the generated actions behind the user's, which is where Drop_Generated_Einwirkungen
// looks for them. Expects the previous ones to be gone already, otherwise they would appear twice.
void Create_Generated_Einwirkungen(const Basics_Daten& b, const Wind_Tabellen& tabs,
                                   const Splitting_Kennwerte& k) {
  const Extraloads_Daten& x = Extraloads();
  Loadstructure& ls = Get_Loadstructure();
  // The design code of the project record handed down (0 DIN, 1 Eurocode).
  const int code = b.Norm;

  // 1. Earth pressure: a load case in the first permanent (user) action.
  if (x.Erddruck_aktiv == 1) {
    // This load case sits in an action of the user, so dropping the generated actions does not
    // remove it; ReCreate_Loadstructure finds it by its kind.
    Einwirkung* perm = Get_Permanent_Einwirkung();
    Lastfall* l = New_Named_Lastfall(LFA_ERDDRUCK, perm, "Erddruck");
    if (l != nullptr) Fill_Lastfall_from_Geschosslast(l, 4, 0, 1, k);
  }

  // 2. Wind.
  const Wind_Daten& w = b.Wind;
  bool wind = false;
  for (int d = 0; d < kWindRichtungen; ++d) wind = wind || w.Windrichtung_aktiv[d] != 0;
  if (wind) {
    Einwirkung* e = New_Generated_Einwirkung("Windlasten", EWT_VERAENDERLICH, kKategorie_Wind, 1);
    if (e != nullptr) {
      e->kled = Get_Default_KLED(EWT_VERAENDERLICH, kKategorie_Wind);
      Set_Einwirkung_Factors(e);
      static const char* const kSeite[4] = {"links", "rechts", "vorne", "hinten"};
      const Wind_Ausmitte f = Calc_Wind_Ausmitte(Wind_Gebaeude_aus_Basics(b), tabs, code != 0);
      for (int d = 0; d < kWindRichtungen; ++d) {
        if (w.Windrichtung_aktiv[d] == 0) continue;
        char name[80];
        // Only the Eurocode adds the centric case, giving three load cases per active direction
        // instead of two. Direction d = 2, for example, uses codes 103, 5 and 6.
        if (code != 0) {
          std::snprintf(name, sizeof name, "Wind von %s (zentrisch)", kSeite[d]);
          Fill_Wind_Lastfall(New_Named_Lastfall(LFA_WIND, e, name), 101 + d, b, f, k);
        }
        std::snprintf(name, sizeof name, "Wind von %s (- Ausmitte)", kSeite[d]);
        Fill_Wind_Lastfall(New_Named_Lastfall(LFA_WIND, e, name), 2 * d + 1, b, f, k);
        std::snprintf(name, sizeof name, "Wind von %s (+ Ausmitte)", kSeite[d]);
        Fill_Wind_Lastfall(New_Named_Lastfall(LFA_WIND, e, name), 2 * d + 2, b, f, k);
      }
    }
  }

  // 3. Braking.
  if (x.Anzahl_Brems > 0) {
    // The stored category choice is shifted into the common category list, so 1 becomes 7. The
    // superposition choice counts from 1 in the inputs and from 0 in the action.
    Einwirkung* e = New_Generated_Einwirkung("Bremslasten", EWT_VERAENDERLICH, x.Bremskategorie + 6,
                                             x.Ueberlagerung_Brems - 1);
    if (e != nullptr) {
      e->kled = 3;  // "kurz"
      Set_Einwirkung_Factors(e);
      for (int i = 0; i < Rows_in_Use(x.Anzahl_Brems); ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Bremslast (%d)", i + 1);
        Lastfall* l = New_Named_Lastfall(LFA_BREMS, e, name);
        if (l != nullptr) Fill_Lastfall_from_Geschosslast(l, 1, i, 1, k);
      }
    }
  }

  // 4. Earthquake.
  if (x.Anzahl_EQ > 0) {
    Einwirkung* e = New_Generated_Einwirkung("Erdbeben", EWT_ERDBEBEN, kKategorie_A, x.Ueberlagerung_EQ - 1);
    if (e != nullptr) {
      e->kled = Get_Default_KLED(EWT_ERDBEBEN, kKategorie_A);
      Set_Einwirkung_Factors(e);
      ls.earthquake_action = e;
      for (int i = 0; i < Rows_in_Use(x.Anzahl_EQ); ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Erdbebenlast (%d)", i + 1);
        Lastfall* l = New_Named_Lastfall(LFA_ERDBEBEN, e, name);
        if (l != nullptr) Fill_Lastfall_from_Geschosslast(l, 2, i, 1, k);
        // Alternating earthquake loads add a second load case per row with all forces and moments
        // reversed.
        if (x.EQ_alternierend == 1) {
          std::snprintf(name, sizeof name, "Erdbebenlast (%d alt.)", i + 1);
          l = New_Named_Lastfall(LFA_ERDBEBEN, e, name);
          if (l != nullptr) Fill_Lastfall_from_Geschosslast(l, 2, i, -1, k);
        }
      }
    }
  }

  // 5. Imperfections.
  if (x.Anzahl_Imperf > 0) {
    Einwirkung* e = New_Einwirkung();
    if (e != nullptr) {
      e->generated = 1;
      e->type = EWT_IMPERFEKTION;
      e->superposition = x.Ueberlagerung_Imperf - 1;
      // The structure page recognises the imperfections by this icon and shows a reduced editor
      // for them.
      e->icon = 6;
      e->kled = 0;
      Set_Einwirkung_Name(e, "Imperfektionen");
      Set_Einwirkung_Factors(e);
      ls.imperfection_action = e;
      for (int i = 0; i < Rows_in_Use(x.Anzahl_Imperf); ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Imperfektion (%d)", i + 1);
        Lastfall* l = New_Named_Lastfall(LFA_IMPERFEKTION, e, name);
        if (l != nullptr) Fill_Lastfall_from_Geschosslast(l, 3, i, 1, k);
      }
    }
  }
}

// Deletes from the end of the list and stops at the first action that is not generated. This
// relies on generated actions standing last, which the structure page keeps up by moving a new
// user action in front of them.
void Drop_Generated_Einwirkungen() {
  Loadstructure& ls = Get_Loadstructure();
  while (ls.tail != nullptr && ls.tail->generated != 0) Delete_Einwirkung(ls.tail);
  // Both pointers refer to actions just deleted, and stay null if the next rebuild creates none of
  // that kind.
  ls.earthquake_action = nullptr;
  ls.imperfection_action = nullptr;
}

// Rebuilds in a fixed order: standard actions of a new project, removal of the old generated
// loads, creation of the new ones, then numbering. The user's own actions are kept.
void ReCreate_Loadstructure(const Basics_Daten& b, const Wind_Tabellen& tabs,
                            const Splitting_Kennwerte& k) {
  Loadstructure& ls = Get_Loadstructure();
  if (ls.standard_actions_pending == 1) {
    Einwirkung* g = New_Einwirkung();
    if (g != nullptr) {
      g->number = 1;
      g->type = EWT_STAENDIG;
      Set_Einwirkung_Name(g, "ständige Lasten");
      // Type and category must be set before this call, since the default class is looked up from
      // them.
      g->kled = Get_Default_KLED(g->type, g->category);
      Set_Einwirkung_Factors(g);
      Lastfall* l = New_Lastfall(LFA_NORMAL, g);
      if (l != nullptr) {
        l->number = 1;
        Set_Lastfall_Name(l, "Eigengewicht");
      }
    }
    Einwirkung* q = New_Einwirkung();
    if (q != nullptr) {
      q->number = 2;
      q->type = EWT_VERAENDERLICH;
      q->category = kKategorie_A;
      Set_Einwirkung_Name(q, "Verkehrslasten");
      q->kled = Get_Default_KLED(q->type, q->category);
      Set_Einwirkung_Factors(q);
      Lastfall* l = New_Lastfall(LFA_NORMAL, q);
      if (l != nullptr) {
        l->number = 2;
        Set_Lastfall_Name(l, "Verkehr");
      }
    }
    // Cleared even if an action could not be created, so the standard actions are attempted once
    // only.
    ls.standard_actions_pending = 0;
  }
  Drop_Generated_Einwirkungen();
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    if (e->type != EWT_STAENDIG) continue;
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
      if (l->kind == LFA_ERDDRUCK) {
        // The loop must end here, because l has been deleted and its next pointer may no longer be
        // read.
        Delete_Lastfall(l);
        break;
      }
  }
  Sync_Wandlasten();
  Create_Generated_Einwirkungen(b, tabs, k);
  Renumber_Loadstructure();
  // Comes last, so the registered function meets the finished and renumbered structure.
  if (g_rebuilt_fct != nullptr) g_rebuilt_fct();
}

}  // namespace kuvo
