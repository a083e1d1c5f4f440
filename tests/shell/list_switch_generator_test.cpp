// Every list of every page of the property sheet switched to every entry,
// from every choice held in the lists that depend on it: generated from the
// pages themselves, not from a list of cases.
//
// The example is read in this process as the program reads it. For each
// element of each kind and material of the example, its material page and
// its check page are built as the sheet builds them (the module's
// preparation first). The lists of a page are what the page shows: choice
// lists, picture choices, the options bound to one variable and check
// boxes, each with the entries it offers. A list depends on another when
// its entries change with the other's value. For every list, every entry it
// offers is taken as the value switched from; there every entry of every
// list that depends on it is held in turn; then the list is switched to
// each of its other entries as the user switches it (the value set, the
// item's callback run, the page built anew). After each switch:
//
// - a held choice whose list offers its text again shows that text (kept
//   by its name, never by its place), else a message names the held text
//   and the one put in its place;
// - the sheet takes the record ("bestätigen"), or the page names why;
// - the element so stored has its stiffness, or the page names why;
// - the project saved with it is read back without a message and saved
//   again byte for byte.
//
// One ctest entry per element and page; each reports how many switches it
// made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "distribution/calc.h"
#include "distribution/splitopts.h"
#include "host/velkwin.h"
#include "model/objekt.h"
#include "model/objsections.h"
#include "model/project.h"
#include "shell/modeltab.h"
#include "shell/startup.h"
#include "shell/wallsheet.h"
#include "tests/shell/example_in_process.h"
#include "walltypes/requests.h"

