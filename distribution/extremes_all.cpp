// Extremes over all actions: design situations, serviceability combinations
// and slab-corner displacements, each combination formed once per leading
// action (DIN 1055-100 / EN 1990, Eq. (6.10), (6.11b), (6.12b), (6.14b),
// (6.15b), (6.16b)).
#include "distribution/extremes.h"

#include <cstdio>
#include <vector>

namespace kuvo {

namespace {

// Results of the calculation's last run: the pages and the document read
// them until the next run.
struct Extremes_All_State {
  // The arrays stay allocated between runs (reused in place); `formed`
  // tells which situations the last run formed.
  std::array<Extremes_Array, 12> situation;
  std::array<Kombination_Quellen, 12> quellen;
  std::array<bool, 12> formed{};
  // Array that holds situation s's records: s itself, or an earlier
  // situation with the same actions taking part (a duration class no
  // action has adds nothing to the one before it; its records are the
  // same).
  std::array<int, 12> holder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::array<std::array<Eckpunkt_Extremes, 4>, 4> deformation{};
  // Places of the timber objects in the sorted list, for the duration-class
  // situations; kept allocated between runs.
  std::vector<uint32_t> timber_positions;
};
// Process state: the results of the one model, read until the next run.
Extremes_All_State g_all;

const Extremes_Array& Source(Einwirkung& a, int s) {
  Einwirkung_Extremes& x = Get_Einwirkung_Extremes(a);
  if (s <= SIT_SUV) return x.extremes_d;
  if (s == SIT_EQU) return x.Equ_Records();
  return x.extremes_k;
}

bool Takes_Part(const Einwirkung& a, int s) {
  if (a.type == EWT_SONDERLAST && s != SIT_AG) return false;
  if (a.type == EWT_ERDBEBEN && s != SIT_EB) return false;
  if (s <= 4 && a.kled > s) return false;
  return true;
}

double Situation_Factor(const Einwirkung& a, int s, bool leading) {
  switch (s) {
    case SIT_AG: return leading ? a.psi1 : a.psi2;
    // The earthquake design situation combines the variable actions with
    // the ψ2 that applies in it (EN 1990, Eq. 6.12b): the annex's earthquake
    // column (snow 0.5 where ψ2 is 0) or the user's ψE. ψE = φ·ψ2
    // (EN 1998-1, 4.2.4) is the factor of the seismic masses only and would
    // understate the vertical loads.
    case SIT_EB: return Get_Earthquake_Psi2(a);
    case SIT_GBQS: return a.psi2;
    case SIT_GBHF: return leading ? a.psi1 : a.psi2;
    default: return leading ? 1.0 : a.psi0;  // 0..5, GBSL, EQU
  }
}

bool Deformation_Takes_Part(const Einwirkung& a, int c) {
  if (a.type == EWT_SONDERLAST) return false;
  if (a.type == EWT_ERDBEBEN && c != 3) return false;
  return true;
}

double Deformation_Factor(const Einwirkung& a, int c, bool leading) {
  switch (c) {
    case 0: return a.psi2;
    case 1: return leading ? a.psi1 : a.psi2;
    case 2: return leading ? 1.0 : a.psi0;
    default: return Get_Earthquake_Psi2(a);  // earthquake combination, as the situation EB
  }
}

// The leading actions of a combination, in list order. When no action may
// lead but an action other than a permanent one takes part (an accidental
// action alone in the accidental situation, an earthquake action alone in the
// earthquake deformation combination), the combination is formed once
// without a leading action (null): else that action would be missing from
// its own design situation (EN 1990, Eq. (6.11b), (6.12b)).
template <typename May_Lead, typename Takes_Part_Fn>
std::vector<Einwirkung*> Leading_Actions(Einwirkung* head, May_Lead may_lead, Takes_Part_Fn takes_part) {
  std::vector<Einwirkung*> leaders;
  bool other_than_permanent = false;
  for (Einwirkung* a = head; a != nullptr; a = a->next) {
    if (may_lead(*a)) leaders.push_back(a);
    if (a->type != EWT_STAENDIG && takes_part(*a)) other_than_permanent = true;
  }
  if (leaders.empty() && other_than_permanent) leaders.push_back(nullptr);
  return leaders;
}

void Ensure_Head(Text& t) {
  if (!t.has_value()) t = std::string(kTextKopf);
}

const std::string& Action_Name(const Einwirkung& a) { return a.display_text; }

}  // namespace

const Extremes_Array* Get_Situation_Extremes(int s) {
  if (s < 0 || s >= 12 || !g_all.formed[static_cast<size_t>(s)]) return nullptr;
  return &g_all.situation[static_cast<size_t>(g_all.holder[static_cast<size_t>(s)])];
}

const Eckpunkt_Extremes& Get_Deformation_Extremes(int c, int k) {
  return g_all.deformation[static_cast<size_t>(c)][static_cast<size_t>(k)];
}

void Append_Action_Term(Text& text, double factor, const Text& actionText, const std::string& actionName) {
  if (!text.has_value() || !actionText.has_value() || factor == 0.0) return;
  if (actionText->size() < kTextKopfLaenge + 1) return;  // only its head
  std::string& t = *text;
  if (t.size() > kTextKopfLaenge) t += " + ";
  t += Factor_Text(factor);
  t += " * ( ";
  if (actionText->size() > kMaxActionText) {
    // Too long to repeat whole: the action is named instead, so that the text
    // still lists every action whose values the combination holds.
    t += "Einwirkung ";
    t += actionName;
  } else {
    t.append(*actionText, kTextKopfLaenge);
  }
  t += " )\n";
}

int Count_Einwirkungen_of_Type(int type) {
  int n = 0;
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    if (e->type == type) ++n;
  return n;
}

int Count_Objects_with_Material(int material) {
  int n = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Eigenschaften.Material == material) ++n;
  return n;
}

