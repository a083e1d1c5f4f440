// Stores of a design run: the load store Last15, the two-direction load
// store Last26 and the result store Result15, their allocators and the
// result initialisation of a run.
#include <cstring>

#include "common/mem.h"
#include "concrete/checks/btn015.h"

namespace kuvo {

namespace {

constexpr const char* kModul = "calc_15";

// A count of zero or below becomes 1, so an empty load list still requests one element and a null
// result from the allocator can be read as failure.
std::size_t Anzahl_mindestens_1(int count) { return count > 0 ? static_cast<std::size_t>(count) : 1u; }

}  // namespace

// A fresh entry holds -1.0 in the three Schub_Offen slots. Both the allocator and the run reset go
// through here, so the two give identical entries.
void Init0_Result15_Eintrag(Result15* r) {
  if (r == nullptr) return;
  *r = Result15{};
  r->Schub_Offen[0] = r->Schub_Offen[1] = r->Schub_Offen[2] = -1.0;
}

// Returns -1 on success and 1 on failure, as the other two allocators do. The new array is built
// completely before the old one is freed; old results are not carried over.
int Alloc_Result15_Speicher(Result15** store, int count) {
  if (store == nullptr) return 1;
  const std::size_t n = Anzahl_mindestens_1(count);
  auto* neu = static_cast<Result15*>(Mem_Calloc(kModul, __LINE__, "Alloc_Result15_Speicher", n, sizeof(Result15)));
  if (neu == nullptr) return 1;  // the old array stays in place
  for (std::size_t i = 0; i < n; ++i) Init0_Result15_Eintrag(&neu[i]);
  if (*store != nullptr) Mem_Free(kModul, __LINE__, "Alloc_Result15_Speicher", *store);
  *store = neu;
  return -1;
}

void Free_Last15_Speicher(Last15** store) {
  if (store == nullptr || *store == nullptr) return;
  Mem_Free(kModul, __LINE__, "Free_Last15_Speicher", *store);
  *store = nullptr;
}

void Free_Last26_Speicher(Last26** store) {
  if (store == nullptr || *store == nullptr) return;
  Mem_Free(kModul, __LINE__, "Free_Last26_Speicher", *store);
  *store = nullptr;
}

// The old array goes first, so after a failed allocation the store is null, unlike
// Alloc_Result15_Speicher. The entry count in the header is not touched here and remains the
// caller's job.
int Alloc_Last15_Speicher(Last15** store, int count) {
  if (store == nullptr) return 1;
  Free_Last15_Speicher(store);
  *store = static_cast<Last15*>(
      Mem_Calloc(kModul, __LINE__, "Alloc_Last15_Speicher", Anzahl_mindestens_1(count), sizeof(Last15)));
  return *store != nullptr ? -1 : 1;
}

int Alloc_Last26_Speicher(Last26** store, int count) {
  if (store == nullptr) return 1;
  Free_Last26_Speicher(store);
  *store = static_cast<Last26*>(
      Mem_Calloc(kModul, __LINE__, "Alloc_Last26_Speicher", Anzahl_mindestens_1(count), sizeof(Last26)));
  return *store != nullptr ? -1 : 1;
}

// Releases the store, so the pointer must be null or come from the allocator; an uninitialised
// pointer would be passed to Mem_Free.
void Init0_Result15_Struct(Result15** store) {
  if (store == nullptr) return;
  if (*store != nullptr) Mem_Free(kModul, __LINE__, "Init0_Result15_Struct", *store);
  *store = nullptr;
}

// Each count is zeroed together with its array, so no loop over the count can run into a null
// store.
void Init0_Last15_Struct(Lasten15_Kopf* header) {
  if (header == nullptr) return;
  Free_Last26_Speicher(&header->Last26_Eintraege);
  header->Anzahl_Last26 = 0;
  Free_Last15_Speicher(&header->Last15_Eintraege);
  header->Anzahl_Last15 = 0;
}

void Init_Result_15(Btn015_Eingabe* e) {
  if (e == nullptr) return;
  Btn015_Resultate& r = e->Ergebnis;
  // Kept across runs: the store pointer, Dicht_Lastfall, Riss_s_max,
  // Riss_eps_term, Riss_Act_w and the integer after the fire counts.
  Result15* const speicher = r.Result15_Speicher;
  // The locals set the number of bytes copied in both directions. If one of these member arrays
  // grows, its local must grow too, or the extra elements are lost in the reset.
  std::int32_t dicht_lf[4];
  double s_max[4], eps_term[4], act_w[4];
  std::memcpy(dicht_lf, r.Dicht_Lastfall, sizeof dicht_lf);
  std::memcpy(s_max, r.Riss_s_max, sizeof s_max);
  std::memcpy(eps_term, r.Riss_eps_term, sizeof eps_term);
  std::memcpy(act_w, r.Riss_Act_w, sizeof act_w);
  const std::int32_t folgewert = r.Heiss_Folgewert;

  // The buffers must be freed before the struct is overwritten below, which would drop the only
  // pointers held here.
  for (void*& puffer : r.Heiss_Puffer) {
    if (puffer != nullptr) Mem_Free(kModul, __LINE__, "Init_Result_15", puffer);
    puffer = nullptr;
  }
  r = Btn015_Resultate{};
  r.Result15_Speicher = speicher;
  std::memcpy(r.Dicht_Lastfall, dicht_lf, sizeof dicht_lf);
  std::memcpy(r.Riss_s_max, s_max, sizeof s_max);
  std::memcpy(r.Riss_eps_term, eps_term, sizeof eps_term);
  std::memcpy(r.Riss_Act_w, act_w, sizeof act_w);
  r.Heiss_Folgewert = folgewert;
  for (int i = 0; i < 4; ++i) {
    r.Riss_Lastfall[i] = -1;
    r.Spann_Lastfall[i] = -1;
  }
  if (speicher == nullptr) return;
  // The bound is the load count, not the size of the result store, so the store must already have
  // been allocated for at least Anzahl_Last15 entries.
  for (int i = 0; i < e->Lasten.Anzahl_Last15; ++i) Init0_Result15_Eintrag(&speicher[i]);
}

}  // namespace kuvo
