// The verification summary of the piles' bearing capacity and of the steel,
// timber and composite members, from records written here. The pile's
// axial capacity is passed by its check against the factor the plinth
// preferences ask, not 1: its cell keeps the factor over the one asked, so
// that the summary shows the check's own outcome. Steel and timber checks
// keep demand over capacity: their cells hold capacity over demand.
// Expected values: riferimenti/riepilogo_membrature.py.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "app/results/URiepilogoVerifiche.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/nubrel/Inputmovra.h"
#include "prefs/UCampiPiano.h"
#include "report/results/URelazione_Calcolo.h"
#include "support/plinti_su_pali.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

std::string CartellaRm(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return (d / "Archivio").string();
}

template <class T>
void MettiRm(uint8_t* p, std::size_t off, T v)
{
    std::memcpy(p + off, &v, sizeof v);
}

// The preferences as they were, whatever the test does to them.
struct TPreferenzeRm {
    checkdata::TPreferenzeVerifiche& p = checkdata::PreferenzeVerifiche();
    checkdata::TPreferenzeVerifiche salvate = p;
    ~TPreferenzeRm()
    {
        p = salvate;
        checkdata::ImpostaNomeFileTmp({});
    }
};

constexpr float NessunoRm = TStatiLimite::NessunCoefficiente;

} // namespace

TEST(RiepilogoMembrature, PortanzaDelPaloControIlCoefficienteChiesto)
{
    struct TCaso {
        float chiesto, sf, hult, sld;
        uint8_t tipologia;   // 1 bored or driven, 4 resin
        bool verificato;
        float slv, slvMax, sldAtteso;
        int32_t tipoPlinto = 4;   // a cap on four piles; 13 one pile of the column's section
    } casi[] = {
        {2.0f, 1.8f, 2.5f, 2.4f, 1, true, 0.9f, 2.5f, 1.2f},
        {1.5f, 1.8f, 3.0f, 0.0f, 1, true, 1.2f, 3.0f, NessunoRm},
        {0.5f, 1.8f, 1.1f, 0.0f, 1, true, 1.1f, 1.8f, NessunoRm},
        {2.5f, 3.0f, 0.3f, 0.0f, 4, true, 1.2f, 1.2f, NessunoRm},
        {2.0f, 1.8f, 2.5f, 0.0f, 1, false, NessunoRm, NessunoRm, NessunoRm},
        {1.0f, 0.95f, 1.3f, 0.0f, 1, true, 0.95f, 1.3f, NessunoRm, 13},
        // At exactly the factor asked: 1, the limit.
        {1.3f, 1.3f, 2.0f, 0.0f, 1, true, 1.0f, 2.0f, NessunoRm},
    };
    TPreferenzeRm pr;
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE("caso " + std::to_string(n));
        const std::string base = CartellaRm("riepilogo_pali_" + std::to_string(n++));
        checkdata::ImpostaNomeFileTmp(base);
        MettiRm(pr.p.Plinti.b, prefs::plinti::Slu_CoeffSic_QlimV_Pali, c.chiesto);
        namespace P = checks::ris_plinto;
        namespace Q = checks::ris_plinto::palo;
        std::vector<uint8_t> b(checkdata::plinto::Dimensione, 0);
        uint8_t* d = b.data();
        MettiRm<int32_t>(d, checkdata::plinto::TipoPlinto, c.tipoPlinto);
        d[checkdata::plinto::Esito] = c.sf / std::max(c.chiesto, 1.0f) >= 1 ? checkdata::EV_OK : checkdata::EV_KO;
        uint8_t* b1 = d + checkdata::plinto::Blocchi[0];
        b1[0] = 1;
        uint8_t* R = b1 + P::Inizio;
        MettiRm<int32_t>(R, P::Tipo, c.tipoPlinto);
        R[P::VerificaPali] = 1;
        R[Q::TipologiaPali] = c.tipologia;
        R[Q::CodeErrorCaricoLimite] = !c.verificato ? 103 : c.sf >= std::max(c.chiesto, 1.0f) ? 0 : 36;
        MettiRm(R, Q::CoeffSicCaricoLimite, c.sf);
        MettiRm(R, Q::CoeffSicHult, c.hult);
        if (c.sld > 0) {
            MettiRm(R, Q::QlimVertSld + 16, c.sld);
            R[Q::QlimVertSld + 20] = 1;
        }
        std::ofstream(base + ".Plinti", std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        nubrel::TInputMovra m;
        TStatiLimite r;
        app::CompilaRiepilogoVerifiche(m, base, r);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Pali, SR_SLV, VR_CarLim), c.slv);
        if (c.verificato) {
            EXPECT_FLOAT_EQ(r.Verifiche[FR_Pali][SR_SLV][VR_CarLim].CoeffSMax, c.slvMax);
        }
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Pali, SR_SLD, VR_CarLim), c.sldAtteso);
        // The summary's outcome is the check's: below 1 exactly where the
        // capacity fell short of the factor asked.
        if (c.verificato) {
            EXPECT_EQ(r.CoeffMinVerifica(FR_Pali, SR_SLV, VR_CarLim) >= 1, c.slv >= 1);
        }
        // The factor the cell is the ratio to, named with it (at least 1,
        // as the check takes it); none when no pile's capacity was judged.
        const float cs = c.verificato ? std::max(c.chiesto, 1.0f) : 0.0f;
        EXPECT_FLOAT_EQ(r.CoeffPortanzaPali, cs);
        char atteso[80] = "";
        if (cs > 0)
            std::snprintf(atteso, sizeof atteso, "rapporto al coefficiente di sicurezza richiesto %.2f", cs);
        EXPECT_EQ(r.TestoCoeffPortanzaPali(), atteso);
    }
}

