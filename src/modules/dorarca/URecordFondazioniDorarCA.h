#pragma once
// Where the foundation checks keep, in their records, the figures the
// filing reads and the record layouts name no field for (the checks write
// them at these bytes: the beams' and rafts' bearing-capacity entries, the
// plinth record's head).
#include <cstddef>

namespace dorarca::record {

// The depth of the foundation plane below the ground (single, cm) in a
// bearing-capacity entry: after the abscissa of the governing section in a
// beam's entry, right after the run flag in a raft's.
inline constexpr std::size_t ProfPosaEntryTrave = 9, ProfPosaEntryPlatea = 1;
// The number of the plinth's type among the model's plinth types (int32).
inline constexpr std::size_t PlintoNumeroTipologia = 11;
// The node's level as the plinth check took it (single, cm).
inline constexpr std::size_t PlintoQuota = 27;

} // namespace dorarca::record
