// The verification summary of the framed example after its check run, as
// the check action writes it to ".Ovrum" and the general report reads it
// back: for the concrete beams and columns every cell of a kind of check
// holds the least factor over the family's record file, which the test
// scans itself from the record layout (bending of the three check
// sections, shear of the stirrup zones in each computed direction, seismic
// shear, torsion and shear with torsion of the zones under a torque, the
// columns' buckling and the confinement of their critical zones, the
// service stresses and cracking per combination and the spans' deflection); a kind the records never hold stays empty, and the
// family's cell is the least over its kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "../checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "app/results/URiepilogoVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "report/results/URelazione_Calcolo.h"

using namespace report;

namespace {

// The least factor per family, state and kind of check, as scanned.
using TChiaveRf = std::tuple<TFamigliaRiepilogo, TStatoLimiteRiepilogo, TVerificaRiepilogo>;
struct TMinimiRf {
    std::map<TChiaveRf, float> m;
    void Metti(TFamigliaRiepilogo f, TStatoLimiteRiepilogo s, TVerificaRiepilogo v, float c)
    {
        auto [it, nuovo] = m.emplace(TChiaveRf{f, s, v}, c);
        if (!nuovo)
            it->second = std::min(it->second, c);
    }
};

float FloatRf(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

// Stirrup record (2,305 bytes at byte 21 of a shear block): zone count at
// 0, three 212-byte zones from 4 (shear factor along the first direction at
// 36, the second at 40, torsion factor at 61, torque at 65, shear with
// torsion at 170), the two direction flags at 2249 and 2250.
void ScansionaTaglioRf(const uint8_t* blocco, std::size_t offSis, TFamigliaRiepilogo f, bool taglioTorsione,
                       TMinimiRf& out)
{
    if (blocco[0] == 0)
        return;
    const uint8_t* st = blocco + 21;
    int32_t n;
    std::memcpy(&n, st, 4);
    n = std::clamp(n, 0, 3);
    for (int b = 0; b < n; ++b) {
        const uint8_t* z = st + 4 + 212 * static_cast<std::size_t>(b);
        if (st[2249])
            out.Metti(f, SR_SLV, VR_Taglio, FloatRf(z, 36));
        if (st[2250])
            out.Metti(f, SR_SLV, VR_Taglio, FloatRf(z, 40));
        if (FloatRf(z, 65) > 0) {
            out.Metti(f, SR_SLV, VR_Torsione, FloatRf(z, 61));
            if (taglioTorsione)
                out.Metti(f, SR_SLV, VR_TaglioTorsione, FloatRf(z, 170));
        }
    }
    if (n > 0 && FloatRf(blocco, offSis) > 0)
        out.Metti(f, SR_SLV, VR_TaglioSis, FloatRf(blocco, offSis));
}

} // namespace

TEST(RiepilogoFamiglie, OgniCellaEIlMinimoDelSuoArchivio)
{
    auto e = esempio_test::EsempioCondiviso("app_riepilogo_famiglie");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    // The preferences a new project starts from (whatever an earlier test
    // of the program left), then the damage-state resistance and the spans'
    // service checks asked for, so that their cells have records to come from.
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salvate = pref;
    checkdata::ImpostaPreferenzeVerificheDefault(m, false);
    pref.Sld.EseguiResistenza = true;
    for (auto* c : {&pref.Sle.TraveCA.Rara, &pref.Sle.TraveCA.Freq, &pref.Sle.TraveCA.Perm}) {
        c->TensioniEse = c->Deformabilita = c->Fessurazione = true;
        if (c->CoefTensLimCLS <= 0)
            c->CoefTensLimCLS = 0.6f, c->CoefTensLimACC = 0.8f;
        if (c->FrecciaMax <= 0)
            c->FrecciaMax = 250;
        if (c->AmpiezzaMax <= 0)
            c->AmpiezzaMax = 0.3f;
    }
    for (auto* c : {&pref.Sle.PilasCA.Rara, &pref.Sle.PilasCA.Freq, &pref.Sle.PilasCA.Perm}) {
        c->TensioniEse = c->Fessurazione = true;
        if (c->CoefTensLimCLS <= 0)
            c->CoefTensLimCLS = 0.6f, c->CoefTensLimACC = 0.8f;
        if (c->AmpiezzaMax <= 0)
            c->AmpiezzaMax = 0.3f;
    }
    struct TRipristinaRf {
        checkdata::TPreferenzeVerifiche& p;
        checkdata::TPreferenzeVerifiche v;
        ~TRipristinaRf() { p = v; }
    } ripristina{pref, salvate};
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, e->Base, e->Calcolo.getNomeFileCalcolo());
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    TStatiLimite scritto;
    scritto.InizializzaDati();
    app::CompilaRiepilogoVerifiche(m, e->Base, scritto);
    scritto.ScriviFile(e->Base + ".Ovrum");
    TStatiLimite r;
    std::string motivo;
    ASSERT_TRUE(r.LeggiFile(e->Base + ".Ovrum", &motivo)) << motivo;

