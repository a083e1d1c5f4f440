// Every error and note text against the rows of data/messages.txt, copied
// mechanically from the published list: "- code: text" for one wording in
// both design codes, "DIN only:" / "EC only:" for a code with one wording,
// 'DIN "..."; EC "..."' for two. Each row is asked in both modes.
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber::testing {
namespace {

struct Row {
  bool has_din = false, has_ec = false;
  std::string din, ec;
};
using List = std::map<int, Row>;

void Load(List& fehler, List& meldung) {
  std::ifstream in(std::string(KUVO_SOURCE_DIR) + "/tests/timber/fasteners/data/messages.txt");
  static const std::regex two(R"re(^- (\d+): DIN "([^"]*)"; EC "([^"]*)")re");
  static const std::regex one(R"re(^- (\d+): (DIN only: |EC only: )?"([^"]*)")re");
  List* list = nullptr;
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (line == "@Get_VM_Fehlermeldung") list = &fehler;
    else if (line == "@Get_VM_Meldung") list = &meldung;
    else if (std::regex_search(line, m, two)) {
      Row& r = (*list)[std::stoi(m[1])];
      r = {true, true, m[2], m[3]};
    } else if (std::regex_search(line, m, one)) {
      Row& r = (*list)[std::stoi(m[1])];
      const std::string mark = m[2];
      r.has_din = mark != "EC only: ";
      r.has_ec = mark != "DIN only: ";
      if (r.has_din) r.din = m[3];
      if (r.has_ec) r.ec = m[3];
    } else {
      ADD_FAILURE() << "unread row: " << line;
    }
  }
}

// The printed form: "%%" one percent sign, "%s" the signs of the code.
std::string Printed(const std::string& format, int code) {
  std::string out;
  int k = 0;
  const char* signs[] = {"î", "‗"};
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 2, "%%") == 0) {
      out += '%';
      ++i;
    } else if (format.compare(i, 2, "%s") == 0) {
      out += (code >= 1000 && code <= 1003) ? "ú" : signs[k++];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

class MessagesTest : public FastenerTest {
 protected:
  void SetUp() override {
    FastenerTest::SetUp();
    Load(fehler, meldung);
  }
  void Check(const List& list, std::string (*fn)(const Holz_Regeln&, int), const char* ersatz) {
    for (const auto& [code, row] : list) {
      for (int ec = 0; ec < 2; ++ec) {
        ec ? EC() : DIN();
        std::string expected;
        if (ec ? row.has_ec : row.has_din) expected = Printed(ec ? row.ec : row.din, code);
        else expected = Printed(ec ? row.din : row.ec, code);  // the other wording
        const std::string text = fn(regeln, code);
        ASSERT_FALSE(text.empty()) << code;
        EXPECT_EQ(text, expected) << ersatz << code << (ec ? " EC" : " DIN");
      }
    }
  }
  List fehler, meldung;
};

TEST_F(MessagesTest, EveryRowInBothModes) {
  ASSERT_GT(fehler.size(), 150u);
  ASSERT_GT(meldung.size(), 80u);
  Check(fehler, Get_VM_Fehlermeldung, "Fehler ");
  Check(meldung, Get_VM_Meldung, "Meldung ");
}

TEST_F(MessagesTest, CodeZeroHasNoText) {
  for (int ec = 0; ec < 2; ++ec) {
    ec ? EC() : DIN();
    EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 0), "");
    EXPECT_EQ(Get_VM_Meldung(regeln, 0), "");
  }
}

TEST_F(MessagesTest, WithoutNationalRulesTheFermacellAndSpecialNailNotesAreBlank) {
  EC_Standard();
  for (int code : {1000, 1001}) {
    EXPECT_EQ(Get_VM_Fehlermeldung(regeln, code), " ");
    EXPECT_EQ(Get_VM_Meldung(regeln, code), " ");
  }
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1002)), " ");
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1003)), " ");
  // With the national rules the full text with the increment sign.
  EC();
  ec5.Variant = 1;
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1000)).find("Anteil úFv,Rk erhöht"), std::string::npos);
  DIN();
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1000)).find("Anteil úRk erhöht"), std::string::npos);
}

TEST_F(MessagesTest, SignsAndPercent) {
  EC();
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1006)).find("mit î ‗ 8 mm"), std::string::npos);
  EXPECT_NE(std::string(Get_VM_Fehlermeldung(regeln, 57)).find("Schrauben î ‗ 8 mm"), std::string::npos);
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1005)).find("um 50% erhöht"), std::string::npos);
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 1010)).find("auf 70% gemäß"), std::string::npos);
  EXPECT_NE(std::string(Get_VM_Fehlermeldung(regeln, 60)).find("d¾4"), std::string::npos);
}

