#pragma once
// The fields of a plinth's result record (".Plinti", offsets in the result
// record as checks/foundations/URecordPlinto.h counts them) that only the
// plinth sheets read: the cover, the column, the hoops and stirrups of the
// body, the mesh and the socket's spacing. The check run writes those it
// knows (a cap on piles: cover, column, hoops from the plinth preferences,
// bent-up bars); the others read 0.
#include <cstddef>

namespace checks::ris_plinto::disegno {

constexpr std::size_t Cx = 56339, Cy = 56343, Ht_Hb = 56347, Hs = 56355, Ang = 56363, Cop = 56403,
                      StafOgn = 131407, StafDia = 131411, DimPilX = 131515, DimPilY = 131519,
                      DistMaxOrizBic = 131579, DistStaffe = 131647, DiamStaffe = 131651, PresenzaRete = 131655,
                      DiamRete = 131664, Maglia = 131668, NFerriNonCalc = 131676, StaffeOrizz1 = 131744,
                      NumTipoSagomati = 131752;
// The piles the check verified, in the record's reserved bytes after the
// families' cut flags: their count (a byte, 0 in a record written before)
// and up to seven centres (x, y Singles, cm) from the plinth's centre, as
// the check placed them (turned by the plan rotation `Ang`).
constexpr std::size_t NumPali = 275076, Pali = 275077, MaxPali = 7;

} // namespace checks::ris_plinto::disegno
