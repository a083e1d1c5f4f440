// Every constant of the material library against the table rows copied
// mechanically into tests/timber/data/*.tbl (rows as published; a header row
// first, "@table N" between tables). The rows are read here and each value is
// asked through the library's own lookups (or, for the grade tables, read
// from the compiled rows), so a mistyped constant or a wrong class bound
// shows as the row that disagrees.
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/timber/timber_fixture.h"
#include "timber/holzgueten.h"
#include "timber/holzlisten.h"
#include "timber/steico.h"

namespace kuvo::timber::testing {
namespace {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;  // row 0 the header

// Turns the published tables into rows of text cells and compares their numbers with the library's
// answers for the matching type, grade, kind and thickness. Load cuts a file into tables; Nums,
// Quoted and Values take numbers or texts out of a cell; Strength and Moduli call the lookups with
// preset outputs; Expect_kN converts N/mm² to kN/m² and compares. Tables and columns are found by
// position, so their order in the data has to match the indexes in the tests. Trim removes spaces
// only and turns a blank cell into an empty string.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Tables come back in file order; the number after "@table" is not read. If the file can't be
// opened the result is empty, and a test that takes its table with at() then fails with an
// exception.
std::vector<Table> Load(const std::string& name) {
  std::ifstream in(std::string(KUVO_SOURCE_DIR) + "/tests/timber/data/" + name + ".tbl");
  std::vector<Table> tables;
  std::string line;
  while (std::getline(in, line)) {
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test.
    if (line.rfind("@table", 0) == 0) {
      tables.emplace_back();
      continue;
    }
    Row row;
    std::string cell;
    // Starts behind the leading bar. A cell is stored when its closing bar is met, so "| a | b |"
    // gives "a" and "b", while text after the last bar is dropped.
    for (std::size_t k = 1; k < line.size(); ++k) {
      if (line[k] == '|') {
        row.push_back(Trim(cell));
        cell.clear();
      } else {
        cell += line[k];
      }
    }
    // Needs an open table, so the first line of a data file has to be an "@table" line. A line
    // without cells, such as a blank one, would be added as an empty row and upset the row counts
    // and column indexes.
    tables.back().push_back(row);
  }
  return tables;
}

// All numbers of a cell, in order.
std::vector<double> Nums(const std::string& cell) {
  // A minus right before a digit is read as a sign, so "1-2" gives 1 and -2, and digits inside a
  // word count too, so "d1" gives 1. Callers choose their indexes with this in mind.
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), number);
       it != std::sregex_iterator(); ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

std::vector<std::string> Quoted(const std::string& cell) {
  // The capture group leaves out the quotation marks. A pair of quotes with nothing between them
  // still gives an entry, an empty one, so positions in the list are kept.
  static const std::regex quoted("\"([^\"]*)\"");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted);
       it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1].str());
  return out;
}

// Values in N/mm² of a cell; a value written with "…" is a rounded display
// of a two-thirds product.
struct Expected {
  // In N/mm², or -1e300 as the mark for a part without any number.
  double value;
  bool rounded;
};
// Splits the cell at sep and keeps the first number of each part: "2.0, 1.333…" split at "," gives
// 2.0 and a rounded 1.333. A part without a number still takes its place in the result, so later
// parts keep their index. A cell without the separator gives one entry.
std::vector<Expected> Values(const std::string& cell, const char* sep) {
  std::vector<Expected> out;
  std::string rest = cell;
  std::size_t pos;
  const std::string s(sep);
  // The test stands at the end so that the part behind the last separator, or a cell with no
  // separator at all, is taken as well.
  do {
    pos = rest.find(s);
    const std::string part = Trim(rest.substr(0, pos));
    const std::vector<double> n = Nums(part);
    // The ellipsis is matched as a sequence of bytes, so the data files and this source must use
    // the same encoding.
    out.push_back({n.empty() ? -1e300 : n[0], part.find("…") != std::string::npos});
    if (pos != std::string::npos) rest = rest.substr(pos + s.size());
  } while (pos != std::string::npos);
  return out;
}

// Exact values get a relative tolerance of 1e-9, but at least 1e-9 in absolute terms so that an
// expected 0 works: 14.5 allows 0.0000145 around 14500. Rounded values allow 1 kN/m², which is
// 0.001 N/mm², so the data must show them with three decimals: 1.333… is 1333 against 1333.33.
void Expect_kN(double got_kN, const Expected& e, const std::string& where) {
  if (e.value == -1e300) return;  // a text cell: not a table constant
  if (e.rounded)
    EXPECT_NEAR(got_kN, e.value * 1000, 1.0) << where;
  else
    EXPECT_NEAR(got_kN, e.value * 1000, 1e-9 * std::max(1.0, e.value * 1000)) << where;
}

// An output that the lookup fails to write stays at -77 and then disagrees with the table value.
constexpr double kUnset = -77.0;

struct F {
  double fm = kUnset, ft = kUnset, fc = kUnset, fv = kUnset, fc90 = kUnset;
  // The index follows the column order of the strength tables: bending, tension, compression,
  // shear, compression across the grain. This lets the tests loop over columns; an index above 3
  // gives fc90.
  double v(int k) const { return k == 0 ? fm : k == 1 ? ft : k == 2 ? fc : k == 3 ? fv : fc90; }
};
// Passes t as the first dimension and 0 as the second, and asks for no depth factor. The lookup's
// answer is dropped, since a refused request shows as outputs still at kUnset.
F Strength(const Holz_Regeln& regeln, int typ, int guete, int nkl, int art, double t) {
  F f;
  Get_Material_Festigkeit(regeln, typ, guete, nkl, art, t, 0, &f.fm, &f.ft, &f.fc, &f.fv, &f.fc90,
                          nullptr);
  return f;
}
struct M {
  double E = kUnset, G = kUnset, E05 = kUnset, G05 = kUnset;
  // Same order as the cells written "E / G / E_05 / G_05".
  double v(int k) const { return k == 0 ? E : k == 1 ? G : k == 2 ? E05 : G05; }
};
M Moduli(const Holz_Regeln& regeln, int typ, int guete, int art, double t) {
  M m;
  Get_Material_Steifigkeit(regeln, typ, guete, art, t, &m.E, &m.G, &m.E05, &m.G05);
  return m;
}

