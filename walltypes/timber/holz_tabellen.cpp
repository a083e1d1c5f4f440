// Table protocol and the timber column tables of the design results.
#include "walltypes/timber/holz_tabellen.h"

#include <algorithm>
#include <cstring>

#include "common/cformat.h"
#include "common/qdl/qdl_table.h"
#include "codes/nad.h"
#include "common/ttool.h"
#include "common/umessage.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

// Prepares the shared print state for one chapter. The two counts are kept because step 0 of each
// table sizes its arrays with them, so this has to run before the first head step. The row
// counters and the footnote flag start anew, so nothing of an earlier chapter shows in this one.
void HolzResult_Tab_State::Neues_Kapitel(int walls, int columns) {
  Zeilen = 0;
  Zeilen_Stuetzen_System = 0;
  Anzahl_Waende = walls;
  Anzahl_Stuetzen = columns;
  Anker_Fussnote = false;
  // Frees the cell arrays of a table whose end step was not reached. The protocol objects
  // themselves stay in the map and are used again by the next head step.
  Protokolle.Release();
}

// The state is built at the first call and shared by every table function here. Head, row and end
// steps are separate calls that meet only in this object, so two chapters cannot be printed
// interleaved.
HolzResult_Tab_State& Holz_Tab_State() {
  // The one print state of the process (see holz_tabellen.h).
  static HolzResult_Tab_State state;
  return state;
}

// ---------------------------------------------------------------- protocol

void Holz_Tab_Protokoll::Head(int max_rows) {
  // The old arrays must go before the pointers are overwritten below, or a table that got a head
  // but no end would leak them. The head also drops the headings set by Spaltentitel, so those
  // have to be set after this call and before the table is written.
  Release();
  titel_.clear();
  rows_ = 0;
  bewertet_ = 0;
  max_U_ = 0.0;
  nicht_nachgewiesen_.clear();
  zeilentexte_.clear();
  ohne_werte_ = 0;
  // A count of zero or less leaves arrays_ empty. The row methods and Write test for that, so such
  // a table takes no rows and prints nothing.
  max_rows_ = max_rows > 0 ? max_rows : 0;
  if (max_rows_ == 0) return;
  // Every key of the family gets an array, not just the columns that will be printed, because the
  // choice of columns arrives only with the table definition in the end step.
  arrays_.assign(static_cast<std::size_t>(keys_), nullptr);
  for (int k = 0; k < keys_; ++k) {
    const std::size_t cell =
        Is_Text(k) ? static_cast<std::size_t>(Holz_Zellenbytes(family_[k].Breite)) : sizeof(double);
    // Cells are stored column by column: one block per key with room for max_rows_ cells. With 3
    // rows a number column takes 3 doubles, and a text column takes 3 fixed cells of
    // Holz_Zellenbytes(Breite) bytes.
    arrays_[static_cast<std::size_t>(k)] = uRealloc_(nullptr, cell * static_cast<std::size_t>(max_rows_), 1);
  }
}

// The unit decides the storage of a column: "TXT N/mm" is a text column, "N/mm" a number column.
// Head, Zeile_speichern and Write all ask here, so the size of a cell and the way it is read stay
// in agreement.
bool Holz_Tab_Protokoll::Is_Text(int key) const {
  return std::strncmp(family_[key].Einheit, "TXT", 3) == 0;
}

// Stores one row in all columns and answers whether it was taken. `values` needs an entry for each
// key, but the entries of text columns are not read. `texts` may be null as a whole or per key.
// Texts are copied into the cells, so the caller's strings need to live only until the call
// returns.
bool Holz_Tab_Protokoll::Zeile_speichern(const double* values, const char* const* texts) {
  // More rows than announced or no arrays: the row is not taken.
  if (arrays_.empty() || rows_ >= max_rows_) return false;
  for (int k = 0; k < keys_; ++k) {
    void* a = arrays_[static_cast<std::size_t>(k)];
    if (!Is_Text(k)) {
      static_cast<double*>(a)[rows_] = values[k];
      continue;
    }
    // The text is cut to the cell less its terminator, markup kept whole.
    const std::size_t size = static_cast<std::size_t>(Holz_Zellenbytes(family_[k].Breite));
    // Text cells have a fixed size, so row r starts at size * r. Zeroing the whole cell first
    // supplies the terminator and makes a missing text an empty cell.
    char* cell = static_cast<char*>(a) + size * static_cast<std::size_t>(rows_);
    std::memset(cell, 0, size);
    if (texts != nullptr && texts[k] != nullptr) {
      // The two cutters count differently: with sichtbar_ set, markup takes no width and the byte
      // limit is passed along; otherwise markup counts as characters and only characters are
      // limited. The copy is therefore bounded once more by size - 1 bytes, which keeps the last
      // byte of the cell zero.
      const std::string t = sichtbar_ ? Holz_Zellentext_sichtbar(texts[k], family_[k].Breite, size - 1)
                                      : Holz_Zellentext(texts[k], family_[k].Breite);
      std::memcpy(cell, t.data(), std::min(t.size(), size - 1));
    }
  }
  ++rows_;
  // The list of row texts grows along with the rows, so index r belongs to row r. Ordinary rows
  // keep an empty text; Row_ohne_Werte fills the one just added.
  zeilentexte_.resize(static_cast<std::size_t>(rows_));
  return true;
}

// Takes a row whose check was made. Only a stored row counts for the verdict, so a refused one
// cannot raise the maximum. The maximum starts at 0, so a negative U leaves it unchanged. Tables
// without a verdict pass 0.
void Holz_Tab_Protokoll::Row(const double* values, double U, const char* const* texts) {
  if (!Zeile_speichern(values, texts)) return;
  if (U > max_U_) max_U_ = U;
  ++bewertet_;
}

void Holz_Tab_Protokoll::Row_ohne_Werte(int number, const std::string& grund) {
  // This test cannot be left to Zeile_speichern: after a refused row, back() below would overwrite
  // the text of the previous row or reach into an empty list.
  if (arrays_.empty() || rows_ >= max_rows_) return;
  // Every cell but the number is blank (takes no part in the marks), the
  // text cells empty.
  std::vector<double> v(static_cast<std::size_t>(keys_), kQdl_Blank);
  // The number goes into key 0, so a family must begin with its number column, as the families
  // here do.
  v[0] = number;
  Zeile_speichern(v.data(), nullptr);
  zeilentexte_.back() = Nicht_nachgewiesen_Text(grund);
  // The row is counted apart from the rated ones. End then words its verdict for the remaining
  // elements, and prints no line of its own for this row because the reason already stands in the
  // table.
  ++ohne_werte_;
}

void Holz_Tab_Protokoll::Row_nicht_nachgewiesen(const double* values, int number, const std::string& grund,
                                                const char* const* texts) {
  // Without an explicit list, the columns with marking 2 are dashed. In the families here these
  // are the utilisation columns, for example U_x, U_y and U of the columns.
  std::vector<int> markiert;
  for (int k = 0; k < keys_; ++k)
    if (family_[k].Markierung == 2) markiert.push_back(k);
  Row_nicht_nachgewiesen(values, number, grund, markiert, texts);
}

// Takes a row whose check was not made. The other values stay readable, while the listed
// utilisation columns show dashes. The row does not enter the maximum or the count of rated rows;
// its number and reason are kept for the line that End prints below the table.
void Holz_Tab_Protokoll::Row_nicht_nachgewiesen(const double* values, int number, const std::string& grund,
                                                const std::vector<int>& ausnutzung, const char* const* texts) {
  if (arrays_.empty() || rows_ >= max_rows_) return;
  // A copy is needed because the caller's values are constant and may be used again for a second
  // table.
  std::vector<double> v(values, values + keys_);
  // Keys outside the family and text columns are passed over, since a dash value makes sense only
  // in a number cell.
  for (int k : ausnutzung)
    if (k >= 0 && k < keys_ && !Is_Text(k)) v[static_cast<std::size_t>(k)] = kQdl_Dashes;
  Zeile_speichern(v.data(), texts);
  nicht_nachgewiesen_.push_back({number, grund});
}

void Holz_Tab_Protokoll::Write(FILE* doc, const std::vector<int>& keys, const int title_counts[3],
                               const std::vector<std::string>& titles, int descriptors, int flags) const {
  if (doc == nullptr || rows_ <= 0 || arrays_.empty()) return;
  const int n = static_cast<int>(keys.size());
  std::vector<QdlTabelle_Spalte> cols;
  // There can be more descriptors than printed columns. The larger of the two counts is prepared,
  // and the loop fills only the first n.
  Init_QdlTabelle_Spalten(std::max(n, descriptors), cols);
  for (int c = 0; c < n; ++c) {
    const int key = keys[static_cast<std::size_t>(c)];
    const Holz_Tab_Spalte& s = family_[key];
    QdlTabelle_Spalte& q = cols[static_cast<std::size_t>(c)];
    const auto t = titel_.find(key);
    // A heading set for this table wins over the fixed one of the family. The pointer leads into
    // titel_, and the cell pointers lead into arrays_, so both must stay untouched until
    // QdlTabelle returns.
    q.heading = t != titel_.end() ? t->second.c_str() : s.Titel;
    q.unit = s.Einheit;
    q.width = s.Breite;
    // A text column's decimals give the writer the bytes of its cells.
    q.decimals = Is_Text(key) ? Holz_Zellenbytes(s.Breite) : s.Nachkomma;
    // The column takes its whole array by key, so one stored row set can be printed with different
    // choices and orders of columns.
    q.values = arrays_[static_cast<std::size_t>(key)];
    q.factor = 1.0;
    q.bold_mark = s.Markierung;  // the marking goes into the bold field
  }
  // The row texts hang on the first column, and only when at least one row lacks values. A table
  // of ordinary rows is written without them.
  if (ohne_werte_ > 0 && n > 0) cols[0].row_texts = zeilentexte_.data();
  QdlTabelle(doc, n, rows_, cols.data(), nullptr, nullptr, 0, flags, title_counts, titles.data(), 0, nullptr);
}

