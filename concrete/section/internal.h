// Working helpers shared by the modules of the section object engine.
#pragma once

#include <cstdint>

#include "concrete/section/xmasque.h"

namespace kuvo {

inline constexpr double kBTN_PI = 3.14159265358979323846;

// Material class of a line: low 15 bits of the kind word (1 concrete-like,
// 2 steel-like).
inline std::uint32_t BTN_Klasse(const Spannungsdehnungslinie* l) { return l ? (l->typ & 0x7fffu) : 0u; }

// Frame turned by an angle (restored by the destructor, section brought up to
// date after each change).
class BTN_Rahmendrehung {
 public:
  BTN_Rahmendrehung(BTN_Querschnitt* q, double angle);
  ~BTN_Rahmendrehung();
  BTN_Rahmendrehung(const BTN_Rahmendrehung&) = delete;
  BTN_Rahmendrehung& operator=(const BTN_Rahmendrehung&) = delete;

 private:
  BTN_Querschnitt* q_;
  BTN_Bezugssystem saved_;
  bool turned_;
};

// Extent (least and greatest y') of a group in the current frame; 0 without
// extent.
int Get_BTN_Gruppe_Ausdehnung(const Querschnittsgruppe* g, double* y1, double* y2);

// The kernel of a group kind: 1 on success, 0 for an unknown kind.
int Integrate_BTN_Kernel(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                         double d, BTN_Spannungsresultierende* out, std::int32_t mode);

// Polar plane from the solve vector x = (-eps0, kappa cos, kappa sin, w).
BTN_Dehnungsebene BTN_Ebene_aus_x(const double* x, int n);
void BTN_x_aus_Ebene(const BTN_Dehnungsebene& p, double* x);

}  // namespace kuvo