// Joins the whole row into the failure message, because the loops run over many rows and the
// numbers alone would not tell which one disagrees.
std::string Where(const Row& row) {
  std::string s;
  for (const std::string& c : row) s += c + " | ";
  return s;
}

using Tables = TimberTest;

TEST_F(Tables, GradeTables) {
  const std::vector<Table> t = Load("materials");
  // Table 0 is the type list and tables 1 to 7 hold the grades, so eight are needed before t[k +
  // 1] may be indexed.
  ASSERT_GE(t.size(), 8u);
  // The order must match the tables in the data file. The pointers carry no length, so the row
  // counts are listed beside them, and the assertion on the table size below keeps the loop from
  // reading past the end of an array.
  const Holzguete* compiled[7] = {Nadelholz_DIN, Nadelholz_EC, Laubholz_DIN, Laubholz_EC,
                                  BSH_EC_Tabelle, BSH_DIN_Tabelle, Baubuche_GL75_Tabelle};
  const int sizes[7] = {12, 12, 6, 8, 14, 16, 2};
  int rows = 0;
  for (int k = 0; k < 7; ++k) {
    const Table& tab = t[k + 1];
    ASSERT_EQ(static_cast<int>(tab.size()) - 1, sizes[k]) << k;
    for (std::size_t r = 1; r < tab.size(); ++r, ++rows) {
      const Row& row = tab[r];
      const Holzguete& g = compiled[k][r - 1];
      EXPECT_EQ(Quoted(row[1]).at(0), g.Name) << Where(row);
      // Listed in the order of the data columns 2 to 11. A field moved here would be compared with
      // the wrong column.
      const double v[10] = {g.E0_mean, g.E90_mean, g.G_mean, g.rho_k, g.fm_k,
                            g.ft0_k,   g.ft90_k,   g.fc0_k,  g.fc90_k, g.fv_k};
      // Both sides are the same decimal number turned into a double, so plain equality holds
      // without a tolerance.
      for (int c = 0; c < 10; ++c) EXPECT_EQ(std::stod(row[2 + c]), v[c]) << Where(row) << c;
    }
  }
  // The sum of the sizes above: 12 + 12 + 6 + 8 + 14 + 16 + 2.
  EXPECT_EQ(rows, 70);
}

// The type list: list texts by code, grade names of the list types.
TEST_F(Tables, TypeCodesAndGradeNames) {
  const Table tab = Load("materials").at(0);
  int w = 0, n = 0;
  const Choice_Entry* types = Init_Material_Stringlists(regeln, -1, &w, &n, 1);  // all 20 behind it
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const int code = std::stoi(row[0]);
    const std::vector<std::string> list_text = Quoted(row[2]);
    if (!list_text.empty()) {
      // The type code is itself the index into the list, so a row with a negative code must not
      // carry a quoted list text.
      EXPECT_EQ(types[code].text, list_text[0]) << Where(row);
    }
    const std::vector<std::string> grades = Quoted(row[4]);
    if (grades.empty() || code == 12 || code == 16) continue;
    for (std::size_t g = 0; g < grades.size(); ++g)
      EXPECT_EQ(Get_Material_Guetename(regeln, code, static_cast<int>(g)), grades[g].c_str())
          << Where(row);
    // Steico GLVL names its grades from the Steico LVL list (3 names).
    if (code == HMT_Steico_GLVL) continue;
    // One index past the last grade has to give the text for an undefined material, which pins the
    // length of the name list as well as its contents.
    EXPECT_EQ(Get_Material_Guetename(regeln, code, static_cast<int>(grades.size())),
                 "nicht definiertes Material") << Where(row);
  }
}

TEST_F(Tables, StrengthGradeRanges) {
  const Table tab = Load("strengths").at(1);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const int typ = static_cast<int>(Nums(row[0]).at(0));
    const std::vector<double> g = Nums(row[1]);  // "0 to N" (DIN, then EC)
    // "0 to 5, 0 to 7" gives four numbers, of which the second is the highest DIN grade, 5, and
    // the fourth the highest EC grade, 7. With a single range both modes share its upper end, and
    // a lone number is taken as the highest grade itself.
    const int din_max = static_cast<int>(g.size() >= 2 ? g[1] : g[0]);
    const int ec_max = static_cast<int>(g.size() >= 4 ? g[3] : din_max);
    for (bool ec : {false, true}) {
      if (ec) EC(); else DIN();
      const int max = ec ? ec_max : din_max;
      double fm = 0;
      // The highest grade must be accepted and the next one refused, which fixes the upper bound
      // from both sides. Only fm is asked for; the other outputs are passed as null.
      EXPECT_EQ(Get_Material_Festigkeit(regeln, typ, max, 1, 0, 20, 20, &fm, 0, 0, 0, 0, 0), 1)
          << Where(row);
      EXPECT_EQ(Get_Material_Festigkeit(regeln, typ, max + 1, 1, 0, 20, 20, &fm, 0, 0, 0, 0, 0), 0)
          << Where(row);
    }
  }
}

TEST_F(Tables, LvlStrengthSets) {
  const Table tab = Load("strengths").at(2);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    // The row's name decides type and grade. By default its first number is the grade; rows
    // starting with one of the two prefixes below switch the type, and for the second the
    // comparison with "27-69" gives grade 1 if found, else 0.
    int typ = HMT_Steico_LVL, guete = 0;
    if (row[0].rfind("Kerto-S", 0) == 0) typ = HMT_Kerto_S;
    else if (row[0].rfind("Kerto-Q", 0) == 0) typ = HMT_Kerto_Q, guete = row[0].find("27-69") != std::string::npos;
    else guete = static_cast<int>(Nums(row[0]).at(0));
    // Set A is asked through kind 0 and the other set through kind 1, one kind standing for each
    // set.
    const int art = row[1] == "A" ? 0 : 1;
    // The default type's rows are asked a second time through HMT_Steico_GLVL, which has to give
    // the same strengths. For the other types the list holds the same type twice, which merely
    // repeats the check.
    for (int tt : {typ, typ == HMT_Steico_LVL ? HMT_Steico_GLVL : typ}) {
      const F f = Strength(regeln, tt, guete, 1, art, 0);
      for (int c = 0; c < 5; ++c) Expect_kN(f.v(c), {std::stod(row[2 + c]), false}, Where(row));
    }
  }
}

