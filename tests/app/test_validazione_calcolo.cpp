// The validation of the model by hand: a beam fixed at both ends under its
// tributary loads and a column as a cantilever under the storeys above, on
// the calculated framed example, beside the solver's values; and the
// verification summary that keeps them. Reference values:
// tests/app/riferimenti/validazione_calcolo.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "app/results/UValidazioneCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "modeleditor/UInputMod3D.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
using report::TdatiValid_Pilastro;
using report::TdatiValid_Trave;

namespace {

esempio_test::TEsempioCalcolato& EsempioValidazione()
{
    static auto e = esempio_test::EsempioCondiviso("validazione_calcolo");
    return *e;
}

} // namespace

TEST(ValidazioneCalcolo, DifferenzaRelativa)
{
    EXPECT_FLOAT_EQ(report::DifferenzaRelativaValidazione(9000, 9750), 750.0f / 9000.0f);
    EXPECT_FLOAT_EQ(report::DifferenzaRelativaValidazione(-9750, 9000), 750.0f / 9000.0f);
    EXPECT_EQ(report::DifferenzaRelativaValidazione(0, 0), 0.0f);
    EXPECT_EQ(report::DifferenzaRelativaValidazione(0, 5), std::numeric_limits<float>::max());
}

TEST(ValidazioneCalcolo, TraviDellEsempioAManoEDalCalcolo)
{
    auto& e = EsempioValidazione();
    ASSERT_TRUE(e.Riuscito);
    struct TCasoTrave {
        int fi, ff;
        double G1, G2, Q, MInc, TInc;
    };
    // Interior beam with floors on both sides; perimeter beam with one floor
    // side and its infill.
    const TCasoTrave casi[] = {{4, 5, 1725, 900, 900, 10296.875, 12356.25}, {1, 2, 1050, 1250, 450, 8156.25, 9787.5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.fi) + "-" + std::to_string(c.ff));
        TdatiValid_Trave r;
        app::CalcolaValidazioneTrave(c.fi, c.ff, 1, r, e.Calcolo, e.Modello);
        ASSERT_TRUE(r.Eseguita);
        EXPECT_NEAR(r.ltrave, 500.0, 1e-3);
        EXPECT_NEAR(r.G1, c.G1, 1e-2);
        EXPECT_NEAR(r.G2, c.G2, 1e-2);
        EXPECT_NEAR(r.Q, c.Q, 1e-2);
        EXPECT_NEAR(r.MInc, c.MInc, 0.05);
        EXPECT_NEAR(r.TInc, c.TInc, 0.05);
        EXPECT_NEAR(r.MG1 + r.MG2 + r.MQ, r.MInc, 0.05);
        // The solver's frame differs from the fixed-end beam only by the
        // joints' rotation: the two agree as a validation expects.
        EXPECT_LT(r.DiffTag, 0.10);
        EXPECT_LT(r.DiffMom, 0.40);
        EXPECT_NEAR(r.TMovraTOT, r.GamG1 * r.TMovraG1 + r.GamG2 * r.TMovraG2 + r.GamQ * r.TMovraQ, 1e-2);
        EXPECT_FLOAT_EQ(r.DiffMom, report::DifferenzaRelativaValidazione(r.MMovraTOT, r.MInc));
    }
    // No beam between two lines that no beam joins: cleared, flag kept.
    TdatiValid_Trave nessuna;
    nessuna.Eseguita = true;
    nessuna.G1 = 5;
    app::CalcolaValidazioneTrave(1, 9, 1, nessuna, e.Calcolo, e.Modello);
    EXPECT_TRUE(nessuna.Eseguita);
    EXPECT_EQ(nessuna.G1, 0.0f);
    EXPECT_EQ(nessuna.Fi, 1);
}

