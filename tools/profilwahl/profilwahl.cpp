// The profile program: its call, its sheet (families, the scrollable list
// of the family's profiles, the chosen profile's values, the name field,
// OK and Abbrechen) and the answer file.
#include "tools/profilwahl/profilwahl.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/files/jztglue.h"
#include "common/files/kfile.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "common/widgets/captioned_button.h"
#include "common/widgets/viewarea.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "steel/profil.h"
#include "tools/profilwahl/katalog.h"

namespace kuvo::profilwahl {
namespace {

enum : int { kEventOk = 1, kEventCancel, kEventReihe, kEventListe, kEventAnzeigen };

constexpr int kBreite = 760, kHoehe = 480;
constexpr int kZeile = 18;      // a row of the profile list
constexpr int kName_Zeichen = 20;  // characters of the name field

// The call as given.
struct Aufruf {
  bool transfer = false;
  std::string vorgabe;  // DEFAULT=, '~' back to blanks
  // DATEI=: the file to offer, the calling program's (0 PROFIL, 1 the
  // catalogue); -1 without it: the catalogue while the manager is installed.
  int datei = -1;
};

// One choice: the catalogue, the family and profile shown, the name field
// and what the sheet's elements point to (they live while the sheet does).
struct Wahl {
  std::vector<Profilreihe> reihen;
  std::vector<const char*> reihen_titel;  // the family list's rows
  int reihe = 0;                          // family shown (the list writes it)
  int zeile = 0;                          // profile chosen in it
  int geklickt = 0;                       // row + 1 a click in the list chose
  char name[Text_Field_Bytes(kName_Zeichen)] = "";
  int liste = -1, werte = -1;             // view areas
};

const Katalog_Profil& Gewaehlt(const Wahl& w) {
  return w.reihen[static_cast<std::size_t>(w.reihe)].profile[static_cast<std::size_t>(w.zeile)];
}

void Name_Feld(Wahl& w) { std::snprintf(w.name, sizeof w.name, "%s", Gewaehlt(w).anzeige.c_str()); }

int Schwarz() { return Nearest_RGB_Color_(0, 0, 0); }

// The family's profiles, one row each, the chosen one marked and in view.
void Fuelle_Liste(Wahl& w) {
  Clear_Area_Items(w.liste);
  int breite = 0, hoehe = 0;
  Get_Area_View_Size(w.liste, &breite, &hoehe);
  const Profilreihe& r = w.reihen[static_cast<std::size_t>(w.reihe)];
  for (std::size_t j = 0; j < r.profile.size(); ++j) {
    const int y = static_cast<int>(j) * kZeile;
    if (static_cast<int>(j) == w.zeile) Add_Box_to_Area(w.liste, 0, y, breite - 1, y + kZeile - 1, Nearest_RGB_Color_(190, 215, 240));
    Add_Text_to_Area(w.liste, 6, y + 13, r.profile[j].anzeige.c_str(), 0x1000, Schwarz(), 0);
    Add_Hotspot_to_Area(w.liste, 0, y, breite - 1, y + kZeile - 1, static_cast<int>(j) + 1, &w.geklickt);
  }
  Update_Scrollable_Area(w.liste);
  Scroll_Area_to_Rect(w.liste, 0, w.zeile * kZeile, breite - 1, (w.zeile + 1) * kZeile - 1);
}

// The chosen profile's name and main values.
void Fuelle_Werte(Wahl& w) {
  Clear_Area_Items(w.werte);
  const Katalog_Profil& p = Gewaehlt(w);
  Add_Text_to_Area(w.werte, 8, 16, p.anzeige.c_str(), 0x1000 | kFontBold, Schwarz(), 0);
  // 15 pixels a line: the 22 lines of an angle fit the area.
  int y = 38;
  for (const std::string& zeile : Werte_Zeilen(p)) {
    Add_Text_to_Area(w.werte, 8, y, zeile.c_str(), 0x1000, Schwarz(), 0);
    y += 15;
  }
  Update_Scrollable_Area(w.werte);
}

// Shows the profile of the typed name; a name the catalogue does not hold
// is named. Answers whether it is shown.
bool Zeige_Name(Wahl& w) {
  int reihe = 0, zeile = 0;
  const std::string name = std::string(Trim_String(w.name));
  if (!Finde_Profil(w.reihen, name, reihe, zeile)) {
    Show_User_Message("Hinweis", {"Das Profil „" + name + "“ ist im Profilkatalog nicht enthalten.",
                                  "Bitte wählen Sie ein Profil aus der Liste oder geben Sie einen Namen",
                                  "wie „HEB 200“, „IPE300“ oder „L 50x50x5“ ein."});
    return false;
  }
  w.reihe = reihe;
  w.zeile = zeile;
  Name_Feld(w);
  return true;
}

// One showing of the sheet until it is left or must be built anew (the
// family list changed from outside). Answers kEventOk, kEventCancel or 0
// (build anew).
int Blatt(Wahl& w) {
  int x1 = (_NPIXEL_X - kBreite) / 2, y1 = (_NPIXEL_Y - kHoehe) / 2;
  int x2 = x1 + kBreite, y2 = y1 + kHoehe;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, kTitel, 0);
  Set_Prop_Sheet_Help_Topic_(kHilfe_Thema);
  const int ly1 = y1 + 52, ly2 = y2 - 92;
  Draw_Funny_Text_to_PS_(x1 + 14, y1 + 44, "Profilreihe", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 232, y1 + 44, "Profil", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 432, y1 + 44, "Werte", 0x1000, 2);
  // The families: each a row of the host's list (16 pixels).
  const int reihen = static_cast<int>(w.reihen_titel.size());
  Add_String_List_to_PS_(x1 + 12, ly1, x1 + 212, ly1 + 4 + 16 * reihen, w.reihen_titel.data(), reihen, &w.reihe,
                         kEventReihe);
  w.liste = Create_Scrollable_Area(x1 + 230, ly1, x1 + 392, ly2, 0, 1);
  // The values reach down beside the name field, to above OK.
  w.werte = Create_Scrollable_Area(x1 + 430, ly1, x2 - 14, y2 - 46, 0, 0);
  Fuelle_Liste(w);
  Fuelle_Werte(w);
  Draw_Funny_Text_to_PS_(x1 + 14, y2 - 62, "Profilname", 0x1000, 2);
  const int feld = Add_Text_to_PS_(x1 + 100, y2 - 76, kName_Zeichen, 1, 0, w.name);
  Set_Comment_PS_(feld, "Profilname");
  Add_Captioned_Button_to_PS(x1 + 276, y2 - 78, 100, 26, kEventAnzeigen, "anzeigen", 17, "anzeigen");
  Add_Single_Button_to_PS_(x1 + 16, y2 - 36, 0, kEventCancel, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x2 - 42, y2 - 36, 0, kEventOk, 0, _SYMBOLIC_OK_RASTER, 0);
  // Clicks in the list reach it through an escape area beside its slider
  // (the slider takes the area's right 17 pixels).
  Add_Escape_Area_to_PS_(x1 + 230, ly1, x1 + 392 - 18, ly2, kEventListe);
  Set_Windows_Break_Button_(kEventCancel);
  Set_Windows_OK_Button_(kEventOk);
  Activate_Prop_Sheet_();
  int answer = -1;
  const int vorher = w.reihe;
  while (answer < 0) {
    switch (Edit_Prop_Sheet_()) {
      case kEventOk:
        // A name typed and not yet shown is the choice.
        if (std::string(Trim_String(w.name)) == Gewaehlt(w).anzeige || Zeige_Name(w)) answer = kEventOk;
        else answer = 0;
        break;
      case kEventCancel: answer = kEventCancel; break;
      case kEventReihe:
        if (w.reihe != vorher) {
          w.zeile = 0;
          Name_Feld(w);
          answer = 0;
        }
        break;
      case kEventListe:
        w.geklickt = 0;
        if (Edit_Scrollable_Area(w.liste) && w.geklickt > 0) {
          w.zeile = w.geklickt - 1;
          Name_Feld(w);
          answer = 0;
        }
        break;
      case kEventAnzeigen:
        Zeige_Name(w);
        answer = 0;
        break;
      default: break;
    }
  }
  Release_Scrollable_Area(w.liste);
  Release_Scrollable_Area(w.werte);
  Undefine_Prop_Sheet_();
  return answer;
}

// The chosen name into TEMP\PROFIL, one line.
bool Schreibe_Antwort(const std::string& name) {
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) {
    Show_User_Message("Fehler", {"Der Ordner TEMP der Umgebung ist nicht angegeben (JZT_TEMP);",
                                 "die Profilwahl kann nicht übergeben werden."});
    return false;
  }
  const std::string path = std::string(temp) + "\\PROFIL";
  FILE* f = KFile_Open(path, "w");
  const bool ok = f != nullptr && std::fprintf(f, "%s\n", name.c_str()) > 0;
  if (f != nullptr && std::fclose(f) != 0) return false;
  if (!ok) Show_User_Message("Fehler", {"Die Antwortdatei " + Native_Path(path) + " kann nicht geschrieben werden."});
  return ok;
}

}  // namespace

