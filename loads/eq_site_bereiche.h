// Admissible ranges of the numbers of "#SAPR-VALUES", the site of the
// earthquake check: the place as degrees, minutes and seconds, as decimal
// degrees, and the spectral acceleration S_aP,R of the site. The page
// "S_aP,R-Werte" binds its fields to these entries, the reader of the
// section checks what it reads against them (docs/input-ranges.md).
#pragma once

#include <array>
#include <string>

#include "common/field_range.h"

namespace kuvo::sapr_bereich {

// Geographic latitude: 0 to 90 degrees north (the page writes "N").
inline constexpr Field_Range kBreite_Grad{"geographische Breite (Grad)", "°",
                                          0.0, 90.0};
// Geographic longitude: -180 to 180 degrees east (the page writes "O").
inline constexpr Field_Range kLaenge_Grad{"geographische Länge (Grad)", "°",
                                          -180.0, 180.0};
// Minutes and seconds of arc: 0 to 60.
inline constexpr Field_Range kMinuten{"Bogenminuten", "'", 0.0, 60.0};
inline constexpr Field_Range kSekunden{"Bogensekunden", "\"", 0.0, 60.0};
// The place in decimal degrees: x east (longitude), y north (latitude).
inline constexpr Field_Range kX{"Koordinate x", "°", -180.0, 180.0};
inline constexpr Field_Range kY{"Koordinate y", "°", -90.0, 90.0};
// The spectral acceleration of the plateau on rock: not negative (0 = not
// yet determined); 50 m/s² (about 5 g) lies far above any site of the
// hazard maps (the German map ends below 3 m/s²).
inline constexpr Field_Range kSaPR{"S_aP,R", "m/s²", 0.0, 50.0};

} // namespace kuvo::sapr_bereich

namespace kuvo {

// The place in degrees, minutes and seconds is a place on earth: degrees +
// minutes / 60 + seconds / 3600 at most 90° of latitude and at most 180° of
// longitude (90° 30' is none; each field alone is within its range). Empty
// when both hold; else the message naming the fields, e.g.
//   "geographische Breite (Grad) + Bogenminuten + Bogensekunden = 90° 30' 0\" = 90.5° darf höchstens 90° betragen"
std::string SaPR_Ort_Fehler(const std::array<double, 3>& nord, const std::array<double, 3>& ost);

}  // namespace kuvo