TEST_F(Tables, BaubuchePanelStrengthSets) {
  const Table tab = Load("strengths").at(3);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    // Rows that don't start with "2," are asked for grades 0 and 1 at a thickness of 40.
    std::vector<int> grades = {0, 1};
    double t = 40;
    if (row[0].rfind("2,", 0) == 0) {
      grades = {2};
      // The digit in "d1" counts as a number, so the cell gives 2, 1 and 24.1, and the thickness
      // is at index 2.
      t = Nums(row[0]).at(2);  // "2, d1 ≤ 24.1": the bound itself belongs to the class
    }
    const int art = row[1] == "A" ? 0 : 1;
    for (int g : grades) {
      // Asked in service class 2, where the lookup gives the table values themselves. In class 1
      // the strengths test expects compression values 1.2 times as high.
      const F f = Strength(regeln, HMT_Baubuche, g, 2, art, t);
      for (int c = 0; c < 5; ++c) Expect_kN(f.v(c), {std::stod(row[2 + c]), false}, Where(row));
    }
  }
}

TEST_F(Tables, OsbStrengths) {
  const Table tab = Load("boards").at(0);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    // Grade 2 has rows of its own, while grades 0 and 1 share the others and must both give the
    // same values.
    const std::vector<int> grades = row[0] == "OSB 4" ? std::vector<int>{2} : std::vector<int>{0, 1};
    // The last number is the upper bound of the class: "10 < t ≤ 18" gives 18. Asking at the bound
    // itself also checks that it belongs to this class and not to the next.
    const double t = Nums(row[1]).back();
    std::vector<double> v;
    for (int c = 2; c < 10; ++c) v.push_back(std::stod(row[c]));
    for (int g : grades) {
      // One row mixes both directions, so three kinds are needed to read it: kind 0 gives the
      // first value of each pair, kind 1 the second, and the two shear columns come from kind 2
      // and kind 0.
      const F k0 = Strength(regeln, HMT_OSB, g, 1, 0, t), k1 = Strength(regeln, HMT_OSB, g, 1, 1, t);
      const F k2 = Strength(regeln, HMT_OSB, g, 1, 2, t);
      Expect_kN(k0.fm, {v[0], false}, Where(row));
      Expect_kN(k1.fm, {v[1], false}, Where(row));
      Expect_kN(k0.ft, {v[2], false}, Where(row));
      Expect_kN(k1.ft, {v[3], false}, Where(row));
      Expect_kN(k0.fc, {v[4], false}, Where(row));
      Expect_kN(k1.fc, {v[5], false}, Where(row));
      Expect_kN(k2.fv, {v[6], false}, Where(row));
      Expect_kN(k0.fv, {v[7], false}, Where(row));
    }
  }
}

TEST_F(Tables, PlasterboardStrengths) {
  const Table tab = Load("boards").at(2);
  // One thickness for each of the three classes, used with the class index that picks the matching
  // value in a cell.
  const double t_class[3] = {13.0, 15.5, 18.5};
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    // Cut at the bracket so that digits in the remark behind it are not read as kinds. Without a
    // bracket the whole cell is used.
    const std::string kinds = row[0].substr(0, row[0].find('('));
    for (double kd : Nums(kinds)) {
      for (int cls = 0; cls < 3; ++cls) {
        for (int g = 0; g < 3; ++g) {
          const F f = Strength(regeln, HMT_Gipskarton, g, 1, static_cast<int>(kd), t_class[cls]);
          // A single value holds for all cases. Otherwise a "/" separates grade 0 from grades 1
          // and 2, and a "," separates the three thickness classes, so the caller has to say which
          // way its column is divided.
          auto pick = [&](int col, bool by_grade) {
            const std::vector<Expected> v = Values(row[col], by_grade ? "/" : ",");
            if (v.size() == 1) return v[0];
            return by_grade ? v[g == 0 ? 0 : 1] : v[cls];
          };
          Expect_kN(f.fm, pick(1, false), Where(row));
          Expect_kN(f.ft, pick(2, false), Where(row));
          Expect_kN(f.fc, pick(3, true), Where(row));
          Expect_kN(f.fv, pick(4, false), Where(row));
          Expect_kN(f.fc90, pick(5, true), Where(row));
        }
      }
    }
  }
}

TEST_F(Tables, PlywoodStrengths) {
  const Table tab = Load("boards").at(3);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    // The rows stand in grade order. The name is compared first, so a shifted row shows up as a
    // wrong name as well as wrong strengths.
    const int g = static_cast<int>(r - 1);
    EXPECT_EQ(Get_Material_Guetename(regeln, HMT_Sperrholz, g), row[0].c_str());
    for (int col = 1; col <= 4; ++col) {
      const std::vector<Expected> v = Values(row[col], "/");
      // The kinds a column is valid for are read from its heading, and each of them must give the
      // five values of the cell.
      for (double kd : Nums(tab[0][col])) {
        const F f = Strength(regeln, HMT_Sperrholz, g, 1, static_cast<int>(kd), 0);
        for (int c = 0; c < 5; ++c) Expect_kN(f.v(c), v[c], Where(row));
      }
    }
  }
}

TEST_F(Tables, ParticleboardStrengths) {
  const Table tab = Load("boards").at(4);
  // One thickness for each of the six classes, in the order in which the cells list their values.
  const double t_class[6] = {13, 20, 25, 32, 40, 50};
  // Not a column of the data table but written out here: 10 N/mm² up to 25 mm, 8 at 32 mm, 6 above
  // that.
  const double fc90_plate[6] = {10, 10, 10, 8, 6, 6};
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const int g = static_cast<int>(r - 1);
    for (int cls = 0; cls < 6; ++cls) {
      // Uses at() so that a cell with fewer than six values raises an exception instead of reading
      // past the end.
      auto at = [&](int col) { return Values(row[col], ",").at(cls); };
      // These kinds load the board as a plate and must agree with one another on all five
      // strengths.
      for (int plate_kind : {0, 1, 4, 9}) {
        const F p = Strength(regeln, HMT_Spanplatte, g, 1, plate_kind, t_class[cls]);
        Expect_kN(p.fm, at(1), Where(row));
        Expect_kN(p.ft, at(2), Where(row));
        Expect_kN(p.fc, at(3), Where(row));
        Expect_kN(p.fv, at(4), Where(row));
        Expect_kN(p.fc90, {fc90_plate[cls], false}, Where(row));
      }
      for (int inplane_kind : {5, 8}) {
        const F s = Strength(regeln, HMT_Spanplatte, g, 1, inplane_kind, t_class[cls]);
        // In-plane kinds take their bending strength from the tension column and their fc90 from
        // the compression column. Only the shear column is separate from that of the plate kinds.
        Expect_kN(s.fm, at(2), Where(row));
        Expect_kN(s.ft, at(2), Where(row));
        Expect_kN(s.fc, at(3), Where(row));
        Expect_kN(s.fv, at(5), Where(row));
        Expect_kN(s.fc90, at(3), Where(row));
      }
    }
  }
}

