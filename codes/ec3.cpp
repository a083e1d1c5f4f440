// EC3 block: the sets of EN 1993-1-1 and EN 1993-1-8 in the "#EC3" section
// and in the older list.
//
// Recommended values: EN 1993-1-1:2005 6.1 (1), 6.3.2.2, 6.3.2.3, Table 5.1;
// EN 1993-1-8:2005 Table 2.1; EN 1993-1-5:2006 3.1 and 5.1; EN 1993-1-9:2005
// Table 3.1; EN 1993-1-2:2005 2.3; EN 1993-6:2007 2.7.
#include "codes/ec3.h"

#include <cmath>

#include "codes/beiwert_bereiche.h"
#include "codes/nad.h"
#include "codes/nadio.h"

namespace kuvo {

namespace {

bool Differs(double a, double b) { return std::fabs(a - b) > 0.0001 + 1e-12; }

// N is deduced from both arguments, so arrays of unequal length do not compile. The first pair
// beyond the tolerance decides.
template <std::size_t N>
bool Differs(const double (&a)[N], const double (&b)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (Differs(a[i], b[i])) return true;
  return false;
}

// Each partial factor is held to its range where it is read, so that a
// refusal names the line that holds it.
constexpr Field_Range kGammaM[3] = {Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM0"),
                                    Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM1"),
                                    Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM2")};
constexpr Field_Range kGammaM_fi = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM,fi");
// One range entry serves all six joint factors, whereas γM0 to γM2 have an entry each.
constexpr Field_Range kGammaM_Joint = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM der Verbindungen");
constexpr Field_Range kGammaMf = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γMf");
constexpr Field_Range kGammaM_ser = Teilsicherheit_Bereich("Teilsicherheitsbeiwert γM,ser");

void Trace_Set(const char* name, int version, bool ok) {
  if (!NAD_Trace) return;
  if (ok)
    std::printf(" %s: version=%2d  (ok)\n", name, version);
  else
    std::printf(" %s:              (failed)\n", name);
}

}  // namespace

// The defaults are the member initialisers in the header. They also set Version to the newest
// number, which is why the readers below reset it to 0.
void Init_EC3_1_Params(NAD_EC3_1_Params* set) { if (set) *set = NAD_EC3_1_Params{}; }
void Init_EC3_8_Params(NAD_EC3_8_Params* set) { if (set) *set = NAD_EC3_8_Params{}; }
void Init_NAD_EC3_Params(NAD_EC3_Params* block) { if (block) *block = NAD_EC3_Params{}; }

// Starts from the recommended values and overwrites what the stored version holds. A version 3 set
// ends after γM,fi, so λLT,0 stays 0.4, β 0.75 and the first e0 denominator 350.
int Read_EC3_1_Params(FILE* file, NAD_EC3_1_Params* set) {
  Init_EC3_1_Params(set);
  // 0 marks a set whose version number could not be read; Compare_EC3_1_Params then leaves it out.
  set->Version = 0;
  NAD_Scanner in(file);
  int version = 0;
  if (!in.Int(version)) {
    Trace_Set("EC3_1", 0, false);
    return 1;
  }
  set->Version = version;
  for (int i = 0; i < 3; ++i) in.Num(set->GammaM[i], kGammaM[i]);
  if (version >= 1)
    for (int i = 0; i < 3; ++i) in.Num(set->GammaM_Acc[i], kGammaM[i]);
  if (version >= 2) in.Int(set->Chi_LT_mod);
  if (version >= 3) in.Num(set->GammaM_fi, kGammaM_fi);
  // From here the values have no keys of their own. Their order is the layout and must stay in
  // step with Write_EC3_1_Params.
  if (version >= 4) {
    in.Num(set->Lambda_LT0);
    in.Num(set->Beta);
    in.Int(set->f_als_Wert);
    in.Num(set->f);
    in.Int(set->kc_Tabelle);
    in.Num(set->kc);
  }
  if (version >= 5) {
    for (double& e : set->e0_Elastisch) in.Num(e);
    for (double& e : set->e0_Plastisch) in.Num(e);
  }
  Trace_Set("EC3_1", version, in.Ok());
  // The results of the single reads are not looked at; the scanner state is asked once, after the
  // last value.
  return in.Ok() ? 0 : 1;
}

// The six joint factors are read for every version, the rest by version. A version 2 set gives η
// but keeps the default γMf values 1.0, 1.15, 1.15, 1.35 and γM,ser 1.0.
int Read_EC3_8_Params(FILE* file, NAD_EC3_8_Params* set) {
  Init_EC3_8_Params(set);
  set->Version = 0;
  NAD_Scanner in(file);
  int version = 0;
  if (!in.Int(version)) {
    Trace_Set("EC3_8", 0, false);
    return 1;
  }
  for (double& g : set->GammaM_Joint) in.Num(g, kGammaM_Joint);
  if (version >= 2) {
    in.Int(set->Anmerkung_1_5);
    in.Num(set->Eta);
  }
  if (version >= 3)
    for (double& g : set->GammaMf) in.Num(g, kGammaMf);
  if (version >= 4) in.Num(set->GammaM_ser, kGammaM_ser);
  set->Version = version;
  Trace_Set("EC3_8", version, in.Ok());
  return 0;
}

void Read_NAD_EC3_Params(FILE* file, NAD_EC3_Params* block, int set_file) {
  if (file == nullptr || block == nullptr) return;
  Init_NAD_EC3_Params(block);
  // A set file holds no variant number in this part, so Variant stays 0. Both versions are cleared
  // so that a set whose key is not found is passed over in comparisons.
  if (set_file) {
    block->Teil1.Version = block->Teil8.Version = 0;
  } else {
    if (Spool_To_Section(file, " EC3 Parameter", "#NAD", nullptr) != 1) {
      // The oldest layout: the variant number, the part 1-1 set and the six
      // joint factors under one key.
      if (Spool_To_Section(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return;
      NAD_Scanner in(file);
      if (!in.Int(block->Variant)) return;
      if (Read_EC3_1_Params(file, &block->Teil1) != 0) return;
      // No version number precedes these factors, so Teil8.Version stays 4 from the defaults, as
      // do η, γMf and γM,ser.
      for (double& g : block->Teil8.GammaM_Joint)
        if (!in.Num(g, kGammaM_Joint)) return;
      return;
    }
    NAD_Scanner in(file);
    if (!in.Int(block->Variant)) return;
  }
  // Read for a whole set file, the two key lines must follow where the
  // layout has them; otherwise they are searched for.
  const bool strict = set_file && NAD_Fault_Collector() != nullptr;
  auto to_key = [&](const char* key) {
    return strict ? NAD_Expect_Key_Line(file, key)
                  : Spool_To_Section(file, key, "#NAD", nullptr) == 1;
  };
  if (!to_key(" EC3-1 Parameter")) return;
  // A failure here ends the reading, because the position in the file no longer fits the layout;
  // part 1-8 then keeps its defaults.
  if (Read_EC3_1_Params(file, &block->Teil1) != 0) return;
  if (to_key(" EC3-8 Parameter")) Read_EC3_8_Params(file, &block->Teil8);
}

// Writes the newest version number whatever set->Version says. A set read as version 3 therefore
// goes out as a complete version 5, with defaults in the fields it lacked.
int Write_EC3_1_Params(FILE* file, const NAD_EC3_1_Params* set) {
  if (file == nullptr || set == nullptr) return 0;
  NAD_Writer out(file);
  out.Int(kNAD_EC3_1_Version);
  for (double g : set->GammaM) out.Num(g, 6);
  for (double g : set->GammaM_Acc) out.Num(g, 6);
  out.Int(set->Chi_LT_mod);
  out.Num(set->GammaM_fi, 6);
  out.End_Line();
  out.Num(set->Lambda_LT0, 6);
  out.Num(set->Beta, 6);
  out.Int(set->f_als_Wert);
  out.Num(set->f, 6);
  out.Int(set->kc_Tabelle);
  out.Num(set->kc, 6);
  out.End_Line();
  for (double e : set->e0_Elastisch) out.Num(e, 6);
  for (double e : set->e0_Plastisch) out.Num(e, 6);
  out.End_Line();
  return out.Ok() ? 1 : 0;
}

// The groups follow the order in which versions 2, 3 and 4 added them. A new value belongs at the
// end, with a higher version number and its own condition in the reader.
int Write_EC3_8_Params(FILE* file, const NAD_EC3_8_Params* set) {
  if (file == nullptr || set == nullptr) return 0;
  NAD_Writer out(file);
  out.Int(kNAD_EC3_8_Version);
  for (double g : set->GammaM_Joint) out.Num(g, 6);
  out.End_Line();
  out.Int(set->Anmerkung_1_5);
  out.Num(set->Eta, 6);
  out.End_Line();
  for (double g : set->GammaMf) out.Num(g, 6);
  out.End_Line();
  out.Num(set->GammaM_ser, 6);
  out.End_Line();
  return out.Ok() ? 1 : 0;
}

// The chain stops at the first failed write. Both key texts, leading blank included, must match
// those Read_NAD_EC3_Params looks for. Variant is not written.
int Write_NAD_EC3_Params(FILE* file, const NAD_EC3_Params* block) {
  if (file == nullptr || block == nullptr) return 0;
  return std::fputs(" EC3-1 Parameter\n", file) >= 0 && Write_EC3_1_Params(file, &block->Teil1) &&
                 std::fputs(" EC3-8 Parameter\n", file) >= 0 &&
                 Write_EC3_8_Params(file, &block->Teil8)
             ? 1
             : 0;
}

// Sets below version 2 count as equal, whatever they hold. Otherwise the version numbers are not
// compared: a version 3 set with the default λLT,0 of 0.4 differs from a version 5 set holding
// 0.2. Both pointers must be valid.
int Compare_EC3_1_Params(const NAD_EC3_1_Params* a, const NAD_EC3_1_Params* b) {
  if (a->Version < 2 || b->Version < 2) return 0;
  const bool differs = Differs(a->GammaM, b->GammaM) || Differs(a->GammaM_Acc, b->GammaM_Acc) ||
                       Differs(a->GammaM_fi, b->GammaM_fi) ||
                       Differs(a->Lambda_LT0, b->Lambda_LT0) || Differs(a->Beta, b->Beta) ||
                       Differs(a->f, b->f) || Differs(a->kc, b->kc) ||
                       Differs(a->e0_Elastisch, b->e0_Elastisch) ||
                       Differs(a->e0_Plastisch, b->e0_Plastisch) ||
                       a->Chi_LT_mod != b->Chi_LT_mod || a->f_als_Wert != b->f_als_Wert ||
                       a->kc_Tabelle != b->kc_Tabelle;
  return differs ? 1 : 0;
}

// The limit is 1 here, since a version 1 set already holds the joint factors; its later fields
// take part with their defaults.
int Compare_EC3_8_Params(const NAD_EC3_8_Params* a, const NAD_EC3_8_Params* b) {
  if (a->Version < 1 || b->Version < 1) return 0;
  const bool differs = Differs(a->GammaM_Joint, b->GammaM_Joint) || Differs(a->Eta, b->Eta) ||
                       Differs(a->GammaMf, b->GammaMf) || Differs(a->GammaM_ser, b->GammaM_ser) ||
                       a->Anmerkung_1_5 != b->Anmerkung_1_5;
  return differs ? 1 : 0;
}

// Two null blocks are equal, one null block differs from a real one. A different Variant counts
// even when the set versions keep the values from being compared.
int Compare_NAD_EC3_Params(const NAD_EC3_Params* a, const NAD_EC3_Params* b) {
  if (a == nullptr || b == nullptr) return a != b ? 1 : 0;
  return a->Variant != b->Variant || Compare_EC3_1_Params(&a->Teil1, &b->Teil1) ||
                 Compare_EC3_8_Params(&a->Teil8, &b->Teil8)
             ? 1
             : 0;
}

}  // namespace kuvo
