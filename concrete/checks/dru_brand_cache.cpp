// Cache of computed temperature grids, keyed by the fire input: the heat
// transport is the slow step of a fire design, and the runs of one check
// (a slender column is designed twice) share their fire input. The caller
// owns the cache.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "common/mem.h"
#include "concrete/checks/dru_brand.h"

namespace kuvo {

namespace {

// Keeps finished temperature grids so that a run with matching fire input can copy one instead of
// computing it. Save_Brand_Beton writes the input and its own copy of the cells into the next
// slot; Check_Brand_Beton compares a record with the slots below zaehler and copies the first
// match back. Cells are never shared, so a record and the cache can each release theirs
// independently. A record with a negative profile status accepts a grid of any status, otherwise
// the two must be equal.
bool Gleicher_Schluessel(const BetonBrandRes& a, const BetonBrandRes& s) {
  if (a.form != s.form || a.brandseiten != s.brandseiten || a.branddauer != s.branddauer || a.zonen != s.zonen ||
      a.zuschlag != s.zuschlag || a.lambda_grenze != s.lambda_grenze || a.regelwerk != s.regelwerk ||
      a.genauigkeit != s.genauigkeit || a.stahlklasse != s.stahlklasse || a.lambda_modus != s.lambda_modus ||
      a.hochfest != s.hochfest)
    return false;
  // Dimensions within 0.1 cm share a grid.
  for (auto [x, y] : {std::pair{a.b, s.b}, {a.h, s.h}, {a.b_f1, s.b_f1}, {a.h_f1, s.h_f1}, {a.b_f2, s.b_f2},
                      {a.h_f2, s.h_f2}}) {
    if (!(std::fabs(x - y) < 0.1)) return false;
  }
  for (auto [x, y] : {std::pair{a.rohdichte, s.rohdichte}, {a.alpha_c, s.alpha_c}, {a.emission, s.emission},
                      {a.feuchte, s.feuchte}, {a.lambda_gewicht, s.lambda_gewicht}}) {
    if (!(std::fabs(x - y) < 0.001)) return false;
  }
  if (a.profil.status >= 0 && a.profil.status != s.profil.status) return false;
  return s.profil.anzahl > 0 && s.profil.zellen != nullptr;
}

}  // namespace

Brand_Profil_Cache::~Brand_Profil_Cache() { Clear_Brand_Beton_Cache(*this); }

int Save_Brand_Beton(Brand_Profil_Cache& c, const BetonBrandRes* r) {
  if (r == nullptr || r->profil.anzahl <= 0 || r->profil.zellen == nullptr) return 0;
  // After 100 saves zaehler is 100; the next one goes to slot 0 and leaves zaehler at 1, so
  // lookups then search that slot alone until further saves follow.
  if (c.zaehler >= kBrand_Cache_Plaetze) c.zaehler = 0;
  // zaehler never exceeds the number of slots, so one new slot is enough. The reference p is taken
  // only afterwards because push_back may move the slots.
  if (c.zaehler >= static_cast<int>(c.platz.size())) c.platz.push_back(BetonBrandRes{});  // a new, empty slot
  BetonBrandRes& p = c.platz[static_cast<std::size_t>(c.zaehler)];
  // A reused slot still holds an older grid and key, so it is reset before anything is written.
  Init_BetonBrandRes(&p);
  p.form = r->form;
  p.brandseiten = r->brandseiten;
  p.branddauer = r->branddauer;
  p.zonen = r->zonen;
  p.zuschlag = r->zuschlag;
  p.lambda_grenze = r->lambda_grenze;
  p.regelwerk = r->regelwerk;
  p.genauigkeit = r->genauigkeit;
  p.b = r->b;
  p.h = r->h;
  p.b_f1 = r->b_f1;
  p.h_f1 = r->h_f1;
  p.b_f2 = r->b_f2;
  p.h_f2 = r->h_f2;
  p.rohdichte = r->rohdichte;
  p.alpha_c = r->alpha_c;
  p.emission = r->emission;
  p.feuchte = r->feuchte;
  p.stahlklasse = r->stahlklasse;
  p.lambda_modus = r->lambda_modus;
  p.hochfest = r->hochfest;
  p.lambda_gewicht = r->lambda_gewicht;
  p.profil.status = r->profil.status;
  p.profil.anzahl = r->profil.anzahl;
  p.profil.dy = r->profil.dy;
  p.profil.dz = r->profil.dz;
  p.profil.dt = r->profil.dt;
  p.profil.winkel = r->profil.winkel;
  const auto n = static_cast<std::size_t>(r->profil.anzahl);
  p.profil.zellen = static_cast<BetonHeatZelle*>(Mem_Calloc(KUVO_HERE, n, sizeof(BetonHeatZelle)));
  // If the allocation fails, the slot keeps its count but has no cells; the key comparison then
  // refuses it, which protects the copy in Check_Brand_Beton.
  if (p.profil.zellen != nullptr) std::memcpy(p.profil.zellen, r->profil.zellen, n * sizeof(BetonHeatZelle));
  ++c.zaehler;
  return 1;
}

int Check_Brand_Beton(const Brand_Profil_Cache& c, BetonBrandRes* r) {
  if (r == nullptr) return 0;
  for (int i = 0; i < c.zaehler; ++i) {
    const BetonBrandRes& s = c.platz[static_cast<std::size_t>(i)];
    if (!Gleicher_Schluessel(*r, s)) continue;
    const auto n = static_cast<std::size_t>(s.profil.anzahl);
    void* neu = Mem_Realloc(KUVO_HERE, r->profil.zellen, n * sizeof(BetonHeatZelle));
    if (neu == nullptr) {
      // Without memory for the copy the record loses its old cells too, and its count goes to 0 so
      // that it does not announce cells it lacks. The result is the same 0 as for a miss.
      Mem_Free(KUVO_HERE, r->profil.zellen);
      r->profil.zellen = nullptr;
      r->profil.anzahl = 0;
      return 0;
    }
    r->profil.zellen = static_cast<BetonHeatZelle*>(neu);
    std::memcpy(r->profil.zellen, s.profil.zellen, n * sizeof(BetonHeatZelle));
    // Only the profile is taken over. The record keeps its own dimensions, which may differ from
    // those of the grid by just under 0.1 cm, while dy and dz are those of the stored grid.
    r->profil.anzahl = s.profil.anzahl;
    r->profil.status = s.profil.status;
    r->profil.winkel = s.profil.winkel;
    r->profil.dy = s.profil.dy;
    r->profil.dz = s.profil.dz;
    r->profil.dt = s.profil.dt;
    return 1;
  }
  return 0;
}

void Clear_Brand_Beton_Cache(Brand_Profil_Cache& c) {
  // The slots stay in the vector; setting zaehler to 0 hides them from lookups and makes the next
  // save start at slot 0.
  for (BetonBrandRes& p : c.platz) Init_BetonBrandRes(&p);
  c.zaehler = 0;
}

}  // namespace kuvo