TEST_F(Tables, FibreboardStrengths) {
  const Table tab = Load("boards").at(5);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const int g = row[0].rfind("Hart", 0) == 0 ? 0 : 1;
    std::vector<double> ts;
    // "any other" stands for the thicknesses outside the named classes, among them 0 for an unset
    // one. "t >" is the open class and is asked at 12; the remaining rows are asked at their upper
    // bound.
    if (row[0].find("any other") != std::string::npos) ts = {0.0, 3.0, 8.0};
    else if (row[0].find("t >") != std::string::npos) ts = {12.0};
    else ts = {Nums(row[0]).back()};
    for (double t : ts) {
      const F p = Strength(regeln, HMT_Faserplatte, g, 1, 0, t), s = Strength(regeln, HMT_Faserplatte, g, 1, 5, t);
      // The separator includes its spaces, unlike the bare "/" in the plywood table, so the cells
      // here must be written with them.
      const std::vector<Expected> vp = Values(row[1], " / "), vs = Values(row[2], " / ");
      for (int c = 0; c < 5; ++c) {
        Expect_kN(p.v(c), vp[c], Where(row));
        Expect_kN(s.v(c), vs[c], Where(row));
      }
    }
  }
}

TEST_F(Tables, FermacellStrengths) {
  const Table tab = Load("boards").at(6);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const int art = row[0] == "plate" ? 4 : 5;
    for (int g = 0; g < 5; ++g) {
      const F f = Strength(regeln, HMT_Fermacell, g, 1, art, 0);
      for (int c = 0; c < 4; ++c) {
        const std::vector<Expected> v = Values(row[1 + c], ",");
        // A cell holds either one value for all five grades or a list with one value per grade.
        Expect_kN(f.v(c), v.size() == 1 ? v[0] : v[g], Where(row));
      }
      EXPECT_DOUBLE_EQ(f.fc90, kUnset);
    }
  }
}

TEST_F(Tables, FractileFactors) {
  const Table tab = Load("stiffness").at(2);
  EC();
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const int typ = static_cast<int>(Nums(row[0]).at(0));
    // Each factor is written as a fraction, so a cell such as "2/3" gives numerator and
    // denominator. Keeping them apart avoids a rounded decimal factor in the expected value.
    const std::vector<double> fe = Nums(row[1]), fg = Nums(row[2]);
    const M m = Moduli(regeln, typ, 0, 0, 0);
    // The expected value is built from the mean modulus that the same call returned, so this
    // checks the ratio alone. The mean values are checked by the moduli tests.
    EXPECT_DOUBLE_EQ(m.E05, m.E * fe[0] / fe[1]) << Where(row);
    EXPECT_DOUBLE_EQ(m.G05, m.G * fg[0] / fg[1]) << Where(row);
  }
}

TEST_F(Tables, PanelModuli) {
  const std::vector<Table> t = Load("stiffness");
  // OSB: columns OSB 2/3 and OSB 4, E_05 = 0.85 E.
  for (std::size_t r = 1; r < t[3].size(); ++r) {
    const Row& row = t[3][r];
    for (double kd : Nums(row[0])) {
      for (int g = 0; g < 3; ++g) {
        // Grade 2 has its own column; grades 0 and 1 share the first.
        const std::vector<Expected> v = Values(row[g == 2 ? 2 : 1], "/");
        const M m = Moduli(regeln, HMT_OSB, g, static_cast<int>(kd), 10);
        Expect_kN(m.E, v[0], Where(row));
        Expect_kN(m.G, v[1], Where(row));
        // The 5 % value is not in the data and is derived from the mean. Multiplying would also
        // destroy the -1e300 mark for a text cell, so the first part of these cells has to be a
        // number.
        Expect_kN(m.E05, {0.85 * v[0].value, false}, Where(row));
      }
    }
  }
  // Plywood, E_05 = 0.8 E.
  for (std::size_t r = 1; r < t[4].size(); ++r) {
    const Row& row = t[4][r];
    for (int col = 1; col <= 4; ++col) {
      const std::vector<Expected> v = Values(row[col], "/");
      for (double kd : Nums(t[4][0][col])) {
        const M m = Moduli(regeln, HMT_Sperrholz, static_cast<int>(r - 1), static_cast<int>(kd), 0);
        Expect_kN(m.E, v[0], Where(row));
        Expect_kN(m.G, v[1], Where(row));
        Expect_kN(m.E05, {0.8 * v[0].value, false}, Where(row));
      }
    }
  }
  // Particleboard per class; G of kind 4 200 in the first three classes,
  // 100 in the last three.
  const double t_class[6] = {13, 20, 25, 32, 40, 50};
  for (std::size_t r = 1; r < t[5].size(); ++r) {
    const Row& row = t[5][r];
    for (int cls = 0; cls < 6; ++cls) {
      // Kind 4 stands for the plate and kind 5 for in-plane loading; they differ in E as well as
      // G.
      const M p = Moduli(regeln, HMT_Spanplatte, static_cast<int>(r - 1), 4, t_class[cls]);
      const M s = Moduli(regeln, HMT_Spanplatte, static_cast<int>(r - 1), 5, t_class[cls]);
      Expect_kN(p.E, Values(row[1], ",")[cls], Where(row));
      Expect_kN(p.G, {cls < 3 ? 200.0 : 100.0, false}, Where(row));
      Expect_kN(s.E, Values(row[2], ",")[cls], Where(row));
      Expect_kN(s.G, Values(row[3], ",")[cls], Where(row));
    }
  }
  // Fibreboard.
  for (std::size_t r = 1; r < t[6].size(); ++r) {
    const Row& row = t[6][r];
    const int g = static_cast<int>(Nums(row[0]).at(0));
    std::vector<double> ts;
    // The row that joins several cases with " or " is asked at 3.5, at 6.0 and at 0.0 for an unset
    // thickness, all of which must give the same moduli.
    if (row[1].find(" or ") != std::string::npos) ts = {3.5, 6.0, 0.0};
    else if (row[1].find("t >") != std::string::npos) ts = {10.5};
    else ts = {Nums(row[1]).back()};
    for (double th : ts) {
      const M p = Moduli(regeln, HMT_Faserplatte, g, 4, th), s = Moduli(regeln, HMT_Faserplatte, g, 5, th);
      Expect_kN(p.E, {std::stod(row[2]), false}, Where(row));
      // Both kinds share one E column, while G has a column for each.
      Expect_kN(s.E, {std::stod(row[2]), false}, Where(row));
      Expect_kN(p.G, {std::stod(row[3]), false}, Where(row));
      Expect_kN(s.G, {std::stod(row[4]), false}, Where(row));
    }
  }
}

