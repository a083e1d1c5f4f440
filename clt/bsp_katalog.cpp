/*
 * Fills a caller-owned BSP_Katalog on demand and answers lookups from it. Record lookups pass
 * through Init_BSP_Katalog, which has Init_BSP_Serie fill one slot per maker; the name, width and
 * product requests build on Get_BSP_Hersteller. The picker requests go through
 * Init_BSP_Namenslisten, which lays display lists over the finished records. Results are mostly
 * pointers into the catalogue, so they live only as long as it does.
 */
#include "clt/bsp_katalog.h"
#include "common/cformat.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "clt/bsp_serien.h"
#include "common/qdl/qdl_block.h"
#include "common/ttool.h"

namespace kuvo::clt {
namespace {

// Default single-board width and board axis spacing handed to every series.
constexpr double kBrettbreite_Standard = 185.0;    // mm
constexpr double kBrettachsabstand_Standard = 185.0;  // mm

// The picker texts by maker code; the system table prints the record's Name.
const char* const kPickertexte[kBSP_Anzahl_Hersteller] = {
    "Leno",
    "Derix X-LAM",
    "Merkle X-LAM",
    "Decker BSP",
    "Binderholz BBS 125",
    "Binderholz BBS XL",
    "KLH DL",
    "KLH DQ",
    "Schneider best wood",
    "Leno 2",
    "Stora Enso TYP C",
    "Stora Enso TYP L",
    "Mayr",
    "Hasslacher CL26 Großf.",
    "Hasslacher CL26 Standardf.",
    "Hasslacher CL36 Großf.",
    "Hasslacher CL36 Standardf.",
    "Pfeifer CLT",
    "Ziegler CLT",
    "Theurl CLTPlus Wand",
    "Theurl CLTPlus Decke",
    "Derix L-LAM",
    "Binderholz BBS 2 125",
    "Binderholz BBS 2 XL",
};

// Must come before any direct indexing of the per-maker arrays with a caller's code: 23 is the
// last code accepted, 24 and -1 are refused.
bool Code_gueltig(int32_t code) { return code >= 0 && code < kBSP_Anzahl_Hersteller; }

void Init_BSP_Namenslisten(const timber::Holz_Regeln& regeln, BSP_Katalog& k) {
  if (k.listen_aufgebaut) return;
  // The records must be filled first, since the loop below takes product counts and names from
  // them.
  Init_BSP_Katalog(regeln, k);
  for (int c = 0; c < kBSP_Anzahl_Hersteller; ++c) {
    k.Herstellerliste[c] = {0, kPickertexte[c]};
    const BSP_Hersteller& h = k.Hersteller[c];
    for (int i = 0; i < h.Anzahl_Produkte; ++i) {
      k.Produkttexte[c][i] = h.Produkte[i].Name;
      // The entry borrows the characters of the string assigned just above. Changing that string
      // afterwards could leave the entry's pointer dangling.
      k.Produktlisten[c][i] = {0, k.Produkttexte[c][i].c_str()};
    }
  }
  k.listen_aufgebaut = true;
}

}  // namespace

void Set_BSP_Name(char (&ziel)[kBSP_Textlaenge], const char* text) {
  Copy_Chars(ziel, text ? text : "", kBSP_Name_Zeichen);
}

void Init_BSP_Katalog(const timber::Holz_Regeln& regeln, BSP_Katalog& k) {
  const int code = regeln.EC_Modus();
  // Both conditions are needed: aufgebaut_nach starts at 0, which is also the code for DIN 1052,
  // so the number alone would make an empty catalogue look built. Requests under codes 0, 0, 1, 0
  // build three times.
  if (k.aufgebaut && k.aufgebaut_nach == code) return;
  for (int c = 0; c < kBSP_Anzahl_Hersteller; ++c)
    Init_BSP_Serie(regeln, c, k.Hersteller[c], kBrettbreite_Standard, kBrettachsabstand_Standard);
  // A rebuild refills the same slots, so a record pointer obtained earlier then shows the values
  // of the new code.
  k.aufgebaut = true;
  k.aufgebaut_nach = code;
  ++k.aufbauten;
}

int BSP_Katalog_Aufbauten(const BSP_Katalog& k) { return k.aufbauten; }

const BSP_Hersteller* Get_BSP_Hersteller(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code) {
  Init_BSP_Katalog(regeln, k);
  if (!Code_gueltig(code)) return nullptr;
  return &k.Hersteller[code];
}

const BSP_Produkt* Get_BSP_Produkt(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code, int32_t index) {
  const BSP_Hersteller* h = Get_BSP_Hersteller(regeln, k, code);
  if (!h || index < 0 || index >= h->Anzahl_Produkte) return nullptr;
  return &h->Produkte[index];
}

BSP_Namensliste* Get_BSP_Hersteller_Liste(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t* breite, int32_t* anzahl,
                                          int32_t farbe) {
  Init_BSP_Namenslisten(regeln, k);
  if (breite) *breite = 18;
  if (anzahl) *anzahl = kBSP_Anzahl_Hersteller;
  // The colour is stored in the shared list itself, so a later request with another colour also
  // repaints the list an earlier caller still holds.
  for (auto& e : k.Herstellerliste) e.colour = farbe;
  return k.Herstellerliste;
}

BSP_Namensliste* Get_BSP_Produkt_Liste(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code, int32_t* breite,
                                       int32_t* anzahl, int32_t farbe) {
  Init_BSP_Namenslisten(regeln, k);
  if (breite) *breite = 13;
  // Checked before the code indexes the arrays; the width has already been set by then, even for
  // an unknown code.
  if (!Code_gueltig(code)) {
    if (anzahl) *anzahl = 0;
    return nullptr;
  }
  const int n = k.Hersteller[code].Anzahl_Produkte;
  if (anzahl) *anzahl = n;
  for (int i = 0; i < n; ++i) k.Produktlisten[code][i].colour = farbe;
  return k.Produktlisten[code];
}

double Get_BSP_Hersteller_Wert_A(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code) {
  const BSP_Hersteller* h = Get_BSP_Hersteller(regeln, k, code);
  return h ? h->Brettbreite_min : -1.0;
}

double Get_BSP_Hersteller_Wert_B(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code) {
  const BSP_Hersteller* h = Get_BSP_Hersteller(regeln, k, code);
  return h ? h->Brettbreite_max : -1.0;
}

std::string Get_BSP_Herstellername(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code) {
  const BSP_Hersteller* h = Get_BSP_Hersteller(regeln, k, code);
  if (!h) return "nicht definierter Hersteller";
  char name[kBSP_Textlaenge];
  Set_BSP_Name(name, h->Name);
  return name;
}

std::string Get_BSP_Produktname(const timber::Holz_Regeln& regeln, BSP_Katalog& k, int32_t code, int32_t index) {
  const BSP_Produkt* p = Get_BSP_Produkt(regeln, k, code, index);
  if (!p) return "nicht definierter Typ";
  char name[kBSP_Textlaenge];
  Set_BSP_Name(name, p->Name);
  return name;
}

// The document's inline markup "╬b" bold on, "╬r" regular. The
// text grows as needed, so no layer is ever cut off; a build-up without
// layers gives an empty text.
std::string Format_BSP_Aufbau(const BSP_Produkt* produkt, int32_t fett_ausrichtung) {
  // Accepts the null that Get_BSP_Produkt returns for an unknown product, so its result can be
  // passed straight in.
  if (!produkt) return "nicht definierter Typ";
  std::string text;
  // The clamped count keeps the loop inside Lagen: a record claiming 25 layers prints 20, one
  // claiming -1 prints none.
  const int n = BSP_Lagen_Anzahl(*produkt);
  for (int i = 0; i < n; ++i) {
    const BSP_Lage& l = produkt->Lagen[i];
    char zahl[64];
    Format_C(zahl, sizeof zahl, "%.1lf", l.Dicke);
    // The dash is added ahead of the markup and so stays regular. Layers 40, 20, 40 in directions
    // 0, 1, 0 with fett_ausrichtung 0 give "╬b40.0╬r-20.0-╬b40.0╬r".
    if (i > 0) text += '-';
    if (l.Ausrichtung == fett_ausrichtung)
      text += std::string(qdl::kBold) + zahl + qdl::kRegular;
    else
      text += zahl;
  }
  return text;
}

}  // namespace kuvo::clt
