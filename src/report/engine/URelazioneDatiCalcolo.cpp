/*
 * Copies the master node coordinates out of a solver input and answers two questions about the
 * solved model: whether a plate rests on soil and whether a node carries user loads big enough to
 * report. The master list changes only when it is set again, while the plate query reads the
 * shared solver input at each call.
 */
#include "report/engine/URelazioneDatiCalcolo.h"

#include <algorithm>
#include <cmath>

#include "report/engine/URelazioneProcedureComuni.h"

namespace report {

corlin::TVetSefPunto3D NodiMasterRelazione;

void ImpostaNodiMasterRelazione(const corlin::TSefInput* sef)
{
    NodiMasterRelazione.clear();
    if (sef == nullptr)
        return;
    // Entry 0 is unused, so a Master list of 5 entries allows 4 masters at most; a negative or
    // larger NumMaster is clamped instead of being read past the end.
    const int n = std::clamp(sef->NumMaster, 0, std::max(0, static_cast<int>(sef->Master.size()) - 1));
    NodiMasterRelazione.assign(static_cast<std::size_t>(n) + 1, corlin::TSefPunto3D{});
    for (int k = 1; k <= n; ++k) {
        const auto& M = sef->Master[static_cast<std::size_t>(k)];
        NodiMasterRelazione[static_cast<std::size_t>(k)] = {M.X, M.Y, M.Z};
    }
}

bool PiastreSuSuolo()
{
    const corlin::TSefInput* sef = SefInputRel.get();
    if (!sef)
        return false;
    return std::any_of(sef->Piastre.begin() + (sef->Piastre.empty() ? 0 : 1), sef->Piastre.end(),
                       [](const corlin::TSefPiastra& p) { return p.Terreno >= 1; });
}

bool NodoConCarichiConcentrati(const std::vector<corlin::TSefPunto3D>& forze, const std::vector<corlin::TSefPunto3D>& momenti,
                               int numCondizioni)
{
    for (int j = 1; j <= numCondizioni; ++j) {
        const auto* f = RecordUtenteCondizione(forze, numCondizioni, j);
        const auto* mm = RecordUtenteCondizione(momenti, numCondizioni, j);
        if (f && (std::abs(f->X) > 1 || std::abs(f->Y) > 1 || std::abs(f->Z) > 1))
            return true;
        if (mm && (std::abs(mm->X) > 100 || std::abs(mm->Y) > 100 || std::abs(mm->Z) > 100))
            return true;
    }
    return false;
}

} // namespace report
