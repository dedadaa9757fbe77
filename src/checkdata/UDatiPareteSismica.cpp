/*
 * Collects the design forces for one level of a wall, one result set per reference section. Each
 * section is first selected in the cut engine, which keeps that choice for the later calls, as
 * they name only a load kind and a combination. The main kind is always read, while the
 * serviceability and damage kinds are read on request. The lowest and highest axial forces build
 * up in a structure shared with the caller across levels.
 */
#include "checkdata/UDatiPareteSismica.h"

#include <algorithm>

#include "platform/vantor/Matematica.h"

namespace checkdata {

namespace {

using vantor::Matematica::MaxAbsSgn;

// `segnoQ` -1: the second face enters with its sign changed (the two faces
// of a cut carry opposite resultants); +1 for the rare kind, as stored.
TSoll_CdC Forze(const TRisultatiTaglio& r, double segnoQ)
{
    const auto& P = r[0];
    const auto& Q = r[1];
    TSoll_CdC s;
    // With segnoQ -1, face values of -100 and 120 are compared as -100 and -120, so opposite
    // resultants end up with the same sign.
    s.S_N = static_cast<float>(MaxAbsSgn(P[3], segnoQ * Q[3]));
    // The moments are negated after the choice between faces, so the minus does not affect which
    // face is taken.
    s.M_X = static_cast<float>(-MaxAbsSgn(P[5], segnoQ * Q[5]));
    s.M_Y = static_cast<float>(-MaxAbsSgn(P[4], segnoQ * Q[4]));
    s.VSd = static_cast<float>(MaxAbsSgn(P[1], segnoQ * Q[1]));
    return s;
}

void Opzionale(int tipo, double segnoQ, bool richiesto, bool spettroElastico, ITagliSezionePareti& E,
               TArraySoll& out)
{
    // An unrequested kind leaves its array empty, because the caller has just rebuilt the
    // section's results.
    if (!richiesto)
        return;
    const int n = E.getDatiInviluppi(tipo);
    // A negative count gives an empty array. Combinations are numbered from 1, the array from 0.
    out.assign(static_cast<std::size_t>(std::max(n, 0)), {});
    TRisultatiTaglio r{};
    for (int c = 1; c <= n; ++c) {
        E.getSectCutForceUtente(tipo, c, spettroElastico, r);
        out[static_cast<std::size_t>(c - 1)] = Forze(r, segnoQ);
    }
}

} // namespace

void SollecitazioniLivelloPareteSismica(int livello, float quotaLivello,
                                        const std::vector<TLivelloPareteSismicaPtRif>& RifSol,
                                        const std::vector<int32_t>& pianiSolver, int tipoK,
                                        const TPreferenzeSollPareteSismica& PrefVer, bool spettroElastico,
                                        ITagliSezionePareti& E, std::vector<TDISollSez>& Soll_S,
                                        TDuttilitaBaseParete& DATIInVerDuttilita)
{
    Soll_S.assign(RifSol.size(), {});
    TOpzioniSelezione_SC opz;
    opz.Lista2 = pianiSolver;
    for (std::size_t k = 0; k < RifSol.size(); ++k) {
        auto& s = Soll_S[k];
        s.QuotaLoc_Sez = RifSol[k].Quota;
        s.QuotaSez_Glob = quotaLivello + RifSol[k].Quota;
        // This must precede the calls below, which read whichever section was prepared last.
        E.prepara_getFSC(RifSol[k], opz);
        const int n = std::max(E.getDatiInviluppi(tipoK), 0);
        s.DS_Par_SLV.assign(static_cast<std::size_t>(n), {});
        s.DS_VSN = 0;
        TRisultatiTaglio r{};
        for (int c = 1; c <= n; ++c) {
            E.getSectCutForceUtente(tipoK, c, spettroElastico, r);
            const TSoll_CdC f = Forze(r, -1);
            s.DS_Par_SLV[static_cast<std::size_t>(c - 1)] = f;
            // The maximum starts from 0, so negative values never lower it.
            s.DS_VSN = std::max<float>(s.DS_VSN, static_cast<float>(MaxAbsSgn(r[2][3], -r[3][3])));
            // Only seismic combinations at level 0 widen the range. The caller seeds it once,
            // before the first level, since resetting it here would lose what came earlier.
            if (livello == 0 && E.ElementiTaglio() && E.CombSismica(tipoK, c)) {
                DATIInVerDuttilita.NMin = std::min(DATIInVerDuttilita.NMin, f.S_N);
                DATIInVerDuttilita.NMax = std::max(DATIInVerDuttilita.NMax, f.S_N);
            }
        }
        Opzionale(1, -1, PrefVer.BEffVer_Flex_SLD || PrefVer.BEffVer_Taglio_SLD, spettroElastico, E, s.DS_Par_SLD);
        Opzionale(2, +1, PrefVer.BEffVer_TE_R || PrefVer.BEffVer_Fess_R, spettroElastico, E, s.DS_Par_SLE_R);
        Opzionale(3, -1, PrefVer.BEffVer_TE_F || PrefVer.BEffVer_Fess_F, spettroElastico, E, s.DS_Par_SLE_F);
        Opzionale(4, -1, PrefVer.BEffVer_TE_QP || PrefVer.BEffVer_Fess_QP, spettroElastico, E, s.DS_Par_SLE_QP);
    }
}

} // namespace checkdata