// Writes the collected table and its verdict lines, then frees the arrays. With no document or no
// rows nothing is written, but the clean-up below still runs.
void Holz_Tab_Protokoll::End(FILE* doc, const Holz_Tab_Def& def) {
  if (doc != nullptr && rows_ > 0 && !arrays_.empty()) {
    std::vector<std::string> titles;
    // One count for each of the three title levels; the titles themselves lie one after the other
    // in a single list. A table with Titel, Untertitel and Untertitel2 gives three titles and the
    // counts 1, 2, 0. A null title is left out and not counted.
    int counts[3] = {0, 0, 0};
    if (def.Titel != nullptr) {
      titles.emplace_back(def.Titel);
      counts[0] = 1;
    }
    if (def.Untertitel != nullptr) {
      titles.emplace_back(def.Untertitel);
      counts[1] = 1;
    }
    if (def.Untertitel2 != nullptr) {
      titles.emplace_back(def.Untertitel2);
      ++counts[1];
    }
    if (def.Titel3 != nullptr) {
      titles.emplace_back(def.Titel3);
      counts[2] = 1;
    }
    if (def.Titel3_2 != nullptr) {
      titles.emplace_back(def.Titel3_2);
      ++counts[2];
    }
    Write(doc, def.Spalten, counts, titles);
    // First comes one line for each element not proved, then the verdict on the rated ones. If no
    // row was rated there is no verdict line, since the maximum would still be its starting 0.
    // With 5 rated walls and 1 not proved, the line speaks of the remaining ones.
    if (def.Urteil) {
      for (const Nicht_nachgewiesen& n : nicht_nachgewiesen_)
        Print_QdlTabelle_Titel(doc, "%s", Holz_Nicht_nachgewiesen_Text(n.Nummer, n.Grund).c_str());
      if (bewertet_ > 0)
        Print_QdlTabelle_Titel(doc, "%s",
                               Holz_Urteil_Text(max_U_, !nicht_nachgewiesen_.empty() || ohne_werte_ > 0).c_str());
    }
  }
  nicht_nachgewiesen_.clear();
  zeilentexte_.clear();
  ohne_werte_ = 0;
  // From here on arrays_ is empty again, so further rows are refused until the next head step.
  Release();
}

void Holz_Tab_Protokoll::Release() {
  // uFreeN_ gets the address of the pointer. Clearing the list afterwards marks the protocol as
  // having no table open, and makes a second Release do nothing.
  for (void*& a : arrays_) uFreeN_(&a);
  arrays_.clear();
}

// Keeps its own copy of the heading, because callers build it from temporary strings and Write
// later passes only a pointer to it.
void Holz_Tab_Protokoll::Spaltentitel(int key, std::string titel) { titel_[key] = std::move(titel); }

// A protocol is found by the address of its column family and a slot number, so a family must be
// one lasting array and not a temporary copy. `keys` counts only when the protocol is first made.
// The returned reference stays valid because Release empties protocols without removing them.
Holz_Tab_Protokoll& Holz_Tab_Protokolle::Get(const Holz_Tab_Spalte* family, int keys, int platz) {
  std::unique_ptr<Holz_Tab_Protokoll>& p = protokolle_[{family, platz}];
  if (p == nullptr) p = std::make_unique<Holz_Tab_Protokoll>(family, keys);
  return *p;
}

void Holz_Tab_Protokolle::Release() {
  for (auto& [family, p] : protokolle_) p->Release();
}

namespace {

// One piece of a text: a character, or a markup code "╬x" (or "╬{...}")
// that must not be split.
struct Text_Stueck {
  // Length in the UTF-8 string. Positions in the text move by this, widths by `chars`: "ü" is 2
  // bytes and 1 character.
  std::size_t bytes;
  int chars;           // characters of the document (code page 850)
  bool markup;
  char code;           // the markup letter
};

// Length of a UTF-8 character from its first byte: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte counts as 1, so a scan moves forward even in a damaged text.
std::size_t Utf8_Bytes(unsigned char b) { return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4; }

// Reads the piece that starts at byte i, which must lie inside the string. The byte counts are
// held to the end of the string, so adding them up cannot run past it.
Text_Stueck Naechstes_Stueck(const std::string& s, std::size_t i) {
  static const std::string kZeichen = "╬";
  const std::size_t n = Utf8_Bytes(static_cast<unsigned char>(s[i]));
  // A "╬" with nothing behind it has no markup letter and is taken as an ordinary character.
  if (s.compare(i, kZeichen.size(), kZeichen) != 0 || i + kZeichen.size() >= s.size())
    return {std::min(n, s.size() - i), 1, false, 0};
  const std::size_t at = i + kZeichen.size();
  if (s[at] == '{') {
    // A braced code reaches to its closing brace, or to the end of the text when there is none.
    // Each byte that is not a UTF-8 continuation counts as one character, plus one for the "╬":
    // "╬{ab}" has 7 bytes and 5 characters.
    const std::size_t close = s.find('}', at);
    const std::size_t end = close == std::string::npos ? s.size() : close + 1;
    int chars = 1;
    for (std::size_t k = at; k < end; ++k) chars += (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80;
    return {end - i, chars, true, '{'};
  }
  // The short form is the sign and one character: "╬b" has 4 bytes and 2 characters. In "╬\\c0k╬r"
  // the markup is thus the sign and the backslash, and "c0k" is ordinary text.
  const std::size_t m = Utf8_Bytes(static_cast<unsigned char>(s[at]));
  return {std::min(kZeichen.size() + m, s.size() - i), 2, true, s[at]};
}

// Markup that stays open up to the next "╬r": bold, underline, script.
bool Oeffnet(char code) { return code == 'b' || code == 'u' || code == '\\' || code == '/' || code == 's'; }

}  // namespace

// Cuts a text to max_chars characters, where markup counts too, without splitting a code or
// leaving markup open at the cut. "╬bAusnutzung╬r" cut to 8 first keeps "╬bAusnut"; two letters
// are then given back for the closing code, which leaves "╬bAusn╬r", again 8 characters.
std::string Holz_Text_kuerzen(const std::string& s, int max_chars) {
  // One entry per piece taken, so that the cut can step back piece by piece and still know the
  // length, the width and the markup state at each point.
  struct Teil {
    std::size_t end;  // bytes of the text up to and with this piece
    int used;         // characters up to and with it
    bool open;        // markup open after it
    bool opens;       // the piece is the markup that opens
  };
  std::vector<Teil> teile;
  std::size_t i = 0;
  int used = 0;
  bool open = false, cut = false;
  while (i < s.size()) {
    const Text_Stueck t = Naechstes_Stueck(s, i);
    if (used + t.chars > max_chars) {
      cut = true;
      break;
    }
    i += t.bytes;
    used += t.chars;
    const bool opens = t.markup && Oeffnet(t.code);
    // "╬r" closes whatever is open, an opening code opens, and other codes leave the state as it
    // was.
    if (t.markup) open = t.code == 'r' ? false : (opens ? true : open);
    teile.push_back({i, used, open, opens});
  }
  // A text that fits is returned unchanged. The steps below are needed only after a cut.
  if (!cut) return s;
  // A cut inside open markup closes it within the cell: drop pieces until
  // "╬r" fits (or the markup is no longer open).
  while (!teile.empty() && teile.back().open && teile.back().used + 2 > max_chars) teile.pop_back();
  // No markup is left open over nothing.
  while (!teile.empty() && teile.back().opens) teile.pop_back();
  // The state after the last piece left decides. If pieces were dropped back to before the opening
  // code, there is nothing to close.
  const bool close = !teile.empty() && teile.back().open;
  std::string out = s.substr(0, teile.empty() ? 0 : teile.back().end);
  if (close) out += "╬r";
  return out;
}

std::string Holz_Zellentext(const char* text, int cell) {
  if (text == nullptr || cell < 1) return std::string();
  // One character less than the column width is used, so a width of 7 takes up to 6 characters,
  // markup included.
  return Holz_Text_kuerzen(text, cell - 1);
}

// Counts what the reader sees: in "╬bU╬r" only the U, so 1. Braced codes count nothing either.
int Holz_Sichtbare_Zeichen(const std::string& s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size();) {
    const Text_Stueck t = Naechstes_Stueck(s, i);
    if (!t.markup) n += t.chars;
    i += t.bytes;
  }
  return n;
}