namespace {

using namespace kuvo;

// Messages are recorded (Record_User_Messages), never shown; a question is
// answered yes.
bool Still(const std::string&, const std::vector<std::string>&, bool question) { return question; }

// One list of a page: the variable its items are bound to, its entries'
// values and texts (no text for a picture).
struct Liste {
  int* wert = nullptr;
  Item_Kind art = Item_Kind::Choice;
  std::vector<int> werte;
  std::vector<std::string> texte;
};

std::vector<Liste> Listen_der_Seite(int area) {
  std::vector<Liste> out;
  const auto liste_von = [&out](int* wert, Item_Kind art) -> Liste& {
    for (Liste& l : out)
      if (l.wert == wert) return l;
    out.push_back({wert, art, {}, {}});
    return out.back();
  };
  for (const auto& item : View_Area_Record(area)->items) {
    const View_Area_Item& it = *item;
    if (!it.Is_Active() || it.value == nullptr) continue;
    switch (it.kind) {
      case Item_Kind::Choice: {
        Liste& l = liste_von(it.value, it.kind);
        l.werte.clear();
        l.texte.clear();
        for (int i = 0; i < it.extra; ++i) {
          l.werte.push_back(i);
          l.texte.push_back(it.entries[i].text != nullptr ? it.entries[i].text : "");
        }
        break;
      }
      case Item_Kind::Picture_Choice: {
        Liste& l = liste_von(it.value, it.kind);
        l.werte.clear();
        l.texte.clear();
        for (int i = 0; i < it.extra; ++i) {
          l.werte.push_back(i);
          l.texte.push_back(it.text + " #" + std::to_string(i));
        }
        break;
      }
      case Item_Kind::Option: {
        Liste& l = liste_von(it.value, it.kind);
        if (std::find(l.werte.begin(), l.werte.end(), it.parameter) != l.werte.end()) break;
        l.werte.push_back(it.parameter);
        l.texte.push_back(it.text);
        break;
      }
      case Item_Kind::Check_Box: {
        Liste& l = liste_von(it.value, it.kind);
        l.werte = {0, 1};
        l.texte = {it.text + " aus", it.text + " an"};
        break;
      }
      default: break;
    }
  }
  return out;
}

const Liste* Finde(const std::vector<Liste>& listen, const int* wert) {
  for (const Liste& l : listen)
    if (l.wert == wert) return &l;
  return nullptr;
}

// The text of the entry the list shows; empty when its value is none of
// its entries.
std::string Gezeigt(const Liste& l) {
  for (std::size_t i = 0; i < l.werte.size(); ++i)
    if (l.werte[i] == *l.wert) return l.texte[i];
  return std::string();
}

// Where a list's variable lies: its offset in the working copy, or the page's
// own state.
std::string Ort(const int* wert, const Objekt_Eigenschaften& kopie) {
  const char* a = reinterpret_cast<const char*>(&kopie);
  const char* w = reinterpret_cast<const char*>(wert);
  if (w >= a && w < a + sizeof kopie) return "+" + std::to_string(w - a);
  return "page state";
}

bool Hat_Text(const Liste& l, const std::string& text) {
  return std::find(l.texte.begin(), l.texte.end(), text) != l.texte.end();
}

// The user's choice of `wert` on the list bound to `variable`, as a click
// makes it: the value set, the item's callback run. False when the page has
// no active item of that value.
bool Waehle(int area, int* variable, int wert) {
  for (const auto& item : View_Area_Record(area)->items) {
    View_Area_Item& it = *item;
    if (it.value != variable || !it.Is_Active()) continue;
    if (it.kind == Item_Kind::Option && it.parameter != wert) continue;
    if (it.kind != Item_Kind::Option && it.kind != Item_Kind::Choice && it.kind != Item_Kind::Picture_Choice &&
        it.kind != Item_Kind::Check_Box)
      continue;
    *it.value = wert;
    if (it.change_callback) it.change_callback(wert, nullptr);
    return true;
  }
  return false;
}

// A text of the page in a red shade (the pages name what keeps an element
// from its checks in red).
bool Seite_nennt_Fehler(int area) {
  int r = 0, g = 0, b = 0;
  for (const auto& item : View_Area_Record(area)->items) {
    if (item->kind != Item_Kind::Text || item->text.empty()) continue;
    pxQCR_(item->colour, &r, &g, &b);
    if (r >= 190 && g <= 60 && b <= 60) return true;
  }
  return false;
}

bool Nennt(const std::vector<Gezeigte_Meldung>& meldungen, const std::string& alt, const std::string& neu) {
  for (const Gezeigte_Meldung& m : meldungen)
    for (const std::string& zeile : m.lines)
      if (zeile.find("„" + alt + "“") != std::string::npos && zeile.find("„" + neu + "“") != std::string::npos)
        return true;
  return false;
}

std::string Meldungstext(const std::vector<Gezeigte_Meldung>& meldungen) {
  std::string out;
  for (const Gezeigte_Meldung& m : meldungen)
    for (const std::string& z : m.lines) out += "\n  " + m.title + ": " + z;
  return out;
}

// The first line in which two saves differ.
std::string Erste_Abweichung(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t za = a.rfind('\n', i == 0 ? 0 : i - 1);
  const std::size_t von = za == std::string::npos ? 0 : za + 1;
  return "\n  " + a.substr(von, a.find('\n', i) - von) + "\n  " + b.substr(von, b.find('\n', i) - von);
}

std::string Geschrieben() {
  char* buf = nullptr;
  std::size_t len = 0;
  FILE* m = open_memstream(&buf, &len);
  Write_Project_Sections(m);
  std::fclose(m);
  std::string out(buf != nullptr ? buf : "", len);
  std::free(buf);
  return out;
}

struct Fall {
  int nummer;  // element of the example
  int seite;   // 2 material, 3 check
};

std::string Name(const ::testing::TestParamInfo<Fall>& info) {
  return "Element" + std::to_string(info.param.nummer) + (info.param.seite == 2 ? "_Material" : "_Nachweis");
}

// One element of each kind and material of the example.
std::vector<Fall> Faelle() {
  std::vector<Fall> out;
  for (int nummer : {1, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22})
    for (int seite : {2, 3}) out.push_back({nummer, seite});
  return out;
}

class List_Switch_Generator : public kuvo_test::Example_In_Process, public ::testing::WithParamInterface<Fall> {
 protected:
  const char* Source_File() const override { return "/examples/haus1/HAUS1.INP"; }
  User_Message_Hook Message_Hook() const override { return &Still; }
  bool Calculate() const override { return false; }
  void SetUp() override {
    Example_In_Process::SetUp();
    ASSERT_TRUE(Get_Project_Read_Problems().empty());
    beispiel_ = Geschrieben();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(4, 92, 756, 641, 0, 1);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Example_In_Process::TearDown();
  }

  static Objekt* Element(int nummer) {
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Nummer == nummer) return o;
    return nullptr;
  }

  // The page built anew from the working copy, as the sheet builds it.
  void Bauen(Properties_Page_Fct seite, Objekt_Eigenschaften& kopie) {
    Clear_Area_Items(area_);
    seite(area_, kopie);
  }

