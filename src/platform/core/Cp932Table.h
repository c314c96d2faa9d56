#pragma once

#include <QtGlobal>

// CP932 as the notebook reads and writes it, for systems without code page 932 of
// their own: the same table on every system, without a converter library, whose
// start alone weighs more than the record page.
namespace Cp932Table {

inline constexpr int LeadCount = 60;   // 81-9F and E0-FC
inline constexpr int TrailCount = 189; // 40-FC; 7F has no character

// The character of each lead and trail byte pair; 0 where the pair has none.
extern const char16_t DoubleByte[LeadCount * TrailCount];

} // namespace Cp932Table
