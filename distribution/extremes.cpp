// Extremes per action.
#include "distribution/extremes.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "model/project.h"

namespace kuvo {

namespace {

void Release_Einwirkung_Extremes(Einwirkung* e) {
  if (e == nullptr) return;
  delete e->extremes;
  e->extremes = nullptr;
}

bool Is_Permanent_Like(int type) {
  return type == EWT_STAENDIG || type == EWT_FLUESSIGKEIT || type == EWT_VORSPANNUNG;
}

// Sets an array up for the objects: rows 0, every text the bare head, no
// labels. Records of the last run are reused in place (their text buffers
// keep their capacity), which spares the allocator most of its work on
// large storeys.
void Setup_Extremes_Array(std::vector<Objekt_Extremes>& a, const std::vector<Objekt*>& objs) {
  a.resize(objs.size());
  for (size_t j = 0; j < objs.size(); ++j) {
    Objekt_Extremes& r = a[j];
    r.objekt = objs[j];
    r.flag = {};
    r.minRow = {};
    r.maxRow = {};
    for (int e = 0; e < 16; ++e) {
      Text& t = r.Entry_Text(e);
      if (t.has_value())
        t->assign(kTextKopf);
      else
        t = std::string(kTextKopf);
      r.label[static_cast<size_t>(e)].reset();
    }
  }
}

bool Only_Head(const Text& t) { return t.has_value() && t->size() <= kTextKopfLaenge; }

}  // namespace

Einwirkung_Extremes& Get_Einwirkung_Extremes(Einwirkung& e) {
  Set_Einwirkung_Extremes_Release(&Release_Einwirkung_Extremes);
  if (e.extremes == nullptr) e.extremes = new Einwirkung_Extremes();
  return *e.extremes;
}

double Edge_Width(double L) { return L <= 0.5 ? L / 3.0 : 0.25; }

Komponenten Calc_Load_Components(double qa, double qe, double H, double L, double h, bool column) {
  Komponenten v{};
  v[K_QA] = qa;
  if (column || !(L > 0.0)) {
    // A column carries its force in qa; the wall components of a length do
    // not exist for it (and would divide by L = 0).
    v[K_V] = qa;
    return v;
  }
  const double a = Edge_Width(L);
  v[K_QE] = qe;
  v[K_H] = H;
  v[K_V] = qa + qe;
  v[K_MA] = H * h + (qa + 2.0 * qe) * L * L / 6.0;
  v[K_ME] = (2.0 * qa + qe) * L * L / 6.0 - H * h;
  v[K_VA] = (qa + (qe - qa) * a / (2.0 * L)) * a - H * h / L;
  v[K_VE] = (qe + (qa - qe) * a / (2.0 * L)) * a + H * h / L;
  return v;
}

void Append_Text(Text& text, const char* add) {
  if (!text.has_value()) {
    if (add != nullptr) text = std::string(add);
    return;
  }
  if (add == nullptr || *add == '\0') return;
  *text += add;
}

const std::string& Factor_Text(double factor) {
  // A calculation uses a handful of factors; each is formatted once (the
  // same bytes as "%.2f") instead of once per term. Compared by bit pattern,
  // so that −0.0 and 0.0 keep their own texts.
  static std::vector<std::pair<uint64_t, std::string>> cache;
  const uint64_t bits = std::bit_cast<uint64_t>(factor);
  for (const auto& c : cache)
    if (c.first == bits) return c.second;
  if (cache.size() >= 256) cache.clear();  // the strings are used at once, never kept
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", factor);
  cache.emplace_back(bits, buf);
  return cache.back().second;
}

void Append_LoadCase_Term(Text& text, double factor, int number, int append) {
  if (!text.has_value() || factor == 0.0) return;
  if (append == 0) text->assign(kTextKopf);
  std::string& t = *text;
  if (t.size() > kTextKopfLaenge) t += " + ";
  if (factor != 1.0) {
    t += Factor_Text(factor);
    t += '*';
  }
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, number);
  t += '[';
  t.append(buf, r.ptr);
  t += ']';
}

int Prefer_On_Tie(int isMax, double current, double candidate, int component, double currentH,
                  double candidateH) {
  if (std::fabs(current - candidate) > 0.001 * std::fabs(current) || candidate == 0.0) return 0;
  if (isMax) {
    if (component == K_QA) return candidateH < currentH ? 1 : 0;
    if (component == K_QE) return candidateH > currentH ? 1 : 0;
  } else {
    if (component == K_QA) return candidateH > currentH ? 1 : 0;
    if (component == K_QE) return candidateH < currentH ? 1 : 0;
  }
  return 0;
}

