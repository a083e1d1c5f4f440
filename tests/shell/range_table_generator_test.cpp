// A generator over every entry of the range tables (docs/input-ranges.md):
// each entry is given the boundary classes of a typed number (±1e308, ±1e10,
// 1e-300, ±1e-320, each bound and one step past it and within it, a value
// with more digits than the file keeps) and seeded random values of every
// magnitude, through the page's acceptance function (`Accept_Typed`, what a
// number field applies to a typed value). Each answer is one of two:
//  - refused, with a message naming the field and its range, the old value
//    kept; or
//  - taken (or set to the bound with the bound named), and then the value
//    lies within the range as the readers check it, is what the file keeps
//    (a second pass keeps it unchanged), and the text its record writes reads
//    back as the very same double: the record writers' kept digits
//    (Print_Kept in its forms "%.2f", "%.4f", "%f"), six decimals ("%lf") for
//    the masonry and concrete records, the action factors' writer
//    (Format_Near_Decimals) and "%d" for whole numbers, which never go
//    through a cast an int cannot hold.
// The tables are those the pages and readers bind (the record tables, the
// boards' thickness ranges, the concrete option fields by name); a field
// that a page takes is in one of them (the walk over the pages checks that).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "clt/bsp_frei_bereiche.h"
#include "codes/beiwert_bereiche.h"
#include "common/cformat.h"
#include "common/field_range.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "exchange/esko_archive.h"
#include "loads/actions_bereiche.h"
#include "loads/eq_site_bereiche.h"
#include "loads/lastschema_bereiche.h"
#include "masonry/mwbemop_bereiche.h"
#include "model/frei_bereiche.h"
#include "model/holz_bereiche.h"
#include "model/mauerwerk_bereiche.h"
#include "model/project_bereiche.h"
#include "model/stahl_bereiche.h"
#include "model/stahlbeton_bereiche.h"
#include "model/vollholz_bereiche.h"
#include "model/wandtabelle_bereiche.h"
#include "shell/planraster.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/holzgueten.h"
#include "timber/holzwerkstoff_frei_bereiche.h"
#include "walltypes/solidtimber/vollholz.h"