    // The test's own scan of ".Campate" and ".Colonne".
    const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const bool tt = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    const bool sld = checkdata::PreferenzeVerifiche().Sld.EseguiResistenza;
    TMinimiRf atteso;
    auto tre = [&](const uint8_t* pf, std::size_t off, TFamigliaRiepilogo f, TStatoLimiteRiepilogo s,
                   const std::array<bool, 3>& scritte) {
        for (std::size_t i = 0; i < 3; ++i)
            if (scritte[i])
                atteso.Metti(f, s, VR_FlessComp, FloatRf(pf, off + 140 * i + 24));
    };
    int campateCA = 0, colonneCA = 0;
    {
        using P = checkdata::TCampataPreFleSLU;
        using K = checkdata::TCampataSLErfq;
        const int64_t n = checkdata::TCampata::FileSize();
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t k = 0; k < n; ++k) {
            c->FileRead(k);
            if (c->Mater != checkdata::MatCA)
                continue;
            ++campateCA;
            const auto pf = c->Mat_CA.PreFle(0);
            if (pf.data()[P::Eseguita] && c->Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione)) {
                tre(pf.data(), P::ValResSezTrave, FR_TraveCA, SR_SLV, {true, true, true});
                if (sld)
                    tre(pf.data(), P::ValResSezTrave_SLD, FR_TraveCA, SR_SLD, {true, true, true});
            }
            ScansionaTaglioRf(c->Mat_CA.Taglio(0).data(), checkdata::TCampataTaglioSLU::CoefSicTaglio_Sis,
                              FR_TraveCA, tt, atteso);
            const auto sle = c->Mat_CA.SleB();
            for (int cmb = 0; cmb < 3; ++cmb) {
                const uint8_t* b = sle.Comb(cmb).data();
                const auto s = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + cmb);
                for (std::size_t j = 0; j < 3; ++j) {
                    if (b[K::Tens_Eseguita])
                        atteso.Metti(FR_TraveCA, s, VR_TensEser, FloatRf(b, K::Tensioni + 40 * j + 28));
                    if (b[K::Fess_Eseguita])
                        atteso.Metti(FR_TraveCA, s, VR_Fess, FloatRf(b, K::Fessurazione + 28 * j + 20));
                }
                if (b[K::Defo_Eseguita])
                    atteso.Metti(FR_TraveCA, s, VR_Deform, FloatRf(b, K::Defo + 9));
            }
        }
    }
    {
        using P = checkdata::TColonnaPreFleSLU;
        const int64_t n = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < n; ++k) {
            c->FileRead(k);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
                continue;
            ++colonneCA;
            const auto pf = c->Mat_CA.PreFle(0);
            if (pf.data()[P::Eseguita]) {
                tre(pf.data(), P::ValResSezTrave, FR_PilastroCA, SR_SLV,
                    {true, pf.SezioneScritta(P::ValResSezTrave, 1), true});
                if (sld)
                    tre(pf.data(), P::ValResSezTrave_SLD, FR_PilastroCA, SR_SLD,
                        {true, pf.SezioneScritta(P::ValResSezTrave_SLD, 1), true});
                // Buckling, where a direction is compressed and slender
                // enough to need it (N at 0, λ at 24, its limit at 28, the
                // factor at 36 of each 40-byte half).
                for (std::size_t d = 0; d < 2; ++d) {
                    const uint8_t* h = pf.data() + P::VerInstabl + 40 * d;
                    if (FloatRf(h, 0) < 0 && !(FloatRf(h, 28) > FloatRf(h, 24)))
                        atteso.Metti(FR_PilastroCA, SR_SLV, VR_StabEl, FloatRf(h, 36));
                }
            }
            ScansionaTaglioRf(c->Mat_CA.Taglio(0).data(), checkdata::TColonnaTaglioSLU::CoefSicTaglio_Sis,
                              FR_PilastroCA, tt, atteso);
            // The confinement of the critical zones (56 bytes: run flag at
            // 0, the demand at 40, the ratio at 44): a ratio where the
            // demand was computed.
            {
                const uint8_t* d = c->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::VerDuttilita;
                if (d[0] && FloatRf(d, 40) > 0 && std::isfinite(FloatRf(d, 44)))
                    atteso.Metti(FR_PilastroCA, SR_SLV, VR_Duttilita, FloatRf(d, 44));
            }
            // Service stresses and cracking per combination: a flag byte,
            // then the three sections (40-byte entries, factor at 28; 28-byte
            // ones, factor at 20) of blocks 121 and 85 bytes long from 0 and
            // 363; a section the check left out is all zeros.
            const uint8_t* sle = c->Mat_CA.SleB().data();
            for (std::size_t cmb = 0; cmb < 3; ++cmb) {
                const auto s = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + static_cast<int>(cmb));
                for (const bool fess : {false, true}) {
                    const uint8_t* b = sle + (fess ? 363 + 85 * cmb : 121 * cmb);
                    if (!b[0])
                        continue;
                    const std::size_t dim = fess ? 28 : 40;
                    for (std::size_t j = 0; j < 3; ++j) {
                        const uint8_t* e = b + 1 + dim * j;
                        if (std::any_of(e, e + dim, [](uint8_t x) { return x != 0; }))
                            atteso.Metti(FR_PilastroCA, s, fess ? VR_Fess : VR_TensEser, FloatRf(e, fess ? 20 : 28));
                    }
                }
            }
        }
    }
    ASSERT_GT(campateCA, 0);
    ASSERT_GT(colonneCA, 0);
    // The framed example checks bending and shear of both families.
    for (const auto f : {FR_TraveCA, FR_PilastroCA})
        for (const auto v : {VR_FlessComp, VR_Taglio})
            EXPECT_TRUE(atteso.m.count({f, SR_SLV, v})) << f << " " << v;
    // Its columns' critical zones are confined under the preferences of a new project.
    EXPECT_TRUE(atteso.m.count({FR_PilastroCA, SR_SLV, VR_Duttilita}));

    for (const auto f : {FR_TraveCA, FR_PilastroCA}) {
        for (int s = 0; s < NumStatiRiepilogo; ++s) {
            float famiglia = TStatiLimite::NessunCoefficiente;
            for (int v = 0; v < NumVerificheRiepilogo; ++v) {
                const auto st = static_cast<TStatoLimiteRiepilogo>(s);
                const auto vr = static_cast<TVerificaRiepilogo>(v);
                SCOPED_TRACE(std::to_string(f) + " stato " + std::to_string(s) + " verifica " + std::to_string(v));
                const auto it = atteso.m.find({f, st, vr});
                if (it == atteso.m.end()) {
                    EXPECT_EQ(r.CoeffMinVerifica(f, st, vr), TStatiLimite::NessunCoefficiente);
                    continue;
                }
                // A cell starts at 100000, the factor of a check without
                // demand.
                const float min = std::min(it->second, 100000.0f);
                EXPECT_FLOAT_EQ(r.CoeffMinVerifica(f, st, vr), min);
                famiglia = std::min(famiglia, min);
            }
            EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(f, static_cast<TStatoLimiteRiepilogo>(s)), famiglia);
        }
    }
    // Every beam's outcome is in TraveCA and in one of its twins.
    for (const auto& [k, v] : atteso.m) {
        const auto [f, s, vr] = k;
        if (f != FR_TraveCA)
            continue;
        EXPECT_FLOAT_EQ(std::min(r.CoeffMinVerifica(FR_TraveCAelev, s, vr), r.CoeffMinVerifica(FR_TraveCAfond, s, vr)),
                        r.CoeffMinVerifica(FR_TraveCA, s, vr));
    }
    checkdata::ImpostaNomeFileTmp({});
}

