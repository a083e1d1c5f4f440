// Design-code names and the edition switch.
#include "codes/codenames.h"

#include <string>

namespace kuvo {

namespace {

// Process state: the edition switch holds for every check of the run until
// a design option switches it.
int Norm_Ausgabe = 1;

// One design code: short and long form, and the edition texts appended for the
// newer and the older edition switch. For the Eurocodes the long form is left
// open ("... (EC 2, Hochbau") and is closed by ")" after the edition, which
// then reads ", 1.11" inside the parenthesis instead of " (1.11)".
struct Norm_Text {
  const char* short_form;
  const char* long_form;
  const char* edition_newer;
  const char* edition_older;
  bool eurocode;
  const char* long_edition;  // Eurocodes: the edition inside the parenthesis
};

const Norm_Text* Find_Norm_Text(int number) {
  static const Norm_Text kDin1045 = {"DIN 1045", "DIN 1045", " (7.88)", " (7.88)", false, nullptr};
  static const Norm_Text kDin1045_1 = {"DIN 1045-1", "DIN 1045-1", " (8.08)", " (7.01)", false, nullptr};
  static const Norm_Text kFb102 = {"DIN-Fb 102", "DIN-Fachbericht 102", " (3.09)", " (3.03)", false, nullptr};
  static const Norm_Text kOenB4700 = {"ÖN B 4700", "ÖNORM B 4700", " (6.01)", " (6.01)", false, nullptr};
  static const Norm_Text kEc2 = {"EC 2", "EN 1992-1-1 (EC 2, Hochbau", " (1.11)", " (1.11)", true, ", 1.11"};
  static const Norm_Text kFb101 = {"DIN-Fb 101", "DIN-Fachbericht 101", " (3.09)", " (3.03)", false, nullptr};
  static const Norm_Text kFb103 = {"DIN-Fb 103", "DIN-Fachbericht 103", " (3.09)", " (3.03)", false, nullptr};
  static const Norm_Text kFb104 = {"DIN-Fb 104", "DIN-Fachbericht 104", " (3.09)", " (3.03)", false, nullptr};
  static const Norm_Text kDin1055_100 = {"DIN 1055-100", "DIN 1055-100", " (3.01)", " (3.01)", false, nullptr};
  static const Norm_Text kDin1053_100 = {"DIN 1053-100", "DIN 1053-100", " (9.07)", " (9.07)", false, nullptr};
  static const Norm_Text kEc2_1_2 = {"EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc0 = {"EC 0", "EN 1990 (EC 0", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc3_1_1 = {"EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc3_1_8 = {"EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kDin18800 = {"DIN 18800", "DIN 18800", " (11.08)", " (11.08)", false, nullptr};
  static const Norm_Text kEc2_2 = {"EC 2-2", "EN 1992-2 (EC 2, Betonbrücken", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc6 = {"EC 6", "EN 1996-1-1 (EC 6", " (2.13)", " (2.13)", true, ", 2.13"};
  static const Norm_Text kEc1 = {"EC 1", "EN 1991 (EC 1", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc3_1_5 = {"EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen", " (10.19)", " (10.19)", true, ", 10.19"};
  static const Norm_Text kEc3_1_9 = {"EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc3_6 = {"EC 3-6", "EN 1993-6 (EC 3, Kranbahnen", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc9_1_1 = {"EC 9-1-1", "EN 1999-1-1 (EC 9", " (3.14)", " (3.14)", true, ", 3.14"};
  static const Norm_Text kEc3_1_2 = {"EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall", " (12.10)", " (12.10)", true, ", 12.10"};
  static const Norm_Text kEc1_1_2 = {"EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall", " (12.10)", " (12.10)", true, ", 12.10"};

  switch (number) {
    case 0: return &kDin1045;
    case 1: return &kDin1045_1;
    case 2: return &kFb102;
    case 3: return &kOenB4700;
    case 4: return &kEc2;
    case 5: return &kFb101;
    case 6: return &kFb103;
    case 7: return &kFb104;
    case 8: return &kDin1055_100;
    case 9: return &kDin1053_100;
    case 10: return &kEc2_1_2;
    case 11: return &kEc0;
    case 12: return &kEc3_1_1;
    case 13: return &kEc3_1_8;
    case 16: return &kDin18800;
    case 21: return &kEc2_2;
    case 22: return &kEc6;
    case 23: return &kEc1;
    case 24: return &kEc3_1_5;
    case 25: return &kDin18800;
    case 26: return &kEc3_1_9;
    case 27: return &kEc3_6;
    case 29: return &kEc9_1_1;
    case 31: return &kEc3_1_2;
    case 32: return &kEc1_1_2;
    default: return nullptr;
  }
}

}  // namespace

const char* Get_Norm_Name(int number, int with_edition, int short_form) {
  // Process state: the name stays valid until the next call, as the
  // interface promises.
  static std::string buffer;
  buffer.clear();
  const Norm_Text* text = Find_Norm_Text(number);
  if (text == nullptr) return buffer.c_str();

  const bool newer = Norm_Ausgabe == 0;
  buffer = short_form ? text->short_form : text->long_form;
  if (with_edition) {
    if (text->eurocode && !short_form) {
      buffer += text->long_edition;
    } else {
      buffer += newer ? text->edition_newer : text->edition_older;
      // DIN 1045-1 of 7.01 was cited with its second correction in running text.
      if (number == 1 && !newer && !short_form) buffer += " mit Ber.2 (6.05)";
    }
  }
  if (text->eurocode && !short_form) buffer += ")";
  return buffer.c_str();
}

int Get_Norm_Ausgabe() { return Norm_Ausgabe; }

void Set_Norm_Ausgabe(int edition) { Norm_Ausgabe = edition; }

}  // namespace kuvo