// E / G / E_05 / G_05 of Kerto, Steico LVL and Baubuche; "(not written)"
// leaves the caller's value.
TEST_F(Tables, LvlModuli) {
  const std::vector<Table> t = Load("stiffness");
  struct Family { int table; } families[] = {{7}, {8}, {9}};
  for (const Family& fam : families) {
    const Table& tab = t[fam.table];
    for (std::size_t r = 1; r < tab.size(); ++r) {
      const Row& row = tab[r];
      std::vector<std::pair<int, int>> members;  // type, grade
      // The thickness stays 0 for the families of tables 7 and 8; only table 9 sets values of its
      // own.
      std::vector<double> thickness = {0};
      if (fam.table == 7) {
        if (row[0] == "Kerto-S") members = {{HMT_Kerto_S, 0}};
        else members = {{HMT_Kerto_Q, row[0].find("27-69") != std::string::npos ? 1 : 0}};
      } else if (fam.table == 8) {
        members = {{HMT_Steico_LVL, static_cast<int>(r - 1)}};
        // The first row is also valid for grade 0 of the glued type, which has no row of its own.
        if (r == 1) members.push_back({HMT_Steico_GLVL, 0});
      } else {
        // Thicknesses are chosen near the class limits: 24.01 is still thin and 26.9 already
        // thick, with 10 and 40 well inside each class.
        if (row[0] == "0, 1") members = {{HMT_Baubuche, 0}, {HMT_Baubuche, 1}}, thickness = {40};
        else if (row[0] == "2 thin") members = {{HMT_Baubuche, 2}}, thickness = {10, 24.01};
        else members = {{HMT_Baubuche, 2}}, thickness = {26.9, 40};
      }
      for (std::size_t col = 1; col < row.size(); ++col) {
        const std::vector<Expected> v = Values(row[col], "/");
        for (double kd : Nums(tab[0][col])) {
          for (auto [typ, g] : members) {
            for (double th : thickness) {
              const M m = Moduli(regeln, typ, g, static_cast<int>(kd), th);
              for (int c = 0; c < 4; ++c) {
                // Expect_kN would pass over a text part without any check. Here the text has a
                // meaning, so the output is required to be untouched. Each cell needs four parts,
                // since v is indexed without a bounds check.
                if (v[c].value == -1e300) {
                  EXPECT_DOUBLE_EQ(m.v(c), kUnset) << Where(row);
                }
                else Expect_kN(m.v(c), v[c], Where(row));
              }
            }
          }
        }
      }
    }
  }
}

TEST_F(Tables, Densities) {
  const Table tab = Load("stiffness").at(10);
  EC();
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    if (row[0].rfind("any other", 0) == 0) continue;
    const std::vector<double> values = Nums(row[2]);
    if (row[2].find("table") != std::string::npos || row[2].find("t ") != std::string::npos ||
        row[2].find("grade 0:") != std::string::npos)
      continue;  // the grade-table and thickness rows: checked below and elsewhere
    // Grade groups "0 / 1-2" against values "680 / 800"; "any" one value.
    std::vector<std::pair<int, int>> groups;
    if (row[1] == "any") {
      // "any" is tried with grades 0 to 5, which must all give the same density.
      groups = {{0, 5}};
    } else {
      std::string rest = row[1];
      // Splits "0 / 1-2" into the groups 0 to 0 and 1 to 2; with the values "680 / 800", grade 0
      // expects 680 and grades 1 and 2 expect 800.
      for (std::size_t pos; ; rest = rest.substr(pos + 3)) {
        pos = rest.find(" / ");
        const std::vector<double> n = Nums(rest.substr(0, pos));
        std::string part = rest.substr(0, pos);
        // The range is split by hand because Nums would read "1-2" as 1 and -2.
        const auto dash = part.find('-');
        groups.push_back(dash == std::string::npos
                             ? std::pair{static_cast<int>(n[0]), static_cast<int>(n[0])}
                             : std::pair{std::stoi(part.substr(0, dash)), std::stoi(part.substr(dash + 1))});
        // Must leave before the loop's step: npos + 3 wraps round to 2, and the last group would
        // be cut up again.
        if (pos == std::string::npos) break;
      }
    }
    for (double typ_d : Nums(row[0])) {
      for (std::size_t k = 0; k < groups.size(); ++k) {
        for (int g = groups[k].first; g <= groups[k].second; ++g) {
          double rho = kUnset;
          EXPECT_EQ(Get_Material_Rohdichte(regeln, static_cast<int>(typ_d), g, 10, &rho, nullptr), 1)
              << Where(row);
          EXPECT_DOUBLE_EQ(rho, values.at(k)) << Where(row) << " grade " << g;
        }
      }
    }
  }
  // The grade-table rows: ρ_k of every grade.
  for (int g = 0; g < 12; ++g) {
    // Compared with the compiled table instead of the data, which is enough because GradeTables
    // checks that table against the published rows. EC mode is still on, so the EC table is the
    // right one for softwood.
    double rho = 0;
    Get_Material_Rohdichte(regeln, 0, g, 0, &rho, nullptr);
    EXPECT_DOUBLE_EQ(rho, Nadelholz_EC[g].rho_k);
  }
  for (int g = 0; g < 14; ++g) {
    double rho = 0;
    Get_Material_Rohdichte(regeln, 2, g, 0, &rho, nullptr);
    EXPECT_DOUBLE_EQ(rho, BSH_EC_Tabelle[g].rho_k);
  }
}

