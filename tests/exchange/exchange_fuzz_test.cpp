// Seeded, bounded fuzzing of the exchange readers: the points of an ESKO
// plate model and the answer of the plate program. No crash, and every
// damaged input is either read as sound values or reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "exchange/deckentafel.h"
#include "exchange/esko_import.h"
#include "exchange/kwex_print.h"
#include "exchange/kwex_run.h"

namespace {

namespace fs = std::filesystem;

// One random damage of a text: a character replaced, the text cut, a piece
// doubled, or a word put in.
std::string Damaged(const std::string& text, std::mt19937& rng) {
  static const char* const kWords[] = {"nan", "-nan", "inf", "-inf", "1e400", "x", "", "-1", "1e300",
                                       "0x1p3", "2147483648"};
  std::string t = text;
  const size_t at = rng() % t.size();
  switch (rng() % 4) {
    case 0: t[at] = static_cast<char>(rng() % 256); break;
    case 1: t.erase(at); break;
    case 2: t.insert(at, t.substr(at, rng() % 20)); break;
    default: t.insert(at, std::string(" ") + kWords[rng() % std::size(kWords)] + " "); break;
  }
  return t;
}

fs::path Temp_File(const char* name) {
  return fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
}

// The points section: read whole with every coordinate finite and within a
// slab, or refused.
TEST(ExchangeFuzz, EskoPointsAreReadOrReported) {
  const std::string n = " «                    »\n";
  const std::string sound = "\nGLOBALS 4\n0.800000\n\nPOINTS 3\n1 1 0 -1.0 -1.0 0.0" + n +
                            "2 2 0 11.0 -1.0 0.0" + n + "3 3 0 11.0 9.0 0.0" + n + "\n";
  const fs::path path = Temp_File("kuvo_fuzz_kxb_");
  std::mt19937 rng(6107);
  int faelle = 0, gemeldet = 0;
  for (int k = 0; k < 400; ++k) {
    const std::string t = k == 0 ? sound : Damaged(sound, rng);
    std::ofstream(path, std::ios::binary) << t;
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    const int ok = kuvo::Read_Kaspo_Points(f);
    std::fclose(f);
    if (k == 0) {
      EXPECT_EQ(ok, 1);
      continue;
    }
    ++faelle;
    if (ok == 0) {
      ++gemeldet;
      continue;
    }
    for (const kuvo::Kaspo_Punkt& p : kuvo::Kaspo_Points())
      for (double v : {p.x, p.y, p.z}) {
        EXPECT_TRUE(std::isfinite(v)) << t;
        EXPECT_LE(std::fabs(v), 1.0e6) << t;
      }
  }
  fs::remove(path);
  std::printf("[ fuzz     ] ESKO-Punkte: %d Fälle, %d gemeldet (%.0f %%)\n", faelle, gemeldet,
              100.0 * gemeldet / faelle);
}

// The answer of the plate program: a position shows "ok" or a utilisation
// only for a finite number; anything else is an error or not proved.
TEST(ExchangeFuzz, KwexAnswersAreReadOrReported) {
  const std::string sound = "#AUSNUTZUNG\n0.734\n#LOCK\n0 1\n";
  const fs::path path = Temp_File("kuvo_fuzz_kwex_");
  std::mt19937 rng(6108);
  int faelle = 0, gemeldet = 0;
  for (int k = 0; k < 400; ++k) {
    const std::string t = k == 0 ? sound : Damaged(sound, rng);
    std::ofstream(path, std::ios::binary) << t;
    kuvo::Deckentafelposition pos;
    kuvo::Read_KWEX_Answer(pos, path.string());
    const std::string page = kuvo::Deckentafel_Page_State(pos);
    const std::string doc = kuvo::Deckentafel_Document_State(pos);
    // A utilisation is printed only as a finite number ("U = nan %" never).
    EXPECT_EQ(doc.find("U = nan"), std::string::npos) << t;
    EXPECT_EQ(doc.find("U = inf"), std::string::npos) << t;
    if (k == 0) {
      EXPECT_EQ(pos.status, 1);
      EXPECT_DOUBLE_EQ(pos.utilisation, 0.734);
      continue;
    }
    ++faelle;
    EXPECT_TRUE(std::isfinite(pos.utilisation)) << t;
    if (page.rfind("ok", 0) == 0) {
      EXPECT_EQ(pos.status, 1) << t;
      EXPECT_GE(pos.utilisation, 0.0) << t;
      EXPECT_LE(pos.utilisation, 1.005) << t;
    }
    // Reported: no number could be read, or the number was refused.
    if (pos.status < 0 || pos.message.rfind("nicht nachgewiesen", 0) == 0) ++gemeldet;
  }
  fs::remove(path);
  std::printf("[ fuzz     ] KWEX-Antwort: %d Fälle, %d gemeldet (%.0f %%)\n", faelle, gemeldet,
              100.0 * gemeldet / faelle);
}

}  // namespace
