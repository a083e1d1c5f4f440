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
// - the list shows the entry chosen, or a message says why not;
// - a held choice whose list offers its text again shows that text (kept
//   by its name, never by its place; an entry in red is shown, not
//   offered), else a message names the held text and the one put in its
//   place; a check box or option keeps its value;
// - the sheet takes the record ("bestätigen"), or the page names why;
// - the element so stored has its stiffness, or the page names why;
// - the project saved with it is read back without a message and saved
//   again byte for byte.
//
// One ctest entry per element and page; each reports how many switches it
// made. The tabs of the main sheet, the free sheets and the annex follow
// below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/mainareas.h"
#include "common/widgets/viewarea.h"
#include "distribution/calc.h"
#include "distribution/splitopts.h"
#include "host/velkwin.h"
#include "model/objekt.h"
#include "model/objsections.h"
#include "model/project.h"
#include "shell/mainsheet.h"
#include "shell/modeltab.h"
#include "shell/startup.h"
#include "shell/wallsheet.h"
#include "tests/shell/example_in_process.h"
#include "timber/fastener_dialog/vm_dialog.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/holzwerkstoff_frei.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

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
  std::vector<bool> rot;  // an entry in red: shown, not for choosing
};

bool Rot(int colour) {
  int r = 0, g = 0, b = 0;
  pxQCR_(colour, &r, &g, &b);
  return r >= 190 && g <= 100 && b <= 100;
}

