// Section input of a wall strip and of a column: material flags, the first
// concrete and steel entries, the section part and the check options of the
// requested check, read from the design data set.
#include <cmath>

#include "codes/codenames.h"
#include "common/mem.h"
#include "concrete/checks/btn015_datensatz.h"
#include "concrete/checks/btn015_fuellen.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {

namespace {

// Fills a Btn015_Eingabe from one design data set, through one entry point for wall strips and
// another for columns. Both fetch the record buffers, bring the check code to a base code, collect
// record and switches in a small run struct and pass it through the steps for material, section,
// reinforcement, shear and fire to the options of the requested check. Later steps overwrite
// defaults of earlier ones, such as the check level and the reinforcement mode, so their order
// counts. An answer of 0 covers both a filled input and a check that does not apply; 1 means the
// run must stop.
constexpr const char* kModul = "bemdat";

void Melde(FILE* meldung, const char* text) {
  if (meldung != nullptr) std::fputs(text, meldung);
}

// Own load list of a check: count entries, first value 1.0, the others 0.
bool Eigene_Liste(Lasten15_Kopf* liste, int anzahl, const char* funktion, FILE* meldung) {
  // The list is resized in place and its pointer replaced after the null test, so on failure the
  // struct still holds its old pointer and count.
  void* neu = Mem_Realloc(kModul, __LINE__, funktion, liste->Last15_Eintraege,
                          static_cast<std::size_t>(anzahl) * sizeof(Last15));
  if (neu == nullptr) {
    Melde(meldung, " Abbruch: Speicherfehler bei den Lasten !\n");
    return false;
  }
  liste->Last15_Eintraege = static_cast<Last15*>(neu);
  for (int i = 0; i < anzahl; ++i) {
    // Old contents are wiped as well, so a repeated fill starts from clean entries.
    liste->Last15_Eintraege[i] = Last15{};
    liste->Last15_Eintraege[i].Wert[0] = 1.0;
  }
  liste->Anzahl_Last15 = anzahl;
  return true;
}

// Material flags, concrete entry 0 and both steel entries.
void Material_Kopf(Btn015_Eingabe* e, int f1, int f2, int f3, int f4, int edition, int beton, int W,
                   double dichte, double alpha_cc, bool gegeben, double g1, double g2, int stahl) {
  StahlBeton_Struct& m = e->Material;
  m.Norm_Neu = 1;
  m.Neue_Ausgabe = f1;
  m.Oenorm = f3;
  m.EC2_NA = f2;
  m.EC2_NA_2 = f4;
  Set_Norm_Ausgabe(edition);
  // A default for the design check: Fwbem_Gebrauch and Stbem_Nachweis overwrite it for
  // serviceability and therefore have to run after this function.
  m.Arbeitslinie = 0;  // check level of a design run
  m.Niveau_Polynom = 0;
  m.Modulverhaeltnis = 0.0;
  m.xd_Grenze = 0.0;
  if (m.Beton != nullptr && m.Anzahl_Beton > 0) {
    StahlBeton_Beton& b = m.Beton[0];
    b.Guete = beton;
    b.Leichtbeton = W;
    // The record's density counts for lightweight concrete alone; otherwise the normal density is
    // used whatever the record holds.
    b.Rohdichte = W != 0 ? dichte : kRohdichte_Normal;
    b.alpha_cc = alpha_cc;
    b.Schwinddehnung = b.Beton_Wert_2 = b.Beton_Wert_3 = 0.0;
    b.Beton_Int_1 = b.Beton_Int_2 = 0;
    // Both values are passed on under one flag; without it they are cleared, so nothing remains
    // from an earlier fill.
    b.Beton_Wert_4 = gegeben ? g1 : 0.0;
    b.Beton_Wert_5 = gegeben ? g2 : 0.0;
  }
  // Both steel entries get the same grade, as far as the array has them.
  for (int i = 0; i < 2 && m.Stahl != nullptr && i < m.Anzahl_Stahl; ++i) {
    m.Stahl[i].Guete = stahl;
    m.Stahl[i].eps_yd = 0.0;
  }
}

// The result fields of the options block that the input clears.
void Ergebnisfelder_leeren(Nachweis15_Optionen& o) {
  o.Ergebnis_Kennwert_1 = o.Ergebnis_Kennwert_2 = 0.0;
  o.Bewehrungsgrad_min = o.Bewehrungsgrad_grenz = 0.0;
  for (double& a : o.As_Schicht) a = 0.0;
  o.Ergebnis_Schalter = 0;
  // The 0 in Schub_Kreisfaktor lies outside the range that the option validation accepts, which
  // turns it into 100 when shear is designed.
  o.Schub_Kreisfaktor = o.Zustandswert_2 = o.Zustandswert_3 = 0.0;
  o.Dehnung_oben = o.Dehnung_max = o.Dehnung_min = o.Dehnung_unten = 0.0;
}

// Fixes how the numbers filled in later are to be read: provided steel as areas, stirrups as cm²/m
// and the upper ratio bound in percent. The steps that write As_vorh and Bewehrungsgrad_max depend
// on these forms.
void Kopf_Eingabeformen(Nachweis15_Optionen& o) {
  o.As_vorh_Eingabe = 0;
  o.Buegel_Eingabe = 0;
  o.Mindestbewehrung_Prozent = 1;
  o.Bewehrungsgrad_max_Prozent = 1;
  for (std::int32_t& d : o.As_vorh_Durchmesser) d = 0;
  o.Buegel_Durchmesser = 0;
}

// Factor kt and the age factor of the crack check: 1.0 when not given,
// the age factor never below kt.
void Riss_kzt(Nachweis15_Optionen& o, double kzt, double kzt0) {
  o.Riss_kzt = kzt < 0.001 ? 1.0 : kzt;
  // A missing age factor ends up at kt, not at 1.0: kt 0.65 with age factor 0 gives 0.65 for both,
  // and kt 0 gives 1.0 for both.
  o.Riss_kzt0 = kzt0 < o.Riss_kzt ? o.Riss_kzt : kzt0;
}

// Restraint kind from the data-set value n: above 3 the factor k is 1.0
// and the kind n − 11, else n − 1; without switch s2 no minimum
// reinforcement (2); 0 and 1 exchanged.
void Riss_Zwang_Modus(Nachweis15_Optionen& o, int n, int s2, bool gemappt, int zwang_alt) {
  int m;
  if (gemappt) {
    // Examples with s2 set: n = 1 gives kind 0, exchanged to 1; n = 2 gives 1, exchanged to 0; n =
    // 3 stays 2. The values 11, 12 and 13 lead to the same three results with k fixed at 1.0.
    if (n > 3) {
      o.Riss_k_Modus = 1;
      m = n - 11;
    } else {
      o.Riss_k_Modus = 0;
      m = n - 1;
    }
    o.Riss_Zwang = s2 != 0 ? m : 2;
  } else {
    o.Riss_k_Modus = 0;
    o.Riss_Zwang = zwang_alt;
  }
  // The else is essential: two independent tests would turn 1 into 0 and straight back into 1. A
  // value of 2 passes unchanged.
  if (o.Riss_Zwang == 1) o.Riss_Zwang = 0;
  else if (o.Riss_Zwang == 0) o.Riss_Zwang = 1;
}

// Fatigue factors: the given value, else the material's, else 1.0.
double Schwing_Faktor(double gegeben, double material) {
  if (gegeben >= 0.001) return gegeben;
  // The result is at least 0.001 in every case, so the option validation takes it as given and
  // does not replace it with its own material factor.
  return material >= 0.001 ? material : 1.0;
}

// γs and γc of the fatigue check: values 7 and 6 of the partial factors.
void Schwing_Faktoren(Nachweis15_Optionen& o, const Sicherheitsbeiwerte* f, const StahlBeton_Struct& m) {
  o.Schwing_gamma_s = Schwing_Faktor(f != nullptr ? f->Wert[7] : 0.0, m.gamma_s);
  o.Schwing_gamma_c = Schwing_Faktor(f != nullptr ? f->Wert[6] : 0.0, m.gamma_c);
}

// Stress check with absolute limits of the concrete and the first steel.
bool Spann_Optionen(Nachweis15_Optionen& o, const std::int32_t* s, double sigma_c, double sigma_s,
                    const char* funktion, FILE* meldung) {
  o.Spann_Lastquelle = 1;
  // One entry is enough for stresses and crack widths; the fatigue check asks for two.
  if (!Eigene_Liste(&o.Lasten_Spann, 1, funktion, meldung)) return false;
  o.Spann_Bemessungsart = 1;
  o.Spann_Stahl = s[1];
  o.Spann_Beton = s[0];
  o.Spann_linear = o.Spann_Flaechenvariante = 0;
  // Limits are stored as magnitudes, so the sign used in the record does not matter. A part that
  // is switched off gets the limit 0.
  o.Spann_sigma_c_zul = o.Spann_Beton != 0 ? std::fabs(sigma_c) : 0.0;
  o.Spann_sigma_s_zul_1 = o.Spann_Stahl != 0 ? std::fabs(sigma_s) : 0.0;
  // Marks the limits as absolute, which makes the option validation compute the factors from them;
  // that is why the factors are just cleared here.
  o.Spann_Beton_absolut = o.Spann_Stahl_absolut = 1;
  o.Spann_Faktor_c = o.Spann_Faktor_s_1 = 0.0;
  return true;
}


// What the steps of Fill_Btn015_fwbem share: the record read, the check
// brought to its base code and the switches that choose the check's parts.
struct Fwbem_Lauf {
  const std::int32_t* ri = nullptr;
  const float* rr = nullptr;
  int L = 0;             // layout of the record
  int familie = 0;       // code family of the grades
  // c starts as the requested code and is rewritten on the way to the base code, so lookups that
  // need the requested code must not use it.
  int c = 0, F = 0;      // base code; F = 1: the fire variant
  int f1 = 0, f2 = 0, f3 = 0, f4 = 0;
  int k = 0;             // member kind
  const std::int32_t* s = nullptr;  // the check's switches
  // U ends up in Schub_Option_6, E is the code edition handed to Material_Kopf, and Z is the check
  // level of the serviceability checks.
  int U = 1, E = 0, Z = 0;
  FILE* meldung = nullptr;  // the check's message stream
  // Reads by field number through the record's layout, whereas direct indexing of ri and rr
  // bypasses the layout.
  int I(int n) const { return Get_Datensatz_Int_fw(ri, L, n); }
  double R(int n) const { return Get_Datensatz_Real_fw(rr, L, n); }
};

// Step 1: the check to its base code and the switches of its parts; false
// when the record has no such check.
bool Fwbem_Zuordnen(Fwbem_Lauf& l) {
  int& c = l.c;
  const std::int32_t* s = l.s;
  // Also guards the table below, which has entries up to index 5.
  if (c < 1 || c > 5) return false;
  if (l.ri[11] == 0) return false;
  // Record field that says whether check 2, 3, 4 or 5 is wanted at all, indexed by base code; the
  // first two entries are placeholders.
  const int schalter_feld[6] = {0, 0, 31, 32, 33, 84};
  if (c >= 2 && l.I(schalter_feld[c]) == 0) return false;
  const int k = l.k;
  int U = 1, E = 0, Z = 0;
  switch (c) {
    case 1:
      // The switches have different positions for each member kind, so U and E are picked by kind.
      // U is the negation of its switch.
      if (k == 2) { U = s[5] == 0; E = s[6]; }
      else if (k == 0) { U = s[4] == 0; E = s[5]; }
      else if (k == 1 || k == 5 || k == 8) { U = s[3] == 0; E = s[4]; }
      break;
    case 2: E = s[5]; Z = s[4]; break;
    case 3:
      Z = s[3];
      E = k == 5 ? s[4] : s[5];
      break;
    case 4: Z = s[3]; break;
    default: Z = s[1]; break;
  }
  // Recodes the edition: 0 or not set becomes 1, 2 becomes 0, other values pass. Checks 4 and 5
  // have no edition switch and so run with 1.
  if (E == 0) E = 1;
  else if (E == 2) E = 0;
  l.U = U; l.E = E; l.Z = Z;
  return true;
}

// Step 3: the section part, a strip of 1 m.
void Fwbem_Querschnitt(const Fwbem_Lauf& l, Btn015_Eingabe* e) {
  const std::int32_t* ri = l.ri;
  const float* rr = l.rr;
  // Not a kind the validation knows as two-direction; its steps for directions and load lists run
  // for 5, 6 and 7, so the kind has to be set before Init_Nachweis_15 for them to take part.
  e->Querschnittstyp = -1;
  e->Hoehe = rr[0];  // the thickness of the head, in every layout
  e->Breite = 100.0;
  // Centimetres to m²: a wall of 20 cm gives 20 · 100 · 0.0001 = 0.2.
  e->Flaeche = e->Hoehe * e->Breite * 0.0001;
  e->Achsabstand_1 = rr[10];
  // The record lists both directions of one face and then those of the other, while the input
  // pairs the two faces of a direction. Hence 10 and 12 belong together, and 11 and 13.
  e->Achsabstand_2 = rr[12];
  e->Achsabstand_3 = rr[11];
  e->Achsabstand_4 = rr[13];
  // Kind 5 has a fixed orthogonal mesh; the others take method and angles from the record.
  if (l.k == 5) {
    e->Transformationsverfahren = 3;
    e->Bewehrungswinkel_1 = 0.0;
    e->Bewehrungswinkel_2 = 90.0;
  } else {
    e->Transformationsverfahren = ri[39];
    e->Bewehrungswinkel_1 = rr[1];
    e->Bewehrungswinkel_2 = rr[2];
  }
  e->Richtungsart = 0;
  e->Lastwinkel_vorhanden = 0;
  e->Umschnuerung = 0;
  e->Gurt_oben_Dicke = e->Gurt_unten_Dicke = e->Gurt_oben_Breite = e->Gurt_unten_Breite = 0.0;
  e->Bezugspunkt_1_x = e->Bezugspunkt_1_y = e->Bezugspunkt_2_x = e->Bezugspunkt_2_y = 0.0;
  e->Traegheitsmoment = e->Schwerpunktabstand = 0.0;
}

// Step 4: the head of the options (minimum and provided reinforcement).
void Fwbem_Optionskopf(const Fwbem_Lauf& l, const Vorh_Bewehrung* vorh, Nachweis15_Optionen& o) {
  const int c = l.c, k = l.k;
  const std::int32_t* s = l.s;
  Kopf_Eingabeformen(o);
  // One field with two meanings: a positive value is the kind of minimum reinforcement, a negative
  // one marks an unreinforced section and is handled in step 7.
  const int N = l.I(38);
  o.Mindestbewehrung = (c == 1 && s[1] != 0 && N > 0) ? static_cast<double>(N) : 0.0;
  if (k == 1 || k == 8) o.Bemessungsart = 3;
  else if (k == 0) o.Bemessungsart = 1;
  // A bound of 0.1 % or less counts as missing and becomes 8 %.
  o.Bewehrungsgrad_max = l.rr[55] > 0.1 ? l.rr[55] : 8.0;
  o.Bemessungsvariante = l.I(42);
  // Stands in for a null argument. It is declared outside the conditional so that the pointer
  // taken from it stays valid for the reads below.
  Vorh_Bewehrung vleer;
  const double* d = vorh != nullptr ? vorh->Wert : vleer.Wert;
  o.As_vorh[0] = d[0];
  // The middle two values change places for the same reason as the axis distances: the source is
  // ordered by face, As_vorh by direction.
  o.As_vorh[1] = d[2];
  o.As_vorh[2] = d[1];
  o.As_vorh[3] = d[3];
  o.As_vorh[4] = d[4];
  o.Bewehrungsart = l.ri[10] == 1 ? 3 : 1;
  Ergebnisfelder_leeren(o);
  o.Richtungsverhaeltnis = (c == 1 && s[1] != 0) ? l.R(54) : 0.0;
}

// Step 5: shear.
void Fwbem_Schub(const Fwbem_Lauf& l, int stahl, double breite, Nachweis15_Optionen& o) {
  const std::int32_t* s = l.s;
  const int k = l.k;
  o.Schubbemessung = (l.c == 1 && s[0] != 0 && l.I(30) != 0) ? s[0] : 0;
  // Without shear design the other shear fields keep whatever they held before.
  if (o.Schubbemessung == 0) return;
  o.Schub_Option_1 = s[1];
  if (k == 1 || k == 8) {
    // These member kinds take the grade of the main steel for the stirrups; the others have a
    // stirrup grade of their own in the record.
    o.Schub_Stahlguete = stahl;
    o.Schub_Buegelwinkel = 90.0;
    o.Schub_Plattenoption = o.Schub_Option_3 = o.Schub_Option_5 = o.Schub_Vereinfacht = 0;
  } else {
    o.Schub_Wert_2 = 0.0;
    o.Schub_Verfahren = 2;
    // The simplified way needs both the switch and a field value of 0 or less.
    o.Schub_Vereinfacht = s[1] != 0 ? (l.I(40) <= 0) : 0;
    o.Schub_Stahlguete = Get_Stahlguete_Index_Norm(l.I(29), l.familie);
    o.Schub_Wert_1 = l.R(108);
    o.Schub_Option_2 = 0;
    o.Schub_Wert_3 = o.Schub_Wert_3_Kopie = l.R(52);
    o.Schub_Option_3 = l.I(44);
    o.Schub_Option_4 = l.I(45);
    o.Schub_Schalter = 1;
    o.Schub_Zusatz = 0;
    o.Schub_Faktor = 1.0;
    o.Schub_Wert_7 = 0.0;
    o.Schub_Option_6 = l.U;
    o.Schub_Breite = breite;
    o.Schub_Option_7 = 0;
    o.Schub_Option_5 = l.I(43);
    o.Schub_Option_8 = s[2];
    o.Schub_Plattenoption = k == 5 ? 0 : (s[3] == 0);
    // An angle of 0 in the record is allowed: the validation reads it as 90°.
    o.Schub_Buegelwinkel = l.R(57);
    o.Schub_Grenze_1 = o.Schub_Grenze_2 = -1.0;
    o.Schub_Wert_4 = o.Schub_Wert_5 = o.Schub_Wert_6 = 0.0;
  }
}

// Step 7: an unreinforced section; 1 when the run must stop.
int Fwbem_Unbewehrt(const Fwbem_Lauf& l, Btn015_Eingabe* e) {
  Nachweis15_Optionen& o = e->Optionen;
  // Stops before changing anything, as does the test for provided steel below; the options for
  // plain concrete are written after both have passed.
  if (l.F != 0) {
    Melde(l.meldung, " Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n");
    return 1;
  }
  for (int i = 0; i < 4; ++i)
    if (o.As_vorh[i] > 0.001) {
      Melde(l.meldung, " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n");
      return 1;
    }
  // Mode 4 is what Init_Nachweis_15 translates into the flag for plain concrete. It replaces the
  // mode chosen in step 4, so this must run later.
  o.Bewehrungsart = 4;
  o.Mindestbewehrung = 0.0;
  // With this direction kind the validation leaves out its tests of the mesh angle, which apply to
  // kind 0.
  e->Richtungsart = 3;
  o.Schub_Plattenoption = 0;
  return 0;
}

// Step 8 for the crack check (base code 2); false when its list fails.
bool Fwbem_Riss(const Fwbem_Lauf& l, Nachweis15_Optionen& o) {
  const std::int32_t* s = l.s;
  o.Riss_Lastquelle = 1;
  if (!Eigene_Liste(&o.Lasten_Riss, 1, "Fill_Btn015_fwbem", l.meldung)) return false;
  o.Riss_Bemessungsart = 1;
  o.Riss_Variante = s[0];
  // Old codes have been turned away before this step, so the mapped branch applies and the last
  // argument is not used.
  Riss_Zwang_Modus(o, l.I(34), s[2], true, 0);
  // For these cases the switch is passed on as it is; otherwise it merely decides whether the
  // record's own setting counts.
  if (l.k == 5 || l.f1 != 0) o.Riss_Breitennachweis = s[3];
  else o.Riss_Breitennachweis = s[3] == 0 ? 0 : l.I(79);
  o.Riss_Lastdauer = l.I(67);
  o.Riss_Klasse = l.I(35);
  o.Riss_Verbund = l.I(36);
  o.Riss_fct_min = 0;
  o.Riss_langsam = l.I(85);
  Riss_kzt(o, l.R(51), l.R(85));
  // Diameters 1 and 2 belong to the first direction, 3 and 4 to the second, so the record fields
  // are taken crosswise: 34 and 32, then 35 and 33.
  o.Riss_Durchmesser_1 = l.R(34);
  o.Riss_Durchmesser_2 = l.R(32);
  o.Riss_Durchmesser_3 = l.R(35);
  o.Riss_Durchmesser_4 = l.R(33);
  o.Riss_wk_unten = l.R(31);
  // May be 0; the validation then uses the bottom width for the top as well.
  o.Riss_wk_oben = l.R(88);
  o.Riss_Zwangkraft = 0.0;
  return true;
}

// Step 8 for the fatigue check (base code 3); false when its list fails.
bool Fwbem_Schwing(const Fwbem_Lauf& l, const Sicherheitsbeiwerte* faktoren, Btn015_Eingabe* e) {
  const std::int32_t* s = l.s;
  Nachweis15_Optionen& o = e->Optionen;
  o.Schwing_Lastquelle = 1;
  // Two entries, because a stress range is formed between two load cases and the validation
  // rejects a shorter general list.
  if (!Eigene_Liste(&o.Lasten_Schwing, 2, "Fill_Btn015_fwbem", l.meldung)) return false;
  o.Schwing_Bemessungsart = 1;
  o.Schwing_Stahl = s[1];
  o.Schwing_vereinfacht = 0;
  o.Schwing_Beton = s[2] != 0 ? 1 : 0;
  o.Schwing_t0 = l.I(41);
  o.Schwing_Wert_alt = o.Schwing_dsigma_Stahl_B = o.Schwing_dsigma_Rsk = 0.0;
  // With the simplified method off, the validation reads variant A of the permitted range, so the
  // record value goes there and B stays 0.
  o.Schwing_dsigma_Stahl_A = l.R(28);
  Schwing_Faktoren(o, faktoren, e->Material);
  o.Schwing_Schub = 0;
  o.Schwing_dsigma_Buegel_A = o.Schwing_dsigma_Buegel_B = 0.0;
  return true;
}

// Step 8 for the tightness check (base code 5); false when its list fails.
bool Fwbem_Dicht(const Fwbem_Lauf& l, Nachweis15_Optionen& o) {
  o.Dicht_Lastquelle = 1;
  if (!Eigene_Liste(&o.Lasten_Dicht, 1, "Fill_Btn015_fwbem", l.meldung)) return false;
  o.Dicht_Variante = 1;
  o.Dicht_Grenzart = 0;
  o.Dicht_Festigkeitsfaktor = 1.0;
  o.Dicht_Faktor = 1.0;
  o.Dicht_Bemessungsart = 1;
  // A required compression zone of 0 is replaced in the validation, by 30 for the limit kind 0 set
  // above.
  o.Dicht_x_erf = l.R(115);
  return true;
}

// Step 8: serviceability checks with the given reinforcement; 1 when the
// run must stop.
int Fwbem_Gebrauch(const Fwbem_Lauf& l, const Sicherheitsbeiwerte* faktoren, Btn015_Eingabe* e) {
  Nachweis15_Optionen& o = e->Optionen;
  const int c = l.c;
  // Turns the run from design to checking given reinforcement; the validation then takes the layer
  // areas from the provided steel.
  o.Bemessungsmodus = 4;
  e->Material.Arbeitslinie = l.Z;  // check level
  // The caller has cleared the other three sources, so after this at most the requested check is
  // active.
  o.Dicht_Lastquelle = 0;
  if (c == 2 && l.I(31) != 0 && !Fwbem_Riss(l, o)) return 1;
  if (c == 3 && l.I(32) != 0 && !Fwbem_Schwing(l, faktoren, e)) return 1;
  if (c == 4 && l.I(33) != 0 && !Spann_Optionen(o, l.s, l.R(29), l.R(30), "Fill_Btn015_fwbem", l.meldung))
    return 1;
  if (c == 5 && l.I(84) != 0 && !Fwbem_Dicht(l, o)) return 1;
  o.Heissbemessung = 0;
  return 0;
}

}  // namespace

