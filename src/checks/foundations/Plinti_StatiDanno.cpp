// A plinth's crushing, damage-limit residual settlement and tie force: the
// checks and their place in the result record.
#include "checks/foundations/Plinti_StatiDanno.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"

namespace checks {

namespace {

void ScriviSingleSd(uint8_t* R, std::size_t off, double v)
{
    const float f = std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f;
    std::memcpy(R + off, &f, sizeof f);
}
void ScriviInteroSd(uint8_t* R, std::size_t off, double v)
{
    const int32_t i = std::isfinite(v) ? static_cast<int32_t>(std::lround(v)) : 0;
    std::memcpy(R + off, &i, sizeof i);
}
float LeggiSingleSd(const uint8_t* R, std::size_t off)
{
    float f;
    std::memcpy(&f, R + off, sizeof f);
    return std::isfinite(f) ? f : 0.0f;
}

// The block's code bytes these checks use (see checkdata::plinto).
constexpr std::size_t ByteContatto = 1, BytePortanzaSld = 9;

} // namespace

TRisSchiacc SchiacciamentoPlintoDiretto(const TRisultatiPlinto& r, double fcd, vantor::TNormativa normativa)
{
    TRisSchiacc s;
    if (!r.completato)
        return s;
    const double pA2 = FamigliaStrutturalePlinto(normativa, FamSluA2) ? r.famiglie[FamSluA2].pMax : 0.0;
    const double pMax = std::max(r.famiglie[FamSluA1].pMax, pA2);
    VerificaSchiacciamentoFondazione(1, s, fcd, 0, std::isfinite(pMax) ? std::max(pMax, 0.0) : 0.0);
    s.Eseguita = true;
    return s;
}

TSforzoCollegamentoPlinto SforzoCollegamentoPlinto(const TDatiCalcoloPlinto& d, int categoriaSuolo,
                                                   int categoriaTopografica, double ag, double Ss)
{
    TSforzoCollegamentoPlinto t;
    if (!(d.CollXvalido || d.CollYvalido) || !(ag > 0))
        return t;
    for (const TAzioneColonna& a : d.famiglie[FamSluA1])
        if (std::isfinite(a.N))
            t.N = std::max(t.N, std::fabs(a.N));
    double F = 0;
    if (!CalcolaSforzoCollegamentiFondazione(categoriaSuolo, categoriaTopografica, F, t.N, t.N, ag, Ss))
        return t;
    const double ST = categoriaTopografica == 1 ? 1.0 : (categoriaTopografica <= 3 ? 1.2 : 1.4);
    t.a = ag * Ss * ST;
    t.F = std::fabs(F);
    t.eseguito = true;
    return t;
}

void ScriviStatiDannoPlinto(uint8_t* blocco, const TCalcoloPlintoRun& run)
{
    namespace O = ris_plinto;
    uint8_t* R = blocco + O::Inizio;
    const auto& d = run.Dati;
    // The materials of the body, as the calculation took them.
    ScriviSingleSd(R, O::Fcd, d.fcd);
    ScriviSingleSd(R, O::Fck, d.taglio.fck);
    ScriviSingleSd(R, O::Rck, d.Rck);
    ScriviSingleSd(R, O::Fyk, d.fyk);
    ScriviSingleSd(R, O::Fctd, d.taglio.fctd);
    ScriviSingleSd(R, O::Fyd, d.fyd);
    ScriviSingleSd(R, O::Cop, d.cop);
    ScriviInteroSd(R, O::Omo, d.omo);
    ScriviSingleSd(R, O::Ecls, d.Ecm);
    ScriviInteroSd(R, O::Rbk, d.Rck);
    ScriviSingleSd(R, O::Hfond, d.geometria.Hc);
    ScriviSingleSd(R, O::Mod_El_Acciaio, d.Es);
    R[O::VerifCedim] = run.CedimentiEseguiti || d.pali.VerifCedim ? 1 : 0;

    // Allowable stresses (D.M. 14/02/1992, D.M. 09/01/1996): the allowed
    // stresses the body was designed with and, for a direct footing, the
    // stresses of its two sections; for a cap on one pile, of its section.
    if (d.metodo != 0) {
        ScriviSingleSd(R, O::SigmaAmm_Cls, d.sigmaAmmCls);
        ScriviSingleSd(R, O::SigmaAmm_Fe, d.sigmaAmmFe);
        ScriviSingleSd(R, O::Tau_Co, d.taglio.tauC0);
        ScriviSingleSd(R, O::Tau_C1, d.taglio.tauC1);
        const auto& ris = run.Ris;
        if (d.geometria.tipo == 11 || d.geometria.tipo == 12) {
            ScriviSingleSd(R, O::Sigma_ClsX, ris.flessioneX.sigmaC);
            ScriviSingleSd(R, O::Sigma_FeX, ris.flessioneX.sigmaS);
            ScriviSingleSd(R, O::Sigma_ClsY, ris.flessioneY.sigmaC);
            ScriviSingleSd(R, O::Sigma_FeY, ris.flessioneY.sigmaS);
        } else if (ris.capoUnPalo.eseguita) {
            ScriviSingleSd(R, O::Sigma_ClsX, ris.capoUnPalo.sigmaC);
            ScriviSingleSd(R, O::Sigma_FeX, ris.capoUnPalo.sigmaS);
        }
    }

    const TSpostamentoSldPlinto& u = run.SpostamentoSld;
    if (u.Eseguito && u.SigmaLim > 0) {
        ScriviSingleSd(R, O::SigmaSpostamentoSld, u.Sigma);
        ScriviSingleSd(R, O::SigmaLimSpostamentoSld, u.SigmaLim);
        ScriviSingleSd(R, O::uResSpostamentoSld, u.uRes);
        ScriviSingleSd(R, O::CoeffSicSpostamentoSld, std::min(u.CoeffSic, 1.0e5));
    }
    if (run.Collegamento.eseguito)
        ScriviSingleSd(R, O::SforzoCollegamento, run.Collegamento.F);

    // The codes, behind those of the checks that share their byte.
    if (run.Schiacciamento.Eseguita && !run.Schiacciamento.esito && blocco[ByteContatto] == 0)
        blocco[ByteContatto] = CodiceSchiacciamentoPlinto;
    if (u.Eseguito && u.Codice != 0 && blocco[BytePortanzaSld] == 0)
        blocco[BytePortanzaSld] =
            u.Codice == Codice(TEsitoGeotecnico::SpostamentoResiduoSLD) ? CodiceSpostamentoResiduoPlinto
                                                                         : CodicePressioneSldPlinto;
}

TStatiDannoPlinto LeggiStatiDannoPlinto(const uint8_t* blocco)
{
    namespace O = ris_plinto;
    TStatiDannoPlinto s;
    if (blocco == nullptr || blocco[0] == 0)
        return s;
    const uint8_t* R = blocco + O::Inizio;
    s.SigmaLimSld = LeggiSingleSd(R, O::SigmaLimSpostamentoSld);
    s.spostamentoSld = s.SigmaLimSld > 0;
    if (s.spostamentoSld) {
        s.SigmaSld = LeggiSingleSd(R, O::SigmaSpostamentoSld);
        s.uResSld = LeggiSingleSd(R, O::uResSpostamentoSld);
        s.CoeffSicSpostamentoSld = LeggiSingleSd(R, O::CoeffSicSpostamentoSld);
    }
    s.SforzoCollegamento = LeggiSingleSd(R, O::SforzoCollegamento);
    s.collegamento = s.SforzoCollegamento > 0;
    s.Fcd = LeggiSingleSd(R, O::Fcd);
    s.materiali = s.Fcd > 0;
    if (s.materiali) {
        s.Fck = LeggiSingleSd(R, O::Fck);
        s.Fyd = LeggiSingleSd(R, O::Fyd);
        s.Fyk = LeggiSingleSd(R, O::Fyk);
        s.Fctd = LeggiSingleSd(R, O::Fctd);
        s.Ecls = LeggiSingleSd(R, O::Ecls);
        s.Es = LeggiSingleSd(R, O::Mod_El_Acciaio);
        s.Cop = LeggiSingleSd(R, O::Cop);
        std::memcpy(&s.Omo, R + O::Omo, sizeof s.Omo);
    }
    s.SigmaAmmCls = LeggiSingleSd(R, O::SigmaAmm_Cls);
    s.tensioniAmmissibili = s.SigmaAmmCls > 0;
    if (s.tensioniAmmissibili) {
        s.SigmaAmmFe = LeggiSingleSd(R, O::SigmaAmm_Fe);
        s.TauC0 = LeggiSingleSd(R, O::Tau_Co);
        s.TauC1 = LeggiSingleSd(R, O::Tau_C1);
        s.SigmaClsX = LeggiSingleSd(R, O::Sigma_ClsX);
        s.SigmaFeX = LeggiSingleSd(R, O::Sigma_FeX);
        s.SigmaClsY = LeggiSingleSd(R, O::Sigma_ClsY);
        s.SigmaFeY = LeggiSingleSd(R, O::Sigma_FeY);
    }
    return s;
}

} // namespace checks