// The kinds the framed example does not reach, from records written here
// (the deformation capacity of an assessment among them):
// a span with two stirrup zones computed along the first direction (shear
// 1.4 and 2.0, the second under a torque: torsion 1.2, shear with torsion
// 0.9) and a seismic shear factor 1.7; a column compressed in both
// directions, slender beyond its limit in the first (λ 80 > 50: buckling
// factor 1.3), not in the second (λ 20: its factor 0.5 is no check). Under
// an Italian code the shear with torsion counts, under another it does not.
TEST(RiepilogoFamiglie, TorsioneTaglioSismicoEStabilitaDaiRecord)
{
    namespace fs = std::filesystem;
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "riepilogo_famiglie_record";
    fs::remove_all(d);
    fs::create_directories(d);
    const std::string base = (d / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Mater = checkdata::MatCA;
        using T = checkdata::TCampataTaglioSLU;
        const auto tg = c->Mat_CA.Taglio(0);
        tg.SetBool(T::Eseguita, true);
        tg.Set<float>(T::CoefSicTaglio_Sis, 1.7f);
        checkdata::TStaffature st;
        st.NumBlocchi = 2;
        st.CalcoloX = true;
        auto metti = [&](int b, std::size_t off, float v) {
            std::memcpy(st.Sect[static_cast<std::size_t>(b)].data() + off, &v, 4);
        };
        metti(0, 36, 1.4f), metti(1, 36, 2.0f);
        metti(0, 40, 0.1f), metti(1, 40, 0.1f); // the second direction, not computed
        metti(1, 65, 5.0e5f), metti(1, 61, 1.2f), metti(1, 170, 0.9f);
        metti(0, 61, 0.2f), metti(0, 170, 0.2f); // no torque in the first zone
        st.Scrivi(tg.data() + T::Staffe);
        // The deformation capacity of the two ends: 1.5 and 0.7 at SLV
        // (life-safety block), 2.0 and 3.0 at SLO (the collapse block's
        // rotation at yield).
        using PC = checkdata::TCampataPreFleSLU;
        const auto slv = c->Mat_CA.PreFle(0), slc = c->Mat_CA.PreFle(1);
        slv.SetBool(PC::VerCapDefDs, true);
        slv.Set<float>(PC::VerCapDefDs + 2 + 24, 1.5f);
        slv.Set<float>(PC::VerCapDefDs + 2 + 104 + 24, 0.7f);
        slc.SetBool(PC::VerCapDefDl, true);
        slc.Set<float>(PC::VerCapDefDl + 2 + 24, 2.0f);
        slc.Set<float>(PC::VerCapDefDl + 2 + 104 + 24, 3.0f);
        checkdata::TCampata::FileApri(true);
        c->FileWrite(0);
        checkdata::TCampata::FileChiudi();
    }
    {
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatCA;
        using P = checkdata::TColonnaPreFleSLU;
        const auto pf = c->Mat_CA.PreFle(0);
        pf.SetBool(P::Eseguita, true);
        const float meta[2][4] = {{-1000, 80, 50, 1.3f}, {-1000, 20, 50, 0.5f}};
        for (std::size_t k = 0; k < 2; ++k) {
            pf.Set<float>(P::VerInstabl + 40 * k, meta[k][0]);
            pf.Set<float>(P::VerInstabl + 40 * k + 24, meta[k][1]);
            pf.Set<float>(P::VerInstabl + 40 * k + 28, meta[k][2]);
            pf.Set<float>(P::VerInstabl + 40 * k + 36, meta[k][3]);
        }
        // Both planes at both ends of the damage block's rotation at yield:
        // 1.1, 1.2 at the foot, 1.3, 0.95 at the head, at SLD.
        const auto sld = c->Mat_CA.PreFle(2);
        sld.SetBool(P::VerCapDefDl, true);
        const float dl[4] = {1.1f, 1.2f, 1.3f, 0.95f};
        for (std::size_t q = 0; q < 4; ++q)
            sld.Set<float>(P::VerCapDefDl + 2 + 52 * q + 24, dl[q]);
        checkdata::TColonna::FileApri(true);
        c->FileWrite(0);
        checkdata::TColonna::FileChiudi();
    }
    struct TCasoRf {
        vantor::TNormativa norma;
        bool taglioTorsione;
    };
    for (const auto k : {TCasoRf{vantor::TNormativa::DM2018, true}, TCasoRf{vantor::TNormativa::DM2008, true},
                         TCasoRf{vantor::TNormativa::Norm2, false}}) {
        SCOPED_TRACE(int(k.norma));
        nubrel::TInputMovra m;
        m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = k.norma;
        TStatiLimite r;
        app::CompilaRiepilogoVerifiche(m, base, r);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCA, SR_SLV, VR_Taglio), 1.4f);
        EXPECT_FLOAT_EQ(r.Verifiche[FR_TraveCA][SR_SLV][VR_Taglio].CoeffSMax, 2.0f);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCA, SR_SLV, VR_Torsione), 1.2f);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCA, SR_SLV, VR_TaglioSis), 1.7f);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCA, SR_SLV, VR_TaglioTorsione),
                        k.taglioTorsione ? 0.9f : TStatiLimite::NessunCoefficiente);
        // The family at SLV: the least of its kinds, the ends' capacity 0.7.
        EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(FR_TraveCA, SR_SLV), 0.7f);
        // A span without section type is not a foundation beam.
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCAelev, SR_SLV, VR_Torsione), 1.2f);
        EXPECT_FALSE(r.Verifiche[FR_TraveCAfond][SR_SLV][VR_Torsione].Eseguita);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_PilastroCA, SR_SLV, VR_StabEl), 1.3f);
        EXPECT_FLOAT_EQ(r.Verifiche[FR_PilastroCA][SR_SLV][VR_StabEl].CoeffSMax, 1.3f);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCA, SR_SLV, VR_Duttilita), 0.7f);
        EXPECT_FLOAT_EQ(r.Verifiche[FR_TraveCA][SR_SLV][VR_Duttilita].CoeffSMax, 1.5f);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_TraveCA, SR_SLO, VR_Duttilita), 2.0f);
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_PilastroCA, SR_SLD, VR_Duttilita), 0.95f);
        EXPECT_FLOAT_EQ(r.Verifiche[FR_PilastroCA][SR_SLD][VR_Duttilita].CoeffSMax, 1.3f);
        EXPECT_FALSE(r.Verifiche[FR_PilastroCA][SR_SLV][VR_Duttilita].Eseguita);
        // Nothing at the other states from these records.
        EXPECT_FALSE(r.Famiglie[FR_TraveCA][SR_SLD].Eseguita);
        EXPECT_FALSE(r.Famiglie[FR_TraveCA][SR_SLC].Eseguita);
    }
    checkdata::ImpostaNomeFileTmp({});
}