// Answers 1 for a null input, a missing buffer, a failed list or an unreinforced section that
// cannot be used. Codes that do not belong to walls return 0 before any material, section or
// option field is written.
int Fill_Btn015_fwbem(int check_code, const Nachweis_Auswahl* auswahl, const Sicherheitsbeiwerte* faktoren,
                      const Vorh_Bewehrung* vorh, int, int, Btn015_Eingabe* e) {
  std::int32_t* ri;
  float* rr;
  if (e == nullptr || Provide_Btn015_Puffer(&e->Datensatz, &ri, &rr) == 0) return 1;
  Fwbem_Lauf l;
  l.meldung = e->Meldung;
  l.ri = ri;
  l.rr = rr;
  l.c = check_code;
  const bool gemappt = Map_Btn015_Code(&l.c, &l.f1, &l.f2, &l.f3, &l.f4) != 0;
  // Layout and family are looked up with the requested code, not with the mapped one, which no
  // longer tells how the record is arranged.
  l.L = Get_Datensatz_Layout(check_code);
  l.familie = Get_Datensatz_Familie(check_code, Get_Stab_Anwendungsnummer());
  Nachweis_Auswahl leer;
  l.s = auswahl != nullptr ? auswahl->Schalter : leer.Schalter;

  // Step 1: dispatch.
  if (l.c == 9 || l.c == 17 || l.c == 7 || l.c == 8 || !gemappt) return 0;
  // The fire variant runs through the design path; its mark F remains to stop an unreinforced
  // section.
  if (l.c == 11) {
    l.F = 1;
    l.c = 1;
  }
  l.k = ri[3];
  if (!Fwbem_Zuordnen(l)) return 0;

  // Step 2: materials.
  int W = 0;
  const int beton = Get_Betonguete_Index_Norm(l.I(27), l.familie, &W);
  // A free grade carries no class to tell lightweight concrete by, so the density decides.
  if (beton == kBeton_Frei) W = l.R(27) < kRohdichte_Normal ? 1 : 0;
  const int stahl = Get_Stahlguete_Index_Norm(l.I(28), l.familie);
  Material_Kopf(e, l.f1, l.f2, l.f3, l.f4, l.E, beton, W, l.R(27), l.R(37), l.I(80) != 0, l.R(111), l.R(112),
                stahl);

  // Steps 3 to 6.
  Nachweis15_Optionen& o = e->Optionen;
  Fwbem_Querschnitt(l, e);
  Fwbem_Optionskopf(l, vorh, o);
  // Needs the width set by Fwbem_Querschnitt two calls earlier.
  Fwbem_Schub(l, stahl, e->Breite, o);
  // Step 6: no fire check for walls.
  o.Brandbemessung = o.Brand_Option = o.Brand_Verfahren = 0;
  o.Brand_Lastfaktor = o.Brand_Eta = o.Brand_Lastniveau_zul = 0.0;
  // The design mode is the default; Fwbem_Gebrauch changes it for base codes 2 to 5.
  o.Bemessungsmodus = 0;
  o.Spann_Lastquelle = o.Riss_Lastquelle = o.Schwing_Lastquelle = 0;

  // Step 7: unreinforced section.
  if (l.I(38) < 0) return Fwbem_Unbewehrt(l, e);
  if (l.c == 1) return 0;
  return Fwbem_Gebrauch(l, faktoren, e);
}

