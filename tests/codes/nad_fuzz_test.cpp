// Seeded, bounded fuzz runs of the readers of the delivered annex set and of
// the wind table files: every damaged file is either read exactly as the
// intact one, or reported, or it is itself a well-formed file whose numbers
// differ (a digit changed into another digit cannot be told from an edit).
// A damaged file read silently into other values fails the test.
//
// Mutations per run: cuts at a random place, a deleted line, a random byte
// replaced, and number damage (nan, inf, 1e999, letters, doubled points,
// signs, commas, a number removed or doubled); further the empty file, the
// file in UTF-16 and a folder in its place.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/files/kfile.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 61;
constexpr int kPerKind = 80;  // cases per kind of mutation and file

struct Mutation {
  std::string kind;
  std::string bytes;  // empty with folder: a folder in place of the file
  bool folder = false;
};

bool Is_Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (Is_Space(c)) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool Full_Finite_Number(const std::string& word) {
  if (word.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(v);
}

// The damaged file is a well-formed file of other numbers: the same words,
// where they differ both are finite numbers.
bool Only_Numbers_Changed(const std::string& intact, const std::string& damaged) {
  const std::vector<std::string> a = Words(intact), b = Words(damaged);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && !(Full_Finite_Number(a[i]) && Full_Finite_Number(b[i]))) return false;
  return true;
}

std::vector<Mutation> Mutations(const std::string& base, unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](std::size_t n) {
    return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
  };
  std::vector<std::size_t> line_starts{0};
  for (std::size_t i = 0; i + 1 < base.size(); ++i)
    if (base[i] == '\n') line_starts.push_back(i + 1);
  // Numbers: runs of number characters with a digit, between blanks.
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  for (std::size_t i = 0; i < base.size();) {
    if (Is_Space(base[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < base.size() && !Is_Space(base[j])) ++j;
    if (Full_Finite_Number(base.substr(i, j - i))) numbers.push_back({i, j - i});
    i = j;
  }
  static const char* const kDamage[] = {"nan", "NaN", "inf", "-inf", "1e999", "", "1.0.0", "1,5",
                                        "0x",  "--1", "1e",  "O.5",  "1.5x", "+",  "1 1", "#"};

  std::vector<Mutation> out;
  for (int n = 0; n < kPerKind; ++n) {
    out.push_back({"Abschneiden", base.substr(0, pick(base.size()))});
    std::string deleted = base;
    const std::size_t line = pick(line_starts.size());
    const std::size_t from = line_starts[line];
    const std::size_t to = line + 1 < line_starts.size() ? line_starts[line + 1] : base.size();
    deleted.erase(from, to - from);
    out.push_back({"Zeile gelöscht", deleted});
    std::string flipped = base;
    const std::size_t at = pick(base.size());
    const char was = flipped[at];
    do {
      flipped[at] = static_cast<char>(pick(256));
    } while (flipped[at] == was);
    out.push_back({"Byte ersetzt", flipped});
    std::string number = base;
    const auto& [start, length] = numbers[pick(numbers.size())];
    const std::size_t choice = pick(std::size(kDamage) + 2);
    if (choice < std::size(kDamage)) {
      number.replace(start, length, kDamage[choice]);
    } else if (choice == std::size(kDamage)) {
      number.insert(start + length, " " + base.substr(start, length));  // one number more
    } else {
      // A digit changed into another digit: a well-formed file.
      std::size_t d = start + pick(length);
      while (d > start && !std::isdigit(static_cast<unsigned char>(number[d]))) --d;
      if (std::isdigit(static_cast<unsigned char>(number[d])))
        number[d] = static_cast<char>('0' + (number[d] - '0' + 1 + pick(9)) % 10);
    }
    out.push_back({"Zahl beschädigt", number});
  }
  out.push_back({"leer", ""});
  std::string utf16 = "\xFF\xFE";
  for (char c : base) {
    utf16 += c;
    utf16 += '\0';
  }
  out.push_back({"UTF-16", utf16});
  out.push_back({"Ordner", "", true});
  return out;
}

struct Tally {
  int cases = 0, reported = 0, identical = 0, variant = 0;
  std::map<std::string, std::array<int, 2>> by_kind;  // cases, reported
  void Count(const std::string& kind, bool was_reported) {
    ++cases;
    ++by_kind[kind][0];
    if (was_reported) {
      ++reported;
      ++by_kind[kind][1];
    }
  }
  void Print(const char* reader) const {
    std::printf("%s: %d Fälle, %d gemeldet (%.0f %%), %d gleich gelesen, %d wohlgeformte "
                "Zahlenänderungen\n",
                reader, cases, reported, 100.0 * reported / cases, identical, variant);
    for (const auto& [kind, n] : by_kind)
      std::printf("  %-16s %4d Fälle, %4d gemeldet\n", kind.c_str(), n[0], n[1]);
  }
};

class NadFuzz : public test::NadTest {
 protected:
  void SetUp() override {
    NadTest::SetUp();
    data_ = Copy_Delivered_Data();
  }
  void Put(const std::string& name, const Mutation& m) {
    const std::string path = data_ + "/NAD/" + name;
    fs::remove_all(path);
    if (m.folder)
      fs::create_directories(path);
    else
      ASSERT_TRUE(Write_File_Atomic(path, m.bytes));
  }
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path, bytes));
    return bytes;
  }
  static std::string Written(const NAD_Record& r) {
    char* data = nullptr;
    std::size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    Write_NAD_File(f, &r);
    std::fclose(f);
    std::string text(data, size);
    free(data);
    return text;
  }
  std::string data_;
};

