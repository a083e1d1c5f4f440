// Extremes per action.
#include "distribution/extremes.h"
#include "common/cformat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "model/project.h"

namespace kuvo {

namespace {

// A factor's "%.2f" text with its fingerprint (see Get_Factor_Info).
struct Factor_Info {
  uint64_t bits;
  uint64_t hash;
  std::string text;
};

constexpr std::size_t kMax_Pooled_Extremes = 32;

// Caches of the process, which save work between calculations.
struct Extremes_Caches {
  // Extremes of deleted actions, emptied, kept for new ones: the generated
  // actions (wind, imperfections, earthquake) are made anew by every
  // calculation, and their arrays of several megabytes for a large storey
  // need not be allocated and faulted in each time.
  // The pool owns them: what waits here at the end of the run is freed with
  // it.
  std::vector<std::unique_ptr<Einwirkung_Extremes>> pool;
  // The factors formatted last, and the place of the one asked for last.
  std::vector<Factor_Info> factors;
  size_t last_factor = 0;
};
// Process state: the caches serve every calculation of the run.
Extremes_Caches g_caches;

void Release_Einwirkung_Extremes(Einwirkung* e) {
  if (e == nullptr) return;
  Einwirkung_Extremes* x = e->extremes;
  e->extremes = nullptr;
  Forget_Situation_Extremes();
  if (x == nullptr) return;
  if (g_caches.pool.size() >= kMax_Pooled_Extremes) {
    delete x;
    return;
  }
  // Empty as a new one; the records wait apart for the next set-up.
  auto keep = [](Extremes_Array& records, Extremes_Array& spare) {
    if (records.size() > spare.size()) records.swap(spare);
    records.clear();
  };
  keep(x->extremes_k, x->spare_k);
  keep(x->extremes_d, x->spare_d);
  keep(x->extremes_equ, x->spare_equ);
  x->equ_is_d = false;
  x->corner_extremes = {};
  std::unique_ptr<Einwirkung_Extremes> owned(x);
  try {
    g_caches.pool.push_back(std::move(owned));
  } catch (const std::bad_alloc&) {
    // Not kept: `owned` frees it.
  }
}

bool Is_Permanent_Like(int type) {
  return type == EWT_STAENDIG || type == EWT_FLUESSIGKEIT || type == EWT_VORSPANNUNG;
}

}  // namespace

void Setup_Extremes_Records(Extremes_Array& a, const std::vector<Objekt*>& objs,
                            const std::vector<uint32_t>* positions) {
  // Records kept from the last run are reset in place; new ones are built
  // once in that state (not value-initialised and then reset again: for a
  // large storey these are megabytes written for the first time).
  const size_t n = positions != nullptr ? positions->size() : objs.size();
  const size_t kept = std::min(a.size(), n);
  a.resize(kept);
  a.reserve(n);
  for (size_t j = 0; j < kept; ++j) {
    Objekt_Extremes& r = a[j];
    r.flag = {};
    r.minRow = {};
    r.maxRow = {};
    r.kombination = nullptr;
    r.Clear_Terms();
    r.group = {};
    r.length = {};
    r.hash = {};
  }
  for (size_t j = kept; j < n; ++j) a.emplace_back();
  for (size_t j = 0; j < n; ++j) {
    const size_t at = positions != nullptr ? (*positions)[j] : j;
    a[j].objekt = objs[at];
    a[j].index = static_cast<int32_t>(at);
  }
}

namespace {

// Sets an array up for the objects: rows 0, no terms, no labels. Records of
// the last run, or the spare records of a deleted action, are reused in
// place and reset as new ones (their term lists keep their capacity), so
// that a calculation of an unchanged storey allocates nothing.
void Setup_Extremes_Array(Extremes_Array& a, Extremes_Array& spare,
                          const std::vector<Objekt*>& objs) {
  if (a.size() < objs.size() && spare.size() > a.size()) a.swap(spare);
  Setup_Extremes_Records(a, objs);
}

bool Only_Head(const Text& t) { return t.has_value() && t->size() <= kTextKopfLaenge; }

// "%.2f" of a factor into buf; answers the length.
size_t Format_Factor(double factor, char (&buf)[64]) {
  const int n = Format_C(buf, sizeof buf, "%.2f", factor);
  return n < 0 ? 0 : static_cast<size_t>(n);
}

// Whether two factors print alike in a text with the factor always written.
bool Same_Factor_Text(double a, double b) {
  if (std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b)) return true;
  char x[64], y[64];
  const size_t nx = Format_Factor(a, x), ny = Format_Factor(b, y);
  return nx == ny && std::memcmp(x, y, nx) == 0;
}

// Whether two load-case terms print alike ("[n]" for the factor 1).
bool Same_LoadCase_Term(const Lastfall_Term& a, const Lastfall_Term& b) {
  if (a.number != b.number) return false;
  if ((a.factor == 1.0) != (b.factor == 1.0)) return false;
  return a.factor == 1.0 || Same_Factor_Text(a.factor, b.factor);
}

size_t Decimal_Length(int32_t n) {
  if (n >= 0 && n < 10) return 1;
  if (n >= 10 && n < 100) return 2;
  char buf[16];
  return static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, n).ptr - buf);
}