namespace {

// What the steps of Fill_Btn015_stbem share: the record read, the check
// brought to its base code and the switches that choose the check's parts.
struct Stbem_Lauf {
  const float* rr = nullptr;
  int L = 0;                // layout of the record
  int familie = 0;          // code family of the grades
  bool gemappt = false;     // a code of the new numbering
  int c = 0, F = 0;         // base code; F = 1: the fire variant
  int f1 = 0, f2 = 0, f3 = 0, f4 = 0;
  int k = 0, S = 0, D = 0;  // member kind, section shape (1..4), direction
  const std::int32_t* s = nullptr;  // the check's switches
  // E, U and Z serve as in the wall input. Q requests fatigue of the stirrups, G switches on the
  // fire table for kind 6.
  int E = 1, U = 1, Z = 0, Q = 0, G = 0;
  FILE* meldung = nullptr;  // the check's message stream
  double R(int n) const { return Get_Datensatz_Real_st(rr, L, n); }
  // The column record keeps whole numbers as reals as well; the cast cuts off the fraction towards
  // zero.
  int I(int n) const { return static_cast<int>(R(n)); }
};

// Step 1: the check to its base code and the switches of its parts; false
// when the record has no such check.
bool Stbem_Zuordnen(Stbem_Lauf& l) {
  const float* rr = l.rr;
  int& c = l.c;
  const int k = l.k, S = l.S;
  const std::int32_t* s = l.s;
  // Variant W = 2 of the old codes 7, 8, 9 and 17 is not read by the
  // column input.
  switch (c) {
    // Old code numbers are folded here: 9 and 11 become design, 17 becomes 7, with F marking 11
    // and 17 as fire variants. An unmapped code outside this list is refused.
    case 9: c = 1; break;
    case 11: l.F = 1; c = 1; break;
    case 17: l.F = 1; c = 7; break;
    case 7:
    case 8: break;
    default:
      if (!l.gemappt) return false;
      break;
  }
  // Four tests of what fits together: the shape must be known, kind 6 exists as a circle, kinds 2,
  // 4 and 6 have serviceability checks for circles alone, and codes 7 and 8 belong to kind 3.
  if (S < 1 || S > 4) return false;
  if (k == 6 && S != 4) return false;
  if ((k == 2 || k == 4 || k == 6) && S != 4 && (c == 2 || c == 3 || c == 4)) return false;
  if ((c < 1 || c > 4) && !(k == 3 && (c == 7 || c == 8))) return false;
  if (c >= 1 && c <= 4 && static_cast<int>(rr[16]) == 0) return false;
  if ((c == 2 && l.I(21) == 0) || (c == 3 && l.I(22) == 0) || (c == 4 && l.I(23) == 0)) return false;
  // Here the edition starts at 1, so codes of the old numbering, which skip the switches, keep
  // that value.
  int E = 1, U = 1, Z = 0, Q = 0;
  if (l.gemappt) {
    if (c == 7 || c == 8) {
      Z = s[1];
    } else if (c == 1 && l.F == 0) {
      if (k == 2) { E = s[6]; U = s[5] == 0; }
      else if (k == 0 || k == 4 || k == 6) { E = s[5]; U = s[4] == 0; }
      else if (k == 1 || k == 3 || k == 7 || k == 8) { E = s[4]; U = s[3] == 0; }
    } else if (c == 2) {
      E = s[5];
      Z = s[4];
    } else if (c == 3) {
      Z = s[3];
      if (k == 0 || k == 1 || k == 2 || k == 6 || k == 8) { E = s[5]; Q = s[4]; }
      else if (k == 4) { E = s[4]; Q = l.f2 != 0 ? s[4] : s[5]; }
      else if (k == 3 || k == 7) { E = s[4]; }
    } else if (c == 4) {
      Z = s[3];
    }
  }
  // Same recoding as for walls: 0 becomes 1 and 2 becomes 0.
  if (E == 0) E = 1;
  else if (E == 2) E = 0;
  l.E = E; l.U = U; l.Z = Z; l.Q = Q;
  l.G = (k == 6 && c == 1) ? 1 : 0;
  return true;
}

// Step 3: the section part; false when the shape has no such direction.
// *Rf is the reinforcement form of the record, set to 1 for a full circle
// whose axis distance is derived.
bool Stbem_Querschnitt(const Stbem_Lauf& l, Btn015_Eingabe* e, int* Rf) {
  const float* rr = l.rr;
  const int D = l.D;
  // Every field a shape may leave unused is cleared first, so the branches write just what they
  // need. Axis distances 3 and 4 stay 0, which makes the validation empty the layers of a second
  // direction.
  e->Umschnuerung = 0;
  e->Gurt_oben_Dicke = e->Gurt_unten_Dicke = e->Gurt_oben_Breite = e->Gurt_unten_Breite = 0.0;
  e->Achsabstand_1 = e->Achsabstand_2 = e->Achsabstand_3 = e->Achsabstand_4 = 0.0;
  e->Bewehrungswinkel_1 = e->Bewehrungswinkel_2 = 0.0;
  e->Bezugspunkt_1_x = e->Bezugspunkt_1_y = e->Bezugspunkt_2_x = e->Bezugspunkt_2_y = 0.0;
  e->Richtungsart = e->Lastwinkel_vorhanden = e->Transformationsverfahren = 0;
  e->Traegheitsmoment = e->Schwerpunktabstand = e->Querschnitt_Zusatz = 0.0;
  switch (l.S) {
    case 1:
      e->Querschnittstyp = 0;
      // The direction decides which side is the height and which pair of axis distances counts.
      // Sides of 30 and 50 give height 50 in direction 0 and height 30 in direction 1, with 0.15
      // m² both times.
      if (D == 0) {
        e->Hoehe = rr[1];
        e->Breite = rr[0];
        e->Achsabstand_1 = rr[41];
        e->Achsabstand_2 = rr[42];
      } else if (D == 1) {
        e->Hoehe = rr[0];
        e->Breite = rr[1];
        e->Achsabstand_1 = rr[43];
        e->Achsabstand_2 = rr[44];
      } else {
        return false;
      }
      e->Flaeche = e->Hoehe * e->Breite * 0.0001;
      break;
    case 2:
      if (D == 1) return false;
      e->Querschnittstyp = 1;
      e->Hoehe = rr[1];
      e->Gurt_oben_Dicke = rr[3];
      e->Breite = rr[2];
      e->Gurt_oben_Breite = rr[0];
      e->Achsabstand_1 = rr[41];
      e->Achsabstand_2 = rr[42];
      // Web below the flange plus flange: height 60, flange 15 by 100 and web 30 give (45 · 30 +
      // 15 · 100) · 0.0001 = 0.285 m².
      e->Flaeche = ((e->Hoehe - e->Gurt_oben_Dicke) * e->Breite + e->Gurt_oben_Dicke * e->Gurt_oben_Breite) * 0.0001;
      break;
    case 3:
      if (D == 1) return false;
      e->Querschnittstyp = 2;
      // The record has no total height for this shape; it is the sum of top flange, web and bottom
      // flange.
      e->Hoehe = rr[0] + rr[2] + rr[4];
      e->Gurt_oben_Dicke = rr[0];
      e->Gurt_unten_Dicke = rr[4];
      e->Breite = rr[3];
      e->Gurt_oben_Breite = rr[1];
      e->Gurt_unten_Breite = rr[5];
      e->Achsabstand_1 = rr[41];
      e->Achsabstand_2 = rr[42];
      e->Flaeche = (e->Gurt_oben_Dicke * e->Gurt_oben_Breite + e->Gurt_unten_Dicke * e->Gurt_unten_Breite +
                    (e->Hoehe - e->Gurt_oben_Dicke - e->Gurt_unten_Dicke) * e->Breite) *
                   0.0001;
      break;
    default: {  // 4: circle or ring
      if (D == 1) return false;
      e->Querschnittstyp = 3;
      e->Hoehe = rr[0];
      e->Gurt_oben_Dicke = rr[1];
      e->Breite = 0.0;
      const double pi = 4.0 * std::atan(1.0);
      // The formula takes height and flange thickness as outer and inner radius: 30 and 0 give
      // 0.283 m². The inner radius is 0 for a full circle.
      e->Flaeche = pi * (e->Hoehe * e->Hoehe - e->Gurt_oben_Dicke * e->Gurt_oben_Dicke) * 0.0001;
      // A full circle has no inner face, so the record's value is ignored and the distance is
      // derived below.
      e->Achsabstand_1 = e->Gurt_oben_Dicke >= 0.001 ? rr[41] : 0.0;
      e->Achsabstand_2 = rr[42];
      if (e->Achsabstand_1 < 0.001) {
        // A tenth of what remains between the bars and the inner edge: 0.1 · (30 - 5 - 0) = 2.5.
        // It must not stay 0, or the validation would strike out that layer. The form set with it
        // leads to reinforcement mode 0.
        e->Achsabstand_1 = 0.1 * (e->Hoehe - e->Achsabstand_2 - e->Gurt_oben_Dicke);
        *Rf = 1;
      }
      e->Gurt_oben_Dicke = rr[1];
      break;
    }
  }
  return true;
}

// Step 4: the head of the options (minimum and provided reinforcement).
void Stbem_Optionskopf(const Stbem_Lauf& l, const Vorh_Bewehrung* vorh, int beton, int Rf, Btn015_Eingabe* e) {
  const float* rr = l.rr;
  const int c = l.c, k = l.k, S = l.S, D = l.D;
  Nachweis15_Optionen& o = e->Optionen;
  Kopf_Eingabeformen(o);
  // Mapped codes take the kind of minimum reinforcement from the record, old ones know a single
  // setting with the value 0.8. Fire variants get none.
  if (l.gemappt) o.Mindestbewehrung = (c == 1 && l.F == 0 && l.s[1] != 0 && l.I(38) > 0) ? l.R(38) : 0.0;
  else o.Mindestbewehrung = (c == 1 && l.F == 0 && static_cast<int>(rr[32]) == 2) ? 0.8 : 0.0;
  if (k == 6) o.Bemessungsart = 2;
  else if (k == 0) o.Bemessungsart = 1;
  if (l.gemappt) o.Bewehrungsgrad_max = rr[105] > 0.1 ? rr[105] : 8.0;
  else o.Bewehrungsgrad_max = beton == 0 ? 5.0 : 9.0;
  Vorh_Bewehrung vleer;
  const double* d = vorh != nullptr ? vorh->Wert : vleer.Wert;
  const bool kreis = S == 4;
  // Circles have an inner and an outer layer, stored in reverse order. Other shapes in direction 0
  // add up two values per face; in direction 1 neither bars nor stirrups are taken over.
  if (kreis) {
    o.As_vorh[0] = d[1];
    o.As_vorh[1] = d[0];
  } else if (D == 0) {
    o.As_vorh[0] = d[2] + d[3];
    o.As_vorh[1] = d[0] + d[1];
  } else {
    o.As_vorh[0] = o.As_vorh[1] = 0.0;
  }
  o.As_vorh[2] = o.As_vorh[3] = 0.0;
  o.As_vorh[4] = D == 1 ? 0.0 : d[5];
  if (S == 1) {
    if (Rf == 2 && D == 0) Rf = 1;
    else if (Rf == 1 && D == 1) Rf = 2;
  }
  // Form 0 gives mode 3. Any other form gives mode 0 for circles and 1 for the rest.
  o.Bewehrungsart = Rf == 0 ? 3 : (kreis ? 0 : 1);
  Ergebnisfelder_leeren(o);
  o.Bemessungsvariante = 2;
  o.Richtungsverhaeltnis = 0.0;
}

// Step 5: shear.
void Stbem_Schub(const Stbem_Lauf& l, Btn015_Eingabe* e) {
  const float* rr = l.rr;
  const std::int32_t* s = l.s;
  const int c = l.c, k = l.k, S = l.S;
  const bool kreis = S == 4;
  Nachweis15_Optionen& o = e->Optionen;
  o.Schubbemessung = (c == 1 && s[0] != 0 && l.I(20) != 0) ? s[0] : 0;
  // Fatigue of the stirrups needs the shear data too, so they are filled for check 3 while the
  // shear design itself stays off.
  if (o.Schubbemessung == 0 && !(c == 3 && l.gemappt && s[4] != 0)) return;
  o.Schub_Option_1 = s[1];
  if (l.gemappt) {
    int T;
    const bool an = o.Schubbemessung != 0;
    if (l.f2 != 0 || l.f4 != 0) T = an ? (static_cast<int>(rr[124]) != 0 ? 2 : 1) : 0;
    else if (l.f3 != 0) T = an ? 1 : 0;
    else T = l.I(20);
    // From here T counts from 0. With f2 set and shear on, a nonzero field 124 gives 2 and then 1;
    // a zero gives 1 and then 0.
    if (T > 0) --T;
    if (k == 7) {
      // The test for the simplified way comes before T is replaced by the method number, since T
      // no longer tells the two apart afterwards.
      o.Schub_Vereinfacht = T <= 0;
      T = 2;
    } else if (k == 3 && S == 1) {
      o.Schub_Vereinfacht = 1;
      if (T > 0) T = 2;
    } else {
      o.Schub_Vereinfacht = T <= 0;
      T = 0;
    }
    // The switch has the last word over the choice made by member kind.
    if (s[1] == 0) o.Schub_Vereinfacht = 0;
    o.Schub_Verfahren = T;
    o.Schub_Stahlguete = Get_Stahlguete_Index_Norm(l.I(37), l.familie);
    o.Schub_Wert_1 = l.R(209);
    o.Schub_Option_2 = 0;
    o.Schub_Wert_3 = o.Schub_Wert_3_Kopie = l.R(104);
    o.Schub_Option_3 = kreis ? 0 : l.I(113);
    o.Schub_Option_4 = l.I(114);
    o.Schub_Breite = l.R(199);
    // A missing or excessive width falls back to the section's. A circle has width 0, so its shear
    // width always ends at 0 here.
    if (o.Schub_Breite < 0.001 || o.Schub_Breite > e->Breite) o.Schub_Breite = e->Breite;
    o.Schub_Faktor = 1.0;
    o.Schub_Zusatz = 0;
    o.Schub_Schalter = 1;
    o.Schub_Wert_7 = 0.0;
    o.Schub_Option_6 = l.U;
    // Looks at the final method number, so it has to follow the branches above.
    o.Schub_Option_5 = T == 0 ? 0 : l.I(107);
    o.Schub_Option_7 = 0;
    o.Schub_Option_8 = s[2];
    o.Schub_Buegelwinkel = l.R(115);
    o.Schub_Kreiswert = kreis ? l.R(206) : 1.0;
    o.Schub_Wert_2 = l.R(203);
    o.Schub_Faktor_2 = 1.0;
    o.Schub_Option_9 = l.I(134);
  } else {
    int T = static_cast<int>(rr[17]) - 1;
    // The old record numbers methods from 1, and a set field 28 moves a method other than the
    // first one further.
    if (T != 0 && static_cast<int>(rr[28]) != 0) ++T;
    o.Schub_Verfahren = T;
    o.Schub_Stahlguete = static_cast<int>(rr[27]);
    int v = static_cast<int>(rr[29]);
    // Exchanges 0 and 1, then turns 0 into 2 for methods above 0: a record value of 1 with T = 1
    // becomes 0 and finally 2.
    v = v == 0 ? 1 : (v == 1 ? 0 : v);
    if (T > 0 && v == 0) v = 2;
    o.Schub_Vereinfacht = v;
    o.Schub_Option_2 = static_cast<int>(rr[30]) - 1;
    o.Schub_Option_7 = s[3];
    o.Schub_Option_3 = static_cast<int>(rr[31]);
    o.Schub_Option_8 = s[2];
    o.Schub_Buegelwinkel = 90.0;
    o.Schub_Kreiswert = 1.0;
  }
  o.Schub_Grenze_1 = o.Schub_Grenze_2 = -1.0;
  o.Schub_Wert_4 = o.Schub_Wert_5 = o.Schub_Wert_6 = 0.0;
  o.Schub_Plattenoption = 0;
}

// Step 6: fire.
void Stbem_Brand(const Stbem_Lauf& l, Nachweis15_Optionen& o) {
  // Values for the fire table of kind 6. All lie above the thresholds of the validation's fire
  // step, so it keeps them instead of putting in its defaults.
  if (l.gemappt && l.F == 0 && l.G == 1) {
    o.Brand_Option = 1;
    o.Brand_Lastniveau_zul = 1.0;
    o.Brand_Eta = 0.7;
    o.Brand_Lastfaktor = 2.0;
    o.Brandbemessung = l.I(118);
    o.Brand_Verfahren = 35;
  } else {
    o.Brand_Option = o.Brandbemessung = o.Brand_Verfahren = 0;
    o.Brand_Lastniveau_zul = o.Brand_Eta = o.Brand_Lastfaktor = 0.0;
  }
}

// Step 7 for the crack check (base code 2); false when its list fails.
bool Stbem_Riss(const Stbem_Lauf& l, Nachweis15_Optionen& o) {
  const float* rr = l.rr;
  const std::int32_t* s = l.s;
  const int k = l.k;
  o.Riss_Lastquelle = 1;
  if (!Eigene_Liste(&o.Lasten_Riss, 1, "Fill_Btn015_stbem", l.meldung)) return false;
  o.Riss_Bemessungsart = 1;
  o.Riss_Variante = s[0];
  // For the old numbering the last argument is used; it counts from 1 in the record and is lowered
  // by one. The exchange of 0 and 1 then applies to it as well.
  Riss_Zwang_Modus(o, l.I(100), s[2], l.gemappt, static_cast<int>(rr[99]) - 1);
  if (l.gemappt) {
    if (k == 7) o.Riss_Breitennachweis = s[3];
    else if (l.f1 != 0) o.Riss_Breitennachweis = k == 4 ? 1 : s[3];
    else o.Riss_Breitennachweis = s[3] == 0 ? 0 : l.I(117);
  } else {
    o.Riss_Breitennachweis = k == 7 ? 1 : static_cast<int>(rr[116]);
  }
  o.Riss_Lastdauer = l.I(138);
  o.Riss_Klasse = l.I(39);
  o.Riss_Verbund = l.I(40);
  // A circle has one limit diameter for both layers, other shapes have one for each face.
  o.Riss_Durchmesser_1 = l.S == 4 ? l.R(60) : l.R(62);
  o.Riss_Durchmesser_2 = l.R(60);
  // The record has a single crack width, used for both faces.
  o.Riss_wk_unten = o.Riss_wk_oben = l.R(59);
  Riss_kzt(o, l.R(103), l.R(178));
  o.Riss_Zwangkraft = 0.0;
  o.Riss_fct_min = 0;
  o.Riss_langsam = l.I(150);
  return true;
}

// Step 7 for the fatigue check (base code 3); false when its list fails.
bool Stbem_Schwing(const Stbem_Lauf& l, const Sicherheitsbeiwerte* faktoren, Btn015_Eingabe* e) {
  const std::int32_t* s = l.s;
  Nachweis15_Optionen& o = e->Optionen;
  o.Schwing_Lastquelle = 1;
  if (!Eigene_Liste(&o.Lasten_Schwing, 2, "Fill_Btn015_stbem", l.meldung)) return false;
  o.Schwing_Bemessungsart = 1;
  o.Schwing_Stahl = s[1];
  o.Schwing_vereinfacht = 0;
  o.Schwing_Beton = l.gemappt && s[2] != 0 ? 1 : 0;
  o.Schwing_t0 = l.I(101);
  o.Schwing_Wert_alt = o.Schwing_dsigma_Stahl_A = o.Schwing_dsigma_Stahl_B = o.Schwing_dsigma_Rsk = 0.0;
  // Mapped codes fill the permitted range that the validation reads; the old ones keep theirs in a
  // separate field.
  if (l.gemappt) o.Schwing_dsigma_Stahl_A = l.R(56);
  else o.Schwing_Wert_alt = l.rr[54];
  Schwing_Faktoren(o, faktoren, e->Material);
  // Stirrup fatigue depends on the steel part being active as well, and its permitted range is
  // read under that condition alone.
  o.Schwing_Schub = (l.gemappt && o.Schwing_Stahl != 0 && l.Q != 0) ? 1 : 0;
  o.Schwing_dsigma_Buegel_A = o.Schwing_dsigma_Buegel_B = 0.0;
  if (o.Schwing_Schub != 0) o.Schwing_dsigma_Buegel_A = l.R(210);
  return true;
}

// Step 7: the options of the base code; 1 when the run must stop.
int Stbem_Nachweis(const Stbem_Lauf& l, const Sicherheitsbeiwerte* faktoren, Btn015_Eingabe* e) {
  Nachweis15_Optionen& o = e->Optionen;
  const int c = l.c;
  if (c == 1) {
    o.Spann_Lastquelle = o.Bemessungsmodus = o.Schwing_Lastquelle = o.Riss_Lastquelle = 0;
    // The field is a real, so a margin of 0.1 separates the mark -1 from a 0 with rounding noise.
    if (l.gemappt && l.R(38) < -0.1) {  // an unreinforced section
      // Two values suffice, because the column input leaves provided areas 3 and 4 at 0.
      if (o.As_vorh[0] > 0.001 || o.As_vorh[1] > 0.001) {
        Melde(l.meldung, " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n");
        return 1;
      }
      o.Mindestbewehrung = 0.0;
      o.Bewehrungsart = 4;
    }
    return 0;
  }
  // These codes leave mode, load sources and check level as they were.
  if (c == 7 || c == 8) return 0;
  o.Bemessungsmodus = 4;
  e->Material.Arbeitslinie = l.Z;  // check level
  // All sources are cleared before the one requested is set, so no check of an earlier fill stays
  // active.
  o.Riss_Lastquelle = o.Schwing_Lastquelle = o.Spann_Lastquelle = o.Dicht_Lastquelle = 0;
  if (c == 2) {
    if (!Stbem_Riss(l, o)) return 1;
  } else if (c == 3) {
    if (!Stbem_Schwing(l, faktoren, e)) return 1;
  } else if (c == 4) {
    if (!Spann_Optionen(o, l.s, l.R(57), l.R(58), "Fill_Btn015_stbem", l.meldung)) return 1;
  }
  return 0;
}

}  // namespace