int Count_Objects_of_Material(int material, int columnFlag) {
  int n = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Eigenschaften.Material == material && o->Eigenschaften.Stuetze == columnFlag) ++n;
  return n;
}

void Forget_Situation_Extremes() { g_all.formed = {}; }

void Release_All_Extremes() {
  for (auto& s : g_all.situation) Extremes_Array().swap(s);
  for (auto& q : g_all.quellen) q = Kombination_Quellen{};
  g_all.formed = {};
  g_all.deformation = {};
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    delete e->extremes;
    e->extremes = nullptr;
  }
  Release_Extremes_Pool();
}

namespace {

// Whether situation s is formed at all: the duration classes and EQU only
// with timber objects, the accidental and earthquake situations only with
// such an action.
bool Situation_Formed(int s, bool timber, bool accidental, bool earthquake) {
  return (s <= 4 || s == SIT_EQU) ? timber
         : s == SIT_AG            ? accidental
         : s == SIT_EB            ? earthquake
                                  : true;
}

// A duration class s (1..4) without an action of its own, after a formed
// class: the same actions with the same factors and sources as the class
// before it.
bool Same_As_Class_Before(const Loadstructure& ls, int s) {
  if (!(s >= 1 && s <= 4 && g_all.formed[static_cast<size_t>(s - 1)])) return false;
  for (const Einwirkung* a = ls.head; a != nullptr; a = a->next)
    if (Takes_Part(*a, s) != Takes_Part(*a, s - 1)) return false;
  return true;
}

// The permanent actions' records summed into every record of situation s
// (factor 1); false when an action's records do not match the objects.
bool Add_Permanent_Baseline(Extremes_Array& arr, Kombination_Quellen& q, const Loadstructure& ls, int s,
                            size_t object_count) {
  q.permanent_actions.clear();
  q.permanent_sources.clear();
  for (Einwirkung* a = ls.head; a != nullptr; a = a->next) {
    if (a->type != EWT_STAENDIG) continue;
    const Extremes_Array& src = Source(*a, s);
    if (src.size() != object_count) return false;
    q.permanent_actions.push_back(a);
    q.permanent_sources.push_back(&src);
    for (Objekt_Extremes& rec : arr) {
      const Objekt_Extremes& from = src[static_cast<size_t>(rec.index)];
      for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 8; ++c) {
          rec.maxRow[i][c] += from.maxRow[i][c];
          rec.minRow[i][c] += from.minRow[i][c];
        }
    }
  }
  return true;
}

// The actions taking part in situation s with their records, and for each
// leading action the factor of every taking part action; false when an
// action's records do not match the objects.
bool Collect_Combination_Sources(Kombination_Quellen& q, const Loadstructure& ls, int s,
                                 const std::vector<Einwirkung*>& leaders, size_t object_count) {
  q.actions.clear();
  q.sources.clear();
  for (Einwirkung* A = ls.head; A != nullptr; A = A->next) {
    if (!Takes_Part(*A, s)) continue;
    const Extremes_Array& src = Source(*A, s);
    if (src.size() != object_count) return false;
    q.actions.push_back(A);
    q.sources.push_back(&src);
  }
  q.factors.resize(leaders.size());
  for (size_t li = 0; li < leaders.size(); ++li) {
    q.factors[li].clear();
    for (const Einwirkung* A : q.actions) q.factors[li].push_back(Situation_Factor(*A, s, A == leaders[li]));
  }
  return true;
}