// The checked framed example's records spoilt one family at a time: a
// column file cut short by a byte, one with a byte changed, one gone after
// the run that wrote it, the floor strips gone. The family's summary
// cells stay empty (no least factor made of what could not be read, no
// element counted) and the family is marked, with the text its cells
// print; every other family is read whole, as from the sound folder.
TEST(RiepilogoFamiglie, RecordGuastiOMancantiDettiNelleCelle)
{
    namespace fs = std::filesystem;
    auto e = esempio_test::CopiaEsempio("app_riepilogo_record_guasti",
                                        {esempio_test::TEdificioEsempio::Telaio, true, true});
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    TStatiLimite sano;
    app::CompilaRiepilogoVerifiche(e->Modello, e->Base, sano);
    for (int f = 0; f < NumFamiglieRiepilogo; ++f)
        EXPECT_EQ(sano.StatoRecord[static_cast<std::size_t>(f)], TStatiLimite::RF_Letti) << f;
    EXPECT_EQ(sano.StatoRecordSolai, TStatiLimite::RF_Letti);
    ASSERT_TRUE(sano.Famiglie[FR_PilastroCA][SR_SLV].Eseguita);
    ASSERT_TRUE(sano.Famiglie[FR_TraveCA][SR_SLV].Eseguita);
    ASSERT_GT(sano.Esiti[FR_PilastroCA].Totale(), 0);
    bool solai = false;
    for (const auto& s : sano.Solai)
        solai = solai || s[SR_SLV].Eseguita;
    ASSERT_TRUE(solai);

    const std::string danneggiati =
        "risultati delle verifiche danneggiati o non validi per questo modello: eseguire di nuovo le verifiche";
    const std::string mancanti = "risultati delle verifiche mancanti: eseguire di nuovo le verifiche";
    enum TGuasto { Tronco, ByteCambiato, Rimosso };
    struct TCaso {
        const char* file;
        TGuasto guasto;
        uint8_t stato;
    };
    const TCaso casi[] = {{".Colonne", Tronco, TStatiLimite::RF_NonValidi},
                          {".Colonne", ByteCambiato, TStatiLimite::RF_NonValidi},
                          {".Colonne", Rimosso, TStatiLimite::RF_Mancanti},
                          {".SolaiTC", Rimosso, TStatiLimite::RF_Mancanti}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.file) + " " + std::to_string(caso.guasto));
        const fs::path file = e->Base + caso.file, copia = e->Base + ".copia";
        fs::copy_file(file, copia, fs::copy_options::overwrite_existing);
        if (caso.guasto == Rimosso) {
            fs::remove(file);
        } else if (caso.guasto == Tronco) {
            fs::resize_file(file, fs::file_size(file) - 1);
        } else {
            std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
            f.seekg(100);
            const char c = static_cast<char>(f.get() ^ 0x01);
            f.seekp(100);
            f.put(c);
        }
        TStatiLimite r;
        app::CompilaRiepilogoVerifiche(e->Modello, e->Base, r);
        fs::rename(copia, file);

        const bool colonne = std::string(caso.file) == ".Colonne";
        for (int k = 0; k < NumFamiglieRiepilogo; ++k) {
            const auto f = static_cast<TFamigliaRiepilogo>(k);
            const bool guasta = colonne && (f == FR_PilastroCA || f == FR_PilastroME || f == FR_PilastroLE);
            SCOPED_TRACE(k);
            EXPECT_EQ(r.StatoRecord[static_cast<std::size_t>(k)], guasta ? caso.stato : TStatiLimite::RF_Letti);
            EXPECT_EQ(r.TestoStatoRecord(f),
                      !guasta ? "" : caso.stato == TStatiLimite::RF_Mancanti ? mancanti : danneggiati);
            if (guasta) {
                for (int s = 0; s < NumStatiRiepilogo; ++s) {
                    EXPECT_FALSE(r.Famiglie[k][static_cast<std::size_t>(s)].Eseguita) << s;
                    EXPECT_EQ(r.CoeffMinFamiglia(f, static_cast<TStatoLimiteRiepilogo>(s)),
                              TStatiLimite::NessunCoefficiente);
                }
                EXPECT_EQ(r.Esiti[static_cast<std::size_t>(k)].Totale(), 0);
            } else {
                EXPECT_EQ(r.Famiglie[static_cast<std::size_t>(k)], sano.Famiglie[static_cast<std::size_t>(k)]);
                EXPECT_EQ(r.Verifiche[static_cast<std::size_t>(k)], sano.Verifiche[static_cast<std::size_t>(k)]);
                EXPECT_EQ(r.Esiti[static_cast<std::size_t>(k)], sano.Esiti[static_cast<std::size_t>(k)]);
            }
        }
        EXPECT_EQ(r.StatoRecordSolai, colonne ? TStatiLimite::RF_Letti : caso.stato);
        if (colonne) {
            EXPECT_EQ(r.Solai, sano.Solai);
            EXPECT_EQ(r.TestoStatoRecordSolai(), "");
        } else {
            EXPECT_EQ(r.TestoStatoRecordSolai(), mancanti);
            // The strips add nothing (balconies, which share their slots,
            // would still be read).
            EXPECT_NE(r.EsitiSolai, sano.EsitiSolai);
        }
    }
}
