// Project-file section "#PLATESHEMES": the slab load schemes with their
// edge distances, directly given ordinates and openings.
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "loads/lastschema.h"
#include "loads/lastschema_bereiche.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/cformat.h"

namespace kuvo {

void Write_PlateShemes(FILE* f) {
  if (f == nullptr) return;
  Lastschema_Liste& L = Lastschema_List();
  if (L.Geladen >= 0) Store_Lastschema_Working();
  std::fprintf(f, "\n#PLATESHEMES %d\n", L.Anzahl);
  int i = 0;
  for (Lastschema* s = L.Kopf; s != nullptr; s = s->next, ++i) {
    std::fprintf(f, "  ");
    Write_Quoted_Name(f, s->Name);
    std::fprintf(f, "\n");
    Print_Kept(f, " %d %f %f %f %f 1", s->Anzahl_Fehlflaechen, s->Rand_links, s->Rand_oben, s->Rand_rechts,
                 s->Rand_unten);
    std::fprintf(f, " %d", s->Direkt);
    if (s->Direkt != 0 || s->Direktwerte) {
      // Load the scheme and rebuild its array for the present objects, so
      // that it has one entry per object in the order of the sorted view.
      Select_Lastschema(i);
      Refresh_Lastschema_DirectData();
    }
    if (s->Direktwerte) {
      std::fprintf(f, " 1\n");
      for (const Lastschema_Direktwert& e : *s->Direktwerte) {
        Print_Kept(f, "    %d %f %f\n", e.Obj != nullptr ? e.Obj->Nummer : 0, Clamp_Ordinate(e.qa),
                     Clamp_Ordinate(e.qe));
      }
    } else {
      std::fprintf(f, " 0");
    }
    std::fprintf(f, " 0\n");
    for (const Fehlflaeche* o = s->Erste_Fehlflaeche; o != nullptr; o = o->next) {
      Print_Kept(f, " %d %d %f %f %f %f 0\n", o->Form, o->Aktiv, o->x0, o->b, o->y0, o->h);
    }
  }
}

namespace {

// Reads one scheme after its name; false when the file breaks off.
// Edge distances and opening sizes (m): within a storey plan.
// Openings of one scheme: far beyond any slab.
constexpr int kMax_Openings = 100000;

// Reads one scheme after its name; false when the file breaks off or a
// value is not sound (`in` holds the finding).
bool Read_One_Scheme(Satzleser& in, Lastschema* s) {
  int n_open = 0, mark = 0;
  double links = 0.0, oben = 0.0, rechts = 0.0, unten = 0.0;
  if (!in.I(n_open, "Anzahl der Fehlflächen", 0, kMax_Openings) ||
      !in.D(links, lastschema_bereich::kRand_links) || !in.D(oben, lastschema_bereich::kRand_oben) ||
      !in.D(rechts, lastschema_bereich::kRand_rechts) || !in.D(unten, lastschema_bereich::kRand_unten))
    return false;
  // Two edges that together leave no slab of the plan read in "#BASICS" are
  // not taken either: reported like a value outside its range, the scheme
  // keeps edges 0 and the reading stops here.
  const Basics_Daten& b = Basics();
  const std::string paar = Lastschema_Randpaar_Fehler(links, oben, rechts, unten, b.Lx, b.Ly);
  if (!paar.empty()) {
    in.Melden(paar, true);
    return false;
  }
  s->Rand_links = links;
  s->Rand_oben = oben;
  s->Rand_rechts = rechts;
  s->Rand_unten = unten;
  if (!in.I(mark, "Fortsetzungskennung", 0, 1)) return false;
  s->Direkt = 0;
  s->Direktwerte.reset();
  s->Anzahl_Direkt = 0;
  if (mark != 0) {
    int direkt = 0, array = 0;
    if (!in.I(direkt, "Direktwerte", 0, 1) || !in.I(array, "Direktwertliste", 0, 1)) return false;
    s->Direkt = direkt;
    if (array != 0) {
      const int n = Get_Objekt_Count();
      std::shared_ptr<Direktwert_Array> arr;
      try {
        arr = std::make_shared<Direktwert_Array>(static_cast<std::size_t>(n));
      } catch (const std::bad_alloc&) {
        return false;  // reading stops, the schemes read so far stay
      }
      for (int k = 0; k < n; ++k) {
        int nummer = 0;
        double qa = 0, qe = 0;
        if (!in.I(nummer, "Elementnummer") || !in.D(qa, lastschema_bereich::kOrdinate_qa) ||
            !in.D(qe, lastschema_bereich::kOrdinate_qe))
          return false;
        (*arr)[static_cast<std::size_t>(k)] = {Find_Objekt_by_Number(nummer), qa, qe};
      }
      s->Direktwerte = arr;
      s->Anzahl_Direkt = n;
    }
  }
  int end_mark = 0;
  if (!in.I(end_mark, "Endekennung", 0, 0)) return false;

  // The openings are built in the working list, then handed to the scheme.
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  w.Erste_Fehlflaeche = w.Letzte_Fehlflaeche = w.Aktuelle_Fehlflaeche = nullptr;
  w.Anzahl_Fehlflaechen = 0;
  bool ok = true;
  for (int k = 0; k < n_open; ++k) {
    int form = 0, aktiv = 0, m = 0;
    double x0 = 0, b = 0, y0 = 0, h = 0;
    if (!in.I(form, "Form der Fehlfläche", 0, 12) || !in.I(aktiv, "Fehlfläche aktiv", 0, 1) ||
        !in.D(x0, lastschema_bereich::kFehlflaeche[0]) ||
        !in.D(b, lastschema_bereich::kFehlflaeche[1]) ||
        !in.D(y0, lastschema_bereich::kFehlflaeche[2]) ||
        !in.D(h, lastschema_bereich::kFehlflaeche[3]) ||
        !in.I(m, "Endekennung der Fehlfläche", 0, 0)) {
      ok = false;
      break;
    }
    Fehlflaeche* o = New_Fehlflaeche();
    if (o == nullptr) {
      ok = false;
      break;
    }
    o->Form = form;
    o->Aktiv = aktiv;
    o->x0 = x0;
    o->b = b;
    o->y0 = y0;
    o->h = h;
  }
  s->Erste_Fehlflaeche = w.Erste_Fehlflaeche;
  s->Aktuelle_Fehlflaeche = w.Erste_Fehlflaeche;
  s->Letzte_Fehlflaeche = w.Letzte_Fehlflaeche;
  s->Anzahl_Fehlflaechen = w.Anzahl_Fehlflaechen;
  Set_Deckenplatte(s->Rand_links, s->Rand_oben, s->Rand_rechts, s->Rand_unten);
  Check_Fehlflaechen();
  return ok;
}

}  // namespace

void Read_PlateShemes(FILE* f) {
  Delete_All_Lastschemata();
  (void)Get_Sorted_Objects();
  int count = 0;
  if (f != nullptr && Find_Section(f, "#PLATESHEMES", &count) == 1) {
    // The count names the schemes that follow; a scheme that cannot be read
    // whole ends the reading (the schemes before it stay).
    Satzleser in(f, Satzleser::Zeilen::ab_Dateianfang);
    if (count < 0) in.Melden("Anzahl der Lastschemata " + std::to_string(count) + " ist negativ", true);
    for (int i = 0; i < count; ++i) {
      std::string name;
      if (Read_Quoted_String(f, name) < 0) {
        in.Melden("Lastschema " + std::to_string(i + 1) + " von " + std::to_string(count) + ": Name fehlt", true);
        break;
      }
      Lastschema* s = Create_Lastschema(name.c_str());  // cut to the name field
      if (s == nullptr) break;
      if (!Read_One_Scheme(in, s)) break;
    }
    Abschnitt_Befund("PLATESHEMES", in, "die folgenden Lastschemata fehlen");
  }
  // The working list belongs to the last scheme read; nothing is loaded yet.
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  w.Erste_Fehlflaeche = w.Letzte_Fehlflaeche = w.Aktuelle_Fehlflaeche = nullptr;
  w.Anzahl_Fehlflaechen = 0;
  w.Direktwerte.reset();
  Lastschema_List().Geladen = -1;
  Select_Lastschema(0);
}

void Register_PlateShemes_Section() {
  Register_Project_Section("#PLATESHEMES", Read_PlateShemes, Write_PlateShemes);
}

}  // namespace kuvo
