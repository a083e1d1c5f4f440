// Generated tables: every table block the two table writers write is one
// the print tool's reader reads whole, whatever a caller states and writes.
//
// The typed writer (doc::Table) is driven by random call sequences as its
// callers make them: title counts stated over more or fewer lines than
// given, lines added after Begin, bare empty lines, a layout with or
// without rules and their positions, head lines stated and written apart
// (fewer, as many, more), written as text, heading or row lines, rows of
// cells, rows with a text over the columns, a head stated as data, blocks
// of title lines only. The column writer (QdlTabelle) gets random columns
// (numbers with decimals, extremes marked, sums, texts, running numbers),
// titles, row masks and flags. Each block must be read without a damaged
// one, its titles as given in their order, its cell rows as its last rows.
//
// CI runs the seeds 1 to 4 (one ctest entry each), 300 tables of each
// writer a seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "common/qdl/qdl_table.h"
#include "document/doc_table.h"
#include "tests/capture.h"
#include "tests/document_check.h"
#include "tools/tamrel/qdl_reader.h"

namespace kuvo {
namespace {

constexpr int kTables = 300;

// A text written into memory (checked by the tests themselves).
template <class Write>
std::string Written(Write write) {
  test::Capture capture;
  write(capture.file());
  return capture.piece();
}

struct Random {
  std::mt19937 gen;
  explicit Random(std::uint32_t seed) : gen(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  std::string Word(const char* stem, int n) { return std::string(stem) + std::to_string(n); }
};

// What a generated doc::Table block must read as.
struct Expected {
  std::vector<std::string> titles;  // in their order, groups joined
  std::vector<std::string> last_rows;  // the cell rows as written, without the line's blank
  bool text_rows = false;              // the rows are text lines (" %s")
  bool title_only = false;
};

Expected Write_Typed_Table(FILE* f, Random& r, int n) {
  Expected e;
  using doc::Align;
  using doc::Column;
  doc::Table t(f, {Column{5, Align::Right, "%d", "Nr", "-"}, Column{9, Align::Right, " %.2f", "x", "m"},
                   Column{0, Align::Left, "  %s", "Text", ""}});
  if (r.Chance(30)) {
    t.Text_Rows();
    e.text_rows = true;
  }
  // The titles: stated counts and the lines given with Begin, some more
  // after it.
  std::array<int, 3> stated{r.Int(0, 2), r.Int(0, 3), r.Int(0, 2)};
  std::vector<std::string> given;
  for (int i = r.Int(0, 4); i > 0; --i) given.push_back(r.Word("Titel", int(given.size()) + 1));
  const int kind = r.Int(0, 9);
  if (kind == 0) {
    // A head stated as data.
    doc::Head h;
    h.title = r.Word("Kopf", n);
    for (int i = r.Int(0, 2); i > 0; --i) h.notes.push_back(r.Word("Note", i));
    h.positions = r.Chance(50) ? "5.5 14.5" : "";
    for (int i = r.Int(1, 3); i > 0; --i) h.heads.push_back(r.Word("  Spalte", i));
    t.Write_Head(h);
    e.titles.push_back(h.title);
    e.titles.push_back("");
    for (const std::string& note : h.notes) e.titles.push_back(note);
  } else {
    t.Begin(stated, given, r.Chance(70));
    e.titles = given;
    for (int i = r.Int(0, 3); i > 0; --i) {
      if (r.Chance(20)) {
        t.Empty_Line();
        e.titles.emplace_back();
      } else {
        const std::string line = r.Word("weiter", i);
        t.Text(line);
        e.titles.push_back(line);
      }
    }
    if (kind == 1) {  // title lines only, ended as such or by End
      if (r.Chance(50))
        t.End_Titles_Only(r.Chance(50));
      else
        t.End();
      e.title_only = true;
      return e;
    }
    if (kind == 2) {
      t.Text_Layout(r.Chance(50));
      for (int i = r.Int(0, 3); i > 0; --i) t.Row_Line(r.Word("  frei", i));
      t.End();
      return e;
    }
    if (kind == 3) {
      t.Head(r.Int(0, 2), r.Chance(50) ? "5 15" : "5");
    } else {
      // A layout with counts of its own and head lines written apart.
      const int heading = r.Int(0, 3), unit = r.Int(0, 1), rules = r.Int(0, 3);
      t.Layout(heading, unit, rules, r.Chance(50), r.Chance(20) ? " 0 0 0 0 0 0 0 1" : "");
      if (r.Chance(70)) t.Rules(r.Chance(50) ? "5.5 14.5" : "5.5");
      for (int i = r.Int(0, heading + unit + 1); i > 0; --i) {
        switch (r.Int(0, 2)) {
          case 0: t.Text(r.Word(" Kopfzeile", i)); break;
          case 1: t.Heading_Line(r.Word(" Kopf", i)); break;
          default: t.Row_Line(r.Word("  Kopfzeile", i)); break;
        }
      }
    }
  }
  // The rows of cells.
  for (int i = r.Int(0, 4); i > 0; --i) {
    const std::string text = r.Word("Zeile", i);
    if (r.Chance(20)) {
      // A reason over the columns: read whole, its place is that of the
      // next column's format.
      t.Row_Over_Columns({i}, "nicht nachgewiesen: " + text);
      e.last_rows.clear();
      continue;
    }
    t.Row({i, 0.5 * i, text});
    e.last_rows.push_back(t.Row_Text({i, 0.5 * i, text}));
  }
  t.End();
  return e;
}

std::vector<std::string> Joined(const std::array<std::vector<std::string>, 3>& groups) {
  std::vector<std::string> all;
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return all;
}

class Table_Blocks_Generator : public ::testing::TestWithParam<int> {};

TEST_P(Table_Blocks_Generator, TypedTablesAreReadWhole) {
  Random r(static_cast<std::uint32_t>(GetParam()));
  int read = 0;
  for (int n = 0; n < kTables; ++n) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", table " + std::to_string(n));
    Expected e;
    const std::string text = Written([&](FILE* f) { e = Write_Typed_Table(f, r, n); });
    ASSERT_EQ(test::Document_Damage(text), std::vector<std::string>{}) << text;
    const tamrel::Qdl_Document doc = tamrel::Read_Qdl_Text(text);
    ASSERT_EQ(doc.blocks.size(), 1u) << text;
    const auto* t = std::get_if<tamrel::Qdl_Table>(&doc.blocks[0].body);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(Joined(t->titles), e.titles) << text;
    EXPECT_EQ(t->title_only, e.title_only) << text;
    ASSERT_GE(t->rows.size(), e.last_rows.size()) << text;
    for (std::size_t i = 0; i < e.last_rows.size(); ++i) {
      std::string got = t->rows[t->rows.size() - e.last_rows.size() + i];
      while (!got.empty() && got.back() == ' ') got.pop_back();
      // The reader drops the line's leading blank: a text row's own, else
      // the first of the first cell.
      std::string want = e.last_rows[i];
      while (!want.empty() && want.back() == ' ') want.pop_back();
      if (!e.text_rows && !want.empty() && want[0] == ' ') want.erase(0, 1);
      EXPECT_EQ(got, want) << text;
    }
    ++read;
  }
  EXPECT_EQ(read, kTables);
}

TEST_P(Table_Blocks_Generator, ColumnTablesAreReadWhole) {
  Random r(static_cast<std::uint32_t>(GetParam()) + 1000);
  static const double values[6] = {1.5, -20700.0, 0.0123, 1234567.25, 2e100, -3e100};
  static const char texts[6][12] = {"Platte", "Stiele", "", "Vollholz", "ä ö ü", "x"};
  for (int n = 0; n < kTables; ++n) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", table " + std::to_string(n));
    const int count = r.Int(1, 6), rows = r.Int(1, 6);
    std::vector<QdlTabelle_Spalte> cols;
    Init_QdlTabelle_Spalten(count, cols);
    for (int c = 0; c < count; ++c) {
      QdlTabelle_Spalte& k = cols[std::size_t(c)];
      k.heading = c == 0 ? "Nr" : r.Word(r.Chance(30) ? "-h" : "h", c);
      if (r.Chance(20)) k.group = c > 0 && r.Chance(50) ? "=" : "Gruppe";
      switch (c == 0 ? 0 : r.Int(1, 3)) {
        case 0: k.unit = "ZZ"; break;
        case 1:
          k.unit = r.Chance(50) ? "kN" : "cm╬/2";
          k.decimals = r.Int(0, 3);
          k.width = r.Int(3, 9);
          k.values = values;
          k.underline_mark = r.Int(-2, 3);
          k.sum = r.Chance(30) ? 1 : 0;
          break;
        default:
          k.unit = "TXT";
          k.width = r.Int(3, 12);
          k.values = texts;
          k.stride = 12;
          break;
      }
      k.rule_after = r.Chance(80) ? 1 : 0;
    }
    std::vector<int> mask(std::size_t(rows), 1);
    for (int& m : mask) m = r.Chance(85) ? 1 : 0;
    const int flags = r.Chance(30) ? 1 : 0;
    const int title_counts[3] = {r.Int(0, 1), r.Int(0, 2), r.Int(0, 1)};
    std::vector<std::string> titles;
    for (int i = 0; i < title_counts[0] + title_counts[1] + title_counts[2]; ++i) titles.push_back(r.Word("T", i));
    const bool with_titles = r.Chance(60);
    const std::string text = Written([&](FILE* f) {
      QdlTabelle(f, count, rows, cols.data(), r.Chance(30) ? mask.data() : nullptr, nullptr, 0, flags,
                 with_titles ? title_counts : nullptr, with_titles ? titles.data() : nullptr, 0, nullptr);
    });
    ASSERT_EQ(test::Document_Damage(text), std::vector<std::string>{}) << text;
    const tamrel::Qdl_Document doc = tamrel::Read_Qdl_Text(text);
    std::size_t tables = 0;
    for (const tamrel::Qdl_Block& b : doc.blocks) {
      const auto* t = std::get_if<tamrel::Qdl_Table>(&b.body);
      if (t == nullptr) continue;
      ++tables;
      if (with_titles) {
        EXPECT_EQ(Joined(t->titles), titles) << text;
      }
    }
    EXPECT_EQ(tables, 1u) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(CI, Table_Blocks_Generator, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace kuvo
