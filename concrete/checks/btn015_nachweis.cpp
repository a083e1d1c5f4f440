// Check driver of concrete walls and columns: partial factors, design data
// set, design input record, stores and loads, the design run (a slender
// column of the concrete-column application twice, with the second-order
// eccentricity of the model column method) and the condensed result.
#include <cmath>

#include "codes/codenames.h"
#include "concrete/checks/btn015.h"
#include "concrete/checks/btn015_datensatz.h"
#include "concrete/checks/btn015_fuellen.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop.h"

namespace kuvo {

namespace {

constexpr double kFehlt = -0.1;  // below: a value that was not found

void Melde(const Btn015_Eingabe& e, const char* text) {
  if (e.Meldung != nullptr) std::fputs(text, e.Meldung);
}

// The per-set option values the driver reads itself. Set 0 the _DIN
// fields (codes 31, 32), set 1 the _EC2 fields (41, 42).
struct Satz_Optionen {
  int Rissnachweis = 0;
  int Rissvariante = 0;
  double wk_oben = 0.0;
  int Riss_Zusatz = 0;
};

Satz_Optionen Stab_Satz(const Stab_BemeOps& o, bool ec) {
  Satz_Optionen s;
  s.Rissnachweis = ec ? o.Rissnachweis_EC2 : o.Rissnachweis_DIN;
  s.Rissvariante = ec ? o.Rissverfahren_EC2 : o.Rissverfahren_DIN;
  s.wk_oben = ec ? o.wk2_EC2 : o.wk2_DIN;
  s.Riss_Zusatz = ec ? o.Mindestzugfestigkeit_EC2 : o.Mindestzugfestigkeit_DIN;
  return s;
}

// The wall options have no switch of the minimum tensile strength: 0.
Satz_Optionen Wand_Satz(const Faltwerk_BemeOps& o, bool ec) {
  Satz_Optionen s;
  s.Rissnachweis = ec ? o.Rissnachweis_EC2 : o.Rissnachweis_DIN;
  s.Rissvariante = ec ? o.Riss_Option_3_EC2 : o.Riss_Option_3_DIN;
  s.wk_oben = ec ? o.wk2_EC2 : o.wk2_DIN;
  s.Riss_Zusatz = 0;
  return s;
}

bool Anwendung_bekannt(int a) { return a == 56 || a == 58 || a == 94 || a == 99; }

// Selection switches of the code and the per-code entries of the options.
// The records have no design-variant option (switch 2 keeps the table's
// value) and no second-variant option (taken as 0: its switch is 1).
void Auswahl(int code, bool wand, int anwendung, const Satz_Optionen& s, Nachweis_Auswahl* a) {
  if (wand) Set_Nachweis_Auswahl_Flaeche(code, a);
  else Set_Nachweis_Auswahl_Stab(code, a);
  const int ausgabe = Get_Norm_Ausgabe() == 0 ? 2 : Get_Norm_Ausgabe();
  const int zweite_Variante = 1;  // "second-variant option is 0"
  std::int32_t* x = a->Schalter;
  if (code == 31 || code == 41) {
    const bool din = code == 31;
    if (wand) {
      if (anwendung == 58) {
        x[3] = 1;
        x[4] = zweite_Variante;
        if (din) x[5] = ausgabe;
      } else {
        x[3] = zweite_Variante;
        if (din) x[4] = ausgabe;
      }
    } else {
      const int i = (anwendung == 58 || anwendung == 99) ? 3 : 4;
      x[i] = zweite_Variante;
      if (din) x[i + 1] = ausgabe;
    }
  } else if (code == 32 || code == 42) {
    x[0] = s.Rissvariante;
    if (code == 32) x[5] = ausgabe;
  }
}

// Given reinforcement of the fill (cm², walls cm²/m).
Vorh_Bewehrung Vorhanden(int basis, bool wand, int anwendung, const Btn015_Bauteil& b) {
  Vorh_Bewehrung v;
  double* w = v.Wert;
  if (!wand) {
    const Stab_BemeOps& o = *static_cast<const Stab_BemeOps*>(b.Optionen);
    const double g1 = basis == 1 ? o.Grundbewehrung[0] : b.As_vorh[0];
    const double g2 = basis == 1 ? o.Grundbewehrung[1] : b.As_vorh[1];
    w[0] = w[1] = 0.5 * g2;
    w[2] = w[3] = 0.5 * g1;
    w[5] = basis == 1 ? o.Grundbewehrung_5 : b.As_Wert_5;
    return v;
  }
  const Faltwerk_BemeOps& o = *static_cast<const Faltwerk_BemeOps*>(b.Optionen);
  if (basis == 1) {
    // layers 1o, 2o, 1u, 2u of the options and the stirrups
    w[0] = o.Grundbewehrung_1o;
    w[1] = o.Grundbewehrung_2o;
    w[2] = o.Grundbewehrung_1u;
    w[3] = o.Grundbewehrung_2u;
    w[4] = o.Grundbewehrung_Buegel;
  } else if (anwendung == 58) {
    w[0] = b.As_vorh[0];
    w[1] = b.As_vorh[2];
    w[2] = b.As_vorh[1];
    w[3] = b.As_vorh[3];
    w[4] = b.As_Wert_5;
  } else {
    w[0] = w[1] = 0.5 * b.As_vorh[0];
    w[2] = w[3] = 0.5 * b.As_vorh[1];
    w[4] = b.As_Wert_5;
  }
  return v;
}

// Fields of the check options set after the fill, by application.
void Einstellungen(int anwendung, bool wand, bool ec, const Btn015_Bauteil& b, const Satz_Optionen& s,
                   Btn015_Eingabe* e) {
  Nachweis15_Optionen& o = e->Optionen;
  if (wand) {
    const Faltwerk_BemeOps& w = *static_cast<const Faltwerk_BemeOps*>(b.Optionen);
    if (anwendung == 58) {
      o.Schub_Verfahren = 2;
      o.Bemessungsart = 1;
    } else {  // 94
      o.Bemessungsart = 3;
      o.Bewehrungsart = 3;
      // factor of the principal compressive stress limit σ = fak·fcd
      o.Schub_Wert_1 = ec ? w.sigma_Rdmax_Faktor_EC2 : w.sigma_Rdmax_Faktor_DIN;
    }
  } else {
    const Stab_BemeOps& st = *static_cast<const Stab_BemeOps*>(b.Optionen);
    switch (anwendung) {
      case 56:
        o.Schub_Verfahren = 2;
        o.Bemessungsart = 3;
        o.Schub_Option_7 = 0;
        o.Brandbemessung = ec ? st.Brandbemessung_EC2 : 0;
        o.Brand_Option = 1;
        o.Brand_Seite = -1;
        o.Brand_Verfahren = 35;
        o.Brand_Lastfaktor = st.alpha_Stern;
        o.Brand_Eta = st.eta_fi;
        o.Brand_Lastniveau_zul = st.alpha1_zul;
        break;
      case 58:
        o.Schub_Verfahren = 2;
        o.Bemessungsart = 1;
        break;
      case 94:
        o.Bemessungsart = 2;
        o.Bewehrungsart = 3;
        // EN 1992-1-1 6.1 (4): a compressed column carries at least the
        // moment N·e0, e0 = max(h/30, 20 mm); the run adds it under the
        // Eurocode families only.
        o.Mindestausmitte = 1;
        // The creep of the set: none with its switch "Kriechen und
        // Schwinden" off (the switch holds the buckling check and the
        // serviceability checks alike).
        if (e->Material.Beton != nullptr && e->Material.Anzahl_Beton > 0)
          e->Material.Beton[0].phi_Kriechzahl = Get_Stab_Kriechzahl(st, ec);
        break;
      default:  // 99
        o.Bemessungsart = 1;
        o.Schub_Verfahren = (ec ? st.Schubbemessung_EC2 : st.Schubbemessung_DIN) != 0 ? 2 : 0;
        o.Riss_Platte = 0;
        break;
    }
  }
  o.Riss_wk_oben = s.wk_oben >= 0.001 ? s.wk_oben : o.Riss_wk_unten;
  o.Riss_fct_min = s.Riss_Zusatz;
}

// Stores and loads; -1 to go on with the run, else the driver's result.
int Lasten(bool wand, int code, const Sicherheitsbeiwerte& f, int faelle, const Nachweis_Lastfall* lf, int situation,
           Btn015_Eingabe* e) {
  int fehler = 0;
  if (!wand) {
    fehler |= Alloc_Last15_Speicher(&e->Lasten.Last15_Eintraege, faelle) == 1;
    fehler |= Alloc_Result15_Speicher(&e->Ergebnis.Result15_Speicher, faelle) == 1;
  } else {
    fehler |= Alloc_Last15_Speicher(&e->Lasten.Last15_Eintraege, 0) == 1;
    fehler |= Alloc_Result15_Speicher(&e->Ergebnis.Result15_Speicher, 0) == 1;
    e->Lasten.Anzahl_Last15 = 0;
    fehler |= Alloc_Last26_Speicher(&e->Lasten.Last26_Eintraege, faelle) == 1;
  }
  if (fehler) {
    Melde(*e, " Abbruch: Speicherfehler bei den Lasten !\n");
    return 1;
  }
  e->Lasten.Anzahl_Last26 = 0;
  if (wand) e->Lasten.Anzahl_Last15 = 0;
  const int r = wand ? Fill_Btn015_fwbem_Material_Lasten(code, &f, faelle, lf, situation, e)
                     : Fill_Btn015_stbem_Material_Lasten(code, &f, faelle, lf, situation, e);
  if (r != 0) return r;
  const int n = wand ? e->Lasten.Anzahl_Last26 : e->Lasten.Anzahl_Last15;
  return n > 0 ? -1 : 0;
}

// Result transfer of a column's ultimate design with the second run of a
// slender column. Answers the driver's return value.
int Stuetze_Bemessung(int anwendung, bool ec, const Stab_BemeOps& st, const Btn015_Bauteil& b, int ergebnis,
                      Btn015_Eingabe* e, Btn015_Ergebnis* r) {
  const bool schlankheit = anwendung == 56 || (anwendung == 94 && (ec ? st.Knicknachweis_EC2 : st.Knicknachweis_DIN));
  const bool zweite_Ordnung = anwendung == 94;
  const double h_m = b.Abmessung[0] * 0.01;
  const StahlBeton_Struct& m = e->Material;
  const bool beton = m.Beton != nullptr && m.Anzahl_Beton > 0;
  if (e->Optionen.Bewehrungsart == 4) {
    Stuetze_Transfer t;
    t.Schlankheit_pruefen = schlankheit;
    t.Eurocode = ec;
    t.h_m = h_m;
    t.b_m = e->Breite * 0.01;  // the strip of a wall has 1 m
    t.l_m = b.l;
    t.l0_m = b.l0;
    t.ei_m = b.ei;
    t.fc = beton ? m.Beton[0].fcd : 0.0;
    t.fck = beton ? m.Beton[0].fck : 0.0;
    if (Transfer_Stuetze_Unbewehrt(e, t, r) != 0) return 1;
  } else if (schlankheit) {
    const bool national = !ec || (m.NAD_EC2 != nullptr && m.NAD_EC2->Variant != 0);
    // φef = φ(∞,t0)·M0Eqp/M0Ed, EN 1992-1-1 5.8.4 (5.19); 0 without creep
    const double phi_ef = Get_Stab_phi_ef(st, ec);
    const double e2 = Transfer_Stuetze_Schlankheit(e, national, zweite_Ordnung, b.l0, phi_ef, r);
    if ((r->Flags & kBtn015_Schlank) != 0 && zweite_Ordnung && b.ei + e2 > 0.001) {
      Apply_Zusatzausmitte(e, b.ei + e2, h_m);
      ergebnis = Run_Calc_15(e, e->Meldung);
      if (ergebnis != 0) {
        r->As_1 = r->As_2 = r->As_Summe = -1.0;
        r->Flags |= kBtn015_Versagt;
        return ergebnis;
      }
    }
  }
  if (Transfer_Stuetze_Bewehrung(e, r) != 0) ergebnis = 1;
  if (Transfer_Stuetze_Schub(e, r) != 0) ergebnis = 1;
  if (e->Optionen.Brandbemessung != 0) Transfer_Stuetze_Brand(e, r);
  return ergebnis;
}

int Wand_Bemessung(int anwendung, int ergebnis, Btn015_Eingabe* e, Btn015_Ergebnis* r) {
  int n = 0, m = 0;
  Get_Lauf_Groessen(e->Querschnittstyp, &n, &m);
  const int faelle = e->Lasten.Anzahl_Last26;
  if (Transfer_Wand_Bewehrung(e, anwendung, faelle, m, r) != 0) ergebnis = 1;
  if (e->Optionen.Schubbemessung == 0) return ergebnis;
  if (e->Querschnittstyp == 6) {
    if (Transfer_Wand_Schub_Scheibe(e, faelle, m, r) != 0) ergebnis = 1;
    return ergebnis;
  }
  // The shear of plates in bending (section kinds 5 and 7) is not condensed
  // here: the check shows it as failed rather than as zero.
  r->Flags |= kBtn015_Schub | kBtn015_Versagt;
  r->Schub = r->Ausnutzung = -1.0;
  return 1;
}

}  // namespace

int Calc_Btn015_Nachweis(Btn015_Lauf& lauf, int kind, int check_code, int situation, Btn015_Bauteil* bauteil,
                         int faelle, Nachweis_Lastfall* lastfaelle, Btn015_Ergebnis* ergebnis) {
  // Step 1.
  Btn015_Ergebnis leer;
  Btn015_Ergebnis* r = ergebnis != nullptr ? ergebnis : &leer;
  Init0_Btn015_Ergebnis(r);
  // Step 2: the element, its options and, for a Eurocode check, the annex
  // block the caller hands over.
  if (bauteil == nullptr || bauteil->Optionen == nullptr) return 1;
  const NAD_EC2_Params* nad = bauteil->Annex;
  if ((check_code == 41 || check_code == 42) && nad == nullptr) return 1;
  // Step 3: the host's number; this system's own (851) counts as 94.
  const int anwendung = Get_Stab_Anwendungsnummer();
  if (!Anwendung_bekannt(anwendung)) return 1;
  // Under 56 and 99 only columns are checked: a wall's options are never
  // read as member options.
  if (kind != 0 && kind != 1) return 1;
  const bool wand = kind == 1;
  if (wand && (anwendung == 56 || anwendung == 99)) return 1;
  // Step 4: code filter.
  const bool ec = check_code == 41 || check_code == 42;
  const Satz_Optionen s = wand ? Wand_Satz(*static_cast<const Faltwerk_BemeOps*>(bauteil->Optionen), ec)
                               : Stab_Satz(*static_cast<const Stab_BemeOps*>(bauteil->Optionen), ec);
  const bool riss = check_code == 32 || check_code == 42;
  if (!(check_code == 31 || check_code == 41 || (riss && s.Rissnachweis != 0))) return 0;
  // Step 5.
  Nachweis_Auswahl auswahl;
  Auswahl(check_code, wand, anwendung, s, &auswahl);
  // Step 6.
  Sicherheitsbeiwerte f;
  Get_BOP_Sicherheitsbeiwerte(lauf.BOP, check_code, &f);
  const int basis = Get_Btn015_Basiscode(check_code);
  // Step 7: first use of the caller's record.
  Btn015_Eingabe* e = &lauf.Eingabe;
  e->Annex = nad;
  if (!lauf.Material_gemacht) {
    Clear_StahlBeton_Struct(&e->Material);
    Init0_Last15_Struct(&e->Lasten);
    Init0_Result15_Struct(&e->Ergebnis.Result15_Speicher);
    Init0_Btn015_Listen(e);
    const int rm = Make_StahlBeton_Struct(&e->Material, 1, 2);
    lauf.Material_gemacht = true;  // what was allocated is freed with the record
    if (rm != 0) {
      Melde(*e, " Abbruch: Materialdaten - Speicherfehler\n");
      return rm;
    }
  }
  // Step 8: the Eurocode design takes the annex's factors. A file
  // "_EC2.NAD" of the component is left alone: nothing here wrote it.
  if (ec && basis == 1) Set_Sicherheitsbeiwerte_NAD(&f, nad);
  // Step 9.
  const int rd = wand ? Make_Datensatz_fwbem(&e->Datensatz, check_code, bauteil)
                      : Make_Datensatz_stbem(&e->Datensatz, check_code, bauteil);
  if (rd != 0) return rd;
  // Step 10.
  const Vorh_Bewehrung vorh = Vorhanden(basis, wand, anwendung, *bauteil);
  // Step 11: every fill starts from a cleared section part and options, so
  // that a declined fill never leaves the previous check's record to run.
  Init0_Btn015_Eingabe(e);
  const int rf = wand ? Fill_Btn015_fwbem(check_code, &auswahl, &f, &vorh, bauteil->Querschnittsform, 0, e)
                      : Fill_Btn015_stbem(check_code, &auswahl, &f, &vorh, bauteil->Querschnittsform, 0, e);
  if (rf != 0) return rf;
  if (e->Hoehe <= 0.0) return 0;  // the fill declined: nothing to check
  Einstellungen(anwendung, wand, ec, *bauteil, s, e);
  // Step 12.
  if (lastfaelle == nullptr || faelle < 0) faelle = 0;
  const int rl = Lasten(wand, check_code, f, faelle, lastfaelle, situation, e);
  if (rl >= 0) return rl;
  // Step 13.
  int rueck = Run_Calc_15(e, e->Meldung);
  if (rueck != 0) {
    // A failed or cancelled run leaves no results to condense: the check
    // shows as failed, never with the zero reinforcement of an empty record.
    r->As_1 = r->As_2 = -1.0;
    if (wand && anwendung != 94) r->As_3 = r->As_4 = -1.0;
    r->As_Summe = -1.0;
    r->Flags |= kBtn015_Versagt;
    return rueck;
  }
  // Step 14.
  if (basis == 1) {
    if (wand) {
      rueck = Wand_Bemessung(anwendung, rueck, e, r);
    } else {
      rueck = Stuetze_Bemessung(anwendung, ec, *static_cast<const Stab_BemeOps*>(bauteil->Optionen), *bauteil, rueck,
                                e, r);
    }
  } else if (basis == 2) {
    if (Transfer_Riss(e, wand, anwendung, r) != 0) rueck = 1;
  }
  // Step 15.
  if (r->As_1 >= kFehlt && r->As_2 >= kFehlt && r->As_3 >= kFehlt && r->As_4 >= kFehlt && r->Schub >= kFehlt)
    return rueck;
  r->Flags |= kBtn015_Versagt;
  return 1;
}

}  // namespace kuvo