TEST_F(NadFuzz, AnnexSetReader) {
  const std::string intact = Bytes(data_ + "/NAD/Deutschland.NAD");
  Load_NAD_Standard();
  const NAD_Record standard = NAD_Process_Record();
  NAD_Record reference = standard;
  std::string fault;
  ASSERT_EQ(Load_NAD_Set(0, "Deutschland", &reference, &fault), 1) << fault;
  const std::string read_intact = Written(reference), read_standard = Written(standard);

  Tally tally;
  for (const Mutation& m : Mutations(intact, kSeed)) {
    Put("Deutschland.NAD", m);
    NAD_Record record = standard;
    fault.clear();
    const int loaded = Load_NAD_Set(0, "Deutschland", &record, &fault);
    tally.Count(m.kind, loaded == 0);
    if (loaded == 0) {
      EXPECT_EQ(fault.rfind("Datei NAD\\Deutschland.NAD", 0), 0u) << m.kind << ": " << fault;
      EXPECT_EQ(Written(record), read_standard) << m.kind << ": the record was changed";
      continue;
    }
    if (Written(record) == read_intact) {
      ++tally.identical;
    } else if (!m.folder && Only_Numbers_Changed(intact, m.bytes)) {
      ++tally.variant;
    } else {
      ADD_FAILURE() << m.kind << ": damaged set read silently into other values";
    }
  }
  tally.Print("Anwendungsdokument (Deutschland.NAD)");
  EXPECT_GT(tally.reported, tally.cases / 2);
}

// What the wind loads are given of the tables: everything but the texts.
struct Offered {
  int mode = 0, zone1 = 0, zone2 = 0;
  std::vector<int> list;
  std::vector<std::vector<double>> values;  // per slot; empty when not offered
  std::vector<int> shape;
  bool operator==(const Offered&) const = default;
};

Offered Offer(const NAD_EC1_Params& block) {
  Offered o;
  o.mode = block.Mode;
  o.zone1 = block.Zone_Setting1;
  o.zone2 = block.Zone_Setting2;
  o.list.assign(block.List, block.List + kZIMP_Slots);
  for (const ZIMP_Table* t : block.Tables) {
    o.shape.push_back(t ? t->Rows * 1000 + t->Columns : -1);
    o.values.push_back(t && t->Loaded == 1 ? t->Values : std::vector<double>{});
  }
  return o;
}

TEST_F(NadFuzz, WindTableReader) {
  struct File {
    const char* name;
    std::string intact;
  };
  File files[] = {{"ZIMP-Tabs.def", Bytes(data_ + "/NAD/ZIMP-Tabs.def")},
                  {"ZIMP-Tabs.val", Bytes(data_ + "/NAD/ZIMP-Tabs.val")}};
  auto load = [](NAD_EC1_Params& block) {
    Reset_NAD_State();
    Load_ZIMP_Table_Definitions(&block);
    Init_NAD_EC1_Params(&block);
    Load_NAD_EC1_Tables(0, "Deutschland", &block);
    Apply_NAD_EC1_Variant(&block, 1);
  };
  NAD_EC1_Params intact_block;
  load(intact_block);
  ASSERT_EQ(intact_block.Fault, "");
  const Offered reference = Offer(intact_block);
  ASSERT_FALSE(reference.values[0].empty());

  Tally tally;
  unsigned seed = kSeed;
  for (const File& file : files) {
    for (const Mutation& m : Mutations(file.intact, ++seed)) {
      Put(file.name, m);
      NAD_EC1_Params block;
      load(block);
      tally.Count(m.kind, !block.Fault.empty());
      if (!block.Fault.empty()) {
        // A well-formed change of the definitions may show in the values.
        EXPECT_NE(block.Fault.find("NAD\\ZIMP-Tabs."), std::string::npos)
            << m.kind << ": " << block.Fault;
        for (const ZIMP_Table* t : block.Tables) {
          if (t) {
            EXPECT_EQ(t->Loaded, 0) << m.kind << ": a table of a damaged file is offered";
          }
        }
        continue;
      }
      if (Offer(block) == reference) {
        ++tally.identical;
      } else if (!m.folder && Only_Numbers_Changed(file.intact, m.bytes)) {
        ++tally.variant;
      } else {
        ADD_FAILURE() << file.name << ", " << m.kind << ": damaged tables read silently\n"
                      << m.bytes;
      }
    }
    Put(file.name, {"", file.intact});
  }
  tally.Print("Windtabellen (ZIMP-Tabs.def, ZIMP-Tabs.val)");
  EXPECT_GT(tally.reported, tally.cases / 2);
}

}  // namespace
}  // namespace kuvo