// The k_mod rows M1-M8, each asked through a material that uses it.
TEST_F(Tables, KmodRows) {
  const Table tab = Load("stiffness").at(11);
  EC();
  ec5.Wind_KLED_Kuerzer = 1;  // class 5 as its own column
  // Entry r - 1 is a material, grade and service class whose factors come from row r. Softwood,
  // for example, uses the first row in class 1 and the second in class 3.
  const struct { int typ, guete, nkl; } user[8] = {
      {0, 5, 1}, {0, 5, 3}, {4, 0, 1}, {4, 1, 1}, {4, 1, 2}, {7, 0, 2}, {5, 0, 1}, {5, 0, 2}};
  ASSERT_EQ(tab.size(), 9u);
  for (int r = 1; r <= 8; ++r) {
    const Row& row = tab[r];
    for (int kled = 0; kled < 8; ++kled) {
      double kmod = kUnset;
      EXPECT_EQ(Get_Material_kmod(regeln, user[r - 1].typ, user[r - 1].guete, user[r - 1].nkl, kled, &kmod,
                                  nullptr), 1) << Where(row);
      EXPECT_DOUBLE_EQ(kmod, std::stod(row[1 + kled])) << Where(row) << " class " << kled;
    }
  }
}

TEST_F(Tables, SteicoRowsAndSeries) {
  const std::vector<Table> t = Load("steico");
  for (std::size_t r = 1; r < t[1].size(); ++r) {
    const Row& row = t[1][r];
    // The data numbers these rows from 1, the array from 0.
    const int k = std::stoi(row[0]) - 1;
    // A "· f" in the cell marks a value that the library stores multiplied by 1000; the same
    // factor applies to both columns of the row.
    const double f = row[1].find("· f") != std::string::npos ? 1000.0 : 1.0;
    EXPECT_DOUBLE_EQ(Steico_Joist_Tabelle().Werte[k], Nums(row[1]).at(0) * f) << Where(row);
    EXPECT_DOUBLE_EQ(Steico_Wall_Tabelle().Werte[k], Nums(row[2]).at(0) * f) << Where(row);
  }
  const Steico_Tabelle* tabs[2] = {&Steico_Joist_Tabelle(), &Steico_Wall_Tabelle()};
  for (int k = 0; k < 2; ++k) {
    const Table& tab = t[3 + k];
    ASSERT_EQ(static_cast<int>(tab.size()) - 1, tabs[k]->Anzahl);
    for (std::size_t r = 1; r < tab.size(); ++r) {
      const Row& row = tab[r];
      // The product is found by the number in the row's first cell, so this checks the index that
      // callers use and not just the order of the rows.
      const Steico_Produkt& p = tabs[k]->Zeilen[std::stoi(row[0])];
      const std::string name = Quoted(row[1]).at(0);
      EXPECT_EQ(std::string(p.Name), name);
      // The search for a space starts at index 3, so digits at the front of the name are not
      // mistaken for the width and height that follow.
      const std::vector<double> bh = Nums(name.substr(name.find(' ', 3)));
      EXPECT_DOUBLE_EQ(p.b, bh.at(0)) << name;
      EXPECT_DOUBLE_EQ(p.h, bh.at(1)) << name;
      EXPECT_DOUBLE_EQ(p.h_f, 39) << name;
      // The web height is the full height less two flanges of 39, so a height of 200 leaves 122.
      EXPECT_DOUBLE_EQ(p.h_w, p.h - 78) << name;
      EXPECT_DOUBLE_EQ(p.E_eff, std::stod(row[2]) * 1000) << name;
      EXPECT_DOUBLE_EQ(p.i, std::stod(row[3])) << name;
    }
  }
  for (std::size_t r = 1; r < t[6].size(); ++r) {
    const Row& row = t[6][r];
    const int kled = std::stoi(row[0]);
    EXPECT_DOUBLE_EQ(Get_Steico_kmod(1, kled), std::stod(row[1])) << Where(row);
    EXPECT_DOUBLE_EQ(Get_Steico_kmod(2, kled), std::stod(row[2])) << Where(row);
  }
}

