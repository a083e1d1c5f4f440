// Damaged documents through the print tool's reader: deterministic
// truncations, deleted lines and flipped bits of three documents written by
// the program's chapter writers. No case may crash or hang, and every case
// must end in one of these:
//   identical  the blocks read are those of the undamaged document (line
//              numbers aside): the damage hit a blank line or the like;
//   reported   the reader names the damage with its line;
//   shorter    a cut exactly at the end of a line between two blocks (or
//              between two stripes of a stripe graphic): the format has no
//              closing keyword, so this reads as a complete shorter
//              document — the blocks read are the first ones of the
//              original, unchanged;
//   confined   a deleted line or flipped bit inside the free text or the
//              numbers of one block (a table row, a drawing record, a
//              value): the format carries no check sum, so it reads; the
//              change stays inside the block of the damaged line, every
//              other block is read unchanged, none is lost or shifted.
// A cut inside a line is always reported. Every tenth case is also laid
// out as a PDF.
//
// KUVO_FUZZ_ROUNDS=N runs N cases per document (e.g. in a sanitizer
// build), KUVO_FUZZ_SEED=S another series of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/qdl_reader.h"
#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

// --- the blocks compared by their content (line numbers aside) -----------

bool Same(const Qdl_Record& a, const Qdl_Record& b) {
  return a.type == b.type && a.values == b.values && a.text == b.text;
}
bool Same(const std::vector<Qdl_Record>& a, const std::vector<Qdl_Record>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}
bool Same(const Qdl_Window& a, const Qdl_Window& b) {
  return a.x_left == b.x_left && a.x_right == b.x_right && a.y_bottom == b.y_bottom &&
         a.y_top == b.y_top;
}
bool Same(const Qdl_Para& a, const Qdl_Para& b) { return a.style == b.style && a.lines == b.lines; }
bool Same(const Qdl_Table& a, const Qdl_Table& b) {
  return a.titles == b.titles && a.title_only == b.title_only &&
         a.heading_lines == b.heading_lines && a.unit_line == b.unit_line && a.rules == b.rules &&
         a.head == b.head && a.rows == b.rows;
}
bool Same(const Qdl_Grafic& a, const Qdl_Grafic& b) {
  return a.titles == b.titles && a.notes == b.notes && a.mode == b.mode &&
         Same(a.window, b.window) && Same(a.records, b.records);
}
bool Same_Stripes(const Qdl_Stripe_Grafic& a, const Qdl_Stripe_Grafic& b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (a.stripes[i].type != b.stripes[i].type || a.stripes[i].value != b.stripes[i].value ||
        !Same(a.stripes[i].records, b.stripes[i].records))
      return false;
  return true;
}
bool Same_Head(const Qdl_Stripe_Grafic& a, const Qdl_Stripe_Grafic& b) {
  return a.titles == b.titles && a.notes == b.notes && a.mode == b.mode &&
         Same(a.window, b.window) && Same(a.head, b.head);
}
bool Same(const Qdl_Stripe_Grafic& a, const Qdl_Stripe_Grafic& b) {
  return Same_Head(a, b) && a.stripes.size() == b.stripes.size() &&
         Same_Stripes(a, b, a.stripes.size());
}
bool Same(const Qdl_XYPlot& a, const Qdl_XYPlot& b) {
  return a.title == b.title && a.width_cm == b.width_cm && a.height_cm == b.height_cm &&
         a.x_from == b.x_from && a.x_to == b.x_to && a.x == b.x && a.y == b.y &&
         a.captions == b.captions && a.y_min == b.y_min && a.y_max == b.y_max;
}
bool Same(const Qdl_Command& a, const Qdl_Command& b) {
  return a.kind == b.kind && a.values == b.values && a.text == b.text &&
         a.has_text == b.has_text;
}
bool Same(const Qdl_Block& a, const Qdl_Block& b) {
  if (a.body.index() != b.body.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        return Same(x, std::get<T>(b.body));
      },
      a.body);
}

// --- the outcome of one case ----------------------------------------------

