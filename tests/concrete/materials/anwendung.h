// Hands the engines another host application number for the life of one
// object, so that a test can run as another application of the environment.
#pragma once

#include "codes/anwendung.h"

namespace kuvo {

class Anwendung {
 public:
  explicit Anwendung(int number) { Setze_Bemessungs_Anwendung(number); }
  ~Anwendung() { Setze_Bemessungs_Anwendung(851); }
  Anwendung(const Anwendung&) = delete;
  Anwendung& operator=(const Anwendung&) = delete;
};

}  // namespace kuvo