namespace kuvo {
namespace {

// The entries of a table record: a record of entries only, read as the
// array it is laid out as.
template <class T>
std::span<const Field_Range> Entries_Of(const T& table) {
  static_assert(std::is_standard_layout_v<T> && sizeof(T) % sizeof(Field_Range) == 0);
  return {reinterpret_cast<const Field_Range*>(&table), sizeof(T) / sizeof(Field_Range)};
}

std::vector<const Field_Range*> Every_Entry() {
  std::vector<const Field_Range*> all;
  const auto add = [&all](std::span<const Field_Range> entries) {
    for (const Field_Range& r : entries) all.push_back(&r);
  };
  namespace ba = basics_bereich;
  namespace ex = extraloads_bereich;
  namespace ew = einwirkung_bereich;
  namespace wl = wandlast_bereich;
  namespace au = automatik_bereich;
  namespace sa = sapr_bereich;
  namespace ls = lastschema_bereich;
  namespace wt = wandtabelle_bereich;
  for (const Field_Range* r :
       {&ba::kHoehe_oben, &ba::kHoehe_Wand, &ba::kHoehe_unten, &ba::kLx, &ba::kLy, &ba::kOx, &ba::kOy,
        &ba::kDachneigung, &ba::kAnzahl_Geschosse, &ba::kHoehe_Fundament, &ba::kQ_Basis, &ba::kQ_ref, &ba::kHoehe_NN,
        &ba::kHoehenfaktor, &ba::kBoeen_z, &ba::kBoeen_q, &ba::kWind_Resultante, &ba::kWind_Moment,
        &ba::kNeue_Wand_Laenge, &ba::kVerschieben, &ba::kVerdrehen_Winkel, &ba::kPlatten_Steifigkeit, &ex::kAnzahl,
        &ex::kZeile_x, &ex::kZeile_y, &ex::kZeile_Px, &ex::kZeile_Py, &ex::kZeile_h, &ex::kPhi, &ex::kQ_Verhalten,
        &ex::kMasse, &ex::kEI, &ex::kH_i, &ex::kGesamthoehe, &ex::kGeschosse, &ew::kPsi0, &ew::kPsi1, &ew::kPsi2,
        &ew::kPsiE, &ew::kGamma_sup, &ew::kGamma_inf, &wl::kQa, &wl::kQe, &wl::kH, &wl::kStuetzenlast,
        &au::kWaende_Eigengewicht, &au::kWaende_zusaetzlich, &au::kStuetzen_Eigengewicht, &au::kStuetzen_zusaetzlich,
        &au::kDecke_Eigengewicht, &au::kDecke_zusaetzlich, &au::kLastordinate, &au::kMultiplikator,
        &sa::kBreite_Grad, &sa::kLaenge_Grad, &sa::kMinuten, &sa::kSekunden, &sa::kX, &sa::kY, &sa::kSaPR,
        &ls::kRand_links, &ls::kRand_oben, &ls::kRand_rechts, &ls::kRand_unten, &ls::kOrdinate_qa, &ls::kOrdinate_qe,
        &kESKO_Stuetzenkraft, &wt::kNummer, &wt::kXa, &wt::kYa, &wt::kXe, &wt::kYe, &wt::kBreite, &kRaster_Anzahl,
        &kRaster_Wert, &kTeilsicherheitsbeiwert_Bereich, &kModifikationsbeiwert_Bereich,
        &kVerformungsbeiwert_Bereich, &kMwk_Dicke, &kMwk_Pfeiler_b, &kMwk_Pfeiler_d, &kMwk_Wichte, &kMwk_G_Modul,
        &kMwk_Steinsorte_Platz, &kMwk_Lochbild_Platz, &kMwk_Rohdichteklasse_Platz, &kMwk_Festigkeitsklasse_Platz,
        &kMwk_Moertelgruppe_Platz, &kMwk_kA, &kMwk_fk, &kMwk_E, &kMwk_fb, &kMwk_fbt, &kMwk_fvk0, &kMwk_Steinlaenge,
        &kMwk_Steinhoehe, &kMwk_Ueberbindemass, &kMwk_Knicklaenge, &kMwk_Knickbeiwert, &kMwk_Endkriechzahl,
        &kMwk_Grenzschlankheit, &kMwk_a1, &kMwk_l1, &kMwk_d1, &kMwk_e1, &kMwk_Pressungsfaktor,
        &kMwk_Anschuetthoehe, &kMwk_Bodenwichte, &kMwk_Erddruckbeiwert, &kMwk_w_Ed, &kMwk_Deckenauflagertiefe,
        &kMwk_Einspannung, &kMwk_Daemmstreifen, &kMwk_Fuss_Exzentrizitaet, &kMwk_Kopflast_Anteil, &kMwk_c_Schub,
        &kStb_Dicke, &kStb_Stuetze_b, &kStb_Stuetze_d, &kStb_Stuetze_Achsabstand, &kStb_Achsabstand_horizontal,
        &kStb_Achsabstand_vertikal, &kStb_Stuetze_Grundbewehrung, &kStb_Grundbewehrung_horizontal,
        &kStb_Grundbewehrung_vertikal, &kStb_Max_Bewehrungsgrad, &kStb_Rohdichte, &kStb_fyk, &kStb_Querbew_Anteil,
        &kStb_sigma_Rdmax_Faktor, &kStb_Stabdurchmesser, &kStb_wk, &kStb_Kriechzahl, &kStb_Schwindmass})
    all.push_back(r);
  add(ls::kFehlflaeche);
  add(Entries_Of(kHolz_Bereiche));
  add(Entries_Of(timber::kVM_Bereiche));
  add(Entries_Of(timber::kHolzwerkstoff_Frei_Bereiche));
  add(Entries_Of(kStahl_Bereiche));
  add(Entries_Of(kFrei_Bereiche));
  add(Entries_Of(kVollholz_Bereiche));
  add(Entries_Of(clt::kBSP_Frei_Bereiche));
  for (const Stb_Optionsbereich& e : kStb_Optionsbereiche) all.push_back(&e.bereich);
  for (int art = 0; art < 20; ++art)
    for (int guete = 0; guete < 2; ++guete)
      if (const Field_Range* r = timber::Get_Platten_Dicken_Feld(art, guete)) all.push_back(r);
  // The catalogue places of the unit kinds, an entry made per kind (kept
  // here for the pointers).
  static const std::vector<Field_Range> katalog = [] {
    std::vector<Field_Range> k;
    for (int sorte = 0; sorte < kMwk_Steinsorten; ++sorte) k.push_back(Mwk_Katalogstein_Platz(sorte));
    return k;
  }();
  add(katalog);
  return all;
}

const std::vector<const Field_Range*>& Entries() {
  static const std::vector<const Field_Range*> all = Every_Entry();
  return all;
}

// The text the record writes for v and the value a new start reads from it,
// in each form a record of such an entry is written.
std::vector<double> Read_Back(const Field_Range& r, double v) {
  char text[400];
  std::vector<double> back;
  switch (r.keep.kind) {
    case File_Keep::Kind::Digits:
      for (const char* format : {"%.2f", "%.4f", "%f"}) {
        Format_Kept(text, sizeof text, format, v);
        back.push_back(std::strtod(text, nullptr));
      }
      break;
    case File_Keep::Kind::Decimals:
      Format_C(text, sizeof text, "%.*f", r.keep.decimals, v);
      back.push_back(std::strtod(text, nullptr));
      break;
    case File_Keep::Kind::Near_Decimals:
      Format_Near_Decimals(text, sizeof text, v, r.keep.decimals);
      back.push_back(std::strtod(text, nullptr));
      break;
    case File_Keep::Kind::Whole: {
      Format_C(text, sizeof text, "%d", Whole_Or(v, INT_MIN));
      back.push_back(std::strtod(text, nullptr));
      break;
    }
  }
  return back;
}

// One step past a bound: the larger of a millionth of its magnitude and the
// file's last decimal.
double Step(const Field_Range& r, double bound) {
  double step = std::max(std::fabs(bound) * 1e-6, 1e-6);
  if (r.keep.kind == File_Keep::Kind::Whole) step = 1.0;
  if (r.keep.kind == File_Keep::Kind::Decimals || r.keep.kind == File_Keep::Kind::Near_Decimals)
    step = std::max(step, std::pow(10.0, -r.keep.decimals));
  return step;
}

struct Befund {
  int taken = 0, clamped = 0, refused = 0;
};

// One typed value through the entry; answers the failures as text (empty:
// none).
std::string Check_One(const Field_Range& r, double typed, Befund& b) {
  const double before = Kept_Value(r.keep, 0.5 * (r.lower + r.upper));
  double value = before;
  std::string message;
  const Range_Result result = Accept_Typed(r, typed, &value, &message);
  char head[160];
  std::snprintf(head, sizeof head, "%s: getippt %.17g: ", r.field, typed);
  const std::string span = Range_Fault_Words(r);
  switch (result) {
    case Range_Result::Refused:
      ++b.refused;
      if (value != before) return head + std::string("abgelehnt, aber der Wert geändert");
      if (message.rfind(std::string(r.field) + ": ", 0) != 0 || message.find(span) == std::string::npos)
        return head + std::string("abgelehnt ohne Feld und Bereich: ") + message;
      return {};
    case Range_Result::Clamped:
      ++b.clamped;
      if (message.find(span) == std::string::npos || message.find(" eingesetzt.") == std::string::npos)
        return head + std::string("begrenzt ohne Bereich: ") + message;
      if (value != r.lower && value != r.upper) return head + std::string("begrenzt, aber nicht auf eine Grenze");
      break;
    case Range_Result::Taken:
      ++b.taken;
      if (!message.empty()) return head + std::string("genommen mit Meldung: ") + message;
      break;
  }
  if (!In_Range(r, value)) return head + std::string("genommen außerhalb des Bereichs");
  if (std::signbit(value) && value == 0.0) return head + std::string("-0 genommen");
  if (value != 0.0 && std::fabs(value) < DBL_MIN) return head + std::string("subnormale Zahl genommen");
  if (Kept_Value(r.keep, value) != value) return head + std::string("genommen, aber nicht, wie die Datei ihn hält");
  if (r.keep.kind == File_Keep::Kind::Whole && Whole_Or(value, INT_MIN) == INT_MIN && value != INT_MIN)
    return head + std::string("ganze Zahl außerhalb einer int genommen");
  for (const double back : Read_Back(r, value))
    if (back != value) {
      char text[120];
      std::snprintf(text, sizeof text, "genommen %.17g, gelesen %.17g", value, back);
      return std::string(head) + text;
    }
  return {};
}

// Every entry is itself sound: finite bounds in order, each bound a value
// its file keeps, a whole-number field within an int.
TEST(RangeTables, EveryEntryIsSound) {
  ASSERT_GT(Entries().size(), 200u);
  for (const Field_Range* r : Entries()) {
    SCOPED_TRACE(r->field);
    EXPECT_NE(std::string(r->field), "");
    EXPECT_TRUE(std::isfinite(r->lower) && std::isfinite(r->upper));
    EXPECT_LT(r->lower, r->upper);
    EXPECT_EQ(Kept_Value(r->keep, r->lower), r->lower);
    EXPECT_EQ(Kept_Value(r->keep, r->upper), r->upper);
    if (r->keep.kind == File_Keep::Kind::Whole) {
      EXPECT_GE(r->lower, static_cast<double>(INT_MIN));
      EXPECT_LE(r->upper, static_cast<double>(INT_MAX));
    }
  }
}

// The boundary classes of every entry.
TEST(RangeTables, EveryEntryTakesWhatItsFileKeepsOrRefusesWithFieldAndRange) {
  Befund b;
  std::vector<std::string> faults;
  int cases = 0;
  for (const Field_Range* rp : Entries()) {
    const Field_Range& r = *rp;
    const double lo = r.lower, hi = r.upper;
    std::vector<double> typed = {1e308,  -1e308, 1e10,  -1e10, 1e-300, -1e-300, 1e-320, -1e-320, 0.0,  -0.0,
                                 lo,     hi,     lo - Step(r, lo), hi + Step(r, hi), lo + Step(r, lo),
                                 hi - Step(r, hi),
                                 // more digits than any file form keeps
                                 lo + (hi - lo) * 0.123456789012345678, hi - (hi - lo) * 1e-9,
                                 lo + (hi - lo) * 1e-9, std::nextafter(hi, 2 * std::fabs(hi) + 1),
                                 std::nextafter(lo, -2 * std::fabs(lo) - 1), std::nan(""), INFINITY, -INFINITY};
    for (const double v : typed) {
      ++cases;
      const std::string f = Check_One(r, v, b);
      if (!f.empty()) faults.push_back(f);
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  std::printf("range tables: %zu entries, %d cases: %d taken, %d set to a bound, %d refused\n", Entries().size(),
              cases, b.taken, b.clamped, b.refused);
}

// Seeded random values of every magnitude and within each range.
class RangeTablesRandom : public ::testing::TestWithParam<unsigned> {};

TEST_P(RangeTablesRandom, TypedValuesOfEveryMagnitude) {
  std::mt19937_64 random(GetParam());
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Befund b;
  std::vector<std::string> faults;
  constexpr int kPerEntry = 200;
  for (const Field_Range* rp : Entries()) {
    const Field_Range& r = *rp;
    for (int k = 0; k < kPerEntry; ++k) {
      double v = 0.0;
      if (k % 2 == 0) {
        // A magnitude from 1e-323 to 1e308, either sign.
        v = std::pow(10.0, -323.0 + 631.0 * unit(random));
        if (random() & 1) v = -v;
      } else {
        // Within (or just around) the range, with all the digits a double has.
        v = r.lower + (r.upper - r.lower) * (1.2 * unit(random) - 0.1);
      }
      const std::string f = Check_One(r, v, b);
      if (!f.empty()) faults.push_back(f);
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  std::printf("seed %u: %zu entries, %zu cases: %d taken, %d set to a bound, %d refused\n", GetParam(),
              Entries().size(), Entries().size() * kPerEntry, b.taken, b.clamped, b.refused);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RangeTablesRandom, ::testing::Values(1u, 2u, 3u));

// The page ranges made from an entry and another field (the board width
// and spacing of a cross-laminated wall) hold the same, for widths of
// every magnitude.
TEST(RangeTables, NarrowedPageRangesHoldTheSame) {
  Befund b;
  std::vector<std::string> faults;
  for (const double breite : {1e-320, 1e-3, 80.0, 100.0, 333.3333333333333, 1000.0}) {
    const Field_Range r = Vollholz_Brettabstand_Bereich(kVollholz_Bereiche.Brett_e, breite);
    for (const double v : {0.0, 1e-320, breite, 2 * breite, 2 * breite + 0.01, 1e308, 2000.0})
      if (const std::string f = Check_One(r, v, b); !f.empty()) faults.push_back(f);
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace kuvo