  // What the sheet's "bestätigen" stores of the working copy, stored in the
  // element: answers why it is not taken or not calculable (empty: taken
  // and calculable), and checks the project's save and its reading.
  std::string Speichern_und_Lesen(int nummer, const Objekt_Eigenschaften& kopie, bool seite_nennt_fehler,
                                  const std::string& fall) {
    Objekt_Eigenschaften block = kopie;
    for (int material = 0; material < 6; ++material)
      if (auto* f = Get_Walltype_Module(material)->Apply_Props) f(block);
    const Walltype_Module* modul = Module_of_Element(block.Material, block.Stuetze);
    const std::string verweigert =
        modul != nullptr && modul->Check_Props != nullptr ? modul->Check_Props(block) : std::string();
    if (!verweigert.empty()) return std::string();  // "bestätigen" names it and keeps the sheet open
    // The same record stored again gives the same: each record is saved and
    // read once.
    const std::string satz = Eigenschaften_Text(block);
    if (const auto bekannt = befund_.find(satz); bekannt != befund_.end()) return bekannt->second;
    std::string& befund = befund_[satz];
    Objekt* o = Element(nummer);
    if (o == nullptr) return "element lost";
    Apply_Object_Properties(o, 3, block);  // as "bestätigen" writes it
    Steifigkeit_Werte w;
    const bool ok = Request_Steifigkeit(*o, o->Laenge, Basics().Hoehe_Wand, Get_ElasticSplit_Schalter(), w);
    const bool stuetze = block.Stuetze != 0;
    const bool positiv = ok && w.E > 0.0 && w.A > 0.0 && (stuetze || (w.C > 0.0 && w.I > 0.0));
    if (!positiv && !seite_nennt_fehler)
      befund = "no stiffness and the page names no fault" + (w.Grund.empty() ? std::string() : ": " + w.Grund);
    const std::string erst = Geschrieben();
    FILE* f = fmemopen(const_cast<char*>(erst.data()), erst.size(), "r");
    Read_Project_Sections(f);
    std::fclose(f);
    for (const std::string& p : Get_Project_Read_Problems()) ADD_FAILURE() << fall << ": read back with " << p;
    const std::string wieder = Geschrieben();
    EXPECT_TRUE(wieder == erst) << fall << ": saved again differently" << Erste_Abweichung(erst, wieder);
    if (wieder != erst) {
      // Back to the example for the next case.
      FILE* b = fmemopen(const_cast<char*>(beispiel_.data()), beispiel_.size(), "r");
      Read_Project_Sections(b);
      std::fclose(b);
    }
    return befund;
  }

  std::string beispiel_;
  std::map<std::string, std::string> befund_;  // by the record stored
  int area_ = -1;
};