// Cuts like Holz_Text_kuerzen, but markup takes no width; a second limit holds the bytes.
// "╬bAusnutzung╬r" in a cell of 5 keeps 4 letters and gives "╬bAusn╬r", 12 bytes. If only 10 bytes
// are allowed, the bytes stop it earlier, at "╬bAu╬r".
std::string Holz_Zellentext_sichtbar(const char* text, int cell, std::size_t max_bytes) {
  static const std::size_t kSchluss = std::string("╬r").size();
  if (text == nullptr || cell < 1) return std::string();
  const std::string s(text);
  const int max_chars = cell - 1;
  struct Teil {
    std::size_t end;  // bytes up to and with this piece
    bool open;        // markup open after it
    bool markup;
  };
  std::vector<Teil> teile;
  int used = 0;
  bool open = false, cut = false;
  for (std::size_t i = 0; i < s.size();) {
    const Text_Stueck t = Naechstes_Stueck(s, i);
    const int chars = t.markup ? 0 : t.chars;
    // Room for a closing "╬r" is kept in the bytes while markup is open.
    const bool opens = t.markup && Oeffnet(t.code);
    const bool open_danach = t.markup ? (t.code == 'r' ? false : (opens ? true : open)) : open;
    // i still points before this piece, so this is the length with the piece and, if markup is
    // open after it, with its closing code. Testing it before the piece is taken ensures that the
    // close added below fits.
    const std::size_t bytes = i + t.bytes + (open_danach ? kSchluss : 0);
    if (used + chars > max_chars || bytes > max_bytes) {
      cut = true;
      break;
    }
    i += t.bytes;
    used += chars;
    open = open_danach;
    teile.push_back({i, open, t.markup});
  }
  if (!cut) return s;
  // Markup after the last character kept shows nothing: leave it out.
  while (!teile.empty() && teile.back().markup) teile.pop_back();
  // A dropped "╬r" leaves the last character inside open markup, so the close is put back here. If
  // an opening code was dropped, the earlier state holds and nothing is added.
  const bool close = !teile.empty() && teile.back().open;
  std::string out = s.substr(0, teile.empty() ? 0 : teile.back().end);
  if (close) out += "╬r";
  return out;
}

std::string Holz_Urteil_Text(double max_U, bool uebrige) {
  char line[128];
  // When some rows were not rated, the verdict must not read as if it covered the whole table, so
  // it speaks of the remaining elements.
  const char* wer = uebrige ? " der übrigen" : "";
  // The small margin above 1 keeps rounding in the calculation from failing a check that is just
  // fully used: 1.0008 is shown as 1.00 and counts as fulfilled. The comparison uses the unrounded
  // value.
  if (max_U > 1.001)
    Format_Text(line, sizeof line, "=> Ausnutzung%s: ╬bU = %.2lf Nachweis nicht erfüllt !!!╬r", wer, max_U);
  else
    Format_Text(line, sizeof line, "=> Ausnutzung%s: ╬bU = %.2lf Nachweis erfüllt ╬r", wer, max_U);
  return line;
}

std::string Holz_Nicht_nachgewiesen_Text(int number, const std::string& grund) {
  // The wording comes from the same function as the text of rows without values, so a reason reads
  // alike below the table and inside it.
  return Format_String("=> Nr. %d: ╬b", number) + Nicht_nachgewiesen_Text(grund) + "╬r";
}

// ---------------------------------------------------------- timber columns

namespace {

// One step of a table with one protocol: the head sizes the arrays by
// `rows`; a row step asks `fill`(values, U) whether the element takes part
// and for its values, and takes the row as not proved when `grund` names
// why its check was not made, as a row without values when none of the
// element's checks was made (`ohne_werte`: its blocks hold nothing of
// it); the end step writes the table `def`() describes.
constexpr int kMax_Schluessel = 32;  // keys of the largest family

// The row of element `number` by its check: its values and the
// utilisation U when the check was made, not proved for `grund`, or without
// values when none of its checks was made (`ohne_werte`).
void Zeile_nach_Grund(Holz_Tab_Protokoll& p, const double* v, double U, int number, const std::string& grund,
                      bool ohne_werte) {
  // The order matters: an element with no check made has a reason as well, and must not end in the
  // last branch, which would print stored values that no check produced.
  if (ohne_werte) p.Row_ohne_Werte(number, grund);
  else if (grund.empty()) p.Row(v, U);
  else p.Row_nicht_nachgewiesen(v, number, grund);
}

// A wall none of whose checks was made, in a table of values its blocks
// hold (support forces, the sides' fasteners): its row without values,
// named by its reasons. False for every other wall.
bool Zeile_ohne_Nachweise(Holz_Tab_Protokoll& p, int number, const Objekt_Result* result) {
  // True means that the element is finished and the caller must not add a second row. The reason
  // combines those of all the wall's checks, because these tables belong to no single check of
  // their own.
  if (!Is_Holztafel_ohne_Nachweise(result)) return false;
  p.Row_ohne_Werte(number, Get_Holztafel_Gruende(result));
  Holz_Tab_State().Zeilen = p.Rows();
  return true;
}

// Carries the three steps for tables that fill one protocol. `fill` is called only in the row step
// and `def` only in the end step. When `fill` answers false the element gets no row, so a table
// can hold fewer rows than announced, and prints nothing if every element is left out.
template <class Fill, class Def>
void Tabellen_Schritt(FILE* doc, Holz_Tab_Protokoll& p, int step, int rows, Fill fill, Def def, int number = 0,
                      const std::string& grund = std::string(), bool ohne_werte = false) {
  switch (step) {
    case 0:
      p.Head(rows);
      Holz_Tab_State().Zeilen = 0;
      break;
    case 1: {
      // The buffer has to hold all keys of each family passed through here. The largest of them is
      // kGurt with 23, so a family that grows past the limit needs the constant raised first.
      std::vector<double> v(kMax_Schluessel, 0.0);
      double U = 0.0;
      if (fill(v.data(), &U)) {
        Zeile_nach_Grund(p, v.data(), U, number, grund, ohne_werte);
        Holz_Tab_State().Zeilen = p.Rows();
      }
      break;
    }
    // The definition is built before End starts, which gives `def` the chance to set headings on
    // the protocol in time for the table being written.
    case 2: p.End(doc, def()); break;
    default: break;
  }
}

}  // namespace

namespace {

// Keys of the column tables; Greek letters are the document font's bytes
// (β 0xBB "╗", σ 0xCC "╠", λ 0xC5 "┼").
enum Stuetze_Key {
  // The order must match the rows of kStuetze, since a key is used as the index into both the
  // columns and the values. The six keys of the x axis and the six of the y axis must also keep
  // the same inner order, because Stuetze_Zeile writes them by offset.
  S_Nr, S_fc0k, S_fc0d, S_h, S_A, S_betac, S_Fcd, S_sigcd,
  S_ix, S_kx, S_kcx, S_lrelx, S_lamx, S_Ux,
  S_iy, S_ky, S_kcy, S_lrely, S_lamy, S_Uy, S_U, S_Anzahl
};

// Each row gives heading, unit, width, decimals and marking. Marking 2 stands at the utilisations:
// it is passed on to the table writer, and it selects the cells that show dashes when the check
// was not made.
const Holz_Tab_Spalte kStuetze[S_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"f╬\\c0k╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"f╬\\c0d╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"h", "m", 7, 2, 0},
    {"A", "mm╬/2╬r", 7, 0, 0},
    {"╗╬\\c", "-", 6, 3, 0},
    {"F╬\\c,d", "N", 7, 0, 0},
    {"╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"i╬\\rx╬r", "mm", 5, 1, 0},
    {"k╬\\x╬r", "-", 6, 3, 0},
    {"k╬\\cx╬r", "-", 6, 3, 0},
    {"┼╬\\rel,cx╬r", "-", 7, 4, 0},
    {"┼╬\\x╬r", "-", 6, 2, 0},
    {"U╬\\x╬r", "-", 6, 2, 2},
    {"i╬\\ry╬r", "mm", 5, 1, 0},
    {"k╬\\y╬r", "-", 6, 3, 0},
    {"k╬\\cy╬r", "-", 6, 3, 0},
    {"┼╬\\rel,cy╬r", "-", 7, 4, 0},
    {"┼╬\\y╬r", "-", 6, 2, 0},
    {"U╬\\y╬r", "-", 6, 2, 2},
    {"U", "-", 6, 2, 2},
};

// All column tables share this protocol. One table therefore has to be ended before the head of
// the next, which clears the rows; the second table collects its rows again.
Holz_Tab_Protokoll& Stuetze_Protokoll() { return Holz_Tab_State().Protokolle.Get(kStuetze, S_Anzahl); }

// One row of the column tables; false when neither buckling check is on.
bool Stuetze_Zeile(int number, const Holz_Daten& rec, double* v) {
  const Holz_Check_Stuetze& c = rec.Check_Stuetze;
  // A column with neither axis checked has no buckling result and is left out of the table
  // altogether.
  if (c.Knicken_x == 0 && c.Knicken_y == 0) return false;
  v[S_Nr] = number;
  v[S_fc0k] = c.f_c_k;
  v[S_fc0d] = c.f_c_d;
  v[S_h] = c.l_Knick / 1000.0;  // stored in mm, shown in m
  v[S_A] = c.A;
  v[S_betac] = c.beta_c;
  // The check keeps the force tension positive; F_c,d and σ_c,d are
  // printed compression positive, as the frame wall tables print their
  // compressive forces (a column in tension shows negative values).
  v[S_Fcd] = -c.N_d;
  v[S_sigcd] = -c.sigma;
  // The first key of each axis block; the loop adds the same offsets to both. For the y axis, f +
  // 3 is S_iy + 3 and so S_lrely.
  const int first[2] = {S_ix, S_iy};
  const int on[2] = {c.Knicken_x, c.Knicken_y};
  const double U_axis[2] = {c.eta_x, c.eta_y};
  for (int a = 0; a < 2; ++a) {
    const int f = first[a];
    const bool set = on[a] != 0;
    // An axis that was not checked shows dashes in all six cells, so its stored numbers cannot be
    // taken for results.
    v[f + 0] = set ? c.i[a] : kQdl_Dashes;
    v[f + 1] = set ? c.k[a] : kQdl_Dashes;
    v[f + 2] = set ? c.kc[a] : kQdl_Dashes;
    v[f + 3] = set ? c.lambda_rel[a] : kQdl_Dashes;
    v[f + 4] = set ? c.lambda[a] : kQdl_Dashes;
    v[f + 5] = set ? U_axis[a] : kQdl_Dashes;
  }
  v[S_U] = c.eta;
  return true;
}

void Stuetze_Tabelle(const timber::Holz_Regeln& regeln, FILE* doc, int table, int step, int extent, int number, const Holz_Daten* rec,
                     const Objekt_Result* result) {
  // No `ohne_werte` is passed, so a column is either rated or not proved, depending on whether
  // Get_Holzstuetze_Grund names a reason.
  Tabellen_Schritt(
      doc, Stuetze_Protokoll(), step, Holz_Tab_State().Anzahl_Stuetzen,
      [&](double* v, double* U) {
        if (rec == nullptr || !Stuetze_Zeile(number, *rec, v)) return false;
        *U = v[S_U];
        return true;
      },
      [&] { return Holz_Stuetze_Tab_Def(table, extent); }, number, Get_Holzstuetze_Grund(result));
}

}  // namespace