TEST(RiepilogoMembrature, AcciaioLegnoEComposte)
{
    TPreferenzeRm pr;
    const std::string base = CartellaRm("riepilogo_membrature");
    checkdata::ImpostaNomeFileTmp(base);
    using O = quarnet::TPontar_Output;
    using RL = quarnet::TQORVA_Result_Verifiche;
    using OL = quarnet::TQORVA_OffsetOutput;
    auto acciaio = [](checkdata::TCampataColonnaMeSlu& b, float res, float stab, float defo, int32_t fallite) {
        b.Eseguita = true;
        b.Output.Set<uint8_t>(O::OffResistenzaEseguita, 1);
        b.Output.Set<float>(O::OffRapportoResistenza, res);
        if (stab > 0) {
            b.Output.Set<uint8_t>(O::OffStabilitaEseguita, 1);
            b.Output.Set<float>(O::OffRapportoStabilita, stab);
        }
        if (defo > 0) {
            b.Output.Set<uint8_t>(O::OffDeformabilitaEseguita, 1);
            b.Output.Set<float>(O::OffRapportoDeformabilita, defo);
        }
        b.Output.SetNumVerificheFallite(fallite);
        // The report range as the steel check keeps it: each ratio that
        // ran as its own largest and least, counted once.
        b.Range.SetCella(0, {res, res, 1});
        if (stab > 0)
            b.Range.SetCella(1, {stab, stab, 1});
        if (defo > 0)
            b.Range.SetCella(2, {defo, defo, 1});
    };
    auto legno = [](checkdata::TCampataColonnaLeSlu& b, float fl, float tg, float stab, float defo, int32_t esito) {
        b.Eseguita = true;
        b.Risultati.Set<uint8_t>(RL::OffFlessione, 1);
        b.Risultati.Set<float>(OL::RapportoFlessione, fl);
        if (tg > 0) {
            b.Risultati.Set<uint8_t>(RL::OffTaglio, 1);
            b.Risultati.Set<float>(OL::RapportoTaglio, tg);
        }
        if (stab > 0) {
            b.Risultati.Set<uint8_t>(OL::StabilitaEseguita, 1);
            b.Risultati.Set<float>(OL::RapportoStabilita, stab);
        }
        if (defo > 0) {
            b.Risultati.Set<uint8_t>(OL::DeformabilitaEseguita, 1);
            b.Risultati.Set<float>(OL::RapportoDeformabilita, defo);
        }
        b.Risultati.SetCompletata(true);
        b.Risultati.SetEsito(esito);
        const float r[4] = {fl, tg, stab, defo};
        for (std::size_t i = 0; i < 4; ++i) {
            b.Range.Set<float>(12 * i, r[i]);
            b.Range.Set<float>(12 * i + 4, r[i]);
            b.Range.Set<int32_t>(12 * i + 8, 1);
        }
    };
    // Spans: a steel one failing its stability at SLV, passing at SLD; a
    // timber one passing.
    {
        checkdata::TCampata::FileApri(true);
        auto c = std::make_unique<checkdata::TCampata>();
        c->Mater = checkdata::MatAcciaio;
        c->EsitoVerifica = checkdata::EV_KO;
        acciaio(c->Mat_ME.Slu, 0.8f, 1.25f, 0.5f, 1);
        acciaio(c->Mat_ME.Sld, 0.4f, 0, 0, 0);
        // The range is the ultimate block's: the damage block's is not merged.
        c->Mat_ME.Sld.Range.SetCella(0, {2.0f, 2.0f, 1});
        c->Mat_ME.Slu.Range.SetCella(3, {2, 2, 1});
        c->FileWrite(0);
        auto t = std::make_unique<checkdata::TCampata>();
        t->Mater = checkdata::MatLegno;
        t->EsitoVerifica = checkdata::EV_OK;
        legno(t->Mat_LE.Slu, 0.4f, 0.25f, 0.625f, 0.5f, 0);
        t->FileWrite(1);
        // A second steel span, passing, merged with the first.
        auto c2 = std::make_unique<checkdata::TCampata>();
        c2->Mater = checkdata::MatAcciaio;
        c2->EsitoVerifica = checkdata::EV_OK;
        acciaio(c2->Mat_ME.Slu, 0.6f, 0, 0.3f, 0);
        c2->Mat_ME.Slu.Range.SetCella(3, {1, 1, 1});
        c2->FileWrite(2);
        checkdata::TCampata::FileChiudi();
    }
    // Columns: steel (no demand at SLC), timber failing, composite.
    {
        checkdata::TColonna::FileApri(true);
        auto a = std::make_unique<checkdata::TColonna>();
        a->Mater = checkdata::MatAcciaio;
        a->EsitoVerifica = checkdata::EV_OK;
        acciaio(a->Mat_ME.Blocchi.Slu, 0.9f, 0, 0, 0);
        acciaio(a->Mat_ME.Blocchi.Slc, 0.0f, 0, 0, 0);
        a->FileWrite(0);
        auto l = std::make_unique<checkdata::TColonna>();
        l->Mater = checkdata::MatLegno;
        l->EsitoVerifica = checkdata::EV_KO;
        legno(l->Mat_LE.Slu, 1.6f, 0, 0, 0, 2);
        l->FileWrite(1);
        auto k = std::make_unique<checkdata::TColonna>();
        k->Mater = checkdata::MatCA;
        k->Mat_CA.SezComp = true;
        k->EsitoVerifica = checkdata::EV_KO;
        checks::TRisultatiColonnaComposta ris;
        checks::TEsitoAzioneComposta e1, e2;
        e1.Azione = {1800e3, 120e6, 30e6, 150e3, 20e3};
        e1.MuX = e1.MuY = 0.8;
        e1.FsN = 1.4, e1.FsX = 2.0, e1.FsY = 3.0, e1.FsXY = 1.6, e1.FsVX = 5, e1.FsVY = 6, e1.Fs = 1.4;
        e2.Azione = {4200e3, 40e6, 10e6, 50e3, 10e3};
        e2.FsN = 0.8, e2.FsVX = 4, e2.FsVY = 7, e2.Fs = 0.8;
        e2.Codice = checks::CC_Instabilita;
        ris.Azioni = {e1, e2};
        ris.Governante = 1;
        ris.Fs = 0.8;
        ris.Codice = checks::CC_Instabilita;
        checks::SalvaRisultatiColonnaComposta(ris, *k);
        k->FileWrite(2);
        checkdata::TColonna::FileChiudi();
    }
    nubrel::TInputMovra m;
    TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    struct TCella {
        TFamigliaRiepilogo f;
        TStatoLimiteRiepilogo s;
        TVerificaRiepilogo v;
        float minimo;
    } celle[] = {
        {FR_TraveME, SR_SLV, VR_FlessComp, 1.25f}, {FR_TraveME, SR_SLV, VR_StabEl, 0.8f},
        {FR_TraveME, SR_SLV, VR_Deform, 2.0f},     {FR_TraveME, SR_SLD, VR_FlessComp, 2.5f},
        {FR_TraveME, SR_SLC, VR_FlessComp, NessunoRm},
        {FR_TraveLE, SR_SLV, VR_FlessComp, 2.5f},  {FR_TraveLE, SR_SLV, VR_Taglio, 4.0f},
        {FR_TraveLE, SR_SLV, VR_StabEl, 1.6f},     {FR_TraveLE, SR_SLV, VR_Deform, 2.0f},
        {FR_PilastroME, SR_SLV, VR_FlessComp, 1.1111111f}, {FR_PilastroME, SR_SLC, VR_FlessComp, 10000.0f},
        {FR_PilastroME, SR_SLV, VR_StabEl, NessunoRm},
        {FR_PilastroLE, SR_SLV, VR_FlessComp, 0.625f},
        // The composite column stays out of the concrete columns' kinds.
        {FR_PilastroCA, SR_SLV, VR_StabEl, NessunoRm}, {FR_PilastroCA, SR_SLV, VR_FlessComp, NessunoRm},
        {FR_PilastroCA, SR_SLV, VR_Taglio, NessunoRm},
    };
    for (const auto& c : celle) {
        SCOPED_TRACE(std::to_string(c.f) + " " + std::to_string(c.s) + " " + std::to_string(c.v));
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(c.f, c.s, c.v), c.minimo);
    }
    EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(FR_TraveME, SR_SLV), 0.8f);
    // The composite column in the concrete columns' family cell: its least
    // factor (compression with buckling 0.8) and its largest (shear 7).
    EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(FR_PilastroCA, SR_SLV), 0.8f);
    EXPECT_FLOAT_EQ(r.Famiglie[FR_PilastroCA][SR_SLV].CoeffSMax, 7.0f);
    // And in its own cells by kind: the compression with buckling (1.4 and
    // 0.8) as stability, the bending of the first action only (2.0, 3.0,
    // 1.6: the second leaves no bending resistance), the shear of both.
    struct TComposta {
        TVerificaRiepilogo v;
        float minimo, massimo;
    } composte[] = {{VR_StabEl, 0.8f, 1.4f}, {VR_FlessComp, 1.6f, 3.0f}, {VR_Taglio, 4.0f, 7.0f}};
    for (const auto& c : composte) {
        SCOPED_TRACE(std::to_string(c.v));
        EXPECT_FLOAT_EQ(r.CoeffMinComposto(SR_SLV, c.v), c.minimo);
        EXPECT_FLOAT_EQ(r.PilastroComposto[SR_SLV][c.v].CoeffSMax, c.massimo);
    }
    EXPECT_EQ(r.CoeffMinComposto(SR_SLD, VR_Taglio), NessunoRm);
    EXPECT_EQ(r.CoeffMinComposto(SR_SLV, VR_Torsione), NessunoRm);
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Slv(), 0.625f);
    // Counted per state by each block's own outcome.
    EXPECT_EQ(r.EsitiStati[FR_TraveME][SR_SLV].NonSuperati, 1);
    EXPECT_EQ(r.EsitiStati[FR_TraveME][SR_SLD].Superati, 1);
    EXPECT_EQ(r.EsitiStati[FR_TraveLE][SR_SLV].Superati, 1);
    EXPECT_EQ(r.EsitiStati[FR_PilastroME][SR_SLC].Superati, 1);
    EXPECT_EQ(r.EsitiStati[FR_PilastroLE][SR_SLV].NonSuperati, 1);
    EXPECT_EQ(r.EsitiStati[FR_PilastroCA][SR_SLV].NonSuperati, 1);
    EXPECT_EQ(r.Esiti[FR_PilastroCA].NonSuperati, 1);
    EXPECT_EQ(r.Esiti[FR_TraveME].NonSuperati, 1);
    EXPECT_EQ(r.EsitiStati[FR_TraveME][SR_SLV].Superati, 1);

    // The range records merged cell by cell (largest, least, count), as
    // written above: the steel spans' resistance 0.8 and 0.6, stability of
    // the first only, deformability 0.5 and 0.3, section class 2 and 1.
    struct TRange {
        const char* nome;
        quarnet::TGEN_fsRangeRECORD_Pontar::TCella atteso, letto;
    } celleRange[] = {
        {"resistenza", {0.8f, 0.6f, 1}, r.TraveME.VerAcciaio.Cella(0)},
        {"stabilita", {1.25f, 1.25f, 1}, r.TraveME.VerAcciaio.Cella(1)},
        {"deformabilita", {0.5f, 0.3f, 1}, r.TraveME.VerAcciaio.Cella(2)},
        {"classe", {2, 1, 1}, r.TraveME.VerAcciaio.Cella(3)},
        {"vuota", {0, 0, 0}, r.TraveME.VerAcciaio.Cella(4)},
        {"colonna", {0.9f, 0.9f, 1}, r.PilastroME.VerAcciaio.Cella(0)},
        {"colonna slc", {0, 0, 0}, r.PilastroME.VerAcciaio.Cella(1)},
    };
    for (const auto& c : celleRange) {
        SCOPED_TRACE(c.nome);
        EXPECT_FLOAT_EQ(c.letto.Max, c.atteso.Max);
        EXPECT_FLOAT_EQ(c.letto.Min, c.atteso.Min);
        EXPECT_EQ(c.letto.Num, c.atteso.Num);
    }
    EXPECT_FLOAT_EQ(r.TraveLE.Legno.Get<float>(12 * 2), 0.625f);
    EXPECT_EQ(r.PilastroLE.Legno.Get<int32_t>(12 * 1 + 8), 1);
    EXPECT_FLOAT_EQ(r.PilastroLE.Legno.Get<float>(12 * 1), 0.0f);
    // The least factor of each range, the inverse of its largest ratio:
    // the same as the family's cell at SLV, which the outputs fill.
    struct TMinimo {
        float range, famiglia, atteso;
    } minimi[] = {
        {r.TraveME.GetCoeffMinSic(), r.CoeffMinFamiglia(FR_TraveME, SR_SLV), 0.8f},
        {r.PilastroME.GetCoeffMinSic(), r.CoeffMinFamiglia(FR_PilastroME, SR_SLV), 1.1111111f},
        {r.TraveLE.GetCoeffMinSic(), r.CoeffMinFamiglia(FR_TraveLE, SR_SLV), 1.6f},
        {r.PilastroLE.GetCoeffMinSic(), r.CoeffMinFamiglia(FR_PilastroLE, SR_SLV), 0.625f},
    };
    for (const auto& m : minimi) {
        EXPECT_FLOAT_EQ(m.range, m.atteso);
        EXPECT_FLOAT_EQ(m.famiglia, m.atteso);
    }
}