// Fingerprints of texts: equal texts have equal fingerprints, so that the
// grouping compares in full only entries whose fingerprints agree.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

uint64_t Bytes_Hash(const char* p, size_t n) {
  uint64_t h = 1469598103934665603ULL;
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ULL;
  return h;
}

// A factor's "%.2f" text with its fingerprint. A calculation uses a handful
// of factors; each is formatted once instead of once per term. Compared by
// bit pattern, so that −0.0 and 0.0 keep their own texts.
const Factor_Info& Get_Factor_Info(double factor) {
  std::vector<Factor_Info>& cache = g_caches.factors;
  size_t& last = g_caches.last_factor;
  const uint64_t bits = std::bit_cast<uint64_t>(factor);
  if (last < cache.size() && cache[last].bits == bits) return cache[last];
  for (size_t i = 0; i < cache.size(); ++i)
    if (cache[i].bits == bits) return cache[last = i];
  if (cache.size() >= 256) cache.clear();  // the texts are used at once, never kept
  char buf[64];
  const size_t n = Format_Factor(factor, buf);
  cache.push_back(Factor_Info{bits, Bytes_Hash(buf, n), std::string(buf, n)});
  return cache[last = cache.size() - 1];
}
uint64_t Factor_Hash(double factor) { return Get_Factor_Info(factor).hash; }

// Length (head included) and fingerprint of a per-action entry's text,
// without forming it.
size_t LoadCase_Text_Length(const Objekt_Extremes& r, int e, uint64_t* hash = nullptr) {
  size_t n = kTextKopfLaenge;
  uint64_t h = 0x5bd1e995ULL;
  bool first = true;
  for (int32_t k = r.first[static_cast<size_t>(e)]; k >= 0; k = r.terms[static_cast<size_t>(k)].next) {
    const Lastfall_Term& term = r.terms[static_cast<size_t>(k)];
    if (!first) n += 3;
    first = false;
    uint64_t fh = 0;
    if (term.factor != 1.0) {
      const Factor_Info& f = Get_Factor_Info(term.factor);
      n += f.text.size() + 1;
      fh = f.hash;
    }
    n += Decimal_Length(term.number) + 2;
    h = Mix(Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(term.number))), fh);
  }
  if (hash != nullptr) *hash = h;
  return n;
}

// One action's share in a combination text: its factor and its entry.
struct Anteil {
  double factor;
  const Objekt_Extremes* source;
  const Einwirkung* action;
};

// Whether a share enters the text: a factor and a text with terms.
bool Share_Counts(const Anteil& a, int e) { return a.factor != 0.0 && a.source->Has_Entry_Text(e); }