const Holz_Tab_Spalte* Holz_Stuetze_Spalten() { return kStuetze; }

// Chooses titles and columns. Tables 1 and 2 belong together: the first shows system data without
// a verdict, the second has no main title and carries the verdict. Any other table number gives
// the single combined table, wider in extent 2 than in extent 1.
Holz_Tab_Def Holz_Stuetze_Tab_Def(int table, int extent) {
  switch (table) {
    case 1:
      return {"Holzstützen", "Systemdaten", false, {S_Nr, S_fc0k, S_fc0d, S_h, S_A, S_betac, S_Fcd, S_sigcd}};
    case 2:
      return {nullptr, "Knicken", true,
              {S_Nr, S_ix, S_kx, S_kcx, S_lrelx, S_lamx, S_Ux, S_iy, S_ky, S_kcy, S_lrely, S_lamy, S_Uy, S_U}};
    default:
      if (extent == 2)
        return {"Holzstützen", "Knicken", true,
                {S_Nr, S_fc0d, S_h, S_A, S_Fcd, S_sigcd, S_ix, S_lamx, S_Ux, S_iy, S_lamy, S_Uy, S_U}};
      return {"Holzstützen", "Knicken", true, {S_Nr, S_fc0d, S_h, S_A, S_Fcd, S_sigcd, S_Ux, S_Uy, S_U}};
  }
}

void Print_Tabelle_Stuetze_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result) {
  Stuetze_Tabelle(regeln, doc, 1, step, extent, number, rec, result);
}
void Print_Tabelle_Stuetze_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result) {
  Stuetze_Tabelle(regeln, doc, 2, step, extent, number, rec, result);
}
void Print_Tabelle_Stuetze_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result) {
  Stuetze_Tabelle(regeln, doc, 3, step, extent, number, rec, result);
}

// ----------------------------------------------------------- anchor forces

namespace {

constexpr int A_Anzahl = kAnker_Anzahl;
constexpr std::array<Holz_Tab_Spalte, A_Anzahl> kAnker = Holz_Anker_Spalten(5);

// Situation codes of the combination that gives the minimum forces.
constexpr int kSituation_EQU = 11;
constexpr int kSituation_EB = 7;

// The array's address serves as the key of this protocol, so kAnker must remain one object of
// static storage.
Holz_Tab_Protokoll& Anker_Protokoll() { return Holz_Tab_State().Protokolle.Get(kAnker.data(), A_Anzahl); }

}  // namespace

std::string Holz_Anker_Kombination(int situation, int edge_field_only) {
  // The situation part has three characters in each case and the mark behind it one, so the stars
  // stand in line: "EQU*", "EB  " or four blanks.
  const char* part = situation == kSituation_EQU ? "EQU" : situation == kSituation_EB ? "EB " : "   ";
  return std::string(part) + (edge_field_only != 0 ? "*" : " ");
}

void Print_Tabelle_Ankerkraefte(FILE* doc, int step, int, int number, const Holz_Daten* rec,
                                const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Anker_Protokoll();
  // The flag lives in the shared state because rows and end are separate calls: a row sets it, and
  // the end step reads it.
  bool& fussnote = Holz_Tab_State().Anker_Fussnote;
  switch (step) {
    case 0:
      p.Head(Holz_Tab_State().Anzahl_Waende);
      Holz_Tab_State().Zeilen = 0;
      fussnote = false;
      break;
    case 1: {
      if (rec == nullptr || rec->Check_Anker.Schalter == 0) break;
      // A wall none of whose checks was made has no support forces either.
      if (Zeile_ohne_Nachweise(p, number, result)) break;
      // Read only after the case without any check is dealt with, so such a wall cannot call up
      // the footnote.
      const Holz_Check_Anker& a = rec->Check_Anker;
      const std::string mark = Holz_Anker_Kombination(a.Lastgruppe, a.Nur_Randfeld);
      // One wall with this option is enough for the footnote. Later walls without it do not take
      // it back.
      if (a.Nur_Randfeld != 0) fussnote = true;
      // The last value belongs to the text column and is not read; its text comes through `texts`.
      // `mark` has to outlive the call of Row, which copies it.
      const double v[A_Anzahl] = {static_cast<double>(number), a.A_min_links, a.A_min_rechts, 0.0};
      const char* const texts[A_Anzahl] = {nullptr, nullptr, nullptr, mark.c_str()};
      p.Row(v, 0.0, texts);
      Holz_Tab_State().Zeilen = p.Rows();
      break;
    }
    case 2: {
      Holz_Tab_Def def{"Wandtafel minimale Auflagerkräfte (Bemessungslasten)",
                       "negative Auflagerkräfte bedeuten Zuganker", false, {kAnker_Nr, kAnker_links, kAnker_rechts, kAnker_Komb}};
      // The footnote becomes a second line at the level of the subtitle, so it appears only when a
      // star can stand in the table.
      if (fussnote) def.Untertitel2 = "* = Von Linienlasten wird nur der Anteil des Randfeldes berücksichtigt";
      p.End(doc, def);
      fussnote = false;
      break;
    }
    default: break;
  }
}

// ------------------------------------------------------------- deformation

namespace {

// Three lists follow this order: the keys, the rows of kVerformung and the values in
// Verformung_Tabelle. A new key needs its place in all three.
enum Verformung_Key {
  V_Nr, V_Kser, V_kc90, V_Ar, V_l1, V_Gmean, V_E0mean, V_fc90, V_uzul,
  V_sigc90, V_Kd, V_uk, V_uG, V_uE, V_uv, V_sumu, V_U, V_Anzahl
};

// Σ is the document font's byte 0xB2 ("▓"), σ 0xCC ("╠").
const Holz_Tab_Spalte kVerformung[V_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    // Slip modulus of the fastener lines and the panel's stiffness F/u:
    // forces per displacement, N/mm.
    {"K╬\\ser╬r", "N/mm", 7, 1, 0},
    {"k╬\\c90╬r", "-", 5, 2, 0},
    {"A╬\\r╬r", "mm", 6, 0, 0},
    {"l╬\\1╬r", "mm", 5, 0, 0},
    {"G╬\\mean╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"E╬\\0,mean╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"f╬\\c90╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"u╬\\zul╬r", "mm", 5, 1, 0},
    {"╠╬\\c90╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"K╬\\d╬r", "N/mm", 8, 2, 0},
    {"u╬\\k╬r", "mm", 7, 2, 0},
    {"u╬\\G╬r", "mm", 7, 2, 0},
    {"u╬\\E╬r", "mm", 7, 2, 0},
    {"u╬\\v╬r", "mm", 7, 2, 0},
    {"▓ u", "mm", 7, 2, 0},
    {"U", "-", 6, 2, 2},
};

Holz_Tab_Protokoll& Verformung_Protokoll() { return Holz_Tab_State().Protokolle.Get(kVerformung, V_Anzahl); }

void Verformung_Tabelle(const timber::Holz_Regeln& regeln, FILE* doc, int table, int step, int extent, int number, const Holz_Daten* rec,
                        const Objekt_Result* result) {
  Tabellen_Schritt(
      doc, Verformung_Protokoll(), step, Holz_Tab_State().Anzahl_Waende,
      [&](double* v, double* U) {
        if (rec == nullptr || rec->Check_Verformung.Schalter == 0) return false;
        // The values of the deformation check as stored, no conversion.
        const Holz_Verformung& f = rec->Check_Verformung;
        // The values are assigned by position, not by key. One swapped or left out would shift the
        // rest under wrong headings, and missing ones at the end would silently become 0.
        const double row[V_Anzahl] = {static_cast<double>(number), f.K_Schlupf, f.kc90, f.A_mittel, f.a_lichte,
                                      f.G_mittel, f.E_mittel, f.f_Lager, f.u_zul, f.sigma_c90, f.Steifigkeit,
                                      f.u_k, f.u_G, f.u_E, f.u_v, f.u, f.Ausnutzung};
        std::copy(row, row + V_Anzahl, v);
        *U = f.Ausnutzung;
        return true;
      },
      [&] { return Holz_Verformung_Tab_Def(table, extent); }, number, Get_Holztafel_Grund(result, kHT_Verformung),
      Is_Holztafel_ohne_Nachweise(result));
}

}  // namespace

const Holz_Tab_Spalte* Holz_Verformung_Spalten() { return kVerformung; }

// In the long form the permissible displacement stands with the system data and the utilisation in
// the second table. The combined forms put both into one table, so the verdict there has its limit
// beside it.
Holz_Tab_Def Holz_Verformung_Tab_Def(int table, int extent) {
  static const char* const kTitel = "Wandtafel Verformung im Grenzzustand der Tragfähigkeit";
  switch (table) {
    case 1:
      return {kTitel, "Systemdaten", false, {V_Nr, V_Kser, V_kc90, V_Ar, V_l1, V_Gmean, V_E0mean, V_fc90, V_uzul}};
    case 2:
      return {nullptr, "Verformungen", true, {V_Nr, V_sigc90, V_Kd, V_uk, V_uG, V_uE, V_uv, V_sumu, V_U}};
    default:
      if (extent == 2)
        return {kTitel, nullptr, true,
                {V_Nr, V_Kser, V_fc90, V_sigc90, V_Kd, V_uk, V_uG, V_uE, V_uv, V_sumu, V_uzul, V_U}};
      return {kTitel, nullptr, true, {V_Nr, V_uk, V_uG, V_uE, V_uv, V_sumu, V_uzul, V_U}};
  }
}

void Print_Tabelle_VerformungT_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                    const Objekt_Result* result) {
  Verformung_Tabelle(regeln, doc, 1, step, extent, number, rec, result);
}
void Print_Tabelle_VerformungT_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                    const Objekt_Result* result) {
  Verformung_Tabelle(regeln, doc, 2, step, extent, number, rec, result);
}
void Print_Tabelle_VerformungT_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                    const Objekt_Result* result) {
  Verformung_Tabelle(regeln, doc, 3, step, extent, number, rec, result);
}