const char* Extreme_Label(int entry) {
  static const char* const kLabels[16] = {"max qa", "max qe", "max H",  "max V",  "max Ma", "max Me",
                                          "max Va", "max Ve", "min qa", "min qe", "min H",  "min V",
                                          "min Ma", "min Me", "min Va", "min Ve"};
  return entry >= 0 && entry < 16 ? kLabels[entry] : "";
}

std::string Join_Extreme_Labels(const std::string& a, const std::string& b) { return a + ",\n" + b; }

void Group_Extreme_Texts(Objekt_Extremes& rec) {
  for (int e = 0; e < 16; ++e) {
    const bool present = rec.Entry_Text(e).has_value();
    rec.flag[static_cast<size_t>(e)] = present ? 1 : 0;
    rec.label[static_cast<size_t>(e)] = present ? Text(Extreme_Label(e)) : Text();
  }
  for (int e = 0; e < 15; ++e) {
    if (rec.flag[static_cast<size_t>(e)] == 0) continue;
    for (int g = e + 1; g < 16; ++g) {
      if (rec.flag[static_cast<size_t>(g)] == 0) continue;
      if (*rec.Entry_Text(g) != *rec.Entry_Text(e)) continue;
      rec.flag[static_cast<size_t>(g)] = 0;
      rec.label[static_cast<size_t>(e)] =
          Join_Extreme_Labels(*rec.label[static_cast<size_t>(e)], *rec.label[static_cast<size_t>(g)]);
      rec.label[static_cast<size_t>(g)].reset();
    }
  }
}

void Get_Factor_Set(const Einwirkung& e, int set, double& fu, double& ff) {
  const bool perm = Is_Permanent_Like(e.type);
  switch (set) {
    case 0:  // characteristic
      fu = 1.0;
      ff = perm ? 1.0 : 0.0;
      break;
    case 1:  // design
      fu = e.gamma_sup;
      ff = e.gamma_inf;
      break;
    default:  // equilibrium (EQU)
      fu = perm ? 1.1 : e.gamma_sup;
      ff = perm ? 0.9 : e.gamma_inf;
      break;
  }
}

