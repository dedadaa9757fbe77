#pragma once
// Where the results of a concrete wall of generic shape stand in its
// 921-byte block (`TParete::Ge_slu`, `Ge_slc`, `Ge_sld`): written by the
// plate check of the wall, read by its result window and the report.
#include <cstddef>

namespace checkdata {

// Offsets of the results in the generic block after its codes (1..13):
// per layer (vertical at 14, horizontal at 44) diameter (byte), spacing,
// ftd, ratio from ftd, least ratio, ratio provided, largest ratio (%), the
// steel stress, its limit and factor (singles), the diameter code (byte);
// then the concrete's largest stress and its factor, the largest shear
// stress and its factor, the shear limit; the number of states; the ties;
// the concrete stress limit fcd (a single; 0 in a block written before it
// was kept).
namespace ParGen {
inline constexpr std::size_t Vert = 14, Orizz = 44;
inline constexpr std::size_t Fi = 0, Passo = 1, Ftd = 5, RoFtd = 9, RoMin = 13, RoEff = 17, RoMax = 21,
                             SigmaS = 25, SigmaLim = 29, Coeff = 33; // diameter code at 37
inline constexpr std::size_t CodFi = 37;
inline constexpr std::size_t SigmaC = 74, CoeffC = 78, Tau = 82, CoeffTau = 86, TauLim = 90, Stati = 94,
                             Legature = 98, LegFi = 99, NonLegate = 100, Fcd = 101;
// Where the bars the block was checked on came from (a byte after the last
// field above; the writer clears the whole block, so a block written before
// it was kept reads 0, as its bars were designed): designed for the demand,
// found on site in an existing wall, or the code's least for an existing
// wall found without bars.
inline constexpr std::size_t OrigineBarre = 105;
inline constexpr unsigned char BarreProgettate = 0, BarreRilevate = 1, BarreMinime = 2;
} // namespace ParGen

} // namespace checkdata