TEST(ValidazioneCalcolo, PilastroInternoDellEsempio)
{
    auto& e = EsempioValidazione();
    ASSERT_TRUE(e.Riuscito);
    TdatiValid_Pilastro r;
    app::CalcolaValidazionePilastro(5, 1, e.Modello, r, e.Calcolo);
    ASSERT_TRUE(r.Eseguita);
    ASSERT_EQ(r.VetTipiCarico.size(), 4u); // entry 0 and the three storeys
    for (std::size_t j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(r.MatIndAste[j].size(), 4u);
        EXPECT_NEAR(r.VetPesiG1[j], 10312.5, 0.05);
        EXPECT_NEAR(r.VetPesiG2[j], 4500, 0.05);
        EXPECT_NEAR(r.VetPesiQ[j], 4500, 0.05);
        EXPECT_NEAR(r.PesoPil[j], 2000, 1e-2);
        EXPECT_FLOAT_EQ(r.psi2[j], 0.3f);
    }
    EXPECT_NEAR(r.NPiede, 88518.75, 0.5);
    EXPECT_NEAR(r.C1, 0.075, 1e-6);
    EXPECT_NEAR(r.Hedif, 960, 1e-3);
    EXPECT_NEAR(r.T1, 0.409039, 1e-5);
    EXPECT_GT(r.Sd, 0.0f);
    EXPECT_NEAR(r.FTesta, 48487.5 * r.Sd / 981.0, 0.5);
    EXPECT_NEAR(r.MPiede, r.FTesta * 320.0 / 200.0, 0.5);
    EXPECT_NEAR(r.AreaSez, 2500, 1e-3);
    // An interior column takes a little more than half of each span.
    EXPECT_LT(r.DiffNorm, 0.25);
    EXPECT_NEAR(r.NMovraTOT, r.GamG1 * r.NMovraG1 + r.GamG2 * r.NMovraG2 + r.GamQ * r.NMovraQ, 0.5);
    // The frame's base moment under the modal spectrum is below the
    // cantilever's F h / 2 (the first storey's inflection point sits above
    // mid-height), of the same order: 23 730 against 25 433 daN·m here.
    EXPECT_GT(std::fabs(r.MMovraTOT), 0.4f * r.MPiede);
    EXPECT_LT(r.DiffMom, 1.0f);

    // A line without a column leaves the record as it was.
    TdatiValid_Pilastro intatto = r;
    app::CalcolaValidazionePilastro(5, 0, e.Modello, intatto, e.Calcolo);
    EXPECT_EQ(intatto, r);
}

// Beam 1-2 of storey 1 split by the 3D editor in three equal pieces, the
// middle one with a live line load of 300 daN/m: the card reads the whole
// line (span 500 cm, the solver's moments at the two fixed lines) and the
// heaviest piece's loads (Q 450 + 300 daN/m); the column of line 2 takes
// half of the whole beam, as before the split.
TEST(ValidazioneCalcolo, TraveSpezzataLettaSuTuttiIPezzi)
{
    auto& sano = EsempioValidazione();
    ASSERT_TRUE(sano.Riuscito);
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "validazione_spezzata", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        const int t = m.Travi.getNumTraveFF(1, 2, 1);
        const auto pezzi = modeleditor::SpezzaAstaInParti(m, 1, m.Travi.Elem(1, t).NumAsta, 3);
        nubrel::TCarDist q;
        q.QzGlob = -300;
        m.GestioneAste.setCaricoRipAsta(1, pezzi.at(1).Num, 2, 0, q, q);
    });
    ASSERT_TRUE(e.Riuscito);
    ASSERT_EQ(e.Modello.AsteDellaTrave(1, e.Modello.Travi.getNumTraveFF(1, 2, 1)).size(), 3u);
    TdatiValid_Trave r, prima;
    app::CalcolaValidazioneTrave(1, 2, 1, r, e.Calcolo, e.Modello);
    app::CalcolaValidazioneTrave(1, 2, 1, prima, sano.Calcolo, sano.Modello);
    ASSERT_TRUE(r.Eseguita);
    ASSERT_TRUE(prima.Eseguita);
    EXPECT_NEAR(r.ltrave, 500.0, 1e-2);
    EXPECT_NEAR(r.G1, 1050, 1e-2);
    EXPECT_NEAR(r.G2, 1250, 1e-2);
    EXPECT_NEAR(r.Q, 750, 1e-2);
    EXPECT_NEAR(r.MInc, 9093.75, 0.05);
    EXPECT_NEAR(r.TInc, 10912.5, 0.05);
    // The solver's end values are the line's, its pieces loaded by the
    // line's floors and infill: the permanent ones as the unsplit beam's,
    // the live ones larger by the middle load (fixed ends: x 1.32 the
    // moment, x 1.22 the shear).
    EXPECT_NEAR(r.MMovraG1, prima.MMovraG1, 0.01 * std::fabs(prima.MMovraG1));
    EXPECT_NEAR(r.TMovraG2, prima.TMovraG2, 0.01 * std::fabs(prima.TMovraG2));
    EXPECT_GT(std::fabs(r.MMovraQ), 1.2 * std::fabs(prima.MMovraQ));
    EXPECT_GT(r.TMovraQ, 1.1 * prima.TMovraQ);
    TdatiValid_Pilastro p, p0;
    app::CalcolaValidazionePilastro(2, 1, e.Modello, p, e.Calcolo);
    app::CalcolaValidazionePilastro(2, 1, sano.Modello, p0, sano.Calcolo);
    ASSERT_TRUE(p.Eseguita);
    EXPECT_NEAR(p.VetPesiG1[1], p0.VetPesiG1[1], 0.05);
    EXPECT_NEAR(p.VetPesiG2[1], p0.VetPesiG2[1], 0.05);
    EXPECT_NEAR(p.VetPesiQ[1], p0.VetPesiQ[1] + 300 * 2.5, 0.05);
}