// One record of a situation: each leading action's combination Σ f·E is
// formed; a row whose diagonal value exceeds the held extreme replaces it and
// notes the leading action.
void Combine_Record(Objekt_Extremes& rec, const Kombination_Quellen& q, size_t leader_count) {
  const size_t j = static_cast<size_t>(rec.index);
  for (size_t li = 0; li < leader_count; ++li) {
    Zeilen8x8 Smax{}, Smin{};
    const std::vector<double>& f = q.factors[li];
    for (size_t a = 0; a < q.actions.size(); ++a) {
      const Objekt_Extremes& src = (*q.sources[a])[j];
      for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 8; ++c) {
          Smax[i][c] += f[a] * src.maxRow[i][c];
          Smin[i][c] += f[a] * src.minRow[i][c];
        }
    }
    for (int i = 0; i < 8; ++i) {
      if (Smax[i][i] > rec.maxRow[i][i]) {
        rec.maxRow[i] = Smax[i];
        rec.first[static_cast<size_t>(i)] = static_cast<int32_t>(li);
      }
      if (Smin[i][i] < rec.minRow[i][i]) {
        rec.minRow[i] = Smin[i];
        rec.first[static_cast<size_t>(8 + i)] = static_cast<int32_t>(li);
      }
    }
  }
  Group_Extreme_Texts(rec);
}

// Forms situation s into its array: records allocated (with a permanent
// action every text starts with the permanent actions alone; the records of
// the last run are reused), the permanent baseline, then the combinations
// once per leading action. False when an action's records do not match the
// objects.
bool Form_Situation(int s, const std::vector<Objekt*>& objs, const Loadstructure& ls, bool permanent,
                    const std::vector<uint32_t>& timber_positions) {
  Extremes_Array& arr = g_all.situation[static_cast<size_t>(s)];
  Kombination_Quellen& q = g_all.quellen[static_cast<size_t>(s)];
  Setup_Extremes_Records(arr, objs, s <= 4 ? &timber_positions : nullptr);
  for (Objekt_Extremes& r : arr) {
    if (permanent) r.first.fill(Objekt_Extremes::kNurStaendig);
    r.kombination = &q;
  }
  if (!Add_Permanent_Baseline(arr, q, ls, s, objs.size())) return false;
  const std::vector<Einwirkung*> leaders = Leading_Actions(
      ls.head, [](const Einwirkung& a) { return a.type != EWT_STAENDIG && a.type != EWT_SONDERLAST; },
      [s](const Einwirkung& a) { return Takes_Part(a, s); });
  // The text of an entry lists every taking part action with its factor;
  // the search keeps only the governing leading action of each entry, from
  // which the text is formed where it is shown.
  if (!Collect_Combination_Sources(q, ls, s, leaders, objs.size())) return false;
  for (Objekt_Extremes& rec : arr) Combine_Record(rec, q, leaders.size());
  return true;
}

// The permanent actions' corner displacements summed (factor 1) into the
// corner extremes of deformation combination c, with their texts.
void Add_Permanent_Corners(int c, const Loadstructure& ls) {
  for (Einwirkung* a = ls.head; a != nullptr; a = a->next) {
    if (a->type != EWT_STAENDIG) continue;
    const Einwirkung_Extremes& x = Get_Einwirkung_Extremes(*a);
    for (int k = 0; k < 4; ++k) {
      Eckpunkt_Extremes& ce = g_all.deformation[static_cast<size_t>(c)][static_cast<size_t>(k)];
      const Eckpunkt_Extremes& src = x.corner_extremes[static_cast<size_t>(k)];
      for (int m = 0; m < 3; ++m) {
        for (int n = 0; n < 3; ++n) {
          ce.max[m][n] += src.max[m][n];
          ce.min[m][n] += src.min[m][n];
        }
        Ensure_Head(ce.maxText[static_cast<size_t>(m)]);
        Ensure_Head(ce.minText[static_cast<size_t>(m)]);
        Append_Action_Term(ce.maxText[static_cast<size_t>(m)], 1.0, src.maxText[static_cast<size_t>(m)], Action_Name(*a));
        Append_Action_Term(ce.minText[static_cast<size_t>(m)], 1.0, src.minText[static_cast<size_t>(m)], Action_Name(*a));
      }
    }
  }
}

