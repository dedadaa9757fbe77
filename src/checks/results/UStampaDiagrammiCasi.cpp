/*
 * Decides which diagrams a print run contains, names them and fetches their values for one member.
 * The check kinds come first, with the base kind in front and the serviceability kinds enabled in
 * the preferences after it; CasiStampaDiagrammi expands them into load cases, combinations and
 * envelopes. Each case then goes to DescrizioneCasoStampa for its caption and to
 * StazioniAstaStampa for its values. Errors from the calculation are absorbed along the way: a
 * kind or member that cannot be evaluated drops out instead of stopping the run.
 */
#include "checks/results/UStampaDiagrammiCasi.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

namespace checks {

// Only method 1 selects allowable stresses; every other value falls to the ultimate limit state.
corlin::TTipoVerifica TipoBaseStampaDiagrammi(int metodoVerifica)
{
    return metodoVerifica == 1 ? corlin::TV_TA : corlin::TV_SLV;
}

// Tells whether a serviceability kind is worth printing, which holds when at least one relevant
// check is switched on for it. The base kind gives false here, so TipiVerificaStampaDiagrammi
// never lists it twice.
bool TipoSleStampaDiagrammi(const checkdata::TPreferenzeVerifiche& p, int metodoVerifica, corlin::TTipoVerifica tipo,
                            TFamigliaStampaDiagrammi famiglia, uint8_t mater)
{
    // Allowable stresses have no serviceability combinations of their own.
    if (metodoVerifica != 0)
        return false;
    if (tipo != corlin::TV_SLE_Rara && tipo != corlin::TV_SLE_Frequente && tipo != corlin::TV_SLE_QuasiPermanente)
        return false;
    const auto& sle = p.Sle;
    // The blocks of the kind: rare, frequent, quasi-permanent. Values are
    // copied out of the packed record.
    const auto trave = [&](const checkdata::TPreferenzeVerificheSleTrave& t) {
        // The last branch can stand for quasi-permanent because the test above has already let
        // through only the three serviceability kinds.
        const checkdata::TPreferenzeVerificheSleTraveCond c =
            tipo == corlin::TV_SLE_Rara ? t.Rara : tipo == corlin::TV_SLE_Frequente ? t.Freq : t.Perm;
        return c;
    };
    const auto pilas = [&](const checkdata::TPreferenzeVerificheSlePilas& t) {
        const checkdata::TPreferenzeVerificheSlePilasCond c =
            tipo == corlin::TV_SLE_Rara ? t.Rara : tipo == corlin::TV_SLE_Frequente ? t.Freq : t.Perm;
        return c;
    };
    const auto traveCA = trave(sle.TraveCA), traveLe = trave(sle.TraveLe), platee = trave(sle.PlateeCA);
    const auto pilasCA = pilas(sle.PilasCA);
    const bool ca = traveCA.Deformabilita || traveCA.Fessurazione || traveCA.TensioniEse;
    const bool legno = traveLe.Deformabilita;
    const bool colonne = pilasCA.TensioniEse;
    // mater counts only for spans and for columns or walls: a steel span gives false whatever is
    // enabled. Tutte ignores it and accepts a kind enabled for concrete spans, timber spans or
    // concrete columns.
    switch (famiglia) {
    case TFamigliaStampaDiagrammi::Tutte:
        return ca || legno || colonne;
    case TFamigliaStampaDiagrammi::Campata:
        return (mater == checkdata::MatCA && ca) || (mater == checkdata::MatLegno && legno);
    case TFamigliaStampaDiagrammi::ColonnaParete:
        return mater == checkdata::MatCA && colonne;
    case TFamigliaStampaDiagrammi::Platea:
        return platee.TensioniEse;
    }
    return false;
}

std::vector<corlin::TTipoVerifica> TipiVerificaStampaDiagrammi(const checkdata::TPreferenzeVerifiche& p,
                                                               int metodoVerifica, TFamigliaStampaDiagrammi famiglia,
                                                               uint8_t mater)
{
    // The base kind goes in unconditionally and first, since CasiStampaDiagrammi takes the front
    // element as the base. With method 1 the list is just TV_TA.
    std::vector<corlin::TTipoVerifica> r{TipoBaseStampaDiagrammi(metodoVerifica)};
    for (corlin::TTipoVerifica t : {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente, corlin::TV_SLE_QuasiPermanente})
        if (TipoSleStampaDiagrammi(p, metodoVerifica, t, famiglia, mater))
            r.push_back(t);
    return r;
}

std::vector<TCasoStampaDiagramma> CasiStampaDiagrammi(const std::vector<int>& condizioni, bool combinazioni,
                                                      bool inviluppi, const std::vector<corlin::TTipoVerifica>& tipi,
                                                      const std::function<int(corlin::TTipoVerifica)>& numComb,
                                                      const std::function<bool(corlin::TTipoVerifica, int)>& sismica)
{
    // Cases are filled as kind (0 load case, 1 combination, 2 envelope), number, part (0 max, 1
    // min) and check kind. The order of insertion is the order of the list: load cases,
    // combinations, then envelopes.
    std::vector<TCasoStampaDiagramma> r;
    const corlin::TTipoVerifica base = tipi.empty() ? corlin::TV_SLV : tipi.front();
    for (int c : condizioni)
        r.push_back({0, c, 0, base});
    // A missing callback, a negative count or an exception all count as zero combinations, so that
    // kind adds nothing and the others go on.
    const auto quante = [&](corlin::TTipoVerifica t) {
        try {
            return numComb ? std::max(0, numComb(t)) : 0;
        } catch (const std::exception&) {
            return 0;
        }
    };
    const auto eSismica = [&](corlin::TTipoVerifica t, int n) {
        try {
            return sismica && sismica(t, n);
        } catch (const std::exception&) {
            return false;
        }
    };
    if (combinazioni)
        for (corlin::TTipoVerifica t : tipi)
            for (int n = 1, nc = quante(t); n <= nc; ++n) {
                // A seismic combination takes two entries, max and min. With 3 combinations of
                // which the second is seismic, the list gets 1, 2 max, 2 min and 3.
                r.push_back({1, n, 0, t});
                if (eSismica(t, n))
                    r.push_back({1, n, 1, t});
            }
    if (inviluppi)
        for (corlin::TTipoVerifica t : tipi)
            if (quante(t) > 0) {
                // Envelopes have no number of their own, hence the 0, and come as a pair for each
                // kind that has combinations.
                r.push_back({2, 0, 0, t});
                r.push_back({2, 0, 1, t});
            }
    return r;
}

// The case does not record whether it is seismic, so the caller must say so; without the flag
// "comb. 2 max" becomes plain "comb. 2".
std::string DescrizioneCasoStampa(const TCasoStampaDiagramma& caso, bool sismica, corlin::TTipoVerifica base)
{
    std::string s;
    if (caso.Tipo == 0)
        s = "cond. " + std::to_string(caso.Numero);
    else if (caso.Tipo == 1)
        s = "comb. " + std::to_string(caso.Numero) + (sismica ? (caso.Parte == 0 ? " max" : " min") : "");
    else
        s = std::string("inviluppo ") + (caso.Parte == 0 ? "max" : "min");
    // The kind is named only where it differs from the base, and never for load cases. The range
    // test comes before the description lookup.
    if (caso.Tipo != 0 && caso.Verifica != base && caso.Verifica < corlin::NumTipiVerifica) {
        const std::string& k = corlin::DescrTipoVerifica(caso.Verifica);
        if (!k.empty())
            s += " " + k;
    }
    return s;
}

int GruppoInviluppoAstaStampa(uint8_t mater)
{
    switch (mater) {
    case checkdata::MatAcciaio:
        return corlin::IE_StrutturaAcciaio;
    case checkdata::MatLegno:
        return corlin::IE_StrutturaLegno;
    case checkdata::MatMuratura:
        return corlin::IE_StrutturaMuratura;
    // Concrete and every material not listed above share this group.
    default:
        return corlin::IE_StrutturaCA;
    }
}

// Valido is the field to test: an early return can leave NumStazioni filled in while the values
// are missing.
TStazioniAstaStampa StazioniAstaStampa(const corlin::TSefInput& in, corlin::TDatiCalcoloSEF& calc,
                                       corlin::TPreparaDatiInviluppo* inviluppi, int asta,
                                       const TCasoStampaDiagramma& caso, int gruppo)
{
    TStazioniAstaStampa r;
    // Members count from 1 and index the vector directly, so its size must exceed asta as well.
    if (asta < 1 || asta > in.NumAste || asta >= static_cast<int>(in.Aste.size()))
        return r;
    // One station more than the subdivisions, which are capped at 19: 10 give 11 stations, 30 give
    // 20.
    r.NumStazioni = std::min<int>(in.Aste[static_cast<std::size_t>(asta)].Suddivisioni, 19) + 1;
    try {
        if (caso.Tipo == 0) {
            if (caso.Numero < 1 || caso.Numero > in.NumAzioni())
                return r;
            r.Valori = calc.GetDiagAsta(asta, caso.Numero, caso.Verifica, 0, nullptr, 1.0);
        } else {
            // The envelope object is needed only from here on; load cases work with a null
            // pointer.
            if (!inviluppi || (caso.Tipo != 1 && caso.Tipo != 2))
                return r;
            const int nc = inviluppi->getDatiInviluppi(caso.Verifica);
            corlin::TInviluppoDiagAsta e;
            if (caso.Tipo == 1) {
                if (caso.Numero < 1 || caso.Numero > nc)
                    return r;
                // A heap copy: the definition's coefficient table is large.
                auto def = std::make_unique<corlin::TDatiInviluppo>();
                inviluppi->getDatiInviluppoCombSingola(caso.Verifica, caso.Numero, *def);
                // A single combination is evaluated as an envelope of its own, so it also has a
                // max and a min side and Parte picks between them as for a full envelope.
                e = inviluppi->GetDiagAstaUtente(asta, caso.Verifica, *def, gruppo, nullptr, 1.0);
            } else {
                if (nc < 1)
                    return r;
                e = inviluppi->GetDiagAsta(asta, caso.Verifica, gruppo, nullptr, 1.0);
            }
            r.Valori = caso.Parte == 0 ? e.Max.Valori : e.Min.Valori;
        }
    } catch (const std::exception&) {
        // Returns a fresh result, so nothing filled in before the exception reaches the caller.
        return TStazioniAstaStampa{};
    }
    r.Valido = true;
    return r;
}

} // namespace checks
