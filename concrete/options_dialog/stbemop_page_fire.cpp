// The fire design block of the concrete column options page: the tabulated
// method (EN 1992-1-2 5.3) and the hot design with a temperature profile by
// transient heat transfer or with given temperatures (zone and isotherm
// methods, EN 1992-1-2 Annex B).
#include "concrete/options_dialog/stbemop_page.h"

namespace kuvo {

namespace {

// Lays out the fire inputs by application: 785 gets the wall block, 741 the tabulated method
// followed by the hot design, 734 the hot design alone, and others nothing. Within the hot design
// Profil_ermitteln splits the path: when on, the page asks for the data of the heat transfer and
// later for zone and isotherm settings; when off, it asks for the temperatures themselves.
// Aggregate and steel type follow in both cases. The row helpers work from a left edge xf and
// leave b.y to the caller.
const Choice_Entry kFeuerwiderstand[] = {{0, "F 30 "}, {0, "F 60 "}, {0, "F 90 "}, {0, "F 120"}, {0, "F 180"}};

// A row: label at xf, field at xf + 220, unit at xf + 283.
void Feldzeile(Stab_Bau& b, int xf, const char* label, double* v, const char* fmt, const char* unit) {
  // The columns at 220 and 283 are shared with Symbolfeld, and the one at 220 also with
  // Zwei_Optionen, so the offsets have to change together to keep the fields aligned.
  b.Text(xf, label);
  b.Zahl(xf + 220, v, fmt);
  if (unit[0] != '\0') b.Text(xf + 283, unit);
}

// Two options of a 1-based choice at xf + 220 and xf + 370.
void Zwei_Optionen(Stab_Bau& b, int xf, const char* label, const char* a, const char* c, std::int32_t* v) {
  b.Text(xf, label);
  b.Option(xf + 220, a, 1, v);
  b.Option(xf + 370, c, 2, v);
}

// Symbol with subscript (symbol in the heading font at xf + 190) and field.
void Symbolfeld(Stab_Bau& b, int xf, const char* label, const char* sym, const char* idx, double* v, const char* fmt,
                const char* unit) {
  // An empty label marks the second row of a pair, such as "su" below "so", which reads on from
  // the label above it.
  if (label[0] != '\0') b.Text(xf, label);
  b.Text(xf + 190, sym, b.f.Kopf);
  b.Index(xf + 199, idx);
  b.Zahl(xf + 220, v, fmt);
  b.Text(xf + 283, unit);
}

}  // namespace

// Fire protection of walls by the tabulated values of DIN 4102-4 (application
// 785): the switch is the record's fire-table switch, the three values the
// permissible utilisation alpha1, the adjustment factor alpha* of table 35
// and the reduction factor of the design actions.
void Stab_Block_Brandschutz_Waende(Stab_Bau& b) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  Add_Box_to_Area(b.area, kStab_X0 - 5, b.y - 12, kStab_X0 + Get_Stab_BemeOps_Breite(b.d), b.y + 4, b.f.Gruppe);
  // The switch is the same record field that the bending block binds for its utilisation check.
  // The two do not meet on one page, because the bending block shows that check for 734 and 741
  // only. Code that reads the field has to look at the application first.
  b.Check(kStab_X0 + 20, "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)", &w.Querschnittsausnutzung_DIN, nullptr,
          b.f.Kopf);
  b.y += 25;
  if (!w.Querschnittsausnutzung_DIN) return;
  // The block is indented by 20 pixels; nothing in it reaches the note column.
  const int xi = kStab_X0 + 20;
  const int y0 = b.y;
  b.Text(xi, "zulässige Ausnutzung ║");
  b.Index(xi + 141, "1");
  b.Zahl(xi + 174, &w.alpha1_zul, "%5.2f");
  b.y += 21;
  b.Text(xi, "Anpassungsfaktor ║*");
  b.Zahl(xi + 174, &w.alpha_Stern, "%5.2f");
  b.Text(xi + 230, "zur Anwendung von Tabelle 35");
  b.y += 21;
  b.Text(xi, "Abminderungsfaktor f");
  b.Index(xi + 126, "Ed");
  b.Zahl(xi + 174, &w.eta_fi, "%5.3f");
  b.Text(xi + 230, "der Bemessungsgrößen");
  // Set from y0, not from the last row: the rows stand at 0, 21 and 42 pixels, so 33 pixels remain
  // to the next block.
  b.y = y0 + 75;
}

