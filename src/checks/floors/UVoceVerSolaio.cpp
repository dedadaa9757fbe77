#include "checks/floors/UVoceVerSolaio.h"

#include <cmath>

#include "checkdata/drawing/UDatiBalcone.h"

namespace checkdata {

namespace {

using O = TOffVoceVerSolaio;

uint8_t* CodiciDellaVoce(TVerificaCampataSolaio& e, int c)
{
    switch (c) {
    case CVS_Slu: return &e.CodeErrorSlu;
    case CVS_SluPreTensFless: return &e.CodeErrorSluPreTensFless;
    case CVS_SluTaglio: return &e.CodeErrorSluTaglio;
    case CVS_SleR_defo: return &e.CodeErrorSleR_defo;
    case CVS_SleF_defo: return &e.CodeErrorSleF_defo;
    case CVS_SleQp_defo: return &e.CodeErrorSleQp_defo;
    case CVS_SleR_fess: return &e.CodeErrorSleR_fess;
    case CVS_SleF_fess: return &e.CodeErrorSleF_fess;
    case CVS_SleQp_fess: return &e.CodeErrorSleQp_fess;
    case CVS_SleR_tens: return &e.CodeErrorSleR_tens;
    case CVS_SleF_tens: return &e.CodeErrorSleF_tens;
    case CVS_SleQp_tens: return &e.CodeErrorSleQp_tens;
    case CVS_SluPreTensFlessSolC: return &e.CodeErrorSluPreTensFlessSolC;
    case CVS_SluTaglioSolC: return &e.CodeErrorSluTaglioSolC;
    case CVS_SluScorrSolC: return &e.CodeErrorSluScorrSolC;
    default: return nullptr;
    }
}

} // namespace

TDatiVerSolaio VoceVerSolaio(const TVerificaCampataSolaio& e0, float copriferro)
{
    TVerificaCampataSolaio e = e0;
    TDatiVerSolaio d{};
    TDatiVerBalcone testa;
    testa.Cop_Da_Dan = e.Cop_Da_Dan > 0 ? e.Cop_Da_Dan : copriferro;
    testa.f1 = e.f1;
    testa.num_FerriLongSup = e.num_FerriLongSup;
    testa.num_MonconeSx = e.num_MonconeSx;
    testa.lung_MonconeSx = static_cast<float>(e.lung_MonconeSx);
    testa.num_MonconeDx = e.num_MonconeDx;
    testa.lung_MonconeDx = static_cast<float>(e.lung_MonconeDx);
    testa.dfp_Sx = static_cast<float>(e.dfp_Sx);
    testa.dfp_Dx = static_cast<float>(e.dfp_Dx);
    testa.dfsp_Sx = static_cast<float>(e.dfsp_Sx);
    testa.dfsp_Dx = static_cast<float>(e.dfsp_Dx);
    testa.num_ArmTras = e.num_ArmTras;
    testa.fi_ArmTras = e.fi_ArmTras;
    testa.PassoMolloniBal_CA = e.PassoMolloniBal_CA;
    testa.PassoMoncBal_CA = e.PassoMoncBal_CA;
    testa.Scrivi(d);
    for (int c = 0; c < CVS_NumCodici; ++c)
        if (const uint8_t* v = CodiciDellaVoce(e, c))
            d.Set<uint8_t>(O::Codici + static_cast<std::size_t>(c), *v);
    d.Set<uint8_t>(O::EsitoPunz, e.EsitoPunz ? 1 : 0);
    d.Set<int16_t>(O::num_FerriLongInf, e.num_FerriLongInf);
    d.Set<int16_t>(O::num_Sag, e.num_Sag);
    d.Set<float>(O::lung_SagSx, static_cast<float>(e.lung_SagSx));
    d.Set<float>(O::lung_SagDx, static_cast<float>(e.lung_SagDx));
    d.Set<float>(O::tao_Punz, e.tao_Punz);
    d.Set<float>(O::Vrp, e.Vrp);
    d.Set<float>(O::CsPunz, e.CsPunz);
    d.Set<double>(O::SismaZ, e.SismaZ);
    d.Set<int16_t>(O::num_MonconeSx_inf, e.num_MonconeSx_inf);
    d.Set<int16_t>(O::num_MonconeDx_inf, e.num_MonconeDx_inf);
    d.Set<float>(O::lung_MonconeSx_inf, static_cast<float>(e.lung_MonconeSx_inf));
    d.Set<float>(O::lung_MonconeDx_inf, static_cast<float>(e.lung_MonconeDx_inf));
    d.Set<uint8_t>(O::f1_Ancoraggi, e.f1_Ancoraggi);
    d.Set<uint8_t>(O::CodiceAvviso, e.CodeWarn);
    d.Set<uint8_t>(O::Versione, VersioneVoceVerSolaio);
    d.Set<float>(O::SigmaAmmCls, e.SigmaAmmCls);
    d.Set<float>(O::SigmaAmmAcc, e.SigmaAmmAcc);
    d.Set<float>(O::TauC0, e.TauC0);
    {
        const uint8_t n[4] = {e.num_AncoraggioSx, e.num_AncoraggioDx, e.num_AncoraggioSx_inf, e.num_AncoraggioDx_inf};
        const int32_t l[4] = {e.lung_AncoraggioSx, e.lung_AncoraggioDx, e.lung_AncoraggioSx_inf,
                              e.lung_AncoraggioDx_inf};
        for (std::size_t k = 0; k < 4; ++k) {
            d.Set<uint8_t>(O::num_Ancoraggi + k, n[k]);
            d.Set<float>(O::lung_Ancoraggi + 4 * k, static_cast<float>(l[k]));
        }
    }
    {
        const auto& c = e.Fase1.CodError;
        const uint8_t v[5] = {c.CodErrGeometria, c.CodErrResitenzaSlu, c.CodErrAutoportanza, c.CodErrTaglio,
                              c.CodErrDeform};
        for (std::size_t k = 0; k < 5; ++k)
            d.Set<uint8_t>(O::Fase1Codici + k, v[k]);
        d.Set<uint8_t>(O::Fase1FiArmsuppl, e.Fase1.FiArmsuppl);
        d.Set<uint8_t>(O::Fase1NumFiSup, e.Fase1.NumFiSup);
        d.Set<uint8_t>(O::Fase1NumFiInf, e.Fase1.NumFiInf);
        d.Set<float>(O::Fase1Cs, e.CsFase1);
        d.Set<float>(O::Fase1InterassePuntelli, e.InterassePuntelli);
        d.Set<float>(O::Fase1Freccia, e.FrecciaFase1);
    }
    for (std::size_t s = 0; s < 3; ++s) {
        const auto& u = e.dati_Slu[s];
        const std::size_t b = O::Slu + O::DimSlu * s;
        d.Set<uint8_t>(b, u.nf1_in);
        d.Set<uint8_t>(b + 1, u.nf1_es);
        d.Set<float>(b + O::SluV1, u.ControlloTaglio);
        d.Set<uint8_t>(b + O::SluTipoSez, u.tipoSez);
        const double v[] = {u.NMax, u.MMax, u.VMax, u.NMin, u.MMin, u.VMin, u.UzMin};
        for (std::size_t k = 0; k < 7; ++k)
            d.Set<double>(b + O::SluNMax + 8 * k, v[k]);
        d.Set<float>(b + O::SluVsd, u.Tmax);
        d.Set<float>(b + O::SluNEd, u.resistenze.NEd);
        d.Set<float>(b + O::SluMEd, u.resistenze.MEd);
        d.Set<float>(b + O::SluNRd, u.resistenze.NRd);
        d.Set<float>(b + O::SluMRd, u.resistenze.MRd);
        d.Set<float>(b + O::SluCs, u.resistenze.Cs);
        d.Set<float>(b + O::SluX, u.resistenze.X);
        d.Set<float>(b + O::SluAflsup, u.Aflsup);
        d.Set<float>(b + O::SluAflinf, u.Aflinf);
        d.Set<float>(b + O::SluAfRinf, u.AfRinf);
        d.Set<float>(b + O::SluFfdd, u.Ffdd);
        d.Set<float>(b + O::SluEpsfdd, u.Epsfdd);
        {
            const auto& r = u.resistenzeSolC;
            const float v6[] = {r.NEd, r.MEd, r.NRd, r.MRd, r.Cs, r.X};
            for (std::size_t k = 0; k < 6; ++k)
                d.Set<float>(b + O::SluSolC + 4 * k, v6[k]);
            d.Set<float>(b + O::SluTmaxSolC, u.TmaxSolC);
            d.Set<float>(b + O::SluControlloTaglioSolC, u.ControlloTaglioSolC);
            d.Set<float>(b + O::SluCsTaglioSolC, u.CsTaglioSolC);
            d.Set<float>(b + O::SluTScorrC, u.TScorrC);
            d.Set<float>(b + O::SluPrdCls, u.PrdCls);
            d.Set<float>(b + O::SluPrdC, u.PrdC);
            d.Set<float>(b + O::SluCsScorrC, u.CsScorrC);
            d.Set<uint8_t>(b + O::SluEsitoScorrC, u.EsitoScorrC);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            const auto& w = e.dati_Sle[c][s];
            const std::size_t bs = O::Sle + O::DimSle * (3 * c + s);
            d.Set<double>(bs + O::SleWk, w.wk);
            d.Set<float>(bs + O::SleCsFess, w.CsFess);
            d.Set<float>(bs + O::SleSigmaC, w.SigmaC);
            d.Set<float>(bs + O::SleSigmaS, w.SigmaS);
            d.Set<float>(bs + O::SleCsTens, w.CsTens);
            d.Set<float>(bs + O::SleN, w.N);
            d.Set<float>(bs + O::SleM, w.M);
            d.Set<uint8_t>(bs + O::SleInvFlag, w.Inviluppo ? 1 : 0);
            d.Set<uint8_t>(bs + O::SleLatoFess, w.LatoFess);
            if (w.Inviluppo) {
                const double inv[7] = {w.NMax, w.MMax, w.VMax, w.NMin, w.MMin, w.VMin, w.UzMin};
                for (std::size_t j = 0; j < 7; ++j)
                    d.Set<double>(bs + O::SleInv + 8 * j, inv[j]);
            }
        }
        const auto& f = e.dati_Sle_defo[s];
        const std::size_t bd = O::SleDefo + O::DimSleDefo * s;
        d.Set<double>(bd, f.FrecciaRel1);
        d.Set<double>(bd + 8, f.FrecciaRel2);
        d.Set<double>(bd + 16, f.CsFreccia);
        const auto& ta = e.dati_TA[s];
        const std::size_t bt = O::TA + O::DimTA * s;
        d.Set<float>(bt, ta.SigmaMaxcls);
        d.Set<float>(bt + 4, ta.SigmaMaxAcc);
        d.Set<float>(bt + 8, ta.CoeffSic_TA);
        d.Set<float>(bt + 12, ta.TaoTA);
    }
    return d;
}

TVerificaCampataSolaio LeggiVoceVerSolaio(const TDatiVerSolaio& d)
{
    TVerificaCampataSolaio e;
    const TDatiVerBalcone t = TDatiVerBalcone::Leggi(d);
    e.Cop_Da_Dan = t.Cop_Da_Dan;
    e.f1 = static_cast<uint8_t>(t.f1);
    e.num_FerriLongSup = static_cast<uint8_t>(t.num_FerriLongSup);
    e.num_MonconeSx = static_cast<uint8_t>(t.num_MonconeSx);
    e.lung_MonconeSx = static_cast<int32_t>(t.lung_MonconeSx);
    e.num_MonconeDx = static_cast<uint8_t>(t.num_MonconeDx);
    e.lung_MonconeDx = static_cast<int32_t>(t.lung_MonconeDx);
    e.dfp_Sx = static_cast<int32_t>(t.dfp_Sx);
    e.dfp_Dx = static_cast<int32_t>(t.dfp_Dx);
    e.dfsp_Sx = static_cast<int32_t>(t.dfsp_Sx);
    e.dfsp_Dx = static_cast<int32_t>(t.dfsp_Dx);
    e.num_ArmTras = static_cast<uint8_t>(t.num_ArmTras);
    e.fi_ArmTras = static_cast<uint8_t>(t.fi_ArmTras);
    e.PassoMolloniBal_CA = static_cast<uint8_t>(t.PassoMolloniBal_CA);
    e.PassoMoncBal_CA = static_cast<uint8_t>(t.PassoMoncBal_CA);
    for (int c = 0; c < CVS_NumCodici; ++c)
        if (uint8_t* v = CodiciDellaVoce(e, c))
            *v = d.Get<uint8_t>(O::Codici + static_cast<std::size_t>(c));
    e.EsitoPunz = d.Get<uint8_t>(O::EsitoPunz) != 0;
    e.num_FerriLongInf = static_cast<uint8_t>(d.Get<int16_t>(O::num_FerriLongInf));
    e.num_Sag = static_cast<uint8_t>(d.Get<int16_t>(O::num_Sag));
    e.lung_SagSx = static_cast<int32_t>(d.Get<float>(O::lung_SagSx));
    e.lung_SagDx = static_cast<int32_t>(d.Get<float>(O::lung_SagDx));
    e.tao_Punz = d.Get<float>(O::tao_Punz);
    e.Vrp = d.Get<float>(O::Vrp);
    e.CsPunz = d.Get<float>(O::CsPunz);
    e.SismaZ = d.Get<double>(O::SismaZ);
    e.num_MonconeSx_inf = static_cast<uint8_t>(d.Get<int16_t>(O::num_MonconeSx_inf));
    e.num_MonconeDx_inf = static_cast<uint8_t>(d.Get<int16_t>(O::num_MonconeDx_inf));
    e.lung_MonconeSx_inf = static_cast<int32_t>(d.Get<float>(O::lung_MonconeSx_inf));
    e.lung_MonconeDx_inf = static_cast<int32_t>(d.Get<float>(O::lung_MonconeDx_inf));
    e.f1_Ancoraggi = d.Get<uint8_t>(O::f1_Ancoraggi);
    e.CodeWarn = d.Get<uint8_t>(O::CodiceAvviso);
    // An entry of an older file has no limits there (its spare bytes): none
    // are read, whatever those bytes hold, and only finite positive ones.
    if (VersioneVoceSolaio(d) >= 1) {
        auto limite = [&](std::size_t off) {
            const float v = d.Get<float>(off);
            return std::isfinite(v) && v > 0 ? v : 0.0f;
        };
        e.SigmaAmmCls = limite(O::SigmaAmmCls);
        e.SigmaAmmAcc = limite(O::SigmaAmmAcc);
        e.TauC0 = limite(O::TauC0);
    }
    {
        uint8_t* n[4] = {&e.num_AncoraggioSx, &e.num_AncoraggioDx, &e.num_AncoraggioSx_inf, &e.num_AncoraggioDx_inf};
        int32_t* l[4] = {&e.lung_AncoraggioSx, &e.lung_AncoraggioDx, &e.lung_AncoraggioSx_inf,
                         &e.lung_AncoraggioDx_inf};
        for (std::size_t k = 0; k < 4; ++k) {
            *n[k] = d.Get<uint8_t>(O::num_Ancoraggi + k);
            *l[k] = static_cast<int32_t>(d.Get<float>(O::lung_Ancoraggi + 4 * k));
        }
    }
    {
        auto& c = e.Fase1.CodError;
        uint8_t* v[5] = {&c.CodErrGeometria, &c.CodErrResitenzaSlu, &c.CodErrAutoportanza, &c.CodErrTaglio,
                         &c.CodErrDeform};
        for (std::size_t k = 0; k < 5; ++k)
            *v[k] = d.Get<uint8_t>(O::Fase1Codici + k);
        e.Fase1.FiArmsuppl = d.Get<uint8_t>(O::Fase1FiArmsuppl);
        e.Fase1.NumFiSup = d.Get<uint8_t>(O::Fase1NumFiSup);
        e.Fase1.NumFiInf = d.Get<uint8_t>(O::Fase1NumFiInf);
        e.CsFase1 = d.Get<float>(O::Fase1Cs);
        e.InterassePuntelli = d.Get<float>(O::Fase1InterassePuntelli);
        e.FrecciaFase1 = d.Get<float>(O::Fase1Freccia);
    }
    for (std::size_t s = 0; s < 3; ++s) {
        auto& u = e.dati_Slu[s];
        const std::size_t b = O::Slu + O::DimSlu * s;
        u.nf1_in = d.Get<uint8_t>(b);
        u.nf1_es = d.Get<uint8_t>(b + 1);
        u.ControlloTaglio = d.Get<float>(b + O::SluV1);
        u.tipoSez = d.Get<uint8_t>(b + O::SluTipoSez);
        double* v[] = {&u.NMax, &u.MMax, &u.VMax, &u.NMin, &u.MMin, &u.VMin, &u.UzMin};
        for (std::size_t k = 0; k < 7; ++k)
            *v[k] = d.Get<double>(b + O::SluNMax + 8 * k);
        u.Tmax = d.Get<float>(b + O::SluVsd);
        u.resistenze.NEd = d.Get<float>(b + O::SluNEd);
        u.resistenze.MEd = d.Get<float>(b + O::SluMEd);
        u.resistenze.NRd = d.Get<float>(b + O::SluNRd);
        u.resistenze.MRd = d.Get<float>(b + O::SluMRd);
        u.resistenze.Cs = d.Get<float>(b + O::SluCs);
        u.resistenze.X = d.Get<float>(b + O::SluX);
        u.Aflsup = d.Get<float>(b + O::SluAflsup);
        u.Aflinf = d.Get<float>(b + O::SluAflinf);
        u.AfRinf = d.Get<float>(b + O::SluAfRinf);
        u.Ffdd = d.Get<float>(b + O::SluFfdd);
        u.Epsfdd = d.Get<float>(b + O::SluEpsfdd);
        {
            auto& r = u.resistenzeSolC;
            float* v6[] = {&r.NEd, &r.MEd, &r.NRd, &r.MRd, &r.Cs, &r.X};
            for (std::size_t k = 0; k < 6; ++k)
                *v6[k] = d.Get<float>(b + O::SluSolC + 4 * k);
            u.TmaxSolC = d.Get<float>(b + O::SluTmaxSolC);
            u.ControlloTaglioSolC = d.Get<float>(b + O::SluControlloTaglioSolC);
            u.CsTaglioSolC = d.Get<float>(b + O::SluCsTaglioSolC);
            u.TScorrC = d.Get<float>(b + O::SluTScorrC);
            u.PrdCls = d.Get<float>(b + O::SluPrdCls);
            u.PrdC = d.Get<float>(b + O::SluPrdC);
            u.CsScorrC = d.Get<float>(b + O::SluCsScorrC);
            u.EsitoScorrC = d.Get<uint8_t>(b + O::SluEsitoScorrC);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            auto& w = e.dati_Sle[c][s];
            const std::size_t bs = O::Sle + O::DimSle * (3 * c + s);
            w.wk = d.Get<double>(bs + O::SleWk);
            w.CsFess = d.Get<float>(bs + O::SleCsFess);
            w.SigmaC = d.Get<float>(bs + O::SleSigmaC);
            w.SigmaS = d.Get<float>(bs + O::SleSigmaS);
            w.CsTens = d.Get<float>(bs + O::SleCsTens);
            w.N = d.Get<float>(bs + O::SleN);
            w.M = d.Get<float>(bs + O::SleM);
            // The envelope side the crack width was computed under (1 least,
            // 2 largest moment); 0 in entries written before it was kept.
            w.LatoFess = d.Get<uint8_t>(bs + O::SleLatoFess);
            if (w.LatoFess > 2)
                w.LatoFess = 0;
            // The envelope only when the entry says it kept it, and only
            // finite figures: a damaged entry never prints as an envelope.
            w.Inviluppo = d.Get<uint8_t>(bs + O::SleInvFlag) == 1;
            double inv[7];
            for (std::size_t j = 0; j < 7; ++j) {
                inv[j] = w.Inviluppo ? d.Get<double>(bs + O::SleInv + 8 * j) : 0.0;
                if (!std::isfinite(inv[j]))
                    w.Inviluppo = false;
            }
            if (w.Inviluppo) {
                w.NMax = inv[0]; w.MMax = inv[1]; w.VMax = inv[2];
                w.NMin = inv[3]; w.MMin = inv[4]; w.VMin = inv[5]; w.UzMin = inv[6];
            }
        }
        auto& f = e.dati_Sle_defo[s];
        const std::size_t bd = O::SleDefo + O::DimSleDefo * s;
        f.FrecciaRel1 = d.Get<double>(bd);
        f.FrecciaRel2 = d.Get<double>(bd + 8);
        f.CsFreccia = d.Get<double>(bd + 16);
        auto& ta = e.dati_TA[s];
        const std::size_t bt = O::TA + O::DimTA * s;
        ta.SigmaMaxcls = d.Get<float>(bt);
        ta.SigmaMaxAcc = d.Get<float>(bt + 4);
        ta.CoeffSic_TA = d.Get<float>(bt + 8);
        ta.TaoTA = d.Get<float>(bt + 12);
    }
    return e;
}

uint8_t CodiceVoceSolaio(const TDatiVerSolaio& d, TCodiceVoceSolaio c)
{
    return d.Get<uint8_t>(O::Codici + static_cast<std::size_t>(c));
}

uint8_t AvvisoVoceSolaio(const TDatiVerSolaio& d)
{
    return d.Get<uint8_t>(O::CodiceAvviso);
}

uint8_t VersioneVoceSolaio(const TDatiVerSolaio& d)
{
    return d.Get<uint8_t>(O::Versione);
}

} // namespace checkdata
