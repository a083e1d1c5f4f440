// Small sections for the tests of the section object engine.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>

#include "concrete/section/xmasque.h"

namespace kuvo {

inline const double kPi = 4.0 * std::atan(1.0);

// Owns a section and destroys it with everything in it.
struct Querschnitt {
  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
  ~Querschnitt() { Destroy_BTN_Querschnitt(q); }

  Spannungsdehnungslinie* Linie(const char* name) {
    Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standard_Spannungsdehnungslinie(name));
    Add_BTN_Spannungsdehnungslinie(q, l);
    return l;
  }
  Querschnittsknoten* Knoten(double y, double z) {
    Querschnittsknoten* k = Create_BTN_Querschnittsknoten(0, y, z);
    Add_BTN_Querschnittsknoten(q, k);
    return k;
  }
  // Polygon through the corners in the given order.
  Querschnittsgruppe* Polygon(Spannungsdehnungslinie* l, std::initializer_list<std::pair<double, double>> corners,
                              std::int32_t id = 0) {
    Querschnittsgruppe* g = Create_BTN_Querschnittsflaeche(id, l);
    Add_BTN_Querschnittsgruppe(q, g);
    Querschnittsknoten* first = nullptr;
    Querschnittsknoten* prev = nullptr;
    for (const auto& c : corners) {
      Querschnittsknoten* k = Knoten(c.first, c.second);
      if (prev) Kante(g, prev, k);
      if (!first) first = k;
      prev = k;
    }
    Kante(g, prev, first);
    return g;
  }
  // Rectangle b x h, counter-clockwise, lower left corner at (y0, z0).
  Querschnittsgruppe* Rechteck(Spannungsdehnungslinie* l, double y0, double z0, double b, double h) {
    return Polygon(l, {{y0, z0}, {y0 + b, z0}, {y0 + b, z0 + h}, {y0, z0 + h}});
  }
  Querschnittsgruppe* Kreis(Spannungsdehnungslinie* l, double y, double z, double r) {
    Querschnittsgruppe* g = Create_BTN_Querschnittskreis(0, l, Knoten(y, z), r);
    Add_BTN_Querschnittsgruppe(q, g);
    return g;
  }
  // Beam 0.30 x 0.50 m "C25/30" centred at the origin with two scalable
  // bars "BSt 500 S" of 10 cm² at z = -0.20 (0.05 above the lower edge).
  void Balken() {
    Rechteck(Linie("C25/30"), -0.15, -0.25, 0.30, 0.50);
    Punkte(Linie("BSt 500 S"), {{-0.1, -0.2}, {0.1, -0.2}}, 10e-4, 1);
  }
  Querschnittsgruppe* Punkte(Spannungsdehnungslinie* l, std::initializer_list<std::pair<double, double>> points,
                             double area, std::int32_t selector = 0) {
    Querschnittsgruppe* g = Create_BTN_Querschnittspunktgruppe(0, l);
    Add_BTN_Querschnittsgruppe(q, g);
    for (const auto& p : points) Add_BTN_Querschnittspunkt(g, Knoten(p.first, p.second), area);
    BTN_Gruppenfaktor f = {selector, 1.0};
    Set_BTN_Gruppe_Faktor(g, &f);
    return g;
  }

 private:
  void Kante(Querschnittsgruppe* g, Querschnittsknoten* a, Querschnittsknoten* b) {
    Querschnittskante* k = Create_BTN_Querschnittskante(0, a, b, 0.0);
    Add_BTN_Querschnittskante(q, k);
    Add_BTN_Flaechenkante(g, k);
  }
};

}  // namespace kuvo
