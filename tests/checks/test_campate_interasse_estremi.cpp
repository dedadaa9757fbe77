// Two things the check run keeps in a concrete span's bending record: the
// clear spacing of each face's bars against the code's least (its flag and
// code 201, older records "not checked"), shown in the span's result page
// and the check log; and, for a span that passes, its two ends with the
// most critical section between them as the record's three entries.
// Reference figures: riferimenti/campate_interasse_estremi.py
// (EN 1992-1-1 8.2 (2), (3); NTC 2018 4.1.6.1.4).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/members/UVerificaCampataEsercizio.h"
#include "checks/results/URisultatiElementi.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;
using checkdata::TCampataSLErfq;

namespace campate_interasse_prova {

// A web 30 cm wide, clear cover 3 cm, stirrups Ø8: a layer takes six Ø20,
// five Ø24; three layers at most.
TEST(CampateInterasseBarre, CodiceNelRecordNelGiornaleENeiRisultati)
{
    using P = TCampataPreFleSLU;
    const struct {
        std::vector<TBarreFacceSezioneCA> sezioni;
        bool ok;
    } casi[] = {
        {{{4, 2, 20, 20}, {7, 2, 20, 20}, {6, 18, 20, 20}}, true},
        {{{4, 2, 20, 20}, {19, 2, 20, 20}}, false},
        {{{4, 15, 24, 24}}, true},
        {{{4, 16, 24, 24}}, false},
        {{{1, 1, 20, 20}}, true},
    };
    for (const auto& k : casi) {
        auto c = std::make_unique<TCampata>();
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_EQ(pf.InterasseBarre(), P::TInterasseBarre::NonControllato);
        pf.SetBool(P::Eseguita, true);
        EXPECT_TRUE(pf.EsitoVerifiche());
        EXPECT_EQ(InterasseBarreCampataCA(*c, k.sezioni, 30, 3, 8), k.ok) << k.sezioni[0].NSup;
        EXPECT_TRUE(pf.Bool(P::InterasseControllato));
        EXPECT_EQ(pf.B(P::CodErrInterasse), k.ok ? 0 : 201);
        EXPECT_EQ(pf.InterasseBarre(), k.ok ? P::TInterasseBarre::Rispettato : P::TInterasseBarre::NonRispettato);
        EXPECT_EQ(pf.EsitoVerifiche(), k.ok);
    }
    // The text the log and the result page give to code 201, in red.
    auto c = std::make_unique<TCampata>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.PreFle(0).SetBool(P::Eseguita, true);
    ASSERT_FALSE(InterasseBarreCampataCA(*c, {{19, 2, 20, 20}}, 30, 3, 8));
    c->EsitoVerifica = checkdata::EV_KO;
    TGiornaleVerifiche g;
    VisualizzaErroriCampata(*c, g);
    ASSERT_EQ(g.Righe().size(), 1u) << g.Testo();
    EXPECT_EQ(g.Righe()[0].Testo, "Interasse delle barre inferiore ai minimi di norma");
    EXPECT_EQ(g.Righe()[0].Colore, ColoreGiornaleErrore);
    const auto r = RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018);
    const int riga = r.Percorso("Slv/Prescrizioni di normativa/Interasse delle barre inferiore ai minimi di norma");
    ASSERT_GE(riga, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Valore, "Non verificata");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Esito, 1);
}

