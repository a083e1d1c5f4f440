// The document chapters of the annex parameters of concrete (EC2), steel
// (EC3), timber (EC5) and masonry (EC6): tables with the columns "Kapitel",
// "Wert" and "Bedeutung" in the block protocol of the output document. Which
// rows appear is chosen per host application (codes/appdef.h).
//
// Symbols are the single code-page-850 bytes of the document fonts, held
// here as the UTF-8 characters that stand for those bytes (└ 0xC0 γ,
// Ó 0xE0 α, ├ 0xC3 ν, Ò 0xE3 μ, ░ 0xB0 θ, ┼ 0xC5 λ, ╗ 0xBB β, ╦ 0xCB ρ,
// ú 0xA3 Δ, ¥ 0xBE ε, ┴ 0xC1 η, ‗ 0xF2 ≥, ╝ 0xBC χ); "╬" (0xCE) starts
// the inline markup: "╬\" subscript, "╬/" superscript, "╬r" normal.
#pragma once

#include <cstdint>
#include <cstdio>

namespace kuvo {

// Item k of a chapter is on when bit k is set.
using NAD_Print_Items = std::uint64_t;
inline bool NAD_Item(NAD_Print_Items items, int k) { return (items >> k) & 1u; }

NAD_Print_Items Select_NAD_EC2_Print_Items();
NAD_Print_Items Select_NAD_EC3_Print_Items();
NAD_Print_Items Select_NAD_EC5_Print_Items();
NAD_Print_Items Select_NAD_EC6_Print_Items();

// The chapters; nothing without a document.
void Print_NAD_EC2_Params(FILE* doc);
void Print_NAD_EC3_Params(FILE* doc);
void Print_NAD_EC5_Params(FILE* doc);
void Print_NAD_EC6_Params(FILE* doc);

void Print_NAD_EC2_Table_Buildings(FILE* doc);
void Print_NAD_EC2_Table_Fire(FILE* doc);
void Print_NAD_EC2_Table_Bridges(FILE* doc);

// Shared by the chapters: one row of a "Kapitel / Wert / Bedeutung" table,
// the clause from column 2, the value from column 15 and the meaning from
// column 45 (markup does not count).
void NAD_Print_Row(FILE* doc, const char* clause, const char* value, const char* meaning);

}  // namespace kuvo