// D picks the bending direction of the section. The answer is 1 for a null input, a missing
// buffer, a failed list or an unreinforced column with bars, otherwise 0.
int Fill_Btn015_stbem(int check_code, const Nachweis_Auswahl* auswahl, const Sicherheitsbeiwerte* faktoren,
                      const Vorh_Bewehrung* vorh, int, int D, Btn015_Eingabe* e) {
  std::int32_t* ri;
  float* rr;
  if (e == nullptr || Provide_Btn015_Puffer(&e->Datensatz, &ri, &rr) == 0) return 1;
  Stbem_Lauf l;
  l.meldung = e->Meldung;
  l.rr = rr;
  l.c = check_code;
  l.gemappt = Map_Btn015_Code(&l.c, &l.f1, &l.f2, &l.f3, &l.f4) != 0;
  if (!l.gemappt) l.c = check_code;  // the old codes keep their number
  // Uses the requested code, as the mapped one does not identify the record's arrangement.
  l.L = Get_Datensatz_Layout(check_code);
  l.familie = Get_Datensatz_Familie(check_code, Get_Stab_Anwendungsnummer());
  Nachweis_Auswahl leer;
  l.s = auswahl != nullptr ? auswahl->Schalter : leer.Schalter;
  l.k = ri[7];
  l.S = ri[5];
  l.D = D;

  // Step 1: dispatch.
  if (!Stbem_Zuordnen(l)) return 0;

  // Step 2: materials.
  int W = 0, beton, stahl;
  if (l.gemappt) {
    beton = Get_Betonguete_Index_Norm(l.I(35), l.familie, &W);
    if (beton == kBeton_Frei) W = l.R(55) < kRohdichte_Normal ? 1 : 0;
    stahl = Get_Stahlguete_Index_Norm(l.I(36), l.familie);
  } else {
    // Old records hold the grade indices directly, so there is no translation by code family and W
    // stays 0.
    beton = static_cast<int>(rr[25]);
    stahl = static_cast<int>(rr[26]);
  }
  Material_Kopf(e, l.f1, l.f2, l.f3, l.f4, l.E, beton, W, l.R(55), l.R(87), l.I(148) != 0, l.R(212), l.R(213),
                stahl);

  // Steps 3 to 7.
  int Rf = static_cast<int>(rr[24]);
  // A shape without the requested direction ends the fill with 0 although the material part is
  // already written.
  if (!Stbem_Querschnitt(l, e, &Rf)) return 0;
  Stbem_Optionskopf(l, vorh, beton, Rf, e);
  Stbem_Schub(l, e);
  Stbem_Brand(l, e->Optionen);
  // Stays last: it reads the provided areas and may replace the reinforcement mode that the
  // options head has set.
  return Stbem_Nachweis(l, faktoren, e);
}

}  // namespace kuvo
