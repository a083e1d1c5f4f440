/*
 * Turns a code page 850 character, held by the texts as a Unicode code point, into the sign the
 * fonts draw for it. The lookup scans the constant table, turns each entry's byte into its code
 * point through kCp850_Upper and compares that with the given character. An entry may also demand
 * a certain preceding character. What matches no entry comes back unchanged, so ordinary letters
 * and umlauts pass through.
 */
#include "host/font_symbols.h"

#include <array>

#include "host/cp850_table.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// The bytes were collected from the texts of all chapter writers, the result
// pages and the print options; "use" names the writers' symbols.
constexpr Font_Symbol kSymbols[] = {
    {0x86, 0x2016, "parallel to (buckling of solid timber walls)"},
    {0x87, 0x22A5, "perpendicular to (buckling of solid timber walls)"},
    {0x88, 0x2192, "arrow before a result"},
    {0x89, 0x2030, "per mille (strains)"},
    {0x8C, 0x2300, "bar diameter"},
    {0xA3, 0x0394, "Delta (increments: dR, dM, dsigma)"},
    {0xA5, 0x03A6, "Phi (reduction factor of masonry, stirrup diameter)"},
    {0xA8, U'I', "I section (steel bracing options)"},
    {0xB0, 0x03B8, "theta (strut angle, rotations)"},
    {0xB2, 0x03A3, "Sigma (sums)"},
    {0xB8, 0x03C8, "psi (combination factors)"},
    {0xBA, 0x03C6, "phi (storey factor, concrete factor phi_c)"},
    {0xBB, 0x03B2, "beta"},
    {0xBC, 0x03C7, "chi (buckling reduction)"},
    {0xBE, 0x03B5, "epsilon (strains)"},
    {0xC0, 0x03B3, "gamma (partial factors, unit weight)"},
    {0xC1, 0x03B7, "eta (coordinate on the wall, eta_1, principal axis)"},
    {0xC2, 0x03B6, "zeta (second principal axis of steel sections, beside eta 0xC1)"},
    {0xC3, 0x03BD, "nu (strength reduction factors)"},
    {0xC5, 0x03BB, "lambda (slenderness)"},
    {0xC6, 0x03C1, "rho (reinforcement ratio of columns)"},
    {0xCB, 0x03C1, "rho (density, reinforcement ratio)"},
    {0xCC, 0x03C3, "sigma (stresses)"},
    {0xD0, 0x03C9, "omega (warping)"},
    {0xD1, 0x03BE, "xi (coordinate on the wall)"},
    {0xD3, U'z', "height coordinate z of the wind formulas"},
    {0xD5, 0x03BA, "kappa"},
    {0xD6, 0x03C4, "tau (shear stresses)"},
    {0xDA, 0x03C6, "phi (creep coefficient)"},
    {0xE0, 0x03B1, "alpha (angles, reduction factors)"},
    {0xE3, 0x03BC, "mu (friction of joints)"},
    {0xEC, 0x221E, "infinity"},
    {0xF2, 0x2265, "greater or equal"},
    {0xF3, 0x2264, "less or equal"},
    {0xF7, 0x2248, "approximately"},
    {0xF8, 0x00B0, "degree"},
    {0xF9, 0x2074, "superscript four (cm4)"},
    {0xFA, 0x00B3, "superscript three after the unit letter m (kN/m3, kg/m3)", U'm'},
    {0xFC, 0x00B3, "superscript three"},
    {0xFD, 0x00B2, "superscript two"},
};

}  // namespace

// The span views the constant array and stays valid for the whole run.
std::span<const Font_Symbol> Font_Symbols() { return kSymbols; }

// `previous` is the character as the text holds it, not the symbol drawn for it. After U'm', the
// character of byte 0xFA meets the entry's condition and gives 0x00B3; after U'x' the entry is
// passed over and the character returns as it came.
char32_t Host_Font_Symbol_After(char32_t previous, char32_t cp) {
  if (cp < 0x80) return cp;
  // The index is the byte less 0x80, so a table entry below 0x80 would read before the array. The
  // first match wins.
  for (const Font_Symbol& s : kSymbols)
    if (kCp850_Upper[s.byte - 0x80] == cp && (s.after == 0 || s.after == previous)) return s.symbol;
  return cp;
}

// With 0 as the predecessor, the entry bound to U'm' cannot match.
char32_t Host_Font_Symbol(char32_t cp) { return Host_Font_Symbol_After(0, cp); }

}  // namespace kuvo
