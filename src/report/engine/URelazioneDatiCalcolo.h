#pragma once
// What the report engine itself reads of the solved model: the master nodes,
// the plates on soil and the nodes loaded in the user conditions, for the
// content scan and the chapters alike.
#include <cstddef>
#include <vector>

#include "platform/corlin/Sef_variabili.h"

namespace report {

// Master nodes of the solved model (entry 0 unused).
extern corlin::TVetSefPunto3D NodiMasterRelazione;
// Takes the master coordinates of a solver input (none without one).
void ImpostaNodiMasterRelazione(const corlin::TSefInput* sef);
// Some plate of the solved model rests on soil (a raft on elastic soil).
bool PiastreSuSuolo();

// Record of user load condition j (from 1) among the last `n` of a list.
template <class V>
const typename V::value_type* RecordUtenteCondizione(const V& lista, int n, int j)
{
    const long k = static_cast<long>(lista.size()) - 1 - n + j;
    if (k < 1 || k >= static_cast<long>(lista.size()))
        return nullptr;
    return &lista[static_cast<std::size_t>(k)];
}
// A node's user-condition loads exceed 1 daN or 100 daNcm somewhere (the
// last `numCondizioni` records of each list belong to the user conditions).
bool NodoConCarichiConcentrati(const std::vector<corlin::TSefPunto3D>& forze,
                               const std::vector<corlin::TSefPunto3D>& momenti, int numCondizioni);

} // namespace report
