// The design code of the timber checks, handed to every lookup and kernel
// that depends on it: DIN 1052 without an annex block, EN 1995-1-1 with the
// national annex of the block. The caller that knows the project (a
// calculation, a page, a record reader) builds it; nothing in the timber
// library keeps one of its own, so two codes can be computed side by side.
#pragma once

#include "codes/ec5.h"

namespace kuvo::timber {

class Holz_Regeln {
 public:
  // `annex` null: DIN 1052; a block: EN 1995-1-1 with that annex. The block
  // must outlive the rules.
  constexpr explicit Holz_Regeln(const NAD_EC5_Params* annex) : annex_(annex) {}

  // The rules of DIN 1052.
  static constexpr Holz_Regeln DIN() { return Holz_Regeln(nullptr); }

  // The annex block under the Eurocodes, null under DIN 1052.
  constexpr const NAD_EC5_Params* Annex() const { return annex_; }
  // True under EN 1995-1-1.
  constexpr bool Eurocode() const { return annex_ != nullptr; }
  // 1 under EN 1995-1-1, 0 under DIN 1052.
  constexpr int EC_Modus() const { return annex_ != nullptr ? 1 : 0; }
  // The national-rules switch of the annex block; 0 under DIN 1052.
  constexpr int Nationale_Regeln() const { return annex_ != nullptr ? annex_->Variant : 0; }

 private:
  const NAD_EC5_Params* annex_;
};

// The rules of a project's design code: code 1 (the Eurocodes) `annex`,
// any other DIN 1052.
constexpr Holz_Regeln Holz_Regeln_des_Codes(int design_code, const NAD_EC5_Params* annex) {
  return Holz_Regeln(design_code == 1 ? annex : nullptr);
}

}  // namespace kuvo::timber
