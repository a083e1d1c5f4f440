// Fastener catalogue files and their lookups.
#include "timber/fasteners/vm_katalog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/files/kfile.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "host/env.h"

namespace kuvo::timber {

namespace {

// Loads nine fastener catalogues from text files into a caller-owned VM_Kataloge and answers
// lookups by type code, record index and length index. Each Read_EC5 function goes through Laden,
// which reads the head, has Satz_Lesen parse the records and marks the catalogue loaded once they
// have all been read. The enumerators index kDateien, Katalog and Gemeldet alike, so their order
// binds all three. Lookups do not load anything: until the matching reader has succeeded, its
// codes find no record and get 0 or 0.0. Connector codes take their values from tables handed in
// through Set_Duebel_Tabelle instead.
enum Kat { K_Nagel, K_Klammer, K_Schraube, K_Assy_Z, K_Assy_S, K_Spax_S_VG, K_Spax_T_TG,
           K_Spax_S_TG, K_Sondernagel, K_Anzahl };

// How the list behind the fixed values is read.
enum class Liste { Laengen, Klammer, Paare, Vollgewinde, Assy };

// One row per catalogue; fest and liste together tell Satz_Lesen how to split a record line.
struct Datei {
  const char* name;
  int fest;  // fixed values at the start of a record line
  Liste liste;
};

// Rows stand in the order of Kat, since Laden picks its row by the enumerator. fest must be 2, 5
// or 7, the counts for which Satz_Lesen has a scan format.
const Datei kDateien[K_Anzahl] = {
    {"\\ec5_nagel.dat", 2, Liste::Laengen},
    {"\\ec5_klammer.dat", 2, Liste::Klammer},
    {"\\ec5_schraube.dat", 5, Liste::Laengen},
    {"\\ec5_assy_plus_vg_z.dat", 5, Liste::Assy},
    {"\\ec5_assy_plus_vg_s.dat", 5, Liste::Assy},
    {"\\ec5_spax_s_vg.dat", 7, Liste::Vollgewinde},
    {"\\ec5_spax_t_tg.dat", 5, Liste::Paare},
    {"\\ec5_spax_s_tg.dat", 5, Liste::Paare},
    {"\\ec5_sondernagel.dat", 2, Liste::Paare},
};

// Katalog and Gemeldet are sized by the header constant, so a new enumerator needs it raised too.
// This checks the count but not the order of the rows.
static_assert(K_Anzahl == kVM_Katalog_Dateien);

// The dowel and bolt lists (no file gives them: they are empty). The
// connector tables of the codes 25-28, 31-33 are the catalogue object's,
// filled only by Set_Duebel_Tabelle.
struct Durchmesser_Liste {
  std::int32_t Anzahl;
  double d[kVM_Katalog_Max];
};
// Value initialisation leaves Anzahl at 0, so each index is out of range and the codes 29 and 30
// answer 0.0.
constexpr Durchmesser_Liste kStabduebel{}, kBolzen{};

// The position of a key is its index in Wert, so the order is part of the data layout: "dc" is
// Wert[0], "F" is Wert[18].
const char* const kDuebel_Schluessel[19] = {"dc", "hc", "he", "t",  "r",  "t1", "a1",
                                            "a2", "d1", "d2", "d3", "d4", "d5", "h1",
                                            "h2", "h3", "db_min", "db_max", "F"};

// Maps a type code to its file catalogue. Several codes can share one file, for example 2 to 10
// the screws; -1 marks codes without a file, among them the connectors and 29 and 30.
int Katalog_von(int code) {
  if (code == 0) return K_Nagel;
  if (code == 1) return K_Klammer;
  if (code >= 2 && code <= 10) return K_Schraube;
  if (code == 11) return K_Spax_S_TG;
  if (code == 12) return K_Spax_T_TG;
  if (code == 13) return K_Spax_S_VG;
  if (code == 14) return K_Assy_Z;
  if (code == 15) return K_Assy_S;
  if ((code >= 16 && code <= 24) || (code >= 34 && code <= 42)) return K_Sondernagel;
  return -1;
}

// Index of a connector code's table; -1 for other codes.
int Duebel_Index(int code) {
  // The codes jump from 28 to 31 because 29 and 30 have diameter lists, so 31 continues at index
  // 4. The highest index, 6, is the last of the kVM_Duebel_Tabellen tables.
  switch (code) {
    case 25: return 0;
    case 26: return 1;
    case 27: return 2;
    case 28: return 3;
    case 31: return 4;
    case 32: return 5;
    case 33: return 6;
    default: return -1;
  }
}

const Duebel_Tabelle* Duebel_von(const VM_Kataloge& kataloge, int code) {
  const int i = Duebel_Index(code);
  return i < 0 ? nullptr : &kataloge.Duebel[i];
}

const Durchmesser_Liste* Liste_von(int code) {
  if (code == 29) return &kStabduebel;
  if (code == 30) return &kBolzen;
  return nullptr;
}

// A list longer than the table keeps its first 30 entries.
int Begrenzt(int n, const char* datei) {
  if (n <= kVM_Katalog_Max) return n;
  std::fprintf(stderr, "%s: mehr als %d Längen, die ersten %d werden genommen\n", datei,
               kVM_Katalog_Max, kVM_Katalog_Max);
  return kVM_Katalog_Max;
}

// A damaged catalogue file is an installation fault: said once per file and
// catalogue object.
void Katalog_Fehler(VM_Kataloge& kataloge, int kat, const char* datei, const std::string& was) {
  // The flag is set before the message, so a retry that fails again stays silent, even when it
  // finds another fault in the same file.
  if (kataloge.Gemeldet[kat]) return;
  kataloge.Gemeldet[kat] = true;
  while (*datei == '\\' || *datei == '/') ++datei;  // the name without the folder separator
  std::fprintf(stderr, "%s: %s\n", datei, was.c_str());
  Show_User_Message("Installationsfehler",
                    {std::string("Der Verbindungsmittelkatalog ") + datei + " ist fehlerhaft:", was,
                     "Der Katalog wird nicht verwendet."});
}

// Closes the file on every return path of Laden; a null handle from a failed open is left alone.
struct Datei_Zu {
  FILE* f;
  ~Datei_Zu() {
    if (f != nullptr) std::fclose(f);
  }
};

// Reads one record from its line; false on a failure of the file's rules.
bool Satz_Lesen(FILE* f, const std::string& zeile, const Datei& datei, int format,
                VM_Katalogsatz& s) {
  // Seven slots cover the longest set of fixed values. All seven addresses are passed whatever the
  // format; scanf ignores arguments beyond its conversions.
  double v[7] = {};
  const char* formate[] = {nullptr, nullptr, "%lf %lf", nullptr, nullptr, "%lf %lf %lf %lf %lf",
                           nullptr, "%lf %lf %lf %lf %lf %lf %lf"};
  const int gelesen = std::sscanf(zeile.c_str(), formate[datei.fest], &v[0], &v[1], &v[2], &v[3],
                                  &v[4], &v[5], &v[6]);
  // A blank line yields EOF, which is negative, and so fails here like a line with too few
  // numbers.
  if (gelesen < datei.fest) return false;
  // The lf conversion also accepts "nan" and "inf", which would upset the diameter comparisons
  // later.
  for (int j = 0; j < datei.fest; ++j)
    if (!std::isfinite(v[j])) return false;
  int anzahl = 0;
  std::vector<std::string> w;
  // The line is split a second time into words because the list has no fixed length; its entries
  // start at w[fest].
  if (!strsplit(zeile.c_str(), &anzahl, w)) return false;
  const int n = static_cast<int>(w.size());
  s.d = v[0];
  switch (datei.liste) {
    case Liste::Laengen:
    case Liste::Klammer:
      if (datei.fest == 2) {
        s.dk = v[1];
      } else {  // screws: d, d1, dk, k, fak_lef
        s.d1 = v[1];
        s.dk = v[2];
        s.k = v[3];
        s.fak_lef = v[4];
      }
      break;
    case Liste::Paare:
      if (datei.fest == 2) {
        s.dk = v[1];
      } else {  // part-thread SPAX: d, d1, ds, dk, k
        s.d1 = v[1];
        s.ds = v[2];
        s.dk = v[3];
        s.k = v[4];
      }
      break;
    case Liste::Vollgewinde:
      s.d1 = v[1];
      s.dk = v[2];
      s.k = v[3];
      s.xLE100 = v[4];
      s.xLE200 = v[5];
      s.xGT200 = v[6];
      break;
    case Liste::Assy:
      s.d1 = v[1];
      s.dk = v[2];
      s.k = v[3];
      s.fak_lef = v[4];
      break;
  }
  const int rest = n - datei.fest;
  switch (datei.liste) {
    case Liste::Laengen:
    case Liste::Klammer:
    case Liste::Vollgewinde:
      s.n_l = Begrenzt(rest, datei.name);
      for (int j = 0; j < s.n_l; ++j) {
        if (!Satz_Zahl(w[datei.fest + j], s.l[j])) return false;
        if (datei.liste == Liste::Vollgewinde) {
          const double l = s.l[j];
          // Both limits are exclusive: a length of 99 loses xLE100, 100 already loses xLE200, and
          // 200 loses xGT200.
          s.l_ef[j] = l - (l < 100.0 ? s.xLE100 : l < 200.0 ? s.xLE200 : s.xGT200);
        }
      }
      break;
    case Liste::Paare:
      // Length and effective length alternate here. Seven remaining words give three pairs, and
      // the odd last word is dropped.
      s.n_l = Begrenzt(rest / 2, datei.name);
      for (int j = 0; j < s.n_l; ++j)
        if (!Satz_Zahl(w[datei.fest + 2 * j], s.l[j]) || !Satz_Zahl(w[datei.fest + 2 * j + 1], s.l_ef[j]))
          return false;
      break;
    case Liste::Assy:
      // Format 1 lists lengths alone and derives the effective ones: with fak_lef 0.5 a length of
      // 200 gives 100. Any format other than 1 and 2 leaves n_l at 0, so the record has a diameter
      // but no lengths.
      if (format == 1) {
        s.n_l = Begrenzt(rest, datei.name);
        for (int j = 0; j < s.n_l; ++j) {
          if (!Satz_Zahl(w[datei.fest + j], s.l[j])) return false;
          s.l_ef[j] = s.fak_lef * s.l[j];
        }
      } else if (format == 2) {
        // Format 2 lists all lengths first, then all effective lengths. With eight words after the
        // five fixed values, lengths are w[5] to w[8] and effective lengths w[9] to w[12]. The
        // offset is paare and not n_l, because n_l may have been cut to 30 while the second block
        // still starts after the full first one.
        const int paare = rest / 2;
        s.n_l = Begrenzt(paare, datei.name);
        for (int j = 0; j < s.n_l; ++j)
          if (!Satz_Zahl(w[datei.fest + j], s.l[j]) || !Satz_Zahl(w[datei.fest + paare + j], s.l_ef[j]))
            return false;
      }
      break;
  }
  // Reading this line here also moves the file on, so the loop in Laden finds the next record and
  // not this list.
  if (datei.liste == Liste::Klammer) {
    // The effective lengths of the legs on the next line, one per length.
    std::string zweite;
    if (!Read_Katalog_Zeile(f, zweite)) return false;
    std::vector<std::string> w2;
    int n2 = 0;
    if (!strsplit(zweite.c_str(), &n2, w2)) return false;
    // Compared with the limited n_l: surplus values are ignored, while a missing one rejects the
    // record.
    if (static_cast<int>(w2.size()) < s.n_l) return false;
    for (int j = 0; j < s.n_l; ++j)
      if (!Satz_Zahl(w2[j], s.l_ef[j])) return false;
  }
  return true;
}

int Laden(VM_Kataloge& kataloge, int kat) {
  VM_Katalog& k = kataloge.Katalog[kat];
  // A loaded catalogue is not read again, so pointers handed out by Satz keep their contents.
  if (k.Geladen) return 1;
  const Datei& datei = kDateien[kat];
  const std::string pfad = std::string(CurOb_Privat_Datapath_()) + datei.name;
  Datei_Zu zu{KFile_Open(Native_Path(pfad), "r")};
  // A missing file gives no message and leaves Gemeldet unset.
  if (zu.f == nullptr) return 0;
  std::string zeile;
  if (Read_Katalog_Zeile(zu.f, zeile)) {
    int v = 0;
    if (std::sscanf(zeile.c_str(), "%d", &v) != 1) return 0;
    k.Format = v;
  }
  if (Read_Katalog_Zeile(zu.f, zeile)) {
    int v = 0;
    if (std::sscanf(zeile.c_str(), "%d", &v) != 1) return 0;
    k.Anzahl = v;
  }
  if (k.Anzahl < 0) k.Anzahl = 0;
  // The limit must hold before the loop, which writes into the fixed array Satz. Records past the
  // thirtieth are not read.
  if (k.Anzahl > kVM_Katalog_Max) {
    std::fprintf(stderr, "%s: %d Einträge, die ersten %d werden genommen\n", datei.name, k.Anzahl,
                 kVM_Katalog_Max);
    k.Anzahl = kVM_Katalog_Max;
  }
  for (int i = 0; i < k.Anzahl; ++i) {
    std::string satzzeile;
    if (!Read_Katalog_Zeile(zu.f, satzzeile)) {
      // The file ends before the records its head announces: the catalogue
      // is damaged. Its indices would point to other fasteners, so it is
      // not taken (the records keep their stored diameter and length).
      Katalog_Fehler(kataloge, kat, datei.name,
                     std::to_string(k.Anzahl) + " Einträge angekündigt, die Datei endet nach Eintrag " +
                         std::to_string(i));
      // Reset after the message, which still needs the announced count. Without it Anzahl would
      // stay set and lookups would reach records that were not filled.
      k = VM_Katalog{};
      return 0;
    }
    // Starts from zeros, so fields that this kind of file does not supply read as 0.
    VM_Katalogsatz s{};
    const bool gut = Satz_Lesen(zu.f, satzzeile, datei, k.Format, s);
    k.Satz[i] = s;
    if (!gut) {
      Katalog_Fehler(kataloge, kat, datei.name,
                     "Eintrag " + std::to_string(i + 1) + " nicht lesbar");
      k = VM_Katalog{};
      return 0;
    }
  }
  // Set last, so a load that broke off is tried again at the next call.
  k.Geladen = 1;
  return 1;
}

// Common bounds check of the file catalogues. The result points into kataloge and lives no longer
// than that object.
const VM_Katalogsatz* Satz(const VM_Kataloge& kataloge, int code, int i) {
  const int kat = Katalog_von(code);
  if (kat < 0) return nullptr;
  const VM_Katalog& k = kataloge.Katalog[kat];
  if (i < 0 || i >= k.Anzahl || i >= kVM_Katalog_Max) return nullptr;
  return &k.Satz[i];
}

}  // namespace

int Read_Katalog_Zeile(FILE* file, std::string& line) {
  std::string zeile;
  for (;;) {
    zeile.clear();
    int c = 0;
    bool etwas = false;
    // c is an int so that EOF stays distinct from the byte 0xFF.
    while ((c = std::fgetc(file)) != EOF) {
      etwas = true;
      if (c == '\n') break;
      zeile += static_cast<char>(c);
    }
    // etwas separates the end of the file from an empty line: a blank line is returned as empty
    // text with 1, and a last line without a newline still counts.
    if (!etwas) return 0;
    if (!zeile.empty() && zeile[0] == '#') continue;
    line = zeile;
    return 1;
  }
}

int Read_EC5_Nagel_Dat(VM_Kataloge& k) { return Laden(k, K_Nagel); }
int Read_EC5_Klammer_Dat(VM_Kataloge& k) { return Laden(k, K_Klammer); }
int Read_EC5_Schraube_Dat(VM_Kataloge& k) { return Laden(k, K_Schraube); }
int Read_EC5_Assy_Plus_VG_Z_Dat(VM_Kataloge& k) { return Laden(k, K_Assy_Z); }
int Read_EC5_Assy_Plus_VG_S_Dat(VM_Kataloge& k) { return Laden(k, K_Assy_S); }
int Read_EC5_Spax_S_VG_Dat(VM_Kataloge& k) { return Laden(k, K_Spax_S_VG); }
int Read_EC5_Spax_T_TG_Dat(VM_Kataloge& k) { return Laden(k, K_Spax_T_TG); }
int Read_EC5_Spax_S_TG_Dat(VM_Kataloge& k) { return Laden(k, K_Spax_S_TG); }
int Read_EC5_Sondernagel_Dat(VM_Kataloge& k) { return Laden(k, K_Sondernagel); }

// Tries the three sources in turn. Their codes do not overlap, so a bad index in one cannot pick
// up a value from another.
double Get_VM_Katalog_Erstwert(const VM_Kataloge& kataloge, int code, int i) {
  if (const VM_Katalogsatz* s = Satz(kataloge, code, i)) return s->d;
  if (const Duebel_Tabelle* t = Duebel_von(kataloge, code)) {
    if (i < 0 || i >= t->Anzahl) return 0.0;
    return t->Satz[i].Wert[0];
  }
  if (const Durchmesser_Liste* l = Liste_von(code)) {
    if (i < 0 || i >= l->Anzahl) return 0.0;
    return l->d[i];
  }
  return 0.0;
}

double Get_VM_Katalog_Wert(const VM_Kataloge& kataloge, int code, int i, int j) {
  const VM_Katalogsatz* s = Satz(kataloge, code, i);
  if (s == nullptr || j < 0 || j >= s->n_l) return 0.0;
  return s->l[j];
}

// With equal diameters the last record wins: matches at 2 and 5 give 5. No match gives 0, which is
// also the index of the first record, and connector codes get 0 as well.
int Find_VM_Katalog_Satz(const VM_Kataloge& kataloge, int code, double d) {
  int gefunden = 0;
  const int kat = Katalog_von(code);
  if (kat >= 0) {
    const VM_Katalog& k = kataloge.Katalog[kat];
    for (int i = 0; i < k.Anzahl; ++i)
      if (std::fabs(k.Satz[i].d - d) < 0.001) gefunden = i;
  } else if (const Durchmesser_Liste* l = Liste_von(code)) {
    for (int i = 0; i < l->Anzahl; ++i)
      if (std::fabs(l->d[i] - d) < 0.001) gefunden = i;
  }
  return gefunden;
}

// The tolerance is 0.01 mm: 80.005 finds a stored 80, 80.02 does not. As with the diameters, the
// last match wins and 0 also stands for no match.
int Find_VM_Katalog_Wertindex(const VM_Kataloge& kataloge, int code, int i, double l) {
  const VM_Katalogsatz* s = Satz(kataloge, code, i);
  if (s == nullptr) return 0;
  int gefunden = 0;
  for (int j = 0; j < s->n_l; ++j)
    if (std::fabs(s->l[j] - l) < 0.01) gefunden = j;
  return gefunden;
}

double Get_Duebel_Katalog_Wert(const VM_Kataloge& kataloge, int code, int i, const char* key) {
  const Duebel_Tabelle* t = Duebel_von(kataloge, code);
  if (t == nullptr || key == nullptr || i < 0 || i >= t->Anzahl) return 0.0;
  // The keys cover the first 19 values; the twentieth cannot be reached by name, and an unknown
  // key answers 0.0.
  for (int k = 0; k < 19; ++k)
    if (std::strcmp(key, kDuebel_Schluessel[k]) == 0) return t->Satz[i].Wert[k];
  return 0.0;
}

double Get_VM_Katalog_Erstwert(const VM_Kataloge* kataloge, int code, int i) {
  return kataloge != nullptr ? Get_VM_Katalog_Erstwert(*kataloge, code, i) : 0.0;
}

double Get_Duebel_Katalog_Wert(const VM_Kataloge* kataloge, int code, int i, const char* key) {
  return kataloge != nullptr ? Get_Duebel_Katalog_Wert(*kataloge, code, i, key) : 0.0;
}

int Set_Duebel_Tabelle(VM_Kataloge& kataloge, int code, const Duebel_Katalogsatz* saetze,
                       int anzahl) {
  const int index = Duebel_Index(code);
  if (index < 0) return 0;
  Duebel_Tabelle* t = &kataloge.Duebel[index];
  // A null array or a negative count empties the table, and the call still answers 1 for a
  // connector code.
  if (saetze == nullptr || anzahl < 0) anzahl = 0;
  t->Anzahl = std::min(anzahl, kVM_Katalog_Max);
  // The rows are copied, so the caller may release its array afterwards. Rows left from a longer
  // earlier table lie beyond Anzahl, where the lookups do not go.
  for (int i = 0; i < t->Anzahl; ++i) t->Satz[i] = saetze[i];
  return 1;
}

// Not null does not mean loaded: before a successful read the catalogue is there with Geladen 0.
const VM_Katalog* Get_VM_Katalog(const VM_Kataloge& kataloge, int code) {
  const int kat = Katalog_von(code);
  return kat < 0 ? nullptr : &kataloge.Katalog[kat];
}

}  // namespace kuvo::timber
