// Value tables of the concrete grades, shared by the grades, the laws and the
// partial factors (internal to concrete/materials).
//
// Rows 0-14: C12/15 to C100/115 after DIN 1045-1:2008-08 Table 9 (the
// strains of the parabola-rectangle, nonlinear and bilinear laws, fctm and
// Ecm); rows 15-24: the Austrian grades Ö-B15 to Ö-B60 after ÖNORM B 4700.
#pragma once

namespace kuvo::stbmat {

// Old grades B15 to B55 after DIN 1045 (7.88).
inline constexpr double kAlt_Nennfestigkeit[5] = {15, 25, 35, 45, 55};   // βWN
inline constexpr double kAlt_Rechenfestigkeit[5] = {10.5, 17.5, 23, 27, 30};  // βR
inline constexpr double kAlt_Modul[5] = {26000, 30000, 34000, 37000, 39000};
inline constexpr double kAlt_Festigkeit[5] = {12, 20, 28, 33, 36};       // characteristic

inline constexpr double kFck[25] = {12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100,
                                    11.3, 15, 18.8, 22.5, 27.8, 30, 33.8, 37.5, 41.3, 45};

inline constexpr double kEps_c2[25] = {-2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0,
                                       -2.03, -2.06, -2.1, -2.14, -2.17, -2.2,
                                       -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0};
inline constexpr double kEps_cu2[25] = {-3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5,
                                        -3.1, -2.7, -2.5, -2.4, -2.3, -2.2,
                                        -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5};
inline constexpr double kN[25] = {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0,
                                  1.9, 1.8, 1.7, 1.6, 1.55,
                                  2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0};
inline constexpr double kEps_c1[25] = {-1.8, -1.9, -2.1, -2.2, -2.3, -2.4, -2.5, -2.55, -2.6,
                                       -2.65, -2.7, -2.8, -2.9, -2.95, -3.0,
                                       -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0};
inline constexpr double kEps_c1u[25] = {-3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5,
                                        -3.4, -3.3, -3.2, -3.1, -3.0, -3.0,
                                        -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5};
inline constexpr double kEps_c3[25] = {-1.35, -1.35, -1.35, -1.35, -1.35, -1.35, -1.35, -1.35,
                                       -1.35, -1.35, -1.4, -1.5, -1.6, -1.65, -1.7,
                                       -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0};
inline constexpr double kEps_cu3[25] = {-3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5,
                                        -3.1, -2.7, -2.5, -2.4, -2.3, -2.2,
                                        -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5, -3.5};
inline constexpr double kFctm[25] = {1.6, 1.9, 2.2, 2.6, 2.9, 3.2, 3.5, 3.8, 4.1, 4.2, 4.4, 4.6, 4.8, 5.0, 5.2,
                                     1.6, 1.9, 2.2, 2.6, 2.9, 3.0, 3.3, 3.5, 3.8, 4.1};
inline constexpr double kEcm[25] = {21800, 23400, 24900, 26700, 28300, 29900, 31400, 32800, 34300,
                                    35700, 37000, 39700, 42300, 43800, 45200,
                                    26000, 27500, 29000, 30500, 32000, 32500, 34000, 35000, 36000, 37000};

}  // namespace kuvo::stbmat