// ------------------------------------------------------------------- studs

namespace {

enum Rippen_Key {
  R_Nr, R_fc0k, R_fc0d, R_h, R_A, R_i, R_k, R_kc, R_betac, R_fRippe, R_lrel, R_lam, R_FV, R_Fcd, R_sigcd, R_U,
  R_FV3, R_lamR, R_lamI, R_fc0dR, R_fc0dI, R_FcdR, R_sigcdR, R_FcdI, R_sigcdI, R_UR, R_UI, R_Anzahl
};

const Holz_Tab_Spalte kRippen[R_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"f╬\\c0k╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"f╬\\c0d╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"h", "m", 7, 2, 0},
    {"A", "mm╬/2╬r", 7, 0, 0},
    {"i╬\\r╬r", "mm", 5, 1, 0},
    {"k", "-", 6, 3, 0},
    {"k╬\\c╬r", "-", 6, 3, 0},
    {"╗╬\\c╬r", "-", 6, 3, 0},
    {"f╬\\Rippe╬r", "-", 6, 3, 0},
    {"┼╬\\rel,c╬r", "-", 7, 4, 0},
    {"┼", "-", 7, 2, 0},
    {"F╬\\V╬r", "N", 7, 0, 0},
    {"F╬\\c,d╬r", "N", 7, 0, 0},
    {"╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"U", "-", 6, 2, 2},
    {"F╬\\V╬r", "N", 6, 0, 0},
    {"┼╬\\c,d R╬r", "-", 6, 2, 0},
    {"┼╬\\c,d I╬r", "-", 6, 2, 0},
    {"f╬\\c0d R╬r", "N/mm╬/2╬r", 6, 1, 0},
    {"f╬\\c0d I╬r", "N/mm╬/2╬r", 6, 1, 0},
    {"F╬\\c,d R╬r", "N", 7, 0, 0},
    {"╠╬\\c,d R╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"F╬\\c,d I╬r", "N", 7, 0, 0},
    {"╠╬\\c,d I╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"U╬\\R╬r", "-", 6, 2, 2},
    {"U╬\\I╬r", "-", 6, 2, 2},
};

// The outer-stud and the inner-stud table of one operation: the same rows.
Holz_Tab_Protokoll& Rippen_Protokoll(bool inner) {
  // The outer and inner tables are filled in the same pass and are open at the same time. Their
  // shared family would lead both to one protocol, so the slot number keeps them apart.
  return Holz_Tab_State().Protokolle.Get(kRippen, R_Anzahl, inner ? 1 : 0);
}

// One row of the outer (inner = false) or the inner studs; the columns of
// the combined table carry both.
void Rippen_Zeile(int number, const Holz_Check_Rippen& r, bool inner, double* v) {
  // The values of the outer studs lie in r itself and those of the inner ones in r.Innen. Both are
  // read through the same type, so one list of assignments serves both tables.
  const Holz_Check_Rippen_Werte& b = inner ? r.Innen : r;
  v[R_Nr] = number;
  v[R_fc0k] = b.f_c0_k;
  v[R_fc0d] = b.f_c0_d;
  v[R_h] = b.H_Rippe;
  v[R_A] = b.A_Rippe;
  v[R_i] = b.i_Knick;
  v[R_k] = b.k_Knick;
  v[R_kc] = b.kc;
  v[R_betac] = b.beta_c;
  v[R_fRippe] = b.Lastanteil;
  v[R_lrel] = b.lambda_rel;
  v[R_lam] = b.lambda;
  // The force F_V is the same for both kinds of stud and is therefore taken from r in either case,
  // not from b.
  v[R_FV] = r.Fh_N;
  v[R_Fcd] = inner ? b.F_innen : b.F_aussen;
  v[R_sigcd] = inner ? b.sigma_innen : b.sigma_aussen;
  v[R_U] = inner ? b.eta_innen : b.eta_aussen;
  // The columns of the combined table are filled whatever `inner` says. They read r and r.Innen
  // directly, so the row is complete with one call.
  v[R_FV3] = r.Fh_N;
  v[R_lamR] = r.lambda;
  v[R_lamI] = r.Innen.lambda;
  v[R_fc0dR] = r.f_c0_d;
  v[R_fc0dI] = r.Innen.f_c0_d;
  v[R_FcdR] = r.F_aussen;
  v[R_sigcdR] = r.sigma_aussen;
  v[R_FcdI] = r.Innen.F_innen;
  v[R_sigcdI] = r.Innen.sigma_innen;
  v[R_UR] = r.eta_aussen;
  v[R_UI] = r.Innen.eta_innen;
}

void Rippen_Tabelle(const timber::Holz_Regeln& regeln, FILE* doc, int table, int step, int extent, int number, const Holz_Daten* rec,
                    const Objekt_Result* result) {
  Holz_Tab_Protokoll& outer = Rippen_Protokoll(false);
  Holz_Tab_Protokoll& inner = Rippen_Protokoll(true);
  // Table 3 puts both kinds of stud into one row and uses only the outer protocol. The inner one
  // then gets neither head nor rows nor end.
  const bool two = table != 3;
  switch (step) {
    case 0:
      outer.Head(Holz_Tab_State().Anzahl_Waende);
      if (two) inner.Head(Holz_Tab_State().Anzahl_Waende);
      Holz_Tab_State().Zeilen = 0;
      break;
    case 1: {
      if (rec == nullptr || rec->Check_Rippen.Schalter == 0) break;
      const Holz_Check_Rippen& r = rec->Check_Rippen;
      double v[R_Anzahl];
      Rippen_Zeile(number, r, false, v);
      // The verdict covers U_R and U_I: the table that carries it takes both,
      // and the reasons of both when a check was not made.
      const double U_max = std::max(r.eta_aussen, r.Innen.eta_innen);
      // The two kinds have separate checks, so each can lack its proof for its own reason. When
      // both do, the combined reason is that of the outer studs.
      const std::string aussen = Get_Holztafel_Grund(result, kHT_Rippen_aussen);
      const std::string innen = Get_Holztafel_Grund(result, kHT_Rippen_innen);
      const std::string beide = aussen.empty() ? innen : aussen;
      const bool ohne_werte = Is_Holztafel_ohne_Nachweise(result);
      // With two tables the outer rows follow their own check only. In the combined table this row
      // must answer for both kinds, so it takes the larger utilisation and the reason of either.
      Zeile_nach_Grund(outer, v, two ? r.eta_aussen : U_max, number, two ? aussen : beide, ohne_werte);
      if (two) {
        // The buffer can be used again because the protocol has copied the outer row.
        Rippen_Zeile(number, r, true, v);
        // The inner table carries the verdict for both. With 0.92 outside and 0.75 inside, its row
        // shows 0.75 but the verdict below it says 0.92. For the same reason a missing outer check
        // leaves the inner utilisation dashed.
        Zeile_nach_Grund(inner, v, U_max, number, beide, ohne_werte);
      }
      Holz_Tab_State().Zeilen = outer.Rows();
      break;
    }
    case 2:
      if (table == 1) {
        outer.End(doc, {"Wandtafel Rippen", "Systemdaten Rippen außen", false,
                        {R_Nr, R_fc0k, R_fc0d, R_h, R_A, R_i, R_k, R_kc, R_betac, R_fRippe}});
        inner.End(doc, {"", "Systemdaten Rippen innen", false,
                        {R_Nr, R_fc0k, R_fc0d, R_h, R_A, R_i, R_k, R_kc, R_betac, R_fRippe}});
      } else if (table == 2) {
        // The outer table prints no verdict; it follows once, below the inner table, whose rows
        // were rated with both utilisations.
        outer.End(doc, {nullptr, "Beanspruchungen Rippen außen", false, {R_Nr, R_lrel, R_lam, R_FV, R_Fcd, R_sigcd, R_U}});
        inner.End(doc, {nullptr, "Beanspruchungen Rippen innen", true, {R_Nr, R_lrel, R_lam, R_Fcd, R_sigcd, R_U}});
      } else if (extent == 2) {
        outer.End(doc, {"Wandtafel vertikale Rippen", nullptr, true,
                        {R_Nr, R_FV3, R_lamR, R_lamI, R_fc0dR, R_fc0dI, R_FcdR, R_sigcdR, R_FcdI, R_sigcdI, R_UR, R_UI}});
      } else {
        outer.End(doc, {"Wandtafel vertikale Rippen", nullptr, true,
                        {R_Nr, R_FV3, R_FcdR, R_sigcdR, R_FcdI, R_sigcdI, R_UR, R_UI}});
      }
      break;
    default: break;
  }
}

}  // namespace

void Print_Tabelle_Rippen_Tab1_1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result) {
  Rippen_Tabelle(regeln, doc, 1, step, extent, number, rec, result);
}
void Print_Tabelle_Rippen_Tab2_1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result) {
  Rippen_Tabelle(regeln, doc, 2, step, extent, number, rec, result);
}
void Print_Tabelle_Rippen_Tab3_1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result) {
  Rippen_Tabelle(regeln, doc, 3, step, extent, number, rec, result);
}