int Run_Profilwahl(const std::vector<std::string>& args) {
  Aufruf aufruf;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "TRANSFER") {
      aufruf.transfer = true;
    } else if (args[i] == "DATEI=PROFIL" || args[i] == "DATEI=ProfilData.bin") {
      // The file the checks of the calling program read.
      aufruf.datei = args[i] == "DATEI=PROFIL" ? 0 : 1;
    } else if (args[i].rfind("DEFAULT=", 0) == 0) {
      aufruf.vorgabe = args[i].substr(8);
      for (char& c : aufruf.vorgabe)
        if (c == '~') c = ' ';
    } else {
      std::fprintf(stderr, "profilwahl: unbekannte Angabe „%s“ (erwartet: TRANSFER, DEFAULT=Profil, DATEI=PROFIL oder DATEI=ProfilData.bin)\n",
                   args[i].c_str());
      return 2;
    }
  }
  Init_Grafik_Mode_();
  Init_Host_Interface();
  Init_RFont_();
  Init_Prop_Sheets_();
  JZTSetFrameTitle_(kTitel);
  // Help as in the program: the user guide in the data folder.
  const char* daten = JZTGetEnv_("DATA");
  Init_Helpview_(daten != nullptr ? daten : "", "KUVO.HLP");
  Init_Helpguide_("user-guide.md", [](const char*) { return kHilfe_Abschnitt; });
  Set_Prop_Sheet_Screen_Base_(2, 2, _NPIXEL_X - 10, _NPIXEL_Y - 10);
  pxBgc_(Nearest_RGB_Color_(255, 251, 240));
  pxCls_();

  int code = 0;
  Profil_Bibliothek library;
  if (aufruf.datei >= 0) library.Profilmanager_Festlegen(aufruf.datei);
  Wahl w;
  std::string fehler;
  w.reihen = Lies_Profilkatalog(library, fehler);
  if (w.reihen.empty()) {
    Show_User_Message("Fehler", {fehler, "Es wird kein Profil angeboten.", "Bitte prüfen Sie die Installation."});
    code = 1;
  } else {
    for (const Profilreihe& r : w.reihen) w.reihen_titel.push_back(r.titel.c_str());
    if (aufruf.vorgabe.empty() || !Finde_Profil(w.reihen, aufruf.vorgabe, w.reihe, w.zeile)) {
      w.reihe = 0;
      w.zeile = 0;
    }
    Name_Feld(w);
    int answer = 0;
    while ((answer = Blatt(w)) == 0) {
    }
    if (answer == kEventOk && aufruf.transfer && !Schreibe_Antwort(Gewaehlt(w).name)) code = 1;
  }
  Exit_Prop_Sheets_();
  Exit_Grafik_Mode_();
  return code;
}

}  // namespace kuvo::profilwahl