TEST_F(Tables, ListsWidthsAndCounts) {
  const std::vector<Table> t = Load("lists");
  // Screw lists.
  const std::map<std::string, std::pair<bool, Schrauben_Liste>> screws = {
      {"SPAX head shapes", {true, Schrauben_Liste::Kopf}},
      {"SPAX threads", {true, Schrauben_Liste::Gewinde}},
      {"SPAX tips", {true, Schrauben_Liste::Spitze}},
      {"SPAX diameters", {true, Schrauben_Liste::Durchmesser}},
      {"ASSY head shapes", {false, Schrauben_Liste::Kopf}},
      {"ASSY threads", {false, Schrauben_Liste::Gewinde}},
      {"ASSY tips", {false, Schrauben_Liste::Spitze}},
      {"ASSY diameters", {false, Schrauben_Liste::Durchmesser}}};
  for (std::size_t r = 1; r < t[1].size(); ++r) {
    const Row& row = t[1][r];
    // A label that is not in the map raises an exception, so a new row in the data also needs an
    // entry above.
    const auto [spax, which] = screws.at(row[0]);
    int n = 0;
    const Choice_Entry* l = spax ? Get_SPAX_Stringlist(which, &n) : Get_ASSY_Stringlist(which, &n);
    const std::vector<std::string> texts = Quoted(row[1]);
    // The length is asserted first because the loop below indexes the library's list by the number
    // of texts in the data.
    ASSERT_EQ(n, static_cast<int>(texts.size())) << Where(row);
    for (int k = 0; k < n; ++k) EXPECT_EQ(l[k].text, texts[k]) << Where(row);
  }
  // Material lists of the picker: texts of the first table.
  for (std::size_t r = 1; r < t[0].size(); ++r) {
    const Row& row = t[0][r];
    const std::vector<std::string> texts = Quoted(row[1]);
    if (texts.empty()) continue;
    int code = 999;
    if (row[0].rfind("material types", 0) == 0) code = -1;
    else if (row[0] == "service classes") code = -2;
    else if (row[0].rfind("kinds of stress", 0) == 0) code = -4;
    else {
      static const std::map<std::string, int> codes = {
          {"OSB", 4}, {"plasterboard", 5}, {"plywood", 6}, {"particleboard", 7},
          {"fibreboard", 8}, {"Fermacell", 9}, {"Kerto-S", 10}, {"Kerto-Q", 11},
          {"Baubuche", 18}, {"Steico LVL", 19}, {"Steico GLVL", -11}, {"free and none", 15}};
      const auto it = codes.find(row[0]);
      // Rows with other labels are passed over here without a check of their texts.
      if (it == codes.end()) continue;
      code = it->second;
    }
    int w = 0, n = 0;
    const Choice_Entry* l = Init_Material_Stringlists(regeln, code, &w, &n, 2);
    ASSERT_NE(l, nullptr) << Where(row);
    // Compares the texts given in the data; the number of entries is checked separately in the
    // next loop.
    for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(l[k].text, texts[k]) << Where(row);
  }
  // Width and number of entries by code.
  for (std::size_t r = 1; r < t[2].size(); ++r) {
    const Row& row = t[2][r];
    if (row[0].rfind("any other", 0) == 0 || row[0] == "-999") continue;
    for (double code : Nums(row[0])) {
      for (bool ec : {false, true}) {
        if (ec) EC(); else DIN();
        // Preset to -1, so that a width or count the lookup does not write can't pass by accident.
        int w = -1, n = -1;
        EXPECT_NE(Init_Material_Stringlists(regeln, static_cast<int>(code), &w, &n, 2), nullptr);
        EXPECT_EQ(w, std::stoi(row[2])) << Where(row);
        // Two numbers mean that the count depends on the mode, with EC first: "8 (EC) or 6 (DIN)"
        // expects 8 in EC mode and 6 otherwise.
        const std::vector<double> counts = Nums(row[3]);  // "8 (EC) or 6 (DIN)"
        EXPECT_EQ(n, static_cast<int>(counts.size() == 2 ? counts[ec ? 0 : 1] : counts[0]))
            << Where(row);
      }
    }
  }
}

// γ_M: every label of the annex block set to a value of its own, then each
// row's codes must answer the value of the row's label.
TEST_F(Tables, GammaMByLabel) {
  const Table tab = Load("gammam").at(0);
  EC();
  // The values differ from one another, so a code that reads the wrong field gives a number that
  // points to that field.
  ec5.GammaM_BSH = 1.01;
  ec5.GammaM_Vollholz = 1.02;
  ec5.GammaM_LVL_Sperrholz_OSB = 1.03;
  ec5.GammaM_Gipskarton = 1.04;
  ec5.GammaM_Spanplatte = 1.05;
  ec5.GammaM_Harte_Faserplatte = 1.06;
  ec5.GammaM_Mittelharte_Faserplatte = 1.07;
  ec5.GammaM_Weiche_Faserplatte = 1.08;
  ec5.GammaM_Stahl_Verbindungen = 1.09;
  const std::map<std::string, double> by_label = {
      {"Brettschichtholz", 1.01}, {"Vollholz", 1.02}, {"LVL, Sperrholz, OSB", 1.03},
      {"Gipskarton, etc.", 1.04}, {"Spanplatten", 1.05}, {"Harte Faserplatten", 1.06},
      {"Mittelharte Faserplatten", 1.07}, {"Weiche Faserplatten", 1.08},
      {"Stahl in Verbindungen", 1.09}};
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    const std::vector<std::string> labels = Quoted(row[1]);
    // Codes are the numbers before each material word ("-13 Steico Joist, 2
    // and 3 glulam"); the last row lists codes without a factor.
    std::vector<int> codes;
    // Takes a number only at the start or after ", " or " and ", so "-13 Steico Joist, 2 and 3
    // glulam" gives -13, 2 and 3, while digits elsewhere in the text are left out.
    static const std::regex code_re(R"((?:^|, | and )(-?\d+))");
    for (auto it = std::sregex_iterator(row[0].begin(), row[0].end(), code_re);
         it != std::sregex_iterator(); ++it)
      codes.push_back(std::stoi((*it)[1].str()));
    if (row[0].rfind("any other", 0) == 0) {
      for (int c : {-10, 13, 14, 15, 21, -14})
        EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, static_cast<signed char>(c), 0, 0), 0.0) << c;
      continue;
    }
    if (labels.empty()) {
      // A row without a label carries its factor as a plain number. Code 16 is the exception and
      // is expected at 1.10 whatever its cell says.
      const double expected = codes.at(0) == 16 ? 1.10 : Nums(row[1]).at(0);
      EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, static_cast<signed char>(codes.at(0)), 0, 0), expected)
          << Where(row);
      continue;
    }
    if (labels.size() == 3) {  // fibreboard by grade 0, 1, any other
      // Grade 3 is mapped to the third label like grade 2, which checks the case for all other
      // grades.
      for (int g = 0; g < 4; ++g)
        EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, 8, g, 0), by_label.at(labels[std::min(g, 2)]))
            << Where(row);
      continue;
    }
    for (int c : codes)
      EXPECT_DOUBLE_EQ(Get_gammaM_Material(regeln, static_cast<signed char>(c), 0, 0),
                       by_label.at(labels[0])) << Where(row) << " code " << c;
  }
}