std::vector<Liste> Listen_der_Seite(const std::vector<int>& flaechen) {
  std::vector<Liste> out;
  const auto liste_von = [&out](int* wert, Item_Kind art) -> Liste& {
    for (Liste& l : out)
      if (l.wert == wert) return l;
    out.push_back({wert, art, {}, {}, {}});
    return out.back();
  };
  for (int area : flaechen)
  for (const auto& item : View_Area_Record(area)->items) {
    const View_Area_Item& it = *item;
    if (!it.Is_Active() || it.value == nullptr) continue;
    switch (it.kind) {
      case Item_Kind::Choice: {
        Liste& l = liste_von(it.value, it.kind);
        l.werte.clear();
        l.texte.clear();
        l.rot.clear();
        for (int i = 0; i < it.extra; ++i) {
          l.werte.push_back(i);
          l.texte.push_back(it.entries[i].text != nullptr ? it.entries[i].text : "");
          l.rot.push_back(Rot(it.entries[i].colour));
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

// A check box is held by its value (its label may name the rule of the
// code in force), a list by its entry's text.
bool Nach_Wert(const Liste& l) { return l.art == Item_Kind::Check_Box; }

// The list offers the text: an entry of it not in red.
bool Hat_Text(const Liste& l, const std::string& text) {
  for (std::size_t i = 0; i < l.texte.size(); ++i)
    if (l.texte[i] == text && (i >= l.rot.size() || !l.rot[i])) return true;
  return false;
}

// The user's choice of `wert` on the list bound to `variable`, as a click
// makes it: the value set, the item's callback run. False when the page has
// no active item of that value.
bool Waehle(const std::vector<int>& flaechen, int* variable, int wert) {
  for (int area : flaechen)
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

// The messages name the held text and the one put in its place: in one
// line, or in lines that each name what took the place of the one before
// ("„5.0 mm“ ... „2.0 mm“ wurde eingesetzt", then "„2.0 mm“ ... „2.8 mm“
// wurde eingesetzt").
bool Nennt(const std::vector<Gezeigte_Meldung>& meldungen, const std::string& alt, const std::string& neu) {
  std::string jetzt = alt;
  for (int schritt = 0; schritt < 8; ++schritt) {
    std::string weiter;
    for (const Gezeigte_Meldung& m : meldungen)
      for (const std::string& zeile : m.lines) {
        if (zeile.find("„" + jetzt + "“") == std::string::npos) continue;
        if (zeile.find("„" + neu + "“") != std::string::npos) return true;
        // The last text the line quotes took the place of this one.
        const std::size_t ende = zeile.rfind("“");
        const std::size_t anfang = ende == std::string::npos ? ende : zeile.rfind("„", ende);
        if (anfang != std::string::npos && weiter.empty())
          weiter = zeile.substr(anfang + std::string("„").size(), ende - anfang - std::string("„").size());
      }
    if (weiter.empty() || weiter == jetzt) return false;
    jetzt = weiter;
  }
  return false;
}

// A check box whose value another choice turned is named by its label.
bool Nennt_Feld(const std::vector<Gezeigte_Meldung>& meldungen, const Liste& kasten) {
  if (kasten.texte.empty()) return false;
  const std::string aus = kasten.texte.front();
  const std::string label = aus.size() > 4 ? aus.substr(0, aus.size() - 4) : std::string();
  if (label.empty()) return false;
  for (const Gezeigte_Meldung& m : meldungen)
    for (const std::string& zeile : m.lines)
      if (zeile.find("„" + label + "“") != std::string::npos) return true;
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
  const std::size_t kapitel = a.rfind("\n#", von);
  const std::string titel =
      kapitel == std::string::npos ? std::string() : a.substr(kapitel + 1, a.find('\n', kapitel + 1) - kapitel - 1);
  return "\n  in " + titel + ", line " + std::to_string(std::count(a.begin(), a.begin() + von, '\n') + 1) + "\n  " + a.substr(von, a.find('\n', i) - von) + "\n  " + b.substr(von, b.find('\n', i) - von);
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

// A page the walk switches: how it is opened as at the start (the state
// put back, the page built), how it is built anew from the state, the view
// areas its items lie in, where a list's variable lies, and what is checked
// after each switch (a finding: why the state so switched cannot be taken,
// saved or calculated; empty when it can).
struct Seite {
  std::function<void()> oeffnen;
  std::function<void()> bauen;
  std::vector<int> flaechen;
  std::function<std::string(const int*)> ort;
  std::function<std::string(const std::string& fall)> pruefen;
  // The lists of other pages that may depend on this page's lists (the
  // element pages under a switch of the design code), by a name of their
  // own; null: none.
  std::function<std::map<std::string, Liste>()> andere;
  // A page with lists switches at least one of them (a page reached through
  // the state of another may offer none to switch).
  bool muss_schalten = true;
};

struct Zaehlung {
  std::size_t listen = 0;
  int schalter = 0, gehalten = 0, benannt = 0;
};

// Every list of the page switched to each of its entries from each of its
// entries, with every entry of every list that depends on it held in turn:
// each held choice is kept by its name or named with the one put in its
// place, and the page's check finds nothing. Each finding fails once.
// The lists of one opening of a page in another opening of the same state:
// by their order when both show the same kinds of lists in the same order
// (a page whose state is read anew has its variables elsewhere), else by
// the variable itself. A list not found maps to null.
std::map<int*, int*> Zuordnung(const std::vector<Liste>& alt, const std::vector<Liste>& neu) {
  std::map<int*, int*> out;
  bool gleich = alt.size() == neu.size();
  for (std::size_t i = 0; gleich && i < alt.size(); ++i) gleich = alt[i].art == neu[i].art;
  for (std::size_t i = 0; i < alt.size(); ++i) {
    if (gleich) {
      out[alt[i].wert] = neu[i].wert;
      continue;
    }
    const Liste* n = Finde(neu, alt[i].wert);
    out[alt[i].wert] = n != nullptr ? n->wert : nullptr;
  }
  return out;
}

int* Bei(const std::map<int*, int*>& m, int* wert) {
  const auto i = m.find(wert);
  return i != m.end() ? i->second : nullptr;
}

// Every list of the page switched to each of its entries from each of its
// entries, with every entry of every list that depends on it held in turn:
// each held choice is kept by its name or named with the one put in its
// place, and the page's check finds nothing. Each finding fails once.
Zaehlung Alle_Schalter(const Seite& s, const std::string& seite) {
  Zaehlung z;
  s.oeffnen();
  const std::vector<Liste> listen = Listen_der_Seite(s.flaechen);
  z.listen = listen.size();
  std::set<std::string> befunde;
  for (const Liste& liste : listen) {
    // The page opened anew: the list's variable in this opening.
    const auto oeffnen = [&]() -> int* {
      s.oeffnen();
      return Bei(Zuordnung(listen, Listen_der_Seite(s.flaechen)), liste.wert);
    };
    // The state with the list at each of its entries, and the lists that
    // depend on it: those whose entries differ between two of its values.
    std::map<int, std::vector<Liste>> zustaende;
    std::map<int, int*> variable;  // the list's own in each state's opening
    for (int a : liste.werte) {
      int* w = oeffnen();
      std::vector<Gezeigte_Meldung> still;
      Record_User_Messages(&still);
      const bool ok = w != nullptr && Waehle(s.flaechen, w, a);
      if (ok) s.bauen();
      Record_User_Messages(nullptr);
      if (!ok) continue;
      zustaende[a] = Listen_der_Seite(s.flaechen);
      variable[a] = w;
    }
    std::map<int, std::set<int*>> abhaengig;  // by state, its opening's variables
    for (const auto& [a, la] : zustaende)
      for (const auto& [b, lb] : zustaende) {
        const std::map<int*, int*> in_b = Zuordnung(la, lb);
        for (const Liste& d : la) {
          if (d.wert == variable[a]) continue;
          const Liste* e = Finde(lb, Bei(in_b, d.wert));
          if (e == nullptr || e->texte != d.texte) {
            abhaengig[a].insert(d.wert);
            if (e != nullptr) abhaengig[b].insert(e->wert);
          }
        }
      }
    for (const auto& [a, la] : zustaende) {
      // Held: the list's entry a with each entry of each dependent list.
      std::vector<std::pair<int*, int>> gehaltene = {{nullptr, 0}};
      for (const Liste& d : la)
        if (abhaengig[a].count(d.wert) != 0)
          for (int h : d.werte) gehaltene.push_back({d.wert, h});
      for (const auto& [d_wert, h] : gehaltene) {
        for (int b : liste.werte) {
          if (b == a) continue;
          int* w = oeffnen();
          std::vector<Gezeigte_Meldung> meldungen;
          Record_User_Messages(&meldungen);
          bool ok = w != nullptr && Waehle(s.flaechen, w, a);
          s.bauen();
          const std::map<int*, int*> jetzt = Zuordnung(la, Listen_der_Seite(s.flaechen));
          if (ok && d_wert != nullptr) {
            int* d_jetzt = Bei(jetzt, d_wert);
            ok = d_jetzt != nullptr && Waehle(s.flaechen, d_jetzt, h);
          }
          std::set<int*> abh;
          for (int* p : abhaengig[a])
            if (int* q = Bei(jetzt, p)) abh.insert(q);
          // The other pages' lists before the switch (built first: they
          // may use what the page's items rely on).
          std::map<std::string, Liste> andere_vorher;
          if (s.andere) andere_vorher = s.andere();
          s.bauen();
          const std::vector<Liste> vorher = Listen_der_Seite(s.flaechen);
          std::map<int*, std::string> gezeigt;  // what each list shows before the switch
          std::map<int*, int> gewaehlt;         // and its value
          for (const Liste& d : vorher) {
            gezeigt[d.wert] = Gezeigt(d);
            gewaehlt[d.wert] = *d.wert;
          }
          meldungen.clear();
          ok = ok && Waehle(s.flaechen, w, b);
          if (ok) s.bauen();
          Record_User_Messages(nullptr);
          if (!ok) continue;
          const std::vector<Liste> nachher = Listen_der_Seite(s.flaechen);
          ++z.schalter;
          // The list shows what was chosen, or a message says why not.
          const bool gezeigt_wie_gewaehlt = *w == b;
          const std::string fall = seite + ", list at " + s.ort(w) + " (" +
                                   (liste.texte.empty() ? std::string("?") : liste.texte.front()) + ") " +
                                   std::to_string(a) + " -> " + std::to_string(b) +
                                   (d_wert != nullptr ? ", held " + std::to_string(h) : std::string());
          if (!gezeigt_wie_gewaehlt && meldungen.empty()) {
            const Liste* n = Finde(nachher, w);
            ADD_FAILURE() << fall << ": chosen, the list shows \"" << (n != nullptr ? Gezeigt(*n) : "?")
                          << "\" without a word";
          }
          // Each held choice of a dependent list: kept by its name, or named
          // with the entry put in its place.
          for (const Liste& d : vorher) {
            if (d.wert == w || abh.count(d.wert) == 0) continue;
            const std::string alt = gezeigt[d.wert];
            const Liste* n = Finde(nachher, d.wert);
            if (alt.empty() || n == nullptr) continue;
            const std::string neu = Gezeigt(*n);
            // A check box keeps its value; a list its entry's text.
            if (Nach_Wert(d) ? *n->wert == gewaehlt[d.wert] : neu == alt) {
              ++z.gehalten;
              continue;
            }
            if (Nennt(meldungen, alt, neu) || (Nach_Wert(d) && Nennt_Feld(meldungen, d))) {
              ++z.benannt;
              continue;
            }
            if (Hat_Text(*n, alt)) {
              ADD_FAILURE() << fall << ": \"" << alt << "\" became \"" << neu << "\" though the list offers it"
                            << Meldungstext(meldungen);
              continue;
            }
            ADD_FAILURE() << fall << ": \"" << alt << "\" became \"" << neu << "\" without a word (list at "
                          << s.ort(d.wert) << ")" << Meldungstext(meldungen);
          }
          if (s.andere) {
            // The lists of other pages: what each showed is kept by its
            // name or named.
            const std::map<std::string, Liste> andere_nachher = s.andere();
            for (const auto& [name, d] : andere_vorher) {
              const auto n = andere_nachher.find(name);
              if (n == andere_nachher.end() || d.texte.empty()) continue;
              const std::string alt = d.texte.front(), neu = n->second.texte.front();
              // The same value under a label the new list no longer has
              // (the rule of the code in force named) is the same choice.
              const bool wert_gleich = d.werte.front() == n->second.werte.front();
              if (Nach_Wert(d) ? wert_gleich : (neu == alt || (wert_gleich && !Hat_Text(n->second, alt)))) continue;
              if (Hat_Text(n->second, alt)) {
                ADD_FAILURE() << fall << ": " << name << " \"" << alt << "\" became \"" << neu
                              << "\" though its list offers it";
              } else if (Nennt(meldungen, alt, neu)) {
                ++z.benannt;
              } else {
                ADD_FAILURE() << fall << ": " << name << " \"" << alt << "\" became \"" << neu << "\" without a word"
                              << Meldungstext(meldungen);
              }
            }
          }
          const std::string befund = s.pruefen(fall);
          if (!befund.empty() && befunde.insert(befund).second) ADD_FAILURE() << fall << ": " << befund;
        }
      }
    }
  }
  std::printf("%s (%s): %zu lists, %d switches, %d held choices kept by name, %d named\n", seite.c_str(),
              listen.empty() || listen.front().texte.empty() ? "" : listen.front().texte.front().c_str(), z.listen,
              z.schalter, z.gehalten, z.benannt);
  // A page with lists switches each of them (the user-defined material
  // pages have none).
  if (z.listen != 0 && s.muss_schalten) {
    EXPECT_GT(z.schalter, 0) << seite;
  }
  return z;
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

// The example read in this process, a property sheet and a view area its
// pages are built in.
class Beispiel_Seiten : public kuvo_test::Example_In_Process {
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
    const std::string wieder = Wieder_gelesen(erst, fall);
    if (wieder != erst) {
      // Back to the example for the next case.
      FILE* b = fmemopen(const_cast<char*>(beispiel_.data()), beispiel_.size(), "r");
      Read_Project_Sections(b);
      std::fclose(b);
    }
    return befund;
  }

  // The lists of every element's material and check page as the sheet
  // opens them, each by element, page and place: the entry it shows, then
  // the entries it offers.
  std::map<std::string, Liste> Elementlisten() {
    std::map<std::string, Liste> out;
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      for (int seite : {2, 3}) {
        const Properties_Page_Fct fct = Get_Properties_Page(seite, o->Eigenschaften.Stuetze, o->Eigenschaften.Material);
        if (fct == nullptr) continue;
        elementkopie_ = o->Eigenschaften;
        for (int material = 0; material < 6; ++material)
          if (auto* p = Get_Walltype_Module(material)->Prepare_Props) p(elementkopie_);
        Bauen(fct, elementkopie_);
        for (const Liste& l : Listen_der_Seite({area_})) {
          const std::string ort = Ort(l.wert, elementkopie_);
          if (ort == "page state") continue;
          Liste eintrag = l;
          eintrag.texte.insert(eintrag.texte.begin(), Gezeigt(l));
          eintrag.werte.insert(eintrag.werte.begin(), *l.wert);
          if (!eintrag.rot.empty()) eintrag.rot.insert(eintrag.rot.begin(), false);
          out["element " + std::to_string(o->Nummer) + " page " + std::to_string(seite) + " list at " + ort] =
              eintrag;
        }
      }
    return out;
  }

  // The saved project read back, which names no problem, and saved again:
  // the same bytes.
  std::string Wieder_gelesen(const std::string& erst, const std::string& fall) {
    FILE* f = fmemopen(const_cast<char*>(erst.data()), erst.size(), "r");
    Read_Project_Sections(f);
    std::fclose(f);
    for (const std::string& p : Get_Project_Read_Problems()) ADD_FAILURE() << fall << ": read back with " << p;
    const std::string wieder = Geschrieben();
    EXPECT_TRUE(wieder == erst) << fall << ": saved again differently" << Erste_Abweichung(erst, wieder);
    return wieder;
  }

  std::string beispiel_;
  Objekt_Eigenschaften elementkopie_;
  std::map<std::string, std::string> befund_;  // by the record stored
  int area_ = -1;
};

class List_Switch_Generator : public Beispiel_Seiten, public ::testing::WithParamInterface<Fall> {};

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
  Seite s;
  s.flaechen = {area_};
  s.bauen = [&] { Bauen(seite, kopie); };
  s.oeffnen = [&] {
    kopie = start;
    for (int material = 0; material < 6; ++material)
      if (auto* p = Get_Walltype_Module(material)->Prepare_Props) p(kopie);
    Bauen(seite, kopie);
  };
  s.ort = [&](const int* wert) { return Ort(wert, kopie); };
  s.pruefen = [&](const std::string& fall) {
    return Speichern_und_Lesen(f.nummer, kopie, Seite_nennt_Fehler(area_), fall);
  };
  Alle_Schalter(s, "element " + std::to_string(f.nummer) + " page " + std::to_string(f.seite));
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

namespace {

using namespace kuvo;

// The lists of the five tabs of the main sheet, outside the property sheet:
// the pages of each tab are found by walking its tree, every entry of the
// left list and of the page that chooses what the page shows (a hotspot)
// clicked in turn, and those the clicked page shows anew, to three clicks
// deep. Each page's lists are switched as the element pages' are; after a
// switch every element of the example keeps its stiffness, the lists of
// every element's pages keep or name what they showed, and the project is
// saved, read back without a message and saved again byte for byte.
int g_links = -1, g_grafik = -1, g_oben = -1;

struct Klick {
  int* ziel;
  int wert;
  bool operator<(const Klick& o) const { return ziel != o.ziel ? ziel < o.ziel : wert < o.wert; }
};

std::vector<Klick> Klickbare(const std::vector<int>& flaechen) {
  std::vector<Klick> out;
  for (int area : flaechen)
    for (const auto& item : View_Area_Record(area)->items)
      if ((item->kind == Item_Kind::Hotspot || item->kind == Item_Kind::Selectable_Text) &&
          item->target != nullptr && item->Is_Active())
        out.push_back({item->target, item->own_value});
  return out;
}

class Tab_Switch_Generator : public Beispiel_Seiten {
 protected:
  void SetUp() override {
    Beispiel_Seiten::SetUp();
    g_links = Create_Scrollable_Area(4, 92, 180, 1000, 0, 1);
    g_grafik = Create_Scrollable_Area(184, 92, 1270, 1000, 0, 1);
    g_oben = Create_Scrollable_Area(184, 40, 1270, 90, 0, 0);
    Main_Sheet_Access zugang;
    zugang.Graphic_Area = [] { return g_grafik; };
    zugang.Left_Area = [] { return g_links; };
    zugang.Top_Area = [] { return g_oben; };
    Set_Main_Sheet_Access(zugang);
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) rechenbar_[o->Nummer] = Rechenbar(*o);
  }
  void TearDown() override {
    Set_Main_Sheet_Access(Main_Sheet_Access{});
    Beispiel_Seiten::TearDown();
  }

  static bool Rechenbar(Objekt& o) {
    Steifigkeit_Werte w;
    const bool ok = Request_Steifigkeit(o, o.Laenge, Basics().Hoehe_Wand, Get_ElasticSplit_Schalter(), w);
    return ok && w.E > 0.0 && w.A > 0.0 && (o.Eigenschaften.Stuetze != 0 || (w.C > 0.0 && w.I > 0.0));
  }

  // The tab filled as the main sheet fills it; a sheet a click opens is
  // closed with Esc.
  void Fuellen(int tab) {
    host::Set_Event_Script_Text("key Esc\nkey Esc\nkey Esc\n");
    Fill_Main_Tab(g_links, tab);
    host::Set_Event_Script_Text("");
  }
  // The project as the example has it, the tab at the page the clicks choose.
  void Oeffnen(int tab, const std::vector<Klick>& pfad) {
    if (Geschrieben() != beispiel_) {
      FILE* b = fmemopen(const_cast<char*>(beispiel_.data()), beispiel_.size(), "r");
      Read_Project_Sections(b);
      std::fclose(b);
      // The tabs of the results show them once calculated.
      if (tab == 3 || tab == 5) Start_Calculation();
    }
    Fuellen(tab);
    for (const Klick& k : pfad) {
      *k.ziel = k.wert;
      Fuellen(tab);
    }
  }
  // The pages of a tab: the clicks that lead to each. A page whose lists
  // offer and show what another's do is that page again (an entry reached
  // on two ways).
  std::vector<std::vector<Klick>> Seiten(int tab) {
    std::vector<std::vector<Klick>> wege = {{}}, seiten;
    // Each click once below each entry of the left list.
    std::set<std::pair<Klick, Klick>> gesehen;
    std::set<std::vector<std::string>> gleiche;
    for (std::size_t i = 0; i < wege.size(); ++i) {
      Oeffnen(tab, wege[i]);
      std::vector<std::string> zeichen;
      for (const Liste& l : Listen_der_Seite({g_links, g_grafik, g_oben})) {
        zeichen.push_back(std::to_string(static_cast<int>(l.art)) + " " + Gezeigt(l));
        for (const std::string& t : l.texte) zeichen.push_back(t);
      }
      // The page a tab opens at first is the one last chosen: a page is
      // the way to it.
      if (i > 0 && gleiche.insert(zeichen).second) seiten.push_back(wege[i]);
      if (wege[i].size() >= 3) continue;
      const Klick oben = wege[i].empty() ? Klick{nullptr, 0} : wege[i].front();
      for (const Klick& k : Klickbare({g_links, g_grafik}))
        if (gesehen.insert({oben, k}).second) {
          std::vector<Klick> pfad = wege[i];
          pfad.push_back(k);
          wege.push_back(pfad);
        }
    }
    if (seiten.empty()) seiten.push_back({});
    return seiten;
  }

  // After a switch: each element calculable that was; saved, read back
  // without a message, saved again the same.
  std::string Pruefen(const std::string& fall) {
    const std::string erst = Geschrieben();
    if (const auto bekannt = befund_.find(erst); bekannt != befund_.end()) return bekannt->second;
    std::string& befund = befund_[erst];
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (rechenbar_[o->Nummer] && !Rechenbar(*o)) {
        befund = (o->Eigenschaften.Stuetze != 0 ? "column " : "wall ") + std::to_string(o->Nummer) +
                 " has no stiffness";
        break;
      }
    Wieder_gelesen(erst, fall);
    return befund;
  }

  std::map<int, bool> rechenbar_;
};

class Tab_Switch : public Tab_Switch_Generator, public ::testing::WithParamInterface<int> {
 protected:
  bool Calculate() const override { return GetParam() == 3 || GetParam() == 5; }
};

TEST_P(Tab_Switch, EveryListOfEveryPageKeepsOrNamesTheHeldChoice) {
  const int tab = GetParam();
  const std::vector<std::vector<Klick>> seiten = Seiten(tab);
  Zaehlung summe;
  for (std::size_t i = 0; i < seiten.size(); ++i) {
    Seite s;
    s.flaechen = {g_links, g_grafik, g_oben};
    s.oeffnen = [&, i] { Oeffnen(tab, seiten[i]); };
    s.bauen = [&] { Fuellen(tab); };
    s.ort = [](const int*) { return std::string("the tab's page"); };
    s.pruefen = [&](const std::string& fall) { return Pruefen(fall); };
    s.andere = [&] { return Elementlisten(); };
    s.muss_schalten = false;
    const Zaehlung z = Alle_Schalter(s, "tab " + std::to_string(tab) + " page " + std::to_string(i));
    summe.listen += z.listen;
    summe.schalter += z.schalter;
    summe.gehalten += z.gehalten;
    summe.benannt += z.benannt;
  }
  std::printf("tab %d: %zu pages, %zu lists, %d switches, %d kept by name, %d named\n", tab, seiten.size(),
              summe.listen, summe.schalter, summe.gehalten, summe.benannt);
  if (summe.listen != 0) {
    EXPECT_GT(summe.schalter, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, Tab_Switch, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace

namespace {

using namespace kuvo;

// The sheets an element page opens over itself: the fastener sheet of each
// side of a timber frame wall and of a solid timber wall's joint, and the
// free sheathing of each side of a timber frame wall. Each sheet's page is
// built on the element's record as the sheet opens it; after each switch
// the sheet's OK takes the working copy (or names why not), the element
// stored with it is checked as the element pages' switches are.
struct Blatt_Fall {
  int nummer;
  int blatt;  // 0 fasteners, 1 free sheathing
  int seite;  // 0 front, 1 back
};

std::string Blatt_Name(const ::testing::TestParamInfo<Blatt_Fall>& info) {
  return "Element" + std::to_string(info.param.nummer) + (info.param.blatt == 0 ? "_Fastener" : "_FreeSheathing") +
         std::to_string(info.param.seite);
}

class Sheet_Switch : public Beispiel_Seiten, public ::testing::WithParamInterface<Blatt_Fall> {};

TEST_P(Sheet_Switch, EveryListOfTheSheetKeepsOrNamesTheHeldChoice) {
  const Blatt_Fall f = GetParam();
  Objekt* element = Element(f.nummer);
  ASSERT_NE(element, nullptr);
  const Objekt_Eigenschaften start = element->Eigenschaften;
  const bool rahmen = start.Material == MAT_HOLZ && start.Stuetze == 0;
  ASSERT_TRUE(rahmen || (start.Material == MAT_VOLLHOLZ && f.blatt == 0 && f.seite == 0));
  Load_Holz_Kataloge();
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  timber::VM_Dialog dialog(g_holz_vm_kataloge, regeln);
  timber::VM_Dialogdaten block{};
  timber::Holzwerkstoff_Frei_Blatt frei_blatt;
  timber::Holzwerkstoff_Frei frei[2] = {};
  Objekt_Eigenschaften kopie;
  constexpr int kBreite = 780, kHoehe = 593 + 68;
  int seitencode = 0;
  Seite s;
  s.flaechen = {area_};
  s.bauen = [&] {
    if (f.blatt == 0)
      seitencode = timber::Fill_Verbindungsmittel_Page(dialog, area_, kBreite, kHoehe, &block, f.seite);
    else
      timber::Fill_Holzwerkstoff_Frei_Page(regeln, frei_blatt, area_);
  };
  s.oeffnen = [&] {
    kopie = start;
    if (f.blatt == 0) {
      block = rahmen ? Get_Holz_VM_Block(kopie.Holz) : Get_Vollholz_VM_Block(kopie.Vollholz);
      timber::Load_VM_Dialogwerte(dialog.Werte, &block, f.seite);
    } else {
      for (int i = 0; i < 2; ++i) frei[i] = Get_Holz_Freies_Material(kopie.Holz, i);
      timber::Load_Holzwerkstoff_Frei(frei_blatt, frei, f.seite);
    }
    s.bauen();
  };
  s.ort = [&](const int* wert) {
    const char* a = reinterpret_cast<const char*>(&dialog.Werte);
    const char* w = reinterpret_cast<const char*>(wert);
    if (f.blatt == 0 && w >= a && w < a + sizeof dialog.Werte) return "sheet +" + std::to_string(w - a);
    return std::string("sheet state");
  };
  // The sheet's OK, then the element's "bestätigen".
  s.pruefen = [&](const std::string& fall) {
    if (f.blatt == 0) {
      if (!timber::VM_Abmessung_Fehler(timber::vm_dialog::Abmessungen(dialog.Werte, block, f.seite)).empty())
        return std::string();  // OK names it and takes nothing
      timber::Store_VM_Dialogwerte(dialog.Werte, &block, f.seite);
      if (rahmen)
        Set_Holz_VM_Block(kopie.Holz, block);
      else
        VM_Block_in_Satz(block, kopie.Vollholz.VM_Einstellungen);
    } else {
      timber::Apply_Holzwerkstoff_Frei(frei_blatt, frei, f.seite);
      Set_Holz_Freies_Material(kopie.Holz, f.seite, frei[f.seite]);
    }
    // The fastener sheet names a connection it cannot calculate by its
    // code in the result strip.
    return Speichern_und_Lesen(f.nummer, kopie, Seite_nennt_Fehler(area_) || seitencode != 0, fall);
  };
  Alle_Schalter(s, "element " + std::to_string(f.nummer) + (f.blatt == 0 ? " fastener sheet " : " free sheathing ") +
                       std::to_string(f.seite));
}

INSTANTIATE_TEST_SUITE_P(Sheets, Sheet_Switch,
                         ::testing::Values(Blatt_Fall{15, 0, 0}, Blatt_Fall{15, 0, 1}, Blatt_Fall{15, 1, 0},
                                           Blatt_Fall{15, 1, 1}, Blatt_Fall{18, 0, 0}),
                         Blatt_Name);

}  // namespace