// ------------------------------------------------------- compression chord

namespace {

// The keys ending in 6 are the narrower cells of the combined table.
enum Gurt_Key {
  G_Nr, G_E005, G_fc0k, G_l, G_A, G_i, G_k, G_kc, G_betac, G_lrel, G_lam, G_FV, G_Fcd, G_fc0d, G_sigcd, G_U,
  G_E005_6, G_l_6, G_A_6, G_lam_6, G_FV_6, G_fc0d_6, G_sigcd_6, G_Anzahl
};

// The last seven columns repeat earlier quantities one character narrower, which gives the
// combined table room for more columns. They need their own keys because the width belongs to the
// column.
const Holz_Tab_Spalte kGurt[G_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"E╬\\0,05╬r", "N/mm╬/2╬r", 7, 0, 0},
    {"f╬\\c0k╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"l", "m", 7, 2, 0},
    {"A", "mm╬/2╬r", 7, 0, 0},
    {"i╬\\r╬r", "mm", 5, 1, 0},
    {"k", "-", 6, 3, 0},
    {"k╬\\c", "-", 6, 3, 0},
    {"╗╬\\c", "-", 6, 3, 0},
    {"┼╬\\rel,c╬r", "-", 7, 4, 0},
    {"┼", "-", 7, 2, 0},
    {"F╬\\V╬r", "N", 7, 0, 0},
    {"F╬\\c,d╬r", "N", 7, 0, 0},
    {"f╬\\c0d╬r", "N/mm╬/2╬r", 7, 1, 0},
    {"╠╬\\c,d╬r", "N/mm╬/2╬r", 7, 2, 0},
    {"U", "-", 6, 2, 2},
    {"E╬\\0,05╬r", "N/mm╬/2╬r", 6, 0, 0},
    {"l", "m", 6, 2, 0},
    {"A", "mm╬/2╬r", 6, 0, 0},
    {"┼", "-", 6, 2, 0},
    {"F╬\\V╬r", "N", 6, 0, 0},
    {"f╬\\c0d╬r", "N/mm╬/2╬r", 6, 1, 0},
    {"╠╬\\c,d╬r", "N/mm╬/2╬r", 6, 2, 0},
};

Holz_Tab_Protokoll& Gurt_Protokoll() { return Holz_Tab_State().Protokolle.Get(kGurt, G_Anzahl); }

void Gurt_Tabelle(const timber::Holz_Regeln& regeln, FILE* doc, int table, int step, int extent, int number, const Holz_Daten* rec,
                  const Objekt_Result* result) {
  Tabellen_Schritt(
      doc, Gurt_Protokoll(), step, Holz_Tab_State().Anzahl_Waende,
      [&](double* v, double* U) {
        if (rec == nullptr || rec->Check_Druckgurt.Schalter == 0) return false;
        const Holz_Check_Druckgurt& g = rec->Check_Druckgurt;
        // The wall length is the chord's buckling length, stored in mm.
        const double l_m = g.L_mm / 1000.0;
        // Ordered like Gurt_Key: first the 16 full columns, then the values of the narrow ones
        // once more. A change to a quantity must reach both places, or the two forms of the table
        // would disagree.
        const double row[G_Anzahl] = {static_cast<double>(number), g.E_Knick, g.f_c0_k, l_m, g.A_Gurt, g.i_Knick,
                                      g.k_Knick, g.kc, g.beta_c, g.lambda_rel, g.lambda, g.Fh_N, g.N_Gurt, g.f_c0_d,
                                      g.sigma_c, g.eta_Block, g.E_Knick, l_m, g.A_Gurt, g.lambda, g.Fh_N, g.f_c0_d,
                                      g.sigma_c};
        std::copy(row, row + G_Anzahl, v);
        *U = g.eta_Block;
        return true;
      },
      [&]() -> Holz_Tab_Def {
        // The tables of the long form split system data from stresses, and only the second has the
        // verdict. The combined forms take the narrow keys, with i, k and k_c added in extent 2.
        if (table == 1)
          return {"Wandtafel Druckgurt", "Systemdaten", false,
                  {G_Nr, G_E005, G_fc0k, G_l, G_A, G_i, G_k, G_kc, G_betac}};
        if (table == 2)
          return {nullptr, "Beanspruchungen", true, {G_Nr, G_lrel, G_lam, G_FV, G_Fcd, G_fc0d, G_sigcd, G_U}};
        if (extent == 2)
          return {"Wandtafel Druckgurt", nullptr, true,
                  {G_Nr, G_E005_6, G_l_6, G_A_6, G_i, G_k, G_kc, G_lam_6, G_FV_6, G_Fcd, G_fc0d_6, G_sigcd_6, G_U}};
        return {"Wandtafel Druckgurt", nullptr, true,
                {G_Nr, G_E005_6, G_l_6, G_A_6, G_FV_6, G_Fcd, G_fc0d_6, G_sigcd_6, G_U}};
      },
      number, Get_Holztafel_Grund(result, kHT_Druckgurt),
      Is_Holztafel_ohne_Nachweise(result));
}

}  // namespace

void Print_Tabelle_Druckgurt_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                  const Objekt_Result* result) {
  Gurt_Tabelle(regeln, doc, 1, step, extent, number, rec, result);
}
void Print_Tabelle_Druckgurt_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                  const Objekt_Result* result) {
  Gurt_Tabelle(regeln, doc, 2, step, extent, number, rec, result);
}
void Print_Tabelle_Druckgurt_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                  const Objekt_Result* result) {
  Gurt_Tabelle(regeln, doc, 3, step, extent, number, rec, result);
}

// ---------------------------------------------------------- sill pressure

namespace {

// The areas are ordered left, right, inner, but the stresses left, inner, right. The values in
// Schwelle_Tabelle must follow this. The last two keys repeat the forces of P_FRand and P_FInnen
// under shorter headings for the combined table.
enum Schwelle_Key {
  P_Nr, P_Aefli, P_Aefre, P_Aefin, P_x1, P_kc90, P_fv90d, P_fc90d, P_fRippe, P_FRand, P_FInnen, P_sigli, P_sigin,
  P_sigre, P_U, P_FRa, P_FIn, P_Anzahl
};

const Holz_Tab_Spalte kSchwelle[P_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"A╬\\ef,li╬r", "mm╬/2╬r", 7, 0, 0},
    {"A╬\\ef,re╬r", "mm╬/2╬r", 7, 0, 0},
    {"A╬\\ef,in╬r", "mm╬/2╬r", 7, 0, 0},
    {"x╬\\1╬r", "-", 5, 2, 0},
    {"k╬\\c90╬r", "-", 5, 2, 0},
    {"f╬\\v90d╬r", "N/mm", 6, 2, 0},  // shear flow capacity of the sheathing
    {"f╬\\c90d╬r", "N/mm╬/2╬r", 6, 2, 0},
    {"f╬\\Rippe╬r", "-", 6, 3, 0},
    {"F╬\\c,d Rand ╬r", "N", 7, 0, 0},
    {"F╬\\c,d Innen╬r", "N", 7, 0, 0},
    {"╠╬\\c,d li╬r", "N/mm╬/2╬r", 7, 3, 0},
    {"╠╬\\c,d in╬r", "N/mm╬/2╬r", 7, 3, 0},
    {"╠╬\\c,d re╬r", "N/mm╬/2╬r", 7, 3, 0},
    {"U", "-", 6, 2, 2},
    {"F╬\\c,d Ra╬r", "N", 7, 0, 0},
    {"F╬\\c,d In╬r", "N", 7, 0, 0},
};

Holz_Tab_Protokoll& Schwelle_Protokoll() { return Holz_Tab_State().Protokolle.Get(kSchwelle, P_Anzahl); }