TEST_F(MessagesTest, TheWordingFollowsTheAnnexAtEachCall) {
  DIN();
  EXPECT_NE(std::string(Get_VM_Fehlermeldung(regeln, 25)).find("DIN 1052, 13.3.3(10)"), std::string::npos);
  EC();
  EXPECT_NE(std::string(Get_VM_Fehlermeldung(regeln, 25)).find("8.9 (2)"), std::string::npos);
  DIN();
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 14)).find("Gl. (218)"), std::string::npos);
  EC();
  EXPECT_NE(std::string(Get_VM_Meldung(regeln, 14)).find("Gl. (8.19)"), std::string::npos);
}

// Each answer is a text of its own: a text held while another code is
// asked keeps its words (formatted texts and plain ones alike).
TEST_F(MessagesTest, AnAnswerKeepsItsTextWhenAnotherCodeIsAsked) {
  EC();
  const std::string first = Get_VM_Meldung(regeln, 1005);
  const std::string text_1010 = Get_VM_Meldung(regeln, 1010);
  const std::string fehler_85 = Get_VM_Fehlermeldung(regeln, 85);
  const std::string fehler_57 = Get_VM_Fehlermeldung(regeln, 57);
  EXPECT_NE(first, text_1010);
  EXPECT_NE(first.find("um 50% erhöht"), std::string::npos);
  EXPECT_NE(text_1010.find("auf 70% gemäß"), std::string::npos);
  EXPECT_EQ(fehler_85, "Verbindungsmittel nicht definiert");
  EXPECT_NE(fehler_57.find("Schrauben î ‗ 8 mm"), std::string::npos);
}

// The texts written out in full, as the program showed them before its
// answers became texts of their own: "%%" printed as one percent sign, the
// first "%s" of a code below 1000 as the diameter sign "î", the second as
// "‗"; codes without a row name themselves.
TEST_F(MessagesTest, TheTextsAsWrittenOut) {
  const struct {
    bool ec;
    bool fehler;  // error text, else note text
    int code;
    const char* text;
  } faelle[] = {
      {false, true, 8, "Einschlagtiefe < 4 d "},
      {true, true, 22, "Mindestabstand a1 unterschritten "},
      {true, true, 57,
       "gemäß ETA-11/0190, 4.2 dürfen Schrauben î ‗ 8 mm nur in die Holzarten Fichte, Tanne oder "
       "Kiefer eingeschraubt werden"},
      {false, true, 5, "Verbindungsmittel zu kurz"},
      {false, true, 4711, "Fehler 4711"},
      {false, false, 1005,
       "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die "
       "Mindestabstände in Faserrichtung um 50% erhöht werden "},
      {false, false, 1010, "Abminderung von Rax auf 70% gemäß DIN 1052, 12.8.3(3) "},
      {true, false, 1010, "Abminderung von Rax auf 70% gemäß 8.4.5(5) "},
      {false, false, 4711, "Meldung 4711"},
  };
  for (const auto& f : faelle) {
    f.ec ? EC() : DIN();
    const std::string text = f.fehler ? Get_VM_Fehlermeldung(regeln, f.code) : Get_VM_Meldung(regeln, f.code);
    EXPECT_EQ(text, f.text) << (f.fehler ? "Fehler " : "Meldung ") << f.code
                            << (f.ec ? " EC" : " DIN");
  }
}

// A code without a text in the current wording: the other wording, else a
// text naming the code; never an earlier text, never null.
TEST_F(MessagesTest, CodesWithoutTextAnswerAText) {
  DIN();
  Get_VM_Fehlermeldung(regeln, 1006);  // fills the buffer
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 5), "Verbindungsmittel zu kurz");
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 45),
               "Dübel besonderer Bauart sind nur für Vollholz, Brett- oder Balkenschichtholz "
               "oder Furnierschichtholz zugelassen. ");
  for (int code : {47, 48, 59, 60, 64, 65}) {
    const std::string t = Get_VM_Fehlermeldung(regeln, code);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.find("8 mm"), std::string::npos) << code;
  }
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 4711), "Fehler 4711");
  EXPECT_EQ(Get_VM_Meldung(regeln, 4711), "Meldung 4711");
  EC();
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 5), "Verbindungsmittel zu kurz");
  EXPECT_EQ(Get_VM_Meldung(regeln, -3), "Meldung -3");
}

}  // namespace
}  // namespace kuvo::timber::testing
