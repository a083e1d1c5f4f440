// The last blocks of the concrete column options page: crack width (with the
// crack-distribution reinforcement and the minimum reinforcement against
// restraint), fatigue, stress limits and deflection.
#include "concrete/options_dialog/stbemop_page.h"

#include "concrete/materials/bemeops_bereiche.h"

namespace kuvo {

namespace {

// Lays out the crack width, fatigue, stress and deflection checks one below the other, passing the
// running row b.y from block to block. A block opens with a heading box whose check box is the
// switch of the check, and ends there while the switch is off. The build also writes to the edit
// copy: the last three blocks clear their switch for applications they do not serve, and the crack
// block adjusts diameters and coefficients. Block_Riss places diameters and crack width through
// helpers before it adds the rows for load and restraint.
const Choice_Entry kVerbund[] = {{0, "   gut  "}, {0, "schlecht"}};
// The index is stored in Schlankheit_Regel_DIN. Index 2 makes Block_Verformung add a row for a
// value typed by the user, so that entry has to stay third.
const Choice_Entry kSchlankheit[] = {{0, "  35  "}, {0, "150/li"}, {0, "  ┼d  "}};

// On entry b.y is the text row, and the box reaches from 12 pixels above it to 4 below. On return
// b.y is 25 pixels lower whether the switch is on or off, so a caller can leave at once when it is
// off.
void Kopf_mit_Box(Stab_Bau& b, const char* t, std::int32_t* v) {
  Add_Box_to_Area(b.area, kStab_X0 - 5, b.y - 12, kStab_X0 + Get_Stab_BemeOps_Breite(b.d), b.y + 4, b.f.Gruppe);
  b.Check(kStab_X0 + 20, t, v, nullptr, b.f.Kopf);
  b.y += 25;
}

// Note box with two lines in the index font.
void Notiz2(Stab_Bau& b, const char* a, const char* c, int shift = 0) {
  // shift moves the left edge and the text by the same amount while the right edge stays, which
  // widens the box for long lines. b.y is not advanced; the box reaches 8 pixels below the row,
  // and the caller's next step has to clear it.
  const int x = kStab_X0 + Get_Stab_BemeOps_Notizspalte(b.d) - shift;
  Add_Box_to_Area(b.area, x, b.y - 13, kStab_X0 + Get_Stab_BemeOps_Breite(b.d), b.y + 8, b.f.Notiz);
  Add_Text_to_Area(b.area, kStab_X0 + Get_Stab_BemeOps_Halbbreite(b.d) - shift, b.y - 8, a, b.f.Index, _BLACK_CI, 0);
  Add_Text_to_Area(b.area, kStab_X0 + Get_Stab_BemeOps_Halbbreite(b.d) - shift, b.y + 2, c, b.f.Index, _BLACK_CI, 0);
}

// Set_Item_Range is given the area but no item, so it has to stay directly behind the Zahl it
// limits. Layouts without locked fields pass nullptr for aktiv.
void Durchmesser_Feld(Stab_Bau& b, int x, double* d, int* aktiv, int mm_x) {
  b.Zahl(x, d, "%3.0f", aktiv);
  Set_Item_Range(b.area, &kStb_Stabdurchmesser);
  b.Text(mm_x, "mm");
}

void Rissverteilung(Stab_Bau& b, const Stab_Seitenschalter& s, int kind) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  const int A = s.A;
  // The slots change their meaning with the layout. With four fields d[0] and d[1] are the two
  // columns of the upper or outer row, d[2] and d[3] those of the lower or inner row. With two
  // fields d[1] is the lower or inner one, and circular sections show d[0] alone.
  double* d = w.Stabdurchmesser_DIN;
  b.Text(kStab_X0, "î der rissverteilenden Längsbewehrung:");
  // Activity of the four diameters: oben links, oben rechts, unten links,
  // unten rechts.
  int* d_aktiv = b.d.Aktiv.Durchmesser;
  // Four fields need a rectangular section (kind 3) and one of the listed applications; 785 also
  // needs a nonzero Allg_Option and otherwise falls back to one field per face.
  const bool vier = kind == 3 && (Stab_Ist(A, {897, 947, 741, 844}) || (A == 785 && w.Allg_Option != 0));
  if (vier) {
    const int m = w.Durchmesser_Layout;
    if (A == 785) {
      for (int i = 0; i < 4; ++i) d_aktiv[i] = 1;
    } else {
      // Runs before the fields are created, so that locked ones show the values it leaves. Layout
      // 0 opens top left alone, 1 adds bottom left, 2 adds top right and 3 opens all four. Layout
      // 2, for example, gives the flags 1, 1, 0, 0.
      Sync_Rissstab_Durchmesser(b.d.Seite, m);
      d_aktiv[0] = 1;
      d_aktiv[1] = (m == 2 || m == 3) ? 1 : 0;
      d_aktiv[2] = (m == 1 || m == 3) ? 1 : 0;
      d_aktiv[3] = m == 3 ? 1 : 0;
    }
    const int y = b.y;
    b.y = y + 18;
    if (A == 785) b.Text(kStab_X0 + 80, "vertikal horizontal");
    else b.Text(kStab_X0 + 90, "links   rechts");
    const char* zeile[2] = {A == 785 ? "außen" : "oben", A == 785 ? "innen" : "unten"};
    for (int r = 0; r < 2; ++r) {
      b.y = y + 36 + 21 * r;
      b.Text(kStab_X0 + 40, zeile[r]);
      // The left field gets no unit of its own: the "mm" placed by Durchmesser_Feld behind the
      // right field serves the whole row.
      b.Zahl(kStab_X0 + 90, &d[2 * r], "%3.0f", &d_aktiv[2 * r]);
      Set_Item_Range(b.area, &kStb_Stabdurchmesser);
      Durchmesser_Feld(b, kStab_X0 + 133, &d[2 * r + 1], &d_aktiv[2 * r + 1], kStab_X0 + 172);
    }
    b.y = y + 78;
  } else if (kind == 4) {
    const int y = b.y;
    b.y = y + 18;
    b.Text(kStab_X0 + 40, "außen");
    Durchmesser_Feld(b, kStab_X0 + 90, &d[0], nullptr, kStab_X0 + 131);
    b.y = y + 39;
  } else {
    const int y = b.y;
    b.y = y + 20;
    b.Text(kStab_X0 + 40, A == 785 ? "außen" : "oben");
    Durchmesser_Feld(b, kStab_X0 + 90, &d[0], nullptr, kStab_X0 + 131);
    if (A == 851) {
      // One diameter is shown here, and the second slot is filled with it at the build, so that
      // code reading both slots finds equal values.
      d[1] = d[0];
    } else {
      b.y = y + 41;
      b.Text(kStab_X0 + 40, A == 785 ? "innen" : "unten");
      Durchmesser_Feld(b, kStab_X0 + 90, &d[1], nullptr, kStab_X0 + 131);
    }
    // One step below the last field in either case: 20 + 21 = 41 pixels below the start for 851,
    // 41 + 21 = 62 for the others.
    b.y += 21;
  }
}

void Rissbreite(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  const int A = s.A;
  // The field's entry holds a typed value (set to the nearest bound with
  // its message); the readers refuse a file's value outside.
  // The label with its index reaches x0 + 91: the single field's frame
  // stands 6 pixels clear of the index (at x0 + 100 it began 2 pixels after
  // the "k").
  b.Text(kStab_X0, "Rissbreite w");
  b.Index(kStab_X0 + 84, "k");
  // 785 has a crack width for either face, wk_DIN outside and wk2_DIN inside. The other
  // applications use wk_DIN alone, and wk2_DIN is left untouched for them.
  if (A == 785) {
    const int y = b.y;
    double* wk[2] = {&w.wk_DIN, &w.wk2_DIN};
    const char* t[2] = {"außen", "innen"};
    for (int r = 0; r < 2; ++r) {
      b.y = y + 18 + 21 * r;
      b.Text(kStab_X0 + 40, t[r]);
      b.Zahl(kStab_X0 + 90, wk[r], "%5.2f");
      b.Text(kStab_X0 + 146, "mm");
    }
    b.y = y + 60;
  } else {
    b.Zahl(kStab_X0 + 104, &w.wk_DIN, "%5.2f");
    b.Text(kStab_X0 + 154, "mm");
    if (A != 851) Notiz2(b, "wk < 0.30 mm: häufige oder seltene Ewk", "wk ‗ 0.30 mm: quasiständige Ewk");
    b.y += 23;
  }
}

void Block_Riss(Stab_Bau& b, const Stab_Seitenschalter& s, int kind) {
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  Stab_BemeOps_Seitensatz& z = seite.Satz[0];
  const int A = s.A;
  const int stufe = b.d.Modul.Optionsstufe;
  Kopf_mit_Box(b, "Rissnachweis", &w.Rissnachweis_DIN);
  if (!w.Rissnachweis_DIN) return;
  if (A == 785 || A == 806) {
    const int y = b.y;
    b.y = y + 41;
    b.Text(kStab_X0, "Nachweis-");
    b.y = y + 54;
    b.Text(kStab_X0, "verfahren");
    const char* t[4] = {"DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4", "P. Schießl", "P. Noakowski"};
    // The loop index is the stored value, so the order of t is part of the record's meaning. The
    // options stand at y + 25, 40, 55 and 70, with the two label lines beside the middle ones.
    for (int i = 0; i < 4; ++i) {
      b.y = y + 25 + 15 * i;
      b.Option(kStab_X0 + 103, t[i], i, &z.Rissverfahren_Option);
    }
    b.y = y + 95;
  }
  if (A != 734) Rissverteilung(b, s, kind);
  Rissbreite(b, s);
  if (stufe >= 2 && A != 851 && A != 785) {
    b.Check(kStab_X0 + 20, "kurzfristige Lasteinwirkung", &w.Kurzzeitlast_DIN);
    Notiz2(b, "Dauerstandeffekt", "");
    b.y += 23;
  }
  if (A != 851 && A != 844) {
    b.Text(kStab_X0, "Verbund");
    b.Wahl(kStab_X0 + 90, kVerbund, 2, 6, &w.Verbund_DIN);
    Notiz2(b, "zur Berücksichtigung der Verbund-", "eigenschaften der Bewehrung");
    b.y += 25;
  }
  if (!s.Rissbegrenzung) return;
  const bool kurz = A == 851 || A == 844;
  if (stufe > 1) {
    b.Check(kStab_X0 + 20, "Begrenzung der Rissbreite (aus Lastbeanspruchung)", &w.Rissbreite_Last_DIN);
    b.y += 21;
    if (w.Rissbreite_Last_DIN) {
      if (kurz) {
        // 851 and 844 have no field for this coefficient, so whatever the record holds is
        // overwritten with 1.0, the 28-day value named in the note of the other branch.
        w.kzt0_DIN = 1.0;
      } else {
        // The range of kzt0 depends on kzt, which may have changed since kzt0 was entered. The
        // stored value is therefore held to the range again before its field shows it. The
        // coupling applies while minimum reinforcement is on, since the row for kzt further down
        // exists only then.
        if (z.Mindestbewehrung_an) Stb_Wert_benannt_halten(Stb_kzt0_Bereich(w.kzt_DIN), &w.kzt0_DIN);
        b.Text(kStab_X0 + 20, "Beiwert");
        b.Text(kStab_X0 + 70, "k");
        b.Index(kStab_X0 + 76, "zt0");
        b.Zahl(kStab_X0 + 110, &w.kzt0_DIN, "%6.2f");
        // The lambda keeps the address of kzt and not its value, so the range follows a later edit
        // of kzt without a new build of the page. The address lies in the dialog's record and
        // stays valid as long as the items do.
        if (z.Mindestbewehrung_an)
          Set_Item_Bounds(b.area, [kzt = &w.kzt_DIN](const Field_Range&) { return Stb_kzt0_Bereich(*kzt); });
        Notiz2(b, "zur Berücksichtigung des Betonalters (kzt0 ‗ kzt)", "bei Verkehrslastaufbringung (=1.0: 28 Tage)",
               20);
        b.y += 25;
      }
    }
  }
  b.Check(kStab_X0 + 20, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ", &z.Mindestbewehrung_an);
  b.y += 21;
  if (!z.Mindestbewehrung_an) return;
  if (!kurz) {
    b.Text(kStab_X0, "Beiwert");
    b.Text(kStab_X0 + 50, "k");
    b.Index(kStab_X0 + 56, "zt");
    b.Zahl(kStab_X0 + 90, &w.kzt_DIN, "%6.2f");
    Notiz2(b, "zur Berücksichtigung des Betonalters", "(¸0.65: frühes Betonalter, Abfluss der Hydratationswärme)");
    b.y += 21;
    // Two pairs of options with two-line labels are placed from this fixed y: the first at 0 and
    // 15 pixels, the second at 33 and 48, and the block goes on at 69. The stored values differ in
    // base: 1 and 2 for the first pair, 0 and 1 for the second.
    const int y = b.y;
    b.Text2(kStab_X0 + 20, "Erstriss-", "bildung");
    b.Option(kStab_X0 + 105, "unter zentr. Zwang", 1, &z.Erstrissbildung_Option);
    b.y = y + 15;
    b.Option(kStab_X0 + 105, "unter Biegezwang", 2, &z.Erstrissbildung_Option);
    b.y = y + 33;
    b.Text2(kStab_X0 + 20, "Indu-", "zierung");
    b.Option(kStab_X0 + 105, "innerhalb", 0, &w.Induzierung_DIN);
    Notiz2(b, "Erm. des Beiwerts k zur Berücksichtigung von", "nichtlinear verteilten Betonzugspannungen");
    b.y = y + 48;
    b.Option(kStab_X0 + 105, "außerhalb", 1, &w.Induzierung_DIN);
    Notiz2(b, "(außerhalb induz., z.B. Stützensenkung: k=1.0)", "");
    b.y = y + 69;
  }
  if (A == 734) {
    b.Check(kStab_X0 + 40, "Mindestzugfestigkeit einhalten, wenn k   ‗ 1", &w.Mindestzugfestigkeit_DIN);
    b.Index(kStab_X0 + 265, "zt");
    b.y += 21;
  }
  if (A != 851) {
    b.Check(kStab_X0 + 40, "langsam erhärtender Beton", &w.Langsam_erhaertend_DIN);
    b.Notiz(b.y - 13, "Reduktion der Mindestbewehrung");
    b.y += 21;
  }
}

void Block_Ermuedung(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  const int A = s.A;
  // Clearing the switch keeps a value already set in the record from leaving the check on while
  // the page has no box to turn it off. b.y is not moved, so no gap remains.
  if (Stab_Ist(A, {844, 785, 851, 806})) {
    w.Ermuedungsnachweis_DIN = 0;
    return;
  }
  Kopf_mit_Box(b, "Ermüdungsnachweis", &w.Ermuedungsnachweis_DIN);
  if (!w.Ermuedungsnachweis_DIN) return;
  b.Text(kStab_X0, s.Bruecke ? "ú╠    /┼" : "ú╠");
  b.Index(kStab_X0 + 17, "Rsk");
  b.Zahl(kStab_X0 + 70, &w.dsigma_Rsk_DIN, "%5.1f");
  b.Text(kStab_X0 + 125, "N/mm²");
  if (s.Bruecke) Notiz2(b, "bezogene Spannungsschwingbreite der", "Längsbewehrung (s. Anhang 106)");
  else Notiz2(b, "Spannungsschwingbreite der", "Längsbewehrung");
  b.y += 25;
  if (b.d.Modul.Optionsstufe > 1 && A != 938) {
    b.Text(kStab_X0, "ú╠");
    b.Index(kStab_X0 + 17, "RskV");
    b.Zahl(kStab_X0 + 70, &w.dsigma_RskV_DIN, "%5.1f");
    b.Text(kStab_X0 + 125, "N/mm²");
    Notiz2(b, "Spannungsschwingbreite der Querkraftbewehrung", "Bei 90°-Bügeln mit Bügelhöhen ‗ 60 cm");
    // A third note line, set at b.y + 12 because the box of Notiz2 ends at b.y + 8. This is why
    // the row takes 37 pixels and not the 25 of the row above.
    Add_Text_to_Area(b.area, kStab_X0 + Get_Stab_BemeOps_Halbbreite(b.d), b.y + 12,
                     "und Ñbü ¾ 16 mm gilt i.d.R. ú╠RskV = ú╠Rsk", b.f.Index, _BLACK_CI, 0);
    b.y += 37;
  }
  b.Text(kStab_X0, "t");
  b.Index(kStab_X0 + 7, "0");
  b.Zahl(kStab_X0 + 70, &seite.Satz[0].t0, "%5.0f");
  Bind_Stb_Feld(b.area, Stb_Optionsbereich_von("t0"));
  b.Text(kStab_X0 + 125, "d");
  Notiz2(b, "Zeitpunkt der Erstbelastung des", "Betons");
  b.y += 33;
}

// One row for factor times strength and the resulting limit. The concrete and steel rows share the
// flags Faktor and Zul, so both factors are open together or both limits are. The subscripts are
// set into gaps of the label texts, whose spaces must therefore stay.
void Spannungszeile(Stab_Bau& b, const char* idx, const char* idx2, double* faktor, double* zul) {
  b.Text(kStab_X0, "zul ╠   =");
  b.Index(kStab_X0 + 26, idx);
  b.Zahl(kStab_X0 + 70, faktor, "%5.2f", &b.d.Aktiv.Faktor);
  b.Text(kStab_X0 + 126, "* f   =");
  b.Index(kStab_X0 + 142, idx2);
  b.Zahl(kStab_X0 + 174, zul, "%5.1f", &b.d.Aktiv.Zul);
  b.Text(kStab_X0 + 230, "N/mm²");
}

void Block_Spannung(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  if (s.A == 851) {
    w.Spannungsnachweis_DIN = 0;
    return;
  }
  Kopf_mit_Box(b, "Spannungsnachweis", &w.Spannungsnachweis_DIN);
  if (!w.Spannungsnachweis_DIN) return;
  // Called before the rows are created, so that the fields show the factors and limits as it
  // leaves them in w.
  Stab_Spannungsgrenzen(w, 0, s.Code);
  // Value 2 opens the limits and anything else the factors, so one of the two is open whatever the
  // record holds. 844 is shown no choice row, but its stored value still decides here.
  b.d.Aktiv.Faktor = w.Spannungsvorgabe_DIN == 2 ? 0 : 1;
  b.d.Aktiv.Zul = w.Spannungsvorgabe_DIN == 2 ? 1 : 0;
  if (s.A != 844) {
    b.Text(kStab_X0, "Vorgabe:");
    b.Option(kStab_X0 + 85, "Faktor", 1, &w.Spannungsvorgabe_DIN);
    b.Option(kStab_X0 + 190, "zul ╠", 2, &w.Spannungsvorgabe_DIN);
    b.y += 21;
  }
  Spannungszeile(b, "c", "ck", &w.Faktor_sigma_c_DIN, &w.zul_sigma_c_DIN);
  b.y += 21;
  Spannungszeile(b, "s", "yk", &w.Faktor_sigma_s_DIN, &w.zul_sigma_s_DIN);
  b.y += 35;
}

void Block_Verformung(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  // 806 has the switch alone: its heading names both checks, no detail rows follow, and b.y is
  // left one heading step lower.
  if (s.A == 806) {
    Kopf_mit_Box(b,
                 "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)",
                 &w.Durchbiegung_DIN);
    return;
  }
  if (s.A != 734) {
    w.Durchbiegung_DIN = 0;
    return;
  }
  Kopf_mit_Box(b, "Verformungsnachweis", &w.Durchbiegung_DIN);
  if (!w.Durchbiegung_DIN) return;
  b.Text(kStab_X0, "nach Heft 240, DAfStb", b.f.Kopf);
  b.y += 21;
  b.Text(kStab_X0, "Verkehrslastanteile:");
  b.y += 21;
  const char* t[3] = {"unterer Grenzwert (Zust. 1)", "oberer Grenzwert (Zust. 2)", "kriecherzeugende Dauerlast"};
  double* v[3] = {&w.Verkehrslast_unten_DIN, &w.Verkehrslast_oben_DIN, &w.Dauerlast_DIN};
  for (int i = 0; i < 3; ++i) {
    b.Text(kStab_X0 + 20, t[i]);
    b.Zahl(kStab_X0 + 200, v[i], "%5.2f");
    // The last row takes no step here, because the gap of 25 pixels to the next group follows the
    // loop.
    if (i < 2) b.y += 21;
  }
  b.y += 25;
  b.Text(kStab_X0, "nach DIN 1045-1, 11.3.2", b.f.Kopf);
  b.y += 21;
  b.Text(kStab_X0, "Biegeschlankheit:");
  b.y += 21;
  b.Text(kStab_X0 + 60, "l  /d ¾");
  b.Index(kStab_X0 + 65, "i");
  b.Wahl(kStab_X0 + 120, kSchlankheit, 3, 4, &w.Schlankheit_Regel_DIN);
  b.y += 21;
  if (w.Schlankheit_Regel_DIN == 2) {
    b.Text(kStab_X0 + 70, "┼   =");
    b.Index(kStab_X0 + 80, "d");
    b.Zahl(kStab_X0 + 120, &w.Schlankheit_K_DIN, "%5.2f");
    b.y += 21;
  }
  b.Text(kStab_X0 + 30, "║ = l  /l     =");
  b.Index(kStab_X0 + 60, "i");
  b.Index(kStab_X0 + 78, "eff");
  // Zero is a valid entry that leaves the span to the program, as the note says, so the field must
  // keep accepting it.
  b.Zahl(kStab_X0 + 120, &w.alpha_li_DIN, "%5.2f");
  Notiz2(b, "║ = 0: Ersatzstützweite li wird", "vom Programm ermittelt");
  b.y += 35;
}

}  // namespace

// The call order is the order on the page, since the blocks share b.y. The element kind goes to
// the crack block alone, where it decides the number of diameter fields.
void Stab_Bloecke_Nachweise(Stab_Bau& b, const Stab_Seitenschalter& s, int element_kind) {
  Block_Riss(b, s, element_kind);
  Block_Ermuedung(b, s);
  Block_Spannung(b, s);
  Block_Verformung(b, s);
}

}  // namespace kuvo