enum class Outcome { Identical, Reported, Shorter, Confined, Wrong };

bool Same_Range(const Qdl_Document& got, std::size_t g, const Qdl_Document& want,
                std::size_t w, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!Same(got.blocks[g + i], want.blocks[w + i])) return false;
  return true;
}

Outcome Judge_Cut(const Qdl_Document& got, const Qdl_Document& want) {
  if (!got.problems.empty()) return Outcome::Reported;
  const std::size_t n = got.blocks.size();
  if (n > want.blocks.size()) return Outcome::Wrong;
  if (n == 0) return Outcome::Shorter;
  if (!Same_Range(got, 0, want, 0, n - 1)) return Outcome::Wrong;
  if (Same(got.blocks[n - 1], want.blocks[n - 1]))
    return n == want.blocks.size() ? Outcome::Identical : Outcome::Shorter;
  // Cut between two stripes: the stripes read are the first ones.
  const auto* a = std::get_if<Qdl_Stripe_Grafic>(&got.blocks[n - 1].body);
  const auto* b = std::get_if<Qdl_Stripe_Grafic>(&want.blocks[n - 1].body);
  if (a != nullptr && b != nullptr && Same_Head(*a, *b) && a->stripes.size() < b->stripes.size() &&
      Same_Stripes(*a, *b, a->stripes.size()))
    return Outcome::Shorter;
  return Outcome::Wrong;
}

// The blocks [first, last) of the original that its keyword line `line`
// (1-based) belongs to: a paragraph block may hold several paragraphs.
void Group_Of(const Qdl_Document& want, int line, std::size_t& first, std::size_t& last) {
  first = 0;
  for (std::size_t i = 0; i < want.blocks.size(); ++i)
    if (want.blocks[i].line_no <= line) first = i;
  while (first > 0 && want.blocks[first - 1].line_no == want.blocks[first].line_no) --first;
  last = first;
  while (last < want.blocks.size() && want.blocks[last].line_no == want.blocks[first].line_no)
    ++last;
}

Outcome Judge_Inside(const Qdl_Document& got, const Qdl_Document& want, int line) {
  if (!got.problems.empty()) return Outcome::Reported;
  if (got.blocks.size() == want.blocks.size() && Same_Range(got, 0, want, 0, got.blocks.size()))
    return Outcome::Identical;
  if (want.blocks.empty() || line < want.blocks.front().line_no) return Outcome::Wrong;
  std::size_t first = 0, last = 0;
  Group_Of(want, line, first, last);
  // Everything before and after the block of the damaged line as it was,
  // the block itself still there with its kind.
  const std::size_t after = want.blocks.size() - last;
  if (got.blocks.size() != want.blocks.size()) return Outcome::Wrong;
  if (!Same_Range(got, 0, want, 0, first) || !Same_Range(got, last, want, last, after))
    return Outcome::Wrong;
  for (std::size_t i = first; i < last; ++i)
    if (got.blocks[i].body.index() != want.blocks[i].body.index()) return Outcome::Wrong;
  return Outcome::Confined;
}

// 1-based line of the byte at `at`.
int Line_Of(const std::string& bytes, std::size_t at) {
  int line = 1;
  for (std::size_t i = 0; i < at && i < bytes.size(); ++i)
    if (bytes[i] == '\n') ++line;
  return line;
}

struct Tally {
  int cases = 0, identical = 0, reported = 0, shorter = 0, confined = 0;
  void Add(Outcome o) {
    ++cases;
    switch (o) {
      case Outcome::Identical: ++identical; break;
      case Outcome::Reported: ++reported; break;
      case Outcome::Shorter: ++shorter; break;
      case Outcome::Confined: ++confined; break;
      case Outcome::Wrong: break;
    }
  }
};

int Env_Int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