TEST_P(List_Switch_Generator, EveryEntryFromEveryHeldChoiceKeepsOrNamesIt) {
  const Fall f = GetParam();
  const Objekt* element = Element(f.nummer);
  ASSERT_NE(element, nullptr);
  const Objekt_Eigenschaften start = element->Eigenschaften;
  const Properties_Page_Fct seite = Get_Properties_Page(f.seite, start.Stuetze, start.Material);
  ASSERT_NE(seite, nullptr);
  // The working copy the page's items point into; every state begins from
  // the element's block as the sheet opens it (the modules' preparation
  // gives each opening its own option pages).
  Objekt_Eigenschaften kopie;
  const auto oeffnen = [&] {
    kopie = start;
    for (int material = 0; material < 6; ++material)
      if (auto* p = Get_Walltype_Module(material)->Prepare_Props) p(kopie);
    Bauen(seite, kopie);
  };
  oeffnen();
  const std::vector<Liste> listen = Listen_der_Seite(area_);
  int schalter = 0, gehalten = 0, benannt = 0;
  std::set<std::string> befunde;
  for (const Liste& liste : listen) {
    // The state with the list at each of its entries, and the lists that
    // depend on it: those whose entries differ between two of its values.
    std::map<int, std::vector<Liste>> zustaende;
    for (int a : liste.werte) {
      oeffnen();
      std::vector<Gezeigte_Meldung> still;
      Record_User_Messages(&still);
      const bool ok = Waehle(area_, liste.wert, a);
      Record_User_Messages(nullptr);
      if (!ok) continue;
      Bauen(seite, kopie);
      zustaende[a] = Listen_der_Seite(area_);
    }
    std::set<int*> abhaengig;
    for (const auto& [a, la] : zustaende)
      for (const auto& [b, lb] : zustaende)
        for (const Liste& d : la) {
          if (d.wert == liste.wert) continue;
          const Liste* e = Finde(lb, d.wert);
          if (e == nullptr || e->texte != d.texte) abhaengig.insert(d.wert);
        }
    for (const auto& [a, la] : zustaende) {
      // Held: the list's entry a with each entry of each dependent list.
      std::vector<std::pair<int*, int>> gehaltene = {{nullptr, 0}};
      for (const Liste& d : la)
        if (abhaengig.count(d.wert) != 0)
          for (int h : d.werte) gehaltene.push_back({d.wert, h});
      for (const auto& [d_wert, h] : gehaltene) {
        for (int b : liste.werte) {
          if (b == a) continue;
          oeffnen();
          std::vector<Gezeigte_Meldung> meldungen;
          Record_User_Messages(&meldungen);
          bool ok = Waehle(area_, liste.wert, a);
          Bauen(seite, kopie);
          if (ok && d_wert != nullptr) ok = Waehle(area_, d_wert, h);
          Bauen(seite, kopie);
          const std::vector<Liste> vorher = Listen_der_Seite(area_);
          std::map<int*, std::string> gezeigt;  // what each list shows before the switch
          for (const Liste& d : vorher) gezeigt[d.wert] = Gezeigt(d);
          meldungen.clear();
          ok = ok && Waehle(area_, liste.wert, b);
          Record_User_Messages(nullptr);
          if (!ok) continue;
          Bauen(seite, kopie);
          const std::vector<Liste> nachher = Listen_der_Seite(area_);
          ++schalter;
          const std::string fall = "element " + std::to_string(f.nummer) + ", list at " + Ort(liste.wert, kopie) +
                                   " (" + (liste.texte.empty() ? std::string("?") : liste.texte.front()) + ") " +
                                   std::to_string(a) + " -> " + std::to_string(b) +
                                   (d_wert != nullptr ? ", held " + std::to_string(h) : std::string());
          // Each held choice of a dependent list: kept by its name, or named
          // with the entry put in its place.
          for (const Liste& d : vorher) {
            if (d.wert == liste.wert || abhaengig.count(d.wert) == 0) continue;
            const std::string alt = gezeigt[d.wert];
            const Liste* n = Finde(nachher, d.wert);
            if (alt.empty() || n == nullptr) continue;
            const std::string neu = Gezeigt(*n);
            if (neu == alt) {
              ++gehalten;
              continue;
            }
            if (Hat_Text(*n, alt)) {
              ADD_FAILURE() << fall << ": \"" << alt << "\" became \"" << neu << "\" though the list offers it";
              continue;
            }
            if (Nennt(meldungen, alt, neu)) {
              ++benannt;
              continue;
            }
            ADD_FAILURE() << fall << ": \"" << alt << "\" became \"" << neu << "\" without a word (list at "
                          << Ort(d.wert, kopie) << ")" << Meldungstext(meldungen);
          }
          const std::string befund = Speichern_und_Lesen(f.nummer, kopie, Seite_nennt_Fehler(area_), fall);
          if (!befund.empty() && befunde.insert(befund).second) ADD_FAILURE() << fall << ": " << befund;
        }
      }
    }
  }
  std::printf("element %d page %d: %zu lists, %d switches, %d held choices kept by name, %d named\n", f.nummer,
              f.seite, listen.size(), schalter, gehalten, benannt);
  // A page with lists switches each of them (the user-defined material
  // pages have none).
  if (!listen.empty()) {
    EXPECT_GT(schalter, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, List_Switch_Generator, ::testing::ValuesIn(Faelle()), Name);

}  // namespace

namespace {

using namespace kuvo;

// The design code is a list whose switch changes the grade lists of
// hardwood (DIN 1052: D30 … D70; EN 338: D18, D24, D30 … D70). A switch on
// the building model page keeps every element's grades by name and names
// each grade put in place of another. Before, the grade kept its place:
// D30 under the Eurocode (place 2) became D40 under DIN, D18 (place 0)
// became D30, without a word.
class Norm_Switch : public List_Switch_Generator {};

TEST_F(Norm_Switch, HardwoodGradesAreKeptByNameOrNamed) {
  Objekt* wand = Element(15);
  ASSERT_NE(wand, nullptr);
  ASSERT_EQ(Basics().Norm, 1);
  Holz_Daten& h = wand->Eigenschaften.Holz;
  h.Rippe_Art = 1;  // hardwood
  h.Rippe_Guete = 0;  // D18
  h.Gurt_Art = 1;
  h.Gurt_Guete = 2;  // D30
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  Basics().Norm = 0;
  Normwechsel(1, 0);
  Record_User_Messages(nullptr);
  EXPECT_EQ(h.Rippe_Guete, 0);  // D30, the first under DIN
  EXPECT_EQ(h.Gurt_Guete, 0);   // D30 kept
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].title, "Hinweis");
  EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{"Wand 15, Rippen außen: Die Güteklasse „D18“ gibt es nach "
                                                         "der gewählten Norm nicht; die Güteklasse „D30“ wurde "
                                                         "eingesetzt."});
  meldungen.clear();
  Record_User_Messages(&meldungen);
  Basics().Norm = 1;
  Normwechsel(0, 1);
  Record_User_Messages(nullptr);
  EXPECT_EQ(h.Rippe_Guete, 2);  // D30 kept
  EXPECT_EQ(h.Gurt_Guete, 2);
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace
