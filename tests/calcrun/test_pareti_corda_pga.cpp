// The chord rotation of the concrete walls in the linear assessment: the
// drift demand of a wall by hand, and a small building with walls through
// the step's checks (the walls' strength check classifies them, the
// deformation-capacity phase checks their chord rotation and writes it in
// their records).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Eventi.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;
using namespace calcrun;

// By hand: riferimenti/pareti_corda_drift.py.
TEST(PareteCordaPGA, DriftDellaPareteAMano)
{
    const TDriftParete a = DriftParete({{0, 0.10, 0.00}, {0, 0.10, 0.02}}, {{300, 0.70, 0.05}, {300, 0.70, 0.07}},
                                       0.6, 0.8);
    EXPECT_TRUE(a.Valido);
    EXPECT_NEAR(a.Drift, 0.4, 1e-12);
    EXPECT_NEAR(a.Altezza, 300, 1e-12);
    EXPECT_NEAR(a.Theta, 1.3333333333e-03, 1e-12);
    // Rows of different lengths, the top moving back: a negative drift.
    const TDriftParete b = DriftParete({{12, 0.5, -0.01}, {12, 0.4, -0.02}, {12, 0.3, -0.03}},
                                       {{312, 0.9, -0.50}, {312, 0.8, -0.40}}, 0, 1);
    EXPECT_NEAR(b.Drift, -0.43, 1e-12);
    EXPECT_NEAR(b.Theta, -1.4333333333e-03, 1e-12);
    // No row, or rows at one height: no demand, never a division by zero.
    EXPECT_FALSE(DriftParete({}, {{300, 1, 0}}, 1, 0).Valido);
    const TDriftParete piatta = DriftParete({{100, 0, 0}}, {{100, 1, 0}}, 1, 0);
    EXPECT_FALSE(piatta.Valido);
    EXPECT_EQ(piatta.Theta, 0);
    EXPECT_FALSE(std::isnan(piatta.Theta));
    // The shear span M/V, and the wall's height without shear.
    EXPECT_NEAR(LuceTaglioParete(3.6e6, -12000, 280), 300, 1e-9);
    EXPECT_NEAR(LuceTaglioParete(3.6e6, 0, 280), 280, 1e-12);
}

// A combination's drift from its conditions' drifts (cm), by hand:
// riferimenti/pareti_corda_drift.py. The static conditions with their
// signs, each seismic one by its magnitude |k d|, the larger of the two
// senses S +- E. Summed with their signs the other direction's share
// - 0.3 cancelled part of the main term (0.38 where 0.62, 0.19 where
// - 0.41).
TEST(PareteCordaPGA, DriftDellaCombinazioneTerminiSismiciInModulo)
{
    const struct {
        std::vector<TTermineDriftParete> termini;
        double drift;
    } casi[] = {
        // G, + 1.0 Ex, - 0.3 Ex of the other sense.
        {{{1.0, 0.10, false}, {1.0, 0.40, true}, {-0.3, 0.40, true}}, 0.62},
        // The top moving back under the gravity loads: the sense along it.
        {{{1.0, -0.05, false}, {1.0, 0.30, true}, {-0.3, 0.20, true}}, -0.41},
        // A static seismic force's drift has a sign: its magnitude counts.
        {{{1.0, 0.01, false}, {1.0, -0.30, true}, {0.3, 0.50, true}}, 0.46},
        // No static drift: the seismic magnitude, positive.
        {{{-1.0, 0.25, true}}, 0.25},
        // No seismic condition: the static sum as it is.
        {{{1.3, -0.02, false}, {1.5, 0.01, false}}, -0.011},
        {{}, 0.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(DriftCombinazioneParete(c.termini), c.drift, 1e-12) << c.drift;
    EXPECT_TRUE(CondizioneSismicaParete(4));
    EXPECT_TRUE(CondizioneSismicaParete(8));
    EXPECT_FALSE(CondizioneSismicaParete(1));
    EXPECT_FALSE(CondizioneSismicaParete(9));
}

namespace {

float LeggiSingleParete(const uint8_t* e, std::size_t o)
{
    float f = 0;
    std::memcpy(&f, e + o, sizeof f);
    return f;
}

struct TRotazioneLetta {
    bool Eseguita = false, Esito = false, PezzoOk = false;
    uint8_t EsitoVerifica = 0;
    float Comb[2]{}, N[2]{}, Domanda[2]{}, Capacita[2]{}, Rapporto[2]{}, Lv[2]{};
    int Maschio = 0;
    vantor::TPoint3DS Pi, Pf;
};

// The rotation results of the concrete walls' records at the block of the
// limit state.
std::vector<TRotazioneLetta> LeggiRotazioniPareti(const nubrel::TInputMovra& m, uint8_t statoLimite)
{
    std::vector<TRotazioneLetta> v;
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA)
            continue;
        const auto& b = statoLimite == StatoLimitePGA_SLC   ? p->Re_Slc
                        : statoLimite == StatoLimitePGA_SLV ? p->Re_Slu
                                                            : p->Re_Sld;
        const uint8_t* e = b.data() + checkdata::TPareteReg::OffSez(1);
        using namespace checks::PezzoPareteCA;
        TRotazioneLetta r;
        r.Eseguita = e[RotazioneEseguita] == 1;
        r.Esito = e[RotazioneEsito] == 1;
        r.PezzoOk = e[Esito] == 1;
        r.EsitoVerifica = p->EsitoVerifica;
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t o = k == 0 ? Rotazione0 : Rotazione1;
            r.Comb[k] = LeggiSingleParete(e, o);
            r.N[k] = LeggiSingleParete(e, o + 4);
            r.Domanda[k] = LeggiSingleParete(e, o + 12);
            r.Capacita[k] = LeggiSingleParete(e, o + 16);
            r.Rapporto[k] = LeggiSingleParete(e, o + 20);
            r.Lv[k] = LeggiSingleParete(e, o + 24);
        }
        const auto& id = p->Elem.Id[1];
        r.Maschio = m.Muri.getMuro(id.LocNum, id.LocPia).IndiceSef[0];
        r.Pi = p->Pi;
        r.Pf = p->Pf;
        v.push_back(r);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

} // namespace

// The existing two-storey frame with a 25 cm concrete wall on line 3-6 at
// both storeys, assessed by the linear method: one step's strength checks
// of the walls (which sort them; the preferences make them ductile) and its
// deformation-capacity phase.
TEST(PareteCordaPGA, PareteDuttileNellaCorsa)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    // The wall replaces the beams of line 3-6 (a wall standing on beams is
    // checked as a wall of generic shape, by its plates).
    for (int s = 0; s <= 2; ++s)
        for (int n = m.GestioneAste.numElementi(s); n >= 1; --n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave &&
                ((a.Filo1 == 3 && a.Filo2 == 6) || (a.Filo1 == 6 && a.Filo2 == 3)))
                m.CancellaAsta(s, n);
        }
    for (int s = 1; s <= 2; ++s)
        m.InserisciMuro(3, 6, s, 25, 0, 1, s == 2);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_pareti_corda_pga";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    auto pref = pga.getPreferenze();
    pref.ClassificazioneImpostaPareti = 1;
    pref.ClasseImpostaPareti = 1;
    pga.aggiornaValoriPreferenze(pref);
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();

    // One step: the walls' strength check, then their chord rotation.
    const auto passo = [&](uint8_t sl, double lamda) {
        TFallimentiPGA f;
        s.VerificaFase(sl, checks::TTipoFaseVerifica::FaseVerPareti, {lamda, lamda}, true, false, f);
        TFallimentiPGA fd;
        checkdata::ImpostaNomeFileTmp(base);
        const int n = VerificaRotazioniParetiPGA(m, lin, sl, lamda, fd);
        checkdata::ImpostaNomeFileTmp(base);
        return std::make_pair(n, fd);
    };
    const auto [n1, f1] = passo(StatoLimitePGA_SLV, 1.0);
    checkdata::ImpostaNomeFileTmp(base);
    const auto uno = LeggiRotazioniPareti(m, StatoLimitePGA_SLV);
    ASSERT_EQ(uno.size(), 2u);
    EXPECT_EQ(n1, 2);
    for (const auto& r : uno) {
        EXPECT_TRUE(r.Eseguita);
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_GE(r.Comb[k], 1);
            EXPECT_GT(r.Domanda[k], 0);
            EXPECT_GT(r.Capacita[k], 0);
            EXPECT_GT(r.Lv[k], 1);
            EXPECT_NEAR(r.Rapporto[k], r.Capacita[k] / r.Domanda[k], 1e-4 * r.Rapporto[k]);
            EXPECT_FALSE(std::isnan(r.Rapporto[k]));
        }
        EXPECT_EQ(r.Esito, r.Rapporto[0] >= 1 && r.Rapporto[1] >= 1);
        if (!r.Esito) {
            EXPECT_FALSE(r.PezzoOk);
            EXPECT_EQ(r.EsitoVerifica, checkdata::EV_KO);
        }
    }
    EXPECT_EQ(f1.VettTipoVerErr[2], (uno[0].Esito ? 0 : 1) + (uno[1].Esito ? 0 : 1));
    // The step's deformation-capacity phase reaches the walls.
    {
        TFallimentiPGA fd;
        s.VerificaDeformazione(StatoLimitePGA_SLV, {1.0, 1.0}, fd);
        checkdata::ImpostaNomeFileTmp(base);
        const auto ancora = LeggiRotazioniPareti(m, StatoLimitePGA_SLV);
        ASSERT_EQ(ancora.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(ancora[i].Eseguita);
            EXPECT_FLOAT_EQ(ancora[i].Domanda[0], uno[i].Domanda[0]);
            EXPECT_FLOAT_EQ(ancora[i].Capacita[1], uno[i].Capacita[1]);
        }
    }

    // The demand of the governing combination by hand from the solver's
    // node displacements: each load condition's drift, the top row's mean
    // displacement along the wall less the bottom row's, the static
    // conditions' summed with their coefficients, the seismic ones' each
    // by magnitude |k d| in the sense that adds to them (both senses of
    // the action, as the envelopes; with their signs the demand came out
    // 0.2 % low here).
    // By hand for one limit state: the combination of that kind's own
    // list and its coefficients, the displacements of that kind.
    const auto aMano = [&](corlin::TTipoVerifica kind, const auto& r) {
        corlin::TNodiEstremiMuro nodi;
        lin.GetNodiBordoPiastre(nodi);
        const auto& righe = nodi.at(static_cast<std::size_t>(r.Maschio));
        corlin::TVetDatiInviluppo definizioni;
        m.DatiGenModello.getDatiInviluppi(definizioni);
        checks::ScalaAzioniSismiche(definizioni, *lin.GetPSefInput(), 1.0);
        corlin::TPreparaDatiInviluppo inv;
        inv.inizializza(definizioni, &lin);
        auto def = std::make_unique<corlin::TDatiInviluppo>();
        inv.getDatiInviluppoCombSingola(kind, static_cast<int>(std::lround(r.Comb[0])), *def);
        const double L = std::hypot(r.Pf.X - r.Pi.X, r.Pf.Y - r.Pi.Y);
        const double ex = (r.Pf.X - r.Pi.X) / L, ey = (r.Pf.Y - r.Pi.Y) / L;
        const auto& nd = lin.GetPSefInput()->Nodi;
        double z[2] = {0, 0}, statico = 0, sismico = 0, conSegni = 0;
        const std::vector<int32_t>* rr[2] = {&righe.NodiSotto, &righe.NodiSopra};
        for (int k = 0; k < 2; ++k)
            for (int32_t n : *rr[k])
                z[k] += nd[static_cast<std::size_t>(n)].Z / static_cast<double>(rr[k]->size());
        for (std::size_t j = 1; j < def->PosAzioni.size() && j < std::size_t(corlin::MaxAzioniSef); ++j) {
            const int cond = def->PosAzioni[j];
            const double c = cond < 1 ? 0.0 : def->C(4, static_cast<int>(j), 0);
            if (c == 0)
                continue;
            double u[2] = {0, 0};
            for (int k = 0; k < 2; ++k)
                for (int32_t n : *rr[k]) {
                    const auto d = lin.GetCinNodo(n, cond, kind);
                    u[k] += (d[0] * ex + d[1] * ey) / static_cast<double>(rr[k]->size());
                }
            const int tipo = lin.GetPSefInput()->Azioni[static_cast<std::size_t>(cond)].Tipo;
            if (tipo >= 4 && tipo <= 8)
                sismico += std::abs(c * (u[1] - u[0]));
            else
                statico += c * (u[1] - u[0]);
            conSegni += c * (u[1] - u[0]);
        }
        const double drift = std::abs(statico) + sismico;
        const double theta = drift / (z[1] - z[0]);
        EXPECT_NEAR(r.Domanda[0], theta, 1e-4 * theta);
        std::printf("wall 1 at %s, lambda 1: drift %.5f cm (signed sum %.5f) over %.1f cm, theta %.6e; capacity "
                    "%.6e, ratio %.3f, Lv %.1f cm, N %.0f daN\n",
                    kind == corlin::TV_SLV ? "SLV" : "SLD", drift, conSegni, z[1] - z[0], theta, r.Capacita[0],
                    r.Rapporto[0], r.Lv[0], r.N[0]);
    };
    aMano(corlin::TV_SLV, uno[0]);

    // Twice the seismic action: the demand of the seismic part doubles
    // (the gravity loads move the wall's top along it hardly at all), the
    // capacity barely moves with the axial force; and under a large action
    // (500 times the site's: this wall is stiff) the walls fail on their
    // deformation capacity and count as such.
    passo(StatoLimitePGA_SLV, 2.0);
    checkdata::ImpostaNomeFileTmp(base);
    const auto due = LeggiRotazioniPareti(m, StatoLimitePGA_SLV);
    ASSERT_EQ(due.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(due[i].Domanda[0] / uno[i].Domanda[0], 2.0, 0.1) << i;
    const auto [n3, f3] = passo(StatoLimitePGA_SLV, 500.0);
    checkdata::ImpostaNomeFileTmp(base);
    const auto forte = LeggiRotazioniPareti(m, StatoLimitePGA_SLV);
    int ko = 0;
    for (const auto& r : forte) {
        if (!r.Eseguita)
            continue;
        if (!r.Esito) {
            ++ko;
            EXPECT_FALSE(r.PezzoOk);
            EXPECT_EQ(r.EsitoVerifica, checkdata::EV_KO);
        }
    }
    EXPECT_GT(ko, 0);
    EXPECT_EQ(f3.VettTipoVerErr[2], ko);
    EXPECT_TRUE(f3.VettTipoVerEff[2]);

    // The damage limit: θy against the drift, in the damage block.
    const auto [nd, fdl] = passo(StatoLimitePGA_SLD, 1.0);
    checkdata::ImpostaNomeFileTmp(base);
    EXPECT_EQ(nd, 2);
    const auto sld = LeggiRotazioniPareti(m, StatoLimitePGA_SLD);
    for (const auto& r : sld) {
        EXPECT_TRUE(r.Eseguita);
        EXPECT_GT(r.Capacita[0], 0);
    }
    // The damage limit's demand is its own combination's drift, with the
    // damage-limit list's coefficients and displacements.
    ASSERT_FALSE(sld.empty());
    aMano(corlin::TV_SLD, sld[0]);
}