TEST(QdlReaderFuzz, DamagedDocumentsAreReadAlikeOrReported) {
  const std::string src = KUVO_SOURCE_DIR;
  const fs::path documents[] = {
      src + "/tests/tamrel/sample/SAMPLE_DOC.QDL",
      src + "/tests/distribution/chapters/haus1_beispiel/walls_and_columns.qdl",
      src + "/tests/distribution/chapters/haus1_beispiel/material_results.qdl",
  };
  const int rounds = Env_Int("KUVO_FUZZ_ROUNDS", 120);
  std::mt19937 rng(unsigned(Env_Int("KUVO_FUZZ_SEED", 61)));
  Tally cut, deleted, flipped;
  int rendered = 0;
  for (const fs::path& path : documents) {
    const std::string original = test::Read_All(path);
    ASSERT_FALSE(original.empty()) << path;
    ASSERT_EQ(original.back(), '\n') << path;
    const Qdl_Document want = Read_Qdl_Text(Cp850_To_Utf8(original));
    ASSERT_TRUE(want.problems.empty()) << path << ": " << want.problems.front();
    ASSERT_GT(want.blocks.size(), 10u) << path;
    std::vector<std::size_t> line_starts{0};
    for (std::size_t i = 0; i + 1 < original.size(); ++i)
      if (original[i] == '\n') line_starts.push_back(i + 1);

    for (int round = 0; round < rounds; ++round) {
      std::string bytes = original;
      const int kind = round % 3;
      int line = 0;  // the damaged line of the original
      bool cut_inside_line = false;
      if (kind == 0) {  // cut off: half of the cuts at a line end
        std::size_t at = 1 + rng() % (original.size() - 1);
        if (round % 2 == 0) at = line_starts[1 + rng() % (line_starts.size() - 1)];
        bytes.resize(at);
        cut_inside_line = bytes.back() != '\n';
      } else if (kind == 1) {  // a line deleted
        const std::size_t l = rng() % line_starts.size();
        const std::size_t from = line_starts[l];
        const std::size_t to = l + 1 < line_starts.size() ? line_starts[l + 1] : original.size();
        bytes.erase(from, to - from);
        line = int(l) + 1;
      } else {  // one bit flipped
        const std::size_t at = rng() % original.size();
        bytes[at] = char(static_cast<unsigned char>(bytes[at]) ^ (1u << (rng() % 8)));
        line = Line_Of(original, at);
      }
      const Qdl_Document got = Read_Qdl_Text(Cp850_To_Utf8(bytes));
      const Outcome o = kind == 0 ? Judge_Cut(got, want) : Judge_Inside(got, want, line);
      const std::string what = path.filename().string() + " case " + std::to_string(round) +
                               (kind == 0 ? " (cut at " + std::to_string(bytes.size()) + ")"
                                          : " (line " + std::to_string(line) + ")");
      EXPECT_NE(o, Outcome::Wrong) << what;
      if (cut_inside_line) {
        EXPECT_EQ(o, Outcome::Reported) << what;
      }
      for (const std::string& p : got.problems)
        EXPECT_EQ(p.rfind("Zeile ", 0), 0u) << what << ": " << p;
      (kind == 0 ? cut : kind == 1 ? deleted : flipped).Add(o);
      if (round % 10 == 0 && !got.blocks.empty()) {
        Render_Options options;
        options.incomplete = !got.problems.empty();
        std::string pdf;
        const Render_Result rr = Render_Pdf(got, options, pdf);
        EXPECT_TRUE(rr.ok) << what << ": " << rr.error;
        ++rendered;
      }
    }
  }
  const auto line = [](const char* name, const Tally& t) {
    std::printf("  %-13s %4d cases: %4d reported (%.0f %%), %3d identical, %3d shorter, %3d confined\n",
                name, t.cases, t.reported, 100.0 * t.reported / std::max(1, t.cases), t.identical,
                t.shorter, t.confined);
  };
  std::printf("print tool reader, %d damaged documents, %d of them laid out:\n",
              cut.cases + deleted.cases + flipped.cases, rendered);
  line("truncations", cut);
  line("deleted lines", deleted);
  line("bit flips", flipped);
  EXPECT_GT(cut.reported, 0);
  EXPECT_GT(deleted.reported, 0);
  EXPECT_GT(flipped.reported, 0);
}

}  // namespace
}  // namespace kuvo::tamrel