void Stab_Block_Brand(Stab_Bau& b, const Stab_Seitenschalter& s, int element_kind) {
  const int A = s.A;
  if (A == 785) {
    Stab_Block_Brandschutz_Waende(b);
    return;
  }
  if (A != 741 && A != 734) return;
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  Stab_BemeOps_Seitensatz& z = seite.Satz[0];
  Add_Box_to_Area(b.area, kStab_X0 - 5, b.y - 12, kStab_X0 + Get_Stab_BemeOps_Breite(b.d), b.y + 4, b.f.Gruppe);
  b.Check(kStab_X0 + 20, "Brandbemessung", &w.Brandbemessung_DIN, nullptr, b.f.Kopf);
  b.y += 25;
  if (!w.Brandbemessung_DIN) return;
  // For 741 the rows are indented by 20 pixels below the group headings, which stay at the page
  // edge; 734 has no table group and starts at the edge. Everything placed from xf follows this
  // choice.
  const int xf = A == 741 ? kStab_X0 + 20 : kStab_X0;
  if (A == 741) {
    b.Text(kStab_X0, "Tabelle:", b.f.Kopf);
    b.y += 21;
    b.Text(kStab_X0 + 20, "Stützenlänge im Brandfall l");
    b.Index(kStab_X0 + 174, "col,fi");
    b.Zahl(xf + 220, &w.l_col_fi_DIN, "%6.2f");
    b.Text(xf + 283, "m");
    b.y += 21;
    b.Text(kStab_X0 + 20, "geforderter Feuerwiderstand");
    // Stores the list index and not minutes, for example 2 for F 90. The exposure time of the hot
    // design is a separate field in minutes further down, and nothing here couples the two.
    b.Wahl(xf + 220, kFeuerwiderstand, 5, 4, &w.Feuerwiderstand_DIN);
    b.y += 21;
    b.Text(kStab_X0, "Heißbemessung:", b.f.Kopf);
    b.y += 21;
  }
  b.Text(xf, "instationärer Wärmetransport", b.f.Kopf);
  b.Check(xf + 220, "Profil ermitteln", &z.Profil_ermitteln);
  b.y += 26;
  // The branches ask for different data but end alike, one step below their last row, so that the
  // common rows can follow either of them.
  if (z.Profil_ermitteln) {
    if (A != 734) {
      b.Text(xf, "Rechengenauigkeit");
      b.Option(xf + 220, "gering", 0, &w.Rechengenauigkeit_DIN);
      b.Option(xf + 295, "mittel", 1, &w.Rechengenauigkeit_DIN);
      b.Option(xf + 370, "hoch", 2, &w.Rechengenauigkeit_DIN);
      b.y += 31;
    }
    if (element_kind == 3) {
      // Fire sides: Brandseite 0 links, 1 rechts, 2 oben, 3 unten.
      const int y = b.y;
      b.Text(xf, "Brandseiten");
      b.Check(xf + 220, "oben", &z.Brandseite[2]);
      b.y += 20;
      b.Check(xf + 220, "unten", &z.Brandseite[3]);
      b.y += 20;
      if (A == 741) {
        b.Check(xf + 220, "links", &z.Brandseite[0]);
        b.y += 20;
        b.Check(xf + 220, "rechts", &z.Brandseite[1]);
        b.y += 20;
      } else {
        // 734 has one box for both side faces, and it is offered once the top or the bottom is
        // exposed.
        if (z.Brandseite[2] || z.Brandseite[3]) {
          b.Check(xf + 220, "links/rechts", &z.Brandseite[0]);
          b.y += 20;
        }
        // The single box of 734 is bound to the left side, so the right side is copied from it at
        // the build. This has to come before the pictures below, which read both sides.
        z.Brandseite[1] = z.Brandseite[0];
      }
      // Section picture in the note column with a flame at every side on.
      const int px = kStab_X0 + Get_Stab_BemeOps_Notizspalte(b.d) + 120;
      // The picture is anchored to y, the first row of the sides, and not to b.y, which has moved
      // by a varying number of rows. The flames stand 2 pixels outside its 60 by 50 frame and show
      // the sides as they were at the build.
      Add_Picture_to_Area(b.area, A == 741 ? "edt_brand.bmp" : "edt_brand_1.bmp", px, y + 10, px + 60, y + 60,
                          _WHITE_CI);
      if (z.Brandseite[2]) Add_Picture_to_Area(b.area, "edt_flammo.bmp", px, y - 12, px + 60, y + 8, _WHITE_CI);
      if (z.Brandseite[0]) Add_Picture_to_Area(b.area, "edt_flamme.bmp", px - 22, y + 10, px - 2, y + 60, _WHITE_CI);
      if (z.Brandseite[1]) Add_Picture_to_Area(b.area, "edt_flamme.bmp", px + 62, y + 10, px + 82, y + 60, _WHITE_CI);
      if (z.Brandseite[3]) Add_Picture_to_Area(b.area, "edt_flamme.bmp", px, y + 62, px + 60, y + 82, _WHITE_CI);
      b.y += 5;
    }
    Feldzeile(b, xf, "Beflammungsdauer", &z.Beflammungsdauer, "%6.0f", "min");
    b.y += 21;
    Feldzeile(b, xf, "Anfangsfeuchte (Beton)", &w.Anfangsfeuchte_DIN, "%6.1f", "%");
    b.y += 21;
    if (A == 741) {
      Feldzeile(b, xf, "Rohdichte (Stahlbeton)", &w.Rohdichte_Brand_DIN, "%6.0f", "kg/m·");
      b.y += 21;
    }
    b.y += 5;
    Zwei_Optionen(b, xf, "therm. Leitfähigkeit (Beton)", "untere Grenze", "obere Grenze", &z.Leitfaehigkeit);
    Add_Text_to_Area(b.area, xf + 490, b.y - 6, "EC 2-1-2 / NA-DE:", b.f.Index, _BLUE_CI, 0);
    Add_Text_to_Area(b.area, xf + 490, b.y + 6, "obere Grenze", b.f.Index, _BLUE_CI, 0);
    b.y += 26;
  } else {
    if (A != 734) {
      Add_Text_to_Area(b.area, xf, b.y,
                       "Die spezielle Betonvordehnung des modifizierten Zonenverfahrens n. Zilch/Müller/Reitmayer "
                       "kann nicht berücksichtigt werden",
                       b.f.Index, _BLUE_CI, 0);
      b.y += 21;
      b.Text(xf, "Beflammung von allen Seiten");
      b.y += 21;
    }
    Symbolfeld(b, xf, "mittlere Betontemperatur", "░", "c", &w.theta_c_DIN, "%6.0f", "°C");
    b.y += 21;
    // 734 separates top and bottom, with two steel temperatures and two ineffective edge zones,
    // because its faces may be heated differently.
    if (A == 734) {
      Symbolfeld(b, xf, "Stahltemperaturen", "░", "so", &w.theta_so_DIN, "%6.0f", "°C");
      b.y += 21;
      Symbolfeld(b, xf, "", "░", "su", &w.theta_su_DIN, "%6.0f", "°C");
      b.y += 21;
      Symbolfeld(b, xf, "stat. unwirksame Randzonen", "a", "zo", &w.a_zo_DIN, "%6.2f", "cm");
      b.y += 21;
      Symbolfeld(b, xf, "", "a", "zu", &w.a_zu_DIN, "%6.2f", "cm");
    } else {
      // 741 has one steel temperature and one edge zone and keeps them in the fields that hold the
      // bottom values for 734. Code that reads theta_su_DIN or a_zu_DIN therefore has to know the
      // application; the fields for the top stay untouched here.
      Symbolfeld(b, xf, "mittlere Stahltemperatur", "░", "s", &w.theta_su_DIN, "%6.0f", "°C");
      b.y += 21;
      Symbolfeld(b, xf, "stat. unwirksame Randzone", "a", "z", &w.a_zu_DIN, "%6.2f", "cm");
    }
    // Neither branch above steps past its last row, so this one step serves both.
    b.y += 26;
  }
  Zwei_Optionen(b, xf, "Zuschlagstoff (Beton)", "Quarz", "Kalkstein", &z.Zuschlag);
  b.y += 21;
  Zwei_Optionen(b, xf, "Herstellart (Stahl)", "warmgewalzt", "kaltverformt", &z.Stahl_Herstellart);
  b.y += 21;
  // Zone and isotherm settings work on a computed temperature profile, so they are left out when
  // the temperatures are given directly.
  if (z.Profil_ermitteln) {
    b.Text(xf, "Zonenmethode:", b.f.Kopf);
    b.y += 21;
    Feldzeile(b, xf + 10, "Anzahl Zonen", &z.Anzahl_Zonen, "%6.0f", "");
    b.y += 21;
    b.Text(xf, "Isothermenmethode:", b.f.Kopf);
    b.y += 21;
    Feldzeile(b, xf + 10, "kritische Temperatur", &w.theta_krit_DIN, "%6.0f", "°C");
    b.y += 21;
    b.Check(xf + 20, "stat. unwirksame Randzone", &z.a_z_Vorgabe_an);
    // The value stands in the same row as its box, so the step below is the same with and without
    // it, and the rows beneath do not jump.
    if (z.a_z_Vorgabe_an) {
      b.Text(xf + 190, "a", b.f.Kopf);
      b.Index(xf + 199, "z");
      b.Zahl(xf + 220, &w.a_z_Vorgabe_DIN, "%6.2f");
      b.Text(xf + 283, "cm  (Vorgabe)");
    }
    b.y += 21;
  }
  if (A != 741) {
    const int y = b.y;
    b.Text(xf, "Festigkeitsabminderung");
    // The simplified rule is listed first but stored as 2, the exact one second but stored as 1.
    // The screen order must not be taken for the stored value.
    b.Option(xf + 220, "vereinfacht (EC 2-1-2, Kap. 4.2.4)", 2, &z.Festigkeitsabminderung);
    b.y = y + 18;
    b.Option(xf + 220, "genau (EC 2-1-2, Kap. 3.2.2)", 1, &z.Festigkeitsabminderung);
    b.y = y + 39;
  }
}

}  // namespace kuvo