// The shares of entry e of a combination record that enter its text, one by
// one in the order of the text: the permanent actions alone (factor 1) or
// every action with the factors of the entry's leading action.
class Share_Cursor {
 public:
  Share_Cursor(const Objekt_Extremes& r, int e)
      : k_(*r.kombination), e_(e), j_(static_cast<size_t>(r.index)) {
    const int32_t code = r.first[static_cast<size_t>(e)];
    if (code == Objekt_Extremes::kNurStaendig) {
      n_ = k_.permanent_actions.size();
    } else if (code >= 0) {
      factors_ = &k_.factors[static_cast<size_t>(code)];
      n_ = k_.actions.size();
    }
  }
  // The next share that counts; false when there is none.
  bool Next(Anteil& out) {
    while (i_ < n_) {
      const size_t i = i_++;
      const Anteil a = factors_ == nullptr
                           ? Anteil{1.0, &(*k_.permanent_sources[i])[j_], k_.permanent_actions[i]}
                           : Anteil{(*factors_)[i], &(*k_.sources[i])[j_], k_.actions[i]};
      if (!Share_Counts(a, e_)) continue;
      out = a;
      return true;
    }
    return false;
  }

 private:
  const Kombination_Quellen& k_;
  int e_;
  size_t j_;
  const std::vector<double>* factors_ = nullptr;
  size_t n_ = 0;
  size_t i_ = 0;
};

// fn for each share of entry e of a combination record that enters its text.
template <typename Fn>
void For_Each_Share(const Objekt_Extremes& r, int e, Fn fn) {
  Share_Cursor cursor(r, e);
  Anteil a{};
  while (cursor.Next(a)) fn(a);
}

bool Is_Long(const Anteil& a, int e) {
  if (!a.source->fixed.empty()) return a.source->Entry_Text(e)->size() > kMaxActionText;
  const uint32_t n = a.source->length[static_cast<size_t>(e)];  // 0: not grouped yet
  return (n != 0 ? n : LoadCase_Text_Length(*a.source, e)) > kMaxActionText;
}

uint64_t Combination_Text_Hash(const Objekt_Extremes& r, int e) {
  uint64_t h = 0x27d4eb2fULL;
  For_Each_Share(r, e, [&](const Anteil& a) {
    h = Mix(h, Factor_Hash(a.factor));
    if (Is_Long(a, e)) {
      const std::string& name = a.action->display_text;
      h = Mix(h, Bytes_Hash(name.data(), name.size()) ^ 0xa5a5a5a5ULL);
    } else {
      h = Mix(h, a.source->hash[static_cast<size_t>(e)]);
    }
  });
  return h;
}

// Whether the per-action entries (x, e) and (y, g) have the same text.
bool Same_Action_Text(const Objekt_Extremes& x, int e, const Objekt_Extremes& y, int g) {
  if (!x.fixed.empty() || !y.fixed.empty() || x.kombination != nullptr || y.kombination != nullptr)
    return x.Entry_Text(e) == y.Entry_Text(g);
  int32_t a = x.first[static_cast<size_t>(e)], b = y.first[static_cast<size_t>(g)];
  while (a >= 0 && b >= 0) {
    if (!Same_LoadCase_Term(x.terms[static_cast<size_t>(a)], y.terms[static_cast<size_t>(b)])) return false;
    a = x.terms[static_cast<size_t>(a)].next;
    b = y.terms[static_cast<size_t>(b)].next;
  }
  return a < 0 && b < 0;
}

}  // namespace

