// Sets the host application number (JZT_APPLICATION) for the life of one
// object, so that a test can run as another application of the environment.
#pragma once

#include <cstdlib>
#include <string>

namespace kuvo {

class Anwendung {
 public:
  explicit Anwendung(int number) { setenv("JZT_APPLICATION", std::to_string(number).c_str(), 1); }
  ~Anwendung() { unsetenv("JZT_APPLICATION"); }
  Anwendung(const Anwendung&) = delete;
  Anwendung& operator=(const Anwendung&) = delete;
};

}  // namespace kuvo
