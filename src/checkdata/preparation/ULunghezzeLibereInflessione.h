#pragma once
// Effective (buckling) lengths of a column in its two bending planes from
// how the solver model holds its two ends.
#include <array>
#include <cstdint>
#include <vector>

namespace corlin {
struct TSefInput;
}

namespace checkdata {

// Class of a column end in each plane (0 hinged, 1 free, 2 fixed, 3
// rotation fixed and translation free, 4 elastic rotational restraint) and
// the restraint value of class 4.
struct TGradoVincoloEstremo {
    uint8_t Classe1 = 0, Classe2 = 0;
    double Valore1 = 0, Valore2 = 0;
};
// `asta`: the column's solver member whose local axes the planes follow
// (plane 1: rotation about local z with translation along y; plane 2:
// rotation about y with translation along z). `vincoli`: the node's
// restraint bytes (global ux..rz, 0 or 1); `pesi`: the column's own
// connection at that end; `altre`/`rigidezze`: the other members at the
// node and their connections there (their local axes). The vector is
// normalised by its largest component; values compare at two decimals.
TGradoVincoloEstremo GradoVincoloEstremoAsta(const corlin::TSefInput& in, int asta,
                                             const std::array<uint8_t, 6>& vincoli,
                                             const std::array<double, 6>& pesi, const std::vector<int32_t>& altre,
                                             const std::vector<std::array<double, 6>>& rigidezze);

// The two effective lengths (plane 1, plane 2) of a column of length `l`
// whose head is solver member `astaTesta` at node `nodoTesta` and whose foot
// is member `astaPiede` at node `nodoPiede`; `listaTesta`/`listaPiede` the
// first solver members of the non-vertical members at each node. A node's
// restraint counts where its code is set or its spring rounds to 1 or more.
// Indices outside the solver's lists are a range error.
void CalcolaLunghezzeLibereInflessione(const corlin::TSefInput& in, int astaTesta, int astaPiede, float l,
                                       int nodoTesta, int nodoPiede, const std::vector<int32_t>& listaTesta,
                                       const std::vector<int32_t>& listaPiede, uint8_t controventata, float& primo,
                                       float& secondo);

} // namespace checkdata