namespace {

// The load-case terms of the per-action entry e joined by " + " ("f*[n]",
// "[n]" for the factor 1), appended to `t`: the entry's text after its head,
// as Append_LoadCase_Term writes it term by term.
void Append_Term_Chain(std::string& t, const Objekt_Extremes& r, int e) {
  bool first = true;
  for (int32_t k = r.first[static_cast<size_t>(e)]; k >= 0; k = r.terms[static_cast<size_t>(k)].next) {
    const Lastfall_Term& term = r.terms[static_cast<size_t>(k)];
    if (term.factor == 0.0) continue;
    if (!first) t += " + ";
    first = false;
    if (term.factor != 1.0) {
      t += Factor_Text(term.factor);
      t += '*';
    }
    char buf[16];
    const auto n = std::to_chars(buf, buf + sizeof buf, term.number);
    t += '[';
    t.append(buf, n.ptr);
    t += ']';
  }
}

// A share of a combination text that enters it (For_Each_Share) appended
// to `t`, as Append_Action_Term appends it with the source entry's text; the
// source's terms are written straight into `t` instead of into a text of
// their own first.
void Append_Share_Text(std::string& t, const Anteil& a, int e) {
  const Objekt_Extremes& s = *a.source;
  if (!s.fixed.empty() || s.kombination != nullptr) {
    Text whole(std::move(t));
    Append_Action_Term(whole, a.factor, s.Entry_Text(e), a.action->display_text);
    t = std::move(*whole);
    return;
  }
  const size_t mark = t.size();
  if (t.size() > kTextKopfLaenge) t += " + ";
  t += Factor_Text(a.factor);
  t += " * ( ";
  const size_t body = t.size();
  Append_Term_Chain(t, s, e);
  // The source's text is its head and the terms just written.
  const size_t length = kTextKopfLaenge + (t.size() - body);
  if (length < kTextKopfLaenge + 1) {  // only its head: the share adds nothing
    t.resize(mark);
    return;
  }
  if (length > kMaxActionText) {
    t.resize(body);
    t += "Einwirkung ";
    t += a.action->display_text;
  }
  t += " )\n";
}

}  // namespace

bool Objekt_Extremes::Write_Entry_Text(std::string& out, int e) const {
  out.clear();
  for (const auto& f : fixed)
    if (f.first == e) {
      out = f.second;
      return true;
    }
  if (!Has_Entry_Text(e)) return false;
  out = kTextKopf;
  if (kombination == nullptr) {
    Append_Term_Chain(out, *this, e);
    return true;
  }
  For_Each_Share(*this, e, [&](const Anteil& a) { Append_Share_Text(out, a, e); });
  return true;
}

Text Objekt_Extremes::Entry_Text(int e) const {
  std::string t;
  if (!Write_Entry_Text(t, e)) return Text();
  return t;
}

bool Objekt_Extremes::Has_Entry_Text(int e) const {
  for (const auto& f : fixed)
    if (f.first == e) return true;
  if (e < 0 || e >= 16) return false;
  return first[static_cast<size_t>(e)] != kKeinText;
}

void Objekt_Extremes::Set_Entry_Text(int e, const Text& text) {
  for (auto it = fixed.begin(); it != fixed.end(); ++it)
    if (it->first == e) {
      fixed.erase(it);
      break;
    }
  if (e < 0 || e >= 16) return;
  first[static_cast<size_t>(e)] = kKeinText;
  if (text.has_value()) fixed.emplace_back(e, *text);
}

void Objekt_Extremes::Clear_Terms() {
  first.fill(kKeinText);
  last.fill(kKeinText);
  terms.clear();
  fixed.clear();
}

void Objekt_Extremes::Add_LoadCase_Term(int e, double factor, int number, int append) {
  if (factor == 0.0) return;
  const size_t ue = static_cast<size_t>(e);
  const int32_t k = static_cast<int32_t>(terms.size());
  terms.push_back(Lastfall_Term{factor, number, -1});
  if (append == 0 || first[ue] < 0) {
    first[ue] = k;
  } else {
    terms[static_cast<size_t>(last[ue])].next = k;
  }
  last[ue] = k;
}