TEST(ValidazioneCalcolo, SceltaAutomaticaEPreferenze)
{
    auto& e = EsempioValidazione();
    ASSERT_TRUE(e.Riuscito);
    std::vector<int> el;
    std::vector<std::string> did;
    EXPECT_FALSE(app::ElencaTraviValidabili(0, e.Modello, el, did));
    ASSERT_TRUE(app::ElencaTraviValidabili(1, e.Modello, el, did));
    EXPECT_EQ(el.size(), 12u);
    EXPECT_EQ(did[0], "1 - Fili 1 - 2");
    ASSERT_TRUE(app::ElencaPilastriValidabili(1, e.Modello, el, did));
    EXPECT_EQ(el.size(), 9u);
    EXPECT_EQ(did[4], "5 - Filo 5");

    // The chosen beam is the one whose hand moment is closest to the solver's.
    TdatiValid_Trave scelta;
    ASSERT_TRUE(app::ScegliTraveValidazione(1, e.Modello, e.Calcolo, scelta));
    ASSERT_TRUE(scelta.Eseguita);
    for (std::size_t k = 1; k <= 12; ++k) {
        const auto t = e.Modello.Travi.getTrave(static_cast<int>(k), 1);
        TdatiValid_Trave b;
        app::CalcolaValidazioneTrave(t.Filo1, t.Filo2, 1, b, e.Calcolo, e.Modello);
        EXPECT_GE(std::round(b.DiffMom * 1e4), std::round(scelta.DiffMom * 1e4));
    }

    auto pref = checkdata::PreferenzeVerifiche();
    report::TStatiLimite rl;
    pref.Ovrum.EseguiValidita = false;
    app::EseguiValidazioneCalcolo(e.Modello, e.Calcolo, pref, rl);
    EXPECT_FALSE(rl.datiValid_Trave.Eseguita || rl.datiValid_Pilastro.Eseguita);
    pref.Ovrum.EseguiValidita = true;
    pref.Ovrum.Valid_Auto = false;
    pref.Ovrum.Valid_Trave_Filoi = 4;
    pref.Ovrum.Valid_Trave_Filof = 5;
    pref.Ovrum.Valid_Trave_Piano = 2;
    pref.Ovrum.Valid_Pilastro_Filo = 5;
    pref.Ovrum.Valid_Pilastro_Piano = 2;
    pref.Slu.IsolatoreSismico.PianoMaxIso = 1;
    app::EseguiValidazioneCalcolo(e.Modello, e.Calcolo, pref, rl);
    EXPECT_FALSE(rl.datiValid_Trave.Eseguita); // isolated: no hand model
    pref.Slu.IsolatoreSismico.PianoMaxIso = 0;
    app::EseguiValidazioneCalcolo(e.Modello, e.Calcolo, pref, rl);
    EXPECT_TRUE(rl.datiValid_Trave.Eseguita);
    EXPECT_EQ(rl.datiValid_Trave.piano, 2);
    EXPECT_TRUE(rl.datiValid_Pilastro.Eseguita);
    EXPECT_EQ(rl.datiValid_Pilastro.VetTipiCarico.size(), 3u); // storeys 2 and 3

    // The summary keeps them through its file.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "validazione_riepilogo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path f = dir / "Archivio.Ovrum";
    rl.Famiglie[report::FR_TraveCA][report::SR_SLV].Assegna(0.8f);
    rl.T1x = 0.41f;
    rl.NumPiani = 3;
    rl.ScriviFile(f);
    report::TStatiLimite letto;
    std::string motivo;
    ASSERT_TRUE(letto.LeggiFile(f, &motivo)) << motivo;
    EXPECT_EQ(letto, rl);

    // Cut short: refused, the record untouched.
    const auto dim = fs::file_size(f);
    fs::resize_file(f, dim - 3);
    report::TStatiLimite rotto;
    EXPECT_FALSE(rotto.LeggiFile(f, &motivo));
    EXPECT_EQ(motivo, "file danneggiato o incompleto");
    EXPECT_EQ(rotto, report::TStatiLimite{});
}

