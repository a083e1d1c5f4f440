// Base of the result records that a calculation attaches to a wall or column.
//
// Every material module derives its result records (timber frame wall,
// masonry pier, user-defined wall, ...) from it; the element owns its record
// and frees it with itself.
#pragma once

#include <cstdint>

namespace kuvo {

struct Objekt_Result {
  virtual ~Objekt_Result() = default;
  int32_t Zustand = 0;  // 0 valid result, else the module's error code
};

}  // namespace kuvo