bool Same_Entry_Text(const Objekt_Extremes& r, int e, int g) {
  if (!r.fixed.empty()) return r.Entry_Text(e) == r.Entry_Text(g);
  if (r.Has_Entry_Text(e) != r.Has_Entry_Text(g)) return false;
  if (!r.Has_Entry_Text(e)) return true;
  if (r.kombination == nullptr) return Same_Action_Text(r, e, r, g);
  // Both texts are the shares that count, in order: equal factors (as
  // printed) and equal bodies (the action's name or its load-case terms).
  // The two lists are walked side by side.
  Share_Cursor cx(r, e), cy(r, g);
  Anteil x{}, y{};
  for (;;) {
    const bool more_x = cx.Next(x), more_y = cy.Next(y);
    if (!more_x || !more_y) return more_x == more_y;
    if (!Same_Factor_Text(x.factor, y.factor)) return false;
    const bool lx = Is_Long(x, e), ly = Is_Long(y, g);
    if (lx != ly) return false;
    if (lx) {
      if (x.action->display_text != y.action->display_text) return false;
    } else if (!Same_Action_Text(*x.source, e, *y.source, g)) {
      return false;
    }
  }
}

Einwirkung_Extremes& Get_Einwirkung_Extremes(Einwirkung& e) {
  Set_Einwirkung_Extremes_Release(&Release_Einwirkung_Extremes);
  if (e.extremes == nullptr) {
    if (!g_caches.pool.empty()) {
      e.extremes = g_caches.pool.back().release();
      g_caches.pool.pop_back();
    } else {
      e.extremes = new Einwirkung_Extremes();
    }
  }
  return *e.extremes;
}

void Release_Extremes_Pool() {
  std::vector<std::unique_ptr<Einwirkung_Extremes>>().swap(g_caches.pool);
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

const std::string& Factor_Text(double factor) { return Get_Factor_Info(factor).text; }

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
  // Per action the lengths of the texts are kept: the combinations ask them
  // for every record (an overlong text is named, not repeated).
  const bool fingerprints = rec.fixed.empty();
  if (fingerprints) {
    for (int e = 0; e < 16; ++e) {
      if (rec.kombination == nullptr) {
        rec.length[static_cast<size_t>(e)] =
            static_cast<uint32_t>(LoadCase_Text_Length(rec, e, &rec.hash[static_cast<size_t>(e)]));
      } else {
        rec.hash[static_cast<size_t>(e)] = Combination_Text_Hash(rec, e);
      }
    }
  }
  for (int e = 0; e < 16; ++e) {
    const bool present = rec.Has_Entry_Text(e);
    rec.flag[static_cast<size_t>(e)] = present ? 1 : 0;
    rec.group[static_cast<size_t>(e)] = present ? static_cast<uint16_t>(1u << e) : 0;
  }
  // Texts given whole are compared as texts, each formed once.
  std::array<Text, 16> given;
  if (!fingerprints)
    for (int e = 0; e < 16; ++e)
      if (rec.flag[static_cast<size_t>(e)] != 0) given[static_cast<size_t>(e)] = rec.Entry_Text(e);
  for (int e = 0; e < 15; ++e) {
    if (rec.flag[static_cast<size_t>(e)] == 0) continue;
    for (int g = e + 1; g < 16; ++g) {
      if (rec.flag[static_cast<size_t>(g)] == 0) continue;
      if (fingerprints ? rec.hash[static_cast<size_t>(e)] != rec.hash[static_cast<size_t>(g)] || !Same_Entry_Text(rec, e, g)
                       : given[static_cast<size_t>(e)] != given[static_cast<size_t>(g)])
        continue;
      rec.flag[static_cast<size_t>(g)] = 0;
      rec.group[static_cast<size_t>(e)] |= rec.group[static_cast<size_t>(g)];
      rec.group[static_cast<size_t>(g)] = 0;
    }
  }
}