TEST(ValidazioneCalcolo, PeriodoSemplificato)
{
    auto& e = EsempioValidazione();
    ASSERT_TRUE(e.Riuscito);
    double T1x = 0, T1y = 0, dx = 0, dy = 0;
    ASSERT_TRUE(app::CalcolaPeriodoT1(e.Calcolo, T1x, T1y, dx, dy));
    // The frame's beams let the joints turn: its storeys are softer than
    // columns fixed at both ends (9 · 12 E I / h³ with Ecm 31 476 MPa of
    // C25/30), so the top displacement is larger than with those.
    const double K = 9 * 12 * 314760.0 * (std::pow(50.0, 4) / 12.0) / std::pow(320.0, 3);
    auto piani = e.Calcolo.GetRigidezzeEMassePiani(0);
    ASSERT_EQ(piani.size(), 3u);
    double V = 0, d = 0;
    for (const auto& p : piani) {
        V += p.Massa * 981.0;
        d += V / K;
    }
    EXPECT_GT(dx * 100.0, d);
    EXPECT_GT(dy * 100.0, d);
    EXPECT_NEAR(T1x, 2.0 * std::sqrt(dx), 1e-9);
    // The rule takes the top displacement where Rayleigh's quotient takes
    // the weighted mean of the floors' (T ≈ 2 √ū with ū in metres): it lies
    // above the modal analysis's first periods, by a third at most on a
    // regular frame (0.42 against 0.33 s here).
    double Tx = 0, Ty = 0;
    e.Calcolo.getPrimiPeriodi(0, Tx, Ty);
    EXPECT_GT(T1x, Tx);
    EXPECT_LT(T1x, 1.4 * Tx);
    EXPECT_GT(T1y, Ty);
    EXPECT_LT(T1y, 1.4 * Ty);
}

TEST(ValidazioneCalcolo, RiepilogoVersione7SiLeggeSenzaValidazione)
{
    // The layout before the validation figures: cells, three flags, four
    // floats, the storey count.
    const std::size_t celle = (std::size_t{report::NumFamiglieRiepilogo} + report::NumSlotSolai) *
                              report::NumStatiRiepilogo;
    std::vector<char> b;
    auto put = [&](const void* p, std::size_t n) { b.insert(b.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n); };
    const int32_t ver = 7;
    put(&ver, 4);
    for (std::size_t k = 0; k < celle; ++k) {
        const char es = k == 0 ? 1 : 0;
        const float mn = k == 0 ? 1.25f : 100000.0f, mx = k == 0 ? 2.5f : 0.0f;
        put(&es, 1);
        put(&mn, 4);
        put(&mx, 4);
    }
    const char flag[3] = {1, 1, 1};
    put(flag, 3);
    for (float x : {0.5f, 0.6f, 0.01f, 0.02f})
        put(&x, 4);
    const int32_t piani = 3;
    put(&piani, 4);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "validazione_v7";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path f = dir / "Archivio.Ovrum";
    std::ofstream(f, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    report::TStatiLimite r;
    std::string motivo;
    ASSERT_TRUE(r.LeggiFile(f, &motivo)) << motivo;
    EXPECT_FLOAT_EQ(r.Famiglie[0][0].CoeffSMin, 1.25f);
    EXPECT_FALSE(r.datiValid_Trave.Eseguita);
    EXPECT_FALSE(r.datiValid_Pilastro.Eseguita);
    EXPECT_TRUE(r.stampaT1);
    EXPECT_FLOAT_EQ(r.T1y, 0.6f);
    EXPECT_EQ(r.NumPiani, 3);
}