// Corner k of deformation combination c with leading action L: Σ f·u over
// the taking part actions; a diagonal value beyond the held extreme replaces
// its row and text.
void Combine_Corner(Eckpunkt_Extremes& ce, int c, int k, const Einwirkung* L, const Loadstructure& ls) {
  std::array<std::array<double, 3>, 3> smax{}, smin{};
  std::array<Text, 6> texts;
  for (auto& t : texts) t = std::string(kTextKopf);
  for (Einwirkung* A = ls.head; A != nullptr; A = A->next) {
    if (!Deformation_Takes_Part(*A, c)) continue;
    const Eckpunkt_Extremes& src = Get_Einwirkung_Extremes(*A).corner_extremes[static_cast<size_t>(k)];
    const double f = Deformation_Factor(*A, c, A == L);
    for (int m = 0; m < 3; ++m) {
      for (int n = 0; n < 3; ++n) {
        smax[m][n] += f * src.max[m][n];
        smin[m][n] += f * src.min[m][n];
      }
      Append_Action_Term(texts[static_cast<size_t>(m)], f, src.maxText[static_cast<size_t>(m)], Action_Name(*A));
      Append_Action_Term(texts[static_cast<size_t>(3 + m)], f, src.minText[static_cast<size_t>(m)], Action_Name(*A));
    }
  }
  for (int m = 0; m < 3; ++m) {
    if (smax[m][m] > ce.max[m][m]) {
      ce.max[m] = smax[m];
      ce.maxText[static_cast<size_t>(m)] = texts[static_cast<size_t>(m)];
    }
    if (smin[m][m] < ce.min[m][m]) {
      ce.min[m] = smin[m];
      ce.minText[static_cast<size_t>(m)] = texts[static_cast<size_t>(3 + m)];
    }
  }
}

// Deformation combination c of the slab corners: the permanent baseline,
// then once per leading action.
void Form_Deformation_Combination(int c, const Loadstructure& ls) {
  for (auto& ce : g_all.deformation[static_cast<size_t>(c)]) ce = Eckpunkt_Extremes{};
  Add_Permanent_Corners(c, ls);
  const std::vector<Einwirkung*> leaders = Leading_Actions(
      ls.head,
      [](const Einwirkung& a) {
        return a.type != EWT_STAENDIG && a.type != EWT_SONDERLAST && a.type != EWT_ERDBEBEN;
      },
      [c](const Einwirkung& a) { return Deformation_Takes_Part(a, c); });
  for (int k = 0; k < 4; ++k) {
    Eckpunkt_Extremes& ce = g_all.deformation[static_cast<size_t>(c)][static_cast<size_t>(k)];
    for (Einwirkung* L : leaders) Combine_Corner(ce, c, k, L, ls);
  }
}

}  // namespace

// The extremes of all design situations and deformation combinations, from
// the extremes of each action. 0 when the actions' records do not match the
// objects.
int Calc_Extremes_of_All() {
  // 1. Presence.
  const bool timber = Count_Objects_with_Material(MAT_HOLZ) + Count_Objects_with_Material(MAT_VOLLHOLZ) > 0;
  const bool accidental = Count_Einwirkungen_of_Type(EWT_SONDERLAST) > 0;
  const bool earthquake = Count_Einwirkungen_of_Type(EWT_ERDBEBEN) > 0;
  // 2. Release.
  g_all.formed = {};
  const std::vector<Objekt*>& objs = Get_Sorted_Objects();
  if (objs.size() != static_cast<size_t>(Get_Objekt_Count())) return 0;
  Loadstructure& ls = Get_Loadstructure();
  const bool permanent = Count_Einwirkungen_of_Type(EWT_STAENDIG) > 0;
  // The duration-class situations are read for the timber objects alone.
  std::vector<uint32_t>& timber_positions = g_all.timber_positions;
  timber_positions.clear();
  for (size_t j = 0; j < objs.size(); ++j) {
    const int m = objs[j]->Eigenschaften.Material;
    if (m == MAT_HOLZ || m == MAT_VOLLHOLZ) timber_positions.push_back(static_cast<uint32_t>(j));
  }
  // 3. Situations.
  for (int s = 0; s < 12; ++s) {
    if (!Situation_Formed(s, timber, accidental, earthquake)) continue;
    g_all.holder[static_cast<size_t>(s)] = s;
    if (Same_As_Class_Before(ls, s)) {
      g_all.holder[static_cast<size_t>(s)] = g_all.holder[static_cast<size_t>(s - 1)];
      g_all.formed[static_cast<size_t>(s)] = true;
      continue;
    }
    if (!Form_Situation(s, objs, ls, permanent, timber_positions)) return 0;
    g_all.formed[static_cast<size_t>(s)] = true;
  }
  // 4. Deformations.
  for (int c = 0; c < 4; ++c) Form_Deformation_Combination(c, ls);
  return 1;
}

}  // namespace kuvo