Text Objekt_Extremes::Label(int e) const {
  if (e < 0 || e >= 16 || group[static_cast<size_t>(e)] == 0) return Text();
  std::string l;
  for (int g = 0; g < 16; ++g) {
    if ((group[static_cast<size_t>(e)] & (1u << g)) == 0) continue;
    l = l.empty() ? std::string(Extreme_Label(g)) : Join_Extreme_Labels(l, Extreme_Label(g));
  }
  return l;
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
    // 3. Factors. The records of a set depend on nothing else than its
    // factors: EQU factors equal (bit for bit) to the design ones give the
    // design records, which then stand for them.
    double fu[3], ff[3];
    for (int s = 0; s < 3; ++s) Get_Factor_Set(*e, s, fu[s], ff[s]);
    x.equ_is_d = std::bit_cast<uint64_t>(fu[2]) == std::bit_cast<uint64_t>(fu[1]) &&
                 std::bit_cast<uint64_t>(ff[2]) == std::bit_cast<uint64_t>(ff[1]);
    const int n_sets = x.equ_is_d ? 2 : 3;
    // 2. Allocate.
    Extremes_Array* sets[3] = {&x.extremes_k, &x.extremes_d, &x.extremes_equ};
    Extremes_Array* spares[3] = {&x.spare_k, &x.spare_d, &x.spare_equ};
    for (int s = 0; s < n_sets; ++s) Setup_Extremes_Array(*sets[s], *spares[s], objs);
    if (x.equ_is_d) x.extremes_equ.clear();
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
        for (int s = 0; s < n_sets; ++s) {
          Objekt_Extremes& r = (*sets[s])[j];
          for (int i = 0; i < 8; ++i) {
            if (e->superposition == 0) {  // "additiv"
              const double fmax = v[static_cast<size_t>(i)] > 0.0 ? fu[s] : ff[s];
              for (int c = 0; c < 8; ++c) r.maxRow[static_cast<size_t>(i)][static_cast<size_t>(c)] += fmax * v[static_cast<size_t>(c)];
              if (fmax > 0.0) r.Add_LoadCase_Term(i, fmax, l->number, 1);
              const double fmin = v[static_cast<size_t>(i)] < 0.0 ? fu[s] : ff[s];
              for (int c = 0; c < 8; ++c) r.minRow[static_cast<size_t>(i)][static_cast<size_t>(c)] += fmin * v[static_cast<size_t>(c)];
              if (fmin > 0.0) r.Add_LoadCase_Term(8 + i, fmin, l->number, 1);
            } else {  // "alternativ"
              Komponenten wv;
              for (int c = 0; c < 8; ++c) wv[static_cast<size_t>(c)] = fu[s] * v[static_cast<size_t>(c)];
              auto& mx = r.maxRow[static_cast<size_t>(i)];
              if (wv[static_cast<size_t>(i)] > mx[static_cast<size_t>(i)] ||
                  Prefer_On_Tie(1, mx[static_cast<size_t>(i)], wv[static_cast<size_t>(i)], i, mx[K_H], wv[K_H])) {
                mx = wv;
                if (fu[s] > 0.0) r.Add_LoadCase_Term(i, fu[s], l->number, 0);
              }
              auto& mn = r.minRow[static_cast<size_t>(i)];
              if (wv[static_cast<size_t>(i)] < mn[static_cast<size_t>(i)] ||
                  Prefer_On_Tie(0, mn[static_cast<size_t>(i)], wv[static_cast<size_t>(i)], i, mn[K_H], wv[K_H])) {
                mn = wv;
                if (fu[s] > 0.0) r.Add_LoadCase_Term(8 + i, fu[s], l->number, 0);
              }
            }
          }
        }
      }
    }
    // 6. Entries without terms have no text; the texts are grouped.
    for (int s = 0; s < n_sets; ++s)
      for (Objekt_Extremes& r : *sets[s]) Group_Extreme_Texts(r);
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