// The assessment's preferences leave the concrete walls out, or keep them:
// left out, the step's strength check does not take them (no outcome, not
// counted unchecked nor failed) and the deformation phase, whose walls are
// those the strength check took, checks none.
TEST(PareteCordaPGA, PareteEsclusaDallePreferenze)
{
    for (const uint8_t acceso : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(int(acceso));
        nubrel::TInputMovra m;
        nubrel::CreaEdificioEsistente(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoAnalisi = 1;
            d.Stati.StatoCalcolo = 0;
        });
        for (int s = 0; s <= 2; ++s)
            for (int n = m.GestioneAste.numElementi(s); n >= 1; --n) {
                const auto a = m.GestioneAste.getAsta1(s, n);
                if (a.TipoAsta == nubrel::TTipoAsta::Trave &&
                    ((a.Filo1 == 3 && a.Filo2 == 6) || (a.Filo1 == 6 && a.Filo2 == 3)))
                    m.CancellaAsta(s, n);
            }
        for (int s = 1; s <= 2; ++s)
            m.InserisciMuro(3, 6, s, 25, 0, 1, s == 2);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("calcrun_pareti_pga_interruttore_" + std::to_string(acceso));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string base = (dir / "Archivio").string();
        corlin::TDatiCalcoloSEF lin;
        lin.setNomeFileCalcolo(base + SuffissoCalcolo);
        {
            TContestoCalcolo c(m, lin);
            TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
            motore.EseguiSenzaAttese();
            ASSERT_TRUE(motore.riuscito);
        }
        corlin::TDatiCalcoloPGA pga;
        pga.setNomeFileCalcolo(base + ".calcolazionePGA");
        pga.setNomeFilePreferenze(base + ".prefCalPGA");
        auto pref = pga.getPreferenze();
        pref.ClassificazioneImpostaPareti = 1;
        pref.ClasseImpostaPareti = 1;
        pref.VerificaPareteCA = acceso;
        pga.aggiornaValoriPreferenze(pref);
        TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
        s.GeneraElementi();
        TFallimentiPGA f;
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, checks::TTipoFaseVerifica::FaseVerPareti, {1.0, 1.0},
                                       true, false, f));
        EXPECT_EQ(f.NonVerificati, 0);
        checkdata::ImpostaNomeFileTmp(base);
        TFallimentiPGA fd;
        const int n = VerificaRotazioniParetiPGA(m, lin, StatoLimitePGA_SLV, 1.0, fd);
        checkdata::ImpostaNomeFileTmp(base);
        EXPECT_EQ(n, acceso ? 2 : 0);
        EXPECT_EQ(fd.NonVerificati, 0);
        checkdata::TParete::FileApri(false);
        auto p = std::make_unique<checkdata::TParete>();
        int pareti = 0, eseguite = 0;
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            p->FileRead(i);
            if (p->Mater != checkdata::MatCA)
                continue;
            ++pareti;
            eseguite += p->EsitoVerifica != checkdata::EV_None ? 1 : 0;
        }
        checkdata::TParete::FileChiudi();
        EXPECT_EQ(pareti, 2);
        EXPECT_EQ(eseguite, acceso ? 2 : 0);
        if (!acceso)
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(f.VettTipoVerErr[static_cast<std::size_t>(k)] + fd.VettTipoVerErr[static_cast<std::size_t>(k)],
                          0)
                    << k;
    }
}