void Schwelle_Tabelle(const timber::Holz_Regeln& regeln, FILE* doc, int table, int step, int extent, int number, const Holz_Daten* rec,
                      const Objekt_Result* result) {
  Tabellen_Schritt(
      doc, Schwelle_Protokoll(), step, Holz_Tab_State().Anzahl_Waende,
      [&](double* v, double* U) {
        if (rec == nullptr || rec->Check_Schwelle.Schalter == 0) return false;
        // The row below is filled by position in the order of Schwelle_Key, including its change
        // between areas and stresses. Swapping the inner and right stresses would still compile
        // and only show up in print.
        const Holz_Check_Schwelle& b = rec->Check_Schwelle;
        // R_B holds the vertical shear-flow capacity f_v,90,d of the sheathing.
        const double row[P_Anzahl] = {static_cast<double>(number), b.A_links, b.A_rechts, b.A_innen,
                                      b.Abminderung, b.kc90, b.R_B, b.f_c90_d, b.Lastanteil, b.F_Rand, b.F_Innen,
                                      b.sigma_links, b.sigma_innen, b.sigma_rechts, b.eta_Block, b.F_Rand,
                                      b.F_Innen};
        std::copy(row, row + P_Anzahl, v);
        *U = b.eta_Block;
        return true;
      },
      [&]() -> Holz_Tab_Def {
        if (table == 1)
          return {"Wandtafel Schwellenpressung", "Systemdaten", false,
                  {P_Nr, P_Aefli, P_Aefre, P_Aefin, P_x1, P_kc90, P_fv90d, P_fc90d, P_fRippe}};
        if (table == 2)
          return {nullptr, "Beanspruchungen", true, {P_Nr, P_FRand, P_FInnen, P_sigli, P_sigin, P_sigre, P_U}};
        if (extent == 2)
          return {"Wandtafel Schwellenpressung", nullptr, true,
                  {P_Nr, P_x1, P_kc90, P_fv90d, P_fc90d, P_fRippe, P_FRa, P_FIn, P_sigli, P_sigin, P_sigre, P_U}};
        return {"Wandtafel Schwellenpressung", nullptr, true, {P_Nr, P_fv90d, P_fc90d, P_sigli, P_sigin, P_sigre, P_U}};
      },
      number, Get_Holztafel_Grund(result, kHT_Schwelle),
      Is_Holztafel_ohne_Nachweise(result));
}

}  // namespace

void Print_Tabelle_Schwellenpressung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                          const Objekt_Result* result) {
  Schwelle_Tabelle(regeln, doc, 1, step, extent, number, rec, result);
}
void Print_Tabelle_Schwellenpressung_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                          const Objekt_Result* result) {
  Schwelle_Tabelle(regeln, doc, 2, step, extent, number, rec, result);
}
void Print_Tabelle_Schwellenpressung_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                          const Objekt_Result* result) {
  Schwelle_Tabelle(regeln, doc, 3, step, extent, number, rec, result);
}

// --------------------------------------------------------------- diaphragm

const char* Get_Tragfaehigkeit_Symbol() { return Projekt_Holz_Regeln().Eurocode() ? "F╬\\v,R" : "R╬\\"; }

const char* Get_Versagensart_Text(int index) {
  static constexpr const char* kBuchstabe[3] = {"V", "S", "B"};
  // Outside 0 to 2 a whole word is answered. Holz_Kapazitaet_Zelle recognises the failure by its
  // length and puts a question mark instead, so the word does not break the narrow cell.
  if (index < 0 || index > 2) return "unbekannt";
  return kBuchstabe[index];
}

namespace {

// The four capacity keys must stay next to each other in the order characteristic back, front,
// then design back, front, since Scheibe_Titel counts through them from D_Rkhi.
enum Scheibe_Key {
  D_Nr, D_Rkhi, D_Rkvo, D_Rdhi, D_Rdvo, D_kv1, D_kv2, D_fv0d, D_fv90d, D_sv0d, D_sv90d, D_u0, D_u90, D_U, D_Anzahl
};

// The headings of the fastener capacities follow the design code; they are
// set before each table is written (Scheibe_Titel).
const Holz_Tab_Spalte kScheibe[D_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"", "N", 7, 1, 0},
    {"", "N", 7, 1, 0},
    {"", "N", 7, 1, 0},
    {"", "N", 7, 1, 0},
    {"k╬\\v1╬r", "-", 4, 2, 0},
    {"k╬\\v2╬r", "-", 4, 2, 0},
    {"f╬\\v0d╬r", "N/mm", 6, 2, 0},
    {"f╬\\v90d╬r", "N/mm", 6, 2, 0},
    {"s╬\\v0d╬r", "N/mm", 6, 2, 0},
    {"s╬\\v90d╬r", "N/mm", 6, 2, 0},
    {"u╬\\0╬r", "-", 5, 2, 0},
    {"u╬\\90╬r", "-", 5, 2, 0},
    {"U", "-", 6, 2, 2},
};

Holz_Tab_Protokoll& Scheibe_Protokoll() { return Holz_Tab_State().Protokolle.Get(kScheibe, D_Anzahl); }

void Scheibe_Titel(const timber::Holz_Regeln& regeln) {
  // The symbol opens the subscript and each suffix closes it, so the two parts make a complete
  // heading only together, such as "R╬\\" with "d,vo╬r".
  const char* suffix[4] = {"k,hi╬r", "k,vo╬r", "d,hi╬r", "d,vo╬r"};
  for (int j = 0; j < 4; ++j)
    Scheibe_Protokoll().Spaltentitel(D_Rkhi + j, std::string(Get_Tragfaehigkeit_Symbol()) + suffix[j]);
}

// Characteristic capacity of one fastener of a side: the smallest of its
// four connections (outer and inner studs, top and bottom chord); 0 for a
// side without sheathing.
double Seite_Rk(const Holz_Daten& rec, int side) {
  // The test comes first because a bare side has no fastener to search for; its cell shows 0.
  if (!Is_Holz_Seite_beplankt(rec, side)) return 0.0;
  return Get_Holz_Massgebendes_VM(rec, side).Rk;
}

}  // namespace

void Print_Tabelle_Scheibe_Geamt(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result) {
  Tabellen_Schritt(
      doc, Scheibe_Protokoll(), step, Holz_Tab_State().Anzahl_Waende,
      [&](double* v, double* U) {
        if (rec == nullptr || rec->Check_Scheibe.Schalter == 0) return false;
        // The fastener capacities come from two sources: the characteristic ones are found again
        // from the record's connections, the design ones are taken from the stored check.
        const Holz_Check_Scheibe& b = rec->Check_Scheibe;
        // u_90 is −1.0 while not determined: printed as 0.
        const double row[D_Anzahl] = {static_cast<double>(number), Seite_Rk(*rec, 0), Seite_Rk(*rec, 1),
                                      b.F_VM_d[0], b.F_VM_d[1], rec->Schubfluss_Faktor, rec->Seiten_Faktor, b.R_A,
                                      b.R_B, b.Schubfluss, b.q_Beplankung, b.eta_A, b.eta_B < 0.0 ? 0.0 : b.eta_B,
                                      b.eta_Block};
        std::copy(row, row + D_Anzahl, v);
        *U = b.eta_Block;
        return true;
      },
      [&]() -> Holz_Tab_Def {
        // The headings are set here, in the end step, because the head step clears them.
        // Tabellen_Schritt calls this function before End, so they are in place when the table is
        // written.
        Scheibe_Titel(regeln);
        const char* titel = "Wandtafel Scheibenbeanspruchung";
        // The long form leaves out the fastener capacities: the tables of the two sides, which
        // come before this one, already list R_k and R_d.
        if (extent == 3)
          return {nullptr, titel, true, {D_Nr, D_kv1, D_kv2, D_fv0d, D_fv90d, D_sv0d, D_sv90d, D_u0, D_u90, D_U}};
        if (extent == 2)
          return {titel, nullptr, true,
                  {D_Nr, D_Rkhi, D_Rkvo, D_Rdhi, D_Rdvo, D_kv1, D_kv2, D_fv0d, D_fv90d, D_sv0d, D_sv90d, D_u0, D_u90,
                   D_U}};
        return {titel, nullptr, true, {D_Nr, D_fv0d, D_fv90d, D_sv0d, D_sv90d, D_U}};
      },
      number, Get_Holztafel_Grund(result, kHT_Scheibe),
      Is_Holztafel_ohne_Nachweise(result));
}

// ------------------------------------------------------- sheathing sides

std::string Holz_Kapazitaet_Zelle(double f, int index) {
  // Builds number and failure letter for one text cell, giving up decimals before digits. 12.34
  // with S gives "12.34 S". 1234.56 with V is 9 characters long with two decimals, so it becomes
  // "1234.6 V". 1234567 does not fit even without decimals and shows "****** V".
  constexpr std::size_t kMax = 8;  // cell of 9 bytes with its terminator
  const char* letter = Get_Versagensart_Text(index);
  if (std::strlen(letter) != 1) letter = "?";
  char text[64];
  for (int decimals = 2; decimals >= 0; --decimals) {
    Format_C(text, sizeof text, "%5.*lf %s", decimals, f, letter);
    if (std::strlen(text) <= kMax) return text;
  }
  // Six stars, a blank and the letter are again 8 characters. An oversized number is shown as such
  // rather than cut to a smaller one, and the kind of failure stays readable.
  return std::string("****** ") + letter;
}