// Merging range records: a source cell with no count leaves the target; a
// target cell with no count takes the source's pair; otherwise the larger
// largest and the smaller least, the count the source's.
TEST(RiepilogoMembrature, UnioneDegliIntervalli)
{
    using C = quarnet::TGEN_fsRangeRECORD_Pontar::TCella;
    struct TCaso {
        C a, da, atteso;
    } casi[] = {
        {{0, 0, 0}, {0.7f, 0.2f, 1}, {0.7f, 0.2f, 1}},
        {{0.5f, 0.3f, 2}, {0.7f, 0.4f, 1}, {0.7f, 0.3f, 1}},
        {{0.5f, 0.3f, 2}, {0.4f, 0.1f, 3}, {0.5f, 0.1f, 3}},
        {{0.5f, 0.3f, 2}, {9.0f, 9.0f, 0}, {0.5f, 0.3f, 2}},
        {{0.5f, 0.3f, 2}, {9.0f, 9.0f, -1}, {0.5f, 0.3f, 2}},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE("caso " + std::to_string(n++));
        quarnet::TGEN_fsRangeRECORD_Pontar a, da;
        a.SetCella(11, c.a);
        da.SetCella(11, c.da);
        UnisciRangeAcciaio(a, da);
        EXPECT_FLOAT_EQ(a.Cella(11).Max, c.atteso.Max);
        EXPECT_FLOAT_EQ(a.Cella(11).Min, c.atteso.Min);
        EXPECT_EQ(a.Cella(11).Num, c.atteso.Num);
        // The timber record, of twenty cells, the same at its last.
        quarnet::TGEN_fsRangeRECORD al, dal;
        for (const auto& [r, x] : {std::pair{&al, c.a}, std::pair{&dal, c.da}}) {
            r->Set<float>(12 * 19, x.Max);
            r->Set<float>(12 * 19 + 4, x.Min);
            r->Set<int32_t>(12 * 19 + 8, x.Num);
        }
        UnisciRangeLegno(al, dal);
        EXPECT_FLOAT_EQ(al.Get<float>(12 * 19), c.atteso.Max);
        EXPECT_FLOAT_EQ(al.Get<float>(12 * 19 + 4), c.atteso.Min);
        EXPECT_EQ(al.Get<int32_t>(12 * 19 + 8), c.atteso.Num);
    }
    // No cell with a count: nothing; a ratio 0 (nothing acts): 10000.
    TVerAcciaio v;
    EXPECT_EQ(v.GetCoeffMinSic(), TStatiLimite::NessunCoefficiente);
    v.VerAcciaio.SetCella(3, {5.0f, 5.0f, 1}); // the section class is no ratio
    EXPECT_EQ(v.GetCoeffMinSic(), TStatiLimite::NessunCoefficiente);
    v.VerAcciaio.SetCella(2, {0, 0, 1});
    EXPECT_FLOAT_EQ(v.GetCoeffMinSic(), 10000.0f);
}