// A passing span: eleven sections every 60 cm with the bending ratios and
// steel areas given. Equal areas: ends 0 and 10, the least ratio between
// them 0.7 at x = 420. Less steel at the first section than at the second:
// the second is the start entry (its abscissa kept 0) and leaves the
// search, so a lower ratio there does not become the middle entry. Less
// steel at the last: the last but one. The damage-limit entry of the middle
// is that section's; the end entry's abscissa the span's length.
TEST(CampateInterasseBarre, CampataVerificataEstremiESezionePeggiore)
{
    using P = TCampataPreFleSLU;
    const float slu[11] = {0.9f, 1.5f, 1.2f, 0.8f, 2.0f, 1.1f, 1.9f, 0.7f, 1.3f, 1.4f, 0.95f};
    const struct {
        std::array<float, 11> aree;
        float slu1;
        std::array<std::size_t, 3> scelte;
    } casi[] = {
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 1.5f, {0, 7, 10}},
        {{8, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0.5f, {1, 7, 10}},
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 12, 9}, 1.5f, {0, 7, 9}},
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0.5f, {0, 1, 10}},
    };
    for (const auto& k : casi) {
        TVociSezioniCampataCA v;
        for (int i = 0; i <= 10; ++i) {
            v.Ascisse.push_back(60.0f * static_cast<float>(i));
            checkdata::TMomResELEMENTO a, b;
            a.Set<float>(MomRes::CoeffSic, i == 1 ? k.slu1 : slu[i]);
            a.Set<float>(MomRes::Ascissa, v.Ascisse.back());
            a.Set<float>(MomRes::AreaFerri, k.aree[static_cast<std::size_t>(i)]);
            b.Set<float>(MomRes::CoeffSic, 2.0f + 0.1f * static_cast<float>(i));
            v.Slu.push_back(a);
            v.Sld.push_back(b);
        }
        auto c = std::make_unique<TCampata>();
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_EQ(EstremiEPeggioreCampataCA(*c, v, 600.0f), k.scelte);
        for (std::size_t z = 0; z < 3; ++z) {
            const std::size_t i = k.scelte[z];
            EXPECT_FLOAT_EQ(pf.Get<float>(P::ValResSezTrave + 140 * z + MomRes::CoeffSic), i == 1 ? k.slu1 : slu[i]);
            EXPECT_FLOAT_EQ(pf.Get<float>(P::ValResSezTrave_SLD + 140 * z + MomRes::CoeffSic),
                            2.0f + 0.1f * static_cast<float>(i));
        }
        EXPECT_FLOAT_EQ(pf.Get<float>(P::Xpos), 0.0f);
        EXPECT_FLOAT_EQ(pf.Get<float>(P::Xpos + 4), v.Ascisse[k.scelte[1]]);
        EXPECT_FLOAT_EQ(pf.Get<float>(P::Xpos + 8), 600.0f);
    }
    // Two sections: both ends, the middle entry as it was.
    TVociSezioniCampataCA due;
    for (int i = 0; i < 2; ++i) {
        due.Ascisse.push_back(600.0f * static_cast<float>(i));
        checkdata::TMomResELEMENTO a;
        a.Set<float>(MomRes::CoeffSic, 1.5f);
        due.Slu.push_back(a);
    }
    auto c = std::make_unique<TCampata>();
    c->Mat_CA.PreFle(0).Set<float>(P::ValResSezTrave + 140 + MomRes::CoeffSic, 3.0f);
    EXPECT_EQ(EstremiEPeggioreCampataCA(*c, due, 600.0f), (std::array<std::size_t, 3>{0, 2, 1}));
    EXPECT_FLOAT_EQ(c->Mat_CA.PreFle(0).Get<float>(P::ValResSezTrave + 140 + MomRes::CoeffSic), 3.0f);
}

// The service entries of a passing span: the very first section, the
// critical one of the ultimate bending and the very last (the nine-section
// span of 600 cm, q = 25 daN/cm, 4Ø16 at the bottom, 2Ø16 on top: rare
// stresses at x = 0, 225, 600 with the critical section at x = 225).
TEST(CampateInterasseBarre, EsercizioDellaSezionePeggiore)
{
    TDatiEsercizioCampataCA in;
    in.Copriferro = 4;
    in.fctm = 25.6f, in.Ecm = 314760.0f, in.Es = 2.0e6f;
    in.DiamInf = in.DiamSup = 16;
    TVociSezioniCampataCA v;
    for (int i = 0; i <= 8; ++i) {
        const float x = 75.0f * static_cast<float>(i);
        const float M = 25.0f * x * (600.0f - x) / 2;
        in.Ascisse.push_back(x);
        in.NInf.push_back(4);
        in.NSup.push_back(2);
        in.Carichi[0].push_back({{0, M, 0, 0, 0, 0, 0, 0}, {0, 0.5f * M, 0, 0, 0, 0, 0, 0}});
        checkdata::TMomResELEMENTO a;
        a.Set<float>(MomRes::CoeffSic, i == 3 ? 1.2f : 2.0f);
        a.Set<float>(MomRes::AreaFerri, 12.06f);
        v.Slu.push_back(a);
    }
    in.Tensioni[0] = true;
    in.Posizioni = {0, 4, 8};
    auto c = std::make_unique<TCampata>();
    TEsitoEsercizioCampataCA out;
    VerificaEsercizioCampataCA(in, *c, out);
    ASSERT_TRUE(EsercizioSezioniCampataCA(in, *c, nullptr, &v));
    v.Ascisse = in.Ascisse;
    EXPECT_EQ(EstremiEPeggioreCampataCA(*c, v, 600.0f), (std::array<std::size_t, 3>{0, 3, 8}));
    const auto voce = [&](int e, std::size_t off) {
        return c->Mat_CA.SleB().Comb(0).Get<float>(TCampataSLErfq::Tensioni + 40 * static_cast<std::size_t>(e) + off);
    };
    EXPECT_FLOAT_EQ(voce(0, 4), 0.0f);
    EXPECT_FLOAT_EQ(voce(1, 4), 1054687.5f);
    EXPECT_FLOAT_EQ(voce(2, 4), 0.0f);
}

} // namespace campate_interasse_prova
