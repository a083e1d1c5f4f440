// The host application a design run is for. The engines (concrete/,
// masonry/, ...) never ask the host for it: the caller above them (the wall
// types) reads the host once and hands the number over here before it calls
// into an engine; the engines read it from this record only.
#pragma once

namespace kuvo {

struct Bemessungs_Anwendung {
  int Nummer = 851;  // the host's own number when no caller has set one
};

// Hands the host application number to the engines (the wall types call it
// when they register, tests when they run as another application).
void Setze_Bemessungs_Anwendung(int nummer);

// The number the caller handed over; 851 until one was set.
int Bemessungs_Anwendungsnummer();

// Sets the number for the life of one object and restores the one before
// (tests, and callers that run one calculation as another application).
class Bemessungs_Anwendung_Scope {
 public:
  explicit Bemessungs_Anwendung_Scope(int nummer) : vorher_(Bemessungs_Anwendungsnummer()) {
    Setze_Bemessungs_Anwendung(nummer);
  }
  ~Bemessungs_Anwendung_Scope() { Setze_Bemessungs_Anwendung(vorher_); }
  Bemessungs_Anwendung_Scope(const Bemessungs_Anwendung_Scope&) = delete;
  Bemessungs_Anwendung_Scope& operator=(const Bemessungs_Anwendung_Scope&) = delete;

 private:
  int vorher_;
};

}  // namespace kuvo