int Calc_Extremes_of_Einwirkung() {
  Loadstructure& ls = Get_Loadstructure();
  // 1./2. The arrays of the last run are set up anew below (in place).
  const std::vector<Objekt*>& objs = Get_Sorted_Objects();
  if (objs.size() != static_cast<size_t>(Get_Objekt_Count())) return 0;
  const double h = Basics().Hoehe_Wand;

  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    Einwirkung_Extremes& x = Get_Einwirkung_Extremes(*e);
    // 2. Allocate.
    std::vector<Objekt_Extremes>* sets[3] = {&x.extremes_k, &x.extremes_d, &x.extremes_equ};
    for (auto* s : sets) Setup_Extremes_Array(*s, objs);
    // 3. Factors.
    double fu[3], ff[3];
    for (int s = 0; s < 3; ++s) Get_Factor_Set(*e, s, fu[s], ff[s]);
    // 4. Load cases.
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      if (!l->has_wandlasten || l->wandlasten.size() != objs.size() || objs.empty()) return 0;
      for (size_t j = 0; j < objs.size(); ++j)
        if (l->wandlasten[j].objekt != objs[j]) return 0;
      for (size_t j = 0; j < objs.size(); ++j) {
        const Objekt& o = *objs[j];
        const Lastfall_Wandlast& w = l->wandlasten[j];
        const Komponenten v =
            Calc_Load_Components(w.qa, w.qe, w.H, o.Laenge, h, o.Eigenschaften.Stuetze != 0);
        for (int s = 0; s < 3; ++s) {
          Objekt_Extremes& r = (*sets[s])[j];
          for (int i = 0; i < 8; ++i) {
            if (e->superposition == 0) {  // "additiv"
              const double fmax = v[static_cast<size_t>(i)] > 0.0 ? fu[s] : ff[s];
              for (int c = 0; c < 8; ++c) r.maxRow[static_cast<size_t>(i)][static_cast<size_t>(c)] += fmax * v[static_cast<size_t>(c)];
              if (fmax > 0.0) Append_LoadCase_Term(r.maxText[static_cast<size_t>(i)], fmax, l->number, 1);
              const double fmin = v[static_cast<size_t>(i)] < 0.0 ? fu[s] : ff[s];
              for (int c = 0; c < 8; ++c) r.minRow[static_cast<size_t>(i)][static_cast<size_t>(c)] += fmin * v[static_cast<size_t>(c)];
              if (fmin > 0.0) Append_LoadCase_Term(r.minText[static_cast<size_t>(i)], fmin, l->number, 1);
            } else {  // "alternativ"
              Komponenten wv;
              for (int c = 0; c < 8; ++c) wv[static_cast<size_t>(c)] = fu[s] * v[static_cast<size_t>(c)];
              auto& mx = r.maxRow[static_cast<size_t>(i)];
              if (wv[static_cast<size_t>(i)] > mx[static_cast<size_t>(i)] ||
                  Prefer_On_Tie(1, mx[static_cast<size_t>(i)], wv[static_cast<size_t>(i)], i, mx[K_H], wv[K_H])) {
                mx = wv;
                if (fu[s] > 0.0) Append_LoadCase_Term(r.maxText[static_cast<size_t>(i)], fu[s], l->number, 0);
              }
              auto& mn = r.minRow[static_cast<size_t>(i)];
              if (wv[static_cast<size_t>(i)] < mn[static_cast<size_t>(i)] ||
                  Prefer_On_Tie(0, mn[static_cast<size_t>(i)], wv[static_cast<size_t>(i)], i, mn[K_H], wv[K_H])) {
                mn = wv;
                if (fu[s] > 0.0) Append_LoadCase_Term(r.minText[static_cast<size_t>(i)], fu[s], l->number, 0);
              }
            }
          }
        }
      }
    }
    // 6. Texts without terms are dropped, then grouped.
    for (auto* s : sets)
      for (Objekt_Extremes& r : *s) {
        for (int en = 0; en < 16; ++en)
          if (Only_Head(r.Entry_Text(en))) r.Entry_Text(en).reset();
        Group_Extreme_Texts(r);
      }
  }

  // 7. Corner displacements (characteristic factors only).
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    Einwirkung_Extremes& x = Get_Einwirkung_Extremes(*e);
    double fu = 1.0, ff = 0.0;
    Get_Factor_Set(*e, 0, fu, ff);
    for (int k = 0; k < 4; ++k) {
      Eckpunkt_Extremes& ce = x.corner_extremes[static_cast<size_t>(k)];
      ce = Eckpunkt_Extremes{};
      for (int c = 0; c < 3; ++c) {
        ce.maxText[static_cast<size_t>(c)] = std::string(kTextKopf);
        ce.minText[static_cast<size_t>(c)] = std::string(kTextKopf);
      }
      for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
        const std::array<double, 3>& u = l->corner_deformations[static_cast<size_t>(k)];
        for (int c = 0; c < 3; ++c) {
          auto& mx = ce.max[static_cast<size_t>(c)];
          auto& mn = ce.min[static_cast<size_t>(c)];
          if (e->superposition == 0) {
            const double fmax = u[static_cast<size_t>(c)] > 0.0 ? 1.0 : ff;
            for (int m = 0; m < 3; ++m) mx[static_cast<size_t>(m)] += fmax * u[static_cast<size_t>(m)];
            if (fmax > 0.0) Append_LoadCase_Term(ce.maxText[static_cast<size_t>(c)], fmax, l->number, 1);
            const double fmin = u[static_cast<size_t>(c)] < 0.0 ? 1.0 : ff;
            for (int m = 0; m < 3; ++m) mn[static_cast<size_t>(m)] += fmin * u[static_cast<size_t>(m)];
            if (fmin > 0.0) Append_LoadCase_Term(ce.minText[static_cast<size_t>(c)], fmin, l->number, 1);
          } else {
            if (u[static_cast<size_t>(c)] > mx[static_cast<size_t>(c)]) {
              mx = u;
              Append_LoadCase_Term(ce.maxText[static_cast<size_t>(c)], 1.0, l->number, 0);
            }
            if (u[static_cast<size_t>(c)] < mn[static_cast<size_t>(c)]) {
              mn = u;
              Append_LoadCase_Term(ce.minText[static_cast<size_t>(c)], 1.0, l->number, 0);
            }
          }
        }
      }
      for (int c = 0; c < 3; ++c) {
        if (Only_Head(ce.maxText[static_cast<size_t>(c)])) ce.maxText[static_cast<size_t>(c)].reset();
        if (Only_Head(ce.minText[static_cast<size_t>(c)])) ce.minText[static_cast<size_t>(c)].reset();
      }
    }
  }
  return 1;
}

}  // namespace kuvo