namespace {

// The last two keys are text columns, since each holds a number together with a letter. They are
// therefore filled through `texts` and not through the values.
enum Seite_Key {
  B_Nr, B_tn, B_Myk, B_fhk, B_beta, B_Rk, B_Rd, B_fvk, B_fck, B_fvd, B_fcd, B_fv0d, B_fv90d, B_Anzahl
};

// The headings of R_k and R_d follow the design code; they are set before
// each table is written.
const Holz_Tab_Spalte kSeite[B_Anzahl] = {
    {"Nr.", "-", 4, 0, 0},
    {"t╬\\n╬r", "mm", 4, 0, 0},
    {"M╬\\yk╬r", "Nmm", 7, 1, 0},
    {"f╬\\hk╬r", "N/mm╬/2╬r", 6, 2, 0},
    {"╗", "-", 6, 3, 0},
    {"", "N", 7, 1, 0},
    {"", "N", 7, 1, 0},
    {"f╬\\vk╬r", "N/mm╬/2╬r", 4, 2, 0},
    {"f╬\\ck╬r", "N/mm╬/2╬r", 4, 2, 0},
    {"f╬\\vd╬r", "N/mm╬/2╬r", 5, 2, 0},
    {"f╬\\cd╬r", "N/mm╬/2╬r", 5, 2, 0},
    {"f╬\\v0d╬r", "TXT N/mm", 9, 0, 0},
    {"f╬\\v90d╬r", "TXT N/mm", 9, 0, 0},
};

// Both sides' tables are collected one after the other: one protocol.
Holz_Tab_Protokoll& Seite_Protokoll() { return Holz_Tab_State().Protokolle.Get(kSeite, B_Anzahl); }

void Seite_Tabelle(const timber::Holz_Regeln& regeln, FILE* doc, int side, int step, int number, const Holz_Daten* rec,
                   const Objekt_Result* result) {
  Holz_Tab_Protokoll& p = Seite_Protokoll();
  switch (step) {
    case 0:
      p.Head(Holz_Tab_State().Anzahl_Waende);
      Holz_Tab_State().Zeilen = 0;
      break;
    case 1: {
      // A wall gets a row only if the diaphragm check is on and this side has sheathing, so the
      // tables of back and front can differ in length. The sheathing test also has to come before
      // the search for the governing fastener.
      if (rec == nullptr || rec->Check_Scheibe.Schalter == 0 || !Is_Holz_Seite_beplankt(*rec, side)) break;
      // A wall none of whose checks was made: its fastener's values are no
      // result of the diaphragm check.
      if (Zeile_ohne_Nachweise(p, number, result)) break;
      const Holz_Check_Scheibe& b = rec->Check_Scheibe;
      const timber::VM_Ergebnis e = Get_Holz_Massgebendes_VM(*rec, side);
      // The fastener data come from the governing connection of this side, the panel strengths
      // from the check. The two zeros belong to the text columns and are not read.
      const double v[B_Anzahl] = {static_cast<double>(number), e.Eindringtiefe, e.Myk, e.fh1k, e.beta, e.Rk,
                                  b.F_VM_d[side], b.f4_k[side], b.f3_k[side], b.f4_d[side], b.f3_d[side], 0.0, 0.0};
      // The strings are held in variables because `texts` only points to them; they must last
      // until Row has copied them.
      const std::string c0 = Holz_Kapazitaet_Zelle(b.R_A_Seite[side], b.Index_A[side]);
      const std::string c90 = Holz_Kapazitaet_Zelle(b.R_B_Seite[side], b.Index_B[side]);
      // All entries start as null, so only the two text columns need setting.
      const char* texts[B_Anzahl] = {};
      texts[B_fv0d] = c0.c_str();
      texts[B_fv90d] = c90.c_str();
      // The utilisation is passed as 0 and plays no part, because this table has no verdict. The
      // diaphragm table judges both sides together.
      p.Row(v, 0.0, texts);
      Holz_Tab_State().Zeilen = p.Rows();
      break;
    }
    case 2: {
      // The symbol depends on the design code and the head step has cleared earlier headings, so
      // both are set just before the table is written.
      p.Spaltentitel(B_Rk, std::string(Get_Tragfaehigkeit_Symbol()) + "k╬r");
      p.Spaltentitel(B_Rd, std::string(Get_Tragfaehigkeit_Symbol()) + "d╬r");
      Holz_Tab_Def def{side == 0 ? "Wandtafel Scheibenbeanspruchung" : nullptr,
                       side == 0 ? "Beplankung hinten" : "Beplankung vorne", false,
                       {B_Nr, B_tn, B_Myk, B_fhk, B_beta, B_Rk, B_Rd, B_fvk, B_fck, B_fvd, B_fcd, B_fv0d, B_fv90d}};
      // The legend explains the letters of Get_Versagensart_Text that stand in the two capacity
      // columns. It forms the third title level, apart from the side's own title.
      def.Titel3 = "Versagen durch: V = Verbindungsmittel,  S = Schub,  B = Beulen";
      p.End(doc, def);
      break;
    }
    default: break;
  }
}

}  // namespace

void Print_Tabelle_Scheibe_Beplankung_hinten(const timber::Holz_Regeln& regeln, FILE* doc, int step, int number, const Holz_Daten* rec,
                                             const Objekt_Result* result) {
  Seite_Tabelle(regeln, doc, 0, step, number, rec, result);
}
void Print_Tabelle_Scheibe_Beplankung_vorne(const timber::Holz_Regeln& regeln, FILE* doc, int step, int number, const Holz_Daten* rec,
                                            const Objekt_Result* result) {
  Seite_Tabelle(regeln, doc, 1, step, number, rec, result);
}

// ---------------------------------------------------------------- dispatch

void Init_HolzResult_Tab(int* wall_tables, int* column_tables, int walls, int columns, int extent) {
  // The state is reset before any table is printed, because the head steps read the element counts
  // from it. Either output pointer may be null if the caller does not need that number.
  Holz_Tab_State().Neues_Kapitel(walls, columns);
  const bool short_form = extent == 1 || extent == 2;
  // The counts must fit the numbering in Print_HolzResult_Tab. The long form has 12 wall tables
  // because the sides have one each and sill, chord, studs and deformation are split in two; the
  // short forms combine these and leave out the sides.
  if (wall_tables != nullptr) *wall_tables = short_form ? 6 : 12;
  if (column_tables != nullptr) *column_tables = short_form ? 1 : 2;
}

// Leads one step of one table to its function. A table has to run through head, rows and end
// before the next begins, because several tables share a protocol. In the long form the order is
// sides, diaphragm, sill, chord, studs, deformation, anchors; the short forms keep it without the
// sides. A number with no match writes nothing.
void Print_HolzResult_Tab(FILE* doc, int kind, int table, int step, int number, double, double,
                          const Holz_Daten* rec, int extent, const Objekt_Result* result) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (kind == 0) {
    // The anchor forces close the wall tables in every extent; the other
    // wall tables follow.
    if ((extent == 3 && table == 12) || ((extent == 1 || extent == 2) && table == 6))
      Print_Tabelle_Ankerkraefte(doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 10)
      Print_Tabelle_VerformungT_Tab1(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 11)
      Print_Tabelle_VerformungT_Tab2(regeln, doc, step, extent, number, rec, result);
    else if ((extent == 1 || extent == 2) && table == 5)
      Print_Tabelle_VerformungT_Tab3(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 8)
      Print_Tabelle_Rippen_Tab1_1(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 9)
      Print_Tabelle_Rippen_Tab2_1(regeln, doc, step, extent, number, rec, result);
    else if ((extent == 1 || extent == 2) && table == 4)
      Print_Tabelle_Rippen_Tab3_1(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 6)
      Print_Tabelle_Druckgurt_Tab1(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 7)
      Print_Tabelle_Druckgurt_Tab2(regeln, doc, step, extent, number, rec, result);
    else if ((extent == 1 || extent == 2) && table == 3)
      Print_Tabelle_Druckgurt_Tab3(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 4)
      Print_Tabelle_Schwellenpressung_Tab1(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 5)
      Print_Tabelle_Schwellenpressung_Tab2(regeln, doc, step, extent, number, rec, result);
    else if ((extent == 1 || extent == 2) && table == 2)
      Print_Tabelle_Schwellenpressung_Tab3(regeln, doc, step, extent, number, rec, result);
    else if (extent == 3 && table == 1)
      Print_Tabelle_Scheibe_Beplankung_hinten(regeln, doc, step, number, rec, result);
    else if (extent == 3 && table == 2)
      Print_Tabelle_Scheibe_Beplankung_vorne(regeln, doc, step, number, rec, result);
    else if ((extent == 3 && table == 3) || ((extent == 1 || extent == 2) && table == 1))
      Print_Tabelle_Scheibe_Geamt(regeln, doc, step, extent, number, rec, result);
    return;
  }
  if (kind != 1) return;
  if (extent == 3) {
    // The long form splits the columns into system data and buckling. The short forms have a
    // single table, where the extent is passed on to choose its columns.
    if (table == 1) Print_Tabelle_Stuetze_Tab1(regeln, doc, step, extent, number, rec, result);
    else if (table == 2) Print_Tabelle_Stuetze_Tab2(regeln, doc, step, extent, number, rec, result);
  } else if ((extent == 1 || extent == 2) && table == 1) {
    Print_Tabelle_Stuetze_Tab3(regeln, doc, step, extent, number, rec, result);
  }
}

}  // namespace kuvo