// The k_mod assignment: the rows M1-M8 (from the data) by material, mode and
// service class. "none" answers 0 with nothing written; a zero row writes
// 0.0 and answers 0.
TEST_F(Tables, KmodAssignment) {
  const std::vector<Table> t = Load("stiffness");
  // Keyed by the row name, such as "M1", because the cells of the assignment table refer to the
  // factor rows by that name.
  std::map<std::string, std::vector<double>> rows;
  for (std::size_t r = 1; r < t[11].size(); ++r) {
    std::vector<double> v;
    for (int c = 1; c <= 8; ++c) v.push_back(std::stod(t[11][r][c]));
    rows[t[11][r][0]] = v;
  }
  ec5.Wind_KLED_Kuerzer = 1;
  const Table& tab = t[12];
  // The materials of each assignment row, with the mode they need.
  struct Member { int typ, guete; int ec; };  // ec: 1 annex set, 0 null, -1 both
  // The entries follow the order of the assignment table's rows. A row added to the data needs an
  // entry at the same place; the size assertion below catches a wrong count but not a wrong order.
  const std::vector<std::vector<Member>> members = {
      {{0, 5, -1}, {1, 2, -1}, {-10, 0, -1}, {2, 3, -1}, {3, 1, -1}, {6, 4, -1}},
      {{4, 0, -1}},
      {{4, 1, -1}, {4, 2, -1}},
      {{7, 0, 1}, {7, 1, 1}, {8, 0, 1}},
      {{7, 2, 1}, {7, 3, 1}},
      {{7, 0, 0}, {7, 3, 0}, {7, 9, 0}, {8, 0, 0}},
      {{8, 1, -1}, {5, 0, -1}, {5, 2, -1}, {9, 3, -1}},
      {{10, 0, -1}, {11, 1, -1}},
      {{17, 0, -1}, {18, 2, -1}, {19, 1, -1}, {-11, 0, -1}}};
  ASSERT_EQ(tab.size() - 1, members.size());
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    for (const Member& m : members[r - 1]) {
      for (int ec : {0, 1}) {
        // Some rows hold in one mode only. Particleboard grade 9, for instance, is listed for DIN
        // alone, whereas EC mode refuses grade 4 further down.
        if (m.ec >= 0 && m.ec != ec) continue;
        if (ec) EC(); else DIN();
        for (int nkl = 1; nkl <= 3; ++nkl) {
          const std::string cell = row[nkl];
          for (int kled = 0; kled < 8; ++kled) {
            double kmod = kUnset;
            const int answer = Get_Material_kmod(regeln, m.typ, m.guete, nkl, kled, &kmod, nullptr);
            const std::string where = Where(row) + " typ " + std::to_string(m.typ) + " grade " +
                                      std::to_string(m.guete) + " nkl " + std::to_string(nkl) +
                                      " class " + std::to_string(kled);
            if (cell == "none") {
              EXPECT_EQ(answer, 0) << where;
              EXPECT_DOUBLE_EQ(kmod, kUnset) << where;
            } else if (cell.rfind("0.0 is written", 0) == 0) {
              EXPECT_EQ(answer, 0) << where;
              EXPECT_DOUBLE_EQ(kmod, 0.0) << where;
            } else {
              // In such a row classes 6 and 7 must answer 0. What is left in kmod in that case is
              // not checked.
              const bool limited = cell.find("classes 0 to 5 only") != std::string::npos;
              if (limited && kled > 5) {
                EXPECT_EQ(answer, 0) << where;
                continue;
              }
              EXPECT_EQ(answer, 1) << where;
              // The first two characters of the cell are the row name; a remark may follow it.
              // at() raises an exception if the cell names a row that doesn't exist.
              EXPECT_DOUBLE_EQ(kmod, rows.at(cell.substr(0, 2))[kled]) << where;
            }
          }
        }
      }
    }
  }
  // Other grades of OSB, fibreboard and (with the annex) particleboard.
  EC();
  // One variable serves all three calls: none of them may write, so a single check at the end
  // covers them together.
  double kmod = kUnset;
  EXPECT_EQ(Get_Material_kmod(regeln, 4, 3, 1, 0, &kmod, nullptr), 0);
  EXPECT_EQ(Get_Material_kmod(regeln, 8, 2, 1, 0, &kmod, nullptr), 0);
  EXPECT_EQ(Get_Material_kmod(regeln, 7, 4, 1, 0, &kmod, nullptr), 0);
  EXPECT_DOUBLE_EQ(kmod, kUnset);
}

// Fastener type names and generic names by code.
TEST_F(Tables, FastenerTypeNames) {
  const Table tab = Load("fasteners").at(3);
  for (std::size_t r = 1; r < tab.size(); ++r) {
    const Row& row = tab[r];
    if (row[0] == "any other") {
      EXPECT_STREQ(Get_VM_Typname(47, 0), Quoted(row[1]).at(0).c_str());
      continue;
    }
    // A range must be written with a word, as in "3 to 5". With a hyphen the second number would
    // be read as negative and the length check below would fail.
    const std::vector<double> range = Nums(row[0]);
    const int first = static_cast<int>(range[0]);
    const std::vector<std::string> names = Quoted(row[1]);
    const std::vector<std::string> generic = Quoted(row[2]);
    for (std::size_t k = 0; k < names.size(); ++k) {
      const int code = first + static_cast<int>(k);
      // The names are C strings, so they are compared by content; plain equality would compare the
      // pointers.
      EXPECT_STREQ(Get_VM_Typname(code, 0), names[k].c_str()) << Where(row);
      // Without a generic name of its own a type must answer its ordinary name in both forms.
      const std::string& g = generic.empty() ? names[k] : generic[0];
      EXPECT_STREQ(Get_VM_Typname(code, 1), g.c_str()) << Where(row);
    }
    if (range.size() == 2) {
      // Ties the number of names to the range: codes 3 to 5 need three names, since 3 + 3 - 1 = 5.
      EXPECT_EQ(first + static_cast<int>(names.size()) - 1, range[1]);
    }
  }
}

TEST_F(Tables, Kc90Rows) {
  const Table tab = Load("kc90").at(0);
  // Ten rows and the header. Asserted first because the loop indexes the table without a bounds
  // check.
  ASSERT_EQ(tab.size(), 11u);
  // Each row with a material and geometry that reaches it first.
  const struct { int typ; double l1, h; } cases[10] = {
      {0, 100, 60}, {1, 1000, 10}, {0, 120, 60}, {19, 120, 60}, {-11, 1000, 10},
      {10, 1000, 44}, {11, 1000, 45}, {17, 1000, 10}, {2, 120, 60}, {4, 120, 60}};
  for (int r = 1; r <= 10; ++r)
    EXPECT_DOUBLE_EQ(Get_kc90(cases[r - 1].typ, cases[r - 1].l1, cases[r - 1].h),
                     std::stod(tab[r][1])) << Where(tab[r]);
}

}  // namespace
}  // namespace kuvo::timber::testing