// The cap on four bored piles of the test foundation, calculated and
// checked three times: with the plinth preferences asking the axial
// capacity factor 1, then 5 % above and 5 % below the factor its most
// loaded pile reaches. Each time the summary's bearing cell of the piles is
// that factor over the one asked, below 1 exactly when the check recorded
// the pile's capacity as failed.
TEST(RiepilogoMembrature, PortanzaDeiPaliComeLaVerificaDelPlinto)
{
    TPreferenzeRm pr;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "riepilogo_pali_verificati",
                                 [](nubrel::TInputMovra& m) { esempio_test::CreaPlintiSuPali(m, false); });
    ASSERT_TRUE(e.Riuscito);
    namespace P = checks::ris_plinto;
    namespace Q = checks::ris_plinto::palo;
    struct TRisultatoRm {
        float sf = 0;
        uint8_t codice = 0;
        bool trovato = false;
    };
    auto verifica = [&](float chiesto) {
        pr.p = pr.salvate;
        pr.p.Varie.Esegui_Solo_Approccio_2 = true;
        MettiRm(pr.p.Plinti.b, prefs::plinti::Slu_CoeffSic_QlimV_Pali, chiesto);
        checkdata::ImpostaNomeFileTmp(e.Base);
        checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.Esegui(false);
        TRisultatoRm x;
        std::ifstream f(e.Base + ".Plinti", std::ios::binary);
        std::vector<uint8_t> b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= b.size(); o += checkdata::plinto::Dimensione) {
            const uint8_t* R = b.data() + o + checkdata::plinto::Blocchi[0] + P::Inizio;
            if (b[o + checkdata::plinto::Blocchi[0]] == 0 || R[P::VerificaPali] == 0)
                continue;
            std::memcpy(&x.sf, R + Q::CoeffSicCaricoLimite, 4);
            x.codice = R[Q::CodeErrorCaricoLimite];
            x.trovato = true;
        }
        return x;
    };
    const auto base = verifica(1.0f);
    ASSERT_TRUE(base.trovato);
    ASSERT_GT(base.sf, 1.06f) << "the cap's piles must pass with some margin for this test";
    EXPECT_EQ(base.codice, 0);
    std::cout << "palo piu' caricato: Qu/Qsd " << base.sf << "\n";
    for (const float k : {1.0f, 1.05f, 0.95f}) {
        SCOPED_TRACE(k);
        const float chiesto = k == 1.0f ? 1.0f : k * base.sf;
        const auto x = verifica(chiesto);
        ASSERT_TRUE(x.trovato);
        EXPECT_FLOAT_EQ(x.sf, base.sf);
        TStatiLimite r;
        app::CompilaRiepilogoVerifiche(e.Modello, e.Base, r);
        const float cella = r.CoeffMinVerifica(FR_Pali, SR_SLV, VR_CarLim);
        // The axial term (the transverse one, judged against 1, may be the
        // least only when it is below this one).
        EXPECT_LE(cella, x.sf / chiesto * (1 + 1e-6f));
        EXPECT_EQ(x.codice != 0, x.sf / chiesto < 1) << x.sf << " / " << chiesto;
        if (k == 1.05f) {
            EXPECT_NE(x.codice, 0);
            EXPECT_LT(cella, 1.0f);
            EXPECT_NEAR(x.sf / chiesto, 1 / 1.05, 1e-5);
        } else {
            EXPECT_EQ(x.codice, 0);
        }
    }
}
